#include "platform/file_unit.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "platform/codepage.h"
#include "platform/files_detail.h"
#include "platform/files_faults.h"
#include "platform/paths.h"

namespace platform {

using namespace detail;

namespace {

std::function<int(faults::Step, const std::string&)>& unitFault() {
    static std::function<int(faults::Step, const std::string&)> fault;
    return fault;
}

// The parts of a hidden file name of this system's naming: "." name, then the
// kind (".tmp", ".old" or ".jnl"), the process number, "-" and a count.
struct HiddenName {
    long owner = 0;  // 0: not such a name
    std::string_view kind;
};

HiddenName parseHidden(std::string_view name) {
    if (name.size() < 2 || name[0] != '.') return {};
    const auto dash = name.rfind('-');
    if (dash == std::string_view::npos || dash + 1 == name.size()) return {};
    for (size_t i = dash + 1; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return {};
    size_t digits = dash;
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
    if (digits == dash || dash - digits > 9 || digits < 5) return {};
    const std::string_view kind = name.substr(digits - 4, 4);
    if (kind != ".tmp" && kind != ".old" && kind != ".jnl") return {};
    return {std::stol(std::string(name.substr(digits, dash - digits))), kind};
}

bool processRuns(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

// A hidden name of this process for a file named `base`.
std::string hiddenName(std::string base, const char* kind) {
    static std::atomic<unsigned> counter{0};
    if (base.size() > 100) base.resize(100);
    return "." + base + kind + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
}

std::string baseOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// A folder for the calls made relative to it: the descriptor its lock holds,
// or its path where it could not be opened.
struct Dir {
    int fd = -1;
    std::string folder;
    int at() const { return fd >= 0 ? fd : AT_FDCWD; }
    std::string name(const std::string& n) const { return fd >= 0 ? n : join(folder, n); }
    // Makes the folder's entries durable (a new, renamed or removed name).
    void sync() const {
        if (fd >= 0) {
            ::fsync(fd);
            return;
        }
        const int opened = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (opened < 0) return;
        ::fsync(opened);
        ::close(opened);
    }
};

bool sameFile(const struct stat& st, unsigned long long device, unsigned long long inode) {
    return static_cast<unsigned long long>(st.st_dev) == device && static_cast<unsigned long long>(st.st_ino) == inode;
}

// ---- the journal's records ----
//
// The journal starts with its header line; each record is a line of numbers,
// the record's names and bytes, and a line with a check sum of all of it. A
// record cut short or damaged ends the journal: a member is touched only after
// its record is durable, so what follows it was never touched. A whole record
// that the program never writes (a name that is not a plain name of the
// folder, numbers that do not fit together) makes the journal one that is not
// the program's own.

constexpr std::string_view kJournalHeader = "returns file unit 2\n";
constexpr const char* kJournalBase = "unit";

// The undo record of one member, by its name in the journal's folder.
struct UndoRecord {
    char kind = 'R';  // R: replaced whole (or kept); P: written in place
    bool existed = false;
    bool newKnown = false;  // R: the file the unit puts at the name is known (newInode; 0: none)
    std::string name, aside;  // R: the set-aside name, when it existed
    // R: the file set aside, and the one put in its place. P: the file written in place.
    unsigned long long device = 0, inode = 0, newInode = 0;
    // P: where its bytes were replaced, its old size and time, the bytes replaced and the new ones.
    std::uint64_t offset = 0, size = 0;
    std::int64_t mtimeNs = 0;
    std::string replaced, bytes;
};

std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

constexpr const char* kRecordLine = "%c %d %d %llu %llu %llu %" PRIu64 " %" PRIu64 " %" PRId64 " %zu %zu %zu %zu\n";
constexpr size_t kSumLine = 18;  // "\n", 16 hexadecimal digits, "\n"

std::string encodeRecord(const UndoRecord& r) {
    char line[320];
    std::snprintf(line, sizeof line, kRecordLine, r.kind, r.existed ? 1 : 0, r.newKnown ? 1 : 0, r.device, r.inode,
                  r.newInode, r.offset, r.size, r.mtimeNs, r.name.size(), r.aside.size(), r.replaced.size(),
                  r.bytes.size());
    std::string out = line + r.name + r.aside + r.replaced + r.bytes;
    char sum[32];
    std::snprintf(sum, sizeof sum, "\n%016" PRIx64 "\n", checksum(out));
    return out + sum;
}

// A name the journal may use: one entry of its own folder.
bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// Whether a whole record is one the program writes.
bool wellFormed(const UndoRecord& r) {
    if (!plainName(r.name)) return false;
    if (r.kind == 'R') return r.replaced.empty() && r.bytes.empty() && (!r.existed || plainName(r.aside));
    if (r.kind == 'P')
        return r.aside.empty() && r.offset <= r.size && r.replaced.size() == r.size - r.offset &&
               r.replaced.size() + r.bytes.size() <= FileUnit::kMaxInPlaceBytes;
    return false;
}

// The whole records of a journal's bytes, in order; none when the bytes are
// not those of a journal of the program.
std::optional<std::vector<UndoRecord>> decodeRecords(std::string_view bytes) {
    if (bytes.substr(0, kJournalHeader.size()) != kJournalHeader) return std::nullopt;
    std::vector<UndoRecord> records;
    size_t pos = kJournalHeader.size();
    while (pos < bytes.size()) {
        const size_t eol = bytes.find('\n', pos);
        if (eol == std::string_view::npos || eol - pos > 300) break;
        const std::string line(bytes.substr(pos, eol + 1 - pos));
        UndoRecord r;
        int existed = 0, newKnown = 0;
        size_t nameLen = 0, asideLen = 0, replacedLen = 0, bytesLen = 0;
        if (std::sscanf(line.c_str(), kRecordLine, &r.kind, &existed, &newKnown, &r.device, &r.inode, &r.newInode,
                        &r.offset, &r.size, &r.mtimeNs, &nameLen, &asideLen, &replacedLen, &bytesLen) != 13)
            break;
        const size_t payload = eol + 1;
        size_t rest = bytes.size() - payload;
        bool fits = true;
        for (const size_t len : {nameLen, asideLen, replacedLen, bytesLen}) {
            if (len > rest) fits = false;
            if (fits) rest -= len;
        }
        if (!fits || rest < kSumLine) break;
        const size_t end = payload + nameLen + asideLen + replacedLen + bytesLen;
        char sum[32];
        std::snprintf(sum, sizeof sum, "\n%016" PRIx64 "\n", checksum(bytes.substr(pos, end - pos)));
        if (bytes.substr(end, kSumLine) != sum) break;
        r.existed = existed != 0;
        r.newKnown = newKnown != 0;
        size_t at = payload;
        r.name = bytes.substr(at, nameLen);
        r.aside = bytes.substr(at += nameLen, asideLen);
        r.replaced = bytes.substr(at += asideLen, replacedLen);
        r.bytes = bytes.substr(at += replacedLen, bytesLen);
        if (!wellFormed(r)) return std::nullopt;
        records.push_back(std::move(r));
        pos = end + kSumLine;
    }
    return records;
}

// ---- the journals of units under way in this process ----

struct LiveJournal {
    pid_t pid;
    unsigned long long device, inode;
};
std::mutex& liveMutex() {
    static std::mutex m;
    return m;
}
std::vector<LiveJournal>& liveJournals() {
    static std::vector<LiveJournal> live;
    return live;
}
void markLive(unsigned long long device, unsigned long long inode, bool live) {
    const std::lock_guard<std::mutex> guard(liveMutex());
    auto& all = liveJournals();
    if (live) {
        all.push_back({::getpid(), device, inode});
        return;
    }
    all.erase(std::remove_if(all.begin(), all.end(),
                             [&](const LiveJournal& j) { return j.device == device && j.inode == inode; }),
              all.end());
}
bool isLive(const struct stat& st) {
    const std::lock_guard<std::mutex> guard(liveMutex());
    for (const LiveJournal& j : liveJournals())
        if (j.pid == ::getpid() && sameFile(st, j.device, j.inode)) return true;
    return false;
}

// ---- undoing a unit ----

// How a member stands: as before the unit, as the unit could have left it, or
// changed since by another writer.
enum class Stand { Before, AsLeft, Changed };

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
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && sameFile(st, r.device, r.inode) && st.st_nlink == 1) {
        const auto size = static_cast<std::uint64_t>(st.st_size);
        if (size >= std::min(r.size, newEnd) && size <= std::max(r.size, newEnd)) {
            std::string now(size - r.offset, '\0');
            size_t got = 0;
            while (got < now.size()) {
                const ssize_t n = ::pread(fd, now.data() + got, now.size() - got, static_cast<off_t>(r.offset + got));
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                got += static_cast<size_t>(n);
            }
            bool ours = got == now.size();
            for (size_t i = 0; ours && i < now.size(); ++i)
                ours = now[i] == '\0' || (i < r.bytes.size() && now[i] == r.bytes[i]) ||
                       (i < r.replaced.size() && now[i] == r.replaced[i]);
            if (ours) {
                const std::int64_t mtime =
                    static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
                stand = size == r.size && now == r.replaced && mtime == r.mtimeNs ? Stand::Before : Stand::AsLeft;
            }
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
    if (r.existed && there && sameFile(at, r.device, r.inode)) return Stand::Before;
    if (!r.existed && !there) return Stand::Before;
    // The file the unit put there; where it is not known (a kept file whose
    // writer had not finished), any ordinary file but the one set aside.
    const bool made = there && S_ISREG(at.st_mode) &&
                      (r.newKnown ? r.newInode != 0 && sameFile(at, r.device, r.newInode) : true);
    if (!made) return Stand::Changed;
    if (!r.existed) return Stand::AsLeft;
    // It goes back from its set-aside copy, which must be the program's own.
    struct stat aside;
    if (::fstatat(dir.at(), dir.name(r.aside).c_str(), &aside, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(aside.st_mode) || aside.st_uid != ::geteuid())
        return Stand::Changed;
    return Stand::AsLeft;
}

// Puts a member that stands as the unit left it back as it was. True when it is.
bool putBack(const Dir& dir, const UndoRecord& r) noexcept {
    const std::string name = dir.name(r.name);
    if (r.kind == 'R') {
        if (!r.existed) return ::unlinkat(dir.at(), name.c_str(), 0) == 0 || errno == ENOENT;
        return ::renameat(dir.at(), dir.name(r.aside).c_str(), dir.at(), name.c_str()) == 0;
    }
    // Written back only into the same ordinary file with one name: never
    // through a link into a file elsewhere.
    const int fd = ::openat(dir.at(), name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && sameFile(st, r.device, r.inode) && st.st_nlink == 1 &&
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

void removeAside(const Dir& dir, const std::string& aside) noexcept {
    struct stat st;
    const std::string name = dir.name(aside);
    if (::fstatat(dir.at(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        st.st_uid == ::geteuid())
        ::unlinkat(dir.at(), name.c_str(), 0);
}

enum class Undo { Done, LeftAsItStands, Failed };

// Undoes a unit by its records: when every member stands as before the unit
// or as the unit could have left it, each goes back; when a later save changed
// one, every member stays as it stands. The set-aside copies go, but for those
// of members that could not be put back (Failed), which go to `needed`.
Undo undo(const Dir& dir, const std::vector<UndoRecord>& records, std::set<std::string>& needed) noexcept {
    // The last record of a member holds all the unit knew of it; the members
    // written in place were written last: they go back first.
    std::vector<const UndoRecord*> members;
    std::set<std::string> seen;
    for (auto r = records.rbegin(); r != records.rend(); ++r)
        if (seen.insert(r->name).second) members.push_back(&*r);
    std::vector<Stand> stands;
    for (const UndoRecord* r : members) stands.push_back(standOf(dir, *r));
    const bool whole = std::find(stands.begin(), stands.end(), Stand::Changed) == stands.end();
    bool ok = true;
    for (size_t i = 0; i < members.size(); ++i) {
        const UndoRecord& r = *members[i];
        if (whole && stands[i] == Stand::AsLeft) {
            if (!putBack(dir, r)) {
                ok = false;
                if (r.kind == 'R' && r.existed) needed.insert(r.aside);
            }
            continue;
        }
        if (r.kind == 'R' && r.existed) removeAside(dir, r.aside);
    }
    if (!ok) return Undo::Failed;
    return whole ? Undo::Done : Undo::LeftAsItStands;
}

// Opens a journal only when it is the program's own file: a regular file (not
// a link to one) of the program's user, with one name, no larger than a
// journal can be. -1 for any other, which is left alone unread.
int openOwnJournal(const Dir& dir, const std::string& name, struct stat& st) {
    const int fd = ::openat(dir.at(), dir.name(name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1 ||
        st.st_size > static_cast<off_t>(FileUnit::kMaxJournalBytes)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The records of an open journal of the program's own; none when its bytes are not the program's.
std::optional<std::vector<UndoRecord>> readJournal(int fd, const struct stat& st) {
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return decodeRecords(bytes);
}

}  // namespace

namespace detail {

int injectedFault(faults::Step step, const std::string& path) { return unitFault() ? unitFault()(step, path) : 0; }

bool isHiddenName(std::string_view name) { return parseHidden(name).owner > 0; }

bool sweepFolder(int dirfd, const std::string& folder, bool locked) noexcept {
    try {
        const Dir dir{dirfd, folder};
        const int listed = ::dup(dirfd);
        if (listed < 0) return true;
        DIR* d = ::fdopendir(listed);
        if (!d) {
            ::close(listed);
            return true;
        }
        ::rewinddir(d);
        std::vector<std::pair<std::string, long>> journals, leftovers;
        while (const dirent* e = ::readdir(d)) {
            const HiddenName hidden = parseHidden(e->d_name);
            if (hidden.owner <= 0) continue;
            (hidden.kind == ".jnl" ? journals : leftovers).emplace_back(e->d_name, hidden.owner);
        }
        ::closedir(d);
        // First every unit cut short is undone; then what nothing needs goes.
        std::set<std::string> needed;
        bool clean = true;
        for (const auto& [name, owner] : journals) {
            struct stat st;
            const int fd = openOwnJournal(dir, name, st);
            if (fd < 0) continue;  // not the program's own: left alone, unread
            if (isLive(st)) {      // a unit of this process under way
                ::close(fd);
                continue;
            }
            const auto records = readJournal(fd, st);
            ::close(fd);
            if (!records) continue;  // not the program's own either
            if (!locked && owner != ::getpid() && processRuns(owner)) {
                // No lock tells whether its unit still lives: it may be under way.
                for (const UndoRecord& r : *records)
                    if (r.kind == 'R' && r.existed) needed.insert(r.aside);
                continue;
            }
            if (undo(dir, *records, needed) == Undo::Failed) {
                clean = false;
                continue;
            }
            ::unlinkat(dir.at(), dir.name(name).c_str(), 0);
            dir.sync();
        }
        for (const auto& [name, owner] : leftovers) {
            // What this process made is its own to remove; without locks, so is
            // what a process that runs may be making.
            if (owner == ::getpid() || needed.count(name) || (!locked && processRuns(owner))) continue;
            struct stat st;
            if (::fstatat(dir.at(), dir.name(name).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
                st.st_uid == ::geteuid())
                ::unlinkat(dir.at(), dir.name(name).c_str(), 0);
        }
        return clean;
    } catch (...) {
        return false;
    }
}

}  // namespace detail

namespace faults {

ScopedFault::ScopedFault(std::function<int(Step, const std::string&)> fault)
    : previous_(std::exchange(unitFault(), std::move(fault))) {}
ScopedFault::~ScopedFault() { unitFault() = std::move(previous_); }

std::string journalOfNewFile(const std::string& name, const FileState& made) {
    UndoRecord r;
    r.name = name;
    r.newKnown = true;
    r.device = made.device;
    r.newInode = made.inode;
    return std::string(kJournalHeader) + encodeRecord(r);
}

}  // namespace faults

void removeLeftovers(const std::string& folder) {
    try {
        FolderLock::sweeping(folder);
    } catch (const FileError&) {
        // Busy (another copy is saving there; its next save sweeps), or not to be read.
    }
}

// ---- FileUnit ---------------------------------------------------------------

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
struct FileUnit::Journal {
    Dir dir;
    std::string name;  // once made
    int fd = -1;
    size_t size = 0;
    unsigned long long device = 0, inode = 0;

    ~Journal() { release(); }
    std::string path() const { return join(dir.folder, name); }

    // Appends the records durably. A failure leaves the members untouched; -1:
    // the journal would be larger than any of the program's.
    int append(const std::string& records) {
        if (const int err = injectedFault(faults::Step::Journal, fd >= 0 ? path() : dir.folder)) return err;
        if (size + kJournalHeader.size() + records.size() > kMaxJournalBytes) return -1;
        if (fd >= 0) {
            int err = writeAll(fd, records);
            if (err == 0 && ::fdatasync(fd) != 0 && errno != EINVAL) err = errno;
            if (err == 0) size += records.size();
            return err;
        }
        std::string named;
        int made = -1;
        for (int attempt = 0; made < 0; ++attempt) {
            named = hiddenName(kJournalBase, ".jnl");
            made = ::openat(dir.at(), dir.name(named).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC,
                            0600);
            if (made < 0 && !(errno == EEXIST && attempt < 100) && errno != EINTR) return errno;
        }
        struct stat st{};
        int err = ::fstat(made, &st) != 0 ? errno : 0;
        if (err == 0) markLive(st.st_dev, st.st_ino, true);
        const std::string bytes = std::string(kJournalHeader) + records;
        if (err == 0) err = writeAll(made, bytes);
        if (err == 0 && ::fsync(made) != 0 && errno != EINVAL) err = errno;
        if (err != 0) {
            ::unlinkat(dir.at(), dir.name(named).c_str(), 0);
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

    // The unit is done, or undone: its journal goes.
    int remove() {
        if (fd < 0) return 0;
        if (const int err = injectedFault(faults::Step::Done, path())) return err;
        if (::unlinkat(dir.at(), dir.name(name).c_str(), 0) != 0) return errno;
        dir.sync();
        release();
        return 0;
    }

    // The unit ends and leaves its journal for the next sweep.
    void release() noexcept {
        if (fd < 0) return;
        markLive(device, inode, false);
        ::close(std::exchange(fd, -1));
    }
};

namespace {

// The undo record of a member of a unit.
template <class Member>
UndoRecord recordOf(const Member& m) {
    UndoRecord r;
    r.name = baseOf(m.path);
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
    if (m.existed) r.aside = baseOf(m.previous);
    r.device = m.existed ? m.device : m.newDevice;
    r.inode = m.inode;
    r.newKnown = m.newKnown;
    r.newInode = m.newInode;
    return r;
}

}  // namespace

FileUnit::FileUnit() = default;

FileUnit::~FileUnit() {
    if (!committed_) endJournals(!rollBack());
}

FolderLock& FileUnit::lockFor(const std::string& path) {
    const std::string folder = folderOf(path);
    for (auto& [f, lock] : locks_)
        if (f == folder) return lock;
    FolderLock lock = FolderLock::ofFile(path);
    locks_.emplace_back(folder, std::move(lock));
    return locks_.back().second;
}

void FileUnit::hold(const std::string& path) { lockFor(path); }

void FileUnit::journal(const std::vector<Member*>& members) {
    std::map<std::string, std::string> byFolder;
    std::map<std::string, std::vector<Member*>> ofFolder;
    for (Member* m : members) {
        const UndoRecord r = recordOf(*m);
        const std::string folder = folderOf(m->path);
        byFolder[folder] += encodeRecord(r);
        ofFolder[folder].push_back(m);
    }
    for (const auto& [folder, records] : byFolder) {
        Journal* j = nullptr;
        for (auto& held : journals_)
            if (held->dir.folder == folder) j = held.get();
        if (!j) {
            const FolderLock& lock = lockFor(ofFolder[folder].front()->path);
            journals_.push_back(std::make_unique<Journal>());
            j = journals_.back().get();
            j->dir = Dir{lock.fd(), folder};
        }
        // The member knows the file, not the hidden journal beside it.
        const std::string& first = ofFolder[folder].front()->path;
        if (const int err = j->append(records)) {
            if (err < 0) throw FileError(fileerr::PathFileAccess, first);
            throw errnoError(err, first);
        }
        for (Member* m : ofFolder[folder]) m->journaled = true;
    }
}

// Chooses the name the file's present content is to be set aside under, and
// notes whether there is a file. A folder at the path is an access error.
void FileUnit::planAside(Member& m) {
    struct stat link, st;
    if (::lstat(m.path.c_str(), &link) != 0) {
        if (errno != ENOENT) throw errnoError(errno, m.path);
        m.existed = false;
        return;
    }
    if (S_ISDIR(link.st_mode) || (S_ISLNK(link.st_mode) && ::stat(m.path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
        throw FileError(fileerr::PathFileAccess, m.path);
    std::string aside;
    for (int attempt = 0;; ++attempt) {
        aside = join(folderOf(m.path), hiddenName(baseOf(m.path), ".old"));
        struct stat taken;
        if (::lstat(aside.c_str(), &taken) != 0 || attempt >= 100) break;
    }
    m.existed = true;
    m.previous = aside;
    m.device = link.st_dev;
    m.inode = link.st_ino;
}

// Sets the file's content aside under its planned name: a second link to it,
// or a copy where the folder allows no links.
void FileUnit::setAside(Member& m) {
    if (!m.existed) return;
    const std::string& path = m.path;
    int err = injectedFault(faults::Step::Link, path);
    if (err == 0 && ::link(path.c_str(), m.previous.c_str()) != 0) err = errno;
    if (err == 0) return;
    if (err != EPERM && err != EXDEV && err != EMLINK && err != ENOTSUP) throw errnoError(err, path);
    struct stat info{};
    const std::string bytes = readAllBytes(path, &info);
    try {
        FileReplacement copy(m.previous, IfMissing::Create, info.st_mode & 07777);
        copy.write(bytes);
        copy.commit();
    } catch (const FileError& e) {
        throw FileError(e.number(), path);  // the member knows the file, not its hidden copy
    }
}

// Removes the journals once the members are as the unit leaves them. One kept
// (a member that could not be put back) is released with the unit, and the
// next sweep of its folder tries again.
void FileUnit::endJournals(bool keepThem) noexcept {
    if (keepThem) {
        for (auto& [folder, lock] : locks_) lock.leftUndone();
    } else {
        for (auto& j : journals_) j->remove();
    }
    journals_.clear();
}

void FileUnit::stage(const std::string& path, std::string_view text) {
    lockFor(path);
    Member m;
    m.path = path;
    m.staged = FileReplacement(path);
    m.staged.write(toCp1252(text));
    members_.push_back(std::move(m));
}

void FileUnit::stageInPlace(const std::string& path, const FileState& expected, std::uint64_t offset,
                            std::string_view text) {
    lockFor(path);
    Member m;
    m.path = path;
    m.inPlace = true;
    m.expected = expected;
    m.offset = offset;
    m.bytes = toCp1252(text);
    const int fd = openForReading(path);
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
        m.staged = FileReplacement(path);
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
        fd = openForWriting(m.path, 0);  // never waits on what took the file's place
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
    lockFor(path);
    Member m;
    m.path = path;
    m.kept = true;
    planAside(m);
    members_.push_back(std::move(m));
    Member& kept = members_.back();
    try {
        journal({&kept});
        setAside(kept);
    } catch (...) {
        // Not set aside: nothing of it to undo (its record, if any, finds the file as it was).
        members_.pop_back();
        throw;
    }
}

void FileUnit::commit() {
    try {
        // What undoes each member is durable before the first file is touched:
        // for a file replaced whole, also the file put in its place (the
        // staged one; a kept one as its writer left it).
        std::vector<Member*> recorded;
        for (Member& m : members_) {
            if (m.staged.isOpen()) {
                planAside(m);
                std::tie(m.newDevice, m.newInode) = m.staged.identity();
                m.newKnown = true;
            } else if (m.kept) {
                struct stat st;
                if (::lstat(m.path.c_str(), &st) == 0) {
                    m.newKnown = S_ISREG(st.st_mode);
                    m.newDevice = st.st_dev;
                    m.newInode = st.st_ino;
                } else if (errno == ENOENT) {
                    m.newKnown = true;  // none
                    m.newInode = 0;
                }
            }
            if (m.staged.isOpen() || m.inPlace || m.kept) recorded.push_back(&m);
        }
        if (!recorded.empty()) journal(recorded);
        // Every previous content is set aside before the first file is replaced.
        for (Member& m : members_)
            if (m.staged.isOpen()) setAside(m);
        for (Member& m : members_) {
            if (!m.staged.isOpen()) continue;
            if (const int err = injectedFault(faults::Step::PutInPlace, m.path)) {
                m.staged.discard();
                throw errnoError(err, m.path);
            }
            m.staged.commit();  // a failure removes its own temporary file
        }
        // The files written in place last: a crash leaves the others whole.
        for (Member& m : members_)
            if (m.inPlace) writeInPlace(m);
        // The unit is done when its journals are gone.
        for (auto& j : journals_)
            if (const int err = j->remove()) throw errnoError(err, members_.front().path);
    } catch (...) {
        endJournals(!rollBack());
        throw;
    }
    journals_.clear();
    committed_ = true;
    for (Member& m : members_) {
        if (m.previous.empty()) continue;
        if (injectedFault(faults::Step::Tidy, m.previous) == 0) ::unlink(m.previous.c_str());
        m.previous.clear();
    }
}

// Undoes the unit in this process by the same rule as a sweep undoes one cut
// short: the members whose records are durable go back while they stand as
// the unit left them.
bool FileUnit::rollBack() noexcept {
    std::map<std::string, std::vector<UndoRecord>> byFolder;
    for (Member& m : members_) {
        m.staged.discard();
        if (m.journaled)
            byFolder[folderOf(m.path)].push_back(recordOf(m));
        m.previous.clear();  // set aside only once journaled, and then the undoing's
    }
    bool whole = true;
    for (const auto& [folder, records] : byFolder) {
        int fd = -1;
        for (const auto& [f, lock] : locks_)
            if (f == folder) fd = lock.fd();
        std::set<std::string> needed;
        if (undo(Dir{fd, folder}, records, needed) == Undo::Failed) whole = false;
    }
    return whole;
}

}  // namespace platform
