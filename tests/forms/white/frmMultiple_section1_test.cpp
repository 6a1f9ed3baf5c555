// Section I of the multiple-days White Form: the choice of circulations, the
// row checks of the three figure rows, the issue dates and the running Average
// total.
#include "frmMultiple_test_util.h"

using namespace multitest;
namespace t = ui::testing;

namespace {

struct Refusal {
    const char* typed;
    const char* text;
    const char* title;
};

}  // namespace

TEST_F(MultipleTest, ChoosingCirculationsEnablesExactlyTheirColumns) {
    const std::vector<std::vector<int>> choices{{8}, {2, 8}, {1, 2, 3, 4, 5, 6, 7, 8}};
    for (const std::vector<int>& days : choices) {
        forms::frmMultiple& f = open();
        chooseCirculations(days);
        std::vector<bool> chosen(9, false);
        chosen[0] = true;
        for (int d : days) chosen[d] = true;

        EXPECT_FALSE(f.Frame1[1]->enabled());
        EXPECT_TRUE(f.cmdTownOfPubSubmit.enabled());
        EXPECT_TRUE(f.unsavedWork());
        EXPECT_EQ(app->focused(), &box(0, Entry::TownOfPub));
        for (int c = 0; c < 9; ++c) {
            // Every box of a chosen circulation at once, the later rows' included.
            for (ui::TextBox* b : f.circulation(c).boxes) {
                EXPECT_EQ(b->enabled(), chosen[c]) << b->fullName();
                EXPECT_EQ(b->tabStop(), chosen[c]) << b->fullName();
            }
            if (c > 0) {
                EXPECT_EQ(f.circulation(c).picker->enabled(), chosen[c]) << c;
                EXPECT_EQ(f.circulation(c).dots->enabled(), chosen[c]) << c;
            }
        }
        dialogs.expect("Do you want to save the form", "Save", ui::Icon::None, ui::Answer::No);
        t::close(f);
    }
}

TEST_F(MultipleTest, AverageAloneIsNoChoice) {
    forms::frmMultiple& f = open();
    // Average cannot be left out.
    t::click(*f.chkdays[0]);
    EXPECT_EQ(f.chkdays[0]->value(), 1);

    dialogs.expect("Please select atleast one circulation other than Average", "Select circulation",
                   ui::Icon::Information);
    t::click(f.cmdSubmitDays);
    EXPECT_EQ(app->focused(), f.chkdays[1]);
    EXPECT_TRUE(f.Frame1[1]->enabled());
    EXPECT_FALSE(f.cmdTownOfPubSubmit.enabled());
    EXPECT_FALSE(box(0, Entry::TownOfPub).enabled());
    EXPECT_FALSE(f.unsavedWork());
}

TEST_F(MultipleTest, ARowStopsAtItsFirstRefusedBox) {
    forms::frmMultiple& f = open();
    chooseCirculations({1, 2});
    const Refusal refusals[] = {
        {"", "You cannot enter blank values", "Blank Values"},
        {"abc", "Please enter numerical values only", "Numerical Values"},
        {"1,000", "Please do not enter comma(,)", "Comma"},
        {"-5", "Please do not enter negative values", "Negative Values"},
    };
    for (const Refusal& r : refusals) {
        t::type(box(0, Entry::TownOfPub), "500");
        t::type(box(1, Entry::TownOfPub), r.typed);
        t::type(box(2, Entry::TownOfPub), "7");
        dialogs.expect(r.text, r.title, ui::Icon::Information);
        t::click(f.cmdTownOfPubSubmit);
        // The Weekday box is emptied and focused; the row stays in its step.
        EXPECT_EQ(box(1, Entry::TownOfPub).text(), "") << r.typed;
        EXPECT_EQ(app->focused(), &box(1, Entry::TownOfPub)) << r.typed;
        EXPECT_EQ(box(0, Entry::TownOfPub).text(), "500") << r.typed;
        EXPECT_EQ(box(2, Entry::TownOfPub).text(), "7") << r.typed;
        EXPECT_TRUE(f.cmdTownOfPubSubmit.enabled()) << r.typed;
        EXPECT_TRUE(box(0, Entry::TownOfPub).enabled()) << r.typed;
        EXPECT_EQ(f.lblavgpdcir.caption(), "0") << r.typed;
    }

    // Zero and decimals pass; the boxes of circulations not chosen stay empty.
    t::type(box(0, Entry::TownOfPub), "12.5");
    t::type(box(1, Entry::TownOfPub), "0");
    t::click(f.cmdTownOfPubSubmit);
    EXPECT_EQ(f.lblavgpdcir.caption(), "12.5");
    for (int c = 0; c < 9; ++c) EXPECT_FALSE(box(c, Entry::TownOfPub).enabled()) << c;
    EXPECT_FALSE(f.cmdTownOfPubSubmit.enabled());
    EXPECT_TRUE(f.cmdSubForNumPubDays.enabled());
}

