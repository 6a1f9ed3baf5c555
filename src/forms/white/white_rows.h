#pragma once
// The rows a White Form takes above its lists: the lists that say what a row's
// figures are for (a zone and a state; a state, a district and a town) and the
// boxes its figures are typed into. A row waits to be added while one of its
// boxes holds what the member typed; what a partial-save set keeps of such a
// row comes back whole, its lists chosen as they were, or not at all.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class ComboBox;
class CommandButton;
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

class RowsAboveLists {
public:
    explicit RowsAboveLists(const common::UnsavedWork& unsaved) : unsaved_(unsaved) {}

    // A row: its lists in the order they are chosen (each filling the next),
    // its figure boxes in their tab order, and the button that adds it. A
    // row whose Add is greyed (the other states once Section II is open)
    // can never be added: it is told as one its list no longer takes.
    void row(std::vector<ui::ComboBox*> lists, std::vector<ui::TextBox*> figures, const ui::CommandButton& add);
    // The hidden working box that carries the choices of the rows waiting
    // into the partial-save set.
    void keptIn(ui::TextBox& box) { kept_ = &box; }

    // The first box, rows in order, holding what the member typed (neither
    // nothing nor the form's own fill): the row waiting. nullptr when none.
    ui::TextBox* waiting() const;
    // The same, as the member is told of it.
    common::RowWaiting waitingRow() const;

    // Before the form's set is written: the working box names the choice of
    // every list of each row waiting ("cmbSelectZone:1 cmbSelectState:4"),
    // and nothing when no row waits.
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
    };
    ui::TextBox* waitingIn(const Row& row) const;
    const common::UnsavedWork& unsaved_;
    std::vector<Row> rows_;
    ui::TextBox* kept_ = nullptr;
    std::map<const ui::ComboBox*, std::string> left_;  // the choice each list was last left or restored with
};

}  // namespace forms
