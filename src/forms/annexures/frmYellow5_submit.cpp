// Submit of a new subscription scheme: the scheme record appended to the
// Annexure 2 file under the next serial number, its printable page, the
// browser, and the hand-over to the list of schemes.
#include <functional>

#include "core/text.h"
#include "forms/annexures/annexure_file.h"
#include "forms/annexures/annexure_pages.h"
#include "forms/annexures/frmYellow5.h"
#include "forms/common/documents.h"
#include "ui/application.h"

namespace forms {

// Returns eight heading fields followed by the 88 sheet boxes, 96 in all. The serial number is
// field 7, and the sheet starts at field 8, where fillFromRecord() begins to read. Texts are taken
// as they stand, empty ones included, so the number of fields does not change with what was typed.
std::vector<std::string> frmYellow5::SchemeRecord() const {
    std::vector<std::string> f = {lblCertNum.caption(),        lblPubName.caption(), lblEdition.caption(),
                                  lblAuditPeriod.caption(),    lblPrintingCentre.caption(),
                                  lblFreq.caption(),           lblCirculationSel.caption(),
                                  txtSrNo.text()};
    for (const auto& name : sheetBoxNames()) f.push_back(box(name).text());
    return f;
}

// Builds the page as one string from top to bottom, without changing the form. Small lambdas write
// the repeated rows and take their box names from columnBoxes(), so the printed columns follow the
// order of the screen and the record.
std::string frmYellow5::SchemePage() const {
    using common::html;
    std::string page;
    auto line = [&page](const std::string& s) { page += s + "\r\n"; };
    // Box texts get into the table through this lambda, so html() is applied to each of them; a
    // new cell should use it too and not read the text directly.
    auto v = [this](const std::string& name) { return html(box(name).text()); };

    // This assignment replaces the whole string, so it has to come before the first call of
    // line().
    page = annexures::pageHead(*this, true);
    line("<!--- main table starts --->");
    line("<table width=625 border=0>");
    line("<tr><td colspan=7><font class=fontB>Details of subscription schemes to be furnished as per the under "
         "mentioned format: </font></td></tr>");
    line("<tr><td><br></td></tr>");

    line("<tr>");
    line("<td valign=top>a) </td>");
    line("<td valign=top width=280>Date & month of starting and end of the scheme / offer</td>");
    line("<td valign=top>:</td>");
    line("<td valign=top colspan=3 nowrap>&nbsp;" + v("txtStartDate") + " to " + v("txtEndDate"));
    line("</td></tr>");
    line("<tr><td height=5></td></tr>");

    line("<tr>");
    line("<td>b) </td>");
    line("<td> Name of publication </td>");
    line("<td>:</td>");
    // Only the three publications are named here. The fourth heading is the fixed word TOTAL, and
    // the "0" in the hidden txtPubName3 is not printed.
    for (const char* name : {"txtPubName", "txtPubName1", "txtPubName2"}) {
        line("<td nowrap align=center><font class=fontS>&nbsp;" + v(name) + "</font></td>");
        // The narrow gap after each publication is a single cell reaching down over the following
        // rows, so those rows write no gap cells of their own. From this row to the end of the
        // table there are 35 rows, within the 37 given; with more than two further rows the gaps
        // would stop early and the last cells would shift left.
        line("<td width=15 rowspan=37>&nbsp;</td>");
    }
    line("<td nowrap align=center><font class=fontB>&nbsp; TOTAL </font></td>");
    line("</tr>");
    line("<tr><td height=5></td></tr>");

    line("<tr>");
    line("<td valign=top colspan=3> </td>");
    for (int c = 0; c < 4; ++c) line("<td valign=top align=center><font class=fontS><B>( Rs. )</B></font></td>");
    line("</tr>");
    line("<tr><td height=5></td></tr>");

    // Writes the value on a line of its own and leaves that line out for an empty box; the cell
    // itself is still written, as the columns after it depend on it.
    auto cellA = [&](const std::string& name) {
        line("<td nowrap valign=top align=right><font class=fontS>&nbsp;");
        if (!box(name).text().empty()) line(v(name));
        line("</font></td>");
    };
    auto cellB = [&](const std::string& name) {
        line("<td valign=top align=right><font class=fontS>&nbsp; " + v(name) + "</font></td>");
    };
    auto cellC = [&](const std::string& name) {
        line("<td valign=top align=right><font class=fontS>" + v(name) + "</td>");
    };
    // Writes one lettered row: letter, label, colon and four value cells. The cell writer comes in
    // as a std::function because cellA and cellB are lambdas of different types.
    auto item = [&](const char* letter, const char* label, const std::string& base,
                    const std::function<void(const std::string&)>& cell) {
        line("<tr>");
        line(std::string("<td valign=top>") + letter + " </td>");
        line(std::string("<td valign=top> ") + label + "</td>");
        line("<td valign=top>:</td>");
        for (const auto& name : annexures::columnBoxes(base)) cell(name);
        line("</tr>");
    };
    const std::string spacer = "<tr><td height=5></td></tr>";
    item("c)", "Cover price of the publication for the subscription period  ", "txtCoverPrice", cellA);
    line(spacer);
    item("d)", "Subscription rate for the period of subscription", "txtSubscRate", cellA);
    line(spacer);
    item("e)", "Discount offered to subscribers on cover price, if any", "txtDiscount", cellB);
    line(spacer);

    line("<tr>");
    line("<td valign=top>f) </td>");
    line("<td valign=top>Gifts offered to subscribers (list out various gifts and individual valuation "
         "thereof)</td>");
    line("</tr>");
    // All five gift rows are printed even when empty, so the number of rows, and with it the reach
    // of the gap cells, is the same for each scheme.
    for (int k = 1; k <= 5; ++k) {
        line("<tr>");
        line("<td valign=top></td>");
        line("<td valign=top>&nbsp;&nbsp; " + v("txtGift" + std::to_string(k)) + "</font></td>");
        line("<td valign=top><font class=fontS></td>");
        for (const auto& name : annexures::columnBoxes("txtValue" + std::to_string(k))) cellC(name);
        line("</tr>");
    }
    line(spacer);

    line("<tr>");
    line("<td valign=top>g) </td>");
    line("<td valign=top> Trade commission / delivery charges incurred for delivering these copies to subscribers "
         "calculated on cover price</td>");
    line("</tr>");
    // The two commission rows carry no letter, since they belong to item g, but they still write
    // the three leading cells so that their values fall under the publication columns.
    auto commissionRow = [&](const char* label, const std::string& base) {
        line("<tr>");
        line("<td valign=top></td>");
        line(std::string("<td valign=top align=right>&nbsp;&nbsp; ") + label + " &nbsp;</font></td>");
        line("<td valign=top><font class=fontS></td>");
        for (const auto& name : annexures::columnBoxes(base)) cellC(name);
        line("</tr>");
    };
    commissionRow("Amount (Rs.)", "txtAmount");
    line("<tr><td height=3></td></tr>");
    commissionRow("Percentage (%)", "txtPercent");
    line(spacer);
    line(spacer);

    line("<tr>");
    line("<td valign=top>h) </td>");
    line("<td valign=top colspan=7> Any other expenses incurred </td>");
    line("</tr>");
    // Like the gifts, the five expenses are printed whether filled in or not, with the detail text
    // in the label column and its four amounts to the right.
    for (int k = 1; k <= 5; ++k) {
        const std::string expense = "txtExpense" + std::to_string(k);
        line("<tr>");
        line("<td valign=top></td>");
        line("<td valign=top>&nbsp;&nbsp; " + v(expense) + "</td>");
        line("<td valign=top><font class=fontS></td>");
        const auto names = annexures::columnBoxes(expense + "Amount");
        for (int c = 0; c < 4; ++c) {
            const std::string open = (k == 1 && c > 0) ? "<td valign=top align=right>"
                                                       : "<td valign=top align=right><font class=fontS>";
            line(open + v(names[c]) + (k == 5 ? "</td>" : "</font></td>"));
        }
        line("</tr>");
    }
    line(spacer);

    item("i)",
         "Balance amount retained by the publisher (cover price less discount / gift / delivery charges etc.)",
         "txtBalanceAmount", cellB);
    line(spacer);
    item("j)", "Average subscription copies of the above mentioned scheme included in Net Paid Sales",
         "txtAvgSubscCopiesInNetPaidSales", cellB);
    line(spacer);
    item("k)",
         "Average subscription copies of the above mentioned scheme not  included in Net Paid Sales and reasons "
         "thereof",
         "txtAvgSubscCopiesNotInNetPaidSales", cellB);

    line("</table>");
    line("<br><Br>");
    line("<table width=625 border=0>");
    line("<tr><td align=center><table width=600><tr><td width=50%>Seal and signature of the Publisher "
         "Auditor</td><td align=center>Seal and signature of the Publisher / Authorised "
         "Signatory</td></tr></table></td></tr>");
    line("</table>");
    line("<br><Br>");
    return page;
}

// Describes this page to the shared routines that submit, save and keep held work. The 96 is the
// number of fields SchemeRecord() returns, 8 + 88, so a box added to sheetBoxNames() changes it as
// well. Record and page are passed as callbacks, so the texts are read when a routine calls them
// and not when the store is made. The callbacks hold this, so a store must not outlive the form.
annexures::EntryStore frmYellow5::store() {
    return {*this, 2, 96, "subscription scheme", "sc", "frmAfterYellow5", [this] { return SchemeRecord(); }, [this] { return SchemePage(); },
            unsaved_, opened_};
}

// Makes a new store for each click. The record and the page come from the same boxes, so the
// stored line and the printed page agree as long as nothing edits the form between the two
// callbacks.
void frmYellow5::cmdSubmit_Click() { annexures::submitEntry(store()); }

// Save Data of a scheme opened from the list: its line replaced in the file
// of the folder that the latest Submit wrote into, its page written again;
// the browser is not started.
void frmYellow5::cmdModify_Click() { annexures::saveEntry(store(), false); }

}  // namespace forms
