// Control checks and helpers, driven as the member works a form.
#include <gtest/gtest.h>

#include <functional>

#include <optional>

#include "core/clsCtrlAction.h"
#include "core_test_util.h"
#include "ui/error.h"

using namespace ui;
namespace t = ui::testing;
using coretest::Program;

namespace {

// Checks the control helper class clsCtrlAction by driving two small forms, with dialogs answered
// from a script. One form has an entry box checked as focus leaves it and boxes for the sums,
// lists, grid and month pairs; the other has tall panels and four scroll buttons. Each test makes
// its own Program, so no form state passes from one test to the next, but the cases inside a test
// often build on what the lines above left in the boxes or on the scroll position. Where a message
// box is due, it is announced to the scripted dialogs before the action that opens it, and the
// test then looks at text, focus, enabled state or position.
const ControlSpec kEntryPlan[] = {
    {Kind::Label, "lblNet", -1, "", 120, 120, 1200, 255, "Net sales"},
    {Kind::Label, "lblPub", -1, "", 120, 480, 1200, 255, "Publishing days"},
    {Kind::TextBox, "txtEntry", -1, "", 1440, 120, 1200, 285, ""},
    {Kind::TextBox, "txtNext", -1, "", 1440, 480, 1200, 285, ""},
    {Kind::TextBox, "txtTotal", -1, "", 1440, 840, 1200, 285, ""},
    {Kind::TextBox, "txtTmp", -1, "", 1440, 1200, 1200, 285, ""},
    {Kind::TextBox, "txtM", 0, "", 3000, 120, 600, 285, ""},
    {Kind::TextBox, "txtM", 1, "", 3000, 480, 600, 285, ""},
    {Kind::TextBox, "txtA", -1, "", 3000, 840, 600, 285, ""},
    {Kind::CommandButton, "cmdGo", -1, "", 3000, 1200, 600, 285, "Go"},
    {Kind::Grid, "grd", -1, "", 120, 1800, 3000, 900, "", "rows=1;cols=2"},
};

// A form whose entry box is checked when the member leaves it.
class EntryForm : public Form {
public:
    // The controls must be built before entry() is called, because entry() looks the box up by
    // name and the handler is attached to what it finds. The handler keeps the check's answer in
    // result, since an event has no caller to return it to.
    explicit EntryForm(Application& a) : Form(a, "frmEntry") {
        build(kEntryPlan);
        entry().LostFocus = [this] { result = core::clsCtrlAction(app()).CheckTextBoxVal(entry()); };
    }
    TextBox& entry() { return control<TextBox>("txtEntry"); }
    // The index is left out for a box that stands alone; the two txtM boxes form a control array
    // and need 0 or 1.
    TextBox& box(const char* name, std::optional<int> i = std::nullopt) { return control<TextBox>(name, i); }
    // Stays empty until the handler has run, which tells "never checked" apart from "checked and
    // refused".
    std::optional<bool> result;
};

TEST(CheckTextBoxVal, RefusesWithItsBoxThenEmptiesTheEntryAndTakesTheFocusBack) {
    struct Case {
        const char* typed;
        bool passes;
        const char* text = "";
        const char* title = "";
        Icon icon = Icon::None;
    };
    // The cases also fix how the tests rank: "-1,234" breaks two rules and gets the comma message,
    // so the comma is looked for before the sign. NIL passes in the three spellings NIL, nil and
    // Nil, while "nIL" counts as plain letters and is refused.
    const Case cases[] = {
        {"", true},
        {"NIL", true},
        {"nil", true},
        {"Nil", true},
        {"0", true},
        {"12.5", true},
        {" 7 ", true},
        {"nIL", false, "Please enter numerical values", "Numerical Values", Icon::Exclamation},
        {"abc", false, "Please enter numerical values", "Numerical Values", Icon::Exclamation},
        {"1,234", false, "Please do not enter ,", "No Comma", Icon::Exclamation},
        {"-1,234", false, "Please do not enter ,", "No Comma", Icon::Exclamation},
        {"-5", false, "Please enter positive values greater than 0", "Values", Icon::Information},
        {"-0.5", false, "Please enter positive values greater than 0", "Values", Icon::Information},
    };
    Program p;
    auto& f = p.app.form<EntryForm>();
    f.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        t::type(f.entry(), c.typed);
        // Clears the answer of the case before, so that a handler that did not run on this leave
        // is caught by the assertion below instead of passing on an old value.
        f.result.reset();
        // The box opens inside the leave, while LostFocus runs, so the script has to know of it
        // beforehand.
        if (!c.passes) p.dialogs.expect(c.text, c.title, c.icon);
        t::leave(f.entry());
        ASSERT_TRUE(f.result.has_value());
        EXPECT_EQ(*f.result, c.passes);
        if (c.passes) {
            EXPECT_EQ(f.entry().text(), c.typed);
            // txtNext is the next text box in the plan, so an accepted entry lets the focus go on
            // as usual.
            EXPECT_EQ(p.app.focused(), &f.box("txtNext"));
        } else {
            EXPECT_EQ(p.dialogs.last().buttons, Buttons::OK);
            EXPECT_EQ(f.entry().text(), "");
            EXPECT_EQ(p.app.focused(), &f.entry()) << "the focus goes back into the refused entry";
        }
    }
}

