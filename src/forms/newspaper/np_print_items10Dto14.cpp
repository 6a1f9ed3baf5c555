// The printable certificate, items 10 (D) to 14: institutional sales, the waste
// rate and the summary of qualifying sales, the break-ups of qualifying and
// non-qualifying sales, the table of the net realisation rate and the
// declarations with the signature lines.
#include <array>
#include <initializer_list>
#include <tuple>

#include "forms/newspaper/FRMNP5.h"
#include "forms/newspaper/FRMNP6.h"
#include "forms/newspaper/FRMNP7.h"
#include "forms/newspaper/FRMNP71.h"
#include "forms/newspaper/NewspaperPage.h"
#include "forms/newspaper/np_print_lines.h"

namespace forms::npprint {

namespace {

// An item block: a row of the body table holding a table 620 wide without border.
void openItem(Lines& out, bool pageBreak) {
    // Like every opening here it must be matched by closeItem before the next item starts. A page
    // break is requested by giving the inner table the pgBrk class; items 10 (E) and 14 do so.
    out.line("<tr><td colspan=6>");
    out.line(pageBreak ? "<table width=620 border=0 class=\"pgBrk\">" : "<table width=620 border=0>");
}
void closeItem(Lines& out) {
    out.line("</table>");
    out.line("</td></tr>");
}

// A category row; `reference` (item 11 only) in a bold cell 100 wide.
void categoryRow(Lines& out, const std::string& caption, const std::string& value, bool wide = false,
                 const char* reference = nullptr) {
    // Caption and value are inserted as ready HTML, so typed text has to be escaped by the caller.
    // Without a reference the row has three cells, with one it has four, and the total row that
    // follows must span the columns to match.
    out.line("<tr><td width=20>&nbsp;</td><td" + std::string(wide ? " width=500" : "") + ">" + caption +
             "&nbsp;</td>" + (reference ? "<td width=100><b>" + std::string(reference) + "</b></td>" : "") +
             "<td align=right width=120>" + value + "</td></tr>");
}

// The first cell of a sub-heading or break-up row: in item 12 an indent, in item 14 empty.
const char* firstCell(bool indent) { return indent ? "<td width=20>&nbsp;</td>" : "<td></td>"; }

// The sub-heading row, bold over two columns; `close` false leaves the row open.
std::string subHeading(const std::string& text, bool noWrap, bool close = true) {
    // Returns the row instead of writing it, so that a caller can append a value cell to the same
    // line. With close false the caller has to end the row itself, as items12and13 does for part A
    // and combos for part C.
    return std::string("<tr><td width=20>&nbsp;</td><td colspan=2") + (noWrap ? " nowrap" : "") + "><b>&nbsp;" +
           text + "</b></td>" + (close ? "</tr>" : "");
}

void breakUpRow(Lines& out, bool indent, const std::string& caption, const std::string& value, bool wide = false) {
    // The caption spans two columns after the first cell, so the value lands in the fourth column,
    // under the values that callers append to a sub-heading. The caption is indented by six spaces
    // to stand below that sub-heading.
    out.line(std::string("<tr>") + firstCell(indent) + "<td colspan=2" + (wide ? " width=500" : "") + ">" +
             nbsp(6) + caption + "</td><td align=right>" + value + "</td></tr>");
}

void institutionalSales(Lines& out, const FRMNP5& five) {
    openItem(out, false);
    out.mainHeading("10 (D) INSTITUTIONAL SALES : ", "Copies (included in qualifying sales) distributed to");
    out.line("<tr><td colspan=6 nowrap>" + nbsp(4) +
             "organisation not connected with newspaper distribution trade, upto 10% of qualifying circulation"
             "</td></tr>");
    out.spacer();
    out.line("<tr><td></td><td><font class=fontB>Institutional Sales</font></td></tr>");
    out.line("<tr><td height=3></td></tr>");
    // Only the first row sets the caption width: an HTML table gives a column one width, so the
    // rows below follow it.
    categoryRow(out, "Airlines", out.blankOrFigure(five.txt_airlines.text()), true);
    categoryRow(out, "Body Corporates", out.blankOrFigure(five.txt_body_corp.text()));
    categoryRow(out, "Educational Institutions", out.blankOrFigure(five.txt_edu_insti.text()));
    categoryRow(out, "Hotels", out.blankOrFigure(five.txt_hotels.text()));
    categoryRow(out, "Libraries", out.blankOrFigure(five.txt_libraries.text()));
    // A further kind is printed when it has a name or copies.
    const std::pair<const ui::TextBox*, const ui::TextBox*> others[3] = {
        {&five.txt_misc1, &five.txt_others1}, {&five.txt_misc2, &five.txt_others2}, {&five.txt_misc3, &five.txt_others3}};
    // Either part is enough. A name with an empty copies box prints the name and "-"; copies of 25
    // without a name print 25 beside an empty caption; no name and 0 copies print nothing. The
    // name is typed by the user, hence asEntered.
    for (const auto& [name, copies] : others)
        if (!name->text().empty() || NewspaperPage::number(*copies) != 0)
            categoryRow(out, out.asEntered(name->text()), out.blankOrFigure(copies->text()));
    // Unlike the three named kinds, this row is printed even when its box is empty.
    categoryRow(out, "Miscellaneous", out.blankOrFigure(five.txtMisc.text()));
    out.indentedRule();
    // The total row is written as two lines: this one leaves the last cell and its bold open, and
    // the next one fills and closes them. Nothing may be written between the two.
    out.line("<tr><td></td><td align=right><b>Total :</b>&nbsp;</td><td align=right><b>");
    // The total is read from a text box here, while most other totals come from labels. It goes
    // through figure, so it is not replaced by "-".
    out.line(out.figure(five.txt_others4.text()) + "&nbsp;</b></td></tr>");
    closeItem(out);
    out.spacer();
}

void wasteRateAndSummary(Lines& out, const FRMNP5& five) {
    // The waste rate and item 11 share one table, which starts on a new printed page.
    openItem(out, true);
    out.line(
        "<tr><td colspan=5><font class=fontB>10 (E) Average rate in waste per kg. prevalent in the market place."
        "</font></td><td align=right nowrap>(Rs.)" +
        out.blankOrFigure(five.wasterateTxt.text()) + "<br><font size=1>Rate per Kg.</font></td></tr>");
    out.mainHeading("11. SUMMARY OF AVERAGE QUALIFYING SALES");
    // A local row type that refers to the boxes on the page without copying their text. The
    // reference names the item of the certificate from which each average comes.
    const struct {
        const char* caption;
        const char* reference;
        const ui::TextBox& value;
    } rows[] = {
        {"1) Single copy sales", "( 10 A )", five.txt_single},
        {"2) Combo copy sales", "( 10 B )", five.txt_combo},
        {"3) Single copy Subscription", "10 C ( I )", five.txt_single_sub},
        {"4) Joint Subscription copies", "10 C ( II )", five.txt_joint_sub},
        {"5) Institutional Subscription copies", "10 C ( III )", five.txt_insti_sub},
        {"6) Institutional Sale copies", "( 10 D )", five.txt_insti_sale},
    };
    // Passing a reference adds the fourth cell, which is why the total row below begins with an
    // empty cell over two columns: indent and caption, then "Total :" under the references, then
    // the figure.
    for (const auto& r : rows) categoryRow(out, r.caption, out.blankOrFigure(r.value.text()), false, r.reference);
    out.indentedRule();
    out.line("<tr><td colspan=2></td><td align=right><b>Total :</b>&nbsp;</td><td align=right><b>");
    out.line(out.figure(five.lbl_total.caption()) + "</b></td></tr>");
    closeItem(out);
    out.spacer(2);
}

void combos(Lines& out, const FRMNP6& six) {
    const ui::ListView& list = six.listview1;
    // The sub-heading row is left open because its end depends on the list: a "-" cell when there
    // are no combos, or a plain row end before the table of combos.
    out.line(subHeading("C) Combo copy sales ( Non subscription)", false, false));
    // With no combos the row is completed here and the function returns, so column heads, rule and
    // total are left out as well.
    if (list.count() == 0) {
        out.line("<td width=120 align=right>-</td></tr>");
        return;
    }
    out.line("</tr>");
    out.line(
        "<tr><td></td><td></td><td width=100 align=center><b>Cover Price<br>Rs.</b></td><td width=150 "
        "align=center><b>Copies</b></td></tr>");
    // The printed order differs from the list order: cell 1 is the partner publication, then cell
    // 3 under "Cover Price", then cell 2 under "Copies". Changing the column order of the list on
    // the page means changing these indices.
    for (int i = 0; i < list.count(); ++i)
        out.line("<tr><td width=20>&nbsp;</td><td width=350>" + nbsp(6) + "Combo alongwith " +
                 out.asEntered(list.subItem(i, 1)) + "&nbsp;</td><td align=right>" +
                 out.asEntered(list.subItem(i, 3)) + "</td><td align=right>" + out.blankOrFigure(list.subItem(i, 2)) +
                 "</td></tr>");
    out.indentedRule();
    // This total shows "-" when its label is empty or "0", whereas the subscription total of part
    // D goes through figure.
    out.line("<tr><td width=20>&nbsp;</td><td colspan=2 align=right><b>Total :</b></td><td align=right><b>" +
             out.blankOrFigure(six.lbl_total_combo.caption()) + "</b></td></tr>");
}

void coverPrices(Lines& out, const ui::ListView& list) {
    // Only the table is left out for an empty list; the heading of item 13 is written by the
    // caller beforehand and stays.
    if (list.count() == 0) return;
    out.line("<tr><td height=10></td></tr>");
    // The bordered table is nested in one cell over three columns, so its four columns are
    // independent of the widths used for item 12.
    out.line("<tr><td></td><td colspan=3 align=center><table width=480 border=1>");
    out.line(
        "<tr><td align=center><b>At various cover price<br>Rs.</b></td><td width=150 align=center><b>No. of "
        "Publishing days (relevant to cover price)</b></td><td width=150 align=center><b>Total Copies</b></td><td "
        "width=150 align=center><b>Copies per publishing Day (relevant to cover price) </b></td></tr>");
    // Price and publishing days are printed as typed, which keeps decimals in a price such as
    // 2.50. Total copies and copies per day are shown as whole figures, with "-" for an empty
    // entry or "0".
    for (int i = 0; i < list.count(); ++i)
        out.line("<tr><td align=right>" + out.asEntered(list.subItem(i, 1)) + "&nbsp;</td><td align=right>" +
                 out.asEntered(list.subItem(i, 2)) + "</td><td align=right>" + out.blankOrFigure(list.subItem(i, 3)) +
                 "</td><td align=right>" + out.blankOrFigure(list.subItem(i, 4)) + "</td></tr>");
    out.line("</table></td></tr>");
}

// Items 12 and 13 share one table. Parts A to D must stay in this order because each helper writes
// its rows directly at the current end of the text.
void items12and13(Lines& out, const FRMNP6& six) {
    openItem(out, false);
    out.mainHeading("12. BREAK UP OF QUALIFYING SALES (PART A)");
    // Part A has a single value, so the sub-heading is left open and the value cell is added to
    // the same row, which is then closed here.
    out.line(subHeading("A) Non subscription copies ( single) sold without any incentive<br>" + nbsp(6) +
                            "to the reader at full cover price",
                        true, false) +
             "<td align=right>" + out.blankOrFigure(six.txt_12_a.text()) + "</td></tr>");
    out.spacer();
    out.line(subHeading("B) Non Subscription copies (single) sold under any scheme to <br>" + nbsp(6) +
                            "the readers ( attach copies of each scheme)",
                        false));
    breakUpRow(out, true, "Gifts/ Incentives to readers upto 50% of the cover price",
               out.blankOrFigure(six.txt_12_b.text()));
    out.spacer();
    combos(out, six);
    out.spacer();
    out.line(subHeading("D) Subscription Copy Sales (Single, Joint && Institutional)", false));
    // Only the first of the three rows carries the column width; the others take it over from the
    // same column.
    breakUpRow(out, true, "At NIL inducement on the cover price  ", out.blankOrFigure(six.txt_12_d1.text()), true);
    breakUpRow(out, true, "upto 50% inducement on the cover price", out.blankOrFigure(six.txt_12_d2.text()));
    breakUpRow(out, true, "upto 90% inducement on the cover price", out.blankOrFigure(six.txt_12_d3.text()));
    out.indentedRule();
    // The total belongs to the three inducement rows of part D and is taken from the page's label,
    // not added up here.
    out.line("<tr><td width=20>&nbsp;</td><td colspan=2 align=right><b>Total :</b></td><td align=right><b>" +
             out.figure(six.qualsubcpricetot.caption()) + "</b></td></tr>");
    out.spacer();
    out.line(subHeading("13. BREAK UP OF TOTAL QUALIFYING SALES BY COVERPRICE", false, false));
    coverPrices(out, six.ListView2);
    closeItem(out);
    out.spacer();
}

void item14(Lines& out, const FRMNP7& seven) {
    // The three totals of item 14 share this row form. It uses figure, so the total is a number
    // even where all entries above it show "-".
    auto total = [&](const ui::Label& label) {
        out.line("<tr><td></td><td colspan=2 align=right><font class=fontB>Total : &nbsp;</font></td><td align=right>" +
                 out.figure(label.caption()) + "</td></tr>");
    };
    // Serves parts A and B, whose three bands have the same captions. The boxes must come in the
    // order of the captions, and the width is applied to the first row only, and only when asked
    // for.
    auto bands = [&](const std::array<const ui::TextBox*, 3>& boxes, bool wide) {
        static const char* const captions[3] = {"0 to 10% below the NRR", "10.1 to 20% below the NRR",
                                                "More than 20.1% below the NRR"};
        for (size_t b = 0; b < 3; ++b)
            breakUpRow(out, false, captions[b], out.blankOrFigure(boxes[b]->text()), wide && b == 0);
    };
    openItem(out, true);
    // The heading itself contains a line break and spaces, so mainHeading receives HTML here and
    // must not be given typed text without escaping.
    out.mainHeading("14. BREAKUP OF NON-QUALIFYING SALES (PART B)<br>" + nbsp(10) +
                    "Copies not qualifying for certification");
    out.spacer();
    out.line(subHeading("A) Single copies sold to the distribution trade below the NRR*", true));
    out.spacer();
    bands({&seven.txt_single1, &seven.txt_single2, &seven.txt_single3}, true);
    out.indentedRule();
    total(seven.lbl_single_total);
    out.spacer();
    out.line(subHeading("B) Combo copies sold to the distribution trade below the NRR*", true));
    out.spacer();
    bands({&seven.txt_combo1, &seven.txt_combo2, &seven.txt_combo3}, false);
    out.indentedRule();
    total(seven.lbl_combo_total);
    // The note explains the asterisk in the sub-headings of parts A and B, so it stands after both
    // and before the summary.
    out.line("<tr><td></td><td colspan=3>" + nbsp(7) +
             "<font size=1>* NET REALISATION RATE (NRR) is the term used for value of <br>" + nbsp(7) +
             "newspaper in waste per K.g.</font></td></tr>");
    out.spacer();
    out.line(subHeading("C) Summary of non qualifying sales ", true));
    out.spacer();
    // Fixes the row order of the summary. The boxes are read as they stand; nothing checks them
    // against the band totals printed above.
    const std::pair<const char*, const ui::TextBox*> summary[] = {
        {"Single copy sale", &seven.txt_single_sale},
        {"Combo sale copies", &seven.txt_combo_sale},
        {"Single copy Subscription", &seven.txt_single_sub},
        {"Joint Subscription copies", &seven.txt_joint_sub},
        {"Institutional Subscription copies", &seven.txt_insti_sub},
        {"Institutional sale copies", &seven.txt_insti_sale},
        {"Free and complementary copies", &seven.txt_free_comp},
    };
    // The first argument after out is false, which gives an empty first cell in place of the
    // indent used in item 12.
    for (const auto& [caption, box] : summary) breakUpRow(out, false, caption, out.blankOrFigure(box->text()));
    out.indentedRule();
    total(seven.lbl_summary_total);
    closeItem(out);
}

// A cell of stacked lines in small type, each a label followed by its value.
std::string stacked(const ui::ListView& list, int i, std::initializer_list<std::tuple<const char*, int, bool>> parts) {
    // Each part gives a label, the list cell to read and whether the line may wrap. Parts Min with
    // cell 4 and Max with cell 5, holding 8 and 24, give one cell with the two lines "Min : 8" and
    // "Max : 24". Labels are fixed text, values are escaped.
    std::string cell = "<td align=right><table border=0 cellpadding=0 cellspacing=0>";
    for (const auto& [label, k, noWrap] : parts)
        cell += std::string("<tr><td") + (noWrap ? " nowrap" : "") + "><font size=1>" + label +
                Lines::asEntered(list.subItem(i, k)) + "</font></td></tr>";
    return cell + "</table></td>";
}

// Writes body rows directly, without openItem, so item 14 must be closed before the call.
void netRealisationRates(Lines& out, const ui::ListView& list) {
    out.spacer(2);
    out.line(
        "<tr><td colspan=6><font class=fontB>Calculation of Net Realisation Rate</font><br>Statement to be "
        "furnished for each printing centre individually for different pagination, cover price atcut off point or "
        "at maximum trade discount and at maximum pagination level.</td></tr>");
    out.spacer();
    out.line("<tr><td colspan=6>");
    out.line("<table width=600 border=1>");
    // An empty list leaves a bordered table without rows, not even the heads, as the scheme tables
    // of item 10 (C) do.
    if (list.count() > 0) {
        out.line(
            "<tr><td>Cover<br>price</td><td>Trade<br>Discount</td><td>Net Realis- ation</td><td>Pages per Issue"
            "</td><td>Cutoff page level</td><td>GSM</td><td>Page Size</td><td>Wt./ Copy</td><td>Cut off Wt.</td>"
            "<td>Wt. per page</td><td>Waste rate / kg</td><td>Value in waste / page</td><td>waste price / issue"
            "</td></tr>");
        for (int i = 0; i < list.count(); ++i) {
            auto plain = [&](int k) { return "<td align=right>" + Lines::asEntered(list.subItem(i, k)) + "</td>"; };
            // Seventeen list cells fill thirteen columns: 1 to 3 alone, 4 and 5 stacked, 6 to 8
            // alone, 9 and 10 stacked, 11 to 14 alone, and 15 to 17 stacked. The heads above
            // follow this grouping, so a changed index or group has to be matched there.
            out.line("<tr>" + plain(1) + plain(2) + plain(3) +
                     stacked(list, i, {{"Min : ", 4, false}, {"Max : ", 5, false}}) + plain(6) + plain(7) + plain(8) +
                     stacked(list, i, {{"@Min pg: ", 9, true}, {"@Max pg.: ", 10, false}}) + plain(11) + plain(12) +
                     plain(13) + plain(14));
            // The last cell goes on a line of its own and carries the row end, so this line must
            // directly follow the one above.
            out.line(stacked(list, i, {{"@Min pg: ", 15, true}, {"@Max pg.: ", 16, false}, {"@Cutoff pg.: ", 17, true}}) +
                     "</tr>");
        }
    }
    out.line("</table></td></tr>");
}

void declarations(Lines& out) {
    // Content is written without escaping, which suits the fixed wording below. A typed value
    // added here would need asEntered first.
    auto row = [&](const std::string& content) { out.line("<tr><td colspan=6>" + content + "</td></tr>"); };
    auto paragraph = [&](const char* text) { row(std::string("<p>") + text + "<p>"); };
    out.spacer(6);
    out.line("<tr><td colspan=6 align=center><font class=fontB>Certificate</font></td></tr>");
    out.spacer();
    paragraph(
        "The above qualifying and non-qualifying sales shown in the audited Incoming Certificate have been compiled "
        "taking into account all VLM audit guidelines and notifications issued by the Velmora from time to time.");
    paragraph(
        "We also confirm that all readers and trade schemes in operation during the audit period for which copies "
        "have been included for certification have been fully disclosed to the auditors and copies of which are "
        "attached to the Incoming Certificate.");
    paragraph("There were no other reader and trade schemes in operation during the audit period.");
    // The spacer rows before each line of underscores leave blank paper for a signature and stamp.
    out.spacer(4);
    row(std::string(59, '_'));
    row("<font class=fontB>Signature and Stamp of the Publisher / Authorized Signatory</font>");
    out.spacer(4);
    paragraph(
        "We have checked and audited the circulation figures as above as per the prescribed audit guidelines "
        "contained in the guide to VLM audit & notifications issued from time to time.");
    out.spacer(4);
    // The auditor's part repeats the pattern of the publisher's: declaration, blank rows, line,
    // caption. The count gives the length of the line in underscores.
    row(std::string(32, '_'));
    row("<font class=fontB>Stamp & Signature of the Auditor</font>");
}

}  // namespace

// The calls follow the item numbers. The first four write complete tables of their own, and the
// last two add plain rows to the body table. Of page 7-1 only the list is needed.
void items10Dto14(Lines& out, const FRMNP5& five, const FRMNP6& six, const FRMNP7& seven, const FRMNP71& seventyOne) {
    institutionalSales(out, five);
    wasteRateAndSummary(out, five);
    items12and13(out, six);
    item14(out, seven);
    netRealisationRates(out, seventyOne.listview1);
    declarations(out);
}

}  // namespace forms::npprint
