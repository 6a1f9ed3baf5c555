#include "core/saved_files.h"

#include <algorithm>

#include "platform/paths.h"

namespace core {

platform::FolderLock lockForReading(const std::string& path) {
    try {
        return platform::FolderLock::ofFile(path);
    } catch (const platform::FolderBusy& busy) {
        throw platform::FolderBusy(busy.path(), platform::FolderBusy::Kept::Read);
    } catch (const platform::FileError&) {
        return {};
    }
}

namespace {

// How often a file not found is looked for again: one that keeps going from
// its name as it is read again is being changed by another copy.
constexpr int kLooks = 3;

// What a read of a file under its folder's lock gives: what it read, none where
// no file stood at the path, or the failure that kept it from being read.
template <class T>
struct Got {
    std::optional<T> read;
    std::optional<platform::FileError> error;
    // Not found: none at its path, or gone as it was opened.
    bool notFound() const { return !read && (!error || error->number() == platform::fileerr::FileNotFound); }
};

template <class T, class Read>
Got<T> tryRead(const Read& read) {
    Got<T> got;
    try {
        got.read = read();
    } catch (const platform::FolderBusy&) {
        throw;
    } catch (const platform::FileError& e) {
        got.error = e;
    }
    return got;
}

// Runs `read` on each of `paths`, files of the folder that `lock` holds: a
// file not found is looked for again (FolderLock::findAgain), and read again
// where it stands there now; the read is kept from the folder (FolderBusy)
// where another copy's save has set one aside, where one keeps going from its
// name, or where another copy's save that names one began as they were read
// (FolderLock::lookAgain). A file missing indeed reads as missing, or fails,
// as it did.
template <class T, class Read>
std::vector<Got<T>> readHeld(platform::FolderLock& lock, const std::vector<std::string>& paths, Read read) {
    std::vector<Got<T>> got;
    for (const std::string& path : paths) got.push_back(tryRead<T>([&] { return read(path); }));
    for (int look = 1;; ++look) {
        lock.lookAgain(paths);
        std::vector<std::string> missed;
        for (size_t i = 0; i < paths.size(); ++i)
            if (got[i].notFound()) missed.push_back(paths[i]);
        const std::vector<std::string> found = lock.findAgain(missed);
        if (found.empty()) return got;
        if (look == kLooks) throw platform::FolderBusy(platform::folderOf(found.front()), platform::FolderBusy::Kept::Read);
        for (size_t i = 0; i < paths.size(); ++i)
            if (std::find(found.begin(), found.end(), paths[i]) != found.end())
                got[i] = tryRead<T>([&] { return read(paths[i]); });
    }
}

template <class T>
std::optional<T> readOrRaise(Got<T> got) {
    if (got.error) throw *got.error;
    return std::move(got.read);
}

}  // namespace

std::optional<std::vector<std::string>> readSavedLines(const std::string& path) {
    platform::FolderLock lock = lockForReading(path);
    return readOrRaise(readHeld<std::vector<std::string>>(lock, {path}, [](const std::string& p) {
                           std::optional<std::vector<std::string>> lines;
                           if (platform::fileExists(p)) lines = platform::readLines(p);
                           return lines;
                       }).front());
}

std::optional<platform::FileBytes> readSavedBytes(platform::FolderLock& lock, const std::string& path) {
    return readOrRaise(readHeld<platform::FileBytes>(lock, {path}, [](const std::string& p) {
                           return platform::readBytesFrom(p, 0);
                       }).front());
}

SavedFiles::SavedFiles(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    // One lock for the folder, asked after each file: one that a save left
    // half-made where it cannot be undone yet is not read; nor is the set
    // where another copy's save has set one of its files aside as it is read.
    std::vector<platform::FolderLock> locks;
    for (const std::string& path : paths) locks.push_back(lockForReading(path));
    auto got = readHeld<std::vector<std::string>>(locks.front(), paths, [](const std::string& p) {
        std::optional<std::vector<std::string>> lines;
        if (platform::fileExists(p) || platform::nonFileExists(p)) lines = platform::readLines(p);
        return lines;
    });
    for (size_t i = 0; i < paths.size(); ++i)
        files_.push_back(File{paths[i], std::move(got[i].read), std::move(got[i].error)});
}

std::optional<std::vector<std::string>> SavedFiles::lines(const std::string& path) const {
    for (const File& f : files_)
        if (f.path == path) {
            if (f.error) throw *f.error;
            return f.lines;
        }
    return readSavedLines(path);
}

void SavedFiles::raiseFirstFailure() const {
    for (const File& f : files_)
        if (f.error) throw *f.error;
}

void SavedFiles::raiseFailureOf(const std::string& path) const {
    for (const File& f : files_)
        if (f.path == path) {
            if (f.error) throw *f.error;
            return;
        }
    (void)readSavedLines(path);
}

bool SavedFiles::missing(const std::string& path) const {
    for (const File& f : files_)
        if (f.path == path) return !f.error && !f.lines;
    return false;
}

}  // namespace core
