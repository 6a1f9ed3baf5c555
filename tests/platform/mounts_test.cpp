// The mount a folder stands on, as the mount table tells it, and the place
// of a folder that tells when that mount may have changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/files_faults.h"
#include "tempfolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A line of the mount table with `point` as it is written there.
std::string line(int id, const std::string& point) {
    return std::to_string(id) + " 1 0:" + std::to_string(id) + " / " + point +
           " rw,nosuid,nodev,relatime shared:1 - ext4 /dev/sda" + std::to_string(id) + " rw\n";
}

// The deepest mount at or above the folder's real path, its name unescaped
// ("\040" a blank, "\134" a backslash); a line of fewer fields, or of a
// point that is no absolute path, names none.
TEST(MountPoints, TheDeepestMountAboveTheFolderUnescaped) {
    testing::TempFolder dir;
    const std::string real = fs::canonical(dir.path()).string();
    const std::string spaced = real + "/USB STICK", slashed = real + "/a\\b";
    for (const std::string& f : {spaced + "/returns", slashed}) fs::create_directories(f);
    fs::create_directory_symlink(spaced, real + "/link");

    const struct {
        const char* what;
        std::string table, folder, mount;
    } cases[] = {
        {"the root alone", line(1, "/"), spaced + "/returns", "/"},
        {"a mount above, and one beside with a longer name", line(1, "/") + line(2, real) + line(3, real + "/USB"),
         spaced + "/returns", real},
        {"a name with a blank", line(1, "/") + line(2, real + "/USB\\040STICK"), spaced + "/returns", spaced},
        {"the mount point itself", line(1, "/") + line(2, real + "/USB\\040STICK"), spaced, spaced},
        {"a name with a backslash", line(1, "/") + line(2, real + "/a\\134b"), slashed, slashed},
        {"a link followed", line(1, "/") + line(2, real + "/USB\\040STICK"), real + "/link/returns", spaced},
        {"a line of four fields and one of a relative point", line(1, "/") + "2 1 0:2 /\n" + line(3, "none"),
         spaced, "/"},
        {"lines of several blanks, no line end at the last", line(1, "/") + "2  1 0:2  /   " + real + " rw",
         spaced, real},
        {"a folder that is not there", line(1, "/"), real + "/missing", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const faults::ScopedMountTable table(c.table);
        EXPECT_EQ(mountPointOf(c.folder), c.mount);
    }
}

// A folder's place stays while nothing changes under it, and changes with
// the mount table a test puts in place (as with a stick taken out or put
// back); a folder made again in its place is another. A file is no folder.
TEST(MountPoints, AFoldersPlaceChangesWithTheMountsUnderIt) {
    testing::TempFolder dir;
    const std::string folder = dir.path() + "/out";
    fs::create_directory(folder);
    const std::optional<FolderPlace> first = folderPlace(folder);
    ASSERT_TRUE(first);
    EXPECT_EQ(folderPlace(folder), first);
    {
        const faults::ScopedMountTable table(line(1, "/"));
        EXPECT_NE(folderPlace(folder), first);
    }
    EXPECT_NE(folderPlace(folder), first) << "the table taken away is a change too";
    const std::optional<FolderPlace> now = folderPlace(folder);
    fs::rename(folder, dir.path() + "/was");  // kept, so that its file number is not given again
    fs::create_directory(folder);
    EXPECT_NE(folderPlace(folder), now);
    testing::writeBytes(dir.path() + "/file", "x");
    EXPECT_FALSE(folderPlace(dir.path() + "/file"));
    EXPECT_FALSE(folderPlace(dir.path() + "/missing"));
}

}  // namespace
}  // namespace platform
