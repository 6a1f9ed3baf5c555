#pragma once
// The organisation's postal address, shown under its name on the Yellow
// screens and in their documents: three lines (building and floor, street and
// estate, city and postal code), or joined on one line where a document has
// room for one.
#include <string>

namespace forms::common {

inline constexpr const char* PostalAddressLines[3] = {
    "Velmora House, 4th Floor",
    "12 Harbour Road, Lotus Industrial Estate",
    "Mumbai 400 013",
};

// The three lines joined by ", " for a document that has one line for them.
inline std::string postalAddressOneLine() {
    return std::string(PostalAddressLines[0]) + ", " + PostalAddressLines[1] + ", " + PostalAddressLines[2];
}

}  // namespace forms::common
