#pragma once
// The forms that hold the work of one return at a time, and the one step by
// which a return is handed to forms: each is made ready for it (done with any
// other return it holds), and only then does each take the return's header.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/common/row_waiting.h"
#include "ui/settling.h"

namespace core {
class SavedFiles;
}
namespace ui {
class Form;
class TextBox;
}  // namespace ui

namespace forms::common {

// The file key of the return header a form carries in its labels lblCertNum,
// lblAuditPeriod, lblEdition, lblPrintingCentre, lblFreq and lblCirculationSel.
std::string headerKey(const ui::Form& form);

// A form that holds the work of one return at a time and receives returns by
// hand-over: the entries of one return must never stand under another's header.
// Whichever way it is unloaded, it first settles its work as settleHeldWork
// does: a Yes whose save fails, or that meets a row not added (a box says
// so, with the form in front, and nothing is saved), keeps it loaded.
class HoldsReturn : public ui::SettlesBeforeUnload {
public:
    ~HoldsReturn() override = default;
    bool settleBeforeUnload() final;
    // The file key of the return whose work the form holds, from its header as
    // it stands; empty while it holds none.
    virtual std::string heldReturnKey() const = 0;
    // True while the form holds changes not yet saved.
    virtual bool unsavedWork() const = 0;
    // Saves the work under the held return's key without asking; false when it
    // could not be written (the failure has been shown).
    virtual bool saveHeldWork() = 0;
    // Forgets the changes not yet saved, so that the form closes without asking.
    virtual void discardWork() = 0;
    // The forms the unsaved work was typed on, in the order their questions
    // come, each asked about with it in front: the form itself, unless it holds
    // the work of several forms.
    virtual std::vector<ui::Form*> formsWithUnsavedWork();
    // Saves the unsaved work typed on `on`, one of formsWithUnsavedWork(), as
    // saveHeldWork() does.
    virtual bool saveHeldWorkOn(ui::Form& on);
    // What the box after saveHeldWork() says (text, title): what was written.
    // An empty text shows no box.
    virtual std::pair<std::string, std::string> savedWorkBox() const {
        return {"Partial Save completed", "Partial save"};
    }
    // True for a form that stays loaded when it receives another return, because
    // its own restore starts it afresh; any other form is unloaded for it.
    virtual bool startsAfreshItself() const { return false; }
    // True for a form whose saved work the road restores at every opening of a
    // return, the same one again included: entries not saved yet are offered
    // for saving before that restore would go over them. A form the road
    // restores with its own read (RestoredWithRoad) is one.
    virtual bool restoredByRoadAtEveryOpening() const;
    // True while a row typed in the boxes above a list has not been added to
    // it: typing that the form's save does not keep. A Yes to the save question
    // then tells the member so and saves nothing: the form stays as it was,
    // the row in its boxes.
    virtual bool rowNotAdded() const { return false; }
    // Where rowNotAdded(): the row as the member is told about it (what Add
    // lacks to take it, if anything) and the box the member is put in once
    // told. A form that names no box keeps the member where they were.
    virtual RowWaiting waitingRow() const { return {}; }
};

// A form of another folder whose saved work a road reads in the same read as
// its own (one hold of the folder's lock), so that the road never opens with
// one form restored and another not.
class RestoredWithRoad {
public:
    virtual ~RestoredWithRoad() = default;
    // The files its restore reads, for the header it holds.
    virtual std::vector<std::string> savedFiles() const = 0;
    // Restores from those files, read together with the road's own.
    virtual void restoreFrom(const core::SavedFiles& files) = 0;
};

// Settles the work a form holds before it goes or another return (or the same
// one again) is handed to it. The control the member was last in on it is
// settled first, when the member changed it (ui::Application::settleControlOf),
// so that what it fills is in the save, then the work the form keeps open
// between two presses (ui::Application::settleOpenWorkOf); a check that
// refuses ends the settling there, the member where the check put them,
// nothing asked. Then
// changes not yet saved are offered for saving under the held return's key ("Do you want to save the form", Yes and No, "Save", asked for
// each form they were typed on, with it in front; a save is then announced as
// savedWorkBox says), then forgotten. False when they could not be saved (or
// the control refused): the form keeps them, and nothing is to be handed over.
bool settleHeldWork(ui::Form& form);

// One control a hand-over writes: a caption, or the text of a text box; `index`
// names an element of a control array.
struct HandedValue {
    std::string control, value;
    std::optional<int> index;
};

// What a hand-over of a Yellow return writes: the six captions of the return's
// header (which make its file key) into the same-named labels, then further
// controls in order.
struct ReturnHeader {
    std::string certNum, auditPeriod, edition, printingCentre, freq, circulationSel;
    std::vector<HandedValue> more;

