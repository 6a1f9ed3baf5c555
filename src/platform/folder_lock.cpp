// The lock of a folder, shared by the saves of this process in it, and what
// tells a process whether the folder needs sweeping when it takes the lock.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/files_detail.h"
#include "platform/files_faults.h"
#include "platform/paths.h"
#include "platform/hidden_names.h"
#include "platform/unit_claims.h"

namespace platform {

using namespace detail;

struct FolderLock::Entry {
    std::pair<unsigned long long, unsigned long long> key;  // the folder's device and inode
    pid_t pid = 0;  // the process that took it: a child made by fork() takes its own
    int fd = -1;    // the folder, open for reading; its lock goes when it is closed
    bool locked = false;
    bool owesSweep = false;  // something was left to be undone later
    // The files of the folder that units left as they stand name (under way
    // in another copy, or not to be judged or put back here), and why: not to be read.
    std::map<std::string, Unsettled> unsettled;
    int count = 0;       // the holders in this process
    std::string folder;
};

namespace {

using Key = std::pair<unsigned long long, unsigned long long>;

std::chrono::milliseconds& busyWait() {
    static std::chrono::milliseconds wait{2000};
    return wait;
}
constexpr std::chrono::milliseconds kPoll{10};

std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}
// The locks this process holds (and, in a child made by fork(), those its parent held).
std::list<FolderLock::Entry>& entries() {
    static std::list<FolderLock::Entry> held;
    return held;
}

// ---- has another copy written into the folder since? ------------------------
//
// Listing a folder of thousands of pages at every save would make each save
// cost more as the folder fills. So this process watches (inotify) each folder
// it has swept under its lock, and lists it again only when a hidden name of
// this system's naming that this process did not make has appeared in it
// (another copy saved there, and may have been cut short, or is saving there
// through a share of the folder, without its lock), when the watch was lost
// or its events overflowed, or when something was left to be undone. The
// kernel queues the event before the call that made the name returns, so an
// event of another copy is queued before this process can take the lock after
// it. Only
// where the kernel sees every change (local file systems: a network file
// system's other clients are not seen) is the watch trusted; elsewhere the
// folder is listed every time.
struct Watches {
    struct Folder {
        int wd = -1;
        bool dirty = true;
    };
    pid_t pid = 0;
    int fd = -1;  // the inotify instance of this process; -1: none to be had
    std::map<Key, Folder> folders;
    std::map<int, Key> byWd;
};

Watches& watches() {
    static Watches w;
    if (w.pid != ::getpid()) {
        // A child made by fork() shares its parent's instance: it makes its own.
        if (w.fd >= 0) ::close(w.fd);
        w = Watches{};
        w.pid = ::getpid();
        w.fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    }
    return w;
}

void drainEvents(Watches& w) {
    alignas(inotify_event) char buf[8192];
    for (;;) {
        const ssize_t n = ::read(w.fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // none left
        for (const char* p = buf; p < buf + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            p += sizeof(inotify_event) + e->len;
            if (e->mask & IN_Q_OVERFLOW) {
                for (auto& [key, f] : w.folders) f.dirty = true;
                continue;
            }
            const auto it = w.byWd.find(e->wd);
            if (it == w.byWd.end()) continue;
            Watches::Folder& f = w.folders[it->second];
            if (e->mask & IN_IGNORED) {  // the folder is gone, or the watch
                f.wd = -1;
                f.dirty = true;
                w.byWd.erase(it);
                continue;
            }
            if (e->len > 0 && isHiddenName(std::string_view(e->name)) && !takeFresh(std::string_view(e->name)))
                f.dirty = true;
        }
    }
}

// Whether the folder, just locked, needs sweeping; it is watched from now on
// where a watch can be trusted.
Watches::Folder* watchFor(int fd, const Key& key, const std::string& folder) {
    Watches& w = watches();
    if (w.fd < 0 || !localFileSystem(fd)) return nullptr;
    drainEvents(w);
    Watches::Folder& f = w.folders[key];
    if (f.wd < 0) {
        f.dirty = true;
        constexpr uint32_t mask = IN_CREATE | IN_MOVED_TO | IN_ONLYDIR;
        int wd = ::inotify_add_watch(w.fd, ("/proc/self/fd/" + std::to_string(fd)).c_str(), mask);
        if (wd < 0) wd = ::inotify_add_watch(w.fd, folder.c_str(), mask);
        if (wd < 0) return nullptr;
        f.wd = wd;
        w.byWd[wd] = key;
    }
    return &f;
}

}  // namespace

namespace faults {

ScopedLockWait::ScopedLockWait(std::chrono::milliseconds wait) : previous_(std::exchange(busyWait(), wait)) {}
ScopedLockWait::~ScopedLockWait() { busyWait() = previous_; }

}  // namespace faults

FolderLock::FolderLock(const std::string& folder) : FolderLock(folder, "", false) {}

FolderLock FolderLock::ofFile(const std::string& path) {
    FolderLock lock(folderOf(path), path, false);
    LockAccess::requireSettled(lock, path);
    return lock;
}

FolderLock FolderLock::sweeping(const std::string& folder) { return FolderLock(folder, "", true); }

FolderLock::FolderLock(const std::string& folder, const std::string& forPath, bool sweepNow) {
    int fd;
    do fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno != EACCES) {
        if (forPath.empty()) throw errnoError(errno, folder, Target::Folder);
        throw errnoError(errno, forPath);
    }
    const std::lock_guard<std::mutex> guard(registryMutex());
    auto& held = entries();
    Key key{0, 0};
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0) key = {st.st_dev, st.st_ino};
    if (fd >= 0) {
        for (Entry& e : held) {
            if (e.pid != ::getpid() || e.fd < 0 || e.key != key) continue;
            ::close(fd);
            ++e.count;
            entry_ = &e;
            if (sweepNow && !sweepFolder(e.fd, e.folder, e.locked, &e.unsettled)) e.owesSweep = true;
            return;
        }
    }
    // A folder that cannot be read (write and search permission only) can be
    // neither locked nor swept: the save goes on as where there are no locks.
    bool locked = false;
    if (fd >= 0) {
        int err = injectedFault(faults::Step::Lock, folder);
        // A network share's lock would serialise only the copies of this
        // machine, and its sweep would take another machine's save under way
        // for one cut short: it is a folder without locks.
        if (err == 0 && networkFileSystem(fd)) err = EREMOTE;
        if (err == 0) {
            const auto deadline = std::chrono::steady_clock::now() + busyWait();
            for (;;) {
                if (::flock(fd, LOCK_EX | LOCK_NB) == 0) break;
                err = errno;
                if (err == EINTR) continue;
                if (err != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) break;
                std::this_thread::sleep_for(kPoll);
                err = 0;
            }
        }
        if (err == EWOULDBLOCK) {
            ::close(fd);
            throw FolderBusy(folder);
        }
        // Any other failure (ENOLCK, EOPNOTSUPP, ENOSYS, EBADF where a network
        // file system wants a file open for writing; EREMOTE, a network share):
        // no locks to be had here.
        locked = err == 0;
    }
    Entry e;
    e.key = key;
    e.pid = ::getpid();
    e.fd = fd;
    e.locked = locked;
    e.count = 1;
    e.folder = folder;
    if (fd >= 0) {
        Watches::Folder* watched = locked ? watchFor(fd, key, folder) : nullptr;
        if (!watched || watched->dirty || sweepNow) {
            const bool clean = sweepFolder(fd, folder, locked, &e.unsettled);
            if (watched) watched->dirty = !clean;
        }
    }
    held.push_back(std::move(e));
    entry_ = &held.back();
}

