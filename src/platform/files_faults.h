#pragma once
// A seam for tests: stand-in file-system failures (or a crash) at each step by
// which a unit of files changes them, the moment a read opens a file, the time
// a save waits for a busy folder, and a journal made by hand.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform::faults {

// The steps that change files, in the order a unit takes them.
enum class Step {
    Lock,          // the folder's lock is taken, before anything in it is read or changed (asked with the
                   // folder; EWOULDBLOCK stands for another copy holding it, ENOLCK for a file system without
                   // locks, EREMOTE for a folder on a network share)
    Claim,         // a unit's first claim in a folder has just been given its name
    Journal,       // the unit's journal in a folder is written (made, or added to)
    JournalMade,   // a journal just made is given its first bytes
    Link,          // a second name is made for a file being set aside (a refusal takes the copy)
    PutInPlace,    // a staged file is renamed into place; every previous content is set aside by then
                   // (outside a unit: a file written whole on its own, a record, a document, a copy)
    WriteInPlace,  // a member written in place gets its new bytes (outside a unit: a file about to be
                   // opened for writing, emptied or appended to)
    Truncate,      // a member written in place is cut after its new bytes
    Remove,        // a member removed by the unit loses its name; its content is set aside by then
                   // (outside a unit: a file about to be deleted)
    Done,          // the journal is removed: the unit is done
    Tidy,          // a set-aside copy is removed once the unit is done
};

// While it lives, `fault` is asked before each step with the path of the file;
// an errno value other than 0 makes the step fail as the file system would
// have failed it. Every save meets these steps, whether a unit makes it or a
// file is written on its own. When it ends, the fault in force before it is
// again.
class ScopedFault {
public:
    explicit ScopedFault(std::function<int(Step, const std::string& path)> fault);
    ~ScopedFault();
    ScopedFault(const ScopedFault&) = delete;
    ScopedFault& operator=(const ScopedFault&) = delete;

private:
    std::function<int(Step, const std::string& path)> previous_;
};

// While it lives, a save that finds its folder's lock held waits `wait` for
// it rather than the usual time.
class ScopedLockWait {
public:
    explicit ScopedLockWait(std::chrono::milliseconds wait);
    ~ScopedLockWait();
    ScopedLockWait(const ScopedLockWait&) = delete;
    ScopedLockWait& operator=(const ScopedLockWait&) = delete;

private:
    std::chrono::milliseconds previous_;
};

// While it lives, this computer's clock, as the program reads it to judge how
// old a file of a folder is, stands `offset` from the time a file made now
// bears: as on a computer whose clock runs ahead of (or, negative, behind)
// the clock of the server of a share. When it ends, the offset in force
// before it is again.
class ScopedComputerClock {
public:
    explicit ScopedComputerClock(std::chrono::seconds offset);
    ~ScopedComputerClock();
    ScopedComputerClock(const ScopedComputerClock&) = delete;
    ScopedComputerClock& operator=(const ScopedComputerClock&) = delete;

private:
    std::chrono::seconds previous_;
};

// While it lives, `opening` is told the path of each file that a read opens by
// its path, just before it is opened, and `opened`, when given, just after,
// before the read looks at what it opened (the steps of a unit have the seam
// above): a test's other copy may change the folder at those moments. When it
// ends, the ones in force before it are again.
class ScopedBeforeRead {
public:
    explicit ScopedBeforeRead(std::function<void(const std::string& path)> opening,
                              std::function<void(const std::string& path)> opened = {});
    ~ScopedBeforeRead();
    ScopedBeforeRead(const ScopedBeforeRead&) = delete;
    ScopedBeforeRead& operator=(const ScopedBeforeRead&) = delete;

private:
    std::function<void(const std::string& path)> previousOpening_, previousOpened_;
};

// While it lives, every folder is taken for one on a file system of this
// computer's own disks, which keeps its files' numbers (true), or for one that
// does not (false: a USB stick's FAT or exFAT, a share), whatever it is. When
// it ends, the one in force before it is again.
class ScopedDiskFolders {
public:
    explicit ScopedDiskFolders(bool onDisk);
    ~ScopedDiskFolders();
    ScopedDiskFolders(const ScopedDiskFolders&) = delete;
    ScopedDiskFolders& operator=(const ScopedDiskFolders&) = delete;

private:
    std::optional<bool> previous_;
};

