// The reads that a save depends on, in a folder without locks (a share) where
// another copy's save sets one of the files aside for a moment: such a file is
// never read as missing nor as not found, and a file missing indeed still
// reads as missing.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/saved_files.h"
#include "core_test_util.h"
#include "platform/files.h"
#include "support/busyfolder.h"
#include "support/savingcopy.h"
#include "support/setaside.h"

namespace {

using coretest::writeBytes;
using Lines = std::vector<std::string>;

// The ways a restore reads its files, each file of `files` in turn: the lines
// of each, or none where it is missing.
struct Reader {
    const char* what;
    std::function<std::vector<std::optional<Lines>>(const std::vector<std::string>& files)> read;
};
const Reader kReaders[] = {
    {"the set read at once",
     [](const std::vector<std::string>& files) {
         const core::SavedFiles set(files);
         std::vector<std::optional<Lines>> read;
         for (const std::string& f : files) read.push_back(set.lines(f));
         return read;
     }},
    {"each file read alone",
     [](const std::vector<std::string>& files) {
         std::vector<std::optional<Lines>> read;
         for (const std::string& f : files) read.push_back(core::readSavedLines(f));
         return read;
     }},
    {"each file's bytes under the lock",
     [](const std::vector<std::string>& files) {
         std::vector<std::optional<Lines>> read;
         platform::FolderLock lock = core::lockForReading(files.front());
         for (const std::string& f : files) {
             const auto bytes = core::readSavedBytes(lock, f);
             read.push_back(bytes ? std::optional<Lines>(Lines{bytes->bytes}) : std::nullopt);
         }
         return read;
     }},
};

class SavedReads : public ::testing::Test {
protected:
    coretest::TempFolder dir;
    const std::vector<std::string> files{dir / "NPtemp2.txt", dir / "NP2_flex1.txt", dir / "NP2_flex2.txt"};
    void SetUp() override {
        for (const std::string& f : files) writeBytes(f, "saved");
    }
};

// Each file of the set taken at each moment of each read: the read is kept
// from the folder ("Not read ... try again"), never given the file as missing
// or not found; once the other copy has put it back, the same read reads it.
TEST_F(SavedReads, AFileAnotherCopySetsAsideOnAShareKeepsTheReadFromTheFolder) {
    for (const Reader& reader : kReaders)
        for (size_t taken = 0; taken < files.size(); ++taken)
            for (const vlmtest::Moment moment : {vlmtest::Moment::AsTheReadBegins,
                                                 vlmtest::Moment::BeforeItIsLookedFor,
                                                 vlmtest::Moment::AsItIsOpened}) {
                if (moment == vlmtest::Moment::BeforeItIsLookedFor && taken == 0) continue;
                SCOPED_TRACE(std::string(reader.what) + ", " + files[taken] + " taken " + vlmtest::nameOf(moment));
                vlmtest::SetAsideByAnotherCopy other;
                {
                    const vlmtest::TakenAtMoment at(other, files, taken, moment);
                    try {
                        reader.read(files);
                        ADD_FAILURE() << "read while another copy had a file set aside";
                    } catch (const platform::FolderBusy& e) {
                        EXPECT_EQ(e.message(),
                                  vlmtest::otherComputersBox("Not read", dir.path(), "another-machine",
                                                             vlmtest::SetAsideByAnotherCopy::journalName()));
                    } catch (const platform::FileError& e) {
                        ADD_FAILURE() << "told " << e.message();
                    }
                    EXPECT_TRUE(other.underWay());
                }
                other.putBack();
                const vlmtest::FoldersWithoutLocks share;
                EXPECT_EQ(reader.read(files), std::vector<std::optional<Lines>>(files.size(), Lines{"saved"}));
            }
}

// Another copy's save begins as the read opens the last file of the set (or
// the file itself, each read alone), its journal made, naming a file of the
// set, and takes nothing from a name yet:
// what the read took may be part of that save, and the read is kept from the
// folder. Its unit ended, the same read reads the set.
TEST_F(SavedReads, ASaveAnotherCopyBeginsOnAShareAsTheSetIsReadKeepsTheReadFromTheFolder) {
    for (const Reader& reader : kReaders)
        for (size_t named = 0; named < files.size(); ++named) {
            SCOPED_TRACE(std::string(reader.what) + ", a save naming " + files[named]);
            vlmtest::SetAsideByAnotherCopy other;
            {
                // Read alone, each file is the last of its own read.
                const size_t last = reader.what == std::string("the set read at once") ? files.size() - 1 : named;
                const vlmtest::TakenAtMoment begins(other, {files[last], files[named]}, 1,
                                                    vlmtest::Moment::BeforeItIsLookedFor, true);
                try {
                    reader.read(files);
                    ADD_FAILURE() << "read while another copy's save was under way";
                } catch (const platform::FolderBusy& e) {
                    EXPECT_EQ(e.message(), vlmtest::otherComputersBox("Not read", dir.path(), "another-machine",
                                                                      vlmtest::SetAsideByAnotherCopy::journalName()));
                }
                EXPECT_TRUE(other.underWay());
            }
            other.putBack();
            const vlmtest::FoldersWithoutLocks share;
            EXPECT_EQ(reader.read(files), std::vector<std::optional<Lines>>(files.size(), Lines{"saved"}));
        }
}

// A file's bytes are read under the lock of its folder that the caller holds
// (by any spelling of the folder's path); a lock of another folder is a
// mistake of the program's, never taken for the file's.
TEST_F(SavedReads, BytesAreReadUnderTheLockOfTheirOwnFolderOnly) {
    coretest::TempFolder other;
    writeBytes(other / "NP9.txt", "saved");
    platform::FolderLock lock = core::lockForReading(files.front());
    EXPECT_THROW(core::readSavedBytes(lock, other / "NP9.txt"), std::logic_error);
    const auto read = core::readSavedBytes(lock, dir / "./NP2_flex1.txt");
    EXPECT_TRUE(read && read->bytes == "saved");
}

// A file that no save under way names reads as missing: one never saved, and
// one that another copy's save removed (its unit ended, its set-aside copy
// left behind). Never a read kept busy for it.
TEST_F(SavedReads, AFileMissingIndeedStillReadsAsMissingOnAShare) {
    const vlmtest::FoldersWithoutLocks share;
    vlmtest::SetAsideByAnotherCopy other;
    other.take(files[1]);
    other.endUnitWithoutIt();
    std::filesystem::remove(files[2]);
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.what);
        EXPECT_EQ(reader.read(files), (std::vector<std::optional<Lines>>{Lines{"saved"}, std::nullopt, std::nullopt}));
    }
}

