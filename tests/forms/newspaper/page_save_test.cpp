// A later page's save is one unit: page 2's record and its two list-row files
// all new, or all as they were, whatever cuts the save short (a crash of the
// copy saving, another copy keeping the folder busy, a file that cannot be put
// in place), and the member told of a save not made once the folder is free.
// A page's own restore kept from a busy folder leaves no page open to save.
#include <map>

#include "platform/files_faults.h"
#include "support/busyfolder.h"
#include "support/crashes.h"
#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

namespace faults = platform::faults;

const Strings kPageFiles = {kKey + "NPtemp2.txt", kKey + "NP2_flex1.txt", kKey + "NP2_flex2.txt"};

// Page 2 holding the entries `v`: one row in each list and a band figure,
// typed by the member.
void enter(FRMNP2& f, const std::string& v) {
    f.listview1.clear();
    f.listview1.addItem("1", {v, v});
    f.ListView2.clear();
    f.ListView2.addItem("1", {v, "3"});
    if (v == "22") f.ListView2.addItem("2", {v, "4"});
    t::type(f.txt_101_single, v);
}

// What page 2 shows of its record and its rows.
Strings shown(const FRMNP2& f) {
    Strings out = {f.txt_101_single.text()};
    for (const ui::ListView* list : {&f.listview1, &f.ListView2})
        for (const std::string& row : rows(*list)) out.push_back(row);
    return out;
}

// The page's files, and whether anything hidden stands beside them.
struct Saved {
    std::map<std::string, std::string> files;
    bool hidden = false;
    bool operator==(const Saved&) const = default;
};
void PrintTo(const Saved& s, std::ostream* os) {
    for (const auto& [name, bytes] : s.files) *os << name << ": " << ::testing::PrintToString(bytes) << "\n";
    if (s.hidden) *os << "and hidden files beside them";
}
Saved savedNow(Program& p) {
    Saved s;
    for (const std::string& name : kPageFiles) s.files[name] = fs::exists(p.input(name)) ? readBytes(p.input(name)) : "-";
    for (const auto& e : fs::directory_iterator(p.app().inputFolder()))
        if (e.path().filename().string().front() == '.') s.hidden = true;
    return s;
}

class PageSave : public ::testing::Test {
protected:
    Program p;

    // The certificate opened (again, in a new run of the program when
    // `anotherRun`): page 2 as the restore leaves it.
    FRMNP2& open(bool anotherRun = false) {
        if (anotherRun) p.start();
        p.openThroughLauncher();
        return p.page2();
    }
    // Page 2 saved with `v` by Partial Save.
    void saveWith(FRMNP2& f, const std::string& v) {
        p.app().dispatch([&] { f.show(); });
        enter(f, v);
        p.dialogs.expect("Data Saved !", "prjVLM", Icon::None);
        t::click(f.pb_partial_save);
    }
    void SetUp() override { p.page1Record(); }
};

// Another copy killed before each step of its save of page 2 (11 -> 22): the
// page comes back whole as saved before (or, killed once that save was done,
// as saved then), never the record of one save with the rows of another, and
// nothing is left beside the page's files.
TEST_F(PageSave, ACopyKilledAtEveryStepLeavesThePageWholeAsBeforeOrAsSaved) {
    saveWith(open(), "11");
    const Saved saved11 = savedNow(p);
    const Strings shown11 = shown(open(true));
    // The other copy's save, as it is when nothing cuts it short.
    FRMNP2& other = open(true);
    p.app().dispatch([&] { other.show(); });
    enter(other, "22");
    ASSERT_TRUE(other.SavePage());
    const Saved saved22 = savedNow(p);
    const Strings shown22 = shown(open(true));
    ASSERT_NE(saved11, saved22);
    ASSERT_NE(shown11, shown22);
    for (const auto& [name, bytes] : saved11.files) writeBytes(p.input(name), bytes);
    for (int n = 1;; ++n) {
        SCOPED_TRACE("the other copy killed at step " + std::to_string(n));
        FRMNP2& f = open(true);
        ASSERT_EQ(shown(f), shown11);
        p.app().dispatch([&] { f.show(); });
        const vlmtest::CrashRun run = vlmtest::runKilledAtStep(n, [&] {
            enter(f, "22");
            if (!f.SavePage()) throw std::runtime_error("not saved");
        });
        const bool done = !run.killed || run.steps.back() == faults::Step::Tidy;
        EXPECT_EQ(shown(open(true)), done ? shown22 : shown11);
        EXPECT_EQ(savedNow(p), done ? saved22 : saved11);
        if (!run.killed) break;
        ASSERT_LT(n, 100);
        // Page 2 as saved before, for the next copy to save over.
        for (const auto& [name, bytes] : saved11.files) writeBytes(p.input(name), bytes);
    }
}

