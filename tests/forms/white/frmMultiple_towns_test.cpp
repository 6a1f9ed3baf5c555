// Section II of the multiple-days White Form, town by town: the area lists, Add
// with its minimum and maximum rules, Delete and Edit, each keeping the
// differences of MSFlexGrid3 equal to the part of a state's Section I figure
// that its towns (the town of publication apart) have not taken.
#include <algorithm>

#include "frmMultiple_test_util.h"

using namespace multitest;
namespace t = ui::testing;
using ui::Answer;
using ui::Icon;

namespace {

using Row = std::vector<std::string>;
using Rows = std::vector<Row>;

const Row kEmptyTownRow(12);

// A town row of MSFlexGrid2 with the figures of Average, Weekday and Sunday.
Row townRowOf(const std::string& state, const std::string& district, const std::string& town, const char* average,
              const char* weekday, const char* sunday) {
    return {state, district, town, average, weekday, sunday, "0", "0", "0", "0", "0", "0"};
}

}  // namespace

class MultipleTowns : public MultipleTest {
protected:
    // Section I for Average, Weekday and Sunday (town of publication Kolkata
    // 500/400/300, West Bengal 1000/800/600), Kerala (900, Weekday empty, 700)
    // and Assam (120/50/80), then Section II at threshold 100. The difference
    // grid: West Bengal Sunday, Weekday, Average; Kerala Average, Sunday; Assam
    // Average.
    forms::frmMultiple& ready() {
        forms::frmMultiple& f = open();
        sectionOne();
        addOtherState("Southern Zone", "Kerala", {"900", "", "700"});
        addOtherState("Eastern Zone", "Assam", {"120", "50", "80"});
        openSectionII();
        return f;
    }

    std::vector<std::string> sec2Boxes() {
        std::vector<std::string> out;
        for (int c = 0; c < forms::frmMultiple::kCirculations; ++c) out.push_back(box(c, Entry::Section2).text());
        return out;
    }

    // Chooses a cell and starts its edit, answering the confirmation.
    void startEdit(int row, int col, const std::string& question, Answer answer = Answer::Yes) {
        forms::frmMultiple& f = form();
        t::clickCell(f.MSFlexGrid2, row, col);
        dialogs.expect(question, "Confirm Edit", Icon::None, answer);
        t::click(f.cmdEditSec2);
    }

    void update(const std::string& figure) {
        t::type(form().txtEditSec2, figure);
        t::click(form().cmdEditSec2);
    }
};

TEST_F(MultipleTowns, TheListsFollowTheChosenStateAndDistrict) {
    forms::frmMultiple& f = ready();
    f.cmdAddSec2.setEnabled(false);

    t::choose(f.cmbSec2State, "West Bengal");
    t::focus(f.cmbSec2District);
    EXPECT_EQ(f.txtFileName.text(), input("AreaDistMstEast.txt"));
    EXPECT_EQ(f.cmbForZone.listIndex(), 1);
    EXPECT_EQ(items(f.cmbSec2District),
              (std::vector<std::string>{"Select a District", "Darjeeling", "Hooghly", "Howrah", "Kolkata", "Nadia",
                                        "North 24 Parganas", "Paschim Bardhaman", "Purba Bardhaman"}));
    EXPECT_EQ(f.cmbSec2District.listIndex(), 0);

    t::choose(f.cmbSec2District, "Nadia");
    t::focus(f.cmbSec2Town);
    EXPECT_EQ(items(f.cmbSec2Town),
              (std::vector<std::string>{"Select a Town", "Krishnanagar", "Kalyani", "Ranaghat", "Other Places"}));
    EXPECT_EQ(f.cmbSec2Town.listIndex(), 0);
    EXPECT_TRUE(f.cmdAddSec2.enabled());

    // Another state's zone names another master.
    t::choose(f.cmbSec2State, "Kerala");
    t::focus(f.cmbSec2District);
    EXPECT_EQ(f.txtFileName.text(), input("AreaDistMstSouth.txt"));
    EXPECT_EQ(f.cmbSec2District.list(0), "Select a District");
    const std::vector<std::string> keralaDistricts = items(f.cmbSec2District);
    EXPECT_NE(std::find(keralaDistricts.begin(), keralaDistricts.end(), "Ernakulam"), keralaDistricts.end());

    // "Select a State" again: no master; the lists stay, and the district list
    // left then does nothing.
    t::choose(f.cmbSec2State, "Select a State");
    const std::vector<std::string> towns = items(f.cmbSec2Town);
    t::focus(f.cmbSec2District);
    EXPECT_EQ(f.txtFileName.text(), "");
    EXPECT_EQ(items(f.cmbSec2District), keralaDistricts);
    t::focus(f.cmbSec2Town);
    EXPECT_EQ(items(f.cmbSec2Town), towns);

    // A master kept in txtFileName (as a restored set brings it back) while the
    // state list reads "Select a State".
    f.txtFileName.setText(input("AreaDistMstEast.txt"));
    t::focus(f.cmbSec2District);
    dialogs.expect("Please select a district", "District", Icon::Information);
    t::focus(f.cmbSec2Town);
    EXPECT_EQ(items(f.cmbSec2Town), towns);

    // A zone that names no master.
    f.cmbForZone.setList(1, "Central Zone");
    t::choose(f.cmbSec2State, "West Bengal");
    t::focus(f.cmbSec2District);
    EXPECT_EQ(f.txtFileName.text(), "");
    EXPECT_EQ(items(f.cmbSec2District), keralaDistricts);
}

