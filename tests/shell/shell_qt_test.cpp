// The shell in real widgets (offscreen): the main window with its menus and
// strip, and the certificate dialog inside it; screenshots for a person to look at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QMdiArea>
#include <QComboBox>
#include <QApplication>
#include <QMdiSubWindow>
#include <QListWidget>
#include <QMenuBar>
#include <QImage>
#include <QTableWidget>
#include <QTest>

#include "support/eventually.h"
#include "support/qtenvironment.h"
#include "qtview/mainwindow.h"
#include "shell/dlgGetPath.h"
#include "shell/frmAcceptVals.h"
#include "shell/frmForYellow.h"
#include "shell/files.h"
#include "shell/frmMainmdi.h"
#include "ui/input.h"
#include "shell_test_util.h"
#include "yellow_standins.h"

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
        ASSERT_TRUE(vlmtest::becomesActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    // A key pressed where the Qt focus is, as a person presses it.
    static void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, key, mods);
    }

    void save(const char* name) {
        vlmtest::settle();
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

TEST_F(ShellOnScreen, TheCertificateDialogsKeysActOnIt) {
    window->actionOf(main->control<ui::Menu>("mnuwhitefrm"))->trigger();
    auto& dlg = inst.app.form<shell::frmAcceptVals>();
    auto& cert = dlg.control<ui::TextBox>("txtCertNum");
    EXPECT_EQ(QApplication::focusWidget(), window->widgetOf(cert));
    // Enter presses the default button, Submit.
    QTest::keyClicks(QApplication::focusWidget(), "1004");
    press(Qt::Key_Return);
    EXPECT_EQ(dlg.state(), 1);
    EXPECT_EQ(QApplication::focusWidget(), window->widgetOf(dlg.control<ui::TextBox>("txtPwd")));
    // Alt+X is the dialog's own "E&xit": its question, never the main menu's Exit.
    inst.dialogs.expect("Do you really want to exit", "Exit", ui::Icon::None, ui::Answer::OK);
    press(Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(inst.app.isLoaded<shell::frmAcceptVals>());
    EXPECT_EQ(inst.dialogs.texts(), std::vector<std::string>{"Do you really want to exit"});
    EXPECT_FALSE(inst.app.ended());
    // With no child window, Alt+X is the main menu's Exit.
    ASSERT_SOON(window->mdiArea()->subWindowList().isEmpty());
    vlmtest::settle();
    inst.dialogs.expect("Do you really want to exit the Application?", "Confirm Exit", ui::Icon::None, ui::Answer::No);
    QTest::keyClick(window.get(), Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(inst.dialogs.texts().size(), 2u);
}

TEST_F(ShellOnScreen, TheFolderDialogOpensAtTheOutputFolderAndEscapeClosesIt) {
    inst.setFilePath(inst.out);
    for (const char* d : {"2025", "2026", "archive"}) fs::create_directories(inst.out + "/" + d);
    window->resize(1600, 1000);
    window->actionOf(main->control<ui::Menu>("mnuchangepath"))->trigger();
    auto& dlg = inst.app.form<shell::dlgGetPath>();
    auto& dir = dlg.control<ui::DirList>("Dir1");
    EXPECT_EQ(dir.path(), inst.out);
    auto* list = qobject_cast<QListWidget*>(window->widgetOf(dir));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentItem()->text().trimmed(), "out");
    save("shell-folder-dialog.png");

    // Typed first letters, then Enter, open a folder.
    ui::testing::click(dir);
    ASSERT_EQ(QApplication::focusWidget(), list);
    press(Qt::Key_A);
    press(Qt::Key_Return);
    EXPECT_EQ(dir.path(), inst.out + "/archive");
    // Escape is the dialog's Exit: nothing is written.
    press(Qt::Key_Escape);
    EXPECT_FALSE(inst.app.isLoaded<shell::dlgGetPath>());
    EXPECT_EQ(readBytes(inst.input("filepath.txt")), inst.out);
}

// A folder whose name the code page lacks, or that holds a line feed, opened in
// the list and set: the folder stored is the folder chosen, and the dialog
// opened again names it and opens there.
TEST_F(ShellOnScreen, AFolderWithAnyNameIsChosenInTheListAndStoredWhole) {
    window->resize(1600, 1000);
    for (const std::string name : {"\u0926\u0938", "first\nsecond", "caf\xE9"}) {
        SCOPED_TRACE(name);
        const std::string folder = inst.out + "/" + name;
        fs::create_directories(folder);
        inst.setFilePath(inst.out);
        window->actionOf(main->control<ui::Menu>("mnuchangepath"))->trigger();
        auto& dlg = inst.app.form<shell::dlgGetPath>();
        auto* list = qobject_cast<QListWidget*>(window->widgetOf(dlg.control<ui::DirList>("Dir1")));
        ASSERT_NE(list, nullptr);
        const auto items = list->findItems(QString::fromStdString(name), Qt::MatchEndsWith);
        ASSERT_EQ(items.size(), 1);
        emit list->itemActivated(items.front());
        EXPECT_EQ(dlg.control<ui::DirList>("Dir1").path(), folder);
        inst.dialogs.expect("Path Set", "Path", ui::Icon::Information);
        qobject_cast<QAbstractButton*>(window->widgetOf(dlg.control<ui::CommandButton>("cmdSetPath")))->click();
        EXPECT_FALSE(inst.app.isLoaded<shell::dlgGetPath>());
        EXPECT_EQ(shell::readOutputFolder(inst.app), folder);

        window->actionOf(main->control<ui::Menu>("mnuchangepath"))->trigger();
        auto& again = inst.app.form<shell::dlgGetPath>();
        EXPECT_EQ(again.control<ui::Label>("lblPath").caption(), "Path set: - " + folder);
        EXPECT_EQ(again.control<ui::DirList>("Dir1").path(), folder);
        if (name == "\u0926\u0938") save("shell-folder-dialog-devanagari.png");
        else if (name.find('\n') != std::string::npos) save("shell-folder-dialog-line-feed.png");
        ui::testing::click(again.control<ui::CommandButton>("CancelButton"));
    }
}

TEST_F(ShellOnScreen, TheCertificateDialogKeepsItsOwnSizeBesideAMaximisedFormAndEscapeIsItsExit) {
    window->resize(1600, 1000);
    ui::testing::menu(main->control<ui::Menu>("mnuSearch"));
    ui::Form* search = inst.app.loadedForm("frmSearch");
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(window->subWindowOf(*search)->isMaximized());

    window->actionOf(main->control<ui::Menu>("mnuwhitefrm"))->trigger();
    auto& dlg = inst.app.form<shell::frmAcceptVals>();
    QMdiSubWindow* sub = window->subWindowOf(dlg);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(sub->size(), QSize(522, 508));  // 7830 by 7620 twips
    EXPECT_EQ(QApplication::focusWidget(), window->widgetOf(dlg.control<ui::TextBox>("txtCertNum")));
    save("shell-certificate-dialog-beside-search.png");

    // Escape is the dialog's Exit: its question, then the dialog closes; the search stays as it was.
    inst.dialogs.expect("Do you really want to exit", "Exit", ui::Icon::None, ui::Answer::Cancel);
    press(Qt::Key_Escape);
    EXPECT_TRUE(inst.app.isLoaded<shell::frmAcceptVals>());
    inst.dialogs.expect("Do you really want to exit", "Exit", ui::Icon::None, ui::Answer::OK);
    press(Qt::Key_Escape);
    EXPECT_FALSE(inst.app.isLoaded<shell::frmAcceptVals>());
    EXPECT_TRUE(window->subWindowOf(*search)->isMaximized());
}

// The launcher of certificate 1005, Kolkata edition, opened through the certificate dialog.
shell::frmForYellow& openLauncher(Installation& inst, shell::frmMainmdi& main) {
    ui::testing::menu(main.control<ui::Menu>("mnuyellowfrm"));
    auto& dlg = inst.app.form<shell::frmAcceptVals>();
    ui::testing::type(dlg.control<ui::TextBox>("txtCertNum"), "1005");
    ui::testing::click(dlg.control<ui::CommandButton>("cmdSubmit"));
    ui::testing::type(dlg.control<ui::TextBox>("txtPwd"), "Daybreak@JD26");
    inst.dialogs.expect("Please select Edition or Combined Form", "prjVLM", ui::Icon::None);
    ui::testing::click(dlg.control<ui::CommandButton>("cmdSubmit"));
    for (auto* o : dlg.array<ui::OptionButton>("opt"))
        if (o->caption() == "Kolkata") ui::testing::click(*o);
    ui::testing::click(dlg.control<ui::CommandButton>("cmdSubmit"));
    return dynamic_cast<shell::frmForYellow&>(ui::testing::loaded(inst.app, "frmForYellow"));
}

// The editions of a Yellow return, at the first opening and at the next: Tab
// runs down the options in their order, then to Submit; the arrow keys move
// among them, wrapping round, and choose the one they reach.
TEST_F(ShellOnScreen, TheEditionsTakeTabInTheirOrderAtEveryOpeningAndArrowsChoose) {
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        ui::testing::menu(main->control<ui::Menu>("mnuyellowfrm"));
        auto& dlg = inst.app.form<shell::frmAcceptVals>();
        ui::testing::type(dlg.control<ui::TextBox>("txtCertNum"), "1005");
        ui::testing::click(dlg.control<ui::CommandButton>("cmdSubmit"));
        ui::testing::type(dlg.control<ui::TextBox>("txtPwd"), "Daybreak@JD26");
        inst.dialogs.expect("Please select Edition or Combined Form", "prjVLM", ui::Icon::None);
        ui::testing::click(dlg.control<ui::CommandButton>("cmdSubmit"));
        const std::vector<ui::OptionButton*> opts = dlg.array<ui::OptionButton>("opt");
        ASSERT_EQ(opts.size(), 4u);  // Durgapur, Kolkata, Siliguri, the combined form

        ui::testing::focus(*opts[0]);
        for (size_t i = 1; i < opts.size(); ++i) {
            press(Qt::Key_Tab);
            EXPECT_EQ(inst.app.focused(), opts[i]) << inst.app.focused()->fullName();
        }
        press(Qt::Key_Tab);
        EXPECT_EQ(inst.app.focused(), &dlg.control<ui::CommandButton>("cmdSubmit"));

        ui::testing::focus(*opts[0]);
        for (auto [key, to] : {std::pair{Qt::Key_Down, 1}, {Qt::Key_Right, 2}, {Qt::Key_Up, 1}, {Qt::Key_Left, 0},
                               {Qt::Key_Up, 3}, {Qt::Key_Down, 0}}) {
            press(key);
            EXPECT_EQ(inst.app.focused(), opts[to]) << to;
            for (size_t i = 0; i < opts.size(); ++i) EXPECT_EQ(opts[i]->value(), static_cast<int>(i) == to) << i;
        }
        if (opening == 1) save("shell-editions-arrows.png");
        inst.dialogs.expect("Do you really want to exit", "Exit", ui::Icon::None, ui::Answer::OK);
        ui::testing::click(dlg.control<ui::CommandButton>("cmdExit"));
        ASSERT_FALSE(inst.app.isLoaded<shell::frmAcceptVals>());
        vlmtest::settle();
    }
}

// The town search's match options: the arrow keys choose among them.
TEST_F(ShellOnScreen, TheArrowKeysChooseTheTownSearchsMatch) {
    ui::testing::menu(main->control<ui::Menu>("mnuSearch"));
    ui::Form* search = inst.app.loadedForm("frmSearch");
    ASSERT_NE(search, nullptr);
    const std::vector<ui::OptionButton*> opts = {
        &search->control<ui::OptionButton>("optExact"), &search->control<ui::OptionButton>("optIn"),
        &search->control<ui::OptionButton>("optStart"), &search->control<ui::OptionButton>("optEnd")};
    ui::testing::focus(*opts[0]);
    for (auto [key, to] : {std::pair{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_Right, 0},
                           {Qt::Key_Left, 3}}) {
        press(key);
        EXPECT_EQ(inst.app.focused(), opts[to]) << to;
        for (size_t i = 0; i < opts.size(); ++i) EXPECT_EQ(opts[i]->value(), static_cast<int>(i) == to) << i;
    }
}

// Alt keys in the town search's box: those no control or shown menu claims
// (the hidden "&Reports" and "Report &Errors" among them) type nothing and
// leave the focus in the box; a shown menu's own still opens it.
TEST_F(ShellOnScreen, AnAltKeyNothingClaimsLeavesTheTownSearchAsItWas) {
    ui::testing::menu(main->control<ui::Menu>("mnuSearch"));
    ui::Form* search = inst.app.loadedForm("frmSearch");
    ASSERT_NE(search, nullptr);
    auto& box = search->control<ui::TextBox>("txtSearch");
    ui::testing::focus(box);
    QWidget* edit = window->widgetOf(box);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, "pur");
    for (Qt::Key key : {Qt::Key_L, Qt::Key_Q, Qt::Key_R, Qt::Key_E}) {
        press(key, Qt::AltModifier);
        EXPECT_EQ(box.text(), "pur") << key;
        EXPECT_EQ(inst.app.focused(), &box) << key;
        EXPECT_EQ(QApplication::focusWidget(), edit) << key;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << key;
    }
    press(Qt::Key_L);
    EXPECT_EQ(box.text(), "purl");
    press(Qt::Key_F, Qt::AltModifier);
    ASSERT_SOON(QApplication::activePopupWidget() != nullptr);
    QApplication::activePopupWidget()->close();
}

