// The line placer of the PDF copies at its interface: where the texts of one
// line go, how a text wider than its room is cut or set smaller, and where a
// column moved by a long text stands. The sink measures as Courier does (6
// points a character at 10 points, 0.6 of the size) and keeps the cells it is
// given, with the size each is set in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/common/pdf_line.h"

namespace {

using forms::common::PdfLine;

constexpr double Margin = 3;  // the writer's cell margin
constexpr double Step = 10;   // the step between the lines of a cut text

struct Cell {
    std::string text;
    double x, y;
    int size = 10;
    bool operator==(const Cell&) const = default;
};

void PrintTo(const Cell& c, std::ostream* os) {
    *os << "{\"" << c.text << "\", " << c.x << ", " << c.y << ", size " << c.size << "}";
}

struct Courier : forms::common::PdfLineSink {
    std::vector<Cell> cells;
    std::vector<double> widths;  // of the cells drawn
    bool left = true;
    double textWidth(const std::string& text, int size) const override {
        return 0.6 * size * static_cast<double>(text.size());
    }
    int fontSize() const override { return 10; }
    bool leftAligned() const override { return left; }
    int pageNumber() const override { return 1; }
    void cell(const std::string& text, double x, double y, double w, double, int size) override {
        cells.push_back({text, x, y, size});
        widths.push_back(w);
    }
};

// One text of a line; `right` ends a column of its own (0: none).
struct Text {
    std::string text;
    double x, right = 0;
};

struct Case {
    const char* name;
    std::vector<Text> texts;  // set in this order on the line at y 100
    std::vector<Cell> cells;  // the cells drawn
    double growth;            // how far the line's cut texts reach below it
};

// Room in a column at x ending at r: r - x - 3 points, one character a 6.
const Case kCases[] = {
    {"a figure wider than its own column is set smaller, whole, within it",
     {{"Karnataka", 115, 215}, {"1234567", 215, 245}},
     {{"Karnataka", 115, 100}, {"1234567", 215, 100, 6}},
     0},
    {"a name wider than its column is cut at its spaces",
     {{"Sahibzada Ajit Singh Nagar", 215, 315}, {"Mohali", 315, 415}},
     {{"Sahibzada Ajit", 215, 100}, {"Singh Nagar", 215, 110}, {"Mohali", 315, 100}},
     10},
    {"a word with a hyphen breaks after it",
     {{"Pimpri-Chinchwad", 315, 400}},
     {{"Pimpri-", 315, 100}, {"Chinchwad", 315, 110}},
     10},
    {"a word wider than its column is cut where it passes it",
     {{"Thiruvananthapuram", 315, 415}},
     {{"Thiruvananthapur", 315, 100}, {"am", 315, 110}},
     10},
    {"a text that would print over the one before it moves aside",
     {{"Average Net Paid Circulation", 15}, {"2050", 115}},
     {{"Average Net Paid Circulation", 15, 100}, {"2050", 189, 100}},
     0},
    {"a figure that would be cut where it is moved keeps its x on the next clear line",
     {{"Copies supplied to hospitals, clinics and nursing homes of the district and the state too", 15},
      {"1234567", 530}},
     {{"Copies supplied to hospitals, clinics and nursing homes of the district and the state too", 15, 100},
      {"1234567", 530, 110}},
     10},
    {"a figure that would run past the margin ends at it",
     {{"Average Net Paid Circulation", 15}, {"11999999999999988.000000000000001", 415}},
     {{"Average Net Paid Circulation", 15, 100}, {"11999999999999988.000000000000001", 379, 100}},
     0},
    {"a figure moved to the margin that would print over the text before it goes to the next clear line",
     {{"Copies supplied to hospitals, clinics and nursing homes of the district", 15},
      {"11999999999999988.000000000000001", 415}},
     {{"Copies supplied to hospitals, clinics and nursing homes of the district", 15, 100},
      {"11999999999999988.000000000000001", 379, 110}},
     10},
    {"a moved text with words is cut to the margin",
     {{"Name of the publication :", 210}, {"The Morning Meridian of the Hills and the Plains", 300}},
     {{"Name of the publication :", 210, 100},
      {"The Morning Meridian of the Hills", 366, 100},
      {"and the Plains", 366, 110}},
     10},
    {"the lines of a text of several lines stand under its first",
     {{"12 Park Street\r\nKolkata", 115}},
     {{"12 Park Street", 115, 100}, {"Kolkata", 115, 110}},
     10},
};

// A text set in a column from x 15 to `right`: the lines it is cut into,
// each set at `size` points.
struct LinesCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
    int size = 10;  // of every line
    double right = 78;
};

