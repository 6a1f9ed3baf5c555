// The average White Form's Section II: the move to it, the area lists, and the
// additions, edits and deletions of towns with the states' differences.
#include <array>

#include "frmavg_test_util.h"

using namespace avgtest;

namespace {

class AvgSection2 : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so master files changed or forms saved
    // by one test do not reach the next.
    Program p;

    // Section I of Pune with the other states given, then Section II.
    forms::frmavg& inSectionII(std::initializer_list<std::array<const char*, 3>> others = {},
                               const Return& r = kPune) {
        auto& f = p.open(r);
        // The 1000 is the limit for the town of publication and the 500 is the starting difference
        // of its state. The limits and differences expected in the tests below derive from these
        // two figures.
        submitSectionI(f, "26", "1000", "500");
        for (const auto& o : others) addOtherState(f, o[0], o[1], o[2]);
        enterSectionII(p, f);
        return f;
    }

    void refusedAdd(forms::frmavg& f, const std::string& text, const std::string& title) {
        // The answer has to be queued before the click, because the box comes up while the click
        // is being handled.
        p.dialogs.expect(text, title, Icon::Information);
        t::click(f.cmdAddSec2);
    }
};

TEST_F(AvgSection2, TheMoveListsTheStatesAtOrAboveTheThreshold) {
    // The figures sit on the boundary of 100: Karnataka with exactly 100 is listed, Kerala with 99
    // is left out.
    auto& f = inSectionII({{"Southern Zone", "Karnataka", "100"},
                           {"Southern Zone", "Kerala", "99"},
                           {"Western Zone", "Gujarat", "250"}});
    EXPECT_EQ(f.breakdownThreshold(), 100);
    EXPECT_EQ(items(f.cmbSec2State),
              (std::vector<std::string>{"Select a State", "Maharashtra", "Karnataka", "Gujarat"}));
    // The zone of the state of publication comes first, under the short name wzone. Southern Zone
    // appears once although two states were given in it.
    EXPECT_EQ(items(f.cmbForZone),
              (std::vector<std::string>{"Select a zone", "wzone", "Southern Zone", "Western Zone"}));
    // Four rows are the heading and three states. Unlike the towns' grid, this one has no empty
    // last row.
    EXPECT_EQ(f.MSFlexGrid3.rows(), 4);
    // Both figures are 500 because no town has taken a share of the state yet.
    EXPECT_EQ(dataRows(f.MSFlexGrid3).front(), "Maharashtra|Average|500|500");
    EXPECT_EQ(f.MSFlexGrid3.textMatrix(3, 0) + "|" + f.MSFlexGrid3.textMatrix(3, 3), "Gujarat|250");

    for (ui::Control* c : std::initializer_list<ui::Control*>{&f.cmdSubmitForOtherStates, &f.cmdEdit, &f.cmdDelete,
                                                              &f.cmdEditForTown, &f.cmdEditForState})
        EXPECT_FALSE(c->enabled()) << c->name();
    // The Section II button stays enabled along with the section's own controls, so the move can
    // be repeated.
    for (ui::Control* c : std::initializer_list<ui::Control*>{f.find("Frame1", 7), &f.txtSec2AvgCirc, &f.cmdAddSec2,
                                                              &f.cmdDelSec2, &f.cmdEditSec2, &f.cmdFinalSubmit,
                                                              &f.cmdSectionII})
        EXPECT_TRUE(c->enabled()) << c->name();
    EXPECT_EQ(f.cmbSec2State.listIndex(), 0);
    EXPECT_TRUE(f.cmbSec2State.hasFocus());
    EXPECT_TRUE(f.unsavedWork());
}

TEST_F(AvgSection2, NoChangesOnlyTheFlag) {
    auto& f = p.open();
    submitSectionI(f, "26", "1000", "500");
    p.dialogs.expect(Answer::OK);  // the partial save question
    p.dialogs.expect(Answer::OK);
    // Saving first clears the unsaved flag, so the true value at the end can only come from the
    // move that was declined.
    t::click(f.cmdPartialSave);
    EXPECT_FALSE(f.unsavedWork());
    p.dialogs.expect(Answer::No);
    t::click(f.cmdSectionII);
    EXPECT_EQ(f.cmbSec2State.listCount(), 0);
    EXPECT_FALSE(f.find("Frame1", 7)->enabled());
    EXPECT_EQ(f.MSFlexGrid3.textMatrix(1, 0), "");
    EXPECT_TRUE(f.unsavedWork());
}