TEST_F(MultipleTowns, AddChecksTheFiguresAndTheChoiceFirst) {
    forms::frmMultiple& f = ready();
    const Rows diffs = rowsOf(f.MSFlexGrid3);

    // The Average box may not be blank; the others may.
    pickTown("West Bengal", "Howrah", "Howrah");
    dialogs.expect("You cannot enter blank values", "Blank Values", Icon::Information);
    t::click(f.cmdAddSec2);
    EXPECT_EQ(app->focused(), &box(0, Entry::Section2));

    typeRow(Entry::Section2, {"300", "1,000"});
    dialogs.expect("Please do not enter comma(,)", "Comma", Icon::Information);
    t::click(f.cmdAddSec2);
    EXPECT_EQ(sec2Boxes()[1], "");

    t::choose(f.cmbSec2Town, "Select a Town");
    dialogs.expect("Please select a Town", "Select a Town", Icon::Information);
    t::click(f.cmdAddSec2);
    EXPECT_EQ(app->focused(), &f.cmbSec2Town);

    t::choose(f.cmbSec2District, "Select a District");
    dialogs.expect("Please select a district", "Select a District", Icon::Information);
    t::click(f.cmdAddSec2);
    EXPECT_EQ(app->focused(), &f.cmbSec2District);

    t::choose(f.cmbSec2State, "Select a State");
    dialogs.expect("Please select a state", "Select a state", Icon::Information);
    t::click(f.cmdAddSec2);
    EXPECT_EQ(app->focused(), &f.cmbSec2State);

    EXPECT_EQ(f.MSFlexGrid2.rows(), 2);
    EXPECT_EQ(rowsOf(f.MSFlexGrid3), diffs);
    EXPECT_EQ(sec2Boxes()[0], "300");
}

TEST_F(MultipleTowns, AnAdditionLowersTheDifferencesOfItsState) {
    forms::frmMultiple& f = ready();
    partialSave();
    ASSERT_FALSE(f.unsavedWork());

    addTown("West Bengal", "Howrah", "Howrah", {"300", "200", "100"});
    EXPECT_EQ(rowsOf(f.MSFlexGrid2),
              (Rows{townRowOf("West Bengal", "Howrah", "Howrah", "300", "200", "100"), kEmptyTownRow}));
    EXPECT_EQ(difference("West Bengal", "Average"), "700");
    EXPECT_EQ(difference("West Bengal", "Weekday"), "600");
    EXPECT_EQ(difference("West Bengal", "Sunday"), "500");
    EXPECT_EQ(sec2Boxes(), std::vector<std::string>(9));
    EXPECT_TRUE(f.unsavedWork());
    // The lists keep their choices, ready for the next town of the district.
    EXPECT_EQ(app->focused(), &f.cmbSec2Town);
    EXPECT_EQ(f.cmbSec2State.text(), "West Bengal");
    EXPECT_EQ(f.cmbSec2District.text(), "Howrah");
    EXPECT_EQ(f.cmbSec2Town.text(), "Howrah");

    // Kerala has no Weekday row: that figure is weighed against nothing and
    // stays in its box.
    addTown("Kerala", "Ernakulam", "Kochi", {"500", "150", "400"});
    EXPECT_EQ(difference("Kerala", "Average"), "400");
    EXPECT_EQ(difference("Kerala", "Sunday"), "300");
    EXPECT_EQ(sec2Boxes(), (std::vector<std::string>{"", "150", "", "", "", "", "", "", ""}));
    // A figure equal to what is left brings the difference to 0.
    t::type(box(1, Entry::Section2), "");
    addTown("Kerala", "Ernakulam", "Aluva", {"400", "", "300"});
    EXPECT_EQ(difference("Kerala", "Average"), "0");
    EXPECT_EQ(difference("Kerala", "Sunday"), "0");
    EXPECT_EQ(f.MSFlexGrid2.rows(), 5);
}

