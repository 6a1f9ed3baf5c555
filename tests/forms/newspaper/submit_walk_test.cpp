// The newspaper road as a member drives it, from the Yellow Form menu and the
// certificate dialog to the annexure to the incoming certificate: the sample
// newspaper for the average through pages 1 to 7-1 and Submit, and for "Sunday"
// through page 1's Submit; then the facsimile copies order, the distribution
// centres and the auditor's certificate. Every
// record and document written on the way compared byte for byte, the PDF copies
// through the PDF tools. A circulation "N.A." kept out of the file names, and an
// output folder that runs out of room during Submit.
#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "forms/closing/facsimile.h"
#include "forms/closing/frmDistributionCenter.h"
#include "forms/closing/frmYellow3.h"
#include "forms/closing/frmauditorNP.h"
#include "forms/common/logo.h"
#include "newspaper_test_util.h"
#include "platform/programs.h"
#include "shell/frmAcceptVals.h"
#include "shell/frmForYellow.h"
#include "shell/frmMainmdi.h"
#include "support/pdflayout.h"
#include "support/pdftools.h"
#include "support/smallfs.h"

namespace newspapertest {
namespace {

using forms::facsimile;
using forms::frmDistributionCenter;
using forms::frmauditorNP;
using forms::frmYellow3;
using Set = std::set<std::string>;

// What follows the key in the name of each file that the road writes (the
// printable page of the distribution centres puts "dc-" before the key).
std::string fixture(const std::string& walk, const std::string& name) {
    return vlmtest::fixturePath("newspaper/road/" + walk + "/" + name);
}

// The files of a folder whose names begin with `prefix`.
Set filesIn(const std::string& folder, const std::string& prefix = "") {
    Set out;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) == 0) out.insert(name);
    }
    return out;
}

bool toolsThere() {
    const std::string path = platform::systemSearchPath();
    return !platform::findProgram("qpdf", path).empty() && !platform::findProgram("pdftotext", path).empty();
}

class Road : public ::testing::Test {
protected:
    Program p;
    // A stand-in browser first on the search path, so the certificate dialog finds one.
    std::string bin = p.folder.path() + "/bin";
    std::unique_ptr<vlmtest::ScopedEnv> searchPath;

    Road() {
        fs::create_directories(bin);
        vlmtest::writeScript(bin + "/xdg-open", "exit 0\n");
        const char* old = std::getenv("PATH");
        searchPath = std::make_unique<vlmtest::ScopedEnv>("PATH", bin + ":" + (old ? old : "/usr/bin:/bin"));
    }

    void type(ui::TextBox& box, const std::string& text) { t::type(box, text); }
    // Types each text into its box, then presses the button.
    void fillAndPress(std::initializer_list<std::pair<ui::TextBox*, const char*>> entries, ui::CommandButton& button) {
        for (const auto& [box, text] : entries) type(*box, text);
        t::click(button);
    }
    static void choose(ui::Form& f, const std::string& array, const std::string& caption) {
        for (auto* o : f.array<ui::OptionButton>(array))
            if (o->visible() && o->caption() == caption) return t::click(*o);
        FAIL() << "no option " << caption;
    }

    // The Yellow Form menu, the certificate number and password, the edition,
    // then the launcher's printing centre and (when offered) the circulation.
    FRMNP1& openFromTheMenu(const std::string& certNo, const std::string& password, const std::string& edition,
                            const std::string& centre, const std::string& circulation = "") {
        auto& main = p.app().form<shell::frmMainmdi>();
        if (!main.visible()) run(p, [&] { main.show(); });
        t::menu(main.control<ui::Menu>("mnuyellowfrm"));
        auto& dlg = p.app().form<shell::frmAcceptVals>();
        auto& submit = dlg.control<ui::CommandButton>("cmdSubmit");
        type(dlg.control<ui::TextBox>("txtCertNum"), certNo);
        t::click(submit);
        type(dlg.control<ui::TextBox>("txtPwd"), password);
        p.dialogs.expect("Please select Edition or Combined Form", "prjVLM", Icon::None);
        t::click(submit);
        choose(dlg, "opt", edition);
        t::click(submit);
        EXPECT_FALSE(p.app().isLoaded<shell::frmAcceptVals>());
        auto& launcher = dynamic_cast<shell::frmForYellow&>(t::loaded(p.app(), "frmForYellow"));
        choose(launcher, "opt1", centre);
        if (!circulation.empty()) t::choose(launcher.control<ui::ComboBox>("cmbFor"), circulation);
        t::click(launcher.control<ui::CommandButton>("cmdSubmit"));
        EXPECT_TRUE(p.page1().visible());
        return p.page1();
    }

