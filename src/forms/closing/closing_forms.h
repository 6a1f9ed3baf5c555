#pragma once
// What the closing forms of a Yellow return share: the return header that they
// carry and hand on, its file key, and the saved work of a form kept as a
// partial-save set (restored once per opening, marked by the member's edits,
// offered for saving on closing).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "forms/common/held_return.h"

namespace ui {
class Form;
class TextBox;
}  // namespace ui

namespace forms::closing {

using common::headerKey;

// What one closing form hands on to another (common::handOverReturn): its
// return header, the caption of lblPubName and, with `browser`, the text of
// txtPathToIE.
common::ReturnHeader headerHandedOn(const ui::Form& from, bool browser);

// The decoded fields of the newspaper page record kept in `path` for the
// return of the form's header: the first line of at least `minFields` fields
// whose volume, certificate number, edition and printing centre are the
// current volume and the form's lblCertNum, lblEdition and lblPrintingCentre
// (exact comparisons). Empty when there is none or the file cannot be read.
std::vector<std::string> savedPageRecord(const ui::Form& form, const std::string& path, std::size_t minFields);

// Writes a form's page record whole: the one line `lineOf` makes from the
// current volume. False when it could not be written (the failure shown).
bool writePageRecord(ui::Form& form, const std::string& path,
                     const std::function<std::string(const std::string& volume)>& lineOf);

// A form's work as a partial-save set under a base built from its header.
class SavedWork {
public:
    SavedWork(ui::Form& form, std::function<std::string()> base);

    // Restores the set when the form opens a return: the first time, or when
    // the base has changed since; never again over what was entered since.
    // True when a set was restored.
    bool restoreOnce();
    // Restores the set under the current base, if there is one, and clears
    // the flag. True when a set was restored.
    bool restore();
    // Deletes the set under the current base (the work it held has gone on
    // elsewhere) and clears the flag; false when there was none or a file stayed.
    bool discard();

    // The flag of unsaved changes. Changes made while restoring do not count.
    void markChanged() {
        if (!restoring_) changed_ = true;
    }
    void clearChanged() { changed_ = false; }
    bool changed() const { return changed_; }
    bool restoring() const { return restoring_; }
    // Every change of the box's text made while it has the focus marks the work.
    void watch(ui::TextBox& box);

    // Writes the set; false when it could not be written (the box has been shown).
    bool save();
    // Writes the set and clears the flag; false when it could not be written (shown).
    bool saveHeld();
    // Writes the set and reports "Partial Save completed"; clears the flag.
    bool saveAndReport();
    // On closing with unsaved changes: asks "Do you want to save the form";
    // Yes saves and reports it. A save that fails keeps the form open.
    void askOnClose(bool& cancel);
    // The same for a form that keeps more than the set: `saveAll` writes the
    // set and the rest, false when a write failed (its box shown).
    void askOnClose(bool& cancel, const std::function<bool()>& saveAll);

private:
    ui::Form& form_;
    std::function<std::string()> base_;
    std::string opened_;
    bool changed_ = false, restoring_ = false;
};

}  // namespace forms::closing
