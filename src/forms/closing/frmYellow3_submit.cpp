// Submit of the annexure to the incoming certificate: the checks in their
// order, the printable copy, a last partial save, the record without fields,
// and the two closing messages that name the folder to be sent.
#include "forms/closing/frmYellow3.h"
#include "forms/common/documents.h"
#include "forms/common/logo.h"
#include "forms/common/row_waiting.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

namespace {
using common::html;
}  // namespace

// Takes the finished annexure through its checks, turns it into an HTML page and writes the
// documents together with a last save of the form. cmdSubmit_Click leads: it stops for a press
// typed but not added, finds the output folder, runs checksPass, asks for confirmation, and then
// stages both documents, saves and commits. checksPass and printableCopy read the same grid rows
// and boxes, so what was checked is what is printed. An early return leaves the form open with its
// contents, and only a complete run unloads it.
bool frmYellow3::checksPass() {
    bool press = false;
    // Row 0 holds the headings and the last row is the blank one that Add keeps, so the scan
    // covers 1 to rows() - 2. After one Add there are 4 rows and it looks at rows 1 and 2, finding
    // the press in row 2. The name alone decides, because Add refuses a press without one.
    for (int r = 1; r <= MSFlexGrid1.rows() - 2 && !press; ++r) press = !MSFlexGrid1.textMatrix(r, 0).empty();
    if (!press) {
        app().msgBox("Please enter name and address of the printing press.");
        return false;
    }
    // box is a reference, so the same entry serves for the test and for setting the focus.
    // periodicalOnly marks the boxes that Form_Activate disables for a newspaper.
    struct Check {
        ui::TextBox& box;
        const char* message;
        bool periodicalOnly;
    };
    // The order of the entries is the order in which the member is asked, from the top of the form
    // to the bottom. The newspaper times txtNSt and txtNCt are not in the list, so they may stay
    // empty.
    const Check checks[] = {
        {txtDatesForPrinting, "Please Enter Dates for printing", true},
        {txtScheduleForPrinting, "Please Enter Schedule For Printing", true},
        {txtSizeOfPage, "Please Enter Size Of Page", false},
        {txtNumberOfPages, "Please Enter Number Of Pages", false},
        {txtNewprintUsed, "Please Enter make of Newprint Used", false},
        {txtMakePrintingMachines, "Please Enter make of Printing Machines", false},
        {txtPrintingCapacity, "Please Enter Printing Capacity", false},
        {txtNumPrintingUnits, "Please Enter Number of Printing Units", false},
    };
    for (const Check& c : checks) {
        // An entry is passed over when it does not apply or is filled. For a newspaper with
        // nothing typed, the two periodical entries are skipped and the first message is the one
        // for the page size.
        if ((c.periodicalOnly && newspaper_) || !c.box.text().empty()) continue;
        app().msgBox(c.message, ui::Buttons::OK, ui::Icon::Information);
        c.box.setFocus();
        return false;
    }
    return true;
}

