// The average White Form: opening and closing, Section I with its totals and
// refusals, scrolling, the district total, partial save, restore and clear all.
#include "frmavg_test_util.h"
#include "platform/files_faults.h"
#include "support/busyfolder.h"

using namespace avgtest;

namespace {

class AvgForm : public ::testing::Test {
protected:
    Program p;

    // Submit with 1000 and 500: the other-states stage.
    forms::frmavg& inOtherStates(const Return& r = kPune) {
        auto& f = p.open(r);
        submitSectionI(f, "26", "1000", "500");
        return f;
    }
};

// A certificate dialog stand-in that records what the form asks of it.
class DialogStandIn : public ui::Form {
public:
    explicit DialogStandIn(ui::Application& app) : ui::Form(app, "frmAcceptVals") {
        static const ui::ControlSpec plan[] = {
            {ui::Kind::TextBox, "txtFormToCall", -1, "", 0, 0, 1000, 285, "", "visible=0"},
        };
        build(plan);
    }
};

// Another child window to switch to.
class OtherWindow : public ui::Form {
public:
    explicit OtherWindow(ui::Application& app) : ui::Form(app, "frmOther") {}
};

TEST_F(AvgForm, OpeningFillsTheHeaderAndLaysOutTheGrids) {
    auto& f = p.open();
    EXPECT_EQ(f.lblPubName.caption(), "Green Acre Monthly");
    EXPECT_EQ(f.lblauditperiod.caption(), kPeriod);
    EXPECT_EQ(f.lblStateName.caption(), "Maharashtra");
    EXPECT_EQ(f.lblDistrictName.caption(), "Pune");
    EXPECT_EQ(f.FileKey(), "1001July-December 2026Pune");
    EXPECT_EQ(f.PartialSaveBase(), p.base());
    EXPECT_EQ(f.windowState(), ui::WindowState::Maximized);
    EXPECT_EQ(f.backColor(), ui::colors::White);

    const struct {
        ui::Grid& g;
        std::vector<std::string> headers;
        std::vector<double> widths;
    } grids[] = {
        {f.MSFlexGrid1, {"State", "Average Circulation", "Zone"}, {2000, 1000, 1000}},
        {f.MSFlexGrid2, {"State", "District", "Town", "Average Circulation"}, {1800, 1500, 1500, 1000}},
        {f.MSFlexGrid3, {"State", "Circulation", "Original Value", "Difference"}, {1800, 1000, 1500, 1025}},
    };
    for (const auto& g : grids) {
        ASSERT_EQ(g.g.cols(), static_cast<int>(g.headers.size())) << g.g.name();
        EXPECT_EQ(g.g.rows(), 2) << g.g.name();
        EXPECT_EQ(g.g.fixedRows(), 1) << g.g.name();
        for (int c = 0; c < g.g.cols(); ++c) {
            EXPECT_EQ(g.g.textMatrix(0, c), g.headers[c]) << g.g.name();
            EXPECT_EQ(g.g.colWidth(c), g.widths[c]) << g.g.name();
        }
    }
    EXPECT_EQ(items(f.cmbSelectZone), (std::vector<std::string>{"Select Zone", "Southern Zone", "Western Zone",
                                                                 "Northern Zone", "Eastern Zone",
                                                                 "Outside India Zone"}));
    EXPECT_EQ(f.txtForNetPdCirc.text(), "0");
    EXPECT_EQ(f.intRestored(), 0);
    EXPECT_FALSE(f.find("Frame1", 3)->enabled());
    EXPECT_FALSE(f.cmdSectionII.enabled());
    EXPECT_FALSE(f.cmdFinalSubmit.enabled());

    // Nothing changed: closing asks nothing.
    t::close(f);
    EXPECT_EQ(p.loaded(), nullptr);
    EXPECT_TRUE(p.dialogs.boxes().empty());
}

TEST_F(AvgForm, OpenedWithoutTheCertificateDialogSendsTheMemberThere) {
    p.app.registerForm<DialogStandIn>("frmAcceptVals");
    auto& f = dynamic_cast<forms::frmavg&>(*p.app.formByName("frmavg"));
    p.app.dispatch([&] { f.show(); });
    EXPECT_EQ(p.loaded(), nullptr);
    ui::Form* dialog = p.app.loadedForm("frmAcceptVals");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->visible());
    EXPECT_EQ(dialog->control<ui::TextBox>("txtFormToCall").text(), "frmavg");
}

