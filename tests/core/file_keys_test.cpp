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

// File names here are built by plain joining: certificate, period, edition, for yellow work also
// centre and frequency, then a suffix. Nothing separates the parts, so the tests below plant names
// that differ by one extra character at a seam.
const std::string kPeriod = "July-December 2026";

// Each Folder owns its own temporary folder, so a test can declare a second one to start again
// from no saved work. Its lookups are tied to certificate 1001 and kPeriod.
struct Folder {
    TempFolder folder;
    // An empty file of the folder, last changed `second` seconds into 2026.
    void add(const std::string& name, long second = 0) {
        const std::string path = folder.path() + "/" + name;
        // The content is left empty because the expected spellings follow from the file names and
        // change times alone.
        writeBytes(path, "");
        // 1767225600 is midnight UTC at the start of 1 January 2026. utimensat takes the access
        // time first and the modification time second; setting both explicitly makes "saved last"
        // independent of the order in which a test creates its files.
        const struct timespec times[2] = {{1767225600 + second, 0}, {1767225600 + second, 0}};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    }
    std::string white(const std::string& edition) const {
        return core::keptWhiteEdition(folder.path(), "1001", kPeriod, edition);
    }
    std::vector<std::string> yellow(const std::string& edition, const std::string& centre,
                                    const std::string& frequency = "Monthly") const {
        const core::KeptNames k = core::keptYellowNames(folder.path(), "1001", kPeriod, edition, centre, frequency);
        // This comparison is exact, unlike the lookup's own. A test that passes "MONTHLY" or
        // "monthly" therefore gets three elements back and can check the frequency's spelling as
        // well.
        return frequency == "Monthly" ? std::vector<std::string>{k.edition, k.centre}
                                      : std::vector<std::string>{k.edition, k.centre, k.frequency};
    }
};

// Every value that names a return or chooses its road is compared as a
// reader reads it.
TEST(ReaderValues, LetterCaseWhiteSpaceAtTheEndsAndLeadingZerosAreNoDifference) {
    // White space at the ends includes the no-break space and the byte-order mark, while a blank
    // inside a value still counts, as in "Month ly". Leading zeros alone are dropped from a
    // certificate: 01001 equals 1001, but 10010 does not. Dates compare day, month and year by
    // number, so 15/1/2027 equals 15/01/2027, yet another separator makes a difference.
    const struct {
        bool (*same)(std::string_view, std::string_view);
        const char* what;
        std::string a, b;
        bool equal;
    } cases[] = {
        {core::sameValue, "frequency", "Monthly", "monthly", true},
        {core::sameValue, "frequency", "Monthly", "Monthly\t", true},
        {core::sameValue, "frequency", "Monthly", "\u00A0MONTHLY ", true},
        {core::sameValue, "frequency", "Monthly", "Month ly", false},
        {core::sameValue, "mark", "NP", " np\t", true},
        {core::sameValue, "mark", "NP", "NPX", false},
        {core::sameValue, "period", "July-December 2026", "JULY-DECEMBER 2026 ", true},
        {core::sameValue, "period", "July-December 2026", "July-December 2025", false},
        {core::sameCertificate, "certificate", "1001", "01001", true},
        {core::sameCertificate, "certificate", "1001", " 1001\t", true},
        {core::sameCertificate, "certificate", "1001", "\uFEFF1001", true},
        {core::sameCertificate, "certificate", "1001", "10010", false},
        {core::sameCertificate, "certificate", "1001", "11001", false},
        {core::sameCertificate, "certificate", "VLM7", "vlm7", true},
        {core::sameCertificate, "certificate", "0", "000", true},
        {core::sameDate, "date", "15/01/2027", "15/1/2027", true},
        {core::sameDate, "date", "05/01/2027", "5/1/2027 ", true},
        {core::sameDate, "date", "15/01/2027", "15/01/2026", false},
        {core::sameDate, "date", "15/01/2027", "01/15/2027", false},
        {core::sameDate, "date", "15/01/2027", "15-01-2027", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": \"" + c.a + "\" and \"" + c.b + "\"");
        EXPECT_EQ(c.same(c.a, c.b), c.equal);
        // The swapped call checks that the answer does not depend on which side carries the
        // blanks, zeros or other letter case.
        EXPECT_EQ(c.same(c.b, c.a), c.equal);
    }
    EXPECT_EQ(core::certificateNumber(" 01001 "), "1001");
    EXPECT_EQ(core::certificateNumber("VLM7\t"), "VLM7");
    // Dropping leading zeros stops before the last digit, so a number of zeros alone becomes "0"
    // and not an empty text.
    EXPECT_EQ(core::certificateNumber("000"), "0");
}

