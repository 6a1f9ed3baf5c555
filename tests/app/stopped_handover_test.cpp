// A hand-over that does not go through leaves no filled certificate dialog
// behind: whichever way it stops (a row typed above a list and not added, a
// figure an open edit's check refuses, a save the folder turns away), on the
// White road and on the Yellow one, the member is with the form that stopped
// it, and the next Forms > White Form or Forms > Yellow Form opens an empty
// dialog with the keys in its certificate box. So too where the White form
// that takes the return cannot read its saved work (another copy saving). A certificate typed there as a
// member types it (number, Enter, password, Enter) opens its own return:
// nothing of the stopped attempt reaches a form or answers its question.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "forms/white/frmMultiple.h"
#include "forms/white/frmavg.h"
#include "support/busyfolder.h"
#include "ui/input.h"
#include "whole_program.h"

namespace {

namespace t = ui::testing;
using apptest::Return;
using Entry = forms::frmMultiple::Entry;

const char* const kSave = "Do you want to save the form";
const char* const kNotAdded = "The row typed above the list has not been added yet. Add it, or empty its boxes.";
const char* const kNumbers = "Please enter numerical values";
const char* const kAuditor = "Please select Auditor";

struct Member : apptest::MemberAtDesk {
    ui::Form* loaded(const std::string& name) const { return app.loadedForm(name); }
    std::vector<std::string> shownBoxes() const {
        std::vector<std::string> texts;
        for (const auto& [text, on] : yes.boxes) texts.push_back(text);
        return texts;
    }
};

forms::frmavg& avg(ui::Form& f) { return dynamic_cast<forms::frmavg&>(f); }
forms::frmMultiple& multiple(ui::Form& f) { return dynamic_cast<forms::frmMultiple&>(f); }

// ---- what the member typed on the open return --------------------------------------

// Section I of 1001 (Pune) and Karnataka 150 added.
void avgSectionI(forms::frmavg& f) {
    t::type(f.txtpubdays, "26");
    t::type(f.txtAvgCircForPubTown, "1000");
    t::type(f.txtAvgCircForState, "500");
    t::click(f.cmdTownOfPubSubmit);
    t::choose(f.cmbSelectZone, "Southern Zone");
    t::leave(f.cmbSelectZone);
    t::choose(f.cmbSelectState, "Karnataka");
    t::type(f.txtAvgCircForOtherStates, "150");
    t::click(f.cmdSubmitForOtherStates);
}

// Section I of 1005 (Kolkata) for Average, Weekday and Sunday.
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
}

void chooseOtherState(ui::ComboBox& zone, ui::ComboBox& state, const std::string& name) {
    t::choose(zone, "Southern Zone");
    t::leave(zone);
    t::choose(state, name);
}

// ---- the ways a hand-over stops ------------------------------------------------------

// One way a hand-over stops: the return open, what the member typed on it,
// the return whose hand-over that stops, the box that says so and where it
// leaves the member, and how the member then mends it.
struct Stop {
    const char* what;
    Return held;
    const char* form;  // the form that stops the hand-over
    std::function<void(Member&)> open;
    std::function<void(ui::Form&)> typed;
    const char* menu;  // the menu of the attempt that stops
    Return next;
    bool busy;         // the folder turns the save away while the attempt is submitted
    const char* told;  // the box that stops it
    const char* box;   // where the member is put (nullptr: not looked at)
    std::function<void(ui::Form&)> mend;
    // What the form shows of the held return.
    std::function<std::string(ui::Form&)> shows;
};

void openAverage(Member& m) { m.openWhite({"1001", "GreenAcre@JD26", ""}); }
void openDays(Member& m) { m.openWhite({"1005", "Daybreak@JD26", "Kolkata"}); }

