// Page 1 of the newspaper certificate in real widgets on the offscreen
// platform: figures typed into the widgets, the auditor chosen and Calculate
// Average pressed with the mouse, the captions whole and apart, and
// screenshots of the page at its top and scrolled to item 9.
#include <QComboBox>

#include "newspaper_qt_util.h"

namespace newspapertest {
namespace {

class Page1OnScreen : public OnScreen {
protected:
    // The labels of the body that have slid beneath the fixed panels are out of sight.
    void expectCaptionsWholeAndApart(const FRMNP1& f) {
        QWidget* area = window->subWindowOf(f)->widget();
        QWidget* header = window->widgetOf(f.control<ui::Frame>("Frame1", 1));
        OnScreen::expectCaptionsWholeAndApart(f, &f.Frame2, header->mapTo(area, QPoint(0, header->height())).y());
    }
};

TEST_F(Page1OnScreen, Page1FilledInRealWidgetsAndScrolledToItem9) {
    auto& f = p.openThroughLauncher();
    QMdiSubWindow* sub = window->subWindowOf(f);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_TRUE(sub->isMaximized());

    // The body at its top, as the member first works on it.
    vlmtest::settle();
    f.VScroll1.setValue(-120);
    type(f.txt_RNI, "UPHIN/1978/0042");
    type(f.txt_established, "1978");
    type(f.txt_single_copy, "5.00");
    auto* list = qobject_cast<QComboBox*>(window->widgetOf(f.cmbPrinterName));
    ASSERT_NE(list, nullptr);
    QTest::keyClick(window->widgetOf(f.txt_single_copy), Qt::Key_Tab);  // on to the combo copy
    QTest::keyClick(window->widgetOf(f.txt_combo_copy), Qt::Key_Tab);   // on to the auditor list
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(p.app().focused(), &f.cmbPrinterName);
    type(f.Txt_remark, "Festive issues in October");
    EXPECT_EQ(f.txtPrinterAdd.caption(), "12 Prabhat Road Lane 4 Erandwane Pune - 411004");
    expectCaptionsWholeAndApart(f);
    screenshot("FRMNP1.png");

    // Items 7 to 9, then Calculate Average.
    f.VScroll1.setValue(6300);
    const char* rows[6][2] = {{"3100", "31"}, {"2790", "31"}, {"3000", "30"},
                              {"3100", "31"}, {"3000", "30"}, {"3100", "31"}};
    for (int r = 0; r < 6; ++r) {
        type(*f.txt7[r], rows[r][0]);
        type(*f.txt8[r], rows[r][1]);
    }
    click(f.pb_calculate);
    EXPECT_EQ(f.lbl_7_total.caption(), "18090");
    EXPECT_EQ(f.lbl_8_total.caption(), "184");
    EXPECT_EQ(f.lbl9[1]->caption(), "90");
    EXPECT_EQ(f.lbl_total.caption(), "98");
    expectCaptionsWholeAndApart(f);
    screenshot("FRMNP1-item9.png");
}

}  // namespace
}  // namespace newspapertest
