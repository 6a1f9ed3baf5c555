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

// A form holding typed work, its save as scripted.
class HoldingForm : public uitest::EntryForm, public forms::common::HoldsReturn {
public:
    using uitest::EntryForm::EntryForm;
    bool writes = true, rowLeft = false;
    int saves = 0;
    UnsavedWork work;
    std::string heldReturnKey() const override { return "key"; }
    bool unsavedWork() const override { return work.unsaved() || rowLeft; }
    bool saveHeldWork() override {
        ++saves;
        if (writes) work.forget();
        return writes;
    }
    void discardWork() override { work.forget(); }
    bool rowNotAdded() const override { return rowLeft; }
};

// However the form is unloaded (its close box, by code as the program's exit
// does it), typing not saved is asked about; Yes saves, No drops, a save that
// fails or a row left not added keeps the form; the form's own Unload runs
// after a settled question.
TEST(SettleWhenUnloaded, EveryUnloadAsksAboutTypingAndKeepsTheFormWhereYesCouldNotFinish) {
    const struct {
        const char* name;
        Answer answer;
        bool writes, rowLeft, closes;
    } cases[] = {
        {"No", Answer::No, true, false, true},
        {"Yes", Answer::Yes, true, false, true},
        {"Yes, the save failed", Answer::Yes, false, false, false},
        {"Yes, a row not added", Answer::Yes, true, true, false},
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
            forms::common::settleWhenUnloaded(form);
            app.dispatch([&] { form.show(); });
            form.writes = c.writes;
            form.work.watch(form.txtA());
            form.work.forget();
            t::type(form.txtA(), "12");
            form.rowLeft = c.rowLeft;
            dialogs.expect("Do you want to save the form", "Save", Icon::None, c.answer);
            if (c.answer == Answer::Yes && c.writes)
                dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
            if (c.answer == Answer::Yes && c.rowLeft)
                dialogs.expect("The row typed above the list has not been added yet. Add it, or empty its boxes.",
                               "prjVLM", Icon::Exclamation);
            if (closeBox)
                t::close(form);
            else
                app.dispatch([&] { app.unload(form); });
            EXPECT_FALSE(dialogs.pending());
            EXPECT_EQ(dialogs.boxes().front().activeForm, "frmEntry") << "asked with the form in front";
            EXPECT_EQ(app.isLoaded<HoldingForm>(), !c.closes);
            EXPECT_EQ(ownUnloadRan, c.closes);
            if (!c.closes) {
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

}  // namespace