TEST(SamePlace, LetterCaseAndBlanksAtTheEndsAreNoDifference) {
    EXPECT_TRUE(core::samePlace("Pune", "PUNE"));
    EXPECT_TRUE(core::samePlace(" pune ", "Pune"));
    // The accented letter shows that case is ignored outside ASCII too.
    EXPECT_TRUE(core::samePlace("Ciné", "CINÉ "));
    EXPECT_FALSE(core::samePlace("Pune", "Pune City"));
    EXPECT_FALSE(core::samePlace("Pu ne", "Pune"));
}

TEST(KeptWhiteEdition, TheSpellingOfTheSavedSetWhereTheListShipsAnother) {
    Folder f;
    EXPECT_EQ(f.white("PUNE"), "PUNE") << "nothing saved: the name given";
    f.add("1001" + kPeriod + "PunefrmavgLabels.txt");
    // "Pune City" and "PUNEX" both begin with the letters of "PUNE", so a match on the beginning
    // of the edition would pick up a wrong set.
    f.add("1001" + kPeriod + "Pune CityfrmavgLabels.txt");
    f.add("1001" + kPeriod + "PUNEXfrmavgLabels.txt");
    EXPECT_EQ(f.white("PUNE"), "Pune");
    EXPECT_EQ(f.white(" pune "), "Pune");
    EXPECT_EQ(f.white("Pune\t"), "Pune") << "saved under the name as read: the name given, as read";
    EXPECT_EQ(f.white("PUNE CITY"), "Pune City");
    EXPECT_EQ(f.white("Baramati"), "Baramati");
    // Another certificate's or another period's set is no set of this return.
    Folder other;
    // "10011" begins with "1001", so the certificate must be followed directly by the period. The
    // next two files fail on the period and on the suffix, which belongs to yellow work.
    other.add("10011" + kPeriod + "PunefrmavgLabels.txt");
    other.add("1001January-June 2026PunefrmMultipleLabels.txt");
    other.add("1001" + kPeriod + "PunePuneMonthlyAveragefrmYellowLabels.txt");
    EXPECT_EQ(other.white("PUNE"), "PUNE");
}

TEST(KeptWhiteEdition, TheListsOwnSpellingWinsThenTheSetSavedLast) {
    Folder f;
    // These names differ by letter case, so the test needs a file system that tells case apart.
    // The times run against the order of creation: the file created last is the oldest.
    f.add("1001" + kPeriod + "PUNEfrmMultipleLabels.txt", 30);
    f.add("1001" + kPeriod + "punefrmavgLabels.txt", 20);
    f.add("1001" + kPeriod + "PunefrmavgLabels.txt", 10);
    // The exact spelling wins although its file is the oldest, at second 10. "PuNe" matches none
    // exactly, so the newest file, at second 30, decides.
    EXPECT_EQ(f.white("Pune"), "Pune");
    EXPECT_EQ(f.white("PuNe"), "PUNE");
}

