// Every entry of a list written back as the member does it (opened from the
// list by a double click and kept with Save Data): the list shows it as it
// showed it before, and a second round writes the file as the first. A field
// with a line break in it is shown in the list as its one-line box shows it.
#include <ostream>

#include "annexure_test_util.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/annexure_pages.h"
#include "forms/annexures/annexure_record.h"

namespace annexuretest {
namespace {

using forms::annexures::AnnexureList;
using forms::annexures::Fields;

struct Case {
    const char* name;
    const char* list;
    const char* entry;
    int annexure;
    size_t fields;
    size_t field;        // the field under test
    std::string stored;  // its value in the file
    bool raw;            // its CR and LF stand in the file as they are, not encoded
    std::string row;     // the entry's row in the list
    std::string kept;    // the field as Save Data writes it back
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    // The last field of a scheme is kept without the blanks at its end, a line break there included.
    {"SchemeLastFieldEndsInALoneCR", "frmAfterYellow5", "frmYellow5", 2, 96, 95, "15\r", false, "1|1 Jul|31 Dec|Rs. 12",
     "15"},
    {"SchemeLastFieldEndsInALoneCRUnencoded", "frmAfterYellow5", "frmYellow5", 2, 96, 95, "15\r", true,
     "1|1 Jul|31 Dec|Rs. 12", "15"},
    {"SchemeLastFieldEndsInCRLFAndBlanks", "frmAfterYellow5", "frmYellow5", 2, 96, 95, "15 \r\n ", false,
     "1|1 Jul|31 Dec|Rs. 12", "15"},
    {"SchemeCoverPriceWithABreak", "frmAfterYellow5", "frmYellow5", 2, 96, 14, "1.2\n10", false,
     "1|1 Jul|31 Dec|Rs. 1.2 10", "1.2 10"},
    {"SchemeStartDateEndsInABreak", "frmAfterYellow5", "frmYellow5", 2, 96, 8, "1 Jul\r\n", false,
     "1|1 Jul |31 Dec|Rs. 12", "1 Jul "},
    // A statement's cover price is shown after "Rs." with nothing between.
    {"StatementCoverPriceALoneCR", "frmAfterYellow4", "frmYellow4", 4, 21, 8, "\r", false, "1|Rs. ", " "},
    {"StatementCoverPriceALoneLF", "frmAfterYellow4", "frmYellow4", 4, 21, 8, "\n", false, "1|Rs. ", " "},
    {"StatementCoverPriceWithACRInside", "frmAfterYellow4", "frmYellow4", 4, 21, 8, "1.2\r10", false, "1|Rs.1.2 10",
     "1.2 10"},
    {"StatementCoverPriceWithCRLFInside", "frmAfterYellow4", "frmYellow4", 4, 21, 8, "1.2\r\n10", false,
     "1|Rs.1.2 10", "1.2 10"},
    {"StatementCoverPricePlain", "frmAfterYellow4", "frmYellow4", 4, 21, 8, "1.210", false, "1|Rs.1.210", "1.210"},
    {"StatementCoverPriceEmpty", "frmAfterYellow4", "frmYellow4", 4, 21, 8, "", false, "1|Rs.", ""},
};

class RoundTrip : public ::testing::TestWithParam<Case> {
protected:
    Program p;
    const Case& c = GetParam();

    std::string file() const { return p.output("Annexure" + std::to_string(c.annexure) + annexureKey() + ".txt"); }
    // Entry 1 of the return with the field under test holding `value`, as
    // Save Data writes it.
    std::string line(const std::string& value, bool raw = false) const {
        Fields f(c.fields);
        const char* header[] = {"1001", "Green Acre Monthly", "Pune", kPeriod.c_str(), "Pune", "Monthly", "Average", "1"};
        for (size_t i = 0; i < std::size(header); ++i) f[i] = header[i];
        if (c.annexure == 2) {
            f[8] = "1 Jul";
            f[9] = "31 Dec";
            f[14] = "12";
        }
        f[c.field] = value;
        std::string text = forms::annexures::recordLine(f);
        if (raw)
            for (const auto& [code, ch] : {std::pair<std::string, char>{"%0D", '\r'}, {"%0A", '\n'}})
                for (size_t at; (at = text.find(code)) != std::string::npos;) text.replace(at, 3, 1, ch);
        return text;
    }
    AnnexureList& list() { return p.form<AnnexureList>(c.list); }
    // The list as the entry page opens it.
    void opened() {
        auto& e = p.form<ui::Form>(c.entry);
        p.writeHeader(e, "Monthly", "/usr/bin/xdg-open");
        p.show(e);
        p.app.dispatch([&] { forms::annexures::showList(e, c.list, p.out); });
        ASSERT_TRUE(p.shown(c.list));
    }
    // The entry opened from the list and kept with Save Data as it was opened:
    // its Click alone, since a click that leaves a figure box checks that box
    // and works the figures from it out again, which is another matter.
    void writtenBack() {
        t::dblClickCell(list().grid, 1, 0);
        auto& e = p.form<ui::Form>(c.entry);
        ASSERT_TRUE(p.shown(c.entry));
        p.app.dispatch([&] { e.control<ui::CommandButton>("cmdModify").fireClick(); });
        ASSERT_TRUE(p.shown(c.list));
    }
    Strings rows(const std::string& row) const {
        const std::string headings = c.annexure == 2 ? "Sr. No.|Start Date|End Date|Cover Price" : "Sr. No.|Cover Price";
        return {headings, row, c.annexure == 2 ? "|||" : "|"};
    }
};

TEST_P(RoundTrip, TheListShowsTheEntryAsBeforeAndASecondRoundWritesTheFileAsTheFirst) {
    writeBytes(file(), line(c.stored, c.raw));
    opened();
    EXPECT_EQ(gridRows(list().grid), rows(c.row));
    writtenBack();
    EXPECT_EQ(gridRows(list().grid), rows(c.row));
    // A file without a line break in its fields is written back byte for byte.
    const std::string once = readBytes(file());
    EXPECT_EQ(once, line(c.kept));
    writtenBack();
    EXPECT_EQ(gridRows(list().grid), rows(c.row));
    EXPECT_EQ(readBytes(file()), once);
}

INSTANTIATE_TEST_SUITE_P(Lists, RoundTrip, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace annexuretest
