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
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "forms/white/frmMultiple.h"
#include "forms/white/frmavg.h"
#include "forms/white/register.h"
#include "shell/register.h"
#include "support/pdftools.h"
#include "support/grids.h"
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

struct Member : apptest::MemberAtDesk {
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

// Another state and its Average figure, the days left empty.
void multipleOtherState(forms::frmMultiple& f, const std::string& state, const std::string& average) {
    t::choose(f.cmbSelectZone, "Southern Zone");
    t::leave(f.cmbSelectZone);
    t::choose(f.cmbSelectState, state);
    t::type(f.box(0, forms::frmMultiple::Entry::OtherState), average);
    t::click(f.cmdAddOtherState);
}

// A town of Section II with its figures for Average, Weekday and Sunday.
void multipleTown(forms::frmMultiple& f, const std::string& state, const std::string& district,
                  const std::string& town, std::vector<std::string> figures) {
    t::choose(f.cmbSec2State, state);
    t::focus(f.cmbSec2District);
    t::choose(f.cmbSec2District, district);
    t::focus(f.cmbSec2Town);
    t::choose(f.cmbSec2Town, town);
    for (size_t c = 0; c < figures.size(); ++c)
        t::type(f.box(static_cast<int>(c), forms::frmMultiple::Entry::Section2), figures[c]);
    t::click(f.cmdAddSec2);
}

void avgTown(forms::frmavg& f, const std::string& state, const std::string& district, const std::string& town,
             const std::string& figure) {
    t::choose(f.cmbSec2State, state);
    t::focus(f.cmbSec2District);
    t::choose(f.cmbSec2District, district);
    t::focus(f.cmbSec2Town);
    t::choose(f.cmbSec2Town, town);
    t::type(f.txtSec2AvgCirc, figure);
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
        // A refusal leaves no dialog behind: each time the return is opened afresh.
        m.openWhite(next);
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
        auto& reopened = avg(t::loaded(again.app, "frmavg"));
        EXPECT_EQ(reopened.MSFlexGrid1.textMatrix(1, 1), "150.5");
        EXPECT_EQ(reopened.MSFlexGrid1.textMatrix(2, 0), "Kerala");
    }
}

