// Page 4 of the newspaper certificate: the balance and the retention rule of a
// scheme row, the discount and balance filled as boxes are left (in each
// block's order), the totals of copies with their rounding, the warnings of
// Add, the checks of Next, and the page record with its restore.
#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

class Page4 : public ::testing::Test {
protected:
    Program p;
    FRMNP4& f = open();

    FRMNP4& open() {
        p.openThroughLauncher();
        FRMNP4& page = p.page4();
        p.app().dispatch([&] { page.show(); });
        return page;
    }
    void page3Totals(const char* single, const char* joint, const char* insti) {
        p.page3().lbl_single_total.setCaption(single);
        p.page3().lbl_joint_total.setCaption(joint);
        p.page3().lbl_avg_total.setCaption(insti);
    }
    // Types a scheme into block 1 (empty texts are left untouched) and clicks Add.
    void add1(const Strings& v) {
        ui::TextBox* boxes[] = {&f.txt_scheme1, &f.txt_cover_price1, &f.txt_sub_rate1, &f.txt_value1,
                                &f.txt_max_del1, &f.txt_other1, &f.txt_no_copies1};
        for (size_t i = 0; i < v.size(); ++i)
            if (!v[i].empty()) t::type(*boxes[i], v[i]);
        t::click(f.pb_add1);
    }
    static Strings row(const ui::ListView& list, int i) {
        Strings out{list.item(i).text};
        for (int k = 1; k <= 9; ++k) out.push_back(list.subItem(i, k));
        return out;
    }
};

TEST_F(Page4, BalanceAndRetentionOfASchemeRow) {
    page3Totals("1000", "0", "0");
    const struct {
        Strings typed;  // scheme, cover price, rate, gift value, delivery, other, copies
        const char* balance;
        const char* refusedAt;  // the base price in the retention message, or null
    } cases[] = {
        {{"A", "100", "80", "5", "2", "1", "10"}, "72", nullptr},
        {{"B", "100", "20", "5", "2", "5", "10"}, "8", "100"},
        {{"C", "100", "40", "20", "5", "5", "10"}, "10", nullptr},  // exactly 10 %
        {{"D", "50", "60", "50", "", "", "10"}, "10", nullptr},     // base price 60, discount ignored
        {{"E", "50", "60", "55", "", "", "10"}, "5", "60"},
        {{"F", "60", "60", "", "", "", "10"}, "60", nullptr},  // equal prices: the rate is the base
    };
    int rows = 0;
    for (const auto& c : cases) {
        if (c.refusedAt)
            p.dialogs.expect(std::string("Retention Balance must be atleast 10 % of ") + c.refusedAt, "prjVLM",
                             Icon::None);
        add1(c.typed);
        if (c.refusedAt) {
            EXPECT_EQ(f.listview1.count(), rows) << c.typed[0];
            EXPECT_EQ(f.txt_bal_amt1.text(), c.balance);
            EXPECT_EQ(f.txt_scheme1.text(), c.typed[0]);
            EXPECT_EQ(p.app().focused(), &f.pb_add1);
            for (ui::TextBox* b : {&f.txt_scheme1, &f.txt_value1, &f.txt_max_del1, &f.txt_other1}) t::type(*b, "");
        } else {
            ++rows;
            ASSERT_EQ(f.listview1.count(), rows) << c.typed[0];
            EXPECT_EQ(f.listview1.subItem(rows - 1, 8), c.balance) << c.typed[0];
            EXPECT_EQ(f.txt_scheme1.text(), "");
            EXPECT_EQ(p.app().focused(), &f.txt_scheme1);
        }
    }
    // Empty optional boxes go into the row as "0"; the discount as the page filled it.
    EXPECT_EQ(row(f.listview1, 2), (Strings{"3", "D", "50", "60", "-10", "50", "0", "0", "10", "10"}));
    EXPECT_EQ(row(f.listview1, 0), (Strings{"1", "A", "100", "80", "20", "5", "2", "1", "72", "10"}));
}

