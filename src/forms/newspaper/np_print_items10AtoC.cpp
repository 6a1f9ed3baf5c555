// The printable certificate, items 10 (A) to 10 (C): the single-copy and combo
// sales with their bands above the net realisation rate, the three kinds of
// subscription, the subscription categories and the three scheme tables.
#include <array>

#include "forms/newspaper/FRMNP2.h"
#include "forms/newspaper/FRMNP3.h"
#include "forms/newspaper/FRMNP4.h"
#include "forms/newspaper/np_print_lines.h"

namespace forms::npprint {

namespace {

// A block: a row of the body table holding a table 620 wide, named in comments.
void openBlock(Lines& out, const std::string& name, bool pageBreak = false) {
    // Leaves the row, its cell and the inner table open, so a closeBlock with the same name has to
    // follow before the next block or a plain body row is written. The name goes into an HTML
    // comment unescaped and must stay fixed text.
    out.line("<tr><td colspan=6>");
    out.line("<!-- table for item " + name + " starts --->");
    out.line(pageBreak ? "<table width=620 border=0 class=\"pgBrk\">" : "<table width=620 border=0>");
}
// Closes in the reverse order of openBlock: first the inner table, then the cell and row of the
// body table. The name only has to match the opening one for someone reading the HTML source.
void closeBlock(Lines& out, const std::string& name) {
    out.line("</table>");
    out.line("<!--- table for item " + name + " ends --->");
    out.line("</td></tr>");
}

// A caption row: a line break, four spaces and the caption in bold.
void captionRow(Lines& out, const std::string& caption) {
    // The caption is inserted as HTML without escaping, so callers pass fixed text and not
    // something typed on a page.
    out.line("<tr><td colspan=3><br>" + nbsp(4) + "<font class=fontB>" + caption + "</font></td></tr>");
}

// 10 (A) (i) and 10 (B) (i): the entries two to a row, "Nil" for none.
void salesList(Lines& out, const char* heading, const char* caption, const ui::ListView& list,
               const ui::Label& total) {
    out.line("<tr><td colspan=3><br><font class=fontB>" + std::string(heading) + "</font></td></tr>");
    out.spacer();
    // The flag decides two things: the "Nil" cell beside the caption, and the early return that
    // leaves out the entries, the rule and the total. The caller's closeBlock still runs, so an
    // empty list gives a complete block.
    const bool none = list.count() == 0;
    out.line("<tr><td colspan=3><table width=100% cellpadding=0 cellspacing=0><tr><td>" + nbsp(4) +
             "<font class=fontB>" + caption + "</font></td>" + (none ? "<td align=right width=120>Nil</td>" : "") +
             "</tr></table></td></tr>");
    if (none) return;
    // Builds one cell from list cells 1 and 2. The copies become "-" when empty or "0", while the
    // percentage is printed just as typed, escaped, so an empty one leaves a gap before the %
    // sign.
    auto entry = [&](int i) {
        return "<td width=280>" + out.blankOrFigure(list.subItem(i, 1)) + nbsp(2) + "copies @ " +
               out.asEntered(list.subItem(i, 2)) + " %</td>";
    };
    // The step of two pairs entry i with i + 1, and the inner test guards the last row of an odd
    // list. Five entries give the rows (0, 1), (2, 3) and a last row holding entry 4 alone.
    for (int i = 0; i < list.count(); i += 2)
        out.line("<tr><td width=20>&nbsp;</td>" + entry(i) + (i + 1 < list.count() ? entry(i + 1) : "") + "</tr>");
    out.line("<tr><td></td><td colspan=4><hr></td></tr>");
    // The total sits in a nested table so that its width does not disturb the two entry columns
    // above. It goes through blankOrFigure, so a total of exactly "0" prints "-", unlike the total
    // in nrrBands.
    out.line(
        "<tr><td></td><td colspan=4><table width=100% border=0 cellpadding=0 cellspacing=0><tr><td align=right>"
        "<b>Total :</b></td><td align=right width=120><b>" +
        out.blankOrFigure(total.caption()) + "</b></td></tr></table></td></tr>");
}

// 10 (A) (ii) and 10 (B) (ii): the four bands above the net realisation rate.
void nrrBands(Lines& out, const char* caption, const std::array<const ui::TextBox*, 4>& bands,
              const ui::Label& total) {
    // Parallel to the bands array: caption b labels box b. A caller has to pass its four boxes in
    // this order, or the copies appear under the wrong band.
    static const char* const captions[4] = {"1. 0 to 10% above the NRR", "2. 10.1% to 20% above the NRR",
                                            "3.  More than 20.1%  above the NRR",
                                            "4. Below the NRR, however within the qualifying criteria"};
    captionRow(out, caption);
    // All four bands are printed whether filled or not; an empty box shows "-", so the table keeps
    // its shape.
    for (size_t b = 0; b < 4; ++b)
        out.line("<tr><td width=20>&nbsp;</td><td>" + std::string(captions[b]) + "</td><td align=right width=120>" +
                 out.blankOrFigure(bands[b]->text()) + "</td></tr>");
    out.indentedRule();
    // The footnote on the rate and the word "Total :" share a nested table in the middle column,
    // which leaves the last column to the total alone, in line with the band figures. The total
    // uses figure, without the "-" of the entries.
    out.line(
        "<tr><td></td><td><table width=100% border=0 cellpadding=0 cellspacing=0><tr><td><font size=1>*Net "
        "Realisation Rate (NRR) is the term used for value of<br>newspaper in waste per kg.</font></td><td "
        "align=right width=120><b>Total :</b></td></tr></table></td><td align=right><b>" +
        out.figure(total.caption()) + "</b></td></tr>");
}

// Holds references to controls of a loaded page and copies nothing, so an instance may be used
// only while that page exists. The member order matters because items10AtoC fills it by position.
struct Subscription {
    const char* caption;
    const ui::TextBox& direct;
    const ui::ListView& agents;
    const ui::Label& total;
    const char* totalCaption;
};

// 10 (C) [I] to [III]: the direct copies, one row per agents' entry, the total.
void subscription(Lines& out, const Subscription& s) {
    captionRow(out, s.caption);
    // The direct copies are printed even when the box is empty, then as "-", so each kind of
    // subscription has at least this row and its total.
    out.line("<tr><td width=20></td><td align=right width=100>" + out.blankOrFigure(s.direct.text()) +
             "&nbsp;</td><td width=500>Direct subscription copies @ Nil %</td></tr>");
    // Agents' entries read the list like salesList does, copies in cell 1 and percentage in cell
    // 2. An empty list adds no row here.
    for (int i = 0; i < s.agents.count(); ++i)
        out.line("<tr><td width=20>&nbsp;</td><td align=right>" + out.blankOrFigure(s.agents.subItem(i, 1)) +
                 "&nbsp;</td><td>Subscription copies distributed through agents @ " +
                 out.asEntered(s.agents.subItem(i, 2)) + " %</td></tr>");
    // The total is the label's caption as it stands on the page; nothing is summed from the rows
    // printed above it.
    out.line("<tr><td></td><td align=right><b>" + out.figure(s.total.caption()) + "</b>&nbsp;</td><td><b>" +
             s.totalCaption + "</b></td></tr>");
}

void categories(Lines& out, const FRMNP3& three) {
    captionRow(out, "Subscription categories");
    // Pointers are used because the boxes stay on the page and are only read. The order of the
    // pairs is the order of the printed rows.
    const std::pair<const char*, const ui::TextBox*> rows[] = {{"General", &three.txt_general},
                                                               {"School", &three.txt_school},
                                                               {"Institutional", &three.txt_insti},
                                                               {"Others", &three.txt_others}};
    for (const auto& [caption, box] : rows)
        out.line("<tr><td width=20>&nbsp;</td><td>" + std::string(caption) + "&nbsp;</td><td align=right width=120>" +
                 out.blankOrFigure(box->text()) + "</td></tr>");
    out.indentedRule();
    out.line("<tr><td></td><td align=right><b>Total :</b>&nbsp;</td><td align=right><b>" +
             out.figure(three.LBL_TOTAL.caption()) + "</b>&nbsp;</td></tr>");
}

// A scheme table: its heading with the note, and a bordered table of the
// schemes (no rows at all, not even the header, when there are none).
void schemeTable(Lines& out, const char* heading, const ui::ListView& list) {
    // This writes rows straight into the body table, hence the span of six columns, and must not
    // be called between openBlock and closeBlock.
    out.line("<tr><td colspan=6><br>" + nbsp(4) + "<font class=fontB>" + heading + "</font><br>" + nbsp(5) +
             "(attach copies of all subscription schemes included in the undermentioned table)</td></tr>");
    out.line("<tr><td colspan=6><table width=600 border=1>");
    // The bordered table is opened and closed outside this test, so a list without schemes still
    // leaves an empty table under its heading.
    if (list.count() > 0) {
        out.line(
            "<tr><td>Scheme(s)</td><td>Cover price Rs.</td><td>Subscription Rate Rs.</td><td>Discount in cover "
            "price Rs.</td><td>Value of *gift(s)</td><td>Maximum delivery charges Rs.</td><td>Any other expenses "
            "Rs.</td><td>Balance amount retained Rs.</td><td>No. of copies</td></tr>");
        for (int i = 0; i < list.count(); ++i) {
            // The nine list cells follow the nine column heads one to one: cell 1 the scheme name,
            // cells 2 to 8 as typed, and cell 9 as a figure. A new column needs its head, its cell
            // and the loop bound changed together.
            std::string row = "<tr><td>" + out.asEntered(list.subItem(i, 1)) + "&nbsp;</td>";
            for (int k = 2; k <= 8; ++k) row += "<td align=right>" + out.asEntered(list.subItem(i, k)) + "&nbsp;</td>";
            row += "<td align=right>" + out.blankOrFigure(list.subItem(i, 9)) + "&nbsp;</td></tr>";
            out.line(row);
        }
    }
    out.line("</table></td></tr>");
}

}  // namespace

// Writes the blocks in certificate order and puts a spacer row before and after most of them, so
// two spacers separate neighbours. The pages are only read; the sole effect is text added to out.
void items10AtoC(Lines& out, const FRMNP2& two, const FRMNP3& three, const FRMNP4& four) {
    out.spacer();
    openBlock(out, "10 A (i)");
    out.line("<tr><td colspan=3><font class=fontB>10. CHANNELS OF DISTRIBUTION</font></td></tr>");
    out.line("<tr><td height=3></td></tr>");
    salesList(out, "10 (A). NON SUBSCRIPTION SALES", "Single Copy Sales ( other than institutional sales)",
              two.listview1, two.lbl_10_single);
    closeBlock(out, "10 A (i)");
    out.spacer();

    openBlock(out, "10 A (ii)");
    nrrBands(out, "Single ( Non Subscription) copies sold to the distribution trade above the NRR*",
             {&two.txt_101_single, &two.txt_102_single, &two.txt_103_single, &two.txt_104_single},
             two.lbl_10_single);
    closeBlock(out, "10 A (ii)");
    out.spacer();

    out.spacer();
    openBlock(out, "10 B (i)");
    salesList(out, "10 (B). COMBO SALES (OTHER THAN INSTITUTIONAL SALES)",
              "Combo Sales (other than Institutional sales)", two.ListView2, two.lbl_10_combo);
    closeBlock(out, "10 B (i)");
    out.spacer();

    out.spacer();
    openBlock(out, "10 B (ii)");
    nrrBands(out, "Combo (Non Subscription) copies sold to the distribution trade above the NRR*",
             {&two.txt_101_combo, &two.txt_102_combo, &two.txt_103_combo, &two.txt_104_combo},
             two.lbl_10_total_combo);
    closeBlock(out, "10 B (ii)");
    out.spacer();

    // Binds each kind to its direct box, agents' list and total label on the third page. The
    // position also selects the block name in kindNames, so both arrays have to be reordered
    // together.
    const Subscription kinds[3] = {
        {"[I] Single copy subscription offer(s)", three.txt_single1, three.listview1, three.lbl_single_total,
         "Total single copy subscription"},
        {"[II] Joint subscription offer(s)", three.txt_joint1, three.ListView2, three.lbl_joint_total,
         "Total joint subscription"},
        {"[III] Institutional Subscription (Upto 5% of qualifying circulation)", three.txt_avg1, three.ListView3,
         three.lbl_avg_total, "Total institutional subscription"},
    };
    static const char* const kindNames[3] = {"10 C [I]", "10 C [II]", "10 C [III]"};
    // The first pass alone asks for the page break and prints the common heading of 10 (C), so all
    // three kinds start on a fresh page under one heading.
    for (size_t k = 0; k < 3; ++k) {
        out.spacer();
        openBlock(out, kindNames[k], k == 0);
        if (k == 0) {
            out.line("<tr><td colspan=3><br><font class=fontB>10 (C). SUBSCRIPTION SALES</font></td></tr>");
            out.spacer();
        }
        subscription(out, kinds[k]);
        closeBlock(out, kindNames[k]);
        out.spacer();
    }

    out.spacer();
    openBlock(out, "10 C categories");
    categories(out, three);
    closeBlock(out, "10 C categories");
    out.spacer();

    // The scheme tables open no block of their own, since schemeTable writes complete body rows.
    out.spacer();
    schemeTable(out, "[I] Single copy subscription offer(s)", four.listview1);
    out.spacer();
    schemeTable(out, "[II] Joint Subscription offer(s)", four.ListView2);
    out.spacer();
    schemeTable(out, "[III] Institutional Subscription (Upto 5%  of qualifying circulation)", four.ListView3);
}

}  // namespace forms::npprint
