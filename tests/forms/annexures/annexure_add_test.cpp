// An Add on the annexure entry pages (schemes, statements, centres): the
// records go at the end of the file as the program last left it, and the
// centres' page gets its new rows before its tail; a file changed since, or one
// whose last line was cut short, is read again; a write that fails leaves the
// file and the page as they were.
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <algorithm>
#include <set>

#include "annexure_test_util.h"
#include "forms/annexures/annexure_file.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/annexure_pages.h"
#include "forms/annexures/frmYellow6.h"
#include "platform/files.h"
#include "platform/files_faults.h"
#include "support/crashes.h"
#include "support/readonly.h"
#include "support/busyfolder.h"
#include "support/setaside.h"
#include "support/watchdog.h"

namespace annexuretest {
namespace {

using platform::faults::ScopedFault;
using platform::faults::Step;

struct Kind {
    const char* name;
    const char* entry;
    int annexure;
    const char* freq;
    const char* pagePrefix;  // a page per record; none for the centres' one page
};
const Kind kKinds[] = {
    {"schemes", "frmYellow5", 2, "Monthly", "sc"},
    {"statements", "frmYellow4", 4, "Monthly", "rs"},
    {"centres", "frmYellow6", 3, "Daily", nullptr},
};

struct Adds {
    const Kind& kind;
    Program p;

