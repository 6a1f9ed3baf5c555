#pragma once
// What the two White Forms share of holding a return: the work typed since the
// last save, settled under the form's own key whenever the form leaves the
// screen (every way it is unloaded, and another return handed over), with the
// words of the forms' own partial save; and the edits each keeps open between
// two presses of a button, completed before the form is asked about or saved.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/common/held_return.h"
#include "forms/common/live_values.h"
#include "forms/common/row_waiting.h"
#include "forms/common/unsaved_work.h"
#include "forms/white/white_rows.h"
#include "ui/settling.h"

namespace ui {
class CommandButton;
class Form;
class Grid;
class TextBox;
}  // namespace ui

namespace forms {

// What the opening of a White Form has from the certificate dialog and the
// master files (an edition's row, state, district and zone) stands over what a
// set saved earlier brings back.
using common::LiveValues;

class WhiteReturn : public common::HoldsReturn, public ui::KeepsWorkOpen {
public:
    std::string heldReturnKey() const override { return returnKey(); }
    bool unsavedWork() const override { return unsaved_.unsaved(); }
    bool saveHeldWork() override {
        if (!savePartialSet()) return false;
        unsaved_.forget();
        return true;
    }
    // A row typed above the other states' list or Section II's and not added.
    bool rowNotAdded() const override { return rows_.waiting() != nullptr; }
    common::RowWaiting waitingRow() const override { return rows_.waitingRow(); }
    void discardWork() override { unsaved_.forget(); }
    std::pair<std::string, std::string> savedWorkBox() const override {
        return {"Partial Save Completed", "Partial Save"};
    }

    // An edit is owed where the member typed a figure into its box that its
    // Update has not stored: the box shows a figure other than when the edit
    // opened (or when a refusal of that figure was last seen), its button can
    // be pressed, and the form holds work not saved. An empty box is no
    // figure: the edit is saved open as it stands, the row keeping its
    // figure. Completing presses Update, its checks included; a refusal
    // leaves the edit open, and what its box then shows is seen.
    bool owesOpenWork() const override;
    bool completeOpenWork() override;

protected:
    // The file key of the return the form holds; empty before the certificate
    // dialog has handed one over.
    virtual std::string returnKey() const = 0;
    // The base of the form's partial-save set.
    virtual std::string partialSetBase() const = 0;
    // Writes the form's partial-save set, the rows waiting above its lists
    // kept whole in it: every write of the set goes through here. A failure
    // has shown its box and throws core::SaveFailed.
    void writePartialSet();
    // The same; false when it failed (shown).
    bool savePartialSet();

    // What names an open edit's row to the member, and whether its Update
    // takes an empty box as 0.
    struct EditRow {
        std::string what;  // "the value for State -> Karnataka"
        bool emptyIsZero = false;
    };
    // An edit the form keeps open between two presses of `button`: the figure
    // is typed into `box`, `closed` is the button's caption while no edit is
    // open, and `row` names the edit's row to the member. An edit of a grid's
    // cell keeps its row (and, with `gridCol`, its column) in the form's own
    // fields; its figure stands in column `figureCol`, or in the kept column
    // when it has none.
    struct KeptEdit {
        ui::CommandButton* button = nullptr;
        ui::TextBox* box = nullptr;
        std::string closed;
        std::function<EditRow()> row;
        ui::Grid* grid = nullptr;
        int* gridRow = nullptr;
        int* gridCol = nullptr;
        std::optional<int> figureCol;
        // A button the edit's own Update may send the member to first (Section
        // II, where a set brought the edit back before Section II was opened
        // again): it writes nothing of the edit's row, and an empty box lets it
        // through.
        ui::CommandButton* updateNeeds = nullptr;
        // What the places box holds with no edit open once this edit has
        // opened; without it the box keeps what it held before any opened.
        std::optional<std::string> placesIdle;
    };
    void keepsEditOpen(KeptEdit edit);
    // The text of a grid's cell, empty where the grid has no such cell.
    static std::string cellText(const ui::Grid& grid, int row, int col);
    // Every button of `form` but the scroll buttons meets the open edits
    // before it does anything: an edit whose box stands empty (a refusal
    // emptied it, or the member did) is no figure, and only its own Update
    // may write it. Any other button stops, the member told which row's edit
    // is open and put in its box, nothing written; the row keeps its figure.
    // Called once, after the form has wired its buttons.
    void editsGuardButtons(ui::Form& form);
    // The hidden working box that carries the open edits into the partial-save
    // set, its one writer once an edit has opened: while an edit is open it
    // names each open edit (a grid's with its row and column); with none open
    // it holds what it held before, or the idle text of an edit that opened
    // (a restore: "0").
    void placesKeptIn(ui::TextBox& box);

    // Whether the edit of `box` is open: the form's own record, whatever its
    // button shows.
    bool editOpen(const ui::TextBox& box) const;
    // The edit of `box` has opened (a grid's on the row and column the form
    // has kept): what the box holds now is no figure of the member's.
    void editOpened(const ui::TextBox& box);
    void editClosed(const ui::TextBox& box);
    // Row `row` of `grid` has been removed: an open edit of a row below it
    // moves up with its row. The box of the open edit of that very row is
    // given back: the edit has lost its row, and the form closes it without
    // writing anything.
    ui::TextBox* rowRemoved(const ui::Grid& grid, int row);
    // A button that reads or writes the grids completes the open edits of
    // `boxes` first (the buttons' guard has let it through, so none of them
    // stands empty): each whose box shows a figure other than the one the
    // form holds is completed by its own Update, checks included. False at
    // the first refusal (the member told, in the edit's box): the button does
    // nothing.
    bool completeEdits(std::initializer_list<const ui::TextBox*> boxes);
    // A restore has set the boxes: each edit the set holds open comes back
    // open on its place (`reopen` shows it, the form's fields set); one whose
    // button the set brought back showing it open, but that stays closed, is
    // closed by `close`; any other is left as restored. A set that names no
    // edit (saved before the places were kept) holds a grid's edit closed and
    // any other as its caption was saved. What the boxes hold is no figure
    // of the member's.
    void editsRestored(const std::function<void(const ui::TextBox&)>& reopen,
                       const std::function<void(const ui::TextBox&)>& close);

    // Every change the member makes counts, so closing asks; what a restore
    // brings back does not.
    common::UnsavedWork unsaved_;
    // The rows above the other states' list and Section II's town list.
    RowsAboveLists rows_{unsaved_};

private:
    struct OpenEdit {
        KeptEdit kept;
        bool open = false;
        std::string openedWith;  // what the box held as the edit opened, or as its refusal was seen
        // A box's own figure as the edit opened (an edit of no grid); unknown
        // for an edit a set brought back open.
        std::optional<std::string> held;
    };
    // The first open edit other than `pressed`'s whose box stands empty, while
    // its button can finish it.
    const OpenEdit* emptiedEdit(const ui::CommandButton* pressed) const;
    // Whether an edit's own Update may go by the guard of the other edits
    // (a closing completing its edits holds no one in).
    bool completing_ = false;
    OpenEdit* editOf(const ui::TextBox& box);
    const OpenEdit* editOf(const ui::TextBox& box) const;
    bool owed(const OpenEdit& edit) const;
    // Whether the edit's box shows other than the figure the form holds for
    // it (its grid cell, or the box's own as it opened).
    bool differs(const OpenEdit& edit) const;
    // Writes the open edits' places into the working box.
    void keepPlaces();
    std::vector<OpenEdit> edits_;
    ui::TextBox* places_ = nullptr;
    bool placesShown_ = false;
    std::string placesIdle_;
};

}  // namespace forms
