#include "forms/common/unsaved_work.h"

#include "ui/control.h"
#include "ui/form.h"

namespace forms::common {

namespace {

// What a watched control holds, as the member edits it.
std::string valueOf(const ui::Control& c) {
    if (const auto* picker = dynamic_cast<const ui::DatePicker*>(&c)) return picker->displayText();
    if (const auto* box = dynamic_cast<const ui::TextBox*>(&c)) return box->text();
    return ui::captionOf(c);
}

}  // namespace

UnsavedWork::UnsavedWork(std::function<std::string()> written) : written_(std::move(written)) {}

bool UnsavedWork::unsaved() const {
    if (written_) {
        if (!noted_ && before_.empty()) return false;
        return settled_ && written_() != *settled_;
    }
    if (noted_) return true;
    for (const auto& [control, was] : before_)
        if (valueOf(*control) != was) return true;
    return false;
}

void UnsavedWork::forget() {
    noted_ = false;
    before_.clear();
    if (written_) settled_ = written_();
}

void UnsavedWork::watch(ui::Control& control) {
    known_[&control] = valueOf(control);
    control.Change = [this, &control, own = std::move(control.Change)] {
        std::string now = valueOf(control);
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
    fills_[&box] = text;
    before_.erase(&box);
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
