// The editing keys in real widgets, sent as a member's desktop sends them,
// the modifier keys pressed first, Ctrl with a letter making its control
// character. The same tests run on the offscreen platform (the toolkit's key
// events to the window) and, in a program of their own, under xcb on an X11
// display, where each key goes through the X server and its keymap to the
// window with the input focus, and the toolkit's own undo and redo keys differ.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qtview/mainwindow.h"
#include "support/clicks.h"
#include "support/eventually.h"
#include "support/keyboard.h"
#include "support/qtenvironment.h"
#include "ui/application.h"
#include "ui/testing/testing.h"

namespace {

class Shell : public ui::Form {
public:
    explicit Shell(ui::Application& app) : ui::Form(app, "frmShell") {
        static const ui::ControlSpec plan[] = {{ui::Kind::Menu, "mnuFile", -1, "", 0, 0, 0, 0, "&File"}};
        build(plan);
        setCaption("Velmora");
    }
};

// A form with a picker, figure boxes, a multi-line box and an editable list.
class EntryForm : public ui::Form {
public:
    explicit EntryForm(ui::Application& app) : ui::Form(app, "frmEntry") {
        static const ui::ControlSpec plan[] = {
            {ui::Kind::DatePicker, "dtIssue", -1, "", 120, 120, 1800, 315, "", "value=2002-12-18"},
            {ui::Kind::TextBox, "txtCopies", -1, "", 120, 600, 1800, 315, ""},
            {ui::Kind::TextBox, "txtOther", -1, "", 120, 1080, 1800, 315, ""},
            {ui::Kind::TextBox, "txtNotes", -1, "", 2160, 120, 1800, 795, "", "multiLine=1"},
            {ui::Kind::ComboBox, "cboZone", -1, "", 2160, 1080, 1800, 315, ""},
        };
        build(plan);
        setCaption("Entry");
        move(0, 0, 4500, 2400);
    }
};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
const Key ctrlA{Qt::Key_A, Qt::ControlModifier}, ctrlX{Qt::Key_X, Qt::ControlModifier},
    ctrlZ{Qt::Key_Z, Qt::ControlModifier}, ctrlY{Qt::Key_Y, Qt::ControlModifier},
    ctrlShiftZ{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}, home{Qt::Key_Home}, end{Qt::Key_End},
    left{Qt::Key_Left}, right{Qt::Key_Right}, backspace{Qt::Key_Backspace}, del{Qt::Key_Delete},
    shiftLeft{Qt::Key_Left, Qt::ShiftModifier}, shiftRight{Qt::Key_Right, Qt::ShiftModifier},
    shiftHome{Qt::Key_Home, Qt::ShiftModifier}, shiftEnd{Qt::Key_End, Qt::ShiftModifier};

class EditingKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<qtview::MainWindow>(app);
        auto& shell = app.form<Shell>();
        app.setMainForm(shell);
        shell.show();
        ASSERT_TRUE(vlmtest::shownActive(window.get()));
        form = &app.form<EntryForm>();
        form->show();
        vlmtest::settle();
    }
    void TearDown() override { window.reset(); }

    template <class W>
    W* widget(const ui::Control& c) {
        return vlmtest::widgetAs<W>(*window, c);
    }
    void click(const ui::Control& c) { vlmtest::clickOn(*window, c); }
    void clickText(const ui::Control& picker) { vlmtest::clickPickerText(*window, picker); }
    // The member comes from the other box into the text of the picker, which
    // holds `value`.
    void enterPicker(ui::DatePicker& picker, const platform::DateTime& value) {
        click(form->control<ui::TextBox>("txtOther"));
        picker.setValue(value);
        clickText(picker);
        ASSERT_EQ(app.focused(), &picker);
    }
    void press(Key k) { vlmtest::pressKey(window.get(), k.key, k.modifiers); }
    void pressAll(const std::vector<Key>& keys) {
        for (const Key& k : keys) press(k);
    }
    void type(const std::string& text) { vlmtest::typeKeys(window.get(), text); }

    ui::testing::ScriptedDialogs dialogs;
    ui::Application app{VLM_TEST_OUTPUT_DIR, dialogs};
    std::unique_ptr<qtview::MainWindow> window;
    EntryForm* form = nullptr;
};