std::string avgShows(ui::Form& f) {
    auto& a = avg(f);
    return a.lblCertNum.caption() + " " + a.lblTownName.caption() + ": days " + a.txtpubdays.text() + ", " +
           a.MSFlexGrid1.textMatrix(1, 0) + " " + a.MSFlexGrid1.textMatrix(1, 1) + ", total " +
           a.lblavgpdcir.caption() + ", unsaved " + (a.unsavedWork() ? "yes" : "no");
}

std::string multipleShows(ui::Form& f) {
    auto& d = multiple(f);
    return d.lblCertNum.caption() + " " + d.lblTownName.caption() + ": town " + d.box(0, Entry::TownOfPub).text() +
           ", total " + d.lblavgpdcir.caption() + ", unsaved " + (d.unsavedWork() ? "yes" : "no");
}

const Stop kStops[] = {
    {"a row waiting above the other states (frmavg)", {"1001", "GreenAcre@JD26", ""}, "frmavg", openAverage,
     [](ui::Form& f) {
         avgSectionI(avg(f));
         chooseOtherState(avg(f).cmbSelectZone, avg(f).cmbSelectState, "Kerala");
         t::type(avg(f).txtAvgCircForOtherStates, "120");
     },
     "mnuwhitefrm", {"1003", "Meridian@JD26", "Jaipur"}, false, kNotAdded, "txtAvgCircForOtherStates",
     [](ui::Form& f) { t::click(avg(f).cmdSubmitForOtherStates); }, avgShows},
    {"a figure an open edit refuses (frmavg)", {"1001", "GreenAcre@JD26", ""}, "frmavg", openAverage,
     [](ui::Form& f) {
         avgSectionI(avg(f));
         t::clickCell(avg(f).MSFlexGrid1, 1, 1);
         t::click(avg(f).cmdEdit);
         t::type(avg(f).txtForEdit, "abc");
     },
     "mnuwhitefrm", {"1003", "Meridian@JD26", "Jaipur"}, false, kNumbers, "txtForEdit",
     [](ui::Form& f) {
         t::type(avg(f).txtForEdit, "170");
         t::click(avg(f).cmdEdit);
     },
     avgShows},
    {"a save the folder turns away (frmavg)", {"1001", "GreenAcre@JD26", ""}, "frmavg", openAverage,
     [](ui::Form& f) { avgSectionI(avg(f)); }, "mnuwhitefrm", {"1003", "Meridian@JD26", "Jaipur"}, true, kSave,
     nullptr, [](ui::Form&) {}, avgShows},
    {"a row waiting above the other states (frmMultiple)", {"1005", "Daybreak@JD26", "Kolkata"}, "frmMultiple",
     openDays,
     [](ui::Form& f) {
         multipleSectionI(multiple(f));
         chooseOtherState(multiple(f).cmbSelectZone, multiple(f).cmbSelectState, "Tamil Nadu");
         t::type(multiple(f).box(0, Entry::OtherState), "200");
     },
     "mnuwhitefrm", {"1005", "Daybreak@JD26", "Siliguri"}, false, kNotAdded, nullptr,
     [](ui::Form& f) { t::click(multiple(f).cmdAddOtherState); }, multipleShows},
    {"a save the folder turns away (frmMultiple)", {"1005", "Daybreak@JD26", "Kolkata"}, "frmMultiple", openDays,
     [](ui::Form& f) { multipleSectionI(multiple(f)); }, "mnuwhitefrm", {"1005", "Daybreak@JD26", "Siliguri"}, true,
     kSave, nullptr, [](ui::Form&) {}, multipleShows},
    {"a row waiting on page 7-1 (the newspaper)", {"1003", "Meridian@JD26", "Lucknow"}, "FRMNP71",
     [](Member& m) {
         m.openYellow({"1003", "Meridian@JD26", "Lucknow"});
         m.show(m.form("FRMNP71"));
     },
     [](ui::Form& f) { t::type(f.control<ui::TextBox>("txt_coverprice"), "6.50"); }, "mnuyellowfrm",
     {"1003", "Meridian@JD26", "Jaipur"}, false, kNotAdded, "txt_coverprice",
     [](ui::Form& f) {
         t::type(f.control<ui::TextBox>("txt_coverprice"), "");
         t::leave(f.control<ui::TextBox>("txt_coverprice"));
     },
     [](ui::Form& f) {
         return "cover price \"" + f.control<ui::TextBox>("txt_coverprice").text() + "\", page 1 of " +
                t::loaded(f.app(), "FRMNP1").control<ui::Label>("lblEdition").caption();
     }},
    {"a check the periodical's certificate owes", {"1001", "GreenAcre@JD26", ""}, "frmYellow",
     [](Member& m) { m.openYellow({"1001", "GreenAcre@JD26", ""}); },
     [](ui::Form& f) {
         auto& auditors = f.control<ui::ComboBox>("cmbPrinterName");
         t::choose(auditors, "Kapoor Iyer and Co - Mumbai");
         t::leave(auditors);
         t::choose(auditors, "Select an Auditor");
     },
     "mnuyellowfrm", {"1002", "Kaleido@JD26", ""}, false, kAuditor, "cmbPrinterName",
     [](ui::Form& f) { t::choose(f.control<ui::ComboBox>("cmbPrinterName"), "Kapoor Iyer and Co - Mumbai"); },
     [](ui::Form& f) {
         return f.control<ui::Label>("lblCertNum").caption() + " " +
                f.control<ui::ComboBox>("cmbPrinterName").text();
     }},
};

