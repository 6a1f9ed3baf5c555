// The page-1 checks of items 7 and 8 as Next and Calculate Average run them:
// the order of the rows, the exact messages, where the focus goes, and what
// the checks change on the way.
#include "platform/clock.h"
#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

class Checks : public ::testing::Test {
protected:
    Program p;
    FRMNP1* f = nullptr;

    void SetUp() override { f = &p.openThroughLauncher(); }
    void chooseAuditor() {
        t::choose(f->cmbPrinterName, "Kapoor Iyer and Co - Pune");
        t::focus(f->Txt_remark);
    }
    // The rows as typed, each circulation and days pair, without the boxes' own handlers.
    void setRows(const std::vector<std::pair<std::string, std::string>>& rows) {
        for (size_t r = 0; r < 6; ++r) {
            f->txt7[r]->setText(r < rows.size() ? rows[r].first : "");
            f->txt8[r]->setText(r < rows.size() ? rows[r].second : "");
        }
    }
    Strings days() const {
        Strings out;
        for (const ui::TextBox* b : f->txt8) out.push_back(b->text());
        return out;
    }
    std::string record() const { return p.input(kKey + "NPtemp1.txt"); }
};

TEST_F(Checks, NextStopsAtTheFirstFailureWithItsMessageAndFocus) {
    using Rows = std::vector<std::pair<std::string, std::string>>;
    const std::string over = " cannot be greater than the number of days in the month";
    const struct {
        const char* what;
        Rows rows;
        std::string message;
        int focusRow;     // the days box of this row; -1: txt_7_jan
        std::string daysAfter;  // the failing row's days text after the click
    } cases[] = {
        {"days missing", {{"1200", ""}}, "please enter days for July", 0, ""},
        {"days 0 with a circulation", {{"1200", "31"}, {"800", "0"}}, "please enter days for August", 1, ""},
        {"32 days of July", {{"1200", "32"}}, "Number of publishing days for July" + over, 0, ""},
        {"32 days of August (two blanks)", {{"1", "31"}, {"1", "32"}},
         "Number of publishing days for August can not be greater than  the number of days in the month", 1, ""},
        {"30.5 days of September", {{"1", "31"}, {"1", "31"}, {"1", "30.5"}},
         "Number of publishing days for September can not be greater than the number of days in the month", 2, ""},
        {"only row 2 is named when row 4 lacks days too", {{"1", "31"}, {"1", "40"}, {"1", "30"}, {"5", ""}},
         "Number of publishing days for August can not be greater than  the number of days in the month", 1, ""},
        {"32 days of December", {{"1", "31"}, {"1", "31"}, {"1", "30"}, {"1", "31"}, {"1", "30"}, {"1", "32"}},
         "Number of publishing days for December cannot be greater than the number of days in the month", 5, ""},
        {"an empty page", {}, "Please enter value for atleast 1 month", -1, ""},
        {"every circulation 0", {{"0", "25"}, {"0", "3"}, {"0", ""}, {"0", ""}, {"0", ""}, {"0", ""}},
         "Please enter value for atleast 1 month", -1, ""},
        {"an average rounding to 0", {{"10", "30"}}, "Please enter value for atleast 1 month", -1, ""},
    };
    chooseAuditor();
    for (const auto& c : cases) {
        setRows(c.rows);
        p.dialogs.expect(c.message, "prjVLM", Icon::None);
        t::click(f->pb_next);
        ui::Control* box = c.focusRow < 0 ? static_cast<ui::Control*>(f->txt7[0]) : f->txt8[c.focusRow];
        EXPECT_EQ(p.app().focused(), box) << c.what;
        if (c.focusRow >= 0) {
            EXPECT_EQ(f->txt8[c.focusRow]->text(), c.daysAfter) << c.what;
        }
        EXPECT_FALSE(fs::exists(record())) << c.what;
        EXPECT_TRUE(f->visible()) << c.what;
        EXPECT_FALSE(p.shown("FRMNP2")) << c.what;
    }
}

