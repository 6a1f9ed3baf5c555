// The PDF copy of the newspaper certificate written from filled pages: the file
// checked by qpdf, its text in order, the anchors of the first page found in
// the written file, the page numbers, and a copy that cannot be written.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "core/text.h"
#include "forms/common/documents.h"
#include "newspaper_test_util.h"
#include "support/pdfamounts.h"
#include "support/pdflayout.h"
#include "support/pdftools.h"

namespace newspapertest {
namespace {

// A word of the file as pdftotext places it: its left and upper edges and its page.
struct Word {
    std::string text;
    double x, y;
    int page;
};

std::vector<Word> words(const std::string& pdf) {
    const std::string html = pdf + ".bbox.html";
    const platform::RunResult r = platform::runAndWait({"pdftotext", "-bbox", pdf, html});
    EXPECT_TRUE(r.started && r.exitStatus == 0) << r.error << r.standardError;
    const std::string boxes = readBytes(html);
    std::vector<Word> out;
    int page = 0;
    const std::regex item("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), item); it != std::sregex_iterator(); ++it) {
        if ((*it)[0].str() == "<page ") ++page;
        else out.push_back({(*it)[3].str(), std::stod((*it)[1]), std::stod((*it)[2]), page});
    }
    return out;
}

// The first word of the nth run of words that reads `phrase` (words split at blanks).
const Word* find(const std::vector<Word>& all, const std::string& phrase, int nth = 0) {
    std::vector<std::string> parts;
    for (std::size_t i = 0, j; i <= phrase.size(); i = j + 1) {
        j = phrase.find(' ', i);
        if (j == std::string::npos) j = phrase.size();
        parts.push_back(phrase.substr(i, j - i));
    }
    for (std::size_t i = 0; i + parts.size() <= all.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < parts.size() && same; ++k) same = all[i + k].text == parts[k];
        if (same && nth-- == 0) return &all[i];
    }
    return nullptr;
}

class CertificatePdf : public ::testing::Test {
protected:
    Program p;

    FRMNP1& fillPage1(const std::string& circulation) {
        FRMNP1& one = p.openThroughLauncher();
        t::choose(one.cmbPrinterName, "Kapoor Iyer and Co - Pune");
        t::type(one.txt_single_copy, "Rs. 5");
        t::type(one.txt_combo_copy, "Rs. 8 with the weekly");
        t::type(one.Txt_remark, "Steady");
        const int days[6] = {31, 31, 30, 31, 30, 31};
        for (int r = 0; r < 6; ++r) {
            t::type(*one.txt7[r], std::to_string(41000 * days[r]));
            t::type(*one.txt8[r], std::to_string(days[r]));
        }
        t::click(one.pb_calculate);
        one.lblCirculationSel.setCaption(circulation);
        return one;
    }
    // Pages 2 and 3 of an average return, typed straight into their controls.
    // Page 2's single-copy list as `rows` rows of figures.
    void singleCopyRows(int rows) {
        ui::ListView& sales = p.page2().listview1;
        sales.clear();
        for (int i = 0; i < rows; ++i) sales.addItem(std::to_string(i + 1), {"10", "5"});
    }

    // The schemes, one row each, in each of page 4's three tables.
    static void addSchemes(FRMNP4& four, const Strings& schemes) {
        for (ui::ListView* list : {&four.listview1, &four.ListView2, &four.ListView3})
            for (const std::string& scheme : schemes)
                list->addItem(std::to_string(list->count() + 1), {scheme, "5.00", "4", "1", "0.50", "", "", "3.5", "150"});
    }