// The attempt as the member makes it through the menu and the dialog; where
// `busy`, every folder is kept busy by another copy while its last Submit runs.
void attempt(Member& m, const char* menu, const Return& r, bool busy) {
    t::menu(m.form("frmMainmdi").control<ui::Menu>(menu));
    ui::Form& dlg = m.form("frmAcceptVals");
    auto& submit = dlg.control<ui::CommandButton>("cmdSubmit");
    t::type(dlg.control<ui::TextBox>("txtCertNum"), r.certNo);
    t::click(submit);
    t::type(dlg.control<ui::TextBox>("txtPwd"), r.password);
    std::unique_ptr<vlmtest::FoldersKeptBusy> folders;
    if (*r.edition) {
        t::click(submit);
        for (auto* o : dlg.array<ui::OptionButton>("opt"))
            if (o->visible() && o->caption() == r.edition) t::click(*o);
    }
    if (busy) folders = std::make_unique<vlmtest::FoldersKeptBusy>();
    t::click(submit);
    folders.reset();
    // The Yellow road goes on through the launcher: its first printing centre.
    if (ui::Form* launcher = m.loaded("frmForYellow"); launcher && launcher->visible()) {
        t::click(launcher->control<ui::OptionButton>("opt1", 0));
        t::click(launcher->control<ui::CommandButton>("cmdSubmit"));
    }
}

// Keys as a member types them without looking: into whatever holds the focus.
void typeBlind(Member& m, const std::string& text) {
    ui::Control* at = m.app.focused();
    ASSERT_NE(at, nullptr) << "no control takes the keys";
    if (auto* box = dynamic_cast<ui::TextBox*>(at)) t::type(*box, text);
}
void enterBlind(Member& m) {
    ui::Control* at = m.app.focused();
    ASSERT_NE(at, nullptr) << "no control takes Enter";
    t::key(*at, ui::keys::Return);
}

// The dialog as a fresh opening shows it: the certificate box empty, with the keys.
void expectEmptyDialog(Member& m) {
    ui::Form* dlg = m.loaded("frmAcceptVals");
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->visible());
    EXPECT_EQ(m.app.activeForm(), dlg);
    EXPECT_EQ(dlg->caption(), "Enter Certificate Number");
    auto& number = dlg->control<ui::TextBox>("txtCertNum");
    EXPECT_TRUE(number.visible());
    EXPECT_EQ(number.text(), "");
    EXPECT_EQ(m.app.focused(), &number) << "the keys in the certificate box";
    EXPECT_FALSE(dlg->control<ui::Label>("lblCertNum").visible());
    EXPECT_FALSE(dlg->control<ui::TextBox>("txtPwd").visible());
    for (auto* o : dlg->array<ui::OptionButton>("opt")) EXPECT_FALSE(o->visible()) << o->caption();
}

