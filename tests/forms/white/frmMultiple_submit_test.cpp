// Final Submit of the multiple-days White Form: a whole return walked from the
// main window's menu and the certificate dialog to the two HTML documents, the
// PDF copy and the partial-save set; the refusals of the submission, the
// browser, HTML escaping, a failed write, and the PDF's lines and pages.
#include <algorithm>
#include <map>
#include <optional>
#include <regex>

#include "forms/white/register.h"
#include "frmMultiple_test_util.h"
#include "shell/register.h"
#include "support/pdflayout.h"
#include "support/smallfs.h"
#include "support/testsupport.h"

using namespace multitest;
namespace fs = std::filesystem;
namespace t = ui::testing;
using ui::Answer;
using ui::Icon;

namespace {

const std::string kKey = "1005July-December 2026Kolkata";
const char* const kSetFiles[] = {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                                 "Gridvals.txt", "List.txt",   "checkbox.txt",       "dtpicker.txt"};

std::string fixturePath(const std::string& name) { return vlmtest::fixturePath("white/multiple/" + name); }

// A folder of stand-in programs holding a browser that records its arguments.
std::string standInBrowser(const std::string& bin) {
    fs::create_directories(bin);
    const std::string browser = bin + "/xdg-open";
    vlmtest::writeScript(browser, "printf '%s\\n' \"$@\" > '" + bin + "/browser.log'\n");
    return browser;
}

using vlmtest::fieldValue;

// A word of a PDF with its box (points from the top left corner of the page).
struct Word {
    std::string text;
    double xMin, yMin, xMax;
};

// The words of a PDF in the order drawn.
std::vector<Word> pdfWords(const std::string& pdf) {
    const std::string html = pdf + ".html";
    EXPECT_EQ(vlmtest::runTool({"pdftotext", "-bbox", pdf, html}).exitStatus, 0);
    const std::string boxes = readBytes(html);
    const std::regex word("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    std::vector<Word> out;
    for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word); it != std::sregex_iterator(); ++it)
        out.push_back({(*it)[4], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
    return out;
}

// Rows added to a grid as the form adds them, before its empty last row.
template <typename Row>
void fillGrid(ui::Grid& g, int rows, Row row) {
    for (int i = 0; i < rows; ++i) {
        g.addItem("");
        const std::vector<std::string> cells = row(i);
        for (int c = 0; c < g.cols(); ++c) g.setTextMatrix(g.rows() - 2, c, cells[static_cast<size_t>(c)]);
    }
}

}  // namespace

class MultipleSubmit : public MultipleTest {
protected:
    std::string out = folder.path() + "/out";

    MultipleSubmit() {
        fs::create_directories(out);
        writeBytes(input("filepath.txt"), out + "\r\n");
    }

    std::string output(const std::string& name) const { return out + "/" + name; }

