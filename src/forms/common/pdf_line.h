#pragma once
// The texts of one line of a PDF copy kept apart and within the page: a text
// set where it would touch the text before it on the same line starts after
// that text (its width plus a space); a text wider than its column is cut at
// its spaces into lines that fit, drawn one line step apart, and the line
// grows by the height they take.
#include <functional>
#include <limits>
#include <string>
#include <vector>

class qelPDF;

namespace forms::common {

// The margins of the copies on A4, in points.
inline constexpr double PdfLeftMargin = 15, PdfRightMargin = 580;

class PdfLine {
public:
    // `width` measures a text in the font in force; `cellMargin` is the
    // writer's: a left-aligned cell at x starts its text at x + cellMargin.
    PdfLine(std::function<double(const std::string&)> width, double cellMargin, double lineStep = 10)
        : width_(std::move(width)), cellMargin_(cellMargin), step_(lineStep) {}

    struct Placed {
        double x;                        // where the cell goes
        std::vector<std::string> lines;  // its lines, one line step apart
        double right;                    // where its column ends
        // The width to give a cell of `w` holding `line`: for a line of a cut
        // text, wide enough that the writer, which rounds up to half a point a
        // character as it measures, keeps the line whole.
        double cellWidth(double w, const std::string& line) const;
        // Draws its lines from the line at y down, one line step apart: `cell`
        // draws a line's text at (x, y) in a cell of the width it needs of `w`.
        void draw(double y, double w,
                  const std::function<void(const std::string& text, double x, double y, double w)>& cell) const;
    };
    // A left-aligned text set at x on the line at y, its column ending at
    // `right` (the right margin when 0). A text in a column of its own is never
    // moved, only cut; a text without one moves after the text before it.
    // Lines of different pages are different lines.
    Placed place(const std::string& text, double x, double y, double right = 0, int page = 0);
    // What the lines placed since the last call took below their line.
    double takeGrowth();

private:
    std::function<double(const std::string&)> width_;
    double cellMargin_, step_;
    double y_ = std::numeric_limits<double>::quiet_NaN();
    int page_ = 0;
    double end_ = 0;  // where the ink of the last text on the line ends
    double growth_ = 0;
};

// A line placer that measures in the writer's font in force.
PdfLine writerLine(qelPDF& pdf);

// A cell of width `w` and line height `h` drawn by the writer at (x, y): a
// left-aligned text placed by `line` (its column ending at `right`, the right
// margin when 0), its lines 10 apart; any other text as it is.
void placedCell(qelPDF& pdf, PdfLine& line, const std::string& text, double x, double y, double w, double h,
                double right = 0);

}  // namespace forms::common