// Another copy keeps the input folder busy when this copy's save of page 2
// asks for its lock, before the first file or any later one: nothing of the
// page is written, the member is told that it was not saved, and the page
// keeps the member's entries as not yet saved.
TEST_F(PageSave, AFolderBusyAtAnyFileOfThePageWritesNoneAndTellsTheMember) {
    FRMNP2& f = open();
    saveWith(f, "11");
    const Saved saved11 = savedNow(p);
    const std::string folder = p.app().inputFolder();
    const std::string busyBox = platform::FolderBusy(folder.substr(0, folder.size() - 1)).message();
    const faults::ScopedLockWait shortWait(std::chrono::milliseconds(50));
    for (int n = 1;; ++n) {
        SCOPED_TRACE("the folder busy at its lock's ask " + std::to_string(n));
        enter(f, "22");
        int asks = 0;
        {
            const faults::ScopedFault busy([&](faults::Step step, const std::string&) {
                return step == faults::Step::Lock && ++asks == n ? EWOULDBLOCK : 0;
            });
            p.dialogs.expect();
            t::click(f.pb_partial_save);
        }
        if (asks < n) {  // every ask of the save made, none refused: the page saved whole
            EXPECT_EQ(p.dialogs.boxes().back().text, "Data Saved !");
            EXPECT_FALSE(f.unsavedChanges());
            const Strings saved = shown(f);
            EXPECT_EQ(shown(open(true)), saved);
            break;
        }
        EXPECT_EQ(p.dialogs.boxes().back().text, busyBox);
        EXPECT_EQ(p.dialogs.boxes().back().title, "Error");
        EXPECT_EQ(savedNow(p), saved11);
        EXPECT_TRUE(f.unsavedChanges()) << "the entries are still the member's, not saved";
        EXPECT_TRUE(f.visible());
        ASSERT_LT(n, 20);
    }
}

// A file of the page that cannot be put in place (the first, or a later one):
// the files are all as before and nothing is left beside them; the member is
// told once the folder is free (another copy saves there while the box shows).
TEST_F(PageSave, AFileThatCannotBePutInPlaceLeavesEveryFileOfThePageAsBefore) {
    FRMNP2& f = open();
    saveWith(f, "11");
    const Saved saved11 = savedNow(p);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("file " + std::to_string(n) + " not put in place");
        enter(f, "22");
        int puts = 0;
        const faults::ScopedFault refused([&](faults::Step step, const std::string&) {
            return step == faults::Step::PutInPlace && ++puts == n ? EIO : 0;
        });
        p.dialogs.atBox("Error", [&] {
            EXPECT_TRUE(vlmtest::anotherCopySaves(p.app().inputFolder())) << "no lock held while the box shows";
        });
        p.dialogs.expect();
        t::click(f.pb_partial_save);
        ASSERT_EQ(p.dialogs.boxes().size(), static_cast<size_t>(n + 1));
        EXPECT_EQ(p.dialogs.boxes().back().title, "Error");
        EXPECT_EQ(p.dialogs.boxes().back().icon, Icon::Critical);
        EXPECT_TRUE(p.dialogs.probed());
        EXPECT_EQ(savedNow(p), saved11);
        EXPECT_TRUE(f.unsavedChanges());
    }
}

