// The totals of the newspaper pages with figures at the limit of a box (15
// significant digits): each is the exact sum of what it adds (the rounded list
// totals round each running sum, halves to the even neighbour), however many
// digits that takes, and the page record carries it as summed.
#include <functional>

#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

// Fifteen nines, an odd whole number. One of them fits a double exactly, but 13 of them make
// 12999999999999987, which is odd and above 2^53 (9007199254740992), where doubles hold only even
// whole numbers. Sums kept in binary floating point would therefore miss the expected texts below.
const std::string kMax = "999999999999999";

// Leaving the box is part of the entry, so whatever the page does on leaving has run before a
// total is read. The list cases use t::type alone, since there a click on the add button follows.
void enter(ui::TextBox& box, const std::string& text) {
    t::type(box, text);
    t::leave(box);
}

// Hands back the page it was given, so a case can show a page and bind it in one statement. The
// reference is into the running Program and must not outlive it.
template <typename Page>
Page& shown(Program& p, Page& page) {
    p.app().dispatch([&] { page.show(); });
    return page;
}

TEST(NewspaperTotals, EveryTotalIsTheExactSumAtTheBoxesLimits) {
    struct Case {
        const char* what;
        // Runs once, on a Program already opened through the launcher. Any dialog a step raises
        // has to be expected inside the step, before the action that raises it.
        std::function<std::string(Program&)> steps;  // gives the total's text
        // Compared as text, so an exponent, a grouping mark or a trailing zero would fail the case
        // as surely as a wrong digit.
        std::string total;
    };
    const Case cases[] = {
        {"page 1, item 7",
         [](Program& p) {
             // Six boxes of 99999999999999.9 give 599999999999999.4, which is 16 digits, one more
             // than a box takes.
             for (ui::TextBox* b : p.page1().txt7) enter(*b, "99999999999999.9");
             return p.page1().lbl_7_total.caption();
         },
         "599999999999999.4"},
        {"page 1, item 8",
         [](Program& p) {
             for (ui::TextBox* b : p.page1().txt7) enter(*b, "1");
             for (ui::TextBox* b : p.page1().txt8) enter(*b, "99999999999999.9");
             return p.page1().lbl_8_total.caption();
         },
         "599999999999999.4"},
        {"page 2, the copies of 10 A after a deletion",
         [](Program& p) {
             FRMNP2& f = shown(p, p.page2());
             // All three rows add to 1999999999999998.5. Deleting row 0 leaves 0.5 +
             // 999999999999999 = 999999999999999.5.
             for (const std::string& copies : {kMax, std::string("0.5"), kMax}) {
                 t::type(f.txt_10_single1, copies);
                 t::type(f.txt_10_single2, "10");
                 t::click(f.pb_add1);
             }
             // Read before the deletion, because the same label shows both totals.
             const std::string added = f.lbl_10_single.caption();
             t::select(f.listview1, {0});
             t::click(f.pb_delete1);
             return added + " " + f.lbl_10_single.caption();
         },
         "1999999999999998.5 999999999999999.5"},
        {"page 2, the bands of 10 A",
         [](Program& p) {
             FRMNP2& f = shown(p, p.page2());
             enter(f.txt_101_single, kMax);
             enter(f.txt_102_single, kMax);
             enter(f.txt_103_single, "0.5");
             return f.lbl_10_total_single.caption();
         },
         "1999999999999998.5"},
        {"page 3, an offer's rounded total",
         [](Program& p) {
             FRMNP3& f = shown(p, p.page3());
             t::type(f.txt_single1, kMax);
             // Twelve rows and the one figure in txt_single1 make 13 times kMax. Every running sum
             // is whole, so the rounding changes nothing here.
             for (int i = 0; i < 12; ++i) {
                 t::type(f.txt_single2, kMax);
                 t::click(f.pb_add1);
             }
             return f.lbl_single_total.caption();
         },
         "12999999999999987"},
        {"page 3, the subscription categories",
         [](Program& p) {
             FRMNP3& f = shown(p, p.page3());
             enter(f.txt_general, kMax);
             enter(f.txt_school, "0.5");
             return f.LBL_TOTAL.caption();
         },
         "999999999999999.5"},
        {"page 4, a scheme's copies",
         [](Program& p) {
             FRMNP4& f = shown(p, p.page4());
             for (int i = 0; i < 13; ++i) {
                 // Only the first pair names its type, with a const char* as its second member.
                 // The braced ones convert to that type, which is why kMax goes in through
                 // c_str().
                 for (auto [box, text] : {std::pair{&f.txt_scheme1, "A"}, {&f.txt_cover_price1, "10"},
                                          {&f.txt_sub_rate1, "5"}, {&f.txt_no_copies1, kMax.c_str()}})
                     t::type(*box, text);
                 p.dialogs.expect(ui::Answer::OK);  // more than page 3's total
                 t::click(f.pb_add1);
             }
             return f.lbl_total1.caption();
         },
         "12999999999999987"},
        {"page 5, institutional sales and the summary",
         [](Program& p) {
             FRMNP5& f = shown(p, p.page5());
             enter(f.txt_airlines, kMax);
             enter(f.txt_body_corp, kMax);
             enter(f.txt_hotels, "0.5");
             // Only these three figures are entered, so the subtotal and the page's summary must
             // agree.
             return f.txt_others4.text() + " " + f.lbl_total.caption();
         },
         "1999999999999998.5 1999999999999998.5"},
        {"page 6, 12 A + B",
         [](Program& p) {
             FRMNP6& f = shown(p, p.page6());
             enter(f.txt_12_a, kMax);
             p.dialogs.expect(ui::Answer::OK);  // more than page 2's single copy sales
             enter(f.txt_12_b, "0.5");
             return f.txt_12_a_total.text();
         },
         "999999999999999.5"},
        {"page 6, 12 D",
         [](Program& p) {
             FRMNP6& f = shown(p, p.page6());
             enter(f.txt_12_d1, kMax);
             enter(f.txt_12_d2, kMax);
             p.dialogs.expect(ui::Answer::OK);  // more than page 3's categories
             enter(f.txt_12_d3, "0.5");
             return f.qualsubcpricetot.caption();
         },
         "1999999999999998.5"},
        {"page 6, the combo copies",
         [](Program& p) {
             FRMNP6& f = shown(p, p.page6());
             for (int i = 0; i < 13; ++i) {
                 t::type(f.txt_12_combo_copy, "Evening Meridian");
                 t::type(f.txt_12_combo_copies, kMax);
                 t::type(f.txt_12_combo_coverprice, "5");
                 p.dialogs.expect(ui::Answer::OK);  // more than page 2's combo sales
                 t::click(f.pb_add1);
             }
             return f.lbl_total_combo.caption();
         },
         "12999999999999987"},
        {"page 7, 14 A and 14 C",
         [](Program& p) {
             FRMNP7& f = shown(p, p.page7());
             enter(f.txt_single1, kMax);
             enter(f.txt_single2, "0.5");
             enter(f.txt_single_sub, kMax);
             // Fifteen decimals added to fifteen whole digits need 30 digits in the total. The
             // spacing of doubles near 10^15 is 0.125, so this part would vanish in one.
             enter(f.txt_free_comp, "0.000000000000001");
             return f.lbl_single_total.caption() + " " + f.lbl_summary_total.caption();
         },
         "999999999999999.5 999999999999999.000000000000001"},
        {"page 2's record",
         [](Program& p) {
             FRMNP2& f = shown(p, p.page2());
             enter(f.txt_101_single, kMax);
             enter(f.txt_102_single, kMax);
             enter(f.txt_103_single, "0.5");
             p.dialogs.expect(ui::Answer::OK);  // "Data Saved !"
             t::click(f.pb_partial_save);
             const std::string record = readBytes(p.input(kKey + "NPtemp2.txt"));
             // The dollar signs on both sides make the match a whole field, not part of a longer
             // number. On a miss the record itself is returned, so the failure message prints it.
             return std::string(record.find("$1999999999999998.5$") != std::string::npos ? "kept" : record);
         },
         "kept"},
    };
    for (const auto& c : cases) {
        // A new Program for each case keeps one case's entries and expected dialogs out of the
        // next.
        Program p;
        p.openThroughLauncher();
        // EXPECT rather than ASSERT, so one wrong total does not hide the cases after it.
        EXPECT_EQ(c.steps(p), c.total) << c.what;
    }
}

}  // namespace
}  // namespace newspapertest
