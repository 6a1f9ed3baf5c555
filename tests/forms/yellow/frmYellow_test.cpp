// The periodical's certificate opened from the main menu through the
// certificate dialog and the launcher: its header and particulars, the
// half-year months, the captions for magazines, the remembered auditor, the
// guard, closing with its question, partial save and restore, clear all,
// scrolling and the progress step.
#include <filesystem>

#include "core/clsFileTransaction.h"
#include "frmYellow_test_util.h"

namespace {

using namespace yellowtest;
namespace fs = std::filesystem;

// The form asks this question when it is closed, or another return is opened, while entries are
// unsaved. The Partial Save button has a different question of its own.
const char* const kSaveQuestion = "Do you want to save the form";
// The nine files of one saved set. Each suffix is appended to Program::base(), and with
// "filled_set_" in front it also names the fixture to compare with, so a file added to the set
// needs an entry here and a fixture.
const char* const kSaveSuffixes[] = {"Labels.txt",  "TextBoxes.txt", "CommandButtons.txt",
                                     "Frames.txt",  "Grids.txt",     "Gridvals.txt",
                                     "List.txt",    "checkbox.txt",  "dtpicker.txt"};

// Both ends of the range are included, so 6, 6 tests the single box at index 6. With enabled false
// it asks that every box in the range is locked, which is not the same as negating a call with
// true. An index beyond the array throws through at().
bool allEnabled(const std::vector<ui::TextBox*>& boxes, size_t from, size_t to, bool enabled) {
    for (size_t i = from; i <= to; ++i)
        if (boxes.at(i)->enabled() != enabled) return false;
    return true;
}

TEST(YellowLife, OpenedFromTheLauncherTheFormShowsTheHeaderAndTheMembersParticulars) {
    Program p;
    auto& f = p.open();
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(p.app.activeForm(), &f);
    EXPECT_EQ(f.backColor(), ui::colors::LightYellow);
    EXPECT_EQ(f.windowState(), ui::WindowState::Maximized);
    EXPECT_TRUE(f.lblCertNum.visible());
    EXPECT_EQ((Strings{f.lblCertNum.caption(), f.lblAuditPeriod.caption(), f.lblEdition.caption(),
                       f.lblPrintingCentre.caption(), f.lblFreq.caption(), f.lblCirculationSel.caption(),
                       f.lblPublishedFrom.caption(), f.lblPrintedAt.caption(), f.lblPublicationName.caption(),
                       f.lblLanguage.caption()}),
              (Strings{"1001", kPeriod, "Pune", "Pune", "Monthly", "Average", "Pune", "Pune", "Green Acre Monthly",
                       "English"}));
    EXPECT_EQ(f.txtProprietorName.text(), "Green Acre Publications Pvt. Ltd., Pune");
    EXPECT_EQ(f.txtAddress.text(), "7 Model Colony, Shivajinagar, Pune - 411016");
    EXPECT_EQ(f.txtEstablished.text(), "1994");
    // The key strings the certificate number, period, the two Pune names, frequency and
    // circulation choice together without separators. Program::base() builds the same text by
    // default, so if the form's key changes, that default must change with it.
    EXPECT_EQ(f.FileKey(), "1001" + kPeriod + "PunePuneMonthlyAverage");

    // Load: the grid headers, the totals, the logo in the heading panel, the auditors.
    EXPECT_EQ(f.MSFlexGrid1.textMatrix(0, 0), "Copies");
    EXPECT_EQ(f.MSFlexGrid1.textMatrix(0, 1), "Commission");
    EXPECT_EQ(f.MSFlexGrid1.colWidth(0), 2000);
    // A grid with nothing entered already has two rows, the header being row 0. Later tests rely
    // on this and read a count of 2 as a grid without lines.
    EXPECT_EQ(f.MSFlexGrid1.rows(), 2);
    EXPECT_EQ(f.MSFlexGrid4.textMatrix(0, 0), "Along With");
    EXPECT_EQ(f.MSFlexGrid4.colWidth(0), 2800);
    EXPECT_EQ(f.MSFlexGrid12.textMatrix(0, 2), "Combo Price");
    EXPECT_EQ(f.txtTotSubCopy.caption(), "0");
    EXPECT_EQ(f.txtTotSalesThruAgents.caption(), "0");
    EXPECT_EQ(f.logoImg.container(), f.find("Frame1", 0));
    EXPECT_EQ(f.logoImg.left(), 120);
    EXPECT_EQ(f.logoImg.top(), 125);
    EXPECT_EQ(f.logoImg.picture(), p.input("vlmlogo1.gif"));
    // Ten entries are the prompt at index 0 and nine auditors, each shown as firm, dash and city.
    // The count is asserted so that the reads below do not go past a shorter list.
    ASSERT_EQ(f.cmbPrinterName.listCount(), 10);
    EXPECT_EQ(f.cmbPrinterName.list(0), "Select an Auditor");
    EXPECT_EQ(f.cmbPrinterName.list(2), "Kapoor Iyer and Co - Pune");
    EXPECT_EQ(f.cmbPrinterName.listIndex(), 0);
    EXPECT_EQ(f.control<ui::Label>("lblNote").caption(),
              "Note : Use ALT+R for Right, ALT+L for Left, ALT+T for Top && ALT+B for Bott");

    // The form's own fills are no change, nor a box entered and left: closed, it asks nothing.
    t::focus(*f.txtNumPubDays2[0]);
    // The box is empty while it has the focus and gets 0 when it is left without an entry. Its
    // text therefore changes although the member typed nothing, and unsavedWork() has to tell the
    // two apart.
    EXPECT_EQ(f.txtNumPubDays2[0]->text(), "");
    t::leave(*f.txtNumPubDays2[0]);
    EXPECT_EQ(f.txtNumPubDays2[0]->text(), "0");
    EXPECT_FALSE(f.unsavedWork());
    t::close(f);
    EXPECT_FALSE(p.yellow());
    EXPECT_TRUE(p.dialogs.boxes().empty());
}

// Each block starts its own Program, because the period and the frequency are read while the
// return is being opened. In each array of seven boxes, 0 to 5 are the months and 6 is the
// half-year's total.
TEST(YellowLife, TheHalfYearThatThePeriodDoesNotCoverIsLocked) {
    {
        SCOPED_TRACE("July to December");
        Program p;
        auto& f = p.open();
        EXPECT_TRUE(allEnabled(f.txtCycle1, 0, 6, false) && allEnabled(f.txtNumPubDays1, 0, 6, false) &&
                    allEnabled(f.txtAvgNetPdSales, 0, 5, false));
        EXPECT_TRUE(allEnabled(f.txtCycle2, 0, 5, true) && allEnabled(f.txtNumPubDays2, 0, 5, true));
        // Even in the half that is open, the total box and the six averages stay locked; the
        // member can enter only the sales and days of the months.
        EXPECT_TRUE(allEnabled(f.txtCycle2, 6, 6, false) && allEnabled(f.txtAvgNetPdSales2, 0, 5, false));
    }
    {
        SCOPED_TRACE("January to June, in any letter case");
        Program p;
        // The odd capitals are deliberate: the caption must keep them as they stand in the period
        // file, while the choice of the half to lock must ignore them.
        p.startPeriod("jANUARY-June 2027", "1001", "GreenAcre@JJ27");
        auto& f = p.open("1001", "GreenAcre@JJ27");
        EXPECT_EQ(f.lblAuditPeriod.caption(), "jANUARY-June 2027");
        EXPECT_TRUE(allEnabled(f.txtCycle2, 0, 6, false) && allEnabled(f.txtNumPubDays2, 0, 6, false) &&
                    allEnabled(f.txtAvgNetPdSales2, 0, 5, false));
        EXPECT_TRUE(allEnabled(f.txtCycle1, 0, 5, true) && allEnabled(f.txtNumPubDays1, 0, 5, true));
    }
    {
        SCOPED_TRACE("neither: both halves as designed");
        Program p;
        p.startPeriod("April 2027-March 2028", "1001", "GreenAcre@AM27");
        auto& f = p.open("1001", "GreenAcre@AM27");
        // A period that names neither half leaves the months of both open, but the total boxes at
        // index 6 stay locked in both.
        EXPECT_TRUE(allEnabled(f.txtCycle1, 0, 5, true) && allEnabled(f.txtCycle2, 0, 5, true));
        EXPECT_TRUE(allEnabled(f.txtCycle1, 6, 6, false) && allEnabled(f.txtCycle2, 6, 6, false));
    }
    {
        SCOPED_TRACE("Annual");
        Program p;
        // The period is still July to December here, since only a periodical is added. The Annual
        // frequency therefore overrides the lock by period, and it opens the totals and averages
        // as well as the months.
        p.addPeriodical("1901", "Annual", "", "Pw@1901");
        auto& f = p.open("1901", "Pw@1901");
        for (auto* boxes : {&f.txtCycle1, &f.txtCycle2, &f.txtNumPubDays1, &f.txtNumPubDays2})
            EXPECT_TRUE(allEnabled(*boxes, 0, 6, true));
        EXPECT_TRUE(allEnabled(f.txtAvgNetPdSales, 0, 5, true) && allEnabled(f.txtAvgNetPdSales2, 0, 5, true));
    }
}

TEST(YellowLife, AMagazineShowsItsOwnLimitsInItems13And16) {
    // The three limits are separate columns because they are not one number: for 1002 the total
    // line says 20% where items 13 and 16 say 25%, while for 1001 all three say 10%.
    const struct {
        std::string cert, password, item13, total, item16;
    } cases[] = {
        {"1002", "Kaleido@JD26", "Upto 25%", "(Upto 20% of Net Paid Sales)", "16. Institutional Sales (above 25% of Net Paid Sales)"},
        {"1001", "GreenAcre@JD26", "Upto 10%", "(Upto 10% of Net Paid Sales)", "16. Institutional Sales (above 10% of Net Paid Sales)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cert);
        Program p;
        auto& f = p.open(c.cert, c.password);
        EXPECT_EQ(f.lblIS.caption(), "13. INSTITUTIONAL SALES : Copies (" + c.item13 +
                                         " of Net Paid Sales) distributed to organisations not connected with "
                                         "newspaper distributionn trade, at Trade Terms not exceeding the maximum "
                                         "rate prescribed for distributing trade.");
        EXPECT_EQ(f.lblISTotal.caption(), "Total Institutional Sales " + c.total + " (12a+12b+12c..+12f) ");
        EXPECT_EQ(f.lblISNetPaid.caption(), c.item16);
    }
}

TEST(YellowLife, TheRememberedAuditorIsChosenAgainWhenTheReturnIsReopened) {
    Program p;
    {
        auto& f = p.open();
        // The auditor's check keeps the choice in the two hidden labels.
        f.lblAddAud.setCaption("KAPOOR IYER AND CO");
        // The two labels differ in letter case from the list entry "Kapoor Iyer and Co - Pune".
        // The reopened form must join firm and city and find the entry without regard to case.
        f.lblCityAud.setCaption("pune");
        // The answers are queued before the click and used in order: the question first, then the
        // notice that the save is done.
        p.dialogs.expect("Do You really want to save the form partially?", "Partial Save", Icon::None, Answer::OK);
        p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
        t::click(f.cmdPartialSave);
        t::close(f);
    }
    auto& f = p.open();
    EXPECT_EQ(f.cmbPrinterName.text(), "Kapoor Iyer and Co - Pune");
    // Choosing the auditor again is the form's own doing, so it must not count as a change and
    // make the form ask when it closes.
    EXPECT_FALSE(f.unsavedWork());
}

TEST(YellowLife, OpenedWithoutTheLauncherTheFormGivesWayToTheCertificateDialog) {
    Program p;
    p.app.form<shell::frmMainmdi>().show();
    // Fetching the form by name skips the dialog and the launcher, so no certificate has been
    // handed to it when it is shown.
    ui::Form* f = p.app.formByName("frmYellow");
    p.app.dispatch([&] { f->show(); });
    // The form unloads itself while it is being shown. From here on the test looks it up through
    // yellow() and does not touch f again.
    EXPECT_FALSE(p.yellow());
    auto* dlg = p.app.loadedForm("frmAcceptVals");
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->visible());
    // The dialog is told which form to call, so the member who completes it comes back to this
    // certificate.
    EXPECT_EQ(dlg->control<ui::TextBox>("txtFormToCall").text(), "frmYellow");
}

// Four openings of one return, each with a different kind of change: a text box, a grid line, the
// check box and the auditor list. Only the first is answered Yes, so only its price may be found
// later.
TEST(YellowLife, ClosingAsksWhileTheMembersChangesAreUnsavedAndSavesOnYes) {
    Program p;
    {
        auto& f = p.open();
        t::type(f.txtPrice, "Rs. 40");
        EXPECT_TRUE(f.unsavedWork());
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::Yes);
        p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
        t::close(f);
        EXPECT_FALSE(p.yellow());
    }
    {
        auto& f = p.open();
        // The price comes from the set that Yes wrote when the form closed; the opening is a new
        // one.
        EXPECT_EQ(f.txtPrice.text(), "Rs. 40");
        // A grid line and the check box are changes too; No closes without saving.
        addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "5", "10");
        EXPECT_TRUE(f.unsavedWork());
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::No);
        t::close(f);
    }
    {
        auto& f = p.open();
        // Two rows mean an empty grid: the line added in the opening before was dropped by No.
        EXPECT_EQ(f.MSFlexGrid1.rows(), 2);
        t::check(f.chkResponsibilityStatement);
        EXPECT_TRUE(f.unsavedWork());
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::No);
        t::close(f);
    }
    {
        auto& f = p.open();
        t::choose(f.cmbPrinterName, "Desai Menon and Co - Chennai");
        EXPECT_TRUE(f.unsavedWork());
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::No);
        t::close(f);
    }
}