// Each refusal names its rule, empties the refused box and gives it the focus;
// neither grid changes.
TEST_F(MultipleTowns, TheRulesRefuseFiguresWithTheirMessages) {
    forms::frmMultiple& f = ready();
    addTown("West Bengal", "Howrah", "Howrah", {"300", "200", "100"});
    const struct {
        const char* state;
        const char* district;
        const char* town;
        std::vector<std::string> figures;
        const char* message;
        int refused;  // the circulation whose box is emptied
    } cases[] = {
        {"West Bengal", "Nadia", "Kalyani", {"50"}, "You cannot enter value less than 100", 0},
        {"West Bengal", "Nadia", "Kalyani", {"300", "99"}, "You cannot enter value less than 100", 1},
        {"Kerala", "Ernakulam", "Other Places", {"50"}, "You cannot enter value less than 100", 0},
        {"West Bengal", "Nadia", "Kalyani", {"701"}, "You cannot enter value more than 700", 0},
        {"West Bengal", "Nadia", "Kalyani", {"300", "100", "501"}, "You cannot enter value more than 500", 2},
        // The town of publication: its Section I figures exactly, in the order of
        // the difference grid (Sunday, Weekday, Average), an empty box being 0.
        {"West Bengal", "Kolkata", "Kolkata", {"450", "400", "300"},
         "You cannot enter value  450. It has to be equal to 500", 0},
        {"West Bengal", "Kolkata", "Kolkata", {"450", "400", "200"},
         "You cannot enter value  200. It has to be equal to 300", 2},
        {"West Bengal", "Kolkata", "Kolkata", {"500", "", "300"},
         "You cannot enter value  . It has to be equal to 400", 1},
        // Even the town of publication is held to the threshold.
        {"West Bengal", "Kolkata", "Kolkata", {"500", "400", "30"}, "You cannot enter value less than 100", 2},
    };
    const Rows towns = rowsOf(f.MSFlexGrid2), diffs = rowsOf(f.MSFlexGrid3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        for (int k = 0; k < 3; ++k) t::type(box(k, Entry::Section2), "");
        dialogs.expect(c.message, "Values", Icon::Information);
        addTown(c.state, c.district, c.town, c.figures);
        EXPECT_EQ(app->focused(), &box(c.refused, Entry::Section2));
        std::vector<std::string> left = c.figures;
        left.resize(9);
        left[static_cast<size_t>(c.refused)] = "";
        EXPECT_EQ(sec2Boxes(), left);
        EXPECT_EQ(rowsOf(f.MSFlexGrid2), towns);
        EXPECT_EQ(rowsOf(f.MSFlexGrid3), diffs);
    }

    // The same town again, in whatever case, is refused by name; the boxes keep
    // their figures.
    f.MSFlexGrid2.setTextMatrix(1, 2, "HOWRAH");
    for (int k = 0; k < 3; ++k) t::type(box(k, Entry::Section2), "");
    dialogs.expect("You have already entered value for West Bengal -> Howrah -> HOWRAH", "prjVLM", Icon::None);
    addTown("West Bengal", "Howrah", "Howrah", {"100"});
    EXPECT_EQ(dialogs.last().buttons, ui::Buttons::OK);
    EXPECT_EQ(sec2Boxes()[0], "100");

    // Accepted: "Other Places" of the state of publication below the threshold,
    // a figure equal to it, and the town of publication with its Section I figures,
    // which changes no difference and empties every box.
    t::type(box(0, Entry::Section2), "");
    addTown("West Bengal", "Kolkata", "Other Places", {"50", "0", "20"});
    addTown("West Bengal", "Nadia", "Kalyani", {"100"});
    EXPECT_EQ(difference("West Bengal", "Average"), "550");
    EXPECT_EQ(difference("West Bengal", "Weekday"), "600");
    EXPECT_EQ(difference("West Bengal", "Sunday"), "480");
    addTown("West Bengal", "Kolkata", "Kolkata", {"500", "400", "300"});
    EXPECT_EQ(difference("West Bengal", "Average"), "550");
    EXPECT_EQ(difference("West Bengal", "Sunday"), "480");
    EXPECT_EQ(sec2Boxes(), std::vector<std::string>(9));
    EXPECT_EQ(f.MSFlexGrid2.textMatrix(f.MSFlexGrid2.rows() - 2, 2), "Kolkata");
}

