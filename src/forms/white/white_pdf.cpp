/*
 * Places text cells on a PDF page and mirrors the font and alignment last given to the PDF object,
 * so that text can be measured and the pen put back later.
 */
#include "forms/white/white_pdf.h"

#include <cstdint>

#include "pdf/qelPDF.h"

namespace forms::white {

PdfPage::PdfPage(qelPDF& pdf) : line(pdf, common::PdfLineStep), pdf_(pdf), width_(pdf.PDFGetPageWidth() - 30) {}

void PdfPage::font(int family, int style) { setFont({family, 10, style}); }

void PdfPage::setFont(const common::PdfFont& f) {
    pdf_.PDFSetFont(f.family, static_cast<std::int16_t>(f.size), f.style);
    font_ = f;
}

void PdfPage::align(int alignment) {
    pdf_.PDFSetAlignement(alignment);
    alignment_ = alignment;
}

double PdfPage::widthOf(const std::string& text) const {
    return pdf_.PDFGetStringWidth(text, "", static_cast<std::int16_t>(font_.size));
}

void PdfPage::cell(double x, const std::string& text, double right) {
    beforeCell();
    line.cell(text, x, y, width_, common::PdfCellHeight, right);
}

void PdfPage::nextPage() {
    pdf_.PDFEndPage();
    pdf_.PDFNewPage();
}

// Font and alignment are copied into the closure, so calling it after other settings restores
// those of this moment; it must not outlive the page object.
std::function<void()> PdfPage::penInForce() {
    return [this, f = font_, a = alignment_] {
        setFont(f);
        align(a);
    };
}

}  // namespace forms::white
