#pragma once
// Reading the fields of the lines of a column file.
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The position of column `name` in a header line: the first cell from the left
// that, without the white space at its ends, equals `name` without regard to
// case; 0 when none does; -1 when the header has no cells (an empty line).
int findColumn(std::string_view header, std::string_view name, std::string_view delimiter);

// Field `index` of a line cut at `delimiter`; false when the line has no such
// field (an empty line has none).
bool fieldAt(std::string_view line, std::string_view delimiter, int index, std::string& out);
// The same as a view into the line.
bool fieldAt(std::string_view line, std::string_view delimiter, int index, std::string_view& out);

// The fields of some columns of a column file the organisation ships, line
// after line. The file is read whole by platform::readShippedLines, so its
// encoding and line ends are known from the file. The first line that is not
// blank is the header, which finds each column (findColumn); every further
// line that is not blank is a row, cut by fieldAt. A field is taken without
// the white space at its ends (platform::trimField). Failures raise
// ColumnError (clsFileTransaction.h) naming the file; a file that cannot be
// opened raises platform::FileError.
class ColumnCursor {
public:
    // Reads the file and its header: a file without a line that is not blank,
    // or a header without the field of one of the columns, is a ColumnError.
    ColumnCursor(const std::string& path, const std::vector<std::string>& names, std::string_view delimiter);

    // The header's cell of each column.
    const std::vector<std::string>& header() const { return header_; }
    // Moves to the next row; false at the end of the file. A row without the
    // field of one of the columns is a ColumnError.
    bool next();
    // Field k of the current row as text (UTF-8), without the white space at
    // its ends; the view holds until the cursor goes.
    std::string_view field(size_t k) const { return fields_[k]; }
    std::string text(size_t k) const { return std::string(fields_[k]); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::vector<std::string> lines_;
    size_t at_line_ = 0;  // the next line to read
    std::string delimiter_;
    std::vector<int> at_;  // the field of each column
    std::vector<std::string> header_;
    std::vector<std::string_view> fields_;
};

}  // namespace core
