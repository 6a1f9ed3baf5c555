#include "platform/file_unit.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <set>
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

// The stand-in failure of a step, if a test has set one up: 0 or an errno value.
int injectedFault(faults::Step step, const std::string& path) { return unitFault() ? unitFault()(step, path) : 0; }

// The parts of a hidden file name of this system's naming: "." name, then the
// kind (".tmp", ".old" or ".jnl"), the process number, "-" and a count.
struct HiddenName {
    long owner = 0;  // 0: not such a name
    std::string_view kind;
};

HiddenName parseHidden(const std::string& name) {
    if (name.size() < 2 || name[0] != '.') return {};
    const auto dash = name.rfind('-');
    if (dash == std::string::npos || dash + 1 == name.size()) return {};
    for (size_t i = dash + 1; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return {};
    size_t digits = dash;
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
    if (digits == dash || dash - digits > 9 || digits < 5) return {};
    const std::string_view kind(name.data() + digits - 4, 4);
    if (kind != ".tmp" && kind != ".old" && kind != ".jnl") return {};
    return {std::stol(name.substr(digits, dash - digits)), kind};
}

bool processRuns(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

// A hidden name of this process for a file beside `path` (or in `folder`).
std::string hiddenName(const std::string& folder, std::string base, const char* kind) {
    static std::atomic<unsigned> counter{0};
    if (base.size() > 100) base.resize(100);
    return join(folder, "." + base + kind + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)));
}

std::string baseOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Makes the folder's entries durable (a new, renamed or removed name).
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// ---- the journal's records ----
//
// The journal starts with its header line; each record is a line of numbers,
// the record's names and bytes, and a line with a check sum of all of it. A
// record cut short or damaged ends the journal: a member is touched only after
// its record is durable, so what follows it was never touched.

constexpr std::string_view kJournalHeader = "returns file unit 1\n";
constexpr const char* kJournalBase = "unit";

// The undo record of one member, by its name in the journal's folder.
struct UndoRecord {
    char kind = 'R';  // R: replaced whole (or kept); P: written in place
    bool existed = false;
    std::string name, aside;  // R: the set-aside name, when it existed
    // P: the file, where its bytes were replaced, its old size and time, and the bytes.
    unsigned long long device = 0, inode = 0;
    std::uint64_t offset = 0, size = 0;
    std::int64_t mtimeNs = 0;
    std::string replaced;
};

std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string encodeRecord(const UndoRecord& r) {
    char line[256];
    std::snprintf(line, sizeof line, "%c %d %llu %llu %" PRIu64 " %" PRIu64 " %" PRId64 " %zu %zu %zu\n", r.kind,
                  r.existed ? 1 : 0, r.device, r.inode, r.offset, r.size, r.mtimeNs, r.name.size(), r.aside.size(),
                  r.replaced.size());
    std::string out = line + r.name + r.aside + r.replaced;
    char sum[32];
    std::snprintf(sum, sizeof sum, "\n%016" PRIx64 "\n", checksum(out));
    return out + sum;
}

// A name the journal may use: one entry of its own folder.
bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The whole records of a journal's bytes, in order.
std::vector<UndoRecord> decodeRecords(std::string_view bytes) {
    std::vector<UndoRecord> records;
    if (bytes.substr(0, kJournalHeader.size()) != kJournalHeader) return records;
    size_t pos = kJournalHeader.size();
    while (pos < bytes.size()) {
        const size_t eol = bytes.find('\n', pos);
        if (eol == std::string_view::npos || eol - pos > 200) break;
        const std::string line(bytes.substr(pos, eol + 1 - pos));
        UndoRecord r;
        int existed = 0;
        size_t nameLen = 0, asideLen = 0, bytesLen = 0;
        if (std::sscanf(line.c_str(), "%c %d %llu %llu %" SCNu64 " %" SCNu64 " %" SCNd64 " %zu %zu %zu\n", &r.kind,
                        &existed, &r.device, &r.inode, &r.offset, &r.size, &r.mtimeNs, &nameLen, &asideLen,
                        &bytesLen) != 10)
            break;
        const size_t payload = eol + 1;
        const size_t rest = bytes.size() - payload;
        if (nameLen > rest || asideLen > rest - nameLen || bytesLen > rest - nameLen - asideLen) break;
        const size_t end = payload + nameLen + asideLen + bytesLen;
        if (bytes.size() - end < 18) break;
        char sum[32];
        std::snprintf(sum, sizeof sum, "\n%016" PRIx64 "\n", checksum(bytes.substr(pos, end - pos)));
        if (bytes.substr(end, 18) != sum) break;
        r.existed = existed != 0;
        r.name = bytes.substr(payload, nameLen);
        r.aside = bytes.substr(payload + nameLen, asideLen);
        r.replaced = bytes.substr(payload + nameLen + asideLen, bytesLen);
        if ((r.kind != 'R' && r.kind != 'P') || !plainName(r.name) || (r.existed && r.kind == 'R' && !plainName(r.aside)))
            break;
        records.push_back(std::move(r));
        pos = end + 18;
    }
    return records;
}