    void fillPages2and3() {
        FRMNP2& two = p.page2();
        two.listview1.addItem("1", {"950", "12.5"});
        two.listview1.addItem("2", {"1234567", ""});
        two.lbl_10_single.setCaption("1235517");
        two.txt_101_single.setText("300");
        two.txt_104_single.setText("-20");
        two.lbl_10_total_single.setCaption("280");
        FRMNP3& three = p.page3();
        three.txt_single1.setText("150");
        three.listview1.addItem("1", {"100", "7"});
        three.lbl_single_total.setCaption("250");
        three.txt_joint1.setText("100");
        three.lbl_joint_total.setCaption("100");
        three.txt_avg1.setText("40");
        three.ListView3.addItem("1", {"950", "12.5"});
        three.lbl_avg_total.setCaption("990");
        three.txt_general.setText("300");
        three.LBL_TOTAL.setCaption("300");
        p.page4().listview1.addItem("1", {"Annual", "5.00", "4", "1", "0.50", "", "", "3.5", "150"});
        FRMNP5& five = p.page5();
        five.txt_airlines.setText("20");
        five.txt_edu_insti.setText("1234");
        five.txt_hotels.setText("1234");
        five.txt_misc1.setText("Hospitals");
        five.txt_others1.setText("40");
        // Pairs without a description print nothing, whatever their copies.
        five.txt_others2.setText("0");
        five.txt_others3.setText("5");
        five.txtMisc.setText("12 copies");
        five.txt_others4.setText("77");
        five.wasterateTxt.setText("4.50");
        FRMNP6& six = p.page6();
        six.listview1.addItem("1", {"Weekly magazine of the group with its own supplements", "50", "3"});
        six.lbl_total_combo.setCaption("50");
        six.ListView2.addItem("1", {"2.50", "153", "153000", "1000"});
    }
    // Pages 2 and 3 as above, and lists long enough to run over pages.
    void fillLongLists() {
        fillPages2and3();
        FRMNP2& two = p.page2();
        for (int i = 0; i < 60; ++i) two.listview1.addItem(std::to_string(i + 3), {"10", "5"});
        FRMNP4& four = p.page4();
        for (ui::ListView* list : {&four.listview1, &four.ListView2, &four.ListView3})
            for (int i = 0; i < 40; ++i) list->addItem(std::to_string(i + 1), Strings(9, "S" + std::to_string(i)));
        FRMNP6& six = p.page6();
        for (int i = 0; i < 60; ++i) six.listview1.addItem(std::to_string(i + 2), {"C" + std::to_string(i), "1", "2"});
        // More cover prices than a page holds, wherever the table starts.
        for (int i = 0; i < 80; ++i)
            six.ListView2.addItem(std::to_string(i + 2), {"P" + std::to_string(i), "1", "2", "3"});
        FRMNP71& last = p.page71();
        for (int i = 0; i < 60; ++i) {
            std::vector<std::string> row(17, std::to_string(i));
            last.listview1.addItem(std::to_string(i + 1), row);
        }
    }
    std::string write(FRMNP1& one) {
        const std::string pdf = p.out + "/" + one.FileKey() + "NPYellow.pdf";
        p.dialogs.expect("Print file saved as " + pdf, "prjVLM", Icon::None);
        run(p, [&] { p.page71().createPDF(); });
        EXPECT_EQ(vlmtest::qpdfCheck(pdf), "");
        return pdf;
    }
};

TEST_F(CertificatePdf, AReturnOfPage1OnlyHoldsItems1to9ThenTheDeclarations) {
    FRMNP1& one = fillPage1("Weekday");
    const std::string pdf = write(one);
    EXPECT_EQ(vlmtest::pdfText(pdf), readBytes(vlmtest::fixturePath("newspaper/NPYellow_weekday.txt")));

    const std::vector<Word> all = words(pdf);
    // The cells' text stands at the same distance from each cell's top and left edge.
    const Word* first = find(all, "INCOMING");
    ASSERT_NE(first, nullptr);
    const double dx = first->x - 15, dy = first->y - 10;
    // A word on page 1 at (x, y); Courier's ascent differs a little from Arial's.
    auto at = [&](const std::string& text, double x, double y, double slack = 0.5) {
        bool there = false;
        for (const Word& w : all)
            there = there || (w.text == text && w.page == 1 && std::abs(w.x - dx - x) < 0.5 &&
                              std::abs(w.y - dy - y) < slack);
        EXPECT_TRUE(there) << text << " at " << x << ", " << y;
    };
    at("Certificate", 205, 122);
    at("1003", 300, 122);
    at("4.", 15, 297);
    at("Lucknow", 128, 297);
    // Publishing days right-aligned in 10 Courier characters of 6 points at x 400.
    at("31", 400 + 8 * 6, 534, 1.5);
    at("1,271,000", 400 + 6, 414, 1.5);
    // The declarations would stand 20 below the average row, at 714, past 700:
    // they open page 2 so that none of their lines runs below the footer. Their
    // cells are 10 high: the text stands 15 above that of a cell 40 high on the
    // same line.
    const Word* declaration = find(all, "Certificate The above");
    ASSERT_NE(declaration, nullptr);
    EXPECT_EQ(declaration->page, 2);
    EXPECT_NEAR(declaration->y - dy, 10 - 15, 0.5);
    const Word* signature = find(all, "Signature");
    ASSERT_NE(signature, nullptr);
    EXPECT_EQ(signature->page, 2);
    EXPECT_NEAR(signature->y - dy, 160 - 15, 0.5);
    // In the file: the baseline of a cell at y 10, 10 high, in 10-point type
    // lies 10 + 10 / 2 + 3 below the top of the page (842).
    const std::string raw = readBytes(pdf);
    EXPECT_NE(raw.find("824.00 Td\r\n(Certificate) Tj"), std::string::npos);
    EXPECT_NE(raw.find("30.00 0 0 30.00 282.50 797.00 cm /ImgJPEG1 Do Q"), std::string::npos);  // the logo
    // Page 1 renders.
    const platform::RunResult shown =
        platform::runAndWait({"pdftoppm", "-f", "1", "-l", "1", "-r", "40", "-png", pdf, p.out + "/page"});
    EXPECT_TRUE(shown.started && shown.exitStatus == 0) << shown.standardError;
    EXPECT_GT(fs::file_size(p.out + "/page-1.png"), 1000U);
}

// `count` lines of pdftotext's text from the nth one that equals `from`, the
// footers left out (tabs show as nothing).
Strings linesFrom(const std::string& text, const std::string& from, std::size_t count, int nth = 0) {
    Strings lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    for (std::string& line : lines)
        if (!line.empty() && line[0] == '\f') line.erase(0, 1);  // a new page
    std::erase_if(lines, [](const std::string& line) { return line.rfind("Page ", 0) == 0; });  // footers
    auto it = std::find(lines.begin(), lines.end(), from);
    while (it != lines.end() && nth-- > 0) it = std::find(it + 1, lines.end(), from);
    if (it == lines.end()) return {};
    return Strings(it, it + static_cast<long>(std::min<std::size_t>(count, lines.end() - it)));
}

TEST_F(CertificatePdf, AnAverageReturnGoesOnWithItem10OnPage2) {
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    FRMNP7& seven = p.page7();
    seven.txt_single1.setText("5");
    seven.lbl_single_total.setCaption("5");
    seven.txt_free_comp.setText("-7");
    seven.lbl_summary_total.setCaption("-2");
    const std::string pdf = write(one);
    const std::string text = vlmtest::pdfText(pdf);
    const Strings expected = {
        "10. CHANNELS OF DISTRIBUTION",
        "10. (A) NON SUBSCRIPTION SALES",
        "Single Copy Sales (other than institutional sales)",
        "950 copies @ 12.5 %",
        "1,234,567 copies @ %",
        "1,235,517 Total",
        "Single (Non Subscription) copies sold to the distribution trade above the NRR*",
        "1. 0 to 10% above the NRR 300",
        "2. 10.1% to 20% above the NRR 0",
        "3. More than 20.1% above the NRR 0",
        "4. Below the NRR, however within the qualifying criteria (20)",
        "Total 280",
        "* Net Realisation Rate (NRR) is the term used for value",
        "of newspaper in waste per kg.",
        "10. (B) COMBO SALES (OTHER THAN INSTITUTIONAL SALES)",
        "Combo Sales (other than institutional sales)",
        "NIL",
        "Combo (Non Subscription) copies sold to the distribution trade above the NRR*",
    };
    EXPECT_EQ(linesFrom(text, expected[0], expected.size()), expected) << text;
    const Strings subscription = {
        "10. (C) SUBSCRIPTION SALES",
        "[I] Single copy subscription offer(s)",
        "150 Direct subscription copies @ Nil %",
        "100 Subscription copies distributed through agents @ 7 %",
        "250 Total Single copy subscription",
        "[II] Joint subscription offer(s)",
        "100 Direct subscription copies @ Nil %",
        "[III] Institutional Subscription (Upto 5% of qualifying circulation",
        "40 Direct subscription copies @ Nil %",
        "950 Subscription copies distributed through agents @ 12.5 %",
        "990 Total Institutional subscription",
        "Subscription categories",
        "General 300",
        "School 0",
        "Institutional 0",
        "Others 0",
        "Total : 300",
    };
    EXPECT_EQ(linesFrom(text, subscription[0], subscription.size()), subscription);
    const Strings items10Dto13 = {
        "10. (D) INSTITUTIONAL SALES",
        "Copies (included in qualifying sales) distributed to orgaisation not connected with newspaper",
        "distribution trade, upto 10% of qualifying circulation",
        "Institutional Sales",
        "Airlines 20",
        "Body Corporates 0",
        "Educational Institutions 1234",
        "Hotels 1,234",
        "Libraries 0",
        "Others (to specify)",
        "Hospitals 40",
        "Miscellaneous 12",
        "Total 77",
        "10. (E) Average rate in waste per kg. prevalent in the market place. (Rs.) 4.50",
        "(Rate per Kg)",
        "11. SUMMARY OF AVERAGE QUALIFYING SALES",
    };
    EXPECT_EQ(linesFrom(text, items10Dto13[0], items10Dto13.size()), items10Dto13) << text;
    {
        // The pairs without a description leave the cursor where it is.
        const std::vector<Word> all = words(pdf);
        const Word* hospitals = find(all, "Hospitals");
        const Word* misc = find(all, "Miscellaneous");
        ASSERT_TRUE(hospitals && misc);
        EXPECT_EQ(misc->page, hospitals->page);
        EXPECT_NEAR(misc->y - hospitals->y, 10, 0.5);
    }
    const Strings item12C = {
        "(C) Combo copy sales (Non subscription)",
        "Cover Price Rs. Copies",
        "Combo along with Weekly magazine of the",
        "group with its own supplements 3 50",
        "Total combo copies : 50",
    };
    EXPECT_EQ(linesFrom(text, item12C[0], item12C.size()), item12C) << text;
    const Strings item13 = {
        "13. BREAK UP OF TOTAL QUALIFYING SALES BY COVERPRICE",
        "At various cover No. of Publishing days Total Copies Copies per publishing Day",
        "price Rs. (relevant to cover price) (relevant to cover price)",
        "2.50 153 153,000 1,000",
        "14. BREAKUP OF NON-QUALIFYING SALES (PART B)",
    };
    EXPECT_EQ(linesFrom(text, item13[0], item13.size()), item13) << text;
    const Strings item14 = {
        "14. BREAKUP OF NON-QUALIFYING SALES (PART B)",
        "Copies not qualifying for certification",
        "A. Single copies sold to the distribution trade below the NRR*",
        "0 to 10% below the NRR 5",
        "10.1 to 20% below the NRR 0",
        "More than 20.1% below the NRR 0",
        "Total : 5",
        "B. Combo copies sold to the distribution trade below the NRR*",
        "0 to 10% below the NRR 0",
        "10.1 to 20% below the NRR 0",
        "More than 20.1% below the NRR 0",
        "Total : 0",
        "* Net Realisation Rate (NRR) is the term used for value",
        "of newspaper in waste per kg.",
        "C. Summary of non qualifying sales (Please provide reasons in each case)",
        "Single copy sale 0",
        "Combo sale copies 0",
        "Single copy Subscription 0",
        "Joint Subscription copies 0",
        "Institutional Subscription copies 0",
        "Institutional sale copies 0",
        "Free and complementary copies (7)",
        "Total : (2)",
        "Calculation of Net Realisation Rate",
    };
    EXPECT_EQ(linesFrom(text, item14[0], item14.size()), item14) << text;
    const Strings schemes = {
        "[I] Single copy subscription offer(s)",
        "(attach copies of all subscription schemes included in the undermentioned table)",
        "Scheme Cover Subscription Discount Value of Maximum Any Balance No. of",
        "(s) price Rate in cover *gift(s) delivery other amount copies",
        "Rs. Rs. price Rs. charges Rs. expenses Rs. retained Rs.",
        "Annual 5.00 4 1 0.50 3.5 150",
        "[II] Joint Subscription offer(s)",
        "(attach copies of all subscription schemes included in the undermentioned table)",
        "[III] Institutional Subscription (Upto 5% of qualifying circulation)",
        "(attach copies of all subscription schemes included in the undermentioned table)",
    };
    EXPECT_EQ(linesFrom(text, schemes[0], schemes.size(), 1), schemes) << text;

    // Item 9 ends at 714: item 10 opens page 2 at the top.
    const std::vector<Word> all = words(pdf);
    const Word* first = find(all, "INCOMING");
    const Word* channels = find(all, "10. CHANNELS");
    ASSERT_TRUE(first && channels);
    EXPECT_EQ(channels->page, 2);
    EXPECT_NEAR(channels->x, first->x, 0.5);
    EXPECT_NEAR(channels->y, first->y, 0.5);
}

// Every word but the footer's ends above the footer line (792), and every page
// carries its own number.
void expectAboveTheFooter(const std::vector<Word>& all) {
    const Word* first = find(all, "INCOMING");
    ASSERT_NE(first, nullptr);
    const double dy = first->y - 10;
    int pages = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Word& w = all[i];
        if (w.text == "Page" && i + 1 < all.size() && w.x > 500) {  // right-aligned at 555
            EXPECT_EQ(all[i + 1].text, std::to_string(w.page));
            EXPECT_EQ(w.page, ++pages);
            ++i;
            continue;
        }
        EXPECT_LT(w.y - dy, 782) << w.text << " on page " << w.page;  // a line of 10 above 792
    }
    EXPECT_EQ(pages, all.back().page);
}

TEST_F(CertificatePdf, LongListsStayAboveTheFooterWithTheirRulesOnEveryPage) {
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillLongLists();
    const std::string pdf = write(one);
    EXPECT_EQ(layout.faults(one.FileKey() + "NPYellow.pdf"), "");
    const std::vector<Word> all = words(pdf);
    expectAboveTheFooter(all);
    // A table's rightmost rule (x 580 for the rates, 585 for the schemes) once on
    // every page that holds its rows, on every further page from under the
    // table's caption marked continued at the top line (40, that is 802 from
    // the foot).
    const std::string raw = readBytes(pdf);
    auto ruledOnEveryPage = [&](const std::string& x, const std::function<bool(const Word&)>& row) {
        std::set<int> pages;
        for (const Word& w : all)
            if (row(w)) pages.insert(w.page);
        EXPECT_GE(pages.size(), 2U) << x;
        const std::regex rule("\\n" + x + "\\.00 ([0-9.]+) m\\r?\\n" + x + "\\.00 ([0-9.]+) l");
        std::vector<double> tops;
        for (auto it = std::sregex_iterator(raw.begin(), raw.end(), rule); it != std::sregex_iterator(); ++it)
            tops.push_back(std::stod((*it)[1]));
        return std::pair{pages.size(), tops};
    };
    // The schemes' grids and the rates' table both end at the right margin, x 580.
    const auto [ratePages, rateTops] =
        ruledOnEveryPage("580", [](const Word& w) { return w.text.rfind("@Cutoff", 0) == 0; });
    const auto [schemePages, schemeTops] = ruledOnEveryPage("580", [](const Word& w) {
        return w.text.size() > 1 && w.text[0] == 'S' && std::isdigit(static_cast<unsigned char>(w.text[1]));
    });
    // A header left alone on its page would be ruled too; each scheme table is ruled on its own.
    EXPECT_GE(rateTops.size(), ratePages + schemePages);
    EXPECT_GE(static_cast<std::size_t>(std::count(rateTops.begin(), rateTops.end(), 802.0)),
              2 + (ratePages - 1));
    // The rates' rules are the last drawn: every page after the table's first is ruled from under its caption.
    for (std::size_t i = rateTops.size() - (ratePages - 1); i < rateTops.size(); ++i) EXPECT_EQ(rateTops[i], 802);
    // Every scheme row of the three tables, nine cells each.
    for (int i = 0; i < 40; ++i) {
        const std::string cell = "S" + std::to_string(i);
        EXPECT_EQ(std::count_if(all.begin(), all.end(), [&](const Word& w) { return w.text == cell; }), 27) << cell;
    }
    // The last rate row and the declarations after it.
    const Word* lastRow = find(all, "@Cutoff pg.:59");
    ASSERT_NE(lastRow, nullptr);
    const Word* certificate = find(all, "Certificate The above");
    ASSERT_NE(certificate, nullptr);
    EXPECT_GE(certificate->page, lastRow->page);
}

// The texts of the copy in a regular font that introduce what follows them,
// and the signatures' rules, which stand with their captions.
const std::vector<std::string> kKeptWithNext = {"Copies (included in qualifying", "distribution trade, upto 10%",
                                                "Statement to be furnished", "cover price at cutoff point",
                                                "_____"};

