// The application: forms' life cycle, activation, focus moves, dispatch, keys, timers.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/files.h"
#include "test_forms.h"
#include "ui/error.h"
#include "ui/input.h"
#include "ui/testing/testing.h"
#include "ui/view.h"

using namespace ui;

namespace ui {
void PrintTo(WindowState s, std::ostream* os) {
    *os << (s == WindowState::Normal ? "normal" : s == WindowState::Minimized ? "minimised" : "maximised");
}
}  // namespace ui
using uitest::EntryForm;
using uitest::OtherForm;
namespace t = ui::testing;

namespace {

struct App : ::testing::Test {
    t::ScriptedDialogs dialogs;
    Application app{"/tmp/prog/", dialogs};
};

TEST_F(App, FoldersAndTitle) {
    EXPECT_EQ(app.path(), "/tmp/prog");
    EXPECT_EQ(app.inputFolder(), "/tmp/prog/inputfiles/");
    dialogs.expect("Hello", "prjVLM", Icon::None);
    app.msgBox("Hello");
}

// What a service keeps for an application is its own: another application
// starts without it, and it ends with its application.
TEST_F(App, AServiceStateBelongsToItsApplication) {
    struct Kept {
        std::string folder;
        std::shared_ptr<int> alive = std::make_shared<int>();
    };
    app.serviceState<Kept>().folder = "out";
    EXPECT_EQ(app.serviceState<Kept>().folder, "out");
    std::weak_ptr<int> alive;
    {
        Application other{"/tmp/other/", dialogs};
        EXPECT_EQ(other.serviceState<Kept>().folder, "");
        alive = other.serviceState<Kept>().alive;
        EXPECT_FALSE(alive.expired());
    }
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(app.serviceState<Kept>().folder, "out");
}

// A form whose captions mark access keys.
class AccessForm : public Form {
public:
    explicit AccessForm(Application& app) : Form(app, "frmAccess") {
        static const ControlSpec plan[] = {
            {Kind::Label, "lblName", -1, "", 0, 0, 900, 255, "&Name"},
            {Kind::TextBox, "txtName", -1, "", 1000, 0, 900, 255, ""},
            {Kind::CommandButton, "cmdSave", -1, "", 0, 400, 900, 375, "&Save"},
            {Kind::CommandButton, "cmdOff", -1, "", 0, 800, 900, 375, "&Off", "enabled=0"},
            {Kind::CheckBox, "chkTerms", -1, "", 0, 1200, 900, 255, "Terms && &conditions"},
            {Kind::Label, "lblAmp", -1, "", 0, 1600, 900, 255, "R&&D"},
            {Kind::Menu, "mnuFile", -1, "", 0, 0, 0, 0, "&File"},
            {Kind::Menu, "mnuPrint", -1, "mnuFile", 0, 0, 0, 0, "&Print"},
            {Kind::Menu, "mnuReports", -1, "", 0, 0, 0, 0, "&Reports", "visible=0"},
            {Kind::Menu, "mnuLocked", -1, "", 0, 0, 0, 0, "&Locked", "enabled=0"},
        };
        build(plan);
        control<CommandButton>("cmdSave").Click = [this] { log.push_back("cmdSave.Click"); };
    }
    std::vector<std::string> log;
};

TEST_F(App, AccessKeysActOnTheControlTheyMark) {
    auto& f = app.form<AccessForm>();
    f.show();
    auto press = [&](char32_t ch) {
        bool used = false;
        app.dispatch([&] { used = user::accessKey(f, ch); });
        return used;
    };
    EXPECT_TRUE(press('S'));  // either case
    EXPECT_EQ(f.log, std::vector<std::string>{"cmdSave.Click"});
    EXPECT_TRUE(press('n'));  // a label hands the focus on
    EXPECT_EQ(app.focused(), &f.control<TextBox>("txtName"));
    EXPECT_TRUE(press('c'));
    EXPECT_EQ(f.control<CheckBox>("chkTerms").value(), 1);
    // A disabled control, a "&&" and a letter nobody marks claim nothing.
    for (char32_t ch : {U'o', U'd', U't', U'z'}) {
        EXPECT_EQ(user::accessKeyOwner(f, ch), nullptr) << static_cast<char>(ch);
        EXPECT_FALSE(press(ch));
    }
    // A menu title claims its key while shown and enabled; an item within a menu does not.
    EXPECT_EQ(user::menuKeyOwner(f, U'F'), &f.control<Menu>("mnuFile"));
    for (char32_t ch : {U'p', U'r', U'l', U's'}) EXPECT_EQ(user::menuKeyOwner(f, ch), nullptr) << static_cast<char>(ch);
}

// A form where several controls mark the same letter.
class SharedKeysForm : public Form {
public:
    explicit SharedKeysForm(Application& app) : Form(app, "frmShared") {
        static const ControlSpec plan[] = {
            {Kind::TextBox, "txtFirst", -1, "", 0, 0, 900, 255, ""},
            {Kind::CommandButton, "cmdAdd", 0, "", 0, 400, 900, 375, "&Add"},
            {Kind::Label, "lblAmount", -1, "", 0, 800, 900, 255, "&Amount"},
            {Kind::TextBox, "txtAmount", -1, "", 1000, 800, 900, 255, ""},
            {Kind::CommandButton, "cmdAdd", 1, "", 0, 1200, 900, 375, "&Add", "enabled=0"},
            {Kind::CommandButton, "cmdAdd", 2, "", 0, 1600, 900, 375, "&Add"},
            {Kind::CommandButton, "cmdSave", -1, "", 0, 2000, 900, 375, "&Save"},
        };
        build(plan);
        for (auto* b : array<CommandButton>("cmdAdd"))
            b->Click = [this, b] { log.push_back("cmdAdd(" + std::to_string(*b->index()) + ").Click"); };
        control<CommandButton>("cmdSave").Click = [this] { log.push_back("cmdSave.Click"); };
    }
    std::vector<std::string> log;
};

TEST_F(App, AKeySharedBySeveralControlsMovesTheFocusFromOneToTheNextAndPressesNone) {
    auto& f = app.form<SharedKeysForm>();
    f.show();
    app.dispatch([&] { f.control<TextBox>("txtFirst").setFocus(); });
    auto press = [&](char32_t ch) {
        bool used = false;
        app.dispatch([&] { used = user::accessKey(f, ch); });
        return used;
    };
    // In tab order from the focus on, wrapping round; a label stands for the box after it,
    // a disabled button is passed over.
    const Control* expected[] = {&f.control<CommandButton>("cmdAdd", 0), &f.control<TextBox>("txtAmount"),
                                 &f.control<CommandButton>("cmdAdd", 2), &f.control<CommandButton>("cmdAdd", 0)};
    for (const Control* c : expected) {
        EXPECT_TRUE(press('a'));
        EXPECT_EQ(app.focused(), c) << c->fullName();
    }
    EXPECT_TRUE(f.log.empty());
    // A key that one control alone marks still presses it.
    EXPECT_TRUE(press('s'));
    EXPECT_EQ(f.log, std::vector<std::string>{"cmdSave.Click"});
    app.dispatch([&] { f.control<CommandButton>("cmdAdd", 0).setVisible(false); });
    EXPECT_TRUE(press('a'));
    EXPECT_EQ(app.focused(), &f.control<TextBox>("txtAmount"));
}

TEST_F(App, WritingAControlOfAFormThatIsNotLoadedLoadsIt) {
    EXPECT_FALSE(app.isLoaded<EntryForm>());
    app.form<EntryForm>().txtA().setText("7");
    ASSERT_TRUE(app.isLoaded<EntryForm>());
    auto& f = app.form<EntryForm>();
    EXPECT_EQ(f.log, (std::vector<std::string>{"Load", "txtA.Change"}));
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(app.loadedForm("frmEntry"), &f);
}

TEST_F(App, FormsAreFoundByNameThroughTheirRegistration) {
    app.registerForm<EntryForm>("frmEntry");
    EXPECT_EQ(app.formByName("frmNothing"), nullptr);
    Form* f = app.formByName("frmEntry");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f, &app.form<EntryForm>()) << "the same single instance";
}

