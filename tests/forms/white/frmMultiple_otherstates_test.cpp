// The "In other States" panel of the multiple-days White Form: the state list
// of a zone, adding, deleting and editing rows, and the running Average total.
#include "frmMultiple_test_util.h"

using namespace multitest;
namespace t = ui::testing;

namespace {

const std::vector<std::string> kEastWithoutWestBengal{"Select a State", "Assam",  "Bihar", "Jharkhand",
                                                      "Meghalaya",      "Odisha", "Sikkim", "Tripura"};

void replaceIn(const std::string& path, const std::string& from, const std::string& to) {
    std::string bytes = readBytes(path);
    for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + to.size()))
        bytes.replace(at, from.size(), to);
    writeBytes(path, bytes);
}

}  // namespace

TEST_F(MultipleTest, TheZoneListFillsTheStateList) {
    // The state of publication is left out whatever its letter case in the master.
    replaceIn(input("AreaDistMstEast.txt"), "West Bengal,", "WEST BENGAL,");
    forms::frmMultiple& f = open();
    chooseCirculations({1});

    t::choose(f.cmbSelectZone, "Eastern Zone");
    t::leave(f.cmbSelectZone);
    EXPECT_EQ(items(f.cmbSelectState), kEastWithoutWestBengal);
    EXPECT_EQ(f.cmbSelectState.listIndex(), 0);

    // "Select a Zone" keeps the list as it was, and says nothing.
    t::choose(f.cmbSelectZone, "Select a Zone");
    t::leave(f.cmbSelectZone);
    EXPECT_EQ(items(f.cmbSelectState), kEastWithoutWestBengal);

    // Outside India: every row of its master, no "Select a State", nothing selected.
    t::choose(f.cmbSelectZone, "Outside India Zone");
    t::leave(f.cmbSelectZone);
    EXPECT_EQ(items(f.cmbSelectState),
              (std::vector<std::string>{"Bangladesh", "Bhutan", "Nepal", "Singapore", "Sri Lanka",
                                        "United Arab Emirates", "United Kingdom", "United States of America"}));
    EXPECT_EQ(f.cmbSelectState.listIndex(), -1);

    // Add before a state is chosen.
    typeRow(Entry::OtherState, {"300", "200"});
    dialogs.expect("Please Select a State", "Select a State", ui::Icon::Critical);
    t::click(f.cmdAddOtherState);
    EXPECT_EQ(app->focused(), &f.cmbSelectState);
    EXPECT_EQ(f.MSFlexGrid1.rows(), 2);
}

TEST_F(MultipleTest, AddingOtherStates) {
    // A second spelling of Kerala in the list outside India, for the duplicate check.
    writeBytes(input("AreaMstUS.txt"), readBytes(input("AreaMstUS.txt")) + "KERALA\r\n");
    forms::frmMultiple& f = open();
    sectionOne();
    ASSERT_EQ(f.lblavgpdcir.caption(), "1500");

    // Without a zone.
    typeRow(Entry::OtherState, {"80", "", "150"});
    dialogs.expect("Please Select a Zone", "Select a Zone", ui::Icon::Critical);
    t::click(f.cmdAddOtherState);
    EXPECT_EQ(app->focused(), &f.cmbSelectZone);

    // The value checks: a blank Average, a negative day figure.
    t::choose(f.cmbSelectZone, "Southern Zone");
    t::leave(f.cmbSelectZone);
    t::choose(f.cmbSelectState, "Kerala");
    t::type(box(0, Entry::OtherState), "");
    dialogs.expect("You cannot enter blank values", "Blank Values", ui::Icon::Information);
    t::click(f.cmdAddOtherState);
    t::type(box(0, Entry::OtherState), "80");
    t::type(box(2, Entry::OtherState), "-5");
    dialogs.expect("Please do not enter negative values", "Negative Values", ui::Icon::Information);
    t::click(f.cmdAddOtherState);
    EXPECT_EQ(f.MSFlexGrid1.rows(), 2);

    // Added: the row as typed (an empty day box gives an empty cell), the zone
    // as shown, the total raised, the boxes emptied, zone and state kept.
    t::type(box(2, Entry::OtherState), "150");
    t::click(f.cmdAddOtherState);
    EXPECT_EQ(rowsOf(f.MSFlexGrid1),
              (std::vector<std::vector<std::string>>{
                  {"Kerala", "80", "", "150", "", "", "", "", "", "", "Southern Zone"}, std::vector<std::string>(11)}));
    EXPECT_EQ(f.intOtherStateRows, 3);
    EXPECT_EQ(f.lblavgpdcir.caption(), "1580");
    for (int c = 0; c < 9; ++c) EXPECT_EQ(box(c, Entry::OtherState).text(), "") << c;
    EXPECT_EQ(app->focused(), &f.cmbSelectState);
    EXPECT_EQ(f.cmbSelectZone.text(), "Southern Zone");
    EXPECT_EQ(f.cmbSelectState.text(), "Kerala");

    // An Average of 0 is accepted.
    t::choose(f.cmbSelectState, "Karnataka");
    typeRow(Entry::OtherState, {"0"});
    t::click(f.cmdAddOtherState);
    EXPECT_EQ(f.MSFlexGrid1.rows(), 4);
    EXPECT_EQ(f.lblavgpdcir.caption(), "1580");

    // The same state in another letter case is refused, named as the grid has it.
    t::choose(f.cmbSelectZone, "Outside India Zone");
    t::leave(f.cmbSelectZone);
    t::choose(f.cmbSelectState, "KERALA");
    typeRow(Entry::OtherState, {"10", "20"});
    dialogs.expect("You have already entered value for Kerala", "Duplicate enteries", ui::Icon::Information);
    t::click(f.cmdAddOtherState);
    EXPECT_EQ(f.MSFlexGrid1.rows(), 4);
    EXPECT_EQ(box(0, Entry::OtherState).text(), "10");
    EXPECT_EQ(box(1, Entry::OtherState).text(), "20");
    EXPECT_EQ(f.lblavgpdcir.caption(), "1580");
}

