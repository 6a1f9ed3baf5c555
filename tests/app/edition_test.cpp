// An edition and a printing centre are matched as a reader matches them: the
// organisation may ship them in another letter case or with blanks at their
// ends, and a return saved part-way under the name as it stood before comes
// back, is finished and sent under one name, on both roads.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/text.h"
#include "forms/white/frmMultiple.h"
#include "forms/white/frmavg.h"
#include "platform/files.h"
#include "support/testsupport.h"
#include "reading_member.h"
#include "whole_program.h"

namespace {

namespace fs = std::filesystem;
namespace t = ui::testing;

using apptest::expectOneName;
using apptest::kLucknowKey;
using apptest::kMonthlyKey;
using apptest::kPageFiles;
using apptest::kPeriod;
using apptest::kSetFiles;
using Member = apptest::ReadingMember;

const char* const kSave = "Do you want to save the form";

using apptest::Return;
using Entry = forms::frmMultiple::Entry;

// How the organisation ships its files after the return was saved part-way.
struct Shipped {
    const char* what;
    const char* file;
    const char* line;  // the edition's or centre's line as shipped before
    const char* now;   // as it is shipped now
};

// ---- the White road: 1001 Pune on frmavg, 1005 Kolkata on frmMultiple ------------------

void avgSectionI(ui::Form& form) {
    auto& f = dynamic_cast<forms::frmavg&>(form);
    t::type(f.txtpubdays, "26");
    t::type(f.txtAvgCircForPubTown, "5000");
    t::type(f.txtAvgCircForState, "2000");
    t::click(f.cmdTownOfPubSubmit);
}

void avgTown(forms::frmavg& f, const std::string& town, const std::string& figure) {
    t::choose(f.cmbSec2State, "Maharashtra");
    t::leave(f.cmbSec2State);
    t::choose(f.cmbSec2District, "Pune");
    t::leave(f.cmbSec2District);
    t::choose(f.cmbSec2Town, town);
    t::type(f.txtSec2AvgCirc, figure);
    t::click(f.cmdAddSec2);
}

// Section II, the town of publication as the area master names it.
void avgSectionII(ui::Form& form, const std::string& pubTown) {
    auto& f = dynamic_cast<forms::frmavg&>(form);
    t::click(f.cmdSectionII);
    avgTown(f, pubTown, "5000");
    avgTown(f, "Baramati", "2000");
}

void multipleFigures(forms::frmMultiple& f, Entry e, const std::string& average, const std::string& weekday) {
    t::type(f.box(0, e), average);
    t::type(f.box(1, e), weekday);
}

void multipleSectionI(ui::Form& form) {
    auto& f = dynamic_cast<forms::frmMultiple&>(form);
    t::check(*f.chkdays[1]);
    t::click(f.cmdSubmitDays);
    multipleFigures(f, Entry::TownOfPub, "5000", "4000");
    t::click(f.cmdTownOfPubSubmit);
    multipleFigures(f, Entry::PubDays, "26", "22");
    t::click(f.cmdSubForNumPubDays);
    t::click(f.cmdSubmitForDates);
    multipleFigures(f, Entry::StateOfPub, "2000", "1500");
    t::click(f.cmdSubForStateOfPub);
}

void multipleTown(forms::frmMultiple& f, const std::string& district, const std::string& town,
                  const std::string& average, const std::string& weekday) {
    t::choose(f.cmbSec2State, "West Bengal");
    t::leave(f.cmbSec2State);
    t::choose(f.cmbSec2District, district);
    t::leave(f.cmbSec2District);
    t::choose(f.cmbSec2Town, town);
    multipleFigures(f, Entry::Section2, average, weekday);
    t::click(f.cmdAddSec2);
}

void multipleSectionII(ui::Form& form, const std::string& pubTown) {
    auto& f = dynamic_cast<forms::frmMultiple&>(form);
    t::click(f.cmdSectionII);
    multipleTown(f, "Kolkata", pubTown, "5000", "4000");
    multipleTown(f, "Howrah", "Howrah", "2000", "1500");
}

struct WhiteRoad {
    const char* form;
    Return r;             // the edition as it stood when the return was saved
    const char* line;     // its line of certedt.txt then
    const char* documents;  // what the documents' names end with before ".htm"
    const char* master;     // the area master of its town of publication
    const char* town;       // the town's line there
    std::function<void(ui::Form&)> sectionI;
    std::function<void(ui::Form&, const std::string& pubTown)> sectionII;
};

const WhiteRoad kWhiteRoads[] = {
    {"frmavg", {"1001", "GreenAcre@JD26", "Pune"}, "1001,Pune,Maharashtra,Pune,wzone", "Avg", "AreaDistMstWest.txt",
     "Maharashtra,Pune,Pune", avgSectionI, avgSectionII},
    {"frmMultiple", {"1005", "Daybreak@JD26", "Kolkata"}, "1005,Kolkata,West Bengal,Kolkata,ezone", "Multi",
     "AreaDistMstEast.txt", "West Bengal,Kolkata,Kolkata", multipleSectionI, multipleSectionII},
};

// The edition in capitals, or with a blank after it.
std::vector<std::string> shippedAs(const std::string& edition) {
    return {core::upperCase(edition), edition + " "};
}

// Section I saved part-way; certedt.txt then ships the edition in capitals or
// with a blank after it: the return opened again shows the saved entries
// under the edition it was saved under, is finished, and its set, record,
// printable copy and PDF all keep that one name.
TEST(EditionAsRead, AWhiteReturnSavedUnderTheEditionAsItStoodComesBackAndIsSentUnderOneName) {
    for (const WhiteRoad& road : kWhiteRoads) {
        for (const std::string& now : shippedAs(road.r.edition)) {
            SCOPED_TRACE(std::string(road.form) + ", certedt.txt says \"" + now + "\"");
            Member m;
            m.dialog("mnuwhitefrm", road.r);
            ASSERT_TRUE(m.shown(road.form));
            road.sectionI(m.form(road.form));
            t::click(m.form(road.form).control<ui::CommandButton>("cmdPartialSave"));
            ASSERT_TRUE(m.app.unload(m.form(road.form)));

            const std::string line = road.line;
            m.ship("certedt.txt", line, road.r.certNo + ("," + now) + line.substr(line.find(',', 5)));
            m.yes.boxes.clear();
            const std::string read(core::trimSpaces(now));
            m.dialog("mnuwhitefrm", {road.r.certNo, road.r.password, read.c_str()});
            ASSERT_TRUE(m.shown(road.form));
            ui::Form& f = m.form(road.form);
            EXPECT_EQ(f.control<ui::Label>("lblTownName").caption(), road.r.edition);
            EXPECT_EQ(f.control<ui::Label>("lblavgpdcir").caption(), "7000") << "the set restored";
            road.sectionII(f, road.r.edition);
            EXPECT_EQ(f.control<ui::Grid>("MSFlexGrid2").rows(), 4) << "the town of publication known";
            t::click(f.control<ui::CommandButton>("cmdFinalSubmit"));

            const std::string key = road.r.certNo + kPeriod + road.r.edition;
            const std::string base = key + road.documents;
            ASSERT_TRUE(fs::exists(m.document(base + ".htm")));
            EXPECT_TRUE(fs::exists(m.document(base + "ToPrint.htm")));
            EXPECT_TRUE(fs::exists(m.document(base + "ToPrint.pdf")));
            EXPECT_NE(vlmtest::readBytes(m.document(base + ".htm"))
                          .find("name=edition type=hidden value=\"" + std::string(road.r.edition) + "\""),
                      std::string::npos);
            expectOneName(m, road.r.certNo, key, key + road.form);
        }
    }
}

// A White return opened with typing not saved, then opened again from the
// certificate dialog while the edition list ships its edition with a blank
// after it: the same return, so the form keeps the typing and asks nothing.
TEST(EditionAsRead, TheSameWhiteReturnOpenedAgainKeepsItsTypingWhateverBlanksTheListGives) {
    Member m;
    m.ship("certedt.txt", "1001,Pune,", "1001,Pune ,Maharashtra,Pune,wzone");
    m.yes.reply = ui::Answer::No;
    m.openWhite({"1001", "GreenAcre@JD26", ""});
    ASSERT_TRUE(m.shown("frmavg"));
    ui::Form* avg = m.app.loadedForm("frmavg");
    t::type(avg->control<ui::TextBox>("txtpubdays"), "26");

    m.openWhite({"1001", "GreenAcre@JD26", ""});
    ASSERT_TRUE(m.shown("frmavg"));
    EXPECT_TRUE(m.yes.formsAsked(kSave).empty()) << "the same return is no other return";
    EXPECT_EQ(t::loaded(m.app, "frmavg").control<ui::TextBox>("txtpubdays").text(), "26");
}

// The area master ships the town of publication with a blank after it (or in
// capitals): Section II takes it for the edition's town, and the return is
// sent.
TEST(EditionAsRead, TheTownOfPublicationIsTheEditionAsAReaderReadsIt) {
    for (const WhiteRoad& road : kWhiteRoads) {
        const std::string line = road.town;
        const std::string town = line.substr(line.rfind(',') + 1);
        for (const std::string& now : {town + " ", core::upperCase(town)}) {
            SCOPED_TRACE(std::string(road.form) + ", the town shipped as \"" + now + "\"");
            Member m;
            m.ship(road.master, line, line.substr(0, line.rfind(',') + 1) + now);
            m.dialog("mnuwhitefrm", road.r);
            ASSERT_TRUE(m.shown(road.form));
            ui::Form& f = m.form(road.form);
            road.sectionI(f);
            // The list offers the town as read: without the blank after it.
            road.sectionII(f, std::string(core::trimSpaces(now)));
            EXPECT_EQ(f.control<ui::Grid>("MSFlexGrid2").rows(), 4) << "both towns added";
            m.yes.boxes.clear();
            t::click(f.control<ui::CommandButton>("cmdFinalSubmit"));
            for (const auto& [text, on] : m.yes.boxes)
                EXPECT_EQ(text.find("Town of Publication"), std::string::npos) << text;
            EXPECT_TRUE(fs::exists(m.document(road.r.certNo + kPeriod + road.r.edition + road.documents + ".htm")));
        }
    }
}

// ---- the Yellow road: 1001's periodical, 1003's newspaper ------------------------

// What the organisation ships after 1001's certificate was saved under Pune
// (edition Pune, printing centre Pune).
const Shipped kMonthlyShipped[] = {
    {"the edition in capitals", "certedt.txt", "1001,Pune,", "1001,PUNE,Maharashtra,Pune,wzone"},
    {"the edition with a blank after it", "certedt.txt", "1001,Pune,", "1001,Pune ,Maharashtra,Pune,wzone"},
    {"the centre and its edition otherwise written", "printedat.txt", "1001,Pune,", "1001,PUNE , pune"},
};

// 1001's certificate saved part-way under Pune; the organisation ships its
// files otherwise written: the launcher offers the centre, the certificate
// comes back, is submitted, and its record, printable copy, order and every
// saved file keep the name it was saved under.
TEST(EditionAsRead, APeriodicalSavedUnderTheEditionAsItStoodComesBackAndIsSentUnderOneName) {
    for (const Shipped& shipped : kMonthlyShipped) {
        SCOPED_TRACE(shipped.what);
        Member m;
        for (const char* suffix : kSetFiles)
            fs::copy_file(vlmtest::fixturePath(std::string("yellow/entry_set_") + suffix),
                          m.input(kMonthlyKey + "frmYellow" + suffix));
        m.ship(shipped.file, shipped.line, shipped.now);

        m.yellow({"1001", "GreenAcre@JD26", ""});
        ui::Form* launcher = m.app.loadedForm("frmForYellow");
        ASSERT_TRUE(m.shown("frmYellow")) << "launcher with " << (launcher ? launcher->elements("opt1").size() : 0)
                                          << " centre buttons";
        ui::Form& yellow = m.form("frmYellow");
        EXPECT_EQ(yellow.control<ui::Label>("lblEdition").caption(), "Pune");
        EXPECT_EQ(yellow.control<ui::Label>("lblPrintingCentre").caption(), "Pune");
        EXPECT_EQ(yellow.control<ui::TextBox>("txtPrice").text(), "Rs. 40") << "the set restored";

        yellow.control<ui::TextBox>("txtPathToIE").setText(m.browser());
        t::click(yellow.control<ui::CommandButton>("cmdSubmit"));
        ASSERT_TRUE(fs::exists(m.document(kMonthlyKey + "frmYellowyellow.htm")));
        const std::string record = vlmtest::readBytes(m.document(kMonthlyKey + "frmYellowyellow.htm"));
        EXPECT_NE(record.find("name=edition value=\"Pune\""), std::string::npos);
        EXPECT_NE(record.find("name=printedat value=\"Pune\""), std::string::npos);
        ASSERT_TRUE(m.shown("facsimile"));
        ui::Form& order = m.form("facsimile");
        EXPECT_EQ(order.control<ui::Label>("lblEdition").caption(), "Pune");
        const std::pair<const char*, std::string> entries[] = {{"txtDate", "12/01/2027"}, {"yCop", "2"},
                                                                {"repName", "A. Rao"}, {"repAddr1", "7 Model Colony"},
                                                                {"email", "orders@example.org"}};
        for (const auto& [box, text] : entries) t::type(order.control<ui::TextBox>(box), text);
        t::click(order.control<ui::CommandButton>("cmdSave"));
        EXPECT_TRUE(fs::exists(m.document("1001" + kPeriod + "PunePunefacsimileorderYellow.pdf")));
        EXPECT_TRUE(fs::exists(m.input(kMonthlyKey + "NPtempfacsimile.txt")));
        expectOneName(m, "1001", "1001" + kPeriod + "PunePune", "1001" + kPeriod + "PunePune");
        EXPECT_TRUE(m.yes.formsAsked(kSave).empty());
    }
}

// What the organisation ships after 1003's Lucknow edition was saved (printed
// at Lucknow and Kanpur).
const Shipped kLucknowShipped[] = {
    {"the edition in capitals", "certedt.txt", "1003,Lucknow,", "1003,LUCKNOW,Uttar Pradesh,Lucknow,nzone"},
    {"the edition with a blank after it", "certedt.txt", "1003,Lucknow,", "1003,Lucknow ,Uttar Pradesh,Lucknow,nzone"},
    {"the centre and its edition otherwise written", "printedat.txt", "1003,Lucknow,", "1003,LUCKNOW , lucknow"},
};

// 1003's newspaper saved on every page under Lucknow; the organisation ships
// its files otherwise written: the launcher offers the centres, every page
// and the order come back, the certificate is submitted from page 7-1, and
// its record and every saved file keep the name it was saved under.
TEST(EditionAsRead, ANewspaperSavedUnderTheEditionAsItStoodComesBackAndIsSentUnderOneName) {
    for (const Shipped& shipped : kLucknowShipped) {
        SCOPED_TRACE(shipped.what);
        Member m;
        for (const char* name : kPageFiles)
            fs::copy_file(vlmtest::fixturePath(std::string("newspaper/road/average/") + name),
                          m.input(kLucknowKey + name));
        m.ship(shipped.file, shipped.line, shipped.now);

        m.yellow({"1003", "Meridian@JD26", "Lucknow"});
        ASSERT_TRUE(m.shown("FRMNP1"));
        ui::Form& one = m.form("FRMNP1");
        EXPECT_EQ(one.control<ui::Label>("lblEdition").caption(), "Lucknow");
        EXPECT_EQ(one.control<ui::Label>("lblPrintingCentre").caption(), "Lucknow");
        EXPECT_EQ(one.control<ui::TextBox>("txt_RNI").text(), "UPHIN/1978/31204") << "page 1 restored";
        EXPECT_EQ(m.form("facsimile").control<ui::TextBox>("repName").text(), "S. Mishra") << "the order restored";

        ui::Form& last = m.form("FRMNP71");
        m.show(last);
        m.app.dispatch([&] { t::click(last.control<ui::CommandButton>("pb_submit")); });
        ASSERT_TRUE(fs::exists(m.document(kLucknowKey + "NPyellow.htm")));
        EXPECT_TRUE(fs::exists(m.document(kLucknowKey + "NPYellow.pdf")));
        const std::string record = vlmtest::readBytes(m.document(kLucknowKey + "NPyellow.htm"));
        EXPECT_NE(record.find("name=edition value=\"Lucknow\""), std::string::npos);
        EXPECT_NE(record.find("name=printedat value=\"Lucknow\""), std::string::npos);
        expectOneName(m, "1003", "1003" + kPeriod + "LucknowLucknow", "1003" + kPeriod + "LucknowLucknow");
    }
}

// 1003's pages, list rows, centres and auditor's certificate saved with their
// edition and printing centre fields written otherwise ("LUCKNOW ",
// " lucknow") than the launcher names them: every record is the return's.
TEST(EditionAsRead, ASavedRecordIsTheReturnsWhateverCaseAndBlanksItsFieldsHold) {
    Member m;
    const std::string was = "$1003$Lucknow$Lucknow$", is = "$1003$LUCKNOW $ lucknow$";
    std::vector<std::string> files(std::begin(kPageFiles), std::end(kPageFiles));
    files.insert(files.end(), {"NPdistcenternp.txt", "NPauditornp.txt"});
    for (const std::string& name : files) {
        std::string bytes = vlmtest::readBytes(vlmtest::fixturePath("newspaper/road/average/" + name));
        for (size_t at = bytes.find(was); at != std::string::npos; at = bytes.find(was, at + is.size()))
            bytes.replace(at, was.size(), is);
        vlmtest::writeBytes(m.input(kLucknowKey + name), bytes);
    }
    m.yellow({"1003", "Meridian@JD26", "Lucknow"});
    ASSERT_TRUE(m.shown("FRMNP1"));
    EXPECT_EQ(m.form("FRMNP1").control<ui::TextBox>("txt_RNI").text(), "UPHIN/1978/31204") << "page 1's record";
    EXPECT_GT(m.form("FRMNP2").control<ui::ListView>("listview1").count(), 0) << "page 2's list rows";
    ui::Form& centres = m.handedOn("frmDistributionCenter", "FRMNP1");
    EXPECT_EQ(centres.control<ui::TextBox>("txtName", 0).text(), "Charbagh Depot");
    ui::Form& auditor = m.handedOn("frmauditorNP", "FRMNP1");
    EXPECT_EQ(auditor.control<ui::TextBox>("txtWastagePer").text(), "2.5");
}

}  // namespace
