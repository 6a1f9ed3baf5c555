// Partial-save sets: the nine files, the restore's matching rules, a round
// trip, a failed save, and the deletion and copying of a set.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <chrono>
#include <map>

#include "core/clsFileTransaction.h"
#include "platform/files_faults.h"
#include "core_test_util.h"
#include "platform/file_unit.h"
#include "platform/files.h"
#include "support/crashes.h"
#include "support/readonly.h"
#include "support/busyfolder.h"
#include "support/setaside.h"
#include "support/sharemount.h"
#include "support/watchdog.h"

using namespace ui;
namespace t = ui::testing;
using coretest::fixture;
using coretest::Program;
using coretest::readBytes;
using coretest::writeBytes;

namespace {

const char* const kSetFiles[] = {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                                 "Gridvals.txt", "List.txt",   "checkbox.txt",       "dtpicker.txt"};

// A small form with every kind of control, saved or not.
const ControlSpec kKindsPlan[] = {
    {Kind::Label, "lblA", -1, "", 120, 120, 1200, 255, "0"},
    {Kind::Label, "lblB", 3, "", 120, 480, 1200, 255, "May"},
    {Kind::Label, "lblHidden", -1, "", 120, 840, 1200, 255, "w", "visible=0"},
    {Kind::TextBox, "txtA", -1, "", 1440, 120, 1200, 285, "12", "multiLine=1"},  // holds lines
    {Kind::TextBox, "txtM", 0, "", 1440, 480, 1200, 285, "5", "enabled=0"},
    {Kind::CommandButton, "cmdA", -1, "", 3000, 120, 1200, 375, "&Add", "enabled=0"},
    {Kind::CommandButton, "cmdArr", 0, "", 3000, 600, 1200, 375, "Add"},
    {Kind::CommandButton, "cmdArr", 1, "", 3000, 1080, 1200, 375, "Edit"},
    {Kind::Frame, "Frame1", 0, "", 120, 1800, 6000, 2000, "Panel"},
    {Kind::Frame, "fraX", -1, "", 6300, 1800, 2000, 2000, "", "enabled=0"},
    {Kind::Grid, "grd", -1, "Frame1(0)", 120, 240, 5000, 1200, "", "rows=2;cols=3"},
    {Kind::ComboBox, "cmbX", -1, "", 120, 4000, 2000, 315, ""},
    {Kind::ComboBox, "cmbE", -1, "", 2400, 4000, 2000, 315, ""},
    {Kind::CheckBox, "chkA", -1, "", 120, 4500, 2000, 255, "Grey", "value=2"},
    {Kind::CheckBox, "chkD", 1, "", 2400, 4500, 2000, 255, "Day", "value=1"},
    {Kind::DatePicker, "dtpFrom", -1, "", 120, 4900, 2000, 315, "", "value=2024-03-31 14:05:09"},
    {Kind::DatePicker, "dtpTo", 0, "", 2400, 4900, 2000, 315, "", "value=2024-04-01"},
    {Kind::OptionButton, "optA", -1, "", 120, 5400, 2000, 255, "Not saved"},
    {Kind::ListView, "lvw", -1, "", 120, 5800, 4000, 1000, "", "columns=A|B"},
    {Kind::Timer, "Timer1", -1, "", 0, 0, 0, 0, "", "interval=1000;enabled=0"},
};

class KindsForm : public Form {
public:
    explicit KindsForm(Application& a, const char* name = "frmKinds") : Form(a, name) {
        build(kKindsPlan);
        auto& g = grd();
        const char* cells[2][3] = {{"", "Town", "Copies"}, {"1", "Agra", "1200"}};
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) g.setTextMatrix(r, c, cells[r][c]);
        g.setRow(1);
        g.setCol(1);
        combo("cmbX").addItem("A");
        combo("cmbX").addItem("B");
    }
    Grid& grd() { return control<Grid>("grd"); }
    ComboBox& combo(const char* n) { return control<ComboBox>(n); }
    Label& label(const char* n, std::optional<int> i = std::nullopt) { return control<Label>(n, i); }
    TextBox& box(const char* n, std::optional<int> i = std::nullopt) { return control<TextBox>(n, i); }
    CommandButton& button(const char* n, std::optional<int> i = std::nullopt) { return control<CommandButton>(n, i); }
    CheckBox& check(const char* n, std::optional<int> i = std::nullopt) { return control<CheckBox>(n, i); }
    DatePicker& picker(const char* n, std::optional<int> i = std::nullopt) { return control<DatePicker>(n, i); }
};

// The average White Form's name: its restore ends with the Section II reminder.
class AvgForm : public Form {
public:
    explicit AvgForm(Application& a) : Form(a, "frmavg") {
        static const ControlSpec plan[] = {
            {Kind::Label, "lblCertNum", -1, "", 0, 0, 1000, 255, "C1"},
            {Kind::TextBox, "txtpubdays", -1, "", 0, 300, 1000, 285, "26"},
        };
        build(plan);
    }
};

class Yellow2Form : public Form {
public:
    explicit Yellow2Form(Application& a) : Form(a, "frmYellow2") {
        static const ControlSpec plan[] = {{Kind::TextBox, "txtName", -1, "", 0, 0, 1000, 285, "x"}};
        build(plan);
    }
};

std::string base(const Program& p, const std::string& form = "frmKinds") {
    return p.input("C1Jan-Jun 2024Agra") + form;
}

TEST(DoPartialSave, WritesTheNineFilesOfTheFormByteForByte) {
    Program p;
    auto& f = p.app.form<KindsForm>();
    core::clsFileTransaction(p.app).DoPartialSave(f, base(p));
    for (const char* file : kSetFiles) EXPECT_EQ(readBytes(base(p) + file), fixture(std::string("partial_save/") + file)) << file;
    EXPECT_EQ(f.grd().row(), 1);
    EXPECT_EQ(f.grd().col(), 1) << "the current cell stays where it was";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.app.inputFolder()), {}), 9)
        << "nothing else is left in the input folder";
}

TEST(DoPartialSave, AFormWithoutSomeKindsGetsHeadersAloneAndEachSaveReplacesTheSet) {
    Program p;
    auto& f = p.app.form<AvgForm>();
    core::clsFileTransaction files(p.app);
    const std::string b = base(p, "frmavg");
    writeBytes(b + "checkbox.txt", "CheckBoxName=Index=Value\r\nold==1\r\n");
    files.DoPartialSave(f, b);
    EXPECT_EQ(readBytes(b + "checkbox.txt"), "CheckBoxName=Index=Value\r\n");
    EXPECT_EQ(readBytes(b + "dtpicker.txt"), "DTPickerName=Index=Value\r\n");
    EXPECT_EQ(readBytes(b + "Gridvals.txt"), "GridName=GridRow=GridCol=GridVal\r\n");
    EXPECT_EQ(readBytes(b + "List.txt"), "ListName=ListVal\r\n");
    EXPECT_EQ(readBytes(b + "Grids.txt"), "GridName=Rows=Cols\r\n==\r\n");
    EXPECT_EQ(readBytes(b + "Labels.txt"), "LabelName=Index=Value\r\nlblCertNum= =C1\r\n= =\r\n");

    f.control<TextBox>("txtpubdays").setText("Caf\xC3\xA9");
    files.DoPartialSave(f, b);
    EXPECT_EQ(readBytes(b + "TextBoxes.txt"), "TextBox=Value=Enabled=Index\r\ntxtpubdays=Caf\xE9=True=\r\n===\r\n")
        << "replaced whole, in the system's code page";
}

TEST(DoPartialSave, EncodesTheCharactersTheFormatCannotCarry) {
    Program p;
    auto& f = p.app.form<KindsForm>();
    f.label("lblA").setCaption("a=b%c");
    f.box("txtA").setText("line1\r\nline2 \"q\"");
    f.combo("cmbE").addItem("x=y");
    f.grd().setTextMatrix(0, 0, "50%");
    core::clsFileTransaction(p.app).DoPartialSave(f, base(p));
    EXPECT_NE(readBytes(base(p) + "Labels.txt").find("\r\nlblA= =a%3Db%25c\r\n"), std::string::npos);
    EXPECT_NE(readBytes(base(p) + "TextBoxes.txt").find("\r\ntxtA=line1%0D%0Aline2 %22q%22=True=\r\n"),
              std::string::npos);
    EXPECT_NE(readBytes(base(p) + "List.txt").find("\r\ncmbE=x%3Dy\r\ncmbE=\r\n"), std::string::npos);
    EXPECT_NE(readBytes(base(p) + "Gridvals.txt").find("\r\ngrd=0=0=50%25\r\n"), std::string::npos);
}

