#pragma once
// Another process of the program made by fork() for a test: it runs a piece of
// work and ends with the number the work returns, in the namespaces of this
// process or, as a copy in a container, as the first process of namespaces of
// its own. Pipes carry a byte between the two to say a point is reached or the
// other may go on.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "support/namespaces.h"

namespace vlmtest {

// A pipe between a process and a child it makes after it: one tells, the
// other waits. Each process closes the ends it has no use for, so that a wait
// ends once every process that could tell has ended.
class Pipe {
public:
    Pipe() {
        if (::pipe(fds_) != 0) {
            ADD_FAILURE() << "no pipe";
            fds_[0] = fds_[1] = -1;
        }
    }
    ~Pipe() {
        closeTelling();
        closeWaiting();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    // Tells the other end (one byte, or the bytes of `value`).
    bool tell() const { return send('t'); }
    template <typename T>
    bool send(const T& value) const {
        return fds_[1] >= 0 && ::write(fds_[1], &value, sizeof value) == static_cast<ssize_t>(sizeof value);
    }
    // Waits to be told; false when every telling end closed first.
    bool wait() const {
        char c;
        return receive(c);
    }
    template <typename T>
    bool receive(T& value) const {
        return fds_[0] >= 0 && ::read(fds_[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value);
    }
    // Waits until every telling end has closed, whatever it told.
    bool waitForEnd() const {
        char c;
        ssize_t n;
        while ((n = ::read(fds_[0], &c, 1)) > 0) {
        }
        return n == 0;
    }
    void closeTelling() { closeEnd(fds_[1]); }
    void closeWaiting() { closeEnd(fds_[0]); }

private:
    static void closeEnd(int& fd) {
        if (fd >= 0) ::close(std::exchange(fd, -1));
    }
    int fds_[2];
};

class ChildProcess {
public:
    // Ends with the number `work` returns; these where it does not.
    static constexpr int kThrew = 2, kNoNamespace = 4, kFirstDidNotExit = 6;

    // Runs `work` in a child process.
    explicit ChildProcess(const std::function<int()>& work) {
        pid_ = ::fork();
        if (pid_ < 0) ADD_FAILURE() << "no child process";
        if (pid_ == 0) ::_exit(run(work));
    }
    // Runs `work` as the first process (number 1) of namespaces of the kinds
    // `flags` (CLONE_NEWPID among them), made for it by the child, which holds
    // them and ends with the number the work ends with; `meanwhile` runs in the
    // child while the work does, given the work's process (as the child sees it).
    static ChildProcess inNamespaces(int flags, const std::function<int()>& work,
                                     const std::function<void(pid_t first)>& meanwhile = {}) {
        return ChildProcess([&] {
            if (!enterNamespaces(flags)) return kNoNamespace;
            const pid_t first = ::fork();
            if (first == 0) {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                ::_exit(run(work));
            }
            if (meanwhile) meanwhile(first);
            int status = 0;
            ::waitpid(first, &status, 0);
            return WIFEXITED(status) ? WEXITSTATUS(status) : kFirstDidNotExit;
        });
    }
    // A child not waited for is killed: a test cut short leaves none behind.
    ~ChildProcess() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    ChildProcess(ChildProcess&& other) noexcept
        : pid_(std::exchange(other.pid_, -1)), status_(other.status_), waited_(other.waited_) {}
    ChildProcess& operator=(ChildProcess&&) = delete;
    ChildProcess(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Waits for its end; its status as waitpid() gives it.
    int status() {
        if (pid_ > 0 && !waited_ && ::waitpid(pid_, &status_, 0) == pid_) waited_ = true;
        return status_;
    }
    // The number it exited with; -1 when a signal ended it.
    int exitCode() {
        const int s = status();
        return waited_ && WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
    // Whether `signal` ended it.
    bool killedBy(int signal = SIGKILL) {
        const int s = status();
        return waited_ && WIFSIGNALED(s) && WTERMSIG(s) == signal;
    }
    // Whether it has ended, without waiting.
    bool ended() {
        if (pid_ > 0 && !waited_ && ::waitpid(pid_, &status_, WNOHANG) == pid_) waited_ = true;
        return waited_;
    }

private:
    static int run(const std::function<int()>& work) {
        try {
            return work();
        } catch (...) {
            return kThrew;
        }
    }
    pid_t pid_ = -1;
    int status_ = 0;
    bool waited_ = false;
};

}  // namespace vlmtest