TEST(StoppedHandOver, TheNextDialogOpensEmptyAndTheKeysTypedThereOpenTheirOwnReturn) {
    for (const Stop& s : kStops) {
        for (const char* menu : {"mnuwhitefrm", "mnuyellowfrm"}) {
            SCOPED_TRACE(std::string(s.what) + ", then " + menu);
            Member m;
            s.open(m);
            ui::Form* held = m.loaded(s.form);
            ASSERT_TRUE(held && held->visible()) << s.form;
            s.typed(*held);

            m.yes.boxes.clear();
            attempt(m, s.menu, s.next, s.busy);
            ASSERT_EQ(m.yes.formsAsked(s.told), std::vector<std::string>{s.form}) 
                << "stopped as the case says: " << ::testing::PrintToString(m.shownBoxes());
            EXPECT_EQ(m.loaded(s.form), held) << "the form keeps its return";
            EXPECT_EQ(m.loaded("frmAcceptVals"), nullptr) << "no filled dialog left behind";
            EXPECT_EQ(m.app.activeForm(), held) << "the member with the form that stopped it";
            if (s.box) {
                EXPECT_EQ(m.app.focused(), &held->control<ui::Control>(s.box));
            }

            s.mend(*held);
            const std::string mended = s.shows(*held);
            m.yes.boxes.clear();
            t::menu(m.form("frmMainmdi").control<ui::Menu>(menu));
            expectEmptyDialog(m);

            // The held return's certificate typed blind, with its edition where it has several.
            typeBlind(m, s.held.certNo);
            enterBlind(m);
            typeBlind(m, s.held.password);
            enterBlind(m);
            if (ui::Form* dlg = m.loaded("frmAcceptVals"); dlg && *s.held.edition) {
                for (auto* o : dlg->array<ui::OptionButton>("opt"))
                    if (o->visible() && o->caption() == s.held.edition) t::click(*o);
                t::click(dlg->control<ui::CommandButton>("cmdSubmit"));
            }
            for (const std::string& box : m.shownBoxes())
                EXPECT_TRUE(box == "Please select Edition" || box == "Please select Edition or Combined Form")
                    << "nothing asked or refused: " << box;
            EXPECT_EQ(m.loaded("frmAcceptVals"), nullptr);
            if (std::string(menu) == "mnuwhitefrm") {
                const bool days = std::string(s.held.certNo) == "1005";
                const std::string white = days ? "frmMultiple" : "frmavg";
                ui::Form* f = m.loaded(white);
                ASSERT_TRUE(f && f->visible()) << white;
                EXPECT_EQ(m.app.activeForm(), f);
                if (white == s.form) {
                    EXPECT_EQ(s.shows(*f), mended) << "the held return's typing as the member left it";
                } else {
                    EXPECT_EQ(f->control<ui::Label>("lblCertNum").caption(), s.held.certNo);
                    EXPECT_EQ(f->control<ui::Label>("lblTownName").caption(),
                              *s.held.edition ? s.held.edition : "Pune");
                }
            } else {
                ui::Form* launcher = m.loaded("frmForYellow");
                ASSERT_TRUE(launcher && launcher->visible());
                EXPECT_EQ(m.app.activeForm(), launcher);
                EXPECT_EQ(launcher->control<ui::Label>("lblCertNum").caption(), s.held.certNo);
                EXPECT_EQ(launcher->control<ui::Label>("lblEdition").caption(),
                          *s.held.edition ? s.held.edition : "Pune");
                EXPECT_EQ(s.shows(*held), mended) << "the held return's form untouched";
            }
        }
    }
}

