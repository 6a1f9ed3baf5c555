#pragma once
// What the tests of the closing forms share: the installation copied into a
// fresh program folder with an output folder, the closing forms and the
// launcher registered, stand-ins for the forms around them that are reached by
// name, and the return header as the hand-overs write it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "forms/closing/register.h"
#include "shell/register.h"
#include "shell/yellow_standins.h"
#include "support/grids.h"
#include "support/pdftools.h"
#include "support/testsupport.h"
#include "ui/application.h"
#include "ui/testing/testing.h"

namespace closingtest {

namespace fs = std::filesystem;
namespace t = ui::testing;
using ui::Answer;
using ui::Icon;
using vlmtest::dataRows;
using vlmtest::readBytes;
using vlmtest::writeBytes;
using Strings = std::vector<std::string>;

inline const std::string kPeriod = "July-December 2026";
// The key of the sample periodical 1001 (Pune, printed at Pune, monthly, average).
inline const std::string kKey = "1001" + kPeriod + "PunePuneMonthlyAverage";

inline std::string fixturePath(const std::string& name) {
    return std::string(VLM_FIXTURES_DIR) + "/closing/" + name;
}

// A form that follows a closing form, reached by name: the header it carries.
inline const ui::ControlSpec kHeaderPlan[] = {
    {ui::Kind::Label, "lblCertNum", -1, "", 120, 120, 2400, 285, ""},
    {ui::Kind::Label, "lblAuditPeriod", -1, "", 120, 420, 2400, 285, ""},
    {ui::Kind::Label, "lblEdition", -1, "", 120, 720, 2400, 285, ""},
    {ui::Kind::Label, "lblPrintingCentre", -1, "", 120, 1020, 2400, 285, ""},
    {ui::Kind::Label, "lblFreq", -1, "", 120, 1320, 2400, 285, ""},
    {ui::Kind::Label, "lblCirculationSel", -1, "", 120, 1620, 2400, 285, ""},
    {ui::Kind::Label, "lblPubName", -1, "", 120, 1920, 2400, 285, ""},
    {ui::Kind::TextBox, "txtPathToIE", -1, "", 120, 2220, 2400, 315, "", "visible=0"},
};
template <const char* Name>
class HeaderStandIn : public ui::Form {
public:
    explicit HeaderStandIn(ui::Application& app) : ui::Form(app, Name) { build(kHeaderPlan); }
};
inline constexpr char kYellow5[] = "frmYellow5";
inline constexpr char kDistribution[] = "frmDistributionCenter";
inline constexpr char kNotepad[] = "frmOther";

// Script of boxes that also runs a check when a box with a given text starts.
class WatchingDialogs : public t::ScriptedDialogs {
public:
    std::function<void(const std::string& text)> onBox;
    Answer msgBox(const std::string& text, ui::Buttons b, Icon i, const std::string& title) override {
        if (onBox) onBox(text);
        return t::ScriptedDialogs::msgBox(text, b, i, title);
    }
};

struct Program {
    vlmtest::TempFolder folder{"closing"};
    std::string program = folder.path() + "/program";
    std::string out = folder.path() + "/out";
    WatchingDialogs dialogs;
    ui::Application app{program, dialogs};
    shelltest::BrowserRecorder browser;

    Program() {
        vlmtest::copyInstallation(program);
        fs::create_directories(out);
        writeBytes(input("filepath.txt"), out + "\r\n");
        shell::registerForms(app);
        app.registerForm<shelltest::YellowFormStandIn>("frmYellow");
        app.registerForm<HeaderStandIn<kYellow5>>("frmYellow5");
        app.registerForm<HeaderStandIn<kDistribution>>("frmDistributionCenter");
        app.registerForm<HeaderStandIn<kNotepad>>("frmOther");
        forms::registerClosingForms(app);
    }
    std::string input(const std::string& name) const { return app.inputFolder() + name; }
    std::string output(const std::string& name) const { return out + "/" + name; }

    template <class F>
    F& form(const std::string& name) {
        return dynamic_cast<F&>(*app.formByName(name));
    }
    bool shown(const std::string& name) const {
        ui::Form* f = app.loadedForm(name);
        return f && f->visible();
    }
    bool loaded(const std::string& name) const { return app.loadedForm(name) != nullptr; }
    // A printable copy with the logo's address, which names this program folder, as "LOGO".
    std::string withoutLogo(std::string text) const {
        const std::string logo = "file://" + program + "/inputfiles/vlmlogo.gif";
        if (const size_t at = text.find(logo); at != std::string::npos) text.replace(at, logo.size(), "LOGO");
        return text;
    }
    // The seven header captions and the browser path of a loaded form.
    Strings headerOf(const std::string& form) const {
        Strings out;
        const ui::Form& f = t::loaded(app, form);
        for (const char* n : {"lblCertNum", "lblAuditPeriod", "lblEdition", "lblPrintingCentre", "lblFreq",
                              "lblCirculationSel", "lblPubName"})
            out.push_back(f.control<ui::Label>(n).caption());
        out.push_back(f.control<ui::TextBox>("txtPathToIE").text());
        return out;
    }
    void show(ui::Form& f) {
        app.dispatch([&] { f.show(); });
    }
    // The Submit of a closing form asks this before it writes anything.
    void expectConfirm(Answer a = Answer::Yes) {
        dialogs.expect("Do you want to submit the form?\r\nPlease check all the enteries before submitting the form",
                       "Confirm Submit", Icon::None, a);
    }

    // The return header written into a closing form, as the form before it does.
    void writeHeader(ui::Form& f, const std::string& circulation = "Average", const std::string& browserPath = "") {
        const std::pair<const char*, std::string> header[] = {
            {"lblCertNum", "1001"},        {"lblAuditPeriod", kPeriod}, {"lblEdition", "Pune"},
            {"lblPrintingCentre", "Pune"}, {"lblFreq", "Monthly"},      {"lblCirculationSel", circulation},
            {"lblPubName", "Green Acre Monthly"},
        };
        // The facsimile form carries neither the publication nor the browser in its header.
        for (const auto& [name, value] : header)
            if (f.find(name)) f.control<ui::Label>(name).setCaption(value);
        if (f.find("txtPathToIE")) f.control<ui::TextBox>("txtPathToIE").setText(browserPath);
    }

    // Opens a sample return (1001 unless told) through the launcher as the
    // certificate dialog hands it over, choosing its first printing centre.
    void openThroughLauncher(const std::string& certNo = "1001", const std::string& edition = "Pune") {
        ui::Form& launcher = *app.formByName("frmForYellow");
        launcher.control<ui::Label>("lblCertNum").setCaption(certNo);
        launcher.control<ui::Label>("lblEdition").setCaption(edition);
        launcher.control<ui::Label>("lblAuditPeriod").setCaption(kPeriod);
        launcher.control<ui::TextBox>("txtPathToIE").setText("/usr/bin/xdg-open");
        launcher.control<ui::TextBox>("txtFormToCall").setText("");
        show(launcher);
        t::loaded(app, "frmForYellow");  // a launcher that turned the return away is not reached through
        t::click(launcher.control<ui::OptionButton>("opt1", 0));
        t::click(launcher.control<ui::CommandButton>("cmdSubmit"));
    }
};

}  // namespace closingtest