    explicit Adds(const Kind& k) : kind(k) {}
    std::string file() const {
        return p.output("Annexure" + std::to_string(kind.annexure) + annexureKey(kind.freq) + ".txt");
    }
    bool centres() const { return kind.pagePrefix == nullptr; }
    // The serial numbers the list page `listForm` shows, opened from the
    // entry page as the member opens it, and closed again.
    Strings listed(const std::string& listForm) {
        ui::Form& entry = *p.app.formByName(kind.entry);
        p.writeHeader(entry, kind.freq, "/usr/bin/xdg-open");
        p.app.dispatch([&] { forms::annexures::showList(entry, listForm.c_str(), p.out); });
        auto& list = dynamic_cast<forms::annexures::AnnexureList&>(t::loaded(p.app, listForm));
        Strings shown;
        for (int r = 1; r + 1 < list.grid.rows(); ++r) shown.push_back(list.grid.textMatrix(r, 0));
        p.app.unload(list);
        return shown;
    }
    // The page that the Add of serial number `serial` writes.
    std::string page(int serial) const {
        return p.output(centres() ? "dc-" + annexureKey(kind.freq) + ".htm"
                                  : kind.pagePrefix + std::to_string(serial) + "-" + annexureKey(kind.freq) + ".htm");
    }
    // Submit of one entry (a centre of that name). One that fails shows an
    // error box (`box` when given; without the question first when `asked` is
    // false) and leaves the entry page, which is then closed.
    void submit(const std::string& name, bool fails = false, bool asked = true, const std::string& box = "") {
        ui::Form& f = *p.app.formByName(kind.entry);
        p.writeHeader(f, kind.freq, "/usr/bin/xdg-open");
        p.show(f);
        if (centres()) t::type(dynamic_cast<forms::frmYellow6&>(f).txtName(0), name);
        if (asked) p.expectConfirm();
        if (fails && box.empty()) p.dialogs.expect();
        if (fails && !box.empty()) p.dialogs.expect(box, "Error", Icon::Critical);
        t::click(f.control<ui::CommandButton>("cmdSubmit"));
        EXPECT_FALSE(p.dialogs.pending());
        EXPECT_EQ(p.loaded(kind.entry), fails);
        if (fails && p.loaded(kind.entry)) {
            EXPECT_EQ(p.dialogs.last().title, "Error");
            // The page goes without its entry (which its unload would ask about).
            dynamic_cast<forms::common::HoldsReturn&>(f).discardWork();
            p.app.unload(f);
        }
    }
    // An Add as a closing makes it (a centre of that name): no question, and
    // no list page after it. The entry page is then closed.
    void saveHeld(const std::string& name) {
        ui::Form& f = *p.app.formByName(kind.entry);
        p.writeHeader(f, kind.freq, "/usr/bin/xdg-open");
        p.show(f);
        if (centres()) t::type(dynamic_cast<forms::frmYellow6&>(f).txtName(0), name);
        auto& held = dynamic_cast<forms::common::HoldsReturn&>(f);
        EXPECT_TRUE(held.saveHeldWork());
        held.discardWork();
        p.app.unload(f);
    }
    // The serial number of each line of the file, with the centre's name.
    Strings serials() const {
        Strings s;
        for (const auto& line : platform::readLines(file())) {
            const auto r = forms::annexures::recordFields(line, 11);
            s.push_back(r[7] + ":" + (centres() ? r[8] : ""));
        }
        return s;
    }
    // `n` lines of entries numbered 1 to n, as a file of the kind holds them.
    std::string entries(int n) const {
        const std::string head = centres() ? "1001$Pune$" + kPeriod + "$Pune$Daily$Average$Green Acre Monthly$"
                                           : "1001$Green Acre Monthly$Pune$" + kPeriod + "$Pune$Monthly$Average$";
        std::string out;
        out.reserve(static_cast<size_t>(n) * (head.size() + 16));
        for (int i = 1; i <= n; ++i) out += head + std::to_string(i) + "$entry$\r\r\n";
        return out;
    }
    // Every file of the output folder with its bytes.
    std::map<std::string, std::string> folder() const {
        std::map<std::string, std::string> files;
        for (const std::string& name : vlmtest::namesIn(p.out)) files[name] = readBytes(p.output(name));
        return files;
    }
    // The centres' page as written whole from every record of the file.
    std::string wholeCentresPage() {
        ui::Form& f = *p.app.formByName("frmYellow6");
        p.writeHeader(f, kind.freq, "/usr/bin/xdg-open");
        std::string page = forms::annexures::distributionCentrePage(f, forms::annexures::readRecords(file(), 11));
        p.app.unload(f);
        return page;
    }
};

std::string centreLine(const std::string& serial, const std::string& name) {
    return "1001$Pune$" + kPeriod + "$Pune$Daily$Average$Green Acre Monthly$" + serial + "$" + name + "$$$\r\r\n";
}

// The line with its serial number (field 7) replaced.
std::string withSerial(const std::string& line, const std::string& serial) {
    size_t start = 0;
    for (int i = 0; i < 7; ++i) start = line.find('$', start) + 1;
    return line.substr(0, start) + serial + line.substr(line.find('$', start));
}

// A file changed behind the program's back after its Adds (another content of
// the same size, also with its time set back, a line more or fewer, removed)
// is read again: the next record gets the serial number of the file as it now
// stands and goes after what it now holds.
TEST(AnnexureAdd, AFileChangedSinceTheLastAddIsReadAgain) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* change;
        std::function<std::string(const Lines&)> changed;  // the file's new content from its two lines
        Strings serials;                                   // after the next Add, for the schemes and statements
        Strings centres;                                   // and for the centres
        bool timeKept = false;                             // its time set back to what it was
    } cases[] = {
        {"same size", [](const Lines& l) { return l[0] + withSerial(l[1], "7"); }, {"1:", "7:", "3:"},
         {"1:Fort", "7:Market", "8:Dock"}},
        {"same size, its time set back", [](const Lines& l) { return l[0] + withSerial(l[1], "7"); },
         {"1:", "7:", "3:"}, {"1:Fort", "7:Market", "8:Dock"}, true},
        {"a line more", [](const Lines& l) { return l[0] + l[1] + centreLine("9", "Airport"); },
         {"1:", "2:", "9:", "4:"}, {"1:Fort", "2:Market", "9:Airport", "10:Dock"}},
        {"a line fewer", [](const Lines& l) { return l[0]; }, {"1:", "2:"}, {"1:Fort", "2:Dock"}},
        {"removed", [](const Lines&) { return std::string(); }, {"1:"}, {"1:Dock"}},
    };
    for (const Kind& k : kKinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(k.name) + ", " + c.change);
            Adds a(k);
            a.submit("Fort");
            a.submit("Market");  // written in place: the program knows the file
            const std::string two = readBytes(a.file());
            const size_t end = two.find('\n') + 1;
            const std::string changed = c.changed({two.substr(0, end), two.substr(end)});
            if (std::string(c.change) == "removed") {
                fs::remove(a.file());
            } else if (c.timeKept) {
                // Some time after the program's Add, as a change by hand comes.
                ASSERT_TRUE(vlmtest::pastChangeTimeOf(a.file()));
                const auto time = fs::last_write_time(a.file());
                writeBytes(a.file(), changed);
                fs::last_write_time(a.file(), time);
            } else {
                writeBytes(a.file(), changed);
                // The same size written within the clock's tick keeps the
                // file's time: the change is told by a later time.
                fs::last_write_time(a.file(), fs::last_write_time(a.file()) + std::chrono::seconds(1));
            }
            a.submit("Dock");
            EXPECT_EQ(a.serials(), a.centres() ? c.centres : c.serials);
            EXPECT_EQ(readBytes(a.file()).substr(0, changed.size()), changed);
            if (a.centres()) {
                EXPECT_EQ(readBytes(a.page(0)), a.wholeCentresPage());
            }
        }
    }
}

