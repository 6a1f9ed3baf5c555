#pragma once
// Files that belong together, replaced as one unit, and the sweep of what a
// save cut short left beside them.
//
// The guarantee, built as a database's rollback journal is:
//
// One copy of the program. The files of a unit in one folder are all new, or
// all as they were before the unit, with nothing left beside them, also after
// a crash of the program or of the machine at any moment of the unit; a save
// reported done is never undone; and only the files of the unit and the
// hidden files of the program's own naming are touched. A folder renamed or
// moved while a unit is under way takes the whole unit with it, and nothing is
// written where its old path leads.
//
// Several copies of the program on one machine (one boot of it, whatever host
// name each runs under, in a container or not) saving into one folder lose
// nothing: their saves follow one another in the order they take the folder's
// lock, each reading what the one before it left, and a crash of one copy is
// undone by the next save of any copy before that save reads. A copy that
// finds the folder busy waits a second or two, then is told that its save was
// not made (FolderBusy, which names the folder): nothing it was asked to save
// is written, and nothing is lost. (Copies run by another user are serialised
// too, but a journal of theirs is theirs to undo: it is not obeyed here.)
//
// The lock guards only the copies that reach the folder by a path where it
// holds: the machine that holds a shared folder reaches it by its own path,
// and may reach it through the share too (a FUSE mount of it), where a copy
// takes no lock. So every unit claims its members (as below), with the lock or
// without, and honours every claim it meets: a save that meets another unit's
// claim is refused (FolderBusy) before it changes anything, a read of a
// claimed file is told the folder is busy, and a read checks that nothing
// changed while it read, under the lock too. Under the lock, what a unit that
// held the lock left (its hidden names say so) is over; what a unit without
// it left is judged as where there are no locks, below.
//
// A folder whose file system has no locks (the lock fails with ENOLCK,
// EOPNOTSUPP, ENOSYS or the like): the save still goes on. For one copy the
// guarantee holds as above, but for this: a journal is taken as live while a
// process with the number and the start in its name runs in the
// process-number namespace its name gives (no lock can tell): a later process
// that took the number (in a namespace that took the namespace's number too)
// has another start, and is not taken for it. One named without a start (by
// an earlier build) whose number another process has taken waits until that
// one ends, and is then still undone only over what its unit left; hidden
// files go once no process of their number and start runs there. A
// namespace is asked after where this copy sees all of its processes under
// /proc: one nested under its own, and, from the machine's first namespace,
// every one, so that there a journal whose namespace holds no process of its
// number (or is gone) is undone. What a process of a namespace this copy
// cannot see made (a copy in a container beside its own) is left alone: a
// copy that sees that namespace undoes it, or, once the machine has
// restarted, any copy of the host name it ran under. A unit left as it stands
// (under way, not to be judged here, or with a member not to be put back yet)
// may be half made: a read of a file it names (FolderLock::ofFile,
// FileUnit::hold) is told that the folder is busy (FolderBusy), never given
// part of its set, while the folder's other files are read as ever; a read
// looks at the folder again once it has read (FolderLock::lookAgain): one
// during which another copy's save began, or set one of its files aside (took
// it from its name for a moment), is told the same, never given that file as
// missing, while a file that no such unit names is missing indeed. A read of
// a unit's files (readUnit, files.h) also makes sure each file still is the
// very file it read: a save that ran whole between the reads of two of them
// left no journal, but other files; they are read again, or the read is told
// the folder is busy. Several copies saving there at once are not serialised,
// but a unit claims each of its members before it writes (an exclusive
// create of one name for the file, which holds its journal's name): a save
// that meets another unit's claim there is refused as where that copy holds
// the folder (FolderBusy), before it has changed anything, and two saves of
// one set never mix it. A claim is judged as the journal it names, whoever
// owns the claim: one whose unit a crash cut short goes with that unit, at a
// sweep that may judge it; until then it refuses saves of its file, and a
// read of it is told the folder is busy; one whose journal is another user's
// stays until a copy of that user undoes it. A claim whose journal does not
// exist (a crash between the two, a claim the file system kept from going)
// goes at any machine's sweep once it is 30 seconds old by the folder's own
// clock, whoever made it; so does one that names no journal, and damage no
// claim of the program's can be (a folder, which goes only while empty, a
// link, which goes as a link, a name longer than a claim's). One judged so
// that cannot go (a folder this copy can only read, a folder under its name
// that is not empty) no longer keeps its file from being read, but keeps a
// save of it from being made until it is gone. An Add whose file another copy
// changed meanwhile is refused with an access error rather than written over
// it. A save one of whose files another copy's save takes from its name (sets
// it aside) between two of its steps is refused as where that copy holds the
// folder (FolderBusy): its unit is undone, and what the other copy left there
// stays as it is.
//
// A folder on a network share (NFS, SMB, 9p, FUSE, Ceph, AFS and the like, by
// the type of its file system): a lock there would hold on one machine only,
// so it is a folder without locks, as above, for every machine. Each machine
// judges only what it made, and a machine is known by its boot: the hidden
// files' names carry marks of the host name and the boot of the machine that
// made them (and of the namespace of their process), and a journal its host
// name and boot. What this boot made is this machine's, whatever host name it
// ran under; what another boot of this host name made is this machine's from
// before its restart, undone whatever number it bears; what another host name
// and boot made is another machine's, never rolled back here nor removed: it
// is left for that machine's next save, and until then a read here of a file
// it names is told that the folder is busy. (Two machines of one host name are
// taken for one, restarted; what this machine made under another host name
// before its restart is taken for another machine's, and left to a copy of
// that name or to be removed by hand. Hidden files of the earlier naming,
// whose names carry the host alone, are judged as far as their names and
// journals tell: where there is no lock, none is but a journal of an earlier
// boot.)
//
// A unit whose files lie in several folders keeps a journal in each: each
// folder is whole, but a crash while the journals are removed one by one can
// leave one folder new and another as before.
//
// How:
// - Every save into a folder holds the folder's lock (FolderLock, files.h) from
//   the read its save depends on through its commit; whole documents and PDF
//   copies hold it while they write. Every step of a unit (setting aside,
//   staging, putting in place, writing in place, removing, undoing, tidying) is
//   taken relative to the folder the lock holds open, never by its path. A
//   kept member's writer (a FileReplacement of the path the unit was given)
//   writes into the unit's folder.
// - The unit claims its members in each folder, in the order of their names,
//   before its journal is made (with the folder's lock or without): "." name ".prjVLM-own", made
//   with O_EXCL and holding the name its journal is made under (while it is
//   empty, a hidden temporary file of the unit's naming made for it stands
//   beside it, and tells whose it is). The claims go
//   once the journal has gone (or the unit is undone); a sweep removes one
//   whose journal's name it may judge, as that journal's unit has ended, but
//   not while a journal left there names its file, and, whoever made it, one
//   that holds no whole name or whose journal does not exist once it is older
//   than a claim and its journal take to be made (kClaimMadeSeconds, by the
//   claim's time as the file system keeps it, against the folder's clock: the
//   time a file made there now bears, or this computer's where nothing can be
//   made there). A claim the file system keeps from going, or another unit's
//   that a save meets, leaves the folder due for a sweep; one whose unit has
//   ended is ignored by a read whether or not it could go, while a save of
//   its file meets it until it is gone. Claims are made readable by every account where the folder
//   allows it; a folder that keeps its files to their owner and will not
//   change a mode (a FAT stick) takes the save all the same, as one that
//   allows no second name of a file takes copies where a unit would link. A
//   claim that cannot be made refuses the save with its own failure, naming
//   the member's file it claims: no refusal names a hidden file of the
//   program's (a temporary file, a set-aside copy, a journal or a claim),
//   which the member cannot find.
// - Nothing of a member changes before the unit's journal in that folder holds
//   what undoes it, durably: for a file replaced whole or removed, whether it
//   existed, the hidden name its previous content is set aside under and the
//   fingerprint of that content, and the fingerprint of what the unit puts in
//   its place (the staged file; for a kept one, the file its writer renames
//   into place, recorded before the rename; none for one removed); for a file
//   written in place, the fingerprint of the bytes just before the offset
//   (a few thousand at most), the offset, its old size and time, the bytes
//   replaced and the new bytes.
// - The staged files go in place first, then the members removed, the files
//   written in place last. The unit is done when its journal is removed,
//   durably; only then do the set-aside copies go (one the file system keeps
//   from going is no longer the unit's: every later save in the folder, this
//   process's included, sweeps it again until it is gone).
// - The hidden files a unit makes are named "." name ".prjVLM@" start
//   ".prjVLM-" kind "-" host "-" boot "-" namespace "-" process number "-"
//   count (kind "tmp", "old" or "jnl", a journal being named "unit"; host,
//   boot and process-number namespace as marks of eight hexadecimal digits;
//   the process's start in clock ticks from the boot, unit_owner.h, followed
//   by "L" where the unit holds the folder's lock); a member's own file is
//   never taken for one.
//   The journal begins with a header of its machine, written with its first
//   records and made durable before anything else changes.
// - A journal of a unit that held the lock is live only while that unit holds
//   it, never by its process number. When a unit takes the lock, no such
//   journal there is live but those of this process's own units; before
//   anything is read or changed, every other one of this machine is rolled
//   back (for units, documents and PDF copies alike; the program also sweeps
//   its input folder as it starts). One of a unit without the lock (a copy
//   that reaches the folder through a share of it) is judged as where there
//   are no locks: rolled back only once its process is known to have ended.
//   One whose header is not whole was cut short before any member changed:
//   it goes.
// - A member is judged by what it holds, never by its numbers (a stick taken
//   out and put back numbers its files afresh, and keeps its device number):
//   it is put back only while it holds what the crashed unit could have left
//   (the bytes the unit is known to have put in place, or nothing, its
//   set-aside copy holding the bytes before: a file the unit had taken from
//   its name and whose new file never reached it is put back from that copy
//   too; none where it removed it; or, written in place,
//   by what the write can change, which its cost does not grow with: every
//   byte from the offset on old or new, up to a size between the old and the
//   new, after the bytes just before the offset as they were; bytes farther
//   back are not the unit's, and stay as they stand). Then its journal and its
//   set-aside copies go. A member that holds neither the bytes before nor the
//   unit's was changed by another hand: nothing of the unit is put back or
//   deleted, its journal, claims and copies stay for the member to settle, and
//   a read of a file it names, or a write of one (writeFile and every step of
//   a unit that names it included), is told that the folder is busy. So is
//   one that the file system will not let be put back, until a later sweep
//   puts it back. A unit with nothing left to put it back by (none of its
//   set-aside copies stands any more: another version, or a hand, removed
//   them) is judged by what its files hold: where each holds what the unit
//   gave it, it is done, and its journal goes; otherwise it is left, and the
//   box says that its old copies are gone. A journal of the earlier
//   format, whose records hold numbers and no fingerprints, is judged by the
//   numbers only on a file system of this computer's disks, which keeps them,
//   and left so for the member elsewhere.
// - Hidden temporary and set-aside files of the program's naming are removed
//   only under the folder's lock where a unit holding it made them (otherwise
//   once no process of their number runs in their namespace, or when they are
//   of an earlier boot), only the program user's own and this machine's, never one that a
//   journal names or that this process made and still has (a unit has its
//   set-aside copies until it ends). One named with this process's number and
//   namespace that this process did not make was left by an earlier process
//   of that number and goes. One the file system keeps from going leaves the
//   folder due for a sweep: every later save of this process there lists it
//   again until it is gone.
// - A unit the program cannot put back (another hand changed a member since,
//   another machine's, an earlier format's not to be judged here) is settled
//   by the member: by hand, or by keeping the files as they stand, which the
//   member asks for on purpose by renaming its journal to its name followed
//   by "-keep" (the box names both). A kept journal is obeyed as a journal is
//   (the program's own, whole, under no other name too) once its unit cannot
//   go on (another machine's, on the member's word; this machine's once its
//   process has ended): no member is touched, and the old copies and
//   temporary files its process made for its members, its claims and the
//   kept journal go, whichever machine made them. Without the journal, what
//   it left would be taken for what a finished save left (this machine's) or
//   stay for good (another's).
// - A journal is obeyed only when it is the program's own: a regular file (not
//   a link to one) of the program's user with one name, no larger than a
//   journal of the program can be (kMaxJournalBytes), in the program's format,
//   naming only plain names of its own folder. Any other is left alone, unread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace platform {

