// The auditor's certificate of a newspaper in real widgets on the offscreen
// platform: the captions of the layout whole and apart, the wastage typed and
// submitted with the mouse, and screenshots for a person to look at.
#include <gtest/gtest.h>

#include "closing_test_util.h"
#include "forms/closing/frmauditorNP.h"
#include "support/onscreen.h"

namespace closingtest {
namespace {

class AuditorNPOnScreen : public vlmtest::OnScreen {
protected:
    Program p;

    void SetUp() override { openWindow(p.app, 1280, 900); }
};

TEST_F(AuditorNPOnScreen, TheCertificateLaidOutAndSubmitted) {
    auto& f = p.form<forms::frmauditorNP>("frmauditorNP");
    p.writeHeader(f, "Average", "/usr/bin/browser");
    f.txtPublisher.setText("Green Acre Monthly");
    f.confpublname.setText("Green Acre Monthly");
    p.show(f);
    expectCaptionsWholeAndApart(f);
    // At its opening size the scroll buttons and their note show whole beside the panels.
    expectWholeInWindow(f, {"Command1", "Command2", "Command3", "Command4", "lblNote"});
    screenshot("frmauditorNP.png");
    for (int i = 0; i < 12; ++i) f.Command2.Click();
    expectCaptionsWholeAndApart(f);
    screenshot("frmauditorNP-scrolled.png");
    for (int i = 0; i < 12; ++i) f.Command1.Click();

    type(f.txtWastagePer, "2.5");
    p.expectConfirm();
    for (int i = 0; i < 30; ++i) f.Command2.Click();
    click(f.cmdSubmit);
    EXPECT_TRUE(fs::exists(p.output(kKey + "auditorcertYellowToPrint.htm")));
    EXPECT_EQ(readBytes(p.input(kKey + "NPauditornp.txt")), "\"2026-2$1001$Pune$Pune$2.5$Green Acre Monthly\"\r\n");
    EXPECT_TRUE(p.shown("frmYellow3"));
}

}  // namespace
}  // namespace closingtest
