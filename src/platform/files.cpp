/*
 * Reads and writes whole files, replacing a target by renaming a finished temporary file over it,
 * and turns failures into numbered errors with text for the user. Path-based writes end in a
 * FileReplacement: it holds the folder's lock, collects bytes in a hidden temporary file beside
 * the target, and puts that in place on commit() or removes it on discard. An open descriptor
 * marks a replacement as still pending, so write() and commit() work only before the first commit,
 * discard or move away. System errors pass through errno mapping, while a folder held up by
 * another save is reported as FolderBusy, with a description of what happened and advice on the
 * way out.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/codepage.h"
#include "platform/files_detail.h"
#include "platform/paths.h"
#include "platform/hidden_names.h"

namespace platform {

using namespace detail;

namespace {
// Puts `bytes` in place at `path` through a temporary file in the same folder.
void replaceWhole(const std::string& path, std::string_view bytes, IfMissing ifMissing, mode_t mode) {
    // A throw from write() or commit() leaves nothing to clean up here, as the temporary file is
    // removed by then. Without the commit() call the destructor would throw the new bytes away.
    FileReplacement file(path, ifMissing, mode);
    file.write(bytes);
    file.commit();
}
}  // namespace

// ---- FileError ------------------------------------------------------------

FileError::FileError(int number, std::string path)
    : std::runtime_error(describe(number)), number_(number), path_(std::move(path)) {}

// Lets a caller keep a general number while giving its own wording. FolderBusy uses it to count as
// PermissionDenied for code that looks only at numbers.
FileError::FileError(int number, const std::string& description, std::string path)
    : std::runtime_error(description), number_(number), path_(std::move(path)) {}

namespace {
const char* notDone(FolderBusy::Kept kept) {
    switch (kept) {
    case FolderBusy::Kept::Read: return "Not read";
    case FolderBusy::Kept::Delete: return "Not deleted";
    case FolderBusy::Kept::Save: break;
    }
    return "Not saved";
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& names) {
    // With three names the separator before the second is ", " (1 + 1 is not 3) and before the
    // third " and " (2 + 1 is 3). An empty list gives an empty string.
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

// Saving leaves the switch for the general sentence at the end. The other reasons fill in names
// from `why`, so `changed` or `computer` has to be set for the reasons that print them.
std::string busyDescription(FolderBusy::Kept kept, const Unsettled& why) {
    const std::string what = notDone(kept);
    switch (why.why) {
    case Unsettled::Why::Saving: break;
    case Unsettled::Why::ChangedSince:
        return what + ": a save in the folder was cut short, and " + listed(why.changed) +
               (why.changed.size() == 1 ? " was" : " were") + " changed since by another program or by hand";
    case Unsettled::Why::OtherComputer:
        return what + ": another copy of the program is saving in the folder, on the computer \"" + why.computer +
               "\", or its save there was cut short";
    case Unsettled::Why::EarlierVersion:
        return what + ": a save in the folder was cut short by an earlier version of the program, "
                      "which this version cannot judge on this folder";
    case Unsettled::Why::CopiesGone:
        return what + ": a save in the folder was cut short, and the old copies that would put back " +
               listed(why.changed) + " are gone";
    }
    return what + ": another copy of the program is saving in the folder";
}

// How the member puts back the save before a save cut short, whole, by hand:
// every file as it stood before that save.
std::string handBack(const Unsettled& why) {
    // The text starts in lower case and ends without a full stop because its callers place it
    // inside a longer sentence. Further steps are joined with "; ", and those for added or
    // in-place files appear only when there are such files.
    std::string steps =
        "move each old copy of that save (\".NAME.prjVLM…-old-…\", which holds NAME as it stood before that save) "
        "onto its file NAME, in its place (an old copy that is NAME itself under a second name stays as it is)";
    if (!why.added.empty())
        steps += "; move " + listed(why.added) + " out of the folder (there was no such file before that save)";
    if (!why.inPlace.empty())
        steps += "; copy over " + listed(why.inPlace) + " a copy of it kept from just before or just after that save";
    return steps;
}

// The member's way out that needs nothing the folder may not hold: the
// files kept as they stand, the save's journal renamed on purpose.
std::string renameJournal(const Unsettled& why) {
    // Also a clause without a full stop, put into the middle of several advice sentences. For a
    // journal named J it asks for the new name J-keep.
    return "rename the journal of that save, \"" + why.journal + "\", to \"" + why.journal + "-keep\"";
}

// The ways out of a save cut short that this copy cannot put back, each of
// which leaves one whole save or the files as the member kept them; the
// program removes the rest of that save itself.
std::string wayBack(const Unsettled& why) {
    return "To put back the save before it, whole: " + handBack(why) + ". To keep the files as they stand now instead, " +
           renameJournal(why) + ". Then open the return again: the program puts back what is left of that save, or keeps the files as "
           "they stand where its journal was renamed, and removes its journal, old copies, temporary files and "
           "claims. Do not delete the journal: without it the old copies go, and the files stay as two saves left "
           "them.";
}

// Chooses the advice by the same reason that chose the description, so a new reason needs a case
// in both. ChangedSince and EarlierVersion share wayBack(), which relies on the old copies being
// there; CopiesGone therefore has its own text, built on a backup instead.
std::string busyAdvice(const Unsettled& why) {
    switch (why.why) {
    case Unsettled::Why::Saving: break;
    case Unsettled::Why::ChangedSince:
        return "The program cannot tell which save the files hold, and has put nothing back. " + wayBack(why);
    case Unsettled::Why::OtherComputer:
        // Here the order matters: the files are moved back by hand first and the journal is
        // renamed last, since the renamed journal tells the program to keep the files as they
        // stand.
        return "Please try again when the other copy has finished saving. If nobody is saving on \"" + why.computer +
               "\", only that computer can put its save back: start the program there, under the same user, with "
               "this folder (the stick put into it, or the share), and open the return. Then try again here. If "
               "that computer can no longer be reached, and only then: to keep the files as they stand now, " +
               renameJournal(why) + "; to put back the save before it, whole, first " + handBack(why) +
               ", then rename the journal so. Then open the return again here: the program removes that save's old "
               "copies, temporary files and claims, and the journal.";
    case Unsettled::Why::EarlierVersion:
        return "That version knew the files by numbers that this folder (a USB stick, a share) does not keep. " +
               wayBack(why);
    case Unsettled::Why::CopiesGone:
        return "The program cannot put back the save before it, and has changed nothing. To keep the files as they "
               "stand now, " + renameJournal(why) + ". To keep a backup of the return instead, copy every file of the "
               "backup over the return's at once, then rename the journal so. Then open the return again: the program "
               "removes that save's journal, temporary files and claims.";
    }
    return "Please try again when the other copy has finished saving.";
}
}  // namespace

// The base class is built first, so the description reads `why` before it is moved into the
// member. After that only why_ holds the details, which is why the advice is made from the member.
FolderBusy::FolderBusy(std::string folder, Kept kept, Unsettled why)
    : FileError(fileerr::PermissionDenied, busyDescription(kept, why), std::move(folder)),
      kept_(kept),
      why_(std::move(why)) {
    advise(busyAdvice(why_));
}

// Without advice the result is one line, such as "Error: File not found /a/b.txt"; with advice it
// is three parts separated by CR LF.
std::string FileError::message() const {
    // A path is never broken across lines: with advice after it, it stands on
    // a line of its own.
    if (advice_.empty()) return "Error: " + description() + " " + path_;
    return "Error: " + description() + "\r\n" + path_ + "\r\n" + advice_;
}

std::string FileError::describe(int number) {
    switch (number) {
    case fileerr::FileNotFound: return "File not found";
    case fileerr::DeviceIO: return "Device I/O error";
    case fileerr::DiskFull: return "Disk full";
    case fileerr::InputPastEnd: return "Input past end of file";
    case fileerr::PermissionDenied: return "Permission denied";
    case fileerr::PathFileAccess: return "Path/File access error";
    case fileerr::PathNotFound: return "Path not found";
    default: return "Application-defined or object-defined error";
    }
}

FileError FileError::fromErrno(int err, const std::string& path) {
    switch (err) {
    case ENOENT:
        // ENOENT is reported both for a missing file and for a missing folder on the way to it.
        // Looking up the folder tells them apart: for /a/b.txt the result is PathNotFound if /a is
        // not there, otherwise FileNotFound.
        return FileError(isFolder(folderOf(path)) ? fileerr::FileNotFound : fileerr::PathNotFound, path);
    case ENOTDIR: return FileError(fileerr::PathNotFound, path);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EBUSY: return FileError(fileerr::PermissionDenied, path);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return FileError(fileerr::DiskFull, path);
    case EIO: return FileError(fileerr::DeviceIO, path);
    // An errno not listed above still becomes a FileError, but its own value is not kept in it.
    default: return FileError(fileerr::PathFileAccess, path);
    }
}

// ---- whole files ----------------------------------------------------------

std::vector<std::string> readLines(const std::string& path) {
    TextReader reader(path);
    std::vector<std::string> lines;
    while (!reader.eof()) lines.push_back(reader.readLine());
    return lines;
}

// A missing file gives an empty optional rather than an error, so callers can tell it from a file
// that is there but has no bytes to return.
std::optional<FileBytes> readBytesFrom(const std::string& path, std::uint64_t from) {
    if (!fileExists(path)) return std::nullopt;
    return readOpenBytes(path, from);
}

void writeFile(const std::string& path, std::string_view text, IfMissing ifMissing) {
    // The text is converted before the replacement begins, so a failure in the conversion leaves
    // the target untouched. Mode 0 asks for no particular permissions on a new file.
    replaceWhole(path, toCp1252(text), ifMissing, 0);
}

// The last line gets its CR LF too: {"a", "b"} becomes the six bytes "a\r\nb\r\n". An empty list
// writes an empty file, also over an existing one.
void writeLines(const std::string& path, const std::vector<std::string>& lines, IfMissing ifMissing) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += toCp1252(line);
        bytes += "\r\n";
    }
    replaceWhole(path, bytes, ifMissing, 0);
}

// ---- FileReplacement --------------------------------------------------------

namespace {
// The lock a replacement of `path` holds: that of the unit of this process
// that keeps the path, or the lock of the folder the path names.
// A file that a unit left in the folder names (one under way elsewhere, or
// one cut short that cannot be judged, a member another hand changed) is not
// written over: its journal and set-aside copies stay for its member to
// settle, and the write is refused as busy (FolderBusy).
FolderLock lockForReplacing(const std::string& path) {
    // A descriptor of 0 or more means a unit of this process already keeps the path. Its lock is
    // shared and the check for unsettled saves is skipped; that check is for paths no unit here
    // keeps.
    FolderLock kept = KeptMembers::lockOf(path);
    if (kept.fd() >= 0) return kept;
    FolderLock lock = LockAccess::forWriting(path);
    // Checked with the lock already in hand, and before any temporary file is made, so a refusal
    // leaves nothing behind in the folder.
    LockAccess::requireSettled(lock, path);
    return lock;
}
}  // namespace

FileReplacement::FileReplacement(const std::string& path, IfMissing ifMissing, unsigned newFileMode)
    : FileReplacement(lockForReplacing(path), path, ifMissing, newFileMode) {
    // Put in place by its writer: no unit takes the step for it.
    ownStep_ = true;
}

// Expects a lock for the folder that holds `path`, since names are resolved through the lock's
// folder and only the base name of `path` is used. The members are filled in last, once the
// temporary file is open.
FileReplacement::FileReplacement(FolderLock lock, const std::string& path, IfMissing ifMissing,
                                 unsigned newFileMode) {
    const Dir dir = LockAccess::dir(lock);
    const std::string base = baseOf(path);
    mode_t mode = newFileMode;
    struct stat st;
    if (::fstatat(dir.at(), dir.name(base).c_str(), &st, 0) == 0) {
        if (S_ISDIR(st.st_mode)) throw FileError(fileerr::PathFileAccess, path);
        mode = st.st_mode & 07777;  // an existing file keeps its permissions
    } else if (errno != ENOENT || ifMissing == IfMissing::Fail) {
        throw errnoError(errno, path);
    }

    std::string temp;
    int fd = -1;
    // O_EXCL makes the open fail if the name is taken, so a file that is already there is not
    // overwritten. Each round takes a fresh name; a collision is retried for attempts 0 to 99 and
    // reported on attempt 100, and an interrupted open is retried as well.
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = newHiddenName(base, faults::Hidden::Temporary, lock.locked());
        fd = ::openat(dir.at(), dir.name(temp).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && !(errno == EEXIST && attempt < 100) && errno != EINTR) throw errnoError(errno, path);
    }
    // Paired with gone(), which commit() and discard() call once the temporary name is no longer
    // in use.
    made(temp);
    // The umask limits the mode given to openat() but not fchmod(), so an existing file's 0664 is
    // carried over in full even under umask 022. With mode 0 the new file keeps 0666 less the
    // umask.
    if (mode != 0) ::fchmod(fd, mode);
    lock_ = std::move(lock);
    fd_ = fd;
    path_ = path;
    temp_ = std::move(temp);
}

FileReplacement::~FileReplacement() { discard(); }

// Setting the source's descriptor to -1 hands over the temporary file: the source's destructor
// then neither closes nor removes it.
FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : lock_(std::move(other.lock_)),
      fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      temp_(std::move(other.temp_)),
      ownStep_(other.ownStep_) {}

FileReplacement& FileReplacement::operator=(FileReplacement&& other) noexcept {
    if (this != &other) {
        // The replacement held so far is given up, its temporary file included, before the other
        // one is taken over. The self-assignment test keeps this from discarding the very object
        // being moved.
        discard();
        lock_ = std::move(other.lock_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        temp_ = std::move(other.temp_);
        ownStep_ = other.ownStep_;
    }
    return *this;
}

void FileReplacement::write(std::string_view bytes) {
    if (fd_ < 0) throw FileError(fileerr::PathFileAccess, path_);
    // The error code is kept in `err` because the system calls in discard() may change errno.
    // After a failure the object is spent, and a later write() or commit() throws.
    if (const int err = writeAll(fd_, bytes)) {
        discard();
        throw errnoError(err, path_);
    }
}

// Finishes the replacement, successful or not: the descriptor, the temporary name and the lock are
// all given up before it returns or throws. The first error is the one reported, and any error
// before the rename leaves the target as it was.
void FileReplacement::commit() {
    if (fd_ < 0) throw FileError(fileerr::PathFileAccess, path_);
    const Dir dir = LockAccess::dir(lock_);
    int err = 0;
    // The bytes are flushed before the rename, so that a crash does not leave the target's name on
    // contents that had not reached the disk. EINVAL means the file does not support fsync and is
    // let pass.
    if (::fsync(fd_) != 0 && errno != EINVAL) err = errno;
    // fd_ becomes -1 before the result of close() is looked at, so the destructor cannot close the
    // same number again after it has been reused.
    if (::close(std::exchange(fd_, -1)) != 0 && err == 0 && errno != EINTR) err = errno;
    if (err == 0 && ownStep_) err = injectedFault(faults::Step::PutInPlace, path_);
    try {
        // Runs while the old file still stands under its name and the new bytes are complete. If
        // it throws, the temporary file is removed and the lock released here, since discard()
        // would skip the file now that fd_ is -1.
        if (err == 0) KeptMembers::replacing(lock_, baseOf(path_), temp_);
    } catch (...) {
        ::unlinkat(dir.at(), dir.name(temp_).c_str(), 0);
        gone(temp_);
        lock_.release();
        throw;
    }
    // Both names are in the same folder, so the rename swaps the file in one step: a reader
    // opening the name gets the old contents or the new, not a mixture.
    if (err == 0 && ::renameat(dir.at(), dir.name(temp_).c_str(), dir.at(), dir.name(baseOf(path_)).c_str()) != 0)
        err = errno;
    if (err != 0) ::unlinkat(dir.at(), dir.name(temp_).c_str(), 0);
    gone(temp_);
    lock_.release();
    if (err != 0) throw errnoError(err, path_);
}

// Harmless to repeat and after commit(): with fd_ at -1 the temporary name is left alone and only
// the lock's release is called again. The file is removed before the release, while the lock still
// gives access to the folder.
void FileReplacement::discard() noexcept {
    if (fd_ >= 0) {
        ::close(std::exchange(fd_, -1));
        const Dir dir = LockAccess::dir(lock_);
        ::unlinkat(dir.at(), dir.name(temp_).c_str(), 0);
        gone(temp_);
    }
    lock_.release();
}

// Only ENOENT counts as "no such file". Other failures, such as a folder that may not be searched,
// throw instead of passing for a missing file.
std::optional<FileState> fileState(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return std::nullopt;
        throw errnoError(errno, path);
    }
    if (S_ISDIR(st.st_mode)) throw FileError(fileerr::PathFileAccess, path);
    return stateOf(st);
}

// ---- copies -----------------------------------------------------------------

void copyFile(const std::string& from, const std::string& to) {
    struct stat st{};
    const std::string bytes = readAllBytes(from, &st);
    // The bytes are copied as they are, without code page conversion. The source's permissions
    // apply only when `to` is new; an existing target keeps its own.
    replaceWhole(to, bytes, IfMissing::Create, st.st_mode & 07777);
}

}  // namespace platform
