#pragma once
// Another copy of the program saving on a share (a folder without locks) that
// sets one of this copy's saved files aside for a moment, as a save of the
// program does: its unit claims the file and makes its journal, naming the
// file, in the folder first, then the file leaves its name for the copy's
// hidden set-aside name.
// The copy runs on another machine, whose units this one never judges; a
// test chooses the moment of a read at which it takes the file, or at which
// its unit merely begins.
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "platform/files_faults.h"
#include "support/busyfolder.h"
#include "support/testsupport.h"

namespace vlmtest {

class SetAsideByAnotherCopy {
public:
    SetAsideByAnotherCopy() = default;
    SetAsideByAnotherCopy(const SetAsideByAnotherCopy&) = delete;
    SetAsideByAnotherCopy& operator=(const SetAsideByAnotherCopy&) = delete;
    ~SetAsideByAnotherCopy() { putBack(); }

    // The copy's unit begins, naming the file: its journal is made (once;
    // later calls do nothing).
    void begin(const std::string& path) {
        namespace faults = platform::faults;
        if (!path_.empty()) return;
        const std::filesystem::path file(path);
        const std::string name = file.filename();
        path_ = path;
        journal_ = file.parent_path() / journalName();
        aside_ = file.parent_path() / faults::hiddenName(name, faults::Hidden::SetAside, kPid, 2, kOther);
        claim_ = file.parent_path() / faults::claimName(name);
        std::ofstream(claim_, std::ios::binary) << faults::claimBytes(std::filesystem::path(journal_).filename());
        // It sets the file aside whole, to be replaced.
        const std::string aside = std::filesystem::path(aside_).filename();
        std::ofstream(journal_, std::ios::binary) << faults::journalOfReplacedFiles(
            {{name, aside, platform::fileState(path).value_or(platform::FileState{}), std::nullopt,
              vlmtest::readBytes(path), std::nullopt}},
            kOther);
    }
    // The copy's unit takes the file from its name (once; later calls do nothing).
    void take(const std::string& path) {
        if (!path_.empty()) return;
        begin(path);
        std::filesystem::rename(path_, aside_);
        asideTaken_ = true;
    }
    // The name of the copy's journal, made as its unit begins.
    static std::string journalName() {
        return platform::faults::hiddenName("unit", platform::faults::Hidden::Journal, kPid, 1, kOther);
    }
    // Its unit has begun and not ended.
    bool underWay() const { return !path_.empty(); }
    // Its unit ends, undone: the file back at its name, the journal gone.
    void putBack() {
        if (path_.empty()) return;
        if (std::exchange(asideTaken_, false)) std::filesystem::rename(aside_, path_);
        std::filesystem::remove(journal_);
        std::filesystem::remove(claim_);
        path_.clear();
    }
    // Its unit ends as its save meant, having removed the file: the journal
    // gone, and the set-aside copy left behind (the copy stopped before it
    // tidied): the file is missing indeed.
    void endUnitWithoutIt() {
        if (path_.empty()) return;
        asideTaken_ = false;
        std::filesystem::remove(journal_);
        std::filesystem::remove(claim_);
        path_.clear();
    }

private:
    static constexpr long kPid = 4242;
    inline static const platform::faults::Maker kOther{"another-machine", "another-boot"};
    std::string path_, aside_, journal_, claim_;
    bool asideTaken_ = false;
};

// While it lives, every folder is one without locks (a share).
class FoldersWithoutLocks : LocksFailing {
public:
    FoldersWithoutLocks() : LocksFailing(ENOLCK) {}
};

// The moments of a read at which another copy can take a file of the set the
// read depends on: as the read begins (before it takes the folder's lock),
// before the read looks for the file (as it opens the file before it), and as
// the read opens the file itself.
enum class Moment { AsTheReadBegins, BeforeItIsLookedFor, AsItIsOpened };

inline const char* nameOf(Moment m) {
    switch (m) {
    case Moment::AsTheReadBegins: return "as the read begins";
    case Moment::BeforeItIsLookedFor: return "before the read looks for it";
    case Moment::AsItIsOpened: return "as the read opens it";
    }
    return "";
}

// While it lives, on folders without locks, `copy` takes `files[taken]` at
// `moment` of the read of `files` (in the order the read goes through them),
// or, `onlyBegins`, begins its unit naming that file and takes nothing from a
// name. BeforeItIsLookedFor needs a file before it.
class TakenAtMoment {
public:
    TakenAtMoment(SetAsideByAnotherCopy& copy, const std::vector<std::string>& files, size_t taken, Moment moment,
                  bool onlyBegins = false)
        : lock_([&copy, path = files[taken], moment, onlyBegins](platform::faults::Step step, const std::string&) {
              if (step != platform::faults::Step::Lock) return 0;
              if (moment == Moment::AsTheReadBegins) act(copy, path, onlyBegins);
              return ENOLCK;
          }),
          read_([&copy, path = files[taken], before = taken > 0 ? files[taken - 1] : std::string(), moment,
                 onlyBegins](const std::string& opened) {
              if ((moment == Moment::AsItIsOpened && opened == path) ||
                  (moment == Moment::BeforeItIsLookedFor && opened == before))
                  act(copy, path, onlyBegins);
          }) {}

private:
    static void act(SetAsideByAnotherCopy& copy, const std::string& path, bool onlyBegins) {
        if (onlyBegins)
            copy.begin(path);
        else
            copy.take(path);
    }
    platform::faults::ScopedFault lock_;
    platform::faults::ScopedBeforeRead read_;
};

}  // namespace vlmtest
