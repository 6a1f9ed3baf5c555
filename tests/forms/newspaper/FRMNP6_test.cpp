// Page 6 of the newspaper certificate: the copies per publishing day and the
// whole-number list totals, the refusals of Add, the running checks as boxes
// are left, the checks of Next in their order, and the page record with its
// restore.
#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

class Page6 : public ::testing::Test {
protected:
    Program p;
    FRMNP6& f = open();

    FRMNP6& open() {
        p.openThroughLauncher();
        FRMNP6& page = p.page6();
        p.app().dispatch([&] { page.show(); });
        return page;
    }
    void addPrice(const std::string& price, const std::string& days, const std::string& copies) {
        t::type(f.txt_13_coverprice, price);
        t::type(f.txtCPPubdays, days);
        t::type(f.txt_13_avg, copies);
        t::click(f.pb_add2);
    }
    void addCombo(const std::string& along, const std::string& copies, const std::string& price) {
        t::type(f.txt_12_combo_copy, along);
        t::type(f.txt_12_combo_copies, copies);
        t::type(f.txt_12_combo_coverprice, price);
        t::click(f.pb_add1);
    }
};

TEST_F(Page6, CopiesPerDayAndListTotals) {
    p.page1().lbl_7_total.setCaption("100000");
    p.page1().lbl_8_total.setCaption("200");
    const struct {
        Strings rows;  // total copies, days
        const char* perDay;  // cell 4 of the last row
        const char* total;   // lblTotalCopies
        const char* perDayTotal;
    } cases[] = {
        {{"7", "2"}, "4", "7", "4"},        {{"5", "2"}, "2", "5", "2"},     {{"100", "3"}, "33", "100", "33"},
        {{"1.5", "1", "1.5", "1"}, "2", "4", "4"},  // 1.5 rounds to 2, then 3.5 to 4
        {{"0.5", "1", "0.5", "1"}, "0", "0", "0"},
    };
    for (const auto& c : cases) {
        p.app().dispatch([&] { f.ListView2.clear(); });
        for (size_t i = 0; i < c.rows.size(); i += 2) addPrice("5", c.rows[i + 1], c.rows[i]);
        EXPECT_EQ(f.ListView2.subItem(f.ListView2.count() - 1, 4), c.perDay) << c.rows[0];
        EXPECT_EQ(f.lblTotalCopies.caption(), c.total) << c.rows[0];
        EXPECT_EQ(f.lbl_13_total.caption(), c.perDayTotal) << c.rows[0];
    }
    EXPECT_EQ(p.app().focused(), &f.txt_13_coverprice);
    EXPECT_EQ(f.txt_13_avg.text(), "");
}

