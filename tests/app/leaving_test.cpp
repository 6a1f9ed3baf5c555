// Every way a form holding typing leaves the screen asks the same question: its
// close box, the program's exit (the main window's close box and File > Exit)
// and a hand-over of another return. Yes saves as the form's own save does, No
// lets the typing go, and a Yes whose save is refused keeps the form and the
// program. A row typed above a list and not added is typing too; a box the
// program fills as the focus passes is none.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/common/held_return.h"
#include "forms/white/frmMultiple.h"
#include "support/busyfolder.h"
#include "whole_program.h"

namespace {

namespace t = ui::testing;
using forms::common::ReturnHeader;
using ui::Answer;
using ui::Icon;

const std::string kPeriod = "July-December 2026";
const char* const kSaveQuestion = "Do you want to save the form";
const char* const kTyped = "4321";
const char* const kNotAdded = "The row typed above the list has not been added yet. Add it, or empty its boxes.";

struct Program : apptest::RoadProgram {};
using Reach = Program::Reach;

using Case = apptest::TypedFormCase;
constexpr const auto& kForms = apptest::kTypedForms;

bool newspaperPage(const std::string& form) { return form.rfind("FRMNP", 0) == 0; }

// The program with its main window, the return's road opened and `c.form` shown.
ui::Form& reach(Program& p, const Case& c) {
    p.show(p.form("frmMainmdi"));
    if (c.reach != Reach::White) p.openThroughLauncher(c.certNo, c.edition);
    return p.reach(c.form, c.reach, c.certNo, c.edition, c.form == std::string("frmMultiple") ? "9" : "1");
}

ui::TextBox& box(ui::Form& f, const char* name, int index) {
    return index < 0 ? f.control<ui::TextBox>(name) : f.control<ui::TextBox>(name, index);
}

// Types on the form; what the box took of kTyped (its length may limit it).
std::string typeOn(ui::Form& f, const Case& c) {
    if (!c.box) {
        auto& multiple = dynamic_cast<forms::frmMultiple&>(f);
        t::check(*multiple.chkdays[1]);
        t::click(multiple.cmdSubmitDays);
        return "";
    }
    t::type(box(f, c.box, c.index), kTyped);
    return box(f, c.box, c.index).text();
}

// The form a hand-over goes to for the work typed on `form`: page 1 holds the
// work of the newspaper's pages.
ui::Form& handOverTarget(Program& p, const std::string& form) {
    return newspaperPage(form) ? p.form("FRMNP1") : p.form(form);
}

enum class Way { CloseBox, MainCloseBox, FileExit, LastPageExit, HandOver };
const char* nameOf(Way w) {
    switch (w) {
    case Way::CloseBox: return "its close box";
    case Way::MainCloseBox: return "the main window's close box";
    case Way::FileExit: return "File > Exit";
    case Way::LastPageExit: return "the Exit of the newspaper's last page";
    case Way::HandOver: return "a hand-over of another return";
    }
    return "";
}
bool exits(Way w) { return w == Way::MainCloseBox || w == Way::FileExit || w == Way::LastPageExit; }

// Leaves the form that way; true when the form (or the program) went.
bool leave(Program& p, const std::string& form, Way way) {
    switch (way) {
    case Way::CloseBox:
        t::close(p.form(form));
        return !p.app.loadedForm(form);
    case Way::MainCloseBox:
        t::close(p.form("frmMainmdi"));
        return p.app.ended();
    case Way::FileExit:
        t::menu(p.form("frmMainmdi").control<ui::Menu>("mnuExit"));
        return p.app.ended();
    case Way::LastPageExit:
        p.show(p.form("FRMNP71"));
        t::click(p.form("FRMNP71").control<ui::CommandButton>("pb_exit"));
        return p.app.ended();
    case Way::HandOver: {
        ui::Form& to = handOverTarget(p, form);
        if (to.name() == "frmavg" || to.name() == "frmMultiple")
            return forms::common::handOverReturn(
                       to, forms::common::WhiteHeader{"1001", kPeriod, "Elsewhere", "1", p.browser()}) != nullptr;
        ReturnHeader other = ReturnHeader::of(to);
        other.edition = "Elsewhere";
        return forms::common::handOverReturn(to, other) != nullptr;
    }
    }
    return false;
}

// The program's own question before an exit, answered Yes.
void expectExitQuestion(Program& p, Way way) {
    if (way == Way::LastPageExit)
        p.dialogs.expect("Do you want to EXIT", "prjVLM", Icon::None, Answer::Yes);
    else if (exits(way))
        p.dialogs.expect("Do you really want to exit the Application?", "Confirm Exit", Icon::None, Answer::Yes);
}

const t::Box* question(const Program& p) {
    for (const t::Box& b : p.dialogs.boxes())
        if (b.text == kSaveQuestion) return &b;
    return nullptr;
}

enum class Reply { Yes, No, YesRefused };

// One way out for every form, each reply: a test of its own for each way.
class LeavingBy : public ::testing::TestWithParam<Way> {};

TEST_P(LeavingBy, EveryFormHoldingTypingAsksAndDropsNothingWithoutANo) {
    const Way way = GetParam();
    for (const Case& c : kForms) {
        for (const Reply reply : {Reply::Yes, Reply::No, Reply::YesRefused}) {
            SCOPED_TRACE(std::string(c.form) + " of " + c.certNo + ", " + nameOf(way) + ", " +
                         (reply == Reply::Yes ? "Yes" : reply == Reply::No ? "No" : "Yes, the save refused"));
            Program p;
            ui::Form& f = reach(p, c);
            if (way == Way::CloseBox && !f.controlBox()) continue;  // closed by its own buttons only
            if (way == Way::LastPageExit && c.certNo != std::string("1003")) continue;  // the newspaper road's
            const std::string typed = typeOn(f, c);
            const auto before = p.files();
            p.dialogs.clear();
            bool left = false;
            {
                std::optional<vlmtest::FoldersKeptBusy> busy;
                if (reply == Reply::YesRefused) busy.emplace();
                expectExitQuestion(p, way);
                p.dialogs.expect(kSaveQuestion, "Save", Icon::None, reply == Reply::No ? Answer::No : Answer::Yes);
                if (reply != Reply::No) p.dialogs.expect(Answer::OK);  // the save announced, or refused
                left = leave(p, c.form, way);
            }
            EXPECT_FALSE(p.dialogs.pending());
            const t::Box* asked = question(p);
            ASSERT_NE(asked, nullptr) << "asked";
            EXPECT_EQ(asked->activeForm, c.form) << "the form in front";
            const auto after = p.files();
            std::vector<std::string> written;
            for (const auto& [path, bytes] : after) {
                auto was = before.find(path);
                if (was == before.end() || was->second != bytes) written.push_back(path);
            }
            if (reply == Reply::YesRefused) {
                EXPECT_FALSE(left) << "kept";
                EXPECT_TRUE(written.empty());
                ASSERT_FALSE(p.app.ended()) << "the program runs on";
                ASSERT_NE(p.app.loadedForm("frmMainmdi"), nullptr);
                ui::Form* kept = p.app.loadedForm(c.form);
                ASSERT_NE(kept, nullptr);
                if (c.box) {
                    EXPECT_EQ(box(*kept, c.box, c.index).text(), typed);
                }
                EXPECT_TRUE(dynamic_cast<forms::common::HoldsReturn&>(handOverTarget(p, c.form)).unsavedWork());
                continue;
            }
            EXPECT_TRUE(left);
            if (reply == Reply::No) {
                EXPECT_TRUE(written.empty()) << "nothing saved on No";
                continue;
            }
            ASSERT_FALSE(written.empty()) << "saved on Yes";
            if (c.box) {
                bool holds = false;
                for (const std::string& path : written)
                    holds = holds || after.at(path).find(typed) != std::string::npos;
                EXPECT_TRUE(holds) << "the typing is in what Yes wrote";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Leaving, LeavingBy,
                         ::testing::Values(Way::CloseBox, Way::MainCloseBox, Way::FileExit, Way::LastPageExit,
                                           Way::HandOver),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             switch (info.param) {
                             case Way::CloseBox: return std::string("CloseBox");
                             case Way::MainCloseBox: return std::string("MainWindowCloseBox");
                             case Way::FileExit: return std::string("FileExit");
                             case Way::LastPageExit: return std::string("LastPageExit");
                             case Way::HandOver: return std::string("HandOver");
                             }
                             return std::string();
                         });

// A row typed in the boxes above a list and not added: the page asks; Yes
// keeps the page, the row in its boxes, with a box that says why before
// anything is said to be saved, and nothing saved; No lets it go.
TEST(Leaving, ARowTypedAboveAListAndNotAddedIsKeptOnYesWithABoxSayingWhy) {
    // A row Add would refuse is told what it lacks.
    const auto lacks = [](const std::string& lack) {
        return "The row typed above the list has not been added yet, and Add needs " + lack +
               ". Fill it in and add the row, or empty its boxes.";
    };
    const struct {
        const char* page;
        const char* box;
        std::string told;
    } rows[] = {{"FRMNP2", "txt_10_single1", kNotAdded},
                {"FRMNP3", "txt_single2", kNotAdded},
                {"FRMNP4", "txt_no_copies1",
                 lacks("\"Scheme(s)\" under \"[I] Single copy subscription offer(s)\" filled in")},
                {"FRMNP6", "txt_12_combo_copy",
                 lacks("a figure other than 0 in \"Copies\" under \"C Combo copy sales ( Non subscription)\"")},
                {"FRMNP71", "txt_coverprice", kNotAdded}};
    for (const auto& row : rows) {
        for (const Way way : {Way::MainCloseBox, Way::FileExit, Way::LastPageExit, Way::HandOver}) {
            for (const Answer reply : {Answer::Yes, Answer::No}) {
                SCOPED_TRACE(std::string(row.page) + ", " + nameOf(way) + (reply == Answer::Yes ? ", Yes" : ", No"));
                Program p;
                p.show(p.form("frmMainmdi"));
                p.openThroughLauncher("1003", "Lucknow");
                ui::Form& page = p.form(row.page);
                p.show(page);
                t::type(page.control<ui::TextBox>(row.box), kTyped);
                const auto before = p.files();
                p.dialogs.clear();
                expectExitQuestion(p, way);
                p.dialogs.expect(kSaveQuestion, "Save", Icon::None, reply);
                if (reply == Answer::Yes) p.dialogs.expect(row.told, "prjVLM", Icon::Exclamation);
                const bool left = leave(p, row.page, way);
                EXPECT_FALSE(p.dialogs.pending());
                ASSERT_NE(question(p), nullptr) << "asked";
                EXPECT_EQ(question(p)->activeForm, row.page);
                if (reply == Answer::No) {
                    EXPECT_TRUE(left);
                    continue;
                }
                EXPECT_FALSE(left) << "the page stays with its row";
                EXPECT_EQ(p.dialogs.last().activeForm, row.page) << "the box about the row with its page in front";
                EXPECT_TRUE(p.filesAsBefore(before)) << "nothing saved";
                ASSERT_FALSE(p.app.ended());
                ui::Form* kept = p.app.loadedForm(row.page);
                ASSERT_NE(kept, nullptr);
                EXPECT_EQ(kept->control<ui::TextBox>(row.box).text(), kTyped);
                EXPECT_TRUE(dynamic_cast<forms::common::HoldsReturn&>(p.form("FRMNP1")).unsavedWork())
                    << "still typing not added: asked again next time";
            }
        }
    }
}

// Tab through every box of a form, typing nothing: the boxes the program fills
// as the focus passes are no change, and another return asks nothing.
TEST(Leaving, TabbingThroughAFormTypingNothingIsNoChange) {
    // frmYellow5 refuses a blank box as it is left ("You cannot enter blank
    // values"): it is not tabbed through empty.
    std::vector<Case> forms;
    for (const Case& c : kForms)
        if (c.form != std::string("frmYellow5")) forms.push_back(c);
    forms.push_back({"FRMNP4", "1003", "Lucknow", Reach::Launcher, nullptr, -1});
    forms.push_back({"FRMNP71", "1003", "Lucknow", Reach::Launcher, nullptr, -1});
    for (const Case& c : forms) {
        SCOPED_TRACE(std::string(c.form) + " of " + c.certNo);
        Program p;
        ui::Form& f = reach(p, c);
        ui::TextBox* first = nullptr;
        for (ui::Control* control : f.controls()) {
            auto* b = dynamic_cast<ui::TextBox*>(control);
            if (!b || !b->effectivelyVisible() || !b->effectivelyEnabled() || !b->tabStop() || b->locked()) continue;
            if (!first) first = b;
            t::focus(*b);
        }
        if (!first) continue;  // nothing to tab through before a choice (frmMultiple)
        t::focus(*first);
        EXPECT_FALSE(p.dialogs.pending());
        EXPECT_FALSE(dynamic_cast<forms::common::HoldsReturn&>(handOverTarget(p, c.form)).unsavedWork());
        p.dialogs.clear();
        EXPECT_TRUE(leave(p, c.form, Way::HandOver));
        EXPECT_EQ(question(p), nullptr) << "nothing asked";
    }
}

// A row waits to be added only while its boxes hold what the member typed:
// every box of a page typed in and emptied again (the page then fills in what
// it fills by itself), then the page left each way with Yes: no box about a
// row, nothing saved for it, and the leaving goes on. The same for a figure
// the annexure page refused and emptied itself.
TEST(Leaving, BoxesTypedInAndEmptiedAgainHoldNoRowAndNoEntry) {
    const struct {
        const char* form;
        const char* typed;
    } pages[] = {{"FRMNP2", "5"},  {"FRMNP3", "5"},  {"FRMNP4", "5"},      {"FRMNP6", "5"},
                 {"FRMNP71", "5"}, {"FRMNP6", "X"},  {"frmYellow4", "1,000"}};
    for (const auto& page : pages) {
        for (const Way way : {Way::CloseBox, Way::MainCloseBox, Way::FileExit, Way::LastPageExit, Way::HandOver}) {
            const bool annexure = page.form[0] == 'f';
            if (annexure && way == Way::LastPageExit) continue;  // the newspaper road's
            SCOPED_TRACE(std::string(page.form) + ", \"" + page.typed + "\", " + nameOf(way));
            Program p;
            apptest::YesToAll yes;
            yes.app = &p.app;
            ui::Form& f = annexure ? reach(p, {page.form, "1001", "Pune", Reach::FromYellow, nullptr, -1})
                                   : reach(p, {page.form, "1003", "Lucknow", Reach::Launcher, nullptr, -1});
            if (way == Way::CloseBox && !f.controlBox()) continue;
            p.app.setDialogs(yes);
            for (ui::Control* c : f.controls()) {
                auto* b = dynamic_cast<ui::TextBox*>(c);
                if (!b || !b->effectivelyVisible() || !b->effectivelyEnabled() || b->locked() || !b->tabStop())
                    continue;
                if (!b->text().empty() && b->text() != "0") continue;  // a figure the page holds already
                t::type(*b, page.typed);
                if (p.app.focused() == b) t::type(*b, "");
                if (p.app.focused() == b) t::leave(*b);
            }
            const auto before = p.files();
            yes.boxes.clear();
            const bool left = leave(p, page.form, way);
            for (const auto& [text, on] : yes.boxes)
                EXPECT_NE(text.rfind("The row typed above the list", 0), 0u) << "no row waits to be added: " << text;
            EXPECT_TRUE(left) << "the leaving goes on";
            for (const auto& [path, bytes] : p.files()) {
                const auto was = before.find(path);
                if (was != before.end() && was->second == bytes) continue;
                EXPECT_EQ(path.find("Annexure"), std::string::npos) << "no empty entry written: " << path;
            }
        }
    }
}

}  // namespace
