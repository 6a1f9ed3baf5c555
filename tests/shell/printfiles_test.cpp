// The print list: a certificate's output documents of the current period.
#include <gtest/gtest.h>

#include "shell/frmPrintFles.h"
#include "shell_test_util.h"

namespace {

using namespace shelltest;
using shell::frmPrintFles;
using ui::testing::click;
using ui::testing::type;

// File names start with the certificate number and this period with nothing between, as in
// "1001July-December 2026Pune.htm". The blank inside it also shows whether a path is passed on
// whole.
const std::string kPeriod = "July-December 2026";

// Each test gets an installation of its own, so files, dialogs and the print log never carry over
// from one test to the next.
class PrintList : public ::testing::Test {
protected:
    Installation inst;
    ui::Application& app = inst.app;

    PrintList() {
        inst.setFilePath(inst.out);
        // lp records every file it is given.
        inst.addProgram("lp", "printf '%s\\n' \"$@\" >> '" + inst.bin + "/lp.log'\n");
    }
    // The content is a single byte, since the tests look only at names and paths.
    void outputFile(const std::string& name) const { writeBytes(inst.out + "/" + name, "x"); }
    frmPrintFles& open() {
        auto& form = app.form<frmPrintFles>();
        form.show();
        return form;
    }
    // A box that the click brings up has to be expected before this is called.
    static void getFiles(frmPrintFles& form, const std::string& certNo) {
        type(form.control<ui::TextBox>("txtCertNo"), certNo);
        click(form.control<ui::CommandButton>("cmdCertNo"));
    }
    static std::vector<std::string> listed(frmPrintFles& form) {
        auto& list = form.control<ui::ListBox>("List1");
        std::vector<std::string> out;
        for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
        return out;
    }
};

TEST_F(PrintList, LoadShowsTheFolderAndThePeriod) {
    auto& form = open();
    EXPECT_EQ(form.caption(), "Print Files");
    EXPECT_EQ(form.windowState(), ui::WindowState::Maximized);
    EXPECT_EQ(form.control<ui::Label>("outputPath").caption(), inst.out);
    EXPECT_EQ(form.control<ui::Label>("lblAuditDisp").caption(), kPeriod);
    // The list and its button stay hidden until a certificate's files have been found.
    EXPECT_FALSE(form.control<ui::ListBox>("List1").visible());
    EXPECT_FALSE(form.control<ui::CommandButton>("prntButton").visible());
}

TEST_F(PrintList, ListsPdfThenHtmThenHtmlOfTheCertificateAndPeriodOnly) {
    const std::string key = "1001" + kPeriod;
    // The names are created out of order, so the expected order must come from the form. The last
    // five must stay out: a wrong extension, another certificate, another period, ".pdfx", which
    // only begins like a known extension, and a name starting with a dot.
    for (const std::string& name : std::vector<std::string>{
             key + "PuneRecord.html", key + "PuneAvgToPrint.pdf", key + "Pune.htm",
             "ann1" + key + ".HTM",  // a prefix before the key, the extension in capitals
             key + "Pune.txt", "1002" + kPeriod + "Chennai.pdf", "1001January-June 2026Pune.pdf", key + ".pdfx",
             "." + key + "hidden.pdf"})
        outputFile(name);
    // A folder whose name fits in every respect, ending in ".pdf", must still not be listed,
    // because it is no file.
    fs::create_directory(inst.out + "/1001" + kPeriod + "folder.pdf");
    auto& form = open();
    getFiles(form, "1001");
    // All .pdf names come first, then .htm, then .html. The key may stand anywhere in the name,
    // and "ann1" plus the key is listed with its .HTM unchanged.
    EXPECT_EQ(listed(form), (std::vector<std::string>{"1001" + kPeriod + "PuneAvgToPrint.pdf",
                                                      "1001" + kPeriod + "Pune.htm", "ann11001" + kPeriod + ".HTM",
                                                      "1001" + kPeriod + "PuneRecord.html"}));
    EXPECT_TRUE(form.control<ui::ListBox>("List1").visible());
    EXPECT_TRUE(form.control<ui::CommandButton>("prntButton").visible());
}

TEST_F(PrintList, TheNumberIsMatchedLiterallyWithoutRegardToCase) {
    outputFile("AB1" + kPeriod + "x.pdf");
    outputFile("AB2" + kPeriod + "x.pdf");
    auto& form = open();
    getFiles(form, "ab1");
    EXPECT_EQ(listed(form), std::vector<std::string>{"AB1" + kPeriod + "x.pdf"});
    // Taken as a wildcard, "AB?" would find both files, and so would "*" and "A*". Taken
    // literally, none of them occurs in a name, so each ends in the message and an empty list.
    for (const std::string pattern : {"AB?", "*", "A*"}) {
        SCOPED_TRACE(pattern);
        inst.dialogs.expect("No print files found for certificate number " + pattern, "prjVLM", ui::Icon::None);
        getFiles(form, pattern);
        EXPECT_TRUE(listed(form).empty());
    }
}

TEST_F(PrintList, MessagesForAnEmptyNumberAndForNoFiles) {
    outputFile("1001" + kPeriod + "a.pdf");
    auto& form = open();
    auto& txtCertNo = form.control<ui::TextBox>("txtCertNo");
    inst.dialogs.expect("Please enter the certificate number to print files.", "prjVLM", ui::Icon::None);
    click(form.control<ui::CommandButton>("cmdCertNo"));
    // The cursor goes back to the box the member has to fill.
    EXPECT_TRUE(txtCertNo.hasFocus());

    getFiles(form, "1001");
    // An assertion stops the test here, because the next step means something only if the list
    // held a file before.
    ASSERT_EQ(listed(form).size(), 1u);
    // No files after some: the list empties, list and button stay shown, and printing prints nothing.
    inst.dialogs.expect("No print files found for certificate number 1002", "prjVLM", ui::Icon::None);
    getFiles(form, "1002");
    // After a search without result the number is cleared, ready for another.
    EXPECT_EQ(txtCertNo.text(), "");
    EXPECT_TRUE(txtCertNo.hasFocus());
    EXPECT_TRUE(listed(form).empty());
    EXPECT_TRUE(form.control<ui::ListBox>("List1").visible());
    click(form.control<ui::CommandButton>("prntButton"));
    EXPECT_FALSE(fs::exists(inst.bin + "/lp.log"));
}

TEST_F(PrintList, PrintsEveryListedFileAfterItsMessage) {
    outputFile("1001" + kPeriod + "a.pdf");
    outputFile("1001" + kPeriod + "b.html");
    auto& form = open();
    getFiles(form, "1001");
    const std::string a = inst.out + "/1001" + kPeriod + "a.pdf", b = inst.out + "/1001" + kPeriod + "b.html";
    // The boxes are expected in list order, the .pdf before the .html.
    inst.dialogs.expect("Printing " + a, "prjVLM", ui::Icon::None);
    inst.dialogs.expect("Printing " + b, "prjVLM", ui::Icon::None);
    click(form.control<ui::CommandButton>("prntButton"));
    // Each path contains a blank, so a path split into two arguments would show as two lines here.
    // The exact text also rules out options and further files.
    EXPECT_EQ(readBytes(inst.bin + "/lp.log"), a + "\n" + b + "\n");
}

TEST_F(PrintList, AFailedPrintIsReported) {
    // This lp takes the place of the recording one: it writes to the error stream and ends with
    // status 1.
    inst.addProgram("lp", "echo 'lp: Error - no default destination available.' >&2\nexit 1\n");
    outputFile("1001" + kPeriod + "a.pdf");
    auto& form = open();
    getFiles(form, "1001");
    const std::string a = inst.out + "/1001" + kPeriod + "a.pdf";
    inst.dialogs.expect("Printing " + a, "prjVLM", ui::Icon::None);
    // The reason in the box is what lp wrote to its error stream, without the line end. It comes
    // after the "Printing" box, which is shown before the outcome is known.
    inst.dialogs.expect("Cannot print " + a + ": lp: Error - no default destination available.", "Error",
                        ui::Icon::Critical);
    click(form.control<ui::CommandButton>("prntButton"));
}

TEST_F(PrintList, WithoutThePrintProgramOneBoxSaysWhatToInstallAndNothingIsPrinted) {
    fs::remove(inst.bin + "/lp");
    // Three files are listed so that a box for each file would be noticed.
    for (const char* name : {"a.pdf", "b.pdf", "c.htm"}) outputFile("1001" + kPeriod + name);
    auto& form = open();
    getFiles(form, "1001");
    inst.dialogs.expect("Cannot print: the program lp was not found. Install the package cups-client to print.",
                        "Error", ui::Icon::Critical);
    click(form.control<ui::CommandButton>("prntButton"));
    // One box in all: the missing program is found out before the first "Printing" message, and
    // not once per file.
    EXPECT_EQ(inst.dialogs.texts().size(), 1u);
}

TEST_F(PrintList, WithoutAnOutputFolderTheListRefusesToPrint) {
    inst.setFilePath("");
    // The box is expected twice, once for loading the form and once for the click on the print
    // button.
    inst.dialogs.expect("Please set the output folder.", "prjVLM", ui::Icon::None);
    auto& form = open();
    inst.dialogs.expect("Please set the output folder.", "prjVLM", ui::Icon::None);
    // Without a listed file the button is hidden, so the test shows it by hand to reach the check
    // behind it.
    form.control<ui::CommandButton>("prntButton").setVisible(true);
    click(form.control<ui::CommandButton>("prntButton"));
}

TEST_F(PrintList, AFolderSetMeanwhileIsTheOneListed) {
    auto& form = open();
    const std::string other = inst.root.path() + "/other";
    fs::create_directory(other);
    writeBytes(other + "/1001" + kPeriod + "a.pdf", "x");
    // The form is already open with the old folder. Get Print Files must read the setting afresh
    // and update the label too.
    inst.setFilePath(other);
    getFiles(form, "1001");
    EXPECT_EQ(form.control<ui::Label>("outputPath").caption(), other);
    EXPECT_EQ(listed(form), std::vector<std::string>{"1001" + kPeriod + "a.pdf"});
}

// The output folder's stick taken out, its mount point left behind as an
// empty folder: PRINT FILES and Get Print Files say the drive is out, as every
// writer does, rather than that the certificate has no files; nothing is
// printed and the number stays typed. Put back, its documents are listed
// and printed. A folder that is not there at all is named so.
TEST_F(PrintList, WithTheOutputFolderOnAStickTakenOutTheDriveIsNamed) {
    OutputStick stick(inst, app);
    const std::string a = stick.folder + "/1001" + kPeriod + "a.pdf";
    writeBytes(a, "x");
    auto& form = open();
    auto& txtCertNo = form.control<ui::TextBox>("txtCertNo");
    getFiles(form, "1001");
    // The list is filled while the stick is in, so the print click below starts from a path that
    // was good a moment ago.
    ASSERT_EQ(listed(form), std::vector<std::string>{"1001" + kPeriod + "a.pdf"});

    stick.takeOut();
    inst.dialogs.expect(stick.driveGone(), "Error", ui::Icon::Critical);
    click(form.control<ui::CommandButton>("prntButton"));
    EXPECT_FALSE(fs::exists(inst.bin + "/lp.log"));
    inst.dialogs.expect(stick.driveGone(), "Error", ui::Icon::Critical);
    click(form.control<ui::CommandButton>("cmdCertNo"));
    // Unlike a search that finds nothing, this leaves the number in place, so the next click needs
    // no typing.
    EXPECT_EQ(txtCertNo.text(), "1001");

    stick.putBack();
    click(form.control<ui::CommandButton>("cmdCertNo"));
    EXPECT_EQ(listed(form), std::vector<std::string>{"1001" + kPeriod + "a.pdf"});
    inst.dialogs.expect("Printing " + a, "prjVLM", ui::Icon::None);
    click(form.control<ui::CommandButton>("prntButton"));
    // Only the print after the stick's return is in the log; the earlier click left no trace.
    EXPECT_EQ(readBytes(inst.bin + "/lp.log"), a + "\n");

    // This path was never created, so the message names the folder and the menu to choose another,
    // instead of a drive.
    inst.setFilePath(inst.root.path() + "/gone");
    inst.dialogs.expect("The output folder " + inst.root.path() +
                            "/gone is not found.\r\nPlease choose the output folder with \"Change file path\".",
                        "Error", ui::Icon::Critical);
    click(form.control<ui::CommandButton>("cmdCertNo"));
}

}  // namespace