TEST_F(MultipleTest, TheFiveStepsLockTheirRowsInOrder) {
    forms::frmMultiple& f = open();
    chooseCirculations({1, 2});

    typeRow(Entry::TownOfPub, {"500", "400", "300"});
    t::click(f.cmdTownOfPubSubmit);

    // The publishing days take at most three characters.
    typeRow(Entry::PubDays, {"1826", "22", "4"});
    EXPECT_EQ(box(0, Entry::PubDays).text(), "182");
    t::click(f.cmdSubForNumPubDays);
    for (int c = 0; c < 9; ++c) EXPECT_FALSE(box(c, Entry::PubDays).enabled()) << c;
    EXPECT_FALSE(f.cmdSubForNumPubDays.enabled());
    EXPECT_TRUE(f.cmdSubmitForDates.enabled());

    // Issue dates: a chosen day's picker gives its date (untouched: the stored
    // one), a day not chosen "-"; the labels take the pickers' place.
    t::pick(*f.circulation(1).picker, platform::DateTime{2026, 7, 6});
    t::click(f.cmdSubmitForDates);
    EXPECT_EQ(f.circulation(1).dateLabel->caption(), "06/07/2026");
    EXPECT_EQ(f.circulation(2).dateLabel->caption(), "18/12/2002");
    for (int c = 3; c < 9; ++c) EXPECT_EQ(f.circulation(c).dateLabel->caption(), "-") << c;
    for (int c = 1; c < 9; ++c) {
        EXPECT_TRUE(f.circulation(c).dateLabel->visible()) << c;
        EXPECT_FALSE(f.circulation(c).picker->visible()) << c;
    }
    EXPECT_FALSE(f.cmdSubmitForDates.enabled());
    EXPECT_TRUE(f.cmdSubForStateOfPub.enabled());

    // State of publication: the total is the town's Average plus the state's.
    typeRow(Entry::StateOfPub, {"1000", "800", "600"});
    t::click(f.cmdSubForStateOfPub);
    EXPECT_EQ(f.lblavgpdcir.caption(), "1500");
    for (int c = 0; c < 9; ++c) EXPECT_FALSE(box(c, Entry::StateOfPub).enabled()) << c;
    for (auto* b : {&f.cmdSubmitDays, &f.cmdTownOfPubSubmit, &f.cmdSubForNumPubDays, &f.cmdSubmitForDates,
                    &f.cmdSubForStateOfPub})
        EXPECT_FALSE(b->effectivelyEnabled()) << b->name();

    // The other states follow: the zone list at "Select a Zone", with the focus.
    EXPECT_EQ(f.cmbSelectZone.listIndex(), 0);
    EXPECT_EQ(f.cmbSelectZone.text(), "Select a Zone");
    EXPECT_EQ(app->focused(), &f.cmbSelectZone);
    EXPECT_TRUE(box(1, Entry::OtherState).enabled());
    EXPECT_TRUE(box(1, Entry::Section2).enabled());
    EXPECT_TRUE(f.unsavedWork());
}

// An issue date the member picks is a change, as a figure typed is.
TEST_F(MultipleTest, APickedIssueDateIsAChange) {
    forms::frmMultiple& f = open();
    chooseCirculations({1});
    partialSave();
    ASSERT_FALSE(f.unsavedWork());
    t::pick(*f.circulation(1).picker, platform::DateTime{2026, 7, 6});
    EXPECT_TRUE(f.unsavedWork());
    dialogs.expect("Do you want to save the form", "Save", ui::Icon::None, ui::Answer::No);
    t::close(f);
    EXPECT_FALSE(loaded());
}

// After the publishing days, Tab runs from the Weekday picker through the
// picker of every chosen day, in screen order, to the dates' Submit; from the
// last box of a row it never stops on the locked issue-date boxes that lie
// below the panel's edge.
TEST_F(MultipleTest, TabReachesEveryChosenDaysPickerAndNoLockedBox) {
    forms::frmMultiple& f = open();
    chooseCirculations({1, 2, 8});
    typeRow(Entry::TownOfPub, {"500", "400", "300", "", "", "", "", "", "200"});
    t::click(f.cmdTownOfPubSubmit);
    typeRow(Entry::PubDays, {"26", "22", "4", "", "", "", "", "", "4"});
    t::click(f.cmdSubForNumPubDays);
    ASSERT_TRUE(f.cmdSubmitForDates.enabled());

    t::focus(*f.circulation(1).picker);
    const std::vector<const ui::Control*> expected{f.circulation(2).picker, f.circulation(8).picker, &f.cmdSubmitForDates};
    for (const ui::Control* next : expected) {
        t::leave(*app->focused());
        EXPECT_EQ(app->focused(), next) << app->focused()->fullName();
    }

    // From the state of publication's last box on, through the whole form and round.
    t::focus(box(8, Entry::StateOfPub));
    for (size_t i = 0; i < f.controls().size(); ++i) {
        t::leave(*app->focused());
        const ui::Control* at = app->focused();
        ASSERT_NE(at, nullptr);
        EXPECT_FALSE(at->container() == f.Frame1[5] && at->top() >= f.Frame1[5]->height()) << at->fullName();
        if (at->kind() == ui::Kind::TextBox) { EXPECT_FALSE(static_cast<const ui::TextBox*>(at)->locked()) << at->fullName(); }
    }
    dialogs.expect("Do you want to save the form", "Save", ui::Icon::None, ui::Answer::No);
    t::close(f);
}
