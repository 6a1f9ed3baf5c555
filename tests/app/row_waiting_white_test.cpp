// A row typed above one of the White Forms' lists (another state with its
// zone, or a town of Section II with its state and district) and not added:
// Section II, Final Submit and every closing's Yes meet it before they ask or
// write anything, tell the member so and put them in the row's box; once
// added, the row reaches the record, the printable copy and the PDF. A set
// saved with such a row brings it back whole, its lists chosen as they were.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "forms/white/frmMultiple.h"
#include "forms/white/frmavg.h"
#include "forms/white/register.h"
#include "shell/register.h"
#include "support/pdftools.h"
#include "whole_program.h"

namespace {

namespace t = ui::testing;
using apptest::Return;
using Entry = forms::frmMultiple::Entry;

const char* const kNotAdded = "The row typed above the list has not been added yet. Add it, or empty its boxes.";
// A row above a list whose Add is greyed for good (the other states once
// Section II is open): the member is never sent to that Add.
const char* const kListClosed = "The row typed above the list can no longer be added to it. Empty its boxes.";
const char* const kSave = "Do you want to save the form";
const std::set<std::string> kRoadBoxes = {"Do you really want to exit the Application?", "Please select Edition"};

const Return kAverage{"1001", "GreenAcre@JD26", ""};          // frmavg, Pune (Maharashtra), threshold 100
const Return kAverageNext{"1004", "Lantern@JD26", "Bhopal"};  // frmavg
const Return kDays{"1005", "Daybreak@JD26", "Kolkata"};       // frmMultiple, West Bengal, threshold 100
const Return kDaysNext{"1005", "Daybreak@JD26", "Siliguri"};  // frmMultiple

struct Member : apptest::MemberAtDesk {
    ui::Form* loaded(const std::string& name) const { return app.loadedForm(name); }
    std::vector<std::string> shownBoxes() const {
        std::vector<std::string> shown;
        for (const auto& [text, form] : yes.boxes)
            if (!kRoadBoxes.count(text)) shown.push_back(text);
        return shown;
    }
    std::string document(const std::string& name) const { return out + "/" + name; }
};

// The program started again on the same installation, the return opened
// through the certificate dialog.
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

forms::frmavg& avg(ui::Form& f) { return dynamic_cast<forms::frmavg&>(f); }
forms::frmMultiple& multiple(ui::Form& f) { return dynamic_cast<forms::frmMultiple&>(f); }

// ---- the average form: Pune 1000, Maharashtra 500, Karnataka 300 -----------------

void avgSectionI(forms::frmavg& f) {
    t::type(f.txtpubdays, "26");
    t::type(f.txtAvgCircForPubTown, "1000");
    t::type(f.txtAvgCircForState, "500");
    t::click(f.cmdTownOfPubSubmit);
    t::choose(f.cmbSelectZone, "Southern Zone");
    t::leave(f.cmbSelectZone);
    t::choose(f.cmbSelectState, "Karnataka");
    t::type(f.txtAvgCircForOtherStates, "300");
    t::click(f.cmdSubmitForOtherStates);
}

void avgOtherRow(forms::frmavg& f) {
    t::choose(f.cmbSelectZone, "Southern Zone");
    t::leave(f.cmbSelectZone);
    t::choose(f.cmbSelectState, "Kerala");
    t::type(f.txtAvgCircForOtherStates, "120");
}

void avgTownRow(forms::frmavg& f, const std::string& state, const std::string& district, const std::string& town,
                const std::string& figure) {
    t::choose(f.cmbSec2State, state);
    t::leave(f.cmbSec2State);
    t::choose(f.cmbSec2District, district);
    t::leave(f.cmbSec2District);
    t::choose(f.cmbSec2Town, town);
    t::type(f.txtSec2AvgCirc, figure);
}

// Section II and Maharashtra broken down in full.
void avgSectionII(forms::frmavg& f) {
    t::click(f.cmdSectionII);
    avgTownRow(f, "Maharashtra", "Pune", "Pune", "1000");
    t::click(f.cmdAddSec2);
    avgTownRow(f, "Maharashtra", "Pune", "Baramati", "500");
    t::click(f.cmdAddSec2);
}

// ---- the multiple-days form: Average, Weekday, Sunday; Kerala 450 ------------------

void multipleSectionI(forms::frmMultiple& f) {
    auto row = [&f](Entry e, std::vector<std::string> values) {
        for (size_t c = 0; c < values.size(); ++c) t::type(f.box(static_cast<int>(c), e), values[c]);
    };
    t::check(*f.chkdays[1]);
    t::check(*f.chkdays[2]);
    t::click(f.cmdSubmitDays);
    row(Entry::TownOfPub, {"500", "400", "300"});
    t::click(f.cmdTownOfPubSubmit);
    row(Entry::PubDays, {"26", "22", "4"});
    t::click(f.cmdSubForNumPubDays);
    t::click(f.cmdSubmitForDates);
    row(Entry::StateOfPub, {"1000", "800", "600"});
    t::click(f.cmdSubForStateOfPub);
    t::choose(f.cmbSelectZone, "Southern Zone");
    t::leave(f.cmbSelectZone);
    t::choose(f.cmbSelectState, "Kerala");
    t::type(f.box(0, Entry::OtherState), "450");
    t::click(f.cmdAddOtherState);
}

void multipleOtherRow(forms::frmMultiple& f) {
    t::choose(f.cmbSelectZone, "Southern Zone");
    t::leave(f.cmbSelectZone);
    t::choose(f.cmbSelectState, "Karnataka");
    t::type(f.box(0, Entry::OtherState), "300");
}

void multipleTownRow(forms::frmMultiple& f, const std::string& state, const std::string& district,
                     const std::string& town, const std::vector<std::string>& figures) {
    t::choose(f.cmbSec2State, state);
    t::leave(f.cmbSec2State);
    t::choose(f.cmbSec2District, district);
    t::leave(f.cmbSec2District);
    t::choose(f.cmbSec2Town, town);
    for (size_t c = 0; c < figures.size(); ++c) t::type(f.box(static_cast<int>(c), Entry::Section2), figures[c]);
}

// Section II and West Bengal broken down in full.
void multipleSectionII(forms::frmMultiple& f) {
    t::click(f.cmdSectionII);
    multipleTownRow(f, "West Bengal", "Kolkata", "Kolkata", {"500", "400", "300"});
    t::click(f.cmdAddSec2);
    multipleTownRow(f, "West Bengal", "Howrah", "Howrah", {"700", "500", "400"});
    t::click(f.cmdAddSec2);
    multipleTownRow(f, "West Bengal", "Kolkata", "Other Places", {"300", "300", "200"});
    t::click(f.cmdAddSec2);
}

// One row above a White Form's list.
struct RowCase {
    const char* what;
    const char* form;
    Return road, next;
    const char* key;                        // the return's file key
    const char* documents;                  // what the documents' names end with before ".htm"/".pdf"
    std::function<void(ui::Form&)> stage;   // the return as far as the row's list
    std::function<void(ui::Form&)> row;     // the row typed, its Add not pressed
    const char* add;                        // its Add
    std::function<void(ui::Form&)> rest;    // from the row's list to a return ready to submit
    const char* box;                        // where the row's figure is typed (frmMultiple: its Average box)
    const char* figure;                     // what it holds
    std::vector<std::pair<const char*, const char*>> lists;  // its lists and what they show
    const char* named;                      // what the documents name of the row
};

const RowCase kRows[] = {
    {"another state", "frmavg", kAverage, kAverageNext, "1001July-December 2026Pune", "Avg",
     [](ui::Form& f) { avgSectionI(avg(f)); }, [](ui::Form& f) { avgOtherRow(avg(f)); }, "cmdSubmitForOtherStates",
     [](ui::Form& f) { avgSectionII(avg(f)); }, "txtAvgCircForOtherStates", "120",
     {{"cmbSelectZone", "Southern Zone"}, {"cmbSelectState", "Kerala"}}, "Kerala"},
    {"a town of Section II", "frmavg", kAverage, kAverageNext, "1001July-December 2026Pune", "Avg",
     [](ui::Form& f) {
         avgSectionI(avg(f));
         avgSectionII(avg(f));
     },
     [](ui::Form& f) { avgTownRow(avg(f), "Karnataka", "Bengaluru Urban", "Bengaluru", "150"); }, "cmdAddSec2",
     [](ui::Form&) {}, "txtSec2AvgCirc", "150",
     {{"cmbSec2State", "Karnataka"}, {"cmbSec2District", "Bengaluru Urban"}, {"cmbSec2Town", "Bengaluru"}},
     "Bengaluru"},
    {"another state", "frmMultiple", kDays, kDaysNext, "1005July-December 2026Kolkata", "Multi",
     [](ui::Form& f) { multipleSectionI(multiple(f)); }, [](ui::Form& f) { multipleOtherRow(multiple(f)); },
     "cmdAddOtherState", [](ui::Form& f) { multipleSectionII(multiple(f)); }, nullptr, "300",
     {{"cmbSelectZone", "Southern Zone"}, {"cmbSelectState", "Karnataka"}}, "Karnataka"},
    {"a town of Section II", "frmMultiple", kDays, kDaysNext, "1005July-December 2026Kolkata", "Multi",
     [](ui::Form& f) {
         multipleSectionI(multiple(f));
         multipleSectionII(multiple(f));
     },
     [](ui::Form& f) { multipleTownRow(multiple(f), "Kerala", "Ernakulam", "Kochi", {"450", "", "300"}); }, "cmdAddSec2",
     [](ui::Form&) {}, nullptr, "450",
     {{"cmbSec2State", "Kerala"}, {"cmbSec2District", "Ernakulam"}, {"cmbSec2Town", "Kochi"}}, "Kochi"},
};

std::string caseName(const RowCase& c) { return std::string(c.form) + ", " + c.what; }

// The box the row's figure is typed into first.
ui::TextBox& rowBox(ui::Form& f, const RowCase& c) {
    if (std::string(c.form) == "frmMultiple")
        return multiple(f).box(0, std::string(c.add) == "cmdAddOtherState" ? Entry::OtherState : Entry::Section2);
    return f.control<ui::TextBox>(c.box);
}

ui::Form& opened(Member& m, const RowCase& c) {
    m.openWhite(c.road);
    ui::Form* f = m.loaded(c.form);
    if (!f || !f->visible()) throw std::logic_error(std::string(c.form) + " not opened");
    return *f;
}

// The ways a row waiting is met.
enum class Way { SectionII, FinalSubmit, CloseBox, MainCloseBox, FileExit, HandOver };
const char* nameOf(Way w) {
    switch (w) {
    case Way::SectionII: return "Section II";
    case Way::FinalSubmit: return "Final Submit";
    case Way::CloseBox: return "its close box";
    case Way::MainCloseBox: return "the main window's close box";
    case Way::FileExit: return "File > Exit";
    case Way::HandOver: return "another return opened";
    }
    return "";
}

void meet(Member& m, ui::Form& f, Way way, const RowCase& c) {
    switch (way) {
    case Way::SectionII: t::click(f.control<ui::CommandButton>("cmdSectionII")); return;
    case Way::FinalSubmit: t::click(f.control<ui::CommandButton>("cmdFinalSubmit")); return;
    case Way::CloseBox: t::close(f); return;
    case Way::MainCloseBox: t::close(m.form("frmMainmdi")); return;
    case Way::FileExit: t::menu(m.form("frmMainmdi").control<ui::Menu>("mnuExit")); return;
    case Way::HandOver: m.openWhite(c.next); return;
    }
}

// Every row × every way it is met: the box about the row (after the save
// question, for a closing) and nothing else, nothing written, the form kept
// with the row as typed and the member in the row's box.
TEST(WhiteRowWaiting, StopsSectionIIFinalSubmitAndEveryClosingBeforeAnythingIsWritten) {
    for (const RowCase& c : kRows) {
        for (const Way way :
             {Way::SectionII, Way::FinalSubmit, Way::CloseBox, Way::MainCloseBox, Way::FileExit, Way::HandOver}) {
            SCOPED_TRACE(caseName(c) + ", " + nameOf(way));
            Member m;
            ui::Form& f = opened(m, c);
            c.stage(f);
            // The multiple-days form's Section II is pressed once: its town
            // rows never meet it.
            if (way == Way::SectionII && !f.control<ui::CommandButton>("cmdSectionII").effectivelyEnabled()) continue;
            // Final Submit is met with the rest of the return ready; the row
            // above the other states' list is typed there in Section II.
            if (way == Way::FinalSubmit) c.rest(f);
            c.row(f);
            auto& box = rowBox(f, c);
            ASSERT_EQ(box.text(), c.figure);
            const auto before = m.files();
            m.yes.boxes.clear();
            meet(m, f, way, c);
            const bool closing = way != Way::SectionII && way != Way::FinalSubmit;
            const bool addGreyed = !f.control<ui::CommandButton>(c.add).enabled();
            const char* const notAdded = addGreyed ? kListClosed : kNotAdded;
            const std::vector<std::string> told =
                closing ? std::vector<std::string>{kSave, notAdded} : std::vector<std::string>{notAdded};
            EXPECT_EQ(m.shownBoxes(), told);
            EXPECT_EQ(m.yes.formsAsked(notAdded), std::vector<std::string>{c.form}) << "told with its form in front";
            ASSERT_FALSE(m.app.ended());
            ASSERT_EQ(m.loaded(c.form), &f);
            EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written";
            EXPECT_EQ(m.app.activeForm(), &f);
            EXPECT_EQ(m.app.focused(), &box) << "the member in the row's box";
            EXPECT_EQ(box.text(), c.figure);
            for (const auto& [list, shows] : c.lists) EXPECT_EQ(f.control<ui::ComboBox>(list).text(), shows);
        }
    }
}

// The row added, the return submitted: the record, the printable copy and the
// PDF name it.
TEST(WhiteRowWaiting, TheRowAddedReachesEveryDocument) {
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(caseName(c));
        Member m;
        ui::Form& f = opened(m, c);
        c.stage(f);
        c.row(f);
        t::click(f.control<ui::CommandButton>(c.add));
        EXPECT_FALSE(dynamic_cast<const forms::common::HoldsReturn&>(f).rowNotAdded()) << "every box of the row emptied";
        c.rest(f);
        m.yes.boxes.clear();
        t::click(f.control<ui::CommandButton>("cmdFinalSubmit"));
        EXPECT_EQ(m.yes.formsAsked(kNotAdded), std::vector<std::string>{});
        const std::string base = std::string(c.key) + c.documents;
        for (const std::string& doc : {base + ".htm", base + "ToPrint.htm"})
            EXPECT_NE(vlmtest::readBytes(m.document(doc)).find(c.named), std::string::npos) << doc;
        EXPECT_NE(vlmtest::pdfText(m.document(base + "ToPrint.pdf")).find(c.named), std::string::npos);
    }
}

