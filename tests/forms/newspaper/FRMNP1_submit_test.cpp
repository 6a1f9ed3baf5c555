// Submit on page 1 (a circulation other than the average): the record with
// page 1's fields for either half-year and its path shown before it is
// written, the PDF copy, the move to the facsimile form, and a refused page.
#include <regex>

#include "newspaper_test_util.h"
#include "support/sharemount.h"

namespace newspapertest {
namespace {

class Page1Submit : public ::testing::Test {
protected:
    Program p;
    FRMNP1* one = nullptr;

    void open(const std::string& circulation) {
        one = &p.openThroughLauncher();
        one->lblCirculationSel.setCaption(circulation);
        t::choose(one->cmbPrinterName, "Kapoor Iyer and Co - Pune");
        for (int r = 0; r < 6; ++r) {
            t::type(*one->txt7[r], std::to_string(1000 * (r + 1)));
            t::type(*one->txt8[r], "28");
        }
        run(p, [&] { one->wdaySubmit.setVisible(true); });
    }
    std::string record() const { return p.out + "/" + one->FileKey() + "NPyellow.htm"; }
    std::string submitted() {
        p.dialogs.expect(record(), "prjVLM", Icon::None);
        p.dialogs.expect("Print file saved as " + p.out + "/" + one->FileKey() + "NPYellow.pdf", "prjVLM",
                         Icon::None);
        run(p, [&] { t::click(one->wdaySubmit); });
        return readBytes(record());
    }
};

TEST_F(Page1Submit, SundayWritesFortyFieldsForTheSecondHalfAndMovesOnToTheFacsimileForm) {
    open("Sunday");
    const std::string text = submitted();
    EXPECT_NE(text.find("Note : Please send this file to the velmora.</b>"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 9), "</FORM>\r\n");
    const std::regex input("<input ");
    EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), input), std::sregex_iterator()), 40);
    for (const std::string piece : {
             "<input type=hidden name=splday value=\"7\">",
             "<input type=hidden name=jun1 value=0><input type=hidden name=jul1 value=\"28\">",
             "<input type=hidden name=tot3 value=\"168\"><input type=hidden name=tot2 value=0>"
             "<input type=hidden name=tot4 value=\"",
         })
        EXPECT_NE(text.find(piece), std::string::npos) << piece;
    EXPECT_TRUE(fs::exists(p.input(one->FileKey() + "NPtemp1.txt")));
    EXPECT_TRUE(p.shown("facsimile"));
    EXPECT_FALSE(p.shown("FRMNP1"));
}

// A member carries the return to the organisation on a USB stick: an output
// folder that keeps every file 0600 (or 0700) and will not change a mode. The
// submission writes its record and its PDF copy there whole, with nothing
// beside them, and moves on.
class Page1SubmitOnAStick : public Page1Submit {
protected:
    vlmtest::TempFolder source{"stick"}, images{"images"};
    void submitsWhole(const vlmtest::ShareMount& stick) {
        if (!stick.available()) GTEST_SKIP() << stick.why();
        open("Sunday");
        const std::string text = submitted();
        EXPECT_TRUE(text.ends_with("</FORM>\r\n"));
        const std::string pdf = readBytes(p.out + "/" + one->FileKey() + "NPYellow.pdf");
        EXPECT_TRUE(pdf.starts_with("%PDF-") && pdf.find("%%EOF", pdf.size() - 8) != std::string::npos);
        Strings names;
        for (const auto& e : fs::directory_iterator(p.out)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (Strings{one->FileKey() + "NPYellow.pdf", one->FileKey() + "NPyellow.htm"}));
        EXPECT_TRUE(p.shown("facsimile"));
    }
};

TEST_F(Page1SubmitOnAStick, FilesKept0600WithChmodRefused) {
    submitsWhole(vlmtest::ShareMount(source.path(), p.out, "perms=0600,chmod-deny"));
}

TEST_F(Page1SubmitOnAStick, AFatImage) { submitsWhole(vlmtest::FatImage(images.path() + "/stick.img", p.out)); }

// "Print file saved as" comes once the record and the copy are in place and
// the output folder is free: another copy of the program saves there meanwhile.
TEST_F(Page1Submit, ThePrintFileBoxLeavesTheOutputFolderFree) {
    open("Sunday");
    p.dialogs.atBox("Print file saved as", [&] {
        EXPECT_TRUE(fs::exists(record()));
        EXPECT_TRUE(vlmtest::anotherCopySaves(p.out));
    });
    submitted();
    EXPECT_TRUE(p.dialogs.probed());
}

TEST_F(Page1Submit, TheFirstHalfYearWhenThePeriodBeginsWithJanInAnyLetterCase) {
    const std::pair<const char*, bool> cases[] = {
        {"January-June 2027", true}, {"JANUARY-JUNE 2027", true}, {"July-December 2027", false}};
    for (const auto& [description, first] : cases) {
        const std::string volumes = readBytes(p.input("volume.txt"));
        writeBytes(p.input("volume.txt"), volumes + "2027-1," + description + ",15/07/2027\r\n");
        open("Monday");
        const std::string text = submitted();
        EXPECT_NE(text.find("name=splday value=\"1\">"), std::string::npos);
        EXPECT_NE(text.find("name=vol value=\"2027-1\">"), std::string::npos);
        const std::string firstHalf = "<input type=hidden name=jan value=\"1000\">";
        EXPECT_EQ(text.find(firstHalf) != std::string::npos, first) << description;
        EXPECT_EQ(text.find("name=tot2 value=\"168\"><input type=hidden name=tot3 value=0>") != std::string::npos,
                  first)
            << description;
        writeBytes(p.input("volume.txt"), volumes);
        p.start();
    }
}

TEST_F(Page1Submit, AnEmptyPeriodIsRefusedAndNothingIsWritten) {
    one = &p.openThroughLauncher();
    one->lblCirculationSel.setCaption("Weekday");
    t::choose(one->cmbPrinterName, "Kapoor Iyer and Co - Pune");
    run(p, [&] { one->wdaySubmit.setVisible(true); });
    p.dialogs.expect("Please enter value for atleast 1 month", "prjVLM", Icon::None);
    run(p, [&] { t::click(one->wdaySubmit); });
    EXPECT_FALSE(fs::exists(record()));
    EXPECT_TRUE(p.shown("FRMNP1"));
}

}  // namespace
}  // namespace newspapertest
