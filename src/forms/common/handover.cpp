/*
 * Lets one form drive another knowing only names: operations wait in a map on the target form
 * until a caller runs them, and a hand-over value is routed by the control's actual type.
 */
#include "forms/common/handover.h"

#include <stdexcept>

#include "ui/application.h"

namespace forms::common {

bool PublicOperations::runOperation(const std::string& name) {
    const auto it = operations_.find(name);
    if (it == operations_.end()) return false;
    it->second();
    return true;
}

void PublicOperations::defineOperation(const std::string& name, std::function<void()> run) {
    // Defining a name a second time replaces the earlier operation.
    operations_[name] = std::move(run);
}

bool callOperation(ui::Application& app, const std::string& form, const std::string& operation) {
    ui::Form* f = app.formByName(form);
    if (!f) return false;
    // This casts across to a separate base class: a form that does not also derive from
    // PublicOperations gives null and ends in the same throw as an unknown operation.
    auto* ops = dynamic_cast<PublicOperations*>(f);
    if (!ops || !ops->runOperation(operation))
        throw std::logic_error("form " + form + " has no public operation " + operation);
    return true;
}

ui::Form* showRoadForm(ui::Form& form) {
    form.show();
    // An unloaded form lives on until the current event is over.
    return form.app().isLoaded(form) && form.visible() ? &form : nullptr;
}

void handOver(ui::Form& form, const std::string& control, const std::string& value, std::optional<int> index) {
    ui::Control& c = form.control<ui::Control>(control, index);
    // A failed cast gives null and falls to the next, so a control of another kind reaches the
    // throw unwritten.
    if (auto* box = dynamic_cast<ui::TextBox*>(&c)) return box->setText(value);
    if (auto* label = dynamic_cast<ui::Label*>(&c)) return label->setCaption(value);
    if (auto* button = dynamic_cast<ui::CommandButton*>(&c)) return button->setCaption(value);
    if (auto* frame = dynamic_cast<ui::Frame*>(&c)) return frame->setCaption(value);
    throw std::logic_error("control " + c.fullName() + " on form " + form.name() + " takes no hand-over value");
}

}  // namespace forms::common
