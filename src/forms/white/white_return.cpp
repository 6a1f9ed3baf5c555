// The edits the White Forms keep open between Edit and Update: known by the
// form's own record of them (their rows and columns kept, following the rows
// as rows go), completed as their own Update completes them wherever the form
// is saved, closed, handed another return or a button reads the grids, and
// carried open through a partial-save set.
#include "forms/white/white_return.h"

#include <map>
#include <utility>

#include "core/text.h"
#include "ui/control.h"

namespace forms {

namespace {

// The place of an open edit in the working box: the box's name, and for an
// edit of a grid its row and column ("txtEditSec2:2:3"); places are separated
// by a blank.
std::map<std::string, std::pair<int, int>> placesIn(const std::string& text) {
    std::map<std::string, std::pair<int, int>> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string place = text.substr(at, end - at);
        at = end + 1;
        const size_t first = place.find(':');
        if (first == std::string::npos) {
            if (!place.empty()) out[place] = {0, 0};
            continue;
        }
        const size_t second = place.find(':', first + 1);
        int row = 0, col = 0;
        if (second == std::string::npos || !core::parseWhole(place.substr(first + 1, second - first - 1), row) ||
            !core::parseWhole(place.substr(second + 1), col))
            continue;
        out[place.substr(0, first)] = {row, col};
    }
    return out;
}

}  // namespace

void WhiteReturn::keepsEditOpen(ui::CommandButton& button, ui::TextBox& box, std::string closed) {
    edits_.push_back({&button, &box, std::move(closed)});
    edits_.back().openedWith = box.text();
}

void WhiteReturn::keepsEditOpen(ui::CommandButton& button, ui::TextBox& box, std::string closed, ui::Grid& grid,
                                int& row, int* col, int figureCol) {
    keepsEditOpen(button, box, std::move(closed));
    OpenEdit& e = edits_.back();
    e.grid = &grid;
    e.row = &row;
    e.col = col;
    e.figureCol = figureCol;
}

void WhiteReturn::placesKeptIn(ui::TextBox& box) { places_ = &box; }

WhiteReturn::OpenEdit* WhiteReturn::editOf(const ui::TextBox& box) {
    for (OpenEdit& e : edits_)
        if (e.box == &box) return &e;
    return nullptr;
}

const WhiteReturn::OpenEdit* WhiteReturn::editOf(const ui::TextBox& box) const {
    for (const OpenEdit& e : edits_)
        if (e.box == &box) return &e;
    return nullptr;
}

bool WhiteReturn::editOpen(const ui::TextBox& box) const {
    const OpenEdit* e = editOf(box);
    return e && e->open;
}

void WhiteReturn::editOpened(const ui::TextBox& box) {
    if (OpenEdit* e = editOf(box)) {
        e->open = true;
        e->openedWith = box.text();
        e->held = box.text();
    }
    keepPlaces();
}

void WhiteReturn::editClosed(const ui::TextBox& box) {
    if (OpenEdit* e = editOf(box)) e->open = false;
    keepPlaces();
}

ui::TextBox* WhiteReturn::rowRemoved(const ui::Grid& grid, int row) {
    ui::TextBox* lost = nullptr;
    for (OpenEdit& e : edits_) {
        if (!e.open || e.grid != &grid) continue;
        if (*e.row == row) lost = e.box;
        else if (*e.row > row) --*e.row;
    }
    keepPlaces();
    return lost;
}

bool WhiteReturn::differs(const OpenEdit& e) const {
    if (!e.grid) return !e.held || e.box->text() != *e.held;
    const int row = *e.row, col = e.figureCol >= 0 ? e.figureCol : (e.col ? *e.col : 0);
    if (row < e.grid->fixedRows() || row > e.grid->rows() - 2 || col < 0 || col >= e.grid->cols()) return true;
    return e.box->text() != e.grid->textMatrix(row, col);
}

bool WhiteReturn::completeEdits(std::initializer_list<const ui::TextBox*> boxes) {
    for (const ui::TextBox* box : boxes) {
        OpenEdit* e = editOf(*box);
        if (!e || !e->open || !e->button->effectivelyEnabled() || !differs(*e)) continue;
        // The Update moves the grid's current cell to the edited one; the
        // button pressed acts on the cell the member chose.
        const int row = e->grid ? e->grid->row() : 0, col = e->grid ? e->grid->col() : 0;
        e->button->fireClick();
        if (e->open) return false;
        if (e->grid && row < e->grid->rows() && col < e->grid->cols()) {
            e->grid->setRow(row);
            e->grid->setCol(col);
        }
    }
    return true;
}

void WhiteReturn::keepPlaces() {
    if (!places_) return;
    std::string text;
    for (const OpenEdit& e : edits_) {
        if (!e.open) continue;
        if (!text.empty()) text += ' ';
        text += e.box->name();
        if (e.grid) text += ':' + std::to_string(*e.row) + ':' + std::to_string(e.col ? *e.col : e.figureCol);
    }
    if (text.empty()) {
        if (placesShown_) places_->setText(placesIdle_);
        placesShown_ = false;
        return;
    }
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
        for (const OpenEdit& e : edits_) named = named || saved.count(e.box->name());
    }
    for (OpenEdit& e : edits_) {
        bool open = false;
        if (!named) {
            open = !e.grid && e.button->caption() != e.closed;
        } else if (const auto it = saved.find(e.box->name()); it != saved.end()) {
            open = true;
            if (e.grid) {
                const auto [row, col] = it->second;
                open = row >= e.grid->fixedRows() && row <= e.grid->rows() - 2 && col >= 0 && col < e.grid->cols();
                if (open) {
                    *e.row = row;
                    if (e.col) *e.col = col;
                }
            }
        }
        e.open = open;
        e.openedWith = e.box->text();
        e.held.reset();
        if (open) reopen(*e.box);
        else close(*e.box);
    }
    // The working box held the places of the set: with none open it holds what
    // a form that opened no edit holds.
    placesShown_ = named;
    placesIdle_ = "0";
    keepPlaces();
}

bool WhiteReturn::owed(const OpenEdit& e) const {
    return e.open && e.button->effectivelyEnabled() && e.box->text() != e.openedWith && unsaved_.unsaved();
}

bool WhiteReturn::owesOpenWork() const {
    for (const OpenEdit& e : edits_)
        if (owed(e)) return true;
    return false;
}

bool WhiteReturn::completeOpenWork() {
    for (OpenEdit& e : edits_) {
        if (!owed(e)) continue;
        e.button->fireClick();
        if (e.open) {
            e.openedWith = e.box->text();
            return false;
        }
    }
    return true;
}

}  // namespace forms
