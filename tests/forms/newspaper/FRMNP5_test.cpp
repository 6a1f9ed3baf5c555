// Page 5 of the newspaper certificate: the 10 D total and its boxes, the
// summary refreshed when the page is shown, the three checks of Next, and the
// page record with its restore.
#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

class Page5 : public ::testing::Test {
protected:
    Program p;
    FRMNP5& f = open();

    FRMNP5& open() {
        p.openThroughLauncher();
        FRMNP5& page = p.page5();
        p.app().dispatch([&] { page.show(); });
        return page;
    }
    void show() {
        p.app().dispatch([&] { p.page1().show(); });
        p.app().dispatch([&] { f.show(); });
    }
};

TEST_F(Page5, InstitutionalTotalAndSummary) {
    p.page2().lbl_10_total_single.setCaption("500");
    p.page2().lbl_10_total_combo.setCaption("100");
    p.page3().lbl_single_total.setCaption("200");
    p.page3().lbl_joint_total.setCaption("50");
    p.page3().lbl_avg_total.setCaption("10");
    show();
    EXPECT_EQ(f.lbl_total.caption(), "860");
    EXPECT_EQ(f.txt_insti_sub.text(), "10");

    t::type(f.txt_airlines, "20");
    t::type(f.txt_hotels, "NIL");
    t::type(f.txt_misc1, "Clubs");
    t::type(f.txt_others1, "12.5");
    t::type(f.txtMisc, "12 copies");  // any text; its leading number counts
    t::leave(f.txtMisc);
    EXPECT_EQ(f.txt_others4.text(), "44.5");
    EXPECT_EQ(f.txt_insti_sale.text(), "44.5");
    EXPECT_EQ(f.lbl_total.caption(), "904.5");
    // A refused count: emptied and counted 0; its "0" emptied again as the focus comes back.
    p.dialogs.expect("Please do not enter ,", "No Comma", Icon::Exclamation);
    t::type(f.txt_body_corp, "1,000");
    t::leave(f.txt_body_corp);
    EXPECT_EQ(f.txt_body_corp.text(), "");
    EXPECT_EQ(f.txt_others4.text(), "44.5");
    EXPECT_EQ(p.app().focused(), &f.txt_body_corp);
    t::focus(f.txt_hotels);  // "NIL" is emptied on entry, "0" when left empty
    EXPECT_EQ(f.txt_hotels.text(), "");
    t::leave(f.txt_hotels);
    EXPECT_EQ(f.txt_hotels.text(), "0");
    // The waste rate: "0" first, then the check.
    t::type(f.wasterateTxt, "");
    t::leave(f.wasterateTxt);
    EXPECT_EQ(f.wasterateTxt.text(), "0");

    // Shown again after page 3 changed: the summary follows, 10 D keeps its rows.
    p.page3().lbl_avg_total.setCaption("30");
    show();
    EXPECT_EQ(f.txt_insti_sub.text(), "30");
    EXPECT_EQ(f.lbl_total.caption(), "924.5");
    EXPECT_EQ(f.txt_others4.text(), "44.5");
}

TEST_F(Page5, NextChecksInOrderThenSavesAndShowsPage6) {
    p.page1().lbl_total.setCaption("1000");
    t::type(f.txt_libraries, "101");  // the focus leaves txt_airlines, which reads "0"
    t::leave(f.txt_libraries);
    p.dialogs.expect("Please enter average rate in waste during the audit period.", "prjVLM", Icon::None);
    p.dialogs.expect("Items 9 and 11 calculations do not match", "prjVLM", Icon::None);
    p.dialogs.expect("Total of Institutional Sales cannot exceed 10 % of Average Qualifying Sales!", "prjVLM",
                     Icon::None);
    t::click(f.pb_next);
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(fs::exists(p.input(kKey + "NPtemp5.txt")));

    // 100 of 1000 is exactly 10 %; item 11 made equal to item 9 through page 2.
    t::type(f.txt_libraries, "100");
    t::type(f.wasterateTxt, "4.5");
    p.page2().lbl_10_total_single.setCaption("900");
    show();
    EXPECT_EQ(f.lbl_total.caption(), "1000");
    t::type(f.txt_misc2, "Clubs");
    t::click(f.pb_next);
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(p.shown("FRMNP6"));
    EXPECT_EQ(readBytes(p.input(kKey + "NPtemp5.txt")),
              "\"2026-2$1003$Lucknow$Lucknow$0$$$$100$$$$Clubs$$$100$900$0$0$0$0$100$1000$$4.5\"\r\n");

    p.app().dispatch([&] { f.show(); });
    t::click(f.pb_back);
    EXPECT_TRUE(p.page4().visible());
}

TEST_F(Page5, RecordRestoredAsNumbersAndTexts) {
    p.page1Record();
    writeBytes(p.input(kKey + "NPtemp5.txt"),
               "\"2026-2$1003$Lucknow$Lucknow$12.50$$NIL$3$4$5$Clubs %24 bars$6$$7$Misc$37.5$1$2$3$4$5$37.5$"
               "52.5$9xyz$4.75\"\r\n");
    p.openThroughLauncher();
    Strings got;
    for (const ui::TextBox* b : {&f.txt_airlines, &f.txt_body_corp, &f.txt_edu_insti, &f.txt_hotels, &f.txt_libraries,
                                 &f.txt_others1, &f.txt_misc1, &f.txt_others2, &f.txt_misc2, &f.txt_others3,
                                 &f.txt_misc3, &f.txt_others4, &f.txt_single, &f.txt_insti_sale, &f.txtMisc,
                                 &f.wasterateTxt})
        got.push_back(b->text());
    got.push_back(f.lbl_total.caption());
    // The boxes the member types into as stored; the total and the summary as numbers.
    EXPECT_EQ(got, (Strings{"12.50", "", "NIL", "3", "4", "5", "Clubs $ bars", "6", "", "7", "Misc", "37.5", "1",
                            "37.5", "9xyz", "4.75", "52.5"}));
    EXPECT_FALSE(f.visible());

    // The record's volume differs: nothing restored, the boxes as the reset left them.
    writeBytes(p.input(kKey + "NPtemp5.txt"), "\"2025-1$1003$Lucknow$Lucknow$12$$$$$$$$$$$$$$$$$$$$\"\r\n");
    p.openThroughLauncher();
    EXPECT_EQ(f.txt_airlines.text(), "");
    EXPECT_EQ(f.wasterateTxt.text(), "");
}

}  // namespace
}  // namespace newspapertest
