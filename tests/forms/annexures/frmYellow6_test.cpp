// The distribution centres of a daily and their list: the named rows stored
// with their serial numbers, the page from the whole file, Delete by number.
#include "annexure_test_util.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/frmYellow6.h"
#include "platform/files.h"

namespace annexuretest {
namespace {

using forms::frmAfterYellow6;
using forms::frmYellow6;

class Centres : public ::testing::Test {
protected:
    Program p;

    frmYellow6& reached(const std::string& browser = "/usr/bin/xdg-open") {
        auto& f = p.form<frmYellow6>("frmYellow6");
        p.writeHeader(f, "Daily", browser);
        p.show(f);
        return f;
    }
    frmAfterYellow6& list() { return p.form<frmAfterYellow6>("frmAfterYellow6"); }
    std::string annexure3() const { return p.output("Annexure3" + annexureKey("Daily") + ".txt"); }
    std::string page() const { return "dc-" + annexureKey("Daily") + ".htm"; }
    Strings serials() const {
        Strings s;
        for (const auto& r : forms::annexures::readRecords(annexure3(), 11)) s.push_back(r[7] + ":" + r[8]);
        return s;
    }
    Strings gridRows() {
        Strings rows;
        auto& g = list().grid;
        for (int r = 1; r < g.rows(); ++r) rows.push_back(g.textMatrix(r, 0) + "|" + g.textMatrix(r, 1) + "|" +
                                                          g.textMatrix(r, 2));
        return rows;
    }
    void submitRows(frmYellow6& f, const std::vector<std::pair<int, std::string>>& rows) {
        for (const auto& [i, name] : rows) {
            t::type(f.txtName(i), name);
            t::type(f.txtAddress(i), "Near " + name);
            t::type(f.txtNoOfCopies(i), "about 500");
        }
        p.expectConfirm();
        t::click(f.cmdSubmit);
    }
};

TEST_F(Centres, NamedRowsGetSerialNumbersAndThePageListsTheFile) {
    auto& f = reached();
    t::type(f.txtAddress(2), "no name here");
    submitRows(f, {{0, "Station Road"}, {1, "Market <East>"}, {3, "Bus Stand"}});
    EXPECT_EQ(readBytes(annexure3()), readBytes(fixturePath("Annexure3_three.txt")));
    EXPECT_EQ(p.page(page()), readBytes(fixturePath("dc_three.htm")));
    EXPECT_EQ(p.browser.documents(), Strings{p.output(page())});
    ASSERT_TRUE(p.shown("frmAfterYellow6"));
    EXPECT_EQ(gridRows(), (Strings{"1|Station Road|about 500", "2|Market <East>|about 500",
                                   "3|Bus Stand|about 500", "||"}));

    // Delete before a row is chosen does nothing, and the list shows no row as chosen
    // until one is clicked; then centre 2 goes, and the numbers stay.
    using HighLight = ui::Grid::HighLight;
    EXPECT_EQ(list().grid.highLight(), HighLight::Never);
    const std::string before = readBytes(annexure3());
    t::click(list().cmdDelete);
    EXPECT_EQ(readBytes(annexure3()), before);
    t::clickCell(list().grid, 2, 1);
    EXPECT_EQ(list().grid.highLight(), HighLight::Always);
    t::click(list().cmdDelete);
    // The row shown current now is not the chosen one, which is gone.
    EXPECT_EQ(list().grid.highLight(), HighLight::Never);
    EXPECT_EQ(serials(), (Strings{"1:Station Road", "3:Bus Stand"}));
    EXPECT_EQ(gridRows(), (Strings{"1|Station Road|about 500", "3|Bus Stand|about 500", "||"}));
    EXPECT_TRUE(p.shown("frmAfterYellow6"));
    EXPECT_EQ(readBytes(p.output("NewAnnexure3" + annexureKey("Daily") + ".txt")), readBytes(annexure3()));
    const std::string dc = p.page(page());
    EXPECT_NE(dc.find("<td align=center>2</td>\r\n<td>&nbsp;<font class=fontB>Bus Stand"), std::string::npos);
    EXPECT_EQ(p.browser.documents().size(), 1u);

    // More centres follow the last number; deleting the last one gives its number again.
    t::click(list().cmdAddMore);
    auto& more = p.form<frmYellow6>("frmYellow6");
    EXPECT_EQ(p.app.focused(), &more.txtName(0));
    submitRows(more, {{0, "Fort"}, {1, "Harbour"}});
    EXPECT_EQ(serials(), (Strings{"1:Station Road", "3:Bus Stand", "4:Fort", "5:Harbour"}));
    t::clickCell(list().grid, 4, 0);
    t::click(list().cmdDelete);
    t::click(list().cmdAddMore);
    submitRows(p.form<frmYellow6>("frmYellow6"), {{9, "Airport"}});
    EXPECT_EQ(serials(), (Strings{"1:Station Road", "3:Bus Stand", "4:Fort", "5:Airport"}));
}

TEST_F(Centres, DeleteOnTheEmptyRowWritesFileAndPageAgain) {
    auto& f = reached();
    submitRows(f, {{0, "Station Road"}, {1, "Market"}});
    const std::string before = readBytes(annexure3());
    const std::string working = p.output("NewAnnexure3" + annexureKey("Daily") + ".txt");
    fs::remove(p.output(page()));
    t::clickCell(list().grid, 3, 0);
    t::click(list().cmdDelete);
    EXPECT_EQ(readBytes(annexure3()), before);
    EXPECT_EQ(readBytes(working), before);
    EXPECT_TRUE(fs::exists(p.output(page())));
    EXPECT_EQ(gridRows(), (Strings{"1|Station Road|about 500", "2|Market|about 500", "||"}));
}

// A Delete whose page cannot be written (a folder in its place) is reported and
// leaves the file, its working copy, the list and the page as they were; once
// the cause is gone the same Delete drops the centre from all of them.
TEST_F(Centres, ADeleteThatCannotWriteThePageLeavesEverythingAsItWas) {
    auto& f = reached();
    submitRows(f, {{0, "Station Road"}, {1, "Market"}});
    const std::string working = p.output("NewAnnexure3" + annexureKey("Daily") + ".txt");
    const std::string file = readBytes(annexure3());
    const std::string copy = fs::exists(working) ? readBytes(working) : std::string("(none)");
    const Strings rows = gridRows();
    fs::remove(p.output(page()));
    fs::create_directories(p.output(page()));
    t::clickCell(list().grid, 1, 0);
    p.dialogs.expect();
    t::click(list().cmdDelete);
    EXPECT_EQ(p.dialogs.last().title, "Error");
    EXPECT_EQ(readBytes(annexure3()), file);
    EXPECT_EQ(fs::exists(working) ? readBytes(working) : std::string("(none)"), copy);
    EXPECT_EQ(gridRows(), rows);

    fs::remove(p.output(page()));
    t::clickCell(list().grid, 1, 0);
    t::click(list().cmdDelete);
    EXPECT_FALSE(p.dialogs.pending());
    EXPECT_EQ(serials(), (Strings{"2:Market"}));
    EXPECT_EQ(readBytes(working), readBytes(annexure3()));
    EXPECT_EQ(p.page(page()).find("Station Road"), std::string::npos);
}

TEST_F(Centres, ADamagedSerialLeavesFileListAndPageAgreeingWhateverRowIsDeleted) {
    // Centre 2's line numbered 0 or not at all; then the header row, the damaged
    // row or the empty row is clicked and Delete pressed.
    const struct {
        const char* serial;
        int row;
        Strings left;  // the centres then in the file, the list and on the page
    } cases[] = {
        {"0", 0, {"Station Road", "Market", "Bus Stand"}},
        {"0", 4, {"Station Road", "Market", "Bus Stand"}},
        {"0", 2, {"Station Road", "Bus Stand"}},
        {"x", 0, {"Station Road", "Market", "Bus Stand"}},
        {"x", 2, {"Station Road", "Market", "Bus Stand"}},
    };
    const std::string line = "1001$Pune$July-December 2026$Pune$Daily$Average$Green Acre Monthly$";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.serial) + " row " + std::to_string(c.row));
        writeBytes(annexure3(), line + "1$Station Road$Near$about 500$\r\r\n" + line + c.serial +
                                    "$Market$Near$about 500$\r\r\n" + line + "3$Bus Stand$Near$about 500$\r\r\n");
        reached();
        auto& l = list();  // reads the file under the entry page's header
        p.writeHeader(l, "Daily", "/usr/bin/xdg-open");
        p.show(l);
        t::clickCell(l.grid, c.row, 0);
        t::click(l.cmdDelete);
        EXPECT_FALSE(p.dialogs.pending());