    // Page 1: the entries of items 1 to 8, an average of 1000 a day over the half-year.
    void fillPage1(FRMNP1& one) {
        type(one.txt_RNI, "UPHIN/1978/31204");
        type(one.txt_established, "1978");
        type(one.txt_single_copy, "5.00");
        type(one.txt_combo_copy, "7.00");
        t::choose(one.cmbPrinterName, "Kapoor Iyer and Co - Pune");
        type(one.Txt_remark, "Figures as per the books of account");
        const int days[6] = {31, 31, 30, 31, 30, 31};
        for (int r = 0; r < 6; ++r) {
            type(*one.txt7[r], std::to_string(1000 * days[r]));
            type(*one.txt8[r], std::to_string(days[r]));
        }
    }

    // Pages 2 to 7 typed in step with page 1 and each left with Next; page 7-1's rows.
    void pagesTwoToSevenOne() {
        FRMNP2& two = p.page2();
        ASSERT_TRUE(two.visible());
        fillAndPress({{&two.txt_10_single1, "350"}, {&two.txt_10_single2, "5"}}, two.pb_add1);
        fillAndPress({{&two.txt_10_single1, "150"}, {&two.txt_10_single2, "7.5"}}, two.pb_add1);
        fillAndPress({{&two.txt_10_combo1, "50"}, {&two.txt_10_combo2, "2"}}, two.pb_add2);
        fillAndPress({{&two.txt_101_single, "300"}, {&two.txt_102_single, "150"}, {&two.txt_103_single, "50"},
                      {&two.txt_101_combo, "50"}},
                     two.pb_next);

        FRMNP3& three = p.page3();
        ASSERT_TRUE(three.visible());
        type(three.txt_single1, "150");
        fillAndPress({{&three.txt_single2, "100"}, {&three.txt_single_trade, "10"}}, three.pb_add1);
        type(three.txt_joint1, "60");
        fillAndPress({{&three.txt_joint2, "40"}, {&three.txt_joint_trade, "7"}}, three.pb_add2);
        type(three.txt_avg1, "40");
        fillAndPress({{&three.txt_general, "300"}, {&three.txt_school, "50"}, {&three.txt_insti, "40"}}, three.pb_next);

        FRMNP4& four = p.page4();
        ASSERT_TRUE(four.visible());
        fillAndPress({{&four.txt_scheme1, "Annual \"Gold\" <A>"}, {&four.txt_cover_price1, "5.00"},
                      {&four.txt_sub_rate1, "4"}, {&four.txt_value1, "0.50"}, {&four.txt_no_copies1, "150"}},
                     four.pb_add1);
        fillAndPress({{&four.txt_scheme1, "Half-yearly"}, {&four.txt_cover_price1, "5"}, {&four.txt_sub_rate1, "4.50"},
                      {&four.txt_max_del1, "0.25"}, {&four.txt_no_copies1, "100"}},
                     four.pb_add1);
        fillAndPress({{&four.txt_scheme2, "With weekly"}, {&four.txt_cover_price2, "8"}, {&four.txt_sub_rate2, "6"},
                      {&four.txt_value2, "1"}, {&four.txt_no_copies2, "100"}},
                     four.pb_add2);
        fillAndPress({{&four.txt_scheme3, "Schools & colleges"}, {&four.txt_cover_price3, "5"},
                      {&four.txt_sub_rate3, "3"}, {&four.txt_other3, "0.20"}, {&four.txt_no_copies3, "40"}},
                     four.pb_add3);
        t::click(four.pb_next);

        FRMNP5& five = p.page5();
        ASSERT_TRUE(five.visible());
        fillAndPress({{&five.txt_airlines, "20"}, {&five.txt_misc1, "Hospitals"}, {&five.txt_others1, "40"},
                      {&five.wasterateTxt, "4.50"}},
                     five.pb_next);

        FRMNP6& six = p.page6();
        ASSERT_TRUE(six.visible());
        type(six.txt_12_a, "400");
        type(six.txt_12_b, "100");
        fillAndPress({{&six.txt_12_combo_copy, "Weekly magazine"}, {&six.txt_12_combo_copies, "50"},
                      {&six.txt_12_combo_coverprice, "3"}},
                     six.pb_add1);
        type(six.txt_12_d1, "300");
        type(six.txt_12_d2, "60");
        type(six.txt_12_d3, "30");
        fillAndPress({{&six.txt_13_coverprice, "5.00"}, {&six.txtCPPubdays, "153"}, {&six.txt_13_avg, "153000"}},
                     six.pb_add2);
        fillAndPress({{&six.txt_13_coverprice, "6"}, {&six.txtCPPubdays, "31"}, {&six.txt_13_avg, "31000"}},
                     six.pb_add2);
        t::click(six.pb_next);

        FRMNP7& seven = p.page7();
        ASSERT_TRUE(seven.visible());
        fillAndPress({{&seven.txt_single1, "5"}, {&seven.txt_single2, "3"}, {&seven.txt_combo1, "2"},
                      {&seven.txt_single_sale, "8"}, {&seven.txt_combo_sale, "2"}, {&seven.txt_free_comp, "10"}},
                     seven.pb_next);

        FRMNP71& last = p.page71();
        ASSERT_TRUE(last.visible());
        const Strings rows[] = {
            {"5.00", "1.50", "3.50", "12", "24", "20", "45", "1500", "60", "110", "95", "4.6", "12", "0.055", "0.66",
             "1.32", "1.10"},
            {"6", "1.80", "4.20", "16", "32", "28", "45", "1500", "75", "140", "125", "4.6", "12", "0.055", "0.88",
             "1.76", "1.54"},
        };
        for (const Strings& row : rows) {
            for (size_t i = 0; i < row.size(); ++i) type(*last.boxes[i], row[i]);
            t::click(last.pb_add1);
        }
        ASSERT_EQ(last.listview1.count(), 2);
    }