TEST(KeptYellowNames, TheEditionAndCentreOfTheSavedWork) {
    Folder f;
    EXPECT_EQ(f.yellow("PUNE", "PUNE"), (std::vector<std::string>{"PUNE", "PUNE"}));
    f.add("1001" + kPeriod + "PunePuneMonthlyAveragefrmYellowLabels.txt");
    // A facsimile file with the NP mark after the frequency is saved work too, and it is the sole
    // source of the spelling "Hadapsar" here.
    f.add("1001" + kPeriod + "PuneHadapsarMonthlyAverageNPtempfacsimile.txt");
    f.add("1001" + kPeriod + "PunePune EastMonthlyAveragefrmYellowLabels.txt");
    f.add("1001" + kPeriod + "KhedPuneWeeklyAveragefrmYellowLabels.txt");
    EXPECT_EQ(f.yellow("PUNE", "pune"), (std::vector<std::string>{"Pune", "Pune"}));
    EXPECT_EQ(f.yellow("Pune", "HADAPSAR"), (std::vector<std::string>{"Pune", "Hadapsar"}));
    EXPECT_EQ(f.yellow("PUNE", "PUNE EAST"), (std::vector<std::string>{"Pune", "Pune East"}));
    // Khed has a Weekly file, but the call asks for Monthly, so neither name is taken from it and
    // both come back as given.
    EXPECT_EQ(f.yellow("KHED", "PUNE"), (std::vector<std::string>{"KHED", "PUNE"})) << "another frequency";
    EXPECT_EQ(f.yellow("Pune", "Pune"), (std::vector<std::string>{"Pune", "Pune"}));
}

// The period and the frequency are kept as the edition and centre are.
TEST(KeptNames, ThePeriodAndTheFrequencyOfTheSavedWork) {
    Folder f;
    EXPECT_EQ(core::keptPeriod(f.folder.path(), "1001", "JULY-DECEMBER 2026\t"), "JULY-DECEMBER 2026")
        << "nothing saved: the name given, as read";
    f.add("1001" + kPeriod + "PunePuneMonthlyAveragefrmYellowLabels.txt");
    // This name carries the period in capitals but belongs to certificate 10011. Taking it for
    // 1001 would return the wrong spelling in the loop below.
    f.add("10011JULY-DECEMBER 2026PunefrmavgLabels.txt");
    for (const char* period : {"JULY-DECEMBER 2026", "july-december 2026 ", "July-December 2026"})
        EXPECT_EQ(core::keptPeriod(f.folder.path(), "1001", period), kPeriod) << period;
    EXPECT_EQ(core::keptPeriod(f.folder.path(), "1001", "January-June 2027"), "January-June 2027");
    EXPECT_EQ(f.yellow("PUNE", "pune", "MONTHLY"), (std::vector<std::string>{"Pune", "Pune", "Monthly"}));
    EXPECT_EQ(f.yellow("Pune", "Pune", "monthly"), (std::vector<std::string>{"Pune", "Pune", "Monthly"}));
    // No Weekly work is saved, so the three names come back as they were given.
    EXPECT_EQ(f.yellow("Pune", "Pune", "Weekly"), (std::vector<std::string>{"Pune", "Pune", "Weekly"}));
}

// A character the file name cannot hold ("/" is written "_") stays as the
// list gives it; the letters take the saved spelling.
TEST(KeptYellowNames, ACharacterTheKeyReplacesStaysAsGiven) {
    Folder f;
    f.add("1001" + kPeriod + "Pune_CampPuneMonthlyAveragefrmYellowLabels.txt");
    // The result mixes two sources: the letters "Pune" and "Camp" come from the file name, while
    // the slash comes from the argument, since the underscore in the file name cannot tell which
    // character it replaced.
    EXPECT_EQ(f.yellow("PUNE/CAMP", "PUNE"), (std::vector<std::string>{"Pune/Camp", "Pune"}));
}

TEST(KeptYellowNames, AFolderThatCannotBeListedKeepsTheNamesGiven) {
    // An unreadable folder is treated like one without saved work: no exception leaves the call.
    const core::KeptNames k =
        core::keptYellowNames("/nonexistent/folder", "1001", kPeriod, "PUNE", "Pune", "Monthly");
    EXPECT_EQ(k.edition, "PUNE");
    EXPECT_EQ(k.centre, "Pune");
}

}  // namespace
