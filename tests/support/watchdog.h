#pragma once
// A limit on how long a piece of a test may wait: past it, the test program
// aborts with a message rather than hang (a read that blocks for good). A
// test of many rounds notes each one (goesOn): the limit is then on a round,
// however many rounds a busy machine takes its time over.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "support/testsupport.h"

namespace vlmtest {

// Its thread is waiting, and holds nothing, once the constructor returns: a
// child made by fork() afterwards finds no lock of it held (a thread still
// starting could hold the allocator's, and the child would wait for it for
// good).
class Watchdog {
public:
    explicit Watchdog(std::string what, std::chrono::seconds limit = kPatience)
        : what_(std::move(what)), thread_([this, limit] {
              std::unique_lock<std::mutex> lock(mutex_);
              started_ = true;
              done_.notify_all();
              while (!disarmed_) {
                  const unsigned long rounds = rounds_;
                  if (!done_.wait_for(lock, limit, [&] { return disarmed_ || rounds_ != rounds; })) {
                      std::fprintf(stderr, "still waiting after the limit: %s\n", what_.c_str());
                      std::abort();
                  }
              }
          }) {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [this] { return started_; });
    }
    ~Watchdog() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            disarmed_ = true;
        }
        done_.notify_one();
        thread_.join();
    }
    // One more round has come: the limit starts again.
    void goesOn() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            ++rounds_;
        }
        done_.notify_one();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool started_ = false, disarmed_ = false;
    unsigned long rounds_ = 0;
    std::thread thread_;
};

}  // namespace vlmtest