// An edit of Section I open at the move to Section II, which freezes Section
// I: a figure typed there is completed with its own check first (a refusal
// stops the move before its question), an edit left as it opened is closed,
// and nothing of Section I stays open to typing.
TEST(OpenEdit, SectionIICompletesOrClosesTheEditsOfSectionIFirst) {
    const struct {
        size_t edit;
        const char* figure;  // nullptr: nothing typed
        const char* refusal;
        const char* shows;
    } cases[] = {
        {0, "170", nullptr, "170, total 1670"},
        {0, nullptr, nullptr, "150, total 1650"},
        {0, "abc", "Please enter numerical values", "150, total 1650"},
        {1, "1200", nullptr, "1200, total 1700"},
        {1, nullptr, nullptr, "1000, total 1500"},
        {1, "abc", "Please enter numerical values only", ", total 1500"},
        {2, "600", nullptr, "600, total 1600"},
        {4, "460", nullptr, "460, total 1960"},
        {4, nullptr, nullptr, "450, total 1950"},
        {4, "abc", "Please enter numerical values", "450, total 1950"},
    };
    const char* const kSectionII =
        "Please Check all your enteries before proceeding to Section II. After proceeding to Section II you won't "
        "be able to change any entry in Section I.";
    for (const auto& k : cases) {
        const EditCase& c = kEdits[k.edit];
        SCOPED_TRACE(caseName(c) + ", " + (k.figure ? k.figure : "nothing typed"));
        Member m;
        ui::Form& f = savedReturn(m, c);
        c.begin(f);
        auto& box = f.control<ui::TextBox>(c.box);
        auto& button = f.control<ui::CommandButton>(c.button);
        if (k.figure) t::type(box, k.figure);
        m.yes.boxes.clear();
        t::click(f.control<ui::CommandButton>("cmdSectionII"));
        EXPECT_EQ(c.shows(f), k.shows);
        if (k.refusal) {
            EXPECT_EQ(m.shownBoxes(), std::vector<std::string>{k.refusal}) << "Section II not asked";
            EXPECT_EQ(m.app.focused(), &box) << "the member in the edit's box";
            EXPECT_NE(button.caption(), c.closed);
            EXPECT_EQ(f.control<ui::ComboBox>("cmbSec2State").listCount(), 0) << "Section II not entered";
            continue;
        }
        EXPECT_EQ(m.shownBoxes(), std::vector<std::string>{kSectionII});
        EXPECT_EQ(button.caption(), c.closed);
        EXPECT_FALSE(box.effectivelyEnabled() && box.effectivelyVisible()) << "Section I open to typing";
        t::close(f);
        Restarted again(m, c.road);
        EXPECT_EQ(c.shows(t::loaded(again.app, c.form)), k.shows);
    }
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

// A set saved while an edit stood open brings the edit back open: on its row
// and column, the figure in its box, its Update storing the figure typed. A
// set that does not know the edit's row (as sets were saved before) brings a
// grid's edit back closed, the figure as saved.
TEST(OpenEdit, AnEditSavedOpenComesBackOpen) {
    for (const EditCase& c : kEdits) {
        const std::string boxName = c.box;
        const bool onGrid = boxName == "txtForEdit" || boxName == "txtEdit" || boxName == "txtEditSec2";
        for (const bool rowKnown : {true, false}) {
            if (!rowKnown && !onGrid) continue;
            SCOPED_TRACE(caseName(c) + (rowKnown ? "" : ", a set without the edit's row"));
            Member m;
            ui::Form& f = savedReturn(m, c);
            c.begin(f);
            const std::string opened = f.control<ui::TextBox>(c.box).text();
            t::click(f.control<ui::CommandButton>("cmdPartialSave"));
            const std::string saved = c.shows(f);
            t::close(f);
            if (!rowKnown) {
                // The hidden working box as a set of the version before held it.
                const bool average = std::string(c.form) == "frmavg";
                const std::string path = m.program + "/inputfiles/" +
                                         (average ? "1001July-December 2026Punefrmavg"
                                                  : "1005July-December 2026KolkatafrmMultiple") +
                                         "TextBoxes.txt";
                std::string text = vlmtest::readBytes(path);
                const std::string hidden = average ? "\r\ntxtForSec2Edit=" : "\r\ntxtForEdit=";
                const size_t at = text.find(hidden);
                ASSERT_NE(at, std::string::npos);
                const size_t value = at + hidden.size();
                text.replace(value, text.find('=', value) - value, "0");
                vlmtest::writeBytes(path, text);
            }

            Restarted again(m, c.road);
            ui::Form& reopened = t::loaded(again.app, c.form);
            auto& button = reopened.control<ui::CommandButton>(c.button);
            auto& box = reopened.control<ui::TextBox>(c.box);
            EXPECT_EQ(c.shows(reopened), saved);
            if (!rowKnown) {
                EXPECT_EQ(button.caption(), c.closed);
                EXPECT_FALSE(box.visible());
                c.begin(reopened);
            } else {
                EXPECT_NE(button.caption(), c.closed) << "the edit open";
                EXPECT_TRUE(box.effectivelyVisible() && box.effectivelyEnabled());
                EXPECT_EQ(box.text(), opened);
            }
            t::type(box, c.figure);
            // A town's Update is taken once Section II is pressed again.
            if (boxName == "txtEditSec2") t::click(reopened.control<ui::CommandButton>("cmdSectionII"));
            t::click(button);
            EXPECT_EQ(c.shows(reopened), c.stored);
            EXPECT_EQ(button.caption(), c.closed);
        }
    }
}

// A figure whose Update a check refused (the member told, on a closing), then
// saved with the edit open on the next closing's Yes: the return opened again
// brings the member's figure back in the edit, open; its Update stores it.
TEST(OpenEdit, AFigureSavedInARefusedEditComesBackInIt) {
    const struct {
        size_t edit;
        const char* refusal;
    } cases[] = {
        {3, "Please click Section II if you were in Section II last time you saved the form"},
        {5, "Please click Section II if you were in Section II when you last saved the form"},
    };
    for (const auto& k : cases) {
        const EditCase& c = kEdits[k.edit];
        SCOPED_TRACE(caseName(c));
        Member m;
        const std::string before = c.shows(savedReturn(m, c));
        t::close(*m.loaded(c.form));
        {
            Restarted again(m, c.road);
            ui::Form& f = t::loaded(again.app, c.form);
            c.begin(f);  // Section II not pressed since the set came back
            t::type(f.control<ui::TextBox>(c.box), c.figure);
            t::close(f);
            EXPECT_EQ(again.yes.formsAsked(k.refusal), std::vector<std::string>{c.form});
            ASSERT_EQ(again.app.loadedForm(c.form), &f);
            again.yes.boxes.clear();
            t::close(f);
            EXPECT_EQ(again.yes.formsAsked(kSave), std::vector<std::string>{c.form});
            ASSERT_EQ(again.app.loadedForm(c.form), nullptr);
        }
        Restarted third(m, c.road);
        ui::Form& f = t::loaded(third.app, c.form);
        auto& box = f.control<ui::TextBox>(c.box);
        auto& button = f.control<ui::CommandButton>(c.button);
        EXPECT_EQ(c.shows(f), before);
        EXPECT_NE(button.caption(), c.closed) << "the edit open";
        EXPECT_TRUE(box.effectivelyVisible());
        EXPECT_FALSE(f.control<ui::CommandButton>("cmdDelSec2").enabled()) << "Delete greyed";
        EXPECT_EQ(box.text(), c.figure) << "the member's figure";
        t::click(f.control<ui::CommandButton>("cmdSectionII"));
        t::click(button);
        EXPECT_EQ(c.shows(f), c.stored);
        EXPECT_EQ(button.caption(), c.closed);
    }
}

// The town's figure refused by its check (which empties the box), seen, then
// saved with the edit open: brought back, the edit is open and empty, and
// Section II stops at it instead of freezing it unchecked.
TEST(OpenEdit, ARefusedFigureBroughtBackIsCheckedAtSectionII) {
    const EditCase& c = kEdits[1];
    Member m;
    ui::Form& f = savedReturn(m, c);
    c.begin(f);
    t::type(f.control<ui::TextBox>(c.box), "12x");
    t::close(f);
    EXPECT_EQ(m.yes.formsAsked("Please enter numerical values only"), std::vector<std::string>{c.form});
    m.yes.boxes.clear();
    t::close(f);
    EXPECT_EQ(m.yes.formsAsked(kSave), std::vector<std::string>{c.form});
    ASSERT_EQ(m.loaded(c.form), nullptr);

    Restarted again(m, c.road);
    auto& g = avg(t::loaded(again.app, c.form));
    EXPECT_EQ(g.cmdEditForTown.caption(), "Update");
    EXPECT_EQ(g.txtAvgCircForPubTown.text(), "");
    again.yes.boxes.clear();
    t::click(g.cmdSectionII);
    EXPECT_EQ(again.yes.formsAsked("The edit of the value for Town of Publication -> Pune is still open. Enter a "
                                   "value and click Update."),
              std::vector<std::string>{c.form});
    EXPECT_EQ(g.cmbSec2State.listCount(), 0) << "Section II not entered";
    t::type(g.txtAvgCircForPubTown, "1200");
    t::click(g.cmdSectionII);
    EXPECT_EQ(c.shows(g), "1200, total 1700");
}

// A town's edit brought back open keeps the figure its row held: an Update
// its sum refuses puts that figure back in the row.
TEST(OpenEdit, ATownsEditBroughtBackOpenKeepsItsRowsFigure) {
    Member m;
    m.openWhite(kAverage);
    auto& f = avg(*m.loaded("frmavg"));
    avgSectionI(f);
    avgPune(f);
    avgTown(f, "Maharashtra", "Thane", "Thane", "300");
    avgTown(f, "Maharashtra", "Pune", "Baramati", "200");
    t::clickCell(f.MSFlexGrid2, 2, 3);
    t::click(f.cmdEditSec2);
    t::click(f.cmdPartialSave);
    t::close(f);

    Restarted again(m, kAverage);
    auto& g = avg(t::loaded(again.app, "frmavg"));
    ASSERT_EQ(g.cmdEditSec2.caption(), "&Update");
    t::click(g.cmdSectionII);
    t::type(g.txtEditSec2, "400");
    again.yes.boxes.clear();
    t::click(g.cmdEditSec2);
    EXPECT_EQ(again.yes.formsAsked("You cannot enter this value"), std::vector<std::string>{"frmavg"});
    EXPECT_EQ(g.MSFlexGrid2.textMatrix(2, 3), "300");
    EXPECT_EQ(g.cmdEditSec2.caption(), "&Update");
}

// ---- an edit belongs to its row --------------------------------------------------

// frmMultiple's other states: Kerala 450, Karnataka 300 and Tamil Nadu 250,
// saved; the total 2500.
ui::Form& threeStates(Member& m) {
    m.openWhite(kDays);
    auto& f = multiple(*m.loaded("frmMultiple"));
    multipleSectionI(f);
    multipleOtherState(f, "Karnataka", "300");
    multipleOtherState(f, "Tamil Nadu", "250");
    t::click(f.cmdPartialSave);
    return f;
}

std::string otherStates(ui::Form& form) {
    auto& f = multiple(form);
    std::string shown;
    for (int r = 1; r <= f.MSFlexGrid1.rows() - 2; ++r)
        shown += f.MSFlexGrid1.textMatrix(r, 0) + " " + f.MSFlexGrid1.textMatrix(r, 1) + ", ";
    return shown + "total " + f.lblavgpdcir.caption();
}

// The edit of Karnataka's figure open while a row is deleted (Delete stays
// usable on this form), the figure 460 typed before or after the deletion, and
// the form left every way: the figure stays with Karnataka, or goes with its
// row, and no other state's figure moves, in the return opened again.
TEST(OpenEdit, AnOpenEditFollowsItsRowWhenARowIsDeleted) {
    const struct {
        int row;
        const char* what;
        const char* after;
    } deletions[] = {
        {1, "the row above", "Karnataka 460, Tamil Nadu 250, total 2210"},
        {2, "the edited row", "Kerala 450, Tamil Nadu 250, total 2200"},
        {3, "the row below", "Kerala 450, Karnataka 460, total 2410"},
    };
    const std::optional<Way> ways[] = {std::nullopt, Way::CloseBox, Way::PartialSave, Way::HandOver, Way::FileExit};
    for (const auto& d : deletions)
        for (const bool typedFirst : {false, true})
            for (const std::optional<Way>& way : ways) {
                SCOPED_TRACE(std::string(d.what) + (typedFirst ? ", typed before" : ", typed after") + ", " +
                             (way ? nameOf(*way) : "Update, then its close box"));
                Member m;
                auto& f = multiple(threeStates(m));
                t::clickCell(f.MSFlexGrid1, 2, 1);
                t::click(f.cmdEdit);
                ASSERT_EQ(f.txtEdit.text(), "300");
                if (typedFirst) t::type(f.txtEdit, "460");
                t::clickCell(f.MSFlexGrid1, d.row, 1);
                m.yes.boxes.clear();
                t::click(f.cmdDelete);
                EXPECT_EQ(m.shownBoxes().size(), 1u) << "Delete's question alone";
                const bool open = f.txtEdit.visible();
                EXPECT_EQ(open, !typedFirst && d.row != 2) << "the edit open while its row stands";
                EXPECT_EQ(f.cmdEdit.caption(), open ? "Update" : "Edit");
                if (open) t::type(f.txtEdit, "460");
                if (!way) {
                    if (open) t::click(f.cmdEdit);
                    EXPECT_EQ(otherStates(f), d.after);
                    t::close(f);
                } else {
                    leave(m, f, *way, kDaysNext);
                }
                EXPECT_TRUE(left(m, kEdits[4], way.value_or(Way::CloseBox)));

                Restarted again(m, kDays);
                ui::Form* reopened = again.app.loadedForm("frmMultiple");
                ASSERT_TRUE(reopened);
                EXPECT_EQ(otherStates(*reopened), d.after);
                EXPECT_EQ(reopened->control<ui::CommandButton>("cmdEdit").caption(), "Edit");
            }
}

// Add leaves an open edit on its row and Delete greyed while it is open; a
// figure typed into the edit is stored before the row is added. A second
// press of Section II leaves the town's edit open and its Delete greyed.
TEST(OpenEdit, NoButtonBringsBackWhatAnOpenEditGreyed) {
    Member m;
    m.openWhite(kAverage);
    auto& f = avg(*m.loaded("frmavg"));
    avgSectionI(f);
    avgOtherState(f, "Karnataka", "150");
    avgOtherState(f, "Kerala", "120");
    t::clickCell(f.MSFlexGrid1, 1, 1);
    t::click(f.cmdEdit);
    avgOtherState(f, "Tamil Nadu", "100");
    EXPECT_FALSE(f.cmdDelete.enabled()) << "Delete greyed while the edit is open";
    EXPECT_EQ(f.cmdEdit.caption(), "&Update");
    t::type(f.txtForEdit, "170");
    t::click(f.cmdEdit);
    EXPECT_EQ(f.MSFlexGrid1.textMatrix(1, 1), "170");
    EXPECT_TRUE(f.cmdDelete.enabled());

    t::clickCell(f.MSFlexGrid1, 2, 1);
    t::click(f.cmdEdit);
    t::type(f.txtForEdit, "130");
    avgOtherState(f, "Telangana", "110");
    EXPECT_EQ(f.MSFlexGrid1.textMatrix(2, 1), "130") << "stored before the row was added";
    EXPECT_EQ(f.cmdEdit.caption(), "&Edit");
    t::clickCell(f.MSFlexGrid1, 1, 1);
    t::click(f.cmdDelete);
    EXPECT_EQ(f.lblavgpdcir.caption(), "1840");

    avgPune(f);
    avgTown(f, "Maharashtra", "Pune", "Baramati", "300");
    t::clickCell(f.MSFlexGrid2, 1, 3);
    t::click(f.cmdEditSec2);
    t::type(f.txtEditSec2, "400");
    t::click(f.cmdSectionII);
    EXPECT_FALSE(f.cmdDelSec2.enabled()) << "Delete greyed while the edit is open";
    EXPECT_EQ(f.cmdEditSec2.caption(), "&Update");
    EXPECT_EQ(f.txtEditSec2.text(), "400");
    t::click(f.cmdEditSec2);
    EXPECT_EQ(f.MSFlexGrid2.textMatrix(1, 3), "400");
    EXPECT_EQ(f.MSFlexGrid2.textMatrix(2, 3), "300");
    t::close(f);

    Restarted again(m, kAverage);
    auto& reopened = avg(t::loaded(again.app, "frmavg"));
    EXPECT_EQ(vlmtest::dataRows(reopened.MSFlexGrid1),
              (std::vector<std::string>{"Kerala|130|Southern Zone", "Tamil Nadu|100|Southern Zone",
                                        "Telangana|110|Southern Zone"}));
    EXPECT_EQ(reopened.MSFlexGrid2.textMatrix(1, 3), "400");
    EXPECT_EQ(reopened.MSFlexGrid2.textMatrix(2, 3), "300");
}

// Every button that reads or writes a grid meets a figure typed into an open
// edit first: the edit's own check refuses it before the button does anything
// (the member in the edit's box, nothing changed), or the figure is stored
// and the button goes on.
TEST(OpenEdit, EveryButtonOfAGridCompletesTheOpenEditFirst) {
    struct Press {
        const char* what;
        size_t edit;
        const char* refused;
        const char* check;
        std::function<void(ui::Form&)> press;
        const char* after;  // what the form shows of the edit once the figure is stored and the button pressed
    };
    const Press presses[] = {
        {"Add", 0, "abc", "Please enter numerical values",
         [](ui::Form& f) { avgOtherState(avg(f), "Kerala", "120"); }, "170, total 1790"},
        {"Add", 3, "50", "You cannot enter value less than 100",
         [](ui::Form& f) { avgTown(avg(f), "Maharashtra", "Pune", "Baramati", "300"); }, "900"},
        {"Add", 4, "abc", "Please enter numerical values",
         [](ui::Form& f) { multipleOtherState(multiple(f), "Karnataka", "300"); }, "460, total 2260"},
        {"Delete", 4, "abc", "Please enter numerical values",
         [](ui::Form& f) { t::click(multiple(f).cmdDelete); }, ", total 1500"},
        {"Add", 5, "50", "You cannot enter value less than 100",
         [](ui::Form& f) {
             multipleTown(multiple(f), "West Bengal", "Kolkata", "Other Places", {"300", "300", "200"});
         },
         "600"},
    };
    for (const Press& p : presses) {
        const EditCase& c = kEdits[p.edit];
        for (const bool refused : {true, false}) {
            SCOPED_TRACE(caseName(c) + ", " + p.what + (refused ? ", refused" : ""));
            Member m;
            ui::Form& f = savedReturn(m, c);
            c.begin(f);
            auto& box = f.control<ui::TextBox>(c.box);
            t::type(box, refused ? p.refused : c.figure);
            const std::string before = c.shows(f);
            m.yes.boxes.clear();
            p.press(f);
            if (refused) {
                EXPECT_EQ(m.shownBoxes(), std::vector<std::string>{p.check}) << "the button did nothing";
                EXPECT_EQ(m.app.focused(), &box);
                EXPECT_EQ(c.shows(f), before);
                EXPECT_NE(f.control<ui::CommandButton>(c.button).caption(), c.closed);
            } else {
                EXPECT_EQ(c.shows(f), p.after);
                EXPECT_EQ(f.control<ui::CommandButton>(c.button).caption(), c.closed);
            }
        }
    }
}

// Final Submit over an open edit with a figure typed: the record, the
// printable copy and the PDF hold the figure the screen shows; a figure the
// edit's check refuses stops the submission before anything is written, the
// member in the edit's box.
TEST(OpenEdit, FinalSubmitCompletesTheOpenEditFirst) {
    const struct {
        const char* form;
        const char* refused;
        const char* check;
    } cases[] = {
        {"frmavg", "abc", "Please enter numerical values"},
        {"frmMultiple", "50", "You cannot enter value less than 100"},
    };
    for (const auto& k : cases) {
        const bool average = std::string(k.form) == "frmavg";
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(std::string(k.form) + (refused ? ", refused" : ""));
            Member m;
            if (average) {
                m.openWhite(kAverage);
                auto& f = avg(*m.loaded("frmavg"));
                avgSectionI(f);
                avgOtherState(f, "Karnataka", "150");
                avgPune(f);
                avgTown(f, "Maharashtra", "Thane", "Thane", "500");
                avgTown(f, "Karnataka", "Bengaluru Urban", "Bengaluru", "150");
                t::clickCell(f.MSFlexGrid2, 3, 3);
            } else {
                m.openWhite(kDays);
                auto& f = multiple(*m.loaded("frmMultiple"));
                multipleSectionI(f);
                multipleHowrah(f);
                multipleTown(f, "West Bengal", "Kolkata", "Kolkata", {"500", "400", "300"});
                multipleTown(f, "West Bengal", "Kolkata", "Other Places", {"300", "300", "200"});
                multipleTown(f, "Kerala", "Ernakulam", "Kochi", {"450"});
                t::clickCell(f.MSFlexGrid2, 4, 3);
            }
            ui::Form& f = *m.loaded(k.form);
            auto& box = f.control<ui::TextBox>("txtEditSec2");
            t::click(f.control<ui::CommandButton>("cmdEditSec2"));
            ASSERT_TRUE(box.visible());
            t::type(box, refused ? k.refused : "120");
            const auto before = m.files();
            m.yes.boxes.clear();
            t::click(f.control<ui::CommandButton>("cmdFinalSubmit"));
            if (refused) {
                EXPECT_EQ(m.shownBoxes(), std::vector<std::string>{k.check});
                EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written";
                EXPECT_EQ(m.app.focused(), &box);
                continue;
            }
            const std::string town = average ? "Bengaluru" : "Kochi";
            const std::string base = m.out + "/" +
                                     (average ? "1001July-December 2026PuneAvg" : "1005July-December 2026KolkataMulti");
            const std::string record = vlmtest::readBytes(base + ".htm");
            EXPECT_NE(record.find(town + "|120|"), std::string::npos) << record;
            const std::string printable = vlmtest::readBytes(base + "ToPrint.htm");
            const size_t row = printable.find(town + "</td>");
            ASSERT_NE(row, std::string::npos) << printable;
            const std::string cells = printable.substr(row, printable.find("</tr>", row) - row);
            EXPECT_NE(cells.find(">120<"), std::string::npos) << cells;
            EXPECT_EQ(cells.find("150"), std::string::npos) << cells;
            const std::string pdf = vlmtest::pdfText(base + "ToPrint.pdf");
            // The town's figures follow its name, on its line or under it.
            EXPECT_TRUE(pdf.find(town + " 120\n") != std::string::npos || pdf.find(town + "\n120\n") != std::string::npos)
                << pdf;
        }
    }
}


