#pragma once
// Judging how the members of a unit stand against its journal's records, and
// undoing the unit by them: for a unit cut short (a sweep, unit_sweep.cpp) and
// for one of this process that failed (FileUnit). Not for use outside
// src/platform; file_unit.h says what it guarantees.
//
// A member is known by what it holds, on every path and every mount of its
// folder: the bytes it held before the unit, the bytes the unit gave it, or
// neither. A USB stick taken out and put back numbers its files afresh, and a
// share may number them its own way, so no number tells a file. Only a
// journal of the earlier format, whose records hold numbers and no
// fingerprints, is judged by the numbers, and only on a file system of this
// computer's own disks, which keeps them (files_detail.h); where they do not
// tell, a member of it stands as before only once its old copy has been moved
// onto it (or nothing stands there, where it did not exist): as the member
// puts back the save before it by hand.
#include <set>
#include <string>
#include <vector>

#include "platform/files_detail.h"
#include "platform/unit_journal.h"

namespace platform::detail {

// How a member stands: as before the unit, as the unit could have left it,
// or as neither (another hand changed it, or what it holds cannot be told).
enum class Stand { Before, AsLeft, Neither };

// How a unit's members stand, each by the last record of it. Whole: each
// stands as before the unit or as it could have left it, and goes back; not
// whole: one stands as neither, and no member is touched. `numbersNotKept`: a
// journal of the earlier format on a folder that does not keep its files'
// numbers, whose members stand as before only once their old copies have been
// moved onto them.
struct Judged {
    bool whole = true;
    bool numbersNotKept = false;
    std::vector<Stand> members;
};
Judged judgeUnit(const Dir& dir, const std::vector<const UndoRecord*>& members) noexcept;

// Why a save of another computer, which only that computer judges, is left
// here: that computer (as the journal `name` records it), and what the member
// does to put back the save before it by hand (the files new in it that
// stand, those it wrote in place) or to keep the files as they stand.
Unsettled ofOtherComputer(const Dir& dir, const std::string& name, const JournalRecords& journal) noexcept;

enum class Undo { Done, Failed, CannotTell };
// Undoes a unit by its records: when every member stands as before the unit
// or as the unit could have left it, each goes back, and the set-aside copies
// go, but for those of members that could not be put back (Failed), which go
// to `needed`; `asideLeft`, when given, is set where the file system kept one
// from going. Where a member stands as neither (CannotTell), nothing is
// touched and every set-aside copy goes to `needed`: the journal and the
// copies stay for the member to settle, and `why`, when given, gets why, with
// what the member does to put back the save before it.
Undo undo(const Dir& dir, const std::vector<UndoRecord>& records, std::set<std::string>& needed,
          bool* asideLeft = nullptr, Unsettled* why = nullptr) noexcept;

// A unit not whole with nothing left to put it back by: it set copies aside,
// and none of them stands in the folder any more (another version, or a
// hand, removed them); every record holds fingerprints. Such a unit is judged by what its
// files hold: where each holds what the unit gave it, it is settled as
// done (true), and its journal goes, every file as it stands; otherwise
// `why`, when given, says that its old copies are gone and names the files
// the program cannot put back.
bool nothingSetAsideLeft(const Dir& dir, const std::vector<UndoRecord>& records) noexcept;
bool settledAsDone(const Dir& dir, const std::vector<UndoRecord>& records, Unsettled* why = nullptr) noexcept;

}  // namespace platform::detail