TEST_F(App, AnUnloadedFormComesBackFresh) {
    int before = EntryForm::terminated;
    auto& f = app.form<EntryForm>();
    f.show();
    f.txtA().setText("typed");
    ASSERT_TRUE(f.unload());
    EXPECT_FALSE(app.isLoaded<EntryForm>());
    EXPECT_EQ(EntryForm::terminated, before + 1);
    auto& again = app.form<EntryForm>();
    EXPECT_EQ(again.txtA().text(), "");
    EXPECT_EQ(again.log, (std::vector<std::string>{"Load"}));
}

TEST_F(App, QueryUnloadAndUnloadCanCancel) {
    auto& f = app.form<EntryForm>();
    UnloadMode seen = UnloadMode::Code;
    f.QueryUnload = [&](bool& cancel, UnloadMode m) {
        seen = m;
        cancel = true;
    };
    f.show();
    t::close(f);
    EXPECT_TRUE(app.isLoaded<EntryForm>());
    EXPECT_EQ(seen, UnloadMode::FormControlMenu);
    f.QueryUnload = nullptr;
    f.Unload = [](bool& cancel) { cancel = true; };
    EXPECT_FALSE(f.unload());
    f.Unload = nullptr;
    EXPECT_TRUE(f.unload());
}

TEST_F(App, AFormUnloadingItselfInsideItsHandlerStaysUsableUntilTheEventEnds) {
    auto& f = app.form<EntryForm>();
    f.show();
    bool sawCaption = false;
    f.control<CommandButton>("cmdOK").Click = [&] {
        f.unload();
        sawCaption = f.control<Label>("lblA").caption() == "Amount";
    };
    t::click(f.control<CommandButton>("cmdOK"));
    EXPECT_TRUE(sawCaption);
    EXPECT_FALSE(app.isLoaded<EntryForm>());
}

