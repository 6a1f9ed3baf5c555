// The PDF copy of the average White Form: one column of text lines, the header
// of the return, the state-wise distribution and the town-wise breakdown.
#include "core/clsFileTransaction.h"
#include "core/numbers.h"
#include "forms/white/frmavg.h"
#include "forms/white/white_documents.h"
#include "pdf/qelPDF.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

namespace {

constexpr int Arial = 0, Courier = 1;
constexpr int Regular = 0, Bold = 2;
constexpr double Top = 10;      // the first line, and the first line of a further page
constexpr double CellH = 40;    // every cell's height
constexpr double Line = 10;     // one line down

// A value of the other states' column as the copy prints it: a leading blank for
// zero and positive numbers (" 1500").
std::string signSpaced(double v) {
    std::string text = core::plainNumber(v);
    if (v >= 0) text.insert(0, 1, ' ');
    return text;
}

}  // namespace

void frmavg::createPDF() {
    const std::string file = platform::join(outputFolder(), FileKey() + "AvgToPrint.pdf");

    qelPDF pdf(app());
    common::beginPdf(pdf, app(), white::PdfTitle, file);
    pdf.PDFSetFont(Arial, 10, Bold);
    pdf.PDFSetTextColor(0);
    pdf.PDFSetAlignement(1);

    const double w = pdf.PDFGetPageWidth() - 30;
    // A line whose cell would cross the foot of the page starts a new page.
    common::PdfFlow flow(pdf, Top, CellH);
    double& y = flow.y;
    auto room = [&] { flow.room(); };
    auto cell = [&](int family, int style, double x, const std::string& text) {
        pdf.PDFSetFont(family, 10, style);
        pdf.PDFCell(text, x, y, w, CellH);
    };

    cell(Arial, Bold, 210, "VELMORA");
    y = 20;
    cell(Arial, Bold, 210, "Details as submitted to the Velmora");
    y = 30;
    cell(Arial, Regular, 210, "Certificate Number :");
    cell(Arial, Bold, 325, lblCertNum.caption());
    y = 40;
    cell(Arial, Regular, 210, "Name of the publication :");
    cell(Arial, Regular, 325, lblPubName.caption());
    y = 50;
    cell(Arial, Regular, 210, "Edition :");
    cell(Arial, Regular, 325, lblTownName.caption());
    y = 60;
    cell(Arial, Regular, 210, "Audit Period :");
    cell(Arial, Regular, 325, lblauditperiod.caption());
    y = 80;
    cell(Arial, Bold, 210, "Statewise Distribution in India and outside");
    y = 90;
    cell(Arial, Regular, 408, "Average");
    y = 100;
    cell(Arial, Regular, 115, "In the Town of Publication");
    y = 110;
    cell(Courier, Bold, 115, lblTownName.caption());
    cell(Courier, Bold, 420, txtAvgCircForPubTown.text());
    y = 120;
    cell(Courier, Regular, 115, "In the State of Publication : ");
    y = 130;
    cell(Courier, Bold, 115, lblStateName.caption());
    cell(Courier, Bold, 420, txtAvgCircForState.text());
    y = 150;
    cell(Arial, Bold, 115, "In other States");

    // Other states, the grid's empty last row included (it moves y on too).
    y = 160;
    int family = Courier, style = Regular;
    pdf.PDFSetFont(Courier, 10, Regular);
    for (int r = 1; r < MSFlexGrid1.rows(); ++r) {
        const std::string state = MSFlexGrid1.textMatrix(r, 0);
        const std::string value = signSpaced(core::valueOf(MSFlexGrid1.textMatrix(r, 1)));
        if (!state.empty()) {
            room();
            cell(Courier, Regular, 115, state);
            cell(Courier, Bold, 415, value);
            style = Bold;
        }
        y += Line;
    }
    room();
    cell(family, style, 115, "Average Net Paid Circulation");
    cell(Courier, Bold, 415, lblavgpdcir.caption());
    pdf.PDFSetFont(Courier, 10, Regular);

    y += 20;
    room();
    cell(Arial, Regular, 115, "Townwise distribution (Section B)");
    y += Line;
    pdf.PDFSetFont(Courier, 10, Regular);
    for (int r = 1; r <= MSFlexGrid2.rows() - 2; ++r) {
        const std::string state = MSFlexGrid2.textMatrix(r, 0);
        if (!state.empty()) {
            room();
            cell(Courier, Regular, 115, state);
            cell(Courier, Regular, 215, MSFlexGrid2.textMatrix(r, 1));
            cell(Courier, Regular, 315, MSFlexGrid2.textMatrix(r, 2));
            cell(Courier, Regular, 420, core::plainNumber(core::valueOf(MSFlexGrid2.textMatrix(r, 3))));
        }
        y += Line;
    }
    common::endPdf(pdf);
}

}  // namespace forms
