// Page 7-1 of the newspaper certificate: rows added from the seventeen boxes and
// deleted, Exit's question, the progress driven by the timer, the browser path
// from the launcher, and the restore of the rows that the submission saved.
#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

class Page71 : public ::testing::Test {
protected:
    Program p;
    FRMNP71& f = open();

    FRMNP71& open() {
        p.openThroughLauncher();
        FRMNP71& page = p.page71();
        p.app().dispatch([&] { page.show(); });
        return page;
    }
    Strings numbers() {
        Strings out;
        for (int i = 0; i < f.listview1.count(); ++i) out.push_back(f.listview1.item(i).text);
        return out;
    }
    void addPrice(const std::string& price) {
        t::type(f.txt_coverprice, price);
        t::click(f.pb_add1);
    }
};

TEST_F(Page71, RowsAddedAndDeleted) {
    EXPECT_EQ(f.lblPathToIE.caption(), "/usr/bin/xdg-open");
    EXPECT_EQ(f.listview1.columns().size(), 18u);
    // No cover price: nothing added, nothing said, the other boxes keep their texts.
    t::type(f.txt_gsm, "45");
    for (const char* none : {"", "0", "NIL"}) addPrice(none);
    EXPECT_EQ(f.listview1.count(), 0);
    EXPECT_EQ(f.txt_gsm.text(), "45");

    // A box left empty reads "0", a "0" is emptied on entry; a never visited box gives an empty cell.
    t::type(f.txt_trade, "");
    t::leave(f.txt_trade);
    EXPECT_EQ(f.txt_trade.text(), "0");
    p.dialogs.expect("Please do not enter ,", "No Comma", Icon::Exclamation);
    t::type(f.txt_net_real, "1,000");
    t::leave(f.txt_net_real);
    EXPECT_EQ(f.txt_net_real.text(), "");
    p.dialogs.expect("Please enter positive values greater than 0", "Values", Icon::Information);
    t::type(f.txt_net_real, "-5");
    t::leave(f.txt_net_real);
    addPrice("5.00");
    ASSERT_EQ(f.listview1.count(), 1);
    Strings cells;
    for (int k = 1; k <= 17; ++k) cells.push_back(f.listview1.subItem(0, k));
    EXPECT_EQ(cells, (Strings{"5.00", "0", "0", "", "", "", "45", "", "", "", "", "", "", "", "", "", ""}));
    for (const ui::TextBox* b : f.boxes) EXPECT_EQ(b->text(), "") << b->name();
    EXPECT_EQ(p.app().focused(), &f.txt_coverprice);
    EXPECT_FALSE(f.pb_delete1.enabled());

    // Rows 1, 2, 3; row 2 deleted; the next is 3 again; rows 1 and the last 3 deleted together.
    addPrice("6");
    addPrice("7");
    t::select(f.listview1, {1});
    t::click(f.pb_delete1);
    addPrice("8");
    EXPECT_EQ(numbers(), (Strings{"1", "3", "3"}));
    t::select(f.listview1, {0, 2});
    t::click(f.pb_delete1);
    EXPECT_EQ(numbers(), (Strings{"3"}));
    EXPECT_EQ(f.listview1.subItem(0, 1), "7");
    EXPECT_EQ(p.app().focused(), &f.listview1);

    t::click(f.pb_back);
    EXPECT_TRUE(p.page7().visible());
    EXPECT_FALSE(f.visible());
}

TEST_F(Page71, ExitAsksAndOnlyYesEnds) {
    addPrice("5");
    for (ui::Answer a : {ui::Answer::No, ui::Answer::Cancel}) {
        p.dialogs.expect("Do you want to EXIT", "prjVLM", Icon::None, a);
        t::click(f.pb_exit);
        EXPECT_FALSE(p.app().ended());
        EXPECT_EQ(f.listview1.count(), 1);
        EXPECT_EQ(p.dialogs.boxes().back().buttons, ui::Buttons::YesNoCancel);
    }
    // The row added is typing not saved: the page asks about it as every exit does.
    p.dialogs.expect("Do you want to EXIT", "prjVLM", Icon::None, ui::Answer::Yes);
    p.dialogs.expect("Do you want to save the form", "Save", Icon::None, ui::Answer::No);
    t::click(f.pb_exit);
    EXPECT_TRUE(p.app().ended());
    EXPECT_FALSE(fs::exists(p.input(kKey + "NPtemp71.txt")));
}

TEST_F(Page71, TheTimerMovesTheBarAndTheLabelStopsAt90) {
    EXPECT_EQ(f.lblMesg.caption(), " ");
    EXPECT_FALSE(f.Timer1.running());
    p.app().dispatch([&] { f.Timer1.setEnabled(true); });
    t::tick(f.Timer1);
    EXPECT_EQ(f.ProgressBar1.value(), 10);
    EXPECT_EQ(f.lblPercent.caption(), "10%");
    EXPECT_EQ(f.lblMesg.caption(), "Please Wait...Process is going on");
    EXPECT_TRUE(f.lblMesg.visible());
    for (int i = 1; i < 10; ++i) t::tick(f.Timer1);
    EXPECT_EQ(f.ProgressBar1.value(), 100);
    EXPECT_EQ(f.lblPercent.caption(), "90%");
    t::tick(f.Timer1);
    EXPECT_EQ(f.ProgressBar1.value(), 100);
    EXPECT_EQ(f.lblPercent.caption(), "90%");
}

TEST_F(Page71, RestoreOfTheSubmittedRows) {
    p.page1Record();
    const std::string row = "\"2026-2$1003$Lucknow$Lucknow$9$5$1$4$8$12$10$45$600$40$60$50$5$12$0.6$20$24$20\"\r\n";
    const struct {
        const char* what;
        const char* record;  // null: no record file
        std::string rows;
        int count;
    } cases[] = {
        {"no record", nullptr, row, 0},
        {"another period", "\"2025-1$1003$Lucknow$Lucknow$flex1\"\r\n", row, 0},
        {"an empty row file", "\"2026-2$1003$Lucknow$Lucknow$flex1\"\r\n", "", 0},
        {"a short row", "\"2026-2$1003$Lucknow$Lucknow$flex1\"\r\n", row + "\"2026-2$1003$Lucknow$Lucknow$1$5\"\r\n", 1},
        {"two matching lines", "\"2026-2$1003$Lucknow$Lucknow$flex1\"\r\n\"2026-2$1003$Lucknow$Lucknow$flex1\"\r\n",
         row, 2},
    };
    for (const auto& c : cases) {
        fs::remove(p.input(kKey + "NPtemp71.txt"));
        if (c.record) writeBytes(p.input(kKey + "NPtemp71.txt"), c.record);
        writeBytes(p.input(kKey + "NP71_flex1.txt"), c.rows);
        p.openThroughLauncher();
        EXPECT_EQ(f.listview1.count(), c.count) << c.what;
        EXPECT_FALSE(f.visible()) << c.what;
        EXPECT_TRUE(p.page1().visible()) << c.what;
    }
    EXPECT_EQ(numbers(), (Strings{"1", "2"}));
    EXPECT_EQ(f.listview1.subItem(1, 1), "5");
    EXPECT_EQ(f.listview1.subItem(1, 17), "20");
}

}  // namespace
}  // namespace newspapertest
