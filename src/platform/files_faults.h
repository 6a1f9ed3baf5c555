#pragma once
// A seam for tests: stand-in file-system failures (or a crash) at each step by
// which a unit of files changes them.
#include <functional>
#include <string>

namespace platform::faults {

// The steps that change files, in the order a unit takes them.
enum class Step {
    Journal,       // the unit's journal in a folder is written (made, or added to)
    Link,          // a second name is made for a file being set aside (a refusal takes the copy)
    PutInPlace,    // a staged file is renamed into place; every previous content is set aside by then
    WriteInPlace,  // a member written in place gets its new bytes
    Truncate,      // a member written in place is cut after its new bytes
    Done,          // the journal is removed: the unit is done
    Tidy,          // a set-aside copy is removed once the unit is done
};

// While it lives, `fault` is asked before each step with the path of the file;
// an errno value other than 0 makes the step fail as the file system would
// have failed it. When it ends, the fault in force before it is again.
class ScopedFault {
public:
    explicit ScopedFault(std::function<int(Step, const std::string& path)> fault);
    ~ScopedFault();
    ScopedFault(const ScopedFault&) = delete;
    ScopedFault& operator=(const ScopedFault&) = delete;

private:
    std::function<int(Step, const std::string& path)> previous_;
};

}  // namespace platform::faults
