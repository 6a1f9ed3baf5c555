// Items 9A, 9B, 9C and 11A: lines added and deleted, the section totals, the
// 5 % limit of the institutional copies and the summary of item 14.
#include "frmYellow_test_util.h"

namespace {

using namespace yellowtest;

const char* const kFivePercent = "Institutional Sales must be upto 5% of Total Net Paid Sales";

struct Grids : ::testing::Test {
    Program p;
    forms::frmYellow& f = p.open();

    void leaveDirect(ui::TextBox& box, const std::string& value) {
        t::type(box, value);
        t::leave(box);
    }
    void expectQuestion(const std::string& copies, Answer a) {
        p.dialogs.expect("Do you want to delete value for " + copies + " Copies?", "Confirm Delete", Icon::None, a);
    }
};

TEST_F(Grids, AFreshGridsDeleteDoesNothingAndShowsNothing) {
    for (auto* del : {&f.cmdDelete, &f.cmdJointDelete, &f.cmdInstDelete, &f.cmdDelAg}) t::click(*del);
    EXPECT_TRUE(p.dialogs.boxes().empty());
    for (auto* g : {&f.MSFlexGrid1, &f.MSFlexGrid3, &f.MSFlexGrid6, &f.MSFlexGrid2}) EXPECT_EQ(g->rows(), 2);
}

TEST_F(Grids, TheSectionTotalRoundsToTheEvenWholeNumberAfterEachLine) {
    leaveDirect(f.txtDirectSub, "10.5");
    EXPECT_EQ(f.txtTotSubCopy.caption(), "10");
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "2.5", "10");
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "3", "20");
    EXPECT_EQ(dataRows(f.MSFlexGrid1), (Strings{"2.5|10", "3|20"}));
    EXPECT_EQ(f.MSFlexGrid1.rows(), 4);
    EXPECT_EQ(f.txtTotSubCopy.caption(), "15");
    EXPECT_EQ(f.txtSingleCopySub.text(), "15");
    EXPECT_EQ(f.txtISNetTotal.caption(), "15");
    // The entry boxes are emptied and the copies box has the focus again.
    EXPECT_EQ(f.txtSubThruAgents.text(), "");
    EXPECT_EQ(f.txtCommision.text(), "");
    EXPECT_TRUE(f.txtSubThruAgents.hasFocus());
    // A line without copies adds nothing to the total.
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "", "10");
    EXPECT_EQ(dataRows(f.MSFlexGrid1).back(), "|10");
    EXPECT_EQ(f.txtTotSubCopy.caption(), "15");
}

// The total is carried from Add to Add; a line changed in the grid or other
// direct copies count it again from the first line, and the current cell
// ends on the last line's copies as a walk down the lines leaves it.
TEST_F(Grids, TheSectionTotalFollowsEveryChangeOfItsLines) {
    leaveDirect(f.txtDirectSub, "1");
    for (const char* copies : {"0.5", "0.5", "2"}) addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, copies, "10");
    EXPECT_EQ(f.txtTotSubCopy.caption(), "4");  // 1.5 -> 2, 2.5 -> 2, 4
    p.app.dispatch([&] { f.MSFlexGrid1.setTextMatrix(1, 0, "3.5"); });
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "1", "10");
    EXPECT_EQ(f.txtTotSubCopy.caption(), "7");  // 4.5 -> 4, 4.5 -> 4, 6, 7
    EXPECT_EQ(f.MSFlexGrid1.row(), 4);
    EXPECT_EQ(f.MSFlexGrid1.col(), 0);
    leaveDirect(f.txtDirectSub, "2");
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "0.5", "10");
    EXPECT_EQ(f.txtTotSubCopy.caption(), "10");  // 5.5 -> 6, 6.5 -> 6, 8, 9, 9.5 -> 10
    EXPECT_EQ(f.txtISNetTotal.caption(), "10");
}

TEST_F(Grids, TheNilWordsAndTheirAlignment) {
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "4", "10");
    EXPECT_EQ(f.MSFlexGrid1.colAlignment(1), ui::Align::Left);
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "5", "Nil");
    EXPECT_EQ(dataRows(f.MSFlexGrid1), (Strings{"4|10", "5|Nil"}));
    EXPECT_EQ(f.MSFlexGrid1.colAlignment(1), ui::Align::Right);
    // Another mix of capitals is refused as the box is left, so the Add finds it empty.
    p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
    p.dialogs.expect("You cannot enter blank values", "Blank Values", Icon::Information);
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "6", "NiL");
    EXPECT_EQ(f.MSFlexGrid1.rows(), 4);

    // 11A writes an exact nil word as 0; copies of nil add nothing to its total.
    addLine(f.txtNumOfAgCopies, f.txtSalesPerc, f.cmdAddSalesAg, "10", "NIL");
    addLine(f.txtNumOfAgCopies, f.txtSalesPerc, f.cmdAddSalesAg, "20", "nil");
    addLine(f.txtNumOfAgCopies, f.txtSalesPerc, f.cmdAddSalesAg, "Nil", "10");
    EXPECT_EQ(dataRows(f.MSFlexGrid2), (Strings{"10|0", "20|0", "Nil|10"}));
    EXPECT_EQ(f.txtTotSalesThruAgents.caption(), "30");
    EXPECT_EQ(f.txtSingleCopySales.text(), "30");
}

