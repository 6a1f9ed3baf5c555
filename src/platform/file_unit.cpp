#include "platform/file_unit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>

#include "platform/codepage.h"
#include "platform/files_detail.h"
#include "platform/files_faults.h"
#include "platform/paths.h"
#include "platform/unit_journal.h"

namespace platform {

using namespace detail;

// ---- the journal of a unit in one folder --------------------------------------

// The journal of the unit's members in one folder, made under its own name.
// No other copy sweeps the folder while the unit holds its lock, and this
// process's sweeps know it as live.
//
// The syncs a unit needs, and no more: its journal is made durable (fsync)
// before any member changes; each staged file is made durable before it is
// renamed into place, and each member written in place before the journal
// goes; once the journal is removed, the folder is synced once, which makes
// the renames and the removal durable before the save is reported done. The
// journal is created under its final name (O_EXCL), not renamed into it, so
// there is no second name to sync: the fsync of a newly created file makes its
// name in the folder durable with it on the file systems this runs on (ext4
// and xfs commit the entry in the same journal transaction as the file, btrfs
// logs a new file's name with it, and ext2 syncs the folder of a new file).
// Operations on names in one folder reach the disk in the order they were made
// there, so no renamed member outlives its journal. An Add thus syncs four
// times: the page, the journal, the record written in place, the folder.
//
// The unit first claims each of its members there (unit_journal.h), in the
// order of their names, so that of two units naming one file the second is
// refused before it writes, whether it holds the folder's lock or not (a copy
// that reaches the folder through a share of it takes none); its claims hold
// the name its journal is then made under, and go once the journal has gone.
struct FileUnit::Journal {
    Dir dir;
    bool held = false;    // the unit holds the folder's lock
    std::string name;     // once made
    std::string planned;  // the name its claims hold, once it has claimed
    int fd = -1;
    size_t size = 0;
    unsigned long long device = 0, inode = 0;
    struct Claim {
        std::string name;
        unsigned long long device, inode;
    };
    std::vector<Claim> claims;
    bool linksWork = true;

    ~Journal() { release(); }
    std::string path() const { return join(dir.folder, name); }

    // Claims the file `member` of the folder for the unit (once). EEXIST
    // where another unit has claimed it; another errno value where the claim
    // could not be made.
    int claim(const std::string& member) {
        const std::string claimName = claimNameOf(member);
        for (const Claim& c : claims)
            if (c.name == claimName) return 0;
        if (planned.empty()) planned = newHiddenName("unit", faults::Hidden::Journal, held);
        // The unit's further claims are names of its first: one file made,
        // written and judged for them all, where the folder allows links.
        if (!claims.empty() && linksWork) {
            const Claim& first = claims.front();
            if (::linkat(dir.at(), dir.name(first.name).c_str(), dir.at(), dir.name(claimName).c_str(), 0) == 0) {
                noteFresh(claimName);
                claims.push_back({claimName, first.device, first.inode});
                return 0;
            }
            if (errno == EEXIST) return EEXIST;
            linksWork = false;
        }
        int made;
        do made = ::openat(dir.at(), dir.name(claimName).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           0644);
        while (made < 0 && errno == EINTR);
        if (made < 0) return errno;
        noteFresh(claimName);
        struct stat st{};
        int err = ::fstat(made, &st) != 0 ? errno : 0;
        if (err == 0) markLive(st.st_dev, st.st_ino, true);
        // Readable by every account where the folder allows it, as a courtesy:
        // a claim is judged by the journal it names, whoever made it, and one
        // that cannot be read is judged by its age. A folder that keeps every
        // file to its owner and refuses to change a mode (a FAT stick) takes
        // the save all the same.
        if (err == 0 && (st.st_mode & 0444) != 0444) ::fchmod(made, 0644);
        if (err == 0) err = writeAll(made, planned + "\n");
        ::close(made);
        if (err != 0) {
            ::unlinkat(dir.at(), dir.name(claimName).c_str(), 0);
            if (st.st_ino != 0) markLive(st.st_dev, st.st_ino, false);
            return err;
        }
        claims.push_back({claimName, static_cast<unsigned long long>(st.st_dev),
                          static_cast<unsigned long long>(st.st_ino)});
        return 0;
    }

