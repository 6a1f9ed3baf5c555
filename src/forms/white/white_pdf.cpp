#include "forms/white/white_pdf.h"

#include "pdf/qelPDF.h"

namespace forms::white {

PdfPage::PdfPage(qelPDF& pdf) : line(pdf, common::PdfLineStep), pdf_(pdf), width_(pdf.PDFGetPageWidth() - 30) {}

void PdfPage::cell(double x, const std::string& text, double right) {
    line.cell(text, x, y, width_, CellHeight, right);
}

void PdfPage::room(double extent) {
    if (y <= Top || y + extent <= common::PdfLastLine) return;
    pdf_.PDFEndPage();
    pdf_.PDFNewPage();
    y = Top;
    if (headings) headings();
}

}  // namespace forms::white