TEST_F(Grids, AnAddWithABadEntryAddsNoLine) {
    p.dialogs.expect("You cannot enter blank values", "Blank Values", Icon::Information);
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "5", "");
    EXPECT_TRUE(f.txtCommision.hasFocus());
    // A word in the percentage box that its own leave check has not seen.
    t::type(f.txtCommision, "10");
    t::type(f.txtSubThruAgents, "5");
    f.txtCommision.setText("xyz");
    p.dialogs.expect("Please enter only numeric values or Nil/nil", "Invalid entry", Icon::Information);
    t::click(f.cmdAdd);
    EXPECT_EQ(f.txtCommision.text(), "");
    EXPECT_TRUE(f.txtCommision.hasFocus());
    p.dialogs.expect("Please enter positive values", "Positive Values", Icon::Information);
    addLine(f.txtNumOfAgCopies, f.txtSalesPerc, f.cmdAddSalesAg, "-5", "10");
    // 9B tests the sign of its direct copies.
    f.txtJointDirectSub.setText("-2");
    p.dialogs.expect("Please enter positive values", "Positive Values", Icon::Information);
    addLine(f.txtJointSubThruAgents, f.txtJointCommission, f.cmdJointAdd, "5", "10");
    for (auto* g : {&f.MSFlexGrid1, &f.MSFlexGrid3, &f.MSFlexGrid2}) EXPECT_EQ(g->rows(), 2);
    EXPECT_EQ(f.txtTotSubCopy.caption(), "0");
    EXPECT_EQ(f.txtTotSalesThruAgents.caption(), "0");
}

TEST_F(Grids, InstitutionalCopiesMayReachFivePercentOfThePeriodAverageButNoMore) {
    enterMonth(f, 0, "3100", "31");
    ASSERT_EQ(f.txtAvgforPeriod.caption(), "100");
    leaveDirect(f.txtInstDirectSub, "0");
    addLine(f.txtInstSubThruAgents, f.txtInstCommission, f.cmdInstAdd, "4", "10");
    addLine(f.txtInstSubThruAgents, f.txtInstCommission, f.cmdInstAdd, "1", "10");
    EXPECT_EQ(f.txtTotInstSubCopy.caption(), "5");
    p.dialogs.expect(kFivePercent, "prjVLM", Icon::None);
    addLine(f.txtInstSubThruAgents, f.txtInstCommission, f.cmdInstAdd, "1", "10");
    EXPECT_EQ(dataRows(f.MSFlexGrid6), (Strings{"4|10", "1|10"}));
    EXPECT_EQ(f.txtTotInstSubCopy.caption(), "5");
    EXPECT_EQ(f.txtInsSub.text(), "5");
    EXPECT_EQ(f.txtInstSubThruAgents.text(), "1");
    EXPECT_EQ(f.txtInstCommission.text(), "10");
    EXPECT_TRUE(f.txtInstSubThruAgents.hasFocus());

    // Leaving the direct box with a total above the limit shows it again and keeps the focus there.
    p.dialogs.expect(kFivePercent, "prjVLM", Icon::None);
    leaveDirect(f.txtInstDirectSub, "1");
    EXPECT_EQ(f.txtTotInstSubCopy.caption(), "6");
    EXPECT_TRUE(f.txtInstDirectSub.hasFocus());
}

TEST_F(Grids, WithoutAPeriodAverageNoInstitutionalCopiesPass) {
    p.dialogs.expect(kFivePercent, "prjVLM", Icon::None);
    addLine(f.txtInstSubThruAgents, f.txtInstCommission, f.cmdInstAdd, "1", "10");
    EXPECT_EQ(f.MSFlexGrid6.rows(), 2);
    EXPECT_EQ(f.txtTotInstSubCopy.caption(), "0");
}

