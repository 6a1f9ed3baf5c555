// The PDF copy of the periodical's certificate, items 9 to 12: the
// subscription copies, the break-up of subscription sales, the sales through
// agents and the combo copy sales, each list going on under its caption on
// the pages it runs onto.
#include <string>
#include <vector>

#include "core/mod_proc.h"
#include "core/text.h"
#include "core/wrap.h"
#include "forms/yellow/frmYellow.h"
#include "forms/yellow/frmYellow_pdf_flow.h"
#include "ui/control.h"

namespace forms {

using namespace yellow;

void frmYellow::PdfItems9to12(PdfFlow& f) {
    auto box = [this](const char* name) -> const std::string& { return control<ui::TextBox>(name).text(); };

    // Item 9: blocks A, B and C.
    auto block = [&](const char* heading, bool averageCopies, double x, const ui::TextBox& direct,
                     const ui::Grid& grid, const ui::Label& total, const char* totalText) {
        // The heading goes with the direct line and the first row (or the total).
        f.room(averageCopies ? 30 : 20);
        // Its heading, with its column's where it has one, is drawn again on
        // every page its rows run onto.
        std::function<void()> column;
        if (averageCopies)
            column = [&f] {
                f.cell(28, "Average Copies");
                f.step(10);
            };
        f.openList({.caption = heading, .font = CaptionFont, .headings = column});
        f.font(Courier, 10, Regular);
        f.cell(x, f.num(direct.text()));
        f.cell(115, "Direct subscription copies @ Nil %");
        f.step(10);
        for (int r = 1; r <= grid.rows() - 2; ++r) {
            f.font(Courier, 10, Regular);
            f.cell(x, f.num(grid.textMatrix(r, 0)));
            f.cell(115, "Subscription copies through Agents @");
            f.cell(305, PdfFlow::raw(grid.textMatrix(r, 1)));
            f.above(10, 700);
        }
        f.font(Courier, 10, Bold);
        f.cell(x, f.num(total.caption()));
        f.cell(115, totalText);
        f.endList();
        f.above(20, 690);
    };
    f.room(30);
    f.font(Arial, 10, Bold);
    f.cell(15, "9. Subscription Copies");
    f.step(10);
    block("A. Single copy subscription", false, 30, txtDirectSub, MSFlexGrid1, txtTotSubCopy,
          "Total subscription copies");
    block("B. Joint Subscription Offer(s)", true, 28, txtJointDirectSub, MSFlexGrid3, txtTotJointSubCopy,
          "Total joint subscription copies");
    block("C.Institutional Sales", true, 28, txtInstDirectSub, MSFlexGrid6, txtTotInstSubCopy,
          "Total Institutional Copies");

    // Item 10: its heading and the first table's go with the first row (or the total).
    f.room(20);
    f.font(Arial, 10, Bold);
    f.cell(15, "10. Detailed break up of Subscription Sales");
    f.step(10);
    // A table whose heading has the column's: " A. Joint Subscription offer" and "Average Copies".
    // A caption that its marking makes reach the column's heading leaves it
    // the line below, over its column.
    auto figureTable = [&f](const char* heading) {
        f.openList({.caption = heading,
                    .font = CaptionFont,
                    .beside = 415,
                    .headings =
                        [&f] {
                            f.cell(415, "Average Copies");
                            f.step(10);
                        }});
    };
    figureTable(" A. Joint Subscription offer");
    for (int r = 1; r <= MSFlexGrid4.rows() - 2; ++r) {
        f.font(Courier, 10, Regular);
        // The first row stands with the heading; it goes on over the page where it must.
        if (r > 1) f.roomFor(215, PdfFlow::raw(MSFlexGrid4.textMatrix(r, 0)), OthersEnd);
        f.cell(29, "Subscription offer along with");
        f.cell(215, PdfFlow::raw(MSFlexGrid4.textMatrix(r, 0)), OthersEnd);
        f.cell(415, f.num(MSFlexGrid4.textMatrix(r, 1)));
        f.above(10, 700);
    }
    f.figureLine(Bold, 28, "Total ", f.num(txtTotJointSub1.caption()));
    f.endList();
    f.atOrAbove(20, 700);
    // The heading goes with its first row; its own step never breaks the page.
    f.room(10);
    figureTable(" B. Subscription Categories (single + joint)");
    f.figureLine(Regular, 28, " a. General Subscription", f.num(txtGenSubsc.text()));
    f.atOrAbove(10, 700);
    f.figureLine(Regular, 28, " b. School Subscription", f.num(txtSchSubsc.text()));
    f.atOrAbove(10, 700);
    f.figureLine(Regular, 28, " c. Institutional Subscription", f.num(txtInsSubsc.text()));
    f.atOrAbove(10, 700);
    // The line after it stands with it: its check never parts them.
    f.keepWithNext(10, 700, true);
    f.font(Courier, 10, Regular);
    f.cell(28, " d. Others (to Specify)");
    f.atOrAbove(10, 700);
    // The first one named stands with the heading; it goes on over the page where it must.
    bool first = true;
    for (int i = 1; i <= 3; ++i) {
        const std::string k = std::to_string(i);
        const std::string& spec = box(("txtSSOthersSp" + k).c_str());
        if (spec.empty()) continue;
        f.font(Courier, 10, Regular);
        if (!first) f.roomFor(55, spec, OthersEnd);
        first = false;
        f.cell(55, spec, OthersEnd);
        f.cell(415, f.num(box(("txtSSOthersVal" + k).c_str())));
        f.atOrAbove(10, 700);
    }
    f.figureLine(Regular, 28, " Miscellaneous", f.num(txtSSMisc.text()));
    f.atOrAbove(10, 700);
    f.figureLine(Bold, 28, " Total Subscription Sales (10[B]a+10[B]b+10[B]c+10[B]d)", f.num(txtSSTotal.caption()));
    f.endList();
    f.atOrAbove(20, 700);
    f.room(10);
    figureTable(" C. Details of inducements / delivery charges offered on subscription copies");
    f.figureLine(Regular, 28, " a. *At NIL (inducement) on the cover price", f.num(txtSSNil.text()));
    f.atOrAbove(10, 700);
    f.figureLine(Regular, 28, " b. *upto 50% of the cover price", f.num(txtSSUpto50Percent.text()));
    f.atOrAbove(10, 700);
    f.figureLine(Regular, 28, " c. *upto 90% of the cover price", f.num(txtSSUpto90Percent.text()));
    f.atOrAbove(10, 700);
    f.figureLine(Bold, 28, " Total Subscription Sales ( 10C(a+b+c) )", f.num(txtSSTotal2.caption()));
    f.endList();
    f.atOrAbove(20, 690);

    // Item 11.
    auto agentsRows = [&](const ui::Grid& grid) {
        for (int r = 1; r <= grid.rows() - 2; ++r) {
            f.font(Courier, 10, Regular);
            f.cell(29, f.num(grid.textMatrix(r, 0)) + " copies @ ");
            if (grid.textMatrix(r, 1) != "0") f.cell(115, f.num(grid.textMatrix(r, 1)));
            f.atOrAbove(10, 700);
        }
    };
    f.room(20);
    f.font(Arial, 10, Bold);
    f.cell(15, "11. Sales through Agents (other than institutional sales)");
    f.step(10);
    // Each list's caption, again on every page its rows run onto.
    auto agentsCaption = [&f](const char* caption) { f.openList({.caption = caption, .font = CaptionFont}); };
    agentsCaption(" A. Single Copy Sales");
    agentsRows(MSFlexGrid2);
    f.font(Courier, 10, Bold);
    f.cell(28, f.num(txtTotSalesThruAgents.caption()) + " Total sales through Agents");
    f.endList();
    f.atOrAbove(20, 690);
    f.room(10);
    agentsCaption(" B. Combo Sales (other than institutional sales)");
    agentsRows(MSFlexGrid5);
    f.font(Courier, 10, Bold);
    f.cell(28, f.num(txtTotComboSalesThruAgents.text()) + " Total sales through Agents");
    f.endList();
    f.atOrAbove(20, 700);
    // The three lines of 11 C stay together.
    f.room(20);
    f.font(Arial, 10, Bold);
    f.cell(15, "C. Average Trade Terms");
    f.font(Arial, 10, Regular);
    f.cell(135, "at which the circulation has been obtained " + txtAvgTradeTerms.caption());
    f.step(10);
    f.cell(28, "(Direct subscription Copies will NOT be included while calculating Average Trade Terms; but "
               "subscription");
    f.step(10);
    f.cell(28, "copies through Agents should be included.)");
    f.atOrAbove(20, 690);

    // Item 12: each combo row is followed by the break test of the 10A rows.
    auto comboPieces = [&](int r) {
        return core::wrappedLines("Combo along with " + MSFlexGrid12.textMatrix(r, 0), 40);
    };
    // The heading goes with the first line of the first row, or with the total.
    f.room(20);
    f.openList({.caption = "12. Combo copy sales",
                .font = CaptionFont,
                .beside = 255,
                .headings =
                    [&f] {
                        f.cell(255, "Average copies");
                        f.cell(435, "At Rs.");
                        f.step(10);
                        f.cell(415, "(Combo Price)");
                        f.step(10);
                    }});
    for (int r = 1; r <= MSFlexGrid12.rows() - 2; ++r) {
        f.font(Courier, 10, Regular);
        const std::vector<std::string> pieces = comboPieces(r);
        // A row's pieces go on line by line from where they stand, under the
        // column headings on a new page; its figures stand on the line of the
        // last piece.
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (i > 0) f.step(10);
            f.cell(15, pieces[i]);
        }
        f.cell(255, f.num(MSFlexGrid12.textMatrix(r, 1)));
        f.cell(415, f.num(MSFlexGrid12.textMatrix(r, 2)));
        f.above(10, 700);
    }
    f.font(Courier, 10, Bold);
    f.cell(28, "Total");
    f.cell(255, f.num(txtTotal12.caption()));
    f.endList();
    f.above(20, 700);
}

}  // namespace forms