// The keys reach the box with the focus as the desktop sends them: under X
// each comes from the server itself (an X KeyPress of its key) with its key's
// code, typed text as the keymap makes it, Shift+Tab as Backtab, and the focus
// moves back.
TEST_F(EditingKeysTest, TheKeysReachTheBoxWithTheFocus) {
    auto& copies = form->control<ui::TextBox>("txtCopies");
    QLineEdit* line = widget<QLineEdit>(copies);
    click(copies);
    ASSERT_EQ(app.focused(), &copies);
    // What reaches the box, seen before the program's own filter takes it.
    struct Pressed : QObject {
        QObject* box = nullptr;
        std::vector<std::pair<int, quint32>> keys;  // the toolkit's key, the X keycode
        bool eventFilter(QObject* o, QEvent* e) override {
            if (o == box && e->type() == QEvent::KeyPress) {
                auto* k = static_cast<QKeyEvent*>(e);
                if (k->key() != Qt::Key_Shift) keys.emplace_back(k->key(), k->nativeScanCode());
            }
            return false;
        }
    } pressed;
    pressed.box = line;
    qApp->installEventFilter(&pressed);
    const vlmtest::XKeysSeen fromServer;
    type("Ab1");
    press({Qt::Key_Tab, Qt::ShiftModifier});
    qApp->removeEventFilter(&pressed);

    EXPECT_EQ(copies.text(), "Ab1");
    EXPECT_EQ(app.focused(), &form->control<ui::DatePicker>("dtIssue"));
    ASSERT_EQ(pressed.keys.size(), 4u);
    const int keys[] = {Qt::Key_A, Qt::Key_B, Qt::Key_1, Qt::Key_Backtab};
    const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    for (std::size_t i = 0; i < pressed.keys.size(); ++i) {
        EXPECT_EQ(pressed.keys[i].first, keys[i]) << i;
        if (x11) {
            EXPECT_NE(pressed.keys[i].second, 0u) << i << ": no key of the X server";
        }
    }
    if (x11) {
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_B, Qt::Key_1, Qt::Key_Tab}) {
            EXPECT_EQ(fromServer.presses(key), 1) << QKeySequence(key).toString().toStdString()
                                                  << " pressed on the X server's keyboard";
        }
    }
}

