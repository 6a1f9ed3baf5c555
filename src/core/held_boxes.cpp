#include "core/held_boxes.h"

#include "ui/application.h"

namespace core {

namespace {

// The innermost HeldBoxes; boxes are shown on the one thread of the forms.
thread_local HeldBoxes* current = nullptr;

}  // namespace

void HeldBoxes::tellFrom(HeldBoxes* from, ui::Application& app, const std::string& text, ui::Icon icon,
                         const std::string& title) {
    for (HeldBoxes* h = from; h; h = h->outer_)
        if (h->holding_ && &h->app_ == &app) {
            h->boxes_.push_back({text, icon, title});
            return;
        }
    app.msgBox(text, ui::Buttons::OK, icon, title);
}

HeldBoxes::HeldBoxes(ui::Application& app) : app_(app), outer_(current) { current = this; }

HeldBoxes::~HeldBoxes() {
    try {
        release();
    } catch (...) {
        // a box that failed to show takes nothing else down with it
    }
    // Those made in its life have ended before it.
    if (current == this) current = outer_;
}

void HeldBoxes::release() {
    if (!holding_) return;
    holding_ = false;
    std::vector<Box> boxes = std::move(boxes_);
    boxes_.clear();
    // To the one it was made in, if that one still holds; else shown.
    for (const Box& b : boxes) tellFrom(outer_, app_, b.text, b.icon, b.title);
}

void tell(ui::Application& app, const std::string& text, ui::Icon icon, const std::string& title) {
    HeldBoxes::tellFrom(current, app, text, icon, title);
}

}  // namespace core
