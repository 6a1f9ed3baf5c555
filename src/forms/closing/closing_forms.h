#pragma once
// What the closing forms of a Yellow return share: the return header that they
// carry and hand on, its file key, and the saved work of a form kept as a
// partial-save set (restored once per opening, offered for saving on closing).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "forms/common/held_return.h"
#include "forms/common/unsaved_work.h"

namespace ui {
class Form;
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
// (the volume and the number exactly, the edition and the centre as a reader
// reads them: core::samePlace). Empty when there is none or the file cannot be read.
// A folder that another copy keeps busy is not read: its box is shown and
// FolderBusy (marked shown) raised, for the form to close rather than show an
// empty record that a save would write over the saved one.
std::vector<std::string> savedPageRecord(const ui::Form& form, const std::string& path, std::size_t minFields);

// Writes a form's page record whole: the one line `lineOf` makes from the
// current volume. False when it could not be written (the failure shown).
bool writePageRecord(ui::Form& form, const std::string& path,
                     const std::function<std::string(const std::string& volume)>& lineOf);

// A form's work kept as a partial-save set under a base built from its header.
// Restoring or writing the set settles the form's record of unsaved work.
class PartialSet {
public:
    PartialSet(ui::Form& form, std::function<std::string()> base, common::UnsavedWork& unsaved);

    // Restores the set when the form opens a return: the first time, or when
    // the base has changed since; never again over what was entered since.
    // True when a set was restored.
    bool restoreOnce();
    // Restores the set under the current base, if there is one; what it fills
    // in is no change by the member, and the work counts as saved. What the
    // hand-over gave the form for this opening (the return header, the
    // publication's name, the browser path) stands over what the set saved.
    // True when a set was restored.
    bool restore();
    // Boxes the hand-over fills with the publication's name for the member to
    // confirm or correct: one the set holds as the hand-over filled it then
    // (the set's publication's name) takes the name handed over now; one the
    // member changed comes back as typed.
    void publicationFilledIn(std::vector<std::string> boxes) { publicationBoxes_ = std::move(boxes); }
    // Deletes the set under the current base (the work it held has gone on
    // elsewhere) and forgets the work; false when there was none or a file stayed.
    bool discard();

    // Writes the set; false when it could not be written (the box has been shown).
    bool save();
    // Writes the set and forgets the work; false when it could not be written (shown).
    bool saveHeld();
    // Writes the set and reports "Partial Save completed"; forgets the work.
    bool saveAndReport();

private:
    ui::Form& form_;
    std::function<std::string()> base_;
    common::UnsavedWork& unsaved_;
    std::string opened_;
    std::vector<std::string> publicationBoxes_;
};

}  // namespace forms::closing