TEST(CheckTextBoxValWithOpts, RunsTheChosenTestsInOrder) {
    struct Case {
        const char* text;
        // The first flag is the state of the box itself; the other four are handed to the check in
        // this order and switch its tests on one by one.
        bool enabled, blank, num, comma, sign;
        const char* message;  // nullptr: passes
        const char* title = "";
    };
    // An empty text passes the number test once the blank test is off, and a disabled box passes
    // even when blank. "1,000" counts as a number, so the comma test is the one that refuses it.
    // The sign test does not need a number: "-4x" is refused as negative when it alone is on.
    // Unlike CheckTextBoxVal, this check does not let NIL through.
    const Case cases[] = {
        {"", true, true, true, true, true, "You cannot enter blank values", "Blank Values"},
        {"", false, true, true, true, true, nullptr},
        {"", true, false, true, true, true, nullptr},
        {"x1", true, true, true, true, true, "Please enter numerical values only", "Numerical Values"},
        {"x1", true, true, false, true, true, nullptr},
        {"1,000", true, true, true, true, true, "Please do not enter comma(,)", "Comma"},
        {"1,000", true, true, true, false, true, nullptr},
        {"-4", true, true, true, true, true, "Please do not enter negative values", "Negative Values"},
        {"-4", true, true, true, true, false, nullptr},
        {"-4x", true, false, false, false, true, "Please do not enter negative values", "Negative Values"},
        {"NIL", true, true, true, true, true, "Please enter numerical values only", "Numerical Values"},
        {"0", true, true, true, true, true, nullptr},
        {"2.75", true, true, true, true, true, nullptr},
    };
    Program p;
    auto& f = p.app.form<EntryForm>();
    f.show();
    core::clsCtrlAction check(p.app);
    auto& box = f.box("txtNext");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.enabled ? "" : " (disabled)"));
        // The cases share one box, and an earlier one may have disabled it. The text is put in
        // while the box is enabled, and the case's own state is applied after that.
        box.setEnabled(true);
        box.setText(c.text);
        box.setEnabled(c.enabled);
        if (c.message) p.dialogs.expect(c.message, c.title, Icon::Information);
        // A case without a message is one that must pass, so the expected answer follows from the
        // message pointer.
        EXPECT_EQ(check.CheckTextBoxValWithOpts(box, c.blank, c.num, c.comma, c.sign), c.message == nullptr);
        if (c.message) {
            EXPECT_EQ(box.text(), "");
            EXPECT_EQ(p.app.focused(), &box);
        } else {
            EXPECT_EQ(box.text(), c.text);
        }
    }
    // CheckNetPubTxt is the same check without the blank test.
    box.setEnabled(true);
    // An empty text tells the two checks apart: with the blank test on it would be refused, as in
    // the first case above.
    box.setText("");
    EXPECT_TRUE(check.CheckNetPubTxt(box, true, true, true));
}