// A last line without its line end (an append cut short) is no record: the
// next Add writes the file again without it, and numbers after the records
// before it, whether the program knew the file or not.
TEST(AnnexureAdd, ALastLineCutShortIsDropped) {
    const std::string cut = readBytes(fixturePath("cut_short.txt"));
    const std::string whole = cut.substr(0, cut.rfind('\n') + 1);
    for (const Kind& k : kKinds) {
        for (const bool knownBefore : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (knownBefore ? ", known" : ""));
            Adds a(k);
            std::string complete = whole;  // the lines before the one cut short
            if (knownBefore) {
                writeBytes(a.file(), whole.substr(0, whole.find('\n') + 1));
                a.submit("Harbour");
                complete = readBytes(a.file());
            }
            writeBytes(a.file(), complete + cut.substr(whole.size()));
            a.submit("Dock");
            EXPECT_EQ(a.serials(), a.centres() ? (Strings{"1:Fort", "2:Harbour", "3:Dock"})
                                               : (Strings{"1:", "2:", "3:"}));
            EXPECT_EQ(readBytes(a.file()).substr(0, complete.size()), complete);
            EXPECT_TRUE(fs::exists(a.page(3)));
        }
    }
}

// A Delete on the centres' list writes the file again: a last line cut short
// is not written back as a record either.
TEST(AnnexureAdd, ADeleteDropsALastLineCutShort) {
    Adds a(kKinds[2]);
    const std::string cut = readBytes(fixturePath("cut_short.txt"));
    writeBytes(a.file(), cut);
    auto& entry = a.p.form<forms::frmYellow6>("frmYellow6");
    a.p.writeHeader(entry, "Daily");
    forms::annexures::setPassFolder(a.p.app, a.p.out);
    auto& list = a.p.form<forms::frmAfterYellow6>("frmAfterYellow6");
    a.p.app.unload(entry);
    a.p.writeHeader(list, "Daily");
    a.p.show(list);
    t::clickCell(list.grid, 1, 0);
    t::click(list.cmdDelete);
    EXPECT_EQ(a.serials(), Strings{"2:Harbour"});
    EXPECT_EQ(readBytes(a.file()), cut.substr(cut.find('\n') + 1, cut.rfind('\n') - cut.find('\n')));
}

// The records and their page are one unit also when written in place: a
// failure of either write leaves the file and the page byte for byte as they
// were, and the Submit made again adds the entry once.
TEST(AnnexureAdd, AFailedWriteInPlaceLeavesFileAndPageAsTheyWere) {
    for (const Kind& k : kKinds) {
        for (const bool failFile : {true, false}) {
            SCOPED_TRACE(std::string(k.name) + (failFile ? ", the file fails" : ", the page fails"));
            Adds a(k);
            a.submit("Fort");
            a.submit("Market");
            const std::string file = readBytes(a.file());
            const std::string page = a.centres() ? readBytes(a.page(3)) : "";
            {
                // The centres' page is written in place; another page is new.
                const std::string failing = failFile ? a.file() : a.page(3);
                const Step step = failFile || a.centres() ? Step::WriteInPlace : Step::PutInPlace;
                ScopedFault fault([&](Step s, const std::string& path) { return s == step && path == failing ? EIO : 0; });
                a.submit("Dock", true);
            }
            EXPECT_EQ(readBytes(a.file()), file);
            if (a.centres())
                EXPECT_EQ(readBytes(a.page(3)), page);
            else
                EXPECT_FALSE(fs::exists(a.page(3)));

            a.submit("Dock");
            EXPECT_EQ(a.serials(), a.centres() ? (Strings{"1:Fort", "2:Market", "3:Dock"})
                                               : (Strings{"1:", "2:", "3:"}));
            EXPECT_TRUE(fs::exists(a.page(3)));
            if (a.centres()) {
                EXPECT_EQ(readBytes(a.page(3)), a.wholeCentresPage());
            }
        }
    }
}