// An ordinary return (with one statement of the net realisation rate) whose
// lists grow a row at a time: the cover prices of page 6 move item 14 and the
// rates' table down, the single-copy sales of page 2 every item after 10 (A),
// across a whole page. Each block that would reach the page number goes to the
// next page whole, a heading keeps its first row, and no page is left blank.
TEST_F(CertificatePdf, TheLastItemsNeverRunIntoThePageNumber) {
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    p.page71().listview1.addItem("1", Strings(17, "7"));
    const struct {
        const char* rows;
        ui::ListView& list;
        Strings row;
        int from, to;
    } lists[] = {
        {"cover prices", p.page6().ListView2, {"2.50", "153", "153000", "1000"}, 20, 50},
        {"single-copy sales", p.page2().listview1, {"10", "5"}, 0, 75},
    };
    auto fill = [](ui::ListView& list, int rows, const Strings& row) {
        list.clear();
        for (int i = 0; i < rows; ++i) list.addItem(std::to_string(i + 1), row);
    };
    for (const auto& l : lists) {
        for (int rows = l.from; rows <= l.to; ++rows) {
            SCOPED_TRACE(std::to_string(rows) + " " + l.rows);
            fill(l.list, rows, l.row);
            vlmtest::PdfLayout layout;
            write(one);
            EXPECT_EQ(layout.faults(one.FileKey() + "NPYellow.pdf", kKeptWithNext), "");
        }
        fill(l.list, 1, l.row);
    }
}

// The lines of the copy whose text, spaces left out, is `text`.
std::vector<qelpdf::DrawnText> linesReading(const std::vector<qelpdf::DrawnText>& lines, const std::string& text) {
    std::vector<qelpdf::DrawnText> out;
    for (const auto& l : lines) {
        const size_t first = l.text.find_first_not_of(' ');
        if (first != std::string::npos && l.text.substr(first, l.text.find_last_not_of(' ') + 1 - first) == text)
            out.push_back(l);
    }
    return out;
}

TEST_F(CertificatePdf, AFigureAfterALongDescriptionStandsWholeInItsColumn) {
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    FRMNP5& five = p.page5();
    five.txt_misc1.setText(
        "Copies supplied to hospitals, clinics, nursing homes and old age homes of the district, monthly");
    five.txt_others1.setText("1234567");
    write(one);
    const std::string file = one.FileKey() + "NPYellow.pdf";
    EXPECT_EQ(layout.faults(file), "");
    const auto figures = linesReading(layout.linesOf(file), "1,234,567");
    // (Page 2's list has 1,234,567 too, within a line of its own.)
    ASSERT_EQ(figures.size(), 1U) << "the figure printed whole, once";
    EXPECT_EQ(figures[0].left, 400) << "in its column";
    EXPECT_LE(figures[0].x + figures[0].width, 580);
}

TEST_F(CertificatePdf, ASchemeNameThatMustWrapBreaksAfterItsHyphenNeverInsideAWord) {
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    p.page4().listview1.addItem("2", {"Half-yearly plan", "5.00", "4", "1", "0.50", "", "", "3.5", "150"});
    p.page4().listview1.addItem("3", {"Sept.-December school offer", "5.00", "4", "1", "0.50", "", "", "3.5", "150"});
    p.page4().listview1.addItem("4", {"Supercalifragilistic", "5.00", "4", "1", "0.50", "", "", "3.5", "150"});
    write(one);
    const std::string file = one.FileKey() + "NPYellow.pdf";
    EXPECT_EQ(layout.faults(file), "");
    // The scheme column's lines after the first row, "Annual".
    Strings column;
    bool rows = false;
    for (const auto& l : layout.linesOf(file)) {
        if (l.size != 8 || l.left > 17) continue;
        if (l.text == "Annual") rows = true;
        else if (rows && l.text != "Scheme" && l.text != "(s)") column.push_back(l.text);
    }
    // A hyphen breaks wherever it stands, after a full stop too; a word wider
    // than the column is the one that is cut.
    ASSERT_GE(column.size(), 8U);
    EXPECT_EQ(Strings(column.begin(), column.begin() + 7),
              (Strings{"Half-", "yearly", "plan", "Sept.-", "December", "school", "offer"}));
    EXPECT_EQ(column[7].rfind("Supercalif", 0), 0U) << column[7];
}

// Schemes named by figures wider than the scheme column, in each of the three
// tables. As a reader's program reads the copy, a range of dates breaks after
// its dash, between its dates, one under the other; a telephone number, a
// date and a price stand whole, set smaller than the table to fit their
// column; none is printed over another or crosses a rule.
TEST_F(CertificatePdf, AFigureWiderThanTheSchemeColumnStandsWholeAndARangeBreaksAfterItsDash) {
    const std::string range = "01/07/2026-31/12/2026";
    const Strings figures = {"020-25531234", "31/12/20265", "Rs.1,234.50"};
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    FRMNP4& four = p.page4();
    addSchemes(four, Strings{figures[0], figures[1], figures[2], range});
    const std::string pdf = write(one);
    const std::string file = one.FileKey() + "NPYellow.pdf";
    EXPECT_EQ(layout.faults(file), "");
    EXPECT_EQ(vlmtest::wordsPrintedOverOthers(pdf), "");
    const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(pdf);
    // The range: its first date with the dash, the second date right under it.
    int stacked = 0;
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i].text == "01/07/2026-" && words[i + 1].text == "31/12/2026" &&
            std::abs(words[i + 1].xMin - words[i].xMin) < 0.5 && words[i + 1].yMin > words[i].yMax - 1)
            ++stacked;
    EXPECT_EQ(stacked, 3) << range;
    const auto lines = layout.linesOf(file);
    const auto annual = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.text == "Annual"; });
    ASSERT_NE(annual, lines.end());
    for (const std::string& figure : figures) {
        EXPECT_EQ(std::count_if(words.begin(), words.end(), [&](const auto& w) { return w.text == figure; }), 3)
            << figure << " stands whole in each table";
        // It is wider than the column: set smaller than the table's type.
        const auto drawn = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == figure; });
        ASSERT_NE(drawn, lines.end()) << figure;
        EXPECT_LT(drawn->size, annual->size) << figure;
    }
}

// Schemes named by two ranges of dates joined by a comma, with and without a
// blank after it, and by a range of prices in lakhs, in each of the three
// tables. As a reader's program reads the copy, every date and amount stands
// whole, a line of the scheme column each, broken after the comma or the dash
// that joins it to the next, none printed over another, and in type of 6
// points or more: Courier's box, from its descender to its ascender, is 0.786
// of its size.
TEST_F(CertificatePdf, FiguresJoinedWithoutBlanksBreakAtTheirJointsAndStayReadable) {
    const Strings schemes = {"01/07/2026-31/12/2026,01/01/2027-30/06/2027",
                             "01/07/2026-31/12/2026, 01/01/2027-30/06/2027", "Rs.50,000-1,00,000"};
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    FRMNP4& four = p.page4();
    addSchemes(four, schemes);
    const std::string pdf = write(one);
    EXPECT_EQ(layout.faults(one.FileKey() + "NPYellow.pdf"), "");
    EXPECT_EQ(vlmtest::wordsPrintedOverOthers(pdf), "");
    const std::map<std::string, int> expected = {{"01/07/2026-", 6}, {"31/12/2026,", 6}, {"01/01/2027-", 6},
                                                 {"30/06/2027", 6},  {"Rs.50,000-", 3},  {"1,00,000", 3}};
    std::map<std::string, int> found;
    const vlmtest::PdfWord* before = nullptr;  // the date or amount read before
    for (const vlmtest::PdfWord& w : vlmtest::pdfWords(pdf)) {
        bool ours = expected.count(w.text) > 0;
        for (const char* mark : {"/07/20", "/12/20", "/01/20", "/06/20", "Rs.50", ",00,000"})
            ours = ours || w.text.find(mark) != std::string::npos;
        if (!ours) continue;
        EXPECT_GE((w.yMax - w.yMin) / 0.786, 6 - 0.05) << w.text << " on page " << w.page;
        // No part of a date or an amount of these schemes stands apart.
        if (!expected.count(w.text)) {
            ADD_FAILURE() << w.text << " on page " << w.page;
            continue;
        }
        ++found[w.text];
        // Each date or amount of a scheme stands under the one before it.
        if (w.text != "01/07/2026-" && w.text != "Rs.50,000-") {
            ASSERT_NE(before, nullptr) << w.text;
            EXPECT_NEAR(w.xMin, before->xMin, 0.5) << w.text;
            EXPECT_GT(w.yMin, before->yMin) << w.text;
        }
        before = &w;
    }
    EXPECT_EQ(found, expected);
}

// Schemes priced in grouped amounts followed by "/-" and words, ranges typed
// with blanks around their joints, and a bar typed in page 1's prices and in a
// combo's name: as a reader's program reads the copy, every amount stands
// whole, every character typed is printed, and no comma or dash stands at the
// start of a line: it stays with the figure before it.
TEST_F(CertificatePdf, EveryCharacterTypedIsPrintedAndAGroupingCommaIsNoJoint) {
    const Strings schemes = {"Rs.1,00,000/-", "Rs.50,000/- per annum", "Rs.1,00,000/- to Rs.2,50,000/-",
                             "31/12/2026 , 01/01/2027", "Rs.50,000 - 1,00,000", "01/07/2026 - 31/12/2026 , 2027"};
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    t::type(one.txt_single_copy, "Rs.5|Rs.6");
    t::type(one.txt_combo_copy, "Rs. 8 | with the weekly");
    FRMNP4& four = p.page4();
    addSchemes(four, schemes);
    p.page6().listview1.addItem("2", {"Weekly|Sunday magazine", "20", "4"});
    const std::string pdf = write(one);
    EXPECT_EQ(layout.faults(one.FileKey() + "NPYellow.pdf"), "");
    EXPECT_EQ(vlmtest::wordsPrintedOverOthers(pdf), "");
    const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(pdf);
    auto count = [&](const std::string& text) {
        return std::count_if(words.begin(), words.end(), [&](const auto& w) { return w.text == text; });
    };
    EXPECT_EQ(count("Rs.1,00,000/-"), 6);
    EXPECT_EQ(count("Rs.50,000/-"), 3);
    EXPECT_EQ(count("Rs.2,50,000/-"), 3);
    for (const auto& w : words)
        EXPECT_FALSE((w.text.rfind("Rs.", 0) == 0 && w.text.back() == ',') || w.text.rfind("000/-", 0) == 0)
            << "an amount cut: " << w.text << " on page " << w.page;
    EXPECT_EQ(count("Rs.5|Rs.6"), 1);
    EXPECT_EQ(vlmtest::wordsLost(words, "Combo Copy : Rs. 8 | with the weekly"), "");
    EXPECT_EQ(vlmtest::wordsLost(words, "Combo along with Weekly|Sunday magazine"), "");
    // A comma or a dash has a word before it on its line, just before it.
    for (const auto& w : words) {
        if (w.text != "," && w.text != "-") continue;
        const bool led = std::any_of(words.begin(), words.end(), [&](const auto& v) {
            return v.page == w.page && std::abs(v.yMin - w.yMin) < 0.5 && v.xMax <= w.xMin + 0.5 &&
                   w.xMin - v.xMax < 10;
        });
        EXPECT_TRUE(led) << "a lone \"" << w.text << "\" on page " << w.page << " at y " << w.yMin;
    }
}

