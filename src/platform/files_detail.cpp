// The low-level steps that the file services of this folder share
// (files_detail.h): the FileError of an errno value, opening an ordinary file
// without waiting (by its path, or by its name in a locked folder), reading
// one whole, writing all of a text, and a file's state.
#include "platform/files_detail.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "platform/paths.h"

namespace platform {

namespace detail {

bool isFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

FileError errnoError(int err, const std::string& path, Target target) {
    if (err == ENOENT && target == Target::Folder) return FileError(fileerr::PathNotFound, path);
    return FileError::fromErrno(err, path);
}

int openOrThrow(const std::string& path, int flags, mode_t mode) {
    for (;;) {
        const int fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
        if (fd >= 0) return fd;
        if (errno != EINTR) throw errnoError(errno, path);
    }
}

namespace {
std::function<void(const std::string&)>& beforeRead() {
    static std::function<void(const std::string&)> opening;
    return opening;
}
std::function<void(const std::string&)>& afterOpen() {
    static std::function<void(const std::string&)> opened;
    return opened;
}
}  // namespace

// Opens an existing ordinary file for reading; a folder is an access error.
int openForReading(const std::string& path) {
    if (beforeRead()) beforeRead()(path);
    // Without blocking: a FIFO put in a file's place must not hold the program
    // up in open(). Only an ordinary file is read (not a FIFO, nor a device
    // such as /dev/zero that never ends).
    const int fd = openOrThrow(path, O_RDONLY | O_NONBLOCK);
    if (afterOpen()) afterOpen()(path);
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileError(fileerr::PathFileAccess, path);
    }
    return fd;
}

namespace {
// Opens the ordinary file `name` relative to the folder `at` (or the working
// folder), never waiting: anything but an ordinary file (a FIFO with or
// without a reader, a device) is an access error. A failure names `path`.
int openOrdinaryAt(int at, const std::string& name, int flags, const std::string& path) {
    int fd;
    do fd = ::openat(at, name.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int err = errno;
        if (err == ENXIO) throw FileError(fileerr::PathFileAccess, path);  // a FIFO that no one reads
        throw errnoError(err, path);
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileError(fileerr::PathFileAccess, path);
    }
    return fd;
}
}  // namespace

// Opens an ordinary file for writing (`flags` besides O_WRONLY), never
// waiting: anything but an ordinary file is an access error, and nothing is
// written to it.
int openForWriting(const std::string& path, int flags) {
    return openOrdinaryAt(AT_FDCWD, path, O_WRONLY | flags, path);
}

// Writes all of `data`; returns 0 or the errno of the failure.
int writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

// Writes all of `data` at `offset`; returns 0 or the errno of the failure.
int writeAllAt(int fd, std::string_view data, off_t offset) {
    while (!data.empty()) {
        const ssize_t n = ::pwrite(fd, data.data(), data.size(), offset);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data.remove_prefix(static_cast<size_t>(n));
        offset += n;
    }
    return 0;
}

size_t readAt(int fd, char* data, size_t size, std::uint64_t offset, int* err) {
    if (err) *err = 0;
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, data + got, size - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && err) *err = errno;
        if (n <= 0) return got;
        got += static_cast<size_t>(n);
    }
    return got;
}

long digitsOf(std::string_view text, size_t from, size_t to, size_t most) {
    if (to <= from || to - from > most) return -1;
    long n = 0;
    for (size_t i = from; i < to; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        n = n * 10 + (text[i] - '0');
    }
    return n;
}

FileState stateOf(const struct stat& st) {
    return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
            static_cast<std::uint64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
            static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec};
}

namespace {
// Every byte of the open file, which is closed; a failure names `path`.
std::string readAllAndClose(int fd, const std::string& path, struct stat* info) {
    if (info) ::fstat(fd, info);
    std::string out;
    char chunk[kChunk];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            throw errnoError(err, path);
        }
        if (n == 0) break;
        out.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}
}  // namespace

