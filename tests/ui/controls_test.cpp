// The semantics of the individual controls that the forms rely on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_forms.h"
#include "ui/error.h"
#include "ui/input.h"
#include "ui/testing/testing.h"

using namespace ui;
namespace t = ui::testing;
using uitest::EntryForm;

namespace {

// Members are built in the order they are declared: app takes dialogs in its constructor and form
// comes out of app, so changing the order would use one before it exists. Each TEST_F gets a new
// fixture, so a log or a grid never carries over from one test to the next.
struct Controls : ::testing::Test {
    t::ScriptedDialogs dialogs;
    Application app{"/tmp/prog", dialogs};
    EntryForm& form = app.form<EntryForm>();
};

// The log opens with "Load" though the test never shows the form, so the form is loaded before the
// first Change is recorded. The first "12" differs from the text held and fires, the second does
// not, and the empty text differs again: two Change entries from three sets.
TEST_F(Controls, SettingATextFromCodeFiresChangeOnlyWhenItDiffers) {
    form.txtA().setText("12");
    form.txtA().setText("12");
    form.txtA().setText("");
    EXPECT_EQ(form.log, (std::vector<std::string>{"Load", "txtA.Change", "txtA.Change"}));

    // A label's caption follows the same rule as a box's text: the first "Total" fires Change, the
    // repeated one is silent.
    int labelChanges = 0;
    auto& lbl = form.control<Label>("lblA");
    lbl.Change = [&] { ++labelChanges; };
    lbl.setCaption("Total");
    lbl.setCaption("Total");
    EXPECT_EQ(labelChanges, 1);
}

// A one-line box never holds a line break: one set, typed or pasted into it
// (CR LF, CR or LF) is a space; a multi-line box keeps its lines, those of its
// plan and of a loaded array element too.
const ControlSpec kLinesPlan[] = {
    {Kind::TextBox, "txtName", -1, "", 0, 0, 2000, 300, ""},
    {Kind::TextBox, "txtNote", 0, "", 0, 400, 2000, 900, "one\r\ntwo", "multiLine=1"},
    {Kind::ComboBox, "cmbTown", -1, "", 0, 1400, 2000, 300, ""},
};
// The controls are built in the constructor, so they can be looked up as soon as the form exists.
// In the plan txtNote has index 0 and so is an element of a control array, which is what lets the
// test load element 1 later; the controls with -1 are looked up by name alone.
struct LinesForm : Form {
    explicit LinesForm(Application& app) : Form(app, "frmLines") { build(kLinesPlan); }
};

TEST(ControlKinds, AOneLineBoxHoldsALineBreakAsASpace) {
    t::ScriptedDialogs dialogs;
    Application app("/tmp/prog", dialogs);
    auto& form = app.form<LinesForm>();
    form.show();
    auto& name = form.control<TextBox>("txtName");
    // Each pair is the text given and the text held. CR LF counts as one break, so "A\r\n\r\nB"
    // gets two spaces, while LF followed by CR is two breaks: "\n\rA\r" becomes two spaces, A and
    // one space.
    const std::pair<const char*, const char*> cases[] = {
        {"A\r\nB", "A B"}, {"A\rB", "A B"}, {"A\nB", "A B"}, {"A\r\n\r\nB", "A  B"},
        {"\n\rA\r", "  A "}, {"\r\n", " "}, {"A B", "A B"},
    };
    for (const auto& [given, held] : cases) {
        name.setText("");
        // The box is emptied first so that each case starts from the same state. The paste then
        // adds to the text just set, so the box holds the converted text twice: "A\r\nB" leaves "A
        // B" after the set and "A BA B" after the paste.
        name.setText(given);
        EXPECT_EQ(name.text(), held) << "set: " << given;
        t::paste(name, given);
        EXPECT_EQ(name.text(), std::string(held) + held) << "pasted: " << given;
    }
    // Typed, the line feed is a space (Return types nothing into a one-line box).
    t::type(name, "A\r\nB");
    // The last case left "A BA B" in the box, so this result also shows that t::type replaces the
    // text held, whereas t::paste adds to it.
    EXPECT_EQ(name.text(), "A B");
    int changes = 0;
    name.Change = [&] { ++changes; };
    // The comparison that decides on Change comes after the line break is converted: "A\nB" turns
    // into "A B", which the box already holds. Comparing the raw text would fire here.
    name.setText("A\nB");
    EXPECT_EQ(changes, 0) << "the text it holds is the same";

    auto& note = form.control<TextBox>("txtNote", 0);
    EXPECT_EQ(note.text(), "one\r\ntwo");
    t::paste(note, "\r\nthree");
    EXPECT_EQ(note.text(), "one\r\ntwo\r\nthree");
    // The new element takes the text element 0 holds now, with the pasted third line, and not just
    // the plan's two lines. The cast is right only because txtNote is planned as a TextBox.
    auto& copy = static_cast<TextBox&>(form.loadElement("txtNote", 1));
    EXPECT_EQ(copy.text(), "one\r\ntwo\r\nthree");
    // A box made one-line keeps its words on one line.
    copy.setMultiLine(false);
    EXPECT_EQ(copy.text(), "one two three");

    auto& town = form.control<ComboBox>("cmbTown");
    town.setStyle(ComboBox::DropDownCombo);
    app.dispatch([&] { user::editComboText(town, "New\r\nDelhi"); });
    EXPECT_EQ(town.text(), "New Delhi");
}

// Of the three accepted sets, the first 1 and the 2 change the value and fire Click; the repeated
// 1 does not, hence a count of two.
TEST_F(Controls, SettingACheckBoxFiresClickAndRejectsOtherValues) {
    auto& chk = form.control<CheckBox>("chkA");
    chk.setValue(1);
    chk.setValue(1);
    chk.setValue(2);
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "chkA.Click"), 2);
    EXPECT_EQ(chk.value(), 2);
    // EXPECT_THROW would check only the type, and the error number matters here too. FAIL()
    // returns from the test instead of throwing, so the catch below cannot swallow it.
    try {
        chk.setValue(3);
        FAIL() << "value 3 accepted";
    } catch (const ControlError& e) {
        EXPECT_EQ(e.number(), 380);
    }
}