TEST_F(Page4, DiscountAndBalanceFilledAsBoxesAreLeftInEachBlocksOrder) {
    t::type(f.txt_cover_price1, "100");
    t::type(f.txt_sub_rate1, "80");
    t::leave(f.txt_sub_rate1);
    EXPECT_EQ(f.txt_discount1.text(), "20");
    EXPECT_EQ(f.txt_bal_amt1.text(), "80");
    for (auto [box, balance] : {std::pair{&f.txt_value1, "75"}, {&f.txt_max_del1, "73"}, {&f.txt_other1, "72"}}) {
        t::type(*box, box == &f.txt_value1 ? "5" : box == &f.txt_max_del1 ? "2" : "1");
        t::leave(*box);
        EXPECT_EQ(f.txt_bal_amt1.text(), balance);
    }
    // A refused price: block 1 checks first, so the emptied box counts 0 and the discount stays.
    for (ui::TextBox* b : {&f.txt_value1, &f.txt_max_del1, &f.txt_other1}) t::type(*b, "");
    p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
    t::type(f.txt_cover_price1, "xyz");
    t::leave(f.txt_cover_price1);
    EXPECT_EQ(f.txt_discount1.text(), "20");
    EXPECT_EQ(f.txt_bal_amt1.text(), "80");
    EXPECT_EQ(f.txt_cover_price1.text(), "");
    EXPECT_EQ(p.app().focused(), &f.txt_cover_price1);

    // Block 2 checks last: the text has already reached the discount and the balance.
    t::type(f.txt_sub_rate2, "80");
    p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
    t::type(f.txt_cover_price2, "xyz");
    t::leave(f.txt_cover_price2);
    EXPECT_EQ(f.txt_discount2.text(), "-80");
    EXPECT_EQ(f.txt_bal_amt2.text(), "80");
    EXPECT_EQ(f.txt_cover_price2.text(), "");
    EXPECT_EQ(p.app().focused(), &f.txt_cover_price2);

    // Block 3: a price below the rate; "NIL" counts as filled and as 0.
    t::type(f.txt_cover_price3, "50");
    t::type(f.txt_sub_rate3, "60");
    t::leave(f.txt_sub_rate3);
    EXPECT_EQ(f.txt_discount3.text(), "-10");
    EXPECT_EQ(f.txt_bal_amt3.text(), "60");
    t::type(f.txt_cover_price3, "NIL");
    t::leave(f.txt_cover_price3);
    EXPECT_EQ(f.txt_discount3.text(), "-60");
    EXPECT_FALSE(f.txt_discount1.enabled());
    EXPECT_FALSE(f.txt_bal_amt2.enabled());
    EXPECT_TRUE(f.txt_bal_amt3.enabled());
}

TEST_F(Page4, ScrollingUncoversTheNoteBehindTheFrame) {
    EXPECT_FALSE(f.Label13.visible());
    p.app().dispatch([&] { f.VScroll1.setValue(100); });
    p.app().dispatch([&] { f.VScroll1.setValue(0); });
    EXPECT_EQ(f.Frame1.top(), 1920);
    EXPECT_TRUE(f.Label13.visible());
    p.app().dispatch([&] { f.VScroll1.setValue(3600); });
    EXPECT_EQ(f.Frame1.top(), -1680);
    EXPECT_FALSE(f.Label13.visible());
}

