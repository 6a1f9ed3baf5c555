/*
 * Writes and reads the undo journal of a unit: one header line naming the format and the machine,
 * then records that each carry their own checksum. JournalFile creates the file on the first
 * append and extends it on later ones, syncing before it reports success, until remove() deletes
 * it or release() leaves it on disk. Reading goes the other way: openOwnJournal vets the file,
 * readJournal loads it by the stat taken there, and decodeJournal takes records up to the first
 * incomplete one. encodeRecord and decodeJournal must agree byte for byte, in three formats. The
 * builders at the end compose journals from given contents through the same encoder.
 */
#include "platform/unit_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

#include "platform/file_unit.h"
#include "platform/hidden_names.h"
#include "platform/paths.h"
#include "platform/unit_claims.h"

namespace platform::detail {

namespace {

// The header's first words, by format; all of one length.
constexpr struct {
    JournalFormat format;
    std::string_view magic;
} kFormats[] = {
    {JournalFormat::Current, "returns file unit 5 "},
    {JournalFormat::WithNumbers, "returns file unit 4 "},
    {JournalFormat::NumbersOnly, "returns file unit 3 "},
};
// Taken from the first format alone (20 characters), so a format whose words had another length
// would break the comparisons in decodeJournal.
constexpr size_t kMagicSize = kFormats[0].magic.size();
constexpr size_t kMaxHeader = 200;
// Serves both as encodeRecord's buffer size and as the longest line decodeJournal accepts, so what
// is written can be read back.
constexpr size_t kMaxRecordLine = 400;

std::string_view magicOf(JournalFormat format) {
    for (const auto& f : kFormats)
        if (f.format == format) return f.magic;
    return kFormats[0].magic;
}

// A record's line: its kind, numbers and lengths, then the fingerprints
// before and after ("-" for none). The formats before put the numbers of
// the files (device, inode, new inode) after the kind, and had no window:
// the fingerprint of a member written in place was of all its bytes before
// the offset; the earliest had no fingerprints.
constexpr const char* kRecordLine = "%c %d %d %" PRIu64 " %" PRIu64 " %" PRId64 " %" PRIu64 " %zu %zu %zu %zu";
// Converts 13 fields against 11 in the current line: three file numbers more, the window less.
// decodeJournal checks that count.
constexpr const char* kNumberedLine = "%c %d %d %llu %llu %llu %" PRIu64 " %" PRIu64 " %" PRId64 " %zu %zu %zu %zu";
// The width of 32 matches the char[33] buffers in decodeJournal, with one place left for the
// terminating null.
constexpr const char* kFingerprints = " %32s %32s\n";  // as read; written " %s %s\n"
constexpr const char* kWrittenFingerprints = " %s %s\n";
constexpr size_t kSumLine = 18;  // "\n", 16 hexadecimal digits, "\n"

// Only lower-case digits pass, so a fingerprint has a single spelling and can be compared as a
// string.
bool isFingerprint(const std::string& f) {
    if (f.size() != 32) return false;
    for (const char c : f)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Whether a whole record is one the program writes.
bool wellFormed(const UndoRecord& r) {
    // The names come from a file and are later used inside the folder, so a record whose name is
    // not a plain one is refused even if its checksum matches.
    if (!plainName(r.name)) return false;
    if (!r.earlier) {
        for (const std::string* f : {&r.before, &r.after})
            if (!f->empty() && !isFingerprint(*f)) return false;
        // A replaced file has a fingerprint from before exactly when it existed, and one from
        // after only when the new file is known. A known new file may still lack one.
        if (r.kind == 'R' && (r.existed != !r.before.empty() || (!r.newKnown && !r.after.empty()))) return false;
        if (r.kind == 'P' && (r.before.empty() || !r.after.empty())) return false;
    }
    if (r.kind == 'R')
        return r.replaced.empty() && r.bytes.empty() && r.window == 0 && (!r.existed || plainName(r.aside));
    // The offset is compared with the size before the subtraction, which would otherwise wrap
    // around. The replaced bytes must run to the old end of the file: with size 100 and offset 60,
    // exactly 40 of them.
    if (r.kind == 'P')
        return r.aside.empty() && r.offset <= r.size && r.window <= r.offset &&
               r.replaced.size() == r.size - r.offset &&
               r.replaced.size() + r.bytes.size() <= FileUnit::kMaxInPlaceBytes;
    return false;
}

// A journal's bytes, as they read.
JournalRecords decodeJournal(std::string_view bytes) {
    JournalRecords j;
    // A file with no newline may be a header cut short, and an empty file counts as such too,
    // since it is a beginning of any magic words. Anything else without a proper header keeps the
    // default state.
    const size_t eol = bytes.find('\n');
    if (eol == std::string_view::npos || eol > kMaxHeader) {
        // A header being written: a beginning of the magic words, or the
        // words and part of what follows them on their line.
        if (bytes.size() <= kMaxHeader)
            for (const auto& f : kFormats)
                if (f.magic.substr(0, bytes.size()) == bytes || bytes.substr(0, kMagicSize) == f.magic)
                    j.state = JournalRecords::Cut;
        return j;
    }
    const auto format = std::find_if(std::begin(kFormats), std::end(kFormats),
                                     [&](const auto& f) { return bytes.substr(0, kMagicSize) == f.magic; });
    if (format == std::end(kFormats)) return j;
    const bool numbered = format->format != JournalFormat::Current;
    const bool earlier = format->format == JournalFormat::NumbersOnly;
    const std::string_view machine = bytes.substr(kMagicSize, eol - kMagicSize);
    const size_t space = machine.find(' ');
    // The rest of the header must be two non-empty words with one space between them, boot first
    // and then host.
    if (space == std::string_view::npos || space == 0 || space + 1 == machine.size() ||
        machine.find(' ', space + 1) != std::string_view::npos)
        return j;
    j.machine.boot = machine.substr(0, space);
    j.machine.host = machine.substr(space + 1);
    size_t pos = eol + 1;
    // Any break out of this loop ends the journal at the last complete record: an append
    // interrupted midway loses only its own record, and those before it stay usable.
    while (pos < bytes.size()) {
        const size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos || end - pos > kMaxRecordLine) break;
        const std::string line(bytes.substr(pos, end + 1 - pos));
        UndoRecord r;
        r.earlier = earlier;
        // %n is not counted among the fields sscanf returns. It sets `used` only once every number
        // has matched, so -1 tells of a line that stopped early.
        int existed = 0, newKnown = 0, used = -1;
        size_t nameLen = 0, asideLen = 0, replacedLen = 0, bytesLen = 0;
        char before[33] = "", after[33] = "";
        const int fields =
            numbered ? std::sscanf(line.c_str(), (std::string(kNumberedLine) + "%n").c_str(), &r.kind, &existed,
                                   &newKnown, &r.device, &r.inode, &r.newInode, &r.offset, &r.size, &r.mtimeNs,
                                   &nameLen, &asideLen, &replacedLen, &bytesLen, &used)
                     : std::sscanf(line.c_str(), (std::string(kRecordLine) + "%n").c_str(), &r.kind, &existed,
                                   &newKnown, &r.offset, &r.size, &r.mtimeNs, &r.window, &nameLen, &asideLen,
                                   &replacedLen, &bytesLen, &used);
        if (fields != (numbered ? 13 : 11) || used < 0) break;
        const std::string tail = line.substr(static_cast<size_t>(used));
        // sscanf skips any run of white space, so the length is checked as well: two spaces and a
        // newline make the 3. A fingerprint of 32 and a "-" need a tail of exactly 36.
        if (earlier ? tail != "\n" : std::sscanf(tail.c_str(), kFingerprints, before, after) != 2 ||
                                          tail.size() != 3 + std::strlen(before) + std::strlen(after))
            break;
        if (!earlier) {
            r.before = std::strcmp(before, "-") == 0 ? "" : before;
            r.after = std::strcmp(after, "-") == 0 ? "" : after;
        }
        // These lines carry no window, so it is derived: in the earlier formats it equals the
        // offset, all the bytes before the write.
        if (numbered && r.kind == 'P') r.window = inPlaceWindow(r.offset, format->format);
        const size_t payload = end + 1;
        size_t rest = bytes.size() - payload;
        bool fits = true;
        // Each length is held against what is left, never added up first, so huge values cannot
        // overflow. With 50 bytes left, lengths of 10, 20 and 30 leave 40, then 20, and the third
        // fails.
        for (const size_t len : {nameLen, asideLen, replacedLen, bytesLen}) {
            if (len > rest) fits = false;
            if (fits) rest -= len;
        }
        if (!fits || rest < kSumLine) break;
        const size_t last = payload + nameLen + asideLen + replacedLen + bytesLen;
        char sum[32];
        // The checksum covers the record's line and its payload, from `pos` to `last`, the same
        // span encodeRecord sums.
        std::snprintf(sum, sizeof sum, "\n%016" PRIx64 "\n", checksum(bytes.substr(pos, last - pos)));
        if (bytes.substr(last, kSumLine) != sum) break;
        r.existed = existed != 0;
        r.newKnown = newKnown != 0;
        size_t at = payload;
        r.name = bytes.substr(at, nameLen);
        r.aside = bytes.substr(at += nameLen, asideLen);
        r.replaced = bytes.substr(at += asideLen, replacedLen);
        r.bytes = bytes.substr(at += replacedLen, bytesLen);
        // A record with a matching checksum that still breaks the rules is no torn write, so the
        // whole journal is given up, including the records already read.
        if (!wellFormed(r)) return JournalRecords{};
        j.records.push_back(std::move(r));
        pos = last + kSumLine;
    }
    // Reached with a valid header even when no record follows or the last one was cut off; Whole
    // does not promise that every byte was used.
    j.state = JournalRecords::Whole;
    return j;
}

}  // namespace

// Drops `before` when nothing was set aside and `after` when the new file is not known, which
// keeps the pairing wellFormed asks for.
UndoRecord replacedRecord(std::string name, std::optional<std::string> aside, std::string before, bool newKnown,
                          std::string after) {
    UndoRecord r;
    r.name = std::move(name);
    r.existed = aside.has_value();
    if (aside) {
        r.aside = std::move(*aside);
        r.before = std::move(before);
    }
    r.newKnown = newKnown;
    if (newKnown) r.after = std::move(after);
    return r;
}

// `expected` is the file's state before the write, and `replaced` must hold everything from
// `offset` to that old end, or wellFormed refuses the record on reading.
UndoRecord inPlaceRecord(std::string name, const FileState& expected, std::uint64_t offset, std::string replaced,
                         std::string bytes, std::string before) {
    UndoRecord r;
    r.kind = 'P';
    r.name = std::move(name);
    r.offset = offset;
    r.size = expected.size;
    r.mtimeNs = expected.mtimeNs;
    r.replaced = std::move(replaced);
    r.bytes = std::move(bytes);
    r.before = std::move(before);
    r.window = inPlaceWindow(offset);
    return r;
}

// Never more than the offset, so the window cannot start before the file does; a write at offset 0
// has an empty one.
std::uint64_t inPlaceWindow(std::uint64_t offset, JournalFormat format) {
    return format == JournalFormat::Current ? std::min<std::uint64_t>(offset, kInPlaceWindow) : offset;
}

// An empty host or boot is filled in from this machine, which is asked only when one of them is
// missing.
std::string journalHeader(const std::string& host, const std::string& boot, JournalFormat format) {
    const Machine here = host.empty() || boot.empty() ? thisMachine() : Machine{};
    return std::string(magicOf(format)) + (boot.empty() ? here.boot : word(boot)) + " " +
           (host.empty() ? here.host : word(host)) + "\n";
}

std::string encodeRecord(const UndoRecord& r, JournalFormat format) {
    // Large enough for either line: ten numbers of up to 20 characters, the kind, the flags and
    // two fingerprints of 32 come to 282 characters.
    char line[kMaxRecordLine];
    const auto orNone = [](const std::string& f) { return f.empty() ? "-" : f.c_str(); };
    if (format == JournalFormat::Current)
        std::snprintf(line, sizeof line, (std::string(kRecordLine) + kWrittenFingerprints).c_str(), r.kind,
                      r.existed ? 1 : 0, r.newKnown ? 1 : 0, r.offset, r.size, r.mtimeNs, r.window, r.name.size(),
                      r.aside.size(), r.replaced.size(), r.bytes.size(), orNone(r.before), orNone(r.after));
    else
        std::snprintf(line, sizeof line,
                      (std::string(kNumberedLine) + (format == JournalFormat::NumbersOnly ? "\n" : kWrittenFingerprints))
                          .c_str(),
                      r.kind, r.existed ? 1 : 0, r.newKnown ? 1 : 0, r.device, r.inode, r.newInode, r.offset, r.size,
                      r.mtimeNs, r.name.size(), r.aside.size(), r.replaced.size(), r.bytes.size(), orNone(r.before),
                      orNone(r.after));
    std::string out = line + r.name + r.aside + r.replaced + r.bytes;
    char sum[32];
    std::snprintf(sum, sizeof sum, "\n%016" PRIx64 "\n", checksum(out));
    return out + sum;
}

// ---- writing a journal ----

const std::string& JournalFile::name() {
    // Chosen once and kept, so the name can be handed out before the file exists and append() then
    // creates the file under that same name.
    if (name_.empty()) name_ = newHiddenName("unit", faults::Hidden::Journal, held_);
    return name_;
}

std::string JournalFile::path() const { return join(dir_.folder, name_); }

// Returns 0, an errno value, or -1 when the journal would grow past its limit, which is checked
// before anything is written.
int JournalFile::append(const std::string& records) {
    if (const int err = injectedFault(faults::Step::Journal, fd_ >= 0 ? path() : dir_.folder)) return err;
    const std::string header = journalHeader();
    if (size_ + header.size() + records.size() > FileUnit::kMaxJournalBytes) return -1;
    if (fd_ >= 0) {
        int err = writeAll(fd_, records);
        // EINVAL is what a file that does not support syncing answers, and is not taken as a
        // failed write.
        if (err == 0 && ::fdatasync(fd_) != 0 && errno != EINVAL) err = errno;
        if (err == 0) size_ += records.size();
        return err;
    }
    const std::string& named = name();
    int made;
    do made = ::openat(dir_.at(), dir_.name(named).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
    while (made < 0 && errno == EINTR);
    if (made < 0) return errno;
    // Qualified because the local descriptor `made` hides the function of that name.
    detail::made(named);
    struct stat st{};
    int err = ::fstat(made, &st) != 0 ? errno : 0;
    // Marked before any byte is written, so that a sweep by this process leaves the half-made
    // journal alone.
    if (err == 0) markLive(st.st_dev, st.st_ino, true);
    const std::string bytes = header + records;
    if (err == 0) err = injectedFault(faults::Step::JournalMade, path());
    if (err == 0) err = writeAll(made, bytes);
    if (err == 0 && ::fsync(made) != 0 && errno != EINVAL) err = errno;
    if (err != 0) {
        // The name is given up only if the file really went.
        if (::unlinkat(dir_.at(), dir_.name(named).c_str(), 0) == 0) gone(named);
        markLive(st.st_dev, st.st_ino, false);
        ::close(made);
        return err;
    }
    // Set only after the header and first records are written and synced, so an open fd_ means a
    // journal that exists; the other methods test it for that.
    fd_ = made;
    size_ = bytes.size();
    device_ = st.st_dev;
    inode_ = st.st_ino;
    return 0;
}

// With no journal made there is nothing to delete, and it succeeds. If the unlink fails, the
// descriptor and live mark are kept, so the call can be repeated.
int JournalFile::remove() {
    if (fd_ >= 0) {
        if (const int err = injectedFault(faults::Step::Done, path())) return err;
        if (::unlinkat(dir_.at(), dir_.name(name_).c_str(), 0) != 0) return errno;
        gone(name_);
        dir_.sync();
    }
    release();
    return 0;
}

// Closes the journal but leaves its file in the folder. The descriptor becomes -1, so a second
// call does nothing.
void JournalFile::release() noexcept {
    if (fd_ < 0) return;
    markLive(device_, inode_, false);
    gone(name_);
    ::close(std::exchange(fd_, -1));
}

// ---- reading a journal ----

int openOwnJournal(const Dir& dir, const std::string& name, struct stat& st) {
    // O_NONBLOCK keeps the open from hanging on a FIFO of that name, and O_NOFOLLOW refuses a
    // symbolic link.
    const int fd = ::openat(dir.at(), dir.name(name).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    // Checked on the open descriptor, so the answers are about the very file that is read. The
    // size limit also bounds the buffer readJournal allocates.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1 ||
        st.st_size > static_cast<off_t>(FileUnit::kMaxJournalBytes)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

JournalRecords readJournal(int fd, const struct stat& st) {
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    // Cut to what was actually read, so a file that has shrunk since is decoded as a shorter
    // journal instead of one padded with zeros.
    bytes.resize(readAt(fd, bytes.data(), bytes.size(), 0));
    return decodeJournal(bytes);
}

}  // namespace platform::detail

namespace platform::faults {

std::string journalOfNewFile(const std::string& name, const std::string& holding, const Maker& maker) {
    detail::UndoRecord r;
    r.name = name;
    r.newKnown = true;
    r.newInode = 1;
    r.after = detail::fingerprint({holding});
    return detail::journalHeader(maker.host, maker.boot) + detail::encodeRecord(r);
}

std::string journalOfReplacedFiles(const std::vector<ReplacedFile>& files, const Maker& maker, JournalFormat format,
                                   const std::vector<WrittenInPlace>& inPlace) {
    // Built as a unit builds its records; the formats before also hold the
    // files' numbers, and the earliest no fingerprints.
    const bool fingerprinted = format != JournalFormat::NumbersOnly;
    std::string journal = detail::journalHeader(maker.host, maker.boot, format);
    for (const ReplacedFile& f : files) {
        // The earliest format knows a new file by its numbers, the later ones by its bytes, so
        // each takes the field it can record.
        const bool newKnown = fingerprinted ? f.putBytes.has_value() : f.put.has_value();
        detail::UndoRecord r = detail::replacedRecord(
            f.name, f.aside, fingerprinted ? detail::fingerprint({f.setAsideBytes}) : "", newKnown,
            fingerprinted && f.putBytes ? detail::fingerprint({*f.putBytes}) : "");
        r.device = f.setAside.device;
        r.inode = f.setAside.inode;
        r.newInode = f.put ? f.put->inode : 0;
        journal += detail::encodeRecord(r, format);
    }
    for (const WrittenInPlace& f : inPlace) {
        // `held` is the file's full contents before the write and must match state.size. With 100
        // bytes held and offset 60, the last 40 are the replaced ones, and the window is the
        // stretch ending at byte 60.
        const auto offset = static_cast<size_t>(f.offset);
        const auto window = static_cast<size_t>(detail::inPlaceWindow(f.offset, format));
        detail::UndoRecord r = detail::inPlaceRecord(
            f.name, f.state, f.offset, f.held.substr(offset), f.bytes,
            fingerprinted ? detail::fingerprint({std::string_view(f.held).substr(offset - window, window)}) : "");
        r.device = f.state.device;
        r.inode = f.state.inode;
        journal += detail::encodeRecord(r, format);
    }
    return journal;
}

}  // namespace platform::faults
