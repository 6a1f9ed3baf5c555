#pragma once
// What the tests of the average White Form share: a program folder copied from
// the installation, an output folder, a fixed clock, the form opened as the
// certificate dialog hands it over, and the steps a member takes.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "forms/white/frmMultiple.h"
#include "forms/white/frmavg.h"
#include "forms/white/register.h"
#include "platform/clock.h"
#include "platform/programs.h"
#include "ui/application.h"
#include "support/pdftools.h"
#include "support/grids.h"
#include "support/othercopy.h"
#include "support/testsupport.h"
#include "ui/testing/testing.h"

namespace avgtest {

// The multiple-days form of certificate 1005, Kolkata (row 9 of certedt.txt),
// shown as the certificate dialog hands it over.
inline forms::frmMultiple& showKolkataDayWise(ui::Application& app) {
    auto& m = dynamic_cast<forms::frmMultiple&>(*app.formByName("frmMultiple"));
    m.lblCertNum.setCaption("1005");
    m.txtArrNum.setText("9");
    m.lblTownName.setCaption("Kolkata");
    app.dispatch([&] { m.show(); });
    return m;
}

using vlmtest::pdfText;
using vlmtest::qpdfCheck;
using vlmtest::readBytes;
using vlmtest::ScopedEnv;
using vlmtest::writeBytes;

// A fresh folder for one test, removed with everything in it afterwards.
struct TempFolder : vlmtest::TempFolder {
    TempFolder() : vlmtest::TempFolder("white") {}
};

namespace fs = std::filesystem;
namespace t = ui::testing;
using ui::Answer;
using ui::Icon;


inline std::string fixturePath(const std::string& name) {
    return std::string(VLM_FIXTURES_DIR) + "/white/avg/" + name;
}


// The installation copied into a program folder, its output folder in filepath.txt.
// The PATH is a folder of its own, empty (no browser) until a test puts a
// stand-in there, whatever programs the machine has.
struct Installation {
    TempFolder folder;
    std::string out = folder.path() + "/out";
    std::string bin = folder.path() + "/bin";
    ScopedEnv path{"PATH", bin};

    Installation() {
        fs::copy(fs::path(VLM_SOURCE_DIR) / "data", folder.path(), fs::copy_options::recursive);
        fs::create_directories(out);
        fs::create_directories(bin);
        writeBytes(input("filepath.txt"), out + "\r\n");
    }
    std::string input(const std::string& name) const { return folder.path() + "/inputfiles/" + name; }
    std::string output(const std::string& name) const { return out + "/" + name; }
};

// One sample return: certificate, row of its edition in certedt.txt, edition.
struct Return {
    std::string cert, row, edition;
};
inline const Return kPune{"1001", "1", "Pune"};       // Maharashtra, wzone; threshold 100
inline const Return kLucknow{"1003", "3", "Lucknow"};  // Uttar Pradesh, nzone; a newspaper: 250
inline const std::string kPeriod = "July-December 2026";

// The program with the White forms registered and every box scripted.
struct Program : Installation {
    vlmtest::ProbedDialogs dialogs;  // a probe may run at a box
    platform::FixedClock clock{platform::DateTime{2027, 1, 10, 9, 30, 0}};
    platform::ScopedClock fixedClock{clock};
    ui::Application app{folder.path(), dialogs};

    Program() { forms::registerWhiteForms(app); }

    forms::frmavg* loaded() { return dynamic_cast<forms::frmavg*>(app.loadedForm("frmavg")); }

    // The hand-over of the certificate dialog, then the form is shown.
    forms::frmavg& open(const Return& r = kPune, const std::string& browser = "") {
        auto& f = dynamic_cast<forms::frmavg&>(*app.formByName("frmavg"));
        f.lblCertNum.setCaption(r.cert);
        f.txtArrNum.setText(r.row);
        f.lblTownName.setCaption(r.edition);
        f.txtPathToIE.setText(browser);
        app.dispatch([&] { f.show(); });
        return f;
    }
    std::string base(const Return& r = kPune) const { return input(r.cert + kPeriod + r.edition + "frmavg"); }
};


// A folder of stand-in programs holding a browser that records its arguments
// in browser.log.
inline std::string standInBrowser(const std::string& bin) {
    fs::create_directories(bin);
    const std::string browser = bin + "/xdg-open";
    writeBytes(browser, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + bin + "/browser.log'\n");
    ::chmod(browser.c_str(), 0755);
    return browser;
}

// ---- the member's steps ---------------------------------------------------------

inline void submitSectionI(forms::frmavg& f, const std::string& days, const std::string& town,
                           const std::string& state) {
    t::type(f.txtpubdays, days);
    t::type(f.txtAvgCircForPubTown, town);
    t::type(f.txtAvgCircForState, state);
    t::click(f.cmdTownOfPubSubmit);
}

// Chooses the zone, leaves the zone list for the state list (which fills it),
// chooses the state, types the value and presses "&Add".
inline void addOtherState(forms::frmavg& f, const std::string& zone, const std::string& state,
                          const std::string& value) {
    t::choose(f.cmbSelectZone, zone);
    t::focus(f.cmbSelectState);
    if (!state.empty()) t::choose(f.cmbSelectState, state);
    t::type(f.txtAvgCircForOtherStates, value);
    t::click(f.cmdSubmitForOtherStates);
}

inline void enterSectionII(Program& p, forms::frmavg& f) {
    p.dialogs.expect("Please Check all your enteries before proceeding to Section II. After proceeding to Section "
                     "II you won't be able to change any entry in Section I.",
                     "Section II", Icon::None, Answer::Yes);
    t::click(f.cmdSectionII);
}

// State, district and town as a member picks them: each list is filled when the
// focus leaves the one before.
inline void pickTown(forms::frmavg& f, const std::string& state, const std::string& district,
                     const std::string& town) {
    t::choose(f.cmbSec2State, state);
    t::focus(f.cmbSec2District);
    t::choose(f.cmbSec2District, district);
    t::focus(f.cmbSec2Town);
    t::choose(f.cmbSec2Town, town);
}

inline void addTown(forms::frmavg& f, const std::string& state, const std::string& district, const std::string& town,
                    const std::string& value) {
    pickTown(f, state, district, town);
    t::type(f.txtSec2AvgCirc, value);
    t::click(f.cmdAddSec2);
}

// The row of the town grid that holds the town (0 when none).
inline int townRow(forms::frmavg& f, const std::string& town) {
    for (int r = 1; r < f.MSFlexGrid2.rows(); ++r)
        if (f.MSFlexGrid2.textMatrix(r, 2) == town) return r;
    return 0;
}

// Column 3 ("Difference") of the state's row of the state-difference grid.
inline std::string difference(forms::frmavg& f, const std::string& state) {
    for (int r = 1; r < f.MSFlexGrid3.rows(); ++r)
        if (f.MSFlexGrid3.textMatrix(r, 0) == state) return f.MSFlexGrid3.textMatrix(r, 3);
    return "(none)";
}

inline std::vector<std::string> items(const ui::ListControl& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.listCount(); ++i) out.push_back(list.list(i));
    return out;
}

using vlmtest::dataRows;


}  // namespace avgtest
