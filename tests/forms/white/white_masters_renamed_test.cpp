// A White return saved part-way, then the organisation's files say otherwise
// than the set: what the certificate dialog and the master files give stands
// over what the set saved, and a Section II row listed under a state the
// organisation has since renamed is named at Final Submit, with the way out
// (delete it, add the town again from the list), which leads to the documents.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/text.h"
#include "forms/common/held_return.h"
#include "forms/white/frmMultiple.h"
#include "frmavg_test_util.h"
#include "white_desk.h"
#include "platform/files.h"
#include "shell/register.h"

namespace {

using namespace avgtest;
using namespace whitetest;
using Entry = forms::frmMultiple::Entry;

struct Desk : WhiteDesk {
    // Every cell of the input file `name` that reads `was` made to read `is`.
    void rename(const std::string& name, const std::string& was, const std::string& is) {
        auto lines = platform::readLines(input(name));
        for (auto& line : lines) {
            std::string out, cell;
            for (size_t i = 0; i <= line.size(); ++i) {
                if (i < line.size() && line[i] != ',') {
                    cell += line[i];
                    continue;
                }
                out += (cell == was ? is : cell) + (i < line.size() ? "," : "");
                cell.clear();
            }
            line = out;
        }
        platform::writeLines(input(name), lines);
    }
};

// ---- the two roads ----------------------------------------------------------------

struct Road {
    const char* form;
    const char* cert;
    const char* password;
    const char* edition;
    const char* state;    // the edition's state as shipped with the program
    const char* master;   // the area master of its zone
    const char* town;     // another town of its state
    const char* district; // that town's district
    const char* documents;
    std::function<void(ui::Form&)> sectionI;
    // Adds the town of publication or the other town under `state`, with the
    // figures Section I gives it: the town of publication its own, the other
    // town the rest of the state's.
    std::function<void(ui::Form&, const std::string& state, const std::string& town)> add;
};

const Road kRoads[] = {
    {"frmavg", "1001", "GreenAcre@JD26", "Pune", "Maharashtra", "AreaDistMstWest.txt", "Baramati", "Pune", "Avg",
     [](ui::Form& f) { submitSectionI(dynamic_cast<forms::frmavg&>(f), "26", "5000", "2000"); },
     [](ui::Form& f, const std::string& state, const std::string& town) {
         auto& a = dynamic_cast<forms::frmavg&>(f);
         addTown(a, state, "Pune", town, town == "Pune" ? "5000" : "2000");
     }},
    {"frmMultiple", "1005", "Daybreak@JD26", "Kolkata", "West Bengal", "AreaDistMstEast.txt", "Howrah", "Howrah",
     "Multi",
     [](ui::Form& f) { multipleSectionI(dynamic_cast<forms::frmMultiple&>(f)); },
     [](ui::Form& f, const std::string& state, const std::string& town) {
         auto& m = dynamic_cast<forms::frmMultiple&>(f);
         t::choose(m.cmbSec2State, state);
         t::leave(m.cmbSec2State);
         t::choose(m.cmbSec2District, town);  // Kolkata and Howrah are districts of their own
         t::leave(m.cmbSec2District);
         t::choose(m.cmbSec2Town, town);
         if (town == "Kolkata") figures(m, Entry::Section2, "5000", "4000");
         else figures(m, Entry::Section2, "2000", "1500");
         t::click(m.cmdAddSec2);
     }},
};

// The town grid's state, district and town of each row, "State/District/Town".
std::vector<std::string> townRows(ui::Form& f) {
    const auto& g = f.control<ui::Grid>("MSFlexGrid2");
    std::vector<std::string> out;
    for (int r = 1; r <= g.rows() - 2; ++r)
        out.push_back(g.textMatrix(r, 0) + "/" + g.textMatrix(r, 1) + "/" + g.textMatrix(r, 2));
    return out;
}

// Selects the row of the town grid holding `town` and deletes it.
void deleteRow(ui::Form& f, const std::string& town) {
    auto& g = f.control<ui::Grid>("MSFlexGrid2");
    for (int r = 1; r <= g.rows() - 2; ++r)
        if (g.textMatrix(r, 2) == town) {
            t::clickCell(g, r, 0);
            t::click(f.control<ui::CommandButton>("cmdDelSec2"));
            return;
        }
    ADD_FAILURE() << "no row of " << town;
}

// Section II's town of publication and another town saved; the organisation
// then renames the state in the area master and in certedt.txt. Reopened, the
// header shows the new name and the rows come back under the old one: Final
// Submit names both rows as listed and says what to do, and writes no record.
// Done as it says, the return is finished under the new name.
void renamedAfterTheSave(const Road& road) {
    const std::string renamed = std::string(road.state) + " State";
    Desk d;
    ui::Form* f = d.open(road.cert, road.password, road.edition, road.form);
    ASSERT_TRUE(f);
    road.sectionI(*f);
    t::click(f->control<ui::CommandButton>("cmdSectionII"));
    road.add(*f, road.state, road.edition);
    road.add(*f, road.state, road.town);
    ASSERT_EQ(townRows(*f).size(), 2u);
    t::click(f->control<ui::CommandButton>("cmdPartialSave"));
    d.app->unload(*f);

    d.rename("certedt.txt", road.state, renamed);
    d.rename(road.master, road.state, renamed);
    d.start();
    f = d.open(road.cert, road.password, road.edition, road.form);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->control<ui::Label>("lblStateName").caption(), renamed);
    const std::string pub = std::string(road.state) + "/" + road.edition + "/" + road.edition,
                      other = std::string(road.state) + "/" + road.district + "/" + road.town;
    EXPECT_EQ(townRows(*f), (std::vector<std::string>{pub, other})) << "the saved rows come back as listed";
    EXPECT_FALSE(dynamic_cast<forms::common::HoldsReturn&>(*f).unsavedWork()) << "the restore is no change";
    t::click(f->control<ui::CommandButton>("cmdSectionII"));
    // The state of publication's differences are the new name's, whole:
    // no town is listed under it yet.
    const auto& differences = f->control<ui::Grid>("MSFlexGrid3");
    EXPECT_EQ(differences.textMatrix(1, 0), renamed);
    for (int r = 1; r < differences.rows() && !differences.textMatrix(r, 0).empty(); ++r) {
        EXPECT_EQ(differences.textMatrix(r, 0), renamed) << "row " << r;
        EXPECT_EQ(differences.textMatrix(r, 3), differences.textMatrix(r, 2)) << "row " << r;
    }