// ---- a box a refusal emptied is no figure ----------------------------------------

// What stops a button while an edit's box stands empty: the row named, and
// what finishes the edit.
std::string stillOpen(const std::string& what, bool emptyIsZero) {
    return "The edit of " + what + " is still open. Enter a value and click Update" +
           (emptyIsZero ? " (an empty box is taken as 0)." : ".");
}

// frmMultiple with Karnataka 460 and Tamil Nadu 200: Tamil Nadu's edit given
// "12a", refused at Delete; Delete again stops at the open edit, Tamil Nadu
// keeping 200 and Karnataka its row, the member in the box.
TEST(EmptiedEdit, ASecondDeleteStopsAtTheEmptiedEdit) {
    Member m;
    m.openWhite(kDays);
    auto& f = multiple(*m.loaded("frmMultiple"));
    multipleSectionI(f);
    multipleOtherState(f, "Karnataka", "460");
    multipleOtherState(f, "Tamil Nadu", "200");
    t::clickCell(f.MSFlexGrid1, 3, 1);
    t::click(f.cmdEdit);
    t::type(f.txtEdit, "12a");
    t::clickCell(f.MSFlexGrid1, 2, 1);
    m.yes.boxes.clear();
    t::click(f.cmdDelete);
    EXPECT_EQ(m.shownBoxes(), std::vector<std::string>{"Please enter numerical values"});
    EXPECT_EQ(f.txtEdit.text(), "");
    const auto before = m.files();
    m.yes.boxes.clear();
    t::click(f.cmdDelete);
    EXPECT_EQ(m.shownBoxes(), std::vector<std::string>{stillOpen("the Average value for Tamil Nadu", true)});
    EXPECT_EQ(m.app.focused(), &f.txtEdit);
    EXPECT_EQ(otherStates(f), "Kerala 450, Karnataka 460, Tamil Nadu 200, total 2610");
    EXPECT_EQ(f.cmdEdit.caption(), "Update");
    EXPECT_TRUE(m.filesAsBefore(before));
    // A figure and Update finish it; Delete then goes on.
    t::type(f.txtEdit, "210");
    t::click(f.cmdEdit);
    t::clickCell(f.MSFlexGrid1, 2, 1);
    t::click(f.cmdDelete);
    EXPECT_EQ(otherStates(f), "Kerala 450, Tamil Nadu 210, total 2160");
}

