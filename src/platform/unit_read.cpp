// The files of a unit read as one save left them (files.h): one rule for a
// file missing, one look at the whole folder for the read (as its lock is
// taken), and on a folder without locks the check that nothing changed while
// the files were read.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/files.h"
#include "platform/files_detail.h"
#include "platform/paths.h"
#include "platform/unit_journal.h"

namespace platform {

using namespace detail;

namespace {

// How often the files are read before the read is kept from the folder: a set
// that changes at every read is being saved again and again by another copy.
constexpr int kReads = 3;

// Reads the file as asked: nothing at its path (no file, or no folder) is missing.
void readOne(UnitFile& f, UnitRead as) {
    f.missing = false;
    f.error.reset();
    f.bytes = {};
    f.lines.clear();
    try {
        if (as == UnitRead::Bytes) {
            f.bytes = readOpenBytes(f.path, 0);
            return;
        }
        TextReader reader(f.path);
        f.bytes.state = reader.state();
        while (!reader.eof()) f.lines.push_back(reader.readLine());
    } catch (const FileError& e) {
        if (e.number() == fileerr::FileNotFound || e.number() == fileerr::PathNotFound)
            f.missing = true;
        else
            f.error = e;
    }
}

// Whether the file stands at its path as the very file that was read, or is
// still missing. A file that failed tells nothing.
bool standsAsRead(const FolderLock& lock, const UnitFile& f) {
    if (f.error) return true;
    const int at = lock.fd() >= 0 ? lock.fd() : AT_FDCWD;
    const std::string name = lock.fd() >= 0 ? baseOf(f.path) : f.path;
    struct stat st;
    if (::fstatat(at, name.c_str(), &st, 0) != 0) return f.missing && (errno == ENOENT || errno == ENOTDIR);
    return !f.missing && S_ISREG(st.st_mode) && stateOf(st) == f.bytes.state;
}

}  // namespace

std::vector<UnitFile> readUnit(const std::vector<std::string>& paths, UnitRead as) {
    std::vector<UnitFile> files;
    for (const std::string& path : paths) files.push_back(UnitFile{path, false, std::nullopt, {}, {}});
    if (paths.empty()) return files;
    const std::string folder = folderOf(paths.front());
    FolderLock lock;
    try {
        lock = FolderLock(folder);
        for (const std::string& path : paths) LockAccess::requireSettled(lock, path);
    } catch (const FolderBusy& busy) {
        throw FolderBusy(busy.path(), FolderBusy::Kept::Read);
    } catch (const FileError&) {
        // A folder that cannot be opened is read without its lock: each read
        // meets the failure, or finds nothing there.
    }
    const Dir dir = lock.fd() >= 0 ? LockAccess::dir(lock) : Dir{-1, folder};
    for (int read = 1;; ++read) {
        for (UnitFile& f : files) readOne(f, as);
        if (lock.locked()) return files;
        // Without a lock, every save there claims its files before it writes:
        // a claim now is a save begun, under way or cut short. One cut short
        // is undone by a sweep (a look at the whole folder) before the files
        // are read again; otherwise the folder is not listed again.
        bool ended = false;
        for (const std::string& path : paths) switch (claimOf(dir, baseOf(path), false)) {
            case Claimed::No: break;
            case Claimed::ByAnother: throw FolderBusy(folder, FolderBusy::Kept::Read);
            case Claimed::Ended: ended = true; break;
            }
        bool same = !ended;
        for (const UnitFile& f : files) same = same && standsAsRead(lock, f);
        if (same) return files;
        if (read == kReads) throw FolderBusy(folder, FolderBusy::Kept::Read);
        if (ended) lock.lookAgain(paths);
    }
}

}  // namespace platform
