#include "platform/unit_owner.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <utility>

#include "platform/files_faults.h"
#include "platform/files_detail.h"

namespace platform::detail {

namespace {

bool processRuns(long pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM; }

// The processes' root in use: "/proc", or what a ScopedProcesses put in its place.
std::string& processesRootSetting() {
    static std::string root = "/proc";
    return root;
}

// The clock ticks by which this process's time namespace shifts the machine's
// boot time (its /proc/self/timens_offsets; none without time namespaces).
long long boottimeOffsetTicks() {
    std::ifstream offsets("/proc/self/timens_offsets");
    std::string clock;
    long long seconds = 0, nanoseconds = 0;
    while (offsets >> clock >> seconds >> nanoseconds)
        if (clock == "boottime" || clock == "7") {
            const long hz = ::sysconf(_SC_CLK_TCK);
            return hz > 0 ? seconds * hz + nanoseconds / (1'000'000'000 / hz) : 0;
        }
    return 0;
}

// The start in the stat file `path`, as the machine's clock counts it.
unsigned long long startIn(const std::string& path, long long offsetTicks) {
    std::ifstream stat(path);
    std::string line;
    if (!std::getline(stat, line)) return 0;
    // The name in parentheses may hold anything: the fields follow its last ")".
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return 0;
    size_t at = close + 1;
    for (int field = 3;; ++field) {
        const size_t from = line.find_first_not_of(' ', at);
        if (from == std::string::npos) return 0;
        const size_t to = std::min(line.find(' ', from), line.size());
        if (field == 22) {
            const long long ticks = digitsOf(line, from, to, 18);
            return ticks > offsetTicks ? static_cast<unsigned long long>(ticks - offsetTicks) : 0;
        }
        at = to;
    }
}

}  // namespace

std::string processesRoot() { return processesRootSetting(); }

unsigned long long startOf(const std::string& proc) { return startIn(proc + "/stat", boottimeOffsetTicks()); }

unsigned long long thisStart() { return startIn("/proc/self/stat", boottimeOffsetTicks()); }

// ---- the machine and the process ----

std::string word(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](unsigned char c) { return c <= ' ' || c == 0x7F; }),
               text.end());
    if (text.size() > 64) text.resize(64);
    return text.empty() ? "-" : text;
}

Machine thisMachine() {
    static const std::string boot = [] {
        std::ifstream bootId("/proc/sys/kernel/random/boot_id");
        std::string line;
        std::getline(bootId, line);
        return word(line);
    }();
    Machine m;
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0) m.host = host;
    m.host = word(m.host);
    m.boot = boot;
    return m;
}

unsigned long long thisPidNamespace() {
    struct stat st;
    return ::stat("/proc/self/ns/pid", &st) == 0 ? static_cast<unsigned long long>(st.st_ino) : 0;
}

// ---- whose a hidden file is ----

std::string markOf(const std::string& word) {
    char tag[16];
    std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(checksum(word) & 0xFFFFFFFFu));
    return tag;
}

std::string namespaceMark(unsigned long long pidNamespace) {
    if (pidNamespace > 0xFFFFFFFFull) return markOf(std::to_string(pidNamespace));
    char tag[24];
    std::snprintf(tag, sizeof tag, "%08llx", pidNamespace);
    return tag;
}

bool SeenNamespaces::noneRuns(const std::string& mark, long pid, unsigned long long start) {
    if (!listed_) list();
    if (!whole_) return false;
    // A process of /proc's own namespace that could not be asked which it
    // is: from the first namespace it is this process's, another one's
    // only where that is /proc's.
    if (!fromFirst_ && unaskedTop_ && (topMark_.empty() || topMark_ == mark)) return false;
    const auto it = numbers_.find(mark);
    if (it == numbers_.end()) return fromFirst_;
    const auto process = it->second.find(pid);
    return process == it->second.end() || otherStart(process->second, start);
}

bool SeenNamespaces::heldByAnother(const std::string& mark, long pid, unsigned long long start) {
    if (start == 0) return false;
    if (!listed_) list();
    const auto it = numbers_.find(mark);
    if (it == numbers_.end()) return false;
    const auto process = it->second.find(pid);
    return process != it->second.end() && otherStart(process->second, start);
}

