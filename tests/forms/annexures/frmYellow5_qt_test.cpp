// The scheme page in real widgets on the offscreen platform: a scheme typed
// into the widgets and submitted with the mouse, the list that follows, and a
// screenshot of the page for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>

#include "annexure_test_util.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/frmYellow5.h"
#include "qtview/mainwindow.h"
#include "support/qtenvironment.h"

namespace annexuretest {
namespace {

class SchemeOnScreen : public ::testing::Test {
protected:
    Program p;
    std::unique_ptr<qtview::MainWindow> window;

    void SetUp() override {
        window = std::make_unique<qtview::MainWindow>(p.app);
        p.app.formByName("frmMainmdi")->show();
        window->resize(1280, 900);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    void screenshot(const char* name) {
        QTest::qWait(20);
        const QString file = QStringLiteral(VLM_TEST_OUTPUT_DIR "/") + QString::fromUtf8(name);
        EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
    }
    void type(const ui::TextBox& box, const QString& text) {
        QWidget* w = window->widgetOf(box);
        ASSERT_NE(w, nullptr) << box.fullName();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, text);
        EXPECT_EQ(box.text(), text.toStdString()) << box.fullName();
    }
};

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
