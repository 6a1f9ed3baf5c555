// Page 2 of the newspaper certificate: rows added and deleted with their
// totals, the entry and band boxes, the checks of Next in their order, and the
// page record with its two list-row files written and restored.
#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

class Page2 : public ::testing::Test {
protected:
    Program p;
    FRMNP2& f = openWithAverage("1000");

    // An unsaved certificate, item 9 at `average`, page 2 shown.
    FRMNP2& openWithAverage(const std::string& average) {
        p.openThroughLauncher();
        p.page1().lbl_total.setCaption(average);
        FRMNP2& page = p.page2();
        p.app().dispatch([&] { page.show(); });
        return page;
    }
    void add(ui::TextBox& copies, ui::TextBox& rate, ui::CommandButton& button, const std::string& c,
             const std::string& r = "") {
        t::type(copies, c);
        t::type(rate, r);
        t::click(button);
    }
};

TEST_F(Page2, RowsAddedAndDeletedKeepTheirNumbersAndTheTotalFollowsTheRows) {
    EXPECT_FALSE(f.pb_delete1.enabled());
    // Nothing to add: no row, no box.
    add(f.txt_10_single1, f.txt_10_single2, f.pb_add1, "");
    add(f.txt_10_single1, f.txt_10_single2, f.pb_add1, "NIL");
    add(f.txt_10_single1, f.txt_10_single2, f.pb_add1, "0", "5");
    EXPECT_EQ(f.listview1.count(), 0);
    EXPECT_EQ(f.txt_10_single2.text(), "5");  // left as it was

    add(f.txt_10_single1, f.txt_10_single2, f.pb_add1, "100", "12");
    add(f.txt_10_single1, f.txt_10_single2, f.pb_add1, "50");
    EXPECT_EQ(rows(f.listview1), (Strings{"1:100:12", "2:50:"}));
    EXPECT_EQ(f.lbl_10_single.caption(), "150");
    EXPECT_EQ(f.txt_10_single1.text(), "");
    EXPECT_EQ(p.app().focused(), &f.txt_10_single1);

    // A row clicked enables Delete; Delete removes it, the total follows, Delete is disabled again.
    t::select(f.listview1, {0});
    EXPECT_TRUE(f.pb_delete1.enabled());
    EXPECT_EQ(p.app().focused(), &f.pb_delete1);
    t::click(f.pb_delete1);
    EXPECT_EQ(rows(f.listview1), (Strings{"2:50:"}));
    EXPECT_EQ(f.lbl_10_single.caption(), "50");
    EXPECT_FALSE(f.pb_delete1.enabled());
    EXPECT_EQ(p.app().focused(), &f.listview1);

    // Numbers repeat after a deletion; a half copy goes out whole with its row.
    add(f.txt_10_single1, f.txt_10_single2, f.pb_add1, "10.5");
    EXPECT_EQ(rows(f.listview1), (Strings{"2:50:", "2:10.5:"}));
    EXPECT_EQ(f.lbl_10_single.caption(), "60.5");
    t::select(f.listview1, {1});
    t::click(f.pb_delete1);
    EXPECT_EQ(f.lbl_10_single.caption(), "50");

    // Several rows at once in 10 (B); the 10 (A) half is untouched.
    for (const char* c : {"5", "6", "7", "8"}) add(f.txt_10_combo1, f.txt_10_combo2, f.pb_add2, c, "3");
    t::select(f.ListView2, {1, 2});
    t::click(f.pb_delete2);
    EXPECT_EQ(rows(f.ListView2), (Strings{"1:5:3", "4:8:3"}));
    EXPECT_EQ(f.lbl_10_combo.caption(), "13");
    EXPECT_EQ(f.lbl_10_single.caption(), "50");
}

TEST_F(Page2, AddRefusesAFigureBeyond15SignificantDigitsWithTheBoxsMessage) {
    // Add runs while the focus is still in the copies box.
    p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
    t::type(f.txt_10_single1, "1234567890123456");
    p.app().dispatch([&] { f.pb_add1.Click(); });
    EXPECT_EQ(f.listview1.count(), 0);
    EXPECT_EQ(f.lbl_10_single.caption(), "0");
    EXPECT_EQ(p.app().focused(), &f.txt_10_single1);
    t::type(f.txt_10_single1, "123456789012345");
    p.app().dispatch([&] { f.pb_add1.Click(); });
    EXPECT_EQ(rows(f.listview1), (Strings{"1:123456789012345:"}));
    EXPECT_EQ(f.lbl_10_single.caption(), "123456789012345");
}