// Schemes priced in rupees wider than the scheme column at its smallest
// type, and schemes named by words with marks inside them, in each of the
// three tables: as a reader's program reads the copy, every amount breaks
// after its "Rs." or before its "/-", unit or decimals, never inside its
// grouping or its unit, the blanks typed before it take no room, a mark typed
// after it stays with it, an amount's "/-" never starts a line with the next
// amount, no mark stands alone, and a word breaks after a mark before it
// breaks between letters.
TEST_F(CertificatePdf, AnAmountWiderThanTheSchemeColumnBreaksWhereAReaderWould) {
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    FRMNP4& four = p.page4();
    Strings schemes = vlmtest::kAmountsTyped;
    schemes.insert(schemes.end(), vlmtest::kMarkedWordsTyped.begin(), vlmtest::kMarkedWordsTyped.end());
    addSchemes(four, schemes);
    const std::string pdf = write(one);
    EXPECT_EQ(layout.faults(one.FileKey() + "NPYellow.pdf"), "");
    const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(pdf);
    EXPECT_EQ(vlmtest::amountsCut(words, vlmtest::kAmountsTyped, 3), "");
    EXPECT_EQ(vlmtest::suffixesWithTheNextAmount(words), "");
    EXPECT_EQ(vlmtest::marksAlone(words), "");
    EXPECT_EQ(vlmtest::partsCut(words, vlmtest::kMarkedWordsTyped, 3), "");
    for (const std::string& scheme : schemes) EXPECT_EQ(vlmtest::lostFromWords(words, scheme), "");
}

// Page 5's description of other institutions typed as five amounts joined by
// "/-,": it breaks after each comma, in the copy's own type, each amount
// whole on its line, where it was set whole at 6 points.
TEST_F(CertificatePdf, AmountsJoinedByCommasInADescriptionBreakAfterEachComma) {
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    FRMNP5& five = p.page5();
    const std::string amounts = "Rs.1,00,000/-,Rs.2,00,000/-,Rs.3,00,000/-,Rs.4,00,000/-,Rs.5,00,000/-";
    five.txt_misc1.setText(amounts);
    five.txt_others1.setText("40");
    write(one);
    const std::string file = one.FileKey() + "NPYellow.pdf";
    EXPECT_EQ(layout.faults(file), "");
    const auto lines = vlmtest::linesHolding(layout.linesOf(file), amounts);
    ASSERT_GE(lines.size(), 2U) << "the description breaks";
    const auto airlines = linesReading(layout.linesOf(file), "Airlines");
    ASSERT_FALSE(airlines.empty());
    for (const auto& l : lines) {
        EXPECT_EQ(l.size, airlines.front().size) << l.text;
        EXPECT_EQ(l.text.back(), l.text == lines.back().text ? '-' : ',') << l.text;
    }
}

// Scheme names holding a currency after an opening bracket, rates joined by
// commas, a figure with a decimal comma and words joined by opening brackets,
// after words of every length, in each of the three tables: as a reader reads
// the copy, no currency is cut between its letters, no line ends with an
// opening bracket, and no rate or figure is cut inside.
TEST_F(CertificatePdf, RatesAndCurrenciesStandWholeInTheSchemeColumn) {
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    FRMNP4& four = p.page4();
    const Strings schemes = vlmtest::afterWordsOfEveryLength(vlmtest::kRatesAndBracketsTyped, 16);
    Strings typed;
    for (ui::ListView* list : {&four.listview1, &four.ListView2, &four.ListView3})
        for (const std::string& scheme : schemes) {
            list->addItem(std::to_string(list->count() + 1), {scheme, "5.00", "4", "1", "0.50", "", "", "3.5", "150"});
            typed.push_back(scheme);
        }
    const std::string pdf = write(one);
    EXPECT_EQ(layout.faults(one.FileKey() + "NPYellow.pdf"), "");
    const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(pdf);
    EXPECT_EQ(vlmtest::ratesAndBracketsCut(words, typed), "");
    for (const std::string& scheme : schemes) EXPECT_EQ(vlmtest::lostFromWords(words, scheme), "");
}

// Schemes named by a figure between letters, and by a rate in brackets, in
// each of the three tables: a name breaks at its figure's edge, before or
// after its letters, and a figure wider than the column at the table's type
// sets the name smaller; a figure is never cut between its digits, and no
// line ends with an opening bracket.
TEST_F(CertificatePdf, AFigureInASchemesNameBreaksAtItsEdgeOrIsSetSmallerNeverBetweenItsDigits) {
    const Strings schemes = {"EUR1.250,75/year", "Price:1.250,75EUR/year", "Price(12.5%)",
                             "Price:12.345.678,50EUR/year"};
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    FRMNP4& four = p.page4();
    Strings typed;
    for (ui::ListView* list : {&four.listview1, &four.ListView2, &four.ListView3})
        for (const std::string& scheme : schemes) {
            list->addItem(std::to_string(list->count() + 1), {scheme, "5.00", "4", "1", "0.50", "", "", "3.5", "150"});
            typed.push_back(scheme);
        }
    const std::string pdf = write(one);
    const std::string file = one.FileKey() + "NPYellow.pdf";
    EXPECT_EQ(layout.faults(file), "");
    const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(pdf);
    EXPECT_EQ(vlmtest::ratesAndBracketsCut(words, typed), "");
    for (const std::string& scheme : schemes) EXPECT_EQ(vlmtest::lostFromWords(words, scheme), "");
    // The scheme column's lines, in the first table.
    const auto lines = layout.linesOf(file);
    const auto annual = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.text == "Annual"; });
    ASSERT_NE(annual, lines.end());
    std::vector<std::pair<std::string, int>> column;
    for (auto l = annual + 1; l != lines.end() && column.size() < 10; ++l)
        if (l->x == annual->x && l->text != "Scheme" && l->text != "(s)") column.emplace_back(l->text, l->size);
    const int size = annual->size;
    EXPECT_EQ(column, (std::vector<std::pair<std::string, int>>{{"EUR", size},
                                                                {"1.250,75", size},
                                                                {"/year", size},
                                                                {"Price:", size},
                                                                {"1.250,75", size},
                                                                {"EUR/year", size},
                                                                {"Price", size},
                                                                {"(12.5%)", size},
                                                                {"Price:", 6},
                                                                {"12.345.678,50", 6}}));
}

// Schemes named by an office's telephones joined by "/", alone and after
// words of every length, and by codes a member types, in each of the three
// tables, as a reader's program reads the copy: the telephones, wider than
// the column at any size, break after the marks that join them, each number
// whole; a code breaks at the marks typed in it before it breaks where a
// letter meets a digit, and in no more lines than such cuts need.
TEST_F(CertificatePdf, ATelephoneListBreaksAtItsSlashesAndACodeAtItsMarks) {
    const std::string phones = "(022)25531234/25531235/25531236";
    Strings schemes = {phones, "IFSC:SBIN0001234,A/c:30012345678", "GSTIN27AAACL1234F1Z5", "Rs.690/2years"};
    const Strings placed = vlmtest::afterWordsOfEveryLength({phones}, 16);
    schemes.insert(schemes.end(), placed.begin() + 1, placed.end());
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    FRMNP4& four = p.page4();
    addSchemes(four, schemes);
    const std::string pdf = write(one);
    EXPECT_EQ(layout.faults(one.FileKey() + "NPYellow.pdf"), "");
    EXPECT_EQ(vlmtest::wordsPrintedOverOthers(pdf), "");
    const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(pdf);
    // Each telephone stands whole wherever its scheme stands, its "/" after it.
    std::map<std::string, int> numbers;
    for (const vlmtest::PdfWord& w : words) {
        if (w.text.find("2553") == std::string::npos) continue;
        std::string rest = w.text.rfind("(022)", 0) == 0 ? w.text.substr(5) : w.text;
        for (size_t slash; !rest.empty(); rest.erase(0, slash == std::string::npos ? slash : slash + 1)) {
            slash = rest.find('/');
            ++numbers[rest.substr(0, slash)];
        }
    }
    const int placings = static_cast<int>(placed.size()) * 3;
    EXPECT_EQ(numbers, (std::map<std::string, int>{{"25531234", placings}, {"25531235", placings},
                                                   {"25531236", placings}}));
    // The scheme column's lines after the first table's first row, "Annual".
    const auto annual = std::find_if(words.begin(), words.end(), [](const auto& w) { return w.text == "Annual"; });
    ASSERT_NE(annual, words.end());
    Strings column;
    for (auto w = annual + 1; w != words.end() && column.size() < 12; ++w)
        if (std::abs(w->xMin - annual->xMin) < 0.5 && w->text != "Scheme" && w->text != "(s)")
            column.push_back(w->text);
    EXPECT_EQ(column, (Strings{"(022)", "25531234/", "25531235/", "25531236", "IFSC:", "SBIN0001234,", "A/c:",
                               "30012345678", "GSTIN27AAA", "CL1234F1Z5", "Rs.690/", "2years"}));
}

