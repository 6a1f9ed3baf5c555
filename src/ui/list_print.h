#pragma once
// A fingerprint of what a list or a table holds, kept as its rows come and go
// and its texts change, so that telling whether it still shows what it showed
// costs the same at any length.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// 128 bits worked out from texts. The same texts in the same places give the
// same print, however they came there; other texts give another print, short
// of a chance of about one in 2^120.
struct Print {
    std::uint64_t a = 0, b = 0;
    bool operator==(const Print&) const = default;
    Print& operator+=(const Print& o) {
        a += o.a;
        b += o.b;
        return *this;
    }
    Print& operator-=(const Print& o) {
        a -= o.a;
        b -= o.b;
        return *this;
    }
    // 32 hexadecimal digits.
    std::string hex() const;
};

// The print of a text standing in place `slot` of its row (a column, a
// sub-item): the same text in another slot prints otherwise. The prints of a
// row's texts add up to the row's print.
Print printOf(std::string_view text, std::uint64_t slot);
// The print of a number (a count, a flag) standing in place `slot`.
Print printOf(std::uint64_t number, std::uint64_t slot);

// The prints of a list's rows in their order, and the print of them all: the
// rows' prints each mixed with its row's place and added up, so that a row
// changed changes the whole by its own print alone, a row added at the end
// adds one, and a row inserted or removed moves only the prints after it (as
// the rows after it move). A row moved to another place changes the whole.
//
// Its owner keeps it in step with its rows only while kept(): a change that
// rewrites every row (a whole new set of rows) drops it, and the owner starts
// it again over its rows when a print is next asked for.
class RowPrints {
public:
    bool kept() const { return kept_; }
    // The prints of every row as they now stand, followed from now on.
    void start(std::vector<Print> rows);
    void drop();

    void set(std::size_t i, const Print& row);
    void insert(std::size_t i, const Print& row);
    void erase(std::size_t i);
    // Rows cut from the end, or rows added there, each printing `added`.
    void resize(std::size_t n, const Print& added);

    const Print& row(std::size_t i) const { return rows_[i]; }
    Print whole() const { return whole_; }

private:
    static Print placed(const Print& row, std::size_t i);
    std::vector<Print> rows_;
    Print whole_;
    bool kept_ = false;
};

}  // namespace ui
