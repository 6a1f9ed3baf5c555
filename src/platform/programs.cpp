/*
 * Finds programs in a search path and starts them in one of two ways: detached, for a program the
 * user goes on using, or waited for, with its standard error collected. Printing uses the second
 * way, since it needs the exit status; opening a workbook uses the first. Both ways look the
 * program up before creating any process, so a missing program is reported without one. Failures
 * come back as text in the result, and an empty text means success.
 */
#include "platform/programs.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/files.h"
#include "platform/paths.h"

extern char** environ;

namespace platform {

namespace {

// Bounds the memory a talkative program can take up; what comes after it is read and dropped.
constexpr size_t kMaxStandardError = 64 * 1024;

std::string errnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// The test for an ordinary file is needed because X_OK also succeeds on a folder that may be
// entered. stat follows links, so a link to a program counts.
bool isExecutableFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The pointers lead into the strings of `args`, which must outlive the vector and stay unchanged
// while it is used. The null at the end is how exec finds the end of the list.
std::vector<char*> argvOf(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// A signal handled during the wait interrupts waitpid with EINTR; the child is then still to be
// reaped, so the wait starts again.
pid_t waitFor(pid_t pid, int& status) {
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, 0);
        if (r >= 0 || errno != EINTR) return r;
    }
}

std::string trim(std::string s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Looks the program up; fills `error` when it is not there.
std::string locate(const std::vector<std::string>& args, std::string_view searchPath, std::string& error) {
    if (args.empty() || args[0].empty()) {
        error = "No program to start";
        return "";
    }
    std::string exe = findProgram(args[0], searchPath);
    if (exe.empty()) error = "Cannot start " + args[0] + ": program not found";
    return exe;
}

}  // namespace

std::string systemSearchPath() {
    const char* path = std::getenv("PATH");
    return path ? path : "/usr/local/bin:/usr/bin:/bin";
}

std::string findProgram(std::string_view name, std::string_view searchPath) {
    if (name.empty()) return "";
    if (name.find('/') != std::string_view::npos) {
        std::string path(name);
        return isExecutableFile(path) ? path : "";
    }
    while (true) {
        const auto colon = searchPath.find(':');
        // With no colon left, `colon` is npos and substr takes the whole rest. "/a::/b" tries /a,
        // passes over the empty entry and then tries /b; an empty entry does not stand for the
        // current folder here.
        const std::string_view folder = searchPath.substr(0, colon);
        if (!folder.empty()) {
            std::string candidate = join(folder, name);
            if (isExecutableFile(candidate)) return candidate;
        }
        if (colon == std::string_view::npos) return "";
        searchPath.remove_prefix(colon + 1);
    }
}

std::string findBrowser() { return findBrowser(systemSearchPath()); }

std::string findBrowser(std::string_view searchPath) {
    for (const char* name : {"xdg-open", "firefox", "chromium"})
        if (std::string path = findProgram(name, searchPath); !path.empty()) return path;
    return "";
}

StartResult startDetached(const std::vector<std::string>& args) { return startDetached(args, systemSearchPath()); }

StartResult startDetached(const std::vector<std::string>& args, std::string_view searchPath) {
    StartResult result;
    const std::string exe = locate(args, searchPath, result.error);
    if (exe.empty()) return result;
    // Built before the fork, because the child may not allocate memory. The program sees args[0]
    // as it was given, while the exec uses the full path in `exe`.
    std::vector<char*> argv = argvOf(args);

    // The program is started by a short-lived child, which ends at once; the
    // program is then nobody's child here. A pipe that closes on exec tells
    // whether the exec worked: it carries the errno of a failure, or nothing.
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        result.error = "Cannot start " + args[0] + ": " + errnoText(errno);
        return result;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        // Saved at once, since the two close calls may change errno.
        const int err = errno;
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        result.error = "Cannot start " + args[0] + ": " + errnoText(err);
        return result;
    }
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        ::close(pipeFds[0]);
        ::setsid();
        // The child leads the new session after setsid; the grandchild does not, so it cannot pick
        // up a controlling terminal by opening one.
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            struct sigaction dfl {};
            dfl.sa_handler = SIG_DFL;
            // Ignored signals and the signal mask would both outlive the exec, so the program gets
            // neither from this process. The calls for SIGKILL and SIGSTOP fail, which does no
            // harm.
            for (int sig = 1; sig < NSIG; ++sig) ::sigaction(sig, &dfl, nullptr);
            sigset_t none;
            ::sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            // If descriptor 0 was closed, open returns 0 itself: /dev/null is then already in
            // place and must not be closed.
            const int devnull = ::open("/dev/null", O_RDONLY);
            if (devnull >= 0 && devnull != 0) {
                ::dup2(devnull, 0);
                ::close(devnull);
            }
            ::execv(exe.c_str(), argv.data());
        }
        // Reached by the child after its fork, and by the grandchild only when execv has returned,
        // which means it failed. A child whose fork worked leaves without writing, so that only a
        // failure puts an errno in the pipe.
        const int err = errno;  // of the fork, or of the exec
        if (grandchild > 0) ::_exit(0);
        [[maybe_unused]] ssize_t ignored = ::write(pipeFds[1], &err, sizeof err);
        ::_exit(127);
    }

    ::close(pipeFds[1]);
    int status = 0;
    // This reaps the short-lived child, which ends without waiting for the program.
    waitFor(child, status);
    int err = 0;
    ssize_t n;
    // The read waits until the exec has closed the last writing end, giving 0 bytes, or an errno
    // arrives. This process had to close its own writing end first, or the end would never come.
    do {
        n = ::read(pipeFds[0], &err, sizeof err);
    } while (n < 0 && errno == EINTR);
    ::close(pipeFds[0]);
    if (n == static_cast<ssize_t>(sizeof err)) {
        result.error = "Cannot start " + args[0] + ": " + errnoText(err);
        return result;
    }
    result.started = true;
    return result;
}