// Schemes named by a tax number and a reference a member types, in each of
// the three tables, as a reader's program reads the copy: each breaks at the
// colon typed in it before anything else, its field starting a line of its
// own though a cut between letters would save a line; the reference's year,
// month and serial stand whole after the slash before them, the name set
// smaller as a figure wider than the column sets it.
TEST_F(CertificatePdf, ACodeBreaksAtTheColonTypedInItFirst) {
    const Strings schemes = {"GST:29ABCDE1234F1Z5", "Ref:NP/2026/07/0012"};
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    addSchemes(p.page4(), schemes);
    const std::string pdf = write(one);
    const std::string file = one.FileKey() + "NPYellow.pdf";
    EXPECT_EQ(layout.faults(file), "");
    EXPECT_EQ(vlmtest::wordsPrintedOverOthers(pdf), "");
    // The scheme column's lines in the three tables, after the first's first row.
    const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(pdf);
    const auto annual = std::find_if(words.begin(), words.end(), [](const auto& w) { return w.text == "Annual"; });
    ASSERT_NE(annual, words.end());
    Strings column;
    for (auto w = annual + 1; w != words.end(); ++w)
        if (std::abs(w->xMin - annual->xMin) < 0.5 && w->text != "Scheme" && w->text != "(s)")
            column.push_back(w->text);
    const Strings each = {"GST:", "29ABCDE", "1234F1Z5", "Ref:", "NP/", "2026/07/0012"};
    Strings expected;
    for (int table = 0; table < 3; ++table) expected.insert(expected.end(), each.begin(), each.end());
    EXPECT_EQ(column, expected);
    // The tax number in the table's type, the reference set smaller.
    const auto lines = layout.linesOf(file);
    const auto first = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.text == "Annual"; });
    ASSERT_NE(first, lines.end());
    std::vector<std::pair<std::string, int>> sized;
    for (auto l = first + 1; l != lines.end() && sized.size() < each.size(); ++l)
        if (l->x == first->x && l->text != "Scheme" && l->text != "(s)") sized.emplace_back(l->text, l->size);
    EXPECT_EQ(sized, (std::vector<std::pair<std::string, int>>{{"GST:", first->size},
                                                               {"29ABCDE", first->size},
                                                               {"1234F1Z5", first->size},
                                                               {"Ref:", 6},
                                                               {"NP/", 6},
                                                               {"2026/07/0012", 6}}));
}

// Schemes named by a label, its colon and a figure in lakhs, in each of the
// three tables: as a reader's program reads the copy, each figure stands
// whole on one line, the name set smaller where its figure is the widest
// piece; a list of times still breaks at its commas, each time whole.
TEST_F(CertificatePdf, AFigureAfterALabelStandsWholeInTheSchemeColumn) {
    const Strings schemes = {"Copies:1,25,000", "Qty:1,00,000", "Amt:2,50,000", "Copies:10,00,000",
                             "Annual offer Copies:3,75,000"};
    const std::string times = "Shows:10:30,11:45,13:00,15:30";
    Strings named = schemes;
    named.push_back(times);
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    addSchemes(p.page4(), named);
    const std::string pdf = write(one);
    const std::string file = one.FileKey() + "NPYellow.pdf";
    EXPECT_EQ(layout.faults(file), "");
    EXPECT_EQ(vlmtest::wordsPrintedOverOthers(pdf), "");
    const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(pdf);
    Strings typed;
    for (int table = 0; table < 3; ++table) typed.insert(typed.end(), schemes.begin(), schemes.end());
    EXPECT_EQ(vlmtest::ratesAndBracketsCut(words, typed), "");
    for (const std::string& scheme : named) EXPECT_EQ(vlmtest::lostFromWords(words, scheme), "");
    // The scheme column of the first table: the figures, wider than the
    // column even at 6 points after their labels, break after the label's
    // colon; the times, in the table's type, after their commas.
    const auto lines = layout.linesOf(file);
    const auto annual = std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.text == "Annual"; });
    ASSERT_NE(annual, lines.end());
    std::vector<std::pair<std::string, int>> column;
    for (auto l = annual + 1; l != lines.end() && column.size() < 14; ++l)
        if (l->x == annual->x && l->text != "Scheme" && l->text != "(s)") column.emplace_back(l->text, l->size);
    const int size = annual->size;
    EXPECT_EQ(column, (std::vector<std::pair<std::string, int>>{{"Copies:", 6},
                                                                {"1,25,000", 6},
                                                                {"Qty:1,00,000", 6},
                                                                {"Amt:2,50,000", 6},
                                                                {"Copies:", 6},
                                                                {"10,00,000", 6},
                                                                {"Annual offer", 6},
                                                                {"Copies:", 6},
                                                                {"3,75,000", 6},
                                                                {"Shows:", size},
                                                                {"10:30,", size},
                                                                {"11:45,", size},
                                                                {"13:00,", size},
                                                                {"15:30", size}}));
}

// Page 1's remark with a figure after a label and its colon, after words of
// every length from a line's end less the label and figure to past it, so
// that they meet the end of the remark's first line at every place: the
// figure stands whole on one line, with its label, as a reader reads it.
TEST_F(CertificatePdf, AFigureAfterALabelStandsWholeAtEveryLineEndOfTheRemark) {
    const std::string labelled = "Total:1,25,000copies";
    const std::string words = "Circulation of the group rose in the year to a new high of about a record of net paid";
    FRMNP1& one = fillPage1("Average");
    const std::string file = one.FileKey() + "NPYellow.pdf";
    bool started = false, ended = false;  // the figure opened a line; a line ended with it
    for (size_t length = 60; length <= 90; ++length) {
        const std::string remark = vlmtest::typedAtLength(length, words) + " " + labelled + " across all editions.";
        SCOPED_TRACE(remark);
        one.Txt_remark.setText(remark);
        vlmtest::PdfLayout layout;
        const std::string pdf = write(one);
        EXPECT_EQ(layout.faults(file, kKeptWithNext), "");
        const std::vector<vlmtest::PdfWord> read = vlmtest::pdfWords(pdf);
        EXPECT_EQ(vlmtest::ratesAndBracketsCut(read, {remark}), "");
        EXPECT_EQ(vlmtest::lostFromWords(read, remark), "");
        const auto held = vlmtest::linesHolding(layout.linesOf(file), remark);
        ASSERT_FALSE(held.empty());
        for (const auto& l : held) {
            const size_t blank = l.text.find_last_not_of(' ');
            const std::string text = l.text.substr(0, blank + 1);
            started = started || text.rfind(labelled, 0) == 0;
            ended = ended || (text.size() >= labelled.size() &&
                              text.compare(text.size() - labelled.size(), labelled.size(), labelled) == 0);
        }
    }
    EXPECT_TRUE(started) << "the figure never opened a line";
    EXPECT_TRUE(ended) << "the figure never ended a line";
}

// Page 5's descriptions of other institutions holding the same, after words
// of every length up to a line's: no currency, rate or figure is cut, nor a
// line ended by an opening bracket.
TEST_F(CertificatePdf, RatesAndCurrenciesStandWholeInPage5sDescriptions) {
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    FRMNP5& five = p.page5();
    const Strings descriptions = vlmtest::afterWordsOfEveryLength(vlmtest::kRatesAndBracketsTyped, 47);
    ui::TextBox* boxes[] = {&five.txt_misc1, &five.txt_misc2, &five.txt_misc3};
    ui::TextBox* copies[] = {&five.txt_others1, &five.txt_others2, &five.txt_others3};
    for (size_t from = 0; from < descriptions.size(); from += 3) {
        Strings typed;
        for (size_t k = 0; k < 3; ++k) {
            const std::string& d = descriptions[(from + k) % descriptions.size()];
            boxes[k]->setText(d);
            copies[k]->setText("40");
            typed.push_back(d);
        }
        SCOPED_TRACE(::testing::PrintToString(typed));
        vlmtest::PdfLayout layout;
        const std::string pdf = write(one);
        EXPECT_EQ(layout.faults(one.FileKey() + "NPYellow.pdf"), "");
        const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(pdf);
        EXPECT_EQ(vlmtest::ratesAndBracketsCut(words, typed), "");
        for (const std::string& d : typed) EXPECT_EQ(vlmtest::lostFromWords(words, d), "");
    }
}

// A soft hyphen pasted into a scheme's name and the proprietor's address is
// invisible where the line goes on past it, and where a line breaks at it,
// shown there as a hyphen, as a reader's program reads the copy.
TEST_F(CertificatePdf, ASoftHyphenShowsOnlyWhereALineBreaksAtIt) {
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    one.txt_address.setText("12 Park\xC2\xADStreet, Kolkata");
    p.page4().listview1.addItem("2", {"age\xC2\xAD" "2026-27", "5.00", "4", "1", "0.50", "", "", "3.5", "150"});
    p.page4().listview1.addItem("3", {"district\xC2\xADSpecial", "5.00", "4", "1", "0.50", "", "", "3.5", "150"});
    const std::string pdf = write(one);
    EXPECT_EQ(layout.faults(one.FileKey() + "NPYellow.pdf"), "");
    const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(pdf);
    auto at = [&](const std::string& text) {
        return std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.text == text; });
    };
    EXPECT_NE(at("ParkStreet,"), words.end()) << "invisible in mid-line";
    EXPECT_NE(at("age2026-27"), words.end()) << "invisible in mid-line";
    const auto broken = at("district-");
    ASSERT_NE(broken, words.end()) << "a hyphen where the line breaks";
    ASSERT_NE(broken + 1, words.end());
    EXPECT_EQ((broken + 1)->text, "Special");
    EXPECT_NEAR((broken + 1)->xMin, broken->xMin, 0.5);
    EXPECT_GT((broken + 1)->yMin, broken->yMin);
    for (const auto& w : words) EXPECT_EQ(w.text.find("\xC2\xAD"), std::string::npos) << w.text;
}

// A later row named at length in 12 (C) and in table [I] of schemes, with
// page 2 longer or shorter so that the row meets its page at several places:
// the row goes on line by line from where the row before it ends, never
// moved whole to a new page. No page from the first row's to the long row's
// first line leaves more than eight lines empty at its foot (the baseline of
// the lowest line a page holds is 773).
TEST_F(CertificatePdf, ALongRowGoesOnFromWhereTheRowBeforeItEnds) {
    const std::string words = "Sunday Reader and the Evening Courier of the district towns";
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    const std::string file = one.FileKey() + "NPYellow.pdf";
    auto combos = [&](const std::string& name) {
        ui::ListView& list = p.page6().listview1;
        list.clear();
        list.addItem("1", {"Weekly magazine of the group with its own supplements", "50", "3"});
        if (!name.empty()) list.addItem("2", {name, "50", "3"});
    };
    auto schemes = [&](const std::string& name) {
        ui::ListView& list = p.page4().listview1;
        list.clear();
        list.addItem("1", {"Annual", "5.00", "4", "1", "0.50", "", "", "3.5", "150"});
        if (!name.empty()) list.addItem("2", {name, "5.00", "4", "1", "0.50", "", "", "3.5", "150"});
    };
    const struct {
        const char* table;
        std::function<void(const std::string&)> set;
        size_t length;
        const char* first;  // how the table's first row begins
        const char* start;  // how the long row begins
    } cases[] = {
        {"12 (C)", combos, 1100, "Combo along with Weekly", "Combo along with Sunday"},
        {"12 (C)", combos, 2800, "Combo along with Weekly", "Combo along with Sunday"},
        {"schemes [I]", schemes, 300, "Annual", "Sunday"},
        {"schemes [I]", schemes, 500, "Annual", "Sunday"},
    };
    for (const auto& c : cases) {
        for (const int rows : {0, 24, 48}) {
            SCOPED_TRACE(std::string(c.table) + ", " + std::to_string(c.length) + " characters, " +
                         std::to_string(rows) + " rows more on page 2");
            singleCopyRows(rows);
            c.set(vlmtest::typedAtLength(c.length, words));
            vlmtest::PdfLayout layout;
            write(one);
            EXPECT_EQ(layout.faults(file), "");
            const auto lines = layout.linesOf(file);
            auto pageOf = [&](const std::string& start) {
                const auto at = std::find_if(lines.begin(), lines.end(), [&](const qelpdf::DrawnText& l) {
                    return l.text.rfind(start, 0) == 0;
                });
                return at == lines.end() ? 0 : at->page;
            };
            const int from = pageOf(c.first), to = pageOf(c.start);
            ASSERT_GT(from, 0);
            ASSERT_GE(to, from);
            for (int page = from; page < to; ++page) {
                double lowest = 0;
                for (const auto& l : lines)
                    if (l.page == page && l.text.rfind("Page ", 0) != 0) lowest = std::max(lowest, l.baseline);
                EXPECT_LE(773 - lowest, 80) << "page " << page;
            }
            c.set("");
        }
    }
}

