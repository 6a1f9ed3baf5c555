#include "platform/unit_claims.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <utility>

#include "platform/files_faults.h"
#include "platform/hidden_names.h"
#include "platform/paths.h"
#include "platform/unit_journal.h"
#include "platform/unit_owner.h"
#include "platform/unit_undo.h"

namespace platform::detail {

namespace {

constexpr size_t kMaxClaimBytes = 512;

// What a claim holds: the name of its unit's journal, on a line.
std::string claimBytesOf(const std::string& journal) { return journal + "\n"; }

std::chrono::seconds& computerClockOffset() {
    static std::chrono::seconds offset{0};
    return offset;
}

int& claimModeRefused() {
    static int refused = 0;
    return refused;
}
// The stand-in failure of a claim's change of mode, if a test has set one up.
int claimModeRefusal() { return claimModeRefused(); }

// This computer's clock, in seconds.
time_t computerNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec + static_cast<time_t>(computerClockOffset().count());
}

}  // namespace

// ---- the journals and claims of units under way in this process ----

namespace {

struct LiveFile {
    pid_t pid;
    unsigned long long device, inode;
};
std::mutex& liveMutex() {
    static std::mutex m;
    return m;
}
std::vector<LiveFile>& liveFiles() {
    static std::vector<LiveFile> live;
    return live;
}

}  // namespace

void markLive(unsigned long long device, unsigned long long inode, bool live) {
    const std::lock_guard<std::mutex> guard(liveMutex());
    auto& all = liveFiles();
    if (live) {
        all.push_back({::getpid(), device, inode});
        return;
    }
    all.erase(std::remove_if(all.begin(), all.end(),
                             [&](const LiveFile& j) { return j.device == device && j.inode == inode; }),
              all.end());
}

bool isLive(const struct stat& st) {
    const std::lock_guard<std::mutex> guard(liveMutex());
    for (const LiveFile& j : liveFiles())
        if (j.pid == ::getpid() && sameFile(st, j.device, j.inode)) return true;
    return false;
}

// ---- the claims of a unit under way ----