TEST_F(App, ActivateFiresWhenAFormBecomesActiveNotWhenAMessageBoxCloses) {
    auto& f = app.form<EntryForm>();
    auto& other = app.form<OtherForm>();
    f.show();
    EXPECT_EQ(app.activeForm(), &f);
    f.control<CommandButton>("cmdOK").Click = [&] { app.msgBox("Saved", Buttons::OK, Icon::Information, "Save"); };
    dialogs.expect();
    t::click(f.control<CommandButton>("cmdOK"));
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "Activate"), 1);

    other.show();
    EXPECT_EQ(app.activeForm(), &other);
    EXPECT_EQ(other.activations, 1);
    f.show();  // already shown: brought forward, activated again
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "Activate"), 2);
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "Deactivate"), 1);
    t::activate(f);
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "Activate"), 2) << "already the active child";

    f.hide();
    EXPECT_EQ(app.activeForm(), &other) << "hiding passes the activation to the next child";
    EXPECT_EQ(other.activations, 2);
}

// A question about a form's entries brings the form in front while it is up,
// hidden, behind another or minimised (back as the member last had it),
// without any of its events; then the screen is as it was, the focus back
// where the member left it.
TEST_F(App, AFormBroughtInFrontForAQuestionRunsNothingAndTheScreenComesBack) {
    auto& f = app.form<EntryForm>();
    auto& other = app.form<OtherForm>();
    dialogs.watch(app);
    enum class Was { Hidden, Behind, Minimised };
    for (const Was was : {Was::Hidden, Was::Behind, Was::Minimised}) {
        const bool hidden = was == Was::Hidden;
        SCOPED_TRACE(hidden ? "hidden" : was == Was::Behind ? "behind another" : "minimised");
        f.show();
        f.setWindowState(WindowState::Maximized);
        if (hidden) f.hide();
        if (was == Was::Minimised) f.setWindowState(WindowState::Minimized);
        const WindowState before = f.windowState();
        other.show();
        t::focus(other.control<TextBox>("txtX"));
        f.log.clear();
        other.activations = 0;
        {
            const InFront asked(f);
            EXPECT_TRUE(f.visible());
            EXPECT_EQ(f.windowState(), WindowState::Maximized);
            EXPECT_EQ(app.activeForm(), &f);
            dialogs.expect(Answer::Yes);
            app.msgBox("Do you want to save the form", Buttons::YesNo, Icon::None, "Save");
        }
        EXPECT_EQ(dialogs.last().activeForm, "frmEntry");
        EXPECT_EQ(f.visible(), !hidden);
        EXPECT_EQ(f.windowState(), before);
        EXPECT_EQ(app.activeForm(), &other);
        EXPECT_EQ(app.focused(), &other.control<TextBox>("txtX"));
        EXPECT_TRUE(f.log.empty()) << f.log.front();
        EXPECT_EQ(other.activations, 0);
        if (!hidden) {  // the member's own activation of it is one
            t::activate(f);
            EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "Activate"), 1);
        }
        f.hide();
        dialogs.clear();
    }
}

// Opening comes while the form is still hidden, before Activate; a form that
// unloads itself there is neither shown nor activated. A form already shown
// does not open again.
TEST_F(App, OpeningFiresBeforeTheFormIsShownAndAFormClosedThereIsNotShown) {
    auto& f = app.form<EntryForm>();
    std::vector<std::string> seen;
    f.Opening = [&] { seen.push_back(f.visible() ? "opening shown" : "opening hidden"); };
    f.Activate = [&] { seen.push_back(f.visible() ? "activate shown" : "activate hidden"); };
    f.show();
    f.show();
    EXPECT_EQ(seen, (std::vector<std::string>{"opening hidden", "activate shown"}));

    auto& other = app.form<OtherForm>();
    int activations = -1;
    other.Opening = [&] { other.unload(); };
    other.Terminate = [&] { activations = other.activations; };
    other.show();
    EXPECT_FALSE(app.isLoaded<OtherForm>());
    EXPECT_EQ(app.activeForm(), &f);
    EXPECT_EQ(activations, 0) << "closed in its Opening, never activated";
}

TEST_F(App, FocusMovesRunValidateLostFocusGotFocus) {
    auto& f = app.form<EntryForm>();
    f.show();
    EXPECT_EQ(app.focused(), &f.txtA()) << "the first control in tab order takes the focus";
    f.log.clear();
    t::focus(f.txtB());
    EXPECT_EQ(f.log, (std::vector<std::string>{"txtA.Validate", "txtA.LostFocus", "txtB.GotFocus"}));
    EXPECT_EQ(f.activeControl(), &f.txtB());
}

TEST_F(App, ACancelledValidateKeepsTheFocusAndTheNextControlGetsNoGotFocus) {
    auto& f = app.form<EntryForm>();
    f.show();
    f.cancelValidateOf = "txtA";
    f.log.clear();
    t::type(f.txtB(), "5");
    EXPECT_EQ(app.focused(), &f.txtA());
    EXPECT_EQ(f.txtB().text(), "") << "nothing reaches the box that did not get the focus";
    EXPECT_EQ(f.log, (std::vector<std::string>{"txtA.Validate"}));
    t::click(f.control<CommandButton>("cmdOK"));
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "cmdOK.Click"), 0) << "no Click while the focus is held";
}

