// Pages 1 to 3 as a member walks them: page 1 filled, Next, page 2's rows and
// bands, Next, page 3's offers and categories, Partial Save, Back to page 1 and
// forward again; the files compared byte for byte; the program started again
// and the pages restored. Then records written otherwise and restored.
#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

// Edition Lucknow printed at Kanpur: the records put the edition first, the list rows the printing centre.
const std::string kKanpur = "1003" + kPeriod + "LucknowKanpurDailyAverage";

const char* const kFiles[] = {"NPtemp2.txt", "NP2_flex1.txt", "NP2_flex2.txt", "NPtemp3.txt",
                              "NP3_flex1.txt", "NP3_flex2.txt", "NP3_flex3.txt"};

// Every entry of page 2 and page 3 that the records keep.
Strings page2Entries(const FRMNP2& f) {
    Strings out;
    for (const ui::TextBox* b : {&f.txt_101_single, &f.txt_102_single, &f.txt_103_single, &f.txt_104_single,
                                 &f.txt_101_combo, &f.txt_102_combo, &f.txt_103_combo, &f.txt_104_combo})
        out.push_back(b->text());
    for (const ui::Label* l : {&f.lbl_10_single, &f.lbl_10_total_single, &f.lbl_10_combo, &f.lbl_10_total_combo})
        out.push_back(l->caption());
    for (const auto& r : rows(f.listview1)) out.push_back("A " + r);
    for (const auto& r : rows(f.ListView2)) out.push_back("B " + r);
    return out;
}
Strings page3Entries(const FRMNP3& f) {
    Strings out;
    for (const ui::TextBox* b : {&f.txt_single1, &f.txt_joint1, &f.txt_avg1, &f.txt_general, &f.txt_school,
                                 &f.txt_insti, &f.txt_others})
        out.push_back(b->text());
    for (const ui::Label* l : {&f.lbl_single_total, &f.lbl_joint_total, &f.lbl_avg_total, &f.LBL_TOTAL})
        out.push_back(l->caption());
    for (const auto& r : rows(f.listview1)) out.push_back("I " + r);
    for (const auto& r : rows(f.ListView2)) out.push_back("II " + r);
    for (const auto& r : rows(f.ListView3)) out.push_back("III " + r);
    return out;
}

class Walk : public ::testing::Test {
protected:
    Program p;

    // Page 1 with an average of 1000 copies a day over the half-year.
    void fillPage1(FRMNP1& f) {
        t::choose(f.cmbPrinterName, "Kapoor Iyer and Co - Pune");
        const int days[6] = {31, 31, 30, 31, 30, 31};
        for (int r = 0; r < 6; ++r) {
            t::type(*f.txt7[r], std::to_string(1000 * days[r]));
            t::type(*f.txt8[r], std::to_string(days[r]));
        }
    }
    void add(ui::TextBox& copies, ui::TextBox& rate, ui::CommandButton& button, const std::string& c,
             const std::string& r) {
        t::type(copies, c);
        t::type(rate, r);
        t::click(button);
    }
    std::string file(const std::string& name) { return readBytes(p.input(kKanpur + name)); }
};