    // The documents in the output folder (the text files of the PDF checks left out).
    std::vector<std::string> outputs() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(out))
            if (e.path().extension() != ".txt" && e.path().extension() != ".html")
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Section I for Average, Weekday and Sunday, Kerala (450, Weekday empty,
    // 200), Section II; West Bengal broken down in full into the town of
    // publication, Howrah and Other Places; Kerala only in part.
    forms::frmMultiple& ready() {
        forms::frmMultiple& f = open();
        sectionOne();
        addOtherState("Southern Zone", "Kerala", {"450", "", "200"});
        openSectionII();
        addTown("West Bengal", "Kolkata", "Kolkata", {"500", "400", "300"});
        addTown("West Bengal", "Howrah", "Howrah", {"700", "500", "400"});
        addTown("West Bengal", "Kolkata", "Other Places", {"300", "300", "200"});
        addTown("Kerala", "Ernakulam", "Kochi", {"450"});
        return f;
    }

    void expectConfirm(Answer a) {
        dialogs.expect("Do you want to submit the form?\r\nPlease check all the enteries before submitting the form.",
                       "Confirm Submit", Icon::None, a);
    }
    void expectKeralaSunday() {
        dialogs.expect("The value for the state Kerala for circulation -> Sunday does not match. The difference is "
                       "200\r\n",
                       "Difference", Icon::Information);
    }
};

// A whole return as a member walks it: the main window's White Form menu, the
// certificate dialog, Section I for Average and Sunday, three other states,
// Section II with its refusals, a deletion and edits, Final Submit twice.
TEST_F(MultipleSubmit, AWholeReturn) {
    vlmtest::PdfLayout layout;
    const std::string bin = folder.path() + "/bin";
    const std::string browser = standInBrowser(bin);
    auto path = std::make_optional<vlmtest::ScopedEnv>("PATH", bin);
    shell::registerForms(*app);
    forms::registerWhiteForms(*app);

    // The main window, its White Form menu, the certificate dialog.
    ui::Form& main = *app->formByName("frmMainmdi");
    app->dispatch([&] { main.show(); });
    t::menu(main.control<ui::Menu>("mnuwhitefrm"));
    ui::Form& dialog = t::loaded(*app, "frmAcceptVals");
    t::type(dialog.control<ui::TextBox>("txtCertNum"), "1005");
    t::click(dialog.control<ui::CommandButton>("cmdSubmit"));
    t::type(dialog.control<ui::TextBox>("txtPwd"), "Daybreak@JD26");
    dialogs.expect("Please select Edition", "prjVLM", Icon::None);
    t::click(dialog.control<ui::CommandButton>("cmdSubmit"));
    for (ui::Control* o : dialog.elements("opt"))
        if (static_cast<ui::OptionButton*>(o)->caption() == "Kolkata") t::click(*o);
    t::click(dialog.control<ui::CommandButton>("cmdSubmit"));
    ASSERT_TRUE(loaded());
    forms::frmMultiple& f = form();
    EXPECT_TRUE(f.isActive());
    EXPECT_EQ(app->loadedForm("frmAcceptVals"), nullptr);
    EXPECT_EQ(f.txtPathToIE.text(), browser);
    EXPECT_EQ(f.lblPubName.caption(), "Eastern Daybreak");

    // Section I: Average and Sunday.
    chooseCirculations({2});
    typeRow(Entry::TownOfPub, {"500", "", "300"});
    t::click(f.cmdTownOfPubSubmit);
    typeRow(Entry::PubDays, {"26", "", "4"});
    t::click(f.cmdSubForNumPubDays);
    t::pick(*f.circulation(2).picker, platform::DateTime{2026, 12, 20});
    t::click(f.cmdSubmitForDates);
    typeRow(Entry::StateOfPub, {"1000", "", "600"});
    t::click(f.cmdSubForStateOfPub);

    // Other states; Goa stays below the threshold of 100.
    addOtherState("Southern Zone", "Kerala", {"450", "", "200"});
    addOtherState("Eastern Zone", "Assam", {"120", "", "80"});
    addOtherState("Western Zone", "Goa", {"50", "", "0"});
    EXPECT_EQ(f.lblavgpdcir.caption(), "2120");

    // Section II.
    openSectionII();
    EXPECT_EQ(items(f.cmbSec2State), (std::vector<std::string>{"Select a State", "West Bengal", "Kerala", "Assam"}));
    auto refused = [&](const std::string& message) { dialogs.expect(message, "Values", Icon::Information); };
    refused("You cannot enter value  450. It has to be equal to 500");
    addTown("West Bengal", "Kolkata", "Kolkata", {"450", "", "300"});
    typeRow(Entry::Section2, {"500"});
    t::click(f.cmdAddSec2);
    refused("You cannot enter value less than 100");
    addTown("West Bengal", "Howrah", "Howrah", {"50"});
    typeRow(Entry::Section2, {"300", "", "200"});
    t::click(f.cmdAddSec2);
    refused("You cannot enter value more than 700");
    addTown("West Bengal", "Nadia", "Kalyani", {"800", "", "350"});
    typeRow(Entry::Section2, {"400"});
    t::click(f.cmdAddSec2);
    addTown("West Bengal", "Kolkata", "Other Places", {"300", "", "50"});
    EXPECT_EQ(difference("West Bengal", "Average"), "0");
    EXPECT_EQ(difference("West Bengal", "Sunday"), "0");
    addTown("Kerala", "Ernakulam", "Kochi", {"300", "", "150"});
    refused("You cannot enter value less than 100");
    addTown("Kerala", "Ernakulam", "Other Places", {"50"});
    typeRow(Entry::Section2, {"150"});
    t::click(f.cmdAddSec2);
    addTown("Assam", "Kamrup Metropolitan", "Guwahati", {"120"});
    dialogs.expect("You have already entered value for West Bengal -> Howrah -> Howrah", "prjVLM", Icon::None);
    addTown("West Bengal", "Howrah", "Howrah", {"100"});
    t::type(box(0, Entry::Section2), "");

    // A deletion gives Kochi's figures back to Kerala.
    t::clickCell(f.MSFlexGrid2, townRow("Kochi"), 0);
    dialogs.expect("Do you want to delete values for State -> Kerala District -> Ernakulam Town -> Kochi",
                   "Confirm Delete", Icon::None, Answer::Yes);
    t::click(f.cmdDelSec2);
    EXPECT_EQ(difference("Kerala", "Average"), "300");
    EXPECT_EQ(difference("Kerala", "Sunday"), "200");

    // An edit leaves 50 of West Bengal's Sunday unallotted: Final Submit refuses.
    auto startEdit = [&](const std::string& town, int col, const std::string& question) {
        t::clickCell(f.MSFlexGrid2, townRow(town), col);
        dialogs.expect(question, "Confirm Edit", Icon::None, Answer::Yes);
        t::click(f.cmdEditSec2);
    };
    auto update = [&](const std::string& figure) {
        t::type(f.txtEditSec2, figure);
        t::click(f.cmdEditSec2);
    };
    auto edit = [&](const std::string& town, int col, const std::string& question, const std::string& figure) {
        startEdit(town, col, question);
        update(figure);
    };
    edit("Kalyani", 5,
         "Do you want to edit value 350 for circulation -> Sunday for State -> West Bengal District -> Nadia Town -> "
         "Kalyani",
         "300");
    EXPECT_EQ(difference("West Bengal", "Sunday"), "50");
    dialogs.expect("The value for the state West Bengal for circulation -> Sunday does not match. The difference is 50",
                   "Difference", Icon::Information);
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(app->focused(), &f.cmbSec2Town);
    EXPECT_EQ(outputs(), (std::vector<std::string>{kKey + "MultiToPrint.pdf"}));

    // Other Places takes the 50; Howrah cannot grow any more.
    edit("Other Places", 5,
         "Do you want to edit value 50 for circulation -> Sunday for State -> West Bengal District -> Kolkata Town -> "
         "Other Places",
         "100");
    EXPECT_EQ(difference("West Bengal", "Sunday"), "0");
    startEdit("Howrah", 3,
              "Do you want to edit value 300 for circulation -> Average for State -> West Bengal District -> Howrah "
              "Town -> Howrah");
    dialogs.expect("You Cannot enter this value.", "Negative Value", Icon::Information);
    update("400");
    update("300");
    EXPECT_EQ(f.cmdEditSec2.caption(), "Edit");

    // Final Submit: Kerala's differences are shown, and the submission goes on.
    dialogs.expect("The value for the state Kerala for circulation -> Average does not match. The difference is 300\r\n"
                   "The value for the state Kerala for circulation -> Sunday does not match. The difference is 200\r\n",
                   "Difference", Icon::Information);
    expectConfirm(Answer::Yes);
    dialogs.expect("Do you want to view or print the form you just filled in?", "View/Print", Icon::None, Answer::Yes);
    t::click(f.cmdFinalSubmit);
    EXPECT_FALSE(loaded());  // closed without asking to save
    path.reset();

    for (const auto& b : dialogs.boxes()) {
        const bool question = b.title == "Confirm Submit" || b.title == "View/Print" || b.title == "Confirm Edit" ||
                              b.title == "Confirm Delete" || b.title == "Section II";
        EXPECT_EQ(b.buttons, question ? ui::Buttons::YesNo : ui::Buttons::OK) << b.title;
    }

    // The documents, byte for byte.
    EXPECT_EQ(outputs(),
              (std::vector<std::string>{kKey + "Multi.htm", kKey + "MultiToPrint.htm", kKey + "MultiToPrint.pdf"}));
    const std::string record = readBytes(output(kKey + "Multi.htm"));
    EXPECT_EQ(readBytes(output(kKey + "MultiToPrint.htm")), readBytes(fixturePath("walk_MultiToPrint.htm")));
    EXPECT_EQ(record, readBytes(fixturePath("walk_Multi.htm")));
    // Every field of a record is followed by "|", so each record ends in "|%#%";
    // the circulations not chosen are there too.
    EXPECT_EQ(fieldValue(record, "publday"), "26|-|4|-|-|-|-|-|-|%#%");
    EXPECT_EQ(fieldValue(record, "townpubrecordset"), "500|0|300|0|0|0|0|0|0|%#%");
    EXPECT_EQ(fieldValue(record, "stpubrecordset"), "1000|0|600|0|0|0|0|0|0|%#%");
    EXPECT_EQ(fieldValue(record, "firstrecordset"),
              "Kerala|450||200|||||||%#%Assam|120||80|||||||%#%Goa|50||0|||||||%#%");
    EXPECT_EQ(fieldValue(record, "isdaterecordset"),
              "weekday|-%#%sunday|20/12/2026%#%Mon|-%#%Tue|-%#%Wed|-%#%Thu|-%#%Fri|-%#%Sat|-%#%");
    const std::string towns = fieldValue(record, "secondrecordset");
    EXPECT_TRUE(towns.ends_with("%#%Assam|Kamrup Metropolitan|Guwahati|120|0|0|0|0|0|0|0|0|%#%")) << towns;
    size_t records = 0;
    for (size_t at = towns.find("|%#%"); at != std::string::npos; at = towns.find("|%#%", at + 1)) ++records;
    EXPECT_EQ(records, 6u);

    const std::string pdf = output(kKey + "MultiToPrint.pdf");
    EXPECT_EQ(qpdfCheck(pdf), "");
    EXPECT_EQ(pdfText(pdf), readBytes(fixturePath("walk_pdf.txt")));
    EXPECT_EQ(layout.faults(kKey + "MultiToPrint.pdf"), "");

    // The partial-save set holds the submitted state (paths of this run read "<program>").
    for (const char* file : kSetFiles) {
        std::string saved = readBytes(base() + file);
        for (size_t at; (at = saved.find(folder.path())) != std::string::npos;)
            saved.replace(at, folder.path().size(), "<program>");
        EXPECT_EQ(saved, readBytes(fixturePath(std::string("walk_set_") + file))) << file;
    }

    // The browser got the printable copy as one argument.
    const std::string opened = output(kKey + "MultiToPrint.htm") + "\n";
    EXPECT_EQ(vlmtest::awaitBytes(bin + "/browser.log", opened), opened);
}

// Reopened from its saved set, the form waits for Section II; the PDF copy is
// written all the same.
TEST_F(MultipleSubmit, AfterAReopeningSectionIIMustBePressedAgain) {
    forms::frmMultiple& f = ready();
    partialSave();
    t::close(f);
    forms::frmMultiple& g = reopen();
    dialogs.expect("Click Section II if you were in Section II when you last saved the form", "SectionII",
                   Icon::Information);
    t::click(g.cmdFinalSubmit);
    EXPECT_EQ(outputs(), (std::vector<std::string>{kKey + "MultiToPrint.pdf"}));
    EXPECT_EQ(qpdfCheck(output(kKey + "MultiToPrint.pdf")), "");
    EXPECT_TRUE(loaded());

    openSectionII();
    expectKeralaSunday();
    expectConfirm(Answer::No);
    t::click(g.cmdFinalSubmit);
    EXPECT_EQ(outputs(), (std::vector<std::string>{kKey + "MultiToPrint.pdf"}));
}

TEST_F(MultipleSubmit, WithoutTownsOnlyThePdfIsWritten) {
    forms::frmMultiple& f = open();
    sectionOne();
    openSectionII();
    dialogs.expect("You cannot submit the form without inserting values for Section II",
                   "Insert Values for Section II", Icon::Critical);
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(outputs(), (std::vector<std::string>{kKey + "MultiToPrint.pdf"}));
    EXPECT_EQ(app->focused(), &f.cmbSec2State);
    EXPECT_TRUE(f.unsavedWork());
}

// Section II opened before the town of publication's Section I row was
// submitted holds no difference rows for it: the submission compares its row
// with the Section I figures.
TEST_F(MultipleSubmit, TheTownOfPublicationIsCheckedAgainstSectionI) {
    forms::frmMultiple& f = open();
    chooseCirculations({1, 2});
    openSectionII();
    addTown("West Bengal", "Kolkata", "Kolkata", {"500", "400", "250"});
    typeRow(Entry::TownOfPub, {"500", "400", "300"});
    t::click(f.cmdTownOfPubSubmit);
    dialogs.expect("Value for the circulation -> Sunday for Town of Publication -> Kolkata does not match",
                   "Difference", Icon::Information);
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(outputs(), (std::vector<std::string>{kKey + "MultiToPrint.pdf"}));
}

TEST_F(MultipleSubmit, WithoutABrowserTheMemberIsToldWhereTheCopyIs) {
    forms::frmMultiple& f = ready();
    t::clickCell(f.MSFlexGrid2, townRow("Kochi"), 0);
    dialogs.expect(Answer::Yes);
    t::click(f.cmdDelSec2);
    addTown("Kerala", "Ernakulam", "Kochi", {"450", "", "200"});
    f.txtPathToIE.setText("");
    // All differences 0: no Difference box.
    expectConfirm(Answer::Yes);
    dialogs.expect(Answer::Yes);
    dialogs.expect("Application could not find path to Internet Explorer. Please view the report named " +
                       output(kKey + "MultiToPrint.htm"),
                   "Internet Explorer path missing", Icon::Information);
    t::click(f.cmdFinalSubmit);
    EXPECT_TRUE(loaded());  // the form stays open
    EXPECT_FALSE(f.unsavedWork());
    EXPECT_EQ(outputs(),
              (std::vector<std::string>{kKey + "Multi.htm", kKey + "MultiToPrint.htm", kKey + "MultiToPrint.pdf"}));
    EXPECT_NE(readBytes(output(kKey + "MultiToPrint.htm")).find("</table></DIV>\r\n</BODY></HTML>\r\n"),
              std::string::npos);
    EXPECT_TRUE(fs::exists(base() + "Labels.txt"));
    // Closing now asks nothing: the submission saved the form.
    t::close(f);
    EXPECT_FALSE(loaded());
}

TEST_F(MultipleSubmit, NoToTheViewQuestionClosesTheForm) {
    forms::frmMultiple& f = ready();
    expectKeralaSunday();
    expectConfirm(Answer::Yes);
    dialogs.expect("Do you want to view or print the form you just filled in?", "View/Print", Icon::None, Answer::No);
    t::click(f.cmdFinalSubmit);
    EXPECT_FALSE(loaded());
    EXPECT_EQ(outputs().size(), 3u);
}

TEST_F(MultipleSubmit, ValuesAreEscapedInTheHtmlDocuments) {
    std::string members = readBytes(input("validmem.txt"));
    const std::string name = "Eastern Daybreak";
    members.replace(members.find(name), name.size(), "Daybreak & Sons <\"Eastern\">");
    writeBytes(input("validmem.txt"), members);
    forms::frmMultiple& f = ready();
    expectKeralaSunday();
    expectConfirm(Answer::Yes);
    dialogs.expect(Answer::No);
    t::click(f.cmdFinalSubmit);

    const std::string escaped = "Daybreak &amp; Sons &lt;&quot;Eastern&quot;&gt;";
    const std::string copy = readBytes(output(kKey + "MultiToPrint.htm"));
    const std::string record = readBytes(output(kKey + "Multi.htm"));
    EXPECT_NE(copy.find("<TD>" + escaped + "</TD>"), std::string::npos);
    EXPECT_NE(record.find("Name of the publication:" + escaped + "</B>"), std::string::npos);
    EXPECT_EQ(copy.find("Daybreak & Sons"), std::string::npos);
    EXPECT_EQ(record.find("Daybreak & Sons"), std::string::npos);
    // The PDF prints the name as it is.
    EXPECT_NE(pdfText(output(kKey + "MultiToPrint.pdf")).find("Daybreak & Sons <\"Eastern\">"), std::string::npos);
}

// The printable copy and the record are one unit: either failing leaves both
// as they were (absent here), nothing saved, the form open.
TEST_F(MultipleSubmit, AFailedWriteIsReportedAndTheSubmissionEndsThere) {
    forms::frmMultiple& f = ready();
    for (const std::string blocked : {"MultiToPrint.htm", "Multi.htm"}) {
        SCOPED_TRACE(blocked);
        fs::create_directory(output(kKey + blocked));  // a folder where the document goes
        dialogs.clear();
        expectKeralaSunday();
        expectConfirm(Answer::Yes);
        dialogs.expect(Answer::OK);
        t::click(f.cmdFinalSubmit);
        EXPECT_EQ(dialogs.last().title, "Error");
        EXPECT_EQ(dialogs.last().icon, Icon::Critical);
        EXPECT_NE(dialogs.last().text.find(output(kKey + blocked)), std::string::npos);
        for (const std::string document : {"MultiToPrint.htm", "Multi.htm"})
            if (document != blocked) {
                EXPECT_FALSE(fs::exists(output(kKey + document))) << document;
            }
        EXPECT_FALSE(fs::exists(base() + "Labels.txt"));
        EXPECT_TRUE(f.unsavedWork());
        EXPECT_TRUE(loaded());
        fs::remove(output(kKey + blocked));
    }
}

// A publication's name full of what a word processor makes of it (curly
// quotes, dashes, accented letters), at lengths of one line to several: as a
// reader's program measures the copy, every word stands inside the right
// margin, and every character of the name is there.
TEST_F(MultipleSubmit, APublicationNameOfPastedQuotesAndAccentsStandsInsideTheMarginAndWhole) {
    forms::frmMultiple& f = ready();
    for (const size_t length : {60, 130, 400}) {
        SCOPED_TRACE(length);
        const std::string name = "Name " + vlmtest::pastedAtLength(length);
        f.lblPubName.setCaption(name);
        app->dispatch([&] { f.createPDF(); });
        const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(output(kKey + "MultiToPrint.pdf"));
        EXPECT_EQ(vlmtest::wordsPast(words, vlmtest::PdfLayout::kRight), "");
        // Its lines stand one under the other, above the edition's line.
        const auto edition = std::find_if(words.begin(), words.end(), [](const auto& w) { return w.text == "Edition"; });
        ASSERT_NE(edition, words.end());
        std::vector<vlmtest::PdfWord> above;
        for (const auto& w : words)
            if (w.page == 1 && w.yMax <= edition->yMin) above.push_back(w);
        EXPECT_EQ(vlmtest::wordsLost(above, name), "");
        EXPECT_EQ(vlmtest::wordsPrintedOverOthers(output(kKey + "MultiToPrint.pdf")), "");
    }
}

// The publication's name, centred and cut into lines one under the other, at
// 20 to 400 characters: as a reader's program measures the copy, a line
// breaks only where the next word would not fit its room (the cell's 565
// points less its margins of 3), and no word stands past the margins or over
// another.
TEST_F(MultipleSubmit, APublicationNameBreaksOnlyWhereTheNextWordWouldNotFit) {
    forms::frmMultiple& f = ready();
    constexpr double room = 565 - 2 * 3, space = 2.78;  // a space of Helvetica 10
    const std::string pdf = output(kKey + "MultiToPrint.pdf");
    int breaks = 0;
    for (size_t length = 20; length <= 400; length += 10) {
        SCOPED_TRACE(length);
        f.lblPubName.setCaption(vlmtest::typedAtLength(
            length, "Eastern Daybreak and the Evening Courier of the Hill Districts, Sunday edition with supplements"));
        app->dispatch([&] { f.createPDF(); });
        const std::vector<vlmtest::PdfWord> words = vlmtest::pdfWords(pdf);
        const auto at = [&](const std::string& text) {
            return std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.text == text; });
        };
        const auto name = at("Name"), edition = at("Edition");
        ASSERT_NE(name, words.end());
        ASSERT_NE(edition, words.end());
        // The name's lines, from "Name of the publication :" down to the edition's line.
        std::vector<std::vector<vlmtest::PdfWord>> lines;
        for (auto w = name; w != edition; ++w) {
            if (lines.empty() || w->yMin > lines.back().front().yMin + 1) lines.emplace_back();
            lines.back().push_back(*w);
        }
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            ++breaks;
            const double width = lines[i].back().xMax - lines[i].front().xMin;
            const vlmtest::PdfWord& next = lines[i + 1].front();
            EXPECT_GT(width + space + (next.xMax - next.xMin), room - 1)
                << "line " << i + 1 << " ends before \"" << next.text << "\", which would fit after it";
        }
        EXPECT_EQ(vlmtest::wordsPast(words, vlmtest::PdfLayout::kRight), "");
        for (const auto& w : words) EXPECT_GE(w.xMin, vlmtest::PdfLayout::kLeft - 0.5) << w.text;
        EXPECT_EQ(vlmtest::wordsPrintedOverOthers(pdf), "");
    }
    EXPECT_GT(breaks, 20);
}

