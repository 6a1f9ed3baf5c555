// What a closing saves is what the member sees: whichever way a form holding a
// return leaves, the control the member is in is left first, as a click
// elsewhere would leave it. Over every box, list and picker with a Validate or
// LostFocus handler on every form that holds a return: closing with the focus
// in it saves the same bytes as leaving it first and closing the same way; a
// value a check refuses stops the closing where the check put the member,
// nothing asked or saved. Another return opened through the certificate
// dialog saves what leaving the control first saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/common/held_return.h"
#include "support/pdftools.h"
#include "support/testsupport.h"
#include "whole_program.h"

namespace {

namespace fs = std::filesystem;
namespace t = ui::testing;
using forms::common::HoldsReturn;
using Reach = apptest::RoadProgram::Reach;

struct Program : apptest::RoadProgram {
    apptest::YesToAll yes;
    Program() {
        app.setDialogs(yes);
        yes.app = &app;
    }
    // Every file of the installation and the output folder, by its path in the installation.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> all;
        for (const auto& e : fs::recursive_directory_iterator(root.path()))
            if (e.is_regular_file()) {
                // The installation's own folder, which each program has afresh, named alike.
                std::string bytes = vlmtest::readBytes(e.path().string());
                for (size_t at = bytes.find(root.path()); at != std::string::npos; at = bytes.find(root.path(), at))
                    bytes.replace(at, root.path().size(), "<root>");
                all[fs::relative(e.path(), root.path()).string()] = std::move(bytes);
            }
        return all;
    }
};

// How each form that holds a return is reached on its road.
struct Road {
    const char* certNo;
    const char* edition;
    Reach reach;
};
const std::map<std::string, Road> kRoads = {
    {"FRMNP1", {"1003", "Lucknow", Reach::Launcher}},
    {"FRMNP2", {"1003", "Lucknow", Reach::Launcher}},
    {"FRMNP3", {"1003", "Lucknow", Reach::Launcher}},
    {"FRMNP4", {"1003", "Lucknow", Reach::Launcher}},
    {"FRMNP5", {"1003", "Lucknow", Reach::Launcher}},
    {"FRMNP6", {"1003", "Lucknow", Reach::Launcher}},
    {"FRMNP7", {"1003", "Lucknow", Reach::Launcher}},
    {"FRMNP71", {"1003", "Lucknow", Reach::Launcher}},
    {"facsimile", {"1001", "Pune", Reach::Launcher}},
    {"frmYellow", {"1001", "Pune", Reach::Launcher}},
    {"frmDistributionCenter", {"1003", "Lucknow", Reach::FromPage1}},
    {"frmauditorNP", {"1003", "Lucknow", Reach::FromPage1}},
    {"frmYellow2", {"1001", "Pune", Reach::FromOrder}},
    {"frmYellow3", {"1001", "Pune", Reach::FromOrder}},
    {"frmYellow4", {"1001", "Pune", Reach::FromYellow}},
    {"frmYellow5", {"1001", "Pune", Reach::FromYellow}},
    {"frmYellow6", {"1001", "Pune", Reach::FromYellow}},
    {"frmavg", {"1001", "Pune", Reach::White}},
    {"frmMultiple", {"1005", "Kolkata", Reach::White}},
};

ui::Form& reach(Program& p, const std::string& form) {
    const Road& r = kRoads.at(form);
    p.show(p.form("frmMainmdi"));
    if (r.reach != Reach::White) p.openThroughLauncher(r.certNo, r.edition);
    return p.reach(form, r.reach, r.certNo, r.edition, form == "frmMultiple" ? "9" : "1");
}

// The registered forms that hold a return, each made once in a program of its own.
std::vector<std::string> formsHoldingAReturn() {
    std::vector<std::string> names;
    Program p;
    for (const std::string& name : p.app.registeredForms()) {
        ui::Form* f = p.app.formByName(name);
        if (dynamic_cast<HoldsReturn*>(f)) names.push_back(name);
    }
    return names;
}

