// A White return saved part-way, then the organisation ships new master files:
// the edition the certificate dialog finds stands over what the set saved (its
// row in the edition list, its state, district and zone), so the member goes
// on to Section II and submits. An edition shipped with a blank at either end
// is the edition a reader sees, and its saved set comes back.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "forms/white/frmMultiple.h"
#include "core/text.h"
#include "frmavg_test_util.h"
#include "white_desk.h"
#include "platform/files.h"
#include "shell/register.h"

namespace {

using namespace avgtest;
using namespace whitetest;
using Entry = forms::frmMultiple::Entry;

const char* const kNoSectionII = "You cannot submit the form without inserting values for Section II";

struct Desk : WhiteDesk {
    // certedt.txt as the organisation ships it: `row` added as the first data
    // row, and each line that starts with one of `changed`' first texts
    // replaced by the second.
    void ship(const std::string& row, const std::vector<std::pair<std::string, std::string>>& changed = {}) {
        auto lines = platform::readLines(input("certedt.txt"));
        for (auto& line : lines)
            for (const auto& [was, is] : changed)
                if (line.rfind(was, 0) == 0) line = is;
        lines.insert(lines.begin() + 1, row);
        platform::writeLines(input("certedt.txt"), lines);
    }
};

// ---- the average form: 1001, Pune ----------------------------------------------

void avgSectionI(forms::frmavg& f) { submitSectionI(f, "26", "5000", "2000"); }

// Section II: Pune's own figure to the town of publication, the state's to a
// town of Maharashtra.
void avgSectionII(forms::frmavg& f) {
    t::click(f.cmdSectionII);
    pickTown(f, "Maharashtra", "Pune", "Pune");
    t::type(f.txtSec2AvgCirc, "5000");
    t::click(f.cmdAddSec2);
    pickTown(f, "Maharashtra", "Pune", "Baramati");
    t::type(f.txtSec2AvgCirc, "2000");
    t::click(f.cmdAddSec2);
}

// ---- the multiple-days form: 1005, Kolkata ------------------------------------------

void multipleTown(forms::frmMultiple& f, const std::string& district, const std::string& town,
                  const std::string& average, const std::string& weekday) {
    t::choose(f.cmbSec2State, "West Bengal");
    t::leave(f.cmbSec2State);
    t::choose(f.cmbSec2District, district);
    t::leave(f.cmbSec2District);
    t::choose(f.cmbSec2Town, town);
    figures(f, Entry::Section2, average, weekday);
    t::click(f.cmdAddSec2);
}

void multipleSectionII(forms::frmMultiple& f) {
    t::click(f.cmdSectionII);
    multipleTown(f, "Kolkata", "Kolkata", "5000", "4000");
    multipleTown(f, "Howrah", "Howrah", "2000", "1500");
}

struct Road {
    const char* form;
    const char* cert;
    const char* password;
    const char* edition;
    const char* line;      // the edition's line of certedt.txt as shipped with the program
    const char* state;     // its state
    const char* district;  // its district as the organisation ships it now
    const char* documents; // what the documents' names end with before ".htm"
    std::function<void(ui::Form&)> sectionI;
    std::function<void(ui::Form&)> sectionII;
};

const Road kRoads[] = {
    {"frmavg", "1001", "GreenAcre@JD26", "Pune", "1001,Pune,Maharashtra,Pune,wzone", "Maharashtra", "Pune City", "Avg", [](ui::Form& f) { avgSectionI(dynamic_cast<forms::frmavg&>(f)); },
     [](ui::Form& f) { avgSectionII(dynamic_cast<forms::frmavg&>(f)); }},
    {"frmMultiple", "1005", "Daybreak@JD26", "Kolkata", "1005,Kolkata,West Bengal,Kolkata,ezone", "West Bengal",
     "Kolkata Metro", "Multi", [](ui::Form& f) { multipleSectionI(dynamic_cast<forms::frmMultiple&>(f)); },
     [](ui::Form& f) { multipleSectionII(dynamic_cast<forms::frmMultiple&>(f)); }},
};

// What the organisation ships after the set was saved.
struct Shipped {
    const char* what;
    bool districtRenamed;  // the edition's own line changed too
};

// Section I submitted and saved part-way; certedt.txt shipped with a row of
// another certificate above the edition (its zone another than the
// edition's), and in one case the edition's district renamed; the program
// started again and the return opened: the header is the live edition's,
// and the member goes through Section II to the documents.
TEST(WhiteSetAfterNewMasters, TheEditionTheDialogFindsStandsAndTheReturnIsFinished) {
    for (const Road& road : kRoads) {
        for (const Shipped shipped : {Shipped{"a row above the edition", false},
                                      Shipped{"a row above, the edition's district renamed", true}}) {
            SCOPED_TRACE(std::string(road.form) + ", " + shipped.what);
            Desk d;
            ui::Form* f = d.open(road.cert, road.password, road.edition, road.form);
            ASSERT_TRUE(f);
            road.sectionI(*f);
            t::click(f->control<ui::CommandButton>("cmdPartialSave"));
            d.app->unload(*f);
            ASSERT_EQ(d.app->loadedForm(road.form), nullptr);

            std::string line = road.line;
            if (shipped.districtRenamed) {
                const std::string state = std::string(",") + road.state + ",";
                const size_t at = line.find(state) + state.size();
                line = line.substr(0, at) + road.district + line.substr(line.find(',', at));
            }
            d.ship("1007,Agra,Uttar Pradesh,Agra,nzone", {{road.line, line}});
            // The edition's line in the file as shipped.
            const auto lines = platform::readLines(d.input("certedt.txt"));
            const auto row = std::to_string(std::find(lines.begin(), lines.end(), line) - lines.begin());

            d.start();
            f = d.open(road.cert, road.password, road.edition, road.form);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->control<ui::TextBox>("txtArrNum").text(), row) << "the row the dialog found";
            EXPECT_EQ(f->control<ui::Label>("lblStateName").caption(), road.state);
            if (shipped.districtRenamed) {
                EXPECT_EQ(f->control<ui::Label>("lblDistrictName").caption(), road.district);
            }
            EXPECT_EQ(f->control<ui::Label>("lblavgpdcir").caption(), "7000") << "the set restored";

            road.sectionII(*f);
            EXPECT_EQ(f->control<ui::Grid>("MSFlexGrid2").rows(), 4) << "both towns added";
            d.answers.boxes.clear();
            t::click(f->control<ui::CommandButton>("cmdFinalSubmit"));
            EXPECT_FALSE(d.answers.told(kNoSectionII));
            const std::string base = std::string(road.cert) + kPeriod + road.edition + road.documents;
            ASSERT_TRUE(fs::exists(d.output(base + ".htm")));
            ASSERT_TRUE(fs::exists(d.output(base + "ToPrint.htm")));
            ASSERT_TRUE(fs::exists(d.output(base + "ToPrint.pdf")));
            const std::string record = readBytes(d.output(base + ".htm"));
            EXPECT_NE(record.find("\"" + std::string(road.state) + "\""), std::string::npos);
            if (shipped.districtRenamed) {
                EXPECT_NE(record.find("\"" + std::string(road.district) + "\""), std::string::npos) << record;
            }
        }
    }
}

