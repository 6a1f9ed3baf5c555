// The annexure to the incoming certificate: the press grid, the schedule of a
// periodical and of a newspaper, the checks of Submit, its two documents and
// closing messages, partial save, the restore once per opening and closing.
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <stdexcept>

#include "closing_test_util.h"
#include "forms/closing/frmDistributionCenter.h"
#include "forms/closing/frmYellow3.h"
#include "platform/files_faults.h"
#include "support/crashes.h"

namespace closingtest {
namespace {

using forms::frmYellow3;

// Every test starts with its own Program, so the documents in the output folder and the saved set
// in the input folder begin empty. Tests reach the form through reached(), add presses with
// addPress() and then fill the details that Submit asks for.
class Annexure : public ::testing::Test {
protected:
    Program p;

    // The auditor's certificate writes the header and shows the form.
    frmYellow3& reached(const std::string& certNo = "1001") {
        // The header always brings certificate number 1001. Another number replaces the caption
        // after the header is written and before the form is shown, because the newspaper mode has
        // to be settled by the time the tests look at the form.
        auto& f = p.form<frmYellow3>("frmYellow3");
        p.writeHeader(f, "Average", "/usr/bin/xdg-open");
        if (certNo != "1001") f.lblCertNum.setCaption(certNo);
        p.show(f);
        return f;
    }
    // Ends with a click on Add and queues no dialog, so callers have to give a name, a first
    // address and a telephone number. The second address and the fax may be empty.
    static void addPress(frmYellow3& f, const std::string& name, const std::string& address,
                         const std::string& address2, const std::string& tel, const std::string& fax) {
        t::type(f.txtName, name);
        t::type(f.txtAddress1, address);
        t::type(f.txtAddress2, address2);
        t::type(f.txtTelephone, tel);
        t::type(f.txtFax, fax);
        t::click(f.cmdAdd);
    }
    // Fills the eight boxes that Submit requires for a periodical. The newspaper test types its
    // own entries instead, since the dates and the schedule are disabled there.
    static void fillDetails(frmYellow3& f) {
        t::type(f.txtDatesForPrinting, "1, 15");
        t::type(f.txtScheduleForPrinting, "Night before the issue date");
        t::type(f.txtSizeOfPage, "27 x 21 cm");
        t::type(f.txtNumberOfPages, "96");
        t::type(f.txtNewprintUsed, "Standard newsprint 45 gsm");
        t::type(f.txtMakePrintingMachines, "Offset four-colour");
        t::type(f.txtPrintingCapacity, "12000");
        t::type(f.txtNumPrintingUnits, "2");
    }
    // Prefix of the saved set in the input folder. The two documents carry the same key but go to
    // the output folder.
    std::string base() const { return p.input(kKey + "frmYellow3"); }
};

TEST_F(Annexure, SubmitWritesBothDocumentsSavesTheFormAndNamesTheFolderToSend) {
    auto& f = reached();
    EXPECT_FALSE(f.newspaperMode());
    // The three rows are the header, an empty row that stays on top, and an empty row at the end.
    // The first press goes into row 2 and a new empty row follows it, which makes four.
    EXPECT_EQ(f.MSFlexGrid1.rows(), 3);
    // The detail boxes are all empty too, yet the missing press is what gets reported: the grid is
    // checked before them.
    p.dialogs.expect("Please enter name and address of the printing press.", "prjVLM", Icon::None);
    t::click(f.cmdSubmit);

    addPress(f, "Shree Offset", "12 Press Lane\rPune", "", "020-1111", "");
    // A lone carriage return typed in the address is held as a carriage return and line feed. The
    // list begins with the empty top row and leaves out the header and the empty last row.
    EXPECT_EQ(dataRows(f.MSFlexGrid1), (Strings{"||||", "Shree Offset|12 Press Lane\r\nPune||020-1111|"}));
    EXPECT_EQ(f.MSFlexGrid1.rows(), 4);
    EXPECT_EQ(p.app.focused(), &f.txtName);
    // The name holds an ampersand and angle brackets, so the fixture also covers how markup
    // characters of a press are printed.
    addPress(f, "R&R <Printers>", "Plot 4", "MIDC", "020-2222", "020-3333");
    fillDetails(f);
    p.expectConfirm();
    p.dialogs.expect("Output files for viewing and printing are stored in " + p.out, "prjVLM", Icon::None);
    p.dialogs.expect("Please zip the contents of this folder and send it to the Velmora.", "prjVLM", Icon::None);
    t::click(f.cmdSubmit);

    // The logo's address contains the folder of this run, so it is replaced by a fixed word before
    // the comparison. The assertion comes first because replacing at npos would throw.
    const std::string logo = "file://" + p.program + "/inputfiles/vlmlogo.gif";
    std::string printable = readBytes(p.output(kKey + "frmYellow3Yellow3ToPrint.htm"));
    const size_t at = printable.find(logo);
    ASSERT_NE(at, std::string::npos);
    printable.replace(at, logo.size(), "LOGO");
    EXPECT_EQ(printable, readBytes(fixturePath("frmYellow3Yellow3ToPrint.htm")));
    // The record is a bare frame: neither the presses nor the details typed above appear in it.
    EXPECT_EQ(readBytes(p.output(kKey + "frmYellow3Yellow3.htm")),
              "<!--------------------------- VELMORA ---------------------------!><HTML><Title>Velmora</Title>"
              "</form></body></html>\r\n");
    // Submit saves the set as well, without a click on Partial Save. That set is what fills the
    // form when it is reached again below.
    EXPECT_TRUE(fs::exists(base() + "Labels.txt"));
    EXPECT_FALSE(p.loaded("frmYellow3"));

    // The same return reaching the form again finds it filled in.
    auto& again = reached();
    // Index 0 is the empty top row and index 1 the first press, so the second press is at index 2.
    EXPECT_EQ(dataRows(again.MSFlexGrid1)[2], "R&R <Printers>|Plot 4|MIDC|020-2222|020-3333");
    EXPECT_EQ(again.txtNumPrintingUnits.text(), "2");
}

// A string literal cannot be a template argument, but a named array with static storage can, which
// is how HeaderStandIn gets its name.
inline constexpr char kAuditorNP[] = "frmauditorNP";

// Two copies submit at the same moment, each into the output folder and the
// input folder: another copy the distribution centres (their record, then
// their page), this one the annexure (its documents, then its set). Each takes
// the two folders in the one order: the other copy, stopped holding the first,
// goes on as this one asks for it, and this one waits for it. Both are saved.
TEST_F(Annexure, TwoCopiesSavingIntoBothFoldersAtOnceAreBothSaved) {
    p.app.registerForm<forms::frmDistributionCenter>("frmDistributionCenter");
    p.app.registerForm<HeaderStandIn<kAuditorNP>>("frmauditorNP");
    auto& centres = p.form<forms::frmDistributionCenter>("frmDistributionCenter");
    p.writeHeader(centres);
    centres.hide();
    p.show(centres);
    // Both forms are filled before the fork. The child then has the centres ready to submit in its
    // own memory, and this process keeps the annexure.
    t::type(*centres.txtName[0], "Fort");
    auto& f = reached();
    addPress(f, "Shree Offset", "12 Press Lane", "", "020-1111", "");
    fillDetails(f);

    using platform::faults::Step;
    // The child counts in its own copy of this variable. Its first lock step passes; at the second
    // it is stopped, with the first folder held and the second still to come.
    int locks = 0;
    const vlmtest::Child other = vlmtest::forkTellingSteps(
        [&](Step step, int) { return step == Step::Lock && ++locks == 2; }, SIGSTOP, [&] {
            t::click(centres.cmdSubmit);
            // A Submit that is refused leaves the form loaded and would otherwise end quietly.
            // Throwing turns it into a failure of the child, which the exit status checked below
            // has to show.
            if (p.loaded("frmDistributionCenter")) throw std::runtime_error("the centres were not submitted");
        });
    ASSERT_GT(other.pid, 0);
    int status = 0;
    // WUNTRACED makes waitpid return for a child that has stopped. Without it the call would wait
    // for an exit that cannot come while the child is stopped.
    ASSERT_EQ(::waitpid(other.pid, &status, WUNTRACED), other.pid);
    ASSERT_TRUE(WIFSTOPPED(status)) << "stopped holding the first of its two folders";
    {
        // The other copy goes on once this one asks for a folder; this one waits as long as it takes.
        const platform::faults::ScopedLockWait longWait(std::chrono::minutes(10));
        // The hook wakes the other copy when this one reaches a lock step, and returns 0 so that
        // no fault is put in. If the two took the folders in opposite orders, each would hold what
        // the other waits for. In the one order, this copy waits at the first folder until the
        // other has finished.
        const platform::faults::ScopedFault resume([&](Step step, const std::string&) {
            if (step == Step::Lock) ::kill(other.pid, SIGCONT);
            return 0;
        });
        p.expectConfirm();
        p.dialogs.expect("Output files for viewing and printing are stored in " + p.out, "prjVLM", Icon::None);
        p.dialogs.expect("Please zip the contents of this folder and send it to the Velmora.", "prjVLM", Icon::None);
        t::click(f.cmdSubmit);
    }
    ::kill(other.pid, SIGCONT);  // (already going on when this one asked for a folder)
    std::vector<Step> steps;
    vlmtest::readSteps(other.steps, steps);
    ::close(other.steps);
    // This second wait is without WUNTRACED, as the child is now expected to run to its end. It
    // also collects the exit status, so no finished process is left behind.
    ASSERT_EQ(::waitpid(other.pid, &status, 0), other.pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other copy's save was refused";
    // Four files are looked for, one from each folder for each copy: the centres' record and page,
    // then the annexure's printable copy and set.
    EXPECT_NE(readBytes(p.input(kKey + "NPdistcenternp.txt")).find("$Fort$"), std::string::npos);
    EXPECT_TRUE(fs::exists(p.output("dc-" + kKey + ".htm")));
    EXPECT_TRUE(fs::exists(p.output(kKey + "frmYellow3Yellow3ToPrint.htm")));
    EXPECT_TRUE(fs::exists(base() + "Labels.txt"));
    EXPECT_FALSE(p.loaded("frmYellow3"));
}

TEST_F(Annexure, SubmitChecksRunInOrderWithTheirFocus) {
    // The box is given by a function because the table is built before the form exists. Lambdas
    // that capture nothing convert to the plain pointer.
    struct Case {
        const char* message;
        ui::TextBox* (*box)(frmYellow3&);
    };
    const Case cases[] = {
        {"Please Enter Dates for printing", [](frmYellow3& f) { return &f.txtDatesForPrinting; }},
        {"Please Enter Schedule For Printing", [](frmYellow3& f) { return &f.txtScheduleForPrinting; }},
        {"Please Enter Size Of Page", [](frmYellow3& f) { return &f.txtSizeOfPage; }},
        {"Please Enter Number Of Pages", [](frmYellow3& f) { return &f.txtNumberOfPages; }},
        {"Please Enter make of Newprint Used", [](frmYellow3& f) { return &f.txtNewprintUsed; }},
        {"Please Enter make of Printing Machines", [](frmYellow3& f) { return &f.txtMakePrintingMachines; }},
        {"Please Enter Printing Capacity", [](frmYellow3& f) { return &f.txtPrintingCapacity; }},
        {"Please Enter Number of Printing Units", [](frmYellow3& f) { return &f.txtNumPrintingUnits; }},
    };
    auto& f = reached();
    addPress(f, "   ", "x", "", "1", "");  // a name of blanks counts as a press
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Filling everything again restores the box emptied in the round before, so in each round
        // exactly one box is empty and the message can come from no other.
        fillDetails(f);
        t::type(*c.box(f), "");
        p.dialogs.expect(c.message, "prjVLM", Icon::Information);
        t::click(f.cmdSubmit);
        EXPECT_EQ(p.app.focused(), c.box(f));
    }
    fillDetails(f);
    // With all boxes filled the checks pass and the question is reached. A No there leaves neither
    // the printable copy nor the set, and the form stays open.
    p.expectConfirm(Answer::No);
    t::click(f.cmdSubmit);
    EXPECT_FALSE(fs::exists(p.output(kKey + "frmYellow3Yellow3ToPrint.htm")));
    EXPECT_FALSE(fs::exists(base() + "Labels.txt"));
    EXPECT_TRUE(f.visible());
}

TEST_F(Annexure, ANewspaperNeedsNoScheduleAndStillPrintsBothBlocks) {
    auto& f = reached("1003");
    // The mode decides which boxes can be used: the normal start time is open for a newspaper, the
    // dates and the schedule for printing are closed.
    EXPECT_TRUE(f.newspaperMode());
    EXPECT_TRUE(f.txtNSt.enabled());
    EXPECT_FALSE(f.txtDatesForPrinting.enabled());
    EXPECT_FALSE(f.txtScheduleForPrinting.enabled());
    addPress(f, "Meridian Press", "Aminabad", "", "0522", "");
    t::type(f.txtSizeOfPage, "A2");
    t::type(f.txtNumberOfPages, "16");
    t::type(f.txtNewprintUsed, "Imported");
    t::type(f.txtMakePrintingMachines, "Web offset");
    t::type(f.txtPrintingCapacity, "30000");
    t::type(f.txtNumPrintingUnits, "4");
    p.expectConfirm();
    // These two stand for the closing messages, whose wording is checked in the first test.
    p.dialogs.expect();
    p.dialogs.expect();
    t::click(f.cmdSubmit);
    // kKey belongs to certificate 1001, so the key for 1003 is put together here from the same
    // parts.
    const std::string key = "1003" + kPeriod + "PunePuneMonthlyAverage";
    const std::string printable = readBytes(p.output(key + "frmYellow3Yellow3ToPrint.htm"));
    // The start time was left empty and Submit did not refuse it. Its line is printed with nothing
    // after the label, and the heading of the schedule block follows although its boxes were
    // disabled.
    EXPECT_NE(printable.find("(i) Normal start time: &nbsp;&nbsp;\r\n"), std::string::npos);
    EXPECT_NE(printable.find("(ii) Normal printing schedule  : </td></tr>"), std::string::npos);
}

TEST_F(Annexure, AddRefusesAnIncompletePress) {
    auto& f = reached();
    // Each case leaves out one of the three entries that Add requires and names the box where the
    // focus has to land.
    struct Case {
        const char* name;
        const char* address;
        const char* tel;
        const char* message;
        ui::TextBox* box;
    } cases[] = {
        {"", "a", "1", "Please Enter Printing Press name", &f.txtName},
        {"n", "", "1", "Please enter the Address", &f.txtAddress1},
        {"n", "a", "", "Please Enter Telephone No.", &f.txtTelephone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // All three boxes are typed in every round, since a refused Add leaves its entries
        // standing and they would mix with the next case.
        t::type(f.txtName, c.name);
        t::type(f.txtAddress1, c.address);
        t::type(f.txtTelephone, c.tel);
        p.dialogs.expect(c.message, "prjVLM", Icon::Information);
        t::click(f.cmdAdd);
        EXPECT_EQ(p.app.focused(), c.box);
        // Still the three rows of an empty grid: a refused press leaves no partial row behind.
        EXPECT_EQ(f.MSFlexGrid1.rows(), 3);
    }
}

// A press typed above the grid and not added is in no document: Submit tells
// the member so, puts them in the first box holding it and writes nothing,
// asks nothing; a press Add would refuse is told the box it needs, named as
// the form shows it, and the member is put there. Added (or its boxes
// emptied), the next Submit goes through.
TEST_F(Annexure, APressTypedAboveTheGridAndNotAddedStopsSubmitUntilAddedOrEmptied) {
    // Builds the message around the label shown on the form, such as "Address", and not the
    // control's name, txtAddress1.
    const auto needs = [](const char* box) {
        return std::string("The row typed above the list has not been added yet, and Add needs \"") + box +
               "\" filled in. Fill it in and add the row, or empty its boxes.";
    };
    // The first press is complete, so the member is only told to add it and is put in its first
    // box. The second has a name but no address, and the address is named before the telephone, as
    // in Add's own order. The third has no name, so the name is asked for even though neither of
    // its typed entries is there.
    const struct Case {
        std::vector<std::pair<const char*, const char*>> typed;  // box, text, in tab order
        std::string told;
        const char* in;  // the box the member is put in
        bool add;        // else the boxes are emptied
    } cases[] = {
        {{{"txtName", "Third Press"}, {"txtAddress1", "7 Mill Road"}, {"txtTelephone", "020-6666"}},
         "The row typed above the list has not been added yet. Add it, or empty its boxes.", "txtName", true},
        {{{"txtName", "Third Press"}}, needs("Address"), "txtAddress1", true},
        {{{"txtTelephone", "020-4444"}, {"txtFax", "020-5555"}}, needs("Name of the Printing Press"), "txtName",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.front().second);
        // Each case ends with a Submit that goes through, writing files and unloading the form, so
        // the next one needs a Program of its own.
        Program q;
        auto& f = q.form<frmYellow3>("frmYellow3");
        q.writeHeader(f, "Average", "/usr/bin/xdg-open");
        q.show(f);
        // With one press in the grid and all details filled, the row typed above the grid is the
        // one thing left that can stop Submit.
        addPress(f, "Shree Offset", "12 Press Lane", "", "020-1111", "");
        fillDetails(f);
        for (const auto& [box, text] : c.typed) t::type(f.control<ui::TextBox>(box), text);
        // Taken after the typing and just before the click, over the whole folder of the Program,
        // so a file written or removed anywhere in it by the refused Submit would show.
        const auto before = vlmtest::fileTree(q.folder.path());
        q.dialogs.clear();
        q.dialogs.expect(c.told, "prjVLM", Icon::Exclamation);
        t::click(f.cmdSubmit);
        EXPECT_FALSE(q.dialogs.pending());
        EXPECT_EQ(q.dialogs.boxes().size(), 1u) << "nothing asked before or after";
        EXPECT_EQ(vlmtest::fileTree(q.folder.path()), before) << "nothing written";
        ASSERT_TRUE(q.shown("frmYellow3"));
        EXPECT_EQ(q.app.focused(), &f.control<ui::TextBox>(c.in)) << "the member in the press's box";

        if (c.add) {
            // The same two entries serve both cases that add: they repeat what the complete press
            // already had and fill in what the other one lacked. The name is still in its box.
            t::type(f.txtAddress1, "7 Mill Road");
            t::type(f.txtTelephone, "020-6666");
            t::click(f.cmdAdd);
        } else {
            for (const auto& typed : c.typed) t::type(f.control<ui::TextBox>(typed.first), "");
        }
        q.expectConfirm();
        q.dialogs.expect("Output files for viewing and printing are stored in " + q.out, "prjVLM", Icon::None);
        q.dialogs.expect("Please zip the contents of this folder and send it to the Velmora.", "prjVLM", Icon::None);
        t::click(f.cmdSubmit);
        EXPECT_FALSE(q.dialogs.pending());
        EXPECT_FALSE(q.loaded("frmYellow3")) << "submitted";
        const std::string printable = readBytes(q.output(kKey + "frmYellow3Yellow3ToPrint.htm"));
        EXPECT_NE(printable.find("Shree Offset"), std::string::npos);
        // The third press has to be in the printed copy exactly when it was added; emptying the
        // boxes must leave no trace of it.
        EXPECT_EQ(printable.find("Third Press") != std::string::npos, c.add);
    }
}

TEST_F(Annexure, DeleteAsksForARowAndRefusesTheFixedOne) {
    auto& f = reached();
    // Right after loading the current cell is on the header row.
    p.dialogs.expect("Do you want to delete value for Press Name ?", "Confirm Delete", Icon::None, Answer::Yes);
    // The refusal comes after the Yes: the question is asked even for the header row, with the
    // column's heading standing in for a press name.
    p.dialogs.expect("You cannot delete a fixed row", "Error", Icon::Critical);
    t::click(f.cmdDelete);
    EXPECT_EQ(f.MSFlexGrid1.rows(), 3);

    addPress(f, "One", "a", "", "1", "");
    addPress(f, "Two", "b", "", "2", "");
    // Row 1 is the empty row on top, which holds no press. The presses begin at row 2, so "One" is
    // in row 2 and "Two" in row 3.
    t::clickCell(f.MSFlexGrid1, 1, 0);
    p.dialogs.expect("Please select a Row", "Select a Row", Icon::Critical);
    t::click(f.cmdDelete);
    t::clickCell(f.MSFlexGrid1, 2, 4);  // the empty fax cell
    // Row 2 does hold a press, but the clicked cell is empty and that is enough to be refused. A
    // click on its telephone, column 3, is accepted below, and the question then names the press
    // from the first column.
    p.dialogs.expect("Please select a Row", "Select a Row", Icon::Critical);
    t::click(f.cmdDelete);

    t::clickCell(f.MSFlexGrid1, 2, 3);
    p.dialogs.expect("Do you want to delete value for One ?", "Confirm Delete", Icon::None, Answer::No);
    t::click(f.cmdDelete);
    // After a No the selection still stands, so the second click on Delete asks about the same
    // press without a new choice of cell.
    p.dialogs.expect("Do you want to delete value for One ?", "Confirm Delete", Icon::None, Answer::Yes);
    t::click(f.cmdDelete);
    EXPECT_EQ(dataRows(f.MSFlexGrid1), (Strings{"||||", "Two|b||2|"}));
}

TEST_F(Annexure, TheDatesBoxTakesDigitsAndTheMarksOfADateOnly) {
    auto& f = reached();
    // Digits, the marks / - , . # $ and the blank all pass, and the text stays exactly as typed.
    t::type(f.txtDatesForPrinting, "1/2-3,4.5#6$7 8");
    EXPECT_EQ(f.txtDatesForPrinting.text(), "1/2-3,4.5#6$7 8");
    p.dialogs.expect("Characters can not be entered", "prjVLM", Icon::None);
    // The letter is refused with a box as it is typed; the digits before it stay and so does the
    // focus.
    t::type(f.txtDatesForPrinting, "12a");
    EXPECT_EQ(f.txtDatesForPrinting.text(), "12");
    EXPECT_EQ(p.app.focused(), &f.txtDatesForPrinting);
    t::type(f.txtTelephone, "phone: +91");  // not filtered
    EXPECT_EQ(f.txtTelephone.text(), "phone: +91");
}

TEST_F(Annexure, PartialSaveKeepsEveryCharacterAndComesBackOncePerOpening) {
    auto& f = reached();
    // The entries carry equals signs and line breaks, so that a set which used either as a
    // separator without care would come back changed.
    addPress(f, "A=B Press", "Line one\rLine two = end", "", "1", "");
    t::type(f.txtNewprintUsed, "x=y\rz");
    // Cancel leaves no set at all, which can be checked because nothing has been saved for this
    // return before.
    p.dialogs.expect("Do You really want to save the form partially?", "Partial Save", Icon::None, Answer::Cancel);
    t::click(f.cmdPartialSave);
    EXPECT_FALSE(fs::exists(base() + "Labels.txt"));
    p.dialogs.expect("Do You really want to save the form partially?", "Partial Save", Icon::None, Answer::OK);
    p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
    t::click(f.cmdPartialSave);
    // A partial save counts the form as unchanged; it takes the edit below to make closing ask
    // again.
    EXPECT_FALSE(f.unsavedChanges());

    // Returning from another window keeps what was typed since.
    t::type(f.txtSizeOfPage, "unsaved");
    // Going to another form and back activates this one again while it is still loaded. Restoring
    // the set then would wipe out the size typed after the save.
    auto& other = p.form<ui::Form>("frmOther");
    p.show(other);
    t::activate(f);
    EXPECT_EQ(f.txtSizeOfPage.text(), "unsaved");

    // Closing after an edit asks; No loses nothing that was saved.
    p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::No);
    t::close(f);
    ASSERT_FALSE(p.loaded("frmYellow3"));

    auto& again = reached();
    // The restore brings back the equals sign and both address lines, with each typed carriage
    // return now a carriage return and line feed.
    EXPECT_EQ(dataRows(again.MSFlexGrid1)[1], "A=B Press|Line one\r\nLine two = end||1|");
    EXPECT_EQ(again.txtNewprintUsed.text(), "x=y\r\nz");
    // This was empty when the set was saved, and the later "unsaved" was given up with the No, so
    // the box comes back empty.
    EXPECT_EQ(again.txtSizeOfPage.text(), "");

    // Yes saves the set before the form goes.
    t::type(again.txtSizeOfPage, "A4");
    p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::Yes);
    p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
    t::close(again);
    // A third opening reads what the Yes wrote, which shows that saving on closing replaces the
    // earlier set.
    EXPECT_EQ(reached().txtSizeOfPage.text(), "A4");
}

TEST_F(Annexure, ADocumentThatCannotBeWrittenIsReportedWithoutTheClosingMessages) {
    auto& f = reached();
    // The form is complete before any fault is set up, so whatever stops Submit below is the
    // folder or file in question and not one of the entries.
    addPress(f, "One", "a", "", "1", "");
    fillDetails(f);
    // No output folder: nothing is asked or written.
    writeBytes(p.input("filepath.txt"), p.out + "/missing\r\n");
    p.dialogs.expect();
    t::click(f.cmdSubmit);
    EXPECT_EQ(p.dialogs.last().icon, Icon::Critical);
    // A single box means that the missing folder is found before the confirmation is asked.
    EXPECT_EQ(p.dialogs.boxes().size(), 1u);
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(fs::exists(base() + "Labels.txt"));

    // A printable copy that cannot be written: no set, no record, no closing messages.
    writeBytes(p.input("filepath.txt"), p.out + "\r\n");
    // A folder at the printable copy's path makes that write fail, although the output folder
    // itself is there again.
    fs::create_directories(p.output(kKey + "frmYellow3Yellow3ToPrint.htm"));
    p.dialogs.clear();
    p.expectConfirm();
    p.dialogs.expect();
    t::click(f.cmdSubmit);
    EXPECT_EQ(p.dialogs.last().icon, Icon::Critical);
    // Two boxes: the confirmation and the error. The closing messages would have made more.
    EXPECT_EQ(p.dialogs.boxes().size(), 2u);
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(fs::exists(base() + "Labels.txt"));
    // Nothing stands in the way of the record at its own path, so its absence shows that the
    // failed printable copy held it back.
    EXPECT_FALSE(fs::exists(p.output(kKey + "frmYellow3Yellow3.htm")));

    // A record that cannot be written: the printable copy written before stays as it was.
    const std::string printable = p.output(kKey + "frmYellow3Yellow3ToPrint.htm");
    // Removes the empty folder of the step before, so that a real file can stand there as the
    // earlier annexure.
    fs::remove(printable);
    writeBytes(printable, "<html>the annexure printed before</html>\r\n");
    // Now the obstacle is at the record's path, and the printable copy could be written on its
    // own. It still has to keep its earlier text, since both documents are replaced or neither is.
    fs::create_directories(p.output(kKey + "frmYellow3Yellow3.htm"));
    p.dialogs.clear();
    p.expectConfirm();
    p.dialogs.expect();
    t::click(f.cmdSubmit);
    EXPECT_EQ(p.dialogs.last().icon, Icon::Critical);
    EXPECT_EQ(readBytes(printable), "<html>the annexure printed before</html>\r\n");
    // The full listing of the output folder: the obstructing folder and the earlier copy, with no
    // half-written or temporary file beside them.
    EXPECT_EQ(vlmtest::namesIn(p.out), (Strings{kKey + "frmYellow3Yellow3.htm", kKey + "frmYellow3Yellow3ToPrint.htm"}));
    EXPECT_TRUE(f.visible());
}

}  // namespace
}  // namespace closingtest
