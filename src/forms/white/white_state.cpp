/*
 * Brings a restored Section II into line with a changed name of the state of publication, and
 * stops a submission over town rows left behind. stateOfPublicationFollows renames the difference
 * rows and the state list's entry, but leaves the town grid as it is. Once the old name has gone
 * from both, rowsNoLongerListed finds the towns still under it, and refusesRowsNoLongerListed
 * reports them. State names are compared without regard to case throughout.
 */
#include "forms/white/white_state.h"

#include "core/numbers.h"
#include "core/text.h"
#include "ui/application.h"
#include "ui/control.h"

namespace forms::white {

namespace {

bool holdsState(const ui::Grid& grid, int lastRow, const std::string& state) {
    for (int r = 1; r <= lastRow && r < grid.rows(); ++r)
        if (core::equalsNoCase(grid.textMatrix(r, 0), state)) return true;
    return false;
}

}  // namespace

void stateOfPublicationFollows(ui::Grid& differences, const ui::Grid& towns, ui::ComboBox& states,
                               const ui::Grid& otherStates, const std::string& state,
                               const std::function<bool(const std::string&, const std::string&)>& isPubTown,
                               const std::function<int(int)>& figureColumn) {
    if (differences.rows() < 2 || differences.cols() < 4) return;
    // Held as a copy, because the loop overwrites this very cell in its first pass and still
    // compares the later rows with the old name.
    const std::string saved = differences.textMatrix(1, 0);
    if (saved.empty() || state.empty() || core::equalsNoCase(saved, state)) return;
    if (holdsState(otherStates, otherStates.rows() - 1, saved)) return;  // no row of the state of publication
    for (int r = 1; r < differences.rows() && core::equalsNoCase(differences.textMatrix(r, 0), saved); ++r) {
        differences.setTextMatrix(r, 0, state);
        const int col = figureColumn(r);
        // An original value of 500 with towns of 120 and 80 under the new name gives 300. The town
        // of publication is passed over, and a column below 0 subtracts nothing, so the difference
        // equals the original value.
        core::Decimal left = core::Decimal::of(differences.textMatrix(r, 2));
        for (int k = 1; col >= 0 && k <= towns.rows() - 2; ++k)
            if (col < towns.cols() && core::equalsNoCase(towns.textMatrix(k, 0), state) &&
                !isPubTown(towns.textMatrix(k, 0), towns.textMatrix(k, 2)))
                left -= core::Decimal::of(towns.textMatrix(k, col));
        differences.setTextMatrix(r, 3, left.plain());
    }
    // The entry is renamed only while it still shows the old name, so a list already filled with
    // the new one is left alone.
    if (states.listCount() > 1 && core::equalsNoCase(states.list(1), saved)) states.setList(1, state);
}

std::vector<int> rowsNoLongerListed(const ui::Grid& towns, const ui::Grid& differences, const ui::ComboBox& states,
                                    const std::string& state) {
    const auto offered = [&states](const std::string& listed) {
        for (int i = 1; i < states.listCount(); ++i)
            if (core::equalsNoCase(states.list(i), listed)) return true;
        return false;
    };
    std::vector<int> rows;
    for (int r = 1; r <= towns.rows() - 2; ++r) {
        const std::string& listed = towns.textMatrix(r, 0);
        if (listed.empty() || core::equalsNoCase(listed, state)) continue;
        // Either place is enough to keep a row: a state with difference rows counts as listed even
        // when the state list no longer offers it.
        if (!holdsState(differences, differences.rows() - 1, listed) && !offered(listed)) rows.push_back(r);
    }
    return rows;
}

bool refusesRowsNoLongerListed(ui::Application& app, ui::Grid& towns, const ui::Grid& differences,
                               const ui::ComboBox& states, const std::string& state) {
    const std::vector<int> rows = rowsNoLongerListed(towns, differences, states, state);
    if (rows.empty()) return false;
    const bool one = rows.size() == 1;
    std::string text = std::string(one ? "This row of Section II is" : "These rows of Section II are") +
                       " listed under a state that is no longer in the list (the state of publication is " + state +
                       "):\r\n";
    for (int r : rows)
        text += "State -> " + towns.textMatrix(r, 0) + " District -> " + towns.textMatrix(r, 1) + " Town -> " +
                towns.textMatrix(r, 2) + "\r\n";
    text += one ? "Please delete that row and add the town again from the list."
                : "Please delete these rows and add their towns again from the list.";
    app.msgBox(text, ui::Buttons::OK, ui::Icon::Exclamation, std::string("Town Name"));
    // The rows were gathered from the top down, so the front one is the uppermost. It is selected
    // even when the grid cannot take the focus.
    towns.setRow(rows.front());
    towns.setCol(0);
    if (towns.effectivelyEnabled() && towns.effectivelyVisible()) towns.setFocus();
    return true;
}

}  // namespace forms::white
