#pragma once
// Whether a form holds work that its save has not written yet: the one record
// every form that asks before losing typed work keeps.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace ui {
class Control;
class Form;
class TextBox;
}  // namespace ui

namespace forms::common {

class UnsavedWork {
public:
    UnsavedWork() = default;
    // `written` gives what the form's save would write now. A noted change then
    // counts only while that differs from what it was when the work was last
    // forgotten (an entry typed and typed back is no unsaved work), and nothing
    // counts before the first forget.
    explicit UnsavedWork(std::function<std::string()> written);

    // A change that alters what the form's save writes; not noted while the form
    // fills itself (a Quiet lives).
    void note() {
        if (quiet_ == 0) noted_ = true;
    }

    bool unsaved() const;
    // The work has been saved or discarded.
    void forget();

    // While one lives, changes are the form's own (a restore, a fill from a
    // master file, a hand-over) and are not noted.
    class Quiet {
    public:
        explicit Quiet(UnsavedWork& work) : work_(work) { ++work_.quiet_; }
        ~Quiet() { --work_.quiet_; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        UnsavedWork& work_;
    };
    bool quiet() const { return quiet_ > 0; }

    // Notes every change of the control's value (a box's text, a check's or
    // an option's value, a list's choice, a picker's date) made while it has
    // the focus (what the member types, clicks or picks; a restore or a
    // hand-over sets values without it). Such an edit counts only while the
    // control shows something other than it did before the member's first
    // edit since the work was last forgotten (see editShows): a box typed and
    // typed back, a check clicked twice, a list or a picker put back on what
    // it showed is no work; a figure the member deleted over one saved is. An
    // option counts with the others of its group (a click on one clears
    // them). With `written`, what the save would write must differ too. The
    // control's own Change or Click handler keeps running, after the note.
    void watch(ui::Control& control);
    // The same for every text box, check box, option button, list and picker
    // of the form, each keeping its own handlers; its grids and list views
    // are known too, for noteChangeOf.
    void watchEdits(ui::Form& form);
    // The member changed a watched control that takes no focus for it (a
    // grid or a list view filled or emptied by a command, a row added,
    // deleted or a cell edited through the form's buttons): it counts as an
    // edit of that control, compared as one, so a row added then deleted or
    // a cell put back is no change. A control not watched counts as a note().
    void noteChangeOf(ui::Control& control);
    // What the member typed into `box` (an edit box whose figure a command
    // wrote into a grid's cell, noted there with noteChangeOf) has been
    // carried over and the box given back to the form: its own edit no longer
    // counts.
    void entryCarried(ui::TextBox& box);

    // Sets the box's text as the form's own fill (a figure box emptied or
    // given its "0" as the focus passes): no change by the member; the box
    // showing it counts as empty.
    void fill(ui::TextBox& box, const std::string& text);
    // Empties a box that holds the form's own figure for nothing (its "0"), as
    // the focus enters it: what it held counts as the form's own fill, so the
    // member typing it back is no change.
    void emptyOwnFill(ui::TextBox& box);
    // Declares, once for the box, that the form fills it with `text` whenever
    // it is left empty (a figure box's "0"): the box showing it counts as
    // empty even before the form first filled it, so the member typing it is
    // no change, and a box above a list holding it holds no row. The fill
    // itself is fillIfEmpty, which gives the declared text.
    void fillsWhenEmpty(ui::TextBox& box, const std::string& text);
    // The box, left empty, gets the text declared for it with fillsWhenEmpty,
    // as the form's own fill. A box with no declaration is a fault of the
    // form's (std::logic_error): its fill would count as the member's typing.
    void fillIfEmpty(ui::TextBox& box);
    // Whether the box holds nothing, or what the form last filled it with or
    // fills it with when it is left empty.
    bool holdsOwnFill(const ui::TextBox& box) const;

    // The form's saved work could not be read (another copy keeps its folder
    // busy; the box has been shown): nothing the form holds is the member's,
    // and it closes without asking, so that no emptied form is typed into and
    // saved over the saved work. The next opening restores it.
    void closeUnrestored(ui::Form& form);

private:
    std::function<std::string()> written_;
    std::optional<std::string> settled_;  // what `written_` gave at the last forget
    // Each watched control's value after its latest change, or when the work
    // was last forgotten.
    std::map<ui::Control*, std::string> known_;
    std::map<const ui::Control*, std::string> before_;  // what each edited control held before the member's edit
    std::map<const ui::TextBox*, std::string> fills_;   // what the form last filled each box with
    std::map<const ui::TextBox*, std::string> emptyFills_;  // what the form fills each box left empty with
    // Whether `text` is the form's own fill of `box` (see fill, fillsWhenEmpty).
    bool ownFill(const ui::Control* box, const std::string& text) const;
    // Whether a watched control, edited by the member, shows other than before
    // the edit. The form's own fill of an empty box counts as empty, before
    // and after: a box the form filled with "0" and the member typed back to
    // "0" shows what it did.
    bool editShows() const;
    // A watched control changed: what it held before counts as before the
    // member's edit when the member made the change. An option's group is seen
    // with it.
    void seen(ui::Control& control);
    bool noted_ = false;
    int quiet_ = 0;
};

}  // namespace forms::common