// The disk fills while the PDF copy is written: the writer's box, the earlier
// copy byte for byte, nothing more written, the form open.
TEST_F(MultipleSubmit, APdfCopyThatFillsTheDiskHalfWayEndsTheSubmission) {
    forms::frmMultiple& f = ready();
    app->dispatch([&] { f.createPDF(); });
    const std::string pdf = output(kKey + "MultiToPrint.pdf");
    const std::string earlier = readBytes(pdf);
    ASSERT_GT(earlier.size(), 6144u) << "more than the room left below";
    fs::remove(pdf);
    vlmtest::SmallFileSystem disk(out, 64);
    if (!disk.available()) GTEST_SKIP() << "needs root to mount a small file system";
    writeBytes(pdf, earlier);
    disk.fill("filler.txt", 4096);  // room for a part of the new copy only

    dialogs.expect("Error: Disk full " + pdf, "Error", Icon::Critical);
    t::click(f.cmdFinalSubmit);  // no further box
    EXPECT_EQ(readBytes(pdf), earlier);
    EXPECT_EQ(outputs(), (std::vector<std::string>{kKey + "MultiToPrint.pdf"}));
    EXPECT_FALSE(fs::exists(base() + "Labels.txt"));
    EXPECT_TRUE(f.unsavedWork());
    EXPECT_TRUE(loaded());
}

