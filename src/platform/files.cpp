#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/codepage.h"
#include "platform/files_detail.h"
#include "platform/paths.h"
#include "platform/unit_journal.h"

namespace platform {

namespace detail {

// The folder part of a path ("." when it names none).
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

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

// Opens an existing ordinary file for reading; a folder is an access error.
int openForReading(const std::string& path) {
    // Without blocking: a FIFO put in a file's place must not hold the program
    // up in open(). Only an ordinary file is read (not a FIFO, nor a device
    // such as /dev/zero that never ends).
    const int fd = openOrThrow(path, O_RDONLY | O_NONBLOCK);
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

std::string readAllBytesAt(const Dir& dir, const std::string& name, const std::string& path, struct stat* info) {
    return readAllAndClose(openForReadingAt(dir, name, path), path, info);
}

}  // namespace detail

using namespace detail;

namespace {
// Puts `bytes` in place at `path` through a temporary file in the same folder.
void replaceWhole(const std::string& path, std::string_view bytes, IfMissing ifMissing, mode_t mode) {
    FileReplacement file(path, ifMissing, mode);
    file.write(bytes);
    file.commit();
}

char32_t foldCase(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
}

std::u32string decodeForMatch(std::string_view text, Case cs) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        size_t len;
        const long cp = decodeUtf8(text, pos, len);
        // A malformed byte stands for itself, apart from every character.
        char32_t c = cp < 0 ? 0x110000 + static_cast<unsigned char>(text[pos]) : static_cast<char32_t>(cp);
        if (cp < 0) len = 1;
        out += cs == Case::Insensitive ? foldCase(c) : c;
        pos += len;
    }
    return out;
}

template <class Keep>
std::vector<std::string> listFolder(const std::string& folder, Keep keep) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) throw errnoError(errno, folder, Target::Folder);
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name.empty() || name[0] == '.') continue;
        struct stat st;
        if (::stat(join(folder, name).c_str(), &st) == 0 && keep(name, st)) names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// ---- FileError ------------------------------------------------------------

FileError::FileError(int number, std::string path)
    : std::runtime_error(describe(number)), number_(number), path_(std::move(path)) {}

FileError::FileError(int number, const std::string& description, std::string path)
    : std::runtime_error(description), number_(number), path_(std::move(path)) {}

namespace {
const char* busyDescription(FolderBusy::Kept kept) {
    switch (kept) {
    case FolderBusy::Kept::Read: return "Not read: another copy of the program is saving in the folder";
    case FolderBusy::Kept::Delete: return "Not deleted: another copy of the program is saving in the folder";
    case FolderBusy::Kept::Save: break;
    }
    return "Not saved: another copy of the program is saving in the folder";
}
}  // namespace

FolderBusy::FolderBusy(std::string folder, Kept kept)
    : FileError(fileerr::PermissionDenied, busyDescription(kept), std::move(folder)), kept_(kept) {
    advise("Please try again when the other copy has finished saving.");
}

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

std::optional<FileBytes> readBytesFrom(const std::string& path, std::uint64_t from) {
    if (!fileExists(path)) return std::nullopt;
    const int fd = openForReading(path);
    FileBytes read;
    try {
        struct stat st;
        if (::fstat(fd, &st) != 0) throw errnoError(errno, path);
        read.state = stateOf(st);
        if (from < read.state.size) read.bytes.resize(read.state.size - from);
        size_t done = 0;
        while (done < read.bytes.size()) {
            const ssize_t n = ::pread(fd, read.bytes.data() + done, read.bytes.size() - done,
                                      static_cast<off_t>(from + done));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw errnoError(errno, path);
            if (n == 0) break;  // shorter than it was a moment ago
            done += static_cast<size_t>(n);
        }
        if (done < read.bytes.size()) {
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

void writeFile(const std::string& path, std::string_view text, IfMissing ifMissing) {
    replaceWhole(path, toCp1252(text), ifMissing, 0);
}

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
FolderLock lockForReplacing(const std::string& path) {
    FolderLock kept = KeptMembers::lockOf(path);
    if (kept.fd() >= 0) return kept;
    return LockAccess::forWriting(path);
}
}  // namespace

FileReplacement::FileReplacement(const std::string& path, IfMissing ifMissing, unsigned newFileMode)
    : FileReplacement(lockForReplacing(path), path, ifMissing, newFileMode) {}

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
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = newHiddenName(base, faults::Hidden::Temporary);
        fd = ::openat(dir.at(), dir.name(temp).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && !(errno == EEXIST && attempt < 100) && errno != EINTR) throw errnoError(errno, path);
    }
    made(temp);
    if (mode != 0) ::fchmod(fd, mode);
    lock_ = std::move(lock);
    fd_ = fd;
    path_ = path;
    temp_ = std::move(temp);
}