// A refused date: the editing keys edit what is typed as a text box does and
// ask nothing: each moves or selects one character, Home and End go to the
// ends, Backspace and Delete take out one digit or those selected, Ctrl+Z
// takes back the last edit (a run of typing at once) and Ctrl+Y or
// Ctrl+Shift+Z brings it again; only leaving the picker judges the date again.
TEST_F(EditingKeysTest, EditingKeysEditARefusedDateAndOnlyLeavingJudgesIt) {
    auto& picker = form->control<ui::DatePicker>("dtIssue");
    auto* edit = widget<QDateTimeEdit>(picker);
    auto* field = edit->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    const platform::DateTime old{2002, 12, 18, 0, 0, 0};
    struct Case {
        const char* what;
        std::vector<Key> keys;  // pressed after the refusal, the cursor at the end of the year
        const char* typed;      // typed after them
        const char* shown;      // the picker's text then
        const char* selected;   // and what of it is selected
        const char* clipboard;  // the clipboard then (it held "28/02/2026")
        const char* taken;      // the date leaving takes; none: it is refused
    };
    const char* const feb28 = "28/02/2026";
    const Case cases[] = {
        {"Ctrl+A", {ctrlA}, "", "31/02/2026", "31/02/2026", feb28, nullptr},
        {"Ctrl+C", {ctrlA, {Qt::Key_C, Qt::ControlModifier}}, "", "31/02/2026", "31/02/2026", "31/02/2026", nullptr},
        {"Ctrl+Insert", {ctrlA, {Qt::Key_Insert, Qt::ControlModifier}}, "", "31/02/2026", "31/02/2026", "31/02/2026",
         nullptr},
        {"Ctrl+X", {ctrlA, ctrlX}, "", "//", "", "31/02/2026", nullptr},
        {"Ctrl+X, a date typed", {ctrlA, ctrlX}, "28022026", feb28, "", "31/02/2026", feb28},
        {"Ctrl+X, Ctrl+Z", {ctrlA, ctrlX, ctrlZ}, "", "31/02/2026", "31/02/2026", "31/02/2026", nullptr},
        {"Ctrl+X, Ctrl+Z, Ctrl+Y", {ctrlA, ctrlX, ctrlZ, ctrlY}, "", "//", "", "31/02/2026", nullptr},
        {"Ctrl+X, Ctrl+Z, Ctrl+Shift+Z", {ctrlA, ctrlX, ctrlZ, ctrlShiftZ}, "", "//", "", "31/02/2026", nullptr},
        {"Ctrl+Y with nothing to bring back", {ctrlY}, "", "31/02/2026", "", feb28, nullptr},
        {"Ctrl+Shift+Z with nothing to bring back", {ctrlShiftZ}, "", "31/02/2026", "", feb28, nullptr},
        {"Ctrl+X of the year", {end, shiftLeft, shiftLeft, shiftLeft, shiftLeft, ctrlX}, "", "31/02/", "",
         "2026", nullptr},
        {"Ctrl+X of the year, Ctrl+Z", {end, shiftLeft, shiftLeft, shiftLeft, shiftLeft, ctrlX, ctrlZ}, "",
         "31/02/2026", "2026", "2026", nullptr},
        {"Ctrl+X, nothing selected", {ctrlX}, "", "31/02/2026", "", feb28, nullptr},
        {"Ctrl+V", {ctrlA, {Qt::Key_V, Qt::ControlModifier}}, "", feb28, "", feb28, feb28},
        {"Shift+Insert", {ctrlA, {Qt::Key_Insert, Qt::ShiftModifier}}, "", feb28, "", feb28, feb28},
        {"Ctrl+V, Ctrl+Z", {ctrlA, {Qt::Key_V, Qt::ControlModifier}, ctrlZ}, "", "31/02/2026", "31/02/2026", feb28,
         nullptr},
        // The date was typed in one run: Ctrl+Z takes it back whole.
        {"Ctrl+Z", {ctrlZ}, "", "18/12/2002", "", feb28, "18/12/2002"},
        {"Ctrl+Z, Ctrl+Y", {ctrlZ, ctrlY}, "", "31/02/2026", "", feb28, nullptr},
        {"Backspace", {backspace}, "", "31/02/202", "", feb28, nullptr},
        {"Backspace, Ctrl+Z", {backspace, ctrlZ}, "", "31/02/2026", "", feb28, nullptr},
        {"Backspace twice, Ctrl+Z", {backspace, backspace, ctrlZ}, "", "31/02/2026", "", feb28, nullptr},
        {"Backspace, a digit typed", {backspace}, "5", "31/02/2025", "", feb28, nullptr},
        {"Backspace, a digit typed, Ctrl+Z", {backspace, {Qt::Key_5}, ctrlZ}, "", "31/02/202", "", feb28, nullptr},
        {"Delete at the end", {del}, "", "31/02/2026", "", feb28, nullptr},
        {"Home, Delete", {home, del}, "", "1/02/2026", "", feb28, "01/02/2026"},
        {"Home, Delete, a digit typed", {home, del}, "2", "21/02/2026", "", feb28, "21/02/2026"},
        {"Home, Delete twice, the day typed", {home, del, del}, "28", feb28, "", feb28, feb28},
        {"Home, Delete twice, Ctrl+Z", {home, del, del, ctrlZ}, "", "31/02/2026", "", feb28, nullptr},
        {"Home, Backspace", {home, backspace}, "", "31/02/2026", "", feb28, nullptr},
        {"Home, the day typed", {home}, "28", feb28, "", feb28, feb28},
        {"Home, the day typed, Ctrl+Z", {home, {Qt::Key_2}, {Qt::Key_8}, ctrlZ}, "", "31/02/2026", "", feb28,
         nullptr},
        {"Home", {home}, "", "31/02/2026", "", feb28, nullptr},
        {"Home, Shift+Right", {home, shiftRight}, "", "31/02/2026", "3", feb28, nullptr},
        {"Home, Shift+Right twice", {home, shiftRight, shiftRight}, "", "31/02/2026", "31", feb28, nullptr},
        {"Home, Shift+Right three times", {home, shiftRight, shiftRight, shiftRight}, "", "31/02/2026", "31/", feb28,
         nullptr},
        {"Home, Shift+Right twice, the day typed", {home, shiftRight, shiftRight}, "28", feb28, "", feb28, feb28},
        {"Home, Shift+Right twice, the day typed, Ctrl+Z",
         {home, shiftRight, shiftRight, {Qt::Key_2}, {Qt::Key_8}, ctrlZ}, "", "31/02/2026", "31", feb28, nullptr},
        {"Home, Shift+Right three times, Delete", {home, shiftRight, shiftRight, shiftRight, del}, "", "/02/2026", "",
         feb28, nullptr},
        {"Home, Shift+End", {home, shiftEnd}, "", "31/02/2026", "31/02/2026", feb28, nullptr},
        {"End", {end}, "", "31/02/2026", "", feb28, nullptr},
        {"End, Shift+Left", {end, shiftLeft}, "", "31/02/2026", "6", feb28, nullptr},
        {"End, Shift+Left three times", {end, shiftLeft, shiftLeft, shiftLeft}, "", "31/02/2026", "026", feb28,
         nullptr},
        {"End, Shift+Left, a digit typed", {end, shiftLeft}, "5", "31/02/2025", "", feb28, nullptr},
        {"End, Shift+Left twice, Backspace", {end, shiftLeft, shiftLeft, backspace}, "", "31/02/20", "", feb28,
         nullptr},
        {"End, Shift+Home", {end, shiftHome}, "", "31/02/2026", "31/02/2026", feb28, nullptr},
        {"End, the year typed", {end}, "2027", "31/02/2027", "", feb28, nullptr},
        {"Shift+Home", {shiftHome}, "", "31/02/2026", "31/02/2026", feb28, nullptr},
        {"Shift+Left", {shiftLeft}, "", "31/02/2026", "6", feb28, nullptr},
        {"Shift+Left, Shift+Right", {shiftLeft, shiftRight}, "", "31/02/2026", "", feb28, nullptr},
        {"Ctrl+Home", {{Qt::Key_Home, Qt::ControlModifier}}, "", "31/02/2026", "", feb28, nullptr},
        {"Ctrl+Left", {{Qt::Key_Left, Qt::ControlModifier}}, "", "31/02/2026", "02", feb28, nullptr},
        {"Left, the month typed", {left}, "03", "31/03/2026", "", feb28, "31/03/2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(enterPicker(picker, old));
        type("31/02/2026");
        dialogs.expect(ui::Answer::OK);
        press(Key{Qt::Key_Tab});
        ASSERT_EQ(dialogs.boxes().size(), 1u);
        EXPECT_EQ(dialogs.last().text.rfind("\"31/02/2026\" is not a date.", 0), 0u) << dialogs.last().text;
        dialogs.clear();

        QApplication::clipboard()->setText(feb28);
        pressAll(c.keys);
        type(c.typed);
        EXPECT_TRUE(dialogs.boxes().empty()) << "asked: " << dialogs.last().text;
        EXPECT_EQ(app.focused(), &picker);
        EXPECT_EQ(field->text().toStdString(), c.shown);
        EXPECT_EQ(field->selectedText().toStdString(), c.selected);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), c.clipboard);

        // Leaving judges what the keys left.
        if (!c.taken) dialogs.expect(ui::Answer::OK);
        press(Key{Qt::Key_Tab});
        EXPECT_FALSE(dialogs.pending());
        if (c.taken) {
            EXPECT_NE(app.focused(), &picker);
            EXPECT_EQ(edit->text().toStdString(), c.taken);
            EXPECT_EQ(picker.value().format("dd/MM/yyyy"), c.taken) << picker.value().toText();
        } else {
            EXPECT_EQ(app.focused(), &picker);
            EXPECT_EQ(field->text().toStdString(), c.shown);
            press(Key{Qt::Key_Escape});
            EXPECT_EQ(picker.value(), old) << picker.value().toText();
        }
        dialogs.clear();
    }
}

