#pragma once
// The printable certificate of the newspaper return, <key>NPtoPrintyellow.htm:
// the certificate of pages 1 to 7-1 as HTML tables for the browser's printer,
// one piece per line, every line ended by CR LF. Values typed on the pages are
// HTML-escaped; figures go through the shared number display ("-" for an empty
// entry or "0" where the certificate shows entries, whole numbers for totals).
#include <string>

namespace ui {
class Application;
}

namespace forms::npprint {

// The whole document, read from the loaded pages FRMNP1 to FRMNP71 as they
// stand. Nothing on the pages changes.
std::string printableCertificate(ui::Application& app);

}  // namespace forms::npprint
