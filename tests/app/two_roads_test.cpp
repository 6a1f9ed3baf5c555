// A periodical and a newspaper open side by side, each road walked on from
// the other's: every form a road shows serves the return of its header. The
// order, the centres, the auditor's certificate and the annexure are each
// return's own; a form the other road takes over is asked about first, with
// it in front, and given the new return's header; no form is shown with an
// empty header, and nothing is written under another return's name or under
// none. The newspaper's closing forms holding typing are asked about when
// another edition is opened, as its pages are.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/testsupport.h"
#include "whole_program.h"

namespace {

namespace fs = std::filesystem;
namespace t = ui::testing;

const std::string kPeriod = "July-December 2026";
const char* const kSave = "Do you want to save the form";

using apptest::Return;

const Return kMonthly{"1001", "GreenAcre@JD26", ""};
const Return kLucknow{"1003", "Meridian@JD26", "Lucknow"};
const Return kJaipur{"1003", "Meridian@JD26", "Jaipur"};

// The file keys of the two returns, and the start of the names of their
// orders' PDF copies (no frequency, no circulation).
const std::string kMonthlyKey = "1001" + kPeriod + "PunePuneMonthlyAverage";
const std::string kLucknowKey = "1003" + kPeriod + "LucknowLucknowDailyAverage";
const std::string kMonthlyOrder = "1001" + kPeriod + "PunePunefacsimileorderYellow.pdf";
const std::string kLucknowOrder = "1003" + kPeriod + "LucknowLucknowfacsimileorderYellow.pdf";

struct Member : apptest::MemberAtDesk {
    ui::Form* loaded(const std::string& name) const { return app.loadedForm(name); }

    // 1001's certificate opened from its saved entries, ready to submit.
    void openMonthly() {
        for (const char* suffix : {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                                   "Gridvals.txt", "List.txt", "checkbox.txt", "dtpicker.txt"})
            fs::copy_file(std::string(VLM_FIXTURES_DIR) + "/yellow/entry_set_" + suffix,
                          input(kMonthlyKey + "frmYellow" + suffix), fs::copy_options::overwrite_existing);
        openYellow(kMonthly);
    }
    // The periodical's Submit, from its certificate brought in front.
    void submitMonthly() {
        ui::Form& yellow = *loaded("frmYellow");
        t::activate(yellow);
        yellow.control<ui::TextBox>("txtPathToIE").setText(browser());
        t::click(yellow.control<ui::CommandButton>("cmdSubmit"));
    }
    // The newspaper's Submit on page 7-1, reached as Next reaches it.
    void submitNewspaper() {
        // Page 1's Next asks for an approved auditor before the later pages.
        form("FRMNP1").control<ui::ComboBox>("cmbPrinterName").setText("Kapoor Iyer and Co - Pune");
        ui::Form& last = form("FRMNP71");
        show(last);
        app.dispatch([&] { t::click(last.control<ui::CommandButton>("pb_submit")); });
    }
    // The order typed (its official `name`).
    void typeOrder(const std::string& name) {
        ui::Form& order = *loaded("facsimile");
        const std::pair<const char*, std::string> entries[] = {
            {"txtDate", "12/01/2027"}, {"yCop", "2"}, {"repName", name}, {"repAddr1", "7 Model Colony"},
            {"email", "orders@example.org"}};
        for (const auto& [box, text] : entries) t::type(order.control<ui::TextBox>(box), text);
    }
    void saveOrder(const std::string& name) {
        typeOrder(name);
        t::click(loaded("facsimile")->control<ui::CommandButton>("cmdSave"));
    }
    // The centres typed and submitted: the auditor's certificate follows.
    void submitCentres() {
        ui::Form& centres = *loaded("frmDistributionCenter");
        t::type(centres.control<ui::TextBox>("txtName", 0), "Aminabad Depot");
        t::type(centres.control<ui::TextBox>("txtNoOfCopies", 0), "1200");
        t::click(centres.control<ui::CommandButton>("cmdSubmit"));
    }
    void submitAuditor() {
        ui::Form& auditor = *loaded("frmauditorNP");
        t::type(auditor.control<ui::TextBox>("txtWastagePer"), "2");
        t::click(auditor.control<ui::CommandButton>("cmdSubmit"));
    }