    // Submit on page 7-1, Yes: the PDF's message and the end.
    void submitPage71(const std::string& key) {
        p.dialogs.expect("Do you want to SAVE", "prjVLM", Icon::None, ui::Answer::Yes);
        p.dialogs.expect("Print file saved as " + p.out + "/" + key + "NPYellow.pdf", "prjVLM", Icon::None);
        p.dialogs.expect("Procesing Complete!", "prjVLM", Icon::None);
        t::click(p.page71().pb_submit);
        EXPECT_EQ(p.app().loadedForm("FRMNP71"), nullptr);
    }

    // The facsimile copies order filled and saved; the distribution centres come next.
    void orderFacsimileCopies(const std::string& faxPdf) {
        ASSERT_TRUE(p.shown("facsimile"));
        auto& fax = dynamic_cast<facsimile&>(*p.app().formByName("facsimile"));
        for (auto [box, text] : {std::pair{&fax.txtDate, "12/01/2027"}, {&fax.yCop, "3"}, {&fax.wCop, "1"},
                                 {&fax.repName, "S. Mishra"}, {&fax.repDesig, "Circulation Manager"},
                                 {&fax.repAddr1, "Meridian House, 4 Ashok Marg"}, {&fax.repAddr2, "Lucknow 226001"},
                                 {&fax.telno, "0522-2614455"}, {&fax.faxno, "0522-2614456"},
                                 {&fax.email, "circulation@meridian.example"}})
            type(*box, text);
        p.dialogs.expect("Print file saved as " + p.out + "/" + faxPdf, "prjVLM", Icon::None);
        t::click(fax.cmdSave);
        EXPECT_FALSE(p.app().isLoaded(fax));
    }

    // Three centres typed into the distribution centres, then Submit; the road
    // moves on to the auditor's certificate.
    void submitCentres(const std::string& circulation) {
        ASSERT_TRUE(p.shown("frmDistributionCenter"));
        auto& dc = dynamic_cast<frmDistributionCenter&>(*p.app().formByName("frmDistributionCenter"));
        EXPECT_EQ(dc.lblCirculationSel.caption(), circulation);
        const char* const rows[3][3] = {
            {"Charbagh Depot", "Near Charbagh Railway Station, Lucknow", "1200"},
            {"Aminabad Stall", "Aminabad Market (opposite \"Gol Darwaza\") & Co", "450"},
            {"Hazratganj Agency", "", "300"},
        };
        for (int i = 0; i < 3; ++i) {
            type(*dc.txtName[i], rows[i][0]);
            if (*rows[i][1]) type(*dc.txtAddress[i], rows[i][1]);
            type(*dc.txtNoOfCopies[i], rows[i][2]);
        }
        t::click(dc.cmdSubmit);
        EXPECT_FALSE(p.app().isLoaded(dc));
        EXPECT_TRUE(p.shown("frmauditorNP"));  // the road goes on to the auditor's certificate
    }