// An Add killed before any one of the steps by which it changes its files (the
// records appended in place with a page written whole, or both written in
// place for the centres): the next Add into the folder first undoes what the
// killed one began, so the entry gets the next serial number once, its page
// agrees with the file, and nothing lies beside them. Killed once its unit is
// done, the entry stands and the next Add follows it.
TEST(AnnexureAdd, AnAddKilledAtAnyStepIsUndoneByTheNextAdd) {
    for (const Kind& k : kKinds) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(std::string(k.name) + ", killed at step " + std::to_string(n));
            Adds a(k);
            // The earlier Adds in a process of their own: this one has not yet written into the folder.
            vlmtest::runKilledAtStep(0, [&] {
                a.submit("Fort");
                a.submit("Market");
            });
            const vlmtest::CrashRun run = vlmtest::runKilledAtStep(n, [&] { a.submit("Dock"); });
            if (!run.killed) break;
            // Done once its journal is removed: the list it then opens reads the file after it.
            const bool done = std::find(run.steps.begin(), run.steps.end() - 1, Step::Done) != run.steps.end() - 1;
            a.submit(done ? "Airport" : "Dock");
            EXPECT_EQ(a.serials(), a.centres() ? (done ? Strings{"1:Fort", "2:Market", "3:Dock", "4:Airport"}
                                                       : Strings{"1:Fort", "2:Market", "3:Dock"})
                                               : (done ? Strings{"1:", "2:", "3:", "4:"} : Strings{"1:", "2:", "3:"}));
            std::set<std::string> names;
            for (const auto& e : fs::directory_iterator(a.p.out)) names.insert(e.path().filename());
            std::set<std::string> expected = {fs::path(a.file()).filename()};
            for (int serial = 1; serial <= (a.centres() ? 1 : done ? 4 : 3); ++serial)
                expected.insert(fs::path(a.page(serial)).filename());
            EXPECT_EQ(names, expected);
            if (a.centres()) {
                EXPECT_EQ(readBytes(a.page(0)), a.wholeCentresPage());
            }
            ASSERT_LT(n, 50);
        }
    }
}

