#include "forms/common/row_waiting.h"

#include "forms/common/unsaved_work.h"
#include "ui/application.h"

namespace forms::common {

void tellRowNotAdded(ui::Form& on) {
    const ui::InFront told(on);
    on.app().msgBox("The row typed above the list has not been added yet. Add it, or empty its boxes.",
                    ui::Buttons::OK, ui::Icon::Exclamation);
}

ui::TextBox* rowTypedIn(const UnsavedWork& unsaved, std::initializer_list<ui::TextBox*> boxes) {
    for (ui::TextBox* box : boxes)
        if (!unsaved.holdsOwnFill(*box)) return box;
    return nullptr;
}

bool stopsForRowNotAdded(ui::TextBox* waiting) {
    if (!waiting) return false;
    ui::Form& form = waiting->form();
    tellRowNotAdded(form);
    waiting->setFocus();
    return true;
}

}  // namespace forms::common
