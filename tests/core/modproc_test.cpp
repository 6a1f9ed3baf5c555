// List-row files of the newspaper pages and the text layout of the PDF copies.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/line_units.h"
#include "core/mod_proc.h"
#include "core/text.h"
#include "platform/files.h"
#include "core_test_util.h"

using namespace ui;
using coretest::fixture;
using coretest::Program;
using coretest::readBytes;
using coretest::writeBytes;

namespace {

// Stands in for the first newspaper page: its six header labels.
class FirstPage : public Form {
public:
    explicit FirstPage(Application& a) : Form(a, "FRMNP1") {
        static const ControlSpec plan[] = {
            {Kind::Label, "lblCertNum", -1, "", 0, 0, 1000, 255, "C1"},
            {Kind::Label, "lblAuditPeriod", -1, "", 0, 300, 1000, 255, "Jul-Dec 2023"},
            {Kind::Label, "lblEdition", -1, "", 0, 600, 1000, 255, "Agra"},
            {Kind::Label, "lblPrintingCentre", -1, "", 0, 900, 1000, 255, "Agra Press"},
            {Kind::Label, "lblFreq", -1, "", 0, 1200, 1000, 255, "Daily"},
            {Kind::Label, "lblCirculationSel", -1, "", 0, 1500, 1000, 255, "Average"},
        };
        build(plan);
    }
};

// A later page with a list of three columns.
class SchemesPage : public Form {
public:
    explicit SchemesPage(Application& a) : Form(a, "FRMNP4") {
        static const ControlSpec plan[] = {
            {Kind::ListView, "ListView1", -1, "", 0, 0, 6000, 2000, "", "columns=No|Scheme|Copies"},
        };
        build(plan);
    }
    ListView& list() { return control<ListView>("ListView1"); }
};

struct NewspaperProgram : Program {
    NewspaperProgram() {
        app.registerForm<FirstPage>("FRMNP1");
        writeBytes(input("volume.txt"), "volume,description,pwdate\r\n41,Jan-Jun 2023,a\r\n42,Jul-Dec 2023,b\r\n");
    }
    std::string rowsFile(const std::string& suffix) const {
        return input("C1Jul-Dec 2023AgraAgra PressDailyAverageNP" + suffix + ".txt");
    }
};

TEST(SaveListViewRows, WritesOneQuotedRecordPerRowUnderThePagesFileKey) {
    NewspaperProgram p;
    auto& page = p.app.form<SchemesPage>();
    page.list().addItem("1", {"Scheme A", "100"});
    page.list().addItem("2", {"Scheme B", "250"});
    core::SaveListViewRows(page.list(), "4_flex1");
    EXPECT_EQ(readBytes(p.rowsFile("4_flex1")), fixture("list_rows/two_rows.txt"));
    EXPECT_TRUE(p.app.isLoaded(ui::testing::loaded(p.app, "FRMNP1"))) << "the first page is found by its name";

    page.list().clear();
    core::SaveListViewRows(page.list(), "4_flex1");
    EXPECT_EQ(readBytes(p.rowsFile("4_flex1")), "") << "saving again replaces the file; no rows, no lines";
}

TEST(SaveListViewRows, EncodesWhatWouldBreakARecordAndKeepsTheKeySafeForAFileName) {
    NewspaperProgram p;
    auto& first = *p.app.formByName("FRMNP1");
    first.control<Label>("lblCertNum").setCaption("C/1");
    first.control<Label>("lblEdition").setCaption("A$B");
    auto& page = p.app.form<SchemesPage>();
    page.list().addItem("1", {"Say \"yes\"", "5%"});
    page.list().addItem("2", {"two\r\nlines"});  // its last column is empty
    core::SaveListViewRows(page.list(), "2_flex2");
    EXPECT_EQ(readBytes(p.input("C_1Jul-Dec 2023A$BAgra PressDailyAverageNP2_flex2.txt")),
              "\"42$C/1$Agra Press$A%24B$1$Say %22yes%22$5%25\"\r\n"
              "\"42$C/1$Agra Press$A%24B$2$two%0D%0Alines$\"\r\n");
}

TEST(SaveListViewRows, AMissingPeriodListIsReportedAndReachesTheCaller) {
    NewspaperProgram p;
    std::filesystem::remove(p.input("volume.txt"));
    auto& page = p.app.form<SchemesPage>();
    page.list().addItem("1", {"x", "y"});
    p.dialogs.expect("Error: File not found " + p.input("volume.txt"), "Error", Icon::Critical);
    EXPECT_THROW(core::SaveListViewRows(page.list(), "6_flex1"), platform::FileError);
    EXPECT_FALSE(std::filesystem::exists(p.rowsFile("6_flex1")));
}

TEST(RightAlign, PadsOnTheLeftUpToTheFieldWidth) {
    struct Case {
        const char* text;
        int width;
        const char* result;
    };
    const Case cases[] = {
        {"abc", 0, "       abc"},   {"abc", 3, "abc"},      {"abc", 5, "  abc"},  {"123456789012", 5, "123456789012"},
        {"", 3, "   "},             {"1,234", 0, "     1,234"}, {"(12)", 5, " (12)"},
        {"Caf\xC3\xA9", 5, " Caf\xC3\xA9"},  // characters, not bytes
        {"12\xC2\xAD" "34", 6, "  12\xC2\xAD" "34"},  // a soft hyphen takes no room
    };
    for (const Case& c : cases) EXPECT_EQ(core::RightAlign(c.text, c.width), c.result) << c.text << " " << c.width;
}

TEST(WrapText, CutsAfterTheLastSpaceWithinTheWidth) {
    struct Case {
        const char* text;
        int width;
        const char* result;
    };
    const Case cases[] = {
        {"abc def ghi", 5, "abc |def |ghi"},
        {"abc def", 5, "abc |def"},
        {"abcde", 5, "abcde"},
        {"abc", 5, "abc"},
        {"The publisher certifies the figures", 12, "The |publisher |certifies |the figures"},
        // A word longer than the width is cut; the word after it goes on the
        // next line whole, and no line starts with the blanks of a cut.
        {"a verylongwordindeed b", 6, "a |verylo|ngword|indeed |b"},
        {"Combo along with Supercalifragilisticexpialidocious news", 40,
         "Combo along with |Supercalifragilisticexpialidocious news"},
        {"Combo along with Supercalifragilisticexpialidociousness Publications", 40,
         "Combo along with |Supercalifragilisticexpialidociousness |Publications"},
        {"abcdefghij", 4, "abcd|efgh|ij"},
        {"ab  cd", 3, "ab  |cd"},
        // A tab is a blank like a space: the line breaks there, and the tab
        // ends the line before.
        {"Combo along with Supercalifragilisticexpialidocious\tschool", 40,
         "Combo along with |Supercalifragilisticexpialidocious\t|school"},
        {"Combo along with Supercalifragilisticexpialidocious\t2026-27", 40,
         "Combo along with |Supercalifragilisticexpialidocious\t|2026-27"},
        {"Rate\tRs.\t5.50 per copy", 10, "Rate\tRs.\t|5.50 per |copy"},
        // Figures are never cut: a price, a range, a year.
        {"Combo along with The Daily Courier at Rs. 5.50", 40, "Combo along with The Daily Courier at |Rs. 5.50"},
        {"Rs. 5.50 Rs. 12.50", 6, "Rs. |5.50 |Rs. |12.50"},
        {"pages 1-2 of the Weekly Supplement", 7, "pages |1-2 of |the |Weekly |Supplem|ent"},
        {"Combo along with the Annual Number 2026-27", 40, "Combo along with the Annual Number |2026-27"},
        // A range breaks after its dash, between its figures; a telephone
        // number, a date and a price stand whole, wider than the width too.
        {"01/07/2026-31/12/2026", 10, "01/07/2026-|31/12/2026"},
        {"Scheme 10.00-12.00 daily", 8, "Scheme |10.00-|12.00 |daily"},
        {"Call 020-25531234 now", 8, "Call |020-25531234 |now"},
        {"31/12/20265", 10, "31/12/20265"},
        {"Rs.12345678901", 6, "Rs.12345678901"},
        {"020-2553/020-2554 x", 10, "020-2553/020-2554 |x"},
        {"10.00-12 a day", 6, "10.00-12 |a day"},
        // A line fills to the width with the blank it is cut at, as ever.
        {"abc def ghi", 7, "abc |def ghi"},
        {"abc  ", 3, "abc  "},
        // Without a space within the width, a word breaks after its last hyphen
        // there, wherever the hyphen stands, but never after one that starts it.
        {"Sept.-December", 10, "Sept.-|December"},
        {"Combo along with Sept.-December-Festival", 20, "Combo along with |Sept.-December-|Festival"},
        {"-Thiruvananthapuram", 10, "-Thiruvana|nthapuram"},
    };
    for (const Case& c : cases) {
        const std::string wrapped = core::WrapText(c.text, c.width);
        EXPECT_EQ(wrapped, c.result) << c.text;
        std::string joined;
        size_t longest = 0, from = 0;
        for (size_t bar; from <= wrapped.size(); from = bar + 1) {
            bar = wrapped.find('|', from);
            if (bar == std::string::npos) bar = wrapped.size();
            const std::string piece = wrapped.substr(from, bar - from);
            EXPECT_FALSE(from > 0 && core::isBlank(piece.front())) << "a line starts with a blank: " << c.text;
            // Its ink: the blanks it was cut at are no part of it. A figure is never cut.
            const std::string ink = piece.substr(0, piece.find_last_not_of(" \t") + 1);
            if (!core::isFigure(ink)) longest = std::max(longest, ink.size());
            joined += piece;
        }
        EXPECT_EQ(joined, c.text) << "no character lost or doubled";
        EXPECT_LE(longest, static_cast<size_t>(c.width)) << c.text;
    }
}

// A soft hyphen counts nothing and is not shown, but where a line breaks at
// it, shown there as a hyphen that the line has room for.
TEST(WrapText, ASoftHyphenIsShownOnlyWhereTheLineBreaksAtIt) {
    const struct {
        const char* text;
        int width;
        const char* result;
    } cases[] = {
        {"district\xC2\xADSpecial offer", 10, "district-|Special |offer"},
        {"age\xC2\xAD" "2026-27", 10, "age2026-27"},
        {"An age\xC2\xAD" "2026-27 offer", 10, "An |age2026-27 |offer"},  // not between two letters
        {"Sub\xC2\xADscrip\xC2\xADtion plan", 6, "Sub-|scrip-|tion |plan"},
        {"Plan\xC2\xAD offer", 10, "Plan offer"},
        {"\xC2\xAD" "Annual plan", 6, "Annual |plan"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::WrapText(c.text, c.width), c.result) << c.text;
}

// The character-counted cells break figures as the page flow does: at a
// comma or a dash between two figures (a grouping comma is none), each figure
// whole; at every dash of the code page; a run without a letter or a digit is
// cut as a word; a soft hyphen breaks only between two letters.
TEST(WrapText, FiguresBreakOnlyAtTheirJoints) {
    const struct {
        const char* text;
        int width;
        const char* result;
    } cases[] = {
        {"01/07/2026-31/12/2026,01/01/2027-30/06/2027", 10, "01/07/2026-|31/12/2026,|01/01/2027-|30/06/2027"},
        {"01/07/2026-31/12/2026,01/01/2027-30/06/2027", 22, "01/07/2026-31/12/2026,|01/01/2027-30/06/2027"},
        {"01/07/2026-31/12/2026, 01/01/2027-30/06/2027", 10, "01/07/2026-|31/12/2026, |01/01/2027-|30/06/2027"},
        {"01/07/2026-31/12/2026, 01/01/2027-30/06/2027", 23, "01/07/2026-31/12/2026, |01/01/2027-30/06/2027"},
        {"Rs.50,000-1,00,000", 10, "Rs.50,000-|1,00,000"},
        {"50,000-1,00,000", 10, "50,000-|1,00,000"},
        {"Rs.12,34,567.00 per copy", 10, "Rs.12,34,567.00 |per copy"},
        {"2025-26,2026-27", 10, "2025-26,|2026-27"},
        {"10.00-12.00-15.00", 12, "10.00-12.00-|15.00"},
        {"020-2553/020-2554/020-2555 x", 10, "020-2553/020-2554/020-2555 |x"},
        {"Annual\xE2\x80\x94Special offer", 10, "Annual\xE2\x80\x94|Special |offer"},
        {"Annual\xE2\x80\x93Special offer", 10, "Annual\xE2\x80\x93|Special |offer"},
        {"Signature ____________________", 10, "Signature |__________|__________"},
        {"....................", 10, "..........|.........."},
        {"020\xC2\xAD" "25531234", 10, "02025531234"},
        {"01/07/2026\xC2\xAD-31/12/2026", 10, "01/07/2026-|31/12/2026"},
        {"Pimpri-\xC2\xAD" "Chinchwad", 10, "Pimpri-|Chinchwad"},
        {"Pimpri\xE2\x80\x94\xC2\xAD" "Chinchwad", 10, "Pimpri\xE2\x80\x94|Chinchwad"},
        {"Sub\xC2\xADscrip\xC2\xADtion", 10, "Subscrip-|tion"},
        // A figure in a word breaks at its edge, never between its digits; a
        // rate keeps its "%"; no line ends with an opening bracket.
        {"Scheme EUR1.250,75/year", 10, "Scheme |EUR|1.250,75|/year"},
        {"Price:1.250,75EUR/year", 10, "Price:|1.250,75|EUR/year"},
        {"Price(12.5%)", 6, "Price|(12.5%|)"},
        {"12.5 %, 15 %, 17.5 %", 8, "12.5 %, |15 %, |17.5 %"},
        // A word breaks after a slash between numbers, at the marks typed in
        // it before where a letter meets a digit, in no more lines than needed.
        {"Rs.690/2years", 10, "Rs.690/|2years"},
        {"Code GSTIN27AAACL1234F1Z5", 10, "Code |GSTIN27AAA|CL1234F1Z5"},
        // A figure after a label and its mark stands whole; times break at their commas.
        {"net paid Total:1,25,000copies across", 20, "net paid |Total:1,25,000copies |across"},
        {"Copies:1,25,000 Qty:1,00,000", 12, "Copies:1,25,000 |Qty:1,00,000"},
        {"Shows 10:30,11:45,13:00", 12, "Shows 10:30,|11:45,13:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::WrapText(c.text, c.width), c.result) << c.text << " " << c.width;
}

}  // namespace
