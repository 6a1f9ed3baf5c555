// The PDF copy of the periodical's certificate: the title block with the logo,
// items 1 to 18 line by line at fixed steps, the certificates and signatures,
// and "Page n" at the foot of every page. Lists break the page at their own
// limits, and the certificate with the signatures starts a new page when it
// would cross the footer line.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/mod_proc.h"
#include "core/text.h"
#include "forms/common/documents.h"
#include "forms/common/pdf_flow.h"
#include "forms/common/pdf_line.h"
#include "forms/common/postal_address.h"
#include "forms/yellow/frmYellow.h"
#include "forms/yellow/yellow_pdf.h"
#include "pdf/qelPDF.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

namespace yellow {

void WriterPen::setFont(int family, int size, int style) {
    pdf_.PDFSetFont(family, static_cast<std::int16_t>(size), style);
}
void WriterPen::setAlignment(int alignment) { pdf_.PDFSetAlignement(alignment); }
void WriterPen::setBlackText() { pdf_.PDFSetTextColor(0L); }
void WriterPen::noFill() { pdf_.PDFSetFill(false); }
void WriterPen::cell(const std::string& text, double x, double y, double w, double h) {
    pdf_.PDFCell(text, x, y, w, h, "");
}
void WriterPen::image(const std::string& file, double x, double y, double w, double h) {
    pdf_.PDFImage(file, x, y, w, h, "");
}
void WriterPen::nextPage() {
    pdf_.PDFEndPage();
    pdf_.PDFNewPage();
}
double WriterPen::pageWidth() const { return pdf_.PDFGetPageWidth(); }
double WriterPen::pageHeight() const { return pdf_.PDFGetPageHeight(); }
double WriterPen::textWidth(const std::string& text, int size) const {
    return pdf_.PDFGetStringWidth(text, "", static_cast<std::int16_t>(size));
}
std::string WriterPen::dispNumVal(const std::string& text) const { return pdf_.dispNumVal(text); }

}  // namespace yellow

namespace {

constexpr int Arial = 0, Courier = 1;
constexpr int Regular = 0, Bold = 2;
constexpr int Centre = 0, Left = 1, Right = 2;

// The writer's cell margin: a left-aligned cell at x starts its text at x + 3.
constexpr double CellMargin = 3;
// How far item 14's summary reaches below its heading's line: it stays whole.
constexpr double SummaryDepth = 70;
// How far below its heading's first line an item of months reaches: items 6
// and 7 to their total, item 8 to its average.
constexpr double MonthItemExtent = 90, AverageItemExtent = 80;
// A description typed before a figure of the column at 415 wraps before it.
constexpr double OthersEnd = 410;

// The running state of a copy: the line position and the pages it flows
// down, the page counter, the font and alignment in force, and the texts of
// the current line, kept apart and within the page.
struct Flow : common::PdfPageFlow, common::PdfLineSink {
    explicit Flow(yellow::PdfPen& p) : pen(p) {}
    yellow::PdfPen& pen;
    int page = 1;
    double height = 40;
    int family = -1, size = -1, style = -1;
    int alignment = Left;
    common::PdfLine line{*this, CellMargin, common::PdfLineStep};
    // The column headings of the table whose rows are being set: drawn again
    // at the top of every page the table runs onto.
    std::function<void()> header;

    double textWidth(const std::string& text, int sz) const override { return pen.textWidth(text, sz); }
    int fontSize() const override { return size > 0 ? size : 10; }
    bool leftAligned() const override { return alignment == Left; }
    bool rightAligned() const override { return alignment == Right; }
    int pageNumber() const override { return page; }
    // A cell set smaller than the font in force, in its family and style.
    void cell(const std::string& text, double x, double top, double w, double h, int sz) override {
        if (sz != size) pen.setFont(family, sz, style);
        pen.cell(text, x, top, w, h);
        if (sz != size) pen.setFont(family, size, style);
    }

