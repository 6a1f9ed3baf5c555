#include "forms/common/pdf_flow.h"

namespace forms::common {

void PdfPageFlow::beforeCell(double height) {
    if (y > lastLine(height)) turn();
    blank_ = false;
}

bool PdfPageFlow::room(double extent, double height) {
    return y + extent > lastLine(height) && turn();
}

bool PdfPageFlow::keepWithNext(double extent, double limit, bool reaching) {
    const bool parted = reaching ? y + extent >= limit : y + extent > limit;
    return (parted || y + extent > lastLine()) && turn();
}

bool PdfPageFlow::check(double limit, bool reaching, double after) {
    return (y > limit || (reaching && y == limit)) && turn(after);
}

bool PdfPageFlow::turn(double after) {
    if (blank_) return false;
    blank_ = true;
    y = after;
    nextPage();
    return true;
}

}  // namespace forms::common