template <class Sink>
void expectLines(const LinesCase& c) {
    Sink sink;
    PdfLine line(sink, Margin, Step);
    line.cell(c.text, 15, 100, 565, 40, c.right);
    std::vector<std::string> lines;
    for (const Cell& cell : sink.cells) {
        lines.push_back(cell.text);
        EXPECT_EQ(cell.size, c.size) << c.name << ": " << cell.text;
    }
    EXPECT_EQ(lines, c.lines) << c.name;
    EXPECT_EQ(line.depth(c.text, 15, c.right), Step * static_cast<double>(c.lines.size() - 1)) << c.name;
}

TEST(PdfLinePlacer, PlacesTheTextsOfALine) {
    for (const Case& c : kCases) {
        Courier sink;
        PdfLine line(sink, Margin, Step);
        for (const Text& t : c.texts) line.cell(t.text, t.x, 100, 565, 40, t.right);
        EXPECT_EQ(sink.cells, c.cells) << c.name;
        EXPECT_EQ(line.takeGrowth(), c.growth) << c.name;
        EXPECT_EQ(line.takeGrowth(), 0) << c.name;
    }
}

// Where a text wider than its column breaks: at its blanks, after a dash
// inside a word whatever stands before it, after the dash of a range of
// figures, or at a soft hyphen, shown as a hyphen there and nowhere else. A
// word wider than the column is the only piece cut inside, and never inside a
// character; a figure (a date, a telephone number, a price, a year range) is
// never cut: where one is wider than the column the text is set smaller, a
// point at a time, until it fits (see below for one that does not fit at the
// smallest size). Each text is set in a column of ten
// characters at 10 points (x 15 to 78), or of six (to 54).
TEST(PdfLinePlacer, BreaksWordsAtBlanksAndAfterDashesAndNeverCutsAFigure) {
    const LinesCase cases[] = {
        {"a hyphen after a full stop", "Sept.-December school offer", {"Sept.-", "December", "school", "offer"}},
        {"a hyphen after a letter", "Pimpri-Chinchwad Road", {"Pimpri-", "Chinchwad", "Road"}},
        {"a run of hyphens breaks after its last", "Sept.--December", {"Sept.--", "December"}},
        {"a hyphen at the start of a word stays with it", "Annual -Special offer", {"Annual", "-Special", "offer"}},
        {"a hyphen at the start of a word too long for a line", "-Thiruvananthapuram", {"-Thiruvana", "nthapuram"}},
        {"a word longer than a line is cut where it passes it", "Thiruvananthapuram", {"Thiruvanan", "thapuram"}},
        {"a word with a digit in it is cut as a word", "Thiruvananthapuram2", {"Thiruvanan", "thapuram2"}},
        {"a word cut inside keeps its characters whole", "Thiruvana\xC3\xA7\x61puram", {"Thiruvana", "\xC3\xA7\x61puram"}},
        {"a tab is a blank", std::string(15, 'W') + "\t(Printing Press)", {std::string(10, 'W'), "WWWWW", "(Printing", "Press)"}},
        {"a year range breaks at the blanks around it", "Plan 2025-26 offer", {"Plan", "2025-26", "offer"}},
        {"a date with dashes stands whole", "13-12-2026", {"13-12-2026"}},
        {"a figure with a currency sign stands whole", "\xC2\xA3" "1,234,567", {"\xC2\xA3" "1,234,567"}, 9},
        {"a range of plain figures inside a word stays whole", "Get Rs.1-20 off", {"Get", "Rs.1-20", "off"}},
        // A range breaks after its dash, between its figures.
        {"a range of prices breaks after its dash", "Price \t10.00-12.00", {"Price", "10.00-", "12.00"}},
        {"a range of times inside a word breaks after its dash", "At 10:30-12:30", {"At 10:30-", "12:30"}},
        {"a range with an en dash breaks after it", "10.00\xE2\x80\x93" "12.00 daily", {"10.00\xE2\x80\x93", "12.00", "daily"}},
        // A figure wider than the column: the text set smaller until it fits.
        {"a range of dates whose first date and dash are wider than the column", "01/07/2026-31/12/2026",
         {"01/07/2026-", "31/12/2026"}, 9},
        {"a telephone number", "020-25531234", {"020-25531234"}, 8},
        {"a date", "31/12/20265", {"31/12/20265"}, 9},
        {"a price in a word", "Rs.12345678901", {"Rs.12345678901"}, 7},
        {"a telephone number among words", "Phone 020-25531234 day", {"Phone", "020-25531234", "day"}, 8},
        {"a year range", "2026-27", {"2026-27"}, 8, 54},
        {"a date with dashes", "13-12-2026", {"13-12-2026"}, 6, 54},
        // A soft hyphen is invisible, and a break shown by a hyphen.
        {"a soft hyphen where the line breaks", "district\xC2\xADSpecial offer", {"district-", "Special", "offer"}},
        {"a soft hyphen in mid-line", "age\xC2\xAD" "2026-27", {"age2026-27"}},
        {"a soft hyphen before a blank", "Plan\xC2\xAD offer", {"Plan offer"}},
        {"soft hyphens, one of them at the break", "Sub\xC2\xADscrip\xC2\xADtion", {"Subscrip-", "tion"}},
        {"a word cut inside at its soft hyphen, no room for the hyphen", "Subscripti\xC2\xADons", {"Subscripti", "ons"}},
    };
    for (const LinesCase& c : cases) expectLines<Courier>(c);
}

