#include "forms/common/pdf_line.h"

#include <algorithm>
#include <cstdint>

#include "core/text.h"
#include "pdf/qelPDF.h"

namespace forms::common {

namespace {

constexpr double None = -std::numeric_limits<double>::infinity();

std::string trimmedRight(const std::string& s) {
    const size_t last = s.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

// A line of a cut text starts and ends with ink: the blanks (spaces and tabs)
// at a break go with it.
std::string blanksLeftOff(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : s.substr(first);
}

std::string blanksRightOff(const std::string& s) {
    const size_t last = s.find_last_not_of(" \t");
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

// A range of figures: a piece without letters with a dash or a slash after
// its first character ("01/07/2026-31/12/2026", "10.00-12.00").
bool isRange(const std::string& piece) {
    const std::string ink = blanksLeftOff(piece);
    return ink.find_first_of("-/", 1) != std::string::npos;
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

double WriterLineSink::textWidth(const std::string& text) const {
    return pdf_.PDFGetStringWidth(text, "", static_cast<std::int16_t>(pdf_.PDFTextHeight()));
}
bool WriterLineSink::leftAligned() const { return pdf_.PDFGetAlignement() == "Left"; }
int WriterLineSink::pageNumber() const { return pdf_.PDFPageNumber(); }
void WriterLineSink::cell(const std::string& text, double x, double y, double w, double h) {
    pdf_.PDFCell(text, x, y, w, h, "");
}

PdfLine::PdfLine(PdfLineSink& sink, double cellMargin, double lineStep)
    : sink_(sink), cellMargin_(cellMargin), step_(lineStep) {}

PdfLine::PdfLine(qelPDF& pdf, double lineStep)
    : owned_(std::make_unique<WriterLineSink>(pdf)), sink_(*owned_), cellMargin_(pdf.PDFGetCellMargin()),
      step_(lineStep) {}

std::vector<std::string> PdfLine::cut(const std::string& ink, double room) const {
    std::vector<std::string> out;
    std::string line;
    for (std::string unit : core::lineUnits(ink)) {
        if (!line.empty()) {
            if (width(blanksRightOff(line + unit)) <= room) {
                line += unit;
                continue;
            }
            out.push_back(blanksRightOff(line));
            line.clear();
            unit = blanksLeftOff(unit);
        }
        // A figure (a piece without letters) stands whole on a line of its
        // own even where it is wider than the column.
        if (width(unit) <= room || (!core::hasLetter(unit) && !isRange(unit))) {
            line = unit;
            continue;
        }
        // A word or a range of figures wider than the column: cut where it
        // passes it, between characters, rather than drawn across the next
        // column or past the margin.
        for (size_t i = 0; i < unit.size();) {
            const std::string c = unit.substr(i, core::charOffset(std::string_view(unit).substr(i), 1));
            if (!line.empty() && width(line + c) > room) {
                out.push_back(line);
                line.clear();
            }
            line += c;
            i += c.size();
        }
    }
    if (!blanksRightOff(line).empty()) out.push_back(blanksRightOff(line));
    return out;
}

std::vector<std::string> PdfLine::alignedLines(const std::string& text, double w) const {
    const std::string ink = trimmedRight(text);
    double room = w - 2 * cellMargin_;
    if (ink.empty() || parts(text).size() > 1 || width(ink) <= room) return {text};
    // The writer rounds each character up by half a point as it measures: a
    // line is kept within the room so measured, so that it never breaks it.
    for (int tries = 0;; ++tries) {
        std::vector<std::string> lines = cut(ink, room);
        double over = 0;
        for (const std::string& l : lines)
            over = std::max(over, width(l) + 0.5 * static_cast<double>(l.size()) - (w - 2 * cellMargin_));
        if (over <= 0 || tries == 3) return lines;
        room -= over;
    }
}

double PdfLine::widestUnit(const std::string& ink) const {
    double widest = 0;
    bool first = true;
    for (const std::string& unit : core::lineUnits(ink)) {
        widest = std::max(widest, width(first ? unit : blanksLeftOff(unit)));
        first = false;
    }
    return widest;
}

PdfLine::Placed PdfLine::placeOne(const std::string& text, double x, double right, bool own, int first) {
    Placed out{x, {text}, right, first, step_};
    const std::string ink = trimmedRight(text);
    if (ink.empty()) return out;
    auto linesAt = [&](double at) {
        return width(ink) <= right - at - cellMargin_ ? std::vector<std::string>{text}
                                                       : cut(ink, right - at - cellMargin_);
    };
    const double lead = width(text.substr(0, text.find_first_not_of(' ')));
    const double space = width(" ");
    // The least x from `at` at which `count` lines from line step `from` clear the ink before them.
    auto clearFrom = [&](double at, size_t count, int from) {
        for (size_t k = static_cast<size_t>(from); k < static_cast<size_t>(from) + count && k < ends_.size(); ++k)
            if (ends_[k] != None) at = std::max(at, ends_[k] + space - cellMargin_ - lead);
        return at;
    };
    if (!own && !core::hasLetter(ink) && width(ink) > right - x - cellMargin_) {
        // A figure that would run past the right margin moves left until it
        // ends there (never past the left margin): it is never cut.
        x = std::max(PdfLeftMargin - cellMargin_, right - cellMargin_ - width(ink));
        out.x = x;
    }
    out.lines = linesAt(x);
    if (!own) {
        double at = x;
        for (double need; (need = clearFrom(x, out.lines.size(), first)) > at;) {
            at = need;
            out.lines = linesAt(at);
        }
        if (at > x && widestUnit(ink) > right - at - cellMargin_) {
            // Moved, it would be cut inside a word: it keeps its own x on the
            // first line below that is clear there.
            out.lines = linesAt(x);
            int k = first + 1;
            while (clearFrom(x, out.lines.size(), k) > x) ++k;
            out.first = k;
        } else {
            out.x = at;
        }
    }
    for (size_t i = 0; i < out.lines.size(); ++i) {
        const size_t k = static_cast<size_t>(out.first) + i;
        if (ends_.size() <= k) ends_.resize(k + 1, None);
        ends_[k] = std::max(ends_[k], out.x + cellMargin_ + width(trimmedRight(out.lines[i])));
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
    }
    return out;
}

double PdfLine::depth(const std::string& text, double x, double right) const {
    if (right == 0) right = PdfRightMargin;
    size_t lines = 0;
    for (const std::string& part : parts(text)) {
        const std::string ink = trimmedRight(part);
        lines += ink.empty() || width(ink) <= right - x - cellMargin_ ? 1 : cut(ink, right - x - cellMargin_).size();
    }
    return step_ * static_cast<double>(lines - 1);
}

double PdfLine::columnAfter(double x, double after, const std::vector<std::string>& texts) const {
    const double space = width(" ");
    for (const std::string& t : texts) {
        const std::string ink = trimmedRight(t);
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
            const std::string ink = trimmedRight(t);
            if (ink.empty()) continue;
            least[c] = std::max(least[c], widestUnit(ink));
            longest[c] = std::max(longest[c], width(ink));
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

double PdfLine::Placed::cellWidth(double w, const std::string& line) const {
    return std::max(w, right - x + 6 + 0.5 * static_cast<double>(line.size()));
}

void PdfLine::cell(const std::string& text, double x, double y, double w, double h, double right) {
    cell(text, x, y, w, h, right, std::numeric_limits<double>::infinity());
}

std::vector<PdfLine::Carried> PdfLine::cell(const std::string& text, double x, double y, double w, double h,
                                            double right, double last) {
    std::vector<Carried> carried;
    if (!sink_.leftAligned()) {
        // A centred or right-aligned text wider than its cell is cut into
        // lines as a left-aligned one is, each set in the cell one line step
        // below the one before, and the line grows by the height they take.
        const std::vector<std::string> lines = alignedLines(text, w);
        for (size_t k = 0; k < lines.size(); ++k) {
            const double at = y + step_ * static_cast<double>(k);
            if (!carried.empty() || at > last) carried.push_back({lines[k], x, w, h, static_cast<int>(k)});
            else sink_.cell(lines[k], x, at, w, h);
        }
        growth_ = std::max(growth_, step_ * static_cast<double>(lines.size() - 1));
        return carried;
    }
    const Placed placed = place(text, x, y, right, sink_.pageNumber());
    for (size_t i = 0; i < placed.lines.size(); ++i) {
        const int k = placed.first + static_cast<int>(i);
        const double at = y + step_ * static_cast<double>(k);
        const double width = placed.cellWidth(w, placed.lines[i]);
        if (!carried.empty() || at > last) carried.push_back({placed.lines[i], placed.x, width, h, k});
        else sink_.cell(placed.lines[i], placed.x, at, width, h);
    }
    return carried;
}

double PdfLine::takeGrowth() {
    const double g = growth_;
    growth_ = 0;
    return g;
}

}  // namespace forms::common
