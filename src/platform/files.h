#pragma once
// Text files and folders as the system uses them.
//
// On disk every text file is Windows-1252 with CR LF line ends; through these
// functions every text is UTF-8. Reading accepts LF alone as a line end too.
// A failure raises FileError with the classic error number and description.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

namespace fileerr {
constexpr int FileNotFound = 53;         // "File not found"
constexpr int DeviceIO = 57;             // "Device I/O error"
constexpr int DiskFull = 61;             // "Disk full"
constexpr int InputPastEnd = 62;         // "Input past end of file"
constexpr int PermissionDenied = 70;     // "Permission denied"
constexpr int PathFileAccess = 75;       // "Path/File access error"
constexpr int PathNotFound = 76;         // "Path not found"
}  // namespace fileerr

// A file operation failed. what() is the description.
class FileError : public std::runtime_error {
public:
    FileError(int number, std::string path);
    int number() const { return number_; }
    std::string description() const { return what(); }
    const std::string& path() const { return path_; }
    // "Error: " + description + " " + path: the text shown when a file cannot be
    // opened. A failure that says what the member is to do (FolderBusy) puts the
    // path on a line of its own, and what to do on the next.
    std::string message() const;

    static std::string describe(int number);
    // The FileError for an errno value from an operation on `path`.
    static FileError fromErrno(int err, const std::string& path);

    // Set by the code that has shown the failure's box before passing the error
    // on: the event dispatch then shows no second box for it.
    void markShown() { shown_ = true; }
    bool shown() const { return shown_; }

protected:
    // A failure of reading a file whose description is not a file error's.
    FileError(int number, const std::string& description, std::string path);
    // What the member is to do, shown after the path.
    void advise(std::string what) { advice_ = std::move(what); }

private:
    int number_;
    std::string path_;
    std::string advice_;
    bool shown_ = false;
};

// Why the files of a folder are kept from a save or a read. Saving: another
// copy of the program may be saving there (it holds the folder's lock, or a
// save under way has claimed the files), and waiting helps. Otherwise a save
// there was cut short and this copy cannot put it back, for good until the
// member acts: another program or a hand changed some of its files since
// (ChangedSince); it is another computer's, which alone can tell whether it is
// still under way and put it back (OtherComputer, named as the save's journal
// records its host name); or an earlier version of the program made
// it, and its record knows the files by numbers that the folder does not keep
// (EarlierVersion). Whatever the cause, the member may also keep the files
// as they stand, on purpose: the save's journal renamed to its name followed
// by "-keep" (file_unit.h), after which the program removes what that save
// left, whichever computer made it.
struct Unsettled {
    enum class Why { Saving, ChangedSince, OtherComputer, EarlierVersion, CopiesGone };
    Why why = Why::Saving;
    std::string computer;             // OtherComputer: its host name
    // ChangedSince: the files (or old copies) changed since; CopiesGone: the
    // files whose old copies are gone, which the program cannot put back.
    std::vector<std::string> changed;
    // The files that save made where there were none before it, which the
    // member moves out of the folder to put back the save before it; and the
    // files changed since that it wrote in place, which have no old copy.
    std::vector<std::string> added, inPlace;
    // The save's journal, by its name in the folder (all but Saving).
    std::string journal;
    bool operator==(const Unsettled&) const = default;
};

// A save not made, or a read that a save depends on not made, because another
// copy of the program holds the lock of its folder (it is saving there) longer
// than a save waits for it, or because a save there cannot be put back yet
// (Unsettled). path() is the folder; message() says what was not done and why,
// names the folder on a line of its own and tells the member what to do: to
// try again once the other copy has finished, or how to put back a whole save.
class FolderBusy : public FileError {
public:
    // What was kept from the folder: a save (the file is not written), a read a
    // save depends on (the file is not read), or a deletion (nothing deleted).
    enum class Kept { Save, Read, Delete };
    explicit FolderBusy(std::string folder, Kept kept = Kept::Save, Unsettled why = {});
    // The same refusal, told as keeping `kept` from the folder.
    FolderBusy(const FolderBusy& busy, Kept kept) : FolderBusy(busy.path(), kept, busy.why_) {}
    Kept kept() const { return kept_; }
    const Unsettled& why() const { return why_; }

private:
    Kept kept_;
    Unsettled why_;
};

namespace detail {
struct LockAccess;
}