TEST(PartialSaveSet, ARoundTripGivesBackEveryControlOfTheForm) {
    Program p;
    auto& f = p.app.form<KindsForm>();
    core::clsFileTransaction files(p.app);
    f.label("lblA").setCaption("a=b%c %3D");
    f.box("txtA").setText("two\r\nlines = \"x\"");
    f.box("txtA").setEnabled(false);
    f.button("cmdA").setCaption("&Save");
    f.find("fraX")->setEnabled(true);
    f.grd().setRows(3);
    f.grd().setTextMatrix(2, 1, "Pune=PN");
    f.combo("cmbE").addItem("");
    f.combo("cmbE").addItem("only");
    f.check("chkA").setValue(0);
    f.picker("dtpTo", 0).setValue({2023, 12, 31, 23, 59, 58});
    files.DoPartialSave(f, base(p));

    // Everything changes after the save…
    f.label("lblA").setCaption("changed");
    f.label("lblB", 3).setCaption("changed");
    f.label("lblHidden").setCaption("changed");
    f.box("txtA").setText("changed");
    f.box("txtA").setEnabled(true);
    f.box("txtM", 0).setText("changed");
    f.box("txtM", 0).setEnabled(true);
    f.button("cmdA").setCaption("changed");
    f.button("cmdA").setEnabled(true);
    f.find("Frame1", 0)->setEnabled(false);
    f.find("fraX")->setEnabled(false);
    f.grd().setRows(5);
    f.grd().setCols(2);
    f.grd().setTextMatrix(1, 1, "changed");
    f.combo("cmbX").clear();
    f.combo("cmbX").addItem("Z");
    f.combo("cmbE").clear();
    f.check("chkA").setValue(1);
    f.check("chkD", 1).setValue(2);
    f.picker("dtpFrom").setValue({2020, 1, 1});
    f.picker("dtpTo", 0).setValue({2020, 1, 1});

    // …and comes back.
    files.RetrievePartialSave(f, base(p));
    EXPECT_EQ(f.label("lblA").caption(), "a=b%c %3D");
    EXPECT_EQ(f.label("lblB", 3).caption(), "May");
    EXPECT_EQ(f.label("lblHidden").caption(), "w") << "hidden controls are saved like the others";
    EXPECT_EQ(f.box("txtA").text(), "two\r\nlines = \"x\"");
    EXPECT_FALSE(f.box("txtA").enabled());
    EXPECT_EQ(f.box("txtM", 0).text(), "5");
    EXPECT_FALSE(f.box("txtM", 0).enabled());
    EXPECT_EQ(f.button("cmdA").caption(), "&Save");
    EXPECT_FALSE(f.button("cmdA").enabled());
    EXPECT_TRUE(f.find("Frame1", 0)->enabled());
    EXPECT_TRUE(f.find("fraX")->enabled());
    ASSERT_EQ(f.grd().rows(), 3);
    ASSERT_EQ(f.grd().cols(), 3);
    EXPECT_EQ(f.grd().textMatrix(0, 1), "Town");
    EXPECT_EQ(f.grd().textMatrix(1, 1), "Agra");
    EXPECT_EQ(f.grd().textMatrix(2, 1), "Pune=PN");
    EXPECT_EQ(f.grd().row(), 2);
    EXPECT_EQ(f.grd().col(), 2) << "the current cell is the last cell set";
    ASSERT_EQ(f.combo("cmbX").listCount(), 2) << "the list comes back whole, in place of what it held";
    EXPECT_EQ(f.combo("cmbX").list(0), "A");
    EXPECT_EQ(f.combo("cmbX").list(1), "B");
    ASSERT_EQ(f.combo("cmbE").listCount(), 2);
    EXPECT_EQ(f.combo("cmbE").list(0), "") << "an empty item comes back too";
    EXPECT_EQ(f.combo("cmbE").list(1), "only");
    EXPECT_EQ(f.check("chkA").value(), 0);
    EXPECT_EQ(f.check("chkD", 1).value(), 1);
    EXPECT_EQ(f.picker("dtpFrom").value(), (platform::DateTime{2024, 3, 31, 14, 5, 9}));
    EXPECT_EQ(f.picker("dtpTo", 0).value(), (platform::DateTime{2023, 12, 31, 23, 59, 58}));
    // Buttons carry no index: every element of an array ends with the last record of its name.
    EXPECT_EQ(f.button("cmdArr", 0).caption(), "Edit");
    EXPECT_EQ(f.button("cmdArr", 1).caption(), "Edit");
}

TEST(RetrievePartialSave, MatchesByTheRulesOfEachKind) {
    Program p;
    auto& f = p.app.form<KindsForm>();
    const std::string b = base(p);
    writeBytes(b + "Labels.txt",
               "LabelName=Index=Value\r\nlblA=7=any index\r\nLBLA= =other case\r\nlblB=2=wrong index\r\n"
               "lblB=3=June\r\nlblB= =no index\r\n= =\r\n");
    writeBytes(b + "TextBoxes.txt", "TextBox=Value=Enabled=Index\r\nTXTA=typed=False=\r\ntxtM=9=True=1\r\n"
                                    "txtm=8=True=0\r\n===\r\n");
    writeBytes(b + "CommandButtons.txt", "CommandName=Caption=Enabled\r\nCMDA=&Go=True\r\ncmdArr=One=True\r\n"
                                         "cmdArr=Two=False\r\n==\r\n");
    writeBytes(b + "Frames.txt", "FrameName=Index=Enabled\r\nFrame1=1=False\r\nFRAX==True\r\nfraX=5=maybe\r\n==\r\n");
    writeBytes(b + "Grids.txt", "GridName=Rows=Cols\r\nGRD=9=9\r\ngrd=3=x\r\n==\r\n");
    writeBytes(b + "Gridvals.txt", "GridName=GridRow=GridCol=GridVal\r\ngrd=2=0=new\r\ngrd=7=0=beyond\r\n"
                                   "Grd=1=1=other case\r\ngrd=1=2=%\r\n");
    writeBytes(b + "List.txt", "ListName=ListVal\r\ngone=Q\r\ngone=\r\ncmbE=E1\r\ncmbE=\r\n");
    writeBytes(b + "checkbox.txt", "CheckBoxName=Index=Value\r\nchkA= =1\r\nchkD=1=7\r\n");
    writeBytes(b + "dtpicker.txt", "DTPickerName=Index=Value\r\ndtpFrom==31/03/2024\r\ndtpTo=0=2025-01-02 03:04:05\r\n");
    core::clsFileTransaction(p.app).RetrievePartialSave(f, b);

    EXPECT_EQ(f.label("lblA").caption(), "any index") << "a label outside an array matches on its name alone";
    EXPECT_EQ(f.label("lblB", 3).caption(), "June") << "an array element takes only its index";
    EXPECT_EQ(f.box("txtA").text(), "typed") << "text boxes match without regard to case";
    EXPECT_FALSE(f.box("txtA").enabled());
    EXPECT_EQ(f.box("txtM", 0).text(), "8");
    EXPECT_EQ(f.button("cmdA").caption(), "&Go");
    EXPECT_TRUE(f.button("cmdA").enabled());
    EXPECT_EQ(f.button("cmdArr", 0).caption(), "Two");
    EXPECT_FALSE(f.button("cmdArr", 1).enabled());
    EXPECT_TRUE(f.find("Frame1", 0)->enabled()) << "another index";
    EXPECT_FALSE(f.find("fraX")->enabled()) << "frames match their name exactly; \"maybe\" is no state";
    EXPECT_EQ(f.grd().rows(), 3) << "names exact; a column count that is no number leaves the columns";
    EXPECT_EQ(f.grd().cols(), 3);
    EXPECT_EQ(f.grd().textMatrix(2, 0), "new");
    EXPECT_EQ(f.grd().textMatrix(1, 1), "Agra");
    EXPECT_EQ(f.grd().textMatrix(1, 2), "%") << "a lone % is kept as it is";
    EXPECT_EQ(f.combo("cmbX").listCount(), 2) << "a combo box without records keeps its list";
    ASSERT_EQ(f.combo("cmbE").listCount(), 1);
    EXPECT_EQ(f.combo("cmbE").list(0), "E1");
    EXPECT_EQ(f.check("chkA").value(), 1);
    EXPECT_EQ(f.check("chkD", 1).value(), 1) << "a value the check box cannot take leaves it";
    EXPECT_EQ(f.picker("dtpFrom").value(), (platform::DateTime{2024, 3, 31, 14, 5, 9})) << "no date: left as it was";
    EXPECT_EQ(f.picker("dtpTo", 0).value(), (platform::DateTime{2025, 1, 2, 3, 4, 5}));
}

