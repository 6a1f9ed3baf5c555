// Page 3 of the newspaper certificate: the offer totals with their rounding,
// Add and Delete of agents' rows, the direct and category boxes, the checks
// of Next, and the totals recomputed when the page is shown again.
#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

class Page3 : public ::testing::Test {
protected:
    Program p;
    FRMNP3& f = open("100");

    FRMNP3& open(const std::string& average) {
        p.openThroughLauncher();
        p.page1().lbl_total.setCaption(average);
        FRMNP3& page = p.page3();
        p.app().dispatch([&] { page.show(); });
        return page;
    }
    void addSingle(const std::string& copies, const std::string& trade = "") {
        t::type(f.txt_single2, copies);
        t::type(f.txt_single_trade, trade);
        t::click(f.pb_add1);
    }
};

TEST_F(Page3, EachRunningSumIsRoundedHalvesToEven) {
    const struct {
        const char* direct;
        Strings rows;
        const char* total;
    } cases[] = {
        {"10.5", {}, "10"},         {"11.5", {}, "12"},          {"1", {"0.5"}, "2"},  {"2", {"0.5"}, "2"},
        {"", {"20", "30"}, "50"},   {"NIL", {"0.5", "0.5"}, "0"}, {"100", {"20.4", "30.6"}, "151"},
        {"9000000000", {"9000000000"}, "18000000000"},  // past 32 bits, no wrap
    };
    for (const auto& c : cases) {
        p.app().dispatch([&] { f.listview1.clear(); });
        t::type(f.txt_single1, c.direct);
        for (const auto& r : c.rows) addSingle(r);
        t::leave(f.txt_single1);
        EXPECT_EQ(f.lbl_single_total.caption(), c.total) << c.direct;
    }
}

TEST_F(Page3, AgentsRowsAddedAndDeleted) {
    t::type(f.txt_single1, "100");
    addSingle("20", "5");
    addSingle("30", "150");  // no bound on the commission here
    EXPECT_EQ(f.lbl_single_total.caption(), "150");
    t::type(f.txt_single2, "40");  // counts for nothing until added
    t::leave(f.txt_single2);
    EXPECT_EQ(f.lbl_single_total.caption(), "150");
    t::click(f.pb_add1);
    EXPECT_EQ(f.lbl_single_total.caption(), "190");
    EXPECT_EQ(rows(f.listview1), (Strings{"1:20:5", "2:30:150", "3:40:"}));
    EXPECT_EQ(p.app().focused(), &f.txt_single2);

    // Nothing to add: no row, and the commission stays in its box.
    for (const char* none : {"", "0", "nil"}) addSingle(none, "7");
    EXPECT_EQ(f.listview1.count(), 3);
    EXPECT_EQ(f.txt_single_trade.text(), "7");

    // Rows 2 and 3 of four deleted together: 1 and 4 remain, the next row is 3.
    addSingle("10");
    t::select(f.listview1, {1, 2});
    EXPECT_TRUE(f.pb_delete1.enabled());
    t::click(f.pb_delete1);
    EXPECT_EQ(rows(f.listview1), (Strings{"1:20:5", "4:10:"}));
    EXPECT_EQ(f.lbl_single_total.caption(), "130");
    EXPECT_FALSE(f.pb_delete1.enabled());
    addSingle("1");
    EXPECT_EQ(f.listview1.item(2).text, "3");

    // Delete with nothing selected: nothing removed, the total recomputed as it was.
    p.app().dispatch([&] {
        for (int i = 0; i < f.listview1.count(); ++i) f.listview1.setSelected(i, false);
        f.pb_delete1.setEnabled(true);
    });
    t::click(f.pb_delete1);
    EXPECT_EQ(f.listview1.count(), 3);
    EXPECT_EQ(f.lbl_single_total.caption(), "131");
    EXPECT_FALSE(f.pb_delete1.enabled());
}

// The total is carried from Add to Add; any other change of the rows
// (rewritten, removed, cleared and put back) is counted from the first row.
TEST_F(Page3, TheTotalFollowsEveryChangeOfItsRows) {
    t::type(f.txt_single1, "1");
    for (const char* copies : {"0.5", "0.5", "2"}) addSingle(copies);
    EXPECT_EQ(f.lbl_single_total.caption(), "4");  // 1.5 -> 2, 2.5 -> 2, 4
    p.app().dispatch([&] { f.listview1.setSubItem(0, 1, "3.5"); });
    addSingle("1");
    EXPECT_EQ(f.lbl_single_total.caption(), "7");  // 4.5 -> 4, 4.5 -> 4, 6, 7
    t::select(f.listview1, {0});
    t::click(f.pb_delete1);
    addSingle("0.5");
    EXPECT_EQ(f.lbl_single_total.caption(), "6");  // 1.5 -> 2, 4, 5, 5.5 -> 6
    // Cleared and filled again with more rows than before, as a restore does.
    p.app().dispatch([&] {
        f.listview1.clear();
        for (const char* copies : {"2.5", "1", "1", "1", "1"})
            f.listview1.addItem(std::to_string(f.listview1.count() + 1), {copies, ""});
    });
    addSingle("1");
    EXPECT_EQ(f.lbl_single_total.caption(), "9");  // 3.5 -> 4, 5, 6, 7, 8, 9
}