TEST_F(AvgForm, SubmitRecordsTheTownAndStateOfPublication) {
    auto& f = p.open();
    submitSectionI(f, "26", "1000", "500");
    EXPECT_EQ(f.txtForNetPdCirc.text(), "1500");
    EXPECT_EQ(f.lblavgpdcir.caption(), "1500");
    EXPECT_EQ(f.lblTotal.caption(), "1500");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.cmdTownOfPubSubmit, &f.txtpubdays,
                                                              &f.txtAvgCircForPubTown, &f.txtAvgCircForState})
        EXPECT_FALSE(c->enabled()) << c->name();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.cmdSectionII, f.find("Frame1", 3),
                                                              &f.cmdEditForTown, &f.cmdEditForState, &f.cmdClearAll})
        EXPECT_TRUE(c->enabled()) << c->name();
    EXPECT_FALSE(f.find("Frame1", 4)->enabled());  // until the first addition
    EXPECT_EQ(f.cmbSelectZone.text(), "Select Zone");
    EXPECT_TRUE(f.cmbSelectZone.hasFocus());
    EXPECT_TRUE(f.unsavedWork());
}

TEST_F(AvgForm, SubmitRoundsTheSumHalfToEven) {
    const struct {
        const char *town, *state, *total;
    } cases[] = {{"100.5", "100", "200"}, {"1201", "0.5", "1202"}, {"0", "0", "0"}};
    for (const auto& c : cases) {
        Program q;
        auto& f = q.open();
        submitSectionI(f, "26", c.town, c.state);
        EXPECT_EQ(f.txtForNetPdCirc.text(), c.total) << c.town << " + " << c.state;
        EXPECT_EQ(f.lblavgpdcir.caption(), c.total);
    }
}

TEST_F(AvgForm, SubmitRefusesAnEntryThatIsNotAFigure) {
    const struct {
        const char *days, *town, *state, *text, *title;
        const char* refused;  // the box that is emptied
    } cases[] = {
        {"", "1000", "500", "You cannot enter blank values", "Blank Values", "txtpubdays"},
        {"26", "", "500", "You cannot enter blank values", "Blank Values", "txtAvgCircForPubTown"},
        {"26", "NIL", "500", "Please enter numerical values only", "Numerical Values", "txtAvgCircForPubTown"},
        {"26", "1000", "1,500", "Please do not enter comma(,)", "Comma", "txtAvgCircForState"},
        {"26", "1000", "-5", "Please do not enter negative values", "Negative Values", "txtAvgCircForState"},
    };
    for (const auto& c : cases) {
        Program q;
        auto& f = q.open();
        q.dialogs.expect(c.text, c.title, Icon::Information);
        submitSectionI(f, c.days, c.town, c.state);
        auto& box = f.control<ui::TextBox>(c.refused);
        EXPECT_EQ(box.text(), "") << c.refused;
        EXPECT_TRUE(box.hasFocus()) << c.refused;
        EXPECT_TRUE(f.cmdTownOfPubSubmit.enabled());
        EXPECT_FALSE(f.cmdSectionII.enabled());
        EXPECT_FALSE(f.find("Frame1", 3)->enabled());
        EXPECT_EQ(f.txtForNetPdCirc.text(), "0");
    }
}

TEST_F(AvgForm, TheStatesOfAZoneLeaveOutTheStateOfPublication) {
    auto& f = inOtherStates();
    t::choose(f.cmbSelectZone, "Western Zone");
    t::focus(f.cmbSelectState);
    EXPECT_EQ(items(f.cmbSelectState),
              (std::vector<std::string>{"Select a State", "Chhattisgarh", "Goa", "Gujarat", "Madhya Pradesh"}));
    EXPECT_EQ(f.cmbSelectState.listIndex(), 0);

    // Going back to "Select Zone" keeps the list.
    t::choose(f.cmbSelectZone, "Select Zone");
    t::focus(f.cmbSelectState);
    EXPECT_EQ(f.cmbSelectState.listCount(), 5);

    // Outside India: one item per country, no prompt, nothing chosen; "&Add" asks for a state.
    t::choose(f.cmbSelectZone, "Outside India Zone");
    t::focus(f.cmbSelectState);
    EXPECT_EQ(items(f.cmbSelectState).front(), "Bangladesh");
    EXPECT_EQ(f.cmbSelectState.listCount(), 8);
    EXPECT_EQ(f.cmbSelectState.listIndex(), -1);
    p.dialogs.expect("Please select a State", "Select a State", Icon::Critical);
    t::type(f.txtAvgCircForOtherStates, "300");
    t::click(f.cmdSubmitForOtherStates);
    EXPECT_TRUE(f.cmbSelectState.hasFocus());
    EXPECT_EQ(f.MSFlexGrid1.rows(), 2);
}

