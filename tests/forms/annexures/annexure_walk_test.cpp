// The annexure road walked as a member walks it: the periodical's whole
// return submitted, the facsimile order saved, two schemes (one changed by
// Save Data), two statements and, for a daily, the distribution centres with
// a Delete, then on to the auditor's certificate. Every annexure file, working
// copy and page is compared with the fixtures in annexures/walk/.
#include <algorithm>

#include "forms/annexures/annexure_list.h"
#include "forms/annexures/frmYellow4.h"
#include "forms/annexures/frmYellow5.h"
#include "forms/annexures/frmYellow6.h"
#include "forms/annexures/register.h"
#include "forms/closing/facsimile.h"
#include "forms/closing/register.h"
#include "forms/yellow/frmYellow_test_util.h"
#include "shell/yellow_standins.h"

namespace {

using namespace yellowtest;
namespace fs = std::filesystem;

std::string walkFixture(const std::string& name) { return std::string(VLM_FIXTURES_DIR) + "/annexures/walk/" + name; }

// One walk through the pages as a fixture. The steps run in the order toAnnexures, schemes,
// statements and, for a daily, centres, because each ends on the click that brings up the page the
// next one fills. The steps return void, which ASSERT_TRUE requires of the function it stands in.
struct Road {
    Program p;
    shelltest::BrowserRecorder browser;
    std::string freq;
    std::string key;

    // The key is the certificate number, period, edition, printing centre, frequency and
    // circulation run together, so a walk of another frequency reads and writes files of other
    // names.
    explicit Road(const std::string& frequency)
        : freq(frequency), key("1001" + kPeriod + "PunePune" + frequency + "Average") {
        forms::registerClosingForms(p.app);
        forms::registerAnnexureForms(p.app);
        // The sample periodical with the frequency of the walk.
        std::string members = readBytes(p.input("validmem.txt"));
        const std::string monthly = ",Monthly,1994,Monthly,";
        // Only the second "Monthly" changes: for a daily the text becomes ",Monthly,1994,Daily,".
        // If the sample no longer holds the text, find gives npos and replace throws
        // std::out_of_range, so the walk stops here instead of running as a monthly.
        members.replace(members.find(monthly), monthly.size(), ",Monthly,1994," + freq + ",");
        writeBytes(p.input("validmem.txt"), members);
        // Each part of the saved return is copied under the walk's key, entry_set_Labels.txt
        // becoming the key's Labels.txt.
        for (const char* suffix : {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                                   "Gridvals.txt", "List.txt", "checkbox.txt", "dtpicker.txt"})
            fs::copy_file(fixturePath(std::string("entry_set_") + suffix), p.base(key) + suffix,
                          fs::copy_options::overwrite_existing);
        // The saved return carries its frequency too.
        std::string labels = readBytes(p.base(key) + "Labels.txt");
        const std::string saved = "lblFreq= =Monthly";
        // This has to follow the copying, which would otherwise put "Monthly" back.
        labels.replace(labels.find(saved), saved.size(), "lblFreq= =" + freq);
        writeBytes(p.base(key) + "Labels.txt", labels);
    }
    template <class F>
    F& form(const std::string& name) {
        // The cast to a reference throws std::bad_cast when the name belongs to a form of another
        // type.
        return dynamic_cast<F&>(*p.app.formByName(name));
    }
    bool shown(const std::string& name) const {
        ui::Form* f = p.app.loadedForm(name);
        // False both for a form that is not loaded and for one that is loaded but hidden.
        return f && f->visible();
    }
    void confirm() {
        // Queued before the click that raises the question. The wording differs from the
        // certificate's question in toAnnexures: "enteries" here, "entries" there.
        p.dialogs.expect("Do you want to submit the form?\r\nPlease check all the enteries before submitting the form",
                         "Confirm Submit", Icon::None, Answer::Yes);
    }

    // The certificate submitted and the facsimile order saved: the schemes page is next.
    void toAnnexures() {
        auto& f = p.open();
        f.txtPathToIE.setText("/usr/bin/xdg-open");
        p.dialogs.expect("Do you want to submit the form?\r\nPlease check all the entries before submitting the form",
                         "Confirm Submit", Icon::None, Answer::Yes);
        p.dialogs.expect("Processing Complete!", "prjVLM", Icon::None);
        t::click(f.cmdSubmit);
        auto& fax = form<forms::facsimile>("facsimile");
        t::type(fax.txtDate, "12/01/2027");
        t::type(fax.yCop, "2");
        t::type(fax.repName, "A. Rao");
        t::type(fax.repAddr1, "7 Model Colony");
        t::type(fax.email, "rao@example.org");
        p.dialogs.expect();
        t::click(fax.cmdSave);
        ASSERT_TRUE(shown("frmYellow5"));
    }