TEST(RetrievePartialSave, SetsControlsThroughTheirSettersSoTheFormReacts) {
    Program p;
    auto& f = p.app.form<KindsForm>();
    core::clsFileTransaction files(p.app);
    files.DoPartialSave(f, base(p));
    std::vector<std::string> events;
    f.box("txtA").Change = [&] { events.push_back("txtA.Change"); };
    f.check("chkA").Click = [&] { events.push_back("chkA.Click:" + f.box("txtA").text()); };
    f.picker("dtpFrom").Change = [&] { events.push_back("dtpFrom.Change"); };
    f.box("txtA").setText("");
    f.check("chkA").setValue(0);
    f.picker("dtpFrom").setValue({2001, 1, 1});
    events.clear();
    files.RetrievePartialSave(f, base(p));
    EXPECT_EQ(events, (std::vector<std::string>{"txtA.Change", "chkA.Click:12", "dtpFrom.Change"}))
        << "check boxes and date pickers come after the text boxes";
}

TEST(RetrievePartialSave, AMissingFileIsReportedOnceAndTheRestStillComesBack) {
    Program p;
    auto& f = p.app.form<KindsForm>();
    core::clsFileTransaction files(p.app);
    files.DoPartialSave(f, base(p));
    std::filesystem::remove(base(p) + "TextBoxes.txt");
    f.box("txtA").setText("typed since");
    f.button("cmdA").setCaption("x");
    f.check("chkA").setValue(0);
    const std::string message = "Error: File not found " + base(p) + "TextBoxes.txt";
    p.dialogs.expect(message, "Error", Icon::Critical);  // one box for the file, not one per column
    files.RetrievePartialSave(f, base(p));
    EXPECT_EQ(f.box("txtA").text(), "typed since");
    EXPECT_EQ(f.button("cmdA").caption(), "&Add");
    EXPECT_EQ(f.check("chkA").value(), 2) << "a grayed check box is grayed again";

    // A file of the set with a line the reader cannot take changes nothing of its kind, silently.
    writeBytes(base(p) + "Labels.txt", "LabelName=Index=Value\r\nlblA= =new\r\n\r\n");
    f.box("txtA").setText("kept");
    p.dialogs.expect(message, "Error", Icon::Critical);
    files.RetrievePartialSave(f, base(p));
    EXPECT_EQ(f.label("lblA").caption(), "0");
}

// A file of the set that is no file of the program's (a FIFO with no writer, a
// link to a device that never ends, a line longer than any the program writes)
// is refused at once with the file error, and the rest of the set comes back.
TEST(RetrievePartialSave, AFileThatIsNotOneOfTheProgramsIsRefusedAtOnce) {
    const struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a line of 2 MB", [](const std::string& path) { writeBytes(path, std::string(2 << 20, 'x')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Program p;
        auto& f = p.app.form<KindsForm>();
        core::clsFileTransaction files(p.app);
        files.DoPartialSave(f, base(p));
        const std::string labels = base(p) + "Labels.txt";
        std::filesystem::remove(labels);
        c.make(labels);
        f.box("txtA").setText("typed since");
        p.dialogs.expect("Error: Path/File access error " + labels, "Error", Icon::Critical);
        {
            const vlmtest::Watchdog watchdog(std::string("restoring with ") + c.what);
            files.RetrievePartialSave(f, base(p));
        }
        EXPECT_FALSE(p.dialogs.pending());
        EXPECT_EQ(f.box("txtA").text(), "12") << "the rest of the set comes back";
    }
}

// The form's state as its save writes it, in a set of its own.
std::string savedState(Program& p, Form& f, const std::string& name) {
    const std::string b = p.input(name);
    core::clsFileTransaction(p.app).DoPartialSave(f, b);
    std::string all;
    for (const char* file : kSetFiles) all += readBytes(b + file) + '\0';
    return all;
}

// A set whose file gives a count or an index beyond what a form holds (grid
// rows and columns, cells, list items, indexes of control arrays; past any
// whole type too), or that names one grid twice, is damaged: the set is
// refused whole with the box that names the file, before any control is set,
// and never asks for more than the form can hold. Up to the limits, a set is
// restored.
TEST(RetrievePartialSave, AFileBeyondWhatAFormHoldsIsRefusedWholeWithItsBox) {
    const std::string manyItems = [] {
        std::string out = "ListName=ListVal\r\n";
        for (int i = 0; i <= 32'767; ++i) out += "cmbX=" + std::to_string(i) + "\r\n";
        return out + "cmbX=\r\n";
    }();
    // One grid named 20,000 times, beside as many cells of it.
    std::string sameGrid = "GridName=Rows=Cols\r\n", itsCells = "GridName=GridRow=GridCol=GridVal\r\n";
    for (int i = 0; i < 20'000; ++i) {
        sameGrid += "grd=2=3\r\n";
        itsCells += "grd=" + std::to_string(i % 2) + "=" + std::to_string(i % 3) + "=v" + std::to_string(i) + "\r\n";
    }
    sameGrid += "==\r\n";
    const struct Case {
        const char* file;
        std::string bytes;
        const char* cellsFile = nullptr;  // written beside it, when given
        std::string cells = {};
    } cases[] = {
        {"Grids.txt", "GridName=Rows=Cols\r\ngrd=2=3\r\ngrd=2=3\r\n==\r\n"},
        {"Grids.txt", "GridName=Rows=Cols\r\nnoSuchGrid=1=1\r\ngrd=2=3\r\nnoSuchGrid=1=1\r\n==\r\n"},
        {"Grids.txt", sameGrid, "Gridvals.txt", itsCells},
        {"Grids.txt", "GridName=Rows=Cols\r\ngrd=666666662=2\r\n==\r\n"},
        {"Grids.txt", "GridName=Rows=Cols\r\ngrd=32768=3\r\n==\r\n"},
        {"Grids.txt", "GridName=Rows=Cols\r\ngrd=2=256\r\n==\r\n"},
        {"Grids.txt", "GridName=Rows=Cols\r\ngrd=30000=12\r\n==\r\n"},
        {"Grids.txt", "GridName=Rows=Cols\r\ngrd=1=200\r\ngrd=2000=1\r\n==\r\n"},
        {"Grids.txt", "GridName=Rows=Cols\r\ngrd=99999999999999999999999=3\r\n==\r\n"},
        {"Grids.txt", "GridName=Rows=Cols\r\ngrd=-2=3\r\n==\r\n"},
        {"Grids.txt", "GridName=Rows=Cols\r\nnoSuchGrid=2=100000\r\n==\r\n"},
        {"Gridvals.txt", "GridName=GridRow=GridCol=GridVal\r\ngrd=32767=0=x\r\n"},
        {"Gridvals.txt", "GridName=GridRow=GridCol=GridVal\r\ngrd=0=4294967296=x\r\n"},
        {"Labels.txt", "LabelName=Index=Value\r\nlblB=32768=June\r\n= =\r\n"},
        {"TextBoxes.txt", "TextBox=Value=Enabled=Index\r\ntxtM=7=True=-1\r\n===\r\n"},
        {"Frames.txt", "FrameName=Index=Enabled\r\nFrame1=2147483648=False\r\n==\r\n"},
        {"checkbox.txt", "CheckBoxName=Index=Value\r\nchkD=100000=0\r\n"},
        {"dtpicker.txt", "DTPickerName=Index=Value\r\ndtpTo=40000=2024-05-01\r\n"},
        {"List.txt", manyItems},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.bytes.substr(0, 60));
        Program p;
        auto& f = p.app.form<KindsForm>();
        core::clsFileTransaction files(p.app);
        f.box("txtA").setText("saved");
        files.DoPartialSave(f, base(p));
        writeBytes(base(p) + c.file, c.bytes);
        if (c.cellsFile) writeBytes(base(p) + c.cellsFile, c.cells);
        f.box("txtA").setText("typed since");
        const std::string before = savedState(p, f, "Before");
        const std::string path = base(p) + c.file;
        p.dialogs.expect("Error: Subscript out of range " + path, "Error", Icon::Critical);
        try {
            files.RetrievePartialSave(f, base(p));
            ADD_FAILURE() << "the set is refused";
        } catch (const core::ColumnError& e) {
            EXPECT_TRUE(e.shown()) << "its box has been shown";
            EXPECT_EQ(e.path(), path);
        }
        EXPECT_FALSE(p.dialogs.pending());
        EXPECT_EQ(savedState(p, f, "After"), before) << "no control is set";
        EXPECT_EQ(readBytes(path), c.bytes) << "the set stays as it is";
    }
}