// frmavg: Karnataka's edit given "abc", refused at Submit; Submit again stops
// at the open edit: Tamil Nadu not added, Karnataka keeping 150.
TEST(EmptiedEdit, ASecondSubmitStopsAtTheEmptiedEdit) {
    Member m;
    m.openWhite(kAverage);
    auto& f = avg(*m.loaded("frmavg"));
    avgSectionI(f);
    avgOtherState(f, "Karnataka", "150");
    t::clickCell(f.MSFlexGrid1, 1, 1);
    t::click(f.cmdEdit);
    t::type(f.txtForEdit, "abc");
    m.yes.boxes.clear();
    avgOtherState(f, "Tamil Nadu", "90");
    EXPECT_EQ(m.shownBoxes(), std::vector<std::string>{"Please enter numerical values"});
    m.yes.boxes.clear();
    t::click(f.cmdSubmitForOtherStates);
    EXPECT_EQ(m.shownBoxes(), std::vector<std::string>{stillOpen("the value for State -> Karnataka", true)});
    EXPECT_EQ(m.app.focused(), &f.txtForEdit);
    EXPECT_EQ(vlmtest::dataRows(f.MSFlexGrid1), std::vector<std::string>{"Karnataka|150|Southern Zone"});
    EXPECT_EQ(f.lblavgpdcir.caption(), "1650");
    EXPECT_EQ(f.cmdEdit.caption(), "&Update");
}