TEST_F(Walk, PagesOneToThreeWalkedSavedAndRestoredInTheNextRun) {
    FRMNP1& one = p.openThroughLauncher("1003", "Lucknow", 1);
    ASSERT_EQ(one.lblPrintingCentre.caption(), "Kanpur");
    fillPage1(one);
    t::click(one.pb_next);
    ASSERT_EQ(one.lbl_total.caption(), "1000");
    FRMNP2& two = p.page2();
    ASSERT_TRUE(two.visible());

    // Page 2: three rows of 10 (A), the second deleted; two rows of 10 (B); the bands.
    add(two.txt_10_single1, two.txt_10_single2, two.pb_add1, "600", "5");
    add(two.txt_10_single1, two.txt_10_single2, two.pb_add1, "300", "");
    add(two.txt_10_single1, two.txt_10_single2, two.pb_add1, "100", "12.5");
    t::select(two.listview1, {1});
    t::click(two.pb_delete1);
    add(two.txt_10_combo1, two.txt_10_combo2, two.pb_add2, "50", "2");
    add(two.txt_10_combo1, two.txt_10_combo2, two.pb_add2, "30", "2.5");
    t::type(two.txt_101_single, "400");
    t::type(two.txt_102_single, "200");
    t::type(two.txt_103_single, "100");
    t::type(two.txt_104_single, "NIL");
    t::type(two.txt_101_combo, "80");
    t::click(two.pb_next);
    FRMNP3& three = p.page3();
    ASSERT_TRUE(three.visible());
    EXPECT_FALSE(two.visible());

    // Page 3: [I] 100 direct and rows of 200 and 50.5; [II] "NIL" and a row of 40; [III] 9.5; the categories.
    t::type(three.txt_single1, "100");
    add(three.txt_single2, three.txt_single_trade, three.pb_add1, "200", "10");
    add(three.txt_single2, three.txt_single_trade, three.pb_add1, "50.5", "");
    t::type(three.txt_joint1, "NIL");
    add(three.txt_joint2, three.txt_joint_trade, three.pb_add2, "40", "7");
    t::type(three.txt_avg1, "9.5");
    t::leave(three.txt_avg1);
    EXPECT_EQ(three.lbl_single_total.caption(), "350");
    EXPECT_EQ(three.lbl_joint_total.caption(), "40");
    EXPECT_EQ(three.lbl_avg_total.caption(), "10");
    t::type(three.txt_general, "300");
    t::type(three.txt_school, "60");
    t::type(three.txt_insti, "NIL");
    t::type(three.txt_others, "40");
    t::leave(three.txt_others);
    EXPECT_EQ(three.LBL_TOTAL.caption(), "400");
    p.dialogs.expect("Data Saved !", "prjVLM", Icon::None);
    t::click(three.pb_partial_save);
    EXPECT_TRUE(three.visible());

    for (const char* name : kFiles)
        EXPECT_EQ(file(name), readBytes(vlmtest::fixturePath(std::string("newspaper/") + name))) << name;

    // Back to page 1 and forward again: every entry is kept.
    const Strings kept2 = page2Entries(two), kept3 = page3Entries(three);
    t::click(three.pb_back);
    EXPECT_TRUE(two.visible());
    t::click(two.pb_back);
    EXPECT_TRUE(one.visible());
    t::click(one.pb_next);
    EXPECT_EQ(page2Entries(two), kept2);
    t::click(two.pb_next);
    EXPECT_TRUE(three.visible());
    EXPECT_EQ(page3Entries(three), kept3);
    // Page 3's Next: both checks pass, the page is saved again and page 4 is shown.
    t::click(three.pb_next);
    EXPECT_TRUE(p.shown("FRMNP4"));
    EXPECT_FALSE(three.visible());
    for (const char* name : kFiles)
        EXPECT_EQ(file(name), readBytes(vlmtest::fixturePath(std::string("newspaper/") + name))) << name;

    // The next run: fresh pages filled from the files, page 1 shown.
    p.start();
    p.openThroughLauncher("1003", "Lucknow", 1);
    EXPECT_TRUE(p.page1().visible());
    EXPECT_FALSE(p.shown("FRMNP2"));
    EXPECT_FALSE(p.shown("FRMNP3"));
    Strings want2 = kept2;
    // The band boxes come back as they were left, "NIL" and empty ones too; the rows are numbered afresh.
    ASSERT_EQ(want2[13], "A 3:100:12.5");
    want2[13] = "A 2:100:12.5";
    EXPECT_EQ(page2Entries(p.page2()), want2);
    EXPECT_EQ(page3Entries(p.page3()), kept3);  // a category's "NIL" too
    EXPECT_EQ(p.page3().txt_joint1.text(), "NIL");
}

