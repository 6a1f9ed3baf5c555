#pragma once
// The rows a White Form takes above its lists: the lists that say what a row's
// figures are for (a zone and a state; a state, a district and a town) and the
// boxes its figures are typed into. A row waits to be added while one of its
// boxes holds what the member typed; what a partial-save set keeps of such a
// row comes back whole, its lists chosen as they were, or not at all.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/dialogs.h"

namespace ui {
class Application;
class ComboBox;
class CommandButton;
class Control;
class TextBox;
}  // namespace ui

namespace forms {

// The items of a working box's text, separated by blanks: each a name and
// the whole numbers that follow it, each after a ":" ("txtEditSec2:2:3",
// "cmbSelectZone:1", "txtForEdit"). An item with a number that is not one is
// left out.
std::vector<std::pair<std::string, std::vector<int>>> namedWholes(const std::string& text);

namespace common {
class UnsavedWork;
struct RowWaiting;
}

// Why Add turns a row above a list away, as Add tells it: its words, the
// title and icon of its box, the box or list they are about, whether Add puts
// the member there, and the box Add empties. Add shows it with refuseAdd; a
// row waiting that Add would refuse is told in the same words, the member put
// in that box or list.
struct AddRefusal {
    std::string text;
    std::optional<std::string> title;  // none: the program's title
    ui::Icon icon = ui::Icon::None;
    ui::Control* concerned = nullptr;
    bool focus = false;
    ui::TextBox* emptied = nullptr;
};
// The first refusal of Add's checks of its row, in Add's order; nothing where
// Add takes the row. Add reads it, and so does what a row waiting is told.
using AddRule = std::function<std::optional<AddRefusal>()>;

// Shows Add's refusal as Add does.
void refuseAdd(ui::Application& app, const AddRefusal& refusal);
// What the figure checks refuse in a box (each empties the box and puts the
// member in it): CheckTextBoxValWithOpts with every check but the blank one
// where `blankToo` is false, and CheckTextBoxVal.
std::optional<AddRefusal> figureRefusal(ui::TextBox& box, bool blankToo);
std::optional<AddRefusal> plainFigureRefusal(ui::TextBox& box);

class RowsAboveLists {
public:
    explicit RowsAboveLists(const common::UnsavedWork& unsaved) : unsaved_(unsaved) {}

    // A row: its lists in the order they are chosen (each filling the next),
    // its figure boxes in their tab order, the button that adds it and the
    // checks that Add makes of it. A row whose Add is greyed (the other
    // states once Section II is open) can never be added: it is told as one
    // its list no longer takes. One Add would refuse is told in Add's words.
    void row(std::vector<ui::ComboBox*> lists, std::vector<ui::TextBox*> figures, const ui::CommandButton& add,
             AddRule refusal);
    // The hidden working box that carries the choices of the rows waiting
    // into the partial-save set.
    void keptIn(ui::TextBox& box) { kept_ = &box; }

    // The first box, rows in order, holding what the member typed (neither
    // nothing nor the form's own fill): the row waiting. nullptr when none.
    ui::TextBox* waiting() const;
    // The same, as the member is told of it.
    common::RowWaiting waitingRow() const;

    // Before the form's set is written (WhiteReturn::writePartialSet, the
    // one writer): the working box names the choice of every list of each
    // row waiting ("cmbSelectZone:1 cmbSelectState:4"), and nothing when no
    // row waits.
    void keep();
    // After the set has set the boxes and the lists (the lists' items
    // included): each row whose figures came back is chosen again in its
    // lists, in order, as it was saved. A row whose choices the set does not
    // hold, or no longer fit its lists, comes back empty: no figure stands
    // without what it was typed for.
    void restored();

    // The member leaves a list whose choice fills the list after it (a zone
    // its states, a state its districts): true where it is left with the
    // choice it was last left with (or restored with), so the list after it
    // is not filled afresh and a row chosen stays whole whichever way the
    // member passes through its lists.
    bool leftAsBefore(const ui::ComboBox& list);

private:
    struct Row {
        std::vector<ui::ComboBox*> lists;
        std::vector<ui::TextBox*> figures;
        const ui::CommandButton* add;
        AddRule refusal;
    };
    ui::TextBox* waitingIn(const Row& row) const;
    const common::UnsavedWork& unsaved_;
    std::vector<Row> rows_;
    ui::TextBox* kept_ = nullptr;
    std::map<const ui::ComboBox*, std::string> left_;  // the choice each list was last left or restored with
};

}  // namespace forms
