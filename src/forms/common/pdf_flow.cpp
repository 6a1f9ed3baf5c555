/*
 * Decides where the lines of a PDF copy stand and when a page is turned. Page turns go through
 * turn, which does nothing while blank_ is set; setting a cell clears it. setCell draws what fits
 * and keeps the rest in carried_, so nextLine must follow to draw those lines on the next pages
 * and move y.
 */
#include "forms/common/pdf_flow.h"

#include <algorithm>
#include <utility>

namespace forms::common {

void PdfPageFlow::beforeCell(double height) {
    if (y > lastLine(height)) turn();
    blank_ = false;
}

bool PdfPageFlow::room(double extent, double height, double lead) {
    if (!fitsAPage(extent, height)) extent = lead;
    return y + extent > lastLine(height) && turn();
}

void PdfPageFlow::setCell(PdfLine& line, const std::string& text, double x, double w, double height, double right) {
    beforeCell(height);
    std::vector<PdfLine::Carried> below = line.cell(text, x, y, w, height, right, lastLine(height));
    if (below.empty()) return;
    if (carried_.empty()) drawnTo_ = y;
    // The line above the first carried one is the lowest drawn: with y 100, a line step of 15 and
    // a first carried step of 3, that is 100 + 15 * 2 = 130.
    drawnTo_ = std::max(drawnTo_, y + line.step() * (below.front().step - 1));
    const std::function<void()> font = fontInForce();
    for (PdfLine::Carried& l : below) carried_.push_back({std::move(l), font});
}

void PdfPageFlow::nextLine(PdfLine& line, double d) {
    if (carried_.empty()) {
        y = line.next(y, d);
        return;
    }
    // Drops the growth, which counts the carried lines too and would otherwise be left for a later
    // line.
    line.takeGrowth();
    const std::function<void()> font = fontInForce();
    while (!carried_.empty()) {
        std::vector<Carried> rest;
        rest.swap(carried_);
        // Steps count from the lowest one left, so steps 3 and 4 stand at the top and one line
        // step below it. That lowest line is drawn on each pass, so the loop ends.
        int from = rest.front().line.step;
        for (const Carried& c : rest) from = std::min(from, c.line.step);
        // This page ends as a line would after its last line drawn (a table's
        // part of it is ruled below that), and the lines go on on the next.
        y = drawnTo_ + d;
        turn();
        const double top = y;
        drawnTo_ = top;
        for (Carried& c : rest) {
            const double at = top + line.step() * (c.line.step - from);
            // The first line of a page is drawn there, whatever the room.
            if (at > lastLine(c.line.h) && at > top) {
                carried_.push_back(std::move(c));
                continue;
            }
            if (c.font) c.font();
            line.draw(c.line, at);
            blank_ = false;
            drawnTo_ = std::max(drawnTo_, at);
        }
    }
    if (font) font();
    y = drawnTo_ + d;
}

bool PdfPageFlow::keepWithNext(double extent, double limit, bool reaching) {
    // With y 700, extent 40 and limit 740 the heading counts as parted only when reaching.
    const bool parted = reaching ? y + extent >= limit : y + extent > limit;
    return (parted || y + extent > lastLine()) && turn();
}

bool PdfPageFlow::check(double limit, bool reaching, double after) {
    return (y > limit || (reaching && y == limit)) && turn(after);
}

bool PdfPageFlow::turn(double after) {
    if (blank_) return false;
    // Runs while y still has its position on the page being left.
    if (list_ && list_->footing) list_->footing();
    blank_ = true;
    y = after;
    // Taken before the caption and headings change the font and alignment, so that the rows go on
    // in their own.
    const std::function<void()> pen = penInForce();
    nextPage();
    if (list_) setCaption(*list_, list_->caption + PdfContinued);
    pen();
    return true;
}

void PdfPageFlow::setCaption(const PdfList& list, const std::string& text) {
    setFont(list.font);
    if (list.alignment) setAlignment(*list.alignment);
    cellAt(list.x, text);
    if (list.beside <= 0 || list.x + widthOf(text + " ") > list.beside) lineDown(list.step);
    if (list.headings) list.headings();
}

void PdfPageFlow::beginList(PdfList list) { list_ = std::move(list); }

void PdfPageFlow::openList(PdfList list) {
    const std::function<void()> pen = penInForce();
    setCaption(list, list.caption);
    pen();
    beginList(std::move(list));
}

}  // namespace forms::common