TEST_F(AvgSection2, TheThresholdOfANewspaper) {
    const struct {
        const char* newspaper;  // the NewsPaper field of 1001 in validmem.txt
        int threshold;
    } cases[] = {{"NP  ", 250}, {"np", 250}, {"NP\t", 250}, {"NPX", 100}, {"", 100}};
    // The cases show that letter case and trailing blanks or tabs do not matter, while the rest
    // must match in full: "NPX" falls back to 100, as an empty field does.
    for (const auto& c : cases) {
        // Each case rewrites the member list, so it needs a Program of its own. The file must be
        // changed before the form is opened.
        Program q;
        std::string members = readBytes(q.input("validmem.txt"));
        const std::string line = "1001,Green Acre Monthly,7 Model Colony_ Shivajinagar_ Pune - 411016,Green Acre "
                                 "Publications Pvt. Ltd._ Pune,Monthly,1994,Monthly,English,,";
        const size_t at = members.find(line);
        // Without this stop, a changed sample line would give a meaningless insertion offset
        // instead of a clear failure.
        ASSERT_NE(at, std::string::npos);
        members.insert(at + line.size(), c.newspaper);
        writeBytes(q.input("validmem.txt"), members);
        auto& f = q.open();
        submitSectionI(f, "26", "1000", "500");
        enterSectionII(q, f);
        EXPECT_EQ(f.breakdownThreshold(), c.threshold) << "\"" << c.newspaper << "\"";
    }
    // The sample newspaper.
    auto& f = inSectionII({}, kLucknow);
    EXPECT_EQ(f.breakdownThreshold(), 250);
    EXPECT_EQ(items(f.cmbForZone), (std::vector<std::string>{"Select a zone", "nzone"}));
}

TEST_F(AvgSection2, ASecondMoveKeepsTheDifferences) {
    auto& f = inSectionII({{"Southern Zone", "Karnataka", "300"}});
    addTown(f, "Karnataka", "Mysuru", "Mysuru", "120");
    EXPECT_EQ(difference(f, "Karnataka"), "180");
    enterSectionII(p, f);
    EXPECT_EQ(difference(f, "Karnataka"), "180");
    EXPECT_EQ(items(f.cmbSec2State), (std::vector<std::string>{"Select a State", "Maharashtra", "Karnataka"}));
}

TEST_F(AvgSection2, TheAreaLists) {
    auto& f = inSectionII({{"Southern Zone", "Karnataka", "300"}});
    t::choose(f.cmbSec2State, "Maharashtra");
    // The districts are filled when the focus leaves the state list, not when a state is chosen,
    // so the focus step is needed before the list is read. The towns depend on leaving the
    // district list in the same way.
    t::focus(f.cmbSec2District);
    EXPECT_EQ(f.txtFileName.text(), p.input("AreaDistMstWest.txt"));
    EXPECT_EQ(items(f.cmbSec2District),
              (std::vector<std::string>{"Select a District", "Amravati", "Kolhapur", "Mumbai City", "Nagpur", "Nashik",
                                        "Pune", "Ratnagiri", "Solapur", "Thane"}));
    EXPECT_EQ(f.cmbSec2District.listIndex(), 0);
    t::choose(f.cmbSec2District, "Pune");
    t::focus(f.cmbSec2Town);
    EXPECT_EQ(items(f.cmbSec2Town), (std::vector<std::string>{"Select a Town", "Pune", "Pimpri-Chinchwad", "Baramati",
                                                               "Lonavala", "Other Places"}));

    // Another state refills the districts when the state list is left; the towns
    // stay until the district list is left.
    t::choose(f.cmbSec2State, "Karnataka");
    t::focus(f.cmbSec2District);
    EXPECT_EQ(f.txtFileName.text(), p.input("AreaDistMstSouth.txt"));
    EXPECT_EQ(f.cmbSec2District.list(1), "Belagavi");
    // Pune is left over from Maharashtra here. The town list catches up only after a Karnataka
    // district is chosen and the district list is left.
    EXPECT_EQ(f.cmbSec2Town.list(1), "Pune");

    t::choose(f.cmbSec2District, "Mysuru");
    t::focus(f.cmbSec2Town);
    EXPECT_EQ(f.cmbSec2Town.list(1), "Mysuru");

    // The prompt gives no area master: the districts stay, leaving the district list does nothing.
    t::choose(f.cmbSec2State, "Select a State");
    t::focus(f.cmbSec2District);
    EXPECT_EQ(f.txtFileName.text(), "");
    EXPECT_EQ(f.cmbSec2District.list(1), "Belagavi");
    t::focus(f.cmbSec2Town);
    EXPECT_EQ(f.cmbSec2Town.list(1), "Mysuru");
}