// An output folder that is not set, or not there, or not a full path: one box,
// nothing written in the program's folder or the working folder, and the form
// stays open with its entries; once the folder is chosen the submission goes on.
TEST_F(MultipleSubmit, WithoutAnOutputFolderNothingIsWrittenAnywhere) {
    forms::frmMultiple& f = ready();
    vlmtest::TempFolder working("white-multiple");
    fs::create_directory(working / "out");  // what a relative "out" would name
    const vlmtest::ScopedWorkingFolder inWorking(working.path());
    const std::string gone = folder.path() + "/gone";
    const struct {
        std::string line, says;
    } cases[] = {
        {"\r\n", "The output folder is not set."},
        {gone, "The output folder " + gone + " is not found."},
        {"out\r\n", "The output folder out is not found."},
    };
    for (const auto& c : cases) {
        writeBytes(input("filepath.txt"), c.line);
        const auto program = vlmtest::fileTree(folder.path()), cwd = vlmtest::fileTree(working.path());
        dialogs.expect(c.says + "\r\nPlease choose the output folder with \"Change file path\".", "Error",
                       Icon::Critical);
        t::click(f.cmdFinalSubmit);
        EXPECT_EQ(vlmtest::fileTree(folder.path()), program) << c.line;
        EXPECT_EQ(vlmtest::fileTree(working.path()), cwd) << c.line;
        EXPECT_TRUE(loaded());
        EXPECT_TRUE(f.unsavedWork());
    }
    EXPECT_FALSE(fs::exists(gone));

    writeBytes(input("filepath.txt"), out + "\r\n");
    expectKeralaSunday();
    expectConfirm(Answer::Yes);
    dialogs.expect(Answer::No);
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(outputs(),
              (std::vector<std::string>{kKey + "Multi.htm", kKey + "MultiToPrint.htm", kKey + "MultiToPrint.pdf"}));
}