TEST_F(Page2, EntryAndBandBoxes) {
    // The 10 (A) rate is refused as it is typed, the 10 (B) rate when it is left.
    p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
    t::type(f.txt_10_single2, "5a");
    EXPECT_EQ(f.txt_10_single2.text(), "");
    t::type(f.txt_10_combo2, "5a");
    p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
    t::leave(f.txt_10_combo2);
    EXPECT_EQ(f.txt_10_combo2.text(), "");
    // "1e3" is not a number the page counts.
    p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
    t::type(f.txt_10_single1, "1e3");
    t::leave(f.txt_10_single1);
    EXPECT_EQ(f.txt_10_single1.text(), "");

    // Band boxes: a "0" is emptied on entry, an empty box left reads "0", the band total follows.
    t::type(f.txt_101_single, "30");
    t::type(f.txt_102_single, "12.5");
    t::leave(f.txt_102_single);
    EXPECT_EQ(f.lbl_10_total_single.caption(), "42.5");
    t::type(f.txt_103_single, "");
    t::leave(f.txt_103_single);
    EXPECT_EQ(f.txt_103_single.text(), "0");
    t::focus(f.txt_103_single);
    EXPECT_EQ(f.txt_103_single.text(), "");
    p.dialogs.expect("Please do not enter ,", "No Comma", Icon::Exclamation);
    t::type(f.txt_104_combo, "1,000");
    t::leave(f.txt_104_combo);
    EXPECT_EQ(f.txt_104_combo.text(), "");  // emptied, the focus back in it
    EXPECT_EQ(p.app().focused(), &f.txt_104_combo);
    t::leave(f.txt_104_combo);
    EXPECT_EQ(f.txt_104_combo.text(), "0");
    EXPECT_EQ(f.lbl_10_total_combo.caption(), "0");
    EXPECT_EQ(f.lbl_10_total_single.caption(), "42.5");
}

TEST_F(Page2, NextRefusesInOrderAndSavesNothing) {
    add(f.txt_10_single1, f.txt_10_single2, f.pb_add1, "1200");
    add(f.txt_10_combo1, f.txt_10_combo2, f.pb_add2, "900");
    t::type(f.txt_101_single, "1200");
    t::type(f.txt_101_combo, "800");
    p.dialogs.expect("Total of 10. A. must not exceed Average Qualifying Sales!", "prjVLM", Icon::None);
    p.dialogs.expect("Total of 10. B. (i) must match Total of 10. B. (ii)!", "prjVLM", Icon::None);
    t::click(f.pb_next);
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(fs::exists(p.input(kKey + "NPtemp2.txt")));
    EXPECT_FALSE(fs::exists(p.input(kKey + "NP2_flex1.txt")));

    // All four, in their order.
    p.page1().lbl_total.setCaption("100");
    t::type(f.txt_101_single, "1");
    t::type(f.txt_101_combo, "2");
    t::leave(f.txt_101_combo);
    p.dialogs.expect("Total of 10. A. must not exceed Average Qualifying Sales!", "prjVLM", Icon::None);
    p.dialogs.expect("Total of 10. B. must not exceed Average Qualifying Sales!", "prjVLM", Icon::None);
    p.dialogs.expect("Total of 10. A. (i)  must match Total of 10. A. (ii)!", "prjVLM", Icon::None);
    p.dialogs.expect("Total of 10. B. (i) must match Total of 10. B. (ii)!", "prjVLM", Icon::None);
    t::click(f.pb_next);
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(fs::exists(p.input(kKey + "NPtemp2.txt")));
}

TEST_F(Page2, NextWithMatchingTotalsSavesAndShowsPage3BackShowsPage1) {
    add(f.txt_10_single1, f.txt_10_single2, f.pb_add1, "1000");
    t::type(f.txt_104_single, "1000");
    t::click(f.pb_next);
    EXPECT_TRUE(p.shown("FRMNP3"));
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(fs::exists(p.input(kKey + "NPtemp2.txt")));
    EXPECT_EQ(readBytes(p.input(kKey + "NP2_flex2.txt")), "");  // an empty list, an empty file

    p.app().dispatch([&] { f.show(); });
    t::type(f.txt_101_combo, "7");
    t::click(f.pb_back);
    EXPECT_TRUE(p.page1().visible());
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(f.txt_101_combo.text(), "7");  // kept, unsaved
    EXPECT_EQ(readBytes(p.input(kKey + "NPtemp2.txt")).find("$7$"), std::string::npos);
}

TEST_F(Page2, AFailedSaveIsReportedAndNeitherSavedNorMovedOn) {
    add(f.txt_10_single1, f.txt_10_single2, f.pb_add1, "5");
    t::type(f.txt_101_single, "5");
    p.dialogs.expect("Data Saved !", "prjVLM", Icon::None);
    t::click(f.pb_partial_save);
    const std::string before = readBytes(p.input(kKey + "NPtemp2.txt"));
    t::type(f.txt_102_single, "0");

    {
        const WritesFail writesFail;
        p.dialogs.expect();
        t::click(f.pb_partial_save);
        p.dialogs.expect();
        t::click(f.pb_next);
    }

    const auto& boxes = p.dialogs.boxes();
    ASSERT_EQ(boxes.size(), 3u);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(boxes[i].title, "Error");
        EXPECT_EQ(boxes[i].icon, Icon::Critical);
    }
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(p.shown("FRMNP3"));
    EXPECT_EQ(readBytes(p.input(kKey + "NPtemp2.txt")), before);
}

}  // namespace
}  // namespace newspapertest
