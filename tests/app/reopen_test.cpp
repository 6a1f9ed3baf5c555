// The same return opened again while a form of it holds an entry typed and not
// saved: every form a road restores either keeps the entry, or asks "Do you
// want to save the form" and, on Yes, shows it again as saved. And a road whose
// read is turned away, at whichever read, leaves the launcher to try again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "forms/common/held_return.h"
#include "whole_program.h"
#include "platform/files_faults.h"
#include "support/busyfolder.h"

namespace {

namespace t = ui::testing;
using ui::Answer;
using ui::Icon;

const char* const kSaveQuestion = "Do you want to save the form";
const char* const kSaved = "12";  // every box takes a figure
const char* const kTyped = "34";

using Program = apptest::RoadProgram;
using Reach = Program::Reach;

struct Case {
    const char* form;
    const char* certNo;
    const char* edition;
    Reach reach;
    const char* box;
    int index;  // of a control array; -1 for none
    bool asks;  // its restore at the opening would go over the entry: it asks instead
};

const Case kCases[] = {
    {"facsimile", "1001", "Pune", Reach::Launcher, "repName", -1, true},
    {"facsimile", "1003", "Lucknow", Reach::Launcher, "repName", -1, true},
    {"frmYellow", "1001", "Pune", Reach::Launcher, "txtPrice", -1, false},
    {"FRMNP1", "1003", "Lucknow", Reach::Launcher, "txt_RNI", -1, true},
    {"FRMNP2", "1003", "Lucknow", Reach::Launcher, "txt_101_single", -1, true},
    {"frmDistributionCenter", "1003", "Lucknow", Reach::FromPage1, "txtName", 0, false},
    {"frmauditorNP", "1003", "Lucknow", Reach::FromPage1, "txtWastagePer", -1, false},
    {"frmYellow2", "1001", "Pune", Reach::FromOrder, "txtWastagePer", -1, false},
    {"frmYellow3", "1001", "Pune", Reach::FromOrder, "txtName", -1, false},
    {"frmYellow5", "1001", "Pune", Reach::FromYellow, "txtCoverPrice", -1, false},
    {"frmYellow4", "1001", "Pune", Reach::FromYellow, "txtPubCoverPrice", -1, false},
    {"frmYellow6", "1001", "Pune", Reach::FromYellow, "txtName", 0, false},
    {"frmavg", "1001", "Pune", Reach::White, "txtpubdays", -1, false},
};

ui::Form& reach(Program& p, const Case& c) { return p.reach(c.form, c.reach, c.certNo, c.edition); }

ui::TextBox& box(ui::Form& f, const Case& c) {
    return c.index < 0 ? f.control<ui::TextBox>(c.box) : f.control<ui::TextBox>(c.box, c.index);
}

// The form that holds the work typed into `f`: the newspaper's later pages are
// held by page 1.
forms::common::HoldsReturn& holder(Program& p, ui::Form& f) {
    ui::Form& h = f.name().rfind("FRMNP", 0) == 0 ? p.form("FRMNP1") : f;
    return dynamic_cast<forms::common::HoldsReturn&>(h);
}

TEST(SameReturnAgain, EveryFormARoadRestoresKeepsTheTypedEntryOrSavesItOnYes) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.form) + " of " + c.certNo);
        Program p;
        if (c.reach != Reach::White) p.openThroughLauncher(c.certNo, c.edition);
        ui::Form& f = reach(p, c);
        // An entry saved, then changed and not saved. A newspaper's pages are
        // restored from page 1's record on: page 1 is saved with them.
        if (std::string(c.certNo) == "1003") t::type(p.form("FRMNP1").control<ui::TextBox>("txt_RNI"), "UPHIN/1");
        t::type(box(f, c), kSaved);
        ASSERT_TRUE(holder(p, f).saveHeldWork());
        if (std::string(c.certNo) == "1003") {
            ASSERT_TRUE(holder(p, p.form("FRMNP1")).saveHeldWork());
        }
        t::type(box(f, c), kTyped);
        ASSERT_TRUE(holder(p, f).unsavedWork()) << "the entry is the member's work";

        // The same return opened again: a form that keeps the entry asks
        // nothing; one whose restore would go over it asks, and Yes saves it.
        if (c.asks) {
            p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::Yes);
            p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
        }
        if (c.reach != Reach::White) p.openThroughLauncher(c.certNo, c.edition);
        ui::Form& again = reach(p, c);
        EXPECT_FALSE(p.dialogs.pending());
        EXPECT_EQ(holder(p, again).unsavedWork(), !c.asks) << "kept as the member's work, or saved on Yes";
        EXPECT_EQ(box(again, c).text(), kTyped);
    }
}

