// Items 6 to 8 and 11C: the rounding of a quotient, the monthly and period
// averages, the cap on the publishing days of each month, the average trade
// terms and the caps on the trade terms of 9A, 9B, 9C, 11A and 11B.
#include "frmYellow_test_util.h"

namespace {

using namespace yellowtest;

// The day cap test expects this text word for word, so a new wording in the form has to be made
// here too.
const char* const kTooManyDays = "Number of publishing days cannot be greater than the number of days in the month";

// RoundHalfUp takes and returns text. It rounds the size of the number and puts the sign back:
// -2.5 gives -3, not -2. One digit decides, so 2.49 stays 2 because its first digit after the
// point is 4.
TEST(YellowAverages, RoundHalfUpLooksAtTheFirstDigitAfterThePointOnly) {
    // The edge inputs are a carry through the nines (99.95 to 100), a point with no digit after it
    // (7. to 7) and a negative that rounds to nothing, which comes back as "0" and not "-0".
    const std::pair<const char*, const char*> cases[] = {
        {"333.333333333333", "333"}, {"666.666666666667", "667"}, {"2.5", "3"}, {"2.49", "2"},
        {"12000", "12000"},          {"0.5", "1"},                 {"99.95", "100"}, {"7.", "7"},
        {"-0.6", "-1"},              {"-0.4", "0"},                {"-2.5", "-3"},   {"-12.49", "-12"},
        {"-7", "-7"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(forms::frmYellow::RoundHalfUp(in), out) << in;
}

// A periodical of its own, annual, so that both halves are open.
struct Annual : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so no figures or expected dialogs carry over.
    // The form is a pointer because it can be opened only after SetUp has added its periodical.
    Program p;
    forms::frmYellow* f = nullptr;
    void SetUp() override {
        p.addPeriodical("1901", "Annual", "", "Pw@1901");
        f = &p.open("1901", "Pw@1901");
    }
    // Months run from 0 to 11 across two control arrays of six: month 7, August, is index 1 of the
    // second array. Index 6 of an array holds the half-year total, which these three helpers do
    // not reach; the tests name it directly.
    ui::TextBox& days(int month) {
        return month < 6 ? *f->txtNumPubDays1.at(static_cast<size_t>(month))
                         : *f->txtNumPubDays2.at(static_cast<size_t>(month - 6));
    }
    ui::TextBox& sales(int month) {
        return month < 6 ? *f->txtCycle1.at(static_cast<size_t>(month))
                         : *f->txtCycle2.at(static_cast<size_t>(month - 6));
    }
    ui::TextBox& average(int month) {
        return month < 6 ? *f->txtAvgNetPdSales.at(static_cast<size_t>(month))
                         : *f->txtAvgNetPdSales2.at(static_cast<size_t>(month - 6));
    }
    // Month 0 is January.
    void enter(int month, const std::string& s, const std::string& d) {
        // Sales go in before days because days entered in a month without sales are set back to 0.
        t::type(sales(month), s);
        t::type(days(month), d);
        t::leave(days(month));
    }
};

// The period average divides total by total. The mean of the four monthly averages, (333 + 667 + 3
// + 2) / 4, would be 251 instead of 232.
TEST_F(Annual, MonthlyAveragesAreRoundedQuotientsAndThePeriodAverageIsTotalSalesOverTotalDays) {
    // The quotients are 333.3, 666.7, 2.5 and 2.4, so the rows cover rounding down, rounding up
    // and the exact half, which goes up to 3.
    const struct {
        int month;
        std::string sales, days, average;
    } cases[] = {{6, "1000", "3", "333"}, {7, "2000", "3", "667"}, {8, "5", "2", "3"}, {9, "12", "5", "2"}};
    for (const auto& c : cases) {
        enter(c.month, c.sales, c.days);
        EXPECT_EQ(average(c.month).text(), c.average) << c.month;
    }
    // Index 6 is the total of the half: 1000 + 2000 + 5 + 12 copies, and below it 3 + 3 + 2 + 5
    // days.
    EXPECT_EQ(f->txtCycle2[6]->text(), "3017");
    EXPECT_EQ(f->txtNumPubDays2[6]->text(), "13");
    EXPECT_EQ(f->txtAvgforPeriod.caption(), "232");  // 3017 / 13 = 232.08
}

TEST_F(Annual, ThePeriodAverageCoversBothHalves) {
    EXPECT_EQ(f->txtAvgforPeriod.caption(), "0");
    enter(0, "3100", "31");
    enter(7, "2800", "28");
    EXPECT_EQ(texts({&average(0), &average(7)}), (Strings{"100", "100"}));
    EXPECT_EQ(f->txtAvgforPeriod.caption(), "100");  // 5900 / 59
    // A month whose days go back to 0 shows no average left from before.
    p.dialogs.expect("Please enter days for August", "prjVLM", Icon::None);
    t::type(days(7), "0");
    t::leave(days(7));
    EXPECT_EQ(average(7).text(), "0");
    // August's 2800 copies stay in the total after its days are gone. The average therefore rises
    // to 190 and does not fall back to January's own 100.
    EXPECT_EQ(f->txtAvgforPeriod.caption(), "190");  // 5900 / 31 = 190.3
}

TEST_F(Annual, WithoutDaysOrWithoutSalesThePeriodAverageIsZero) {
    t::type(sales(6), "500");
    t::leave(sales(6));
    // Sales without days leave nothing to divide by. CalcAverages still reports true and shows 0.
    EXPECT_TRUE(f->CalcAverages());
    EXPECT_EQ(f->txtAvgforPeriod.caption(), "0");
    t::type(sales(6), "0");
    enter(7, "0", "20");  // a month without sales has no days
    EXPECT_EQ(days(7).text(), "0");
    EXPECT_EQ(f->txtAvgforPeriod.caption(), "0");
}

// The century years pin the full leap year rule: 2000 has a 29th of February, 2100 does not.
// Months count from 0 here, so 1 is February and 4 is May.
TEST_F(Annual, TheDaysOfEachMonthAreCappedByTheMonthAndFebruaryByTheYearOfTodaysDate) {
    const struct {
        int year, month;
        std::string accepted, refused;
    } cases[] = {
        {2024, 1, "29", "30"}, {2023, 1, "28", "29"}, {2100, 1, "28", "29"}, {2000, 1, "29", "30"},
        {2027, 4, "31", "32"}, {2027, 5, "30", "31"}, {2027, 6, "31", "32"}, {2027, 7, "31", "32"},
        {2027, 8, "30", "31"}, {2027, 11, "31", "32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + " month " + std::to_string(c.month + 1));
        // The clock is set before the days are entered, because the cap is worked out from the
        // program's date. It stays in January, so only the year differs between the February
        // cases.
        p.clock.set(platform::DateTime{c.year, 1, 10, 9, 0, 0});
        enter(c.month, "1000", c.accepted);
        EXPECT_EQ(days(c.month).text(), c.accepted);
        p.dialogs.expect(kTooManyDays, "prjVLM", Icon::None);
        t::type(days(c.month), c.refused);
        t::leave(days(c.month));
        EXPECT_EQ(days(c.month).text(), "");
        EXPECT_TRUE(days(c.month).hasFocus());
        // The refusal emptied the box, and an empty days box beside sales asks for the days when
        // it is left. Putting the accepted figure back keeps that message out of the next case.
        t::type(days(c.month), c.accepted);
        t::leave(days(c.month));
    }
}

TEST_F(Annual, ADaysBoxLeftWithoutANumber) {
    // Empty in a month without sales: "0", no message; with sales: "0" and the month asked for.
    t::focus(days(0));
    EXPECT_EQ(days(0).text(), "");  // a zero is emptied as the box is entered
    t::leave(days(0));
    EXPECT_EQ(days(0).text(), "0");
    t::type(sales(2), "900");
    p.dialogs.expect("Please enter days for March", "prjVLM", Icon::None);
    t::type(days(2), "");
    t::leave(days(2));
    EXPECT_EQ(days(2).text(), "0");
    p.dialogs.expect("Please enter numeric value for publishing days", "prjVLM", Icon::None);
    // Text that is no number empties the box, while missing days become 0. The leading 12 is not
    // kept.
    t::type(days(2), "12abc");
    t::leave(days(2));
    EXPECT_EQ(days(2).text(), "");
}

// The total box can be typed in, but its value is derived: leaving it writes the sum of the
// months, 31, over the 99, without a message.
TEST_F(Annual, AHalfYearTotalLeftIsReplacedByTheRecomputedTotal) {
    enter(6, "3100", "31");
    t::type(*f->txtNumPubDays2[6], "99");
    t::leave(*f->txtNumPubDays2[6]);
    EXPECT_EQ(f->txtNumPubDays2[6]->text(), "31");
    EXPECT_TRUE(p.dialogs.boxes().empty());
}

// ---- item 11C and the trade-term caps -------------------------------------------

struct TradeTerms : ::testing::Test {
    // Members are initialised in the order they are declared, so the program must stand above the
    // form that is opened from it.
    Program p;
    forms::frmYellow& f = p.open();
    // The average is refreshed by the button and not by adding a line, so tests read it through
    // this click.
    std::string calculate() {
        t::click(f.cmdCalculate);
        return f.txtAvgTradeTerms.caption();
    }
};

TEST_F(TradeTerms, TheAverageIsTheCopyWeightedMeanOfTheCommissions) {
    EXPECT_EQ(calculate(), "0");
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "100", "30");
    EXPECT_EQ(f.txtAvgTradeTerms.caption(), "0");  // refreshed only when asked
    EXPECT_EQ(calculate(), "30");
    addLine(f.txtJointSubThruAgents, f.txtJointCommission, f.cmdJointAdd, "300", "nil");
    // (100 x 30 + 300 x 0) / 400 = 7.5. The nil copies pull the mean down.
    EXPECT_EQ(calculate(), "7.5");
    // Institutional lines and direct copies never count.
    t::type(f.txtDirectSub, "500");
    t::leave(f.txtDirectSub);
    f.txtInstDirectSub.setText("0");
    // Month 0 of enterMonth is July, the first month of the second half, unlike January in the
    // Annual fixture. The month gives a period average of 10000 before the institutional line is
    // added.
    enterMonth(f, 0, "310000", "31");
    addLine(f.txtInstSubThruAgents, f.txtInstCommission, f.cmdInstAdd, "50", "40");
    EXPECT_EQ(calculate(), "7.5");
}

// The average keeps one decimal and rounds a half to the even digit, unlike RoundHalfUp. (100 x 25
// + 300 x 40) / 400 = 36.25 shows 36.2, and (36.5 + 37) / 2 = 36.75 shows 36.8.
TEST_F(TradeTerms, AnExactHalfGoesToTheEvenDigit) {
    const struct {
        std::string first, second, shown;
    } cases[] = {{"25", "40", "36.2"}, {"36.5", "37", "36.8"}};
    for (const auto& c : cases) {
        // A new program per case keeps the lines of one case out of the mean of the next.
        Program q;
        auto& g = q.open();
        // 9A and 11A lines, 100 and 300 copies for the first case, 100 and 100 for the second.
        addLine(g.txtSubThruAgents, g.txtCommision, g.cmdAdd, "100", c.first);
        addLine(g.txtNumOfAgCopies, g.txtSalesPerc, g.cmdAddSalesAg, c.first == "25" ? "300" : "100", c.second);
        t::click(g.cmdCalculate);
        EXPECT_EQ(g.txtAvgTradeTerms.caption(), c.shown);
    }
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "100", "Nil");
    EXPECT_EQ(calculate(), "0");  // copies at nil count, without commission
}

// The cap itself is accepted and anything above it refused: 40 passes for a daily and 40.5 does
// not.
TEST(YellowTradeTermCaps, FortyPerCentForADailySixtyFiveOtherwise) {
    const struct {
        std::string frequency;
        std::string accepted, refused, message;
    } cases[] = {
        {"DAILY", "40", "40.5", "You can not enter the percentage exceeding 40%."},
        {"Monthly", "65", "66", "You can not enter the percentage exceeding 65%."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        Program p;
        p.addPeriodical("1902", c.frequency, "", "Pw@1902");
        auto& f = p.open("1902", "Pw@1902");
        // These four boxes share one rule: a refused entry is emptied and keeps the focus, and a
        // nil word stays as typed.
        for (auto* box : {&f.txtCommision, &f.txtJointCommission, &f.txtInstCommission, &f.txtSalesPerc}) {
            SCOPED_TRACE(box->name());
            t::type(*box, c.accepted);
            t::leave(*box);
            EXPECT_EQ(box->text(), c.accepted);
            p.dialogs.expect(c.message, "prjVLM", Icon::None);
            t::type(*box, c.refused);
            t::leave(*box);
            EXPECT_EQ(box->text(), "");
            EXPECT_TRUE(box->hasFocus());
            t::type(*box, "NIL");
            t::leave(*box);
            EXPECT_EQ(box->text(), "NIL");
            // A word: the check's own message, and no cap message after it.
            p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
            t::type(*box, "seventy");
            t::leave(*box);
            EXPECT_EQ(box->text(), "");
        }
        // The 11B percentage hands the focus on to its Add button, refused or not.
        p.dialogs.expect(c.message, "prjVLM", Icon::None);
        t::type(f.txtComboSalesPerc, c.refused);
        t::leave(f.txtComboSalesPerc);
        EXPECT_EQ(f.txtComboSalesPerc.text(), "");
        EXPECT_TRUE(f.Command10.hasFocus());
        t::type(f.txtComboSalesPerc, c.accepted);
        // The focus is sent to the copies box but ends on the button, because leaving the
        // percentage moves it there.
        t::focus(f.txtComboCopies);
        EXPECT_TRUE(f.Command10.hasFocus());
        EXPECT_EQ(f.txtComboSalesPerc.text(), c.accepted);
    }
}

// Empty becomes 0 on leaving and that 0 is cleared on the next entry, whereas a word is refused
// and leaves the box empty.
TEST_F(TradeTerms, TheItem17BoxShowsZeroWhenLeftEmpty) {
    t::focus(f.txtTradeTermsAvgNo);
    t::leave(f.txtTradeTermsAvgNo);
    EXPECT_EQ(f.txtTradeTermsAvgNo.text(), "0");
    t::focus(f.txtTradeTermsAvgNo);
    EXPECT_EQ(f.txtTradeTermsAvgNo.text(), "");
    p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
    t::type(f.txtTradeTermsAvgNo, "many");
    t::leave(f.txtTradeTermsAvgNo);
    EXPECT_EQ(f.txtTradeTermsAvgNo.text(), "");
}

}  // namespace
