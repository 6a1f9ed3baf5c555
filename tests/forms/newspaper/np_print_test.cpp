// The printable certificate of the newspaper return, <key>NPtoPrintyellow.htm:
// the whole file of a small return against its fixture, the value displays,
// the printed-page breaks, and when Submit writes it (Yes only, before the
// record; a failing write reported, nothing after it written).
#include <functional>
#include <regex>

#include "forms/common/logo.h"
#include "forms/newspaper/np_print.h"
#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

// Drives the newspaper return from an opened certificate to its printed HTML and checks the result
// by text search or byte comparison. Setup opens the certificate through the launcher, and tests
// then put values straight into the controls of the pages, totals included. Two roads lead to the
// output: pressing Submit on page 7-1, which leaves files in the output folder, and asking for the
// HTML as a string, which needs no dialogs. On the Submit road the expected boxes must be queued,
// in the order they appear, before the button is pressed. The pages belong to one program per
// test, so values set earlier in a test stay until overwritten.
class Printable : public ::testing::Test {
protected:
    Program p;
    // Null until SetUp has run; the path helpers and fill() dereference it. It points at a form
    // the application holds, so it must not be deleted here.
    FRMNP1* one = nullptr;

    void SetUp() override { one = &p.openThroughLauncher(); }

    // The three paths share the output folder and page 1's key and differ only in their endings.
    // The key is read from the page at each call, so a path follows the certificate then open.
    std::string printable() const { return p.out + "/" + one->FileKey() + "NPtoPrintyellow.htm"; }
    std::string record() const { return p.out + "/" + one->FileKey() + "NPyellow.htm"; }
    std::string pdf() const { return p.out + "/" + one->FileKey() + "NPYellow.pdf"; }
    // Builds the certificate from what the pages hold at the moment of the call. A test can change
    // one control and call again without Submit, its questions or its files.
    std::string text() { return forms::npprint::printableCertificate(p.app()); }
    void ask(ui::Answer answer) { p.dialogs.expect("Do you want to SAVE", "prjVLM", Icon::None, answer); }
    // Showing the page and pressing its button are two separate events, so the page is already up
    // when the click arrives. The boxes that the click raises must have been queued by ask() and,
    // where processing finishes, completes().
    void submit() {
        run(p, [&] { p.page71().show(); });
        run(p, [&] { t::click(p.page71().pb_submit); });
    }
    // Both Yes and No end with these two boxes, because the PDF is made in either case. Cancel and
    // a failing write do not reach them, so those tests leave this call out.
    void completes() {
        p.dialogs.expect("Print file saved as " + pdf(), "prjVLM", Icon::None);
        p.dialogs.expect("Procesing Complete!", "prjVLM", Icon::None);
    }