    // The header a form carries in its six labels.
    static ReturnHeader of(const ui::Form& form);
    // The same header with one more control to write.
    ReturnHeader with(std::string control, std::string value, std::optional<int> index = std::nullopt) const;
    std::string key() const;
};

// What a hand-over of a White return writes: the certificate number into
// lblCertNum, the edition's row in the edition list into txtArrNum, the edition
// into lblTownName and the browser path into txtPathToIE. The audit period is
// not written (the form reads the current one itself) but is part of the file key.
// The edition is the name the return is kept under (core::keptWhiteEdition),
// taken as a reader reads it: blanks at its ends, as the edition list may
// ship it ("Pune "), are no part of its name, on the form, in its documents
// or in its file key.
struct WhiteHeader {
    std::string certNum, auditPeriod, edition, editionRow, browserPath;

    std::string key() const;
    std::string shownEdition() const;
};

// Hands the return to the forms of a road. Every form is made ready for it
// first: a form that holds another return is done with it (changes not yet
// saved offered for saving under the earlier key, then the form unloaded, so
// that the new return starts from its fresh state and restores its own saved
// work; one that starts afresh itself stays loaded for its restore). The same
// return again keeps a form's entries not yet saved, unless the road restores
// the form at every opening (restoredByRoadAtEveryOpening): then they are
// offered for saving as for another return, never restored over. Only when
// all are ready does each take the header, shown from its top
// (ui::Form::scrollToTop). Returns the forms that took it, in
// the order given (a fresh instance after an unload; nullptr stays nullptr),
// or nothing when a form kept earlier work that could not be saved (shown):
// then no form has taken the return.
[[nodiscard]] std::optional<std::vector<ui::Form*>> handOverReturn(const std::vector<ui::Form*>& road,
                                                                   const ReturnHeader& header);
// One form of a road and the header a hand-over writes into it.
struct Handing {
    ui::Form* form;
    ReturnHeader header;
};
// The same where the forms take the return with headers of their own (the
// same return with other controls written, or the order's "Average"
// circulation): every form settles its work before any takes its header.
[[nodiscard]] std::optional<std::vector<ui::Form*>> handOverReturn(const std::vector<Handing>& road);
// The same for one form: the form that took the header, or nullptr.
[[nodiscard]] ui::Form* handOverReturn(ui::Form& to, const ReturnHeader& header);
[[nodiscard]] ui::Form* handOverReturn(ui::Form& to, const WhiteHeader& header);

// Makes forms that a road reaches later ready for the return of `key` at its
// hand-over, without handing it to them yet: each that holds another return
// is done with it as a hand-over does it (what the member left in it settled,
// its changes not yet saved offered for saving under the earlier key, with it
// in front) and goes, so that the road finds it fresh. A form of the same
// return, or one that starts afresh itself, stays as it is. False when one
// kept work that could not be saved (shown): then none has gone.
[[nodiscard]] bool releaseForReturn(const std::vector<ui::Form*>& forms, const std::string& key);

}  // namespace forms::common
