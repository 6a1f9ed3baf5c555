// The Qt view with real widgets (offscreen): user input reaches the model through
// the same calls the form tests use, and model changes show in the widgets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QListWidget>
#include <QWheelEvent>
#include <QRadioButton>
#include <QRegion>
#include <QHeaderView>
#include <QTableWidget>
#include <QSpontaneKeyEvent>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "qtview/dialogs.h"
#include "qtview/mainwindow.h"
#include "support/clicks.h"
#include "support/eventually.h"
#include "support/focusshown.h"
#include "support/labellines.h"
#include "support/paintwatch.h"
#include "support/qtenvironment.h"
#include "support/watchdog.h"
#include "ui/application.h"
#include "ui/input.h"
#include "ui/testing/testing.h"

namespace {


const ui::ControlSpec kMainPlan[] = {
    {ui::Kind::Menu, "mnuFile", -1, "", 0, 0, 0, 0, "&File"},
    {ui::Kind::Menu, "mnuOpen", -1, "mnuFile", 0, 0, 0, 0, "&Open"},
    {ui::Kind::Menu, "mnuHidden", -1, "mnuFile", 0, 0, 0, 0, "Hidden", "visible=0"},
    {ui::Kind::Menu, "mnuTools", -1, "", 0, 0, 0, 0, "&Tools"},
    {ui::Kind::Menu, "mnuOptions", -1, "mnuTools", 0, 0, 0, 0, "&Options"},
    {ui::Kind::Menu, "mnuReports", -1, "", 0, 0, 0, 0, "&Reports", "visible=0"},
    {ui::Kind::Menu, "mnuReport", -1, "mnuReports", 0, 0, 0, 0, "Report"},
    {ui::Kind::Menu, "mnuLocked", -1, "", 0, 0, 0, 0, "&Locked", "enabled=0"},
    {ui::Kind::Menu, "mnuUnlock", -1, "mnuLocked", 0, 0, 0, 0, "Unlock"},
    {ui::Kind::PictureBox, "picStrip", -1, "", 0, 0, 9600, 450, "", "align=top;back=#FFFFC0"},
};

class MainShell : public ui::Form {
public:
    explicit MainShell(ui::Application& app) : ui::Form(app, "frmShell") {
        build(kMainPlan);
        setCaption("Velmora");
        control<ui::Menu>("mnuOpen").Click = [this] { log.push_back("mnuOpen.Click"); };
        QueryUnload = [this](bool& cancel, ui::UnloadMode) {
            log.push_back("QueryUnload");
            cancel = refuseUnload;
        };
    }
    std::vector<std::string> log;
    bool refuseUnload = false;
};

const ui::ControlSpec kTestPlan[] = {
    {ui::Kind::Label, "lblName", -1, "", 120, 150, 1215, 255, "&Name:"},
    {ui::Kind::TextBox, "txtName", -1, "", 1440, 120, 2415, 315, ""},
    {ui::Kind::Label, "lblCity", -1, "", 120, 555, 1215, 255, "City:"},
    {ui::Kind::TextBox, "txtCity", -1, "", 1440, 525, 2415, 315, ""},
    {ui::Kind::CommandButton, "cmdOK", -1, "", 4080, 120, 1215, 375, "OK", "default=1"},
    {ui::Kind::CommandButton, "cmdCancel", -1, "", 4080, 555, 1215, 375, "Cancel", "cancel=1"},
    {ui::Kind::CheckBox, "chkAgree", -1, "", 120, 960, 2400, 285, "I agree"},
    {ui::Kind::Frame, "fraKind", -1, "", 120, 1320, 2535, 1095, "Kind"},
    {ui::Kind::OptionButton, "optKind", 0, "fraKind", 120, 300, 2200, 285, "Individual", "value=1"},
    {ui::Kind::OptionButton, "optKind", 1, "fraKind", 120, 660, 2200, 285, "Company"},
    {ui::Kind::ComboBox, "cboType", -1, "", 2880, 1440, 2415, 315, "", "style=2"},
    {ui::Kind::TextBox, "txtNotes", -1, "", 2880, 1860, 2415, 555, "", "multiLine=1"},
    {ui::Kind::Grid, "grdItems", -1, "", 120, 2520, 5175, 1335, "", "rows=4;cols=3"},
    {ui::Kind::ListView, "lvwRows", -1, "", 120, 3960, 5175, 1215, "", "columns=Item|Amount"},
    {ui::Kind::Timer, "tmrPoll", -1, "", 0, 0, 0, 0, "", "interval=10;enabled=0"},
};

// A form with one of each common control that logs what reaches it.
class TestForm : public ui::Form {
public:
    explicit TestForm(ui::Application& app) : ui::Form(app, "frmTest") {
        build(kTestPlan);
        setCaption("Test form");
        move(0, 0, 5640, 5900);
        setFixedBorder(true);
        auto& combo = control<ui::ComboBox>("cboType");
        for (const char* t : {"Monthly", "Quarterly", "Yearly"}) combo.addItem(t);
        auto& grid = control<ui::Grid>("grdItems");
        grid.setTextMatrix(0, 1, "Item");
        grid.setTextMatrix(0, 2, "Amount");
        grid.setColWidth(0, 300);
        grid.setColWidth(1, 2800);
        grid.setColWidth(2, 1800);
        auto& lv = control<ui::ListView>("lvwRows");
        lv.addItem("Paper", {"12.50"});

        Activate = [this] { log.push_back("Activate"); };
        Deactivate = [this] { log.push_back("Deactivate"); };
        QueryUnload = [this](bool& cancel, ui::UnloadMode mode) {
            log.push_back("QueryUnload(" + std::to_string(static_cast<int>(mode)) + ")");
            cancel = refuseUnload;
        };
        for (const char* n : {"txtName", "txtCity"}) {
            auto& t = control<ui::TextBox>(n);
            std::string name = n;
            t.Change = [this, name, &t] { log.push_back(name + ".Change:" + t.text()); };
            t.GotFocus = [this, name] { log.push_back(name + ".GotFocus"); };
            t.LostFocus = [this, name] { log.push_back(name + ".LostFocus"); };
            t.Validate = [this, name, &t](bool& cancel) {
                log.push_back(name + ".Validate");
                cancel = t.text() == "bad";
                if (cancel && complain) this->app().msgBox("Not valid", ui::Buttons::OK, ui::Icon::Exclamation);
            };
        }
        control<ui::CommandButton>("cmdOK").Click = [this] {
            log.push_back("cmdOK.Click");
            if (onOK) onOK();
        };
        control<ui::CommandButton>("cmdCancel").Click = [this] { log.push_back("cmdCancel.Click"); };
        control<ui::CheckBox>("chkAgree").Click = [this] { log.push_back("chkAgree.Click"); };
        control<ui::Label>("lblCity").Click = [this] { log.push_back("lblCity.Click"); };
        for (auto* o : array<ui::OptionButton>("optKind"))
            o->Click = [this, o] { log.push_back("optKind(" + std::to_string(*o->index()) + ").Click"); };
        grid.Click = [this, &grid] {
            log.push_back("grdItems.Click:" + std::to_string(grid.row()) + "," + std::to_string(grid.col()));
        };
        combo.Click = [this, &combo] { log.push_back("cboType.Click:" + combo.text()); };
        control<ui::Timer>("tmrPoll").TimerEvent = [this] { ++ticks; };
    }
    template <class T>
    T& c(const std::string& name, std::optional<int> index = std::nullopt) {
        return control<T>(name, index);
    }
    bool has(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
    int count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }

    std::vector<std::string> log;
    std::function<void()> onOK;
    bool refuseUnload = false;
    bool complain = false;  // a cancelling Validate shows a box first
    int ticks = 0;
};

class OtherForm : public ui::Form {
public:
    explicit OtherForm(ui::Application& app) : ui::Form(app, "frmOther") {
        static const ui::ControlSpec plan[] = {{ui::Kind::TextBox, "txtX", -1, "", 120, 120, 1800, 315, ""}};
        build(plan);
        setCaption("Other");
        move(6000, 0, 3000, 1800);
        Activate = [this] { ++activations; };
    }
    int activations = 0;
};

// A form with access keys, one of them the main menu's own "&File".
class KeysForm : public ui::Form {
public:
    explicit KeysForm(ui::Application& app) : ui::Form(app, "frmKeys") {
        static const ui::ControlSpec plan[] = {
            {ui::Kind::TextBox, "txtFirst", -1, "", 120, 120, 1800, 315, ""},
            {ui::Kind::Label, "lblAmount", -1, "", 120, 555, 1200, 255, "&Amount:"},
            {ui::Kind::TextBox, "txtAmount", -1, "", 1440, 525, 1800, 315, ""},
            {ui::Kind::CommandButton, "cmdFile", -1, "", 120, 960, 1215, 375, "&File it"},
            {ui::Kind::CommandButton, "cmdSave", -1, "", 1440, 960, 1215, 375, "Save", "default=1"},
            {ui::Kind::CommandButton, "cmdClose", -1, "", 2760, 960, 1215, 375, "Close", "cancel=1"},
        };
        build(plan);
        setCaption("Keys");
        move(0, 0, 4500, 2000);
        for (const char* n : {"cmdFile", "cmdSave", "cmdClose"})
            control<ui::CommandButton>(n).Click = [this, n] { log.push_back(n); };
    }
    std::vector<std::string> log;
};

// A form whose plan runs far below its window.
class TallForm : public ui::Form {
public:
    explicit TallForm(ui::Application& app) : ui::Form(app, "frmTall") {
        static const ui::ControlSpec plan[] = {
            {ui::Kind::TextBox, "txtTop", -1, "", 120, 120, 1800, 315, ""},
            {ui::Kind::Label, "lblSerif", -1, "", 120, 600, 3000, 285, "Serif", "font=Times New Roman;size=9.75"},
            {ui::Kind::TextBox, "txtBottom", -1, "", 120, 12000, 1800, 315, ""},
            {ui::Kind::ListView, "lvwLow", -1, "", 120, 12600, 3000, 1200, "", "columns=Item|Amount"},
            {ui::Kind::Grid, "grdLow", -1, "", 120, 14100, 3000, 1500, "", "rows=6;cols=2"},
        };
        build(plan);
        auto& lv = control<ui::ListView>("lvwLow");
        for (const char* item : {"Paper", "Pens", "Ink", "Glue"}) lv.addItem(item, {"1"});
        setCaption("Tall");
        move(0, 0, 4500, 3000);
    }
};

// A form far taller than its window, with one control of each kind a key
// changes, each a window's height below the one before.
class KindsForm : public ui::Form {
public:
    explicit KindsForm(ui::Application& app) : ui::Form(app, "frmKinds") {
        static const ui::ControlSpec plan[] = {
            {ui::Kind::TextBox, "txtTop", -1, "", 120, 120, 1800, 315, ""},
            {ui::Kind::TextBox, "txtLine", -1, "", 120, 6000, 1800, 315, ""},
            {ui::Kind::TextBox, "txtLines", -1, "", 120, 9000, 3000, 735, "", "multiLine=1"},
            {ui::Kind::Grid, "grdKeys", -1, "", 120, 12000, 3000, 1200, "", "rows=4;cols=2"},
            {ui::Kind::ComboBox, "cboKeys", -1, "", 120, 15000, 2400, 315, "", "style=2"},
            {ui::Kind::CheckBox, "chkKeys", -1, "", 120, 18000, 2400, 285, "Keys"},
            {ui::Kind::Frame, "fraKeys", -1, "", 120, 21000, 2700, 1000, "Kind"},
            {ui::Kind::OptionButton, "optKeys", 0, "fraKeys", 120, 300, 2200, 285, "First", "value=1"},
            {ui::Kind::OptionButton, "optKeys", 1, "fraKeys", 120, 620, 2200, 285, "Second"},
            {ui::Kind::DatePicker, "dtKeys", -1, "", 120, 24000, 2400, 315, "", "value=2002-12-18 00:00:00"},
        };
        build(plan);
        for (const char* item : {"Monthly", "Quarterly", "Yearly"}) control<ui::ComboBox>("cboKeys").addItem(item);
        // A grid takes what is typed into its current cell, as the forms' grids do.
        auto& grid = control<ui::Grid>("grdKeys");
        grid.KeyPress = [&grid](int& k) { grid.setText(grid.text() + static_cast<char>(k)); };
        setCaption("Kinds");
        move(0, 0, 4500, 3000);
    }
};

// A form with a folder list.
class FolderForm : public ui::Form {
public:
    explicit FolderForm(ui::Application& app) : ui::Form(app, "frmFolder") {
        static const ui::ControlSpec plan[] = {{ui::Kind::DirList, "Dir1", -1, "", 120, 120, 3000, 1500, ""}};
        build(plan);
        setCaption("Folders");
        move(0, 0, 3600, 2400);
    }
};

// A form with two date pickers: one whose plan asks for a two-digit year, one in the default format.
class DatesForm : public ui::Form {
public:
    explicit DatesForm(ui::Application& app) : ui::Form(app, "frmDates") {
        static const ui::ControlSpec plan[] = {
            {ui::Kind::DatePicker, "dtShort", -1, "", 120, 120, 1500, 315, "", "format=dd/MM/yy;value=2002-12-18"},
            {ui::Kind::DatePicker, "dtLong", -1, "", 120, 600, 1800, 315, "", "value=2002-12-18"},
            {ui::Kind::TextBox, "txtOther", -1, "", 120, 1080, 1800, 315, ""},
            {ui::Kind::DatePicker, "dtNarrow", -1, "", 2040, 120, 1120, 315, "", "format=dd/MM/yy;value=2002-12-18"},
        };
        build(plan);
        setCaption("Dates");
        move(0, 0, 3600, 2400);
    }
};

// A form with a heading of two lines (two labels one under the other) over a
// box well below them.
class HeadedForm : public ui::Form {
public:
    explicit HeadedForm(ui::Application& app) : ui::Form(app, "frmHeaded") {
        static const ui::ControlSpec plan[] = {
            {ui::Kind::TextBox, "txtTop", -1, "", 120, 120, 1800, 315, ""},
            {ui::Kind::Label, "lblLineOne", -1, "", 120, 6000, 3000, 240, "A heading set on", "bold=1"},
            {ui::Kind::Label, "lblLineTwo", -1, "", 120, 6270, 3000, 240, "two lines", "bold=1"},
            {ui::Kind::TextBox, "txtBox", -1, "", 120, 9000, 1800, 315, ""},
            {ui::Kind::TextBox, "txtBottom", -1, "", 120, 15000, 1800, 315, ""},
        };
        build(plan);
        setCaption("Headed");
        move(0, 0, 4500, 3600);
    }
};

// A form taller than its window: a framed part with a title, and a label
// further down.
class EdgedForm : public ui::Form {
public:
    explicit EdgedForm(ui::Application& app) : ui::Form(app, "frmEdged") {
        static const ui::ControlSpec plan[] = {
            {ui::Kind::TextBox, "txtTop", -1, "", 120, 120, 1800, 315, ""},
            {ui::Kind::Frame, "fraPart", -1, "", 120, 1500, 3600, 1500, "A framed part"},
            {ui::Kind::TextBox, "txtInPart", -1, "fraPart", 120, 600, 1800, 315, ""},
            {ui::Kind::Label, "lblEdge", -1, "", 120, 6000, 3000, 240, "A label at the edge"},
            {ui::Kind::CheckBox, "chkEdge", -1, "", 120, 6600, 3000, 285, "A box at the edge"},
            {ui::Kind::OptionButton, "optEdge", 0, "", 120, 7200, 3000, 285, "An option at the edge", "value=1"},
            {ui::Kind::OptionButton, "optEdge", 1, "", 120, 7800, 3000, 285, "Another option"},
            {ui::Kind::TextBox, "txtAfter", -1, "", 120, 8400, 1800, 315, ""},
            {ui::Kind::TextBox, "txtBottom", -1, "", 120, 12000, 1800, 315, ""},
        };
        build(plan);
        setCaption("Edged");
        move(0, 0, 4500, 3600);
        // Each focus move, and each check on leaving, as the form hears it.
        for (ui::Control* c : controls()) {
            if (!c->canTakeFocus()) continue;
            const std::string name = c->fullName();
            c->GotFocus = [this, name] { log.push_back(name + ".GotFocus"); };
            c->LostFocus = [this, name] { log.push_back(name + ".LostFocus"); };
            c->Validate = [this, name](bool&) { log.push_back(name + ".Validate"); };
        }
    }
    std::vector<std::string> log;
};

// A form taller than its window: a box that a panel stacked over it half
// hides, and a label just below the box.
class CoveredForm : public ui::Form {
public:
    explicit CoveredForm(ui::Application& app) : ui::Form(app, "frmCovered") {
        static const ui::ControlSpec plan[] = {
            {ui::Kind::TextBox, "txtTop", -1, "", 120, 120, 1800, 315, ""},
            {ui::Kind::TextBox, "txtCovered", -1, "", 120, 5200, 1800, 315, ""},
            {ui::Kind::Label, "lblEdge", -1, "", 120, 6000, 3000, 240, "A label at the edge"},
            {ui::Kind::TextBox, "txtBottom", -1, "", 120, 12000, 1800, 315, ""},
            {ui::Kind::PictureBox, "picOver", -1, "", 1020, 5100, 1500, 515, "", "back=#FFFFC0"},
        };
        build(plan);
        setCaption("Covered");
        move(0, 0, 4500, 3600);
    }
};

// A form whose window is as large as its plan, a box at its far corner.
class WideForm : public ui::Form {
public:
    explicit WideForm(ui::Application& app) : ui::Form(app, "frmWide") {
        static const ui::ControlSpec plan[] = {
            {ui::Kind::TextBox, "txtTop", -1, "", 120, 120, 1800, 315, ""},
            {ui::Kind::TextBox, "txtCorner", -1, "", 7200, 6600, 1800, 315, ""},
        };
        build(plan);
        setCaption("Wide");
        move(0, 0, 9600, 7800);
    }
};

// A key that types a character no key code names, as an input method sends it.
void typeUnnamed(QWidget* w, const char* utf8) {
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUtf8(utf8), Qt::NoModifier);
}