// A town whose name holds the record's separators stays one field of one
// record; the printable copy shows the name as it is.
TEST_F(MultipleSubmit, SeparatorsInAValueKeepTheRecordWhole) {
    std::string towns = readBytes(input("AreaDistMstEast.txt"));
    towns.replace(towns.find("Howrah,Howrah"), 13, "Howrah,How|rah%#%X");
    writeBytes(input("AreaDistMstEast.txt"), towns);
    forms::frmMultiple& f = open();
    sectionOne();
    openSectionII();
    addTown("West Bengal", "Kolkata", "Kolkata", {"500", "400", "300"});
    addTown("West Bengal", "Howrah", "How|rah%#%X", {"1000", "800", "600"});
    expectConfirm(Answer::Yes);
    dialogs.expect(Answer::No);
    t::click(f.cmdFinalSubmit);

    const std::string set = fieldValue(readBytes(output(kKey + "Multi.htm")), "secondrecordset");
    EXPECT_NE(set.find("|How&#124;rah&#37;#&#37;X|"), std::string::npos) << set;
    // Cut as the organisation cuts it: two records, each of twelve fields and
    // the empty piece after the last "|".
    const auto records = vlmtest::recordsOf(set);
    ASSERT_EQ(records.size(), 2u) << set;
    for (const auto& r : records) EXPECT_EQ(r.size(), 13u) << set;
    EXPECT_EQ(records[1][2], "How&#124;rah&#37;#&#37;X");
    EXPECT_NE(readBytes(output(kKey + "MultiToPrint.htm")).find("<td nowrap>How|rah%#%X</td>"), std::string::npos);
}