TEST_F(Page4, AddRefusesWarnsTotalsAndDeletes) {
    page3Totals("10", "0", "100");
    p.page1().lbl_total.setCaption("1000");
    // Required entries: copies "0" refused, "00" and "NIL" accepted.
    p.dialogs.expect("Please fill values for Scheme, Cover Price, Subscription Rate and No. of copies", "prjVLM",
                     Icon::None);
    add1({"S", "10", "8", "", "", "", "0"});
    EXPECT_EQ(f.listview1.count(), 0);
    EXPECT_EQ(p.app().focused(), &f.txt_scheme1);
    EXPECT_EQ(f.txt_no_copies1.text(), "0");
    add1({"", "", "", "", "", "", "00"});
    add1({"S", "10", "8", "", "", "", "NIL"});
    EXPECT_EQ(f.lbl_total1.caption(), "0");
    // Two rows of 2.5 copies: 2.5 rounds to 2, then 4.5 to 4.
    add1({"S", "10", "8", "", "", "", "2.5"});
    add1({"S", "10", "8", "", "", "", "2.5"});
    EXPECT_EQ(f.lbl_total1.caption(), "4");
    // Above page 3's total: a warning, the row stays, the boxes are emptied.
    p.dialogs.expect("Total of Single Copy Subscription must match with Scheme Details Copies", "prjVLM", Icon::None);
    add1({"S", "10", "8", "", "", "", "7"});
    EXPECT_EQ(f.lbl_total1.caption(), "11");
    EXPECT_EQ(f.listview1.count(), 5);
    EXPECT_EQ(p.app().focused(), &f.txt_scheme1);

    // Delete of rows 1 and 5: the others keep their numbers; the next row is numbered 4 again.
    t::select(f.listview1, {0, 4});
    EXPECT_TRUE(f.pb_delete1.enabled());
    t::click(f.pb_delete1);
    EXPECT_EQ(f.lbl_total1.caption(), "4");
    EXPECT_FALSE(f.pb_delete1.enabled());
    EXPECT_TRUE(f.pb_delete2.enabled());
    add1({"T", "10", "8", "", "", "", "1"});
    EXPECT_EQ(f.listview1.item(3).text, "4");
    EXPECT_EQ(f.listview1.item(2).text, "4");

    // Block 3: 50 of 1000 passes the 5 % rule, 51 warns; the match warning comes first and alone.
    auto add3 = [&](const char* copies) {
        t::type(f.txt_scheme3, "I");
        t::type(f.txt_cover_price3, "10");
        t::type(f.txt_sub_rate3, "8");
        t::type(f.txt_no_copies3, copies);
        t::click(f.pb_add3);
    };
    add3("50");
    p.dialogs.expect("Total of Institutional Subscription cannot exceed 5 % of Average Qualifying Sales!", "prjVLM",
                     Icon::None);
    add3("1");
    p.dialogs.expect("Total of Institutional Subscription must match with Scheme Details Copies", "prjVLM", Icon::None);
    add3("50");
    EXPECT_EQ(f.lbl_total3.caption(), "101");
}

// Add takes a scheme row only with its scheme, its cover price, its rate and
// a figure other than 0 as its copies, and a row typed and not added is told
// what Add lacks of it, the box named as the block shows it. Each of the four
// left out in turn, in the first two blocks: Add refuses the row, and the
// row's message names that box.
TEST_F(Page4, AddAndTheRowWaitingNeedTheSameBoxes) {
    page3Totals("1000", "1000", "1000");
    p.page1().lbl_total.setCaption("100000");
    const auto filled = [](const char* box, const char* title) {
        return std::string("\"") + box + "\" under \"" + title + "\" filled in";
    };
    const auto figure = [](const char* box, const char* title) {
        return std::string("a figure other than 0 in \"") + box + "\" under \"" + title + "\"";
    };
    const char* first = "[I] Single copy subscription offer(s)";
    const char* second = "[II] Joint Subscription offer(s)";
    const struct {
        int block;
        int left;  // the box left out: scheme, cover price, rate, copies
        std::string lacks;
    } cases[] = {
        {1, 0, filled("Scheme(s)", first)},       {1, 1, filled("Cover price Rs.", first)},
        {1, 2, filled("Subscription Rate Rs.", first)}, {1, 3, figure("No. of copies", first)},
        {2, 0, filled("Scheme(s)", second)},      {2, 1, filled("cover price Rs.", second)},
        {2, 2, filled("Subscription rate Rs.", second)}, {2, 3, figure("No. of copies", second)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lacks);
        const std::string n = std::to_string(c.block);
        ui::TextBox* boxes[] = {&f.control<ui::TextBox>("txt_scheme" + n), &f.control<ui::TextBox>("txt_cover_price" + n),
                                &f.control<ui::TextBox>("txt_sub_rate" + n), &f.control<ui::TextBox>("txt_no_copies" + n)};
        const char* typed[] = {"Gift", "10", "8", "5"};
        for (int k = 0; k < 4; ++k) t::type(*boxes[k], k != c.left ? typed[k] : k == 3 ? "0" : "");
        const auto waiting = f.waitingRow();
        EXPECT_EQ(waiting.box, boxes[c.left]);
        EXPECT_EQ(waiting.lacks, c.lacks);
        const ui::ListView& list = f.control<ui::ListView>(c.block == 1 ? "listview1" : "ListView2");
        p.dialogs.expect("Please fill values for Scheme, Cover Price, Subscription Rate and No. of copies", "prjVLM",
                         Icon::None);
        t::click(f.control<ui::CommandButton>("pb_add" + n));
        EXPECT_FALSE(p.dialogs.pending());
        EXPECT_EQ(list.count(), 0) << "no row taken";
        for (ui::TextBox* box : boxes) t::type(*box, "");
    }
    // Each of them there: the row waits as it stands, and Add takes it.
    for (const char* n : {"1", "2"}) {
        const std::string block = n;
        t::type(f.control<ui::TextBox>("txt_scheme" + block), "Gift");
        t::type(f.control<ui::TextBox>("txt_cover_price" + block), "10");
        t::type(f.control<ui::TextBox>("txt_sub_rate" + block), "8");
        t::type(f.control<ui::TextBox>("txt_no_copies" + block), "5");
        EXPECT_EQ(f.waitingRow().lacks, "");
        t::click(f.control<ui::CommandButton>("pb_add" + block));
        EXPECT_EQ(f.control<ui::ListView>(block == "1" ? "listview1" : "ListView2").count(), 1);
    }
}

