// The totals of the periodical's certificate with figures at the limit of a box
// (15 significant digits): each is the exact sum of what it adds, however many
// digits that takes, and the record carries it as summed.
#include <functional>

#include "frmYellow_test_util.h"

namespace {

using namespace yellowtest;

// Fifteen nines, kept as text because it is typed into the boxes. Adding 0.5 or a second such
// figure already needs a sixteenth digit, which a sum rounded to fifteen would lose.
const std::string kMax = "999999999999999";

// Leaving the box belongs to the entry: the total is read right after, so the box's leave handling
// must have run by then.
void enter(ui::TextBox& box, const std::string& text) {
    t::type(box, text);
    t::leave(box);
}

// The value of a hidden field of the certificate's record.
std::string field(const std::string& record, const std::string& name) {
    // The text is matched exactly, blank before the equals sign included. Since the name follows
    // "name=" directly, asking for ISTotal cannot hit ISNetTotal. A field that is not there gives
    // "(missing)", which then shows in the failed comparison.
    const std::string opening = "name=" + name + " value =\"";
    const size_t at = record.find(opening);
    if (at == std::string::npos) return "(missing)";
    const size_t from = at + opening.size();
    return record.substr(from, record.find('"', from) - from);
}

}  // namespace

TEST(YellowTotals, EveryTotalIsTheExactSumAtTheBoxesLimits) {
    // The steps return the total as the form shows it, and it is compared as text. Converting it
    // to a number first could hide the very rounding the test looks for.
    struct Case {
        const char* what;
        std::function<std::string(Program&, forms::frmYellow&)> steps;  // gives the total's text
        std::string total;
    };
    const Case cases[] = {
        {"item 6, a half-year's sales",
         [](Program&, forms::frmYellow& f) {
             // Six times 99999999999999.9 is 599999999999999.4. The total stands in the box after
             // the six months, at index 6.
             for (size_t m = 0; m < 6; ++m) enter(*f.txtCycle2[m], "99999999999999.9");
             return f.txtCycle2[6]->text();
         },
         "599999999999999.4"},
        {"item 9A, eleven lines at the limit",
         [](Program&, forms::frmYellow& f) {
             enter(f.txtDirectSub, kMax);
             // With the direct copies there are twelve equal figures: 12 x 999999999999999 =
             // 11999999999999988, which has seventeen digits.
             for (int i = 0; i < 11; ++i) addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, kMax, "10");
             return f.txtTotSubCopy.caption();
         },
         "11999999999999988"},
        {"item 9B, eleven lines at the limit",
         [](Program&, forms::frmYellow& f) {
             enter(f.txtJointDirectSub, kMax);
             for (int i = 0; i < 11; ++i)
                 addLine(f.txtJointSubThruAgents, f.txtJointCommission, f.cmdJointAdd, kMax, "10");
             return f.txtJointSubCopy.text();
         },
         "11999999999999988"},
        {"item 11A",
         [](Program&, forms::frmYellow& f) {
             addLine(f.txtNumOfAgCopies, f.txtSalesPerc, f.cmdAddSalesAg, kMax, "10");
             addLine(f.txtNumOfAgCopies, f.txtSalesPerc, f.cmdAddSalesAg, "0.5", "10");
             return f.txtTotSalesThruAgents.caption();
         },
         "999999999999999.5"},
        {"item 11A after a deletion",
         [](Program& p, forms::frmYellow& f) {
             // Three lines add up to 1999999999999998.5. Deleting the first leaves 0.5 and one
             // figure at the limit, so the total must be exact after the deletion too.
             for (const std::string& copies : {kMax, std::string("0.5"), kMax})
                 addLine(f.txtNumOfAgCopies, f.txtSalesPerc, f.cmdAddSalesAg, copies, "10");
             // Row 0 is the header, so row 1 is the first line entered. The click selects it for
             // the delete button.
             t::clickCell(f.MSFlexGrid2, 1, 0);
             p.dialogs.expect(Answer::Yes);
             t::click(f.cmdDelAg);
             return f.txtTotSalesThruAgents.caption();
         },
         "999999999999999.5"},
        {"item 10A",
         [](Program&, forms::frmYellow& f) {
             for (const std::string& copies : {kMax, std::string("0.5")}) {
                 t::type(f.txt10A1, "Weekly Digest");
                 t::type(f.txtJointSubAvgCopies, copies);
                 t::click(f.Command8);
             }
             return f.txtTotJointSub1.caption();
         },
         "999999999999999.5"},
        {"item 11B, line v) of item 14",
         [](Program&, forms::frmYellow& f) {
             addLine(f.txtComboCopies, f.txtComboSalesPerc, f.Command10, kMax, "10");
             addLine(f.txtComboCopies, f.txtComboSalesPerc, f.Command10, "0.5", "10");
             return f.txtComboSaleCopies.text();
         },
         "999999999999999.5"},
        {"item 12 after a deletion",
         [](Program& p, forms::frmYellow& f) {
             for (const std::string& copies : {kMax, std::string("0.5"), kMax}) {
                 t::type(f.txt12Combo1, "Weekly Digest");
                 t::type(f.txt12Combo2, copies);
                 t::click(f.Command12);
             }
             t::clickCell(f.MSFlexGrid12, 1, 0);
             // Only the answer is given, so the wording of the confirmation is not checked here.
             p.dialogs.expect(Answer::Yes);
             t::click(f.Command11);
             return f.txtTotal12.caption();
         },
         "999999999999999.5"},
        {"item 10B",
         [](Program&, forms::frmYellow& f) {
             enter(f.txtGenSubsc, kMax);
             enter(f.txtSchSubsc, "0.5");
             return f.txtSSTotal.caption();
         },
         "999999999999999.5"},
        {"item 10C",
         [](Program& p, forms::frmYellow& f) {
             enter(f.txtSSNil, kMax);
             enter(f.txtSSUpto50Percent, kMax);
             p.dialogs.expect(Answer::OK);  // item 9 holds nothing to match
             // The sum has sixteen digits before the point and fifteen after it, 31 in all. A
             // double carries about seventeen and would drop the final 1.
             enter(f.txtSSUpto90Percent, "0.000000000000001");
             return f.txtSSTotal2.caption();
         },
         "1999999999999998.000000000000001"},
        {"item 13",
         [](Program&, forms::frmYellow& f) {
             enter(f.txtAirlines, kMax);
             enter(f.txtBodyCorporates, kMax);
             enter(f.txtHotels, "0.5");
             return f.txtISTotal.caption();
         },
         "1999999999999998.5"},
        {"item 14",
         [](Program&, forms::frmYellow& f) {
             // Item 14 draws on other items: the direct copies and the two lines through agents
             // give 999999999999999 twice plus 0.5.
             enter(f.txtDirectSub, kMax);
             addLine(f.txtNumOfAgCopies, f.txtSalesPerc, f.cmdAddSalesAg, kMax, "10");
             addLine(f.txtNumOfAgCopies, f.txtSalesPerc, f.cmdAddSalesAg, "0.5", "10");
             return f.txtISNetTotal.caption();
         },
         "1999999999999998.5"},
        {"item 14 in the record",
         [](Program&, forms::frmYellow& f) {
             enter(f.txtAirlines, kMax);
             enter(f.txtBodyCorporates, kMax);
             enter(f.txtHotels, kMax);
             // The record is built after all entries. Three times the limit is 2999999999999997,
             // and as nothing else is filled in, the net total and the institutional total must be
             // the same.
             const std::string record = f.recordForOrganisation("2026-2", "");
             return field(record, "ISNetTotal") + " " + field(record, "ISTotal");
         },
         "2999999999999997 2999999999999997"},
    };
    for (const auto& c : cases) {
        // A new installation for each case keeps the figures of one item out of the totals of the
        // next.
        Program p;
        forms::frmYellow& f = p.open();
        EXPECT_EQ(c.steps(p, f), c.total) << c.what;
    }
}
