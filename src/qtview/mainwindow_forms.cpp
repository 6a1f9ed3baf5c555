// The child windows of the main window: the widgets of a form, built when it is
// first shown; the canvas a child form scrolls on and the panels that scroll as
// one with it; window state, activation, resizing and the close box.
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

#include "qtview/mainwindow_impl.h"
#include "ui/input.h"

namespace qtview {

using detail::px;
using detail::qcolor;
using detail::qs;

namespace {

// Adapters of controls that have gone, freed when the event loop is back at the
// level where they went (never under a handler that is still running).
class Reaper : public QObject {
public:
    using QObject::QObject;
    std::vector<std::unique_ptr<Adapter>> adapters;
};

}  // namespace

QPoint MainWindow::Impl::canvasOffset(const ui::Control& c) const {
    const FormView* v = viewIfAny(c.form());
    if (!v || c.container()) return {};
    if (v->scroll && standsStill(c)) return {0, v->scroll->verticalScrollBar()->value()};
    return {0, v->shift};
}

double MainWindow::Impl::pageEnd(const ui::Control& c) const {
    if (c.kind() != ui::Kind::Frame && c.kind() != ui::Kind::PictureBox) return -1;
    for (const ui::Control* k : c.form().controls())
        if (k->kind() == ui::Kind::ScrollBar && static_cast<const ui::ScrollBar*>(k)->page() == &c &&
            k->container() == c.container() && k->visible())
            return k->top() + k->height();
    return -1;
}

QString MainWindow::Impl::filePath(const std::string& path) const {
    QString p = qs(path);
    if (!QFileInfo(p).isAbsolute()) p = qs(application.path()) + QLatin1Char('/') + p;
    // Only an ordinary file is opened: a FIFO in its place would hold the view up.
    return QFileInfo(p).isFile() ? p : QString();
}

FormView& MainWindow::Impl::view(ui::Form& f) {
    auto& slot = forms[&f];
    if (!slot) {
        slot = std::make_unique<FormView>();
        slot->form = &f;
        for (ui::Control* c : f.controls())
            if (c->kind() == ui::Kind::Timer) ensureAdapter(*slot, *c);
    }
    return *slot;
}

FormView* MainWindow::Impl::viewIfAny(const ui::Form& f) const {
    auto it = forms.find(&f);
    return it == forms.end() ? nullptr : it->second.get();
}

Adapter* MainWindow::Impl::adapterOf(const ui::Control& c) const {
    auto it = adapters.find(&c);
    return it == adapters.end() ? nullptr : it->second;
}

QWidget* MainWindow::Impl::parentFor(FormView& v, ui::Control& c) {
    if (ui::Control* box = c.container(); box && box->kind() != ui::Kind::Menu)
        if (Adapter* pa = ensureAdapter(v, *box); pa && pa->inner()) return pa->inner();
    return v.surface;
}

Adapter* MainWindow::Impl::ensureAdapter(FormView& v, ui::Control& c) {
    if (Adapter* a = adapterOf(c)) return a;
    if (c.kind() == ui::Kind::Menu) return nullptr;
    bool timer = c.kind() == ui::Kind::Timer;
    if (!timer && !v.built) return nullptr;
    QWidget* parent = timer ? nullptr : parentFor(v, c);
    auto made = detail::makeAdapter(*this, c);
    if (!made) return nullptr;
    Adapter* a = made.get();
    adapters[&c] = a;
    v.adapters.push_back(std::move(made));
    a->build(parent);
    if (a->widget()) byWidget[a->widget()] = a;
    return a;
}

void MainWindow::Impl::build(FormView& v) {
    ui::Form& f = *v.form;
    v.isMain = &f == application.mainForm();
    if (v.isMain) {
        v.surface = top;
    } else {
        v.surface = new QWidget;
        v.surface->setObjectName(QString::fromStdString(f.name()));
        v.sub = new QMdiSubWindow;
        v.sub->setObjectName(QString::fromStdString(f.name()));
        v.sub->setAttribute(Qt::WA_DeleteOnClose, false);
        v.scroll = new QScrollArea;
        v.scroll->setObjectName(QString::fromStdString(f.name()) + QStringLiteral("Canvas"));
        v.scroll->setFrameShape(QFrame::NoFrame);
        v.scroll->setWidgetResizable(true);
        v.scroll->setFocusPolicy(Qt::NoFocus);
        v.scroll->setWidget(v.surface);
        v.sub->setWidget(v.scroll);
        mdi->addSubWindow(v.sub);
        v.sub->hide();
        byWindow[v.sub] = &v;
        QObject::connect(v.scroll->verticalScrollBar(), &QScrollBar::valueChanged, v.scroll,
                         [this, form = &f, scroll = v.scroll](int value) { onCanvasBar(form, scroll, value); });
    }
    byWindow[v.surface] = &v;
    v.built = true;
    for (ui::Control* c : f.controls()) ensureAdapter(v, *c);
    if (v.isMain) buildMenus();
    applyForm(v);
    layoutAligned(v);
    fitCanvas(v);
    followPanels(v);
    holdScrollButtons(f);
}

// The canvas of a child form is as large as its plan: the right and bottom
// edges of its visible controls. A window smaller than that scrolls.
void MainWindow::Impl::fitCanvas(FormView& v) {
    if (!v.scroll) return;
    int w = 0, h = 0;
    for (ui::Control* c : v.form->controls()) {
        if (c->container() || !c->visible() || c->kind() == ui::Kind::Menu || c->kind() == ui::Kind::Timer) continue;
        if (!detail::alignedTop(*c)) w = std::max(w, px(c->left() + c->width()));
        double bottom = c->top() + c->height();
        if (const double end = pageEnd(*c); end >= 0) bottom = std::min(bottom, end);
        h = std::max(h, detail::alignedTop(*c) ? px(c->height()) : px(bottom));
    }
    // The canvas can always scroll by the panels' offset, also where the
    // form fits its window: so the panels move on screen, not the rest.
    if (v.shift > 0) h = std::max(h, v.scroll->height()) + v.shift;
    if (v.surface->minimumSize() != QSize(w, h)) v.surface->setMinimumSize(w, h);
}

// What stands outside the scrolling of a form whose panels scroll as one:
// the form's own scroll buttons, and the controls of the form in the column
// of one of them, below or above it (the working controls beside the
// buttons). Scrolling never moves them up or down on screen.
bool MainWindow::Impl::standsStill(const ui::Control& c) const {
    if (c.container() || !c.form().scrollsPanels()) return false;
    if (ui::Form::isScrollButton(c.name())) return true;
    if (ui::Form::isPanel(c.name())) return false;
    // In the column: its middle stands between the button's edges (a note a
    // little wider than the buttons under them stands with them).
    const double middle = c.left() + c.width() / 2;
    for (const ui::Control* b : c.form().scrollButtons())
        if (middle >= b->left() && middle <= b->left() + b->width()) return true;
    return false;
}

// Puts what stands still back in its place in the window, over whatever
// scrolls beneath it.
void MainWindow::Impl::holdScrollButtons(const ui::Form& f) {
    FormView* v = viewIfAny(f);
    if (!v || !v->scroll || !v->built) return;
    coverFixedStrip(*v);
    for (auto& a : v->adapters)
        if (a->control() && a->widget() && standsStill(*a->control())) {
            a->refresh(ui::Prop::Geometry);
            a->widget()->raise();
        }
}

// The rows at the top of the window that belong to the controls standing
// still there (pixels, from the top): down to the lowest of them that stands
// over a column of the panels, as the plan places the panels; 0 where they
// all stand beside the panels (a column of buttons at the left or right).
int MainWindow::Impl::fixedStripHeight(const FormView& v) const {
    const ui::Form& f = *v.form;
    if (!f.scrollsPanels()) return 0;
    std::vector<std::pair<int, int>> columns;
    for (const ui::Control* p : f.panels()) {
        if (!p->effectivelyVisible()) continue;
        double left = p->designLeft();
        for (const ui::Control* k = p->container(); k; k = k->container()) left += k->left();
        columns.emplace_back(px(left), px(left + p->width()));
    }
    int height = 0;
    for (const ui::Control* c : f.controls()) {
        if (!c->visible() || !standsStill(*c)) continue;
        const int left = px(c->left()), right = px(c->left() + c->width());
        for (const auto& [from, to] : columns)
            if (left < to && from < right) {
                height = std::max(height, px(c->top() + c->height()));
                break;
            }
    }
    return height;
}

// Once the canvas has scrolled, its top rows down to the fixed strip show the
// form's back colour, with the controls that stand still on it: what scrolls
// passes beneath the strip's lower edge as beneath the window's, never beneath
// a scroll button. At the top of the canvas the plan shows as it is.
void MainWindow::Impl::coverFixedStrip(FormView& v) {
    const int value = v.scroll->verticalScrollBar()->value();
    const int height = value > 0 ? fixedStripHeight(v) : 0;
    if (height <= 0) {
        if (v.strip) v.strip->hide();
        return;
    }
    if (!v.strip) {
        v.strip = new QWidget(v.surface);
        v.strip->setObjectName(QString::fromStdString(v.form->name()) + QStringLiteral("FixedStrip"));
        v.strip->setAutoFillBackground(true);
    }
    QPalette pal = v.strip->palette();
    if (pal.color(QPalette::Window) != qcolor(v.form->backColor())) {
        pal.setColor(QPalette::Window, qcolor(v.form->backColor()));
        v.strip->setPalette(pal);
    }
    const QRect r(0, value, v.surface->width(), height);
    if (v.strip->geometry() != r) v.strip->setGeometry(r);
    v.strip->show();
    v.strip->raise();
}

// ---- panels that scroll as one
// A form's panels, moved up by its buttons or keys, and its canvas bar are one
// scroll: the canvas takes in the panels' offset (its own controls stand lower
// by it and it is taller by it), so the bar reads that offset plus how far the
// canvas itself is scrolled, and moving the bar into the offset moves the panels.
int MainWindow::Impl::panelShift(const FormView& v) const {
    return v.form->scrollsPanels() ? std::max(0, px(v.form->panelOffset())) : 0;
}

void MainWindow::Impl::followPanels(FormView& v) {
    if (!v.scroll || !v.built) return;
    const int shift = panelShift(v);
    if (shift == v.shift) return;
    QScrollBar* bar = v.scroll->verticalScrollBar();
    const int canvas = std::max(bar->value() - v.shift, 0);
    v.shift = shift;
    for (auto& a : v.adapters)
        if (a->control() && !a->control()->container() && a->widget()) a->refresh(ui::Prop::Geometry);
    fitCanvas(v);
    // The bar's range follows the canvas at once, before the bar is set
    // (the canvas fills the window, or is as large as its plan).
    v.surface->resize(v.scroll->viewport()->size().expandedTo(v.surface->minimumSize()));
    followingPanels = true;
    bar->setValue(canvas + shift);
    followingPanels = false;
    noteWindowScroll(v);
}

// The form hears how far its window stands scrolled beyond the panels'
// offset, so that its own scroll buttons step from there.
void MainWindow::Impl::noteWindowScroll(FormView& v) {
    const int canvas = std::max(v.scroll->verticalScrollBar()->value() - v.shift, 0);
    v.windowScroll = canvas * ui::TwipsPerPixel;
    v.form->noteWindowScroll(v.windowScroll);
}

// A handler scrolled the window: the canvas goes there, as far as it can.
void MainWindow::Impl::applyWindowScroll(FormView& v) {
    if (!v.scroll || v.form->windowScroll() == v.windowScroll) return;
    QScrollBar* bar = v.scroll->verticalScrollBar();
    bar->setValue(v.shift + px(v.form->windowScroll()));
    noteWindowScroll(v);
}

// The bar moved by the wheel, a drag or the view bringing a control into
// sight: within the panels' offset the panels come down, in the buttons'
// steps, to where it stands (and the bar to where they stand).
void MainWindow::Impl::onCanvasBar(ui::Form* form, QScrollArea* scroll, int value) {
    holdScrollButtons(*form);
    FormView* v = viewIfAny(*form);
    if (v && v->scroll == scroll) noteWindowScroll(*v);
    if (followingPanels) return;
    if (!v || v->scroll != scroll || value >= v->shift) return;
    if (quiet()) {
        // Inside another event: once it is over, unless the bar has moved on.
        QTimer::singleShot(0, scroll, [this, form, scroll] {
            FormView* now = viewIfAny(*form);
            if (now && now->scroll == scroll && !quiet())
                onCanvasBar(form, scroll, scroll->verticalScrollBar()->value());
        });
        return;
    }
    run([form, value] { form->lowerPanelsTo(value * ui::TwipsPerPixel); });
}

// Caption, colour, icon, title-bar buttons, border, geometry and window state.
void MainWindow::Impl::applyForm(FormView& v) {
    ui::Form& f = *v.form;
    if (v.isMain) {
        scheduleTitle();
        // A main window left at the ordinary face colour shows the usual workspace grey.
        ui::Color back = f.backColor() == ui::colors::ButtonFace ? ui::colors::AppWorkspace : f.backColor();
        mdi->setBackground(QBrush(qcolor(back)));
        if (!f.icon().empty()) win.setWindowIcon(QIcon(filePath(f.icon())));
        if (f.width() != v.width || f.height() != v.height) {
            win.resize(px(f.width()), px(f.height()));
            v.width = f.width(), v.height = f.height();
        }
        if (win.isVisible()) applyState(v);
        return;
    }
    QMdiSubWindow* sub = v.sub;
    if (sub->windowTitle() != qs(f.caption())) {
        sub->setWindowTitle(qs(f.caption()));
        scheduleTitle();
    }
    QPalette pal = v.surface->palette();
    if (pal.color(QPalette::Window) != qcolor(f.backColor())) {
        pal.setColor(QPalette::Window, qcolor(f.backColor()));
        v.surface->setPalette(pal);
        for (auto& a : v.adapters)
            if (a->control() && !a->control()->container()) a->refresh(ui::Prop::Style);
    }
    v.surface->setAutoFillBackground(true);
    if (!f.icon().empty()) sub->setWindowIcon(QIcon(filePath(f.icon())));

    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (f.controlBox()) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (f.minButton()) flags |= Qt::WindowMinimizeButtonHint;
        if (f.maxButton()) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (sub->windowFlags() != flags) {
        bool shown = sub->isVisible();
        sub->setWindowFlags(flags);
        if (shown) sub->show();
    }
    if (f.windowState() == ui::WindowState::Normal &&
        (f.left() != v.left || f.top() != v.top || f.width() != v.width || f.height() != v.height)) {
        sub->setMinimumSize(0, 0);
        sub->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        sub->setGeometry(px(f.left()), px(f.top()), px(f.width()), px(f.height()));
        v.left = f.left(), v.top = f.top(), v.width = f.width(), v.height = f.height();
    }
    if (f.fixedBorder() && f.windowState() == ui::WindowState::Normal) sub->setFixedSize(sub->size());
    else {
        sub->setMinimumSize(0, 0);
        sub->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (f.visible()) applyState(v);
    applyWindowScroll(v);
}

void MainWindow::Impl::applyState(FormView& v) {
    QWidget* w = v.isMain ? static_cast<QWidget*>(&win) : v.sub;
    switch (v.form->windowState()) {
        case ui::WindowState::Maximized:
            // A minimised sub-window comes back by way of its normal state
            // (maximised from minimised, it would stop there).
            if (!v.isMain && w->isMinimized()) w->showNormal();
            if (!w->isMaximized() || !w->isVisible()) w->showMaximized();
            break;
        case ui::WindowState::Minimized:
            if (!w->isMinimized() || !w->isVisible()) w->showMinimized();
            break;
        case ui::WindowState::Normal:
            if (w->isMaximized() || w->isMinimized() || !w->isVisible()) w->showNormal();
            break;
    }
}

// Picture boxes aligned to the top run across the form's whole width, one under another.
void MainWindow::Impl::layoutAligned(FormView& v) {
    if (!v.surface) return;
    int y = 0, width = v.surface->width();
    for (ui::Control* c : v.form->controls()) {
        if (!detail::alignedTop(*c) || !c->visible()) continue;
        Adapter* a = adapterOf(*c);
        if (!a || !a->widget()) continue;
        int h = px(c->height());
        QRect r(0, y, width, h);
        if (a->widget()->geometry() != r) a->widget()->setGeometry(r);
        y += h;
    }
    if (v.isMain) {
        if (top->height() != y || top->minimumHeight() != y) top->setFixedHeight(y);
        top->setVisible(y > 0);
    }
}

// Takes the adapters of a form (or one control) off the screen for good.
void MainWindow::Impl::retire(std::vector<std::unique_ptr<Adapter>> gone) {
    if (gone.empty()) return;
    for (auto& a : gone) {
        if (a->control()) adapters.erase(a->control());
        if (a->widget()) byWidget.erase(a->widget());
        a->detach();
    }
    auto* reaper = new Reaper(&win);
    reaper->adapters = std::move(gone);
    reaper->deleteLater();
}

// Ctrl+Tab, Ctrl+F6: the next shown child window becomes the active one.
void MainWindow::Impl::switchChild(bool back) {
    QList<QMdiSubWindow*> subs;
    for (QMdiSubWindow* s : mdi->subWindowList(QMdiArea::CreationOrder))
        if (s->isVisible() && byWindow.count(s)) subs << s;
    if (subs.isEmpty()) return;
    ui::Form* active = application.activeForm();
    FormView* av = active ? viewIfAny(*active) : nullptr;
    const auto n = subs.size();
    qsizetype i = av ? subs.indexOf(av->sub) : -1;
    qsizetype next = i < 0 ? 0 : (i + (back ? n - 1 : 1)) % n;
    ui::Form* f = byWindow.at(subs[next])->form;
    if (f != active) run([f] { ui::user::activate(*f); });
    syncQtFocus(Show::Stay);
    if (f != application.activeForm()) keepActiveChildOnTop();
    scheduleTitle();
}

// The user maximised, minimised or restored a child window: the form learns
// its new state, so that the view never puts the old one back.
void MainWindow::Impl::onWindowState(QObject* o) {
    auto it = byWindow.find(o);
    if (it == byWindow.end() || it->second->sub != o) return;
    FormView& v = *it->second;
    scheduleTitle();
    if (!v.form->visible()) return;
    // The sub-window moves Qt's focus on along its chain as it changes state:
    // that is not the member's doing, so the focus stays where it was (once
    // the change has settled, Qt's focus goes back to it).
    if (!windowStateSettling) {
        windowStateSettling = true;
        QTimer::singleShot(0, &win, [this] {
            windowStateSettling = false;
            const ui::Control* c = application.focused();
            const FormView* at = c ? viewIfAny(c->form()) : nullptr;
            if (!quiet() && at && at->sub && !at->sub->isMinimized()) syncQtFocus(Show::Stay);
        });
    }
    Qt::WindowStates st = v.sub->windowState();
    ui::WindowState now = st & Qt::WindowMinimized   ? ui::WindowState::Minimized
                          : st & Qt::WindowMaximized ? ui::WindowState::Maximized
                                                     : ui::WindowState::Normal;
    if (v.form->windowState() == now) return;
    Busy b(busy);
    v.form->setWindowState(now);
}

bool MainWindow::Impl::onClose(QObject* o, QEvent& e) {
    auto it = byWindow.find(o);
    if (it == byWindow.end() || it->second->sub != o) return false;
    // The close box: the model decides (QueryUnload, Unload) and removes the window itself.
    e.ignore();
    if (!quiet()) {
        ui::Form* f = it->second->form;
        run([f] { ui::user::close(*f); });
    }
    return true;
}

void MainWindow::Impl::onResize(QObject* o) {
    if (o == top) {
        if (ui::Form* mf = application.mainForm())
            if (FormView* v = viewIfAny(*mf); v && v->built) layoutAligned(*v);
        return;
    }
    auto it = byWindow.find(o);
    if (it != byWindow.end() && it->second->surface == o) {
        layoutAligned(*it->second);
        holdScrollButtons(*it->second->form);  // the strip across the whole width, the buttons over it
    }
    // A window resized: the canvas keeps the room to scroll by the panels' offset.
    if (qobject_cast<QScrollArea*>(o))
        for (auto& [form, v] : forms)
            if (v->scroll == o && v->shift > 0) fitCanvas(*v);
}

// A child window shown or hidden: the workspace's bars reach as far as the
// windows it shows, a window shown again after the main window was made
// smaller included (the workspace measures its windows again only as they
// move or change size, or as it does).
void MainWindow::Impl::onShownOrHidden(QObject* o) {
    auto it = byWindow.find(o);
    if (it == byWindow.end() || it->second->sub != o) return;
    QWidget* port = mdi->viewport();
    QResizeEvent same(port->size(), port->size());
    QCoreApplication::sendEvent(port, &same);
}

void MainWindow::Impl::onSubWindowActivated(QMdiSubWindow* sub) {
    scheduleTitle();
    // Null while the main window is inactive; nothing at all while a box is open,
    // so closing a message box never counts as switching windows.
    if (!sub || quiet()) return;
    auto it = byWindow.find(sub);
    if (it == byWindow.end()) return;
    ui::Form* f = it->second->form;
    if (application.activeForm() == f || !f->visible()) return;
    run([f] { ui::user::activate(*f); });
    syncQtFocus(Show::Stay);
    if (application.activeForm() != f) keepActiveChildOnTop();
}

// Once the event at hand is over: the area raises the window it activates
// after it has told of it.
void MainWindow::Impl::keepActiveChildOnTop() {
    QTimer::singleShot(0, &win, [this] {
        ui::Form* f = application.activeForm();
        FormView* v = f ? viewIfAny(*f) : nullptr;
        if (!v || !v->sub || !v->sub->isVisible() || shuttingDown || application.ended()) return;
        Busy b(busy);
        if (mdi->activeSubWindow() != v->sub) mdi->setActiveSubWindow(v->sub);
        v->sub->raise();
    });
}

}  // namespace qtview
