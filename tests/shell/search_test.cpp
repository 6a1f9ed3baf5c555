// The town search across the five area masters.
#include <gtest/gtest.h>

#include "shell/frmSearch.h"
#include "shell_test_util.h"

namespace {

using namespace shelltest;
using shell::frmSearch;
using ui::testing::click;
using ui::testing::type;

// GoogleTest builds a new fixture object for each TEST_F, so the five masters are written afresh
// before every test and a test may rewrite or remove one without affecting the next.
class TownSearch : public ::testing::Test {
protected:
    // Must stay declared before app: members are initialised in declaration order, and app is a
    // reference into inst.
    Installation inst;
    ui::Application& app = inst.app;
    frmSearch* form = nullptr;

    TownSearch() {
        // The names are chosen to tell the four modes apart: "Gamma alpha" matches "alpha" in the
        // middle and end modes but not at the start, and "alpha Alpha" matches at both ends yet
        // must be listed once. The files stand in the order in which the results are expected.
        const std::vector<std::pair<std::string, std::vector<std::string>>> masters{
            {"AreaDistMstEast.txt", {"E1,ED1,Alpha", "E1,ED1,Beta"}},
            {"AreaDistMstNorth.txt", {"N1,ND1,alphabet", "N1,ND1,Newtown"}},
            {"AreaDistMstOther.txt", {"O1,OD1,Gamma alpha", "O1,OD1,alpha Alpha"}},
            {"AreaDistMstSouth.txt", {"S1,SD1,ALPHA"}},
            {"AreaDistMstWest.txt", {"W1,WD1,Beta ", "W1,WD1,Delta"}},
        };
        for (const auto& [file, rows] : masters) {
            std::vector<std::string> lines{"State,District,Town"};
            lines.insert(lines.end(), rows.begin(), rows.end());
            platform::writeLines(inst.input(file), lines);
        }
        form = &app.form<frmSearch>();
        form->show();
    }
    ui::Grid& grid() { return form->control<ui::Grid>("MSFlexGrid1"); }
    ui::TextBox& txtSearch() { return form->control<ui::TextBox>("txtSearch"); }
    // Runs one search as a user would. Tests call it repeatedly on the same form and expect
    // results for the new text alone, so type has to replace what the box held. A message box the
    // search will raise must be expected before this call, because it opens during the last click.
    void search(const std::string& mode, const std::string& text) {
        click(form->control<ui::OptionButton>(mode));
        type(txtSearch(), text);
        click(form->control<ui::CommandButton>("cmdSubmitSearch"));
    }
    // The grid's rows below the header as "town|district|state".
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        // Row 0 is the header. The empty row below the results is kept, so it appears as "||" in
        // the output.
        for (int r = 1; r < grid().rows(); ++r)
            out.push_back(grid().textMatrix(r, 0) + "|" + grid().textMatrix(r, 1) + "|" + grid().textMatrix(r, 2));
        return out;
    }
};

TEST_F(TownSearch, OpensMaximisedWithExactMatchAndNoResults) {
    EXPECT_EQ(form->caption(), "Search Town");
    EXPECT_EQ(form->windowState(), ui::WindowState::Maximized);
    EXPECT_TRUE(form->control<ui::OptionButton>("optExact").value());
    EXPECT_FALSE(grid().visible());
    EXPECT_EQ(std::vector<double>({grid().colWidth(0), grid().colWidth(1), grid().colWidth(2)}),
              std::vector<double>({1500, 1500, 1800}));
}

