// qelPDF: text cells, text runs, links and the watermark.
#include <climits>
#include <cmath>
#include <functional>
#include <utility>

#include "pdf/qelPDF.h"
#include "pdf/qelPDF_impl.h"
#include "pdf/qelPDF_record.h"
#include "platform/codepage.h"

using namespace qelpdf;
using namespace std::string_view_literals;

namespace {

// Only spaces are trimmed, not tabs or line ends. The common case with no space at either end
// returns at once; a text of nothing but spaces gives an empty view. The result points into the
// caller's text.
std::string_view trim(std::string_view s) {
    if (!s.empty() && s.front() != ' ' && s.back() != ' ') return s;
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// A bound for a whole number n: "n <= bound" holds when "n <= limit" does.
long long wholePart(double limit) {
    // A NaN limit makes "n <= limit" false, so the bound is the lowest number there is.
    if (std::isnan(limit)) return LLONG_MIN;
    // Casting a double that does not fit a long long is undefined, so limits from 2^62 on, in
    // either direction, are replaced before the cast.
    if (limit >= 0x1p62) return LLONG_MAX;
    if (limit <= -0x1p62) return LLONG_MIN;
    // Floor rather than a plain cast, which would cut toward zero: 41.7 gives 41, but -0.5 must
    // give -1, since 0 <= -0.5 is false.
    return static_cast<long long>(std::floor(limit));
}

bool hasLetter(std::string_view code, char upper) {
    for (char c : code) {
        if (c == upper || c == upper - 'A' + 'a') return true;
    }
    return false;
}

}  // namespace

namespace qelpdf {

// Replaces tabs by spaces up to the next stop, stops being 36 points apart. The result is either
// the input view itself or a view of `spare`, so both must outlive it and `spare` must not change
// meanwhile.
std::string_view tabsExpanded(std::string_view cp1252, const std::vector<int>& widths, int size, std::string& spare) {
    if (cp1252.find('\t') == std::string_view::npos) return cp1252;
    // Widths are in thousandths of the font size.
    const long long stop = std::max(1LL, static_cast<long long>(std::llround(36.0 * 1000.0 / (size > 0 ? size : 10))));
    // At least 1, because the number of spaces is found by dividing by this width.
    const long long space = std::max(1, widths[static_cast<unsigned char>(' ')]);
    std::string out;
    out.reserve(cp1252.size() + 16);
    long long at = 0;
    for (const char c : cp1252) {
        if (c != '\t') {
            out += c;
            at += widths[static_cast<unsigned char>(c)];
            continue;
        }
        // At size 10 the stops are 3600 apart. From 1000, with a space of 278, the gap is 2600 and
        // rounds up to 10 spaces. Text exactly on a stop goes on to the next one, so the gap is
        // never zero.
        const long long next = (at / stop + 1) * stop;
        const long long n = std::max(1LL, (next - at + space - 1) / space);
        out.append(static_cast<size_t>(n), ' ');
        // Advances by what the spaces really take, not to the stop itself: in the example to 3780.
        // Later tabs are thus measured from the true position.
        at += n * space;
    }
    spare = std::move(out);
    return spare;
}

namespace {
// A static inside the function is built on first use, so the recorder can be reached even while
// other files' globals are being initialised.
std::function<void(const DrawnText&)>& recorder() {
    static std::function<void(const DrawnText&)> r;
    return r;
}
std::function<void(const DrawnLine&)>& lines() {
    static std::function<void(const DrawnLine&)> r;
    return r;
}
}  // namespace

const std::function<void(const DrawnText&)>& textRecorder() { return recorder(); }
const std::function<void(const DrawnLine&)>& lineRecorder() { return lines(); }
int& lastDocument() {
    static int n = 0;
    return n;
}
// The exchange installs the new recorders and keeps the old ones in one step. Leaving out
// `recordLine` installs an empty function, so straight lines go unrecorded meanwhile, even if an
// outer recorder took them.
ScopedTextRecorder::ScopedTextRecorder(std::function<void(const DrawnText&)> record,
                                       std::function<void(const DrawnLine&)> recordLine)
    : previous_(std::exchange(recorder(), std::move(record))),
      previousLine_(std::exchange(lines(), std::move(recordLine))) {}
// Nested recorders must end in the reverse order of their creation, or an older one would be put
// back over a newer one.
ScopedTextRecorder::~ScopedTextRecorder() {
    recorder() = std::move(previous_);
    lines() = std::move(previousLine_);
}

}  // namespace qelpdf

void qelPDF::AddLine(std::string_view line) { addLine(d->content, line); }

int qelPDF::CountOccurrences(std::string_view text, std::string_view what) {
    // An empty `what` would be found again at the same place for ever, as the search moves on by
    // its length. Matches do not overlap: "aa" occurs once in "aaa".
    if (what.empty()) return 0;
    int n = 0;
    for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// ---- cell settings ----------------------------------------------------------

void qelPDF::PDFSetAlignement(int gAlignement) {
    switch (gAlignement) {
    case 0: d->alignment = 'C'; break;
    case 1: d->alignment = 'L'; break;
    case 2: d->alignment = 'R'; break;
    case 3: d->alignment = 'J'; break;
    default:
        critical("Invalid alignment set. : " + std::to_string(gAlignement) + "." + kCrLf + "Using left alignment.",
                 "Alignment - ");
        d->alignment = 'L';
    }
}

// An alignment not yet set reads as "Left", in line with the 'L' that CellLine fills in for it.
std::string qelPDF::PDFGetAlignement() const {
    if (d->alignment == 'C') return "Center";
    if (d->alignment == 'R') return "Right";
    return "Left";
}

void qelPDF::PDFSetBorder(int gBorder) {
    switch (gBorder) {
    case 0: d->border = "0"; return;
    case 1: d->border = "1"; return;
    case 2: d->border = "T"; return;
    case 3: d->border = "B"; return;
    case 4: d->border = "L"; return;
    case 5: d->border = "R"; return;
    default: break;
    }
    // Any other number is read as a set of digits, in whatever order: 24 and 42 both give "LT",
    // and 2345 gives "LRTB", the full frame in PDFCell. A number with none of the digits 2 to 5
    // leaves an empty code, which draws no side.
    const std::string digits = std::to_string(gBorder);
    std::string code;
    if (digits.find('4') != std::string::npos) code += 'L';
    if (digits.find('5') != std::string::npos) code += 'R';
    if (digits.find('2') != std::string::npos) code += 'T';
    if (digits.find('3') != std::string::npos) code += 'B';
    d->border = code;
}

void qelPDF::PDFSetFill(bool bFill) { d->fill = bFill; }
// Stored with its sign turned, which RotationMatrix counts on: the two signs together make a
// positive angle turn the text counter-clockwise.
void qelPDF::PDFSetRotation(double pAngle) { d->rotation = -pAngle; }

void qelPDF::PDFWatermark(const std::string& sWatermark) {
    d->watermark = true;
    d->watermarkText = sWatermark;
}

// ---- cells ------------------------------------------------------------------

namespace {

// The sides of a cell's border drawn along one of its lines.
struct Sides {
    // Room for the four sides and no check in `add`, so a side may be added once at most. PDFCell
    // keeps to that: L, R and T at the start, then B for the last line.
    char letters[4];
    unsigned char size = 0;
    void add(char c) { letters[size++] = c; }
    std::string_view view() const { return {letters, size}; }
};

}  // namespace

// Draws a text in a cell, wrapping it at spaces and at CR LF. A text that surely fits goes out
// through a single CellLine call; otherwise one pass over the characters finds the breaks and
// calls CellLine per line. `h` is the height of one line, so a wrapped cell grows downward by `h`
// with each line.
void qelPDF::PDFCell(const std::string& str_Text, double x, double y, double w, double h, const std::string&) {
    // After tabs were expanded, this view points into d->tabText, which must stay as it is until
    // the last line is drawn. A font size of 0 counts as 10 here because the default is stored
    // further down.
    std::string_view text = tabsExpanded(bytesView(str_Text, d->cellText), currentWidths(),
                                         d->fontSize == 0 ? 10 : d->fontSize, d->tabText);
    d->cellLeft = x * d->k;
    d->cellRight = (x + w) * d->k;
    // A line break at the very end is dropped; one inside ends the line.
    if (text.size() >= 2 && text.substr(text.size() - 2) == "\r\n") text.remove_suffix(2);
    if (d->fontSize == 0) d->fontSize = 10;  // as the cell lines do, before the limit divides by it
    const int cm = d->cellMargin;
    const int size = d->fontSize;
    // With w 60, a margin of 2 and size 10 the limit is 56; at size 20 it is 28. Its whole-number
    // form lets the loops below compare integers with the same outcome.
    const double limit = (w - 2 * cm) * 10.0 / size;
    const long long wholeLimit = wholePart(limit);

    // This refers to d->border itself, which CellLine sets back to "0" after drawing a line. The
    // sides for the first and the further lines must therefore be worked out before anything is
    // drawn.
    const std::string& code = d->border;
    Sides first, further;
    bool bottom = false;
    if (code.size() == 1 && code[0] == '0') {
        // no border
    } else if (code == "1" || code == "LRTB" || code == "lrtb") {
        // The top belongs to the first line and the bottom to the last, while left and right run
        // along all of them.
        first.add('L');
        first.add('R');
        first.add('T');
        further.add('L');
        further.add('R');
        bottom = true;
    } else {
        if (hasLetter(code, 'L')) further.add('L');
        if (hasLetter(code, 'R')) further.add('R');
        first = further;
        if (hasLetter(code, 'T')) first.add('T');
        bottom = hasLetter(code, 'B');
    }

    const std::vector<int>& widths = currentWidths();
    const CellAdvances::Step* const steps = d->cellAdvances.of(widths, size);
    // Most cells are one line: no line break and, with no negative width, the
    // steps rounded up stay within the limit.
    const CellAdvances::Measure* const measures = d->cellAdvances.measures();
    // `upper` adds up the rounded-up steps for the test of fit; `total` adds up the plain widths,
    // which CellLine needs to place the text.
    long upper = 0, total = 0;
    for (const char c : text) {
        const CellAdvances::Measure& m = measures[static_cast<unsigned char>(c)];
        upper += m.bound;
        total += m.width;
    }
    // Without negative widths the running width cannot shrink, so an end within the limit means no
    // earlier character passed it. A CR sends the text to the loop, which can tell a real CR LF
    // break from a lone CR.
    if (upper <= wholeLimit && d->cellAdvances.nonNegative() && text.find('\r') == std::string_view::npos) {
        // The single line is first and last at once, so it takes the bottom side too.
        if (bottom) first.add('B');
        // A justified cell resets its word spacing before the end of the cell.
        const bool closed = d->alignment != 'J';
        d->cellLine = 1;
        CellLine(text, total, x - cm, y, w, h, first.view(), true, closed);
        endCell(closed);
        return;
    }
    // A wrapped cell gets its start mark here and its end mark from endCell(false), so that all
    // its lines stand between one pair of marks.
    AddLine("%DEBUT_CELL/%");

    const size_t n = text.size();
    // `j` is where the current line starts and `i` the character looked at; `lastSpace` is npos
    // while the line has no space to break at.
    size_t i = 0, j = 0, lastSpace = std::string::npos;
    // The running width decides the breaks; the sum of the widths, up to the
    // character looked at and up to the last space, measures the line.
    int running = 0, lineNo = 1;
    long sum = 0, sumToSpace = 0;
    double lineY = y;
    // Draws a line and starts the next one at `i`, so a caller must cut out its text first and
    // then move `i` past the break. The next line's y is taken from d->y, which CellLine has moved
    // down by `h`.
    auto writeLine = [&](std::string_view line, long lineSum, double lineX) {
        d->cellLine = lineNo;
        CellLine(line, lineSum, lineX, lineY, w, h, (lineNo == 1 ? first : further).view());
        lineY = d->y;
        ++lineNo;
        j = i;
        lastSpace = std::string::npos;
        running = 0;
        sum = 0;
    };
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r' && i + 1 < n && text[i + 1] == '\n') {
            const std::string_view line = text.substr(j, i - j);
            i += 2;
            writeLine(line, sum, x - cm);
            continue;
        }
        // Noted before the space is measured: `sumToSpace` leaves the space out, and a space that
        // itself passes the limit becomes the break and is dropped.
        if (c == ' ') {
            lastSpace = i;
            sumToSpace = sum;
        }
        running = CellAdvances::next(running, steps[c]);
        if (running <= wholeLimit) {
            sum += widths[c];
            ++i;
            continue;
        }
        if (lastSpace == std::string::npos) {
            // Without this step `i` would stay at the start of the line, and the loop would write
            // empty lines without end.
            if (i == j) {  // one character wider than the limit: a line of its own
                sum += widths[c];
                ++i;
            }
            writeLine(text.substr(j, i - j), sum, x);
        } else {
            const std::string_view line = text.substr(j, lastSpace - j);
            // Goes back to just after the space, so the start of the broken-off word is measured
            // again for the new line. In "aaa bbb" with the limit passed at index 5, "aaa" is
            // written and the scan resumes at 4.
            i = lastSpace + 1;
            writeLine(line, sumToSpace, x - cm);
        }
    }
    // What remains after the last break. It is the whole text if the rounded-up bound was too
    // strict and no break was needed, and it is empty if the last break used up the text; the line
    // is drawn even then, with the bottom side.
    Sides sides = lineNo == 1 ? first : further;
    if (bottom) sides.add('B');
    d->cellLine = lineNo;
    CellLine(text.substr(j), sum, x - cm, lineY, w, h, sides.view());
    endCell(false);
}

