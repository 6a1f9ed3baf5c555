// The responsibility statement page and its list: Submit with its record and
// page, Save Data in the folder of the latest Submit, and the way on by the
// frequency. The net realisation is in the table of annexure_figures_test.
#include "annexure_test_util.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/frmYellow4.h"
#include "forms/annexures/frmYellow5.h"
#include "platform/files.h"

namespace annexuretest {
namespace {

using forms::frmAfterYellow4;
using forms::frmYellow4;

class Statement : public ::testing::Test {
protected:
    Program p;

    frmYellow4& reached(const std::string& freq = "Monthly", const std::string& browser = "/usr/bin/xdg-open") {
        auto& f = p.form<frmYellow4>("frmYellow4");
        p.writeHeader(f, freq, browser);
        p.show(f);
        return f;
    }
    frmAfterYellow4& list() { return p.form<frmAfterYellow4>("frmAfterYellow4"); }
    std::string annexure4() const { return p.output("Annexure4" + annexureKey() + ".txt"); }
    static std::string page(int n) { return "rs" + std::to_string(n) + "-" + annexureKey() + ".htm"; }
    static void fill(frmYellow4& f, const std::string& cover) {
        const std::pair<const char*, std::string> figures[] = {
            {"txtPubCoverPrice", cover},  {"txtMaxTradeDis", "25"},       {"txtGSM", "45"},
            {"txtPageSize", "567"},       {"txtWtPerPage", "2.55"},       {"txtNoOfPagesPerKg", "392"},
            {"txtWasteRatePerKg", "NIL"}, {"txtWasteRatePerPage", "0.04"}, {"txtMaxPagination", "96"},
            {"txtAvgPagination", "72"},   {"txtAtMaxPagination", "3.84"}, {"txtAtAvgPagination", "2.88"},
        };
        for (const auto& [name, value] : figures) t::type(f.box(name), value);
        t::leave(f.box("txtAtAvgPagination"));
    }
};

TEST_F(Statement, SubmitSaveDataAndTheList) {
    auto& f = reached();
    EXPECT_TRUE(f.cmdSubmit.enabled());
    EXPECT_FALSE(f.cmdModify.enabled());
    fill(f, "10");
    p.expectConfirm();
    t::click(f.cmdSubmit);
    EXPECT_EQ(readBytes(annexure4()), readBytes(fixturePath("Annexure4_one.txt")));
    EXPECT_EQ(p.page(page(1)), readBytes(fixturePath("rs1.htm")));
    EXPECT_EQ(p.browser.documents(), Strings{p.output(page(1))});
    ASSERT_TRUE(p.shown("frmAfterYellow4"));
    EXPECT_EQ(list().lblMsg2.caption(), "to modify details.");

    t::click(list().cmdAddMore);
    EXPECT_EQ(p.app.focused(), &p.form<frmYellow4>("frmYellow4").txtPubCoverPrice);
    auto& second = p.form<frmYellow4>("frmYellow4");
    EXPECT_EQ(second.txtNetRealisation.caption(), "");
    p.expectConfirm();
    t::click(second.cmdSubmit);
    EXPECT_EQ(list().grid.textMatrix(1, 1), "Rs.10");
    EXPECT_EQ(list().grid.textMatrix(2, 1), "Rs.");
    const std::string line1 = platform::readLines(annexure4()).at(0);

    // Statement 2 opened, then saved with a figure of its own after the output
    // folder changed: into the file it was opened from.
    t::dblClickCell(list().grid, 2, 0);
    auto& edit = p.form<frmYellow4>("frmYellow4");
    EXPECT_EQ(edit.txtSrNo.text(), "2");
    EXPECT_FALSE(edit.cmdSubmit.enabled());
    const std::string other = p.folder.path() + "/other";
    fs::create_directories(other);
    writeBytes(p.input("filepath.txt"), other + "\r\n");
    t::type(edit.txtPubCoverPrice, "8");
    t::leave(edit.txtPubCoverPrice);
    EXPECT_EQ(edit.txtNetRealisation.caption(), "8");
    t::click(edit.cmdModify);
    EXPECT_TRUE(fs::is_empty(other));
    const auto lines = platform::readLines(annexure4());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], line1);
    EXPECT_EQ(forms::annexures::recordFields(lines[1], 21)[8], "8");
    EXPECT_EQ(readBytes(p.output("NewAnnexure4" + annexureKey() + ".txt")), readBytes(annexure4()));
    EXPECT_EQ(p.browser.documents().back(), p.output(page(2)));
    EXPECT_EQ(list().grid.textMatrix(2, 1), "Rs.8");
}