    // The auditor's certificate: the publication named by the hand-over, the
    // wastage typed, Submit confirmed; the annexure to the incoming certificate
    // comes next with the return's header.
    void submitAuditorCertificate(const std::string& publication, const std::string& circulation) {
        ASSERT_TRUE(p.shown("frmauditorNP"));
        auto& au = dynamic_cast<frmauditorNP&>(*p.app().formByName("frmauditorNP"));
        EXPECT_EQ(au.txtPublisher.text(), publication);
        EXPECT_EQ(au.confpublname.text(), publication);
        type(au.txtWastagePer, "2.5");
        p.dialogs.expect("Do you want to submit the form?\r\nPlease check all the enteries before submitting the form",
                         "Confirm Submit", Icon::None, ui::Answer::Yes);
        t::click(au.cmdSubmit);
        EXPECT_FALSE(p.app().isLoaded(au));
        ASSERT_TRUE(p.shown("frmYellow3"));
        auto& annexure = dynamic_cast<frmYellow3&>(*p.app().formByName("frmYellow3"));
        EXPECT_EQ(annexure.lblCirculationSel.caption(), circulation);
        EXPECT_EQ(annexure.lblPubName.caption(), publication);
    }

    // A written file with the logo's address, which names the test's own folder, as "LOGO".
    std::string written(const std::string& path) {
        std::string text = readBytes(path);
        const std::string logo = forms::common::logoAddress(p.app());
        for (size_t at; (at = text.find(logo)) != std::string::npos;) text.replace(at, logo.size(), "LOGO");
        return text;
    }

    // Every fixture of the walk against the file of the same name after the key.
    void expectFixtures(const std::string& walk, const std::string& key, const std::string& faxKey) {
        for (const auto& e : fs::directory_iterator(fixture(walk, ""))) {
            const std::string name = e.path().filename().string();
            std::string path;
            if (name == "dc-.htm") path = p.out + "/dc-" + key + ".htm";
            else if (name == "NPtempfacsimile.txt") path = p.input(faxKey + name);
            else if (name.find(".htm") != std::string::npos) path = p.out + "/" + key + name;
            else path = p.input(key + name);
            EXPECT_EQ(written(path), readBytes(e.path().string())) << name;
        }
    }

    // The PDF copy checked by qpdf, and the texts pdftotext finds in it.
    static void expectPdf(const std::string& pdf, const Strings& texts) {
        ASSERT_TRUE(fs::exists(pdf)) << pdf;
        if (!toolsThere()) GTEST_SKIP() << "qpdf and pdftotext are needed (scripts/packages.sh)";
        EXPECT_EQ(vlmtest::qpdfCheck(pdf), "");
        const std::string text = vlmtest::pdfText(pdf);
        for (const std::string& s : texts) EXPECT_NE(text.find(s), std::string::npos) << s;
    }
};

const std::string kFaxKey = "1003" + kPeriod + "LucknowLucknowDailyAverage";
const std::string kFaxPdf = "1003" + kPeriod + "LucknowLucknowfacsimileorderYellow.pdf";

