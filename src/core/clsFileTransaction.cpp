/*
 * Reads named columns out of delimited text files, offers list helpers for the arrays this yields,
 * and opens whole files for reading or writing. fillarray drives a ColumnCursor, which finds each
 * column with findColumn and cuts each line with fieldAt, and then notes the column so that
 * FillVals can read it again; FillVals therefore needs an earlier successful fillarray. The arrays
 * carry an extra last element, and the helpers are built to leave it out. Reading failures go
 * through showReadingBox, which shows the box once and marks the error before it travels on.
 */
#include "core/clsFileTransaction.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "core/columns.h"
#include "core/form_limits.h"
#include "core/held_boxes.h"
#include "core/text.h"
#include "platform/codepage.h"
#include "platform/shipped_text.h"
#include "ui/application.h"

namespace core {

// ---- column lines ---------------------------------------------------------

int findColumn(std::string_view header, std::string_view name, std::string_view delimiter) {
    // An empty header gives -1, which fieldAt refuses. A name that matches no cell gives 0, the
    // first column, so callers cannot tell it from a match there.
    if (header.empty()) return -1;
    int i = 0;
    for (const std::string& cell : split(header, delimiter)) {
        if (equalsNoCase(platform::trimField(cell), name)) return i;
        ++i;
    }
    return 0;
}

namespace {
// Where `delimiter` (not empty) stands in `line` first from `from` on; npos
// where nowhere.
size_t findDelimiter(std::string_view line, std::string_view delimiter, size_t from) {
    if (delimiter.size() == 1) return line.find(delimiter[0], from);
    const std::string_view rest = delimiter.substr(1);
    // Looks for the first character, then compares the rest. For "||" in "a|b||c" the bar at 1
    // fails, the search resumes at 2, and the result is 3.
    while (from + delimiter.size() <= line.size()) {
        const size_t at = line.find(delimiter[0], from);
        if (at == std::string_view::npos || at + delimiter.size() > line.size()) break;
        if (line.compare(at + 1, rest.size(), rest) == 0) return at;
        from = at + 1;
    }
    return std::string_view::npos;
}
}  // namespace

// `out` is a view into `line` and must not outlive it. An empty field still counts as found: index
// 2 of "a,b,,d" gives an empty text and true, while index 4 gives false and leaves `out` alone.
bool fieldAt(std::string_view line, std::string_view delimiter, int index, std::string_view& out) {
    if (line.empty() || index < 0) return false;
    // Without a delimiter the whole line is field 0 and no other field exists.
    if (delimiter.empty()) {
        if (index != 0) return false;
        out = line;
        return true;
    }
    size_t from = 0;
    for (int i = 0; i < index; ++i) {
        const size_t at = findDelimiter(line, delimiter, from);
        if (at == std::string_view::npos) return false;
        from = at + delimiter.size();
    }
    const size_t end = findDelimiter(line, delimiter, from);
    out = line.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
    return true;
}

// Copies the field, so the result may outlive the line; on false `out` keeps its old content.
bool fieldAt(std::string_view line, std::string_view delimiter, int index, std::string& out) {
    std::string_view field;
    if (!fieldAt(line, delimiter, index, field)) return false;
    out.assign(field);
    return true;
}

ColumnCursor::ColumnCursor(const std::string& path, const std::vector<std::string>& names,
                           std::string_view delimiter)
    : path_(path), lines_(platform::readShippedLines(path)), delimiter_(delimiter), fields_(names.size()) {
    // Lines that are empty or blank (an editor leaves them) are no part of
    // the file's columns or rows.
    while (at_line_ < lines_.size() && platform::isBlankText(lines_[at_line_])) ++at_line_;
    if (at_line_ == lines_.size()) throw ColumnError(path_);  // no header cells
    // The first line that is not blank is the header; the step past it leaves the cursor at the
    // first data row.
    const std::string& line = lines_[at_line_++];
    header_.resize(names.size());
    for (size_t k = 0; k < names.size(); ++k) {
        at_.push_back(findColumn(line, names[k], delimiter_));
        std::string_view cell;
        if (!fieldAt(line, delimiter_, at_[k], cell)) throw ColumnError(path_);
        // The cell as the file spells it is kept, which may differ from the requested name in case
        // and surrounding blanks.
        header_[k] = platform::trimField(cell);
    }
}

// Each call overwrites the fields of the row before, so a caller copies what it wants to keep. A
// row too short for one of the columns raises ColumnError rather than giving an empty text.
bool ColumnCursor::next() {
    while (at_line_ < lines_.size() && platform::isBlankText(lines_[at_line_])) ++at_line_;
    if (at_line_ == lines_.size()) return false;
    const std::string& line = lines_[at_line_++];
    for (size_t k = 0; k < at_.size(); ++k) {
        std::string_view field;
        if (!fieldAt(line, delimiter_, at_[k], field)) throw ColumnError(path_);
        fields_[k] = platform::trimField(field);
    }
    return true;
}

ColumnError::ColumnError(std::string path) : platform::FileError(9, "Subscript out of range", std::move(path)) {}

UnwritableName::UnwritableName(std::string path, const std::string& name, const std::string& character)
    : platform::FileError(9,
                          "The name \"" + name + "\" holds \"" + character +
                              "\", which the documents cannot hold (they are written in Windows-1252):",
                          std::move(path)) {
    advise("The file must give the name in the letters of Windows-1252 before the return can be opened.");
}

void requireWritable(ui::Application& app, const std::string& path, const std::vector<std::string>& fields) {
    for (const std::string& field : fields)
        if (const std::string character = platform::firstUnencodable(field); !character.empty()) {
            UnwritableName e(path, field, character);
            showReadingBox(app, e);
            // The throw copies the error, so it has to be marked as shown before this point.
            throw e;
        }
}

void showReadingBox(ui::Application& app, platform::FileError& e) {
    // The report comes before the mark, because an error already marked shows no box.
    reportFileError(app, e);
    e.markShown();
}

void reportFileError(ui::Application& app, const platform::FileError& e) {
    // Held back while a save holds its folder (core::HeldBoxes).
    if (!e.shown()) tell(app, e.message(), ui::Icon::Critical, "Error");
}

// ---- the class ------------------------------------------------------------

clsFileTransaction::clsFileTransaction(ui::Application& app) : app_(&app) {}

clsFileTransaction::~clsFileTransaction() {
    reader_.close();
    // Closing the writer can raise an error, and one that left a destructor would end the program.
    try {
        writer_.close();
    } catch (...) {
    }
}

// Equal values must stand next to each other, as in a sorted column, because the walk jumps ahead
// by each value's total count. {"a", "A", "b", "x"} gives {"a", "b", "", ""}: "x" is the last
// element and is not looked at.
std::vector<std::string> clsFileTransaction::MakeUniqueVals(const std::vector<std::string>& arrToMakeUnique) {
    const auto& in = arrToMakeUnique;
    const long u = static_cast<long>(in.size()) - 1;  // the upper bound; element u is not looked at
    // For every value of elements 0 to u - 1: how often it stands there and where first.
    struct Seen {
        long count = 0;
        long first = -1;
    };
    std::unordered_map<std::string, Seen> seen;
    std::vector<std::string> keys(static_cast<size_t>(std::max(0L, u)));
    for (long i = 0; i < u; ++i) {
        keys[static_cast<size_t>(i)] = upperCase(in[static_cast<size_t>(i)]);
        Seen& s = seen[keys[static_cast<size_t>(i)]];
        if (s.first < 0) s.first = i;
        ++s.count;
    }
    std::vector<std::string> buffer(static_cast<size_t>(u + 1));
    size_t d = 0;
    long pos = 0, total = 0;
    while (pos <= u - 1) {
        const Seen& s = seen[keys[static_cast<size_t>(pos)]];
        total += s.count;
        buffer[d++] = in[static_cast<size_t>(s.first)];
        // The sum of the counts so far is the index where the next group begins.
        pos = total;
    }
    return RemoveBlank(buffer, "");
}

// Cuts the array after the counted elements and does not pick values out, so those to drop must
// stand at the end, as CompareVals leaves its zeros. {5, 8, 0, 0, 0} without 0 gives k = 2 and {5,
// 8, 0}.
std::vector<std::int32_t> clsFileTransaction::RemoveZero(const std::vector<std::int32_t>& arrToRemZero,
                                                         std::int32_t intToRem) {
    if (arrToRemZero.empty()) return {};
    size_t k = 0;
    for (size_t i = 0; i + 1 < arrToRemZero.size(); ++i)
        if (arrToRemZero[i] != intToRem) ++k;
    return {arrToRemZero.begin(), arrToRemZero.begin() + static_cast<long>(k + 1)};
}

std::vector<std::string> clsFileTransaction::RemoveBlank(const std::vector<std::string>& arrToRemBlank,
                                                         const std::string& strToRem) {
    size_t j = 0;
    for (size_t i = 0; i + 1 < arrToRemBlank.size(); ++i)
        if (!equalsNoCase(arrToRemBlank[i], strToRem)) ++j;
    // Two more than the count, so the result has at least two elements even for an empty input. As
    // in RemoveZero, blanks are expected behind the values: {"x", "y", "", ""} counts 2 and comes
    // back with four elements.
    std::vector<std::string> out(j + 2);
    for (size_t i = 0; i <= j && i < arrToRemBlank.size(); ++i) out[i] = arrToRemBlank[i];
    return out;
}

void clsFileTransaction::FillVals(ui::Form& frmName, const std::string& ctrlToFill, const std::string& ctrlType,
                                  std::int32_t colNum) {
    ui::Control* target = nullptr;
    for (ui::Control* c : frmName.controls())
        if (c->name() == ctrlToFill) {
            target = c;
            break;
        }
    if (!target) return;
    // The column is read again rather than kept: a kept copy would double the
    // memory of every column read.
    const std::vector<std::string> arr =
        arrLastColumn ? fillarray(arrLastColumn->file, arrLastColumn->field, arrLastColumn->delimiter)
                      : std::vector<std::string>{};
    // The array has one element more than the file has rows, so its upper bound equals the row
    // count, header included; it is -1 when no column has been read.
    const int ub = static_cast<int>(arr.size()) - 1;
    if (ctrlType == "list") {
        auto* list = dynamic_cast<ui::ListControl*>(target);
        if (!list) return;
        // Element 0 is the header cell and stays out of the list, which takes 23 entries at most.
        for (int i = 1; i <= 23 && i <= ub; ++i) list->addItem(arr[static_cast<size_t>(i)]);
        return;
    }
    auto* grid = dynamic_cast<ui::Grid*>(target);
    // An upper bound of 0 or more also means that arrLastColumn is set, which the code below
    // relies on when it names the file.
    if (!grid || colNum < 0 || ub < 0) return;
    // A row for every line of the file: one of more lines than a grid holds
    // is damaged, refused before the grid is touched.
    try {
        gridWithinForm(std::max(ub, grid->fixedRows()), static_cast<std::int64_t>(colNum) + 1, arrLastColumn->file);
    } catch (platform::FileError& e) {
        showReadingBox(*app_, e);
        throw;
    }
    // The filled column becomes the grid's last one. The size is set before the texts so that the
    // cells exist.
    grid->setCols(colNum + 1);
    grid->setRows(std::max(ub, grid->fixedRows()));
    // At most 21 rows get text, though the grid has a row for each line. With a header and 4 data
    // rows the bound is 5, and the test against rows() keeps the repeated last element out.
    for (int r = 0; r <= 20 && r <= ub && r < grid->rows(); ++r)
        grid->setTextMatrix(r, colNum, arr[static_cast<size_t>(r)]);
}

std::vector<std::int32_t> clsFileTransaction::CompareVals(const std::string& fileName, const std::string& fldName,
                                                          const std::string& val, const std::string& valsToCheck,
                                                          const std::string& deLimiter) {
    const std::vector<std::string> col = fillarray(fileName, fldName, deLimiter);
    // A successful fillarray returns at least two elements, so this cannot wrap below zero. The
    // loops run from 1 to n - 1, past the header cell and short of the repeated last element.
    const size_t n = col.size() - 1;
    std::vector<std::int32_t> result(n + 1, 0);
    if (valsToCheck == "One") {
        for (size_t i = 1; i < n; ++i)
            if (equalsNoCase(col[i], val)) return {1, static_cast<std::int32_t>(i), 0};
    } else if (valsToCheck == "All") {
        size_t j = 0;
        // For {"Code", "a", "b", "A", "A"} and the value "a", n is 4 and the result is {1, 3, 0,
        // 0, 0}; "One" would give {1, 1, 0}.
        for (size_t i = 1; i < n; ++i)
            if (equalsNoCase(col[i], val)) result[j++] = static_cast<std::int32_t>(i);
    }
    return result;
}

std::vector<std::string> clsFileTransaction::fillarray(const std::string& fileName, const std::string& fldName,
                                                       const std::string& deLimiter) {
    std::vector<std::string> col;
    try {
        ColumnCursor rows(fileName, {fldName}, deLimiter);
        col.push_back(rows.header()[0]);
        while (rows.next()) col.push_back(rows.text(0));
    } catch (platform::FileError& e) {
        // A file that cannot be opened, or a line it cannot hold (ColumnError).
        showReadingBox(*app_, e);
        throw;
    }
    col.push_back(col.back());  // the upper bound repeats the last line
    // Set only after a complete read, so a failure keeps the earlier column. The new value is
    // built before the old one is replaced, which matters because FillVals passes in the strings
    // of arrLastColumn itself.
    arrLastColumn = LastColumn{fileName, fldName, deLimiter};
    return col;
}

std::vector<std::string> clsFileTransaction::ArrString(const std::string& str, const std::string& deLimiter) {
    return split(str, deLimiter);
}

bool clsFileTransaction::FileExists(const std::string& fileName) { return platform::fileExists(fileName); }

void clsFileTransaction::CreateFile(const std::string& fileName) { platform::createEmptyFile(fileName); }

void clsFileTransaction::WriteToFile(const std::string& fileName, const std::string& strToWrite) {
    // Through a temporary file and a rename, so a failed write leaves the old content.
    platform::writeFile(fileName, strToWrite, platform::IfMissing::Fail);
}

void clsFileTransaction::OpenFileForAppending(const std::string& fileName) {
    try {
        // The reader is closed only once the writer has opened, so a failed open leaves the reader
        // as it was.
        writer_.open(fileName, platform::TextWriter::Mode::AppendExisting);
        reader_.close();
    } catch (const platform::FileError& e) {
        app_->msgBox(e.description() + " " + e.path(), ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
    }
}

// On success the reader stays open as the instance's stream; GetFirstLine closes it,
// GetFileContent does not.
std::vector<std::string> clsFileTransaction::readLinesOf(const std::string& fileName, size_t most) {
    OpenFileForReading(fileName);
    std::vector<std::string> lines;
    try {
        while (lines.size() < most && !reader_.eof()) lines.push_back(reader_.readLine());
    } catch (platform::FileError& e) {
        // A line too long to read: a file that cannot be read, told as one.
        CloseFile();
        showReadingBox(*app_, e);
        throw;
    }
    return lines;
}

std::vector<std::string> clsFileTransaction::GetFileContent(const std::string& fileName) {
    std::vector<std::string> lines = readLinesOf(fileName, std::numeric_limits<size_t>::max());
    // The added empty element makes a file of two lines give three elements, and an empty file
    // one.
    lines.emplace_back();
    return lines;
}

std::string clsFileTransaction::GetFirstLine(const std::string& fileName) {
    const std::vector<std::string> lines = readLinesOf(fileName, 1);
    CloseFile();
    return lines.empty() ? std::string() : lines.front();
}

void clsFileTransaction::ResetForm(ui::Form& frm) {
    for (ui::Control* c : frm.controls()) {
        if (c->kind() != ui::Kind::TextBox) continue;
        const std::string& n = c->name();
        if (n == "txt_RNI" || n == "dispfreq" || n == "txt_address" || n == "txt_established" || n == "txtAddress1")
            continue;
        // The kind test at the top of the loop is what makes this cast valid.
        static_cast<ui::TextBox*>(c)->setText("");
    }
}

std::string clsFileTransaction::FindFiles(const std::string&) { return ""; }

void clsFileTransaction::CloseFile() {
    reader_.close();
    writer_.close();
}

void clsFileTransaction::OpenFileForReading(const std::string& path) {
    try {
        reader_.open(path);
    } catch (platform::FileError& e) {
        showReadingBox(*app_, e);
        throw;
    }
    // Reached only when the reader has opened; a failed open leaves the writer untouched.
    writer_.close();
}

// Unlike OpenFileForReading, a failure here shows no box and goes to the caller unmarked.
void clsFileTransaction::OpenFileForWriting(const std::string& path) {
    writer_.open(path, platform::TextWriter::Mode::ReplaceExisting);
    reader_.close();
}

}  // namespace core
