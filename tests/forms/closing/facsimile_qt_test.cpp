// The facsimile copies order form in real widgets on the offscreen platform:
// the order typed into the widgets and saved with the mouse, the captions of
// the layout whole and apart, and a screenshot for a person to look at.
#include <gtest/gtest.h>

#include "closing_test_util.h"
#include "forms/closing/facsimile.h"
#include "forms/closing/frmYellow2.h"
#include "forms/closing/frmYellow3.h"
#include "support/onscreen.h"

namespace closingtest {
namespace {

class FacsimileOnScreen : public vlmtest::OnScreen {
protected:
    Program p;

    void SetUp() override { openWindow(p.app, 1280, 900); }
};

TEST_F(FacsimileOnScreen, AnOrderTypedAndSavedInRealWidgets) {
    p.openThroughLauncher();
    auto& f = p.form<forms::facsimile>("facsimile");
    p.show(f);
    QMdiSubWindow* sub = window->subWindowOf(f);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());

    // The order sentence shows only its beginning, as on the paper form.
    expectCaptionsWholeAndApart(f, {}, {"Label7"});

    type(f.txtDate, "12/01/2027");
    type(f.yCop, "2");
    type(f.repName, "A. Rao");
    type(f.repAddr1, "7 Model Colony");
    type(f.email, "rao@example.org");
    screenshot("facsimile.png");

    const std::string pdf = p.output("1001" + kPeriod + "PunePunefacsimileorderYellow.pdf");
    p.dialogs.expect("Print file saved as " + pdf, "prjVLM", Icon::None);
    QWidget* save = window->widgetOf(f.cmdSave);
    QTest::mouseClick(save, Qt::LeftButton, {}, QPoint(save->width() / 2, save->height() / 2));
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_NE(readBytes(p.input(kKey + "NPtempfacsimile.txt")).find("$A. Rao$$7 Model Colony$"), std::string::npos);
    EXPECT_TRUE(p.shown("frmYellow5"));
}

TEST_F(FacsimileOnScreen, TheAuditorsCertificateAndTheAnnexureLaidOut) {
    auto& auditor = p.form<forms::frmYellow2>("frmYellow2");
    p.writeHeader(auditor);
    p.show(auditor);
    expectCaptionsWholeAndApart(auditor);
    screenshot("frmYellow2.png");
    auditor.Command2.Click();
    auditor.Command2.Click();
    auditor.Command2.Click();
    auditor.Command2.Click();
    auditor.Command2.Click();
    auditor.Command2.Click();
    screenshot("frmYellow2-scrolled.png");

    auto& annexure = p.form<forms::frmYellow3>("frmYellow3");
    p.writeHeader(annexure);
    p.show(annexure);
    expectCaptionsWholeAndApart(annexure);
    screenshot("frmYellow3.png");
}

}  // namespace
}  // namespace closingtest