TEST_F(TownSearch, FourModesAcrossTheFiveFilesInTheirOrder) {
    struct Case {
        std::string mode, text;
        std::vector<std::string> found;
    };
    // All cases run on one form, so each also checks that the results of the case before are gone.
    const std::vector<Case> cases{
        {"optExact", "alpha", {"Alpha|ED1|E1", "ALPHA|SD1|S1"}},
        // A blank at the end of a name in the file is no part of it.
        {"optExact", "Beta", {"Beta|ED1|E1", "Beta|WD1|W1"}},
        {"optIn", "PHA",
         {"Alpha|ED1|E1", "alphabet|ND1|N1", "Gamma alpha|OD1|O1", "alpha Alpha|OD1|O1", "ALPHA|SD1|S1"}},
        {"optIn", "town", {"Newtown|ND1|N1"}},  // never the header's "Town"
        {"optStart", "alp", {"Alpha|ED1|E1", "alphabet|ND1|N1", "alpha Alpha|OD1|O1", "ALPHA|SD1|S1"}},
        {"optEnd", "alpha", {"Alpha|ED1|E1", "Gamma alpha|OD1|O1", "alpha Alpha|OD1|O1", "ALPHA|SD1|S1"}},
        {"optEnd", "ta", {"Beta|ED1|E1", "Beta|WD1|W1", "Delta|WD1|W1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode + " \"" + c.text + "\"");
        std::vector<std::string> expected = c.found;
        expected.push_back("||");  // one empty row at the bottom
        search(c.mode, c.text);
        EXPECT_EQ(rows(), expected);
        // Checked after every search, since refilling the grid must leave the header row intact.
        EXPECT_EQ(grid().textMatrix(0, 0) + grid().textMatrix(0, 1) + grid().textMatrix(0, 2), "TownDistrictState");
        EXPECT_TRUE(grid().visible());
    }
}

TEST_F(TownSearch, ANewSearchTakesTheCurrentCellBackToTheFirstRow) {
    search("optIn", "a");
    // Row 4 also exists in the next result, which has five names, so the return to row 1 cannot
    // come merely from the grid shrinking. The column is kept.
    ui::testing::clickCell(grid(), 4, 2);
    search("optIn", "pha");
    EXPECT_EQ(std::make_pair(grid().row(), grid().col()), std::make_pair(1, 2));
    ui::testing::clickCell(grid(), 1, 1);
    search("optIn", "a");
    EXPECT_EQ(std::make_pair(grid().row(), grid().col()), std::make_pair(1, 1)) << "a row above the results stays";
}

TEST_F(TownSearch, ATextLongerThanEveryNameFindsNothingAndEmptiesTheResults) {
    search("optIn", "a");
    // Makes sure there are results to empty; otherwise the checks below would pass on a grid that
    // never held any.
    ASSERT_GT(rows().size(), 2u);
    for (const std::string mode : {"optExact", "optIn", "optStart", "optEnd"}) {
        SCOPED_TRACE(mode);
        inst.dialogs.expect("Search String could not be found", "Search", ui::Icon::None);
        // "alphabets" is "alphabet" plus one letter, so a comparison made the wrong way round, or
        // cut to the shorter length, would find a match here.
        search(mode, "alphabets");
        EXPECT_EQ(rows(), std::vector<std::string>{"||"});
        EXPECT_EQ(grid().textMatrix(0, 2), "State");
    }
}

TEST_F(TownSearch, NamesOfTheCodePageMatchWithoutRegardToCase) {
    // The form is already open, so the new names are found only if the search reads the masters
    // when it runs.
    platform::writeLines(inst.input("AreaDistMstEast.txt"),
                         {"State,District,Town", "\u00C9tat,D\u00E9p,\u0152uvre \u00E9t\u00E9", "E1,ED1,\u0178ser",
                          "E1,ED1,K\u00F6ln\u20AC"});
    struct Case {
        std::string mode, text;
        std::vector<std::string> found;
    };
    // The upper and lower forms of these letters are not a fixed distance apart: U+00C9 and U+00E9
    // differ by 32, U+0152 and U+0153 by 1, and U+0178 pairs with U+00FF. Folding ASCII letters
    // alone would miss them.
    const std::vector<Case> cases{
        {"optIn", "\u0153UVRE \u00C9", {"\u0152uvre \u00E9t\u00E9|D\u00E9p|\u00C9tat"}},
        {"optStart", "\u00FFs", {"\u0178ser|ED1|E1"}},
        {"optEnd", "\u00D6LN\u20AC", {"K\u00F6ln\u20AC|ED1|E1"}},
        {"optExact", "k\u00F6ln\u20AC", {"K\u00F6ln\u20AC|ED1|E1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode + " \"" + c.text + "\"");
        std::vector<std::string> expected = c.found;
        expected.push_back("||");
        search(c.mode, c.text);
        EXPECT_EQ(rows(), expected);
    }
    // A character the code page lacks is in no name: it is refused as it is typed.
    inst.dialogs.expect("The character U+0101 cannot be saved: \u0101\r\nPlease type it another way.",
                        "Character Not Allowed", ui::Icon::Exclamation);
    type(txtSearch(), "\u0101");
    // The refused character leaves the text of the last case in the box.
    EXPECT_EQ(txtSearch().text(), "k\u00F6ln\u20AC");
    // "?" stands for none.
    inst.dialogs.expect("Search String could not be found", "Search", ui::Icon::None);
    // A match would mean that "?" acts as a wildcard, or that a letter of some name had been
    // turned into one.
    search("optIn", "?");
    EXPECT_EQ(rows(), std::vector<std::string>{"||"});
}

TEST_F(TownSearch, AnEmptySearchIsRefused) {
    inst.dialogs.expect("Please enter the search string", "Search", ui::Icon::Exclamation);
    click(form->control<ui::CommandButton>("cmdSubmitSearch"));
    EXPECT_TRUE(txtSearch().hasFocus());
    EXPECT_FALSE(grid().visible());
}

TEST_F(TownSearch, EnterRunsTheSearch) {
    // No mode is clicked, so this relies on exact match being chosen at opening.
    type(txtSearch(), "delta");
    ui::testing::key(txtSearch(), ui::keys::Return);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Delta|WD1|W1", "||"}));
}

TEST_F(TownSearch, AMissingAreaMasterShowsItsBoxAndKeepsTheResults) {
    search("optExact", "delta");
    // East, earlier in the order, still holds a match for "alpha". The old result staying shows
    // that matches found before the failure are not displayed.
    fs::remove(inst.input("AreaDistMstSouth.txt"));
    inst.dialogs.expect("Error: File not found " + inst.input("AreaDistMstSouth.txt"), "Error", ui::Icon::Critical);
    search("optExact", "alpha");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Delta|WD1|W1", "||"}));
}

TEST_F(TownSearch, ColumnsAreFoundByNameAndAShortLineFailsTheSearch) {
    // Header cells in another order, case and with trailing blanks.
    platform::writeLines(inst.input("AreaDistMstOther.txt"), {"TOWN ,state,District", "Zeta,S9,D9"});
    search("optExact", "zeta");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Zeta|D9|S9", "||"}));

    // The header puts Town third but the row has only two fields, so reading the town fails.
    platform::writeLines(inst.input("AreaDistMstWest.txt"), {"State,District,Town", "W1,WD1"});
    inst.dialogs.expect("Error: Subscript out of range " + inst.input("AreaDistMstWest.txt"), "Error",
                        ui::Icon::Critical);
    search("optExact", "alpha");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Zeta|D9|S9", "||"}));
}

// Uses no fixture, so the search runs on the installation's own masters instead of the small ones
// above.
TEST(TownSearchSample, FindsAnEditionTownOfTheInstallation) {
    Installation inst;
    auto& form = inst.app.form<frmSearch>();
    form.show();
    type(form.control<ui::TextBox>("txtSearch"), "pune");
    click(form.control<ui::CommandButton>("cmdSubmitSearch"));
    auto& grid = form.control<ui::Grid>("MSFlexGrid1");
    // The header, one town and the empty last row.
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(1, 0) + "|" + grid.textMatrix(1, 1) + "|" + grid.textMatrix(1, 2),
              "Pune|Pune|Maharashtra");
}

}  // namespace
