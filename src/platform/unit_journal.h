#pragma once
// The journal of a unit of files: its records, written and read. How a unit
// is judged and undone by them is unit_undo.h's. Not for use outside
// src/platform; file_unit.h says what it guarantees.
//
// A header line, "returns file unit 5", the boot id and the host name of the
// machine that wrote it; then records. Each record is a line of numbers and
// fingerprints, the record's names and bytes, and a line with a check sum of
// all of it. A record cut short or damaged ends the journal: a member is
// touched only after its record is durable, so what follows it was never
// touched. A whole record that the program never writes (a name that is not
// a plain name of the folder, numbers that do not fit together) makes the
// journal one that is not the program's own. The journals of the two formats
// before are still read: "returns file unit 4", whose records also hold the
// device and inode numbers of the files (not trusted: a stick put back
// numbers its files afresh) and, for a member written in place, the
// fingerprint of all its bytes before the offset; and "returns file unit 3",
// whose records hold the numbers alone.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files_detail.h"
#include "platform/unit_owner.h"

namespace platform::detail {

// The formats of journal the program reads (files_faults.h): only its own is
// written, but by tests.
using faults::JournalFormat;

// A member written in place is judged by what the write can change: its size
// and the bytes from the offset on, and the bytes just before the offset,
// which it continues: at most this many (unit_undo.cpp says why).
constexpr std::size_t kInPlaceWindow = 4096;

// The undo record of one member, by its name in the journal's folder.
struct UndoRecord {
    char kind = 'R';  // R: replaced whole, kept or removed; P: written in place
    bool existed = false;
    // R: what the unit puts at the name is known: the file newInode, or none
    // (0). Not known: the unit has put nothing there yet.
    bool newKnown = false;
    std::string name, aside;  // R: the set-aside name, when it existed
    // Of a journal of a format before this one: R: the file set aside, and
    // the one put in its place (0: none); P: the file written in place, as
    // the path the journal was written through numbered them.
    unsigned long long device = 0, inode = 0, newInode = 0;
    // P: where its bytes were replaced, its old size and time, the bytes replaced and the new ones.
    std::uint64_t offset = 0, size = 0;
    std::int64_t mtimeNs = 0;
    std::string replaced, bytes;
    // The fingerprints (files_detail.h) of what the member held and is given:
    // R: the bytes set aside (when it existed) and those put in its place
    // (when known, and not removed); P: the `window` bytes just before the
    // offset, which the unit leaves as they are (of a journal of the format
    // before, every byte before the offset). "" where there is none.
    std::string before, after;
    std::uint64_t window = 0;
    // Of a journal of the earlier format, which knows the files by their
    // numbers alone, and has no fingerprints.
    bool earlier = false;
    // A copy of the member's file was set aside, and puts it back.
    bool hasAside() const { return kind == 'R' && existed; }
};
// The records of the two kinds of member, as a unit writes them (and the
// test seam of files_faults.h, so that its journals hold what a unit's hold).
// A member replaced whole, kept or removed: the file `name`, set aside under
// `aside` holding bytes of the fingerprint `before` where it existed (none:
// it did not); given bytes of the fingerprint `after` once what the unit
// puts there is known (newKnown; "" for none, where it is removed).
UndoRecord replacedRecord(std::string name, std::optional<std::string> aside, std::string before, bool newKnown,
                          std::string after);
// A member written in place: the file `name`, standing as `expected`, whose
// bytes from `offset` on (`replaced`) are replaced by `bytes`; `before` is the
// fingerprint of its window (inPlaceWindow()) of bytes just before the offset.
UndoRecord inPlaceRecord(std::string name, const FileState& expected, std::uint64_t offset, std::string replaced,
                         std::string bytes, std::string before);
// How many bytes just before the offset a member written in place is judged
// by, in a journal of that format: at most kInPlaceWindow in the one written
// now; every byte before the offset in the format before, which fingerprinted
// them all (the earliest has no fingerprints, and reads as that one).
std::uint64_t inPlaceWindow(std::uint64_t offset, JournalFormat format = JournalFormat::Current);

// A record, and the header of a journal of this machine or of the machine
// named, as the format writes them.
std::string encodeRecord(const UndoRecord& r, JournalFormat format = JournalFormat::Current);
std::string journalHeader(const std::string& host = "", const std::string& boot = "",
                          JournalFormat format = JournalFormat::Current);

// ---- writing a journal ----

// The journal of a unit's members in one folder, made under its own name.
// No other copy sweeps the folder while the unit holds its lock, and this
// process's sweeps know it as live.
//
// The syncs a unit needs, and no more: its journal is made durable (fsync)
// before any member changes; each staged file is made durable before it is
// renamed into place, and each member written in place before the journal
// goes; once the journal is removed, the folder is synced once, which makes
// the renames and the removal durable before the save is reported done. The
// journal is created under its final name (O_EXCL), not renamed into it, so
// there is no second name to sync: the fsync of a newly created file makes its
// name in the folder durable with it on the file systems this runs on (ext4
// and xfs commit the entry in the same journal transaction as the file, btrfs
// logs a new file's name with it, and ext2 syncs the folder of a new file).
// Operations on names in one folder reach the disk in the order they were made
// there, so no renamed member outlives its journal. An Add thus syncs four
// times: the page, the journal, the record written in place, the folder.
class JournalFile {
public:
    // `held`: the unit holds the folder's lock.
    JournalFile(const Dir& dir, bool held) : dir_(dir), held_(held) {}
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;
    ~JournalFile() { release(); }
    const Dir& dir() const { return dir_; }
    // The name the journal is made under, chosen when first asked: the unit's
    // claims hold it, and a claim is judged by whether that journal exists.
    const std::string& name();
    // Appends the records durably, making the journal at first. A failure
    // leaves the members untouched; -1: the journal would be larger than any
    // of the program's.
    int append(const std::string& records);
    // The unit is done, or undone: its journal goes, and the folder is synced.
    int remove();
    // The unit ends and leaves its journal for the next sweep, which takes it as any other.
    void release() noexcept;

private:
    std::string path() const;
    Dir dir_;
    bool held_;
    std::string name_;
    int fd_ = -1;  // once made
    size_t size_ = 0;
    unsigned long long device_ = 0, inode_ = 0;
};

// ---- reading a journal ----

// What a journal's bytes are: one of the program's, with the machine that
// wrote it and its records; one whose header was cut short, before any member
// changed; or none of the program's.
struct JournalRecords {
    enum { Whole, Cut, Foreign } state = Foreign;
    Machine machine;
    std::vector<UndoRecord> records;
};
// Opens a journal only when it is the program's own file: a regular file (not
// a link to one) of the program's user, with one name, no larger than a
// journal can be. -1 for any other, which is left alone unread.
int openOwnJournal(const Dir& dir, const std::string& name, struct stat& st);
// An open journal of the program's own, as its bytes read.
JournalRecords readJournal(int fd, const struct stat& st);

}  // namespace platform::detail