TEST(Closing, EveryFormThatHoldsAReturnHasItsRoadHere) {
    for (const std::string& name : formsHoldingAReturn())
        EXPECT_TRUE(kRoads.count(name)) << name << " holds a return: the sweep below must reach it";
}

// Page 7-1's Exit is pressed on page 7-1: the click there leaves the box before
// anything else happens, and the leaving table tries it.
enum class Way { CloseBox, MainCloseBox, FileExit, HandOver };

const char* nameOf(Way w) {
    switch (w) {
    case Way::CloseBox: return "its close box";
    case Way::MainCloseBox: return "the main window's close box";
    case Way::FileExit: return "File > Exit";
    case Way::HandOver: return "a hand-over of another return";
    }
    return "";
}

// Leaves the form that way.
void leave(Program& p, ui::Form& f, Way way) {
    switch (way) {
    case Way::CloseBox: t::close(f); return;
    case Way::MainCloseBox: t::close(p.form("frmMainmdi")); return;
    case Way::FileExit: t::menu(p.form("frmMainmdi").control<ui::Menu>("mnuExit")); return;
    case Way::HandOver: {
        // Another return of the same kind opened as the member opens one.
        const std::string cert = kRoads.at(f.name()).certNo;
        if (f.name() == "frmavg") return p.openWhite({"1004", "Lantern@JD26", "Bhopal"});
        if (f.name() == "frmMultiple") return p.openWhite({"1005", "Daybreak@JD26", "Siliguri"});
        if (cert == "1003") return p.openYellow({"1003", "Meridian@JD26", "Jaipur"});
        return p.openYellow({"1004", "Lantern@JD26", "Bhopal"});
    }
    }
}

// A control the sweep puts a value into: a box, a list or a picker with a
// handler for the focus leaving it, that the member can reach as the form opens.
bool swept(const ui::Control& c) {
    if (!(c.Validate || c.LostFocus)) return false;
    if (!c.effectivelyVisible() || !c.effectivelyEnabled()) return false;
    if (const auto* box = dynamic_cast<const ui::TextBox*>(&c)) return !box->locked();
    if (const auto* combo = dynamic_cast<const ui::ComboBox*>(&c)) return combo->listCount() > 1;
    return dynamic_cast<const ui::DatePicker*>(&c) != nullptr;
}

// Puts the value into the control as the member does, the focus staying in it.
void enter(ui::Control& c, const std::string& value) {
    if (auto* combo = dynamic_cast<ui::ComboBox*>(&c)) {
        const int n = combo->listCount();
        t::choose(*combo, (combo->listIndex() + (value == "abc" ? n - 1 : 1) + n) % n);
        return;
    }
    if (auto* picker = dynamic_cast<ui::DatePicker*>(&c)) {
        platform::DateTime d = picker->value();
        d.day = d.day == 1 ? (value == "abc" ? 3 : 2) : 1;
        t::pick(*picker, d);
        return;
    }
    t::type(dynamic_cast<ui::TextBox&>(c), value);
}

struct Outcome {
    // A check refused the value: it showed its box and kept the member on the
    // form (in the control, or where it put them), or its Validate cancelled.
    bool refused = false;
    std::map<std::string, std::string> files;
    bool loaded = false, ended = false;
    std::string focused;  // the control the member is in after the leaving, on the form
    std::string controlName;
};

// The control the member is in, when it is on `f`.
std::string focusOn(const Program& p, const ui::Form& f) {
    const ui::Control* at = p.app.focused();
    return at && &at->form() == &f ? at->fullName() : std::string();
}

// Whether a box other than the save question was shown after the first `from`.
bool checkShown(const Program& p, size_t from) {
    for (size_t i = from; i < p.yes.boxes.size(); ++i)
        if (p.yes.boxes[i].first != "Do you want to save the form" &&
            p.yes.boxes[i].first != "Do you really want to exit the Application?")
            return true;
    return false;
}