TEST(ValueHelpers, ConvertAndDisplayByTheNumberRules) {
    Program p;
    core::clsCtrlAction c(p.app);
    // An empty text gives -1 here, so a caller can tell it from a zero or from letters; GiveValue
    // gives 0 for all of these.
    EXPECT_EQ(c.GiveValueSp(""), -1);
    EXPECT_EQ(c.GiveValueSp("letters"), 0);
    EXPECT_EQ(c.GiveValueSp("12.5"), 12.5);
    EXPECT_EQ(c.GiveValue(""), 0);
    EXPECT_EQ(c.GiveValue("letters"), 0);
    EXPECT_EQ(c.GiveValue("1,234"), 1) << "the digits before the comma";
    EXPECT_EQ(c.GiveValue("12abc"), 0) << "a text that is not numeric";
    EXPECT_EQ(c.dispNumVal("1234"), "1,234");
    // A negative amount is shown in brackets without its sign, and the half is rounded away from
    // zero: 1234.5 becomes 1,235, where rounding to even would give 1,234.
    EXPECT_EQ(c.dispNumVal("-1234.5"), "(1,235)");
    EXPECT_EQ(c.dispNumVal(""), "0");
    EXPECT_EQ(c.dispNumVal("letters"), "0");
    EXPECT_EQ(c.dispBlankValue(""), "-");
    EXPECT_EQ(c.dispBlankValue("0"), "-");
    // The dash stands for an empty text or the exact text "0". Other ways of writing zero, such as
    // "00" and "0.0", are shown as the number 0.
    EXPECT_EQ(c.dispBlankValue("00"), "0");
    EXPECT_EQ(c.dispBlankValue("0.0"), "0");
    EXPECT_EQ(c.dispBlankValue("Nil"), "0");
    EXPECT_EQ(c.dispBlankValue("98765"), "98,765");
    // Here the value decides and not the spelling, so "0.0" is replaced, as are letters, which
    // have the value 0.
    EXPECT_EQ(c.ConvZeroTo("0.0", "-"), "-");
    EXPECT_EQ(c.ConvZeroTo("abc", "-"), "-");
    EXPECT_EQ(c.ConvZeroTo("5", "-"), "5");
    EXPECT_EQ(c.ReplaceStr("aXbXXc", "X", "--"), "a--b----c");
    EXPECT_EQ(c.ReplaceStr("aaaa", "aa", "b"), "bb") << "scanned from the left, no overlaps";
    EXPECT_EQ(c.ReplaceStr("Abc", "a", "z"), "Abc") << "case counts";
    // An empty search text matches nothing and the text comes back unchanged.
    EXPECT_EQ(c.ReplaceStr("abc", "", "z"), "abc");
}