// Ends the settings that last for one cell. `closed` tells that CellLine has already written the
// end mark. Word spacing outlives a PDF text object, so a justified cell must set it back to 0,
// and does so before its end mark.
void qelPDF::endCell(bool closed) {
    d->underline = 0;
    if (d->alignment == 'J') {
        AddLine("0 Tw");
        d->wordSpacing = 0;
    }
    if (!closed) AddLine("%FIN_CELL/%");
    if (d->border.size() != 1 || d->border[0] != '0') d->border = "0";
}

// Draws one line of a cell: colours and line width, then fill and sides, then the text. `widthSum`
// is in thousandths of the font size. It leaves d->x at the right edge and d->y at the bottom,
// from where PDFCell goes on.
void qelPDF::CellLine(std::string_view text, long widthSum, double x, double y, double w, double h,
                      std::string_view sides, bool opensCell, bool closesCell) {
    std::string& out = d->content;
    if (d->fontSize == 0) d->fontSize = 10;
    const int size = d->fontSize;
    const double k = d->k, H = pageHeight();
    const int cm = d->cellMargin;
    if (d->alignment == 0) d->alignment = 'L';
    const double textWidth = static_cast<double>(widthSum) * size / 1000.0;
    int offset = 2 * cm;
    // In points from the left edge. With a cell 200 wide, a text 60 wide and a margin of 2,
    // centring gives (200 - 60) / 2 = 70 and right alignment 200 - 2 - 60 = 138.
    if (d->alignment == 'C') {
        offset = static_cast<int>(roundEven((w * k - roundEven(textWidth)) / 2));
    } else if (d->alignment == 'R') {
        offset = static_cast<int>(roundEven(w * k - cm - roundEven(textWidth)));
    }
    const double textX = x * k + offset;
    // PDF counts y upward from the bottom of the page, the caller downward from the top. The
    // baseline lies 0.3 of the font size below the line's middle: on a page 842 high, with the top
    // at 100, a height of 20 and size 10, it is 842 - 113 = 729.
    const double baseline = H - (y * k + h * k / 2 + 0.3 * size);
    const bool coloured = !d->textColour.empty();
    const std::string_view colours[] = {trim(d->lineColour), d->lineColour.empty() ? ""sv : kLineEnd, d->fillColour,
                                        d->fillColour.empty() ? ""sv : kLineEnd};
    FixedText left, bottom;

    // What follows the text, up to the cell's end mark when the line closes the cell.
    static constexpr std::string_view endings[2][2] = {
        {") Tj\r\nET\r\n"sv, ") Tj\r\nET\r\n%FIN_CELL/%\r\n"sv},
        {") Tj\r\nET\r\nQ\r\n"sv, ") Tj\r\nET\r\nQ\r\n%FIN_CELL/%\r\n"sv}};
    // The row for coloured text ends in Q, which must pair with the "q " that both branches below
    // write for a coloured line.
    const std::string_view tail = endings[coloured][closesCell];
    const std::string_view opening = opensCell ? "%DEBUT_CELL/%\r\n"sv : ""sv;

    // Taken when nothing has to come between the line width and the text. For such a line both
    // branches write the same operators, so a change to one belongs in the other as well.
    if (d->alignment != 'J' && !d->fill && sides.empty() && !(coloured && d->underline == -1)) {
        // The common line, up to its text in one piece.
        appendAround(out,
                     {opening, colours[0], colours[1], colours[2], colours[3], lineWidthLine(), kLineEnd,
                      coloured ? "q "sv : ""sv, coloured ? std::string_view(d->textColour) : ""sv,
                      coloured ? " \r\n"sv : ""sv, "BT\r\n"sv, fontLine(), kLineEnd, fixedText(left, textX, 2), " "sv,
                      fixedText(bottom, baseline, 2), " Td\r\n("sv},
                     text, tail);
    } else {
        appendAll(out, {opening, colours[0], colours[1], colours[2], colours[3], lineWidthLine(), kLineEnd});
        if (d->alignment == 'J') {
            const int spaces = CountOccurrences(text, " ");
            // Shares the room left over among the spaces: a width of 200, a margin of 2, a text of
            // 150 and 4 spaces give (200 - 5 * 2 - 150) / 4 = 10. A line without spaces divides by
            // 1 instead of 0.
            d->wordSpacing = (w * k - (spaces + 1) * cm - textWidth) / (spaces == 0 ? 1 : spaces);
            appendFixed(out, d->wordSpacing * k, 3);
            addLine(out, " Tw");
        }
        if (d->fill || !sides.empty()) {
            auto point = [&](double px, double py) {
                appendFixed(out, px * k, 2);
                out += ' ';
                appendFixed(out, H - py * k, 2);
            };
            auto stroke = [&](double x1, double y1, double x2, double y2) {
                point(x1, y1);
                out += " m "sv;
                point(x2, y2);
                out += " l S\r"sv;
            };
            // The fill comes before the sides, or it would paint over the inner half of their
            // strokes. Its height is negative because the rectangle starts at the top-left corner
            // and PDF's y grows upward.
            if (d->fill) {
                point(x, y);
                out += ' ';
                appendFixed(out, w * k, 2);
                out += ' ';
                appendFixed(out, -h * k, 2);
                out += " re f\r"sv;
            }
            for (char side : sides) {
                switch (side) {
                case 'L': stroke(x, y, x, y + h); break;
                case 'T': stroke(x, y, x + w, y); break;
                case 'R': stroke(x + w, y, x + w, y + h); break;
                case 'B': stroke(x, y + h, x + w, y + h); break;
                default: break;
                }
            }
            out += kCrLf;
        }
        if (coloured) {
            appendAll(out, {"q "sv, d->textColour, " \r\n"sv});
            // Written between q and Q, so the bar shares the text's colour and nothing after the
            // line does.
            if (d->underline == -1) AddLine(UnderlineText(textX, baseline, text, true));
        }
        appendAround(out,
                     {"BT\r\n"sv, fontLine(), kLineEnd, fixedText(left, textX, 2), " "sv, fixedText(bottom, baseline, 2),
                      " Td\r\n("sv},
                     text, tail);
    }

    if (const auto& record = textRecorder()) {
        // The baseline is turned back into a distance from the top of the page, as DrawnText has
        // it.
        record(DrawnText{d->filePath, d->document, d->pageNumber, std::string(text), currentFontFile(), size, textX, H - baseline,
                         textWidth, d->cellLeft, d->cellRight, d->cellLine});
    }
    d->lastLineX = x;
    d->lastLineY = y;
    d->x = x + w;
    d->y = y + h;
    if (d->border.size() != 1 || d->border[0] != '0') d->border = "0";
}

