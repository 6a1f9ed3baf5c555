#include "forms/common/unsaved_work.h"

#include "ui/control.h"
#include "ui/form.h"

namespace forms::common {

UnsavedWork::UnsavedWork(std::function<std::string()> written) : written_(std::move(written)) {}

bool UnsavedWork::editShows() const {
    for (const auto& [control, was] : before_) {
        std::string now = ui::valueOf(*control), then = was;
        // The form's own fill of a box counts as empty, before and after.
        if (const auto filled = fills_.find(dynamic_cast<const ui::TextBox*>(control)); filled != fills_.end()) {
            if (now == filled->second) now.clear();
            if (then == filled->second) then.clear();
        }
        if (now != then) return true;
    }
    return false;
}

bool UnsavedWork::unsaved() const {
    if (!noted_ && !editShows()) return false;
    return !written_ || (settled_ && written_() != *settled_);
}

void UnsavedWork::forget() {
    noted_ = false;
    before_.clear();
    if (written_) settled_ = written_();
}

void UnsavedWork::watch(ui::Control& control) {
    known_[&control] = ui::valueOf(control);
    control.Change = [this, &control, own = std::move(control.Change)] {
        std::string now = ui::valueOf(control);
        if (control.hasFocus() && quiet_ == 0) before_.try_emplace(&control, known_[&control]);
        known_[&control] = std::move(now);
        if (own) own();
    };
}

void UnsavedWork::watchEdits(ui::Form& form) {
    for (ui::Control* c : form.controls()) {
        if (auto* box = dynamic_cast<ui::TextBox*>(c))
            watch(*box);
        else if (auto* combo = dynamic_cast<ui::ComboBox*>(c))
            combo->Click = [this, combo, own = std::move(combo->Click)] {
                if (combo->hasFocus()) note();
                if (own) own();
            };
    }
}

void UnsavedWork::fill(ui::TextBox& box, const std::string& text) {
    {
        const Quiet own(*this);
        box.setText(text);
    }
    if (!text.empty()) fills_[&box] = text;
}

bool UnsavedWork::holdsOwnFill(const ui::TextBox& box) const {
    if (box.text().empty()) return true;
    const auto filled = fills_.find(&box);
    return filled != fills_.end() && filled->second == box.text();
}

void UnsavedWork::closeUnrestored(ui::Form& form) {
    forget();
    form.unload();
}

}  // namespace forms::common