    // Appends the records durably. A failure leaves the members untouched; -1:
    // the journal would be larger than any of the program's.
    int append(const std::string& records) {
        if (const int err = injectedFault(faults::Step::Journal, fd >= 0 ? path() : dir.folder)) return err;
        const std::string header = journalHeader();
        if (size + header.size() + records.size() > kMaxJournalBytes) return -1;
        if (fd >= 0) {
            int err = writeAll(fd, records);
            if (err == 0 && ::fdatasync(fd) != 0 && errno != EINVAL) err = errno;
            if (err == 0) size += records.size();
            return err;
        }
        std::string named;
        int made = -1;
        // Under the name its claims hold, where it has claimed: a claim is
        // judged by whether that journal exists.
        for (int attempt = 0; made < 0; ++attempt) {
            named = !planned.empty() ? planned : newHiddenName("unit", faults::Hidden::Journal, held);
            made = ::openat(dir.at(), dir.name(named).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC,
                            0600);
            if (made < 0 && !(errno == EEXIST && attempt < 100 && planned.empty()) && errno != EINTR) return errno;
        }
        detail::made(named);
        struct stat st{};
        int err = ::fstat(made, &st) != 0 ? errno : 0;
        if (err == 0) markLive(st.st_dev, st.st_ino, true);
        const std::string bytes = header + records;
        if (err == 0) err = injectedFault(faults::Step::JournalMade, join(dir.folder, named));
        if (err == 0) err = writeAll(made, bytes);
        if (err == 0 && ::fsync(made) != 0 && errno != EINVAL) err = errno;
        if (err != 0) {
            if (::unlinkat(dir.at(), dir.name(named).c_str(), 0) == 0) gone(named);
            markLive(st.st_dev, st.st_ino, false);
            ::close(made);
            return err;
        }
        fd = made;
        name = named;
        size = bytes.size();
        device = st.st_dev;
        inode = st.st_ino;
        return 0;
    }

    // The unit is done, or undone: its journal goes, then its claims. A claim
    // the file system keeps from going (`claimLeft`) is the sweep's, which
    // takes it as one whose journal does not exist.
    int remove() {
        if (fd >= 0) {
            if (const int err = injectedFault(faults::Step::Done, path())) return err;
            if (::unlinkat(dir.at(), dir.name(name).c_str(), 0) != 0) return errno;
            gone(name);
            dir.sync();
        }
        for (const Claim& c : claims)
            if (::unlinkat(dir.at(), dir.name(c.name).c_str(), 0) != 0 && errno != ENOENT) claimLeft = true;
        release();
        return 0;
    }
    bool claimLeft = false;

    // The unit ends and leaves its journal, and its claims, for the next
    // sweep, which takes them as any other.
    void release() noexcept {
        for (const Claim& c : std::exchange(claims, {})) markLive(c.device, c.inode, false);
        if (fd < 0) return;
        markLive(device, inode, false);
        gone(name);
        ::close(std::exchange(fd, -1));
    }
};

namespace {

// The undo record of a member of a unit.
template <class Member>
UndoRecord recordOf(const Member& m) {
    UndoRecord r;
    r.name = m.name;
    if (m.inPlace) {
        r.kind = 'P';
        r.device = m.expected.device;
        r.inode = m.expected.inode;
        r.offset = m.offset;
        r.size = m.expected.size;
        r.mtimeNs = m.expected.mtimeNs;
        r.replaced = m.replaced;
        r.bytes = m.bytes;
        return r;
    }
    r.existed = m.existed;
    if (m.existed) r.aside = m.previous;
    r.device = m.existed ? m.device : m.newDevice;
    r.inode = m.inode;
    r.newKnown = m.newKnown;
    r.newInode = m.newInode;
    return r;
}

// ---- the kept members of the units under way in this process ----

struct Kept {
    pid_t pid;
    std::string path;  // as the unit was given it
    std::pair<unsigned long long, unsigned long long> folderKey;
    std::string folder, name;
    FileUnit* unit;
    size_t member;
};
std::mutex& keptMutex() {
    static std::mutex m;
    return m;
}
std::vector<Kept>& keptMembers() {
    static std::vector<Kept> kept;
    return kept;
}

}  // namespace

namespace detail {

FolderLock KeptMembers::lockOf(const std::string& path) {
    const std::lock_guard<std::mutex> guard(keptMutex());
    for (const Kept& k : keptMembers()) {
        if (k.pid != ::getpid() || k.path != path) continue;
        for (const auto& [folder, lock] : k.unit->locks_)
            if (folder == k.folder) return LockAccess::share(lock);
    }
    return FolderLock();
}

void KeptMembers::replacing(const FolderLock& lock, const std::string& name, unsigned long long device,
                            unsigned long long inode) {
    const auto key = LockAccess::key(lock);
    const std::string folder = LockAccess::dir(lock).folder;
    FileUnit* unit = nullptr;
    size_t member = 0;
    {
        const std::lock_guard<std::mutex> guard(keptMutex());
        for (const Kept& k : keptMembers()) {
            if (k.pid != ::getpid() || k.name != name) continue;
            if (key.first != 0 || key.second != 0 ? k.folderKey != key : k.folder != folder) continue;
            unit = k.unit;
            member = k.member;
        }
    }
    if (unit) unit->recordKept(member, device, inode);
}

}  // namespace detail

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
            if (held->dir.folder == folder) j = held.get();
        // The member knows the file, not the hidden journal beside it.
        Member& first = *membersOf[folder].front();
        if (!j) {
            journals_.push_back(std::make_unique<Journal>());
            j = journals_.back().get();
            j->dir = first.dir();
            j->held = lockFor(first.path).locked();
        }
        // Claimed with or without the folder's lock: the lock keeps out only
        // the copies that reach the folder where it holds.
        std::vector<Member*> byName = membersOf[folder];
        std::sort(byName.begin(), byName.end(), [](const Member* a, const Member* b) { return a->name < b->name; });
        for (Member* m : byName)
            if (const int err = j->claim(m->name)) {
                if (err == EEXIST) {
                    // Another unit's, under way or ended: the folder's next sweep judges it.
                    leftInFolder(m->folder);
                    throw FolderBusy(m->folder);
                }
                // The claim's own failure, named as such: the member's file is not what failed.
                throw errnoError(err, join(folder, claimNameOf(m->name)));
            }
        if (const int err = j->append(records)) {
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
    m.device = link.st_dev;
    m.inode = link.st_ino;
    if (m.removing) {
        m.newKnown = true;  // none
        m.newDevice = link.st_dev;
        m.newInode = 0;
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
    if (err != EPERM && err != EXDEV && err != EMLINK && err != ENOTSUP && err != EOPNOTSUPP && err != ENOSYS)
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
            if (j->claimLeft) leftInFolder(j->dir.folder);
        }
    }
    journals_.clear();
}