using vlmtest::onNextModal;

class QtViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<qtview::MainWindow>(app);
        qtDialogs.setParent(window.get());
        shell = &app.form<MainShell>();
        app.setMainForm(*shell);
        shell->show();
        ASSERT_TRUE(vlmtest::shownActive(window.get()));
        form = &app.form<TestForm>();
        form->show();
        vlmtest::settle();
    }
    void TearDown() override { window.reset(); }

    template <class W>
    W* widget(const ui::Control& c) {
        return vlmtest::widgetAs<W>(*window, c);
    }
    // The form of dates shown, as a member opens it.
    DatesForm& shownDates() {
        auto& dates = app.form<DatesForm>();
        dates.show();
        vlmtest::settle();
        return dates;
    }
    // The form shown, its window scrolling: the canvas, once its bar shows.
    QScrollArea* shownScrolled(ui::Form& f) {
        app.dispatch([&] { f.show(); });
        auto* canvas = window->subWindowOf(f)->findChild<QScrollArea*>();
        if (!canvas || !vlmtest::soon([&] { return canvas->verticalScrollBar()->isVisible(); })) return nullptr;
        vlmtest::settle();
        return canvas;
    }
    void click(const ui::Control& c) { vlmtest::clickOn(*window, c); }

    void clickText(const ui::Control& picker) { vlmtest::clickPickerText(*window, picker); }

    ui::testing::ScriptedDialogs dialogs;
    qtview::QtDialogs qtDialogs;
    ui::Application app{VLM_TEST_OUTPUT_DIR, dialogs};
    std::unique_ptr<qtview::MainWindow> window;
    MainShell* shell = nullptr;
    TestForm* form = nullptr;
};

TEST_F(QtViewTest, TypingGoesThroughTheModel) {
    auto& name = form->c<ui::TextBox>("txtName");
    auto* edit = widget<QLineEdit>(name);
    click(name);
    EXPECT_EQ(app.focused(), &name);
    EXPECT_EQ(QApplication::focusWidget(), edit);

    QTest::keyClicks(edit, "abc");
    EXPECT_EQ(name.text(), "abc");
    EXPECT_EQ(edit->text(), "abc");
    EXPECT_TRUE(form->has("txtName.Change:a") && form->has("txtName.Change:ab") && form->has("txtName.Change:abc"));

    // In the middle of the text, at the cursor; Backspace and Delete edit there too.
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClick(edit, 'X');
    EXPECT_EQ(name.text(), "aXbc");
    EXPECT_EQ(edit->cursorPosition(), 2);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(name.text(), "aXc");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(name.text(), "ac");
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(name.text(), "a");
    EXPECT_EQ(edit->text(), "a");

    // A KeyPress handler that eats a key keeps it out of the box.
    name.KeyPress = [](int& k) {
        if (k == '#') k = 0;
    };
    QTest::keyClicks(edit, "#b");
    EXPECT_EQ(name.text(), "ab");

    // A multi-line box: Return starts a new line, CR LF in the model.
    auto& notes = form->c<ui::TextBox>("txtNotes");
    auto* plain = widget<QPlainTextEdit>(notes);
    click(notes);
    QTest::keyClicks(plain, "ab");
    QTest::keyClick(plain, Qt::Key_Return);
    QTest::keyClicks(plain, "c");
    EXPECT_EQ(notes.text(), "ab\r\nc");
    EXPECT_EQ(plain->toPlainText(), "ab\nc");
    notes.setText("x\r\ny");
    EXPECT_EQ(plain->toPlainText(), "x\ny");

    // An editable combo (made so while running), with a handler that raises the case.
    auto& combo = form->c<ui::ComboBox>("cboType");
    combo.setStyle(ui::ComboBox::DropDownCombo);
    auto* cbo = widget<QComboBox>(combo);
    ASSERT_TRUE(cbo->isEditable());
    combo.KeyPress = [](int& k) { k = std::toupper(k); };
    click(combo);
    QTest::keyClicks(cbo->lineEdit(), "ab");
    EXPECT_EQ(combo.text(), "AB");
    EXPECT_EQ(cbo->currentText(), "AB");
}

// A character the files cannot hold stays out of the widgets as well as the
// model, however it comes: typed at the end or in the middle, or pasted.
TEST_F(QtViewTest, ACharacterTheFilesCannotHoldStaysOutOfTheWidgets) {
    // A key that types a character no key code names, as an input method sends it.
    const auto typeChar = [](QWidget* w, const char* utf8) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(utf8));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8(utf8));
        QApplication::sendEvent(w, &release);
    };
    const auto refusal = [&](const char* ch, const char* code) {
        dialogs.expect(std::string("The character ") + code + " cannot be saved: " + ch +
                           "\r\nPlease type it another way.",
                       "Character Not Allowed", ui::Icon::Exclamation);
    };
    auto& name = form->c<ui::TextBox>("txtName");
    auto* edit = widget<QLineEdit>(name);
    click(name);
    QTest::keyClicks(edit, "Rs 5");
    refusal("\u20B9", "U+20B9");
    typeChar(edit, "\u20B9");
    QTest::keyClick(edit, Qt::Key_Home);
    refusal("\u20B9", "U+20B9");
    typeChar(edit, "\u20B9");
    refusal("\u0930", "U+0930");
    QApplication::clipboard()->setText(QString::fromUtf8("\u0930\u093E\u092E"));
    edit->paste();
    EXPECT_EQ(name.text(), "Rs 5");
    EXPECT_EQ(edit->text(), QStringLiteral("Rs 5"));
    EXPECT_FALSE(dialogs.pending());

    auto& notes = form->c<ui::TextBox>("txtNotes");
    auto* plain = widget<QPlainTextEdit>(notes);
    click(notes);
    QTest::keyClicks(plain, "ab");
    refusal("\u09A8", "U+09A8");
    plain->insertPlainText(QString::fromUtf8("\u09A8"));
    EXPECT_EQ(notes.text(), "ab");
    EXPECT_EQ(plain->toPlainText(), QStringLiteral("ab"));

    auto& combo = form->c<ui::ComboBox>("cboType");
    combo.setStyle(ui::ComboBox::DropDownCombo);
    auto* cbo = widget<QComboBox>(combo);
    click(combo);
    QTest::keyClicks(cbo->lineEdit(), "ab");
    refusal("\u20B9", "U+20B9");
    typeChar(cbo->lineEdit(), "\u20B9");
    EXPECT_EQ(combo.text(), "ab");
    EXPECT_EQ(cbo->currentText(), QStringLiteral("ab"));
}

// A line break pasted into a one-line box is a space there, in the widget as
// in the model, and the cursor stands after what was pasted; a multi-line box
// keeps its lines.
TEST_F(QtViewTest, ALineBreakPastedIntoAOneLineBoxIsASpace) {
    auto& name = form->c<ui::TextBox>("txtName");
    auto* edit = widget<QLineEdit>(name);
    click(name);
    QTest::keyClicks(edit, "Rs 5 each");
    edit->setCursorPosition(4);
    QApplication::clipboard()->setText(QStringLiteral("\r\nper copy\r"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name.text(), "Rs 5 per copy  each");
    EXPECT_EQ(edit->text(), QStringLiteral("Rs 5 per copy  each"));
    EXPECT_EQ(edit->cursorPosition(), 14);
    QApplication::clipboard()->setText(QStringLiteral("A\nB"));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name.text(), "A B");
    EXPECT_EQ(edit->text(), QStringLiteral("A B"));

    auto& notes = form->c<ui::TextBox>("txtNotes");
    auto* plain = widget<QPlainTextEdit>(notes);
    click(notes);
    QApplication::clipboard()->setText(QStringLiteral("one\ntwo"));
    QTest::keyClick(plain, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(notes.text(), "one\r\ntwo");
    EXPECT_FALSE(dialogs.pending());
}

// "e" and a combining acute accent are "é", which the files hold: typed at the
// end or in the middle, or pasted, into a box, a multi-line box or an editable
// combo, the text is composed and no box is shown. An accent that joins
// nothing is still refused.
TEST_F(QtViewTest, ACombiningAccentJoinsTheLetterBeforeIt) {
    const char* jose = "Jos\u00E9";
    auto& name = form->c<ui::TextBox>("txtName");
    auto* edit = widget<QLineEdit>(name);
    click(name);
    QTest::keyClicks(edit, "Jose");
    typeUnnamed(edit, "\u0301");
    EXPECT_EQ(name.text(), jose);
    EXPECT_EQ(edit->text(), QString::fromUtf8(jose));
    QTest::keyClicks(edit, " Diaz");
    EXPECT_EQ(name.text(), std::string(jose) + " Diaz");

    // In the middle: after "Jose" of "Jose Diaz".
    name.setText("Jose Diaz");
    edit->setCursorPosition(4);
    typeUnnamed(edit, "\u0301");
    EXPECT_EQ(name.text(), std::string(jose) + " Diaz");
    EXPECT_EQ(edit->cursorPosition(), 4);

    // Pasted as some systems copy it.
    name.setText("");
    QApplication::clipboard()->setText(QString::fromUtf8("Jose\u0301"));
    edit->paste();
    EXPECT_EQ(name.text(), jose);

    auto& notes = form->c<ui::TextBox>("txtNotes");
    auto* plain = widget<QPlainTextEdit>(notes);
    click(notes);
    QTest::keyClicks(plain, "Jose");
    typeUnnamed(plain, "\u0301");
    EXPECT_EQ(notes.text(), jose);
    plain->insertPlainText(QString::fromUtf8("\r\nJose\u0301"));
    EXPECT_EQ(notes.text(), std::string(jose) + "\r\n" + jose);

    auto& combo = form->c<ui::ComboBox>("cboType");
    combo.setStyle(ui::ComboBox::DropDownCombo);
    auto* cbo = widget<QComboBox>(combo);
    click(combo);
    QTest::keyClicks(cbo->lineEdit(), "Jose");
    typeUnnamed(cbo->lineEdit(), "\u0301");
    EXPECT_EQ(combo.text(), jose);
    EXPECT_FALSE(dialogs.pending());

    // Alone at the start it is the accent itself, which the files cannot hold.
    name.setText("");
    click(name);
    dialogs.expect("The character U+0301 cannot be saved: \u0301\r\nPlease type it another way.",
                   "Character Not Allowed", ui::Icon::Exclamation);
    typeUnnamed(edit, "\u0301");
    EXPECT_EQ(name.text(), "");
}

// On a control that takes no text a key is no character to refuse: no box, and
// the key does what it does there (here: nothing).
TEST_F(QtViewTest, AKeyOnAControlThatTakesNoTextRefusesNothing) {
    auto& grid = form->c<ui::Grid>("grdItems");
    grid.setTextMatrix(2, 1, "Paper");
    auto& agree = form->c<ui::CheckBox>("chkAgree");
    auto& combo = form->c<ui::ComboBox>("cboType");
    combo.setListIndex(0);
    auto& list = form->c<ui::ListView>("lvwRows");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&form->c<ui::CommandButton>("cmdOK"), &grid, &list,
                                                               &agree, &combo}) {
        c->setFocus();
        ASSERT_EQ(app.focused(), c);
        form->log.clear();
        typeUnnamed(QApplication::focusWidget(), "\u20B9");
        EXPECT_EQ(app.focused(), c) << c->fullName();
        EXPECT_TRUE(form->log.empty()) << c->fullName() << ": " << form->log.front();
    }
    EXPECT_EQ(grid.textMatrix(2, 1), "Paper");
    EXPECT_EQ(agree.value(), 0);
    EXPECT_EQ(combo.text(), "Monthly");
    EXPECT_EQ(list.item(0).text, "Paper");
}

// A picker shows the year with its four digits, as the labels and records give
// it, whatever its plan's format asks, and the whole date fits in its field
// (one too narrow for the date beside the calendar's arrow shows the date alone).
TEST_F(QtViewTest, ADatePickerShowsAFourDigitYear) {
    auto& dates = shownDates();
    QApplication::sendPostedEvents();
    for (const char* name : {"dtShort", "dtLong", "dtNarrow"}) {
        auto* edit = widget<QDateTimeEdit>(dates.control<ui::DatePicker>(name));
        EXPECT_EQ(edit->displayFormat().toStdString(), "dd/MM/yyyy") << name;
        EXPECT_EQ(edit->text().toStdString(), "18/12/2002") << name;
        auto* field = edit->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        // The line edit keeps a margin of two pixels each side of its text.
        EXPECT_LE(field->fontMetrics().horizontalAdvance(edit->text()) + 4, field->contentsRect().width()) << name;
        EXPECT_TRUE(edit->rect().contains(field->geometry())) << name;
    }
}

// A date typed as written is that date, whatever section the cursor stood in:
// day, month or year; with a two- or four-digit year, in a picker with the
// calendar's arrow or one too narrow for it.
TEST_F(QtViewTest, ADateTypedAsWrittenIsThatDate) {
    auto& dates = shownDates();
    auto& other = dates.control<ui::TextBox>("txtOther");
    const platform::DateTime before{2002, 12, 18, 0, 0, 0}, typed{2026, 9, 15, 0, 0, 0};
    for (const char* name : {"dtShort", "dtLong", "dtNarrow"}) {
        auto& picker = dates.control<ui::DatePicker>(name);
        auto* edit = widget<QDateTimeEdit>(picker);
        for (int section = 0; section < 3; ++section) {
            for (const char* text : {"15/09/26", "15/09/2026"}) {
                click(other);
                picker.setValue(before);
                click(picker);
                ASSERT_EQ(app.focused(), &picker);
                QTest::keyClick(edit, Qt::Key_Home);
                for (int i = 0; i < section; ++i) QTest::keyClick(edit, Qt::Key_Right);
                QTest::keyClicks(edit, text);
                EXPECT_EQ(picker.value(), typed) << name << " section " << section << " " << text << ": "
                                                 << picker.value().toText();
                click(other);
                EXPECT_EQ(picker.value(), typed) << name << " after leaving";
                EXPECT_EQ(edit->date(), QDate(2026, 9, 15)) << name;
            }
        }
    }
}

// Keys as a member presses them in a picker: characters typed, ">" and "<" the
// arrow keys Right and Left, "^" the arrow key Up.
void pressKeys(QWidget* w, const std::string& keys) {
    for (char k : keys) {
        if (k == '>') QTest::keyClick(w, Qt::Key_Right);
        else if (k == '<') QTest::keyClick(w, Qt::Key_Left);
        else if (k == '^') QTest::keyClick(w, Qt::Key_Up);
        else QTest::keyClick(w, k);
    }
}