// The view finishes an entry still being typed before the focus leaves its
// control, before the control's Validate; one it cannot finish keeps the focus
// there, and no event of the move runs.
TEST_F(App, AnEntryTheViewCannotFinishKeepsTheFocus) {
    struct Typing : View {
        std::vector<std::string>* log = nullptr;
        bool finishes = false;
        bool leaving(Control& c) override {
            log->push_back(c.name() + ".leaving");
            return finishes;
        }
    } view;
    auto& f = app.form<EntryForm>();
    f.show();
    view.log = &f.log;
    app.setView(&view);
    f.log.clear();
    t::focus(f.txtB());
    t::leave(f.txtA());
    EXPECT_EQ(app.focused(), &f.txtA());
    EXPECT_EQ(f.log, (std::vector<std::string>{"txtA.leaving", "txtA.leaving"}));
    view.finishes = true;
    f.log.clear();
    t::focus(f.txtB());
    EXPECT_EQ(f.log, (std::vector<std::string>{"txtA.leaving", "txtA.Validate", "txtA.LostFocus", "txtB.GotFocus"}));
    app.setView(nullptr);
}

TEST_F(App, SetFocusInsideLostFocusWins) {
    auto& f = app.form<EntryForm>();
    f.show();
    f.txtA().LostFocus = [&] {
        f.log.push_back("txtA.LostFocus");
        f.txtA().setText("");
        f.txtA().setFocus();
    };
    f.log.clear();
    t::focus(f.txtB());
    EXPECT_EQ(app.focused(), &f.txtA());
    EXPECT_EQ(f.log, (std::vector<std::string>{"txtA.Validate", "txtA.LostFocus", "txtA.GotFocus"}))
        << "the interrupted move to txtB does not complete";
}

