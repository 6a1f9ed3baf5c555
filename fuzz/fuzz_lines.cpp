// How a text breaks into lines. Input: a byte choosing a width, then the text.
// Its units joined give it back without its soft hyphens, a soft hyphen
// breaks only between two letters, and no unit after a figure starts with a
// comma or is a dash alone after blanks (a joint's mark stays with its
// figure). The lines of a count of characters give the text back, a "|" typed
// in it too, but for the hyphens shown where a line ends at a soft hyphen, and
// no line starts with a blank (but those of a text that starts with blanks);
// WrapText is those lines joined by "|". The line placer keeps every line
// within its column, in type of 6 points or more, unless the line is one
// character wider than the column.
#include <string>
#include <string_view>
#include <vector>

#include "core/line_units.h"
#include "core/mod_proc.h"
#include "core/text.h"
#include "core/wrap.h"
#include "forms/common/pdf_line.h"
#include "fuzz_support.h"

namespace {

// Courier, 0.6 of the size a character.
struct Courier : forms::common::PdfLineSink {
    std::vector<std::pair<std::string, int>> cells;
    double textWidth(const std::string& text, int size) const override {
        return 0.6 * size * static_cast<double>(core::charCount(text));
    }
    int fontSize() const override { return 10; }
    bool leftAligned() const override { return true; }
    int pageNumber() const override { return 1; }
    void cell(const std::string& text, double, double, double, double, int size) override {
        cells.emplace_back(text, size);
    }
};

// Whether `shown` is `pieces` joined, once the hyphens that end some of them are left out.
bool joinsBack(const std::vector<std::string>& pieces, std::string_view shown) {
    size_t at = 0;
    for (const std::string& piece : pieces) {
        for (size_t i = 0; i < piece.size(); ++i) {
            if (at < shown.size() && shown[at] == piece[i]) {
                ++at;
                continue;
            }
            if (i + 1 != piece.size() || piece[i] != '-') return false;
        }
    }
    return at == shown.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int width = 1 + data[0] % 64;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string shown = core::withoutSoftHyphens(text);

    const std::vector<core::LineUnit> units = core::lineUnits(text);
    vlmfuzz::check(core::joined(units) == shown, "the units give the text back");
    for (size_t k = 0; k < units.size(); ++k) {
        const core::LineUnit& u = units[k];
        vlmfuzz::check(k == 0 || !u.ink.empty() || k + 1 == units.size(), "only the last or first unit is blank");
        vlmfuzz::check(!u.figure || u.ink.find_first_of("0123456789") != std::string::npos, "a figure holds a digit");
        if (k > 0 && units[k - 1].figure && !u.blanks.empty() && !u.ink.empty())
            vlmfuzz::check(u.ink[0] != ',' && u.ink != "-" && u.ink != "\xE2\x80\x93" && u.ink != "\xE2\x80\x94",
                           "a joint's mark stays with the figure before it");
        if (u.hyphen) {
            vlmfuzz::check(k + 1 < units.size() && units[k + 1].blanks.empty(), "a soft hyphen inside a word");
            vlmfuzz::check(core::hasLetter(u.ink) && core::hasLetter(units[k + 1].ink), "between two letters");
        }
    }

    const std::vector<std::string> pieces = core::wrappedLines(text, width);
    vlmfuzz::check(joinsBack(pieces, shown), "the lines give the text back");
    std::string bars;
    for (size_t p = 0; p < pieces.size(); ++p) bars += (p == 0 ? "" : "|") + pieces[p];
    vlmfuzz::check(core::WrapText(text, width) == bars, "WrapText is the lines joined by a bar");
    // The blanks a text starts with are its first line's, cut as a word is.
    if (shown.empty() || !core::isBlank(shown.front()))
        for (size_t p = 1; p < pieces.size(); ++p)
            vlmfuzz::check(pieces[p].empty() || !core::isBlank(pieces[p].front()), "no piece starts with a blank");

    Courier sink;
    forms::common::PdfLine line(sink, 3, 10);
    const double right = 18 + 3.6 * width;  // room for `width` characters at 6 points
    line.cell(text, 15, 100, 565, 40, right);
    for (const auto& [cell, set] : sink.cells) {
        vlmfuzz::check(set >= forms::common::PdfSmallestSize, "never below the smallest size");
        const std::string ink(core::trimRightSpaces(cell));
        vlmfuzz::check(sink.textWidth(ink, set) <= right - 18 + 1e-9 || core::charCount(ink) <= 1 ||
                           ink.find_first_of("\r\n") != std::string::npos,
                       "within its column");
    }
    return 0;
}
