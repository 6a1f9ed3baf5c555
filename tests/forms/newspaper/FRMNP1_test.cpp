// Page 1 of the newspaper certificate: what the launcher writes into it, the
// month captions, the auditor list and lookup, the combined-form mode, the
// totals and averages of items 7 to 9, and the scroll bar.
#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

// The current period's description becomes `description`.
void setPeriod(Program& p, const std::string& description) {
    writeBytes(p.input("volume.txt"), "volume,description,pwdate\r\n2027-1," + description + ",15/07/2027\r\n");
}

TEST(Page1, TheLauncherFillsTheHeaderAndTheMonthsFollowThePeriod) {
    Program p;
    auto& f = p.openThroughLauncher();
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.caption(), "Certificate");
    EXPECT_EQ(f.FileKey(), kKey);
    EXPECT_EQ(f.lblPublicationName6.caption(), "Morning Meridian");
    EXPECT_EQ(f.txt_address.text(), "Meridian Newsprint and Publishing Ltd., Lucknow");
    EXPECT_EQ(f.lbl_pub_form.caption(), "Lucknow");
    EXPECT_TRUE(f.pb_next.visible());
    EXPECT_FALSE(f.wdaySubmit.visible());
    for (int n = 1; n <= 6; ++n)
        for (const char* item : {"lbl_7_", "lbl_8_", "lbl_9_"})
            EXPECT_EQ(f.control<ui::Label>(item + std::to_string(n)).caption(),
                      (Strings{"July", "August", "September", "October", "November", "December"}[n - 1]));

    // A description that begins with "Jan", in any letter case, gives the first half-year.
    const struct {
        const char* description;
        const char* first;
    } cases[] = {{"Jan-Jun 2027", "January"},
                 {"January 2027 to June 2027", "January"},
                 {"jan-jun 2027", "January"},
                 {"JANUARY-JUNE 2027", "January"},
                 {"July-December 2026", "July"}};
    for (const auto& c : cases) {
        Program q;
        setPeriod(q, c.description);
        auto& g = q.page1();
        EXPECT_EQ(g.lbl8Month[0]->caption(), c.first) << c.description;
        EXPECT_EQ(g.control<ui::Label>("lbl_9_6").caption(), std::string(c.first) == "July" ? "December" : "June");
    }
}

TEST(Page1, WithoutThePeriodListTheCaptionsStayAsDesigned) {
    Program p;
    fs::remove(p.input("volume.txt"));
    p.dialogs.expect("Error: File not found " + p.input("volume.txt"), "Error", Icon::Critical);
    auto& f = p.page1();
    EXPECT_EQ(f.control<ui::Label>("lbl_7_1").caption(), "Jan");
    EXPECT_EQ(f.lbl8Month[0]->caption(), "Label2");
}

TEST(Page1, TheAuditorListAndItsLookup) {
    Program p;
    auto& f = p.openThroughLauncher();
    ASSERT_EQ(f.cmbPrinterName.listCount(), 10);
    EXPECT_EQ(f.cmbPrinterName.list(0), "Select an Auditor");
    EXPECT_EQ(f.cmbPrinterName.list(2), "Kapoor Iyer and Co - Pune");
    EXPECT_EQ(f.cmbPrinterName.text(), "Select an Auditor");
    EXPECT_EQ(f.lblCityAud.caption(), "");  // the restore's reset

    // Choosing shows nothing yet; leaving the list looks the auditor up.
    t::choose(f.cmbPrinterName, 2);
    EXPECT_EQ(f.txtPrinterAdd.caption(), "");
    t::focus(f.Txt_remark);
    EXPECT_EQ(f.txtPrinterAdd.caption(), "12 Prabhat Road Lane 4 Erandwane Pune - 411004");
    EXPECT_EQ(f.lblAddAud.caption(), "Kapoor Iyer and Co");
    EXPECT_EQ(f.lblCityAud.caption(), "Pune");

    // Back to the prompt: the message, the focus stays, the earlier auditor stays.
    t::choose(f.cmbPrinterName, 0);
    p.dialogs.expect("Please select Auditor", "Select Auditor", Icon::Information);
    t::focus(f.Txt_remark);
    EXPECT_EQ(p.app().focused(), &f.cmbPrinterName);
    EXPECT_EQ(f.lblAddAud.caption(), "Kapoor Iyer and Co");
    EXPECT_EQ(f.txtPrinterAdd.caption(), "12 Prabhat Road Lane 4 Erandwane Pune - 411004");
}

