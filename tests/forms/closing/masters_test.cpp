// A closing form saved part-way, then opened again after the organisation
// renamed the publication (or the launcher found another browser): the saved
// set brings back what the member typed, never the header, the publication's
// name or the browser path the hand-over gives, nor what the member list says
// of the publication.
#include <functional>

#include "closing_test_util.h"
#include "forms/closing/frmYellow2.h"
#include "forms/closing/frmYellow3.h"
#include "forms/closing/frmauditorNP.h"
#include "platform/files.h"

namespace closingtest {
namespace {

const std::string kRenamed = "Green Acre Review";
const std::string kOtherBrowser = "/usr/bin/other-browser";

class Masters : public ::testing::Test {
protected:
    Program p;

    // The form before it hands the return over: the header (the publication
    // `publication`), the browser path and, on the newspaper's auditor's
    // certificate, the boxes it pre-fills with the publication's name; then
    // the form is shown.
    ui::Form& reached(const std::string& name, const std::string& publication, const std::string& browser) {
        ui::Form& f = *p.app.formByName(name);
        p.writeHeader(f, "Average", browser);
        f.control<ui::Label>("lblPubName").setCaption(publication);
        if (name == "frmauditorNP")
            for (const char* box : {"txtPublisher", "confpublname"}) f.control<ui::TextBox>(box).setText(publication);
        p.show(f);
        return f;
    }
    void closeSaving(ui::Form& f) {
        p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::Yes);
        p.dialogs.expect("Partial Save completed", "Partial save", Icon::Information);
        t::close(f);
        ASSERT_FALSE(p.dialogs.pending());
    }
};

TEST_F(Masters, ASavedSetBringsBackWhatTheMemberTypedAndNeverTheHeaderTheHandOverGives) {
    const struct {
        const char* form;
        const char* box;  // a box the member types into
    } cases[] = {{"frmYellow2", "txtper"}, {"frmYellow3", "txtName"}, {"frmauditorNP", "txtWastagePer"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        ui::Form& f = reached(c.form, "Green Acre Monthly", "/usr/bin/browser");
        t::type(f.control<ui::TextBox>(c.box), "typed");
        ASSERT_NO_FATAL_FAILURE(closeSaving(f));

        ui::Form& again = reached(c.form, kRenamed, kOtherBrowser);
        EXPECT_EQ(again.control<ui::TextBox>(c.box).text(), "typed");
        EXPECT_EQ(p.headerOf(c.form), (Strings{"1001", kPeriod, "Pune", "Pune", "Monthly", "Average", kRenamed,
                                               kOtherBrowser}));
        p.app.unload(again);
    }
}

// The periodical's auditor's certificate names the publication as the member
// list names it now, in its printable copy and on to the annexure.
TEST_F(Masters, TheAuditorsCertificateNamesThePublicationOfNow) {
    auto& f = dynamic_cast<forms::frmYellow2&>(reached("frmYellow2", "Green Acre Monthly", "/usr/bin/browser"));
    t::type(f.txtWastagePer, "2.5");
    ASSERT_NO_FATAL_FAILURE(closeSaving(f));
    auto& again = dynamic_cast<forms::frmYellow2&>(reached("frmYellow2", kRenamed, "/usr/bin/browser"));
    EXPECT_EQ(again.txtWastagePer.text(), "2.5");
    p.expectConfirm();
    t::click(again.cmdSubmit);
    const std::string printable = readBytes(p.output(kKey + "frmYellow2YellowToPrint.htm"));
    EXPECT_NE(printable.find("<b>Publication :</b> " + kRenamed), std::string::npos);
    EXPECT_EQ(printable.find("Green Acre Monthly"), std::string::npos) << printable;
    const std::string record = readBytes(p.output(kKey + "frmYellow2Yellow.htm"));
    EXPECT_NE(record.find("Name of the publication:" + kRenamed), std::string::npos);
    EXPECT_EQ(record.find("Green Acre Monthly"), std::string::npos);
    EXPECT_EQ(p.headerOf("frmYellow3")[6], kRenamed);
}

// The newspaper's auditor's certificate: a name the hand-over filled in and
// the auditor left as it was follows the publication's name of now; a name
// the auditor typed comes back as typed.
TEST_F(Masters, APrefilledNameLeftAsFilledFollowsThePublicationAndATypedOneStays) {
    auto& f = dynamic_cast<forms::frmauditorNP&>(reached("frmauditorNP", "Green Acre Monthly", "/usr/bin/browser"));
    t::type(f.txtWastagePer, "2.5");
    t::type(f.confpublname, "Green Acre Monthly, Pune");
    ASSERT_NO_FATAL_FAILURE(closeSaving(f));
    auto& again = dynamic_cast<forms::frmauditorNP&>(reached("frmauditorNP", kRenamed, "/usr/bin/browser"));
    EXPECT_EQ(again.txtWastagePer.text(), "2.5");
    EXPECT_EQ(again.txtPublisher.text(), kRenamed);
    EXPECT_EQ(again.confpublname.text(), "Green Acre Monthly, Pune");
    EXPECT_FALSE(again.unsavedChanges());
}

// The annexure to the incoming certificate asks the schedule of the
// publication's kind as the member list marks it now, whatever kind the saved
// set was saved for.
TEST_F(Masters, TheAnnexureAsksTheScheduleOfThePublicationsKindOfNow) {
    auto& f = dynamic_cast<forms::frmYellow3&>(reached("frmYellow3", "Green Acre Monthly", "/usr/bin/browser"));
    EXPECT_FALSE(f.txtNSt.enabled());
    EXPECT_TRUE(f.txtDatesForPrinting.enabled());
    t::type(f.txtDatesForPrinting, "1, 15");
    ASSERT_NO_FATAL_FAILURE(closeSaving(f));

    // The organisation marks 1001 a newspaper.
    auto members = platform::readLines(p.input("validmem.txt"));
    for (std::string& line : members)
        if (line.rfind("1001,", 0) == 0) line += "NP";
    platform::writeLines(p.input("validmem.txt"), members);
    auto& again = dynamic_cast<forms::frmYellow3&>(reached("frmYellow3", "Green Acre Monthly", "/usr/bin/browser"));
    EXPECT_EQ(again.txtDatesForPrinting.text(), "1, 15");
    EXPECT_TRUE(again.txtNSt.enabled());
    EXPECT_TRUE(again.txtNCt.enabled());
    EXPECT_FALSE(again.txtDatesForPrinting.enabled());
    EXPECT_FALSE(again.txtScheduleForPrinting.enabled());
}

}  // namespace
}  // namespace closingtest