// frmMultiple's Section II: Other Places' Weekday edit given "4x0", refused at
// Final Submit; Final Submit again stops at the open edit, nothing written,
// the cell and West Bengal's difference as they were.
TEST(EmptiedEdit, ASecondFinalSubmitStopsAtTheEmptiedEdit) {
    Member m;
    m.openWhite(kDays);
    auto& f = multiple(*m.loaded("frmMultiple"));
    multipleSectionI(f);
    multipleHowrah(f);
    multipleTown(f, "West Bengal", "Kolkata", "Kolkata", {"500", "400", "300"});
    multipleTown(f, "West Bengal", "Kolkata", "Other Places", {"300", "300", "200"});
    multipleTown(f, "Kerala", "Ernakulam", "Kochi", {"450"});
    t::clickCell(f.MSFlexGrid2, 3, 4);
    t::click(f.cmdEditSec2);
    t::type(f.txtEditSec2, "4x0");
    const auto before = m.files();
    const std::vector<std::string> differences = vlmtest::dataRows(f.MSFlexGrid3);
    m.yes.boxes.clear();
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(m.shownBoxes(), std::vector<std::string>{"Please enter numerical values"});
    m.yes.boxes.clear();
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(m.shownBoxes(),
              std::vector<std::string>{stillOpen(
                  "the Weekday value for State -> West Bengal District -> Kolkata Town -> Other Places", true)});
    EXPECT_EQ(m.app.focused(), &f.txtEditSec2);
    EXPECT_EQ(f.MSFlexGrid2.textMatrix(3, 4), "300");
    EXPECT_EQ(vlmtest::dataRows(f.MSFlexGrid3), differences);
    EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written";

    // The figure typed again and Update: the documents hold it, not 0.
    t::type(f.txtEditSec2, "300");
    t::click(f.cmdEditSec2);
    t::click(f.cmdFinalSubmit);
    const std::string base = m.out + "/1005July-December 2026KolkataMulti";
    const std::string record = vlmtest::readBytes(base + ".htm");
    EXPECT_NE(record.find("|Other Places|300|300|200|"), std::string::npos) << record;
    const std::string printable = vlmtest::readBytes(base + "ToPrint.htm");
    const size_t row = printable.find("Other Places</td>");
    ASSERT_NE(row, std::string::npos) << printable;
    const std::string cells = printable.substr(row, printable.find("</tr>", row) - row);
    EXPECT_NE(cells.find(">300<"), std::string::npos) << cells;
    const std::string pdf = vlmtest::pdfText(base + "ToPrint.pdf");
    EXPECT_NE(pdf.find("Other Places\n300\n300\n200\n"), std::string::npos) << pdf;
}