// The newspaper road restores the order only with page 1's record: an order
// typed before page 1 was ever saved, saved on the member's Yes as the same
// return is opened again, still stands as typed, saved; a No gives it up.
TEST(SameReturnAgain, AnOrderSavedOnYesStandsAsTypedWherePage1WasNeverSaved) {
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
        Program p;
        p.openThroughLauncher("1003", "Lucknow");
        ui::Form& order = p.form("facsimile");
        p.show(order);
        t::type(order.control<ui::TextBox>("repName"), kTyped);
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, answer);
        if (answer == Answer::Yes) p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
        p.openThroughLauncher("1003", "Lucknow");
        EXPECT_FALSE(p.dialogs.pending());
        ui::Form& again = p.form("facsimile");
        EXPECT_FALSE(holder(p, again).unsavedWork());
        EXPECT_EQ(again.control<ui::TextBox>("repName").text(), answer == Answer::Yes ? kTyped : "");
    }
}

bool has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A question about a form's entries stands with that form in front of the
// member: the newspaper pages and the order, typed and left hidden, are asked
// about in turn as the same return is opened again, each with its own form
// shown and active (a save announced with it too), hidden again once it is
// answered.
TEST(SameReturnAgain, EachQuestionComesWithItsFormInFrontAndTheScreenComesBackAfter) {
    const std::vector<std::vector<std::string>> pagesTyped = {{}, {"FRMNP2"}, {"FRMNP1", "FRMNP2"}};
    for (const std::vector<std::string>& pages : pagesTyped) {
        SCOPED_TRACE(std::to_string(pages.size()) + " page(s) typed beside the order");
        Program p;
        p.openThroughLauncher("1003", "Lucknow");
        // The pages and the order are restored from page 1's record on: it is saved.
        auto& rni = p.form("FRMNP1").control<ui::TextBox>("txt_RNI");
        t::type(rni, "UPHIN/1");
        ASSERT_TRUE(holder(p, p.form("FRMNP1")).saveHeldWork());
        for (const std::string& name : pages) {
            ui::Form& page = p.form(name);
            p.show(page);
            t::type(name == "FRMNP1" ? rni : page.control<ui::TextBox>("txt_101_single"), kTyped);
            p.app.dispatch([&] { page.hide(); });
        }
        ui::Form& order = p.form("facsimile");
        p.show(order);
        t::type(order.control<ui::TextBox>("repName"), "Asha Sen");
        p.app.dispatch([&] { order.hide(); });

        for (std::size_t i = 0; i < pages.size(); ++i) p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::No);
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::Yes);
        p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
        p.openThroughLauncher("1003", "Lucknow");
        EXPECT_FALSE(p.dialogs.pending());
        const std::vector<t::Box>& boxes = p.dialogs.boxes();
        ASSERT_EQ(boxes.size(), pages.size() + 2);
        // Each box: the form it asks about, active and shown, and no other form
        // of the return that the member had left hidden.
        std::vector<std::string> about = pages;
        about.insert(about.end(), 2, "facsimile");
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const t::Box& b = boxes[i];
            SCOPED_TRACE(b.text + " about " + about[i]);
            EXPECT_EQ(b.activeForm, about[i]);
            EXPECT_TRUE(has(b.shownForms, about[i]));
            for (const std::string& other : pages) {
                if (other != about[i]) {
                    EXPECT_FALSE(has(b.shownForms, other)) << other << " hidden again once answered";
                }
            }
            if (about[i] != "facsimile") {
                EXPECT_FALSE(has(b.shownForms, "facsimile"));
            }
            EXPECT_TRUE(has(b.shownForms, "frmForYellow")) << "the launcher stays where it was";
        }
        // The road went on: page 1 shown, the order out of sight with what Yes saved.
        EXPECT_TRUE(p.shown("FRMNP1"));
        EXPECT_FALSE(p.shown("facsimile"));
        EXPECT_EQ(p.form("facsimile").control<ui::TextBox>("repName").text(), "Asha Sen");
    }
}