TEST(YellowLife, ASaveOnClosingThatFailsKeepsTheFormOpen) {
    Program p;
    auto& f = p.open();
    t::type(f.txtPrice, "40");
    // A directory that bears the name of Labels.txt cannot be opened as a file for writing, so the
    // save fails on any platform without touching access rights.
    fs::create_directories(p.base() + "Labels.txt");  // a folder where a file of the set goes
    p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::Yes);
    // An expectation without arguments leaves the wording of the box open. What matters is checked
    // afterwards by its Critical icon.
    p.dialogs.expect();  // the write failure
    t::close(f);
    // Asserted, not just expected, because the next line dereferences the pointer, which is null
    // once the form is unloaded.
    ASSERT_TRUE(p.yellow());
    EXPECT_EQ(p.yellow()->txtPrice.text(), "40");
    EXPECT_EQ(p.dialogs.last().icon, Icon::Critical);
}

// Fills every kind of control the partial-save set keeps.
void fillForm(Program& p, forms::frmYellow& f) {
    t::type(f.txtPrice, "Rs. 40");
    t::type(f.txtAreaPrintedAt1, "Lotus Press");
    t::type(f.txtPublRemark, "None");
    t::choose(f.cmbPrinterName, "Kapoor Iyer and Co - Pune");
    f.lblAddAud.setCaption("Kapoor Iyer and Co");
    f.lblCityAud.setCaption("Pune");
    enterMonth(f, 0, "3100", "31");
    enterMonth(f, 1, "2800", "28");
    // The box is left as well as typed in, so that its leave handling has run before the save
    // writes the figures.
    t::type(f.txtDirectSub, "10");
    t::leave(f.txtDirectSub);
    // These lines give the average trade terms checked later. Nil counts as zero, so 100 x 30 + 20
    // x 0 + 7.5 x 0 = 3000, divided by 100 + 20 + 7.5 = 127.5 copies, is 23.529, shown as 23.5.
    // The 10 direct copies are not in the divisor. Changing a figure here changes that result and
    // the fixtures too.
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "100", "30");
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "20", "Nil");
    addLine(f.txtNumOfAgCopies, f.txtSalesPerc, f.cmdAddSalesAg, "7.5", "NIL");
    t::check(f.chkResponsibilityStatement);
    // Filling ends with a partial save, so callers get a form without unsaved work and a full set
    // on disk.
    p.dialogs.expect("Do You really want to save the form partially?", "Partial Save", Icon::None, Answer::OK);
    p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
    t::click(f.cmdPartialSave);
}