FolderLock::~FolderLock() { release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept : entry_(std::exchange(other.entry_, nullptr)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        release();
        entry_ = std::exchange(other.entry_, nullptr);
    }
    return *this;
}

bool FolderLock::locked() const { return entry_ && entry_->locked; }
int FolderLock::fd() const { return entry_ ? entry_->fd : -1; }
void FolderLock::lookAgain(const std::vector<std::string>& paths) {
    if (!entry_ || entry_->fd < 0 || paths.empty()) return;
    const std::lock_guard<std::mutex> guard(registryMutex());
    // Under the lock, only a copy that reaches the folder through a share of
    // it saves there meanwhile, and it claims what it writes: a folder none
    // of whose files is claimed is not listed again.
    if (entry_->locked) {
        const Dir dir{entry_->fd, entry_->folder};
        bool claimed = false;
        for (const std::string& path : paths)
            if (claimOf(dir, baseOf(path), true) != Claimed::No) claimed = true;
        if (!claimed) return;
    }
    if (!sweepFolder(entry_->fd, entry_->folder, entry_->locked, &entry_->unsettled)) entry_->owesSweep = true;
    for (const std::string& path : paths)
        if (const auto left = entry_->unsettled.find(baseOf(path)); left != entry_->unsettled.end())
            throw FolderBusy(entry_->folder, FolderBusy::Kept::Read, left->second);
}

