#pragma once
// Another copy of the program, a child made by fork(), that saves one set of
// files as one unit again and again (a page's record and its list rows), as a
// member of another computer saving the same page would. Its n-th save writes
// savedText(n) into every file of the set, so a read that finds two numbers
// among the files found the files of two saves. It inherits the stand-ins in
// force when it starts (a folder without locks).
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <new>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/file_unit.h"
#include "platform/files.h"
#include "support/testsupport.h"

namespace vlmtest {

inline std::string savedText(long save) { return "save " + std::to_string(save) + "\r\n"; }

class SavingCopy {
public:
    // Starts the copy saving `files`, with a pause of `pace` after each save.
    explicit SavingCopy(std::vector<std::string> files, std::chrono::microseconds pace = std::chrono::microseconds(300))
        : files_(std::move(files)) {
        void* mem = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (mem == MAP_FAILED) return;
        shared_ = new (mem) Shared;
        pid_ = ::fork();
        if (pid_ != 0) return;
        for (long n = 1; !shared_->stop.load(); ++n) {
            try {
                platform::FileUnit unit;
                for (const std::string& f : files_) unit.stage(f, savedText(n));
                unit.commit();
                shared_->saved.fetch_add(1);
            } catch (const platform::FileError&) {
                shared_->refused.fetch_add(1);
            }
            std::this_thread::sleep_for(pace);
        }
        ::_exit(0);
    }
    ~SavingCopy() { stop(); }
    SavingCopy(const SavingCopy&) = delete;
    SavingCopy& operator=(const SavingCopy&) = delete;

    bool started() const { return shared_ && pid_ > 0; }
    // The saves the copy has made whole, and those it was refused.
    long saves() const { return shared_ ? shared_->saved.load() : 0; }
    long refusals() const { return shared_ ? shared_->refused.load() : 0; }
    // Waits until the copy has made `more` saves after those counted now.
    // False when it did not within the tests' patience.
    bool waitForSaves(long more) const {
        if (!started()) return false;
        const long until = saves() + more;
        const auto limit = std::chrono::steady_clock::now() + kPatience;
        while (saves() < until)
            if (std::chrono::steady_clock::now() > limit) return false;
            else std::this_thread::yield();
        return true;
    }
    // Kills the copy (SIGKILL) wherever it is in its save, as a crash would;
    // its counts stand as it left them.
    void kill() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(std::exchange(pid_, -1), nullptr, 0);
        }
    }
    // Stops the copy once its save under way has ended.
    void stop() {
        if (pid_ > 0) {
            shared_->stop.store(true);
            ::waitpid(std::exchange(pid_, -1), nullptr, 0);
        }
        if (shared_) ::munmap(std::exchange(shared_, nullptr), sizeof(Shared));
    }

private:
    struct Shared {
        std::atomic<bool> stop{false};
        std::atomic<long> saved{0}, refused{0};
    };
    std::vector<std::string> files_;
    Shared* shared_ = nullptr;
    pid_t pid_ = -1;
};

}  // namespace vlmtest
