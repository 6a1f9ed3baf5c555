#include "forms/closing/auditor_certificate.h"

#include "forms/common/documents.h"
#include "forms/common/logo.h"
#include "ui/form.h"

namespace forms::closing {

namespace {
const char* const CrLf = "\r\n";
}  // namespace

std::string auditorCertificateOpening(const ui::Application& app, const ui::Form& form) {
    auto value = [&](const char* name) { return common::html(form.control<ui::Label>(name).caption()); };
    std::string s;
    auto line = [&](const std::string& text) { s += text + CrLf; };
    line("<html><head><style>body,td{font-family:verdana,arial;font-size:12px;}.fontS{font-family:verdana,arial;"
         "font-size:11px;}.fontB{font-size=13px;font-weight:bold;}#tdSpacer{height:8;}</style>");
    line("<title>Velmora - Auditor's certificate</title></head><body bgcolor=white>");
    line("<br>");
    line("<!-- header table --->");
    line("<table cellspacing=1 cellpadding=1 width=625 border=1>");
    line("<tr><td rowspan=2 align=center><img src=\"" + common::html(common::logoAddress(app)) + "\"></td>");
    line("<td align=center><font class=fontB>VELMORA</font></td></tr>");
    line("<tr><td><table cellpadding=1 cellspacing=1 border=0>");
    line("<tr><td><font class=fontS><b>Period :</b> " + value("lblAuditPeriod") + "</font></td>");
    line("<td><font class=fontB>|</font></td>");
    line("<td><font class=fontS><b>Cert No. :</b> " + value("lblCertNum") + "</font></td>");
    line("<td><font class=fontB>|</font></td><td><font class=fontS><b>Publication :</b> " + value("lblPubName") +
         "</font></td></tr>");
    line("<tr><td><font class=fontS><b>Edition :</b> " + value("lblEdition") + "</font></td>");
    line("<td><font class=fontB>|</font></td><td><font class=fontS><b>Printed at :</b> " +
         value("lblPrintingCentre") + "</font></td>");
    line("<td><font class=fontB>|</font></td><td><font class=fontS><b>Frequency :</b> " + value("lblFreq") + " - " +
         value("lblCirculationSel") + "</font></td></tr>");
    line("</table>");
    line("</td></tr></table>");
    line("<!-- header table ends --->");
    line("<br><br>");
    line("<!--- main table starts --->");
    line("<table width=625 border=0>");
    line("<tr><td align=center>");
    line("<u><font class=fontB>AUDITOR'S CERTIFICATE</font></u>");
    return s;
}

std::string auditorCertificateClosing() {
    std::string s;
    for (const char* l : {"<!-- main table ends --->",
                          "<br><br><br><br>",
                          "<!-- footer table starts --->",
                          "<table cellspacing=1 cellpadding=1 width=625 border=0>",
                          "<tr>",
                          "<td valign=top width=220>Subject to our report no. </td>",
                          "<td valign=top width=220 align=center>dated</td>",
                          "<td valign=top align=center><u>attached</u><br>none</td>",
                          "</tr>",
                          "</table>",
                          "<br><br><br><br>",
                          "<table cellspacing=1 cellpadding=1 width=625 border=0>",
                          "<tr>",
                          "<td valign=top width=220>Place :<br><br>Date :</td>",
                          "<td align=right>",
                          "<table>",
                          "<tr><td valign=top>(Signed)</td>",
                          "<td align=center>_________________________<br>(Auditors)</td></tr>",
                          "</table>",
                          "</td></tr></table>",
                          "<!-- footer table ends -->",
                          "</body></html>"})
        s += std::string(l) + CrLf;
    return s;
}

}  // namespace forms::closing