TEST_F(Page3, DirectAndCategoryBoxes) {
    // A direct box keeps its "0" on entry and stays empty when left empty.
    t::type(f.txt_joint1, "0");
    t::leave(f.txt_joint1);
    t::focus(f.txt_joint1);
    EXPECT_EQ(f.txt_joint1.text(), "0");
    t::type(f.txt_joint1, "");
    t::leave(f.txt_joint1);
    EXPECT_EQ(f.txt_joint1.text(), "");
    EXPECT_EQ(f.lbl_joint_total.caption(), "0");
    p.dialogs.expect("Please enter positive values greater than 0", "Values", Icon::Information);
    t::type(f.txt_avg1, "-5");
    t::leave(f.txt_avg1);
    EXPECT_EQ(f.lbl_avg_total.caption(), "0");

    // Category boxes: "NIL" counts as 0, a "0" is emptied on entry, an empty box left reads "0".
    t::type(f.txt_general, "NIL");
    t::type(f.txt_school, "10.5");
    t::leave(f.txt_school);
    EXPECT_EQ(f.LBL_TOTAL.caption(), "10.5");
    t::leave(f.txt_insti);
    EXPECT_EQ(f.txt_insti.text(), "0");
    t::focus(f.txt_general);
    EXPECT_EQ(f.txt_general.text(), "");
}

TEST_F(Page3, NextChecksInOrder) {
    // Sections 60, 30 and 10; categories 50, 20, 20, 10.
    t::type(f.txt_single1, "60");
    t::type(f.txt_joint1, "30");
    t::type(f.txt_avg1, "10");
    for (auto [box, v] : {std::pair{&f.txt_general, "50"}, {&f.txt_school, "20"}, {&f.txt_insti, "20"},
                          {&f.txt_others, "10"}})
        t::type(*box, v);

    // Item 9 at 99: only the second message; the focus stays; nothing saved.
    p.page1().lbl_total.setCaption("99");
    p.dialogs.expect("Total of Subscription Categories must not exceed Average Qualifying Sales!", "prjVLM",
                     Icon::None);
    t::click(f.pb_next);
    EXPECT_EQ(p.app().focused(), &f.pb_next);
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(fs::exists(p.input(kKey + "NPtemp3.txt")));

    // Categories 90 against 100, item 9 at 80: both messages, the focus in txt_general.
    p.page1().lbl_total.setCaption("80");
    t::type(f.txt_others, "");
    t::leave(f.txt_others);
    EXPECT_EQ(f.LBL_TOTAL.caption(), "90");
    p.dialogs.expect("Total of 10.C.[I] + 10.C.[II] + 10.C.[III] must match  Total of Subscription Categories",
                     "prjVLM", Icon::None);
    p.dialogs.expect("Total of Subscription Categories must not exceed Average Qualifying Sales!", "prjVLM",
                     Icon::None);
    t::click(f.pb_next);
    EXPECT_EQ(p.app().focused(), &f.txt_general);
    EXPECT_FALSE(fs::exists(p.input(kKey + "NPtemp3.txt")));

    // Item 9 at 100 and the categories at 100: saved, page 4 shown.
    p.page1().lbl_total.setCaption("100");
    t::type(f.txt_others, "10");
    t::click(f.pb_next);
    EXPECT_TRUE(p.shown("FRMNP4"));
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(fs::exists(p.input(kKey + "NPtemp3.txt")));
}

TEST_F(Page3, AnEmptyPagePassesAndShowingThePageAgainRecomputesItsTotals) {
    t::click(f.pb_next);
    EXPECT_TRUE(p.shown("FRMNP4"));
    EXPECT_EQ(readBytes(p.input(kKey + "NPtemp3.txt")),
              "\"2026-2$1003$Lucknow$Lucknow$$flex1$0$$flex2$0$$flex3$0$$$$$0\"\r\n");
    for (const char* suffix : {"1", "2", "3"}) EXPECT_EQ(readBytes(p.input(kKey + "NP3_flex" + suffix + ".txt")), "");

    // Totals set apart from their boxes come back in step when the page is shown.
    p.app().dispatch([&] {
        f.txt_avg1.setText("12");
        f.lbl_avg_total.setCaption("99");
        f.show();
    });
    EXPECT_EQ(f.lbl_avg_total.caption(), "12");
}

}  // namespace
}  // namespace newspapertest