namespace {

// Makes the claim `name` of the folder (O_EXCL), readable by every account
// where the folder allows it, holding `bytes`; `st` gets it, and it is known
// as live in this process. 0, or the failure, the claim then removed.
int makeClaim(const Dir& dir, const std::string& name, const std::string& bytes, struct stat& st) {
    int made;
    do made = ::openat(dir.at(), dir.name(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    while (made < 0 && errno == EINTR);
    if (made < 0) return errno;
    noteFresh(name);
    int err = injectedFault(faults::Step::Claim, join(dir.folder, name));
    if (err == 0 && ::fstat(made, &st) != 0) err = errno;
    if (err == 0) markLive(st.st_dev, st.st_ino, true);
    // Readable by every account where the folder allows it, as a courtesy:
    // a claim is judged by the journal it names, whoever made it, and one
    // that cannot be read is judged by its age. A folder that keeps every
    // file to its owner and refuses to change a mode (a FAT stick: EPERM,
    // ENOSYS or EOPNOTSUPP) takes the save all the same; any other failure
    // (a failing disk) refuses it.
    if (err == 0 && (st.st_mode & 0444) != 0444) {
        int refused = claimModeRefusal();
        if (refused == 0 && ::fchmod(made, 0644) != 0) refused = errno;
        if (refused != 0 && refused != EPERM && refused != ENOSYS && refused != EOPNOTSUPP) err = refused;
    }
    if (err == 0) err = writeAll(made, bytes);
    ::close(made);
    if (err != 0) {
        ::unlinkat(dir.at(), dir.name(name).c_str(), 0);
        if (st.st_ino != 0) markLive(st.st_dev, st.st_ino, false);
    }
    return err;
}

}  // namespace

int UnitClaims::claim(const Dir& dir, const std::string& member, const std::string& journal) {
    const std::string claimName = claimNameOf(member);
    for (const Claim& c : claims_)
        if (c.name == claimName) return 0;
    // The unit's further claims are names of its first: one file made,
    // written and judged for them all, where the folder allows links.
    if (!claims_.empty() && linksWork_) {
        const Claim& first = claims_.front();
        if (::linkat(dir.at(), dir.name(first.name).c_str(), dir.at(), dir.name(claimName).c_str(), 0) == 0) {
            noteFresh(claimName);
            claims_.push_back({claimName, first.device, first.inode});
            return 0;
        }
        if (errno == EEXIST) return EEXIST;
        linksWork_ = false;
    }
    // The claim is made (O_EXCL), then given its bytes, the name of its
    // unit's journal. Meanwhile an empty hidden temporary file of this
    // process's naming made for the claim stands beside it and tells whose
    // an empty claim is (judgeClaim): a copy killed at any moment leaves a
    // claim that names its journal, or one whose maker is known by its name.
    const std::string maker = newHiddenName(claimName, faults::Hidden::Temporary, parseHidden(journal).held);
    made(maker);
    int fd;
    do fd = ::openat(dir.at(), dir.name(maker).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    while (fd < 0 && errno == EINTR);
    int err = fd < 0 ? errno : 0;
    struct stat st{};
    if (fd >= 0) {
        ::close(fd);
        noteFresh(maker);
        err = makeClaim(dir, claimName, claimBytesOf(journal), st);
        ::unlinkat(dir.at(), dir.name(maker).c_str(), 0);  // one left goes with the sweeps of the program's files
    }
    gone(maker);
    if (err != 0) return err;
    claims_.push_back({claimName, static_cast<unsigned long long>(st.st_dev),
                       static_cast<unsigned long long>(st.st_ino)});
    return 0;
}

bool UnitClaims::remove(const Dir& dir) noexcept {
    bool all = true;
    for (const Claim& c : claims_)
        if (::unlinkat(dir.at(), dir.name(c.name).c_str(), 0) != 0 && errno != ENOENT) all = false;
    release();
    return all;
}

void UnitClaims::release() noexcept {
    for (const Claim& c : std::exchange(claims_, {})) markLive(c.device, c.inode, false);
}

// ---- judging a claim ----

time_t FolderClock::read() const {
    const std::string probe = newHiddenName("clock", faults::Hidden::Temporary, locked_);
    int fd;
    do fd = ::openat(dir_.at(), dir_.name(probe).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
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

namespace {
// Whose an empty claim is, by the temporary file its maker made for it and
// keeps beside it until the claim holds its bytes (UnitClaims::claim): one
// of a process that may still run (or not to be judged here), one whose
// every maker there has ended, or none (a claim still being made by a copy
// of an earlier version, which made none).
enum class Maker { None, MayRun, Ended };
Maker makerOf(const Dir& dir, const std::string& claim, bool locked, Here& here) {
    std::string base = claim;
    if (base.size() > kMaxHiddenBase) base.resize(kMaxHiddenBase);
    const std::string prefix = "." + base + ".prjVLM";
    const int listed = ::dup(dir.at());
    if (listed < 0) return Maker::MayRun;
    DIR* d = ::fdopendir(listed);
    if (!d) {
        ::close(listed);
        return Maker::MayRun;
    }
    ::rewinddir(d);
    Maker maker = Maker::None;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (name.substr(0, prefix.size()) != prefix) continue;
        const HiddenName hidden = parseHidden(name);
        if (hidden.owner <= 0 || hidden.kind != faults::Hidden::Temporary) continue;
        if ((hidden.owner == ::getpid() && madeHere(std::string(name))) ||
            !mayJudge(whoseName(hidden, here), hidden, locked, here)) {
            maker = Maker::MayRun;
            break;
        }
        maker = Maker::Ended;
    }
    ::closedir(d);
    return maker;
}
}  // namespace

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
    size_t got = 0;
    int err = -1;
    struct stat opened;
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode)) {
        st = opened;
        if (isLive(st)) {
            ::close(fd);
            return Claim::NotAnother;
        }
        got = readAt(fd, bytes.data(), bytes.size(), 0, &err);
    }
    ::close(fd);
    if (err != 0) return unnamed();
    // Still being made, or its maker killed before it wrote it.
    if (got == 0 && makerOf(dir, name, locked, here) == Maker::Ended) return Claim::Stale;
    bytes.resize(got);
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

namespace {
// The journal's name the claim on the file `member` holds; "" where it holds
// none (or cannot be read). `st` gets the claim as read.
std::string journalNamedBy(const Dir& dir, const std::string& member, struct stat& st) {
    const int fd =
        ::openat(dir.at(), dir.name(claimNameOf(member)).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    std::string bytes(kMaxClaimBytes + 1, '\0');
    int err = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? 0 : -1;
    if (err == 0) bytes.resize(readAt(fd, bytes.data(), bytes.size(), 0, &err));
    ::close(fd);
    if (err != 0 || bytes.empty() || bytes.back() != '\n' || bytes.size() > kMaxClaimBytes) return {};
    return bytes.substr(0, bytes.size() - 1);
}
}  // namespace

bool removeClaimOf(const Dir& dir, const std::string& member, const std::string& journal) noexcept {
    try {
        struct stat st{};
        if (journalNamedBy(dir, member, st) != journal) return true;  // none, or another unit's
        return removeStaleClaim(dir, claimNameOf(member), st) != Removal::Kept;
    } catch (...) {
        return false;
    }
}

Unsettled whyClaimed(const Dir& dir, const std::string& name) noexcept {
    try {
        struct stat claim{};
        const std::string journalName = journalNamedBy(dir, name, claim);
        if (journalName.empty()) return {};
        const HiddenName hidden = plainName(journalName) ? parseHidden(journalName) : HiddenName{};
        Here here;
        if (hidden.kind != faults::Hidden::Journal || whoseName(hidden, here) != Whose::Another) return {};
        struct stat st;
        const int journal = openOwnJournal(dir, journalName, st);
        if (journal < 0) return {};
        const JournalRecords records = readJournal(journal, st);
        ::close(journal);
        if (records.state != JournalRecords::Whole || whoseJournal(records.machine, here) != Whose::Another) return {};
        return ofOtherComputer(dir, journalName, records);
    } catch (...) {
        return {};
    }
}

Removal removeStaleClaim(const Dir& dir, const std::string& name, const struct stat& judged) noexcept {
    struct stat now;
    const bool there = ::fstatat(dir.at(), dir.name(name).c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0;
    if (!there && errno == ENOENT) return Removal::Gone;
    if (!there || !sameFile(now, judged.st_dev, judged.st_ino)) return Removal::Another;
    if (::unlinkat(dir.at(), dir.name(name).c_str(), S_ISDIR(now.st_mode) ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT)
        return Removal::Kept;
    return Removal::Gone;
}

}  // namespace platform::detail

namespace platform::faults {

ScopedComputerClock::ScopedComputerClock(std::chrono::seconds offset)
    : previous_(std::exchange(detail::computerClockOffset(), offset)) {}
ScopedComputerClock::~ScopedComputerClock() { detail::computerClockOffset() = previous_; }

ScopedClaimModeRefused::ScopedClaimModeRefused(int err)
    : previous_(std::exchange(detail::claimModeRefused(), err)) {}
ScopedClaimModeRefused::~ScopedClaimModeRefused() { detail::claimModeRefused() = previous_; }

std::string claimName(const std::string& base) { return detail::claimNameOf(base); }
std::string claimBytes(const std::string& journal) { return detail::claimBytesOf(journal); }

}  // namespace platform::faults
