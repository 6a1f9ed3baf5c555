// The edits the White Forms keep open between Edit and Update: known by the
// form's own record of them (their rows and columns kept, following the rows
// as rows go), completed as their own Update completes them wherever the form
// is saved, closed, handed another return or a button reads the grids, and
// carried open through a partial-save set.
#include "forms/white/white_return.h"

#include <map>
#include <utility>

#include "core/clsFileTransaction.h"
#include "core/text.h"
#include "forms/white/white_rows.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/form.h"

namespace forms {

namespace {

// The place of an open edit in the working box: the box's name, and for an
// edit of a grid its row and column ("txtEditSec2:2:3"); places are separated
// by a blank.
std::map<std::string, std::pair<int, int>> placesIn(const std::string& text) {
    std::map<std::string, std::pair<int, int>> out;
    for (const auto& [name, wholes] : namedWholes(text)) {
        // A bare name gets 0, 0 and a name with two numbers its row and column; any other count of
        // numbers drops the entry, so that edit is not found.
        if (wholes.empty()) out[name] = {0, 0};
        else if (wholes.size() == 2) out[name] = {wholes[0], wholes[1]};
    }
    return out;
}

}  // namespace

void WhiteReturn::writePartialSet() {
    // The waiting rows are kept before the set is written; afterwards would be too late for this
    // set.
    rows_.keep();
    core::clsFileTransaction(dynamic_cast<ui::Form&>(*this).app()).DoPartialSave(dynamic_cast<ui::Form&>(*this),
                                                                                 partialSetBase());
}

bool WhiteReturn::savePartialSet() {
    try {
        writePartialSet();
    } catch (const core::SaveFailed&) {
        return false;
    }
    return true;
}

// The order of these calls is the order in which closing completes the edits. Button and box must
// be set, since later code uses them unchecked.
void WhiteReturn::keepsEditOpen(KeptEdit edit) {
    OpenEdit e{std::move(edit)};
    e.openedWith = e.kept.box->text();
    edits_.push_back(std::move(e));
}

std::string WhiteReturn::cellText(const ui::Grid& grid, int row, int col) {
    if (row < 0 || row >= grid.rows() || col < 0 || col >= grid.cols()) return {};
    return grid.textMatrix(row, col);
}

void WhiteReturn::editsGuardButtons(ui::Form& form) {
    for (ui::Control* c : form.controls()) {
        auto* button = dynamic_cast<ui::CommandButton*>(c);
        if (!button || ui::Form::isScrollButton(button->name())) continue;
        // The old handler is moved into the closure before the new one is assigned, so it runs
        // behind the guard. The closure keeps `this`, which must live as long as the buttons can
        // be clicked.
        button->Click = [this, button, pressed = std::move(button->Click)] {
            // While completeOpenWork runs, the check is off, so an empty box elsewhere can't stop
            // an Update it presses.
            if (const OpenEdit* e = completing_ ? nullptr : emptiedEdit(button)) {
                const EditRow row = e->kept.row();
                e->kept.box->form().app().msgBox("The edit of " + row.what +
                                                     " is still open. Enter a value and click Update" +
                                                     (row.emptyIsZero ? " (an empty box is taken as 0)." : "."),
                                                 ui::Buttons::OK, ui::Icon::Information, std::string("Edit"));
                if (e->kept.box->effectivelyEnabled() && e->kept.box->effectivelyVisible()) e->kept.box->setFocus();
                return;
            }
            if (pressed) pressed();
        };
    }
}

// An edit whose button is disabled is passed over, as the member could not finish it and the other
// buttons would stay blocked.
const WhiteReturn::OpenEdit* WhiteReturn::emptiedEdit(const ui::CommandButton* pressed) const {
    for (const OpenEdit& e : edits_)
        if (e.open && e.kept.button != pressed && e.kept.updateNeeds != pressed &&
            e.kept.button->effectivelyEnabled() && e.kept.box->text().empty())
            return &e;
    return nullptr;
}

void WhiteReturn::placesKeptIn(ui::TextBox& box) { places_ = &box; }

WhiteReturn::OpenEdit* WhiteReturn::editOf(const ui::TextBox& box) {
    for (OpenEdit& e : edits_)
        if (e.kept.box == &box) return &e;
    return nullptr;
}

const WhiteReturn::OpenEdit* WhiteReturn::editOf(const ui::TextBox& box) const {
    for (const OpenEdit& e : edits_)
        if (e.kept.box == &box) return &e;
    return nullptr;
}

bool WhiteReturn::editOpen(const ui::TextBox& box) const {
    const OpenEdit* e = editOf(box);
    return e && e->open;
}

void WhiteReturn::editOpened(const ui::TextBox& box) {
    OpenEdit* e = editOf(box);
    if (e) {
        e->open = true;
        e->openedWith = box.text();
        e->held = box.text();
    }
    keepPlaces();
    // Set after keepPlaces, which at the first opening stores the box's current text as the idle
    // text and would overwrite this one.
    if (e && e->kept.placesIdle) placesIdle_ = *e->kept.placesIdle;
}

void WhiteReturn::editClosed(const ui::TextBox& box) {
    if (OpenEdit* e = editOf(box)) e->open = false;
    keepPlaces();
}

// With edits on rows 3 and 5, removing row 3 returns the box of the first and moves the second to
// 4. The first stays marked open until editClosed is called for it.
ui::TextBox* WhiteReturn::rowRemoved(const ui::Grid& grid, int row) {
    ui::TextBox* lost = nullptr;
    for (OpenEdit& e : edits_) {
        if (!e.open || e.kept.grid != &grid) continue;
        if (*e.kept.gridRow == row) lost = e.kept.box;
        else if (*e.kept.gridRow > row) --*e.kept.gridRow;
    }
    keepPlaces();
    return lost;
}

bool WhiteReturn::differs(const OpenEdit& e) const {
    const KeptEdit& k = e.kept;
    if (!k.grid) return !e.held || k.box->text() != *e.held;
    const int row = *k.gridRow, col = k.figureCol ? *k.figureCol : (k.gridCol ? *k.gridCol : 0);
    // Editable rows run from the fixed rows to the last but one: with 6 rows, 1 of them fixed,
    // rows 1 to 4. A place outside counts as changed, so the Update is pressed rather than
    // skipped.
    if (row < k.grid->fixedRows() || row > k.grid->rows() - 2 || col < 0 || col >= k.grid->cols()) return true;
    return k.box->text() != k.grid->textMatrix(row, col);
}

bool WhiteReturn::completeEdits(std::initializer_list<const ui::TextBox*> boxes) {
    for (const ui::TextBox* box : boxes) {
        OpenEdit* e = editOf(*box);
        if (!e || !e->open || !e->kept.button->effectivelyEnabled() || !differs(*e)) continue;
        // The Update moves the grid's current cell to the edited one; the
        // button pressed acts on the cell the member chose.
        ui::Grid* grid = e->kept.grid;
        const int row = grid ? grid->row() : 0, col = grid ? grid->col() : 0;
        e->kept.button->fireClick();
        // The open mark is cleared through editClosed, so an edit still open here means a refusal.
        // Edits completed before it stay completed.
        if (e->open) return false;
        // The Update may have left fewer rows or columns, so the cell is chosen again only if it
        // still exists.
        if (grid && row < grid->rows() && col < grid->cols()) {
            grid->setRow(row);
            grid->setCol(col);
        }
    }
    return true;
}

void WhiteReturn::keepPlaces() {
    if (!places_) return;
    std::string text;
    for (const OpenEdit& e : edits_) {
        if (!e.open) continue;
        const KeptEdit& k = e.kept;
        if (!text.empty()) text += ' ';
        text += k.box->name();
        if (k.grid)
            text += ':' + std::to_string(*k.gridRow) + ':' +
                    std::to_string(k.gridCol ? *k.gridCol : k.figureCol.value_or(0));
    }
    if (text.empty()) {
        // The idle text goes back once, as the last edit closes; otherwise the box is left
        // untouched.
        if (placesShown_) places_->setText(placesIdle_);
        placesShown_ = false;
        return;
    }
    // Taken at the first opening only; a second edit opening would otherwise store the first one's
    // places as idle text.
    if (!placesShown_) placesIdle_ = places_->text();
    placesShown_ = true;
    places_->setText(text);
}

void WhiteReturn::editsRestored(const std::function<void(const ui::TextBox&)>& reopen,
                                const std::function<void(const ui::TextBox&)>& close) {
    std::map<std::string, std::pair<int, int>> saved;
    bool named = false;
    if (places_) {
        saved = placesIn(places_->text());
        for (const OpenEdit& e : edits_) named = named || saved.count(e.kept.box->name());
    }
    for (OpenEdit& e : edits_) {
        const KeptEdit& k = e.kept;
        const bool shownOpen = k.button->caption() != k.closed;
        bool open = false;
        if (!named) {
            open = !k.grid && shownOpen;
        } else if (const auto it = saved.find(k.box->name()); it != saved.end()) {
            open = true;
            if (k.grid) {
                const auto [row, col] = it->second;
                // A saved row or column outside the restored grid's editable range leaves the edit
                // closed.
                open = row >= k.grid->fixedRows() && row <= k.grid->rows() - 2 && col >= 0 && col < k.grid->cols();
                if (open) {
                    *k.gridRow = row;
                    if (k.gridCol) *k.gridCol = col;
                }
            }
        }
        e.open = open;
        e.openedWith = k.box->text();
        // Cleared so that differs() reports a change for an edit outside a grid, and completeEdits
        // presses its Update after a restore.
        e.held.reset();
        if (open) reopen(*k.box);
        else if (shownOpen) close(*k.box);
    }
    // The working box held the places of the set: with none open it holds what
    // a form that opened no edit holds.
    placesShown_ = named;
    // With names found, keepPlaces replaces them by 0 if no edit reopened; without names, a
    // reopened edit makes it take the box's own text instead of this.
    placesIdle_ = "0";
    keepPlaces();
}

// Opened with 120, a box showing 150 is owed; if 150 is refused and left standing, it is not owed
// again until another figure is typed.
bool WhiteReturn::owed(const OpenEdit& e) const {
    const ui::TextBox& box = *e.kept.box;
    return e.open && e.kept.button->effectivelyEnabled() && !box.text().empty() && box.text() != e.openedWith &&
           unsaved_.unsaved();
}

bool WhiteReturn::owesOpenWork() const {
    for (const OpenEdit& e : edits_)
        if (owed(e)) return true;
    return false;
}

bool WhiteReturn::completeOpenWork() {
    // Each edit is completed by its own Update, whatever another edit's box holds.
    completing_ = true;
    // The destructor clears the flag on every way out, an exception from a handler included; left
    // set, it would switch the buttons' guard off for good.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{completing_};
    for (OpenEdit& e : edits_) {
        if (!owed(e)) continue;
        e.kept.button->fireClick();
        if (e.open) {
            // Later edits are not tried after a refusal, and the refused text is recorded as seen.
            e.openedWith = e.kept.box->text();
            return false;
        }
    }
    return true;
}

}  // namespace forms