// Another copy saves the page (its record and its list rows, one unit)
// again and again on a share while this copy restores it, hundreds of times:
// each restore shows the files of one save, or is told "Not read ... try
// again"; never the record of one save beside the rows of another. In every
// other round, one of the other copy's saves runs whole between this copy's
// reads of the record and of the first rows, leaving no journal behind.
TEST_F(SavedReads, ARestoreOnAShareWhileAnotherCopySavesThePageShowsTheFilesOfOneSave) {
    const vlmtest::FoldersWithoutLocks share;
    vlmtest::SavingCopy other(files);
    ASSERT_TRUE(other.waitForSaves(1));
    int shown = 0, notRead = 0;
    for (int round = 0; round < 300; ++round) {
        bool between = round % 2 == 0;
        const platform::faults::ScopedBeforeRead saveBetween([&](const std::string& path) {
            if (between && path == files[1]) {
                between = false;
                ASSERT_TRUE(other.waitForSaves(2));  // the one under way, then one whole
            }
        });
        try {
            const core::SavedFiles set(files);
            std::set<std::optional<Lines>> saves;
            for (const std::string& f : files) saves.insert(set.lines(f));
            EXPECT_EQ(saves.size(), 1u) << "round " << round << ": the files of " << saves.size() << " saves";
            EXPECT_FALSE(saves.count(std::nullopt)) << "round " << round << ": a file read as missing";
            ++shown;
        } catch (const platform::FolderBusy& e) {
            EXPECT_EQ(e.message(), vlmtest::busyBox("Not read", dir.path()));
            ++notRead;
        }
    }
    other.stop();
    EXPECT_GT(shown, 0) << notRead << " restores not read";
}

}  // namespace