TEST_F(Page6, AddRefusesIncompleteRowsAndWarnsAboveThePages) {
    p.page1().lbl_7_total.setCaption("100");
    p.page1().lbl_8_total.setCaption("30");
    p.page2().lbl_10_total_combo.setCaption("10");
    // Incomplete rows; days that read as 0 are refused too.
    for (const char* days : {"0", "NIL", "00", "0.0"}) {
        p.dialogs.expect("Please fill values for all the fields", "prjVLM", Icon::None);
        addPrice("5", days, "10");
        EXPECT_EQ(f.ListView2.count(), 0) << days;
        EXPECT_EQ(p.app().focused(), &f.txt_13_coverprice);
    }
    p.dialogs.expect("Please fill values for all the fields", "prjVLM", Icon::None);
    addCombo("", "5", "3");
    EXPECT_EQ(p.app().focused(), &f.txt_12_combo_copy);
    p.dialogs.expect("Please fill values for all the fields", "prjVLM", Icon::None);
    addCombo("Weekly", "0", "3");
    EXPECT_EQ(f.listview1.count(), 0);
    EXPECT_EQ(f.txt_12_combo_copy.text(), "Weekly");

    // "NIL" copies pass and count 0; above page 2's 10 B the row stays with a warning.
    addCombo("Weekly", "NIL", "3");
    EXPECT_EQ(f.lbl_total_combo.caption(), "0");
    p.dialogs.expect("Total of Combo Copy Sales cannot exceed Combo Sales (10. B.)", "prjVLM", Icon::None);
    addCombo("Magazine", "11", "4.50");
    EXPECT_EQ(rows(f.listview1), (Strings{"1:Weekly:NIL:3", "2:Magazine:11:4.50"}));
    EXPECT_EQ(f.lbl_total_combo.caption(), "11");
    EXPECT_EQ(f.txt_12_combo_copies.text(), "0");  // emptied, then left empty
    EXPECT_EQ(p.app().focused(), &f.txt_12_combo_copy);

    // Publishing days above page 1's item 8 are told as the box is left, yet Add takes the row.
    p.dialogs.expect("Publishing Days cannot exceed Total of Publishing Days (30)", "prjVLM", Icon::None);
    t::type(f.txtCPPubdays, "31");
    t::leave(f.txtCPPubdays);
    EXPECT_EQ(p.app().focused(), &f.txtCPPubdays);
    EXPECT_EQ(f.txtCPPubdays.text(), "31");
    t::type(f.txtCPPubdays, "30");
    t::leave(f.txtCPPubdays);  // equal passes
    t::type(f.txt_13_coverprice, "5");
    t::type(f.txt_13_avg, "101");
    t::type(f.txtCPPubdays, "31");
    // Add itself does not compare the days (its click run while the focus is still in the box);
    // its focus move then leaves the box, which tells them again.
    p.dialogs.expect("Total copies must match total monthly qualifying sales (100)", "prjVLM", Icon::None);
    p.dialogs.expect("Publishing Days cannot exceed Total of Publishing Days (30)", "prjVLM", Icon::None);
    p.app().dispatch([&] { f.pb_add2.Click(); });
    EXPECT_EQ(rows(f.ListView2), (Strings{"1:5:31:101:3"}));

    // Rows 1 and 3 of three deleted: the remaining row keeps 2, the next is 2 again; totals from the rows.
    p.page1().lbl_7_total.setCaption("1000");
    addPrice("6", "10", "20");
    addPrice("7", "10", "30");
    t::select(f.ListView2, {0, 2});
    t::click(f.pb_delete2);
    EXPECT_EQ(f.lblTotalCopies.caption(), "20");
    EXPECT_EQ(f.lbl_13_total.caption(), "2");
    EXPECT_FALSE(f.pb_delete2.enabled());
    EXPECT_EQ(p.app().focused(), &f.ListView2);
    addPrice("8", "10", "10");
    EXPECT_EQ(rows(f.ListView2), (Strings{"2:6:10:20:2", "2:8:10:10:1"}));
}

