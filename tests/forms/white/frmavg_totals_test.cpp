// The running totals of the average White Form with figures at the limit of a
// box (15 significant digits): each is the exact sum of what it adds, however
// many digits that takes, and reads back whole at the next addition.
#include <functional>

#include "frmavg_test_util.h"
#include "support/pdflayout.h"

using namespace avgtest;

namespace {

// Fifteen nines are 10^15 - 1, so n of them add up to n x 10^15 - n: two give 1999999999999998 and
// twelve give 11999999999999988. The expected totals below can be checked by hand this way.
const std::string kMax = "999999999999999";
// One unit in the fifteenth decimal place. Added to two figures of kMax it needs 31 digits, far
// more than the 17 or so a double can carry.
const std::string kTiny = "0.000000000000001";

// Section I of Pune with the town and the state of publication at the limit.
forms::frmavg& atTheLimit(Program& p) {
    // The form is reached through p, so p must outlive the returned reference. With both figures
    // entered, each case starts from a total of 1999999999999998.
    auto& f = p.open();
    submitSectionI(f, "26", kMax, kMax);
    return f;
}

// Replaces the value in a row of the other-states grid. The first click on cmdEdit raises a box,
// whose Yes has to be scripted beforehand; the second click takes the text typed in between.
void editOtherState(Program& p, forms::frmavg& f, int row, const std::string& now) {
    t::clickCell(f.MSFlexGrid1, row, 1);
    p.dialogs.expect(Answer::Yes);
    t::click(f.cmdEdit);
    t::type(f.txtForEdit, now);
    t::click(f.cmdEdit);
}

// The expected totals depend on there being ten names in these two lists together; adding or
// removing one shifts each total built on tenStates by 999999999999999.
const char* const kSouth[] = {"Andhra Pradesh", "Karnataka", "Kerala", "Tamil Nadu", "Telangana"};
const char* const kAbroad[] = {"Bangladesh", "Bhutan", "Nepal", "Singapore", "Sri Lanka"};

// Ten other states at the limit: twelve figures of 999999999999999.
void tenStates(forms::frmavg& f) {
    for (const char* s : kSouth) addOtherState(f, "Southern Zone", s, kMax);
    for (const char* s : kAbroad) addOtherState(f, "Outside India Zone", s, kMax);
}

}  // namespace

