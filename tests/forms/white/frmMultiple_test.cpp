// The multiple-days White Form's screen and life cycle: the opening with its
// header labels and the restore of a partial save, closing, Partial Save,
// Clear All and scrolling.
#include <gmock/gmock.h>

#include <filesystem>

#include "frmMultiple_test_util.h"
#include "ui/control.h"

using namespace multitest;
namespace t = ui::testing;

namespace {

const char* const kSetFiles[] = {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                                 "Gridvals.txt", "List.txt",   "checkbox.txt",       "dtpicker.txt"};

// Everything the member sees of every control, hidden ones included: enabled
// state, visibility, caption or text, values, grid cells and list items.
std::vector<std::string> snapshot(const ui::Form& f) {
    std::vector<std::string> out;
    for (const ui::Control* c : f.controls()) {
        std::string s = c->fullName() + (c->enabled() ? " enabled" : " disabled") +
                        (c->visible() ? " shown" : " hidden");
        switch (c->kind()) {
            case ui::Kind::Label:
            case ui::Kind::TextBox:
            case ui::Kind::CommandButton:
            case ui::Kind::Frame: s += " \"" + ui::captionOf(*c) + "\""; break;
            case ui::Kind::CheckBox: s += " " + std::to_string(static_cast<const ui::CheckBox*>(c)->value()); break;
            case ui::Kind::DatePicker: s += " " + static_cast<const ui::DatePicker*>(c)->value().toText(); break;
            case ui::Kind::ComboBox:
                for (const std::string& i : items(*static_cast<const ui::ComboBox*>(c))) s += " [" + i + "]";
                break;
            case ui::Kind::Grid: {
                auto* g = static_cast<const ui::Grid*>(c);
                s += " " + std::to_string(g->rows()) + "x" + std::to_string(g->cols());
                for (const auto& row : rowsOf(*g, 0))
                    for (const std::string& cell : row) s += " |" + cell;
                break;
            }
            default: break;
        }
        out.push_back(s);
    }
    return out;
}

std::vector<int> circulationBoxesEnabled(forms::frmMultiple& f, Entry e) {
    std::vector<int> out;
    for (int c = 0; c < forms::frmMultiple::kCirculations; ++c) out.push_back(f.box(c, e).enabled() ? 1 : 0);
    return out;
}

}  // namespace