// ---- text runs --------------------------------------------------------------

std::string qelPDF::UnderlineText(double x, double y, std::string_view text, bool cellForm) {
    const std::vector<int>& font = currentWidths();
    const int size = d->fontSize;
    const double up = roundEven(bytesWidth("up", font, size));
    const int spaces = CountOccurrences(text, " ");
    double width = bytesWidth(text, font, size) + spaces * bytesWidth(" ", font, size) + spaces * d->wordSpacing;
    if (d->wordSpacing != 0) width -= (spaces + 1) * d->cellMargin;
    // The bar is 0.2 % of its width thick, so 100 points give 0.2. The minus sign makes it grow
    // downward from barY.
    const double thickness = -0.002 * width;
    double barX, barY;
    if (cellForm) {
        barX = x;
        barY = y - 3;
        width -= d->cellMargin;
    } else {
        barX = roundEven(d->leftMargin * d->k + x);
        barY = pageHeight() - (y - up * size / 1000.0) - 2;
    }
    return fixed(barX, 2) + " " + fixed(barY, 2) + " " + fixed(width, 2) + " " + fixed(thickness, 2) + " re f";
}

// Gives the text matrix: four numbers for the turn, then the starting point with y flipped.
// d->rotation holds the turned sign, so 90 degrees asked for come out as about 0 1 -1 0.
std::string qelPDF::RotationMatrix(double x, double y) const {
    const double r = d->rotation * 3.1416 / 180;
    return fixed(std::cos(r), 5) + " " + fixed(-std::sin(r), 5) + " " + fixed(std::sin(r), 5) + " " +
           fixed(std::cos(r), 5) + " " + fixed(x * d->k, 2) + " " + fixed(pageHeight() - y * d->k, 2) + " Tm";
}

