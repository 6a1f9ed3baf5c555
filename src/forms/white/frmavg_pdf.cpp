// The PDF copy of the average White Form: one column of text lines, the header
// of the return, the state-wise distribution and the town-wise breakdown, on as
// many pages as they take.
#include <algorithm>
#include <string>
#include <vector>

#include "core/clsFileTransaction.h"
#include "core/numbers.h"
#include "forms/white/frmavg.h"
#include "forms/white/white_documents.h"
#include "forms/white/white_pdf.h"
#include "pdf/qelPDF.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

namespace {

using namespace common::pdf_codes;
constexpr double Line = 10;  // one line down

// A value of the other states' column as the copy prints it: a leading blank for
// zero and positive numbers (" 1500").
std::string signSpaced(const core::Decimal& v) {
    std::string text = v.plain();
    if (!v.isNegative()) text.insert(0, 1, ' ');
    return text;
}

}  // namespace

void frmavg::createPDF() {
    const std::string file = platform::join(outputFolder(), FileKey() + "AvgToPrint.pdf");

    qelPDF pdf(app());
    common::beginPdf(pdf, app(), white::PdfTitle, file);
    // The lines are laid out 10 (or 20) points apart; a text cut into lines
    // moves the lines below it down, and a row that would stand below the
    // last line of the page starts a new page.
    white::PdfPage page(pdf);
    page.font(Arial, Bold);
    pdf.PDFSetTextColor(0);
    page.align(Left);
    auto cell = [&](int family, int style, double x, const std::string& text) {
        page.font(family, style);
        page.cell(x, text);
    };

    cell(Arial, Bold, 210, "VELMORA");
    page.step(Line);
    cell(Arial, Bold, 210, "Details as submitted to the Velmora");
    page.step(Line);
    cell(Arial, Regular, 210, "Certificate Number :");
    cell(Arial, Bold, 325, lblCertNum.caption());
    page.step(Line);
    cell(Arial, Regular, 210, "Name of the publication :");
    cell(Arial, Regular, 325, lblPubName.caption());
    page.step(Line);
    cell(Arial, Regular, 210, "Edition :");
    cell(Arial, Regular, 325, lblTownName.caption());
    page.step(Line);
    cell(Arial, Regular, 210, "Audit Period :");
    cell(Arial, Regular, 325, lblauditperiod.caption());
    page.step(2 * Line);
    // The state-wise table's caption and the heading of its figures' column,
    // again on each page the table goes on to, there with the caption marked
    // as continued.
    page.openList({.caption = "Statewise Distribution in India and outside",
                   .x = 210,
                   .font = {Arial, 10, Bold},
                   .headings = [&] {
                       cell(Arial, Regular, 408, "Average");
                       page.step(Line);
                   }});
    cell(Arial, Regular, 115, "In the Town of Publication");
    page.step(Line);
    cell(Courier, Bold, 115, lblTownName.caption());
    cell(Courier, Bold, 420, txtAvgCircForPubTown.text());
    page.step(Line);
    cell(Courier, Regular, 115, "In the State of Publication : ");
    page.step(Line);
    cell(Courier, Bold, 115, lblStateName.caption());
    cell(Courier, Bold, 420, txtAvgCircForState.text());
    page.step(2 * Line);
    cell(Arial, Bold, 115, "In other States");
    page.step(Line);

    // Other states, the grid's empty last row included (it moves y on too).
    int family = Courier, style = Regular;
    page.font(Courier, Regular);
    for (int r = 1; r < MSFlexGrid1.rows(); ++r) {
        const std::string state = MSFlexGrid1.textMatrix(r, 0);
        const std::string value = signSpaced(core::Decimal::of(MSFlexGrid1.textMatrix(r, 1)));
        if (!state.empty()) {
            page.room();
            cell(Courier, Regular, 115, state);
            cell(Courier, Bold, 415, value);
            style = Bold;
        }
        page.step(Line);
    }
    page.room();
    cell(family, style, 115, "Average Net Paid Circulation");
    cell(Courier, Bold, 415, lblavgpdcir.caption());
    page.endList();
    page.font(Courier, Regular);

    // The town-wise breakdown: its columns stand clear of the longest name
    // before them, and a name too long for its column is cut within it.
    struct Town {
        std::string state, district, town, figure;
    };
    std::vector<Town> towns;
    std::vector<std::vector<std::string>> texts(4);
    for (int r = 1; r <= MSFlexGrid2.rows() - 2; ++r) {
        Town t{MSFlexGrid2.textMatrix(r, 0), MSFlexGrid2.textMatrix(r, 1), MSFlexGrid2.textMatrix(r, 2),
               core::Decimal::of(MSFlexGrid2.textMatrix(r, 3)).plain()};
        if (!t.state.empty())
            for (size_t c = 0; const std::string* text : {&t.state, &t.district, &t.town, &t.figure})
                texts[c++].push_back(*text);
        towns.push_back(std::move(t));
    }
    const std::vector<double> x = page.line.columns({115, 215, 315, 420}, texts);
    const double right[] = {page.line.columnEnd(x[1]), page.line.columnEnd(x[2]), page.line.columnEnd(x[3]), 0};
    auto depth = [&](const Town& t) {
        return std::max({page.line.depth(t.state, x[0], right[0]), page.line.depth(t.district, x[1], right[1]),
                         page.line.depth(t.town, x[2], right[2])});
    };

    page.step(2 * Line);
    // The heading stays with the first town.
    page.room(Line + (towns.empty() ? 0 : depth(towns.front())));
    // The caption, here and again on each page the towns go on to, marked as
    // continued; the towns go on in their own font.
    page.font(Courier, Regular);
    page.openList({.caption = "Townwise distribution (Section B)", .x = 115, .font = {Arial, 10, Regular}});
    for (const Town& t : towns) {
        if (!t.state.empty()) {
            page.room(depth(t));
            page.cell(x[0], t.state, right[0]);
            page.cell(x[1], t.district, right[1]);
            page.cell(x[2], t.town, right[2]);
            page.cell(x[3], t.figure);
        }
        page.step(Line);
    }
    page.endList();
    common::endPdf(pdf);
}

}  // namespace forms