// One member's run: the form reached, the value put into control number
// `which` of the form's sweep, then, when `leaveFirst`, the control left as a
// click elsewhere leaves it, then the form left that way.
Outcome run(const std::string& form, size_t which, const std::string& value, Way way, bool leaveFirst) {
    Program p;
    ui::Form& f = reach(p, form);
    std::vector<ui::Control*> controls;
    for (ui::Control* c : f.controls())
        if (swept(*c)) controls.push_back(c);
    Outcome o;
    if (which >= controls.size()) return o;
    ui::Control& c = *controls[which];
    o.controlName = c.fullName();
    enter(c, value);
    if (p.app.focused() != &c) {
        // The value moved the focus on by itself: nothing left to leave.
        o.controlName.clear();
        return o;
    }
    if (leaveFirst) {
        p.app.dispatch([&] {
            const bool released = p.app.releaseFocus();
            // Refused: cancelled, or the member sent back to the control or
            // one before it on the form; a check that hands the focus on to a
            // later control lets the member go, a box shown or not.
            const ui::Control* at = p.app.focused();
            o.refused = !released || at == &c || (at && &at->form() == &f && at->tabIndex() <= c.tabIndex());
        });
        o.focused = focusOn(p, f);
        // Told as they go, the member opens another return all the same.
        if (o.refused && way != Way::HandOver) return o;
    }
    if (way == Way::CloseBox && !f.controlBox()) way = Way::MainCloseBox;  // closed by its own buttons only
    const auto before = p.files();
    const size_t boxes = p.yes.boxes.size();
    leave(p, f, way);
    o.files = p.files();
    if (o.files == before) o.files.clear();
    o.loaded = p.app.loadedForm(form) != nullptr;
    o.ended = p.app.ended();
    if (o.loaded && !o.ended) o.focused = focusOn(p, f);
    // A refusal stops the closing before the form is asked about (a Yes that
    // meets a row waiting above a list also keeps the form, nothing saved).
    const bool asked = !p.yes.formsAsked("Do you want to save the form").empty();
    o.refused = o.loaded && !o.ended && o.files.empty() && !o.focused.empty() && checkShown(p, boxes) && !asked;
    if (!o.refused && o.loaded && !o.ended && o.files.empty() && o.focused == o.controlName && !asked)
        o.refused = true;
    return o;
}

// Where two sets of files differ: each path, with the bytes from the first
// difference on.
std::string differences(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b) {
    std::string out;
    std::map<std::string, std::pair<std::string, std::string>> both;
    for (const auto& [path, bytes] : a) both[path].first = bytes;
    for (const auto& [path, bytes] : b) both[path].second = bytes;
    for (const auto& [path, pair] : both) {
        if (pair.first == pair.second) continue;
        size_t at = 0;
        while (at < pair.first.size() && at < pair.second.size() && pair.first[at] == pair.second[at]) ++at;
        out += path + ": \"" + pair.first.substr(at, 60) + "\" / \"" + pair.second.substr(at, 60) + "\"\n";
    }
    return out;
}

size_t sweptCount(const std::string& form) {
    Program p;
    ui::Form& f = reach(p, form);
    size_t n = 0;
    for (ui::Control* c : f.controls()) n += swept(*c);
    return n;
}

// The ways out of a form: each control takes the next in turn, so that every
// way meets boxes of every kind on every form.
const Way kWays[] = {Way::CloseBox, Way::MainCloseBox, Way::FileExit, Way::HandOver};

class ClosingWithTheFocusIn : public ::testing::TestWithParam<std::string> {};

