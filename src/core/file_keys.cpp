#include "core/file_keys.h"

#include "core/text.h"
#include "platform/paths.h"

namespace core {

std::string whiteKey(std::string_view certNo, std::string_view period, std::string_view edition) {
    return platform::keyPart(certNo) + platform::keyPart(period) + platform::keyPart(edition);
}

std::string yellowKey(std::string_view certNo, std::string_view period, std::string_view edition,
                      std::string_view centre, std::string_view frequency, std::string_view circulation) {
    std::string key = whiteKey(certNo, period, edition) + platform::keyPart(centre) + platform::keyPart(frequency);
    if (!equalsNoCase(circulation, "N.A.")) key += platform::keyPart(circulation);
    return key;
}

}  // namespace core