TEST(RetrievePartialSave, ASetUpToWhatAFormHoldsIsRestored) {
    Program p;
    auto& f = p.app.form<KindsForm>();
    core::clsFileTransaction files(p.app);
    files.DoPartialSave(f, base(p));
    std::string items = "ListName=ListVal\r\n";
    for (int i = 0; i < 32'767; ++i) items += "cmbX=" + std::to_string(i) + "\r\n";
    writeBytes(base(p) + "List.txt", items + "cmbX=\r\n");
    writeBytes(base(p) + "Grids.txt", "GridName=Rows=Cols\r\ngrd=32767=8\r\n==\r\n");
    writeBytes(base(p) + "Gridvals.txt", "GridName=GridRow=GridCol=GridVal\r\ngrd=32766=7=last\r\n");
    writeBytes(base(p) + "Labels.txt", "LabelName=Index=Value\r\nlblB=32767=June\r\nlblB=3=July\r\n= =\r\n");
    files.RetrievePartialSave(f, base(p));
    EXPECT_EQ(f.grd().rows(), 32'767);
    EXPECT_EQ(f.grd().cols(), 8);
    EXPECT_EQ(f.grd().textMatrix(32'766, 7), "last");
    EXPECT_EQ(f.combo("cmbX").listCount(), 32'767);
    EXPECT_EQ(f.label("lblB", 3).caption(), "July") << "an index no element has matches none";
}

TEST(RetrievePartialSave, TheWhiteFormsEndWithTheSectionTwoReminder) {
    Program p;
    core::clsFileTransaction files(p.app);
    auto& avg = p.app.form<AvgForm>();
    files.DoPartialSave(avg, base(p, "frmavg"));
    avg.control<TextBox>("txtpubdays").setText("");
    p.dialogs.expect("If you were in SectionII when you last partially saved the form then please press SectionII again",
                     "VLM", Icon::Information);
    files.RetrievePartialSave(avg, base(p, "frmavg"));
    EXPECT_EQ(avg.control<TextBox>("txtpubdays").text(), "26");

    auto& y2 = p.app.form<Yellow2Form>();
    files.DoPartialSave(y2, base(p, "frmYellow2"));
    files.RetrievePartialSave(y2, base(p, "frmYellow2"));  // no box
    EXPECT_EQ(p.dialogs.boxes().size(), 1u);
}

TEST(RetrievePartialSave, ComboBoxListsComeBackWhole) {
    Program p;
    Form f(p.app, "frmLists");
    static const ControlSpec plan[] = {
        {Kind::ComboBox, "cmbDay", 0, "", 0, 0, 2000, 315, ""},
        {Kind::ComboBox, "cmbDay", 1, "", 0, 400, 2000, 315, ""},
        {Kind::ComboBox, "cmbOne", -1, "", 0, 800, 2000, 315, ""},
        {Kind::ComboBox, "cmbTyped", -1, "", 0, 1200, 2000, 315, ""},
    };
    f.build(plan);
    auto items = [&](const char* name, std::optional<int> i = std::nullopt) {
        std::vector<std::string> out;
        auto& c = f.control<ComboBox>(name, i);
        for (int k = 0; k < c.listCount(); ++k) out.push_back(c.list(k));
        return out;
    };
    for (const char* item : {"Mon", "Tue"}) f.control<ComboBox>("cmbDay", 0).addItem(item);
    f.control<ComboBox>("cmbDay", 1).addItem("Wed");
    for (const char* item : {"", "x", ""}) f.control<ComboBox>("cmbOne").addItem(item);
    f.control<ComboBox>("cmbTyped").addItem("listed");
    core::clsFileTransaction files(p.app);
    const std::string b = base(p, "frmLists");
    files.DoPartialSave(f, b);
    EXPECT_EQ(readBytes(b + "List.txt"),
              "ListName=ListVal\r\ncmbDay=Mon\r\ncmbDay=Tue\r\ncmbDay=\r\ncmbDay=Wed\r\ncmbDay=\r\n"
              "cmbOne=\r\ncmbOne=x\r\ncmbOne=\r\ncmbOne=\r\ncmbTyped=listed\r\ncmbTyped=\r\n");

    for (auto* c : f.array<ComboBox>("cmbDay")) c->addItem("extra");
    f.control<ComboBox>("cmbOne").clear();
    f.control<ComboBox>("cmbTyped").setText("typed");
    files.RetrievePartialSave(f, b);
    EXPECT_EQ(items("cmbDay", 0), (std::vector<std::string>{"Mon", "Tue"}));
    EXPECT_EQ(items("cmbDay", 1), (std::vector<std::string>{"Wed"}));
    EXPECT_EQ(items("cmbOne"), (std::vector<std::string>{"", "x", ""})) << "empty items of a single combo box";
    EXPECT_EQ(items("cmbTyped"), (std::vector<std::string>{"listed"}));
    EXPECT_EQ(f.control<ComboBox>("cmbTyped").text(), "typed") << "the typed text of an editable combo box stays";
}

// A form saving itself as the forms do: the success box only after a save that worked.
class SavingForm : public KindsForm {
public:
    explicit SavingForm(Application& a) : KindsForm(a, "frmSaving") {
        static const ControlSpec plan[] = {{Kind::CommandButton, "cmdPartialSave", -1, "", 6300, 120, 1500, 375, "Save"}};
        build(plan);
        control<CommandButton>("cmdPartialSave").Click = [this] {
            try {
                core::clsFileTransaction(app()).DoPartialSave(*this, setBase);
            } catch (const core::SaveFailed&) {
                return;  // reported by the save
            }
            app().msgBox("Partial Save Completed", Buttons::OK, Icon::Information, std::string("Partial Save"));
        };
    }
    std::string setBase;
};

// A save that fails (a file of the set that cannot be replaced, a full disk, a
// folder another copy keeps busy, a missing folder) is reported and leaves the
// previous set whole.
TEST(DoPartialSave, AFailedSaveIsReportedAndLeavesThePreviousSetWhole) {
    Program p;
    auto& f = p.app.form<SavingForm>();
    f.show();
    f.setBase = base(p, "frmSaving");
    p.dialogs.expect("Partial Save Completed", "Partial Save", Icon::Information);
    t::click(f.control<CommandButton>("cmdPartialSave"));
    std::map<std::string, std::string> before;
    for (const char* file : kSetFiles) before[file] = readBytes(f.setBase + file);

    // Grids.txt cannot be replaced: the member sees why, and no "completed".
    std::filesystem::remove(f.setBase + "Grids.txt");
    std::filesystem::create_directory(f.setBase + "Grids.txt");
    f.box("txtA").setText("not saved");
    f.label("lblA").setCaption("not saved");
    p.dialogs.expect("Error: Path/File access error " + f.setBase + "Grids.txt", "Error", Icon::Critical);
    t::click(f.control<CommandButton>("cmdPartialSave"));
    for (const char* file : kSetFiles) {
        if (std::string(file) == "Grids.txt") continue;
        EXPECT_EQ(readBytes(f.setBase + file), before[file]) << file;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.app.inputFolder()), {}), 9)
        << "no temporary file is left behind";

    // A file of the set that cannot be put in place after others already are:
    // those go back as they were, so the set is never half old and half new.
    std::filesystem::remove(f.setBase + "Grids.txt");
    writeBytes(f.setBase + "Grids.txt", before["Grids.txt"]);
    {
        platform::faults::ScopedFault fault([&](platform::faults::Step step, const std::string& path) {
            return step == platform::faults::Step::PutInPlace && path == f.setBase + "CommandButtons.txt" ? ENOSPC
                                                                                                        : 0;
        });
        p.dialogs.expect("Error: Disk full " + f.setBase + "CommandButtons.txt", "Error", Icon::Critical);
        t::click(f.control<CommandButton>("cmdPartialSave"));
    }
    for (const char* file : kSetFiles) EXPECT_EQ(readBytes(f.setBase + file), before[file]) << file;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.app.inputFolder()), {}), 9)
        << "nothing is left beside the set";

    // Another copy of the program saving in the input folder all the while: the
    // member is told that the save was not made, and in which folder.
    {
        const vlmtest::FoldersKeptBusy busy;
        p.dialogs.expect(vlmtest::busyBox("Not saved", f.setBase.substr(0, f.setBase.rfind('/'))), "Error",
                         Icon::Critical);
        t::click(f.control<CommandButton>("cmdPartialSave"));
    }
    for (const char* file : kSetFiles) EXPECT_EQ(readBytes(f.setBase + file), before[file]) << file;

    // On a share without locks, another copy's save sets a file of the set aside
    // just as this save links it: the member is told the save was not made, as
    // above, never that a file that is there was not found.
    {
        const std::string taken = f.setBase + "Labels.txt";
        bool done = false;
        platform::faults::ScopedFault fault([&](platform::faults::Step step, const std::string& path) {
            if (step == platform::faults::Step::Lock) return ENOLCK;
            if (step == platform::faults::Step::Link && path == taken && !done) {
                std::filesystem::rename(taken, taken + ".theirs");
                done = true;
            }
            return 0;
        });
        p.dialogs.expect(vlmtest::busyBox("Not saved", f.setBase.substr(0, f.setBase.rfind('/'))), "Error",
                         Icon::Critical);
        t::click(f.control<CommandButton>("cmdPartialSave"));
        EXPECT_TRUE(done);
        std::filesystem::rename(taken + ".theirs", taken);
    }
    for (const char* file : kSetFiles) EXPECT_EQ(readBytes(f.setBase + file), before[file]) << file;

    // An input folder that takes no new name (read-only, for root too): the
    // box names the member's file of the set, never a hidden one of the save's.
    {
        vlmtest::ScopedReadOnlyFile readOnly(p.app.inputFolder());
        if (readOnly.applied()) {
            p.dialogs.expect("Error: Permission denied " + f.setBase + "Gridvals.txt", "Error", Icon::Critical);
            t::click(f.control<CommandButton>("cmdPartialSave"));
        }
    }
    for (const char* file : kSetFiles) EXPECT_EQ(readBytes(f.setBase + file), before[file]) << file;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.app.inputFolder()), {}), 9);

    // A missing input folder.
    f.setBase = p.folder.path() + "/gone/C1frmSaving";
    p.dialogs.expect("Error: Path not found " + f.setBase + "Gridvals.txt", "Error", Icon::Critical);
    t::click(f.control<CommandButton>("cmdPartialSave"));
    p.dialogs.expect("Error: Path not found " + f.setBase + "Gridvals.txt", "Error", Icon::Critical);
    try {
        core::clsFileTransaction(p.app).DoPartialSave(f, f.setBase);
        ADD_FAILURE() << "no failure";
    } catch (const core::SaveFailed& e) {
        EXPECT_EQ(e.description(), "Path not found");
        EXPECT_EQ(e.path(), f.setBase + "Gridvals.txt");
    }
}

