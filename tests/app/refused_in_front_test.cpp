// A closing's Yes whose save is refused keeps its form in front: the question
// brought the form in sight with another window in front of it, and after the
// box that tells of the refusal the form stays the active one, the member in
// the control they were last in on it (or, where a row waits above a list, in
// the row's box), whichever way out asked: the form's close box, the main
// window's close box, File > Exit, the newspaper's last page's Exit, or a
// hand-over of another return.
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "forms/common/held_return.h"
#include "forms/white/frmMultiple.h"
#include "forms/white/frmavg.h"
#include "platform/files_faults.h"
#include "support/busyfolder.h"
#include "whole_program.h"

namespace {

namespace t = ui::testing;
using Reach = apptest::RoadProgram::Reach;
using platform::faults::ScopedFault;
using platform::faults::Step;

const char* const kSave = "Do you want to save the form";

struct Member : apptest::MemberAtDesk {
    std::string inFront() const {
        const ui::Form* f = app.activeForm();
        return f ? f->name() : std::string();
    }
    std::vector<std::string> shownBoxes() const {
        std::vector<std::string> texts;
        for (const auto& [text, on] : yes.boxes) texts.push_back(text);
        return texts;
    }
};

// While it lives, every file written is refused as the file system refuses a
// file the member may not write; or only the file whose name ends so.
class WritesRefused {
public:
    explicit WritesRefused(std::string endingIn = "")
        : fault_([endingIn = std::move(endingIn)](Step step, const std::string& path) {
              const bool written = step == Step::Journal || step == Step::PutInPlace || step == Step::WriteInPlace;
              const bool named = path.size() >= endingIn.size() &&
                                 path.compare(path.size() - endingIn.size(), endingIn.size(), endingIn) == 0;
              return written && named ? EACCES : 0;
          }) {}

private:
    ScopedFault fault_;
};

// The newspaper of 1003, Lucknow, its distribution centres handed on from
// page 1 and holding a new centre; then 1001's average form opened and
// clicked, in front of the centres: the centres' file
// refused, File > Exit, Yes. The centres come in front for the question and
// stay there after the refusal, the new centre in its boxes and the member
// in the box they typed last.
TEST(RefusedInFront, TheCentresWhoseSaveWasRefusedStayInFrontWithTheKeysInThem) {
    Member m;
    m.openYellow({"1003", "Meridian@JD26", "Lucknow"});
    ASSERT_TRUE(m.shown("FRMNP1"));
    ui::Form& centres = m.handedOn("frmDistributionCenter", "FRMNP1");
    ui::Form& one = m.white("frmavg", "1001", "Pune", "1");
    ASSERT_EQ(m.app.loadedForm("frmDistributionCenter"), &centres);
    ASSERT_EQ(centres.control<ui::Label>("lblEdition").caption(), "Lucknow") << "the centres of Lucknow beside";

    // The member clicks into the centres, types a centre, then clicks the average form.
    m.show(centres);
    auto& name = centres.control<ui::TextBox>("txtName", 0);
    auto& copies = centres.control<ui::TextBox>("txtNoOfCopies", 0);
    t::type(name, "Hazratganj Depot");
    t::type(centres.control<ui::TextBox>("txtAddress", 0), "12 Station Road");
    t::type(copies, "450");
    m.show(one);
    ASSERT_EQ(m.inFront(), "frmavg");

    m.yes.boxes.clear();
    {
        const WritesRefused refused("NPdistcenternp.txt");
        t::menu(m.form("frmMainmdi").control<ui::Menu>("mnuExit"));
    }
    ASSERT_FALSE(m.app.ended());
    EXPECT_EQ(m.yes.formsAsked(kSave), std::vector<std::string>{"frmDistributionCenter"}) << "asked in front";
    const std::vector<std::string> shown = m.shownBoxes();
    ASSERT_EQ(shown.size(), 3u) << ::testing::PrintToString(shown);
    EXPECT_EQ(shown[2].rfind("Error: Permission denied", 0), 0u) << shown[2];
    EXPECT_NE(shown[2].find("NPdistcenternp.txt"), std::string::npos) << shown[2];
    EXPECT_EQ(m.yes.boxes[2].second, "frmDistributionCenter") << "refused in front";

    EXPECT_EQ(m.inFront(), "frmDistributionCenter") << "the centres stay in front after the box";
    EXPECT_TRUE(centres.visible());
    EXPECT_EQ(m.app.focused(), &copies) << "the member in the box they typed last";
    EXPECT_EQ(name.text(), "Hazratganj Depot");
    EXPECT_EQ(copies.text(), "450");
    EXPECT_TRUE(one.visible()) << "the average form stays open behind";

    // Typed on, the centre goes with the next exit's Yes.
    t::type(copies, "460");
    m.yes.boxes.clear();
    t::menu(m.form("frmMainmdi").control<ui::Menu>("mnuExit"));
    EXPECT_TRUE(m.app.ended());
    const std::string record = vlmtest::readBytes(
        m.input("1003July-December 2026LucknowLucknowDailyAverageNPdistcenternp.txt"));
    EXPECT_NE(record.find("Hazratganj Depot"), std::string::npos) << record;
    EXPECT_NE(record.find("460"), std::string::npos) << record;
}

using Case = apptest::TypedFormCase;
constexpr const auto& kForms = apptest::kTypedForms;

enum class Way { CloseBox, MainCloseBox, FileExit, LastPageExit, HandOver };
const char* nameOf(Way w) {
    switch (w) {
    case Way::CloseBox: return "its close box";
    case Way::MainCloseBox: return "the main window's close box";
    case Way::FileExit: return "File > Exit";
    case Way::LastPageExit: return "the Exit of the newspaper's last page";
    case Way::HandOver: return "a hand-over of another return";
    }
    return "";
}

bool white(const Case& c) { return c.reach == Reach::White; }
bool newspaper(const Case& c) { return c.certNo == std::string("1003"); }

// Another return's window, opened beside the form and put in front of it as
// the member clicks it: page 1 of the newspaper beside a White form, the
// average form of 1004 beside any other.
ui::Form& openBeside(Member& m, const Case& c) {
    if (white(c)) {
        m.openThroughLauncher("1003", "Lucknow");
        return m.form("FRMNP1");
    }
    return m.white("frmavg", "1004", "Bhopal", "1");
}

// Leaves the form that way.
void leave(Member& m, ui::Form& f, const Case& c, Way way) {
    switch (way) {
    case Way::CloseBox: t::close(f); return;
    case Way::MainCloseBox: t::close(m.form("frmMainmdi")); return;
    case Way::FileExit: t::menu(m.form("frmMainmdi").control<ui::Menu>("mnuExit")); return;
    case Way::LastPageExit: {
        ui::Form& last = m.form("FRMNP71");
        m.show(last);
        t::click(last.control<ui::CommandButton>("pb_exit"));
        return;
    }
    case Way::HandOver:
        if (c.form == std::string("frmavg")) return m.openWhite({"1004", "Lantern@JD26", "Bhopal"});
        if (c.form == std::string("frmMultiple")) return m.openWhite({"1005", "Daybreak@JD26", "Siliguri"});
        if (newspaper(c)) return m.openYellow({"1003", "Meridian@JD26", "Jaipur"});
        return m.openYellow({"1004", "Lantern@JD26", "Bhopal"});
    }
}

// Every form holding typing, another return's window in front of it, each
// way out, the save the Yes makes refused: where the form was asked about,
// it is in front after the refusal, the member in its box with the typing.
TEST(RefusedInFront, EveryFormWhoseSaveWasRefusedStaysInFrontWhicheverWayAsked) {
    for (const Case& c : kForms) {
        for (const Way way : {Way::CloseBox, Way::MainCloseBox, Way::FileExit, Way::LastPageExit, Way::HandOver}) {
            if (way == Way::LastPageExit && !newspaper(c)) continue;
            SCOPED_TRACE(std::string(c.form) + " of " + c.certNo + ", " + nameOf(way));
            Member m;
            ui::Form& f = apptest::reach(m, {c.form, c.certNo, c.edition, c.reach}, m.yes);
            if (way == Way::CloseBox && !f.controlBox()) continue;  // closed by its own buttons only
            ui::TextBox* box = nullptr;
            if (c.box) {
                box = c.index < 0 ? &f.control<ui::TextBox>(c.box) : &f.control<ui::TextBox>(c.box, c.index);
                t::type(*box, "4321");
            } else {
                auto& multiple = dynamic_cast<forms::frmMultiple&>(f);
                t::check(*multiple.chkdays[1]);
                t::click(multiple.cmdSubmitDays);
            }
            const std::string typed = box ? box->text() : std::string();
            ui::Control* in = m.app.focused();
            ASSERT_NE(in, nullptr);
            ui::Form& beside = openBeside(m, c);
            m.show(beside);
            ASSERT_EQ(m.inFront(), beside.name());
            m.yes.boxes.clear();
            {
                const WritesRefused refused;
                leave(m, f, c, way);
            }
            ASSERT_FALSE(m.app.ended());
            ui::Form* kept = m.app.loadedForm(c.form);
            ASSERT_EQ(kept, &f) << "kept";
            if (m.yes.formsAsked(kSave) != std::vector<std::string>{c.form}) {
                // A hand-over that does not reach the form leaves it as it stood.
                EXPECT_EQ(way, Way::HandOver) << ::testing::PrintToString(m.shownBoxes());
                continue;
            }
            EXPECT_EQ(m.yes.boxes.back().second, c.form) << "refused in front: " << m.yes.boxes.back().first;
            EXPECT_EQ(m.inFront(), c.form) << "in front after the box";
            EXPECT_TRUE(f.visible());
            EXPECT_EQ(m.app.focused(), in) << "the member in the control they were in";
            if (box) {
                EXPECT_EQ(box->text(), typed);
            }
        }
    }
}

// A page's row waiting above its list, the page hidden behind page 1 (the
// member went Back), or a White form's other state waiting behind another
// return's window: the form comes in front with the member in the row's box.
TEST(RefusedInFront, ARowWaitingKeepsItsFormInFrontWithTheMemberInTheRowsBox) {
    for (const Way way : {Way::MainCloseBox, Way::FileExit, Way::HandOver}) {
        SCOPED_TRACE(nameOf(way));
        {
            SCOPED_TRACE("page 2, the member back on page 1");
            Member m;
            m.openThroughLauncher("1003", "Lucknow");
            ui::Form& one = m.form("FRMNP1");
            ui::Form& two = m.form("FRMNP2");
            m.app.dispatch([&] {
                two.show();
                one.hide();
            });
            ASSERT_EQ(m.inFront(), "FRMNP2");
            auto& first = two.control<ui::TextBox>("txt_10_single1");
            t::type(first, "9");
            t::type(two.control<ui::TextBox>("txt_10_single2"), "4");
            t::click(two.control<ui::CommandButton>("pb_back"));
            ASSERT_EQ(m.inFront(), "FRMNP1");
            leave(m, two, kForms[1], way);
            ASSERT_FALSE(m.app.ended());
            EXPECT_EQ(m.inFront(), "FRMNP2");
            EXPECT_EQ(m.app.focused(), &first);
        }
        {
            SCOPED_TRACE("the average form's other state, page 1 of the newspaper in front");
            Member m;
            auto& avg = dynamic_cast<forms::frmavg&>(m.white("frmavg", "1001", "Pune", "1"));
            t::type(avg.txtpubdays, "26");
            t::type(avg.txtAvgCircForPubTown, "1000");
            t::type(avg.txtAvgCircForState, "500");
            t::click(avg.cmdTownOfPubSubmit);
            t::choose(avg.cmbSelectZone, "Southern Zone");
            t::leave(avg.cmbSelectZone);
            t::choose(avg.cmbSelectState, "Karnataka");
            t::type(avg.txtAvgCircForOtherStates, "300");
            ui::Form& beside = openBeside(m, kForms[16]);
            m.show(beside);
            ASSERT_EQ(m.inFront(), "FRMNP1");
            m.yes.boxes.clear();
            leave(m, avg, kForms[16], way);
            ASSERT_FALSE(m.app.ended());
            ASSERT_EQ(m.yes.formsAsked(kSave), std::vector<std::string>{"frmavg"});
            EXPECT_EQ(m.inFront(), "frmavg");
            EXPECT_EQ(m.app.focused(), &avg.txtAvgCircForOtherStates) << "in the row's box";
            EXPECT_EQ(avg.txtAvgCircForOtherStates.text(), "300");
        }
    }
}

}  // namespace