void FolderLock::leftUndone() {
    if (entry_) entry_->owesSweep = true;
}

void FolderLock::release() noexcept {
    if (!entry_) return;
    Entry* e = std::exchange(entry_, nullptr);
    const std::lock_guard<std::mutex> guard(registryMutex());
    if (e->count > 1) {
        --e->count;
        return;
    }
    if (e->locked && e->pid == ::getpid()) {
        // What this process made in the folder under the lock, which it still
        // holds, is no news of another copy's.
        Watches& w = watches();
        if (w.fd >= 0) drainEvents(w);
        const auto it = w.folders.find(e->key);
        if (it != w.folders.end() && e->owesSweep) it->second.dirty = true;
    }
    e->count = 0;
    if (e->fd >= 0) ::close(e->fd);
    entries().remove_if([e](const Entry& x) { return &x == e; });
}

namespace detail {

FolderLock LockAccess::share(const FolderLock& lock) {
    FolderLock other;
    if (!lock.entry_) return other;
    const std::lock_guard<std::mutex> guard(registryMutex());
    ++lock.entry_->count;
    other.entry_ = lock.entry_;
    return other;
}

std::pair<unsigned long long, unsigned long long> LockAccess::key(const FolderLock& lock) {
    return lock.entry_ ? lock.entry_->key : Key{0, 0};
}

FolderLock LockAccess::forWriting(const std::string& path) { return FolderLock(folderOf(path), path, false); }

void LockAccess::requireSettled(const FolderLock& lock, const std::string& path) {
    if (!lock.entry_) return;
    const std::lock_guard<std::mutex> guard(registryMutex());
    if (const auto left = lock.entry_->unsettled.find(baseOf(path)); left != lock.entry_->unsettled.end())
        throw FolderBusy(lock.entry_->folder, FolderBusy::Kept::Save, left->second);
}

Dir LockAccess::dir(const FolderLock& lock) {
    return lock.entry_ ? Dir{lock.entry_->fd, lock.entry_->folder} : Dir{};
}

bool LockAccess::isOf(const FolderLock& lock, const std::string& folder) {
    if (!lock.entry_) return false;
    if (lock.entry_->folder == folder) return true;
    struct stat st;
    return ::stat(folder.c_str(), &st) == 0 &&
           lock.entry_->key == Key{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

std::vector<std::vector<size_t>> byFolderInLockOrder(const std::vector<std::string>& paths) {
    using Order = std::tuple<bool, unsigned long long, unsigned long long, std::string>;
    std::map<Order, std::vector<size_t>> groups;
    for (size_t i = 0; i < paths.size(); ++i) {
        const std::string folder = folderOf(paths[i]);
        struct stat st;
        if (::stat(folder.c_str(), &st) == 0)
            groups[Order{false, st.st_dev, st.st_ino, ""}].push_back(i);
        else
            groups[Order{true, 0, 0, folder}].push_back(i);
    }
    std::vector<std::vector<size_t>> ordered;
    for (auto& [order, group] : groups) ordered.push_back(std::move(group));
    return ordered;
}

FileReplacement LockAccess::replacement(const FolderLock& lock, const std::string& path, IfMissing ifMissing,
                                        unsigned newFileMode) {
    return FileReplacement(share(lock), path, ifMissing, newFileMode);
}

}  // namespace detail

}  // namespace platform
