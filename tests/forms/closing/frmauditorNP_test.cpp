// The auditor's certificate of a newspaper: Submit with its check and
// question, the record and the printable certificate, the hand-over to the
// annexure to the incoming certificate; the wastage restored once per
// opening of the same return only; a failed write; closing with changes; and
// the way in from the distribution centres.
#include "closing_test_util.h"
#include "forms/closing/frmDistributionCenter.h"
#include "forms/closing/frmauditorNP.h"
#include "support/filesize.h"
#include "support/busyfolder.h"

namespace closingtest {
namespace {

using forms::frmauditorNP;

// The sample newspaper 1003, printed at Haridwar.
const std::string kNpKey = "1003" + kPeriod + "DehradunHaridwarDaily";
const std::string kPublication = "Morning Meridian";
const std::string kBrowser = "/usr/bin/browser";

class AuditorNP : public ::testing::Test {
protected:
    Program p;

    // The newspaper's Submit writes the header and the pre-filled names, then hides the form.
    void handOver(ui::Form& f, const std::string& circulation, const std::string& centre = "Haridwar") {
        const std::pair<const char*, std::string> header[] = {
            {"lblAuditPeriod", kPeriod}, {"lblCertNum", "1003"},        {"lblEdition", "Dehradun"},
            {"lblCirculationSel", circulation}, {"lblFreq", "Daily"}, {"lblPrintingCentre", centre},
            {"lblPubName", kPublication},
        };
        for (const auto& [name, value] : header) f.control<ui::Label>(name).setCaption(value);
        f.control<ui::TextBox>("txtPathToIE").setText(kBrowser);
        for (const char* name : {"txtPublisher", "confpublname"})
            if (f.find(name)) f.control<ui::TextBox>(name).setText(kPublication);
        f.hide();
    }
    frmauditorNP& reached(const std::string& circulation = "Average", const std::string& centre = "Haridwar") {
        auto& f = p.form<frmauditorNP>("frmauditorNP");
        handOver(f, circulation, centre);
        p.show(f);
        return f;
    }
    std::string record(const std::string& key) const { return p.input(key + "NPauditornp.txt"); }
    std::string printable(const std::string& key) const { return p.output(key + "auditorcertYellowToPrint.htm"); }
};

TEST_F(AuditorNP, SubmitSavesTheRecordWritesTheCertificateAndHandsOnToTheAnnexure) {
    auto& f = reached();
    EXPECT_EQ(f.caption(), "Auditor Certificate");
    EXPECT_EQ(f.txtPublisher.text(), kPublication);
    t::type(f.txtPublisher, "Meridian \"Prints\" <Ltd> & Co");
    t::type(f.confpublname, "Morning Meridian <Dehradun>");
    t::type(f.txtWastagePer, "2.5");
    // The annexure keeps its own browser path.
    p.form<ui::Form>("frmYellow3").control<ui::TextBox>("txtPathToIE").setText("/opt/annexure-browser");
    p.expectConfirm();
    t::click(f.cmdSubmit);

    const std::string key = kNpKey + "Average";
    EXPECT_EQ(readBytes(record(key)), "\"2026-2$1003$Dehradun$Haridwar$2.5$Meridian %22Prints%22 <Ltd> & Co\"\r\n");
    EXPECT_EQ(p.withoutLogo(readBytes(printable(key))), readBytes(fixturePath("auditorcertYellowToPrint.htm")));
    EXPECT_TRUE(p.browser.starts.empty());
    EXPECT_TRUE(p.shown("frmYellow3"));
    EXPECT_EQ(p.headerOf("frmYellow3"), (Strings{"1003", kPeriod, "Dehradun", "Haridwar", "Daily", "Average",
                                             kPublication, "/opt/annexure-browser"}));
    EXPECT_FALSE(p.loaded("frmauditorNP"));
}

TEST_F(AuditorNP, TheWastageIsRequiredNoWritesNothingAndNAIsLeftOutOfTheNames) {
    auto& f = reached("n.a.");
    p.dialogs.expect("You cannot leave field Wastage percentage blank.", "Empty Value", Icon::Information);
    t::click(f.cmdSubmit);
    EXPECT_EQ(p.app.focused(), &f.txtWastagePer);

    t::type(f.txtWastagePer, "  ");  // blanks pass and are printed as typed
    p.expectConfirm(Answer::No);
    t::click(f.cmdSubmit);
    EXPECT_TRUE(fs::is_empty(p.out));
    EXPECT_FALSE(fs::exists(record(kNpKey)));
    EXPECT_TRUE(f.visible());

    p.expectConfirm();
    t::click(f.cmdSubmit);
    EXPECT_NE(readBytes(printable(kNpKey)).find("<tr><td><font class=fontB>    %</font></td></tr>\r\n"),
              std::string::npos);
    EXPECT_EQ(readBytes(record(kNpKey)), "\"2026-2$1003$Dehradun$Haridwar$  $Morning Meridian\"\r\n");
    EXPECT_TRUE(p.shown("frmYellow3"));
}

TEST_F(AuditorNP, TheWastageComesBackOncePerOpeningOfTheSameReturnOnly) {
    auto& f = reached();
    t::type(f.txtPublisher, "Typed publisher");
    t::type(f.txtWastagePer, "3$5 \"net\"");
    p.expectConfirm();
    t::click(f.cmdSubmit);

    // The same return: the wastage whole, the publisher pre-filled by the hand-over.
    auto& again = reached();
    EXPECT_EQ(again.txtWastagePer.text(), "3$5 \"net\"");
    EXPECT_EQ(again.txtPublisher.text(), kPublication);
    EXPECT_FALSE(again.unsavedChanges());
    t::type(again.txtWastagePer, "4");
    p.show(p.form<ui::Form>("frmOther"));
    t::activate(again);
    EXPECT_EQ(again.txtWastagePer.text(), "4");
    p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::No);
    t::close(again);