TEST_F(Page4, NextChecksInOrderThenSavesAndShowsPage5) {
    page3Totals("120", "30", "10");
    p.page1().lbl_total.setCaption("199");
    auto add = [&](ui::TextBox& scheme, ui::TextBox& cover, ui::TextBox& rate, ui::TextBox& copies,
                   ui::CommandButton& button, const char* n) {
        t::type(scheme, "S");
        t::type(cover, "10");
        t::type(rate, "8");
        t::type(copies, n);
        t::click(button);
    };
    // Every block differs: three messages, the focus ends in block 3's copies box; no 5 % check.
    p.dialogs.expect("Total of Single Copy Subscription must match with Scheme Details Copies", "prjVLM", Icon::None);
    p.dialogs.expect("Total of Joint Copy Subscription must match with Scheme Details Copies", "prjVLM", Icon::None);
    p.dialogs.expect("Total of Institutional Subscription must match with Scheme Details Copies", "prjVLM", Icon::None);
    t::click(f.pb_next);
    EXPECT_EQ(p.app().focused(), &f.txt_no_copies3);
    // 10 of item 9 at 199 is above 5 %: Add warns, and Next refuses after the two other messages.
    p.dialogs.expect("Total of Institutional Subscription cannot exceed 5 % of Average Qualifying Sales!", "prjVLM",
                     Icon::None);
    add(f.txt_scheme3, f.txt_cover_price3, f.txt_sub_rate3, f.txt_no_copies3, f.pb_add3, "10");
    p.dialogs.expect("Total of Single Copy Subscription must match with Scheme Details Copies", "prjVLM", Icon::None);
    p.dialogs.expect("Total of Joint Copy Subscription must match with Scheme Details Copies", "prjVLM", Icon::None);
    p.dialogs.expect("Total of Institutional Subscription cannot exceed 5 % of Average Qualifying Sales!", "prjVLM",
                     Icon::None);
    t::click(f.pb_next);
    EXPECT_EQ(p.app().focused(), &f.txt_no_copies3);
    EXPECT_FALSE(fs::exists(p.input(kKey + "NPtemp4.txt")));

    add(f.txt_scheme1, f.txt_cover_price1, f.txt_sub_rate1, f.txt_no_copies1, f.pb_add1, "120.4");  // rounds to 120
    p.dialogs.expect("Total of Joint Copy Subscription must match with Scheme Details Copies", "prjVLM", Icon::None);
    add(f.txt_scheme2, f.txt_cover_price2, f.txt_sub_rate2, f.txt_no_copies2, f.pb_add2, "31");
    // Item 9 at 200 (10 is exactly 5 %): only block [II] differs now.
    p.page1().lbl_total.setCaption("200");
    p.dialogs.expect("Total of Joint Copy Subscription must match with Scheme Details Copies", "prjVLM", Icon::None);
    t::click(f.pb_next);
    EXPECT_EQ(p.app().focused(), &f.txt_no_copies2);
    EXPECT_FALSE(fs::exists(p.input(kKey + "NPtemp4.txt")));
    // A total set apart from its rows is recomputed before the checks.
    p.page3().lbl_joint_total.setCaption("31");
    f.lbl_total1.setCaption("7");
    t::click(f.pb_next);
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(p.shown("FRMNP5"));
    EXPECT_EQ(readBytes(p.input(kKey + "NPtemp4.txt")),
              "\"2026-2$1003$Lucknow$Lucknow$flex1$120$flex2$31$flex3$10\"\r\n");
    EXPECT_EQ(readBytes(p.input(kKey + "NP4_flex1.txt")),
              "\"2026-2$1003$Lucknow$Lucknow$1$S$10$8$2$0$0$0$8$120.4\"\r\n");
}