TEST_F(Controls, OptionButtonsAreExclusiveWithinTheirContainerOnly) {
    auto& one = form.control<OptionButton>("opt", 0);
    auto& two = form.control<OptionButton>("opt", 1);
    auto& three = form.control<OptionButton>("optR");
    int clicks = 0;
    // One handler counts for both options. Setting one and then setting two gives two clicks;
    // clearing one as a result of the second set must stay silent, or the count would be three.
    one.Click = two.Click = [&] { ++clicks; };
    one.setValue(true);
    three.setValue(true);
    EXPECT_TRUE(one.value());
    EXPECT_TRUE(three.value());
    two.setValue(true);
    EXPECT_FALSE(one.value());
    EXPECT_TRUE(two.value());
    EXPECT_TRUE(three.value()) << "an option in another frame is not cleared";
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, GridRefusesToRemoveTheLastNonFixedRowAndFixedRows) {
    auto& grd = form.control<Grid>("grd");
    ASSERT_EQ(grd.rows(), 2);
    // With two rows, row 1 is the only non-fixed one and row 0 is the fixed one. Both are refused
    // with the same number and the same text, even though the text describes only the first case.
    for (int r : {1, 0}) {
        try {
            grd.removeItem(r);
            FAIL() << "row " << r << " removed";
        } catch (const ControlError& e) {
            EXPECT_EQ(e.number(), 30015);
            EXPECT_EQ(e.description(), "Cannot remove last non-fixed row");
        }
    }
    // Tabs split the text into cells, and without a position the row goes to the end, here row 2.
    // Inserting Goa at row 1 then pushes the rows below down, so Kerala ends in row 3, and
    // removing row 1 brings it back to row 2.
    grd.addItem("Kerala\t120\t7");
    grd.addItem("Goa", 1);
    ASSERT_EQ(grd.rows(), 4);
    EXPECT_EQ(grd.textMatrix(1, 0), "Goa");
    EXPECT_EQ(grd.textMatrix(3, 0), "Kerala");
    EXPECT_EQ(grd.textMatrix(3, 2), "7");
    grd.removeItem(1);
    EXPECT_EQ(grd.rows(), 3);
    EXPECT_EQ(grd.textMatrix(2, 1), "120");
}