// Another copy's Add killed before each step by which it changes its files,
// then the list opened afresh in this copy: it shows the entries as the file
// stood before that Add (or, killed once the Add was done, with its entry),
// never an entry whose page was not written, and the file and its pages stand
// whole, with nothing beside them.
TEST(AnnexureAdd, AListOpenedAfterAnotherCopysAddWasKilledShowsTheFileAsSaved) {
    const std::map<std::string, const char*> lists = {
        {"frmYellow5", "frmAfterYellow5"}, {"frmYellow4", "frmAfterYellow4"}, {"frmYellow6", "frmAfterYellow6"}};
    for (const Kind& k : kKinds) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(std::string(k.name) + ", the other copy killed at step " + std::to_string(n));
            Adds a(k);
            // The earlier Adds and the killed one in processes of their own.
            vlmtest::runKilledAtStep(0, [&] {
                a.submit("Fort");
                a.submit("Market");
            });
            const vlmtest::CrashRun run = vlmtest::runKilledAtStep(n, [&] { a.submit("Dock"); });
            // Done once its journal is removed (its list may read the file after it).
            const bool done =
                !run.killed || std::find(run.steps.begin(), run.steps.end() - 1, Step::Done) != run.steps.end() - 1;

            ui::Form& entry = *a.p.app.formByName(k.entry);
            a.p.writeHeader(entry, k.freq, "/usr/bin/xdg-open");
            a.p.app.dispatch([&] { forms::annexures::showList(entry, lists.at(k.entry), a.p.out); });
            const auto& list = dynamic_cast<forms::annexures::AnnexureList&>(t::loaded(a.p.app, lists.at(k.entry)));
            Strings shown;
            for (int r = 1; r + 1 < list.grid.rows(); ++r) shown.push_back(list.grid.textMatrix(r, 0));
            EXPECT_EQ(shown, done ? (Strings{"1", "2", "3"}) : (Strings{"1", "2"}));

            EXPECT_EQ(a.serials(), a.centres() ? (done ? Strings{"1:Fort", "2:Market", "3:Dock"}
                                                       : Strings{"1:Fort", "2:Market"})
                                               : (done ? Strings{"1:", "2:", "3:"} : Strings{"1:", "2:"}));
            std::set<std::string> names;
            for (const auto& e : fs::directory_iterator(a.p.out)) names.insert(e.path().filename());
            std::set<std::string> expected = {fs::path(a.file()).filename()};
            for (int serial = 1; serial <= (a.centres() ? 1 : done ? 3 : 2); ++serial)
                expected.insert(fs::path(a.page(serial)).filename());
            EXPECT_EQ(names, expected);
            if (a.centres()) {
                EXPECT_EQ(readBytes(a.page(0)), a.wholeCentresPage());
            }
            if (!run.killed) break;
            ASSERT_LT(n, 50);
        }
    }
}

// A list opened while another copy is inside its Add (stopped once its
// journal is written) waits for it, then says which folder is busy and shows
// no entry of the file, never one read from an Add half made; opened again
// once the other is done, it shows every entry.
TEST(AnnexureAdd, AListOpenedWhileAnotherCopyAddsSaysTheFolderIsBusy) {
    const platform::faults::ScopedLockWait shortWait(std::chrono::milliseconds(100));
    const Kind& k = kKinds[0];
    Adds a(k);
    vlmtest::runKilledAtStep(0, [&] {
        a.submit("Fort");
        a.submit("Market");
    });
    const auto openList = [&] { return a.listed("frmAfterYellow5"); };
    int journal = 0;
    const vlmtest::Child other = vlmtest::forkTellingSteps(
        [&](Step step, int) { return step == Step::PutInPlace && ++journal == 1; }, SIGSTOP, [&] { a.submit("Dock"); });
    ASSERT_GT(other.pid, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(other.pid, &status, WUNTRACED), other.pid);
    ASSERT_TRUE(WIFSTOPPED(status));
    a.p.dialogs.expect(vlmtest::busyBox("Not read", a.p.out), "Error", Icon::Critical);
    EXPECT_EQ(openList(), Strings{});
    EXPECT_FALSE(a.p.dialogs.pending());
    ::kill(other.pid, SIGCONT);
    std::vector<Step> steps;
    vlmtest::readSteps(other.steps, steps);
    ::close(other.steps);
    ASSERT_EQ(::waitpid(other.pid, &status, 0), other.pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(openList(), (Strings{"1", "2", "3"}));
}

// An Add cut short (killed before its journal went), its annexure file then
// added to by another hand: the list and a further Add each say which file
// changed since and how to put back the save before it, never that another
// copy is saving; the file stays as it stands.
TEST(AnnexureAdd, AnAddCutShortAndItsFileChangedSinceSaysWhichFileAndTheWayBack) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        Adds a(k);
        vlmtest::runKilledAtStep(0, [&] { a.submit("Fort"); });
        ASSERT_TRUE(vlmtest::runKilledAt(Step::Done, [&] { a.submit("Market"); }).killed);
        { std::ofstream(a.file(), std::ios::app | std::ios::binary) << "their line\r\n"; }
        const std::string held = readBytes(a.file());
        std::string folder = a.p.out;
        if (folder.back() == '/') folder.pop_back();
        const auto expectTheWayBack = [&](const std::string& notDone) {
            const std::string text = a.p.dialogs.last().text;
            EXPECT_EQ(text.rfind("Error: " + notDone + ": a save in the folder was cut short, and " +
                                     fs::path(a.file()).filename().string() +
                                     " was changed since by another program or by hand\r\n" + folder + "\r\n",
                                 0),
                      0u)
                << text;
            EXPECT_NE(text.find("move each old copy"), std::string::npos) << text;
            EXPECT_EQ(text.find("another copy"), std::string::npos) << text;
        };
        a.p.dialogs.expect();
        EXPECT_EQ(a.listed("frmAfter" + std::string(k.entry).substr(3)), Strings{});
        expectTheWayBack("Not read");
        a.submit("Dock", true, !a.centres());
        expectTheWayBack("Not saved");
        EXPECT_EQ(readBytes(a.file()), held);
    }
}