TEST_F(Walk, RecordsWrittenOtherwiseAreRestoredAsTheyStand) {
    const std::string rowHead = "\"2026-2$1003$Lucknow$Lucknow$";  // centre and edition alike here
    auto record3 = [&](const std::string& volume, const std::string& cert) {
        return "\"" + volume + "$" + cert + "$Lucknow$Lucknow$100$flex1$130$NIL$flex2$7$$flex3$0$130$007$$NIL$137\"\r\n";
    };
    const struct {
        const char* what;
        std::string temp3;
        std::vector<std::pair<std::string, std::string>> rowFiles;
        Strings page3;  // txt_single1, txt_joint1, txt_avg1, 4 categories, 4 totals, rows
    } cases[] = {
        {"a whole record, rows stored as 2 and 2",
         record3("2026-2", "1003"),
         {{"NP3_flex1.txt", rowHead + "2$20$5\"\r\n" + rowHead + "2$10$\"\r\n"},
          {"NP3_flex2.txt", rowHead + "1$7$1%25\"\r\n"},
          {"NP3_flex3.txt", ""}},
         {"100", "NIL", "", "130", "007", "", "NIL", "130", "7", "0", "137", "I 1:20:5", "I 2:10:", "II 1:7:1%"}},
        {"another period",
         record3("2026-1", "1003"),
         {{"NP3_flex1.txt", rowHead + "1$20$5\"\r\n"}, {"NP3_flex2.txt", ""}, {"NP3_flex3.txt", ""}},
         {"", "", "", "", "", "", "", "0", "0", "0", "0"}},
        {"another certificate",
         record3("2026-2", "1004"),
         {{"NP3_flex1.txt", rowHead + "1$20$5\"\r\n"}, {"NP3_flex2.txt", ""}, {"NP3_flex3.txt", ""}},
         {"", "", "", "", "", "", "", "0", "0", "0", "0"}},
        {"rows of another certificate are passed over",
         record3("2026-2", "1003"),
         {{"NP3_flex1.txt", "\"2026-2$1004$Lucknow$Lucknow$1$20$5\"\r\n" + rowHead + "2$10$\"\r\n"},
          {"NP3_flex2.txt", ""},
          {"NP3_flex3.txt", ""}},
         {"100", "NIL", "", "130", "007", "", "NIL", "130", "7", "0", "137", "I 1:10:"}},
        {"without the second list's file the restore stops after txt_joint1",
         record3("2026-2", "1003"),
         {{"NP3_flex1.txt", ""}, {"NP3_flex3.txt", ""}},
         {"100", "NIL", "", "", "", "", "", "130", "0", "0", "0"}},
    };
    for (const auto& c : cases) {
        for (const char* name : {"NP3_flex1.txt", "NP3_flex2.txt", "NP3_flex3.txt"}) fs::remove(p.input(kKey + name));
        writeBytes(p.input(kKey + "NPtemp3.txt"), c.temp3);
        for (const auto& [name, text] : c.rowFiles) writeBytes(p.input(kKey + name), text);
        // The launcher restores page 1's record first, then the later pages.
        writeBytes(p.input(kKey + "NPtemp1.txt"), readBytes(vlmtest::fixturePath("newspaper/NPtemp1.txt")));
        p.openThroughLauncher();
        FRMNP3& f = p.page3();
        Strings got = {f.txt_single1.text(), f.txt_joint1.text(), f.txt_avg1.text(),
                       f.txt_general.text(), f.txt_school.text(), f.txt_insti.text(),
                       f.txt_others.text(),  f.lbl_single_total.caption(), f.lbl_joint_total.caption(),
                       f.lbl_avg_total.caption(), f.LBL_TOTAL.caption()};
        for (const auto& r : rows(f.listview1)) got.push_back("I " + r);
        for (const auto& r : rows(f.ListView2)) got.push_back("II " + r);
        for (const auto& r : rows(f.ListView3)) got.push_back("III " + r);
        EXPECT_EQ(got, c.page3) << c.what;
        EXPECT_TRUE(p.page1().visible()) << c.what;
        EXPECT_FALSE(f.visible()) << c.what;
    }
}

}  // namespace
}  // namespace newspapertest