TEST_F(Controls, GridCurrentCellAndSize) {
    auto& grd = form.control<Grid>("grd");
    grd.setRows(3);
    grd.setRow(2);
    grd.setCol(2);
    grd.setText("x");
    EXPECT_EQ(grd.textMatrix(2, 2), "x");
    // The current row was 2, which no longer exists in a grid of two rows, so it drops to the last
    // row, 1. Setting an out-of-range row directly is an error instead.
    grd.setRows(2);
    EXPECT_EQ(grd.row(), 1) << "the current row follows a shrinking grid";
    EXPECT_THROW(grd.setRow(5), ControlError);
    EXPECT_THROW(grd.textMatrix(0, 3), ControlError);
    grd.setTextMatrix(1, 1, "kept");
    grd.setTextMatrix(1, 2, "cut");
    grd.setCols(5);
    grd.setColWidth(4, 1800);
    EXPECT_EQ(grd.colWidth(4), 1800);
    EXPECT_EQ(grd.colWidth(0), -1) << "standard width";
    grd.setTextMatrix(0, 4, "new");
    EXPECT_EQ(grd.textMatrix(1, 1) + grd.textMatrix(1, 2) + grd.textMatrix(0, 4), "keptcutnew")
        << "cells keep their place as columns come";
    // Going from five columns to two drops "cut" in column 2, and growing back to three gives an
    // empty cell there: a dropped text does not return. "kept" in column 1 stays in its row and
    // column throughout.
    grd.setCols(2);
    grd.setCols(3);
    EXPECT_EQ(grd.textMatrix(1, 1) + "|" + grd.textMatrix(1, 2), "kept|") << "and as they go";

    // Every cell at once.
    grd.setRow(1);
    grd.setRows(3, {"a", "b", "c", "d", "e", "f", "g", "h", "i"});
    EXPECT_EQ(grd.rows(), 3);
    // The cells are given row by row, so with three columns the cell at row r and column c is
    // number 3r + c: (0, 0) is 0, "a"; (1, 2) is 5, "f"; (2, 1) is 7, "h".
    EXPECT_EQ(grd.textMatrix(0, 0) + grd.textMatrix(1, 2) + grd.textMatrix(2, 1), "afh");
    EXPECT_THROW(grd.setRows(0, {}), ControlError) << "fewer rows than the fixed ones";
    // The list must hold rows times columns cells, here 2 x 3 = 6. A wrong count throws
    // std::invalid_argument, unlike the ControlError for a bad number of rows.
    EXPECT_THROW(grd.setRows(2, {"a"}), std::invalid_argument);
    EXPECT_EQ(grd.textMatrix(2, 2), "i") << "a refused change leaves the cells";

    // The cells replaced are handed out once, for the next cells to be made in.
    EXPECT_EQ(grd.takeSpareCells().size(), 6u) << "the cells before the first setRows(n, cells)";
    // The call above already took the spare cells, so a second one finds none. The next
    // replacement hands out the nine old cells with their texts still in them, so whoever reuses
    // them must overwrite what they hold.
    std::vector<std::string> spare = grd.takeSpareCells();
    EXPECT_TRUE(spare.empty());
    grd.setRows(2, {"j", "k", "l", "m", "n", "o"});
    spare = grd.takeSpareCells();
    EXPECT_EQ(spare, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i"}));
    EXPECT_EQ(grd.textMatrix(1, 2), "o");
}

// A total kept over a grid's cells or a list's items is worked out afresh
// only when they have changed: every change of what they hold must show in
// the count, and nothing else may.
TEST_F(Controls, GridAndListViewCountTheChangesOfWhatTheyHold) {
    auto& grd = form.control<Grid>("grd");
    grd.setTextMatrix(1, 0, "5");
    // The cases run in order on one grid and lean on each other: writing "7" again is no change
    // only because the case before wrote it. The sizes are read when a case runs, so after the
    // added column "every cell at once" supplies 2 x 4 = 8 cells.
    const struct {
        const char* what;
        std::function<void()> act;
        bool counts;
    } gridCases[] = {
        {"a cell written", [&] { grd.setTextMatrix(1, 1, "7"); }, true},
        {"a cell given its own text", [&] { grd.setTextMatrix(1, 1, "7"); }, false},
        {"a row appended", [&] { grd.setRows(grd.rows() + 1); }, true},
        {"a row added by addItem", [&] { grd.addItem("9"); }, true},
        {"a row removed", [&] { grd.removeItem(2); }, true},
        {"a column more", [&] { grd.setCols(grd.cols() + 1); }, true},
        {"every cell at once", [&] { grd.setRows(2, std::vector<std::string>(2u * grd.cols(), "1")); }, true},
        {"the cells emptied", [&] { grd.clear(); }, true},
        {"the current cell moved", [&] { grd.setRow(1), grd.setCol(0); }, false},
        {"a width and an alignment", [&] { grd.setColWidth(0, 900), grd.setColAlignment(0, Align::Right); }, false},
    };
    for (const auto& c : gridCases) {
        // Only a difference is tested, so one action may move the count by more than one step.
        const auto before = grd.changes();
        c.act();
        EXPECT_EQ(grd.changes() != before, c.counts) << c.what;
    }

    ListView lv(form, "lvw", std::nullopt);
    lv.addItem("1", {"10"});
    // Unlike a row added to the grid, an appended item leaves rewrites() alone. Code that keeps a
    // total over a list must therefore also watch the number of items to notice new ones. These
    // cases share one list too: after item 0 is removed, one item remains for the clearing to act
    // on.
    const struct {
        const char* what;
        std::function<void()> act;
        bool counts;
    } listCases[] = {
        {"an item appended", [&] { lv.addItem("2", {"20"}); }, false},
        {"an item selected", [&] { lv.setSelected(0, true); }, false},
        {"a sub-item rewritten", [&] { lv.setSubItem(0, 1, "15"); }, true},
        {"an item's text rewritten", [&] { lv.setItemText(1, "3"); }, true},
        {"an item removed", [&] { lv.removeItem(0); }, true},
        {"the list cleared", [&] { lv.clear(); }, true},
    };
    for (const auto& c : listCases) {
        const auto before = lv.rewrites();
        c.act();
        EXPECT_EQ(lv.rewrites() != before, c.counts) << c.what;
    }
}

// What a grid or a list view shows, told at any count of rows by a print kept
// as it changes: every change, put back by any road, shows as it was; every
// change left shows otherwise (a text moved to another row or column too),
// and as the same content printed afresh.
TEST_F(Controls, AGridOrAListViewShowsAsItWasOnlyWhenPutBack) {
    // The empty cell in the Agra row gives the cases that move a text to the next column or row a
    // place to put it.
    const std::vector<std::vector<std::string>> rows = {{"Srno", "Name", "Copies"}, {"1", "Pune", "120"},
                                                        {"2", "Agra", ""},          {"3", "Kochi", "80"}};
    auto& grd = form.control<Grid>("grd");
    auto writeRow = [&](int r, const std::vector<std::string>& cells) {
        for (size_t c = 0; c < 3; ++c) grd.setTextMatrix(r, static_cast<int>(c), cells[c]);
    };
    // This restores the same twelve cells from whatever size the previous case left: the size is
    // set first, then every cell is written, so nothing old can remain.
    auto fill = [&] {
        grd.setCols(3);
        grd.setRows(static_cast<int>(rows.size()));
        for (size_t r = 0; r < rows.size(); ++r) writeRow(static_cast<int>(r), rows[r]);
    };
    // The cells are joined with tabs, the form addItem splits again, so a removed row can be put
    // back from this one string.
    auto row = [&](int r) {
        return grd.textMatrix(r, 0) + "\t" + grd.textMatrix(r, 1) + "\t" + grd.textMatrix(r, 2);
    };
    // It lives outside the table because one case's change stores the removed row here and its
    // back reads it afterwards.
    std::vector<std::string> spare;
    const struct {
        const char* what;
        std::function<void()> change, back;
    } gridCases[] = {
        {"a cell", [&] { grd.setTextMatrix(2, 1, "Agra East"); }, [&] { grd.setTextMatrix(2, 1, "Agra"); }},
        {"a row inserted", [&] { grd.addItem("9\tNew\t1", 2); }, [&] { grd.removeItem(2); }},
        {"a row removed", [&] { spare = {row(1)}, grd.removeItem(1); }, [&] { grd.addItem(spare[0], 1); }},
        {"rows added at the end", [&] { grd.setRows(6); }, [&] { grd.setRows(4); }},
        {"two rows swapped", [&] { writeRow(1, rows[3]), writeRow(3, rows[1]); },
         [&] { writeRow(1, rows[1]), writeRow(3, rows[3]); }},
        {"a text moved to the next column",
         [&] { grd.setTextMatrix(2, 2, "Agra"), grd.setTextMatrix(2, 1, ""); },
         [&] { grd.setTextMatrix(2, 1, "Agra"), grd.setTextMatrix(2, 2, ""); }},
        {"a text moved to the next row", [&] { grd.setTextMatrix(3, 2, ""), grd.setTextMatrix(2, 2, "80"); },
         [&] { grd.setTextMatrix(2, 2, ""), grd.setTextMatrix(3, 2, "80"); }},
        {"the cells emptied", [&] { grd.clear(); }, [&] { fill(); }},
        {"every cell at once",
         [&] { grd.setRows(2, std::vector<std::string>(6, "0")); },
         [&] {
             std::vector<std::string> cells;
             for (const auto& r : rows) cells.insert(cells.end(), r.begin(), r.end());
             grd.setRows(4, cells);
         }},
        {"a column more", [&] { grd.setCols(4); }, [&] { grd.setCols(3); }},
    };
    for (const auto& c : gridCases) {
        SCOPED_TRACE(c.what);
        fill();
        const std::string was = valueOf(grd);
        c.change();
        const std::string changed = valueOf(grd);
        EXPECT_NE(changed, was) << "changed";
        // A second grid with the same cells, reached by plain writes and under another name, must
        // give the same value. That shows the value depends on the content and not on the steps
        // that led to it.
        Grid afresh(form, "grdAfresh", std::nullopt);
        afresh.setCols(grd.cols());
        afresh.setRows(grd.rows());
        for (int r = 0; r < grd.rows(); ++r)
            for (int col = 0; col < grd.cols(); ++col) afresh.setTextMatrix(r, col, grd.textMatrix(r, col));
        EXPECT_EQ(valueOf(afresh), changed) << "as the same cells printed afresh";
        c.back();
        EXPECT_EQ(valueOf(grd), was) << "put back";
    }

    ListView lv(form, "lvw", std::nullopt);
    // The second item gets only one sub-item on purpose: a missing sub-item and an empty one must
    // show differently. The undo of that case removes items from the end, so that index 1 still
    // means the same item when its turn comes.
    auto fillList = [](ListView& l) {
        l.clear();
        l.addItem("1", {"Pune", "120"});
        l.addItem("2", {"Agra"});
        l.addItem("3", {"Kochi", "80"});
    };
    const struct {
        const char* what;
        std::function<void()> change, back;
    } listCases[] = {
        {"an item's text", [&] { lv.setItemText(1, "7"); }, [&] { lv.setItemText(1, "2"); }},
        {"a sub-item", [&] { lv.setSubItem(0, 2, "125"); }, [&] { lv.setSubItem(0, 2, "120"); }},
        {"an empty sub-item where there was none", [&] { lv.setSubItem(1, 2, ""); },
         [&] { lv.removeItem(2), lv.removeItem(1), lv.addItem("2", {"Agra"}), lv.addItem("3", {"Kochi", "80"}); }},
        {"an item selected", [&] { lv.setSelected(2, true); }, [&] { lv.setSelected(2, false); }},
        {"the last item removed", [&] { lv.removeItem(2); }, [&] { lv.addItem("3", {"Kochi", "80"}); }},
        {"the first item removed", [&] { lv.removeItem(0); },
         [&] { fillList(lv); }},
        {"two texts swapped", [&] { lv.setSubItem(0, 1, "Agra"), lv.setSubItem(1, 1, "Pune"); },
         [&] { lv.setSubItem(0, 1, "Pune"), lv.setSubItem(1, 1, "Agra"); }},
        {"a text moved from an item to its sub-item", [&] { lv.setItemText(0, "Pune"), lv.setSubItem(0, 1, "1"); },
         [&] { lv.setItemText(0, "1"), lv.setSubItem(0, 1, "Pune"); }},
        {"the list cleared", [&] { lv.clear(); }, [&] { fillList(lv); }},
    };
    for (const auto& c : listCases) {
        SCOPED_TRACE(c.what);
        fillList(lv);
        const std::string was = valueOf(lv);
        c.change();
        const std::string changed = valueOf(lv);
        EXPECT_NE(changed, was) << "changed";
        ListView afresh(form, "lvwAfresh", std::nullopt);
        for (int i = 0; i < lv.count(); ++i) {
            // The sub-items are passed on as the list holds them, so an item that has fewer keeps
            // fewer. The selection is copied as well because it is part of what the list shows.
            afresh.addItem(lv.item(i).text, lv.item(i).subItems);
            afresh.setSelected(i, lv.item(i).selected);
        }
        EXPECT_EQ(valueOf(afresh), changed) << "as the same items printed afresh";
        c.back();
        EXPECT_EQ(valueOf(lv), was) << "put back";
    }
}

TEST_F(Controls, ListsKeepItemsSelectionAndText) {
    auto& cmb = form.control<ComboBox>("cmbZone");
    int clicks = 0;
    cmb.Click = [&] { ++clicks; };
    for (const char* z : {"Select a Zone", "Southern Zone", "Western Zone"}) cmb.addItem(z);
    EXPECT_EQ(cmb.listIndex(), -1);
    EXPECT_EQ(cmb.text(), "");
    // A repeated index fires Click again, unlike a repeated text or check box value, which is
    // silent.
    cmb.setListIndex(1);
    cmb.setListIndex(1);
    EXPECT_EQ(clicks, 2) << "setting the index fires Click each time";
    EXPECT_EQ(cmb.text(), "Southern Zone");
    // Removing an item above the chosen one moves the index from 1 to 0, so it still points at
    // "Southern Zone".
    cmb.removeItem(0);
    EXPECT_EQ(cmb.listIndex(), 0);
    EXPECT_EQ(cmb.list(7), "") << "reading past the end";
    // This combo accepts only a text that matches one of its items, whatever the case: "western
    // zone" finds "Western Zone" at index 1.
    EXPECT_THROW(cmb.setText("Nowhere"), ControlError);
    cmb.setText("western zone");
    EXPECT_EQ(cmb.listIndex(), 1);
    cmb.clear();
    EXPECT_EQ(cmb.listCount(), 0);
    EXPECT_EQ(cmb.listIndex(), -1);
}

TEST(ControlKinds, EditableComboListViewDatePickerBars) {
    t::ScriptedDialogs dialogs;
    Application app("/tmp/prog", dialogs);
    Form form(app, "frmKinds");
    // The last string of an entry holds settings as name=value pairs separated by semicolons;
    // column names are separated by bars.
    static const ControlSpec plan[] = {
        {Kind::ComboBox, "cmbTown", -1, "", 0, 0, 2000, 300, "", "sorted=1"},
        {Kind::ListView, "listview1", -1, "", 0, 400, 4000, 2000, "", "columns=Srno|Name|Copies"},
        {Kind::DatePicker, "dtWeekday", -1, "", 0, 2600, 1500, 300, "", "value=2002-12-18 00:00:00;format=dd/MM/yy"},
        {Kind::ProgressBar, "ProgressBar1", -1, "", 0, 3000, 3000, 300},
        {Kind::ScrollBar, "VScroll1", -1, "", 5000, 0, 255, 3000, "", "max=7000;smallChange=100;largeChange=200"},
    };
    form.build(plan);

    auto& cmb = form.control<ComboBox>("cmbTown");
    int changes = 0;
    cmb.Change = [&] { ++changes; };
    for (const char* t : {"Pune", "agra", "Nagpur"}) cmb.addItem(t);
    // Sorting ignores case: by character code "agra" would come after "Nagpur" and "Pune", since
    // capitals come first.
    EXPECT_EQ(cmb.list(0), "agra");
    EXPECT_EQ(cmb.list(2), "Pune");
    // Here a text that is not in the list is accepted; it fires Change and leaves no item chosen.
    cmb.setText("Kochi");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(cmb.text(), "Kochi");
    EXPECT_EQ(cmb.listIndex(), -1);

    auto& lv = form.control<ListView>("listview1");
    ASSERT_EQ(lv.columns().size(), 3u);
    for (int i = 0; i < 4; ++i) lv.addItem(std::to_string(i + 1), {"Row", std::to_string(100 * i)});
    lv.setSelected(1, true);
    lv.setSelected(3, true);
    EXPECT_EQ(lv.selectedCount(), 2);
    EXPECT_EQ(lv.nextSelected(), 1);
    EXPECT_EQ(lv.nextSelected(1), 3);
    // Items 1 and 3 are selected. Removing item 1 moves the other down to index 2 with its
    // selection, and "300", written when i was 3, proves it is the same item. Sub-items count from
    // 1, and one that does not exist reads as empty.
    lv.removeItem(lv.nextSelected());
    EXPECT_EQ(lv.nextSelected(), 2);
    EXPECT_EQ(lv.subItem(2, 2), "300");
    EXPECT_EQ(lv.subItem(2, 9), "");

    auto& dt = form.control<DatePicker>("dtWeekday");
    int dtChanges = 0;
    dt.Change = [&] { ++dtChanges; };
    EXPECT_EQ(dt.displayText(), "18/12/02");
    dt.setValue({2026, 7, 1, 14, 5, 0});
    EXPECT_EQ(dtChanges, 1);
    EXPECT_EQ(dt.value().toText(), "2026-07-01 14:05:00");

    auto& pb = form.control<ProgressBar>("ProgressBar1");
    // The plan sets no maximum for the bar, so 100 is the limit it has by default and the value
    // itself is allowed.
    pb.setValue(100);
    EXPECT_THROW(pb.setValue(101), ControlError);
    auto& sb = form.control<ScrollBar>("VScroll1");
    int scrolls = 0;
    sb.Change = [&] { ++scrolls; };
    // Only the first 200 changes the value, so Change fires once. The scroll bar's limit of 7000
    // comes from its plan, and 7001 is refused.
    sb.setValue(200);
    sb.setValue(200);
    EXPECT_EQ(scrolls, 1);
    EXPECT_THROW(sb.setValue(7001), ControlError);
}

}  // namespace