// An Add that finds, as it reads its file, a save of that file cut short and
// the file changed since (its claim appears while the Add reads) says so, and
// how to put back the save before it; the file stays as it stands.
TEST(AnnexureAdd, AnAddThatMeetsASaveCutShortAndChangedAsItReadsSaysWhy) {
    const Kind& k = kKinds[0];
    Adds a(k);
    vlmtest::runKilledAtStep(0, [&] { a.submit("Fort"); });
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    namespace faults = platform::faults;
    const std::string name = fs::path(a.file()).filename();
    const std::string journal = faults::hiddenName("unit", faults::Hidden::Journal, ended, 0);
    const std::string aside = faults::hiddenName(name, faults::Hidden::SetAside, ended, 1);
    std::string folder = a.p.out;
    if (folder.back() == '/') folder.pop_back();
    bool made = false;
    const faults::ScopedBeforeRead meanwhile([&](const std::string& path) {
        if (path != a.file() || std::exchange(made, true)) return;
        writeBytes(folder + "/" + aside, "old");
        writeBytes(folder + "/" + journal,
                   faults::journalOfReplacedFiles({{name, aside, platform::fileState(folder + "/" + aside).value(),
                                                    platform::fileState(a.file()).value(), "old", "new"}}));
        writeBytes(folder + "/" + faults::claimName(name), faults::claimBytes(journal));
    });
    const std::string held = readBytes(a.file());
    a.submit("Dock", true, !a.centres());
    EXPECT_TRUE(made);
    const std::string text = a.p.dialogs.last().text;
    EXPECT_EQ(text.rfind("Error: Not saved: a save in the folder was cut short, and " + name +
                             " was changed since by another program or by hand\r\n" + folder + "\r\n",
                         0),
              0u)
        << text;
    EXPECT_EQ(readBytes(a.file()), held);
}

// Two copies of the program adding to one annexure file: the other copy is
// stopped before each step of its Add (taking the folder's lock, its journal,
// its page put in place, its record written, ...) while this one adds an
// entry. Either this Add goes through and the other one's follows it, or this
// one is told in a box, which names the busy folder, that its entry was not
// saved (the centres' page, which shows the serial number before its
// question, tells it before asking), and its Submit made again once the other
// is done goes through. Both entries are in the file with serial numbers of
// their own, every page beside them, and nothing else.
TEST(AnnexureAdd, TwoCopiesAddingToOneFileLoseNoEntry) {
    const platform::faults::ScopedLockWait shortWait(std::chrono::milliseconds(100));
    for (const Kind& k : kKinds) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(std::string(k.name) + ", the other copy stopped at step " + std::to_string(n));
            Adds a(k);
            // The earlier Adds in a process of their own: neither copy knows the file.
            vlmtest::runKilledAtStep(0, [&] {
                a.submit("Fort");
                a.submit("Market");
            });
            bool refused = false;
            const vlmtest::StopRun run = vlmtest::runStoppedAtStep(
                n, [&] { a.submit("Dock"); },
                [&](const std::vector<Step>& steps) {
                    // The other copy holds the folder once it has passed the step that takes it.
                    refused = steps.back() != Step::Lock;
                    a.submit("Airport", refused, !(refused && a.centres()));
                    if (refused) {
                        EXPECT_NE(a.p.dialogs.last().text.find(a.p.out), std::string::npos)
                            << a.p.dialogs.last().text;
                    }
                });
            if (!run.stopped) break;
            if (refused) a.submit("Airport");
            Strings serials = a.serials();
            std::sort(serials.begin(), serials.end());
            if (a.centres()) {
                ASSERT_EQ(serials.size(), 4u);
                std::set<std::string> names, numbers;
                for (const std::string& s : serials) {
                    numbers.insert(s.substr(0, s.find(':')));
                    names.insert(s.substr(s.find(':') + 1));
                }
                EXPECT_EQ(numbers, (std::set<std::string>{"1", "2", "3", "4"}));
                EXPECT_EQ(names, (std::set<std::string>{"Fort", "Market", "Dock", "Airport"}));
                EXPECT_EQ(readBytes(a.page(0)), a.wholeCentresPage());
            } else {
                EXPECT_EQ(serials, (Strings{"1:", "2:", "3:", "4:"}));
            }
            std::set<std::string> names, expected = {fs::path(a.file()).filename()};
            for (const auto& e : fs::directory_iterator(a.p.out)) names.insert(e.path().filename());
            for (int serial = 1; serial <= (a.centres() ? 1 : 4); ++serial)
                expected.insert(fs::path(a.page(serial)).filename());
            EXPECT_EQ(names, expected);
            ASSERT_LT(n, 50);
        }
    }
}