TEST_F(AvgSection2, ADistrictOfTwoStatesListsTheTownsOfTheChosenOne) {
    std::string west = readBytes(p.input("AreaDistMstWest.txt"));
    // The extra row puts a district of the same name under Goa in the same file. A lookup by
    // district alone would add Pernem to the towns of Maharashtra.
    west += "Goa,Pune,Pernem\r\n";
    writeBytes(p.input("AreaDistMstWest.txt"), west);
    auto& f = inSectionII();
    pickTown(f, "Maharashtra", "Pune", "Pune");
    EXPECT_EQ(items(f.cmbSec2Town), (std::vector<std::string>{"Select a Town", "Pune", "Pimpri-Chinchwad", "Baramati",
                                                               "Lonavala", "Other Places"}));
}

TEST_F(AvgSection2, AddKeepsTheDifferences) {
    auto& f = inSectionII({{"Southern Zone", "Karnataka", "300"}});
    // The town of publication with its full figure does not count against its state.
    addTown(f, "Maharashtra", "Pune", "Pune", "1000");
    EXPECT_EQ(difference(f, "Maharashtra"), "500");
    EXPECT_EQ(f.MSFlexGrid2.row(), 1);
    EXPECT_TRUE(f.cmbSec2Town.hasFocus());
    EXPECT_EQ(f.txtSec2AvgCirc.text(), "");

    // A town taking the whole difference leaves "0"; the next one is refused.
    addTown(f, "Karnataka", "Mysuru", "Mysuru", "300");
    EXPECT_EQ(difference(f, "Karnataka"), "0");
    pickTown(f, "Karnataka", "Mysuru", "Hunsur");
    // 150 is above the threshold of 100, so the refusal can only come from the used-up difference.
    t::type(f.txtSec2AvgCirc, "150");
    refusedAdd(f, "You cannot enter value more than 0", "Values");

    // "Other Places" passes below the threshold, and with no value at all.
    addTown(f, "Maharashtra", "Pune", "Other Places", "40");
    EXPECT_EQ(difference(f, "Maharashtra"), "460");
    // The empty value is stored as an empty cell and counts as zero, so it fits even though
    // Karnataka has nothing left.
    addTown(f, "Karnataka", "Mysuru", "Other Places", "");
    EXPECT_EQ(dataRows(f.MSFlexGrid2).back(), "Karnataka|Mysuru|Other Places|");
    EXPECT_EQ(difference(f, "Karnataka"), "0");
    // Any other town below the threshold is refused and its box emptied.
    pickTown(f, "Maharashtra", "Pune", "Baramati");
    t::type(f.txtSec2AvgCirc, "99");
    refusedAdd(f, "You cannot enter value less than 100", "Values");
    EXPECT_EQ(f.txtSec2AvgCirc.text(), "");
    EXPECT_TRUE(f.txtSec2AvgCirc.hasFocus());
    // Six rows are the heading, the four accepted towns and the empty last row. The two refused
    // additions left nothing behind.
    EXPECT_EQ(f.MSFlexGrid2.rows(), 6);
}

TEST_F(AvgSection2, AddRefusals) {
    auto& f = inSectionII();
    addTown(f, "Maharashtra", "Pune", "Baramati", "200");

    // The selections are tested before the value, whose own box comes first.
    t::choose(f.cmbSec2State, "Select a State");
    t::type(f.txtSec2AvgCirc, "abc");
    // Two boxes come from one click: the value box complains first about "abc", then the button's
    // handler finds no state chosen. They are queued in that order.
    p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
    refusedAdd(f, "Please select a State", "State");
    EXPECT_TRUE(f.cmbSec2State.hasFocus());

    t::choose(f.cmbSec2State, "Maharashtra");
    // Leaving the state list refills the districts and puts that list back on its prompt, which is
    // what makes the next addition fail for want of a district.
    t::focus(f.cmbSec2District);
    refusedAdd(f, "Please select a District", "District");
    EXPECT_TRUE(f.cmbSec2District.hasFocus());
    t::choose(f.cmbSec2District, "Pune");
    t::focus(f.cmbSec2Town);
    refusedAdd(f, "Please select a town", "Town");
    EXPECT_TRUE(f.cmbSec2Town.hasFocus());

    // The same town again, in any letter case of the grid.
    f.MSFlexGrid2.setTextMatrix(1, 2, "BARAMATI");
    t::choose(f.cmbSec2Town, "Baramati");
    t::type(f.txtSec2AvgCirc, "100");
    p.dialogs.expect("You have already entered value for Baramati", "prjVLM", Icon::None);
    t::click(f.cmdAddSec2);
    EXPECT_EQ(f.txtSec2AvgCirc.text(), "");

    // More than the town of publication's own figure.
    pickTown(f, "Maharashtra", "Pune", "Pune");
    // The limit quoted is 1000 although Maharashtra's difference is only 300 by now, which shows
    // that the state's balance plays no part for this town.
    t::type(f.txtSec2AvgCirc, "1001");
    refusedAdd(f, "You cannot enter value more than 1000", "Values");
    EXPECT_EQ(f.MSFlexGrid2.rows(), 3);
}