// Each case drives the form through its controls and compares the text of one total, so a lost
// digit shows up directly. Totals such as 10999999999999989 are odd and above 2^53, which a double
// cannot represent.
TEST(AvgTotals, EveryRunningTotalIsTheExactSumAtTheBoxesLimits) {
    struct Case {
        const char* what;
        // Takes the Program as well as the form because some steps must script dialog answers
        // before they click.
        std::function<std::string(Program&, forms::frmavg&)> steps;  // gives the total's text
        std::string total;
    };
    const Case cases[] = {
        {"Section I, shown", [](Program&, forms::frmavg& f) { return f.lblavgpdcir.caption(); }, "1999999999999998"},
        {"Section I, kept", [](Program&, forms::frmavg& f) { return f.txtForNetPdCirc.text(); }, "1999999999999998"},
        {"ten other states, shown",
         [](Program&, forms::frmavg& f) {
             tenStates(f);
             return f.lblavgpdcir.caption();
         },
         "11999999999999988"},
        {"ten other states, kept",
         [](Program&, forms::frmavg& f) {
             tenStates(f);
             return f.txtForNetPdCirc.text();
         },
         "11999999999999988"},
        {"ten other states, the printed total",
         [](Program&, forms::frmavg& f) {
             tenStates(f);
             return f.lblTotal.caption();
         },
         "11999999999999988"},
        {"a state far below the others, shown",
         [](Program&, forms::frmavg& f) {
             addOtherState(f, "Southern Zone", "Kerala", kTiny);
             return f.lblavgpdcir.caption();
         },
         "1999999999999998.000000000000001"},
        {"a state far below the others, kept whole",
         [](Program&, forms::frmavg& f) {
             // The same steps as the case before, but read from the kept field, whose expected
             // text has no decimals while the caption shows all fifteen.
             addOtherState(f, "Southern Zone", "Kerala", kTiny);
             return f.txtForNetPdCirc.text();
         },
         "1999999999999998"},
        {"a deletion",
         [](Program& p, forms::frmavg& f) {
             tenStates(f);
             t::clickCell(f.MSFlexGrid1, 1, 0);
             // The answer is queued before the click that raises the box. Every row holds kMax, so
             // whichever state is in row 1, the total falls from 11999999999999988 to
             // 10999999999999989.
             p.dialogs.expect(Answer::Yes);
             t::click(f.cmdDelete);
             return f.lblavgpdcir.caption();
         },
         "10999999999999989"},
        {"an other state edited to a half",
         [](Program& p, forms::frmavg& f) {
             addOtherState(f, "Southern Zone", "Kerala", kMax);
             editOtherState(p, f, 1, "0.5");
             return f.lblavgpdcir.caption();
         },
         "1999999999999998.5"},
        {"an other state edited to a half, kept whole",
         [](Program& p, forms::frmavg& f) {
             tenStates(f);
             // 11999999999999988 - 999999999999999 + 0.5 is 10999999999999989.5; the kept text is
             // expected to end in 989, so the half is dropped and not rounded up.
             editOtherState(p, f, 1, "0.5");
             return f.txtForNetPdCirc.text();
         },
         "10999999999999989"},
        {"the town of publication edited",
         [](Program&, forms::frmavg& f) {
             addOtherState(f, "Southern Zone", "Kerala", kMax);
             t::click(f.cmdEditForTown);
             // Fifteen digits again, one of them a decimal: 2999999999999997 - 999999999999999 +
             // 99999999999999.9 gives 2099999999999997.9.
             t::type(f.txtAvgCircForPubTown, "99999999999999.9");
             t::click(f.cmdEditForTown);
             return f.lblavgpdcir.caption();
         },
         "2099999999999997.9"},
        {"the state of publication edited",
         [](Program&, forms::frmavg& f) {
             tenStates(f);
             t::click(f.cmdEditForState);
             t::type(f.txtAvgCircForState, "1");
             t::click(f.cmdEditForState);
             return f.txtForNetPdCirc.text();
         },
         "10999999999999990"},
        {"a district's towns",
         [](Program& p, forms::frmavg& f) {
             const char* rows[][4] = {{"Maharashtra", "Pune", "Pune", "999999999999999"},
                                      {"Maharashtra", "Pune", "Baramati", "999999999999999"},
                                      {"Maharashtra", "Pune", "Lonavala", "0.5"}};
             for (const auto& row : rows) {
                 f.MSFlexGrid2.addItem("");
                 // The rows are written straight into the grid, without going through Section II.
                 // After addItem the new empty row is last, so rows() - 2 is the row before it and
                 // the grid still ends in an empty row.
                 for (int c = 0; c < 4; ++c) f.MSFlexGrid2.setTextMatrix(f.MSFlexGrid2.rows() - 2, c, row[c]);
             }
             // Two boxes follow one click, scripted in the order they appear: the prompt for the
             // district, then the message with its total.
             p.dialogs.expectInput("Pune");
             p.dialogs.expect(Answer::OK);
             t::click(f.lblDistrictTotal);
             const std::string& shown = p.dialogs.boxes().back().text;
             // The figure is the last word of the message. Without any space, rfind gives npos,
             // npos + 1 wraps to 0 and the whole text is compared.
             return shown.substr(shown.rfind(' ') + 1);
         },
         "1999999999999998.5"},
        {"a state's difference after a town",
         [](Program& p, forms::frmavg& f) {
             addOtherState(f, "Southern Zone", "Kerala", kMax);
             enterSectionII(p, f);
             // Kerala's figure had to be added before Section II was entered. The town takes
             // 100.000000000001 from 999999999999999, which borrows through every decimal place
             // and leaves 999999999999898.999999999999.
             addTown(f, "Kerala", "Ernakulam", "Kochi", "100.000000000001");
             return difference(f, "Kerala");
         },
         "999999999999898.999999999999"},
        {"a state's difference after a town's edit and deletion",
         [](Program& p, forms::frmavg& f) {
             addOtherState(f, "Southern Zone", "Kerala", kMax);
             enterSectionII(p, f);
             addTown(f, "Kerala", "Ernakulam", "Kochi", "100.000000000001");
             addTown(f, "Kerala", "Ernakulam", "Other Places", "999999999999.999");
             // The row is looked up by town name, so the steps do not rely on the order in which
             // the grid keeps its towns.
             t::clickCell(f.MSFlexGrid2, townRow(f, "Kochi"), 3);
             p.dialogs.expect(Answer::Yes);
             t::click(f.cmdEditSec2);
             t::type(f.txtEditSec2, "100.000000000002");
             t::click(f.cmdEditSec2);
             t::clickCell(f.MSFlexGrid2, townRow(f, "Other Places"), 3);
             p.dialogs.expect(Answer::Yes);
             // Deleting must give back exactly the 999999999999.999 that the town took. Only
             // Kochi's edited 100.000000000002 then counts against Kerala, hence the ending 998 in
             // place of 999.
             t::click(f.cmdDelSec2);
             return difference(f, "Kerala");
         },
         "999999999999898.999999999998"},
    };
    for (const auto& c : cases) {
        // A new Program for each case gives it its own folder, form and dialog script, so no total
        // or leftover answer carries over. EXPECT_EQ lets the remaining cases run after a failure,
        // and c.what tells which one failed.
        Program p;
        auto& f = atTheLimit(p);
        EXPECT_EQ(c.steps(p, f), c.total) << c.what;
    }
}

// The longest total the boxes can make (its whole digits past 15, its decimals
// down to the fifteenth place) prints whole on the copy's line, within the
// margins.
TEST(AvgTotals, TheLongestTotalPrintsWhole) {
    vlmtest::PdfLayout layout;
    Program p;
    auto& f = atTheLimit(p);
    tenStates(f);
    // Goa is in neither list of tenStates, so it comes in as an eleventh other state. It brings
    // the total to 17 whole digits and 15 decimals.
    addOtherState(f, "Western Zone", "Goa", kTiny);
    // Stops the test here if the sum itself is wrong, so that later failures concern the printing
    // alone.
    ASSERT_EQ(f.lblavgpdcir.caption(), "11999999999999988.000000000000001");
    p.app.dispatch([&] { f.createPDF(); });
    const std::string file = "1001" + kPeriod + "PuneAvgToPrint.pdf";
    EXPECT_EQ(layout.faults(file), "");
    // The line break at the end of the searched text makes the match fail if the number is cut
    // short, wrapped onto another line or followed by anything else.
    EXPECT_NE(pdfText(p.output(file)).find("Average Net Paid Circulation 11999999999999988.000000000000001\n"),
              std::string::npos);
}
