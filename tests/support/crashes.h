#pragma once
// A save cut short as by a crash: the work runs in a child process that is
// killed (SIGKILL) just before the nth step by which a unit of files changes
// them, so that nothing of the unit's own clean-up runs. Or a second copy of
// the program held up: the child stops (SIGSTOP) before its nth step while
// this process works in the same folder, then goes on.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files_faults.h"

namespace vlmtest {

struct CrashRun {
    bool killed = false;                       // false: the work ran to its end
    std::vector<platform::faults::Step> steps;  // the steps begun; the last is the one it was killed at
};

// The work in a child process that tells each step it begins down a pipe,
// and raises `signal` before the first step for which `here` (the step and its
// number, from 1) is true. The child's number and the pipe's reading end; no
// child when no pipe could be made.
struct Child {
    pid_t pid = -1;
    int steps = -1;
};
inline Child forkTellingSteps(const std::function<bool(platform::faults::Step, int)>& here, int signal,
                              const std::function<void()>& work) {
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        int count = 0;
        platform::faults::ScopedFault tell([&](platform::faults::Step step, const std::string&) {
            const char c = static_cast<char>(step);
            if (::write(fds[1], &c, 1) != 1) ::_exit(3);
            if (here(step, ++count)) ::raise(signal);
            return 0;
        });
        try {
            work();
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    return {child, fds[0]};
}

// The steps the child has told (until the pipe ends, or, when it does not
// block, what has been written so far).
inline void readSteps(int fd, std::vector<platform::faults::Step>& steps) {
    char c;
    while (::read(fd, &c, 1) == 1) steps.push_back(static_cast<platform::faults::Step>(c));
}

// Kills the child before the first step for which `killHere` (the step and
// its number, from 1) is true.
inline CrashRun runKilledWhen(const std::function<bool(platform::faults::Step, int)>& killHere,
                              const std::function<void()>& work) {
    CrashRun run;
    const Child child = forkTellingSteps(killHere, SIGKILL, work);
    if (child.pid < 0) return run;
    readSteps(child.steps, run.steps);
    ::close(child.steps);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!run.killed) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the work failed in the child";
    }
    return run;
}

// Killed before its nth step (0: never).
inline CrashRun runKilledAtStep(int n, const std::function<void()>& work) {
    return runKilledWhen([n](platform::faults::Step, int count) { return count == n; }, work);
}

// Killed before the first step of that kind.
inline CrashRun runKilledAt(platform::faults::Step at, const std::function<void()>& work) {
    return runKilledWhen([at](platform::faults::Step step, int) { return step == at; }, work);
}

struct StopRun {
    bool stopped = false;                       // false: the work ran to its end without stopping
    std::vector<platform::faults::Step> steps;  // the steps begun before it stopped; the last is the one it stopped at
};

// The work runs in a child process that stops just before its nth step;
// `meanwhile` runs here while it is stopped, with the steps it began, and then
// the child goes on to its end.
inline StopRun runStoppedAtStep(int n, const std::function<void()>& work,
                                const std::function<void(const std::vector<platform::faults::Step>&)>& meanwhile) {
    StopRun run;
    const Child child =
        forkTellingSteps([n](platform::faults::Step, int count) { return count == n; }, SIGSTOP, work);
    if (child.pid < 0) return run;
    int status = 0;
    ::waitpid(child.pid, &status, WUNTRACED);
    if (WIFSTOPPED(status)) {
        run.stopped = true;
        // What it wrote before it stopped, without waiting for more.
        ::fcntl(child.steps, F_SETFL, ::fcntl(child.steps, F_GETFL) | O_NONBLOCK);
        readSteps(child.steps, run.steps);
        meanwhile(run.steps);
        ::kill(child.pid, SIGCONT);
        ::waitpid(child.pid, &status, 0);
    } else {
        readSteps(child.steps, run.steps);  // the write end is closed by now: this ends
    }
    ::close(child.steps);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the work failed in the child";
    return run;
}

}  // namespace vlmtest