TEST_F(Grids, TheDeleteMessagesAndAnswers) {
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "2", "10");
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "3", "10");
    // 9A with the empty last row current: no question.
    t::clickCell(f.MSFlexGrid1, 3, 0);
    p.dialogs.expect("Please select a Row", "Select a Row", Icon::Critical);
    t::click(f.cmdDelete);
    // No: the grid stays; Yes: the row goes and the total follows.
    t::clickCell(f.MSFlexGrid1, 1, 1);
    expectQuestion("2", Answer::No);
    t::click(f.cmdDelete);
    EXPECT_EQ(dataRows(f.MSFlexGrid1), (Strings{"2|10", "3|10"}));
    t::clickCell(f.MSFlexGrid1, 1, 1);
    expectQuestion("2", Answer::Yes);
    t::click(f.cmdDelete);
    EXPECT_EQ(dataRows(f.MSFlexGrid1), (Strings{"3|10"}));
    EXPECT_EQ(f.txtTotSubCopy.caption(), "3");
    EXPECT_EQ(f.txtSingleCopySub.text(), "3");
    // The header row is refused by the grid.
    t::clickCell(f.MSFlexGrid1, 0, 0);
    expectQuestion("Copies", Answer::Yes);
    p.dialogs.expect("You cannot delete a fixed row", "Error", Icon::Critical);
    t::click(f.cmdDelete);
    EXPECT_EQ(f.MSFlexGrid1.rows(), 3);

    // 11A asks first, even for the empty row, and only then refuses it.
    addLine(f.txtNumOfAgCopies, f.txtSalesPerc, f.cmdAddSalesAg, "7", "10");
    t::clickCell(f.MSFlexGrid2, 2, 0);
    expectQuestion("", Answer::Yes);
    p.dialogs.expect("Please select a Row", "Select a Row", Icon::Critical);
    t::click(f.cmdDelAg);
    EXPECT_EQ(f.MSFlexGrid2.rows(), 3);
    t::clickCell(f.MSFlexGrid2, 1, 1);
    expectQuestion("7", Answer::Yes);
    t::click(f.cmdDelAg);
    EXPECT_EQ(f.txtTotSalesThruAgents.caption(), "0");
    EXPECT_EQ(f.txtSingleCopySales.text(), "0");
}

// Partial Save works out item 11C over the agents' grids and saves every cell;
// the rows the member chose stay current, so a Delete after it asks about them.
TEST_F(Grids, APartialSaveLeavesTheRowsTheMemberChose) {
    for (const char* copies : {"2", "3", "4"}) addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, copies, "10");
    addLine(f.txtNumOfAgCopies, f.txtSalesPerc, f.cmdAddSalesAg, "7", "10");
    addLine(f.txtNumOfAgCopies, f.txtSalesPerc, f.cmdAddSalesAg, "8", "20");
    t::clickCell(f.MSFlexGrid1, 1, 1);
    t::clickCell(f.MSFlexGrid2, 1, 0);
    p.dialogs.expect("Do You really want to save the form partially?", "Partial Save", Icon::None, Answer::OK);
    p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
    t::click(f.cmdPartialSave);
    EXPECT_EQ(f.txtAvgTradeTerms.caption(), "13.3");  // 320 / 24
    EXPECT_EQ(std::make_pair(f.MSFlexGrid1.row(), f.MSFlexGrid1.col()), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(f.MSFlexGrid2.row(), f.MSFlexGrid2.col()), std::make_pair(1, 0));
    expectQuestion("2", Answer::No);
    t::click(f.cmdDelete);
    expectQuestion("7", Answer::No);
    t::click(f.cmdDelAg);
}

TEST_F(Grids, AnInstitutionalDeletionLowersTheTotalAtOnce) {
    enterMonth(f, 0, "31000", "31");  // period average 1000: up to 50 institutional copies
    leaveDirect(f.txtInstDirectSub, "10");
    addLine(f.txtInstSubThruAgents, f.txtInstCommission, f.cmdInstAdd, "2", "10");
    EXPECT_EQ(f.txtTotInstSubCopy.caption(), "12");
    t::clickCell(f.MSFlexGrid6, 1, 0);
    expectQuestion("2", Answer::Yes);
    t::click(f.cmdInstDelete);
    EXPECT_EQ(f.MSFlexGrid6.rows(), 2);
    EXPECT_EQ(f.txtTotInstSubCopy.caption(), "10");
    EXPECT_EQ(f.txtInsSub.text(), "10");
}

TEST_F(Grids, Item14AddsTheSixLines) {
    enterMonth(f, 0, "3100", "31");
    leaveDirect(f.txtDirectSub, "10");
    f.txtJointDirectSub.setText("20");
    f.CalcJointSubTotal();
    leaveDirect(f.txtInstDirectSub, "5");
    addLine(f.txtNumOfAgCopies, f.txtSalesPerc, f.cmdAddSalesAg, "7.5", "10");
    // v) and vi) are written by items 11B and 13.
    f.txtTotComboSalesThruAgents.setText("3");
    f.txtInsSaleCopies.setText("2");
    f.RefreshSummary();
    EXPECT_EQ(texts({&f.txtSingleCopySub, &f.txtJointSubCopy, &f.txtInsSub, &f.txtSingleCopySales,
                     &f.txtComboSaleCopies, &f.txtInsSaleCopies}),
              (Strings{"10", "20", "5", "7.5", "3", "2"}));
    EXPECT_EQ(f.txtISNetTotal.caption(), "47.5");
}

TEST_F(Grids, ARefusedDirectBoxBecomesZero) {
    p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
    leaveDirect(f.txtDirectSub, "abc");
    EXPECT_EQ(f.txtDirectSub.text(), "0");
    EXPECT_EQ(f.txtTotSubCopy.caption(), "0");
}

}  // namespace