// A date being typed that makes a date: the redo keys bring back nothing and
// end nothing; the typing goes on where it stood.
TEST_F(EditingKeysTest, TheRedoKeysKeepADateBeingTyped) {
    auto& picker = form->control<ui::DatePicker>("dtIssue");
    auto* field = widget<QDateTimeEdit>(picker)->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    for (const Key& redo : {ctrlY, ctrlShiftZ}) {
        SCOPED_TRACE(redo.modifiers & Qt::ShiftModifier ? "Ctrl+Shift+Z" : "Ctrl+Y");
        ASSERT_NO_FATAL_FAILURE(enterPicker(picker, {2002, 12, 18, 0, 0, 0}));
        type("28");
        press(redo);
        EXPECT_EQ(field->text().toStdString(), "28/12/2002");
        EXPECT_EQ(field->selectedText().toStdString(), "");
        type("03");
        press(Key{Qt::Key_Tab});
        EXPECT_TRUE(dialogs.boxes().empty()) << "asked: " << dialogs.last().text;
        EXPECT_EQ(picker.value().format("dd/MM/yyyy"), "28/03/2002") << picker.value().toText();
    }
}

// As in a text box, Ctrl+Z takes back a run of typing at once, the date the
// picker held with it, and Ctrl+Y or Ctrl+Shift+Z brings it again; a move
// between two runs parts them.
TEST_F(EditingKeysTest, APickerUndoesARunOfTypingAtOnce) {
    auto& picker = form->control<ui::DatePicker>("dtIssue");
    auto* field = widget<QDateTimeEdit>(picker)->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    for (const Key& redo : {ctrlY, ctrlShiftZ}) {
        SCOPED_TRACE(redo.modifiers & Qt::ShiftModifier ? "Ctrl+Shift+Z" : "Ctrl+Y");
        ASSERT_NO_FATAL_FAILURE(enterPicker(picker, {2002, 12, 31, 0, 0, 0}));
        pressAll({home, shiftRight, shiftRight});
        ASSERT_EQ(field->selectedText().toStdString(), "31");
        type("28");
        EXPECT_EQ(picker.value().format("dd/MM/yyyy"), "28/12/2002");

        press(ctrlZ);
        EXPECT_EQ(field->text().toStdString(), "31/12/2002");
        EXPECT_EQ(field->selectedText().toStdString(), "31");
        EXPECT_EQ(picker.value().format("dd/MM/yyyy"), "31/12/2002");
        press(redo);
        EXPECT_EQ(field->text().toStdString(), "28/12/2002");
        EXPECT_EQ(picker.value().format("dd/MM/yyyy"), "28/12/2002");

        // Another run after a move: one Ctrl+Z each.
        press(right);
        type("03");
        EXPECT_EQ(field->text().toStdString(), "28/03/2002");
        press(ctrlZ);
        EXPECT_EQ(field->text().toStdString(), "28/12/2002");
        EXPECT_EQ(picker.value().format("dd/MM/yyyy"), "28/12/2002");
        press(ctrlZ);
        EXPECT_EQ(field->text().toStdString(), "31/12/2002");
        EXPECT_EQ(picker.value().format("dd/MM/yyyy"), "31/12/2002");
        press(Key{Qt::Key_Tab});
        EXPECT_TRUE(dialogs.boxes().empty()) << "asked: " << dialogs.last().text;
        EXPECT_EQ(picker.value().format("dd/MM/yyyy"), "31/12/2002");
    }
}

