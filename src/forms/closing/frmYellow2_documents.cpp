// The documents of the auditor's certificate of a periodical: the printable
// certificate (the shared frame around this form's body) and the record for
// the organisation with its 42 hidden fields. Every value taken from the form
// or a file is HTML-escaped once.
#include <functional>

#include "forms/closing/auditor_certificate.h"
#include "forms/closing/frmYellow2.h"
#include "forms/common/documents.h"
#include "ui/application.h"

namespace forms {

namespace {

using common::html;
const std::string CrLf = "\r\n";
const std::string Spacer = "<tr><td id=tdSpacer></td></tr>";

}  // namespace

std::string frmYellow2::bookList(const std::string& group, char letter, int offset) const {
    std::string list;
    for (ui::CheckBox* box : array<ui::CheckBox>(group)) {
        if (box->value() != 1) continue;
        if (!list.empty()) list += ",";
        list += letter + std::to_string(*box->index() + offset);
    }
    return list;
}

std::string frmYellow2::printableCertificate() const {
    std::string s = closing::auditorCertificateOpening(app(), *this);
    auto line = [&](const std::string& text) { s += text + CrLf; };
    auto spacer = [&](int n = 1) {
        for (int i = 0; i < n; ++i) line(Spacer);
    };
    auto heading = [&](const std::string& text) { line("<tr><td><font class=fontB>" + text + "</font></td></tr>"); };
    auto para = [&](const char* box) { line("<tr><td><p align=justify>" + html(paragraph(box)) + "</td></tr>"); };
    auto item = [&](const std::string& label, const char* box) {
        line(label);
        line("<td>" + html(paragraph(box)) + "</td></tr>");
    };
    auto book = [&](const char* group, int k) -> std::string {
        const ui::Control* c = find(group, k);
        const auto* box = dynamic_cast<const ui::CheckBox*>(c);
        if (!box || box->value() != 1) return "<td></td>";
        return "<td><font class=fontS>" + html(box->caption()) + "</font></td>";
    };

    // 1. The note and 2. the certifying sentence.
    line("<br><font class=fontS>(No cancellation,amendment or addition is permissible but a separate report may be "
         "appended to the Certificate, if necessary)</font></td></tr>");
    spacer(2);
    line("<tr><td><p align=justify>");
    line("We have examined the undermentioned books and records of ");
    line("<font class=fontB>" + html(txtPublisher.text()) + "</font>");
    line("(name of publisher/proprietors) and having carried out the VLM Audit through its essential stages as "
         "detailed hereinafter,certify that the Average Net Paid sales per Publishing day  ");
    line(" of ");
    line("<font class=fontB>" + html(txtPubName.text()) +
         "</font> (name of Publication) during the period during the period<font class=fontB>" +
         html(txtper.text()) + "</font> ");
    line(" has been arrived at in accordance with the instructions of Velmora, Dornhaven, as given in their booklet "
         "&quot;A Guide to VLM Audit&quot; and ");
    line("notifications issued from time to time. </td></tr>");
    spacer();
    // 3. and 4. The books and records, a cell per box whether ticked or not.
    line("<!--- row for books and records starts --->");
    line("<tr><td align=center><font class=fontB><U>BOOKS & RECORDS</U></font><br><br>(Please state where not "
         "applicable, giving reasons)</font></td></tr>");
    spacer();
    line("<tr><td>");
    line("<table width=100% border=0 cellpadding=1 cellspacing=2>");
    line("<tr>");
    line("<td><font class=fontB><font class=fontS>A. GENERAL</font></font></td>");
    line("<td><font class=fontB><font class=fontS>B. PAPER, PRINTING & DELIVERY</font></font></td>");
    line("<td><font class=fontB><font class=fontS>C. AGENTS</font></font></td></tr>");
    for (int k = 0; k <= 5; ++k) {
        line("<tr>");
        line(book("chkGeneral", k));
        line(book("chkPrintOrders", k));
        line(book("chkAgents", k));
        line("</tr>");
    }
    // 5.
    spacer();
    line("<tr>");
    line("<td><font class=fontB><font class=fontS>D. SUBSCRIBERS</font></font></td>");
    line("<td><font class=fontB><font class=fontS>E. CASH SALES</font></font></td></tr>");
    line("<tr>");
    for (int k = 0; k <= 5; ++k) {
        line("<tr>");
        line(book("chkSubs", k));
        line(book("chkSales", k));
        line("</tr>");
    }
    line("</TABLE></TD></TR>");
    spacer(2);
    // 6. and 7. The first stage.
    line("<tr><td align=center><font class=fontB><U>ESSENTIAL STAGES OF THE VLM AUDIT</U></font></td></tr>");
    spacer();
    heading("FIRST STAGE : NEWSPRINT CONSUMPTION");
    spacer();
    heading("i.");
    para("txtI");
    spacer();
    heading("ii.");
    para("txtii");
    line("<tr><td><font class=fontB> " + html(txtWastagePer.text()) + " %</font></td></tr>");
    para("txtiiA");
    spacer();
    heading("iii.");
    para("txtiii");
    spacer();
    heading("iv.");
    para("txtiv");
    spacer();
    heading("v.");
    para("txtv");
    spacer(3);
    // 8. The second stage.
    heading("SECOND STAGE : DISTRIBUTION");
    spacer();
    heading("i. We have checked :");
    line("<tr><td>");
    line("<table border=0 cellpadding=2 cellspacing=2>");
    line("<tr><td width=10 rowspan=7></td></tr>");
    item("<tr><td width=20 valign=top>a.&nbsp;</td>", "txtcheckeda");
    item("<tr><td valign=top>b. &nbsp;</td>", "txtcheckedb");
    item("<tr><td valign=top>c. &nbsp;</td>", "txtcheckedc");
    item("<tr><td valign=top>d. &nbsp;</td>", "txtcheckedd");
    item("<tr><td valign=top>e. &nbsp;</td>", "txtcheckede");
    item("<tr><td valign=top>f. &nbsp;</td>", "txtcheckedf");
    line("</table></td></tr>");
    spacer();
    // 9.
    heading("ii. We have adjusted from Net paid Sales :");
    line("<tr><td>");
    line("<table border=0 cellpadding=2 cellspacing=2>");
    line("<tr><td width=10 rowspan=3></td></tr>");
    item("<tr><td width=20 valign=top>a.&nbsp;</td>", "txtnetpdsa");
    item("<tr><td width=20 valign=top>b.&nbsp;</td>", "txtb2");
    line("</table></td></tr>");
    spacer(2);
    // 10. and 11. The third stage in four blocks.
    heading("THIRD STAGE : FINANCIAL RECONCILIATION");
    spacer();
    heading("We have checked :");
    line("<tr><td>");
    line("<table border=0 cellpadding=2 cellspacing=2>");
    line("<tr><td width=10 rowspan=13></td></tr>");
    const std::string i = "<tr><td>&nbsp;&nbsp;&nbsp;&nbsp;i&nbsp;&nbsp;</td>";
    const std::string ii = "<tr><td>&nbsp;&nbsp;&nbsp;&nbsp;ii&nbsp;&nbsp;</td>";
    auto block = [&](const std::string& title, const std::function<void()>& rows) {
        line("<tr><td valign=top><font class=fontB>" + title + "</td></tr>");
        line("<tr><td>");
        line("<table cellpadding=0 cellspacing=0 border=0>");
        rows();
        line("</table>");
        line("</td></tr>");
        spacer();
    };
    block("a.&nbsp;CASH SALES", [&] {
        item(i, "txti3");
        item(ii, "txtii3");
    });
    block("b.&nbsp;SUBSCRIPTION SALES", [&] {
        item(i, "txtiii3");
        item(ii, "txtiv3");
    });
    block("c.&nbsp;AGENCY SALES", [&] {
        item(i, "txtagslsi");
        item(ii, "txtagslsii");
        item("<tr><td>&nbsp;&nbsp;&nbsp;&nbsp;iii&nbsp;&nbsp;</td>", "txtagslsiii");
        item("<tr><td valign=top>&nbsp;&nbsp;&nbsp;&nbsp;iv&nbsp;&nbsp;</td>", "txtagslsiv");
        item("<tr><td valign=top>&nbsp;&nbsp;&nbsp;&nbsp;v &nbsp;&nbsp;</td>", "txtagslsv");
        item("<tr><td valign=top>&nbsp;&nbsp;&nbsp;&nbsp;vi&nbsp;&nbsp;</td>", "txtagslsvi");
        item("<tr><td valign=top>&nbsp;&nbsp;&nbsp;&nbsp;vii&nbsp;&nbsp;</td>", "txtagslsvii");
    });
    block("d.&nbsp;CASH RECEIPTS AND PAYMENTS", [&] {
        line("<tr><td colspan=2 id=tdSpacer></td></tr>");
        line("<tr><td colspan=2>We also confirm that:</td></tr>");
        line("<tr><td colspan=2 id=tdSpacer></td></tr>");
        line("<tr><td valign=top>&nbsp;&nbsp;&nbsp;&nbsp;i&nbsp;&nbsp;&nbsp;</td>");
        line("<td><p align=justify>" + html(paragraph("txtcrpi")) + "</td></tr>");
        line("<tr><td colspan=2 id=tdSpacer></td></tr>");
        line("<tr><td valign=top>&nbsp;&nbsp;&nbsp;&nbsp;ii&nbsp;&nbsp;&nbsp;</td>");
        line("<td><p align=justify>" + html(paragraph("txtcrpii")) + "</td></tr>");
    });
    // 12.
    line("</table></td></tr>");
    line("</table>");
    return s + closing::auditorCertificateClosing();
}

std::string frmYellow2::recordForOrganisation(const std::string& currentVolume) const {
    auto caption = [&](const ui::Label& l) { return html(l.caption()); };
    std::string s = "<!--------------------------- VELMORA -------------------------"
                    "------------------------- AREA BREAKDOWN STATEMENT -------------------------"
                    "--!>";
    s += "<HTML><Title>Velmora</Title><Body><DIV align=Center>For Velmora</div>";
    s += "<DIV align=Center bgcolor=gray><B>Certificate Number:" + caption(lblCertNum) + "</B></div><BR>";
    s += "<DIV align=Center bgcolor=gray><B>Name of the publication:" + caption(lblPubName) + "</B></div><BR>";
    s += "<DIV align=Center bgcolor=gray><B>Edition:" + caption(lblEdition) + "</B></div><BR>";
    s += "<DIV align=Center bgcolor=gray><B>Printing Centre:" + caption(lblPrintingCentre) + "</B></div><BR>";
    s += "<DIV align=Center><B>Please send this file to the Velmora</B></div>";
    s += "<FORM>";
    auto field = [&](const char* name, const std::string& value) {
        s += std::string("<input type=hidden name=") + name + " value=\"" + value + "\">";
    };
    field("certno", caption(lblCertNum));
    field("frequency", caption(lblFreq));
    field("period", html(currentVolume));
    field("pubfrom", caption(lblEdition));
    field("printedat", caption(lblPrintingCentre));
    field("day", caption(lblCirculationSel));
    field("audcer1", html(txtPublisher.text()));
    field("audcer2", html(txtPubName.text()));
    field("audcer3", html(txtper.text()));
    field("general", bookList("chkGeneral", 'a', 1));
    field("paper", bookList("chkPrintOrders", 'b', 5));
    field("agent", bookList("chkAgents", 'c', 11));
    field("subscriber", bookList("chkSubs", 'd', 16));
    field("cash", bookList("chkSales", 'e', 18));
    const std::pair<const char*, const char*> paragraphs[] = {
        {"f1", "txtI"},          {"f2", "txtii"},          {"wastage", "txtWastagePer"}, {"f2i", "txtiiA"},
        {"f3", "txtiii"},        {"f4", "txtiv"},          {"f5", "txtv"},               {"sla", "txtcheckeda"},
        {"slb", "txtcheckedb"},  {"slc", "txtcheckedc"},   {"sld", "txtcheckedd"},       {"sle", "txtcheckede"},
        {"slf", "txtcheckedf"},  {"s2a", "txtnetpdsa"},    {"s2b", "txtb2"},             {"ta1", "txti3"},
        {"ta2", "txtii3"},       {"tb1", "txtiii3"},       {"tb2", "txtiv3"},            {"tc1", "txtagslsi"},
        {"tc2", "txtagslsii"},   {"tc3", "txtagslsiii"},   {"tc4", "txtagslsiv"},        {"tc5", "txtagslsv"},
        {"tc6", "txtagslsvi"},   {"tc7", "txtagslsvii"},   {"td1", "txtcrpi"},           {"td2", "txtcrpii"},
    };
    for (const auto& [name, box] : paragraphs) field(name, html(paragraph(box)));
    s += "</form></body></html>";
    return s + CrLf;
}

}  // namespace forms
