// The files of a unit read as one save left them (files.h): one rule for a
// file missing, one look at each whole folder for the read (as its lock is
// taken), and on every folder, with its lock or without, the check that
// nothing changed while the files were read. Each file is judged in its own folder.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/files.h"
#include "platform/files_detail.h"
#include "platform/paths.h"
#include "platform/unit_claims.h"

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

// What stands at the file's path: its state, or none (nothing there, or what
// cannot be looked at).
std::optional<FileState> standing(const FolderLock& lock, const std::string& path) {
    const int at = lock.fd() >= 0 ? lock.fd() : AT_FDCWD;
    const std::string name = lock.fd() >= 0 ? baseOf(path) : path;
    struct stat st;
    if (::fstatat(at, name.c_str(), &st, 0) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return stateOf(st);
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

// Whether the file read is the one that stood at its path just before it was
// opened. A file system in user space may tell the state of an open file by
// its path (as bindfs does): a file put in its place between the open and
// that look would pass for the one read.
bool readAsItStood(const std::optional<FileState>& before, const UnitFile& f) {
    if (f.error) return true;
    if (f.missing) return !before;
    return before && *before == f.bytes.state;
}

// The files of one folder in a read, under its lock: one the read takes, or
// the caller's.
struct Folder {
    std::string path;
    FolderLock own;
    FolderLock* lock = nullptr;
    Dir dir;
    std::vector<size_t> files;
    bool ended = false;  // a claim of a unit that has ended: the folder is looked at again
    // The folder was looked at again for such a claim: what its unit left is
    // judged, and a claim of an ended unit that stays (one the folder will
    // not let go) is ignored.
    bool lookedAgain = false;
};

std::vector<UnitFile> readIn(FolderLock* given, const std::vector<std::string>& paths, UnitRead as) {
    std::vector<UnitFile> files;
    for (const std::string& path : paths) files.push_back(UnitFile{path, false, std::nullopt, {}, {}});
    const std::vector<std::vector<size_t>> groups = byFolderInLockOrder(paths);
    std::vector<Folder> folders(groups.size());
    for (size_t g = 0; g < groups.size(); ++g) {
        Folder& f = folders[g];
        f.path = folderOf(paths[groups[g].front()]);
        f.files = groups[g];
        f.lock = given ? given : &f.own;
        try {
            if (!given) f.own = FolderLock(f.path);
            for (const size_t i : f.files) LockAccess::requireSettled(*f.lock, paths[i]);
        } catch (const FolderBusy& busy) {
            throw FolderBusy(busy, FolderBusy::Kept::Read);
        } catch (const FileError&) {
            // A folder that cannot be opened is read without its lock: each read
            // meets the failure, or finds nothing there.
        }
        f.dir = f.lock->fd() >= 0 ? LockAccess::dir(*f.lock) : Dir{-1, f.path};
    }
    std::vector<const FolderLock*> lockOf(files.size());
    for (const Folder& f : folders)
        for (const size_t i : f.files) lockOf[i] = f.lock;
    std::vector<std::optional<FileState>> before(files.size());
    for (int read = 1;; ++read) {
        for (size_t i = 0; i < files.size(); ++i) {
            before[i] = standing(*lockOf[i], files[i].path);
            readOne(files[i], as);
        }
        // Every save claims its files before it writes, whether it holds the
        // folder's lock or not (a copy that reaches the folder through a share
        // of it takes none, even where this copy holds it): a claim now is a
        // save begun, under way or cut short. One cut short is undone by a
        // sweep (a look at the whole folder) before the files are read again;
        // otherwise the folder is not listed again. A claim the sweep judged
        // ended and could not remove (a folder this copy can only read) is
        // ignored from then on, whether or not it can be removed.
        const Folder* changed = nullptr;
        for (Folder& f : folders) {
            f.ended = false;
            for (const size_t i : f.files) switch (claimOf(f.dir, baseOf(paths[i]), false)) {
                case Claimed::No: break;
                case Claimed::ByAnother:
                    throw FolderBusy(f.path, FolderBusy::Kept::Read, whyClaimed(f.dir, baseOf(paths[i])));
                case Claimed::Ended: f.ended = !f.lookedAgain; break;
                }
            bool same = !f.ended;
            for (const size_t i : f.files)
                same = same && readAsItStood(before[i], files[i]) && standsAsRead(*f.lock, files[i]);
            if (!same && !changed) changed = &f;
        }
        if (!changed) return files;
        if (read == kReads) throw FolderBusy(changed->path, FolderBusy::Kept::Read);
        for (Folder& f : folders) {
            if (!f.ended) continue;
            std::vector<std::string> named;
            for (const size_t i : f.files) named.push_back(paths[i]);
            f.lock->lookAgain(named);
            f.lookedAgain = true;
        }
    }
}

}  // namespace

std::vector<UnitFile> readUnit(const std::vector<std::string>& paths, UnitRead as) {
    return readIn(nullptr, paths, as);
}

std::vector<UnitFile> readUnit(FolderLock& lock, const std::vector<std::string>& paths, UnitRead as) {
    // A lock that holds no folder (one that could not be opened) holds none
    // of theirs: the read takes their folders' locks itself.
    if (lock.fd() < 0) return readIn(nullptr, paths, as);
    for (const std::string& path : paths)
        if (!LockAccess::isOf(lock, folderOf(path)))
            throw std::logic_error("a file read under the lock of another folder: " + path);
    return readIn(&lock, paths, as);
}

}  // namespace platform
