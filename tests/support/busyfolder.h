#pragma once
// A folder that another copy of the program keeps busy: the box that says so,
// and every folder's lock held by another copy for as long as a test needs.
#include <cerrno>
#include <string>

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

// The box that tells the member another copy, on the computer `host`, keeps
// `folder` busy, or left a save there cut short that only it can put back.
inline std::string otherComputersBox(const std::string& notDone, std::string folder, const std::string& host) {
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return "Error: " + notDone + ": another copy of the program is saving in the folder, on the computer \"" + host +
           "\", or its save there was cut short\r\n" + folder +
           "\r\nPlease try again when the other copy has finished saving. If nobody is saving on \"" + host +
           "\", only that computer can put its save back: start the program there, under the same user, with this "
           "folder (the stick put into it, or the share), and open the return. Then try again here.";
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
