#pragma once
// The whole program's forms over a fresh installation, with an output folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "forms/annexures/register.h"
#include "forms/closing/register.h"
#include "forms/common/held_return.h"
#include "forms/newspaper/register.h"
#include "forms/white/register.h"
#include "forms/yellow/register.h"
#include "platform/clock.h"
#include "shell/shell_test_util.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/testing/testing.h"

namespace ui {
inline void PrintTo(WindowState s, std::ostream* os) {
    *os << (s == WindowState::Normal ? "normal" : s == WindowState::Minimized ? "minimised" : "maximised");
}
}  // namespace ui

namespace apptest {

// Answers every box as a member who says Yes (or No) would: that to a
// question, OK to anything else; keeps each box's text with the active child
// window's name while it was up.
class YesToAll : public ui::Dialogs {
public:
    const ui::Application* app = nullptr;
    ui::Answer reply = ui::Answer::Yes;
    std::vector<std::pair<std::string, std::string>> boxes;  // text, active form
    ui::Answer msgBox(const std::string& text, ui::Buttons buttons, ui::Icon, const std::string&) override {
        const ui::Form* active = app ? app->activeForm() : nullptr;
        boxes.emplace_back(text, active ? active->name() : std::string());
        if (buttons != ui::Buttons::YesNo && buttons != ui::Buttons::YesNoCancel) return ui::Answer::OK;
        // The program's own questions before an exit are answered Yes.
        return text == "Do you want to save the form" ? reply : ui::Answer::Yes;
    }
    // The boxes with this text.
    std::vector<std::string> formsAsked(const std::string& text) const {
        std::vector<std::string> on;
        for (const auto& [t, form] : boxes)
            if (t == text) on.push_back(form);
        return on;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string& deflt) override { return deflt; }
    std::optional<std::string> chooseFolder(const std::string&, const std::string&) override { return std::nullopt; }
};

struct WholeProgram : shelltest::Installation {
    WholeProgram() {
        setFilePath(out + "\r\n");
        forms::registerWhiteForms(app);
        forms::registerYellowForms(app);
        forms::registerClosingForms(app);
        forms::registerAnnexureForms(app);
        forms::registerNewspaperForms(app);
    }

    // Every file of the installation and the output folder, with its bytes.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> all;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root.path()))
            if (e.is_regular_file()) all[e.path().string()] = vlmtest::readBytes(e.path().string());
        return all;
    }

    // Whether every file stands as `before` (what files() gave then) holds it,
    // none written, changed or gone. Where they differ, only the files that
    // differ are told: each by its name in the installation, with its sizes
    // and the first line (the first byte, in a file not of text) that differs.
    ::testing::AssertionResult filesAsBefore(const std::map<std::string, std::string>& before) const {
        const std::map<std::string, std::string> now = files();
        const std::string root = std::filesystem::path(this->root.path()).string() + "/";
        auto named = [&](const std::string& path) {
            return path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
        };
        std::vector<std::string> told;
        auto at = before.begin();
        auto to = now.begin();
        while (at != before.end() || to != now.end()) {
            if (to == now.end() || (at != before.end() && at->first < to->first)) {
                told.push_back(named(at->first) + ": gone (" + std::to_string(at->second.size()) + " bytes)");
                ++at;
            } else if (at == before.end() || to->first < at->first) {
                told.push_back(named(to->first) + ": written (" + std::to_string(to->second.size()) + " bytes)" +
                               firstLine(to->second));
                ++to;
            } else {
                if (at->second != to->second)
                    told.push_back(named(at->first) + ": " + std::to_string(at->second.size()) + " -> " +
                                   std::to_string(to->second.size()) + " bytes" +
                                   firstDifference(at->second, to->second));
                ++at;
                ++to;
            }
        }
        if (told.empty())
            return ::testing::AssertionSuccess() << "all " << now.size() << " files as before";
        ::testing::AssertionResult differ = ::testing::AssertionFailure();
        differ << told.size() << " of the files differ:";
        for (const std::string& line : told) differ << "\n  " << line;
        return differ;
    }

