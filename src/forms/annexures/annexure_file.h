#pragma once
// The annexure files of a return in the output folder, named by the annexure
// number and the annexure key: their records read by the one rule of
// annexure_record.h, the rewrite by serial number, the Add at the end of a
// file, and what the application keeps of the files for the next Add and of
// the folders its pages wrote into.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "forms/annexures/annexure_record.h"
#include "platform/file_unit.h"
#include "platform/files.h"

namespace ui {
class Application;
}

namespace forms::annexures {

// folder + "/Annexure<n>" + key + ".txt", and the working copy "/NewAnnexure<n>…".
std::string annexureFile(const std::string& folder, int annexure, const std::string& key);
std::string workingCopy(const std::string& folder, int annexure, const std::string& key);

// The records of the file by the one rule (recordLines() of its bytes); none
// for a missing file.
std::vector<std::string> recordLines(const std::string& path, size_t count);
// The text of a file of these record lines (as recordLines() takes them) with
// the records added at its end, for a write that replaces it whole.
std::string withRecordsAdded(const std::vector<std::string>& lines, const std::vector<Fields>& records);
// Every record of the file in order (`count` fields each), as recordLines()
// takes them; none for a missing file. Also from lines already taken.
std::vector<Fields> readRecords(const std::string& path, size_t count);

// A change not made because the file no longer holds the entry it acts on as
// the member saw it (in a list, or opened on an entry page): path() is the
// file. Nothing of the change is written.
class EntryChanged : public platform::FileError {
public:
    explicit EntryChanged(std::string path);
};

// The file rewritten by serial number (read under the lock of its folder,
// which `unit` holds from then on): every line of its records (`count`
// fields, recordLines()) whose field 7 is `serial` (isSerial(), text for text
// or with `numeric` as serial numbers) is replaced by `replacement`, or
// dropped when there is none. Every other line stays byte for byte.
// With `entry`, those lines must be that entry (entryOf()), as the member saw
// it: where the file as read holds them otherwise, EntryChanged is thrown and
// nothing is staged.
// The new text is staged in `unit` for the working copy, which stays in the
// folder, and for the file, each replaced whole when the caller commits the
// unit with whatever else the change writes.
struct Rewrite {
    std::vector<std::string> lines;  // the file's records as they will stand, as recordLines() takes them
    int matched = 0;                 // the number of lines matched
};
Rewrite rewriteBySerial(platform::FileUnit& unit, const std::string& path, const std::string& working,
                        size_t count, const std::string& serial, const Fields* replacement, bool numeric = false,
                        const EntryLines* entry = nullptr);

// What the program knows of a file it wrote, for the next Add: the file's
// state then (platform::FileState), and what it held. Taken only while the
// file still has that state; one changed, replaced or removed since is read
// again. The application holds it for its run.
struct Known {
    platform::FileState state;
    int count = 0;                // its lines, or the rows of a page
    std::optional<std::int64_t> nextSerial;  // the serial number after its last numbered record, when sought
    std::string head;             // a page's head as it was written
    // The states the file stood in before the program's own appends at its
    // end made it what `state` describes, the latest last (a few at most).
    std::vector<platform::FileState> grownFrom;
};
std::optional<Known> known(ui::Application& app, const std::string& path);
// After a unit that wrote the file is committed: it stands as `known` describes
// (its state is taken now; a file whose state cannot be taken is not known,
// and one that is no longer the file it grew from did not grow).
void know(ui::Application& app, const std::string& path, Known known);
void forget(ui::Application& app, const std::string& path);
// The bytes added to the file since it stood as `was`, read from where it
// ended then, with the file's state now (platform::readBytesFrom): none added
// when it still stands so, the program's own appends when it grew only by
// them. Nothing for any other file or change, which is read whole.
std::optional<platform::FileBytes> addedSince(ui::Application& app, const std::string& path,
                                              const platform::FileState& was);

// An Add not made because the serial numbers of its records would pass
// MaxSerial, the largest the program keeps. path() is the file; message()
// names the largest, and the number of the file's last entry, on a line of
// its own after the path.
class SerialsUsedUp : public platform::FileError {
public:
    SerialsUsedUp(std::string path, std::int64_t last, std::int64_t records);
};

// An Add of records (`count` fields each) at the end of an annexure file: the
// file's lines and next serial number as the program knows them, or its
// records (recordLines()) read once when it does not: such a file is written
// whole, a last line without its line end ended as a record when it holds
// every field, else dropped. The Add holds the lock of the file's folder from
// its construction (before anything is read) until it ends, so the unit that
// stages its records commits what it read (FolderBusy when another copy holds
// the folder).
class FileAdd {
public:
    FileAdd(ui::Application& app, std::string path, size_t count);
    int lines() const { return lines_; }
    // True when the file stands as the program knows it: the records go in place.
    bool inPlace() const { return known_.has_value(); }
    // The serial number after that of the last record that is not empty and
    // has one; 1 when there is none.
    std::int64_t nextSerial();
    // Whether the file takes `records` records more: a list holds at most
    // core::limits::ListRows entries, and an Add that would pass it is refused
    // as a file beyond what a list holds is (core::withinForm, its box naming
    // the file), before anything is written, whether the file was read or is
    // known from the program's last Add.
    void roomFor(std::int64_t records) const;
    // The first of the serial numbers of `records` records to be added
    // (nextSerial()), which stands on the page even when none is: refused as
    // roomFor() refuses, or SerialsUsedUp when it, or the last of them, would
    // lie beyond MaxSerial.
    std::int64_t serialsFor(std::int64_t records);
    // The lines of the file as they will stand before the records added (read
    // now when the file was known).
    const std::vector<std::string>& fileLines();
    // Stages the records at the end of the file: in place when the file stands
    // as the program knows it, else the file written whole; refused as
    // roomFor() refuses, before anything is staged.
    void stage(platform::FileUnit& unit, const std::vector<Fields>& records);
    // After the unit is committed: the file with its records added is known,
    // with the serial number after them when nextSerial() was asked.
    void committed();

private:
    ui::Application& app_;
    std::string path_;
    size_t count_;
    platform::FolderLock lock_;
    std::optional<Known> known_;
    std::optional<std::vector<std::string>> read_;  // the lines, once read
    int lines_ = 0;
    int added_ = 0;
    std::optional<std::int64_t> next_;  // once asked: the next serial number (after the records staged)
};

// What an entry page keeps for the rest of the application's run, also while it is closed:
// the folder of its latest Submit, or of the file its list last opened an
// entry from, for Save Data.
void keepFolder(ui::Application& app, int annexure, const std::string& folder);
std::string keptFolder(ui::Application& app, int annexure);
// The folder that the page just wrote into, for the list page it opens: the
// list reads the file from there. Taken once.
void setPassFolder(ui::Application& app, const std::string& folder);
std::string takePassFolder(ui::Application& app);

}  // namespace forms::annexures
