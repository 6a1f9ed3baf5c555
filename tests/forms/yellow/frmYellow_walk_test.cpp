// A whole return of a periodical typed as a member types it, items 1 to 18,
// with a refusal in every item that has one, then Partial Save: the set is
// compared byte for byte with the fixture entry_set_*, which also is where the
// submission of the certificate starts.
#include <filesystem>

#include "frmYellow_test_util.h"

namespace {

using namespace yellowtest;
namespace fs = std::filesystem;

// Drives the yellow form through simulated typing, leaving, choosing and clicking, then checks the
// files it saves. Walk holds references to one Program and its open form; each of its steps fills
// some items and relies on the figures that earlier steps left in the form. A refusal is queued as
// an expected dialog before the action that raises it, so the order of those pairs matters. After
// the partial save, the test copies each file, compares it with its fixture, and opens the form
// again to read the values back.
const char* const kSuffixes[] = {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                                 "Gridvals.txt", "List.txt", "checkbox.txt", "dtpicker.txt"};
const char* const kNumberOrNil = "Please enter only numeric values or Nil/nil";
// Two lines of details: Return in the box starts the second.
const std::string kTyped = "Estimated = March\rfigures", kDetails = "Estimated = March\r\nfigures";

// Leaving the box is part of entering: several refusals below come up for a value passed through
// here, so a refusal has to be queued before the call.
void enter(ui::TextBox& box, const std::string& text) {
    t::type(box, text);
    t::leave(box);
}

struct Walk {
    Program& p;
    forms::frmYellow& f;

    ui::TextBox& box(const char* name) { return f.control<ui::TextBox>(name); }
    void refusal(const std::string& text, const std::string& title, Icon icon) { p.dialogs.expect(text, title, icon); }

    void items1to5() {
        enter(f.txtAddress, "7 Model Colony, Shivajinagar = Pune 411016");
        refusal("Please enter numerical values", "Numerical Values", Icon::Exclamation);
        enter(f.txtEstablished, "19a4");
        // The refused year is wiped, not kept for correction, so the next line types it again in
        // full.
        EXPECT_EQ(f.txtEstablished.text(), "");
        enter(f.txtEstablished, "1994");
        enter(f.txtPrice, "Rs. 40");
        enter(f.txtAreaPrintedAt1, "Lotus Press");
        t::focus(f.cmbPrinterName);
        refusal("Please select Auditor", "Select Auditor", Icon::Information);
        // Moving on with no printer chosen is what brings the refusal, and the focus goes back to
        // the list.
        t::focus(f.txtPublRemark);
        EXPECT_TRUE(f.cmbPrinterName.hasFocus());
        t::choose(f.cmbPrinterName, "Kapoor Iyer and Co - Pune");
        enter(f.txtPublRemark, "Figures from the books of the publisher");
        EXPECT_EQ(f.txtPrinterAdd.caption(), "12 Prabhat Road Lane 4 Erandwane Pune - 411004");
    }

    // 1000 copies a day in every month of July to December.
    void items6to8() {
        refusal("Please do not enter (,)", "prjVLM", Icon::None);
        enter(*f.txtCycle2[0], "31,000");
        // A refused copy figure falls back to "0", while the refused day count further down is
        // left empty.
        EXPECT_EQ(f.txtCycle2[0]->text(), "0");
        enterMonth(f, 0, "31000", "31");
        t::type(*f.txtCycle2[1], "31000");
        refusal("Number of publishing days cannot be greater than the number of days in the month", "prjVLM",
                Icon::None);
        // Index 1 is August, which has 31 days, so 32 is one too many.
        enter(*f.txtNumPubDays2[1], "32");
        EXPECT_EQ(f.txtNumPubDays2[1]->text(), "");
        enter(*f.txtNumPubDays2[1], "31");
        enterMonth(f, 2, "30000", "30");
        enterMonth(f, 3, "31000", "31");
        enterMonth(f, 4, "30000", "30");
        // December gets its copies but no days, so the first click on cmdCalcAvgPeriod is refused
        // and names that month; the second click, after the 31 is entered, fills the averages,
        // 31000 / 31 = 1000.
        enter(*f.txtCycle2[5], "31000");
        refusal("Please enter no. of publishing days for the following month December ", "prjVLM", Icon::None);
        t::click(f.cmdCalcAvgPeriod);
        enter(*f.txtNumPubDays2[5], "31");
        t::click(f.cmdCalcAvgPeriod);
        EXPECT_EQ(texts(f.txtAvgNetPdSales2), (Strings{"1000", "1000", "1000", "1000", "1000", "1000"}));
        EXPECT_EQ(f.txtAvgforPeriod.caption(), "1000");
    }

