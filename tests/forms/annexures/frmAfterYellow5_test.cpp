// The list of schemes and Save Data: the rows of the Annexure 2 file, another
// scheme, a saved scheme opened, changed and written back in place.
#include "annexure_test_util.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/frmYellow5.h"
#include "platform/files.h"

namespace annexuretest {
namespace {

using forms::frmAfterYellow5;
using forms::frmYellow5;

// Drives the scheme entry page and the grid of saved schemes together, through simulated typing
// and clicks. Submit on the entry page appends a record and unloads that page for the list; a
// double click on a grid row, or the list's add button, leads back to it. What ends up on disk is
// then compared with what the grid shows. Because the entry page goes away on each Submit, the
// tests fetch it again through the fixture instead of keeping an earlier reference.
class SchemeList : public ::testing::Test {
protected:
    Program p;

    frmYellow5& entry() { return p.form<frmYellow5>("frmYellow5"); }
    frmAfterYellow5& list() { return p.form<frmAfterYellow5>("frmAfterYellow5"); }
    std::string annexure2() const { return p.output("Annexure2" + annexureKey() + ".txt"); }
    std::string working() const { return p.output("NewAnnexure2" + annexureKey() + ".txt"); }
    static std::string scheme(int n) { return "sc" + std::to_string(n) + "-" + annexureKey() + ".htm"; }

};

TEST_F(SchemeList, ListsTheSchemesAndOpensOneForAChange) {
    auto& f = entry();
    p.writeHeader(f, "Monthly", "/usr/bin/xdg-open");
    p.show(f);
    t::type(f.box("txtStartDate"), "1 Jul");
    t::type(f.box("txtEndDate"), "31 Dec");
    t::type(f.box("txtCoverPrice"), "10");
    // The expected confirmation has to be registered before the click, since the question comes up
    // while the click is being handled.
    p.expectConfirm();
    t::click(f.cmdSubmit);
    ASSERT_TRUE(p.shown("frmAfterYellow5"));
    EXPECT_FALSE(p.loaded("frmYellow5"));
    EXPECT_EQ(list().caption(), "Annexures");
    EXPECT_EQ(list().lblMsg.caption(), "Double click the record  from the list below");
    EXPECT_EQ(list().lblMsg2.caption(), "to modify scheme details.");

    // Another scheme: the entry page opens afresh with the header, the focus on the cover price.
    t::click(list().cmdAddMore);
    auto& again = entry();
    EXPECT_TRUE(p.shown("frmYellow5"));
    EXPECT_EQ(again.box("txtStartDate").text(), "");
    EXPECT_EQ(again.lblPubName.caption(), "Green Acre Monthly");
    EXPECT_EQ(again.txtPathToIE.text(), "/usr/bin/xdg-open");
    EXPECT_EQ(p.app.focused(), &again.box("txtCoverPrice"));
    EXPECT_TRUE(again.cmdSubmit.enabled());
    EXPECT_FALSE(again.cmdModify.enabled());
    t::type(again.box("txtStartDate"), "1 Aug \"Monsoon\"");
    t::type(again.box("txtCoverPrice"), "12");
    p.expectConfirm();
    t::click(again.cmdSubmit);
    EXPECT_EQ(gridRows(list().grid), (Strings{"Sr. No.|Start Date|End Date|Cover Price", "1|1 Jul|31 Dec|Rs. 10",
                                              "2|1 Aug \"Monsoon\"||Rs. 12", "|||"}));
    // The current row is the scheme just added, not the blank row 3 that closes the grid.
    EXPECT_EQ(list().grid.row(), 2);
    const std::string before = readBytes(annexure2());
    // A record ends in CR CR LF, so the first CR LF found starts at the second CR, and two bytes
    // further on the second record begins.
    const std::string line2 = before.substr(before.find("\r\n") + 2);

    // Scheme 1 opened, changed and saved: its line replaced in place, the other byte for byte.
    t::dblClickCell(list().grid, 1, 2);
    auto& change = entry();
    EXPECT_EQ(change.txtSrNo.text(), "1");
    EXPECT_EQ(change.box("txtCoverPrice").text(), "10");
    EXPECT_EQ(change.box("txtPubName3").text(), "0");
    EXPECT_FALSE(change.cmdSubmit.enabled());
    EXPECT_TRUE(change.cmdModify.enabled());
    t::type(change.box("txtCoverPrice"), "15");
    t::type(change.box("txtStartDate"), "2 Jul");
    // The output folder changed since: Save Data stays with the folder of its Submit.
    const std::string other = p.folder.path() + "/other";
    fs::create_directories(other);
    // The folder setting is switched while scheme 1 is open for a change. The new folder exists
    // but stays empty, so a save that followed the setting would show up there.
    writeBytes(p.input("filepath.txt"), other + "\r\n");
    const size_t opened = p.browser.starts.size();
    t::click(change.cmdModify);
    // Save Data rewrites the page of the scheme without starting the browser again.
    EXPECT_EQ(p.browser.starts.size(), opened);
    EXPECT_TRUE(fs::is_empty(other));
    const std::string after = readBytes(annexure2());
    EXPECT_EQ(after.substr(after.find("\r\n") + 2), line2);
    EXPECT_EQ(readBytes(working()), after);
    // Of the 96 fields, 0 to 6 hold the header, 7 the serial number, 8 the start date and 14 the
    // first cover price.
    const auto records = forms::annexures::readRecords(annexure2(), 96);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0][7], "1");
    EXPECT_EQ(records[0][8], "2 Jul");
    EXPECT_EQ(records[0][14], "15");
    EXPECT_EQ(records[1][8], "1 Aug \"Monsoon\"");
    EXPECT_NE(p.page(scheme(1)).find("&nbsp;2 Jul to 31 Dec"), std::string::npos);
    EXPECT_TRUE(p.shown("frmAfterYellow5"));
    EXPECT_EQ(gridRows(list().grid)[1], "1|2 Jul|31 Dec|Rs. 15");
}

