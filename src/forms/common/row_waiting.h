#pragma once
// A row typed in the boxes above a list and not added to it: typing that
// neither the list nor anything written from it holds. A closing that meets
// one keeps its form (HoldsReturn::rowNotAdded); a submission stops before it
// asks or writes anything, until the row is added or its boxes emptied.
#include <initializer_list>

namespace ui {
class Form;
class TextBox;
}  // namespace ui

namespace forms::common {

class UnsavedWork;

// Tells the member, with `on` in front, that the row typed above a list has
// not been added yet.
void tellRowNotAdded(ui::Form& on);

// The first of `boxes` (the boxes above a form's lists, each row's in its tab
// order) holding what the member typed: something other than nothing or the
// form's own fill of it (UnsavedWork::holdsOwnFill). nullptr when none does.
ui::TextBox* rowTypedIn(const UnsavedWork& unsaved, std::initializer_list<ui::TextBox*> boxes);

// Where `waiting` is a box of a row not added (on a form in sight), the member
// is told so and put in that box: true, and the submission that asks stops
// before anything is asked or written. False for nullptr.
[[nodiscard]] bool stopsForRowNotAdded(ui::TextBox* waiting);

}  // namespace forms::common