// The steps run on from one another: the total written by one call is the total read by the next,
// unless the test sets it anew.
TEST(DoAddition, AddsIntoTheTotalOrWritesTheDifference) {
    Program p;
    auto& f = p.app.form<EntryForm>();
    core::clsCtrlAction c(p.app);
    auto &entry = f.box("txtEntry"), &total = f.box("txtTotal"), &tmp = f.box("txtTmp");
    entry.setText("2.5");
    total.setText("10");
    c.DoAddition(entry, total, tmp, "plus", 6);
    EXPECT_EQ(total.text(), "10") << "index 6 changes nothing";
    EXPECT_EQ(tmp.text(), "");
    // The operation's name is matched without regard to case, and the sum goes back into the
    // total: 10 + 2.5 = 12.5.
    c.DoAddition(entry, total, tmp, "PLUS", 0);
    EXPECT_EQ(total.text(), "12.5");
    // The difference is total less entry, 12.5 - 2.5 = 10, and it goes to the third box.
    c.DoAddition(entry, total, tmp, "sub", 2);
    EXPECT_EQ(tmp.text(), "10");
    EXPECT_EQ(total.text(), "12.5") << "the total stays";
    entry.setText("1,500");  // the value of the digits before the comma
    // An empty total counts as 0, so the sum below is 0 + 1.
    total.setText("");
    c.DoAddition(entry, total, tmp, "Plus", 1);
    EXPECT_EQ(total.text(), "1");
    entry.setText("0.1");
    total.setText("0.2");
    // Binary floating point would give 0.30000000000000004 here, so the exact text shows that the
    // sum is worked out in decimal.
    c.DoAddition(entry, total, tmp, "plus", 1);
    EXPECT_EQ(total.text(), "0.3");
    // At the limit of a box the total keeps every digit, and reads back whole.
    entry.setText("999999999999999");
    total.setText("999999999999999");
    // Each round adds the same fifteen nines to the total as it was last written, so a digit lost
    // in writing or reading back would show in the next sum.
    for (const char* sum : {"1999999999999998", "2999999999999997", "3999999999999996"}) {
        c.DoAddition(entry, total, tmp, "plus", 1);
        EXPECT_EQ(total.text(), sum);
    }
    // The sum needs 16 digits before the point and 15 after it, 31 in all, far more than a double
    // can hold.
    entry.setText("0.000000000000001");
    c.DoAddition(entry, total, tmp, "plus", 1);
    EXPECT_EQ(total.text(), "3999999999999996.000000000000001");
    // "minus" takes the same path as "sub" above. The fraction cancels out exactly, and the result
    // is written without a point or trailing zeros.
    c.DoAddition(entry, total, tmp, "minus", 1);
    EXPECT_EQ(tmp.text(), "3999999999999996");
}

TEST(DeactivateCtrls, SetsEveryControlOfTheNamedPartsExactly) {
    Program p;
    auto& f = p.app.form<EntryForm>();
    core::clsCtrlAction c(p.app);
    // The third argument is the separator and the last one the enabled state to set. The separator
    // at the end leaves an empty last part, and TXTA differs from txtA in case alone.
    c.DeactivateCtrls(f, "txtM#cmdGo#TXTA#", "#", false);
    EXPECT_FALSE(f.box("txtM", 0).enabled());
    EXPECT_FALSE(f.box("txtM", 1).enabled()) << "every element of the array";
    EXPECT_FALSE(f.control<CommandButton>("cmdGo").enabled());
    EXPECT_TRUE(f.box("txtA").enabled()) << "names are compared exactly";
    // A list in which the separator does not occur is a single name. Controls that are not named
    // keep their state, so txtM stays disabled from the call before.
    c.DeactivateCtrls(f, "cmdGo", ",", true);
    EXPECT_TRUE(f.control<CommandButton>("cmdGo").enabled());
    EXPECT_FALSE(f.box("txtM", 0).enabled());
}

TEST(CheckGrid, TrueOnceTheGridHasADataRow) {
    Program p;
    auto& f = p.app.form<EntryForm>();
    core::clsCtrlAction c(p.app);
    auto& g = f.control<Grid>("grd");
    EXPECT_FALSE(c.CheckGrid(g)) << "the header row alone";
    g.addItem("a\tb");
    EXPECT_TRUE(c.CheckGrid(g));
}

TEST(ValidateMonths, AsksForTheEmptyHalfOfAPair) {
    Program p;
    auto& f = p.app.form<EntryForm>();
    f.show();
    core::clsCtrlAction c(p.app);
    auto &net = f.box("txtEntry"), &pub = f.box("txtNext");
    auto &netLbl = f.control<Label>("lblNet"), &pubLbl = f.control<Label>("lblPub");
    // The answer says whether anything was entered, not whether the pair is complete: it is false
    // when both boxes are empty, and true for a full pair and for a half-filled one, which also
    // gets a message and the focus.
    EXPECT_FALSE(c.validateMonths(net, pub, netLbl, pubLbl));
    net.setText("100");
    pub.setText("26");
    EXPECT_TRUE(c.validateMonths(net, pub, netLbl, pubLbl));
    pub.setText("");
    // The message takes its name from the caption of the label that belongs to the empty box, so
    // the labels must be passed in the same order as the boxes.
    p.dialogs.expect("Please enter value for Publishing days", "prjVLM", Icon::None);
    EXPECT_TRUE(c.validateMonths(net, pub, netLbl, pubLbl));
    EXPECT_EQ(p.app.focused(), &pub);
    net.setText("");
    pub.setText("26");
    p.dialogs.expect("Please enter value for Net sales", "prjVLM", Icon::None);
    EXPECT_TRUE(c.validateMonths(net, pub, netLbl, pubLbl));
    EXPECT_EQ(p.app.focused(), &net);
}