TEST(Page1, TwoEqualAuditorRowsBothListedTheLaterAddressShown) {
    Program p;
    vlmtest::writeBytes(p.input("apraudit.txt"),
                        "Company#City#Ad1#Ad2#Ad3#pin#AuditCode#RecType\r\n"
                        "Shah - Rao#Nagpur#1 Road#A#B#440001#AU1#F\r\n"
                        "Shah - Rao#Nagpur#2 Road#C#D#440002#AU2#F\r\n");
    auto& f = p.page1();
    p.app().dispatch([&] { f.show(); });
    ASSERT_EQ(f.cmbPrinterName.listCount(), 3);
    t::choose(f.cmbPrinterName, 1);
    t::focus(f.Txt_remark);
    EXPECT_EQ(f.txtPrinterAdd.caption(), "2 Road C D Nagpur - 440002");
    // A company holding " - ": only the part before it is the company.
    EXPECT_EQ(f.lblAddAud.caption(), "Shah");
    EXPECT_EQ(f.lblCityAud.caption(), "Rao");
}

TEST(Page1, TheYearOfEstablishmentIsChecked) {
    Program p;
    auto& f = p.openThroughLauncher();
    const struct {
        const char* typed;
        const char* message;  // nullptr: accepted
        const char* title;
        Icon icon;
    } cases[] = {{"1978", nullptr, nullptr, Icon::None},
                 {"NIL", nullptr, nullptr, Icon::None},
                 {"19a8", "Please enter numerical values", "Numerical Values", Icon::Exclamation},
                 {"-197", "Please enter positive values greater than 0", "Values", Icon::Information}};
    for (const auto& c : cases) {
        t::type(f.txt_established, c.typed);
        if (c.message) p.dialogs.expect(c.message, c.title, c.icon);
        t::focus(f.Txt_remark);
        EXPECT_EQ(f.txt_established.text(), c.message ? "" : c.typed) << c.typed;
    }
}

TEST(Page1, TotalsWhenABoxIsLeftAndAveragesWhenAsked) {
    Program p;
    auto& f = p.openThroughLauncher();
    // Circulation and days per row; the monthly averages round halves to the even neighbour.
    const char* rows[6][2] = {{"5", "2"}, {"7", "2"}, {"50", "20"}, {"1000", "30"}, {"300", "0"}, {"100.5", "10"}};
    for (int r = 0; r < 6; ++r) {
        t::type(*f.txt7[r], rows[r][0]);
        t::type(*f.txt8[r], rows[r][1]);
    }
    t::focus(f.Txt_remark);
    EXPECT_EQ(f.lbl_7_total.caption(), "1462.5");
    EXPECT_EQ(f.lbl_8_total.caption(), "64");
    // Leaving a box computes no average.
    EXPECT_EQ(f.lbl9[0]->caption(), "0");

    run(p, [&] { f.avg_calculate(); });
    Strings averages;
    for (const ui::Label* l : f.lbl9) averages.push_back(l->caption());
    EXPECT_EQ(averages, (Strings{"2", "4", "2", "33", "0", "10"}));
    // The period average is the total over the total days, 300 copies without days included.
    EXPECT_EQ(f.lbl_total.caption(), "23");

    // Entering a box empties a figure that reads as 0; leaving an empty circulation box writes "0".
    t::type(*f.txt7[4], "NIL");
    t::focus(f.Txt_remark);
    EXPECT_EQ(f.txt7[4]->text(), "NIL");
    t::focus(*f.txt7[4]);
    EXPECT_EQ(f.txt7[4]->text(), "");
    t::focus(f.Txt_remark);
    EXPECT_EQ(f.txt7[4]->text(), "0");
    // A days box left while its row's circulation is "0" becomes "0"; a refused one too.
    t::type(*f.txt8[4], "12");
    t::focus(f.Txt_remark);
    EXPECT_EQ(f.txt8[4]->text(), "0");
    p.dialogs.expect("Please enter positive values greater than 0", "Values", Icon::Information);
    t::type(*f.txt8[0], "-3");
    t::focus(f.Txt_remark);
    // The box took "0" and then the focus back, whose entry empties a "0".
    EXPECT_EQ(f.txt8[0]->text(), "");
    EXPECT_EQ(p.app().focused(), f.txt8[0]);
    p.dialogs.expect("Please enter positive values greater than 0", "Values", Icon::Information);
    t::type(*f.txt7[0], "-3");
    t::focus(f.Txt_remark);
    EXPECT_EQ(f.txt7[0]->text(), "");
}