// What a person sees of the form: every caption, text, enabled state, list and cell.
Strings snapshot(const ui::Form& f) {
    // One line per control in the order of controls(), so two snapshots can be compared as plain
    // vectors and a mismatch names the control. Position, colour and visibility are not recorded,
    // so a difference in those goes unnoticed.
    Strings out;
    for (const ui::Control* c : f.controls()) {
        std::string line = c->fullName() + "=" + ui::captionOf(*c) + (c->enabled() ? "" : " (disabled)");
        // The casts are independent tests, not alternatives. All cells are included, header row
        // too, but nothing marks the end of a row, so a grid's shape shows only through the number
        // of cells.
        if (auto* g = dynamic_cast<const ui::Grid*>(c))
            for (int r = 0; r < g->rows(); ++r)
                for (int k = 0; k < g->cols(); ++k) line += "|" + g->textMatrix(r, k);
        if (auto* l = dynamic_cast<const ui::ListControl*>(c))
            for (int i = 0; i < l->listCount(); ++i) line += "|" + l->list(i);
        if (auto* b = dynamic_cast<const ui::CheckBox*>(c)) line += "|" + std::to_string(b->value());
        out.push_back(line);
    }
    return out;
}

TEST(YellowSave, APartialSaveWritesTheSetByteForByteAndAFreshFormGetsEveryValueBack) {
    Program p;
    Strings before;
    {
        auto& f = p.open();
        // The path goes into the saved set and the snapshot, and the launcher fills it from the
        // machine at hand. Without a fixed value the byte comparison would depend on where the
        // test runs.
        f.txtPathToIE.setText("/usr/bin/xdg-open");  // the same browser path on every machine
        fillForm(p, f);
        EXPECT_FALSE(f.unsavedWork());
        EXPECT_EQ(f.txtAvgTradeTerms.caption(), "23.5");  // 3000 / 127.5, computed before the save
        // Taken before closing, because f is no longer valid after that.
        before = snapshot(f);
        t::close(f);  // nothing unsaved: no question
    }
    for (const char* suffix : kSaveSuffixes) {
        SCOPED_TRACE(suffix);
        // Compared as raw bytes, so line ends and trailing blanks count. A deliberate change to
        // the file format or to fillForm needs new fixtures.
        EXPECT_EQ(readBytes(p.base() + suffix), readBytes(fixturePath(std::string("filled_set_") + suffix)));
    }
    auto& f = p.open();
    // The browser path is the one the launcher found for this opening.
    EXPECT_EQ(f.txtPathToIE.text(), p.browser());
    // The launcher's path has been checked, so it is replaced by the one used before the save;
    // otherwise this box alone would make the snapshots differ. The replacement must not count as
    // unsaved work.
    f.txtPathToIE.setText("/usr/bin/xdg-open");
    EXPECT_EQ(snapshot(f), before);
    EXPECT_FALSE(f.unsavedWork());
}

