#pragma once
// How the lines of a PDF copy flow down its pages, as a typesetter sets them.
// A block of lines (a heading with its first row, a fixed list, a signature's
// rule with its caption) is checked against the room it needs before it
// starts, and goes to the next page whole when it does not fit there. A page
// is turned only for something that stands on the next one, and never while
// the page holds nothing: no page is left blank, and none carries only its
// page number. No line stands below the last line of a page, level with its
// page number or below it.
#include "forms/common/pdf_line.h"

namespace forms::common {

// The line position of the first line of every page.
inline constexpr double PdfTopLine = 10;
// The height of the copies' cells: a cell stands its text half its height
// below its line.
inline constexpr double PdfCellHeight = 40;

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
    // Whether nothing has been drawn on this page yet.
    bool blank() const { return blank_; }

    // Before a block whose last line, a cell `height` high, stands `extent`
    // below the line position: a new page first when that line would stand
    // below the last line of the page, so that the block goes there whole.
    // True when a page was turned.
    bool room(double extent = 0, double height = PdfCellHeight);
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

protected:
    // Ends the page (with its footer, where the copy has one) and opens the
    // next one, with the font and the alignment in force kept, and whatever
    // must open it (a table's column headings) drawn after `y` is set.
    virtual void nextPage() = 0;

private:
    bool blank_ = true;
};

}  // namespace forms::common
