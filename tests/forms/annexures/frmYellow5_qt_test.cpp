// The scheme page in real widgets on the offscreen platform: a scheme typed
// into the widgets and submitted with the mouse, the list that follows, and a
// screenshot of the page for a person to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "annexure_test_util.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/frmYellow5.h"
#include "support/onscreen.h"

namespace annexuretest {
namespace {

class SchemeOnScreen : public vlmtest::OnScreen {
protected:
    Program p;

    void SetUp() override { openWindow(p.app, 1280, 900); }
};

// The page is taller than the window: it opens at its top, and the window's
// scroll bar says so.
TEST_F(SchemeOnScreen, ThePageOpensAtItsTopWithItsScrollBarThere) {
    window->resize(1600, 1000);
    auto& f = p.form<forms::frmYellow5>("frmYellow5");
    p.writeHeader(f, "Monthly", "/usr/bin/xdg-open");
    p.show(f);
    vlmtest::settle();
    auto* canvas = window->findChild<QScrollArea*>("frmYellow5Canvas");
    ASSERT_NE(canvas, nullptr);
    QScrollBar* bar = canvas->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the page is taller than the window";
    EXPECT_EQ(bar->value(), 0);
    QWidget* first = window->widgetOf(f.box("txtStartDate"));
    EXPECT_TRUE(canvas->viewport()->rect().contains(first->mapTo(canvas->viewport(), QPoint(0, 0))));
    // The thumb, long as the page is little taller than the window, stands at the top
    // and is drawn darker than the groove below it.
    const QImage drawn = bar->grab().toImage();
    const int x = bar->width() / 2;
    EXPECT_LT(qGray(drawn.pixel(x, bar->height() * 3 / 10)), qGray(drawn.pixel(x, bar->height() * 19 / 20)));
    screenshot("frmYellow5-opened.png");
}

// The wheel down the page and back: the panels pass beneath the row of the
// scroll buttons, never beneath "Bott" or "Top" at the right.
TEST_F(SchemeOnScreen, TheWheelNeverBringsThePageUnderTheScrollButtons) {
    auto& f = p.form<forms::frmYellow5>("frmYellow5");
    p.writeHeader(f, "Monthly", "/usr/bin/xdg-open");
    p.show(f);
    auto* canvas = window->findChild<QScrollArea*>("frmYellow5Canvas");
    ASSERT_NE(canvas, nullptr);
    QScrollBar* bar = canvas->verticalScrollBar();
    ASSERT_TRUE(until([&] { return bar->maximum() > 0; })) << "the page is taller than the window";
    const QPoint at(canvas->viewport()->width() / 2, canvas->viewport()->height() / 2);
    for (int notch = 1; notch < 40 && bar->value() < bar->maximum(); ++notch) {
        const int before = bar->value();
        turnWheel(canvas->viewport(), at, -1);
        ASSERT_TRUE(until([&] { return bar->value() > before; }));
        expectNothingShownUnderTheScrollButtons(f, "down, at " + std::to_string(bar->value()));
        if (notch == 3) screenshot("frmYellow5-wheel.png");
    }
    while (bar->value() > 0) {
        const int before = bar->value();
        turnWheel(canvas->viewport(), at, 1);
        ASSERT_TRUE(until([&] { return bar->value() < before; }));
        expectNothingShownUnderTheScrollButtons(f, "up, at " + std::to_string(bar->value()));
    }
}

TEST_F(SchemeOnScreen, ASchemeTypedAndSubmittedInRealWidgets) {
    auto& f = p.form<forms::frmYellow5>("frmYellow5");
    p.writeHeader(f, "Monthly", "/usr/bin/xdg-open");
    p.show(f);
    QMdiSubWindow* sub = window->subWindowOf(f);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());
    type(f.box("txtStartDate"), "1 July");
    type(f.box("txtEndDate"), "31 December");
    type(f.box("txtPubName"), "Green Acre Monthly");
    type(f.box("txtCoverPrice"), "12");
    type(f.box("txtAmount"), "25");
    type(f.box("txtSubscRate"), "120");
    EXPECT_EQ(f.box("txtPercent").text(), "208.33");
    EXPECT_EQ(qobject_cast<QLineEdit*>(window->widgetOf(f.box("txtPercent")))->text().toStdString(), "208.33");
    screenshot("frmYellow5.png");

    // A refused entry in real widgets: the box emptied, the focus back in it.
    p.dialogs.expect("Please enter numerical values", "Numerical Values", Icon::Exclamation);
    type(f.box("txtDiscount"), "12x");
    QTest::mouseClick(window->widgetOf(f.box("txtDiscount1")), Qt::LeftButton);
    EXPECT_EQ(f.box("txtDiscount").text(), "");
    EXPECT_EQ(p.app.focused(), &f.box("txtDiscount"));

    p.expectConfirm();
    QTest::mouseClick(window->widgetOf(f.cmdSubmit), Qt::LeftButton);
    EXPECT_TRUE(fs::exists(p.output("sc1-" + annexureKey() + ".htm")));
    auto* list = dynamic_cast<forms::frmAfterYellow5*>(p.app.loadedForm("frmAfterYellow5"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(window->subWindowOf(*list)->isVisible());
    EXPECT_EQ(list->grid.textMatrix(1, 3), "Rs. 12");
    screenshot("frmAfterYellow5.png");
}

}  // namespace
}  // namespace annexuretest