    // Another return, or a record that is not this return's, leaves the box empty.
    const std::string saved = readBytes(record(kNpKey + "Average"));
    const struct {
        const char* why;
        std::string circulation, centre, line;
    } cases[] = {
        {"another circulation", "Sunday", "Haridwar", ""},
        {"another printing centre", "Average", "Dehradun", ""},
        {"an earlier volume", "Average", "Haridwar", "\"2026-1$1003$Dehradun$Haridwar$9\"\r\n"},
        {"a line without the wastage", "Average", "Haridwar", "\"2026-2$1003$Dehradun$Haridwar\"\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        if (!c.line.empty()) writeBytes(record(kNpKey + "Average"), c.line);
        auto& g = reached(c.circulation, c.centre);
        EXPECT_EQ(g.txtWastagePer.text(), "");
        p.app.dispatch([&] { g.unload(); });
    }
    // The edition and the centre written in other letters or with blanks at
    // their ends are this return's, as a reader reads them.
    writeBytes(record(kNpKey + "Average"), "\"2026-2$1003$DEHRADUN $ haridwar$9\"\r\n");
    {
        auto& g = reached();
        EXPECT_EQ(g.txtWastagePer.text(), "9");
        p.app.dispatch([&] { g.unload(); });
    }
    writeBytes(record(kNpKey + "Average"), saved);
    EXPECT_EQ(reached().txtWastagePer.text(), "3$5 \"net\"");
}

// Opened while another copy keeps the input folder busy: one box, which names
// the folder and says what to do, and the form closes without asking; the next
// opening restores the wastage.
TEST_F(AuditorNP, OpenedWhileAnotherCopySavesItClosesAndTheNextOpeningRestores) {
    auto& f = reached();
    t::type(f.txtWastagePer, "2.5");
    p.expectConfirm();
    t::click(f.cmdSubmit);
    const std::string saved = readBytes(record(kNpKey + "Average"));
    {
        const vlmtest::FoldersKeptBusy busy;
        bool shownUnderTheBox = true;
        p.dialogs.onBox = [&](const std::string&) { shownUnderTheBox = p.shown("frmauditorNP"); };
        p.dialogs.expect(vlmtest::busyBox("Not read", p.app.inputFolder()), "Error", Icon::Critical);
        reached();
        p.dialogs.onBox = nullptr;
        EXPECT_FALSE(shownUnderTheBox) << "the box comes before the form";
        EXPECT_FALSE(p.dialogs.pending());
        EXPECT_FALSE(p.loaded("frmauditorNP"));
    }
    EXPECT_EQ(readBytes(record(kNpKey + "Average")), saved);
    EXPECT_EQ(reached().txtWastagePer.text(), "2.5");
}

TEST_F(AuditorNP, AFailedWriteIsReportedTheEarlierCopyStaysAndTheFormStaysOpen) {
    auto& f = reached();
    t::type(f.txtWastagePer, "2");
    const std::string earlier = "<html>the certificate written before</html>\r\n";
    writeBytes(printable(kNpKey + "Average"), earlier);

    // Room for the record, not for the certificate.
    {
        const vlmtest::FileSizeLimit full(4096);
        p.expectConfirm();
        p.dialogs.expect();
        t::click(f.cmdSubmit);
    }

    EXPECT_EQ(p.dialogs.last().title, "Error");
    EXPECT_EQ(p.dialogs.last().icon, Icon::Critical);
    EXPECT_EQ(readBytes(printable(kNpKey + "Average")), earlier);
    EXPECT_FALSE(fs::exists(record(kNpKey + "Average"))) << "the record and the certificate are one unit";
    EXPECT_TRUE(f.visible());
    EXPECT_FALSE(p.loaded("frmYellow3"));
    EXPECT_EQ(std::distance(fs::directory_iterator(p.out), fs::directory_iterator()), 1);  // no temporary left

    // A record that cannot be written stops before the certificate.
    fs::remove(printable(kNpKey + "Average"));
    fs::remove(record(kNpKey + "Average"));
    fs::create_directories(record(kNpKey + "Average"));
    p.dialogs.clear();
    p.expectConfirm();
    p.dialogs.expect();
    t::click(f.cmdSubmit);
    EXPECT_EQ(p.dialogs.last().icon, Icon::Critical);
    EXPECT_FALSE(fs::exists(printable(kNpKey + "Average")));
    EXPECT_TRUE(f.visible());
}

// Closing with Yes saves the work (every box), never the record for the
// organisation: that is written by Submit alone. A save that fails says why in
// the shared words for file errors, and the form stays with its entries.
TEST_F(AuditorNP, ClosingAfterAChangeSavesTheWorkAndLeavesTheRecordToSubmit) {
    auto& f = reached();
    t::close(f);  // no question without a change: the hand-over's names do not count
    EXPECT_TRUE(p.dialogs.boxes().empty());

    const std::string key = kNpKey + "Average";
    const std::string submitted = "\"2026-2$1003$Dehradun$Haridwar$1.5$Morning Meridian\"\r\n";
    for (const bool earlierRecord : {false, true}) {
        SCOPED_TRACE(earlierRecord ? "a record submitted before" : "no record yet");
        if (earlierRecord) writeBytes(record(key), submitted);
        const std::string typed = earlierRecord ? "1.8" : "1.75";
        auto& g = reached();
        t::type(g.txtWastagePer, typed);
        p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::Yes);
        p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
        t::close(g);
        if (earlierRecord)
            EXPECT_EQ(readBytes(record(key)), submitted);
        else
            EXPECT_FALSE(fs::exists(record(key)));
        EXPECT_EQ(reached().txtWastagePer.text(), typed);
        t::close(p.form<frmauditorNP>("frmauditorNP"));  // unchanged: nothing asked
    }

