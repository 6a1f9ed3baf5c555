#pragma once
// What both White forms' Section II keeps of the state of publication when the
// organisation renames it after a return was saved part-way: the difference
// grid's rows of that state take the name the header shows, and a town row
// still listed under the old name is named at Final Submit with the way out,
// never sent.
#include <functional>
#include <string>
#include <vector>

namespace ui {
class Application;
class ComboBox;
class Grid;
}  // namespace ui

namespace forms::white {

// After a restore. The leading rows of the difference grid `differences` are
// the state of publication's (all of one state, which is none of the other
// states in column 0 of `otherStates`). Where the set saved them under a name
// other than `state`, the header's, they take `state`, and each Difference is
// worked out anew: the row's Original Value less the figures of the towns
// listed under `state` but the town of publication (`isPubTown`), taken from
// the column of `towns` that `figureColumn` gives for the row (none below 0).
// The state list's item 1, the state of publication, follows. The towns still
// listed under the old name then count in no difference.
void stateOfPublicationFollows(ui::Grid& differences, const ui::Grid& towns, ui::ComboBox& states,
                               const ui::Grid& otherStates, const std::string& state,
                               const std::function<bool(const std::string& state, const std::string& town)>& isPubTown,
                               const std::function<int(int row)>& figureColumn);

// The rows of the town grid (1 to rows - 2) listed under a state that is
// neither the state of publication `state`, nor a state of the difference
// grid, nor one of the state list `states`: rows the organisation's files no
// longer match.
std::vector<int> rowsNoLongerListed(const ui::Grid& towns, const ui::Grid& differences, const ui::ComboBox& states,
                                    const std::string& state);

// Final Submit's check of those rows: where there is one, a box names each as
// listed (state, district, town) and says to delete it and add the town again
// from the list; the first is selected in the town grid, the member put there.
// True when the submission stops.
bool refusesRowsNoLongerListed(ui::Application& app, ui::Grid& towns, const ui::Grid& differences,
                               const ui::ComboBox& states, const std::string& state);

}  // namespace forms::white