// Each edit a White Form keeps open, its figure refused by its own Update
// (which empties the box): what stops another button names the edit's row.
struct Emptied {
    size_t edit;
    const char* refused;
    const char* check;
    const char* what;  // the row named
    bool emptyIsZero;
    std::vector<const char*> presses;  // the other buttons that can be pressed meanwhile
    // An edit of Section II: Section II goes through, since its Update can
    // ask for Section II first.
    bool sectionII = false;
};

const Emptied kEmptied[] = {
    {0, "abc", "Please enter numerical values", "the value for State -> Karnataka", true,
     {"Add", "Section II", "Partial Save", "Clear All", "Edit of the town", "Edit of the state"}},
    {1, "abc", "Please enter numerical values only", "the value for Town of Publication -> Pune", false,
     {"Add", "Section II", "Partial Save", "Clear All", "Edit of the state"}},
    {2, "abc", "Please enter numerical values only", "the value for State of Publication -> Maharashtra", false,
     {"Add", "Section II", "Partial Save", "Clear All", "Edit of the town"}},
    {3, "50", "You cannot enter value less than 100",
     "the value for State -> Maharashtra District -> Pune Town -> Pune", false, {"Add in Section II", "Final Submit", "Partial Save", "Clear All"}, true},
    {4, "abc", "Please enter numerical values", "the Average value for Kerala", true,
     {"Add", "Delete", "Section II", "Add in Section II", "Delete in Section II", "Final Submit", "Partial Save",
      "Clear All"}},
    {5, "50", "You cannot enter value less than 100",
     "the Average value for State -> West Bengal District -> Howrah Town -> Howrah", false,
     {"Add in Section II", "Final Submit", "Partial Save", "Clear All"}, true},
};