    // A small return: a few entries on every page, some lists left empty.
    void fill() {
        // The address apraudit.txt gives the firm as the certificate is submitted.
        const std::string auditors = readBytes(p.input("apraudit.txt"));
        // The entry's parts are separated by "#", and firm and city come first. The replacement
        // keeps those two, so "Kapoor Iyer and Co - Pune" still names the same firm, and changes
        // only the address. SetUp has already opened page 1 when the file is rewritten.
        const std::string pune = "Kapoor Iyer and Co#Pune#12 Prabhat Road#Lane 4#Erandwane#411004#";
        const size_t at = auditors.find(pune);
        // A fatal assertion in a helper returns from the helper alone: the failure is recorded,
        // but the calling test carries on with the pages unfilled.
        ASSERT_NE(at, std::string::npos);
        writeBytes(p.input("apraudit.txt"), auditors.substr(0, at) +
                                                "Kapoor Iyer and Co#Pune#14 Station Road#Shivaji#Nagar#411005#" +
                                                auditors.substr(at + pune.size()));
        t::choose(one->cmbPrinterName, "Kapoor Iyer and Co - Pune");
        one->txt_RNI.setText("UPENG/2001/1234");
        one->txt_address.setText("Ravi & Sons <Pvt> Ltd");
        one->txt_established.setText("1950");
        one->txt_single_copy.setText("Rs. 5.50");
        one->txt_combo_copy.setText("");
        one->Txt_remark.setText("Sales rose by \"12%\" after the election");
        // The months mix plain figures with a zero, an empty box and a negative one. They agree
        // with the total set below: 31000 + 30500 + 29750 - 25 = 91225.
        const char* const copies[6] = {"31000", "0", "", "30500", "29750", "-25"};
        for (size_t m = 0; m < 6; ++m) {
            one->txt7[m]->setText(copies[m]);
            one->txt8[m]->setText(m == 1 ? "0" : "31");
            one->lbl9[m]->setCaption(m == 1 ? "0" : "1000");
        }
        // Five months of 31 make 155, and 91225 / 155 = 588.5, which rounds to 589. Pages 2, 5 and
        // 6 repeat that 589, so changing a month here means changing their figures and the fixture
        // too.
        one->lbl_7_total.setCaption("91225");
        one->lbl_8_total.setCaption("155");
        one->lbl_total.setCaption("589");

        FRMNP2& two = p.page2();
        // The three rows add up to the 589 beneath them (300 + 200 + 89), as do the 500 and 89 in
        // the boxes. The last cells cover a fraction, a zero and an empty text.
        two.listview1.addItem("1", {"300", "12.5"});
        two.listview1.addItem("2", {"200", "0"});
        two.listview1.addItem("3", {"89", ""});
        two.lbl_10_single.setCaption("589");
        two.txt_101_single.setText("500");
        two.txt_102_single.setText("89");
        two.txt_103_single.setText("0");
        two.txt_104_single.setText("0");
        two.lbl_10_total_single.setCaption("589");
        two.lbl_10_combo.setCaption("0");
        for (ui::TextBox* b : {&two.txt_101_combo, &two.txt_102_combo, &two.txt_103_combo, &two.txt_104_combo})
            b->setText("0");
        two.lbl_10_total_combo.setCaption("0");

        FRMNP3& three = p.page3();
        three.txt_single1.setText("40");
        three.listview1.addItem("1", {"10", "5"});
        three.lbl_single_total.setCaption("50");
        three.txt_joint1.setText("0");
        three.lbl_joint_total.setCaption("0");
        three.txt_avg1.setText("");
        three.lbl_avg_total.setCaption("0");
        three.txt_general.setText("50");
        three.txt_school.setText("0");
        three.txt_insti.setText("0");
        three.txt_others.setText("0");
        three.LBL_TOTAL.setCaption("50");

        p.page4().listview1.addItem("1", {"Annual <gift>", "5.50", "1500", "507.5", "100", "0", "", "407.5", "0"});

        // The figures hang together: 5 + 3 gives the 8 in txt_others4, which returns in
        // txt_insti_sale, and 589 + 50 + 8 gives the total of 647.
        FRMNP5& five = p.page5();
        five.txt_airlines.setText("5");
        five.txt_body_corp.setText("0");
        five.txt_edu_insti.setText("");
        five.txt_hotels.setText("0");
        five.txt_libraries.setText("0");
        five.txt_misc1.setText("Clubs");
        five.txt_others1.setText("0");
        five.txt_misc2.setText("");
        five.txt_others2.setText("3");
        five.txt_misc3.setText("");
        five.txt_others3.setText("0");
        five.txtMisc.setText("0");
        five.txt_others4.setText("8");
        five.wasterateTxt.setText("12.75");
        five.txt_single.setText("589");
        five.txt_combo.setText("0");
        five.txt_single_sub.setText("50");
        five.txt_joint_sub.setText("0");
        five.txt_insti_sub.setText("0");
        five.txt_insti_sale.setText("8");
        five.lbl_total.setCaption("647");

        FRMNP6& six = p.page6();
        six.txt_12_a.setText("400");
        six.txt_12_b.setText("189");
        six.listview1.addItem("1", {"Weekly & Co", "0", "7.00"});
        six.lbl_total_combo.setCaption("0");
        six.txt_12_d1.setText("50");
        six.txt_12_d2.setText("0");
        six.txt_12_d3.setText("0");
        six.qualsubcpricetot.setCaption("50");
        six.ListView2.addItem("1", {"5.50", "155", "91225", "589"});

        FRMNP7& seven = p.page7();
        // The loop also zeroes txt_single2, so its 1200 has to be set afterwards or it would be
        // lost.
        for (ui::TextBox* b : {&seven.txt_single1, &seven.txt_single2, &seven.txt_single3, &seven.txt_combo1,
                               &seven.txt_combo2, &seven.txt_combo3, &seven.txt_single_sale, &seven.txt_combo_sale,
                               &seven.txt_single_sub, &seven.txt_joint_sub, &seven.txt_insti_sub,
                               &seven.txt_insti_sale})
            b->setText("0");
        seven.txt_single2.setText("1200");
        seven.lbl_single_total.setCaption("1200");
        seven.lbl_combo_total.setCaption("0");
        seven.txt_free_comp.setText("150");
        seven.lbl_summary_total.setCaption("150");

        // One row with all seventeen cells, consistent in itself: 5.50 less 30% is 3.85; 12, 24
        // and 16 times 5 give 60, 120 and 80; the same three times 0.06 give 0.72, 1.44 and 0.96.
        p.page71().listview1.addItem("1", {"5.50", "30%", "3.85", "12", "24", "16", "45", "A2", "60", "120", "80",
                                           "5", "12", "0.06", "0.72", "1.44", "0.96"});
    }
};

