#pragma once
// What the shell's tests share: a fresh installation copied from data/, a PATH
// holding only stand-in programs, and stand-in forms for the hand-overs.
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "forms/common/documents.h"
#include "platform/files.h"
#include "platform/password.h"
#include "shell/register.h"
#include "support/tablestick.h"
#include "support/testsupport.h"
#include "ui/application.h"
#include "ui/testing/testing.h"

namespace shelltest {

namespace fs = std::filesystem;

using vlmtest::readBytes;
using vlmtest::writeBytes;
using vlmtest::ScopedEnv;


// A fresh folder for one test, removed with everything in it afterwards.
struct TempFolder : vlmtest::TempFolder {
    TempFolder() : vlmtest::TempFolder("shell") {}
};

// The installation of data/ in a fresh program folder, an output folder, a home
// folder and a folder of stand-in programs that is the whole PATH. The stand-in
// browser (xdg-open) records each start in bin/xdg-open.log.
struct Installation {
    TempFolder root;
    std::string program = root.path() + "/program";
    std::string bin = root.path() + "/bin";
    std::string home = root.path() + "/home";
    std::string out = root.path() + "/out";
    ScopedEnv path{"PATH", bin};
    ScopedEnv homeEnv{"HOME", home};
    ui::testing::ScriptedDialogs dialogs;
    ui::Application app{program, dialogs};

    Installation() {
        fs::copy(std::string(VLM_SOURCE_DIR) + "/data", program, fs::copy_options::recursive);
        for (const auto& dir : {bin, home, out}) fs::create_directories(dir);
        addProgram("xdg-open", "printf '%s\\n' \"$@\" >> '" + bin + "/xdg-open.log'\n");
        shell::registerForms(app);
        dialogs.watch(app);
    }

    std::string input(const std::string& name) const { return app.inputFolder() + name; }
    std::string browser() const { return bin + "/xdg-open"; }
    void removeBrowser() const { fs::remove(browser()); }

    // An executable shell script in the stand-in programs' folder.
    void addProgram(const std::string& name, const std::string& body) const {
        const std::string file = bin + "/" + name;
        writeBytes(file, "#!/bin/sh\n" + body);
        ::chmod(file.c_str(), 0755);
    }

    // filepath.txt holding exactly `text`.
    void setFilePath(const std::string& text) const { writeBytes(input("filepath.txt"), text); }

    // Appends lines to a text file of the installation (CR LF, code page kept).
    static void appendLines(const std::string& file, const std::vector<std::string>& lines) {
        auto all = platform::readLines(file);
        all.insert(all.end(), lines.begin(), lines.end());
        platform::writeLines(file, all);
    }

    // A member with its editions and a password for the current period (pwdate 15/01/2027).
    void addMember(const std::string& certNo, const std::string& password, const std::vector<std::string>& editions) {
        appendLines(input("validmem.txt"), {certNo + ",Test Weekly,1 Road,Test Press,Weekly,2001,Weekly,English,,"});
        std::vector<std::string> rows;
        for (const auto& e : editions) rows.push_back(certNo + "," + e + ",Some State,Some District,nzone");
        if (!rows.empty()) appendLines(input("certedt.txt"), rows);
        appendLines(input("passwords.txt"),
                    {certNo + "#15/01/2027#" + platform::makePasswordVerifier(password)});
    }
};

// The output folder on a stick (vlmtest::TableStick), chosen as Set Path
// chooses it: filepath.txt names it and the mount it stands on is
// remembered. Taken out, its mount point is left behind as an empty folder of
// the computer's disk; put back, its files are there again.
struct OutputStick {
    std::string folder;
    std::string aside = folder + " (out)";
    vlmtest::TableStick drive{(fs::create_directories(folder), folder)};

    OutputStick(const Installation& inst, ui::Application& app) : folder(inst.root.path() + "/media/USB STICK") {
        inst.setFilePath(folder);
        forms::common::rememberOutputFolder(app, folder);
    }
    void takeOut() {
        fs::rename(folder, aside);
        fs::create_directory(folder);
        drive.takeOut();
    }
    void putBack() {
        fs::remove(folder);
        fs::rename(aside, folder);
        drive.putBack();
    }
    // The box of every road that meets the folder with the stick out.
    std::string driveGone() const {
        return "The output folder " + folder +
               " stood on a drive that is no longer there.\r\nPlease put the drive back, or choose another output "
               "folder with \"Change file path\".";
    }
};

// The White Form as the certificate dialog sees it: its four hand-over controls.
inline const ui::ControlSpec kWhitePlan[] = {
    {ui::Kind::Label, "lblCertNum", -1, "", 120, 120, 2400, 285, ""},
    {ui::Kind::TextBox, "txtArrNum", -1, "", 120, 480, 2400, 315, "", "visible=0"},
    {ui::Kind::Label, "lblTownName", -1, "", 120, 840, 2400, 285, ""},
    {ui::Kind::TextBox, "txtPathToIE", -1, "", 120, 1200, 2400, 315, "", "visible=0"},
};

template <const char* Name>
class WhiteStandIn : public ui::Form {
public:
    explicit WhiteStandIn(ui::Application& app) : ui::Form(app, Name) { build(kWhitePlan); }
};
inline constexpr char kAvg[] = "frmavg";
inline constexpr char kMultiple[] = "frmMultiple";
using AvgStandIn = WhiteStandIn<kAvg>;
using MultipleStandIn = WhiteStandIn<kMultiple>;

// The Yellow launcher as the certificate dialog sees it.
class YellowStandIn : public ui::Form {
public:
    explicit YellowStandIn(ui::Application& app) : ui::Form(app, "frmForYellow") {
        static const ui::ControlSpec plan[] = {
            {ui::Kind::Label, "lblCertNum", -1, "", 120, 120, 2400, 285, ""},
            {ui::Kind::Label, "lblEdition", -1, "", 120, 480, 2400, 285, ""},
            {ui::Kind::TextBox, "txtPathToIE", -1, "", 120, 840, 2400, 315, "", "visible=0"},
            {ui::Kind::TextBox, "txtFormToCall", -1, "", 120, 1200, 2400, 315, "", "visible=0"},
            {ui::Kind::Label, "lblAuditPeriod", -1, "", 120, 1560, 2400, 285, "", "visible=0"},
        };
        build(plan);
    }
};

inline void registerStandIns(ui::Application& app) {
    app.registerForm<AvgStandIn>("frmavg");
    app.registerForm<MultipleStandIn>("frmMultiple");
    app.registerForm<YellowStandIn>("frmForYellow");
}

}  // namespace shelltest
