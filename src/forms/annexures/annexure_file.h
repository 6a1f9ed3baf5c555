#pragma once
// The annexure files of a return: one record line per entry in the output
// folder, named by the annexure number and the annexure key. A record line is
// its fields each followed by "$", then CR, then CR LF. The files go to the
// organisation, so a value stands in them as typed; only "$", CR and LF are
// written as "%24", "%0D" and "%0A", and only those are decoded on reading.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common/held_return.h"
#include "forms/common/unsaved_work.h"
#include "platform/files.h"

namespace ui {
class Application;
class Control;
class Form;
}

namespace forms::annexures {

using Fields = std::vector<std::string>;

// The annexure key of the page's return header: certificate number, audit
// period, edition, printing centre, frequency and circulation (always, also
// "N.A."), each through the key-part rule, joined without separators.
std::string annexureKey(const ui::Form& page);

// What one annexure page hands on to the next (common::handOverReturn): its
// return header, the browser path and the publication's name.
common::ReturnHeader annexureHeader(const ui::Form& from);
// The way on from one page to the next: the return handed over, `next` shown
// and `from` closed; `from` stays when `next` kept another return's work that
// could not be saved (shown).
void handOnTo(ui::Form& from, ui::Form& next);

// folder + "/Annexure<n>" + key + ".txt", and the working copy "/NewAnnexure<n>…".
std::string annexureFile(const std::string& folder, int annexure, const std::string& key);
std::string workingCopy(const std::string& folder, int annexure, const std::string& key);

// One record line as it stands on disk (before the code-page conversion).
std::string recordLine(const Fields& fields);
// The fields of a line read back: the first `count`, decoded; a short line
// gives empty texts for the fields it lacks.
Fields recordFields(const std::string& line, size_t count);

// The largest serial number: 18 digits, so that the numbers after it never
// overflow a 64-bit whole number.
inline constexpr std::int64_t MaxSerial = 999'999'999'999'999'999;
// The serial number a text begins with: after spaces, an optional sign and the
// digits up to the first other character (a fraction is dropped). None when the
// text does not begin with a number, or when the number lies outside 0 to
// MaxSerial: such a line is no line that a serial number seeks.
std::optional<std::int64_t> serialNumber(std::string_view text);

// Lines of the file; 0 when it does not exist.
int lineCount(const std::string& path);
// The lines of the file; none when it does not exist. An entry's Submit reads
// them once for its serial number, its records and the file written again.
std::vector<std::string> fileLines(const std::string& path);
// True when the line (as read, or as its bytes) holds every field of a record
// of `count` fields: `count` "$" at least.
bool holdsEveryField(std::string_view line, size_t count);
// The one rule of which lines of an annexure file are records: every line of
// the file, as the reader gives it (converted, without its line end), and a
// last line without its line end only when it holds every field; that one is
// then given ended as a record is (with its own CR), so that what is written
// after it starts a line of its own. A last line with fewer fields is an
// append cut short, and no record. None for a missing file.
std::vector<std::string> recordLines(std::string_view bytes, size_t count);
std::vector<std::string> recordLines(const std::string& path, size_t count);
// The text of the file with record lines added at its end (only the lines when
// there is no file), for a write that replaces it whole; also from its lines
// as fileLines() read them.
std::string withRecordsAdded(const std::string& path, const std::vector<Fields>& records);
std::string withRecordsAdded(const std::vector<std::string>& lines, const std::vector<Fields>& records);
// Every record of the file in order (`count` fields each), as recordLines()
// takes them; none for a missing file. Also from lines already taken.
std::vector<Fields> readRecords(const std::string& path, size_t count);
std::vector<Fields> readRecords(const std::vector<std::string>& lines, size_t count);

// The file rewritten by serial number: every line of its records (`count`
// fields, recordLines()) whose field 7 is `serial`
// (text for text) is replaced by `replacement`, or dropped when there is none;
// with `numeric`, field 7 and `serial` are compared as serial numbers, and a
// field 7 that is none matches nothing. Every other line stays byte for byte.
// The new text is staged in `unit` for the working copy, which stays in the
// folder, and for the file, each replaced whole when the caller commits the
// unit with whatever else the change writes.
struct Rewrite {
    std::vector<std::string> lines;  // the file as it will stand, as fileLines() will read it
    int matched = 0;                 // the number of lines matched
};
Rewrite rewriteBySerial(platform::FileUnit& unit, const std::string& path, const std::string& working,
                        size_t count, const std::string& serial, const Fields* replacement, bool numeric = false);

// What the program knows of a file it wrote or read, for the next Add: the
// file's state then, and what it held. Taken only while the file still has
// that state; one changed, replaced or removed since is read again.
struct Known {
    platform::FileState state;
    int count = 0;                // its lines, or the rows of a page
    std::optional<std::int64_t> nextSerial;  // the serial number after its last numbered record, when sought
    std::string head;             // a page's head as it was written
};
std::optional<Known> known(ui::Application& app, const std::string& path);
// After a unit that wrote the file is committed: it stands as `known` describes
// (its state is taken now; a file whose state cannot be taken is not known).
void know(ui::Application& app, const std::string& path, Known known);
void forget(ui::Application& app, const std::string& path);

// An Add of records (`count` fields each) at the end of an annexure file: the
// file's lines and next serial number as the program knows them, or its
// records (recordLines()) read once when it does not. A file whose last line
// lacks its line end is not known: it is written whole, that line ended as a
// record when it holds every field, else dropped.
class FileAdd {
public:
    FileAdd(ui::Application& app, std::string path, size_t count);
    int lines() const { return lines_; }
    // True when the file stands as the program knows it: the records go in place.
    bool inPlace() const { return known_.has_value(); }
    // The serial number after that of the last record that is not empty and
    // has one; 1 when there is none.
    std::int64_t nextSerial();
    // The lines of the file as they will stand before the records added (read
    // now when the file was known).
    const std::vector<std::string>& fileLines();
    // Stages the records at the end of the file: in place when the file stands
    // as the program knows it, else the file written whole.
    void stage(platform::FileUnit& unit, const std::vector<Fields>& records);
    // After the unit is committed: the file with its records added is known,
    // with the serial number after them when nextSerial() was asked.
    void committed();
    const std::string& path() const { return path_; }

private:
    ui::Application& app_;
    std::string path_;
    size_t count_;
    std::optional<Known> known_;
    std::optional<std::vector<std::string>> read_;  // the lines, once read
    int lines_ = 0;
    int added_ = 0;
    std::optional<std::int64_t> next_;  // once asked: the next serial number (after the records staged)
};

// What an entry page keeps for the rest of the run, also while it is closed:
// the output folder of its latest Submit, for Save Data.
void keepFolder(ui::Application& app, int annexure, const std::string& folder);
std::string keptFolder(ui::Application& app, int annexure);
// The folder that the page just wrote into, for the list page it opens: the
// list reads the file from there. Taken once.
void setPassFolder(ui::Application& app, const std::string& folder);
std::string takePassFolder(ui::Application& app);
// Forgets everything kept for the application (a new run).
void forgetKept(ui::Application& app);

// An entry page as its list page fills it. It holds the entry typed on it for
// the return of its header: another return handed to it offers that entry for
// saving under this return, as the page's Submit (a new entry) or Save Data
// (an entry opened from the list) writes it.
class EntryPage : public common::HoldsReturn {
public:
    std::string heldReturnKey() const override;
    bool unsavedWork() const override { return unsaved_.unsaved(); }
    void discardWork() override { unsaved_.forget(); }
    // What the latest saveHeldWork() wrote, under the title "Save".
    std::pair<std::string, std::string> savedWorkBox() const override { return {saved_, "Save"}; }
    // Fills the page's boxes from a record's fields 8 onwards.
    void loadRecord(const Fields& fields);
    // Empties the boxes that "add another" empties.
    void emptyForAdd();
    // The box that takes the focus for another entry.
    virtual ui::Control& firstBox() = 0;

protected:
    // The member's edits since the page last filled itself or wrote its entry;
    // the page watches its boxes once its own handlers are bound.
    common::UnsavedWork unsaved_;
    // What the latest saveHeldWork() wrote; empty when nothing was.
    std::string saved_;

private:
    virtual void fillFromRecord(const Fields& fields) = 0;
    virtual void emptyBoxes() = 0;
};

}  // namespace forms::annexures
