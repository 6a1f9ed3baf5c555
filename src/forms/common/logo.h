#pragma once
// The organisation's logo as the printable copies link it.
#include <string>

namespace ui {
class Application;
}

namespace forms::common {

// The file:// address of inputfiles/vlmlogo.gif in the program folder, every
// byte outside letters, digits and "-._~/" percent-encoded.
std::string logoAddress(const ui::Application& app);

}  // namespace forms::common
