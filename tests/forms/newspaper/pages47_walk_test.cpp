// The whole newspaper certificate as a member walks it, page 1 to page 7-1 of
// the sample newspaper (average): schemes in the three blocks, institutional
// sales and the summary, the break-ups, item 14 and the net realisation rows;
// Back down to page 4 and forward again with every entry kept; the files of
// pages 4 to 7-1 compared byte for byte; the program started again and every
// page restored.
#include <functional>

#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

// Edition Lucknow printed at Kanpur: the records put the edition first, the list rows the printing centre.
const std::string kKanpur = "1003" + kPeriod + "LucknowKanpurDailyAverage";

const char* const kFiles[] = {"NPtemp4.txt", "NP4_flex1.txt", "NP4_flex2.txt", "NP4_flex3.txt", "NPtemp5.txt",
                              "NPtemp6.txt", "NP6_flex1.txt", "NP6_flex2.txt", "NPtemp7.txt"};

// What a page shows: every box, every label named as a value, and every list row.
Strings entries(const ui::Form& f) {
    Strings out;
    for (const ui::Control* c : f.controls()) {
        if (const auto* box = dynamic_cast<const ui::TextBox*>(c)) out.push_back(c->name() + "=" + box->text());
        else if (const auto* lv = dynamic_cast<const ui::ListView*>(c))
            for (int i = 0; i < lv->count(); ++i) {
                std::string row = c->name() + ":" + lv->item(i).text;
                for (size_t k = 1; k < lv->columns().size(); ++k) row += "|" + lv->subItem(i, static_cast<int>(k));
                out.push_back(row);
            }
        else if (const auto* l = dynamic_cast<const ui::Label*>(c); l && c->name().rfind("Label", 0) != 0)
            out.push_back(c->name() + "=" + l->caption());
    }
    return out;
}

class WalkToTheEnd : public ::testing::Test {
protected:
    Program p;

    void type(ui::TextBox& box, const std::string& text) { t::type(box, text); }
    std::string file(const std::string& name) { return readBytes(p.input(kKanpur + name)); }

    // Pages 1 to 3: an average of 1000; 10 A 500 and 10 B 50; offers 250, 100 and 40; categories 390.
    void pagesOneToThree() {
        FRMNP1& one = p.openThroughLauncher("1003", "Lucknow", 1);
        t::choose(one.cmbPrinterName, "Kapoor Iyer and Co - Pune");
        const int days[6] = {31, 31, 30, 31, 30, 31};
        for (int r = 0; r < 6; ++r) {
            type(*one.txt7[r], std::to_string(1000 * days[r]));
            type(*one.txt8[r], std::to_string(days[r]));
        }
        t::click(one.pb_next);
        ASSERT_EQ(one.lbl_total.caption(), "1000");
        FRMNP2& two = p.page2();
        for (auto [c, r] : {std::pair{"300", "5"}, {"200", ""}}) {
            type(two.txt_10_single1, c);
            type(two.txt_10_single2, r);
            t::click(two.pb_add1);
        }
        type(two.txt_10_combo1, "50");
        type(two.txt_10_combo2, "2");
        t::click(two.pb_add2);
        type(two.txt_101_single, "300");
        type(two.txt_102_single, "200");
        type(two.txt_101_combo, "50");
        t::click(two.pb_next);
        FRMNP3& three = p.page3();
        ASSERT_TRUE(three.visible());
        type(three.txt_single1, "150");
        type(three.txt_single2, "100");
        t::click(three.pb_add1);
        type(three.txt_joint1, "100");
        type(three.txt_avg1, "40");
        type(three.txt_general, "300");
        type(three.txt_school, "50");
        type(three.txt_insti, "40");
        t::click(three.pb_next);
        ASSERT_TRUE(p.page4().visible());
    }

    void scheme(FRMNP4& f, int block, const Strings& v) {
        ui::TextBox* boxes[3][7] = {
            {&f.txt_scheme1, &f.txt_cover_price1, &f.txt_sub_rate1, &f.txt_value1, &f.txt_max_del1, &f.txt_other1,
             &f.txt_no_copies1},
            {&f.txt_scheme2, &f.txt_cover_price2, &f.txt_sub_rate2, &f.txt_value2, &f.txt_max_del2, &f.txt_other2,
             &f.txt_no_copies2},
            {&f.txt_scheme3, &f.txt_cover_price3, &f.txt_sub_rate3, &f.txt_value3, &f.txt_max_del3, &f.txt_other3,
             &f.txt_no_copies3}};
        for (size_t i = 0; i < v.size(); ++i)
            if (!v[i].empty()) type(*boxes[block - 1][i], v[i]);
        t::click(block == 1 ? f.pb_add1 : block == 2 ? f.pb_add2 : f.pb_add3);
    }
};