// The member passes through the row's lists again, each left as chosen: the
// row stays whole, and its Add adds it as typed.
TEST(WhiteRowWaiting, ListsPassedThroughAgainKeepTheRowWhole) {
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(caseName(c));
        Member m;
        ui::Form& f = opened(m, c);
        c.stage(f);
        c.row(f);
        for (const auto& [list, shows] : c.lists) {
            auto& l = f.control<ui::ComboBox>(list);
            t::focus(l);
            t::leave(l);
        }
        for (const auto& [list, shows] : c.lists) EXPECT_EQ(f.control<ui::ComboBox>(list).text(), shows);
        m.yes.boxes.clear();
        t::click(f.control<ui::CommandButton>(c.add));
        EXPECT_EQ(m.shownBoxes(), std::vector<std::string>{});
        EXPECT_EQ(rowBox(f, c).text(), "") << "added";
    }
}

// A new choice fills the lists after it afresh, whatever they were left with
// before: a district of one name in two states lists the towns of the state
// chosen last.
TEST(WhiteRowWaiting, ANewChoiceFillsTheListsAfterItAfresh) {
    Member m;
    vlmtest::writeBytes(m.program + "/inputfiles/AreaDistMstSouth.txt",
                        vlmtest::readBytes(m.program + "/inputfiles/AreaDistMstSouth.txt") +
                            "Karnataka,Pune,Hubli Cantonment\r\n");
    auto& f = avg(opened(m, kRows[1]));
    avgSectionI(f);
    avgSectionII(f);
    avgTownRow(f, "Karnataka", "Pune", "Hubli Cantonment", "150");
    EXPECT_EQ(f.cmbSec2Town.text(), "Hubli Cantonment");
    t::click(f.cmdAddSec2);
    EXPECT_EQ(f.txtSec2AvgCirc.text(), "") << "added";
}

