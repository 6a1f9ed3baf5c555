/*
 * Builds the names of hidden files, reads them back, and keeps two process-wide registers of the
 * names made here. hiddenNameOf writes the parts in a fixed order and parseHidden takes them apart
 * from the right-hand end, so a change to one needs the same change in the other. made() enters a
 * name in both registers, gone() takes it out of the first, and takeFresh() uses up an entry of
 * the second. One mutex guards both registers.
 */
#include "platform/hidden_names.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <set>

#include "platform/files_detail.h"
#include "platform/unit_owner.h"

namespace platform::detail {

namespace {

// Differs from kStartMark only in its last character, so a search for one does not stop at the
// other.
constexpr std::string_view kMark = ".prjVLM-";
constexpr std::string_view kStartMark = ".prjVLM@";
constexpr std::string_view kClaimEnd = ".prjVLM-own";

// Each word has three letters; parseHidden steps back by that fixed width.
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
// Those its folders' watches have not yet read the events of.
std::multiset<std::string, std::less<>>& freshNames() {
    // A multiset, so a name noted twice can be taken twice; std::less<> lets takeFresh look up a
    // string_view without building a string.
    static std::multiset<std::string, std::less<>> names;
    return names;
}

}  // namespace

bool madeHere(const std::string& name) {
    const std::lock_guard<std::mutex> guard(madeMutex());
    return madeNames().count(name) > 0;
}

std::string hiddenNameOf(std::string base, faults::Hidden kind, long pid, unsigned count,
                         const faults::Maker& maker) {
    if (base.size() > kMaxHiddenBase) base.resize(kMaxHiddenBase);
    const Machine here = maker.host.empty() || maker.boot.empty() ? thisMachine() : Machine{};
    // The start of the process that makes it (none in the earlier naming).
    unsigned long long start = 0;
    // A start given by the maker wins, even zero. Otherwise this process uses its own, and another
    // process's is looked up by number.
    if (maker.earlierNaming) start = 0;
    else if (maker.start) start = *maker.start;
    else if (pid == ::getpid()) start = thisStart();
    else start = startOf(processesRoot() + "/" + std::to_string(pid));
    // A held name keeps its "L" even when the start is unknown, giving ".prjVLM@L"; the earlier
    // naming carries neither.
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
    // Atomic, so threads making names at the same moment get different counts.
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
    // A dash at position 0 is refused here because countDash - 1 below would wrap round and search
    // the whole name again.
    if (countDash == std::string_view::npos || countDash == 0 || digitsOf(name, countDash + 1, name.size(), 10) < 0)
        return {};
    const size_t pidDash = name.rfind('-', countDash - 1);
    if (pidDash == std::string_view::npos) return {};
    const long pid = digitsOf(name, pidDash + 1, countDash, 9);
    // isHiddenName and keptJournalOf take an owner above zero as the sign that a name parsed, so a
    // process number of zero cannot pass.
    if (pid <= 0 || name[0] != '.') return {};
    // The kind ends where the marks begin: "-" host (the earlier naming), or
    // three marks. No mark holds a letter of a kind, so only one can fit.
    HiddenName parsed;
    size_t kindEnd = 0;
    for (const size_t marks : {size_t(1), size_t(3)}) {
        // Each mark takes nine characters with its dash; then come three for the kind, the
        // program's mark, and two for the leading dot and at least one character of the base. Too
        // short for one mark is also too short for three, hence the break.
        if (pidDash < 9 * marks + 3 + kMark.size() + 2) break;
        // In ".a.prjVLM-tmp-0123abcd-4567cdef-00000000-12-3" pidDash is 40. One mark gives first =
        // 32, and the "kind" before it is "def", from the boot mark, so it is passed over. Three
        // marks give first = 14, with "tmp" before it.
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
    // The last start mark counts, so a base that itself contains ".prjVLM@" does not mislead. From
    // here markAt is a position and hides the function of that name.
    if (const size_t at = name.substr(0, markAt).rfind(kStartMark); at != std::string_view::npos && at > 0) {
        size_t end = markAt;
        if (end > at + kStartMark.size() && name[end - 1] == 'L') {
            parsed.held = true;
            --end;
        }
        const long start = digitsOf(name, at + kStartMark.size(), end, 18);
        // "@77L" gives start 77 and held. "@L" leaves no digits, so held stands without a start.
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
    // Erasing by iterator removes one entry; erasing by name would drop every copy.
    freshNames().erase(it);
    return true;
}

void made(const std::string& name) {
    // Must come before the guard: noteFresh locks the same mutex, which is not recursive.
    noteFresh(name);
    const std::lock_guard<std::mutex> guard(madeMutex());
    madeNames().insert(name);
}

void gone(const std::string& name) {
    const std::lock_guard<std::mutex> guard(madeMutex());
    // The fresh entry stays, so a watch that reads its events after the removal can still
    // recognise the name.
    madeNames().erase(name);
}

std::string claimNameOf(std::string name) {
    // Names alike in their first 200 bytes share one claim name, and claimedBy returns only the
    // cut name.
    if (name.size() > kMaxClaimed) name.resize(kMaxClaimed);
    return "." + name + std::string(kClaimEnd);
}

std::string claimedBy(std::string_view claim) {
    // The shortest claim is a dot, one character and the ending: ".x.prjVLM-own" gives "x".
    if (claim.size() <= kClaimEnd.size() + 1 || claim[0] != '.' ||
        claim.substr(claim.size() - kClaimEnd.size()) != kClaimEnd)
        return "";
    return std::string(claim.substr(1, claim.size() - 1 - kClaimEnd.size()));
}

std::string keptNameOf(const std::string& journal) { return journal + std::string(kKeptMark); }

std::string keptJournalOf(std::string_view name) {
    if (name.size() <= kKeptMark.size() || name.substr(name.size() - kKeptMark.size()) != kKeptMark) return "";
    const std::string_view journal = name.substr(0, name.size() - kKeptMark.size());
    const HiddenName hidden = parseHidden(journal);
    // Only a journal can be kept; a temporary or set-aside name with "-keep" after it yields "".
    return hidden.owner > 0 && hidden.kind == faults::Hidden::Journal ? std::string(journal) : std::string();
}

bool isHiddenName(std::string_view name) {
    return parseHidden(name).owner > 0 || !claimedBy(name).empty() || !keptJournalOf(name).empty();
}

// `st` must come from a call that does not follow links, as in removeOwn; otherwise it describes
// the link's target.
bool programsOwn(const struct stat& st) {
    return (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) && st.st_uid == ::geteuid();
}

bool removeOwn(const Dir& dir, const std::string& name) noexcept {
    struct stat st;
    const std::string at = dir.name(name);
    if (::fstatat(dir.at(), at.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !programsOwn(st))
        return true;  // gone, or not the program's own
    // A file that vanished between the look and the removal counts as removed.
    return ::unlinkat(dir.at(), at.c_str(), 0) == 0 || errno == ENOENT;
}

}  // namespace platform::detail

namespace platform::faults {

// Uses the same builder as newHiddenName, so both yield names of one form.
std::string hiddenName(const std::string& base, Hidden kind, long pid, unsigned count, const Maker& maker) {
    return detail::hiddenNameOf(base, kind, pid, count, maker);
}

}  // namespace platform::faults
