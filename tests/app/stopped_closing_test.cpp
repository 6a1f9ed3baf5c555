// A closing that does not go through leaves every form as it stood: the
// program's exit stopped by a row typed above a list and not added, or by a
// save the folder turns away, unloads none of the forms it asked. The
// newspaper's pages, all saved and restored, then walked with Next to page
// 7-1, each save writing what its page was given back (the files compared
// byte for byte); the periodical's Submit after an exit stopped on its
// certificate shows the facsimile order saved for the return. A closing
// stopped by a row says so before anything is saved, and saves nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/busyfolder.h"
#include "support/testsupport.h"
#include "whole_program.h"

namespace {

namespace fs = std::filesystem;
namespace t = ui::testing;

const char* const kConfirmExit = "Do you really want to exit the Application?";
const char* const kSave = "Do you want to save the form";
const char* const kSaved = "Partial Save completed";
const char* const kNotAdded = "The row typed above the list has not been added yet. Add it, or empty its boxes.";

const std::string kPeriod = "July-December 2026";
const std::string kNewspaperKey = "1003" + kPeriod + "LucknowLucknowDailyAverage";
const std::string kMonthlyKey = "1001" + kPeriod + "PunePuneMonthlyAverage";

// The saved pages of the sample newspaper's average, and its facsimile order.
const char* const kPageFiles[] = {
    "NPtemp1.txt",   "NPtemp2.txt",   "NP2_flex1.txt", "NP2_flex2.txt", "NPtemp3.txt",   "NP3_flex1.txt",
    "NP3_flex2.txt", "NP3_flex3.txt", "NPtemp4.txt",   "NP4_flex1.txt", "NP4_flex2.txt", "NP4_flex3.txt",
    "NPtemp5.txt",   "NPtemp6.txt",   "NP6_flex1.txt", "NP6_flex2.txt", "NPtemp7.txt",   "NPtemp71.txt",
    "NP71_flex1.txt", "NPtempfacsimile.txt"};
const char* const kPages[] = {"FRMNP1", "FRMNP2", "FRMNP3", "FRMNP4", "FRMNP5", "FRMNP6", "FRMNP7", "FRMNP71"};

struct Member : apptest::MemberAtDesk {
    ui::Form* loaded(const std::string& name) const { return app.loadedForm(name); }
    // The texts of the boxes shown since the last clear, in order.
    std::vector<std::string> shownBoxes() const {
        std::vector<std::string> texts;
        for (const auto& [text, on] : yes.boxes) texts.push_back(text);
        return texts;
    }
    // The form in front, by name.
    std::string inFront() const {
        const ui::Form* f = app.activeForm();
        return f ? f->name() : std::string();
    }
};

enum class Way { MainCloseBox, FileExit };
const char* nameOf(Way w) { return w == Way::MainCloseBox ? "the main window's close box" : "File > Exit"; }

void exitProgram(Member& m, Way way) {
    if (way == Way::MainCloseBox) t::close(m.form("frmMainmdi"));
    else t::menu(m.form("frmMainmdi").control<ui::Menu>("mnuExit"));
}

// How the exit is stopped.
enum class Stop {
    RowOnPage2,      // a row typed above page 2's first list, Add not pressed
    Page1Refused,    // page 1 changed, its save turned away by the folder
    Page2Refused,    // page 2 changed, its save turned away by the folder
};

struct Case {
    const char* name;
    Stop stop;
    const char* at;  // the page the member is on as they leave
};

const Case kCases[] = {
    {"a row waiting on page 2, the member on page 2", Stop::RowOnPage2, "FRMNP2"},
    {"a row waiting on page 2, the member back on page 1", Stop::RowOnPage2, "FRMNP1"},
    {"page 1's save refused, the member on page 1", Stop::Page1Refused, "FRMNP1"},
    {"page 2's save refused, the member on page 2", Stop::Page2Refused, "FRMNP2"},
    {"page 2's save refused, the member back on page 1", Stop::Page2Refused, "FRMNP1"},
};

// The sample newspaper with every page saved, opened through the launcher:
// every page restored, page 1 in front.
void openSavedNewspaper(Member& m) {
    for (const char* name : kPageFiles)
        fs::copy_file(vlmtest::fixturePath(std::string("newspaper/road/average/") + name), m.input(kNewspaperKey + name),
                      fs::copy_options::overwrite_existing);
    m.openThroughLauncher("1003", "Lucknow");
}

// Next on each page from the one in front until page 7-1 is shown; false
// where a Next did not go on (its box named).
bool nextToTheLastPage(Member& m) {
    for (int guard = 0; guard < 8 && !m.shown("FRMNP71"); ++guard) {
        const std::string on = m.inFront();
        if (on.rfind("FRMNP", 0) != 0) {
            ADD_FAILURE() << on << " in front, no page";
            return false;
        }
        m.yes.boxes.clear();
        t::click(m.form(on).control<ui::CommandButton>("pb_next"));
        if (m.inFront() == on) {
            ADD_FAILURE() << "Next on " << on << " did not go on: " << ::testing::PrintToString(m.shownBoxes());
            return false;
        }
    }
    return m.shown("FRMNP71");
}

// The exit stopped as the case says, then every page walked with Next: every
// saved page comes back and is saved again as it was; the page the member
// changed keeps the change.
TEST(StoppedClosing, EveryPageComesBackAndIsSavedAsItWasAfterAStoppedExit) {
    for (const Case& c : kCases) {
        for (const Way way : {Way::MainCloseBox, Way::FileExit}) {
            SCOPED_TRACE(std::string(c.name) + ", " + nameOf(way));
            Member m;
            openSavedNewspaper(m);
            ASSERT_TRUE(m.shown("FRMNP1"));
            const auto before = m.files();
            ui::Form& one = m.form("FRMNP1");
            ui::Form& two = m.form("FRMNP2");
            if (c.stop == Stop::Page1Refused) {
                t::type(one.control<ui::TextBox>("Txt_remark"), "Checked against the printing orders");
            } else {
                t::click(one.control<ui::CommandButton>("pb_next"));
                ASSERT_TRUE(two.visible());
                if (c.stop == Stop::RowOnPage2) {
                    t::type(two.control<ui::TextBox>("txt_10_single1"), "9");
                    t::type(two.control<ui::TextBox>("txt_10_single2"), "4");
                } else {
                    // Two bands changed, their total as it was.
                    t::type(two.control<ui::TextBox>("txt_101_single"), "250");
                    t::type(two.control<ui::TextBox>("txt_102_single"), "200");
                    t::leave(two.control<ui::TextBox>("txt_102_single"));
                }
                if (c.at == std::string("FRMNP1")) t::click(two.control<ui::CommandButton>("pb_back"));
            }
            ASSERT_EQ(m.inFront(), c.at);
            m.yes.boxes.clear();
            {
                std::optional<vlmtest::FoldersKeptBusy> busy;
                if (c.stop != Stop::RowOnPage2) busy.emplace();
                exitProgram(m, way);
            }
            ASSERT_FALSE(m.app.ended()) << "the exit stopped";
            // The page with the row waiting, or whose save was refused, in front.
            EXPECT_EQ(m.inFront(), c.stop == Stop::Page1Refused ? "FRMNP1" : "FRMNP2");
            if (c.stop == Stop::RowOnPage2) {
                EXPECT_EQ(m.app.focused(), &two.control<ui::TextBox>("txt_10_single1")) << "in the row's box";
            }
            for (const char* page : kPages) EXPECT_NE(m.loaded(page), nullptr) << page << " stays loaded";
            EXPECT_NE(m.loaded("facsimile"), nullptr) << "the facsimile order stays loaded";

            // The member does as told, then walks on.
            if (c.stop == Stop::RowOnPage2) {
                t::type(two.control<ui::TextBox>("txt_10_single1"), "");
                t::type(two.control<ui::TextBox>("txt_10_single2"), "");
            }
            nextToTheLastPage(m);  // the files are compared however far it went

            auto now = m.files();
            // The changed page's record holds the change; everything else is as it was.
            auto changed = [&](const std::string& name, const std::string& typed) {
                const std::string path = m.input(kNewspaperKey + name);
                EXPECT_NE(now[path].find(typed), std::string::npos) << name << " holds the change";
                now[path] = before.at(path);
            };
            if (c.stop == Stop::Page1Refused) changed("NPtemp1.txt", "Checked against the printing orders");
            if (c.stop == Stop::Page2Refused) changed("NPtemp2.txt", "$250$200$");
            // Every saved page saved again as it was, nothing else written.
            std::vector<std::string> differ;
            for (const auto& [path, bytes] : now)
                if (!before.count(path) || before.at(path) != bytes) differ.push_back(path);
            for (const auto& [path, bytes] : before)
                if (!now.count(path)) differ.push_back(path + " (gone)");
            EXPECT_EQ(differ, std::vector<std::string>{});
        }
    }
}

// Yes to the save question with a row waiting above a list: the box about the
// row comes before anything is said to be saved, and nothing is saved; the
// page stays in front with the row in its boxes.
TEST(StoppedClosing, ARowWaitingIsToldBeforeAnythingIsSavedAndNothingIsSaved) {
    for (const Way way : {Way::MainCloseBox, Way::FileExit}) {
        SCOPED_TRACE(nameOf(way));
        Member m;
        openSavedNewspaper(m);
        t::click(m.form("FRMNP1").control<ui::CommandButton>("pb_next"));
        ui::Form& two = m.form("FRMNP2");
        ASSERT_TRUE(two.visible());
        t::type(two.control<ui::TextBox>("txt_101_single"), "444");
        t::leave(two.control<ui::TextBox>("txt_101_single"));
        t::type(two.control<ui::TextBox>("txt_10_single1"), "9");
        t::type(two.control<ui::TextBox>("txt_10_single2"), "4");
        const auto before = m.files();
        m.yes.boxes.clear();
        exitProgram(m, way);
        ASSERT_FALSE(m.app.ended());
        EXPECT_EQ(m.shownBoxes(), (std::vector<std::string>{kConfirmExit, kSave, kNotAdded}));
        EXPECT_EQ(m.yes.formsAsked(kNotAdded), std::vector<std::string>{"FRMNP2"}) << "with the page in front";
        EXPECT_TRUE(m.filesAsBefore(before)) << "nothing saved";
        EXPECT_EQ(m.inFront(), "FRMNP2");
        EXPECT_EQ(m.app.focused(), &two.control<ui::TextBox>("txt_10_single1")) << "in the row's box";
        EXPECT_EQ(two.control<ui::TextBox>("txt_10_single1").text(), "9");
        EXPECT_EQ(two.control<ui::TextBox>("txt_101_single").text(), "444");
        EXPECT_TRUE(dynamic_cast<forms::common::HoldsReturn&>(m.form("FRMNP1")).unsavedWork())
            << "asked again at the next closing";

        // The row added, the next exit saves the page and goes.
        t::click(two.control<ui::CommandButton>("pb_add1"));
        m.yes.boxes.clear();
        exitProgram(m, way);
        EXPECT_TRUE(m.app.ended());
        EXPECT_EQ(m.yes.formsAsked(kSaved), std::vector<std::string>{"FRMNP2"});
        const std::string rows = vlmtest::readBytes(m.input(kNewspaperKey + "NP2_flex1.txt"));
        EXPECT_NE(rows.find("$9$4\""), std::string::npos) << rows;
    }
}

// A row Add would refuse without a word (page 3's trade commission typed, no
// copies through agents), the member back on page 1: the exit's Yes tells
// what the row lacks, naming the box as the page shows it, brings page 3 in
// front with the member in that box, and saves nothing. The copies typed
// there and the row added, the next exit saves the row.
TEST(StoppedClosing, ARowAddWouldRefuseIsToldWhatItLacksWithTheMemberInThatBox) {
    for (const Way way : {Way::MainCloseBox, Way::FileExit}) {
        SCOPED_TRACE(nameOf(way));
        Member m;
        openSavedNewspaper(m);
        t::click(m.form("FRMNP1").control<ui::CommandButton>("pb_next"));
        t::click(m.form("FRMNP2").control<ui::CommandButton>("pb_next"));
        ui::Form& three = m.form("FRMNP3");
        ASSERT_TRUE(three.visible());
        t::type(three.control<ui::TextBox>("txt_single_trade"), "8");
        t::click(three.control<ui::CommandButton>("pb_back"));
        t::click(m.form("FRMNP2").control<ui::CommandButton>("pb_back"));
        ASSERT_EQ(m.inFront(), "FRMNP1");
        const auto before = m.files();
        m.yes.boxes.clear();
        exitProgram(m, way);
        ASSERT_FALSE(m.app.ended());
        const std::string lacks =
            "The row typed above the list has not been added yet, and Add needs a figure other than 0 in "
            "\"Subscription copies distributed through agents @\" under \"[I] Single copy subscription offer(s)\". "
            "Fill it in and add the row, or empty its boxes.";
        EXPECT_EQ(m.shownBoxes(), (std::vector<std::string>{kConfirmExit, kSave, lacks}));
        EXPECT_EQ(m.yes.formsAsked(lacks), std::vector<std::string>{"FRMNP3"}) << "with the page in front";
        EXPECT_TRUE(m.filesAsBefore(before)) << "nothing saved";
        EXPECT_EQ(m.inFront(), "FRMNP3");
        EXPECT_EQ(m.app.focused(), &three.control<ui::TextBox>("txt_single2")) << "in the box the row lacks";
        EXPECT_EQ(three.control<ui::TextBox>("txt_single_trade").text(), "8");

        t::type(three.control<ui::TextBox>("txt_single2"), "4");
        t::click(three.control<ui::CommandButton>("pb_add1"));
        m.yes.boxes.clear();
        exitProgram(m, way);
        EXPECT_TRUE(m.app.ended());
        const std::string rows = vlmtest::readBytes(m.input(kNewspaperKey + "NP3_flex1.txt"));
        EXPECT_NE(rows.find("$4$8\""), std::string::npos) << rows;
    }
}

// The names of the forms loaded, in order.
std::vector<std::string> loadedForms(const Member& m) {
    std::vector<std::string> names;
    for (const ui::Form* f : m.app.forms()) names.push_back(f->name());
    return names;
}

// Another edition opened from the Forms menu (Jaipur) while page 7-1 holds a
// row not added: the hand-over stops at the row, told with page 7-1 in front
// and the member in the row's box; the launcher is back as the member left it
// (hidden, holding the return it held), and no form of the road it did not
// reach stays loaded, so that nothing of Jaipur comes in front later. The
// row emptied, the same opening goes through.
TEST(StoppedClosing, AHandOverStoppedByARowLeavesTheLauncherAsItWasAndNothingOfTheRoadLoaded) {
    for (const bool launcherClosed : {false, true}) {
        SCOPED_TRACE(launcherClosed ? "the launcher closed by its Exit" : "the launcher kept hidden by the road");
        Member m;
        m.openYellow({"1003", "Meridian@JD26", "Lucknow"});
        ASSERT_TRUE(m.shown("FRMNP1"));
        if (launcherClosed) {
            // Opened again, then left by its Exit.
            m.certificateDialog("mnuyellowfrm", {"1003", "Meridian@JD26", "Lucknow"});
            ASSERT_TRUE(m.shown("frmForYellow"));
            t::click(m.form("frmForYellow").control<ui::CommandButton>("cmdExit"));
            ASSERT_EQ(m.loaded("frmForYellow"), nullptr);
        }
        ui::Form& last = m.form("FRMNP71");
        m.show(last);
        t::type(last.control<ui::TextBox>("txt_coverprice"), "6.50");
        ASSERT_EQ(m.loaded("frmForYellow") != nullptr, !launcherClosed);
        ASSERT_FALSE(m.shown("frmForYellow")) << "the newspaper road keeps the launcher hidden";
        const std::vector<std::string> loaded = loadedForms(m);
        const auto before = m.files();
        m.yes.boxes.clear();
        m.openYellow({"1003", "Meridian@JD26", "Jaipur"});
        EXPECT_EQ(m.yes.formsAsked(kNotAdded), std::vector<std::string>{"FRMNP71"});
        EXPECT_TRUE(m.filesAsBefore(before)) << "nothing saved";
        EXPECT_EQ(m.inFront(), "FRMNP71");
        EXPECT_EQ(m.app.focused(), &last.control<ui::TextBox>("txt_coverprice")) << "in the row's box";
        EXPECT_EQ(loadedForms(m), loaded) << "nothing of the road it did not reach";
        if (ui::Form* launcher = m.loaded("frmForYellow")) {
            EXPECT_FALSE(launcher->visible()) << "hidden, as the member left it";
            EXPECT_EQ(launcher->control<ui::Label>("lblEdition").caption(), "Lucknow");
        }
        EXPECT_EQ(m.form("FRMNP1").control<ui::Label>("lblEdition").caption(), "Lucknow");

        // The row emptied, Jaipur opens.
        t::type(last.control<ui::TextBox>("txt_coverprice"), "");
        t::leave(last.control<ui::TextBox>("txt_coverprice"));
        m.yes.boxes.clear();
        m.openYellow({"1003", "Meridian@JD26", "Jaipur"});
        EXPECT_TRUE(m.yes.formsAsked(kNotAdded).empty());
        EXPECT_TRUE(m.shown("FRMNP1"));
        EXPECT_EQ(m.form("FRMNP1").control<ui::Label>("lblEdition").caption(), "Jaipur");
    }
}

// The periodical's certificate owing its auditor list's check, its facsimile
// order closed meanwhile: the hand-over of another periodical stops at the
// check, and leaves the order it did not reach unloaded, the launcher as the
// member left it.
TEST(StoppedClosing, AHandOverStoppedByACheckLoadsNoFormOfTheRoad) {
    Member m;
    m.openYellow({"1001", "GreenAcre@JD26", ""});
    ui::Form& yellow = m.form("frmYellow");
    ASSERT_TRUE(yellow.visible());
    ASSERT_NE(m.loaded("facsimile"), nullptr);
    ASSERT_TRUE(m.app.unload(m.form("facsimile")));
    auto& auditors = yellow.control<ui::ComboBox>("cmbPrinterName");
    t::choose(auditors, "Kapoor Iyer and Co - Mumbai");
    t::leave(auditors);
    t::choose(auditors, "Select an Auditor");
    const std::vector<std::string> loaded = loadedForms(m);
    m.yes.boxes.clear();
    m.openYellow({"1002", "Kaleido@JD26", ""});
    EXPECT_EQ(m.yes.formsAsked("Please select Auditor"), std::vector<std::string>{"frmYellow"});
    EXPECT_EQ(loadedForms(m), loaded) << "nothing of the road it did not reach";
    EXPECT_EQ(m.inFront(), "frmYellow");
    EXPECT_EQ(m.app.focused(), &auditors);
}

// The periodical's certificate changed, the exit stopped by its refused save:
// the facsimile order saved for the return stays with it, and Submit shows it.
TEST(StoppedClosing, ThePeriodicalsSubmitShowsTheSavedFacsimileOrderAfterAStoppedExit) {
    for (const Way way : {Way::MainCloseBox, Way::FileExit}) {
        SCOPED_TRACE(nameOf(way));
        Member m;
        for (const char* suffix : {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                                   "Gridvals.txt", "List.txt", "checkbox.txt", "dtpicker.txt"})
            fs::copy_file(vlmtest::fixturePath(std::string("yellow/entry_set_") + suffix),
                          m.input(kMonthlyKey + "frmYellow" + suffix), fs::copy_options::overwrite_existing);
        vlmtest::writeBytes(m.input(kMonthlyKey + "NPtempfacsimile.txt"),
                           "\"2026-2$1001$Pune$Pune$12/01/2027$Green Acre Monthly$12$$R. Kulkarni$Manager$"
                           "7 Model Colony$$$$kulkarni@example.org\"\r\n");
        m.openYellow({"1001", "GreenAcre@JD26", ""});
        ui::Form& yellow = m.form("frmYellow");
        ASSERT_TRUE(yellow.visible());
        yellow.control<ui::TextBox>("txtPathToIE").setText(m.browser());
        t::type(yellow.control<ui::TextBox>("txtPublRemark"), "Checked against the printing orders");
        t::leave(yellow.control<ui::TextBox>("txtPublRemark"));
        {
            vlmtest::FoldersKeptBusy busy;
            exitProgram(m, way);
        }
        ASSERT_FALSE(m.app.ended());
        ASSERT_EQ(m.yes.formsAsked(kSave), std::vector<std::string>{"frmYellow"});

        m.yes.boxes.clear();
        t::click(yellow.control<ui::CommandButton>("cmdSubmit"));
        ASSERT_TRUE(m.shown("facsimile")) << ::testing::PrintToString(m.shownBoxes());
        ui::Form& order = m.form("facsimile");
        EXPECT_EQ(order.control<ui::Label>("lblCertNum").caption(), "1001");
        EXPECT_EQ(order.control<ui::Label>("lblAuditPeriod").caption(), kPeriod);
        EXPECT_EQ(order.control<ui::TextBox>("yCop").text(), "12");
        EXPECT_EQ(order.control<ui::TextBox>("repName").text(), "R. Kulkarni");
        EXPECT_EQ(order.control<ui::TextBox>("pubName").text(), "Green Acre Monthly");
    }
}

}  // namespace