// Add takes a row of either list only with each of its boxes filled, the
// figures other than 0, and a row typed and not added is told what Add lacks
// of it, the box named as the page shows it. Each box left out in turn (empty,
// or "0" where a figure is needed): Add refuses the row, and the row's message
// names that box.
TEST_F(Page6, AddAndTheRowWaitingNeedTheSameBoxes) {
    p.page1().lbl_7_total.setCaption("100000");
    p.page1().lbl_8_total.setCaption("300");
    p.page2().lbl_10_total_combo.setCaption("100000");
    const std::string combo = "\"C Combo copy sales ( Non subscription)\"";
    const std::string prices = "\"13. BREAK UP OF TOTAL QUALIFYING SALES BY COVERPRICE\"";
    const auto figure = [](const std::string& box, const std::string& heading) {
        return "a figure other than 0 in \"" + box + "\" under " + heading;
    };
    struct Row {
        std::vector<ui::TextBox*> boxes;
        Strings typed;
        ui::CommandButton* add;
        ui::ListView* list;
    };
    const Row combos{{&f.txt_12_combo_copy, &f.txt_12_combo_copies, &f.txt_12_combo_coverprice},
                     {"Weekly", "5", "3"}, &f.pb_add1, &f.listview1};
    const Row byPrice{{&f.txt_13_coverprice, &f.txtCPPubdays, &f.txt_13_avg}, {"5", "10", "20"}, &f.pb_add2,
                      &f.ListView2};
    const struct {
        const Row& row;
        size_t left;
        const char* as;  // what the box is left holding
        std::string lacks;
    } cases[] = {
        {combos, 0, "", "\"Combo along with\" under " + combo + " filled in"},
        {combos, 1, "", figure("Copies", combo)},
        {combos, 1, "0", figure("Copies", combo)},
        {combos, 2, "", figure("Coverprice", combo)},
        {combos, 2, "0", figure("Coverprice", combo)},
        {byPrice, 0, "0", figure("At various cover price (Rs.)", prices)},
        {byPrice, 1, "", figure("No. Of Publishing days (relevent to cover price)", prices)},
        {byPrice, 1, "0.0", figure("No. Of Publishing days (relevent to cover price)", prices)},
        {byPrice, 2, "", figure("Total Copies", prices)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lacks + " (\"" + c.as + "\")");
        for (size_t k = 0; k < c.row.boxes.size(); ++k) t::type(*c.row.boxes[k], k == c.left ? c.as : c.row.typed[k]);
        const auto waiting = f.waitingRow();
        EXPECT_EQ(waiting.box, c.row.boxes[c.left]);
        EXPECT_EQ(waiting.lacks, c.lacks);
        p.dialogs.expect("Please fill values for all the fields", "prjVLM", Icon::None);
        t::click(*c.row.add);
        EXPECT_FALSE(p.dialogs.pending());
        EXPECT_EQ(c.row.list->count(), 0) << "no row taken";
        for (ui::TextBox* box : c.row.boxes) t::type(*box, "");
    }
    // Each of them there: the row waits as it stands, and Add takes it.
    for (const Row* row : {&combos, &byPrice}) {
        for (size_t k = 0; k < row->boxes.size(); ++k) t::type(*row->boxes[k], row->typed[k]);
        EXPECT_EQ(f.waitingRow().lacks, "");
        t::click(*row->add);
        EXPECT_EQ(row->list->count(), 1);
    }
}

TEST_F(Page6, AddRefusesAFigureBeyond15SignificantDigitsWithTheBoxsMessage) {
    p.page1().lbl_7_total.setCaption("999999999999999");
    p.page1().lbl_8_total.setCaption("200");
    p.page2().lbl_10_total_combo.setCaption("999999999999999");
    const struct {
        const char* figure;
        bool taken;
    } cases[] = {{"9223372036854775807", false}, {"1234567890123456", false}, {"123456789012345", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figure);
        // Add runs while the focus is still in the box with the figure.
        if (!c.taken) p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
        t::type(f.txt_13_coverprice, "5");
        t::type(f.txtCPPubdays, "30");
        t::type(f.txt_13_avg, c.figure);
        p.app().dispatch([&] { f.pb_add2.Click(); });
        if (!c.taken) p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
        t::type(f.txt_12_combo_copy, "Weekly");
        t::type(f.txt_12_combo_coverprice, "3");
        t::type(f.txt_12_combo_copies, c.figure);
        p.app().dispatch([&] { f.pb_add1.Click(); });
        EXPECT_FALSE(p.dialogs.pending());
        if (c.taken) {
            EXPECT_EQ(rows(f.ListView2), (Strings{"1:5:30:123456789012345:4115226300412"}));
            EXPECT_EQ(f.lblTotalCopies.caption(), "123456789012345");
            EXPECT_EQ(f.lbl_total_combo.caption(), "123456789012345");
        } else {
            EXPECT_EQ(f.ListView2.count(), 0);
            EXPECT_EQ(f.listview1.count(), 0);
            EXPECT_EQ(f.lblTotalCopies.caption(), "0");
            EXPECT_EQ(f.lbl_total_combo.caption(), "0");
            EXPECT_EQ(f.txt_12_combo_copies.text(), "");
            EXPECT_EQ(p.app().focused(), &f.txt_12_combo_copies);
        }
    }
}

