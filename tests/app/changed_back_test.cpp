// Unsaved work is what the form shows against what was last saved or opened,
// for every kind of control: on every form that holds a return, each check
// box, option button, list and picker the member can reach, changed and put
// back, and a figure box given back its form's own "0", then the form closed:
// nothing asked, nothing written. The same control changed only: asked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "whole_program.h"

namespace {

namespace t = ui::testing;
using Reach = apptest::RoadProgram::Reach;

const char* const kSaveQuestion = "Do you want to save the form";

struct Program : apptest::RoadProgram {
    apptest::YesToAll boxes;  // a question about the form answered No
    Program() {
        boxes.app = &app;
        boxes.reply = ui::Answer::No;
    }
};

struct FormCase {
    const char* form;
    const char* certNo;
    const char* edition;
    Reach reach;
};

// Every form that holds a return, on its road.
const FormCase kForms[] = {
    {"FRMNP1", "1003", "Lucknow", Reach::Launcher},
    {"FRMNP2", "1003", "Lucknow", Reach::Launcher},
    {"FRMNP3", "1003", "Lucknow", Reach::Launcher},
    {"FRMNP4", "1003", "Lucknow", Reach::Launcher},
    {"FRMNP5", "1003", "Lucknow", Reach::Launcher},
    {"FRMNP6", "1003", "Lucknow", Reach::Launcher},
    {"FRMNP7", "1003", "Lucknow", Reach::Launcher},
    {"FRMNP71", "1003", "Lucknow", Reach::Launcher},
    {"facsimile", "1003", "Lucknow", Reach::Launcher},
    {"facsimile", "1001", "Pune", Reach::Launcher},
    {"frmYellow", "1001", "Pune", Reach::Launcher},
    {"frmDistributionCenter", "1003", "Lucknow", Reach::FromPage1},
    {"frmauditorNP", "1003", "Lucknow", Reach::FromPage1},
    {"frmYellow2", "1001", "Pune", Reach::FromOrder},
    {"frmYellow3", "1001", "Pune", Reach::FromOrder},
    {"frmYellow4", "1001", "Pune", Reach::FromYellow},
    {"frmYellow5", "1001", "Pune", Reach::FromYellow},
    {"frmYellow6", "1001", "Pune", Reach::FromYellow},
    {"frmavg", "1001", "Pune", Reach::White},
    {"frmMultiple", "1005", "Kolkata", Reach::White},
};

ui::Form& reach(Program& p, const FormCase& c) {
    p.show(p.form("frmMainmdi"));
    if (c.reach != Reach::White) p.openThroughLauncher(c.certNo, c.edition);
    ui::Form& f = p.reach(c.form, c.reach, c.certNo, c.edition, c.form == std::string("frmMultiple") ? "9" : "1");
    p.app.setDialogs(p.boxes);
    return f;
}

bool reachable(const ui::Control& c) {
    return c.effectivelyVisible() && c.effectivelyEnabled() && c.canTakeFocus();
}

// A change the member makes to a control, and the way back to what it showed.
struct Edit {
    std::function<void()> change, back;
};

// The edit of `c` a member would make, or none where the control cannot be
// changed and put back (an option with no other of its group shown, a list
// with one item or nothing chosen).
std::optional<Edit> editOf(ui::Control& c) {
    switch (c.kind()) {
    case ui::Kind::CheckBox: {
        auto& box = static_cast<ui::CheckBox&>(c);
        return Edit{[&box] { t::click(box); }, [&box] { t::click(box); }};
    }
    case ui::Kind::OptionButton: {
        auto& option = static_cast<ui::OptionButton&>(c);
        ui::OptionButton* other = nullptr;
        for (ui::Control* s : c.form().controls())
            if (s != &c && s->kind() == ui::Kind::OptionButton && s->container() == c.container() && reachable(*s))
                if (!other || static_cast<ui::OptionButton*>(s)->value()) other = static_cast<ui::OptionButton*>(s);
        if (!other || (!option.value() && !other->value())) return std::nullopt;
        ui::OptionButton& set = option.value() ? option : *other;
        ui::OptionButton& unset = option.value() ? *other : option;
        return Edit{[&unset] { t::click(unset); }, [&set] { t::click(set); }};
    }
    case ui::Kind::ComboBox:
    case ui::Kind::ListBox: {
        auto& list = static_cast<ui::ListControl&>(c);
        const int was = list.listIndex();
        if (was < 0 || list.listCount() < 2) return std::nullopt;
        const int other = was + 1 < list.listCount() ? was + 1 : was - 1;
        return Edit{[&list, other] { t::choose(list, other); }, [&list, was] { t::choose(list, was); }};
    }
    case ui::Kind::DatePicker: {
        auto& picker = static_cast<ui::DatePicker&>(c);
        const platform::DateTime was = picker.value();
        platform::DateTime other = was;
        other.day = was.day == 1 ? 2 : 1;
        return Edit{[&picker, other] { t::pick(picker, other); }, [&picker, was] { t::pick(picker, was); }};
    }
    default: return std::nullopt;
    }
}

// Closes the form as a member does: its close box, or where it has none the
// main window's (the program's exit, its own question answered Yes).
void closeForm(Program& p, ui::Form& f) {
    if (f.controlBox())
        t::close(f);
    else
        t::close(p.form("frmMainmdi"));
}

struct Target {
    std::string form;
    size_t formCase;
    std::string control;  // its full name
    ui::Kind kind;
};

ui::Control* find(ui::Form& f, const std::string& fullName) {
    for (ui::Control* c : f.controls())
        if (c->fullName() == fullName) return c;
    return nullptr;
}

// Every check box, option button, list and picker the member reaches on a form
// as it opens.
std::vector<Target> targets() {
    std::vector<Target> all;
    for (size_t i = 0; i < std::size(kForms); ++i) {
        Program p;
        ui::Form& f = reach(p, kForms[i]);
        for (ui::Control* c : f.controls()) {
            switch (c->kind()) {
            case ui::Kind::CheckBox:
            case ui::Kind::OptionButton:
            case ui::Kind::ComboBox:
            case ui::Kind::ListBox:
            case ui::Kind::DatePicker:
                if (reachable(*c) && editOf(*c)) all.push_back({kForms[i].form, i, c->fullName(), c->kind()});
                break;
            default: break;
            }
        }
    }
    return all;
}

std::string kindOf(ui::Kind k) {
    switch (k) {
    case ui::Kind::CheckBox: return "check box";
    case ui::Kind::OptionButton: return "option button";
    case ui::Kind::ComboBox: return "combo box";
    case ui::Kind::ListBox: return "list box";
    case ui::Kind::DatePicker: return "picker";
    default: return "control";
    }
}

TEST(ChangedBack, EveryKindOfControlPutBackAsksNothingAndChangedOnlyAsks) {
    const std::vector<Target> all = targets();
    for (const Target& target : all) {
        for (const bool putBack : {true, false}) {
            SCOPED_TRACE(target.form + ": " + kindOf(target.kind) + " " + target.control +
                         (putBack ? ", changed and put back" : ", changed"));
            Program p;
            ui::Form& f = reach(p, kForms[target.formCase]);
            ui::Control* c = find(f, target.control);
            ASSERT_NE(c, nullptr);
            const std::optional<Edit> edit = editOf(*c);
            ASSERT_TRUE(edit);
            p.boxes.boxes.clear();
            const std::string was = ui::valueOf(*c);
            edit->change();
            if (!putBack && ui::valueOf(*c) == was) continue;  // the form keeps it as it was (Average)
            if (putBack) edit->back();
            const auto before = p.files();
            const size_t boxesBefore = p.boxes.boxes.size();
            closeForm(p, f);
            const bool asked = !p.boxes.formsAsked(kSaveQuestion).empty();
            if (putBack) {
                EXPECT_FALSE(asked) << "asked though the form shows what it opened with";
                EXPECT_TRUE(p.filesAsBefore(before));
                for (size_t b = boxesBefore; b < p.boxes.boxes.size(); ++b)
                    EXPECT_TRUE(p.boxes.boxes[b].first == "Do you really want to exit the Application?")
                        << "the closing showed \"" << p.boxes.boxes[b].first << "\"";
            } else {
                EXPECT_TRUE(asked) << "a change not asked about";
            }
        }
    }
}

// A figure box that shows the form's own "0" (the periodical's months): 7
// typed, then 0, then Tab: no change, nothing asked or written. 7 left in it:
// asked.
TEST(ChangedBack, TheFormsOwnZeroTypedBackIsNoChange) {
    const struct {
        size_t formCase;
        const char* box;
        int index;
    } boxes[] = {{10, "txtCycle2", 0}, {10, "txtCycle2", 5}};
    for (const auto& b : boxes) {
        for (const bool putBack : {true, false}) {
            const FormCase& fc = kForms[b.formCase];
            SCOPED_TRACE(std::string(fc.form) + ": " + b.box + (putBack ? ", 7 then 0" : ", 7"));
            Program p;
            ui::Form& f = reach(p, fc);
            auto& box = b.index < 0 ? f.control<ui::TextBox>(b.box) : f.control<ui::TextBox>(b.box, b.index);
            t::type(box, "7");
            if (putBack) t::type(box, "0");
            t::leave(box);
            const auto before = p.files();
            p.boxes.boxes.clear();
            closeForm(p, f);
            EXPECT_EQ(p.boxes.formsAsked(kSaveQuestion).size(), putBack ? 0u : 1u);
            EXPECT_TRUE(p.filesAsBefore(before));
        }
    }
}

}  // namespace
