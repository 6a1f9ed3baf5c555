#include "platform/unit_undo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "platform/hidden_names.h"

namespace platform::detail {

namespace {

// What stands at a name of the folder: nothing, a file and the mark that
// tells it, or something that cannot be told (what cannot be read). A file is
// told by its fingerprint (files_detail.h), or, by a journal of the earlier
// format, by its inode number as this path shows it (none for what is not an
// ordinary file).
struct Holding {
    enum { Nothing, File, Unknown } what = Unknown;
    std::string mark;
    bool holds(const std::string& m) const { return what == File && !m.empty() && mark == m; }
};

Holding holding(const Dir& dir, const std::string& name, bool byNumbers = false) noexcept {
    Holding h;
    try {
        if (byNumbers) {
            struct stat st;
            if (::fstatat(dir.at(), dir.name(name).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno == ENOENT) h.what = Holding::Nothing;
                return h;
            }
            h.what = Holding::File;
            if (S_ISREG(st.st_mode)) h.mark = std::to_string(st.st_ino);
            return h;
        }
        int err = 0;
        h.mark = fingerprintOfName(dir, name, err);
        if (!h.mark.empty()) h.what = Holding::File;
        else if (err == ENOENT) h.what = Holding::Nothing;
    } catch (...) {
        h = Holding{};
    }
    return h;
}

// Judged by numbers (a journal of the earlier format): the same file, as this
// path shows it, by its inode number.
bool numbered(const struct stat& st, unsigned long long inode) {
    return static_cast<unsigned long long>(st.st_ino) == inode;
}

// A member written in place is the unit's to judge and to write back only
// while it is an ordinary file with one name: never through a link into a
// file elsewhere.
bool writableInPlace(const struct stat& st, const UndoRecord& r) {
    return S_ISREG(st.st_mode) && st.st_nlink == 1 && (!r.earlier || numbered(st, r.inode));
}

// A member written in place is judged by what the write can change, so that
// judging it costs the same however long the file grows: its size and its
// bytes from the offset on. Putting it back writes the bytes replaced there
// and cuts the file after them, which touches nothing before the offset. It
// stands as the unit left it while every byte from the offset on is an old
// byte or a new one (or zero, as a write that had not reached the disk reads),
// up to a size between the old and the new; as before the unit where it holds
// the old bytes, size and time.
//
// A file that another hand rewrote whole (or copied over it) is not to be cut:
// its bytes at the offset could be another save's. It could stand as above by
// chance only where it holds, at the very offset and length, the bytes the
// unit wrote; so the bytes just before the offset, which the write continues
// (the file's last records before it, at most kInPlaceWindow of them), must
// also be those the unit saw: a file that holds them and then the unit's own
// bytes is the unit's file. Bytes farther back are not the write's to judge:
// a cut leaves them as they stand, another hand's change there included. A
// journal of the format before fingerprinted every byte before the offset
// (its window is the offset), and is judged by them all, as it was written.
Stand standInPlace(const Dir& dir, const UndoRecord& r) noexcept {
    const int fd = ::openat(dir.at(), dir.name(r.name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return Stand::Neither;
    struct stat st;
    Stand stand = Stand::Neither;
    const std::uint64_t newEnd = r.offset + r.bytes.size();
    try {
        if (::fstat(fd, &st) == 0 && writableInPlace(st, r)) {
            const auto size = static_cast<std::uint64_t>(st.st_size);
            if (size >= std::min(r.size, newEnd) && size <= std::max(r.size, newEnd) && size >= r.offset &&
                (r.earlier || fingerprintAt(fd, r.offset - r.window, r.window) == r.before)) {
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
    } catch (...) {
        stand = Stand::Neither;
    }
    ::close(fd);
    return stand;
}

// Whether the two names of the folder are one file: a member and its copy set
// aside under a second name, which the unit has not yet replaced. What it
// holds then, whoever changed it since, is not the unit's work.
bool oneFile(const Dir& dir, const std::string& name, const std::string& aside) {
    struct stat a, b;
    return ::fstatat(dir.at(), dir.name(name).c_str(), &a, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(a.st_mode) &&
           ::fstatat(dir.at(), dir.name(aside).c_str(), &b, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(b.st_mode) &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A member replaced whole, kept or removed, by what tells its files (Holding):
// the file it was given (none, for one removed) while the copy set aside
// holds the file before, or that file itself (nothing, for one that did not
// exist; still one file with its copy, for one the unit has not reached).
Stand standReplaced(const Dir& dir, const UndoRecord& r) noexcept {
    const bool byNumbers = r.earlier;
    const std::string before = byNumbers ? std::to_string(r.inode) : r.before;
    const std::string after = !byNumbers ? r.after : r.newInode != 0 ? std::to_string(r.newInode) : std::string();
    const Holding now = holding(dir, r.name, byNumbers);
    if (now.what == Holding::Unknown) return Stand::Neither;
    if (r.existed ? now.holds(before) || oneFile(dir, r.name, r.aside) : now.what == Holding::Nothing)
        return Stand::Before;
    // A file missing while its copy set aside holds the bytes before: the
    // unit had taken it from its name (a folder that renames over a file in
    // two steps, a stick pulled out between them), and its new file never
    // reached it. Its copy puts it back, as for a file the unit replaced.
    const bool setAsideOnly = r.existed && !byNumbers && now.what == Holding::Nothing;
    // Only what the unit is known to put there is its own: the file it put in
    // place, or none for a member it removes. Before that is known (a kept
    // member whose writer has not put its file in place), nothing else is.
    if (!setAsideOnly && (!r.newKnown || !(after.empty() ? now.what == Holding::Nothing : now.holds(after))))
        return Stand::Neither;
    if (!r.existed) return Stand::AsLeft;
    // It goes back from its set-aside copy, which must be the program's own
    // and hold the bytes before (by numbers, it is that very file under a
    // second name).
    struct stat aside;
    if (::fstatat(dir.at(), dir.name(r.aside).c_str(), &aside, AT_SYMLINK_NOFOLLOW) != 0 || !programsOwn(aside) ||
        !(byNumbers || holding(dir, r.aside).holds(r.before)))
        return Stand::Neither;
    return Stand::AsLeft;
}

// A member of a journal of the earlier format, where its numbers do not tell
// it (a folder that does not keep them, or another file at its name): before
// the unit once its old copy is gone while a file stands at its name (the
// member has moved the copy onto it, or the unit never set it aside); where
// it did not exist, while it is not there. Nothing else can be told.
Stand standAsItsCopy(const Dir& dir, const UndoRecord& r) noexcept {
    if (r.kind != 'R') return Stand::Neither;
    const Holding now = holding(dir, r.name);
    if (!r.existed) return now.what == Holding::Nothing ? Stand::Before : Stand::Neither;
    struct stat aside;
    const bool copyGone = ::fstatat(dir.at(), dir.name(r.aside).c_str(), &aside, AT_SYMLINK_NOFOLLOW) != 0 &&
                          errno == ENOENT;
    return copyGone && now.what == Holding::File ? Stand::Before : Stand::Neither;
}

Stand standOf(const Dir& dir, const UndoRecord& r) noexcept {
    return r.kind == 'P' ? standInPlace(dir, r) : standReplaced(dir, r);
}

// Puts a member that stands as the unit left it back as it was. True when it is.
bool putBack(const Dir& dir, const UndoRecord& r) noexcept {
    const std::string name = dir.name(r.name);
    if (r.kind == 'R') {
        if (!r.existed) return ::unlinkat(dir.at(), name.c_str(), 0) == 0 || errno == ENOENT;
        if (::renameat(dir.at(), dir.name(r.aside).c_str(), dir.at(), name.c_str()) != 0) return false;
        gone(r.aside);
        return true;
    }
    const int fd = ::openat(dir.at(), name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && writableInPlace(st, r) &&
              writeAllAt(fd, r.replaced, static_cast<off_t>(r.offset)) == 0 &&
              ::ftruncate(fd, static_cast<off_t>(r.size)) == 0;
    if (ok) {
        ::fdatasync(fd);
        const timespec times[2] = {{0, UTIME_OMIT},
                                   {static_cast<time_t>(r.mtimeNs / 1'000'000'000),
                                    static_cast<long>(r.mtimeNs % 1'000'000'000)}};
        ::futimens(fd, times);
    }
    ::close(fd);
    return ok;
}

// Removes a set-aside copy that is no longer needed. False where the file
// system kept the program's own copy from going.
bool removeAside(const Dir& dir, const std::string& aside) noexcept {
    const bool removed = removeOwn(dir, aside);
    gone(aside);
    return removed;
}

}  // namespace

Judged judgeUnit(const Dir& dir, const std::vector<const UndoRecord*>& members) noexcept {
    Judged judged;
    // The numbers of a journal of the earlier format hold only on a file
    // system that keeps them: elsewhere (a stick put back, a share) its unit
    // is not to be told from a later save's work by them.
    const bool byNumbers = std::any_of(members.begin(), members.end(), [](const UndoRecord* r) { return r->earlier; });
    judged.numbersNotKept = byNumbers && !localFileSystem(dir.at());
    for (const UndoRecord* r : members) {
        Stand stand = judged.numbersNotKept ? Stand::Neither : standOf(dir, *r);
        // Where its numbers do not tell it, a member of the earlier format is
        // still as before where the member has put back its old copy.
        if (stand == Stand::Neither && r->earlier) stand = standAsItsCopy(dir, *r);
        judged.members.push_back(stand);
        if (stand == Stand::Neither) judged.whole = false;
    }
    return judged;
}

Unsettled ofOtherComputer(const Dir& dir, const std::string& name, const JournalRecords& journal) noexcept {
    Unsettled why;
    try {
        why.why = Unsettled::Why::OtherComputer;
        why.computer = journal.machine.host;
        why.journal = name;
        std::set<std::string> seen;
        for (auto r = journal.records.rbegin(); r != journal.records.rend(); ++r) {
            if (!seen.insert(r->name).second) continue;
            if (r->kind == 'P') why.inPlace.push_back(r->name);
            else if (!r->existed && holding(dir, r->name).what != Holding::Nothing) why.added.push_back(r->name);
        }
        for (auto* names : {&why.added, &why.inPlace}) std::sort(names->begin(), names->end());
    } catch (...) {
        why.added.clear();
        why.inPlace.clear();
    }
    return why;
}

namespace {
// Why a unit not whole is left, and what the member does to put back the
// save before it, whole.
Unsettled whyLeft(const Dir& dir, const std::vector<const UndoRecord*>& members, const Judged& judged) {
    Unsettled why;
    why.why = judged.numbersNotKept ? Unsettled::Why::EarlierVersion : Unsettled::Why::ChangedSince;
    for (size_t i = 0; i < members.size(); ++i) {
        const UndoRecord& r = *members[i];
        if (judged.members[i] != Stand::Neither) continue;
        if (r.kind == 'R' && !r.existed && holding(dir, r.name).what != Holding::Nothing) why.added.push_back(r.name);
        if (judged.numbersNotKept) continue;
        // A member that holds what the unit gave it stands as neither for its
        // old copy: the copy is what changed.
        const bool copyChanged = r.hasAside() && r.newKnown && !r.after.empty() && holding(dir, r.name).holds(r.after);
        why.changed.push_back(copyChanged ? r.aside : r.name);
        if (r.kind == 'P') why.inPlace.push_back(r.name);
    }
    for (auto* names : {&why.changed, &why.added, &why.inPlace}) std::sort(names->begin(), names->end());
    return why;
}
}  // namespace

namespace {
// The last record of each member, which holds all the unit knew of it; the
// members written in place were written last: they come first.
std::vector<const UndoRecord*> lastRecords(const std::vector<UndoRecord>& records) {
    std::vector<const UndoRecord*> members;
    std::set<std::string> seen;
    for (auto r = records.rbegin(); r != records.rend(); ++r)
        if (seen.insert(r->name).second) members.push_back(&*r);
    return members;
}

// Whether the member holds what the unit gave it, whole: replaced, the file
// it put in place (nothing, for one removed); written in place, the bytes
// just before the offset as they were, then the new bytes, and no more.
bool holdsItsSave(const Dir& dir, const UndoRecord& r) noexcept {
    if (r.kind == 'R') {
        if (!r.newKnown) return false;
        const Holding now = holding(dir, r.name);
        return r.after.empty() ? now.what == Holding::Nothing : now.holds(r.after);
    }
    const int fd = ::openat(dir.at(), dir.name(r.name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool holds = false;
    try {
        struct stat st;
        if (::fstat(fd, &st) == 0 && writableInPlace(st, r) &&
            static_cast<std::uint64_t>(st.st_size) == r.offset + r.bytes.size() &&
            fingerprintAt(fd, r.offset - r.window, r.window) == r.before) {
            std::string now(r.bytes.size(), '\0');
            holds = readAt(fd, now.data(), now.size(), r.offset) == now.size() && now == r.bytes;
        }
    } catch (...) {
        holds = false;
    }
    ::close(fd);
    return holds;
}
}  // namespace

bool nothingSetAsideLeft(const Dir& dir, const std::vector<UndoRecord>& records) noexcept {
    bool setAside = false;
    for (const UndoRecord& r : records) {
        if (r.earlier) return false;
        if (!r.hasAside()) continue;
        setAside = true;
        struct stat st;
        if (::fstatat(dir.at(), dir.name(r.aside).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
            return false;
    }
    return setAside;
}

bool settledAsDone(const Dir& dir, const std::vector<UndoRecord>& records, Unsettled* why) noexcept {
    const std::vector<const UndoRecord*> members = lastRecords(records);
    bool done = true;
    for (const UndoRecord* r : members) done = done && holdsItsSave(dir, *r);
    if (done || !why) return done;
    // The files the program cannot put back: those that hold that save with
    // their old copies gone, and any another hand changed since.
    try {
        *why = Unsettled{};
        why->why = Unsettled::Why::CopiesGone;
        for (const UndoRecord* r : members)
            if (standOf(dir, *r) == Stand::Neither) why->changed.push_back(r->name);
        std::sort(why->changed.begin(), why->changed.end());
    } catch (...) {
        *why = Unsettled{};
    }
    return false;
}

Undo undo(const Dir& dir, const std::vector<UndoRecord>& records, std::set<std::string>& needed,
          bool* asideLeft, Unsettled* why) noexcept {
    const std::vector<const UndoRecord*> members = lastRecords(records);
    const Judged judged = judgeUnit(dir, members);
    if (!judged.whole) {
        // Another hand's work, or not to be told: every copy that puts the
        // unit's members back stays, with the journal.
        for (const UndoRecord* r : members)
            if (r->hasAside()) needed.insert(r->aside);
        if (why) {
            try {
                *why = whyLeft(dir, members, judged);
            } catch (...) {
                *why = Unsettled{};
            }
        }
        return Undo::CannotTell;
    }
    bool ok = true;
    for (size_t i = 0; i < members.size(); ++i) {
        const UndoRecord& r = *members[i];
        if (judged.members[i] == Stand::AsLeft) {
            if (!putBack(dir, r)) {
                ok = false;
                if (r.hasAside()) needed.insert(r.aside);
            }
            continue;
        }
        if (r.hasAside() && !removeAside(dir, r.aside) && asideLeft) *asideLeft = true;
    }
    return ok ? Undo::Done : Undo::Failed;
}

}  // namespace platform::detail