    void font(int f, int sz, int st) {
        if (f == family && sz == size && st == style) return;
        pen.setFont(f, sz, st);
        family = f, size = sz, style = st;
    }
    void align(int a) {
        pen.setAlignment(a);
        alignment = a;
    }
    // A cell of the page's width less 30 at x on the current line, its column
    // ending at `right` (the right margin when 0).
    void cell(double x, const std::string& text, double right = 0) {
        setCell(line, text, x, pen.pageWidth() - 30, height, right);
    }
    // How far below its line a text at x reaches when it is cut to fit.
    double depth(double x, const std::string& text) const { return line.depth(text, x); }
    std::string num(const std::string& text) const { return core::RightAlign(pen.dispNumVal(text), 0); }
    static std::string raw(const std::string& text) { return core::RightAlign(text, 0); }

    void footer() {
        pen.setBlackText();
        align(Right);
        family = -1;
        font(Arial, 10, Regular);
        pen.noFill();
        pen.cell("Page " + std::to_string(page), 40, pen.pageHeight() - 50, pen.pageWidth() - 80, 10);
    }
    // The footer, the next page in Arial 10 bold, left-aligned, the table's
    // column headings; then the font and alignment in force go on.
    void nextPage() override {
        const int f = family, sz = size, st = style, a = alignment;
        footer();
        pen.nextPage();
        family = -1;
        font(Arial, 10, Bold);
        pen.setBlackText();
        align(Left);
        ++page;
        if (header) header();
        if (f >= 0) font(f, sz, st);
        align(a);
    }
    std::function<void()> fontInForce() override {
        return [this, f = family, sz = size, st = style] { font(f, sz, st); };
    }
    // The next line, d below this one and below the lines a cut text took (on
    // the next page, where a cut text goes on there).
    void step(double d) { nextLine(line, d); }
    // Before a row whose text typed at x may be cut into lines: a new page
    // first when they would reach below the last line of the page.
    void roomFor(double x, const std::string& text, double right = 0) { room(line.depth(text, x, right)); }
    // The step, then a new page when y has passed the limit (above, or at or above).
    void above(double d, double limit) {
        step(d);
        check(limit);
    }
    void atOrAbove(double d, double limit) {
        step(d);
        check(limit, true);
    }
    // A table's heading, given what follows its caption: drawn now, and again
    // at the top of every page its rows run onto until `endTable`, its caption
    // there marked as continued.
    void table(std::function<void(const std::string&)> heading) {
        heading("");
        header = [heading] { heading(common::PdfContinued); };
    }
    void endTable() { header = nullptr; }
};

}  // namespace

std::string frmYellow::PdfPath(const std::string& folder) const {
    return platform::join(folder, FileKey() + "frmYellow" + "YellowToPrint.pdf");
}

void frmYellow::createPDF(const std::string& folder) {
    // The progress bar shows one step while the copy is written.
    ProgressBar1.setVisible(true);
    ProgressBar1.setValue(ProgressBar1.min());
    Timer1.setEnabled(true);
    Timer1_Timer();

    qelPDF pdf(app());
    common::beginPdf(pdf, app(), common::YellowPdfTitle, PdfPath(folder));
    yellow::WriterPen pen(pdf);
    drawPdf(pen);
    common::endPdf(pdf);
}

void frmYellow::drawPdf(yellow::PdfPen& pen) {
    pen.setFont(Arial, 10, Regular);
    pen.setBlackText();
    pen.setAlignment(Centre);
    const double w = pen.pageWidth();
    pen.image(platform::join(app().inputFolder(), "vlmlogopdf.jpg"), w / 2 - 15, 15, 30, 30);
    pen.setAlignment(Left);

    Flow f{pen};
    f.family = Arial, f.size = 10, f.style = Regular;
    f.y = 10;
    f.font(Arial, 10, Bold);
    f.cell(15, "INCOMING CERTIFICATE");
    f.cell(415, "SUMMARY");
    f.step(10);
    f.cell(15, "FOR RETURN TO THE VELMORA");
    f.step(20);
    f.align(Centre);
    f.font(Arial, 15, Bold);
    f.cell(15, "VELMORA");
    f.step(15);
    f.font(Arial, 10, Regular);
    f.cell(15, common::postalAddressOneLine());
    f.step(20);
    f.font(Arial, 10, Bold);
    f.cell(15, "Net Paid Sales Certificate for Newspapers,Weeklies & Periodicals");
    f.step(20);
    f.align(Left);
    f.font(Arial, 10, Regular);
    pen.cell("For period ", 205, f.y, w - 70, f.height);
    f.font(Arial, 10, Bold);
    f.cell(320, lblAuditPeriod.caption());
    f.step(10);
    f.align(Centre);
    f.font(Arial, 10, Regular);
    f.cell(15, "(All items on this form must be filled in. No variation is permissible.)");
    f.step(20);
    f.align(Left);
    f.cell(205, "Certificate Number");
    f.cell(275, ":");
    f.font(Arial, 10, Bold);
    f.cell(280, lblCertNum.caption());
    f.step(10);
    f.step(10);
    PdfBody(pen);
}