void qelPDF::PDFTextOut(const std::string& str_Text, double x, double y) {
    std::string text = bytesOut(str_Text);
    if (text.find('\t') != std::string::npos) {
        std::string spare;
        text = std::string(tabsExpanded(text, currentWidths(), d->fontSize == 0 ? 10 : d->fontSize, spare));
    }
    // A coordinate of 0 stands for the current position, where the last cell or run ended.
    if (x == 0) x = d->x;
    if (y == 0) y = d->y;
    // Kept now because d->rotation is cleared below, before the recorder is reached.
    const bool rotated = d->rotation != 0;
    const int font = fontNumber();
    // The default must be stored before UnderlineText runs, as that reads d->fontSize directly.
    if (d->fontSize == 0) d->fontSize = 10;
    const double k = d->k;
    const bool coloured = !d->textColour.empty();
    if (coloured) AddLine("q " + d->textColour + " ");
    std::string bar;
    if (d->underline != 0) bar = UnderlineText(x * k, y * k, text, false);
    AddLine("%DEBUT_TEXT/%");
    AddLine("BT");
    if (d->rotation == 0) {
        AddLine(fixed((d->leftMargin + x) * k, 2) + " " + fixed(pageHeight() - y * k, 2) + " Td");
    } else {
        AddLine(RotationMatrix(x, y));
        d->rotation = 0;
    }
    AddLine("/F" + std::to_string(font) + " " + fixed(d->fontSize, 2) + " Tf");
    AddLine("(" + escape(text) + ") Tj");
    AddLine("ET");
    if (d->underline == -1) AddLine(bar);
    if (coloured) AddLine("Q");
    AddLine("%FIN_TEXT/%");
    // Turned runs are not recorded: a DrawnText has one baseline and a left and right edge, which
    // describe level text.
    if (const auto& record = textRecorder(); record && !rotated) {
        const double width = bytesWidth(text, currentWidths(), d->fontSize);
        const double left = (d->leftMargin + x) * k;
        record(DrawnText{d->filePath, d->document, d->pageNumber, text, currentFontFile(), d->fontSize, left, y * k,
                         width, left, left + width, 1});
    }
    d->underline = 0;
    d->x = x + bytesWidth(text, currentWidths(), d->fontSize);
    d->y = y + d->fontSize;
}