// A tall form with three panels and the four scroll buttons outside them.
const ControlSpec kPanelsPlan[] = {
    {Kind::CommandButton, "Command1", -1, "", 9000, 0, 500, 300, "Up"},
    {Kind::CommandButton, "Command2", -1, "", 9000, 400, 500, 300, "Down"},
    {Kind::CommandButton, "Command3", -1, "", 9000, 800, 500, 300, "Left"},
    {Kind::CommandButton, "Command4", -1, "", 9000, 1200, 500, 300, "Right"},
    {Kind::Frame, "Frame1", 0, "", 120, 0, 4000, 2800, "Top"},
    {Kind::Frame, "Frame1", 1, "", 2640, 3000, 4000, 2800, "Middle"},
    {Kind::TextBox, "txtIn", -1, "Frame1(1)", 120, 300, 1000, 285, ""},
    {Kind::Frame, "Frame1", 2, "", 120, 6000, 4000, 2800, "Last"},
    {Kind::Label, "lblFrameNote", -1, "", 120, 9000, 2000, 255, "moves with the panels"},
    {Kind::Label, "lblStill", -1, "", 5000, 9000, 2000, 255, "stays"},
    {Kind::TextBox, "txtLocked", -1, "", 5000, 9400, 1000, 285, "", "locked=1"},
    {Kind::ComboBox, "cboTyped", -1, "", 5000, 9800, 1000, 315, ""},
    {Kind::ComboBox, "cboList", -1, "", 5000, 10200, 1000, 315, "", "style=2"},
};

// A form whose buttons and keys scroll its panels. Codes 38 and 40 mean back and forward for both
// directions: up and down in Scroll, left and right in HScroll. The 1 after the code asks for the
// large step of 500 that Shift gives. Key preview lets the form see a key before the focused
// control does, so ScrollKeys can act from whichever control has the focus.
class PanelsForm : public Form {
public:
    explicit PanelsForm(Application& a) : Form(a, "frmPanels") {
        build(kPanelsPlan);
        control<CommandButton>("Command1").Click = [this] { core::clsCtrlAction(app()).Scroll(*this, 38, 1, maxDown); };
        control<CommandButton>("Command2").Click = [this] { core::clsCtrlAction(app()).Scroll(*this, 40, 1, maxDown); };
        control<CommandButton>("Command3").Click = [this] { core::clsCtrlAction(app()).HScroll(*this, 38, 1, 500); };
        control<CommandButton>("Command4").Click = [this] { core::clsCtrlAction(app()).HScroll(*this, 40, 1, 800); };
        setKeyPreview(true);
        KeyDown = [this](int& keyCode, int shift) { core::clsCtrlAction(app()).ScrollKeys(*this, keyCode, shift, maxDown); };
    }
    double top(int i) { return find("Frame1", i)->top(); }
    double left(int i) { return find("Frame1", i)->left(); }
    // The limit is compared with the last panel's top before a step is taken, so the panel can end
    // one step beyond it: at -3500 a further step is still allowed and leaves it at -4000.
    int maxDown = -3500;
};