RunResult runAndWait(const std::vector<std::string>& args) { return runAndWait(args, systemSearchPath()); }

RunResult runAndWait(const std::vector<std::string>& args, std::string_view searchPath) {
    RunResult result;
    const std::string exe = locate(args, searchPath, result.error);
    if (exe.empty()) return result;
    std::vector<char*> argv = argvOf(args);

    int errPipe[2];
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        result.error = "Cannot start " + args[0] + ": " + errnoText(errno);
        return result;
    }
    // dup2 gives the program a descriptor 2 that stays open over the exec, while the pipe's own
    // two descriptors close there.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawnattr_t attr;
    ::posix_spawnattr_init(&attr);
    sigset_t none, all;
    ::sigemptyset(&none);
    ::sigfillset(&all);
    ::posix_spawnattr_setsigmask(&attr, &none);
    ::posix_spawnattr_setsigdefault(&attr, &all);
    ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, exe.c_str(), &actions, &attr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attr);
    ::close(errPipe[1]);
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (rc != 0) {
        ::close(errPipe[0]);
        result.error = "Cannot start " + args[0] + ": " + errnoText(rc);
        return result;
    }
    result.started = true;

    char chunk[4096];
    // Reads to the end of the pipe even when the limit is reached: a program writing into a full
    // pipe would block, and the wait below would never finish. With 65000 bytes kept and 4096 more
    // read, 536 are added to make 65536.
    for (;;) {
        const ssize_t n = ::read(errPipe[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (result.standardError.size() < kMaxStandardError)
            result.standardError.append(chunk, std::min(static_cast<size_t>(n),
                                                        kMaxStandardError - result.standardError.size()));
    }
    ::close(errPipe[0]);

    int status = 0;
    // Waiting comes after the pipe has been drained. Signal 15 gives 143; if the wait fails,
    // exitStatus stays -1, which printFile reports as a failure.
    if (waitFor(pid, status) == pid) {
        if (WIFEXITED(status))
            result.exitStatus = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            result.exitStatus = 128 + WTERMSIG(status);
    }
    return result;
}

std::string printProgramMissing() { return printProgramMissing(systemSearchPath()); }

std::string printProgramMissing(std::string_view searchPath) {
    if (!findProgram("lp", searchPath).empty()) return "";
    return "Cannot print: the program lp was not found. Install the package cups-client to print.";
}

std::string printFile(const std::string& path) { return printFile(path, systemSearchPath()); }

std::string printFile(const std::string& path, std::string_view searchPath) {
    if (!fileExists(path)) return FileError::fromErrno(ENOENT, path).message();
    // Checked ahead of runAndWait so that the message names the file as well as the missing
    // program.
    if (findProgram("lp", searchPath).empty()) return "Cannot print " + path + ": the program lp was not found";
    // lp takes a name starting with "-" for an option.
    const std::string file = path.starts_with("-") ? "./" + path : path;
    const RunResult run = runAndWait({"lp", file}, searchPath);
    if (!run.started) return "Cannot print " + path + ": " + run.error;
    if (run.exitStatus != 0) {
        // The line end that closes a complaint is cut off, and one of white space only counts as
        // none, so the status is reported instead.
        std::string why = trim(run.standardError);
        if (why.empty()) why = "lp ended with status " + std::to_string(run.exitStatus);
        return "Cannot print " + path + ": " + why;
    }
    return "";
}

std::string openWorkbook(const std::string& path) { return openWorkbook(path, systemSearchPath()); }

std::string openWorkbook(const std::string& path, std::string_view searchPath) {
    if (!fileExists(path)) return FileError::fromErrno(ENOENT, path).message();
    // The first program found decides: if it fails to start, that error is returned and the next
    // one is not tried.
    for (const char* program : {"xdg-open", "soffice"}) {
        if (findProgram(program, searchPath).empty()) continue;
        // `started` tells only that the exec worked; what the program then makes of the workbook
        // is not known here.
        const StartResult start = startDetached({program, path}, searchPath);
        return start.started ? "" : "Cannot open " + path + ": " + start.error;
    }
    return "Cannot open " + path + ": no spreadsheet program was found (xdg-open or soffice)";
}

}  // namespace platform
