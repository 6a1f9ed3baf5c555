#pragma once
// The drawing state of the certificate's PDF copy, shared by its sections: the
// writer, the running line position, and the cell, figure and page-break terms
// that every section lays its lines out with.
#include <functional>
#include <string>
#include <vector>

#include "forms/common/pdf_flow.h"
#include "forms/common/pdf_line.h"

class qelPDF;

namespace ui {
class ListView;
}

namespace forms {
class FRMNP1;
class FRMNP2;
class FRMNP3;
class FRMNP4;
class FRMNP5;
class FRMNP6;
class FRMNP7;
class FRMNP71;
}

namespace forms::newspaper_pdf {

using namespace common::pdf_codes;
// The font of the certificate's headings, its lists' captions among them.
constexpr common::PdfFont HeadingFont{Arial, 10, Bold};

// A column of a ruled table: its left rule, where its cells and its headings
// are placed, as laid out, and every text it holds. The texts of a column of
// words break to fit it; any other text (a figure above all) stands whole.
struct TableColumn {
    double rule, x;
    std::vector<std::string> cells;
    double headX = 0;
    std::vector<std::string> heads;
    bool words = false;
};

// The room between a table's rule and the ink beside it.
inline constexpr double TableGap = 2;

// The columns of a ruled table placed for what they hold.
struct TableLayout {
    std::vector<double> rules;  // each column's left rule, then the table's right rule
    std::vector<double> xs;     // where each column's cells are placed
    std::vector<double> headXs; // where its headings are placed
    int size = 0;               // the type size of the table
    // Where the texts of column k must end.
    double end(size_t k) const { return rules[k + 1] - TableGap; }
};

struct CertPdf;
// Each column's texts start right of its rule and end left of the next one. A
// column keeps its laid-out place while the ones before it leave room for it;
// one that would reach the next rule widens, and the columns after it move as
// one. A table the page cannot hold so is set tight in the room between its
// left rule and the right margin, in a smaller size (down to 4 points) where
// even that is too narrow. Leaves the table's font in force at the size found.
// `headScale` is the size of the headings' type to the table's.
TableLayout fitTable(CertPdf& d, const std::vector<TableColumn>& columns, double right, int family, int size,
                     int style, double headScale = 1);

struct CertPdf : common::PdfPageFlow {
    // `pageBreak` writes the footer, opens the next page and sets the heading
    // font and left alignment there; a page turned in the flow then takes up
    // the font and alignment in force again, once the list going on there is
    // drawn.
    CertPdf(qelPDF& writer, std::function<void()> pageBreak) : pdf(writer), pageBreak_(std::move(pageBreak)) {}

    qelPDF& pdf;
    // The texts of the current line, kept apart and within the page.
    common::PdfLine line{pdf, common::PdfLineStep};

    void headingFont();
    void textFont();
    void figureFont();
    void totalFont();
    void font(int family, int size, int style);
    void align(int alignment);
    // A cell of the page's width less 30 at x, on the current line, `height` high,
    // placed by the line.
    void cell(double x, const std::string& text, double height = 40);
    // The same for a text in a column of a table ending at `right`: cut to fit it, never moved.
    void cellIn(double x, double right, const std::string& text, double height = 40);
    // The next line, `n` below this one and below the lines a cut text took
    // (on the next page, where a cut text goes on there).
    void advance(double n) { nextLine(line, n); }
    // The column rules of a ruled table at `xs`, from `top` to `bottom`, and
    // the bottom rule under them, from the first to the last.
    void columnRules(const std::vector<double>& xs, double top, double bottom);
    // A ruled table whose rows may run onto further pages: `header` sets its
    // top rule and column headings here, and again at the top of every page
    // the rows run onto, 30 under `caption` (at `captionX`) marked as
    // continued; the part of each page is ruled below its last line by the
    // column rules at `rules`, as the table's end is (endRuledTable).
    void beginRuledTable(const std::string& caption, std::vector<double> rules, std::function<void()> header,
                         double captionX = common::PdfLeftMargin);
    // Before a row of the table: past the foot limit, the rows go on on the
    // next page, in the font and alignment in force. A row is never moved
    // whole: one taller than the room left goes on line by line from where it
    // stands, over the page.
    void tableRow();
    void endRuledTable();
    // A rule at `at` from `left` to `right`, the page margins when not given.
    void rule(double at, double left = common::PdfLeftMargin, double right = common::PdfRightMargin);
    void rule() { rule(y); }
    // The number that the text begins with, grouped, right-aligned in 10 characters.
    std::string figure(const std::string& text) const;
    // The text right-aligned in 10 characters, as it stands.
    static std::string raw(const std::string& text);
    // The text cut at `width` into pieces, one cell each at x on lines 10 apart.
    void wrapped(double x, const std::string& text, int width);

protected:
    void nextPage() override;
    std::function<void()> fontInForce() override;
    std::function<void()> penInForce() override;
    void setFont(const common::PdfFont& f) override { font(f.family, f.size, f.style); }
    void setAlignment(int alignment) override { align(alignment); }
    double widthOf(const std::string& text) const override;
    void cellAt(double x, const std::string& text) override { cell(x, text); }
    void lineDown(double d) override { advance(d); }

private:
    std::function<void()> pageBreak_;
    std::vector<double> tableRules_;  // of the ruled table begun
    double tableTop_ = 0;             // where its part of this page starts
    int family_ = Arial, size_ = 10, style_ = Bold, alignment_ = Left;
};

// The sections, in the order of the document.
void headingAndItems1to9(CertPdf& d, const FRMNP1& one);
void items10AtoC(CertPdf& d, const FRMNP2& two, const FRMNP3& three);
void schemeTables(CertPdf& d, const FRMNP4& four);
void items10Dto13(CertPdf& d, const FRMNP5& five, const FRMNP6& six);
void item14AndRates(CertPdf& d, const FRMNP7& seven, const ui::ListView& rates);
void declarations(CertPdf& d);

}  // namespace forms::newspaper_pdf
