// The name a return is kept under: an edition or a printing centre shipped in
// another letter case, or with blanks at its ends, keeps the spelling the
// return's saved work stands under.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/file_keys.h"
#include "core_test_util.h"

namespace {

using coretest::TempFolder;
using coretest::writeBytes;

const std::string kPeriod = "July-December 2026";

struct Folder {
    TempFolder folder;
    // An empty file of the folder, last changed `second` seconds into 2026.
    void add(const std::string& name, long second = 0) {
        const std::string path = folder.path() + "/" + name;
        writeBytes(path, "");
        const struct timespec times[2] = {{1767225600 + second, 0}, {1767225600 + second, 0}};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    }
    std::string white(const std::string& edition) const {
        return core::keptWhiteEdition(folder.path(), "1001", kPeriod, edition);
    }
    std::vector<std::string> yellow(const std::string& edition, const std::string& centre) const {
        const core::KeptNames k = core::keptYellowNames(folder.path(), "1001", kPeriod, edition, centre, "Monthly");
        return {k.edition, k.centre};
    }
};

TEST(SamePlace, LetterCaseAndBlanksAtTheEndsAreNoDifference) {
    EXPECT_TRUE(core::samePlace("Pune", "PUNE"));
    EXPECT_TRUE(core::samePlace(" pune ", "Pune"));
    EXPECT_TRUE(core::samePlace("Ciné", "CINÉ "));
    EXPECT_FALSE(core::samePlace("Pune", "Pune City"));
    EXPECT_FALSE(core::samePlace("Pu ne", "Pune"));
}

TEST(KeptWhiteEdition, TheSpellingOfTheSavedSetWhereTheListShipsAnother) {
    Folder f;
    EXPECT_EQ(f.white("PUNE"), "PUNE") << "nothing saved: the name given";
    f.add("1001" + kPeriod + "PunefrmavgLabels.txt");
    f.add("1001" + kPeriod + "Pune CityfrmavgLabels.txt");
    f.add("1001" + kPeriod + "PUNEXfrmavgLabels.txt");
    EXPECT_EQ(f.white("PUNE"), "Pune");
    EXPECT_EQ(f.white(" pune "), "Pune");
    EXPECT_EQ(f.white("Pune "), "Pune ") << "saved under the name as read: the name given";
    EXPECT_EQ(f.white("PUNE CITY"), "Pune City");
    EXPECT_EQ(f.white("Baramati"), "Baramati");
    // Another certificate's or another period's set is no set of this return.
    Folder other;
    other.add("10011" + kPeriod + "PunefrmavgLabels.txt");
    other.add("1001January-June 2026PunefrmMultipleLabels.txt");
    other.add("1001" + kPeriod + "PunePuneMonthlyAveragefrmYellowLabels.txt");
    EXPECT_EQ(other.white("PUNE"), "PUNE");
}

TEST(KeptWhiteEdition, TheListsOwnSpellingWinsThenTheSetSavedLast) {
    Folder f;
    f.add("1001" + kPeriod + "PUNEfrmMultipleLabels.txt", 30);
    f.add("1001" + kPeriod + "punefrmavgLabels.txt", 20);
    f.add("1001" + kPeriod + "PunefrmavgLabels.txt", 10);
    EXPECT_EQ(f.white("Pune"), "Pune");
    EXPECT_EQ(f.white("PuNe"), "PUNE");
}

TEST(KeptYellowNames, TheEditionAndCentreOfTheSavedWork) {
    Folder f;
    EXPECT_EQ(f.yellow("PUNE", "PUNE"), (std::vector<std::string>{"PUNE", "PUNE"}));
    f.add("1001" + kPeriod + "PunePuneMonthlyAveragefrmYellowLabels.txt");
    f.add("1001" + kPeriod + "PuneHadapsarMonthlyAverageNPtempfacsimile.txt");
    f.add("1001" + kPeriod + "PunePune EastMonthlyAveragefrmYellowLabels.txt");
    f.add("1001" + kPeriod + "KhedPuneWeeklyAveragefrmYellowLabels.txt");
    EXPECT_EQ(f.yellow("PUNE", "pune"), (std::vector<std::string>{"Pune", "Pune"}));
    EXPECT_EQ(f.yellow("Pune", "HADAPSAR"), (std::vector<std::string>{"Pune", "Hadapsar"}));
    EXPECT_EQ(f.yellow("PUNE", "PUNE EAST"), (std::vector<std::string>{"Pune", "Pune East"}));
    EXPECT_EQ(f.yellow("KHED", "PUNE"), (std::vector<std::string>{"KHED", "PUNE"})) << "another frequency";
    EXPECT_EQ(f.yellow("Pune", "Pune"), (std::vector<std::string>{"Pune", "Pune"}));
}

// A character the file name cannot hold ("/" is written "_") stays as the
// list gives it; the letters take the saved spelling.
TEST(KeptYellowNames, ACharacterTheKeyReplacesStaysAsGiven) {
    Folder f;
    f.add("1001" + kPeriod + "Pune_CampPuneMonthlyAveragefrmYellowLabels.txt");
    EXPECT_EQ(f.yellow("PUNE/CAMP", "PUNE"), (std::vector<std::string>{"Pune/Camp", "Pune"}));
}

TEST(KeptYellowNames, AFolderThatCannotBeListedKeepsTheNamesGiven) {
    const core::KeptNames k =
        core::keptYellowNames("/nonexistent/folder", "1001", kPeriod, "PUNE", "Pune", "Monthly");
    EXPECT_EQ(k.edition, "PUNE");
    EXPECT_EQ(k.centre, "Pune");
}

}  // namespace
