// The sweep of a folder (sweepFolder, files_detail.h): it undoes what units cut
// short left there that it may judge (unit_undo.h), and removes what nothing
// needs.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <string>
#include <utility>

#include "platform/file_unit.h"
#include "platform/hidden_names.h"
#include "platform/unit_claims.h"
#include "platform/unit_journal.h"
#include "platform/unit_owner.h"
#include "platform/unit_undo.h"

namespace platform {

namespace detail {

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
