#include "forms/common/logo.h"

#include <cstdio>

#include "platform/paths.h"
#include "ui/application.h"

namespace forms::common {

std::string logoAddress(const ui::Application& app) {
    const std::string path = platform::join(platform::join(app.path(), "inputfiles"), "vlmlogo.gif");
    std::string out = "file://";
    for (unsigned char c : path) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace forms::common
