// The opening of Section II on the multiple-days White Form: the breakdown
// threshold from the member list, the difference grid in its order, the state
// and zone lists, and a second press after a restore.
#include "frmMultiple_test_util.h"

using namespace multitest;
namespace t = ui::testing;

namespace {

using Rows = std::vector<std::vector<std::string>>;
const std::vector<std::string> kEmptyRow(4);

}  // namespace

class MultipleSectionII : public MultipleTest {
protected:
    // Certificate 1005's Frequency in the member list (it reads "Daily").
    void setFrequency(const std::string& frequency) {
        std::string bytes = readBytes(input("validmem.txt"));
        const std::string from = ",1965,Daily,";
        bytes.replace(bytes.find(from), from.size(), ",1965," + frequency + ",");
        writeBytes(input("validmem.txt"), bytes);
    }
};

TEST_F(MultipleSectionII, TheThresholdComesFromTheMembersFrequency) {
    const struct {
        const char* frequency;
        int threshold;
    } cases[] = {
        {"Weeklies", 250}, {"WEEKLIES", 250}, {"dailies", 250}, {"Dailies  ", 250},
        {"Weeklies ", 250}, {"\tWeeklies", 250}, {"Daily", 100}, {"", 100}, {"Fortnightly", 100},
    };
    std::string previous = "Daily";
    for (const auto& c : cases) {
        std::string bytes = readBytes(input("validmem.txt"));
        const std::string from = ",1965," + previous + ",";
        bytes.replace(bytes.find(from), from.size(), std::string(",1965,") + c.frequency + ",");
        writeBytes(input("validmem.txt"), bytes);
        previous = c.frequency;

        forms::frmMultiple& f = open();
        EXPECT_EQ(f.intBreakdownThreshold, 0);
        openSectionII();
        EXPECT_EQ(f.intBreakdownThreshold, c.threshold) << '"' << c.frequency << '"';
        dialogs.expect("Do you want to save the form", "Save", ui::Icon::None, ui::Answer::No);
        t::close(f);
    }

    // A certificate the member list does not hold.
    std::string bytes = readBytes(input("validmem.txt"));
    bytes.replace(bytes.find("\n1005,"), 6, "\n9005,");
    writeBytes(input("validmem.txt"), bytes);
    dialogs.expect("Error: Subscript out of range " + input("validmem.txt"), "Error", ui::Icon::Critical);
    forms::frmMultiple& f = open();
    EXPECT_EQ(f.lblPubName.caption(), "");
    openSectionII();
    EXPECT_EQ(f.intBreakdownThreshold, 100);
}

TEST_F(MultipleSectionII, PressedRightAfterTheOpening) {
    forms::frmMultiple& f = open();

    // No changes nothing.
    dialogs.expect("Please Check all your enteries before proceeding to Section II. After proceeding to Section II "
                   "you won't be able to change any entry in Section I.",
                   "Section II", ui::Icon::None, ui::Answer::No);
    t::click(f.cmdSectionII);
    EXPECT_EQ(f.intBreakdownThreshold, 0);
    EXPECT_TRUE(f.cmdSectionII.enabled());
    EXPECT_FALSE(f.unsavedWork());

    openSectionII();
    EXPECT_EQ(f.intBreakdownThreshold, 100);
    EXPECT_EQ(f.MSFlexGrid3.rows(), 2);
    EXPECT_EQ(items(f.cmbSec2State), (std::vector<std::string>{"Select a State", "West Bengal"}));
    EXPECT_EQ(items(f.cmbForZone), (std::vector<std::string>{"Select a Zone", "ezone"}));
    EXPECT_EQ(f.cmbSec2State.listIndex(), 0);
    EXPECT_EQ(f.cmbForZone.listIndex(), 0);
    EXPECT_EQ(app->focused(), &f.cmbSec2State);
    for (auto* b : {&f.cmdAddOtherState, &f.cmdDelete, &f.cmdEdit, &f.cmdSectionII})
        EXPECT_FALSE(b->enabled()) << b->name();
    EXPECT_TRUE(f.unsavedWork());
}