TEST_F(MultipleTest, FirstOpeningFillsTheHeaderAndStartsBlank) {
    forms::frmMultiple& f = open();

    EXPECT_TRUE(dialogs.boxes().empty());
    EXPECT_EQ(f.caption(), "Multiple Days Entry");
    EXPECT_EQ(f.lblPubName.caption(), "Eastern Daybreak");
    EXPECT_EQ(f.lblauditperiod.caption(), "July-December 2026");
    EXPECT_EQ(f.lblStateName.caption(), "West Bengal");
    EXPECT_EQ(f.lblDistrictName.caption(), "Kolkata");
    EXPECT_EQ(f.lblZoneName.caption(), "ezone");
    EXPECT_EQ(f.lblavgpdcir.caption(), "0");
    EXPECT_EQ(f.intRestored, 0);
    EXPECT_EQ(f.intOtherStateRows, 2);

    // Only Average is chosen; the choice and Section II are usable, the later
    // Section I Submits and every circulation box are not.
    for (int c = 0; c < 9; ++c) EXPECT_EQ(f.chkdays[c]->value(), c == 0 ? 1 : 0) << c;
    EXPECT_TRUE(f.cmdSubmitDays.enabled());
    EXPECT_TRUE(f.cmdSectionII.enabled());
    for (auto* b : {&f.cmdTownOfPubSubmit, &f.cmdSubForNumPubDays, &f.cmdSubmitForDates, &f.cmdSubForStateOfPub})
        EXPECT_FALSE(b->enabled()) << b->name();
    for (auto* b : {&f.cmdAddOtherState, &f.cmdDelete, &f.cmdEdit, &f.cmdAddSec2, &f.cmdDelSec2, &f.cmdEditSec2})
        EXPECT_TRUE(b->enabled()) << b->name();
    for (int c = 0; c < 9; ++c) {
        for (ui::TextBox* b : f.circulation(c).boxes) EXPECT_FALSE(b->enabled()) << b->fullName();
        if (c > 0) {
            EXPECT_FALSE(f.circulation(c).picker->enabled());
            EXPECT_EQ(f.circulation(c).picker->displayText(), "18/12/02");
            EXPECT_FALSE(f.circulation(c).dateLabel->visible());
            EXPECT_FALSE(f.circulation(c).dots->enabled());
        }
    }

    // The three grids: headings, two rows, the widths set on loading.
    EXPECT_EQ(rowsOf(f.MSFlexGrid1, 0)[0],
              (std::vector<std::string>{"State", "Average", "Weekday", "Sunday", "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday", "Zone"}));
    EXPECT_EQ(rowsOf(f.MSFlexGrid2, 0)[0],
              (std::vector<std::string>{"State", "District", "Town", "Average", "Weekday", "Sunday", "Monday",
                                        "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}));
    EXPECT_EQ(rowsOf(f.MSFlexGrid3, 0)[0],
              (std::vector<std::string>{"State", "Circulation", "Original Value", "Difference"}));
    for (auto* g : {&f.MSFlexGrid1, &f.MSFlexGrid2, &f.MSFlexGrid3}) EXPECT_EQ(g->rows(), 2) << g->name();
    EXPECT_EQ(f.MSFlexGrid1.colWidth(0), 1800);
    EXPECT_EQ(f.MSFlexGrid2.colWidth(1), 1500);
    EXPECT_EQ(f.MSFlexGrid3.colWidth(2), 900);
    EXPECT_EQ(f.MSFlexGrid3.width(), 5000);
    EXPECT_EQ(items(f.cmbSelectZone),
              (std::vector<std::string>{"Select a Zone", "Southern Zone", "Western Zone", "Northern Zone",
                                        "Eastern Zone", "Outside India Zone"}));
}

TEST_F(MultipleTest, TheEditionRowGivesStateDistrictAndZone) {
    forms::frmMultiple& f = open("11", "Durgapur");
    EXPECT_EQ(f.lblStateName.caption(), "West Bengal");
    EXPECT_EQ(f.lblDistrictName.caption(), "Paschim Bardhaman");
    EXPECT_EQ(f.lblZoneName.caption(), "ezone");
}

TEST_F(MultipleTest, AnEditionRowOutsideTheEditionListIsReportedOnce) {
    // Past the last line, or 0 (which a lookup that found nothing gives): one
    // box naming the file, and no field takes the header line's cells.
    for (const char* row : {"13", "0"}) {
        dialogs.expect("Error: Subscript out of range " + input("certedt.txt"), "Error", ui::Icon::Critical);
        forms::frmMultiple& f = open(row);  // the list ends at line 12
        EXPECT_EQ(f.lblStateName.caption(), "") << row;
        EXPECT_EQ(f.lblZoneName.caption(), "") << row;
        EXPECT_EQ(f.lblDistrictName.caption(), "") << row;
        EXPECT_EQ(f.lblPubName.caption(), "Eastern Daybreak") << row;
        ui::testing::close(f);
    }
}

// A master file cut short in its last line: one box naming the file, where the
// reading stops; nothing else is said.
TEST_F(MultipleTest, ATruncatedMasterFileIsReportedOnceByName) {
    for (const char* name : {"validmem.txt", "volume.txt", "certedt.txt"}) {
        const std::string whole = readBytes(input(name));
        std::string cut = whole.substr(0, whole.find_last_not_of("\r\n"));
        cut.erase(cut.find(',', cut.rfind('\n')));  // the last line keeps its first field alone
        writeBytes(input(name), cut);
        dialogs.expect("Error: Subscript out of range " + input(name), "Error", ui::Icon::Critical);
        forms::frmMultiple& f = open();
        EXPECT_FALSE(dialogs.pending()) << name;
        EXPECT_EQ(dialogs.boxes().size(), 1u) << name;
        ui::testing::close(f);
        writeBytes(input(name), whole);
        dialogs.clear();
    }
}

TEST_F(MultipleTest, OpenedWithoutAnEditionGoesBackToTheCertificateDialog) {
    forms::frmMultiple& f = form();
    f.lblCertNum.setCaption("1005");
    app->dispatch([&] { f.show(); });

    EXPECT_FALSE(loaded());
    ui::Form* dialog = app->loadedForm("frmAcceptVals");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->visible());
    EXPECT_EQ(dialog->control<ui::TextBox>("txtFormToCall").text(), "frmavg");
}

TEST_F(MultipleTest, ClosingAsksOnlyAfterAChange) {
    // Nothing changed: closes without a question.
    open();
    t::close(form());
    EXPECT_FALSE(loaded());
    EXPECT_TRUE(dialogs.boxes().empty());

    // A Section I Submit, then No: closes without saving.
    open();
    chooseCirculations({1});
    dialogs.expect("Do you want to save the form", "Save", ui::Icon::None, ui::Answer::No);
    t::close(form());
    EXPECT_FALSE(loaded());
    EXPECT_FALSE(std::filesystem::exists(base() + "Labels.txt"));

    // Typing a figure is a change too; Yes saves the set before closing.
    open();
    chooseCirculations({1});
    partialSave();
    t::type(box(0, Entry::TownOfPub), "12");
    dialogs.expect("Do you want to save the form", "Save", ui::Icon::None, ui::Answer::Yes);
    dialogs.expect("Partial Save Completed", "Partial Save", ui::Icon::Information);
    t::close(form());
    EXPECT_FALSE(loaded());
    for (const char* file : kSetFiles) EXPECT_TRUE(std::filesystem::exists(base() + file)) << file;

    // Right after a Partial Save: nothing to ask.
    reopen();
    partialSave();
    t::close(form());
    EXPECT_FALSE(loaded());
}

TEST_F(MultipleTest, PartialSaveCancelledWritesNothing) {
    open();
    chooseCirculations({1});
    dialogs.expect("Do You really want to save the form partially?\r\nThis may take several minutes", "Partial Save",
                   ui::Icon::None, ui::Answer::Cancel);
    t::click(form().cmdPartialSave);
    EXPECT_FALSE(std::filesystem::exists(base() + "Labels.txt"));
    EXPECT_TRUE(form().unsavedWork());
}

TEST_F(MultipleTest, AFailedSaveIsReportedAndNeverAnnouncedAsDone) {
    open();
    chooseCirculations({1});
    // A folder where the labels file belongs: the save cannot write its set.
    std::filesystem::create_directories(base() + "Labels.txt");

    dialogs.expect("Do You really want to save the form partially?\r\nThis may take several minutes", "Partial Save",
                   ui::Icon::None, ui::Answer::OK);
    dialogs.expect();  // the save's own error box
    t::click(form().cmdPartialSave);
    EXPECT_EQ(dialogs.last().title, "Error");
    EXPECT_EQ(dialogs.last().icon, ui::Icon::Critical);
    EXPECT_TRUE(form().unsavedWork());

    // On closing, a failed save keeps the form open with its entries.
    dialogs.expect("Do you want to save the form", "Save", ui::Icon::None, ui::Answer::Yes);
    dialogs.expect();
    t::close(form());
    EXPECT_TRUE(loaded());
    EXPECT_EQ(dialogs.last().title, "Error");
    EXPECT_FALSE(form().Frame1[1]->enabled());
}

TEST_F(MultipleTest, ClearAll) {
    const std::string question =
        "All the records will be deleted permanently.\r\nDo you still want to delete all the records permanently?\r\n"
        "After deletion the form would be closed for updating the system";
    // Never saved: the problem message, the form stays open.
    open();
    dialogs.expect(question, "Confirm Delete", ui::Icon::None, ui::Answer::Yes);
    dialogs.expect("There was some problem in deleting the records please report the error!!!", "Records Deleted",
                   ui::Icon::Information);
    t::click(form().cmdClearAll);
    EXPECT_TRUE(loaded());

    // No keeps the set.
    chooseCirculations({1});
    partialSave();
    dialogs.expect(question, "Confirm Delete", ui::Icon::None, ui::Answer::No);
    t::click(form().cmdClearAll);
    EXPECT_TRUE(std::filesystem::exists(base() + "Labels.txt"));

    // Yes after a change: the set goes, the form closes without asking, and the
    // next opening starts blank.
    t::type(box(0, Entry::TownOfPub), "7");
    dialogs.expect(question, "Confirm Delete", ui::Icon::None, ui::Answer::Yes);
    dialogs.expect("All the records were deleted permanently", "Records Deleted", ui::Icon::Information);
    t::click(form().cmdClearAll);
    EXPECT_FALSE(loaded());
    for (const char* file : kSetFiles) EXPECT_FALSE(std::filesystem::exists(base() + file)) << file;

    forms::frmMultiple& f = open();
    EXPECT_EQ(f.intRestored, 0);
    EXPECT_TRUE(f.Frame1[1]->enabled());
    EXPECT_EQ(f.chkdays[1]->value(), 0);
}

// The saved state of a form stopped in the middle of Section I comes back into
// a fresh form whole: every value, enabled state and grid.
TEST_F(MultipleTest, APartialSaveInTheMiddleOfSectionOneComesBackWhole) {
    forms::frmMultiple& f = open();
    chooseCirculations({2, 8});  // Sunday and Saturday
    typeRow(Entry::TownOfPub, {"500", "", "300", "", "", "", "", "", "120"});
    t::click(f.cmdTownOfPubSubmit);
    typeRow(Entry::PubDays, {"26", "", "4", "", "", "", "", "", "4"});
    t::click(f.cmdSubForNumPubDays);
    t::pick(*f.circulation(2).picker, platform::DateTime{2026, 8, 2});
    typeRow(Entry::StateOfPub, {"1000.5"});  // typed ahead, not yet submitted
    addOtherState("Southern Zone", "Kerala", {"80", "", "150", "", "", "", "", "", "0"});
    ui::testing::choose(f.cmbSelectZone, "Eastern Zone");
    ui::testing::leave(f.cmbSelectZone);
    partialSave();
    const std::vector<std::string> before = snapshot(f);
    ASSERT_EQ(f.lblavgpdcir.caption(), "580");
    t::close(f);
    ASSERT_FALSE(loaded());

    forms::frmMultiple& g = reopen();
    EXPECT_THAT(snapshot(g), ::testing::ElementsAreArray(before));
    EXPECT_EQ(g.intRestored, 1);
    EXPECT_EQ(g.intOtherStateRows, 3);
    EXPECT_FALSE(g.unsavedWork());
    // Typing goes on where it stopped: the issue dates are next.
    EXPECT_TRUE(g.cmdSubmitForDates.enabled());
    t::click(g.cmdSubmitForDates);
    EXPECT_EQ(g.circulation(2).dateLabel->caption(), "02/08/2026");
    EXPECT_EQ(g.circulation(8).dateLabel->caption(), "18/12/2002");
    EXPECT_EQ(g.circulation(1).dateLabel->caption(), "-");
    dialogs.expect("Do you want to save the form", "Save", ui::Icon::None, ui::Answer::No);
    t::close(g);  // the dates' Submit is a change
    EXPECT_FALSE(loaded());
}

// After a restore, the rows that their Submits accepted stay locked (their
// figures are in the total already); the rows still to come are open, and
// submitted issue dates show in place of the pickers.
TEST_F(MultipleTest, ARestoreOpensOnlyTheRowsNotYetAccepted) {
    forms::frmMultiple& f = open();
    chooseCirculations({1, 2});
    typeRow(Entry::TownOfPub, {"500", "400", "300"});
    t::click(f.cmdTownOfPubSubmit);
    typeRow(Entry::PubDays, {"26", "22", "4"});
    t::click(f.cmdSubForNumPubDays);
    t::click(f.cmdSubmitForDates);
    openSectionII();
    partialSave();
    t::close(f);

    forms::frmMultiple& g = reopen();
    const std::vector<int> chosen{1, 1, 1, 0, 0, 0, 0, 0, 0}, none(9, 0);
    EXPECT_EQ(circulationBoxesEnabled(g, Entry::TownOfPub), none);
    EXPECT_EQ(circulationBoxesEnabled(g, Entry::PubDays), none);
    EXPECT_EQ(circulationBoxesEnabled(g, Entry::StateOfPub), chosen);
    EXPECT_EQ(circulationBoxesEnabled(g, Entry::OtherState), chosen);
    EXPECT_EQ(circulationBoxesEnabled(g, Entry::Section2), chosen);
    EXPECT_EQ(g.lblavgpdcir.caption(), "500");
    for (int c = 1; c < 9; ++c) {
        EXPECT_TRUE(g.circulation(c).dateLabel->visible()) << c;
        EXPECT_FALSE(g.circulation(c).picker->visible()) << c;
    }
    EXPECT_EQ(g.circulation(1).dateLabel->caption(), "18/12/2002");
    EXPECT_EQ(g.circulation(3).dateLabel->caption(), "-");
    // The Submits keep their saved states; Section II can be pressed again.
    EXPECT_TRUE(g.cmdSubForStateOfPub.enabled());
    EXPECT_FALSE(g.cmdTownOfPubSubmit.enabled());
    EXPECT_TRUE(g.cmdSectionII.enabled());
    EXPECT_FALSE(g.cmdAddOtherState.enabled());
    EXPECT_EQ(g.intBreakdownThreshold, 0);
}

TEST_F(MultipleTest, ARestoreBeforeTheChoiceOfCirculationsOpensNothing) {
    open();
    t::check(*form().chkdays[4]);
    partialSave();
    t::close(form());

    forms::frmMultiple& g = reopen();
    EXPECT_EQ(g.chkdays[4]->value(), 1);
    EXPECT_TRUE(g.Frame1[1]->enabled());
    EXPECT_TRUE(g.cmdSubmitDays.enabled());
    for (int c = 0; c < 9; ++c) {
        for (ui::TextBox* b : g.circulation(c).boxes) EXPECT_FALSE(b->enabled()) << b->fullName();
        if (c > 0) { EXPECT_FALSE(g.circulation(c).dots->enabled()) << c; }
    }
}

TEST_F(MultipleTest, TheSavedWorkComesBackOncePerOpening) {
    // Saved sets for two editions: Siliguri with Monday, Kolkata with Weekday.
    open("10", "Siliguri");
    chooseCirculations({3});
    partialSave();
    t::close(form());
    open();
    chooseCirculations({1});
    partialSave();
    t::close(form());

    forms::frmMultiple& g = reopen();
    t::type(box(0, Entry::TownOfPub), "999");

    // Another child window and back: the entry made since the restore stays.
    ui::Form& other = *app->formByName("frmOther");
    app->dispatch([&] { other.show(); });
    ASSERT_FALSE(g.isActive());
    t::activate(g);
    EXPECT_EQ(box(0, Entry::TownOfPub).text(), "999");
    EXPECT_TRUE(g.unsavedWork());

    // The certificate dialog hands another edition over to the open form: that
    // return's saved work comes back.
    t::activate(other);
    forms::frmMultiple& h = reopen("10", "Siliguri");
    EXPECT_EQ(&h, &g);
    EXPECT_EQ(h.lblDistrictName.caption(), "Darjeeling");
    EXPECT_EQ(h.chkdays[3]->value(), 1);
    EXPECT_EQ(h.chkdays[1]->value(), 0);
    EXPECT_EQ(box(0, Entry::TownOfPub).text(), "");
    EXPECT_FALSE(box(1, Entry::TownOfPub).enabled());
    EXPECT_TRUE(box(3, Entry::TownOfPub).enabled());
}

TEST_F(MultipleTest, ScrollingMovesThePanelsWithinTheirLimits) {
    forms::frmMultiple& f = open();
    auto top = [&](int i) { return f.Frame1[i]->top(); };
    auto buttons = [&] {
        std::vector<double> out;
        for (auto* b : {&f.Command1, &f.Command2, &f.Command3, &f.Command4}) {
            out.push_back(b->left());
            out.push_back(b->top());
        }
        return out;
    };
    const std::vector<double> buttonPlaces = buttons();
    EXPECT_EQ(buttonPlaces, (std::vector<double>{615, 0, 615, 255, 0, 255, 0, 0}));

    // "Up" at the designed place does nothing.
    t::click(f.Command1);
    EXPECT_EQ(top(0), 0);
    EXPECT_EQ(top(11), 19755);

    // "Down" moves every panel up by 500 while Frame1(11) stands at 500 or more:
    // 39 presses, ending at 255.
    for (int i = 0; i < 39; ++i) t::click(f.Command2);
    EXPECT_EQ(top(11), 255);
    EXPECT_EQ(top(0), -19500);
    EXPECT_EQ(top(7), 9135 - 19500);
    t::click(f.Command2);
    EXPECT_EQ(top(11), 255);

    // Shift+D goes on down to the limit -3500: 47 presses from the designed place.
    for (int i = 39; i < 47; ++i) t::key(f.cmdSubmitDays, 68, ui::keys::ShiftMask);
    EXPECT_EQ(top(11), -3745);
    t::key(f.cmdSubmitDays, 68, ui::keys::ShiftMask);
    EXPECT_EQ(top(11), -3745);

    // Shift+U and "Up" come back to the designed place and stop there.
    for (int i = 0; i < 40; ++i) t::key(f.cmdSubmitDays, 85, ui::keys::ShiftMask);
    for (int i = 0; i < 10; ++i) t::click(f.Command1);
    EXPECT_EQ(top(0), 0);
    EXPECT_EQ(top(11), 19755);

    // D and U with Ctrl or Alt, and other keys, do nothing.
    t::key(f.cmdSubmitDays, 68, ui::keys::ShiftMask | ui::keys::CtrlMask);
    t::key(f.cmdSubmitDays, 68, ui::keys::ShiftMask | ui::keys::AltMask);
    t::key(f.cmdSubmitDays, 68, 0);
    t::key(f.cmdSubmitDays, ui::keys::Down, ui::keys::ShiftMask);
    EXPECT_EQ(top(11), 19755);

    // A capital D or U typed into a box is a letter there: nothing scrolls.
    chooseCirculations({1});
    t::type(box(0, Entry::TownOfPub), "Due to Diwali");
    EXPECT_EQ(box(0, Entry::TownOfPub).text(), "Due to Diwali");
    EXPECT_EQ(top(11), 19755);

    // Sideways: "Left" never past the designed place; "Right" and back, at any height.
    const double left = f.Frame1[3]->left();
    t::click(f.Command3);
    EXPECT_EQ(f.Frame1[3]->left(), left);
    t::click(f.Command4);
    EXPECT_EQ(f.Frame1[3]->left(), left + 500);
    EXPECT_EQ(f.Frame1[2]->left(), 7540 + 500);
    t::click(f.Command3);
    EXPECT_EQ(f.Frame1[3]->left(), left);
    for (int i = 0; i < 39; ++i) t::click(f.Command2);
    ASSERT_EQ(top(11), 255);
    t::click(f.Command4);
    EXPECT_EQ(f.Frame1[3]->left(), left + 500);
    t::click(f.Command3);
    EXPECT_EQ(f.Frame1[3]->left(), left);

    EXPECT_EQ(buttons(), buttonPlaces);
}