// A certificate that the member list lacks: the lookup shows the list's box and
// leaves the name empty; no document takes the list's header for it.
TEST_F(MultipleSubmit, AMissingCertificateRowLeavesTheHeaderOutOfEveryDocument) {
    std::string members = readBytes(input("validmem.txt"));
    const size_t line = members.find("\n1005,") + 1;
    members.erase(line, members.find('\n', line) + 1 - line);
    writeBytes(input("validmem.txt"), members);
    dialogs.expect("Error: Subscript out of range " + input("validmem.txt"), "Error", Icon::Critical);
    forms::frmMultiple& f = ready();
    EXPECT_EQ(f.lblPubName.caption(), "");
    expectKeralaSunday();
    expectConfirm(Answer::Yes);
    dialogs.expect(Answer::No);
    t::click(f.cmdFinalSubmit);
    const std::string record = readBytes(output(kKey + "Multi.htm"));
    for (const std::string& text :
         {record, readBytes(output(kKey + "MultiToPrint.htm")), pdfText(output(kKey + "MultiToPrint.pdf"))})
        EXPECT_EQ(text.find("PubName"), std::string::npos) << text;
    EXPECT_NE(record.find("Name of the publication:</B>"), std::string::npos);
}

// An other state takes ten lines 10 points apart (its name, then Average to
// Saturday, blank for a circulation not chosen); the average line follows one
// line further down, the Section B heading two lines after it.
TEST_F(MultipleSubmit, ThePdfCopyPlacesItsLines) {
    forms::frmMultiple& f = open();
    chooseCirculations({2});
    typeRow(Entry::TownOfPub, {"500", "", "300"});
    t::click(f.cmdTownOfPubSubmit);
    // The last drawn word of each text.
    auto words = [&] {
        app->dispatch([&] { f.createPDF(); });
        std::map<std::string, Word> last;
        for (const Word& w : pdfWords(output(kKey + "MultiToPrint.pdf"))) last.insert_or_assign(w.text, w);
        return last;
    };
    auto top = [](const std::map<std::string, Word>& m, const std::string& w) { return m.at(w).yMin; };
    std::map<std::string, Word> page = words();
    EXPECT_DOUBLE_EQ(top(page, "Net") - top(page, "In"), 20);
    EXPECT_DOUBLE_EQ(top(page, "Townwise") - top(page, "Net"), 20);

    addOtherState("Southern Zone", "Kerala", {"400", "", "200"});
    page = words();
    EXPECT_DOUBLE_EQ(top(page, "Kerala") - top(page, "In"), 10);
    EXPECT_DOUBLE_EQ(top(page, "400") - top(page, "Kerala"), 10);
    EXPECT_DOUBLE_EQ(top(page, "200") - top(page, "Kerala"), 30);
    EXPECT_DOUBLE_EQ(top(page, "Net") - top(page, "Kerala"), 110);
    // The average figure stands clear of its caption, on its line.
    ASSERT_EQ(f.lblavgpdcir.caption(), "900");
    EXPECT_GT(page.at("900").xMin, page.at("Circulation").xMax);
    EXPECT_DOUBLE_EQ(top(page, "900"), top(page, "Net"));
    // The zone column is never written; the audit period only names the file.
    EXPECT_EQ(page.count("Zone"), 0u);
    EXPECT_EQ(page.count("July-December"), 0u);
}

