// The printable certificate of the newspaper return: the frame with its style
// sheet, the heading with the organisation's logo and address, and items 1 to
// 9 of page 1; the later items come from np_print_items*.cpp.
#include "forms/newspaper/np_print.h"

#include <array>

#include "forms/common/documents.h"
#include "forms/common/logo.h"
#include "forms/common/postal_address.h"
#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/FRMNP2.h"
#include "forms/newspaper/FRMNP3.h"
#include "forms/newspaper/FRMNP4.h"
#include "forms/newspaper/FRMNP5.h"
#include "forms/newspaper/FRMNP6.h"
#include "forms/newspaper/FRMNP7.h"
#include "forms/newspaper/FRMNP71.h"
#include "forms/newspaper/np_print_lines.h"
#include "ui/application.h"

namespace forms::npprint {

// Browsers collapse a run of plain spaces into one, so indents are built from entities; nbsp(4)
// gives four of them, and zero or a negative count gives an empty string.
std::string nbsp(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "&nbsp;";
    return out;
}

// Both arguments go into the row as markup, unchanged, so a caller can pass tags; `after` follows
// outside the fontB font. The cell spans six columns, the width of the table that items1to6 opens.
void Lines::mainHeading(const std::string& heading, const std::string& after) {
    line("<tr><td colspan=6><br>" + nbsp(4) + "<font class=fontB>" + heading + "</font>" + after + "</td></tr>");
}

// The empty first cell keeps the rule out of the caption column: it runs under columns 2 to 4 of
// the six.
void Lines::indentedRule() { line("<tr><td></td><td colspan=3><hr></td></tr>"); }

namespace {

// The name must lead to a form, since the result is dereferenced at once. A form of another class
// than Page ends in std::bad_cast, because the cast is to a reference.
template <class Page>
const Page& page(ui::Application& app, const char* name) {
    return dynamic_cast<const Page&>(*app.formByName(name));
}

// Writes the document head and a first table that is closed again, then opens a second table and
// leaves it open for the items.
void heading(Lines& out, ui::Application& app, const FRMNP1& one) {
    // The pgBrk class starts a new printed page; monthTable puts it on a table whose pageBreak is
    // set.
    out.line(
        "<html><head>" + common::charsetDeclaration() +
        "<style>.pgBrk{page-break-before:always;}body,td{font-family:verdana,arial;font-size:12px;}"
        ".fontS{font-family:verdana,arial;font-size:11px;}.fontB1{font-size=14px;font-weight:bold;}"
        ".fontB{font-size=13px;font-weight:bold;}#tdSpacer{height:8;}</style><title>Velmora</title></head>"
        "<body bgcolor=white>");
    out.line(
        "<!-- main table ---><table width=620 border=0><tr><td align=center><table cellspacing=1 cellpadding=1 "
        "border=0 width=620>");
    out.line(
        "<TR><td width=15% nowrap><b>INCOMING CERTIFICATE<br>FOR RETURN TO THE VELMORA</b></font></td><td "
        "width=65% align=center><img src=\"" +
        common::html(common::logoAddress(app)) + "\"></td><td align=right><b>SUMMARY</TR>");
    out.line("<TR><td></td><td ALIGN=CENTER nowrap><font class=fontB>VELMORA</font><br><font class=fontS>" +
             common::html(common::postalAddressOneLine()) + "</font></td><td></td></tr></table></div></td></tr>");
    out.line(
        "<tr><td><table border=0><tr><td width=20%></td><td nowrap><font class=fontB>Net Paid Sales Certificate for "
        "Newspapers,Weeklies & Periodicals</b></font><br><br><div align=center>For period <font class=fontB>" +
        out.asEntered(one.lblAuditPeriod.caption()) +
        "</font><br>(All items on this form must be filled in. No variation is permissible.)</td></tr></table>"
        "</td></tr></table><!--- end of main table --->");
    // This table stays open across all the item functions and is closed by the last line that
    // printableCertificate writes.
    out.line("<br><!-- main table2 starts ---><table width=620 border=0>");
}

// Opens the six-column table that the later items keep adding rows to, so it must run after
// heading and before items7to9. The cells of a row should add up to six columns, as in item 2: 1 +
// 3 + 1 + 1.
void items1to6(Lines& out, const FRMNP1& one) {
    auto e = [&](const std::string& v) { return out.asEntered(v); };
    const std::string indent = nbsp(4);
    out.line("<tr><td><div align=center>");
    // Left open on purpose: the month tables are nested in rows of this table, and
    // printableCertificate closes it.
    out.line("<table cellspacing=0 cellpadding=0 border=0 width=620>");
    out.line("<tr><td>1. Publication </font></td><td colspan=5><font class=fontB>" +
             e(one.lblPublicationName6.caption()) + "</font></td></tr>");
    out.line("<tr><td nowrap>" + indent + "RNI Registration No.</font></td><td colspan=5>" + e(one.txt_RNI.text()) +
             "</td></tr>");
    out.spacer();
    out.line("<tr><td>" + indent + "Proprietor(s) </td>");
    out.line("<td colspan=5>" + e(one.txt_address.text()) + "</td></tr>");
    out.spacer();
    out.line("<tr><td valign=top>2. Established</td>");
    out.line("<td valign=top colspan=3>" + e(one.txt_established.text()) + "</td>");
    out.line("<td valign=top align=right>Language :</td>");
    out.line("<td valign=top><font class=fontB>" + e(one.lblLanguage.caption()) + "</font></td></tr>");
    out.spacer();
    out.line("<tr><td valign=top>3. Cover Price&nbsp;</td>");
    // The two prices sit in a table of their own, so their captions line up with each other
    // without widening the outer columns.
    out.line(
        "<td valign=top colspan=5><table cellpadding=0 cellspacing=0 border=0><tr><td><b>Single Copy : "
        "&nbsp;</b></td><td>" +
        e(one.txt_single_copy.text()) + "</td></tr><tr><td><b>Combo Copy : &nbsp;</b></td><td>" +
        e(one.txt_combo_copy.text()) + "</td></tr></table></td></tr>");
    out.spacer();
    out.line("<tr><td>4. Published from</td>");
    out.line("<td colspan=3><font class=fontB>" + e(one.lblEdition.caption()) + "</font></td>");
    out.line("<td valign=top nowrap align=right>Frequency of issue :</font></td>");
    out.line("<td nowrap><font class=fontB>&nbsp;&nbsp;" + e(one.lblFreq.caption()) + "</font>");
    // Ends the cell that the line before opened, so the frequency and this caption share the sixth
    // column.
    out.line("&nbsp;<font class=fontB>" + e(one.lblCirculationSel.caption()) + "</font></td></tr>");
    out.line("<tr><td>" + indent + "Printed at</td>");
    out.line("<td colspan=3><font class=fontB>" + e(one.lblPrintingCentre.caption()) + "</font></td>");
    out.spacer();
    out.line("<tr><td nowrap>5. Name and Address </td>");
    out.line("<td colspan=5>" + e(one.cmbPrinterName.text()) + "</td></tr>");
    out.line("<tr><td nowrap>&nbsp;&nbsp;&nbsp;of Approved Auditor(s)&nbsp;&nbsp;</font></td>");
    // The address is read through caption(), while the name above it is read through text().
    out.line("<td colspan=5>" + e(one.txtPrinterAdd.caption()) + "</td></tr>");
    out.spacer();
    out.line(
        "<tr><td valign=top>6. Publisher's Remark&nbsp;</td><td colspan=5>In case of increase or decrease in "
        "circulation of +/- 10% either during the audit period or as compared to the previous audit period "
        "publishers to provide detailed reasoning for such increase or decrease.</td></tr>");
    out.line("<tr><td></td><td colspan=5>" + e(one.Txt_remark.text()) + "</td></tr>");
    out.spacer();
}

// One of the month tables of items 7 to 9: six months of the half-year and the total.
struct MonthTable {
    // One less than the item number in the heading: item 7 carries 6, item 8 carries 7 and item 9
    // carries 8.
    int comment;  // the number in the table's comments
    bool pageBreak;
    // A complete table row in markup, written out unchanged.
    const char* heading;
    const char* captionPrefix;  // "lbl_7_" …
    // Pointers to page 1's own controls, in month order; values[0] belongs to the label whose name
    // ends in 1.
    std::array<const ui::Control*, 6> values;
    const char* totalCaption;
    // Opens the total's cell and its bold text; monthTable writes the figure and closes both, so a
    // new opening must leave exactly those two open.
    const char* totalOpening;
    const ui::Label& total;
};

// Nests one table in a full-width row of the open six-column table and ends with a spacer. The
// totals are taken from page 1 as they stand; nothing is added up here.
void monthTable(Lines& out, const FRMNP1& one, const MonthTable& t) {
    const std::string n = std::to_string(t.comment);
    out.line("<tr><td colspan=6 align=center>");
    out.line("<!-- table for item " + n + " starts --->");
    out.line(t.pageBreak ? "<table width=620 border=0 class=\"pgBrk\">" : "<table width=620 border=0>");
    out.line(t.heading);
    // This narrow cell spans the rows below it, namely six months, the rule and the total, and so
    // indents them all; the rule's colspan of 3 counts it no more, as it starts beside it.
    out.line("<tr><td rowspan=10 width=10></td></tr>");
    for (int m = 0; m < 6; ++m) {
        // The index counts from 0 and the label names from 1: with "lbl_7_", m = 0 reads lbl_7_1
        // beside values[0], and m = 5 reads lbl_7_6 beside values[5]. The name is put together at
        // run time, so the compiler won't notice a renamed label.
        const std::string caption = one.control<ui::Label>(t.captionPrefix + std::to_string(m + 1)).caption();
        out.line("<tr><td WIDTH=500>" + out.asEntered(caption) + "</td><td align=right WIDTH=110>" +
                 out.blankOrFigure(ui::captionOf(*t.values[static_cast<size_t>(m)])) + "</td></tr>");
    }
    out.line("<tr><td colspan=3><hr></td></tr>");
    out.line(t.totalCaption);
    out.line(t.totalOpening + out.blankOrFigure(t.total.caption()) + "</b></td></tr>");
    out.line("</table>");
    out.line("<!--- table for item " + n + " ends --->");
    out.line("</td></tr>");
    out.spacer();
}

// An array of Box pointers doesn't convert to an array of base pointers, though each pointer does,
// so they are copied one by one. The controls still belong to the page.
template <class Box>
std::array<const ui::Control*, 6> controls(const std::array<Box*, 6>& boxes) {
    std::array<const ui::Control*, 6> out{};
    for (size_t i = 0; i < 6; ++i) out[i] = boxes[i];
    return out;
}

void items7to9(Lines& out, const FRMNP1& one) {
    // Opens the total row without closing it; monthTable ends the row after the figure.
    const char* const sumCaption = "<tr><td align=\"right\"><b>Total :</b></td>";
    monthTable(out, one,
               {6, false,
                "<tr><td colspan=6 nowrap>7. <font class=fontB>Total Monthly Qualifying Circulation </font><br>"
                "&nbsp;&nbsp;&nbsp;&nbsp;(Please give figures for January-June and/or July-December, as may be "
                "applicable.)</font></td></tr>",
                "lbl_7_", controls(one.txt7), sumCaption, "<td width=120 align=right><b>", one.lbl_7_total});
    monthTable(out, one,
               {7, false,
                "<tr><td colspan=6>8. <font class=fontB>NUMBER OF PUBLISHING DAYS</font> during each month<br>"
                "&nbsp;&nbsp;&nbsp;&nbsp;(A publishing day is a day on which the publication is normally published "
                "whether as a regular <br>&nbsp;&nbsp;&nbsp;&nbsp;issue or a special issue. Special issues will be "
                "excluded only if they are IN ADDITION to the <br>&nbsp;&nbsp;&nbsp;&nbsp;regular issues).</font>"
                "</td></tr>",
                "lbl_8_", controls(one.txt8), sumCaption, "<td align=right width=120><b>", one.lbl_8_total});
    // Item 9 starts a new printed page and has its own total caption, because its last figure is
    // described as a quotient of two totals, not as a sum of the six rows.
    monthTable(out, one,
               {8, true,
                "<tr><td colspan=6><br>9. <font class=fontB>Average Monthly Qualifying Circulation</font><br>"
                "&nbsp;&nbsp;&nbsp;&nbsp;</font></td></tr>",
                "lbl_9_", controls(one.lbl9),
                "<tr><td><b>AVERAGE FOR THE PERIOD<br>(Total of item No. 7 divided by total of item No. 8)</b></td>",
                "<td align=right><b>", one.lbl_total});
}

}  // namespace

// The calls must keep this order, since each adds to tables that an earlier one opened. The pages
// are looked up as their items come due; a failed cast there discards the text built so far.
std::string printableCertificate(ui::Application& app) {
    Lines out;
    const FRMNP1& one = page<FRMNP1>(app, "FRMNP1");
    heading(out, app, one);
    items1to6(out, one);
    items7to9(out, one);
    items10AtoC(out, page<FRMNP2>(app, "FRMNP2"), page<FRMNP3>(app, "FRMNP3"), page<FRMNP4>(app, "FRMNP4"));
    items10Dto14(out, page<FRMNP5>(app, "FRMNP5"), page<FRMNP6>(app, "FRMNP6"), page<FRMNP7>(app, "FRMNP7"),
                 page<FRMNP71>(app, "FRMNP71"));
    // Closes from the inside out: first the six-column table of items1to6, then the cell, row and
    // table that surround it.
    out.line("</table><!-- main table2 ends ---></td></tr></table><!-- main table 1 ends -->");
    return std::move(out.text());
}

}  // namespace forms::npprint