// The program's text boxes undo typing as any line edit does: a run of typing
// at once (with what it was typed over), and redo it by Ctrl+Y or Ctrl+Shift+Z;
// the form hears every change.
TEST_F(EditingKeysTest, TextBoxesUndoARunOfTypingAndRedoIt) {
    auto& copies = form->control<ui::TextBox>("txtCopies");
    auto* line = widget<QLineEdit>(copies);
    std::vector<std::string> changes;
    copies.Change = [&] { changes.push_back(copies.text()); };
    for (const Key& redo : {ctrlY, ctrlShiftZ}) {
        SCOPED_TRACE(redo.modifiers & Qt::ShiftModifier ? "Ctrl+Shift+Z" : "Ctrl+Y");
        copies.setText("");
        click(copies);
        ASSERT_EQ(app.focused(), &copies);
        type("12345");
        pressAll({home, shiftRight, shiftRight});
        type("98");
        ASSERT_EQ(copies.text(), "98345");
        changes.clear();
        press(ctrlZ);
        EXPECT_EQ(line->text().toStdString(), "12345");
        EXPECT_EQ(copies.text(), "12345");
        EXPECT_EQ(changes, std::vector<std::string>{"12345"});
        press(redo);
        EXPECT_EQ(line->text().toStdString(), "98345");
        EXPECT_EQ(copies.text(), "98345");
        // Backspaces in a row are one edit too.
        pressAll({end, backspace, backspace});
        EXPECT_EQ(copies.text(), "983");
        press(ctrlZ);
        EXPECT_EQ(copies.text(), "98345");
        press(redo);
        EXPECT_EQ(copies.text(), "983");
    }

    // A run typed into an empty box, in a one-line box, a multi-line box and
    // an editable list.
    auto& other = form->control<ui::TextBox>("txtOther");
    auto& notes = form->control<ui::TextBox>("txtNotes");
    auto& zone = form->control<ui::ComboBox>("cboZone");
    for (ui::Control* c : std::vector<ui::Control*>{&other, &notes, &zone}) {
        SCOPED_TRACE(c->name());
        click(*c);
        ASSERT_EQ(app.focused(), c);
        type("North");
        const auto text = [&] {
            return c == &zone ? zone.text() : static_cast<ui::TextBox*>(c)->text();
        };
        ASSERT_EQ(text(), "North");
        press(ctrlZ);
        EXPECT_EQ(text(), "");
        press(ctrlY);
        EXPECT_EQ(text(), "North");
        press(ctrlZ);
        press(ctrlShiftZ);
        EXPECT_EQ(text(), "North");
    }
    // A key a handler changes is undone as the box shows it.
    other.setText("");
    other.KeyPress = [](int& k) { k = std::toupper(k); };
    click(other);
    type("ab");
    press({home});
    type("x");
    ASSERT_EQ(other.text(), "XAB");
    press(ctrlZ);
    EXPECT_EQ(other.text(), "AB");
    press(ctrlZ);
    press(ctrlZ);
    EXPECT_EQ(other.text(), "");
    QPlainTextEdit* plain = widget<QPlainTextEdit>(notes);
    EXPECT_EQ(plain->toPlainText().toStdString(), "North");
    EXPECT_EQ(widget<QComboBox>(zone)->currentText().toStdString(), "North");
}

}  // namespace