// On a share, another copy's save sets the annexure file aside (takes it from
// its name for a moment) as this copy reads it, the file being one that
// neither copy knows. An Add is refused as not saved ("Not saved ... try
// again"), never made over the file taken for missing, and the list says the
// folder is busy rather than showing no entry. Once the other copy has put the
// file back, the list shows its entries and the Add made again follows them.
TEST(AnnexureAdd, OnAShareAFileAnotherCopySetsAsideIsNeitherAddedToAsMissingNorListedEmpty) {
    const std::map<std::string, const char*> lists = {
        {"frmYellow5", "frmAfterYellow5"}, {"frmYellow4", "frmAfterYellow4"}, {"frmYellow6", "frmAfterYellow6"}};
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        Adds a(k);
        vlmtest::runKilledAtStep(0, [&] {
            a.submit("Fort");
            a.submit("Market");
        });
        const auto openList = [&] { return a.listed(lists.at(k.entry)); };
        const std::vector<std::string> file{a.file()};
        vlmtest::SetAsideByAnotherCopy other;
        {
            const vlmtest::TakenAtMoment share(other, file, 0, vlmtest::Moment::AsItIsOpened);
            a.submit("Dock", true, !a.centres());
            EXPECT_EQ(a.p.dialogs.last().text,
                      vlmtest::otherComputersBox("Not saved", a.p.out, "another-machine",
                                                 vlmtest::SetAsideByAnotherCopy::journalName()));
            EXPECT_TRUE(other.underWay());
        }
        other.putBack();
        {
            const vlmtest::TakenAtMoment share(other, file, 0, vlmtest::Moment::AsItIsOpened);
            a.p.dialogs.expect(vlmtest::otherComputersBox("Not read", a.p.out, "another-machine",
                                                          vlmtest::SetAsideByAnotherCopy::journalName()), "Error",
                               Icon::Critical);
            EXPECT_EQ(openList(), Strings{});
            EXPECT_FALSE(a.p.dialogs.pending());
            EXPECT_TRUE(other.underWay());
        }
        other.putBack();
        EXPECT_EQ(openList(), (Strings{"1", "2"}));
        a.submit("Dock");
        EXPECT_EQ(a.serials(), a.centres() ? (Strings{"1:Fort", "2:Market", "3:Dock"}) : (Strings{"1:", "2:", "3:"}));
    }
}

// An annexure file that is no file of the program's (a FIFO with no writer, a
// link to a device that never ends) holds no record: the Add never waits on it
// and puts an ordinary file with the new record in its place.
TEST(AnnexureAdd, AFileThatIsNoOrdinaryFileHoldsNoRecord) {
    for (const char* what : {"a FIFO", "a link to /dev/zero"}) {
        for (const Kind& k : kKinds) {
            SCOPED_TRACE(std::string(k.name) + ", " + what);
            Adds a(k);
            if (std::string(what) == "a FIFO")
                ASSERT_EQ(::mkfifo(a.file().c_str(), 0600), 0);
            else
                fs::create_symlink("/dev/zero", a.file());
            {
                const vlmtest::Watchdog watchdog(std::string("an Add over ") + what);
                a.submit("Fort");
            }
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(a.file())));
            EXPECT_EQ(a.serials(), a.centres() ? Strings{"1:Fort"} : Strings{"1:"});
        }
    }
}

