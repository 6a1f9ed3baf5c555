#pragma once
// What the kinds of control share in their behaviour: the files that hold it.
#include <string>

namespace ui::controls_detail {

inline const std::string kEmpty;

[[noreturn]] void invalidValue();

std::string lower(std::string s);

}  // namespace ui::controls_detail