TEST_F(AvgSection2, ATownNamedLikeTheEditionInAnotherStateIsAnOrdinaryTown) {
    std::string south = readBytes(p.input("AreaDistMstSouth.txt"));
    south += "Karnataka,Mysuru,Pune\r\n";
    writeBytes(p.input("AreaDistMstSouth.txt"), south);
    auto& f = inSectionII({{"Southern Zone", "Karnataka", "300"}});
    // 300 - 250 = 50: the town counts against Karnataka like any other. A match on the town's name
    // alone would have left the difference at 300.
    addTown(f, "Karnataka", "Mysuru", "Pune", "250");
    EXPECT_EQ(difference(f, "Karnataka"), "50");
    // It is not the town of publication, so the submission still asks for it.
    p.dialogs.expect("You will have to enter value for Town of Publication Pune", "Town Name", Icon::Exclamation);
    t::click(f.cmdFinalSubmit);
}

TEST_F(AvgSection2, EditKeepsTheDifferences) {
    auto& f = inSectionII({{"Southern Zone", "Karnataka", "300"}});
    addTown(f, "Maharashtra", "Pune", "Pune", "1000");
    addTown(f, "Maharashtra", "Pune", "Baramati", "300");
    addTown(f, "Maharashtra", "Pune", "Lonavala", "150");
    EXPECT_EQ(difference(f, "Maharashtra"), "50");

    auto beginEdit = [&](const std::string& town, const std::string& question) {
        // The selected row is the one the button acts on. The first click of Edit asks and opens
        // the box; the next click, now under the caption Update, commits the value.
        t::clickCell(f.MSFlexGrid2, townRow(f, town), 2);
        p.dialogs.expect(question, "Confirm Edit", Icon::None, Answer::Yes);
        t::click(f.cmdEditSec2);
    };
    beginEdit("Baramati", "Do you want to edit value 300 for State -> Maharashtra District -> Pune Town -> Baramati");
    EXPECT_EQ(f.cmdEditSec2.caption(), "&Update");
    EXPECT_TRUE(f.txtEditSec2.visible());
    EXPECT_EQ(f.txtEditSec2.text(), "300");
    EXPECT_FALSE(f.cmdDelSec2.enabled());

    // Above the original value; then a sum above it: refused, the edit stays open.
    t::type(f.txtEditSec2, "501");
    p.dialogs.expect("You cannot enter value more than 500", "Values", Icon::Information);
    t::click(f.cmdEditSec2);
    // 400 alone is within 500, but with Lonavala's 150 the state would reach 550. The check
    // therefore uses the sum of the state's towns, not just the edited figure.
    t::type(f.txtEditSec2, "400");
    p.dialogs.expect("You cannot enter this value", "prjVLM", Icon::None);
    t::click(f.cmdEditSec2);
    EXPECT_EQ(f.MSFlexGrid2.textMatrix(townRow(f, "Baramati"), 3), "300");
    EXPECT_EQ(f.cmdEditSec2.caption(), "&Update");
    EXPECT_EQ(difference(f, "Maharashtra"), "50");
    // Below the threshold: only "Other Places" of the state of publication may.
    t::type(f.txtEditSec2, "50");
    p.dialogs.expect("You cannot enter value less than 100", "Values", Icon::Information);
    t::click(f.cmdEditSec2);
    EXPECT_EQ(f.txtEditSec2.text(), "");

    // 250 + 150 = 400, which leaves 100 of the 500. Only a committed edit restores the caption,
    // hides the box and enables Delete again.
    t::type(f.txtEditSec2, "250");
    t::click(f.cmdEditSec2);
    EXPECT_EQ(f.MSFlexGrid2.textMatrix(townRow(f, "Baramati"), 3), "250");
    EXPECT_EQ(difference(f, "Maharashtra"), "100");
    EXPECT_EQ(f.cmdEditSec2.caption(), "&Edit");
    EXPECT_FALSE(f.txtEditSec2.visible());
    EXPECT_TRUE(f.cmdDelSec2.enabled());

    // The town of publication: measured against its own figure; the difference stays.
    beginEdit("Pune", "Do you want to edit value 1000 for State -> Maharashtra District -> Pune Town -> Pune");
    t::type(f.txtEditSec2, "1200");
    p.dialogs.expect("You cannot enter value more than 1000", "Value", Icon::Information);
    t::click(f.cmdEditSec2);
    t::type(f.txtEditSec2, "900");
    t::click(f.cmdEditSec2);
    EXPECT_EQ(f.MSFlexGrid2.textMatrix(1, 3), "900");
    EXPECT_EQ(difference(f, "Maharashtra"), "100");
    EXPECT_TRUE(f.cmdDelSec2.enabled());

    // "Other Places" below the threshold: in the state of publication only.
    addTown(f, "Maharashtra", "Pune", "Other Places", "60");
    addTown(f, "Karnataka", "Mysuru", "Other Places", "60");
    beginEdit("Other Places", "Do you want to edit value 60 for State -> Maharashtra District -> Pune Town -> "
                              "Other Places");
    t::type(f.txtEditSec2, "40");
    t::click(f.cmdEditSec2);
    // After Baramati's 250, Lonavala's 150 and the 60 added here, 40 was left. Lowering 60 to 40
    // gives back 20, which makes 60.
    EXPECT_EQ(difference(f, "Maharashtra"), "60");
    // Two rows now hold "Other Places", so Karnataka's is picked by position: the last filled row
    // stands just before the empty one.
    t::clickCell(f.MSFlexGrid2, f.MSFlexGrid2.rows() - 2, 0);
    p.dialogs.expect(Answer::Yes);
    t::click(f.cmdEditSec2);
    t::type(f.txtEditSec2, "40");
    p.dialogs.expect("You cannot enter value less than 100", "Values", Icon::Information);
    t::click(f.cmdEditSec2);
}