// Courier measured a character at a time, as the writer measures a text in
// the code page (an em dash is one character).
struct CourierByCharacter : Courier {
    double textWidth(const std::string& text, int size) const override {
        size_t n = 0;
        for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        return 0.6 * size * static_cast<double>(n);
    }
};

// Figures joined without blanks break only at their joints, a comma or a dash
// between two figures, and each stands whole, set smaller where it must be,
// never below 6 points; a grouping comma is no joint. Every dash of the code
// page is a dash; a run without a letter or a digit is cut as a word; a soft
// hyphen breaks only between two letters. Column of ten characters at 10
// points (x 15 to 78), of six (to 54) or of 23 (to 156).
TEST(PdfLinePlacer, FiguresBreakOnlyAtTheirJointsAndStayReadable) {
    const std::string twoRanges = "01/07/2026-31/12/2026,01/01/2027-30/06/2027";
    const std::string twoRangesSpaced = "01/07/2026-31/12/2026, 01/01/2027-30/06/2027";
    const LinesCase cases[] = {
        {"two ranges after a comma", twoRanges, {"01/07/2026-", "31/12/2026,", "01/01/2027-", "30/06/2027"}, 9},
        {"two ranges after a comma and a blank", twoRangesSpaced,
         {"01/07/2026-", "31/12/2026,", "01/01/2027-", "30/06/2027"}, 9},
        {"two ranges filled greedily", twoRanges, {"01/07/2026-31/12/2026,", "01/01/2027-30/06/2027"}, 10, 156},
        {"two ranges and a blank filled greedily", twoRangesSpaced,
         {"01/07/2026-31/12/2026,", "01/01/2027-30/06/2027"}, 10, 156},
        {"a range of prices in lakhs", "Rs.50,000-1,00,000", {"Rs.50,000-", "1,00,000"}},
        {"a range of amounts in lakhs", "50,000-1,00,000", {"50,000-", "1,00,000"}},
        {"an amount in lakhs stands whole", "Rs.12,34,567.00", {"Rs.12,34,567.00"}, 6},
        {"prices strung together by dashes", "10.00-12.00-15.00", {"10.00-", "12.00-", "15.00"}},
        {"a range of months", "07/2026-12/2026", {"07/2026-", "12/2026"}},
        {"a range of times", "10:30-12:30", {"10:30-", "12:30"}, 10, 54},
        {"a list of year ranges", "2025-26,2026-27,2027-28", {"2025-26,", "2026-27,", "2027-28"}},
        {"a telephone number and its extension stand whole", "020-25531234,020-25531235",
         {"020-25531234,", "020-25531235"}, 7},
        {"an em dash between words", "Annual\xE2\x80\x94Special offer", {"Annual\xE2\x80\x94", "Special", "offer"}},
        {"an en dash between words", "Annual\xE2\x80\x93Special offer", {"Annual\xE2\x80\x93", "Special", "offer"}},
        {"an em dash between ranges of prices", "10.00\xE2\x80\x94" "12.00 daily", {"10.00\xE2\x80\x94", "12.00", "daily"}},
        {"a rule for a signature is cut as a word", "Signature ____________________",
         {"Signature", "__________", "__________"}},
        {"a run of dashes is cut as a word", "------------", {"----------", "--"}},
        {"a run of full stops is cut as a word", "...............", {"..........", "....."}},
        // A soft hyphen inside a figure or next to a dash is ignored.
        {"a soft hyphen inside a telephone number", "020\xC2\xAD" "25531234", {"02025531234"}, 9},
        {"a soft hyphen before the dash of a range", "01/07/2026\xC2\xAD-31/12/2026", {"01/07/2026-", "31/12/2026"}, 9},
        {"a soft hyphen after a hyphen", "Pimpri-\xC2\xAD" "Chinchwad", {"Pimpri-", "Chinchwad"}},
        {"a soft hyphen between a letter and a figure", "age\xC2\xAD" "2026-27", {"age2026-27"}, 6, 54},
        {"a soft hyphen between letters", "Sub\xC2\xADscrip\xC2\xADtion", {"Subscrip-", "tion"}},
        // Past 6 points, a figure is cut where the line passes the column's
        // end, after the last mark that fits where one does.
        {"a figure wider than its column at 6 points, after a mark", "020-2553/020-2554",
         {"020-2553/020-", "2554"}, 6},
        {"telephone numbers strung together stand whole", "020-2553/020-2554/020-2555",
         {"020-2553/020-2554/020-2555"}, 6, 120},
        {"a figure wider than its column at 6 points, without a mark", "12345678901234567890",
         {"1234567890", "1234567890"}, 6, 54},
        // An amount wider than its column at 6 points breaks after its "Rs."
        // or before its "/-" or decimals, never inside its grouping; the
        // blanks before it take no room, and a mark after it stays with it.
        {"an amount in lakhs after its prefix", "Rs.10,00,000/-", {"Rs.", "10,00,000/-"}, 6, 58},
        {"an amount with decimals after its prefix", "Rs.12,34,567.00", {"Rs.", "12,34,567.00"}, 6, 62},
        {"an amount with blanks before it", "  Rs.1,00,000/-", {"Rs.1,00,000/-"}, 6, 65},
        {"an amount with blanks before it, cut", "  Rs.12,34,567.00", {"Rs.", "12,34,567.00"}, 6, 62},
        {"a comma typed after an amount", "Rs.1,00,000/-, Rs.2,00,000/-", {"Rs.", "1,00,000/-,", "Rs.2,00,000/-"}, 6,
         65},
        {"a full stop typed after an amount", "Rs.1,50,000/-.", {"Rs.", "1,50,000/-."}, 6, 58},
        {"amounts joined by a comma", "Rs.1,00,000/-,Rs.2,00,000/-", {"Rs.", "1,00,000/-,", "Rs.2,00,000/-"}, 6, 65},
        {"amounts joined by a comma break after it", "Rs.1,00,000/-,Rs.2,00,000/-,Rs.3,00,000/-",
         {"Rs.1,00,000/-,Rs.2,00,000/-,", "Rs.3,00,000/-"}, 10, 190},
        {"an amount in a unit, before its unit", "1,000/month", {"1,000", "/month"}},
        // A number grouped after a label and its mark is one figure: set
        // smaller where it is the widest, broken at the label's mark where it
        // stands among letters; times break at their commas.
        {"a figure in lakhs after a label", "Copies:1,25,000", {"Copies:1,25,000"}, 6},
        {"a figure in lakhs after a label among words", "Annual offer Copies:1,25,000",
         {"Annual offer", "Copies:1,25,000"}, 6},
        {"a figure in lakhs after a label, letters after it", "Total:1,25,000copies",
         {"Total:", "1,25,000", "copies"}},
        {"a list of times", "10:30,11:45,13:00", {"10:30,", "11:45,", "13:00"}, 10, 54},
        {"a list of times after a label", "Shows:10:30,11:45", {"Shows:", "10:30,", "11:45"}},
    };
    for (const LinesCase& c : cases) expectLines<CourierByCharacter>(c);
}