namespace detail {
struct Dir;
struct KeptMembers;
}  // namespace detail

// Files that belong together, replaced as one unit: all of them, or none
// changed. stage() writes a text (converted as writeFile converts it) to a
// temporary file beside its path; keep() names a file that another writer
// replaces in the meantime (a PDF copy), and sets its present content aside:
// the writer is a FileReplacement of that path, which writes into the unit's
// folder and whose file the unit records before it is renamed into place;
// remove() names a file the commit removes. commit() puts the staged files in
// place. When a step fails, or the unit ends without a commit, every file of
// the unit is as it was before: temporary files are removed, and a file
// already replaced, kept or removed gets its previous content back (one that
// did not exist is removed). Nothing set aside outlives the unit, but where
// the file system keeps it from going: then the folder's next sweep takes it.
// Failures raise FileError for the path, as FileReplacement does; FolderBusy
// when another copy holds the folder, and when a save cut short left the file
// unsettled (every step that names a file refuses it as a read of it is
// refused, with the same box). The unit holds the lock of each folder it
// touches until it ends.
class FileUnit {
public:
    FileUnit();
    ~FileUnit();
    FileUnit(const FileUnit&) = delete;
    FileUnit& operator=(const FileUnit&) = delete;

    // Takes the lock of the folder that holds `path` for the rest of the
    // unit's life (undoing there first what saves cut short left): a save that
    // reads the files it is about to change calls it before it reads them.
    // stage(), keep() and stageInPlace() take it themselves. FolderBusy, as
    // FolderLock::ofFile() raises it, where the file is not to be read.
    void hold(const std::string& path);
    // The locks of the folders that hold `paths`, taken at once in the one
    // order every unit takes several folders in (by the folder's device and
    // inode), so that two copies saving into the same folders never hold one
    // each and wait for the other. A unit that touches several folders calls
    // it before any other step.
    void hold(const std::vector<std::string>& paths);
    void stage(const std::string& path, std::string_view text);
    void keep(const std::string& path);
    // A member removed at commit (a saved set cleared as one). It must exist
    // (53) and be no folder (75); a file marked read-only (no write permission
    // for anyone) is not forced (70). Its content is set aside at commit and
    // put back when the unit fails.
    void remove(const std::string& path);
    // A member written in place rather than replaced whole (an append, or a
    // page's tail written again): at commit the file's bytes from `offset` on
    // are replaced by `text` (converted as stage() converts it), the file ends
    // after it, and the write is made durable. The file must stand as
    // `expected`, and `offset` lie within it; otherwise FileError 75 is raised
    // and nothing is written. The bytes replaced are read now; a rollback
    // writes them back and gives the file its old size and time. Where the new
    // and the replaced bytes together pass kMaxInPlaceBytes, the file is
    // written whole instead.
    void stageInPlace(const std::string& path, const FileState& expected, std::uint64_t offset,
                      std::string_view text);
    void commit();

