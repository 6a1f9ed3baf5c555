#pragma once
// The texts of one line of a PDF copy kept apart and within the page, as a
// typesetter would set them. A text keeps its x unless it would print over the
// text before it on the same line; then it starts after that text (its width
// plus a space). A text wider than its column is cut into lines one line step
// apart, filled greedily by each glyph's own width, where the copies break a
// line (see core::lineUnits): at its blanks (spaces and tabs), after a dash
// inside a word, at a joint between two figures ("01/07/2026-" / "31/12/2026,"
// / "01/01/2027-"), or at a soft hyphen between two letters, shown there as a
// hyphen and nowhere else (a soft hyphen is invisible and takes no room). The
// line grows by the height the lines take. A word wider than the whole column
// is cut where a reader would cut it (see core::cutWord: an amount after its
// currency prefix or before its "/-", unit or decimals, another word after a
// mark, between characters only where nothing else fits), the blanks before it
// taking no room. A figure (see core::isFigure: a date, a telephone number, an
// amount, a year range) is never cut: where one is wider than its column, the
// whole text is set smaller, a point at a time, until it fits, as a spreadsheet
// shrinks a cell to fit, down to PdfSmallestSize. A figure inside a word
// ("EUR1.250,75/year") stands whole too: the word breaks at its edge
// ("EUR" / "1.250,75" / "/year"), or is set smaller where the figure is wider
// than the column, and is cut between its digits only at PdfSmallestSize. A text that the move would
// leave no room to stand whole (a figure, a short value) keeps its own x on the
// first line below that is clear there. A text of figures and signs (see
// core::onlyFigures) that would run past the right margin at its x moves left
// until it ends there.
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class qelPDF;

namespace core {
struct LineUnit;
}

namespace forms::common {

// The margins of the copies on A4, in points.
inline constexpr double PdfLeftMargin = 15, PdfRightMargin = 580;
// The step between the lines of a text cut into lines.
inline constexpr double PdfLineStep = 10;
// The line position past which a row starts a new page.
inline constexpr double PdfFootLimit = 700;
// The smallest size, in points, a figure is set in to fit its column, where
// it still reads. A figure wider than its column at this size is cut there
// rather than drawn across the next column, where a reader would cut it (see
// core::cutWord).
inline constexpr int PdfSmallestSize = 6;
// The lowest line position whose text still stands above the foot of the page
// (the page number's line at 792): a text that would reach below it starts a
// new page.
inline constexpr double PdfLastLine = 750;

// Where a document draws the texts of its lines.
class PdfLineSink {
public:
    virtual ~PdfLineSink() = default;
    // The width in points of a text in the font in force, set at `size` points.
    virtual double textWidth(const std::string& text, int size) const = 0;
    // The size in points of the font in force.
    virtual int fontSize() const = 0;
    virtual bool leftAligned() const = 0;
    virtual bool rightAligned() const { return false; }
    virtual int pageNumber() const = 0;
    // A cell in the font in force set at `size` points; the font in force, its
    // size included, stays as it was.
    virtual void cell(const std::string& text, double x, double y, double w, double h, int size) = 0;
};

// The sink of a copy written by the writer itself.
class WriterLineSink : public PdfLineSink {
public:
    explicit WriterLineSink(qelPDF& pdf) : pdf_(pdf) {}
    double textWidth(const std::string& text, int size) const override;
    int fontSize() const override;
    bool leftAligned() const override;
    bool rightAligned() const override;
    int pageNumber() const override;
    void cell(const std::string& text, double x, double y, double w, double h, int size) override;

private:
    qelPDF& pdf_;
};

class PdfLine {
public:
    // `cellMargin` is the writer's: a left-aligned cell at x starts its text at
    // x + cellMargin. `lineStep` is the document's step between the lines of a
    // cut text.
    PdfLine(PdfLineSink& sink, double cellMargin, double lineStep);
    // The writer's own sink, margin and the given step.
    PdfLine(qelPDF& pdf, double lineStep);
    ~PdfLine();