// The edition shipped with blanks at its ends (" Pune ", "Pune "): the form
// shows the edition a reader sees, its set saved under that name comes back,
// Section II knows its town of publication, and the documents keep the name.
TEST(WhiteSetAfterNewMasters, AnEditionShippedWithBlanksAtItsEndsIsTheEditionAReaderSees) {
    for (const char* shippedAs : {"Pune ", " Pune", " Pune  "}) {
        SCOPED_TRACE(std::string("\"") + shippedAs + "\"");
        const Road& road = kRoads[0];
        Desk d;
        ui::Form* f = d.open(road.cert, road.password, road.edition, road.form);
        ASSERT_TRUE(f);
        road.sectionI(*f);
        t::click(f->control<ui::CommandButton>("cmdPartialSave"));
        d.app->unload(*f);

        d.ship("1007,Agra,Uttar Pradesh,Agra,nzone",
               {{road.line, std::string("1001,") + shippedAs + ",Maharashtra,Pune,wzone"}});
        d.start();
        f = d.open(road.cert, road.password, road.edition, road.form);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->control<ui::Label>("lblTownName").caption(), "Pune");
        EXPECT_EQ(f->control<ui::Label>("lblavgpdcir").caption(), "7000") << "the set restored";
        road.sectionII(*f);
        EXPECT_EQ(f->control<ui::Grid>("MSFlexGrid2").rows(), 4) << "Pune taken as the town of publication";
        t::click(f->control<ui::CommandButton>("cmdFinalSubmit"));
        const std::string base = std::string(road.cert) + kPeriod + "Pune" + road.documents;
        EXPECT_TRUE(fs::exists(d.output(base + ".htm")));
        EXPECT_TRUE(fs::exists(d.output(base + "ToPrint.pdf")));
        EXPECT_NE(readBytes(d.output(base + ".htm")).find("name=edition type=hidden value=\"Pune\""),
                  std::string::npos);
    }
}

}  // namespace
