#pragma once
// What the tests of the annexure pages share: the installation copied into a
// fresh program folder with an output folder, the annexure and closing forms
// registered, the return header as the hand-overs write it, and the bytes of
// the output folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "forms/annexures/register.h"
#include "forms/closing/register.h"
#include "shell/register.h"
#include "shell/yellow_standins.h"
#include "support/testsupport.h"
#include "ui/application.h"
#include "ui/testing/testing.h"

namespace annexuretest {

namespace fs = std::filesystem;
namespace t = ui::testing;
using ui::Answer;
using ui::Icon;
using vlmtest::readBytes;
using vlmtest::writeBytes;
using Strings = std::vector<std::string>;

inline const std::string kPeriod = "July-December 2026";
// The annexure key of the sample periodical 1001: the circulation always at its end.
inline std::string annexureKey(const std::string& freq = "Monthly", const std::string& circulation = "Average") {
    return "1001" + kPeriod + "PunePune" + freq + circulation;
}

inline std::string fixturePath(const std::string& name) {
    return std::string(VLM_FIXTURES_DIR) + "/annexures/" + name;
}

struct Program {
    vlmtest::TempFolder folder{"annexures"};
    std::string program = folder.path() + "/program";
    std::string out = folder.path() + "/out";
    t::ScriptedDialogs dialogs;
    ui::Application app{program, dialogs};
    shelltest::BrowserRecorder browser;

    Program() {
        fs::copy(fs::path(VLM_SOURCE_DIR) / "data", program, fs::copy_options::recursive);
        fs::create_directories(out);
        writeBytes(input("filepath.txt"), out + "\r\n");
        shell::registerForms(app);
        forms::registerClosingForms(app);
        forms::registerAnnexureForms(app);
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
    void show(ui::Form& f) {
        app.dispatch([&] { f.show(); });
    }

    // The return header written into a page, as the page before it does.
    void writeHeader(ui::Form& f, const std::string& freq = "Monthly", const std::string& browserPath = "",
                     const std::string& circulation = "Average") {
        const std::pair<const char*, std::string> header[] = {
            {"lblCertNum", "1001"},        {"lblAuditPeriod", kPeriod}, {"lblEdition", "Pune"},
            {"lblPrintingCentre", "Pune"}, {"lblFreq", freq},           {"lblCirculationSel", circulation},
            {"lblPubName", "Green Acre Monthly"},
        };
        for (const auto& [name, value] : header) f.control<ui::Label>(name).setCaption(value);
        f.control<ui::TextBox>("txtPathToIE").setText(browserPath);
    }

    // The names in the output folder, sorted.
    Strings outputs() const {
        Strings names;
        for (const auto& e : fs::directory_iterator(out)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A page with the logo's address (which names the test's own folder) as "LOGO".
    std::string page(const std::string& name) const {
        std::string text = readBytes(output(name));
        const std::string logo = "file://" + program + "/inputfiles/vlmlogo.gif";
        for (size_t at; (at = text.find(logo)) != std::string::npos;) text.replace(at, logo.size(), "LOGO");
        return text;
    }
    void expectConfirm(Answer a = Answer::Yes) {
        dialogs.expect("Do you want to submit the form?\r\nPlease check all the enteries before submitting the form",
                       "Confirm Submit", Icon::None, a);
    }
};

// The rows of a grid, each its cells joined by "|".
inline Strings gridRows(const ui::Grid& g) {
    Strings rows;
    for (int r = 0; r < g.rows(); ++r) {
        std::string row;
        for (int c = 0; c < g.cols(); ++c) row += (c ? "|" : "") + g.textMatrix(r, c);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace annexuretest
