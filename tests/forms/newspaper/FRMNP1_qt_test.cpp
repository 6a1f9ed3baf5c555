// Page 1 of the newspaper certificate in real widgets on the offscreen
// platform: figures typed into the widgets, the auditor chosen and Calculate
// Average pressed with the mouse, the captions whole and apart, and
// screenshots of the page at its top and scrolled to item 9.
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>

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

// The wheel over page 1 moves the page by its own bar: the box the member types
// in, or tabs to, comes back into the page's room with its caption; the page
// goes as far as its content and no further, down and back, and shows nothing
// below the end of its bar, also after a save.
TEST_F(Page1OnScreen, TheBoxTypedInComesIntoViewWhateverTheWheelDidToThePage) {
    auto& f = p.openThroughLauncher();
    vlmtest::settle();
    auto* canvas = qobject_cast<QScrollArea*>(window->subWindowOf(f)->widget());
    ASSERT_NE(canvas, nullptr);
    QWidget* port = canvas->viewport();
    auto at = [&](const ui::Control& c) {
        QWidget* w = window->widgetOf(c);
        return QRect(w->mapTo(port, QPoint(0, 0)), w->size());
    };
    const int headerEnd = at(f.control<ui::Frame>("Frame1", 1)).bottom();
    const int barEnd = at(f.VScroll1).bottom();
    // Whole between the fixed header and the end of the page's bar, in the window.
    auto shown = [&](const char* name) {
        const QRect r = at(f.control<ui::Control>(name));
        return window->widgetOf(f.control<ui::Control>(name))->isVisible() && r.top() > headerEnd &&
               r.bottom() <= std::min(barEnd, port->height() - 1);
    };
    QWidget* page = window->widgetOf(f.Frame2);
    auto turn = [&](int notches) {
        turnWheel(page, QPoint(page->width() - 4, 4), notches);
        vlmtest::settle();
    };

    click(f.txt_RNI);
    ASSERT_TRUE(shown("txt_RNI") && shown("Label11"));
    turn(-3);
    ASSERT_FALSE(shown("txt_RNI")) << "the wheel moved the page";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_U);
    EXPECT_EQ(f.txt_RNI.text(), "u");
    EXPECT_TRUE(until([&] { return shown("txt_RNI") && shown("Label11"); })) << at(f.txt_RNI).y();

    turn(-3);
    ASSERT_FALSE(shown("txt_address"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(p.app().focused(), &f.txt_address);
    EXPECT_TRUE(until([&] { return shown("txt_address") && shown("Label12"); })) << at(f.txt_address).y();
    const std::string proprietor = f.txt_address.text();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P);
    EXPECT_EQ(f.txt_address.text(), proprietor + "p");
    vlmtest::settle();  // the key's work done

    // Down as far as it goes: the last row in the room, nothing of the page below the bar's end.
    turn(-15);
    EXPECT_TRUE(shown("Label34") && shown("pb_partial_save"))
        << at(f.control<ui::Control>("Label34")).y() << " " << at(f.pb_partial_save).y() << " bar end " << barEnd
        << " window " << port->height() << " value " << f.VScroll1.value();
    EXPECT_LE(at(f.Frame2).bottom(), barEnd);
    screenshot("FRMNP1-wheel-down.png");
    // And back: the page where its plan puts it, its first row below the header.
    turn(30);
    EXPECT_EQ(f.Frame2.top(), 2040);
    EXPECT_TRUE(shown("Label10"));
    screenshot("FRMNP1-wheel-back.png");

    p.dialogs.expect("Data Saved", "prjVLM", Icon::None);
    turn(-15);
    click(f.pb_partial_save);
    vlmtest::settle();
    EXPECT_LE(at(f.Frame2).bottom(), barEnd) << "after a save";
    EXPECT_TRUE(shown("Label34"));
}

}  // namespace
}  // namespace newspapertest
