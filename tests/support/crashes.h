#pragma once
// A save cut short as by a crash: the work runs in a child process that is
// killed (SIGKILL) just before the nth step by which a unit of files changes
// them, so that nothing of the unit's own clean-up runs.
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

inline CrashRun runKilledAtStep(int n, const std::function<void()>& work) {
    int fds[2];
    CrashRun run;
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return run;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        int count = 0;
        platform::faults::ScopedFault crash([&](platform::faults::Step step, const std::string&) {
            const char c = static_cast<char>(step);
            if (::write(fds[1], &c, 1) != 1) ::_exit(3);
            if (++count == n) ::raise(SIGKILL);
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
    char c;
    while (::read(fds[0], &c, 1) == 1) run.steps.push_back(static_cast<platform::faults::Step>(c));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (!run.killed) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the work failed in the child";
    }
    return run;
}

}  // namespace vlmtest
