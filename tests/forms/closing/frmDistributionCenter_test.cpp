// The distribution centres: Submit writes the record and the printable page
// (escaped values, the circulation always in the page's name) and shows the
// auditor's certificate; the rows come back for the same return only, as typed.
#include "closing_test_util.h"
#include "forms/closing/frmDistributionCenter.h"
#include "support/busyfolder.h"

namespace closingtest {
namespace {

using forms::frmDistributionCenter;
inline constexpr char kAuditor[] = "frmauditorNP";

struct Centres : ::testing::Test {
    Program p;
    Centres() {
        p.app.registerForm<frmDistributionCenter>("frmDistributionCenter");
        p.app.registerForm<HeaderStandIn<kAuditor>>("frmauditorNP");
    }
    frmDistributionCenter& open(const std::string& circulation) {
        auto& f = p.form<frmDistributionCenter>("frmDistributionCenter");
        p.writeHeader(f, circulation);
        f.hide();
        p.show(f);
        return f;
    }
    std::string record(const std::string& key) const { return p.input(key + "NP" + "distcenternp.txt"); }
};

TEST_F(Centres, SubmitWritesTheRecordAndThePageThenShowsTheAuditorsCertificate) {
    frmDistributionCenter& f = open("N.A.");
    t::type(*f.txtName[0], "Station \"East\" <stall>");
    t::type(*f.txtAddress[0], "Platform 1$2");
    t::type(*f.txtNoOfCopies[0], "1,500");
    t::click(f.cmdSubmit);

    const std::string key = "1001" + kPeriod + "PunePuneMonthly";
    const std::string line = readBytes(record(key));
    EXPECT_EQ(line.rfind("\"2026-2$1001$Pune$Pune$Station %22East%22 <stall>$Platform 1%242$1,500$$$$", 0), 0u)
        << line;
    EXPECT_EQ(line.substr(line.size() - 4), "$\"\r\n");
    const std::string page = readBytes(p.output("dc-" + key + "N.A..htm"));
    EXPECT_NE(page.find("<td>&nbsp;<font class=fontB>Station &quot;East&quot; &lt;stall&gt;</font><br>&nbsp;"
                        "Platform 1$2</td>\r\n<td align=right>1,500&nbsp;</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<td align=center>12</td>\r\n<td>&nbsp;<font class=fontB></font><br>&nbsp;</td>"),
              std::string::npos);
    EXPECT_EQ(page.substr(page.size() - 9), "</html>\r\n");
    EXPECT_TRUE(p.shown("frmauditorNP"));
    EXPECT_FALSE(p.loaded("frmDistributionCenter"));

    // The same return brings the rows back as typed; another return does not.
    frmDistributionCenter& again = open("N.A.");
    EXPECT_EQ(again.txtName[0]->text(), "Station \"East\" <stall>");
    EXPECT_EQ(again.txtAddress[0]->text(), "Platform 1$2");
    EXPECT_EQ(again.txtNoOfCopies[0]->text(), "1,500");
    t::type(*again.txtName[1], "Depot");
    again.hide();
    p.show(again);  // shown again for the same return: what was typed since stays
    EXPECT_EQ(again.txtName[1]->text(), "Depot");
    // Unloaded with the row typed: asked about, and given up.
    p.dialogs.expect("Do you want to save the form", "Save", ui::Icon::None, ui::Answer::No);
    p.app.dispatch([&] { again.unload(); });
    EXPECT_EQ(open("Weekday").txtName[0]->text(), "");
}

TEST_F(Centres, ThePagesNameTakesEachKeyPartThroughTheKeyPartRule) {
    frmDistributionCenter& f = open("Average");
    f.lblEdition.setCaption("Pune/City");
    f.lblPrintingCentre.setCaption("Pune\\East");
    t::click(f.cmdSubmit);
    EXPECT_TRUE(fs::exists(p.output("dc-1001" + kPeriod + "Pune_CityPune_EastMonthlyAverage.htm")));
    EXPECT_EQ(std::distance(fs::directory_iterator(p.out), fs::directory_iterator()), 1);
}

// The record and the page are written as one: a page that cannot be written
// leaves the earlier record, and the form stays with its rows.
TEST_F(Centres, APageThatCannotBeWrittenLeavesTheEarlierRecord) {
    const std::string key = "1001" + kPeriod + "PunePuneMonthly";
    const std::string earlier = "\"2026-2$1001$Pune$Pune$Depot$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$\"\r\n";
    writeBytes(record(key), earlier);
    frmDistributionCenter& f = open("Average");
    t::type(*f.txtName[0], "Station");
    const std::string page = p.output("dc-" + key + "Average.htm");
    fs::create_directories(page);  // a folder where the page should be
    p.dialogs.expect("Error: Path/File access error " + page, "Error", Icon::Critical);
    t::click(f.cmdSubmit);
    EXPECT_EQ(readBytes(record(key)), earlier);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.txtName[0]->text(), "Station");
    EXPECT_FALSE(p.shown("frmauditorNP"));
}

// Opened while another copy keeps the input folder busy, the centres say which
// folder is busy and what to do, and close without asking: no emptied rows
// stand open to be submitted over the saved record. The next opening restores
// the rows, and what the member adds is submitted with them.
TEST_F(Centres, OpenedWhileAnotherCopySavesTheyCloseAndTheNextOpeningRestoresTheRows) {
    const std::string key = kKey;
    frmDistributionCenter& first = open("Average");
    t::type(*first.txtName[0], "Fort");
    t::type(*first.txtName[1], "Market");
    t::click(first.cmdSubmit);
    const std::string saved = readBytes(record(key));
    ASSERT_NE(saved.find("$Fort$$$Market$"), std::string::npos) << saved;

    {
        const vlmtest::FoldersKeptBusy busy;
        bool shownUnderTheBox = true;
        p.dialogs.onBox = [&](const std::string&) { shownUnderTheBox = p.shown("frmDistributionCenter"); };
        p.dialogs.expect(vlmtest::busyBox("Not read", p.app.inputFolder()), "Error", Icon::Critical);
        open("Average");
        p.dialogs.onBox = nullptr;
        EXPECT_FALSE(p.dialogs.pending());
        EXPECT_FALSE(shownUnderTheBox) << "the box comes before the form";
        EXPECT_FALSE(p.loaded("frmDistributionCenter")) << "closed, without asking";
    }
    EXPECT_EQ(readBytes(record(key)), saved);

    frmDistributionCenter& again = open("Average");
    EXPECT_EQ(again.txtName[0]->text(), "Fort");
    EXPECT_EQ(again.txtName[1]->text(), "Market");
    t::type(*again.txtName[2], "Dock");
    t::click(again.cmdSubmit);
    EXPECT_NE(readBytes(record(key)).find("$Fort$$$Market$$$Dock$"), std::string::npos);
}

}  // namespace
}  // namespace closingtest
