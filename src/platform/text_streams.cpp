// Text files read and written a line at a time (files.h: streams).
#include "platform/files.h"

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

namespace platform {

using namespace detail;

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

FileState TextReader::state() const {
    struct stat st;
    if (fd_ < 0) throw FileError(fileerr::PathFileAccess, path_);
    if (::fstat(fd_, &st) != 0) throw errnoError(errno, path_);
    return stateOf(st);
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
    if (const int err = injectedFault(faults::Step::WriteInPlace, path)) throw errnoError(err, path);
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

}  // namespace platform
