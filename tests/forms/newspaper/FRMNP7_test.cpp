// Page 7 of the newspaper certificate: the totals of 14 A, 14 B and 14 C with
// their boxes' rules, Next without checks, and the record of 21 fields in which
// txt_combo2 stands twice.
#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

class Page7 : public ::testing::Test {
protected:
    Program p;
    FRMNP7& f = open();

    FRMNP7& open() {
        p.openThroughLauncher();
        FRMNP7& page = p.page7();
        p.app().dispatch([&] { page.show(); });
        return page;
    }
};

TEST_F(Page7, TotalsAndTheirBoxes) {
    t::type(f.txt_single1, "10");
    t::type(f.txt_single2, "NIL");
    t::type(f.txt_single3, "2.5");
    t::leave(f.txt_single3);
    EXPECT_EQ(f.lbl_single_total.caption(), "12.5");
    EXPECT_EQ(f.txt_single2.text(), "NIL");
    // A refused combo box counts 0.
    t::type(f.txt_combo1, "4");
    p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
    t::type(f.txt_combo3, "abc");
    t::leave(f.txt_combo3);
    EXPECT_EQ(f.lbl_combo_total.caption(), "4");
    EXPECT_EQ(p.app().focused(), &f.txt_combo3);
    EXPECT_EQ(f.txt_combo3.text(), "");
    // 14 C: the sales boxes stay empty and keep "NIL" on entry; the others receive "0".
    t::type(f.txt_single_sale, "");
    t::type(f.txt_single_sub, "");
    t::type(f.txt_joint_sub, "7");
    EXPECT_EQ(f.txt_single_sale.text(), "");
    EXPECT_EQ(f.txt_single_sub.text(), "0");
    t::type(f.txt_combo_sale, "NIL");
    t::leave(f.txt_combo_sale);
    t::focus(f.txt_combo_sale);
    EXPECT_EQ(f.txt_combo_sale.text(), "NIL");
    t::type(f.txt_free_comp, "3");
    t::leave(f.txt_free_comp);
    EXPECT_EQ(f.lbl_summary_total.caption(), "10");
    // The bands take no part in 14 C.
    EXPECT_EQ(f.lbl_single_total.caption(), "12.5");
}

TEST_F(Page7, NextSavesWithoutChecksAndTheRecordRestores) {
    t::type(f.txt_combo2, "5");  // leaves txt_single1, where the page opened, with "0"
    t::type(f.txt_insti_sale, "2");
    t::leave(f.txt_insti_sale);
    t::click(f.pb_next);
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(p.shown("FRMNP71"));
    EXPECT_EQ(readBytes(p.input(kKey + "NPtemp7.txt")),
              "\"2026-2$1003$Lucknow$Lucknow$0$$$0$$5$5$$5$$$$$$2$0$2\"\r\n");
    p.app().dispatch([&] { f.show(); });
    t::click(f.pb_back);
    EXPECT_TRUE(p.page6().visible());

    // Fields 9 and 10 differ: field 10 stays. 14 A and B recomputed, 14 C as stored.
    p.page1Record();
    writeBytes(p.input(kKey + "NPtemp7.txt"),
               "\"2026-2$1003$Lucknow$Lucknow$1$2$NIL$99$4$5$6$7$99$10$$0$0$0$0$0$77\"\r\n");
    p.openThroughLauncher();
    EXPECT_EQ(f.txt_single3.text(), "NIL");
    EXPECT_EQ(f.txt_combo2.text(), "6");
    EXPECT_EQ(f.lbl_single_total.caption(), "3");
    EXPECT_EQ(f.lbl_combo_total.caption(), "17");
    EXPECT_EQ(f.txt_single_sale.text(), "10");
    EXPECT_EQ(f.txt_combo_sale.text(), "");
    EXPECT_EQ(f.lbl_summary_total.caption(), "77");
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(p.page1().visible());

    // A short line: what came before stays, the totals follow the boxes.
    writeBytes(p.input(kKey + "NPtemp7.txt"), "\"2026-2$1003$Lucknow$Lucknow$1$2$3$99$4\"\r\n");
    p.openThroughLauncher();
    EXPECT_EQ(f.txt_combo1.text(), "4");
    EXPECT_EQ(f.txt_combo2.text(), "");
    EXPECT_EQ(f.lbl_combo_total.caption(), "4");
    EXPECT_EQ(f.lbl_summary_total.caption(), "0");
}

}  // namespace
}  // namespace newspapertest
