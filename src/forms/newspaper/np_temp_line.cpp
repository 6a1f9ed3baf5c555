#include "forms/newspaper/np_temp_line.h"

#include "core/file_keys.h"
#include "core/text.h"

namespace forms::nptemp {

std::string unquoted(std::string s) {
    std::erase(s, '"');
    return s;
}

bool keyed(const std::vector<std::string>& fields, const std::array<std::string, 4>& key) {
    // The edition and the printing centre, in either order, as a reader reads them.
    return core::decodeField(unquoted(fields[0])) == key[0] && core::decodeField(fields[1]) == key[1] &&
           core::samePlace(core::decodeField(fields[2]), key[2]) &&
           core::samePlace(core::decodeField(fields[3]), key[3]);
}

}  // namespace forms::nptemp
