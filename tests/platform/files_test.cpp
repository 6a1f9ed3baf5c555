#include "platform/file_unit.h"
#include "platform/files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "platform/files_faults.h"
#include "support/busyfolder.h"
#include "support/childprocess.h"
#include "support/crashes.h"
#include "support/filesize.h"
#include "support/namespaces.h"
#include "support/readonly.h"
#include "support/savingcopy.h"
#include "support/sharemount.h"
#include "support/watchdog.h"
#include "tempfolder.h"

namespace platform {

void PrintTo(const Unsettled& why, std::ostream* os) {
    static const char* const kWhy[] = {"Saving", "ChangedSince", "OtherComputer", "EarlierVersion", "CopiesGone"};
    *os << kWhy[static_cast<int>(why.why)];
    if (!why.computer.empty()) *os << " \"" << why.computer << "\"";
    for (const auto& [what, names] :
         {std::pair{"changed", &why.changed}, {"added", &why.added}, {"in place", &why.inPlace}})
        for (const std::string& name : *names) *os << " " << what << ": " << name;
    if (!why.journal.empty()) *os << " journal: " << why.journal;
}

namespace {

using testing::readBytes;
using testing::writeBytes;
using Lines = std::vector<std::string>;

// Runs `act`, which must be turned away in `folder` with a box that says what
// was not done ("Not saved", "Not read") and why: another copy's claim (the
// box that says another copy is saving), or a save there that cannot be put
// back (`why`); `done` says what went through.
void expectTurnedAway(const std::function<void()>& act, const char* notDone, const std::string& folder,
                      const char* done, const Unsettled& why = {}) {
    try {
        act();
        ADD_FAILURE() << done;
    } catch (const FolderBusy& e) {
        // A save that cannot be put back names its journal, the one in the folder.
        Unsettled expected = why;
        if (why.why != Unsettled::Why::Saving && why.journal.empty()) {
            EXPECT_NE(e.why().journal.find(".prjVLM-jnl-"), std::string::npos) << e.message();
            EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/" + e.why().journal)) << e.message();
            expected.journal = e.why().journal;
        }
        EXPECT_EQ(e.why(), expected);
        if (why.why == Unsettled::Why::Saving) {
            EXPECT_EQ(e.message(), vlmtest::busyBox(notDone, folder));
        } else if (why.why == Unsettled::Why::OtherComputer) {
            EXPECT_EQ(e.message(),
                      vlmtest::otherComputersBox(notDone, folder, why.computer, "", why.added, why.inPlace));
        } else {
            EXPECT_EQ(e.message().rfind("Error: " + std::string(notDone) + ": ", 0), 0u) << e.message();
            EXPECT_NE(e.message().find("\r\n" + folder + "\r\n"), std::string::npos) << e.message();
            EXPECT_EQ(e.message().find("another copy"), std::string::npos) << e.message();
        }
    }
}

// Why a save cut short is left for the member: `files` changed since by
// another hand (`inPlace`: written in place by that save; `added`: new in it).
Unsettled changedSince(Lines files, Lines inPlace = {}, Lines added = {}) {
    Unsettled why;
    why.why = Unsettled::Why::ChangedSince;
    why.changed = std::move(files);
    why.inPlace = std::move(inPlace);
    why.added = std::move(added);
    return why;
}
// Why a save of another computer is left: it is that computer's to put back.
Unsettled ofComputer(std::string host, Lines added = {}) {
    Unsettled why;
    why.why = Unsettled::Why::OtherComputer;
    why.computer = std::move(host);
    why.added = std::move(added);
    return why;
}
namespace fs = std::filesystem;

// The three files of one newspaper page (its record and two list files) as
// `folder` names them: a page saved and read as one unit in the share tests.
const Lines kPageNames{"1003NPtemp2.txt", "10032_flex1.txt", "10032_flex2.txt"};
Lines pageIn(const std::string& folder) {
    Lines page;
    for (const std::string& n : kPageNames) page.push_back(folder + "/" + n);
    return page;
}

// The text of one save that every file of the page in `folder` holds; "busy"
// where the read was refused as busy, "" where the files are of several saves.
std::string pageReadIn(const std::string& folder) {
    try {
        std::set<Lines> texts;
        for (const UnitFile& f : readUnit(pageIn(folder), UnitRead::Lines)) texts.insert(f.lines);
        return texts.size() == 1 && texts.begin()->size() == 1 ? texts.begin()->front() : std::string();
    } catch (const FolderBusy& e) {
        return e.message() == vlmtest::busyBox("Not read", folder) ? "busy" : "";
    }
}

// Who made a hidden file, as a unit of this process's machine and namespace
// holding the folder's lock names it.
const faults::Maker kUnderTheLock{"", "", 0, false, std::nullopt, true};

class Files : public ::testing::Test {
protected:
    // Everything in the folder, hidden names included.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The bytes of every file in the folder, by name.
    std::map<std::string, std::string> contents() const {
        std::map<std::string, std::string> files;
        for (const std::string& name : entries()) files[name] = readBytes(dir / name);
        return files;
    }
    // The name of the journal a unit of another process of this machine and
    // namespace left in the folder (whatever its start); "" when there is none.
    std::string journalEntry() const {
        const std::string any = faults::hiddenName("unit", faults::Hidden::Journal, 999999999, 0);
        const std::string marks = any.substr(any.find(".prjVLM-jnl-"), any.find("999999999") - any.find(".prjVLM-jnl-"));
        for (const std::string& name : entries())
            if (name.rfind(".unit", 0) == 0 && name.find(marks) != std::string::npos) return name;
        return "";
    }
    // The first name in the folder that begins with `prefix`; "" when none does.
    std::string hiddenEntry(const std::string& prefix) const {
        for (const std::string& name : entries())
            if (name.rfind(prefix, 0) == 0) return name;
        return "";
    }
    static int errorNumber(const std::function<void()>& action) {
        try {
            action();
        } catch (const FileError& e) {
            return e.number();
        }
        return 0;
    }

    testing::TempFolder dir;
};

TEST_F(Files, WritesWindows1252WithCrLfAndReadsItBack) {
    const std::string path = dir / "out.txt";
    TextWriter w(path, TextWriter::Mode::CreateOrReplace);
    w.writeLine("Café €");
    w.writeLine("ā and 中");
    w.write("end");
    w.close();

    EXPECT_EQ(readBytes(path), "Caf\xE9 \x80\r\n? and ?\r\nend");
    EXPECT_EQ(readLines(path), (Lines{"Café €", "? and ?", "end"}));

    writeLines(path, {"née", ""});
    EXPECT_EQ(readBytes(path), "n\xE9" "e\r\n\r\n");
    writeFile(path, "é");
    EXPECT_EQ(readBytes(path), "\xE9");
}

TEST_F(Files, ReadsCrLfAndLfLineEnds) {
    const std::string longLine(TextReader::kBlock - 1, 'x');  // its CR and LF straddle the reading buffer
    const std::string longerLine(2 * TextReader::kBlock + 5, 'y');  // longer than the reading buffer
    struct Case {
        std::string bytes;
        Lines lines;
    } const cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"\r\n", {""}},
        {"a\r\n\r\n", {"a", ""}},
        {"x\n\ny", {"x", "", "y"}},
        {"a\rb\n", {"a\rb"}},  // a CR alone is text
        {"\xE9t\xE9\n", {"été"}},
        {longLine + "\r\nyz", {longLine, "yz"}},
        {"a\n" + longerLine + "\r\n" + longLine, {"a", longerLine, longLine}},
    };
    const std::string path = dir / "in.txt";
    for (const auto& c : cases) {
        writeBytes(path, c.bytes);
        EXPECT_EQ(readLines(path), c.lines) << ::testing::PrintToString(c.bytes.substr(0, 20));
    }
}

TEST_F(Files, FileSizeOfAFileAndOfNone) {
    writeBytes(dir / "f.txt", "abc\r\n");
    EXPECT_EQ(fileSize(dir / "f.txt"), 5u);
    EXPECT_EQ(fileSize(dir / "missing.txt"), 0u);
    EXPECT_EQ(fileSize(dir.path()), 0u);  // a folder
}

TEST_F(Files, ReaderFindsTheMarksOfEachLineUpToTheirLimit) {
    // Marks on both sides of the buffer's edge, in a line longer than the
    // buffer, at most three to a line, and never the CR of a line end.
    const std::string filler(TextReader::kBlock - 4, 'x');
    const std::string longLine = std::string(TextReader::kBlock + 3, 'y') + ",";
    struct Line {
        std::string text;
        std::vector<size_t> marks;
    };
    const std::vector<Line> lines{
        {filler + "a,b,c", {filler.size() + 1, filler.size() + 3}},
        {"", {}},
        {",,,,", {0, 1, 2}},
        {"no marks", {}},
        {longLine + "z,", {longLine.size() - 1, longLine.size() + 1}},
        {"last,", {4}},
    };
    std::string bytes;
    for (const auto& line : lines) bytes += line.text + "\r\n";
    bytes += "p\rq\r\na\rb,\r";  // the last line has no line end: its CR is text
    const std::string path = dir / "in.txt";
    writeBytes(path, bytes);

    TextReader r(path);
    size_t marks[3], found;
    for (const auto& line : lines) {
        const std::string_view text = r.readLineBytes(',', marks, 3, found);
        EXPECT_EQ(text, line.text);
        EXPECT_EQ(std::vector<size_t>(marks, marks + found), line.marks) << line.text.substr(0, 10);
    }
    EXPECT_EQ(r.readLineBytes('\r', marks, 3, found), "p\rq");
    EXPECT_EQ(std::vector<size_t>(marks, marks + found), (std::vector<size_t>{1}));
    EXPECT_EQ(r.readLineBytes('\r', marks, 3, found), "a\rb,\r");
    EXPECT_EQ(std::vector<size_t>(marks, marks + found), (std::vector<size_t>{1, 4}));
    EXPECT_TRUE(r.eof());
}

TEST_F(Files, ReaderReportsLineAndStreamEnds) {
    const std::string path = dir / "in.txt";
    writeBytes(path, "\r\nb\n");
    TextReader r(path);
    EXPECT_TRUE(r.atEndOfLine());  // the first line is empty
    EXPECT_FALSE(r.eof());
    EXPECT_EQ(r.readLine(), "");
    EXPECT_FALSE(r.atEndOfLine());
    EXPECT_EQ(r.readLine(), "b");
    EXPECT_TRUE(r.eof());
    EXPECT_TRUE(r.atEndOfLine());
    EXPECT_EQ(errorNumber([&] { r.readLine(); }), fileerr::InputPastEnd);

    // A failed open keeps the file that was open.
    writeBytes(path, "one\ntwo\n");
    r.open(path);
    EXPECT_EQ(r.readLine(), "one");
    EXPECT_EQ(errorNumber([&] { r.open(dir / "missing.txt"); }), fileerr::FileNotFound);
    EXPECT_EQ(r.readLine(), "two");
}

TEST_F(Files, WriterModes) {
    const std::string path = dir / "f.txt";
    writeBytes(path, "old\r\n");

    TextWriter w(path, TextWriter::Mode::AppendExisting);
    w.writeLine("more");
    w.close();
    EXPECT_EQ(readBytes(path), "old\r\nmore\r\n");

    w.open(path, TextWriter::Mode::ReplaceExisting);
    w.write("new");
    w.close();
    EXPECT_EQ(readBytes(path), "new");

    // Neither of the two "existing" modes creates a file.
    const std::string missing = dir / "missing.txt";
    EXPECT_EQ(errorNumber([&] { w.open(missing, TextWriter::Mode::AppendExisting); }), fileerr::FileNotFound);
    EXPECT_EQ(errorNumber([&] { w.open(missing, TextWriter::Mode::ReplaceExisting); }), fileerr::FileNotFound);
    EXPECT_FALSE(fileExists(missing));

    // A writer that goes out of scope writes what it holds.
    {
        TextWriter scoped(missing, TextWriter::Mode::CreateOrReplace);
        scoped.writeLine("x");
    }
    EXPECT_EQ(readBytes(missing), "x\r\n");
}

TEST_F(Files, FailuresCarryTheClassicNumbers) {
    writeBytes(dir / "plain.txt", "x");
    struct Case {
        std::string path;
        int number;
        const char* description;
    } const cases[] = {
        {dir / "missing.txt", 53, "File not found"},
        {dir / "nofolder/x.txt", 76, "Path not found"},
        {dir / "plain.txt/x.txt", 76, "Path not found"},  // a file where a folder should be
        {dir.path(), 75, "Path/File access error"},        // a folder where a file should be
    };
    for (const auto& c : cases) {
        try {
            readLines(c.path);
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const FileError& e) {
            EXPECT_EQ(e.number(), c.number) << c.path;
            EXPECT_EQ(e.description(), c.description);
            EXPECT_EQ(e.path(), c.path);
            EXPECT_EQ(e.message(), "Error: " + std::string(c.description) + " " + c.path);
        }
    }
    EXPECT_EQ(errorNumber([&] { createEmptyFile(dir / "nofolder/x.txt"); }), 76);
    EXPECT_EQ(errorNumber([&] { listFiles(dir / "nofolder"); }), 76);
    EXPECT_EQ(errorNumber([&] { listSubfolders(dir / "plain.txt"); }), 76);
    EXPECT_EQ(FileError::fromErrno(EACCES, "p").number(), 70);
    EXPECT_EQ(FileError::fromErrno(ENOSPC, "p").number(), 61);
    EXPECT_EQ(FileError::fromErrno(EIO, "p").number(), 57);
}

TEST_F(Files, WholeFileWriteReplacesTheFileAndLeavesNoTemporaryFile) {
    const std::string path = dir / "set.txt";
    writeBytes(path, "old");
    ::chmod(path.c_str(), 0640);

    writeLines(path, {"a=1", "b=2"});
    EXPECT_EQ(readBytes(path), "a=1\r\nb=2\r\n");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(), Lines{"set.txt"});

    // IfMissing::Fail: the file has to be there already.
    EXPECT_EQ(errorNumber([&] { writeFile(dir / "new.txt", "x", IfMissing::Fail); }), 53);
    writeFile(path, "x", IfMissing::Fail);
    EXPECT_EQ(readBytes(path), "x");
    EXPECT_EQ(entries(), Lines{"set.txt"});
}