TEST_F(CertificatePdf, ATableThatAPageBreaksRepeatsItsColumnHeadings) {
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillLongLists();
    write(one);
    const std::string file = one.FileKey() + "NPYellow.pdf";
    const auto lines = layout.linesOf(file);
    auto trimmed = [](const std::string& s) {
        const size_t first = s.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : s.substr(first);
    };
    const std::regex scheme("S[0-9]+"), cover("P[0-9]+");
    // Each table's rows, its column headings and its caption (the schemes'
    // three tables share their rows here: see the scheme names over pages).
    const struct {
        const char* table;
        std::function<bool(const std::string&)> row;
        const char* heading;
        const char* caption;
    } tables[] = {
        {"schemes", [&](const std::string& t) { return std::regex_match(t, scheme); }, "Subscription", nullptr},
        {"combo", [](const std::string& t) { return t.rfind("Combo along with C", 0) == 0; }, "Cover Price Rs.",
         "  (C) Combo copy sales (Non subscription)"},
        {"cover prices", [&](const std::string& t) { return std::regex_match(trimmed(t), cover); }, "At various cover",
         "13. BREAK UP OF TOTAL QUALIFYING SALES BY COVERPRICE"},
        {"rates", [](const std::string& t) { return t.rfind("@Cutoff pg.:", 0) == 0; }, "Realis-",
         "Calculation of Net Realisation Rate"},
    };
    for (const auto& table : tables) {
        SCOPED_TRACE(table.table);
        // The first row on each page, and the headings and the caption marked continued on each page.
        std::map<int, double> firstRow, heading, continued;
        for (const auto& l : lines) {
            if (table.row(l.text) && !firstRow.count(l.page)) firstRow[l.page] = l.baseline;
            if (l.text == table.heading && !heading.count(l.page)) heading[l.page] = l.baseline;
            if (table.caption && l.text == std::string(table.caption) + " (continued)") continued[l.page] = l.baseline;
        }
        EXPECT_GE(firstRow.size(), 2U) << "the table runs onto a new page";
        for (const auto& [page, baseline] : firstRow) {
            ASSERT_TRUE(heading.count(page)) << "no column headings on page " << page;
            EXPECT_LT(heading[page], baseline) << "page " << page;
            if (!table.caption) continue;
            // The page the table starts on shows its caption as it stands.
            if (page == firstRow.begin()->first) {
                EXPECT_FALSE(continued.count(page)) << "page " << page;
            } else {
                ASSERT_TRUE(continued.count(page)) << "no caption marked continued on page " << page;
                EXPECT_LT(continued[page], heading[page]) << "page " << page;
            }
        }
    }
    EXPECT_EQ(layout.faults(file), "");
}

// The net realisation rate table of an ordinary return, alone long enough to
// run over pages, read as a reader reads it: on every page after its first,
// its caption marked as continued opens the page and its three lines of
// column headings follow, before the statements that go on there; every
// statement stands whole on one page, each once, in order.
TEST_F(CertificatePdf, TheRateTableGoesOnUnderItsCaptionMarkedContinuedAndItsColumnHeadings) {
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    constexpr int First = 101, Statements = 40;
    for (int i = 0; i < Statements; ++i)
        p.page71().listview1.addItem(std::to_string(i + 1), Strings(17, std::to_string(First + i)));
    const std::string text = vlmtest::pdfText(write(one), "-layout");

    const std::string caption = "Calculation of Net Realisation Rate";
    const Strings headings = {"Cover Trade Net Pages Cutoff GSM Page Wt./Copy Cutoff Wt./ Waste Value in waste price",
                              "Price Discount Realis- /Issue page Size Wt. pg rate waste/pg /issue",
                              "ation level /kg"};
    const std::regex opening("^([0-9]+) .*Min:.*@Min\\.Pg\\.:.*"), closing(".*@Cutoff pg\\.:([0-9]+)$");
    int next = First, tablePages = 0;
    std::istringstream pages(text);
    for (std::string page; std::getline(pages, page, '\f');) {
        // The page's lines, blanks between words made one, empty lines left out.
        Strings lines;
        std::istringstream in(page);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            std::string word, joined;
            while (words >> word) joined += (joined.empty() ? "" : " ") + word;
            if (!joined.empty()) lines.push_back(joined);
        }
        std::vector<int> opened, closed;
        size_t firstRow = lines.size();
        for (size_t i = 0; i < lines.size(); ++i) {
            std::smatch m;
            if (std::regex_match(lines[i], m, opening)) {
                opened.push_back(std::stoi(m[1]));
                firstRow = std::min(firstRow, i);
            }
            if (std::regex_match(lines[i], m, closing)) closed.push_back(std::stoi(m[1]));
        }
        if (opened.empty()) continue;
        SCOPED_TRACE("the table's page " + std::to_string(tablePages + 1));
        EXPECT_EQ(opened, closed) << "a statement parted by the page";
        for (int n : opened) EXPECT_EQ(n, next++);
        const auto at = std::find(lines.begin(), lines.end(), tablePages == 0 ? caption : caption + " (continued)");
        ASSERT_NE(at, lines.end()) << page;
        if (tablePages > 0) {
            EXPECT_EQ(at, lines.begin()) << "the caption opens the page";
        }
        ASSERT_GE(lines.end() - at, 4 + (tablePages == 0 ? 2 : 0));
        // Under the first page's caption stand its two lines of notes.
        const auto heads = at + 1 + (tablePages == 0 ? 2 : 0);
        EXPECT_EQ(Strings(heads, heads + 3), headings);
        EXPECT_EQ(static_cast<size_t>(heads + 3 - lines.begin()), firstRow) << "the headings, then the rows";
        ++tablePages;
    }
    EXPECT_EQ(next, First + Statements) << "every statement printed";
    EXPECT_GE(tablePages, 3);
}

// The ruled tables' figures, ordinary ones in the millions and ones at the
// boxes' fifteen digits, row about, in lists long enough to run over pages.
TEST_F(CertificatePdf, TheRuledTablesHoldTheirFiguresWholeUpToTheBoxesLimits) {
    const std::string values[2] = {"1234567", "999999999999999"};
    auto value = [&](int i) { return values[i % 2]; };
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    FRMNP4& four = p.page4();
    for (ui::ListView* list : {&four.listview1, &four.ListView2, &four.ListView3}) {
        list->clear();
        for (int i = 0; i < 40; ++i) {
            Strings row(9, value(i));
            row[0] = "Annual plan " + std::to_string(i);
            list->addItem(std::to_string(i + 1), row);
        }
    }
    FRMNP6& six = p.page6();
    six.listview1.clear();
    six.ListView2.clear();
    for (int i = 0; i < 60; ++i) {
        six.listview1.addItem(std::to_string(i + 1), {"Weekly magazine " + std::to_string(i), value(i), value(i)});
        six.ListView2.addItem(std::to_string(i + 1), {value(i), value(i), value(i), value(i)});
    }
    FRMNP71& last = p.page71();
    last.listview1.clear();
    for (int i = 0; i < 40; ++i) last.listview1.addItem(std::to_string(i + 1), Strings(17, value(i)));
    write(one);
    const std::string file = one.FileKey() + "NPYellow.pdf";
    EXPECT_EQ(layout.faults(file), "");
    // The combo and cover price tables' figures, each whole on one line.
    for (const std::string& v : values) {
        std::string shown = v;
        for (int at = static_cast<int>(shown.size()) - 3; at > 0; at -= 3) shown.insert(static_cast<size_t>(at), ",");
        int whole = 0;
        for (const auto& l : layout.linesOf(file))
            if (l.font == "Courier" && l.text.find(shown) != std::string::npos) ++whole;
        EXPECT_GE(whole, 30 * 2 + 30 * 3) << shown;
    }
}

// Every figure of the return at the boxes' fifteen digits, in lists long enough to cross pages.
TEST_F(CertificatePdf, EveryFigureAtTheBoxesLimitsLeavesTheCopyLaidOut) {
    const std::string limit = "999999999999999";
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillLongLists();
    // The figures' boxes and totals of every page; the free texts keep what the return holds.
    const std::set<std::string> texts = {"txt_address", "txtAddress1", "txt_RNI", "txt_established",
                                         "txt_single_copy", "txt_combo_copy", "Txt_remark",
                                         "txt_misc1", "txt_misc2", "txt_misc3"};
    for (const char* page : {"FRMNP1", "FRMNP2", "FRMNP3", "FRMNP5", "FRMNP6", "FRMNP7"})
        for (ui::Control* c : p.app().formByName(page)->controls()) {
            const std::string& name = c->name();
            if (texts.count(name)) continue;
            if (auto* box = dynamic_cast<ui::TextBox*>(c)) box->setText(limit);
            else if (auto* label = dynamic_cast<ui::Label*>(c);
                     label && (name.rfind("lbl_", 0) == 0 || name == "LBL_TOTAL" || name.rfind("qual", 0) == 0))
                label->setCaption(limit);
        }
    for (ui::ListView* list : {&p.page2().listview1, &p.page2().ListView2, &p.page3().listview1,
                               &p.page3().ListView2, &p.page3().ListView3})
        for (int i = 0; i < 40; ++i) list->addItem(std::to_string(list->count() + 1), {limit, "12.5"});
    write(one);
    EXPECT_EQ(layout.faults(one.FileKey() + "NPYellow.pdf"), "");
}

