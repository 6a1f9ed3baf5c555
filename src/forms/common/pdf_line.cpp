#include "forms/common/pdf_line.h"

#include <algorithm>
#include <cstdint>

#include "pdf/qelPDF.h"

namespace forms::common {

namespace {

std::string trimmedRight(const std::string& s) {
    const size_t last = s.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

}  // namespace

PdfLine::Placed PdfLine::place(const std::string& text, double x, double y, double right, int page) {
    if (y != y_ || page != page_) {
        y_ = y;
        page_ = page;
        end_ = -std::numeric_limits<double>::infinity();
    }
    if (const size_t brk = text.find("\r\n"); brk != std::string::npos && brk + 2 < text.size()) {
        // Each line the text holds is placed in turn, one under the other.
        const double before = growth_;
        Placed out = place(text.substr(0, brk), x, y, right, page);
        const Placed rest = place(text.substr(brk + 2), out.x, y, out.right, page);
        out.lines.insert(out.lines.end(), rest.lines.begin(), rest.lines.end());
        growth_ = std::max(before, step_ * static_cast<double>(out.lines.size() - 1));
        return out;
    }
    const std::string ink = trimmedRight(text);
    if (ink.empty()) return {x, {text}, right == 0 ? PdfRightMargin : right};
    const double lead = width_(text.substr(0, text.find_first_not_of(' ')));
    const double space = width_(" ");
    if (right == 0) {
        right = PdfRightMargin;
        const double start = x + cellMargin_ + lead;
        if (start < end_ + space) x = end_ + space - cellMargin_ - lead;
    }
    const double room = right - x - cellMargin_;
    Placed out{x, {}, right};
    if (width_(ink) <= room) {
        out.lines.push_back(text);
    } else {
        // Words go on a line while they fit; a word wider than the column is cut.
        std::string line;
        size_t i = 0;
        while (i < ink.size()) {
            size_t next = ink.find(' ', i + 1);
            if (next == std::string::npos) next = ink.size();
            std::string word = ink.substr(i, next - i);
            if (!line.empty() && width_(trimmedRight(line + word)) <= room) {
                line += word;
                i = next;
                continue;
            }
            if (!line.empty()) {
                out.lines.push_back(trimmedRight(line));
                const size_t first = word.find_first_not_of(' ');
                word = first == std::string::npos ? std::string() : word.substr(first);
            }
            // A word alone on its line: cut where it passes the column.
            line.clear();
            for (const char c : word) {
                if (!line.empty() && width_(line + c) > room) {
                    out.lines.push_back(line);
                    line.clear();
                }
                line += c;
            }
            i = next;
        }
        if (!trimmedRight(line).empty()) out.lines.push_back(trimmedRight(line));
    }
    double end = end_;
    for (const std::string& l : out.lines) end = std::max(end, x + cellMargin_ + width_(trimmedRight(l)));
    end_ = end;
    growth_ = std::max(growth_, step_ * static_cast<double>(out.lines.size() - 1));
    return out;
}

double PdfLine::Placed::cellWidth(double w, const std::string& line) const {
    if (lines.size() < 2) return w;
    return std::max(w, right - x + 6 + 0.5 * static_cast<double>(line.size()));
}

void PdfLine::Placed::draw(double y, double w,
                           const std::function<void(const std::string&, double, double, double)>& cell) const {
    for (const std::string& piece : lines) {
        cell(piece, x, y, cellWidth(w, piece));
        y += 10;
    }
}

double PdfLine::takeGrowth() {
    const double g = growth_;
    growth_ = 0;
    return g;
}

PdfLine writerLine(qelPDF& pdf) {
    return PdfLine([&pdf](const std::string& s) {
        return pdf.PDFGetStringWidth(s, "", static_cast<std::int16_t>(pdf.PDFTextHeight()));
    }, pdf.PDFGetCellMargin());
}

void placedCell(qelPDF& pdf, PdfLine& line, const std::string& text, double x, double y, double w, double h,
                double right) {
    if (pdf.PDFGetAlignement() != "Left") {
        pdf.PDFCell(text, x, y, w, h, "");
        return;
    }
    line.place(text, x, y, right, pdf.PDFPageNumber())
        .draw(y, w, [&](const std::string& piece, double at, double top, double width) {
            pdf.PDFCell(piece, at, top, width, h, "");
        });
}

}  // namespace forms::common