TEST(Scroll, MovesEveryPanelOneStepWithinTheForm) {
    Program p;
    auto& f = p.app.form<PanelsForm>();
    f.show();
    auto &up = f.control<CommandButton>("Command1"), &down = f.control<CommandButton>("Command2");
    t::click(up);
    EXPECT_EQ(f.top(0), 0) << "the top panel is at the top already";

    t::click(down);
    EXPECT_EQ(f.top(0), -500);
    EXPECT_EQ(f.top(1), 2500);
    EXPECT_EQ(f.top(2), 5500);
    EXPECT_EQ(f.control<Label>("lblFrameNote").top(), 8500) << "any control named like a panel moves";
    EXPECT_EQ(f.control<Label>("lblStill").top(), 9000);
    EXPECT_EQ(f.control<TextBox>("txtIn").top(), 300) << "a control inside a panel moves with it";
    EXPECT_EQ(down.top(), 400) << "the scroll buttons never move";

    // The last panel rises while its top is at least the limit: from 5500 down to -4000.
    for (int i = 0; i < 40; ++i) t::click(down);
    EXPECT_EQ(f.top(2), -4000);
    // The last panel went from 6000 to -4000, which is 20 steps of 500, and the top panel made the
    // same 20 steps from 0. The clicks left over in the loop change nothing.
    EXPECT_EQ(f.top(0), -10000);

    for (int i = 0; i < 40; ++i) t::click(up);
    EXPECT_EQ(f.top(0), 0) << "back at the top, and no further";
    EXPECT_EQ(f.top(2), 6000);

    core::clsCtrlAction(p.app).Scroll(f, 40, 0, -3500);
    EXPECT_EQ(f.top(0), -100) << "a step of 100 without Shift";
    core::clsCtrlAction(p.app).Scroll(f, 37, 1, -3500);
    EXPECT_EQ(f.top(0), -100) << "another key does nothing";
}

// Up steps from where the form stands: once the panels are at their places,
// a form that the wheel or its window's bar has scrolled goes a step up, by
// the button and by Shift+U alike, and no further than its top.
TEST(Scroll, UpAfterTheWindowWasScrolledStepsTheWindowUp) {
    Program p;
    auto& f = p.app.form<PanelsForm>();
    f.show();
    auto& up = f.control<CommandButton>("Command1");
    // The two lambdas have different types, so std::function is what lets them stand in one array.
    const struct {
        const char* how;
        std::function<void()> press;
    } ways[] = {{"the button", [&] { t::click(up); }}, {"Shift+U", [&] { t::key(up, 85, keys::ShiftMask); }}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        f.noteWindowScroll(1200);  // as the view reports the wheel's scroll
        way.press();
        EXPECT_EQ(f.windowScroll(), 700);
        EXPECT_EQ(f.top(0), 0) << "the panels stay at their places";
        way.press();
        // The presses go 1200, 700, 200 and then 0: the last step is cut short, as a full one
        // would end at -300. The second way starts again from 1200.
        way.press();
        EXPECT_EQ(f.windowScroll(), 0) << "no further than the top";
    }
    // Panels lifted by Down come back first, wherever the window stands.
    t::click(f.control<CommandButton>("Command2"));
    // Down has lifted the panels to -500 by now, so both kinds of scroll are in play. The one
    // press of Up is spent on the panels, and the window keeps its 600.
    f.noteWindowScroll(600);
    t::click(up);
    EXPECT_EQ(f.top(0), 0);
    EXPECT_EQ(f.windowScroll(), 600);
}