TEST_F(ShellOnScreen, TheLauncherOpensMaximisedEachTimeAndShowsWhereTheFocusIs) {
    inst.app.registerForm<shell::frmForYellow>("frmForYellow");
    registerYellowStandIns(inst.app);
    window->resize(1600, 1000);
    for (int time = 0; time < 2; ++time) {
        auto& launcher = openLauncher(inst, *main);
        QMdiSubWindow* sub = window->subWindowOf(launcher);
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(sub->isMaximized()) << "opening " << time + 1;
        if (time == 1) break;
        inst.dialogs.expect("Do you really want to exit?", "Confirm Exit", ui::Icon::None, ui::Answer::Yes);
        ui::testing::click(launcher.control<ui::CommandButton>("cmdExit"));
        ASSERT_FALSE(inst.app.isLoaded<shell::frmForYellow>());
    }
    // An option button and a button show the frame of the focus when Tab brings it to them.
    auto& launcher = dynamic_cast<shell::frmForYellow&>(ui::testing::loaded(inst.app, "frmForYellow"));
    ui::testing::click(launcher.control<ui::OptionButton>("opt1", 0));
    for (const char* name : {"opt1", "cmdExit"}) {
        ui::Control& c = name == std::string("opt1") ? static_cast<ui::Control&>(launcher.control<ui::OptionButton>("opt1", 1))
                                                     : launcher.control<ui::CommandButton>("cmdExit");
        QWidget* w = window->widgetOf(c);
        ASSERT_FALSE(w->hasFocus());
        const QImage without = w->grab().toImage();
        for (int i = 0; i < 20 && inst.app.focused() != &c; ++i) press(Qt::Key_Tab);
        ASSERT_EQ(inst.app.focused(), &c);
        ASSERT_TRUE(w->hasFocus());
        EXPECT_NE(w->grab().toImage(), without) << "no frame of the focus on " << c.fullName();
    }
    // The default button, Submit, looks the same with the focus on Exit as with none:
    // the frame of the focus is not its outline.
    QWidget* submit = window->widgetOf(launcher.control<ui::CommandButton>("cmdSubmit"));
    const QImage submitWithout = submit->grab().toImage();
    press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(submit->hasFocus());
    EXPECT_NE(submit->grab().toImage(), submitWithout) << "no frame of the focus on the default button";
    press(Qt::Key_Tab);
    save("shell-launcher-focus-on-exit.png");
}

