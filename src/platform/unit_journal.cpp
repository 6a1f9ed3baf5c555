#include "platform/unit_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/file_unit.h"
#include "platform/hidden_names.h"
#include "platform/paths.h"
#include "platform/unit_sweep.h"

namespace platform::detail {

namespace {

constexpr std::string_view kJournalMagic = "returns file unit 3 ";
constexpr size_t kMaxHeader = 200;

constexpr const char* kRecordLine = "%c %d %d %llu %llu %llu %" PRIu64 " %" PRIu64 " %" PRId64 " %zu %zu %zu %zu\n";
constexpr size_t kSumLine = 18;  // "\n", 16 hexadecimal digits, "\n"

// Whether a whole record is one the program writes.
bool wellFormed(const UndoRecord& r) {
    if (!plainName(r.name)) return false;
    if (r.kind == 'R') return r.replaced.empty() && r.bytes.empty() && (!r.existed || plainName(r.aside));
    if (r.kind == 'P')
        return r.aside.empty() && r.offset <= r.size && r.replaced.size() == r.size - r.offset &&
               r.replaced.size() + r.bytes.size() <= FileUnit::kMaxInPlaceBytes;
    return false;
}

// A journal's bytes, as they read.
JournalRecords decodeJournal(std::string_view bytes) {
    JournalRecords j;
    const size_t eol = bytes.find('\n');
    if (eol == std::string_view::npos || eol > kMaxHeader) {
        // A header being written: a beginning of the magic words, or the
        // words and part of what follows them on their line.
        if (bytes.size() <= kMaxHeader &&
            (kJournalMagic.substr(0, bytes.size()) == bytes || bytes.substr(0, kJournalMagic.size()) == kJournalMagic))
            j.state = JournalRecords::Cut;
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
        if (!wellFormed(r)) return JournalRecords{};
        j.records.push_back(std::move(r));
        pos = last + kSumLine;
    }
    j.state = JournalRecords::Whole;
    return j;
}

// This machine's header, or the one of the machine named.
std::string journalHeader(const std::string& host = "", const std::string& boot = "") {
    const Machine here = host.empty() || boot.empty() ? thisMachine() : Machine{};
    return std::string(kJournalMagic) + (boot.empty() ? here.boot : word(boot)) + " " +
           (host.empty() ? here.host : word(host)) + "\n";
}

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
    bool ok = ::fstat(fd, &st) == 0 && sameInPlace(st, r) &&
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

std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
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

// ---- writing a journal ----

const std::string& JournalFile::name() {
    if (name_.empty()) name_ = newHiddenName("unit", faults::Hidden::Journal, held_);
    return name_;
}

std::string JournalFile::path() const { return join(dir_.folder, name_); }

int JournalFile::append(const std::string& records) {
    if (const int err = injectedFault(faults::Step::Journal, fd_ >= 0 ? path() : dir_.folder)) return err;
    const std::string header = journalHeader();
    if (size_ + header.size() + records.size() > FileUnit::kMaxJournalBytes) return -1;
    if (fd_ >= 0) {
        int err = writeAll(fd_, records);
        if (err == 0 && ::fdatasync(fd_) != 0 && errno != EINVAL) err = errno;
        if (err == 0) size_ += records.size();
        return err;
    }
    const std::string& named = name();
    int made;
    do made = ::openat(dir_.at(), dir_.name(named).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    while (made < 0 && errno == EINTR);
    if (made < 0) return errno;
    detail::made(named);
    struct stat st{};
    int err = ::fstat(made, &st) != 0 ? errno : 0;
    if (err == 0) markLive(st.st_dev, st.st_ino, true);
    const std::string bytes = header + records;
    if (err == 0) err = injectedFault(faults::Step::JournalMade, path());
    if (err == 0) err = writeAll(made, bytes);
    if (err == 0 && ::fsync(made) != 0 && errno != EINVAL) err = errno;
    if (err != 0) {
        if (::unlinkat(dir_.at(), dir_.name(named).c_str(), 0) == 0) gone(named);
        markLive(st.st_dev, st.st_ino, false);
        ::close(made);
        return err;
    }
    fd_ = made;
    size_ = bytes.size();
    device_ = st.st_dev;
    inode_ = st.st_ino;
    return 0;
}

int JournalFile::remove() {
    if (fd_ >= 0) {
        if (const int err = injectedFault(faults::Step::Done, path())) return err;
        if (::unlinkat(dir_.at(), dir_.name(name_).c_str(), 0) != 0) return errno;
        gone(name_);
        dir_.sync();
    }
    release();
    return 0;
}

void JournalFile::release() noexcept {
    if (fd_ < 0) return;
    markLive(device_, inode_, false);
    gone(name_);
    ::close(std::exchange(fd_, -1));
}

// ---- reading a journal ----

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

JournalRecords readJournal(int fd, const struct stat& st) {
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    bytes.resize(readAt(fd, bytes.data(), bytes.size(), 0));
    return decodeJournal(bytes);
}

// ---- the journals and claims of units under way in this process ----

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

Undo undo(const Dir& dir, const std::vector<UndoRecord>& records, std::set<std::string>& needed,
          bool* asideLeft) noexcept {
    // The last record of a member holds all the unit knew of it; the members
    // written in place were written last: they go back first.
    std::vector<const UndoRecord*> members;
    std::set<std::string> seen;
    for (auto r = records.rbegin(); r != records.rend(); ++r)
        if (seen.insert(r->name).second) members.push_back(&*r);
    const Judged judged = judgeUnit(dir, members);
    if (judged.unit == Judged::CannotTell) {
        // Not to be told from a later save's work here: every copy that puts
        // the unit's members back stays, with the journal.
        for (const UndoRecord* r : members)
            if (r->hasAside()) needed.insert(r->aside);
        return Undo::CannotTell;
    }
    const bool whole = judged.unit == Judged::Whole;
    bool ok = true;
    for (size_t i = 0; i < members.size(); ++i) {
        const UndoRecord& r = *members[i];
        if (whole && judged.members[i] == Stand::AsLeft) {
            if (!putBack(dir, r)) {
                ok = false;
                if (r.hasAside()) needed.insert(r.aside);
            }
            continue;
        }
        if (r.hasAside() && !removeAside(dir, r.aside) && asideLeft) *asideLeft = true;
    }
    if (!ok) return Undo::Failed;
    return whole ? Undo::Done : Undo::LeftAsItStands;
}

}  // namespace platform::detail

namespace platform::faults {

std::string journalOfNewFile(const std::string& name, const FileState& made, const Maker& maker) {
    detail::UndoRecord r;
    r.name = name;
    r.newKnown = true;
    r.device = made.device;
    r.newInode = made.inode;
    return detail::journalHeader(maker.host, maker.boot) + detail::encodeRecord(r);
}

std::string journalOfReplacedFiles(const std::vector<ReplacedFile>& files, const Maker& maker) {
    std::string journal = detail::journalHeader(maker.host, maker.boot);
    for (const ReplacedFile& f : files) {
        detail::UndoRecord r;
        r.name = f.name;
        r.existed = true;
        r.aside = f.aside;
        r.device = f.setAside.device;
        r.inode = f.setAside.inode;
        r.newKnown = f.put.has_value();
        r.newInode = f.put ? f.put->inode : 0;
        journal += detail::encodeRecord(r);
    }
    return journal;
}

}  // namespace platform::faults
