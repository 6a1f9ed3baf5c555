// MainWindow itself: the window and its parts, the answers to the control
// layer's news of forms and controls, and the event filter that hands what Qt
// delivers to the child windows, the input routing and the title.
#include "qtview/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "qtview/mainwindow_impl.h"
#include "ui/input.h"

namespace qtview {

using detail::qcolor;

MainWindow::MainWindow(ui::Application& app, QWidget* parent) : QMainWindow(parent), d_(std::make_unique<Impl>(*this, app)) {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    d_->top = new QWidget(central);
    d_->top->setObjectName(QStringLiteral("topArea"));
    d_->top->setFixedHeight(0);
    d_->top->hide();
    d_->mdi = new QMdiArea(central);
    d_->mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    d_->mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    d_->mdi->setBackground(QBrush(qcolor(ui::colors::AppWorkspace)));
    // Each child keeps its own window state: activating another child, or closing
    // one, never maximises or restores the others behind the member's back.
    d_->mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
    layout->addWidget(d_->top);
    layout->addWidget(d_->mdi, 1);
    setCentralWidget(central);
    menuBar()->setVisible(false);
    if (!detail::isViewStyle(QApplication::style())) QApplication::setStyle(detail::newViewStyle());
    // The plans' default font (menus, titles, grid headings) in its metric twin.
    setFont(detail::qfont(ui::Font{}));
    resize(800, 600);
    connect(d_->mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) { d_->onSubWindowActivated(w); });
    qApp->installEventFilter(this);
    app.setView(this);
    // Forms loaded before the view existed keep their timers running.
    for (ui::Form* f : app.forms()) d_->view(*f);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    d_->shuttingDown = true;
    QObject::disconnect(d_->mdi, nullptr, this, nullptr);
    if (d_->application.view() == this) d_->application.setView(nullptr);
    for (auto& [form, v] : d_->forms)
        for (auto& a : v->adapters) a->detach();
    d_->adapters.clear();
    d_->byWidget.clear();
    d_->byWindow.clear();
    d_->menuByAction.clear();
}

QWidget* MainWindow::widgetOf(const ui::Control& c) const {
    Adapter* a = d_->adapterOf(c);
    return a ? a->widget() : nullptr;
}

QMdiSubWindow* MainWindow::subWindowOf(const ui::Form& f) const {
    FormView* v = d_->viewIfAny(f);
    return v ? v->sub : nullptr;
}

QAction* MainWindow::actionOf(const ui::Control& menu) const {
    auto it = d_->menuActions.find(&menu);
    return it == d_->menuActions.end() ? nullptr : it->second;
}

QMdiArea* MainWindow::mdiArea() const { return d_->mdi; }
QWidget* MainWindow::topArea() const { return d_->top; }

void MainWindow::formLoaded(ui::Form& f) {
    Busy b(d_->busy);
    d_->view(f);
}

void MainWindow::formChanged(ui::Form& f) {
    Busy b(d_->busy);
    FormView* v = d_->viewIfAny(f);
    if (v && v->built) d_->applyForm(*v);
}

void MainWindow::formShown(ui::Form& f) {
    {
        Busy b(d_->busy);
        FormView& v = d_->view(f);
        if (!v.built) d_->build(v);
        if (v.isMain) {
            d_->applyState(v);
        } else {
            d_->applyForm(v);
            v.sub->raise();
        }
        d_->layoutAligned(v);
    }
    // The focus is still where it was, perhaps in a window behind: it stays
    // there as the member left it.
    d_->syncQtFocus(Impl::Show::Stay);
}

void MainWindow::formHidden(ui::Form& f) {
    Busy b(d_->busy);
    FormView* v = d_->viewIfAny(f);
    if (v && v->sub) v->sub->hide();
    d_->scheduleTitle();
}