TEST_F(Checks, WhatPassesAndWhatTheChecksSetOnTheWay) {
    chooseAuditor();
    // 31 days of July pass; a circulation of "0" clears its days; empty rows become "0" days, row 3 too.
    setRows({{"3100", "31"}, {"0", "25"}, {"", ""}, {"", ""}, {"3000", "30"}, {"", ""}});
    f->lbl_7_total.setCaption("999");  // stale totals, as when a box was changed without being left
    f->lbl_8_total.setCaption("999");
    t::click(f->pb_calculate);
    EXPECT_EQ(days(), (Strings{"31", "0", "0", "0", "30", "0"}));
    EXPECT_EQ(f->lbl_8_total.caption(), "61");
    EXPECT_EQ(f->lbl_7_total.caption(), "6100");
    EXPECT_EQ(f->lbl9[0]->caption(), "100");
    EXPECT_EQ(f->lbl_total.caption(), "100");
    EXPECT_FALSE(fs::exists(record()));
    EXPECT_TRUE(f->visible());

    // A negative number of days is the box's concern, not the checks'.
    setRows({{"3100", "-31"}});
    t::click(f->pb_calculate);
    EXPECT_TRUE(p.dialogs.boxes().empty());

    // Calculate Average makes no at-least-one-month test.
    setRows({{"0", ""}});
    t::click(f->pb_calculate);
    EXPECT_EQ(f->lbl_total.caption(), "0");
    EXPECT_TRUE(p.dialogs.boxes().empty());
    // But it stops at a failing row before the averages.
    setRows({{"62", "31"}, {"1", "40"}});
    p.dialogs.expect("Number of publishing days for August can not be greater than  the number of days in the month",
                     "prjVLM", Icon::None);
    t::click(f->pb_calculate);
    EXPECT_EQ(f->lbl9[0]->caption(), "0");
}

TEST_F(Checks, NextWithoutAnAuditorAsksForOneAndSavesNothing) {
    setRows({{"3100", "31"}});
    p.dialogs.expect("Please select Auditor", "Select Auditor", Icon::Information);
    t::click(f->pb_next);
    EXPECT_EQ(p.app().focused(), &f->cmbPrinterName);
    EXPECT_FALSE(fs::exists(record()));
    EXPECT_TRUE(f->visible());
}

// The organisation ships apraudit.txt without the auditor chosen while the
// page is open: Next finds the list's prompt in its place and asks for one,
// and nothing is saved without an approved auditor.
TEST_F(Checks, NextWithAnAuditorNoLongerApprovedAsksForOneAndSavesNothing) {
    chooseAuditor();
    setRows({{"3100", "31"}});
    vlmtest::writeBytes(p.input("apraudit.txt"),
                        "Company#City#Ad1#Ad2#Ad3#pin#AuditCode#RecType\r\n"
                        "Desai Menon and Co#Chennai#44 Greams Road#Thousand Lights#Opposite Park Hotel#600006#AU1004#F\r\n");
    p.dialogs.expect("Please select Auditor", "Select Auditor", Icon::Information);
    t::click(f->pb_next);
    EXPECT_EQ(f->cmbPrinterName.text(), "Select an Auditor");
    EXPECT_EQ(f->cmbPrinterName.listCount(), 2);
    EXPECT_EQ(f->txtPrinterAdd.caption(), "");
    EXPECT_EQ(p.app().focused(), &f->cmbPrinterName);
    EXPECT_FALSE(fs::exists(record()));
    EXPECT_FALSE(p.shown("FRMNP2"));
}

TEST(FebruaryChecks, TheLimitFollowsTheYearOfTheClock) {
    const struct {
        int year;
        bool leap;
    } years[] = {{2024, true}, {2027, false}, {2000, true}, {2100, false}};
    for (const auto& y : years) {
        platform::FixedClock clock({y.year, 3, 1});
        platform::ScopedClock scoped(clock);
        Program p;
        writeBytes(p.input("volume.txt"), "volume,description,pwdate\r\n2027-1,Jan-Jun 2027,15/07/2027\r\n");
        auto& f = p.page1();
        p.app().dispatch([&] { f.show(); });
        f.txt7[0]->setText("1");
        f.txt8[0]->setText("31");
        f.txt7[1]->setText("1");
        f.txt8[1]->setText("29");
        if (!y.leap)
            p.dialogs.expect(
                "Number of publishing days for February can not be greater than the number of days in the month",
                "prjVLM", Icon::None);
        t::click(f.pb_calculate);
        EXPECT_EQ(p.dialogs.boxes().size(), y.leap ? 0u : 1u) << y.year;
        // 30 days exceed either limit.
        f.txt8[1]->setText("30");
        p.dialogs.expect(
            "Number of publishing days for February can not be greater than the number of days in the month",
            "prjVLM", Icon::None);
        t::click(f.pb_calculate);
    }
}

TEST(MonthCaptions, WithoutMonthNamesOnlyRowOneIsLimited) {
    Program p;
    fs::remove(p.input("volume.txt"));
    p.dialogs.expect("Error: File not found " + p.input("volume.txt"), "Error", Icon::Critical);
    auto& f = p.page1();
    p.app().dispatch([&] { f.show(); });
    for (int r = 1; r < 6; ++r) {
        f.txt7[r]->setText("1");
        f.txt8[r]->setText("45");
    }
    f.txt7[0]->setText("1");
    f.txt8[0]->setText("32");
    p.dialogs.expect("Number of publishing days for Label2 cannot be greater than the number of days in the month",
                     "prjVLM", Icon::None);
    t::click(f.pb_calculate);
    f.txt8[0]->setText("31");
    t::click(f.pb_calculate);
    EXPECT_EQ(p.dialogs.boxes().size(), 2u);
}

}  // namespace
}  // namespace newspapertest
