// The PDF copy of the whole newspaper certificate: the file announced once it
// is written, the writer set up with the logo, the running line position, the
// page breaks with "Page n" at the foot of every page, and the sections in
// order; items 10 to 14 and the net realisation rates for an average return only.
#include "forms/newspaper/FRMNP71_pdf.h"

#include "core/mod_proc.h"
#include "core/text.h"
#include "forms/common/documents.h"
#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/FRMNP2.h"
#include "forms/newspaper/FRMNP3.h"
#include "forms/newspaper/FRMNP4.h"
#include "forms/newspaper/FRMNP5.h"
#include "forms/newspaper/FRMNP6.h"
#include "forms/newspaper/FRMNP7.h"
#include "forms/newspaper/FRMNP71.h"
#include "pdf/qelPDF.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

namespace newspaper_pdf {

void CertPdf::font(int family, int size, int style) { pdf.PDFSetFont(family, static_cast<std::int16_t>(size), style); }
void CertPdf::headingFont() { font(Arial, 10, Bold); }
void CertPdf::textFont() { font(Arial, 10, Regular); }
void CertPdf::figureFont() { font(Courier, 10, Regular); }
void CertPdf::totalFont() { font(Courier, 10, Bold); }
void CertPdf::align(int alignment) { pdf.PDFSetAlignement(alignment); }

void CertPdf::cell(double x, const std::string& text, double height) { cellIn(x, 0, text, height); }

void CertPdf::cellIn(double x, double right, const std::string& text, double height) {
    line.cell(text, x, y, pdf.PDFGetPageWidth() - 30, height, right);
}

void CertPdf::keep(double extent, double limit) {
    if (y + extent <= limit) return;
    pageBreak();
    y = 10;
}

void CertPdf::check(double limit, double after, bool reaching) {
    if (y > limit || (reaching && y == limit)) {
        pageBreak();
        y = after;
    }
}

void CertPdf::rowRoom(const std::function<void()>& restore) {
    if (y <= 700) return;
    pageBreak();
    y = 10;
    restore();
}

void CertPdf::room(double depth, const std::function<void()>& restore) {
    if (y <= 10 || y + depth <= common::PdfLastLine) return;
    pageBreak();
    y = 10;
    restore();
}

void CertPdf::columnRules(const std::vector<double>& xs, double top, double bottom) {
    for (double x : xs) pdf.PDFDrawLine(x, top, x, bottom);
    rule(bottom);
}

void CertPdf::rule(double at) { pdf.PDFDrawLine(common::PdfLeftMargin, at, common::PdfRightMargin, at); }

std::string CertPdf::figure(const std::string& text) const { return core::RightAlign(pdf.dispNumVal(text), 0); }
std::string CertPdf::raw(const std::string& text) { return core::RightAlign(text, 0); }

void CertPdf::wrapped(double x, const std::string& text, int width) {
    for (const std::string& piece : core::split(core::WrapText(text, width), "|")) {
        cell(x, piece);
        advance(10);
    }
}

}  // namespace newspaper_pdf

namespace {

template <class Page>
const Page& page(ui::Application& app, const char* name) {
    return dynamic_cast<const Page&>(*app.formByName(name));
}

}  // namespace

void FRMNP71::PdfPageFooter(qelPDF& pdf, std::int16_t& page) {
    pdf.PDFSetTextColor(0L);
    pdf.PDFSetAlignement(newspaper_pdf::Right);
    pdf.PDFSetFont(newspaper_pdf::Arial, 10, newspaper_pdf::Regular);
    pdf.PDFSetFill(false);
    const double h = pdf.PDFGetPageHeight(), w = pdf.PDFGetPageWidth();
    pdf.PDFCell("Page " + std::to_string(page), 40, h - 50, w - 80, 10, "");
}

void FRMNP71::PdfPageBreak(qelPDF& pdf, std::int16_t& page) {
    PdfPageFooter(pdf, page);
    pdf.PDFEndPage();
    pdf.PDFNewPage();
    pdf.PDFSetFont(newspaper_pdf::Arial, 10, newspaper_pdf::Bold);
    pdf.PDFSetTextColor(0L);
    pdf.PDFSetAlignement(newspaper_pdf::Left);
    ++page;
}

std::string FRMNP71::PdfPath(const std::string& outputFolder) const {
    return platform::join(outputFolder, page1().FileKey() + "NP" + "Yellow.pdf");
}

void FRMNP71::createPDF() {
    const std::string file = PdfPath(common::outputFolder(app()));
    writePDF(file);
    app().msgBox("Print file saved as " + file);
}

void FRMNP71::writePDF(const std::string& file) {
    using namespace newspaper_pdf;
    pdfPage_ = 1;
    const FRMNP1& one = page1();

    qelPDF pdf(app());
    common::beginPdf(pdf, app(), common::YellowPdfTitle, file);
    CertPdf d{pdf, [&] { PdfPageBreak(pdf, pdfPage_); }};
    d.headingFont();
    pdf.PDFSetTextColor(0L);
    d.align(Centre);
    pdf.PDFImage(platform::join(app().inputFolder(), "vlmlogopdf.jpg"), pdf.PDFGetPageWidth() / 2 - 15, 15, 30, 30,
                 "");
    d.align(Left);
    d.y = 10;

    headingAndItems1to9(d, one);
    if (core::upperCase(one.lblCirculationSel.caption()) == "AVERAGE") {
        items10AtoC(d, page<FRMNP2>(app(), "FRMNP2"), page<FRMNP3>(app(), "FRMNP3"));
        schemeTables(d, page<FRMNP4>(app(), "FRMNP4"));
        items10Dto13(d, page<FRMNP5>(app(), "FRMNP5"), page<FRMNP6>(app(), "FRMNP6"));
        item14AndRates(d, page<FRMNP7>(app(), "FRMNP7"), listview1);
    }
    declarations(d);

    PdfPageFooter(pdf, pdfPage_);
    common::endPdf(pdf);
}

}  // namespace forms