TEST_F(Page6, RunningChecksAndNextInOrder) {
    p.page1().lbl_7_total.setCaption("60");
    p.page1().lbl_8_total.setCaption("30");
    p.page2().lbl_10_total_single.setCaption("100");
    p.page2().lbl_10_total_combo.setCaption("20");
    p.page3().LBL_TOTAL.setCaption("50");
    // A + B below 10 A, then equal.
    t::type(f.txt_12_a, "70");
    p.dialogs.expect("Breakup of Qualifying Sales must not exceed Single Copy Sales", "prjVLM", Icon::None);
    t::type(f.txt_12_b, "20");
    t::leave(f.txt_12_b);
    EXPECT_EQ(f.txt_12_a_total.text(), "90");
    EXPECT_EQ(p.app().focused(), &f.txt_12_a);
    // D: left empty puts "0"; the check follows the third box only.
    t::type(f.txt_12_d1, "30");
    t::type(f.txt_12_d2, "");
    p.dialogs.expect("Subscription Copy Sales must match with Scheme Details", "prjVLM", Icon::None);
    t::type(f.txt_12_d3, "");
    t::leave(f.txt_12_d3);
    EXPECT_EQ(f.txt_12_d3.text(), "0");
    EXPECT_EQ(f.txt_12_d2.text(), "0");
    EXPECT_EQ(f.qualsubcpricetot.caption(), "30");
    EXPECT_EQ(p.app().focused(), &f.txt_12_d1);

    // All three wrong: three messages, the focus in txt_12_d1, no item 13 message.
    p.dialogs.expect("Breakup of Qualifying Sales must be equal to Single Copy Sales", "prjVLM", Icon::None);
    p.dialogs.expect("Total of Combo Copy Sales must be equal to Combo Sales (10. B.)", "prjVLM", Icon::None);
    p.dialogs.expect("Subscription Copy Sales must be equal to Scheme Details", "prjVLM", Icon::None);
    t::click(f.pb_next);
    EXPECT_EQ(p.app().focused(), &f.txt_12_d1);
    // Those right, item 13 wrong: its message alone.
    t::type(f.txt_12_b, "30");
    t::leave(f.txt_12_b);
    addCombo("Weekly", "20", "2");
    t::type(f.txt_12_d2, "20");
    t::leave(f.txt_12_d2);
    p.dialogs.expect("Total copies must match total monthly qualifying sales (60)", "prjVLM", Icon::None);
    t::click(f.pb_next);
    EXPECT_EQ(p.app().focused(), &f.txt_13_coverprice);
    EXPECT_FALSE(fs::exists(p.input(kKey + "NPtemp6.txt")));

    addPrice("5", "30", "60");
    t::click(f.pb_next);
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(p.shown("FRMNP7"));
    EXPECT_EQ(readBytes(p.input(kKey + "NPtemp6.txt")),
              "\"2026-2$1003$Lucknow$Lucknow$70$30$100$$flex1$20$30$20$0$50$flex2$2\"\r\n");
    EXPECT_EQ(readBytes(p.input(kKey + "NP6_flex1.txt")), "\"2026-2$1003$Lucknow$Lucknow$1$Weekly$20$2\"\r\n");
    EXPECT_EQ(readBytes(p.input(kKey + "NP6_flex2.txt")), "\"2026-2$1003$Lucknow$Lucknow$1$5$30$60$2\"\r\n");
    p.dialogs.expect("Data Saved!", "prjVLM", Icon::None);
    p.app().dispatch([&] { f.show(); });
    t::click(f.pb_partial_save);
    t::click(f.pb_back);
    EXPECT_TRUE(p.shown("FRMNP5"));
}

