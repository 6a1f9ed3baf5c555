// The launcher opening a newspaper certificate while the newspaper pages hold
// typed work not yet saved: before the restore starts the pages afresh, one
// question for each page that holds changes, in page order, with that page in
// front; Yes saves the page under the earlier header as its own save does, No
// forgets its changes, and a save that fails hands nothing over;
// the same for page 7-1 handing the return to the closing forms.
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
    p.dialogs.watch(p.app());
    for (int page = 1; page <= 2; ++page) {
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, ui::Answer::Yes);
        p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
    }
    p.openThroughLauncher("1005", "Kolkata", 0, "Average");
    EXPECT_FALSE(p.dialogs.pending());
    std::vector<std::string> inFront;
    for (const t::Box& b : p.dialogs.boxes()) inFront.push_back(b.activeForm);
    EXPECT_EQ(inFront, (Strings{"FRMNP1", "FRMNP1", "FRMNP2", "FRMNP2"})) << "each page in front for its question";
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

// A page that binds a Load handler of its own.
struct PageWithOwnLoad : forms::FRMNP2 {
    explicit PageWithOwnLoad(ui::Application& app) : FRMNP2(app) {
        Load = [this] { ++loads; };
    }
    int loads = 0;
};

TEST_F(HeldWork, APageWithItsOwnLoadHandlerKeepsItAndStillAsksAboutTypedWork) {
    p.app().registerForm<PageWithOwnLoad>("FRMNP2");
    FRMNP1& one = p.openThroughLauncher();
    FRMNP2& two = p.page2();
    EXPECT_EQ(dynamic_cast<PageWithOwnLoad&>(two).loads, 1);
    p.app().dispatch([&] { two.show(); });
    t::type(two.txt_101_single, "40");
    p.dialogs.expect(kSaveQuestion, "Save", Icon::None, ui::Answer::No);
    p.openThroughLauncher("1005", "Kolkata", 0, "Average");
    EXPECT_EQ(one.lblCertNum.caption(), "1005");
    EXPECT_EQ(two.txt_101_single.text(), "");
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

// Page 7-1's Submit answered No: the PDF copy, then the hand-over to the
// closing forms (whose question, if any, `then` answers).
void submitPage71(Program& p, const std::function<void()>& then = {}) {
    // Page 1's Next asked for an approved auditor before the later pages.
    p.page1().cmbPrinterName.setText("Kapoor Iyer and Co - Pune");
    run(p, [&] { p.page71().show(); });
    p.dialogs.expect("Do you want to SAVE", "prjVLM", Icon::None, ui::Answer::No);
    p.dialogs.expect();  // the PDF copy's path
    p.dialogs.expect("Procesing Complete!", "prjVLM", Icon::None);
    if (then) then();
    run(p, [&] { t::click(p.page71().pb_submit); });
}

// A closing form of 1003 holding typing, another edition opened: asked at
// the hand-over; a save that fails keeps every form as it stood.
TEST(HandOverToAnotherEdition, AClosingFormWhoseEarlierWorkCannotBeSavedStopsTheHandOver) {
    const struct {
        const char* holder;  // holds 1003's unsaved work
        const char* other;   // the other form of the road
        const char* box;
        int index;
        const char* saved;  // a file its save writes
    } cases[] = {
        {"frmauditorNP", "frmDistributionCenter", "txtWastagePer", -1, "frmauditorNPLabels.txt"},
        {"frmDistributionCenter", "frmauditorNP", "txtName", 0, "NPdistcenternp.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holder);
        Program p;
        p.openThroughLauncher();
        submitPage71(p);  // 1003 goes on to the closing forms
        ui::Form& holder = *p.app().formByName(c.holder);
        run(p, [&] { holder.show(); });
        auto& box = c.index < 0 ? holder.control<ui::TextBox>(c.box) : holder.control<ui::TextBox>(c.box, c.index);
        t::type(box, "2.5");
        const std::string blocked = p.input(kKey + c.saved);
        fs::create_directories(blocked);  // the save cannot write its file

        // Opening another edition asks about the closing form, which its road
        // reuses, at the hand-over itself, as it asks about the pages: its save
        // failing stops the hand-over before any form moves.
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, ui::Answer::Yes);
        p.dialogs.expect();  // the failed save
        p.openThroughLauncher("1005", "Kolkata", 0, "Average");
        EXPECT_EQ(p.dialogs.last().title, "Error");
        EXPECT_EQ(p.page1().lblCertNum.caption(), "1003");
        ASSERT_EQ(p.app().loadedForm(c.holder), &holder);
        EXPECT_EQ(holder.control<ui::Label>("lblCertNum").caption(), "1003");
        EXPECT_EQ(box.text(), "2.5");
        if (ui::Form* other = p.app().loadedForm(c.other)) {
            EXPECT_EQ(other->control<ui::Label>("lblCertNum").caption(), "1003");
        }

        // The fault cleared, the next opening saves it and the closing forms
        // go; page 7-1's Submit then hands 1005 to both, asking nothing.
        fs::remove(blocked);
        p.dialogs.expect(kSaveQuestion, "Save", Icon::None, ui::Answer::Yes);
        p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
        p.openThroughLauncher("1005", "Kolkata", 0, "Average");
        EXPECT_EQ(p.page1().lblCertNum.caption(), "1005");
        EXPECT_EQ(p.app().loadedForm(c.holder), nullptr);
        submitPage71(p);
        EXPECT_TRUE(fs::exists(p.input(kKey + c.saved)));
        EXPECT_TRUE(p.shown("facsimile"));
        EXPECT_EQ(p.app().loadedForm("FRMNP71"), nullptr);
        for (const char* name : {c.holder, c.other})
            EXPECT_EQ(p.app().formByName(name)->control<ui::Label>("lblCertNum").caption(), "1005") << name;
        EXPECT_FALSE(p.dialogs.pending());
    }
}

}  // namespace
}  // namespace newspapertest