TEST_F(AvgForm, AddRefusesWithoutAZone) {
    auto& f = inOtherStates();
    p.dialogs.expect("Please select a Zone", "Select a Zone", Icon::Critical);
    t::type(f.txtAvgCircForOtherStates, "300");
    t::click(f.cmdSubmitForOtherStates);
    EXPECT_TRUE(f.cmbSelectZone.hasFocus());
    EXPECT_FALSE(f.find("Frame1", 4)->enabled());
}

TEST_F(AvgForm, OtherStatesAddDeleteAndTheirTotals) {
    auto& f = inOtherStates();
    addOtherState(f, "Southern Zone", "Karnataka", "300");
    addOtherState(f, "Western Zone", "Gujarat", "200");
    EXPECT_EQ(dataRows(f.MSFlexGrid1),
              (std::vector<std::string>{"Karnataka|300|Southern Zone", "Gujarat|200|Western Zone"}));
    EXPECT_EQ(f.txtForNetPdCirc.text(), "2000");
    EXPECT_EQ(f.lblavgpdcir.caption(), "2000");
    EXPECT_TRUE(f.find("Frame1", 4)->enabled());
    EXPECT_EQ(f.txtAvgCircForOtherStates.text(), "");
    EXPECT_TRUE(f.cmbSelectState.hasFocus());

    // The same state again is refused, whichever row is current.
    t::clickCell(f.MSFlexGrid1, 1, 0);
    p.dialogs.expect("You have already entered value for Gujarat", "prjVLM", Icon::None);
    t::type(f.txtAvgCircForOtherStates, "50");
    t::click(f.cmdSubmitForOtherStates);
    EXPECT_EQ(f.MSFlexGrid1.rows(), 4);

    // No changes nothing; Yes takes the row's value off both totals.
    t::clickCell(f.MSFlexGrid1, 1, 0);
    p.dialogs.expect("Do you want to delete values for Karnataka\r\nConfirm", "Confirm Delete", Icon::None,
                     Answer::No);
    t::click(f.cmdDelete);
    EXPECT_EQ(f.MSFlexGrid1.rows(), 4);
    p.dialogs.expect("Do you want to delete values for Karnataka\r\nConfirm", "Confirm Delete", Icon::None,
                     Answer::Yes);
    t::click(f.cmdDelete);
    EXPECT_EQ(dataRows(f.MSFlexGrid1), (std::vector<std::string>{"Gujarat|200|Western Zone"}));
    EXPECT_EQ(f.txtForNetPdCirc.text(), "1700");
    EXPECT_EQ(f.lblTotal.caption(), "1700");

    // The empty last row: Delete does nothing; Edit asks, and Yes changes nothing.
    t::clickCell(f.MSFlexGrid1, 2, 0);
    t::click(f.cmdDelete);
    p.dialogs.expect("You are going to edit the value  for State -> \r\nConfirm", "Confirm Edit", Icon::None,
                     Answer::Yes);
    t::click(f.cmdEdit);
    EXPECT_EQ(f.cmdEdit.caption(), "&Edit");
    EXPECT_FALSE(f.txtForEdit.visible());
}

TEST_F(AvgForm, FractionalValuesAndTheirEdits) {
    auto& f = inOtherStates();
    addOtherState(f, "Southern Zone", "Kerala", "1200.5");
    EXPECT_EQ(f.MSFlexGrid1.textMatrix(1, 1), "1200.5");
    EXPECT_EQ(f.txtForNetPdCirc.text(), "2700");  // 2700.5, half to even
    EXPECT_EQ(f.lblavgpdcir.caption(), "2700.5");

    t::clickCell(f.MSFlexGrid1, 1, 1);
    p.dialogs.expect("You are going to edit the value 1200.5 for State -> Kerala\r\nConfirm", "Confirm Edit",
                     Icon::None, Answer::Yes);
    t::click(f.cmdEdit);
    EXPECT_EQ(f.cmdEdit.caption(), "&Update");
    EXPECT_TRUE(f.txtForEdit.visible());
    EXPECT_FALSE(f.cmdDelete.enabled());
    t::type(f.txtForEdit, "1201.5");
    t::click(f.cmdEdit);
    EXPECT_EQ(f.MSFlexGrid1.textMatrix(1, 1), "1202");
    EXPECT_EQ(f.txtForNetPdCirc.text(), "2702");  // 2700 - 1200 + 1202
    EXPECT_EQ(f.lblavgpdcir.caption(), "2701.5");
    EXPECT_EQ(f.cmdEdit.caption(), "&Edit");
    EXPECT_FALSE(f.txtForEdit.visible());
    EXPECT_TRUE(f.cmdDelete.enabled());

    // An update with an empty box makes the value 0.
    p.dialogs.expect(Answer::Yes);
    t::click(f.cmdEdit);
    t::type(f.txtForEdit, "");
    t::click(f.cmdEdit);
    EXPECT_EQ(f.MSFlexGrid1.textMatrix(1, 1), "0");
    EXPECT_EQ(f.txtForNetPdCirc.text(), "1500");
    EXPECT_EQ(f.lblavgpdcir.caption(), "1499.5");
}