void MainWindow::formActivated(ui::Form& f) {
    {
        Busy b(d_->busy);
        FormView* v = d_->viewIfAny(f);
        if (v && v->sub && d_->mdi->activeSubWindow() != v->sub) d_->mdi->setActiveSubWindow(v->sub);
    }
    // The focus the window gets back, or its first, shows where the window stands.
    d_->focusForm = nullptr;
    d_->syncQtFocus(Impl::Show::Stay);
    d_->scheduleTitle();
}

void MainWindow::formUnloading(ui::Form& f) {
    Busy b(d_->busy);
    auto it = d_->forms.find(&f);
    if (it == d_->forms.end()) return;
    std::unique_ptr<FormView> v = std::move(it->second);
    d_->forms.erase(it);
    if (d_->focusForm == &f) d_->focusForm = nullptr;
    d_->forgetKeyChange(nullptr, &f);
    d_->retire(std::move(v->adapters));
    d_->byWindow.erase(v->surface);
    if (v->sub) {
        d_->byWindow.erase(v->sub);
        v->sub->hide();
        v->sub->deleteLater();
    } else if (v->isMain) {
        d_->clearMenus();
        d_->top->hide();
    }
}

void MainWindow::controlAdded(ui::Control& c) {
    Busy b(d_->busy);
    FormView& v = d_->view(c.form());
    if (c.kind() == ui::Kind::Menu) {
        if (v.built && v.isMain) d_->scheduleMenuRebuild();
        return;
    }
    d_->ensureAdapter(v, c);
    if (v.built) d_->fitCanvas(v);
}

void MainWindow::controlRemoved(ui::Control& c) {
    Busy b(d_->busy);
    if (c.kind() == ui::Kind::Menu) {
        if (QAction* a = actionOf(c)) {
            a->setVisible(false);
            d_->menuByAction.erase(a);
            d_->menuActions.erase(&c);
            d_->scheduleMenuRebuild();
        }
        return;
    }
    d_->forgetKeyChange(&c, nullptr);
    Adapter* a = d_->adapterOf(c);
    if (!a) return;
    FormView* v = d_->viewIfAny(c.form());
    if (!v) return;
    // Controls inside the one going move to its container, as the model moves them.
    if (QWidget* w = a->widget()) {
        QWidget* outer = w->parentWidget();
        for (auto& other : v->adapters)
            if (other->control() && other->control()->container() == &c && other->widget()) {
                other->widget()->setParent(outer);
                other->refresh();
            }
        w->hide();
        w->deleteLater();
    }
    auto it = std::find_if(v->adapters.begin(), v->adapters.end(), [&](auto& p) { return p.get() == a; });
    std::vector<std::unique_ptr<Adapter>> gone;
    gone.push_back(std::move(*it));
    v->adapters.erase(it);
    d_->retire(std::move(gone));
    d_->fitCanvas(*v);
}

void MainWindow::controlChanged(ui::Control& c, ui::Prop p, int row, int col) {
    Busy b(d_->busy);
    if (c.kind() == ui::Kind::Menu) {
        d_->refreshMenu(c);
        return;
    }
    Adapter* a = d_->adapterOf(c);
    if (!a) {
        if (c.kind() == ui::Kind::Timer) d_->ensureAdapter(d_->view(c.form()), c);
        return;
    }
    FormView* v = d_->viewIfAny(c.form());
    if (p == ui::Prop::Geometry && v && a->widget()) {
        QWidget* parent = d_->parentFor(*v, c);
        if (parent && a->widget()->parentWidget() != parent) a->widget()->setParent(parent);
    }
    a->refresh(p, row, col);
    d_->noteChange(c, p);
    if (p == ui::Prop::Enabled || p == ui::Prop::Visible) d_->focusPastUnusable();
    if (v && p == ui::Prop::Geometry && v->form->scrollsPanels()) d_->followPanels(*v);
    // Whether the controls inside paint their own background depends on this one's colour.
    if (v && p == ui::Prop::Style && (c.kind() == ui::Kind::Frame || c.kind() == ui::Kind::PictureBox))
        for (auto& other : v->adapters)
            if (other->control() && other->control()->container() == &c) other->refresh(ui::Prop::Style);
    if (v && c.kind() == ui::Kind::PictureBox && (p == ui::Prop::Geometry || p == ui::Prop::Visible)) d_->layoutAligned(*v);
    if (v && !c.container() && (p == ui::Prop::Geometry || p == ui::Prop::Visible)) d_->fitCanvas(*v);
}

