/*
 * Keeps what labels and text boxes show when it is built, by plain pointer, so the controls must
 * still exist when putBack writes the texts back.
 */
#include "forms/common/live_values.h"

#include "ui/control.h"

namespace forms::common {

LiveValues::LiveValues(std::initializer_list<ui::Control*> controls) {
    for (ui::Control* c : controls) take(c);
}

LiveValues::LiveValues(const std::vector<ui::Control*>& controls) {
    for (ui::Control* c : controls) take(c);
}

void LiveValues::take(ui::Control* c) {
    if (const auto* label = dynamic_cast<const ui::Label*>(c)) values_.emplace_back(c, label->caption());
    else if (const auto* box = dynamic_cast<const ui::TextBox*>(c)) values_.emplace_back(c, box->text());
}

void LiveValues::putBack() const {
    for (const auto& [c, value] : values_) {
        if (auto* label = dynamic_cast<ui::Label*>(c)) label->setCaption(value);
        else if (auto* box = dynamic_cast<ui::TextBox*>(c)) box->setText(value);
    }
}

// The result points into values_, which only the constructors fill, and must not outlive this
// object. For a control taken twice the first entry is found.
const std::string* LiveValues::taken(const ui::Control& control) const {
    for (const auto& [c, value] : values_)
        if (c == &control) return &value;
    return nullptr;
}

}  // namespace forms::common
