#include "platform/unit_sweep.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <string>
#include <utility>

#include "platform/file_unit.h"
#include "platform/hidden_names.h"
#include "platform/unit_claims.h"
#include "platform/unit_owner.h"

namespace platform {

namespace detail {

bool isFile(const struct stat& st, unsigned long long inode) {
    return static_cast<unsigned long long>(st.st_ino) == inode;
}

bool sameInPlace(const struct stat& st, const UndoRecord& r) {
    return S_ISREG(st.st_mode) && isFile(st, r.inode) && st.st_nlink == 1;
}

namespace {

// A member written in place stands as the unit left it while it is the same
// file, with one name, and every byte from the offset on is an old byte or a
// new one (or zero, as a write that had not reached the disk reads), up to a
// size between the old and the new.
Stand standInPlace(const Dir& dir, const UndoRecord& r) noexcept {
    const int fd = ::openat(dir.at(), dir.name(r.name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Stand::Changed;
    struct stat st;
    Stand stand = Stand::Changed;
    const std::uint64_t newEnd = r.offset + r.bytes.size();
    if (::fstat(fd, &st) == 0 && sameInPlace(st, r)) {
        const auto size = static_cast<std::uint64_t>(st.st_size);
        if (size >= std::min(r.size, newEnd) && size <= std::max(r.size, newEnd)) {
            std::string now(size - r.offset, '\0');
            bool ours = readAt(fd, now.data(), now.size(), r.offset) == now.size();
            for (size_t i = 0; ours && i < now.size(); ++i)
                ours = now[i] == '\0' || (i < r.bytes.size() && now[i] == r.bytes[i]) ||
                       (i < r.replaced.size() && now[i] == r.replaced[i]);
            if (ours)
                stand = size == r.size && now == r.replaced && stateOf(st).mtimeNs == r.mtimeNs ? Stand::Before
                                                                                               : Stand::AsLeft;
        }
    }
    ::close(fd);
    return stand;
}

Stand standOf(const Dir& dir, const UndoRecord& r) noexcept {
    if (r.kind == 'P') return standInPlace(dir, r);
    struct stat at;
    const bool there = ::fstatat(dir.at(), dir.name(r.name).c_str(), &at, AT_SYMLINK_NOFOLLOW) == 0;
    if (!there && errno != ENOENT) return Stand::Changed;  // cannot tell
    if (r.existed ? there && isFile(at, r.inode) : !there) return Stand::Before;
    // Only what the unit is known to put there is its own: the file it put in
    // place, or none for a member it removes. Before that is known (a kept
    // member whose writer has not put its file in place), nothing else is.
    if (!r.newKnown) return Stand::Changed;
    if (r.newInode == 0 ? there : !there || !S_ISREG(at.st_mode) || !isFile(at, r.newInode))
        return Stand::Changed;
    if (!r.existed) return Stand::AsLeft;
    // It goes back from its set-aside copy, which must be the program's own.
    struct stat aside;
    if (::fstatat(dir.at(), dir.name(r.aside).c_str(), &aside, AT_SYMLINK_NOFOLLOW) != 0 || !programsOwn(aside))
        return Stand::Changed;
    return Stand::AsLeft;
}

// Whether the inode numbers of the journal's records are those this path to
// the folder shows: the journal was written through this path (the device
// numbers it holds are this path's), or a file of the unit stands here under
// the number the journal holds for it (the copy it set aside, a member as
// before or as the unit left it). A path that numbers the files its own way
// (a share that does not pass the folder's numbers on) shows none of them:
// there a member that matches neither number may be the unit's own as well
// as a later save's.
bool numbersHold(const Dir& dir, const std::vector<const UndoRecord*>& members) noexcept {
    struct stat folder;
    if (::fstat(dir.at(), &folder) == 0)
        for (const UndoRecord* r : members)
            if (r->device == static_cast<unsigned long long>(folder.st_dev)) return true;
    const auto holds = [&](const std::string& name, unsigned long long inode) {
        struct stat st;
        return inode != 0 && ::fstatat(dir.at(), dir.name(name).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
               isFile(st, inode);
    };
    for (const UndoRecord* r : members) {
        if ((r->kind == 'P' || r->existed) && holds(r->name, r->inode)) return true;
        if (r->hasAside() && holds(r->aside, r->inode)) return true;
        if (r->kind == 'R' && r->newKnown && holds(r->name, r->newInode)) return true;
    }
    return false;
}

}  // namespace

Judged judgeUnit(const Dir& dir, const std::vector<const UndoRecord*>& members) noexcept {
    Judged judged;
    for (const UndoRecord* r : members) judged.members.push_back(standOf(dir, *r));
    if (std::find(judged.members.begin(), judged.members.end(), Stand::Changed) != judged.members.end())
        judged.unit = numbersHold(dir, members) ? Judged::Changed : Judged::CannotTell;
    return judged;
}

// ---- the sweep ----

bool sweepFolder(int dirfd, const std::string& folder, bool locked, std::set<std::string>* unsettled) noexcept {
    try {
        if (unsettled) unsettled->clear();
        const Dir dir{dirfd, folder};
        const int listed = ::dup(dirfd);
        if (listed < 0) return true;
        DIR* d = ::fdopendir(listed);
        if (!d) {
            ::close(listed);
            return true;
        }
        ::rewinddir(d);
        Here here;
        std::vector<std::pair<std::string, HiddenName>> journals, leftovers;
        std::vector<std::pair<std::string, std::string>> claims;  // the claim, the file it claims
        while (const dirent* e = ::readdir(d)) {
            if (std::string claimed = claimedBy(e->d_name); !claimed.empty()) {
                claims.emplace_back(e->d_name, std::move(claimed));
                continue;
            }
            const HiddenName hidden = parseHidden(e->d_name);
            if (hidden.owner <= 0) continue;
            (hidden.kind == faults::Hidden::Journal ? journals : leftovers).emplace_back(e->d_name, hidden);
        }
        ::closedir(d);
        // First every unit cut short is undone; then what nothing needs goes.
        // The members of a unit left as it stands (under way, or not to be
        // judged here, or not to be put back yet) are not to be read.
        std::set<std::string> needed, leftMembers;
        bool clean = true;
        const auto leaveAlone = [&](const JournalRecords& journal) {
            clean = false;
            for (const UndoRecord& r : journal.records) leftMembers.insert(r.name);
        };
        for (const auto& [name, hidden] : journals) {
            // Another machine's is its own to judge, and only read here for
            // the files it names; but a name of the earlier naming tells the
            // host alone, and the header may say this boot.
            const Whose byName = whoseName(hidden, here);
            const bool elsewhere = byName == Whose::Another && !hidden.boot.empty();
            struct stat st;
            const int fd = openOwnJournal(dir, name, st);
            if (fd < 0) continue;  // not the program's own: left alone, unread
            if (isLive(st)) {      // a unit of this process under way
                ::close(fd);
                continue;
            }
            const JournalRecords journal = readJournal(fd, st);
            ::close(fd);
            if (journal.state == JournalRecords::Foreign) continue;  // not the program's own either
            // A whole one says whose it is; one cut short before its header was
            // whole is judged by its name.
            const Whose whose = journal.state == JournalRecords::Whole ? whoseJournal(journal.machine, here) : byName;
            if (elsewhere || !mayJudge(whose, hidden, locked, here)) {
                // Its unit may be under way: what it names stays.
                for (const UndoRecord& r : journal.records)
                    if (r.hasAside()) needed.insert(r.aside);
                leaveAlone(journal);
                continue;
            }
            // Cut short before its header was whole: made before any member changed.
            bool asideLeft = false;
            const Undo undone =
                journal.state == JournalRecords::Whole ? undo(dir, journal.records, needed, &asideLeft) : Undo::Done;
            if (undone == Undo::Failed || undone == Undo::CannotTell) {
                leaveAlone(journal);
                continue;
            }
            if (asideLeft) clean = false;
            if (::unlinkat(dir.at(), dir.name(name).c_str(), 0) != 0 && errno != ENOENT) clean = false;
            gone(name);
            dir.sync();
        }
        for (const auto& [name, hidden] : leftovers) {
            // What this process made is its own to remove; a name of its number
            // and namespace that it did not make is an earlier process's.
            if (needed.count(name) || (hidden.owner == ::getpid() && madeHere(name)) ||
                !mayJudge(whoseName(hidden, here), hidden, locked, here))
                continue;
            if (!removeOwn(dir, name)) clean = false;  // the file system keeps it for now: the next sweep tries again
        }
        // A claim goes once its unit has ended, and not before a journal of
        // its member left here is undone; a live one keeps its member from
        // being read. One whose unit has ended and that cannot go (a folder
        // this copy can only read, a folder under its name that is not empty)
        // is ignored: its member is read as it stands, and the folder owes a
        // sweep.
        FolderClock clock(dir, locked);
        for (const auto& [name, member] : claims) {
            struct stat st{};
            const Claim claim = judgeClaim(dir, name, locked, here, clock, st);
            if (claim == Claim::NotAnother) continue;
            if (claim == Claim::Stale && leftMembers.count(member) == 0) {
                const Removal removal = removeStaleClaim(dir, name, st);
                if (removal == Removal::Kept) clean = false;
                if (removal != Removal::Another) continue;
            }
            leftMembers.insert(member);
            clean = false;
        }
        if (unsettled) *unsettled = std::move(leftMembers);
        return clean;
    } catch (...) {
        return false;
    }
}

}  // namespace detail

void removeLeftovers(const std::string& folder) {
    try {
        FolderLock::sweeping(folder);
    } catch (const FileError&) {
        // Busy (another copy is saving there; its next save sweeps), or not to be read.
    }
}

}  // namespace platform