    // The launcher as the certificate dialog leaves it for `certNo`, and its
    // Submit with the edition's first printing centre and, where it asks for
    // one, `circulation`.
    void openThroughLauncher(const std::string& certNo, const std::string& edition,
                             const std::string& circulation = "Average") {
        ui::Form& launcher = *app.formByName("frmForYellow");
        launcher.control<ui::Label>("lblCertNum").setCaption(certNo);
        launcher.control<ui::Label>("lblEdition").setCaption(edition);
        launcher.control<ui::Label>("lblAuditPeriod").setCaption("July-December 2026");
        launcher.control<ui::TextBox>("txtPathToIE").setText(browser());
        launcher.control<ui::TextBox>("txtFormToCall").setText("");
        app.dispatch([&] { launcher.show(); });
        ui::testing::loaded(app, "frmForYellow");  // a launcher that turned the return away is not reached through
        ui::testing::click(launcher.control<ui::OptionButton>("opt1", 0));
        if (auto& circulations = launcher.control<ui::ComboBox>("cmbFor"); circulations.visible())
            ui::testing::choose(circulations, circulation);
        ui::testing::click(launcher.control<ui::CommandButton>("cmdSubmit"));
    }

private:
    // A short piece of a file's text as a line of a message: its characters
    // outside printable ASCII written as \xNN.
    static std::string shown(const std::string& text, size_t from, size_t length) {
        std::string out;
        for (size_t i = from; i < text.size() && i < from + length; ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c >= 0x20 && c < 0x7f) {
                out += static_cast<char>(c);
            } else {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            }
        }
        return out;
    }
    static bool isText(const std::string& bytes) { return bytes.find('\0') == std::string::npos; }
    static std::string firstLine(const std::string& bytes) {
        if (!isText(bytes)) return "";
        return ", begins \"" + shown(bytes, 0, std::min(bytes.find('\n'), size_t{100})) + "\"";
    }
    // Where two versions of a file first differ: the line of a text file, as
    // it was and as it is; the byte of any other.
    static std::string firstDifference(const std::string& was, const std::string& is) {
        const size_t n = std::min(was.size(), is.size());
        const size_t at = std::mismatch(was.begin(), was.begin() + static_cast<std::ptrdiff_t>(n), is.begin()).first -
                    was.begin();
        if (!isText(was) || !isText(is)) return ", first at byte " + std::to_string(at);
        const size_t start = at == 0 ? 0 : was.rfind('\n', at - 1) + 1;  // npos + 1: the first line
        const auto line = [&](const std::string& text) {
            const size_t end = text.find('\n', start);
            const size_t stop = std::min(end == std::string::npos ? text.size() : end, start + 100);
            return "\"" + shown(text, start, stop - start) + "\"";
        };
        const auto lines = std::count(was.begin(), was.begin() + static_cast<std::ptrdiff_t>(start), '\n');
        return ", line " + std::to_string(lines + 1) + " was " + line(was) + ", is " + line(is);
    }
};

// A return as the member opens it: certificate, password and, where the
// certificate has several, the edition.
struct Return {
    const char* certNo;
    const char* password;
    const char* edition;
};

// The main window's menu item and the certificate dialog, passed as a member
// passes them.
inline void certificateDialog(ui::Application& app, const char* item, const Return& r) {
    ui::testing::menu(app.formByName("frmMainmdi")->control<ui::Menu>(item));
    ui::Form* dlg = app.loadedForm("frmAcceptVals");
    // Each step is taken while the dialog stands: one the program has closed
    // leaves the caller to find the form it expected missing.
    const auto stands = [&] { return dlg && app.loadedForm("frmAcceptVals") == dlg; };
    if (!stands()) return;
    auto& submit = dlg->control<ui::CommandButton>("cmdSubmit");
    ui::testing::type(dlg->control<ui::TextBox>("txtCertNum"), r.certNo);
    ui::testing::click(submit);
    if (!stands()) return;
    ui::testing::type(dlg->control<ui::TextBox>("txtPwd"), r.password);
    ui::testing::click(submit);
    if (*r.edition == 0 || !stands()) return;
    for (auto* o : dlg->array<ui::OptionButton>("opt"))
        if (o->caption() == r.edition) ui::testing::click(*o);
    ui::testing::click(submit);
}

// The whole program, and what a member does on its roads.
struct RoadProgram : WholeProgram {
    // The menu item and the certificate dialog, passed as a member passes it.
    void certificateDialog(const char* item, const Return& r) { apptest::certificateDialog(app, item, r); }
    // Forms > Yellow Form, the certificate dialog, and the launcher's first
    // printing centre (average circulation where it asks) and Submit.
    void openYellow(const Return& r) {
        certificateDialog("mnuyellowfrm", r);
        ui::Form* launcher = app.loadedForm("frmForYellow");
        if (!launcher) return;
        ui::testing::click(launcher->control<ui::OptionButton>("opt1", 0));
        if (auto& circulations = launcher->control<ui::ComboBox>("cmbFor"); circulations.visible())
            ui::testing::choose(circulations, "Average");
        ui::testing::click(launcher->control<ui::CommandButton>("cmdSubmit"));
    }
    // Forms > White Form and the certificate dialog.
    void openWhite(const Return& r) { certificateDialog("mnuwhitefrm", r); }