FileReplacement::~FileReplacement() { discard(); }

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : lock_(std::move(other.lock_)),
      fd_(std::exchange(other.fd_, -1)),
      path_(std::move(other.path_)),
      temp_(std::move(other.temp_)) {}

FileReplacement& FileReplacement::operator=(FileReplacement&& other) noexcept {
    if (this != &other) {
        discard();
        lock_ = std::move(other.lock_);
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        temp_ = std::move(other.temp_);
    }
    return *this;
}

std::pair<unsigned long long, unsigned long long> FileReplacement::identity() const {
    struct stat st;
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return {0, 0};
    return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

void FileReplacement::write(std::string_view bytes) {
    if (fd_ < 0) throw FileError(fileerr::PathFileAccess, path_);
    if (const int err = writeAll(fd_, bytes)) {
        discard();
        throw errnoError(err, path_);
    }
}

void FileReplacement::commit() {
    if (fd_ < 0) throw FileError(fileerr::PathFileAccess, path_);
    const Dir dir = LockAccess::dir(lock_);
    const auto [device, inode] = identity();
    int err = 0;
    if (::fsync(fd_) != 0 && errno != EINVAL) err = errno;
    if (::close(std::exchange(fd_, -1)) != 0 && err == 0 && errno != EINTR) err = errno;
    try {
        if (err == 0) KeptMembers::replacing(lock_, baseOf(path_), device, inode);
    } catch (...) {
        ::unlinkat(dir.at(), dir.name(temp_).c_str(), 0);
        gone(temp_);
        lock_.release();
        throw;
    }
    if (err == 0 && ::renameat(dir.at(), dir.name(temp_).c_str(), dir.at(), dir.name(baseOf(path_)).c_str()) != 0)
        err = errno;
    if (err != 0) ::unlinkat(dir.at(), dir.name(temp_).c_str(), 0);
    gone(temp_);
    lock_.release();
    if (err != 0) throw errnoError(err, path_);
}

void FileReplacement::discard() noexcept {
    if (fd_ >= 0) {
        ::close(std::exchange(fd_, -1));
        const Dir dir = LockAccess::dir(lock_);
        ::unlinkat(dir.at(), dir.name(temp_).c_str(), 0);
        gone(temp_);
    }
    lock_.release();
}

std::optional<FileState> fileState(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return std::nullopt;
        throw errnoError(errno, path);
    }
    if (S_ISDIR(st.st_mode)) throw FileError(fileerr::PathFileAccess, path);
    return stateOf(st);
}

// ---- TextReader -----------------------------------------------------------

TextReader::~TextReader() { close(); }

TextReader::TextReader(TextReader&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), firstBlock_(other.firstBlock_),
      buf_(std::move(other.buf_)), pos_(std::exchange(other.pos_, 0)), end_(std::exchange(other.end_, 0)) {}

TextReader& TextReader::operator=(TextReader&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        firstBlock_ = other.firstBlock_;
        buf_ = std::move(other.buf_);
        pos_ = std::exchange(other.pos_, 0);
        end_ = std::exchange(other.end_, 0);
    }
    return *this;
}

