// An output folder on a stick (a mount of its own), chosen with "Change file
// path": White Form 1001's Final Submit writes its documents there; the stick
// taken out with its mount point left behind as an empty folder of the
// computer's disk, Final Submit is refused, naming the drive as no longer
// there, and nothing is written; the stick put back, the next Final Submit
// lands on it. Set Path on the empty mount point asks first: No keeps the
// folder and its drive, Yes takes the folder of the disk. An installation
// whose record of the mount predates it is guarded from its first write. Once
// with a stick stood in by the mount table (any machine), once with an exFAT
// stick (root and FUSE). An annexure's Save Data, and the save its page's
// question makes as it closes, are refused the same way.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/annexures/annexure_file.h"
#include "forms/white/frmavg.h"
#include "platform/files.h"
#include "platform/files_faults.h"
#include "shell/dlgGetPath.h"
#include "support/sharemount.h"
#include "support/tablestick.h"
#include "ui/input.h"
#include "whole_program.h"

namespace {

namespace fs = std::filesystem;
namespace t = ui::testing;

const apptest::Return kAverage{"1001", "GreenAcre@JD26", ""};

// Every box answered as YesToAll does, but the question of Set Path on a
// folder whose drive is gone, answered `setAnyway`.
struct Answering : apptest::YesToAll {
    ui::Answer setAnyway = ui::Answer::Yes;
    ui::Answer msgBox(const std::string& text, ui::Buttons buttons, ui::Icon icon,
                      const std::string& title) override {
        const ui::Answer answer = YesToAll::msgBox(text, buttons, icon, title);
        return text.find("Do you want to set it as the output folder all the same?") != std::string::npos ? setAnyway
                                                                                                         : answer;
    }
};

struct Member : apptest::MemberAtDesk {
    std::string stick = root.path() + "/media/USB STICK";
    Answering answering;

    Member() {
        fs::create_directories(stick);
        answering.app = &app;
        app.setDialogs(answering);
    }

