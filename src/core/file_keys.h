#pragma once
// The file keys under which a return's saves and documents are named. Every
// part goes through the key-part rule (platform::keyPart), so a caption with
// "/" or "\" never reaches another folder.
#include <string>
#include <string_view>

namespace core {

// The White Form's key: certificate number, audit period and edition.
std::string whiteKey(std::string_view certNo, std::string_view period, std::string_view edition);

// The key of a Yellow return: certificate number, audit period, edition,
// printing centre ("-" for a combined edition), frequency of issue and
// circulation, one after another without separators. A circulation that
// reads "N.A." (in any letter case) is left out.
std::string yellowKey(std::string_view certNo, std::string_view period, std::string_view edition,
                      std::string_view centre, std::string_view frequency, std::string_view circulation);

}  // namespace core
