#pragma once
// The flow of the PDF copy of the periodical's certificate: what turns the
// pages. It keeps the line position, the page counter and the font and
// alignment in force, lays each line's texts out, and turns a page where a
// block or a line would stand below its last line, with the footer, and with
// the caption and headings of a list that goes on there. It draws through the
// pen (yellow_pdf_pen.h), which only draws. Shared by the files of the copy's
// sections, with the extents its blocks are kept whole by.
#include <functional>
#include <string>

#include "core/mod_proc.h"
#include "forms/common/pdf_flow.h"
#include "forms/common/pdf_line.h"
#include "forms/yellow/yellow_pdf_pen.h"

namespace forms::yellow {

using namespace common::pdf_codes;

// The writer's cell margin: a left-aligned cell at x starts its text at x + 3.
constexpr double CellMargin = 3;
// How far item 14's summary reaches below its heading's line: it stays whole.
constexpr double SummaryDepth = 70;
// How far below its heading's first line an item of months reaches: items 6
// and 7 to their total, item 8 to its average.
constexpr double MonthItemExtent = 90, AverageItemExtent = 80;
// A description typed before a figure of the column at 415 wraps before it.
constexpr double OthersEnd = 410;

// The caption's font of the copy's lists.
constexpr common::PdfFont CaptionFont{Arial, 10, Bold};

// The running state of a copy: the line position and the pages it flows
// down, the page counter, the font and alignment in force, and the texts of
// the current line, kept apart and within the page.
struct PdfFlow : common::PdfPageFlow, common::PdfLineSink {
    explicit PdfFlow(PdfPen& p) : pen(p) {}
    PdfPen& pen;
    int page = 1;
    double height = 40;
    int family = -1, size = -1, style = -1;
    int alignment = Left;
    common::PdfLine line{*this, CellMargin, common::PdfLineStep};

    double textWidth(const std::string& text, int sz) const override { return pen.textWidth(text, sz); }
    int fontSize() const override { return size > 0 ? size : 10; }
    bool leftAligned() const override { return alignment == Left; }
    bool rightAligned() const override { return alignment == Right; }
    int pageNumber() const override { return page; }
    // A cell set smaller than the font in force, in its family and style.
    void cell(const std::string& text, double x, double top, double w, double h, int sz) override {
        if (sz != size) pen.setFont(family, sz, style);
        pen.cell(text, x, top, w, h);
        if (sz != size) pen.setFont(family, size, style);
    }

    void font(int f, int sz, int st) {
        if (f == family && sz == size && st == style) return;
        pen.setFont(f, sz, st);
        family = f, size = sz, style = st;
    }
    void align(int a) {
        pen.setAlignment(a);
        alignment = a;
    }
    // A cell of the page's width less 30 at x on the current line, its column
    // ending at `right` (the right margin when 0).
    void cell(double x, const std::string& text, double right = 0) {
        setCell(line, text, x, pen.pageWidth() - 30, height, right);
    }
    // How far below its line a text at x reaches when it is cut to fit.
    double depth(double x, const std::string& text) const { return line.depth(text, x); }
    std::string num(const std::string& text) const { return core::RightAlign(pen.dispNumVal(text), 0); }
    static std::string raw(const std::string& text) { return core::RightAlign(text, 0); }
    // A caption at x and its figure in the column at 415, in Courier 10 `style`.
    void figureLine(int style, double x, const std::string& caption, const std::string& value) {
        font(Courier, 10, style);
        cell(x, caption);
        cell(415, value);
    }

    void footer() {
        pen.setBlackText();
        align(Right);
        family = -1;
        font(Arial, 10, Regular);
        pen.noFill();
        pen.cell("Page " + std::to_string(page), 40, pen.pageHeight() - 50, pen.pageWidth() - 80, 10);
    }
    // The footer, the next page in Arial 10 bold, left-aligned; once the
    // list going on there is drawn, the font and alignment in force go on.
    void nextPage() override {
        footer();
        pen.nextPage();
        family = -1;
        font(Arial, 10, Bold);
        pen.setBlackText();
        align(Left);
        ++page;
    }
    std::function<void()> fontInForce() override {
        return [this, f = family, sz = size, st = style] { font(f, sz, st); };
    }
    std::function<void()> penInForce() override {
        return [this, f = family, sz = size, st = style, a = alignment] {
            if (f >= 0) font(f, sz, st);
            align(a);
        };
    }
    void setFont(const common::PdfFont& f) override { font(f.family, f.size, f.style); }
    void setAlignment(int a) override { align(a); }
    double widthOf(const std::string& text) const override { return pen.textWidth(text, fontSize()); }
    void cellAt(double x, const std::string& text) override { cell(x, text); }
    void lineDown(double d) override { step(d); }
    // The next line, d below this one and below the lines a cut text took (on
    // the next page, where a cut text goes on there).
    void step(double d) { nextLine(line, d); }
    // Before a row whose text typed at x may be cut into lines: a new page
    // first when they would reach below the last line of the page.
    void roomFor(double x, const std::string& text, double right = 0) { room(line.depth(text, x, right)); }
    // The step, then a new page when y has passed the limit (above, or at or above).
    void above(double d, double limit) {
        step(d);
        check(limit);
    }
    void atOrAbove(double d, double limit) {
        step(d);
        check(limit, true);
    }
};

}  // namespace forms::yellow