// A member keeps the return on a USB stick: a folder that keeps every file
// 0600 and will not change a mode (files kept 0600 with chmod refused; a FAT
// image). Every Partial Save there is completed, the set is the last one
// saved with nothing beside it, and it comes back.
TEST(DoPartialSave, AFolderThatWillNotChangeAModeTakesEverySave) {
    Program p;
    coretest::TempFolder source, mountPoint, images;
    auto& f = p.app.form<SavingForm>();
    f.show();
    f.setBase = mountPoint.path() + "/1001July-December 2026PunefrmYellow";
    const auto saves = [&] {
        for (const char* text : {"one", "two", "three"}) {
            f.box("txtA").setText(text);
            p.dialogs.expect("Partial Save Completed", "Partial Save", Icon::Information);
            t::click(f.control<CommandButton>("cmdPartialSave"));
        }
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(mountPoint.path()))
            names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        std::vector<std::string> set;
        for (const char* file : kSetFiles) set.push_back(std::string("1001July-December 2026PunefrmYellow") + file);
        std::sort(set.begin(), set.end());
        EXPECT_EQ(names, set) << "the set, and nothing beside it";
        f.box("txtA").setText("changed");
        EXPECT_TRUE(core::clsFileTransaction(p.app).RetrievePartialSave(f, f.setBase));
        EXPECT_EQ(f.box("txtA").text(), "three");
    };
    std::string skipped;
    {
        const vlmtest::ShareMount kept0600(source.path(), mountPoint.path(), "perms=0600,chmod-deny");
        SCOPED_TRACE("files kept 0600, chmod refused");
        if (kept0600.available()) saves();
        else skipped += std::string(" files kept 0600: ") + kept0600.why() + ".";
    }
    {
        const vlmtest::FatImage fat(images.path() + "/stick.img", mountPoint.path());
        SCOPED_TRACE("a FAT image");
        if (fat.available()) saves();
        else skipped += std::string(" a FAT image: ") + fat.why() + ".";
    }
    {
        const vlmtest::ExfatImage exfat(images.path() + "/exfat.img", mountPoint.path());
        SCOPED_TRACE("an exFAT image");
        if (exfat.available()) saves();
        else skipped += std::string(" an exFAT image: ") + exfat.why() + ".";
    }
    if (!skipped.empty()) GTEST_SKIP() << "not tried here:" << skipped;
}

// A member saves the return on an exFAT stick that has too little room left
// for the save: the save is refused with a box that says so, and the set
// stands as saved before, with nothing beside it; it comes back as it stood.
TEST(DoPartialSave, ASaveAStickCannotTakeWholeIsRefusedAndTheSetStands) {
    Program p;
    coretest::TempFolder mountPoint, images;
    const vlmtest::ExfatImage stick(images.path() + "/stick.img", mountPoint.path(), 8);
    if (!stick.available()) GTEST_SKIP() << "no exFAT stick here: " << stick.why();
    auto& f = p.app.form<SavingForm>();
    f.show();
    f.setBase = mountPoint.path() + "/1001July-December 2026PunefrmYellow";
    f.box("txtA").setText("one");
    p.dialogs.expect("Partial Save Completed", "Partial Save", Icon::Information);
    t::click(f.control<CommandButton>("cmdPartialSave"));
    std::map<std::string, std::string> before;
    for (const char* file : kSetFiles) before[file] = readBytes(f.setBase + file);
    // The stick filled up to a few clusters: the set's nine files fit, a second copy of them does not.
    struct statvfs fs{};
    ASSERT_EQ(::statvfs(mountPoint.path().c_str(), &fs), 0);
    const unsigned long long room = fs.f_bavail * fs.f_frsize, leave = 6 * fs.f_frsize;
    ASSERT_GT(room, leave);
    writeBytes(mountPoint.path() + "/filler", std::string(room - leave, 'x'));
    f.box("txtA").setText(std::string(3000, 'w'));
    p.dialogs.expect();
    t::click(f.control<CommandButton>("cmdPartialSave"));
    ASSERT_FALSE(p.dialogs.boxes().empty());
    EXPECT_EQ(p.dialogs.last().text.rfind("Error: Disk full " + mountPoint.path() + "/", 0), 0u) << p.dialogs.last().text;
    for (const char* file : kSetFiles) EXPECT_EQ(readBytes(f.setBase + file), before[file]) << file;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(mountPoint.path())) names.push_back(e.path().filename());
    EXPECT_EQ(names.size(), 10u) << "the set and the filler, nothing beside them";
    f.box("txtA").setText("changed");
    EXPECT_TRUE(core::clsFileTransaction(p.app).RetrievePartialSave(f, f.setBase));
    EXPECT_EQ(f.box("txtA").text(), "one");
}

// A Partial Save killed before any one of the steps by which it changes its
// nine files: the sweep of the input folder that the program makes as it starts
// gives back the previous set, every file of it, with nothing beside it (killed
// once the save is done, the new set).
TEST(DoPartialSave, ASaveCutShortIsUndoneByTheSweepOfTheInputFolder) {
    const auto contents = [](const std::string& folder) {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            files[e.path().filename()] = readBytes(e.path());
        return files;
    };
    for (int n = 1;; ++n) {
        SCOPED_TRACE("killed at step " + std::to_string(n));
        Program p;
        auto& f = p.app.form<SavingForm>();
        f.show();
        const std::string setBase = base(p, "frmSaving");
        core::clsFileTransaction(p.app).DoPartialSave(f, setBase);
        const auto before = contents(p.app.inputFolder());
        f.box("txtA").setText("typed since");
        f.label("lblA").setCaption("changed");
        const vlmtest::CrashRun run =
            vlmtest::runKilledAtStep(n, [&] { core::clsFileTransaction(p.app).DoPartialSave(f, setBase); });
        if (!run.killed) {
            EXPECT_GT(n, 9);
            break;
        }
        platform::removeLeftovers(p.app.inputFolder());
        const auto now = contents(p.app.inputFolder());
        if (run.steps.back() == platform::faults::Step::Tidy) {  // done: the new set, nothing beside it
            EXPECT_EQ(now.size(), before.size());
            EXPECT_NE(now.at(setBase.substr(setBase.rfind('/') + 1) + "Labels.txt"),
                      before.at(setBase.substr(setBase.rfind('/') + 1) + "Labels.txt"));
        } else {
            EXPECT_EQ(now, before);
        }
        ASSERT_LT(n, 100);
    }
}

// What two copies of the program share: one set, saved in one copy with "11"
// in each of its files and then with "22", restored in the other.
std::map<std::string, std::string> folderContents(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) files[e.path().filename()] = readBytes(e.path());
    return files;
}

void enterEverywhere(KindsForm& f, const std::string& v) {
    f.label("lblA").setCaption(v);                // Labels.txt
    f.box("txtA").setText(v);                     // TextBoxes.txt
    f.button("cmdA").setCaption(v);               // CommandButtons.txt
    f.find("fraX")->setEnabled(v == "22");        // Frames.txt
    f.grd().setRows(v == "22" ? 3 : 2);           // Grids.txt
    f.grd().setTextMatrix(1, 2, v);               // Gridvals.txt
    f.combo("cmbE").clear();                      // List.txt
    f.combo("cmbE").addItem(v);
    f.check("chkD", 1).setValue(v == "22" ? 0 : 1);                              // checkbox.txt
    f.picker("dtpTo", 0).setValue({v == "22" ? 2022 : 2011, 1, 1});              // dtpicker.txt
}

