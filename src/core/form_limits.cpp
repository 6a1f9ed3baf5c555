/*
 * Checks the counts, indexes and grid sizes read from a file against inclusive limits, and refuses
 * the file with a ColumnError rather than clamping a value.
 */
#include "core/form_limits.h"

#include "core/clsFileTransaction.h"
#include "core/text.h"

namespace core {

void refuseDamaged(const std::string& path) { throw ColumnError(path); }

std::int64_t withinForm(std::int64_t n, std::int64_t most, const std::string& path) {
    if (n < 0 || n > most) refuseDamaged(path);
    return n;
}

std::int64_t withinForm(ui::Application& app, std::int64_t n, std::int64_t most, const std::string& path) {
    try {
        return withinForm(n, most, path);
    } catch (platform::FileError& e) {
        showReadingBox(app, e);
        throw;
    }
}

void gridWithinForm(std::int64_t rows, std::int64_t cols, const std::string& path) {
    withinForm(rows, limits::GridRows, path);
    withinForm(cols, limits::GridCols, path);
    // Both sides have passed their own limits, so the product cannot overflow; 32,767 rows by 12
    // columns still fail here with 393,204 cells.
    if (rows * cols > limits::GridCells) refuseDamaged(path);
}

std::optional<int> countWithin(std::string_view field, std::int64_t most, const std::string& path) {
    std::string_view text = trimSpaces(field);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Every digit is read, so a number past any whole type is beyond the
    // form, never read as some other number.
    std::int64_t n = 0;
    bool beyond = false;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        // Tests n * 10 + digit against `most` before computing it: with 32,767, the text "32768"
        // reaches n = 3276 and digit 8, and 3276 > 3275.
        if (beyond || n > (most - digit) / 10) beyond = true;
        else n = n * 10 + digit;
    }
    // "-0" passes as 0.
    if (beyond || (negative && n != 0)) refuseDamaged(path);
    return static_cast<int>(withinForm(n, most, path));
}

}  // namespace core
