// The PDF copy of the periodical's certificate: the file, and the title block
// with the logo; then the body, items 1 to 18 line by line at fixed steps, the
// certificates and signatures (one file for each section of items), and
// "Page n" at the foot of every page.
// Lists break the page at their own limits, and the certificate with the
// signatures starts a new page when it would cross the footer line.
#include <string>

#include "forms/common/documents.h"
#include "forms/common/postal_address.h"
#include "forms/yellow/frmYellow.h"
#include "forms/yellow/frmYellow_pdf_flow.h"
#include "forms/yellow/yellow_pdf_pen.h"
#include "pdf/qelPDF.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

using namespace yellow;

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

    yellow::PdfFlow f{pen};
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
    yellow::PdfFlow f{pen};
    f.y = 145;
    f.font(Arial, 10, Bold);
    pen.setBlackText();
    f.align(Left);
    PdfItems1to8(f);
    PdfItems9to12(f);
    PdfItems13to18(f);
    f.footer();
}

}  // namespace forms
