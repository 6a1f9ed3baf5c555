#pragma once
// The low-level steps that the file services of this folder share; not for use
// outside src/platform.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files.h"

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
// Write all of `data` (at `offset`); return 0 or the errno of the failure.
int writeAll(int fd, std::string_view data);
int writeAllAt(int fd, std::string_view data, off_t offset);
FileState stateOf(const struct stat& st);
// The whole file's bytes; `info`, when given, gets its status.
std::string readAllBytes(const std::string& path, struct stat* info);

}  // namespace platform::detail
