#include "forms/white/white_pdf.h"

#include "pdf/qelPDF.h"

namespace forms::white {

PdfPage::PdfPage(qelPDF& pdf) : line(pdf, common::PdfLineStep), pdf_(pdf), width_(pdf.PDFGetPageWidth() - 30) {}

void PdfPage::cell(double x, const std::string& text, double right) {
    beforeCell();
    line.cell(text, x, y, width_, common::PdfCellHeight, right);
}

void PdfPage::nextPage() {
    pdf_.PDFEndPage();
    pdf_.PDFNewPage();
}

}  // namespace forms::white