// The town of publication is the edition in the state of publication: a town
// of that name in another state is weighed against its state's differences.
TEST_F(MultipleTowns, ATownNamedLikeTheTownOfPublicationInAnotherStateIsAnOrdinaryTown) {
    const std::string south = input("AreaDistMstSouth.txt");
    writeBytes(south, readBytes(south) + "Kerala,Ernakulam,Kolkata\r\n");
    forms::frmMultiple& f = ready();

    dialogs.expect("You cannot enter value more than 900", "Values", Icon::Information);
    addTown("Kerala", "Ernakulam", "Kolkata", {"950"});
    addTown("Kerala", "Ernakulam", "Kolkata", {"200", "", "100"});
    EXPECT_EQ(difference("Kerala", "Average"), "700");
    EXPECT_EQ(difference("Kerala", "Sunday"), "600");

    // Its edit counts the state's other towns and itself as ordinary towns.
    addTown("Kerala", "Ernakulam", "Kochi", {"300"});
    startEdit(1, 3, "Do you want to edit value 200 for circulation -> Average for State -> Kerala District -> "
                    "Ernakulam Town -> Kolkata");
    update("600");
    EXPECT_EQ(difference("Kerala", "Average"), "0");

    // Deleting it gives its figures back.
    t::clickCell(f.MSFlexGrid2, 1, 0);
    dialogs.expect("Do you want to delete values for State -> Kerala District -> Ernakulam Town -> Kolkata",
                   "Confirm Delete", Icon::None, Answer::Yes);
    t::click(f.cmdDelSec2);
    EXPECT_EQ(difference("Kerala", "Average"), "600");
    EXPECT_EQ(difference("Kerala", "Sunday"), "700");
}

TEST_F(MultipleTowns, DeleteGivesTheFiguresBackToTheirState) {
    forms::frmMultiple& f = ready();
    // No town yet: nothing happens and nothing is asked.
    t::click(f.cmdDelSec2);
    EXPECT_EQ(dialogs.boxes().size(), 1u);  // the Section II question only

    addTown("Kerala", "Ernakulam", "Kochi", {"500", "", "400"});
    addTown("Kerala", "Ernakulam", "Aluva", {"300", "", "0"});
    addTown("West Bengal", "Kolkata", "Kolkata", {"500", "400", "300"});
    addTown("West Bengal", "Kolkata", "Other Places", {"50", "0", "20"});
    EXPECT_EQ(difference("Kerala", "Average"), "100");
    EXPECT_EQ(difference("Kerala", "Sunday"), "300");
    partialSave();

    // The empty last row: nothing.
    const Rows towns = rowsOf(f.MSFlexGrid2);
    t::clickCell(f.MSFlexGrid2, f.MSFlexGrid2.rows() - 1, 0);
    t::click(f.cmdDelSec2);
    EXPECT_EQ(rowsOf(f.MSFlexGrid2), towns);

    // No: nothing changes.
    t::clickCell(f.MSFlexGrid2, townRow("Aluva"), 4);
    dialogs.expect("Do you want to delete values for State -> Kerala District -> Ernakulam Town -> Aluva",
                   "Confirm Delete", Icon::None, Answer::No);
    t::click(f.cmdDelSec2);
    EXPECT_EQ(rowsOf(f.MSFlexGrid2), towns);
    EXPECT_FALSE(f.unsavedWork());

    // Yes: the row's Average comes back; its Sunday of 0 changes nothing.
    dialogs.expect(Answer::Yes);
    t::click(f.cmdDelSec2);
    EXPECT_EQ(townRow("Aluva"), 0);
    EXPECT_EQ(difference("Kerala", "Average"), "400");
    EXPECT_EQ(difference("Kerala", "Sunday"), "300");
    EXPECT_TRUE(f.unsavedWork());

    // The town of publication gives nothing back; "Other Places" does.
    const Rows diffs = rowsOf(f.MSFlexGrid3);
    t::clickCell(f.MSFlexGrid2, townRow("Kolkata"), 3);
    dialogs.expect(Answer::Yes);
    t::click(f.cmdDelSec2);
    EXPECT_EQ(rowsOf(f.MSFlexGrid3), diffs);
    t::clickCell(f.MSFlexGrid2, townRow("Other Places"), 3);
    dialogs.expect(Answer::Yes);
    t::click(f.cmdDelSec2);
    EXPECT_EQ(difference("West Bengal", "Average"), "1000");
    EXPECT_EQ(difference("West Bengal", "Weekday"), "800");
    EXPECT_EQ(difference("West Bengal", "Sunday"), "600");

    // The town can come back with the amount returned.
    addTown("Kerala", "Ernakulam", "Aluva", {"400"});
    EXPECT_EQ(difference("Kerala", "Average"), "0");
    EXPECT_EQ(rowsOf(f.MSFlexGrid2).size(), 3u);
}