std::vector<long> SeenNamespaces::numbersOf(const std::string& proc) {
    std::ifstream status(proc + "/status");
    std::string line;
    std::vector<long> numbers;
    while (std::getline(status, line)) {
        if (line.rfind("NSpid:", 0) != 0) continue;
        size_t at = 6;
        while (at < line.size()) {
            const size_t from = line.find_first_not_of(" \t", at);
            if (from == std::string::npos) break;
            const size_t to = std::min(line.find_first_of(" \t", from), line.size());
            const long n = digitsOf(line, from, to, 10);
            if (n <= 0) return {};
            numbers.push_back(n);
            at = to;
        }
        break;
    }
    return numbers;

}

void SeenNamespaces::list() {
    listed_ = true;
    const std::string root = processesRoot();
    const long long offset = boottimeOffsetTicks();
    DIR* d = ::opendir(root.c_str());
    if (!d) {
        whole_ = false;
        return;
    }
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (digitsOf(name, 0, name.size(), 10) <= 0) continue;
        const std::string proc = root + "/" + std::string(name);
        struct stat ns;
        const bool asked = ::stat((proc + "/ns/pid").c_str(), &ns) == 0;
        const int err = errno;
        const std::vector<long> numbers = numbersOf(proc);
        if (!asked) {
            // Gone meanwhile; or one of /proc's own namespace; or another
            // user's, which could not have made a file of this one's.
            struct stat owner;
            if (err == ENOENT || numbers.empty()) continue;
            if (numbers.size() == 1) unaskedTop_ = true;
            else if (::stat(proc.c_str(), &owner) == 0 && owner.st_uid == ::geteuid()) whole_ = false;
            continue;
        }
        if (numbers.empty()) continue;  // gone meanwhile
        const std::string mark = namespaceMark(ns.st_ino);
        if (numbers.size() == 1) topMark_ = mark;
        numbers_[mark].emplace(numbers.back(), startIn(proc + "/stat", offset));
    }
    ::closedir(d);
}

namespace {
// Whose it is by the host names and the boots, as marks or words; a boot
// that one of them could not read ("-") tells nothing.
Whose whoseBy(const std::string& host, const std::string& boot, const std::string& hereHost,
              const std::string& hereBoot, const std::string& unknownBoot) {
    const bool told = !boot.empty() && boot != unknownBoot && hereBoot != unknownBoot;
    if (told && boot == hereBoot) return Whose::ThisBoot;
    if (host != hereHost) return Whose::Another;
    return told ? Whose::EarlierBoot : Whose::ThisHost;
}
}  // namespace

Whose whoseName(const HiddenName& hidden, const Here& here) {
    return whoseBy(hidden.host, hidden.boot, here.host, here.boot, markOf("-"));
}

Whose whoseJournal(const Machine& wrote, const Here& here) {
    return whoseBy(wrote.host, wrote.boot, here.machine.host, here.machine.boot, "-");
}

bool mayJudge(Whose whose, const HiddenName& hidden, bool locked, Here& here) {
    switch (whose) {
    case Whose::EarlierBoot: return true;
    case Whose::ThisHost: return locked;
    case Whose::ThisBoot:
        // The lock guards the copies that reach the folder by a path where
        // it holds; one that reaches it through a share (a FUSE mount of it)
        // takes none: only what a unit holding the lock made (and what the
        // earlier naming named, of builds that claimed nothing under it) is
        // over once this process holds it.
        if (locked && (hidden.held || hidden.pidNamespace.empty())) return true;
        if (hidden.pidNamespace.empty() || hidden.pidNamespace == kNoNamespace) return false;
        if (hidden.pidNamespace != here.pidNamespace)
            return here.seen.noneRuns(hidden.pidNamespace, hidden.owner, hidden.start);
        return hidden.owner == ::getpid() || !processRuns(hidden.owner) ||
               here.seen.heldByAnother(hidden.pidNamespace, hidden.owner, hidden.start);
    case Whose::Another: return false;
    }
    return false;
}

}  // namespace platform::detail

namespace platform::faults {

ScopedProcesses::ScopedProcesses(std::string root)
    : previous_(std::exchange(detail::processesRootSetting(), std::move(root))) {}
ScopedProcesses::~ScopedProcesses() { detail::processesRootSetting() = std::move(previous_); }

}  // namespace platform::faults