    // The most a member written in place keeps in the journal (its new bytes
    // and those they replace), and the most a journal can hold: a journal
    // larger than that is none of the program's, and is not read.
    static constexpr std::size_t kMaxInPlaceBytes = std::size_t(1) << 20;
    static constexpr std::size_t kMaxJournalBytes = std::size_t(8) << 20;

private:
    friend struct detail::KeptMembers;
    struct Member {
        std::string path;
        std::string name, folder;  // its name in its folder, and the folder's path
        int dirFd = -1;            // the folder, as its lock holds it open (-1: by its path)
        detail::Dir dir() const;
        FileReplacement staged;  // not open for a kept file, nor once put in place
        bool kept = false;
        bool removing = false;
        bool journaled = false;  // its undo record is durable: it may have been changed
        bool existed = false;
        std::string previous;  // the previous content, set aside beside the path
        // The file the unit puts at the path is known (the staged file; a kept
        // one's as its writer renames it into place, and as it stands at
        // commit; none for one removed). Not known: nothing yet.
        bool newKnown = false;
        // The fingerprints of the bytes set aside (written in place: of the
        // bytes just before the offset that it is judged by) and of those put
        // at the path ("" for none).
        std::string before, after;
        // Written in place: the state it must have, the offset, the new bytes
        // and the bytes they replace.
        bool inPlace = false;
        FileState expected;
        std::uint64_t offset = 0;
        std::string bytes, replaced;
        // Another copy saving in the folder took the file from its name
        // between two steps of the unit: what stands there is that copy's, not
        // the unit's to judge or put back, and a copy set aside here goes.
        bool taken = false;
    };
    struct Journal;
    FolderLock& lockFor(const std::string& path);
    Member memberFor(const std::string& path);
    void writeInPlace(Member& m);
    // The kept member's writer is about to rename its file, whose bytes have
    // the fingerprint `after`, into its place.
    void recordKept(size_t member, const std::string& after);
    void forgetKept() noexcept;
    void planAside(Member& m);
    // A step on the member met `err`. A file gone from its name (ENOENT) in a
    // folder without locks was taken by another copy saving there at the same
    // moment (set aside for its own save): FolderBusy, the save not made as
    // where that copy holds the folder, and the member marked taken. Any other
    // failure names the member.
    [[noreturn]] void failStep(Member& m, int err);
    // Runs a step that finds the member's file by its name. A file not found
    // there is met as failStep(m, ENOENT): in a folder without locks, where
    // another copy's save took it from its name, FolderBusy.
    template <class Step>
    auto busyWhereTaken(Member& m, Step step) -> decltype(step());
    void setAside(Member& m);
    // Makes the members' undo records durable in their folders' journals.
    void journal(const std::vector<Member*>& members);
    bool rollBack() noexcept;  // false when a member could not be put back
    // Something of the unit is left in the folder: its next sweep, also in this process, takes it.
    void leftInFolder(const std::string& folder) noexcept;
    void endJournals(bool keepThem) noexcept;
    std::vector<std::pair<std::string, FolderLock>> locks_;  // by folder; released last
    std::vector<Member> members_;
    std::vector<std::unique_ptr<Journal>> journals_;
    bool committed_ = false;
};

// Undoes in the folder every unit that a save cut short left there, then
// removes the hidden temporary and set-aside files of this system's own naming
// that nothing needs, as the head of this file says; under the folder's lock, whatever this process
// swept before. Nothing else is touched; a folder that cannot be read, or that
// another copy keeps busy, is left as it is.
void removeLeftovers(const std::string& folder);

}  // namespace platform
