#pragma once
// Files that belong together, replaced as one unit, and the sweep of what a
// save cut short left beside them.
//
// The guarantee, for a crash too: the files of a unit in one folder are all
// new, or all as they were before the unit, with nothing left beside them.
//
// - Nothing of a member changes before the unit's journal in that folder holds
//   what is needed to undo it, durably: for a file replaced whole, whether it
//   existed and the hidden name its previous content is set aside under; for a
//   file written in place, its replaced bytes, old size and time. The journal
//   (a hidden ".unit.jnl" file of this system's naming) is held locked while
//   its unit lives.
// - The staged files go in place first, the files written in place last. The
//   unit is done when its journal is removed; only then do the set-aside
//   copies go.
// - A journal that no live unit holds belongs to a save cut short. The sweep
//   (removeLeftovers) puts every member it names back as it was, then removes
//   the journal; only then are the hidden temporary and set-aside files of
//   ended processes that no journal still needs removed. Every writer sweeps
//   the folder it writes into first (units once per run and folder, whole
//   documents and PDF copies every time), and the program sweeps its input
//   folder as it starts.
//
// A unit whose files lie in several folders keeps a journal in each: each
// folder is whole, but a crash while the journals are removed one by one can
// leave one folder new and another as before.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace platform {

// Files that belong together, replaced as one unit: all of them, or none
// changed. stage() writes a text (converted as writeFile converts it) to a
// temporary file beside its path; keep() names a file that another writer
// replaces in the meantime by renaming a new file into place (a PDF copy), and
// sets its present content aside. commit() puts the staged files in place. When
// a step fails, or the unit ends without a commit, every file of the unit is as
// it was before: temporary files are removed, and a file already replaced or
// kept gets its previous content back (one that did not exist is removed).
// Nothing set aside outlives the unit. Failures raise FileError for the path,
// as FileReplacement does. A crash is undone as the head of this file says.
class FileUnit {
public:
    FileUnit();
    ~FileUnit();
    FileUnit(const FileUnit&) = delete;
    FileUnit& operator=(const FileUnit&) = delete;

    void stage(const std::string& path, std::string_view text);
    void keep(const std::string& path);
    // A member written in place rather than replaced whole (an append, or a
    // page's tail written again): at commit the file's bytes from `offset` on
    // are replaced by `text` (converted as stage() converts it), the file ends
    // after it, and the write is made durable. The file must stand as
    // `expected`, and `offset` lie within it; otherwise FileError 75 is raised
    // and nothing is written. The bytes replaced are read now; a rollback
    // writes them back and gives the file its old size and time.
    void stageInPlace(const std::string& path, const FileState& expected, std::uint64_t offset,
                      std::string_view text);
    void commit();

private:
    struct Member {
        std::string path;
        FileReplacement staged;  // not open for a kept file, nor once put in place
        bool existed = false;
        std::string previous;  // the previous content, set aside beside the path
        unsigned long long device = 0, inode = 0;  // the file at the path when it was set aside
        bool changed = false;  // put in place, or kept: it may differ from before
        // Written in place: the state it must have, the offset, the new bytes
        // and the bytes they replace.
        bool inPlace = false;
        FileState expected;
        std::uint64_t offset = 0;
        std::string bytes, replaced;
    };
    struct Journal;
    void writeInPlace(Member& m);
    void planAside(Member& m);
    void setAside(Member& m);
    // Makes the members' undo records durable in their folders' journals.
    void journal(const std::vector<Member*>& members);
    bool rollBack() noexcept;  // false when a member could not be put back
    void endJournals(bool keepThem) noexcept;
    std::vector<Member> members_;
    std::vector<std::unique_ptr<Journal>> journals_;
    bool committed_ = false;
};

// Undoes in the folder every unit that a save cut short left there (its
// journal held by no live unit), then removes the hidden temporary and set-aside
// files of this system's own naming ("." name ".tmp" or ".old", process number
// "-" count) whose process no longer runs and that no journal still needs.
// Nothing else is touched; a folder that cannot be read is left as it is.
void removeLeftovers(const std::string& folder);
// The same for the folder that holds `path`.
void removeLeftoversBeside(const std::string& path);
// The same, once per run and folder: every unit does it as it first meets a
// folder, and a save that reads the files it is about to change calls it
// before it reads them, so that it reads them as a save cut short left them
// after their undoing.
void recoverFolderOf(const std::string& path);

}  // namespace platform