// The lines of a long copy go on further pages; none is drawn past the foot.
TEST_F(MultipleSubmit, ALongPdfStartsNewPages) {
    forms::frmMultiple& f = open();
    chooseCirculations({1, 2, 3, 4, 5, 6, 7, 8});
    fillGrid(f.MSFlexGrid1, 12, [](int i) {
        std::vector<std::string> cells{"State " + std::to_string(i)};
        for (int c = 0; c < 9; ++c) cells.push_back(std::to_string(1000 + 10 * i + c));
        cells.push_back("Southern Zone");
        return cells;
    });
    fillGrid(f.MSFlexGrid2, 40, [](int i) {
        std::vector<std::string> cells{"West Bengal", "Howrah", "Town " + std::to_string(i)};
        for (int c = 0; c < 9; ++c) cells.push_back(std::to_string(100 * i + c));
        return cells;
    });
    app->dispatch([&] { f.createPDF(); });
    const std::string pdf = output(kKey + "MultiToPrint.pdf");
    EXPECT_EQ(qpdfCheck(pdf), "");

    // Every line, in order.
    const std::string text = pdfText(pdf);
    size_t at = 0;
    for (int i = 0; i < 12; ++i)
        for (int c = -1; c < 9; ++c) {
            const std::string line = c < 0 ? "State " + std::to_string(i) : std::to_string(1000 + 10 * i + c);
            const size_t next = text.find(line + "\n", at);
            ASSERT_NE(next, std::string::npos) << line;
            at = next;
        }
    at = text.find("Townwise distribution (Section B)", at);
    ASSERT_NE(at, std::string::npos);
    for (int i = 0; i < 40; ++i) {
        size_t next = text.find("West Bengal Howrah Town " + std::to_string(i) + "\n", at);
        ASSERT_NE(next, std::string::npos) << i;
        for (int c = 0; c < 9; ++c) {
            next = text.find("\n" + std::to_string(100 * i + c) + "\n", next);
            ASSERT_NE(next, std::string::npos) << i << " " << c;
        }
        at = next;
    }
    EXPECT_GE(std::count(text.begin(), text.end(), '\f'), 5);  // at least five pages

    // Nothing below the foot of an A4 page (842 points).
    int words = 0;
    for (double bottom : vlmtest::wordBottoms(pdf)) {
        EXPECT_LE(bottom, 842.0);
        ++words;
    }
    EXPECT_GT(words, 500);
}

