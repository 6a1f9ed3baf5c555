// The auditor's certificate of a periodical: the books unticked, Submit with
// its two documents, the browser and the hand-over to the annexure to the
// incoming certificate; the wastage check, Clear All, restore and closing.
#include "closing_test_util.h"
#include "forms/closing/frmYellow2.h"
#include "forms/closing/frmYellow3.h"
#include "support/busyfolder.h"

namespace closingtest {
namespace {

using forms::frmYellow2;

// Goes into the header through reached(), and the Submit test expects it back twice: first in the
// recorded browser start, and last in the header handed to frmYellow3.
const std::string kBrowser = "/usr/bin/browser";

// Google Test builds a new fixture for each test, so the Program, its forms and its queued dialogs
// start afresh. The path helpers below only put names together; whether a file exists is for the
// tests to check.
class Auditor : public ::testing::Test {
protected:
    Program p;

    // An annexure page writes the header and shows the form.
    frmYellow2& reached(const std::string& browser = kBrowser, const std::string& circulation = "Average") {
        // The header is written before the form is shown, so that the certificate number,
        // circulation and browser are in place by then. An empty browser gives the case where no
        // path is known.
        auto& f = p.form<frmYellow2>("frmYellow2");
        p.writeHeader(f, circulation, browser);
        p.show(f);
        return f;
    }
    // The index counts from 0 inside its group, while the printed numbers run on through the
    // groups: chkGeneral 0 is book 1 and chkPrintOrders 0 is book 5.
    static ui::CheckBox& book(frmYellow2& f, const char* group, int i) { return f.control<ui::CheckBox>(group, i); }
    // The publisher holds quotes and an ampersand, which HTML treats specially, so the comparison
    // with the fixtures covers how they are written. The wastage is the entry that Submit insists
    // on.
    static void fill(frmYellow2& f) {
        t::type(f.txtPublisher, "Green Acre \"Publications\" & Co");
        t::type(f.txtPubName, "Green Acre Monthly");
        t::type(f.txtper, "July to December 2026");
        t::type(f.txtWastagePer, "2.5");
    }
    // The default key belongs to a return with circulation Average. A return whose circulation is
    // left out of the names has to pass its own key.
    std::string printable(const std::string& key = kKey) const {
        return p.output(key + "frmYellow2YellowToPrint.htm");
    }
    std::string record(const std::string& key = kKey) const { return p.output(key + "frmYellow2Yellow.htm"); }
};

TEST_F(Auditor, SubmitWritesBothDocumentsOpensTheCopyAndHandsOnToTheAnnexure) {
    auto& f = reached();
    // The books start ticked, so a click here unticks. The first element is spelled std::pair to
    // let the type of the list be deduced; the bare braces after it convert to that type.
    for (auto [group, i] : {std::pair{"chkGeneral", 0}, {"chkGeneral", 2}, {"chkPrintOrders", 5}, {"chkAgents", 1},
                            {"chkSubs", 0}, {"chkSubs", 1}})
        t::click(book(f, group, i));
    fill(f);
    p.expectConfirm();
    t::click(f.cmdSubmit);

    // The printable copy is compared with its logo reference taken out, the record byte for byte
    // as written.
    EXPECT_EQ(p.withoutLogo(readBytes(printable())), readBytes(fixturePath("frmYellow2YellowToPrint.htm")));
    EXPECT_EQ(readBytes(record()), readBytes(fixturePath("frmYellow2Yellow.htm")));
    // One start is expected, with the program first and the document second, and the document is
    // the printable copy, not the record.
    EXPECT_EQ(p.browser.starts, (std::vector<Strings>{{kBrowser, printable()}}));
    EXPECT_TRUE(p.shown("frmYellow3"));
    // The comparison is in order: the parts of the key, then the title as fill() typed it, then
    // the browser path.
    EXPECT_EQ(p.headerOf("frmYellow3"), (Strings{"1001", kPeriod, "Pune", "Pune", "Monthly", "Average",
                                             "Green Acre Monthly", kBrowser}));
    EXPECT_FALSE(p.loaded("frmYellow2"));
}

// Both documents are one unit: a record that cannot be written leaves the
// printable certificate as it was, or absent, and the form stays.
TEST_F(Auditor, ARecordThatCannotBeWrittenLeavesThePrintableCertificateAsItWas) {
    auto& f = reached();
    fill(f);
    // A folder standing at the record's path makes that write fail, while the path of the
    // printable copy stays free. The failure therefore belongs to the second document alone.
    fs::create_directories(record());
    // The round without an earlier certificate has to come first, since the other one leaves a
    // file at the printable path and absence could no longer be checked.
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "a certificate printed before" : "none yet");
        if (earlier) writeBytes(printable(), "<html>printed before</html>\r\n");
        p.dialogs.clear();
        p.expectConfirm();
        // Called without arguments, it names no wording for the box; the icon is checked after the
        // click instead.
        p.dialogs.expect();
        t::click(f.cmdSubmit);
        EXPECT_EQ(p.dialogs.last().icon, Icon::Critical);
        if (earlier)
            EXPECT_EQ(readBytes(printable()), "<html>printed before</html>\r\n");
        else
            EXPECT_FALSE(fs::exists(printable()));
        EXPECT_TRUE(p.browser.starts.empty());
        EXPECT_TRUE(f.visible());
    }
}