// The buttons a member may press while an edit stands open, each with what
// the member does before it; the button's name on the form.
struct Press {
    const char* what;
    const char* button;
    std::function<void(ui::Form&)> before;
};

std::vector<Press> pressesOf(ui::Form& f) {
    const bool average = f.name() == "frmavg";
    auto none = [](ui::Form&) {};
    return {
        {"Add", average ? "cmdSubmitForOtherStates" : "cmdAddOtherState",
         [average](ui::Form& g) {
             t::choose(g.control<ui::ComboBox>("cmbSelectZone"), "Southern Zone");
             t::leave(g.control<ui::ComboBox>("cmbSelectZone"));
             t::choose(g.control<ui::ComboBox>("cmbSelectState"), "Tamil Nadu");
             t::type(average ? avg(g).txtAvgCircForOtherStates
                             : multiple(g).box(0, forms::frmMultiple::Entry::OtherState),
                     "90");
         }},
        {"Delete", "cmdDelete", [](ui::Form& g) { t::clickCell(g.control<ui::Grid>("MSFlexGrid1"), 1, 1); }},
        {"Section II", "cmdSectionII", none},
        {"Add in Section II", "cmdAddSec2",
         [average](ui::Form& g) {
             // Before Section II its lists are empty: the button is pressed as it stands.
             if (g.control<ui::ComboBox>("cmbSec2State").listCount() == 0) return;
             if (average) {
                 auto& a = avg(g);
                 t::choose(a.cmbSec2State, "Maharashtra");
                 t::focus(a.cmbSec2District);
                 t::choose(a.cmbSec2District, "Thane");
                 t::focus(a.cmbSec2Town);
                 t::choose(a.cmbSec2Town, "Thane");
                 t::type(a.txtSec2AvgCirc, "300");
             } else {
                 auto& mf = multiple(g);
                 t::choose(mf.cmbSec2State, "West Bengal");
                 t::focus(mf.cmbSec2District);
                 t::choose(mf.cmbSec2District, "Kolkata");
                 t::focus(mf.cmbSec2Town);
                 t::choose(mf.cmbSec2Town, "Other Places");
                 t::type(mf.box(0, forms::frmMultiple::Entry::Section2), "300");
             }
         }},
        {"Delete in Section II", "cmdDelSec2", none},
        {"Final Submit", "cmdFinalSubmit", none},
        {"Partial Save", "cmdPartialSave", none},
        {"Clear All", "cmdClearAll", none},
        {"Edit of a state", "cmdEdit", [](ui::Form& g) { t::clickCell(g.control<ui::Grid>("MSFlexGrid1"), 1, 1); }},
        {"Edit of the town", "cmdEditForTown", none},
        {"Edit of the state", "cmdEditForState", none},
    };
}

// The case's edit opened on its saved return and its figure refused by Update.
ui::Form& emptiedEdit(Member& m, const Emptied& e) {
    const EditCase& c = kEdits[e.edit];
    ui::Form& f = savedReturn(m, c);
    c.begin(f);
    t::type(f.control<ui::TextBox>(c.box), e.refused);
    m.yes.boxes.clear();
    t::click(f.control<ui::CommandButton>(c.button));
    if (m.shownBoxes() != std::vector<std::string>{e.check}) throw std::logic_error("the figure was not refused");
    if (!f.control<ui::TextBox>(c.box).text().empty()) throw std::logic_error("the box was not emptied");
    return f;
}

