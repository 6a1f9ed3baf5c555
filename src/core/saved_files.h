#pragma once
// Reads that a save depends on (a saved set, a page record, its list rows, an
// annexure file) hold the lock of the file's folder, as every save does: a
// save that another copy cut short is undone before they read (file_unit.h),
// and a save under way in another copy ends before they read. In a folder
// without locks (a share), a file that another copy's save sets aside as they
// read keeps them from the folder (FolderBusy), never read as missing. The
// lock is let go once the files are read; nothing is shown to the member while
// it is held.
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace core {

// The lock of the folder that holds `path`, taken for reading it. A folder
// that cannot be opened is read without it: the read meets the failure and
// reports it as it always has. FolderBusy when another copy keeps the folder
// busy longer than a save waits.
platform::FolderLock lockForReading(const std::string& path);

// Every line of a file, read under its folder's lock; none when no ordinary
// file stands at the path. Reading failures raise FileError, FolderBusy
// included: also where another copy's save in a folder without locks has set
// the file aside (taken it from its name for a moment) as it was read, which
// is never read as missing.
std::optional<std::vector<std::string>> readSavedLines(const std::string& path);

// The bytes of a file read under `lock`, the lock of its folder
// (lockForReading): none when no ordinary file stands at the path, FolderBusy
// where another copy's save has set it aside as it was read.
std::optional<platform::FileBytes> readSavedBytes(platform::FolderLock& lock, const std::string& path);

// Files of one folder read whole, under the folder's lock, for a restore that
// puts them back once the lock is let go: each file's lines, or none when
// nothing stands at its path, or the failure that kept it from being read
// (anything but an ordinary file at the path is read, and fails). A file that
// another copy's save has set aside as it was read keeps the set from being
// read: FolderBusy, never a file read as missing.
class SavedFiles {
public:
    SavedFiles() = default;
    // Reads every path (all in the folder that holds the first) under one
    // lock. FolderBusy when another copy keeps the folder busy.
    explicit SavedFiles(const std::vector<std::string>& paths);

    // The lines of the file: none when it is missing; its failure raised.
    // A path that was not read is read now, under its folder's lock.
    std::optional<std::vector<std::string>> lines(const std::string& path) const;
    // Whether the file was read and nothing stood at its path.
    bool missing(const std::string& path) const;
    // Raises the failure of the first file that could not be read, if any.
    void raiseFirstFailure() const;
    // Raises the failure that kept the file from being read, if any (as
    // lines() would, without its lines). A path that was not read is read
    // now, under its folder's lock.
    void raiseFailureOf(const std::string& path) const;

private:
    struct File {
        std::string path;
        std::optional<std::vector<std::string>> lines;
        std::optional<platform::FileError> error;
    };
    std::vector<File> files_;
};

}  // namespace core