// A date typed section by section is that date: moving on with the arrow keys
// or a separator, or by filling a section; a section changed in place keeps
// the others; what the picker shows is its value, before and after leaving it.
TEST_F(QtViewTest, ADateTypedSectionBySectionIsThatDate) {
    auto& dates = shownDates();
    auto& other = dates.control<ui::TextBox>("txtOther");
    struct Case {
        const char* keys;
        platform::DateTime before, after;
    };
    const platform::DateTime old{2002, 12, 18, 0, 0, 0}, nov{2026, 11, 13, 0, 0, 0}, typed{2026, 12, 13, 0, 0, 0};
    const Case cases[] = {
        {"13>12>2026", old, typed},
        {"13/12/2026", old, typed},
        {"13-12-26", old, typed},
        {"13122026", old, typed},
        {"13>12>26", old, typed},
        {"13>>2026<<<>12", old, typed},  // back to the day, on to the month
        {">12", nov, typed},              // the month alone
        {">>2026", {2002, 12, 13, 0, 0, 0}, typed},  // the year alone
        {">^", nov, typed},               // the month stepped up
        {"452026", old, {2026, 5, 4, 0, 0, 0}},  // a day from 4 and a month from 2 take one digit
        {"1>>2026<<13", old, typed},       // a section typed again
    };
    for (const char* name : {"dtShort", "dtLong", "dtNarrow"}) {
        auto& picker = dates.control<ui::DatePicker>(name);
        auto* edit = widget<QDateTimeEdit>(picker);
        for (const Case& c : cases) {
            click(other);
            picker.setValue(c.before);
            clickText(picker);
            ASSERT_EQ(app.focused(), &picker) << name;
            QTest::keyClick(edit, Qt::Key_Home);
            pressKeys(edit, c.keys);
            const QString shown = QDate(c.after.year, c.after.month, c.after.day).toString("dd/MM/yyyy");
            EXPECT_EQ(picker.value(), c.after) << name << " " << c.keys << ": " << picker.value().toText();
            click(other);
            EXPECT_EQ(picker.value(), c.after) << name << " " << c.keys << " after leaving";
            EXPECT_EQ(edit->text(), shown) << name << " " << c.keys;
        }
    }

    // The issue date shown at each step as typed, never the old date again.
    auto& picker = dates.control<ui::DatePicker>("dtLong");
    auto* edit = widget<QDateTimeEdit>(picker);
    click(other);
    picker.setValue(old);
    clickText(picker);
    std::vector<std::string> steps;
    for (char k : std::string("13>12>2026")) {
        pressKeys(edit, std::string(1, k));
        steps.push_back(edit->text().toStdString());
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"1/12/2002", "13/12/2002", "13/12/2002", "13/1/2002", "13/12/2002",
                                               "13/12/2002", "13/12/2", "13/12/20", "13/12/202", "13/12/2026"}));
    dates.control<ui::DatePicker>("dtLong").setValue(old);
}

// A month clicked and typed over changes the month alone.
TEST_F(QtViewTest, AMonthClickedAndTypedIsChangedInPlace) {
    auto& dates = shownDates();
    auto& picker = dates.control<ui::DatePicker>("dtLong");
    auto* edit = widget<QDateTimeEdit>(picker);
    auto* field = edit->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    picker.setValue({2026, 11, 13, 0, 0, 0});
    click(dates.control<ui::TextBox>("txtOther"));
    // The middle of the month's digits, as the line edit lays the text out.
    const int x = field->contentsRect().left() + 2 + field->fontMetrics().horizontalAdvance("13/1");
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(x, field->height() / 2));
    ASSERT_EQ(app.focused(), &picker);
    QTest::keyClicks(edit, "12");
    EXPECT_EQ(picker.value(), (platform::DateTime{2026, 12, 13, 0, 0, 0})) << picker.value().toText();
    EXPECT_EQ(edit->text(), "13/12/2026");

    // And again inside a typing: the year typed, then the day clicked and typed.
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClicks(edit, "202");
    clickText(picker);
    QTest::keyClicks(edit, "05");
    EXPECT_EQ(edit->text(), "05/12/202");
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, "2027");
    EXPECT_EQ(picker.value(), (platform::DateTime{2027, 12, 5, 0, 0, 0})) << picker.value().toText();
}

// A click on a "/" goes to the section before it, where the cursor lands
// when it is put at the end of that section: a click on the "/" between the
// month and the year types the month, on any part of its glyph; so too
// inside a typing.
TEST_F(QtViewTest, AClickOnASeparatorGoesToTheSectionBeforeIt) {
    auto& dates = shownDates();
    auto& picker = dates.control<ui::DatePicker>("dtLong");
    auto& other = dates.control<ui::TextBox>("txtOther");
    auto* edit = widget<QDateTimeEdit>(picker);
    auto* field = edit->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    const platform::DateTime old{2026, 11, 13, 0, 0, 0};
    // A point on the glyph of the first or second "/" of the shown text, `part` of its width from its left.
    const auto onSeparator = [&](int which, double part) {
        const QString text = field->text();
        const auto at = which == 0 ? text.indexOf(u'/') : text.lastIndexOf(u'/');
        const QFontMetrics fm = field->fontMetrics();
        const int left = field->contentsRect().left() + 2 + fm.horizontalAdvance(text.left(at));
        return QPoint(left + static_cast<int>(fm.horizontalAdvance(u'/') * part), field->height() / 2);
    };
    const struct {
        int separator;  // the first or the second
        const char* typed;
        platform::DateTime after;
        const char* inTyping;  // shown when typed after a "1" in the day
    } cases[] = {
        {0, "05", {2026, 11, 5, 0, 0, 0}, "05/11/2026"},
        {1, "12", {2026, 12, 13, 0, 0, 0}, "1/12/2026"},
    };
    for (const auto& c : cases) {
        for (double part : {0.2, 0.5, 0.8}) {
            SCOPED_TRACE(std::to_string(c.separator) + " at " + std::to_string(part));
            click(other);
            picker.setValue(old);
            QTest::mouseClick(field, Qt::LeftButton, {}, onSeparator(c.separator, part));
            ASSERT_EQ(app.focused(), &picker);
            QTest::keyClicks(edit, c.typed);
            EXPECT_EQ(picker.value(), c.after) << picker.value().toText();

            // Inside a typing: the day begun, then the "/" clicked.
            click(other);
            picker.setValue(old);
            clickText(picker);
            QTest::keyClick(edit, '1');
            QTest::mouseClick(field, Qt::LeftButton, {}, onSeparator(c.separator, part));
            QTest::keyClicks(edit, c.typed);
            EXPECT_EQ(edit->text().toStdString(), c.inTyping);
        }
    }
    click(other);
}

// A typing that is no whole date when the member leaves the picker: sections
// not typed keep what they showed; one that makes no date is refused with a
// box saying what to do, the focus stays and the typing can be finished, or
// Esc puts back the date from before.
TEST_F(QtViewTest, ADatePartlyTypedIsNeverDroppedWithoutAWord) {
    auto& dates = shownDates();
    auto& other = dates.control<ui::TextBox>("txtOther");
    auto& picker = dates.control<ui::DatePicker>("dtLong");
    auto* edit = widget<QDateTimeEdit>(picker);
    const platform::DateTime old{2002, 12, 18, 0, 0, 0};
    const auto enter = [&] {
        click(other);
        picker.setValue(old);
        clickText(picker);
        ASSERT_EQ(app.focused(), &picker);
    };

    // The day alone, and the month's first digit: completed from what shows.
    enter();
    QTest::keyClicks(edit, "20>1");
    click(other);
    EXPECT_EQ(app.focused(), &other);
    EXPECT_EQ(picker.value(), (platform::DateTime{2002, 1, 20, 0, 0, 0})) << picker.value().toText();
    EXPECT_EQ(edit->text(), "20/01/2002");

    // A year of three digits: refused with a word, by a click and by Tab; the typing stays.
    enter();
    QTest::keyClicks(edit, "13/12/202");
    const std::string refused =
        "\"13/12/202\" is not a date. Type the day, month and year as dd/mm/yyyy, or press Esc to keep 18/12/2002.";
    dialogs.expect(refused, "prjVLM", ui::Icon::Exclamation);
    click(other);
    EXPECT_EQ(app.focused(), &picker);
    EXPECT_SOON_EQ(QApplication::focusWidget(), static_cast<QWidget*>(edit));
    EXPECT_EQ(edit->text(), "13/12/202");
    dialogs.expect(refused, "prjVLM", ui::Icon::Exclamation);
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(app.focused(), &picker);
    EXPECT_EQ(edit->text(), "13/12/202");
    QTest::keyClick(edit, '6');
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_NE(app.focused(), &picker);
    EXPECT_EQ(picker.value(), (platform::DateTime{2026, 12, 13, 0, 0, 0})) << picker.value().toText();
    EXPECT_EQ(edit->text(), "13/12/2026");

    // A day the month has not: refused; Esc puts back the date from before.
    enter();
    QTest::keyClicks(edit, "31/02/2026");
    dialogs.expect("\"31/02/2026\" is not a date. Type the day, month and year as dd/mm/yyyy, or press Esc to keep "
                   "18/12/2002.",
                   "prjVLM", ui::Icon::Exclamation);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(app.focused(), &picker);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(picker.value(), old);
    EXPECT_EQ(edit->text(), "18/12/2002");
    click(other);
    EXPECT_EQ(app.focused(), &other);
    EXPECT_EQ(picker.value(), old);

    // Nor is a window closed on it: the form stays with the typing to finish.
    enter();
    QTest::keyClicks(edit, "13/12/202");
    dialogs.expect(refused, "prjVLM", ui::Icon::Exclamation);
    QTest::keyClick(edit, Qt::Key_F4, Qt::ControlModifier);
    EXPECT_TRUE(app.isLoaded(dates));
    EXPECT_EQ(edit->text(), "13/12/202");
    dialogs.expect(refused, "prjVLM", ui::Icon::Exclamation);
    window->subWindowOf(dates)->close();
    EXPECT_TRUE(app.isLoaded(dates));
    // Nor does a menu command run, nor the main window close.
    dialogs.expect(refused, "prjVLM", ui::Icon::Exclamation);
    window->actionOf(shell->control<ui::Menu>("mnuOpen"))->trigger();
    EXPECT_EQ(shell->log, std::vector<std::string>{});
    dialogs.expect(refused, "prjVLM", ui::Icon::Exclamation);
    window->close();
    EXPECT_EQ(shell->log, std::vector<std::string>{});
    EXPECT_TRUE(app.isLoaded(dates));
    EXPECT_FALSE(dialogs.pending());
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(picker.value(), old);

    // A section emptied and left empty is no date either.
    enter();
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->text(), "/12/2002");
    dialogs.expect("\"/12/2002\" is not a date. Type the day, month and year as dd/mm/yyyy, or press Esc to keep "
                   "18/12/2002.",
                   "prjVLM", ui::Icon::Exclamation);
    click(other);
    EXPECT_EQ(app.focused(), &picker);
    QTest::keyClicks(edit, "7");
    click(other);
    EXPECT_EQ(picker.value(), (platform::DateTime{2002, 12, 7, 0, 0, 0})) << picker.value().toText();
}

// A refused typing stays on show as the member typed it, behind the box and
// after it, however often it is refused, whatever the picker's format; Esc
// puts back the date from before, and a correction is taken.
TEST_F(QtViewTest, ARefusedDateShowsAsTypedUntilEscOrACorrection) {
    app.setDialogs(qtDialogs);
    auto& dates = shownDates();
    auto& other = dates.control<ui::TextBox>("txtOther");
    const platform::DateTime old{2002, 12, 18, 0, 0, 0};
    for (const char* name : {"dtShort", "dtLong", "dtNarrow"}) {
        SCOPED_TRACE(name);
        auto& picker = dates.control<ui::DatePicker>(name);
        auto* edit = widget<QDateTimeEdit>(picker);
        const auto enter = [&] {
            click(other);
            picker.setValue(old);
            clickText(picker);
            ASSERT_EQ(app.focused(), &picker);
        };
        // Leaves the picker with `key`: refused by a box, which is answered.
        const auto refusedOn = [&](Qt::Key key) {
            QString said, behind;
            onNextModal([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                ASSERT_NE(box, nullptr);
                said = box->text();
                behind = edit->text();
                box->button(QMessageBox::Ok)->click();
            });
            QTest::keyClick(edit, key);
            EXPECT_TRUE(said.startsWith("\"31/02/2026\" is not a date.")) << said.toStdString();
            EXPECT_EQ(behind.toStdString(), "31/02/2026");
            EXPECT_EQ(app.focused(), &picker);
            EXPECT_EQ(edit->text().toStdString(), "31/02/2026");
            EXPECT_EQ(edit->findChild<QLineEdit*>()->text().toStdString(), "31/02/2026");
        };

        enter();
        QTest::keyClicks(edit, "31/02/2026");
        EXPECT_EQ(edit->text().toStdString(), "31/02/2026");
        refusedOn(Qt::Key_Tab);
        refusedOn(Qt::Key_Tab);
        refusedOn(Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_EQ(picker.value(), old) << picker.value().toText();
        EXPECT_EQ(edit->text().toStdString(), "18/12/2002");
        click(other);
        EXPECT_EQ(app.focused(), &other);
        EXPECT_EQ(picker.value(), old) << picker.value().toText();

        // Refused, then the day corrected: the date typed is taken.
        enter();
        QTest::keyClicks(edit, "31/02/2026");
        refusedOn(Qt::Key_Tab);
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, "28");
        EXPECT_EQ(edit->text().toStdString(), "28/02/2026");
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_NE(app.focused(), &picker);
        EXPECT_EQ(picker.value(), (platform::DateTime{2026, 2, 28, 0, 0, 0})) << picker.value().toText();
        EXPECT_EQ(edit->text().toStdString(), "28/02/2026");
    }
}

// So too when the member goes to another window of the program: by a click
// in it, by Ctrl+F6, or by its window alone. A typing that makes a date is
// that date; one that makes none is refused, and the picker's window stays
// the active one, on top, with the typing to finish.
TEST_F(QtViewTest, ADatePartlyTypedIsFinishedBeforeAnotherWindowTakesTheFocus) {
    auto& dates = shownDates();
    auto& other = dates.control<ui::TextBox>("txtOther");
    auto& picker = dates.control<ui::DatePicker>("dtLong");
    auto& elsewhere = form->c<ui::TextBox>("txtName");
    auto* edit = widget<QDateTimeEdit>(picker);
    const platform::DateTime old{2002, 12, 18, 0, 0, 0};
    const auto enter = [&](const char* keys) {
        if (app.activeForm() != &dates) window->mdiArea()->setActiveSubWindow(window->subWindowOf(dates));
        click(other);
        picker.setValue(old);
        clickText(picker);
        ASSERT_EQ(app.focused(), &picker);
        QTest::keyClicks(edit, keys);
    };

    // Completed from what shows, then the other window's box has the focus.
    enter("20>1");
    click(elsewhere);
    EXPECT_EQ(app.focused(), &elsewhere);
    EXPECT_EQ(picker.value(), (platform::DateTime{2002, 1, 20, 0, 0, 0})) << picker.value().toText();
    EXPECT_EQ(edit->text(), "20/01/2002");

    const std::string refused =
        "\"13/12/202\" is not a date. Type the day, month and year as dd/mm/yyyy, or press Esc to keep 18/12/2002.";
    const std::function<void()> ways[] = {
        [&] { click(elsewhere); },
        [&] { QTest::keyClick(edit, Qt::Key_F6, Qt::ControlModifier); },
        [&] { window->mdiArea()->setActiveSubWindow(window->subWindowOf(*form)); },
    };
    for (size_t i = 0; i < std::size(ways); ++i) {
        SCOPED_TRACE(i);
        enter("13/12/202");
        dialogs.expect(refused, "prjVLM", ui::Icon::Exclamation);
        ways[i]();
        EXPECT_FALSE(dialogs.pending());
        EXPECT_EQ(app.activeForm(), &dates);
        EXPECT_EQ(app.focused(), &picker);
        EXPECT_SOON_EQ(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        EXPECT_SOON_EQ(window->mdiArea()->activeSubWindow(), window->subWindowOf(dates));
        // Drawn over the other window again, which a click there raised.
        vlmtest::settle();
        EXPECT_EQ(window->mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), window->subWindowOf(dates));
        EXPECT_EQ(edit->text(), "13/12/202");
        QTest::keyClick(edit, '6');
        ways[i]();
        EXPECT_EQ(app.activeForm(), form);
        EXPECT_EQ(picker.value(), (platform::DateTime{2026, 12, 13, 0, 0, 0})) << picker.value().toText();
        EXPECT_EQ(edit->text(), "13/12/2026");
    }
}

