// Pages 2 and 3 of the newspaper certificate in real widgets: page 1's Next
// pressed, rows and bands typed and added on page 2, offers and categories on
// page 3, Partial Save; the captions whole and apart, and screenshots.
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <cmath>

#include "newspaper_qt_util.h"

namespace newspapertest {
namespace {

using PagesOnScreen = OnScreen;

TEST_F(PagesOnScreen, Pages2And3FilledInRealWidgets) {
    auto& one = p.openThroughLauncher();
    t::choose(one.cmbPrinterName, "Kapoor Iyer and Co - Pune");
    for (int r = 0; r < 6; ++r) {
        t::type(*one.txt7[r], "3000");
        t::type(*one.txt8[r], "30");
    }
    click(one.pb_next);
    FRMNP2& two = p.page2();
    ASSERT_TRUE(two.visible());
    EXPECT_TRUE(window->subWindowOf(two)->isMaximized());

    type(two.txt_10_single1, "60");
    type(two.txt_10_single2, "5");
    click(two.pb_add1);
    type(two.txt_10_single1, "40");
    click(two.pb_add1);
    EXPECT_EQ(two.lbl_10_single.caption(), "100");
    type(two.txt_101_single, "70");
    type(two.txt_104_single, "30");
    type(two.txt_10_combo1, "20");
    type(two.txt_10_combo2, "2.5");
    click(two.pb_add2);
    type(two.txt_101_combo, "20");
    click(two.txt_102_combo);
    EXPECT_EQ(two.lbl_10_total_single.caption(), "100");
    EXPECT_EQ(two.lbl_10_total_combo.caption(), "20");
    expectCaptionsWholeAndApart(two);
    screenshot("FRMNP2.png");
    click(two.pb_next);

    FRMNP3& three = p.page3();
    ASSERT_TRUE(three.visible());
    type(three.txt_single1, "40");
    type(three.txt_single2, "20.5");
    type(three.txt_single_trade, "10");
    click(three.pb_add1);
    type(three.txt_joint1, "NIL");
    type(three.txt_joint2, "15");
    click(three.pb_add2);
    type(three.txt_avg1, "5");
    click(three.txt_avg2);
    EXPECT_EQ(three.lbl_single_total.caption(), "60");
    EXPECT_EQ(three.lbl_joint_total.caption(), "15");
    EXPECT_EQ(three.lbl_avg_total.caption(), "5");
    expectCaptionsWholeAndApart(three);
    screenshot("FRMNP3.png");

    three.VScroll1.setValue(2800);
    type(three.txt_general, "70");
    type(three.txt_others, "10");
    click(three.txt_school);
    EXPECT_EQ(three.LBL_TOTAL.caption(), "80");
    p.dialogs.expect("Data Saved !", "prjVLM", ui::Icon::None);
    click(three.pb_partial_save);
    EXPECT_TRUE(fs::exists(p.input(kKey + "NPtemp3.txt")));
    expectCaptionsWholeAndApart(three);
    screenshot("FRMNP3-categories.png");
}

// A notch of the wheel over page 5's panel, where no control takes it, moves
// the page's own scroll bar by the desktop's three lines (60 pixels), and the
// panel with it; at the top of the page (the panel where the plan puts it) the
// wheel moves nothing else, so the buttons at the foot stay where they are.
TEST_F(PagesOnScreen, TheWheelOverPage5ScrollsIt) {
    window->resize(1600, 500);  // the window smaller than the page: it scrolls too
    p.openThroughLauncher();
    FRMNP5& five = p.page5();
    p.app().dispatch([&] { five.show(); });
    vlmtest::settle();
    QWidget* panel = window->widgetOf(five.Frame1);
    ASSERT_NE(panel, nullptr);
    // Where no control lies under the mouse, in the panel's part in sight.
    auto blank = [&] {
        QPoint at(panel->width() - 4, std::max(0, -panel->y()));
        while (at.y() < panel->height() && panel->childAt(at)) at.ry() += 5;
        at.ry() += 40;
        EXPECT_EQ(panel->childAt(at), nullptr);
        return at;
    };
    auto notch = [&](int delta) {
        const QPoint at = blank();
        QWheelEvent wheel(at, panel->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);  // as the window system delivers it, so it travels up
        qApp->notify(panel, &wheel);
    };
    const int before = five.VScroll1.value();
    const double top = five.Frame1.top();
    notch(-120);
    EXPECT_EQ(five.VScroll1.value(), before + 900);
    notch(-120);
    EXPECT_EQ(five.VScroll1.value(), before + 1800);
    EXPECT_EQ(five.Frame1.top(), top - (five.VScroll1.value() - before));
    EXPECT_EQ(panel->y(), static_cast<int>(std::lround(five.Frame1.top() / ui::TwipsPerPixel)));
    screenshot("FRMNP5-wheel.png");

    // Back where it was, then up to the top, and once more: the page and its window stay.
    notch(240);
    EXPECT_EQ(five.VScroll1.value(), before);
    for (int i = 0; i < 20 && five.Frame1.top() < 120; ++i) notch(120);
    ASSERT_EQ(five.Frame1.top(), 120);
    auto* canvas = qobject_cast<QScrollArea*>(window->subWindowOf(five)->widget());
    ASSERT_NE(canvas, nullptr);
    QWidget* foot = window->widgetOf(five.control<ui::CommandButton>("pb_next"));
    ASSERT_NE(foot, nullptr);
    canvas->verticalScrollBar()->setValue(canvas->verticalScrollBar()->maximum());
    ASSERT_GT(canvas->verticalScrollBar()->value(), 0);
    const QPoint footAt = foot->mapTo(canvas->viewport(), QPoint(0, 0));
    const int canvasAt = canvas->verticalScrollBar()->value();
    const int atTop = five.VScroll1.value();
    notch(120);
    EXPECT_EQ(five.VScroll1.value(), atTop);
    EXPECT_EQ(canvas->verticalScrollBar()->value(), canvasAt);
    EXPECT_EQ(foot->mapTo(canvas->viewport(), QPoint(0, 0)), footAt);
}

}  // namespace
}  // namespace newspapertest