// Builds the page as one string and writes no file itself; the caller stages the result. Captions,
// grid cells and box texts go through html() before they enter the markup, and a value added later
// needs the same, or a character such as < in a press name could be read as a tag.
std::string frmYellow3::printableCopy() const {
    // spacer already ends with a line break, so it is appended with s += and not through line(),
    // which would add a second one. It uses crlf, so crlf must stay ahead of it in the
    // declaration.
    const std::string crlf = "\r\n", spacer = "<tr><td id=tdSpacer></td></tr>" + crlf;
    std::string s;
    auto line = [&](const std::string& text) { s += text + crlf; };
    line("<html><head>" + common::charsetDeclaration() +
         "<style>body,td{font-family:verdana,arial;font-size:12px;}.fontS{font-family:verdana,arial;"
         "font-size:11px;}.fontB{font-size=13px;font-weight:bold;}#tdSpacer{height:8;}</style>");
    line("<title>Velmora - Annexure to the incoming certificate</title></head>");
    line("<body bgcolor=white>");
    line("<br>");
    line("<!-- header table --->");
    line("<table cellspacing=1 cellpadding=1 width=625 border=1>");
    line("<tr>");
    line("<td rowspan=2 align=center><img src=\"" + html(common::logoAddress(app())) + "\"></td>");
    line("<td align=center><font class=fontB>VELMORA</font></td>");
    line("</tr>");
    line("<tr><td><table cellpadding=1 cellspacing=1 border=0>");
    line("<tr><td><font class=fontS><b>Period :</b> " + html(lblAuditPeriod.caption()) + "</font></td>");
    line("<td><font class=fontB>|</font></td><td><font class=fontS><b>Cert No. :</b> " + html(lblCertNum.caption()) +
         "</font></td>");
    line("<td><font class=fontB>|</font></td><td><font class=fontS><b>Publication :</b> " +
         html(lblPubName.caption()) + "</font></td></tr>");
    line("<tr><td><font class=fontS><b>Edition :</b> " + html(lblEdition.caption()) + "</font></td>");
    line("<td><font class=fontB>|</font></td><td><font class=fontS><b>Printed at :</b> " +
         html(lblPrintingCentre.caption()) + "</font></td>");
    line("<td><font class=fontB>|</font></td><td><font class=fontS><b>Frequency :</b> " + html(lblFreq.caption()) +
         " - " + html(lblCirculationSel.caption()) + "</font></td></tr>");
    line("</table></td></tr>");
    line("</table>");
    line("<!-- header table ends --->");
    line("<br><br>");
    line("<!--- main table starts --->");
    line("<table width=625 border=0>");
    line("<tr><td><u><font class=fontB>Annexure to Incoming Certificate</font></u><br></td></tr>");
    s += spacer + spacer;
    line("<tr><td><font class=fontB>a)&nbsp;Name and Address of the Printing Press/s :</font></td></tr>");
    s += spacer;
    line("<tr><td><table>");
    line("<tr><td width=10></td>");
    line("<td><table cellpadding=0 cellspacing=0 border=0>");
    line("<!-- here the repetation block for addresses will come --->");
    const ui::Grid& g = MSFlexGrid1;
    // The range is the one checksPass scans, so a press that passed the check is also printed.
    for (int r = 1; r <= g.rows() - 2; ++r) {
        // Blank rows can stand between the headings and the presses: row 1 of the plan stays empty
        // when the first Add writes row 2. Without this test such a row would print an empty block
        // with its rule.
        if (g.textMatrix(r, 0).empty()) continue;
        line("<tr><td><font class=fontB>" + html(g.textMatrix(r, 0)) + "</font></td></tr>");
        line("<tr><td>" + html(g.textMatrix(r, 1)) + "<br>");
        line(html(g.textMatrix(r, 2)) + "</td></tr>");
        line("<tr><td><font class=fontB><font class=fontS>Tel :</font></font> " + html(g.textMatrix(r, 3)) +
             "&nbsp;&nbsp;");
        line("<font class=fontB><font class=fontS>Fax : </font></font>" + html(g.textMatrix(r, 4)) +
             "</td></tr><tr><td><hr></td></tr>");
    }
    line("<!-- here the repetation block for addresses will come --->");
    line("</table></td></tr>");
    line("</table></td></tr>");
    s += spacer;
    line("<tr><td><font class=fontB>b)&nbsp;Normal Printing Schedule</font></td></tr>");
    s += spacer;
    line("<tr><td><font class=fontB><i>&nbsp;&nbsp;&nbsp;&nbsp;Please Specify the normal printing schedule of your "
         "publication</i></font></td></tr>");
    s += spacer;
    line("<tr><td><table>");
    line("<tr>");
    line("<td width=10></td>");
    line("<td><table cellpadding=2 cellspacing=4 border=0>");
    // Both schedules are printed whatever the mode, and newspaper_ is not consulted. The pair that
    // does not apply shows the text its boxes hold, which is nothing when they were left empty.
    line("<tr><td><font class=fontB>In case of dailies</font></td></tr>");
    line("<tr><td>");
    line("(i) Normal start time: &nbsp;&nbsp;" + html(txtNSt.text()));
    line("&nbsp;&nbsp;&nbsp;(ii) Normal Completion time:&nbsp;&nbsp;" + html(txtNCt.text()));
    line("</td></tr>");
    s += spacer;
    line("<tr><td><font class=fontB>In case of magazines(Weekly, Fortnightly & Monthly)</font></td></tr>");
    line("<tr><td>");
    line("(i) Date/s on which publication is normally sent for printing  : " + html(txtDatesForPrinting.text()) +
         "</td></tr>");
    line("<tr><td>");
    line("(ii) Normal printing schedule  : " + html(txtScheduleForPrinting.text()) + "</td></tr>");
    line("</table></td></tr>");
    line("</table></td></tr>");
    s += spacer;
    line("<tr><td><font class=fontB>c)&nbsp;Mechanical details </font></td></tr>");
    s += spacer;
    line("<tr><td><table>");
    line("<tr><td width=10></td>");
    line("<td><table cellpadding=2 cellspacing=4 border=0>");
    line("<tr><td valign=top>Size of the page </td><td> : </td><td valign=top><p align=justify>" +
         html(txtSizeOfPage.text()) +
         "</td></tr><tr><td id=tdSpacer></td></tr><tr><td valign=top>Number of pages </td><td> : </td><td><p "
         "align=justify>" +
         html(txtNumberOfPages.text()) + "</td></tr>");
    line("<tr><td id=tdSpacer></td></tr>   ");
    line("<tr><td valign=top>Make of Newprint used &nbsp;&nbsp;</td><td> : </td>");
    line("<td><p align=justify>" + html(txtNewprintUsed.text()) + "</td></tr>");
    s += spacer;
    line("<tr><td valign=top>Make of the Printing Machine/s&nbsp;&nbsp;</td><td> : </td>");
    line("<td><p align=justify>" + html(txtMakePrintingMachines.text()) + "</td></tr>");
    s += spacer;
    line("<tr><td valign=top>Printing Capacity &nbsp;&nbsp;</td><td> : </td>");
    line("<td><p align=justify>" + html(txtPrintingCapacity.text()) + " (No. of copies printed per hour)</td></tr>");
    s += spacer;
    line("<tr><td valign=top>Number of Printing Units &nbsp;&nbsp;</td><td> : </td>");
    line("<td><p align=justify>" + html(txtNumPrintingUnits.text()) + " </td></tr>");
    line("</table></td></tr>");
    line("</table></td></tr>");
    line("</table>");
    line("<!--- main table ends --->");
    line("<br><br><br><br>");
    line("<!-- footer table starts --->");
    line("<table cellspacing=1 cellpadding=1 width=625 border=0>");
    line("<tr><td valign=top width=120>Date :</td>");
    line("<td valign=top width=220 align=center>Signature & Rubber Stamp (Seal)<br>of Publisher / Authorised "
         "Signatory</td>");
    line("<td valign=top align=center nowrap>Signature & Rubber Stamp (Seal)<br>of the Velmora's approved / recheck "
         "auditor</td></tr>");
    line("</table>");
    line("<!-- footer table ends -->");
    line("</body></html>");
    s += crlf + crlf + crlf + crlf;
    return s;
}