// The main menu opened while a picker holds a typing that makes no date: the
// typing is finished before any menu command, so the member is told once and
// the menu stays shut, by a click on its title or by the keys. Once the
// typing makes a date, the menu opens and its command runs.
TEST_F(QtViewTest, AMenuOpenedOverATypingThatMakesNoDateStaysShut) {
    auto& dates = shownDates();
    auto& picker = dates.control<ui::DatePicker>("dtLong");
    auto* edit = widget<QDateTimeEdit>(picker);
    QMenuBar* bar = window->menuBar();
    QAction* file = window->actionOf(shell->control<ui::Menu>("mnuFile"));
    ASSERT_NE(file, nullptr);
    ASSERT_NE(file->menu(), nullptr);
    const std::string refused =
        "\"13/12/202\" is not a date. Type the day, month and year as dd/mm/yyyy, or press Esc to keep 18/12/2002.";
    const std::function<void()> ways[] = {
        [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center()); },
        [&] { QTest::keyClick(edit, Qt::Key_F, Qt::AltModifier); },
        [&] {  // Alt alone, then Down on the title it marks
            QTest::keyClick(edit, Qt::Key_Alt);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        },
    };
    for (size_t i = 0; i < std::size(ways); ++i) {
        SCOPED_TRACE(i);
        click(dates.control<ui::TextBox>("txtOther"));
        picker.setValue({2002, 12, 18, 0, 0, 0});
        clickText(picker);
        QTest::keyClicks(edit, "13/12/202");
        dialogs.clear();
        dialogs.expect(refused, "prjVLM", ui::Icon::Exclamation);
        ways[i]();
        vlmtest::settle();
        EXPECT_EQ(dialogs.texts(), std::vector<std::string>{refused});
        EXPECT_FALSE(file->menu()->isVisible());
        EXPECT_EQ(app.focused(), &picker);
        EXPECT_SOON_EQ(QApplication::focusWidget(), static_cast<QWidget*>(edit));
        EXPECT_EQ(edit->text(), "13/12/202");
        QTest::keyClick(edit, Qt::Key_Escape);
    }

    clickText(picker);
    QTest::keyClicks(edit, "13/12/202");
    QTest::keyClick(edit, '6');
    dialogs.clear();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
    ASSERT_SOON(file->menu()->isVisible());
    QAction* open = window->actionOf(shell->control<ui::Menu>("mnuOpen"));
    QTest::mouseClick(file->menu(), Qt::LeftButton, {}, file->menu()->actionGeometry(open).center());
    EXPECT_SOON_EQ(shell->log, std::vector<std::string>{"mnuOpen.Click"});
    EXPECT_TRUE(dialogs.texts().empty());
    EXPECT_EQ(picker.value(), (platform::DateTime{2026, 12, 13, 0, 0, 0})) << picker.value().toText();
}

TEST_F(QtViewTest, LeavingRunsValidateAndACancelKeepsTheFocus) {
    auto& name = form->c<ui::TextBox>("txtName");
    auto& city = form->c<ui::TextBox>("txtCity");
    click(name);
    QTest::keyClicks(widget<QLineEdit>(name), "bad");
    form->log.clear();

    vlmtest::FocusShown shown(window->subWindowOf(*form));
    click(city);
    EXPECT_EQ(form->log, std::vector<std::string>{"txtName.Validate"});
    EXPECT_EQ(app.focused(), &name);
    EXPECT_EQ(QApplication::focusWidget(), widget<QLineEdit>(name));
    EXPECT_EQ(shown.showing(), std::vector<QObject*>{widget<QLineEdit>(name)}) << "one box shows a cursor";
    EXPECT_EQ(city.text(), "");
    // A refused click on a check box runs Validate once and does not tick the box.
    auto& agree = form->c<ui::CheckBox>("chkAgree");
    form->log.clear();
    click(agree);
    EXPECT_EQ(form->log, std::vector<std::string>{"txtName.Validate"});
    EXPECT_EQ(agree.value(), 0);
    EXPECT_FALSE(widget<QCheckBox>(agree)->isChecked());

    // Tab goes through the model too: refused, then allowed once the text is fixed.
    QTest::keyClick(widget<QLineEdit>(name), Qt::Key_Tab);
    EXPECT_EQ(app.focused(), &name);
    name.setText("good");
    form->log.clear();
    QTest::keyClick(widget<QLineEdit>(name), Qt::Key_Tab);
    EXPECT_EQ(app.focused(), &city);
    EXPECT_EQ(QApplication::focusWidget(), widget<QLineEdit>(city));
    EXPECT_EQ(form->log, (std::vector<std::string>{"txtName.Validate", "txtName.LostFocus", "txtCity.GotFocus"}));
}

TEST_F(QtViewTest, AValidateThatShowsABoxDoesNotComeBackWhenTheBoxCloses) {
    app.setDialogs(qtDialogs);
    auto& name = form->c<ui::TextBox>("txtName");
    auto& agree = form->c<ui::CheckBox>("chkAgree");
    click(name);
    QTest::keyClicks(widget<QLineEdit>(name), "bad");
    form->complain = true;
    form->log.clear();
    QString text;
    onNextModal([&](QWidget* w) {
        text = qobject_cast<QMessageBox*>(w)->text();
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    click(agree);
    ASSERT_TRUE(vlmtest::becomesActive(window.get()));
    // Back in the box: whatever the box's closing would bring has come by then.
    EXPECT_SOON_EQ(QApplication::focusWidget(), widget<QLineEdit>(name));
    vlmtest::settle();
    EXPECT_EQ(text, "Not valid");
    EXPECT_EQ(form->log, std::vector<std::string>{"txtName.Validate"});
    EXPECT_EQ(app.focused(), &name);
    EXPECT_EQ(QApplication::focusWidget(), widget<QLineEdit>(name));
    // The press that was refused did not tick the box behind the model's back.
    EXPECT_EQ(agree.value(), 0);
    EXPECT_FALSE(widget<QCheckBox>(agree)->isChecked());
}

TEST_F(QtViewTest, ClicksAndKeysReachTheirHandlers) {
    click(form->c<ui::CommandButton>("cmdOK"));
    EXPECT_EQ(form->count("cmdOK.Click"), 1);

    auto& agree = form->c<ui::CheckBox>("chkAgree");
    click(agree);
    EXPECT_EQ(agree.value(), 1);
    EXPECT_TRUE(widget<QCheckBox>(agree)->isChecked());
    EXPECT_TRUE(form->has("chkAgree.Click"));

    auto& individual = form->c<ui::OptionButton>("optKind", 0);
    auto& company = form->c<ui::OptionButton>("optKind", 1);
    click(company);
    EXPECT_TRUE(company.value());
    EXPECT_FALSE(individual.value());
    EXPECT_TRUE(widget<QRadioButton>(company)->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(individual)->isChecked());
    // Clicking the chosen option again leaves it chosen (the widget would untick it by itself).
    click(company);
    EXPECT_TRUE(widget<QRadioButton>(company)->isChecked());

    click(form->c<ui::Label>("lblCity"));
    EXPECT_EQ(form->count("lblCity.Click"), 1);

    auto& grid = form->c<ui::Grid>("grdItems");
    auto* table = widget<QTableWidget>(grid);
    QRect cell = table->visualItemRect(table->item(1, 1));  // row 2: the fixed row stands in the header
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 1);
    EXPECT_TRUE(form->has("grdItems.Click:2,1"));

    // Return in a text box presses the default button, Escape the cancel button.
    auto& city = form->c<ui::TextBox>("txtCity");
    click(city);
    QTest::keyClick(widget<QLineEdit>(city), Qt::Key_Return);
    EXPECT_EQ(form->count("cmdOK.Click"), 2);
    QTest::keyClick(widget<QLineEdit>(city), Qt::Key_Escape);
    EXPECT_EQ(form->count("cmdCancel.Click"), 1);

    // The main form's menu.
    QAction* open = window->actionOf(shell->control<ui::Menu>("mnuOpen"));
    ASSERT_NE(open, nullptr);
    open->trigger();
    EXPECT_EQ(shell->log, std::vector<std::string>{"mnuOpen.Click"});
    EXPECT_FALSE(window->actionOf(shell->control<ui::Menu>("mnuHidden"))->isVisible());
}

TEST_F(QtViewTest, ModelChangesShowInTheWidgets) {
    form->setCaption("Renamed");
    EXPECT_EQ(window->subWindowOf(*form)->windowTitle(), "Renamed");

    auto& name = form->c<ui::TextBox>("txtName");
    name.setText("xyz");
    EXPECT_EQ(widget<QLineEdit>(name)->text(), "xyz");

    auto& label = form->c<ui::Label>("lblName");
    EXPECT_EQ(widget<QLabel>(label)->text(), "Name:");  // the access-key mark is not shown
    label.setCaption("Surname && name");
    EXPECT_EQ(widget<QLabel>(label)->text(), "Surname & name");

    auto& grid = form->c<ui::Grid>("grdItems");
    auto* table = widget<QTableWidget>(grid);
    grid.setTextMatrix(1, 1, "Ink");
    EXPECT_EQ(table->item(0, 1)->text(), "Ink");  // the fixed row stands in the header
    EXPECT_EQ(table->columnWidth(1), 187);  // 2800 twips
    grid.addItem("\tToner\t9.00");
    ASSERT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->item(3, 1)->text(), "Toner");
    // A row appended by a larger row count shows with the rows before it.
    grid.setRows(grid.rows() + 1);
    grid.setTextMatrix(grid.rows() - 1, 2, "4.50");
    ASSERT_EQ(table->rowCount(), 5);
    EXPECT_EQ(table->item(4, 2)->text(), "4.50");
    EXPECT_EQ(table->item(3, 1)->text(), "Toner");
    grid.setTextMatrix(0, 1, "Item");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Item");
    EXPECT_TRUE(table->horizontalHeader()->isVisible());
    EXPECT_FALSE(table->item(0, 0)->flags() & Qt::ItemIsSelectable);  // the fixed column

    auto& combo = form->c<ui::ComboBox>("cboType");
    combo.setListIndex(2);
    EXPECT_EQ(widget<QComboBox>(combo)->currentText(), "Yearly");
    EXPECT_TRUE(form->has("cboType.Click:Yearly"));

    auto& lv = form->c<ui::ListView>("lvwRows");
    lv.addItem("Pens", {"3.20"});
    lv.addItem("Ink", {"0.75"});
    auto* tree = widget<QTreeWidget>(lv);
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(1)->text(1), "3.20");
    EXPECT_EQ(tree->topLevelItem(2)->text(0), "Ink");
    EXPECT_EQ(tree->topLevelItem(2)->text(1), "0.75");
    EXPECT_EQ(tree->headerItem()->text(1), "Amount");

    auto& frame = form->c<ui::Frame>("fraKind");
    frame.setVisible(false);
    EXPECT_FALSE(widget<QGroupBox>(frame)->isVisible());
    EXPECT_FALSE(widget<QRadioButton>(form->c<ui::OptionButton>("optKind", 0))->isVisible());
    auto& ok = form->c<ui::CommandButton>("cmdOK");
    ok.setEnabled(false);
    EXPECT_FALSE(widget<QPushButton>(ok)->isEnabled());
    ok.move(4080, 960, 1215, 375);
    EXPECT_EQ(widget<QPushButton>(ok)->geometry(), QRect(272, 64, 81, 25));

    // A model focus move puts the Qt focus there.
    form->c<ui::TextBox>("txtCity").setFocus();
    EXPECT_EQ(QApplication::focusWidget(), widget<QLineEdit>(form->c<ui::TextBox>("txtCity")));

    // Text printed on the main form's strip across the top.
    auto& strip = shell->control<ui::PictureBox>("picStrip");
    strip.print("Return 2024");
    EXPECT_EQ(window->widgetOf(strip)->width(), window->topArea()->width());
    EXPECT_EQ(window->topArea()->height(), 30);
}

// A picture that is no file (a FIFO, which would hold the view up when
// opened) shows nothing, at once.
TEST_F(QtViewTest, APictureThatIsAFifoShowsNothing) {
    QTemporaryDir dir;
    const std::string fifo = dir.filePath("strip.bmp").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const vlmtest::Watchdog watchdog("a picture that is a FIFO");
    auto& strip = shell->control<ui::PictureBox>("picStrip");
    strip.setPicture(fifo);
    strip.print("Return 2024");
    EXPECT_NE(window->widgetOf(strip), nullptr);
}

TEST_F(QtViewTest, RealMessageBoxFromAHandlerAndActivateOnlyOnSwitching) {
    app.setDialogs(qtDialogs);
    ui::Answer answer = ui::Answer::OK;
    form->onOK = [&] { answer = app.msgBox("Saved\r\nall", ui::Buttons::YesNo, ui::Icon::Question, "Returns"); };
    QString seenText, seenTitle;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    onNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        seenTitle = box->windowTitle();
        seenIcon = box->icon();
        box->button(QMessageBox::No)->click();
    });
    form->log.clear();
    click(form->c<ui::CommandButton>("cmdOK"));
    ASSERT_TRUE(vlmtest::becomesActive(window.get()));  // back from the box
    // The focus back on the button: whatever the box's closing would bring has come by then.
    EXPECT_SOON_EQ(QApplication::focusWidget(), window->widgetOf(form->c<ui::CommandButton>("cmdOK")));
    vlmtest::settle();
    EXPECT_EQ(seenText, "Saved\nall");
    EXPECT_EQ(seenTitle, "Returns");
    EXPECT_EQ(seenIcon, QMessageBox::Question);
    EXPECT_EQ(answer, ui::Answer::No);
    EXPECT_FALSE(form->has("Activate"));
    EXPECT_FALSE(form->has("Deactivate"));

    // Switching child windows does activate.
    auto& other = app.form<OtherForm>();
    other.show();
    EXPECT_EQ(other.activations, 1);
    EXPECT_TRUE(form->has("Deactivate"));
    window->mdiArea()->setActiveSubWindow(window->subWindowOf(*form));
    EXPECT_EQ(app.activeForm(), form);
    EXPECT_EQ(form->count("Activate"), 1);
    QTest::mouseClick(window->widgetOf(other.control<ui::TextBox>("txtX")), Qt::LeftButton);
    EXPECT_EQ(app.activeForm(), &other);
    EXPECT_EQ(other.activations, 2);

    // The input box: typed text, and "" on cancel.
    onNextModal([](QWidget* w) {
        auto* dlg = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->labelText(), "Year?");
        dlg->setTextValue("2024");
        dlg->accept();
    });
    EXPECT_EQ(app.inputBox("Year?", std::nullopt, "2023"), "2024");
    onNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(app.inputBox("Year?"), "");
}

// A path that stands on a line of its own in a box (the folder another copy
// keeps busy) is not broken at its "/": the box is wide enough for it.
TEST_F(QtViewTest, APathOnALineOfItsOwnStandsWholeInAMessageBox) {
    app.setDialogs(qtDialogs);
    const std::string path = "/home/member/Velmora Returns/Returns of July-December 2026/program/inputfiles";
    int room = 0, needed = 0;
    onNextModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        room = label->contentsRect().width();
        needed = QFontMetrics(label->font()).horizontalAdvance(QString::fromStdString(path));
        if (const char* shots = std::getenv("VLM_SCREENSHOTS")) box->grab().save(QString(shots) + "/busybox.png");
        box->button(QMessageBox::Ok)->click();
    });
    app.msgBox("Error: Not read: another copy of the program is saving in the folder\r\n" + path +
                   "\r\nPlease try again when the other copy has finished saving.",
               ui::Buttons::OK, ui::Icon::Critical, "Error");
    EXPECT_GT(needed, 0);
    EXPECT_GE(room, needed);
}

using vlmtest::linesOf;