// What the form shows of the set, file by file.
std::vector<std::string> shownEverywhere(KindsForm& f) {
    return {f.label("lblA").caption(),
            f.box("txtA").text(),
            f.button("cmdA").caption(),
            f.find("fraX")->enabled() ? "22" : "11",
            f.grd().rows() == 3 ? "22" : "11",
            f.grd().textMatrix(1, 2),
            f.combo("cmbE").listCount() == 1 ? f.combo("cmbE").list(0) : "?",
            f.check("chkD", 1).value() == 0 ? "22" : "11",
            f.picker("dtpTo", 0).value().year == 2022 ? "22" : "11"};
}

std::vector<std::string> everywhere(const std::string& v) { return std::vector<std::string>(9, v); }

// The folder of a set saved with `v`, as a save leaves it.
std::map<std::string, std::string> savedWith(const std::string& v) {
    Program q;
    auto& f = q.app.form<KindsForm>();
    enterEverywhere(f, v);
    core::clsFileTransaction(q.app).DoPartialSave(f, base(q));
    return folderContents(q.app.inputFolder());
}

// Another copy killed before each step of its save of the set (11 -> 22),
// some of its files in place or none: this copy restores the set as saved
// before (or, killed once that save was done, as it left it), never one half
// old and half new, and nothing is left beside the nine files.
TEST(RetrievePartialSave, ASetAnotherCopyLeftHalfSavedComesBackAsSavedBefore) {
    const auto saved11 = savedWith("11"), saved22 = savedWith("22");
    for (int n = 1;; ++n) {
        SCOPED_TRACE("the other copy killed at step " + std::to_string(n));
        Program p;
        auto& f = p.app.form<KindsForm>();
        core::clsFileTransaction files(p.app);
        enterEverywhere(f, "11");
        files.DoPartialSave(f, base(p));
        const vlmtest::CrashRun run = vlmtest::runKilledAtStep(n, [&] {
            enterEverywhere(f, "22");
            core::clsFileTransaction(p.app).DoPartialSave(f, base(p));
        });
        enterEverywhere(f, "typed");
        const bool done = !run.killed || run.steps.back() == platform::faults::Step::Tidy;
        files.RetrievePartialSave(f, base(p));
        EXPECT_EQ(shownEverywhere(f), everywhere(done ? "22" : "11"));
        EXPECT_EQ(folderContents(p.app.inputFolder()), done ? saved22 : saved11);
        if (!run.killed) break;
        ASSERT_LT(n, 100);
    }
}

// Another copy's save of the set (11 -> 22) killed with some of its files in
// place, one of which another hand then changes (a backup copied over it):
// the restore, a save and Clear All are each refused with a box that names
// the file and the way to put back the save before it, never "another copy is
// saving", and the set stays as it stands.
TEST(RetrievePartialSave, ASetChangedByAnotherHandSinceASaveCutShortSaysWhichFileAndTheWayBack) {
    Program p;
    auto& f = p.app.form<KindsForm>();
    core::clsFileTransaction files(p.app);
    enterEverywhere(f, "11");
    files.DoPartialSave(f, base(p));
    const std::map<std::string, std::string> saved11 = folderContents(p.app.inputFolder());
    const vlmtest::CrashRun run =
        vlmtest::runKilledWhen([puts = 0](platform::faults::Step step, int) mutable {
            return step == platform::faults::Step::PutInPlace && ++puts == 4;
        },
                               [&] {
                                   enterEverywhere(f, "22");
                                   core::clsFileTransaction(p.app).DoPartialSave(f, base(p));
                               });
    ASSERT_TRUE(run.killed);
    // A file the killed save put in place, changed since.
    std::string changed;
    for (const auto& [name, bytes] : folderContents(p.app.inputFolder()))
        if (name[0] != '.' && bytes != saved11.at(name)) changed = name;
    ASSERT_FALSE(changed.empty());
    writeBytes(p.input(changed), "their backup\r\n");
    // The set, the journal, the old copies and the claims stay (the killed
    // copy's temporary files go, as nothing needs them).
    const auto left = [&] {
        std::map<std::string, std::string> files = folderContents(p.app.inputFolder());
        std::erase_if(files, [](const auto& file) { return file.first.find("-tmp-") != std::string::npos; });
        return files;
    };
    const std::map<std::string, std::string> kept = left();
    enterEverywhere(f, "typed");
    const std::vector<std::string> typed = shownEverywhere(f);
    std::string folder = p.app.inputFolder();
    if (folder.back() == '/') folder.pop_back();
    // Each box: what was not done, why, the folder, and the way back.
    const auto expectTheWayBack = [&](const std::string& text, const std::string& notDone) {
        EXPECT_EQ(text.rfind("Error: " + notDone + ": a save in the folder was cut short, and " + changed +
                                 " was changed since by another program or by hand\r\n" + folder +
                                 "\r\nThe program cannot tell which save the files hold, and has put nothing back. "
                                 "To put back the save before it, whole: move each old copy",
                             0),
                  0u)
            << text;
        EXPECT_EQ(text.find("another copy"), std::string::npos) << text;
    };
    p.dialogs.expect();
    try {
        files.RetrievePartialSave(f, base(p));
        ADD_FAILURE() << "restored a set another hand changed since a save was cut short";
    } catch (const platform::FolderBusy& e) {
        EXPECT_TRUE(e.shown()) << "no second box";
    }
    ASSERT_FALSE(p.dialogs.boxes().empty());
    expectTheWayBack(p.dialogs.last().text, "Not read");
    EXPECT_EQ(shownEverywhere(f), typed) << "nothing of the set is restored";
    p.dialogs.expect();
    EXPECT_THROW(files.DoPartialSave(f, base(p)), core::SaveFailed);
    expectTheWayBack(p.dialogs.last().text, "Not saved");
    try {
        files.ClearAll(base(p));
        ADD_FAILURE() << "cleared a set another hand changed since a save was cut short";
    } catch (const platform::FolderBusy& e) {
        expectTheWayBack(e.message(), "Not deleted");
    }
    EXPECT_EQ(folderContents(p.app.inputFolder()), kept);
}

// A periodical's partial save on the member's exFAT stick (the set under the
// return's real names) killed before each step by which it changes the set,
// as when the program or the computer stops; the stick is then taken out and
// put back, which numbers every file afresh. The next opening restores the
// set as saved before (or, killed once that save was done, as it left it),
// never half old and half new, and nothing is left beside the nine files.
TEST(RetrievePartialSave, ASaveCutShortOnAStickPutBackComesBackAsSavedBefore) {
    coretest::TempFolder mountPoint, images;
    vlmtest::ExfatImage stick(images.path() + "/stick.img", mountPoint.path());
    if (!stick.available()) GTEST_SKIP() << "no exFAT stick here: " << stick.why();
    const std::string setBase = mountPoint.path() + "/1001July-December 2026PunefrmYellow";
    vlmtest::Watchdog watchdog("partial saves cut short on a stick", 10 * vlmtest::kPatience);
    std::map<std::string, std::string> saved11, saved22;
    for (int n = 1;; ++n) {
        watchdog.goesOn();
        SCOPED_TRACE("killed at step " + std::to_string(n));
        for (const auto& e : std::filesystem::directory_iterator(mountPoint.path())) std::filesystem::remove(e.path());
        Program p;
        auto& f = p.app.form<KindsForm>();
        core::clsFileTransaction files(p.app);
        enterEverywhere(f, "11");
        files.DoPartialSave(f, setBase);
        if (n == 1) saved11 = folderContents(mountPoint.path());
        const vlmtest::CrashRun run = vlmtest::runKilledAtStep(n, [&] {
            enterEverywhere(f, "22");
            core::clsFileTransaction(p.app).DoPartialSave(f, setBase);
        });
        const bool done = !run.killed || run.steps.back() == platform::faults::Step::Tidy;
        if (!run.killed) saved22 = folderContents(mountPoint.path());
        ASSERT_TRUE(stick.remount()) << stick.why();
        enterEverywhere(f, "typed");
        EXPECT_TRUE(files.RetrievePartialSave(f, setBase));
        EXPECT_EQ(shownEverywhere(f), everywhere(done ? "22" : "11"));
        if (!done) {
            EXPECT_EQ(folderContents(mountPoint.path()), saved11);
        }
        if (!run.killed) break;
        ASSERT_LT(n, 100);
    }
    EXPECT_EQ(folderContents(mountPoint.path()), saved22);
}

// The set saved with `value` everywhere, and an empty folder to copy it
// into for an error report, whose path (ending in "/") comes back.
std::string savedWithAReportFolder(Program& p, KindsForm& f, const std::string& value) {
    const std::string report = p.folder.path() + "/report/";
    std::filesystem::create_directories(report);
    enterEverywhere(f, value);
    core::clsFileTransaction(p.app).DoPartialSave(f, base(p));
    return report;
}

