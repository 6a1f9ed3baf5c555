// An edit the White Forms keep open between two presses (a figure's Edit
// answered Yes, the new figure typed, Update not pressed), on the roads from
// the certificate dialog: whichever way the member leaves the form, the Yes to
// "Do you want to save the form" (or the form's own Partial Save) keeps the
// figure the member typed, and the return opened again in a program started
// afresh shows it stored; a figure the edit's own check refuses stops the
// leaving, with nothing asked or saved, once. An edit opened and left as it
// was is no change, and one a set brought back open can be begun again.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "forms/white/frmMultiple.h"
#include "forms/white/frmavg.h"
#include "forms/white/register.h"
#include "platform/clock.h"
#include "shell/register.h"
#include "whole_program.h"

namespace {

namespace t = ui::testing;
using apptest::Return;

const char* const kSave = "Do you want to save the form";
const char* const kConfirmExit = "Do you really want to exit the Application?";
// The boxes a member meets on these roads that are no check of theirs.
const std::set<std::string> kRoadBoxes = {kConfirmExit, "Please select Edition"};

const Return kAverage{"1001", "GreenAcre@JD26", ""};        // frmavg
const Return kAverageNext{"1004", "Lantern@JD26", "Bhopal"};  // frmavg
const Return kDays{"1005", "Daybreak@JD26", "Kolkata"};      // frmMultiple
const Return kDaysNext{"1005", "Daybreak@JD26", "Siliguri"};  // frmMultiple

struct Member : apptest::RoadProgram {
    platform::FixedClock clock{platform::DateTime{2027, 1, 10, 9, 30, 0}};
    platform::ScopedClock fixedClock{clock};
    apptest::YesToAll yes;