// A box never breaks a line inside a path, whatever stands before or after
// it on its line, nor inside a word written with "/" (the picker's
// "dd/mm/yyyy"); it grows as wide as the screen allows for them, and a path
// wider than that breaks after a "/" only. What it says, as a member copies
// it, is the text as given.
TEST_F(QtViewTest, ABoxKeepsEveryPathAndEveryWordWithASlashWhole) {
    app.setDialogs(qtDialogs);
    const std::string folder = "/home/member/Velmora Returns/July-December 2026";
    const std::string deep = folder + "/Returns of the Pune Weekly Gazette/Copies kept for the audit of 2026" + folder;
    const struct {
        std::string text;
        std::vector<std::string> whole;
    } cases[] = {
        {"\"13/12/202\" is not a date. Type the day, month and year as dd/mm/yyyy, or press Esc to keep 18/12/2002.",
         {"dd/mm/yyyy", "\"13/12/202\"", "18/12/2002."}},
        // The format at every place of a line, one of them its end.
        {"Type the Sunday as dd/mm/yyyy. Type each day as dd/mm/yyyy. The first day as dd/mm/yyyy, the last one "
         "as dd/mm/yyyy. Type the day of the issue as dd/mm/yyyy, and the day it was printed as dd/mm/yyyy.",
         {"dd/mm/yyyy.", "dd/mm/yyyy,"}},
        {"Cannot open " + folder + "/inputfiles/facsimileorderform.xls: no spreadsheet program was found (xdg-open "
         "or soffice)",
         {folder + "/inputfiles/facsimileorderform.xls", "(xdg-open"}},
        {"Print file saved as " + folder + "/output/1001July-December 2026Pune Weekly Gazette.pdf",
         {folder + "/output/1001July-December 2026Pune Weekly Gazette.pdf"}},
        {"Error: Not read: another copy of the program is saving in the folder\r\n" + folder +
             "/inputfiles\r\nPlease try again when the other copy has finished saving.",
         {folder + "/inputfiles"}},
        {"Error: Path/File access error " + folder + "/inputfiles/passwords.txt",
         {"Path/File", folder + "/inputfiles/passwords.txt"}},
        {"Print file saved as " + deep + deep + "/1001July-December 2026Pune Weekly Gazette.pdf",
         {"Returns of the Pune Weekly Gazette/", "Copies kept for the audit of 2026/", "Velmora Returns/",
          "1001July-December 2026Pune Weekly Gazette.pdf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<QString> lines;
        QString said;
        onNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(label, nullptr);
            lines = linesOf(*label);
            // What it says, as a member copies it.
            label->setFocus();
            label->setSelection(0, static_cast<int>(label->text().size()));
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            said = QApplication::clipboard()->text();
            if (const char* shots = std::getenv("VLM_SCREENSHOTS"))
                box->grab().save(QString(shots) + "/box" + QString::number(&c - cases) + ".png");
            box->button(QMessageBox::Ok)->click();
        });
        app.msgBox(c.text, ui::Buttons::OK, ui::Icon::Exclamation);
        QString given = QString::fromStdString(c.text);
        given.replace("\r\n", "\n");
        EXPECT_EQ(said, given);
        ASSERT_FALSE(lines.empty());
        std::string laid;
        for (const QString& l : lines) laid += "[" + l.toStdString() + "]";
        for (const std::string& word : c.whole) {
            const QString w = QString::fromStdString(word);
            qsizetype whole = 0;
            for (const QString& l : lines) whole += l.count(w);
            EXPECT_EQ(whole, given.count(w)) << word << " is broken: " << laid;
        }
    }
}

// A box answered, the window beneath is painted again before the handler that
// asked goes on (it may then work long without returning to the event loop):
// nothing of the box stays on screen meanwhile. So for the input box too.
TEST_F(QtViewTest, TheWindowIsPaintedAgainBeforeTheHandlerGoesOnAfterABox) {
    app.setDialogs(qtDialogs);
    int paints = 0;
    vlmtest::PaintWatch watch([&] { ++paints; });
    window->installEventFilter(&watch);
    struct Seen {
        int paints = -1;
        bool boxGone = false;
    };
    Seen afterBox, afterInput;
    const auto answered = [&] { return Seen{paints, !QApplication::activeModalWidget()}; };
    form->onOK = [&] {
        app.msgBox("Do you want to submit the form?", ui::Buttons::YesNo, ui::Icon::None, "Confirm Submit");
        afterBox = answered();
        app.inputBox("Year?");
        afterInput = answered();
    };
    onNextModal([&](QWidget* w) {
        paints = 0;
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click();
        onNextModal([&](QWidget* input) {
            paints = 0;
            qobject_cast<QDialog*>(input)->accept();
        });
    });
    click(form->c<ui::CommandButton>("cmdOK"));
    ASSERT_SOON(afterInput.paints >= 0);
    EXPECT_TRUE(afterBox.boxGone);
    EXPECT_GT(afterBox.paints, 0) << "the window beneath the message box was not painted";
    EXPECT_TRUE(afterInput.boxGone);
    EXPECT_GT(afterInput.paints, 0) << "the window beneath the input box was not painted";
}

TEST_F(QtViewTest, CloseBoxesAskTheModel) {
    QMdiSubWindow* sub = window->subWindowOf(*form);
    form->refuseUnload = true;
    sub->close();
    EXPECT_TRUE(form->has("QueryUnload(0)"));
    EXPECT_TRUE(app.isLoaded<TestForm>());
    EXPECT_TRUE(sub->isVisible());

    form->refuseUnload = false;
    sub->close();
    EXPECT_FALSE(app.isLoaded<TestForm>());
    EXPECT_SOON(window->mdiArea()->subWindowList().isEmpty());  // it goes when the event loop runs

    shell->refuseUnload = true;
    window->close();
    EXPECT_EQ(shell->log, std::vector<std::string>{"QueryUnload"});
    EXPECT_TRUE(window->isVisible());
    shell->refuseUnload = false;
    window->close();
    EXPECT_TRUE(app.ended());
    EXPECT_FALSE(window->isVisible());
}

// The middle of a sub-window's close button, in the main window, as the style lays its title bar out.
QPoint closeButtonOf(QMdiSubWindow* sub, QWidget* top) {
    QStyleOptionTitleBar opt;
    opt.initFrom(sub);
    opt.subControls = QStyle::SC_All;
    opt.titleBarFlags = sub->windowFlags();
    opt.titleBarState = sub->windowState();
    const int border = 4;
    const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub);
    opt.rect = QRect(border, border, sub->width() - 2 * border, height - border);
    const QRect r = sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarCloseButton, sub);
    return sub->mapTo(top, r.center());
}

// The mouse as the window system moves it over the main window, and a click
// there. It comes to rest with two moves: a sub-window learns which of its
// title bar's buttons is under the mouse only at the move after one made
// elsewhere in the title bar.
void moveAndClick(QWidget* top, QPoint from, QPoint to) {
    QWindow* w = top->windowHandle();
    for (int step = 1; step < 8; ++step) QTest::mouseMove(w, from + (to - from) * step / 8);
    QTest::mouseMove(w, to + QPoint(1, 0));
    QTest::mouseMove(w, to);
    QTest::mousePress(w, Qt::LeftButton, {}, to);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

// A box answered with the mouse, the first click on a window's close button
// acts, as any later one does: after a box a button of the form brought,
// after one the close button brought itself (the form asks before it
// closes), after one that refused a focus move the mouse made without a
// press (as the wheel gives the focus to a control), and after one that
// refused a click into another box, whose button was let go while the box
// was up.
TEST_F(QtViewTest, TheFirstClickOnACloseButtonAfterABoxActs) {
    app.setDialogs(qtDialogs);
    form->onOK = [&] { app.msgBox("Saved", ui::Buttons::OK, ui::Icon::Information); };
    form->complain = true;
    int asked = 0;
    form->QueryUnload = [&](bool& cancel, ui::UnloadMode) {
        ++asked;
        cancel = app.msgBox("Do you want to close the form", ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::No;
    };
    QMdiSubWindow* sub = window->subWindowOf(*form);
    QWidget* ok = window->widgetOf(form->c<ui::CommandButton>("cmdOK"));
    const QPoint onOK = ok->mapTo(window.get(), ok->rect().center());
    const QPoint onClose = closeButtonOf(sub, window.get());
    QWidget* city = window->widgetOf(form->c<ui::TextBox>("txtCity"));
    const QPoint onCity = city->mapTo(window.get(), city->rect().center());
    const std::function<void()> boxes[] = {
        [&] { moveAndClick(window.get(), onClose, onOK); },
        [&] { moveAndClick(window.get(), onOK, onClose); },
        [&] {
            auto& name = form->c<ui::TextBox>("txtName");
            click(name);
            QTest::keyClicks(window->widgetOf(name), "bad");
            city->setFocus(Qt::MouseFocusReason);
            EXPECT_EQ(app.focused(), &name);
        },
        [&] {  // the button let go while the box is up (below), over the window the box blocks
            QTest::mouseMove(window->windowHandle(), onCity);
            QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, onCity);
            EXPECT_EQ(app.focused(), &form->c<ui::TextBox>("txtName"));
        },
    };
    const QMessageBox::StandardButton answers[] = {QMessageBox::Ok, QMessageBox::No, QMessageBox::Ok,
                                                   QMessageBox::Ok};
    for (size_t i = 0; i < std::size(boxes); ++i) {
        SCOPED_TRACE(i);
        const int before = asked;
        bool answered = false;
        // The box answered by a click on its button.
        onNextModal([&, which = answers[i]](QWidget* box) {
            if (i == 3) QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, onCity);
            QWidget* button = qobject_cast<QMessageBox*>(box)->button(which);
            const QPoint at = button->mapTo(box, button->rect().center());
            QTest::mouseMove(box->windowHandle(), at);
            QTest::mousePress(box->windowHandle(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(box->windowHandle(), Qt::LeftButton, {}, at);
            answered = true;
        });
        boxes[i]();
        ASSERT_SOON(answered && !QApplication::activeModalWidget());
        vlmtest::settle();
        // The form's own question, answered No: it stays.
        onNextModal([&answered](QWidget* box) {
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
            answered = true;
        });
        answered = false;
        moveAndClick(window.get(), onOK, onClose);
        EXPECT_SOON(answered);
        EXPECT_EQ(asked, before + (i == 1 ? 2 : 1)) << "the first click on the close button did nothing";
        ASSERT_SOON(!QApplication::activeModalWidget());
        vlmtest::settle();
    }
    EXPECT_TRUE(app.isLoaded<TestForm>());
}

TEST_F(QtViewTest, TimerTicksWhileRunning) {
    auto& timer = form->c<ui::Timer>("tmrPoll");
    // A timer of the same interval started after it: once that has ticked a few
    // times, the form's timer, were it running, would have ticked as often.
    auto aFewIntervals = [&] {
        QTimer same;
        int ticked = 0;
        QObject::connect(&same, &QTimer::timeout, [&] { ++ticked; });
        same.start(timer.interval());
        EXPECT_SOON(ticked >= 3);
    };
    aFewIntervals();
    EXPECT_EQ(form->ticks, 0);
    timer.setEnabled(true);
    EXPECT_SOON(form->ticks >= 2);
    timer.setEnabled(false);
    int ticks = form->ticks;
    aFewIntervals();
    EXPECT_EQ(form->ticks, ticks);
}

TEST_F(QtViewTest, ScreenshotOfTheTestForm) {
    auto& grid = form->c<ui::Grid>("grdItems");
    grid.setTextMatrix(1, 1, "Paper");
    grid.setTextMatrix(1, 2, "12.50");
    form->c<ui::TextBox>("txtName").setText("A. Member");
    shell->control<ui::PictureBox>("picStrip").print("Return for the year 2024");
    vlmtest::settle();
    QDir().mkpath(VLM_TEST_OUTPUT_DIR);
    QString file = QStringLiteral(VLM_TEST_OUTPUT_DIR "/qtview-testform.png");
    EXPECT_TRUE(window->subWindowOf(*form)->grab().save(file));
    EXPECT_TRUE(window->grab().save(QStringLiteral(VLM_TEST_OUTPUT_DIR "/qtview-mainwindow.png")));
}

// ---- the view as a desktop program -------------------------------------------

TEST_F(QtViewTest, CtrlTabMovesActivationFocusAndTypingToTheShownForm) {
    auto& other = app.form<OtherForm>();
    other.show();
    QMdiSubWindow* formSub = window->subWindowOf(*form);
    QMdiSubWindow* otherSub = window->subWindowOf(other);
    auto& name = form->c<ui::TextBox>("txtName");
    auto& x = other.control<ui::TextBox>("txtX");
    click(name);
    ASSERT_EQ(app.activeForm(), form);
    const int before = other.activations;
    form->log.clear();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(app.activeForm(), &other);
    EXPECT_EQ(other.activations, before + 1);
    // The box only entered is left as it is.
    EXPECT_EQ(form->log, (std::vector<std::string>{"Deactivate"}));
    EXPECT_EQ(window->mdiArea()->activeSubWindow(), otherSub);
    EXPECT_EQ(QApplication::focusWidget(), window->widgetOf(x));
    QTest::keyClicks(QApplication::focusWidget(), "77");
    EXPECT_EQ(x.text(), "77");
    EXPECT_EQ(name.text(), "");

    // Ctrl+F6 goes round too. Each window keeps its own state: the maximised one
    // stays so behind the other, which shows at its own size; the main window's
    // title names the active child while that is maximised.
    form->setWindowState(ui::WindowState::Maximized);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(app.activeForm(), form);
    EXPECT_EQ(form->count("Activate"), 1);
    EXPECT_EQ(QApplication::focusWidget(), window->widgetOf(name));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(app.activeForm(), &other);
    EXPECT_SOON_EQ(window->windowTitle(), "Velmora");
    vlmtest::settle();
    EXPECT_SOON(!otherSub->isMaximized());
    EXPECT_SOON(formSub->isMaximized());
    EXPECT_EQ(window->mdiArea()->activeSubWindow(), otherSub);
    otherSub->showMaximized();
    EXPECT_SOON_EQ(other.windowState(), ui::WindowState::Maximized);  // the form learns what the window did
    EXPECT_SOON_EQ(window->windowTitle(), "Velmora - [Other]");

    // A key that Qt hands to a widget of the form behind still reaches only the shown one.
    QTest::keyClicks(window->widgetOf(name), "zz");
    EXPECT_EQ(name.text(), "");
    EXPECT_EQ(x.text(), "77zz");

    // A click on the window behind activates it through the form.
    otherSub->showNormal();
    formSub->showNormal();
    EXPECT_SOON_EQ(window->windowTitle(), "Velmora");
    EXPECT_SOON_EQ(form->windowState(), ui::WindowState::Normal);
}

TEST_F(QtViewTest, TheActiveFormsAccessKeysDefaultAndCancelButtonsWinOverTheMenu) {
    auto& keys = app.form<KeysForm>();
    keys.show();
    auto& first = keys.control<ui::TextBox>("txtFirst");
    auto& amount = keys.control<ui::TextBox>("txtAmount");
    click(first);
    ASSERT_EQ(app.focused(), &first);

    // Alt+F is the form's button, not the main menu's "&File".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(keys.log, std::vector<std::string>{"cmdFile"});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // A label's access key moves to the control after it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(app.focused(), &amount);
    EXPECT_EQ(QApplication::focusWidget(), window->widgetOf(amount));
    EXPECT_EQ(amount.text(), "");
    // Enter presses the default button, Escape the cancel button.
    keys.log.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(keys.log, (std::vector<std::string>{"cmdSave", "cmdClose"}));
    // A key no control of the form claims presses nothing and types nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(keys.log.size(), 2u);
    EXPECT_EQ(amount.text(), "");
    // On the window itself (no control has the Qt focus) Enter still presses the default button.
    QApplication::focusWidget()->clearFocus();
    QTest::keyClick(window->subWindowOf(keys), Qt::Key_Return);
    EXPECT_EQ(keys.log.back(), "cmdSave");
    // The buttons keep their underlined mark but no shortcut of their own.
    auto* file = qobject_cast<QPushButton*>(window->widgetOf(keys.control<ui::CommandButton>("cmdFile")));
    EXPECT_EQ(file->text(), "&File it");
    EXPECT_TRUE(file->shortcut().isEmpty());
}

// An Alt key that no shown, enabled control or menu claims types nothing and
// leaves the focus where it was, whatever kind of box holds it; a hidden or a
// disabled menu claims no key. The control still sees the key go down, with Alt.
TEST_F(QtViewTest, AnAltKeyNothingClaimsTypesNothingAndKeepsTheFocus) {
    auto& name = form->c<ui::TextBox>("txtName");
    auto& notes = form->c<ui::TextBox>("txtNotes");
    auto& combo = form->c<ui::ComboBox>("cboType");
    auto& dates = app.form<DatesForm>();
    std::vector<int> downs;
    name.KeyDown = [&downs](int& code, int shift) { downs.push_back(code * 10 + shift); };
    name.KeyPress = [&downs](int&) { downs.push_back(-1); };

    // Alt+Q, Alt+Y and Alt+1 are nobody's; Alt+R is the hidden menu's, Alt+L the disabled one's.
    const Qt::Key unclaimed[] = {Qt::Key_L, Qt::Key_Q, Qt::Key_R, Qt::Key_Y, Qt::Key_1};
    const auto expectUntouched = [&](const ui::Control& c, const char* what) {
        QWidget* w = window->widgetOf(c);
        for (Qt::Key k : unclaimed) {
            QTest::keyClick(QApplication::focusWidget(), k, Qt::AltModifier);
            EXPECT_EQ(app.focused(), &c) << what << " " << k;
            EXPECT_EQ(QApplication::focusWidget(), w) << what << " " << k;
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << what << " " << k;
        }
    };

    click(name);
    QTest::keyClicks(widget<QLineEdit>(name), "pur");
    downs.clear();
    expectUntouched(name, "text box");
    EXPECT_EQ(name.text(), "pur");
    EXPECT_EQ(widget<QLineEdit>(name)->text(), "pur");
    EXPECT_EQ(downs, (std::vector<int>{'L' * 10 + ui::keys::AltMask, 'Q' * 10 + ui::keys::AltMask,
                                       'R' * 10 + ui::keys::AltMask, 'Y' * 10 + ui::keys::AltMask,
                                       '1' * 10 + ui::keys::AltMask}));
    // The next key is typed where it was (the menu bar took nothing).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L);
    EXPECT_EQ(name.text(), "purl");

    click(notes);
    QTest::keyClicks(widget<QPlainTextEdit>(notes), "ab");
    expectUntouched(notes, "multi-line box");
    EXPECT_EQ(notes.text(), "ab");
    EXPECT_EQ(widget<QPlainTextEdit>(notes)->toPlainText(), "ab");

    // A drop-down list does not jump to the item of the letter ("Quarterly", "Yearly").
    click(combo);
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    combo.setListIndex(0);
    expectUntouched(combo, "list");
    EXPECT_EQ(combo.listIndex(), 0);
    EXPECT_EQ(widget<QComboBox>(combo)->currentIndex(), 0);
    combo.setStyle(ui::ComboBox::DropDownCombo);
    combo.setText("Mon");
    click(combo);
    expectUntouched(combo, "editable combo");
    EXPECT_EQ(combo.text(), "Mon");
    EXPECT_EQ(widget<QComboBox>(combo)->currentText(), "Mon");

    // A key a control claims still acts: the label's moves the focus on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(app.focused(), &name);
    EXPECT_EQ(QApplication::focusWidget(), window->widgetOf(name));
    EXPECT_EQ(name.text(), "purl");

    dates.show();
    auto& picker = dates.control<ui::DatePicker>("dtLong");
    click(picker);
    // (A press sent to the picker itself, not to its text, steps the date in this Qt: set it after.)
    picker.setValue({2002, 12, 18, 0, 0, 0});
    expectUntouched(picker, "date picker");
    EXPECT_EQ(picker.value(), (platform::DateTime{2002, 12, 18, 0, 0, 0}));

    // A shown menu still opens with its own key, and gives the focus back when closed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    ASSERT_SOON(QApplication::activePopupWidget() != nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_SOON_EQ(QApplication::focusWidget(), window->widgetOf(picker));
}

// A form brought in front for a question about it shows as the active window
// of the workspace while the box is up, hidden, behind another or minimised
// before (then maximised as it was); once the box is answered, the window
// that was active is again, with its focus, and a form that was hidden is
// hidden again, one minimised minimised again.
TEST_F(QtViewTest, AFormInFrontForAQuestionShowsActiveAndTheWorkspaceComesBackAfter) {
    app.setDialogs(qtDialogs);
    auto& other = app.form<OtherForm>();
    auto& box = other.control<ui::TextBox>("txtX");
    QMdiSubWindow* sub = window->subWindowOf(*form);
    enum class Was { Hidden, Behind, Minimised };
    for (const Was was : {Was::Hidden, Was::Behind, Was::Minimised}) {
        const bool hidden = was == Was::Hidden, minimised = was == Was::Minimised;
        SCOPED_TRACE(hidden ? "hidden" : minimised ? "minimised" : "behind another");
        form->show();
        if (hidden) form->hide();
        if (minimised) {
            app.dispatch([&] { form->setWindowState(ui::WindowState::Maximized); });
            sub->showMinimized();
            ASSERT_SOON_EQ(form->windowState(), ui::WindowState::Minimized);
        }
        other.show();
        click(box);
        ASSERT_SOON_EQ(QApplication::focusWidget(), window->widgetOf(box));
        form->log.clear();
        bool inFront = false;
        onNextModal([&](QWidget* w) {
            inFront = window->mdiArea()->activeSubWindow() == sub && sub->isVisible() && !sub->isMinimized() &&
                      sub->isMaximized() == minimised;
            qobject_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click();
        });
        {
            const ui::InFront asked(*form);
            app.msgBox("Do you want to save the form", ui::Buttons::YesNo, ui::Icon::None, "Save");
        }
        EXPECT_TRUE(inFront);
        EXPECT_SOON_EQ(QApplication::focusWidget(), window->widgetOf(box));
        vlmtest::settle();
        EXPECT_EQ(window->mdiArea()->activeSubWindow(), window->subWindowOf(other));
        EXPECT_EQ(sub->isVisible(), !hidden);
        EXPECT_EQ(sub->isMinimized(), minimised);
        EXPECT_EQ(form->windowState(), minimised ? ui::WindowState::Minimized : ui::WindowState::Normal);
        EXPECT_EQ(app.activeForm(), &other);
        EXPECT_EQ(app.focused(), &box);
        EXPECT_FALSE(form->has("Activate")) << "nothing of the form ran";
        EXPECT_EQ(other.activations, 1) << "activated once, by the member's click";
        other.activations = 0;
    }
}

// Esc and a box's close button answer it only where one of its buttons means
// that: Cancel, or OK alone. A question without such a button stays up, and
// the button the member then presses answers it.
TEST_F(QtViewTest, EscAndTheCloseButtonAnswerOnlyABoxWithCancelOrOKAlone) {
    app.setDialogs(qtDialogs);
    using ui::Answer;
    using ui::Buttons;
    struct Case {
        Buttons buttons;
        std::optional<Answer> escape;     // what Esc and the close button answer; none: the box stays up
        std::vector<Answer> thenPressed;  // the buttons pressed in turn once it stayed up
    };
    const Case cases[] = {
        {Buttons::YesNo, std::nullopt, {Answer::Yes, Answer::No}},
        {Buttons::AbortRetryIgnore, std::nullopt, {Answer::Abort, Answer::Retry, Answer::Ignore}},
        {Buttons::YesNoCancel, Answer::Cancel, {}},
        {Buttons::OKCancel, Answer::Cancel, {}},
        {Buttons::RetryCancel, Answer::Cancel, {}},
        {Buttons::OK, Answer::OK, {}},
    };
    const auto standard = [](Answer a) {
        switch (a) {
            case Answer::OK: return QMessageBox::Ok;
            case Answer::Cancel: return QMessageBox::Cancel;
            case Answer::Abort: return QMessageBox::Abort;
            case Answer::Retry: return QMessageBox::Retry;
            case Answer::Ignore: return QMessageBox::Ignore;
            case Answer::Yes: return QMessageBox::Yes;
            case Answer::No: return QMessageBox::No;
        }
        return QMessageBox::NoButton;
    };
    enum class Way { Esc, CloseButton };
    for (const Case& c : cases)
        for (Way way : {Way::Esc, Way::CloseButton}) {
            const std::vector<std::optional<Answer>> pressed =
                c.escape ? std::vector<std::optional<Answer>>{std::nullopt}
                         : std::vector<std::optional<Answer>>(c.thenPressed.begin(), c.thenPressed.end());
            for (const std::optional<Answer>& press : pressed) {
                SCOPED_TRACE(std::string(ui::buttonsName(c.buttons)) + (way == Way::Esc ? ", Esc" : ", close button") +
                             (press ? std::string(", then ") + ui::answerName(*press) : ""));
                bool stayedUp = false;
                onNextModal([&](QWidget* w) {
                    auto* box = qobject_cast<QMessageBox*>(w);
                    ASSERT_NE(box, nullptr);
                    if (way == Way::Esc) {
                        QWidget* focus = QApplication::focusWidget();
                        QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : box, Qt::Key_Escape);
                    } else {
                        box->close();
                    }
                    stayedUp = box->isVisible() && QApplication::activeModalWidget() == box;
                    if (press && stayedUp) box->button(standard(*press))->click();
                });
                const Answer answer = app.msgBox("Do you want to save the form", c.buttons);
                EXPECT_EQ(stayedUp, !c.escape);
                EXPECT_EQ(ui::answerName(answer), std::string(ui::answerName(c.escape ? *c.escape : *press)));
            }
        }
}

// Enter presses the button the question names as its default, the first
// where it names none; the box opens with the focus on that button.
TEST_F(QtViewTest, EnterAnswersABoxByItsDefaultButton) {
    app.setDialogs(qtDialogs);
    using ui::Answer;
    using ui::Buttons;
    using ui::DefaultButton;
    const struct {
        Buttons buttons;
        std::optional<DefaultButton> deflt;
        Answer enter;
    } cases[] = {
        {Buttons::YesNo, std::nullopt, Answer::Yes},
        {Buttons::YesNo, DefaultButton::Second, Answer::No},
        {Buttons::YesNoCancel, DefaultButton::Second, Answer::No},
        {Buttons::YesNoCancel, DefaultButton::Third, Answer::Cancel},
        {Buttons::OKCancel, DefaultButton::Second, Answer::Cancel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ui::buttonsName(c.buttons)) + ", Enter gives " + ui::answerName(c.enter));
        QString focused;
        onNextModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            // The button that has the focus when the box is active, where the member's keys go.
            QWidget* focus = box->focusWidget();
            if (auto* b = qobject_cast<QAbstractButton*>(focus)) focused = b->text();
            QTest::keyClick(focus ? focus : box, Qt::Key_Return);
        });
        const Answer answer = c.deflt ? app.msgBox("Set it all the same?", c.buttons, ui::Icon::Question, "Path",
                                                   *c.deflt)
                                      : app.msgBox("Set it all the same?", c.buttons, ui::Icon::Question, "Path");
        EXPECT_EQ(ui::answerName(answer), std::string(ui::answerName(c.enter)));
        EXPECT_EQ(focused.remove(u'&').toStdString(), ui::answerName(c.enter)) << "the focus on the default button";
    }
}

