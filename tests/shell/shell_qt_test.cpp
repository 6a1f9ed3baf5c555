// The shell in real widgets (offscreen): the main window with its menus and
// strip, and the certificate dialog inside it; screenshots for a person to look at.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

#include "support/qtenvironment.h"
#include "qtview/mainwindow.h"
#include "shell/frmAcceptVals.h"
#include "shell/frmMainmdi.h"
#include "shell_test_util.h"

namespace {

using namespace shelltest;


class ShellOnScreen : public ::testing::Test {
protected:
    Installation inst;
    std::unique_ptr<qtview::MainWindow> window;
    shell::frmMainmdi* main = nullptr;

    void SetUp() override {
        inst.setFilePath("/home/member/returns");
        registerStandIns(inst.app);
        // As the program starts: the view, then the main form.
        window = std::make_unique<qtview::MainWindow>(inst.app);
        main = &inst.app.form<shell::frmMainmdi>();
        inst.app.setMainForm(*main);
        main->show();
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    void save(const char* name) {
        QTest::qWait(20);
        const QString file = QStringLiteral(VLM_TEST_OUTPUT_DIR "/") + QString::fromUtf8(name);
        EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
    }
};

TEST_F(ShellOnScreen, MainWindowWithMenusStripAndTheCertificateDialog) {
    EXPECT_EQ(window->windowTitle(), "Velmora");
    QStringList titles;
    for (QAction* a : window->menuBar()->actions())
        if (a->isVisible()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&Forms", "&Search", "&Print", "&Change file path", "E&xit"}));
    EXPECT_TRUE(window->topArea()->isVisible());
    EXPECT_GT(window->topArea()->height(), 0);

    ui::testing::menu(main->control<ui::Menu>("mnuwhitefrm"));
    auto& dlg = inst.app.form<shell::frmAcceptVals>();
    QMdiSubWindow* sub = window->subWindowOf(dlg);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(sub->windowTitle(), "Enter Certificate Number");
    save("shell-certificate-dialog.png");
}

TEST_F(ShellOnScreen, TheEditionsOfAYellowReturnLaidOut) {
    ui::testing::menu(main->control<ui::Menu>("mnuyellowfrm"));
    auto& dlg = inst.app.form<shell::frmAcceptVals>();
    ui::testing::type(dlg.control<ui::TextBox>("txtCertNum"), "1003");
    ui::testing::click(dlg.control<ui::CommandButton>("cmdSubmit"));
    ui::testing::type(dlg.control<ui::TextBox>("txtPwd"), "Meridian@JD26");
    inst.dialogs.expect("Please select Edition or Combined Form", "prjVLM", ui::Icon::None);
    ui::testing::click(dlg.control<ui::CommandButton>("cmdSubmit"));
    ASSERT_EQ(dlg.state(), 4);
    for (auto* o : dlg.array<ui::OptionButton>("opt")) {
        QWidget* w = window->widgetOf(*o);
        ASSERT_NE(w, nullptr) << o->fullName();
        EXPECT_TRUE(w->isVisible()) << o->fullName();
    }
    save("shell-certificate-editions.png");
}

}  // namespace