    // 9A 400, 9B 150, 9C 50.
    void item9() {
        refusal("Please enter numerical values", "Numerical Values", Icon::Exclamation);
        enter(f.txtDirectSub, "three hundred");
        EXPECT_EQ(f.txtDirectSub.text(), "0");
        enter(f.txtDirectSub, "300");
        addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "100", "30");
        enter(f.txtJointDirectSub, "100");
        refusal("You can not enter the percentage exceeding 65%.", "prjVLM", Icon::None);
        t::type(f.txtJointSubThruAgents, "50");
        enter(f.txtJointCommission, "70");
        addLine(f.txtJointSubThruAgents, f.txtJointCommission, f.cmdJointAdd, "50", "nil");
        enter(f.txtInstDirectSub, "20");
        addLine(f.txtInstSubThruAgents, f.txtInstCommission, f.cmdInstAdd, "30", "10");
        // 300 + 100 = 400, 100 + 50 = 150 and 20 + 30 = 50. The 50 copies first typed with a
        // commission of 70 count once, so the refused attempt added nothing. Together the three
        // make 600, the figure that 10 B and 10 C have to reach.
        EXPECT_EQ((Strings{f.txtTotSubCopy.caption(), f.txtTotJointSubCopy.caption(), f.txtTotInstSubCopy.caption()}),
                  (Strings{"400", "150", "50"}));
    }

    void item10() {
        refusal(kNumberOrNil, "Invalid entry", Icon::Information);
        t::type(f.txt10A1, "Weekly Digest");
        // A name without copies is refused, so the line is typed again with 150, which equals the
        // total of 9B.
        t::click(f.Command8);
        t::type(f.txt10A1, "Weekly Digest");
        t::type(f.txtJointSubAvgCopies, "150");
        t::click(f.Command8);
        EXPECT_EQ(f.txtTotJointSub1.caption(), "150");

        enter(f.txtGenSubsc, "450");
        enter(f.txtSchSubsc, "100");
        enter(f.txtInsSubsc, "40");
        enter(box("txtSSOthersSp1"), "Alumni");
        enter(f.txtSSOthersVal1, "9");
        refusal("Total of 10 B must match with Total of 9 A + 9 B + 9 C", "prjVLM", Icon::Information);
        // The sum so far is 450 + 100 + 40 + 9 = 599, one short of 600. Leaving txtSSMisc brings
        // the refusal and sends the focus back to the first box of 10 B; the 1 entered next closes
        // the gap.
        t::focus(f.txtSSMisc);
        t::leave(f.txtSSMisc);
        EXPECT_TRUE(f.txtGenSubsc.hasFocus());
        enter(f.txtSSMisc, "1");
        EXPECT_EQ(f.txtSSTotal.caption(), "600");

        enter(f.txtSSNil, "100");
        enter(f.txtSSUpto50Percent, "150");
        refusal("Total of 10 C must match with Total of 9 A + 9 B + 9 C", "prjVLM", Icon::Information);
        // 100 + 150 + 349 = 599 is again one short, so the focus returns to txtSSNil; 350 makes it
        // 600.
        enter(f.txtSSUpto90Percent, "349");
        EXPECT_TRUE(f.txtSSNil.hasFocus());
        enter(f.txtSSUpto90Percent, "350");
        EXPECT_EQ(f.txtSSTotal2.caption(), "600");
    }

    // 11A 300, 11B 65.
    void item11() {
        refusal("You can not enter the percentage exceeding 65%.", "prjVLM", Icon::None);
        t::type(f.txtNumOfAgCopies, "300");
        enter(f.txtSalesPerc, "70");
        addLine(f.txtNumOfAgCopies, f.txtSalesPerc, f.cmdAddSalesAg, "300", "40");
        refusal("You can not enter the percentage exceeding 65%.", "prjVLM", Icon::None);
        refusal("You cannot enter blank values", "Blank Values", Icon::Information);
        // One call meets both queued refusals, in this order: 70 exceeds the limit, and then a
        // blank value is found. The line with 15 is the only one that reaches the grid, as the
        // reopened form shows.
        addLine(f.txtComboCopies, f.txtComboSalesPerc, f.Command10, "65", "70");
        addLine(f.txtComboCopies, f.txtComboSalesPerc, f.Command10, "65", "15");
        t::click(f.cmdCalculate);
        // The lines of agents from 9A and 9B count too: 300 x 40 + 65 x 15 + 100 x 30 + 50 x 0 =
        // 15975, over 300 + 65 + 100 + 50 = 515 copies, gives 31.02, shown as 31. The 30 copies at
        // 10 from 9C are not in it.
        EXPECT_EQ(f.txtAvgTradeTerms.caption(), "31");  // 15975 / 515
    }