// The lock of a folder: every save into it holds it from the read its save
// depends on through its commit, so that saves of several copies of the
// program in one folder follow one another (file_unit.h says what it
// guarantees). It is the folder's own lock, not a file in it, and the copies
// of this process that lock one folder (nested saves, by any spelling of its
// path) share one lock. A copy that finds it held waits a second or two, then
// gets FolderBusy. Where the file system has no locks, or is that of a network
// share (whose lock would hold on one machine only), the save goes on without
// one (locked() is false).
//
// Before a process first takes the lock of a folder (not when it takes it
// again within a save that holds it), what saves cut short left in the folder
// is undone (file_unit.h); a folder that no other copy has written into since
// this process last held its lock is not listed again.
class FolderLock {
public:
    FolderLock() = default;
    // The lock of `folder`. A folder that cannot be opened raises FileError as
    // a write into it would.
    explicit FolderLock(const std::string& folder);
    // The lock of the folder that holds `path`, taken to read the file; a
    // failure names `path`. FolderBusy also where a save that this process
    // cannot judge (under way, or cut short, in a copy whose processes it
    // cannot see) or cannot yet undo has left the file as it stands: what it
    // holds may be half of that save.
    static FolderLock ofFile(const std::string& path);
    // The lock of `folder`, its leftovers swept now whatever was swept before.
    static FolderLock sweeping(const std::string& folder);
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False where the folder's file system has no locks, or is a network one,
    // whose lock holds on one machine only (or where the folder cannot be
    // read): the save goes on without one.
    bool locked() const;
    // The folder open for reading (-1 when it could not be opened).
    int fd() const;
    // Looks at the folder again once a read under this lock has read the
    // files of `paths`, or found some of them missing. Another copy's save
    // there may have begun meanwhile (where the folder has no locks, or, under
    // its lock, one that reaches it through a share of it), or set one of them
    // aside (taken it from its name) for a moment: the folder is swept again,
    // and FolderBusy (a read kept from the folder) is raised where a unit that
    // this process cannot judge, under way or left as it stands, names or
    // claims one of the files. Under a lock, only where one of them is claimed.
    void lookAgain(const std::vector<std::string>& paths);
    // Something in the folder was left to be undone later: the next time this
    // process takes the lock, the folder is swept again.
    void leftUndone();
    void release() noexcept;

    struct Entry;

private:
    friend struct detail::LockAccess;
    FolderLock(const std::string& folder, const std::string& forPath, bool sweepNow);
    Entry* entry_ = nullptr;
};

// ---- whole files ----------------------------------------------------------

// Every line of the file, without line ends. A final line end does not start a
// further line; an empty file has no lines.
std::vector<std::string> readLines(const std::string& path);

enum class IfMissing { Create, Fail };

// Replaces the file's content with `text`, written exactly (no line end added).
// The text goes to a temporary file in the same folder, which is then renamed
// into place: a failure leaves the previous file whole. With IfMissing::Fail a
// missing file is an error (53) and nothing is created.
void writeFile(const std::string& path, std::string_view text, IfMissing ifMissing = IfMissing::Create);
// The same with each line ended by CR LF.
void writeLines(const std::string& path, const std::vector<std::string>& lines,
                IfMissing ifMissing = IfMissing::Create);

// A file written in pieces and put in place whole: the bytes go to a temporary
// file in the same folder, and commit() renames it into place. Until then, and
// after any failure, a previous file at the path stays as it was; a
// replacement dropped or failed removes its temporary file. Failures raise
// FileError for the path (not for the temporary file). The folder's lock is
// held while the temporary file lives (FolderBusy when another copy holds it),
// and every step is taken in the folder it locked. A file that a unit of this
// process keeps (FileUnit::keep) is written into the unit's folder, and the
// unit records it before it is put in place.
class FileReplacement {
public:
    FileReplacement() = default;
    // Creates the temporary file. A path naming a folder is an access error
    // (75). With IfMissing::Fail a missing file is an error (53). A new file
    // gets `newFileMode` as its permission bits (0: as the system makes them);
    // an existing one keeps its own.
    explicit FileReplacement(const std::string& path, IfMissing ifMissing = IfMissing::Create,
                             unsigned newFileMode = 0);
    ~FileReplacement();
    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&& other) noexcept;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    // Appends the bytes as they are.
    void write(std::string_view bytes);
    // Makes the bytes durable, closes and renames into place.
    void commit();
    // Removes the temporary file; the previous file stays.
    void discard() noexcept;

private:
    friend struct detail::LockAccess;
    FileReplacement(FolderLock lock, const std::string& path, IfMissing ifMissing, unsigned newFileMode);
    FolderLock lock_;
    int fd_ = -1;
    std::string path_, temp_;  // temp_: the temporary file's name in the folder
    bool ownStep_ = false;     // put in place by commit() as a step of its own, not as a unit's
};

