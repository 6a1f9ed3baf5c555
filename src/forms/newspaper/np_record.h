#pragma once
// The record for the organisation of the newspaper certificate, <key>NPyellow.htm:
// one line holding a visible summary and a form of hidden fields. Page 1's
// fields open it whatever the circulation; the average's submission from page
// 7-1 adds the fields of pages 2 to 7-1.
#include <string>

namespace ui {
class Application;
class ListView;
}

namespace forms {

class FRMNP1;

namespace nprecord {

// The frame head: banner comment, title, the summary table and "<FORM>". The
// note asks for the file to be sent to `addressee` ("Velmora." or "velmora.").
std::string head(const FRMNP1& one, const std::string& addressee = "Velmora.");
// Page 1's fields, from the certificate number to the period's average: the
// approved auditor's code as page 1 took it with the address it shows, the
// half-year read from the input folder.
std::string page1Fields(ui::Application& app, const FRMNP1& one, const std::string& volume);
// The fields of pages 2 to 7-1, read from the loaded pages.
std::string laterPageFields(ui::Application& app);
// The list's cells after the serial number, each encoded as a record field and
// followed by "|", row after row.
std::string rowList(const ui::ListView& list);
// The code of a circulation ("AVG", "W", "1" … "7"); empty for any other.
std::string splDayCode(const std::string& circulation);
// The record's closing: "</FORM>" and the line end.
std::string tail();

// The return's header from page 1 to the auditor's certificate and the
// distribution centres (with the browser's path when there is one) and to the
// facsimile copies order form, which both roads share; then the order form
// shown and those two kept out of sight. All are made ready for the return
// before any receives it: false when one kept an earlier return's work that
// could not be saved (shown), and then nothing has been handed over or shown;
// false too when the order could not be read (its box shown, its form closed).
[[nodiscard]] bool handOverAndShowFacsimile(ui::Application& app, const FRMNP1& one, const std::string* pathToIE);

}  // namespace nprecord
}  // namespace forms