TEST_F(AvgSection2, DeleteGivesBackWhatTheRowTook) {
    auto& f = inSectionII({{"Southern Zone", "Karnataka", "300"}});
    addTown(f, "Karnataka", "Mysuru", "Mysuru", "200");
    addTown(f, "Maharashtra", "Pune", "Pune", "1000");
    EXPECT_EQ(difference(f, "Karnataka"), "100");

    t::clickCell(f.MSFlexGrid2, 1, 0);
    p.dialogs.expect("Do you want to delete value 200 for State -> Karnataka District -> Mysuru Town -> Mysuru",
                     "Confirm Delete", Icon::None, Answer::No);
    // Answering No must leave the grid as it was: heading, two towns and the empty row make four.
    t::click(f.cmdDelSec2);
    EXPECT_EQ(f.MSFlexGrid2.rows(), 4);
    p.dialogs.expect(Answer::Yes);
    t::click(f.cmdDelSec2);
    // 100 + 200 = 300, the full figure of Karnataka again.
    EXPECT_EQ(difference(f, "Karnataka"), "300");
    EXPECT_EQ(dataRows(f.MSFlexGrid2), (std::vector<std::string>{"Maharashtra|Pune|Pune|1000"}));

    // The town of publication gives nothing back; the grid keeps its header and empty row.
    t::clickCell(f.MSFlexGrid2, 1, 0);
    p.dialogs.expect(Answer::Yes);
    t::click(f.cmdDelSec2);
    EXPECT_EQ(difference(f, "Maharashtra"), "500");
    EXPECT_EQ(f.MSFlexGrid2.rows(), 2);

    // The trailing empty row: Edit and Delete do nothing and show nothing.
    t::clickCell(f.MSFlexGrid2, 1, 0);
    t::click(f.cmdDelSec2);
    t::click(f.cmdEditSec2);
    EXPECT_EQ(f.cmdEditSec2.caption(), "&Edit");
    EXPECT_TRUE(p.dialogs.pending() == false);
}