    ui::Form& form(const std::string& name) { return *app.formByName(name); }
    bool shown(const std::string& name) const {
        ui::Form* f = app.loadedForm(name);
        return f && f->visible();
    }
    void show(ui::Form& f) {
        app.dispatch([&] { f.show(); });
    }
    // The return handed to `name` as the form before it on the road hands it
    // on, from the header `from` carries; the form shown.
    ui::Form& handedOn(const std::string& name, const std::string& from) {
        ui::Form& before = form(from);
        const auto header = forms::common::ReturnHeader::of(before)
                                .with("txtPathToIE", browser())
                                .with("lblPubName", before.name() == "FRMNP1" ? "Morning Meridian"
                                                                              : "Green Acre Monthly");
        return shownOrThrow(forms::common::handOverReturn(form(name), header), name);
    }
    // A White return handed over by the certificate dialog; the form shown.
    ui::Form& white(const std::string& name, const std::string& certNo, const std::string& edition,
                    const std::string& row) {
        const forms::common::WhiteHeader header{certNo, "July-December 2026", edition, row, browser()};
        return shownOrThrow(forms::common::handOverReturn(form(name), header), name);
    }

    // How the road brings a form to the return, after the launcher.
    enum class Reach {
        Launcher,    // the launcher's own hand-over; the form is then shown
        FromPage1,   // handed on with page 1's header (the newspaper's closing forms)
        FromOrder,   // handed on with the order's header (the periodical's closing forms)
        FromYellow,  // handed on with the periodical certificate's header (the annexures)
        White,       // the certificate dialog's hand-over of a White return (edition row `whiteRow`)
    };
    // The form brought to the return of `certNo` and `edition` that way (the
    // launcher run first for a Yellow return), shown.
    ui::Form& reach(const std::string& name, Reach how, const std::string& certNo, const std::string& edition,
                    const std::string& whiteRow = "1") {
        switch (how) {
        case Reach::Launcher:
            show(form(name));
            return form(name);
        case Reach::FromPage1:
            return handedOn(name, "FRMNP1");
        case Reach::FromOrder:
            return handedOn(name, "facsimile");
        case Reach::FromYellow:
            return handedOn(name, "frmYellow");
        case Reach::White:
            return white(name, certNo, edition, whiteRow);
        }
        throw std::logic_error("no such road");
    }

private:
    ui::Form& shownOrThrow(ui::Form* to, const std::string& name) {
        if (!to) throw std::logic_error(name + " did not take the return");
        show(*to);
        return *to;
    }
};

// The program on the member's desk: the member's clock fixed on a working
// day of the return's period, every question answered Yes (or as `yes.reply`
// says), and the main window shown.
struct MemberAtDesk : RoadProgram {
    platform::FixedClock clock{platform::DateTime{2027, 1, 10, 9, 30, 0}};
    platform::ScopedClock fixedClock{clock};
    YesToAll yes;

    MemberAtDesk() {
        app.setDialogs(yes);
        yes.app = &app;
        show(form("frmMainmdi"));
    }
};

// A form that holds a return, and the road that brings it to one.
struct FormCase {
    const char* form;
    const char* certNo;
    const char* edition;
    RoadProgram::Reach reach;
};