    d.answers.boxes.clear();
    t::click(f->control<ui::CommandButton>("cmdFinalSubmit"));
    ASSERT_EQ(d.app->loadedForm(road.form), f) << "Final Submit refused: the form stays open";
    const std::string named =
        "These rows of Section II are listed under a state that is no longer in the list (the state of "
        "publication is " + renamed + "):\r\n"
        "State -> " + road.state + " District -> " + road.edition + " Town -> " + road.edition + "\r\n"
        "State -> " + road.state + " District -> " + road.district + " Town -> " + road.town + "\r\n"
        "Please delete these rows and add their towns again from the list.";
    ASSERT_FALSE(d.answers.boxes.empty());
    EXPECT_EQ(d.answers.boxes.back().text, named) << ::testing::PrintToString(d.answers.texts());
    EXPECT_EQ(d.answers.boxes.back().title, "Town Name");
    EXPECT_FALSE(d.answers.told(std::string("You will have to enter value for Town of Publication ") +
                                road.edition));
    const std::string base = std::string(road.cert) + kPeriod + road.edition + road.documents;
    EXPECT_FALSE(fs::exists(d.output(base + ".htm"))) << "nothing sent";
    const auto& towns = f->control<ui::Grid>("MSFlexGrid2");
    EXPECT_EQ(towns.row(), 1) << "the first row named is selected";

    // The way out: each row deleted and its town added again from the list.
    deleteRow(*f, road.edition);
    deleteRow(*f, road.town);
    road.add(*f, renamed, road.edition);
    road.add(*f, renamed, road.town);
    EXPECT_EQ(townRows(*f),
              (std::vector<std::string>{renamed + "/" + road.edition + "/" + road.edition,
                                        renamed + "/" + road.district + "/" + road.town}));
    d.answers.boxes.clear();
    t::click(f->control<ui::CommandButton>("cmdFinalSubmit"));
    ASSERT_TRUE(fs::exists(d.output(base + ".htm"))) << ::testing::PrintToString(d.answers.texts());
    EXPECT_TRUE(fs::exists(d.output(base + "ToPrint.htm")));
    const std::string record = readBytes(d.output(base + ".htm"));
    EXPECT_EQ(record.find(std::string(road.state) + "|"), std::string::npos) << record;
    EXPECT_NE(record.find(renamed + "|" + road.district + "|" + road.town + "|"), std::string::npos) << record;
}

TEST(WhiteRowNoLongerListed, FinalSubmitNamesTheRowAndTheWayOutLeadsToTheDocuments) {
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.form);
        renamedAfterTheSave(road);
    }
}

