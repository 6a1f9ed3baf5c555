#pragma once
// The frame of a printable auditor's certificate, shared by the periodical's
// and the newspaper's: the opening lines with the logo and the return header,
// and the closing lines with the signature block. The writing form's body
// goes between them and closes its own rows and tables.
#include <string>

namespace ui {
class Application;
class Form;
}  // namespace ui

namespace forms::closing {

// The opening lines (each ended by CR LF), the header taken from the form's
// seven header captions, every value HTML-escaped.
std::string auditorCertificateOpening(const ui::Application& app, const ui::Form& form);
// The closing lines, each ended by CR LF.
std::string auditorCertificateClosing();

}  // namespace forms::closing
