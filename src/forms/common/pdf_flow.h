#pragma once
// How the lines of a PDF copy flow down its pages, as a typesetter sets them.
// A block of lines (a heading with its first row, a fixed list, a signature's
// rule with its caption) is checked against the room it needs before it
// starts, and goes to the next page whole when it does not fit there. A page
// is turned only for something that stands on the next one, and never while
// the page holds nothing: no page is left blank, and none carries only its
// page number. No line stands below the last line of a page, level with its
// page number or below it: a text cut into more lines than the room left
// holds goes on line by line at the top of the next page (under the column
// headings of the table it stands in), at any length, and no word of it is
// lost. A list or table that goes on onto a new page opens it with its
// caption, marked as continued, and its column headings (see beginList).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/common/pdf_line.h"

namespace forms::common {

// The line position of the first line of every page.
inline constexpr double PdfTopLine = 10;
// The height of the copies' cells: a cell stands its text half its height
// below its line.
inline constexpr double PdfCellHeight = 40;
// What follows a table's caption where the table goes on on a new page, so
// that a reader of that page knows which table goes on there.
inline constexpr const char* PdfContinued = " (continued)";

// The writer's codes of the fonts, the styles and the alignments the copies
// use. A copy's own namespace takes them in whole (using namespace).
namespace pdf_codes {
inline constexpr int Arial = 0, Courier = 1;
inline constexpr int Regular = 0, Bold = 2;
inline constexpr int Centre = 0, Left = 1, Right = 2;
}  // namespace pdf_codes

// A font of the copies, as the writer names it: its family, its size in
// points and its style.
struct PdfFont {
    int family = pdf_codes::Arial, size = 10, style = pdf_codes::Regular;
};

// A list or table whose rows may go on over the pages, as the page flow
// knows it while its rows are set (see PdfPageFlow::openList). The flow sets
// its caption and column headings itself, in the caption's own font, and
// gives the font and alignment in force back afterwards.
struct PdfList {
    // The caption as the copy prints it above the list.
    std::string caption;
    // Where the caption stands on its line, and its font; its alignment where
    // it has one of its own (the alignment in force otherwise). The column
    // headings follow in the same font and alignment, unless they set their own.
    double x = PdfLeftMargin;
    PdfFont font;
    std::optional<int> alignment;
    // The step from the caption's line to the line of what follows it. With
    // `beside` set, what follows stands on the caption's line from there on,
    // unless the caption (with a blank after it) would reach it: then it
    // stands `step` below, as it does wherever `beside` is not set.
    double step = PdfLineStep;
    double beside = 0;
    // Sets the column headings under the caption; none when empty.
    std::function<void()> headings;
    // Ends the list's part of a page before the page is turned (a ruled
    // table's rules, below the last line drawn there); nothing when empty.
    std::function<void()> footing;
};

class PdfPageFlow {
public:
    virtual ~PdfPageFlow() = default;

    // The line position: where the next line stands, down from the top of the page.
    double y = PdfTopLine;

    // The lowest line position at which a cell `height` high still stands its
    // text above the foot of the page: PdfLastLine for the copies' cells, and
    // lower for a lower cell, whose text stands higher on its line.
    static double lastLine(double height = PdfCellHeight) { return PdfLastLine + (PdfCellHeight - height) / 2; }

    // Before a cell `height` high is drawn on the line position: a new page
    // first when it would stand below the last line of the page.
    void beforeCell(double height = PdfCellHeight);
    // Something other than a line of text was drawn on the page (a rule, a picture).
    void mark() { blank_ = false; }

    // A cell of `text` at x on the line position, `height` high and `w` wide,
    // set by `line` (see PdfLine::cell), after beforeCell: the lines of a cut
    // text that would stand below the last line of the page are kept for the
    // next page (see nextLine).
    void setCell(PdfLine& line, const std::string& text, double x, double w, double height, double right);
    // The line `d` below the line position and below what its cut texts took.
    // Where a text was cut past the last line of the page, the page is turned
    // first, and its further lines stand at the top of the next one, one line
    // step apart, over as many pages as they take; the line `d` below the last
    // of them follows.
    void nextLine(PdfLine& line, double d);

    // Before a block whose last line, a cell `height` high, stands `extent`
    // below the line position: a new page first when that line would stand
    // below the last line of the page, so that the block goes there whole. A
    // block taller than a whole page is not moved: it starts where it stands,
    // a new page first only where the line `lead` below the line position (its
    // heading's first row) would stand below the last line, and its texts go
    // on over the pages. True when a page was turned.
    bool room(double extent = 0, double height = PdfCellHeight, double lead = 0);
    // Whether a block whose last line, a cell `height` high, stands `extent`
    // below its first goes whole on a page.
    static bool fitsAPage(double extent, double height = PdfCellHeight) {
        return PdfTopLine + extent <= lastLine(height);
    }
    // Before a heading whose first row stands `extent` below the line position,
    // when the position after the heading's lines is checked against `limit`
    // (see check): a new page first when that check would part the heading
    // from its first row, or the row would stand below the last line.
    bool keepWithNext(double extent, double limit, bool reaching = false);
    // The check made after the step of the last line of a block: when the line
    // position has passed `limit` (or reached it, when `reaching`), the next
    // block starts a new page, at `after`. True when a page was turned.
    bool check(double limit, bool reaching = false, double after = PdfTopLine);
    // A new page now, the line position at `after`; none while this page
    // holds nothing (the line position is then left as it is).
    bool turn(double after = PdfTopLine);

    // The rows of `list` are set from here on: every page turned before
    // endList ends the list's part of the page it leaves with its footing,
    // and opens with its caption marked as continued (PdfContinued after it)
    // and its column headings, the rows going on below them in the font and
    // alignment that were in force. One list at a time: a list begun takes
    // the place of the one before.
    void beginList(PdfList list);
    // The same, the list's caption (as it stands) and column headings set
    // here first; the font and alignment in force stay as they were.
    void openList(PdfList list);
    // The list's rows are set: the pages turned from here on open with nothing.
    void endList() { list_.reset(); }

protected:
    // Ends the page (with its footer, where the copy has one) and opens the
    // next one, `y` set; the list going on there is drawn after it.
    virtual void nextPage() = 0;
    // The copy's pen, as the flow sets a list's caption and headings with
    // it: the font and the alignment set, the width of a text in the font in
    // force, a cell of `text` at x on the line position (as the copy sets
    // its cells), and the line `d` below the line position (as the copy steps).
    virtual void setFont(const PdfFont& font) = 0;
    virtual void setAlignment(int alignment) = 0;
    virtual double widthOf(const std::string& text) const = 0;
    virtual void cellAt(double x, const std::string& text) = 0;
    virtual void lineDown(double d) = 0;
    // What sets the font in force again, for the lines of a text carried on
    // to the next page; nothing where the copy keeps one font.
    virtual std::function<void()> fontInForce() { return {}; }
    // What sets the font and the alignment in force again: once the next page
    // is open and the list going on there is drawn, and once a list opened
    // here is drawn.
    virtual std::function<void()> penInForce() = 0;

private:
    // The caption `text` of `list`, in its font and alignment, and its column headings.
    void setCaption(const PdfList& list, const std::string& text);
    struct Carried {
        PdfLine::Carried line;
        std::function<void()> font;
    };
    bool blank_ = true;
    std::optional<PdfList> list_;
    std::vector<Carried> carried_;
    double drawnTo_ = 0;  // the lowest line drawn of the current line's texts
};

}  // namespace forms::common