void qelPDF::RotatedText(double x, double y, const std::string& text, int angle) {
    PDFSetRotation(angle);
    PDFTextOut(text, x, y);
    d->rotation = 0;
}

// ---- links ------------------------------------------------------------------

void qelPDF::PDFLink(double x, double y, const std::string& str_Text, const std::string& str_Link) {
    AddLine("%DEBUT_LINK/%");
    d->underline = -1;
    // Settled before PDFTextOut, which moves d->x and d->y past the run.
    const double areaX = x == 0 ? d->x : x;
    const double areaY = y == 0 ? d->y : y;
    double width = 0, height = 0;
    // For a picture or a shape the run is empty and the size comes from what was noted about it;
    // the last branch is the one that writes str_Text.
    if (d->imageLink != 0) {
        PDFSetTextColor(0xFF0000);
        width = std::floor(d->lastPictureW);
        height = std::floor(d->lastPictureH);
        PDFTextOut("", x, y);
    } else if (d->linkKind == "ELLIPSE" || d->linkKind == "CELL") {
        width = std::floor(bytesWidth(d->linkText, currentWidths(), d->fontSize));
        PDFTextOut("", x, y);
        height = d->fontSize;
    } else if (d->linkKind == "RECTANGLE") {
        width = d->lastRectWidth;
        PDFTextOut("", x, y);
        height = d->fontSize;
    } else {
        width = std::floor(PDFGetStringWidth(str_Text, "", static_cast<std::int16_t>(d->fontSize)));
        PDFTextOut(str_Text, x, y);
        height = d->fontSize;
    }
    d->imageLink = 0;
    d->underline = 0;
    d->linkKind.clear();
    // Without a link of its own the text serves as the target; PDFSetLink relies on this by
    // passing the URL as the text.
    AddLinkArea(areaX, areaY, width, height, str_Text, str_Link.empty() ? str_Text : str_Link);
    AddLine("%FIN_LINK/%");
}