TEST(Page1, ACombinedFormTypesItem9AndAnOrdinaryOneAfterItCalculatesAgain) {
    Program p;
    auto& f = p.openThroughLauncher("1003", "Lucknow", 2);  // Combined Form for Printing Centers
    ASSERT_TRUE(f.combined());
    EXPECT_FALSE(f.pb_calculate.visible());
    EXPECT_TRUE(f.txt9[0]->visible());
    EXPECT_FALSE(f.lbl9[0]->visible());
    t::type(*f.txt7[0], "900");
    t::type(*f.txt9[0], "31");
    t::focus(f.Txt_remark);
    EXPECT_EQ(f.lbl9[0]->caption(), "31");
    EXPECT_FALSE(f.lbl_total.visible());
    t::type(f.caltot9txt, "30");
    t::focus(f.Txt_remark);
    EXPECT_EQ(f.lbl_total.caption(), "30");
    run(p, [&] { f.avg_calculate(); });  // changes nothing in a combined form
    EXPECT_EQ(f.lbl9[0]->caption(), "31");
    EXPECT_EQ(f.lbl_total.caption(), "30");

    // The next certificate of the run is an ordinary one; the typed entries are not kept.
    p.dialogs.expect("Do you want to save the form", "Save", Icon::None, ui::Answer::No);
    auto& g = p.openThroughLauncher("1003", "Lucknow", 0);
    ASSERT_EQ(&g, &f);
    EXPECT_TRUE(f.pb_calculate.visible());
    EXPECT_FALSE(f.txt9[0]->visible());
    EXPECT_TRUE(f.lbl9[0]->visible());
    EXPECT_TRUE(f.lbl_total.visible());
    EXPECT_FALSE(f.caltot9txt.visible());
}

TEST(Page1, TheScrollBarMovesTheBody) {
    Program p;
    auto& f = p.openThroughLauncher();
    EXPECT_EQ(f.VScroll1.min(), -1290);
    EXPECT_EQ(f.VScroll1.max(), 12000);
    EXPECT_EQ(f.Frame2.top(), 2040);
    t::scroll(f.VScroll1, 9900);
    EXPECT_EQ(f.Frame2.top(), 1920 - 9900);
    t::scroll(f.VScroll1, -1290);
    EXPECT_EQ(f.Frame2.top(), 3210);
}

// Each page's bar starts where it holds the panel at its planned place, so the
// first step of the bar moves the panel by that step and no more.
TEST(Pages, TheFirstStepOfAPagesScrollBarMovesItsPanelByThatStep) {
    Program p;
    p.openThroughLauncher();
    struct Page {
        const char* name;
        ui::ScrollBar& bar;
        ui::Frame& panel;
        double planned;
    };
    const Page pages[] = {
        {"FRMNP1", p.page1().VScroll1, p.page1().Frame2, 2040}, {"FRMNP2", p.page2().VScroll1, p.page2().Frame1, 120},
        {"FRMNP3", p.page3().VScroll1, p.page3().Frame1, 120},  {"FRMNP4", p.page4().VScroll1, p.page4().Frame1, 120},
        {"FRMNP5", p.page5().VScroll1, p.page5().Frame1, 120},  {"FRMNP6", p.page6().VScroll1, p.page6().Frame1, 120},
        {"FRMNP7", p.page7().VScroll1, p.page7().Frame1, 0},    {"FRMNP71", p.page71().VScroll1, p.page71().Frame1, 0},
    };
    for (const Page& page : pages) {
        EXPECT_EQ(page.panel.top(), page.planned) << page.name;
        p.app().dispatch([&] { page.bar.form().show(); });
        t::scroll(page.bar, page.bar.value() + page.bar.smallChange());
        EXPECT_EQ(page.panel.top(), page.planned - page.bar.smallChange()) << page.name;
    }
}

}  // namespace
}  // namespace newspapertest