TEST_F(CertificatePdf, EveryFreeTextAtItsLongestLeavesTheCopyLaidOut) {
    vlmtest::PdfLayout layout;
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    for (ui::TextBox* b : {&one.txt_address, &one.txtAddress1, &one.txt_RNI, &one.txt_established,
                           &one.txt_single_copy, &one.txt_combo_copy, &one.Txt_remark})
        b->setText(vlmtest::longestTyped(b->maxLength()));
    FRMNP5& five = p.page5();
    for (auto [description, copies] : {std::pair{&five.txt_misc1, &five.txt_others1},
                                       {&five.txt_misc2, &five.txt_others2}, {&five.txt_misc3, &five.txt_others3}}) {
        description->setText(vlmtest::longestTyped(description->maxLength()));
        copies->setText("1234567890");
    }
    const std::string longest = vlmtest::longestTyped(0);
    p.page4().listview1.addItem("2", {longest, "5.00", "4", "1", "0.50", "", "", "3.5", "150"});
    p.page6().listview1.addItem("2", {longest, "50", "3"});
    const std::string file = one.FileKey() + "NPYellow.pdf";
    write(one);
    EXPECT_EQ(layout.faults(file), "");
}

// Schemes named at length, the first row of table [I] and a later one, with
// page 2 ever longer so that the table meets the foot of its page at every
// stage: every word of both names on some page, nothing level with the page
// number or below it, the rules clear of the texts, and the column headings
// above the lines of a name that go on on a new page.
TEST_F(CertificatePdf, ASchemeNameTallerThanTheRoomLeftGoesOnUnderTheColumnHeadingsOfTheNextPage) {
    const std::string first = "Two-year subscription with free gift, home delivery and the Sunday supplement";
    const std::string later = "Three-year subscription with a wall calendar and the festival numbers";
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    p.page71().listview1.addItem("1", Strings(17, "7"));
    const std::string file = one.FileKey() + "NPYellow.pdf";
    const Strings heads = {"Scheme", "(s)"};
    for (const size_t length : {80, 120, 300}) {
        FRMNP4& four = p.page4();
        four.listview1.clear();
        const std::string names[2] = {vlmtest::typedAtLength(length, first), vlmtest::typedAtLength(length, later)};
        four.listview1.addItem("1", {names[0], "5.00", "4", "1", "0.50", "", "", "3.5", "150"});
        for (int i = 2; i <= 4; ++i)
            four.listview1.addItem(std::to_string(i), {i == 3 ? names[1] : "Annual", "5.00", "4", "1", "0.50", "", "",
                                                       "3.5", "150"});
        for (int rows = 0; rows <= 72; rows += 4) {
            SCOPED_TRACE(std::to_string(length) + " characters, " + std::to_string(rows) + " rows more on page 2");
            singleCopyRows(rows);
            vlmtest::PdfLayout layout;
            write(one);
            EXPECT_EQ(layout.faults(file, kKeptWithNext), "");
            const auto lines = layout.linesOf(file);
            for (const std::string& name : names) EXPECT_EQ(vlmtest::lostWords(lines, name, heads), "") << name;
            // The scheme column's lines (at the left edge of the names) each stand under a column heading of their page.
            const auto nameAt = std::find_if(lines.begin(), lines.end(), [&](const qelpdf::DrawnText& l) {
                return l.text.rfind("Two-", 0) == 0;
            });
            ASSERT_NE(nameAt, lines.end());
            std::map<int, double> heading;
            for (const auto& l : lines)
                if (l.text == "Subscription" && l.font == "Courier" && !heading.count(l.page)) heading[l.page] = l.baseline;
            for (const auto& l : lines) {
                if (l.left != nameAt->left || l.font != "Courier" || l.baseline < nameAt->baseline ||
                    std::find(heads.begin(), heads.end(), l.text) != heads.end())
                    continue;
                ASSERT_TRUE(heading.count(l.page)) << "no column headings over \"" << l.text << "\" on page " << l.page;
                EXPECT_LT(heading[l.page], l.baseline) << l.text;
            }
        }
    }
}

// Each free text of the return at lengths up to 10,000 characters, one at a
// time: every word on some page, nothing level with the page number or below
// it, no text over another.
TEST_F(CertificatePdf, EveryFreeTextAtAnyLengthGoesOnOverThePages) {
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    p.page71().listview1.addItem("1", Strings(17, "7"));
    const std::string file = one.FileKey() + "NPYellow.pdf";
    FRMNP5& five = p.page5();
    const std::string words = "Copies supplied to hospitals, clinics, nursing homes and old age homes of the district";
    ui::ListView& combos = p.page6().listview1;
    auto box = [](ui::TextBox& b) {
        return [&b](const std::string& text) {
            const std::string kept = b.text();
            b.setText(text);
            return kept;
        };
    };
    // Each sets its text and gives back what it held.
    const struct {
        const char* text;
        std::function<std::string(const std::string&)> set;
    } texts[] = {
        {"proprietor", box(one.txt_address)},
        {"address", box(one.txtAddress1)},
        {"RNI", box(one.txt_RNI)},
        {"remark", box(one.Txt_remark)},
        {"single copy price", box(one.txt_single_copy)},
        {"others 1", box(five.txt_misc1)},
        {"others 3", box(five.txt_misc3)},
        {"combo",
         [&](const std::string& text) {
             const std::string kept = combos.subItem(0, 1);
             combos.clear();
             combos.addItem("1", {text, "50", "3"});
             return kept;
         }},
    };
    for (const auto& t : texts) {
        std::optional<std::string> kept;
        for (const size_t length : {700, 3000, 10000}) {
            SCOPED_TRACE(std::string(t.text) + " at " + std::to_string(length));
            const std::string text = vlmtest::typedAtLength(length, words);
            const std::string held = t.set(text);
            if (!kept) kept = held;
            vlmtest::PdfLayout layout;
            write(one);
            EXPECT_EQ(layout.faults(file, kKeptWithNext), "");
            // A combo is named after "Combo along with".
            const std::string set = std::string(t.text) == "combo" ? "Combo along with " + text : text;
            EXPECT_EQ(vlmtest::lostWords(layout.linesOf(file), set), "");
        }
        t.set(*kept);
    }
}

// A scheme name of 3,007 characters in each of the three tables of schemes,
// which have the same columns: on every page a name goes on onto, its table's
// caption, marked as continued, stands above the column headings and the
// name's lines, so that a reader knows which table goes on there.
TEST_F(CertificatePdf, ASchemeNameOverSeveralPagesRepeatsItsTablesCaptionOnEach) {
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    p.page71().listview1.addItem("1", Strings(17, "7"));
    const char* const captions[3] = {"[I] Single copy subscription offer(s)", "[II] Joint Subscription offer(s)",
                                     "[III] Institutional Subscription (Upto 5%  of qualifying circulation)"};
    FRMNP4& four = p.page4();
    ui::ListView* const lists[3] = {&four.listview1, &four.ListView2, &four.ListView3};
    std::string names[3];
    for (int k = 0; k < 3; ++k) {
        names[k] = vlmtest::typedAtLength(3007, "Sept.-December school offer " + std::to_string(k + 1) +
                                                    " with a wall calendar and the festival numbers");
        lists[k]->clear();
        lists[k]->addItem("1", {"Annual", "5.00", "4", "1", "0.50", "", "", "3.5", "150"});
        lists[k]->addItem("2", {names[k], "5.00", "4", "1", "0.50", "", "", "3.5", "150"});
        lists[k]->addItem("3", {"Monthly", "5.00", "4", "1", "0.50", "", "", "3.5", "150"});
    }
    vlmtest::PdfLayout layout;
    write(one);
    const std::string file = one.FileKey() + "NPYellow.pdf";
    EXPECT_EQ(layout.faults(file, kKeptWithNext), "");
    const auto lines = layout.linesOf(file);
    const Strings heads = {"Scheme", "(s)"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(captions[k]);
        const std::string continued = std::string(captions[k]) + " (continued)";
        EXPECT_EQ(vlmtest::lostWords(lines, names[k], heads), "");
        // The table's own lines: from its caption to the next table's.
        const auto from = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == captions[k]; });
        ASSERT_NE(from, lines.end());
        const auto to = k == 2 ? lines.end() : std::find_if(from, lines.end(), [&](const auto& l) {
            return l.text == captions[k + 1];
        });
        // The pages the name's lines stand on, with the first of them on each.
        const auto first = std::find_if(from, to, [](const auto& l) { return l.text.rfind("Sept.-", 0) == 0; });
        ASSERT_NE(first, to);
        std::map<int, double> nameAt, captionAt, headingAt;
        for (auto l = from; l != to; ++l) {
            if (l->text == continued && !captionAt.count(l->page)) captionAt[l->page] = l->baseline;
            if (l->text == "Subscription" && l->font == "Courier" && !headingAt.count(l->page))
                headingAt[l->page] = l->baseline;
            if (l->left == first->left && l->font == "Courier" && l->baseline >= 0 && !nameAt.count(l->page) &&
                std::find(heads.begin(), heads.end(), l->text) == heads.end() && l >= first)
                nameAt[l->page] = l->baseline;
        }
        EXPECT_GE(nameAt.size(), 4U) << "the name runs over several pages";
        for (const auto& [page, baseline] : nameAt) {
            if (page == first->page) {
                EXPECT_FALSE(captionAt.count(page)) << "page " << page;
                continue;
            }
            ASSERT_TRUE(captionAt.count(page)) << "no \"" << continued << "\" on page " << page;
            ASSERT_TRUE(headingAt.count(page)) << "no column headings on page " << page;
            EXPECT_LT(captionAt[page], headingAt[page]) << "page " << page;
            EXPECT_LT(headingAt[page], baseline) << "page " << page;
        }
    }
}

// The lists of items 10 (A) to 10 (D) grown a row at a time in step, so that
// each runs onto a new page at some length, its total too: on every page it
// goes on to, it goes on under its caption marked as continued, and no total
// opens a page alone.
TEST_F(CertificatePdf, EveryListThatRunsOntoANewPageGoesOnUnderItsCaptionMarkedContinued) {
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    p.page71().listview1.addItem("1", Strings(17, "7"));
    const std::string file = one.FileKey() + "NPYellow.pdf";
    const std::vector<vlmtest::ListOfCopy> lists = {
        {"Single Copy Sales (other than institutional sales)", "Single (Non Subscription)"},
        {"Combo Sales (other than institutional sales)", "Combo (Non Subscription)"},
        {"[I] Single copy subscription offer(s)", "[II] Joint"},
        {"[II] Joint subscription offer(s)", "[III] Institutional"},
        {"[III] Institutional Subscription", "Subscription categories"},
        {"Subscription categories", "[I] Single copy subscription offer(s)"},  // the schemes' first table
        {"Institutional Sales", "10. (E)"},
    };
    std::map<std::string, int> broken;
    for (int rows = 56; rows <= 80; ++rows) {
        SCOPED_TRACE(std::to_string(rows) + " rows in each list");
        for (ui::ListView* list : {&p.page2().listview1, &p.page2().ListView2, &p.page3().listview1,
                                   &p.page3().ListView2, &p.page3().ListView3}) {
            list->clear();
            for (int i = 0; i < rows; ++i) list->addItem(std::to_string(i + 1), {"100", "7"});
        }
        vlmtest::PdfLayout layout;
        write(one);
        EXPECT_EQ(layout.faults(file, kKeptWithNext), "");
        vlmtest::expectContinuedOnEachPage(layout.linesOf(file), lists, broken);
    }
    vlmtest::expectEachBroken(lists, broken);
}