TEST_F(AvgForm, EditingTheTownValueCountsInTheTotals) {
    auto& f = inOtherStates();
    addOtherState(f, "Southern Zone", "Karnataka", "300");
    addOtherState(f, "Western Zone", "Gujarat", "200");
    t::click(f.cmdEditForTown);
    EXPECT_EQ(f.cmdEditForTown.caption(), "Update");
    EXPECT_TRUE(f.txtAvgCircForPubTown.enabled());
    EXPECT_TRUE(f.txtAvgCircForPubTown.hasFocus());

    // A refused update keeps the edit open.
    p.dialogs.expect("You cannot enter blank values", "Blank Values", Icon::Information);
    t::type(f.txtAvgCircForPubTown, "");
    t::click(f.cmdEditForTown);
    EXPECT_EQ(f.cmdEditForTown.caption(), "Update");

    t::type(f.txtAvgCircForPubTown, "1200");
    t::click(f.cmdEditForTown);
    EXPECT_EQ(f.cmdEditForTown.caption(), "Edit");
    EXPECT_FALSE(f.txtAvgCircForPubTown.enabled());
    EXPECT_EQ(f.lblavgpdcir.caption(), "2200");
    EXPECT_EQ(f.txtForNetPdCirc.text(), "2200");

    t::click(f.cmdEditForState);
    t::type(f.txtAvgCircForState, "450.5");
    t::click(f.cmdEditForState);
    EXPECT_EQ(f.lblavgpdcir.caption(), "2150.5");
    EXPECT_EQ(f.txtForNetPdCirc.text(), "2150");  // 2200 - 500 + 450

    t::clickCell(f.MSFlexGrid1, 2, 0);
    p.dialogs.expect(Answer::Yes);
    t::click(f.cmdDelete);
    EXPECT_EQ(f.lblavgpdcir.caption(), "1950");
}

TEST_F(AvgForm, EveryChangeAsksOnClosing) {
    // Deleting and editing mark the form changed as adding does.
    auto& f = inOtherStates();
    addOtherState(f, "Southern Zone", "Karnataka", "300");
    p.dialogs.expect("Do You really want to save the form partially?", "Partial Save", Icon::None, Answer::OK);
    p.dialogs.expect("Partial Saving Completed", "Partial Saving", Icon::None);
    t::click(f.cmdPartialSave);
    EXPECT_FALSE(f.unsavedWork());

    t::clickCell(f.MSFlexGrid1, 1, 0);
    p.dialogs.expect(Answer::Yes);
    t::click(f.cmdDelete);
    EXPECT_TRUE(f.unsavedWork());

    // No closes without writing; the set of the partial save stays as it was.
    const std::string before = readBytes(p.base() + "Gridvals.txt");
    p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::No);
    t::close(f);
    EXPECT_EQ(p.loaded(), nullptr);
    EXPECT_EQ(readBytes(p.base() + "Gridvals.txt"), before);
}

TEST_F(AvgForm, TypingIntoAnEntryIsAChangeToo) {
    auto& f = p.open();
    t::type(f.txtpubdays, "26");
    EXPECT_TRUE(f.unsavedWork());
    p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::Yes);
    p.dialogs.expect("Partial Save Completed", "Partial Save", Icon::Information);
    t::close(f);
    EXPECT_EQ(p.loaded(), nullptr);
    EXPECT_NE(readBytes(p.base() + "TextBoxes.txt").find("txtpubdays=26=True="), std::string::npos);
}

// A return handed over into the open form brings its saved set back; what the
// set writes into a box, even the one with the focus, is no change of the member's.
TEST_F(AvgForm, ARestoreIntoTheBoxWithTheFocusIsNoChange) {
    auto& saved = p.open(kLucknow);
    t::type(saved.txtpubdays, "26");
    p.dialogs.expect("Do You really want to save the form partially?", "Partial Save", Icon::None, Answer::OK);
    p.dialogs.expect("Partial Saving Completed", "Partial Saving", Icon::None);
    t::click(saved.cmdPartialSave);
    t::close(saved);

    auto& f = p.open(kPune);
    t::focus(f.txtpubdays);
    p.dialogs.expect("If you were in SectionII when you last partially saved the form then please press SectionII "
                     "again",
                     "VLM", Icon::Information);
    ASSERT_EQ(&p.open(kLucknow), &f);
    // The activation that restores, reached while the box keeps the focus.
    p.app.dispatch([&] { f.Activate(); });
    EXPECT_EQ(f.intRestored(), 1);
    EXPECT_EQ(f.txtpubdays.text(), "26");
    EXPECT_TRUE(f.txtpubdays.hasFocus());
    EXPECT_FALSE(f.unsavedWork());
    t::close(f);  // nothing to ask
    EXPECT_EQ(p.loaded(), nullptr);
}