    // The return in the header of the form, "" while it has none.
    std::string certOf(const std::string& name) const {
        const ui::Form* f = loaded(name);
        return f ? f->control<ui::Label>("lblCertNum").caption() : "";
    }
    std::string editionOf(const std::string& name) const {
        const ui::Form* f = loaded(name);
        return f ? f->control<ui::Label>("lblEdition").caption() : "";
    }
};

// Every form shown that carries a return header carries one.
void expectNoEmptyHeaderShown(const Member& m) {
    for (const ui::Form* f : m.app.forms()) {
        if (!f->visible() || !f->find("lblCertNum") || f->name() == "frmAcceptVals") continue;
        EXPECT_NE(f->control<ui::Label>("lblCertNum").caption(), "") << f->name() << " shown with an empty header";
    }
}

// The files written or changed since `before`, by their names.
std::vector<std::string> written(const Member& m, const std::map<std::string, std::string>& before) {
    std::vector<std::string> names;
    for (const auto& [path, bytes] : m.files()) {
        const std::string name = fs::path(path).filename().string();
        if (name == "xdg-open.log" || name.front() == '.') continue;
        const auto was = before.find(path);
        if (was == before.end() || was->second != bytes) names.push_back(name);
    }
    return names;
}

// Every file written since `before` is the return's: its name starts with one of `prefixes`.
void expectOnlyWrittenFor(const Member& m, const std::map<std::string, std::string>& before,
                          const std::vector<std::string>& prefixes) {
    for (const std::string& name : written(m, before)) {
        bool ours = false;
        for (const std::string& p : prefixes) ours = ours || name.rfind(p, 0) == 0;
        EXPECT_TRUE(ours) << name << " is no file of this return";
    }
}

bool exists(const Member& m, const std::string& outputFile) { return fs::exists(m.out + "/" + outputFile); }

// 1001's certificate filled and open, 1003 Lucknow opened beside it: 1001's
// Submit goes on to 1001's own order, saved under its name, then to its
// schemes; the centres of no return never open. Then Lucknow's road, walked
// on, reaches its own order, centres, auditor's certificate and annexure.
TEST(TwoRoads, APeriodicalSubmittedWithANewspaperOpenBesideItKeepsToItsOwnReturn) {
    Member m;
    m.openMonthly();
    ASSERT_NE(m.loaded("frmYellow"), nullptr);
    m.openYellow(kLucknow);
    ASSERT_TRUE(m.shown("FRMNP1"));
    ASSERT_NE(m.loaded("frmYellow"), nullptr) << "1001's certificate stays open behind";
    EXPECT_TRUE(m.yes.formsAsked(kSave).empty());

    auto before = m.files();
    m.submitMonthly();
    ASSERT_TRUE(exists(m, kMonthlyKey + "frmYellowyellow.htm"));
    ASSERT_TRUE(m.shown("facsimile"));
    EXPECT_EQ(m.certOf("facsimile"), "1001");
    EXPECT_EQ(m.editionOf("facsimile"), "Pune");
    EXPECT_EQ(m.form("facsimile").control<ui::TextBox>("pubName").text(), "Green Acre Monthly");
    expectNoEmptyHeaderShown(m);
    m.saveOrder("A. Rao");
    EXPECT_TRUE(exists(m, kMonthlyOrder));
    EXPECT_FALSE(exists(m, kLucknowOrder));
    EXPECT_NE(vlmtest::readBytes(m.input(kMonthlyKey + "NPtempfacsimile.txt")).find("A. Rao"), std::string::npos);
    ASSERT_TRUE(m.shown("frmYellow5")) << "the periodical's schemes follow its order";
    EXPECT_EQ(m.certOf("frmYellow5"), "1001");
    EXPECT_FALSE(m.shown("frmDistributionCenter"));
    expectNoEmptyHeaderShown(m);
    expectOnlyWrittenFor(m, before, {"1001" + kPeriod + "PunePune"});

    // Lucknow's road walked on from there.
    before = m.files();
    m.submitNewspaper();
    ASSERT_TRUE(exists(m, kLucknowKey + "NPyellow.htm"));
    ASSERT_TRUE(m.shown("facsimile"));
    EXPECT_EQ(m.certOf("facsimile"), "1003");
    EXPECT_EQ(m.editionOf("facsimile"), "Lucknow");
    EXPECT_EQ(m.form("facsimile").control<ui::TextBox>("pubName").text(), "Morning Meridian");
    EXPECT_EQ(m.form("facsimile").control<ui::TextBox>("repName").text(), "") << "no other return's order";
    expectNoEmptyHeaderShown(m);
    m.saveOrder("S. Mishra");
    EXPECT_TRUE(exists(m, kLucknowOrder));
    ASSERT_TRUE(m.shown("frmDistributionCenter"));
    EXPECT_EQ(m.certOf("frmDistributionCenter"), "1003");
    expectNoEmptyHeaderShown(m);
    m.submitCentres();
    EXPECT_TRUE(exists(m, "dc-" + kLucknowKey + ".htm"));
    ASSERT_TRUE(m.shown("frmauditorNP"));
    EXPECT_EQ(m.certOf("frmauditorNP"), "1003");
    expectNoEmptyHeaderShown(m);
    m.submitAuditor();
    ASSERT_TRUE(m.shown("frmYellow3"));
    EXPECT_EQ(m.certOf("frmYellow3"), "1003");
    EXPECT_EQ(m.editionOf("frmYellow3"), "Lucknow");
    expectNoEmptyHeaderShown(m);
    expectOnlyWrittenFor(m, before, {"1003" + kPeriod + "LucknowLucknow", "dc-1003" + kPeriod + "LucknowLucknow"});
    EXPECT_TRUE(m.yes.formsAsked(kSave).empty());
}

// Lucknow's page 5 typed, 1001 opened beside it: Lucknow's road walked on to
// 7-1's Submit reaches Lucknow's order, saved under its name, then its
// centres, auditor's certificate and annexure; nothing under 1001's name.
// 1001's certificate, submitted after, reaches its own order.
TEST(TwoRoads, ANewspaperSubmittedWithAPeriodicalOpenBesideItKeepsToItsOwnReturn) {
    Member m;
    m.openYellow(kLucknow);
    ui::Form& page5 = m.form("FRMNP5");
    m.show(page5);
    t::type(page5.control<ui::TextBox>("txt_airlines"), "40");
    m.openMonthly();
    ASSERT_TRUE(m.shown("frmYellow"));
    ASSERT_EQ(m.loaded("FRMNP5"), &page5) << "page 5 stays";
    EXPECT_TRUE(m.yes.formsAsked(kSave).empty());

    auto before = m.files();
    m.submitNewspaper();
    ASSERT_TRUE(exists(m, kLucknowKey + "NPyellow.htm"));
    ASSERT_TRUE(m.shown("facsimile"));
    EXPECT_EQ(m.certOf("facsimile"), "1003");
    EXPECT_EQ(m.editionOf("facsimile"), "Lucknow");
    expectNoEmptyHeaderShown(m);
    m.saveOrder("S. Mishra");
    EXPECT_TRUE(exists(m, kLucknowOrder));
    EXPECT_FALSE(exists(m, kMonthlyOrder));
    EXPECT_FALSE(fs::exists(m.input(kMonthlyKey + "NPtempfacsimile.txt")));
    ASSERT_TRUE(m.shown("frmDistributionCenter")) << "the newspaper's centres follow its order";
    EXPECT_FALSE(m.shown("frmYellow5"));
    EXPECT_EQ(m.certOf("frmDistributionCenter"), "1003");
    expectNoEmptyHeaderShown(m);
    m.submitCentres();
    ASSERT_TRUE(m.shown("frmauditorNP"));
    EXPECT_EQ(m.certOf("frmauditorNP"), "1003");
    m.submitAuditor();
    ASSERT_TRUE(m.shown("frmYellow3"));
    EXPECT_EQ(m.certOf("frmYellow3"), "1003");
    expectNoEmptyHeaderShown(m);
    EXPECT_TRUE(exists(m, "dc-" + kLucknowKey + ".htm"));
    EXPECT_TRUE(exists(m, kLucknowKey + "auditorcertYellowToPrint.htm"));
    expectOnlyWrittenFor(m, before, {"1003" + kPeriod + "LucknowLucknow", "dc-1003" + kPeriod + "LucknowLucknow"});

    // 1001's certificate, still open, submitted after.
    before = m.files();
    m.submitMonthly();
    ASSERT_TRUE(m.shown("facsimile"));
    EXPECT_EQ(m.certOf("facsimile"), "1001");
    EXPECT_EQ(m.form("facsimile").control<ui::TextBox>("repName").text(), "") << "no other return's order";
    m.saveOrder("A. Rao");
    EXPECT_TRUE(exists(m, kMonthlyOrder));
    ASSERT_TRUE(m.shown("frmYellow5"));
    EXPECT_EQ(m.certOf("frmYellow5"), "1001");
    expectNoEmptyHeaderShown(m);
    expectOnlyWrittenFor(m, before, {"1001" + kPeriod + "PunePune"});
}

// 1001's order typed and not saved, in front; Lucknow's 7-1 Submit takes the
// order form over: it asks first, with the order in front, and Yes saves
// 1001's order under 1001's name; the form then holds Lucknow's order.
TEST(TwoRoads, AnOrderTheOtherRoadTakesOverIsAskedAboutFirst) {
    for (const ui::Answer reply : {ui::Answer::Yes, ui::Answer::No}) {
        SCOPED_TRACE(reply == ui::Answer::Yes ? "Yes" : "No");
        Member m;
        m.openYellow(kLucknow);
        m.openMonthly();
        m.submitMonthly();
        ASSERT_TRUE(m.shown("facsimile"));
        m.typeOrder("A. Rao");
        m.yes.reply = reply;
        m.yes.boxes.clear();
        m.submitNewspaper();
        EXPECT_EQ(m.yes.formsAsked(kSave), std::vector<std::string>{"facsimile"}) << "asked with the order in front";
        const std::string monthly = m.input(kMonthlyKey + "NPtempfacsimile.txt");
        if (reply == ui::Answer::Yes)
            EXPECT_NE(vlmtest::readBytes(monthly).find("A. Rao"), std::string::npos) << "saved under 1001";
        else
            EXPECT_FALSE(fs::exists(monthly));
        ASSERT_TRUE(m.shown("facsimile"));
        EXPECT_EQ(m.certOf("facsimile"), "1003");
        EXPECT_EQ(m.form("facsimile").control<ui::TextBox>("repName").text(), "");
        EXPECT_FALSE(fs::exists(m.input(kLucknowKey + "NPtempfacsimile.txt"))) << "nothing saved under Lucknow";
    }
}

// The newspaper's closing forms of Lucknow holding typing not saved, another
// edition opened: each is asked about at the hand-over, with it in front, and
// Yes saves it under Lucknow; the new edition's road then asks nothing more.
TEST(TwoRoads, TheNewspapersClosingFormsAreAskedAboutWhenAnotherEditionOpens) {
    const struct {
        const char* form;
        const char* box;
        std::string saved;  // the file Yes writes
    } cases[] = {
        {"frmDistributionCenter", "txtName", kLucknowKey + "NPdistcenternp.txt"},
        {"frmauditorNP", "txtWastagePer", kLucknowKey + "frmauditorNPTextBoxes.txt"},
        {"frmYellow3", "txtSizeOfPage", kLucknowKey + "frmYellow3TextBoxes.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        Member m;
        m.openYellow(kLucknow);
        m.submitNewspaper();
        m.saveOrder("S. Mishra");
        if (c.form != std::string("frmDistributionCenter")) m.submitCentres();
        if (c.form == std::string("frmYellow3")) m.submitAuditor();
        ASSERT_TRUE(m.shown(c.form));
        ui::Form& f = *m.loaded(c.form);
        auto& box = c.form == std::string("frmDistributionCenter") ? f.control<ui::TextBox>(c.box, 1)
                                                                     : f.control<ui::TextBox>(c.box);
        t::type(box, "Typed 7");
        m.yes.boxes.clear();
        m.openYellow(kJaipur);
        EXPECT_EQ(m.yes.formsAsked(kSave), std::vector<std::string>{c.form}) << "asked at the hand-over";
        EXPECT_NE(vlmtest::readBytes(m.input(c.saved)).find("Typed 7"), std::string::npos) << "saved under Lucknow";
        ASSERT_TRUE(m.shown("FRMNP1"));
        EXPECT_EQ(m.editionOf("FRMNP1"), "Jaipur");
        EXPECT_NE(m.editionOf(c.form), "Lucknow") << "no longer Lucknow's";
        expectNoEmptyHeaderShown(m);

        m.yes.boxes.clear();
        m.submitNewspaper();
        EXPECT_TRUE(m.yes.formsAsked(kSave).empty()) << "nothing asked when Jaipur's road reaches it";
        EXPECT_EQ(m.certOf("facsimile"), "1003");
        EXPECT_EQ(m.editionOf("facsimile"), "Jaipur");
    }
}

}  // namespace
