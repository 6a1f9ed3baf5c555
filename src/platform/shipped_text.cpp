/*
 * Turns the bytes of a shipped file into UTF-8 lines, whichever of the accepted encodings they
 * came in. Reading gathers the whole file in memory within a size limit, and decoding then settles
 * first whether all of it is UTF-16. If so, the text is converted before it is cut into lines;
 * otherwise it is cut first and each line is judged by itself, so one file may mix UTF-8 and
 * Windows-1252. The trimming functions work on the decoded lines.
 */
#include "platform/shipped_text.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/files_detail.h"

namespace platform {

namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";  // U+FEFF in UTF-8
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

enum class Utf16 { No, Little, Big };

// UTF-16 by its mark; without one, by the zero byte UTF-16 gives the ASCII
// letter every shipped file begins with. Windows-1252 and UTF-8 text holds no
// zero byte.
Utf16 utf16Of(std::string_view bytes, size_t& skip) {
    skip = 0;
    if (bytes.size() < 2) return Utf16::No;
    const auto b0 = static_cast<unsigned char>(bytes[0]), b1 = static_cast<unsigned char>(bytes[1]);
    if (b0 == 0xFF && b1 == 0xFE) {
        skip = 2;
        return Utf16::Little;
    }
    if (b0 == 0xFE && b1 == 0xFF) {
        skip = 2;
        return Utf16::Big;
    }
    // Exactly one of the first two bytes must be zero: 43 00 is little-endian, 00 43 big-endian.
    // Two zero bytes decide nothing, and `skip` stays 0 because there is no mark to pass over.
    if (b0 != 0 && b1 == 0) return Utf16::Little;
    if (b0 == 0 && b1 != 0) return Utf16::Big;
    return Utf16::No;
}

std::string fromUtf16(std::string_view bytes, Utf16 order) {
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(order == Utf16::Little ? a | (b << 8) : (a << 8) | b);
    };
    constexpr char32_t kReplacement = 0xFFFD;
    // An odd byte at the end makes no unit and is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half of the pair carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) +
                // 0x200 = 0x1F600. The extra step of 2 passes the low half, which the loop would
                // otherwise take for a lone one.
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // Half a pair on its own is no character and has no valid UTF-8 form, so it becomes
        // U+FFFD.
        appendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? kReplacement : u);
    }
    return out;
}

// Whether the bytes are UTF-8 throughout.
bool isUtf8(std::string_view bytes) {
    for (size_t pos = 0; pos < bytes.size();) {
        size_t len = 0;
        if (decodeUtf8(bytes, pos, len) < 0) return false;
        pos += len;
    }
    return true;
}

// Cuts the text into lines at CR LF, LF and CR alone, and hands each to `take`.
template <typename Take>
void eachLine(std::string_view text, Take take) {
    size_t from = 0;
    while (from < text.size()) {
        const size_t end = text.find_first_of("\r\n", from);
        if (end == std::string_view::npos) {
            take(text.substr(from));
            return;
        }
        take(text.substr(from, end - from));
        // CR LF must count as one end, or every such line would be followed by an empty one.
        // "a\r\n\r\nb\n" gives "a", "" and "b"; empty lines are kept, so line numbers stay those
        // of the file.
        from = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
}

std::string_view withoutMarks(std::string_view line) {
    while (line.starts_with(kMark)) line.remove_prefix(kMark.size());
    return line;
}

}  // namespace

std::vector<std::string> decodeShippedText(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t skip = 0;
    const Utf16 order = utf16Of(bytes, skip);
    if (order != Utf16::No) {
        const std::string text = fromUtf16(bytes.substr(skip), order);
        eachLine(text, [&](std::string_view line) { lines.emplace_back(withoutMarks(line)); });
        return lines;
    }
    // Cutting before decoding works because CR and LF are the same single bytes in both encodings
    // and never part of a longer UTF-8 character.
    eachLine(bytes, [&](std::string_view line) {
        // The mark goes before the test: left on a line that turns out to be Windows-1252, it
        // would be converted into three stray letters.
        line = withoutMarks(line);
        if (isAscii(line) || isUtf8(line))
            lines.emplace_back(line);
        else
            lines.push_back(fromCp1252(line));
    });
    return lines;
}

std::vector<std::string> readShippedLines(const std::string& path) {
    const int fd = detail::openForReading(path);
    std::string bytes;
    struct stat st;
    // The reported size allows an early refusal and one allocation, but is not relied on: the file
    // may grow while it is read, so the loop checks the limit again after each block.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        if (static_cast<unsigned long long>(st.st_size) > kMaxShippedFile) {
            ::close(fd);
            throw FileError(fileerr::PathFileAccess, path);
        }
        bytes.reserve(static_cast<size_t>(st.st_size));
    }
    char block[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0) {
            if (errno == EINTR) continue;
            // Kept before close, which may overwrite errno.
            const int err = errno;
            ::close(fd);
            throw detail::errnoError(err, path);
        }
        if (got == 0) break;
        bytes.append(block, static_cast<size_t>(got));
        if (bytes.size() > kMaxShippedFile) {
            ::close(fd);
            throw FileError(fileerr::PathFileAccess, path);
        }
    }
    ::close(fd);
    // Line lengths are checked after decoding, so the limit applies to the UTF-8 bytes and not to
    // those in the file.
    std::vector<std::string> lines = decodeShippedText(bytes);
    // No line of a file the organisation ships is so long: such a file is not one.
    for (const std::string& line : lines)
        if (line.size() > TextReader::kMaxLine) throw FileError(fileerr::PathFileAccess, path);
    return lines;
}

// Each kind is looked for again after every removal, since they may be mixed in any order; a
// character of several bytes is removed whole. The result is a view into the caller's text and
// lasts no longer than that.
std::string_view trimField(std::string_view text) {
    for (;;) {
        if (text.empty()) return text;
        if (text.front() == ' ' || text.front() == '\t') text.remove_prefix(1);
        else if (text.starts_with(kNoBreakSpace)) text.remove_prefix(kNoBreakSpace.size());
        else if (text.starts_with(kMark)) text.remove_prefix(kMark.size());
        else break;
    }
    for (;;) {
        if (text.empty()) return text;
        if (text.back() == ' ' || text.back() == '\t') text.remove_suffix(1);
        else if (text.ends_with(kNoBreakSpace)) text.remove_suffix(kNoBreakSpace.size());
        else if (text.ends_with(kMark)) text.remove_suffix(kMark.size());
        else break;
    }
    return text;
}

bool isBlankText(std::string_view text) { return trimField(text).empty(); }

}  // namespace platform