TEST_F(ShellOnScreen, TheLauncherWithTwoPrintingCentres) {
    inst.app.registerForm<shell::frmForYellow>("frmForYellow");
    registerYellowStandIns(inst.app);
    auto& launcher = openLauncher(inst, *main);
    QMdiSubWindow* sub = window->subWindowOf(launcher);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_TRUE(sub->isMaximized());
    // Three buttons one below the other, none overlapping, and Submit below them.
    QStringList captions;
    int bottom = 0;
    for (auto* o : launcher.array<ui::OptionButton>("opt1")) {
        auto* w = qobject_cast<QAbstractButton*>(window->widgetOf(*o));
        ASSERT_NE(w, nullptr) << o->fullName();
        EXPECT_TRUE(w->isVisible()) << o->fullName();
        EXPECT_GE(w->y(), bottom) << o->fullName();
        bottom = w->y() + w->height();
        captions << w->text();
    }
    EXPECT_EQ(captions, (QStringList{"Kolkata", "Kalyani", "Combined Form for Printing Centers"}));
    QWidget* submit = window->widgetOf(launcher.control<ui::CommandButton>("cmdSubmit"));
    ASSERT_NE(submit, nullptr);
    EXPECT_GT(submit->y(), bottom);
    auto* list = qobject_cast<QComboBox*>(window->widgetOf(launcher.control<ui::ComboBox>("cmbFor")));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    // The list is the first to take the focus when the launcher opens: entering it refilled it.
    EXPECT_EQ(inst.app.focused(), &launcher.control<ui::ComboBox>("cmbFor"));
    EXPECT_EQ(list->count(), 4);

    // A choice made with the mouse reaches the form.
    QTest::mouseClick(window->widgetOf(launcher.control<ui::OptionButton>("opt1", 1)), Qt::LeftButton, {},
                      QPoint(8, 8));
    EXPECT_TRUE(launcher.control<ui::OptionButton>("opt1", 1).value());
    // A press on the list's arrow: the list receives the focus before it opens, so
    // the list that opens is the one entering it makes, the prompt and three circulations.
    QTest::mousePress(list, Qt::LeftButton, {}, QPoint(list->width() - 6, list->height() / 2));
    QAbstractItemView* open = list->view();
    ASSERT_TRUE(open->isVisible());
    QStringList offered;
    for (int i = 0; i < open->model()->rowCount(); ++i) offered << open->model()->index(i, 0).data().toString();
    EXPECT_EQ(offered, (QStringList{"Select a Circulation", "Average", "Weekday", "Sunday"}));
    save("shell-launcher-circulation-list.png");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The circulation chosen with the keyboard, the choice stays.
    ASSERT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(launcher.control<ui::ComboBox>("cmbFor").text(), "Weekday");
    EXPECT_EQ(list->currentText(), "Weekday");
    EXPECT_EQ(list->count(), 4);
    save("shell-launcher-two-centres.png");
}

