#include "forms/common/pdf_line.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <unordered_map>

#include "core/cut_word.h"
#include "core/line_units.h"
#include "core/text.h"
#include "pdf/qelPDF.h"

namespace forms::common {

namespace {

constexpr double None = -std::numeric_limits<double>::infinity();

std::string trimmedRight(const std::string& s) {
    const size_t last = s.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

// A line of a cut text ends with ink: the blanks (spaces and tabs) at a
// break go with it.
std::string blanksRightOff(const std::string& s) {
    const size_t last = s.find_last_not_of(" \t");
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

// The lines of a text of several lines, one for each CR LF that has text after it.
std::vector<std::string> parts(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t brk; (brk = text.find("\r\n", start)) != std::string::npos && brk + 2 < text.size(); start = brk + 2)
        out.push_back(text.substr(start, brk - start));
    out.push_back(text.substr(start));
    return out;
}

}  // namespace

double WriterLineSink::textWidth(const std::string& text, int size) const {
    return pdf_.PDFGetStringWidth(text, "", static_cast<std::int16_t>(size));
}
int WriterLineSink::fontSize() const { return pdf_.PDFGetFontSize(); }
bool WriterLineSink::leftAligned() const { return pdf_.PDFGetAlignement() == "Left"; }
bool WriterLineSink::rightAligned() const { return pdf_.PDFGetAlignement() == "Right"; }
int WriterLineSink::pageNumber() const { return pdf_.PDFPageNumber(); }
void WriterLineSink::cell(const std::string& text, double x, double y, double w, double h, int size) {
    const std::int16_t inForce = pdf_.PDFGetFontSize();
    if (size != inForce) pdf_.PDFSetFontSize(static_cast<std::int16_t>(size));
    pdf_.PDFCell(text, x, y, w, h, "");
    if (size != inForce) pdf_.PDFSetFontSize(inForce);
}

struct PdfLine::Shown {
    Units units;
    std::string text;  // as shown in mid-line
    std::string ink;   // the same without the blanks at its end
};

struct PdfLine::Shelf {
    std::unordered_map<std::string, Shown> byText;
};

PdfLine::PdfLine(PdfLineSink& sink, double cellMargin, double lineStep)
    : sink_(sink), cellMargin_(cellMargin), step_(lineStep), shelf_(std::make_unique<Shelf>()) {}

PdfLine::PdfLine(qelPDF& pdf, double lineStep)
    : owned_(std::make_unique<WriterLineSink>(pdf)), sink_(*owned_), cellMargin_(pdf.PDFGetCellMargin()),
      step_(lineStep), shelf_(std::make_unique<Shelf>()) {}

PdfLine::~PdfLine() = default;

const PdfLine::Shown& PdfLine::shown(const std::string& text) const {
    const auto [at, added] = shelf_->byText.try_emplace(text);
    Shown& s = at->second;
    if (added) {
        s.units = core::lineUnits(text);
        s.text = core::joined(s.units);
        s.ink = trimmedRight(s.text);
    }
    return s;
}

std::vector<std::string> PdfLine::cut(const Units& units, double room, int size, bool figuresToo,
                                      size_t* figureCuts) const {
    if (figureCuts) *figureCuts = 0;
    std::vector<std::string> out;
    std::string line;
    bool hyphen = false;  // the line ends at a soft hyphen
    for (const core::LineUnit& unit : units) {
        const std::string shownHyphen = unit.hyphen ? "-" : "";
        std::string piece = unit.blanks + unit.ink;
        if (!line.empty()) {
            // A line that may end with this unit must hold it as it would
            // stand there, a soft hyphen that ends it shown.
            if (width(blanksRightOff(line + piece) + shownHyphen, size) <= room) {
                line += piece;
                hyphen = unit.hyphen;
                continue;
            }
            out.push_back(blanksRightOff(line) + (hyphen ? "-" : ""));
            line.clear();
            piece = unit.ink;
        }
        hyphen = unit.hyphen;
        // A figure stands whole on a line of its own, here where it fits.
        if (width(piece + shownHyphen, size) <= room || (unit.figure && !figuresToo)) {
            line = std::move(piece);
            continue;
        }
        // A word wider than the column is cut where a reader would cut it
        // (see core::cutWord), rather than drawn across the next column or
        // past the margin; the blanks at its start take no room there.
        size_t cuts = 0;
        std::vector<std::string> pieces =
            core::cutWord(unit.ink, room, [&](std::string_view p) { return width(std::string(p), size); }, &cuts);
        if (figureCuts) *figureCuts += cuts;
        line = std::move(pieces.back());
        pieces.pop_back();
        out.insert(out.end(), std::make_move_iterator(pieces.begin()), std::make_move_iterator(pieces.end()));
        hyphen = unit.hyphen && width(line + "-", size) <= room;
    }
    if (!blanksRightOff(line).empty()) out.push_back(blanksRightOff(line));
    return out;
}

PdfLine::Setting PdfLine::settingIn(const Shown& text, double room) const {
    const int size = sink_.fontSize();
    if (text.ink.empty() || width(text.ink, size) <= room) return {{text.text}, size};
    // A figure wider than the room, alone or in a word, sets the whole text
    // smaller, a point at a time, until it fits: a word is cut at a figure's
    // edge where that serves, between its digits never while a smaller size does.
    for (int s = size; s >= PdfSmallestSize; --s) {
        if (widestUnit(text.units, s, true) > room) continue;
        size_t figureCuts = 0;
        std::vector<std::string> lines = cut(text.units, room, s, false, &figureCuts);
        if (figureCuts == 0) return {std::move(lines), s};
    }
    const int smallest = std::min(size, PdfSmallestSize);
    return {cut(text.units, room, smallest, true), smallest};
}

PdfLine::Setting PdfLine::alignedLines(const std::string& text, double w) const {
    const Shown& s = shown(text);
    if (s.ink.empty() || parts(text).size() > 1) return {{s.text}, sink_.fontSize()};
    return settingIn(s, w - 2 * cellMargin_);
}

double PdfLine::widestUnit(const Units& units, int size, bool figuresOnly) const {
    double widest = 0;
    for (size_t k = 0; k < units.size(); ++k) {
        const core::LineUnit& u = units[k];
        if (!figuresOnly || u.figure)
            widest = std::max(widest, width((k == 0 ? u.blanks : std::string()) + u.ink + (u.hyphen ? "-" : ""), size));
    }
    return widest;
}

double PdfLine::cellWidth(double w, double least, const std::string& line, int size) const {
    // Each character may measure half a point more to the writer, a tab as
    // the spaces it is drawn as; the writer's room is the cell's less its
    // margins, scaled by 10 points to the size.
    const double chars = static_cast<double>(line.size()) + 16.0 * static_cast<double>(std::count(line.begin(), line.end(), '\t'));
    const double needed = 2 * cellMargin_ + (width(line, size) + 0.5 * chars) * size / 10 + 1;
    return std::max({w, least, needed});
}

PdfLine::Placed PdfLine::placeOne(const std::string& text, double x, double right, bool own, int first) {
    const int size = sink_.fontSize();
    const Shown& s = shown(text);
    const Units& units = s.units;
    const std::string& ink = s.ink;
    Placed out{x, {s.text}, {size}, right, first, step_};
    if (ink.empty()) return out;
    Setting setting;
    auto setAt = [&](double at) {
        setting = settingIn(s, right - at - cellMargin_);
        return setting.lines.size();
    };
    const double lead = width(s.text.substr(0, s.text.find_first_not_of(' ')));
    const double space = width(" ");
    // The least x from `at` at which `count` lines from line step `from` clear the ink before them.
    auto clearFrom = [&](double at, size_t count, int from) {
        for (size_t k = static_cast<size_t>(from); k < static_cast<size_t>(from) + count && k < ends_.size(); ++k)
            if (ends_[k] != None) at = std::max(at, ends_[k] + space - cellMargin_ - lead);
        return at;
    };
    if (!own && core::onlyFigures(units) && width(ink) > right - x - cellMargin_) {
        // Figures that would run past the right margin move left until they
        // end there (never past the left margin): they are never cut.
        x = std::max(PdfLeftMargin - cellMargin_, right - cellMargin_ - width(ink));
        out.x = x;
    }
    setAt(x);
    if (!own) {
        double at = x;
        for (double need; (need = clearFrom(x, setting.lines.size(), first)) > at;) {
            at = need;
            setAt(at);
        }
        if (at > x && widestUnit(units, size) > right - at - cellMargin_) {
            // Moved, it would be cut inside a word or set smaller: it keeps
            // its own x on the first line below that is clear there.
            setAt(x);
            int k = first + 1;
            while (clearFrom(x, setting.lines.size(), k) > x) ++k;
            out.first = k;
        } else {
            out.x = at;
        }
    }
    out.lines = setting.lines;
    out.sizes.assign(out.lines.size(), setting.size);
    for (size_t i = 0; i < out.lines.size(); ++i) {
        const size_t k = static_cast<size_t>(out.first) + i;
        if (ends_.size() <= k) ends_.resize(k + 1, None);
        ends_[k] = std::max(ends_[k], out.x + cellMargin_ + width(trimmedRight(out.lines[i]), setting.size));
    }
    growth_ = std::max(growth_, step_ * static_cast<double>(out.first + static_cast<int>(out.lines.size()) - 1));
    return out;
}

PdfLine::Placed PdfLine::place(const std::string& text, double x, double y, double right, int page) {
    if (y != y_ || page != page_) {
        y_ = y;
        page_ = page;
        ends_.clear();
    }
    const bool own = right != 0;
    if (!own) right = PdfRightMargin;
    const std::vector<std::string> each = parts(text);
    Placed out = placeOne(each.front(), x, right, own, 0);
    // The further lines the text holds stand under its first, in its column.
    for (size_t i = 1; i < each.size(); ++i) {
        const Placed more =
            placeOne(each[i], out.x, out.right, true, out.first + static_cast<int>(out.lines.size()));
        out.lines.insert(out.lines.end(), more.lines.begin(), more.lines.end());
        out.sizes.insert(out.sizes.end(), more.sizes.begin(), more.sizes.end());
    }
    return out;
}

double PdfLine::depth(const std::string& text, double x, double right) const {
    if (right == 0) right = PdfRightMargin;
    size_t lines = 0;
    for (const std::string& part : parts(text)) lines += settingIn(shown(part), right - x - cellMargin_).lines.size();
    return step_ * static_cast<double>(lines - 1);
}

double PdfLine::columnAfter(double x, double after, const std::vector<std::string>& texts) const {
    const double space = width(" ");
    for (const std::string& t : texts) {
        const std::string& ink = shown(t).ink;
        if (!ink.empty()) x = std::max(x, after + width(ink) + space);
    }
    return x;
}

std::vector<double> PdfLine::columns(const std::vector<double>& xs,
                                     const std::vector<std::vector<std::string>>& texts) const {
    const size_t n = xs.size();
    const double space = width(" ");
    // The widest word or figure of each column, and its longest text.
    std::vector<double> least(n, 0), longest(n, 0);
    for (size_t c = 0; c < n && c < texts.size(); ++c)
        for (const std::string& t : texts[c]) {
            const Shown& s = shown(t);
            if (s.ink.empty()) continue;
            least[c] = std::max(least[c], widestUnit(s.units, sink_.fontSize()));
            longest[c] = std::max(longest[c], width(s.ink));
        }
    // The furthest each column may stand and still leave the columns after it
    // their least room.
    std::vector<double> furthest(n, PdfRightMargin);
    for (size_t c = n; c-- > 0;)
        furthest[c] = (c + 1 == n ? PdfRightMargin - cellMargin_ : furthest[c + 1] - space) - least[c];
    std::vector<double> out(n);
    for (size_t c = 0; c < n; ++c) {
        if (c == 0) {
            out[c] = xs[c];
            continue;
        }
        const double shifted = xs[c] + out[c - 1] - xs[c - 1];
        const double wanted = std::min(std::max(shifted, out[c - 1] + longest[c - 1] + space), furthest[c]);
        out[c] = std::max(wanted, out[c - 1] + least[c - 1] + space);
    }
    return out;
}

void PdfLine::cell(const std::string& text, double x, double y, double w, double h, double right) {
    cell(text, x, y, w, h, right, std::numeric_limits<double>::infinity());
}

std::vector<PdfLine::Carried> PdfLine::cell(const std::string& text, double x, double y, double w, double h,
                                            double right, double last) {
    std::vector<Carried> carried;
    auto draw = [&](const std::string& line, double at, double cellX, double cellW, int k, int size) {
        if (!carried.empty() || at > last) carried.push_back({line, cellX, cellW, h, k, size});
        else sink_.cell(line, cellX, at, cellW, h, size);
    };
    if (!sink_.leftAligned()) {
        // A centred or right-aligned text wider than its cell is cut into
        // lines as a left-aligned one is, each set in the cell one line step
        // below the one before, and the line grows by the height they take.
        // A cell widened for the writer keeps its centre, or its right edge.
        const Setting set = alignedLines(text, w);
        const double widened = sink_.rightAligned() ? 1 : 0.5;
        for (size_t k = 0; k < set.lines.size(); ++k) {
            const double cellW = cellWidth(w, 0, set.lines[k], set.size);
            const double cellX = x - (cellW - w) * widened;
            draw(set.lines[k], y + step_ * static_cast<double>(k), cellX, cellW, static_cast<int>(k), set.size);
        }
        growth_ = std::max(growth_, step_ * static_cast<double>(set.lines.size() - 1));
        return carried;
    }
    const Placed placed = place(text, x, y, right, sink_.pageNumber());
    for (size_t i = 0; i < placed.lines.size(); ++i) {
        const int k = placed.first + static_cast<int>(i);
        const std::string& line = placed.lines[i];
        // As wide as the writer's rounding needs, from the column's end on.
        const double least = placed.right - placed.x + 6 + 0.5 * static_cast<double>(line.size());
        draw(line, y + step_ * static_cast<double>(k), placed.x, cellWidth(w, least, line, placed.sizes[i]), k,
             placed.sizes[i]);
    }
    return carried;
}

double PdfLine::takeGrowth() {
    const double g = growth_;
    growth_ = 0;
    return g;
}

}  // namespace forms::common
