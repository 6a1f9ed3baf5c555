// The sweep of a folder (sweepFolder, files_detail.h): it undoes what units cut
// short left there that it may judge (unit_undo.h), and removes what nothing
// needs.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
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

namespace {

// The program's hidden files in a folder, by what they are.
struct Listing {
    std::vector<std::pair<std::string, HiddenName>> journals, leftovers;
    std::vector<std::pair<std::string, std::string>> claims;  // the claim, the file it claims
    std::vector<std::pair<std::string, std::string>> kept;    // a kept journal, the journal's name
};

// Lists the folder open as `dirfd`; false where it cannot be listed.
bool listHidden(int dirfd, Listing& listing) {
    const int listed = ::dup(dirfd);
    if (listed < 0) return false;
    DIR* d = ::fdopendir(listed);
    if (!d) {
        ::close(listed);
        return false;
    }
    ::rewinddir(d);
    while (const dirent* e = ::readdir(d)) {
        if (std::string claimed = claimedBy(e->d_name); !claimed.empty()) {
            listing.claims.emplace_back(e->d_name, std::move(claimed));
            continue;
        }
        if (std::string journal = keptJournalOf(e->d_name); !journal.empty()) {
            listing.kept.emplace_back(e->d_name, std::move(journal));
            continue;
        }
        const HiddenName hidden = parseHidden(e->d_name);
        if (hidden.owner <= 0) continue;
        (hidden.kind == faults::Hidden::Journal ? listing.journals : listing.leftovers).emplace_back(e->d_name, hidden);
    }
    ::closedir(d);
    return true;
}

// One sweep of a folder: first every unit cut short is undone; then what
// nothing needs goes. The members of a unit left as it stands (under way, or
// not to be judged here, or not to be put back yet) are not to be read, each
// for the reason its unit was left.
class Sweep {
public:
    Sweep(const Dir& dir, bool locked) : dir_(dir), locked_(locked) {}
    void journal(const std::string& name, const HiddenName& hidden);
    void kept(const std::string& name, const std::string& journalName,
              const std::vector<std::pair<std::string, HiddenName>>& leftovers);
    void leftover(const std::string& name, const HiddenName& hidden);
    void claims(const std::vector<std::pair<std::string, std::string>>& claims);
    bool clean() const { return clean_; }
    std::map<std::string, Unsettled>& left() { return left_; }

private:
    void leaveAlone(const JournalRecords& journal, const Unsettled& why);
    const Dir& dir_;
    bool locked_;
    Here here_;
    std::set<std::string> needed_;  // the set-aside copies that journals left here still name
    std::map<std::string, Unsettled> left_;
    bool clean_ = true;
};

void Sweep::leaveAlone(const JournalRecords& journal, const Unsettled& why) {
    clean_ = false;
    for (const UndoRecord& r : journal.records) left_.emplace(r.name, why);
}

void Sweep::journal(const std::string& name, const HiddenName& hidden) {
    // Another machine's is its own to judge, and only read here for the
    // files it names; but a name of the earlier naming tells the host alone,
    // and the header may say this boot.
    const Whose byName = whoseName(hidden, here_);
    const bool elsewhere = byName == Whose::Another && !hidden.boot.empty();
    struct stat st;
    const int fd = openOwnJournal(dir_, name, st);
    if (fd < 0) return;  // not the program's own: left alone, unread
    if (isLive(st)) {    // a unit of this process under way
        ::close(fd);
        return;
    }
    const JournalRecords journal = readJournal(fd, st);
    ::close(fd);
    if (journal.state == JournalRecords::Foreign) return;  // not the program's own either
    // A whole one says whose it is; one cut short before its header was whole
    // is judged by its name.
    const bool whole = journal.state == JournalRecords::Whole;
    const Whose whose = whole ? whoseJournal(journal.machine, here_) : byName;
    if (elsewhere || !mayJudge(whose, hidden, locked_, here_)) {
        // Its unit may be under way: what it names stays. Another machine's
        // is named as its journal records it, where it says.
        for (const UndoRecord& r : journal.records)
            if (r.hasAside()) needed_.insert(r.aside);
        Unsettled why;
        if (whole && (elsewhere || whose == Whose::Another)) why = ofOtherComputer(dir_, name, journal);
        leaveAlone(journal, why);
        return;
    }
    // Cut short before its header was whole: made before any member changed.
    bool asideLeft = false;
    Unsettled why;
    Undo undone = whole ? undo(dir_, journal.records, needed_, &asideLeft, &why) : Undo::Done;
    // Nothing left to put it back by (its old copies gone): judged by what
    // its files hold, it is done where each holds what it gave it; otherwise
    // the box says its old copies are gone.
    if (undone == Undo::CannotTell && nothingSetAsideLeft(dir_, journal.records) &&
        settledAsDone(dir_, journal.records, &why))
        undone = Undo::Done;
    if (undone == Undo::Failed || undone == Undo::CannotTell) {
        if (undone == Undo::CannotTell) why.journal = name;
        leaveAlone(journal, undone == Undo::CannotTell ? why : Unsettled{});
        return;
    }
    if (asideLeft) clean_ = false;
    if (::unlinkat(dir_.at(), dir_.name(name).c_str(), 0) != 0 && errno != ENOENT) clean_ = false;
    gone(name);
    dir_.sync();
}

// A journal the member renamed to keep the files of its save as they stand
// (hidden_names.h): nothing of a member is put back; what that save left goes,
// whichever computer made it (the old copies and temporary files its process
// made for its members, its claims), then the kept journal itself. The
// member's step tells that save apart: its journal names its members, its
// claims name it, and its process's marks are on its old copies and temporary
// files; nothing of another save is touched. One of this machine whose unit may still be under way (its
// process runs) is left as a journal under way is, until it has ended;
// another machine's is the member's word that it will not go on.
void Sweep::kept(const std::string& name, const std::string& journalName,
                 const std::vector<std::pair<std::string, HiddenName>>& leftovers) {
    const HiddenName maker = parseHidden(journalName);
    struct stat st;
    // Copied rather than renamed: the journal itself is judged as ever.
    if (::fstatat(dir_.at(), dir_.name(journalName).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) return;
    const int fd = openOwnJournal(dir_, name, st);
    if (fd < 0) return;  // not the program's own: left alone, unread
    if (isLive(st)) {    // a unit of this process under way, renamed under it
        ::close(fd);
        return;
    }
    const JournalRecords journal = readJournal(fd, st);
    ::close(fd);
    if (journal.state == JournalRecords::Foreign) return;
    const Whose whose =
        journal.state == JournalRecords::Whole ? whoseJournal(journal.machine, here_) : whoseName(maker, here_);
    if (whose != Whose::Another && !mayJudge(whose, maker, locked_, here_)) {
        for (const UndoRecord& r : journal.records)
            if (r.hasAside()) needed_.insert(r.aside);
        leaveAlone(journal, Unsettled{});
        return;
    }
    bool allGone = true;
    std::set<std::string> members;
    for (const UndoRecord& r : journal.records) members.insert(r.name);
    // The temporary files and old copies its process made for its members.
    const auto ofItsSave = [&](const std::string& leftover, const HiddenName& hidden) {
        if (hidden.owner != maker.owner || hidden.host != maker.host || hidden.boot != maker.boot ||
            hidden.pidNamespace != maker.pidNamespace || hidden.start != maker.start || hidden.held != maker.held)
            return false;
        for (std::string member : members) {
            if (member.size() > kMaxHiddenBase) member.resize(kMaxHiddenBase);
            const std::string prefix = "." + member + ".prjVLM";
            if (leftover.compare(0, prefix.size(), prefix) == 0 && leftover.size() > prefix.size() &&
                (leftover[prefix.size()] == '@' || leftover[prefix.size()] == '-'))
                return true;
        }
        return false;
    };
    for (const auto& [leftover, hidden] : leftovers)
        if (ofItsSave(leftover, hidden)) {
            allGone = removeOwn(dir_, leftover) && allGone;
            gone(leftover);
        }
    for (const std::string& member : members)
        if (!removeClaimOf(dir_, member, journalName)) allGone = false;
    if (allGone && ::unlinkat(dir_.at(), dir_.name(name).c_str(), 0) != 0 && errno != ENOENT) allGone = false;
    if (!allGone) clean_ = false;  // the next sweep tries again
    dir_.sync();
}

void Sweep::leftover(const std::string& name, const HiddenName& hidden) {
    // What this process made is its own to remove; a name of its number and
    // namespace that it did not make is an earlier process's.
    if (needed_.count(name) || (hidden.owner == ::getpid() && madeHere(name)) ||
        !mayJudge(whoseName(hidden, here_), hidden, locked_, here_))
        return;
    if (!removeOwn(dir_, name)) clean_ = false;  // the file system keeps it for now: the next sweep tries again
}

void Sweep::claims(const std::vector<std::pair<std::string, std::string>>& claims) {
    // A claim goes once its unit has ended, and not before a journal of its
    // member left here is undone; a live one keeps its member from being
    // read, as another copy's save may be under way. One whose unit has ended
    // and that cannot go (a folder this copy can only read, a folder under its
    // name that is not empty) is ignored: its member is read as it stands,
    // and the folder owes a sweep.
    FolderClock clock(dir_, locked_);
    for (const auto& [name, member] : claims) {
        struct stat st{};
        const Claim claim = judgeClaim(dir_, name, locked_, here_, clock, st);
        if (claim == Claim::NotAnother) continue;
        if (claim == Claim::Stale && left_.count(member) == 0) {
            const Removal removal = removeStaleClaim(dir_, name, st);
            if (removal == Removal::Kept) clean_ = false;
            if (removal != Removal::Another) continue;
        }
        left_.emplace(member, Unsettled{});
        clean_ = false;
    }
}

}  // namespace

bool sweepFolder(int dirfd, const std::string& folder, bool locked,
                 std::map<std::string, Unsettled>* unsettled) noexcept {
    try {
        if (unsettled) unsettled->clear();
        const Dir dir{dirfd, folder};
        Listing listing;
        if (!listHidden(dirfd, listing)) return true;
        Sweep sweep(dir, locked);
        for (const auto& [name, hidden] : listing.journals) sweep.journal(name, hidden);
        for (const auto& [name, journal] : listing.kept) sweep.kept(name, journal, listing.leftovers);
        // The claims before the leftovers: an empty claim is judged by the
        // temporary file its maker left beside it.
        sweep.claims(listing.claims);
        for (const auto& [name, hidden] : listing.leftovers) sweep.leftover(name, hidden);
        if (unsettled) *unsettled = std::move(sweep.left());
        return sweep.clean();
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