    Member() {
        app.setDialogs(yes);
        yes.app = &app;
        app.dispatch([&] { form("frmMainmdi").show(); });
    }
    ui::Form* loaded(const std::string& name) const { return app.loadedForm(name); }
    // The boxes shown since the last clear that are no part of the road.
    std::vector<std::string> shownBoxes() const {
        std::vector<std::string> shown;
        for (const auto& [text, form] : yes.boxes)
            if (!kRoadBoxes.count(text)) shown.push_back(text);
        return shown;
    }
};

// The program started again on the same installation (the member's clock and
// folders kept), the return opened through the certificate dialog.
struct Restarted {
    apptest::YesToAll yes;
    ui::Application app;
    Restarted(const Member& m, const Return& r) : app(m.program, yes) {
        yes.app = &app;
        shell::registerForms(app);
        forms::registerWhiteForms(app);
        app.dispatch([&] { app.formByName("frmMainmdi")->show(); });
        apptest::certificateDialog(app, "mnuwhitefrm", r);
    }
};

// ---- what a member does on the two forms ------------------------------------------

void avgSectionI(forms::frmavg& f) {
    t::type(f.txtpubdays, "26");
    t::type(f.txtAvgCircForPubTown, "1000");
    t::type(f.txtAvgCircForState, "500");
    t::click(f.cmdTownOfPubSubmit);
}

void avgOtherState(forms::frmavg& f, const std::string& state, const std::string& value) {
    t::choose(f.cmbSelectZone, "Southern Zone");
    t::focus(f.cmbSelectState);
    t::choose(f.cmbSelectState, state);
    t::type(f.txtAvgCircForOtherStates, value);
    t::click(f.cmdSubmitForOtherStates);
}

// Section II, and Pune (the town of publication) given 1000.
void avgPune(forms::frmavg& f) {
    t::click(f.cmdSectionII);
    t::choose(f.cmbSec2State, "Maharashtra");
    t::focus(f.cmbSec2District);
    t::choose(f.cmbSec2District, "Pune");
    t::focus(f.cmbSec2Town);
    t::choose(f.cmbSec2Town, "Pune");
    t::type(f.txtSec2AvgCirc, "1000");
    t::click(f.cmdAddSec2);
}

// Section I for Average, Weekday and Sunday, and Kerala 450 (Sunday 200).
void multipleSectionI(forms::frmMultiple& f) {
    using E = forms::frmMultiple::Entry;
    auto row = [&f](E e, std::vector<std::string> values) {
        for (size_t c = 0; c < values.size(); ++c) t::type(f.box(static_cast<int>(c), e), values[c]);
    };
    t::check(*f.chkdays[1]);
    t::check(*f.chkdays[2]);
    t::click(f.cmdSubmitDays);
    row(E::TownOfPub, {"500", "400", "300"});
    t::click(f.cmdTownOfPubSubmit);
    row(E::PubDays, {"26", "22", "4"});
    t::click(f.cmdSubForNumPubDays);
    t::click(f.cmdSubmitForDates);
    row(E::StateOfPub, {"1000", "800", "600"});
    t::click(f.cmdSubForStateOfPub);
    t::choose(f.cmbSelectZone, "Southern Zone");
    t::leave(f.cmbSelectZone);
    t::choose(f.cmbSelectState, "Kerala");
    t::type(f.box(0, E::OtherState), "450");
    t::type(f.box(2, E::OtherState), "200");
    t::click(f.cmdAddOtherState);
}

// Section II, and Howrah given 700, 500 and 400.
void multipleHowrah(forms::frmMultiple& f) {
    t::click(f.cmdSectionII);
    t::choose(f.cmbSec2State, "West Bengal");
    t::focus(f.cmbSec2District);
    t::choose(f.cmbSec2District, "Howrah");
    t::focus(f.cmbSec2Town);
    t::choose(f.cmbSec2Town, "Howrah");
    const char* figures[] = {"700", "500", "400"};
    for (int c = 0; c < 3; ++c) t::type(f.box(c, forms::frmMultiple::Entry::Section2), figures[c]);
    t::click(f.cmdAddSec2);
}

forms::frmavg& avg(ui::Form& f) { return dynamic_cast<forms::frmavg&>(f); }
forms::frmMultiple& multiple(ui::Form& f) { return dynamic_cast<forms::frmMultiple&>(f); }

// One edit a form keeps open between its two presses.
struct EditCase {
    const char* what;
    const char* form;
    Return road, next;  // the return, and another the hand-over opens
    std::function<void(ui::Form&)> saved;  // what the return held when it was last saved
    std::function<void(ui::Form&)> begin;  // the figure chosen and Edit pressed (Yes to its question)
    const char* button;                    // Edit and Update
    const char* closed;                    // its caption while no edit is open
    const char* box;                       // where the figure is typed
    const char* figure;
    // What the form shows of the edited figure, and what it shows once the figure is stored.
    std::function<std::string(ui::Form&)> shows;
    const char* stored;
};

const EditCase kEdits[] = {
    {"another state's figure", "frmavg", kAverage, kAverageNext,
     [](ui::Form& f) {
         avgSectionI(avg(f));
         avgOtherState(avg(f), "Karnataka", "150");
     },
     [](ui::Form& f) {
         t::clickCell(avg(f).MSFlexGrid1, 1, 1);
         t::click(avg(f).cmdEdit);
     },
     "cmdEdit", "&Edit", "txtForEdit", "170",
     [](ui::Form& f) { return avg(f).MSFlexGrid1.textMatrix(1, 1) + ", total " + avg(f).lblavgpdcir.caption(); },
     "170, total 1670"},
    {"the town of publication's figure", "frmavg", kAverage, kAverageNext,
     [](ui::Form& f) { avgSectionI(avg(f)); }, [](ui::Form& f) { t::click(avg(f).cmdEditForTown); },
     "cmdEditForTown", "Edit", "txtAvgCircForPubTown", "1200",
     [](ui::Form& f) { return avg(f).txtAvgCircForPubTown.text() + ", total " + avg(f).lblavgpdcir.caption(); },
     "1200, total 1700"},
    {"the state of publication's figure", "frmavg", kAverage, kAverageNext,
     [](ui::Form& f) { avgSectionI(avg(f)); }, [](ui::Form& f) { t::click(avg(f).cmdEditForState); },
     "cmdEditForState", "Edit", "txtAvgCircForState", "600",
     [](ui::Form& f) { return avg(f).txtAvgCircForState.text() + ", total " + avg(f).lblavgpdcir.caption(); },
     "600, total 1600"},
    {"a town's figure in Section II", "frmavg", kAverage, kAverageNext,
     [](ui::Form& f) {
         avgSectionI(avg(f));
         avgPune(avg(f));
     },
     [](ui::Form& f) {
         t::clickCell(avg(f).MSFlexGrid2, 1, 3);
         t::click(avg(f).cmdEditSec2);
     },
     "cmdEditSec2", "&Edit", "txtEditSec2", "900",
     [](ui::Form& f) { return avg(f).MSFlexGrid2.textMatrix(1, 3); }, "900"},
    {"another state's figure", "frmMultiple", kDays, kDaysNext,
     [](ui::Form& f) { multipleSectionI(multiple(f)); },
     [](ui::Form& f) {
         t::clickCell(multiple(f).MSFlexGrid1, 1, 1);
         t::click(multiple(f).cmdEdit);
     },
     "cmdEdit", "Edit", "txtEdit", "460",
     [](ui::Form& f) { return multiple(f).MSFlexGrid1.textMatrix(1, 1) + ", total " + multiple(f).lblavgpdcir.caption(); },
     "460, total 1960"},
    {"a town's figure in Section II", "frmMultiple", kDays, kDaysNext,
     [](ui::Form& f) {
         multipleSectionI(multiple(f));
         multipleHowrah(multiple(f));
     },
     [](ui::Form& f) {
         t::clickCell(multiple(f).MSFlexGrid2, 1, 3);
         t::click(multiple(f).cmdEditSec2);
     },
     "cmdEditSec2", "Edit", "txtEditSec2", "600",
     [](ui::Form& f) { return multiple(f).MSFlexGrid2.textMatrix(1, 3); }, "600"},
};

// The form of the case's return, opened through the certificate dialog, with
// what the return held saved by the form's Partial Save.
ui::Form& savedReturn(Member& m, const EditCase& c) {
    m.openWhite(c.road);
    ui::Form* f = m.loaded(c.form);
    if (!f || !f->visible()) throw std::logic_error(std::string(c.form) + " not opened");
    c.saved(*f);
    t::click(f->control<ui::CommandButton>("cmdPartialSave"));
    return *f;
}

std::string caseName(const EditCase& c) { return std::string(c.form) + ", " + c.what; }

enum class Way { CloseBox, MainCloseBox, FileExit, HandOver, PartialSave };
const char* nameOf(Way w) {
    switch (w) {
    case Way::CloseBox: return "its close box";
    case Way::MainCloseBox: return "the main window's close box";
    case Way::FileExit: return "File > Exit";
    case Way::HandOver: return "another return opened";
    case Way::PartialSave: return "its Partial Save, then its close box";
    }
    return "";
}

void leave(Member& m, ui::Form& f, Way way, const Return& next) {
    switch (way) {
    case Way::CloseBox: t::close(f); return;
    case Way::MainCloseBox: t::close(m.form("frmMainmdi")); return;
    case Way::FileExit: t::menu(m.form("frmMainmdi").control<ui::Menu>("mnuExit")); return;
    case Way::HandOver:
        // The certificate dialog a refusal kept is submitted again.
        if (m.shown("frmAcceptVals")) t::click(m.form("frmAcceptVals").control<ui::CommandButton>("cmdSubmit"));
        else m.openWhite(next);
        return;
    case Way::PartialSave: {
        t::click(f.control<ui::CommandButton>("cmdPartialSave"));
        ui::Form* still = m.loaded(f.name());
        if (still) t::close(*still);
        return;
    }
    }
}

// Whether the form went that way: the program ended, or the form closed or
// holding the next return.
bool left(const Member& m, const EditCase& c, Way way) {
    if (way == Way::MainCloseBox || way == Way::FileExit) return m.app.ended();
    const ui::Form* f = m.loaded(c.form);
    if (way != Way::HandOver) return f == nullptr;
    return f && f->control<ui::Label>("lblTownName").caption() == c.next.edition;
}

// The figure typed into the open edit and the form left, Yes to its question:
// the return opened again shows the figure stored and the edit closed.
TEST(OpenEdit, TheFigureTypedStandsWhicheverWayTheFormIsLeftOnYes) {
    for (const EditCase& c : kEdits) {
        for (const Way way : {Way::CloseBox, Way::MainCloseBox, Way::FileExit, Way::HandOver, Way::PartialSave}) {
            SCOPED_TRACE(caseName(c) + ", " + nameOf(way));
            Member m;
            ui::Form& f = savedReturn(m, c);
            c.begin(f);
            ASSERT_NE(f.control<ui::CommandButton>(c.button).caption(), c.closed) << "the edit is open";
            t::type(f.control<ui::TextBox>(c.box), c.figure);
            m.yes.boxes.clear();
            leave(m, f, way, c.next);
            EXPECT_TRUE(left(m, c, way));
            EXPECT_EQ(m.yes.formsAsked(kSave), way == Way::PartialSave ? std::vector<std::string>{}
                                                                         : std::vector<std::string>{c.form});
            EXPECT_EQ(m.yes.formsAsked("Please enter numerical values"), std::vector<std::string>{});

            Restarted again(m, c.road);
            ui::Form* reopened = again.app.loadedForm(c.form);
            ASSERT_TRUE(reopened && reopened->visible());
            EXPECT_EQ(c.shows(*reopened), c.stored) << "the figure the member said Yes to";
            EXPECT_EQ(reopened->control<ui::CommandButton>(c.button).caption(), c.closed) << "the edit stored";
        }
    }
}

// A figure the edit's own check refuses, another return's form typed in front:
// the leaving stops with the check's box over the form, nothing asked or
// written, the member in the edit's box; told once, the next leaving goes on.
TEST(OpenEdit, AFigureItsCheckRefusesStopsTheLeavingOnce) {
    const struct {
        size_t edit;
        const char* figure;
        const char* check;
    } refusals[] = {
        {0, "abc", "Please enter numerical values"},
        {1, "abc", "Please enter numerical values only"},
        {3, "1200", "You cannot enter value more than 1000"},
        {4, "abc", "Please enter numerical values"},
        {5, "50", "You cannot enter value less than 100"},
    };
    for (const auto& r : refusals) {
        const EditCase& c = kEdits[r.edit];
        for (const Way way : {Way::CloseBox, Way::MainCloseBox, Way::FileExit, Way::HandOver}) {
            SCOPED_TRACE(caseName(c) + ", \"" + r.figure + "\", " + nameOf(way));
            Member m;
            ui::Form& f = savedReturn(m, c);
            c.begin(f);
            auto& box = f.control<ui::TextBox>(c.box);
            t::type(box, r.figure);
            // Another return's form opened after it, typed in and in front.
            m.openYellow({"1001", "GreenAcre@JD26", ""});
            ui::Form* yellow = m.loaded("frmYellow");
            ASSERT_NE(yellow, nullptr);
            t::type(yellow->control<ui::TextBox>("txtPrice"), "25");
            const auto before = m.files();
            m.yes.boxes.clear();
            leave(m, f, way, c.next);
            EXPECT_EQ(m.shownBoxes(), std::vector<std::string>{r.check}) << "the check, nothing asked";
            EXPECT_EQ(m.yes.formsAsked(r.check), std::vector<std::string>{c.form}) << "told with its form in front";
            EXPECT_FALSE(left(m, c, way));
            ASSERT_FALSE(m.app.ended());
            EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written";
            ASSERT_EQ(m.loaded(c.form), &f);
            EXPECT_EQ(m.app.activeForm(), &f);
            EXPECT_EQ(m.app.focused(), &box) << "the member in the edit's box";
            EXPECT_NE(f.control<ui::CommandButton>(c.button).caption(), c.closed) << "the edit still open";

            m.yes.reply = ui::Answer::No;
            m.yes.boxes.clear();
            leave(m, f, way, c.next);
            for (const std::string& shown : m.shownBoxes()) EXPECT_EQ(shown, kSave) << "not held again";
            EXPECT_TRUE(left(m, c, way));
            EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written on No";
        }
    }
}

// An edit opened and left as it opened is no change of the member's, where
// other work is saved with it: the figure stands as it was saved (not as its
// Update would round it).
TEST(OpenEdit, AnEditLeftAsItOpenedIsNoChange) {
    for (const Way way : {Way::CloseBox, Way::MainCloseBox, Way::FileExit, Way::HandOver, Way::PartialSave}) {
        SCOPED_TRACE(nameOf(way));
        Member m;
        m.openWhite(kAverage);
        auto& f = avg(*m.loaded("frmavg"));
        avgSectionI(f);
        avgOtherState(f, "Karnataka", "150.5");
        t::click(f.cmdPartialSave);
        avgOtherState(f, "Kerala", "90");
        t::clickCell(f.MSFlexGrid1, 1, 1);
        t::click(f.cmdEdit);
        t::focus(f.txtForEdit);
        m.yes.boxes.clear();
        leave(m, f, way, kAverageNext);
        EXPECT_TRUE(left(m, kEdits[0], way));
        EXPECT_EQ(m.yes.formsAsked(kSave),
                  way == Way::PartialSave ? std::vector<std::string>{} : std::vector<std::string>{"frmavg"})
            << "the state added is asked about";
        EXPECT_EQ(m.yes.formsAsked("Please enter numerical values"), std::vector<std::string>{}) << "nothing checked";

        Restarted again(m, kAverage);
        auto& reopened = avg(*again.app.loadedForm("frmavg"));
        EXPECT_EQ(reopened.MSFlexGrid1.textMatrix(1, 1), "150.5");
        EXPECT_EQ(reopened.MSFlexGrid1.textMatrix(2, 0), "Kerala");
    }
}

// An edit of Section I that the move to Section II froze (its Update can no
// longer be pressed) is not stored by the closing: Section II's differences
// were worked out from the figure as it stands.
TEST(OpenEdit, AnEditSectionIIFrozeIsNotStored) {
    Member m;
    const EditCase& c = kEdits[0];
    auto& f = avg(savedReturn(m, c));
    c.begin(f);
    t::type(f.txtForEdit, "170");
    t::click(f.cmdSectionII);
    ASSERT_FALSE(f.cmdEdit.enabled());
    m.yes.boxes.clear();
    t::close(f);
    EXPECT_EQ(m.yes.formsAsked(kSave), std::vector<std::string>{"frmavg"});
    EXPECT_EQ(m.loaded("frmavg"), nullptr);

    Restarted again(m, c.road);
    EXPECT_EQ(c.shows(*again.app.loadedForm("frmavg")), "150, total 1650");
}

// Clear All gives up an open edit with the rest of the form's work: the
// figure typed there is neither stored nor asked about as the form closes.
TEST(OpenEdit, ClearAllGivesUpTheOpenEdit) {
    for (const EditCase& c : kEdits) {
        SCOPED_TRACE(caseName(c));
        Member m;
        ui::Form& f = savedReturn(m, c);
        c.begin(f);
        t::type(f.control<ui::TextBox>(c.box), c.figure);
        m.yes.boxes.clear();
        t::click(f.control<ui::CommandButton>("cmdClearAll"));
        EXPECT_EQ(m.loaded(c.form), nullptr);
        EXPECT_EQ(m.shownBoxes(), (std::vector<std::string>{
                                      "All the records will be deleted permanently.\r\nDo you still want to delete "
                                      "all the records permanently?\r\nAfter deletion the form would be closed for "
                                      "updating the system",
                                      "All the records were deleted permanently"}));
        for (const auto& [path, bytes] : m.files())
            EXPECT_EQ(path.find(std::string(c.form) + "TextBoxes.txt"), std::string::npos) << path;
    }
}

// A set saved while an edit of a grid's figure stood open (nothing typed into
// it) brings the form back with the edit closed: the figure as saved, and Edit
// begins an edit whose Update stores the figure typed.
TEST(OpenEdit, AnEditSavedOpenComesBackClosedAndBeginsAgain) {
    for (const size_t edit : {size_t{0}, size_t{4}}) {
        const EditCase& c = kEdits[edit];
        SCOPED_TRACE(caseName(c));
        Member m;
        ui::Form& f = savedReturn(m, c);
        c.begin(f);
        t::click(f.control<ui::CommandButton>("cmdPartialSave"));
        const std::string saved = c.shows(f);
        t::close(f);

        Restarted again(m, c.road);
        ui::Form& reopened = *again.app.loadedForm(c.form);
        auto& button = reopened.control<ui::CommandButton>(c.button);
        auto& box = reopened.control<ui::TextBox>(c.box);
        EXPECT_EQ(button.caption(), c.closed);
        EXPECT_FALSE(box.visible());
        EXPECT_EQ(c.shows(reopened), saved);

        c.begin(reopened);
        ASSERT_TRUE(box.visible());
        t::type(box, c.figure);
        t::click(button);
        EXPECT_EQ(c.shows(reopened), c.stored);
        EXPECT_EQ(button.caption(), c.closed);
    }
}

}  // namespace