TEST(YellowSave, AnotherWindowActivatedAndLeftKeepsTheEntriesNotYetSaved) {
    Program p;
    auto& f = p.open();
    fillForm(p, f);
    // The saved set holds Rs. 40 and two grid lines, the form now Rs. 45 and three. If activation
    // loaded the set again, the older values would come back and show up below.
    t::type(f.txtPrice, "Rs. 45");
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "3", "5");
    auto* launcher = p.app.loadedForm("frmForYellow");
    ASSERT_TRUE(launcher);
    // Showing the launcher takes the activation away from the certificate, so that t::activate
    // really brings it back from another window.
    p.app.dispatch([&] { launcher->show(); });
    t::activate(f);
    EXPECT_EQ(p.app.activeForm(), &f);
    EXPECT_EQ(f.txtPrice.text(), "Rs. 45");
    EXPECT_EQ(dataRows(f.MSFlexGrid1), (Strings{"100|30", "20|Nil", "3|5"}));
    EXPECT_TRUE(f.unsavedWork());
    EXPECT_EQ(f.cmbPrinterName.text(), "Kapoor Iyer and Co - Pune");
}

TEST(YellowSave, ClearAllDeletesTheSetAndClosesOrReportsThatThereWasNone) {
    const char* question = "All the records will be deleted permanently.\r\n"
                           "Do you still want to delete all the records permanently?\r\n"
                           "After deletion the form would be closed for updating the system";
    Program p;
    auto& f = p.open();
    // Without a set the form stays as it was.
    t::type(f.txtPrice, "40");
    // Nothing has been saved yet, so answering Yes finds no files to delete. The form then reports
    // a problem and must stay open with its entry.
    p.dialogs.expect(question, "Confirm Delete", Icon::None, Answer::Yes);
    p.dialogs.expect("There was some problem in deleting the records please report the error!!!", "Records Deleted",
                     Icon::Information);
    t::click(f.cmdClearAll);
    // f is used again below, and that is only valid while the form is still loaded.
    ASSERT_TRUE(p.yellow());
    EXPECT_EQ(f.txtPrice.text(), "40");

    // This saves a set, so there is now something to delete. The two answers are then tried on the
    // same form: No must keep the files, Yes must remove all nine and close it.
    fillForm(p, f);
    p.dialogs.expect(question, "Confirm Delete", Icon::None, Answer::No);
    t::click(f.cmdClearAll);
    ASSERT_TRUE(p.yellow());
    EXPECT_TRUE(fs::exists(p.base() + "Labels.txt"));

    p.dialogs.expect(question, "Confirm Delete", Icon::None, Answer::Yes);
    p.dialogs.expect("All the records were deleted permanently", "Records Deleted", Icon::Information);
    t::click(f.cmdClearAll);
    EXPECT_FALSE(p.yellow());
    for (const char* suffix : kSaveSuffixes) EXPECT_FALSE(fs::exists(p.base() + suffix)) << suffix;
}

