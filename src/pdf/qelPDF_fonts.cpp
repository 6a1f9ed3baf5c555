// qelPDF: the font list, the current font, and text widths from the metric files.
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "pdf/qelPDF.h"
#include "pdf/qelPDF_impl.h"
#include "pdf/winansi.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"

using namespace qelpdf;

namespace {

std::string trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<std::string> splitAt(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// The second blank-separated item of a field, as a number.
double secondItem(const std::string& field) {
    const std::string t = trim(field);
    size_t i = t.find_first_of(" \t");
    if (i == std::string::npos) throw std::invalid_argument("Type mismatch");
    i = t.find_first_not_of(" \t", i);
    const size_t end = t.find_first_of(" \t", i);
    const std::string item = t.substr(i, end == std::string::npos ? std::string::npos : end - i);
    double v = 0;
    const auto res = std::from_chars(item.data(), item.data() + item.size(), v);
    if (res.ec != std::errc() || res.ptr != item.data() + item.size()) throw std::invalid_argument("Type mismatch");
    return v;
}

// True when the whole part of `v` is a value of int (false for NaN and infinities).
bool fitsInt(double v) { return v > -2147483649.0 && v < 2147483648.0; }

// The glyph name of a metric line: the second item of its "N name" field, or
// "" when it names none.
std::string glyphName(const std::vector<std::string>& fields) {
    for (size_t f = 2; f < fields.size(); ++f) {
        const std::string t = trim(fields[f]);
        if (t.size() > 2 && t[0] == 'N' && (t[1] == ' ' || t[1] == '\t')) return trim(t.substr(2));
    }
    return "";
}

// The widths of the character metrics section, by the code a reader draws
// them under. The fonts are written with /WinAnsiEncoding, so each code counts
// the width of the glyph that encoding gives it, found by its name; a glyph the
// file does not hold counts 0. A file of codes without glyph names, and a
// symbol font (whose glyphs keep their own codes), count by the codes the file
// gives. A section that never ends leaves every width at 0.
FontWidths readMetrics(const std::string& path) {
    const std::vector<std::string> lines = platform::readLines(path);
    FontWidths table;
    std::vector<int> byCode(256, 0);
    std::vector<bool> named(256, false);
    std::map<std::string, int, std::less<>> byName;
    bool ownCodes = false;
    size_t i = 0;
    for (; i < lines.size() && lines[i].find("StartCharMetrics") == std::string::npos; ++i) {
        const std::string line = trim(lines[i]);
        if (line.rfind("EncodingScheme", 0) == 0 && line.find("FontSpecific") != std::string::npos) ownCodes = true;
    }
    for (++i; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.find("EndCharMetrics") != std::string::npos) {
            for (int c = 1; c <= 255; ++c) {
                const std::string_view glyph = winAnsiGlyph(static_cast<unsigned char>(c));
                const auto it = ownCodes || glyph.empty() ? byName.end() : byName.find(glyph);
                table.widths[c] = it != byName.end() ? it->second : ownCodes || !named[c] ? byCode[c] : 0;
            }
            return table;
        }
        const std::vector<std::string> fields = splitAt(line, ';');
        if (fields.size() < 2) throw std::invalid_argument("Type mismatch");
        const double codeItem = secondItem(fields[0]), widthItem = secondItem(fields[1]);
        // A code or width that is no finite number an int can hold says nothing
        // about any character: the line is skipped.
        if (!fitsInt(codeItem) || !fitsInt(widthItem)) continue;
        const int code = static_cast<int>(codeItem);
        const int width = static_cast<int>(std::trunc(widthItem));
        const std::string glyph = glyphName(fields);
        if (!glyph.empty()) byName.emplace(glyph, width);
        if (code < 1 || code > 255) continue;
        byCode[code] = width;
        named[code] = !glyph.empty();
    }
    return table;
}

}  // namespace

void qelPDF::PDFLoadAfm(const std::string& sPathAFM) {
    std::vector<std::string> names;
    for (const std::string& file : platform::listFiles(sPathAFM)) {
        std::string lower = file;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower.find(".afm") != std::string::npos && file.size() >= 4) names.push_back(file.substr(0, file.size() - 4));
    }
    if (names.empty()) return;
    d->fontList = std::move(names);
    d->fontFolder = sPathAFM;
    d->fontFolderSet = true;
    d->fontChanged();
}

void qelPDF::PDFPathConfiguration(const std::string& sPathConfig) {
    d->fontFolder = sPathConfig;
    d->fontFolderSet = true;
    d->fontChanged();
}