TEST_F(Printable, SubmitYesWritesTheWholeCertificateAsTheFixtureHasIt) {
    fill();
    ask(ui::Answer::Yes);
    completes();
    submit();
    EXPECT_FALSE(p.dialogs.pending());

    std::string bytes = readBytes(printable());
    // The logo's address comes from the running program, whose folder is a fresh temporary copy in
    // each test. A fixed word takes its place so that the rest can be compared byte for byte.
    const std::string logo = "\"" + forms::common::logoAddress(p.app()) + "\"";
    const size_t at = bytes.find(logo);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, logo.size(), "\"LOGO\"");
    // The output is stored before the comparison, so it can be set beside the fixture when the two
    // differ.
    fs::create_directories(VLM_TEST_OUTPUT_DIR);
    writeBytes(std::string(VLM_TEST_OUTPUT_DIR) + "/NPtoPrintyellow.htm", bytes);
    EXPECT_EQ(bytes, readBytes(vlmtest::fixturePath("newspaper/NPtoPrintyellow.htm")));

    // Every line ends in CR LF.
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
    EXPECT_TRUE(fs::exists(record()));
    EXPECT_TRUE(fs::exists(pdf()));
}

TEST_F(Printable, NoAndCancelWriteNoPrintableCopy) {
    fill();
    // Cancel comes first because it leaves page 7-1 open with nothing written, so the same return
    // can be submitted again with No.
    ask(ui::Answer::Cancel);
    submit();
    EXPECT_FALSE(fs::exists(printable()));
    EXPECT_TRUE(p.shown("FRMNP71"));

    ask(ui::Answer::No);
    completes();
    submit();
    EXPECT_FALSE(fs::exists(printable()));
    EXPECT_FALSE(fs::exists(record()));
    EXPECT_TRUE(fs::exists(pdf()));
}

TEST_F(Printable, AFailingWriteIsReportedAndNeitherTheRecordNorThePdfFollows) {
    fill();
    fs::create_directories(printable());  // the copy cannot be written over a folder
    ask(ui::Answer::Yes);
    p.dialogs.expect(ui::Answer::OK);  // the "Error" box
    submit();
    // The question and the error are the only boxes; a third would mean that processing went on
    // after the failed write.
    ASSERT_EQ(p.dialogs.boxes().size(), 2u);
    EXPECT_EQ(p.dialogs.boxes()[1].title, "Error");
    EXPECT_FALSE(fs::exists(record()));
    EXPECT_FALSE(fs::exists(pdf()));
    EXPECT_TRUE(p.shown("FRMNP71"));
    EXPECT_FALSE(p.page71().Timer1.enabled());
}

