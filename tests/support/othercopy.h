#pragma once
// Another copy of the program saving into a folder while this one shows a box:
// boxes answered from a script that, at a box of a given text, first run a
// probe (as if the member took their time over it), and a save made by a child
// process that waits only a moment for the folder's lock.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/files_faults.h"
#include "support/busyfolder.h"
#include "ui/testing/testing.h"

namespace vlmtest {

// Scripted boxes; at the first box whose text starts with `text`, `probe` runs
// before the box is answered.
class ProbedDialogs : public ui::testing::ScriptedDialogs {
public:
    void atBox(std::string text, std::function<void()> probe) {
        text_ = std::move(text);
        probe_ = std::move(probe);
    }
    // Whether the probe has run.
    bool probed() const { return probed_; }

    ui::Answer msgBox(const std::string& text, ui::Buttons buttons, ui::Icon icon, const std::string& title) override {
        if (probe_ && text.compare(0, text_.size(), text_) == 0) {
            auto probe = std::move(probe_);
            probe_ = nullptr;
            probed_ = true;
            probe();
        }
        return ScriptedDialogs::msgBox(text, buttons, icon, title);
    }

private:
    std::string text_;
    std::function<void()> probe_;
    bool probed_ = false;
};

// Another copy saves a file into `folder` and removes it again, waiting a short
// while for the folder's lock as any save does. True when it could: the folder
// was not kept busy. (A folder held by this process counts as busy for the
// child, which takes its own lock.)
inline bool anotherCopySaves(const std::string& folder) {
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "no child process";
        return false;
    }
    if (child == 0) {
        const platform::faults::ScopedLockWait shortWait(std::chrono::milliseconds(200));
        try {
            const std::string path = folder + "/another copy's save.txt";
            platform::writeFile(path, "saved by another copy");
            platform::deleteFile(path);
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vlmtest