// The form's Partial Save with a row waiting, the form closed: the program
// started again shows the row whole (its lists chosen, its figure typed), and
// its Add adds it.
TEST(WhiteRowWaiting, ASetSavedWithARowWaitingBringsItBackWhole) {
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(caseName(c));
        Member m;
        ui::Form& f = opened(m, c);
        c.stage(f);
        c.row(f);
        t::click(f.control<ui::CommandButton>("cmdPartialSave"));
        m.yes.boxes.clear();
        t::close(f);
        EXPECT_EQ(m.loaded(c.form), nullptr);

        Restarted again(m, c.road);
        ui::Form* reopened = again.app.loadedForm(c.form);
        ASSERT_TRUE(reopened && reopened->visible());
        EXPECT_EQ(rowBox(*reopened, c).text(), c.figure);
        for (const auto& [list, shows] : c.lists) EXPECT_EQ(reopened->control<ui::ComboBox>(list).text(), shows);
        const ui::Grid& grid = reopened->control<ui::Grid>(std::string(c.add) == "cmdAddSec2" ? "MSFlexGrid2"
                                                                                            : "MSFlexGrid1");
        const int rows = grid.rows();
        again.yes.boxes.clear();
        t::click(reopened->control<ui::CommandButton>(c.add));
        EXPECT_EQ(grid.rows(), rows + 1) << "added";
        bool named = false;
        for (int r = 1; r < grid.rows(); ++r)
            for (int k = 0; k < grid.cols(); ++k) named = named || grid.textMatrix(r, k) == c.named;
        EXPECT_TRUE(named);
        EXPECT_EQ(rowBox(*reopened, c).text(), "");
    }
}

