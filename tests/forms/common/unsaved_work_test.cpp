// The record of unsaved work: what the member types counts, what the form sets
// itself does not, a save or a discard forgets it, and closing asks about it.
#include <gtest/gtest.h>

#include <algorithm>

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

TEST_F(Unsaved, ClosingAsksOnlyAboutUnsavedWorkAndAFailedSaveKeepsTheFormOpen) {
    const struct {
        Answer answer;
        bool writes, cancelled, stillUnsaved;
    } cases[] = {
        {Answer::No, true, false, true},
        {Answer::Yes, true, false, false},
        {Answer::Yes, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer) * 10 + c.writes);
        UnsavedWork work;
        bool cancel = false;
        int saves = 0;
        const auto save = [&] { return ++saves, c.writes; };
        work.askOnClose(form, cancel, save);
        EXPECT_EQ(saves, 0) << "nothing to ask about";
        work.note();
        dialogs.expect("Do you want to save the form", "Save", Icon::None, c.answer);
        if (c.answer == Answer::Yes && c.writes)
            dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
        work.askOnClose(form, cancel, save);
        EXPECT_EQ(cancel, c.cancelled);
        EXPECT_EQ(work.unsaved(), c.stillUnsaved);
        EXPECT_EQ(saves, c.answer == Answer::Yes ? 1 : 0);
    }
}

}  // namespace