void qelPDF::PDFSetFont(int str_Fontname, std::int16_t in_FontSize, int str_Style) {
    static const char* const families[] = {"Helvetica", "Courier", "Times", "Symbol", "ZapfDingbats"};
    if (str_Fontname < 0 || str_Fontname > 4) {
        critical("Font name set incorrectly : " + std::to_string(str_Fontname) + "." + kCrLf +
                     "Font set to Times New Roman.",
                 "Font name - ");
        d->fontName = "Times-Roman";
        d->fontSize = in_FontSize;
        d->fontChanged();
        return;
    }
    const std::string style = std::to_string(str_Style);
    const bool italic = style.find('1') != std::string::npos;
    const bool bold = style.find('2') != std::string::npos;
    if (style.find('3') != std::string::npos) d->underline = -1;
    std::string name = families[str_Fontname];
    if (str_Fontname == 2) {
        name += bold && italic ? "-BoldItalic" : bold ? "-Bold" : italic ? "-Italic" : "-Roman";
    } else {
        name += bold && italic ? "-BoldOblique" : bold ? "-Bold" : italic ? "-Oblique" : "";
    }
    d->fontName = name;
    d->fontSize = in_FontSize;
    d->fontChanged();
}

void qelPDF::PDFSetFontSize(std::int16_t in_FontSize) {
    if (d->fontSize == in_FontSize) return;
    d->fontSize = in_FontSize;
    d->fontChanged();
}

std::int16_t qelPDF::PDFGetFontSize() const { return static_cast<std::int16_t>(d->fontSize == 0 ? 10 : d->fontSize); }

namespace {

// The bytes of a file, or nothing when it cannot be read (or is no ordinary file).
std::optional<std::string> bytesOf(const std::string& path) {
    try {
        if (auto read = platform::readBytesFrom(path, 0)) return std::move(read->bytes);
    } catch (const platform::FileError&) {
    }
    return std::nullopt;
}

// The widths of a metric file. What the program has read is kept for every
// later writer, as long as the file holds the same bytes.
FontWidths metricsOf(const std::string& path) {
    struct Read {
        std::string bytes;
        FontWidths table;
    };
    static std::mutex lock;
    static std::map<std::string, Read> read;
    const std::optional<std::string> before = bytesOf(path);
    if (!before) return readMetrics(path);  // reading it tells what is wrong
    {
        const std::lock_guard<std::mutex> guard(lock);
        const auto it = read.find(path);
        if (it != read.end() && it->second.bytes == *before) return it->second.table;
    }
    FontWidths table = readMetrics(path);
    if (bytesOf(path) == before) {  // not changed while it was read
        const std::lock_guard<std::mutex> guard(lock);
        read.insert_or_assign(path, Read{*before, table});
    }
    return table;
}

}  // namespace

const std::vector<int>& qelPDF::widthTable(const std::string& fontName) {
    // Each metric file is read once and kept.
    const std::string path = platform::join(d->fontFolder, fontName + ".afm");
    auto it = d->widthCache.find(path);
    if (it == d->widthCache.end()) it = d->widthCache.emplace(path, metricsOf(path)).first;
    return it->second.widths;
}

// The current font's widths, read at their first use after the font changed.
const std::vector<int>& qelPDF::currentWidths() {
    if (!d->fontWidths) d->fontWidths = &widthTable(currentFontFile());
    return *d->fontWidths;
}

double qelPDF::bytesWidth(std::string_view cp1252, const std::vector<int>& widths, int size) {
    long sum = 0;
    for (unsigned char c : cp1252) sum += widths[c];
    return static_cast<double>(sum) * size / 1000.0;
}

double qelPDF::bytesWidth(std::string_view cp1252, const std::string& fontName, int size) {
    return bytesWidth(cp1252, widthTable(fontName), size);
}

double qelPDF::PDFGetStringWidth(const std::string& str_Txt, const std::string& str_FName, std::int16_t in_FSize) {
    const std::vector<int>& widths = widthTable(str_FName.empty() ? currentFontFile() : str_FName);
    std::string spare;
    return bytesWidth(qelpdf::tabsExpanded(platform::toCp1252(str_Txt), widths, in_FSize, spare), widths, in_FSize);
}

double qelPDF::PDFTextHeight() const { return d->fontSize * d->k; }

std::string qelPDF::currentFontFile() const {
    // Before the first PDFSetFont the text operators name font 1, so that is
    // the font measured.
    if (d->fontName.empty() && !d->fontList.empty()) return d->fontList.front();
    return d->fontName;
}

int qelPDF::fontNumber() const {
    if (!d->fontNumberKnown) {
        d->fontNumber = d->fontName.empty() ? 1 : 0;
        for (size_t i = 0; i < d->fontList.size() && d->fontNumber == 0; ++i) {
            if (d->fontList[i] == d->fontName) d->fontNumber = static_cast<int>(i) + 1;
        }
        d->fontNumberKnown = true;
    }
    return d->fontNumber;
}

// "/F<n> <size> Tf" for the current font and size.
const std::string& qelPDF::fontLine() {
    const int font = fontNumber();
    if (font != d->fontLineNumber || d->fontSize != d->fontLineSize) {
        d->fontLine = "/F" + std::to_string(font) + " " + std::to_string(d->fontSize) + " Tf";
        d->fontLineNumber = font;
        d->fontLineSize = d->fontSize;
    }
    return d->fontLine;
}