// A set that holds a row's figure without its lists' choices (as sets were
// saved before they kept them) brings none of the row back: no figure stands
// without what it was typed for.
TEST(WhiteRowWaiting, ARowTheSetKeepsInPartComesBackEmpty) {
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(caseName(c));
        Member m;
        ui::Form& f = opened(m, c);
        c.stage(f);
        c.row(f);
        t::click(f.control<ui::CommandButton>("cmdPartialSave"));
        t::close(f);
        const std::string path = m.program + "/inputfiles/" + c.key + c.form + "TextBoxes.txt";
        std::string text = vlmtest::readBytes(path);
        const size_t at = text.find("\r\ntxtRowKept=");
        ASSERT_NE(at, std::string::npos);
        text.erase(at, text.find("\r\n", at + 2) - at);
        vlmtest::writeBytes(path, text);

        Restarted again(m, c.road);
        ui::Form* reopened = again.app.loadedForm(c.form);
        ASSERT_TRUE(reopened && reopened->visible());
        EXPECT_EQ(rowBox(*reopened, c).text(), "");
        EXPECT_FALSE(dynamic_cast<const forms::common::HoldsReturn&>(*reopened).rowNotAdded());
    }
}

// A row Add would refuse: what Section II, Final Submit and a closing's Yes
// tell of it is what Add says, in Add's own words, and the member is put in
// the box or list the refusal is about. Add then says the same.
std::string refusedRow(const std::string& add) {
    return "The row typed above the list has not been added yet, and Add would refuse it: \"" + add +
           "\". Change the row and add it, or empty its boxes.";
}

