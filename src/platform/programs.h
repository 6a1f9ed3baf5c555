#pragma once
// Other programs: the web browser, the spreadsheet, the printer.
//
// Programs are always started with an argument vector, never through a shell.
// Where a function takes a search path, it is the ":"-separated list of folders
// in which a program name is looked up (PATH); without one, this process's PATH.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// This process's PATH, or "/usr/local/bin:/usr/bin:/bin" when it has none.
std::string systemSearchPath();

// The full path of the first executable ordinary file called `name` in the
// folders of `searchPath`; "" when none. A name holding "/" is checked as it is.
std::string findProgram(std::string_view name, std::string_view searchPath);

// The browser: the first of xdg-open, firefox and chromium found; "" when none.
std::string findBrowser();
std::string findBrowser(std::string_view searchPath);

struct StartResult {
    bool started = false;
    std::string error;  // why it did not start; empty when it started
};

// Starts args[0] (looked up in the search path) with the arguments args[1..]
// and does not wait for it. The program runs on its own: nothing is left for
// this process to reap.
StartResult startDetached(const std::vector<std::string>& args);
StartResult startDetached(const std::vector<std::string>& args, std::string_view searchPath);

struct RunResult {
    bool started = false;
    int exitStatus = -1;         // 128 + the signal when a signal ended it
    std::string standardError;  // what it wrote there (the first 64 KiB)
    std::string error;          // why it did not start
};

// Runs the program and waits for it to end. Its input and output are
// /dev/null; its standard error is collected.
RunResult runAndWait(const std::vector<std::string>& args);
RunResult runAndWait(const std::vector<std::string>& args, std::string_view searchPath);

// What to tell the user when lp is not installed, so that nothing can be
// printed; "" when it is there.
std::string printProgramMissing();
std::string printProgramMissing(std::string_view searchPath);

// Prints the file with lp. Returns "" when lp accepted it, otherwise the text
// to report (missing file, no lp, lp's own complaint).
std::string printFile(const std::string& path);
std::string printFile(const std::string& path, std::string_view searchPath);

// Opens the workbook in the spreadsheet program (xdg-open, or soffice when
// xdg-open is absent) and leaves it open for the user. Returns "" when the
// program started, otherwise the text to report.
std::string openWorkbook(const std::string& path);
std::string openWorkbook(const std::string& path, std::string_view searchPath);

}  // namespace platform