TEST_F(WalkToTheEnd, PagesOneToSevenOneWalkedSavedAndRestored) {
    pagesOneToThree();

    // Page 4: two single copy schemes, one joint, one institutional (40 of 1000 is within 5 %).
    FRMNP4& four = p.page4();
    scheme(four, 1, {"Annual", "5.00", "4", "0.50", "", "", "150"});
    scheme(four, 1, {"Half-yearly", "5", "4.50", "", "0.25", "", "100"});
    scheme(four, 2, {"With weekly", "8", "6", "1", "", "", "100"});
    scheme(four, 3, {"Schools", "5", "3", "", "", "0.20", "40"});
    EXPECT_EQ(four.lbl_total1.caption(), "250");
    EXPECT_EQ(four.listview1.subItem(0, 4), "1");
    EXPECT_EQ(four.listview1.subItem(0, 8), "3.5");
    t::click(four.pb_next);

    // Page 5: 10 D of 60 makes item 11 equal to item 9.
    FRMNP5& five = p.page5();
    ASSERT_TRUE(five.visible());
    EXPECT_EQ(five.lbl_total.caption(), "940");
    type(five.txt_airlines, "20");
    type(five.txt_misc1, "Hospitals");
    type(five.txt_others1, "40");
    type(five.wasterateTxt, "4.50");
    t::leave(five.wasterateTxt);
    EXPECT_EQ(five.lbl_total.caption(), "1000");
    t::click(five.pb_next);

    // Page 6: A + B, the combo row, D and the cover-price rows, all in step with pages 1 to 3.
    FRMNP6& six = p.page6();
    ASSERT_TRUE(six.visible());
    type(six.txt_12_a, "400");
    type(six.txt_12_b, "100");
    type(six.txt_12_combo_copy, "Weekly magazine");
    type(six.txt_12_combo_copies, "50");
    type(six.txt_12_combo_coverprice, "3");
    t::click(six.pb_add1);
    type(six.txt_12_d1, "300");
    type(six.txt_12_d2, "60");
    type(six.txt_12_d3, "30");
    type(six.txt_13_coverprice, "5.00");
    type(six.txtCPPubdays, "153");
    type(six.txt_13_avg, "153000");
    t::click(six.pb_add2);
    type(six.txt_13_coverprice, "6");
    type(six.txtCPPubdays, "31");
    type(six.txt_13_avg, "31000");
    t::click(six.pb_add2);
    EXPECT_EQ(six.lblTotalCopies.caption(), "184000");
    EXPECT_EQ(six.qualsubcpricetot.caption(), "390");
    t::click(six.pb_next);

    // Page 7: item 14.
    FRMNP7& seven = p.page7();
    ASSERT_TRUE(seven.visible());
    type(seven.txt_single1, "5");
    type(seven.txt_single2, "3");
    type(seven.txt_combo1, "2");
    type(seven.txt_single_sale, "8");
    type(seven.txt_combo_sale, "2");
    type(seven.txt_free_comp, "10");
    t::leave(seven.txt_free_comp);
    EXPECT_EQ(seven.lbl_summary_total.caption(), "20");
    t::click(seven.pb_next);

    // Page 7-1: two rows added, the first deleted.
    FRMNP71& last = p.page71();
    ASSERT_TRUE(last.visible());
    const Strings row1 = {"5.00", "1.50", "3.50", "12", "24", "20", "45", "1500", "60", "110", "95", "4.6", "12",
                          "0.055", "0.66", "1.32", "1.10"};
    const Strings row2 = {"6", "1.80", "4.20", "16", "32", "28", "45", "1500", "75", "140", "125", "4.6", "12",
                          "0.055", "0.88", "1.76", "1.54"};
    for (const Strings& row : {row1, row2}) {
        for (size_t i = 0; i < row.size(); ++i) type(*last.boxes[i], row[i]);
        t::click(last.pb_add1);
    }
    t::select(last.listview1, {0});
    t::click(last.pb_delete1);
    ASSERT_EQ(last.listview1.count(), 1);
    EXPECT_EQ(last.listview1.item(0).text, "2");

    for (const char* name : kFiles)
        EXPECT_EQ(file(name), readBytes(vlmtest::fixturePath(std::string("newspaper/") + name))) << name;

    // Back down to page 4 and forward again: every entry kept, the files written again alike.
    const Strings kept4 = entries(four), kept5 = entries(five), kept6 = entries(six), kept7 = entries(seven),
                  kept71 = entries(last);
    t::click(last.pb_back);
    t::click(seven.pb_back);
    t::click(six.pb_back);
    t::click(five.pb_back);
    ASSERT_TRUE(four.visible());
    for (ui::CommandButton* next : {&four.pb_next, &five.pb_next, &six.pb_next, &seven.pb_next}) t::click(*next);
    ASSERT_TRUE(last.visible());
    EXPECT_EQ(entries(four), kept4);
    EXPECT_EQ(entries(five), kept5);
    EXPECT_EQ(entries(six), kept6);
    EXPECT_EQ(entries(seven), kept7);
    EXPECT_EQ(entries(last), kept71);
    for (const char* name : kFiles)
        EXPECT_EQ(file(name), readBytes(vlmtest::fixturePath(std::string("newspaper/") + name))) << name;
    // Page 7-1's rows are written by the submission; its save stands in for it here.
    p.app().dispatch([&] { EXPECT_TRUE(last.SavePage()); });
    for (const char* name : {"NPtemp71.txt", "NP71_flex1.txt"})
        EXPECT_EQ(file(name), readBytes(vlmtest::fixturePath(std::string("newspaper/") + name))) << name;

    // The next run: fresh pages filled from the files, page 1 shown.
    p.start();
    p.openThroughLauncher("1003", "Lucknow", 1);
    EXPECT_TRUE(p.page1().visible());
    for (const char* page : {"FRMNP4", "FRMNP5", "FRMNP6", "FRMNP7", "FRMNP71"}) EXPECT_FALSE(p.shown(page)) << page;
    EXPECT_EQ(entries(p.page4()), kept4);
    // Page 5's boxes come back as they were left: an empty box empty, 4.50 as 4.50.
    EXPECT_EQ(entries(p.page5()), kept5);
    // The entry rows of pages 6 and 7-1 are working space: the restored pages start them empty.
    auto emptied = [](Strings kept, const std::string& box) {
        for (std::string& e : kept)
            if (e.rfind(box + "=", 0) == 0) e = box + "=";
        return kept;
    };
    EXPECT_EQ(entries(p.page6()), emptied(kept6, "txt_13_coverprice"));
    EXPECT_EQ(entries(p.page7()), kept7);
    Strings want71 = emptied(kept71, "txt_coverprice");
    for (std::string& e : want71)
        if (e.rfind("listview1:2|", 0) == 0) e.replace(0, 11, "listview1:1");  // numbered afresh
    EXPECT_EQ(entries(p.page71()), want71);
}

