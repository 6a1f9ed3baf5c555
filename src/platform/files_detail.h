#pragma once
// The low-level steps that the file services of this folder share; not for use
// outside src/platform.
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/files_faults.h"

namespace platform::detail {

constexpr size_t kChunk = 64 * 1024;

enum class Target { File, Folder };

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
// A folder for the calls made relative to it: the descriptor of the folder
// its lock holds, so that a folder renamed or moved meanwhile is still the one
// written into; or its path where it could not be opened.
struct Dir {
    int fd = -1;
    std::string folder;
    int at() const;
    // The name to give a call made relative to at().
    std::string name(const std::string& n) const;
    // Makes the folder's entries durable (a new, renamed or removed name).
    void sync() const;
};
// The name of the file of a path, within its folder.
std::string baseOf(const std::string& path);
// openForReading and openForWriting of the file `name` of the folder.
int openForReadingAt(const Dir& dir, const std::string& name, const std::string& path);
int openForWritingAt(const Dir& dir, const std::string& name, int flags, const std::string& path);
// The whole bytes of the file `name` of the folder (failures name `path`).
std::string readAllBytesAt(const Dir& dir, const std::string& name, const std::string& path, struct stat* info);

// What the file services of this folder ask of a lock, and of a unit, that
// others do not.
struct LockAccess {
    // Another holder of the same lock.
    static FolderLock share(const FolderLock& lock);
    // The folder (device and inode; 0, 0 where it could not be opened) and its path.
    static std::pair<unsigned long long, unsigned long long> key(const FolderLock& lock);
    static Dir dir(const FolderLock& lock);
    // The lock of the folder that holds `path`, for writing the file (its
    // file not required settled); a failure names `path`.
    static FolderLock forWriting(const std::string& path);
    // Raises FolderBusy (for the folder, and why) where the file of `path` in the locked
    // folder is a member of a unit left there as it stands, which this process could
    // not judge or put back: what a read of it finds may be half-made.
    static void requireSettled(const FolderLock& lock, const std::string& path);
    // A replacement written into the locked folder, whatever its path leads to now.
    static FileReplacement replacement(const FolderLock& lock, const std::string& path,
                                       IfMissing ifMissing = IfMissing::Create, unsigned newFileMode = 0);
    // Whether the lock is the lock of `folder` (by any spelling of its path).
    static bool isOf(const FolderLock& lock, const std::string& folder);
};

// The paths grouped by their folders, in the one order in which every unit
// and every read takes the locks of several folders (by the folder's device
// and inode; a folder that cannot be looked at comes last, by its path, so
// that its lock then meets the failure and reports it): so two copies saving
// into the same folders never hold one each and wait for the other. Each
// group holds the indices of its paths in `paths`, in their order there.
std::vector<std::vector<size_t>> byFolderInLockOrder(const std::vector<std::string>& paths);
struct KeptMembers {
    // The lock of the folder of a unit of this process that keeps `path` (by
    // that spelling): the writer of a kept member writes into the unit's folder.
    static FolderLock lockOf(const std::string& path);
    // A replacement is about to rename its file, now named `temp`, into the
    // name `name` of the locked folder: a unit of this process that keeps
    // that member records it durably first, by the fingerprint of its bytes.
    // A failure raises FileError.
    static void replacing(const FolderLock& lock, const std::string& name, const std::string& temp);
};

// Write all of `data` (at `offset`); return 0 or the errno of the failure.
int writeAll(int fd, std::string_view data);
int writeAllAt(int fd, std::string_view data, off_t offset);
// Reads `size` bytes from `offset` on into `data`, retrying an interrupted
// read: the count read, less than `size` only at the file's end or where a
// read failed (`err`, when given, gets its errno then, or 0).
size_t readAt(int fd, char* data, size_t size, std::uint64_t offset, int* err = nullptr);
// The very file seen a moment ago by the same path: its device and inode.
inline bool sameFile(const struct stat& st, unsigned long long device, unsigned long long inode) {
    return static_cast<unsigned long long>(st.st_dev) == device && static_cast<unsigned long long>(st.st_ino) == inode;
}
// The check sum of a journal's record, which also draws the marks of a host
// name and a boot in the hidden names (unit_owner.h).
std::uint64_t checksum(std::string_view bytes);
// A name a journal or a claim may use: one entry of its own folder.
bool plainName(const std::string& name);

// The fingerprint of a file's content (a 128-bit hash of its bytes, XXH3, as
// 32 hexadecimal digits): what a journal records of the bytes a unit set aside and put in
// place, so that a file is known by what it holds on every path and every
// mount of its folder. Of several pieces, that of their bytes one after the
// other.
std::string fingerprint(std::initializer_list<std::string_view> pieces);
// The fingerprint of the bytes of the open file from `from` on, `count` of
// them (to its end where `count` is larger); "" where they could not be read.
std::string fingerprintAt(int fd, std::uint64_t from, std::uint64_t count);

// The fingerprint of what stands at the name `name` of the folder, a link
// followed: of an ordinary file's bytes, or kNotAFile for anything else (a
// FIFO, a device, a link that leads nowhere). "" where nothing stands there
// (`err` ENOENT) or it cannot be read (`err` its errno value).
std::string fingerprintOfName(const Dir& dir, const std::string& name, int& err);
inline constexpr std::string_view kNotAFile = "00000000000000000000000000000000";

// A file system of a network share, or one in user space that may stand for
// one: a lock taken there holds on this machine only.
bool networkFileSystem(int fd);
// A file system of this computer's own disks (ext4, xfs, btrfs, tmpfs, f2fs):
// its folders' changes can be watched, and it keeps the numbers of its files
// from one mount to the next, where a USB stick's FAT or exFAT numbers them
// afresh at every mount, and so may a share.
bool localFileSystem(int fd);

// The digits of `text` from `from` to `to`, as a number; -1 when they are none
// or more than `most`.
long digitsOf(std::string_view text, size_t from, size_t to, size_t most);
FileState stateOf(const struct stat& st);
// The file's bytes from `from` on, with its state, as readBytesFrom gives
// them; nothing at the path fails as an open for reading does.
FileBytes readOpenBytes(const std::string& path, std::uint64_t from);
// The whole file's bytes; `info`, when given, gets its status.
std::string readAllBytes(const std::string& path, struct stat* info);

// The stand-in failure of a step, if a test has set one up: 0 or an errno value.
int injectedFault(faults::Step step, const std::string& path);

// A hidden name of this system's naming: a unit's journal, a set-aside copy or
// a temporary file (hidden_names.h).
bool isHiddenName(std::string_view name);

// Undoes in the folder, open as `dirfd`, every unit that a save cut short left
// there, then removes the hidden files of this system's naming that no journal
// needs (file_unit.h). Called with the folder's lock held, or `locked` false
// where no lock is to be had. False when something was left for a later sweep:
// a unit not to be judged here or whose member could not be put back, a hidden
// file or journal the file system kept from going. `unsettled`, when given,
// gets the names of the members of the units left in the folder (a read of
// one could find it half-made), each with why its unit was left.
bool sweepFolder(int dirfd, const std::string& folder, bool locked,
                 std::map<std::string, Unsettled>* unsettled = nullptr) noexcept;

}  // namespace platform::detail
