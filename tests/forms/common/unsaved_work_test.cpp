// The record of unsaved work: what the member types counts, what the form sets
// itself does not, a save or a discard forgets it, and every unload asks about it.
#include <gtest/gtest.h>

#include <algorithm>

#include "forms/common/held_return.h"
#include "forms/common/unsaved_work.h"
#include "ui/test_forms.h"
#include "ui/testing/testing.h"

namespace {

namespace t = ui::testing;
using forms::common::UnsavedWork;
using ui::Answer;
using ui::Icon;

struct Unsaved : ::testing::Test {
    t::ScriptedDialogs dialogs;
    ui::Application app{"/tmp/prog/", dialogs};
    uitest::EntryForm& form = app.form<uitest::EntryForm>();
    ui::TextBox& box = form.txtA();
    Unsaved() { form.show(); }
};

TEST_F(Unsaved, TypingCountsTheFormsOwnWritesDoNotAndTheBoxKeepsItsHandler) {
    UnsavedWork work;
    work.watch(box);
    t::focus(form.control<ui::CommandButton>("cmdOK"));
    box.setText("set by a restore");
    EXPECT_FALSE(work.unsaved());
    {
        const UnsavedWork::Quiet quiet(work);
        work.note();
        EXPECT_FALSE(work.unsaved());
    }
    form.log.clear();
    t::type(box, "12");
    EXPECT_TRUE(work.unsaved());
    EXPECT_NE(std::find(form.log.begin(), form.log.end(), "txtA.Change"), form.log.end());
    work.forget();
    EXPECT_FALSE(work.unsaved());
}

TEST_F(Unsaved, WithWhatTheSaveWritesAnEntryTypedBackIsNoWork) {
    UnsavedWork work([this] { return box.text(); });
    work.watch(box);
    t::type(box, "5");
    EXPECT_FALSE(work.unsaved()) << "nothing counts before the form has settled";
    work.forget();
    t::type(box, "6");
    EXPECT_TRUE(work.unsaved());
    t::type(box, "5");
    EXPECT_FALSE(work.unsaved());
}

TEST_F(Unsaved, EveryEditOfTheFormIsWatchedAndComboHandlersStay) {
    auto& combo = form.control<ui::ComboBox>("cmbZone");
    combo.addItem("North");
    combo.addItem("South");
    int clicks = 0;
    combo.Click = [&clicks] { ++clicks; };
    UnsavedWork work;
    work.watchEdits(form);
    combo.setListIndex(0);
    EXPECT_FALSE(work.unsaved());
    t::choose(combo, 1);
    EXPECT_TRUE(work.unsaved());
    EXPECT_EQ(clicks, 2);
    work.forget();
    t::type(form.control<ui::TextBox>("txtB"), "x");
    EXPECT_TRUE(work.unsaved());
}

// Every kind of control the member changes counts while it shows other than
// before the change, and only then: a check clicked twice, an option of a
// group clicked away and back, a list put back, a grid's cell written and put
// back by a command, a grid's row or a list view's item replaced by another
// (as many rows as before) and put back, a list view's item or sub-item
// rewritten and put back, a box the form filled with its "0" that the member
// empties, types into and types "0" back into.
TEST(UnsavedControls, AControlPutBackIsNoWorkAndChangedItIs) {
    enum class Edit { Check, Option, List, GridCell, GridRow, ItemText, SubItem, ItemReplaced, OwnZero };
    for (const Edit edit : {Edit::Check, Edit::Option, Edit::List, Edit::GridCell, Edit::GridRow, Edit::ItemText,
                            Edit::SubItem, Edit::ItemReplaced, Edit::OwnZero}) {
        SCOPED_TRACE(static_cast<int>(edit));
        t::ScriptedDialogs dialogs;
        ui::Application app{"/tmp/prog/", dialogs};
        auto& form = app.form<uitest::EntryForm>();
        form.show();
        ui::TextBox& box = form.txtA();
        auto& check = form.control<ui::CheckBox>("chkA");
        auto& one = form.control<ui::OptionButton>("opt", 0);
        auto& two = form.control<ui::OptionButton>("opt", 1);
        auto& combo = form.control<ui::ComboBox>("cmbZone");
        auto& grid = form.control<ui::Grid>("grd");
        combo.addItem("North");
        combo.addItem("South");
        combo.setListIndex(0);
        one.setValue(true);
        grid.setTextMatrix(1, 1, "12");
        grid.addItem("2\tAgra\t80");
        ui::ListView rows(form, "lvwRows", std::nullopt);
        rows.addItem("1", {"Pune", "120"});
        rows.addItem("2", {"Agra", "80"});
        UnsavedWork work;
        // What the form does as the focus enters and leaves a figure box: its
        // "0" emptied, and given back when the box is left empty.
        box.GotFocus = [&] {
            if (box.text() == "0") work.fill(box, "");
        };
        box.LostFocus = [&] {
            if (box.text().empty()) work.fill(box, "0");
        };
        work.watchEdits(form);
        work.watch(grid);
        work.watch(rows);
        t::focus(box);
        t::leave(box);
        ASSERT_EQ(box.text(), "0");
        work.forget();
        auto change = [&](bool back) {
            switch (edit) {
            case Edit::Check: t::check(check); break;
            case Edit::Option: t::click(back ? one : two); break;
            case Edit::List: t::choose(combo, back ? 0 : 1); break;
            case Edit::GridCell:
                grid.setTextMatrix(1, 1, back ? "12" : "13");
                work.noteChangeOf(grid);
                break;
            case Edit::GridRow:
                grid.removeItem(2);
                grid.addItem(back ? "2\tAgra\t80" : "2\tAgra\t85");
                work.noteChangeOf(grid);
                break;
            case Edit::ItemText:
                rows.setItemText(1, back ? "2" : "3");
                work.noteChangeOf(rows);
                break;
            case Edit::SubItem:
                rows.setSubItem(0, 1, back ? "Pune" : "Pune East");
                work.noteChangeOf(rows);
                break;
            case Edit::ItemReplaced:
                rows.removeItem(1);
                rows.addItem("2", {back ? "Agra" : "Agra Cantt", "80"});
                work.noteChangeOf(rows);
                break;
            case Edit::OwnZero:
                t::type(box, back ? "0" : "7");
                t::leave(box);
                break;
            }
        };
        change(false);
        EXPECT_TRUE(work.unsaved()) << "changed";
        change(true);
        EXPECT_FALSE(work.unsaved()) << "put back";
        change(false);
        EXPECT_TRUE(work.unsaved()) << "changed again";
    }
}

// A figure the member deletes over one the form opened with is work, though
// the form fills its own "0" into the emptied box.
TEST_F(Unsaved, AFigureDeletedIsWorkThoughTheFormFillsItsZero) {
    UnsavedWork work;
    work.watch(box);
    box.setText("31000");
    work.forget();
    t::type(box, "");
    work.fill(box, "0");
    EXPECT_TRUE(work.unsaved());
}

// A form holding typed work, its save as scripted.
class HoldingForm : public uitest::EntryForm, public forms::common::HoldsReturn {
public:
    using uitest::EntryForm::EntryForm;
    bool writes = true, rowLeft = false;
    int saves = 0;
    std::string savedB;  // what txtB held when the save ran
    UnsavedWork work;
    std::string heldReturnKey() const override { return "key"; }
    bool unsavedWork() const override { return work.unsaved() || rowLeft; }
    bool saveHeldWork() override {
        ++saves;
        savedB = txtB().text();
        if (writes) work.forget();
        return writes;
    }
    void discardWork() override { work.forget(); }
    bool rowNotAdded() const override { return rowLeft; }
};

// However a form holding a return is unloaded (its close box, by code as the
// program's exit does it), with no call of its own, typing not saved is asked
// about; Yes saves, No drops, a save that fails or a row left not added keeps
// the form; the form's own Unload runs after a settled question.
TEST(SettleWhenUnloaded, EveryUnloadAsksAboutTypingAndKeepsTheFormWhereYesCouldNotFinish) {
    const struct {
        const char* name;
        Answer answer;
        bool writes, rowLeft, closes;
    } cases[] = {
        {"No", Answer::No, true, false, true},
        {"Yes", Answer::Yes, true, false, true},
        {"Yes, the save failed", Answer::Yes, false, false, false},
        {"Yes, a row not added", Answer::Yes, true, true, false},  // told first, nothing saved
        {"No, a row not added", Answer::No, true, true, true},
    };
    for (const auto& c : cases) {
        for (const bool closeBox : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (closeBox ? ", its close box" : ", by code"));
            t::ScriptedDialogs dialogs;
            ui::Application app{"/tmp/prog/", dialogs};
            dialogs.watch(app);
            auto& form = app.form<HoldingForm>();
            bool ownUnloadRan = false;
            form.Unload = [&ownUnloadRan](bool&) { ownUnloadRan = true; };
            app.dispatch([&] { form.show(); });
            form.writes = c.writes;
            form.work.watch(form.txtA());
            form.work.forget();
            t::type(form.txtA(), "12");
            form.rowLeft = c.rowLeft;
            dialogs.expect("Do you want to save the form", "Save", Icon::None, c.answer);
            if (c.answer == Answer::Yes && c.rowLeft)
                dialogs.expect("The row typed above the list has not been added yet. Add it, or empty its boxes.",
                               "prjVLM", Icon::Exclamation);
            else if (c.answer == Answer::Yes && c.writes)
                dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
            if (closeBox)
                t::close(form);
            else
                app.dispatch([&] { app.unload(form); });
            EXPECT_FALSE(dialogs.pending());
            EXPECT_EQ(dialogs.boxes().front().activeForm, "frmEntry") << "asked with the form in front";
            EXPECT_EQ(app.isLoaded<HoldingForm>(), !c.closes);
            EXPECT_EQ(ownUnloadRan, c.closes);
            if (!c.closes) {
                EXPECT_EQ(form.saves, c.rowLeft ? 0 : 1) << "a row waiting: nothing saved";
                EXPECT_EQ(form.txtA().text(), "12");
                // Nothing more to ask once the work is forgotten.
                form.discardWork();
                form.rowLeft = false;
                app.dispatch([&] { app.unload(form); });
                EXPECT_FALSE(app.isLoaded<HoldingForm>());
            }
        }
    }
}