// Each form keeps its own window state: closing a maximised form leaves the others
// maximised, a form of fixed size keeps its size, and a form without a control
// box shows no window buttons in the menu bar when maximised.
TEST_F(ShellOnScreen, FormsKeepTheirWindowStateWhenAnotherCloses) {
    window->resize(1600, 1000);
    window->actionOf(main->control<ui::Menu>("menuPrnt"))->trigger();
    ui::Form* print = inst.app.loadedForm("frmPrintFles");
    ASSERT_NE(print, nullptr);
    window->actionOf(main->control<ui::Menu>("mnuSearch"))->trigger();
    ui::Form* search = inst.app.loadedForm("frmSearch");
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(window->subWindowOf(*search)->isMaximized());
    inst.app.dispatch([&] { ui::user::close(*search); });
    ASSERT_EQ(inst.app.loadedForm("frmSearch"), nullptr);
    vlmtest::settle();
    EXPECT_TRUE(window->subWindowOf(*print)->isMaximized());
    EXPECT_EQ(print->windowState(), ui::WindowState::Maximized);
    save("shell-print-files-after-search-closed.png");
}

TEST_F(ShellOnScreen, TheLauncherOpensTheSameWayEveryTimeWithoutWindowButtons) {
    inst.app.registerForm<shell::frmForYellow>("frmForYellow");
    registerYellowStandIns(inst.app);
    window->resize(1600, 1000);
    window->actionOf(main->control<ui::Menu>("menuPrnt"))->trigger();
    ui::Form* print = inst.app.loadedForm("frmPrintFles");
    ASSERT_NE(print, nullptr);
    for (int time = 0; time < 3; ++time) {
        SCOPED_TRACE("opening " + std::to_string(time + 1));
        auto& launcher = openLauncher(inst, *main);
        vlmtest::settle();
        QMdiSubWindow* sub = window->subWindowOf(launcher);
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(sub->isMaximized());
        EXPECT_EQ(sub->size(), window->mdiArea()->viewport()->size());
        for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
            QWidget* w = window->menuBar()->cornerWidget(corner);
            EXPECT_TRUE(!w || !w->isVisible()) << "window buttons in the menu bar";
        }
        if (time == 0) save("shell-launcher-maximised-no-buttons.png");
        inst.dialogs.expect("Do you really want to exit?", "Confirm Exit", ui::Icon::None, ui::Answer::Yes);
        ui::testing::click(launcher.control<ui::CommandButton>("cmdExit"));
        ASSERT_FALSE(inst.app.isLoaded<shell::frmForYellow>());
        vlmtest::settle();
        EXPECT_TRUE(window->subWindowOf(*print)->isMaximized());
    }
}