TEST_F(AvgSection2, AfterARestoreSectionIIMustBePressedAgain) {
    auto& f = inSectionII({{"Southern Zone", "Karnataka", "300"}});
    addTown(f, "Karnataka", "Mysuru", "Mysuru", "200");
    p.dialogs.expect(Answer::OK);
    p.dialogs.expect(Answer::OK);
    t::click(f.cmdPartialSave);
    t::close(f);

    p.dialogs.expect(Answer::OK);  // the reminder
    auto& g = p.open();
    // The threshold does not come back with the saved form, while the towns and differences do.
    // Zero marks that Section II has not been entered since opening, and an update is refused
    // until it has.
    EXPECT_EQ(g.breakdownThreshold(), 0);
    EXPECT_EQ(difference(g, "Karnataka"), "100");
    EXPECT_TRUE(g.cmdEditSec2.enabled());
    t::clickCell(g.MSFlexGrid2, 1, 3);
    p.dialogs.expect(Answer::Yes);
    t::click(g.cmdEditSec2);
    t::type(g.txtEditSec2, "150");
    p.dialogs.expect("Please click Section II if you were in Section II last time you saved the form", "Values",
                     Icon::Information);
    t::click(g.cmdEditSec2);
    EXPECT_EQ(g.cmdEditSec2.caption(), "&Update");

    p.dialogs.expect(Answer::Yes);
    p.dialogs.expect("Now you can proceed with Section II", "SectionII", Icon::Information);
    t::click(g.cmdSectionII);
    EXPECT_EQ(g.breakdownThreshold(), 100);
    // The move sets the threshold again but keeps the restored balance: 300 - 200 is still 100.
    EXPECT_EQ(difference(g, "Karnataka"), "100");
    // The edit begun before the move is still open with 150 typed, so this click commits it: 300 -
    // 150 = 150.
    t::click(g.cmdEditSec2);
    EXPECT_EQ(g.MSFlexGrid2.textMatrix(1, 3), "150");
    EXPECT_EQ(difference(g, "Karnataka"), "150");
}

// What a partial-save set holds of a form: captions, texts, enabled states, grids, lists.
std::vector<std::string> savedState(const ui::Form& f) {
    std::vector<std::string> out;
    for (const ui::Control* c : f.controls()) {
        // The control's full name leads its entry, so a failed comparison shows which control
        // differs.
        std::string s = c->fullName() + ":";
        switch (c->kind()) {
            case ui::Kind::Label: s += static_cast<const ui::Label*>(c)->caption(); break;
            case ui::Kind::TextBox:
                s += static_cast<const ui::TextBox*>(c)->text() + (c->enabled() ? " on" : " off");
                break;
            case ui::Kind::CommandButton:
                s += static_cast<const ui::CommandButton*>(c)->caption() + (c->enabled() ? " on" : " off");
                break;
            case ui::Kind::Frame: s += c->enabled() ? "on" : "off"; break;
            case ui::Kind::Grid: {
                const auto* g = static_cast<const ui::Grid*>(c);
                for (int r = 0; r < g->rows(); ++r)
                    for (int k = 0; k < g->cols(); ++k) s += g->textMatrix(r, k) + "|";
                break;
            }
            // Only the entries of a list are recorded, not which one is selected.
            case ui::Kind::ComboBox: s += ::testing::PrintToString(items(*static_cast<const ui::ComboBox*>(c))); break;
            // This continues the loop over the controls, so kinds not handled above add no entry
            // at all.
            default: continue;
        }
        out.push_back(s);
    }
    return out;
}

TEST_F(AvgSection2, EveryValueComesBackFromAPartialSave) {
    // The figure 120.5 checks that a fraction survives the saving, and the 20 added below checks
    // the same for an entry under the threshold.
    auto& f = inSectionII({{"Southern Zone", "Karnataka", "300"}, {"Eastern Zone", "Odisha", "120.5"}});
    addTown(f, "Maharashtra", "Pune", "Pune", "1000");
    addTown(f, "Karnataka", "Mysuru", "Mysuru", "200");
    addTown(f, "Maharashtra", "Thane", "Other Places", "20");
    p.dialogs.expect(Answer::OK);
    p.dialogs.expect(Answer::OK);
    t::click(f.cmdPartialSave);
    // Taken before the form is closed. The result holds plain strings, so it can still be compared
    // once f is gone.
    const std::vector<std::string> before = savedState(f);
    t::close(f);

    p.dialogs.expect(Answer::OK);  // the reminder
    auto& g = p.open();
    EXPECT_EQ(savedState(g), before);
}

}  // namespace