// Shift+D and Shift+U scroll from any control but one that takes text, where
// they are letters.
TEST(ScrollKeys, ScrollWithShiftAloneButNotWhereTextIsTaken) {
    const struct {
        const char* control;
        bool scrolls;
    } cases[] = {{"Command1", true}, {"txtIn", false},  {"txtLocked", true},
                 {"cboTyped", false}, {"cboList", true}};
    // A new program for each control, so that a scroll left over from one case cannot hide a
    // failure in the next.
    for (const auto& c : cases) {
        Program p;
        auto& f = p.app.form<PanelsForm>();
        f.show();
        // Asking for the base type lets one lookup serve buttons, text boxes and combo boxes
        // alike.
        Control& at = f.control<Control>(c.control);
        t::key(at, 68, keys::ShiftMask);
        // A locked text box and a combo box with style=2 take no typed text, so the letter is free
        // to scroll there.
        EXPECT_EQ(f.top(0), c.scrolls ? -500 : 0) << c.control;
        t::key(at, 85, keys::ShiftMask);
        EXPECT_EQ(f.top(0), 0) << c.control;
    }
    Program p;
    auto& f = p.app.form<PanelsForm>();
    f.show();
    auto& button = f.control<CommandButton>("Command1");
    for (int shift : {0, keys::ShiftMask | keys::CtrlMask, keys::ShiftMask | keys::AltMask}) t::key(button, 68, shift);
    t::key(button, 69, keys::ShiftMask);
    EXPECT_EQ(f.top(0), 0) << "D without Shift alone, and other keys, do nothing";
}

// Sideways the panels stay reachable whatever their vertical position: never
// left of their planned places, and right only while one still stands on the form.
TEST(HScroll, KeepsThePanelsReachable) {
    Program p;
    auto& f = p.app.form<PanelsForm>();
    f.show();
    auto &left = f.control<CommandButton>("Command3"), &right = f.control<CommandButton>("Command4");
    auto& down = f.control<CommandButton>("Command2");
    t::click(left);
    EXPECT_EQ(f.left(0), 120) << "at the plan, Left does nothing";
    EXPECT_EQ(f.left(1), 2640);

    t::click(right);
    EXPECT_EQ(f.left(0), 620);
    EXPECT_EQ(f.left(1), 3140) << "all panels move together";
    EXPECT_EQ(f.control<Label>("lblFrameNote").left(), 620) << "any control named like a panel moves";
    EXPECT_EQ(f.control<Label>("lblStill").left(), 5000);
    EXPECT_EQ(right.left(), 9000) << "the scroll buttons never move";
    t::click(left);
    EXPECT_EQ(f.left(0), 120) << "Right then Left is back at the plan";
    EXPECT_EQ(f.control<Label>("lblFrameNote").left(), 120);

    // Scrolled to the bottom (the last panel's top far under both buttons' limits).
    for (int i = 0; i < 40; ++i) t::click(down);
    // The sideways steps below show something new only if the form really is at the bottom, so the
    // test stops here if it is not.
    ASSERT_EQ(f.top(2), -4000);
    t::click(right);
    t::click(right);
    EXPECT_EQ(f.left(0), 1120) << "Right at the bottom";
    t::click(left);
    EXPECT_EQ(f.left(0), 620) << "Left at the bottom";

    for (int i = 0; i < 100; ++i) t::click(right);
    EXPECT_LT(f.left(0), f.width()) << "a panel stays within the form";
    // The form's width is not fixed in the test. The leftmost panel must be inside the right edge,
    // and one more step of 500 must bring it to the edge or past it.
    EXPECT_GE(f.left(0) + 500, f.width()) << "and the panels went as far as that allows";
    // The planned distance, 2640 - 120, is kept: the panels stop together and are not held back
    // one by one.
    EXPECT_EQ(f.left(1) - f.left(0), 2520);
    for (int i = 0; i < 100; ++i) t::click(left);
    EXPECT_EQ(f.left(0), 120);
    EXPECT_EQ(f.left(1), 2640);

    // Steps of 100 without Shift; the last step of 500 stops at the plan.
    core::clsCtrlAction(p.app).HScroll(f, 40, 0, 500);
    EXPECT_EQ(f.left(0), 220) << "a step of 100 without Shift";
    core::clsCtrlAction(p.app).HScroll(f, 39, 1, 500);
    EXPECT_EQ(f.left(0), 220) << "another key does nothing";
    // The panels stand 100 to the right of the plan. A full step of 500 would put the first one at
    // -280, so the step is cut to the 100 that remain, for the second panel as well.
    t::click(left);
    EXPECT_EQ(f.left(0), 120) << "Left stops at the plan";
    EXPECT_EQ(f.left(1), 2640);
}

}  // namespace
