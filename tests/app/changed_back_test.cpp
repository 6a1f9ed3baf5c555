// Unsaved work is what the form shows against what was last saved or opened,
// for every kind of control: on every form that holds a return, each check
// box, option button, list and picker the member can reach, changed and put
// back, and a figure box given back its form's own "0", then the form closed:
// nothing asked, nothing written. The same control changed only: asked.
// The grids the same: a row added and deleted, a cell edited and put back
// through the form's own buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/closing/frmYellow3.h"
#include "forms/white/frmMultiple.h"
#include "forms/white/frmavg.h"
#include "forms/yellow/frmYellow.h"
#include "whole_program.h"

namespace {

namespace t = ui::testing;
using apptest::FormCase;
using apptest::kForms;
using apptest::reachable;

const char* const kSaveQuestion = "Do you want to save the form";

struct Program : apptest::RoadProgram {
    apptest::YesToAll boxes;  // a question about the form answered No
    Program() {
        boxes.app = &app;
        boxes.reply = ui::Answer::No;
    }
};

ui::Form& reach(Program& p, const apptest::FormCase& c) { return apptest::reach(p, c, p.boxes); }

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

// A figure box that shows the form's own "0" (the periodical's months), or
// an empty one the form fills with "0" when it is left empty (the newspaper's
// months on page 1, the periodical's subscriptions, institutional sales and
// copies outside the net paid): 7 typed, then 0, then Tab: no change, nothing
// asked or written. 7 left in it: asked.
TEST(ChangedBack, TheFormsOwnZeroTypedBackIsNoChange) {
    const struct {
        size_t formCase;
        const char* box;
        int index;
    } boxes[] = {
        {10, "txtCycle2", 0},          {10, "txtCycle2", 5},   {0, "txt_7_jan", -1},
        {0, "txt_8_june", -1},         {10, "txtGenSubsc", -1}, {10, "txtSSNil", -1},
        {10, "txtAirlines", -1},       {10, "txtFreeCopiesAvgNo", -1},
    };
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

// ---- the grids ---------------------------------------------------------------

// Presses a button whose question the member answers Yes (a delete, an edit, a
// partial save): every question but the form's own before closing is.
void press(ui::CommandButton& button) { t::click(button); }

// The publishing days and the town and state of publication of the average
// White Form, submitted.
void avgSectionI(forms::frmavg& f) {
    t::type(f.txtpubdays, "26");
    t::type(f.txtAvgCircForPubTown, "1000");
    t::type(f.txtAvgCircForState, "500");
    press(f.cmdTownOfPubSubmit);
}

void avgOtherState(forms::frmavg& f, const std::string& state, const std::string& value) {
    t::choose(f.cmbSelectZone, "Southern Zone");
    t::focus(f.cmbSelectState);
    t::choose(f.cmbSelectState, state);
    t::type(f.txtAvgCircForOtherStates, value);
    press(f.cmdSubmitForOtherStates);
}

void avgTown(forms::frmavg& f, const std::string& district, const std::string& town, const std::string& value) {
    t::choose(f.cmbSec2State, "Maharashtra");
    t::focus(f.cmbSec2District);
    t::choose(f.cmbSec2District, district);
    t::focus(f.cmbSec2Town);
    t::choose(f.cmbSec2Town, town);
    t::type(f.txtSec2AvgCirc, value);
    press(f.cmdAddSec2);
}

// The cell chosen, Edit (confirmed), the figure typed, Update.
void editCell(ui::Grid& grid, int row, int col, ui::CommandButton& edit, ui::TextBox& box,
              const std::string& figure) {
    t::clickCell(grid, row, col);
    press(edit);
    t::type(box, figure);
    press(edit);
}

// The last row added (above the grid's empty last row) chosen and deleted
// (confirmed).
void deleteRow(ui::Grid& grid, ui::CommandButton& del) {
    t::clickCell(grid, grid.rows() - 2, 0);
    press(del);
}

// Section I of the multiple-days form for Average, Weekday and Sunday.
void multipleSectionI(forms::frmMultiple& f) {
    using E = forms::frmMultiple::Entry;
    auto row = [&f](E e, std::vector<std::string> values) {
        for (size_t c = 0; c < values.size(); ++c)
            if (!values[c].empty()) t::type(f.box(static_cast<int>(c), e), values[c]);
    };
    t::check(*f.chkdays[1]);
    t::check(*f.chkdays[2]);
    press(f.cmdSubmitDays);
    row(E::TownOfPub, {"500", "400", "300"});
    press(f.cmdTownOfPubSubmit);
    row(E::PubDays, {"26", "22", "4"});
    press(f.cmdSubForNumPubDays);
    press(f.cmdSubmitForDates);
    row(E::StateOfPub, {"1000", "800", "600"});
    press(f.cmdSubForStateOfPub);
}

void multipleOtherState(forms::frmMultiple& f) {
    t::choose(f.cmbSelectZone, "Southern Zone");
    t::leave(f.cmbSelectZone);
    t::choose(f.cmbSelectState, "Kerala");
    t::type(f.box(0, forms::frmMultiple::Entry::OtherState), "450");
    t::type(f.box(2, forms::frmMultiple::Entry::OtherState), "200");
    press(f.cmdAddOtherState);
}

void multipleTown(forms::frmMultiple& f) {
    t::choose(f.cmbSec2State, "West Bengal");
    t::focus(f.cmbSec2District);
    t::choose(f.cmbSec2District, "Howrah");
    t::focus(f.cmbSec2Town);
    t::choose(f.cmbSec2Town, "Howrah");
    const char* figures[] = {"700", "500", "400"};
    for (int c = 0; c < 3; ++c) t::type(f.box(c, forms::frmMultiple::Entry::Section2), figures[c]);
    press(f.cmdAddSec2);
}

// A grid the member changes through the form's buttons, from what the return
// held when it was last saved (`saved`, then Partial Save, where the grid
// needs steps before it), and the way back to it (none: a change only).
struct GridCase {
    const char* what;
    size_t formCase;
    std::function<void(ui::Form&)> saved, change, back;
};

template <class F>
std::function<void(ui::Form&)> on(void (*step)(F&)) {
    return [step](ui::Form& f) { step(dynamic_cast<F&>(f)); };
}

const GridCase kGrids[] = {
    {"item 12: a line added, then deleted", 10, nullptr,
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmYellow&>(form);
         t::type(f.txt12Combo1, "Weekly combo");
         t::type(f.txt12Combo2, "5");
         press(f.Command12);
     },
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmYellow&>(form);
         deleteRow(f.MSFlexGrid12, f.Command11);
     }},
    {"item 10A: a line added, then deleted", 10, nullptr,
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmYellow&>(form);
         t::type(f.txt10A1, "Two titles");
         t::type(f.txtJointSubAvgCopies, "5");
         press(f.Command8);
     },
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmYellow&>(form);
         deleteRow(f.MSFlexGrid4, f.Command7);
     }},
    {"a printing press added, then deleted", 14, nullptr,
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmYellow3&>(form);
         t::type(f.txtName, "Ganga Press");
         t::type(f.txtAddress1, "1 Mill Road");
         t::type(f.txtTelephone, "2345678");
         press(f.cmdAdd);
     },
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmYellow3&>(form);
         deleteRow(f.MSFlexGrid1, f.cmdDelete);
     }},
    {"another state added, then deleted", 18,
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmavg&>(form);
         avgSectionI(f);
         press(f.cmdPartialSave);
     },
     [](ui::Form& form) { avgOtherState(dynamic_cast<forms::frmavg&>(form), "Karnataka", "150"); },
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmavg&>(form);
         deleteRow(f.MSFlexGrid1, f.cmdDelete);
     }},
    {"another state's figure edited and put back", 18,
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmavg&>(form);
         avgSectionI(f);
         avgOtherState(f, "Karnataka", "150");
         press(f.cmdPartialSave);
     },
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmavg&>(form);
         editCell(f.MSFlexGrid1, 1, 1, f.cmdEdit, f.txtForEdit, "170");
     },
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmavg&>(form);
         editCell(f.MSFlexGrid1, 1, 1, f.cmdEdit, f.txtForEdit, "150");
     }},
    {"a saved state deleted", 18,
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmavg&>(form);
         avgSectionI(f);
         avgOtherState(f, "Karnataka", "150");
         press(f.cmdPartialSave);
     },
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmavg&>(form);
         deleteRow(f.MSFlexGrid1, f.cmdDelete);
     },
     nullptr},
    {"a town added, then deleted", 18,
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmavg&>(form);
         avgSectionI(f);
         press(f.cmdSectionII);
         press(f.cmdPartialSave);
     },
     [](ui::Form& form) { avgTown(dynamic_cast<forms::frmavg&>(form), "Pune", "Pune", "1000"); },
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmavg&>(form);
         deleteRow(f.MSFlexGrid2, f.cmdDelSec2);
     }},
    {"a town's figure edited and put back", 18,
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmavg&>(form);
         avgSectionI(f);
         press(f.cmdSectionII);
         avgTown(f, "Pune", "Pune", "1000");
         press(f.cmdPartialSave);
     },
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmavg&>(form);
         editCell(f.MSFlexGrid2, 1, 3, f.cmdEditSec2, f.txtEditSec2, "900");
     },
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmavg&>(form);
         editCell(f.MSFlexGrid2, 1, 3, f.cmdEditSec2, f.txtEditSec2, "1000");
     }},
    {"another state added, then deleted", 19,
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmMultiple&>(form);
         multipleSectionI(f);
         press(f.cmdPartialSave);
     },
     on(&multipleOtherState),
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmMultiple&>(form);
         deleteRow(f.MSFlexGrid1, f.cmdDelete);
     }},
    {"a town added, then deleted", 19,
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmMultiple&>(form);
         multipleSectionI(f);
         press(f.cmdSectionII);
         press(f.cmdPartialSave);
     },
     on(&multipleTown),
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmMultiple&>(form);
         deleteRow(f.MSFlexGrid2, f.cmdDelSec2);
     }},
    {"a town's figure edited and put back", 19,
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmMultiple&>(form);
         multipleSectionI(f);
         press(f.cmdSectionII);
         multipleTown(f);
         press(f.cmdPartialSave);
     },
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmMultiple&>(form);
         editCell(f.MSFlexGrid2, 1, 3, f.cmdEditSec2, f.txtEditSec2, "600");
     },
     [](ui::Form& form) {
         auto& f = dynamic_cast<forms::frmMultiple&>(form);
         editCell(f.MSFlexGrid2, 1, 3, f.cmdEditSec2, f.txtEditSec2, "700");
     }},
};

TEST(ChangedBack, AGridPutBackThroughItsButtonsAsksNothingAndChangedAsks) {
    for (const GridCase& g : kGrids) {
        for (const bool putBack : {true, false}) {
            if (putBack && !g.back) continue;
            const FormCase& fc = kForms[g.formCase];
            SCOPED_TRACE(std::string(fc.form) + ": " + g.what + (putBack ? "" : " (changed only)"));
            Program p;
            ui::Form& f = reach(p, fc);
            if (g.saved) g.saved(f);
            ASSERT_TRUE(p.boxes.formsAsked(kSaveQuestion).empty());
            g.change(f);
            if (putBack) g.back(f);
            const auto before = p.files();
            p.boxes.boxes.clear();
            closeForm(p, f);
            EXPECT_EQ(p.boxes.formsAsked(kSaveQuestion).size(), putBack ? 0u : 1u);
            if (putBack) {
                EXPECT_TRUE(p.filesAsBefore(before));
            }
        }
    }
}

}  // namespace