TEST_F(Page4, AnEmptyPageSavedAndRestored) {
    p.dialogs.expect("Data Saved !", "prjVLM", Icon::None);
    t::click(f.pb_partial_save);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(readBytes(p.input(kKey + "NPtemp4.txt")),
              "\"2026-2$1003$Lucknow$Lucknow$flex1$0$flex2$0$flex3$0\"\r\n");
    for (const char* n : {"1", "2", "3"}) EXPECT_EQ(readBytes(p.input(kKey + "NP4_flex" + std::string(n) + ".txt")), "");

    // Rows restored in file order, numbered anew; the totals as saved, not recomputed.
    writeBytes(p.input(kKey + "NP4_flex2.txt"),
               "\"2026-2$1003$Lucknow$Lucknow$7$J$10$8$2$0$0$0$8$5\"\r\n"
               "\"2025-1$1003$Lucknow$Lucknow$8$Old$10$8$2$0$0$0$8$5\"\r\n"
               "\"2026-2$1003$Lucknow$Lucknow$9$K$10$8$2$0$0$0$8$6\"\r\n");
    writeBytes(p.input(kKey + "NPtemp4.txt"), "\"2026-2$1003$Lucknow$Lucknow$flex1$0$flex2$99$flex3$0\"\r\n");
    p.page1Record();
    p.openThroughLauncher();
    EXPECT_EQ(f.ListView2.count(), 2);
    EXPECT_EQ(row(f.ListView2, 1), (Strings{"2", "K", "10", "8", "2", "0", "0", "0", "8", "6"}));
    EXPECT_EQ(f.lbl_total2.caption(), "99");
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(p.shown("FRMNP1"));

    // Without the third list's file: the first two lists and their totals come back, the third total stays "0".
    fs::remove(p.input(kKey + "NP4_flex3.txt"));
    writeBytes(p.input(kKey + "NPtemp4.txt"), "\"2026-2$1003$Lucknow$Lucknow$flex1$3$flex2$4$flex3$5\"\r\n");
    p.openThroughLauncher();
    EXPECT_EQ(f.ListView2.count(), 2);
    EXPECT_EQ(f.lbl_total2.caption(), "4");
    EXPECT_EQ(f.lbl_total3.caption(), "0");
}

// A circulation of "N.A." stays out of the file key: the rows are kept beside the page record and restored.
TEST_F(Page4, RowsOfACirculationOutsideTheKeyAreKeptBesideTheRecord) {
    p.page1().lblCirculationSel.setCaption("N.A.");
    const std::string key = "1003" + kPeriod + "LucknowLucknowDaily";
    add1({"Annual", "5", "4", "", "", "", "NIL"});
    p.dialogs.expect("Data Saved !", "prjVLM", Icon::None);
    t::click(f.pb_partial_save);
    EXPECT_TRUE(fs::exists(p.input(key + "NPtemp4.txt")));
    EXPECT_TRUE(fs::exists(p.input(key + "NP4_flex1.txt")));
    EXPECT_FALSE(fs::exists(p.input(key + "N.A.NP4_flex1.txt")));
    run(p, [&] {
        f.ResetPage();
        f.partialLoad();
    });
    ASSERT_EQ(f.listview1.count(), 1);
    EXPECT_EQ(f.listview1.subItem(0, 1), "Annual");
}


}  // namespace
}  // namespace newspapertest