TEST_F(MultipleTest, DeletingOtherStates) {
    forms::frmMultiple& f = open();
    sectionOne();
    ui::Grid& g = f.MSFlexGrid1;

    // No data row: nothing happens, nothing is asked.
    t::clickCell(g, 1, 0);
    t::click(f.cmdDelete);
    EXPECT_TRUE(dialogs.boxes().empty());

    addOtherState("Southern Zone", "Kerala", {"10.5", "20"});
    addOtherState("Western Zone", "Goa", {"40"});
    ASSERT_EQ(f.lblavgpdcir.caption(), "1550.5");
    partialSave();

    // The empty last row: nothing.
    t::clickCell(g, 3, 1);
    t::click(f.cmdDelete);
    EXPECT_EQ(g.rows(), 4);

    // No keeps the row.
    t::clickCell(g, 1, 2);
    dialogs.expect("Do you want to delete values for Kerala", "Confirm Delete", ui::Icon::None, ui::Answer::No);
    t::click(f.cmdDelete);
    EXPECT_EQ(g.rows(), 4);

    // Yes: the total goes down by exactly what the addition put on it.
    dialogs.expect("Do you want to delete values for Kerala", "Confirm Delete", ui::Icon::None, ui::Answer::Yes);
    t::click(f.cmdDelete);
    EXPECT_EQ(rowsOf(g)[0][0], "Goa");
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(f.intOtherStateRows, 3);
    EXPECT_EQ(f.lblavgpdcir.caption(), "1540");
    // A deletion is a change: closing asks.
    EXPECT_TRUE(f.unsavedWork());

    // The heading row refuses its removal: reported, nothing else changes.
    t::clickCell(g, 0, 0);
    dialogs.expect("Do you want to delete values for State", "Confirm Delete", ui::Icon::None, ui::Answer::Yes);
    dialogs.expect("Sorry!\r\nYou cannot delete the last row", "Error", ui::Icon::Critical);
    t::click(f.cmdDelete);
    EXPECT_EQ(g.textMatrix(0, 0), "State");
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(f.lblavgpdcir.caption(), "1540");
}

