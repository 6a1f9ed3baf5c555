#pragma once
// Reading one field of a line of a column file.
#include <string>
#include <string_view>

namespace core {

// The position of column `name` in a header line: the first cell from the left
// that, without its trailing spaces, equals `name` without regard to case; 0
// when none does; -1 when the header has no cells (an empty line).
int findColumn(std::string_view header, std::string_view name, std::string_view delimiter);

// Field `index` of a line cut at `delimiter`; false when the line has no such
// field (an empty line has none).
bool fieldAt(std::string_view line, std::string_view delimiter, int index, std::string& out);

}  // namespace core
