/*
 * Starts real child processes and checks what they were given and what they reported back. A test
 * fills folders below its own temporary folder with small shell scripts and passes those folders
 * as the search path, so the outcome does not hang on what the machine has installed. The recorder
 * script leaves its arguments in args.txt beside itself, where the test reads them. Detached
 * programs and opened workbooks are awaited through that file, while runAndWait and printFile have
 * finished when they return.
 */
#include "platform/programs.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>

#include "platform/files.h"
#include "tempfolder.h"

namespace platform {
namespace {

using testing::awaitBytes;
using testing::readBytes;
using testing::writeBytes;
using testing::writeScript;

// The recorder writes its arguments, one a line, and then "END".
const char* const kRecorder = "out=\"$(dirname \"$0\")/args.txt\"\n"
                              "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$out.part\"\n"
                              "echo END >> \"$out.part\"\n"
                              "mv \"$out.part\" \"$out\"\n";

class Programs : public ::testing::Test {
protected:
    // Makes a folder below the test's own and returns its full path, ready to be joined with ":"
    // into a search path.
    std::string folder(const std::string& name) {
        const std::string path = dir / name;
        std::filesystem::create_directories(path);
        return path;
    }
    testing::TempFolder dir;
};

// The program's rank decides before the folder's place in the path: with a:b:d, xdg-open in the
// last folder wins over firefox in the first.
TEST_F(Programs, BrowserIsTheFirstOfXdgOpenFirefoxChromiumOnThePath) {
    const std::string a = folder("a"), b = folder("b"), c = folder("c"), d = folder("d"), empty = folder("e");
    writeScript(a + "/firefox", "");
    writeBytes(b + "/xdg-open", "#!/bin/sh\n");  // not executable
    writeScript(b + "/chromium", "");
    std::filesystem::create_directory(c + "/xdg-open");  // a folder of that name
    writeScript(d + "/xdg-open", "");

    // Neither xdg-open counts here: the one in b lacks the execute bit and the one in c is a
    // folder, so the search falls to firefox.
    EXPECT_EQ(findBrowser(a + ":" + b + ":" + c), a + "/firefox");
    EXPECT_EQ(findBrowser(a + ":" + b + ":" + d), d + "/xdg-open");  // preferred over firefox
    EXPECT_EQ(findBrowser(b + ":" + c), b + "/chromium");
    // Empty entries and an empty folder at the front must not end the search.
    EXPECT_EQ(findBrowser("::" + empty + ":" + b), b + "/chromium");
    EXPECT_EQ(findBrowser(empty), "");
    EXPECT_EQ(findBrowser(""), "");
}

TEST_F(Programs, DetachedProgramGetsEachArgumentWholeAndLeavesNoChild) {
    const std::string bin = folder("bin");
    writeScript(bin + "/recorder", kRecorder);
    // Had a shell read this argument, it would run the touch commands and leave a file named
    // pwned, which the last two checks look for.
    const std::string tricky = "it's \"a b\"; $(touch pwned) `touch pwned` & | > * \\n";

    const StartResult r = startDetached({"recorder", tricky, "", "é"}, bin);
    ASSERT_TRUE(r.started) << r.error;
    EXPECT_EQ(r.error, "");
    // Nothing is left for this process to reap.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    // ECHILD means there is no child at all; with one still running, waitpid would have returned
    // 0.
    EXPECT_EQ(errno, ECHILD);

    // The empty argument shows as the blank line between the first argument and "é".
    const std::string args = tricky + "\n\né\nEND\n";
    // The start does not wait for the program to end, so the file may come later. The recorder
    // renames it into place once complete.
    EXPECT_EQ(awaitBytes(bin + "/args.txt", args), args);
    EXPECT_FALSE(std::filesystem::exists(bin + "/pwned"));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(Programs, ProgramThatCannotStartIsReported) {
    const std::string bin = folder("bin");
    // The kernel refuses to execute such a file despite its execute bit. Handing it to a shell
    // instead, as execvp does, would count as started and fail the test.
    writeBytes(bin + "/garbage", "no interpreter line, not a program\n");
    ::chmod((bin + "/garbage").c_str(), 0755);

    StartResult r = startDetached({"nosuchprogram", "x"}, bin);
    EXPECT_FALSE(r.started);
    EXPECT_NE(r.error.find("nosuchprogram"), std::string::npos) << r.error;

    r = startDetached({"garbage"}, bin);  // found, but the exec fails
    EXPECT_FALSE(r.started);
    EXPECT_NE(r.error.find("garbage"), std::string::npos) << r.error;

    // An empty command is reported as not started, and none of the failed starts leaves a child to
    // reap.
    EXPECT_FALSE(startDetached({}, bin).started);
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

TEST_F(Programs, RunAndWaitGivesExitStatusAndStandardError) {
    const std::string bin = folder("bin");
    writeScript(bin + "/fails", "echo to-stdout\necho \"oops: $1\" >&2\nexit 3\n");
    writeScript(bin + "/killed", "kill -TERM $$\n");

    RunResult r = runAndWait({"fails", "a b"}, bin);
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitStatus, 3);
    EXPECT_EQ(r.standardError, "oops: a b\n");

    r = runAndWait({"killed"}, bin);
    // Death by a signal is given as a shell gives it: 128 plus the signal's number, so 143 for
    // SIGTERM, which is 15 on Linux.
    EXPECT_EQ(r.exitStatus, 128 + SIGTERM);

    r = runAndWait({"nosuchprogram"}, bin);
    EXPECT_FALSE(r.started);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(Programs, PrintFileHandsThePathToLpAndReportsFailures) {
    const std::string bin = folder("bin"), broken = folder("broken"), none = folder("none");
    writeScript(bin + "/lp", kRecorder);
    writeScript(broken + "/lp", "echo 'lp: Error - no default destination available.' >&2\nexit 1\n");
    const std::string doc = dir / "K1 JAN;2024.pdf";
    writeBytes(doc, "%PDF");

    EXPECT_EQ(printFile(doc, bin), "");
    // Read without waiting, so printFile must not return before lp has ended. The space and the
    // ";" in the name stay within one argument.
    EXPECT_EQ(readBytes(bin + "/args.txt"), doc + "\nEND\n");

    // The message carries what lp wrote to standard error, without the line end that echo put
    // after it.
    EXPECT_EQ(printFile(doc, broken), "Cannot print " + doc + ": lp: Error - no default destination available.");
    EXPECT_EQ(printFile(doc, none), "Cannot print " + doc + ": the program lp was not found");
    EXPECT_EQ(printFile(dir / "gone.pdf", bin), "Error: File not found " + (dir / "gone.pdf"));
}

TEST_F(Programs, WorkbookOpensWithXdgOpenElseSoffice) {
    const std::string both = folder("both"), office = folder("office"), none = folder("none");
    writeScript(both + "/xdg-open", kRecorder);
    // Leaves a file named "wrong" if it is run although xdg-open is there.
    writeScript(both + "/soffice", "touch \"$(dirname \"$0\")/wrong\"\n");
    writeScript(office + "/soffice", kRecorder);
    const std::string book = dir / "newsprinta.xls";
    writeBytes(book, "");

    EXPECT_EQ(openWorkbook(book, both), "");
    const std::string args = book + "\nEND\n";
    EXPECT_EQ(awaitBytes(both + "/args.txt", args), args);
    EXPECT_FALSE(std::filesystem::exists(both + "/wrong"));

    EXPECT_EQ(openWorkbook(book, office), "");
    EXPECT_EQ(awaitBytes(office + "/args.txt", args), args);

    EXPECT_FALSE(openWorkbook(book, none).empty());
    // The missing workbook is reported even though a program to open it is at hand.
    EXPECT_EQ(openWorkbook(dir / "missing.xls", both), "Error: File not found " + (dir / "missing.xls"));
}

}  // namespace
}  // namespace platform
