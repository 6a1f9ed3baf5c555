// A form left as the member leaves it, on the roads walked from the main menu,
// the certificate dialog and the launcher: a control only entered never keeps
// the member in; a check a control still owes, when the member went to another
// window, runs before the form is saved; a check that puts the member back,
// wherever on its form, stops the leaving with nothing asked or saved, and once
// told the member is not held again; the program's exit leaves the member's
// control before it asks any form; a figure the member deleted is asked about;
// a hand-over asks about the forms the next return reuses and leaves the others
// as the member left them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "forms/annexures/frmYellow5.h"
#include "support/busyfolder.h"
#include "support/testsupport.h"
#include "whole_program.h"

namespace {

namespace fs = std::filesystem;
namespace t = ui::testing;

const std::string kPeriod = "July-December 2026";
const char* const kSave = "Do you want to save the form";
const char* const kConfirmExit = "Do you really want to exit the Application?";

using apptest::Return;

const Return kNewspaper{"1003", "Meridian@JD26", "Lucknow"};
const Return kNewspaperJaipur{"1003", "Meridian@JD26", "Jaipur"};
const Return kMonthly{"1001", "GreenAcre@JD26", ""};
const Return kMagazine{"1002", "Kaleido@JD26", ""};
const Return kWeekly{"1004", "Lantern@JD26", "Bhopal"};

const std::string kNewspaperKey = "1003" + kPeriod + "LucknowLucknowDailyAverage";
const std::string kMonthlyKey = "1001" + kPeriod + "PunePuneMonthlyAverage";

// The boxes a member meets on these roads that are no check of theirs.
const std::set<std::string> kRoadBoxes = {kConfirmExit, "Please select Edition or Combined Form",
                                          "Please select Edition"};

struct Member : apptest::MemberAtDesk {
    ui::Form& mainWindow() { return *app.formByName("frmMainmdi"); }
    ui::Form* loaded(const std::string& name) const { return app.loadedForm(name); }

    // The periodical's certificate submitted from its saved entries and the
    // facsimile order saved: the schemes page is in front.
    void walkToAnnexures() {
        for (const char* suffix : {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                                   "Gridvals.txt", "List.txt", "checkbox.txt", "dtpicker.txt"})
            fs::copy_file(std::string(VLM_FIXTURES_DIR) + "/yellow/entry_set_" + suffix,
                          input(kMonthlyKey + "frmYellow" + suffix), fs::copy_options::overwrite_existing);
        openYellow(kMonthly);
        ui::Form& yellow = *loaded("frmYellow");
        yellow.control<ui::TextBox>("txtPathToIE").setText(browser());
        t::click(yellow.control<ui::CommandButton>("cmdSubmit"));
        ui::Form& order = *loaded("facsimile");
        const std::pair<const char*, const char*> entries[] = {
            {"txtDate", "12/01/2027"}, {"yCop", "2"}, {"repName", "A. Rao"}, {"repAddr1", "7 Model Colony"},
            {"email", "rao@example.org"}};
        for (const auto& [box, text] : entries) t::type(order.control<ui::TextBox>(box), text);
        t::click(order.control<ui::CommandButton>("cmdSave"));
    }