// An entry is the group's letter followed by the first number plus the index. For chkPrintOrders
// with 'b' and 5, indexes 0 to 5 give b5 to b10.
TEST_F(Auditor, TheRecordListsTheTickedBooksOfEachGroup) {
    auto& f = reached();
    EXPECT_EQ(f.bookList("chkGeneral", 'a', 1), "a1,a2,a3,a4");
    EXPECT_EQ(f.bookList("chkPrintOrders", 'b', 5), "b5,b6,b7,b8,b9,b10");
    EXPECT_EQ(f.bookList("chkAgents", 'c', 11), "c11,c12,c13,c14,c15");
    EXPECT_EQ(f.bookList("chkSubs", 'd', 16), "d16,d17");
    EXPECT_EQ(f.bookList("chkSales", 'e', 18), "e18");
    // Unticking indexes 0 and 2 takes out a1 and a3 and leaves a2,a4. A group with no tick left
    // gives an empty string, with no comma or letter remaining.
    t::click(book(f, "chkGeneral", 0));
    t::click(book(f, "chkGeneral", 2));
    t::click(book(f, "chkSales", 0));
    EXPECT_EQ(f.bookList("chkGeneral", 'a', 1), "a2,a4");
    EXPECT_EQ(f.bookList("chkSales", 'e', 18), "");
    const std::string copy = f.printableCertificate();
    // The row of book 5 opens with an empty cell, while that of book 2, with book 1 unticked,
    // opens with the title itself.
    EXPECT_NE(copy.find("<tr>\r\n<td></td>\r\n<td><font class=fontS>5. Print Orders</font></td>\r\n"),
              std::string::npos);
    EXPECT_NE(copy.find("<tr>\r\n<td><font class=fontS>2. General Ledger</font></td>\r\n"), std::string::npos);
}

TEST_F(Auditor, WithoutABrowserThePathIsNamedAndTheReturnGoesOnAllTheSame) {
    auto& f = reached("");
    fill(f);
    p.expectConfirm();
    // The box names the full path of the printable copy, so the member can open it by hand.
    p.dialogs.expect("Application could not find path to Internet Explorer. Please view the report named " +
                         printable(),
                     "Internet Explorer path missing", Icon::Information);
    t::click(f.cmdSubmit);
    EXPECT_TRUE(fs::exists(printable()));
    EXPECT_TRUE(fs::exists(record()));
    EXPECT_TRUE(p.browser.starts.empty());
    EXPECT_TRUE(p.shown("frmYellow3"));
    EXPECT_FALSE(p.loaded("frmYellow2"));

    // A browser that does not start is reported, and the return goes on too.
    Program q;
    // A second Program is needed because the first return has already moved on to frmYellow3. Here
    // the path is known but the start itself fails.
    q.browser.fail = true;
    auto& g = q.form<frmYellow2>("frmYellow2");
    q.writeHeader(g, "Average", kBrowser);
    q.show(g);
    t::type(g.txtWastagePer, "1");
    q.expectConfirm();
    q.dialogs.expect();
    t::click(g.cmdSubmit);
    EXPECT_EQ(q.dialogs.last().title, "Error");
    EXPECT_EQ(q.dialogs.last().icon, Icon::Critical);
    EXPECT_TRUE(q.shown("frmYellow3"));
}

TEST_F(Auditor, TheWastageIsRequiredAndNoWritesNothing) {
    auto& f = reached();
    t::type(f.txtPublisher, "P");
    // No confirmation is queued here: the empty wastage stops Submit before it asks, and the focus
    // goes to the box to be filled.
    p.dialogs.expect("You cannot leave field Wastage percentage blank.", "Empty Value", Icon::Information);
    t::click(f.cmdSubmit);
    EXPECT_EQ(p.app.focused(), &f.txtWastagePer);

    t::type(f.txtWastagePer, "  ");  // blanks pass and are printed as typed
    p.expectConfirm(Answer::No);
    t::click(f.cmdSubmit);
    EXPECT_FALSE(fs::exists(printable()));
    EXPECT_FALSE(fs::exists(record()));
    EXPECT_TRUE(f.visible());

    p.expectConfirm();
    t::click(f.cmdSubmit);
    // The two blanks reach the hidden field untrimmed, so the check is for an empty text and not
    // for a blank one.
    EXPECT_NE(readBytes(record()).find("<input type=hidden name=wastage value=\"  \">"), std::string::npos);
}