struct RefusedCase {
    const char* what;
    const char* form;
    Return road;
    std::function<void(ui::Form&)> stage;  // the return as far as the row's list
    std::function<void(ui::Form&)> row;    // the row typed, its Add not pressed
    const char* add;
    const char* addSays;                   // what Add says of it
    std::function<ui::Control&(ui::Form&)> concerned;  // where the member is put
};

ui::Control& named(ui::Form& f, const char* name) { return *f.find(name); }

const RefusedCase kRefused[] = {
    {"a state already in the list", "frmavg", kAverage, [](ui::Form& f) { avgSectionI(avg(f)); },
     [](ui::Form& f) {
         auto& a = avg(f);
         t::choose(a.cmbSelectZone, "Southern Zone");
         t::leave(a.cmbSelectZone);
         t::choose(a.cmbSelectState, "Karnataka");
         t::type(a.txtAvgCircForOtherStates, "90");
     },
     "cmdSubmitForOtherStates", "You have already entered value for Karnataka",
     [](ui::Form& f) -> ui::Control& { return named(f, "cmbSelectState"); }},
    {"no state chosen", "frmavg", kAverage, [](ui::Form& f) { avgSectionI(avg(f)); },
     [](ui::Form& f) {
         auto& a = avg(f);
         t::choose(a.cmbSelectZone, "Southern Zone");
         t::leave(a.cmbSelectZone);
         t::choose(a.cmbSelectState, "Select a State");
         t::type(a.txtAvgCircForOtherStates, "90");
     },
     "cmdSubmitForOtherStates", "Please select a State",
     [](ui::Form& f) -> ui::Control& { return named(f, "cmbSelectState"); }},
    {"a figure that is none", "frmavg", kAverage, [](ui::Form& f) { avgSectionI(avg(f)); },
     [](ui::Form& f) {
         avgOtherRow(avg(f));
         t::type(avg(f).txtAvgCircForOtherStates, "12a");
     },
     "cmdSubmitForOtherStates", "Please enter numerical values only",
     [](ui::Form& f) -> ui::Control& { return named(f, "txtAvgCircForOtherStates"); }},
    {"a town already in the list", "frmavg", kAverage,
     [](ui::Form& f) {
         avgSectionI(avg(f));
         avgSectionII(avg(f));
     },
     [](ui::Form& f) { avgTownRow(avg(f), "Maharashtra", "Pune", "Baramati", "100"); }, "cmdAddSec2",
     "You have already entered value for Baramati",
     [](ui::Form& f) -> ui::Control& { return named(f, "cmbSec2Town"); }},
    {"a town figure above the state's difference", "frmavg", kAverage,
     [](ui::Form& f) {
         avgSectionI(avg(f));
         avgSectionII(avg(f));
     },
     [](ui::Form& f) { avgTownRow(avg(f), "Karnataka", "Bengaluru Urban", "Bengaluru", "400"); }, "cmdAddSec2",
     "You cannot enter value more than 300",
     [](ui::Form& f) -> ui::Control& { return named(f, "txtSec2AvgCirc"); }},
    {"a town figure below the threshold", "frmavg", kAverage,
     [](ui::Form& f) {
         avgSectionI(avg(f));
         avgSectionII(avg(f));
     },
     [](ui::Form& f) { avgTownRow(avg(f), "Karnataka", "Bengaluru Urban", "Bengaluru", "50"); }, "cmdAddSec2",
     "You cannot enter value less than 100",
     [](ui::Form& f) -> ui::Control& { return named(f, "txtSec2AvgCirc"); }},
    {"a state already in the list", "frmMultiple", kDays, [](ui::Form& f) { multipleSectionI(multiple(f)); },
     [](ui::Form& f) {
         auto& m = multiple(f);
         t::choose(m.cmbSelectZone, "Southern Zone");
         t::leave(m.cmbSelectZone);
         t::choose(m.cmbSelectState, "Kerala");
         t::type(m.box(0, Entry::OtherState), "90");
     },
     "cmdAddOtherState", "You have already entered value for Kerala",
     [](ui::Form& f) -> ui::Control& { return named(f, "cmbSelectState"); }},
    {"the town of publication not at its figure", "frmMultiple", kDays,
     [](ui::Form& f) {
         multipleSectionI(multiple(f));
         t::click(multiple(f).cmdSectionII);
     },
     [](ui::Form& f) { multipleTownRow(multiple(f), "West Bengal", "Kolkata", "Kolkata", {"600", "400", "300"}); },
     "cmdAddSec2", "You cannot enter value  600. It has to be equal to 500",
     [](ui::Form& f) -> ui::Control& { return multiple(f).box(0, Entry::Section2); }},
    {"a town already in the list", "frmMultiple", kDays, [](ui::Form& f) {
         multipleSectionI(multiple(f));
         multipleSectionII(multiple(f));
     },
     [](ui::Form& f) { multipleTownRow(multiple(f), "West Bengal", "Howrah", "Howrah", {"300"}); }, "cmdAddSec2",
     "You have already entered value for West Bengal -> Howrah -> Howrah",
     [](ui::Form& f) -> ui::Control& { return named(f, "cmbSec2Town"); }},
    {"a town figure below the threshold", "frmMultiple", kDays, [](ui::Form& f) {
         multipleSectionI(multiple(f));
         multipleSectionII(multiple(f));
     },
     [](ui::Form& f) { multipleTownRow(multiple(f), "Kerala", "Ernakulam", "Kochi", {"50"}); }, "cmdAddSec2",
     "You cannot enter value less than 100",
     [](ui::Form& f) -> ui::Control& { return multiple(f).box(0, Entry::Section2); }},
};