TEST_P(ClosingWithTheFocusIn, ABoxSavesWhatLeavingItFirstSavesAndARefusedValueStopsTheClosing) {
    const std::string form = GetParam();
    const size_t n = sweptCount(form);
    for (size_t i = 0; i < n; ++i) {
        for (const char* value : {"444", "abc"}) {
            const Way way = kWays[(i * 2 + (value[0] == 'a')) % std::size(kWays)];
            const Outcome first = run(form, i, value, way, true);
            if (first.controlName.empty()) continue;
            SCOPED_TRACE(form + ", " + first.controlName + " holding \"" + value + "\", " + nameOf(way));
            const Outcome closed = run(form, i, value, way, false);
            if (way == Way::HandOver) {
                // Leaving for the certificate dialog leaves the control; the
                // hand-over then saves what leaving it first saves.
                EXPECT_EQ(differences(closed.files, first.files), "");
                continue;
            }
            if (first.refused) {
                EXPECT_TRUE(closed.refused) << "the refusal stops the closing, nothing asked";
                EXPECT_TRUE(closed.files.empty()) << "nothing saved";
                EXPECT_FALSE(closed.ended);
                EXPECT_EQ(closed.focused, first.focused) << "the member where the check put them";
                continue;
            }
            EXPECT_FALSE(closed.refused);
            EXPECT_EQ(differences(closed.files, first.files), "")
                << "the closing saved something else than leaving the control first and closing";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Closing, ClosingWithTheFocusIn, ::testing::ValuesIn(formsHoldingAReturn()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The band typed on page 2 with the focus still in its box, the page closed
// with Yes: the return opened again shows the band with its total, as the page
// showed them once the box was left, and page 7-1's Submit prints them so in
// the PDF, the record and the printable copy holding the band.
TEST(Closing, APageClosedWithTheFocusInABoxComesBackWithItsTotal) {
    Program p;
    reach(p, "FRMNP1");
    t::click(p.form("FRMNP1").control<ui::CommandButton>("pb_partial_save"));  // the return's record, which opens it
    ui::Form& page = p.form("FRMNP2");
    p.show(page);
    t::type(page.control<ui::TextBox>("txt_101_single"), "444");
    ASSERT_EQ(p.app.focused(), &page.control<ui::TextBox>("txt_101_single"));
    t::close(page);
    ASSERT_EQ(p.app.loadedForm("FRMNP2"), nullptr);
    EXPECT_EQ(p.yes.formsAsked("Do you want to save the form"), std::vector<std::string>{"FRMNP2"});
    p.yes.boxes.clear();
    p.openThroughLauncher("1003", "Lucknow");
    ui::Form& again = p.form("FRMNP2");
    p.show(again);
    EXPECT_EQ(again.control<ui::TextBox>("txt_101_single").text(), "444");
    EXPECT_EQ(again.control<ui::Label>("lbl_10_total_single").caption(), "444");

    // Page 1's Next asks for an approved auditor before the later pages.
    p.form("FRMNP1").control<ui::ComboBox>("cmbPrinterName").setText("Kapoor Iyer and Co - Pune");
    ui::Form& last = p.form("FRMNP71");
    p.show(last);
    p.app.dispatch([&] { t::click(last.control<ui::CommandButton>("pb_submit")); });
    const std::string key = p.out + "/1003July-December 2026LucknowLucknowDailyAverage";
    ASSERT_TRUE(fs::exists(key + "NPYellow.pdf")) << "asked: " << p.yes.boxes.size();
    EXPECT_NE(vlmtest::readBytes(key + "NPyellow.htm").find("<input type=hidden name=\"nonsubsnrr1\" value=\"444\">"),
              std::string::npos);
    const std::string printable = vlmtest::readBytes(key + "NPtoPrintyellow.htm");
    EXPECT_NE(printable.find("<td>1. 0 to 10% above the NRR</td><td align=right width=120>444</td>"),
              std::string::npos);
    const std::string text = vlmtest::pdfText(key + "NPYellow.pdf");
    const size_t drawn = text.find("1. 0 to 10% above the NRR 444\n");
    ASSERT_NE(drawn, std::string::npos) << text;
    EXPECT_EQ(text.find("Total ", drawn), text.find("Total 444\n", drawn)) << text.substr(drawn, 300);
}

}  // namespace