// A focus move inside one window (the member's Tab, click or access key, or a
// handler's answer to them) brings its control into view; the focus a window
// gets as it is activated leaves it where it stands.
void MainWindow::focusChanged(ui::Control* c) {
    Busy b(d_->busy);
    if (!c) return;
    Adapter* a = d_->adapterOf(*c);
    if (a && a->focusTarget() && QApplication::focusWidget() != a->focusTarget())
        a->focusTarget()->setFocus(Qt::OtherFocusReason);
    const bool inside = d_->focusForm == &c->form();
    d_->focusForm = &c->form();
    if (inside) d_->bringIntoView(*c);
}

// A date still being typed is completed before the focus leaves its picker,
// or the member is told and the focus stays.
bool MainWindow::leaving(ui::Control& c) {
    if (d_->shuttingDown) return true;
    Adapter* a = d_->adapterOf(c);
    return !a || a->finishEdit();
}

void MainWindow::ended() {
    Busy b(d_->busy);
    hide();
    QCoreApplication::quit();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (!d_ || d_->shuttingDown) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            // The focus moves through the model, never by Qt's own Tab, and Qt forgets
            // the keyboard at each activation: the style is told again that the keyboard
            // is in use, so a button or option holding the focus shows its frame.
            if (d_->ours(watched) && !testAttribute(Qt::WA_KeyboardFocusChange))
                setAttribute(Qt::WA_KeyboardFocusChange);
            d_->onFocusIn(watched, *static_cast<QFocusEvent*>(event));
            // Qt's focus already went back where the model has it: the widget must
            // not take this focus-in after the fact (it would show a second cursor).
            if (d_->ours(watched) && QApplication::focusWidget() != watched) return true;
            break;
        case QEvent::ShortcutOverride:
            if (d_->onShortcutOverride(watched, *static_cast<QKeyEvent*>(event))) return true;
            break;
        case QEvent::KeyPress:
            d_->watchKey(watched, *static_cast<QKeyEvent*>(event));
            if (d_->onKey(watched, *static_cast<QKeyEvent*>(event))) return true;
            break;
        case QEvent::KeyRelease: d_->watchKey(watched, *static_cast<QKeyEvent*>(event)); break;
        case QEvent::WindowStateChange: d_->onWindowState(watched); break;
        case QEvent::Shortcut:
            if (d_->onMenuBar(watched, *event)) return true;
            break;
        case QEvent::MouseButtonPress:
            if (d_->onMenuBar(watched, *event)) return true;
            [[fallthrough]];
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            if (d_->onMouse(watched, *static_cast<QMouseEvent*>(event))) return true;
            break;
        case QEvent::Close:
            if (d_->onClose(watched, *event)) return true;
            break;
        case QEvent::Resize: d_->onResize(watched); break;
        case QEvent::Show:
        case QEvent::Hide: d_->onShownOrHidden(watched); break;
        case QEvent::WindowTitleChange:
            // Qt names a maximised child in the title itself, also one behind the active child.
            if (watched == this) d_->scheduleTitle();
            break;
        case QEvent::Wheel:
            if (d_->onWheel(watched, *static_cast<QWheelEvent*>(event))) return true;
            break;
        default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    ui::Application& app = d_->application;
    ui::Form* main = app.mainForm();
    if (d_->shuttingDown || app.ended() || !main) {
        event->accept();
        return;
    }
    // The model unloads the main form (and with it ends the program), or refuses.
    event->ignore();
    if (d_->quiet()) return;
    d_->run([main] { ui::user::close(*main); });
}

}  // namespace qtview