    auto& g = reached();
    t::type(g.txtWastagePer, "2");
    const std::string set = p.input(key + "frmauditorNP");
    fs::remove(set + "TextBoxes.txt");
    fs::create_directories(set + "TextBoxes.txt");  // a folder where the set wants a file
    p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::Yes);
    p.dialogs.expect("Error: Path/File access error " + set + "TextBoxes.txt", "Error", Icon::Critical);
    t::close(g);
    EXPECT_TRUE(p.loaded("frmauditorNP"));
    EXPECT_EQ(g.txtWastagePer.text(), "2");
    EXPECT_EQ(readBytes(record(key)), submitted);
}

// What closing with Yes reports as saved comes back after a restart: every box
// the auditor can edit, over the names the hand-over pre-fills; the record
// stays as it is. After a Submit the record alone is the saved state again.
TEST_F(AuditorNP, EveryEditedBoxSavedOnClosingComesBackAfterARestart) {
    auto& f = reached();
    auto& agency = f.control<ui::TextBox>("txtagslsiv");
    t::type(f.txtPublisher, "Meridian Prints & Co");
    t::type(f.confpublname, "Morning Meridian, Dehradun");
    t::type(f.txtWastagePer, "2.5");
    t::type(agency, "Cash Book with the agents' accounts");
    p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::Yes);
    p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
    t::close(f);
    const std::string key = kNpKey + "Average";
    EXPECT_FALSE(fs::exists(record(key))) << "the record waits for Submit";

    ui::Application restarted{p.program, p.dialogs};
    forms::registerClosingForms(restarted);
    auto reopen = [&]() -> frmauditorNP& {
        auto& g = dynamic_cast<frmauditorNP&>(*restarted.formByName("frmauditorNP"));
        handOver(g, "Average");
        restarted.dispatch([&] { g.show(); });
        return g;
    };
    auto& g = reopen();
    EXPECT_EQ(g.txtPublisher.text(), "Meridian Prints & Co");
    EXPECT_EQ(g.confpublname.text(), "Morning Meridian, Dehradun");
    EXPECT_EQ(g.txtWastagePer.text(), "2.5");
    EXPECT_EQ(g.control<ui::TextBox>("txtagslsiv").text(), "Cash Book with the agents' accounts");
    EXPECT_FALSE(g.unsavedChanges());

    // Submitted, the record is the saved state again: the wastage comes back, the rest is pre-filled.
    t::type(g.txtWastagePer, "3");
    p.expectConfirm();
    t::click(g.cmdSubmit);
    EXPECT_EQ(readBytes(record(key)), "\"2026-2$1003$Dehradun$Haridwar$3$Meridian Prints & Co\"\r\n");
    auto& h = reopen();
    EXPECT_EQ(h.txtWastagePer.text(), "3");
    EXPECT_EQ(h.txtPublisher.text(), kPublication);
    EXPECT_EQ(h.confpublname.text(), kPublication);
    EXPECT_EQ(h.control<ui::TextBox>("txtagslsiv").text(),
              "Cash Book with Agents' account in general Ledger. Agents' Ledger with Credit Note Books");
}

