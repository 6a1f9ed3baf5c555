#pragma once
// Reads that a save depends on (a saved set, a page record, its list rows, an
// annexure file) hold the lock of the file's folder, as every save does: a
// save that another copy cut short is undone before they read (file_unit.h),
// and a save under way in another copy ends before they read. In a folder
// without locks (a share), a file that another copy's save sets aside as they
// read keeps them from the folder (FolderBusy), never read as missing, and a
// set that a save changed while it was read is read again or kept from the
// folder the same way (platform::readUnit), never shown as two saves. The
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

// Every line of a file, read under its folder's lock as platform::readUnit
// reads a unit's files (its rule for a file missing is the one rule): none
// when nothing stands at the path. Reading failures raise FileError,
// FolderBusy included: also where another copy's save in a folder without
// locks has set the file aside (taken it from its name for a moment) as it
// was read, which is never read as missing.
std::optional<std::vector<std::string>> readSavedLines(const std::string& path);

// The bytes of a file of records (an annexure file), with its state, read as
// readSavedLines reads its lines, under `lock`, the lock of its folder that
// the caller holds (lockForReading; a lock of another folder is a mistake of
// the program's: std::logic_error); but anything that is no ordinary file at
// the path holds no record (none), as an Add puts an ordinary file in its
// place.
std::optional<platform::FileBytes> readSavedBytes(platform::FolderLock& lock, const std::string& path);

// Files read whole as one save left them (platform::readUnit),
// for a restore that puts them back once the lock is let go: each file's
// lines, or none when nothing stands at its path, or the failure that kept it
// from being read (anything but an ordinary file at the path is read, and
// fails). A file that another copy's save has set aside as it was read, or a
// set that another copy's save changed while it was read, keeps the set from
// being read: FolderBusy, never a file read as missing nor files of two saves.
class SavedFiles {
public:
    SavedFiles() = default;
    // Reads every path as one unit, each judged in its own folder. FolderBusy
    // when another copy keeps a folder busy.
    explicit SavedFiles(const std::vector<std::string>& paths);

    // The lines of the file: none when it is missing; its failure raised.
    // Only a path the set was read with is asked after (std::logic_error).
    std::optional<std::vector<std::string>> lines(const std::string& path) const;
    // Whether nothing stood at the file's path.
    bool missing(const std::string& path) const;
    // Raises the failure of the first file that could not be read, if any.
    void raiseFirstFailure() const;
    // Raises the failure that kept the file from being read, if any (as
    // lines() would, without its lines).
    void raiseFailureOf(const std::string& path) const;

private:
    const platform::UnitFile& fileOf(const std::string& path) const;
    std::vector<platform::UnitFile> files_;
};

}  // namespace core
