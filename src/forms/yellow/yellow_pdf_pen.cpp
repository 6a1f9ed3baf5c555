// The pen of the periodical's PDF copy that draws into the writer.
#include "forms/yellow/yellow_pdf_pen.h"

#include <cstdint>
#include <string>

#include "pdf/qelPDF.h"

namespace forms::yellow {

void WriterPen::setFont(int family, int size, int style) {
    // The writer takes a 16-bit size, so the pen's int is narrowed here and must fit that range.
    pdf_.PDFSetFont(family, static_cast<std::int16_t>(size), style);
}
void WriterPen::setAlignment(int alignment) { pdf_.PDFSetAlignement(alignment); }
// The long makes the writer's colour argument a whole number.
void WriterPen::setBlackText() { pdf_.PDFSetTextColor(0L); }
void WriterPen::noFill() { pdf_.PDFSetFill(false); }
void WriterPen::cell(const std::string& text, double x, double y, double w, double h) {
    pdf_.PDFCell(text, x, y, w, h, "");
}
void WriterPen::image(const std::string& file, double x, double y, double w, double h) {
    pdf_.PDFImage(file, x, y, w, h, "");
}
void WriterPen::nextPage() {
    // The page in hand has to be ended before another is opened.
    pdf_.PDFEndPage();
    pdf_.PDFNewPage();
}
double WriterPen::pageWidth() const { return pdf_.PDFGetPageWidth(); }
double WriterPen::pageHeight() const { return pdf_.PDFGetPageHeight(); }
double WriterPen::textWidth(const std::string& text, int size) const {
    // This can be const although the writer's call is not: constness does not reach through the
    // reference the pen holds.
    return pdf_.PDFGetStringWidth(text, "", static_cast<std::int16_t>(size));
}
std::string WriterPen::dispNumVal(const std::string& text) const { return pdf_.dispNumVal(text); }

}  // namespace forms::yellow
