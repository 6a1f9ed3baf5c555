#pragma once
// Whose a hidden file or journal of a unit is, and whether it is this
// process's to judge: the machine that made it (its host name and its boot),
// the process and its process-number namespace, and the namespaces whose
// processes this process sees. Not for use outside src/platform; file_unit.h
// says what it guarantees.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files_faults.h"

namespace platform::detail {

// ---- the machine and the process ----

// A hidden file's maker, as its name (hidden_names.h) tells it.
struct HiddenName {
    long owner = 0;  // the process number; 0: not a name of the program's naming
    faults::Hidden kind = faults::Hidden::Temporary;
    std::string host, boot, pidNamespace;  // boot and namespace empty: a name of the earlier naming
    unsigned long long start = 0;          // 0: not in the name
    bool held = false;  // made by a unit that held the folder's lock
};


// A machine: its host name, which tells machines of a network share apart,
// and its boot, which says whether it has started again since.
struct Machine {
    std::string host, boot;
};

// A word of the header: no space, no line end; "-" for none.
std::string word(std::string text);
// This machine as it stands. The host name is asked each time: a machine may
// be renamed while the program runs, and a copy in a container has a name of
// its own. Whatever its name, a machine is the one of this boot.
Machine thisMachine();
// The process-number namespace of this process (the inode of its
// /proc/self/ns/pid), asked each time, as a child made by fork() may be in
// another; 0 where it cannot be read.
unsigned long long thisPidNamespace();

// ---- the start of a process ----
//
// A process is known by its namespace, its number there and its start: the
// clock ticks from the machine's boot to the moment it started (the 22nd
// field of its stat under /proc), counted as the machine's own clock counts
// them (a copy in a time namespace of its own sees them shifted by its
// offset, which is taken off). A number handed on to a later process, also in
// a namespace whose own number was handed on, comes with another start.

// Where the processes are asked after: "/proc" (a test may put a made-up
// one in its place).
std::string processesRoot();
// The start of the process whose folder under the processes' root is `proc`
// ("/proc/1234"), or this process's; 0 where it cannot be read.
unsigned long long startOf(const std::string& proc);
unsigned long long thisStart();
// Whether two starts tell two processes apart: both known, and not the same.
inline bool otherStart(unsigned long long a, unsigned long long b) { return a != 0 && b != 0 && a != b; }

// ---- whose a hidden file is ----

// The mark of a host name or a boot in a hidden name.
std::string markOf(const std::string& word);
// The mark of a process-number namespace: its number, which the system keeps
// within eight hexadecimal digits (one beyond them is folded into eight).
std::string namespaceMark(unsigned long long pidNamespace);
constexpr std::string_view kNoNamespace = "00000000";

// Whose hidden file or journal it is, as far as this process can tell.
enum class Whose {
    ThisBoot,     // this machine's since it last started, whatever its host name then
    EarlierBoot,  // this machine's (by its host name) before it last started
    ThisHost,     // of this host name, its boot not told (the earlier naming, or a boot not to be read)
    Another,      // another machine's, on a network share: its own to judge
};

// The number the system gives the machine's first process-number namespace,
// the one every other is nested under.
constexpr unsigned long long kFirstPidNamespace = 0xEFFFFFFCull;

// The processes of the process-number namespaces this process can see, by
// /proc, which lists every process of the namespace it was mounted for and of
// every namespace nested under that one (under its number there, the last of
// its NSpid line; a process of that namespace itself has no other). Where one
// process of a namespace is listed, all of them are; from the machine's first
// namespace, every namespace's are. Listed once, when first asked.
class SeenNamespaces {
public:
    explicit SeenNamespaces(bool fromFirst) : fromFirst_(fromFirst) {}
    // Whether it is known that no process of the number `pid` and the start
    // `start` (0: any) runs in the namespace of the mark, another than this
    // process's: it is seen here and holds none (or one of another start), or,
    // from the first namespace, it holds none at all.
    bool noneRuns(const std::string& mark, long pid, unsigned long long start);
    // Whether the process of the number `pid` in the namespace of the mark is
    // seen here with another start than `start`: a later process of the number.
    bool heldByAnother(const std::string& mark, long pid, unsigned long long start);

private:
    // The numbers of the process in the namespaces from /proc's down to its
    // own (the NSpid line); none when it cannot be read.
    static std::vector<long> numbersOf(const std::string& proc);
    void list();
    bool fromFirst_;
    bool listed_ = false;
    bool whole_ = true;        // every process of this user could be asked its namespace
    bool unaskedTop_ = false;  // a process of /proc's own namespace could not be
    std::string topMark_;      // /proc's own namespace, where one of its processes could be asked
    std::map<std::string, std::map<long, unsigned long long>> numbers_;  // by namespace: number, start
};

// This machine and this process's namespace, as a sweep judges by them.
struct Here {
    Machine machine = thisMachine();
    std::string host = markOf(machine.host), boot = markOf(machine.boot);
    unsigned long long pidNamespaceNumber = thisPidNamespace();
    std::string pidNamespace = namespaceMark(pidNamespaceNumber);
    SeenNamespaces seen{pidNamespaceNumber == kFirstPidNamespace};
};

// Whose a hidden file is by its name.
Whose whoseName(const HiddenName& hidden, const Here& here);
// A whole journal says whose it is in its header.
Whose whoseJournal(const Machine& wrote, const Here& here);

// Whether what the process of the name made in a folder is for this process
// to judge now. Of this boot: under the lock, no other unit of this machine
// that held the lock (of any host name or namespace) is under way there; what
// a unit without it made (a copy that reaches the folder through a share of
// it), and otherwise, only while no process of that number runs in that
// namespace (one of another start is
// another process; a name without a start, of the earlier naming, is judged
// by the number alone). A process of another
// namespace is asked after where this process sees that namespace (one
// nested under its own, or any from the machine's first namespace); what a
// process of a namespace it cannot see made is left alone. So is what this
// host name made at a boot not told, where there is no lock. Nothing of an
// earlier boot runs. This process's own number in its own namespace counts
// only for what this process made, which the caller tells apart.
bool mayJudge(Whose whose, const HiddenName& hidden, bool locked, Here& here);

}  // namespace platform::detail
