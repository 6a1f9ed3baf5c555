#pragma once
// A row typed in the boxes above a list and not added to it: typing that
// neither the list nor anything written from it holds. A closing that meets
// one keeps its form (HoldsReturn::rowNotAdded); a submission stops before it
// asks or writes anything, until the row is added or its boxes emptied.
#include <initializer_list>
#include <string>

namespace ui {
class Control;
class Form;
class TextBox;
}  // namespace ui

namespace forms::common {

class UnsavedWork;

// Tells the member, with `on` in front, that the row typed above a list has
// not been added yet.
void tellRowNotAdded(ui::Form& on);

// A row typed above a list and not added, as the member is told about it:
// `box`, the box the member is put in, and `lacks`, what Add needs before it
// takes the row, naming the box as the member sees it on the form (for
// example `a figure other than 0 in "Cover price of the publication"`); then
// `box` is that box. `lacks` is empty where Add would take the row as it
// stands; `box` is nullptr where no row waits.
// `closed` where the list no longer takes rows (its Add greyed for good): the
// member is told to empty the boxes, never sent to that Add.
// `refused` where Add would refuse the row for what it holds: Add's own
// words, told as they stand; then `box` is the box or list they are about.
struct RowWaiting {
    ui::Control* box = nullptr;
    std::string lacks;
    bool closed = false;
    std::string refused;
    explicit operator bool() const { return box != nullptr; }
};

// What Add lacks, as RowWaiting::lacks tells it on every form: a box that
// needs something typed in it, and one that needs a figure other than 0 (by
// its leading number), each named as namedAs names it.
std::string filledIn(const std::string& named);
std::string figureIn(const std::string& named);
// A box's caption as the member reads it on the form, in double quotes: runs
// of blanks read as one, none at either end, and a closing colon is the
// form's punctuation, no part of the name ("Telephone :" reads "Telephone").
std::string namedAs(const std::string& caption);

// The same told of a row Add would refuse: what it lacks, so that the member
// is never sent to an Add that turns the row away. An empty `lacks` tells it
// as tellRowNotAdded(on) does; `closed` tells it of a list that takes no
// more rows.
void tellRowNotAdded(ui::Form& on, const std::string& lacks, bool closed = false);
// The row as RowWaiting tells it, Add's refusal included.
void tellRowNotAdded(ui::Form& on, const RowWaiting& row);

// The first of `boxes` (the boxes above a form's lists, each row's in its tab
// order) holding what the member typed: something other than nothing or the
// form's own fill of it (UnsavedWork::holdsOwnFill). nullptr when none does.
ui::TextBox* rowTypedIn(const UnsavedWork& unsaved, std::initializer_list<ui::TextBox*> boxes);

// Where `waiting` is a box of a row not added (on a form in sight), the member
// is told so and put in that box: true, and the submission that asks stops
// before anything is asked or written. False for nullptr.
[[nodiscard]] bool stopsForRowNotAdded(ui::TextBox* waiting);
// The same for a row as RowWaiting tells it: the member told what it lacks,
// if anything, and put in its box. False where no row waits.
[[nodiscard]] bool stopsForRowNotAdded(const RowWaiting& waiting);

// Puts the member in the box (or list) of a row waiting on a form in sight
// (the message about the row has been shown); nothing where it cannot take
// the focus.
void putInRow(ui::Control& box);

}  // namespace forms::common