void FileUnit::stage(const std::string& path, std::string_view text) {
    Member m = memberFor(path);
    m.staged = LockAccess::replacement(lockFor(path), path);
    m.staged.write(toCp1252(text));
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
        size_t got = 0;
        while (err == 0 && got < read.size()) {
            const ssize_t n = ::pread(fd, read.data() + got, read.size() - got, static_cast<off_t>(from + got));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) err = errno;
            else if (n == 0) err = -1;  // shorter than it stood a moment ago
            else got += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    if (err == -1) throw FileError(fileerr::PathFileAccess, path);
    if (err != 0) throw errnoError(err, path);
    if (whole) {
        m.inPlace = false;
        m.staged = LockAccess::replacement(lockFor(path), path);
        m.staged.write(std::string_view(read).substr(0, static_cast<size_t>(offset)));
        m.staged.write(m.bytes);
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

void FileUnit::keep(const std::string& path) {
    members_.push_back(memberFor(path));
    Member& kept = members_.back();
    kept.kept = true;
    try {
        planAside(kept);
        journal({&kept});
        setAside(kept);
    } catch (...) {
        // Not set aside: nothing of it to undo (its record, if any, finds the file as it was).
        members_.pop_back();
        throw;
    }
    // Its writer renames its file into place through the unit's folder, and
    // the unit records that file first: only it is the unit's to undo.
    const std::lock_guard<std::mutex> guard(keptMutex());
    keptMembers().push_back({::getpid(), path, LockAccess::key(lockFor(path)), kept.folder, kept.name, this,
                             members_.size() - 1});
}

void FileUnit::recordKept(size_t member, unsigned long long device, unsigned long long inode) {
    Member& m = members_.at(member);
    const auto was = std::make_tuple(m.newKnown, m.newDevice, m.newInode);
    m.newKnown = true;
    m.newDevice = device;
    m.newInode = inode;
    try {
        journal({&m});
    } catch (...) {
        std::tie(m.newKnown, m.newDevice, m.newInode) = was;
        throw;
    }
}

void FileUnit::forgetKept() noexcept {
    const std::lock_guard<std::mutex> guard(keptMutex());
    auto& all = keptMembers();
    all.erase(std::remove_if(all.begin(), all.end(), [this](const Kept& k) { return k.unit == this; }), all.end());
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
                std::tie(m.newDevice, m.newInode) = m.staged.identity();
                m.newKnown = true;
            } else if (m.removing) {
                busyWhereTaken(m, [&] { planAside(m); });  // it was there when named
            } else if (m.kept) {
                struct stat st;
                if (::fstatat(m.dir().at(), m.dir().name(m.name).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
                    m.newKnown = S_ISREG(st.st_mode);
                    m.newDevice = st.st_dev;
                    m.newInode = st.st_ino;
                } else if (errno == ENOENT) {
                    m.newKnown = true;  // none
                    m.newInode = 0;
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
            if (j->claimLeft) leftInFolder(j->dir.folder);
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