TEST_F(Road, TheAverageFromTheCertificateDialogToTheAnnexure) {
    vlmtest::PdfLayout layout;
    FRMNP1& one = openFromTheMenu("1003", "Meridian@JD26", "Lucknow", "Lucknow");
    ASSERT_EQ(one.FileKey(), kKey);
    EXPECT_TRUE(one.pb_next.visible());
    EXPECT_FALSE(one.wdaySubmit.visible());
    fillPage1(one);
    t::click(one.pb_next);
    ASSERT_EQ(one.lbl_total.caption(), "1000");
    pagesTwoToSevenOne();
    submitPage71(kKey);
    orderFacsimileCopies(kFaxPdf);
    submitCentres("Average");
    submitAuditorCertificate("Morning Meridian", "Average");

    expectFixtures("average", kKey, kFaxKey);
    const std::string record = readBytes(p.out + "/" + kKey + "NPyellow.htm");
    EXPECT_EQ(std::count(record.begin(), record.end(), '<') - std::count(record.begin(), record.end(), '>'), 0);
    const std::regex input("<input ");
    EXPECT_EQ(std::distance(std::sregex_iterator(record.begin(), record.end(), input), std::sregex_iterator()), 98);

    // What the road wrote, and nothing else.
    EXPECT_EQ(filesIn(p.out), (Set{kKey + "NPtoPrintyellow.htm", kKey + "NPyellow.htm", kKey + "NPYellow.pdf", kFaxPdf,
                                   "dc-" + kKey + ".htm", kKey + "auditorcertYellowToPrint.htm"}));
    EXPECT_EQ(filesIn(p.input(""), "1003"),
              (Set{kKey + "NPtemp1.txt", kKey + "NPtemp2.txt", kKey + "NP2_flex1.txt", kKey + "NP2_flex2.txt",
                   kKey + "NPtemp3.txt", kKey + "NP3_flex1.txt", kKey + "NP3_flex2.txt", kKey + "NP3_flex3.txt",
                   kKey + "NPtemp4.txt", kKey + "NP4_flex1.txt", kKey + "NP4_flex2.txt", kKey + "NP4_flex3.txt",
                   kKey + "NPtemp5.txt", kKey + "NPtemp6.txt", kKey + "NP6_flex1.txt", kKey + "NP6_flex2.txt",
                   kKey + "NPtemp7.txt", kKey + "NPtemp71.txt", kKey + "NP71_flex1.txt",
                   kFaxKey + "NPtempfacsimile.txt", kKey + "NPdistcenternp.txt", kKey + "NPauditornp.txt"}));

    expectPdf(p.out + "/" + kKey + "NPYellow.pdf",
              {"MORNING MERIDIAN", "UPHIN/1978/31204", "Kapoor Iyer and Co", "Annual", "\"Gold\"", "<A>", "Hospitals",
               "Weekly magazine", "0.055"});
    expectPdf(p.out + "/" + kFaxPdf, {"S. Mishra", "circulation@meridian.example"});
    EXPECT_EQ(layout.faults(kKey + "NPYellow.pdf"), "");
    EXPECT_EQ(layout.faults(kFaxPdf), "");
}

TEST_F(Road, SundayFromTheCertificateDialogThroughPageOnesSubmitToTheAnnexure) {
    const std::string key = "1005" + kPeriod + "KolkataKolkataDailySunday";
    const std::string faxKey = "1005" + kPeriod + "KolkataKolkataDailyAverage";
    const std::string faxPdf = "1005" + kPeriod + "KolkataKolkatafacsimileorderYellow.pdf";
    vlmtest::PdfLayout layout;
    FRMNP1& one = openFromTheMenu("1005", "Daybreak@JD26", "Kolkata", "Kolkata", "Sunday");
    ASSERT_EQ(one.FileKey(), key);
    EXPECT_FALSE(one.pb_next.visible());
    ASSERT_TRUE(one.wdaySubmit.visible());
    fillPage1(one);
    p.dialogs.expect(p.out + "/" + key + "NPyellow.htm", "prjVLM", Icon::None);
    p.dialogs.expect("Print file saved as " + p.out + "/" + key + "NPYellow.pdf", "prjVLM", Icon::None);
    t::click(one.wdaySubmit);
    EXPECT_FALSE(one.visible());
    orderFacsimileCopies(faxPdf);
    submitCentres("Sunday");
    submitAuditorCertificate("Eastern Daybreak", "Sunday");

    expectFixtures("sunday", key, faxKey);
    const std::string record = readBytes(p.out + "/" + key + "NPyellow.htm");
    const std::regex input("<input ");
    EXPECT_EQ(std::distance(std::sregex_iterator(record.begin(), record.end(), input), std::sregex_iterator()), 40);
    EXPECT_NE(record.find("<input type=hidden name=splday value=\"7\">"), std::string::npos);
    EXPECT_EQ(filesIn(p.out), (Set{key + "NPyellow.htm", key + "NPYellow.pdf", faxPdf, "dc-" + key + ".htm",
                                  key + "auditorcertYellowToPrint.htm"}));
    EXPECT_EQ(filesIn(p.input(""), "1005"),
              (Set{key + "NPtemp1.txt", faxKey + "NPtempfacsimile.txt", key + "NPdistcenternp.txt",
                   key + "NPauditornp.txt"}));
    expectPdf(p.out + "/" + key + "NPYellow.pdf", {"EASTERN DAYBREAK", "UPHIN/1978/31204", "Kapoor Iyer and Co"});
    EXPECT_EQ(layout.faults(key + "NPYellow.pdf"), "");
    EXPECT_EQ(layout.faults(faxPdf), "");
}

