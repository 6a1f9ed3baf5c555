#pragma once
// What a form can hold, for every count and index that a reader takes from a
// file: the rows and columns of a grid, the rows of a list, the indexes of a
// control array. No real form comes near these: a member adds rows one at a
// time, and the widest plan has twelve columns. They keep what a damaged file
// can make the program hold small. A file that gives a count or an index
// beyond them is damaged, and its reader refuses it whole, before it sets
// anything, with the box that names a file that could not be read as one
// ("Error: Subscript out of range " and the path).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ui {
class Application;
}

namespace core {

namespace limits {
// A grid holds at most GridRows rows and GridCols columns, and GridCells cells
// in all (21,845 rows of the widest plan's twelve columns).
inline constexpr std::int64_t GridRows = 32'767;
inline constexpr std::int64_t GridCols = 255;
inline constexpr std::int64_t GridCells = 262'144;
// A list (a combo box's items, a list view's rows, the entries an annexure
// list shows) holds at most ListRows rows.
inline constexpr std::int64_t ListRows = 32'767;
// The elements of a control array are numbered 0 to ArrayIndex.
inline constexpr std::int64_t ArrayIndex = 32'767;
// The serial numbers of a list's entries run to Serial: 18 digits, so that
// the numbers after it never overflow a 64-bit whole number. A line whose
// serial lies beyond is kept, and numbered as none (no line a serial number
// seeks), as the annexures' rule of serial numbers says.
inline constexpr std::int64_t Serial = 999'999'999'999'999'999;
}  // namespace limits

// The one way a reader refuses a damaged file (one beyond what a form holds,
// or one that names a record twice): a ColumnError naming it
// (clsFileTransaction.h), whose box is the reading box.
[[noreturn]] void refuseDamaged(const std::string& path);
// `n` when it lies within 0 to `most`; else the file is refused.
std::int64_t withinForm(std::int64_t n, std::int64_t most, const std::string& path);
// The same for a reader that shows a file's box where it reads it: the box is
// shown, and the ColumnError raised marked shown.
std::int64_t withinForm(ui::Application& app, std::int64_t n, std::int64_t most, const std::string& path);
// A grid of `rows` rows and `cols` columns when it lies within what a grid
// holds (GridRows, GridCols, GridCells); else the file is refused.
void gridWithinForm(std::int64_t rows, std::int64_t cols, const std::string& path);
// A count or an index that a field of the file at `path` gives: none when the
// field holds no whole number (spaces, an optional sign and digits), which the
// reader treats as it always has; the number when it lies within 0 to `most`,
// however many digits it is written with; else the file is refused.
std::optional<int> countWithin(std::string_view field, std::int64_t most, const std::string& path);

}  // namespace core