void qelPDF::AddLinkArea(double x, double y, double width, double height, const std::string&,
                         const std::string& target) {
    ++d->linksOnPage;
    const double k = d->k;
    // The area starts at its top-left corner with y flipped: 100 points down a page 842 high is
    // 742.
    d->links[d->pageNumber].push_back(LinkArea{x * k, pageHeight() - y * k, width * k, height * k, target});
}

void qelPDF::PDFSetLink(const std::string& URLLink, const std::string& OType, double x, double y) {
    if (URLLink.empty()) return;
    d->imageLink = OType == "IMAGE" ? -1 : 0;
    PDFLink(x, y, URLLink, "");
    // Cleared after the call, since PDFLink measures it for ellipses and cells.
    d->linkText.clear();
    d->imageLink = 0;
}

// ---- watermark --------------------------------------------------------------

void qelPDF::DrawWatermark() {
    if (!d->watermark) return;
    // The font and colour set here, and the position PDFTextOut moves, are not put back before
    // returning.
    PDFSetFont(0, 50, 2);
    PDFSetTextColor({255, 192, 203});
    const double tw = PDFGetStringWidth(d->watermarkText, "", 50);
    const PageSlot& s = d->currentSlot();
    // sin and cos of 45 taken as radians, as the watermark has always been placed.
    const double y = (std::sin(45.0) * tw + s.height) / 2.15;
    // On a page of 595 by 842 a text 300 wide starts at about x 159 and y 510.
    const double x = (s.width - std::cos(45.0) * tw) / 2.75;
    RotatedText(x, y, d->watermarkText, 45);
}
