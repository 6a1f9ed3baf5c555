#include "forms/common/unsaved_work.h"

#include "forms/common/closing_save.h"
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

void UnsavedWork::askOnClose(ui::Form& form, bool& cancel, const std::function<bool()>& save,
                             const std::string& doneText, const std::string& doneTitle) {
    if (!unsaved()) return;
    switch (offerSaveOnClosing(form, save, doneText, doneTitle)) {
        case ClosingSave::Failed: cancel = true; break;
        case ClosingSave::Saved: forget(); break;
        case ClosingSave::Declined: break;
    }
}

void UnsavedWork::closeUnrestored(ui::Form& form) {
    forget();
    form.unload();
}

}  // namespace forms::common
