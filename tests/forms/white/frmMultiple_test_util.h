#pragma once
// What the tests of the multiple-days White Form share: a program folder with a
// copy of the installation, an application answering from a script, a stand-in
// for the certificate dialog, and the hand-over and Section I steps a member
// goes through.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "forms/white/frmMultiple.h"
#include "platform/programs.h"
#include "support/pdftools.h"
#include "support/testsupport.h"
#include "ui/application.h"
#include "ui/testing/testing.h"

namespace multitest {

using vlmtest::pdfText;
using vlmtest::qpdfCheck;
using vlmtest::readBytes;
using vlmtest::writeBytes;

using Entry = forms::frmMultiple::Entry;

// A fresh program folder holding a copy of data/, removed afterwards.
struct ProgramFolder : vlmtest::TempFolder {
    ProgramFolder() : vlmtest::TempFolder("white-multiple") { vlmtest::copyInstallation(path()); }
};


// The certificate dialog as the form sees it: a hidden box naming the form to open.
class AcceptValsStandIn : public ui::Form {
public:
    explicit AcceptValsStandIn(ui::Application& a) : ui::Form(a, "frmAcceptVals") {
        static const ui::ControlSpec plan[] = {
            {ui::Kind::TextBox, "txtFormToCall", -1, "", 0, 0, 1000, 285, "", "visible=0"},
            {ui::Kind::CommandButton, "cmdOK", -1, "", 0, 400, 1000, 375, "OK"},
        };
        build(plan);
    }
};

// Another child window, to switch to and back.
class OtherWindow : public ui::Form {
public:
    explicit OtherWindow(ui::Application& a) : ui::Form(a, "frmOther") {
        static const ui::ControlSpec plan[] = {{ui::Kind::CommandButton, "cmdOK", -1, "", 0, 0, 1000, 375, "OK"}};
        build(plan);
    }
};

// The rows of a grid below its headings, the empty last row included.
inline std::vector<std::vector<std::string>> rowsOf(const ui::Grid& g, int from = 1) {
    std::vector<std::vector<std::string>> out;
    for (int r = from; r < g.rows(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < g.cols(); ++c) row.push_back(g.textMatrix(r, c));
        out.push_back(row);
    }
    return out;
}

inline std::vector<std::string> items(const ui::ListControl& l) {
    std::vector<std::string> out;
    for (int i = 0; i < l.listCount(); ++i) out.push_back(l.list(i));
    return out;
}


// ---- the member's steps, for the headless tests and the walks in real widgets

// Types the figures of a row: values[c] into circulation c's box ("" leaves it).
inline void typeRow(forms::frmMultiple& f, Entry e, const std::vector<std::string>& values) {
    for (size_t c = 0; c < values.size(); ++c)
        if (!values[c].empty()) ui::testing::type(f.box(static_cast<int>(c), e), values[c]);
}

// Ticks the day circulations and submits the choice.
inline void chooseCirculations(forms::frmMultiple& f, const std::vector<int>& days) {
    for (int d : days) ui::testing::check(*f.chkdays[d]);
    ui::testing::click(f.cmdSubmitDays);
}

// Section I for Average, Weekday and Sunday: town 500/400/300, days
// 26/22/4, the issue dates, state 1000/800/600.
inline void sectionOne(forms::frmMultiple& f) {
    chooseCirculations(f, {1, 2});
    typeRow(f, Entry::TownOfPub, {"500", "400", "300"});
    ui::testing::click(f.cmdTownOfPubSubmit);
    typeRow(f, Entry::PubDays, {"26", "22", "4"});
    ui::testing::click(f.cmdSubForNumPubDays);
    ui::testing::click(f.cmdSubmitForDates);
    typeRow(f, Entry::StateOfPub, {"1000", "800", "600"});
    ui::testing::click(f.cmdSubForStateOfPub);
}

// The largest figure a box takes (15 significant digits).
inline const std::string kLargestFigure = "999999999999999";

// Section I for Average alone, with the town and the state of publication at
// `figure` and 26 and 22 publishing days.
inline void sectionOneAverageAt(forms::frmMultiple& f, const std::string& figure) {
    chooseCirculations(f, {1});
    typeRow(f, Entry::TownOfPub, {figure, figure});
    ui::testing::click(f.cmdTownOfPubSubmit);
    typeRow(f, Entry::PubDays, {"26", "22"});
    ui::testing::click(f.cmdSubForNumPubDays);
    ui::testing::click(f.cmdSubmitForDates);
    typeRow(f, Entry::StateOfPub, {figure, figure});
    ui::testing::click(f.cmdSubForStateOfPub);
}

// Adds an other state of a zone with figures per circulation.
inline void addOtherState(forms::frmMultiple& f, const std::string& zone, const std::string& state,
                          const std::vector<std::string>& values) {
    ui::testing::choose(f.cmbSelectZone, zone);
    ui::testing::leave(f.cmbSelectZone);
    ui::testing::choose(f.cmbSelectState, state);
    typeRow(f, Entry::OtherState, values);
    ui::testing::click(f.cmdAddOtherState);
}

// Presses Section II and answers Yes.
inline void openSectionII(forms::frmMultiple& f, ui::testing::ScriptedDialogs& dialogs) {
    dialogs.expect("Please Check all your enteries before proceeding to Section II. After proceeding to Section II "
                   "you won't be able to change any entry in Section I.",
                   "Section II", ui::Icon::None, ui::Answer::Yes);
    ui::testing::click(f.cmdSectionII);
}

// Partial Save, answered OK.
inline void partialSave(forms::frmMultiple& f, ui::testing::ScriptedDialogs& dialogs) {
    dialogs.expect("Do You really want to save the form partially?\r\nThis may take several minutes",
                   "Partial Save", ui::Icon::None, ui::Answer::OK);
    dialogs.expect("Partial Saving Completed", "Partial Saving", ui::Icon::None);
    ui::testing::click(f.cmdPartialSave);
}

class MultipleTest : public ::testing::Test {
protected:
    ProgramFolder folder;
    ui::testing::ScriptedDialogs dialogs;
    std::unique_ptr<ui::Application> app = std::make_unique<ui::Application>(folder.path(), dialogs);

