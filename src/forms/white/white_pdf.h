#pragma once
// The running state of a White Form's PDF copy: the line position and the
// pages it flows down, the texts of each line kept apart by the line placer,
// and the new pages of a long copy, each opening with the caption, marked as
// continued, and the column headings of the list that goes on there.
#include <string>

#include "forms/common/pdf_flow.h"
#include "forms/common/pdf_line.h"

class qelPDF;

namespace forms::white {

class PdfPage : public common::PdfPageFlow {
public:
    explicit PdfPage(qelPDF& pdf);

    // The line placer of the copy, for a table's columns.
    common::PdfLine line;

    // A cell at x on the current line, its column ending at `right` (the
    // right margin when 0): a left-aligned text is kept clear of the texts
    // before it and cut into lines where it is too wide.
    void cell(double x, const std::string& text, double right = 0);
    // The line `d` below the current one and below what its cut texts took.
    void step(double d) { y = line.next(y, d); }

protected:
    void nextPage() override;

private:
    qelPDF& pdf_;
    double width_;
};

}  // namespace forms::white