// Writes back the bytes a write in place replaced, with the file's old size
// and time, if the file at the path is still the one written. True when the
// file is as it was (or is no longer there to be put back).
bool putBackInPlace(const std::string& path, unsigned long long device, unsigned long long inode,
                    std::uint64_t offset, std::string_view replaced, std::uint64_t size, std::int64_t mtimeNs) noexcept {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    if (ok && (!S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_dev) != device ||
               static_cast<unsigned long long>(st.st_ino) != inode)) {
        ::close(fd);
        return true;  // another file has taken the name since: not the unit's to change
    }
    ok = ok && writeAllAt(fd, replaced, static_cast<off_t>(offset)) == 0 &&
         ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    if (ok) {
        ::fdatasync(fd);
        const timespec times[2] = {{0, UTIME_OMIT},
                                   {static_cast<time_t>(mtimeNs / 1'000'000'000),
                                    static_cast<long>(mtimeNs % 1'000'000'000)}};
        ::futimens(fd, times);
    }
    ::close(fd);
    return ok;
}

// Puts a member replaced whole back from its set-aside name. The file that
// was there (`device`, `inode`) still being there, it was never replaced. True
// when it is as it was.
bool putBackWhole(const std::string& path, bool existed, const std::string& aside, unsigned long long device,
                  unsigned long long inode) noexcept {
    struct stat at, as;
    if (!existed) {
        // It did not exist before the unit: whatever the unit put there goes.
        if (::lstat(path.c_str(), &at) != 0) return errno == ENOENT;
        return S_ISDIR(at.st_mode) || ::unlink(path.c_str()) == 0;
    }
    if (::lstat(aside.c_str(), &as) != 0) return errno == ENOENT;  // never set aside, or already back
    if (!S_ISREG(as.st_mode)) return true;
    // A file never replaced is as it was: only the name that set it aside goes
    // (renaming a second link over its own file would change nothing).
    if (::stat(path.c_str(), &at) == 0 && static_cast<unsigned long long>(at.st_dev) == device &&
        static_cast<unsigned long long>(at.st_ino) == inode)
        return ::unlink(aside.c_str()) == 0;
    return ::rename(aside.c_str(), path.c_str()) == 0;
}

// Undoes the unit of a journal that no live unit holds, then removes it. The
// names of the set-aside copies it still needs (when a member could not be put
// back, the journal stays) go to `needed`.
void recoverJournal(const std::string& folder, const std::string& name, long owner, std::set<std::string>& needed) {
    const std::string path = join(folder, name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st, again;
    // A live unit holds its journal locked; the lock goes with its process, however it ends.
    const bool free = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                      (owner == ::getpid() || !processRuns(owner)) && ::lstat(path.c_str(), &again) == 0 &&
                      again.st_dev == st.st_dev && again.st_ino == st.st_ino;
    if (!free) {
        ::close(fd);
        return;
    }
    std::string bytes;
    char chunk[kChunk];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(chunk, static_cast<size_t>(n));
    }
    const std::vector<UndoRecord> records = decodeRecords(bytes);
    bool whole = true;
    // The members written in place were written last: they go back first.
    for (auto r = records.rbegin(); r != records.rend(); ++r) {
        const std::string member = join(folder, r->name);
        const bool back = r->kind == 'P' ? putBackInPlace(member, r->device, r->inode, r->offset, r->replaced,
                                                          r->size, r->mtimeNs)
                                         : putBackWhole(member, r->existed, join(folder, r->aside), r->device, r->inode);
        if (!back) {
            whole = false;
            if (r->kind == 'R' && r->existed) needed.insert(r->aside);
        }
    }
    if (whole) {
        ::unlink(path.c_str());
        syncFolder(folder);
    }
    ::close(fd);
}

}  // namespace

namespace faults {

ScopedFault::ScopedFault(std::function<int(Step, const std::string&)> fault)
    : previous_(std::exchange(unitFault(), std::move(fault))) {}
ScopedFault::~ScopedFault() { unitFault() = std::move(previous_); }

}  // namespace faults

void removeLeftovers(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::pair<std::string, long>> journals, leftovers;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        const HiddenName hidden = parseHidden(name);
        if (hidden.owner <= 0) continue;
        (hidden.kind == ".jnl" ? journals : leftovers).emplace_back(name, hidden.owner);
    }
    ::closedir(dir);
    // First every unit cut short is undone; then what no journal needs goes.
    std::set<std::string> needed;
    for (const auto& [name, owner] : journals) recoverJournal(folder, name, owner, needed);
    for (const auto& [name, owner] : leftovers) {
        // A save of this process, or of one that still runs, may be under way.
        if (owner == ::getpid() || processRuns(owner) || needed.count(name)) continue;
        const std::string path = join(folder, name);
        struct stat st;
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(path.c_str());
    }
}

void removeLeftoversBeside(const std::string& path) { removeLeftovers(folderOf(path)); }

// ---- FileUnit ---------------------------------------------------------------

// The journal of the unit's members in one folder: made under a temporary name,
// locked, and only then given its journal name, so that no sweep takes it for
// the journal of a save cut short.
struct FileUnit::Journal {
    std::string folder, path;
    int fd = -1;

    ~Journal() {
        if (fd >= 0) ::close(fd);
    }

    // Appends the records durably. A failure leaves the members untouched.
    int append(const std::string& records) {
        if (const int err = injectedFault(faults::Step::Journal, path.empty() ? folder : path)) return err;
        if (fd >= 0) {
            int err = writeAll(fd, records);
            if (err == 0 && ::fdatasync(fd) != 0 && errno != EINVAL) err = errno;
            return err;
        }
        std::string temp;
        int made = -1;
        for (int attempt = 0; made < 0; ++attempt) {
            temp = hiddenName(folder, kJournalBase, ".tmp");
            made = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
            if (made < 0 && !(errno == EEXIST && attempt < 100) && errno != EINTR) return errno;
        }
        std::string named;
        struct stat taken;
        for (int attempt = 0; attempt < 100; ++attempt) {  // a journal kept from a process of the same number stays
            named = hiddenName(folder, kJournalBase, ".jnl");
            if (::lstat(named.c_str(), &taken) != 0) break;
        }
        int err = ::flock(made, LOCK_EX) != 0 ? errno : 0;
        if (err == 0) err = writeAll(made, std::string(kJournalHeader) + records);
        if (err == 0 && ::fsync(made) != 0 && errno != EINVAL) err = errno;
        if (err == 0 && ::rename(temp.c_str(), named.c_str()) != 0) err = errno;
        if (err != 0) {
            ::unlink(temp.c_str());
            ::close(made);
            return err;
        }
        syncFolder(folder);  // the journal's name is durable before any member changes
        fd = made;
        path = named;
        return 0;
    }

    // The unit is done, or undone: its journal goes.
    int remove() {
        if (fd < 0) return 0;
        if (const int err = injectedFault(faults::Step::Done, path)) return err;
        if (::unlink(path.c_str()) != 0) return errno;
        syncFolder(folder);
        ::close(std::exchange(fd, -1));
        return 0;
    }
};

void FileUnit::journal(const std::vector<Member*>& members) {
    std::map<std::string, std::string> byFolder;
    std::map<std::string, const std::string*> firstMember;
    for (const Member* m : members) {
        UndoRecord r;
        r.name = baseOf(m->path);
        if (m->inPlace) {
            r.kind = 'P';
            r.device = m->expected.device;
            r.inode = m->expected.inode;
            r.offset = m->offset;
            r.size = m->expected.size;
            r.mtimeNs = m->expected.mtimeNs;
            r.replaced = m->replaced;
        } else {
            r.existed = m->existed;
            if (m->existed) {
                r.aside = baseOf(m->previous);
                r.device = m->device;
                r.inode = m->inode;
            }
        }
        const std::string folder = folderOf(m->path);
        byFolder[folder] += encodeRecord(r);
        firstMember.emplace(folder, &m->path);
    }
    for (const auto& [folder, records] : byFolder) {
        Journal* j = nullptr;
        for (auto& held : journals_)
            if (held->folder == folder) j = held.get();
        if (!j) {
            journals_.push_back(std::make_unique<Journal>());
            j = journals_.back().get();
            j->folder = folder;
        }
        // The member knows the file, not the hidden journal beside it.
        if (const int err = j->append(records)) throw errnoError(err, *firstMember[folder]);
    }
}

// Chooses the name the file's present content is to be set aside under, and
// notes whether there is a file. A folder at the path is an access error.
void FileUnit::planAside(Member& m) {
    struct stat st;
    if (::stat(m.path.c_str(), &st) != 0) {
        if (errno != ENOENT) throw errnoError(errno, m.path);
        m.existed = false;
        return;
    }
    if (S_ISDIR(st.st_mode)) throw FileError(fileerr::PathFileAccess, m.path);
    std::string aside;
    for (int attempt = 0;; ++attempt) {
        aside = hiddenName(folderOf(m.path), baseOf(m.path), ".old");
        struct stat taken;
        if (::lstat(aside.c_str(), &taken) != 0 || attempt >= 100) break;
    }
    m.existed = true;
    m.previous = aside;
    m.device = st.st_dev;
    m.inode = st.st_ino;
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
    m.device = info.st_dev;
    m.inode = info.st_ino;
}

// What a save cut short leaves comes from a process that has ended, so a folder
// is swept before the first unit of this run writes into it and not again:
// listing a folder of thousands of pages on every unit would make each save
// cost more as the folder fills. (Leftovers of another copy of the program
// that ends during this run go at the next run's first unit.)
void recoverFolderOf(const std::string& path) {
    static std::mutex guard;
    static std::set<std::string> swept;
    const std::string folder = folderOf(path);
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (!swept.insert(folder).second) return;
    }
    removeLeftovers(folder);
}