// A text of figures alone that would run past the right margin moves left
// until it ends there, with or without a currency; a text with words does not.
TEST(PdfLinePlacer, AFigureMovesLeftAtTheMarginWhateverItsCurrency) {
    const struct {
        std::string text;
        double x;
        int size;
    } cases[] = {
        {"12,34,567.00", 505, 10},  // it ends at 580 less the cell's margin
        {"Rs.12,34,567.00", 487, 10},
        {"Rs.50,000-1,00,000", 469, 10},
        {"01/07/2026-31/12/2026", 451, 10},
        {"12,34,567.00 %", 493, 10},
    };
    for (const auto& c : cases) {
        Courier sink;
        PdfLine line(sink, Margin, Step);
        line.cell(c.text, 530, 100, 50, 40);
        ASSERT_EQ(sink.cells.size(), 1U) << c.text;
        EXPECT_EQ(sink.cells[0], (Cell{c.text, c.x, 100, c.size})) << c.text;
    }
    Courier sink;
    PdfLine line(sink, Margin, Step);
    line.cell("Rs. 12,34,567.00 only", 530, 100, 50, 40);
    EXPECT_EQ(sink.cells.front().x, 530) << "words keep their x";
}

// A centred text wider than its cell breaks where the next word would not
// fit, each line in the cell's room less its margins; the writer is given a
// cell wide enough for its rounding, about the same centre, so that it never
// breaks a line again. A figure wider than the room is set smaller.
TEST(PdfLinePlacer, ACentredTextBreaksWhereTheNextWordWouldNotFit) {
    const struct {
        const char* name;
        std::string text;
        double w;
        std::vector<std::string> lines;
        int size = 10;
    } cases[] = {
        {"a line filled to its room", "aaaa bbbbb cccc dddd", 66, {"aaaa bbbbb", "cccc dddd"}},
        {"lines of one word each", "Thiruvananthapuram Kozhikode", 66, {"Thiruvanan", "thapuram", "Kozhikode"}},
        {"a soft hyphen at the break", "district\xC2\xADSpecial", 66, {"district-", "Special"}},
        {"a telephone number set smaller", "Phone 020-25531234", 66, {"Phone", "020-25531234"}, 8},
        {"a text that fits stands as it is", "Name of the publication", 565, {"Name of the publication"}},
    };
    for (const auto& c : cases) {
        Courier sink;
        sink.left = false;
        PdfLine line(sink, Margin, Step);
        line.cell(c.text, 15, 100, c.w, 40);
        std::vector<std::string> lines;
        for (size_t i = 0; i < sink.cells.size(); ++i) {
            const Cell& cell = sink.cells[i];
            lines.push_back(cell.text);
            EXPECT_EQ(cell.size, c.size) << c.name;
            EXPECT_EQ(cell.y, 100 + Step * static_cast<double>(i)) << c.name;
            EXPECT_DOUBLE_EQ(cell.x + sink.widths[i] / 2, 15 + c.w / 2) << c.name << ": the cell keeps its centre";
            // Wide enough for the writer: its room, the cell less its margins
            // scaled by 10 points to the size, holds the line with half a point
            // a character of rounding.
            const double n = static_cast<double>(cell.text.size());
            EXPECT_GE((sink.widths[i] - 2 * Margin) * 10 / cell.size, 0.6 * cell.size * n + 0.5 * n) << c.name;
        }
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(line.takeGrowth(), Step * static_cast<double>(c.lines.size() - 1)) << c.name;
    }
}