// A state with the Original Value 900 for Average and the towns A (500) and B
// (300): the Difference is 100.
TEST_F(MultipleTowns, EditWorksTheDifferenceOutAnew) {
    forms::frmMultiple& f = ready();
    addTown("Kerala", "Ernakulam", "Kochi", {"500"});
    addTown("Kerala", "Ernakulam", "Aluva", {"300"});
    partialSave();
    const int b = townRow("Aluva");
    const std::string question =
        "Do you want to edit value 300 for circulation -> Average for State -> Kerala District -> Ernakulam Town -> "
        "Aluva";
    startEdit(b, 3, question);
    EXPECT_EQ(f.cmdEditSec2.caption(), "Update");
    EXPECT_TRUE(f.txtEditSec2.visible());
    EXPECT_EQ(f.txtEditSec2.text(), "300");
    EXPECT_EQ(app->focused(), &f.txtEditSec2);
    EXPECT_FALSE(f.cmdDelSec2.enabled());

    const struct {
        const char* figure;
        const char* message;
        const char* title;
    } refusals[] = {
        {"450", "You Cannot enter this value.", "Negative Value"},
        {"950", "You cannot enter this value", "Value"},
        {"80", "You cannot enter value less than 100", "Value"},
        {"abc", "Please enter numerical values", "Numerical Values"},
    };
    for (const auto& r : refusals) {
        dialogs.expect(r.message, r.title,
                       std::string(r.title) == "Numerical Values" ? Icon::Exclamation : Icon::Information);
        update(r.figure);
        EXPECT_EQ(f.txtEditSec2.text(), "") << r.figure;
        EXPECT_EQ(f.cmdEditSec2.caption(), "Update") << r.figure;
        EXPECT_EQ(difference("Kerala", "Average"), "100") << r.figure;
        EXPECT_EQ(f.MSFlexGrid2.textMatrix(b, 3), "300") << r.figure;
    }

    update("350");
    EXPECT_EQ(f.MSFlexGrid2.textMatrix(b, 3), "350");
    EXPECT_EQ(difference("Kerala", "Average"), "50");
    EXPECT_EQ(f.cmdEditSec2.caption(), "Edit");
    EXPECT_FALSE(f.txtEditSec2.visible());
    EXPECT_TRUE(f.cmdDelSec2.enabled());
    EXPECT_EQ(f.MSFlexGrid2.row(), b);
    EXPECT_EQ(f.MSFlexGrid2.col(), 3);
    EXPECT_TRUE(f.unsavedWork());

    // A figure that makes the Difference 0; then, at 0, any greater figure is
    // refused as a negative remainder, and the edit stays until a figure fits.
    startEdit(townRow("Kochi"), 3,
              "Do you want to edit value 500 for circulation -> Average for State -> Kerala District -> Ernakulam "
              "Town -> Kochi");
    update("550");
    EXPECT_EQ(difference("Kerala", "Average"), "0");
    startEdit(b, 3,
              "Do you want to edit value 350 for circulation -> Average for State -> Kerala District -> Ernakulam "
              "Town -> Aluva");
    dialogs.expect("You Cannot enter this value.", "Negative Value", Icon::Information);
    update("400");
    update("350");
    EXPECT_EQ(f.cmdEditSec2.caption(), "Edit");
    EXPECT_EQ(difference("Kerala", "Average"), "0");
}

