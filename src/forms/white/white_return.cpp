// The edits the White Forms keep open between Edit and Update, completed as
// their own Update completes them wherever the form is saved, closed or handed
// another return.
#include "forms/white/white_return.h"

#include "ui/control.h"

namespace forms {

namespace {

bool isOpen(const ui::CommandButton& button, const std::string& closed) { return button.caption() != closed; }

}  // namespace

void WhiteReturn::keepsEditOpen(ui::CommandButton& button, ui::TextBox& box, std::string closed) {
    edits_.push_back({&button, &box, std::move(closed), box.text()});
}

void WhiteReturn::editOpened(const ui::TextBox& box) {
    for (OpenEdit& e : edits_)
        if (e.box == &box) e.openedWith = box.text();
}

void WhiteReturn::editsRestored() {
    for (OpenEdit& e : edits_) e.openedWith = e.box->text();
}

bool WhiteReturn::owed(const OpenEdit& e) const {
    return isOpen(*e.button, e.closed) && e.button->effectivelyEnabled() && e.box->text() != e.openedWith &&
           unsaved_.unsaved();
}

bool WhiteReturn::owesOpenWork() const {
    for (const OpenEdit& e : edits_)
        if (owed(e)) return true;
    return false;
}

bool WhiteReturn::completeOpenWork() {
    for (OpenEdit& e : edits_) {
        if (!owed(e)) continue;
        e.button->fireClick();
        if (isOpen(*e.button, e.closed)) {
            e.openedWith = e.box->text();
            return false;
        }
    }
    return true;
}

}  // namespace forms
