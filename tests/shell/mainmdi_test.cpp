// The main window: start-up and the output folder, the menus, closing; and the
// output-folder dialog.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "forms/common/documents.h"
#include "platform/file_unit.h"
#include "platform/paths.h"
#include "shell/dlgGetPath.h"
#include "shell/frmAcceptVals.h"
#include "shell/frmMainmdi.h"
#include "shell/frmPrintFles.h"
#include "shell/files.h"
#include "shell/frmSearch.h"
#include "shell_test_util.h"
#include "support/crashes.h"
#include "support/tablestick.h"
#include "support/watchdog.h"
#include "ui/input.h"

namespace {

using namespace shelltest;
using ui::testing::click;
using ui::testing::menu;
using shell::dlgGetPath;
using shell::frmMainmdi;

const std::string kStrip = "Path for Output Files to be sent back to Velmora : ";

class MainWindow : public ::testing::Test {
protected:
    Installation inst;
    ui::Application& app = inst.app;

    frmMainmdi& start() {
        auto& main = app.form<frmMainmdi>();
        main.show();
        return main;
    }
    ui::Menu& item(const std::string& name) { return app.form<frmMainmdi>().control<ui::Menu>(name); }
    std::vector<std::string> strip() { return app.form<frmMainmdi>().control<ui::PictureBox>("Picture1").printed(); }
};

TEST_F(MainWindow, StartsWithTheFolderOfFilePathOnTheStrip) {
    inst.setFilePath(inst.out + "\r\nignored");
    auto& main = start();
    EXPECT_EQ(app.mainForm(), &main);
    EXPECT_EQ(main.caption(), "Velmora");
    EXPECT_EQ(main.windowState(), ui::WindowState::Maximized);
    EXPECT_EQ(main.globalInputFilePath, inst.program + "/inputfiles/");
    EXPECT_FALSE(app.isLoaded<dlgGetPath>());
    EXPECT_EQ(strip(), std::vector<std::string>{kStrip + inst.out});
    // Drawn once per run: a later activation adds nothing.
    main.hide();
    main.show();
    EXPECT_EQ(strip().size(), 1u);
}

TEST_F(MainWindow, FirstStartCreatesFilePathAndOpensTheFolderDialog) {
    auto& main = start();
    ASSERT_TRUE(platform::fileExists(inst.input("filepath.txt")));
    EXPECT_EQ(readBytes(inst.input("filepath.txt")), "");
    ASSERT_TRUE(app.isLoaded<dlgGetPath>());
    EXPECT_TRUE(app.form<dlgGetPath>().visible());
    EXPECT_EQ(strip(), std::vector<std::string>{kStrip});
    EXPECT_EQ(main.outputFolder(), "");

    // The folder chosen now is stored, and the strip names it at once.
    auto& dlg = app.form<dlgGetPath>();
    app.dispatch([&] { ui::user::chooseDir(dlg.control<ui::DirList>("Dir1"), inst.out); });
    inst.dialogs.expect("Path Set", "Path", ui::Icon::Information);
    click(dlg.control<ui::CommandButton>("cmdSetPath"));
    EXPECT_EQ(readBytes(inst.input("filepath.txt")), inst.out);  // no line end
    EXPECT_EQ(platform::readLines(inst.input("filepath.txt")).front(), inst.out);
    EXPECT_FALSE(app.isLoaded<dlgGetPath>());
    EXPECT_EQ(strip(), std::vector<std::string>{kStrip + inst.out});
    EXPECT_EQ(main.outputFolder(), inst.out);
}

// The strip names the folder in use: a folder set later with "Change file
// path" replaces the one start-up read; the dialog's Exit changes nothing.
TEST_F(MainWindow, TheStripNamesTheFolderSetWithChangeFilePath) {
    inst.setFilePath(inst.out);
    auto& main = start();
    ASSERT_EQ(strip(), std::vector<std::string>{kStrip + inst.out});
    const std::string next = inst.out + "/next";
    fs::create_directories(next);

    menu(item("mnuchangepath"));
    click(app.form<dlgGetPath>().control<ui::CommandButton>("CancelButton"));
    EXPECT_EQ(strip(), std::vector<std::string>{kStrip + inst.out});

    menu(item("mnuchangepath"));
    auto& dlg = app.form<dlgGetPath>();
    app.dispatch([&] { ui::user::chooseDir(dlg.control<ui::DirList>("Dir1"), next); });
    inst.dialogs.expect("Path Set", "Path", ui::Icon::Information);
    click(dlg.control<ui::CommandButton>("cmdSetPath"));
    EXPECT_EQ(strip(), std::vector<std::string>{kStrip + next});
    EXPECT_EQ(main.outputFolder(), next);
    // Shown again, the main window draws the folder in use once.
    main.hide();
    main.show();
    EXPECT_EQ(strip(), std::vector<std::string>{kStrip + next});
}

TEST_F(MainWindow, AnEmptyFirstLineOpensTheFolderDialog) {
    for (const std::string& content : std::vector<std::string>{"", "\r\n", "\r\n" + inst.out}) {
        SCOPED_TRACE("filepath.txt: \"" + content + "\"");
        Installation fresh;
        fresh.setFilePath(content);
        fresh.app.form<frmMainmdi>().show();
        EXPECT_TRUE(fresh.app.isLoaded<dlgGetPath>());
        EXPECT_EQ(fresh.app.form<frmMainmdi>().control<ui::PictureBox>("Picture1").printed().front(), kStrip);
    }
}

TEST_F(MainWindow, WithoutInputFolderTheStartGoesOnQuietly) {
    fs::remove_all(app.inputFolder());
    start();
    EXPECT_TRUE(app.isLoaded<dlgGetPath>());
    EXPECT_EQ(strip(), std::vector<std::string>{kStrip});
    // Set Path without filepath.txt does nothing and says nothing.
    click(app.form<dlgGetPath>().control<ui::CommandButton>("cmdSetPath"));
    EXPECT_TRUE(app.isLoaded<dlgGetPath>());
    EXPECT_FALSE(platform::fileExists(inst.input("filepath.txt")));
}

// A filepath.txt that is no file (a FIFO that no one writes to, a folder) is
// met at once: the member is told by the reading box and asked for the folder,
// as for a missing file. Nothing is put in its place, so Set Path does nothing.
TEST_F(MainWindow, AFilePathThatIsNoFileIsToldAndTheFolderAskedFor) {
    const struct {
        const char* what;
        void (*make)(const std::string& path);
    } cases[] = {
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Installation fresh;
        const std::string file = fresh.input("filepath.txt");
        c.make(file);
        fresh.dialogs.expect("Error: Path/File access error " + file, "Error", ui::Icon::Critical);
        {
            const vlmtest::Watchdog watchdog(std::string("start-up with ") + c.what + " as filepath.txt");
            fresh.app.form<frmMainmdi>().show();
        }
        EXPECT_FALSE(fresh.dialogs.pending());
        ASSERT_TRUE(fresh.app.isLoaded<dlgGetPath>());
        EXPECT_TRUE(fresh.app.form<dlgGetPath>().visible());
        EXPECT_EQ(fresh.app.form<frmMainmdi>().control<ui::PictureBox>("Picture1").printed(),
                  std::vector<std::string>{kStrip});
        click(fresh.app.form<dlgGetPath>().control<ui::CommandButton>("cmdSetPath"));
        EXPECT_TRUE(fresh.app.isLoaded<dlgGetPath>());
        EXPECT_TRUE(platform::nonFileExists(file));
    }
}

// A filepath.txt whose first line is longer than any the program writes
// cannot name the folder: it is told once, as a file that cannot be read, and
// the folder is asked for; the strip stays empty.
TEST_F(MainWindow, AFilePathWithALineTooLongIsToldAndTheFolderAskedFor) {
    const std::string file = inst.input("filepath.txt");
    inst.setFilePath(std::string(2 * 1024 * 1024, 'a') + "\r\n");
    inst.dialogs.expect("Error: Path/File access error " + file, "Error", ui::Icon::Critical);
    start();
    EXPECT_FALSE(inst.dialogs.pending());
    ASSERT_TRUE(app.isLoaded<dlgGetPath>());
    EXPECT_TRUE(app.form<dlgGetPath>().visible());
    EXPECT_EQ(strip(), std::vector<std::string>{kStrip});
}

// Only the first line of filepath.txt names the folder: whatever follows it,
// however long, is never read. Start-up takes the folder without a box, and the
// folder dialog and the print list show it.
TEST_F(MainWindow, WhatFollowsTheFirstLineOfFilePathIsNotRead) {
    inst.setFilePath(inst.out + "\r\n" + std::string(2 * platform::TextReader::kMaxLine, 'a') + "\r\n");
    start();
    EXPECT_FALSE(app.isLoaded<dlgGetPath>());
    EXPECT_EQ(strip(), std::vector<std::string>{kStrip + inst.out});
    EXPECT_EQ(shell::readOutputFolder(app), inst.out);
    menu(item("menuPrnt"));
    EXPECT_EQ(app.form<shell::frmPrintFles>().control<ui::Label>("outputPath").caption(), inst.out);
    menu(item("mnuchangepath"));
    EXPECT_EQ(app.form<dlgGetPath>().control<ui::Label>("lblPath").caption(), "Path set: - " + inst.out);
    EXPECT_FALSE(inst.dialogs.pending());
}

// A column file read row by row with a line longer than the reader takes is
// told once, as a file that cannot be read, before any row is visited; the
// error then reaches the caller.
TEST(ColumnFiles, ALineTooLongIsToldOnce) {
    Installation inst;
    const std::string path = inst.input("printedat.txt");
    writeBytes(path, "CertNo,PrintedAt,PubFrom\r\n1001,Pune,Pune\r\n1002," +
                         std::string(2 * platform::TextReader::kMaxLine, 'a') + ",Pune\r\n");
    inst.dialogs.expect("Error: Path/File access error " + path, "Error", ui::Icon::Critical);
    std::vector<std::string> read;
    try {
        shell::forEachRow(inst.app, path, {"CertNo"}, ",",
                          [&](const std::vector<std::string>& fields) { read.push_back(fields[0]); });
        ADD_FAILURE() << "no failure";
    } catch (const platform::FileError& e) {
        EXPECT_EQ(e.number(), 75);
        EXPECT_TRUE(e.shown());
    }
    EXPECT_EQ(read, std::vector<std::string>{});
    EXPECT_FALSE(inst.dialogs.pending());
}

// A save into the input folder that a crash cut short after one of its two
// files was put in place is undone as the program starts: both files as they
// were, nothing beside them.
TEST_F(MainWindow, StartUndoesASaveIntoTheInputFolderCutShort) {
    inst.setFilePath(inst.out);
    const std::string labels = inst.input("1001frmavgLabels.txt"), list = inst.input("1001frmavgList.txt");
    writeBytes(labels, "old labels");
    writeBytes(list, "old list");
    const auto names = [&] {
        std::set<std::string> found;
        for (const auto& e : fs::directory_iterator(app.inputFolder())) found.insert(e.path().filename());
        return found;
    };
    const std::set<std::string> before = names();
    const vlmtest::CrashRun run = vlmtest::runKilledWhen(
        [putInPlace = 0](platform::faults::Step step, int) mutable {
            return step == platform::faults::Step::PutInPlace && ++putInPlace == 2;  // the first file in place
        },
        [&] {
            platform::FileUnit unit;
            unit.stage(labels, "new labels");
            unit.stage(list, "new list");
            unit.commit();
        });
    ASSERT_TRUE(run.killed);
    ASSERT_EQ(run.steps.back(), platform::faults::Step::PutInPlace);
    ASSERT_EQ(readBytes(labels), "new labels");
    start();
    EXPECT_EQ(readBytes(labels), "old labels");
    EXPECT_EQ(readBytes(list), "old list");
    EXPECT_EQ(names(), before);
}

TEST_F(MainWindow, MenusInTheirOrderWithTheReportMenusHidden) {
    inst.setFilePath(inst.out);
    auto& main = start();
    std::vector<std::string> top, forms, reports;
    for (ui::Control* c : main.controls()) {
        if (c->kind() != ui::Kind::Menu) continue;
        auto* m = static_cast<ui::Menu*>(c);
        if (!m->container()) top.push_back(m->caption() + (m->visible() ? "" : " (hidden)"));
        else if (m->container()->name() == "mnuForms") forms.push_back(m->caption());
        else reports.push_back(m->container()->name() + " > " + m->caption() + (m->enabled() ? "" : " (disabled)"));
        EXPECT_EQ(m->effectivelyVisible(), m->container() ? m->container()->effectivelyVisible() : m->visible());
    }
    EXPECT_EQ(top, (std::vector<std::string>{"&Forms", "&Search", "&Print", "&Change file path", "&Reports (hidden)",
                                              "Report &Errors (hidden)", "E&xit"}));
    EXPECT_EQ(forms, (std::vector<std::string>{"&White Form", "&Yellow Form", "&Newsprint A", "&Newsprint B",
                                                "&Facsimile Order Form"}));
    EXPECT_EQ(reports, (std::vector<std::string>{
                           "mnuReports > Whiteforms", "mnuWhiteforms > Report for Average",
                           "mnuWhiteforms > Report for Multiple (disabled)", "mnuReports > Report for Yellow",
                           "mnuReports > Auditor's Report", "mnuReports > Mechanical Data",
                           "mnuRptErr > Average Form Error", "mnuRptErr > Multiple Days Form Error",
                           "mnuRptErr > Yellow Form Error"}));
}

TEST_F(MainWindow, FormsMenusOpenTheCertificateDialogWithTargetAndColour) {
    inst.setFilePath(inst.out);
    start();
    menu(item("mnuyellowfrm"));
    auto& dlg = app.form<shell::frmAcceptVals>();
    EXPECT_TRUE(dlg.visible());
    EXPECT_EQ(dlg.control<ui::TextBox>("txtFormToCall").text(), "frmYellow");
    EXPECT_EQ(dlg.backColor(), ui::colors::LightYellow);

    // Shown again while open: its state stays, only target and colour change.
    ui::testing::type(dlg.control<ui::TextBox>("txtCertNum"), "1001");
    click(dlg.control<ui::CommandButton>("cmdSubmit"));
    ASSERT_EQ(dlg.state(), 1);
    menu(item("mnuwhitefrm"));
    EXPECT_EQ(&app.form<shell::frmAcceptVals>(), &dlg);
    EXPECT_EQ(dlg.state(), 1);
    EXPECT_EQ(dlg.control<ui::TextBox>("txtFormToCall").text(), "frmavg");
    EXPECT_EQ(dlg.backColor(), ui::colors::White);
}

TEST_F(MainWindow, OtherMenusShowTheirFormsOnce) {
    inst.setFilePath(inst.out);
    start();
    menu(item("mnuSearch"));
    menu(item("menuPrnt"));
    menu(item("mnuchangepath"));
    EXPECT_TRUE(app.form<shell::frmSearch>().visible());
    EXPECT_TRUE(app.form<shell::frmPrintFles>().visible());
    EXPECT_TRUE(app.form<dlgGetPath>().visible());
    EXPECT_EQ(app.activeForm(), &app.form<dlgGetPath>());
    auto& search = app.form<shell::frmSearch>();
    menu(item("mnuSearch"));
    EXPECT_EQ(&app.form<shell::frmSearch>(), &search);
    EXPECT_EQ(app.activeForm(), &search);
}

TEST_F(MainWindow, WorkbooksOpenInTheSpreadsheetProgram) {
    inst.setFilePath(inst.out);
    start();
    const std::vector<std::pair<std::string, std::string>> items{
        {"newsprinta", "newsprinta.xls"}, {"newsprintb", "newsprintb.xls"},
        {"facsimileorderform", "facsimileorderform.xls"}};
    std::string expected;
    for (const auto& [name, file] : items) {
        menu(item(name));
        expected += inst.input(file) + "\n";
        EXPECT_EQ(vlmtest::awaitBytes(inst.bin + "/xdg-open.log", expected), expected);
    }
}

TEST_F(MainWindow, AMissingWorkbookOrProgramIsReported) {
    inst.setFilePath(inst.out);
    start();
    fs::remove(inst.input("newsprintb.xls"));
    inst.dialogs.expect("Error: File not found " + inst.input("newsprintb.xls"), "Error", ui::Icon::Critical);
    menu(item("newsprintb"));

    inst.removeBrowser();
    inst.dialogs.expect("Cannot open " + inst.input("newsprinta.xls") +
                            ": no spreadsheet program was found (xdg-open or soffice)",
                        "Error", ui::Icon::Critical);
    menu(item("newsprinta"));
}

// A child window that asks before it closes, as the White Form does.
class AskingChild : public ui::Form {
public:
    explicit AskingChild(ui::Application& app) : ui::Form(app, "frmAsking") {
        QueryUnload = [this](bool& cancel, ui::UnloadMode) {
            cancel = this->app().msgBox("Do you want to save the form", ui::Buttons::YesNoCancel) == ui::Answer::Cancel;
        };
    }
};

TEST_F(MainWindow, ClosingAsksFirstThenClosesTheChildren) {
    inst.setFilePath(inst.out);
    auto& main = start();
    app.form<AskingChild>().show();
    app.form<shell::frmSearch>().show();

    // No: nothing closes.
    inst.dialogs.expect("Do you really want to exit the Application?", "Confirm Exit", ui::Icon::None,
                        ui::Answer::No);
    ui::testing::close(main);
    EXPECT_FALSE(app.ended());
    EXPECT_TRUE(app.isLoaded<AskingChild>());
    EXPECT_TRUE(app.isLoaded<shell::frmSearch>());
    EXPECT_EQ(inst.dialogs.last().buttons, ui::Buttons::YesNo);

    // Yes, then a child that cancels its own question: the main window stays.
    inst.dialogs.clear();
    inst.dialogs.expect(ui::Answer::Yes);
    inst.dialogs.expect(ui::Answer::Cancel);
    menu(item("mnuExit"));
    EXPECT_EQ(inst.dialogs.texts(), (std::vector<std::string>{"Do you really want to exit the Application?",
                                                              "Do you want to save the form"}));
    EXPECT_FALSE(app.ended());
    EXPECT_TRUE(app.isLoaded(main));
    EXPECT_TRUE(app.isLoaded<AskingChild>());

    // Yes twice: every child closes by its own rule, and the program ends.
    inst.dialogs.expect(ui::Answer::Yes);
    inst.dialogs.expect(ui::Answer::No);
    ui::testing::close(main);
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(app.forms().empty());
}

// ---- the output-folder dialog ------------------------------------------------

class FolderDialog : public MainWindow {};

TEST_F(FolderDialog, ShowsTheStoredFolderAndStartsAtHome) {
    fs::create_directories(inst.home + "/Documents");
    inst.setFilePath("/srv/returns\r\n");
    auto& dlg = app.form<dlgGetPath>();
    dlg.show();
    EXPECT_EQ(dlg.caption(), "Enter File Path");
    EXPECT_FALSE(dlg.controlBox());
    EXPECT_TRUE(dlg.fixedBorder());
    EXPECT_EQ(dlg.control<ui::Label>("lblPath").caption(), "Path set: - /srv/returns");
    auto& dir = dlg.control<ui::DirList>("Dir1");
    EXPECT_EQ(dir.path(), inst.home);
    ASSERT_EQ(dir.listCount(), 1);
    EXPECT_EQ(dir.list(0), inst.home + "/Documents");
    EXPECT_EQ(dlg.control<ui::DriveList>("Drive1").list(0), "/");
}

TEST_F(FolderDialog, OpensAtTheStoredOutputFolderWhenItExists) {
    fs::create_directories(inst.out + "/2026");
    inst.setFilePath(inst.out + "\r\n");
    auto& dlg = app.form<dlgGetPath>();
    auto& dir = dlg.control<ui::DirList>("Dir1");
    EXPECT_EQ(dir.path(), inst.out);
    ASSERT_EQ(dir.listCount(), 1);
    EXPECT_EQ(dir.list(0), inst.out + "/2026");
}

// The folder chosen is the folder the documents go to, whatever its name holds:
// characters the code page lacks (Devanagari, a letter with a combining accent
// as the file system spells it), a line feed, a "%", a byte that is no UTF-8.
// filepath.txt keeps such a name percent-encoded; every reader gets it back whole.
TEST_F(FolderDialog, AFolderWhoseNameTheCodePageCannotHoldIsStoredAndUsedExactly) {
    const struct {
        std::string name, stored;
    } cases[] = {
        {"\u0926\u0938", "%E0%A4%A6%E0%A4%B8"},
        {"Cafe\u0301", "Cafe%CC%81"},
        {"first\nsecond", "first%0Asecond"},
        {"50%25 off", "50%2525 off"},
        {"\xE9t\xE9", "%E9t%E9"},
        {"Caf\u00E9", "Caf\xE9"},  // the code page holds it: written as before
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Installation fresh;
        fresh.setFilePath("");
        const std::string folder = fresh.out + "/" + c.name;
        fs::create_directories(folder);
        fs::create_directories(fresh.out + "/first");  // where a name cut at its line feed would lead
        auto& dlg = fresh.app.form<dlgGetPath>();
        dlg.show();
        fresh.app.dispatch([&] { ui::user::chooseDir(dlg.control<ui::DirList>("Dir1"), folder); });
        fresh.dialogs.expect("Path Set", "Path", ui::Icon::Information);
        click(dlg.control<ui::CommandButton>("cmdSetPath"));
        EXPECT_EQ(readBytes(fresh.input("filepath.txt")), fresh.out + "/" + c.stored);

        EXPECT_EQ(shell::readOutputFolder(fresh.app), folder);
        EXPECT_EQ(forms::common::outputFolder(fresh.app), folder);
        forms::common::writeDocument(fresh.app, platform::join(folder, "K1Avg.htm"), "<html>");
        EXPECT_EQ(readBytes(folder + "/K1Avg.htm"), "<html>");
        EXPECT_TRUE(fs::is_empty(fresh.out + "/first"));
        EXPECT_EQ(fresh.app.form<frmMainmdi>().outputFolder(), folder);
        auto& again = fresh.app.form<dlgGetPath>();
        EXPECT_EQ(again.control<ui::Label>("lblPath").caption(), "Path set: - " + folder);
        EXPECT_EQ(again.control<ui::DirList>("Dir1").path(), folder);
    }
}

// A "%" that no encoding wrote (a file written by hand, or before names were
// encoded) is read as it stands.
TEST_F(FolderDialog, APercentSignNoEncodingWroteIsReadAsItStands) {
    for (const std::string name : {"a%20b", "100%", "x%zz", "%41"}) {
        SCOPED_TRACE(name);
        fs::create_directories(inst.out + "/" + name);
        inst.setFilePath(inst.out + "/" + name + "\r\n");
        EXPECT_EQ(forms::common::outputFolder(app), inst.out + "/" + name);
    }
}

TEST_F(FolderDialog, WithoutFilePathTheLabelKeepsItsDesign) {
    auto& dlg = app.form<dlgGetPath>();
    EXPECT_EQ(dlg.control<ui::Label>("lblPath").caption(), "Path set: -");
}

TEST_F(FolderDialog, TheRootOfTheDriveIsStoredWithItsSeparator) {
    inst.setFilePath(inst.out);
    auto& dlg = app.form<dlgGetPath>();
    dlg.show();
    app.dispatch([&] { ui::user::chooseDir(dlg.control<ui::DirList>("Dir1"), "/"); });
    inst.dialogs.expect("Path Set", "Path", ui::Icon::Information);
    click(dlg.control<ui::CommandButton>("cmdSetPath"));
    EXPECT_EQ(readBytes(inst.input("filepath.txt")), "/");
}

// The stick's folder chosen again while the stick is out, its mount point
// left behind as an empty folder of the computer's disk: the question's
// default is No, so Enter keeps the folder set and its drive, and the dialog
// stays for another folder.
TEST_F(FolderDialog, SetPathOnAFolderWhoseDriveIsGoneTakesEnterAsNo) {
    const std::string stick = inst.root.path() + "/media/USB STICK";
    fs::create_directories(stick);
    vlmtest::TableStick drive(stick);
    inst.setFilePath(inst.out);
    const auto setPath = [&] {
        auto& dlg = app.form<dlgGetPath>();
        dlg.show();
        app.dispatch([&] { ui::user::chooseDir(dlg.control<ui::DirList>("Dir1"), stick); });
        click(dlg.control<ui::CommandButton>("cmdSetPath"));
    };
    inst.dialogs.expect("Path Set", "Path", ui::Icon::Information);
    setPath();
    const std::string record = readBytes(inst.input("filepathmount.txt"));

    drive.takeOut();
    inst.dialogs.expectEnter("The folder " + stick +
                                 " stood on a drive that is no longer there: the documents would be written on this "
                                 "computer's disk, not on the drive.\r\nDo you want to set it as the output folder "
                                 "all the same?",
                             "Path", ui::Icon::Question);
    setPath();
    EXPECT_EQ(inst.dialogs.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(inst.dialogs.last().defaultButton, ui::DefaultButton::Second);
    EXPECT_EQ(inst.dialogs.last().answer, ui::Answer::No);
    EXPECT_EQ(readBytes(inst.input("filepathmount.txt")), record) << "the drive's mount kept";
    EXPECT_TRUE(app.isLoaded<dlgGetPath>());
}

TEST_F(FolderDialog, ExitWritesNothingAndEachOpeningReadsTheFileAgain) {
    inst.setFilePath(inst.out);
    auto& dlg = app.form<dlgGetPath>();
    dlg.show();
    click(dlg.control<ui::CommandButton>("CancelButton"));
    EXPECT_FALSE(app.isLoaded<dlgGetPath>());
    EXPECT_EQ(readBytes(inst.input("filepath.txt")), inst.out);

    inst.setFilePath("/elsewhere");
    EXPECT_EQ(app.form<dlgGetPath>().control<ui::Label>("lblPath").caption(), "Path set: - /elsewhere");
}

}  // namespace
