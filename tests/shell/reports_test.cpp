// The hidden report menus: the printable copies reopened by the certificate
// dialog and by the launcher, and the error-report form that copies a
// return's partial-save set.
#include <gtest/gtest.h>

#include "launcher_fixture.h"
#include "platform/files_faults.h"
#include "shell/frmRptError.h"
#include "support/busyfolder.h"

namespace {

using namespace shelltest;
namespace fs = std::filesystem;

const std::string kNoOutput = "The output file has not been generated.\r\nPlease fillup the form";
// The text ends in a blank because expectNoPath puts the full path of the copy after it.
const std::string kNoPath = "Application could not find path to Internet Explorer. Please view the report named ";
const std::string kNoBrowserAtLoad =
    "Application could not find Internet Explorer. So you won't be able to view the reports. You can take the "
    "report files from the output directory specified by you and view it some where else";

// Adds to the launcher fixture the output folder's files and the boxes a report can end in. The
// tests compare what the fake browser recorded with paths built by the same helpers.
class Reports : public Launcher {
protected:
    std::string out(const std::string& name) const { return inst.out + "/" + name; }
    void touch(const std::string& name, const std::string& text = "<html></html>") const { writeBytes(out(name), text); }
    void expectNoOutput() { inst.dialogs.expect(kNoOutput, "No Output File", ui::Icon::Exclamation); }
    void expectNoPath(const std::string& file) {
        inst.dialogs.expect(kNoPath + out(file), "Internet Explorer path missing", ui::Icon::Information);
    }
    // Call this before the first report of a test, since the box it expects comes up as the
    // program loads. It is expected once; every later attempt to view a copy brings the box of
    // expectNoPath instead.
    void noBrowser() {
        inst.removeBrowser();
        inst.dialogs.expect(kNoBrowserAtLoad, "Internet Explorer", ui::Icon::Information);
    }
    // Turns bare file names into full output paths, keeping their order, so that the order of
    // opening is compared too.
    Strings opened(const Strings& names) const {
        Strings paths;
        for (const auto& n : names) paths.push_back(out(n));
        return paths;
    }
};

// ---- White printable copies, opened by the certificate dialog ---------------

TEST_F(Reports, WhiteCopiesAreOpenedByTheirExactNames) {
    // 1001 is given no edition, yet its copy is looked for under Pune. 1005 is given Siliguri,
    // which becomes part of the file name.
    const struct {
        std::string item, certNo, password, edition, file;
    } cases[] = {
        {"mnuRptAvg", "1001", "GreenAcre@JD26", "", "1001July-December 2026PuneAvgToPrint.htm"},
        {"mnuRptMulti", "1005", "Daybreak@JD26", "Siliguri", "1005July-December 2026SiliguriMultiToPrint.htm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Absent: said so. A copy of another edition, or one matching a pattern, is not taken.
        touch("1001July-December 2026PuneXAvgToPrint.htm");
        // For 1005 with Siliguri the Kolkata copy is a near miss, as "PuneXAvgToPrint" is for
        // 1001. Neither may be opened in place of the exact name.
        touch("1005July-December 2026KolkataMultiToPrint.htm");
        // The last argument queues the boxes this run should bring up.
        report(c.item, c.certNo, c.password, c.edition, [&] { expectNoOutput(); });
        // A missing copy ends the dialog just as a found one does; only a copy that exists but
        // cannot be shown keeps it open.
        EXPECT_FALSE(app.isLoaded<frmAcceptVals>());
        EXPECT_TRUE(browser.starts.empty());

        // Present: the browser is started with it.
        touch(c.file);
        report(c.item, c.certNo, c.password, c.edition);
        EXPECT_FALSE(app.isLoaded<frmAcceptVals>());
        ASSERT_EQ(browser.starts.size(), 1u);
        // The recorded start is the whole command line: the browser's program and then the full
        // path as one argument, although it contains a blank.
        EXPECT_EQ(browser.starts[0], (Strings{inst.browser(), out(c.file)}));
        // The record is shared by both cases, and the next one begins by checking that nothing was
        // started.
        browser.starts.clear();
    }
}

TEST_F(Reports, AWhiteCopyWithoutABrowserKeepsTheDialogToTryAgain) {
    const std::string file = "1001July-December 2026PuneAvgToPrint.htm";
    touch(file);
    noBrowser();
    report("mnuRptAvg", "1001", "GreenAcre@JD26", "", [&] { expectNoPath(file); });
    auto& dlg = app.form<frmAcceptVals>();
    EXPECT_TRUE(dlg.visible());
    // The dialog keeps the state of the report it was opened for, so that Submit repeats that same
    // report.
    EXPECT_EQ(dlg.state(), 4);
    // Each Submit tries again and brings its own box, so the box is expected a second time.
    expectNoPath(file);
    click(dlg.control<ui::CommandButton>("cmdSubmit"));
    EXPECT_TRUE(app.isLoaded<frmAcceptVals>());
    EXPECT_TRUE(browser.starts.empty());
}

TEST_F(Reports, AWhiteCopyTheBrowserCannotOpenIsReportedAndTheDialogStays) {
    const std::string file = "1001July-December 2026PuneAvgToPrint.htm";
    touch(file);
    // The browser is still installed here, but starting it fails. That is a different case from
    // noBrowser, where no program is found at all.
    browser.fail = true;
    report("mnuRptAvg", "1001", "GreenAcre@JD26", "", [&] {
        // The box joins the reason for the failed start and the path of the copy, so the member
        // can still open the file by other means.
        inst.dialogs.expect("Cannot start " + inst.browser() + ": No such file or directory" +
                                "\r\nPlease view the report named " + out(file),
                            "Error", ui::Icon::Critical);
    });
    EXPECT_TRUE(app.isLoaded<frmAcceptVals>());
}

TEST_F(Reports, AnEmptyOutputFolderLineOpensNothingAndSaysNothing) {
    // Both copies exist on disk, so it is the empty folder setting, not a missing file, that keeps
    // them from being opened.
    touch("1001July-December 2026PuneAvgToPrint.htm");
    touch("1001July-December 2026PunePuneMonthlyAveragefrmYellowYellowToPrint.htm");
    inst.setFilePath("");
    mainWindow();  // opens the folder dialog, as at every start without a folder
    report("mnuRptAvg", "1001", "GreenAcre@JD26");
    EXPECT_FALSE(app.isLoaded<frmAcceptVals>());
    report("mnuRptYellow", "1001", "GreenAcre@JD26");
    auto& l = launcher();
    choose(l, "Pune");
    submit(l);
    EXPECT_TRUE(browser.starts.empty());
    // Not even the "No Output File" box appears. With no folder set, both reports end silently,
    // the dialog closes and the launcher stays.
    EXPECT_TRUE(inst.dialogs.boxes().empty());
    EXPECT_TRUE(l.visible());
}

// The output folder's stick taken out, its mount point left behind as an
// empty folder: a White report says the drive is out, as every writer does,
// rather than that the copy was never made, and the dialog stays to try
// again; put back, Submit opens the copy.
TEST_F(Reports, AWhiteCopyOnAStickTakenOutNamesTheDriveAndTheDialogStays) {
    // The stick becomes the output folder, which is why the copy is written to stick.folder and
    // not through touch.
    OutputStick stick(inst, app);
    const std::string file = stick.folder + "/1001July-December 2026PuneAvgToPrint.htm";
    writeBytes(file, "<html></html>");
    stick.takeOut();
    report("mnuRptAvg", "1001", "GreenAcre@JD26", "",
           [&] { inst.dialogs.expect(stick.driveGone(), "Error", ui::Icon::Critical); });
    // The test stops here if the dialog is gone, since the Submit below would otherwise act on a
    // newly loaded form.
    ASSERT_TRUE(app.isLoaded<frmAcceptVals>());
    EXPECT_TRUE(browser.starts.empty());

    stick.putBack();
    // The number and password are not entered again; the dialog that stayed open still holds them.
    click(app.form<frmAcceptVals>().control<ui::CommandButton>("cmdSubmit"));
    EXPECT_FALSE(app.isLoaded<frmAcceptVals>());
    ASSERT_EQ(browser.starts.size(), 1u);
    EXPECT_EQ(browser.starts[0], (Strings{inst.browser(), file}));
}

// ---- Yellow printable copies, opened by the launcher ---------------------

class YellowReports : public Reports {
protected:
    // The Yellow key is the number, period, edition, printing centre, frequency and circulation
    // run together. For 1001 the edition and the centre are both Pune, hence "PunePune", followed
    // by Monthly and Average.
    const std::string key = "1001July-December 2026PunePuneMonthlyAverage";
    // The form's name follows the key, then the ending of the printable copy.
    const std::string printable = key + "frmYellowYellowToPrint.htm";

    // Three subscription schemes (the second page is missing), one statement, the distribution centres.
    void annexurePages() {
        // The number of lines sets how many pages are looked for. Three lines mean sc1 to sc3, and
        // sc2, which is not there, is passed over without a box.
        touch("Annexure2" + key + ".txt", "\"1\"\r\n\"2\"\r\n\"3\"\r\n");
        touch("sc1-" + key + ".htm");
        touch("sc3-" + key + ".htm");
        // One line allows rs1 only, so rs2 must stay unopened although it exists.
        touch("Annexure4" + key + ".txt", "\"1\"\r\n");
        touch("rs1-" + key + ".htm");
        touch("rs2-" + key + ".htm");  // beyond the annexure's one line
        touch("dc-" + key + ".htm");
    }
    // The boxes are queued after the choice of the centre and just before Submit, the step that
    // brings them up. Without an argument the report must run without a box.
    frmForYellow& reportYellow(const std::function<void()>& boxes = {}) {
        report("mnuRptYellow", "1001", "GreenAcre@JD26");
        auto& l = launcher();
        choose(l, "Pune");
        if (boxes) boxes();
        submit(l);
        return l;
    }
};

TEST_F(YellowReports, TheCertificateThenItsAnnexurePagesInOrder) {
    touch(printable);
    annexurePages();
    auto& l = reportYellow();
    // The order is fixed: the certificate, the sc pages by number, the rs pages, then dc. The
    // exact list also shows that rs2 was left out.
    EXPECT_EQ(browser.documents(), opened({printable, "sc1-" + key + ".htm", "sc3-" + key + ".htm",
                                           "rs1-" + key + ".htm", "dc-" + key + ".htm"}));
    for (const auto& s : browser.starts) EXPECT_EQ(s[0], inst.browser());
    // A report opens no return: the launcher stays, nothing is handed on.
    EXPECT_TRUE(l.visible());
    EXPECT_FALSE(app.loadedForm("facsimile"));
    EXPECT_FALSE(shown("frmYellow"));

    // The Yellow Form menu afterwards opens a return, not the report again.
    browser.starts.clear();
    // The launcher is the same form that just served the report, so its report mode must be
    // dropped when the menu opens it for a return.
    open("1001", "GreenAcre@JD26");
    choose(l, "Pune");
    submit(l);
    EXPECT_TRUE(shown("frmYellow"));
    EXPECT_TRUE(browser.starts.empty());
}

// The same for a Yellow report: the drive named, no copy opened, no "No
// Output File"; the launcher stays, and its Submit opens them once the stick
// is back.
TEST_F(YellowReports, CopiesOnAStickTakenOutNameTheDriveAndOpenNothing) {
    OutputStick stick(inst, app);
    writeBytes(stick.folder + "/" + printable, "<html></html>");
    // One annexure page besides the certificate shows that a single box covers the whole report,
    // not one for each copy.
    writeBytes(stick.folder + "/dc-" + key + ".htm", "<html></html>");
    stick.takeOut();
    auto& l = reportYellow([&] { inst.dialogs.expect(stick.driveGone(), "Error", ui::Icon::Critical); });
    EXPECT_TRUE(browser.starts.empty());
    EXPECT_TRUE(l.visible());

    stick.putBack();
    // The centre is still chosen, so Submit alone is enough. No annexure list was written, and the
    // dc page is opened all the same.
    submit(l);
    EXPECT_EQ(browser.documents(), (Strings{stick.folder + "/" + printable, stick.folder + "/dc-" + key + ".htm"}));
}

TEST_F(YellowReports, WithoutTheCertificateThePagesAreStillOpened) {
    annexurePages();
    // The missing certificate is reported once, and the pages follow in their usual order. This
    // holds only while there is a browser, as the next test shows.
    reportYellow([&] { expectNoOutput(); });
    EXPECT_EQ(browser.documents(),
              opened({"sc1-" + key + ".htm", "sc3-" + key + ".htm", "rs1-" + key + ".htm", "dc-" + key + ".htm"}));
}

TEST_F(YellowReports, WithoutABrowserTheCertificateIsNamedAndNothingMoreHappens) {
    touch(printable);
    annexurePages();
    noBrowser();
    // Five documents could be opened, but only the certificate is named. Without a browser the
    // report ends at the first one.
    auto& l = reportYellow([&] { expectNoPath(printable); });
    EXPECT_TRUE(browser.starts.empty());
    EXPECT_TRUE(l.visible());

    // Without the certificate either: its box, and no page opened.
    fs::remove(out(printable));
    // The box about the missing file comes first even when no browser is there. The pages still
    // exist, yet no browser box follows for them.
    expectNoOutput();
    submit(l);
    EXPECT_TRUE(browser.starts.empty());
}

TEST_F(Reports, AuditorsReportAndMechanicalDataOfANewspaperCirculation) {
    // This certificate is published as Daily, and Weekday is the circulation chosen in cmbFor, so
    // the key ends in "DailyWeekday".
    const std::string key = "1005July-December 2026KolkataKalyaniDailyWeekday";
    const struct {
        // Both reports use the same key and differ only in the form's name and the ending after
        // it.
        std::string item, file;
    } cases[] = {
        {"mnuAudRpt", key + "frmYellow2YellowToPrint.htm"},
        {"mnuMechanicalData", key + "frmYellow3Yellow3ToPrint.htm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Runs the whole path once, from the menu to Submit. The caller creates the copy between
        // the two runs, so the only difference is whether the file exists.
        auto run = [&](bool present) {
            report(c.item, "1005", "Daybreak@JD26", "Kolkata");
            auto& l = launcher();
            // The circulation is chosen before the centre, and both end up in the name of the file
            // looked for.
            ui::testing::choose(l.control<ui::ComboBox>("cmbFor"), "Weekday");
            choose(l, "Kalyani");
            if (!present) expectNoOutput();
            submit(l);
            // A newspaper keeps the launcher, shown.
            EXPECT_TRUE(l.visible());
        };
        run(false);
        EXPECT_TRUE(browser.starts.empty());
        touch(c.file);
        run(true);
        EXPECT_EQ(browser.documents(), opened({c.file}));
        browser.starts.clear();
    }
}

TEST_F(Reports, AuditorsReportWithoutABrowserNamesTheCopy) {
    // Edition and centre are both Bhopal, which gives "BhopalBhopal" before Weekly and Average.
    const std::string file = "1004July-December 2026BhopalBhopalWeeklyAveragefrmYellow2YellowToPrint.htm";
    touch(file);
    noBrowser();
    report("mnuAudRpt", "1004", "Lantern@JD26", "Bhopal");
    auto& l = launcher();
    choose(l, "Bhopal");
    // The box gives the full path of the copy, so the member can find it without the program.
    expectNoPath(file);
    submit(l);
    EXPECT_TRUE(browser.starts.empty());
    EXPECT_TRUE(l.visible());
}

TEST_F(Reports, APeriodicalIsReportedUnderTheAverageWhateverItsChosenCirculation) {
    writeBytes(inst.program + "/Certificates.txt", "1005,1006\r\n");
    const std::string file = "1006July-December 2026AhmedabadAhmedabadDailyAveragefrmYellow2YellowToPrint.htm";
    touch(file);
    // This copy is named after the chosen circulation, Sunday. Opening it would mean that the
    // choice had gone into the key, where Average belongs.
    touch("1006July-December 2026AhmedabadAhmedabadDailySundayfrmYellow2YellowToPrint.htm");
    report("mnuAudRpt", "1006", "Rates@JD26");
    auto& l = launcher();
    ui::testing::choose(l.control<ui::ComboBox>("cmbFor"), "Sunday");
    choose(l, "Ahmedabad");
    submit(l);
    EXPECT_EQ(browser.documents(), opened({file}));
    // A periodical with a chosen circulation is done with the launcher.
    EXPECT_FALSE(app.loadedForm("frmForYellow"));
}

// ---- the error-report form -------------------------------------------------

class ErrorReports : public Reports {
protected:
    // The folder is only named here. Each test creates it, and empties it again between copies.
    std::string target = inst.root.path() + "/mail";
    // A partial-save set with bytes that a text copy would change.
    Strings makeSet(const std::string& base) {
        // The three files make up one set, and they all have to arrive.
        const Strings suffixes{"Labels.txt", "TextBoxes.txt", "Grids.txt"};
        Strings names;
        for (size_t i = 0; i < suffixes.size(); ++i) {
            const std::string name = base + suffixes[i];
            // The lines end in CR LF, the last has no line end, and two bytes lie outside ASCII.
            // The number in "lbl" differs from file to file, so swapped files would be noticed as
            // well.
            writeBytes(inst.input(name), "Name=Value\r\nlbl" + std::to_string(i) + "=Cin\xe9 \x80\r\nlast");
            names.push_back(name);
        }
        return names;
    }
    // The cast is to a reference, so it throws when the loaded form is of another type and the
    // test fails at once.
    shell::frmRptError& form() { return dynamic_cast<shell::frmRptError&>(ui::testing::loaded(app, "frmRptError")); }
    // Chooses the folder, answers the question and clicks save. The question repeats the folder's
    // path exactly as it was set.
    void saveInto(const std::string& folder, ui::Answer answer) {
        auto& f = form();
        f.control<ui::DirList>("Dir1").setPath(folder);
        inst.dialogs.expect("Do you want to save the file in " + folder, "Confirm Save", ui::Icon::None, answer);
        // The second box is accepted whatever it says, and the caller checks it through
        // inst.dialogs.last(). After No, no second box is expected.
        if (answer == ui::Answer::Yes) inst.dialogs.expect();  // what came of it
        click(f.control<ui::CommandButton>("cmdSaveErrFiles"));
    }
    // Compares each file with its source and then counts the folder's entries, so one file too
    // many fails as well. The target must therefore be empty before the copy.
    void expectCopied(const Strings& names) {
        for (const auto& n : names) EXPECT_EQ(readBytes(target + "/" + n), readBytes(inst.input(n))) << n;
        size_t count = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(target)) ++count;
        EXPECT_EQ(count, names.size());
    }
    Strings labels() {
        return values("frmRptError", {"lblCertNum", "lblEdition", "lblAuditPeriod", "lblPrintingCenter", "lblCirc",
                                      "lblFreq", "txtErr"});
    }
};

TEST_F(ErrorReports, TheWhiteFormsSetIsCopiedByteForByte) {
    fs::create_directories(target);
    const struct {
        std::string item, certNo, password, edition;
        Strings labels;
        std::string base;
    } cases[] = {
        {"mnuAvgErr", "1001", "GreenAcre@JD26", "", {"1001", "Pune", kPeriod, "N.A.", "Average", "freq", "frmavg"},
         "1001July-December 2026Punefrmavg"},
        {"mnuMultiErr", "1005", "Daybreak@JD26", "Kolkata",
         {"1005", "Kolkata", kPeriod, "N.A.", "Multiple Days", "freq", "frmMultiple"},
         "1005July-December 2026KolkatafrmMultiple"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // The first case leaves its three files behind, and expectCopied would count six in the
        // second.
        fs::remove_all(target);
        fs::create_directories(target);
        const Strings set = makeSet(c.base);
        report(c.item, c.certNo, c.password, c.edition);
        EXPECT_FALSE(app.isLoaded<frmAcceptVals>());
        auto& f = form();
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(f.caption(), "Report Error");
        EXPECT_EQ(labels(), c.labels);
        EXPECT_EQ(f.control<ui::DriveList>("Drive1").list(0), "/");
        // The folder list starts at the home folder; opened again, the form keeps where it was.
        if (&c == &cases[0]) { EXPECT_EQ(f.control<ui::DirList>("Dir1").path(), inst.home); }

        // Answering No must leave the folder untouched and the form ready, since the same form is
        // used again right after.
        saveInto(target, ui::Answer::No);
        EXPECT_TRUE(fs::is_empty(target));
        saveInto(target, ui::Answer::Yes);
        EXPECT_EQ(inst.dialogs.last().text, "Files have been saved in the desired location");
        EXPECT_EQ(inst.dialogs.last().title, "Files Saved");
        EXPECT_EQ(inst.dialogs.last().icon, ui::Icon::Information);
        expectCopied(set);
        EXPECT_TRUE(f.visible());
    }
}

// While another copy keeps the input folder busy the set is not read: the
// member is told the folder is busy, in one box, and nothing is copied.
TEST_F(ErrorReports, ASetInAFolderAnotherCopyKeepsBusyIsNotCopiedAndTheMemberIsTold) {
    fs::create_directories(target);
    const Strings set = makeSet("1001July-December 2026Punefrmavg");
    report("mnuAvgErr", "1001", "GreenAcre@JD26", "");
    // An empty name gives the input folder with a slash at the end. The message names the folder
    // without it, hence the cut of the last character below.
    const std::string folder = inst.input("");
    {
        // The wait for the folder's lock is cut to 50 milliseconds, so the test need not sit
        // through the normal wait. Both objects end with the block, which frees the folder for the
        // second try.
        const platform::faults::ScopedLockWait shortWait(std::chrono::milliseconds(50));
        const vlmtest::FoldersKeptBusy busy;
        form().control<ui::DirList>("Dir1").setPath(target);
        inst.dialogs.expect("Do you want to save the file in " + target, "Confirm Save", ui::Icon::None,
                            ui::Answer::Yes);
        inst.dialogs.expect(
            platform::FolderBusy(folder.substr(0, folder.size() - 1), platform::FolderBusy::Kept::Read).message(),
            "Error", ui::Icon::Critical);
        click(form().control<ui::CommandButton>("cmdSaveErrFiles"));
        // Nothing pending means that both boxes came, the question and the busy message, so the
        // save did reach the folder.
        EXPECT_FALSE(inst.dialogs.pending());
        EXPECT_TRUE(fs::is_empty(target));
    }
    // The same form saves the whole set once the folder is free, so the refusal left nothing
    // behind that blocks a new try.
    saveInto(target, ui::Answer::Yes);
    EXPECT_EQ(inst.dialogs.last().title, "Files Saved");
    expectCopied(set);
}

TEST_F(ErrorReports, ACertificateNeverSavedHasNothingToCopy) {
    fs::create_directories(target);
    // A set does exist, but for 1001. The report is for 1004, so a copy of these files would hand
    // over another certificate's data.
    makeSet("1001July-December 2026Punefrmavg");
    report("mnuAvgErr", "1004", "Lantern@JD26", "Bhopal");
    inst.dialogs.expect("Do you want to save the file in " + target, "Confirm Save", ui::Icon::None,
                        ui::Answer::Yes);
    inst.dialogs.expect("There was some problem in saving the files", "Error Saving the Files",
                        ui::Icon::Information);
    form().control<ui::DirList>("Dir1").setPath(target);
    click(form().control<ui::CommandButton>("cmdSaveErrFiles"));
    EXPECT_TRUE(fs::is_empty(target));
    // A save that failed leaves the form open, and only the confirmed exit below unloads it.
    EXPECT_TRUE(form().visible());

    inst.dialogs.expect("Do you really want to exit?", "Confirm Exit", ui::Icon::None, ui::Answer::Yes);
    click(form().control<ui::CommandButton>("cmdExit"));
    EXPECT_FALSE(app.loadedForm("frmRptError"));
}

TEST_F(ErrorReports, TheYellowSetGoesThroughTheLauncherUnderTheYellowKey) {
    fs::create_directories(target);
    addMember("Y1", "", "", {"North/South", "East"});
    // The slash in "North/South" cannot stand in a file name, so the key has "North_South", while
    // the label further down shows the centre as it is written.
    const Strings set = makeSet("Y1July-December 2026HubNorth_SouthDailyAveragefrmYellow");
    // The other centre of the same member has a set too. The count in expectCopied would show it
    // if both were copied.
    makeSet("Y1July-December 2026HubEastDailyAveragefrmYellow");
    report("mnuYellowErr", "Y1", "Pw@Y1");
    auto& l = launcher();
    choose(l, "North/South");
    submit(l);
    EXPECT_TRUE(l.visible());
    EXPECT_EQ(labels(), (Strings{"Y1", "Hub", kPeriod, "North/South", "Daily", "Average", "frmYellow"}));
    // The launcher stays visible, but the error form has to be in front of it.
    EXPECT_EQ(app.activeForm(), &form());
    saveInto(target, ui::Answer::Yes);
    EXPECT_EQ(inst.dialogs.last().title, "Files Saved");
    expectCopied(set);
}

// The edition list ships 1001's edition in capitals with a blank after it,
// and printedat.txt its centre so too: the copies and sets saved under Pune
// are the return's, for every report.
TEST_F(ErrorReports, ASetSavedUnderTheEditionAsItStoodIsFoundWhateverTheListsSay) {
    // Replaces the whole line that begins with the given text and writes the file back, leaving
    // the other lines as they were. The comma at the end of the searched text keeps longer names
    // from matching.
    auto shipped = [this](const std::string& file, const std::string& was, const std::string& is) {
        auto lines = platform::readLines(inst.input(file));
        for (auto& line : lines)
            if (line.rfind(was, 0) == 0) line = is;
        platform::writeLines(inst.input(file), lines);
    };
    shipped("certedt.txt", "1001,Pune,", "1001,PUNE ,Maharashtra,Pune,wzone");
    shipped("printedat.txt", "1001,Pune,", "1001,PUNE ,PUNE ");
    const std::string white = "1001July-December 2026Pune", yellow = "1001July-December 2026PunePuneMonthlyAverage";
    // The sets are written under "Pune", while the lists now say "PUNE " with a blank. A key built
    // straight from the lists would find none of them.
    const Strings whiteSet = makeSet(white + "frmavg"), yellowSet = makeSet(yellow + "frmYellow");
    touch(white + "AvgToPrint.htm");
    touch(yellow + "frmYellowYellowToPrint.htm");

    report("mnuRptAvg", "1001", "GreenAcre@JD26");
    report("mnuRptYellow", "1001", "GreenAcre@JD26");
    // The launcher offers the centre without its blank, so "PUNE" is what can be chosen.
    choose(launcher(), "PUNE");
    submit(launcher());
    // The record is not cleared between the two reports, so one comparison covers both copies and
    // their order.
    EXPECT_EQ(browser.documents(), opened({white + "AvgToPrint.htm", yellow + "frmYellowYellowToPrint.htm"}));

    report("mnuAvgErr", "1001", "GreenAcre@JD26");
    // The label shows "Pune" as in the saved files, not the spelling of the list, and the key of
    // the set follows it.
    EXPECT_EQ(labels(), (Strings{"1001", "Pune", kPeriod, "N.A.", "Average", "freq", "frmavg"}));
    fs::create_directories(target);
    saveInto(target, ui::Answer::Yes);
    expectCopied(whiteSet);

    report("mnuYellowErr", "1001", "GreenAcre@JD26");
    choose(launcher(), "PUNE");
    submit(launcher());
    EXPECT_EQ(labels(), (Strings{"1001", "Pune", kPeriod, "Pune", "Monthly", "Average", "frmYellow"}));
    // The White set is removed first, because the count in expectCopied allows only the three
    // Yellow files.
    fs::remove_all(target);
    fs::create_directories(target);
    saveInto(target, ui::Answer::Yes);
    expectCopied(yellowSet);
}

TEST_F(ErrorReports, TheBaseOfTheSetFollowsTheFormNamed) {
    // The form is loaded by its name and filled directly, so the cases can use values that no
    // certificate in the installation has.
    auto& f = dynamic_cast<shell::frmRptError&>(*app.formByName("frmRptError"));
    const struct {
        std::string form, circulation, base;
    } cases[] = {
        // Every part goes through the key-part rule; "N.A." as the circulation is left out.
        {"frmYellow", "Sunday", "C_1" + kPeriod + "HubA_BDailySundayfrmYellow"},
        {"frmYellow", "N.A.", "C_1" + kPeriod + "HubA_BDailyfrmYellow"},
        {"frmYellow", "n.a.", "C_1" + kPeriod + "HubA_BDailyfrmYellow"},
        // The White forms' base has neither printing centre, frequency nor circulation.
        {"frmAVG", "Sunday", "C_1" + kPeriod + "HubfrmAVG"},
        {"frmmultiple", "Sunday", "C_1" + kPeriod + "Hubfrmmultiple"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form + " " + c.circulation);
        // All six values are handed over for every case, so nothing from the case before remains
        // in the form. They are set before the form is shown and its base is asked for.
        for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
                 {"lblCertNum", "C/1"}, {"lblEdition", "Hub"}, {"lblPrintingCenter", "A/B"}, {"lblCirc", "Daily"},
                 {"lblFreq", c.circulation}, {"txtErr", c.form}})
            forms::common::handOver(f, name, value);
        f.show();
        EXPECT_EQ(f.saveBase(), inst.input(c.base));
    }
}

}  // namespace
