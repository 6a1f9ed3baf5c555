#include "core/saved_files.h"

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

std::optional<std::vector<std::string>> readSavedLines(const std::string& path) {
    return readUnderLock(path, [&]() -> std::optional<std::vector<std::string>> {
        if (!platform::fileExists(path)) return std::nullopt;
        return platform::readLines(path);
    });
}

SavedFiles::SavedFiles(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    // One lock for the folder, asked after each file: one that a save left
    // half-made where it cannot be undone yet is not read.
    std::vector<platform::FolderLock> locks;
    for (const std::string& path : paths) locks.push_back(lockForReading(path));
    for (const std::string& path : paths) {
        File f{path, std::nullopt, std::nullopt};
        try {
            if (platform::fileExists(path) || platform::nonFileExists(path)) f.lines = platform::readLines(path);
        } catch (const platform::FileError& e) {
            f.error = e;
        }
        files_.push_back(std::move(f));
    }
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
