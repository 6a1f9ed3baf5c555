#pragma once
// The organisation's logo as the printable copies link it, and the head of
// those copies that shows it beside the return's header.
#include <string>

namespace ui {
class Application;
class Form;
}  // namespace ui

namespace forms::common {

// The file:// address of inputfiles/vlmlogo.gif in the program folder, every
// byte outside letters, digits and "-._~/" percent-encoded.
std::string logoAddress(const ui::Application& app);

// The head of a printable copy of a return, each line ended by CR LF: the
// style, the title "Velmora - Auditor's certificate", and the header table
// with the logo and the form's seven header captions, HTML-escaped, up to
// "<!-- header table ends --->". An annexure page writes the font class of
// the publication's name as "clas", the way its readers have it.
std::string printableHead(const ui::Form& form, bool annexure);

}  // namespace forms::common
