// An output folder on a stick (a mount of its own), chosen with "Change file
// path": White Form 1001's Final Submit writes its documents there; the stick
// taken out with its mount point left behind as an empty folder of the
// computer's disk, Final Submit is refused as for a folder not found, naming
// it, and nothing is written; the stick put back, the next Final Submit lands
// on it. Once with a stick stood in by the mount table (any machine), once
// with an exFAT stick (root and FUSE).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "forms/white/frmavg.h"
#include "platform/files.h"
#include "platform/files_faults.h"
#include "shell/dlgGetPath.h"
#include "support/sharemount.h"
#include "ui/input.h"
#include "whole_program.h"

namespace {

namespace fs = std::filesystem;
namespace t = ui::testing;

const apptest::Return kAverage{"1001", "GreenAcre@JD26", ""};

struct Member : apptest::MemberAtDesk {
    std::string stick = root.path() + "/media/USB STICK";

    Member() { fs::create_directories(stick); }

    // Change file path, the stick's folder chosen, Set Path.
    void chooseTheStick() {
        t::menu(form("frmMainmdi").control<ui::Menu>("mnuchangepath"));
        auto& dlg = app.form<shell::dlgGetPath>();
        app.dispatch([&] { ui::user::chooseDir(dlg.control<ui::DirList>("Dir1"), stick); });
        t::click(dlg.control<ui::CommandButton>("cmdSetPath"));
    }
    // 1001 opened (its set restored where one was saved) and filled where it
    // was not.
    forms::frmavg& opened() {
        openWhite(kAverage);
        auto& f = dynamic_cast<forms::frmavg&>(*app.loadedForm("frmavg"));
        if (!f.txtpubdays.text().empty()) return f;  // its set restored
        t::type(f.txtpubdays, "26");
        t::type(f.txtAvgCircForPubTown, "1000");
        t::type(f.txtAvgCircForState, "500");
        t::click(f.cmdTownOfPubSubmit);
        t::choose(f.cmbSelectZone, "Southern Zone");
        t::focus(f.cmbSelectState);
        t::choose(f.cmbSelectState, "Karnataka");
        t::type(f.txtAvgCircForOtherStates, "150");
        t::click(f.cmdSubmitForOtherStates);
        t::click(f.cmdSectionII);
        const auto town = [&](const char* state, const char* district, const char* name, const char* figure) {
            t::choose(f.cmbSec2State, state);
            t::focus(f.cmbSec2District);
            t::choose(f.cmbSec2District, district);
            t::focus(f.cmbSec2Town);
            t::choose(f.cmbSec2Town, name);
            t::type(f.txtSec2AvgCirc, figure);
            t::click(f.cmdAddSec2);
        };
        town("Maharashtra", "Pune", "Pune", "1000");
        town("Maharashtra", "Thane", "Thane", "500");
        town("Karnataka", "Bengaluru Urban", "Bengaluru", "150");
        return f;
    }
    std::vector<std::string> onStick() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(stick)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::vector<std::string> documents() {
        const std::string base = "1001July-December 2026PuneAvg";
        return {base + ".htm", base + "ToPrint.htm", base + "ToPrint.pdf"};
    }
    std::string notFound() const {
        return "The output folder " + stick + " is not found.\r\nPlease choose the output folder with \"Change file path\".";
    }
};

// The walk of the member, with `takeOut` and `putBack` the stick's.
void walk(Member& m, const std::function<void()>& takeOut, const std::function<void()>& putBack) {
    m.chooseTheStick();
    forms::frmavg* f = &m.opened();
    t::click(f->cmdFinalSubmit);
    EXPECT_EQ(m.onStick(), Member::documents()) << "written on the stick";
    for (const std::string& name : m.onStick()) fs::remove(m.stick + "/" + name);

    takeOut();
    ASSERT_TRUE(fs::is_directory(m.stick) && fs::is_empty(m.stick)) << "the mount point left as an empty folder";
    f = &m.opened();
    const auto before = m.files();
    m.yes.boxes.clear();
    t::click(f->cmdFinalSubmit);
    EXPECT_EQ(m.yes.formsAsked(m.notFound()).size(), 1u);
    EXPECT_TRUE(fs::is_empty(m.stick)) << "nothing written on the computer's disk";
    EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written";
    ASSERT_EQ(m.app.loadedForm("frmavg"), f) << "the form stays open with its return";

    putBack();
    m.yes.boxes.clear();
    t::click(f->cmdFinalSubmit);
    EXPECT_EQ(m.yes.formsAsked(m.notFound()).size(), 0u);
    EXPECT_EQ(m.onStick(), Member::documents()) << "the next save on the stick";
}

// The mount table as this process reads it, with the stick's line or without.
std::string mountTable() {
    std::ifstream in("/proc/self/mountinfo", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string escapedForTable(const std::string& path) {
    std::string out;
    for (const char c : path) out += c == ' ' ? std::string("\\040") : std::string(1, c);
    return out;
}

TEST(OutputFolderOnAStick, TakenOutIsRefusedAndPutBackTakesTheNextSave) {
    Member m;
    const std::string table = mountTable();
    const std::string withStick = table + "4242 1 0:4242 / " + escapedForTable(fs::canonical(m.stick).string()) +
                                  " rw,nosuid,nodev relatime - fuseblk /dev/sdz1 rw\n";
    std::optional<platform::faults::ScopedMountTable> mounts;
    mounts.emplace(withStick);
    walk(
        m, [&] { mounts.emplace(table); }, [&] { mounts.emplace(withStick); });
}

// The stick chosen in an earlier run (Set Path keeps the mount it stood on
// beside filepath.txt) and taken out before the program started: the first
// Final Submit is refused; put back, it writes there.
TEST(OutputFolderOnAStick, AStickChosenInAnEarlierRunAndTakenOutSinceIsRefused) {
    Member m;
    const std::string table = mountTable();
    const std::string point = fs::canonical(m.stick).string();
    const std::string withStick =
        table + "4242 1 0:4242 / " + escapedForTable(point) + " rw,nosuid,nodev relatime - fuseblk /dev/sdz1 rw\n";
    std::optional<platform::faults::ScopedMountTable> mounts;
    mounts.emplace(withStick);
    m.chooseTheStick();
    EXPECT_EQ(platform::readLines(m.input("filepathmount.txt")), (std::vector<std::string>{m.stick, point}));
    // Another installation whose record was kept so in an earlier run, on a
    // folder this run has never seen, the stick out as the program starts.
    Member again;
    const std::string againPoint = fs::canonical(again.stick).string();
    platform::writeLines(again.input("filepathmount.txt"), {again.stick, againPoint});
    again.setFilePath(again.stick);
    mounts.emplace(table);
    forms::frmavg& f = again.opened();
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(again.yes.formsAsked(again.notFound()).size(), 1u);
    EXPECT_TRUE(fs::is_empty(again.stick)) << "nothing written on the computer's disk";
    mounts.emplace(table + "4243 1 0:4243 / " + escapedForTable(againPoint) +
                   " rw,nosuid,nodev relatime - fuseblk /dev/sdy1 rw\n");
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(again.onStick(), Member::documents()) << "put back, the save on the stick";
}

// A folder of the computer's disk chosen as the output folder is no stick:
// nothing of the rule refuses it, however often it is used.
TEST(OutputFolderOnAStick, AFolderOfTheDiskIsNeverRefused) {
    Member m;
    m.chooseTheStick();
    for (int round = 0; round < 2; ++round) {
        forms::frmavg& f = m.opened();
        t::click(f.cmdFinalSubmit);
        EXPECT_EQ(m.yes.formsAsked(m.notFound()).size(), 0u);
        EXPECT_EQ(m.onStick(), Member::documents());
    }
}

TEST(OutputFolderOnAStick, AnExfatStickTakenOutIsRefusedAndPutBackTakesTheNextSave) {
    Member m;
    vlmtest::TempFolder images;
    vlmtest::ExfatImage stick(images.path() + "/stick.img", m.stick);
    if (!stick.available()) GTEST_SKIP() << "no exFAT stick here: " << stick.why();
    walk(
        m, [&] { ASSERT_TRUE(stick.takeOut()) << stick.why(); },
        [&] { ASSERT_TRUE(stick.putBack()) << stick.why(); });
}

}  // namespace
