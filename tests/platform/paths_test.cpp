#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/files.h"

namespace platform {
namespace {

TEST(Paths, JoinPutsOneSeparatorBetween) {
    struct Case {
        const char *folder, *name, *joined;
    } const cases[] = {
        {"/data/out", "K1.htm", "/data/out/K1.htm"},
        {"/data/out/", "K1.htm", "/data/out/K1.htm"},
        {"/data/out", "/K1.htm", "/data/out/K1.htm"},
        {"/data/out/", "/K1.htm", "/data/out/K1.htm"},
        {"/", "etc", "/etc"},
        {"", "K1.htm", "K1.htm"},
        {"rel", "a b", "rel/a b"},
    };
    for (const auto& c : cases) EXPECT_EQ(join(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
}

TEST(Paths, KeyPartReplacesBothSlashes) {
    EXPECT_EQ(keyPart("JAN/2024 - JUN\\2024"), "JAN_2024 - JUN_2024");
    EXPECT_EQ(keyPart("Combined Form for Editions"), "Combined Form for Editions");
    EXPECT_EQ(keyPart("../x"), ".._x");
}

TEST(Paths, ProgramFolderHoldsThisProgram) {
    const std::string folder = programFolder();
    EXPECT_TRUE(folderExists(folder));
    EXPECT_TRUE(fileExists(join(folder, "platform_tests")));
}

TEST(Paths, HomeFolderComesFromHomeOrThePasswordDatabase) {
    const char* saved = std::getenv("HOME");
    const std::string old = saved ? saved : "";
    ::setenv("HOME", "/some/home", 1);
    EXPECT_EQ(homeFolder(), "/some/home");
    ::unsetenv("HOME");
    EXPECT_FALSE(homeFolder().empty());  // the password database knows the user
    if (saved) ::setenv("HOME", old.c_str(), 1);
}

}  // namespace
}  // namespace platform