TEST_F(MultipleTowns, EditRefusesWhatItCannotChange) {
    forms::frmMultiple& f = ready();
    addTown("Kerala", "Ernakulam", "Kochi", {"500", "", "0"});
    addTown("West Bengal", "Kolkata", "Kolkata", {"500", "400", "300"});
    const size_t shown = dialogs.boxes().size();

    // The empty last row, and a figure of 0: nothing, and nothing shown.
    t::clickCell(f.MSFlexGrid2, f.MSFlexGrid2.rows() - 1, 4);
    t::click(f.cmdEditSec2);
    t::clickCell(f.MSFlexGrid2, townRow("Kochi"), 5);
    t::click(f.cmdEditSec2);
    EXPECT_EQ(dialogs.boxes().size(), shown);
    EXPECT_EQ(f.cmdEditSec2.caption(), "Edit");

    // The names cannot be edited.
    for (int col = 0; col < 3; ++col) {
        t::clickCell(f.MSFlexGrid2, townRow("Kochi"), col);
        dialogs.expect("You cannot edit value for-> " + f.MSFlexGrid2.textMatrix(townRow("Kochi"), col), "Value",
                       Icon::Information);
        t::click(f.cmdEditSec2);
    }

    // No: the cell stays chosen, and Delete acts on its row.
    startEdit(townRow("Kochi"), 3,
              "Do you want to edit value 500 for circulation -> Average for State -> Kerala District -> Ernakulam "
              "Town -> Kochi",
              Answer::No);
    EXPECT_EQ(f.cmdEditSec2.caption(), "Edit");
    EXPECT_FALSE(f.txtEditSec2.visible());
    dialogs.expect("Do you want to delete values for State -> Kerala District -> Ernakulam Town -> Kochi",
                   "Confirm Delete", Icon::None, Answer::No);
    t::click(f.cmdDelSec2);

    // The town of publication takes only its Section I figure; no difference moves.
    const Rows diffs = rowsOf(f.MSFlexGrid3);
    startEdit(townRow("Kolkata"), 4,
              "Do you want to edit value 400 for circulation -> Weekday for State -> West Bengal District -> Kolkata "
              "Town -> Kolkata");
    dialogs.expect("You cannot enter this value. It has to be equal to 400", "Value", Icon::Information);
    update("450");
    update("400");
    EXPECT_EQ(f.cmdEditSec2.caption(), "Edit");
    EXPECT_EQ(rowsOf(f.MSFlexGrid3), diffs);
}

// After a reopening the threshold is unknown until Section II is pressed again.
TEST_F(MultipleTowns, AnUpdateWaitsForSectionIIAfterAReopening) {
    forms::frmMultiple& f = ready();
    addTown("Kerala", "Ernakulam", "Kochi", {"500"});
    partialSave();
    t::close(f);

    forms::frmMultiple& g = reopen();
    ASSERT_EQ(g.intBreakdownThreshold, 0);
    startEdit(1, 3,
              "Do you want to edit value 500 for circulation -> Average for State -> Kerala District -> Ernakulam "
              "Town -> Kochi");
    dialogs.expect("Please click Section II if you were in Section II when you last saved the form", "Section II",
                   Icon::Information);
    update("400");
    EXPECT_EQ(g.txtEditSec2.text(), "400");
    EXPECT_EQ(app->focused(), &g.cmdSectionII);

    openSectionII();
    t::click(g.cmdEditSec2);
    EXPECT_EQ(g.cmdEditSec2.caption(), "Edit");
    EXPECT_EQ(g.MSFlexGrid2.textMatrix(1, 3), "400");
    EXPECT_EQ(difference("Kerala", "Average"), "500");
}

// A set saved with an edit pending brings the edit back open on its cell,
// Delete greyed, nothing written.
TEST_F(MultipleTowns, ARestoredPendingEditComesBackOpen) {
    forms::frmMultiple& f = ready();
    addTown("Kerala", "Ernakulam", "Kochi", {"500"});
    startEdit(1, 3,
              "Do you want to edit value 500 for circulation -> Average for State -> Kerala District -> Ernakulam "
              "Town -> Kochi");
    partialSave();
    const Rows towns = rowsOf(f.MSFlexGrid2), diffs = rowsOf(f.MSFlexGrid3);
    t::close(f);

    forms::frmMultiple& g = reopen();
    EXPECT_EQ(g.cmdEditSec2.caption(), "Update");
    EXPECT_FALSE(g.cmdDelSec2.enabled());
    EXPECT_TRUE(g.txtEditSec2.visible());
    EXPECT_EQ(g.txtEditSec2.text(), "500");
    EXPECT_EQ(rowsOf(g.MSFlexGrid2), towns);
    EXPECT_EQ(rowsOf(g.MSFlexGrid3), diffs);
}