// One row of Section II listed under the renamed state: named alone, in the
// singular, in the place of the town of publication's message.
TEST(WhiteRowNoLongerListed, OneRowIsNamedAlone) {
    const Road& road = kRoads[0];
    Desk d;
    ui::Form* f = d.open(road.cert, road.password, road.edition, road.form);
    ASSERT_TRUE(f);
    road.sectionI(*f);
    t::click(f->control<ui::CommandButton>("cmdSectionII"));
    road.add(*f, road.state, road.edition);
    t::click(f->control<ui::CommandButton>("cmdPartialSave"));
    d.app->unload(*f);

    d.rename("certedt.txt", "Maharashtra", "Maharashtra State");
    d.rename(road.master, "Maharashtra", "Maharashtra State");
    d.start();
    f = d.open(road.cert, road.password, road.edition, road.form);
    ASSERT_TRUE(f);
    d.answers.boxes.clear();
    t::click(f->control<ui::CommandButton>("cmdFinalSubmit"));
    ASSERT_FALSE(d.answers.boxes.empty());
    EXPECT_EQ(d.answers.boxes.back().text,
              "This row of Section II is listed under a state that is no longer in the list (the state of "
              "publication is Maharashtra State):\r\n"
              "State -> Maharashtra District -> Pune Town -> Pune\r\n"
              "Please delete that row and add the town again from the list.");
}

// ---- what the set saved of the header ------------------------------------------------

// A value of the header the set holds: the control, the file of the set that
// holds it, and what the set says there (as another installation or an older
// master file left it).
struct Saved {
    const char* control;
    const char* file;
    const char* value;
    bool multipleOnly = false;
};

const Saved kSaved[] = {
    {"lblCertNum", "Labels.txt", "1099"},
    {"lblTownName", "Labels.txt", "Poona"},
    {"txtArrNum", "TextBoxes.txt", "12"},
    {"txtPathToIE", "TextBoxes.txt", "/opt/old/browser"},
    {"lblPubName", "Labels.txt", "Green Acre Weekly"},
    {"lblauditperiod", "Labels.txt", "January-June 2025"},
    {"lblStateName", "Labels.txt", "Bombay State"},
    {"lblDistrictName", "Labels.txt", "Poona District"},
    {"lblZoneName", "Labels.txt", "Southern Zone", true},
};

std::string valueOf(ui::Form& f, const std::string& name) {
    ui::Control& c = f.control<ui::Control>(name);
    if (auto* label = dynamic_cast<ui::Label*>(&c)) return label->caption();
    return dynamic_cast<ui::TextBox&>(c).text();
}

// Every value of the header that the set could bring back is made to differ in
// the set from what the dialog and the master files give: reopened, each shows
// what they give, on both forms.
TEST(WhiteSetOverMasters, EachValueTheDialogOrTheMasterFilesGiveStandsOverTheSet) {
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.form);
        const bool multiple = std::string(road.form) == "frmMultiple";
        Desk d;
        ui::Form* f = d.open(road.cert, road.password, road.edition, road.form);
        ASSERT_TRUE(f);
        std::vector<std::pair<const Saved*, std::string>> live;
        for (const Saved& s : kSaved)
            if (multiple || !s.multipleOnly) live.emplace_back(&s, valueOf(*f, s.control));
        road.sectionI(*f);
        t::click(f->control<ui::CommandButton>("cmdPartialSave"));
        d.app->unload(*f);

        const std::string base = d.input(std::string(road.cert) + kPeriod + road.edition + road.form);
        for (const auto& [s, was] : live) {
            SCOPED_TRACE(s->control);
            ASSERT_NE(was, s->value);
            auto lines = platform::readLines(base + s->file);
            const std::string name = std::string(s->control) + "=";
            bool found = false;
            for (auto& line : lines) {
                if (line.rfind(name, 0) != 0) continue;
                // Labels: name, index, caption; text boxes: name, text, enabled, index.
                std::vector<std::string> fields;
                size_t from = 0;
                for (size_t at; (at = line.find('=', from)) != std::string::npos; from = at + 1)
                    fields.push_back(line.substr(from, at - from));
                fields.push_back(line.substr(from));
                fields[std::string(s->file) == "Labels.txt" ? 2 : 1] = s->value;
                line = fields[0];
                for (size_t i = 1; i < fields.size(); ++i) line += "=" + fields[i];
                found = true;
            }
            ASSERT_TRUE(found) << "the set holds it";
            platform::writeLines(base + s->file, lines);
        }

        d.start();
        f = d.open(road.cert, road.password, road.edition, road.form);
        ASSERT_TRUE(f);
        EXPECT_NE(f->control<ui::Label>("lblavgpdcir").caption(), "0") << "the set restored";
        for (const auto& [s, was] : live) EXPECT_EQ(valueOf(*f, s->control), was) << s->control;
    }
}

}  // namespace
