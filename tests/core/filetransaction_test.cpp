// Column files, list helpers and text files.
#include <gtest/gtest.h>

#include <functional>

#include "core/clsFileTransaction.h"
#include "core/lookup.h"
#include "core_test_util.h"

using namespace ui;
namespace t = ui::testing;
using coretest::Program;
using coretest::readBytes;
using coretest::writeBytes;
using Texts = std::vector<std::string>;
using Rows = std::vector<std::int32_t>;

namespace {

// Element 0 is the header cell, element n is data row n, and one more element repeats the last
// line. Three data rows therefore give 1 + 3 + 1 = 5 elements, and code that walks the array must
// allow for the repeat.
TEST(Fillarray, GivesTheHeaderTheLinesByNumberAndTheLastLineTwice) {
    Program p;
    const std::string path = p.input("certedt.txt");
    writeBytes(path, "CertNo,PubFrom,State\r\n101,Agra,UP\r\n102,Pune,MH\r\n103,Goa,GA\r\n");
    core::clsFileTransaction files(p.app);
    EXPECT_EQ(files.fillarray(path, "PubFrom", ","), (Texts{"PubFrom", "Agra", "Pune", "Goa", "Goa"}));
    // The column name is matched without regard to case, and element 0 keeps the file's spelling
    // "State", not the "STATE" asked for.
    EXPECT_EQ(files.fillarray(path, "STATE", ","), (Texts{"State", "UP", "MH", "GA", "GA"}));

    writeBytes(path, "CertNo,PubFrom,State\r\n101,Agra,UP\r\n102,Pune,MH\r\n103,Goa,GA");
    EXPECT_EQ(files.fillarray(path, "State", ",").size(), 5u) << "the same without a final line end";
    writeBytes(path, "CertNo,PubFrom,State\n101,Agra,UP\n");
    EXPECT_EQ(files.fillarray(path, "State", ","), (Texts{"State", "UP", "UP"})) << "LF alone ends a line too";

    writeBytes(path, "CertNo,PubFrom\r\n");
    // With no data rows the repeated last line is the header itself, so element 1 is not proof of
    // a data row. The row lookups further down have to guard against this.
    EXPECT_EQ(files.fillarray(path, "PubFrom", ","), (Texts{"PubFrom", "PubFrom"})) << "the header line alone";

    writeBytes(path, "Company#City\r\nAcme & Co#Delhi\r\n");
    EXPECT_EQ(files.fillarray(path, "city", "#"), (Texts{"City", "Delhi", "Delhi"}));
}

TEST(Fillarray, ConvertsTheFieldsFromTheFilesCodePageWhateverTheDelimiter) {
    Program p;
    const std::string path = p.input("AreaDistMstEast.txt");
    core::clsFileTransaction files(p.app);
    // The file holds single bytes while the results are UTF-8. Byte 0x80 becomes the euro sign and
    // 0x9C the oe ligature, as in Windows-1252; 0x81, which has no character there, comes through
    // as U+0081.
    writeBytes(path, "Name,Town\r\nJos\xE9,K\xF6ln\r\n\x80uro,\x9Cuvre\x81\r\nplain,Agra\r\n");
    EXPECT_EQ(files.fillarray(path, "Town", ","), (Texts{"Town", "K\u00F6ln", "\u0153uvre\u0081", "Agra", "Agra"}));
    EXPECT_EQ(files.fillarray(path, "Name", ","), (Texts{"Name", "Jos\u00E9", "\u20ACuro", "plain", "plain"}));
    // The delimiter is one byte, A7, in the file but two bytes in the UTF-8 argument, so the two
    // must be brought to the same encoding before the line is cut.
    writeBytes(path, "Name\xA7Town\r\nJos\xE9\xA7K\xF6ln\r\n");
    EXPECT_EQ(files.fillarray(path, "town", "\u00A7"), (Texts{"Town", "K\u00F6ln", "K\u00F6ln"}))
        << "a delimiter of the code page outside ASCII";
    // The row cuts into an empty field, "b%" and another empty field. The first percent sign after
    // b stays in the value because the delimiter begins at the second one.
    writeBytes(path, "Name%#%Town\r\n%#%b%%#%\r\n");
    EXPECT_EQ(files.fillarray(path, "Town", "%#%"), (Texts{"Town", "b%", "b%"})) << "a delimiter of three characters";
    // With nothing cut, a line is one field. "Town" then matches no header cell, and the first
    // column, here the whole line, is returned.
    EXPECT_EQ(files.fillarray(path, "Town", "\u0100"), (Texts{"Name%#%Town", "%#%b%%#%", "%#%b%%#%"}))
        << "a delimiter the code page lacks cuts nothing";
}

TEST(Fillarray, MatchesTheHeaderAndTakesEveryFieldWithoutTheWhiteSpaceAtItsEnds) {
    Program p;
    const std::string path = p.input("AreaDistMstEast.txt");
    core::clsFileTransaction files(p.app);
    writeBytes(path, "State,Town   \r\nBihar,Patna\r\n");
    EXPECT_EQ(files.fillarray(path, "town", ",")[1], "Patna") << "trailing blanks of the header cell";
    // "town " with its blank equals no trimmed header cell, so the call falls back to the first
    // column and reads "Bihar". Callers must pass the name without blanks.
    EXPECT_EQ(files.fillarray(path, "town ", ",")[1], "Bihar") << "the name itself is not trimmed";
    for (const char* header : {"State, Town", "State,\tTown", "State,\xA0Town\t"}) {
        writeBytes(path, std::string(header) + "\r\nBihar,Patna\r\n");
        EXPECT_EQ(files.fillarray(path, "Town", ","), (Texts{"Town", "Patna", "Patna"})) << header;
    }
    EXPECT_EQ(files.fillarray(path, "District", ",")[1], "Bihar") << "a missing column reads the first, silently";
    // The no-break space is removed both as the single byte A0 and as the UTF-8 pair C2 A0.
    for (const char* field : {" Patna ", "\tPatna", "Patna\t", "\xA0Patna\xA0", "\xC2\xA0Patna \t"}) {
        writeBytes(path, std::string("State,Town\r\nBihar,") + field + "\r\n");
        EXPECT_EQ(files.fillarray(path, "Town", ",")[1], "Patna") << field;
    }
}

// What an editor leaves in a master file it saves is no part of its rows:
// empty or blank lines anywhere, a byte-order mark before the header. The
// columns read as from the file without them, row numbers included.
TEST(Fillarray, PassesOverEmptyLinesAndAByteOrderMark) {
    Program p;
    const std::string path = p.input("volume.txt");
    core::clsFileTransaction files(p.app);
    // Both lists end with the last row twice, as fillarray returns it, even when the file closes
    // with empty lines: the repeat is of the last real row, not of a blank one.
    const Texts volumes{"volume", "1", "2", "2"}, descriptions{"description", "Jan-Jun", "Jul-Dec", "Jul-Dec"};
    const char* files_[] = {
        "volume,description\r\n1,Jan-Jun\r\n2,Jul-Dec\r\n",
        "volume,description\r\n1,Jan-Jun\r\n2,Jul-Dec\r\n\r\n",
        "volume,description\r\n1,Jan-Jun\r\n2,Jul-Dec\r\n\r\n \t\r\n\r\n",
        "\r\nvolume,description\r\n\r\n1,Jan-Jun\r\n  \r\n2,Jul-Dec\r\n",
        "\xEF\xBB\xBFvolume,description\r\n1,Jan-Jun\r\n2,Jul-Dec",
        "\xEF\xBB\xBF\n\nvolume,description\n1,Jan-Jun\n\n2,Jul-Dec\n\n",
    };
    for (const char* content : files_) {
        SCOPED_TRACE(::testing::PrintToString(content));
        writeBytes(path, content);
        EXPECT_EQ(files.fillarray(path, "volume", ","), volumes);
        EXPECT_EQ(files.fillarray(path, "Description", ","), descriptions);
        EXPECT_EQ(files.CompareVals(path, "description", "Jul-Dec", "One", ","), (std::vector<std::int32_t>{1, 2, 0}));
    }
}

TEST(Fillarray, FailsOnAnEmptyFileOrAShortLine) {
    Program p;
    const std::string path = p.input("volume.txt");
    core::clsFileTransaction files(p.app);
    // The first three leave no header line once empty lines and the mark are passed over. The last
    // has a header and a good row, but its row 2 lacks the second field.
    const char* bad[] = {
        "",                                         // an empty file
        "\r\n\r\n",                                 // empty lines only
        "\xEF\xBB\xBF",                              // a byte-order mark only
        "volume,description\r\n1,Jan-Jun\r\n2\r\n", // a line without the field
    };
    for (const char* content : bad) {
        writeBytes(path, content);
        // The reading box names the file, once; the error then reaches the caller.
        p.dialogs.expect("Error: Subscript out of range " + path, "Error", Icon::Critical);
        try {
            files.fillarray(path, "description", ",");
            // ADD_FAILURE is needed because a call that returns normally would otherwise skip the
            // catch block and let the case pass.
            ADD_FAILURE() << "no failure for " << ::testing::PrintToString(content);
        } catch (const core::ColumnError& e) {
            EXPECT_EQ(e.number(), 9);
            EXPECT_EQ(e.description(), "Subscript out of range");
            EXPECT_EQ(e.path(), path);
            // The shown mark tells a caller that the user has already seen the box, so the error
            // need not be announced again.
            EXPECT_TRUE(e.shown());
        }
    }
    writeBytes(path, "volume,description\r\n1,Jan-Jun\r\n2\r\n");
    // The same short line is accepted here: a line has to reach the column asked for, not the
    // header's full width.
    EXPECT_EQ(files.fillarray(path, "volume", ",").back(), "2") << "the first column is there on every line";
}

TEST(Fillarray, AMissingFileShowsTheErrorBoxAndFails) {
    Program p;
    const std::string path = p.input("validmem.txt");
    core::clsFileTransaction files(p.app);
    // Nothing has created this file, so opening it fails before any column is looked for. That is
    // why the error is a FileError and not a ColumnError.
    p.dialogs.expect("Error: File not found " + path, "Error", Icon::Critical);
    try {
        files.fillarray(path, "CertNo", ",");
        ADD_FAILURE() << "no failure";
    } catch (const platform::FileError& e) {
        EXPECT_EQ(e.description(), "File not found");
        EXPECT_EQ(e.path(), path);
    }
    // A missing folder is told apart from a missing file by its own text, "Path not found".
    // CompareVals reads the column by the same rules, so it shows the same kind of box and throws.
    const std::string nowhere = p.folder.path() + "/missing/validmem.txt";
    p.dialogs.expect("Error: Path not found " + nowhere, "Error", Icon::Critical);
    EXPECT_THROW(files.CompareVals(nowhere, "CertNo", "1", "One", ","), platform::FileError);
    p.dialogs.expect("Error: File not found " + path, "Error", Icon::Critical);
    EXPECT_THROW(files.GetFileContent(path), platform::FileError);
}

// A line longer than the reader takes (no file of the program holds one) is
// told as a file that cannot be read, once, and the error then reaches the
// caller marked as shown: in the header, in a data row, or in a text file.
TEST(ReadingErrors, ALineTooLongIsToldOnce) {
    Program p;
    const std::string path = p.input("volume.txt");
    // Twice the reader's limit leaves no doubt that the line is too long, whatever the few
    // characters put before it.
    const std::string longLine(2 * platform::TextReader::kMaxLine, 'a');  // 2 MB
    core::clsFileTransaction files(p.app);
    // The readers capture path and files by reference, so they must run while both are alive; the
    // file's content is written just before the call.
    const struct {
        const char* what;
        std::string content;
        std::function<void()> read;
    } cases[] = {
        {"a header", longLine + "\r\n1,Jan-Jun\r\n", [&] { files.fillarray(path, "volume", ","); }},
        {"a row", "volume,description\r\n1," + longLine + "\r\n", [&] { files.fillarray(path, "volume", ","); }},
        {"a row, a delimiter of two", "volume;;description\r\n1;;" + longLine + "\r\n",
         [&] { files.fillarray(path, "volume", ";;"); }},
        {"a text file", "first\r\n" + longLine + "\r\n", [&] { files.GetFileContent(path); }},
        {"a first line", longLine + "\r\nsecond\r\n", [&] { files.GetFirstLine(path); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(path, c.content);
        p.dialogs.expect("Error: Path/File access error " + path, "Error", Icon::Critical);
        try {
            c.read();
            ADD_FAILURE() << "no failure";
        } catch (const platform::FileError& e) {
            // 75 is the number that goes with "Path/File access error", as 9 goes with "Subscript
            // out of range" above.
            EXPECT_EQ(e.number(), 75);
            EXPECT_TRUE(e.shown());
        }
        EXPECT_FALSE(p.dialogs.pending());
    }
}

// A lookup takes a data row, or the file's box and empty fields: never the
// header line's cells, which a row of 0 or the last row of a file holding its
// header alone would give.
TEST(FieldsOfRow, ARowThatIsNoDataRowGivesTheBoxAndEmptyFields) {
    Program p;
    const std::string path = p.input("volume.txt");
    writeBytes(path, "volume,description\r\n2026-1,Jan-Jun\r\n2026-2,Jul-Dec\r\n");
    // The fields come back in the order of the names passed, not in the order of the file's
    // columns.
    EXPECT_EQ(core::fieldsOfRow(p.app, path, {"description", "volume"}, 1), (Texts{"Jan-Jun", "2026-1"}));
    EXPECT_EQ(core::fieldOfRow(p.app, path, "volume", core::LastRow), "2026-2");
    // Data rows are numbered from 1, which leaves 0 free to mean "not found".
    EXPECT_EQ(core::findRow(p.app, path, "VOLUME", "2026-2"), 2);
    EXPECT_EQ(core::findRow(p.app, path, "volume", "volume"), 0) << "the header is no row";

    const std::string box = "Error: Subscript out of range " + path;
    // Row 3 is the trap: the column array has an element there, the repeated last line, though the
    // file holds two data rows. The last entry is a failed search, whose 0 must not read the
    // header.
    for (std::int32_t row : {0, 3, -2, core::findRow(p.app, path, "volume", "2027-1")}) {
        p.dialogs.expect(box, "Error", Icon::Critical);  // once, however many columns
        EXPECT_EQ(core::fieldsOfRow(p.app, path, {"description", "volume"}, row), (Texts{"", ""})) << row;
    }
    writeBytes(path, "volume,description\r\n");
    p.dialogs.expect(box, "Error", Icon::Critical);
    // LastRow has no data row to stand for in this file, so the header cell "description" must not
    // come back as a value.
    EXPECT_EQ(core::fieldOfRow(p.app, path, "description", core::LastRow), "");
    EXPECT_FALSE(p.dialogs.pending());
}

TEST(CompareVals, FindsTheFirstRowOrAllRowsWithoutRegardToCase) {
    Program p;
    const std::string path = p.input("validmem.txt");
    writeBytes(path, "CertNo,PubName\r\nA1,Sun\r\nb7,Moon\r\nC3,Star\r\nB7,Sky\r\n");
    core::clsFileTransaction files(p.app);
    // With "One" the row found is the second element: B7 is first met on row 2, as "b7", and the
    // later match on row 4 is not reported.
    EXPECT_EQ(files.CompareVals(path, "CertNo", "B7", "One", ","), (Rows{1, 2, 0}));
    const Rows all = files.CompareVals(path, "CertNo", "b7", "All", ",");
    // With "All" the matching rows stand at the front and zeros fill the rest, up to the length of
    // the column array: five lines and the repeat make six.
    EXPECT_EQ(all, (Rows{2, 4, 0, 0, 0, 0}));
    EXPECT_EQ(files.RemoveZero(all, 0), (Rows{2, 4, 0}));
    // No match gives the same six elements, all zero, rather than an empty array, so callers must
    // test the values and not the size.
    EXPECT_EQ(files.CompareVals(path, "CertNo", "Z9", "One", ","), Rows(6, 0));
    EXPECT_EQ(files.CompareVals(path, "CertNo", "Z9", "All", ","), Rows(6, 0));
    EXPECT_EQ(files.CompareVals(path, "CertNo", "B7", "one", ","), Rows(6, 0)) << "the mode word is exact";
    EXPECT_EQ(files.CompareVals(path, "CertNo", "B7", "ALL", ","), Rows(6, 0));
    EXPECT_EQ(files.CompareVals(path, "CertNo", "B7 ", "One", ","), Rows(6, 0)) << "nothing is trimmed";
    EXPECT_EQ(files.CompareVals(path, "CertNo", "CertNo", "One", ","), Rows(6, 0)) << "the header is no row";

    writeBytes(path, "CertNo,PubName\r\n");
    // The column array is "CertNo" twice here. Its element 1 equals the value sought but is the
    // repeated header, so it must not be reported as row 1.
    EXPECT_EQ(files.CompareVals(path, "CertNo", "CertNo", "One", ","), Rows(2, 0));
    EXPECT_EQ(files.CompareVals(path, "CertNo", "CertNo", "All", ","), Rows(2, 0));
}

TEST(ListHelpers, UniqueValuesAndTheRemovalOfTrailingEntries) {
    Program p;
    core::clsFileTransaction files(p.app);
    // The result holds the values found and then two empty elements, 3 + 2 = 5 here. The "x" is
    // missing because the last element is taken for the repeated line of a column array.
    EXPECT_EQ(files.MakeUniqueVals({"A", "A", "b", "B", "c", "x"}), (Texts{"A", "b", "c", "", ""}))
        << "the last element is not looked at; b and B are one value, spelled as first met";
    EXPECT_EQ(files.MakeUniqueVals({"State", "Assam", "Assam", "Bihar", "Bihar"}),
              (Texts{"State", "Assam", "Bihar", "", ""}))
        << "a column array passed whole: its header first, its repeated last line ignored";
    // Equal values must stand side by side in the input, as in a sorted column: here the two runs
    // of "a" are both returned and "b" is not.
    EXPECT_EQ(files.MakeUniqueVals({"a", "b", "a", "z"}), (Texts{"a", "a", "", ""}))
        << "values that do not stand together are not made unique";
    EXPECT_EQ(files.MakeUniqueVals({"a", "", "b", "z"}), (Texts{"a", "", "b", ""}))
        << "an empty value forms a run of its own and the result has one empty element less";

    // The entries other than the given value are counted without the last element, and that number
    // sets the length; nothing is moved. Here "a" and "b" make 2, so elements 0 to 2 stay, the
    // inner blank among them, and one empty element follows.
    EXPECT_EQ(files.RemoveBlank({"a", "", "b", "c"}, ""), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(files.RemoveBlank({"a", "b", "NA", "na", "x"}, "Na"), (Texts{"a", "b", "NA", ""}))
        << "two values kept, so elements 0 to 2 and one empty element";
    // The two values that are not zero keep elements 0 to 2, so the zero between them stays in
    // place. This is a cut at the end, not a filter.
    EXPECT_EQ(files.RemoveZero({5, 0, 7, 0, 0}, 0), (Rows{5, 0, 7}));
    EXPECT_EQ(files.RemoveZero({3, 9, 9}, 9), (Rows{3, 9}));

    // A delimiter at the end yields a final empty element, whereas an empty text yields no element
    // at all.
    EXPECT_EQ(files.ArrString("a,,b,", ","), (Texts{"a", "", "b", ""}));
    EXPECT_EQ(files.ArrString("", ","), Texts{});
    EXPECT_EQ(files.ArrString("txtA##txtB", "##"), (Texts{"txtA", "txtB"}));
    EXPECT_EQ(files.FindFiles("anything"), "");
}

TEST(TextFiles, WholeFilesAndTheirFailures) {
    Program p;
    core::clsFileTransaction files(p.app);
    const std::string path = p.input("filepath.txt");
    EXPECT_FALSE(files.FileExists(path));
    files.CreateFile(path);
    EXPECT_TRUE(files.FileExists(path));
    EXPECT_EQ(files.GetFileContent(path), Texts{""}) << "an empty file gives one empty element";

    files.WriteToFile(path, "/home/member/out\r\nsecond");
    EXPECT_EQ(readBytes(path), "/home/member/out\r\nsecond") << "exactly the text, no line end added";
    // The content array ends with one empty element beyond the lines, even though the text has no
    // final line end. Code that counts lines must leave it out.
    EXPECT_EQ(files.GetFileContent(path), (Texts{"/home/member/out", "second", ""}));
    // The argument is UTF-8, where the accented letter takes two bytes; in the file it becomes the
    // single byte E9.
    files.WriteToFile(path, "Caf\xC3\xA9");
    EXPECT_EQ(readBytes(path), "Caf\xE9") << "written in the system's code page";
    files.CreateFile(path);
    EXPECT_EQ(readBytes(path), "") << "creating replaces the content";

    // WriteToFile needs a file that exists already and does not create one, so CreateFile has to
    // come first for a new path.
    EXPECT_THROW(files.WriteToFile(p.input("missing.txt"), "x"), platform::FileError) << "no box";
    EXPECT_FALSE(files.FileExists(p.input("missing.txt")));
    EXPECT_THROW(files.CreateFile(p.folder.path() + "/nofolder/x.txt"), platform::FileError);

    const std::string missing = p.input("Gridvals.txt");
    // This box lacks the "Error: " prefix of the reading methods, and no exception follows it, so
    // the caller is not told of the failure by the call itself.
    p.dialogs.expect("File not found " + missing, "Error", Icon::Critical);
    files.OpenFileForAppending(missing);  // reports and returns
    EXPECT_FALSE(files.FileExists(missing)) << "appending creates nothing";
    files.OpenFileForAppending(path);  // an existing file opens without a box
}

// The first line alone is read: what follows it, however long, is never
// looked at. A file that cannot be opened is told as for the whole file.
TEST(TextFiles, TheFirstLineAlone) {
    Program p;
    core::clsFileTransaction files(p.app);
    const std::string path = p.input("filepath.txt");
    const std::string longLine(2 * platform::TextReader::kMaxLine, 'a');  // 2 MB
    // An empty file or an empty first line gives an empty text, not an error. The long second
    // line, which makes GetFileContent throw, does no harm here.
    const struct {
        std::string content, first;
    } cases[] = {
        {"", ""},
        {"\r\n/home/member/out", ""},
        {"/home/member/out", "/home/member/out"},
        {"/home/member/out\r\nsecond\r\n", "/home/member/out"},
        {"/home/member/out\n" + longLine + "\r\n", "/home/member/out"},
        {"/home/member/out\r\n" + longLine, "/home/member/out"},
        {"Caf\xE9\r\n", "Caf\xC3\xA9"},
    };
    for (const auto& c : cases) {
        writeBytes(path, c.content);
        // The message is cut to 40 characters so that a failure does not print a 2 MB line.
        EXPECT_EQ(files.GetFirstLine(path), c.first) << c.content.substr(0, 40);
    }
    EXPECT_FALSE(p.dialogs.pending());
    const std::string missing = p.input("missing.txt");
    p.dialogs.expect("Error: File not found " + missing, "Error", Icon::Critical);
    EXPECT_THROW(files.GetFirstLine(missing), platform::FileError);
}

// An index of -1 marks a control that stands alone, while the two txtQty boxes share a name and
// are told apart by 0 and 1. The text boxes start with some text, so that emptying one can be
// seen.
const ControlSpec kHeaderPlan[] = {
    {Kind::TextBox, "txt_RNI", -1, "", 0, 0, 1000, 285, "RNI-1"},
    {Kind::TextBox, "dispfreq", -1, "", 0, 300, 1000, 285, "Daily"},
    {Kind::TextBox, "txt_address", -1, "", 0, 600, 1000, 285, "Street 1"},
    {Kind::TextBox, "txt_established", -1, "", 0, 900, 1000, 285, "1950"},
    {Kind::TextBox, "txtAddress1", -1, "", 0, 1200, 1000, 285, "Town"},
    {Kind::TextBox, "TXT_RNI", -1, "", 0, 1500, 1000, 285, "other case"},
    {Kind::TextBox, "txtQty", 0, "", 0, 1800, 1000, 285, "12"},
    {Kind::TextBox, "txtQty", 1, "", 0, 2100, 1000, 285, "13"},
    {Kind::Label, "lblKeep", -1, "", 0, 2400, 1000, 285, "label"},
};

TEST(ResetForm, EmptiesEveryTextBoxButTheFiveFixedOnes) {
    Program p;
    Form f(p.app, "FRMNP2");
    f.build(kHeaderPlan);
    core::clsFileTransaction(p.app).ResetForm(f);
    for (const char* kept : {"txt_RNI", "dispfreq", "txt_address", "txt_established", "txtAddress1"})
        EXPECT_NE(f.control<TextBox>(kept).text(), "") << kept;
    // TXT_RNI differs from the kept txt_RNI in case alone and is emptied. Changing the case of a
    // kept box's name on a form would thus lose its protection.
    EXPECT_EQ(f.control<TextBox>("TXT_RNI").text(), "") << "names are compared exactly";
    EXPECT_EQ(f.control<TextBox>("txtQty", 0).text(), "");
    EXPECT_EQ(f.control<TextBox>("txtQty", 1).text(), "");
    EXPECT_EQ(f.control<Label>("lblKeep").caption(), "label");
}

TEST(FillVals, WritesTheColumnReadLastIntoAListOrAGridColumn) {
    Program p;
    const std::string path = p.input("AreaMstUS.txt");
    writeBytes(path, "State\r\nAlaska\r\nIowa\r\nOhio\r\n");
    Form f(p.app, "frmFill");
    static const ControlSpec plan[] = {
        {Kind::ComboBox, "cmbState", -1, "", 0, 0, 2000, 315, ""},
        {Kind::Grid, "grd", -1, "", 0, 400, 4000, 2000, "", "rows=2;cols=2"},
    };
    f.build(plan);
    core::clsFileTransaction files(p.app);
    // FillVals takes no path or column name: it writes what the last fillarray on the same object
    // read. The read must therefore come first and on this very object.
    files.fillarray(path, "State", ",");
    files.FillVals(f, "cmbState", "list", 0);
    auto& combo = f.control<ComboBox>("cmbState");
    // The list leaves out the header but takes the repeated last line: Alaska, Iowa, Ohio, Ohio.
    ASSERT_EQ(combo.listCount(), 4);
    EXPECT_EQ(combo.list(0), "Alaska");
    EXPECT_EQ(combo.list(3), "Ohio");
    // The grid was built with 2 columns, so writing column 2, counted from 0, makes it grow to 3.
    // Here the header goes into row 0 and the repeated line is left out, which gives 4 rows.
    files.FillVals(f, "grd", "grid", 2);
    auto& g = f.control<Grid>("grd");
    EXPECT_EQ(g.cols(), 3);
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(g.textMatrix(0, 2), "State");
    EXPECT_EQ(g.textMatrix(3, 2), "Ohio");
}

// A grid takes a row for every line of the file, header included: a file of
// more lines than a grid holds (32,767 rows, 262,144 cells) is damaged, and
// refused with the box that names it; the grid stays as it was.
TEST(FillVals, AFileOfMoreLinesThanAGridHoldsIsRefusedWithItsBox) {
    // The first pair stands on either side of the row limit. The second pair tests the cell limit:
    // column 11 means 12 columns, and 21,845 x 12 = 262,140 fits, while 21,846 x 12 = 262,152 does
    // not.
    const struct {
        int lines;  // the header's included
        int colNum;
        bool refused;
    } cases[] = {{32'767, 2, false}, {32'768, 2, true}, {21'845, 11, false}, {21'846, 11, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines into column " + std::to_string(c.colNum));
        Program p;
        const std::string path = p.input("AreaMstUS.txt");
        std::string bytes = "State\r\n";
        // Counting starts at 1 because the header is already the first line, so the file has
        // exactly c.lines lines.
        for (int i = 1; i < c.lines; ++i) bytes += "S" + std::to_string(i) + "\r\n";
        writeBytes(path, bytes);
        Form f(p.app, "frmFill");
        static const ControlSpec plan[] = {{Kind::Grid, "grd", -1, "", 0, 400, 4000, 2000, "", "rows=2;cols=2"}};
        f.build(plan);
        auto& g = f.control<Grid>("grd");
        core::clsFileTransaction files(p.app);
        // No box is expected yet: reading so long a file succeeds, and the refusal belongs to
        // FillVals.
        files.fillarray(path, "State", ",");
        if (!c.refused) {
            files.FillVals(f, "grd", "grid", c.colNum);
            EXPECT_EQ(g.rows(), c.lines);
            EXPECT_EQ(g.cols(), c.colNum + 1);
            continue;
        }
        p.dialogs.expect("Error: Subscript out of range " + path, "Error", Icon::Critical);
        try {
            files.FillVals(f, "grd", "grid", c.colNum);
            ADD_FAILURE() << "the file is refused";
        } catch (const core::ColumnError& e) {
            EXPECT_TRUE(e.shown()) << "its box has been shown";
        }
        EXPECT_FALSE(p.dialogs.pending());
        // The size is still the 2 by 2 of the plan, so a refused file leaves no half-grown grid
        // behind.
        EXPECT_EQ(g.rows(), 2);
        EXPECT_EQ(g.cols(), 2);
    }
}

}  // namespace
