// The running totals of the multiple-days White Form with figures at the limit
// of a box (15 significant digits): the Average total over the other states'
// additions, deletions and edits, and the states' differences over Section II,
// each the exact sum of what it adds.
#include <functional>

#include "frmMultiple_test_util.h"
#include "support/pdflayout.h"

using namespace multitest;
namespace t = ui::testing;

// Runs one form through a chain of additions, edits and deletions and compares the displayed total
// as text after each. A double near 4000000000000000 has steps of 0.5, so it would lose Goa's
// 0.000000000000001; a string comparison shows every digit.
TEST_F(MultipleTest, EveryRunningTotalIsTheExactSumAtTheBoxesLimits) {
    const std::string& max = kLargestFigure;
    forms::frmMultiple& f = open();
    sectionOneAverageAt(f, max);
    addOtherState("Southern Zone", "Kerala", {max, max});
    addOtherState("Eastern Zone", "Assam", {max, max});

    // The first click on cmdEdit asks for confirmation and opens txtEdit; the second commits the
    // new figure. The answer must be queued before that first click.
    auto editOtherState = [&](int row, const std::string& now) {
        t::clickCell(f.MSFlexGrid1, row, 1);
        dialogs.expect(ui::Answer::Yes);
        t::click(f.cmdEdit);
        t::type(f.txtEdit, now);
        t::click(f.cmdEdit);
    };
    auto editTown = [&](const std::string& town, const std::string& now) {
        // The row is looked up on each call because deletions move the towns; column 3 holds the
        // Average figure.
        t::clickCell(f.MSFlexGrid2, townRow(town), 3);
        dialogs.expect(ui::Answer::Yes);
        t::click(f.cmdEditSec2);
        t::type(f.txtEditSec2, now);
        t::click(f.cmdEditSec2);
    };
    auto deleteTown = [&](const std::string& town) {
        t::clickCell(f.MSFlexGrid2, townRow(town), 0);
        dialogs.expect(ui::Answer::Yes);
        t::click(f.cmdDelSec2);
    };
    auto average = [&] { return f.lblavgpdcir.caption(); };
    // Without a matching row this yields "(none)", so a lost difference fails the comparison.
    auto keralaAverage = [&] { return difference("Kerala", "Average"); };

    // One step after another, each with the total it leaves.
    const struct {
        const char* what;
        // Steps run only in the loop below, and each starts from what the previous one left, so
        // they cannot be reordered or dropped singly.
        std::function<void()> step;
        std::function<std::string()> total;
        std::string expected;
    } steps[] = {
        {"four figures at the limit", [] {}, average, "3999999999999996"},
        {"a state far below the others",
         [&] { addOtherState("Western Zone", "Goa", {"0.000000000000001", "1"}); }, average,
         "3999999999999996.000000000000001"},
        {"its deletion",
         [&] {
             // Goa is the third state added, hence row 3 of the grid.
             t::clickCell(f.MSFlexGrid1, 3, 1);
             dialogs.expect(ui::Answer::Yes);
             t::click(f.cmdDelete);
         },
         average, "3999999999999996"},
        {"an Average edited to a half", [&] { editOtherState(1, "0.5"); }, average, "2999999999999997.5"},
        {"and back to the limit", [&] { editOtherState(1, max); }, average, "3999999999999996"},
        {"Section II, a town of a state",
         [&] {
             openSectionII();
             addTown("Kerala", "Ernakulam", "Kochi", {"250.000000000001"});
         },
         keralaAverage, "999999999999748.999999999999"},
        {"the town's deletion", [&] { deleteTown("Kochi"); }, keralaAverage, max},
        {"the town again, and a second",
         [&] {
             addTown("Kerala", "Ernakulam", "Kochi", {"250.000000000001"});
             // Taking 999999999999.999 as well leaves 998999999999749.000999999999, with digits
             // changing on both sides of the point.
             addTown("Kerala", "Ernakulam", "Other Places", {"999999999999.999"});
         },
         keralaAverage, "998999999999749.000999999999"},
        {"the first town's edit", [&] { editTown("Kochi", "250.000000000002"); }, keralaAverage,
         "998999999999749.000999999998"},
        {"the second town's deletion", [&] { deleteTown("Other Places"); }, keralaAverage,
         "999999999999748.999999999998"},
    };
    for (const auto& s : steps) {
        s.step();
        // A wrong total does not stop the run, so later steps are still reported, each by its
        // label.
        EXPECT_EQ(s.total(), s.expected) << s.what;
    }
}

// The longest total the boxes can make prints whole on the copy's line.
TEST_F(MultipleTest, TheLongestTotalPrintsWhole) {
    vlmtest::PdfLayout layout;
    const std::string& max = kLargestFigure;
    writeBytes(input("filepath.txt"), folder.path() + "\r\n");
    forms::frmMultiple& f = open();
    sectionOneAverageAt(f, max);
    // Five states here and five in the next loop, with the town and state of publication, make
    // twelve figures at the limit: 12 x 999999999999999 = 11999999999999988. Goa then adds fifteen
    // decimals.
    for (const char* state : {"Andhra Pradesh", "Karnataka", "Kerala", "Tamil Nadu", "Telangana"})
        addOtherState("Southern Zone", state, {max, max});
    for (const char* state : {"Bangladesh", "Bhutan", "Nepal", "Singapore", "Sri Lanka"})
        addOtherState("Outside India Zone", state, {max, max});
    addOtherState("Western Zone", "Goa", {"0.000000000000001", "1"});
    // Stops here if the total is wrong, since the print check would then prove nothing.
    ASSERT_EQ(f.lblavgpdcir.caption(), "11999999999999988.000000000000001");
    app->dispatch([&] { f.createPDF(); });
    // The certificate and edition in the name are the defaults of open().
    const std::string file = "1005July-December 2026KolkataMultiToPrint.pdf";
    EXPECT_EQ(layout.faults(file), "");
    // The newline in the search text requires the line to end right after the last digit.
    EXPECT_NE(pdfText(folder.path() + "/" + file).find("Average Net Paid Circulation 11999999999999988.000000000000001\n"),
              std::string::npos);
}