// While it lives, the mounts of this process are read from `table` (lines as
// /proc/self/mountinfo gives them) rather than from /proc/self/mountinfo: a
// stick is put in or taken out by a line added or left out. When it ends, the
// table in force before it is again. Each change of table changes the place
// of every folder (platform::folderPlace), as a mount taken out or put in
// changes the device under its folder.
class ScopedMountTable {
public:
    explicit ScopedMountTable(std::string table);
    ~ScopedMountTable();
    ScopedMountTable(const ScopedMountTable&) = delete;
    ScopedMountTable& operator=(const ScopedMountTable&) = delete;

private:
    std::optional<std::string> previous_;
};

// The kinds of hidden file a unit makes beside its members.
enum class Hidden { Temporary, SetAside, Journal };

// Who made a hidden file: the machine, by its host name and its boot, and the
// process-number namespace of the process (the inode of its /proc/self/ns/pid);
// what is left empty, or 0, is this process's own. `earlierNaming`: named as
// the program named its hidden files before the boot and the namespace were
// in their names (the host's mark alone). `start`: the start of the process
// (clock ticks from the boot, as its /proc stat gives it; 0: named as before
// the start was in the names); when not given, that of the process of the
// number as it runs here (none when none does). `held`: made by a unit that
// held the folder's lock.
struct Maker {
    std::string host, boot;
    unsigned long long pidNamespace = 0;
    bool earlierNaming = false;
    std::optional<unsigned long long> start;
    bool held = false;
};

// While it lives, the processes of the machine are asked after in `root` (a
// made-up /proc: a folder for each process by its number, holding its "stat",
// its "status" with its NSpid line and its "ns/pid", whose inode is its
// namespace's number) rather than in /proc. When it ends, the one in force
// before it is again. This process's own namespace and start are still its
// own.
class ScopedProcesses {
public:
    explicit ScopedProcesses(std::string root);
    ~ScopedProcesses();
    ScopedProcesses(const ScopedProcesses&) = delete;
    ScopedProcesses& operator=(const ScopedProcesses&) = delete;

private:
    std::string previous_;
};

// The name the program gives a hidden file of that kind for the file `base`
// ("unit" for a journal), made by the process `pid` with the count `count`.
std::string hiddenName(const std::string& base, Hidden kind, long pid, unsigned count, const Maker& maker = {});

// While it lives, every change of a claim's mode (made readable by every
// account) fails with `err` as the folder would have failed it. When it ends,
// the one in force before it is again.
class ScopedClaimModeRefused {
public:
    explicit ScopedClaimModeRefused(int err);
    ~ScopedClaimModeRefused();
    ScopedClaimModeRefused(const ScopedClaimModeRefused&) = delete;
    ScopedClaimModeRefused& operator=(const ScopedClaimModeRefused&) = delete;

private:
    int previous_;
};

// The name of the claim a unit makes on the file `base` in a folder without
// locks before it writes it, and the bytes of a claim made by the unit whose
// journal is `journal` (its name).
std::string claimName(const std::string& base);
std::string claimBytes(const std::string& journal);

// The formats of journal the program reads: its own; the one before it,
// whose records also hold the device and inode numbers of the files (read,
// not trusted), and for a member written in place the fingerprint of every
// byte before its offset; and the earliest, whose records hold the numbers
// alone, and no fingerprints.
enum class JournalFormat { Current, WithNumbers, NumbersOnly };

// The bytes of a unit's journal, as the program writes it, whose one record
// says that the unit made the file `name` of the journal's folder, which did
// not exist before it, holding `holding`: undoing the unit removes it. It is
// written on the machine of `maker` (its host name and boot).
std::string journalOfNewFile(const std::string& name, const std::string& holding, const Maker& maker = {});
// A member a unit replaces: the file it took off the name `name` as `aside`
// (holding `setAsideBytes`), and the file it put in its place (holding
// `putBytes`; none: not yet known). In the earlier format, the records know
// the files by their numbers alone: `setAside` and `put`, their devices and
// inodes as the path the journal was written through shows them, which the
// format before also holds.
struct ReplacedFile {
    std::string name, aside;
    FileState setAside;
    std::optional<FileState> put;
    std::string setAsideBytes;
    std::optional<std::string> putBytes;
};
// A member a unit wrote in place: the file `name`, which held `held` and
// stood as `state`, given `bytes` from `offset` on.
struct WrittenInPlace {
    std::string name, held;
    FileState state;
    std::uint64_t offset;
    std::string bytes;
};
// The bytes of a unit's journal whose records are those of `files`, then
// those of `inPlace`, as the program writes it, or as an earlier version
// wrote one in its format.
std::string journalOfReplacedFiles(const std::vector<ReplacedFile>& files, const Maker& maker = {},
                                   JournalFormat format = JournalFormat::Current,
                                   const std::vector<WrittenInPlace>& inPlace = {});

}  // namespace platform::faults