        Strings inFile, inList, onPage;
        for (const auto& r : forms::annexures::readRecords(annexure3(), 11)) inFile.push_back(r[8]);
        for (int r = 1; r < l.grid.rows() - 1; ++r) inList.push_back(l.grid.textMatrix(r, 1));
        const std::string dc = p.page(page());
        for (const char* name : {"Station Road", "Market", "Bus Stand"})
            if (dc.find("<font class=fontB>" + std::string(name) + "</font>") != std::string::npos)
                onPage.push_back(name);
        EXPECT_EQ(inFile, c.left);
        EXPECT_EQ(inList, c.left);
        EXPECT_EQ(onPage, c.left);
        EXPECT_EQ(l.grid.textMatrix(l.grid.rows() - 1, 1), "");  // the empty row stays last
        p.app.unload(l);
        p.app.unload(p.form<frmYellow6>("frmYellow6"));
    }
}

TEST_F(Centres, EmptySheetCreatesTheFileAndAPageWithoutCentres) {
    auto& f = reached("");
    p.expectConfirm();
    p.dialogs.expect("Application could not find path to Internet Explorer. Please view the report named " +
                         p.output(page()),
                     "Internet Explorer path missing", Icon::Information);
    t::click(f.cmdSubmit);
    EXPECT_EQ(readBytes(annexure3()), "");
    EXPECT_EQ(platform::readLines(p.output(page())).size(), 43u);
    EXPECT_EQ(gridRows(), Strings{"||"});
}

