#pragma once
// The names of the hidden files a unit makes beside its members (temporary
// files, set-aside copies, journals), and those this process made. Not for use
// outside src/platform; file_unit.h says what it guarantees.
#include <sys/stat.h>

#include <string>
#include <string_view>

#include "platform/files_detail.h"
#include "platform/files_faults.h"
#include "platform/unit_owner.h"

namespace platform::detail {

// A hidden name: "." name ".prjVLM@" start ".prjVLM-" kind "-" host "-" boot
// "-" namespace "-" process number "-" count, where the kind is "tmp" (a temporary file),
// "old" (a set-aside copy) or "jnl" (a journal, of the name "unit"); the host
// and the boot are eight hexadecimal digits drawn from the host name and the
// boot of the machine that made it, the namespace eight more for the
// process-number namespace of the process that made it (00000000: not
// known), and the start the process's start (unit_owner.h) in decimal digits.
// The start stands with the name, where a copy of an earlier build, which
// reads everything from ".prjVLM-" on as before, takes it for part of the
// name: it judges these names as ever. A name made by a unit that holds the
// folder's lock has "L" after its start (".prjVLM@" start "L", the start
// left out where it could not be read): once this process holds that lock,
// nothing of that unit is under way. An earlier build reads such a name as
// one without its start. A name without the start (".prjVLM@"
// start left out: an earlier build's, or one whose start could not be read)
// is judged by the process's number alone. The names of the earliest naming
// carry the host alone ("-" host "-" process number "-" count) and are still
// read. The mark "prjVLM" is the program's own: a file of the member's is
// never taken for one of these.

// What a hidden name tells of the file's maker: HiddenName (unit_owner.h).
HiddenName parseHidden(std::string_view name);
// The name of a unit's claim on the file `name` (unit_claims.h): "." name
// ".prjVLM-own", the name cut to its first 200 characters.
std::string claimNameOf(std::string name);
// The file a claim of that name claims; "" when the name is no claim's.
std::string claimedBy(std::string_view claim);
constexpr size_t kMaxClaimed = 200;  // the most of a file's name its claim's name holds
// The most of a file's name a hidden name of it holds.
constexpr size_t kMaxHiddenBase = 100;
// The name of a hidden file made by `maker` (its parts left empty: this process).
std::string hiddenNameOf(std::string base, faults::Hidden kind, long pid, unsigned count,
                         const faults::Maker& maker = {});
// A new hidden name of this process for the file named `base`. The names this
// process made and has not yet removed are noted (made(), gone()): a name of
// this process's number and namespace that it did not make is an earlier
// process's. A unit forgets the names it made once it has ended.
// `held`: the file is made under the folder's lock.
std::string newHiddenName(const std::string& base, faults::Hidden kind, bool held);
// Whether this process made the name and has not yet removed it.
void made(const std::string& name);
void gone(const std::string& name);
bool madeHere(const std::string& name);
// The hidden names (and claims) this process made since its folders' watches
// last read their events: noted as they are made; takeFresh() tells (once)
// whether the name is one of them, no news of another copy's.
void noteFresh(const std::string& name);
bool takeFresh(std::string_view name);

// A journal the member renamed, by hand, to keep the files of its save as they
// stand: the journal's name followed by "-keep". keptNameOf() gives that name;
// keptJournalOf() the journal's name a kept one was renamed from ("" when the
// name is no kept journal's).
constexpr std::string_view kKeptMark = "-keep";
std::string keptNameOf(const std::string& journal);
std::string keptJournalOf(std::string_view name);

// Whether a hidden file is the program's own to remove or to put back from: a
// regular file, or a link as a link, of the program's user.
bool programsOwn(const struct stat& st);
// Removes the hidden file `name` of the folder where it is the program's own.
// False where the file system keeps it from going.
bool removeOwn(const Dir& dir, const std::string& name) noexcept;

}  // namespace platform::detail