// The road: the newspaper's Submit fills both closing forms; the distribution
// centres' Submit shows the auditor's certificate with the saved wastage.
TEST_F(AuditorNP, TheDistributionCentresLeadHereWithTheReturnHeader) {
    writeBytes(record(kNpKey + "Average"), "\"2026-2$1003$Dehradun$Haridwar$2.25$Old publisher\"\r\n");
    auto& auditor = p.form<frmauditorNP>("frmauditorNP");
    handOver(auditor, "Average");
    auto& centres = p.form<forms::frmDistributionCenter>("frmDistributionCenter");
    handOver(centres, "Average");
    p.show(centres);
    t::click(centres.cmdSubmit);

    EXPECT_FALSE(p.loaded("frmDistributionCenter"));
    ASSERT_TRUE(p.shown("frmauditorNP"));
    EXPECT_EQ(p.headerOf("frmauditorNP"),
              (Strings{"1003", kPeriod, "Dehradun", "Haridwar", "Daily", "Average", kPublication, kBrowser}));
    EXPECT_EQ(auditor.txtWastagePer.text(), "2.25");
    EXPECT_EQ(auditor.txtPublisher.text(), kPublication);
    EXPECT_EQ(auditor.confpublname.text(), kPublication);
    for (const char* group : {"chkGeneral", "chkPrintOrders", "chkAgents", "chkSubs"})
        for (ui::CheckBox* box : auditor.array<ui::CheckBox>(group)) {
            EXPECT_EQ(box->value(), 1);
            EXPECT_FALSE(box->enabled());
        }

    // The panels scroll by the large step.
    auto& stages = auditor.control<ui::Frame>("Frame1", 2);
    const double top = stages.top();
    t::click(auditor.Command2);
    EXPECT_EQ(stages.top(), top - 500);
    t::click(auditor.Command1);
    EXPECT_EQ(stages.top(), top);
}

}  // namespace
}  // namespace closingtest