    void item12() {
        refusal(kNumberOrNil, "Invalid entry", Icon::Information);
        t::type(f.txt12Combo1, "Family Weekly");
        t::type(f.txt12Combo2, "1,000");
        t::type(f.txt12Combo3, "25");
        t::click(f.Command12);
        // The name is not typed again: the refusal of "1,000" leaves it in its box, and the
        // finished row still carries it.
        t::type(f.txt12Combo2, "65");
        t::type(f.txt12Combo3, "25");
        t::click(f.Command12);
        EXPECT_EQ(dataRows(f.MSFlexGrid12), (Strings{"Family Weekly|65|25"}));
    }

    void items13to18() {
        refusal("Please do not enter ,", "No Comma", Icon::Exclamation);
        enter(f.txtAirlines, "1,000");
        enter(f.txtAirlines, "10");
        enter(f.txtBodyCorporates, "20");
        enter(box("txtISOthersSp1"), "Clubs");
        enter(f.txtISOthersVal1, "5");
        EXPECT_EQ(f.txtInsSaleCopies.text(), "35");
        // 600 from item 9, 300 + 65 from item 11 and 10 + 20 + 5 from here make 1000, the same as
        // the average for the period.
        EXPECT_EQ(f.txtISNetTotal.caption(), "1000");

        refusal("Please enter positive values greater than 0", "Values", Icon::Information);
        enter(f.txtFreeCopiesAvgNo, "-4");
        enter(f.txtFreeCopiesAvgNo, "12");
        t::focus(f.txtISAvgNo);
        t::leave(f.txtISAvgNo);
        // A box that is entered and left without typing ends up as "0".
        EXPECT_EQ(f.txtISAvgNo.text(), "0");
        refusal("Please enter numerical values", "Numerical Values", Icon::Exclamation);
        enter(f.txtTradeTermsAvgNo, "many");
        enter(f.txtTradeTermsAvgNo, "3");

        t::type(f.txtAreaResponsibilityStatement, "Not all");
        // Ticking the box clears the text beside it and disables it; the second call unticks it,
        // after which typing is accepted again.
        t::check(f.chkResponsibilityStatement);
        EXPECT_EQ(f.txtAreaResponsibilityStatement.text(), "");
        EXPECT_FALSE(f.txtAreaResponsibilityStatement.enabled());
        t::check(f.chkResponsibilityStatement);
        t::type(f.txtAreaResponsibilityStatement, kTyped);
        EXPECT_EQ(f.txtAreaResponsibilityStatement.text(), kDetails);
    }
};

TEST(YellowWalk, AWholeReturnTypedItemByItemAndSavedPartially) {
    Program p;
    {
        auto& f = p.open();
        f.txtPathToIE.setText("/usr/bin/xdg-open");  // the same browser path on every machine
        Walk w{p, f};
        // The items must run in this order, since 10 is matched against the totals of 9, and the
        // average in 11 and the net total in 13 use figures entered before them.
        w.items1to5();
        w.items6to8();
        w.item9();
        w.item10();
        w.item11();
        w.item12();
        w.items13to18();
        // Checked before the two dialogs of the save are queued, so that a refusal that never came
        // up is caught here.
        EXPECT_FALSE(p.dialogs.pending());
        EXPECT_TRUE(f.unsavedWork());
        p.dialogs.expect("Do You really want to save the form partially?", "Partial Save", Icon::None, Answer::OK);
        p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
        t::click(f.cmdPartialSave);
        EXPECT_FALSE(f.unsavedWork());
        t::close(f);
    }
    const std::string written = std::string(VLM_TEST_OUTPUT_DIR) + "/entry_set_";
    fs::create_directories(VLM_TEST_OUTPUT_DIR);
    for (const char* suffix : kSuffixes) {
        SCOPED_TRACE(suffix);
        // Copied before the comparison, so the written file is there to look at when the bytes
        // differ. Without overwrite_existing a second run would throw on the copies of the first.
        fs::copy_file(p.base() + suffix, written + suffix, fs::copy_options::overwrite_existing);
        EXPECT_EQ(readBytes(p.base() + suffix), readBytes(fixturePath(std::string("entry_set_") + suffix)));
    }
    // Reopened, the return comes back whole, free texts with "=" and line breaks included.
    auto& f = p.open();
    EXPECT_EQ(f.txtAddress.text(), "7 Model Colony, Shivajinagar = Pune 411016");
    EXPECT_EQ(f.txtAreaResponsibilityStatement.text(), kDetails);
    EXPECT_EQ(f.control<ui::TextBox>("txtSSOthersSp1").text(), "Alumni");
    EXPECT_EQ(f.cmbPrinterName.text(), "Kapoor Iyer and Co - Pune");
    EXPECT_EQ(f.txtISNetTotal.caption(), "1000");
    // Just the accepted line of 11B was stored, not the one refused for its 70 percent.
    EXPECT_EQ(dataRows(f.MSFlexGrid5), (Strings{"65|15"}));
    EXPECT_FALSE(f.unsavedWork());
}

}  // namespace