// The state of a file as it stands: its device, inode, size, and the times of
// the last change of its bytes (mtime) and of the last change of any kind
// (ctime), to the nanosecond. The system sets the change time itself at every
// write, truncation, new link or time set by hand, and no one can set it back;
// another file renamed over the name has another inode. A file that still has
// the state it had is taken to hold what it held then.
struct FileState {
    unsigned long long device = 0, inode = 0;
    std::uint64_t size = 0;
    std::int64_t mtimeNs = 0;
    std::int64_t ctimeNs = 0;
    bool operator==(const FileState&) const = default;
};
// The state of the file; none when it does not exist. Other failures raise FileError.
std::optional<FileState> fileState(const std::string& path);
// The bytes of a file from an offset on, as one open file holds them.
struct FileBytes {
    FileState state;    // the file as it was read (its size that of the bytes read)
    std::string bytes;  // its bytes from the offset asked to its end, unconverted
};
// The file's bytes from `from` to its end (none when it is no longer), with its
// state; nothing when no ordinary file of that path exists.
std::optional<FileBytes> readBytesFrom(const std::string& path, std::uint64_t from);

// ---- the files of a unit, read as one save left them ------------------------

enum class UnitRead { Lines, Bytes };

// A file of a unit as a read of the unit found it: missing where nothing
// stood at its path (no file there, or no folder); the failure that kept it
// from being read (anything but an ordinary file at the path fails); or its
// lines (UnitRead::Lines, as readLines reads them) or bytes (UnitRead::Bytes),
// with the state of the file read.
struct UnitFile {
    std::string path;
    bool missing = false;
    std::optional<FileError> error;
    FileBytes bytes;                 // its state; its bytes when they were asked for
    std::vector<std::string> lines;  // when they were asked for
};

// Reads the files of `paths` as one save left them, each under the lock of
// its own folder (the locks of several folders taken in the one order every
// unit takes them in): what saves cut short left there is undone first, and
// a save under way in another copy ends before they are read. FolderBusy (a
// read kept from the folder) where a unit that this process cannot judge or
// put back (under way in another copy, or cut short where it cannot be undone
// yet) names one of them. Each folder is listed once, as its lock is taken.
// Whatever the folder (with its lock, which a copy reaching the folder
// through a share of it does not take, or without), the read is checked once
// every file is read: no save may have claimed one of its files there (file_unit.h:
// FolderBusy where one that may be under way has; where one has ended cut
// short, the folder is swept and the files read again), and each file must
// stand at its path as the very file that was read (its device and inode,
// size and times, whose change time moves at every write, link and rename),
// or still be missing. A save that ran whole between the reads of two files
// leaves no claim behind, but another file, or the same one changed: the
// files are read again, a few times at most, then FolderBusy. No other rule
// says a file is missing.
std::vector<UnitFile> readUnit(const std::vector<std::string>& paths, UnitRead as);
// The same, under `lock`, the lock of the files' folder that the caller
// holds; a path in another folder is a mistake of the program's
// (std::logic_error). A lock that holds no folder (it could not be opened)
// reads as above.
std::vector<UnitFile> readUnit(FolderLock& lock, const std::vector<std::string>& paths, UnitRead as);


// ---- streams --------------------------------------------------------------

// A file open for reading, one line at a time.
class TextReader {
public:
    TextReader() = default;
    explicit TextReader(const std::string& path) { open(path); }
    ~TextReader();
    TextReader(TextReader&& other) noexcept;
    TextReader& operator=(TextReader&& other) noexcept;
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // Opens the file (closing one open before), never waiting: anything but
    // an ordinary file (a FIFO, a device) is an access error (75). Failure:
    // FileError, and the reader keeps the file it had.
    void open(const std::string& path);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }

    // True when nothing is left to read (also when no file is open).
    bool eof();
    // True at the end of the stream or when the next line is empty.
    bool atEndOfLine();
    // The next line without its line end; past the end: FileError 62.
    std::string readLine();
    // The same line as the bytes of the file (Windows-1252), unconverted; the
    // view holds until the next call on the reader.
    std::string_view readLineBytes();
    // The same, and where in that line the byte `mark` stands: the offsets of
    // its first occurrences, up to `maxMarks` of them, go to `marks` in order
    // and `found` is set to their number. One pass over the bytes finds both.
    std::string_view readLineBytes(char mark, size_t* marks, size_t maxMarks, size_t& found);

    // The state of the open file as it stands now; FileError where it cannot
    // be asked (no file open: an access error).
    FileState state() const;

    // The bytes asked of the file at a time; a line longer than that grows the buffer.
    static constexpr size_t kBlock = 256 * 1024;
    // A line longer than this ends the read with FileError 75: the program
    // writes none so long, and a file that holds one is not its own.
    static constexpr size_t kMaxLine = 1024 * 1024;