// ---- another return handed over while the form holds one ------------------------

const std::string kKey1002 = "1002" + kPeriod + "ChennaiChennaiFortnightlyAverage";

// Leaves the form without unsaved work, so the next opening of another return brings no question.
void partialSave(Program& p, forms::frmYellow& f) {
    p.dialogs.expect("Do You really want to save the form partially?", "Partial Save", Icon::None, Answer::OK);
    p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
    t::click(f.cmdPartialSave);
}

TEST(YellowHandOver, AnotherReturnAsksFirstYesSavesTheEarlierSetAndTheNewOneComesWithItsOwnWork) {
    Program p;
    {
        auto& f = p.open("1002", "Kaleido@JD26");
        t::type(f.txtPrice, "Rs. 25");
        partialSave(p, f);
    }
    // Nothing unsaved: no question, and 1001 starts fresh, without 1002's entries.
    auto& f = p.open();
    // The form for 1002 was not closed before this opening, so 1001 arrives while another return
    // is held.
    EXPECT_EQ(f.lblCertNum.caption(), "1001");
    EXPECT_EQ(f.txtPrice.text(), "");
    t::type(f.txtPrice, "Rs. 40");
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "100", "30");
    ASSERT_TRUE(f.unsavedWork());
    // The set the form would save just now, under another name.
    const std::string reference = p.input("reference");
    // Calling the transaction directly writes the same nine files without any dialog. The form
    // must still count as unsaved afterwards, or the question expected next would not come.
    core::clsFileTransaction(p.app).DoPartialSave(f, reference);

    p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::Yes);
    p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
    // The question is asked during this opening, before 1002 takes over. From here g stands for
    // the open form and f is not used again.
    auto& g = p.open("1002", "Kaleido@JD26");
    for (const char* suffix : kSaveSuffixes) {
        SCOPED_TRACE(suffix);
        // base() defaults to the key of 1001, so this shows that Yes saved under the earlier
        // return's name, not under that of the one coming in.
        EXPECT_EQ(readBytes(p.base() + suffix), readBytes(reference + suffix));
    }
    EXPECT_EQ(g.lblCertNum.caption(), "1002");
    EXPECT_EQ(g.FileKey(), kKey1002);
    // This price was saved for 1002 at the start of the test. The empty grid and the zero total
    // below show that nothing entered for 1001 was carried over.
    EXPECT_EQ(g.txtPrice.text(), "Rs. 25");
    EXPECT_EQ(g.MSFlexGrid1.rows(), 2);
    EXPECT_EQ(g.txtTotSubCopy.caption(), "0");
    EXPECT_FALSE(g.unsavedWork());

    auto& h = p.open();
    EXPECT_EQ(h.txtPrice.text(), "Rs. 40");
    EXPECT_EQ(dataRows(h.MSFlexGrid1), Strings{"100|30"});
}

