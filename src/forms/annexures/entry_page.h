#pragma once
// What the annexure pages share of their return: the annexure key of a page's
// header, the hand-over from one page to the next, and the entry page that
// holds the entry typed on it for its return.
#include <string>
#include <utility>

#include "forms/annexures/annexure_record.h"
#include "forms/common/held_return.h"
#include "forms/common/unsaved_work.h"

namespace ui {
class Control;
class Form;
}

namespace forms::annexures {

// The annexure key of the page's return header: certificate number, audit
// period, edition, printing centre, frequency and circulation (always, also
// "N.A."), each through the key-part rule, joined without separators.
std::string annexureKey(const ui::Form& page);

// What one annexure page hands on to the next (common::handOverReturn): its
// return header, the browser path and the publication's name.
common::ReturnHeader annexureHeader(const ui::Form& from);
// The way on from one page to the next: the return handed over, `next` shown
// and `from` closed; `from` stays when `next` kept another return's work that
// could not be saved (shown).
void handOnTo(ui::Form& from, ui::Form& next);

// An entry page as its list page fills it. It holds the entry typed on it for
// the return of its header: another return handed to it offers that entry for
// saving under this return, as the page's Submit (a new entry) or Save Data
// (an entry opened from the list) writes it.
class EntryPage : public common::HoldsReturn {
public:
    std::string heldReturnKey() const override;
    bool unsavedWork() const override { return unsaved_.unsaved(); }
    void discardWork() override { unsaved_.forget(); }
    // What the latest saveHeldWork() wrote, under the title "Save".
    std::pair<std::string, std::string> savedWorkBox() const override { return {saved_, "Save"}; }
    // Fills the page's boxes from a record's fields 8 onwards.
    void loadRecord(const Fields& fields);
    // Empties the boxes that "add another" empties.
    void emptyForAdd();
    // The entry the list opened on the page for a change, as the file held it
    // then (entryOf()): Save Data writes over it only where the file still
    // holds it so. None (no line) on a page not opened from the list.
    void openEntry(EntryLines entry) { opened_ = std::move(entry); }
    // The box that takes the focus for another entry.
    virtual ui::Control& firstBox() = 0;

protected:
    // The member's edits since the page last filled itself or wrote its entry;
    // the page watches its boxes once its own handlers are bound.
    common::UnsavedWork unsaved_;
    // What the latest saveHeldWork() wrote; empty when nothing was.
    std::string saved_;
    // The entry opened for a change (openEntry()).
    EntryLines opened_;

private:
    virtual void fillFromRecord(const Fields& fields) = 0;
    virtual void emptyBoxes() = 0;
};

}  // namespace forms::annexures