// Both tables with the longest names of the master files, seven-digit figures
// and lists that cross pages: no text prints over another, passes the margins
// or the foot, and every town reads whole and in order, its figures under it.
TEST_F(MultipleSubmit, TheLongestNamesReadCleanlyOnEveryPage) {
    vlmtest::PdfLayout layout;
    forms::frmMultiple& f = open();
    chooseCirculations({1, 2, 3, 4, 5, 6, 7, 8});
    std::vector<std::vector<std::string>> names = vlmtest::longestAreaRows();
    names.push_back({"Uttar Pradesh", "Gautam Buddha Nagar", "Greater Noida"});
    names.push_back({"Jammu and Kashmir", "Anantnag", "Pahalgam"});
    const auto name = [&](int i) { return names[static_cast<size_t>(i) % names.size()]; };
    const auto figure = [](int i, int c) { return std::to_string(1000000 + 10 * i + c); };
    fillGrid(f.MSFlexGrid1, 12, [&](int i) {
        std::vector<std::string> cells{name(i)[0]};
        for (int c = 0; c < 9; ++c) cells.push_back(figure(i, c));
        cells.push_back("Northern Zone");
        return cells;
    });
    fillGrid(f.MSFlexGrid2, 60, [&](int i) {
        std::vector<std::string> cells = name(i);
        for (int c = 0; c < 9; ++c) cells.push_back(figure(i, c));
        return cells;
    });
    app->dispatch([&] { f.createPDF(); });
    const std::string file = kKey + "MultiToPrint.pdf";
    EXPECT_EQ(layout.faults(file), "");

    // The texts as drawn, one after another: a name cut into lines reads whole.
    std::string drawn;
    for (const auto& l : layout.linesOf(file)) drawn += l.text + " ";
    size_t at = drawn.find("Townwise distribution (Section B)");
    ASSERT_NE(at, std::string::npos);
    for (int i = 0; i < 60; ++i) {
        std::string row = name(i)[0] + " " + name(i)[1] + " " + name(i)[2] + " ";
        for (int c = 0; c < 9; ++c) row += figure(i, c) + " ";
        at = drawn.find(row, at);
        ASSERT_NE(at, std::string::npos) << row;
    }
    // Each list goes on under its caption marked as continued.
    const struct {
        const char* caption;
        const char* next;
    } lists[] = {{"In other States", "Average Net Paid Circulation"}, {"Townwise distribution (Section B)", ""}};
    for (const auto& l : lists) {
        int pages = 0;
        EXPECT_EQ(vlmtest::continuedOnEachPage(layout.linesOf(file), l.caption, l.next,
                                               [](const qelpdf::DrawnText&) { return true; }, pages),
                  "")
            << l.caption;
        EXPECT_GE(pages, 2) << l.caption;
    }
}

// The average total at the limit of the boxes (15 significant digits): town
// and state of publication and two other states sum exactly, on the form, in
// the record, the printable copy and the PDF.
TEST_F(MultipleSubmit, TheAverageTotalIsExactAtTheBoxesLimits) {
    vlmtest::PdfLayout layout;
    const std::string& max = kLargestFigure;
    forms::frmMultiple& f = open();
    sectionOneAverageAt(f, max);
    EXPECT_EQ(f.lblavgpdcir.caption(), "1999999999999998");
    addOtherState("Southern Zone", "Kerala", {max, max});
    EXPECT_EQ(f.lblavgpdcir.caption(), "2999999999999997");
    addOtherState("Eastern Zone", "Assam", {max, max});
    EXPECT_EQ(f.lblavgpdcir.caption(), "3999999999999996");


    openSectionII();
    addTown("West Bengal", "Kolkata", "Kolkata", {max, max});
    addTown("West Bengal", "Howrah", "Howrah", {max, max});
    dialogs.expect(Answer::OK);  // the other states are not broken down
    expectConfirm(Answer::Yes);
    dialogs.expect("Do you want to view or print the form you just filled in?", "View/Print", Icon::None, Answer::No);
    t::click(f.cmdFinalSubmit);
    ASSERT_FALSE(loaded());

    EXPECT_EQ(fieldValue(readBytes(output(kKey + "Multi.htm")), "nettot1"), "3999999999999996");
    const std::string copy = readBytes(output(kKey + "MultiToPrint.htm"));
    EXPECT_NE(copy.find("<B>3999999999999996</B>"), std::string::npos);
    EXPECT_EQ(copy.find("1999999999999998"), std::string::npos);
    const std::string pdf = output(kKey + "MultiToPrint.pdf");
    EXPECT_NE(pdfText(pdf).find("Average Net Paid Circulation 3999999999999996\n"), std::string::npos) << pdfText(pdf);
    EXPECT_EQ(layout.faults(kKey + "MultiToPrint.pdf"), "");
}
