#include "platform/file_unit.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <mutex>
#include <tuple>
#include <vector>

#include "platform/files_detail.h"
#include "platform/paths.h"

// The kept members of the units under way in this process: a kept member's
// writer (a FileReplacement of the path the unit was given) writes into the
// unit's folder, and the unit records the file it puts in place before it is
// renamed there.

namespace platform {

using namespace detail;

namespace {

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

void KeptMembers::replacing(const FolderLock& lock, const std::string& name, const std::string& temp) {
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
    if (!unit) return;
    // What the unit records of the file is what it holds: a stick put back
    // numbers its files afresh.
    const Dir dir = LockAccess::dir(lock);
    const int fd = openForReadingAt(dir, temp, join(dir.folder, temp));
    const std::string after = fingerprintAt(fd, 0, std::numeric_limits<std::uint64_t>::max());
    ::close(fd);
    if (after.empty()) throw FileError(fileerr::DeviceIO, join(dir.folder, name));
    unit->recordKept(member, after);
}

}  // namespace detail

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

void FileUnit::recordKept(size_t member, const std::string& after) {
    Member& m = members_.at(member);
    auto was = std::make_pair(m.newKnown, m.after);
    m.newKnown = true;
    m.after = after;
    try {
        journal({&m});
    } catch (...) {
        std::tie(m.newKnown, m.after) = std::move(was);
        throw;
    }
}

void FileUnit::forgetKept() noexcept {
    const std::lock_guard<std::mutex> guard(keptMutex());
    auto& all = keptMembers();
    all.erase(std::remove_if(all.begin(), all.end(), [this](const Kept& k) { return k.unit == this; }), all.end());
}

}  // namespace platform
