// The average White Form's final submission: a whole return walked from the
// main window's menu to the three documents, the refusals of the submission,
// the browser, HTML escaping, failures reported, and a PDF of many pages.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <regex>
#include <set>

#include "frmavg_test_util.h"
#include "pdf/qelPDF_faults.h"
#include "shell/register.h"
#include "support/pdflayout.h"

using namespace avgtest;

namespace {

const std::string kKey = "1001July-December 2026Pune";
const char* const kSetFiles[] = {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                                 "Gridvals.txt", "List.txt",   "checkbox.txt",       "dtpicker.txt"};

// Rows added to a grid as the form adds them, before its empty last row.
template <typename Row>
void fillGrid(ui::Grid& g, int rows, Row row) {
    for (int i = 0; i < rows; ++i) {
        g.addItem("");
        const std::vector<std::string> cells = row(i);
        for (int c = 0; c < g.cols(); ++c) g.setTextMatrix(g.rows() - 2, c, cells[static_cast<size_t>(c)]);
    }
}

class AvgSubmit : public ::testing::Test {
protected:
    Program p;

    // Section I of Pune (1000 and 500, Karnataka 300), Section II with the town given.
    forms::frmavg& ready(const std::string& townValue = "1000", const std::string& browser = "") {
        auto& f = p.open(kPune, browser);
        submitSectionI(f, "26", "1000", "500");
        addOtherState(f, "Southern Zone", "Karnataka", "300");
        enterSectionII(p, f);
        addTown(f, "Maharashtra", "Pune", "Pune", townValue);
        addTown(f, "Maharashtra", "Pune", "Baramati", "500");
        return f;
    }
    void expectConfirm(Answer a) {
        p.dialogs.expect("Do you want to submit the form?\r\nPlease check all the enteries before submitting the form.",
                         "Confirm Submit", Icon::None, a);
    }
    void expectOtherDifferences(const std::string& lines) {
        p.dialogs.expect(lines, "Difference", Icon::Information);
    }
    std::vector<std::string> outputs() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(p.out))
            if (e.path().extension() != ".txt") out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

// A whole return as a member walks it: from the main window's menu through the
// certificate dialog, Section I, Section II with towns added, edited and
// deleted, the district total and Final Submit; then the documents.
TEST_F(AvgSubmit, AWholeReturn) {
    vlmtest::PdfLayout layout;
    const std::string bin = p.folder.path() + "/bin";
    const std::string browser = standInBrowser(bin);
    auto path = std::make_optional<ScopedEnv>("PATH", bin);
    shell::registerForms(p.app);

    // The main window, its White Form menu, the certificate dialog.
    ui::Form& main = *p.app.formByName("frmMainmdi");
    p.app.dispatch([&] { main.show(); });
    t::menu(main.control<ui::Menu>("mnuwhitefrm"));
    ui::Form& dialog = t::loaded(p.app, "frmAcceptVals");
    t::type(dialog.control<ui::TextBox>("txtCertNum"), "1001");
    t::click(dialog.control<ui::CommandButton>("cmdSubmit"));
    t::type(dialog.control<ui::TextBox>("txtPwd"), "GreenAcre@JD26");
    t::click(dialog.control<ui::CommandButton>("cmdSubmit"));
    forms::frmavg* shown = p.loaded();
    ASSERT_NE(shown, nullptr);
    forms::frmavg& f = *shown;
    EXPECT_TRUE(f.isActive());
    EXPECT_EQ(f.txtPathToIE.text(), browser);
    EXPECT_EQ(f.lblPubName.caption(), "Green Acre Monthly");

    // Section I.
    submitSectionI(f, "26", "1000", "500");
    addOtherState(f, "Southern Zone", "Karnataka", "300");
    addOtherState(f, "Western Zone", "Gujarat", "200");
    addOtherState(f, "Southern Zone", "Kerala", "50");
    EXPECT_EQ(f.lblavgpdcir.caption(), "2050");

    // Section II: towns added, one refused, edited and deleted.
    enterSectionII(p, f);
    EXPECT_EQ(items(f.cmbSec2State), (std::vector<std::string>{"Select a State", "Maharashtra", "Karnataka", "Gujarat"}));
    addTown(f, "Maharashtra", "Pune", "Pune", "1000");
    addTown(f, "Maharashtra", "Pune", "Baramati", "300");
    addTown(f, "Maharashtra", "Mumbai City", "Mumbai", "150");
    pickTown(f, "Maharashtra", "Thane", "Thane");
    t::type(f.txtSec2AvgCirc, "120");
    p.dialogs.expect("You cannot enter value more than 50", "Values", Icon::Information);
    t::click(f.cmdAddSec2);
    addTown(f, "Maharashtra", "Pune", "Other Places", "50");
    EXPECT_EQ(difference(f, "Maharashtra"), "0");

    t::clickCell(f.MSFlexGrid2, townRow(f, "Baramati"), 3);
    p.dialogs.expect(Answer::Yes);
    t::click(f.cmdEditSec2);
    t::type(f.txtEditSec2, "270");
    t::click(f.cmdEditSec2);
    t::clickCell(f.MSFlexGrid2, townRow(f, "Other Places"), 3);
    p.dialogs.expect(Answer::Yes);
    t::click(f.cmdEditSec2);
    t::type(f.txtEditSec2, "80");
    t::click(f.cmdEditSec2);
    EXPECT_EQ(difference(f, "Maharashtra"), "0");

    addTown(f, "Karnataka", "Mysuru", "Mysuru", "250");
    pickTown(f, "Karnataka", "Mysuru", "Hunsur");
    t::type(f.txtSec2AvgCirc, "50");
    p.dialogs.expect("You cannot enter value less than 100", "Values", Icon::Information);
    t::click(f.cmdAddSec2);
    addTown(f, "Karnataka", "Mysuru", "Other Places", "50");
    EXPECT_EQ(difference(f, "Karnataka"), "0");
    t::clickCell(f.MSFlexGrid2, f.MSFlexGrid2.rows() - 2, 0);
    p.dialogs.expect("Do you want to delete value 50 for State -> Karnataka District -> Mysuru Town -> Other Places",
                     "Confirm Delete", Icon::None, Answer::Yes);
    t::click(f.cmdDelSec2);
    EXPECT_EQ(difference(f, "Karnataka"), "50");

    // The district total.
    p.dialogs.expectInput("pune");
    p.dialogs.expect("The total of values entered for pune district is 1350", "District Total", Icon::None);
    t::click(f.lblDistrictTotal);

    // Final Submit: the other states' differences are only shown.
    expectOtherDifferences(
        "Value entered for the State Karnataka does not match. The difference is 50\r\n"
        "Value entered for the State Gujarat does not match. The difference is 200\r\n");
    expectConfirm(Answer::Yes);
    p.dialogs.expect("Do you want to view or print the form you just filled in?", "View/Print", Icon::None,
                     Answer::Yes);
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(p.loaded(), nullptr);  // closed without asking to save
    path.reset();

    // The buttons of the questions.
    for (const auto& box : p.dialogs.boxes()) {
        if (box.title == "District Name") continue;  // the input box
        if (box.title == "Confirm Submit" || box.title == "View/Print" || box.title == "Confirm Edit" ||
            box.title == "Confirm Delete" || box.title == "Section II")
            EXPECT_EQ(box.buttons, ui::Buttons::YesNo) << box.title;
        else
            EXPECT_EQ(box.buttons, ui::Buttons::OK) << box.title;
    }

    // The documents.
    EXPECT_EQ(outputs(), (std::vector<std::string>{kKey + "Avg.htm", kKey + "AvgToPrint.htm",
                                                   kKey + "AvgToPrint.pdf"}));
    EXPECT_EQ(readBytes(p.output(kKey + "AvgToPrint.htm")), readBytes(fixturePath("walk_AvgToPrint.htm")));
    EXPECT_EQ(readBytes(p.output(kKey + "Avg.htm")), readBytes(fixturePath("walk_Avg.htm")));
    const std::string pdf = p.output(kKey + "AvgToPrint.pdf");
    EXPECT_EQ(qpdfCheck(pdf), "");
    EXPECT_EQ(pdfText(pdf), readBytes(fixturePath("walk_pdf.txt")));
    EXPECT_EQ(layout.faults(kKey + "AvgToPrint.pdf"), "");
    // The partial-save set holds the submitted state.
    // (Paths of this run read "<program>".)
    for (const char* file : kSetFiles) {
        std::string saved = readBytes(p.base() + file);
        for (size_t at; (at = saved.find(p.folder.path())) != std::string::npos;)
            saved.replace(at, p.folder.path().size(), "<program>");
        EXPECT_EQ(saved, readBytes(fixturePath(std::string("walk_set_") + file))) << file;
    }

    // The browser got the printable copy as one argument (its name holds a space).
    const std::string opened = p.output(kKey + "AvgToPrint.htm") + "\n";
    EXPECT_EQ(vlmtest::awaitBytes(bin + "/browser.log", opened), opened);
}

TEST_F(AvgSubmit, WithoutTownsOnlyThePdfIsWritten) {
    auto& f = p.open();
    submitSectionI(f, "26", "1000", "500");
    enterSectionII(p, f);
    p.dialogs.expect("You cannot submit the form without inserting values for Section II",
                     "Insert Values for Section II", Icon::Critical);
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(outputs(), (std::vector<std::string>{kKey + "AvgToPrint.pdf"}));
    EXPECT_TRUE(f.cmbSec2State.hasFocus());
    EXPECT_TRUE(f.unsavedWork());
    EXPECT_EQ(qpdfCheck(p.output(kKey + "AvgToPrint.pdf")), "");
}

TEST_F(AvgSubmit, TheTownOfPublicationMustBeThereWithItsFigure) {
    auto& f = p.open();
    submitSectionI(f, "26", "1000", "500");
    enterSectionII(p, f);
    addTown(f, "Maharashtra", "Pune", "Baramati", "500");
    p.dialogs.expect("You will have to enter value for Town of Publication Pune", "Town Name", Icon::Exclamation);
    t::click(f.cmdFinalSubmit);
    EXPECT_TRUE(f.cmbSec2Town.hasFocus());

    addTown(f, "Maharashtra", "Pune", "Pune", "900");
    p.dialogs.expect("Value entered for Town of Publication Pune does not match. The difference is 100", "Town Name",
                     Icon::Exclamation);
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(outputs(), (std::vector<std::string>{kKey + "AvgToPrint.pdf"}));
}

TEST_F(AvgSubmit, TheTownFiguresAreComparedAsNumbers) {
    // "01000" in Section II against "1000" in Section I is the same figure.
    auto& f = ready("01000");
    expectOtherDifferences("Value entered for the State Karnataka does not match. The difference is 300\r\n");
    expectConfirm(Answer::No);
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(outputs(), (std::vector<std::string>{kKey + "AvgToPrint.pdf"}));
    EXPECT_EQ(p.loaded(), &f);
}

TEST_F(AvgSubmit, TheStateOfPublicationMustBeBrokenDownInFull) {
    auto& f = p.open();
    submitSectionI(f, "26", "1000", "600");
    addOtherState(f, "Southern Zone", "Karnataka", "300");
    enterSectionII(p, f);
    addTown(f, "Maharashtra", "Pune", "Pune", "1000");
    addTown(f, "Maharashtra", "Pune", "Baramati", "500");
    addTown(f, "Karnataka", "Mysuru", "Mysuru", "200");
    p.dialogs.expect("Value entered for the State of Publication Maharashtra does not match. The difference is 100",
                     "Town Name", Icon::Exclamation);
    t::click(f.cmdFinalSubmit);
    EXPECT_TRUE(f.cmdEditSec2.hasFocus());
    EXPECT_EQ(outputs(), (std::vector<std::string>{kKey + "AvgToPrint.pdf"}));
}

TEST_F(AvgSubmit, WithoutABrowserTheMemberIsToldWhereTheCopyIs) {
    auto& f = ready();
    expectOtherDifferences("Value entered for the State Karnataka does not match. The difference is 300\r\n");
    expectConfirm(Answer::Yes);
    p.dialogs.expect(Answer::Yes);
    p.dialogs.expect("Application could not find path to Internet Explorer. Please view the report named " +
                         p.output(kKey + "AvgToPrint.htm"),
                     "Internet Explorer path missing", Icon::Information);
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(p.loaded(), &f);  // the form stays open
    EXPECT_FALSE(f.unsavedWork());
    EXPECT_EQ(outputs(), (std::vector<std::string>{kKey + "Avg.htm", kKey + "AvgToPrint.htm",
                                                   kKey + "AvgToPrint.pdf"}));
    EXPECT_NE(readBytes(p.output(kKey + "AvgToPrint.htm")).find("</BODY></HTML>\r\n"), std::string::npos);
    EXPECT_NE(readBytes(p.output(kKey + "Avg.htm")).find(" </FORM></body></html>\r\n"), std::string::npos);
    // Closing now asks nothing: the submission saved the form.
    t::close(f);
    EXPECT_EQ(p.loaded(), nullptr);
}

TEST_F(AvgSubmit, ABrowserThatFailsToStartIsReportedWithWhereTheCopyIs) {
    const std::string browser = p.folder.path() + "/no such browser";
    auto& f = ready("1000", browser);
    expectOtherDifferences("Value entered for the State Karnataka does not match. The difference is 300\r\n");
    expectConfirm(Answer::Yes);
    p.dialogs.expect(Answer::Yes);
    p.dialogs.expect(Answer::OK);
    t::click(f.cmdFinalSubmit);
    ASSERT_FALSE(p.dialogs.boxes().empty());
    const auto& box = p.dialogs.boxes().back();
    EXPECT_EQ(box.title, "Error");
    EXPECT_NE(box.text.find(browser), std::string::npos) << box.text;
    EXPECT_NE(box.text.find("\r\nPlease view the report named " + p.output(kKey + "AvgToPrint.htm")), std::string::npos)
        << box.text;
}

TEST_F(AvgSubmit, ValuesAreEscapedInTheHtmlDocuments) {
    std::string members = readBytes(p.input("validmem.txt"));
    const std::string name = "Green Acre Monthly";
    members.replace(members.find(name), name.size(), "Acre & Sons <\"Monthly\">");
    writeBytes(p.input("validmem.txt"), members);
    auto& f = p.open();
    submitSectionI(f, "26", "1000", "500");
    enterSectionII(p, f);
    addTown(f, "Maharashtra", "Pune", "Pune", "1000");
    addTown(f, "Maharashtra", "Pune", "Baramati", "500");
    expectConfirm(Answer::Yes);
    p.dialogs.expect(Answer::No);
    t::click(f.cmdFinalSubmit);

    const std::string escaped = "Acre &amp; Sons &lt;&quot;Monthly&quot;&gt;";
    const std::string copy = readBytes(p.output(kKey + "AvgToPrint.htm"));
    const std::string record = readBytes(p.output(kKey + "Avg.htm"));
    EXPECT_NE(copy.find("<TD>" + escaped + "</TD>"), std::string::npos);
    EXPECT_NE(record.find("Name of the publication:" + escaped + "</B>"), std::string::npos);
    EXPECT_EQ(copy.find("Acre & Sons"), std::string::npos);
    EXPECT_EQ(record.find("Acre & Sons"), std::string::npos);
    // No other state: the record set is empty.
    EXPECT_NE(record.find("<INPUT name=firstrecordset type=hidden value=\"\">"), std::string::npos);
    // The PDF prints the name as it is.
    EXPECT_NE(pdfText(p.output(kKey + "AvgToPrint.pdf")).find("Acre & Sons <\"Monthly\">"), std::string::npos);
}

// A PDF copy that cannot be written, whether its file cannot be made or the
// disk fills while it is written, ends the submission like any document: the
// writer's box, the earlier copy byte for byte, nothing more written, the form open.
TEST_F(AvgSubmit, APdfThatCannotBeWrittenEndsTheSubmission) {
    auto& f = ready();
    const std::string pdf = p.output(kKey + "AvgToPrint.pdf");
    const std::string earlier = "%PDF-1.3 the copy of an earlier submission";
    writeBytes(pdf, earlier);
    {
        qelpdf::ScopedFileFault full(
            [](qelpdf::FileStep step, long long) { return step == qelpdf::FileStep::Write ? ENOSPC : 0; });
        p.dialogs.expect("Error: Disk full " + pdf, "Error", Icon::Critical);
        t::click(f.cmdFinalSubmit);  // no further box
    }
    EXPECT_EQ(readBytes(pdf), earlier);
    EXPECT_EQ(outputs(), (std::vector<std::string>{kKey + "AvgToPrint.pdf"}));
    EXPECT_FALSE(fs::exists(p.base() + "Labels.txt"));
    EXPECT_TRUE(f.unsavedWork());
    EXPECT_EQ(p.loaded(), &f);

    fs::remove(pdf);
    fs::create_directory(pdf);  // a folder where the copy goes
    p.dialogs.expect("Error: Path/File access error " + pdf, "Error", Icon::Critical);
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(p.loaded(), &f);
}

// The printable copy and the record are one unit: either failing leaves both
// as they were (absent here), nothing saved, the form open.
TEST_F(AvgSubmit, AFailedWriteIsReportedAndTheSubmissionEndsThere) {
    auto& f = ready();
    for (const std::string blocked : {"AvgToPrint.htm", "Avg.htm"}) {
        SCOPED_TRACE(blocked);
        fs::create_directory(p.output(kKey + blocked));  // a folder where the document goes
        p.dialogs.clear();
        expectOtherDifferences("Value entered for the State Karnataka does not match. The difference is 300\r\n");
        expectConfirm(Answer::Yes);
        p.dialogs.expect(Answer::OK);
        t::click(f.cmdFinalSubmit);
        EXPECT_EQ(p.dialogs.last().title, "Error");
        EXPECT_NE(p.dialogs.last().text.find(p.output(kKey + blocked)), std::string::npos);
        for (const std::string document : {"AvgToPrint.htm", "Avg.htm"})
            if (document != blocked) {
                EXPECT_FALSE(fs::exists(p.output(kKey + document))) << document;
            }
        EXPECT_FALSE(fs::exists(p.base() + "Labels.txt"));
        EXPECT_TRUE(f.unsavedWork());
        EXPECT_EQ(p.loaded(), &f);
        fs::remove(p.output(kKey + blocked));
    }
}

// While the member reads a box after the documents' unit, the output folder
// is free: another copy of the program saves there at once. The question after
// the commit; and the partial save's failure, shown once the documents staged
// before it are undone.
TEST_F(AvgSubmit, NoBoxKeepsTheOutputFolderBusy) {
    auto& f = ready();
    expectOtherDifferences("Value entered for the State Karnataka does not match. The difference is 300\r\n");
    expectConfirm(Answer::Yes);
    fs::create_directory(p.base() + "Labels.txt");  // the partial save cannot be made
    p.dialogs.expect(Answer::OK);
    p.dialogs.atBox("Error: ", [&] {
        EXPECT_EQ(outputs(), (std::vector<std::string>{kKey + "AvgToPrint.pdf"}));
        EXPECT_TRUE(vlmtest::anotherCopySaves(p.out));
    });
    t::click(f.cmdFinalSubmit);
    EXPECT_TRUE(p.dialogs.probed());
    EXPECT_EQ(p.dialogs.last().title, "Error");
    EXPECT_EQ(p.loaded(), &f);
    fs::remove(p.base() + "Labels.txt");

    expectOtherDifferences("Value entered for the State Karnataka does not match. The difference is 300\r\n");
    expectConfirm(Answer::Yes);
    p.dialogs.expect("Do you want to view or print the form you just filled in?", "View/Print", Icon::None,
                     Answer::No);
    p.dialogs.atBox("Do you want to view or print", [&] {
        EXPECT_EQ(outputs(), (std::vector<std::string>{kKey + "Avg.htm", kKey + "AvgToPrint.htm",
                                                       kKey + "AvgToPrint.pdf"}));
        EXPECT_TRUE(vlmtest::anotherCopySaves(p.out));
    });
    t::click(f.cmdFinalSubmit);
    EXPECT_TRUE(p.dialogs.probed());
    EXPECT_EQ(p.loaded(), nullptr);
}

// A filepath.txt whose first line is longer than any the program writes is
// told as a file that cannot be read, and the submission ends there.
TEST_F(AvgSubmit, AFilePathWithALineTooLongIsTold) {
    auto& f = ready();
    const std::string file = p.input("filepath.txt");
    writeBytes(file, std::string(2 * 1024 * 1024, 'a') + "\r\n");
    p.dialogs.expect("Error: Path/File access error " + file, "Error", Icon::Critical);
    t::click(f.cmdFinalSubmit);
    EXPECT_FALSE(p.dialogs.pending());
    EXPECT_EQ(outputs(), std::vector<std::string>{});
    EXPECT_EQ(p.loaded(), &f);
}

// Only the first line of filepath.txt names the folder: a second line longer
// than any the reader takes is never read, and the submission writes.
TEST_F(AvgSubmit, WhatFollowsTheFirstLineOfFilePathIsNotRead) {
    auto& f = ready();
    writeBytes(p.input("filepath.txt"), p.out + "\r\n" + std::string(2 * 1024 * 1024, 'a') + "\r\n");
    expectOtherDifferences("Value entered for the State Karnataka does not match. The difference is 300\r\n");
    expectConfirm(Answer::Yes);
    p.dialogs.expect(Answer::No);
    t::click(f.cmdFinalSubmit);
    EXPECT_FALSE(p.dialogs.pending());
    EXPECT_EQ(outputs(), (std::vector<std::string>{kKey + "Avg.htm", kKey + "AvgToPrint.htm",
                                                   kKey + "AvgToPrint.pdf"}));
}

// An output folder that is not set, or not there, or not a full path: one box,
// nothing written in the program's folder or the working folder, and the form
// stays open with its entries; once the folder is chosen the submission goes on.
TEST_F(AvgSubmit, WithoutAnOutputFolderNothingIsWrittenAnywhere) {
    auto& f = ready();
    vlmtest::TempFolder working("white");
    fs::create_directory(working / "out");  // what a relative "out" would name
    const vlmtest::ScopedWorkingFolder inWorking(working.path());
    const std::string gone = p.folder.path() + "/gone";
    const struct {
        std::string line, says;
    } cases[] = {
        {"\r\n", "The output folder is not set."},
        {"", "The output folder is not set."},
        {gone + "\r\n", "The output folder " + gone + " is not found."},
        {"out", "The output folder out is not found."},
    };
    for (const auto& c : cases) {
        writeBytes(p.input("filepath.txt"), c.line);
        const auto program = vlmtest::fileTree(p.folder.path()), cwd = vlmtest::fileTree(working.path());
        p.dialogs.expect(c.says + "\r\nPlease choose the output folder with \"Change file path\".", "Error",
                         Icon::Critical);
        t::click(f.cmdFinalSubmit);
        EXPECT_EQ(vlmtest::fileTree(p.folder.path()), program) << c.line;
        EXPECT_EQ(vlmtest::fileTree(working.path()), cwd) << c.line;
        EXPECT_EQ(p.loaded(), &f);
        EXPECT_TRUE(f.unsavedWork());
    }
    EXPECT_FALSE(fs::exists(gone));

    writeBytes(p.input("filepath.txt"), p.out);
    expectOtherDifferences("Value entered for the State Karnataka does not match. The difference is 300\r\n");
    expectConfirm(Answer::Yes);
    p.dialogs.expect(Answer::No);
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(outputs(), (std::vector<std::string>{kKey + "Avg.htm", kKey + "AvgToPrint.htm",
                                                   kKey + "AvgToPrint.pdf"}));
}

// A town whose name holds the record's separators stays one field of one
// record; the printable copy shows the name as it is.
TEST_F(AvgSubmit, SeparatorsInAValueKeepTheRecordWhole) {
    std::string towns = readBytes(p.input("AreaDistMstWest.txt"));
    towns.replace(towns.find("Pune,Baramati"), 13, "Pune,Bara|mati%#%X");
    writeBytes(p.input("AreaDistMstWest.txt"), towns);
    auto& f = p.open();
    submitSectionI(f, "26", "1000", "500");
    enterSectionII(p, f);
    addTown(f, "Maharashtra", "Pune", "Pune", "1000");
    addTown(f, "Maharashtra", "Pune", "Bara|mati%#%X", "500");
    expectConfirm(Answer::Yes);
    p.dialogs.expect(Answer::No);
    t::click(f.cmdFinalSubmit);

    const std::string set = vlmtest::fieldValue(readBytes(p.output(kKey + "Avg.htm")), "secondrecordset");
    EXPECT_EQ(set, "Maharashtra|Pune|Pune|1000||||%#%Maharashtra|Pune|Bara&#124;mati&#37;#&#37;X|500||||%#%");
    // Cut as the organisation cuts it: two records of eight fields.
    const auto records = vlmtest::recordsOf(set);
    ASSERT_EQ(records.size(), 2u);
    for (const auto& r : records) EXPECT_EQ(r.size(), 8u);
    EXPECT_NE(readBytes(p.output(kKey + "AvgToPrint.htm")).find("<td nowrap>Bara|mati%#%X</td>"), std::string::npos);
}

// A certificate that the member list lacks: the lookup shows the list's box and
// leaves the name empty; no document takes the list's header for it.
TEST_F(AvgSubmit, AMissingCertificateRowLeavesTheHeaderOutOfEveryDocument) {
    std::string members = readBytes(p.input("validmem.txt"));
    const size_t line = members.find("\n1001,") + 1;
    members.erase(line, members.find('\n', line) + 1 - line);
    writeBytes(p.input("validmem.txt"), members);
    p.dialogs.expect("Error: Subscript out of range " + p.input("validmem.txt"), "Error", Icon::Critical);
    auto& f = ready();
    EXPECT_EQ(f.lblPubName.caption(), "");
    expectOtherDifferences("Value entered for the State Karnataka does not match. The difference is 300\r\n");
    expectConfirm(Answer::Yes);
    p.dialogs.expect(Answer::No);
    t::click(f.cmdFinalSubmit);
    const std::string record = readBytes(p.output(kKey + "Avg.htm"));
    for (const std::string& text :
         {record, readBytes(p.output(kKey + "AvgToPrint.htm")), pdfText(p.output(kKey + "AvgToPrint.pdf"))})
        EXPECT_EQ(text.find("PubName"), std::string::npos) << text;
    EXPECT_NE(record.find("Name of the publication:</B>"), std::string::npos);
}

// The lines of a long PDF go on further pages; none is drawn past the foot.
TEST_F(AvgSubmit, ALongPdfStartsNewPages) {
    auto& f = p.open();
    submitSectionI(f, "26", "1000", "500");
    fillGrid(f.MSFlexGrid1, 40, [](int i) {
        return std::vector<std::string>{"State " + std::to_string(i), std::to_string(100 + i), "Southern Zone"};
    });
    fillGrid(f.MSFlexGrid2, 120, [](int i) {
        return std::vector<std::string>{"Maharashtra", "Pune", "Town " + std::to_string(i), std::to_string(i)};
    });
    p.app.dispatch([&] { f.createPDF(); });
    const std::string pdf = p.output(kKey + "AvgToPrint.pdf");
    EXPECT_EQ(qpdfCheck(pdf), "");

    const platform::RunResult pages = vlmtest::runTool({"qpdf", "--show-npages", pdf});
    EXPECT_EQ(pages.exitStatus, 0);
    const std::string text = pdfText(pdf);
    // Every line, in order.
    size_t at = text.find("State 0 100");
    ASSERT_NE(at, std::string::npos);
    for (int i = 1; i < 40; ++i) {
        const size_t next = text.find("State " + std::to_string(i) + " " + std::to_string(100 + i), at);
        ASSERT_NE(next, std::string::npos) << i;
        at = next;
    }
    at = text.find("Townwise distribution (Section B)", at);
    ASSERT_NE(at, std::string::npos);
    for (int i = 0; i < 120; ++i) {
        const size_t next = text.find("Maharashtra Pune Town " + std::to_string(i) + " " + std::to_string(i), at);
        ASSERT_NE(next, std::string::npos) << i;
        at = next;
    }
    EXPECT_GE(std::count(text.begin(), text.end(), '\f'), 3);  // at least three pages

    // Word boxes: nothing below the foot of an A4 page (842 points).
    int words = 0;
    for (double bottom : vlmtest::wordBottoms(pdf)) {
        EXPECT_LE(bottom, 842.0);
        ++words;
    }
    EXPECT_GT(words, 500);
}

// A publication's name full of what a word processor makes of it (curly
// quotes, dashes, accented letters), at lengths of one line to several: as a
// reader's program measures the copy, every word stands inside the right
// margin, and every character of the name is there.
TEST_F(AvgSubmit, APublicationNameOfPastedQuotesAndAccentsStandsInsideTheMarginAndWhole) {
    auto& f = p.open();
    submitSectionI(f, "26", "1000", "500");
    for (const size_t length : {60, 130, 400}) {
        SCOPED_TRACE(length);
        const std::string name = "Name " + vlmtest::pastedAtLength(length);
        f.lblPubName.setCaption(name);
        p.app.dispatch([&] { f.createPDF(); });
        const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(p.output(kKey + "AvgToPrint.pdf"));
        EXPECT_EQ(vlmtest::wordsPast(words, vlmtest::PdfLayout::kRight), "");
        EXPECT_EQ(vlmtest::lostFromWords(words, name), "");
    }
}

// Both tables with the longest names of the master files (the issue's
// ordinary "Gautam Buddha Nagar" of Greater Noida too), seven-digit figures and
// lists that cross pages: no text prints over another, passes the margins or
// the foot; every row reads whole and in order; the table's caption, marked as
// continued, and the figures' heading open each page the other states go on to.
TEST_F(AvgSubmit, TheLongestNamesReadCleanlyOnEveryPage) {
    vlmtest::PdfLayout layout;
    auto& f = p.open();
    submitSectionI(f, "26", "1000", "500");
    std::vector<std::vector<std::string>> names = vlmtest::longestAreaRows();
    names.push_back({"Uttar Pradesh", "Gautam Buddha Nagar", "Greater Noida"});
    names.push_back({"Jammu and Kashmir", "Anantnag", "Pahalgam"});
    ASSERT_EQ(names[0][0], "United States of America");
    const auto name = [&](int i) { return names[static_cast<size_t>(i) % names.size()]; };
    fillGrid(f.MSFlexGrid1, 70, [&](int i) {
        return std::vector<std::string>{name(i)[0], std::to_string(1000000 + i), "Northern Zone"};
    });
    fillGrid(f.MSFlexGrid2, 150, [&](int i) {
        std::vector<std::string> row = name(i);
        row.push_back(std::to_string(2000000 + i));
        return row;
    });
    p.app.dispatch([&] { f.createPDF(); });
    const std::string file = kKey + "AvgToPrint.pdf";
    EXPECT_EQ(layout.faults(file), "");

    // The texts as drawn, one after another: a name cut into lines reads whole.
    std::string drawn;
    std::set<int> headed, statePages;
    std::map<int, double> averageAt, continuedAt;
    for (const auto& l : layout.linesOf(file)) {
        drawn += l.text + " ";
        if (l.text == "Average") headed.insert(l.page), averageAt[l.page] = l.baseline;
        if (l.text == "Statewise Distribution in India and outside (continued)") continuedAt[l.page] = l.baseline;
    }
    size_t at = 0;
    for (int i = 0; i < 70; ++i) {
        at = drawn.find(name(i)[0] + "  " + std::to_string(1000000 + i) + " ", at);
        ASSERT_NE(at, std::string::npos) << i;
    }
    for (const auto& l : layout.linesOf(file))
        if (l.text == " 1000069") statePages.insert(l.page);
    for (int i = 0; i < 150; ++i) {
        const std::vector<std::string> row = name(i);
        at = drawn.find(row[0] + " " + row[1] + " " + row[2] + " " + std::to_string(2000000 + i) + " ", at);
        ASSERT_NE(at, std::string::npos) << i;
    }
    EXPECT_EQ(headed, (std::set<int>{1, 2}));
    EXPECT_EQ(statePages, std::set<int>{2});
    ASSERT_EQ(continuedAt.size(), 1U);
    EXPECT_EQ(continuedAt.begin()->first, 2);
    EXPECT_LT(continuedAt[2], averageAt[2]);
    // The towns go on under their caption marked as continued.
    int pages = 0;
    EXPECT_EQ(vlmtest::continuedOnEachPage(layout.linesOf(file), "Townwise distribution (Section B)", "",
                                           [](const qelpdf::DrawnText& l) { return l.font == "Courier"; }, pages),
              "");
    EXPECT_GE(pages, 2);
}

}  // namespace