void TextReader::open(const std::string& path) {
    const int fd = openForReading(path);
    struct stat st;
    const size_t size = ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    close();
    fd_ = fd;
    path_ = path;
    // A small file is read whole by the first read, the second one finding its end.
    firstBlock_ = std::min(kBlock, std::max<size_t>(size + 1, 4096));
}

void TextReader::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    buf_.clear();
    pos_ = end_ = 0;
}

namespace {
// The reading buffer ends in this many bytes more than are read into it, so
// that a scan may take a whole vector at any place before the end of the bytes.
constexpr size_t kScanPad = 16;
}  // namespace

size_t TextReader::capacity() const { return buf_.empty() ? 0 : buf_.size() - kScanPad; }

bool TextReader::fill() {
    if (fd_ < 0) return false;
    // The unread bytes move to the front; a buffer full of them grows.
    if (pos_ > 0) {
        std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    if (end_ == capacity()) buf_.resize((buf_.empty() ? firstBlock_ : 2 * capacity()) + kScanPad);
    for (;;) {
        const ssize_t n = ::read(fd_, buf_.data() + end_, capacity() - end_);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw errnoError(errno, path_);
        end_ += static_cast<size_t>(n);
        return n > 0;
    }
}

bool TextReader::eof() { return pos_ >= end_ && !fill(); }

bool TextReader::atEndOfLine() {
    if (eof()) return true;
    if (buf_[pos_] == '\n') return true;
    if (buf_[pos_] != '\r') return false;
    if (pos_ + 1 >= end_ && !fill()) return false;  // a lone CR at the end is text
    return buf_[pos_ + 1] == '\n';
}

std::string TextReader::readLine() { return fromCp1252(readLineBytes()); }

std::string_view TextReader::readLineBytes() {
    size_t found;
    return readLineBytes('\n', nullptr, 0, found);
}

std::string_view TextReader::readLineBytes(char mark, size_t* marks, size_t maxMarks, size_t& found) {
    if (eof()) throw FileError(fileerr::InputPastEnd, path_);
    found = 0;
    size_t from = pos_;         // the bytes before it are scanned
    size_t nl = std::string_view::npos;  // the line end found
    for (;;) {
#if defined(__SSE2__)
        // Sixteen bytes at a time: a bit for each line end and each mark.
        const __m128i lf = _mm_set1_epi8('\n'), mk = _mm_set1_epi8(mark);
        for (; from < end_; from += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(buf_.data() + from));
            auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)));
            auto at = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, mk)));
            if (end_ - from < 16) {  // the bytes past the end are none of the file's
                const unsigned valid = (1u << (end_ - from)) - 1;
                ends &= valid;
                at &= valid;
            }
            if (ends != 0) at &= (ends & -ends) - 1;  // the marks before the line end
            for (; at != 0 && found < maxMarks; at &= at - 1)
                marks[found++] = from - pos_ + static_cast<size_t>(__builtin_ctz(at));
            if (ends != 0) {
                nl = from + static_cast<size_t>(__builtin_ctz(ends));
                break;
            }
        }
#else
        for (; from < end_; ++from) {
            if (buf_[from] == '\n') {
                nl = from;
                break;
            }
            if (buf_[from] == mark && found < maxMarks) marks[found++] = from - pos_;
        }
#endif
        if (nl != std::string_view::npos) break;
        const size_t seen = end_ - pos_;
        // No line the program writes comes near this: the file is not one of its own.
        if (seen > kMaxLine) throw FileError(fileerr::PathFileAccess, path_);
        if (!fill()) break;
        from = pos_ + seen;
    }
    const char* start = buf_.data() + pos_;
    size_t length;
    if (nl == std::string_view::npos) {
        length = end_ - pos_;
        pos_ = end_;
    } else {
        length = nl - pos_;
        if (length > 0 && start[length - 1] == '\r') --length;
        pos_ = nl + 1;
    }
    while (found > 0 && marks[found - 1] >= length) --found;  // a mark that is the line's CR
    return std::string_view(start, length);
}

// ---- TextWriter -----------------------------------------------------------

