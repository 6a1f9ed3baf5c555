/*
 * Builds the HTML for the head of a printed return as one string. printableHead reads the captions
 * from the form's labels, escapes them and adds line after line to the head; logoAddress gives it
 * the picture's address, built from the program folder. No file is written here.
 */
#include "forms/common/logo.h"

#include <cstdio>

#include "forms/common/documents.h"
#include "platform/paths.h"
#include "ui/application.h"
#include "ui/form.h"

namespace forms::common {

std::string logoAddress(const ui::Application& app) {
    const std::string path = platform::join(platform::join(app.path(), "inputfiles"), "vlmlogo.gif");
    std::string out = "file://";
    // Unsigned, because a byte from 0x80 up would be negative in a signed char, and %02X would
    // then print it sign-extended, as FFFFFFC3 for C3.
    for (unsigned char c : path) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the closing null: a space (0x20) becomes
            // %20, a colon %3A.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string printableHead(const ui::Form& form, bool annexure) {
    auto cap = [&form](const char* name) { return html(form.control<ui::Label>(name).caption()); };
    std::string head;
    auto line = [&head](const std::string& s) { head += s + "\r\n"; };
    line("<html><head>" + charsetDeclaration() +
         "<style>body,td{font-family:verdana,arial;font-size:12px;}.fontS{font-family:verdana,arial;"
         "font-size:11px;}.fontB{font-size=13px;font-weight:bold;}#tdSpacer{height:8;}</style>");
    line("<title>Velmora - Auditor's certificate</title></head><body bgcolor=white>");
    line("<br>");
    line("<!-- header table --->");
    line("<table cellspacing=1 cellpadding=1 width=625 border=1>");
    line("<tr><td rowspan=2 align=center><img src=\"" + html(logoAddress(form.app())) + "\"></td>");
    line("<td align=center><font class=fontB>VELMORA</font></td></tr>");
    line("<tr><td><table cellpadding=1 cellspacing=1 border=0>");
    line("<tr><td><font class=fontS><b>Period :</b> " + cap("lblAuditPeriod") + "</font></td>");
    line("<td><font class=fontB>|</font></td>");
    line("<td><font class=fontS><b>Cert No. :</b> " + cap("lblCertNum") + "</font></td>");
    // The std::string makes the first + join strings, as two character pointers cannot be added.
    line(std::string("<td><font class=fontB>|</font></td><td><font ") + (annexure ? "clas" : "class") +
         "=fontS><b>Publication :</b> " + cap("lblPubName") + "</font></td></tr>");
    line("<tr><td><font class=fontS><b>Edition :</b> " + cap("lblEdition") + "</font></td>");
    line("<td><font class=fontB>|</font></td><td><font class=fontS><b>Printed at :</b> " + cap("lblPrintingCentre") +
         "</font></td>");
    line("<td><font class=fontB>|</font></td><td><font class=fontS><b>Frequency :</b> " + cap("lblFreq") + " - " +
         cap("lblCirculationSel") + "</font></td></tr>");
    line("</table>");
    line("</td></tr></table>");
    line("<!-- header table ends --->");
    // Both tables are closed by now, but body and html are still open, so the page's content can
    // follow.
    return head;
}

}  // namespace forms::common
