// A value a form puts into a box by itself is no change when the member types
// it: every box that a form fills with its own figure when it is left empty,
// on every form that holds a return, found by walking the form as it opens.
// The member types that figure (straight, or after another) and leaves the
// box, then leaves the program: nothing asked, nothing written, no row
// waiting above a list, and the exit lets the member go. Another figure left
// in the box is a change, and asked about. A figure refused and replaced by
// the form's own 0, and a box above a list the page wrote over, hold nothing
// of the member's either.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "forms/common/held_return.h"
#include "whole_program.h"

namespace {

namespace t = ui::testing;
using apptest::FormCase;
using apptest::kForms;
using apptest::reachable;

const char* const kSaveQuestion = "Do you want to save the form";
const char* const kRowWaiting = "The row typed above the list has not been added yet. Add it, or empty its boxes.";

struct Program : apptest::RoadProgram {
    apptest::YesToAll boxes;  // a question about the form answered Yes
    Program() { boxes.app = &app; }
};

// The boxes each form fills with "0" when the member leaves them empty, as
// the form opens for its return (the periodical's half-year of July to
// December: its second half's months). The order, the closing forms and the
// annexures fill none; the walk reaches the White forms' boxes only as far as
// they are open before a section is submitted.
const struct {
    const char* form;
    std::vector<std::string> boxes;
} kOwnZero[] = {
    {"FRMNP1",
     {"txt_7_jan", "txt_7_feb", "txt_7_march", "txt_7_april", "txt_7_may", "txt_7_june", "txt_8_jan", "txt_8_feb",
      "txt_8_march", "txt_8_april", "txt_8_may", "txt_8_june"}},
    {"FRMNP2",
     {"txt_101_single", "txt_102_single", "txt_103_single", "txt_104_single", "txt_101_combo", "txt_102_combo",
      "txt_103_combo", "txt_104_combo"}},
    {"FRMNP3", {"txt_general", "txt_school", "txt_insti", "txt_others"}},
    {"FRMNP5",
     {"txt_airlines", "txt_body_corp", "txt_edu_insti", "txt_hotels", "txt_libraries", "txt_others1", "txt_others2",
      "txt_others3", "txtMisc", "wasterateTxt"}},
    {"FRMNP6",
     {"txt_12_a", "txt_12_b", "txt_12_combo_copies", "txt_12_combo_coverprice", "txt_12_d1", "txt_12_d2",
      "txt_12_d3", "txt_13_coverprice", "txtCPPubdays", "txt_13_avg"}},
    {"FRMNP7",
     {"txt_single1", "txt_single2", "txt_single3", "txt_combo1", "txt_combo2", "txt_combo3", "txt_single_sub",
      "txt_joint_sub", "txt_insti_sub", "txt_insti_sale", "txt_free_comp"}},
    {"FRMNP71",
     {"txt_coverprice", "txt_trade", "txt_net_real", "txt_no_pages_min", "txt_no_pages_max", "txt_page_cutoff",
      "txt_gsm", "txt_page_size", "txt_wt_min", "txt_wt_max", "txt_wt_copy", "txt_wt_page", "txt_wt_kg",
      "txt_waste_value", "txt_waste_min", "txt_waste_max", "txt_waste_cutoff"}},
    {"frmYellow",
     {"txtCycle2(0)", "txtCycle2(1)", "txtCycle2(2)", "txtCycle2(3)", "txtCycle2(4)", "txtCycle2(5)",
      "txtNumPubDays2(0)", "txtNumPubDays2(1)", "txtNumPubDays2(2)", "txtNumPubDays2(3)", "txtNumPubDays2(4)",
      "txtNumPubDays2(5)", "txtGenSubsc", "txtSchSubsc", "txtInsSubsc", "txtSSOthersVal1", "txtSSOthersVal2",
      "txtSSOthersVal3", "txtSSMisc", "txtSSNil", "txtSSUpto50Percent", "txtSSUpto90Percent", "txtAirlines",
      "txtBodyCorporates", "txtEducationalInstitutions", "txtHotels", "txtLibraries", "txtISOthersVal1",
      "txtISOthersVal2", "txtISOthersVal3", "txtISMisc", "txtFreeCopiesAvgNo", "txtISAvgNo", "txtTradeTermsAvgNo"}},
};

ui::Form& reach(Program& p, const apptest::FormCase& c) { return apptest::reach(p, c, p.boxes); }

ui::TextBox* find(ui::Form& f, const std::string& fullName) {
    for (ui::Control* c : f.controls())
        if (c->kind() == ui::Kind::TextBox && c->fullName() == fullName) return static_cast<ui::TextBox*>(c);
    return nullptr;
}

// A box a form fills by itself, and the form's road.
struct OwnFill {
    const FormCase* formCase;
    std::string box;  // its full name
    std::string value;
    bool operator<(const OwnFill& o) const {
        return std::tie(formCase, box, value) < std::tie(o.formCase, o.box, o.value);
    }
};

// Every box of every form that is empty as the focus enters it (or emptied
// by the entry) and holds something once the focus has gone to the next box:
// what the form fills it with. A box that refuses to be left empty (a
// balance) is given a figure so that the walk goes on.
std::set<OwnFill> ownFillsFound() {
    std::set<OwnFill> found;
    for (const FormCase& fc : kForms) {
        Program p;
        ui::Form& f = reach(p, fc);
        std::vector<ui::TextBox*> boxes;
        for (ui::Control* c : f.controls())
            if (c->kind() == ui::Kind::TextBox && reachable(*c) && !static_cast<ui::TextBox*>(c)->locked())
                boxes.push_back(static_cast<ui::TextBox*>(c));
        ui::TextBox* entered = nullptr;  // empty as the focus was in it
        auto enter = [&](ui::TextBox& box) {
            for (int tries = 0; tries < 3 && !box.hasFocus() && reachable(box); ++tries) {
                t::focus(box);
                if (entered && !entered->text().empty()) found.insert({&fc, entered->fullName(), entered->text()});
                entered = nullptr;
                auto* held = dynamic_cast<ui::TextBox*>(p.app.focused());
                if (held && held != &box && &held->form() == &f && held->text().empty()) t::type(*held, "1");
            }
            if (box.hasFocus() && box.text().empty()) entered = &box;
        };
        for (ui::TextBox* box : boxes)
            if (p.app.isLoaded(f)) enter(*box);
        if (!boxes.empty() && p.app.isLoaded(f)) enter(*boxes.front());
    }
    return found;
}

std::set<OwnFill> ownZeroTable() {
    std::set<OwnFill> table;
    for (const auto& row : kOwnZero)
        for (const FormCase& fc : kForms)
            if (row.form == std::string(fc.form))
                for (const std::string& box : row.boxes) table.insert({&fc, box, "0"});
    return table;
}

std::string named(const OwnFill& o) { return std::string(o.formCase->form) + " " + o.box + " \"" + o.value + "\""; }

// The walk finds the boxes of the table and no other: a box a form comes to
// fill by itself shows here, and joins the table the closings below go over.
TEST(OwnFill, TheBoxesAFormFillsWhenLeftEmptyAreTheTable) {
    const std::set<OwnFill> found = ownFillsFound(), table = ownZeroTable();
    for (const OwnFill& o : found)
        EXPECT_TRUE(table.count(o)) << named(o) << " is filled by its form but not in the table";
    for (const OwnFill& o : table) EXPECT_TRUE(found.count(o)) << named(o) << " is not filled by its form";
}

// Closes the form as a member does: its close box, or where it has none the
// main window's.
void closeForm(Program& p, ui::Form& f) {
    if (f.controlBox()) t::close(f);
    else t::close(p.form("frmMainmdi"));
}

// Every file of the folders the forms save into (the input folder, the
// output folder), with its bytes.
std::map<std::string, std::string> saved(const Program& p) {
    std::map<std::string, std::string> files;
    for (const std::string& folder : {p.app.inputFolder(), p.out})
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
            if (e.is_regular_file()) {
                std::ifstream in(e.path(), std::ios::binary);
                std::string bytes(static_cast<size_t>(e.file_size()), '\0');
                in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                files[e.path().string()] = std::move(bytes);
            }
    return files;
}

::testing::AssertionResult asBefore(const std::map<std::string, std::string>& before,
                                    const std::map<std::string, std::string>& now) {
    if (before == now) return ::testing::AssertionSuccess();
    ::testing::AssertionResult differ = ::testing::AssertionFailure() << "written:";
    for (const auto& [path, bytes] : now)
        if (const auto was = before.find(path); was == before.end() || was->second != bytes) differ << "\n  " << path;
    for (const auto& [path, bytes] : before)
        if (!now.count(path)) differ << "\n  " << path << " (gone)";
    return differ;
}

// The form's own figure typed into the box and the box left, then the
// program's exit (its own question answered Yes).
TEST(OwnFill, TheFormsOwnFigureTypedIsNoChangeAndTheExitLetsTheMemberGo) {
    const struct {
        const char* what;
        std::vector<const char*> typed;  // one after the other, the last left in the box
    } ways[] = {{"typed", {}}, {"7, then", {"7"}}};
    for (const OwnFill& o : ownZeroTable()) {
        for (const auto& way : ways) {
            SCOPED_TRACE(named(o) + " " + way.what + " " + o.value);
            Program p;
            ui::Form& f = reach(p, *o.formCase);
            ui::TextBox* box = find(f, o.box);
            ASSERT_NE(box, nullptr);
            for (const char* figure : way.typed) t::type(*box, figure);
            t::type(*box, o.value);
            t::leave(*box);
            const auto* holds = dynamic_cast<const forms::common::HoldsReturn*>(&f);
            ASSERT_NE(holds, nullptr);
            EXPECT_FALSE(holds->rowNotAdded()) << "a row waits above a list";
            EXPECT_FALSE(holds->unsavedWork()) << "counted as unsaved work";
            const auto before = saved(p);
            p.boxes.boxes.clear();
            t::close(p.form("frmMainmdi"));
            EXPECT_TRUE(p.boxes.formsAsked(kSaveQuestion).empty()) << "asked";
            EXPECT_TRUE(p.boxes.formsAsked(kRowWaiting).empty()) << "told of a row waiting";
            EXPECT_TRUE(asBefore(before, saved(p)));
            EXPECT_TRUE(p.app.ended()) << "the exit kept the member";
        }
    }
}

// Another figure left in the box is the member's: the closing asks. (A
// month's days that the form sets back to "0" while the month has no sales
// keep only that "0".)
TEST(OwnFill, AnotherFigureLeftInTheBoxIsAsked) {
    for (const OwnFill& o : ownZeroTable()) {
        SCOPED_TRACE(named(o) + ", 7 typed");
        Program p;
        ui::Form& f = reach(p, *o.formCase);
        ui::TextBox* box = find(f, o.box);
        ASSERT_NE(box, nullptr);
        t::type(*box, "7");
        t::leave(*box);
        if (box->text() != "7") {
            EXPECT_EQ(box->text(), o.value) << "neither the figure typed nor the form's own";
            continue;
        }
        p.boxes.boxes.clear();
        closeForm(p, f);
        EXPECT_FALSE(p.boxes.formsAsked(kSaveQuestion).empty()) << "a change not asked about";
    }
}

// A figure refused as the box is left, which the form replaces by its own
// "0" (the periodical's direct subscriptions) or empties and fills with its
// own "0" (the boxes of the table): nothing of the member's stands, and the
// closing asks nothing.
TEST(OwnFill, AFigureRefusedAndReplacedByTheFormsOwnZeroAsksNothing) {
    const struct {
        size_t formCase;
        const char* box;
    } boxes[] = {{10, "txtDirectSub"}, {10, "txtJointDirectSub"}, {10, "txtInstDirectSub"}, {10, "txtCycle2(2)"},
                 {10, "txtGenSubsc"},  {4, "txt_airlines"},       {5, "txt_13_coverprice"}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(std::string(kForms[b.formCase].form) + " " + b.box + ", \"12a\" typed");
        Program p;
        ui::Form& f = reach(p, kForms[b.formCase]);
        ui::TextBox* box = find(f, b.box);
        ASSERT_NE(box, nullptr);
        t::type(*box, "12a");
        t::leave(*box);
        ASSERT_FALSE(p.boxes.boxes.empty()) << "not refused";
        const auto before = saved(p);
        p.boxes.boxes.clear();
        closeForm(p, f);
        EXPECT_TRUE(p.boxes.formsAsked(kSaveQuestion).empty()) << "asked";
        EXPECT_TRUE(asBefore(before, saved(p)));
    }
}

// A box above a list that the member typed into and the page then wrote over
// by itself (the retained balance of page 4's institutional schemes, worked
// out again as the cover price is left) holds no row of the member's: nothing
// waits to be added, and the exit lets the member go.
TEST(OwnFill, ARowBoxThePageWroteOverHoldsNoRow) {
    Program p;
    ui::Form& f = reach(p, kForms[3]);
    auto& balance = f.control<ui::TextBox>("txt_bal_amt3");
    t::type(balance, "5");
    t::focus(f.control<ui::TextBox>("txt_cover_price3"));
    t::leave(f.control<ui::TextBox>("txt_cover_price3"));
    ASSERT_EQ(balance.text(), "0");
    EXPECT_FALSE(dynamic_cast<const forms::common::HoldsReturn&>(f).rowNotAdded());
    const auto before = saved(p);
    p.boxes.boxes.clear();
    t::close(p.form("frmMainmdi"));
    EXPECT_TRUE(p.boxes.formsAsked(kRowWaiting).empty());
    EXPECT_TRUE(p.boxes.formsAsked(kSaveQuestion).empty());
    EXPECT_TRUE(asBefore(before, saved(p)));
    EXPECT_TRUE(p.app.ended());
}

}  // namespace