std::string readAllBytes(const std::string& path, struct stat* info) {
    return readAllAndClose(openForReading(path), path, info);
}

// The file's bytes from `from` to its end, with the state it had as it was
// opened (its size that of the bytes read).
FileBytes readOpenBytes(const std::string& path, std::uint64_t from) {
    const int fd = openForReading(path);
    FileBytes read;
    try {
        struct stat st;
        if (::fstat(fd, &st) != 0) throw errnoError(errno, path);
        read.state = stateOf(st);
        if (from < read.state.size) read.bytes.resize(read.state.size - from);
        int err = 0;
        const size_t done = readAt(fd, read.bytes.data(), read.bytes.size(), from, &err);
        if (err != 0) throw errnoError(err, path);
        if (done < read.bytes.size()) {  // shorter than it was a moment ago
            read.bytes.resize(done);
            read.state.size = from + done;
        }
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    return read;
}


int Dir::at() const { return fd >= 0 ? fd : AT_FDCWD; }

std::string Dir::name(const std::string& n) const { return fd >= 0 ? n : join(folder, n); }

void Dir::sync() const {
    if (fd >= 0) {
        ::fsync(fd);
        return;
    }
    const int opened = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) return;
    ::fsync(opened);
    ::close(opened);
}

std::string baseOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

namespace {
int openAt(const Dir& dir, const std::string& name, int flags, const std::string& path) {
    return openOrdinaryAt(dir.at(), dir.name(name), flags, path);
}
}  // namespace

int openForReadingAt(const Dir& dir, const std::string& name, const std::string& path) {
    return openAt(dir, name, O_RDONLY, path);
}

int openForWritingAt(const Dir& dir, const std::string& name, int flags, const std::string& path) {
    return openAt(dir, name, O_WRONLY | flags, path);
}

std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

namespace {

// XXH3 of 128 bits: a plain hash, fast enough that a save's fingerprints cost
// next to nothing beside its writes; two contents that differ never share one
// but by a chance of one in 2^128.
class Fingerprinter {
public:
    Fingerprinter() : state_(XXH3_createState()) {
        if (!state_ || XXH3_128bits_reset(state_) != XXH_OK) throw std::bad_alloc();
    }
    ~Fingerprinter() { XXH3_freeState(state_); }
    Fingerprinter(const Fingerprinter&) = delete;
    Fingerprinter& operator=(const Fingerprinter&) = delete;
    void add(std::string_view bytes) { XXH3_128bits_update(state_, bytes.data(), bytes.size()); }
    std::string digits() const {
        const XXH128_hash_t sum = XXH3_128bits_digest(state_);
        char out[33];
        std::snprintf(out, sizeof out, "%016llx%016llx", static_cast<unsigned long long>(sum.high64),
                      static_cast<unsigned long long>(sum.low64));
        return out;
    }

private:
    XXH3_state_t* state_;
};

}  // namespace

std::string fingerprint(std::initializer_list<std::string_view> pieces) {
    Fingerprinter f;
    for (const std::string_view piece : pieces) f.add(piece);
    return f.digits();
}

std::string fingerprintAt(int fd, std::uint64_t from, std::uint64_t count) {
    Fingerprinter f;
    const size_t chunkSize = static_cast<size_t>(std::min<std::uint64_t>(count, kChunk));
    const auto chunk = std::make_unique_for_overwrite<char[]>(chunkSize);
    while (count > 0) {
        int err = 0;
        const size_t want = static_cast<size_t>(std::min<std::uint64_t>(count, chunkSize));
        const size_t got = readAt(fd, chunk.get(), want, from, &err);
        if (err != 0) return "";
        f.add(std::string_view(chunk.get(), got));
        if (got < want) break;
        from += got;
        count -= got;
    }
    return f.digits();
}