// Whichever way the form leaves, the control the member is in is left first,
// as a click elsewhere would leave it: what its LostFocus fills is in the
// save; a Validate that cancels or a LostFocus that refuses (a box, the focus
// put back) stops the leaving with the focus in the control, nothing asked or
// saved.
TEST(SettleWhenUnloaded, TheControlTheMemberIsInIsLeftFirstAndARefusalStopsTheLeaving) {
    enum class Way { CloseBox, ByCode, HandOver };
    enum class Box { Fills, ValidateCancels, LostFocusRefuses };
    for (const Way way : {Way::CloseBox, Way::ByCode, Way::HandOver}) {
        for (const Box kind : {Box::Fills, Box::ValidateCancels, Box::LostFocusRefuses}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(way)) + "/" + std::to_string(static_cast<int>(kind)));
            t::ScriptedDialogs dialogs;
            ui::Application app{"/tmp/prog/", dialogs};
            dialogs.watch(app);
            auto& form = app.form<HoldingForm>();
            app.dispatch([&] { form.show(); });
            ui::TextBox& a = form.txtA();
            a.LostFocus = [&] {
                if (kind == Box::LostFocusRefuses) {
                    app.msgBox("refused");
                    a.setText("");
                    a.setFocus();
                    return;
                }
                form.txtB().setText("filled " + a.text());
            };
            if (kind == Box::ValidateCancels) form.cancelValidateOf = "txtA";
            form.work.watch(a);
            form.work.forget();
            t::type(a, "12");
            ASSERT_EQ(app.focused(), &a);
            if (kind == Box::Fills) {
                dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::Yes);
                dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
            } else if (kind == Box::LostFocusRefuses) {
                dialogs.expect("refused", "prjVLM", Icon::None);
            }
            bool left = false;
            int saves = 0;
            std::string savedB;
            app.dispatch([&] {
                switch (way) {
                case Way::CloseBox: t::close(form); left = !app.isLoaded<HoldingForm>(); break;
                case Way::ByCode: left = app.unload(form); break;
                case Way::HandOver: left = forms::common::settleHeldWork(form); break;
                }
                // Read before the event ends: an unloaded form goes then.
                saves = form.saves;
                savedB = form.savedB;
            });
            EXPECT_FALSE(dialogs.pending());
            if (kind == Box::Fills) {
                EXPECT_TRUE(left);
                EXPECT_EQ(saves, 1);
                EXPECT_EQ(savedB, "filled 12") << "the save holds what leaving the box filled";
                continue;
            }
            EXPECT_FALSE(left) << "the refusal stops the leaving";
            EXPECT_EQ(saves, 0);
            ASSERT_TRUE(app.isLoaded<HoldingForm>());
            EXPECT_EQ(app.focused(), &a) << "the focus stays in the box";
        }
    }
}

}  // namespace
