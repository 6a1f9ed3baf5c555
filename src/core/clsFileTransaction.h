#pragma once
// File services: named columns of the delimited master files, list helpers,
// whole text files, and the partial-save sets in which a form keeps its work.
// An instance keeps the file it opened last until the next open or its end;
// no instance is shared between forms.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files.h"

namespace ui {
class Application;
class Form;
}  // namespace ui

namespace core {

class SavedFiles;

// A column file that cannot be read as one: an empty file, an empty first line,
// or a line without the field of the column; also a row that a master file
// lacks. Number 9, "Subscript out of range"; a failure of reading the file, so
// its box is the reading box, "Error: Subscript out of range " and the path.
class ColumnError : public platform::FileError {
public:
    explicit ColumnError(std::string path);
};

// A name in a file the organisation ships that the documents cannot hold: one
// of its characters is outside their code page (a name written in Devanagari,
// say). Its box names the name, the character and the file, so that nothing
// prints it as other letters.
class UnwritableName : public platform::FileError {
public:
    UnwritableName(std::string path, const std::string& name, const std::string& character);
};

// Raises UnwritableName, its box shown, for the first of `fields` read from
// `path` that the documents cannot hold; nothing when they can hold them all.
void requireWritable(ui::Application& app, const std::string& path, const std::vector<std::string>& fields);

// A partial save that could not write its set. The box has been shown already
// and the previous set is whole; callers stop without a further message.
class SaveFailed : public platform::FileError {
public:
    SaveFailed(int number, std::string path) : platform::FileError(number, std::move(path)) { markShown(); }
};

// Shows the reading box of a file that could not be read ("Error: ", the
// description and the path; critical, titled "Error") and marks the error as
// shown, so that the event dispatch shows no second box for it.
void showReadingBox(ui::Application& app, platform::FileError& e);
// The same box for a file that could not be read or written, unless it has
// been shown already.
void reportFileError(ui::Application& app, const platform::FileError& e);

class clsFileTransaction {
public:
    // `app` shows the message boxes.
    explicit clsFileTransaction(ui::Application& app);
    ~clsFileTransaction();
    clsFileTransaction(const clsFileTransaction&) = delete;
    clsFileTransaction& operator=(const clsFileTransaction&) = delete;

    // The application that shows the instance's boxes.
    ui::Application& app() const { return *app_; }

    // One entry per run of equal values (without regard to case, spelled as first
    // met), then two empty elements. The last input element is not looked at.
    std::vector<std::string> MakeUniqueVals(const std::vector<std::string>& arrToMakeUnique);
    // k = elements other than `intToRem` below the upper bound; elements 0 to k.
    std::vector<std::int32_t> RemoveZero(const std::vector<std::int32_t>& arrToRemZero, std::int32_t intToRem);
    // j = elements not equal to `strToRem` (any case) below the upper bound;
    // elements 0 to j and one empty element.
    std::vector<std::string> RemoveBlank(const std::vector<std::string>& arrToRemBlank, const std::string& strToRem);
    // Writes the column read last into a grid column or, for "list", a list.
    // A grid takes a row for each line of the file: a file of more lines than
    // a grid holds (form_limits.h) is damaged: its box, then ColumnError
    // (shown), the grid untouched.
    void FillVals(ui::Form& frmName, const std::string& ctrlToFill, const std::string& ctrlType, std::int32_t colNum);
    // "One": {1, row, 0} for the first matching row, else n + 1 zeros. "All": the
    // matching rows from index 0, zeros after (n + 1 elements). Any case.
    std::vector<std::int32_t> CompareVals(const std::string& fileName, const std::string& fldName,
                                          const std::string& val, const std::string& valsToCheck,
                                          const std::string& deLimiter);
    // Column `fldName` of a column file of n lines: n + 1 texts, element 0 the
    // header cell, element i line i, element n a copy of line n - 1. A file that
    // cannot be opened, or holds a line too long to read (75): the "Error: "
    // box, then platform::FileError; a line without the field: the same box
    // for ColumnError, then ColumnError.
    std::vector<std::string> fillarray(const std::string& fileName, const std::string& fldName,
                                       const std::string& deLimiter);
    std::vector<std::string> ArrString(const std::string& str, const std::string& deLimiter);
    bool FileExists(const std::string& fileName);
    // Creates the file empty, replacing one that exists; a missing folder: FileError.
    void CreateFile(const std::string& fileName);
    // Replaces the content of an existing file with exactly `strToWrite`; a
    // missing file: FileError, without a box.
    void WriteToFile(const std::string& fileName, const std::string& strToWrite);
    // Opens an existing file for appending as the instance's stream; a failure
    // shows its box and returns.
    void OpenFileForAppending(const std::string& fileName);
    // Every line, then one empty element. A file that cannot be opened or
    // holds a line too long to read: the "Error: " box, then platform::FileError
    // (marked shown).
    std::vector<std::string> GetFileContent(const std::string& fileName);
    // Line 0 of the file alone ("" for an empty file); what follows it is
    // never read. Failures as for GetFileContent, a first line too long to
    // read among them.
    std::string GetFirstLine(const std::string& fileName);
    // Empties every text box but the five that hold the member's fixed details.
    void ResetForm(ui::Form& frm);
    // Writes the form's nine files under the base; see clsFileTransaction_partialsave.cpp.
    // A failure shows its box and throws SaveFailed, leaving the previous set whole.
    void DoPartialSave(ui::Form& frmName, const std::string& fileToCreate);
    // Sets the form's controls from the set under the base, read whole under
    // its folder's lock (after what a save cut short left there is undone)
    // and put back once the lock is let go. False, with nothing set and no
    // box, when the set has no Labels.txt; a file of it that cannot be read
    // shows its box when the restore comes to it. A folder that another copy
    // keeps busy: its box, then platform::FolderBusy (shown), nothing set. A
    // file that gives a count or an index beyond what a form holds
    // (form_limits.h), or that names a grid twice, is damaged: its box, then
    // ColumnError (shown), nothing set.
    bool RetrievePartialSave(ui::Form& frmName, const std::string& fileName);
    std::string FindFiles(const std::string& strFileToFind);
    // False when no file of the set exists or one cannot be deleted; true once
    // deleted. A folder that another copy keeps busy deletes nothing and raises
    // platform::FolderBusy (a deletion kept from it), no box shown.
    bool ClearAll(const std::string& strFileName);
    // Copies the set, read whole under its folder's lock, into the folder as
    // one unit. False when no file of the set exists, or one cannot be read or
    // copied (the folder's files then as they were); true once copied.
    // FolderBusy when another copy keeps the set's folder or that folder busy:
    // nothing is copied.
    bool SaveFiles(const std::string& strPathToSave, const std::string& strFileName);

private:
    void CloseFile();
    // At most `most` lines of the file from its start; a line too long to read
    // shows the "Error: " box and raises platform::FileError (marked shown).
    std::vector<std::string> readLinesOf(const std::string& fileName, size_t most);
    void OpenFileForReading(const std::string& path);
    void OpenFileForWriting(const std::string& path);

    // The columns of a file of the set as read; false when the file cannot be
    // read as a column file (after its box when it could not be read at all).
    struct Columns;
    bool readColumns(const SavedFiles& files, const std::string& path, const std::vector<std::string>& names,
                     Columns& out);

    ui::Application* app_;
    // The instance's stream (the last file opened): a reader or a writer.
    platform::TextReader reader_;
    platform::TextWriter writer_;
    // The column that fillarray read last, which FillVals writes.
    struct LastColumn {
        std::string file, field, delimiter;
    };
    std::optional<LastColumn> arrLastColumn;
};

}  // namespace core
