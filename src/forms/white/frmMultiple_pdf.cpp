// The PDF copy of the multiple-days White Form: the banner and the edition's
// particulars, each other state with one line per circulation, the average net
// paid circulation and the town-wise breakdown, in lines 10 points apart.
#include "core/numbers.h"
#include "forms/white/frmMultiple.h"
#include "forms/white/white_documents.h"
#include "pdf/qelPDF.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

namespace {

constexpr int Arial = 0;
constexpr int Regular = 0, Bold = 2;
constexpr int Centred = 0, Left = 1;
constexpr double Top = 10;    // the first line of a page
constexpr double CellH = 40;  // every cell's height
constexpr double Line = 10;   // one line down

}  // namespace

void frmMultiple::createPDF() {
    const std::string file = platform::join(common::outputFolder(app()), fileKey() + "MultiToPrint.pdf");

    qelPDF pdf(app());
    common::beginPdf(pdf, app(), white::PdfTitle, file);
    pdf.PDFSetFont(Arial, 10, Regular);
    pdf.PDFSetTextColor(0);
    pdf.PDFSetAlignement(Centred);

    const double w = pdf.PDFGetPageWidth() - 30;
    common::PdfFlow flow(pdf, Top, CellH);
    auto cell = [&](double x, const std::string& text) { pdf.PDFCell(text, x, flow.y, w, CellH); };
    auto chosen = [this](int c) { return chkdays[c]->value() == 1; };

    cell(15, "--------------------------- VELMORA -------------------------");
    flow.y = 20;
    cell(15, "------------------------- AREA BREAKDOWN STATEMENT -------------------------");
    pdf.PDFSetFont(Arial, 10, Bold);
    flow.y = 30;
    cell(15, "For Velmora");
    pdf.PDFSetFont(Arial, 10, Regular);
    flow.y = 40;
    cell(15, "Certificate Number : ");
    pdf.PDFSetFont(Arial, 10, Bold);
    cell(75, lblCertNum.caption());
    pdf.PDFSetFont(Arial, 10, Regular);
    flow.y = 50;
    cell(15, "Name of the publication : " + lblPubName.caption());
    flow.y = 60;
    cell(15, "Edition : " + lblTownName.caption());
    flow.y = 80;
    cell(15, "In other States");
    pdf.PDFSetAlignement(Left);

    // Each other state: its name, then one line per circulation, Average to
    // Saturday, blank for a circulation not chosen; the ten lines stay together.
    flow.y = 90;
    const ui::Grid& states = MSFlexGrid1;
    const int lastCol = states.cols() - 2;  // the zone column is not written
    for (int r = 1; r <= states.rows() - 2; ++r) {
        flow.room(lastCol * Line);
        for (int col = 0; col <= lastCol; ++col) {
            if (col == 0)
                cell(15, states.textMatrix(r, 0));
            else if (chosen(col - 1))
                cell(15, core::plainNumber(core::numericValue(states.textMatrix(r, col))));
            flow.y += Line;
        }
    }

    // The figure stands clear of its caption, which reaches past x 140.
    flow.y += Line;
    flow.room();
    cell(15, "Average Net Paid Circulation");
    cell(165, lblavgpdcir.caption());
    flow.y += 20;
    flow.room();
    cell(15, "Townwise distribution (Section B)");
    flow.y += Line;

    // Each town: state, district and town on one line, then one line per
    // chosen circulation with its figure; the lines of a town stay together.
    int figures = 0;
    for (int c = 0; c < kCirculations; ++c) figures += chosen(c) ? 1 : 0;
    const ui::Grid& towns = MSFlexGrid2;
    for (int r = 1; r <= towns.rows() - 2; ++r) {
        flow.room(figures * Line);
        cell(15, towns.textMatrix(r, 0));
        cell(115, towns.textMatrix(r, 1));
        cell(315, towns.textMatrix(r, 2));
        for (int c = 0; c < kCirculations; ++c) {
            if (!chosen(c)) continue;
            flow.y += Line;
            cell(15, towns.textMatrix(r, 3 + c));
        }
        flow.y += Line;
    }
    common::endPdf(pdf);
}

}  // namespace forms