FileUnit::FileUnit() = default;

FileUnit::~FileUnit() {
    if (!committed_) endJournals(!rollBack());
    for (Member& m : members_)
        if (!m.previous.empty()) ::unlink(m.previous.c_str());
}

// Removes the journals once the members are as the unit leaves them. One kept
// (a member that could not be put back) is released with the unit, and the
// next sweep of its folder tries again.
void FileUnit::endJournals(bool keepThem) noexcept {
    if (!keepThem)
        for (auto& j : journals_) j->remove();
    journals_.clear();
}

void FileUnit::stage(const std::string& path, std::string_view text) {
    recoverFolderOf(path);
    Member m;
    m.path = path;
    m.staged = FileReplacement(path);
    m.staged.write(toCp1252(text));
    members_.push_back(std::move(m));
}

void FileUnit::stageInPlace(const std::string& path, const FileState& expected, std::uint64_t offset,
                            std::string_view text) {
    recoverFolderOf(path);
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
    if (err == 0) {
        m.replaced.resize(static_cast<size_t>(expected.size - offset));
        size_t got = 0;
        while (err == 0 && got < m.replaced.size()) {
            const ssize_t n = ::pread(fd, m.replaced.data() + got, m.replaced.size() - got,
                                      static_cast<off_t>(offset + got));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) err = errno;
            else if (n == 0) err = -1;  // shorter than it stood a moment ago
            else got += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    if (err == -1) throw FileError(fileerr::PathFileAccess, path);
    if (err != 0) throw errnoError(err, path);
    members_.push_back(std::move(m));
}

// Writes the member's bytes from its offset on and cuts the file after them,
// durably. A failure leaves the file as it was, as far as it can be put back.
void FileUnit::writeInPlace(Member& m) {
    if (const int err = injectedFault(faults::Step::WriteInPlace, m.path)) throw errnoError(err, m.path);
    const int fd = openOrThrow(m.path, O_WRONLY);
    struct stat st;
    int err = ::fstat(fd, &st) != 0 ? errno : 0;
    if (err == 0 && stateOf(st) != m.expected) err = -1;
    if (err == 0) {
        m.changed = true;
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
    recoverFolderOf(path);
    Member m;
    m.path = path;
    planAside(m);
    members_.push_back(std::move(m));
    Member& kept = members_.back();
    try {
        journal({&kept});
        setAside(kept);
    } catch (...) {
        kept.previous.clear();  // not set aside: nothing of it to remove
        members_.pop_back();
        throw;
    }
    kept.changed = true;
}

void FileUnit::commit() {
    try {
        // What undoes each member is durable before the first file is touched.
        std::vector<Member*> recorded;
        for (Member& m : members_) {
            if (m.staged.isOpen()) planAside(m);
            if (m.staged.isOpen() || m.inPlace) recorded.push_back(&m);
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
            m.changed = true;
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

bool FileUnit::rollBack() noexcept {
    bool whole = true;
    // The members written in place were written last: they go back first.
    for (auto m = members_.rbegin(); m != members_.rend(); ++m) {
        m->staged.discard();
        if (!m->changed) continue;
        m->changed = false;
        if (m->inPlace) {
            whole = putBackInPlace(m->path, m->expected.device, m->expected.inode, m->offset, m->replaced,
                                   m->expected.size, m->expected.mtimeNs) &&
                    whole;
            continue;
        }
        // When the previous content cannot be put back, it stays set aside, not lost.
        if (!putBackWhole(m->path, m->existed, m->previous, m->device, m->inode)) {
            whole = false;
            m->previous.clear();
            continue;
        }
        m->previous.clear();
    }
    return whole;
}

}  // namespace platform
