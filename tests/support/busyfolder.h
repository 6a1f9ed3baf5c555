#pragma once
// A folder that another copy of the program keeps busy: the box that says so,
// and every folder's lock held by another copy for as long as a test needs.
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files_faults.h"

namespace vlmtest {

// The box that tells the member another copy keeps `folder` busy: what was not
// done ("Not saved", "Not read", "Not deleted"), the folder whole on a line of
// its own, and what to do.
inline std::string busyBox(const std::string& notDone, std::string folder) {
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return "Error: " + notDone + ": another copy of the program is saving in the folder\r\n" + folder +
           "\r\nPlease try again when the other copy has finished saving.";
}

// "a", "a and b", "a, b and c".
inline std::string namesListed(const std::vector<std::string>& names) {
    std::string text;
    for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

// The journal of another computer's save in `folder` (the one there is; ""
// where there is none).
inline std::string journalIn(const std::string& folder) {
    std::string found;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename();
        if (name.rfind(".unit.prjVLM", 0) == 0 && name.find("-jnl-") != std::string::npos &&
            name.find("-keep") == std::string::npos)
            found = name;
    }
    return found;
}

// The box that tells the member another copy, on the computer `host`, keeps
// `folder` busy, or left a save there cut short that only it can put back;
// and, where that computer can no longer be reached, how to keep the files as
// they stand (its journal renamed) or to put back the save before by hand
// (`journal`: its name, where it is not yet in the folder; `added`: the files
// new in that save; `inPlace`: those written in place).
inline std::string otherComputersBox(const std::string& notDone, std::string folder, const std::string& host,
                                     std::string journal = "", const std::vector<std::string>& added = {},
                                     const std::vector<std::string>& inPlace = {}) {
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (journal.empty()) journal = journalIn(folder);
    std::string byHand =
        "move each old copy of that save (\".NAME.prjVLM…-old-…\", which holds NAME as it stood before that save) "
        "onto its file NAME, in its place (an old copy that is NAME itself under a second name stays as it is)";
    if (!added.empty())
        byHand += "; move " + namesListed(added) + " out of the folder (there was no such file before that save)";
    if (!inPlace.empty())
        byHand += "; copy over " + namesListed(inPlace) + " a copy of it kept from just before or just after that save";
    return "Error: " + notDone + ": another copy of the program is saving in the folder, on the computer \"" + host +
           "\", or its save there was cut short\r\n" + folder +
           "\r\nPlease try again when the other copy has finished saving. If nobody is saving on \"" + host +
           "\", only that computer can put its save back: start the program there, under the same user, with this "
           "folder (the stick put into it, or the share), and open the return. Then try again here. If that computer "
           "can no longer be reached, and only then: to keep the files as they stand now, rename the journal of that "
           "save, \"" + journal + "\", to \"" + journal + "-keep\"; to put back the save before it, whole, first " +
           byHand + ", then rename the journal so. Then open the return again here: the program removes that save's "
           "old copies, temporary files and claims, and the journal.";
}

// While it lives, every take of a folder's lock fails with `err`.
class LocksFailing {
public:
    explicit LocksFailing(int err)
        : fault_([err](platform::faults::Step step, const std::string&) {
              return step == platform::faults::Step::Lock ? err : 0;
          }) {}

private:
    platform::faults::ScopedFault fault_;
};

// While it lives, every folder's lock is held by another copy: each save and
// each read a save depends on is turned away.
class FoldersKeptBusy : LocksFailing {
public:
    FoldersKeptBusy() : LocksFailing(EWOULDBLOCK) {}
};

// While it lives, another copy takes every folder's lock once this copy has
// taken `free` more locks: the reads after those are turned away.
class FoldersTakenAfter {
public:
    explicit FoldersTakenAfter(int free)
        : fault_([free, taken = 0](platform::faults::Step step, const std::string&) mutable {
              if (step != platform::faults::Step::Lock) return 0;
              return ++taken > free ? EWOULDBLOCK : 0;
          }) {}

private:
    platform::faults::ScopedFault fault_;
};

}  // namespace vlmtest