// Settling the control the member was last in on a form, before it is saved
// or closed: only a control changed since it took the focus is left with its
// checks, where the focus now is or, when the member went to another window,
// with the Validate it still owes; a check that refuses (a Validate that
// cancels, or the focus sent back to the control or one before it on the
// form, with a box or without) stops it, once: the next settling, nothing
// more typed, goes on. A check that hands the focus on to a later control,
// with a box or without, lets the member go.
TEST_F(App, SettlingAControlRunsOnlyTheChecksTheMembersChangeCallsFor) {
    enum class Check { None, Cancels, BoxAndOnToB, OnToBSilently, BackToASilently, BackToA };
    const struct {
        const char* name;
        const char* in;     // the box the member is in
        const char* typed;  // nullptr: only entered
        bool otherWindow;   // the member went to another window before the settling
        Check check;
        bool settles;
        std::vector<std::string> events;
        const char* memberIn;  // where the member is after it: txtA, txtB or nowhere (nullptr)
    } cases[] = {
        {"only entered", "txtA", nullptr, false, Check::Cancels, true, {}, "txtA"},
        {"changed", "txtA", "5", false, Check::None, true, {"txtA.Validate", "txtA.LostFocus"}, nullptr},
        {"changed, Validate cancels", "txtA", "5", false, Check::Cancels, false, {"txtA.Validate"}, "txtA"},
        {"changed, a box and the focus on to txtB", "txtA", "5", false, Check::BoxAndOnToB, true,
         {"txtA.Validate", "txtA.LostFocus", "txtB.GotFocus"}, "txtB"},
        {"changed, the focus on to txtB without a word", "txtA", "5", false, Check::OnToBSilently, true,
         {"txtA.Validate", "txtA.LostFocus", "txtB.GotFocus"}, "txtB"},
        {"changed, the focus back to txtA without a word", "txtB", "5", false, Check::BackToASilently, false,
         {"txtB.Validate", "txtB.LostFocus", "txtA.GotFocus"}, "txtA"},
        {"changed, a box and the focus back to txtA", "txtB", "5", false, Check::BackToA, false,
         {"txtB.Validate", "txtB.LostFocus", "txtA.GotFocus"}, "txtA"},
        {"only entered, another window", "txtA", nullptr, true, Check::Cancels, true, {}, nullptr},
        {"changed, another window", "txtA", "5", true, Check::None, true, {"txtA.Validate"}, nullptr},
        {"changed, another window, Validate cancels", "txtA", "5", true, Check::Cancels, false,
         {"txtA.Validate", "Activate", "txtA.GotFocus"}, "txtA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Application a{"/tmp/prog/", dialogs};
        auto& f = a.form<EntryForm>();
        auto& other = a.form<OtherForm>();
        other.show();
        f.show();
        f.cancelValidateOf = c.check == Check::Cancels ? "txtA" : "";
        const bool box = c.check == Check::BoxAndOnToB || c.check == Check::BackToA;
        if (c.check == Check::BoxAndOnToB || c.check == Check::OnToBSilently)
            f.txtA().LostFocus = [&f, &a, box] {
                f.log.push_back("txtA.LostFocus");
                if (box) a.msgBox("Not so");
                f.txtB().setFocus();
            };
        if (c.check == Check::BackToA || c.check == Check::BackToASilently)
            f.txtB().LostFocus = [&f, &a, box] {
                f.log.push_back("txtB.LostFocus");
                if (box) a.msgBox("Not so");
                f.txtA().setFocus();
            };
        auto& in = f.control<TextBox>(c.in);
        t::focus(in);
        if (c.typed) t::type(in, c.typed);
        if (c.otherWindow) t::focus(other.control<TextBox>("txtX"));
        f.log.clear();
        if (box) dialogs.expect("Not so", "prjVLM", Icon::None);
        bool settled = false;
        a.dispatch([&] { settled = a.settleControlOf(f); });
        EXPECT_EQ(settled, c.settles);
        EXPECT_EQ(f.log, c.events);
        const Control* now = a.focused();
        if (c.memberIn) {
            EXPECT_EQ(now, &f.control<TextBox>(c.memberIn));
            EXPECT_EQ(a.activeForm(), &f);
        } else {
            EXPECT_TRUE(now == nullptr || &now->form() != &f);
        }
        // Told once, the member is not held: the same settling again goes on.
        f.log.clear();
        a.dispatch([&] { settled = a.settleControlOf(f); });
        EXPECT_TRUE(settled);
        EXPECT_EQ(f.log, std::vector<std::string>{});
        EXPECT_FALSE(dialogs.pending());
    }
}

// A list view or a grid the member is in, changed while the member stays in
// it (by a key or a button of the form's own), is left with its checks
// before its form is saved or closed, whether its rows were rewritten or
// replaced, as many as before; put back as it was, or only entered, it is not.
struct CentresForm : Form {
    explicit CentresForm(Application& app) : Form(app, "frmCentres") {
        static const ControlSpec plan[] = {
            {Kind::ListView, "lvwCentres", -1, "", 0, 0, 4000, 2000, "", "columns=Srno|Name"},
            {Kind::Grid, "grdCentres", -1, "", 0, 2200, 4000, 2000, "", "rows=3;cols=2"},
        };
        build(plan);
    }
};

TEST_F(App, AListViewOrAGridIsLeftWithItsChecksOnlyWhenWhatItsRowsSayChanged) {
    enum class Change { None, Text, Back, Replaced };
    for (const bool grid : {false, true}) {
        for (const Change change : {Change::None, Change::Text, Change::Back, Change::Replaced}) {
            SCOPED_TRACE(std::string(grid ? "grid, " : "list view, ") + std::to_string(static_cast<int>(change)));
            Application a{"/tmp/prog/", dialogs};
            auto& f = a.form<CentresForm>();
            auto& list = f.control<ListView>("lvwCentres");
            auto& cells = f.control<Grid>("grdCentres");
            for (const char* name : {"Pune", "Agra"}) {
                list.addItem(std::to_string(list.count() + 1), {name});
                cells.setTextMatrix(list.count(), 1, name);
            }
            Control& in = grid ? static_cast<Control&>(cells) : list;
            std::vector<std::string> log;
            in.Validate = [&log](bool&) { log.push_back("Validate"); };
            in.LostFocus = [&log] { log.push_back("LostFocus"); };
            f.show();
            t::focus(in);
            auto rename = [&](const char* name) {
                if (grid)
                    cells.setTextMatrix(2, 1, name);
                else
                    list.setSubItem(1, 1, name);
            };
            switch (change) {
            case Change::None: break;
            case Change::Text: rename("Agra East"); break;
            case Change::Back:
                rename("Agra East");
                rename("Agra");
                break;
            case Change::Replaced:
                if (grid) {
                    cells.removeItem(2);
                    cells.addItem("\tAgra East");
                } else {
                    list.removeItem(1);
                    list.addItem("2", {"Agra East"});
                }
                break;
            }
            bool settled = false;
            a.dispatch([&] { settled = a.settleControlOf(f); });
            EXPECT_TRUE(settled);
            const bool changed = change == Change::Text || change == Change::Replaced;
            const std::vector<std::string> checks = {"Validate", "LostFocus"};
            EXPECT_EQ(log, changed ? checks : std::vector<std::string>());
        }
    }
}

// A check owed on a hidden form that refuses brings the form back in front,
// the member in the control; told while the form is in front.
TEST_F(App, ACheckRefusedOnAHiddenFormBringsItInFront) {
    auto& f = app.form<EntryForm>();
    auto& other = app.form<OtherForm>();
    f.show();
    f.cancelValidateOf = "txtA";
    t::type(f.txtA(), "5");
    app.dispatch([&] { f.hide(); });
    other.show();
    t::focus(other.control<TextBox>("txtX"));
    std::string inFront;
    dialogs.expect();
    bool settled = true;
    app.dispatch([&] {
        // The Validate tells the member with a box.
        f.txtA().Validate = [&](bool& cancel) {
            inFront = app.activeForm() ? app.activeForm()->name() : "";
            app.msgBox("Not so");
            cancel = true;
        };
        settled = app.settleControlOf(f);
    });
    EXPECT_FALSE(settled);
    EXPECT_EQ(inFront, "frmEntry") << "told with its form in front";
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(app.activeForm(), &f);
    EXPECT_EQ(app.focused(), &f.txtA());
}

// A check owed on a form the member minimised (or minimised and then hidden
// by a launcher), or left behind another form maximised in front, that
// refuses brings the form back into sight: in the state the member last gave
// it (normal or maximised), in front, the member in the control; the member is
// told while it stands so, and it stays so.
TEST_F(App, ACheckRefusedOnAMinimisedOrCoveredFormBringsItBackInFront) {
    const struct {
        const char* name;
        WindowState given;  // by the member, before it went out of sight
        bool minimised, hidden;
        bool stillIn;  // the focus still in the control, no other form shown
    } cases[] = {
        {"maximised, then minimised", WindowState::Maximized, true, false, false},
        {"normal, then minimised", WindowState::Normal, true, false, false},
        {"maximised, minimised, then hidden", WindowState::Maximized, true, true, false},
        {"normal, behind a maximised form", WindowState::Normal, false, false, false},
        {"maximised, then minimised, the focus still in it", WindowState::Maximized, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Application a{"/tmp/prog/", dialogs};
        auto& f = a.form<EntryForm>();
        auto& other = a.form<OtherForm>();
        f.show();
        a.dispatch([&] { f.setWindowState(c.given); });
        f.cancelValidateOf = "txtA";
        t::type(f.txtA(), "5");
        if (!c.stillIn) {
            other.show();
            a.dispatch([&] { other.setWindowState(WindowState::Maximized); });
            t::focus(other.control<TextBox>("txtX"));
        }
        a.dispatch([&] {
            if (c.minimised) f.setWindowState(WindowState::Minimized);
            if (c.hidden) f.hide();
        });
        std::string toldOn;
        WindowState toldIn = WindowState::Minimized;
        f.txtA().Validate = [&](bool& cancel) {
            toldOn = a.activeForm() ? a.activeForm()->name() : "";
            toldIn = f.windowState();
            a.msgBox("Not so");
            cancel = true;
        };
        dialogs.expect();
        bool settled = true;
        a.dispatch([&] { settled = a.settleControlOf(f); });
        EXPECT_FALSE(settled);
        EXPECT_EQ(toldOn, "frmEntry") << "told with its form in front";
        EXPECT_EQ(toldIn, c.given) << "and in sight";
        EXPECT_TRUE(f.visible());
        EXPECT_EQ(f.windowState(), c.given);
        EXPECT_EQ(a.activeForm(), &f);
        EXPECT_EQ(a.focused(), &f.txtA());
        if (!c.stillIn) {
            EXPECT_EQ(other.windowState(), WindowState::Maximized);
        }
    }
}

// A check on a form the member minimised that tells the member something and
// lets them go tells them with the form in sight, as they last had it, and
// leaves it minimised again; the form in front before stays so.
TEST_F(App, ACheckThatLetsTheMemberGoIsToldInSightAndTheFormIsMinimisedAgain) {
    for (const bool stillIn : {true, false}) {
        SCOPED_TRACE(stillIn ? "the focus still in it" : "another form in front");
        Application a{"/tmp/prog/", dialogs};
        auto& f = a.form<EntryForm>();
        auto& other = a.form<OtherForm>();
        f.show();
        a.dispatch([&] { f.setWindowState(WindowState::Maximized); });
        t::type(f.txtA(), "5");
        if (!stillIn) {
            other.show();
            t::focus(other.control<TextBox>("txtX"));
        }
        a.dispatch([&] { f.setWindowState(WindowState::Minimized); });
        WindowState toldIn = WindowState::Minimized;
        f.txtA().Validate = [&](bool&) {
            toldIn = f.windowState();
            a.msgBox("Noted");
        };
        dialogs.expect();
        bool settled = false;
        a.dispatch([&] { settled = a.settleControlOf(f); });
        EXPECT_TRUE(settled);
        EXPECT_EQ(toldIn, WindowState::Maximized) << "told in sight";
        EXPECT_EQ(f.windowState(), WindowState::Minimized) << "minimised again";
        if (!stillIn) {
            EXPECT_EQ(a.activeForm(), &other);
            EXPECT_EQ(a.focused(), &other.control<TextBox>("txtX"));
        }
    }
}

// A check that refuses keeps the member in its control, and the view is told
// so last, whatever it did meanwhile with the keyboard: after a refused move
// to another control, and after a refused settling before a closing.
TEST_F(App, TheViewLearnsTheFocusStaysWhereACheckRefused) {
    struct Watching : View {
        const Control* last = nullptr;
        void focusChanged(Control* c) override { last = c; }
    } view;
    auto& f = app.form<EntryForm>();
    f.show();
    app.setView(&view);
    f.cancelValidateOf = "txtA";
    t::type(f.txtA(), "5");
    view.last = nullptr;
    t::focus(f.txtB());
    EXPECT_EQ(view.last, &f.txtA()) << "a refused move";
    t::type(f.txtA(), "6");  // a change since the refusal the member saw
    view.last = nullptr;
    app.dispatch([&] { EXPECT_FALSE(app.settleControlOf(f)); });
    EXPECT_EQ(view.last, &f.txtA()) << "a refused settling";
    app.setView(nullptr);
}

TEST_F(App, SetFocusOnADisabledControlIsError5) {
    auto& f = app.form<EntryForm>();
    f.show();
    f.txtB().setEnabled(false);
    try {
        f.txtB().setFocus();
        FAIL();
    } catch (const ControlError& e) {
        EXPECT_EQ(e.number(), 5);
    }
    EXPECT_THROW(t::type(f.txtB(), "1"), std::logic_error) << "a person cannot type into it either";
}

TEST_F(App, AnExceptionEscapingAHandlerGivesTheErrorBoxAndTheProgramGoesOn) {
    auto& f = app.form<EntryForm>();
    f.show();
    f.control<CommandButton>("cmdOK").Click = [&] { f.control<Grid>("grd").removeItem(1); };
    dialogs.expect("Cannot remove last non-fixed row", "Error", Icon::Critical);
    t::click(f.control<CommandButton>("cmdOK"));
    dialogs.expect("no control txtQ on form frmEntry", "Error", Icon::Critical);
    f.control<CommandButton>("cmdOK").Click = [&] { f.control<TextBox>("txtQ"); };
    t::click(f.control<CommandButton>("cmdOK"));
    t::type(f.txtA(), "42");
    EXPECT_EQ(f.txtA().text(), "42");

    // A file error gets its box here, unless its box was shown where the file was read.
    f.control<CommandButton>("cmdOK").Click = [] { throw platform::FileError(53, "/in/a.txt"); };
    dialogs.expect("File not found", "Error", Icon::Critical);
    t::click(f.control<CommandButton>("cmdOK"));
    f.control<CommandButton>("cmdOK").Click = [] {
        platform::FileError e(53, "/in/a.txt");
        e.markShown();
        throw e;
    };
    t::click(f.control<CommandButton>("cmdOK"));
    EXPECT_EQ(dialogs.boxes().size(), 3u);
}

TEST_F(App, TypingFiresKeyEventsPerCharacterAndRespectsKeyPreview) {
    auto& f = app.form<EntryForm>();
    f.show();
    std::vector<std::string> keys;
    f.setKeyPreview(true);
    f.KeyDown = [&](int& code, int shift) { keys.push_back("form " + std::to_string(code) + "/" + std::to_string(shift)); };
    f.txtA().KeyPress = [&](int& ascii) {
        if (ascii < '0' || ascii > '9') ascii = 0;  // digits only
    };
    t::type(f.txtA(), "1a2D");
    EXPECT_EQ(f.txtA().text(), "12");
    EXPECT_EQ(keys, (std::vector<std::string>{"form 49/0", "form 65/0", "form 50/0", "form 68/1"}));
    t::type(f.txtA(), "9");
    EXPECT_EQ(f.txtA().text(), "9") << "typing replaces what the box held";

    f.KeyDown = [&](int& code, int) { code = 0; };
    int boxKeys = 0;
    f.txtA().KeyDown = [&](int&, int) { ++boxKeys; };
    t::key(f.txtA(), keys::Down);
    EXPECT_EQ(boxKeys, 0) << "the form ate the key";
}

TEST_F(App, MaxLengthLockedAndTheDefaultButton) {
    auto& f = app.form<EntryForm>();
    f.show();
    f.txtA().setMaxLength(3);
    t::type(f.txtA(), "12345");
    EXPECT_EQ(f.txtA().text(), "123");
    f.txtB().setLocked(true);
    t::type(f.txtB(), "x");
    EXPECT_EQ(f.txtB().text(), "");
    t::key(f.txtB(), keys::Return);
    EXPECT_EQ(f.log.back(), "cmdOK.Click");
    f.txtA().setText("é");
    t::type(f.txtA(), "ñé");
    EXPECT_EQ(f.txtA().text(), "ñé");
    t::type(f.txtA(), "a\rb");
    EXPECT_EQ(f.txtA().text(), "ab") << "Return types nothing into a single-line box";
    f.txtA().setMaxLength(0);
    f.txtA().setMultiLine(true);
    t::type(f.txtA(), "a\rb");
    EXPECT_EQ(f.txtA().text(), "a\r\nb") << "a multi-line box starts a new line";
}

// The files hold Windows-1252 only: a character they cannot hold is refused where
// it is typed or pasted, with a box that names it, so it never turns into "?".
TEST_F(App, ACharacterTheFilesCannotHoldIsRefusedAsItIsTypedOrPasted) {
    auto& f = app.form<EntryForm>();
    f.show();
    int presses = 0;
    f.txtA().KeyPress = [&](int&) { ++presses; };
    const auto refusal = [&](const std::string& ch, const std::string& code) {
        dialogs.expect("The character " + code + " cannot be saved: " + ch + "\r\nPlease type it another way.",
                       "Character Not Allowed", Icon::Exclamation);
    };
    refusal("\u20B9", "U+20B9");
    t::type(f.txtA(), "Rs \u20B9 5");
    EXPECT_EQ(f.txtA().text(), "Rs  5");
    EXPECT_EQ(presses, 5) << "the refused character raises no key events";

    // A paste is refused whole; what the code page holds passes, "\u20AC" and accents included.
    refusal("\u0930", "U+0930");
    app.dispatch([&] { user::edited(f.txtA(), "\u0930\u093E\u092E Rs 5"); });
    EXPECT_EQ(f.txtA().text(), "Rs  5");
    app.dispatch([&] { user::edited(f.txtA(), "\u20AC 5 \u00E9t\u00E9 \u2019s \u0152uvre"); });
    EXPECT_EQ(f.txtA().text(), "\u20AC 5 \u00E9t\u00E9 \u2019s \u0152uvre");

    // An editable combo's text, too; a locked box types nothing and says nothing.
    auto& combo = f.control<ComboBox>("cmbZone");
    combo.setStyle(ComboBox::DropDownCombo);
    refusal("\u09A8", "U+09A8");
    app.dispatch([&] { user::editComboText(combo, "\u09A8\u09A6\u09C0"); });
    EXPECT_EQ(combo.text(), "");
    f.txtB().setLocked(true);
    t::type(f.txtB(), "\u20B9");
    EXPECT_EQ(f.txtB().text(), "");
}

TEST_F(App, TimersTickOnlyWhileRunning) {
    auto& f = app.form<EntryForm>();
    auto& timer = f.control<Timer>("Timer1");
    int ticks = 0;
    timer.TimerEvent = [&] { ++ticks; };
    EXPECT_THROW(t::tick(timer), std::logic_error);
    timer.setEnabled(true);
    t::tick(timer);
    t::tick(timer);
    EXPECT_EQ(ticks, 2);
    timer.setInterval(0);
    EXPECT_FALSE(timer.running());
}

TEST_F(App, EndStopsEverything) {
    auto& f = app.form<EntryForm>();
    f.show();
    f.control<CommandButton>("cmdOK").Click = [&] { app.end(); };
    t::click(f.control<CommandButton>("cmdOK"));
    EXPECT_TRUE(app.ended());
    t::type(f.txtA(), "1");
    EXPECT_EQ(f.txtA().text(), "") << "no event runs after the end";
}

TEST_F(App, UnloadingTheMainFormEndsTheProgram) {
    auto& mainForm = app.form<OtherForm>();
    app.setMainForm(mainForm);
    mainForm.show();
    EXPECT_EQ(mainForm.activations, 1);
    EXPECT_EQ(app.activeForm(), nullptr) << "the main window is not a child";
    mainForm.unload();
    EXPECT_TRUE(app.ended());
}

TEST(ScriptedDialogsTest, AnUnexpectedBoxFailsTheTestAndAnswersItsFirstButton) {
    EXPECT_NONFATAL_FAILURE(
        {
            t::ScriptedDialogs d;
            Application a("/tmp", d);
            EXPECT_EQ(a.msgBox("Sure?", Buttons::YesNo, Icon::Question, "Q"), Answer::Yes);
        },
        "unexpected message box \"Sure?\"");
    EXPECT_NONFATAL_FAILURE(
        {
            t::ScriptedDialogs d;
            d.expect(Answer::No);
        },
        "never shown");
    t::ScriptedDialogs d;
    Application a("/tmp", d);
    d.expect(Answer::No);
    EXPECT_EQ(a.msgBox("Sure?", Buttons::YesNo, Icon::Question, "Q"), Answer::No);
    EXPECT_EQ(d.last().title, "Q");
    EXPECT_EQ(d.last().buttons, Buttons::YesNo);
}

// A box keeps the button Enter presses: the first unless the question names
// another (its set's last where it has fewer). Enter answers by it, and so
// does a box nobody expected.
TEST(ScriptedDialogsTest, EnterAnswersByTheDefaultButtonTheBoxWasAskedWith) {
    const struct {
        Buttons buttons;
        std::optional<DefaultButton> deflt;
        Answer enter;
    } cases[] = {
        {Buttons::YesNo, std::nullopt, Answer::Yes},
        {Buttons::YesNo, DefaultButton::First, Answer::Yes},
        {Buttons::YesNo, DefaultButton::Second, Answer::No},
        {Buttons::YesNoCancel, DefaultButton::Second, Answer::No},
        {Buttons::YesNoCancel, DefaultButton::Third, Answer::Cancel},
        {Buttons::OK, DefaultButton::Second, Answer::OK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(buttonsName(c.buttons)) + ", default " +
                     std::to_string(c.deflt ? static_cast<int>(*c.deflt) : -1));
        t::ScriptedDialogs d;
        Application a("/tmp", d);
        const auto ask = [&] {
            return c.deflt ? a.msgBox("Sure?", c.buttons, Icon::Question, "Q", *c.deflt)
                           : a.msgBox("Sure?", c.buttons, Icon::Question, "Q");
        };
        d.expectEnter("Sure?", "Q", Icon::Question);
        EXPECT_EQ(ask(), c.enter);
        EXPECT_EQ(d.last().defaultButton, c.deflt.value_or(DefaultButton::First));
        Answer unexpected = Answer::OK;
        EXPECT_NONFATAL_FAILURE(unexpected = ask(), "unexpected message box");
        EXPECT_EQ(unexpected, c.enter);
    }
}

}  // namespace
