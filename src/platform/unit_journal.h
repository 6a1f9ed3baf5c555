#pragma once
// The journal of a unit of files: the names of the hidden files a unit makes,
// the journal's format (written, read), the judging of a unit that a save cut
// short (whose it is: unit_owner.h), and the sweep of a folder. Not for use
// outside src/platform; file_unit.h says what it guarantees.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files_detail.h"
#include "platform/files_faults.h"

namespace platform::detail {

// ---- the names of the hidden files ----
//
// "." name ".prjVLM@" start ".prjVLM-" kind "-" host "-" boot "-" namespace
// "-" process number "-" count, where the kind is "tmp" (a temporary file),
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

struct HiddenName {
    long owner = 0;  // the process number; 0: not a name of the program's naming
    faults::Hidden kind = faults::Hidden::Temporary;
    std::string host, boot, pidNamespace;  // boot and namespace empty: a name of the earlier naming
    unsigned long long start = 0;          // 0: not in the name
    bool held = false;  // made by a unit that held the folder's lock
};
HiddenName parseHidden(std::string_view name);
// The name of a hidden file made by `maker` (its parts left empty: this process).
std::string hiddenNameOf(std::string base, faults::Hidden kind, long pid, unsigned count,
                         const faults::Maker& maker = {});
// A new hidden name of this process for the file named `base`. The names this
// process made and has not yet removed are noted (made(), gone()): a name of
// this process's number and namespace that it did not make is an earlier
// process's. A unit forgets the names it made once it has ended.
// `held`: the file is made under the folder's lock.
std::string newHiddenName(const std::string& base, faults::Hidden kind, bool held);
void made(const std::string& name);
void gone(const std::string& name);
// The hidden names (and claims) this process made since its folders' watches
// last read their events: noted as they are made; takeFresh() tells (once)
// whether the name is one of them, no news of another copy's.
void noteFresh(const std::string& name);
bool takeFresh(std::string_view name);

// ---- claims ----
//
// A unit claims each of its members in their folder before it writes, with
// the folder's lock or without (a copy that reaches the folder through a
// share of it takes none): "." name ".prjVLM-own", made with an exclusive
// create (which NFS, SMB and FUSE folders keep), readable by every account,
// holding the name of the unit's journal in the folder, which carries the
// marks of the machine, the namespace, the number and the start of the
// process that claimed, and whether it holds the lock. A second unit that
// meets a claim is refused, as where another copy holds the folder's lock. A
// claim is judged as its journal's name is, whoever owns the claim, and goes
// with the unit; one left by a crash goes at the sweep that may judge it; one
// whose journal is another user's stays for that user's copies. A unit makes
// its journal under the name its claims hold within moments of claiming, and
// removes its claims as soon as its journal has gone: a claim whose journal
// does not exist once it is older than kClaimMadeSeconds (by its time, as the
// file system keeps it, against the folder's clock: the time a file made
// there now bears) was left by a unit that has ended (a crash between
// the claim and the journal, a claim the file system kept from going),
// whoever made it, and goes at the next sweep on any machine; so does one
// that names no journal at all, and damage no claim of the program's can be
// (anything but a file, a name longer than a claim's, one that cannot be
// read). One that has ended is ignored by a read whether or not it can go.

// The name of the claim of the file `name`; "" for a name that is no claim's.
std::string claimNameOf(std::string name);
// The file a claim of that name claims; "" when the name is no claim's.
std::string claimedBy(std::string_view claim);
// A claim that holds no journal's name, or whose journal does not exist, is
// being made: one older than this was left by a unit that has ended, and goes.
constexpr long kClaimMadeSeconds = 30;
enum class Claimed { No, ByAnother, Ended };
// Whether the file `name` of the folder is claimed, as a sweep judges its
// claim: by no unit but one of this process under way (or not at all); by
// another unit that may be under way; or by one that has ended (a sweep
// undoes what it left and removes its claim).
Claimed claimOf(const Dir& dir, const std::string& name, bool locked) noexcept;

// ---- the journal ----
//
// A header line, "returns file unit 3", the boot id and the host name of the
// machine that wrote it; then records. Each record is a line of numbers, the
// record's names and bytes, and a line with a check sum of all of it. A record
// cut short or damaged ends the journal: a member is touched only after its
// record is durable, so what follows it was never touched. A whole record that
// the program never writes (a name that is not a plain name of the folder,
// numbers that do not fit together) makes the journal one that is not the
// program's own.

// The check sum of a record, which also draws the marks of a host name and a
// boot in the hidden names (unit_owner.h).
std::uint64_t checksum(std::string_view bytes);
// The digits of `text` from `from` to `to`, as a number; -1 when they are none
// or more than `most`.
long digitsOf(std::string_view text, size_t from, size_t to, size_t most);

// This machine's header.
std::string journalHeader(const std::string& host = "", const std::string& boot = "");

// The undo record of one member, by its name in the journal's folder.
struct UndoRecord {
    char kind = 'R';  // R: replaced whole, kept or removed; P: written in place
    bool existed = false;
    // R: what the unit puts at the name is known: the file newInode, or none
    // (0). Not known: the unit has put nothing there yet.
    bool newKnown = false;
    std::string name, aside;  // R: the set-aside name, when it existed
    // R: the file set aside, and the one put in its place. P: the file written in place.
    unsigned long long device = 0, inode = 0, newInode = 0;
    // P: where its bytes were replaced, its old size and time, the bytes replaced and the new ones.
    std::uint64_t offset = 0, size = 0;
    std::int64_t mtimeNs = 0;
    std::string replaced, bytes;
};
std::string encodeRecord(const UndoRecord& r);

// ---- the journals of units under way in this process ----
void markLive(unsigned long long device, unsigned long long inode, bool live);

// ---- undoing a unit ----

enum class Undo { Done, LeftAsItStands, Failed, CannotTell };
// Undoes a unit by its records: when every member stands as before the unit
// or as the unit could have left it, each goes back; when a later save changed
// one, every member stays as it stands. The set-aside copies go, but for those
// of members that could not be put back (Failed), which go to `needed`;
// `asideLeft`, when given, is set where the file system kept one from going.
// A member is known by what every path to the folder shows alike; where this
// path cannot tell a member the unit left from a later save's (it numbers the
// files its own way), nothing is touched and every set-aside copy goes to
// `needed` (CannotTell): the journal stays for a path that can.
Undo undo(const Dir& dir, const std::vector<UndoRecord>& records, std::set<std::string>& needed,
          bool* asideLeft = nullptr) noexcept;

}  // namespace platform::detail