private:
    bool fill();  // reads more into the buffer; false at the end of the file
    size_t capacity() const;
    int fd_ = -1;
    std::string path_;
    size_t firstBlock_ = kBlock;  // the file's size, when smaller than a block
    std::vector<char> buf_;       // bytes read are [pos_, end_); some bytes past the capacity pad it
    size_t pos_ = 0, end_ = 0;
};

// A file open for writing. Lines are ended by CR LF.
class TextWriter {
public:
    enum class Mode {
        CreateOrReplace,  // creates the file, or empties an existing one
        ReplaceExisting,  // empties an existing file; a missing one is an error (53)
        AppendExisting,   // writes after the content of an existing file; a missing one is an error (53)
    };

    TextWriter() = default;
    TextWriter(const std::string& path, Mode mode) { open(path, mode); }
    ~TextWriter();  // closes; a failure while closing is lost, so call close()
    TextWriter(TextWriter&& other) noexcept;
    TextWriter& operator=(TextWriter&& other) noexcept;
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    // Opens the file (closing one open before), never waiting: anything but
    // an ordinary file (a FIFO, a device) is an access error (75). Failure:
    // FileError, and the writer keeps the file it had.
    void open(const std::string& path, Mode mode);
    // Writes what is pending and closes; a write failure raises FileError.
    void close();
    bool isOpen() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }

    void writeLine(std::string_view text);  // text, CR LF
    void write(std::string_view text);      // text alone

private:
    void flush();
    int fd_ = -1;
    std::string path_;
    std::string pending_;
};

// ---- files and folders ----------------------------------------------------

// True when an ordinary file of that path exists.
bool fileExists(const std::string& path);
// True when something that is no ordinary file stands at that path, links
// followed: a folder, a FIFO, a device.
bool nonFileExists(const std::string& path);
// The size in bytes of the ordinary file of that path; 0 when there is none.
size_t fileSize(const std::string& path);
// True when a folder of that path exists.
bool folderExists(const std::string& path);
// Where a folder stands: the device and the file number of the folder (links
// followed), and the mount table in force (a table a test put in place counts
// as a change of every mount). The same place while nothing is mounted on the
// folder or taken from under it; another (a stick taken out, put back, or
// another put in its place) when the mount under the folder may have changed.
struct FolderPlace {
    std::uint64_t device = 0, file = 0, table = 0;
    bool operator==(const FolderPlace&) const = default;
};
// The place of the folder of that path; none where no folder of that path exists.
std::optional<FolderPlace> folderPlace(const std::string& path);
// The mount point of the file system that holds the folder, as this process's
// mount table (/proc/self/mountinfo) tells it: the deepest mount at or above
// the folder's real path (links followed). A stick taken out with its mount
// point left behind leaves that folder on the mount above it. "" where it
// cannot be told (no such folder, no table).
std::string mountPointOf(const std::string& folder);
// The real path of what stands at that path: absolute, links followed, "."
// and ".." gone; "" where nothing stands there.
std::string realPath(const std::string& path);
// Whether the real path `path` is the mount point `mount` or stands inside it.
bool withinMount(std::string_view path, std::string_view mount);
// Creates the file empty, or empties an existing one. Anything but an
// ordinary file standing there (a folder, a FIFO, a device) is an access error
// (75), met without waiting.
void createEmptyFile(const std::string& path);
// Deletes the file. A missing file is an error (53); so is a file marked
// read-only (no write permission for anyone: 70), which is not forced.
void deleteFile(const std::string& path);
// Copies the file to the path `to` (a file path, not a folder), replacing a
// file there; like writeFile, a failure leaves the previous file whole.
void copyFile(const std::string& from, const std::string& to);

// What some bytes hold, told by a 128-bit hash of them (XXH3, as a save's
// journal tells a file's content): two texts that differ share one but by a
// chance of one in 2^128. Kept where the bytes themselves would cost too much.
struct ContentPrint {
    std::uint64_t high = 0, low = 0;
    bool operator==(const ContentPrint&) const = default;
};
ContentPrint contentPrint(std::string_view bytes);

enum class Case { Sensitive, Insensitive };

// "*" matches any run of characters, "?" exactly one; every other character
// matches itself. Insensitive folds ASCII and Latin-1 letters.
bool matchesWildcard(std::string_view name, std::string_view pattern, Case c = Case::Sensitive);

// Names (not paths) of the ordinary files of the folder that match the pattern,
// sorted by name. Hidden files (names starting with ".") and folders are not
// listed. A missing folder is an error (76).
std::vector<std::string> listFiles(const std::string& folder, std::string_view pattern = "*",
                                   Case c = Case::Sensitive);
// Names of the subfolders of the folder, sorted, hidden ones left out.
std::vector<std::string> listSubfolders(const std::string& folder);

}  // namespace platform