TEST(WhiteRowWaiting, ARowAddWouldRefuseIsToldInAddsWordsWithTheMemberInTheBoxConcerned) {
    for (const RefusedCase& c : kRefused) {
        const bool sectionII = std::string(c.add) == "cmdAddSec2";
        for (const Way way : {sectionII ? Way::FinalSubmit : Way::SectionII, Way::CloseBox}) {
            SCOPED_TRACE(std::string(c.form) + ", " + c.what + ", " + nameOf(way));
            Member m;
            m.openWhite(c.road);
            ui::Form* opened = m.loaded(c.form);
            ASSERT_TRUE(opened && opened->visible());
            ui::Form& f = *opened;
            c.stage(f);
            c.row(f);
            const auto before = m.files();
            m.yes.boxes.clear();
            meet(m, f, way, RowCase{});
            const std::string told = refusedRow(c.addSays);
            const std::vector<std::string> shown =
                way == Way::CloseBox ? std::vector<std::string>{kSave, told} : std::vector<std::string>{told};
            EXPECT_EQ(m.shownBoxes(), shown);
            EXPECT_EQ(m.yes.formsAsked(told), std::vector<std::string>{c.form}) << "told with its form in front";
            ASSERT_EQ(m.loaded(c.form), &f);
            EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written";
            EXPECT_EQ(m.app.focused(), &c.concerned(f)) << "the member in the box concerned";
            // Add says the same.
            m.yes.boxes.clear();
            t::click(f.control<ui::CommandButton>(c.add));
            EXPECT_EQ(m.shownBoxes(), std::vector<std::string>{c.addSays});
        }
    }
}

}  // namespace
