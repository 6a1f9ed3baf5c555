// The PDF copy of the multiple-days White Form: the banner and the edition's
// particulars, each other state with one line per circulation, the average net
// paid circulation and the town-wise breakdown, in lines 10 points apart, on as
// many pages as they take.
#include <algorithm>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "forms/white/frmMultiple.h"
#include "forms/white/white_documents.h"
#include "forms/white/white_pdf.h"
#include "pdf/qelPDF.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

namespace {

using namespace common::pdf_codes;
constexpr double Line = 10;  // one line down

}  // namespace

void frmMultiple::createPDF() {
    const std::string file = platform::join(common::outputFolder(app()), fileKey() + "MultiToPrint.pdf");

    qelPDF pdf(app());
    common::beginPdf(pdf, app(), white::PdfTitle, file);
    // The lines are laid out 10 points apart; a text cut into lines moves the
    // lines below it down, and a block that would stand below the last line of
    // the page starts a new page.
    white::PdfPage page(pdf);
    page.font(Arial, Regular);
    pdf.PDFSetTextColor(0);
    page.align(Centre);
    auto cell = [&](double x, const std::string& text, double right = 0) { page.cell(x, text, right); };
    auto chosen = [this](int c) { return chkdays[c]->value() == 1; };

    cell(15, "--------------------------- VELMORA -------------------------");
    page.step(Line);
    cell(15, "------------------------- AREA BREAKDOWN STATEMENT -------------------------");
    page.font(Arial, Bold);
    page.step(Line);
    cell(15, "For Velmora");
    page.font(Arial, Regular);
    page.step(Line);
    cell(15, "Certificate Number : ");
    page.font(Arial, Bold);
    cell(75, lblCertNum.caption());
    page.font(Arial, Regular);
    page.step(Line);
    cell(15, "Name of the publication : " + lblPubName.caption());
    page.step(Line);
    cell(15, "Edition : " + lblTownName.caption());
    page.step(2 * Line);
    page.align(Left);
    // Each list's caption, here and again on each page its lines go on to, marked as continued.
    page.openList({.caption = "In other States", .font = {Arial, 10, Regular}, .alignment = Centre});

    // Each other state: its name, then one line per circulation, Average to
    // Saturday, blank for a circulation not chosen; the ten lines stay together.
    const ui::Grid& states = MSFlexGrid1;
    const int lastCol = states.cols() - 2;  // the zone column is not written
    for (int r = 1; r <= states.rows() - 2; ++r) {
        page.room(lastCol * Line + page.line.depth(states.textMatrix(r, 0), 15));
        for (int col = 0; col <= lastCol; ++col) {
            if (col == 0)
                cell(15, states.textMatrix(r, 0));
            else if (chosen(col - 1))
                cell(15, core::Decimal::numeric(states.textMatrix(r, col)).plain());
            page.step(Line);
        }
    }

    page.endList();
    // The figure stands clear of its caption, which reaches past x 140.
    page.step(Line);
    page.room();
    cell(15, "Average Net Paid Circulation");
    cell(165, lblavgpdcir.caption());
    page.step(2 * Line);

    // Each town: state, district and town on one line, their columns clear of
    // the longest name before them (a name too long for its column cut within
    // it), then one line per chosen circulation with its figure; the lines of
    // a town stay together, and the heading stays with the first town.
    int figures = 0;
    for (int c = 0; c < kCirculations; ++c) figures += chosen(c) ? 1 : 0;
    const ui::Grid& towns = MSFlexGrid2;
    std::vector<std::vector<std::string>> names(3);
    for (int r = 1; r <= towns.rows() - 2; ++r)
        for (int c = 0; c < 3; ++c) names[static_cast<size_t>(c)].push_back(towns.textMatrix(r, c));
    const std::vector<double> x = page.line.columns({15, 115, 315}, names);
    const double right[] = {page.line.columnEnd(x[1]), page.line.columnEnd(x[2]), 0};
    auto extent = [&](int r) {
        double depth = 0;
        for (int c = 0; c < 3; ++c) depth = std::max(depth, page.line.depth(towns.textMatrix(r, c), x[c], right[c]));
        return figures * Line + depth;
    };
    page.room(Line + (towns.rows() > 2 ? extent(1) : 0));
    page.openList({.caption = "Townwise distribution (Section B)", .font = {Arial, 10, Regular}});
    for (int r = 1; r <= towns.rows() - 2; ++r) {
        page.room(extent(r));
        for (int c = 0; c < 3; ++c) cell(x[c], towns.textMatrix(r, c), right[c]);
        for (int c = 0; c < kCirculations; ++c) {
            if (!chosen(c)) continue;
            page.step(Line);
            cell(15, towns.textMatrix(r, 3 + c));
        }
        page.step(Line);
    }
    page.endList();
    common::endPdf(pdf);
}

}  // namespace forms