void frmYellow::PdfBody(yellow::PdfPen& pen) {
    Flow f{pen};
    f.y = 145;
    f.font(Arial, 10, Bold);
    pen.setBlackText();
    f.align(Left);
    auto box = [this](const char* name) -> const std::string& { return control<ui::TextBox>(name).text(); };
    const std::string tab = "\t";

    // Items 1 to 5 from y 145. A typed text starts where it stands, beside
    // its caption, and goes on line by line over the page where it is taller
    // than the room left; a caption of two lines or more goes with the first
    // line after it.
    f.cell(15, "1. Publication : ");
    f.cell(115, core::upperCase(lblPublicationName.caption()));
    f.step(10);
    f.font(Arial, 10, Regular);
    f.cell(15, "    Proprietor(s)");
    f.cell(115, txtProprietorName.text());
    f.step(10);
    f.cell(15, "    and Address");
    f.cell(115, txtAddress.text());
    f.step(20);
    f.cell(15, "2. Established");
    f.cell(115, txtEstablished.text());
    f.cell(255, "Language");
    f.font(Arial, 10, Bold);
    f.cell(355, lblLanguage.caption());
    f.font(Arial, 10, Regular);
    f.cell(415, "Price " + tab + txtPrice.text());
    f.step(20);
    f.room(10);
    f.cell(15, "3. Published from");
    f.font(Arial, 10, Bold);
    f.cell(115, lblPublishedFrom.caption());
    f.font(Arial, 10, Regular);
    f.cell(255, "Frequency of issue");
    f.font(Arial, 10, Bold);
    f.cell(355, lblFreq.caption());
    f.font(Arial, 10, Regular);
    f.cell(415, lblCirculationSel.caption());
    f.step(10);
    f.cell(15, "    Printed at" + tab + lblPrintingCentre.caption());
    f.cell(255, txtAreaPrintedAt1.text() + tab + "(Printing Press)");
    f.step(20);
    f.room(f.depth(115, cmbPrinterName.text()) + 10, common::PdfCellHeight, 10);
    f.cell(15, "4. Name & Add. of");
    f.cell(115, cmbPrinterName.text());
    f.step(10);
    f.cell(15, "   Approved Auditor(s)");
    f.cell(115, txtPrinterAdd.caption());
    f.step(20);
    const char* const remarkCaption[] = {
        "In case there is an Increase or decrease in circulation either during the period of audit or",
        "as compared to the circulation for the previous period of audit, the publishers will please state the "
        "reasons if",
        "any,for such increase or decrease."};
    f.room(f.depth(135, remarkCaption[0]) + f.depth(28, remarkCaption[1]) + f.depth(28, remarkCaption[2]) + 30);
    f.font(Arial, 10, Bold);
    f.cell(15, "5. Publisher's Remark : ");
    f.font(Arial, 10, Regular);
    f.cell(135, remarkCaption[0]);
    f.step(10);
    f.cell(28, remarkCaption[1]);
    f.step(10);
    f.cell(28, remarkCaption[2]);
    f.step(10);
    f.cell(28, txtPublRemark.text());
    f.step(20);

    // Items 6 to 8.
    static const char* const First[6] = {"January", "February", "March", "April", "May", "June"};
    static const char* const Second[6] = {"July", "August", "September", "October", "November ", "December"};
    auto monthTable = [&](const std::vector<ui::TextBox*>& a, const std::vector<ui::TextBox*>& b, bool days,
                          bool total) {
        auto figure = [&](const ui::TextBox* t) { return days ? Flow::raw(t->text()) : f.num(t->text()); };
        f.font(Courier, 10, Regular);
        for (size_t i = 0; i < 6; ++i) {
            f.cell(28, First[i]);
            f.cell(115, figure(a[i]));
            f.cell(255, days && i == 4 ? "November" : Second[i]);
            f.cell(355, figure(b[i]));
            f.step(10);
        }
        if (!total) return;
        f.font(Courier, 10, Bold);
        f.cell(28, "Total");
        f.cell(115, figure(a[6]));
        f.cell(255, "Total");
        f.cell(355, figure(b[6]));
        f.step(20);
    };
    // Each item's heading and month table stay whole on a page.
    f.room(MonthItemExtent);
    f.font(Arial, 10, Regular);
    f.cell(15, "6. TOTAL MONTHLY NET PAID SALES at Trade terms mentioned under Item 9 or published prices");
    f.step(10);
    f.cell(28, "(being Item V of Audit Form).");
    f.step(10);
    f.cell(28, "(Please give figures for January-June and/or July-December, as may be applicble.)");
    f.step(10);
    monthTable(txtCycle1, txtCycle2, false, true);
    f.room(MonthItemExtent);
    f.font(Arial, 10, Bold);
    f.cell(15, "7. NUMBER OF PUBLISHING DAYS");
    f.font(Arial, 10, Regular);
    f.cell(185, "during each month(being Item VI of Audit Form)");
    f.step(10);
    f.cell(28, "(A publishing day is a day on which the publication is normally published whether as a regular issue "
               "or a special issue.");
    f.step(10);
    f.cell(28, "Special issues will be excluded only if they are IN ADDITION to the regular issues).");
    f.step(10);
    monthTable(txtNumPubDays1, txtNumPubDays2, true, true);
    f.room(AverageItemExtent);
    f.font(Arial, 10, Bold);
    f.cell(15, "8. AVERAGE NET PAID SALES");
    f.font(Arial, 10, Regular);
    f.cell(165, "per Publishing Day, at Trade Terms mentioned under item 9 or published prices");
    f.step(10);
    f.cell(28, "being Item VII of Audit Form)");
    f.step(10);
    monthTable(txtAvgNetPdSales, txtAvgNetPdSales2, false, false);
    f.font(Courier, 10, Regular);
    f.cell(28, "AVERAGE FOR THE PERIOD Total 6 + Total 7");
    f.font(Courier, 10, Bold);
    f.cell(355, f.num(txtAvgforPeriod.caption()));
    f.step(20);

    // Item 9: blocks A, B and C.
    auto block = [&](const char* heading, bool averageCopies, double x, const ui::TextBox& direct,
                     const ui::Grid& grid, const ui::Label& total, const char* totalText) {
        auto lines = [&f, heading, averageCopies](const std::string& mark) {
            f.font(Arial, 10, Bold);
            f.cell(15, heading + mark);
            f.step(10);
            if (averageCopies) {
                f.cell(28, "Average Copies");
                f.step(10);
            }
        };
        // The heading goes with the direct line and the first row (or the total).
        f.room(averageCopies ? 30 : 20);
        // Its heading, with its column's where it has one, is drawn again on
        // every page its rows run onto.
        f.table(lines);
        f.font(Courier, 10, Regular);
        f.cell(x, f.num(direct.text()));
        f.cell(115, "Direct subscription copies @ Nil %");
        f.step(10);
        for (int r = 1; r <= grid.rows() - 2; ++r) {
            f.font(Courier, 10, Regular);
            f.cell(x, f.num(grid.textMatrix(r, 0)));
            f.cell(115, "Subscription copies through Agents @");
            f.cell(305, Flow::raw(grid.textMatrix(r, 1)));
            f.above(10, 700);
        }
        f.font(Courier, 10, Bold);
        f.cell(x, f.num(total.caption()));
        f.cell(115, totalText);
        f.endTable();
        f.above(20, 690);
    };
    f.room(30);
    f.font(Arial, 10, Bold);
    f.cell(15, "9. Subscription Copies");
    f.step(10);
    block("A. Single copy subscription", false, 30, txtDirectSub, MSFlexGrid1, txtTotSubCopy,
          "Total subscription copies");
    block("B. Joint Subscription Offer(s)", true, 28, txtJointDirectSub, MSFlexGrid3, txtTotJointSubCopy,
          "Total joint subscription copies");
    block("C.Institutional Sales", true, 28, txtInstDirectSub, MSFlexGrid6, txtTotInstSubCopy,
          "Total Institutional Copies");

    // Item 10: its heading and the first table's go with the first row (or the total).
    f.room(20);
    f.font(Arial, 10, Bold);
    f.cell(15, "10. Detailed break up of Subscription Sales");
    f.step(10);
    // A table whose heading has the column's: " A. Joint Subscription offer" and "Average Copies".
    // A caption that its marking makes reach the column's heading leaves it
    // the line below, over its column.
    auto figureTable = [&f](const char* heading) {
        f.table([&f, heading](const std::string& mark) {
            f.font(Arial, 10, Bold);
            const std::string caption = heading + mark;
            f.cell(15, caption);
            if (15 + f.textWidth(caption + " ", f.size) > 415) f.step(10);
            f.cell(415, "Average Copies");
            f.step(10);
        });
    };
    figureTable(" A. Joint Subscription offer");
    for (int r = 1; r <= MSFlexGrid4.rows() - 2; ++r) {
        f.font(Courier, 10, Regular);
        // The first row stands with the heading; it goes on over the page where it must.
        if (r > 1) f.roomFor(215, Flow::raw(MSFlexGrid4.textMatrix(r, 0)), OthersEnd);
        f.cell(29, "Subscription offer along with");
        f.cell(215, Flow::raw(MSFlexGrid4.textMatrix(r, 0)), OthersEnd);
        f.cell(415, f.num(MSFlexGrid4.textMatrix(r, 1)));
        f.above(10, 700);
    }
    auto figureLine = [&](int style, double x, const std::string& caption, const std::string& value) {
        f.font(Courier, 10, style);
        f.cell(x, caption);
        f.cell(415, value);
    };
    figureLine(Bold, 28, "Total ", f.num(txtTotJointSub1.caption()));
    f.endTable();
    f.atOrAbove(20, 700);
    // The heading goes with its first row; its own step never breaks the page.
    f.room(10);
    figureTable(" B. Subscription Categories (single + joint)");
    figureLine(Regular, 28, " a. General Subscription", f.num(txtGenSubsc.text()));
    f.atOrAbove(10, 700);
    figureLine(Regular, 28, " b. School Subscription", f.num(txtSchSubsc.text()));
    f.atOrAbove(10, 700);
    figureLine(Regular, 28, " c. Institutional Subscription", f.num(txtInsSubsc.text()));
    f.atOrAbove(10, 700);
    // The line after it stands with it: its check never parts them.
    f.keepWithNext(10, 700, true);
    f.font(Courier, 10, Regular);
    f.cell(28, " d. Others (to Specify)");
    f.atOrAbove(10, 700);
    // The first one named stands with the heading; it goes on over the page where it must.
    bool first = true;
    for (int i = 1; i <= 3; ++i) {
        const std::string k = std::to_string(i);
        const std::string& spec = box(("txtSSOthersSp" + k).c_str());
        if (spec.empty()) continue;
        f.font(Courier, 10, Regular);
        if (!first) f.roomFor(55, spec, OthersEnd);
        first = false;
        f.cell(55, spec, OthersEnd);
        f.cell(415, f.num(box(("txtSSOthersVal" + k).c_str())));
        f.atOrAbove(10, 700);
    }
    figureLine(Regular, 28, " Miscellaneous", f.num(txtSSMisc.text()));
    f.atOrAbove(10, 700);
    figureLine(Bold, 28, " Total Subscription Sales (10[B]a+10[B]b+10[B]c+10[B]d)", f.num(txtSSTotal.caption()));
    f.endTable();
    f.atOrAbove(20, 700);
    f.room(10);
    figureTable(" C. Details of inducements / delivery charges offered on subscription copies");
    figureLine(Regular, 28, " a. *At NIL (inducement) on the cover price", f.num(txtSSNil.text()));
    f.atOrAbove(10, 700);
    figureLine(Regular, 28, " b. *upto 50% of the cover price", f.num(txtSSUpto50Percent.text()));
    f.atOrAbove(10, 700);
    figureLine(Regular, 28, " c. *upto 90% of the cover price", f.num(txtSSUpto90Percent.text()));
    f.atOrAbove(10, 700);
    figureLine(Bold, 28, " Total Subscription Sales ( 10C(a+b+c) )", f.num(txtSSTotal2.caption()));
    f.endTable();
    f.atOrAbove(20, 690);

    // Item 11.
    auto agentsRows = [&](const ui::Grid& grid) {
        for (int r = 1; r <= grid.rows() - 2; ++r) {
            f.font(Courier, 10, Regular);
            f.cell(29, f.num(grid.textMatrix(r, 0)) + " copies @ ");
            if (grid.textMatrix(r, 1) != "0") f.cell(115, f.num(grid.textMatrix(r, 1)));
            f.atOrAbove(10, 700);
        }
    };
    f.room(20);
    f.font(Arial, 10, Bold);
    f.cell(15, "11. Sales through Agents (other than institutional sales)");
    f.step(10);
    // Each list's caption, again on every page its rows run onto.
    auto agentsCaption = [&f](const char* caption) {
        f.table([&f, caption](const std::string& mark) {
            f.font(Arial, 10, Bold);
            f.cell(15, caption + mark);
            f.step(10);
        });
    };
    agentsCaption(" A. Single Copy Sales");
    agentsRows(MSFlexGrid2);
    f.font(Courier, 10, Bold);
    f.cell(28, f.num(txtTotSalesThruAgents.caption()) + " Total sales through Agents");
    f.endTable();
    f.atOrAbove(20, 690);
    f.room(10);
    agentsCaption(" B. Combo Sales (other than institutional sales)");
    agentsRows(MSFlexGrid5);
    f.font(Courier, 10, Bold);
    f.cell(28, f.num(txtTotComboSalesThruAgents.text()) + " Total sales through Agents");
    f.endTable();
    f.atOrAbove(20, 700);
    // The three lines of 11 C stay together.
    f.room(20);
    f.font(Arial, 10, Bold);
    f.cell(15, "C. Average Trade Terms");
    f.font(Arial, 10, Regular);
    f.cell(135, "at which the circulation has been obtained " + txtAvgTradeTerms.caption());
    f.step(10);
    f.cell(28, "(Direct subscription Copies will NOT be included while calculating Average Trade Terms; but "
               "subscription");
    f.step(10);
    f.cell(28, "copies through Agents should be included.)");
    f.atOrAbove(20, 690);

    // Item 12: each combo row is followed by the break test of the 10A rows.
    auto comboPieces = [&](int r) {
        return core::split(core::WrapText("Combo along with " + MSFlexGrid12.textMatrix(r, 0), 40), "|");
    };
    // The heading goes with the first line of the first row, or with the total.
    f.room(20);
    f.table([&f](const std::string& mark) {
        f.font(Arial, 10, Bold);
        f.cell(15, "12. Combo copy sales" + mark);
        f.cell(255, "Average copies");
        f.cell(435, "At Rs.");
        f.step(10);
        f.cell(415, "(Combo Price)");
        f.step(10);
    });
    for (int r = 1; r <= MSFlexGrid12.rows() - 2; ++r) {
        f.font(Courier, 10, Regular);
        const std::vector<std::string> pieces = comboPieces(r);
        // A row's pieces go on line by line from where they stand, under the
        // column headings on a new page; its figures stand on the line of the
        // last piece.
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (i > 0) f.step(10);
            f.cell(15, pieces[i]);
        }
        f.cell(255, f.num(MSFlexGrid12.textMatrix(r, 1)));
        f.cell(415, f.num(MSFlexGrid12.textMatrix(r, 2)));
        f.above(10, 700);
    }
    f.font(Courier, 10, Bold);
    f.cell(28, "Total");
    f.cell(255, f.num(txtTotal12.caption()));
    f.endTable();
    f.above(20, 700);

    // Item 13.
    const std::string p = isMagazine() ? "25" : "10";
    // The two lines of the heading go with the first row: their checks never part them.
    f.keepWithNext(20, 700);
    f.font(Arial, 10, Regular);
    f.cell(15, "13. INSTITUTIONAL SALES : Copies (Upto " + p +
                   "% of Net Paid Sales) distributed to organisations not connected with");
    f.above(10, 700);
    f.font(Arial, 10, Regular);
    f.cell(15, "     newspaper distributionn trade, at Trade Terms not exceeding the maximum rate prescribed for "
               "distributing trade.");
    // On every page its lines run onto, the item goes on under its name marked as continued.
    f.header = [&f] {
        f.font(Arial, 10, Regular);
        f.cell(15, std::string("13. INSTITUTIONAL SALES") + common::PdfContinued);
        f.step(10);
    };
    f.above(10, 700);
    const struct {
        const char* caption;
        const ui::TextBox& box;
    } institutions[] = {{" a. Airlines", txtAirlines},
                        {" b. Body Corporates", txtBodyCorporates},
                        {" c. Educational Institutions", txtEducationalInstitutions},
                        {" d. Hotels", txtHotels},
                        {" e. Libraries", txtLibraries}};
    for (const auto& i : institutions) {
        figureLine(Regular, 15, i.caption, f.num(i.box.text()));
        f.above(10, 700);
    }
    f.keepWithNext(10, 700);
    f.font(Courier, 10, Regular);
    f.cell(15, " f. Others (to specify)");
    f.above(10, 700);
    first = true;
    for (int i = 1; i <= 3; ++i) {
        const std::string k = std::to_string(i);
        const std::string& spec = box(("txtISOthersSp" + k).c_str());
        if (spec.empty()) continue;
        f.font(Courier, 10, Regular);
        if (!first) f.roomFor(25, spec, OthersEnd);
        first = false;
        f.cell(25, spec, OthersEnd);
        f.cell(415, f.num(box(("txtISOthersVal" + k).c_str())));
        f.above(10, 700);
    }
    figureLine(Regular, 15, " Miscellaneous", f.num(txtISMisc.text()));
    f.above(10, 700);
    // The total's sentence, three lines, stays whole: its checks never part it.
    f.keepWithNext(20, 690);
    // The sentence goes on to name the magazines' limit: this line names the others'.
    figureLine(Bold, 15, " Total Institutional Sales (Upto 10% of Net Paid Sales", f.num(txtISTotal.caption()));
    f.above(10, 700);
    f.font(Courier, 10, Bold);
    f.cell(15, " for non Magazines and upto 25% of Net Paid Sales for");
    f.above(10, 690);
    f.font(Courier, 10, Bold);
    f.cell(15, " Magazines) (13a+13b+13c..+13f)");
    f.endTable();
    f.above(20, 690);

    // Item 14, a block of eight lines kept whole, and the heading of the copies
    // outside the net paid sales, kept with the line after it.
    f.keepWithNext(SummaryDepth, common::PdfFootLimit);
    f.font(Arial, 10, Bold);
    f.cell(15, "14. SUMMARY OF AVERAGE NET PAID SALES");
    f.cell(415, "Average copies");
    f.step(10);
    const struct {
        const char* caption;
        const ui::TextBox& box;
    } summary[] = {{"  i) Single copy subscription", txtSingleCopySub},  {" ii) Joint subscription copies", txtJointSubCopy},
                   {"iii) Institutional Subscription", txtInsSub},       {" iv) Single Copy Sales", txtSingleCopySales},
                   {"  v) Combo sale copies", txtComboSaleCopies},       {" vi) Institutional Sale copies", txtInsSaleCopies}};
    for (const auto& s : summary) {
        figureLine(Regular, 28, s.caption, f.num(s.box.text()));
        f.above(10, 700);
    }
    figureLine(Bold, 28, "     Total", f.num(txtISNetTotal.caption()));
    f.above(20, 700);
    // It goes with item 15, whose two lines stand together.
    f.keepWithNext(common::PdfLineStep, 695);
    f.font(Arial, 10, Bold);
    f.cell(15, "Copies not included in Net Paid Sales.");
    f.cell(415, "Average copies");
    f.above(10, 695);

    // Items 15 to 17.
    auto outside = [&](double x, const std::string& caption, const std::string& value) {
        f.font(Arial, 10, Regular);
        f.cell(x, caption);
        f.font(Courier, 10, Regular);
        f.cell(415, f.num(value));
        f.above(20, 700);
    };
    f.font(Arial, 10, Regular);
    f.cell(15, "15. Free copies. (Copies distributed free of cost to members of staff, advertisers");
    f.step(10);
    outside(28, " and other space-buyers, for which adequate records are maintained.)", txtFreeCopiesAvgNo.text());
    outside(15, "16. Institutional Sales (above " + p + "% of Net Paid Sales)", txtISAvgNo.text());
    f.room(10);
    f.font(Arial, 10, Regular);
    f.cell(15, "17. Details of copies sold at trade terms above 65%");
    f.step(10);
    outside(28, " (40% in case of Dailies & 65% in case of others)", txtTradeTermsAvgNo.text());

    // Item 18 keeps the first line of its answer and goes on line by line from
    // where it stands, the statement over the pages where it must; the
    // registration line with the certificate and the signatures is a block
    // that moves whole; each signature's rule keeps its caption.
    const bool yes = chkResponsibilityStatement.value() == 1;
    struct Closing {
        int size, style;
        double x;
        std::string text;
        double step;
        double height = 40;
        int alignment = Left;
    };
    std::vector<Closing> closing = {
        {10, Regular, 15,
         "18. Responsibility Statement : Whether the Net Sale Price for each issue at the maximum trade term "
         "offered",
         10},
        {10, Regular, 28, "  to the distribution trade was higher than its realisable value in waste", 10},
    };
    if (yes) {
        closing.push_back({10, Regular, 28, "  YES", 30});
    } else {
        closing.push_back({10, Regular, 28, "  NO", 10});
        closing.push_back({10, Regular, 35, txtAreaResponsibilityStatement.text(), 30});
    }
    // From "Certificate" to the end the cells are one line of 10 high.
    const std::vector<Closing> certificate = {
        {10, Bold, 15, "RNI Registration No : ", 30},
        {10, Bold, 15, "Certificate", 30, 10, Centre},
        {8, Regular, 15,
         "The above qualifying and non-qualifying sales shown in the audited Incoming Certificate have been compiled "
         "taking into account all VLM audit guidelines",
         10, 10},
        {8, Regular, 15, "and notifications issued by the Velmora from time to time.", 20, 10},
        {8, Regular, 15,
         "We also confirm that all readers and trade schemes in operation during the audit period for which copies "
         "have been included for certification have been",
         10, 10},
        {8, Regular, 15, "fully disclosed to the auditors and copies of which are attached to the Incoming Certificate.",
         20, 10},
        {8, Regular, 15, "There were no other reader and trade schemes in operation during the audit period.", 50, 10},
        {10, Bold, 15, std::string(58, '_'), 10, 10},
        {10, Bold, 15, "Signature and stamp of the Publisher/ Authorised Signatory", 30, 10},
        {8, Regular, 15,
         "We have checked and audited the circulation figures as above as per the prescribed audit guidelines "
         "contained in the guide to VLM audit & notifications",
         10, 10},
        {8, Regular, 15, "issued from time to time.", 50, 10},
        {10, Bold, 15, std::string(33, '_'), 10, 10},
        {10, Bold, 15, "Stamp & Signature of the Auditor", 20, 10},
    };
    closing.insert(closing.end(), certificate.begin(), certificate.end());
    // How far below the first of `lines` their last line stands, texts cut into lines included.
    auto extent = [&f](const Closing* first, const Closing* last) {
        double e = 0;
        for (const Closing* c = first; c <= last; ++c) {
            f.font(Arial, c->size, c->style);
            e += (c->alignment == Left ? f.depth(c->x, c->text) : 0) + (c == last ? 0 : c->step);
        }
        return e;
    };
    const Closing* const registration = &closing.back() - (certificate.size() - 1);
    // Item 18 keeps the first line of its answer (the statement's, or "YES"):
    // the lines before it and their steps.
    const Closing* const answer = registration - 1;
    f.room(extent(&closing.front(), answer - 1) + (answer - 1)->step, answer->height);
    // The statement's lines that go on on a new page stand under item 18's
    // caption, marked as continued.
    const Closing* const statement = yes ? nullptr : answer;
    for (size_t i = 0; i < closing.size(); ++i) {
        const Closing& c = closing[i];
        if (&c == registration) f.room(extent(registration, &closing.back()), closing.back().height);
        // A rule of underscores goes with the caption under it.
        if (c.text.find_first_not_of('_') == std::string::npos && i + 1 < closing.size())
            f.room(extent(&c, &closing[i + 1]), closing[i + 1].height);
        f.font(Arial, c.size, c.style);
        f.height = c.height;
        if (c.alignment != f.alignment) f.align(c.alignment);
        if (&c == statement) {
            f.header = [&f] {
                f.font(Arial, 10, Regular);
                f.cell(15, std::string("18. Responsibility Statement") + common::PdfContinued);
                f.step(10);
            };
        }
        f.cell(c.x, c.text);
        f.step(c.step);
        f.header = nullptr;
    }
    f.footer();
}

}  // namespace forms
