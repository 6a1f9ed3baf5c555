/*
 * Decides whether a form holds edits its save has not written, by comparing values rather than
 * counting events. The hooks set by watch lead each change to seen, which keeps the latest value
 * in known_ and, for a member's edit, the value before it in before_. unsaved then compares
 * before_ with what the controls show now, and forget starts a new comparison. Changes made while
 * a Quiet lives update known_ through seen but never reach before_.
 */
#include "forms/common/unsaved_work.h"

#include <stdexcept>

#include "ui/control.h"
#include "ui/form.h"

namespace forms::common {

UnsavedWork::UnsavedWork(std::function<std::string()> written) : written_(std::move(written)) {}

// Either the last fill or the declared one matches. Empty text gives false, since callers treat it
// as empty already.
bool UnsavedWork::ownFill(const ui::Control* control, const std::string& text) const {
    const auto* box = dynamic_cast<const ui::TextBox*>(control);
    if (!box || text.empty()) return false;
    const auto filled = fills_.find(box);
    if (filled != fills_.end() && filled->second == text) return true;
    const auto empty = emptyFills_.find(box);
    return empty != emptyFills_.end() && empty->second == text;
}

bool UnsavedWork::editShows() const {
    for (const auto& [control, was] : before_) {
        std::string now = ui::valueOf(*control), then = was;
        // The form's own fill of a box counts as empty, before and after.
        if (ownFill(control, now)) now.clear();
        // With a fill of "0", a box going from empty to "0" compares equal, while a saved "5"
        // deleted compares "5" with nothing and counts.
        if (ownFill(control, then)) then.clear();
        if (now != then) return true;
    }
    return false;
}

bool UnsavedWork::unsaved() const {
    if (!noted_ && !editShows()) return false;
    // Without written_ the edit alone decides; with it, settled_ must exist, so nothing counts
    // before the first forget.
    return !written_ || (settled_ && written_() != *settled_);
}

void UnsavedWork::forget() {
    noted_ = false;
    before_.clear();
    // The values shown now become the ones the next edit is measured from.
    for (auto& [control, value] : known_) value = ui::valueOf(*control);
    if (written_) settled_ = written_();
}

void UnsavedWork::seen(ui::Control& control) {
    // Taken once from the control that raised the event, so the options it clears count as the
    // member's edit too, though they lack the focus.
    const bool members = control.hasFocus() && quiet_ == 0;
    auto see = [&](ui::Control& c) {
        std::string now = ui::valueOf(c);
        std::string& known = known_[&c];
        // known still holds the value from before this event. try_emplace keeps the first one: "5"
        // typed to "57" and back leaves "5" in before_, equal to what shows.
        if (members) before_.try_emplace(&c, known);
        known = std::move(now);
    };
    see(control);
    if (control.kind() != ui::Kind::OptionButton) return;
    // Setting one option clears the others of its container, with no event of theirs.
    for (auto& [other, value] : known_)
        if (other != &control && other->kind() == ui::Kind::OptionButton && &other->form() == &control.form() &&
            other->container() == control.container())
            see(*other);
}

void UnsavedWork::watch(ui::Control& control) {
    known_[&control] = ui::valueOf(control);
    auto hook = [this, &control](std::function<void()>& event) {
        // The form's own handler is moved into the hook, so it must be assigned before watch;
        // assigning the event afterwards would drop the hook. The hook also holds this object's
        // address.
        event = [this, &control, own = std::move(event)] {
            seen(control);
            if (own) own();
        };
    };
    switch (control.kind()) {
    case ui::Kind::CheckBox:
    case ui::Kind::OptionButton:
    case ui::Kind::ListBox: hook(control.Click); break;
    case ui::Kind::ComboBox:
        hook(control.Click);
        hook(control.Change);  // typed into an editable one
        break;
    case ui::Kind::Grid:
    case ui::Kind::ListView: break;  // changed by commands: see noteChangeOf
    default: hook(control.Change); break;
    }
}

void UnsavedWork::noteChangeOf(ui::Control& control) {
    if (quiet_ != 0) return;
    const auto known = known_.find(&control);
    if (known == known_.end()) {
        note();  // nothing to compare it with
        return;
    }
    before_.try_emplace(&control, known->second);
    known->second = ui::valueOf(control);
}

// The present text becomes the starting point, so a later edit of the box is measured from it.
void UnsavedWork::entryCarried(ui::TextBox& box) {
    before_.erase(&box);
    if (const auto known = known_.find(&box); known != known_.end()) known->second = box.text();
}

void UnsavedWork::watchEdits(ui::Form& form) {
    for (ui::Control* c : form.controls()) {
        switch (c->kind()) {
        case ui::Kind::TextBox:
        case ui::Kind::CheckBox:
        case ui::Kind::OptionButton:
        case ui::Kind::ComboBox:
        case ui::Kind::ListBox:
        case ui::Kind::DatePicker:
        case ui::Kind::Grid:
        case ui::Kind::ListView: watch(*c); break;
        default: break;
        }
    }
}

void UnsavedWork::fill(ui::TextBox& box, const std::string& text) {
    {
        // The Quiet covers just setText, so a Change it raises is not taken for the member's, even
        // with the focus in the box.
        const Quiet own(*this);
        box.setText(text);
    }
    if (!text.empty()) fills_[&box] = text;
}

void UnsavedWork::emptyOwnFill(ui::TextBox& box) {
    // Recorded before the box is emptied, whatever it holds, so the caller must know the figure is
    // the form's own.
    if (!box.text().empty()) fills_[&box] = box.text();
    const Quiet own(*this);
    box.setText("");
}

void UnsavedWork::fillsWhenEmpty(ui::TextBox& box, const std::string& text) { emptyFills_[&box] = text; }

void UnsavedWork::fillIfEmpty(ui::TextBox& box) {
    const auto declared = emptyFills_.find(&box);
    // Tested before the box's text, so a missing declaration shows even when the box is not empty.
    if (declared == emptyFills_.end())
        throw std::logic_error(box.fullName() + " is filled when left empty without its fill declared");
    if (box.text().empty()) fill(box, declared->second);
}

bool UnsavedWork::holdsOwnFill(const ui::TextBox& box) const { return box.text().empty() || ownFill(&box, box.text()); }

void UnsavedWork::closeUnrestored(ui::Form& form) {
    // Comes before unload so that unsaved() is already false when the form closes.
    forget();
    form.unload();
}

}  // namespace forms::common