// Lines at different positions, or on different pages, do not push each other.
TEST(PdfLinePlacer, OnlyTextsOfTheSameLineMeet) {
    Courier sink;
    PdfLine line(sink, Margin, Step);
    line.cell("Average Net Paid Circulation", 15, 100, 565, 40);
    line.cell("2050", 115, 110, 565, 40);
    EXPECT_EQ(sink.cells.back(), (Cell{"2050", 115, 110}));
    const PdfLine::Placed later = line.place("2050", 115, 100, 0, 2);
    EXPECT_EQ(later.x, 115);
}

// A column of colons: where one caption reaches the colons, the colons of its
// column, and what follows them, move as one by as much as that caption needs.
TEST(PdfLinePlacer, AColumnMovesAsOne) {
    Courier sink;
    const PdfLine line(sink, Margin, Step);
    struct {
        std::vector<std::string> captions;
        double colon;
    } const cases[] = {
        {{"Name", "Email"}, 100},                           // all clear: the colons stay
        {{"Name", "VLM Certificate (Yellow)", ""}, 165},   // 15 + 24 * 6 + 6
        {{"Designation   ", "Phone Number"}, 100},          // trailing spaces take no room
    };
    for (const auto& c : cases) EXPECT_EQ(line.columnAfter(100, 15, c.captions), c.colon) << c.captions[1];
}

