#include "ui/list_print.h"

#include <cstring>

namespace ui {

namespace {

constexpr std::uint64_t kGolden = 0x9e3779b97f4a7c15ULL;
// Where the two halves of a print start: unrelated constants (the digits of pi).
constexpr std::uint64_t kSeedA = 0x243f6a8885a308d3ULL, kSeedB = 0x13198a2e03707344ULL;

// A mixing of 64 bits in which every bit of the input moves about half the
// bits of the output; one to one, so no two inputs mix alike.
std::uint64_t mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return x;
}

std::uint64_t rotated(std::uint64_t x) { return (x << 32) | (x >> 32); }

}  // namespace

std::string Print::hex() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(32, '0');
    for (int i = 0; i < 16; ++i) {
        out[static_cast<size_t>(15 - i)] = digits[(a >> (4 * i)) & 0xf];
        out[static_cast<size_t>(31 - i)] = digits[(b >> (4 * i)) & 0xf];
    }
    return out;
}

// Each half reads the text eight bytes at a time, in a chain of its own, and
// ends with the text's length (the last bytes are padded with zeros).
Print printOf(std::string_view text, std::uint64_t slot) {
    std::uint64_t a = mix(slot ^ kSeedA), b = mix(slot + kSeedB);
    const char* p = text.data();
    size_t left = text.size();
    for (; left >= 8; left -= 8, p += 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        a = mix(a ^ w);
        b = mix(b + rotated(w)) * kGolden;
    }
    if (left > 0) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, left);
        a = mix(a ^ w);
        b = mix(b + rotated(w)) * kGolden;
    }
    return {mix(a ^ text.size()), mix(b + text.size() * kGolden)};
}

Print printOf(std::uint64_t number, std::uint64_t slot) {
    return {mix(mix(slot ^ kSeedA) ^ number), mix(mix(slot + kSeedB) + rotated(number)) * kGolden};
}

Print RowPrints::placed(const Print& row, std::size_t i) {
    const auto place = static_cast<std::uint64_t>(i) + 1;
    return {mix(row.a + place * kGolden), mix(row.b ^ mix(place ^ kSeedB))};
}

void RowPrints::start(std::vector<Print> rows) {
    rows_ = std::move(rows);
    whole_ = {};
    for (size_t i = 0; i < rows_.size(); ++i) whole_ += placed(rows_[i], i);
    kept_ = true;
}

void RowPrints::drop() {
    kept_ = false;
    rows_ = {};
    whole_ = {};
}

void RowPrints::set(std::size_t i, const Print& row) {
    whole_ -= placed(rows_[i], i);
    rows_[i] = row;
    whole_ += placed(row, i);
}

void RowPrints::insert(std::size_t i, const Print& row) {
    // The rows from i on move one place down.
    for (size_t j = rows_.size(); j-- > i;) {
        whole_ -= placed(rows_[j], j);
        whole_ += placed(rows_[j], j + 1);
    }
    rows_.insert(rows_.begin() + static_cast<long>(i), row);
    whole_ += placed(row, i);
}

void RowPrints::erase(std::size_t i) {
    whole_ -= placed(rows_[i], i);
    // The rows after i move one place up.
    for (size_t j = i + 1; j < rows_.size(); ++j) {
        whole_ -= placed(rows_[j], j);
        whole_ += placed(rows_[j], j - 1);
    }
    rows_.erase(rows_.begin() + static_cast<long>(i));
}

void RowPrints::resize(std::size_t n, const Print& added) {
    for (size_t j = n; j < rows_.size(); ++j) whole_ -= placed(rows_[j], j);
    for (size_t j = rows_.size(); j < n; ++j) whole_ += placed(added, j);
    rows_.resize(n, added);
}

}  // namespace ui
