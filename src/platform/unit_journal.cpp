#include "platform/unit_journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/file_unit.h"
#include "platform/paths.h"
#include "platform/unit_owner.h"

namespace platform {

namespace detail {

long digitsOf(std::string_view text, size_t from, size_t to, size_t most) {
    if (to <= from || to - from > most) return -1;
    long n = 0;
    for (size_t i = from; i < to; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        n = n * 10 + (text[i] - '0');
    }
    return n;
}

std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

namespace {

std::function<int(faults::Step, const std::string&)>& unitFault() {
    static std::function<int(faults::Step, const std::string&)> fault;
    return fault;
}

std::chrono::seconds& computerClockOffset() {
    static std::chrono::seconds offset{0};
    return offset;
}

// This computer's clock, in seconds.
time_t computerNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec + static_cast<time_t>(computerClockOffset().count());
}

// The very file seen a moment ago by the same path: its device and inode.
bool sameFile(const struct stat& st, unsigned long long device, unsigned long long inode) {
    return static_cast<unsigned long long>(st.st_dev) == device && static_cast<unsigned long long>(st.st_ino) == inode;
}

// A file a journal names, as any path to its folder shows it: by its inode
// number, which the folder's own path and a share of it (a FUSE mount, a
// network share) show alike where the share passes the folder's numbers on;
// never by the device number, which each path shows its own. Whether a path
// shows the numbers of the one that wrote the journal is judged for the
// journal as a whole (numbersHold()).
bool isFile(const struct stat& st, unsigned long long inode) {
    return static_cast<unsigned long long>(st.st_ino) == inode;
}

constexpr std::string_view kMark = ".prjVLM-";
constexpr std::string_view kStartMark = ".prjVLM@";

const char* kindWord(faults::Hidden kind) {
    switch (kind) {
    case faults::Hidden::Temporary: return "tmp";
    case faults::Hidden::SetAside: return "old";
    case faults::Hidden::Journal: return "jnl";
    }
    return "tmp";
}

// ---- the names this process made ----

std::mutex& madeMutex() {
    static std::mutex m;
    return m;
}
std::set<std::string>& madeNames() {
    static std::set<std::string> names;
    return names;
}
bool madeHere(const std::string& name) {
    const std::lock_guard<std::mutex> guard(madeMutex());
    return madeNames().count(name) > 0;
}

// ---- the journal's format ----

constexpr std::string_view kJournalMagic = "returns file unit 3 ";
constexpr size_t kMaxHeader = 200;

constexpr const char* kRecordLine = "%c %d %d %llu %llu %llu %" PRIu64 " %" PRIu64 " %" PRId64 " %zu %zu %zu %zu\n";
constexpr size_t kSumLine = 18;  // "\n", 16 hexadecimal digits, "\n"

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

// What a journal's bytes are: one of the program's, with the machine that
// wrote it and its records; one whose header was cut short, before any member
// changed; or none of the program's.
struct Journal {
    enum { Whole, Cut, Foreign } state = Foreign;
    Machine machine;
    std::vector<UndoRecord> records;
};

Journal decodeJournal(std::string_view bytes) {
    Journal j;
    const size_t eol = bytes.find('\n');
    if (eol == std::string_view::npos || eol > kMaxHeader) {
        // A header being written: a beginning of the magic words, or the
        // words and part of what follows them on their line.
        if (bytes.size() <= kMaxHeader &&
            (kJournalMagic.substr(0, bytes.size()) == bytes || bytes.substr(0, kJournalMagic.size()) == kJournalMagic))
            j.state = Journal::Cut;
        return j;
    }
    if (bytes.substr(0, kJournalMagic.size()) != kJournalMagic) return j;
    const std::string_view machine = bytes.substr(kJournalMagic.size(), eol - kJournalMagic.size());
    const size_t space = machine.find(' ');
    if (space == std::string_view::npos || space == 0 || space + 1 == machine.size() ||
        machine.find(' ', space + 1) != std::string_view::npos)
        return j;
    j.machine.boot = machine.substr(0, space);
    j.machine.host = machine.substr(space + 1);
    size_t pos = eol + 1;
    while (pos < bytes.size()) {
        const size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos || end - pos > 300) break;
        const std::string line(bytes.substr(pos, end + 1 - pos));
        UndoRecord r;
        int existed = 0, newKnown = 0;
        size_t nameLen = 0, asideLen = 0, replacedLen = 0, bytesLen = 0;
        if (std::sscanf(line.c_str(), kRecordLine, &r.kind, &existed, &newKnown, &r.device, &r.inode, &r.newInode,
                        &r.offset, &r.size, &r.mtimeNs, &nameLen, &asideLen, &replacedLen, &bytesLen) != 13)
            break;
        const size_t payload = end + 1;
        size_t rest = bytes.size() - payload;
        bool fits = true;
        for (const size_t len : {nameLen, asideLen, replacedLen, bytesLen}) {
            if (len > rest) fits = false;
            if (fits) rest -= len;
        }
        if (!fits || rest < kSumLine) break;
        const size_t last = payload + nameLen + asideLen + replacedLen + bytesLen;
        char sum[32];
        std::snprintf(sum, sizeof sum, "\n%016" PRIx64 "\n", checksum(bytes.substr(pos, last - pos)));
        if (bytes.substr(last, kSumLine) != sum) break;
        r.existed = existed != 0;
        r.newKnown = newKnown != 0;
        size_t at = payload;
        r.name = bytes.substr(at, nameLen);
        r.aside = bytes.substr(at += nameLen, asideLen);
        r.replaced = bytes.substr(at += asideLen, replacedLen);
        r.bytes = bytes.substr(at += replacedLen, bytesLen);
        if (!wellFormed(r)) return Journal{};
        j.records.push_back(std::move(r));
        pos = last + kSumLine;
    }
    j.state = Journal::Whole;
    return j;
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
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && isFile(st, r.inode) && st.st_nlink == 1) {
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
    if (::fstatat(dir.at(), dir.name(r.aside).c_str(), &aside, AT_SYMLINK_NOFOLLOW) != 0 ||
        (!S_ISREG(aside.st_mode) && !S_ISLNK(aside.st_mode)) || aside.st_uid != ::geteuid())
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
        if (r->kind == 'R' && r->existed && holds(r->aside, r->inode)) return true;
        if (r->kind == 'R' && r->newKnown && holds(r->name, r->newInode)) return true;
    }
    return false;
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
    // Written back only into the same ordinary file with one name: never
    // through a link into a file elsewhere.
    const int fd = ::openat(dir.at(), name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && isFile(st, r.inode) && st.st_nlink == 1 &&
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
    struct stat st;
    const std::string name = dir.name(aside);
    if (::fstatat(dir.at(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !(S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) || st.st_uid != ::geteuid())
        return true;  // gone, or not the program's own
    const bool removed = ::unlinkat(dir.at(), name.c_str(), 0) == 0;
    gone(aside);
    return removed;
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

// An open journal of the program's own, as its bytes read.
Journal readJournal(int fd, const struct stat& st) {
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return decodeJournal(bytes);
}

}  // namespace

// ---- names ----

std::string hiddenNameOf(std::string base, faults::Hidden kind, long pid, unsigned count,
                         const faults::Maker& maker) {
    if (base.size() > 100) base.resize(100);
    const Machine here = maker.host.empty() || maker.boot.empty() ? thisMachine() : Machine{};
    // The start of the process that makes it (none in the earlier naming).
    unsigned long long start = 0;
    if (maker.earlierNaming) start = 0;
    else if (maker.start) start = *maker.start;
    else if (pid == ::getpid()) start = thisStart();
    else start = startOf(processesRoot() + "/" + std::to_string(pid));
    if (start != 0 || (maker.held && !maker.earlierNaming))
        base += std::string(kStartMark) + (start != 0 ? std::to_string(start) : "") + (maker.held ? "L" : "");
    std::string name = "." + base + std::string(kMark) + kindWord(kind) + "-" +
                       markOf(maker.host.empty() ? here.host : word(maker.host)) + "-";
    if (!maker.earlierNaming)
        name += markOf(maker.boot.empty() ? here.boot : word(maker.boot)) + "-" +
                namespaceMark(maker.pidNamespace != 0 ? maker.pidNamespace : thisPidNamespace()) + "-";
    return name + std::to_string(pid) + "-" + std::to_string(count);
}

std::string newHiddenName(const std::string& base, faults::Hidden kind, bool held) {
    static std::atomic<unsigned> counter{0};
    faults::Maker maker;
    maker.held = held;
    return hiddenNameOf(base, kind, ::getpid(), counter.fetch_add(1), maker);
}

namespace {
// Whether the eight characters of `name` from `at` are hexadecimal digits
// (small letters), with a "-" before them.
bool markAt(std::string_view name, size_t at) {
    if (at < 1 || at + 8 > name.size() || name[at - 1] != '-') return false;
    for (size_t i = at; i < at + 8; ++i)
        if (!((name[i] >= '0' && name[i] <= '9') || (name[i] >= 'a' && name[i] <= 'f'))) return false;
    return true;
}
}  // namespace

HiddenName parseHidden(std::string_view name) {
    // From the end: "-" count, "-" process number, the marks ("-" host, or "-"
    // host "-" boot "-" namespace), "-" the kind, the program's mark.
    const size_t countDash = name.rfind('-');
    if (countDash == std::string_view::npos || countDash == 0 || digitsOf(name, countDash + 1, name.size(), 10) < 0)
        return {};
    const size_t pidDash = name.rfind('-', countDash - 1);
    if (pidDash == std::string_view::npos) return {};
    const long pid = digitsOf(name, pidDash + 1, countDash, 9);
    if (pid <= 0 || name[0] != '.') return {};
    // The kind ends where the marks begin: "-" host (the earlier naming), or
    // three marks. No mark holds a letter of a kind, so only one can fit.
    HiddenName parsed;
    size_t kindEnd = 0;
    for (const size_t marks : {size_t(1), size_t(3)}) {
        if (pidDash < 9 * marks + 3 + kMark.size() + 2) break;
        const size_t first = pidDash - 9 * marks + 1;
        bool all = true;
        for (size_t m = 0; m < marks && all; ++m) all = markAt(name, first + 9 * m);
        const std::string_view kind = name.substr(first - 4, 3);
        if (!all || (kind != "tmp" && kind != "old" && kind != "jnl")) continue;
        kindEnd = first - 1;
        parsed.host = name.substr(first, 8);
        if (marks == 3) {
            parsed.boot = name.substr(first + 9, 8);
            parsed.pidNamespace = name.substr(first + 18, 8);
        }
        break;
    }
    if (kindEnd == 0 || name.substr(kindEnd - 3 - kMark.size(), kMark.size()) != kMark) return {};
    // The start, where the name carries one.
    const size_t markAt = kindEnd - 3 - kMark.size();
    if (const size_t at = name.substr(0, markAt).rfind(kStartMark); at != std::string_view::npos && at > 0) {
        size_t end = markAt;
        if (end > at + kStartMark.size() && name[end - 1] == 'L') {
            parsed.held = true;
            --end;
        }
        const long start = digitsOf(name, at + kStartMark.size(), end, 18);
        if (start > 0) parsed.start = static_cast<unsigned long long>(start);
        else if (end > at + kStartMark.size()) parsed.held = false;  // not the program's mark after all
    }
    const std::string_view kind = name.substr(kindEnd - 3, 3);
    if (kind == "tmp") parsed.kind = faults::Hidden::Temporary;
    else if (kind == "old") parsed.kind = faults::Hidden::SetAside;
    else parsed.kind = faults::Hidden::Journal;
    parsed.owner = pid;
    return parsed;
}

namespace {
std::multiset<std::string, std::less<>>& freshNames() {
    static std::multiset<std::string, std::less<>> names;
    return names;
}
}  // namespace

void noteFresh(const std::string& name) {
    const std::lock_guard<std::mutex> guard(madeMutex());
    // Kept small where no watch reads them (a share): one forgotten is only news, and costs a look.
    if (freshNames().size() >= 4096) freshNames().clear();
    freshNames().insert(name);
}

bool takeFresh(std::string_view name) {
    const std::lock_guard<std::mutex> guard(madeMutex());
    const auto it = freshNames().find(name);
    if (it == freshNames().end()) return false;
    freshNames().erase(it);
    return true;
}

void made(const std::string& name) {
    noteFresh(name);
    const std::lock_guard<std::mutex> guard(madeMutex());
    madeNames().insert(name);
}

void gone(const std::string& name) {
    const std::lock_guard<std::mutex> guard(madeMutex());
    madeNames().erase(name);
}

namespace {
constexpr std::string_view kClaimEnd = ".prjVLM-own";
constexpr size_t kMaxClaimBytes = 512;
constexpr size_t kMaxClaimed = 200;  // the most of a file's name its claim's name holds
}  // namespace

std::string claimNameOf(std::string name) {
    if (name.size() > kMaxClaimed) name.resize(kMaxClaimed);
    return "." + name + std::string(kClaimEnd);
}

std::string claimedBy(std::string_view claim) {
    if (claim.size() <= kClaimEnd.size() + 1 || claim[0] != '.' ||
        claim.substr(claim.size() - kClaimEnd.size()) != kClaimEnd)
        return "";
    return std::string(claim.substr(1, claim.size() - 1 - kClaimEnd.size()));
}

bool isHiddenName(std::string_view name) { return parseHidden(name).owner > 0 || !claimedBy(name).empty(); }

int injectedFault(faults::Step step, const std::string& path) { return unitFault() ? unitFault()(step, path) : 0; }

// ---- the journal ----

std::string journalHeader(const std::string& host, const std::string& boot) {
    const Machine here = host.empty() || boot.empty() ? thisMachine() : Machine{};
    return std::string(kJournalMagic) + (boot.empty() ? here.boot : word(boot)) + " " +
           (host.empty() ? here.host : word(host)) + "\n";
}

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

Undo undo(const Dir& dir, const std::vector<UndoRecord>& records, std::set<std::string>& needed,
          bool* asideLeft) noexcept {
    // The last record of a member holds all the unit knew of it; the members
    // written in place were written last: they go back first.
    std::vector<const UndoRecord*> members;
    std::set<std::string> seen;
    for (auto r = records.rbegin(); r != records.rend(); ++r)
        if (seen.insert(r->name).second) members.push_back(&*r);
    std::vector<Stand> stands;
    for (const UndoRecord* r : members) stands.push_back(standOf(dir, *r));
    const bool whole = std::find(stands.begin(), stands.end(), Stand::Changed) == stands.end();
    if (!whole && !numbersHold(dir, members)) {
        // Not to be told from a later save's work here: every copy that puts
        // the unit's members back stays, with the journal.
        for (const UndoRecord* r : members)
            if (r->kind == 'R' && r->existed) needed.insert(r->aside);
        return Undo::CannotTell;
    }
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
        if (r.kind == 'R' && r.existed && !removeAside(dir, r.aside) && asideLeft) *asideLeft = true;
    }
    if (!ok) return Undo::Failed;
    return whole ? Undo::Done : Undo::LeftAsItStands;
}

// ---- the sweep ----

namespace {

enum class Claim { NotAnother, Live, Stale };

// The folder's clock: the time a file made there now bears (on a share, its
// server's), so that a claim's age is judged by the clock that dated it,
// whatever this computer's clock says. Read once, when first asked, from a
// file of the program's naming made there and removed at once; where none
// can be made (a folder this copy can only read), this computer's clock.
class FolderClock {
public:
    FolderClock(const Dir& dir, bool locked) : dir_(dir), locked_(locked) {}
    time_t now() {
        if (!now_) now_ = read();
        return *now_;
    }

private:
    time_t read() const {
        const std::string probe = newHiddenName("clock", faults::Hidden::Temporary, locked_);
        int fd;
        do fd = ::openat(dir_.at(), dir_.name(probe).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         0600);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) return computerNow();
        made(probe);
        struct stat st;
        const bool dated = ::fstat(fd, &st) == 0;
        ::close(fd);
        ::unlinkat(dir_.at(), dir_.name(probe).c_str(), 0);  // one left goes with the sweeps of the program's files
        gone(probe);
        return dated ? st.st_mtim.tv_sec : computerNow();
    }
    const Dir& dir_;
    bool locked_;
    std::optional<time_t> now_;
};

// Whose the claim is: none's but a live unit's of this process (or gone
// meanwhile); another unit's that may be under way (another process's that
// runs, another machine's, one not to be judged here, one whose journal is
// another user's to undo); or one left by a unit that has ended, to go: judged
// as the journal it names is judged by its name, whoever owns the claim. A
// claim still being made (no whole journal's name in it yet) is live for a
// while; so is damage that no claim of the program's can be (anything but a
// file, a name longer than a claim's, one that cannot be read, one naming
// what is no journal of the program's), and it goes as such a claim goes.
Claim judgeClaim(const Dir& dir, const std::string& name, bool locked, Here& here, FolderClock& clock,
                 struct stat& st) noexcept {
    if (::fstatat(dir.at(), dir.name(name).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Claim::NotAnother : Claim::Live;
    // Its age by its time as the file system keeps it (made, and its
    // journal's name written, at once), against the folder's clock.
    const auto old = [&] { return clock.now() - st.st_mtim.tv_sec > kClaimMadeSeconds; };
    const auto unnamed = [&] { return old() ? Claim::Stale : Claim::Live; };
    if (!S_ISREG(st.st_mode) || claimedBy(name).size() > kMaxClaimed) return unnamed();
    const int fd = ::openat(dir.at(), dir.name(name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? Claim::NotAnother : unnamed();
    // One more byte than a claim holds: a file larger than that names no journal.
    std::string bytes(kMaxClaimBytes + 1, '\0');
    ssize_t got = -1;
    struct stat opened;
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
        st = opened;
        if (isLive(st)) {
            ::close(fd);
            return Claim::NotAnother;
        }
        do got = ::pread(fd, bytes.data(), bytes.size(), 0);
        while (got < 0 && errno == EINTR);
    }
    ::close(fd);
    if (got < 0) return unnamed();
    bytes.resize(static_cast<size_t>(got));
    const std::string journalName = bytes.empty() || bytes.back() != '\n' || bytes.size() > kMaxClaimBytes
                                        ? std::string()
                                        : bytes.substr(0, bytes.size() - 1);
    const HiddenName journal = plainName(journalName) ? parseHidden(journalName) : HiddenName{};
    if (journal.owner <= 0 || journal.kind != faults::Hidden::Journal) return unnamed();
    // Its journal is made within moments of it, and outlives the unit's work:
    // one that does not exist by now never will, whoever claimed. One that
    // exists is judged as the journal, which only its own user's copies obey.
    struct stat made;
    if (::fstatat(dir.at(), dir.name(journalName).c_str(), &made, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT && old()) return Claim::Stale;
        if (errno != ENOENT) return Claim::Live;
    } else if (!S_ISREG(made.st_mode)) {
        return unnamed();
    } else if (made.st_uid != ::geteuid()) {
        return Claim::Live;
    }
    return mayJudge(whoseName(journal, here), journal, locked, here) ? Claim::Stale : Claim::Live;
}

}  // namespace

Claimed claimOf(const Dir& dir, const std::string& name, bool locked) noexcept {
    try {
        struct stat st;
        const std::string claim = claimNameOf(name);
        if (::fstatat(dir.at(), dir.name(claim).c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT)
            return Claimed::No;
        Here here;
        FolderClock clock(dir, locked);
        switch (judgeClaim(dir, claim, locked, here, clock, st)) {
        case Claim::NotAnother: return Claimed::No;
        case Claim::Stale: return Claimed::Ended;
        case Claim::Live: break;
        }
    } catch (...) {
    }
    return Claimed::ByAnother;
}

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
        const auto leaveAlone = [&](const Journal& journal) {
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
            const Journal journal = readJournal(fd, st);
            ::close(fd);
            if (journal.state == Journal::Foreign) continue;  // not the program's own either
            // A whole one says whose it is; one cut short before its header was
            // whole is judged by its name.
            const Whose whose = journal.state == Journal::Whole ? whoseJournal(journal.machine, here) : byName;
            if (elsewhere || !mayJudge(whose, hidden, locked, here)) {
                // Its unit may be under way: what it names stays.
                for (const UndoRecord& r : journal.records)
                    if (r.kind == 'R' && r.existed) needed.insert(r.aside);
                leaveAlone(journal);
                continue;
            }
            // Cut short before its header was whole: made before any member changed.
            bool asideLeft = false;
            const Undo undone =
                journal.state == Journal::Whole ? undo(dir, journal.records, needed, &asideLeft) : Undo::Done;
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
            struct stat st;
            if (::fstatat(dir.at(), dir.name(name).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) && st.st_uid == ::geteuid() &&
                ::unlinkat(dir.at(), dir.name(name).c_str(), 0) != 0 && errno != ENOENT)
                clean = false;  // the file system keeps it for now: the next sweep tries again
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
                // Removed only while it is the claim judged, not one made since.
                struct stat now;
                const bool there = ::fstatat(dir.at(), dir.name(name).c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0;
                if (!there && errno == ENOENT) continue;
                if (there && sameFile(now, st.st_dev, st.st_ino)) {
                    // A link goes as a link, never what it leads to; a folder only while it is empty.
                    if (::unlinkat(dir.at(), dir.name(name).c_str(), S_ISDIR(now.st_mode) ? AT_REMOVEDIR : 0) != 0 &&
                        errno != ENOENT)
                        clean = false;
                    continue;
                }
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

using namespace detail;

namespace faults {

ScopedFault::ScopedFault(std::function<int(Step, const std::string&)> fault)
    : previous_(std::exchange(unitFault(), std::move(fault))) {}
ScopedFault::~ScopedFault() { unitFault() = std::move(previous_); }

ScopedComputerClock::ScopedComputerClock(std::chrono::seconds offset)
    : previous_(std::exchange(computerClockOffset(), offset)) {}
ScopedComputerClock::~ScopedComputerClock() { computerClockOffset() = previous_; }

std::string hiddenName(const std::string& base, Hidden kind, long pid, unsigned count, const Maker& maker) {
    return hiddenNameOf(base, kind, pid, count, maker);
}

std::string claimName(const std::string& base) { return claimNameOf(base); }
std::string claimBytes(const std::string& journal) { return journal + "\n"; }

std::string journalOfNewFile(const std::string& name, const FileState& made, const Maker& maker) {
    UndoRecord r;
    r.name = name;
    r.newKnown = true;
    r.device = made.device;
    r.newInode = made.inode;
    return journalHeader(maker.host, maker.boot) + encodeRecord(r);
}

std::string journalOfReplacedFiles(const std::vector<ReplacedFile>& files, const Maker& maker) {
    std::string journal = journalHeader(maker.host, maker.boot);
    for (const ReplacedFile& f : files) {
        UndoRecord r;
        r.name = f.name;
        r.existed = true;
        r.aside = f.aside;
        r.device = f.setAside.device;
        r.inode = f.setAside.inode;
        r.newKnown = f.put.has_value();
        r.newInode = f.put ? f.put->inode : 0;
        journal += encodeRecord(r);
    }
    return journal;
}

}  // namespace faults

void removeLeftovers(const std::string& folder) {
    try {
        FolderLock::sweeping(folder);
    } catch (const FileError&) {
        // Busy (another copy is saving there; its next save sweeps), or not to be read.
    }
}

}  // namespace platform