bool networkFileSystem(int fd) {
    struct statfs fs;
    if (::fstatfs(fd, &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
        case 0x6969:      // nfs
        case 0x517B:      // smb
        case 0xFF534D42:  // cifs
        case 0xFE534D42:  // smb2
        case 0x01021997:  // 9p
        case 0x65735546:  // fuse
        case 0x00C36400:  // ceph
        case 0x5346414F:  // afs
        case 0x6B414653:  // kafs
        case 0x73757245:  // coda
        case 0x564C:      // ncp
        case 0x7461636F:  // ocfs2
        case 0x01161970:  // gfs2
        case 0x0BD00BD0:  // lustre
        case 0x47504653:  // gpfs
        case 0x20030528:  // orangefs
            return true;
        default:
            return false;
    }
}

namespace {
// What a test takes every folder for; none: what its file system is.
std::optional<bool>& diskFoldersSetting() {
    static std::optional<bool> onDisk;
    return onDisk;
}
}  // namespace

bool localFileSystem(int fd) {
    if (const std::optional<bool> onDisk = diskFoldersSetting()) return *onDisk;
    struct statfs fs;
    if (::fstatfs(fd, &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
        case 0xEF53:      // ext2, ext3, ext4
        case 0x58465342:  // xfs
        case 0x9123683E:  // btrfs
        case 0x01021994:  // tmpfs
        case 0xF2F52010:  // f2fs
            return true;
        default:
            return false;
    }
}


std::string fingerprintOfName(const Dir& dir, const std::string& name, int& err) {
    err = 0;
    const int fd = ::openat(dir.at(), dir.name(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        struct stat link;
        if (err == ENOENT && ::fstatat(dir.at(), dir.name(name).c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0) {
            err = 0;  // a link that leads nowhere
            return std::string(kNotAFile);
        }
        return "";
    }
    struct stat st;
    std::string f;
    if (::fstat(fd, &st) != 0) err = errno;
    else if (!S_ISREG(st.st_mode)) f = kNotAFile;
    else if ((f = fingerprintAt(fd, 0, std::numeric_limits<std::uint64_t>::max())).empty()) err = EIO;
    ::close(fd);
    return f;
}

std::string readAllBytesAt(const Dir& dir, const std::string& name, const std::string& path, struct stat* info) {
    return readAllAndClose(openForReadingAt(dir, name, path), path, info);
}

namespace {
std::function<int(faults::Step, const std::string&)>& unitFault() {
    static std::function<int(faults::Step, const std::string&)> fault;
    return fault;
}
}  // namespace

int injectedFault(faults::Step step, const std::string& path) { return unitFault() ? unitFault()(step, path) : 0; }

}  // namespace detail

namespace faults {

ScopedFault::ScopedFault(std::function<int(Step, const std::string&)> fault)
    : previous_(std::exchange(detail::unitFault(), std::move(fault))) {}
ScopedFault::~ScopedFault() { detail::unitFault() = std::move(previous_); }

ScopedBeforeRead::ScopedBeforeRead(std::function<void(const std::string&)> opening,
                                   std::function<void(const std::string&)> opened)
    : previousOpening_(std::exchange(detail::beforeRead(), std::move(opening))),
      previousOpened_(std::exchange(detail::afterOpen(), std::move(opened))) {}
ScopedBeforeRead::~ScopedBeforeRead() {
    detail::beforeRead() = std::move(previousOpening_);
    detail::afterOpen() = std::move(previousOpened_);
}

ScopedDiskFolders::ScopedDiskFolders(bool onDisk)
    : previous_(std::exchange(detail::diskFoldersSetting(), onDisk)) {}
ScopedDiskFolders::~ScopedDiskFolders() { detail::diskFoldersSetting() = previous_; }

}  // namespace faults

ContentPrint contentPrint(std::string_view bytes) {
    const XXH128_hash_t sum = XXH3_128bits(bytes.data(), bytes.size());
    return {sum.high64, sum.low64};
}

}  // namespace platform