TEST_F(QtViewTest, APlanLargerThanItsWindowScrollsByBarsWheelAndFocus) {
    auto& tall = app.form<TallForm>();
    tall.show();
    auto* canvas = window->subWindowOf(tall)->findChild<QScrollArea*>();
    ASSERT_NE(canvas, nullptr);
    QScrollBar* bar = canvas->verticalScrollBar();
    ASSERT_SOON(bar->isVisible());
    EXPECT_GE(canvas->widget()->height(), 800 + 21);  // down to the bottom box (12315 twips)
    EXPECT_EQ(bar->value(), 0);

    // The wheel over a control that takes no wheel scrolls the canvas.
    QWidget* label = window->widgetOf(tall.control<ui::Label>("lblSerif"));
    const QPoint at(4, 4);
    QWheelEvent wheel(at, label->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);  // as the window system sends it: it travels up
    qApp->notify(label, &wheel);
    EXPECT_GT(bar->value(), 0);

    // The focus moving to a control out of view brings it into view.
    bar->setValue(0);
    tall.control<ui::TextBox>("txtBottom").setFocus();
    QWidget* bottom = window->widgetOf(tall.control<ui::TextBox>("txtBottom"));
    auto shown = [&] {
        return QRect(canvas->widget()->mapFrom(canvas->viewport(), QPoint(0, 0)), canvas->viewport()->size());
    };
    EXPECT_SOON(shown().contains(bottom->geometry())) << bar->value();

    // Tab on into a list and a grid below the window: each comes into view whole,
    // its current item or cell with it.
    auto& list = tall.control<ui::ListView>("lvwLow");
    auto& grid = tall.control<ui::Grid>("grdLow");
    list.setSelected(2, true);
    grid.setRow(4);
    for (const ui::Control* next : {static_cast<const ui::Control*>(&list), static_cast<const ui::Control*>(&grid)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* items = qobject_cast<QAbstractItemView*>(window->widgetOf(*next));
        ASSERT_TRUE(vlmtest::soon([&] { return QApplication::focusWidget() == items; })) << next->fullName();
        ASSERT_TRUE(items->currentIndex().isValid()) << next->fullName();
        const QRect cell(items->viewport()->mapTo(canvas->viewport(), items->visualRect(items->currentIndex()).topLeft()),
                         items->visualRect(items->currentIndex()).size());
        const QRect whole(items->mapTo(canvas->viewport(), QPoint(0, 0)), items->size());
        EXPECT_TRUE(canvas->viewport()->rect().contains(cell)) << next->fullName() << " current at " << cell.y();
        EXPECT_TRUE(canvas->viewport()->rect().contains(whole)) << next->fullName() << " at " << whole.y();
    }

    // The plan's fonts in their metric twins at 15 twips a pixel.
    EXPECT_EQ(QFontInfo(label->font()).family(), "Liberation Serif");
    EXPECT_EQ(label->font().pixelSize(), 13);  // 9.75 points
    QWidget* top = window->widgetOf(tall.control<ui::TextBox>("txtTop"));
    EXPECT_EQ(QFontInfo(top->font()).family(), "Liberation Sans");
    EXPECT_EQ(top->font().pixelSize(), 11);  // 8.25 points
}

// A window stays where the member left it: the focus it keeps while another
// opens over it and closes, or gets back as it is activated, leaves it where
// it stands; a move inside it, the member's or a handler's, brings its control
// into view.
TEST_F(QtViewTest, AWindowStaysWhereTheMemberLeftItWhileOthersOpenAndClose) {
    auto& tall = app.form<TallForm>();
    app.dispatch([&] { tall.show(); });
    auto* canvas = window->subWindowOf(tall)->findChild<QScrollArea*>();
    ASSERT_NE(canvas, nullptr);
    QScrollBar* bar = canvas->verticalScrollBar();
    ASSERT_SOON(bar->isVisible());
    auto& top = tall.control<ui::TextBox>("txtTop");
    auto& bottom = tall.control<ui::TextBox>("txtBottom");
    ui::testing::focus(bottom);
    ASSERT_SOON(bar->value() > 0);
    // The member drags the bar back to the top, the focus left below.
    bar->setValue(0);
    vlmtest::settle();
    auto stays = [&](const char* when) {
        vlmtest::settle();
        EXPECT_EQ(bar->value(), 0) << when;
    };

    auto& other = app.form<OtherForm>();
    app.dispatch([&] { other.show(); });
    ASSERT_EQ(app.activeForm(), &other);
    stays("when another window opened over it");
    // Its title clicked: the window comes back with its focus, where it stood.
    window->mdiArea()->setActiveSubWindow(window->subWindowOf(tall));
    ASSERT_SOON(app.activeForm() == &tall);
    EXPECT_EQ(app.focused(), &bottom);
    EXPECT_SOON_EQ(QApplication::focusWidget(), window->widgetOf(bottom));
    stays("when it was activated again");
    window->mdiArea()->setActiveSubWindow(window->subWindowOf(other));
    ASSERT_SOON(app.activeForm() == &other);
    app.dispatch([&] { ui::testing::close(other); });
    ASSERT_SOON(app.activeForm() == &tall);
    stays("when the window over it closed");
    EXPECT_EQ(app.focused(), &bottom);

    // Inside the window the focus shows where it goes: the member's click, then a handler's move.
    click(top);
    ASSERT_EQ(app.focused(), &top);
    app.dispatch([&] { bottom.setFocus(); });
    QWidget* box = window->widgetOf(bottom);
    EXPECT_SOON(canvas->viewport()->rect().contains(QRect(box->mapTo(canvas->viewport(), QPoint(0, 0)), box->size())))
        << bar->value();
}

// A key that changes a control brings it into view, in a window scrolled away
// from it by the wheel: the wheel alone, and a key that changes nothing, leave
// the window where it stands.
TEST_F(QtViewTest, AKeyThatChangesAControlBringsItIntoView) {
    auto& keys = app.form<KindsForm>();
    app.dispatch([&] { keys.show(); });
    auto* canvas = window->subWindowOf(keys)->findChild<QScrollArea*>();
    ASSERT_NE(canvas, nullptr);
    QScrollBar* bar = canvas->verticalScrollBar();
    ASSERT_SOON(bar->isVisible());
    // What shows of a widget: what its parents do not clip, its own children's included.
    std::function<QRegion(QWidget*)> shown = [&](QWidget* w) {
        QRegion r = w->visibleRegion();
        for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->isWindow()) r += shown(child).translated(child->pos());
        return r;
    };
    auto inView = [&](const ui::Control& c) {
        QWidget* w = window->widgetOf(c);
        return w->isVisible() && (QRegion(w->rect()) - shown(w)).isEmpty();
    };
    // The wheel over the form, turned towards the member's hand until the top shows.
    auto wheelToTop = [&] {
        for (int i = 0; i < 200 && bar->value() > 0; ++i) {
            const QPoint at(10, 10);
            QWheelEvent wheel(at, canvas->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&wheel);
            qApp->notify(canvas->viewport(), &wheel);
        }
        vlmtest::settle();
    };
    auto& line = keys.control<ui::TextBox>("txtLine");
    auto& lines = keys.control<ui::TextBox>("txtLines");
    auto& grid = keys.control<ui::Grid>("grdKeys");
    auto& combo = keys.control<ui::ComboBox>("cboKeys");
    auto& check = keys.control<ui::CheckBox>("chkKeys");
    auto& second = keys.control<ui::OptionButton>("optKeys", 1);
    auto& picker = keys.control<ui::DatePicker>("dtKeys");

    // Keys that change nothing: Shift, and an arrow at the end of the text.
    ui::testing::focus(line);
    ASSERT_SOON(inView(line));
    wheelToTop();
    ASSERT_EQ(bar->value(), 0);
    ASSERT_FALSE(inView(line)) << "the wheel alone leaves the box out of view";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    vlmtest::settle();
    EXPECT_EQ(bar->value(), 0) << "a key that changes nothing";

    const struct {
        ui::Control* control;
        Qt::Key key;
        std::function<bool()> changed;
    } cases[] = {
        {&line, Qt::Key_X, [&] { return line.text() == "x"; }},
        {&lines, Qt::Key_X, [&] { return lines.text() == "x"; }},
        {&grid, Qt::Key_7, [&] { return grid.textMatrix(1, 1) == "7"; }},
        {&grid, Qt::Key_Down, [&] { return grid.row() == 2; }},
        {&combo, Qt::Key_Down, [&] { return combo.listIndex() == 0; }},
        {&check, Qt::Key_Space, [&] { return check.value() == 1; }},
        {&second, Qt::Key_Space, [&] { return second.value(); }},
        {&picker, Qt::Key_1, [&] { return widget<QDateTimeEdit>(picker)->text() != QStringLiteral("18/12/2002"); }},
        {&picker, Qt::Key_Up, [&] { return picker.value().day != 18 || picker.value().month != 12 || picker.value().year != 2002; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->fullName() + " " + QKeySequence(c.key).toString().toStdString());
        if (c.control == &grid) app.dispatch([&] { grid.setRow(1), grid.setCol(1); });
        ui::testing::focus(keys.control<ui::TextBox>("txtTop"));
        ui::testing::focus(*c.control);
        ASSERT_SOON(inView(*c.control));
        wheelToTop();
        ASSERT_FALSE(inView(*c.control)) << "the wheel alone leaves it out of view";
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_TRUE(c.changed());
        EXPECT_SOON(inView(*c.control));
    }
}

// The wheel scrolls and never changes a value: over a drop-down box, a picker
// or a grid the member is not working in, it scrolls the window as over the
// page and leaves the focus where it is; an open drop-down list scrolls its
// own items.
TEST_F(QtViewTest, TheWheelOverAControlScrollsTheWindowAndChangesNothing) {
    auto& keys = app.form<KindsForm>();
    auto& combo = keys.control<ui::ComboBox>("cboKeys");
    for (int i = 0; i < 40; ++i) combo.addItem("Extra " + std::to_string(i));
    combo.setListIndex(1);
    app.dispatch([&] { keys.show(); });
    auto* canvas = window->subWindowOf(keys)->findChild<QScrollArea*>();
    ASSERT_NE(canvas, nullptr);
    QScrollBar* bar = canvas->verticalScrollBar();
    ASSERT_SOON(bar->isVisible());
    auto& top = keys.control<ui::TextBox>("txtTop");
    ui::testing::focus(top);
    ASSERT_SOON(QApplication::focusWidget() == window->widgetOf(top));
    auto turn = [&](QWidget* over, int delta) {
        const QPoint at(over->width() / 2, over->height() / 2);
        QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);  // as the window system sends it: it travels up
        qApp->notify(over, &wheel);
    };
    auto& picker = keys.control<ui::DatePicker>("dtKeys");
    auto& grid = keys.control<ui::Grid>("grdKeys");
    const struct {
        ui::Control* control;
        std::function<std::string()> value;
    } cases[] = {
        {&combo, [&] { return combo.text() + " " + std::to_string(combo.listIndex()); }},
        {&picker, [&] { return picker.value().toText() + " " + widget<QDateTimeEdit>(picker)->text().toStdString(); }},
        {&grid, [&] { return std::to_string(grid.row()) + "," + std::to_string(grid.col()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->fullName());
        QWidget* w = window->widgetOf(*c.control);
        // Over the control, its row in the middle of the window.
        bar->setValue(w->mapTo(canvas->widget(), QPoint(0, 0)).y() - canvas->viewport()->height() / 2);
        vlmtest::settle();
        const std::string before = c.value();
        const int first = bar->value() < bar->maximum() ? -120 : 120;  // down, where the window goes on
        for (int delta : {first, -first}) {
            const int at = bar->value();
            QWidget* under = w->childAt(w->width() / 2, w->height() / 2);
            turn(under ? under : w, delta);
            vlmtest::settle();
            EXPECT_EQ(c.value(), before) << "turned by " << delta;
            EXPECT_EQ(app.focused(), &top);
            EXPECT_EQ(QApplication::focusWidget(), window->widgetOf(top));
            if (delta < 0) EXPECT_GT(bar->value(), at) << "the window scrolls down";
            else EXPECT_LT(bar->value(), at) << "the window scrolls up";
        }
    }

    // The list dropped open scrolls its items, and chooses none.
    auto* box = widget<QComboBox>(combo);
    box->showPopup();
    QAbstractItemView* items = box->view();
    ASSERT_SOON(items->isVisible());
    QScrollBar* own = items->verticalScrollBar();
    ASSERT_GT(own->maximum(), 0);
    const int from = own->value();
    turn(items->viewport(), -120);
    EXPECT_SOON(own->value() > from);
    box->hidePopup();
    EXPECT_EQ(combo.listIndex(), 1);
}

// The wheel over the list, grid or box of several lines the member works in
// scrolls what it shows first, and the window once that can go no further;
// nothing changes but what shows, and the focus stays in it.
TEST_F(QtViewTest, TheWheelOverWhatTheMemberWorksInScrollsItsOwnContentsFirstThenTheWindow) {
    auto& kinds = app.form<KindsForm>();
    auto& lines = kinds.control<ui::TextBox>("txtLines");
    std::string text;
    for (int i = 1; i <= 40; ++i) text += "line " + std::to_string(i) + "\r\n";
    lines.setText(text);
    auto& grid = kinds.control<ui::Grid>("grdKeys");
    grid.setRows(40);
    grid.setRow(1);
    grid.setCol(1);
    auto& tall = app.form<TallForm>();
    auto& list = tall.control<ui::ListView>("lvwLow");
    for (int i = 0; i < 30; ++i) list.addItem("Item " + std::to_string(i), {"1"});
    list.setSelected(1, true);
    app.dispatch([&] { kinds.show(); });
    app.dispatch([&] { tall.show(); });
    const struct {
        ui::Form* form;
        ui::Control* control;
        std::function<std::string()> value;
    } cases[] = {
        {&kinds, &lines, [&] { return lines.text(); }},
        {&kinds, &grid, [&] { return std::to_string(grid.row()) + "," + std::to_string(grid.col()) + grid.text(); }},
        {&tall, &list, [&] { return std::to_string(list.nextSelected(-1)) + " of " + std::to_string(list.count()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->fullName());
        app.dispatch([&] { ui::testing::activate(*c.form); });
        auto* canvas = window->subWindowOf(*c.form)->findChild<QScrollArea*>();
        ASSERT_NE(canvas, nullptr);
        QScrollBar* bar = canvas->verticalScrollBar();
        ASSERT_SOON(bar->isVisible());
        ui::testing::focus(*c.control);
        auto* area = qobject_cast<QAbstractScrollArea*>(window->widgetOf(*c.control));
        ASSERT_NE(area, nullptr);
        ASSERT_SOON(QApplication::focusWidget() == area || area->isAncestorOf(QApplication::focusWidget()));
        QWidget* focus = QApplication::focusWidget();
        QScrollBar* own = area->verticalScrollBar();
        ASSERT_GT(own->maximum(), 0) << "it has more than it shows";
        own->setValue(0);
        // The control in the middle of the window, with room to scroll the window on.
        bar->setValue(area->mapTo(canvas->widget(), QPoint(0, 0)).y() - canvas->viewport()->height() / 4);
        vlmtest::settle();
        ASSERT_LT(bar->value(), bar->maximum());
        const std::string before = c.value();
        const int window = bar->value();
        auto turn = [&] {
            QWidget* over = area->viewport();
            const QPoint at(over->width() / 2, over->height() / 2);
            QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&wheel);  // as the window system sends it: it travels up
            qApp->notify(over, &wheel);
            vlmtest::settle();
        };
        turn();
        EXPECT_GT(own->value(), 0) << "its own contents scroll";
        EXPECT_EQ(bar->value(), window) << "the window stays";
        for (int i = 0; i < 100 && own->value() < own->maximum(); ++i) turn();
        ASSERT_EQ(own->value(), own->maximum());
        EXPECT_EQ(bar->value(), window) << "the window stays while its contents go on";
        turn();
        EXPECT_GT(bar->value(), window) << "at the end of its contents the window scrolls";
        EXPECT_EQ(own->value(), own->maximum());
        EXPECT_EQ(c.value(), before);
        EXPECT_EQ(app.focused(), c.control);
        EXPECT_EQ(QApplication::focusWidget(), focus);
    }
}

// A heading of two lines over a box the focus goes to, below the window, is
// one heading: where the box cannot come with it, both lines go out of view
// above, neither is left alone nor cut.
TEST_F(QtViewTest, AHeadingOfTwoLinesComesWholeOrNotAtAllAsOne) {
    auto& headed = app.form<HeadedForm>();
    app.dispatch([&] { headed.show(); });
    auto* canvas = window->subWindowOf(headed)->findChild<QScrollArea*>();
    ASSERT_NE(canvas, nullptr);
    QScrollBar* bar = canvas->verticalScrollBar();
    ASSERT_SOON(bar->isVisible());
    vlmtest::settle();
    QWidget* one = window->widgetOf(headed.control<ui::Label>("lblLineOne"));
    QWidget* two = window->widgetOf(headed.control<ui::Label>("lblLineTwo"));
    auto& box = headed.control<ui::TextBox>("txtBox");
    // The box where, brought up to the window's foot, the window's top falls
    // inside the first line and the second line would show whole under it.
    const int room = canvas->viewport()->height(), boxHeight = window->widgetOf(box)->height();
    const int foot = one->y() + one->height() / 2 + room - 8;
    app.dispatch([&] { box.setTop((foot - boxHeight) * ui::TwipsPerPixel); });
    bar->setValue(0);
    vlmtest::settle();
    ui::testing::focus(box);
    QWidget* boxWidget = window->widgetOf(box);
    auto inView = [&](QWidget* w) {
        return canvas->viewport()->rect().contains(QRect(w->mapTo(canvas->viewport(), QPoint(0, 0)), w->size()));
    };
    auto outOfView = [&](QWidget* w) { return w->mapTo(canvas->viewport(), QPoint(0, w->height())).y() <= 0; };
    EXPECT_SOON(inView(boxWidget)) << bar->value();
    EXPECT_TRUE((inView(one) && inView(two)) || (outOfView(one) && outOfView(two)))
        << "the lines at " << one->mapTo(canvas->viewport(), QPoint(0, 0)).y() << " and "
        << two->mapTo(canvas->viewport(), QPoint(0, 0)).y();
}

// Where the member's bar leaves an edge of the window through a text, the
// window stays where the member left it and draws what it holds as it falls:
// a label, a frame's title, a check box's and an option's caption stay shown
// (cut by the edge), nothing of the form is hidden or changed to conceal it.
TEST_F(QtViewTest, ATextTheMembersBarLeavesCutStaysShownAsItFalls) {
    auto& edged = app.form<EdgedForm>();
    QScrollArea* canvas = shownScrolled(edged);
    ASSERT_NE(canvas, nullptr);
    QScrollBar* bar = canvas->verticalScrollBar();
    QWidget* label = window->widgetOf(edged.control<ui::Label>("lblEdge"));
    auto* part = qobject_cast<QGroupBox*>(window->widgetOf(edged.control<ui::Frame>("fraPart")));
    QWidget* check = window->widgetOf(edged.control<ui::CheckBox>("chkEdge"));
    QWidget* option = window->widgetOf(edged.control<ui::OptionButton>("optEdge", 0));
    ASSERT_TRUE(label && part && check && option);
    const int room = canvas->viewport()->height();
    auto through = [](QWidget* w) { return w->y() + w->height() / 2; };
    const struct {
        const char* what;
        int value;  // of the window's bar
    } cases[] = {
        {"the foot through the label", through(label) - room},
        {"the top through the label", through(label)},
        {"the top through the frame's title", part->y() + 3},
        {"the foot through the check box", through(check) - room},
        {"the top through the check box", through(check)},
        {"the foot through the option", through(option) - room},
        {"the top through the option", through(option)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(c.value, bar->minimum());
        ASSERT_LE(c.value, bar->maximum());
        bar->setValue(c.value);
        vlmtest::settle();
        EXPECT_EQ(bar->value(), c.value) << "the window stays where the member left it";
        for (ui::Control* k : edged.controls()) {
            if (QWidget* w = window->widgetOf(*k); w && k->visible()) {
                EXPECT_TRUE(w->isVisible()) << k->fullName();
            }
        }
        EXPECT_EQ(part->title(), QStringLiteral("A framed part"));
    }
}

// Only the program's own scrolls settle: a Tab onto a box that shows in the
// window where the member's bar left it (a panel over it hides part of it)
// scrolls nothing, and a label that the bar left cut at the window's foot
// stays as the member left it.
TEST_F(QtViewTest, AFocusMoveThatScrollsNothingLeavesTheMembersCutAsItIs) {
    auto& covered = app.form<CoveredForm>();
    QScrollArea* canvas = shownScrolled(covered);
    ASSERT_NE(canvas, nullptr);
    QScrollBar* bar = canvas->verticalScrollBar();
    QWidget* port = canvas->viewport();
    QWidget* label = window->widgetOf(covered.control<ui::Label>("lblEdge"));
    QWidget* box = window->widgetOf(covered.control<ui::TextBox>("txtCovered"));
    ASSERT_TRUE(label && box);
    ui::testing::focus(covered.control<ui::TextBox>("txtTop"));
    vlmtest::settle();
    // The member's bar leaves the window's foot through the label.
    const int value = label->y() + label->height() / 2 - port->height();
    bar->setValue(value);
    vlmtest::settle();
    ASSERT_EQ(bar->value(), value);
    ASSERT_TRUE(port->rect().contains(QRect(box->mapTo(port, QPoint(0, 0)), box->size())));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    vlmtest::settle();
    ASSERT_EQ(app.focused(), &covered.control<ui::TextBox>("txtCovered"));
    EXPECT_EQ(bar->value(), value) << "the window stays where the member left it";
    const QRect at(label->mapTo(port, QPoint(0, 0)), label->size());
    EXPECT_TRUE(at.intersects(port->rect()) && !port->rect().contains(at)) << "the label cut as the bar left it";
}

// The focus moves only by the member's key or click: a focused check box or
// option that the member's wheel leaves cut by the window's top or foot
// keeps the focus (no LostFocus, no GotFocus elsewhere, no check on leaving),
// the window stays as the wheel left it, and what the member types next
// lands in it.
TEST_F(QtViewTest, AFocusedCheckBoxTheWheelLeavesCutKeepsTheFocus) {
    auto& edged = app.form<EdgedForm>();
    QScrollArea* canvas = shownScrolled(edged);
    ASSERT_NE(canvas, nullptr);
    QScrollBar* bar = canvas->verticalScrollBar();
    QWidget* port = canvas->viewport();
    auto wheel = [&](QWidget* over, int notches) {
        const QPoint at(over->width() / 2, over->height() / 2);
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent turn(at, over->mapToGlobal(at), QPoint(), QPoint(0, notches < 0 ? -120 : 120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&turn);  // as the window system sends it: it travels up
            qApp->notify(over, &turn);
        }
        vlmtest::settle();
    };
    // How far one notch moves the window.
    ui::testing::focus(edged.control<ui::TextBox>("txtTop"));
    bar->setValue(0);
    vlmtest::settle();
    wheel(port, -1);
    const int step = bar->value();
    ASSERT_GT(step, 0);
    const int room = port->height();

    auto& check = edged.control<ui::CheckBox>("chkEdge");
    auto& option = edged.control<ui::OptionButton>("optEdge", 1);
    const struct {
        ui::Control* control;
        bool top;  // cut by the window's top (the wheel turned down the form), else by its foot
        std::function<bool()> typedInto;  // after Space
    } cases[] = {
        {&check, true, [&] { return check.value() == 1; }},
        {&check, false, [&] { return check.value() == 1; }},
        {&option, true, [&] { return option.value(); }},
        {&option, false, [&] { return option.value(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->fullName() + (c.top ? " cut at the top" : " cut at the foot"));
        app.dispatch([&] {
            check.setValue(0);
            edged.control<ui::OptionButton>("optEdge", 0).setValue(true);
        });
        QWidget* w = window->widgetOf(*c.control);
        // Whole in view where the window stands, half out of it one notch on.
        const int h = w->height();
        const int y = c.top ? step - h / 2 : room + step - h / 2;
        const int from = c.top ? 0 : 2 * step;
        app.dispatch([&] { c.control->setTop(y * ui::TwipsPerPixel); });
        ui::testing::focus(edged.control<ui::TextBox>("txtTop"));
        bar->setValue(from);
        vlmtest::settle();
        ui::testing::focus(*c.control);
        vlmtest::settle();
        bar->setValue(from);
        vlmtest::settle();
        ASSERT_EQ(app.focused(), c.control);
        ASSERT_EQ(QApplication::focusWidget(), w);
        ASSERT_TRUE(port->rect().contains(QRect(w->mapTo(port, QPoint(0, 0)), w->size())));
        edged.log.clear();

        wheel(w, c.top ? -1 : 1);
        EXPECT_EQ(bar->value(), step) << "the window stays as the wheel left it";
        const QRect at(w->mapTo(port, QPoint(0, 0)), w->size());
        EXPECT_TRUE(at.intersects(port->rect()) && !port->rect().contains(at)) << "cut by the window's edge";
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(app.focused(), c.control);
        EXPECT_EQ(QApplication::focusWidget(), w);
        EXPECT_EQ(edged.log, std::vector<std::string>{});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(c.typedInto()) << "Space reached it";
    }
}

// A window larger than the workspace scrolls in it down and across to its
// far corner, however the main window was made smaller and the window hidden
// and shown again: before it is hidden, while it is hidden, or while shown.
TEST_F(QtViewTest, AWindowLargerThanTheWorkspaceScrollsToItsCornerAfterTheMainWindowShrank) {
    auto& wide = app.form<WideForm>();
    auto& corner = wide.control<ui::TextBox>("txtCorner");
    QMdiArea* mdi = window->mdiArea();
    enum class Shrunk { BeforeHiding, WhileHidden, WhileShown };
    for (const Shrunk when : {Shrunk::BeforeHiding, Shrunk::WhileHidden, Shrunk::WhileShown}) {
        SCOPED_TRACE(when == Shrunk::BeforeHiding  ? "shrunk before the window was hidden"
                     : when == Shrunk::WhileHidden ? "shrunk while the window was hidden"
                                                   : "shrunk while the window was shown");
        window->resize(1000, 800);
        app.dispatch([&] { wide.show(); });
        vlmtest::settle();
        ui::testing::focus(wide.control<ui::TextBox>("txtTop"));
        mdi->verticalScrollBar()->setValue(0);
        mdi->horizontalScrollBar()->setValue(0);
        vlmtest::settle();
        if (when == Shrunk::BeforeHiding) window->resize(400, 300);
        vlmtest::settle();
        app.dispatch([&] { wide.hide(); });
        vlmtest::settle();
        if (when == Shrunk::WhileHidden) window->resize(400, 300);
        vlmtest::settle();
        app.dispatch([&] { wide.show(); });
        vlmtest::settle();
        if (when == Shrunk::WhileShown) window->resize(400, 300);
        vlmtest::settle();
        QMdiSubWindow* sub = window->subWindowOf(wide);
        ASSERT_TRUE(sub->isVisible());
        const QSize room = mdi->viewport()->size();
        ASSERT_GT(sub->height(), room.height());
        ASSERT_GT(sub->width(), room.width());
        // The bars reach the window's far edges.
        EXPECT_SOON(mdi->verticalScrollBar()->maximum() >= sub->geometry().bottom() + 1 - room.height())
            << "down to " << mdi->verticalScrollBar()->maximum() << " of " << sub->geometry().bottom() + 1 << " in "
            << room.height();
        EXPECT_SOON(mdi->horizontalScrollBar()->maximum() >= sub->geometry().right() + 1 - room.width())
            << "across to " << mdi->horizontalScrollBar()->maximum() << " of " << sub->geometry().right() + 1 << " in "
            << room.width();
        // The box at the far corner comes whole into the workspace with the focus.
        ui::testing::focus(corner);
        QWidget* box = window->widgetOf(corner);
        EXPECT_SOON(mdi->viewport()->rect().contains(QRect(box->mapTo(mdi->viewport(), QPoint(0, 0)), box->size())))
            << "the box at " << box->mapTo(mdi->viewport(), QPoint(0, 0)).y() << " in " << room.height();
        // Hidden, it takes its room in the workspace with it: the bars reach
        // no further than the windows still shown.
        app.dispatch([&] { wide.hide(); });
        vlmtest::settle();
        QScrollBar* down = mdi->verticalScrollBar();
        int lowest = 0;
        for (QMdiSubWindow* other : mdi->subWindowList())
            if (other->isVisible()) lowest = std::max(lowest, other->geometry().bottom() + 1 + down->value());
        EXPECT_SOON(down->maximum() <= std::max(0, lowest - room.height()))
            << "down to " << down->maximum() << " with the windows shown ending at " << lowest;
    }
}

TEST_F(QtViewTest, AFolderListMovesByTypedLettersAndOpensWithEnter) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = tmp.path();
    for (const char* d : {"alpha", "beta", "bravo", "charlie", "deep/er/still"}) QDir(root).mkpath(d);
    auto& dlg = app.form<FolderForm>();
    auto& dir = dlg.control<ui::DirList>("Dir1");
    dir.setPath(root.toStdString());
    dlg.show();
    auto* list = widget<QListWidget>(dir);
    click(dir);
    ASSERT_EQ(app.focused(), &dir);

    auto current = [&] { return list->currentItem() ? list->currentItem()->text().trimmed() : QString(); };
    QTest::keyClick(list, Qt::Key_B);
    EXPECT_EQ(current(), "beta");
    QTest::keyClick(list, Qt::Key_B);
    EXPECT_EQ(current(), "bravo");
    QTest::keyClick(list, Qt::Key_B);
    EXPECT_EQ(current(), "beta");  // round again
    EXPECT_EQ(dir.path(), root.toStdString());  // moving is not opening
    QTest::keyClick(list, Qt::Key_D);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(dir.path(), (root + "/deep").toStdString());
    QTest::keyClick(list, Qt::Key_E);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(dir.path(), (root + "/deep/er").toStdString());

    // Deep down, the ancestors from the root stay in view above the folder.
    EXPECT_TRUE(list->viewport()->rect().intersects(list->visualItemRect(list->item(0))));
    EXPECT_TRUE(list->viewport()->rect().intersects(list->visualItemRect(list->currentItem())));
}

TEST_F(QtViewTest, AGridRefilledByCodeKeepsItsFirstColumnsInView) {
    auto& grid = form->c<ui::Grid>("grdItems");
    auto* table = widget<QTableWidget>(grid);
    grid.setCols(12);
    for (int c = 0; c < 12; ++c) grid.setColWidth(c, 1200);
    ASSERT_SOON(table->horizontalScrollBar()->maximum() > 0);
    // As a restore fills the rows in again, the current cell ends at the far right.
    for (int r = 1; r < 4; ++r)
        for (int c = 0; c < 12; ++c) {
            grid.setRow(r);
            grid.setCol(c);
            grid.setText("x");
        }
    vlmtest::settle();
    EXPECT_EQ(table->currentColumn(), 11);
    EXPECT_EQ(table->horizontalScrollBar()->value(), 0);
}

// A box or grid shows a scroll bar only where it has something to scroll and
// room for the bar's arrows.
TEST_F(QtViewTest, AScrollBarOnlyWithSomethingToScrollAndRoomForItsArrows) {
    auto& notes = form->c<ui::TextBox>("txtNotes");
    auto* box = widget<QPlainTextEdit>(notes);
    std::string lines = "line";
    for (int i = 0; i < 12; ++i) lines += "\r\nline";
    notes.setText(lines);
    // No bar, not even once the lines are laid out and the bar told of them.
    ASSERT_SOON(box->verticalScrollBar()->maximum() > 0);
    vlmtest::settle();
    EXPECT_FALSE(box->verticalScrollBar()->isVisible()) << "a box of one line";
    notes.setHeight(1800);
    EXPECT_SOON(box->verticalScrollBar()->isVisible()) << "a box of several lines";

    auto& grid = form->c<ui::Grid>("grdItems");
    auto* table = widget<QTableWidget>(grid);
    QScrollBar* across = table->horizontalScrollBar();
    grid.setColWidth(2, 5175 - 300 - 2800);
    // No bar, not even once the view has laid out the widened column (queued
    // when the column changed).
    vlmtest::settle();
    EXPECT_FALSE(across->isVisible()) << "columns out to the border";
    grid.setColWidth(2, 3000);
    EXPECT_SOON(across->isVisible()) << "columns past the border";
    grid.setColWidth(2, 1800);
    grid.setRows(20);
    EXPECT_SOON(table->verticalScrollBar()->isVisible()) << "rows past the border";
    vlmtest::settle();  // the columns laid out again beside the rows' bar
    EXPECT_FALSE(across->isVisible()) << "columns within the room beside the rows' bar";
    grid.setColWidth(2, 5175 - 300 - 2800);
    EXPECT_SOON(across->isVisible()) << "columns under the rows' bar";
}

TEST_F(QtViewTest, MinimiseAndRestoreKeepTheActiveFormAndTheShownOneTogether) {
    auto& other = app.form<OtherForm>();
    other.show();
    QMdiSubWindow* formSub = window->subWindowOf(*form);
    QMdiSubWindow* otherSub = window->subWindowOf(other);
    auto agree = [&] {
        QMdiSubWindow* shown = window->mdiArea()->activeSubWindow();
        return (shown == formSub && app.activeForm() == form) || (shown == otherSub && app.activeForm() == &other);
    };
    otherSub->showMinimized();
    EXPECT_SOON_EQ(other.windowState(), ui::WindowState::Minimized);
    vlmtest::settle();
    EXPECT_SOON(agree());
    otherSub->showNormal();
    EXPECT_SOON_EQ(other.windowState(), ui::WindowState::Normal);
    EXPECT_SOON_EQ(QApplication::focusWidget(), window->widgetOf(other.control<ui::TextBox>("txtX")));
    vlmtest::settle();
    EXPECT_SOON(agree());

    click(form->c<ui::TextBox>("txtName"));
    ASSERT_EQ(app.activeForm(), form);
    const int before = other.activations;
    // Minimising the window behind brings it forward: through Activate.
    otherSub->showMinimized();
    EXPECT_SOON_EQ(other.windowState(), ui::WindowState::Minimized);
    vlmtest::settle();
    EXPECT_SOON(agree());
    if (app.activeForm() == &other) {
        EXPECT_EQ(other.activations, before + 1);
    }
}

// Ctrl+F4 is the active child's close box: the same question (QueryUnload from
// the control menu), which may keep the form; a form without a close box stays.
TEST_F(QtViewTest, CtrlF4ClosesTheActiveFormAsItsCloseBoxWould) {
    // The sub-window's own menu carries the platform's close shortcut, which is
    // Ctrl+W on X11: without it only the view's key can act.
    window->subWindowOf(*form)->setSystemMenu(nullptr);
    auto& name = form->c<ui::TextBox>("txtName");
    click(name);
    form->refuseUnload = true;
    int asked = 0;
    for (ui::WindowState state : {ui::WindowState::Normal, ui::WindowState::Maximized}) {
        app.dispatch([&] { form->setWindowState(state); });
        ASSERT_SOON_EQ(window->subWindowOf(*form)->isMaximized(), state == ui::WindowState::Maximized);
        vlmtest::settle();  // the focus put back once the window's change has settled
        click(name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        EXPECT_EQ(form->count("QueryUnload(0)"), ++asked) << static_cast<int>(state);
        EXPECT_TRUE(app.isLoaded<TestForm>());
        EXPECT_EQ(name.text(), "");
    }

    form->setControlBox(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(form->count("QueryUnload(0)"), asked);

    form->setControlBox(true);
    form->refuseUnload = false;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_FALSE(app.isLoaded<TestForm>());
    EXPECT_FALSE(app.ended());
}

// The arrow keys move the focus within a group of option buttons (those of one
// frame), wrapping round, and select the option they reach, with its Click.
TEST_F(QtViewTest, ArrowKeysMoveWithinAGroupOfOptionsAndSelect) {
    auto& individual = form->c<ui::OptionButton>("optKind", 0);
    auto& company = form->c<ui::OptionButton>("optKind", 1);
    click(individual);
    struct Step {
        Qt::Key key;
        const ui::OptionButton* to;
    };
    for (const Step& s : {Step{Qt::Key_Down, &company}, Step{Qt::Key_Down, &individual}, Step{Qt::Key_Up, &company},
                          Step{Qt::Key_Left, &individual}, Step{Qt::Key_Right, &company}}) {
        form->log.clear();
        QTest::keyClick(QApplication::focusWidget(), s.key);
        EXPECT_EQ(app.focused(), s.to);
        EXPECT_EQ(QApplication::focusWidget(), window->widgetOf(*s.to));
        EXPECT_TRUE(s.to->value());
        EXPECT_TRUE(widget<QRadioButton>(*s.to)->isChecked());
        EXPECT_EQ(form->log, std::vector<std::string>{"optKind(" + std::to_string(*s.to->index()) + ").Click"});
    }
    EXPECT_FALSE(individual.value());
}

// The grid's current cell is drawn in the selection colour only while the grid
// has the focus; without it the cell stays marked, in another colour.
TEST_F(QtViewTest, TheGridsCurrentCellShowsWhetherItHasTheFocus) {
    auto& grid = form->c<ui::Grid>("grdItems");
    auto& name = form->c<ui::TextBox>("txtName");
    auto* table = widget<QTableWidget>(grid);
    app.dispatch([&] {
        grid.setRow(2);
        grid.setCol(2);
    });
    auto colourOfCurrent = [&] {
        const QRect cell = table->visualItemRect(table->item(1, 2));
        return table->viewport()->grab().toImage().pixelColor(cell.left() + 3, cell.center().y());
    };
    const QColor blank = table->palette().color(QPalette::Base);
    const QColor selection = QApplication::palette().color(QPalette::Active, QPalette::Highlight);

    // Colours as drawn, give or take the style's shading.
    auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 24;
    };

    click(name);
    vlmtest::settle();
    const QColor without = colourOfCurrent();
    ui::testing::focus(grid);
    EXPECT_EQ(QApplication::focusWidget(), table);
    EXPECT_SOON(near(colourOfCurrent(), selection)) << colourOfCurrent().name().toStdString();
    EXPECT_FALSE(near(without, selection)) << without.name().toStdString();
    EXPECT_FALSE(near(without, blank)) << without.name().toStdString();
    click(name);
    EXPECT_SOON(near(colourOfCurrent(), without)) << colourOfCurrent().name().toStdString();
}

// A multi-line box and a grid with the focus show it on their frames, as a
// one-line box does; without it the frame is the plain one.
TEST_F(QtViewTest, AMultiLineBoxAndAGridShowTheFocusOnTheirFrames) {
    auto& name = form->c<ui::TextBox>("txtName");
    const QColor mark = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    for (const char* control : {"txtNotes", "grdItems"}) {
        ui::Control& c = form->c<ui::Control>(control);
        QWidget* w = window->widgetOf(c);
        auto frame = [&] { return w->grab().toImage().pixelColor(0, w->height() / 2); };
        ui::testing::focus(c);
        ASSERT_EQ(QApplication::focusWidget(), w) << control;
        EXPECT_SOON_EQ(frame(), mark) << control << " " << frame().name().toStdString();
        click(name);
        EXPECT_SOON(frame() != mark) << control;
    }
}

// A handler that disables the control with the focus: the focus goes where Tab
// would take it (past a control without a tab stop), not along Qt's own chain.
TEST_F(QtViewTest, TheFocusLeavesADisabledControlAsTabWould) {
    auto& name = form->c<ui::TextBox>("txtName");
    auto& city = form->c<ui::TextBox>("txtCity");
    auto& ok = form->c<ui::CommandButton>("cmdOK");
    city.setTabStop(false);
    click(name);
    app.dispatch([&] { name.setEnabled(false); });
    EXPECT_EQ(QApplication::focusWidget(), window->widgetOf(ok));
    // The member's next key is the model's: Tab goes on from there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(app.focused(), &form->c<ui::CommandButton>("cmdCancel"));
}

}  // namespace