    // A line of a cut text that was not drawn on its page: its text, its cell,
    // the line step below the cell's line at which it would have stood, and
    // the size it is set in.
    struct Carried {
        std::string text;
        double x, w, h;
        int step;
        int size;
    };
    // A cell of width `w` and height `h` at x on the line at y: a left-aligned
    // text is placed (its column ending at `right`, the right margin when 0) and
    // drawn line by line; any other text is drawn as it stands, or cut into
    // lines in its cell's room (its width less its margins) where it is wider,
    // each line about the cell's centre (or its right edge).
    void cell(const std::string& text, double x, double y, double w, double h, double right = 0);
    // The same, but a line of the text that would stand below the line at
    // `last` is not drawn: it is returned, with every line after it.
    std::vector<Carried> cell(const std::string& text, double x, double y, double w, double h, double right,
                              double last);
    // A carried line drawn on the line at y.
    void draw(const Carried& line, double y) { sink_.cell(line.text, line.x, y, line.w, line.h, line.size); }
    // The step between the lines of a cut text.
    double step() const { return step_; }
    // How far below its line a left-aligned text at x would reach, in the font
    // in force, were it set alone (nothing is placed).
    double depth(const std::string& text, double x, double right = 0) const;
    // Where a column laid out at x stands when it follows `texts` set at `after`
    // in the font in force: at x, or, where any of them would reach it, where
    // the longest of them ends plus a space. Every row of the column takes the
    // same x, and the columns after it move by as much.
    double columnAfter(double x, double after, const std::vector<std::string>& texts) const;
    // Where the columns of a table laid out at `xs` stand, in the font in force,
    // with `texts` the texts of each column: a column moves as one after the
    // longest text of the column before it (and the columns after it by as
    // much), but no further than leaves each later column room before the
    // right margin for its widest word or figure. A text still wider than its
    // column is then cut within it, or set smaller (see columnEnd).
    std::vector<double> columns(const std::vector<double>& xs,
                                const std::vector<std::vector<std::string>>& texts) const;
    // Where the ink of a column must end so that it keeps a space before the
    // column that stands at `nextX`: the `right` to give its cells.
    double columnEnd(double nextX) const { return nextX + cellMargin_ - width(" "); }
    // The line `d` below the line at y and below what its cut texts took.
    double next(double y, double d) { return y + d + takeGrowth(); }
    // What the lines placed since the last call took below their line.
    double takeGrowth();

    struct Placed {
        double x;                        // where the cell goes
        std::vector<std::string> lines;  // its lines, one line step apart, as shown
        std::vector<int> sizes;          // the size each line is set in
        double right;                    // where its column ends
        int first = 0;                   // the line step below the line at which the first stands
        double step = PdfLineStep;
    };
    // A left-aligned text set at x on the line at y, its column ending at
    // `right` (the right margin when 0). A text in a column of its own is never
    // moved, only cut or set smaller; a text without one moves after the text
    // before it.
    // Lines of different pages are different lines.
    Placed place(const std::string& text, double x, double y, double right = 0, int page = 0);

private:
    using Units = std::vector<core::LineUnit>;
    // A text taken apart into its units (see core::lineUnits), once for every
    // measure and placing of it: the units, the text as shown and its ink.
    struct Shown;
    const Shown& shown(const std::string& text) const;
    // How a text is set in a room: its lines, as shown, and the size they are set in.
    struct Setting {
        std::vector<std::string> lines;
        int size;
    };
    // The setting of a text in `room`: as it stands where it fits, else cut
    // into lines (see the top of this file), in a smaller size where a figure
    // of it is wider than the room.
    Setting settingIn(const Shown& text, double room) const;
    // The lines of a centred or right-aligned text in a cell of width `w`.
    Setting alignedLines(const std::string& text, double w) const;
    // The width of a shown text in the font in force (at `size` points, where given).
    double width(const std::string& s) const { return width(s, sink_.fontSize()); }
    double width(const std::string& s, int size) const { return sink_.textWidth(s, size); }
    // The lines of `units` cut to `room` at `size` points; a figure is cut
    // between its characters only when `figuresToo`. `figureCuts`, where
    // given, counts the cuts between the digits of a figure inside a word.
    std::vector<std::string> cut(const Units& units, double room, int size, bool figuresToo,
                                 size_t* figureCuts = nullptr) const;
    // The widest unit a line may start with, of every unit or of its figures only.
    double widestUnit(const Units& units, int size, bool figuresOnly = false) const;
    // The width of the cell that holds `line`, one of the lines of a text set
    // at `size` in a cell of `w`: wide enough that the writer, which rounds up
    // to half a point a character as it measures, against a room that scales
    // with the size, keeps the line whole where it was measured to fit, and
    // never breaks it over the line below. `least` is the least width to give.
    double cellWidth(double w, double least, const std::string& line, int size) const;
    Placed placeOne(const std::string& text, double x, double right, bool own, int first);

    std::unique_ptr<PdfLineSink> owned_;
    PdfLineSink& sink_;
    double cellMargin_, step_;
    double y_ = std::numeric_limits<double>::quiet_NaN();
    int page_ = 0;
    std::vector<double> ends_;  // where the ink on each line step below the line ends
    double growth_ = 0;
    // The texts taken apart so far, by their text.
    struct Shelf;
    std::unique_ptr<Shelf> shelf_;
};

}  // namespace forms::common