TEST(YellowHandOver, NoDiscardsTheEarlierEntriesAndTheNewReturnStartsFresh) {
    Program p;
    auto& f = p.open();
    t::type(f.txtPrice, "Rs. 40");
    addLine(f.txtSubThruAgents, f.txtCommision, f.cmdAdd, "100", "30");
    p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::No);
    auto& g = p.open("1002", "Kaleido@JD26");
    // No must not leave even a partial trace of 1001 on disk; otherwise the last opening in this
    // test would bring the price back.
    EXPECT_FALSE(fs::exists(p.base() + "Labels.txt"));
    EXPECT_EQ(g.lblCertNum.caption(), "1002");
    EXPECT_EQ(g.txtPrice.text(), "");
    EXPECT_EQ(g.MSFlexGrid1.rows(), 2);
    EXPECT_FALSE(g.unsavedWork());
    // Closing the new return asks nothing: the earlier entries are gone with their form.
    t::close(g);
    EXPECT_EQ(p.open().txtPrice.text(), "");
}

TEST(YellowHandOver, TheSameReturnOpenedAgainKeepsTheEntriesWithoutAQuestion) {
    Program p;
    auto& f = p.open();
    t::type(f.txtPrice, "Rs. 40");
    auto& g = p.open();
    // The same object is kept rather than a new form loaded, which is why entries that were never
    // saved are still there.
    EXPECT_EQ(&g, &f);
    EXPECT_EQ(g.txtPrice.text(), "Rs. 40");
    EXPECT_TRUE(g.unsavedWork());
}