TEST_F(SchemeList, EmptyRowOrHeadingOpensTheEntryPageForAnotherScheme) {
    auto& f = entry();
    p.writeHeader(f, "Monthly", "/usr/bin/xdg-open");
    p.show(f);
    p.expectConfirm();
    t::click(f.cmdSubmit);
    // Row 2 has to come first: it is blank only while one scheme is stored, and the Submit in this
    // pass fills it. Row 0 is the heading.
    for (int row : {2, 0}) {
        SCOPED_TRACE(row);
        t::dblClickCell(list().grid, row, 0);
        auto& e = entry();
        EXPECT_EQ(e.txtSrNo.text(), "");
        EXPECT_TRUE(e.cmdSubmit.enabled());
        EXPECT_FALSE(e.cmdModify.enabled());
        EXPECT_EQ(p.app.focused(), &e.box("txtCoverPrice"));
        p.expectConfirm();
        t::click(e.cmdSubmit);
    }
    // One Submit before the loop and one in each of its two passes make three lines.
    EXPECT_EQ(platform::readLines(annexure2()).size(), 3u);
    EXPECT_FALSE(fs::exists(p.output(scheme(0))));
}

TEST_F(SchemeList, LaterLineOfASerialCountsAndDamagedLinesGiveEmptyCells) {
    const std::string head = "1001$Green Acre Monthly$Pune$" + kPeriod + "$Pune$Monthly$Average$";
    // Two records share serial 1, followed by a line cut short and an empty one. Both of the
    // latter still take a grid row, with nothing but the "Rs. " prefix in it.
    writeBytes(annexure2(), head + "1$a$b$$$$$10$\r\r\n" + head + "1$c$d$$$$$20$\r\r\n" + "short$\r\r\n\r\n");
    auto& e = entry();
    p.writeHeader(e, "Monthly");
    // No Submit runs in this test, so the folder is set by hand before the list is first loaded
    // and fills its grid.
    forms::annexures::setPassFolder(p.app, p.out);
    auto& l = list();
    EXPECT_EQ(gridRows(l.grid), (Strings{"Sr. No.|Start Date|End Date|Cover Price", "1|a|b|Rs. 10", "1|c|d|Rs. 20",
                                         "|||Rs. ", "|||Rs. ", "|||"}));
    p.app.unload(e);
    p.writeHeader(l, "Monthly");
    p.show(l);
    // Row 1 shows "a", yet the page opens with "c": the record is looked up by its serial number,
    // and the last line carrying that number wins.
    t::dblClickCell(l.grid, 1, 0);
    EXPECT_EQ(entry().box("txtStartDate").text(), "c");
    EXPECT_EQ(entry().box("txtCoverPrice").text(), "20");
}

TEST_F(SchemeList, MissingFileGivesAnEmptyGrid) {
    auto& l = list();
    EXPECT_EQ(gridRows(l.grid), (Strings{"Sr. No.|Start Date|End Date|Cover Price", "|||"}));
    // With no records the blank row directly below the heading is the current one.
    EXPECT_EQ(l.grid.row(), 1);
}

}  // namespace
}  // namespace annexuretest