// "N.A." in any case leaves the circulation out of every name that carries the
// return's key; the facsimile order keeps its "Average" and the distribution
// centres' printable page keeps the circulation as it reads.
TEST_F(Road, NoCirculationLeavesTheCirculationOutOfTheNames) {
    FRMNP1& one = openFromTheMenu("1003", "Meridian@JD26", "Lucknow", "Lucknow");
    run(p, [&] { one.lblCirculationSel.setCaption("n.A."); });
    const std::string key = "1003" + kPeriod + "LucknowLucknowDaily";
    ASSERT_EQ(one.FileKey(), key);
    fillPage1(one);
    t::click(one.pb_next);
    pagesTwoToSevenOne();
    submitPage71(key);
    orderFacsimileCopies(kFaxPdf);
    submitCentres("n.A.");

    EXPECT_EQ(filesIn(p.out), (Set{key + "NPtoPrintyellow.htm", key + "NPyellow.htm", key + "NPYellow.pdf", kFaxPdf,
                                   "dc-" + key + "n.A..htm"}));
    const Set inputs = filesIn(p.input(""), "1003");
    EXPECT_EQ(inputs.size(), 21u);
    for (const std::string& name : inputs) {
        if (name == kFaxKey + "NPtempfacsimile.txt") continue;
        EXPECT_EQ(name.rfind(key + "NP", 0), 0u) << name;
    }
    EXPECT_TRUE(inputs.count(key + "NPtemp71.txt") && inputs.count(key + "NP71_flex1.txt") &&
                inputs.count(key + "NPdistcenternp.txt"));
}

// The output folder runs out of room while Submit writes the documents again:
// the "Error" box, the progress ended, page 7-1 kept with its rows, and the
// earlier documents whole, byte for byte.
TEST_F(Road, AnOutputFolderThatRunsOutOfRoomKeepsTheEarlierDocuments) {
    FRMNP1& one = openFromTheMenu("1003", "Meridian@JD26", "Lucknow", "Lucknow");
    fillPage1(one);
    run(p, [&] { p.page71().show(); });
    p.page71().listview1.addItem("1", Strings(17, "2.50"));
    submitPage71(kKey);
    std::map<std::string, std::string> earlier;  // every document of the first Submit
    for (const std::string& name : filesIn(p.out)) earlier[name] = readBytes(p.out + "/" + name);
    ASSERT_TRUE(earlier.count(kKey + "NPtoPrintyellow.htm") && earlier.count(kKey + "NPyellow.htm") &&
                earlier.count(kKey + "NPYellow.pdf"));

    fs::remove_all(p.out);
    vlmtest::SmallFileSystem disk(p.out, 512);
    if (!disk.available()) GTEST_SKIP() << "needs root to mount a small file system";
    for (const auto& [name, bytes] : earlier) writeBytes(p.out + "/" + name, bytes);
    disk.fill("filler.bin", 1024);  // room for the beginning of a document only

    FRMNP71& last = p.page71();
    run(p, [&] { last.show(); });
    for (int i = 0; i < 60; ++i) last.listview1.addItem(std::to_string(i + 1), Strings(17, "12.50"));
    p.dialogs.clear();
    p.dialogs.expect("Do you want to SAVE", "prjVLM", Icon::None, ui::Answer::Yes);
    p.dialogs.expect(ui::Answer::OK);
    t::click(last.pb_submit);
    ASSERT_EQ(p.dialogs.boxes().size(), 2u);
    EXPECT_EQ(p.dialogs.last().title, "Error");
    EXPECT_EQ(p.dialogs.last().icon, Icon::Critical);
    EXPECT_NE(p.dialogs.last().text.find(p.out + "/" + kKey), std::string::npos) << p.dialogs.last().text;
    EXPECT_TRUE(p.shown("FRMNP71"));
    EXPECT_EQ(last.listview1.count(), 60);
    EXPECT_FALSE(last.lblMesg.visible());
    EXPECT_FALSE(last.Timer1.enabled());
    fs::remove(p.out + "/filler.bin");
    std::map<std::string, std::string> now;
    for (const std::string& name : filesIn(p.out)) now[name] = readBytes(p.out + "/" + name);
    EXPECT_EQ(now, earlier);  // nothing replaced, nothing left half-written
}

}  // namespace
}  // namespace newspapertest
