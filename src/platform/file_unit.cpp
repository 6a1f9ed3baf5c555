#include "platform/file_unit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <map>
#include <set>
#include <utility>

#include "platform/codepage.h"
#include "platform/files_detail.h"
#include "platform/files_faults.h"
#include "platform/hidden_names.h"
#include "platform/paths.h"
#include "platform/unit_claims.h"
#include "platform/unit_journal.h"
#include "platform/unit_undo.h"

namespace platform {

using namespace detail;

// ---- the journal of a unit in one folder --------------------------------------

// The unit's journal in one folder (unit_journal.h), and its claims there
// (unit_claims.h). The unit first claims each of its members there, in the
// order of their names, so that of two units naming one file the second is
// refused before it writes, whether it holds the folder's lock or not (a copy
// that reaches the folder through a share of it takes none); its claims hold
// the name its journal is then made under, and go once the journal has gone.
struct FileUnit::Journal {
    Journal(const Dir& dir, bool held) : file(dir, held) {}
    JournalFile file;
    UnitClaims claims;
    bool claimLeft = false;  // a claim the file system kept from going: the sweep's

    const Dir& dir() const { return file.dir(); }
    int claim(const std::string& member) { return claims.claim(dir(), member, file.name()); }
    // The unit is done, or undone: its journal goes, then its claims.
    int remove() {
        if (const int err = file.remove()) return err;
        if (!claims.remove(dir())) claimLeft = true;
        return 0;
    }
};

namespace {

// The undo record of a member of a unit.
template <class Member>
UndoRecord recordOf(const Member& m) {
    if (m.inPlace) return inPlaceRecord(m.name, m.expected, m.offset, m.replaced, m.bytes, m.before);
    return replacedRecord(m.name, m.existed ? std::optional<std::string>(m.previous) : std::nullopt, m.before,
                          m.newKnown, m.after);
}

// The fingerprint of what the member's file holds now. A file that cannot be
// read fails the save, naming the member.
template <class Member>
std::string fingerprintOf(const Dir& dir, const Member& m) {
    int err = 0;
    const std::string f = fingerprintOfName(dir, m.name, err);
    if (f.empty()) throw errnoError(err, m.path);
    return f;
}

}  // namespace

// ---- FileUnit ---------------------------------------------------------------

FileUnit::FileUnit() = default;

FileUnit::~FileUnit() {
    forgetKept();
    if (!committed_) endJournals(!rollBack());
}

FolderLock& FileUnit::lockFor(const std::string& path) {
    const std::string folder = folderOf(path);
    for (auto& [f, lock] : locks_)
        if (f == folder) return lock;
    FolderLock lock = LockAccess::forWriting(path);
    locks_.emplace_back(folder, std::move(lock));
    return locks_.back().second;
}

Dir FileUnit::Member::dir() const { return Dir{dirFd, folder}; }

FileUnit::Member FileUnit::memberFor(const std::string& path) {
    // A file that a save cut short and left unsettled names is refused as its
    // read is, with the same box: a save over it would be one that no read
    // can give back.
    LockAccess::requireSettled(lockFor(path), path);
    Member m;
    m.path = path;
    m.name = baseOf(path);
    m.dirFd = lockFor(path).fd();
    m.folder = folderOf(path);
    return m;
}

void FileUnit::hold(const std::string& path) { LockAccess::requireSettled(lockFor(path), path); }

void FileUnit::hold(const std::vector<std::string>& paths) {
    for (const std::vector<size_t>& folder : byFolderInLockOrder(paths))
        for (const size_t i : folder) LockAccess::requireSettled(lockFor(paths[i]), paths[i]);
}

void FileUnit::journal(const std::vector<Member*>& members) {
    std::map<std::string, std::string> recordsOf;
    std::map<std::string, std::vector<Member*>> membersOf;
    for (Member* m : members) {
        recordsOf[m->folder] += encodeRecord(recordOf(*m));
        membersOf[m->folder].push_back(m);
    }
    for (const auto& [folder, records] : recordsOf) {
        Journal* j = nullptr;
        for (auto& held : journals_)
            if (held->dir().folder == folder) j = held.get();
        // The member knows the file, not the hidden journal beside it.
        Member& first = *membersOf[folder].front();
        if (!j) {
            journals_.push_back(std::make_unique<Journal>(first.dir(), lockFor(first.path).locked()));
            j = journals_.back().get();
        }
        // Claimed with or without the folder's lock: the lock keeps out only
        // the copies that reach the folder where it holds.
        std::vector<Member*> byName = membersOf[folder];
        std::sort(byName.begin(), byName.end(), [](const Member* a, const Member* b) { return a->name < b->name; });
        for (Member* m : byName)
            if (const int err = j->claim(m->name)) {
                if (err == EEXIST) {
                    // Another unit's, under way or ended: the folder's next sweep judges it.
                    // One its sweep left as it stands says why.
                    leftInFolder(m->folder);
                    LockAccess::requireSettled(lockFor(m->path), m->path);
                    throw FolderBusy(m->folder, FolderBusy::Kept::Save, whyClaimed(j->dir(), m->name));
                }
                // The claim's own failure, named by the member's file it
                // claims: the member knows the file, not the hidden claim.
                throw errnoError(err, m->path);
            }
        if (const int err = j->file.append(records)) {
            if (err < 0) throw FileError(fileerr::PathFileAccess, first.path);
            throw errnoError(err, first.path);
        }
        for (Member* m : membersOf[folder]) m->journaled = true;
    }
}

// Chooses the name the file's present content is to be set aside under, and
// notes whether there is a file. A folder at the path is an access error; so
// is, for a member removed, a missing file (53) and a file marked read-only
// (70), which is not forced.
void FileUnit::planAside(Member& m) {
    struct stat link, st;
    const Dir dir = m.dir();
    if (::fstatat(dir.at(), dir.name(m.name).c_str(), &link, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT || m.removing) throw errnoError(errno, m.path);
        m.existed = false;
        return;
    }
    if (S_ISDIR(link.st_mode) ||
        (S_ISLNK(link.st_mode) && ::fstatat(dir.at(), dir.name(m.name).c_str(), &st, 0) == 0 && S_ISDIR(st.st_mode)))
        throw FileError(fileerr::PathFileAccess, m.path);
    if (m.removing && S_ISREG(link.st_mode) && (link.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw FileError(fileerr::PermissionDenied, m.path);
    std::string aside;
    for (int attempt = 0;; ++attempt) {
        aside = newHiddenName(m.name, faults::Hidden::SetAside, lockFor(m.path).locked());
        struct stat taken;
        if (::fstatat(dir.at(), dir.name(aside).c_str(), &taken, AT_SYMLINK_NOFOLLOW) != 0 || attempt >= 100) break;
    }
    m.existed = true;
    m.previous = aside;
    m.before = fingerprintOf(dir, m);
    if (m.removing) {
        m.newKnown = true;  // none
        m.after.clear();
    }
}

void FileUnit::failStep(Member& m, int err) {
    if (err == ENOENT && !lockFor(m.path).locked()) {
        // What stands at its name is the other copy's: the rest of the unit
        // goes back without it.
        m.journaled = false;
        m.taken = true;
        throw FolderBusy(m.folder);
    }
    throw errnoError(err, m.path);
}

template <class Step>
auto FileUnit::busyWhereTaken(Member& m, Step step) -> decltype(step()) {
    try {
        return step();
    } catch (const FileError& e) {
        if (e.number() == fileerr::FileNotFound) failStep(m, ENOENT);
        throw;
    }
}

// Sets the file's content aside under its planned name: a second link to it,
// or a copy where the folder allows no links.
void FileUnit::setAside(Member& m) {
    if (!m.existed) return;
    const Dir dir = m.dir();
    int err = injectedFault(faults::Step::Link, m.path);
    if (err == 0 && ::linkat(dir.at(), dir.name(m.name).c_str(), dir.at(), dir.name(m.previous).c_str(), 0) != 0)
        err = errno;
    if (err == 0) {
        made(m.previous);
        return;
    }
    // A folder without second names (EPERM on FAT, ENOSYS where a file system
    // in user space has no links, EOPNOTSUPP) takes a copy.
    if (err != EPERM && err != EXDEV && err != EMLINK && err != EOPNOTSUPP && err != ENOSYS)
        failStep(m, err);
    struct stat info{};
    const std::string bytes = busyWhereTaken(m, [&] { return readAllBytesAt(dir, m.name, m.path, &info); });
    try {
        FileReplacement copy = LockAccess::replacement(lockFor(m.path), join(dir.folder, m.previous),
                                                       IfMissing::Create, info.st_mode & 07777);
        copy.write(bytes);
        copy.commit();
        made(m.previous);
    } catch (const FileError& e) {
        throw FileError(e.number(), m.path);  // the member knows the file, not its hidden copy
    }
}

// Removes the journals once the members are as the unit leaves them. One kept
// (a member that could not be put back) is released with the unit, and the
// next sweep of its folder tries again.
void FileUnit::endJournals(bool keepThem) noexcept {
    if (keepThem) {
        for (auto& [folder, lock] : locks_) lock.leftUndone();
    } else {
        for (auto& j : journals_) {
            j->remove();
            if (j->claimLeft) leftInFolder(j->dir().folder);
        }
    }
    journals_.clear();
}

void FileUnit::stage(const std::string& path, std::string_view text) {
    Member m = memberFor(path);
    m.staged = LockAccess::replacement(lockFor(path), path);
    const std::string bytes = toCp1252(text);
    m.staged.write(bytes);
    m.after = fingerprint({bytes});
    members_.push_back(std::move(m));
}

void FileUnit::stageInPlace(const std::string& path, const FileState& expected, std::uint64_t offset,
                            std::string_view text) {
    Member m = memberFor(path);
    m.inPlace = true;
    m.expected = expected;
    m.offset = offset;
    m.bytes = toCp1252(text);
    // It stood as `expected` when read.
    const int fd = busyWhereTaken(m, [&] { return openForReadingAt(m.dir(), m.name, path); });
    struct stat st;
    int err = ::fstat(fd, &st) != 0 ? errno : 0;
    if (err == 0 && (stateOf(st) != expected || offset > expected.size)) err = -1;
    // The bytes replaced; the whole file where the member is too large to keep in the journal.
    const bool whole = err == 0 && expected.size - offset + m.bytes.size() > kMaxInPlaceBytes;
    std::string read;
    const std::uint64_t from = whole ? 0 : offset;
    if (err == 0) {
        read.resize(static_cast<size_t>(expected.size - from));
        if (readAt(fd, read.data(), read.size(), from, &err) < read.size() && err == 0)
            err = -1;  // shorter than it stood a moment ago
    }
    // What the unit leaves of the file and its append continues, the bytes
    // just before the offset, by their fingerprint (unit_undo.cpp).
    const std::uint64_t window = inPlaceWindow(offset);
    if (err == 0 && !whole && (m.before = fingerprintAt(fd, offset - window, window)).empty()) err = EIO;
    ::close(fd);
    if (err == -1) throw FileError(fileerr::PathFileAccess, path);
    if (err != 0) throw errnoError(err, path);
    if (whole) {
        m.inPlace = false;
        m.staged = LockAccess::replacement(lockFor(path), path);
        const std::string_view kept = std::string_view(read).substr(0, static_cast<size_t>(offset));
        m.staged.write(kept);
        m.staged.write(m.bytes);
        m.after = fingerprint({kept, m.bytes});
        m.bytes.clear();
    } else {
        m.replaced = std::move(read);
    }
    members_.push_back(std::move(m));
}

// Writes the member's bytes from its offset on and cuts the file after them,
// durably. A failure leaves the file as it was, as far as it can be put back.
void FileUnit::writeInPlace(Member& m) {
    if (const int err = injectedFault(faults::Step::WriteInPlace, m.path)) throw errnoError(err, m.path);
    int fd;
    try {
        // Never waits on what took the file's place.
        fd = busyWhereTaken(m, [&] { return openForWritingAt(m.dir(), m.name, 0, m.path); });
    } catch (...) {
        m.journaled = false;  // not touched: nothing of it to put back
        throw;
    }
    struct stat st;
    int err = ::fstat(fd, &st) != 0 ? errno : 0;
    if (err == 0 && stateOf(st) != m.expected) err = -1;
    if (err != 0) m.journaled = false;  // another file, or not as staged: not touched
    if (err == 0) {
        err = writeAllAt(fd, m.bytes, static_cast<off_t>(m.offset));
        if (err == 0) err = injectedFault(faults::Step::Truncate, m.path);
        if (err == 0 && ::ftruncate(fd, static_cast<off_t>(m.offset + m.bytes.size())) != 0) err = errno;
        if (err == 0 && ::fdatasync(fd) != 0 && errno != EINVAL) err = errno;
    }
    ::close(fd);
    if (err == -1) throw FileError(fileerr::PathFileAccess, m.path);
    if (err != 0) throw errnoError(err, m.path);
}

void FileUnit::remove(const std::string& path) {
    Member m = memberFor(path);
    m.removing = true;
    planAside(m);
    members_.push_back(std::move(m));
}

void FileUnit::commit() {
    try {
        // What undoes each member is durable before the first file is touched:
        // for a file replaced whole, also the file put in its place (the
        // staged one; a kept one as its writer left it; none for one removed).
        std::vector<Member*> recorded;
        for (Member& m : members_) {
            if (m.staged.isOpen()) {
                planAside(m);
                m.newKnown = true;
            } else if (m.removing) {
                busyWhereTaken(m, [&] { planAside(m); });  // it was there when named
            } else if (m.kept) {
                struct stat st;
                if (::fstatat(m.dir().at(), m.dir().name(m.name).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
                    m.newKnown = S_ISREG(st.st_mode);
                    if (m.newKnown) m.after = fingerprintOf(m.dir(), m);
                } else if (errno == ENOENT) {
                    m.newKnown = true;  // none
                    m.after.clear();
                }
            }
            if (m.staged.isOpen() || m.inPlace || m.kept || m.removing) recorded.push_back(&m);
        }
        if (!recorded.empty()) journal(recorded);
        // Every previous content is set aside before the first file is changed.
        for (Member& m : members_)
            if (m.staged.isOpen() || m.removing) setAside(m);
        for (Member& m : members_) {
            if (!m.staged.isOpen()) continue;
            if (const int err = injectedFault(faults::Step::PutInPlace, m.path)) {
                m.staged.discard();
                throw errnoError(err, m.path);
            }
            m.staged.commit();  // a failure removes its own temporary file
        }
        for (Member& m : members_) {
            if (!m.removing) continue;
            int err = injectedFault(faults::Step::Remove, m.path);
            if (err == 0 && ::unlinkat(m.dir().at(), m.dir().name(m.name).c_str(), 0) != 0) err = errno;
            if (err != 0) failStep(m, err);
        }
        // The files written in place last: a crash leaves the others whole.
        for (Member& m : members_)
            if (m.inPlace) writeInPlace(m);
        // The unit is done when its journals are gone.
        for (auto& j : journals_) {
            if (const int err = j->remove()) throw errnoError(err, members_.front().path);
            if (j->claimLeft) leftInFolder(j->dir().folder);
        }
    } catch (...) {
        forgetKept();
        endJournals(!rollBack());
        throw;
    }
    forgetKept();
    journals_.clear();
    committed_ = true;
    // A copy the file system keeps from going is no longer the unit's: the
    // next sweep of the folder, also in this process, takes it.
    for (Member& m : members_) {
        if (m.previous.empty()) continue;
        if (injectedFault(faults::Step::Tidy, join(m.folder, m.previous)) != 0 ||
            ::unlinkat(m.dir().at(), m.dir().name(m.previous).c_str(), 0) != 0)
            leftInFolder(m.folder);
        gone(m.previous);
        m.previous.clear();
    }
}

void FileUnit::leftInFolder(const std::string& folder) noexcept {
    for (auto& [f, lock] : locks_)
        if (f == folder) lock.leftUndone();
}

// Undoes the unit in this process by the same rule as a sweep undoes one cut
// short: the members whose records are durable go back while they stand as
// the unit left them.
bool FileUnit::rollBack() noexcept {
    std::map<std::string, std::vector<UndoRecord>> recordsOf;
    std::map<std::string, Dir> dirOf;
    std::vector<std::string> asides;
    for (Member& m : members_) {
        m.staged.discard();
        if (m.journaled) {
            recordsOf[m.folder].push_back(recordOf(m));
            dirOf[m.folder] = m.dir();
        }
        // Set aside only once journaled, and then the undoing's; but for a
        // member another copy took, which is that copy's: the copy set aside
        // here (if any) goes.
        if (m.taken && !m.previous.empty()) {
            if (::unlinkat(m.dir().at(), m.dir().name(m.previous).c_str(), 0) != 0 && errno != ENOENT)
                leftInFolder(m.folder);
            gone(std::exchange(m.previous, std::string()));
        }
        if (!m.previous.empty()) asides.push_back(std::exchange(m.previous, std::string()));
    }
    bool whole = true;
    for (const auto& [folder, records] : recordsOf) {
        std::set<std::string> needed;
        bool asideLeft = false;
        const Undo undone = undo(dirOf[folder], records, needed, &asideLeft);
        if (undone == Undo::Failed || undone == Undo::CannotTell) whole = false;
        if (asideLeft) leftInFolder(folder);
    }
    // The unit has ended: what it set aside and could not remove, or keeps for
    // its journal, is the next sweep's.
    for (const std::string& aside : asides) gone(aside);
    return whole;
}

}  // namespace platform