// Every other button pressed while the box stands empty stops before it
// writes anything: the member told which row's edit is open, in its box, the
// row keeping its figure; the edit's own Update is the way out.
TEST(EmptiedEdit, EveryOtherButtonStopsAtTheEmptiedEdit) {
    for (const Emptied& e : kEmptied) {
        const EditCase& c = kEdits[e.edit];
        Member probe;
        ui::Form& shape = emptiedEdit(probe, e);
        std::vector<std::string> pressable;
        for (const Press& p : pressesOf(shape)) {
            ui::Control* b = shape.find(p.button);
            if (b && b != shape.find(c.button) && b->effectivelyEnabled() && b->effectivelyVisible() &&
                !(e.sectionII && std::string(p.button) == "cmdSectionII"))
                pressable.push_back(p.what);
        }
        EXPECT_EQ(pressable, std::vector<std::string>(e.presses.begin(), e.presses.end())) << caseName(c);
        for (const char* what : e.presses) {
            SCOPED_TRACE(caseName(c) + ", " + what);
            Member m;
            ui::Form& f = emptiedEdit(m, e);
            auto& box = f.control<ui::TextBox>(c.box);
            const std::string shown = c.shows(f);
            const auto before = m.files();
            for (const Press& p : pressesOf(f)) {
                if (std::string(p.what) != what) continue;
                p.before(f);
                m.yes.boxes.clear();
                t::click(f.control<ui::CommandButton>(p.button));
            }
            EXPECT_EQ(m.shownBoxes(), std::vector<std::string>{stillOpen(e.what, e.emptyIsZero)});
            ASSERT_EQ(m.loaded(c.form), &f);
            EXPECT_EQ(m.app.focused(), &box) << "the member in the edit's box";
            EXPECT_EQ(c.shows(f), shown) << "the row keeps its figure";
            EXPECT_EQ(box.text(), "");
            EXPECT_NE(f.control<ui::CommandButton>(c.button).caption(), c.closed) << "the edit open";
            EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written";
        }
    }
}

// The form left every way after the refusal, Yes to its question: the set
// keeps the row's figure and the edit open and empty, never a 0 the member
// did not type, and no one is held in; brought back in a program started
// again, a button stops at the edit as before.
TEST(EmptiedEdit, AClosingSavesTheEmptiedEditAsItStands) {
    for (const Emptied& e : kEmptied) {
        const EditCase& c = kEdits[e.edit];
        for (const Way way : {Way::CloseBox, Way::MainCloseBox, Way::FileExit, Way::HandOver}) {
            SCOPED_TRACE(caseName(c) + ", " + nameOf(way));
            Member m;
            ui::Form& f = emptiedEdit(m, e);
            const std::string shown = c.shows(f);
            m.yes.boxes.clear();
            leave(m, f, way, c.next);
            EXPECT_TRUE(left(m, c, way)) << "no one held in";
            EXPECT_EQ(m.yes.formsAsked(e.check), std::vector<std::string>{});
            EXPECT_EQ(m.yes.formsAsked(stillOpen(e.what, e.emptyIsZero)), std::vector<std::string>{});

            // A box typed in and emptied again, where it was saved empty, is
            // no change: nothing is asked, and the set stays as saved.
            const bool asked = m.yes.formsAsked(kSave) == std::vector<std::string>{c.form};

            Restarted again(m, c.road);
            ui::Form* reopened = again.app.loadedForm(c.form);
            ASSERT_TRUE(reopened && reopened->visible());
            EXPECT_EQ(c.shows(*reopened), shown) << "the row's figure as it stood";
            EXPECT_EQ(reopened->control<ui::CommandButton>(c.button).caption() != c.closed, asked)
                << "the edit open as it was saved";
            if (!asked) continue;
            auto& box = reopened->control<ui::TextBox>(c.box);
            EXPECT_EQ(box.text(), "");
            // Section II opened again for an edit of Section II (its Update
            // asks for it), stopped for an edit of Section I.
            again.yes.boxes.clear();
            t::click(reopened->control<ui::CommandButton>("cmdSectionII"));
            if (e.sectionII) {
                EXPECT_EQ(again.yes.formsAsked(stillOpen(e.what, e.emptyIsZero)), std::vector<std::string>{});
                t::click(reopened->control<ui::CommandButton>("cmdFinalSubmit"));
            }
            EXPECT_EQ(again.yes.formsAsked(stillOpen(e.what, e.emptyIsZero)), std::vector<std::string>{c.form});
            EXPECT_EQ(again.app.focused(), &box);
            // A figure and Update finish it.
            t::type(box, c.figure);
            t::click(reopened->control<ui::CommandButton>(c.button));
            EXPECT_EQ(c.shows(*reopened), c.stored);
        }
    }
}


// Two edits open, the town's emptied by a refusal and the state's given a
// figure: the close box's Yes stores the state's figure by its Update and
// keeps the town's edit open and empty, holding no one in.
TEST(EmptiedEdit, AClosingCompletesTheOtherEditsBesideAnEmptiedOne) {
    Member m;
    ui::Form& form = savedReturn(m, kEdits[1]);
    auto& f = avg(form);
    t::click(f.cmdEditForState);
    t::click(f.cmdEditForTown);
    t::type(f.txtAvgCircForPubTown, "abc");
    t::click(f.cmdEditForTown);
    t::type(f.txtAvgCircForState, "600");
    m.yes.boxes.clear();
    t::close(f);
    EXPECT_EQ(m.shownBoxes(), (std::vector<std::string>{kSave, "Partial Save Completed"}));
    ASSERT_EQ(m.loaded("frmavg"), nullptr) << "no one held in";

    Restarted again(m, kAverage);
    auto& g = avg(t::loaded(again.app, "frmavg"));
    EXPECT_EQ(g.txtAvgCircForState.text() + ", total " + g.lblavgpdcir.caption(), "600, total 1600");
    EXPECT_EQ(g.cmdEditForState.caption(), "Edit");
    EXPECT_EQ(g.cmdEditForTown.caption(), "Update");
    EXPECT_EQ(g.txtAvgCircForPubTown.text(), "");
}

}  // namespace
