#pragma once
// What the kinds of control share in their behaviour: the files that hold it.
#include <string>

namespace ui::controls_detail {

inline const std::string kEmpty;

[[noreturn]] void invalidValue();

std::string lower(std::string s);

// The text of a one-line box: each line break in it (CR LF, CR or LF) is a
// space, so that its words stay apart and no record gets a line from it.
std::string oneLine(const std::string& t);

}  // namespace ui::controls_detail