TEST(YellowHandOver, ASaveThatFailsKeepsTheEarlierReturnOpenAndHandsNothingOver) {
    Program p;
    auto& f = p.open();
    t::type(f.txtPrice, "Rs. 40");
    fs::create_directories(p.base() + "Labels.txt");  // a folder where a file of the set goes
    p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::Yes);
    p.dialogs.expect();  // the write failure
    p.open("1002", "Kaleido@JD26");
    // open() returns whatever certificate form is loaded, so its result alone proves nothing.
    // Comparing the address shows that it is still the form of 1001.
    ASSERT_EQ(p.yellow(), &f);
    EXPECT_EQ(f.lblCertNum.caption(), "1001");
    EXPECT_EQ(f.txtPrice.text(), "Rs. 40");
    EXPECT_EQ(p.dialogs.last().icon, Icon::Critical);
}

TEST(YellowHandOver, ANewspaperOpenedLeavesTheOpenMagazinesMarkAndLimits) {
    Program p;
    auto& f = p.open("1002", "Kaleido@JD26");
    ASSERT_EQ(f.lblSubFrequency.caption(), "MAZ");
    // The newspaper 1003, opened through the same menu, dialog and launcher.
    p.openReturn("1003", "Meridian@JD26", "Lucknow");
    ASSERT_EQ(p.yellow(), &f);
    EXPECT_EQ(f.lblSubFrequency.caption(), "MAZ");
    // Activation is a second chance for the captions to go wrong, so the limits are read after it
    // and must still be those of a magazine.
    t::activate(f);
    EXPECT_EQ(f.lblISNetPaid.caption(), "16. Institutional Sales (above 25% of Net Paid Sales)");
    EXPECT_NE(f.lblIS.caption().find("(Upto 25% of Net Paid Sales)"), std::string::npos);
}

