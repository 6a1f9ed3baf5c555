#pragma once
// The low-level steps that the file services of this folder share; not for use
// outside src/platform.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/files_faults.h"

namespace platform::detail {

constexpr size_t kChunk = 64 * 1024;

enum class Target { File, Folder };

// The folder part of a path ("." when it names none).
std::string folderOf(const std::string& path);
bool isFolder(const std::string& path);
// The FileError of an errno value; a missing folder is "Path not found".
FileError errnoError(int err, const std::string& path, Target target = Target::File);
// Opens the path, retrying an interrupted open; a failure raises FileError.
int openOrThrow(const std::string& path, int flags, mode_t mode = 0666);
// Opens an existing ordinary file for reading without blocking; anything else
// (a folder, a FIFO, a device) is an access error.
int openForReading(const std::string& path);
// Opens an ordinary file for writing (`flags` besides O_WRONLY) without
// blocking; anything else is an access error, and nothing is written to it.
int openForWriting(const std::string& path, int flags);
// Write all of `data` (at `offset`); return 0 or the errno of the failure.
int writeAll(int fd, std::string_view data);
int writeAllAt(int fd, std::string_view data, off_t offset);
FileState stateOf(const struct stat& st);
// The whole file's bytes; `info`, when given, gets its status.
std::string readAllBytes(const std::string& path, struct stat* info);

// The stand-in failure of a step, if a test has set one up: 0 or an errno value.
int injectedFault(faults::Step step, const std::string& path);

// A hidden name of this system's naming: a unit's journal, a set-aside copy or
// a temporary file ("." name, ".jnl", ".old" or ".tmp", process number, "-", count).
bool isHiddenName(std::string_view name);

// Undoes in the folder, open as `dirfd`, every unit that a save cut short left
// there, then removes the hidden files of this system's naming that no journal
// needs (file_unit.h). Called with the folder's lock held, or `locked` false
// where no lock is to be had. False when something was left to be undone at a
// later sweep (a member that could not be put back).
bool sweepFolder(int dirfd, const std::string& folder, bool locked) noexcept;

}  // namespace platform::detail