// The state of publication first, Saturday to Average; then the other states
// in grid order, each figure at or above the threshold, an Average below it
// coming first when a day qualifies.
TEST_F(MultipleSectionII, TheDifferenceGridIsBuiltInItsOrder) {
    forms::frmMultiple& f = open();
    sectionOne();  // Average, Weekday, Sunday: state 1000, 800, 600
    addOtherState("Southern Zone", "Kerala", {"80", "120", "150"});
    t::choose(f.cmbSelectState, "Karnataka");
    typeRow(Entry::OtherState, {"99", "99", "99"});
    t::click(f.cmdAddOtherState);
    addOtherState("Eastern Zone", "Assam", {"300", "99", "100"});
    openSectionII();

    EXPECT_EQ(rowsOf(f.MSFlexGrid3), (Rows{{"West Bengal", "Sunday", "600", "600"},
                                           {"West Bengal", "Weekday", "800", "800"},
                                           {"West Bengal", "Average", "1000", "1000"},
                                           {"Kerala", "Average", "80", "80"},
                                           {"Kerala", "Weekday", "120", "120"},
                                           {"Kerala", "Sunday", "150", "150"},
                                           {"Assam", "Average", "300", "300"},
                                           {"Assam", "Sunday", "100", "100"},
                                           kEmptyRow}));
    // Karnataka, with nothing at the threshold, is not offered.
    EXPECT_EQ(items(f.cmbSec2State), (std::vector<std::string>{"Select a State", "West Bengal", "Kerala", "Assam"}));
    EXPECT_EQ(items(f.cmbForZone),
              (std::vector<std::string>{"Select a Zone", "ezone", "Southern Zone", "Eastern Zone"}));
}

TEST_F(MultipleSectionII, AtThreshold250OnlyFiguresFrom250Count) {
    setFrequency("Weeklies");
    forms::frmMultiple& f = open();
    chooseCirculations({4});  // Tuesday; the state row left empty
    addOtherState("Southern Zone", "Kerala", {"300", "", "", "", "249"});
    t::choose(f.cmbSelectState, "Karnataka");
    typeRow(Entry::OtherState, {"250"});
    t::click(f.cmdAddOtherState);
    addOtherState("Western Zone", "Goa", {"100", "", "", "", "260"});
    openSectionII();

    EXPECT_EQ(f.intBreakdownThreshold, 250);
    EXPECT_EQ(rowsOf(f.MSFlexGrid3), (Rows{{"Kerala", "Average", "300", "300"},
                                           {"Karnataka", "Average", "250", "250"},
                                           {"Goa", "Average", "100", "100"},
                                           {"Goa", "Tuesday", "260", "260"},
                                           kEmptyRow}));
    // The state of publication is offered without rows of its own.
    EXPECT_EQ(items(f.cmbSec2State),
              (std::vector<std::string>{"Select a State", "West Bengal", "Kerala", "Karnataka", "Goa"}));
}

// A second press, after a restore, keeps the saved differences and offers the
// same states, each at the position of its zone.
TEST_F(MultipleSectionII, ASecondPressAfterARestoreKeepsTheDifferences) {
    forms::frmMultiple& f = open();
    sectionOne();
    addOtherState("Southern Zone", "Kerala", {"180"});
    addOtherState("Eastern Zone", "Assam", {"300"});
    openSectionII();
    const std::vector<std::string> states = items(f.cmbSec2State), zones = items(f.cmbForZone);
    // A town of Kerala has taken 100 of its Average (as a Section II addition does).
    f.MSFlexGrid3.setTextMatrix(4, 3, "80");
    const Rows grid = rowsOf(f.MSFlexGrid3);
    partialSave();
    t::close(f);

    forms::frmMultiple& g = reopen();
    EXPECT_EQ(g.intBreakdownThreshold, 0);
    EXPECT_TRUE(g.cmdSectionII.enabled());
    openSectionII();
    EXPECT_EQ(g.intBreakdownThreshold, 100);
    EXPECT_EQ(rowsOf(g.MSFlexGrid3), grid);
    EXPECT_EQ(items(g.cmbSec2State), states);
    EXPECT_EQ(items(g.cmbForZone), zones);
    EXPECT_EQ(zones, (std::vector<std::string>{"Select a Zone", "ezone", "Southern Zone", "Eastern Zone"}));
    for (auto* b : {&g.cmdAddOtherState, &g.cmdDelete, &g.cmdEdit, &g.cmdSectionII})
        EXPECT_FALSE(b->enabled()) << b->name();
}
