// The rules that run as the summary's entries are entered and left: the zero
// emptied on entry, the monthly sales, "Calculate Average for the period", the
// year of establishment, the approved auditor and its address, the direct
// joint subscription copies, the subscription breakdowns of 10B and 10C with
// their match against item 9, the institutional sales of item 13 feeding item
// 14, items 15 and 16, and the responsibility statement of item 18.
#include "frmYellow_test_util.h"

namespace {

using namespace yellowtest;

// Types a text and leaves the box.
void enter(ui::TextBox& box, const std::string& text) {
    // The form's checks run when a box is left, so a dialog a test expects has to be announced
    // before this call.
    t::type(box, text);
    t::leave(box);
}

struct Entry : ::testing::Test {
    // The program is declared first because the form's initialiser uses it.
    Program p;
    forms::frmYellow& f = p.open();
    // Finds a box by its name, so that a list of names can drive a loop over many boxes.
    ui::TextBox& box(const char* name) { return f.control<ui::TextBox>(name); }
};

TEST_F(Entry, AFigureBoxOfZeroIsEmptiedOnEntryAndAnEmptyOneGetsZeroWhenLeftWithoutCountingAsAChange) {
    // The first and last month of the open half stand for its sales boxes. Index 6 is left out
    // because it holds the total.
    std::vector<ui::TextBox*> boxes{f.txtCycle2[0], f.txtCycle2[5]};
    for (const char* name : {"txtGenSubsc", "txtSchSubsc", "txtInsSubsc", "txtSSOthersVal1", "txtSSOthersVal2",
                             "txtSSOthersVal3", "txtSSMisc", "txtSSNil", "txtSSUpto50Percent", "txtSSUpto90Percent",
                             "txtAirlines", "txtBodyCorporates", "txtEducationalInstitutions", "txtHotels",
                             "txtLibraries", "txtISOthersVal1", "txtISOthersVal2", "txtISOthersVal3", "txtISMisc",
                             "txtFreeCopiesAvgNo", "txtISAvgNo"})
        boxes.push_back(&box(name));
    for (ui::TextBox* b : boxes) {
        SCOPED_TRACE(b->fullName());
        t::focus(*b);
        EXPECT_EQ(b->text(), "");
        t::leave(*b);
        EXPECT_EQ(b->text(), "0");
        // The second entry shows that a 0 the form wrote itself is emptied just like the one it
        // opened with.
        t::focus(*b);
        EXPECT_EQ(b->text(), "");
        t::leave(*b);
    }
    // The form has by now written 0 into many boxes, yet closing it would not ask to save: those
    // fills are not the user's changes.
    EXPECT_FALSE(f.unsavedWork());
    // A nil word has the value 0 too.
    enter(f.txtGenSubsc, "nil");
    // The word is kept as typed when the box is left and is emptied only on the next entry.
    EXPECT_EQ(f.txtGenSubsc.text(), "nil");
    t::focus(f.txtGenSubsc);
    EXPECT_EQ(f.txtGenSubsc.text(), "");
    EXPECT_TRUE(p.dialogs.boxes().empty());
}

// A refused sales figure is set to 0, not emptied. The month's days go to 0 with it, since days
// cannot stand in a month without sales, and the totals and the average follow.
TEST_F(Entry, AMonthFigureThatIsRefusedBecomesZeroAndSoDoItsDays) {
    const struct {
        std::string typed, message, title;
        Icon icon;
    } cases[] = {
        {"1,000", "Please do not enter (,)", "prjVLM", Icon::None},
        {"ten", "Please enter numeric value", "prjVLM", Icon::None},
        {std::string(30, '9'), "Please enter numeric value", "prjVLM", Icon::None},  // beyond 15 digits
        {"-5", "Please enter positive values greater than 0", "Values", Icon::Information},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The previous case left this month at 0, so a valid month goes in first. Otherwise the
        // zeros checked below would prove nothing.
        enterMonth(f, 1, "3100", "31");
        EXPECT_EQ(f.txtCycle2[6]->text(), "3100");
        p.dialogs.expect(c.message, c.title, c.icon);
        enter(*f.txtCycle2[1], c.typed);
        EXPECT_EQ(p.dialogs.boxes().size(), 1U);  // shown once
        // The shown boxes add up until they are cleared. Without this the count of one would fail
        // in the second case.
        p.dialogs.clear();
        EXPECT_EQ(f.txtCycle2[1]->text(), "0");
        EXPECT_EQ(f.txtNumPubDays2[1]->text(), "0");
        EXPECT_TRUE(f.txtCycle2[1]->hasFocus());
        EXPECT_EQ(f.txtCycle2[6]->text(), "0");
        EXPECT_EQ(f.txtAvgforPeriod.caption(), "0");
    }
    // Left empty, a month shows "0".
    t::type(*f.txtCycle2[1], "");
    t::leave(*f.txtCycle2[1]);
    EXPECT_EQ(f.txtCycle2[1]->text(), "0");
    EXPECT_TRUE(p.dialogs.boxes().empty());
}

// Negative days are refused as a negative figure is; the averages never turn negative.
TEST_F(Entry, NegativePublishingDaysAreRefused) {
    enterMonth(f, 0, "3100", "31");
    // The sales are in place before the days are refused, so they already count in the period
    // total while the month adds no days.
    t::type(*f.txtCycle2[2], "300");
    p.dialogs.expect("Please enter positive values greater than 0", "Values", Icon::Information);
    enter(*f.txtNumPubDays2[2], "-30");
    EXPECT_EQ(p.dialogs.boxes().size(), 1U);
    // Refused days leave the box empty, while a refused sales figure becomes 0.
    EXPECT_EQ(f.txtNumPubDays2[2]->text(), "");
    EXPECT_TRUE(f.txtNumPubDays2[2]->hasFocus());
    EXPECT_EQ(f.txtAvgNetPdSales2[2]->text(), "0");
    // (3100 + 300) / 31 = 109.7, which rounds to 110.
    EXPECT_EQ(f.txtAvgforPeriod.caption(), "110");  // 3400 / 31: the refused days count for nothing
    p.dialogs.clear();
    // With valid days the month has its own average, 300 / 30 = 10, and its days join the divisor
    // of the period.
    enter(*f.txtNumPubDays2[2], "30");
    EXPECT_EQ(f.txtAvgNetPdSales2[2]->text(), "10");
    EXPECT_EQ(f.txtAvgforPeriod.caption(), "56");  // 3400 / 61 = 55.7
}

// A month is named when it has sales but no days. The names come in calendar order across both
// halves, and the blank after the last one is part of the message.
TEST(EntryAnnual, CalculateAverageForThePeriodNamesTheMonthsWithSalesButNoDays) {
    Program p;
    p.addPeriodical("1901", "Annual", "", "Pw@1901");
    auto& f = p.open("1901", "Pw@1901");
    enter(*f.txtCycle1[2], "3100");   // March
    enter(*f.txtCycle2[1], "2000");   // August
    // The text is set directly, without entering or leaving the box, so the 0 found there after
    // the click was written by the button.
    f.txtNumPubDays1[0]->setText("");  // a month with neither sales nor days
    p.dialogs.expect("Please enter no. of publishing days for the following month March August ", "prjVLM",
                     Icon::None);
    t::click(f.cmdCalcAvgPeriod);
    EXPECT_EQ(f.txtNumPubDays1[0]->text(), "0");
    EXPECT_EQ(f.txtCycle1[6]->text(), "3100");  // the averages are recomputed all the same
    // No month has days yet, so the average is 0 although 5100 copies are already totalled.
    EXPECT_EQ(f.txtAvgforPeriod.caption(), "0");
    // With every month complete nothing is shown.
    t::type(*f.txtNumPubDays1[2], "31");
    t::type(*f.txtNumPubDays2[1], "31");
    t::click(f.cmdCalcAvgPeriod);
    EXPECT_EQ(f.txtAvgforPeriod.caption(), "82");  // 5100 / 62 = 82.26
    // 2000 / 31 = 64.5, and the half goes up to 65.
    EXPECT_EQ(f.txtAvgNetPdSales2[1]->text(), "65");
}

TEST_F(Entry, TheYearOfEstablishmentIsCheckedUnlessEmpty) {
    enter(f.txtEstablished, "");
    EXPECT_EQ(f.txtEstablished.text(), "");
    p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
    enter(f.txtEstablished, "19a4");
    EXPECT_EQ(f.txtEstablished.text(), "");
    EXPECT_TRUE(f.txtEstablished.hasFocus());
    // The box takes four characters. The rest is cut off while typing, before the check on leaving
    // runs.
    t::type(f.txtEstablished, "199456");
    EXPECT_EQ(f.txtEstablished.text(), "1994");
}

TEST(EntryAuditor, TheAddressComesFromTheAuditorListAndTheListCannotBeLeftOnThePrompt) {
    Program p;
    // The lines are added before the form is opened, so that the auditor list has them. Fields are
    // separated by #: company, city, three address parts and the postal code come first. The
    // second line leaves its three address parts empty.
    p.appendLines(p.input("apraudit.txt"), {"Kapoor Iyer and Co#Pune#9 New Road#Camp#Cantonment#411001#AU1102#F",
                                          "Plain and Co#Nagpur####440001#AU2001#P"});
    auto& f = p.open();
    // Entering the list on the prompt shows nothing; leaving it there is refused.
    t::focus(f.cmbPrinterName);
    p.dialogs.expect("Please select Auditor", "Select Auditor", Icon::Information);
    t::focus(f.txtPrice);
    EXPECT_TRUE(f.cmbPrinterName.hasFocus());
    EXPECT_EQ(f.txtPrinterAdd.caption(), "");

    const struct {
        // A list entry is the company and the city joined by " - ". The address is the three
        // parts, the city, " - " and the postal code, with a blank after each part. Empty parts
        // keep their blanks, hence the three in front of Nagpur.
        std::string entry, address, company, city;
    } cases[] = {
        {"Desai Menon and Co - Chennai", "44 Greams Road Thousand Lights Opposite Park Hotel Chennai - 600006",
         "Desai Menon and Co", "Chennai"},
        {"Kapoor Iyer and Co - Pune", "9 New Road Camp Cantonment Pune - 411001", "Kapoor Iyer and Co", "Pune"},
        {"Plain and Co - Nagpur", "   Nagpur - 440001", "Plain and Co", "Nagpur"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        t::choose(f.cmbPrinterName, c.entry);
        t::focus(f.txtPrice);
        EXPECT_EQ(f.txtPrinterAdd.caption(), c.address);
        EXPECT_EQ(f.lblAddAud.caption(), c.company);
        EXPECT_EQ(f.lblCityAud.caption(), c.city);
    }
    // Back on the prompt: refused, and the last auditor's address and labels stay.
    t::choose(f.cmbPrinterName, "Select an Auditor");
    p.dialogs.expect("Please select Auditor", "Select Auditor", Icon::Information);
    t::focus(f.txtPrice);
    EXPECT_TRUE(f.cmbPrinterName.hasFocus());
    // The refused prompt changes nothing: the address and the labels still belong to the last
    // auditor chosen, although the list itself shows the prompt.
    EXPECT_EQ(f.txtPrinterAdd.caption(), "   Nagpur - 440001");
    EXPECT_EQ(f.lblAddAud.caption(), "Plain and Co");
}

// This box falls back to 0 when refused, where many others are emptied, so the joint total stays
// at the agents' 40 copies. The later 60 makes 100, which is carried on to the joint line and the
// net total of item 14.
TEST_F(Entry, ARefusedDirectJointSubscriptionBecomesZero) {
    addLine(f.txtJointSubThruAgents, f.txtJointCommission, f.cmdJointAdd, "40", "10");
    p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
    enter(f.txtJointDirectSub, "many");
    EXPECT_EQ(f.txtJointDirectSub.text(), "0");
    EXPECT_TRUE(f.txtJointDirectSub.hasFocus());
    EXPECT_EQ(f.txtTotJointSubCopy.caption(), "40");
    enter(f.txtJointDirectSub, "60");
    EXPECT_EQ(f.txtTotJointSubCopy.caption(), "100");
    EXPECT_EQ(f.txtJointSubCopy.text(), "100");
    EXPECT_EQ(f.txtISNetTotal.caption(), "100");
}

// Item 9 at 500 + 200 + 50, with a period average of 1000 for the 5 % of 9C.
struct Breakdown : Entry {
    void SetUp() override {
        // 31000 / 31 gives the average of 1000, and 5 % of it is exactly the 50 copies entered for
        // 9C. The month has to come first for that limit to exist.
        enterMonth(f, 0, "31000", "31");
        enter(f.txtDirectSub, "500");
        enter(f.txtJointDirectSub, "200");
        enter(f.txtInstDirectSub, "50");
        // A failed ASSERT in SetUp keeps the test body from running, so the breakdown tests do not
        // start from a wrong item 9.
        ASSERT_EQ(f.txtISNetTotal.caption(), "750");
    }
};

// The match is checked when txtSSMisc is left. Until then the boxes just add up: 600 + 100 + 9 =
// 709 draws no message, though it differs from 750.
TEST_F(Breakdown, TenBMustMatchItemNineWhenItsLastBoxIsLeft) {
    const char* mismatch = "Total of 10 B must match with Total of 9 A + 9 B + 9 C";
    enter(f.txtGenSubsc, "600");
    enter(f.txtSchSubsc, "100");
    enter(f.txtInsSubsc, "9");  // far off: only the total moves
    EXPECT_EQ(f.txtSSTotal.caption(), "709");
    enter(f.txtSSOthersVal1, "40");
    p.dialogs.expect(mismatch, "prjVLM", Icon::Information);
    enter(f.txtSSMisc, "");
    EXPECT_EQ(f.txtSSMisc.text(), "0");
    EXPECT_EQ(f.txtSSTotal.caption(), "749");
    EXPECT_TRUE(f.txtGenSubsc.hasFocus());
    // The focus goes back to the first box of the breakdown. Its 600 survives, because entering a
    // box empties a zero and not another figure.
    EXPECT_EQ(f.txtGenSubsc.text(), "600");
    enter(f.txtSSMisc, "1");
    EXPECT_EQ(f.txtSSTotal.caption(), "750");
    // Still the one box from the mismatch: 750 against 750 adds no second message.
    EXPECT_TRUE(p.dialogs.boxes().size() == 1);
}

// Here the last box is txtSSUpto90Percent. The refused 1,000 is emptied and counts for nothing, so
// the total runs 100, then 100 + 150 + 499 = 749, one short, and matches at 750.
TEST_F(Breakdown, TenCMustMatchItemNineWhenItsLastBoxIsLeft) {
    const char* mismatch = "Total of 10 C must match with Total of 9 A + 9 B + 9 C";
    enter(f.txtSSNil, "100");
    p.dialogs.expect("Please do not enter ,", "No Comma", Icon::Exclamation);
    enter(f.txtSSUpto50Percent, "1,000");
    EXPECT_EQ(f.txtSSUpto50Percent.text(), "");
    EXPECT_EQ(f.txtSSTotal2.caption(), "100");
    enter(f.txtSSUpto50Percent, "150");
    p.dialogs.expect(mismatch, "prjVLM", Icon::Information);
    enter(f.txtSSUpto90Percent, "499");
    EXPECT_TRUE(f.txtSSNil.hasFocus());
    EXPECT_EQ(f.txtSSTotal2.caption(), "749");
    enter(f.txtSSUpto90Percent, "500");
    EXPECT_EQ(f.txtSSTotal2.caption(), "750");
}

TEST_F(Entry, InstitutionalSalesAreTotalledIntoLineSixOfItem14) {
    enter(f.txtDirectSub, "100");
    enter(f.txtAirlines, "10");
    enter(f.txtBodyCorporates, "20");
    enter(f.txtISOthersVal1, "5");
    EXPECT_EQ(f.txtISTotal.caption(), "35");
    // The item 13 total, 10 + 20 + 5, is copied into this line of item 14, where it joins the 100
    // direct copies for a net total of 135.
    EXPECT_EQ(f.txtInsSaleCopies.text(), "35");
    EXPECT_EQ(f.txtISNetTotal.caption(), "135");
    // A nil word counts 0; a figure with a comma is refused and counts 0.
    enter(f.txtHotels, "nil");
    p.dialogs.expect("Please do not enter ,", "No Comma", Icon::Exclamation);
    enter(f.txtLibraries, "1,000");
    EXPECT_EQ(f.txtLibraries.text(), "");
    EXPECT_TRUE(f.txtLibraries.hasFocus());
    EXPECT_EQ(f.txtISTotal.caption(), "35");
    // No limit while typing: far above 10 % of the period average.
    enter(f.txtISMisc, "5000");
    EXPECT_EQ(f.txtISTotal.caption(), "5035");
    EXPECT_EQ(f.txtISNetTotal.caption(), "5135");
    // The item-13 total written recomputes item 14 from the summary as it stands.
    f.txtInsSaleCopies.setText("1");
    f.txtISTotal.setCaption("7");
    // Writing the caption starts the sum, but the sum reads the item 14 line: 100 + 1, not 100 +
    // 7.
    EXPECT_EQ(f.txtISNetTotal.caption(), "101");
}

TEST_F(Entry, ItemsFifteenAndSixteenShowZeroWhenLeftEmptyAndAreChecked) {
    for (ui::TextBox* b : {&f.txtFreeCopiesAvgNo, &f.txtISAvgNo}) {
        SCOPED_TRACE(b->name());
        t::type(*b, "");
        t::leave(*b);
        EXPECT_EQ(b->text(), "0");
        p.dialogs.expect("Please enter positive values greater than 0", "Values", Icon::Information);
        enter(*b, "-4");
        // A refused figure is emptied here, while a box left empty gets 0.
        EXPECT_EQ(b->text(), "");
        EXPECT_TRUE(b->hasFocus());
        enter(*b, "12");
        EXPECT_EQ(b->text(), "12");
    }
}

TEST_F(Entry, TickingTheResponsibilityStatementEmptiesAndLocksItsDetails) {
    t::type(f.control<ui::TextBox>("txtAreaResponsibilityStatement"), "Figures of March estimated");
    t::check(f.chkResponsibilityStatement);
    EXPECT_EQ(f.txtAreaResponsibilityStatement.text(), "");
    EXPECT_FALSE(f.txtAreaResponsibilityStatement.enabled());
    // The second check unticks the box. The details can be typed again, but the text emptied by
    // the tick does not come back.
    t::check(f.chkResponsibilityStatement);
    EXPECT_TRUE(f.txtAreaResponsibilityStatement.enabled());
    EXPECT_EQ(f.txtAreaResponsibilityStatement.text(), "");
}

TEST_F(Entry, ClosingAfterChangingOnlyAFigureAsksToSave) {
    enter(*f.txtCycle2[0], "3100");
    EXPECT_TRUE(f.unsavedWork());
    // The answer is queued before the close, which asks the question. With No the form still
    // closes, so the program no longer has one.
    p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::No);
    t::close(f);
    EXPECT_FALSE(p.yellow());
}

}  // namespace
