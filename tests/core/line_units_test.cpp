// Where the copies may break a line inside a text of figures: the units every
// copy takes its lines from. A grouping comma is never a joint, whatever
// stands around its number; a comma or a dash between two figures is one; the
// mark of a joint typed with blanks around it stays with the figure before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cut_word.h"
#include "core/line_units.h"
#include "core/mod_proc.h"
#include "core/text.h"

namespace {

using Strings = std::vector<std::string>;

// The units of a text, each with the blanks before it.
Strings units(const std::string& text) {
    Strings out;
    for (const core::LineUnit& u : core::lineUnits(text)) out.push_back(u.blanks + u.ink);
    return out;
}

// A number grouped with commas, Indian or Western, stands in one unit with
// what is typed before and after it, whatever that is: a line never breaks
// inside it, at any width.
TEST(LineUnits, AGroupingCommaIsNeverAJointWhateverFollowsItsNumber) {
    const Strings numbers = {"1,000",    "50,000",       "100,000",   "1,234,567", "12,345,678,901",
                             "1,00,000", "12,34,567",   "1,00,00,000", "2,50,000", "99,99,99,999"};
    const Strings before = {"",       "Rs.",    "Rs. ",   "(",      "(Rs.",     "INR ",
                            "Rs.1,000-", "upto ", "Copies:", "Qty:", "Total:", "Annual offer Copies:",
                            "No.:",   "A/c:",   "Copies/", ":",      "Copies :"};
    const Strings after = {"",      "/-",     ".00",   ")",      "/month", " per annum", "/- per annum", ".",
                           "/",     ":",      ";",     ",",      "/-only", ".00/-",      "/- p.a.",      ")/-",
                           " /-",   "/year)", "-",     "%",      "/=",     ".50 only"};
    for (const std::string& number : numbers)
        for (const std::string& b : before)
            for (const std::string& a : after) {
                const std::string text = b + number + a;
                const size_t at = text.find(number, b.size());
                const std::vector<core::LineUnit> all = core::lineUnits(text);
                const core::LineUnit* holder = nullptr;
                size_t from = 0;
                for (const core::LineUnit& u : all) {
                    const size_t to = from + u.blanks.size() + u.ink.size();
                    if (from <= at && at + number.size() <= to) holder = &u;
                    from = to;
                }
                EXPECT_NE(holder, nullptr) << "\"" << text << "\" breaks inside " << number << ": "
                                           << ::testing::PrintToString(units(text));
                // A figure is never cut, at any width.
                if (holder && holder->figure) {
                    EXPECT_NE(core::WrapText(text, 1).find(number), std::string::npos) << text;
                }
            }
}

TEST(LineUnits, AJointIsACommaOrADashBetweenTwoFigures) {
    const struct {
        const char* text;
        Strings units;
    } cases[] = {
        // Amounts and ranges of amounts, grouped and not.
        {"Rs.1,00,000/-", {"Rs.1,00,000/-"}},
        {"Rs.50,000/- per annum", {"Rs.50,000/-", " per", " annum"}},
        {"Rs.1,00,000/- to Rs.2,50,000/-", {"Rs.1,00,000/-", " to", " Rs.2,50,000/-"}},
        {"Rs.50,000-1,00,000", {"Rs.50,000-", "1,00,000"}},
        {"Rs.50,000/--1,00,000/-", {"Rs.50,000/--", "1,00,000/-"}},
        {"1,000.00-2,000.00", {"1,000.00-", "2,000.00"}},
        {"(1,00,000)", {"(1,00,000)"}},
        // A mark typed after an amount's "/-" stays with it.
        {"Rs.1,00,000/-, Rs.2,00,000/-", {"Rs.1,00,000/-,", " Rs.2,00,000/-"}},
        {"Rs.1,50,000/-.", {"Rs.1,50,000/-."}},
        {"Rs.1,00,000/-(one lakh)", {"Rs.1,00,000/-(one", " lakh)"}},
        {"Rs.50,000/-only", {"Rs.50,000/-", "only"}},
        {"Rs.1,00,000/-,only", {"Rs.1,00,000/-,only"}},
        // A comma between two amounts, after the first's "/-" or unit, is a joint.
        {"Rs.1,00,000/-,Rs.2,00,000/-", {"Rs.1,00,000/-,", "Rs.2,00,000/-"}},
        {"Rs.1,00,000/=,2,00,000/=", {"Rs.1,00,000/=,", "2,00,000/="}},
        {"1,000/month,2,000/month", {"1,000/month,", "2,000/month"}},
        {"Rs.5,Rs.6", {"Rs.5,", "Rs.6"}},
        {"Rs.5,INR6", {"Rs.5,", "INR6"}},
        {"Rs.5,Rsvp", {"Rs.5,Rsvp"}},
        // Commas that group nothing are joints.
        {"1,2,3", {"1,", "2,", "3"}},
        {"12,34", {"12,", "34"}},
        {"5,1,000", {"5,", "1,000"}},
        {"1234,5678", {"1234,", "5678"}},
        {"0.5,100", {"0.5,", "100"}},
        {"1,000.50,2,000", {"1,000.50,", "2,000"}},
        {"7/26,100", {"7/26,", "100"}},
        // Dates, times, years and telephone numbers.
        {"01/07/2026-31/12/2026,01/01/2027-30/06/2027", {"01/07/2026-", "31/12/2026,", "01/01/2027-", "30/06/2027"}},
        {"31/12/26,01/01/27", {"31/12/26,", "01/01/27"}},
        {"10:30-12:30,14:00-16:00", {"10:30-", "12:30,", "14:00-", "16:00"}},
        {"2025-26,2026-27", {"2025-26,", "2026-27"}},
        {"020-25531234,020-25531235", {"020-25531234,", "020-25531235"}},
        {"13-12-2026", {"13-12-2026"}},
        // A comma between two rates is a joint; a rate keeps its decimals.
        {"12.5%,15%,17.5%", {"12.5%,", "15%,", "17.5%"}},
        {"5%,Rs.6", {"5%,", "Rs.6"}},
        {"50%,off", {"50%,off"}},
        // A decimal comma inside a figure typed with full stops between its groups is none.
        {"1.000,00", {"1.000,00"}},
        {"12.345.678,50", {"12.345.678,50"}},
        {"Rs.1.000,00 yearly", {"Rs.1.000,00", " yearly"}},
        {"1.000,00,2.000,00", {"1.000,00,", "2.000,00"}},
        {"01.07.2026,100", {"01.07.2026,", "100"}},
    };
    for (const auto& c : cases) EXPECT_EQ(units(c.text), c.units) << c.text;
}

// A number grouped in lakhs or thousands after letters and a mark (a label a
// member types before a figure) is one figure, as it is after a blank, a dash
// or a currency; a time or a date before a comma makes it a joint, so that a
// list of times still breaks at its commas.
TEST(LineUnits, AFigureAfterLettersAndAMarkIsOneFigureAndTimesBreakAtTheirCommas) {
    const struct {
        const char* text;
        Strings units;
    } cases[] = {
        {"Copies:1,25,000", {"Copies:1,25,000"}},
        {"Qty:1,00,000", {"Qty:1,00,000"}},
        {"Amt:2,50,000", {"Amt:2,50,000"}},
        {"Copies:10,00,000", {"Copies:10,00,000"}},
        {"Annual offer Copies:3,75,000", {"Annual", " offer", " Copies:3,75,000"}},
        {"Total:1,25,000copies", {"Total:1,25,000copies"}},
        {"net paid Total:1,25,000copies across", {"net", " paid", " Total:1,25,000copies", " across"}},
        {"Copies/1,25,000", {"Copies/1,25,000"}},
        {"Copies: 1,25,000", {"Copies:", " 1,25,000"}},
        {"Copies-1,25,000", {"Copies-", "1,25,000"}},
        {"Rs.1,25,000", {"Rs.1,25,000"}},
        // Two labelled figures: the comma between them is a joint.
        {"Qty:1,00,000,2,50,000", {"Qty:1,00,000,", "2,50,000"}},
        // Times and dates before a comma.
        {"10:30,11:45", {"10:30,", "11:45"}},
        {"10:30,11:45,13:00", {"10:30,", "11:45,", "13:00"}},
        {"Shows:10:30,11:45", {"Shows:10:30,", "11:45"}},
        {"9:30,100", {"9:30,", "100"}},
        {"Time:9:30,100", {"Time:9:30,", "100"}},
        {"7/26,100", {"7/26,", "100"}},
        {"Ref:7/26,100", {"Ref:7/26,", "100"}},
    };
    for (const auto& c : cases) EXPECT_EQ(units(c.text), c.units) << c.text;
}

// A comma, or a dash standing alone, typed after a blank that follows a figure
// is never the first thing on a line: it stays on the line of the figure
// before it, and so does a rate's "%". A dash before a figure is its sign;
// between words, a dash with blanks around it is a word of its own.
TEST(LineUnits, TheMarkOfAJointTypedWithBlanksStaysWithTheFigureBeforeIt) {
    const struct {
        const char* text;
        Strings units;
    } cases[] = {
        {"31/12/2026 , 01/01/2027", {"31/12/2026 ,", " 01/01/2027"}},
        {"31/12/2026 ,01/01/2027", {"31/12/2026 ,", "01/01/2027"}},
        {"Rs.50,000 - 1,00,000", {"Rs.50,000 -", " 1,00,000"}},
        {"Rs.50,000  \xE2\x80\x93  Rs.1,00,000", {"Rs.50,000  \xE2\x80\x93", "  Rs.1,00,000"}},
        {"2026 \xE2\x80\x94 27", {"2026 \xE2\x80\x94", " 27"}},
        {"1 , 2 , 3", {"1 ,", " 2 ,", " 3"}},
        {"Annual - Special", {"Annual", " -", " Special"}},
        {"Kolkata , Howrah", {"Kolkata", " ,", " Howrah"}},
        {"Rs. 50 , Rs. 60", {"Rs.", " 50 ,", " Rs.", " 60"}},
        {"Profit 500 -20", {"Profit", " 500", " -20"}},
        {"- 20", {"-", " 20"}},
        {" , 20", {" ,", " 20"}},
        {"12.5 %, 15 %, 17.5 %", {"12.5 %,", " 15 %,", " 17.5 %"}},
        {"at 15 % a copy", {"at", " 15 %", " a", " copy"}},
        {"Offer % off", {"Offer", " %", " off"}},
    };
    for (const auto& c : cases) EXPECT_EQ(units(c.text), c.units) << c.text;
}

// A word wider than its line, measured a character a unit, is cut where a
// reader would cut it: an amount after its currency prefix or before its
// "/-", unit or decimals, never inside its grouping; another word after a
// mark before a letter or a digit; between characters only where nothing
// else fits, and never so that a mark stands alone or starts a line.
TEST(CutWord, AWordIsCutWhereAReaderWouldCutIt) {
    const struct {
        const char* word;
        double room;
        Strings lines;
    } cases[] = {
        {"Rs.10,00,000/-", 11, {"Rs.", "10,00,000/-"}},
        {"Rs.10,00,000/-", 13, {"Rs.", "10,00,000/-"}},
        {"Rs.10,00,000/-", 9, {"Rs.", "10,00,000", "/-"}},
        {"Rs.12,34,567.00", 12, {"Rs.", "12,34,567.00"}},
        {"Rs.12,34,567.00", 9, {"Rs.", "12,34,567", ".00"}},
        {"Rs.1,000,000.00/-", 12, {"Rs.1,000,000", ".00/-"}},
        {"Rs.1,00,000/-,", 11, {"Rs.", "1,00,000/-,"}},
        {"Rs.1,00,000/-,", 8, {"Rs.", "1,00,000", "/-,"}},
        {"Rs.10,00,000/month", 10, {"Rs.", "10,00,000", "/month"}},
        {"1,000/month", 10, {"1,000", "/month"}},
        {"Rs.1,00,000/-(one", 10, {"Rs.", "1,00,000/-", "(one"}},
        {"(Rs.1,00,000/-)", 12, {"(Rs.", "1,00,000/-)"}},
        {"INR5,000.50", 8, {"INR", "5,000.50"}},
        // Only where its groups do not fit is an amount cut inside them: after a comma first.
        {"Rs.10,00,000/-", 6, {"Rs.", "10,00,", "000/-"}},
        // Figures and words without an amount.
        {"020-2553/020-2554", 13, {"020-2553/020-", "2554"}},
        {"01.07.2026", 6, {"01.07.", "2026"}},
        {"www.example.com/subscriptions", 10, {"www.", "example.", "com/subscr", "iptions"}},
        {"Supercalifragilistic", 10, {"Supercalif", "ragilistic"}},
        {"abcdefghij,", 10, {"abcdefghi", "j,"}},
        {"-Thiruvananthapuram", 10, {"-Thiruvana", "nthapuram"}},
        {"....................", 10, {"..........", ".........."}},
        // An amount's "/-" never starts a line with the next amount.
        {"Rs.1,00,000/-,Rs.2,00,000/-", 13, {"Rs.", "1,00,000/-,", "Rs.2,00,000/-"}},
        {"Rs.1,00,000/-,Rs.2,00,000/-", 11, {"Rs.", "1,00,000/-,", "Rs.", "2,00,000/-"}},
        // A word breaks after a mark before it breaks between letters.
        {"Weekly|Sunday|Magazine", 10, {"Weekly|", "Sunday|", "Magazine"}},
        {"rao@example.co.in", 10, {"rao@", "example.", "co.in"}},
        {"plan=annual&x=1", 10, {"plan=", "annual&x=1"}},
        {"plan=annual&x=1", 8, {"plan=", "annual&", "x=1"}},
        {"search?q=audit", 10, {"search?q=", "audit"}},
        {"C:\\Circulation\\Returns", 12, {"C:\\", "Circulation\\", "Returns"}},
        {"Rao_and_Sons+Co", 10, {"Rao_and_", "Sons+Co"}},
        // A line may break before a mark that goes with what follows it, never
        // after it, and a currency is never cut between its letters.
        {"#Subscribers", 10, {"#Subscribe", "rs"}},
        {"Students(Rs.99/month)", 13, {"Students", "(Rs.99/month)"}},
        {"Students(Rs.99/month)", 10, {"Students", "(Rs.", "99/month)"}},
        {"Students(INR99/month)", 10, {"Students", "(INR", "99/month)"}},
        {"Weekly(Sunday(Magazine", 10, {"Weekly", "(Sunday", "(Magazine"}},
        {"Weekly((Sunday)", 10, {"Weekly", "((Sunday)"}},
        {"Order#12345", 8, {"Order", "#12345"}},
        {"said\"Sunday\"", 9, {"said", "\"Sunday\""}},
        {"Supplement(", 10, {"Supplemen", "t("}},
        // A rate keeps its decimals; a figure keeps its decimal comma.
        {"12.5%,15%,17.5%", 12, {"12.5%,15%,", "17.5%"}},
        {"Discount17.5%", 10, {"Discount", "17.5%"}},
        {"Rs.1.000,00/-", 9, {"Rs.", "1.000,00", "/-"}},
        {"Rs.1.000,00/-", 11, {"Rs.", "1.000,00/-"}},
        // No line is a mark alone: a mark at a word's end takes a letter with it.
        {"Thiruvananthapuram-", 18, {"Thiruvananthapura", "m-"}},
        {"Magazines|", 9, {"Magazine", "s|"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::cutWord(c.word, c.room, [](std::string_view p) { return static_cast<double>(p.size()); }),
                  c.lines)
            << c.word << " in " << c.room;
}

// A word cut to a room counted in characters: its lines, and how many of
// its cuts fall inside a figure.
struct Cut {
    const char* word;
    double room;
    Strings lines;
    size_t figureCuts;
};
template <size_t N>
void expectCuts(const Cut (&cases)[N]) {
    for (const auto& c : cases) {
        size_t figureCuts = 99;
        EXPECT_EQ(core::cutWord(
                      c.word, c.room, [](std::string_view p) { return static_cast<double>(p.size()); }, &figureCuts),
                  c.lines)
            << c.word << " in " << c.room;
        EXPECT_EQ(figureCuts, c.figureCuts) << c.word << " in " << c.room;
    }
}

// A figure is cut between its digits only where no other cut fits: a break at
// its edge, before or after its letters, serves first, whatever it costs in
// lines. Where a word must be cut anywhere, still no line ends with an opening
// bracket.
TEST(CutWord, AFigureIsCutBetweenItsDigitsOnlyWhereNothingElseFits) {
    const Cut cases[] = {
        {"EUR1.250,75/year", 10, {"EUR", "1.250,75", "/year"}, 0},
        {"EUR1.250,75/year", 11, {"EUR1.250,75", "/year"}, 0},
        {"Price:1.250,75EUR/year", 10, {"Price:", "1.250,75", "EUR/year"}, 0},
        {"2,699/-(24months)", 9, {"2,699/-", "(24", "months)"}, 0},
        {"Rate12.5%,15%,17.5%", 11, {"Rate12.5%,", "15%,17.5%"}, 0},
        {"Valid01/07/2026", 10, {"Valid", "01/07/2026"}, 0},
        {"Price(12.5%)", 6, {"Price", "(12.5%", ")"}, 0},
        {"Price(12.5%)", 7, {"Price", "(12.5%)"}, 0},
        {"Weekly(Sunday", 5, {"Weekl", "y(Sun", "day"}, 0},
        // A figure after a label breaks after the label's mark.
        {"Copies:1,25,000", 8, {"Copies:", "1,25,000"}, 0},
        {"Total:1,25,000copies", 14, {"Total:", "1,25,000copies"}, 0},
        {"Total:1,25,000copies", 9, {"Total:", "1,25,000", "copies"}, 0},
        // A figure wider than the room is cut, and told.
        {"EUR1.250,75/year", 6, {"EUR1.2", "50,75", "/year"}, 1},
        {"Rs.10,00,000/-", 6, {"Rs.", "10,00,", "000/-"}, 1},
        {"Qty:1,00,000", 7, {"Qty:", "1,00,", "000"}, 1},
        {"Copies:10,00,000", 7, {"Copies:", "10,00,", "000"}, 1},
    };
    expectCuts(cases);
}

// Numbers joined by slashes into a list (an office's telephones) break after
// a slash before they are cut between digits; a date, a month of a year, two
// years and a fraction stay one figure. A code a member types breaks at the
// marks typed in it before it breaks where a letter meets a digit, and such a
// cut costs as any cut between characters: no more lines than the marks need.
TEST(CutWord, AListOfFiguresBreaksAtItsSlashesAndACodeAtItsMarks) {
    const Cut cases[] = {
        {"(022)25531234/25531235/25531236", 13, {"(022)", "25531234/", "25531235/", "25531236"}, 0},
        {"(022)25531234/25531235/25531236", 14, {"(022)25531234/", "25531235/", "25531236"}, 0},
        {"(022)25531234/25531235/25531236", 23, {"(022)25531234/25531235/", "25531236"}, 0},
        {"020-2553/020-2554", 9, {"020-2553/", "020-2554"}, 0},
        {"Rs.5.50/6.50/7.50", 10, {"Rs.5.50/", "6.50/7.50"}, 0},
        {"10:30/11:30", 6, {"10:30/", "11:30"}, 0},
        {"12/34/56/78", 6, {"12/34/", "56/78"}, 0},
        {"Rs.690/2years", 10, {"Rs.690/", "2years"}, 0},
        {"IFSC:SBIN0001234,A/c:30012345678", 13, {"IFSC:", "SBIN0001234,", "A/c:", "30012345678"}, 0},
        {"GSTIN27AAACL1234F1Z5", 10, {"GSTIN27AAA", "CL1234F1Z5"}, 0},
        {"GSTIN27AAACL1234F1Z5", 14, {"GSTIN27AAACL", "1234F1Z5"}, 0},
        // A date, a month of a year, two years and a fraction are cut only
        // where they fit nowhere whole, after a slash before between digits.
        {"01/07/2026", 6, {"01/07/", "2026"}, 1},
        {"31/12/20265", 6, {"31/12/", "20265"}, 1},
        {"2026/07/01", 8, {"2026/07/", "01"}, 1},
        {"07/2026", 5, {"07/", "2026"}, 1},
        {"Valid07/2026", 6, {"Valid", "07/", "2026"}, 1},
        {"FY2026/27", 6, {"FY", "2026/", "27"}, 1},
        {"1/2", 2, {"1/", "2"}, 1},
    };
    expectCuts(cases);
}

// A code a member types (a tax number, a reference) breaks at the marks that
// part its fields (":", ";", ",") before anything else: a field that must be
// cut starts a line of its own, though a cut between letters would save a
// line, and is then cut as a code is. A year, a month and a serial joined by
// "/" are one figure, no list: a line breaks after the slash before them, and
// after a slash inside them only where they fit nowhere whole.
TEST(CutWord, ACodeBreaksAtTheMarksThatPartItsFieldsFirst) {
    const Cut cases[] = {
        {"GST:29ABCDE1234F1Z5", 10, {"GST:", "29ABCDE", "1234F1Z5"}, 0},
        {"GST:29ABCDE1234F1Z5", 11, {"GST:", "29ABCDE1234", "F1Z5"}, 0},
        {"GST:29ABCDE1234F1Z5", 19, {"GST:29ABCDE1234F1Z5"}, 0},
        {"Ref:NP/2026/07/0012", 13, {"Ref:", "NP/", "2026/07/0012"}, 0},
        {"Ref:NP/2026/07/0012", 15, {"Ref:", "NP/2026/07/0012"}, 0},
        {"Ref:NP/2026/07/0012", 10, {"Ref:", "NP/2026/", "07/0012"}, 1},
        {"PAN:ABCDE1234F;GST:29ABCDE1234F1Z5", 12, {"PAN:", "ABCDE1234F;", "GST:", "29ABCDE1234F", "1Z5"}, 0},
        {"Reg.No.:MH/2026/07/0012", 13, {"Reg.No.:", "MH/", "2026/07/0012"}, 0},
        {"Pune,NP/2026/07/0012", 13, {"Pune,", "NP/", "2026/07/0012"}, 0},
        {"Pune;NP/2026/07/0012", 13, {"Pune;", "NP/", "2026/07/0012"}, 0},
        // A field that fits stays on the line of the one before it.
        {"A/c:SB12,Br:0042", 10, {"A/c:SB12,", "Br:0042"}, 0},
        // A year, a month and a serial are one figure; numbers of four digits
        // each are still a list.
        {"NP/2026/07/0012", 13, {"NP/", "2026/07/0012"}, 0},
        {"2026/07/0012", 8, {"2026/07/", "0012"}, 1},
        {"2026/07/012", 8, {"2026/07/", "012"}, 1},
        {"1234/5678/9012", 10, {"1234/5678/", "9012"}, 0},
        // A time's colon and a figure's comma part no fields, and a colon
        // before a bracket leaves the break before the bracket.
        {"Meet10:30hrsSharp", 13, {"Meet10:30", "hrsSharp"}, 0},
        {"Copies10,000each", 12, {"Copies10,000", "each"}, 0},
        {"Tel:(022)25531234", 9, {"Tel:(022)", "25531234"}, 0},
    };
    expectCuts(cases);
}

// A byte of a broken sequence at a word's start goes with the character after
// it, as it is measured: the word is still cut to its line.
TEST(CutWord, AByteOfABrokenSequenceStartsAWordThatIsStillCut) {
    const auto characters = [](std::string_view p) { return static_cast<double>(core::charCount(p)); };
    EXPECT_EQ(core::cutWord("\x9a" "chwadjSub", 7, characters), (Strings{"\x9a" "chwadjS", "ub"}));
}

}  // namespace