    // Change file path, `folder` (the stick's) chosen, Set Path; the question
    // of a drive gone, if asked, answered `answer`.
    void chooseTheStick(ui::Answer answer = ui::Answer::Yes) { choose(stick, answer); }
    void choose(const std::string& folder, ui::Answer answer = ui::Answer::Yes) {
        answering.setAnyway = answer;
        t::menu(form("frmMainmdi").control<ui::Menu>("mnuchangepath"));
        auto& dlg = app.form<shell::dlgGetPath>();
        app.dispatch([&] { ui::user::chooseDir(dlg.control<ui::DirList>("Dir1"), folder); });
        t::click(dlg.control<ui::CommandButton>("cmdSetPath"));
    }
    // The boxes with this text so far.
    size_t told(const std::string& text) const { return answering.formsAsked(text).size(); }
    // The mount record kept beside filepath.txt; none where it is missing.
    std::vector<std::string> mountRecord() const {
        const std::string file = input("filepathmount.txt");
        return fs::exists(file) ? platform::readLines(file) : std::vector<std::string>{};
    }
    // 1001 opened (its set restored where one was saved) and filled where it
    // was not.
    forms::frmavg& opened() {
        openWhite(kAverage);
        auto& f = dynamic_cast<forms::frmavg&>(t::loaded(app, "frmavg"));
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
    std::string driveGone() const {
        return "The output folder " + stick +
               " stood on a drive that is no longer there.\r\nPlease put the drive back, or choose another output "
               "folder with \"Change file path\".";
    }
    std::string setAnyway() const {
        return "The folder " + stick +
               " stood on a drive that is no longer there: the documents would be written on this computer's disk, "
               "not on the drive.\r\nDo you want to set it as the output folder all the same?";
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
    m.answering.boxes.clear();
    t::click(f->cmdFinalSubmit);
    EXPECT_EQ(m.told(m.driveGone()), 1u);
    EXPECT_EQ(m.told(m.notFound()), 0u);
    EXPECT_TRUE(fs::is_empty(m.stick)) << "nothing written on the computer's disk";
    EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written";
    ASSERT_EQ(m.app.loadedForm("frmavg"), f) << "the form stays open with its return";

    putBack();
    m.answering.boxes.clear();
    t::click(f->cmdFinalSubmit);
    EXPECT_EQ(m.told(m.driveGone()), 0u);
    EXPECT_EQ(m.onStick(), Member::documents()) << "the next save on the stick";
}

using vlmtest::escapedForTable;
using vlmtest::mountTable;
using vlmtest::TableStick;

TEST(OutputFolderOnAStick, TakenOutIsRefusedAndPutBackTakesTheNextSave) {
    Member m;
    TableStick stick(m.stick);
    walk(
        m, [&] { stick.takeOut(); }, [&] { stick.putBack(); });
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
    EXPECT_EQ(m.mountRecord(), (std::vector<std::string>{m.stick, point}));
    // Another installation whose record was kept so in an earlier run, on a
    // folder this run has never seen, the stick out as the program starts.
    Member again;
    const std::string againPoint = fs::canonical(again.stick).string();
    platform::writeLines(again.input("filepathmount.txt"), {again.stick, againPoint});
    again.setFilePath(again.stick);
    mounts.emplace(table);
    forms::frmavg& f = again.opened();
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(again.told(again.driveGone()), 1u);
    EXPECT_TRUE(fs::is_empty(again.stick)) << "nothing written on the computer's disk";
    mounts.emplace(table + "4243 1 0:4243 / " + escapedForTable(againPoint) +
                   " rw,nosuid,nodev relatime - fuseblk /dev/sdy1 rw\n");
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(again.onStick(), Member::documents()) << "put back, the save on the stick";
}

// An installation whose filepath.txt names the stick without a record of its
// mount (kept from before the record was, or emptied, or naming another
// folder) is guarded from its first write: a first run writes on the stick
// and records it; the next run, started with the stick out, is refused.
TEST(OutputFolderOnAStick, AnInstallationWithoutTheRecordIsGuardedFromItsFirstWrite) {
    const struct {
        const char* what;
        std::optional<std::vector<std::string>> record;
    } cases[] = {
        {"no record", std::nullopt},
        {"an empty record", std::vector<std::string>{}},
        {"a record of another folder", std::vector<std::string>{"/media/OTHER", "/media/OTHER"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Member first;
        TableStick stick(first.stick);
        fs::remove(first.input("filepathmount.txt"));
        if (c.record) platform::writeLines(first.input("filepathmount.txt"), *c.record);
        first.setFilePath(first.stick);
        t::click(first.opened().cmdFinalSubmit);
        ASSERT_EQ(first.onStick(), Member::documents());
        EXPECT_EQ(first.mountRecord(), (std::vector<std::string>{first.stick, fs::canonical(first.stick).string()}))
            << "recorded at the first write";
        for (const std::string& name : first.onStick()) fs::remove(first.stick + "/" + name);

        // The next start of the installation, with the stick out.
        Member next;
        next.stick = first.stick;
        for (const char* file : {"filepath.txt", "filepathmount.txt"})
            fs::copy_file(first.input(file), next.input(file), fs::copy_options::overwrite_existing);
        stick.takeOut();
        forms::frmavg& f = next.opened();
        const auto before = next.files();
        t::click(f.cmdFinalSubmit);
        EXPECT_EQ(next.told(next.driveGone()), 1u);
        EXPECT_TRUE(fs::is_empty(first.stick)) << "nothing written on the computer's disk";
        EXPECT_TRUE(next.filesAsBefore(before));
    }
}

// The stick's folder chosen again with Set Path while the stick is out:
// asked first. No leaves filepath.txt and the record of its drive as they
// were, the dialog open for another folder, and Final Submit refused still;
// the stick put back, the save lands on it.
void walkSetPathWhileOut(Member& m, const std::function<void()>& takeOut, const std::function<void()>& putBack) {
    m.chooseTheStick();
    t::click(m.opened().cmdFinalSubmit);
    ASSERT_EQ(m.onStick(), Member::documents());
    for (const std::string& name : m.onStick()) fs::remove(m.stick + "/" + name);
    const std::vector<std::string> record = m.mountRecord();

    takeOut();
    const auto before = m.files();
    m.answering.boxes.clear();
    m.chooseTheStick(ui::Answer::No);
    EXPECT_EQ(m.told(m.setAnyway()), 1u);
    EXPECT_EQ(m.told("Path Set"), 0u);
    EXPECT_TRUE(m.filesAsBefore(before)) << "filepath.txt and the record of the drive as they were";
    ASSERT_TRUE(m.app.isLoaded<shell::dlgGetPath>()) << "the dialog open for another folder";
    t::click(m.app.form<shell::dlgGetPath>().control<ui::CommandButton>("CancelButton"));

    forms::frmavg& f = m.opened();
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(m.told(m.driveGone()), 1u);
    EXPECT_TRUE(fs::is_empty(m.stick)) << "nothing written on the computer's disk";

    putBack();
    m.answering.boxes.clear();
    t::click(f.cmdFinalSubmit);
    EXPECT_EQ(m.told(m.driveGone()), 0u);
    EXPECT_EQ(m.onStick(), Member::documents()) << "put back, the save on the stick";
    EXPECT_EQ(m.mountRecord(), record);
}

TEST(OutputFolderOnAStick, SetPathWhileTheStickIsOutAsksAndNoKeepsTheDrive) {
    Member m;
    TableStick stick(m.stick);
    walkSetPathWhileOut(
        m, [&] { stick.takeOut(); }, [&] { stick.putBack(); });
}

// Yes takes the folder left on the computer's disk, recorded as on the disk:
// the saves land there. The stick put back beside it, at "USB STICK1", is
// chosen without a question.
TEST(OutputFolderOnAStick, SetPathWhileTheStickIsOutAnsweredYesTakesTheFolderOfTheDisk) {
    Member m;
    TableStick stick(m.stick);
    m.chooseTheStick();
    stick.takeOut();
    const std::string disk = platform::mountPointOf(m.stick);
    ASSERT_FALSE(disk.empty());
    m.answering.boxes.clear();
    m.chooseTheStick(ui::Answer::Yes);
    EXPECT_EQ(m.told(m.setAnyway()), 1u);
    EXPECT_EQ(m.told("Path Set"), 1u);
    EXPECT_EQ(platform::readLines(m.input("filepath.txt")).front(), m.stick);
    EXPECT_EQ(m.mountRecord(), (std::vector<std::string>{m.stick, disk}));
    t::click(m.opened().cmdFinalSubmit);
    EXPECT_EQ(m.told(m.driveGone()), 0u);
    EXPECT_EQ(m.onStick(), Member::documents()) << "written in the folder of the disk, as the member said";

    const std::string beside = m.stick + "1";
    fs::create_directories(beside);
    stick.mounts.emplace(stick.table + TableStick::line(beside, 4243));
    m.answering.boxes.clear();
    m.choose(beside);
    ASSERT_EQ(m.answering.boxes.size(), 1u);
    EXPECT_EQ(m.answering.boxes[0].first, "Path Set");
    EXPECT_EQ(m.mountRecord(), (std::vector<std::string>{beside, fs::canonical(beside).string()}));
}

// A folder of the computer's disk chosen as the output folder is no stick:
// nothing of the rule refuses it, however often it is used.
TEST(OutputFolderOnAStick, AFolderOfTheDiskIsNeverRefused) {
    Member m;
    m.chooseTheStick();
    for (int round = 0; round < 2; ++round) {
        forms::frmavg& f = m.opened();
        t::click(f.cmdFinalSubmit);
        EXPECT_EQ(m.told(m.notFound()), 0u);
        EXPECT_EQ(m.told(m.driveGone()), 0u);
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

TEST(OutputFolderOnAStick, SetPathWhileAnExfatStickIsOutAsksAndNoKeepsTheDrive) {
    Member m;
    vlmtest::TempFolder images;
    vlmtest::ExfatImage stick(images.path() + "/stick.img", m.stick);
    if (!stick.available()) GTEST_SKIP() << "no exFAT stick here: " << stick.why();
    walkSetPathWhileOut(
        m, [&] { ASSERT_TRUE(stick.takeOut()) << stick.why(); },
        [&] { ASSERT_TRUE(stick.putBack()) << stick.why(); });
}

// 1001's scheme 1 (cover price 40) saved on the stick, opened again from its
// list and changed to 45, the stick taken out: Save Data, and Yes to the
// question the page asks as it closes, are refused with the drive's words;
// nothing is written (the mount point left behind stays empty) and the page
// stays as typed, also after Change file path to a folder of this computer's
// disk (the entry goes back to the file it was read from, whose drive is
// gone). The stick put back, the 45 is saved on it.
void walkAnnexureSaveData(Member& m, const std::function<void()>& takeOut, const std::function<void()>& putBack) {
    const struct {
        const char* what;
        bool closing;     // Yes to the question as the page closes, not Save Data
        bool changePath;  // Change file path to the disk's folder while the page is open
    } ways[] = {
        {"Save Data", false, false},
        {"Yes as the page closes", true, false},
        {"Save Data after Change file path", false, true},
        {"Yes as the page closes after Change file path", true, true},
    };
    const std::string file = m.stick + "/Annexure21001July-December 2026PunePuneMonthlyAverage.txt";
    for (const auto& w : ways) {
        SCOPED_TRACE(w.what);
        m.chooseTheStick();
        m.openYellow(kAverage);
        ui::Form* page = &m.handedOn("frmYellow5", "frmYellow");
        t::type(page->control<ui::TextBox>("txtCoverPrice"), "40");
        t::click(page->control<ui::CommandButton>("cmdSubmit"));
        ASSERT_TRUE(m.shown("frmAfterYellow5"));
        ASSERT_EQ(forms::annexures::readRecords(file, 96).size(), 1u);
        t::dblClickCell(m.app.loadedForm("frmAfterYellow5")->control<ui::Grid>("MSFGAnnexure2"), 1, 0);
        page = m.app.loadedForm("frmYellow5");
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->control<ui::CommandButton>("cmdModify").enabled());
        auto& price = page->control<ui::TextBox>("txtCoverPrice");
        t::type(price, "");
        t::type(price, "45");
        if (w.changePath) m.choose(m.out);
        // The record beside filepath.txt is of the folder it names, whatever Save Data checks.
        const std::vector<std::string> record = m.mountRecord();

        takeOut();
        ASSERT_TRUE(fs::is_directory(m.stick) && fs::is_empty(m.stick)) << "the mount point left as an empty folder";
        const auto before = m.files();
        m.answering.boxes.clear();
        const auto save = [&] {
            if (w.closing)
                t::close(*page);
            else
                t::click(page->control<ui::CommandButton>("cmdModify"));
        };
        save();
        EXPECT_EQ(m.told(m.driveGone()), 1u);
        EXPECT_TRUE(fs::is_empty(m.stick)) << "nothing written on the computer's disk";
        EXPECT_TRUE(m.filesAsBefore(before)) << "nothing written";
        ASSERT_EQ(m.app.loadedForm("frmYellow5"), page) << "the page stays";
        EXPECT_TRUE(page->visible());
        EXPECT_EQ(price.text(), "45");
        EXPECT_TRUE(page->control<ui::CommandButton>("cmdModify").enabled());

        putBack();
        m.answering.boxes.clear();
        save();
        EXPECT_EQ(m.told(m.driveGone()), 0u);
        const auto records = forms::annexures::readRecords(file, 96);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0][14], "45") << "saved on the stick put back";
        EXPECT_EQ(m.mountRecord(), record);
        EXPECT_FALSE(m.app.loadedForm("frmYellow5"));
        m.app.dispatch([&] {
            for (ui::Form* f : m.app.forms())
                if (f->name() != "frmMainmdi") m.app.unload(*f);
        });
        for (const std::string& name : m.onStick()) fs::remove(m.stick + "/" + name);
    }
}

TEST(OutputFolderOnAStick, AnAnnexuresSaveDataWithTheStickOutIsRefused) {
    Member m;
    TableStick stick(m.stick);
    // The stick's files go with it, as they would.
    const std::string away = m.root.path() + "/away";
    fs::create_directories(away);
    const auto move = [](const std::string& from, const std::string& to) {
        for (const auto& e : fs::directory_iterator(from)) fs::rename(e.path(), to + "/" + e.path().filename().string());
    };
    walkAnnexureSaveData(
        m,
        [&] {
            move(m.stick, away);
            stick.takeOut();
        },
        [&] {
            move(away, m.stick);
            stick.putBack();
        });
}

TEST(OutputFolderOnAStick, AnAnnexuresSaveDataWithAnExfatStickOutIsRefused) {
    Member m;
    vlmtest::TempFolder images;
    vlmtest::ExfatImage stick(images.path() + "/stick.img", m.stick);
    if (!stick.available()) GTEST_SKIP() << "no exFAT stick here: " << stick.why();
    walkAnnexureSaveData(
        m, [&] { ASSERT_TRUE(stick.takeOut()) << stick.why(); },
        [&] { ASSERT_TRUE(stick.putBack()) << stick.why(); });
}

}  // namespace