// A Save Data that cannot write (the working copy or the page taken by a
// folder) is reported and leaves the page and the files as they were, Save
// Data still on; once
// the cause is gone a second Save Data stores the edit.
TEST_F(Statement, SaveDataThatFailsCanBeTriedAgain) {
    auto& f = reached();
    fill(f, "10");
    p.expectConfirm();
    t::click(f.cmdSubmit);
    const std::string working = p.output("NewAnnexure4" + annexureKey() + ".txt");
    const std::pair<std::string, std::string> causes[] = {{"working copy", working}, {"page", p.output(page(1))}};
    std::string cover = "10";
    for (const auto& [cause, taken] : causes) {
        SCOPED_TRACE(cause);
        t::dblClickCell(list().grid, 1, 0);
        auto& edit = p.form<frmYellow4>("frmYellow4");
        cover = std::to_string(std::stoi(cover) + 1);
        t::type(edit.txtPubCoverPrice, cover);
        t::leave(edit.txtPubCoverPrice);
        const std::string file = readBytes(annexure4());
        auto copyOf = [&working] { return fs::is_regular_file(working) ? readBytes(working) : std::string("(none)"); };
        const std::string copy = copyOf();
        fs::remove(taken);
        fs::create_directories(taken);
        p.dialogs.expect();
        t::click(edit.cmdModify);
        EXPECT_EQ(p.dialogs.last().title, "Error");
        // Nothing of the edit is stored: the file and the copy are as they were.
        EXPECT_EQ(readBytes(annexure4()), file);
        if (taken != working) { EXPECT_EQ(copyOf(), copy); }
        ASSERT_TRUE(p.shown("frmYellow4"));
        EXPECT_TRUE(edit.cmdModify.enabled());
        EXPECT_EQ(edit.txtPubCoverPrice.text(), cover);

        fs::remove(taken);
        t::click(edit.cmdModify);
        EXPECT_FALSE(p.dialogs.pending());
        EXPECT_EQ(forms::annexures::readRecords(annexure4(), 21).at(0).at(8), cover);
        EXPECT_NE(p.page(page(1)).find("Rs. &nbsp;" + cover + " </td>"), std::string::npos);
        ASSERT_TRUE(p.shown("frmAfterYellow4"));
        EXPECT_EQ(list().grid.textMatrix(1, 1), "Rs." + cover);
    }
}

TEST_F(Statement, ProceedGoesToTheCentresOnlyForADaily) {
    const std::pair<std::string, std::string> cases[] = {
        {"Daily", "frmYellow6"}, {"daily", "frmYellow6"}, {"Daily ", "frmYellow6"}, {"Weekly", "frmYellow2"}};
    for (const auto& [freq, next] : cases) {
        SCOPED_TRACE(freq);
        auto& f = reached(freq);
        t::type(f.txtPubCoverPrice, "10");
        p.dialogs.expect("Do you want to save the form", "Save", ui::Icon::None, ui::Answer::No);  // the entry is asked about as the page goes
        t::click(f.cmdProceed);
        EXPECT_FALSE(p.loaded("frmYellow4"));
        ui::Form* shown = p.app.loadedForm(next);
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->visible());
        EXPECT_EQ(shown->control<ui::Label>("lblFreq").caption(), freq);
        p.app.unload(*shown);
    }
}

TEST_F(Statement, ListLeavesALineStartingWithACarriageReturnEmpty) {
    const std::string head = "1001$Green Acre Monthly$Pune$" + kPeriod + "$Pune$Monthly$Average$";
    writeBytes(annexure4(), head + "1$5$$\r\r\n\r\r\n" + head + "3$$$\r\r\n");
    auto& f = reached();
    forms::annexures::setPassFolder(p.app, p.out);
    auto& l = list();
    (void)f;
    Strings cells;
    for (int r = 0; r < l.grid.rows(); ++r) cells.push_back(l.grid.textMatrix(r, 0) + "|" + l.grid.textMatrix(r, 1));
    EXPECT_EQ(cells, (Strings{"Sr. No.|Cover Price", "1|Rs.5", "|", "3|Rs.", "|"}));
}

}  // namespace
}  // namespace annexuretest