// The columns of a table: they stay where laid out while their texts fit, move
// as one after a long name, and stop where the columns after them still have
// room before the margin for their widest word or figure; a name wider than
// its column then ends a space before the next.
TEST(PdfLinePlacer, TableColumnsStayWithinTheMargin) {
    Courier sink;
    const PdfLine line(sink, Margin, Step);
    const std::vector<double> laidOut{115, 215, 315, 420};
    struct {
        const char* name;
        std::vector<std::vector<std::string>> texts;
        std::vector<double> x;
    } const cases[] = {
        {"texts that fit", {{"Kerala"}, {"Kollam"}, {"Kollam"}, {"1500"}}, {115, 215, 315, 420}},
        {"a long state moves the rest as one",
         {{"Kerala", "United States of America"}, {"California"}, {"Kollam"}, {"1500"}},
         {115, 265, 365, 470}},
        {"the longest of each column, seven-digit figures",
         {{"United States of America"}, {"Sahibzada Ajit Singh Nagar"}, {"Thiruvananthapuram"}, {"1234567"}},
         {115, 265, 421, 535}},
    };
    for (const auto& c : cases) EXPECT_EQ(line.columns(laidOut, c.texts), c.x) << c.name;
    // Cut to the room left, the district ends a space before the town.
    EXPECT_EQ(line.columnEnd(421), 418);
    EXPECT_EQ(line.depth("Sahibzada Ajit Singh Nagar", 265, 418), 10);
}

// How deep a text would reach, were it set alone, without placing anything.
TEST(PdfLinePlacer, DepthOfACutText) {
    Courier sink;
    PdfLine line(sink, Margin, Step);
    EXPECT_EQ(line.depth("Sahibzada Ajit Singh Nagar", 215, 315), 10);
    EXPECT_EQ(line.depth("Pune", 215, 315), 0);
    EXPECT_EQ(line.depth("12 Park Street\r\nKolkata", 115), 10);
    EXPECT_EQ(line.takeGrowth(), 0);
}

}  // namespace