TEST_F(AvgForm, ScrollButtonsAndKeys) {
    auto& f = p.open();
    auto top = [&](int i) { return f.find("Frame1", i)->top(); };
    for (int i = 0; i < 13; ++i) t::click(f.Command2);
    EXPECT_EQ(top(7), 120);
    EXPECT_EQ(top(0), -6000);
    EXPECT_EQ(f.Command2.top(), 360);  // the buttons never move
    for (int i = 0; i < 13; ++i) t::click(f.Command1);
    EXPECT_EQ(top(0), 0);
    EXPECT_EQ(top(7), 6120);

    // The keys go further down: 20 steps in all.
    for (int i = 0; i < 25; ++i) t::key(f.Command1, 68, ui::keys::ShiftMask);
    EXPECT_EQ(top(7), -3880);
    t::key(f.Command1, 85, ui::keys::ShiftMask | ui::keys::CtrlMask);  // not Shift alone
    EXPECT_EQ(top(7), -3880);
    for (int i = 0; i < 25; ++i) t::key(f.Command1, 85, ui::keys::ShiftMask);
    EXPECT_EQ(top(0), 0);

    // In a box that takes text Shift+D and Shift+U are letters: nothing scrolls.
    t::type(f.txtpubdays, "DU");
    EXPECT_EQ(f.txtpubdays.text(), "DU");
    t::key(f.txtpubdays, 68, ui::keys::ShiftMask);
    EXPECT_EQ(top(0), 0);

    // Sideways: one step right, and left no further than the start.
    const double left = f.find("Frame1", 2)->left();
    t::click(f.Command4);
    EXPECT_EQ(f.find("Frame1", 2)->left(), left + 500);
    t::click(f.Command3);
    t::click(f.Command3);
    EXPECT_EQ(f.find("Frame1", 2)->left(), left);
}

TEST_F(AvgForm, DistrictTotal) {
    auto& f = p.open();
    p.dialogs.expect("Please enter a district", "Enter District name", Icon::None);
    t::click(f.lblDistrictTotal);

    const char* rows[][4] = {{"Maharashtra", "Pune", "Pune", "1500"},
                             {"Maharashtra", "PUNE", "Baramati", "250"},
                             {"Maharashtra", "Thane", "Thane", "400"}};
    for (const auto& row : rows) {
        f.MSFlexGrid2.addItem("");
        for (int c = 0; c < 4; ++c) f.MSFlexGrid2.setTextMatrix(f.MSFlexGrid2.rows() - 2, c, row[c]);
    }
    const struct {
        const char *typed, *shown;
    } cases[] = {
        {"pune", "The total of values entered for pune district is 1750"},
        {"Nashik", "The total of values entered for Nashik district is 0"},
    };
    for (const auto& c : cases) {
        p.dialogs.expectInput(c.typed);
        p.dialogs.expect(c.shown, "District Total", Icon::None);
        t::click(f.lblDistrictTotal);
    }
    p.dialogs.expectInput("");  // nothing shown
    t::click(f.lblDistrictTotal);

    // The hand cursor comes from the installation; without the file the pointer stays.
    p.app.dispatch([&] { f.lblDistrictTotal.MouseMove(0, 0, 10, 10); });
    EXPECT_EQ(f.lblDistrictTotal.mouseIcon(), p.folder.path() + "/Hand-l.cur");
    Program q;
    fs::remove(q.folder.path() + "/Hand-l.cur");
    auto& g = q.open();
    q.app.dispatch([&] { g.lblDistrictTotal.MouseMove(0, 0, 10, 10); });
    EXPECT_EQ(g.lblDistrictTotal.mouseIcon(), "");
}