    MultipleTest() {
        app->registerForm<AcceptValsStandIn>("frmAcceptVals");
        app->registerForm<forms::frmMultiple>("frmMultiple");
        app->registerForm<OtherWindow>("frmOther");
    }

    std::string input(const std::string& name) const { return app->inputFolder() + name; }
    forms::frmMultiple& form() { return app->form<forms::frmMultiple>(); }
    bool loaded() const { return app->isLoaded<forms::frmMultiple>(); }

    // The partial-save base of certificate 1005, the current period and an edition.
    std::string base(const std::string& edition = "Kolkata") const {
        return input("1005July-December 2026" + edition + "frmMultiple");
    }

    // The certificate dialog's hand-over (sample certificate 1005; Kolkata is
    // row 9 of certedt.txt), then the form is shown.
    forms::frmMultiple& open(const std::string& arrNum = "9", const std::string& edition = "Kolkata",
                             const std::string& cert = "1005") {
        forms::frmMultiple& f = form();
        f.lblCertNum.setCaption(cert);
        f.txtArrNum.setText(arrNum);
        f.lblTownName.setCaption(edition);
        f.txtPathToIE.setText("/usr/bin/firefox");
        app->dispatch([&] { f.show(); });
        return f;
    }

    // Opening a return that has a saved set: the restore ends with its reminder.
    forms::frmMultiple& reopen(const std::string& arrNum = "9", const std::string& edition = "Kolkata") {
        expectReminder();
        return open(arrNum, edition);
    }

    void expectReminder() {
        dialogs.expect(
            "If you were in SectionII when you last partially saved the form then please press SectionII again", "VLM",
            ui::Icon::Information);
    }

    ui::TextBox& box(int c, Entry e) { return form().box(c, e); }
    void typeRow(Entry e, const std::vector<std::string>& values) { multitest::typeRow(form(), e, values); }
    void chooseCirculations(const std::vector<int>& days) { multitest::chooseCirculations(form(), days); }
    void sectionOne() { multitest::sectionOne(form()); }

    void addOtherState(const std::string& zone, const std::string& state, const std::vector<std::string>& values) {
        multitest::addOtherState(form(), zone, state, values);
    }
    void openSectionII() { multitest::openSectionII(form(), dialogs); }

    // State, district and town as a member picks them: each list is filled when
    // the focus leaves the one before.
    void pickTown(const std::string& state, const std::string& district, const std::string& town) {
        forms::frmMultiple& f = form();
        ui::testing::choose(f.cmbSec2State, state);
        ui::testing::focus(f.cmbSec2District);
        ui::testing::choose(f.cmbSec2District, district);
        ui::testing::focus(f.cmbSec2Town);
        ui::testing::choose(f.cmbSec2Town, town);
    }

    // Picks the town, types its figures (values[c] for circulation c) and presses Add.
    void addTown(const std::string& state, const std::string& district, const std::string& town,
                 const std::vector<std::string>& values) {
        pickTown(state, district, town);
        typeRow(Entry::Section2, values);
        ui::testing::click(form().cmdAddSec2);
    }

    // The Difference of a state and circulation in MSFlexGrid3 ("(none)" without a row).
    std::string difference(const std::string& state, const std::string& circulation) {
        const ui::Grid& g = form().MSFlexGrid3;
        for (int r = 1; r < g.rows(); ++r)
            if (g.textMatrix(r, 0) == state && g.textMatrix(r, 1) == circulation) return g.textMatrix(r, 3);
        return "(none)";
    }

    // The row of MSFlexGrid2 holding the town (0 when none).
    int townRow(const std::string& town) {
        const ui::Grid& g = form().MSFlexGrid2;
        for (int r = 1; r < g.rows(); ++r)
            if (g.textMatrix(r, 2) == town) return r;
        return 0;
    }

    void partialSave() { multitest::partialSave(form(), dialogs); }
};

}  // namespace multitest