// A file written on its own, outside a unit, meets the same seam as a unit's
// member: a step the folder refuses fails the write as the folder would, once,
// and leaves the file and the folder as they were.
TEST_F(Files, AWriteOnItsOwnMeetsTheStepsOfAUnit) {
    const std::string path = dir / "set.txt";
    writeBytes(dir / "source.txt", "copied");
    const struct {
        const char* name;
        faults::Step step;
        std::function<void()> write;
    } cases[] = {
        {"written whole", faults::Step::PutInPlace, [&] { writeFile(path, "new"); }},
        {"written as lines", faults::Step::PutInPlace, [&] { writeLines(path, {"new"}); }},
        {"copied over", faults::Step::PutInPlace, [&] { copyFile(dir / "source.txt", path); }},
        {"written in pieces",
         faults::Step::PutInPlace,
         [&] {
             FileReplacement r(path);
             r.write("n");
             r.write("ew");
             r.commit();
         }},
        {"emptied", faults::Step::WriteInPlace, [&] { createEmptyFile(path); }},
        {"rewritten by a writer", faults::Step::WriteInPlace,
         [&] { TextWriter(path, TextWriter::Mode::ReplaceExisting).close(); }},
        {"appended to by a writer", faults::Step::WriteInPlace,
         [&] {
             TextWriter w(path, TextWriter::Mode::AppendExisting);
             w.writeLine("more");
             w.close();
         }},
        {"deleted", faults::Step::Remove, [&] { deleteFile(path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path, "old");
        const auto before = contents();
        int asked = 0;
        {
            const faults::ScopedFault refused([&](faults::Step step, const std::string& at) {
                if (step != c.step || at != path) return 0;
                ++asked;
                return EACCES;
            });
            EXPECT_EQ(errorNumber(c.write), fileerr::PermissionDenied);
        }
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(contents(), before);
        c.write();  // the folder takes it again
        EXPECT_NE(contents(), before);
    }
}

// A test folder that cannot be made fails the test that asked for it with the
// folder and the reason, rather than taking what was not made for a name.
TEST(TestFolders, OneThatCannotBeMadeFailsWithItsReason) {
    for (const std::string area : {"/proc/self", "/proc/self/no/such"}) {
        SCOPED_TRACE(area);
        try {
            const vlmtest::TempFolder folder(area);
            ADD_FAILURE() << "made " << folder.path();
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind("no test folder can be made in " + area + ": ", 0), 0u) << e.what();
        }
    }
}

TEST_F(Files, FailedWholeFileWriteLeavesThePreviousFileWhole) {
    const std::string path = dir / "set.txt";
    writeBytes(path, "previous\r\n");

    // The file-size limit stops the write halfway, as a full disk would; it holds for root too.
    const int number = [&] {
        const vlmtest::FileSizeLimit full(4096);
        return errorNumber([&] { writeFile(path, std::string(100000, 'y')); });
    }();

    EXPECT_EQ(number, fileerr::DiskFull);
    EXPECT_EQ(readBytes(path), "previous\r\n");
    EXPECT_EQ(entries(), Lines{"set.txt"});

    // A target that cannot be a file, and a folder that cannot exist.
    std::filesystem::create_directory(dir / "sub");
    EXPECT_EQ(errorNumber([&] { writeFile(dir / "sub", "x"); }), fileerr::PathFileAccess);
    EXPECT_EQ(errorNumber([&] { writeFile(dir / "set.txt/x.txt", "x"); }), fileerr::PathNotFound);
    EXPECT_EQ(readBytes(path), "previous\r\n");
    EXPECT_EQ(entries(), (Lines{"set.txt", "sub"}));
}

TEST_F(Files, AReplacementWrittenInPiecesIsPutInPlaceOnlyWhenCommitted) {
    const std::string path = dir / "copy.pdf";
    writeBytes(path, "earlier");
    {
        FileReplacement file(path);
        file.write("new ");
        file.write("copy");
        EXPECT_EQ(readBytes(path), "earlier");
        EXPECT_EQ(entries().size(), 2u) << "the pieces wait beside the file";
        file.commit();
        EXPECT_FALSE(file.isOpen());
    }
    EXPECT_EQ(readBytes(path), "new copy");
    EXPECT_EQ(entries(), Lines{"copy.pdf"});

    // Dropped, or discarded and written to: no change, nothing left beside it.
    { FileReplacement(path).write("lost"); }
    FileReplacement discarded(path);
    discarded.discard();
    EXPECT_EQ(errorNumber([&] { discarded.write("x"); }), fileerr::PathFileAccess);
    EXPECT_EQ(readBytes(path), "new copy");
    EXPECT_EQ(entries(), Lines{"copy.pdf"});
}

// Files written as one unit: all of them in place, or every one as before,
// also when the last step fails after others have been put in place.
TEST_F(Files, AUnitOfFilesChangesAllOrNone) {
    const std::string record = dir / "record.txt", page = dir / "page.htm", copy = dir / "copy.pdf";
    writeBytes(record, "old record");
    writeBytes(copy, "old copy");

    // Committed: every staged file in place, nothing left beside them.
    {
        FileUnit unit;
        unit.stage(record, "new record");
        unit.stage(page, "new page");
        EXPECT_EQ(readBytes(record), "old record");
        EXPECT_FALSE(std::filesystem::exists(page));
        unit.commit();
    }
    EXPECT_EQ(readBytes(record), "new record");
    EXPECT_EQ(readBytes(page), "new page");
    EXPECT_EQ(entries(), (Lines{"copy.pdf", "page.htm", "record.txt"}));

    // Not committed: a kept file that another writer replaced gets its content
    // back, and a new one goes again.
    const std::string fresh = dir / "fresh.pdf";
    {
        FileUnit unit;
        unit.stage(record, "lost record");
        unit.keep(copy);
        unit.keep(fresh);
        writeFile(copy, "replaced copy");
        writeFile(fresh, "new copy");
    }
    EXPECT_EQ(readBytes(record), "new record");
    EXPECT_EQ(readBytes(copy), "old copy");
    EXPECT_EQ(entries(), (Lines{"copy.pdf", "page.htm", "record.txt"}));

    // The last file cannot be put in place (a folder took its place since it was
    // staged): the first one, already in place, goes back as it was.
    {
        FileUnit unit;
        unit.stage(record, "third record");
        unit.stage(page, "third page");
        unit.keep(copy);
        writeFile(copy, "third copy");
        std::filesystem::remove(page);
        std::filesystem::create_directories(dir / "page.htm/inside");
        EXPECT_NE(errorNumber([&] { unit.commit(); }), 0);
        EXPECT_EQ(readBytes(record), "new record");
        EXPECT_EQ(readBytes(copy), "old copy");
    }
    EXPECT_EQ(readBytes(record), "new record");
    EXPECT_EQ(entries(), (Lines{"copy.pdf", "page.htm", "record.txt"}));

    // A path taken by a folder is refused as it is staged, kept or removed; a
    // file to remove must exist, and one marked read-only is not forced.
    FileUnit refused;
    EXPECT_EQ(errorNumber([&] { refused.stage(page, "x"); }), fileerr::PathFileAccess);
    EXPECT_EQ(errorNumber([&] { refused.keep(page); }), fileerr::PathFileAccess);
    EXPECT_EQ(errorNumber([&] { refused.remove(page); }), fileerr::PathFileAccess);
    EXPECT_EQ(errorNumber([&] { refused.remove(dir / "none.txt"); }), fileerr::FileNotFound);
    ::chmod(copy.c_str(), 0444);
    EXPECT_EQ(errorNumber([&] { refused.remove(copy); }), fileerr::PermissionDenied);
    ::chmod(copy.c_str(), 0644);
    refused.commit();
    EXPECT_EQ(readBytes(copy), "old copy");
}

// A unit that ends without its commit, or whose commit fails, leaves its files
// as they were and nothing beside them, whether the folder allows a second link
// to a file or takes a copy of it: also a kept file that its writer never
// replaced (a full disk, a read-only file), whose set-aside name is its own file.
// A unit that saves into several folders takes their locks at once, in one
// order whatever order it names them in, so that two copies saving into the
// same folders never hold one each.
TEST_F(Files, AUnitTakesSeveralFoldersInOneOrder) {
    std::filesystem::create_directories(dir / "in");
    std::filesystem::create_directories(dir / "out");
    const auto lockOrder = [&](const std::vector<std::string>& paths) {
        std::vector<std::string> order;
        faults::ScopedFault watch([&](faults::Step step, const std::string& path) {
            if (step == faults::Step::Lock) order.push_back(path);
            return 0;
        });
        FileUnit unit;
        unit.hold(paths);
        for (const std::string& path : paths) unit.stage(path, "saved");
        unit.commit();
        return order;
    };
    const std::vector<std::string> one = lockOrder({dir / "in/record.txt", dir / "out/page.htm"});
    const std::vector<std::string> other = lockOrder({dir / "out/page.htm", dir / "in/record.txt"});
    EXPECT_EQ(one.size(), 2u);
    EXPECT_EQ(one, other);
    EXPECT_EQ(readBytes(dir / "in/record.txt"), "saved");
    EXPECT_EQ(readBytes(dir / "out/page.htm"), "saved");
}

TEST_F(Files, AUnitThatFailsLeavesNothingBesideItsFiles) {
    const std::string record = dir / "record.txt", copy = dir / "copy.pdf";
    for (const bool linksRefused : {false, true}) {
        SCOPED_TRACE(linksRefused ? "copies" : "links");
        bool links = false;
        int putInPlace = 0;
        faults::ScopedFault fault([&](faults::Step step, const std::string& path) {
            if (step == faults::Step::PutInPlace) return path == record ? putInPlace : 0;
            if (step != faults::Step::Link) return 0;
            links = true;
            return linksRefused ? EPERM : 0;
        });
        writeBytes(record, "old record");
        writeBytes(copy, "old copy");
        ::chmod(copy.c_str(), 0444);
        const struct Case {
            const char* what;
            bool copyReplaced;
            int putInPlace;
        } cases[] = {
            {"the kept file's writer failed", false, 0},
            {"the record could not be put in place", false, EACCES},
            {"the kept file was replaced, the record not", true, ENOSPC},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            putInPlace = c.putInPlace;
            {
                FileUnit unit;
                unit.stage(record, "new record");
                unit.keep(copy);
                if (c.copyReplaced) writeFile(copy, "new copy");
                if (c.putInPlace) {
                    EXPECT_EQ(errorNumber([&] { unit.commit(); }), FileError::fromErrno(c.putInPlace, "").number());
                }
            }
            EXPECT_EQ(readBytes(record), "old record");
            EXPECT_EQ(readBytes(copy), "old copy");
            EXPECT_EQ(entries(), (Lines{"copy.pdf", "record.txt"}));
        }
        struct stat st;
        ASSERT_EQ(::stat(copy.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0444u);
        EXPECT_TRUE(links);
        // The same unit committed once the fault is gone.
        putInPlace = 0;
        {
            FileUnit unit;
            unit.stage(record, "new record");
            unit.keep(copy);
            writeFile(copy, "new copy");
            unit.commit();
        }
        EXPECT_EQ(readBytes(record), "new record");
        EXPECT_EQ(readBytes(copy), "new copy");
        EXPECT_EQ(entries(), (Lines{"copy.pdf", "record.txt"}));
    }

    // Links refused and no room for the copy (the file-size limit stands in for a
    // full disk): the failure names the file itself, and nothing is left.
    ::chmod(copy.c_str(), 0644);
    writeBytes(copy, std::string(10000, 'c'));
    faults::ScopedFault noLinks([](faults::Step step, const std::string&) {
        return step == faults::Step::Link ? EPERM : 0;
    });
    std::string failedPath;
    try {
        const vlmtest::FileSizeLimit full(4096);
        FileUnit unit;
        unit.keep(copy);
    } catch (const FileError& e) {
        failedPath = e.path();
    }
    EXPECT_EQ(failedPath, copy);
    EXPECT_EQ(readBytes(copy), std::string(10000, 'c'));
    EXPECT_EQ(entries(), (Lines{"copy.pdf", "record.txt"}));
}

// A member written in place: an append, or the bytes from an offset replaced.
// Committed, the file holds the new bytes and nothing lies beside it; when a
// later member fails, or the in-place write itself, every file is as it was,
// the written one byte for byte and with its old state. A file that no longer
// stands as the caller saw it, or an offset past its end, is refused before
// anything is written.
TEST_F(Files, AUnitWritesInPlaceAndPutsTheBytesBackWhenItFails) {
    const std::string record = dir / "record.txt", page = dir / "page.htm";
    writeBytes(record, "one\r\n");
    writeBytes(page, "<head>rows</tail>");
    EXPECT_FALSE(fileState(dir / "none.txt").has_value());
    const FileState recordBefore = fileState(record).value(), pageBefore = fileState(page).value();
    EXPECT_EQ(recordBefore.size, 5u);

    int putInPlace = 0, inPlace = 0;
    faults::ScopedFault fault([&](faults::Step step, const std::string&) {
        if (step == faults::Step::PutInPlace) return putInPlace;
        if (step == faults::Step::WriteInPlace) return inPlace;
        return 0;
    });
    const struct Case {
        const char* what;
        int putInPlace, inPlace;
    } cases[] = {
        {"the page after it cannot be put in place", EACCES, 0},
        {"the in-place write fails", 0, ENOSPC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        putInPlace = c.putInPlace;
        inPlace = c.inPlace;
        {
            FileUnit unit;
            unit.stageInPlace(record, recordBefore, 5, "two\r\n");
            unit.stageInPlace(page, pageBefore, 10, "more rows</tail>");
            unit.stage(dir / "new.htm", "new");
            EXPECT_NE(errorNumber([&] { unit.commit(); }), 0);
        }
        EXPECT_EQ(readBytes(record), "one\r\n");
        EXPECT_EQ(readBytes(page), "<head>rows</tail>");
        EXPECT_EQ(fileState(record), recordBefore);
        EXPECT_EQ(fileState(page), pageBefore);
        EXPECT_EQ(entries(), (Lines{"page.htm", "record.txt"}));
    }
    putInPlace = inPlace = 0;
    {
        FileUnit unit;
        unit.stageInPlace(record, recordBefore, 5, "two\r\n");
        unit.stageInPlace(page, pageBefore, 6, "x");  // shorter: the file ends after it
        unit.commit();
    }
    EXPECT_EQ(readBytes(record), "one\r\ntwo\r\n");
    EXPECT_EQ(readBytes(page), "<head>x");
    EXPECT_EQ(entries(), (Lines{"page.htm", "record.txt"}));
    const FileState recordAfter = fileState(record).value();
    EXPECT_EQ(recordAfter.size, 10u);
    EXPECT_EQ(recordAfter.inode, recordBefore.inode);

    // Not as the caller saw it, or past its end: refused, nothing written.
    FileUnit refused;
    EXPECT_EQ(errorNumber([&] { refused.stageInPlace(record, recordBefore, 5, "three\r\n"); }),
              fileerr::PathFileAccess);
    EXPECT_EQ(errorNumber([&] { refused.stageInPlace(record, recordAfter, 11, "three\r\n"); }),
              fileerr::PathFileAccess);
    EXPECT_EQ(errorNumber([&] { refused.stageInPlace(dir / "none.txt", recordAfter, 0, "x"); }),
              fileerr::FileNotFound);
    refused.commit();
    EXPECT_EQ(readBytes(record), "one\r\ntwo\r\n");
}

// A program that ends between setting the previous contents aside and putting
// the new files in place leaves hidden files of its own naming (its journal,
// set-aside and temporary files). The next unit that writes into the folder
// undoes the save and removes them, and a hidden file of that naming that no
// lock holds, though its number is that of a running process; nothing else:
// neither another hidden file nor what this process has under way.
TEST_F(Files, TheNextUnitRemovesWhatASaveCutShortLeftBehind) {
    const std::string record = dir / "record.txt", copy = dir / "copy.pdf";
    writeBytes(record, "old record");
    writeBytes(copy, "old copy");
    writeBytes(dir / ".notes.old", "the member's");
    writeBytes(dir / faults::hiddenName("copy.pdf", faults::Hidden::SetAside, ::getppid(), 7, kUnderTheLock),
               "left by a run long gone");

    vlmtest::ChildProcess child([&] {
        faults::ScopedFault crash([](faults::Step step, const std::string&) {
            if (step == faults::Step::PutInPlace) ::_exit(0);
            return 0;
        });
        FileUnit unit;
        unit.stage(record, "new record");
        unit.keep(copy);
        FileReplacement writer(copy);
        writer.write("half a copy");
        unit.commit();
        return 1;
    });
    ASSERT_EQ(child.exitCode(), 0);
    EXPECT_EQ(entries().size(), 10u) << "two set aside, two temporary files, two claims, the journal";
    EXPECT_EQ(readBytes(record), "old record");
    writeBytes(dir / faults::hiddenName("copy.pdf", faults::Hidden::SetAside, ::getppid(), 8, kUnderTheLock),
               "left by a run long gone");

    FileReplacement underWay(dir / "notes.txt");
    const std::string ownSave = hiddenEntry(".notes.txt");
    ASSERT_FALSE(ownSave.empty());
    {
        FileUnit unit;
        unit.stage(dir / "page.htm", "page");
        unit.commit();
    }
    removeLeftovers(dir.path());
    EXPECT_EQ(entries(), (Lines{".notes.old", ownSave, "copy.pdf", "page.htm", "record.txt"}));
    EXPECT_EQ(readBytes(copy), "old copy");
}

// The number of a process that has ended.
pid_t endedProcess() {
    vlmtest::ChildProcess ended([] { return 0; });
    ended.status();
    return ended.pid();
}

// Only the hidden files of the program's own naming are its to remove: a
// member's own files whose names look like a save's (a budget of June 2024, a
// note of December 2023, an annexure's earlier copy, a journal's name of an
// earlier naming) stay through a save and a sweep of their folder, while the
// program's own leftovers beside them go.
TEST_F(Files, AMembersHiddenFilesWithSaveLikeNamesAreLeftAlone) {
    const pid_t ended = endedProcess();
    Lines members = {".Annexure1.old12345-1", ".budget.old2024-06", ".notes.tmp2023-12",
                     ".unit.jnl" + std::to_string(ended) + "-0", ".copy.pdf.old" + std::to_string(ended) + "-2"};
    for (const std::string& name : members) writeBytes(dir / name, "the member's " + name);
    writeBytes(dir / faults::hiddenName("page.htm", faults::Hidden::Temporary, ended, 3), "half a page");
    writeBytes(dir / faults::hiddenName("page.htm", faults::Hidden::SetAside, ended, 4), "an old page");
    {
        FileUnit unit;
        unit.stage(dir / "page.htm", "page");
        unit.commit();
    }
    removeLeftovers(dir.path());
    members.push_back("page.htm");
    std::sort(members.begin(), members.end());
    EXPECT_EQ(entries(), members);
    for (const std::string& name : members) {
        if (name != "page.htm") {
            EXPECT_EQ(readBytes(dir / name), "the member's " + name);
        }
    }
}

// A folder renamed or moved while a unit of files in it is under way: every
// step of the unit goes on in the folder it locked, wherever that is now, and
// nothing is written where its old path leads (another folder, made there
// since). Committed, the printable copy staged and the PDF copy kept (written
// by its writer through the path the unit was given) are new in the moved
// folder; dropped, both are as they were; either way nothing lies beside them.
TEST_F(Files, AFolderRenamedInsideAUnitChangesNothingOutsideIt) {
    const std::string out = dir / "out", moved = dir / "moved";
    for (const bool committed : {true, false}) {
        SCOPED_TRACE(committed ? "committed" : "dropped");
        fs::remove_all(out);
        fs::remove_all(moved);
        fs::create_directory(out);
        writeBytes(out + "/print.htm", "old print");
        writeBytes(out + "/copy.pdf", "old copy");
        try {
            FileUnit unit;
            unit.stage(out + "/print.htm", "new print");
            unit.keep(out + "/copy.pdf");
            fs::rename(out, moved);
            fs::create_directory(out);
            FileReplacement writer(out + "/copy.pdf");
            writer.write("new copy");
            writer.commit();
            if (committed) unit.commit();
        } catch (const FileError& e) {
            ADD_FAILURE() << e.message();
        }
        EXPECT_EQ(vlmtest::namesIn(out), Lines{});
        EXPECT_EQ(vlmtest::namesIn(moved), (Lines{"copy.pdf", "print.htm"}));
        EXPECT_EQ(readBytes(moved + "/print.htm"), committed ? "new print" : "old print");
        EXPECT_EQ(readBytes(moved + "/copy.pdf"), committed ? "new copy" : "old copy");
    }
}

// A journal cut short before its header was whole (a crash between its
// creation and its first write, or within that write) was made before any
// member changed: the next save in its folder removes it, also one named with
// this process's number. So does a unit killed at that moment.
TEST_F(Files, AJournalCutShortBeforeItsHeaderIsRemovedByTheNextSave) {
    const std::string whole = faults::journalOfNewFile("made.txt", "");
    const std::string header = whole.substr(0, whole.find('\n'));
    const pid_t ended = endedProcess();
    const std::pair<std::string, std::string> planted[] = {
        {faults::hiddenName("unit", faults::Hidden::Journal, ended, 0), ""},
        {faults::hiddenName("unit", faults::Hidden::Journal, ended, 1), header.substr(0, 7)},
        {faults::hiddenName("unit", faults::Hidden::Journal, ::getpid(), 900001), header},
    };
    for (const auto& [name, bytes] : planted) writeBytes(dir / name, bytes);
    const auto save = [&] {
        FileUnit unit;
        unit.stage(dir / "page.htm", "page");
        unit.commit();
    };
    save();
    EXPECT_EQ(entries(), Lines{"page.htm"});
    removeLeftovers(dir.path());
    EXPECT_EQ(entries(), Lines{"page.htm"});
    ASSERT_TRUE(vlmtest::runKilledAt(faults::Step::JournalMade, save).killed);
    EXPECT_FALSE(journalEntry().empty());
    save();
    EXPECT_EQ(entries(), Lines{"page.htm"});
}

// Hidden files named with this process's own number that this process did not
// make were left by an earlier process that had the number (before a restart,
// in another container): the next save removes them, its journal undone first,
// while what this process has under way stays.
TEST_F(Files, LeftoversOfAnEarlierProcessWithThisNumberAreRemoved) {
    const std::string made = dir / "made.txt";
    writeBytes(made, "made by the earlier unit");
    const pid_t self = ::getpid();
    writeBytes(dir / faults::hiddenName("page.htm", faults::Hidden::Temporary, self, 900001), "half a page");
    writeBytes(dir / faults::hiddenName("page.htm", faults::Hidden::SetAside, self, 900002), "an old page");
    writeBytes(dir / faults::hiddenName("unit", faults::Hidden::Journal, self, 900003),
               faults::journalOfNewFile("made.txt", readBytes(made)));
    FileReplacement underWay(dir / "notes.txt");
    const std::string ownSave = hiddenEntry(".notes.txt");
    ASSERT_FALSE(ownSave.empty());
    {
        FileUnit unit;
        unit.stage(dir / "page.htm", "page");
        unit.commit();
    }
    removeLeftovers(dir.path());
    EXPECT_EQ(entries(), (Lines{ownSave, "page.htm"}));
}

// A kept member (a PDF copy) whose unit was cut short once its writer had put
// the new copy in place. While the unit's process may run, a one-file write of
// the copy is refused ("Not saved"), everything standing as it stood. Once it
// has ended, the next sweep puts the copy back. A copy that another hand
// changed since holds neither the bytes set aside nor those the writer wrote:
// nothing is put back or deleted, and a read or a one-file write of it is
// refused until the member has settled it.
TEST_F(Files, AKeptMemberIsPutBackAndAWriteOverAUnitNotToBeJudgedIsRefused) {
    const std::string copy = dir / "copy.pdf";
    const faults::ScopedFault noLocks([](faults::Step step, const std::string&) {
        return step == faults::Step::Lock ? ENOLCK : 0;
    });
    for (const bool anotherHand : {false, true}) {
        SCOPED_TRACE(anotherHand ? "changed by another hand" : "as the unit left it");
        for (const auto& e : entries()) fs::remove(dir / e);
        writeBytes(copy, "v1");
        vlmtest::ChildProcess child([&] {
            FileUnit unit;
            unit.keep(copy);
            FileReplacement writer(copy);
            writer.write("v2");
            writer.commit();
            ::_exit(0);  // as a crash: the unit never ends
            return 1;
        });
        ASSERT_EQ(child.exitCode(), 0);
        ASSERT_EQ(readBytes(copy), "v2");
        const std::string journal = journalEntry();
        ASSERT_FALSE(journal.empty());
        const std::string running = faults::hiddenName("unit", faults::Hidden::Journal, ::getppid(), 0);
        fs::rename(dir / journal, dir / running);
        expectTurnedAway([&] { writeFile(copy, "v3"); }, "Not saved", dir.path(), "wrote over a unit under way");
        EXPECT_EQ(entries().size(), 4u) << "the journal, its claim and the copy set aside stay while its process may run";
        EXPECT_EQ(readBytes(copy), "v2");
        fs::rename(dir / running, dir / journal);
        if (!anotherHand) {
            removeLeftovers(dir.path());
            EXPECT_EQ(contents(), (std::map<std::string, std::string>{{"copy.pdf", "v1"}}));
            continue;
        }
        writeBytes(copy, "theirs");
        const std::map<std::string, std::string> left = contents();
        expectTurnedAway([&] { writeFile(copy, "v3"); }, "Not saved", dir.path(), "wrote over a unit not to be judged",
                         changedSince({"copy.pdf"}));
        expectTurnedAway([&] { readUnit({copy}, UnitRead::Bytes); }, "Not read", dir.path(),
                         "read a file another hand changed under a unit", changedSince({"copy.pdf"}));
        removeLeftovers(dir.path());
        EXPECT_EQ(contents(), left) << "nothing put back, nothing deleted";
    }
}

// A unit cut short with the first of two files replaced, whose journal was
// written through another path to the folder (a share: the device and inode
// numbers it holds are not this path's) or before the stick that holds the
// folder was taken out and put back (every number new): each file is known by
// what it holds, so the pair goes back wherever the journal was written. A
// file that holds neither the bytes set aside nor the bytes the unit gave it
// was changed by another hand: the journal and the copy set aside stay, a
// read of the pair is told "Not read", and nothing is touched. A journal of
// the version before, whose records hold numbers alone, is judged by them
// only where they hold (this path's own numbers, on this computer's disk).
TEST_F(Files, AJournalIsJudgedByWhatItsFilesHoldWhicheverPathWroteIt) {
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    const pid_t ended = endedProcess();
    const std::string journal = faults::hiddenName("unit", faults::Hidden::Journal, ended, 0);
    const std::string aside = faults::hiddenName("a.txt", faults::Hidden::SetAside, ended, 1);
    // Another path's numbers, or the numbers of another mount: its own device and inodes.
    const auto renumbered = [](FileState state) {
        state.device += 1;
        state.inode += 1'000'000'007ull;
        return state;
    };
    enum class Then { PutBack, NotToBeTold };
    Unsettled earlier;
    earlier.why = Unsettled::Why::EarlierVersion;
    const struct {
        const char* what;
        bool renumber, earlierFormat, anotherHand, asideChanged;
        Then then;
        Unsettled why;
        bool numbersKept = true;
    } cases[] = {
        {"written through this path", false, false, false, false, Then::PutBack, {}},
        {"written through a share, or before a remount, that numbers the files anew", true, false, false, false,
         Then::PutBack, {}},
        {"written on a folder that does not keep its files' numbers", false, false, false, false, Then::PutBack, {},
         false},
        {"the first file changed by another hand since", true, false, true, false, Then::NotToBeTold,
         changedSince({"a.txt"})},
        {"the same through this path's numbers", false, false, true, false, Then::NotToBeTold, changedSince({"a.txt"})},
        {"the copy set aside changed by another hand", false, false, false, true, Then::NotToBeTold,
         changedSince({aside})},
        {"of the version before, written through this path", false, true, false, false, Then::PutBack, {}},
        {"of the version before, the files numbered anew", true, true, false, false, Then::NotToBeTold,
         changedSince({"a.txt"})},
        // A stick's exFAT hands out small numbers in turn: after a remount they
        // may match again, and tell nothing.
        {"of the version before, its numbers matching again on a folder that does not keep them", false, true,
         false, false, Then::NotToBeTold, earlier, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const faults::ScopedDiskFolders numbers(c.numbersKept);
        for (const auto& e : entries()) fs::remove(dir / e);
        writeBytes(dir / aside, "old a");
        writeBytes(a, "new a");
        writeBytes(b, "old b");
        faults::ReplacedFile first{"a.txt", aside, fileState(dir / aside).value(), fileState(a).value(), "old a",
                                   "new a"};
        faults::ReplacedFile second{"b.txt", faults::hiddenName("b.txt", faults::Hidden::SetAside, ended, 2),
                                    fileState(b).value(), std::nullopt, "old b", std::nullopt};
        if (c.renumber) {
            first.setAside = renumbered(first.setAside);
            *first.put = renumbered(*first.put);
            second.setAside = renumbered(second.setAside);
        }
        writeBytes(dir / journal,
                   faults::journalOfReplacedFiles({first, second}, {},
                                                  c.earlierFormat ? faults::JournalFormat::NumbersOnly
                                                                  : faults::JournalFormat::Current));
        if (c.anotherHand) writeBytes(a, "their a");
        if (c.asideChanged) writeBytes(dir / aside, "their old a");
        const std::map<std::string, std::string> left = contents();
        switch (c.then) {
        case Then::PutBack: {
            std::vector<UnitFile> files;
            EXPECT_NO_THROW(files = readUnit({a, b}, UnitRead::Lines));
            ASSERT_EQ(files.size(), 2u);
            EXPECT_EQ(files[0].lines, Lines{"old a"});
            EXPECT_EQ(files[1].lines, Lines{"old b"});
            removeLeftovers(dir.path());
            EXPECT_EQ(entries(), (Lines{"a.txt", "b.txt"}));
            break;
        }
        case Then::NotToBeTold:
            expectTurnedAway([&] { readUnit({a, b}, UnitRead::Lines); }, "Not read", dir.path(),
                             "read a pair it cannot tell whole", c.why);
            removeLeftovers(dir.path());
            EXPECT_EQ(contents(), left);
            break;
        }
    }
}

// A save cut short and a file of it changed since, found only as a read looks
// at the folder again (its claim appeared while the read read): the read is
// refused for the reason the sweep then gives, never as if another copy were
// saving.
TEST_F(Files, ASaveFoundCutShortAndChangedWhileAReadReadsIsToldAsSuch) {
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    writeBytes(a, "their a");
    writeBytes(b, "b");
    const pid_t ended = endedProcess();
    const std::string journal = faults::hiddenName("unit", faults::Hidden::Journal, ended, 0);
    const std::string aside = faults::hiddenName("a.txt", faults::Hidden::SetAside, ended, 1);
    bool made = false;
    const faults::ScopedBeforeRead meanwhile([&](const std::string&) {
        if (std::exchange(made, true)) return;
        writeBytes(dir / aside, "old a");
        writeBytes(dir / journal, faults::journalOfReplacedFiles({{"a.txt", aside, fileState(dir / aside).value(),
                                                                   fileState(a).value(), "old a", "new a"}}));
        writeBytes(dir / faults::claimName("a.txt"), faults::claimBytes(journal));
    });
    expectTurnedAway([&] { readUnit({a, b}, UnitRead::Lines); }, "Not read", dir.path(),
                     "read a file another hand changed under a save cut short", changedSince({"a.txt"}));
    EXPECT_TRUE(made);
}

// An Add cut short after its record was appended in place (its page replaced
// whole) is judged by what the append can change: the file is cut back to
// the offset, and the page put back, while the file's length lies between the
// old and the new and every byte from the offset on is the append's (or not
// yet written), after the last records before the offset as the unit saw
// them. A record farther back is not the append's: one another hand changed
// since stays as they left it. A file whose append, length or last records
// another hand changed is not to be told: the read is refused and nothing is
// touched. A journal of the version before, which held the files' numbers,
// fingerprinted every byte before the offset, and is judged by them all
// whatever its numbers. A journal written now holds no device or inode
// number.
TEST_F(Files, AnAppendCutShortIsJudgedByWhatItCanChange) {
    const std::string log = dir / "log.txt", page = dir / "page.htm";
    std::string held;
    for (int i = 1; held.size() < 200'000; ++i) held += "entry " + std::to_string(i) + "$Pune$120\r\n";
    const size_t offset = held.size();
    const std::string appended = "entry new$Nashik$80\r\n";
    enum class Then { PutBack, NotToBeTold };
    const struct {
        const char* what;
        bool versionBefore;
        std::function<void(std::string&)> anotherHand;  // over the file as the append left it
        Then then;
    } cases[] = {
        {"as the append left it", false, nullptr, Then::PutBack},
        {"the first record changed since by another hand", false, [](std::string& b) { b[6] = '9'; }, Then::PutBack},
        {"the record before the append changed", false, [&](std::string& b) { b[offset - 4] = '9'; },
         Then::NotToBeTold},
        {"the append changed", false, [&](std::string& b) { b[offset + 6] = 'X'; }, Then::NotToBeTold},
        {"a record added after the append", false, [](std::string& b) { b += "entry more$Pune$1\r\n"; },
         Then::NotToBeTold},
        {"grown past the append by bytes never written", false, [](std::string& b) { b.append(512, '\0'); },
         Then::NotToBeTold},
        {"cut before the append's offset", false, [&](std::string& b) { b.resize(offset - 2); }, Then::NotToBeTold},
        {"of the version before, as the append left it", true, nullptr, Then::PutBack},
        {"of the version before, the first record changed", true, [](std::string& b) { b[6] = '9'; },
         Then::NotToBeTold},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : entries()) fs::remove(dir / e);
        writeBytes(log, held);
        writeBytes(page, "old page");
        const FileState before = fileState(log).value();
        if (c.versionBefore) {
            // Written through another path (or before a stick was put back):
            // the numbers it holds are no longer the files'.
            const auto renumbered = [](FileState state) {
                state.device += 1;
                state.inode += 1'000'000'007ull;
                return state;
            };
            const pid_t ended = endedProcess();
            const std::string aside = faults::hiddenName("page.htm", faults::Hidden::SetAside, ended, 1);
            writeBytes(dir / aside, "old page");
            writeBytes(page, "new page");
            const faults::ReplacedFile replaced{"page.htm", aside, renumbered(fileState(dir / aside).value()),
                                                renumbered(fileState(page).value()), "old page", "new page"};
            writeBytes(dir / faults::hiddenName("unit", faults::Hidden::Journal, ended, 0),
                       faults::journalOfReplacedFiles({replaced}, {}, faults::JournalFormat::WithNumbers,
                                                      {{"log.txt", held, renumbered(before), offset, appended}}));
            writeBytes(log, held + appended);
        } else {
            vlmtest::ChildProcess child([&] {
                const faults::ScopedFault crash([](faults::Step step, const std::string&) {
                    if (step == faults::Step::Done) ::_exit(0);
                    return 0;
                });
                FileUnit unit;
                unit.stage(page, "new page");
                unit.stageInPlace(log, before, offset, appended);
                unit.commit();
                return 1;
            });
            ASSERT_EQ(child.exitCode(), 0);
            ASSERT_EQ(readBytes(log), held + appended);
            const std::string journal = journalEntry();
            ASSERT_FALSE(journal.empty());
            // Neither the file written in place nor the page's copy set aside
            // is named by its inode (a device's number is too short to tell).
            const std::string records = readBytes(dir / journal);
            for (const auto& [name, bytes] : contents()) {
                if (bytes != "old page" && name != "log.txt") continue;
                const std::string inode = " " + std::to_string(fileState(dir / name).value().inode) + " ";
                EXPECT_EQ(records.find(inode), std::string::npos) << name << "'s inode in the journal";
            }
        }
        if (c.anotherHand) {
            std::string theirs = readBytes(log);
            c.anotherHand(theirs);
            writeBytes(log, theirs);
        }
        const std::map<std::string, std::string> left = contents();
        switch (c.then) {
        case Then::PutBack: {
            std::vector<UnitFile> files;
            EXPECT_NO_THROW(files = readUnit({log, page}, UnitRead::Bytes));
            ASSERT_EQ(files.size(), 2u);
            EXPECT_EQ(files[0].bytes.bytes, left.at("log.txt").substr(0, offset));
            EXPECT_EQ(files[1].bytes.bytes, "old page");
            if (!c.anotherHand) {
                EXPECT_EQ(files[0].bytes.state.mtimeNs, before.mtimeNs);
            }
            removeLeftovers(dir.path());
            EXPECT_EQ(entries(), (Lines{"log.txt", "page.htm"}));
            break;
        }
        case Then::NotToBeTold:
            // The refusal's words are the read's to choose; what matters here
            // is that nothing is read half made, and nothing touched.
            EXPECT_ANY_THROW(readUnit({log, page}, UnitRead::Bytes));
            removeLeftovers(dir.path());
            EXPECT_EQ(contents(), left);
            break;
        }
    }
}

// A folder on a network share (the lock's seam says so: EREMOTE) is taken as
// one without locks, as a lock there holds on one machine only. A journal there
// is judged by the machine that wrote it: another machine's is left as it
// stands, with what it names and its temporary files, whatever its number; one
// of this machine from before its restart (another boot) is undone, though a
// process of its number runs now.
TEST_F(Files, ANetworkFolderIsJudgedAsOneWithoutLocksAndEachJournalByItsMachine) {
    const faults::ScopedFault network([](faults::Step step, const std::string&) {
        return step == faults::Step::Lock ? EREMOTE : 0;
    });
    EXPECT_FALSE(FolderLock(dir.path()).locked());
    const pid_t ended = endedProcess();
    writeBytes(dir / "theirs.txt", "made there");
    writeBytes(dir / "ours.txt", "made here before the restart");
    const faults::Maker elsewhere{"elsewhere", "b00t"}, beforeRestart{"", "an-earlier-boot"};
    const std::string theirs = faults::hiddenName("unit", faults::Hidden::Journal, ended, 0, elsewhere);
    const std::string theirTemp = faults::hiddenName("theirs.txt", faults::Hidden::Temporary, ended, 1, elsewhere);
    writeBytes(dir / theirs, faults::journalOfNewFile("theirs.txt", readBytes(dir / "theirs.txt"), elsewhere));
    writeBytes(dir / theirTemp, "half of theirs");
    writeBytes(dir / faults::hiddenName("unit", faults::Hidden::Journal, ::getppid(), 0, beforeRestart),
               faults::journalOfNewFile("ours.txt", readBytes(dir / "ours.txt"), beforeRestart));
    {
        FileUnit unit;
        unit.stage(dir / "page.htm", "page");
        unit.commit();
    }
    removeLeftovers(dir.path());
    EXPECT_THROW(FolderLock::ofFile(dir / "theirs.txt"), FolderBusy) << "a file another machine's unit names";
    EXPECT_NO_THROW(FolderLock::ofFile(dir / "page.htm"));
    Lines expected = {theirs, theirTemp, "page.htm", "theirs.txt"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(readBytes(dir / "theirs.txt"), "made there");
}

// Each journal and hidden file is judged by the machine and the process that
// made it. A machine is known by its boot, whatever its host name (a container
// with a name of its own, a machine renamed since): what this boot made is
// this machine's; what another boot of this host name made is this machine's
// from before its restart, of which nothing runs; what another host name and
// boot made is another machine's (a network share), left to it. A process is
// known by its number within its namespace: where there is no lock, or what
// it made held none (a copy that reaches the folder through a share of it,
// where this copy holds it), what a process of another namespace made is
// judged only where that namespace can be seen; from the machine's first namespace every one is, and one that holds
// no process (as the made-up one here) holds none of the number. The names of the earlier naming, which carry the host alone,
// are judged as far as they and their journal's header tell.
TEST_F(Files, EachJournalIsJudgedByTheMachineAndTheProcessThatMadeIt) {
    const long ended = endedProcess(), running = ::getppid(), self = ::getpid();
    const unsigned long long anotherNamespace = 12345;
    const bool fromFirst = vlmtest::inFirstPidNamespace();
    const struct {
        const char* what;
        bool locks;
        long pid;
        faults::Maker maker;
        bool journalUndone, temporaryRemoved;
    } cases[] = {
        {"another host name, this boot", true, ended, {"renamed-host"}, true, true},
        {"another host name, this boot, no locks", false, ended, {"renamed-host"}, true, true},
        {"another machine", true, ended, {"elsewhere", "b00t"}, false, false},
        {"this host name, an earlier boot, a number that runs", false, running, {"", "an-earlier-boot"}, true, true},
        {"this boot, a number that runs, no locks", false, running, {}, false, false},
        {"another namespace, no locks", false, ended, {"", "", anotherNamespace}, fromFirst, fromFirst},
        {"another namespace, this process's number, no locks", false, self, {"", "", anotherNamespace}, fromFirst,
         fromFirst},
        {"another namespace, this process's number, under the lock", true, self,
         {"", "", anotherNamespace, false, std::nullopt, true}, true, true},
        {"another namespace, this process's number, locks", true, self, {"", "", anotherNamespace}, fromFirst,
         fromFirst},
        {"this boot, a number that runs, under the lock", true, running, kUnderTheLock, true, true},
        {"this boot, a number that runs, locks", true, running, {}, false, false},
        {"this host name, its boot not to be read, no locks", false, ended, {"", "-"}, false, false},
        {"this host name, its boot not to be read", true, running, {"", "-"}, true, true},
        {"the earlier naming", true, ended, {"", "", 0, true}, true, true},
        {"the earlier naming, another host name, this boot", true, ended, {"renamed-host", "", 0, true}, true, false},
        {"the earlier naming, no locks", false, ended, {"", "", 0, true}, false, false},
        {"the earlier naming, an earlier boot, no locks", false, running, {"", "an-earlier-boot", 0, true}, true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : entries()) fs::remove(dir / e);
        const faults::ScopedFault locks([&](faults::Step step, const std::string&) {
            return step == faults::Step::Lock && !c.locks ? ENOLCK : 0;
        });
        writeBytes(dir / "made.txt", "made by the unit");
        const std::string journal = faults::hiddenName("unit", faults::Hidden::Journal, c.pid, 0, c.maker);
        const std::string temporary = faults::hiddenName("page.htm", faults::Hidden::Temporary, c.pid, 1, c.maker);
        writeBytes(dir / journal, faults::journalOfNewFile("made.txt", readBytes(dir / "made.txt"), c.maker));
        writeBytes(dir / temporary, "half a page");
        removeLeftovers(dir.path());
        Lines expected;
        if (!c.journalUndone) expected = {journal, "made.txt"};
        if (!c.temporaryRemoved) expected.push_back(temporary);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entries(), expected);
    }
}

// A unit killed before any one of the steps by which it changes files (the
// folder's lock, its journal, the first bytes of a journal just made, a
// set-aside link, a file put in place, a member removed, a write in place or
// its cut, the journal's removal): the sweep of the folder puts every
// member back as it was, byte for byte and with its old state where it was
// written in place (its size and time; the change time, which no one can set,
// tells the put-back), and leaves nothing beside them. Killed once the unit is
// done, every member is new.
TEST_F(Files, AUnitKilledAtAnyStepIsUndoneByTheSweep) {
    const std::string record = dir / "record.txt", copy = dir / "copy.pdf", log = dir / "log.txt",
                      tail = dir / "tail.htm";
    const std::map<std::string, std::string> before = {{"copy.pdf", "old copy"},
                                                       {"gone.txt", "removed by the unit"},
                                                       {"log.txt", "one\r\n"},
                                                       {"record.txt", "old record"},
                                                       {"tail.htm", "<head>rows</tail>"}};
    const std::map<std::string, std::string> after = {{"copy.pdf", "new copy"},
                                                      {"log.txt", "one\r\ntwo\r\n"},
                                                      {"page.htm", "new page"},
                                                      {"record.txt", "new record"},
                                                      {"tail.htm", "<head>x"}};
    std::set<faults::Step> killedAt;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("killed at step " + std::to_string(n));
        for (const auto& e : entries()) std::filesystem::remove(dir / e);
        for (const auto& [name, bytes] : before) writeBytes(dir / name, bytes);
        const FileState logBefore = fileState(log).value(), tailBefore = fileState(tail).value();
        const vlmtest::CrashRun run = vlmtest::runKilledAtStep(n, [&] {
            FileUnit unit;
            unit.stage(record, "new record");
            unit.stage(dir / "page.htm", "new page");
            unit.stageInPlace(log, logBefore, 5, "two\r\n");
            unit.stageInPlace(tail, tailBefore, 6, "x");
            unit.keep(copy);
            unit.remove(dir / "gone.txt");
            FileReplacement writer(copy);
            writer.write("new copy");
            writer.commit();
            unit.commit();
        });
        if (!run.killed) {
            EXPECT_EQ(contents(), after);
            break;
        }
        ASSERT_FALSE(run.steps.empty());
        killedAt.insert(run.steps.back());
        if (run.steps.back() != faults::Step::Lock) {
            EXPECT_NE(contents(), before) << "the kill left nothing to undo";
        }
        removeLeftovers(dir.path());
        if (run.steps.back() == faults::Step::Tidy) {
            EXPECT_EQ(contents(), after);
        } else {
            EXPECT_EQ(contents(), before);
            const auto putBack = [](const std::string& path, FileState was) {
                const FileState now = fileState(path).value();
                EXPECT_GE(now.ctimeNs, was.ctimeNs);
                was.ctimeNs = now.ctimeNs;
                return now == was;
            };
            EXPECT_TRUE(putBack(log, logBefore));
            EXPECT_TRUE(putBack(tail, tailBefore));
        }
        ASSERT_LT(n, 100);
    }
    EXPECT_EQ(killedAt, (std::set<faults::Step>{faults::Step::Lock, faults::Step::Claim, faults::Step::Journal,
                                                faults::Step::JournalMade,
                                                faults::Step::Link, faults::Step::PutInPlace, faults::Step::Remove,
                                                faults::Step::WriteInPlace, faults::Step::Truncate,
                                                faults::Step::Done, faults::Step::Tidy}));
}

// A unit under way in this process is no save cut short: the sweep leaves its
// journal and what it set aside alone, and the unit still undoes itself.
TEST_F(Files, TheSweepLeavesALiveUnitAlone) {
    const std::string record = dir / "record.txt";
    writeBytes(record, "old record");
    std::optional<FileUnit> unit(std::in_place);
    unit->keep(record);
    writeFile(record, "being written");
    removeLeftovers(dir.path());
    EXPECT_EQ(entries().size(), 4u) << "the file, its set-aside copy, its claim and the journal";
    EXPECT_EQ(readBytes(record), "being written");
    unit.reset();
    EXPECT_EQ(readBytes(record), "old record");
    EXPECT_EQ(entries(), Lines{"record.txt"});
}

// A file's state tells every change of it from the file as it stood: also a
// rewrite of the same size whose time is set back, a time set again to what it
// was, or a copy of the same bytes and time renamed over it. Reading it
// changes nothing.
TEST_F(Files, AFilesStateTellsEveryChange) {
    const std::string path = dir / "record.txt", copy = dir / "copy.txt";
    writeBytes(path, "one\r\n");
    const struct {
        const char* what;
        std::function<void()> change;
        bool changes;
    } cases[] = {
        {"read", [&] { readLines(path); }, false},
        {"rewritten where it stands, its time set back",
         [&] {
             const auto time = fs::last_write_time(path);
             writeBytes(path, "two\r\n");
             fs::last_write_time(path, time);
         },
         true},
        {"its time set again", [&] { fs::last_write_time(path, fs::last_write_time(path)); }, true},
        {"a copy renamed over it",
         [&] {
             writeBytes(copy, readBytes(path));
             fs::last_write_time(copy, fs::last_write_time(path));
             fs::rename(copy, path);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(vlmtest::pastChangeTimeOf(path));
        const FileState was = fileState(path).value();
        c.change();
        const FileState now = fileState(path).value();
        EXPECT_EQ(now.size, was.size);
        EXPECT_EQ(now.mtimeNs, was.mtimeNs);
        EXPECT_EQ(now != was, c.changes);
    }
}

// Another copy of the program killed before any one of the steps of its unit,
// in a folder where this process saves before and after: this process's next
// save first undoes what the killed one began (once that one is done, it
// builds on it), and a document written after it leaves that save as it was. A
// save reported done is never undone, and nothing is left beside the files.
TEST_F(Files, ASaveDoneIsNeverUndoneByAnotherCopyCutShort) {
    const std::string record = dir / "record.txt", log = dir / "log.txt", copy = dir / "copy.pdf";
    // A save: the record replaced and a line added to the log, read under the unit's lock.
    const auto save = [&](const std::string& text, const std::function<void(FileUnit&)>& more) {
        FileUnit unit;
        unit.hold(log);
        const FileState state = fileState(log).value();
        unit.stage(record, text);
        unit.stageInPlace(log, state, state.size, text + "\r\n");
        more(unit);
        unit.commit();
    };
    for (int n = 1;; ++n) {
        SCOPED_TRACE("the other copy killed at step " + std::to_string(n));
        for (const auto& e : entries()) std::filesystem::remove(dir / e);
        writeBytes(record, "old");
        writeBytes(log, "one\r\n");
        writeBytes(copy, "old copy");
        save("A1", [](FileUnit&) {});
        const vlmtest::CrashRun run = vlmtest::runKilledAtStep(n, [&] {
            save("B", [&](FileUnit& unit) {
                unit.stage(dir / "page.htm", "B page");
                unit.keep(copy);
                FileReplacement writer(copy);
                writer.write("B copy");
                writer.commit();
            });
        });
        save("A2", [](FileUnit&) {});
        removeLeftovers(dir.path());
        writeFile(dir / "doc.htm", "document");
        const bool done = !run.killed || run.steps.back() == faults::Step::Tidy;
        std::map<std::string, std::string> expected = {{"copy.pdf", done ? "B copy" : "old copy"},
                                                       {"doc.htm", "document"},
                                                       {"log.txt", done ? "one\r\nA1\r\nB\r\nA2\r\n" : "one\r\nA1\r\nA2\r\n"},
                                                       {"record.txt", "A2"}};
        if (done) expected["page.htm"] = "B page";
        EXPECT_EQ(contents(), expected);
        if (!run.killed) break;
        ASSERT_LT(n, 100);
    }
}

// The journal of a unit killed once its files were changed, named with the
// number of a process that runs (as when a crashed run's number is taken by
// another after a restart): no lock holds it, so this process's next save
// undoes that unit first, but only while its files stand as it left them. A
// file changed since by another hand holds neither what the unit set aside
// nor what it gave it: nothing is put back and nothing deleted (the journal,
// its claims and the set-aside copy stay for the member to settle), a read of
// the unit's files is told "Not read", and a save of other files stands.
TEST_F(Files, AJournalNamedWithALiveProcessIsUndoneOnlyOverWhatItsUnitLeft) {
    const std::string record = dir / "record.txt", log = dir / "log.txt";
    const struct {
        const char* what;
        std::function<void()> since;
        const char *record, *log;
        Unsettled why;
    } cases[] = {
        {"nothing changed since", [] {}, "old record", "one\r\n", {}},
        {"the record replaced since",
         [&] {
             writeBytes(dir / "later", "later record");
             std::filesystem::rename(dir / "later", record);
         },
         "later record", "one\r\nB\r\n", changedSince({"record.txt"})},
        {"a line added to the log since", [&] { std::ofstream(log, std::ios::app | std::ios::binary) << "C\r\n"; },
         "B record", "one\r\nB\r\nC\r\n", changedSince({"log.txt"}, {"log.txt"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : entries()) std::filesystem::remove(dir / e);
        writeBytes(record, "old record");
        writeBytes(log, "one\r\n");
        const FileState state = fileState(log).value();
        ASSERT_TRUE(vlmtest::runKilledAt(faults::Step::Done, [&] {
                        FileUnit unit;
                        unit.stage(record, "B record");
                        unit.stageInPlace(log, state, state.size, "B\r\n");
                        unit.commit();
                    }).killed);
        const std::string journal = journalEntry();
        ASSERT_FALSE(journal.empty());
        std::filesystem::rename(dir / journal,
                                dir / faults::hiddenName("unit", faults::Hidden::Journal, ::getppid(), 0, kUnderTheLock));
        c.since();
        {
            FileUnit unit;
            unit.stage(dir / "page.htm", "A page");
            unit.commit();
        }
        const std::map<std::string, std::string> members{
            {"log.txt", c.log}, {"page.htm", "A page"}, {"record.txt", c.record}};
        if (std::string(c.what) == "nothing changed since") {
            EXPECT_EQ(contents(), members);
            continue;
        }
        std::map<std::string, std::string> visible;
        for (const auto& [name, bytes] : contents())
            if (name[0] != '.') visible[name] = bytes;
        EXPECT_EQ(visible, members);
        EXPECT_FALSE(journalEntry().empty()) << "the journal stays for the member to settle";
        expectTurnedAway([&] { readUnit({record, log}, UnitRead::Lines); }, "Not read", dir.path(),
                         "read a unit another hand changed", c.why);
    }
}

// A unit that held the folder's lock and ended without removing its journal
// (the file system refused; its files went back) leaves the journal while its
// process runs on. Once this process holds the lock, nothing of that unit is
// under way, whatever its process does: a read finds the files as before, and
// a sweep leaves nothing beside them.
TEST_F(Files, AJournalLeftUnderTheLockIsJudgedWhileItsProcessRuns) {
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    writeBytes(a, "old a");
    writeBytes(b, "old b");
    vlmtest::Pipe ended, release;
    vlmtest::ChildProcess child([&] {
        ended.closeWaiting();
        release.closeTelling();
        {
            const faults::ScopedFault refused([](faults::Step step, const std::string&) {
                return step == faults::Step::Done ? EIO : 0;
            });
            try {
                FileUnit unit;
                unit.stage(a, "new a");
                unit.stage(b, "new b");
                unit.commit();
                return 1;
            } catch (const FileError&) {
            }
        }
        return ended.tell() && !release.wait() ? 0 : 1;
    });
    ended.closeTelling();
    release.closeWaiting();
    ASSERT_TRUE(ended.wait()) << "the unit did not end as refused";
    ASSERT_FALSE(journalEntry().empty()) << "the unit removed its journal";
    try {
        const std::vector<UnitFile> files = readUnit({a, b}, UnitRead::Lines);
        EXPECT_EQ(files[0].lines, Lines{"old a"});
        EXPECT_EQ(files[1].lines, Lines{"old b"});
    } catch (const FolderBusy& e) {
        ADD_FAILURE() << e.message();
    }
    removeLeftovers(dir.path());
    EXPECT_EQ(entries(), (Lines{"a.txt", "b.txt"}));
    release.closeTelling();
    EXPECT_EQ(child.exitCode(), 0);
}

// A file named like a journal that is not the program's own is neither obeyed
// nor read: one of another user, one far larger than any journal the program
// writes (a sparse gigabyte, which is left as it is rather than read), one
// with a second name elsewhere, one that is a symbolic link, one naming a file
// outside its folder. Each stays as it is, and so does the file its unit made.
// The same journal as the killed unit left it is obeyed: the file goes.
TEST_F(Files, AJournalThatIsNotTheProgramsOwnIsLeftAlone) {
    const std::string made = dir / "made.txt";
    testing::TempFolder elsewhere;
    const struct {
        const char* what;
        std::function<bool(const std::string& journal)> make;  // false: not on this system
        bool obeyed;
        // Its unit's claim stays: the journal is another user's to undo, or
        // its claim goes as damage once 30 seconds old.
        bool claimStays = false;
    } cases[] = {
        {"the program's own", [](const std::string&) { return true; }, true},
        {"another user's",
         [](const std::string& journal) { return ::geteuid() == 0 && ::chown(journal.c_str(), 65534, 65534) == 0; },
         false, true},
        {"a sparse gigabyte", [](const std::string& journal) { return ::truncate(journal.c_str(), 1L << 30) == 0; },
         false},
        {"with a second name elsewhere",
         [&](const std::string& journal) { return ::link(journal.c_str(), (elsewhere / "second").c_str()) == 0; },
         false},
        {"a symbolic link",
         [&](const std::string& journal) {
             std::filesystem::rename(journal, elsewhere / "moved");
             return ::symlink((elsewhere / "moved").c_str(), journal.c_str()) == 0;
         },
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : entries()) std::filesystem::remove(dir / e);
        for (const auto& e : std::filesystem::directory_iterator(elsewhere.path())) std::filesystem::remove(e);
        ASSERT_TRUE(vlmtest::runKilledAt(faults::Step::Done, [&] {
                        FileUnit unit;
                        unit.stage(made, "made by the unit");
                        unit.commit();
                    }).killed);
        const std::string journal = journalEntry();
        ASSERT_FALSE(journal.empty());
        if (!c.make(dir / journal)) continue;
        removeLeftovers(dir.path());
        if (c.obeyed) {
            EXPECT_EQ(entries(), Lines{});
        } else {
            Lines expected{journal, "made.txt"};
            if (c.claimStays) expected.push_back(faults::claimName("made.txt"));
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(entries(), expected);
            EXPECT_EQ(readBytes(made), "made by the unit");
        }
    }

    // One that names a file of the folder above its own is not obeyed either;
    // the same journal naming the file in its own folder is.
    for (const auto& e : entries()) std::filesystem::remove(dir / e);
    writeBytes(made, "made by the unit");
    const std::string sub = dir / "sub",
                      planted = faults::hiddenName("unit", faults::Hidden::Journal, ::getppid(), 9, kUnderTheLock);
    std::filesystem::create_directory(sub);
    writeBytes(sub + "/" + planted, faults::journalOfNewFile("../made.txt", readBytes(made)));
    removeLeftovers(sub);
    EXPECT_EQ(readBytes(made), "made by the unit");
    EXPECT_EQ(vlmtest::namesIn(sub), Lines{planted});
    std::filesystem::remove_all(sub);
    writeBytes(dir / planted, faults::journalOfNewFile("made.txt", readBytes(made)));
    removeLeftovers(dir.path());
    EXPECT_EQ(entries(), Lines{});
}

// A folder that no other copy of the program has written into since this
// process last held its lock is not listed again at the next save (a folder of
// thousands of pages would make every save cost more): a hidden file a sweep
// left (its process ran then) stays through the next save once its process
// has ended, until a sweep is asked for. A hidden name another process makes
// there is seen at once, also while this process holds the lock (a copy that
// reaches the folder through a share of it takes none): the next save sweeps.
TEST_F(Files, AFolderNoOtherCopyWroteIntoIsNotListedAgain) {
    vlmtest::Pipe running;
    vlmtest::ChildProcess child([&] {
        running.closeTelling();
        return running.waitForEnd() ? 0 : 1;
    });
    running.closeWaiting();
    const std::string leftover = faults::hiddenName("page.htm", faults::Hidden::Temporary, child.pid(), 1);
    writeBytes(dir / leftover, "of a process that runs");
    const auto save = [&] {
        FileUnit unit;
        unit.stage(dir / "page.htm", "page");
        unit.commit();
    };
    save();
    EXPECT_EQ(entries(), (Lines{leftover, "page.htm"}));
    running.closeTelling();
    ASSERT_EQ(child.exitCode(), 0);
    save();
    EXPECT_EQ(entries(), (Lines{leftover, "page.htm"}));
    {
        FileUnit unit;
        unit.hold(dir / "page.htm");
        vlmtest::ChildProcess other([&] {
            writeBytes(dir / faults::hiddenName("page.htm", faults::Hidden::Temporary, ::getpid(), 2), "another's");
            return 0;
        });
        ASSERT_EQ(other.exitCode(), 0);
    }
    save();
    EXPECT_EQ(entries(), Lines{"page.htm"});
}

// Two copies saving into one folder follow one another: while another process
// holds the folder's lock (its unit stopped before its journal), a save here
// waits a bounded time and is then refused with FolderBusy, which names the
// folder and says the save was not made, and nothing of it is written; once
// the other is done, it goes through. The saves of one process nest in one
// folder, by any spelling of its path.
TEST_F(Files, ASaveWaitsForABusyFolderThenSaysItWasNotMade) {
    const faults::ScopedLockWait shortWait(std::chrono::milliseconds(100));
    {
        FileUnit outer;
        outer.stage(dir / "a.txt", "a");
        {
            FileUnit inner;
            inner.stage(dir.path() + "/./b.txt", "b");
            inner.commit();
        }
        writeFile(dir / "c.txt", "c");
        outer.commit();
    }
    EXPECT_EQ(entries(), (Lines{"a.txt", "b.txt", "c.txt"}));

    const vlmtest::StopRun run = vlmtest::runStoppedAtStep(
        3,  // the lock, the claim, the journal
        [&] {
            FileUnit unit;
            unit.stage(dir / "d.txt", "the other copy's");
            unit.commit();
        },
        [&](const std::vector<faults::Step>& steps) {
            ASSERT_EQ(steps.back(), faults::Step::Journal);
            for (const auto& save : std::vector<std::function<void()>>{
                     [&] {
                         FileUnit unit;
                         unit.stage(dir / "e.txt", "this copy's");
                         unit.commit();
                     },
                     [&] { writeFile(dir / "e.txt", "this copy's"); }}) {
                try {
                    save();
                    ADD_FAILURE() << "saved into a busy folder";
                } catch (const FolderBusy& e) {
                    EXPECT_EQ(e.path(), dir.path());
                    EXPECT_EQ(e.message(), vlmtest::busyBox("Not saved", dir.path()));
                }
                EXPECT_FALSE(std::filesystem::exists(dir / "e.txt"));
            }
        });
    EXPECT_TRUE(run.stopped);
    writeFile(dir / "e.txt", "this copy's");
    EXPECT_EQ(contents(), (std::map<std::string, std::string>{{"a.txt", "a"},
                                                             {"b.txt", "b"},
                                                             {"c.txt", "c"},
                                                             {"d.txt", "the other copy's"},
                                                             {"e.txt", "this copy's"}}));
}

// A folder whose file system has no locks still saves. A unit cut short there
// is told from one under way by the number of its process: while a process of
// that number runs, its journal, its claim and set-aside copy are left alone;
// once none does, the next save undoes it.
TEST_F(Files, AFolderWithoutLocksStillSaves) {
    const std::string record = dir / "record.txt";
    writeBytes(record, "old record");
    const auto withoutLocks = [](faults::Step step, const std::string&) {
        return step == faults::Step::Lock ? ENOLCK : 0;
    };
    const faults::ScopedFault noLocks(withoutLocks);
    vlmtest::ChildProcess child([&] {
        const faults::ScopedFault crash([&](faults::Step step, const std::string& path) {
            if (step == faults::Step::Done) ::_exit(0);
            return withoutLocks(step, path);
        });
        FileUnit unit;
        unit.stage(record, "new record");
        unit.commit();
        return 1;
    });
    ASSERT_EQ(child.exitCode(), 0);
    const std::string journal = journalEntry();
    ASSERT_FALSE(journal.empty());
    const std::string running = faults::hiddenName("unit", faults::Hidden::Journal, ::getppid(), 0);
    std::filesystem::rename(dir / journal, dir / running);
    const auto save = [&](const std::string& name) {
        FileUnit unit;
        unit.stage(dir / name, name);
        unit.commit();
    };
    save("one.htm");
    EXPECT_EQ(readBytes(record), "new record");
    EXPECT_EQ(entries().size(), 5u) << "the journal, its claim and the set-aside copy stay";
    std::filesystem::rename(dir / running, dir / journal);
    save("two.htm");
    EXPECT_EQ(contents(), (std::map<std::string, std::string>{
                              {"one.htm", "one.htm"}, {"record.txt", "old record"}, {"two.htm", "two.htm"}}));
}

// A unit of two files cut short by a copy of the program running under
// another host name on this machine (a container with a name of its own, or
// the machine renamed since), killed with the first file new and the second
// as before: it is this machine's, known by its boot. A read under the
// folder's lock finds both files as before, and the next save leaves nothing
// beside them.
TEST_F(Files, AUnitCutShortUnderAnotherHostNameOfThisBootIsUndone) {
    if (!vlmtest::namespacesCanBeHad(CLONE_NEWUTS)) GTEST_SKIP() << "no host name of its own can be had here";
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    writeBytes(a, "old a");
    writeBytes(b, "old b");
    const vlmtest::CrashRun run = vlmtest::runKilledWhen(
        [putInPlace = 0](faults::Step step, int) mutable {
            return step == faults::Step::PutInPlace && ++putInPlace == 2;
        },
        [&] {
            if (!vlmtest::enterNamespaces(CLONE_NEWUTS) || ::sethostname("another-name", 12) != 0) ::_exit(4);
            FileUnit unit;
            unit.stage(a, "new a");
            unit.stage(b, "new b");
            unit.commit();
        });
    ASSERT_TRUE(run.killed);
    ASSERT_EQ(readBytes(a), "new a");
    ASSERT_EQ(entries().size(), 8u) << "the pair, their claims, the journal, two set-aside copies and a temporary file";
    {
        const FolderLock lock(dir.path());
        EXPECT_EQ(readBytes(a), "old a");
        EXPECT_EQ(readBytes(b), "old b");
    }
    {
        FileUnit unit;
        unit.stage(dir / "page.htm", "page");
        unit.commit();
    }
    EXPECT_EQ(contents(), (std::map<std::string, std::string>{
                              {"a.txt", "old a"}, {"b.txt", "old b"}, {"page.htm", "page"}}));
}

// Two copies of the program whose processes bear one number, each in a
// process-number namespace of its own (two containers), save into a folder
// without locks at the same moment: the copy that saves second finds the
// first one's unit under way and takes it for another copy's, not for one
// that an earlier process of its own number left. Neither save is rolled
// back, and nothing is left beside the files.
TEST_F(Files, TwoCopiesOfOneNumberInTwoNamespacesBothSaveInAFolderWithoutLocks) {
    if (!vlmtest::namespacesCanBeHad(CLONE_NEWPID)) GTEST_SKIP() << "no process-number namespace can be had here";
    const auto withoutLocks = [](faults::Step step, const std::string&) {
        return step == faults::Step::Lock ? ENOLCK : 0;
    };
    const faults::ScopedFault noLocks(withoutLocks);
    writeBytes(dir / "first.txt", "old first");
    writeBytes(dir / "second.txt", "old second");
    vlmtest::Pipe paused, resume;
    // A copy: the first process (number 1) of a namespace of its own saves.
    const auto copy = [&](const std::function<void()>& save) {
        return vlmtest::ChildProcess::inNamespaces(CLONE_NEWPID, [&] {
            if (::getpid() != 1) return 5;
            save();
            return 0;
        });
    };
    const vlmtest::Watchdog watchdog("two copies saving at once");
    vlmtest::ChildProcess first = copy([&] {
        // Held up once its journal is durable and the previous file set
        // aside, before its file is put in place.
        const faults::ScopedFault heldUp([&](faults::Step step, const std::string& path) {
            if (step == faults::Step::PutInPlace && (!paused.tell() || !resume.wait())) ::_exit(7);
            return withoutLocks(step, path);
        });
        FileUnit unit;
        unit.stage(dir / "first.txt", "new first");
        unit.commit();
    });
    paused.closeTelling();
    resume.closeWaiting();
    const bool held = paused.wait();
    EXPECT_TRUE(held) << "the first copy ended before its save was under way";
    if (held) {
        vlmtest::ChildProcess second = copy([&] {
            FileUnit unit;
            unit.stage(dir / "second.txt", "new second");
            unit.commit();
        });
        EXPECT_EQ(second.exitCode(), 0) << "the second copy's save failed";
    }
    EXPECT_TRUE(resume.tell());
    EXPECT_EQ(first.exitCode(), 0) << "the first copy's save failed";
    EXPECT_EQ(contents(), (std::map<std::string, std::string>{{"first.txt", "new first"},
                                                             {"second.txt", "new second"}}));
}

// Two copies of the program save one page into a folder without locks (a
// share) at one moment, and the other copy sets one of the page's files aside
// (takes it off its name) just before this copy's step on it. This copy's save
// is refused as one another copy keeps busy, and the folder stays as the
// other copy left it: nothing of this copy's is put in place (its PDF copy,
// already written, goes back) or left beside the files, and the other copy's
// set-aside copy is untouched. Tried again
// once the other copy has put its file in place, this copy's save stands.
TEST_F(Files, ASaveThatAnotherCopyTakesAFileFromOnAShareIsRefusedAsBusy) {
    const faults::Maker otherMachine{"another-machine", "another-boot"};
    const std::string record = "1003NPtemp2.txt", list = "10032_flex1.txt", removed = "10032_flex2.txt",
                      copy = "1003.pdf";
    const struct Case {
        const char* what;
        faults::Step step;
        std::string taken;
        bool linksRefused = false;
        bool whenNamed = false;  // taken as soon as the unit names it, not at the step
    } cases[] = {
        {"the record taken before it is set aside", faults::Step::Link, record},
        {"a list taken once the record is set aside", faults::Step::Link, list},
        {"the record taken before it is copied aside", faults::Step::Link, record, true},
        {"a member removed taken before it goes", faults::Step::Remove, removed},
        {"a member written in place taken before its write", faults::Step::WriteInPlace, list},
        {"a member removed taken before the commit", faults::Step::Remove, removed, false, true},
        {"a member written in place taken before its bytes are read", faults::Step::WriteInPlace, list, false,
         true},
    };
    const std::map<std::string, std::string> before{
        {record, "old record"}, {list, "old list"}, {removed, "old list 2"}, {copy, "old copy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [name, bytes] : before) writeBytes(dir / name, bytes);
        const std::string aside = faults::hiddenName(c.taken, faults::Hidden::SetAside, 4242, 1, otherMachine);
        bool taken = false;
        const auto take = [&] {
            fs::rename(dir / c.taken, dir / aside);  // the other copy's set-aside
            taken = true;
        };
        const faults::ScopedFault share([&](faults::Step step, const std::string& path) {
            if (step == faults::Step::Lock) return ENOLCK;
            if (step == c.step && path == dir / c.taken && !taken && !c.whenNamed) take();
            return step == faults::Step::Link && c.linksRefused ? EPERM : 0;
        });
        try {
            FileUnit unit;
            unit.keep(dir / copy);
            writeFile(dir / copy, "new copy");  // its writer puts it in place before the commit
            unit.stage(dir / record, "new record");
            if (c.step == faults::Step::WriteInPlace) {
                const FileState read = *fileState(dir / list);
                if (c.whenNamed) take();
                unit.stageInPlace(dir / list, read, 4, "LIST");
            } else {
                unit.stage(dir / list, "new list");
            }
            unit.remove(dir / removed);
            if (c.whenNamed && c.taken == removed) take();
            unit.commit();
            ADD_FAILURE() << "saved over the other copy's set-aside";
        } catch (const FolderBusy& e) {
            EXPECT_EQ(e.message(), vlmtest::busyBox("Not saved", dir.path()));
        } catch (const FileError& e) {
            ADD_FAILURE() << "told " << e.message();
        }
        EXPECT_TRUE(taken);
        std::map<std::string, std::string> asLeft = before;
        asLeft[aside] = asLeft[c.taken];
        asLeft.erase(c.taken);
        EXPECT_EQ(contents(), asLeft);

        // The other copy puts its file in place and its set-aside copy goes;
        // this copy's save, tried again, stands.
        writeBytes(dir / c.taken, "the other copy's");
        fs::remove(dir / aside);
        {
            FileUnit unit;
            unit.stage(dir / record, "new record");
            unit.stage(dir / list, "new list");
            unit.remove(dir / removed);
            unit.commit();
        }
        EXPECT_EQ(contents(), (std::map<std::string, std::string>{
                                  {record, "new record"}, {list, "new list"}, {copy, "old copy"}}));
        for (const auto& [name, bytes] : contents()) fs::remove(dir / name);
    }
}

// Two copies of the program save one page (its record and two list files,
// one unit) into a folder without locks at one moment. The second begins
// while the first has put the record in place and not yet its lists (the
// second also in a process-number namespace of its own, where one can be
// had): it is refused "Not saved ... try again", and the page is the first
// copy's whole, with nothing left beside it. Then hundreds of pairs started
// at one moment: each page is whole from a copy that was told it saved, a
// copy whose save did not stand was told "Not saved ... try again", and
// nothing is left beside the files.
TEST_F(Files, TwoCopiesSavingOnePageOnAShareAtOneMomentNeverMixIt) {
    const std::vector<std::string> page{dir / "1003NPtemp2.txt", dir / "10032_flex1.txt", dir / "10032_flex2.txt"};
    const auto withoutLocks = [](faults::Step step, const std::string&) {
        return step == faults::Step::Lock ? ENOLCK : 0;
    };
    const faults::ScopedFault noLocks(withoutLocks);
    enum Outcome { Saved = 0, Other = 2, RefusedAsBusy = 3 };
    const auto save = [&](const std::string& text) {
        try {
            FileUnit unit;
            for (const std::string& f : page) unit.stage(f, text);
            unit.commit();
            return Saved;
        } catch (const FolderBusy& e) {
            return e.message() == vlmtest::busyBox("Not saved", dir.path()) ? RefusedAsBusy : Other;
        } catch (...) {
            return Other;
        }
    };
    // The copy whose text every file of the page holds, with nothing beside
    // them; "" for a page mixed, or anything else in the folder.
    const auto pageNow = [&] {
        const std::map<std::string, std::string> now = contents();
        std::set<std::string> texts;
        for (const auto& [name, bytes] : now) texts.insert(bytes);
        return now.size() == page.size() && texts.size() == 1 ? *texts.begin() : std::string();
    };
    // A guard against a round that hangs, not a limit on how long the rounds take.
    vlmtest::Watchdog watchdog("two copies saving one page", 10 * vlmtest::kPatience);
    for (const bool ownNamespace : {false, true}) {
        if (ownNamespace && !vlmtest::namespacesCanBeHad(CLONE_NEWPID)) continue;
        SCOPED_TRACE(ownNamespace ? "the second copy in a namespace of its own" : "both copies in one namespace");
        watchdog.goesOn();
        for (const std::string& f : page) writeBytes(f, "old");
        vlmtest::Pipe atLists;
        vlmtest::ChildProcess second([&] {
            if (!atLists.wait()) return 5;
            if (!ownNamespace) return static_cast<int>(save("second"));
            vlmtest::ChildProcess inOwn =
                vlmtest::ChildProcess::inNamespaces(CLONE_NEWPID, [&] { return static_cast<int>(save("second")); });
            return inOwn.exitCode();
        });
        int secondsOutcome = -1;
        {
            const faults::ScopedFault heldUp([&](faults::Step step, const std::string& path) {
                if (step == faults::Step::PutInPlace && path == page[1] && secondsOutcome < 0) {
                    EXPECT_TRUE(atLists.tell());
                    secondsOutcome = second.exitCode();
                }
                return withoutLocks(step, path);
            });
            EXPECT_EQ(save("first"), Saved);
        }
        EXPECT_EQ(secondsOutcome, RefusedAsBusy);
        EXPECT_EQ(pageNow(), "first");
    }
    for (int pair = 0; pair < 100; ++pair) {
        watchdog.goesOn();
        vlmtest::Pipe go;
        vlmtest::ChildProcess other([&] { return go.wait() ? static_cast<int>(save("other")) : 5; });
        EXPECT_TRUE(go.tell());
        const int mine = save("mine"), theirs = other.exitCode();
        const std::string now = pageNow();
        EXPECT_TRUE(mine == Saved || mine == RefusedAsBusy) << "pair " << pair << ": " << mine;
        EXPECT_TRUE(theirs == Saved || theirs == RefusedAsBusy) << "pair " << pair << ": " << theirs;
        EXPECT_TRUE((now == "mine" && mine == Saved) || (now == "other" && theirs == Saved))
            << "pair " << pair << ": the page " << (now.empty() ? "mixed" : now) << ", told " << mine << " and "
            << theirs;
    }
}

// A save on a share cut short by a crash once it has claimed its files
// (before its journal has its first bytes, or with its first file put in
// place and not its second) leaves its claims with its journal: once no
// process of its number runs, the next save there takes them for a unit that
// has ended, undoes what it left, and saves, with nothing left beside the
// files. A claim of another machine's save, its own to judge, keeps a save of
// its file from being made ("Not saved") and a read of it ("Not read"), and
// is left as it stands, while the folder's other files save and read as ever.
TEST_F(Files, AClaimOnAShareIsJudgedAsTheJournalItNames) {
    const auto withoutLocks = [](faults::Step step, const std::string&) {
        return step == faults::Step::Lock ? ENOLCK : 0;
    };
    const faults::ScopedFault noLocks(withoutLocks);
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    const auto save = [&](const std::string& text) {
        FileUnit unit;
        unit.stage(a, text + " a");
        unit.stage(b, text + " b");
        unit.commit();
    };
    for (const auto& [step, nth] : {std::pair{faults::Step::JournalMade, 1}, std::pair{faults::Step::PutInPlace, 2}}) {
        SCOPED_TRACE(static_cast<int>(step));
        writeBytes(a, "old a");
        writeBytes(b, "old b");
        vlmtest::ChildProcess child([&, step = step, nth = nth] {
            int seen = 0;
            const faults::ScopedFault crash([&](faults::Step s, const std::string& path) {
                if (s == step && ++seen == nth) ::raise(SIGKILL);
                return withoutLocks(s, path);
            });
            save("new");
            return 0;
        });
        ASSERT_TRUE(child.killedBy(SIGKILL));
        const Lines left = entries();
        EXPECT_TRUE(std::count(left.begin(), left.end(), faults::claimName("a.txt")) == 1 &&
                    std::count(left.begin(), left.end(), faults::claimName("b.txt")) == 1);
        save("newer");
        EXPECT_EQ(contents(), (std::map<std::string, std::string>{{"a.txt", "newer a"}, {"b.txt", "newer b"}}));
    }
    const faults::Maker otherMachine{"another-machine", "another-boot"};
    const std::string theirs = faults::claimName("a.txt");
    writeBytes(dir / theirs,
               faults::claimBytes(faults::hiddenName("unit", faults::Hidden::Journal, 4242, 1, otherMachine)));
    expectTurnedAway([&] { save("mine"); }, "Not saved", dir.path(), "saved over another machine's claim");
    expectTurnedAway([&] { readUnit({a, b}, UnitRead::Lines); }, "Not read", dir.path(),
                     "read a file another machine's save has claimed");
    writeFile(dir / "other.txt", "other");
    EXPECT_EQ(readUnit({b, dir / "other.txt"}, UnitRead::Lines).back().lines, Lines{"other"});
    EXPECT_EQ(contents(), (std::map<std::string, std::string>{{"a.txt", "newer a"},
                                                             {"b.txt", "newer b"},
                                                             {"other.txt", "other"},
                                                             {theirs, contents()[theirs]}}));
}

// Sets the file's time back `seconds` from now, as a file made that long ago
// has it: now by the clock that dates the files (the coarse one, which may
// stand a moment behind the fine one).
void madeSecondsAgo(const std::string& path, long seconds) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    const timespec times[2] = {{now.tv_sec - seconds, 0}, {now.tv_sec - seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// A claim whose journal does not exist (a crash between the claim and its
// journal, or a claim its unit could not remove once its journal had gone) is
// stale once it is 30 seconds old, whoever made it: another machine, a
// process of this machine that still runs, another user (as another member's
// account on a share leaves it). So is one that holds no journal's name
// (garbage, nothing, more than a claim holds), and damage no claim of the
// program's can be (a folder, a link that leads nowhere). Until then it keeps
// a save of its file from being made and a read of it, in a folder with locks
// as in one without; once stale, the save goes through, and the read that
// meets it looks at the folder again and reads the files as they stand; the
// claim goes.
TEST_F(Files, AClaimWithoutItsJournalIsStaleAfterThirtySecondsWhoeverMadeIt) {
    const std::string a = dir / "a.txt", b = dir / "b.txt", claim = dir / faults::claimName("a.txt");
    const faults::Maker otherMachine{"another-machine", "another-boot"};
    const auto claimFile = [&](const std::string& bytes) { return [&, bytes] { writeBytes(claim, bytes); }; };
    const bool root = ::geteuid() == 0;
    const struct {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"another machine's",
         claimFile(faults::claimBytes(faults::hiddenName("unit", faults::Hidden::Journal, 4242, 1, otherMachine)))},
        {"a running process's of this machine",
         claimFile(faults::claimBytes(faults::hiddenName("unit", faults::Hidden::Journal, ::getppid(), 1)))},
        {"another user's",
         [&] {
             writeBytes(claim, faults::claimBytes(faults::hiddenName("unit", faults::Hidden::Journal, ::getppid(), 1)));
             ASSERT_EQ(::chown(claim.c_str(), 1000, 1000), 0);
             ASSERT_EQ(::chmod(claim.c_str(), 0600), 0);
         }},
        {"garbage", claimFile("not a journal's name")},
        {"nothing", claimFile("")},
        {"more than a claim holds", claimFile(std::string(4096, 'x') + "\n")},
        {"a folder", [&] { fs::create_directory(claim); }},
        {"a link that leads nowhere", [&] { fs::create_symlink(dir / "nowhere", claim); }},
    };
    const auto save = [&] {
        FileUnit unit;
        unit.stage(a, "new a");
        unit.stage(b, "new b");
        unit.commit();
    };
    const auto read = [&] { return readUnit({a, b}, UnitRead::Lines); };
    for (const bool locks : {false, true}) {
        const faults::ScopedFault noLocks([&](faults::Step step, const std::string&) {
            return step == faults::Step::Lock && !locks ? ENOLCK : 0;
        });
        for (const auto& c : cases) {
            if (std::string(c.what) == "another user's" && !root) continue;
            for (const bool saving : {true, false}) {
                SCOPED_TRACE(std::string(c.what) + (saving ? ", a save" : ", a read") +
                             (locks ? ", with locks" : ", without locks"));
                for (const auto& e : entries()) fs::remove(dir / e);
                writeBytes(a, "old a");
                writeBytes(b, "old b");
                c.plant();
                for (const long age : {0L, 29L}) {
                    madeSecondsAgo(claim, age);
                    EXPECT_THROW(saving ? save() : void(read()), FolderBusy) << "at " << age << " seconds";
                }
                madeSecondsAgo(claim, 31);
                if (saving) {
                    EXPECT_NO_THROW(save());
                    EXPECT_EQ(contents(), (std::map<std::string, std::string>{{"a.txt", "new a"}, {"b.txt", "new b"}}));
                } else {
                    std::vector<UnitFile> files;
                    EXPECT_NO_THROW(files = read());
                    if (files.size() == 2) {
                        EXPECT_EQ(files[0].lines, Lines{"old a"});
                        EXPECT_EQ(files[1].lines, Lines{"old b"});
                    }
                    EXPECT_EQ(entries(), (Lines{"a.txt", "b.txt"}));
                }
            }
        }
    }
    if (!root) GTEST_SKIP() << "another user's claim: not root here, so no file can be given to another user";
}

// A copy of the program on this computer killed as it claimed the files of a
// save (its first claim just named), or before it wrote its journal, left a
// claim whose maker is known to be gone: it blocks nothing, from the moment
// the copy is gone, in a folder of this computer's disks (with its lock) and
// on an exFAT stick (through FUSE, without locks or second names). The next
// read gives the files as they were, and a save goes through at once.
TEST_F(Files, AClaimLeftByACopyKilledAsItClaimedBlocksNothing) {
    testing::TempFolder images, stickPoint;
    vlmtest::ExfatImage stick(images.path() + "/stick.img", stickPoint.path());
    std::vector<std::string> folders{dir.path()};
    if (stick.available()) folders.push_back(stickPoint.path());
    for (const std::string& folder : folders) {
        const std::string a = folder + "/a.txt", b = folder + "/b.txt";
        const auto names = [&] {
            Lines found;
            for (const auto& e : fs::directory_iterator(folder)) found.push_back(e.path().filename());
            std::sort(found.begin(), found.end());
            return found;
        };
        for (const faults::Step at : {faults::Step::Claim, faults::Step::Journal}) {
            SCOPED_TRACE(folder + (at == faults::Step::Claim ? ": killed as it claimed" : ": killed before its journal"));
            for (const std::string& name : names()) fs::remove(folder + "/" + name);
            writeBytes(a, "old a");
            writeBytes(b, "old b");
            const vlmtest::CrashRun run = vlmtest::runKilledAt(at, [&] {
                FileUnit unit;
                unit.stage(a, "new a");
                unit.stage(b, "new b");
                unit.commit();
            });
            ASSERT_TRUE(run.killed);
            ASSERT_TRUE(fs::exists(folder + "/" + faults::claimName("a.txt")));
            std::vector<UnitFile> files;
            ASSERT_NO_THROW(files = readUnit({a, b}, UnitRead::Lines));
            ASSERT_EQ(files.size(), 2u);
            EXPECT_EQ(files[0].lines, Lines{"old a"});
            EXPECT_EQ(files[1].lines, Lines{"old b"});
            EXPECT_NO_THROW({
                FileUnit unit;
                unit.stage(a, "new a");
                unit.stage(b, "new b");
                unit.commit();
            });
            EXPECT_EQ(names(), (Lines{"a.txt", "b.txt"}));
            EXPECT_EQ(readBytes(a), "new a");
        }
    }
    if (!stick.available()) GTEST_SKIP() << "no exFAT stick here: " << stick.why();
}

// A claim's age is the folder's clock: the time a file made there now bears
// (on a share, its server's), not this computer's. A computer whose clock runs
// ten minutes behind the folder's takes a claim without its journal made
// there 31 seconds ago for stale, though it is dated ahead of this computer's
// clock, and one made 29 seconds ago not; one whose clock runs ten minutes
// ahead never takes a claim made a moment ago for stale. With locks or
// without, for a save and a read alike.
TEST_F(Files, AClaimsAgeIsTheFoldersClockNotThisComputers) {
    const std::string a = dir / "a.txt", b = dir / "b.txt", claim = dir / faults::claimName("a.txt");
    const faults::Maker otherMachine{"another-machine", "another-boot"};
    const auto save = [&] {
        FileUnit unit;
        unit.stage(a, "new a");
        unit.stage(b, "new b");
        unit.commit();
    };
    const struct {
        const char* what;
        long offset, age;
        bool stale;
    } cases[] = {
        {"ten minutes behind, made 31 seconds ago", -600, 31, true},
        {"ten minutes behind, made 29 seconds ago", -600, 29, false},
        {"ten minutes ahead, made a moment ago", 600, 1, false},
        {"ten minutes ahead, made 31 seconds ago", 600, 31, true},
    };
    for (const bool locks : {false, true}) {
        const faults::ScopedFault noLocks([&](faults::Step step, const std::string&) {
            return step == faults::Step::Lock && !locks ? ENOLCK : 0;
        });
        for (const auto& c : cases) {
            for (const bool saving : {true, false}) {
                SCOPED_TRACE(std::string(c.what) + (saving ? ", a save" : ", a read") +
                             (locks ? ", with locks" : ", without locks"));
                for (const auto& e : entries()) fs::remove(dir / e);
                writeBytes(a, "old a");
                writeBytes(b, "old b");
                writeBytes(claim,
                           faults::claimBytes(faults::hiddenName("unit", faults::Hidden::Journal, 4242, 1, otherMachine)));
                madeSecondsAgo(claim, c.age);
                const faults::ScopedComputerClock computer(std::chrono::seconds(c.offset));
                if (!c.stale) {
                    EXPECT_THROW(saving ? save() : void(readUnit({a, b}, UnitRead::Lines)), FolderBusy);
                } else if (saving) {
                    EXPECT_NO_THROW(save());
                    EXPECT_EQ(contents(), (std::map<std::string, std::string>{{"a.txt", "new a"}, {"b.txt", "new b"}}));
                } else {
                    std::vector<UnitFile> files;
                    EXPECT_NO_THROW(files = readUnit({a, b}, UnitRead::Lines));
                    EXPECT_EQ(files.size() == 2 ? files[0].lines : Lines{}, Lines{"old a"});
                    EXPECT_EQ(entries(), (Lines{"a.txt", "b.txt"}));
                }
            }
        }
    }
}

// A claim left stale (no journal, older than 30 seconds) in a folder this copy
// can only read (a read-only share; a folder it may not write, by its own
// path, where its lock holds) cannot be removed: it is ignored by every read,
// which reads the files as they stand, time after time, while a claim made
// 29 seconds ago still turns a read away. The claim stays as it is.
TEST_F(Files, AStaleClaimOnAFolderThisCopyCanOnlyReadNeverBlocksAReadForGood) {
    const std::string claim = dir / faults::claimName("a.txt");
    const faults::Maker otherMachine{"another-machine", "another-boot"};
    testing::TempFolder mountPoint;
    const auto readsPastAStaleClaim = [&](const std::string& folder, const std::function<void(bool)>& readOnly) {
        for (const auto& e : entries()) fs::remove(dir / e);
        writeBytes(dir / "a.txt", "old a");
        writeBytes(dir / "b.txt", "old b");
        writeBytes(claim, faults::claimBytes(faults::hiddenName("unit", faults::Hidden::Journal, 4242, 1, otherMachine)));
        const Lines paths{folder + "/a.txt", folder + "/b.txt"};
        madeSecondsAgo(claim, 29);
        readOnly(true);
        EXPECT_THROW(readUnit(paths, UnitRead::Lines), FolderBusy) << "a claim made 29 seconds ago";
        readOnly(false);
        madeSecondsAgo(claim, 31);
        readOnly(true);
        for (int read = 0; read < 2; ++read) {
            std::vector<UnitFile> files;
            EXPECT_NO_THROW(files = readUnit(paths, UnitRead::Lines));
            EXPECT_EQ(files.size() == 2 ? files[1].lines : Lines{}, Lines{"old b"});
        }
        readOnly(false);
        EXPECT_EQ(entries(), (Lines{faults::claimName("a.txt"), "a.txt", "b.txt"}));
    };
    std::string skipped;
    {
        SCOPED_TRACE("a read-only share");
        const vlmtest::ShareMount share(dir.path(), mountPoint.path(), "ro");
        if (share.available()) readsPastAStaleClaim(mountPoint.path(), [](bool) {});
        else skipped += " a read-only share: " + share.why() + ".";
    }
    {
        SCOPED_TRACE("a folder this copy may not write");
        std::optional<vlmtest::ScopedReadOnlyFile> readOnly;
        bool applied = true;
        readsPastAStaleClaim(dir.path(), [&](bool on) {
            if (!on) return readOnly.reset();
            readOnly.emplace(dir.path());
            applied = applied && readOnly->applied();
        });
        if (!applied) skipped += " a folder this copy may not write: the file system here has no read-only flag.";
    }
    if (!skipped.empty()) GTEST_SKIP() << "not tried here:" << skipped;
}

// A folder that is not empty under a claim's name is no claim the program can
// remove: once stale it is ignored by a read, which reads the file as it
// stands, but it keeps a save of its file from being made ("Not saved") until
// it is removed by hand; the folder's other files save as ever.
TEST_F(Files, ANonEmptyFolderUnderAClaimsNameBlocksSavesOfItsFileUntilRemovedByHand) {
    const std::string a = dir / "a.txt", b = dir / "b.txt", claim = dir / faults::claimName("a.txt");
    writeBytes(a, "old a");
    fs::create_directory(claim);
    writeBytes(claim + "/inside", "kept");
    madeSecondsAgo(claim, 31);
    const auto save = [&] {
        FileUnit unit;
        unit.stage(a, "new a");
        unit.commit();
    };
    EXPECT_EQ(readUnit({a}, UnitRead::Lines).front().lines, Lines{"old a"});
    expectTurnedAway(save, "Not saved", dir.path(), "saved over a folder under its claim's name");
    writeFile(b, "b");
    EXPECT_EQ(readBytes(a), "old a");
    fs::remove_all(claim);
    save();
    EXPECT_EQ(contents(), (std::map<std::string, std::string>{{"a.txt", "new a"}, {"b.txt", "b"}}));
}

// A folder that keeps every file 0600 (or 0700) and will not change a mode,
// as a desktop mounts a USB stick (files kept 0600 with chmod refused; a FAT
// image, which allows no second name of a file either), takes every kind of
// save: a unit's new files and their replacement, an append, a kept member
// its writer replaces, a member removed, a whole file; each read back as
// saved, with nothing beside them.
TEST_F(Files, AFolderThatWillNotChangeAModeTakesEverySave) {
    testing::TempFolder mountPoint, images;
    const std::string stick = mountPoint.path();
    const std::string a = stick + "/a.txt", b = stick + "/b.txt", copy = stick + "/copy.pdf";
    const auto onStick = [&] {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(stick)) files[e.path().filename()] = readBytes(e.path());
        return files;
    };
    const auto read = [&](const Lines& paths) {
        Lines bytes;
        for (const UnitFile& f : readUnit(paths, UnitRead::Bytes)) bytes.push_back(f.missing ? "-" : f.bytes.bytes);
        return bytes;
    };
    const auto savesBoth = [&](const std::string& textA, const std::string& textB) {
        ASSERT_NO_THROW({
            FileUnit unit;
            unit.stage(a, textA);
            unit.stage(b, textB);
            unit.commit();
        });
        EXPECT_EQ(read({a, b}), (Lines{textA, textB}));
    };
    const auto saves = [&](bool appends) {
        savesBoth("new a", "new b");
        savesBoth("newer a", "newer b");
        // fusefat cannot make an existing file longer (EPERM), which the kernel's FAT can.
        if (appends) {
            ASSERT_NO_THROW({
                FileUnit unit;
                const FileState state = fileState(a).value();
                unit.stageInPlace(a, state, state.size, "\r\nmore");
                unit.stage(b, "newest b");
                unit.commit();
            });
            EXPECT_EQ(read({a, b}), (Lines{"newer a\r\nmore", "newest b"}));
        }
        const std::string aNow = appends ? "newer a\r\nmore" : "newer a";
        ASSERT_NO_THROW({
            FileUnit unit;
            unit.keep(copy);
            unit.remove(b);
            writeFile(copy, "%PDF copy");
            unit.commit();
        });
        EXPECT_NO_THROW(writeFile(stick + "/whole.txt", "whole"));
        EXPECT_EQ(read({a, b, copy}), (Lines{aNow, "-", "%PDF copy"}));
        EXPECT_EQ(onStick(), (std::map<std::string, std::string>{
                                 {"a.txt", aNow}, {"copy.pdf", "%PDF copy"}, {"whole.txt", "whole"}}));
    };
    std::string skipped;
    {
        const vlmtest::ShareMount kept0600(dir.path(), stick, "perms=0600,chmod-deny");
        SCOPED_TRACE("files kept 0600, chmod refused");
        if (kept0600.available()) saves(true);
        else skipped += std::string(" files kept 0600: ") + kept0600.why() + ".";
    }
    {
        const vlmtest::FatImage fat(images / "stick.img", stick);
        SCOPED_TRACE("a FAT image");
        if (fat.available()) saves(false);
        else skipped += std::string(" a FAT image: ") + fat.why() + ".";
    }
    if (!skipped.empty()) GTEST_SKIP() << "not tried here:" << skipped;
}

// A claim the folder will not take (no room for it: the file-size limit stands
// in for a full disk) refuses the save with the claim's own failure, naming
// the member's file it claims, never the hidden claim the member cannot find;
// nothing changes, and nothing is left beside the files.
TEST_F(Files, ASaveRefusedForItsClaimNamesTheMembersFile) {
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    writeBytes(a, "old a");
    for (const bool locks : {true, false}) {
        SCOPED_TRACE(locks ? "with locks" : "without locks");
        const faults::ScopedFault noLocks([&](faults::Step step, const std::string&) {
            return step == faults::Step::Lock && !locks ? ENOLCK : 0;
        });
        std::optional<FileError> refused;
        try {
            const vlmtest::FileSizeLimit full(16);
            FileUnit unit;
            unit.stage(a, "new a");
            unit.stage(b, "new b");
            unit.commit();
        } catch (const FileError& e) {
            refused = e;
        }
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->message(), "Error: Disk full " + a);
        EXPECT_EQ(contents(), (std::map<std::string, std::string>{{"a.txt", "old a"}}));
    }
}

// A folder that refuses every new name (read-only, for root too) refuses a
// save of each kind of member with the member's own file named, whichever
// step meets the refusal first (a temporary file, a claim): a file replaced
// whole, one written in place (an Add at its end), one kept for its writer (a
// PDF copy), one removed (a saved set cleared). Nothing changes.
TEST_F(Files, ASaveRefusedByAReadOnlyFolderNamesTheMembersFile) {
    const std::string a = dir / "a.txt";
    writeBytes(a, "old a");
    const struct {
        const char* kind;
        std::function<void(FileUnit&)> name;
    } kinds[] = {
        {"replaced whole", [&](FileUnit& u) { u.stage(a, "new a"); }},
        {"written in place", [&](FileUnit& u) { u.stageInPlace(a, *fileState(a), 5, " and more"); }},
        {"kept for its writer", [&](FileUnit& u) { u.keep(a); }},
        {"removed", [&](FileUnit& u) { u.remove(a); }},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        vlmtest::ScopedReadOnlyFile readOnly(dir.path());
        if (!readOnly.applied()) GTEST_SKIP() << "the file system has no read-only flag for root";
        std::optional<FileError> refused;
        try {
            FileUnit unit;
            k.name(unit);
            unit.commit();
        } catch (const FileError& e) {
            refused = e;
        }
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->message(), "Error: Permission denied " + a);
        readOnly.release();
        EXPECT_EQ(contents(), (std::map<std::string, std::string>{{"a.txt", "old a"}}));
    }
}

// A claim is made readable by every account as a courtesy: a folder that
// will not change a mode (EPERM, or ENOSYS and EOPNOTSUPP from a file system
// in user space) takes the save all the same, but a failing disk (EIO) or any
// other failure refuses it, naming the member's file, with the files as they stood.
TEST_F(Files, AClaimsModeRefusedOnlyByAFolderThatKeepsModesLetsTheSaveGoOn) {
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    const mode_t umask = ::umask(077);  // claims made 0600, to be made readable
    for (const int refusal : {EPERM, ENOSYS, EOPNOTSUPP, EIO, EROFS}) {
        SCOPED_TRACE(std::string("chmod refused with ") + ::strerrordesc_np(refusal));
        for (const auto& e : entries()) fs::remove(dir / e);
        writeBytes(a, "old a");
        const faults::ScopedClaimModeRefused refused(refusal);
        const bool courtesy = refusal == EPERM || refusal == ENOSYS || refusal == EOPNOTSUPP;
        try {
            FileUnit unit;
            unit.stage(a, "new a");
            unit.stage(b, "new b");
            unit.commit();
            EXPECT_TRUE(courtesy) << "saved";
        } catch (const FileError& e) {
            EXPECT_FALSE(courtesy) << e.message();
            EXPECT_EQ(e.path(), a);
        }
        EXPECT_EQ(contents(), courtesy ? (std::map<std::string, std::string>{{"a.txt", "new a"}, {"b.txt", "new b"}})
                                       : (std::map<std::string, std::string>{{"a.txt", "old a"}}));
    }
    ::umask(umask);
}

// A folder that allows no second name of a file (FAT: EPERM; a file system in
// user space: ENOSYS or EOPNOTSUPP; another device or too many names: EXDEV,
// EMLINK) takes a copy of each file set aside, and the save and its undoing
// go on as with links; a failing disk refuses the save, the files as they
// stood.
TEST_F(Files, AFolderWithoutSecondNamesTakesCopiesSetAside) {
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    for (const int refusal : {EPERM, ENOSYS, EOPNOTSUPP, EXDEV, EMLINK, EIO}) {
        SCOPED_TRACE(std::string("link refused with ") + ::strerrordesc_np(refusal));
        const bool copies = refusal != EIO;
        for (const bool fails : {false, true}) {
            for (const auto& e : entries()) fs::remove(dir / e);
            writeBytes(a, "old a");
            writeBytes(b, "old b");
            const faults::ScopedFault noLinks([&](faults::Step step, const std::string& path) {
                if (step == faults::Step::Link) return refusal;
                return fails && step == faults::Step::PutInPlace && path == b ? EIO : 0;
            });
            bool saved = false;
            try {
                FileUnit unit;
                unit.stage(a, "new a");
                unit.stage(b, "new b");
                unit.commit();
                saved = true;
            } catch (const FileError& e) {
                EXPECT_EQ(e.path(), fails && copies ? b : a);
            }
            EXPECT_EQ(saved, copies && !fails);
            EXPECT_EQ(contents(), saved ? (std::map<std::string, std::string>{{"a.txt", "new a"}, {"b.txt", "new b"}})
                                        : (std::map<std::string, std::string>{{"a.txt", "old a"}, {"b.txt", "old b"}}));
        }
    }
}

// A save that fails once it has put a file in place goes back whole, but not
// over another hand's work: a file changed meanwhile by another program holds
// neither the bytes set aside nor those the save wrote, so nothing is put
// back or deleted. The journal and the copies stay for the member to settle,
// and a read or a one-file write of the files is refused.
TEST_F(Files, ASaveThatFailsIsNotUndoneOverAnotherHandsWork) {
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    writeBytes(a, "old a");
    writeBytes(b, "old b");
    const faults::ScopedFault meanwhile([&](faults::Step step, const std::string& path) {
        if (step != faults::Step::PutInPlace || path != b) return 0;
        writeBytes(a, "their a");
        return EIO;
    });
    EXPECT_THROW(
        {
            FileUnit unit;
            unit.stage(a, "new a");
            unit.stage(b, "new b");
            unit.commit();
        },
        FileError);
    EXPECT_EQ(readBytes(a), "their a");
    EXPECT_EQ(readBytes(b), "old b");
    EXPECT_FALSE(journalEntry().empty()) << "the journal stays for the member to settle";
    const std::map<std::string, std::string> left = contents();
    expectTurnedAway([&] { readUnit({a, b}, UnitRead::Lines); }, "Not read", dir.path(), "read the pair half made",
                     changedSince({"a.txt"}));
    expectTurnedAway([&] { writeFile(b, "mine"); }, "Not saved", dir.path(), "wrote over the pair half made",
                     changedSince({"a.txt"}));
    removeLeftovers(dir.path());
    EXPECT_EQ(contents(), left);
}

// A save by the computer that holds a shared folder, by the folder's own
// path (where its lock holds), honours what another computer's save left
// there: its claim, with its journal, keeps a save of its file from being
// made ("Not saved") and a read of it ("Not read"), as on the share, and both
// stay as they stand, while the folder's other files save and read as ever.
TEST_F(Files, AnotherComputersClaimIsHonouredInAFolderWithLocks) {
    ASSERT_TRUE(FolderLock(dir.path()).locked());
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    writeBytes(a, "theirs a");
    writeBytes(b, "old b");
    const faults::Maker otherMachine{"another-machine", "another-boot"};
    const std::string journal = faults::hiddenName("unit", faults::Hidden::Journal, 4242, 1, otherMachine);
    const std::string claim = faults::claimName("a.txt");
    writeBytes(dir / journal, faults::journalOfNewFile("a.txt", readBytes(a), otherMachine));
    writeBytes(dir / claim, faults::claimBytes(journal));
    const std::map<std::string, std::string> before = contents();
    expectTurnedAway(
        [&] {
            FileUnit unit;
            unit.stage(a, "mine a");
            unit.stage(b, "mine b");
            unit.commit();
        },
        "Not saved", dir.path(), "saved over another computer's claim", ofComputer("another-machine", {"a.txt"}));
    expectTurnedAway([&] { readUnit({a, b}, UnitRead::Lines); }, "Not read", dir.path(),
                     "read a file another computer's save has claimed", ofComputer("another-machine", {"a.txt"}));
    EXPECT_EQ(contents(), before);
    {
        FileUnit unit;
        unit.stage(b, "mine b");
        unit.commit();
    }
    EXPECT_EQ(readUnit({b}, UnitRead::Lines).front().lines, Lines{"mine b"});
    std::map<std::string, std::string> after = before;
    after["b.txt"] = "mine b";
    EXPECT_EQ(contents(), after);
}

// A read under the lock of a folder is a read of that folder's files: a file
// of another folder read under it is a mistake of the program's, while the
// folder's own files are read under it by any spelling of its path.
TEST_F(Files, AReadUnderTheLockOfAnotherFolderIsRefused) {
    testing::TempFolder other;
    writeBytes(dir / "a.txt", "a");
    FolderLock otherLock(other.path());
    EXPECT_THROW(readUnit(otherLock, {dir / "a.txt"}, UnitRead::Lines), std::logic_error);
    FolderLock own(dir.path());
    EXPECT_EQ(readUnit(own, {dir.path() + "/./a.txt"}, UnitRead::Lines).front().lines, Lines{"a"});
}

// The computer that holds a shared folder runs the program on it too, by the
// folder's own path (where its lock holds), while the others reach it through
// the share (here a FUSE mount of the folder: no lock there). Two copies, one
// each way, saving one page (its record and two list files, one unit):
// - while one copy's save has put the record in place and not yet its lists,
//   a read by the other way is refused "Not read", a save of the page
//   "Not saved", and the first copy's unit is not undone under it: the page
//   is the first copy's, whole, and a file beside it saves as ever;
// - pairs started at one moment: each page is whole from a copy that was told
//   it saved, the other told "Not saved";
// - reads by one way while the other saves again and again: each read is of
//   one save, or refused "Not read".
TEST_F(Files, ACopyThroughAShareOfTheFolderAndOneByItsOwnPathNeverMixAPage) {
    testing::TempFolder mountPoint;
    const vlmtest::ShareMount share(dir.path(), mountPoint.path());
    if (!share.available()) GTEST_SKIP() << share.why();
    ASSERT_TRUE(FolderLock(dir.path()).locked());
    ASSERT_FALSE(FolderLock(mountPoint.path()).locked());
    const Lines& names = kPageNames;
    const auto pageBy = pageIn;
    enum Outcome { Saved = 0, Other = 2, RefusedAsBusy = 3 };
    const auto save = [&](const std::string& folder, const std::string& text) {
        try {
            FileUnit unit;
            for (const std::string& f : pageBy(folder)) unit.stage(f, text);
            unit.commit();
            return Saved;
        } catch (const FolderBusy& e) {
            return e.message() == vlmtest::busyBox("Not saved", folder) ? RefusedAsBusy : Other;
        } catch (...) {
            return Other;
        }
    };
    const auto read = pageReadIn;
    // The copy whose text every file of the page holds, with nothing beside
    // them but `besides`; "" for a page mixed, or anything else in the folder.
    const auto pageNow = [&](const Lines& besides = {}) {
        std::map<std::string, std::string> now = contents();
        for (const std::string& n : besides) now.erase(n);
        std::set<std::string> texts;
        for (const auto& [name, bytes] : now) texts.insert(bytes);
        return now.size() == names.size() && texts.size() == 1 ? *texts.begin() : std::string();
    };
    const std::string own = dir.path(), shared = mountPoint.path();
    // A guard against a round that hangs, not a limit on how long the rounds take.
    vlmtest::Watchdog watchdog("a copy through a share and one by the folder's path", 10 * vlmtest::kPatience);
    for (const auto& [holder, other] : {std::pair{shared, own}, std::pair{own, shared}}) {
        SCOPED_TRACE(holder == shared ? "held up on the share" : "held up by the folder's path");
        watchdog.goesOn();
        for (const auto& e : entries()) fs::remove(dir / e);
        for (const std::string& f : pageBy(own)) writeBytes(f, "old");
        vlmtest::Pipe atLists, goOn;
        vlmtest::ChildProcess first([&, holder = holder] {
            const faults::ScopedFault heldUp([&](faults::Step step, const std::string& path) {
                if (step == faults::Step::PutInPlace && path == pageBy(holder)[1] && (!atLists.tell() || !goOn.wait()))
                    ::_exit(5);
                return 0;
            });
            return static_cast<int>(save(holder, "first"));
        });
        atLists.closeTelling();
        ASSERT_TRUE(atLists.wait());
        EXPECT_EQ(read(other), "busy");
        EXPECT_EQ(save(other, "second"), RefusedAsBusy);
        {
            FileUnit unit;
            unit.stage(other + "/other.txt", "beside");
            EXPECT_NO_THROW(unit.commit());
        }
        EXPECT_TRUE(goOn.tell());
        EXPECT_EQ(first.exitCode(), Saved);
        EXPECT_EQ(pageNow({"other.txt"}), "first");
        EXPECT_EQ(readBytes(dir / "other.txt"), "beside");
        fs::remove(dir / "other.txt");
    }
    int mixed = 0;
    for (int pair = 0; pair < 200; ++pair) {
        watchdog.goesOn();
        const std::string mine = pair % 2 ? own : shared, theirs = pair % 2 ? shared : own;
        vlmtest::Pipe go;
        vlmtest::ChildProcess other([&] { return go.wait() ? static_cast<int>(save(theirs, "theirs")) : 5; });
        EXPECT_TRUE(go.tell());
        const int myOutcome = save(mine, "mine"), theirOutcome = other.exitCode();
        const std::string now = pageNow();
        EXPECT_TRUE(myOutcome == Saved || myOutcome == RefusedAsBusy) << "pair " << pair << ": " << myOutcome;
        EXPECT_TRUE(theirOutcome == Saved || theirOutcome == RefusedAsBusy) << "pair " << pair << ": " << theirOutcome;
        const bool whole = (now == "mine" && myOutcome == Saved) || (now == "theirs" && theirOutcome == Saved);
        if (!whole) ++mixed;
        EXPECT_TRUE(whole) << "pair " << pair << ": the page " << (now.empty() ? "mixed" : now) << ", told "
                           << myOutcome << " and " << theirOutcome;
    }
    EXPECT_EQ(mixed, 0) << "of 200 pairs";
    for (const auto& [reader, saver] : {std::pair{own, shared}, std::pair{shared, own}}) {
        SCOPED_TRACE(reader == own ? "read by the folder's path" : "read through the share");
        vlmtest::Pipe go;
        vlmtest::ChildProcess other([&, saver = saver] {
            if (!go.wait()) return 5;
            for (int i = 0; i < 50; ++i) save(saver, "save " + std::to_string(i));
            return 0;
        });
        EXPECT_TRUE(go.tell());
        int reads = 0, refused = 0, mixedReads = 0;
        for (bool done = false; !done;) {
            watchdog.goesOn();
            done = other.ended();
            const std::string got = read(reader);
            ++reads;
            if (got == "busy") ++refused;
            else if (got.empty()) ++mixedReads;
        }
        EXPECT_EQ(mixedReads, 0) << "of " << reads << " reads (" << refused << " refused as busy)";
    }
}

// A copy that saves a page through a share of its folder (a FUSE mount) is
// killed at every moment of its save (before each step by which its unit
// changes the folder), then wherever it is while it saves again and again.
// The journal it leaves names its files as that path shows them; a read by
// the folder's own path, or through a second share of it, judges it as the
// share would: it finds the page whole, as before the save or as after it, or
// is told "Not read", and never leaves the page mixed with the copies that
// would put it back gone. Once a read through the copy's own share has been
// made, the page is whole and nothing lies beside it.
TEST_F(Files, ASaveCutShortThroughAShareIsPutBackWhicheverPathReadsIt) {
    testing::TempFolder mountPoint, secondPoint;
    const vlmtest::ShareMount share(dir.path(), mountPoint.path());
    if (!share.available()) GTEST_SKIP() << share.why();
    const vlmtest::ShareMount second(dir.path(), secondPoint.path());
    ASSERT_TRUE(second.available()) << second.why();
    const Lines& names = kPageNames;
    const auto pageBy = pageIn;
    const auto read = pageReadIn;
    // The text every file of the page holds as it lies on disk; "" where they differ.
    const auto pageOnDisk = [&] {
        std::set<std::string> texts;
        for (const std::string& f : pageBy(dir.path())) texts.insert(fs::exists(f) ? readBytes(f) : "(none)");
        return texts.size() == 1 ? *texts.begin() : std::string();
    };
    const auto isPage = [](const std::string& text) { return text == "old" || text == "new"; };
    const std::string own = dir.path(), shared = mountPoint.path(), other = secondPoint.path();
    // A guard against a round that hangs, not a limit on how long the rounds take.
    vlmtest::Watchdog watchdog("saves cut short through a share", 10 * vlmtest::kPatience);
    int mixedReads = 0, leftMixed = 0, rounds = 0;
    for (const std::string& reader : {own, other}) {
        SCOPED_TRACE(reader == own ? "read by the folder's own path" : "read through a second share");
        for (int step = 1;; ++step) {
            watchdog.goesOn();
            for (const auto& e : entries()) fs::remove(dir / e);
            for (const std::string& f : pageBy(own)) writeBytes(f, "old");
            const vlmtest::CrashRun run = vlmtest::runKilledAtStep(step, [&] {
                FileUnit unit;
                for (const std::string& f : pageBy(shared)) unit.stage(f, "new");
                unit.commit();
            });
            if (!run.killed) {
                EXPECT_EQ(pageOnDisk(), "new");
                break;
            }
            ++rounds;
            const std::string got = read(reader);
            if (!isPage(got) && got != "busy") ++mixedReads;
            EXPECT_TRUE(isPage(got) || got == "busy") << "killed before step " << step << ": read " << got;
            // Where the journal has gone, so have the copies that could put the page back.
            const bool journalLeft = !journalEntry().empty();
            if (!journalLeft && !isPage(pageOnDisk())) ++leftMixed;
            EXPECT_TRUE(journalLeft || isPage(pageOnDisk())) << "killed before step " << step << ": left mixed";
            EXPECT_TRUE(got == "busy" || got == pageOnDisk()) << "killed before step " << step;
            const std::string settled = read(shared);
            EXPECT_TRUE(isPage(settled)) << "killed before step " << step << ": read through the share " << settled;
            removeLeftovers(own);
            EXPECT_TRUE(isPage(pageOnDisk()));
            Lines expected = names;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(entries(), expected) << "killed before step " << step;
        }
        // Then a copy saving the page again and again through the share,
        // killed wherever it is once it has made a few saves.
        for (int round = 0; round < 3; ++round) {
            watchdog.goesOn();
            for (const auto& e : entries()) fs::remove(dir / e);
            vlmtest::SavingCopy copy(pageBy(shared), std::chrono::microseconds(round * 50));
            ASSERT_TRUE(copy.waitForSaves(1 + round % 3));
            copy.kill();
            const long saves = copy.saves();
            ++rounds;
            const std::string got = read(reader);
            if (got.empty()) ++mixedReads;
            EXPECT_FALSE(got.empty()) << "round " << round << ": a read of several saves";
            const bool journalLeft = !journalEntry().empty();
            if (!journalLeft && pageOnDisk().empty()) ++leftMixed;
            EXPECT_TRUE(journalLeft || !pageOnDisk().empty()) << "round " << round << ": left mixed";
            EXPECT_FALSE(read(shared).empty()) << "round " << round;
            const std::string page = pageOnDisk();
            EXPECT_TRUE(page == vlmtest::savedText(saves) || page == vlmtest::savedText(saves + 1))
                << "round " << round << ": " << saves << " saves made, the page " << (page.empty() ? "mixed" : page);
        }
    }
    EXPECT_EQ(mixedReads, 0) << "of " << rounds << " reads";
    EXPECT_EQ(leftMixed, 0) << "of " << rounds << " saves cut short";
}

// The nine files of a periodical's partial save, as a member's return names them.
Lines yellowSetIn(const std::string& folder) {
    Lines set;
    for (const char* file : {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                             "Gridvals.txt", "List.txt", "checkbox.txt", "dtpicker.txt"})
        set.push_back(folder + "/1001July-December 2026PunefrmYellow" + file);
    return set;
}

// The one line every file of the set holds, as a read of the set gives it;
// "" where they differ (two saves' files side by side), "busy" where the read
// is told "Not read" for the folder.
std::string setRead(const Lines& set) {
    const std::string folder = set.front().substr(0, set.front().rfind('/'));
    try {
        std::set<Lines> texts;
        for (const UnitFile& f : readUnit(set, UnitRead::Lines)) texts.insert(f.lines);
        return texts.size() == 1 && texts.begin()->size() == 1 ? texts.begin()->front() : std::string();
    } catch (const FolderBusy& e) {
        return e.message() == vlmtest::busyBox("Not read", folder) ? "busy" : "";
    }
}

// The way out the README gives for a save cut short that the program cannot
// put back, step by step as a member takes it: move each old copy of that
// save (".NAME.prjVLM…-old-…") onto its file NAME, in its place (where the
// two are one file under two names, nothing moves); move out of the folder,
// to `away`, each file the box names as new in that save. The member then
// opens the return again.
// The name of the file of that path.
std::string nameOf(const std::string& path) { return fs::path(path).filename(); }

void putBackTheSaveBefore(const std::string& folder, const Unsettled& why, const std::string& away) {
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename();
        const size_t mark = name.find(".prjVLM");
        if (name[0] != '.' || mark == std::string::npos || name.find("-old-", mark) == std::string::npos) continue;
        fs::rename(e.path(), folder + "/" + name.substr(1, mark - 1));
    }
    for (const std::string& added : why.added) fs::rename(folder + "/" + added, away + "/" + added);
}

// A periodical's partial save cut short after three of its nine files went in
// place (the first save of the set had eight: the ninth is new in it), then
// one file changed by another hand (a backup copied over it). Where that file
// is one the save put there, every read of the set and every save of it is
// refused, with a box that names the file and the way out, never "another
// copy is saving"; nothing is put back, nothing deleted. The way out,
// followed as the README words it, leaves the save before it, whole, and
// nothing of the program's beside it. A file the save had not reached is the
// member's as it stands: the save is put back around it.
TEST_F(Files, ASaveCutShortThenChangedByAnotherHandIsRefusedUntilTheMemberPutsBackTheSaveBefore) {
    const std::string folder = dir.path();
    const Lines set = yellowSetIn(folder);
    const Lines before(set.begin(), set.end() - 1);  // no date pickers in the first save
    const std::string dates = nameOf(set.back());
    testing::TempFolder away;
    Lines names;
    for (const std::string& f : before) names.push_back(nameOf(f));
    std::sort(names.begin(), names.end());
    const struct {
        const char* what;
        size_t changed;  // the file the other hand changed
        bool refused;
        Lines added;
    } cases[] = {
        {"a file the save put in place", 0, true, {}},
        {"the file new in that save", 8, true, {dates}},
        {"a file the save had not reached", 5, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : entries()) fs::remove(dir / e);
        for (const auto& e : fs::directory_iterator(away.path())) fs::remove(e.path());
        {
            FileUnit unit;
            for (const std::string& f : before) unit.stage(f, "save 1");
            unit.commit();
        }
        // The new file goes in place first, then the others in turn: killed
        // before the fourth.
        const vlmtest::CrashRun run = vlmtest::runKilledWhen(
            [puts = 0](faults::Step step, int) mutable { return step == faults::Step::PutInPlace && ++puts == 4; },
            [&] {
                FileUnit unit;
                unit.stage(set.back(), "save 2");
                for (const std::string& f : before) unit.stage(f, "save 2");
                unit.commit();
            });
        ASSERT_TRUE(run.killed);
        const std::string changed = nameOf(set[c.changed]);
        writeBytes(set[c.changed], "their backup\r\n");
        // What stays: the files, the journal, the old copies and the claims
        // (the killed copy's temporary files go, as nothing needs them).
        const auto left = [&] {
            std::map<std::string, std::string> files = contents();
            std::erase_if(files, [](const auto& f) { return f.first.find("-tmp-") != std::string::npos; });
            return files;
        };
        const std::map<std::string, std::string> kept = left();
        if (!c.refused) {
            std::vector<UnitFile> files;
            ASSERT_NO_THROW(files = readUnit(before, UnitRead::Lines));
            ASSERT_EQ(files.size(), before.size());
            for (size_t i = 0; i < before.size(); ++i)
                EXPECT_EQ(files[i].lines, Lines{i == c.changed ? "their backup" : "save 1"}) << before[i];
            EXPECT_FALSE(fs::exists(set.back()));
            EXPECT_EQ(entries(), names);
            continue;
        }

        Unsettled why = changedSince({changed}, {}, c.added);
        why.journal = journalEntry();
        try {
            readUnit(set, UnitRead::Lines);
            ADD_FAILURE() << "read a set another hand changed under a save cut short";
        } catch (const FolderBusy& e) {
            EXPECT_EQ(e.why(), why);
            EXPECT_EQ(e.message(),
                      "Error: Not read: a save in the folder was cut short, and " + changed +
                          " was changed since by another program or by hand\r\n" + folder +
                          "\r\nThe program cannot tell which save the files hold, and has put nothing back. To put "
                          "back the save before it, whole: move each old copy of that save "
                          "(\".NAME.prjVLM…-old-…\", which holds NAME as it stood before that save) onto its file "
                          "NAME, in its place (an old copy that is NAME itself under a second name stays as it "
                          "is)" +
                          (c.added.empty() ? std::string()
                                           : "; move " + dates +
                                                 " out of the folder (there was no such file before that save)") +
                          ". To keep the files as they stand now instead, rename the journal of that save, \"" +
                          why.journal + "\", to \"" + why.journal +
                          "-keep\". Then open the return again: the program puts back what is left of that save, or "
                          "keeps the files as they stand where its journal was renamed, and removes its journal, old "
                          "copies, temporary files and claims. Do not delete the journal: without it the old copies "
                          "go, and the files stay as two saves left them.");
        }
        expectTurnedAway(
            [&] {
                FileUnit unit;
                for (const std::string& f : set) unit.stage(f, "save 3");
                unit.commit();
            },
            "Not saved", folder, "saved over a set another hand changed", why);
        expectTurnedAway([&] { writeFile(set[1], "save 3"); }, "Not saved", folder,
                         "wrote a file over a set another hand changed", why);
        removeLeftovers(folder);
        EXPECT_EQ(contents(), kept) << "nothing put back, nothing deleted";

        putBackTheSaveBefore(folder, why, away.path());
        EXPECT_EQ(setRead(before), "save 1");
        EXPECT_FALSE(fs::exists(set.back()));
        EXPECT_EQ(entries(), names) << "no journal, old copy or claim left";
    }
}

// A save cut short whose old copies and claims went afterwards (a version
// that did not know its journal removed them, or a hand): nothing is left to
// put it back by, and it is judged by what its files hold. Where they all
// hold the save before, or all the save itself, the next read gives that
// save, with no box, and nothing of the save is left. Where they hold both,
// every read and every save of its files is refused with one box, which
// names the files whose old copies are gone; keeping the files as they stand
// (renaming the journal, as the box says) opens the return as it stands.
TEST_F(Files, ASaveCutShortWhoseOldCopiesAreGoneIsJudgedByWhatItsFilesHold) {
    const std::string folder = dir.path();
    const Lines set = yellowSetIn(folder);
    const Lines before(set.begin(), set.end() - 1);  // no date pickers in the first save
    const std::string log = dir / "log.txt";  // a record added at its end by the same save
    Lines names{"log.txt"};
    for (const std::string& f : set) names.push_back(nameOf(f));
    std::sort(names.begin(), names.end());
    const auto hidden = [&](const std::string& kind) {
        Lines found;
        for (const std::string& name : entries())
            if (name[0] == '.' && name.find(kind) != std::string::npos) found.push_back(name);
        return found;
    };
    const struct {
        const char* what;
        int putInPlace;  // killed before the nth file is put in place (0: as the journal goes)
        const char* read;  // "": refused
    } cases[] = {
        {"none of its files put in place", 1, "save 1"},
        {"three of its files put in place", 4, ""},
        {"every file put in place", 0, "save 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : entries()) fs::remove(dir / e);
        {
            FileUnit unit;
            for (const std::string& f : before) unit.stage(f, "save 1");
            unit.commit();
        }
        writeBytes(log, "one\r\n");
        const FileState logBefore = fileState(log).value();
        // The new file goes in place first, then the others in turn, the record added last.
        const vlmtest::CrashRun run = vlmtest::runKilledWhen(
            [&, puts = 0](faults::Step step, int) mutable {
                return c.putInPlace == 0 ? step == faults::Step::Done
                                         : step == faults::Step::PutInPlace && ++puts == c.putInPlace;
            },
            [&] {
                FileUnit unit;
                unit.stage(set.back(), "save 2");
                for (const std::string& f : before) unit.stage(f, "save 2");
                unit.stageInPlace(log, logBefore, 5, "two\r\n");
                unit.commit();
            });
        ASSERT_TRUE(run.killed);
        ASSERT_FALSE(hidden("-old-").empty());
        for (const std::string& name : hidden("-old-")) fs::remove(dir / name);
        for (const std::string& name : hidden("-own")) fs::remove(dir / name);
        ASSERT_EQ(hidden("-jnl-").size(), 1u);
        if (*c.read) {
            EXPECT_EQ(setRead(std::string(c.read) == "save 1" ? before : set), c.read);
            const bool saveBefore = std::string(c.read) == "save 1";
            if (saveBefore) {
                EXPECT_FALSE(fs::exists(set.back()));
            }
            EXPECT_EQ(readBytes(log), saveBefore ? "one\r\n" : "one\r\ntwo\r\n");
            EXPECT_TRUE(hidden(".prjVLM").empty()) << "nothing of the save left";
            continue;
        }
        Unsettled why;
        why.why = Unsettled::Why::CopiesGone;
        why.changed = {nameOf(before[0]), nameOf(before[1])};
        std::sort(why.changed.begin(), why.changed.end());
        why.journal = hidden("-jnl-").front();
        const std::string box = ": a save in the folder was cut short, and the old copies that would put back " +
                                why.changed[0] + " and " + why.changed[1] + " are gone\r\n" + folder +
                                "\r\nThe program cannot put back the save before it, and has changed nothing. To "
                                "keep the files as they stand now, rename the journal of that save, \"" +
                                why.journal + "\", to \"" + why.journal +
                                "-keep\". To keep a backup of the return instead, copy every file of the backup "
                                "over the return's at once, then rename the journal so. Then open the return "
                                "again: the program removes that save's journal, temporary files and claims.";
        try {
            readUnit(set, UnitRead::Lines);
            ADD_FAILURE() << "read a set of two saves";
        } catch (const FolderBusy& e) {
            EXPECT_EQ(e.why(), why);
            EXPECT_EQ(e.message(), "Error: Not read" + box);
        }
        // Every save of one of its files, whichever step names it, is refused with that box.
        const std::function<void(FileUnit&)> steps[] = {
            [&](FileUnit& unit) { unit.stage(set[5], "save 3"); },
            [&](FileUnit& unit) { unit.stageInPlace(set[5], fileState(set[5]).value(), 0, "save 3"); },
            [&](FileUnit& unit) { unit.keep(set[5]); },
            [&](FileUnit& unit) { unit.remove(set[5]); },
        };
        for (const auto& step : steps) {
            try {
                FileUnit unit;
                step(unit);
                unit.commit();
                ADD_FAILURE() << "saved a file of a set no read can give";
            } catch (const FolderBusy& e) {
                EXPECT_EQ(e.why(), why);
                EXPECT_EQ(e.message(), "Error: Not saved" + box);
            }
        }
        // The way out, as the box words it: the files kept as they stand.
        fs::rename(dir / why.journal, dir / (why.journal + "-keep"));
        std::vector<UnitFile> files;
        ASSERT_NO_THROW(files = readUnit(set, UnitRead::Lines));
        for (size_t i = 0; i < set.size(); ++i)
            EXPECT_EQ(files[i].lines, Lines{i == 0 || i == 1 || i + 1 == set.size() ? "save 2" : "save 1"}) << set[i];
        EXPECT_EQ(entries(), names);
        EXPECT_TRUE(hidden(".prjVLM").empty()) << "nothing of the save left";
        EXPECT_NO_THROW(writeFile(set[5], "save 3"));
    }
}

// A save that only added a record at the end of a file set nothing aside:
// cut short, then changed by another hand near the record, it is refused as
// changed since, with the way out for a file written in place, never as one
// whose old copies are gone.
TEST_F(Files, AnAppendCutShortAloneThenChangedIsToldAsChangedSince) {
    const std::string log = dir / "log.txt";
    writeBytes(log, "one\r\n");
    const FileState state = fileState(log).value();
    ASSERT_TRUE(vlmtest::runKilledAt(faults::Step::Done, [&] {
                    FileUnit unit;
                    unit.stageInPlace(log, state, state.size, "two\r\n");
                    unit.commit();
                }).killed);
    std::ofstream(log, std::ios::app | std::ios::binary) << "three\r\n";
    expectTurnedAway([&] { readUnit({log}, UnitRead::Lines); }, "Not read", dir.path(),
                     "read a file another hand changed under a save cut short", changedSince({"log.txt"}, {"log.txt"}));
}

// A save cut short by the version before this one, whose journal knows its
// files by their numbers, on a folder that does not keep them (a stick): it
// cannot be judged, and the box says so; the way out the README gives leaves
// the save before it, whole.
TEST_F(Files, ASaveOfTheVersionBeforeOnAStickIsPutBackByTheWayOut) {
    const faults::ScopedDiskFolders stick(false);
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    const pid_t ended = endedProcess();
    const std::string asideA = faults::hiddenName("a.txt", faults::Hidden::SetAside, ended, 1);
    const std::string asideB = faults::hiddenName("b.txt", faults::Hidden::SetAside, ended, 2);
    writeBytes(dir / asideA, "old a");
    writeBytes(a, "new a");
    writeBytes(dir / asideB, "old b");
    writeBytes(b, "old b");
    const faults::ReplacedFile first{"a.txt", asideA, fileState(dir / asideA).value(), fileState(a).value(),
                                     "old a", "new a"};
    const faults::ReplacedFile second{"b.txt", asideB, fileState(dir / asideB).value(), std::nullopt, "old b",
                                      std::nullopt};
    writeBytes(dir / faults::hiddenName("unit", faults::Hidden::Journal, ended, 0),
               faults::journalOfReplacedFiles({first, second}, {}, faults::JournalFormat::NumbersOnly));
    Unsettled why;
    why.why = Unsettled::Why::EarlierVersion;
    expectTurnedAway([&] { readUnit({a, b}, UnitRead::Lines); }, "Not read", dir.path(),
                     "read a set by numbers the folder does not keep", why);
    testing::TempFolder away;
    putBackTheSaveBefore(dir.path(), why, away.path());
    std::vector<UnitFile> files;
    ASSERT_NO_THROW(files = readUnit({a, b}, UnitRead::Lines));
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].lines, Lines{"old a"});
    EXPECT_EQ(files[1].lines, Lines{"old b"});
    EXPECT_EQ(entries(), (Lines{"a.txt", "b.txt"}));
}

// The box's way out that keeps the files as they stand, followed as it words
// it: the journal it names renamed to the name it gives.
void keepAsTheBoxSays(const std::string& folder, const std::string& box) {
    const std::string lead = "rename the journal of that save, \"", between = "\", to \"";
    const size_t at = box.find(lead);
    ASSERT_NE(at, std::string::npos) << box;
    const size_t fromEnd = box.find(between, at + lead.size());
    ASSERT_NE(fromEnd, std::string::npos) << box;
    const size_t toEnd = box.find('"', fromEnd + between.size());
    ASSERT_NE(toEnd, std::string::npos) << box;
    const std::string from = box.substr(at + lead.size(), fromEnd - at - lead.size());
    const std::string to = box.substr(fromEnd + between.size(), toEnd - fromEnd - between.size());
    ASSERT_TRUE(fs::is_regular_file(folder + "/" + from)) << from;
    fs::rename(folder + "/" + from, folder + "/" + to);
}

// The box a read of `files` is refused with; "" where it goes through.
std::string readRefused(const Lines& files) {
    try {
        readUnit(files, UnitRead::Bytes);
    } catch (const FolderBusy& e) {
        return e.message();
    }
    return "";
}

// An Add cut short after its record went in place, then the annexure changed
// by hand near its end, or cut shorter (an older backup copied over it): the
// box's way out for a member who kept no copy of the file is to keep the
// files as they stand. Renamed as the box says, the journal keeps them: the
// return opens as the member kept it, the Add's page as it stands and the
// annexure as the hand left it, nothing of that save is left in the folder,
// and the next save goes through.
TEST_F(Files, AnAppendChangedNearItsEndByHandIsKeptAsItStandsByTheBoxsWayOut) {
    const std::string log = dir / "log.txt", page = dir / "page.htm";
    std::string held;
    for (int i = 1; held.size() < 20'000; ++i) held += "entry " + std::to_string(i) + "$Pune$120\r\n";
    const size_t offset = held.size();
    const std::string appended = "entry new$Nashik$80\r\n";
    const struct {
        const char* what;
        std::function<void(std::string&)> anotherHand;
    } cases[] = {
        {"a record just before the append changed", [&](std::string& b) { b[offset - 4] = '9'; }},
        {"an older backup copied over it", [&](std::string& b) { b.resize(offset - 200); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : entries()) fs::remove(dir / e);
        writeBytes(log, held);
        writeBytes(page, "old page");
        const FileState before = fileState(log).value();
        vlmtest::ChildProcess child([&] {
            const faults::ScopedFault crash([](faults::Step step, const std::string&) {
                if (step == faults::Step::Done) ::_exit(0);
                return 0;
            });
            FileUnit unit;
            unit.stage(page, "new page");
            unit.stageInPlace(log, before, offset, appended);
            unit.commit();
            return 1;
        });
        ASSERT_EQ(child.exitCode(), 0);
        std::string theirs = readBytes(log);
        c.anotherHand(theirs);
        writeBytes(log, theirs);
        const std::string box = readRefused({log, page});
        EXPECT_NE(box.find("copy over log.txt a copy of it kept from just before or just after that save"),
                  std::string::npos)
            << box;
        keepAsTheBoxSays(dir.path(), box);
        std::vector<UnitFile> files;
        ASSERT_NO_THROW(files = readUnit({log, page}, UnitRead::Bytes));
        ASSERT_EQ(files.size(), 2u);
        EXPECT_EQ(files[0].bytes.bytes, theirs);
        EXPECT_EQ(files[1].bytes.bytes, "new page");
        EXPECT_EQ(entries(), (Lines{"log.txt", "page.htm"})) << "nothing of that save left";
        FileUnit unit;
        unit.stage(page, "next page");
        EXPECT_NO_THROW(unit.commit());
        EXPECT_EQ(readBytes(page), "next page");
    }
}

// A save cut short on another computer of a share, which can no longer be
// reached: only it could judge its save, so its box gives the member the ways
// out this computer follows with what the folder holds. Keeping the files as
// they stand (the journal renamed as the box says) opens them as they stand;
// putting back the save before (every old copy moved onto its file, then the
// journal renamed) opens that save whole. Either way what that save left (its
// old copies, temporary files and claims, that computer's all) goes, and
// nothing of another save of that computer, under way, is touched.
TEST_F(Files, AnotherComputersSaveCutShortWithThatComputerGoneHasAWayOutHere) {
    const faults::ScopedFault network([](faults::Step step, const std::string&) {
        return step == faults::Step::Lock ? EREMOTE : 0;
    });
    const std::string a = dir / "a.txt", b = dir / "b.txt", d = dir / "d.txt";
    const faults::Maker gone{"RECEPTION-PC", "b00t", 0, false, 777, false};
    const faults::Maker stillThere{"RECEPTION-PC", "b00t", 0, false, 888, false};
    for (const bool byHandFirst : {false, true}) {
        SCOPED_TRACE(byHandFirst ? "the save before put back by hand first" : "the files kept as they stand");
        for (const auto& e : entries()) fs::remove(dir / e);
        // Its save had put a.txt in place, set b.txt aside and staged it.
        const std::string journal = faults::hiddenName("unit", faults::Hidden::Journal, 4242, 1, gone);
        const std::string asideA = faults::hiddenName("a.txt", faults::Hidden::SetAside, 4242, 2, gone);
        const std::string asideB = faults::hiddenName("b.txt", faults::Hidden::SetAside, 4242, 3, gone);
        const std::string tempB = faults::hiddenName("b.txt", faults::Hidden::Temporary, 4242, 4, gone);
        writeBytes(dir / asideA, "old a");
        writeBytes(a, "new a");
        writeBytes(dir / asideB, "old b");
        writeBytes(b, "old b");
        writeBytes(dir / tempB, "new b");
        writeBytes(dir / journal,
                   faults::journalOfReplacedFiles(
                       {{"a.txt", asideA, fileState(dir / asideA).value(), fileState(a).value(), "old a", "new a"},
                        {"b.txt", asideB, fileState(dir / asideB).value(), std::nullopt, "old b", std::nullopt}},
                       gone));
        writeBytes(dir / faults::claimName("a.txt"), faults::claimBytes(journal));
        writeBytes(dir / faults::claimName("b.txt"), faults::claimBytes(journal));
        // Another save of that computer, under way.
        const std::string theirs = faults::hiddenName("unit", faults::Hidden::Journal, 4343, 1, stillThere);
        writeBytes(d, "d");
        writeBytes(dir / theirs, faults::journalOfNewFile("d.txt", "d", stillThere));
        writeBytes(dir / faults::claimName("d.txt"), faults::claimBytes(theirs));
        writeBytes(dir / faults::hiddenName("d.txt", faults::Hidden::Temporary, 4343, 2, stillThere), "new d");
        std::map<std::string, std::string> others;
        for (const auto& [name, bytes] : contents())
            if (name.find("d.txt") != std::string::npos || name == theirs) others[name] = bytes;

        const std::string box = readRefused({a, b});
        EXPECT_NE(box.find("on the computer \"RECEPTION-PC\""), std::string::npos) << box;
        EXPECT_NE(box.find(journal), std::string::npos) << box;
        if (byHandFirst) putBackTheSaveBefore(dir.path(), Unsettled{}, "");
        keepAsTheBoxSays(dir.path(), box);
        std::vector<UnitFile> files;
        ASSERT_NO_THROW(files = readUnit({a, b}, UnitRead::Bytes));
        ASSERT_EQ(files.size(), 2u);
        EXPECT_EQ(files[0].bytes.bytes, byHandFirst ? "old a" : "new a");
        EXPECT_EQ(files[1].bytes.bytes, "old b");
        std::map<std::string, std::string> left = contents();
        EXPECT_EQ(left.erase("a.txt") + left.erase("b.txt"), 2u);
        EXPECT_EQ(left, others) << "nothing of that save left, the other save's all there";
        EXPECT_NE(readRefused({d}), "") << "the save under way still keeps its file";
    }
}

// A journal renamed to keep the files as they stand is obeyed only once its
// save can no longer go on: one of this computer whose process still runs is
// left as a save under way is, and a journal copied to that name rather than
// renamed is still judged under its own. Nothing of either save goes.
TEST_F(Files, AKeptJournalOfASaveThatMayGoOnTouchesNothing) {
    const faults::ScopedFault network([](faults::Step step, const std::string&) {
        return step == faults::Step::Lock ? EREMOTE : 0;
    });
    const std::string a = dir / "a.txt";
    const struct {
        const char* what;
        long pid;
        faults::Maker maker;
        bool copied;
    } cases[] = {
        {"a save of this computer whose process runs", static_cast<long>(::getppid()), {}, false},
        {"another computer's journal copied, not renamed", 4242, {"RECEPTION-PC", "b00t", 0, false, 777, false},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : entries()) fs::remove(dir / e);
        const std::string journal = faults::hiddenName("unit", faults::Hidden::Journal, c.pid, 1, c.maker);
        const std::string aside = faults::hiddenName("a.txt", faults::Hidden::SetAside, c.pid, 2, c.maker);
        writeBytes(dir / aside, "old a");
        writeBytes(a, "new a");
        writeBytes(dir / journal, faults::journalOfReplacedFiles({{"a.txt", aside, fileState(dir / aside).value(),
                                                                   fileState(a).value(), "old a", "new a"}},
                                                                 c.maker));
        writeBytes(dir / faults::claimName("a.txt"), faults::claimBytes(journal));
        if (c.copied) fs::copy_file(dir / journal, dir / (journal + "-keep"));
        else fs::rename(dir / journal, dir / (journal + "-keep"));
        const std::map<std::string, std::string> kept = contents();
        EXPECT_NE(readRefused({a}), "");
        removeLeftovers(dir.path());
        EXPECT_EQ(contents(), kept);
    }
    // A save of this process, its journal renamed while it puts its files in place.
    for (const auto& e : entries()) fs::remove(dir / e);
    writeBytes(a, "old a");
    std::map<std::string, std::string> duringTheSave;
    const faults::ScopedFault renamed([&](faults::Step step, const std::string&) {
        if (step != faults::Step::PutInPlace || !duringTheSave.empty()) return 0;
        const std::string journal = journalEntry();
        fs::rename(dir / journal, dir / (journal + "-keep"));
        const std::map<std::string, std::string> before = contents();
        removeLeftovers(dir.path());
        duringTheSave = contents();
        EXPECT_EQ(duringTheSave, before) << "nothing of a save under way goes";
        return 0;
    });
    FileUnit unit;
    unit.stage(a, "new a");
    EXPECT_ANY_THROW(unit.commit());
    EXPECT_FALSE(duringTheSave.empty());
}

// A journal renamed to keep the files as they stand removes what its own save
// left and nothing of another save of the same file: two saves of a.txt on a
// share, cut short on two computers, and the member keeps the files of the
// first as they stand. Its old copy, temporary file, claim and journal go; the
// other save's journal, old copy and temporary file stay, so that it can still
// be put back, and a read of a.txt is still refused for it.
TEST_F(Files, AKeptJournalRemovesOnlyWhatItsOwnSaveLeft) {
    const faults::ScopedFault network([](faults::Step step, const std::string&) {
        return step == faults::Step::Lock ? EREMOTE : 0;
    });
    const std::string a = dir / "a.txt";
    const faults::Maker gone{"RECEPTION-PC", "b00t", 0, false, 777, false};
    const faults::Maker other{"ACCOUNTS-PC", "b00t2", 0, false, 888, false};
    // The kept save put a.txt in place; its old copy and a temporary file stay.
    const std::string kept = faults::hiddenName("unit", faults::Hidden::Journal, 4242, 1, gone);
    const std::string keptAside = faults::hiddenName("a.txt", faults::Hidden::SetAside, 4242, 2, gone);
    writeBytes(dir / keptAside, "old a");
    writeBytes(a, "new a");
    writeBytes(dir / faults::hiddenName("a.txt", faults::Hidden::Temporary, 4242, 3, gone), "new a");
    writeBytes(dir / kept, faults::journalOfReplacedFiles({{"a.txt", keptAside, fileState(dir / keptAside).value(),
                                                            fileState(a).value(), "old a", "new a"}},
                                                          gone));
    writeBytes(dir / faults::claimName("a.txt"), faults::claimBytes(kept));
    // The other save of a.txt set it aside and staged its own, then was cut short.
    const std::string theirs = faults::hiddenName("unit", faults::Hidden::Journal, 4242, 1, other);
    const std::string theirAside = faults::hiddenName("a.txt", faults::Hidden::SetAside, 4242, 2, other);
    writeBytes(dir / theirAside, "new a");
    const std::string theirTemporary = faults::hiddenName("a.txt", faults::Hidden::Temporary, 4242, 3, other);
    writeBytes(dir / theirTemporary, "their a");
    writeBytes(dir / theirs, faults::journalOfReplacedFiles({{"a.txt", theirAside, fileState(dir / theirAside).value(),
                                                              std::nullopt, "new a", std::nullopt}},
                                                            other));
    std::map<std::string, std::string> left = contents();
    std::erase_if(left, [&](const auto& f) {
        return f.first != "a.txt" && f.first != theirs && f.first != theirAside && f.first != theirTemporary;
    });
    ASSERT_EQ(left.size(), 4u) << "a.txt and the other save's three files";

    fs::rename(dir / kept, dir / (kept + "-keep"));
    removeLeftovers(dir.path());
    EXPECT_EQ(contents(), left) << "nothing of the kept save left, the other save's all there";
    EXPECT_NE(readRefused({a}).find("ACCOUNTS-PC"), std::string::npos) << "the other save still to be put back";
}

// On a disk that gives a file a second name (ext4), an old copy of a file the
// save had not reached is that file itself, and `mv` will not move it onto
// it. The README's command for putting back the save before, run as it
// stands, goes through, and the return opens as the save before, whole, with
// nothing of that save left.
TEST_F(Files, TheReadmesCommandPutsBackASaveWhoseOldCopiesAreSecondNames) {
    const std::string readme = readBytes(std::string(VLM_SOURCE_DIR) + "/README.md");
    const size_t mark = readme.find("[ \"$old\" -ef \"$name\" ]");
    ASSERT_NE(mark, std::string::npos) << "the README gives the command";
    const size_t lineStart = readme.rfind('\n', mark) + 1;
    std::string command = readme.substr(lineStart, readme.find('\n', mark) - lineStart);
    command.erase(0, command.find_first_not_of(' '));
    const Lines set{dir / "a.txt", dir / "b.txt", dir / "c.txt"};
    {
        FileUnit unit;
        for (const std::string& f : set) unit.stage(f, "save 1");
        unit.commit();
    }
    const vlmtest::CrashRun run = vlmtest::runKilledWhen(
        [puts = 0](faults::Step step, int) mutable { return step == faults::Step::PutInPlace && ++puts == 2; },
        [&] {
            FileUnit unit;
            for (const std::string& f : set) unit.stage(f, "save 2");
            unit.commit();
        });
    ASSERT_TRUE(run.killed);
    // a.txt was replaced, and then changed by hand; b.txt and c.txt were not reached.
    struct stat st{};
    ASSERT_EQ(::stat(set[1].c_str(), &st), 0);
    if (st.st_nlink != 2) GTEST_SKIP() << "this disk gives no second names";
    writeBytes(set[0], "their a");
    const std::string journal = journalEntry();
    ASSERT_FALSE(readRefused(set).empty());
    // MARKS: what follows "-jnl-" in the journal's name, but for its last number.
    const size_t from = journal.find("-jnl-") + 5;
    const std::string marks = journal.substr(from, journal.rfind('-') - from);
    command.replace(command.find("MARKS"), 5, marks);
    testing::TempFolder scripts;
    writeBytes(scripts / "putback.sh", command + "\n");
    EXPECT_EQ(std::system(("cd '" + dir.path() + "' && sh -e '" + scripts.path() + "/putback.sh' 2>&1").c_str()), 0)
        << command;
    EXPECT_EQ(setRead(set), "save 1");
    EXPECT_EQ(entries(), (Lines{"a.txt", "b.txt", "c.txt"})) << "nothing of that save left";
}

// A member keeps the return on a USB stick formatted exFAT, as most are
// (mounted through FUSE, here from an image on a loop device). A copy of the
// program saving the periodical's partial save again and again is killed at
// a random moment, as when the program or the computer stops; then the set is
// read by the stick's own path, through a second mount of it (a FUSE share),
// or once the stick has been taken out and put back (the device keeps its
// number, and every file gets a new one). A read never gives the files of two
// saves, a set is never left mixed with the copies that would put it back
// gone, and the crash is put back: the read gives the save before the one cut
// short (or that one, where it was done), with no member's hand.
TEST_F(Files, ASaveCutShortOnAStickTakenOutAndPutBackIsPutBack) {
    testing::TempFolder images, stickPoint, secondPoint;
    vlmtest::ExfatImage stick(images.path() + "/stick.img", stickPoint.path());
    if (!stick.available()) GTEST_SKIP() << "no exFAT stick here: " << stick.why();
    const std::string folder = stickPoint.path();
    const Lines set = yellowSetIn(folder);
    const auto onStick = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
        return names;
    };
    // What every file of the set holds on the stick; "" where they differ.
    const auto setOnStick = [&] {
        std::set<std::string> texts;
        for (const std::string& f : set) texts.insert(fs::exists(f) ? readBytes(f) : "(none)");
        return texts.size() == 1 ? *texts.begin() : std::string();
    };
    std::mt19937 random(20261217);
    vlmtest::Watchdog watchdog("saves cut short on a stick", 10 * vlmtest::kPatience);
    enum Reader { OwnPath, SecondMount, PutBack };
    int kills = 0, mixedReads = 0, leftMixed = 0, wholeReads = 0;
    for (int round = 0; round < 24; ++round) {
        watchdog.goesOn();
        const Reader reader = static_cast<Reader>(round % 3);
        SCOPED_TRACE("round " + std::to_string(round) +
                     (reader == OwnPath ? ": read by the stick's path"
                                        : reader == SecondMount ? ": read through a second mount" : ": put back"));
        for (const std::string& name : onStick()) fs::remove(folder + "/" + name);
        vlmtest::SavingCopy copy(set, std::chrono::microseconds(random() % 200));
        ASSERT_TRUE(copy.waitForSaves(1 + static_cast<long>(random() % 2)));
        // Somewhere in a save once it has made its journal, or once it has
        // put a file of the set in place, or just after it.
        const bool putInPlace = round % 4 != 0;
        const auto begun = [&] {
            if (putInPlace) {
                const std::string next = vlmtest::savedText(copy.saves() + 1);
                return std::any_of(set.begin(), set.end(), [&](const std::string& f) {
                    std::ifstream in(f, std::ios::binary);
                    return std::string(std::istreambuf_iterator<char>(in), {}) == next;
                });
            }
            const Lines now = onStick();
            return std::any_of(now.begin(), now.end(), [](const std::string& name) {
                return name.find(".prjVLM-jnl-") != std::string::npos;
            });
        };
        const auto limit = std::chrono::steady_clock::now() + vlmtest::kPatience;
        // The moment passes as the copy goes on: judged once, where it was seen.
        bool began = false;
        while (!(began = begun()) && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
        ASSERT_TRUE(began) << "the copy never began a save";
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 2'000);
        while (std::chrono::steady_clock::now() < until) std::this_thread::yield();
        copy.kill();
        ++kills;
        const long saves = copy.saves();
        std::string got;
        if (reader == SecondMount) {
            const vlmtest::ShareMount second(folder, secondPoint.path());
            ASSERT_TRUE(second.available()) << second.why();
            got = setRead(yellowSetIn(secondPoint.path()));
        } else {
            if (reader == PutBack) {
                ASSERT_TRUE(stick.remount()) << stick.why();
            }
            got = setRead(set);
        }
        if (got.empty()) ++mixedReads;
        EXPECT_FALSE(got.empty()) << saves << " saves made: a read of two saves";
        const std::string last = vlmtest::savedText(saves), cut = vlmtest::savedText(saves + 1);
        const bool whole = got + "\r\n" == last || got + "\r\n" == cut;
        if (whole) ++wholeReads;
        EXPECT_TRUE(whole || got == "busy") << saves << " saves made, read " << got;
        const Lines left = onStick();
        const bool journalLeft = std::any_of(left.begin(), left.end(), [](const std::string& name) {
            return name.find(".prjVLM-jnl-") != std::string::npos;
        });
        if (!journalLeft && setOnStick().empty()) ++leftMixed;
        EXPECT_TRUE(journalLeft || setOnStick() == last || setOnStick() == cut)
            << saves << " saves made: the set left as " << (setOnStick().empty() ? "mixed" : setOnStick());
        // Taken out and put back once more: the set reads the same.
        if (reader == PutBack && whole) {
            ASSERT_TRUE(stick.remount()) << stick.why();
            EXPECT_EQ(setRead(set), got);
        }
    }
    EXPECT_GE(kills, 20);
    RecordProperty("wholeReads", wholeReads);
    EXPECT_EQ(mixedReads, 0) << "of " << kills << " reads";
    EXPECT_EQ(leftMixed, 0) << "of " << kills << " saves cut short";
    EXPECT_GE(wholeReads * 10, kills * 9) << wholeReads << " of " << kills << " reads whole without a hand";
}

// A save cut short with a file of the set taken from its name (a folder that
// renames over a file in two steps, a stick pulled out between them): that
// file is missing, its new file never reached the folder, and its old copy
// holds what the save set aside. The save is killed at every step in `folder`;
// then, wherever its journal and an old copy stand, that file and its new file
// go (and `remount` runs): the next read gives the save before, whole, with no
// box, and nothing of the save is left. `putBack` counts the steps that left
// such a file.
void missingFilesArePutBack(const std::string& folder, const std::function<void()>& remount, int& putBack) {
    const Lines set = yellowSetIn(folder);
    const auto listed = [&] {
        Lines names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    };
    const auto hidden = [&](const std::string& kind) {
        Lines found;
        for (const std::string& name : listed())
            if (name[0] == '.' && name.find(".prjVLM") != std::string::npos && name.find(kind) != std::string::npos)
                found.push_back(name);
        return found;
    };
    for (int n = 1;; ++n) {
        SCOPED_TRACE("killed at step " + std::to_string(n));
        for (const std::string& name : listed()) fs::remove(folder + "/" + name);
        for (const std::string& f : set) writeBytes(f, "before\r\n");
        const vlmtest::CrashRun run = vlmtest::runKilledAtStep(n, [&] {
            FileUnit unit;
            for (const std::string& f : set) unit.stage(f, "new\r\n");
            unit.commit();
        });
        if (!run.killed) break;
        ASSERT_LT(n, 200);
        const Lines olds = hidden("-old-");
        if (hidden("-jnl-").empty() || olds.empty()) continue;
        // The file of the last old copy made, and every new file of it.
        const std::string old = olds.back(), name = old.substr(1, old.find(".prjVLM") - 1);
        if (!fs::exists(folder + "/" + name)) continue;
        fs::remove(folder + "/" + name);
        for (const std::string& tmp : hidden("-tmp-"))
            if (tmp.rfind("." + name + ".prjVLM", 0) == 0) fs::remove(folder + "/" + tmp);
        remount();
        EXPECT_EQ(setRead(set), "before");
        Lines members;
        for (const std::string& f : set) members.push_back(nameOf(f));
        std::sort(members.begin(), members.end());
        EXPECT_EQ(listed(), members);
        ++putBack;
    }
}

// On a folder of this computer's disk, where an old copy is the file itself
// under a second name.
TEST_F(Files, AFileMissingWithItsNewCopyIsPutBackFromItsOldCopy) {
    int putBack = 0;
    missingFilesArePutBack(dir.path(), [] {}, putBack);
    EXPECT_GT(putBack, 3);
}

// On an exFAT stick, where an old copy is a copy, and the stick is taken out
// and put back before the read (every file gets a new number).
TEST_F(Files, AFileMissingWithItsNewCopyIsPutBackFromItsOldCopyOnAStick) {
    testing::TempFolder images, stickPoint;
    vlmtest::ExfatImage stick(images.path() + "/stick.img", stickPoint.path());
    if (!stick.available()) GTEST_SKIP() << "no exFAT stick here: " << stick.why();
    int putBack = 0;
    missingFilesArePutBack(stickPoint.path(), [&] { ASSERT_TRUE(stick.remount()) << stick.why(); }, putBack);
    EXPECT_GT(putBack, 3);
}

// Through a share that tells the state of an open file by its path (a FUSE
// mount of the folder), a file put in its place just after a read opened it
// would pass for the one read. Another copy's save of a pair by the folder's
// own path, begun as the read opens the first file, puts that file in place
// and ends just after the read has opened the second: the read shows the pair
// of one save.
TEST_F(Files, AFilePutInPlaceJustAfterAReadOpenedItIsNotTakenForTheOneRead) {
    testing::TempFolder mountPoint;
    const vlmtest::ShareMount share(dir.path(), mountPoint.path());
    if (!share.available()) GTEST_SKIP() << share.why();
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    const std::string sharedA = mountPoint.path() + "/a.txt", sharedB = mountPoint.path() + "/b.txt";
    writeBytes(a, "old\r\n");
    writeBytes(b, "old\r\n");
    vlmtest::Pipe atSecond, goOn;
    std::optional<vlmtest::ChildProcess> other;
    int otherEnded = -1;
    const faults::ScopedBeforeRead race(
        [&](const std::string& path) {
            if (path != sharedA || other) return;
            other.emplace([&] {
                const faults::ScopedFault heldUp([&](faults::Step step, const std::string& at) {
                    if (step == faults::Step::PutInPlace && at == b && (!atSecond.tell() || !goOn.wait())) ::_exit(5);
                    return 0;
                });
                FileUnit unit;
                unit.stage(a, "new\r\n");
                unit.stage(b, "new\r\n");
                unit.commit();
                return 0;
            });
            EXPECT_TRUE(atSecond.wait()) << "the other copy's save ended before its second file";
        },
        [&](const std::string& path) {
            if (path != sharedB || !other || otherEnded >= 0) return;
            EXPECT_TRUE(goOn.tell());
            otherEnded = other->exitCode();
        });
    std::vector<UnitFile> files;
    try {
        files = readUnit({sharedA, sharedB}, UnitRead::Lines);
    } catch (const FolderBusy& e) {
        ADD_FAILURE() << e.message();
    }
    ASSERT_EQ(otherEnded, 0) << "the other copy's save did not end between the open and the look";
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].lines, Lines{"new"});
    EXPECT_EQ(files[1].lines, Lines{"new"});
}

// The files of one read in two folders without locks: each is judged in its
// own folder. Another machine's claim on the file of the second folder keeps
// the read from the folders ("Not read", naming that folder), as one on the
// file of the first does; a claim there that has gone stale goes, and the
// files are read.
TEST_F(Files, AReadOfFilesInTwoFoldersJudgesEachInItsOwn) {
    const faults::ScopedFault noLocks([](faults::Step step, const std::string&) {
        return step == faults::Step::Lock ? ENOLCK : 0;
    });
    testing::TempFolder second;
    const std::string a = dir / "a.txt", b = second / "b.txt", claim = second / faults::claimName("b.txt");
    writeBytes(a, "a");
    writeBytes(b, "b");
    const faults::Maker otherMachine{"another-machine", "another-boot"};
    const std::string journal = faults::hiddenName("unit", faults::Hidden::Journal, 4242, 1, otherMachine);
    writeBytes(second / journal, faults::journalOfNewFile("b.txt", readBytes(b), otherMachine));
    writeBytes(claim, faults::claimBytes(journal));
    for (const auto& paths : {std::vector<std::string>{a, b}, std::vector<std::string>{b, a}}) {
        try {
            readUnit(paths, UnitRead::Lines);
            ADD_FAILURE() << "read a file another machine's save has claimed";
        } catch (const FolderBusy& e) {
            EXPECT_EQ(e.path(), second.path());
            Unsettled why = ofComputer("another-machine", {"b.txt"});
            why.journal = journal;
            EXPECT_EQ(e.why(), why);
        }
    }
    fs::remove(second / journal);
    madeSecondsAgo(claim, 31);
    std::vector<UnitFile> files;
    EXPECT_NO_THROW(files = readUnit({a, b}, UnitRead::Lines));
    if (files.size() == 2) {
        EXPECT_EQ(files[0].lines, Lines{"a"});
        EXPECT_EQ(files[1].lines, Lines{"b"});
    }
    EXPECT_FALSE(fs::exists(claim));
}

// Where there is no lock, a process is known by its namespace, its number and
// its start (here as a made-up /proc tells them): a journal whose number runs
// in its namespace with its start is left as it stands; one whose number a
// later process holds there (another start) was left by a process that has
// ended, and is undone, in this process's namespace as in another; one named
// without a start (by an earlier build) is judged by its number alone.
TEST_F(Files, AJournalIsJudgedByTheStartOfTheProcessOfItsNumber) {
    const faults::ScopedFault noLocks([](faults::Step step, const std::string&) {
        return step == faults::Step::Lock ? ENOLCK : 0;
    });
    testing::TempFolder proc;
    const unsigned long long started = 123456;
    // A process of the number `pid` here and `inside` in its namespace, whose
    // "ns/pid" is `ns` (a file of its own: another namespace) or this
    // process's own namespace (`ns` empty).
    const auto process = [&](long pid, long inside, const std::string& ns) {
        const std::string folder = proc / std::to_string(pid);
        fs::create_directories(folder + "/ns");
        std::string stat = std::to_string(pid) + " (a (copy) of it) S 1";
        for (int field = 5; field <= 21; ++field) stat += " 0";
        writeBytes(folder + "/stat", stat + " " + std::to_string(started) + " 0 0\n");
        writeBytes(folder + "/status", "Name:\tcopy\nNSpid:\t" + std::to_string(pid) +
                                           (inside != pid ? "\t" + std::to_string(inside) : "") + "\n");
        if (ns.empty()) fs::create_symlink("/proc/self/ns/pid", folder + "/ns/pid");
        else writeBytes(folder + "/ns/pid", ns);
    };
    const long running = ::getppid();
    process(running, running, "");
    process(987654, 1, "another namespace");
    struct stat ns{};
    ASSERT_EQ(::stat((proc / "987654/ns/pid").c_str(), &ns), 0);
    const faults::ScopedProcesses made(proc.path());
    const struct {
        const char* what;
        long pid;
        unsigned long long pidNamespace, start;
        bool undone;
    } cases[] = {
        {"its process runs in another namespace", 1, ns.st_ino, started, false},
        {"a later process holds its number in another namespace", 1, ns.st_ino, started - 1, true},
        {"named without a start, another namespace", 1, ns.st_ino, 0, false},
        {"its process runs in this namespace", running, 0, started, false},
        {"a later process holds its number in this namespace", running, 0, started - 1, true},
        {"named without a start, this namespace", running, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : entries()) fs::remove(dir / e);
        writeBytes(dir / "made.txt", "made by the unit");
        const faults::Maker maker{"", "", c.pidNamespace, false, c.start};
        const std::string journal = faults::hiddenName("unit", faults::Hidden::Journal, c.pid, 0, maker);
        writeBytes(dir / journal, faults::journalOfNewFile("made.txt", readBytes(dir / "made.txt"), maker));
        writeBytes(dir / faults::claimName("made.txt"), faults::claimBytes(journal));
        removeLeftovers(dir.path());
        Lines left;
        if (!c.undone) left = {faults::claimName("made.txt"), journal, "made.txt"};
        std::sort(left.begin(), left.end());
        EXPECT_EQ(entries(), left);
    }
}

// A copy killed during a save as the first process of a container leaves its
// journal and claims named by the container's process-number namespace and
// its number there (1). The system hands the namespace's number out again at
// once, and the first process of the next container holds number 1 there: it
// is not the copy that saved, as a process is known by its start too. While
// it runs, a copy outside every container reads the files as they were before
// the killed save (its unit undone) and saves them, leaving nothing beside
// them.
TEST_F(Files, ACopyKilledInAContainerIsNotTakenForTheNextContainersProcessOfItsNumber) {
    if (!vlmtest::namespacesCanBeHad(CLONE_NEWPID)) GTEST_SKIP() << "no process-number namespace can be had here";
    const auto withoutLocks = [](faults::Step step, const std::string&) {
        return step == faults::Step::Lock ? ENOLCK : 0;
    };
    const faults::ScopedFault noLocks(withoutLocks);
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    writeBytes(a, "old a");
    writeBytes(b, "old b");
    // A guard against a hang, not a limit on how long it takes.
    const vlmtest::Watchdog watchdog("a copy killed in a container", 10 * vlmtest::kPatience);
    vlmtest::Pipe numbers, atStep;
    // Starts a container whose first process runs `first` and which tells
    // down `numbers` the number of its namespace, then runs `then`; returns
    // the process that holds it.
    const auto container = [&](const std::function<void(pid_t first)>& then, const std::function<void()>& first) {
        return vlmtest::ChildProcess::inNamespaces(
            CLONE_NEWPID,
            [&] {
                first();
                return 0;
            },
            [&](pid_t one) {
                struct stat ns{};
                const unsigned long long number =
                    ::stat(("/proc/" + std::to_string(one) + "/ns/pid").c_str(), &ns) == 0 ? ns.st_ino : 0;
                if (!numbers.send(number)) ::_exit(5);
                then(one);
            });
    };
    // The copy saves as the first process of its container and is killed from
    // outside it (its first process ignores a signal of its own) with its
    // first file put in place and not its second.
    vlmtest::ChildProcess copy = container(
        [&](pid_t one) {
            if (atStep.wait()) ::kill(one, SIGKILL);
        },
        [&] {
            int putInPlace = 0;
            const faults::ScopedFault killed([&](faults::Step step, const std::string& path) {
                if (step == faults::Step::PutInPlace && ++putInPlace == 2) {
                    if (!atStep.tell()) ::_exit(7);
                    for (;;) ::pause();
                }
                return withoutLocks(step, path);
            });
            FileUnit unit;
            unit.stage(a, "new a");
            unit.stage(b, "new b");
            unit.commit();
        });
    unsigned long long killedIn = 0;
    ASSERT_TRUE(numbers.receive(killedIn));
    ASSERT_EQ(copy.exitCode(), vlmtest::ChildProcess::kFirstDidNotExit) << "the copy was not killed";
    ASSERT_EQ(readBytes(a), "new a");
    ASSERT_EQ(readBytes(b), "old b");
    // The next container, until its namespace has the killed copy's number;
    // its first process runs until `hold` ends.
    std::optional<vlmtest::Pipe> hold;
    std::optional<vlmtest::ChildProcess> next;
    const auto until = std::chrono::steady_clock::now() + vlmtest::kPatience / 3;
    for (unsigned long long number = 0; number != killedIn;) {
        if (next) {
            hold->closeTelling();
            next->status();
            if (std::chrono::steady_clock::now() > until)
                GTEST_SKIP() << "the system did not hand the namespace's number out again";
        }
        hold.emplace();
        next.emplace(container([&](pid_t) { hold->closeTelling(); },
                               [&] {
                                   hold->closeTelling();
                                   hold->waitForEnd();
                               }));
        hold->closeWaiting();
        ASSERT_TRUE(numbers.receive(number));
    }
    std::vector<UnitFile> files;
    EXPECT_NO_THROW(files = readUnit({a, b}, UnitRead::Lines)) << "the next container's first process is not the copy";
    if (files.size() == 2) {
        EXPECT_EQ(files[0].lines, Lines{"old a"});
        EXPECT_EQ(files[1].lines, Lines{"old b"});
    }
    EXPECT_NO_THROW({
        FileUnit unit;
        unit.stage(a, "newer a");
        unit.stage(b, "newer b");
        unit.commit();
    });
    EXPECT_EQ(contents(), (std::map<std::string, std::string>{{"a.txt", "newer a"}, {"b.txt", "newer b"}}));
    hold->closeTelling();
    next->status();
}

// A copy of the program in a container of its own (a process-number
// namespace, whose first process holds it) saves two files into a folder
// without locks, and its process is killed with the first file new and the
// second as before. This process sees that namespace's processes under /proc.
// While the process of the unit's number runs there, its unit may be under
// way: a read of either file is told that the folder is busy, and a file the
// unit does not name is read. Once no process of that number runs there (the
// namespace living on without it, or gone with it, which only the machine's
// first namespace can tell), the unit is undone before anything is read, and
// the next save leaves nothing beside the files. A copy in a container beside
// it (its own namespace, with a /proc of its own) cannot see the namespace
// that lives on: it reads neither file, and leaves the unit as it stands.
TEST_F(Files, AUnitCutShortInAnotherNamespaceIsUndoneOnceNoProcessOfItsNumberRunsThere) {
    if (!vlmtest::namespacesCanBeHad(CLONE_NEWPID)) GTEST_SKIP() << "no process-number namespace can be had here";
    const bool fromFirst = vlmtest::inFirstPidNamespace();
    const auto withoutLocks = [](faults::Step step, const std::string&) {
        return step == faults::Step::Lock ? ENOLCK : 0;
    };
    const faults::ScopedFault noLocks(withoutLocks);
    const std::string a = dir / "a.txt", b = dir / "b.txt", other = dir / "other.txt";
    const auto busy = [](const std::string& path) {
        try {
            FolderLock::ofFile(path);
        } catch (const FolderBusy&) {
            return true;
        }
        return false;
    };
    enum class After { NamespaceGone, NamespaceLives, ProcessRuns };
    const struct {
        const char* what;
        After after;
    } cases[] = {
        {"the namespace gone with the process", After::NamespaceGone},
        {"the namespace living on without the process", After::NamespaceLives},
        {"the process still running", After::ProcessRuns},
    };
    // A guard against a round that hangs, not a limit on how long the rounds take.
    vlmtest::Watchdog watchdog("a unit in another namespace", 10 * vlmtest::kPatience);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        watchdog.goesOn();
        if (c.after == After::NamespaceGone && !fromFirst) continue;  // not to be told from here
        for (const auto& e : entries()) fs::remove(dir / e);
        writeBytes(a, "old a");
        writeBytes(b, "old b");
        writeBytes(other, "other");
        vlmtest::Pipe told, release;
        vlmtest::ChildProcess holder = vlmtest::ChildProcess::inNamespaces(CLONE_NEWPID, [&] {
            vlmtest::ChildProcess worker([&] {
                int putInPlace = 0;
                const faults::ScopedFault killed([&](faults::Step step, const std::string& path) {
                    if (step == faults::Step::PutInPlace && ++putInPlace == 2) {
                        if (!told.tell()) ::_exit(7);
                        if (c.after == After::ProcessRuns && !release.wait()) ::_exit(7);
                        ::raise(SIGKILL);
                    }
                    return withoutLocks(step, path);
                });
                FileUnit unit;
                unit.stage(a, "new a");
                unit.stage(b, "new b");
                unit.commit();
                return 5;
            });
            worker.status();
            if (c.after == After::NamespaceLives && (!told.tell() || !release.wait())) return 7;
            return 0;
        });
        told.closeTelling();
        release.closeWaiting();
        ASSERT_TRUE(told.wait()) << "the unit ended before it was cut short";
        switch (c.after) {
        case After::ProcessRuns:
            EXPECT_TRUE(busy(a));
            EXPECT_TRUE(busy(b));
            EXPECT_FALSE(busy(other));
            EXPECT_EQ(readBytes(a), "new a") << "a unit under way is left as it stands";
            EXPECT_TRUE(release.tell());
            EXPECT_EQ(holder.exitCode(), 0);
            break;
        case After::NamespaceLives: {
            EXPECT_TRUE(told.wait());
            // A copy in a container beside it, which sees its own processes alone.
            const int beside =
                vlmtest::ChildProcess::inNamespaces(CLONE_NEWPID | CLONE_NEWNS, [&] {
                    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                        ::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0)
                        return 8;
                    return busy(a) && busy(b) && !busy(other) ? 0 : 1;
                }).exitCode();
            if (beside != 8 && beside != 4) {
                EXPECT_EQ(beside, 0) << "a copy that cannot see the namespace read a file of its unit";
                EXPECT_EQ(readBytes(a), "new a");
            }
            EXPECT_FALSE(busy(a));
            EXPECT_EQ(readBytes(a), "old a");
            EXPECT_TRUE(release.tell());
            EXPECT_EQ(holder.exitCode(), 0);
            break;
        }
        case After::NamespaceGone:
            EXPECT_EQ(holder.exitCode(), 0);
            break;
        }
        if (!fromFirst) continue;  // the namespace is gone with its process by now
        {
            const FolderLock lock = FolderLock::ofFile(a);
            EXPECT_EQ(readBytes(a), "old a");
            EXPECT_EQ(readBytes(b), "old b");
        }
        {
            FileUnit unit;
            unit.stage(dir / "page.htm", "page");
            unit.commit();
        }
        EXPECT_EQ(contents(), (std::map<std::string, std::string>{
                                  {"a.txt", "old a"}, {"b.txt", "old b"}, {"other.txt", "other"}, {"page.htm", "page"}}));
    }
}

// A unit cut short with one of its two files new, whose new file the file
// system will not let be put back for now (it is made immutable): the unit's
// journal stays, and a read of either file is told that the folder is busy
// rather than given half of the pair, while another file is read. The next
// read once the file system allows it finds the pair as before.
TEST_F(Files, AUnitThatCannotBePutBackYetIsNotReadHalfMade) {
    const std::string a = dir / "a.txt", b = dir / "b.txt", other = dir / "other.txt";
    writeBytes(a, "old a");
    writeBytes(b, "old b");
    writeBytes(other, "other");
    const vlmtest::CrashRun run = vlmtest::runKilledWhen(
        [putInPlace = 0](faults::Step step, int) mutable {
            return step == faults::Step::PutInPlace && ++putInPlace == 2;
        },
        [&] {
            FileUnit unit;
            unit.stage(a, "new a");
            unit.stage(b, "new b");
            unit.commit();
        });
    ASSERT_TRUE(run.killed);
    ASSERT_EQ(readBytes(a), "new a");
    {
        vlmtest::ScopedReadOnlyFile held(a);
        if (!held.applied()) GTEST_SKIP() << "no immutable files here";
        EXPECT_THROW(FolderLock::ofFile(a), FolderBusy);
        EXPECT_THROW(FolderLock::ofFile(b), FolderBusy);
        EXPECT_NO_THROW(FolderLock::ofFile(other));
        EXPECT_EQ(readBytes(a), "new a");
    }
    {
        const FolderLock lock = FolderLock::ofFile(a);
        EXPECT_EQ(readBytes(a), "old a");
        EXPECT_EQ(readBytes(b), "old b");
    }
    EXPECT_EQ(contents(), (std::map<std::string, std::string>{
                              {"a.txt", "old a"}, {"b.txt", "old b"}, {"other.txt", "other"}}));
}

// Saves "new record" over "old record" in `record`, the file system refusing
// to remove the copy set aside once the unit is done.
void saveLeavingItsSetAsideCopy(const std::string& record) {
    writeBytes(record, "old record");
    const faults::ScopedFault refused([](faults::Step step, const std::string&) {
        return step == faults::Step::Tidy ? EIO : 0;
    });
    FileUnit unit;
    unit.stage(record, "new record");
    unit.commit();
}

// A set-aside copy that could not be removed once its unit was done (the file
// system refused) is no longer the unit's: the next save of the same process
// sweeps it away.
TEST_F(Files, ASetAsideCopyLeftWhenItsUnitWasDoneGoesAtTheNextSave) {
    const std::string record = dir / "record.txt";
    saveLeavingItsSetAsideCopy(record);
    ASSERT_EQ(entries().size(), 2u) << "the record and its copy set aside";
    {
        FileUnit unit;
        unit.stage(dir / "page.htm", "page");
        unit.commit();
    }
    EXPECT_EQ(contents(), (std::map<std::string, std::string>{{"page.htm", "page"}, {"record.txt", "new record"}}));
}

// A set-aside copy that the file system still keeps at the next save (it is
// made immutable) stays due: the folder is swept at every save of the process
// until the copy is gone, and the first one after the file system lets it go
// takes it.
TEST_F(Files, ASetAsideCopyThatCannotGoYetIsTriedAgainAtEverySave) {
    const std::string record = dir / "record.txt";
    saveLeavingItsSetAsideCopy(record);
    const std::string copy = hiddenEntry(".record.txt");
    ASSERT_FALSE(copy.empty());
    const auto save = [&](const std::string& name) {
        FileUnit unit;
        unit.stage(dir / name, name);
        unit.commit();
    };
    {
        vlmtest::ScopedReadOnlyFile kept(dir / copy);
        if (!kept.applied()) GTEST_SKIP() << "no immutable files here";
        save("one.htm");
        ASSERT_TRUE(fs::exists(dir / copy)) << "the file system let the copy go";
    }
    save("two.htm");
    EXPECT_EQ(contents(), (std::map<std::string, std::string>{
                              {"one.htm", "one.htm"}, {"record.txt", "new record"}, {"two.htm", "two.htm"}}));
}

// Only an ordinary file is read, and it is opened without waiting: a FIFO
// with no writer, a link to a device that never ends, and a file with a line
// longer than any the program writes all end the read with the access error.
TEST_F(Files, ReadingRefusesWhatIsNoOrdinaryFileAndLinesWithoutEnd) {
    const std::string fifo = dir / "fifo.txt", zero = dir / "zero.txt", endless = dir / "endless.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", zero);
    writeBytes(endless, "first\r\n" + std::string(TextReader::kMaxLine + 1, 'x'));
    writeBytes(dir / "long.txt", std::string(TextReader::kMaxLine - 2, 'y') + "\r\n");
    const vlmtest::Watchdog watchdog("reading a FIFO or a device");
    for (const std::string& path : {fifo, zero, endless}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(errorNumber([&] { readLines(path); }), fileerr::PathFileAccess);
    }
    EXPECT_EQ(errorNumber([&] { copyFile(zero, dir / "copy.txt"); }), fileerr::PathFileAccess);
    TextReader reader(endless);
    EXPECT_EQ(reader.readLine(), "first") << "the lines before it are read";
    EXPECT_EQ(errorNumber([&] { reader.readLine(); }), fileerr::PathFileAccess);
    EXPECT_EQ(readLines(dir / "long.txt").front().size(), TextReader::kMaxLine - 2) << "a long line of its own";
}

// Only an ordinary file is written or emptied, and it is opened without
// waiting: a FIFO with no reader, one with a reader, and a link to a device
// are each an access error, and nothing reaches them.
TEST_F(Files, WritingRefusesWhatIsNoOrdinaryFile) {
    const std::string fifo = dir / "fifo.txt", read = dir / "read.txt", null = dir / "null.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(read.c_str(), 0600), 0);
    const int reader = ::open(read.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    std::filesystem::create_symlink("/dev/null", null);
    const vlmtest::Watchdog watchdog("writing a FIFO or a device");
    for (const std::string& path : {fifo, read, null}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(nonFileExists(path));
        EXPECT_EQ(errorNumber([&] { createEmptyFile(path); }), fileerr::PathFileAccess);
        for (const auto mode : {TextWriter::Mode::CreateOrReplace, TextWriter::Mode::ReplaceExisting,
                                TextWriter::Mode::AppendExisting})
            EXPECT_EQ(errorNumber([&] { TextWriter(path, mode).writeLine("x"); }), fileerr::PathFileAccess);
    }
    char byte;
    EXPECT_EQ(::read(reader, &byte, 1), 0) << "nothing written to the FIFO";
    ::close(reader);
    EXPECT_FALSE(nonFileExists(dir / "none.txt"));
    writeBytes(dir / "file.txt", "x");
    EXPECT_FALSE(nonFileExists(dir / "file.txt"));
    EXPECT_TRUE(nonFileExists(dir.path()));
}

// A member to be written in place that a FIFO has replaced by the time the
// unit commits: the commit fails at once, nothing is written to the FIFO, and
// the unit's other members stay as they were.
TEST_F(Files, AUnitNeverWaitsOnAFifoPutInAMembersPlace) {
    const std::string log = dir / "log.txt", record = dir / "record.txt", fifo = dir / "fifo";
    writeBytes(log, "one\r\n");
    writeBytes(record, "old");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const vlmtest::Watchdog watchdog("a commit writing in place over a FIFO");
    {
        FileUnit unit;
        const FileState state = fileState(log).value();
        unit.stage(record, "new");
        unit.stageInPlace(log, state, state.size, "two\r\n");
        std::filesystem::rename(fifo, log);
        EXPECT_EQ(errorNumber([&] { unit.commit(); }), fileerr::PathFileAccess);
    }
    EXPECT_EQ(readBytes(record), "old");
    EXPECT_TRUE(nonFileExists(log));
}

TEST_F(Files, ExistsCreateCopyDelete) {
    const std::string a = dir / "a.txt", b = dir / "b.txt";
    EXPECT_FALSE(fileExists(a));
    writeBytes(a, "not empty");
    createEmptyFile(a);
    EXPECT_TRUE(fileExists(a));
    EXPECT_EQ(readBytes(a), "");
    EXPECT_FALSE(fileExists(dir.path()));
    EXPECT_TRUE(folderExists(dir.path()));
    EXPECT_FALSE(folderExists(a));

    writeBytes(a, "\xE9\r\nraw \x81 bytes");
    writeBytes(b, "older copy");
    copyFile(a, b);
    EXPECT_EQ(readBytes(b), readBytes(a));
    EXPECT_EQ(errorNumber([&] { copyFile(dir / "missing.txt", b); }), 53);
    EXPECT_EQ(errorNumber([&] { copyFile(a, dir / "nofolder/b.txt"); }), 76);

    deleteFile(b);
    EXPECT_FALSE(fileExists(b));
    EXPECT_EQ(errorNumber([&] { deleteFile(b); }), 53);

    ::chmod(a.c_str(), 0444);  // read-only: not forced
    EXPECT_EQ(errorNumber([&] { deleteFile(a); }), 70);
    EXPECT_TRUE(fileExists(a));
}

TEST(Wildcard, MatchesStarAndQuestionMarkAndEverythingElseLiterally) {
    struct Row {
        const char* name;
        const char* pattern;
        bool sensitive, insensitive;
    } const rows[] = {
        {"abc", "*", true, true},
        {"", "*", true, true},
        {"abc", "a?c", true, true},
        {"ac", "a?c", false, false},
        {"abc", "ABC", false, true},
        {"X123JAN2024.pdf", "*123jan2024*.PDF", false, true},
        {"NP_X123JAN2024x.htm", "*X123JAN2024*.htm", true, true},
        {"X123JAN2024.html", "*X123JAN2024*.htm", false, false},
        {"X123JAN2024.txt", "*X123JAN2024*.htm", false, false},
        {"aXbXc", "*X*X*", true, true},
        {"[a].txt", "[a].txt", true, true},  // no character classes
        {"a.txt", "[a].txt", false, false},
        {"ÉTÉ.pdf", "été.pdf", false, true},
        {"é", "?", true, true},  // "?" is one character, not one byte
    };
    for (const auto& c : rows) {
        EXPECT_EQ(matchesWildcard(c.name, c.pattern, Case::Sensitive), c.sensitive) << c.name << " ~ " << c.pattern;
        EXPECT_EQ(matchesWildcard(c.name, c.pattern, Case::Insensitive), c.insensitive)
            << c.name << " ~ " << c.pattern;
    }
}

TEST_F(Files, ListsOrdinaryFilesByPatternAndSubfolders) {
    for (const char* name : {"K1JAN24b.pdf", "k1jan24a.PDF", "K1JAN24.htm", "K1JAN24.txt", "K2JAN24.pdf",
                             ".K1JAN24.pdf"})
        writeBytes(dir / name, "");
    std::filesystem::create_directory(dir / "K1JAN24.pdf");  // a folder, not a file
    std::filesystem::create_directory(dir / ".hidden");

    EXPECT_EQ(listFiles(dir.path(), "*K1JAN24*.pdf", Case::Insensitive), (Lines{"K1JAN24b.pdf", "k1jan24a.PDF"}));
    EXPECT_EQ(listFiles(dir.path(), "*K1JAN24*.pdf"), Lines{"K1JAN24b.pdf"});
    EXPECT_EQ(listFiles(dir.path()).size(), 5u);
    EXPECT_EQ(listFiles(dir.path(), "nothing*"), Lines{});
    EXPECT_EQ(listSubfolders(dir.path()), Lines{"K1JAN24.pdf"});
}

}  // namespace
}  // namespace platform