// Another copy saving the set with "22" everywhere, stopped with four of its
// nine files in place (pid -1 where it could not be made so).
vlmtest::Child anotherCopyStoppedMidSave(Program& p, KindsForm& f) {
    int putInPlace = 0;
    vlmtest::Child other = vlmtest::forkTellingSteps(
        [&](platform::faults::Step step, int) {
            return step == platform::faults::Step::PutInPlace && ++putInPlace == 5;
        },
        SIGSTOP,
        [&] {
            enterEverywhere(f, "22");
            core::clsFileTransaction(p.app).DoPartialSave(f, base(p));
        });
    if (other.pid <= 0) return other;
    int status = 0;
    if (::waitpid(other.pid, &status, WUNTRACED) != other.pid || !WIFSTOPPED(status)) {
        ADD_FAILURE() << "not stopped with four of its files in place";
        other.pid = -1;
    }
    return other;
}

// Whether the other copy, let go on, ended its save well.
bool endedWell(const vlmtest::Child& other) {
    std::vector<platform::faults::Step> steps;
    vlmtest::readSteps(other.steps, steps);
    ::close(other.steps);
    int status = 0;
    return ::waitpid(other.pid, &status, 0) == other.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}


// A restore while another copy is inside its save of the set (stopped once
// some of its files are in place) waits for it: when the other finishes within
// the wait, the restore reads its whole set; when it does not, the member is
// told the folder is busy and nothing of the set is restored. Never a restore
// from part of a set.
TEST(RetrievePartialSave, WaitsForASaveUnderWayThenReadsItWholeOrSaysTheFolderIsBusy) {
    for (const bool finishes : {true, false}) {
        SCOPED_TRACE(finishes ? "the other copy finishes within the wait" : "the other copy stays busy");
        Program p;
        auto& f = p.app.form<KindsForm>();
        core::clsFileTransaction files(p.app);
        enterEverywhere(f, "11");
        files.DoPartialSave(f, base(p));
        const vlmtest::Child other = anotherCopyStoppedMidSave(p, f);
        ASSERT_GT(other.pid, 0);
        enterEverywhere(f, "typed");
        const std::vector<std::string> typed = shownEverywhere(f);
        if (finishes) {
            // The other copy goes on once this one finds the folder locked; this one waits as long as it takes.
            const platform::faults::ScopedLockWait longWait(std::chrono::minutes(10));
            const platform::faults::ScopedFault resume([&](platform::faults::Step step, const std::string&) {
                if (step == platform::faults::Step::Lock) ::kill(other.pid, SIGCONT);
                return 0;
            });
            files.RetrievePartialSave(f, base(p));
            EXPECT_EQ(shownEverywhere(f), everywhere("22"));
        } else {
            const platform::faults::ScopedLockWait shortWait(std::chrono::milliseconds(100));
            p.dialogs.expect(vlmtest::busyBox("Not read", p.app.inputFolder()), "Error", Icon::Critical);
            try {
                files.RetrievePartialSave(f, base(p));
                ADD_FAILURE() << "restored from a folder another copy keeps busy";
            } catch (const platform::FolderBusy& e) {
                EXPECT_TRUE(e.shown()) << "no second box";
            }
            EXPECT_FALSE(p.dialogs.pending());
            EXPECT_EQ(shownEverywhere(f), typed) << "nothing of the set is restored";
        }
        ::kill(other.pid, SIGCONT);  // (already going on when it finished within the wait)
        EXPECT_TRUE(endedWell(other));
        EXPECT_EQ(folderContents(p.app.inputFolder()), savedWith("22"));
    }
}

// Where the folder has no locks, a restore while another copy is inside its
// save of the set (stopped with four of its nine files in place) cannot wait
// for it: the member is told the folder is busy, and nothing of the set is
// restored. Once the other copy has finished, the restore reads its set whole.
TEST(RetrievePartialSave, WithoutLocksASaveUnderWayInAnotherCopyIsNotReadHalfMade) {
    const auto withoutLocks = [](platform::faults::Step step, const std::string&) {
        return step == platform::faults::Step::Lock ? ENOLCK : 0;
    };
    const platform::faults::ScopedFault noLocks(withoutLocks);
    Program p;
    auto& f = p.app.form<KindsForm>();
    core::clsFileTransaction files(p.app);
    enterEverywhere(f, "11");
    files.DoPartialSave(f, base(p));
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        int putInPlace = 0;
        const platform::faults::ScopedFault stopped([&](platform::faults::Step step, const std::string& path) {
            if (step == platform::faults::Step::PutInPlace && ++putInPlace == 5) ::raise(SIGSTOP);
            return withoutLocks(step, path);
        });
        enterEverywhere(f, "22");
        core::clsFileTransaction(p.app).DoPartialSave(f, base(p));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, WUNTRACED), other);
    ASSERT_TRUE(WIFSTOPPED(status));
    enterEverywhere(f, "typed");
    const std::vector<std::string> typed = shownEverywhere(f);
    p.dialogs.expect(vlmtest::busyBox("Not read", p.app.inputFolder()), "Error", Icon::Critical);
    try {
        files.RetrievePartialSave(f, base(p));
        ADD_FAILURE() << "restored from a set another copy is saving";
    } catch (const platform::FolderBusy& e) {
        EXPECT_TRUE(e.shown()) << "no second box";
    }
    EXPECT_FALSE(p.dialogs.pending());
    EXPECT_EQ(shownEverywhere(f), typed) << "nothing of the set is restored";
    ::kill(other, SIGCONT);
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    files.RetrievePartialSave(f, base(p));
    EXPECT_EQ(shownEverywhere(f), everywhere("22"));
}

// On a share, another copy's save sets one file of the set aside (takes it
// from its name for a moment) as the restore reads: before the restore looks
// for it, or as it opens it. The member is told the folder is busy ("Not
// read ... try again"), and nothing of the set is restored: never a set read
// with a file missing, nor a file "not found" that is there. Once the other
// copy has put it back, the restore reads the set whole.
TEST(RetrievePartialSave, AFileAnotherCopySetsAsideOnAShareRestoresNothingAndSaysTheFolderIsBusy) {
    for (size_t taken = 0; taken < std::size(kSetFiles); ++taken)
        for (const vlmtest::Moment moment : {vlmtest::Moment::BeforeItIsLookedFor, vlmtest::Moment::AsItIsOpened}) {
            SCOPED_TRACE(std::string(kSetFiles[taken]) + " taken " + vlmtest::nameOf(moment));
            Program p;
            auto& f = p.app.form<KindsForm>();
            core::clsFileTransaction files(p.app);
            enterEverywhere(f, "22");
            files.DoPartialSave(f, base(p));
            enterEverywhere(f, "typed");
            const std::vector<std::string> typed = shownEverywhere(f);
            // The files in the order the restore reads them.
            std::vector<std::string> read;
            for (const char* name : {"Gridvals.txt", "List.txt", "Labels.txt", "TextBoxes.txt", "CommandButtons.txt",
                                     "Frames.txt", "Grids.txt", "checkbox.txt", "dtpicker.txt"})
                read.push_back(base(p) + name);
            const size_t at = static_cast<size_t>(
                std::find(read.begin(), read.end(), base(p) + kSetFiles[taken]) - read.begin());
            if (moment == vlmtest::Moment::BeforeItIsLookedFor && at == 0) continue;
            vlmtest::SetAsideByAnotherCopy other;
            {
                const vlmtest::TakenAtMoment share(other, read, at, moment);
                p.dialogs.expect(vlmtest::otherComputersBox("Not read", p.app.inputFolder(), "another-machine",
                                                            vlmtest::SetAsideByAnotherCopy::journalName()),
                                 "Error", Icon::Critical);
                try {
                    files.RetrievePartialSave(f, base(p));
                    ADD_FAILURE() << "restored while another copy had a file of the set aside";
                } catch (const platform::FolderBusy& e) {
                    EXPECT_TRUE(e.shown()) << "no second box";
                }
                EXPECT_TRUE(other.underWay());
                EXPECT_FALSE(p.dialogs.pending());
                EXPECT_EQ(shownEverywhere(f), typed) << "nothing of the set is restored";
            }
            other.putBack();
            files.RetrievePartialSave(f, base(p));
            EXPECT_EQ(shownEverywhere(f), everywhere("22"));
        }
}

