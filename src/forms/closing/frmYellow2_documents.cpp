// The documents of the auditor's certificate of a periodical: the printable
// certificate (the shared frame around this form's body) and the record for
// the organisation with its 42 hidden fields. Every value taken from the form
// or a file is HTML-escaped once.
#include "forms/closing/auditor_certificate.h"
#include "forms/closing/frmYellow2.h"
#include "forms/common/documents.h"
#include "ui/application.h"

namespace forms {

namespace {

using common::html;
// Turns the filled certificate form into two HTML texts and saves nothing itself:
// cmdSubmit_Click() stages both strings in one unit. The printable text goes through a
// CertificateWriter, with this code giving the sentences and headings in page order and the writer
// adding the shared parts, while the record is put together by plain string appends. The ticked
// books reach both texts, as cells in the certificate and as coded lists from bookList() in the
// record.
const std::string CrLf = "\r\n";

}  // namespace

std::string frmYellow2::bookList(const std::string& group, char letter, int offset) const {
    std::string list;
    for (ui::CheckBox* box : array<ui::CheckBox>(group)) {
        if (box->value() != 1) continue;
        if (!list.empty()) list += ",";
        // Index and offset are added as numbers before the letter goes in front: with letter 'a'
        // and offset 1, ticked boxes 0 and 2 give a1,a3; with 'b' and offset 5, box 0 gives b5.
        // Each box must have an index, as it is dereferenced here. With nothing ticked the list is
        // empty.
        list += letter + std::to_string(*box->index() + offset);
    }
    return list;
}

std::string frmYellow2::printableCertificate() const {
    // w gathers the text that text() returns at the end, so the calls below must stay in page
    // order. Its frame has to leave a table, row and cell open: the first line written here closes
    // a cell and row this method never opened, and the last closes the table.
    closing::CertificateWriter w(*this);
    auto line = [&](const std::string& text) { w.line(text); };

    // 1. The note and 2. the certifying sentence.
    line("<br><font class=fontS>(No cancellation,amendment or addition is permissible but a separate report may be "
         "appended to the Certificate, if necessary)</font></td></tr>");
    w.spacer(2);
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
    w.spacer();
    // 3. and 4. The books and records, a cell per box whether ticked or not.
    line("<!--- row for books and records starts --->");
    line("<tr><td align=center><font class=fontB><U>BOOKS & RECORDS</U></font><br><br>(Please state where not "
         "applicable, giving reasons)</font></td></tr>");
    w.spacer();
    line("<tr><td>");
    line("<table width=100% border=0 cellpadding=1 cellspacing=2>");
    line("<tr>");
    w.bookGroup("A. GENERAL");
    w.bookGroup("B. PAPER, PRINTING & DELIVERY");
    w.bookGroup("C. AGENTS", true);
    // The groups are named in the order of the headings above: chkGeneral under A, chkPrintOrders
    // under B, chkAgents under C. Reordering one list alone would put ticks under the wrong
    // heading.
    w.bookRows({"chkGeneral", "chkPrintOrders", "chkAgents"}, 6);
    // 5.
    w.spacer();
    line("<tr>");
    w.bookGroup("D. SUBSCRIBERS");
    w.bookGroup("E. CASH SALES", true);
    line("<tr>");
    w.bookRows({"chkSubs", "chkSales"}, 6);
    line("</TABLE></TD></TR>");
    w.spacer(2);
    // 6. and 7. The first stage.
    line("<tr><td align=center><font class=fontB><U>ESSENTIAL STAGES OF THE VLM AUDIT</U></font></td></tr>");
    w.spacer();
    w.heading("FIRST STAGE : NEWSPRINT CONSUMPTION");
    w.spacer();
    w.newsprintStages();
    // 8. The second stage.
    w.heading("SECOND STAGE : DISTRIBUTION");
    w.spacer();
    w.heading("i. We have checked :");
    // The table stays open for the items that follow, and the line after them closes it together
    // with the cell and row around it. The same pairing recurs with itemTable(3) and
    // itemTable(13).
    w.itemTable(7);
    w.distributionChecks();
    line("</table></td></tr>");
    w.spacer();
    // 9.
    w.heading("ii. We have adjusted from Net paid Sales :");
    w.itemTable(3);
    w.item("<tr><td width=20 valign=top>a.&nbsp;</td>", "txtnetpdsa");
    w.item("<tr><td width=20 valign=top>b.&nbsp;</td>", "txtb2");
    line("</table></td></tr>");
    w.spacer(2);
    // 10. and 11. The third stage in four blocks.
    w.heading("THIRD STAGE : FINANCIAL RECONCILIATION");
    w.spacer();
    w.heading("We have checked :");
    w.itemTable(13);
    w.financialBlocks();
    // 12.
    line("</table></td></tr>");
    line("</table>");
    return w.text();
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
        // The value is put between double quotes as given, so the caller must escape it first;
        // escaping it here too would escape it twice.
        s += std::string("<input type=hidden name=") + name + " value=\"" + value + "\">";
    };
    field("certno", caption(lblCertNum));
    field("frequency", caption(lblFreq));
    // period carries the volume passed in by the caller; the period typed on the form goes out as
    // audcer3.
    field("period", html(currentVolume));
    field("pubfrom", caption(lblEdition));
    field("printedat", caption(lblPrintingCentre));
    field("day", caption(lblCirculationSel));
    field("audcer1", html(txtPublisher.text()));
    field("audcer2", html(txtPubName.text()));
    field("audcer3", html(txtper.text()));
    // These lists skip html() because they hold only the group letter, numbers and commas.
    field("general", bookList("chkGeneral", 'a', 1));
    field("paper", bookList("chkPrintOrders", 'b', 5));
    field("agent", bookList("chkAgents", 'c', 11));
    field("subscriber", bookList("chkSubs", 'd', 16));
    field("cash", bookList("chkSales", 'e', 18));
    // Each pair is a field name in the record and the text box it is read from, sent in this
    // order. The two often differ, as with s2a from txtnetpdsa, and both are plain strings, so the
    // compiler does not catch a misspelt one.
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