// The results of a town search show every name whole, the longest district too.
TEST_F(ShellOnScreen, TheTownSearchShowsEveryNameWhole) {
    window->resize(1600, 1000);
    window->actionOf(main->control<ui::Menu>("mnuSearch"))->trigger();
    ui::Form* search = inst.app.loadedForm("frmSearch");
    ASSERT_NE(search, nullptr);
    ui::testing::type(search->control<ui::TextBox>("txtSearch"), "Mohali");
    ui::testing::click(search->control<ui::CommandButton>("cmdSubmitSearch"));
    auto& grid = search->control<ui::Grid>("MSFlexGrid1");
    ASSERT_EQ(grid.textMatrix(1, 1), "Sahibzada Ajit Singh Nagar");
    vlmtest::settle();
    auto* table = qobject_cast<QTableWidget*>(window->widgetOf(grid));
    ASSERT_NE(table, nullptr);
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (const QTableWidgetItem* item = table->item(r, c); item && !item->text().isEmpty()) {
                EXPECT_LE(table->fontMetrics().horizontalAdvance(item->text()) + 6, table->columnWidth(c))
                    << item->text().toStdString();
                EXPECT_LE(table->columnViewportPosition(c) + table->columnWidth(c), table->viewport()->width())
                    << "column " << c << " beyond the grid";
            }
    save("shell-search-mohali.png");
}

TEST_F(ShellOnScreen, TheErrorReportForm) {
    // The menus are hidden: their item is chosen as the program would if they were shown.
    auto& item = main->control<ui::Menu>("mnuAvgErr");
    inst.app.dispatch([&] { item.Click(); });
    auto& dlg = inst.app.form<shell::frmAcceptVals>();
    ui::testing::type(dlg.control<ui::TextBox>("txtCertNum"), "1001");
    ui::testing::click(dlg.control<ui::CommandButton>("cmdSubmit"));
    ui::testing::type(dlg.control<ui::TextBox>("txtPwd"), "GreenAcre@JD26");
    ui::testing::click(dlg.control<ui::CommandButton>("cmdSubmit"));
    ui::Form* form = inst.app.loadedForm("frmRptError");
    ASSERT_NE(form, nullptr);
    QMdiSubWindow* sub = window->subWindowOf(*form);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(sub->windowTitle(), "Report Error");
    save("shell-error-report.png");
}

}  // namespace