// The figures of pages 4 and 6 in one table: the discount and balance that each
// block's order of steps leaves, the rounded total of two scheme rows of 2.5
// copies, and the copies per publishing day of a cover-price row.
TEST_F(WalkToTheEnd, FiguresOfPages4And6) {
    p.openThroughLauncher();
    FRMNP4& four = p.page4();
    FRMNP6& six = p.page6();
    p.page1().lbl_7_total.setCaption("1000000");
    p.page1().lbl_8_total.setCaption("184");
    p.page3().lbl_single_total.setCaption("1000");
    auto leaveOrder = [&](int block, const char* price) {
        ui::TextBox& cover = block == 1 ? four.txt_cover_price1 : four.txt_cover_price2;
        ui::TextBox& rate = block == 1 ? four.txt_sub_rate1 : four.txt_sub_rate2;
        ui::TextBox& discount = block == 1 ? four.txt_discount1 : four.txt_discount2;
        ui::TextBox& balance = block == 1 ? four.txt_bal_amt1 : four.txt_bal_amt2;
        p.app().dispatch([&] { four.show(); });
        type(rate, "80");
        type(cover, "100");
        t::leave(cover);  // discount 20, balance 80
        p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
        type(cover, price);
        t::leave(cover);
        return discount.text() + " " + balance.text();
    };
    auto twoSchemes = [&](const char* copies) {
        p.app().dispatch([&] { four.show(); });
        for (int i = 0; i < 2; ++i) {
            type(four.txt_scheme1, "S");
            type(four.txt_cover_price1, "10");
            type(four.txt_sub_rate1, "8");
            type(four.txt_no_copies1, copies);
            t::click(four.pb_add1);
        }
        return four.lbl_total1.caption();
    };
    auto perDay = [&](const char* copies, const char* days) {
        p.app().dispatch([&] { six.show(); });
        type(six.txt_13_coverprice, "5");
        type(six.txtCPPubdays, days);
        type(six.txt_13_avg, copies);
        t::click(six.pb_add2);
        return six.ListView2.subItem(six.ListView2.count() - 1, 4);
    };
    const struct {
        const char* what;
        std::function<std::string()> figure;
        const char* expected;
    } table[] = {
        {"block 1 checks first: a refused price leaves the discount, the balance from an empty price",
         [&] { return leaveOrder(1, "xyz"); }, "20 80"},
        {"block 2 checks last: the refused price's 0 reaches the discount and the balance",
         [&] { return leaveOrder(2, "xyz"); }, "-80 80"},
        {"two rows of 2.5 copies", [&] { return twoSchemes("2.5"); }, "4"},
        {"7 copies over 2 days", [&] { return perDay("7", "2"); }, "4"},
        {"5 copies over 2 days", [&] { return perDay("5", "2"); }, "2"},
        {"100 copies over 3 days", [&] { return perDay("100", "3"); }, "33"},
    };
    for (const auto& row : table) EXPECT_EQ(row.figure(), row.expected) << row.what;
}

}  // namespace
}  // namespace newspapertest