// A line break pasted into the combo's name is a space in the list and in the
// saved row, which stays one line of the file.
TEST_F(Page6, ALineBreakPastedIntoTheComboNameIsSavedAsASpace) {
    p.page2().lbl_10_total_combo.setCaption("25");
    t::paste(f.txt_12_combo_copy, "Weekly\r\nTimes");
    EXPECT_EQ(f.txt_12_combo_copy.text(), "Weekly Times");
    t::type(f.txt_12_combo_copies, "20");
    t::type(f.txt_12_combo_coverprice, "2");
    t::click(f.pb_add1);
    t::paste(f.txt_12_combo_copy, "Sunday\nMagazine\r");
    t::type(f.txt_12_combo_copies, "5");
    t::type(f.txt_12_combo_coverprice, "3");
    t::click(f.pb_add1);
    EXPECT_EQ(rows(f.listview1), (Strings{"1:Weekly Times:20:2", "2:Sunday Magazine :5:3"}));
    p.dialogs.expect("Data Saved!", "prjVLM", Icon::None);
    t::click(f.pb_partial_save);
    EXPECT_EQ(readBytes(p.input(kKey + "NP6_flex1.txt")),
              "\"2026-2$1003$Lucknow$Lucknow$1$Weekly Times$20$2\"\r\n"
              "\"2026-2$1003$Lucknow$Lucknow$2$Sunday Magazine $5$3\"\r\n");
}

TEST_F(Page6, RestoreRecomputesTheListTotalsAndForgetsAnotherCertificates) {
    p.page1Record();
    writeBytes(p.input(kKey + "NPtemp6.txt"), "\"2026-2$1003$Lucknow$Lucknow$70$NIL$99$0$flex1$999$30$20$0$999$flex2$999\"\r\n");
    writeBytes(p.input(kKey + "NP6_flex1.txt"), "\"2026-2$1003$Lucknow$Lucknow$4$Weekly$2.5$2\"\r\n"
                                                 "\"2026-2$1003$Lucknow$Lucknow$4$Monthly$2.5$3\"\r\n");
    writeBytes(p.input(kKey + "NP6_flex2.txt"), "\"2026-2$1003$Lucknow$Lucknow$9$5$30$60$2\"\r\n");
    p.openThroughLauncher();
    EXPECT_EQ(f.txt_12_a_total.text(), "99");  // as stored, not recomputed
    EXPECT_EQ(f.txt_12_b.text(), "NIL");
    EXPECT_EQ(rows(f.listview1), (Strings{"1:Weekly:2.5:2", "2:Monthly:2.5:3"}));
    EXPECT_EQ(f.lbl_total_combo.caption(), "4");
    EXPECT_EQ(f.qualsubcpricetot.caption(), "50");
    EXPECT_EQ(f.lblTotalCopies.caption(), "60");
    EXPECT_EQ(f.lbl_13_total.caption(), "2");
    EXPECT_EQ(f.txt_12_b_combo.text(), "");  // emptied by the reset, not restored
    EXPECT_FALSE(f.visible());

    // Another certificate without a page 6: empty lists beside totals of "0".
    fs::remove(p.input(kKey + "NPtemp6.txt"));
    p.openThroughLauncher();
    EXPECT_EQ(f.listview1.count(), 0);
    for (const ui::Label* l : {&f.lbl_total_combo, &f.lblTotalCopies, &f.lbl_13_total, &f.qualsubcpricetot})
        EXPECT_EQ(l->caption(), "0") << l->name();

    // A missing combo file ends the restore after 12 A and B.
    writeBytes(p.input(kKey + "NPtemp6.txt"), "\"2026-2$1003$Lucknow$Lucknow$70$30$100$0$flex1$0$30$20$0$50$flex2$2\"\r\n");
    fs::remove(p.input(kKey + "NP6_flex1.txt"));
    p.openThroughLauncher();
    EXPECT_EQ(f.txt_12_a.text(), "70");
    EXPECT_EQ(f.txt_12_d1.text(), "");
    EXPECT_EQ(f.ListView2.count(), 0);
}

}  // namespace
}  // namespace newspapertest