TEST_F(MultipleTest, EditingAnOtherStateCell) {
    forms::frmMultiple& f = open();
    sectionOne();
    addOtherState("Southern Zone", "Kerala", {"80", "", "150"});
    ui::Grid& g = f.MSFlexGrid1;
    ASSERT_EQ(f.lblavgpdcir.caption(), "1580");
    partialSave();

    // State and Zone cannot be edited.
    for (int col : {0, 10}) {
        t::clickCell(g, 1, col);
        dialogs.expect(std::string("You cannot change value for-> ") + (col == 0 ? "State" : "Zone"), "Fixed Column",
                       ui::Icon::Information);
        t::click(f.cmdEdit);
        EXPECT_EQ(app->focused(), &f.cmbSelectZone);
    }
    // An empty cell cannot be edited; No changes nothing.
    t::clickCell(g, 1, 2);
    dialogs.expect("Do you want to edit the Weekday value for Kerala", "Confirm Edit", ui::Icon::None,
                   ui::Answer::Yes);
    dialogs.expect("Please select proper value", "Value", ui::Icon::Information);
    t::click(f.cmdEdit);
    t::clickCell(g, 1, 1);
    dialogs.expect("Do you want to edit the Average value for Kerala", "Confirm Edit", ui::Icon::None, ui::Answer::No);
    t::click(f.cmdEdit);
    EXPECT_EQ(f.cmdEdit.caption(), "Edit");
    EXPECT_FALSE(f.txtEdit.visible());
    EXPECT_FALSE(f.unsavedWork());

    // The Average: the box shows the figure; a refused figure keeps the edit pending.
    dialogs.expect("Do you want to edit the Average value for Kerala", "Confirm Edit", ui::Icon::None,
                   ui::Answer::Yes);
    t::click(f.cmdEdit);
    EXPECT_EQ(f.cmdEdit.caption(), "Update");
    EXPECT_TRUE(f.txtEdit.visible());
    EXPECT_EQ(f.txtEdit.text(), "80");
    t::type(f.txtEdit, "abc");
    dialogs.expect("Please enter numerical values", "Numerical Values", ui::Icon::Exclamation);
    t::click(f.cmdEdit);
    EXPECT_EQ(f.cmdEdit.caption(), "Update");
    EXPECT_EQ(g.textMatrix(1, 1), "80");

    // Accepted: the cell, the total, and the button back to "Edit".
    t::type(f.txtEdit, "95");
    t::click(f.cmdEdit);
    EXPECT_EQ(g.textMatrix(1, 1), "95");
    EXPECT_EQ(f.lblavgpdcir.caption(), "1595");
    EXPECT_EQ(f.cmdEdit.caption(), "Edit");
    EXPECT_FALSE(f.txtEdit.visible());
    EXPECT_EQ(f.txtForEdit.text(), "0");
    EXPECT_TRUE(f.unsavedWork());

    // "NIL" writes 0; a day column changes no total.
    t::clickCell(g, 1, 3);
    dialogs.expect("Do you want to edit the Sunday value for Kerala", "Confirm Edit", ui::Icon::None,
                   ui::Answer::Yes);
    t::click(f.cmdEdit);
    t::type(f.txtEdit, "NIL");
    t::click(f.cmdEdit);
    EXPECT_EQ(g.textMatrix(1, 3), "0");
    EXPECT_EQ(f.lblavgpdcir.caption(), "1595");
}

// A pending edit whose cell is gone ends without writing, and one a set saved
// pending comes back closed (the set keeps no cell): no heading is overwritten.
TEST_F(MultipleTest, APendingEditComesBackOpenAndGoesWithItsRow) {
    forms::frmMultiple& f = open();
    sectionOne();
    addOtherState("Southern Zone", "Kerala", {"80"});
    t::clickCell(f.MSFlexGrid1, 1, 1);
    dialogs.expect("Do you want to edit the Average value for Kerala", "Confirm Edit", ui::Icon::None,
                   ui::Answer::Yes);
    t::click(f.cmdEdit);
    partialSave();
    t::close(f);

    forms::frmMultiple& g = reopen();
    EXPECT_EQ(g.cmdEdit.caption(), "Update");
    EXPECT_TRUE(g.txtEdit.visible());
    EXPECT_EQ(g.txtEdit.text(), "80");
    EXPECT_EQ(rowsOf(g.MSFlexGrid1, 0)[0][0], "State");
    EXPECT_EQ(rowsOf(g.MSFlexGrid1)[0][1], "80");
    EXPECT_EQ(g.lblavgpdcir.caption(), "1580");

    // The row deleted while its edit is pending takes the edit with it.
    t::clickCell(g.MSFlexGrid1, 1, 1);
    dialogs.expect("Do you want to delete values for Kerala", "Confirm Delete", ui::Icon::None, ui::Answer::Yes);
    t::click(g.cmdDelete);
    EXPECT_EQ(g.cmdEdit.caption(), "Edit");
    EXPECT_FALSE(g.txtEdit.visible());
    EXPECT_EQ(g.MSFlexGrid1.rows(), 2);
    EXPECT_EQ(rowsOf(g.MSFlexGrid1), std::vector<std::vector<std::string>>{std::vector<std::string>(11)});
    EXPECT_EQ(g.lblavgpdcir.caption(), "1500");
}