TEST_F(AvgForm, APartialSaveComesBackIntoAFreshForm) {
    auto& f = inOtherStates();
    addOtherState(f, "Southern Zone", "Karnataka", "300");
    addOtherState(f, "Western Zone", "Gujarat", "200.5");
    p.dialogs.expect("Do You really want to save the form partially?", "Partial Save", Icon::None, Answer::OK);
    p.dialogs.expect("Partial Saving Completed", "Partial Saving", Icon::None);
    t::click(f.cmdPartialSave);
    EXPECT_FALSE(f.unsavedWork());
    for (const char* file : {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                             "Gridvals.txt", "List.txt", "checkbox.txt", "dtpicker.txt"})
        EXPECT_TRUE(fs::exists(p.base() + file)) << file;
    // No check boxes or date pickers on this form: headers alone.
    EXPECT_EQ(readBytes(p.base() + "checkbox.txt"), "CheckBoxName=Index=Value\r\n");
    t::close(f);  // saved: no question
    EXPECT_TRUE(p.dialogs.pending() == false);

    p.dialogs.expect("If you were in SectionII when you last partially saved the form then please press SectionII "
                     "again",
                     "VLM", Icon::Information);
    auto& g = p.open();
    EXPECT_EQ(g.intRestored(), 1);
    EXPECT_FALSE(g.unsavedWork());
    EXPECT_EQ(g.txtpubdays.text(), "26");
    EXPECT_FALSE(g.txtpubdays.enabled());
    EXPECT_EQ(g.txtAvgCircForPubTown.text(), "1000");
    EXPECT_EQ(g.txtAvgCircForState.text(), "500");
    EXPECT_EQ(g.txtForNetPdCirc.text(), "2000");
    EXPECT_EQ(g.lblavgpdcir.caption(), "2000.5");
    EXPECT_EQ(g.lblTotal.caption(), "2000.5");
    EXPECT_EQ(dataRows(g.MSFlexGrid1),
              (std::vector<std::string>{"Karnataka|300|Southern Zone", "Gujarat|200.5|Western Zone"}));
    EXPECT_TRUE(g.find("Frame1", 3)->enabled());
    EXPECT_TRUE(g.find("Frame1", 4)->enabled());
    EXPECT_TRUE(g.cmdSectionII.enabled());
    EXPECT_FALSE(g.cmdTownOfPubSubmit.enabled());
    EXPECT_TRUE(g.cmdEditForTown.enabled());

    // Once per opening: a later activation does not restore over new entries.
    addOtherState(g, "Northern Zone", "Punjab", "150");
    p.app.registerForm<OtherWindow>("frmOther");
    p.app.dispatch([&] { p.app.formByName("frmOther")->show(); });
    t::activate(g);
    EXPECT_TRUE(g.isActive());
    EXPECT_EQ(g.MSFlexGrid1.rows(), 5);
    EXPECT_EQ(g.txtForNetPdCirc.text(), "2150");
}

// The saved set is read under the input folder's lock: while another copy
// keeps the folder busy, the opening says which folder is busy, restores
// nothing and closes the form without asking (nothing in it is the member's,
// and an emptied form saved would replace the set); the next opening, the
// folder free, restores the set.
TEST_F(AvgForm, ARestoreRefusedForABusyFolderClosesTheFormAndComesAtTheNextOpening) {
    auto& f = inOtherStates();
    addOtherState(f, "Southern Zone", "Karnataka", "300");
    p.dialogs.expect("Do You really want to save the form partially?", "Partial Save", Icon::None, Answer::OK);
    p.dialogs.expect("Partial Saving Completed", "Partial Saving", Icon::None);
    t::click(f.cmdPartialSave);
    const std::string base = p.input(f.FileKey() + "frmavg");
    const std::string saved = readBytes(base + "Grids.txt");
    t::close(f);

    {
        const vlmtest::FoldersKeptBusy busy;
        p.dialogs.expect(vlmtest::busyBox("Not read", p.app.inputFolder()), "Error", Icon::Critical);
        p.open();
    }
    EXPECT_FALSE(p.dialogs.pending()) << "closed without asking";
    EXPECT_FALSE(p.app.isLoaded<forms::frmavg>());
    EXPECT_EQ(readBytes(base + "Grids.txt"), saved);

    p.dialogs.expect("If you were in SectionII when you last partially saved the form then please press SectionII "
                     "again",
                     "VLM", Icon::Information);
    auto& g = p.open();
    EXPECT_EQ(g.intRestored(), 1);
    EXPECT_EQ(dataRows(g.MSFlexGrid1), (std::vector<std::string>{"Karnataka|300|Southern Zone"}));
}