TEST(ClearAll, DeletesWhatExistsOfTheSet) {
    Program p;
    core::clsFileTransaction files(p.app);
    const std::string b = base(p);
    EXPECT_FALSE(files.ClearAll(b)) << "no file of the set";
    writeBytes(b + "Labels.txt", "LabelName=Index=Value\r\n= =\r\n");
    writeBytes(b + "List.txt", "ListName=ListVal\r\n");
    writeBytes(p.input("C1Jan-Jun 2024AgrafrmavgLabels.txt"), "another set");
    EXPECT_TRUE(files.ClearAll(b));
    EXPECT_FALSE(files.FileExists(b + "Labels.txt"));
    EXPECT_FALSE(files.FileExists(b + "List.txt"));
    EXPECT_TRUE(files.FileExists(p.input("C1Jan-Jun 2024AgrafrmavgLabels.txt")));
    EXPECT_FALSE(files.ClearAll(b));

    // A read-only file is not forced: false, and the set stays whole from there on.
    auto& f = p.app.form<KindsForm>();
    files.DoPartialSave(f, b);
    ::chmod((b + "Labels.txt").c_str(), 0444);
    EXPECT_FALSE(files.ClearAll(b));
    for (const char* file : kSetFiles) EXPECT_TRUE(files.FileExists(b + file)) << file;
    ::chmod((b + "Labels.txt").c_str(), 0644);
    EXPECT_TRUE(files.ClearAll(b));
    for (const char* file : kSetFiles) EXPECT_FALSE(files.FileExists(b + file)) << file;
}

// Clear All removes the set as one, under the lock of its folder: when one
// removal cannot be made (a file of the set marked read-only, or the file
// system refusing the nth removal) false comes back and every file of the set
// is as it was, with nothing beside it. Killed at any step, the set is whole
// or gone once its folder is swept.
// On a share, another copy's save has one file of the set aside (taken from
// its name for a moment) as the member clears the set: nothing is deleted and
// the member is told the folder is busy, never left with the rest of the set
// gone and that file put back by the other copy.
TEST(ClearAll, OnAShareAFileAnotherCopyHasSetAsideKeepsTheWholeSet) {
    Program p;
    core::clsFileTransaction files(p.app);
    const std::string b = base(p);
    files.DoPartialSave(p.app.form<KindsForm>(), b);
    for (const char* taken : kSetFiles) {
        SCOPED_TRACE(taken);
        vlmtest::SetAsideByAnotherCopy other;
        {
            const vlmtest::FoldersWithoutLocks share;
            other.take(b + taken);
            try {
                files.ClearAll(b);
                ADD_FAILURE() << "cleared while another copy had a file of the set aside";
            } catch (const platform::FolderBusy& e) {
                EXPECT_EQ(e.message(),
                          vlmtest::otherComputersBox("Not deleted", p.app.inputFolder(), "another-machine",
                                                     vlmtest::SetAsideByAnotherCopy::journalName()));
            }
        }
        other.putBack();
        for (const char* file : kSetFiles) EXPECT_TRUE(files.FileExists(b + file)) << file;
    }
}

TEST(ClearAll, RemovesTheWholeSetOrNone) {
    const auto contents = [](const std::string& folder) {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            files[e.path().filename()] = readBytes(e.path());
        return files;
    };
    Program p;
    core::clsFileTransaction files(p.app);
    const std::string b = base(p);
    files.DoPartialSave(p.app.form<KindsForm>(), b);
    const auto before = contents(p.app.inputFolder());

    ::chmod((b + "List.txt").c_str(), 0444);
    EXPECT_FALSE(files.ClearAll(b)) << "a read-only file inside the set";
    EXPECT_EQ(contents(p.app.inputFolder()), before);
    ::chmod((b + "List.txt").c_str(), 0644);

    for (int n = 1; n <= 9; n += 4) {
        SCOPED_TRACE("removal " + std::to_string(n) + " refused");
        int removals = 0;
        const platform::faults::ScopedFault refused([&](platform::faults::Step step, const std::string&) {
            return step == platform::faults::Step::Remove && ++removals == n ? EIO : 0;
        });
        EXPECT_FALSE(files.ClearAll(b));
        EXPECT_EQ(removals, n);
        EXPECT_EQ(contents(p.app.inputFolder()), before);
    }

    for (int n = 1;; ++n) {
        SCOPED_TRACE("killed at step " + std::to_string(n));
        const vlmtest::CrashRun run = vlmtest::runKilledAtStep(n, [&] { files.ClearAll(b); });
        platform::removeLeftovers(p.app.inputFolder());
        const auto now = contents(p.app.inputFolder());
        if (!run.killed || run.steps.back() == platform::faults::Step::Tidy) {
            for (const char* file : kSetFiles) EXPECT_FALSE(files.FileExists(b + file)) << file;
            EXPECT_EQ(now.size(), before.size() - 9) << "nothing beside what is left";
        } else {
            EXPECT_EQ(now, before);
        }
        if (!run.killed) break;
        for (const auto& [name, bytes] : before) writeBytes(p.app.inputFolder() + name, bytes);
        ASSERT_LT(n, 100);
    }
}

TEST(SaveFiles, CopiesTheSetIntoAnotherFolder) {
    Program p;
    core::clsFileTransaction files(p.app);
    const std::string b = base(p);
    const std::string report = p.folder.path() + "/report/";
    std::filesystem::create_directories(report);
    EXPECT_FALSE(files.SaveFiles(report, b));
    auto& f = p.app.form<KindsForm>();
    files.DoPartialSave(f, b);
    writeBytes(report + "C1Jan-Jun 2024AgrafrmKindsLabels.txt", "older copy");
    EXPECT_TRUE(files.SaveFiles(report, b));
    for (const char* file : kSetFiles) {
        EXPECT_EQ(readBytes(report + "C1Jan-Jun 2024AgrafrmKinds" + file), readBytes(b + file)) << file;
        EXPECT_TRUE(files.FileExists(b + file)) << "the set stays";
    }
    EXPECT_FALSE(files.SaveFiles(p.folder.path() + "/nowhere/", b)) << "a missing folder";
}

// The copy reads the set under its folder's lock, as a save reads it: while
// another copy is inside its save of the set (stopped with four of its files
// in place), the copy waits for it and copies the set it leaves, whole; when
// the other copy keeps the folder busy longer, the copy is not made (the
// folder is busy) and nothing is written. Never a copy of part of a set.
TEST(SaveFiles, CopiesASetAnotherCopyIsSavingOnlyOnceItIsWhole) {
    for (const bool finishes : {true, false}) {
        SCOPED_TRACE(finishes ? "the other copy finishes within the wait" : "the other copy stays busy");
        Program p;
        auto& f = p.app.form<KindsForm>();
        core::clsFileTransaction files(p.app);
        const std::string report = savedWithAReportFolder(p, f, "11");
        const vlmtest::Child other = anotherCopyStoppedMidSave(p, f);
        ASSERT_GT(other.pid, 0);
        if (finishes) {
            const platform::faults::ScopedLockWait longWait(std::chrono::minutes(10));
            const platform::faults::ScopedFault resume([&](platform::faults::Step step, const std::string&) {
                if (step == platform::faults::Step::Lock) ::kill(other.pid, SIGCONT);
                return 0;
            });
            EXPECT_TRUE(files.SaveFiles(report, base(p)));
        } else {
            const platform::faults::ScopedLockWait shortWait(std::chrono::milliseconds(100));
            try {
                files.SaveFiles(report, base(p));
                ADD_FAILURE() << "copied from a folder another copy keeps busy";
            } catch (const platform::FolderBusy& e) {
                EXPECT_EQ(e.kept(), platform::FolderBusy::Kept::Read);
            }
            EXPECT_TRUE(folderContents(report).empty()) << "nothing of the set is copied";
        }
        ::kill(other.pid, SIGCONT);
        EXPECT_TRUE(endedWell(other));
        if (finishes) {
            std::map<std::string, std::string> set;
            for (const char* file : kSetFiles)
                set["C1Jan-Jun 2024AgrafrmKinds" + std::string(file)] = readBytes(base(p) + file);
            EXPECT_EQ(folderContents(report), set) << "the whole set the other copy saved";
        }
    }
}

// The copies are written as one unit: one that cannot be put in place leaves
// an earlier copy of the set in the folder whole, and nothing beside it.
TEST(SaveFiles, ACopyThatCannotBeWrittenLeavesTheEarlierCopyWhole) {
    Program p;
    auto& f = p.app.form<KindsForm>();
    core::clsFileTransaction files(p.app);
    const std::string report = savedWithAReportFolder(p, f, "11");
    ASSERT_TRUE(files.SaveFiles(report, base(p)));
    const auto copied11 = folderContents(report);
    enterEverywhere(f, "22");
    files.DoPartialSave(f, base(p));
    for (int n : {1, 5, 9}) {
        SCOPED_TRACE("copy " + std::to_string(n) + " not put in place");
        int puts = 0;
        const platform::faults::ScopedFault refused([&](platform::faults::Step step, const std::string&) {
            return step == platform::faults::Step::PutInPlace && ++puts == n ? EIO : 0;
        });
        EXPECT_FALSE(files.SaveFiles(report, base(p)));
        EXPECT_EQ(folderContents(report), copied11);
    }
}

}  // namespace