TEST(YellowScreen, ThePanelsScrollByTheirLimits) {
    Program p;
    auto& f = p.open();
    auto top = [&](int i) { return f.find("Frame1", i)->top(); };
    int moves = 0;
    // More presses than there are steps, counting only those that move the panel. Key code 68 is
    // the letter D. The 34 moves of 500 each take the top from 13110 to -3890, and the last six
    // presses must change nothing.
    for (int i = 0; i < 40; ++i) {
        const double before = top(6);
        t::key(f.Command1, 68, ui::keys::ShiftMask);
        if (top(6) != before) ++moves;
    }
    EXPECT_EQ(moves, 34);
    EXPECT_EQ(top(6), -3890);
    // Shift with Ctrl does nothing.
    t::key(f.Command1, 85, ui::keys::ShiftMask | ui::keys::CtrlMask);
    EXPECT_EQ(top(6), -3890);
    // Key code 85 is the letter U. As many steps up as there were down, 34 x 500 = 17000, bring
    // the panel back to 13110.
    for (int i = 0; i < 34; ++i) t::key(f.Command1, 85, ui::keys::ShiftMask);
    EXPECT_EQ(top(6), 13110);
    // In a box that takes text they are letters: the remark is typed, nothing scrolls.
    t::type(f.txtPublRemark, "Due to Diwali");
    EXPECT_EQ(f.txtPublRemark.text(), "Due to Diwali");
    t::key(f.txtPrice, 68, ui::keys::ShiftMask);
    EXPECT_EQ(top(6), 13110);

    moves = 0;
    // The button goes further than the keys: 137 moves of 500 are 68500, from 13110 down to
    // -55390. The other 13 clicks must have no effect.
    for (int i = 0; i < 150; ++i) {
        const double before = top(6);
        t::click(f.Command2);
        if (top(6) != before) ++moves;
    }
    EXPECT_EQ(moves, 137);
    EXPECT_EQ(top(6), -55390);

    // A second installation, so that the click acts on panels still at their starting places.
    Program q;
    auto& g = q.open();
    t::click(g.Command1);
    EXPECT_EQ(g.find("Frame1", 0)->top(), 425);
    EXPECT_EQ(g.find("Frame1", 7)->top(), 17300);
}

TEST(YellowScreen, RightAndLeftKeepThePanelsReachableAtEveryHeight) {
    Program p;
    auto& f = p.open();
    auto left = [&](int i) { return f.find("Frame1", i)->left(); };
    auto top = [&](int i) { return f.find("Frame1", i)->top(); };
    t::click(f.Command3);
    EXPECT_EQ(left(0), 120) << "never left of the plan";
    t::click(f.Command4);
    EXPECT_EQ(left(0), 620);
    EXPECT_EQ(left(7), 620);
    // One click of 500 already leads from 620 back to 120, so the other two show that the panels
    // stop there.
    for (int i = 0; i < 3; ++i) t::click(f.Command3);
    EXPECT_EQ(left(0), 120);
    EXPECT_EQ(left(6), 120);
    // Scrolled down past the item-8 panel's old limit of 800, both still move.
    for (int i = 0; i < 25; ++i) t::key(f.Command1, 68, ui::keys::ShiftMask);
    ASSERT_EQ(top(6), 610);
    t::click(f.Command4);
    EXPECT_EQ(left(0), 620);
    t::click(f.Command3);
    EXPECT_EQ(left(0), 120);
}

TEST(YellowScreen, TheProgressStepMovesTheBarAndStopsTheTimerAtItsMaximum) {
    Program p;
    auto& f = p.open();
    EXPECT_FALSE(f.ProgressBar1.visible());
    EXPECT_FALSE(f.Timer1.enabled());
    EXPECT_EQ(f.Timer1.interval(), 0);
    f.Timer1.setEnabled(true);
    // The handler is called directly, so the test does not wait for a real timer, whose interval
    // is 0 anyway.
    f.Timer1_Timer();
    EXPECT_EQ(f.ProgressBar1.value(), 10);
    EXPECT_TRUE(f.Timer1.enabled());
    // From 40 a single call reaches 100, so the step is no fixed ten. On reaching the maximum the
    // handler must switch the timer off itself.
    f.ProgressBar1.setValue(40);
    f.Timer1_Timer();
    EXPECT_EQ(f.ProgressBar1.value(), 100);
    EXPECT_FALSE(f.Timer1.enabled());
}

}  // namespace