// Closing the program: a form that asks about its entries is brought in front
// of the member for its question, though another window stands over it.
TEST(ClosingTheProgram, AFormsQuestionComesWithTheFormInFront) {
    Program p;
    ui::Form& main = p.form("frmMainmdi");
    p.show(main);
    ui::Form& launcher = p.form("frmForYellow");
    p.show(launcher);
    ui::Form& avg = p.white("frmavg", "1001", "Pune", "1");
    t::type(avg.control<ui::TextBox>("txtpubdays"), kTyped);
    t::activate(launcher);
    ASSERT_EQ(p.app.activeForm(), &launcher);

    p.dialogs.expect("Do you really want to exit the Application?", "Confirm Exit", Icon::None, Answer::Yes);
    p.dialogs.expect(kSaveQuestion, "Save", Icon::None, Answer::No);
    t::close(main);
    EXPECT_FALSE(p.dialogs.pending());
    EXPECT_EQ(p.dialogs.last().activeForm, "frmavg");
    EXPECT_TRUE(p.app.ended());
}

// The folder locks one opening of the road takes.
int locksTaken(Program& p, const std::string& certNo, const std::string& edition) {
    int locks = 0;
    const platform::faults::ScopedFault count([&locks](platform::faults::Step step, const std::string&) {
        if (step == platform::faults::Step::Lock) ++locks;
        return 0;
    });
    p.openThroughLauncher(certNo, edition);
    return locks;
}

TEST(RoadTurnedAway, EachReadTurnedAwayLeavesTheLauncherAndNothingOfTheReturn) {
    const struct {
        const char* certNo;
        const char* edition;
        const char* form;  // what the road shows of the return
    } roads[] = {{"1001", "Pune", "frmYellow"}, {"1003", "Lucknow", "FRMNP1"}};
    for (const auto& road : roads) {
        int locks = 0;
        {
            Program whole;
            locks = locksTaken(whole, road.certNo, road.edition);
            ASSERT_TRUE(whole.shown(road.form));
            ASSERT_GT(locks, 0);
        }
        for (int free = 0; free < locks; ++free) {
            SCOPED_TRACE(std::string(road.certNo) + ", the read after " + std::to_string(free) + " turned away");
            Program p;
            {
                const vlmtest::FoldersTakenAfter taken(free);
                p.dialogs.expect(vlmtest::busyBox("Not read", p.app.inputFolder()), "Error", Icon::Critical);
                p.openThroughLauncher(road.certNo, road.edition);
                EXPECT_FALSE(p.dialogs.pending());
            }
            EXPECT_TRUE(p.shown("frmForYellow")) << "the launcher stays to try again";
            for (const char* f : {"frmYellow", "facsimile", "FRMNP1", "FRMNP2"}) EXPECT_FALSE(p.shown(f)) << f;

            p.openThroughLauncher(road.certNo, road.edition);
            EXPECT_TRUE(p.shown(road.form)) << "the next opening opens the road";
        }
    }
}

// The White road turned away by the form it opens (its saved work not read)
// leaves no filled certificate dialog behind: nothing of the return opened,
// and the next opening of the dialog starts empty and opens the form.
TEST(RoadTurnedAway, TheWhiteRoadTurnedAwayLeavesNoFilledDialogAndTheNextOpeningOpensTheForm) {
    Program p;
    const auto openDialog = [&p]() -> ui::Form& {
        ui::Form& dlg = p.form("frmAcceptVals");
        dlg.control<ui::TextBox>("txtFormToCall").setText("frmavg");
        p.show(dlg);
        auto& submit = dlg.control<ui::CommandButton>("cmdSubmit");
        t::type(dlg.control<ui::TextBox>("txtCertNum"), "1003");
        t::click(submit);
        t::type(dlg.control<ui::TextBox>("txtPwd"), "Meridian@JD26");
        p.dialogs.expect("Please select Edition", "prjVLM", Icon::None);
        t::click(submit);
        for (ui::Control* o : dlg.elements("opt"))
            if (static_cast<ui::OptionButton*>(o)->caption() == "Lucknow") t::click(*o);
        return dlg;
    };
    {
        ui::Form& dlg = openDialog();
        const vlmtest::FoldersKeptBusy busy;
        p.dialogs.expect(vlmtest::busyBox("Not read", p.app.inputFolder()), "Error", Icon::Critical);
        t::click(dlg.control<ui::CommandButton>("cmdSubmit"));
        EXPECT_FALSE(p.dialogs.pending());
    }
    EXPECT_FALSE(p.shown("frmavg"));
    EXPECT_EQ(p.app.loadedForm("frmAcceptVals"), nullptr) << "no filled dialog left behind";
    // Its certificate box empty and in reach again, or typing into it fails.
    ui::Form& again = openDialog();
    t::click(again.control<ui::CommandButton>("cmdSubmit"));
    EXPECT_TRUE(p.shown("frmavg"));
    EXPECT_FALSE(p.shown("frmAcceptVals"));
}

}  // namespace
