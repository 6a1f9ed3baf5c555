#pragma once
// Judging what a unit of another copy (or of a process gone) left in a
// folder: how its members stand against its journal's records, whether this
// path to the folder can tell, and the sweep of the folder (sweepFolder,
// files_detail.h), which undoes what it may judge and removes what nothing
// needs. Not for use outside src/platform; file_unit.h says what it
// guarantees.
#include <sys/stat.h>

#include <vector>

#include "platform/files_detail.h"
#include "platform/unit_journal.h"

namespace platform::detail {

// A file a journal names, as any path to its folder shows it: by its inode
// number, which the folder's own path and a share of it (a FUSE mount, a
// network share) show alike where the share passes the folder's numbers on;
// never by the device number, which each path shows its own. Whether a path
// shows the numbers of the one that wrote the journal is judged for the
// journal as a whole (judgeUnit()).
bool isFile(const struct stat& st, unsigned long long inode);
// A member written in place is the unit's to judge and to write back only
// while it is the same ordinary file, with one name: never through a link
// into a file elsewhere.
bool sameInPlace(const struct stat& st, const UndoRecord& r);

// How a member stands: as before the unit, as the unit could have left it, or
// changed since by another writer.
enum class Stand { Before, AsLeft, Changed };

// How a unit's members stand, each by the last record of it.
struct Judged {
    // Whole: every member stands as before the unit or as it could have left
    // it, and goes back. Changed: a later save changed one, and every member
    // stays as it stands. CannotTell: one stands as neither, and this path
    // numbers the files its own way, so that it may be the unit's own as well
    // as a later save's.
    enum { Whole, Changed, CannotTell } unit = Whole;
    std::vector<Stand> members;
};
Judged judgeUnit(const Dir& dir, const std::vector<const UndoRecord*>& members) noexcept;

}  // namespace platform::detail
