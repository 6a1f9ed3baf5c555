// The launcher opening a newspaper certificate while the newspaper pages hold
// typed work not yet saved: one question before the restore starts the pages
// afresh; Yes saves each page that holds changes under the earlier header as
// its own save does, No forgets them, and a save that fails hands nothing over.
#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

const char* const kSaveQuestion = "Do you want to save the form";
const std::string kRecord1 = kKey + "NPtemp1.txt";
const std::string kRecord2 = kKey + "NPtemp2.txt";

// 1003 opened, an entry typed on page 1 and a band and a list row on page 2.
FRMNP1& typeEntries(Program& p) {
    FRMNP1& one = p.openThroughLauncher();
    t::type(one.txt_RNI, "UPHIN/1978/0042");
    FRMNP2& two = p.page2();
    p.app().dispatch([&] { two.show(); });
    t::type(two.txt_101_single, "40");
    t::type(two.txt_10_single1, "120");
    t::type(two.txt_10_single2, "5");
    t::click(two.pb_add1);
    EXPECT_EQ(rows(two.listview1), Strings{"1:120:5"});
    return one;
}

struct HeldWork : ::testing::Test {
    Program p;
};

TEST_F(HeldWork, YesSavesThePagesUnderTheEarlierCertificateWhichComesBackAsSaved) {
    FRMNP1& one = typeEntries(p);
    p.dialogs.expect(kSaveQuestion, "Save", Icon::None, ui::Answer::Yes);
    p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
    p.openThroughLauncher("1005", "Kolkata", 0, "Average");
    EXPECT_EQ(one.lblCertNum.caption(), "1005");
    EXPECT_EQ(one.txt_RNI.text(), "");
    EXPECT_EQ(p.page2().txt_101_single.text(), "");
    EXPECT_TRUE(rows(p.page2().listview1).empty());

    // The same entries saved by the pages' own Partial Save in another
    // installation: the same bytes.
    Program own;
    FRMNP1& ownOne = typeEntries(own);
    own.dialogs.expect();
    t::click(own.page2().pb_partial_save);
    own.app().dispatch([&] { ownOne.show(); });
    own.dialogs.expect();
    t::click(ownOne.pb_partial_save);
    for (const std::string& record : {kRecord1, kRecord2, kKey + "NP2_flex1.txt"})
        EXPECT_EQ(readBytes(p.input(record)), readBytes(own.input(record))) << record;

    // 1003 again, nothing changed since: no question, and the pages hold what was
    // saved.
    p.openThroughLauncher();
    EXPECT_EQ(one.txt_RNI.text(), "UPHIN/1978/0042");
    EXPECT_EQ(p.page2().txt_101_single.text(), "40");
    EXPECT_EQ(rows(p.page2().listview1), Strings{"1:120:5"});
}

TEST_F(HeldWork, NoForgetsTheTypedWorkAndTheSameCertificateOpensAsSaved) {
    p.page1Record();
    FRMNP1& one = p.openThroughLauncher();
    const std::string remark = one.Txt_remark.text();
    t::type(one.Txt_remark, "typed, never saved");
    p.dialogs.expect(kSaveQuestion, "Save", Icon::None, ui::Answer::No);
    p.openThroughLauncher();
    EXPECT_EQ(one.Txt_remark.text(), remark);
    EXPECT_EQ(readBytes(p.input(kRecord1)), readBytes(vlmtest::fixturePath("newspaper/NPtemp1.txt")));
    EXPECT_FALSE(fs::exists(p.input(kRecord2)));
    // The work is settled: the next opening asks nothing.
    p.openThroughLauncher("1005", "Kolkata", 0, "Average");
    EXPECT_EQ(one.lblCertNum.caption(), "1005");
}

TEST_F(HeldWork, ASaveThatFailsHandsNothingOver) {
    FRMNP1& one = typeEntries(p);
    {
        const WritesFail writesFail;
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, ui::Answer::Yes);
        p.dialogs.expect();  // the failed write
        p.openThroughLauncher("1005", "Kolkata", 0, "Average");
    }

    EXPECT_EQ(p.dialogs.last().title, "Error");
    EXPECT_EQ(one.lblCertNum.caption(), "1003");
    EXPECT_EQ(one.txt_RNI.text(), "UPHIN/1978/0042");
    EXPECT_EQ(p.page2().txt_101_single.text(), "40");
    EXPECT_FALSE(fs::exists(p.input(kRecord1)));
}

}  // namespace
}  // namespace newspapertest
