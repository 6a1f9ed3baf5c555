#pragma once
// Reading back the lines of the newspaper pages' records and list-row files
// in the input folder: "$"-separated encoded fields in quotes, led by the key
// of the volume and the certificate they belong to.
#include <array>
#include <string>
#include <vector>

namespace forms::nptemp {

// The text without its quotes.
std::string unquoted(std::string s);
// True when the first four fields (the first without its quote) decode to
// `key`: the volume and the certificate as they stand, the edition and the
// printing centre (fields 2 and 3) as a reader reads them (core::samePlace).
// The fields hold at least four.
bool keyed(const std::vector<std::string>& fields, const std::array<std::string, 4>& key);

}  // namespace forms::nptemp
