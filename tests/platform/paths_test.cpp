#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

// Two writings of one path compare equal once written the one way; ".." and
// a relative path are left as they stand.
TEST(Paths, NormalPathWritesAPathTheOneWay) {
    struct Case {
        const char *path, *normal;
    } const cases[] = {
        {"/media/USB STICK", "/media/USB STICK"},
        {"/media/USB STICK/", "/media/USB STICK"},
        {"/media/USB STICK//", "/media/USB STICK"},
        {"//media//USB STICK", "/media/USB STICK"},
        {"/media/./USB STICK/.", "/media/USB STICK"},
        {"/media/../media/x", "/media/../media/x"},
        {"/", "/"},
        {"//", "/"},
        {"/./", "/"},
        {"out/", "out"},
        {"./out", "out"},
        {"./", "."},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(normalPath(c.path), c.normal) << c.path;
}

// What a file name cannot carry, or should not: each such character is one "_";
// every other character, the code page's accents and "\u20AC" included, stays.
TEST(Paths, KeyPartReplacesSlashesAndControlCharacters) {
    using namespace std::string_literals;
    const struct {
        std::string text, part;
    } cases[] = {
        {"JAN/2024 - JUN\\2024", "JAN_2024 - JUN_2024"},
        {"Combined Form for Editions", "Combined Form for Editions"},
        {"../x", ".._x"},
        {"Pu\0ne"s, "Pu_ne"},
        {"\0"s, "_"},
        {"Pu\tne\r\n", "Pu_ne__"},
        {"a\x01\x1F\x7F" "b", "a___b"},
        {"a\u0085b\u009Fc\u0080", "a_b_c_"},  // C1 controls
        {"Cin\u00E9 \u20AC \u00A0x", "Cin\u00E9 \u20AC \u00A0x"},
    };
    for (const auto& c : cases) EXPECT_EQ(keyPart(c.text), c.part) << c.text;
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