// What a value shows as: "-" for an empty entry or exactly "0" (a month, a
// band, a list's copies), the figure display (the number the text begins
// with) for the totals, "as entered" values escaped.
TEST_F(Printable, ValueDisplays) {
    // A case passes when before, shown and after stand next to each other anywhere in the output,
    // so the surrounding text must be distinctive enough to single out one place.
    struct Case {
        std::function<void(const std::string&)> set;
        std::string value;
        std::string before;  // the text just before the shown value
        std::string shown;
        std::string after;
    };
    const std::string month = "<tr><td WIDTH=500>July</td><td align=right WIDTH=110>";
    auto m7 = [&](const std::string& v) { one->txt7[0]->setText(v); };
    auto t7 = [&](const std::string& v) { one->lbl_7_total.setCaption(v); };
    auto cats = [&](const std::string& v) { p.page3().LBL_TOTAL.setCaption(v); };
    auto combo = [&](const std::string& v) { p.page2().lbl_10_total_combo.setCaption(v); };
    auto d = [&](const std::string& v) { p.page5().txt_others4.setText(v); };
    // Clearing the list first keeps it at one row however many cases use this setter. That row's
    // second cell is empty, which is what the second combos case looks at, while the first looks
    // at the total.
    auto combos = [&](const std::string& v) {
        p.page6().listview1.clear();
        p.page6().listview1.addItem("1", {"Weekly", "", "7.50"});
        p.page6().lbl_total_combo.setCaption(v);
    };
    auto waste = [&](const std::string& v) { p.page5().wasterateTxt.setText(v); };
    auto misc = [&](const std::string& v) { p.page5().txtMisc.setText(v); };
    auto price = [&](const std::string& v) { one->txt_single_copy.setText(v); };
    auto remark = [&](const std::string& v) { one->Txt_remark.setText(v); };
    // Here the value starts on a new line after the tag, unlike in catTotal, whose text is
    // otherwise the same; the line break keeps the two totals apart.
    const std::string dTotal = "<tr><td></td><td align=right><b>Total :</b>&nbsp;</td><td align=right><b>\r\n";
    const std::string catTotal = "<tr><td></td><td align=right><b>Total :</b>&nbsp;</td><td align=right><b>";
    const std::string comboTotal =
        "<tr><td width=20>&nbsp;</td><td colspan=2 align=right><b>Total :</b></td><td align=right><b>";
    // Only an empty text or exactly "0" gives a dash in a month: "00" and "Nil" count as zero but
    // show "0". Totals differ among themselves: page 1's shows a zero as "-", the categories' as
    // "0". Fractions round, 12.6 to 13, and negatives go in brackets.
    const Case cases[] = {
        {m7, "", month, "-", "</td></tr>"},
        {m7, "0", month, "-", "</td></tr>"},
        {m7, "00", month, "0", "</td></tr>"},
        {m7, "Nil", month, "0", "</td></tr>"},
        {m7, "1234", month, "1,234", "</td></tr>"},
        {m7, "1234567", month, "1,234,567", "</td></tr>"},
        {m7, "-25", month, "(25)", "</td></tr>"},
        {m7, "12.6", month, "13", "</td></tr>"},
        {m7, "12 copies", month, "12", "</td></tr>"},  // the number at the start of the text, as in the PDF
        {misc, "12 copies", "Miscellaneous&nbsp;</td><td align=right width=120>", "12", "</td></tr>"},
        {t7, "0", "<td width=120 align=right><b>", "-", "</b></td></tr>"},
        {t7, "91225", "<td width=120 align=right><b>", "91,225", "</b></td></tr>"},
        {cats, "0", catTotal, "0", "</b>&nbsp;</td></tr>"},
        {cats, "1500", catTotal, "1,500", "</b>&nbsp;</td></tr>"},
        {combo, "", "<td align=right><b>", "0", "</b></td></tr>\r\n</table>\r\n<!--- table for item 10 B (ii) ends"},
        {d, "0", dTotal, "0", "&nbsp;</b></td></tr>"},
        {d, "", dTotal, "0", "&nbsp;</b></td></tr>"},
        {combos, "0", comboTotal, "-", "</b></td></tr>"},
        {combos, "0", "Combo alongwith Weekly&nbsp;</td><td align=right>7.50</td><td align=right>", "-", "</td>"},
        {waste, "12.75", "(Rs.)", "13", "<br>"},
        {waste, "0", "(Rs.)", "-", "<br>"},
        {price, "Rs. 5.50 <b>&", "Single Copy : &nbsp;</b></td><td>", "Rs. 5.50 &lt;b&gt;&amp;", "</td>"},
        {remark, "a \"b\" > c", "<tr><td></td><td colspan=5>", "a &quot;b&quot; &gt; c", "</td></tr>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + "[" + c.value + "]");
        c.set(c.value);
        const std::string out = text();
        EXPECT_NE(out.find(c.before + c.shown + c.after), std::string::npos);
    }
}

// Item 9, 10 (C), 10 (E) and 14 begin printed pages; nothing else does.
TEST_F(Printable, PageBreaksBeforeItems9And10CAnd10EAnd14) {
    const std::string out = text();
    const std::regex pgBrk("<table width=620 border=0 class=\"pgBrk\">\r\n([^\r]*)");
    const Strings starts = {
        "<tr><td colspan=6><br>9. <font class=fontB>Average Monthly Qualifying Circulation",
        "<tr><td colspan=3><br><font class=fontB>10 (C). SUBSCRIPTION SALES",
        "<tr><td colspan=5><font class=fontB>10 (E) Average rate in waste per kg.",
        "<tr><td colspan=6><br>&nbsp;&nbsp;&nbsp;&nbsp;<font class=fontB>14. BREAKUP OF NON-QUALIFYING SALES",
    };
    Strings next;  // the line after each break, cut to the length of the expected start
    // A break beyond the four expected adds an empty string, which makes the lists unequal in
    // length and fails the comparison.
    for (auto it = std::sregex_iterator(out.begin(), out.end(), pgBrk); it != std::sregex_iterator(); ++it)
        next.push_back((*it)[1].str().substr(0, next.size() < starts.size() ? starts[next.size()].size() : 0));
    EXPECT_EQ(next, starts);
    // Counting the bare class name also catches a use on some other tag, which the pattern above
    // would not match.
    size_t breaks = 0;
    for (size_t at = out.find("pgBrk"); at != std::string::npos; at = out.find("pgBrk", at + 1)) ++breaks;
    EXPECT_EQ(breaks, 5u);  // the style sheet's class and the four tables
}

// The lists: two sales entries to a row, "Nil" for none; an empty agents
// list, scheme list, combo list, cover-price list or rate list writes no rows.
TEST_F(Printable, ListsEmptyAndOdd) {
    std::string out = text();
    for (const char* piece : {
             "<font class=fontB>Single Copy Sales ( other than institutional sales)</font></td><td align=right "
             "width=120>Nil</td></tr></table></td></tr>\r\n</table>",
             "Direct subscription copies @ Nil %</td></tr>\r\n<tr><td></td><td align=right><b>0</b>&nbsp;</td>",
             "(attach copies of all subscription schemes included in the undermentioned table)</td></tr>\r\n"
             "<tr><td colspan=6><table width=600 border=1>\r\n</table></td></tr>",
             "<b>&nbsp;C) Combo copy sales ( Non subscription)</b></td>\r\n<td width=120 align=right>-</td></tr>",
             "COVERPRICE</b></td>\r\n</table>",
             "<table width=600 border=1>\r\n</table></td></tr>\r\n<tr><td id=tdSpacer>",
         })
        EXPECT_NE(out.find(piece), std::string::npos) << piece;

    // Three entries are the smallest odd number that fills one row and starts another; the second
    // row closes after its single cell, with no filler.
    for (int i = 0; i < 3; ++i) p.page2().listview1.addItem(std::to_string(i + 1), {"10", "5"});
    out = text();
    const std::string entry = "<td width=280>10&nbsp;&nbsp;copies @ 5 %</td>";
    EXPECT_NE(out.find("<tr><td width=20>&nbsp;</td>" + entry + entry + "</tr>\r\n<tr><td width=20>&nbsp;</td>" +
                       entry + "</tr>\r\n<tr><td></td><td colspan=4><hr></td></tr>"),
              std::string::npos);
}

// A scheme named by a figure between letters, or by a rate in brackets, stands
// in its cell as typed, in every table: the printable copy leaves its lines to
// the reader's browser, which breaks a word at neither a figure's digits nor
// after an opening bracket; nothing of the copy's own breaks it.
TEST_F(Printable, ASchemesFigureStandsWholeInItsCell) {
    const Strings schemes = {"EUR1.250,75/year", "Price:1.250,75EUR/year", "Price(12.5%)"};
    FRMNP4& four = p.page4();
    // Each of the three lists receives every scheme once, so each name must be found in exactly
    // three cells. The search includes the cell's tags, so a name split by inserted markup or a
    // break would not be counted.
    for (ui::ListView* list : {&four.listview1, &four.ListView2, &four.ListView3})
        for (const std::string& scheme : schemes)
            list->addItem(std::to_string(list->count() + 1), {scheme, "5.00", "4", "1", "0.50", "", "", "3.5", "150"});
    const std::string out = text();
    for (const std::string& scheme : schemes) {
        size_t cells = 0;
        for (size_t at = out.find("<tr><td>" + scheme + "&nbsp;</td>"); at != std::string::npos;
             at = out.find("<tr><td>" + scheme + "&nbsp;</td>", at + 1))
            ++cells;
        EXPECT_EQ(cells, 3U) << scheme;
    }
}

}  // namespace
}  // namespace newspapertest
