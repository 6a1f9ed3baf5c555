#pragma once
// What every form with a partial-save set does when it is closed with unsaved
// changes: it asks whether to save, saves the set on Yes and says so, and stays
// open when the set could not be written. And its Clear All, which deletes the
// set.
#include <functional>
#include <string>
#include <utility>

namespace ui {
class Form;
}

namespace forms::common {

class UnsavedWork;

// Writes the form's partial-save set under `base`; false when it could not be
// written (the save has shown its box and the previous set is whole).
bool savePartialSet(ui::Form& form, const std::string& base);

// Sets the form's controls from its partial-save set under `base`, as the
// form's own changes (not the member's). Restored: the set was there and has
// been put back. Closed: another copy kept the folder busy, or a file of the
// set gives a count beyond what a form holds (its box shown), so nothing was
// set and the form has closed without asking (the next opening restores the
// set).
enum class Restore { None, Restored, Closed };
Restore restorePartialSet(ui::Form& form, UnsavedWork& unsaved, const std::string& base);

// A form's opening work (the header's particulars read, its saved work
// restored) runs before the form is shown, so that a box about what could not
// be read comes before any form, and a form that closes for it never shows;
// then at each later activation. The activation that follows the showing does
// not run it again.
void openBeforeShown(ui::Form& form, std::function<void()> work);

enum class ClosingSave { Declined, Saved, Failed };

// Asks "Do you want to save the form" (Yes, No; "Save") with the form in front
// of the member, who answers with a button. On Yes `save` writes the work
// (false when it could not be written, its box shown) and `doneText` is shown
// under `doneTitle`; then the screen is as it was. Failed means the form must
// stay open: it then stays in front, the member in the control they were
// last in on it (ui::Application::keepInFront).
ClosingSave offerSaveOnClosing(ui::Form& form, const std::function<bool()>& save, const std::string& doneText,
                               const std::string& doneTitle);
// The same, the box's text and title taken once the work is written (they say
// what was written); an empty text shows no box.
ClosingSave offerSaveOnClosing(ui::Form& form, const std::function<bool()>& save,
                               const std::function<std::pair<std::string, std::string>()>& done);

// Clear All: asks whether every record is to be deleted ("Confirm Delete"); on
// Yes deletes the partial-save set under `base`, says so, forgets the form's
// unsaved work and unloads the form. A set that could not be deleted is
// reported and the form stays as it was; a folder that another copy keeps
// busy is reported as busy, as a save is.
void clearAll(ui::Form& form, UnsavedWork& unsaved, const std::string& base);

}  // namespace forms::common
