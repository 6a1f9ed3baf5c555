// The column reader. Input: a byte choosing the delimiter, the name of a column,
// a line end, then the column file. fillarray and the column cursor must give
// what the plain reading gives (the file's lines as a reader takes them, each
// converted whole, then cut), and fail where it fails.
#include <optional>
#include <string>
#include <vector>

#include "core/clsFileTransaction.h"
#include "core/columns.h"
#include "fuzz_support.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/shipped_text.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// ASCII of one and three characters, one of the code page outside ASCII, one it lacks, none.
const char* const kDelimiters[] = {",", "#", "=", "%#%", "\u00A7", "\u0100", ""};

// The lines of a column file as its reader takes them: in the encoding its
// bytes give, a byte-order mark at a line's start none of its text, and a
// line that is empty or holds only white space (an editor leaves them) none
// of its lines.
std::vector<std::string> readersLines(const std::string& path) {
    std::vector<std::string> lines = platform::readShippedLines(path);
    std::erase_if(lines, [](const std::string& line) { return platform::isBlankText(line); });
    return lines;
}

// The header cells and the fields of every line, read line by line; none for a file
// that is no column file. The file's lines as the shipped files are read; lines
// that are empty or blank are passed over; a field is taken without the white
// space at its ends.
std::optional<Rows> plainReading(const std::string& path, const std::vector<std::string>& names,
                                 const std::string& delimiter) {
    const std::vector<std::string> lines = readersLines(path);
    if (lines.empty()) return std::nullopt;
    std::vector<int> at;
    for (const std::string& name : names) at.push_back(core::findColumn(lines[0], name, delimiter));
    Rows rows;
    for (const std::string& line : lines) {
        std::vector<std::string> row(names.size());
        for (size_t k = 0; k < names.size(); ++k) {
            std::string_view field;
            if (!core::fieldAt(line, delimiter, at[k], field)) return std::nullopt;
            row[k] = platform::trimField(field);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<Rows> cursorReading(const std::string& path, const std::vector<std::string>& names,
                                  const std::string& delimiter) {
    try {
        core::ColumnCursor cursor(path, names, delimiter);
        Rows rows{cursor.header()};
        while (cursor.next()) {
            std::vector<std::string> row;
            for (size_t k = 0; k < names.size(); ++k) {
                row.push_back(cursor.text(k));
                vlmfuzz::check(cursor.field(k) == row.back(), "a field's view and its text");
            }
            rows.push_back(std::move(row));
        }
        return rows;
    } catch (const core::ColumnError&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string delimiter = kDelimiters[data[0] % std::size(kDelimiters)];
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t nl = rest.find('\n');
    if (nl == std::string_view::npos) return 0;
    const std::vector<std::string> names{platform::fromCp1252(rest.substr(0, nl)), "Town"};

    auto& program = vlmfuzz::Program::get();
    const std::string path = program.file("inputfiles/columns.txt");
    vlmfuzz::writeBytes(path, rest.substr(nl + 1));

    const std::optional<Rows> expected = plainReading(path, names, delimiter);
    vlmfuzz::check(cursorReading(path, names, delimiter) == expected, "the cursor and the plain reading");

    std::optional<std::vector<std::string>> column;
    try {
        column = core::clsFileTransaction(program.app()).fillarray(path, names[0], delimiter);
    } catch (const core::ColumnError&) {
    }
    std::optional<std::vector<std::string>> expectedColumn;
    if (const std::optional<Rows> rows = plainReading(path, {names[0]}, delimiter)) {
        expectedColumn.emplace();
        for (const auto& row : *rows) expectedColumn->push_back(row[0]);
        expectedColumn->push_back(expectedColumn->back());
    }
    vlmfuzz::check(column == expectedColumn, "fillarray and the plain reading");
    return 0;
}