// A saved set whose "Grids.txt" asks a grid for more rows than a grid holds
// (666,666,662 here, 42 GB of cells) is damaged: the opening names the file,
// sets nothing, and closes the form without asking, so that no emptied form
// is saved over the set, which stays as it is.
TEST_F(AvgForm, ASetThatAsksAGridForMoreRowsThanAGridHoldsIsRefusedWithItsBox) {
    auto& f = inOtherStates();
    addOtherState(f, "Southern Zone", "Karnataka", "300");
    p.dialogs.expect("Do You really want to save the form partially?", "Partial Save", Icon::None, Answer::OK);
    p.dialogs.expect("Partial Saving Completed", "Partial Saving", Icon::None);
    t::click(f.cmdPartialSave);
    const std::string grids = p.input(f.FileKey() + "frmavgGrids.txt");
    const std::string damaged = "GridName=Rows=Cols\r\nMSFlexGrid1=666666662=2\r\n==\r\n";
    writeBytes(grids, damaged);
    t::close(f);

    p.dialogs.expect("Error: Subscript out of range " + grids, "Error", Icon::Critical);
    p.open();
    EXPECT_FALSE(p.dialogs.pending()) << "one box, closed without asking";
    EXPECT_FALSE(p.app.isLoaded<forms::frmavg>());
    EXPECT_EQ(readBytes(grids), damaged);
}

// A control character of a master value (here a NUL in the edition) goes the
// way of "/" in every file name: the set keeps its nine files, each under the
// whole key.
TEST_F(AvgForm, AControlCharacterInTheEditionKeepsEveryFileNameWhole) {
    const Return withNul{"1001", "1", std::string("Pu\0ne", 5)};
    auto& f = p.open(withNul);
    submitSectionI(f, "26", "1000", "500");
    EXPECT_EQ(f.FileKey(), "1001July-December 2026Pu_ne");
    p.dialogs.expect("Do You really want to save the form partially?", "Partial Save", Icon::None, Answer::OK);
    p.dialogs.expect("Partial Saving Completed", "Partial Saving", Icon::None);
    t::click(f.cmdPartialSave);
    const std::string base = p.input("1001July-December 2026Pu_nefrmavg");
    for (const char* file : {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                             "Gridvals.txt", "List.txt", "checkbox.txt", "dtpicker.txt"})
        EXPECT_TRUE(fs::exists(base + file)) << file;
    EXPECT_FALSE(fs::exists(p.input("1001July-December 2026Pu")));
}

// A file of the saved set that cannot be read (here a folder in its place) is
// reported once, whichever of the three grids asks for it; the rest comes back.
TEST_F(AvgForm, AnUnreadableFileOfTheSetIsReportedOnce) {
    auto& f = inOtherStates();
    addOtherState(f, "Southern Zone", "Karnataka", "300");
    p.dialogs.expect(Answer::OK);
    p.dialogs.expect(Answer::OK);
    t::click(f.cmdPartialSave);
    t::close(f);
    fs::remove(p.base() + "Gridvals.txt");
    fs::create_directory(p.base() + "Gridvals.txt");

    p.dialogs.expect("Error: Path/File access error " + p.base() + "Gridvals.txt", "Error", Icon::Critical);
    p.dialogs.expect(Answer::OK);  // the Section II reminder
    auto& g = p.open();
    EXPECT_EQ(p.dialogs.boxes().size(), 4u);  // the save's two, then these two
    EXPECT_EQ(g.txtpubdays.text(), "26");
    EXPECT_EQ(g.txtForNetPdCirc.text(), "1800");
}

// A certificate or edition that the master files lack: each file's box once,
// and no label takes the header line's cells.
TEST_F(AvgForm, ARowTheMasterFilesLackLeavesItsFieldsEmpty) {
    p.dialogs.expect("Error: Subscript out of range " + p.input("validmem.txt"), "Error", Icon::Critical);
    p.dialogs.expect("Error: Subscript out of range " + p.input("certedt.txt"), "Error", Icon::Critical);
    auto& f = p.open(Return{"9001", "0", "Pune"});
    EXPECT_EQ(p.dialogs.boxes().size(), 2u);
    EXPECT_EQ(f.lblPubName.caption(), "");
    EXPECT_EQ(f.lblStateName.caption(), "");
    EXPECT_EQ(f.lblDistrictName.caption(), "");
    EXPECT_EQ(f.lblauditperiod.caption(), kPeriod);
}

TEST_F(AvgForm, CancelAndNoChangeNothing) {
    auto& f = inOtherStates();
    p.dialogs.expect("Do You really want to save the form partially?", "Partial Save", Icon::None, Answer::Cancel);
    t::click(f.cmdPartialSave);
    EXPECT_FALSE(fs::exists(p.base() + "Labels.txt"));
    EXPECT_TRUE(f.unsavedWork());
    p.dialogs.expect("All the records will be deleted permanently.\r\nDo you still want to delete all the records "
                     "permanently?\r\nAfter deletion the form would be closed for updating the system",
                     "Confirm Delete", Icon::None, Answer::No);
    t::click(f.cmdClearAll);
    EXPECT_EQ(p.loaded(), &f);
    EXPECT_TRUE(f.unsavedWork());
}

