/*
 * Tells the member about a row typed above a list but not added, and stops the submission that met
 * it. rowTypedIn finds the box, stopsForRowNotAdded shows the message and then moves the focus,
 * and the shorter overloads wrap their arguments in a RowWaiting so that one function words the
 * message. The small string helpers build the phrases for what Add needs.
 */
#include "forms/common/row_waiting.h"

#include "forms/common/unsaved_work.h"
#include "ui/application.h"

namespace forms::common {

void tellRowNotAdded(ui::Form& on) { tellRowNotAdded(on, std::string()); }

void tellRowNotAdded(ui::Form& on, const std::string& lacks, bool closed) {
    tellRowNotAdded(on, RowWaiting{nullptr, lacks, closed});
}

void tellRowNotAdded(ui::Form& on, const RowWaiting& row) {
    const ui::InFront told(on);
    // The cases are tried in order: closed hides a refusal, and a refusal hides what is lacking,
    // so one reason is told.
    const std::string text =
        row.closed ? std::string("The row typed above the list can no longer be added to it. Empty its boxes.")
        : !row.refused.empty()
            ? "The row typed above the list has not been added yet, and Add would refuse it: \"" + row.refused +
                  "\". Change the row and add it, or empty its boxes."
        : row.lacks.empty() ? std::string("The row typed above the list has not been added yet. Add it, or empty its "
                                          "boxes.")
                            : "The row typed above the list has not been added yet, and Add needs " + row.lacks +
                                  ". Fill it in and add the row, or empty its boxes.";
    on.app().msgBox(text, ui::Buttons::OK, ui::Icon::Exclamation);
}

std::string filledIn(const std::string& named) { return named + " filled in"; }

std::string figureIn(const std::string& named) { return "a figure other than 0 in " + named; }

std::string namedAs(const std::string& caption) {
    std::string read;
    for (const char c : caption) {
        if (c != ' ') read += c;
        else if (!read.empty() && read.back() != ' ') read += ' ';
    }
    // A caption " Telephone  : " leaves the loop as "Telephone : ", then loses the end blank, the
    // colon and the blank before it.
    if (!read.empty() && read.back() == ' ') read.pop_back();
    if (!read.empty() && read.back() == ':') read.pop_back();
    if (!read.empty() && read.back() == ' ') read.pop_back();
    return "\"" + read + "\"";
}

ui::TextBox* rowTypedIn(const UnsavedWork& unsaved, std::initializer_list<ui::TextBox*> boxes) {
    for (ui::TextBox* box : boxes)
        if (!unsaved.holdsOwnFill(*box)) return box;
    return nullptr;
}

bool stopsForRowNotAdded(ui::TextBox* waiting) { return stopsForRowNotAdded(RowWaiting{waiting, {}}); }

bool stopsForRowNotAdded(const RowWaiting& waiting) {
    // With no box the function ends here, before the lines below dereference it.
    if (!waiting) return false;
    tellRowNotAdded(waiting.box->form(), waiting);
    putInRow(*waiting.box);
    return true;
}

void putInRow(ui::Control& box) {
    // A disabled or hidden box is passed over; stopsForRowNotAdded still returns true.
    if (box.effectivelyEnabled() && box.effectivelyVisible()) box.setFocus();
}

}  // namespace forms::common