// Page 2's own restore, run on the page as the launcher's reset leaves it,
// while another copy keeps the folder busy: the member is told, nothing is
// restored, and neither the emptied page nor page 1 stays open to be saved
// over the record; the next opening restores it.
TEST_F(PageSave, APagesOwnRestoreFromABusyFolderLeavesNoEmptiedPageOpen) {
    FRMNP2& f = open();
    saveWith(f, "11");
    const Saved saved11 = savedNow(p);
    const Strings shown11 = shown(f);
    p.app().dispatch([&] { p.page1().show(); });
    f.ResetPage();
    {
        const faults::ScopedLockWait shortWait(std::chrono::milliseconds(50));
        const vlmtest::FoldersKeptBusy busy;
        const std::string folder = p.app().inputFolder();
        p.dialogs.expect(
            platform::FolderBusy(folder.substr(0, folder.size() - 1), platform::FolderBusy::Kept::Read).message(),
            "Error", Icon::Critical);
        run(p, [&] { forms::common::callOperation(p.app(), "FRMNP2", "FRMNP2_partial_load"); });
    }
    EXPECT_FALSE(p.dialogs.pending()) << "one box";
    EXPECT_EQ(f.listview1.count(), 0) << "nothing restored";
    EXPECT_FALSE(f.visible());
    EXPECT_FALSE(p.page1().visible()) << "the certificate is not left open on a page that was not restored";
    EXPECT_FALSE(p.page1().unsavedWork()) << "nothing of the emptied page is the member's work";
    EXPECT_EQ(savedNow(p), saved11);
    EXPECT_EQ(shown(open()), shown11) << "the next opening restores the page";
}

// A file of the certificate that cannot be read (here a folder standing at
// the name of page 2's first list-row file): the member is told which, and
// the certificate is not opened, since page 2 shown without those rows could
// be saved over them; the page's files stay as they are.
TEST_F(PageSave, AFileOfAPageThatCannotBeReadKeepsTheCertificateClosed) {
    saveWith(open(), "11");
    const std::string record = p.input(kKey + "NPtemp2.txt"), rowsFile = p.input(kKey + "NP2_flex1.txt");
    const std::string recordBytes = readBytes(record);
    fs::remove(rowsFile);
    fs::create_directory(rowsFile);
    p.start();
    p.dialogs.expect(platform::FileError(platform::fileerr::PathFileAccess, rowsFile).message(), "Error",
                     Icon::Critical);
    FRMNP1& one = p.openThroughLauncher();
    EXPECT_FALSE(p.dialogs.pending()) << "one box";
    EXPECT_FALSE(one.visible()) << "the certificate is not opened";
    EXPECT_FALSE(p.page2().visible());
    EXPECT_FALSE(one.unsavedWork());
    EXPECT_EQ(readBytes(record), recordBytes);
    EXPECT_TRUE(fs::is_directory(rowsFile));
}

// A list-row file that gives a list more rows than a list holds is damaged:
// the member is told which, by the launcher's restore and by the page's own
// alike, nothing is restored and the certificate is not left open; the files
// stay as they are. A file of as many rows as a list holds comes back whole.
TEST_F(PageSave, AListRowFileOfMoreRowsThanAListHoldsKeepsTheCertificateClosed) {
    saveWith(open(), "11");
    for (const char* suffix : {"2_flex1", "2_flex2"}) {
        SCOPED_TRACE(suffix);
        const std::string rowsFile = p.input(kKey + "NP" + suffix + ".txt");
        const std::string row = readBytes(rowsFile);
        std::string many;
        for (int i = 0; i < 32'768; ++i) many += row;
        writeBytes(rowsFile, many);
        p.start();
        p.dialogs.expect("Error: Subscript out of range " + rowsFile, "Error", Icon::Critical);
        FRMNP1& one = p.openThroughLauncher();
        EXPECT_FALSE(p.dialogs.pending()) << "one box";
        EXPECT_FALSE(one.visible()) << "the certificate is not opened";
        EXPECT_FALSE(p.page2().visible());
        EXPECT_FALSE(one.unsavedWork());
        EXPECT_EQ(p.page2().listview1.count() + p.page2().ListView2.count(), 0) << "nothing restored";

        // The page's own restore.
        p.dialogs.expect("Error: Subscript out of range " + rowsFile, "Error", Icon::Critical);
        run(p, [&] { forms::common::callOperation(p.app(), "FRMNP2", "FRMNP2_partial_load"); });
        EXPECT_FALSE(p.dialogs.pending());
        EXPECT_FALSE(p.page2().visible());
        EXPECT_EQ(p.page2().listview1.count() + p.page2().ListView2.count(), 0);
        EXPECT_EQ(readBytes(rowsFile), many);
        writeBytes(rowsFile, row);
    }
    const std::string rowsFile = p.input(kKey + "NP2_flex1.txt");
    const std::string row = readBytes(rowsFile);
    std::string most;
    for (int i = 0; i < 32'767; ++i) most += row;
    writeBytes(rowsFile, most);
    EXPECT_EQ(open(true).listview1.count(), 32'767);
}

}  // namespace
}  // namespace newspapertest