    // The boxes shown since the last clear that are no part of the road.
    std::vector<std::string> checks() const {
        std::vector<std::string> shown;
        for (const auto& [text, form] : yes.boxes)
            if (!kRoadBoxes.count(text)) shown.push_back(text);
        return shown;
    }
};

enum class Way { CloseBox, MainCloseBox, FileExit, HandOver };
const Way kWays[] = {Way::CloseBox, Way::MainCloseBox, Way::FileExit, Way::HandOver};
const char* nameOf(Way w) {
    switch (w) {
    case Way::CloseBox: return "its close box";
    case Way::MainCloseBox: return "the main window's close box";
    case Way::FileExit: return "File > Exit";
    case Way::HandOver: return "another return opened";
    }
    return "";
}

// Leaves `form` that way; `next` is the return the hand-over opens.
void leave(Member& m, const std::string& form, Way way, const Return& next) {
    switch (way) {
    case Way::CloseBox: t::close(*m.loaded(form)); return;
    case Way::MainCloseBox: t::close(m.mainWindow()); return;
    case Way::FileExit: t::menu(m.mainWindow().control<ui::Menu>("mnuExit")); return;
    case Way::HandOver:
        if (form == "frmavg") m.openWhite(next);
        else m.openYellow(next);
        return;
    }
}

// Whether the form went that way: closed, the program ended, or (a hand-over)
// the form holds the next return or is gone.
bool left(const Member& m, const std::string& form, Way way, const Return& next) {
    if (way == Way::MainCloseBox || way == Way::FileExit) return m.app.ended();
    if (way == Way::CloseBox) return m.loaded(form) == nullptr;
    // The next return's road in front.
    const ui::Form* f = m.app.activeForm();
    const auto* edition = f ? dynamic_cast<const ui::Label*>(f->find("lblEdition")) : nullptr;
    return f && f->find("lblCertNum") && f->control<ui::Label>("lblCertNum").caption() == next.certNo &&
           (*next.edition == 0 || !edition || edition->caption() == next.edition);
}

// The return the hand-over away from a form opens.
const Return& nextFor(const std::string& form) {
    if (form.rfind("FRMNP", 0) == 0) return kNewspaperJaipur;
    return kWeekly;
}

ui::Control& controlOf(ui::Form& f, const char* name, int index) {
    if (auto* entry = dynamic_cast<forms::frmYellow5*>(&f)) return entry->box(name);
    return index < 0 ? *f.find(name) : *f.find(name, index);
}

// A form of a return reached on its road, the newspaper's later pages shown
// as their Next shows them.
ui::Form& reach(Member& m, const std::string& form) {
    if (form == "frmYellow5") {
        m.walkToAnnexures();
    } else if (form.rfind("FRMNP", 0) == 0) {
        m.openYellow(kNewspaper);
    } else {
        m.openYellow(kMonthly);
    }
    ui::Form& f = *m.app.formByName(form);
    if (!f.visible()) m.app.dispatch([&] { f.show(); });
    return f;
}

// An auditor chosen in the form's list, Tab, then back into the list and its
// prompt chosen: the list is left owing its check. The list is returned.
ui::ComboBox& oweAuditorCheck(ui::Form& f) {
    auto& auditors = f.control<ui::ComboBox>("cmbPrinterName");
    t::choose(auditors, "Kapoor Iyer and Co - Mumbai");
    t::leave(auditors);
    t::choose(auditors, "Select an Auditor");
    EXPECT_EQ(f.app().focused(), &auditors);
    return auditors;
}

// A control only entered, typing nothing, never keeps the member in: every
// way out goes on, with no check and nothing asked or written; the same where
// the form empties the box's "0" as the focus arrives.
TEST(WalkingOut, AControlOnlyEnteredNeverKeepsTheMemberIn) {
    const struct {
        const char* form;
        const char* control;
        int index;
    } entered[] = {
        {"FRMNP1", "cmbPrinterName", -1},  {"frmYellow", "cmbPrinterName", -1},
        {"frmYellow5", "txtBalanceAmount", 0}, {"FRMNP6", "txt_12_b", -1},
        {"frmYellow", "txtSSMisc", -1},    {"frmYellow", "txtCycle2", 0},
    };
    for (const auto& e : entered) {
        for (const Way way : kWays) {
            SCOPED_TRACE(std::string(e.form) + ", " + e.control + ", " + nameOf(way));
            Member m;
            ui::Form& f = reach(m, e.form);
            ui::Control& c = controlOf(f, e.control, e.index);
            t::focus(c);
            ASSERT_EQ(m.app.focused(), &c);
            const auto before = m.files();
            m.yes.boxes.clear();
            leave(m, e.form, way, nextFor(e.form));
            EXPECT_EQ(m.checks(), std::vector<std::string>{}) << "no check, nothing asked";
            EXPECT_TRUE(left(m, e.form, way, nextFor(e.form))) << "the way out goes on";
            EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written";
        }
    }
}

// A check that puts the member back stops the leaving, wherever on its form
// it puts them: the box, then nothing asked or written, the form kept with the
// member where the check put them. Told once, the member is not held: the
// next leaving, with nothing more typed, goes on (No to the question).
TEST(WalkingOut, ACheckThatPutsTheMemberBackStopsTheLeavingOnce) {
    const struct {
        const char* form;
        std::vector<std::pair<const char*, const char*>> typed;  // the last box keeps the focus
        const char* check;
        const char* backIn;
    } refusals[] = {
        {"FRMNP6", {{"txt_12_a", "5"}, {"txt_12_b", "7"}}, "Breakup of Qualifying Sales must not exceed Single Copy Sales",
         "txt_12_a"},
        {"FRMNP6", {{"txt_12_d3", "7"}}, "Subscription Copy Sales must match with Scheme Details", "txt_12_d1"},
        {"frmYellow", {{"txtSSMisc", "5"}}, "Total of 10 B must match with Total of 9 A + 9 B + 9 C", "txtGenSubsc"},
        {"frmYellow", {{"txtSSUpto90Percent", "5"}}, "Total of 10 C must match with Total of 9 A + 9 B + 9 C",
         "txtSSNil"},
        {"FRMNP1", {{"txt_7_jan", "abc"}}, "Please enter numerical values", "txt_7_jan"},
        {"frmYellow", {{"txtGenSubsc", "abc"}}, "Please enter numerical values", "txtGenSubsc"},
    };
    for (const auto& r : refusals) {
        for (const Way way : {Way::CloseBox, Way::MainCloseBox, Way::FileExit}) {
            SCOPED_TRACE(std::string(r.form) + ", " + r.typed.back().first + ", " + nameOf(way));
            Member m;
            ui::Form& f = reach(m, r.form);
            if (r.form == std::string("FRMNP6")) {
                // Page 2's 10 A totals 32.
                ui::Form& page2 = *m.app.formByName("FRMNP2");
                m.app.dispatch([&] { page2.show(); });
                t::type(page2.control<ui::TextBox>("txt_101_single"), "32");
                t::leave(page2.control<ui::TextBox>("txt_101_single"));
                t::activate(f);
            }
            for (const auto& [box, text] : r.typed) t::type(f.control<ui::TextBox>(box), text);
            ASSERT_EQ(m.app.focused(), &f.control<ui::TextBox>(r.typed.back().first));
            const auto before = m.files();
            m.yes.boxes.clear();
            leave(m, r.form, way, nextFor(r.form));
            EXPECT_EQ(m.checks(), std::vector<std::string>{r.check}) << "the check, nothing asked";
            EXPECT_FALSE(left(m, r.form, way, nextFor(r.form)));
            ASSERT_FALSE(m.app.ended());
            EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written";
            ASSERT_NE(m.loaded(r.form), nullptr);
            EXPECT_EQ(m.app.focused(), &f.control<ui::TextBox>(r.backIn)) << "where the check put the member";

            m.yes.reply = ui::Answer::No;
            m.yes.boxes.clear();
            leave(m, r.form, way, nextFor(r.form));
            for (const std::string& box : m.checks()) EXPECT_EQ(box, kSave) << "not held again";
            EXPECT_TRUE(left(m, r.form, way, nextFor(r.form)));
            EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written on No";
        }
    }
}

// The auditor chosen, then the member goes to another window: the check the
// list still owes (which fills in the auditor's address) runs before the form
// is saved, whichever way it goes.
TEST(WalkingOut, ACheckLeftWaitingForAnotherWindowRunsBeforeTheSave) {
    const struct {
        const char* form;
        std::string saved;  // the file its save writes
        const char* holds;
    } auditors[] = {
        {"FRMNP1", kNewspaperKey + "NPtemp1.txt", "Kapoor Iyer and Co$Mumbai$301 Meher Chambers"},
        {"frmYellow", kMonthlyKey + "frmYellowLabels.txt", "txtPrinterAdd= =301 Meher Chambers"},
    };
    for (const auto& a : auditors) {
        for (const Way way : kWays) {
            SCOPED_TRACE(std::string(a.form) + ", " + nameOf(way));
            Member m;
            ui::Form& f = reach(m, a.form);
            t::choose(f.control<ui::ComboBox>("cmbPrinterName"), "Kapoor Iyer and Co - Mumbai");
            ASSERT_EQ(m.app.focused(), &f.control<ui::ComboBox>("cmbPrinterName"));
            if (way != Way::HandOver) {
                // Another window: the White Form of another return, a box there entered.
                m.openWhite({"1004", "Lantern@JD26", "Indore"});
                ui::Form* white = m.loaded("frmavg");
                ASSERT_NE(white, nullptr);
                t::focus(white->control<ui::TextBox>("txtpubdays"));
            }
            m.yes.boxes.clear();
            leave(m, a.form, way, nextFor(a.form));
            EXPECT_EQ(m.yes.formsAsked(kSave), std::vector<std::string>{a.form});
            EXPECT_TRUE(left(m, a.form, way, nextFor(a.form)));
            const std::string saved = vlmtest::readBytes(m.input(a.saved));
            EXPECT_NE(saved.find(a.holds), std::string::npos) << saved;
        }
    }
}

// Letters in page 1's July and another return's form holding typing: the exit
// leaves July first, and its refusal stops the exit before any form is asked.
TEST(WalkingOut, TheExitLeavesTheMembersControlBeforeItAsksAnyForm) {
    for (const Way way : {Way::MainCloseBox, Way::FileExit}) {
        SCOPED_TRACE(nameOf(way));
        Member m;
        ui::Form& page1 = reach(m, "FRMNP1");
        m.openWhite({"1001", "GreenAcre@JD26", ""});
        ui::Form* white = m.loaded("frmavg");
        ASSERT_NE(white, nullptr);
        t::type(white->control<ui::TextBox>("txtpubdays"), "5");
        t::activate(page1);
        t::type(page1.control<ui::TextBox>("txt_7_jan"), "abc");
        const auto before = m.files();
        m.yes.boxes.clear();
        leave(m, "FRMNP1", way, kNewspaperJaipur);
        EXPECT_EQ(m.checks(), std::vector<std::string>{"Please enter numerical values"}) << "nothing asked";
        ASSERT_FALSE(m.app.ended());
        EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written";
        ASSERT_NE(m.loaded("FRMNP1"), nullptr);
        ASSERT_NE(m.loaded("frmavg"), nullptr);
        EXPECT_EQ(m.loaded("frmavg")->control<ui::TextBox>("txtpubdays").text(), "5");
    }
}

// The auditor list of page 1 put back on its prompt after an auditor was
// chosen: the list owes its check once the member goes to another window.
ui::ComboBox& owePage1sAuditorCheck(Member& m) {
    ui::Form& page1 = reach(m, "FRMNP1");
    return oweAuditorCheck(page1);
}

// The exit with a check owed on a form behind, another return's form in
// front and typed in (page 1 hidden by the launcher where the periodical's
// certificate was opened through it): the check refuses first, with its form
// in front and the member in its list, nothing asked, saved or closed; the
// auditor chosen, the next exit goes through.
TEST(WalkingOut, TheExitRunsACheckOwedBehindBeforeItAsksAnyForm) {
    const struct {
        const char* other;
        const char* box;
    } others[] = {{"frmavg", "txtpubdays"}, {"frmYellow", "txtPrice"}};
    for (const auto& o : others) {
        for (const Way way : {Way::MainCloseBox, Way::FileExit}) {
            SCOPED_TRACE(std::string(o.other) + ", " + nameOf(way));
            Member m;
            ui::ComboBox& auditors = owePage1sAuditorCheck(m);
            ui::Form& page1 = auditors.form();
            if (o.other == std::string("frmavg")) {
                m.openWhite(kMonthly);
            } else {
                m.openYellow(kMonthly);
                ASSERT_FALSE(page1.visible()) << "the launcher hid page 1";
            }
            ui::Form* other = m.loaded(o.other);
            ASSERT_NE(other, nullptr);
            t::type(other->control<ui::TextBox>(o.box), "5");
            const auto before = m.files();
            m.yes.boxes.clear();
            leave(m, o.other, way, kWeekly);
            EXPECT_EQ(m.checks(), std::vector<std::string>{"Please select Auditor"}) << "nothing asked";
            EXPECT_EQ(m.yes.formsAsked("Please select Auditor"), std::vector<std::string>{"FRMNP1"})
                << "told with page 1 in front";
            ASSERT_FALSE(m.app.ended());
            EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written";
            ASSERT_EQ(m.loaded(o.other), other) << "nothing closed";
            EXPECT_EQ(other->control<ui::TextBox>(o.box).text(), "5");
            EXPECT_TRUE(page1.visible());
            EXPECT_EQ(m.app.activeForm(), &page1) << "page 1 in front";
            EXPECT_EQ(m.app.focused(), &auditors) << "the member in the list";

            t::choose(auditors, "Kapoor Iyer and Co - Mumbai");
            m.yes.boxes.clear();
            leave(m, o.other, way, kWeekly);
            EXPECT_TRUE(m.app.ended()) << "the next exit goes through";
            EXPECT_EQ(m.yes.formsAsked("Please select Auditor"), std::vector<std::string>{});
        }
    }
}

// Two forms owing a check, another return's form in front: each exit shows
// one refusal, with its form in front, once; nothing is asked or saved in
// between, and the exit after them goes on to the questions.
TEST(WalkingOut, TwoChecksOwedStopTwoExitsEachOnce) {
    for (const Way way : {Way::MainCloseBox, Way::FileExit}) {
        SCOPED_TRACE(nameOf(way));
        Member m;
        ui::ComboBox& page1s = owePage1sAuditorCheck(m);
        m.openYellow(kMonthly);
        ui::Form* yellow = m.loaded("frmYellow");
        ASSERT_NE(yellow, nullptr);
        ui::ComboBox& yellows = oweAuditorCheck(*yellow);
        m.openWhite({"1004", "Lantern@JD26", "Indore"});
        ui::Form* white = m.loaded("frmavg");
        ASSERT_NE(white, nullptr);
        t::type(white->control<ui::TextBox>("txtpubdays"), "5");
        const auto before = m.files();
        std::set<const ui::Form*> refusedOn;
        for (int exit = 0; exit < 2; ++exit) {
            SCOPED_TRACE("exit " + std::to_string(exit + 1));
            m.yes.boxes.clear();
            leave(m, "frmavg", way, kWeekly);
            ASSERT_FALSE(m.app.ended());
            EXPECT_EQ(m.checks(), std::vector<std::string>{"Please select Auditor"}) << "one refusal, nothing asked";
            EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written";
            const ui::Control* in = m.app.focused();
            ASSERT_TRUE(in == &page1s || in == &yellows) << "the member in the list refused";
            EXPECT_EQ(m.app.activeForm(), &in->form());
            refusedOn.insert(&in->form());
            for (const char* name : {"FRMNP1", "frmYellow", "frmavg"}) EXPECT_NE(m.loaded(name), nullptr) << name;
        }
        EXPECT_EQ(refusedOn.size(), 2u) << "each form's refusal once";
        m.yes.reply = ui::Answer::No;
        m.yes.boxes.clear();
        leave(m, "frmavg", way, kWeekly);
        EXPECT_TRUE(m.app.ended());
        for (const std::string& box : m.checks()) EXPECT_EQ(box, kSave) << "not held again";
    }
}

// The periodical's certificate owing its auditor list's check, minimised by
// the member with another return's form maximised in front: every way out
// that settles it (its own close box on its bar, the exit, another periodical
// opened) shows the refusal over the certificate, back in sight as the member
// had it (maximised) and in front, and leaves the member in its list; nothing
// is asked or written, the form in front keeps its typing.
TEST(WalkingOut, ARefusalBringsAMinimisedFormBackInFront) {
    for (const Way way : kWays) {
        SCOPED_TRACE(nameOf(way));
        Member m;
        ui::Form& yellow = reach(m, "frmYellow");
        ASSERT_EQ(yellow.windowState(), ui::WindowState::Maximized);
        ui::ComboBox& auditors = oweAuditorCheck(yellow);
        m.openWhite(kWeekly);
        ui::Form* white = m.loaded("frmavg");
        ASSERT_NE(white, nullptr);
        ASSERT_EQ(white->windowState(), ui::WindowState::Maximized);
        t::type(white->control<ui::TextBox>("txtpubdays"), "5");
        // The member's minimise, as the window reports it.
        m.app.dispatch([&] { yellow.setWindowState(ui::WindowState::Minimized); });
        const auto before = m.files();
        m.yes.boxes.clear();
        leave(m, "frmYellow", way, kMagazine);
        EXPECT_EQ(m.checks(), std::vector<std::string>{"Please select Auditor"}) << "nothing asked";
        EXPECT_EQ(m.yes.formsAsked("Please select Auditor"), std::vector<std::string>{"frmYellow"})
            << "told with the certificate in front";
        ASSERT_FALSE(m.app.ended());
        EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written";
        ASSERT_EQ(m.loaded("frmYellow"), &yellow) << "kept";
        EXPECT_TRUE(yellow.visible());
        EXPECT_EQ(yellow.windowState(), ui::WindowState::Maximized) << "back from minimised";
        EXPECT_EQ(m.app.activeForm(), &yellow) << "in front";
        EXPECT_EQ(m.app.focused(), &auditors) << "the member in the list";
        ASSERT_EQ(m.loaded("frmavg"), white);
        EXPECT_EQ(white->control<ui::TextBox>("txtpubdays").text(), "5");
    }
}

// A refusal the member has seen as they left the auditor list for another
// box is not shown again by the next closing, nor after the member went to
// another window and came back with a click: every way out asks its question,
// and No lets the form go.
TEST(WalkingOut, ARefusalSeenOnALeaveIsNotShownAgainByTheClosing) {
    for (const bool otherWindow : {false, true}) {
        for (const Way way : {Way::CloseBox, Way::MainCloseBox, Way::FileExit}) {
            SCOPED_TRACE(std::string(nameOf(way)) + (otherWindow ? ", after another window" : ""));
            Member m;
            ui::Form& f = reach(m, "frmYellow");
            auto& price = f.control<ui::TextBox>("txtPrice");
            t::type(price, "25");
            ui::ComboBox& auditors = oweAuditorCheck(f);
            ASSERT_EQ(m.app.focused(), &auditors);
            m.yes.boxes.clear();
            t::click(price);
            ASSERT_EQ(m.checks(), std::vector<std::string>{"Please select Auditor"});
            ASSERT_EQ(m.app.focused(), &auditors) << "back in the list";
            if (otherWindow) {
                m.openWhite({"1004", "Lantern@JD26", "Indore"});
                ASSERT_NE(m.loaded("frmavg"), nullptr);
                t::focus(m.loaded("frmavg")->control<ui::TextBox>("txtpubdays"));
                t::activate(f);
            }
            const auto before = m.files();
            m.yes.reply = ui::Answer::No;
            m.yes.boxes.clear();
            leave(m, "frmYellow", way, kWeekly);
            EXPECT_EQ(m.checks(), std::vector<std::string>{kSave}) << "the question, no check again";
            EXPECT_TRUE(left(m, "frmYellow", way, kWeekly)) << "No lets it go";
            EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written on No";
        }
    }
}

// A saved figure the member deleted (the form then shows its own "0"), or
// one refused and emptied by the page, is typing: every way out asks, and Yes
// saves what the form shows.
TEST(WalkingOut, AFigureTheMemberDeletedIsAskedAbout) {
    const struct {
        const char* form;
        const char* box;
        int index;
        const char* saveButton;
        const char* typedOver;
        std::string saved;
        const char* savedWas;  // in the saved file before the deletion, gone after
    } deletions[] = {
        {"frmYellow", "txtCycle2", 0, "cmdPartialSave", "", kMonthlyKey + "frmYellowTextBoxes.txt", "txtCycle2=500=True=0"},
        {"frmYellow", "txtCycle2", 0, "cmdPartialSave", "abc", kMonthlyKey + "frmYellowTextBoxes.txt",
         "txtCycle2=500=True=0"},
        {"FRMNP1", "txt_7_jan", -1, "pb_partial_save", "abc", kNewspaperKey + "NPtemp1.txt", "$500$"},
    };
    for (const auto& d : deletions) {
        for (const Way way : kWays) {
            SCOPED_TRACE(std::string(d.form) + ", \"" + d.typedOver + "\", " + nameOf(way));
            Member m;
            ui::Form& f = reach(m, d.form);
            auto& box = dynamic_cast<ui::TextBox&>(controlOf(f, d.box, d.index));
            t::type(box, "500");
            t::leave(box);
            t::click(f.control<ui::CommandButton>(d.saveButton));
            ASSERT_NE(vlmtest::readBytes(m.input(d.saved)).find(d.savedWas), std::string::npos);
            t::type(box, d.typedOver);
            t::leave(box);
            const std::string shows = box.text();
            ASSERT_NE(shows, "500");
            m.yes.boxes.clear();
            leave(m, d.form, way, nextFor(d.form));
            EXPECT_EQ(m.yes.formsAsked(kSave), std::vector<std::string>{d.form});
            EXPECT_TRUE(left(m, d.form, way, nextFor(d.form)));
            EXPECT_EQ(vlmtest::readBytes(m.input(d.saved)).find(d.savedWas), std::string::npos)
                << "Yes saves what the form shows";
        }
    }
}

// A Yes whose save is refused keeps the form with the typing, and the member
// back in the box the leaving left.
TEST(WalkingOut, AFormKeptByARefusedSaveHasTheMemberBackInTheBox) {
    for (const Way way : kWays) {
        SCOPED_TRACE(nameOf(way));
        Member m;
        ui::Form& f = reach(m, "frmYellow");
        auto& july = f.control<ui::TextBox>("txtCycle2", 0);
        t::type(july, "500");
        {
            vlmtest::FoldersKeptBusy busy;
            leave(m, "frmYellow", way, kWeekly);
        }
        EXPECT_EQ(m.yes.formsAsked(kSave), std::vector<std::string>{"frmYellow"});
        ASSERT_FALSE(m.app.ended());
        ASSERT_EQ(m.loaded("frmYellow"), &f);
        EXPECT_EQ(july.text(), "500");
        if (way != Way::HandOver) {
            EXPECT_EQ(m.app.focused(), &july) << "back in the box";
        }
    }
}

// The magazine's certificate, opened and left untouched, stays open beside the
// newspaper opened next, with its own return.
TEST(WalkingOut, AHandOverLeavesAFormItDoesNotReuseAsTheMemberLeftIt) {
    Member m;
    m.openYellow(kMagazine);
    ASSERT_NE(m.loaded("frmYellow"), nullptr);
    m.yes.boxes.clear();
    m.openYellow(kNewspaper);
    ASSERT_NE(m.loaded("FRMNP1"), nullptr);
    EXPECT_TRUE(m.yes.formsAsked(kSave).empty());
    ui::Form* magazine = m.loaded("frmYellow");
    ASSERT_NE(magazine, nullptr) << "kept";
    EXPECT_EQ(magazine->control<ui::Label>("lblCertNum").caption(), "1002");
}

// An annexure reached on the road and typed in: another return opened asks
// nothing of it and leaves it with its typing and return; the exit asks about
// it, with it in front, and Yes saves it.
TEST(WalkingOut, AnAnnexureLeftOnTheRoadKeepsItsTypingUntilTheExitAsks) {
    Member m;
    m.walkToAnnexures();
    auto* schemes = dynamic_cast<forms::frmYellow5*>(m.loaded("frmYellow5"));
    ASSERT_NE(schemes, nullptr);
    ASSERT_TRUE(schemes->visible());
    t::type(schemes->box("txtCoverPrice"), "40");
    t::type(schemes->box("txtAmount"), "10");
    m.yes.boxes.clear();
    m.openYellow(kWeekly);
    EXPECT_TRUE(m.yes.formsAsked(kSave).empty()) << "nothing asked";
    ASSERT_EQ(m.loaded("frmYellow5"), schemes) << "kept";
    EXPECT_EQ(schemes->control<ui::Label>("lblCertNum").caption(), "1001");
    EXPECT_EQ(schemes->box("txtCoverPrice").text(), "40");
    ASSERT_NE(m.loaded("frmYellow"), nullptr);
    EXPECT_EQ(m.loaded("frmYellow")->control<ui::Label>("lblCertNum").caption(), "1004");

    const auto before = m.files();
    m.yes.boxes.clear();
    t::menu(m.mainWindow().control<ui::Menu>("mnuExit"));
    EXPECT_EQ(m.yes.formsAsked(kSave), std::vector<std::string>{"frmYellow5"});
    EXPECT_TRUE(m.app.ended());
    EXPECT_FALSE(m.filesAsBefore(before)) << "saved on Yes";
}

}  // namespace
