// The two HTML documents of the periodical's certificate: the printable
// certificate, one line per piece, and the record for the organisation, one
// line of hidden fields. Every value taken from the form or a file is
// HTML-escaped; a grid cell of a record's row list also has "|" and "%" as
// character references.
#include <functional>

#include "core/clsCtrlAction.h"
#include "core/file_keys.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/common/documents.h"
#include "forms/common/logo.h"
#include "forms/common/postal_address.h"
#include "forms/yellow/frmYellow.h"
#include "ui/application.h"

namespace forms {

namespace {

using common::html;
// Ends each line of the printable certificate. The record uses it just once, after its closing
// tag.
const std::string CrLf = "\r\n";
// A complete one-cell table row, so it may only be written while a table is open. Its 8 pixel
// height comes from the #tdSpacer rule in the certificate's style sheet.
const std::string Spacer = "<tr><td id=tdSpacer></td></tr>";
const std::string Nbsp = "&nbsp;";

// The value of a numeric text written back as a number, every digit of a total
// kept: "0" for an empty or non-numeric text.
std::string numberForm(const std::string& text) { return core::Decimal::numeric(text).plain(); }

// Used for indents: repeat(Nbsp, 4) gives four non-breaking spaces. A count of 0 or less gives an
// empty string.
std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

}  // namespace

// ---- the printable certificate ----------------------------------------------

std::string frmYellow::printableCertificate() const {
    // Used by dash alone, so the month tables are where a blank figure gets the control helper's
    // own display. The other figures go through numberForm or are printed as they stand.
    const core::clsCtrlAction ctrl(app());
    // The institutional limit as text for the captions of items 13 and 16: "25" for a magazine,
    // "10" otherwise. It only words the captions; nothing in this method checks a figure against
    // it.
    const std::string p = isMagazine() ? "25" : "10";
    std::string s;
    // Appends straight to s, so the order of the calls below is the order of the document. The
    // text goes in as given: a value from the form must have been escaped before it gets here.
    auto line = [&](const std::string& text) { s += text + CrLf; };
    // Writes whole table rows, so call it only between rows of an open table, never inside a cell.
    auto spacer = [&](int n = 1) {
        for (int i = 0; i < n; ++i) line(Spacer);
    };
    // Takes a pointer because the month arrays hold pointers. The text passes through
    // dispBlankValue first and is escaped last, so whatever that returns is escaped too.
    auto dash = [&](const ui::TextBox* b) { return html(ctrl.dispBlankValue(b->text())); };
    // Gives the raw text, not yet escaped, so that it can be tested for emptiness or turned into a
    // number. A caller that prints it must wrap it in html(). The helper of the same name in the
    // record already escapes.
    auto text = [&](const char* name) { return control<ui::TextBox>(name).text(); };
    // The rows of a grid that were entered: 1 to rows - 2.
    auto entered = [](const ui::Grid& g, const std::function<void(int)>& each) {
        // Row 0 is the heading and the last row is the empty one kept ready for the next entry, so
        // neither is visited. With rows() at 4 the callback gets 1 and 2; with rows() at 2 it is
        // not called at all.
        for (int r = 1; r <= g.rows() - 2; ++r) each(r);
    };
    // Escapes for HTML only. The record must not use this for its row lists, where "|" separates
    // the cells and needs common::recordField instead.
    auto cell = [](const ui::Grid& g, int r, int c) { return html(g.textMatrix(r, c)); };

    // Frame, style sheet and header.
    line("<HTML><HEAD>" + common::charsetDeclaration() + "<TITLE>Velmora</TITLE>");
    // The class names fontS, fontB1 and fontB and the id tdSpacer are referred to by the markup of
    // the whole certificate. Renaming one here without the rows below would drop its formatting
    // without any error.
    line("<STYLE>");
    line("BODY, TD {font-family: Verdana, Arial; font-size: 12px}");
    line(".fontS {font-family: Verdana, Arial; font-size: 11px}");
    line(".fontB1 {font-size: 14px; font-weight: bold}");
    line(".fontB {font-size: 13px; font-weight: bold}");
    line("#tdSpacer {height: 8px}");
    line("</STYLE></HEAD>");
    line("<BODY bgcolor=white>");
    // The heading sits in an outer table of one cell, 620 wide, that holds two inner tables. It is
    // closed before the items begin, and the items get an outer table of the same width.
    line("<table width=620 border=0><tr><td align=center>");
    line("<table cellspacing=1 cellpadding=1 border=0 width=620>");
    line("<tr><td width=15% nowrap><b>INCOMING CERTIFICATE<br>FOR RETURN TO THE VELMORA</b></td>");
    line("<td width=65% align=center><img src=\"" + html(common::logoAddress(app())) + "\"></td>");
    line("<td align=right><b>SUMMARY</b></td></tr>");
    line("<tr><td></td><td align=center nowrap><font class=fontB>VELMORA</font><br><font class=fontS>" +
         html(common::postalAddressOneLine()) + "</font></td><td></td></tr>");
    line("</table>");
    line("<table border=0><tr><td width=20%></td><td nowrap><font class=fontB>Net Paid Sales Certificate for "
         "Newspapers,Weeklies & Periodicals</font><br><br>");
    line("<center>For period <font class=fontB>" + html(lblAuditPeriod.caption()) +
         "</font><br>(All items on this form must be filled in. No variation is permissible.)</center></td></tr>"
         "</table>");
    line("</td></tr></table>");
    line("<br>");
    // Opens the frame of items 1 to 18: an outer one-cell table, and inside it the table whose
    // rows are the items. Both stay open until the end of item 18, so each item below must write
    // rows and close any table it opens itself.
    line("<table width=620 border=0><tr><td><center>");
    line("<table cellspacing=0 cellpadding=0 border=0 width=100%>");

    // Items 1 to 5.
    line("<tr><td>1. Publication </td><td colspan=5><font class=fontB>" + html(lblPublicationName.caption()) +
         "</font></td></tr>");
    spacer();
    line("<tr><td>" + repeat(Nbsp, 4) + "Proprietor(s) </td><td colspan=5>" + html(txtProprietorName.text()) +
         "</td></tr>");
    line("<tr><td>" + repeat(Nbsp, 4) + "and Address </td><td colspan=5>" + html(txtAddress.text()) + "</td></tr>");
    spacer();
    line("<tr><td valign=top>2. Established</td><td valign=top>" + html(txtEstablished.text()) +
         "</td><td valign=top>Language</td><td valign=top><font class=fontB>" + html(lblLanguage.caption()) +
         "</font></td><td valign=top align=right>Price" + Nbsp + "</td><td valign=top>" + repeat(Nbsp, 2) +
         html(txtPrice.text()) + "</td></tr>");
    spacer();
    line("<tr><td>3. Published from</td><td colspan=3><font class=fontB>" + html(lblPublishedFrom.caption()) +
         "</font></td><td align=right nowrap>Frequency of issue</td><td nowrap>" + repeat(Nbsp, 2) +
         "<font class=fontB>" + html(lblFreq.caption()) + "</font>" + Nbsp + "<font class=fontB>" +
         html(lblCirculationSel.caption()) + "</font></td></tr>");
    // The printing centre comes from the header label and the press from txtAreaPrintedAt1, the
    // same box the record sends as pressname.
    line("<tr><td>" + repeat(Nbsp, 4) + "Printed at</td><td>" + html(lblPrintingCentre.caption()) +
         "</td><td colspan=2>" + html(txtAreaPrintedAt1.text()) + "</td><td align=right>(Printing Press)</td></tr>");
    spacer();
    // The certificate names the auditor by the text of the list and the address shown for that
    // choice. The record carries the auditor's code instead, which its caller passes in.
    line("<tr><td nowrap>4. Name and Address </td><td colspan=5>" + html(cmbPrinterName.text()) + "</td></tr>");
    line("<tr><td nowrap>" + repeat(Nbsp, 3) + "of Approved Auditor(s)</td><td colspan=5>" +
         html(txtPrinterAdd.caption()) + "</td></tr>");
    spacer();
    line("<tr><td colspan=6>5. <b>Publisher's Remark:</b> In case there is an <b>Increase or decrease</b> in "
         "circulation either during the period of audit or as compared to the  circulation for the previous period "
         "of audit, the publishers will please state the reasons if any,for such increase or decrease.</td></tr>");
    spacer();
    line("<tr><td colspan=6><p align=justify>" + html(txtPublRemark.text()) + "</p></td></tr>");
    spacer(2);

    // Items 6 to 8: month tables.
    static const char* const First[6] = {"January", "February", "March", "April", "May", "June"};
    static const char* const Second[6] = {"July", "August", "September", "October", "November", "December"};
    // Lays two half-years side by side: index i of a is the month First[i] and index i of b the
    // month Second[i], so index 0 gives January beside July. Index 6 is read only when total is
    // true; item 8 passes false and needs just the six months. totalOpen and totalClose are markup
    // put round the total row's words and figures, and are not escaped.
    auto monthTable = [&](const std::vector<ui::TextBox*>& a, const std::vector<ui::TextBox*>& b,
                          const std::string& totalOpen, const std::string& totalClose, bool total) {
        line("<tr><td colspan=6 align=center><table width=90% border=0>");
        line("<tr><td colspan=5 height=10></td></tr>");
        for (int i = 0; i < 6; ++i) {
            const auto k = static_cast<size_t>(i);
            // The first row alone carries the widths. A table column takes its width from there,
            // so the later rows leave them out.
            if (i == 0)
                line("<tr><td width=24%>" + std::string(First[i]) + "</td><td width=25% align=right>" + dash(a[k]) +
                     "</td><td></td><td width=24%>" + Second[i] + "</td><td width=25% align=right>" + dash(b[k]) +
                     "</td></tr>");
            else
                line("<tr><td>" + std::string(First[i]) + "</td><td align=right>" + dash(a[k]) + "</td><td></td><td>" +
                     Second[i] + "</td><td align=right>" + dash(b[k]) + "</td></tr>");
        }
        // The totals are printed as their boxes hold them; nothing is added up here. They go
        // through dash like the months, so a blank total is shown in the same way.
        if (total)
            line("<tr><td>" + totalOpen + "Total" + totalClose + "</td><td align=right>" + totalOpen + dash(a[6]) +
                 totalClose + "</td><td></td><td>" + totalOpen + "Total" + totalClose + "</td><td align=right>" +
                 totalOpen + dash(b[6]) + totalClose + "</td></tr>");
        line("</table></td></tr>");
        spacer();
    };
    line("<tr><td colspan=6 nowrap><br>6. <font class=fontB>TOTAL MONTHLY NET PAID SALES</font>, at Trade terms "
         "mentioned under Item 9 <br><br>" +
         repeat(Nbsp, 4) +
         "(Please give figures for January-June and/or July-December, as may be applicble.)</td></tr>");
    // Item 6 marks its totals with plain bold tags and item 7 with the fontB class; that is the
    // only reason the table builder takes the opening and closing markup as arguments.
    monthTable(txtCycle1, txtCycle2, "<b>", "</b>", true);
    line("<tr><td colspan=6>7. <font class=fontB>NUMBER OF PUBLISHING DAYS</font> during each month<br>" +
         repeat(Nbsp, 4) +
         "(A publishing day is a day on which the publication is normally published whether as a regular <br>" +
         repeat(Nbsp, 4) + "issue or a special issue.<br>" + repeat(Nbsp, 4) +
         "Special issues will be excluded only if they are IN ADDITION to the regular issues).</td></tr>");
    monthTable(txtNumPubDays1, txtNumPubDays2, "<font class=fontB>", "</font>", true);
    line("<tr><td colspan=6><br>8. <font class=fontB>AVERAGE NET PAID SALES</font> per Publishing Day, at Trade Terms "
         "mentioned under item 9 or published prices<br></td></tr>");
    // Item 8 has averages, which are not totalled, so the total row is switched off and its markup
    // is left empty.
    monthTable(txtAvgNetPdSales, txtAvgNetPdSales2, "", "", false);
    spacer();
    // The caption is printed as it stands. CalcAverages works the figure out beforehand; this
    // method recalculates nothing, so a sale or a day changed since then would not show in it.
    line("<tr><td colspan=3><font class=fontB>(AVERAGE FOR THE PERIOD<br>Total of Item No. 6 / Total of Item No. 7 )"
         "</font></td><td valign=top align=left><font class=fontB>" +
         html(txtAvgforPeriod.caption()) + "</font></td></tr>");
    spacer();

    // Item 9: three blocks of direct copies, copies through agents and a total.
    auto subscriptionBlock = [&](const std::string& heading, const ui::TextBox& direct, const ui::Grid& grid,
                                 const ui::Label& total, const std::string& totalText, const std::string& agents) {
        // Writes one section of item 9 as text followed by its own table, which is why the caller
        // must have a cell open. heading, totalText and agents go in unescaped and must stay fixed
        // wording; the figures taken from the controls are escaped.
        line("<br><font class=fontB>" + heading + "</font><br><br>");
        line("<table border=0>");
        // The direct copies are printed as entered and not through numberForm, so an empty box
        // gives an empty cell and not "0".
        line("<tr><td width=100 align=right><font class=fontB>" + html(direct.text()) +
             "</font></td><td colspan=3>Direct subscription copies @ Nil %</td></tr>");
        // Column 0 holds the copies and column 1 the commission. A line with 250 and 25 prints
        // 250, the agents' wording, then 25 and the percent sign.
        entered(grid, [&](int r) {
            line("<tr><td width=100 align=right><font class=fontB>" + cell(grid, r, 0) + "</font></td><td>" + agents +
                 "</td><td align=right>" + cell(grid, r, 1) + "</td><td>%</td></tr>");
        });
        line(Spacer);
        line("<tr><td align=right><font class=fontB>" + html(total.caption()) +
             "</font></td><td colspan=3><font class=fontB>" + totalText + "</font></td></tr>");
        line("</table>");
    };
    // One row across all six columns with a nested table whose single cell takes the three
    // sections. Without it their line breaks and tables would stand directly between rows. The
    // cell is closed after section C.
    line("<tr><td colspan=6><table cellspacing=0 cellpadding=0 border=0><tr><td>");
    line("<br><font class=fontB1>9. Subscription Copies</font>");
    subscriptionBlock("A. Single copy subscription", txtDirectSub, MSFlexGrid1, txtTotSubCopy,
                      "Total subscription copies", "Subscription copies through Agents @");
    subscriptionBlock("B. Joint Subscription Offer(s)", txtJointDirectSub, MSFlexGrid3, txtTotJointSubCopy,
                      "Total joint subscription copies", " Subscription copies through Agents @ ");
    subscriptionBlock("C. Institutional Subscription", txtInstDirectSub, MSFlexGrid6, txtTotInstSubCopy,
                      "Total Institutional Copies", " Subscription copies through Agents @ ");
    line("</td></tr></table></td></tr>");

    // Item 10.
    line("<tr><td colspan=6><br><font class=fontB1>10. Detailed break up of Subscription Sales</font></td></tr>");
    line("<tr><td colspan=6><br><font class=fontB>A. Joint Subscription offer</font><br><br></td></tr>");
    line("<tr><td colspan=6><table width=400 border=0>");
    line("<tr><td></td><td align=right><font class=fontB>Average Copies</font></td></tr>");
    // Column 0 names what the subscription is offered with and column 1 holds its average copies.
    // A grid without entries leaves the heading and the spacer row only.
    entered(MSFlexGrid4, [&](int r) {
        line("<tr><td>Subscription along with " + cell(MSFlexGrid4, r, 0) + "</td><td align=right>" +
             cell(MSFlexGrid4, r, 1) + "</td></tr>");
    });
    line(Spacer);
    line("</table></td></tr>");
    // Covers the six columns as 1 + 4 + 1. Neither argument is escaped here: the caller passes
    // fixed wording or html() for the caption, and numberForm or an empty string for the value.
    auto valueRow = [&](const std::string& caption, const std::string& value) {
        line("<tr><td></td><td colspan=4>" + caption + "</td><td align=right>" + value + "</td></tr>");
    };
    // specs and values are parallel arrays of control names, and both must have three entries: an
    // array parameter is really a pointer, so the compiler does not check the length. firstGap
    // widens the indent of the first line only.
    auto othersRows = [&](const char* const specs[3], const char* const values[3], const std::string& firstGap) {
        for (int i = 0; i < 3; ++i) {
            const std::string spec = text(specs[i]);
            // A line is printed by its description alone: with an empty description it is left out
            // whatever its value box holds. Going on instead of stopping keeps the later ones, so
            // descriptions in 1 and 3 give two lines.
            if (spec.empty()) continue;
            valueRow(repeat(Nbsp, 2) + (i == 0 ? firstGap : "") + html(spec), numberForm(text(values[i])));
        }
    };
    // valueAlign is joined directly to the align attribute, so it must be empty or begin with a
    // space, as " valign=bottom" in item 13 does.
    auto totalRow = [&](const std::string& caption, const std::string& value, const std::string& valueAlign) {
        line("<tr><td colspan=5 align=right>" + caption + "</td><td align=right" + valueAlign +
             "><font class=fontB>" + value + "</font></td></tr>");
    };
    line("<tr><td colspan=6><font class=fontB>B. Details of subscription copies (single + joint)</font></td></tr>");
    spacer();
    // The figures of 10B and 10C go through numberForm, so a box left empty is printed as 0 and
    // the column has no gaps.
    valueRow("a. General Subscription", numberForm(txtGenSubsc.text()));
    valueRow("b. School Subscription", numberForm(txtSchSubsc.text()));
    valueRow("c. Institutional Subscription", numberForm(txtInsSubsc.text()));
    // A heading without a figure; the figures of "Others" follow line by line from othersRows.
    valueRow("d. Others", "");
    // These names are looked up on the form at run time, so they must match the control names
    // exactly. The description boxes have no reference among the members of frmYellow, which
    // leaves the name as the way to reach them here.
    static const char* const SSSpec[3] = {"txtSSOthersSp1", "txtSSOthersSp2", "txtSSOthersSp3"};
    static const char* const SSVal[3] = {"txtSSOthersVal1", "txtSSOthersVal2", "txtSSOthersVal3"};
    othersRows(SSSpec, SSVal, " ");
    valueRow(repeat(Nbsp, 3) + "Miscellaneous", numberForm(txtSSMisc.text()));
    spacer();
    // Takes the total shown on the form. The rows above are not added up here, so the label must
    // be current before the certificate is written.
    totalRow(repeat(Nbsp, 3) + "Total Subscription Sales ( 10B(a+b+c+d) )" + repeat(Nbsp, 3),
             numberForm(txtSSTotal.caption()), "");
    line("<tr><td colspan=6 height=10><font class=fontB>C. Details of inducements / delivery charges offered on "
         "subscription copies</font></td></tr>");
    spacer();
    valueRow("a. *At NIL (inducement) on the cover price", numberForm(txtSSNil.text()));
    valueRow("b. *upto 50% of the cover price", numberForm(txtSSUpto50Percent.text()));
    valueRow("c. *upto 90% of the cover price", numberForm(txtSSUpto90Percent.text()));
    spacer();
    totalRow(repeat(Nbsp, 3) + "Total Subscription Sales ( 10C(a+b+c) )" + repeat(Nbsp, 3),
             numberForm(txtSSTotal2.caption()), "");
    spacer();
    line("<tr><td colspan=6>(* includes discount on cover price, values of gifts and other incentives to the "
         "subscriber plus trade commission / delivery charges to the trade permissible upto 90% of the cover prioce.) "
         "</td></tr>");
    spacer();

    // Item 11.
    auto agentsBlock = [&](const std::string& heading, const ui::Grid& grid, const std::string& total) {
        // The total arrives as text and not as a control because 11A keeps it in a label and 11B
        // in a text box. It is escaped below; the heading is fixed wording and is not.
        line("<br><font class=fontB>" + heading + "</font><br><br>");
        line("<table border=0>");
        entered(grid, [&](int r) {
            const std::string rate = grid.textMatrix(r, 1);
            // A rate whose value is 0 is printed as the word Nil, whichever way it was entered,
            // while a rate of 40 prints its own text. Only this document rewrites it: the record
            // sends the cell's text.
            const std::string rateCells = core::valueOf(rate) == 0
                                              ? "<td align=right>Nil</td><td>%</td>"
                                              : "<td align=right>" + html(rate) + "</td><td width=50%>%</td>";
            line("<tr><td width=100 align=right><font class=fontB>" + cell(grid, r, 0) + "</font></td><td> copies @ "
                 "</td>" + rateCells + "</tr>");
        });
        line(Spacer);
        line("<tr><td align=right><font class=fontB>" + html(total) +
             "</font></td><td colspan=3><font class=fontB>Total sales through Agents</font></td></tr>");
        line("</table>");
    };
    // The same nesting as for item 9: sections A and B and the average of C all stand in one cell
    // across the six columns.
    line("<tr><td colspan=6><table cellspacing=0 cellpadding=0 border=0><tr><td>");
    line("<br><font class=fontB1>11. Sales through Agents</font>");
    agentsBlock("A. Single Copy Sales (other than institutional sales)", MSFlexGrid2, txtTotSalesThruAgents.caption());
    agentsBlock("B. Combo Sales (other than institutional sales)", MSFlexGrid5, txtTotComboSalesThruAgents.text());
    // Worked out earlier by CalcAvgTradeTerms from the agents' grids of 9A, 9B, 11A and 11B.
    // Printing does not refresh it.
    line("<br><font class=fontB>C. Average Trade Terms at which the circulation has been obtained " +
         html(txtAvgTradeTerms.caption()) + " %</font>");
    line("<br>(Direct subscription Copies will NOT be included while calculating Average Trade Terms; but "
         "subscription copies through Agents should be included.)");
    line("</td></tr></table></td></tr>");
    spacer(3);

    // Item 12.
    line("<tr><td colspan=6><br><font class=fontB1>12. Combo copy sales </font></td></tr>");
    line("<tr><td colspan=6><table width=400 border=0>");
    line("<tr><td></td><td align=right><font class=fontB>Averge Coipies</font></td><td align=right><font "
         "class=fontB>Combo Price (Rs.)</font></td></tr>");
    // This grid has a third column, the combo price, which is why the record asks for its cells up
    // to column 2 and for those of the other grids up to column 1.
    entered(MSFlexGrid12, [&](int r) {
        line("<tr><td>Combo alongwith " + cell(MSFlexGrid12, r, 0) + "</td><td align=right>" +
             cell(MSFlexGrid12, r, 1) + "</td><td align=right>" + cell(MSFlexGrid12, r, 2) + "</td></tr>");
    });
    line(Spacer);
    line("</table></td></tr>");
    spacer();

    // Item 13.
    line("<tr><td colspan=6 align=justify><font class=fontB>13. INSTITUTIONAL SALES :</font> Copies (Upto " + p +
         "% of Net Paid Sales) distributed to organisations not connected with newspaper distributionn trade, at "
         "Trade Terms not exceeding the maximum rate prescribed for distributing trade.</td></tr>");
    spacer();
    // Like valueRow but with two empty cells in front, which sets the captions one column further
    // in: 1 + 1 + 3 + 1 columns.
    auto institutionRow = [&](const std::string& caption, const std::string& value) {
        line("<tr><td></td><td></td><td colspan=3>" + caption + "</td><td align=right>" + value + "</td></tr>");
    };
    institutionRow("a. Airlines", numberForm(txtAirlines.text()));
    institutionRow("b. Body Corporates  ", numberForm(txtBodyCorporates.text()));
    institutionRow("c. Eduactional Institutions  ", numberForm(txtEducationalInstitutions.text()));
    institutionRow("d. Hotels  ", numberForm(txtHotels.text()));
    institutionRow("e. Libraries  ", numberForm(txtLibraries.text()));
    institutionRow("f. Others", "");
    static const char* const ISSpec[3] = {"txtISOthersSp1", "txtISOthersSp2", "txtISOthersSp3"};
    static const char* const ISVal[3] = {"txtISOthersVal1", "txtISOthersVal2", "txtISOthersVal3"};
    // The same rule as in item 10: an empty description drops the line, and the others still
    // follow.
    for (int i = 0; i < 3; ++i) {
        const std::string spec = text(ISSpec[i]);
        if (!spec.empty()) institutionRow(repeat(Nbsp, 2) + html(spec), numberForm(text(ISVal[i])));
    }
    institutionRow(repeat(Nbsp, 3) + "Miscellaneous", numberForm(txtISMisc.text()));
    spacer(2);
    // The caption takes two lines, so the figure is aligned to the bottom to stand level with the
    // second one. The percentage is the limit chosen at the top from the kind of publication.
    totalRow(repeat(Nbsp, 6) + "Total Institutional Sales (Upto " + p + "% of Net Paid Sales) <br>" +
                 repeat(Nbsp, 6) + "(13a+13b+13c..+13f)  ",
             numberForm(txtISTotal.caption()), " valign=bottom");
    spacer(2);

    // Item 14.
    line("<tr><td colspan=6><br><font face=Arial size=3><b>14 SUMMARY OF AVERAGE NET PAID SALES</b></font></td></tr>");
    line("<tr><td colspan=6><table width=100% cellpadding=2 cellspacing=2>");
    // The box member is a reference to the live control, so the text is read when the row is
    // written. The order of the entries is the numbering 1) to 6) in the captions and in the total
    // line below; move one and its number must change with it.
    const struct {
        const char *caption, *mark;
        const ui::TextBox& box;
    } summary[] = {
        {"1) Single copy subscription ", " ( 9A ) ", txtSingleCopySub},
        {"2) Joint subscription copies ", " ( 9B ) ", txtJointSubCopy},
        {"3) Institutional subscription copies ", " ( 9C ) ", txtInsSub},
        {"4) Single Copy Sales ", " ( 11A ) ", txtSingleCopySales},
        {"5) Combo sale copies ", " ( 11B ) ", txtComboSaleCopies},
        {"6) Institutional Sale copies", " ( 13 ) ", txtInsSaleCopies},
    };
    for (const auto& row : summary)
        line("<tr><td><font face=Arial size=2>" + std::string(row.caption) + "</font></td><td><font face=Arial "
             "size=2><b>" + row.mark + "</b></font></td><td align=right><font face=Arial size=2><b>" +
             numberForm(row.box.text()) + "</b></font></td></tr>");
    // The sum as the form shows it. It is kept up to date by the form's summary methods, not by
    // the loop above.
    line("<tr><td colspan=2 align=right><font face=Arial size=2><b>Total Net Paid Sales 14(1+2+...6)" + Nbsp +
         "</b></font></td><td align=right><font face=Arial size=2 color=black><b>   " +
         numberForm(txtISNetTotal.caption()) + "</b></font></td></tr>");
    line("</table></td></tr>");
    line("<tr><td colspan=6><font class=fontB1>Copies not included in Net Paid Sales</font></td></tr>");

    // Items 15 to 17.
    auto outsideRow = [&](const std::string& caption, const ui::TextBox& box) {
        // The caption carries markup of its own and is therefore written as given; pass fixed
        // wording only. Each row brings its spacer with it.
        line("<tr><td colspan=5>" + caption + "</td><td align=right><font class=fontB>" + numberForm(box.text()) +
             "</font></td></tr>");
        spacer();
    };
    outsideRow("<br><font class=fontB>15. Free copies. </font><br>Copies distributed free of cost to members of "
               "staff,advertisers and other space-buyers, for which adequate records are maintained.)",
               txtFreeCopiesAvgNo);
    outsideRow("<font class=fontB>16. Institutional Sales</font><br> (above " + p + "% of Net Paid Sales)", txtISAvgNo);
    // The limit named in the caption depends on the frequency: 40% for "Daily" and 65% for every
    // other, "Weekly" for example. The explicit std::string is needed because two character
    // pointers cannot be joined with "+".
    outsideRow(std::string("<font class=fontB>17. Copies sold at trade terms above ") +
                   (core::sameValue(lblFreq.caption(), "Daily") ? "40%" : "65%") + "</font>",
               txtTradeTermsAvgNo);

    // Item 18.
    line("<tr><td colspan=6 align=justify><b>18. Responsibility Statement : </b>Whether the Net Sale Price for each "
         "issue at the maximum trade term offered to the distribution trade was higher than its realisable value in "
         "waste </td></tr>");
    // Only the value 1 counts as Yes; anything else prints No together with the publisher's
    // statement. The record decides by the same test, so change both together or the two documents
    // could disagree.
    if (chkResponsibilityStatement.value() == 1) {
        line("<tr><td colspan=6><font class=fontB>Yes</font></td></tr>");
    } else {
        line("<tr><td colspan=6><font class=fontB>No</font></td></tr>");
        line("<tr><td colspan=6 align=justify>" + html(txtAreaResponsibilityStatement.text()) + "</td></tr>");
    }
    spacer();
    // Closes what was opened before item 1: the table of items, then the outer cell, row and
    // table. The signatures below start a table of their own.
    line("</table></center></td></tr></table>");
    line("<br><br><br><br>");

    // The certificates and the signatures.
    line("<table width=620 border=0>");
    line("<tr><td>RNI Registration No :</td></tr>");
    spacer(4);
    line("<tr><td align=center><font class=fontB>Certificate</font></td></tr>");
    spacer();
    line("<tr><td><p>The above qualifying and non-qualifying sales shown in the audited Incoming Certificate have been "
         "compiled taking into account all VLM audit guidelines and notifications issued by the Velmora from time to "
         "time.</p></td></tr>");
    line("<tr><td><p>We also confirm that all readers and trade schemes in operation during the audit period for "
         "which copies have been included for certification have been fully disclosed to the auditors and copies of "
         "which are attached to the Incoming Certificate.</p></td></tr>");
    line("<tr><td><p>There were no other reader and trade schemes in operation during the audit period.</p></td></tr>");
    spacer(4);
    // The signature line is drawn with underscores. In this constructor the count comes first and
    // the character second; swapped, both would still compile and give something quite different.
    line("<tr><td>" + std::string(59, '_') + "</td></tr>");
    line("<tr><td><font class=fontB>Signature and Stamp of the Publisher / Authorized Signatory</font></td></tr>");
    spacer(4);
    line("<tr><td><p>We have checked and audited the circulation figures as above as per the prescribed audit "
         "guidelines contained in the guide to VLM audit & notifications issued from time to time. </p></td></tr>");
    spacer(4);
    line("<tr><td>" + std::string(32, '_') + "</td></tr>");
    line("<tr><td><font class=fontB>Stamp & Signature of the Auditor</font></td></tr>");
    line("</table>");
    line("</BODY></HTML>");
    return s;
}

// ---- the record for the organisation ----------------------------------------

std::string frmYellow::recordForOrganisation(const std::string& volume, const std::string& auditor) const {
    std::string s;
    // The value is put between the quotes as given, so each caller must escape it first. The name
    // is written without quotes and therefore must not contain a space.
    auto plain = [&](const std::string& name, const std::string& value) {
        s += "<input type=hidden name=" + name + " value=\"" + value + "\">";
    };
    // Differs from plain only by the blank before "=". HTML reads both alike, but a program
    // comparing the text would not, so leave each field with the helper it has now.
    auto spaced = [&](const std::string& name, const std::string& value) {
        s += "<input type=hidden name=" + name + " value =\"" + value + "\">";
    };
    // For fields that no control feeds: they are sent with a fixed 0, written without quotes.
    auto constant = [&](const std::string& name) { s += "<input type=hidden name=" + name + " value =0>"; };
    // Unlike its namesake in the certificate, this one returns the text already escaped, ready for
    // plain or spaced. Escaping it again would garble a name that contains "&".
    auto text = [&](const char* name) { return html(control<ui::TextBox>(name).text()); };
    auto number = numberForm;
    auto boxNumber = [&](const char* name) { return number(control<ui::TextBox>(name).text()); };
    auto rows = [](const ui::Grid& g, int lastCol) {
        std::string out;
        for (int r = 1; r <= g.rows() - 2; ++r)
            for (int c = 0; c <= lastCol; ++c) out += common::recordField(g.textMatrix(r, c)) + "|";
        return out;
    };

    s += "<!--------------------------- VELMORA -------------------------";
    s += "------------------------- AREA BREAKDOWN STATEMENT -------------------------";
    s += "--!>";
    s += "<HTML><Title>Velmora</Title>";
    s += "<Body><DIV align=Center><table cellpadding=1 cellspacing=1 border=0><tr><td colspan=2><font face=verdana "
         "size=2><b>Note : Please send this file to the Velmora.</b></font></td></tr><tr><td><br></td></tr><tr><td "
         "colspan=2 align=center><font face=verdana size=1><b>INCOMING CERTIFICATE SUMMARY<br>FOR "
         "VELMORA<br><br></td></tr>";
    // The common start of the four visible rows. It leaves its bold tag open, so each text that
    // follows must close it after the label.
    const std::string rowOpen = "<tr><td align=right bgcolor=#f2f2f2><font face=verdana size=2><b>";
    s += rowOpen + "Certificate Number </b></td><td><font face=verdana size=2><b> " + html(lblCertNum.caption()) +
         "</B></font></td></tr><tr><td height=3></td></tr>";
    s += rowOpen + "Name of the publication </b></td><td><font face=verdana size=2> " +
         html(lblPublicationName.caption()) + "</font></td></tr><tr><td height=3></td></tr>";
    // The visible row shows lblPublishedFrom, which is sent again below as pubfrom, while the
    // hidden field edition takes lblEdition.
    s += rowOpen + "Edition </b></td><td><font face=verdana size=2> " + html(lblPublishedFrom.caption()) +
         "</font></td></tr><tr><td height=3></td></tr>";
    s += rowOpen + "Printing Centre </b></td><td><font face=verdana size=2> " + html(lblPrintingCentre.caption()) +
         "</font></td></tr></table>";
    // From here on the record is hidden fields only; the table above is what a person sees on
    // opening the file.
    s += "<FORM>";

    plain("certno", html(lblCertNum.caption()));
    plain("edition", html(lblEdition.caption()));
    // The volume and the auditor's code come in as arguments because they are not read from a
    // control here. They are escaped like the rest.
    plain("vol", html(volume));
    plain("proname", html(txtProprietorName.text()));
    plain("est", html(txtEstablished.text()));
    plain("price", html(txtPrice.text()));
    plain("pubfrom", html(lblPublishedFrom.caption()));
    const std::string& freq = lblFreq.caption();
    // The record uses the plural names for two frequencies: "Daily" becomes "Dailies" and "Weekly"
    // becomes "Weeklies". Another frequency is sent as its caption stands.
    plain("frequency", core::sameValue(freq, "Daily")    ? "Dailies"
                       : core::sameValue(freq, "Weekly") ? "Weeklies"
                                                            : html(freq));
    plain("pressname", html(txtAreaPrintedAt1.text()));
    // Trailing spaces are removed for the record only; the certificate prints the caption as it
    // is.
    plain("printedat", html(core::trimRightSpaces(lblPrintingCentre.caption())));
    plain("auditor", html(auditor));
    // This field and tot4 are sent as shown on the form, not through number, so an empty caption
    // stays empty and does not become 0.
    plain("avgtradeper", html(txtAvgTradeTerms.caption()));
    plain("tot4", html(txtAvgforPeriod.caption()));
    // The names double as field names: as they stand for the sales, and with "1" added for the
    // publishing days, so January gives jan and jan1. Note that July is spelt "july" while the
    // other names have three letters.
    static const char* const Months1[6] = {"jan", "feb", "mar", "apr", "may", "jun"};
    static const char* const Months2[6] = {"july", "aug", "sep", "oct", "nov", "dec"};
    for (size_t i = 0; i < 6; ++i) plain(Months1[i], number(txtCycle1[i]->text()));
    for (size_t i = 0; i < 6; ++i) plain(Months2[i], number(txtCycle2[i]->text()));
    for (size_t i = 0; i < 6; ++i) plain(std::string(Months1[i]) + "1", number(txtNumPubDays1[i]->text()));
    for (size_t i = 0; i < 6; ++i) plain(std::string(Months2[i]) + "1", number(txtNumPubDays2[i]->text()));
    // Index 6 holds a half-year total. Of these only the totals of the publishing days are sent,
    // as tot2 and tot3.
    plain("tot2", number(txtNumPubDays1[6]->text()));
    plain("tot3", number(txtNumPubDays2[6]->text()));
    // The direct copies of 9A, 9B and 9C go as entered, so an empty box sends an empty value where
    // the numeric fields send 0.
    plain("copies", html(txtDirectSub.text()));
    plain("jcopies", html(txtJointDirectSub.text()));
    plain("icopies", html(txtInstDirectSub.text()));
    constant("NewsStandAvgNo");
    spaced("GenSubsc", boxNumber("txtGenSubsc"));
    spaced("SchSubsc", boxNumber("txtSchSubsc"));
    spaced("InsSubsc", boxNumber("txtInsSubsc"));
    // All three pairs are sent even when a description is empty, so the set of fields does not
    // vary; the certificate leaves such a line out. The pointer from c_str() belongs to a
    // temporary string that lives until the call has returned, so it must not be stored for later.
    for (int i = 1; i <= 3; ++i) {
        const std::string k = std::to_string(i);
        spaced("SSOthersCap" + k, text(("txtSSOthersSp" + k).c_str()));
        spaced("SSOthersVal" + k, boxNumber(("txtSSOthersVal" + k).c_str()));
    }
    spaced("SSMisc", boxNumber("txtSSMisc"));
    spaced("SSTotal", number(txtSSTotal.caption()));
    spaced("SSNil", boxNumber("txtSSNil"));
    spaced("SSUpto50Percent", boxNumber("txtSSUpto50Percent"));
    spaced("SSUpto90Percent", boxNumber("txtSSUpto90Percent"));
    spaced("SSTotal2", number(txtSSTotal2.caption()));
    // Each entry serves twice: as the field name, and with "txt" in front as the control name.
    // "Hotels" is read from txtHotels. An entry that fits only one of the two cannot go in this
    // list.
    for (const char* name : {"Airlines", "BodyCorporates", "EducationalInstitutions", "Hotels", "Libraries"})
        spaced(name, boxNumber(("txt" + std::string(name)).c_str()));
    for (int i = 1; i <= 3; ++i) {
        const std::string k = std::to_string(i);
        spaced("ISOthersCap" + k, text(("txtISOthersSp" + k).c_str()));
        spaced("ISOthersVal" + k, boxNumber(("txtISOthersVal" + k).c_str()));
    }
    spaced("ISMisc", boxNumber("txtISMisc"));
    spaced("ISTotal", number(txtISTotal.caption()));
    spaced("ISNetTotal", number(txtISNetTotal.caption()));
    const bool yes = chkResponsibilityStatement.value() == 1;
    // Written out by hand because this field has two blanks before "value", which spaced would not
    // produce.
    s += "<input type=hidden name=respstatementApplicable  value =\"" + std::string(yes ? "Yes" : "No") + "\">";
    // The statement is sent only with a No. With a Yes the field is missing altogether, not empty.
    if (!yes) spaced("AreaResponsibilityStatement", html(txtAreaResponsibilityStatement.text()));
    spaced("FreeCopiesAvgNo", boxNumber("txtFreeCopiesAvgNo"));
    spaced("ISAvgNo", boxNumber("txtISAvgNo"));
    constant("trd40to60");
    constant("trd60to75");
    constant("trdabv75");
    spaced("TradeTermsAvgNo", boxNumber("txtTradeTermsAvgNo"));
    // The grid numbers do not follow the items. In order these are 9A, 9B, 9C, 10A, 11A, 11B and
    // 12. The second argument is the last column sent, so the first six lists have two cells to a
    // row and com12dso has three.
    plain("subcopydso", rows(MSFlexGrid1, 1));
    plain("jointsubdso", rows(MSFlexGrid3, 1));
    plain("inssubdso", rows(MSFlexGrid6, 1));
    plain("com10adso", rows(MSFlexGrid4, 1));
    plain("agntcopydso", rows(MSFlexGrid2, 1));
    plain("combocopydso", rows(MSFlexGrid5, 1));
    plain("com12dso", rows(MSFlexGrid12, 2));
    // Pairs the circulation's caption with the code sent for it. The week is counted from Monday
    // as 1 to Sunday as 7.
    static const char* const Circulations[9][2] = {{"Average", "AVG"}, {"Weekday", "W"},  {"Sunday", "7"},
                                                   {"Monday", "1"},    {"Tuesday", "2"},  {"Wednesday", "3"},
                                                   {"Thursday", "4"},  {"Friday", "5"},   {"Saturday", "6"}};
    // The first match ends the search, so splday is sent once at most: "Sunday" gives 7. A caption
    // that is not in the table sends no splday field at all.
    for (const auto& c : Circulations)
        if (core::sameValue(lblCirculationSel.caption(), c[0])) {
            plain("splday", c[1]);
            break;
        }
    s += "</form></body></html>";
    // The line end is added only here, after the last tag, because the pieces above are joined
    // without any.
    return s + CrLf;
}

}  // namespace forms