TEST_F(Auditor, ACirculationOfNAIsLeftOutOfTheNames) {
    // Written in small letters on purpose: the circulation is recognised whatever its case, and
    // the key below ends at Monthly, with nothing after it.
    auto& f = reached(kBrowser, "n.a.");
    t::type(f.txtWastagePer, "3");
    p.expectConfirm();
    t::click(f.cmdSubmit);
    const std::string key = "1001" + kPeriod + "PunePuneMonthly";
    EXPECT_TRUE(fs::exists(printable(key)));
    EXPECT_TRUE(fs::exists(record(key)));
}

TEST_F(Auditor, ClearAllNeedsASetAndClosingOffersToSaveTheChanges) {
    auto& f = reached();
    t::type(f.txtper, "typed");
    const char* confirm =
        "All the records will be deleted permanently.\r\nDo you still want to delete all the records permanently?\r\n"
        "After deletion the form would be closed for updating the system";
    // Nothing has been saved yet, so even a Yes finds no set to delete. The second box reports
    // that, and the form stays open with its text.
    p.dialogs.expect(confirm, "Confirm Delete", Icon::None, Answer::Yes);
    p.dialogs.expect("There was some problem in deleting the records please report the error!!!", "Records Deleted",
                     Icon::Information);
    t::click(f.cmdClearAll);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.txtper.text(), "typed");

    // Closing after a change offers the save; Yes writes the set.
    t::click(book(f, "chkAgents", 4));
    p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::Yes);
    p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
    t::close(f);
    // The files of the saved set share this prefix in the input folder; Labels.txt is taken as the
    // sign that the set is there.
    const std::string base = p.input(kKey + "frmYellow2");
    ASSERT_TRUE(fs::exists(base + "Labels.txt"));

    // The next opening restores it, once: later entries survive a return to the form.
    auto& again = reached();
    EXPECT_EQ(again.txtper.text(), "typed");
    EXPECT_EQ(book(again, "chkAgents", 4).value(), 0);
    t::type(again.txtper, "later");
    // Showing another form and activating this one again repeats the activation without a new
    // opening. A restore at that point would put "typed" back over "later".
    p.show(p.form<ui::Form>("frmOther"));
    t::activate(again);
    EXPECT_EQ(again.txtper.text(), "later");

    // While another copy keeps the folder busy, Clear All is told so, as a save
    // is: nothing is deleted and the form stays as it was.
    {
        // The folder is kept busy until the end of this block, which lets the last Clear All below
        // succeed. The question is still asked first; the refusal follows the Yes.
        const vlmtest::FoldersKeptBusy busy;
        p.dialogs.expect(confirm, "Confirm Delete", Icon::None, Answer::Yes);
        p.dialogs.expect(vlmtest::busyBox("Not deleted", p.app.inputFolder()), "Error", Icon::Critical);
        t::click(again.cmdClearAll);
    }
    EXPECT_TRUE(fs::exists(base + "Labels.txt"));
    EXPECT_TRUE(again.visible());
    EXPECT_EQ(again.txtper.text(), "later");

    p.dialogs.expect(confirm, "Confirm Delete", Icon::None, Answer::Yes);
    p.dialogs.expect("All the records were deleted permanently", "Records Deleted", Icon::Information);
    // A successful deletion closes the form by itself. The text typed since the restore goes with
    // it, and no offer to save is expected in between.
    t::click(again.cmdClearAll);
    EXPECT_FALSE(fs::exists(base + "Labels.txt"));
    EXPECT_FALSE(p.loaded("frmYellow2"));
}

TEST_F(Auditor, TheScrollButtonsAndKeysMoveThePanels) {
    auto& f = reached();
    auto& stages = f.control<ui::Frame>("Frame1", 2);
    // Positions are checked against the starting top: Command2 and Shift+D each take 500 off,
    // Shift+U and Command1 each add 500, so two of each end where they began.
    const double top = stages.top();
    t::click(f.Command2);
    EXPECT_EQ(stages.top(), top - 500);
    t::key(f.Command1, 'D', ui::keys::ShiftMask);
    EXPECT_EQ(stages.top(), top - 1000);
    // In a box that takes text they are letters.
    t::type(f.txtPublisher, "Due to Diwali");
    // The text has two capital D's. Taken as scroll keys they would have moved the panels by
    // another 1000.
    EXPECT_EQ(f.txtPublisher.text(), "Due to Diwali");
    EXPECT_EQ(stages.top(), top - 1000);
    t::key(f.Command1, 'U', ui::keys::ShiftMask);
    t::click(f.Command1);
    EXPECT_EQ(stages.top(), top);
    EXPECT_EQ(f.Command1.top(), 120);
}

}  // namespace
}  // namespace closingtest
