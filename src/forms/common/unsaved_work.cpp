#include "forms/common/unsaved_work.h"

#include "ui/control.h"
#include "ui/form.h"

namespace forms::common {

UnsavedWork::UnsavedWork(std::function<std::string()> written) : written_(std::move(written)) {}

bool UnsavedWork::unsaved() const {
    if (!noted_) return false;
    if (!written_) return true;
    return settled_ && written_() != *settled_;
}

void UnsavedWork::forget() {
    noted_ = false;
    if (written_) settled_ = written_();
}

void UnsavedWork::watch(ui::Control& control) {
    control.Change = [this, &control, own = std::move(control.Change)] {
        if (control.hasFocus()) note();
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
    const Quiet own(*this);
    box.setText(text);
}

void UnsavedWork::closeUnrestored(ui::Form& form) {
    forget();
    form.unload();
}

}  // namespace forms::common
