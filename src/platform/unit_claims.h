#pragma once
// A unit's claims on its members: made, judged, removed, and a claim's age by
// the folder's clock. Not for use outside src/platform; file_unit.h says what
// it guarantees.
//
// A unit claims each of its members in their folder before it writes, with
// the folder's lock or without (a copy that reaches the folder through a
// share of it takes none): "." name ".prjVLM-own", made with an exclusive
// create (which NFS, SMB and FUSE folders keep), readable by every account
// where the folder allows it, holding the name of the unit's journal in the
// folder, which carries the marks of the machine, the namespace, the number
// and the start of the process that claimed, and whether it holds the lock. A
// second unit that meets a claim is refused, as where another copy holds the
// folder's lock. Until the claim holds that name, an empty hidden temporary
// file of the claiming process's naming, made for the claim, stands beside
// it: a claim left empty by a copy killed as it claimed is judged by it, as
// a journal's name is judged, from the moment that copy is gone. A claim is judged as its journal's name is, whoever owns the
// claim, and goes with the unit; one left by a crash goes at the sweep that
// may judge it; one whose journal is another user's stays for that user's
// copies. A unit makes its journal under the name its claims hold within
// moments of claiming, and removes its claims as soon as its journal has
// gone: a claim whose journal does not exist once it is older than
// kClaimMadeSeconds (by its time, as the file system keeps it, against the
// folder's clock: the time a file made there now bears) was left by a unit
// that has ended (a crash between the claim and the journal, a claim the file
// system kept from going), whoever made it, and goes at the next sweep on any
// machine; so does one that names no journal at all, and damage no claim of
// the program's can be (anything but a file, a name longer than a claim's,
// one that cannot be read). One that has ended is ignored by a read whether
// or not it can go.
#include <sys/stat.h>
#include <time.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files_detail.h"
#include "platform/hidden_names.h"

namespace platform::detail {

struct Here;

// A claim that holds no journal's name, or whose journal does not exist, is
// being made: one older than this was left by a unit that has ended, and goes.
constexpr long kClaimMadeSeconds = 30;

// ---- the journals and claims of units under way in this process ----

// A journal or claim of a unit of this process under way (by the file's
// device and inode, as this process's path shows them): a sweep of this
// process leaves it alone, and a claim of it blocks nothing here.
void markLive(unsigned long long device, unsigned long long inode, bool live);
bool isLive(const struct stat& st);

// ---- the claims of a unit under way ----

// The claims of one unit in one folder, as long as the unit is under way.
class UnitClaims {
public:
    UnitClaims() = default;
    UnitClaims(const UnitClaims&) = delete;
    UnitClaims& operator=(const UnitClaims&) = delete;
    ~UnitClaims() { release(); }
    // Claims the file `member` of the folder (once), holding `journal`, the
    // name the unit's journal is made under. EEXIST where another unit has
    // claimed it; another errno value where the claim could not be made.
    int claim(const Dir& dir, const std::string& member, const std::string& journal);
    // The unit is done, or undone, and its journal gone: its claims go. False
    // where the file system kept one from going: that one is the sweep's,
    // which takes it as one whose journal does not exist.
    bool remove(const Dir& dir) noexcept;
    // The unit ends and leaves its claims for the next sweep, which takes them as any other.
    void release() noexcept;

private:
    struct Claim {
        std::string name;
        unsigned long long device, inode;
    };
    std::vector<Claim> claims_;
    bool linksWork_ = true;
};

// ---- judging a claim ----

// The folder's clock: the time a file made there now bears (on a share, its
// server's), so that a claim's age is judged by the clock that dated it,
// whatever this computer's clock says. Read once, when first asked, from a
// file of the program's naming made there and removed at once; where none
// can be made (a folder this copy can only read), this computer's clock.
class FolderClock {
public:
    FolderClock(const Dir& dir, bool locked) : dir_(dir), locked_(locked) {}
    time_t now() {
        if (!now_) now_ = read();
        return *now_;
    }

private:
    time_t read() const;
    const Dir& dir_;
    bool locked_;
    std::optional<time_t> now_;
};

enum class Claim { NotAnother, Live, Stale };
// Whose the claim of that name is: none's but a live unit's of this process
// (or gone meanwhile); another unit's that may be under way (another
// process's that runs, another machine's, one not to be judged here, one
// whose journal is another user's to undo); or one left by a unit that has
// ended, to go: judged as the journal it names is judged by its name, whoever
// owns the claim. A claim still being made (no whole journal's name in it
// yet) is live for a while, but for an empty one whose maker (the temporary
// file it keeps beside the claim meanwhile) is known to have ended; so is damage that no claim of the program's can
// be (anything but a file, a name longer than a claim's, one that cannot be
// read, one naming what is no journal of the program's), and it goes as such
// a claim goes. `st` gets the claim as judged.
Claim judgeClaim(const Dir& dir, const std::string& name, bool locked, Here& here, FolderClock& clock,
                 struct stat& st) noexcept;

enum class Claimed { No, ByAnother, Ended };
// Whether the file `name` of the folder is claimed, as a sweep judges its
// claim: by no unit but one of this process under way (or not at all); by
// another unit that may be under way; or by one that has ended (a sweep
// undoes what it left and removes its claim).
Claimed claimOf(const Dir& dir, const std::string& name, bool locked) noexcept;
// Why a claim of another unit that may be under way keeps the file `name`
// from a save or a read: another machine's save (its journal there, whole,
// says which machine), or another copy's saving (anything else).
Unsettled whyClaimed(const Dir& dir, const std::string& name) noexcept;

// Removes the claim on the file `member` of the folder where it holds the
// name `journal` (a unit's whose journal the member renamed to keep its files
// as they stand), whoever made it. False where the file system keeps it.
bool removeClaimOf(const Dir& dir, const std::string& member, const std::string& journal) noexcept;

// Removes a claim judged stale (`judged`: as it was judged) while it is still
// that claim, never one made since: a link goes as a link, never what it leads
// to; a folder only while it is empty. Gone: it is gone (or was already);
// Kept: the file system keeps it from going; Another: another claim stands
// there now (or what stands there cannot be looked at).
enum class Removal { Gone, Kept, Another };
Removal removeStaleClaim(const Dir& dir, const std::string& name, const struct stat& judged) noexcept;

}  // namespace platform::detail