// The new centres and the page are written as one: a page that cannot be
// written leaves the file as it was, so Submit again adds each centre once.
TEST_F(Centres, APageThatCannotBeWrittenLeavesNoCentreBehind) {
    const std::string earlier = "1001$Pune$" + kPeriod + "$Pune$Daily$Average$Green Acre Monthly$1$Fort$$$\r\r\n";
    writeBytes(annexure3(), earlier);
    auto& f = reached();
    t::type(f.txtName(0), "Station Road");
    fs::create_directories(p.output(page()));  // a folder where the page should be
    p.expectConfirm();
    p.dialogs.expect("Error: Path/File access error " + p.output(page()), "Error", Icon::Critical);
    t::click(f.cmdSubmit);
    EXPECT_TRUE(p.shown("frmYellow6"));
    EXPECT_EQ(readBytes(annexure3()), earlier);

    fs::remove(p.output(page()));
    p.expectConfirm();
    t::click(f.cmdSubmit);
    EXPECT_EQ(serials(), (Strings{"1:Fort", "2:Station Road"}));
    EXPECT_NE(p.page(page()).find("Station Road"), std::string::npos);
}

TEST_F(Centres, NoWritesNothing) {
    auto& f = reached();
    t::type(f.txtName(0), "Station Road");
    p.expectConfirm(Answer::No);
    t::click(f.cmdSubmit);
    EXPECT_EQ(p.outputs(), Strings{});
    EXPECT_EQ(f.txtName(0).text(), "Station Road");
}

}  // namespace
}  // namespace annexuretest