// Every form that holds a return, on its road.
inline constexpr FormCase kForms[] = {
    {"FRMNP1", "1003", "Lucknow", RoadProgram::Reach::Launcher},
    {"FRMNP2", "1003", "Lucknow", RoadProgram::Reach::Launcher},
    {"FRMNP3", "1003", "Lucknow", RoadProgram::Reach::Launcher},
    {"FRMNP4", "1003", "Lucknow", RoadProgram::Reach::Launcher},
    {"FRMNP5", "1003", "Lucknow", RoadProgram::Reach::Launcher},
    {"FRMNP6", "1003", "Lucknow", RoadProgram::Reach::Launcher},
    {"FRMNP7", "1003", "Lucknow", RoadProgram::Reach::Launcher},
    {"FRMNP71", "1003", "Lucknow", RoadProgram::Reach::Launcher},
    {"facsimile", "1003", "Lucknow", RoadProgram::Reach::Launcher},
    {"facsimile", "1001", "Pune", RoadProgram::Reach::Launcher},
    {"frmYellow", "1001", "Pune", RoadProgram::Reach::Launcher},
    {"frmDistributionCenter", "1003", "Lucknow", RoadProgram::Reach::FromPage1},
    {"frmauditorNP", "1003", "Lucknow", RoadProgram::Reach::FromPage1},
    {"frmYellow2", "1001", "Pune", RoadProgram::Reach::FromOrder},
    {"frmYellow3", "1001", "Pune", RoadProgram::Reach::FromOrder},
    {"frmYellow4", "1001", "Pune", RoadProgram::Reach::FromYellow},
    {"frmYellow5", "1001", "Pune", RoadProgram::Reach::FromYellow},
    {"frmYellow6", "1001", "Pune", RoadProgram::Reach::FromYellow},
    {"frmavg", "1001", "Pune", RoadProgram::Reach::White},
    {"frmMultiple", "1005", "Kolkata", RoadProgram::Reach::White},
};

// A form that holds a return with the box the member types in (an element of
// a control array where `index` is not -1).
struct TypedFormCase {
    const char* form;
    const char* certNo;
    const char* edition;
    RoadProgram::Reach reach;
    const char* box;  // nullptr: the typing is a choice of circulations (frmMultiple)
    int index;
};

// Forms that hold a return, each with a box the member types in.
inline constexpr TypedFormCase kTypedForms[] = {
    {"FRMNP1", "1003", "Lucknow", RoadProgram::Reach::Launcher, "txt_RNI", -1},
    {"FRMNP2", "1003", "Lucknow", RoadProgram::Reach::Launcher, "txt_101_single", -1},
    {"FRMNP3", "1003", "Lucknow", RoadProgram::Reach::Launcher, "txt_single1", -1},
    {"FRMNP5", "1003", "Lucknow", RoadProgram::Reach::Launcher, "txtMisc", -1},
    {"FRMNP6", "1003", "Lucknow", RoadProgram::Reach::Launcher, "txt_12_a", -1},
    {"FRMNP7", "1003", "Lucknow", RoadProgram::Reach::Launcher, "txt_single1", -1},
    {"facsimile", "1003", "Lucknow", RoadProgram::Reach::Launcher, "repName", -1},
    {"facsimile", "1001", "Pune", RoadProgram::Reach::Launcher, "repName", -1},
    {"frmYellow", "1001", "Pune", RoadProgram::Reach::Launcher, "txtPrice", -1},
    {"frmDistributionCenter", "1003", "Lucknow", RoadProgram::Reach::FromPage1, "txtName", 0},
    {"frmauditorNP", "1003", "Lucknow", RoadProgram::Reach::FromPage1, "txtWastagePer", -1},
    {"frmYellow2", "1001", "Pune", RoadProgram::Reach::FromOrder, "txtWastagePer", -1},
    {"frmYellow3", "1001", "Pune", RoadProgram::Reach::FromOrder, "txtName", -1},
    {"frmYellow4", "1001", "Pune", RoadProgram::Reach::FromYellow, "txtPubCoverPrice", -1},
    {"frmYellow5", "1001", "Pune", RoadProgram::Reach::FromYellow, "txtCoverPrice", -1},
    {"frmYellow6", "1001", "Pune", RoadProgram::Reach::FromYellow, "txtName", 0},
    {"frmavg", "1001", "Pune", RoadProgram::Reach::White, "txtpubdays", -1},
    {"frmMultiple", "1005", "Kolkata", RoadProgram::Reach::White, nullptr, -1},
};

// The form of `c` brought to its return from the main window, shown, with
// `boxes` answering from then on.
inline ui::Form& reach(RoadProgram& p, const FormCase& c, ui::Dialogs& boxes) {
    p.show(p.form("frmMainmdi"));
    if (c.reach != RoadProgram::Reach::White) p.openThroughLauncher(c.certNo, c.edition);
    ui::Form& f = p.reach(c.form, c.reach, c.certNo, c.edition, c.form == std::string("frmMultiple") ? "9" : "1");
    p.app.setDialogs(boxes);
    return f;
}

// Whether the member can reach the control: shown, enabled and able to take the focus.
inline bool reachable(const ui::Control& c) {
    return c.effectivelyVisible() && c.effectivelyEnabled() && c.canTakeFocus();
}

}  // namespace apptest
