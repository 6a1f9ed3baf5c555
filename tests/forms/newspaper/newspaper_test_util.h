#pragma once
// What the tests of the newspaper pages share: the installation copied into a
// fresh program folder with an output folder, the shell, the closing forms and
// the newspaper pages registered, and the launcher driven as the certificate
// dialog leaves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "forms/closing/register.h"
#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/FRMNP2.h"
#include "forms/newspaper/FRMNP3.h"
#include "forms/newspaper/FRMNP4.h"
#include "forms/newspaper/FRMNP5.h"
#include "forms/newspaper/FRMNP6.h"
#include "forms/newspaper/FRMNP7.h"
#include "forms/newspaper/FRMNP71.h"
#include "forms/newspaper/register.h"
#include "shell/register.h"
#include "support/filesize.h"
#include "support/othercopy.h"
#include "support/testsupport.h"
#include "ui/application.h"
#include "ui/testing/testing.h"

namespace newspapertest {

namespace fs = std::filesystem;
namespace t = ui::testing;
using forms::FRMNP1;
using forms::FRMNP2;
using forms::FRMNP3;
using forms::FRMNP4;
using forms::FRMNP5;
using forms::FRMNP6;
using forms::FRMNP7;
using forms::FRMNP71;
using ui::Icon;
using vlmtest::readBytes;
using vlmtest::writeBytes;
using Strings = std::vector<std::string>;

inline const std::string kPeriod = "July-December 2026";
// Sample newspaper 1003, edition Lucknow printed at Lucknow, daily, average.
inline const std::string kKey = "1003" + kPeriod + "LucknowLucknowDailyAverage";


struct Program {
    vlmtest::TempFolder folder{"newspaper"};
    std::string program = folder.path() + "/program";
    std::string out = folder.path() + "/out";
    vlmtest::ProbedDialogs dialogs;  // a probe may run at a box
    std::unique_ptr<ui::Application> appPtr;

    Program() {
        fs::copy(fs::path(VLM_SOURCE_DIR) / "data", program, fs::copy_options::recursive);
        fs::create_directories(out);
        writeBytes(program + "/inputfiles/filepath.txt", out + "\r\n");
        start();
    }
    // Starts the program (again): a new run over the same installation.
    void start() {
        appPtr.reset();
        appPtr = std::make_unique<ui::Application>(program, dialogs);
        shell::registerForms(app());
        forms::registerClosingForms(app());
        forms::registerNewspaperForms(app());
    }
    ui::Application& app() { return *appPtr; }
    std::string input(const std::string& name) const { return program + "/inputfiles/" + name; }
    FRMNP1& page1() { return dynamic_cast<FRMNP1&>(*app().formByName("FRMNP1")); }
    FRMNP2& page2() { return dynamic_cast<FRMNP2&>(*app().formByName("FRMNP2")); }
    FRMNP3& page3() { return dynamic_cast<FRMNP3&>(*app().formByName("FRMNP3")); }
    FRMNP4& page4() { return dynamic_cast<FRMNP4&>(*app().formByName("FRMNP4")); }
    FRMNP5& page5() { return dynamic_cast<FRMNP5&>(*app().formByName("FRMNP5")); }
    FRMNP6& page6() { return dynamic_cast<FRMNP6&>(*app().formByName("FRMNP6")); }
    FRMNP7& page7() { return dynamic_cast<FRMNP7&>(*app().formByName("FRMNP7")); }
    FRMNP71& page71() { return dynamic_cast<FRMNP71&>(*app().formByName("FRMNP71")); }
    // Page 1's saved record of the sample newspaper, without which the launcher restores no later page.
    void page1Record() {
        writeBytes(input(kKey + "NPtemp1.txt"), readBytes(vlmtest::fixturePath("newspaper/NPtemp1.txt")));
    }
    bool shown(const std::string& name) {
        ui::Form* f = app().loadedForm(name);
        return f && f->visible();
    }

    // The launcher as the certificate dialog leaves it for `certNo` and
    // `edition`; Submit with printing centre `centre` (an option's index) and,
    // when the certificate offers one, the circulation `circulation`.
    FRMNP1& openThroughLauncher(const std::string& certNo = "1003", const std::string& edition = "Lucknow",
                                int centre = 0, const std::string& circulation = "") {
        ui::Form& launcher = *app().formByName("frmForYellow");
        launcher.control<ui::Label>("lblCertNum").setCaption(certNo);
        launcher.control<ui::Label>("lblEdition").setCaption(edition);
        launcher.control<ui::Label>("lblAuditPeriod").setCaption(kPeriod);
        launcher.control<ui::TextBox>("txtPathToIE").setText("/usr/bin/xdg-open");
        launcher.control<ui::TextBox>("txtFormToCall").setText("");
        app().dispatch([&] { launcher.show(); });
        t::loaded(app(), "frmForYellow");  // a launcher that turned the return away is not reached through
        t::click(launcher.control<ui::OptionButton>("opt1", centre));
        if (!circulation.empty()) t::choose(launcher.control<ui::ComboBox>("cmbFor"), circulation);
        t::click(launcher.control<ui::CommandButton>("cmdSubmit"));
        return page1();
    }
};

// A list's rows, each its number and cells joined by ":".
inline Strings rows(const ui::ListView& list) {
    Strings out;
    for (int i = 0; i < list.count(); ++i) {
        std::string r = list.item(i).text;
        for (size_t k = 1; k < list.columns().size(); ++k) r += ":" + list.subItem(i, static_cast<int>(k));
        out.push_back(r);
    }
    return out;
}

// While it lives no file may grow past a few bytes, so every write fails (also
// for root, whom a read-only folder would not stop).
class WritesFail {
    vlmtest::FileSizeLimit limit_{16};
};

// Runs a public operation of the page as one event.
inline void run(Program& p, const std::function<void()>& op) { p.app().dispatch(op); }

}  // namespace newspapertest
