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
#include "forms/common/unsaved_work.h"
#include "ui/settling.h"

namespace ui {
class CommandButton;
class Grid;
class TextBox;
}  // namespace ui

namespace forms {

class WhiteReturn : public common::HoldsReturn, public ui::KeepsWorkOpen {
public:
    std::string heldReturnKey() const override { return returnKey(); }
    bool unsavedWork() const override { return unsaved_.unsaved(); }
    bool saveHeldWork() override {
        if (!savePartialSet()) return false;
        unsaved_.forget();
        return true;
    }
    void discardWork() override { unsaved_.forget(); }
    std::pair<std::string, std::string> savedWorkBox() const override {
        return {"Partial Save Completed", "Partial Save"};
    }

    // An edit is owed where the member typed a figure into its box that its
    // Update has not stored: the box shows other than when the edit opened
    // (or when a refusal of that figure was last seen), its button can be
    // pressed, and the form holds work not saved. Completing presses Update,
    // its checks included; a refusal leaves the edit open, and what its box
    // then shows is seen.
    bool owesOpenWork() const override;
    bool completeOpenWork() override;

protected:
    // The file key of the return the form holds; empty before the certificate
    // dialog has handed one over.
    virtual std::string returnKey() const = 0;
    // Writes the form's partial-save set; false when it failed (shown).
    virtual bool savePartialSet() = 0;

    // An edit the form keeps open between two presses of `button`: the figure
    // is typed into `box`, and `closed` is the button's caption while no edit
    // is open. An edit of a grid's cell keeps its row (and, with `col`, its
    // column) in the form's own fields; its figure stands in column
    // `figureCol`, or in the kept column when that is -1.
    void keepsEditOpen(ui::CommandButton& button, ui::TextBox& box, std::string closed);
    void keepsEditOpen(ui::CommandButton& button, ui::TextBox& box, std::string closed, ui::Grid& grid, int& row,
                       int* col, int figureCol);
    // The hidden working box that carries the open edits into the partial-save
    // set: while an edit is open it names each open edit (a grid's with its row
    // and column); with none open it holds what it held before.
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
    // A button that reads or writes the grids meets the open edits of `boxes`
    // first: each whose box shows a figure other than the one the form holds
    // is completed by its own Update, checks included. False at the first
    // refusal (the member told, in the edit's box): the button does nothing.
    bool completeEdits(std::initializer_list<const ui::TextBox*> boxes);
    // A restore has set the boxes: each edit the set holds open comes back
    // open on its place (`reopen` shows it, the form's fields set), any other
    // is closed (`close`). A set that names no edit (saved before the places
    // were kept) holds a grid's edit closed and any other as its caption was
    // saved. What the boxes hold is no figure of the member's.
    void editsRestored(const std::function<void(const ui::TextBox&)>& reopen,
                       const std::function<void(const ui::TextBox&)>& close);

    // Every change the member makes counts, so closing asks; what a restore
    // brings back does not.
    common::UnsavedWork unsaved_;

private:
    struct OpenEdit {
        ui::CommandButton* button;
        ui::TextBox* box;
        std::string closed;
        ui::Grid* grid = nullptr;
        int* row = nullptr;
        int* col = nullptr;
        int figureCol = -1;
        bool open = false;
        std::string openedWith;  // what the box held as the edit opened, or as its refusal was seen
        // A box's own figure as the edit opened (an edit of no grid); unknown
        // for an edit a set brought back open.
        std::optional<std::string> held;
    };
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
