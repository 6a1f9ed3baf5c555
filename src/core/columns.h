#pragma once
// Reading the fields of the lines of a column file.
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TextReader;
}

namespace core {

// The position of column `name` in a header line: the first cell from the left
// that, without its trailing spaces, equals `name` without regard to case; 0
// when none does; -1 when the header has no cells (an empty line).
int findColumn(std::string_view header, std::string_view name, std::string_view delimiter);

// Field `index` of a line cut at `delimiter`; false when the line has no such
// field (an empty line has none).
bool fieldAt(std::string_view line, std::string_view delimiter, int index, std::string& out);
// The same as a view into the line.
bool fieldAt(std::string_view line, std::string_view delimiter, int index, std::string_view& out);

// The fields of some columns of a column file, line after line, from a reader
// at the start of the file. The header line finds each column (findColumn) and
// every line is cut by fieldAt. A line is not converted from the file's code
// page: only the fields asked for as text are, and ASCII needs no conversion.
// Failures raise ColumnError (clsFileTransaction.h) naming the reader's file.
class ColumnCursor {
public:
    // Reads the header line: an empty file, an empty first line, or a header
    // without the field of one of the columns is a ColumnError.
    ColumnCursor(platform::TextReader& reader, const std::vector<std::string>& names, std::string_view delimiter);

    // The header's cell of each column.
    const std::vector<std::string>& header() const { return header_; }
    // Moves to the next line; false at the end of the file. A line without the
    // field of one of the columns is a ColumnError.
    bool next();
    // Field k of the current line as the bytes of the file (Windows-1252); the
    // view holds until the next call of next().
    std::string_view bytes(size_t k) const { return fields_[k]; }
    // Field k of the current line as text.
    std::string text(size_t k) const;

private:
    platform::TextReader& reader_;
    std::string delimiter_;
    bool asciiDelimiter_;          // else each line is cut after its conversion
    std::vector<int> at_;          // the field of each column
    size_t lastAt_ = 0;            // the last of them
    std::vector<size_t> cuts_;     // where the delimiters after the fields up to it stand in the line
    std::vector<std::string> header_;
    std::vector<std::string_view> fields_;
    std::vector<std::string> converted_;  // the fields of a line cut after its conversion
};

}  // namespace core