// The centres' page written in place is the page written whole from the file;
// a page changed since, or a header that writes another head, is written whole.
TEST(AnnexureAdd, TheCentresPageInPlaceIsThePageOfTheWholeFile) {
    Adds a(kKinds[2]);
    a.submit("Fort");
    a.submit("Market <East>");
    EXPECT_EQ(readBytes(a.page(0)), a.wholeCentresPage());

    writeBytes(a.page(0), "changed");
    a.submit("Dock");
    EXPECT_EQ(readBytes(a.page(0)), a.wholeCentresPage());

    // Another publication's name under the same key: the head changes.
    ui::Form& f = *a.p.app.formByName("frmYellow6");
    a.p.writeHeader(f, "Daily", "/usr/bin/xdg-open");
    f.control<ui::Label>("lblPubName").setCaption("Green Acre Daily");
    a.p.show(f);
    t::type(dynamic_cast<forms::frmYellow6&>(f).txtName(0), "Airport");
    a.p.expectConfirm();
    t::click(f.control<ui::CommandButton>("cmdSubmit"));
    ui::Form& head = *a.p.app.formByName("frmYellow6");
    a.p.writeHeader(head, "Daily", "/usr/bin/xdg-open");
    head.control<ui::Label>("lblPubName").setCaption("Green Acre Daily");
    EXPECT_EQ(readBytes(a.page(0)),
              forms::annexures::distributionCentrePage(head, forms::annexures::readRecords(a.file(), 11)));
    EXPECT_EQ(a.serials(), (Strings{"1:Fort", "2:Market <East>", "3:Dock", "4:Airport"}));
}

// A list holds at most 32,767 entries: an Add that would pass it is refused
// with the box of a file beyond what a list holds, before anything is written
// (the centres' before their question), whether the program reads the file
// (32,767 entries in it) or goes on from the file it knows from its last Add
// (the one that made the 32,767th).
TEST(AnnexureAdd, AnAddPastWhatAListHoldsIsRefusedWithNothingWritten) {
    for (const Kind& k : kKinds) {
        for (const bool known : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (known ? ", the file known from the last Add" : ", the file read"));
            Adds a(k);
            writeBytes(a.file(), a.entries(known ? 32'766 : 32'767));
            if (known) a.saveHeld("Fort");
            ASSERT_EQ(platform::readLines(a.file()).size(), 32'767u);
            const auto before = a.folder();
            a.submit("Market", true, !a.centres(), "Error: Subscript out of range " + a.file());
            EXPECT_EQ(a.folder(), before);
        }
    }
}

// A save refused by a folder that takes no new name (read-only, for root too)
// names the member's own file, never a hidden one of the program's, whether
// the Add reads the file or goes on from the file it knows from its last Add
// (written in place, with the centres' page): the first file whose step meets
// the refusal, the annexure file, or a scheme's or statement's new page.
// Nothing in the folder changes.
TEST(AnnexureAdd, ASaveRefusedByAReadOnlyFolderNamesTheMembersFile) {
    for (const Kind& k : kKinds) {
        for (const bool known : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (known ? ", the file known from the last Add" : ", the file read"));
            Adds a(k);
            a.submit("Fort");
            if (!known) forms::annexures::forget(a.p.app, a.file());
            const auto before = a.folder();
            const std::string named = known && !a.centres() ? a.page(2) : a.file();
            {
                vlmtest::ScopedReadOnlyFile readOnly(a.p.out);
                if (!readOnly.applied()) GTEST_SKIP() << "the file system has no read-only flag for root";
                a.submit("Market", true, true, "Error: Permission denied " + named);
            }
            EXPECT_EQ(a.folder(), before);
        }
    }
}

}  // namespace
}  // namespace annexuretest