// An ordinary return whose single-copy sales of page 2 run from 40 to 80 rows,
// moving the declarations down over more than half a page and past the foot
// of theirs: the publisher's certificate always stands on the page of its
// signatures.
TEST_F(CertificatePdf, TheCertificateStaysWithItsSignaturesWhateverTheSingleCopyRows) {
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    p.page71().listview1.addItem("1", Strings(17, "7"));
    const std::string file = one.FileKey() + "NPYellow.pdf";
    for (int rows = 40; rows <= 80; ++rows) {
        SCOPED_TRACE(std::to_string(rows) + " single-copy rows");
        singleCopyRows(rows);
        vlmtest::PdfLayout layout;
        write(one);
        EXPECT_EQ(layout.faults(file, kKeptWithNext), "");
        const auto lines = layout.linesOf(file);
        auto page = [&](const std::string& text) {
            const auto at = std::find_if(lines.begin(), lines.end(), [&](const auto& l) { return l.text == text; });
            return at == lines.end() ? 0 : at->page;
        };
        EXPECT_NE(page("Certificate"), 0);
        EXPECT_EQ(page("Certificate"), page("Signature and stamp of the Publisher/ Authorised Signatory"));
        EXPECT_EQ(page("Certificate"), page("Stamp & Signature of the Auditor"));
    }
}

// Page 1's address typed ever longer, a line at a time, so that each caption
// of two lines or more, and each caption above a line, meets the foot of the
// page: it stands on the page of the line that goes with it, and at some
// length opens the next page with it.
TEST_F(CertificatePdf, ACaptionIsNeverPartedFromItsFirstLine) {
    FRMNP1& one = fillPage1("Weekday");
    const std::string file = one.FileKey() + "NPYellow.pdf";
    const struct {
        const char* caption;
        const char* next;  // the line that goes with it
    } cases[] = {
        {"3. Cover Price", "    Single Copy :"},
        {"4. Published from", "    Printed at"},
        {"5. Name and Address", "    of Approved Auditor(s)"},
        {"6. Publisher's Remark : ", "Steady"},
    };
    std::map<std::string, bool> opened;
    const std::string words = "Plot fourteen, Sector nine, Industrial Estate behind the district court, Civil Lines road";
    for (size_t length = 3600; length <= 6000; length += 80) {
        SCOPED_TRACE(std::to_string(length) + " characters of address");
        one.txtAddress1.setText(vlmtest::typedAtLength(length, words));
        vlmtest::PdfLayout layout;
        write(one);
        const auto lines = layout.linesOf(file);
        EXPECT_EQ(layout.faults(file, {"3. Cover Price", "4. Published from", "5. Name and Address",
                                       "6. Publisher's Remark", "to the previous audit period"}),
                  "");
        EXPECT_EQ(vlmtest::lostWords(lines, one.txtAddress1.text()), "");
        for (const auto& c : cases) {
            bool opens = false;
            EXPECT_EQ(vlmtest::keptWithNext(lines, c.caption, c.next, opens), "");
            if (opens) opened[c.caption] = true;
        }
    }
    for (const auto& c : cases) EXPECT_TRUE(opened[c.caption]) << c.caption << " never opened a page";
}

// A proprietor of 2,399 characters, and one of 6,500 that is taller than the
// room page 1 leaves it (though not than a page): each starts on page 1
// beside its caption, under "1. Publication", and goes on line by line where
// it must, every word there.
TEST_F(CertificatePdf, AProprietorTallerThanTheRoomLeftStartsOnPage1AndGoesOn) {
    FRMNP1& one = fillPage1("Weekday");
    const std::string file = one.FileKey() + "NPYellow.pdf";
    for (const size_t length : {2399, 6500}) {
        SCOPED_TRACE(length);
        const std::string proprietor = vlmtest::typedAtLength(
            length, "Green Acre Publications Private Limited, a company of the Rao family trust");
        one.txt_address.setText(proprietor);
        vlmtest::PdfLayout layout;
        write(one);
        EXPECT_EQ(layout.faults(file, kKeptWithNext), "");
        const auto lines = layout.linesOf(file);
        EXPECT_EQ(vlmtest::lostWords(lines, proprietor), "");
        EXPECT_EQ(vlmtest::startsBesideItsCaption(lines, "    Proprietor(s)", "Green Acre Publications", length == 6500),
                  "");
    }
}

// Free texts full of what members paste from a word processor (curly quotes,
// dashes, accented letters), at lengths of one line to many: as a reader's
// program measures the file, every word stands inside the right margin, and
// every character of each text is there.
TEST_F(CertificatePdf, PastedQuotesDashesAndAccentsStandInsideTheMarginAndWhole) {
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    p.page71().listview1.addItem("1", Strings(17, "7"));
    ui::ListView& combos = p.page6().listview1;
    for (const size_t length : {60, 130, 400, 1500}) {
        SCOPED_TRACE(length);
        const std::string text = vlmtest::pastedAtLength(length);
        one.lblPublicationName6.setCaption("Name " + text);
        // Each box's text told apart by the word it starts with.
        const std::pair<ui::TextBox*, std::string> boxes[] = {{&one.txt_address, "Proprietor " + text},
                                                              {&one.Txt_remark, "Remark " + text},
                                                              {&one.txt_single_copy, "Single " + text},
                                                              {&one.txt_combo_copy, "Combined " + text}};
        for (const auto& [box, typed] : boxes) box->setText(typed);
        combos.clear();
        combos.addItem("1", {text, "50", "3"});
        const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(write(one));
        EXPECT_EQ(vlmtest::wordsPast(words, vlmtest::PdfLayout::kRight), "");
        // The publication's name is printed in capitals.
        EXPECT_EQ(vlmtest::lostFromWords(words, core::upperCase("Name " + text)), "");
        for (const auto& [box, typed] : boxes) EXPECT_EQ(vlmtest::lostFromWords(words, typed), "") << box->name();
        EXPECT_EQ(vlmtest::lostFromWords(words, "Combo along with " + text), "");
    }
}

// Texts that the cover prices and a combo's name break into lines by a count
// of characters, typed with tabs as members paste them: each breaks at its
// blanks, never inside a word that fits a line or a figure, and no line
// starts with the blanks of a tab.
TEST_F(CertificatePdf, CoverPricesAndComboNamesBreakAtBlanksNeverInsideAFigure) {
    FRMNP1& one = fillPage1("Average");
    fillPages2and3();
    p.page71().listview1.addItem("1", Strings(17, "7"));
    const std::string cases[] = {
        // A long word, then short ones that fit the next line.
        "Supercalifragilisticexpialidociousness\tschool\tPublications\tof\tthe\tdistrict\tand\tthe\tstate",
        "Weekly\tsupplement\tand\tmagazine\tat\tRs.\t5.50\tper\tcopy\tfrom\tthe\tagents\tof\tthe\tgroup",
        "Supplements\tof\tthe\tfestival\tnumbers\tpages\t1-2\tof\tthe\tsecond\tsection\tof\tthe\tpaper",
        "Annual\tnumbers\tof\tthe\tregional\teditions\tfor\tthe\tfinancial\tyear\t2026-27\tand\tlater",
    };
    ui::ListView& combos = p.page6().listview1;
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        one.txt_single_copy.setText("Single\t" + text);
        one.txt_combo_copy.setText("Combined\t" + text);
        combos.clear();
        combos.addItem("1", {text, "50", "3"});
        vlmtest::PdfLayout layout;
        const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(write(one));
        const auto lines = layout.linesOf(one.FileKey() + "NPYellow.pdf");
        for (const std::string& set : {"Single\t" + text, "Combined\t" + text, "Combo along with " + text}) {
            const auto held = vlmtest::linesHolding(lines, set);
            ASSERT_FALSE(held.empty()) << set;
            for (const auto& l : held) EXPECT_NE(l.text.front(), ' ') << "a line starts with blanks: " << l.text;
        }
        // Every word and figure stands whole on a line in each of the three, as a reader reads them.
        for (const std::string& word : core::split(text, "\t"))
            EXPECT_GE(std::count_if(words.begin(), words.end(), [&](const vlmtest::PdfWord& w) { return w.text == word; }),
                      3)
                << word;
    }
}

TEST_F(CertificatePdf, AWrappedCoverPriceMovesEveryLaterLineDown) {
    FRMNP1& one = fillPage1("Weekday");
    const std::string price(60, 'x');
    t::type(one.txt_single_copy, price + " Rs. 5 on weekdays");  // 78 characters: two pieces
    const std::string pdf = write(one);
    const std::vector<Word> all = words(pdf);
    const Word* first = find(all, "INCOMING");
    ASSERT_NE(first, nullptr);
    const double dy = first->y - 10;
    const Word* piece2 = find(all, "weekdays");
    ASSERT_NE(piece2, nullptr);
    EXPECT_NEAR(piece2->y - dy, 257, 0.5);
    const Word* combo = find(all, "Combo");
    ASSERT_NE(combo, nullptr);
    EXPECT_NEAR(combo->y - dy, 277, 0.5);
    const Word* published = find(all, "Published");
    ASSERT_NE(published, nullptr);
    EXPECT_NEAR(published->y - dy, 307, 0.5);
}

TEST_F(CertificatePdf, AMissingOutputFolderIsReportedAndNothingIsAnnounced) {
    FRMNP1& one = fillPage1("Weekday");
    writeBytes(p.input("filepath.txt"), p.out + "/missing\r\n");
    p.dialogs.clear();
    p.dialogs.expect();
    run(p, [&] { EXPECT_THROW(p.page71().createPDF(), forms::common::Reported); });
    for (const auto& text : p.dialogs.texts()) EXPECT_EQ(text.find("Print file saved as"), std::string::npos);
    EXPECT_EQ(p.dialogs.last().icon, Icon::Critical);
    (void)one;
}

}  // namespace
}  // namespace newspapertest