TEST_F(AvgForm, ClearAll) {
    // Never saved: the problem is reported and the entries stay.
    auto& f = inOtherStates();
    p.dialogs.expect(Answer::Yes);
    p.dialogs.expect("There was some problem in deleting the records please report the error!!!", "Records Deleted",
                     Icon::Information);
    t::click(f.cmdClearAll);
    EXPECT_EQ(p.loaded(), &f);
    EXPECT_EQ(f.txtForNetPdCirc.text(), "1500");

    // Saved: the nine files go and the form closes without asking.
    p.dialogs.expect(Answer::OK);
    p.dialogs.expect(Answer::OK);
    t::click(f.cmdPartialSave);
    addOtherState(f, "Southern Zone", "Karnataka", "300");
    p.dialogs.expect(Answer::Yes);
    p.dialogs.expect("All the records were deleted permanently", "Records Deleted", Icon::Information);
    t::click(f.cmdClearAll);
    EXPECT_EQ(p.loaded(), nullptr);
    EXPECT_TRUE(fs::is_empty(p.out));
    for (const auto& e : fs::directory_iterator(p.folder.path() + "/inputfiles"))
        EXPECT_EQ(e.path().filename().string().find("frmavg"), std::string::npos) << e.path();

    // Opened again: a blank form, nothing to restore.
    auto& g = p.open();
    EXPECT_EQ(g.intRestored(), 0);
    EXPECT_TRUE(g.cmdTownOfPubSubmit.enabled());
}

TEST_F(AvgForm, AFailedSaveIsReportedAndNothingElse) {
    auto& f = inOtherStates();
    fs::create_directory(p.base() + "Grids.txt");  // a folder where the set wants a file
    p.dialogs.expect("Do You really want to save the form partially?", "Partial Save", Icon::None, Answer::OK);
    p.dialogs.expect("Error: Path/File access error " + p.base() + "Grids.txt", "Error", Icon::Critical);
    t::click(f.cmdPartialSave);
    EXPECT_TRUE(f.unsavedWork());
    EXPECT_FALSE(fs::exists(p.base() + "Labels.txt"));

    // Closing with Yes: the failure keeps the form open with its entries.
    p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::Yes);
    p.dialogs.expect("Error: Path/File access error " + p.base() + "Grids.txt", "Error", Icon::Critical);
    t::close(f);
    EXPECT_EQ(p.loaded(), &f);
    EXPECT_EQ(f.txtForNetPdCirc.text(), "1500");
}

TEST_F(AvgForm, EditsSavedOpenComeBackOpenAfterTheRestore) {
    auto& f = inOtherStates();
    addOtherState(f, "Southern Zone", "Karnataka", "300");
    // Both edits opened, nothing typed into them yet: the set keeps them open.
    t::clickCell(f.MSFlexGrid1, 1, 1);
    p.dialogs.expect(Answer::Yes);
    t::click(f.cmdEdit);
    t::click(f.cmdEditForTown);
    p.dialogs.expect(Answer::OK);
    p.dialogs.expect(Answer::OK);
    t::click(f.cmdPartialSave);
    t::close(f);

    p.dialogs.expect(Answer::OK);  // the Section II reminder
    auto& g = p.open();
    // The grid edit comes back open on its row, Delete greyed.
    EXPECT_EQ(g.cmdEdit.caption(), "&Update");
    EXPECT_FALSE(g.cmdDelete.enabled());
    EXPECT_TRUE(g.txtForEdit.visible());
    EXPECT_EQ(g.txtForEdit.text(), "300");
    EXPECT_EQ(g.MSFlexGrid1.textMatrix(1, 1), "300");
    // The town edit stays open; its update counts the totals afresh.
    EXPECT_EQ(g.cmdEditForTown.caption(), "Update");
    EXPECT_EQ(g.txtAvgCircForPubTown.text(), "1000");
    t::type(g.txtAvgCircForPubTown, "1100");
    t::click(g.cmdEditForTown);
    EXPECT_EQ(g.cmdEditForTown.caption(), "Edit");
    EXPECT_EQ(g.txtForNetPdCirc.text(), "1900");
    EXPECT_EQ(g.lblavgpdcir.caption(), "1900");
    t::type(g.txtForEdit, "350");
    t::click(g.cmdEdit);
    EXPECT_EQ(g.MSFlexGrid1.textMatrix(1, 1), "350");
    EXPECT_EQ(g.lblavgpdcir.caption(), "1950");
    EXPECT_TRUE(g.cmdDelete.enabled());
}

}  // namespace