    void schemes() {
        auto& s1 = form<forms::frmYellow5>("frmYellow5");
        // The frequency has come from the saved return through the certificate and the facsimile
        // order.
        EXPECT_EQ(s1.lblFreq.caption(), freq);
        const std::pair<const char*, const char*> first[] = {
            {"txtStartDate", "1 July"},    {"txtEndDate", "31 December"}, {"txtPubName", "Green Acre Monthly"},
            {"txtCoverPrice", "12"},       {"txtSubscRate", "120"},        {"txtGift1", "Calendar \"2027\""},
            {"txtValue1", "5"},            {"txtAmount", "25"},            {"txtBalanceAmount", "90"},
            {"txtAvgSubscCopiesInNetPaidSales", "400"},
        };
        for (const auto& [name, value] : first) t::type(s1.box(name), value);
        t::leave(s1.box("txtAvgSubscCopiesInNetPaidSales"));
        // The amount as a percentage of the cover price: 25 / 12 * 100 = 208.33.
        EXPECT_EQ(s1.box("txtPercent").text(), "208.33");
        confirm();
        t::click(s1.cmdSubmit);
        auto& list = form<forms::frmAfterYellow5>("frmAfterYellow5");
        t::click(list.cmdAddMore);
        auto& s2 = form<forms::frmYellow5>("frmYellow5");
        const std::pair<const char*, const char*> second[] = {
            {"txtCoverPrice", "800"}, {"txtAmount", "3"}, {"txtBalanceAmount", "-5"},
        };
        for (const auto& [name, value] : second) t::type(s2.box(name), value);
        // 3 / 800 * 100 = 0.375, shown as 0.38.
        EXPECT_EQ(s2.box("txtPercent").text(), "0.38");
        // "$" separates the fields of an annexure record and "<" opens a tag in a page, so this
        // text tries both. It must come back unaltered when the scheme is reopened below.
        t::type(s2.box("txtStartDate"), "1 Oct $ <Diwali>");
        confirm();
        t::click(s2.cmdSubmit);
        // Scheme 2 changed: a discount added.
        t::dblClickCell(form<forms::frmAfterYellow5>("frmAfterYellow5").grid, 2, 0);
        auto& change = form<forms::frmYellow5>("frmYellow5");
        EXPECT_EQ(change.box("txtStartDate").text(), "1 Oct $ <Diwali>");
        t::type(change.box("txtDiscount"), "10");
        // No confirm() comes before this click, unlike the Submits above.
        t::click(change.cmdModify);
        t::click(form<forms::frmAfterYellow5>("frmAfterYellow5").cmdProceed);
    }

    void statements() {
        ASSERT_TRUE(shown("frmYellow4"));
        auto& r1 = form<forms::frmYellow4>("frmYellow4");
        t::type(r1.txtPubCoverPrice, "1.25");
        t::type(r1.txtMaxTradeDis, "10");
        t::type(r1.box("txtGSM"), "45");
        t::leave(r1.box("txtGSM"));
        // 1.25 less 10 % is 1.125, shown as 1.12, while the 0.375 of the second scheme gives 0.38:
        // in both, an exact half goes to the even digit.
        EXPECT_EQ(r1.txtNetRealisation.caption(), "1.12");
        confirm();
        t::click(r1.cmdSubmit);
        t::click(form<forms::frmAfterYellow4>("frmAfterYellow4").cmdAddMore);
        auto& r2 = form<forms::frmYellow4>("frmYellow4");
        t::type(r2.txtPubCoverPrice, "10");
        t::type(r2.txtMaxTradeDis, "150");
        t::leave(r2.txtMaxTradeDis);
        // A discount above 100 % is not cut off at zero: 10 less 150 % is -5.
        EXPECT_EQ(r2.txtNetRealisation.caption(), "-5");
        confirm();
        t::click(r2.cmdSubmit);
        t::click(form<forms::frmAfterYellow4>("frmAfterYellow4").cmdProceed);
    }

