// How the layout check of the copies reads a figure cut into lines: an amount
// in rupees is a figure, whole where it breaks after its "Rs." or before its
// "/-" or decimals, cut where a line ends inside its grouping; a list of
// figures joined by commas that group nothing is no cut figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pdf/qelPDF_record.h"
#include "support/pdflayout.h"

namespace {

// The faults of a column of lines set in 6-point Courier at x 15, one under another.
std::string faultsOfColumn(const std::vector<std::string>& lines) {
    vlmtest::PdfLayout layout;
    double baseline = 100;
    for (const std::string& text : lines) {
        qelpdf::DrawnText t;
        t.file = "/tmp/column.pdf";
        t.document = 1;
        t.page = 1;
        t.text = text;
        t.font = "Courier";
        t.size = 6;
        t.x = 15;
        t.baseline = baseline;
        t.width = 3.6 * static_cast<double>(text.size());
        t.left = 15;
        t.right = 15 + t.width;
        qelpdf::textRecorder()(t);
        baseline += 10;
    }
    return layout.faults("column.pdf");
}

TEST(PdfLayoutFaults, AnAmountInRupeesIsAFigureAndAListOfJointsIsNone) {
    const struct {
        std::vector<std::string> lines;
        bool cut;
    } cases[] = {
        {{"Rs.1,00,", "000/-"}, true},
        {{"  Rs.1,00,", "000/-"}, true},
        {{"Rs.12,34,567.", "00"}, true},
        {{"Rs.12,34,", "567.00"}, true},
        {{"(Rs.1,00,", "000/-)"}, true},
        {{"Rs.", "10,00,000/-"}, false},
        {{"Rs.12,34,567", ".00"}, false},
        {{"Rs.10,00,000", "/-"}, false},
        {{"Rs.1,00,000/-,", "Rs.2,00,000/-"}, false},
        {{"(Rs.1,00,000/-)"}, false},
        {{"1,2,3"}, false},
        {{"1,000,2,000"}, false},
        {{"12,34,", "567"}, true},
        {{"1,00,00", "0"}, true},
    };
    for (const auto& c : cases) {
        const std::string faults = faultsOfColumn(c.lines);
        const bool cut = faults.find("is a figure cut") != std::string::npos ||
                         faults.find("is an amount cut") != std::string::npos;
        EXPECT_EQ(cut, c.cut)
            << ::testing::PrintToString(c.lines) << "\n" << faults;
    }
}

// A reader finds an amount cut inside its decimals or its unit, or with its
// "/-" starting a line that holds the next amount, wherever it stands in its
// line, and a mark alone on the line under a text; a figure typed with full
// stops between its groups and a decimal comma is whole, and so are the
// breaks a reader makes.
TEST(PdfLayoutFaults, AnAmountCutInItsUnitOrDecimalsAndAMarkAloneAreFaults) {
    const std::string whole = "";
    const std::string amount = "is an amount cut", mark = "is a mark alone";
    const struct {
        std::vector<std::string> lines;
        std::string fault;
    } cases[] = {
        {{"1,000/mont", "h"}, amount},
        {{"at 1,000/mont", "h a copy"}, amount},
        {{"Rs.12,34,567.", "00"}, amount},
        {{"paid Rs.12,34,567.", "00 only"}, amount},
        {{"paid Rs.12,34,567.5", "0 only"}, amount},
        {{"1,000/", "month"}, amount},
        {{"Rs.500/", "-"}, amount},
        {{"Rs.1,00,000", "/-,Rs.", "2,00,000/-"}, amount},
        {{"abcdefghi", ","}, mark},
        {{"Rs.1,00,000/-", ")"}, mark},
        {{"Annual", "-"}, mark},
        {{"Annual", "\x96"}, mark},
        {{"1,000", "/month"}, whole},
        {{"paid 1,000/month", "his share"}, whole},
        {{"Rs.", "1,00,000/-,", "Rs.2,00,000/-"}, whole},
        {{"Rs.", "1,00,000", "/-,"}, whole},
        {{"Rs.12,34,567", ".00 only"}, whole},
        {{"copies in 2026.", "12 copies in 2027"}, whole},
        {{"__________", "__________"}, whole},
        {{"..........", "....."}, whole},
        {{"1.000,00"}, whole},
        {{"12.345.678,50"}, whole},
        {{"Rs.1.000,00/-"}, whole},
    };
    for (const auto& c : cases) {
        const std::string faults = faultsOfColumn(c.lines);
        if (c.fault.empty())
            EXPECT_EQ(faults, "") << ::testing::PrintToString(c.lines);
        else
            EXPECT_NE(faults.find(c.fault), std::string::npos) << ::testing::PrintToString(c.lines) << "\n" << faults;
    }
}

// A reader's count: the lines of a cut text that a reader takes for another
// figure or word are each a fault, the breaks a reader makes are none. A
// currency is never cut between its letters, no line ends with an opening
// bracket, a rate keeps its decimals, a figure with a decimal comma stands
// whole, and a unit is whole over any number of lines.
TEST(PdfLayoutFaults, AReaderCountsEachFaultAndNothingElse) {
    const struct {
        std::vector<std::string> lines;
        std::string fault;  // "" for a clean layout
    } cases[] = {
        // Breaks a reader makes.
        {{"Rs.5,", "Rs.6"}, ""},
        {{"1,000/month,", "2,000/month"}, ""},
        {{"1,00,000.50,", "INR", "5,000.50"}, ""},
        {{"Rs.", "1,00,000/-,", "Rs.2,00,000/-"}, ""},
        {{"Students", "(Rs.99/month)"}, ""},
        {{"Students", "(Rs.", "99/month)"}, ""},
        {{"Weekly", "(Sunday", "(Magazine"}, ""},
        {{"12.5%,15%,", "17.5%"}, ""},
        {{"12.5%,", "15%,", "17.5%"}, ""},
        {{"Rs.1.000,00", "yearly"}, ""},
        {{"paid 1.000,00", "yearly"}, ""},
        {{"1,000", "/month,"}, ""},
        {{"Order", "#123"}, ""},
        // A figure that stands whole on its line, a joint, what a member typed.
        {{"(022)25531234"}, ""},
        {{"Tel. (022)25531234", "Fax (022)25531235"}, ""},
        {{"01.07.2026-", "31.12.2026"}, ""},
        {{"01/07/2026-", "31/12/2026,", "01/01/2027"}, ""},
        {{"(Rs.650/-"}, ""},
        {{"EUR", "1.250,75", "/year"}, ""},
        {{"Price:", "1.250,75", "EUR/year"}, ""},
        {{"2,699/-", "(24months)"}, ""},
        {{"12.5 %,", "15 %,", "17.5 %"}, ""},
        {{"Price", "(12.5%)"}, ""},
        {{"copies in 2026.", "12 copies"}, ""},
        {{"Copies:", "1,25,000"}, ""},
        {{"net paid Total:", "1,25,000copies across"}, ""},
        {{"10:30,", "11:45"}, ""},
        {{"Shows 10:30,", "11:45,", "13:00"}, ""},
        {{"Time:9:30,", "100"}, ""},
        {{"7/26,", "100"}, ""},
        // Faults.
        {{"Copies:1,", "25,000"}, "is a figure cut between its digits"},
        {{"Qty:1,", "00,000"}, "is a figure cut between its digits"},
        {{"Annual offer Copies:3,", "75,000"}, "is a figure cut between its digits"},
        {{"net paid Total:1,", "25,000copies across"}, "is a figure cut between its digits"},
        {{"Copies/1,", "25,000"}, "is a figure cut between its digits"},
        {{"EUR1.250,7", "5/year"}, "is a figure cut between its digits"},
        {{"Price:1.25", "0,75EUR/", "year"}, "is a figure cut between its digits"},
        {{"1.000,0", "0"}, "is a figure cut between its digits"},
        {{"12.5%,15%,1", "7.5%"}, "is a figure cut between its digits"},
        {{"17.", "5%"}, "is a figure cut between its digits"},
        {{"2,699/-(2", "4months)"}, "is a figure cut between its digits"},
        {{"Rs.1,00,", "000/-"}, "is a figure cut between its digits"},
        {{"12.5 %, 15", "%, 17.5 %"}, "is a rate cut before its \"%\""},
        {{"Price(", "12.5%)"}, "ends with an opening bracket"},
        {{"Students(R", "s.", "99/month)"}, "is a currency prefix cut"},
        {{"Students(Rs", ".99/month)"}, "is a currency prefix cut"},
        {{"paid in (I", "NR5,000)"}, "is a currency prefix cut"},
        {{"Weekly(", "Sunday(Magazine"}, "ends with an opening bracket"},
        {{"Weekly(Sunday(", "Magazine"}, "ends with an opening bracket"},
        {{"the \"", "Sunday\" copies"}, "ends with an opening bracket"},
        {{"12.5%,15%,17", ".5%"}, "is a rate cut before its decimals"},
        {{"at 17", ".5% a copy"}, "is a rate cut before its decimals"},
        {{"Rs.1.000,", "00"}, "is a figure with a decimal comma cut at its comma"},
        {{"paid 1.000,", "00 yearly"}, "is a figure with a decimal comma cut at its comma"},
        {{"12.345.678,", "50"}, "is a figure with a decimal comma cut at its comma"},
        {{"1,000", "/mont", "h,"}, "is an amount cut inside its unit"},
    };
    for (const auto& c : cases) {
        const std::string faults = faultsOfColumn(c.lines);
        if (c.fault.empty()) {
            EXPECT_EQ(faults, "") << ::testing::PrintToString(c.lines);
        } else {
            EXPECT_NE(faults.find(c.fault), std::string::npos) << ::testing::PrintToString(c.lines) << "\n" << faults;
            // The one fault, told once.
            EXPECT_EQ(std::count(faults.begin(), faults.end(), '\n'), 1) << ::testing::PrintToString(c.lines) << "\n"
                                                                          << faults;
        }
    }
}

}  // namespace