TextWriter::~TextWriter() {
    try {
        close();
    } catch (...) {
    }
}

TextWriter::TextWriter(TextWriter&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), pending_(std::move(other.pending_)) {}

TextWriter& TextWriter::operator=(TextWriter&& other) noexcept {
    if (this != &other) {
        try {
            close();
        } catch (...) {
        }
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        pending_ = std::move(other.pending_);
    }
    return *this;
}

void TextWriter::open(const std::string& path, Mode mode) {
    int flags = 0;
    switch (mode) {
    case Mode::CreateOrReplace: flags |= O_CREAT | O_TRUNC; break;
    case Mode::ReplaceExisting: flags |= O_TRUNC; break;
    case Mode::AppendExisting: flags |= O_APPEND; break;
    }
    const int fd = openForWriting(path, flags);
    try {
        close();
    } catch (...) {
        ::close(fd);
        throw;
    }
    fd_ = fd;
    path_ = path;
}

void TextWriter::flush() {
    if (pending_.empty()) return;
    const int err = writeAll(fd_, pending_);
    pending_.clear();
    if (err != 0) throw errnoError(err, path_);
}

void TextWriter::close() {
    if (fd_ < 0) return;
    const int fd = std::exchange(fd_, -1);
    int err = writeAll(fd, pending_);
    pending_.clear();
    if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
    if (err != 0) throw errnoError(err, path_);
}

void TextWriter::write(std::string_view text) {
    if (fd_ < 0) throw FileError(fileerr::PathFileAccess, path_);
    pending_ += toCp1252(text);
    if (pending_.size() >= kChunk) flush();
}

void TextWriter::writeLine(std::string_view text) {
    write(text);
    pending_ += "\r\n";
    if (pending_.size() >= kChunk) flush();
}

// ---- files and folders ----------------------------------------------------

bool fileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

size_t fileSize(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? static_cast<size_t>(st.st_size) : 0;
}

bool nonFileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

bool folderExists(const std::string& path) { return isFolder(path); }

void createEmptyFile(const std::string& path) {
    struct stat st;
    // Only an ordinary file is emptied: a FIFO or a device has nothing to empty,
    // and a FIFO opened to be written would hold the program up.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw FileError(fileerr::PathFileAccess, path);
    ::close(openForWriting(path, O_CREAT | O_TRUNC));
}

void deleteFile(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) throw errnoError(errno, path);
    if (S_ISDIR(st.st_mode)) throw FileError(fileerr::PathFileAccess, path);
    if (S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw FileError(fileerr::PermissionDenied, path);
    if (::unlink(path.c_str()) != 0) throw errnoError(errno, path);
}

void copyFile(const std::string& from, const std::string& to) {
    struct stat st{};
    const std::string bytes = readAllBytes(from, &st);
    replaceWhole(to, bytes, IfMissing::Create, st.st_mode & 07777);
}

bool matchesWildcard(std::string_view name, std::string_view pattern, Case cs) {
    const std::u32string n = decodeForMatch(name, cs);
    const std::u32string p = decodeForMatch(pattern, cs);
    size_t i = 0, j = 0;
    size_t starJ = std::u32string::npos, starI = 0;
    while (i < n.size()) {
        if (j < p.size() && p[j] == U'*') {
            starJ = j++;
            starI = i;
        } else if (j < p.size() && (p[j] == U'?' || p[j] == n[i])) {
            ++i, ++j;
        } else if (starJ != std::u32string::npos) {
            j = starJ + 1;
            i = ++starI;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == U'*') ++j;
    return j == p.size();
}

std::vector<std::string> listFiles(const std::string& folder, std::string_view pattern, Case cs) {
    return listFolder(folder, [&](const std::string& name, const struct stat& st) {
        return S_ISREG(st.st_mode) && matchesWildcard(name, pattern, cs);
    });
}

std::vector<std::string> listSubfolders(const std::string& folder) {
    return listFolder(folder, [](const std::string&, const struct stat& st) { return S_ISDIR(st.st_mode); });
}

}  // namespace platform
