// The main form's menus in the menu bar, and the main window's title (with the
// maximised active child's caption and window buttons).
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

#include "qtview/mainwindow_impl.h"
#include "ui/input.h"

namespace qtview {

using detail::qs;

void MainWindow::Impl::clearMenus() {
    for (QAction* a : win.menuBar()->actions()) win.menuBar()->removeAction(a);
    for (auto& m : menus)
        if (m) m->deleteLater();
    menus.clear();
    if (menuRoot) menuRoot->deleteLater();
    menuRoot = new QObject(&win);
    menuActions.clear();
    menuByAction.clear();
    win.menuBar()->setVisible(false);
}

void MainWindow::Impl::buildMenus() {
    clearMenus();
    ui::Form* mf = application.mainForm();
    if (!mf) return;
    std::vector<ui::Control*> all;
    for (ui::Control* c : mf->controls())
        if (c->kind() == ui::Kind::Menu) all.push_back(c);
    win.menuBar()->setVisible(!all.empty());
    for (ui::Control* m : all)
        if (!m->container()) addMenuEntry(nullptr, *m, all);
}

void MainWindow::Impl::addMenuEntry(QMenu* parent, ui::Control& m, const std::vector<ui::Control*>& all) {
    const auto& menu = static_cast<ui::Menu&>(m);
    QAction* act;
    std::vector<ui::Control*> kids;
    for (ui::Control* c : all)
        if (c->container() == &m) kids.push_back(c);
    if (menu.caption() == "-") {
        act = new QAction(menuRoot);
        act->setSeparator(true);
    } else if (!kids.empty()) {
        auto* sub = new QMenu(qs(menu.caption()), &win);
        menus.push_back(sub);
        act = sub->menuAction();
        // Opening a menu is a click on its title. One opened by a way that
        // onMenuBar() does not see (the menu bar's own keys) over a typing
        // that cannot be finished closes again at once.
        QObject::connect(sub, &QMenu::aboutToShow, menuRoot, [this, act, sub] {
            if (!typingFinished()) {
                QTimer::singleShot(0, sub, [this, sub] {
                    sub->close();
                    // The keys go back to the typing, in the main window.
                    if (win.isVisible()) win.activateWindow();
                    syncQtFocus(Show::Stay);
                });
                return;
            }
            menuClicked(act);
        });
        for (ui::Control* k : kids) addMenuEntry(sub, *k, all);
    } else {
        act = new QAction(qs(menu.caption()), menuRoot);
        QObject::connect(act, &QAction::triggered, menuRoot, [this, act] { menuClicked(act); });
    }
    if (parent) parent->addAction(act);
    else win.menuBar()->addAction(act);
    menuActions[&m] = act;
    menuByAction[act] = &m;
    refreshMenu(m);
}

void MainWindow::Impl::menuClicked(QAction* act) {
    if (quiet()) return;
    auto it = menuByAction.find(act);
    if (it == menuByAction.end()) return;
    ui::Control* m = it->second;
    run([m] { ui::user::menu(static_cast<ui::Menu&>(*m)); });
}

// What is being typed in the focused control is finished, as before any
// menu command; false when it cannot be (the member has been told).
bool MainWindow::Impl::typingFinished() {
    if (quiet()) return true;
    bool finished = true;
    run([&] { finished = application.focusMayLeave(); });
    return finished;
}

// A press on a title of the menu bar, or its access key, opens its menu:
// what is being typed is finished first, and when it cannot be the member is
// told once and the menu stays shut (taken here, before the menu bar opens it).
bool MainWindow::Impl::onMenuBar(QObject* o, QEvent& e) {
    QMenuBar* bar = win.menuBar();
    if (o != bar || quiet()) return false;
    if (e.type() == QEvent::MouseButtonPress) {
        auto& press = static_cast<QMouseEvent&>(e);
        QAction* title = bar->actionAt(press.position().toPoint());
        if (press.button() != Qt::LeftButton || !title || title->isSeparator() || !title->isEnabled()) return false;
    } else if (e.type() != QEvent::Shortcut) {
        return false;
    }
    return !typingFinished();
}

void MainWindow::Impl::refreshMenu(ui::Control& c) {
    auto it = menuActions.find(&c);
    if (it == menuActions.end()) return;
    const auto& m = static_cast<const ui::Menu&>(c);
    QAction* a = it->second;
    if (!a->isSeparator() && a->text() != qs(m.caption())) a->setText(qs(m.caption()));
    a->setVisible(m.visible());
    a->setEnabled(m.enabled());
    a->setCheckable(m.checked());
    a->setChecked(m.checked());
}

void MainWindow::Impl::scheduleMenuRebuild() {
    if (menuRebuildPending) return;
    menuRebuildPending = true;
    QTimer::singleShot(0, &win, [this] {
        menuRebuildPending = false;
        Busy b(busy);
        buildMenus();
    });
}

// The main window's title: the main form's caption, and the maximised active
// child's in brackets. Set once the event at hand is over, after Qt's own.
void MainWindow::Impl::scheduleTitle() {
    if (titlePending) return;
    titlePending = true;
    QTimer::singleShot(0, &win, [this] {
        titlePending = false;
        updateTitle();
    });
}

void MainWindow::Impl::updateTitle() {
    ui::Form* mf = application.mainForm();
    if (!mf || shuttingDown) return;
    QString t = qs(mf->caption());
    QMdiSubWindow* s = mdi->activeSubWindow();
    if (s && s->isVisible() && s->isMaximized() && byWindow.count(s) && !s->windowTitle().isEmpty())
        t += QStringLiteral(" - [") + s->windowTitle() + QLatin1Char(']');
    if (win.windowTitle() != t) win.setWindowTitle(t);
    hideControlBoxOfBareChild();
}

// A maximised child puts its window buttons into the menu bar. They show only
// while that child is the active one and has a control box: a form without
// one has none to show (closing it is the form's own business), and the
// buttons of a maximised child behind another would act on the wrong window.
void MainWindow::Impl::hideControlBoxOfBareChild() {
    QMdiSubWindow* s = mdi->activeSubWindow();
    auto it = s ? byWindow.find(s) : byWindow.end();
    if (it != byWindow.end() && s->isMaximized() && it->second->form->controlBox()) return;
    // Taken out of the menu bar, not only hidden: while a child's buttons stand
    // there, Qt keeps that child's caption in the main window's title.
    for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner})
        if (QWidget* w = win.menuBar()->cornerWidget(corner)) {
            w->hide();
            win.menuBar()->setCornerWidget(nullptr, corner);
        }
}

}  // namespace qtview