void frmYellow3::cmdSubmit_Click() {
    // A press typed above the grid and not added is in no document: nothing
    // is asked or written until it is added or its boxes emptied. One Add
    // would refuse is told the box it needs, and the member is put there.
    if (ui::TextBox* typed =
            common::rowTypedIn(unsaved_, {&txtName, &txtAddress1, &txtAddress2, &txtTelephone, &txtFax})) {
        // Starts with the typed box and no further message. If pressLacks finds a gap, the row is
        // replaced by the lacking box and a message made from its label: with a name typed and no
        // address, the member is sent to txtAddress1 and the message uses the caption of
        // lblAddress1.
        common::RowWaiting row{typed, {}};
        if (const PressNeed lacks = pressLacks(); lacks.box)
            row = {lacks.box, common::filledIn(common::namedAs(control<ui::Label>(lacks.label).caption()))};
        if (common::stopsForRowNotAdded(row)) return;
    }
    std::string folder;
    // The folder is settled before the checks and the question, so the member does not confirm a
    // submission that has nowhere to go. Reported means that the message has been shown, so the
    // handler just leaves.
    try {
        folder = common::outputFolder(app());
    } catch (const common::Reported&) {
        return;  // no output folder to write to: shown
    }
    // Taken once, so that the names of the two documents share the same key.
    const std::string key = FileKey();
    if (!checksPass()) return;
    if (app().msgBox("Do you want to submit the form?\r\nPlease check all the enteries before submitting the form",
                     ui::Buttons::YesNo, ui::Icon::None, std::string("Confirm Submit")) != ui::Answer::Yes)
        return;
    try {
        // Both documents are one unit, put in place once the work is saved.
        common::DocumentUnit unit(app());
        // The output folder and the input folder (the set), taken in the one order.
        unit.hold({platform::join(folder, key + "frmYellow3Yellow3ToPrint.htm"), PartialSaveBase()});
        // With the key "K1" the printable copy is named K1frmYellow3Yellow3ToPrint.htm and the
        // record K1frmYellow3Yellow3.htm. The path has to match the one given to hold() above.
        unit.stage(platform::join(folder, key + "frmYellow3Yellow3ToPrint.htm"), printableCopy());
        unit.stage(platform::join(folder, key + "frmYellow3Yellow3.htm"),
                   "<!--------------------------- VELMORA -------------------------"
                   "--!><HTML><Title>Velmora</Title></form></body></html>\r\n");
        // The save stands between staging and commit: if it fails, the method returns with the
        // documents still only staged, and neither is put in place for work that was not saved.
        if (!saved_.save()) return;
        // The work is stored at this point, so the mark is cleared even if commit() throws
        // afterwards. It also lets unload() below close the form without asking about changes.
        unsaved_.forget();
        unit.commit();
    } catch (const common::Reported&) {
        return;  // shown; no closing messages, and the form stays
    }
    // Reached only after commit(), so the member is not told of files that were not put in place.
    app().msgBox("Output files for viewing and printing are stored in " + folder);
    app().msgBox("Please zip the contents of this folder and send it to the Velmora.");
    unload();
}

}  // namespace forms