// A White hand-over stopped because the form that takes the return cannot
// read its saved work: the form that takes it, the one holding a return or
// the other White form; a form holding typing it does not reuse keeps it.
struct NotRead {
    const char* what;
    Return held;
    const char* form;  // the form holding the held return
    std::function<void(Member&)> open;
    std::function<void(ui::Form&)> typed;  // nullptr: nothing typed
    Return next;
    const char* takes;  // the White form the next return goes to
    std::function<std::string(ui::Form&)> shows;
};

const NotRead kNotRead[] = {
    {"the form holding a return takes it (frmavg)", {"1001", "GreenAcre@JD26", ""}, "frmavg", openAverage, nullptr,
     {"1003", "Meridian@JD26", "Jaipur"}, "frmavg", avgShows},
    {"the other White form takes it, frmavg keeps its typing", {"1001", "GreenAcre@JD26", ""}, "frmavg",
     openAverage, [](ui::Form& f) { avgSectionI(avg(f)); }, {"1005", "Daybreak@JD26", "Siliguri"}, "frmMultiple",
     avgShows},
    {"the other White form takes it, frmMultiple keeps its typing", {"1005", "Daybreak@JD26", "Kolkata"},
     "frmMultiple", openDays, [](ui::Form& f) { multipleSectionI(multiple(f)); },
     {"1003", "Meridian@JD26", "Jaipur"}, "frmavg", multipleShows},
};

TEST(StoppedHandOver, ASavedSetNotReadLeavesNoDialogAndTheNextOneOpensEmpty) {
    for (const NotRead& s : kNotRead) {
        SCOPED_TRACE(s.what);
        Member m;
        s.open(m);
        ui::Form* held = m.loaded(s.form);
        ASSERT_TRUE(held && held->visible()) << s.form;
        if (s.typed) s.typed(*held);
        const std::string before = s.shows(*held);

        m.yes.boxes.clear();
        attempt(m, "mnuwhitefrm", s.next, true);
        ASSERT_EQ(m.yes.formsAsked(vlmtest::busyBox("Not read", m.app.inputFolder())).size(), 1u)
            << ::testing::PrintToString(m.shownBoxes());
        EXPECT_EQ(m.loaded("frmAcceptVals"), nullptr) << "no filled dialog left behind";
        if (ui::Form* took = m.loaded(s.takes)) {
            EXPECT_FALSE(took->visible()) << "nothing of the return shown";
        }
        if (s.typed) {
            ASSERT_EQ(m.loaded(s.form), held) << "the form not reused keeps its return";
            EXPECT_EQ(s.shows(*held), before) << "as the member left it";
            EXPECT_EQ(m.app.activeForm(), held) << "the member with it";
        }

        m.yes.boxes.clear();
        t::menu(m.form("frmMainmdi").control<ui::Menu>("mnuwhitefrm"));
        expectEmptyDialog(m);
        typeBlind(m, s.held.certNo);
        enterBlind(m);
        typeBlind(m, s.held.password);
        enterBlind(m);
        if (ui::Form* dlg = m.loaded("frmAcceptVals"); dlg && *s.held.edition) {
            for (auto* o : dlg->array<ui::OptionButton>("opt"))
                if (o->visible() && o->caption() == s.held.edition) t::click(*o);
            t::click(dlg->control<ui::CommandButton>("cmdSubmit"));
        }
        for (const std::string& box : m.shownBoxes())
            EXPECT_TRUE(box == "Please select Edition" || box == "Please select Edition or Combined Form")
                << "nothing asked or refused: " << box;
        EXPECT_EQ(m.loaded("frmAcceptVals"), nullptr);
        ui::Form* f = m.loaded(s.form);
        ASSERT_TRUE(f && f->visible()) << s.form;
        EXPECT_EQ(m.app.activeForm(), f);
        EXPECT_EQ(s.shows(*f), before) << "the held return as the member left it";
    }
}

}  // namespace
