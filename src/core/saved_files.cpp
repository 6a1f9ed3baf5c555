/*
 * Reads files that saves write, through platform::readUnit, and gives each result one of three
 * outcomes: its failure is thrown, a missing file is an empty optional, anything else is its
 * contents. readOrRaise makes that choice for single files and for the sets held by SavedFiles.
 */
#include "core/saved_files.h"

#include <stdexcept>

namespace core {

platform::FolderLock lockForReading(const std::string& path) {
    try {
        // FolderBusy is itself a FileError, so it must be caught first; otherwise a busy folder
        // would be read without a lock.
        return platform::FolderLock::ofFile(path);
    } catch (const platform::FolderBusy& busy) {
        throw platform::FolderBusy(busy, platform::FolderBusy::Kept::Read);
    } catch (const platform::FileError&) {
        return {};
    }
}

namespace {
// The file as it was read: none when it is missing; its failure raised.
template <class T>
std::optional<T> readOrRaise(const platform::UnitFile& f, T read) {
    // The failure is tested before missing, so a file that could not be read is not reported as
    // absent.
    if (f.error) throw *f.error;
    if (f.missing) return std::nullopt;
    return read;
}
}  // namespace

std::optional<std::vector<std::string>> readSavedLines(const std::string& path) {
    platform::UnitFile f = std::move(platform::readUnit({path}, platform::UnitRead::Lines).front());
    return readOrRaise(f, std::move(f.lines));
}

std::optional<platform::FileBytes> readSavedBytes(platform::FolderLock& lock, const std::string& path) {
    platform::UnitFile f = std::move(platform::readUnit(lock, {path}, platform::UnitRead::Bytes).front());
    // A file of records that is none of the program's (a FIFO, a device) holds none.
    if (f.error && platform::nonFileExists(path)) return std::nullopt;
    return readOrRaise(f, std::move(f.bytes));
}

// A failure stored in a file's entry is not thrown here; it waits until lines or one of the raise
// methods asks for it.
SavedFiles::SavedFiles(const std::vector<std::string>& paths)
    : files_(platform::readUnit(paths, platform::UnitRead::Lines)) {}

const platform::UnitFile& SavedFiles::fileOf(const std::string& path) const {
    // Paths are compared as text, so a caller must spell one exactly as it did for the
    // constructor.
    for (const platform::UnitFile& f : files_)
        if (f.path == path) return f;
    throw std::logic_error("a saved file not read with its set: " + path);
}

std::optional<std::vector<std::string>> SavedFiles::lines(const std::string& path) const {
    const platform::UnitFile& f = fileOf(path);
    // Hands out a copy, so the same file can be asked for again.
    return readOrRaise(f, f.lines);
}

void SavedFiles::raiseFirstFailure() const {
    for (const platform::UnitFile& f : files_)
        if (f.error) throw *f.error;
}

void SavedFiles::raiseFailureOf(const std::string& path) const {
    const platform::UnitFile& f = fileOf(path);
    if (f.error) throw *f.error;
}

// Does not raise a stored failure; a caller that must rule one out also calls raiseFailureOf.
bool SavedFiles::missing(const std::string& path) const { return fileOf(path).missing; }

}  // namespace core