    void centres() {
        ASSERT_TRUE(shown("frmYellow6"));
        auto& c = form<forms::frmYellow6>("frmYellow6");
        // Row 2 is left empty on purpose. Rows without a name are not written, so "Bus Stand" in
        // row 3 becomes the third centre.
        const std::pair<int, const char*> rows[] = {{0, "Station Road"}, {1, "Market Yard"}, {3, "Bus Stand"}};
        for (const auto& [i, name] : rows) {
            t::type(c.txtName(i), name);
            t::type(c.txtAddress(i), std::string("Near ") + name);
            t::type(c.txtNoOfCopies(i), "250");
        }
        confirm();
        t::click(c.cmdSubmit);
        auto& list = form<forms::frmAfterYellow6>("frmAfterYellow6");
        // The click chooses the centre that Delete removes, here "Market Yard". The centres left
        // keep their serial numbers, 1 and 3.
        t::clickCell(list.grid, 2, 0);
        t::click(list.cmdDelete);
        t::click(list.cmdProceed);
    }

    // The output folder's annexure files and pages, the key as "KEY".
    Strings annexureOutputs() const {
        Strings names;
        for (const auto& e : fs::directory_iterator(p.out)) {
            std::string n = e.path().filename().string();
            // rfind(prefix, 0) is 0 only when the name starts with the prefix, so a file is
            // skipped when it has none of the three prefixes and no "Annexure" in its name.
            if (n.find("Annexure") == std::string::npos && n.rfind("sc", 0) && n.rfind("rs", 0) && n.rfind("dc-", 0))
                continue;
            n.replace(n.find(key), key.size(), "KEY");
            names.push_back(n);
        }
        // A directory is listed in no fixed order. Sorting puts capitals before small letters, as
        // the expected lists are written.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string bytes(std::string generic) const {
        // Turns a name from annexureOutputs back into the real one; the key inside the text is
        // left as it is.
        generic.replace(generic.find("KEY"), 3, key);
        std::string text = readBytes(p.out + "/" + generic);
        const std::string logo = "file://" + p.program + "/inputfiles/vlmlogo.gif";
        // The logo's address holds the temporary folder of this run, which no fixture could match.
        for (size_t at; (at = text.find(logo)) != std::string::npos;) text.replace(at, logo.size(), "LOGO");
        return text;
    }
};

TEST(AnnexureRoad, DailyPassesTheThreeAnnexuresToTheAuditorsCertificate) {
    Road r("Daily");
    r.toAnnexures();
    r.schemes();
    r.statements();
    r.centres();
    EXPECT_TRUE(r.shown("frmYellow2"));
    EXPECT_EQ(r.form<ui::Form>("frmYellow2").control<ui::Label>("lblFreq").caption(), "Daily");
    // The New files belong to the annexures changed after their Submit, by Save Data and by
    // Delete. The statements were only submitted and have none.
    const Strings expected = {"Annexure2KEY.txt", "Annexure3KEY.txt", "Annexure4KEY.txt", "NewAnnexure2KEY.txt",
                              "NewAnnexure3KEY.txt", "dc-KEY.htm", "rs1-KEY.htm", "rs2-KEY.htm",
                              "sc1-KEY.htm", "sc2-KEY.htm"};
    EXPECT_EQ(r.annexureOutputs(), expected);
    for (const auto& name : expected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(r.bytes(name), readBytes(walkFixture(name)));
    }
    // Each dialog queued along the road must have been raised.
    EXPECT_FALSE(r.p.dialogs.pending());
}

TEST(AnnexureRoad, WeeklyGoesFromTheStatementsToTheAuditorsCertificate) {
    Road r("Weekly");
    r.toAnnexures();
    r.schemes();
    r.statements();
    EXPECT_TRUE(r.shown("frmYellow2"));
    // Stricter than not shown: the centres page must not even be loaded.
    EXPECT_FALSE(r.p.app.loadedForm("frmYellow6"));
    const Strings expected = {"Annexure2KEY.txt", "Annexure4KEY.txt", "NewAnnexure2KEY.txt", "rs1-KEY.htm",
                              "rs2-KEY.htm", "sc1-KEY.htm", "sc2-KEY.htm"};
    EXPECT_EQ(r.annexureOutputs(), expected);
    // The same entries as the daily's, apart from the frequency in the header.
    for (const auto& name : expected) {
        SCOPED_TRACE(name);
        std::string daily = readBytes(walkFixture(name));
        // The loop ends because "Weekly" does not contain "Daily".
        for (size_t at; (at = daily.find("Daily")) != std::string::npos;) daily.replace(at, 5, "Weekly");
        EXPECT_EQ(r.bytes(name), daily);
    }
}

}  // namespace
