#include "qtview/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <map>
#include <unordered_map>
#include <vector>

#include "qtview/adapters.h"
#include "ui/input.h"

namespace qtview {

using detail::Adapter;
using detail::px;
using detail::qcolor;
using detail::qs;

namespace {

// Counts the view's own work on the widgets: signals and focus moves that come
// while it runs are not the user's.
struct Busy {
    int& n;
    explicit Busy(int& v) : n(v) { ++n; }
    ~Busy() { --n; }
};

// Adapters of controls that have gone, freed when the event loop is back at the
// level where they went (never under a handler that is still running).
class Reaper : public QObject {
public:
    using QObject::QObject;
    std::vector<std::unique_ptr<Adapter>> adapters;
};

bool isClickKind(ui::Kind k) {
    return k == ui::Kind::Label || k == ui::Kind::Image || k == ui::Kind::PictureBox || k == ui::Kind::Frame;
}

int mouseButtonOf(Qt::MouseButtons b) {
    int m = 0;
    if (b & Qt::LeftButton) m |= 1;
    if (b & Qt::RightButton) m |= 2;
    if (b & Qt::MiddleButton) m |= 4;
    return m;
}

int shiftOfMods(Qt::KeyboardModifiers mods) {
    int s = 0;
    if (mods & Qt::ShiftModifier) s |= ui::keys::ShiftMask;
    if (mods & Qt::ControlModifier) s |= ui::keys::CtrlMask;
    if (mods & Qt::AltModifier) s |= ui::keys::AltMask;
    return s;
}

// Ctrl+Tab and Ctrl+F6 go to the next child window, with Shift to the one before.
bool isSwitchKey(const QKeyEvent& e) {
    auto mods = e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods != Qt::ControlModifier) return false;
    return e.key() == Qt::Key_Tab || e.key() == Qt::Key_Backtab || e.key() == Qt::Key_F6;
}
bool switchesBack(const QKeyEvent& e) { return e.key() == Qt::Key_Backtab || (e.modifiers() & Qt::ShiftModifier); }

// Ctrl+F4 closes the active child window.
bool isCloseKey(const QKeyEvent& e) {
    return e.key() == Qt::Key_F4 &&
           (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier)) ==
               Qt::ControlModifier;
}

// The character of an access key (Alt, perhaps with Shift, and a character); 0 for other keys.
char32_t accessCharOf(const QKeyEvent& e) {
    auto mods = e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods != Qt::AltModifier) return 0;
    int k = e.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<char32_t>('a' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return static_cast<char32_t>('0' + (k - Qt::Key_0));
    const QString t = e.text();
    if (t.size() == 1 && t[0].unicode() > 0x20 && t[0].unicode() < 0x7f) return t[0].toLower().unicode();
    return 0;
}

}  // namespace

// The widgets of one loaded form. Widgets are made when the form is first shown;
// timers run from the moment the form is loaded.
struct FormView {
    ui::Form* form = nullptr;
    bool built = false, isMain = false;
    QMdiSubWindow* sub = nullptr;  // child forms
    QScrollArea* scroll = nullptr; // child forms: the canvas scrolls when the plan exceeds the window
    QWidget* surface = nullptr;    // where the form's own controls sit
    std::vector<std::unique_ptr<Adapter>> adapters;
    // What the canvas takes in of the offset of panels that scroll as one (pixels).
    int shift = 0;
    // The form geometry last put on screen, so that moving the window by hand sticks.
    double left = -1, top = -1, width = -1, height = -1;
};

struct MainWindow::Impl : detail::Host {
    MainWindow& win;
    ui::Application& application;
    QMdiArea* mdi = nullptr;
    QWidget* top = nullptr;
    std::map<const ui::Form*, std::unique_ptr<FormView>> forms;
    std::unordered_map<const ui::Control*, Adapter*> adapters;
    std::unordered_map<const QWidget*, Adapter*> byWidget;
    std::unordered_map<const QObject*, FormView*> byWindow;  // sub-windows and surfaces
    // Menus of the main form.
    QObject* menuRoot = nullptr;
    std::vector<QPointer<QMenu>> menus;
    std::unordered_map<const ui::Control*, QAction*> menuActions;
    std::unordered_map<const QAction*, ui::Control*> menuByAction;
    bool menuRebuildPending = false;

    int busy = 0;
    bool shuttingDown = false;
    bool swallowPress = false, swallowRelease = false, afterDblClick = false;
    bool followingPanels = false;  // the view itself moves a canvas bar
    bool windowStateSettling = false;  // a child window is being maximised, minimised or restored

    Impl(MainWindow& w, ui::Application& a) : win(w), application(a) {}

    // ---- Host
    ui::Application& app() const override { return application; }
    bool quiet() const override { return busy > 0 || shuttingDown || application.inModal() || application.ended(); }
    void run(const std::function<void()>& event) override {
        if (shuttingDown || application.ended()) return;
        application.dispatch(event);
    }
    void quietly(const std::function<void()>& work) override {
        Busy b(busy);
        work();
    }
    QPoint canvasOffset(const ui::Control& c) const override {
        const FormView* v = viewIfAny(c.form());
        if (!v || c.container()) return {};
        if (v->scroll && standsStill(c)) return {0, v->scroll->verticalScrollBar()->value()};
        return {0, v->shift};
    }
    QString filePath(const std::string& path) const override {
        QString p = qs(path);
        if (QFileInfo(p).isAbsolute()) return p;
        return qs(application.path()) + QLatin1Char('/') + p;
    }

    // ---- forms
    FormView& view(ui::Form& f) {
        auto& slot = forms[&f];
        if (!slot) {
            slot = std::make_unique<FormView>();
            slot->form = &f;
            for (ui::Control* c : f.controls())
                if (c->kind() == ui::Kind::Timer) ensureAdapter(*slot, *c);
        }
        return *slot;
    }

    FormView* viewIfAny(const ui::Form& f) const {
        auto it = forms.find(&f);
        return it == forms.end() ? nullptr : it->second.get();
    }

    Adapter* adapterOf(const ui::Control& c) const {
        auto it = adapters.find(&c);
        return it == adapters.end() ? nullptr : it->second;
    }

    QWidget* parentFor(FormView& v, ui::Control& c) {
        if (ui::Control* box = c.container(); box && box->kind() != ui::Kind::Menu)
            if (Adapter* pa = ensureAdapter(v, *box); pa && pa->inner()) return pa->inner();
        return v.surface;
    }

    Adapter* ensureAdapter(FormView& v, ui::Control& c) {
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

    void build(FormView& v) {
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
    void fitCanvas(FormView& v) {
        if (!v.scroll) return;
        int w = 0, h = 0;
        for (ui::Control* c : v.form->controls()) {
            if (c->container() || !c->visible() || c->kind() == ui::Kind::Menu || c->kind() == ui::Kind::Timer) continue;
            if (!detail::alignedTop(*c)) w = std::max(w, px(c->left() + c->width()));
            h = std::max(h, detail::alignedTop(*c) ? px(c->height()) : px(c->top() + c->height()));
        }
        // The canvas can always scroll by the panels' offset, also where the
        // form fits its window: so the panels move on screen, not the rest.
        if (v.shift > 0) h = std::max(h, v.scroll->height()) + v.shift;
        if (v.surface->minimumSize() != QSize(w, h)) v.surface->setMinimumSize(w, h);
    }

    // What stands outside the scrolling of a form whose panels scroll as one:
    // its scroll buttons (Command1 to Command4 on the form itself) and the
    // controls of the form in the column of one of them, below or above it (the
    // working controls beside the buttons). Scrolling never moves them up or
    // down on screen.
    bool standsStill(const ui::Control& c) const {
        if (c.container() || !c.form().scrollsPanels()) return false;
        static const char* const buttons[] = {"Command1", "Command2", "Command3", "Command4"};
        for (const char* name : buttons)
            if (qs(c.name()).compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
        if (qs(c.name()).contains(QLatin1String("frame"), Qt::CaseInsensitive)) return false;
        for (const char* name : buttons)
            if (const ui::Control* b = c.form().find(name); b && !b->container() && c.left() >= b->left() &&
                                                            c.left() + c.width() <= b->left() + b->width())
                return true;
        return false;
    }

    // Puts what stands still back in its place in the window, over whatever
    // scrolls beneath it.
    void holdScrollButtons(const ui::Form& f) {
        FormView* v = viewIfAny(f);
        if (!v || !v->scroll || !v->built) return;
        for (auto& a : v->adapters)
            if (a->control() && a->widget() && standsStill(*a->control())) {
                a->refresh(ui::Prop::Geometry);
                a->widget()->raise();
            }
    }

    // ---- panels that scroll as one
    // A form's panels, moved up by its buttons or keys, and its canvas bar are one
    // scroll: the canvas takes in the panels' offset (its own controls stand lower
    // by it and it is taller by it), so the bar reads that offset plus how far the
    // canvas itself is scrolled, and moving the bar into the offset moves the panels.
    int panelShift(const FormView& v) const {
        return v.form->scrollsPanels() ? std::max(0, px(v.form->panelOffset())) : 0;
    }

    void followPanels(FormView& v) {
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
    }

    // The bar moved by the wheel, a drag or the view bringing a control into
    // sight: within the panels' offset the panels come down, in the buttons'
    // steps, to where it stands (and the bar to where they stand).
    void onCanvasBar(ui::Form* form, QScrollArea* scroll, int value) {
        holdScrollButtons(*form);
        if (followingPanels) return;
        FormView* v = viewIfAny(*form);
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

    // Scrolls the canvas so that a control's widget is in view.
    void bringIntoView(ui::Control& c) {
        FormView* v = viewIfAny(c.form());
        Adapter* a = adapterOf(c);
        if (!v || !v->scroll || !a || !a->widget() || !a->widget()->isVisible()) return;
        v->scroll->ensureWidgetVisible(a->widget(), 8, 8);
    }

    // The focused control, or a panel around it, was disabled or hidden, and Qt
    // has moved its focus along its own chain of widgets: it goes where Tab
    // would take it instead, in sight (the model's focus follows at the
    // member's next key or click there).
    void focusPastUnusable() {
        ui::Control* f = application.focused();
        if (!f || &f->form() != application.activeForm() || (f->effectivelyEnabled() && f->effectivelyVisible()))
            return;
        ui::Control* next = ui::user::tabFrom(*f);
        Adapter* a = next ? adapterOf(*next) : nullptr;
        if (!a || !a->focusTarget()) return;
        Busy b(busy);
        if (QApplication::focusWidget() != a->focusTarget()) a->focusTarget()->setFocus(Qt::OtherFocusReason);
        bringIntoView(*next);
    }

    // Caption, colour, icon, title-bar buttons, border, geometry and window state.
    void applyForm(FormView& v) {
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
    }

    void applyState(FormView& v) {
        QWidget* w = v.isMain ? static_cast<QWidget*>(&win) : v.sub;
        switch (v.form->windowState()) {
            case ui::WindowState::Maximized:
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
    void layoutAligned(FormView& v) {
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
    void retire(std::vector<std::unique_ptr<Adapter>> gone) {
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

    // ---- menus of the main form
    void clearMenus() {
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

    void buildMenus() {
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

    void addMenuEntry(QMenu* parent, ui::Control& m, const std::vector<ui::Control*>& all) {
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
            // Opening a menu is a click on its title.
            QObject::connect(sub, &QMenu::aboutToShow, menuRoot, [this, act] { menuClicked(act); });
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

    void menuClicked(QAction* act) {
        if (quiet()) return;
        auto it = menuByAction.find(act);
        if (it == menuByAction.end()) return;
        ui::Control* m = it->second;
        run([m] { ui::user::menu(static_cast<ui::Menu&>(*m)); });
    }

    void refreshMenu(ui::Control& c) {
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

    void scheduleMenuRebuild() {
        if (menuRebuildPending) return;
        menuRebuildPending = true;
        QTimer::singleShot(0, &win, [this] {
            menuRebuildPending = false;
            Busy b(busy);
            buildMenus();
        });
    }

    // ---- the active child and the title

    // The main window's title: the main form's caption, and the maximised active
    // child's in brackets. Set once the event at hand is over, after Qt's own.
    bool titlePending = false;
    void scheduleTitle() {
        if (titlePending) return;
        titlePending = true;
        QTimer::singleShot(0, &win, [this] {
            titlePending = false;
            updateTitle();
        });
    }
    void updateTitle() {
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
    void hideControlBoxOfBareChild() {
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

    // Ctrl+Tab, Ctrl+F6: the next shown child window becomes the active one.
    void switchChild(bool back) {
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
        syncQtFocus();
        scheduleTitle();
    }

    // The user maximised, minimised or restored a child window: the form learns
    // its new state, so that the view never puts the old one back.
    void onWindowState(QObject* o) {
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
                if (!quiet() && at && at->sub && !at->sub->isMinimized()) syncQtFocus();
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

    // The loaded form whose window holds a widget (nullptr for the menus).
    FormView* formViewAt(QObject* o) const {
        if (!o || !o->isWidgetType()) return nullptr;
        for (auto* w = static_cast<QWidget*>(o); w; w = w->parentWidget()) {
            if (auto it = byWindow.find(w); it != byWindow.end()) return it->second;
            if (w->isWindow()) break;
        }
        return nullptr;
    }

    // The child form whose keys a key event is: the active child's, whatever
    // widget of the window Qt sent it to; nullptr when no child is active.
    ui::Form* keyForm() const {
        ui::Form* active = application.activeForm();
        return active && active->visible() ? active : nullptr;
    }

    // A key that a child form claims before the main menu's shortcuts see it.
    bool onShortcutOverride(QObject* o, QKeyEvent& e) {
        if (!ours(o) || quiet()) return false;
        bool claim = false;
        if (isSwitchKey(e) || isCloseKey(e)) {
            claim = true;
        } else if (char32_t ch = accessCharOf(e)) {
            ui::Form* f = keyForm();
            claim = f && ui::user::accessKeyOwner(*f, ch);
        }
        if (claim) e.accept();
        return claim;
    }

    // ---- focus and input
    Adapter* adapterAt(QObject* o) const {
        if (!o || !o->isWidgetType()) return nullptr;
        for (auto* w = static_cast<QWidget*>(o); w; w = w->parentWidget()) {
            if (auto it = byWidget.find(w); it != byWidget.end()) return it->second;
            if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) break;
        }
        return nullptr;
    }

    // A widget of this window (not of a box or a popup over it).
    QWidget* ours(QObject* o) const {
        if (!o || !o->isWidgetType()) return nullptr;
        auto* w = static_cast<QWidget*>(o);
        return w->window() == &win ? w : nullptr;
    }

    // Puts the Qt focus where the model has it.
    void syncQtFocus() {
        ui::Control* c = application.focused();
        if (!c) return;
        Adapter* a = adapterOf(*c);
        if (!a || !a->focusTarget()) return;
        Busy b(busy);
        if (QApplication::focusWidget() != a->focusTarget()) a->focusTarget()->setFocus(Qt::OtherFocusReason);
        bringIntoView(*c);
    }

    void onFocusIn(QObject* o, QFocusEvent& e) {
        QWidget* w = ours(o);
        if (!w || quiet()) return;
        Adapter* a = adapterAt(w);
        if (!a || !a->control() || !a->control()->canTakeFocus()) return;
        ui::Control* c = a->control();
        if (application.focused() == c) return;
        Qt::FocusReason r = e.reason();
        // A sub-window changing state passes Qt's focus on along its chain as if by Tab.
        const bool tab = (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason) && !windowStateSettling;
        bool byUser = r == Qt::MouseFocusReason || tab || r == Qt::ShortcutFocusReason;
        if (!byUser) {
            // The window or a sub-window came back and Qt restored its own idea of the focus.
            syncQtFocus();
            return;
        }
        run([c] { ui::user::focus(*c); });
        if (a->control() && application.focused() == c) return;
        // Refused (a Validate cancelled) or moved on by a handler: the press that
        // brought the focus here must not reach the widget either.
        if (r == Qt::MouseFocusReason) swallowPress = true;
        syncQtFocus();
    }

    bool onKey(QObject* o, QKeyEvent& e) {
        QWidget* w = ours(o);
        if (!w || !e.spontaneous() || quiet()) return false;
        // A key the focus widget left alone travels up to its parents: it was handled there.
        if (QWidget* fw = QApplication::focusWidget(); fw && fw != w && w->isAncestorOf(fw)) return false;
        if (isSwitchKey(e)) {
            switchChild(switchesBack(e));
            return true;
        }
        ui::Form* active = keyForm();
        if (isCloseKey(e)) {
            // As the child's close box: a form without one is closed by its own buttons only.
            if (active && active->controlBox()) run([active] { ui::user::close(*active); });
            return true;
        }
        FormView* here = formViewAt(w);
        if (active && here && !here->isMain && here->form != active) {
            // Qt's focus is in a window that is not the active child: the key goes
            // to the active child's focused control, never to a form behind it.
            syncQtFocus();
            QWidget* fw = QApplication::focusWidget();
            if (fw && fw != w && formViewAt(fw) && formViewAt(fw)->form == active && !onKey(fw, e))
                QApplication::sendEvent(fw, &e);
            return true;
        }
        if (char32_t ch = accessCharOf(e); ch && active && ui::user::accessKeyOwner(*active, ch)) {
            run([active, ch] { ui::user::accessKey(*active, ch); });
            return true;
        }
        Adapter* a = adapterAt(w);
        if (!a || !a->control()) {
            // Return and Escape on the window itself press the default and cancel buttons.
            if (!active || !here || here->form != active) return false;
            const int code = detail::keyCodeOf(e), shift = detail::shiftOf(e);
            bool pressed = false;
            run([&] { pressed = ui::user::formKey(*active, code, shift); });
            return pressed;
        }
        if (!a->control()->canTakeFocus()) return false;
        ui::Control* c = a->control();
        if (application.focused() != c) {
            run([c] { ui::user::focus(*c); });
            if (!a->control() || application.focused() != c) {
                syncQtFocus();
                return true;
            }
        }
        return a->keyPress(e);
    }

    bool onMouse(QObject* o, QMouseEvent& e) {
        switch (e.type()) {
            case QEvent::MouseButtonPress:
                if (swallowPress) {
                    swallowPress = false;
                    swallowRelease = true;
                    return true;
                }
                afterDblClick = false;
                return focusBeforeList(o, e);
            case QEvent::MouseButtonRelease:
                if (swallowRelease) {
                    swallowRelease = false;
                    return true;
                }
                break;
            default: break;
        }
        QWidget* w = ours(o);
        if (!w || !e.spontaneous() || quiet()) return false;
        Adapter* a = adapterAt(w);
        if (!a || !a->control() || !a->control()->effectivelyEnabled()) return false;
        ui::Control* c = a->control();
        if (e.type() == QEvent::MouseMove) {
            if (c->MouseMove) {
                QPoint p = w == a->widget() ? e.position().toPoint() : w->mapTo(a->widget(), e.position().toPoint());
                int button = mouseButtonOf(e.buttons()), shift = shiftOfMods(e.modifiers());
                run([c, button, shift, p] {
                    if (c->MouseMove) c->MouseMove(button, shift, p.x() * ui::TwipsPerPixel, p.y() * ui::TwipsPerPixel);
                });
            }
            return false;
        }
        // Labels, images, frames and picture boxes take clicks though they never take the focus.
        if (!isClickKind(c->kind()) || e.button() != Qt::LeftButton) return false;
        if (e.type() == QEvent::MouseButtonRelease) {
            if (afterDblClick) {
                afterDblClick = false;
                return true;
            }
            if (!w->rect().contains(e.position().toPoint())) return false;
            run([c] { ui::user::click(*c); });
            return true;
        }
        if (e.type() == QEvent::MouseButtonDblClick) {
            afterDblClick = true;
            run([c] { ui::user::dblClick(*c); });
            return true;
        }
        return false;
    }

    // A press on a list opens it at once: the list receives the focus first, so
    // that what its GotFocus puts into it is what opens (Qt may hold the focus
    // event back until the window is active again). A refused move keeps it shut.
    bool focusBeforeList(QObject* o, QMouseEvent& e) {
        QWidget* w = ours(o);
        if (!w || !e.spontaneous() || quiet() || e.button() != Qt::LeftButton) return false;
        Adapter* a = adapterAt(w);
        if (!a || !a->control() || a->control()->kind() != ui::Kind::ComboBox) return false;
        ui::Control* c = a->control();
        if (!c->effectivelyEnabled() || application.focused() == c) return false;
        run([c] { ui::user::focus(*c); });
        const bool moved = a->control() && application.focused() == c;
        syncQtFocus();
        if (moved) return false;
        swallowRelease = true;
        return true;
    }

    // The wheel over a form, where no control took it, moves the form's own
    // vertical scroll bar (the one that holds its page) when the form acts on
    // that bar, by the desktop's three lines a notch, and nothing else: the
    // window around the page stays where it is. A bar the form leaves inert
    // scrolls nothing, so there the wheel scrolls the window.
    bool onWheel(QObject* o, QWheelEvent& e) {
        if (quiet() || e.angleDelta().y() == 0) return false;
        FormView* v = nullptr;
        if (auto it = byWindow.find(o); it != byWindow.end() && it->second->surface == o) v = it->second;
        Adapter* over = nullptr;
        if (!v && o->isWidgetType())
            if (auto it = byWidget.find(static_cast<QWidget*>(o)); it != byWidget.end() && it->second->control() &&
                                                                    it->second->control()->kind() == ui::Kind::ScrollBar)
                over = it->second;
        if (!v && !over) return false;
        ui::ScrollBar* bar = nullptr;
        if (over) {
            bar = static_cast<ui::ScrollBar*>(over->control());
            if (!bar->vertical() || !bar->Change || !bar->effectivelyEnabled()) return false;
        } else {
            bar = pageBar(*v->form);
            if (!bar) return false;
        }
        wheelRest += e.angleDelta().y();
        const int notches = wheelRest / QWheelEvent::DefaultDeltasPerStep;
        wheelRest -= notches * QWheelEvent::DefaultDeltasPerStep;
        if (notches != 0) {
            // Three lines of a scrolled window (20 pixels each) a notch, in the bar's twips;
            // the wheel turned away from the user moves the page up.
            const int step = QApplication::wheelScrollLines() * 20 * static_cast<int>(ui::TwipsPerPixel);
            const int lo = std::min(bar->min(), bar->max()), hi = std::max(bar->min(), bar->max());
            const int sign = bar->min() <= bar->max() ? -1 : 1;
            const int to = std::clamp(bar->value() + sign * notches * step, lo, hi);
            if (to != bar->value()) run([bar, to] { ui::user::scroll(*bar, to); });
        }
        e.accept();
        return true;
    }
    int wheelRest = 0;

    // The form's own vertical scroll bar that moves its page: shown, enabled and
    // acted on by the form; nullptr when it has none.
    static ui::ScrollBar* pageBar(const ui::Form& f) {
        for (ui::Control* c : f.controls()) {
            if (c->kind() != ui::Kind::ScrollBar || !static_cast<ui::ScrollBar*>(c)->vertical() || !c->Change) continue;
            if (c->effectivelyVisible() && c->effectivelyEnabled()) return static_cast<ui::ScrollBar*>(c);
        }
        return nullptr;
    }

    bool onClose(QObject* o, QEvent& e) {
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

    void onResize(QObject* o) {
        if (o == top) {
            if (ui::Form* mf = application.mainForm())
                if (FormView* v = viewIfAny(*mf); v && v->built) layoutAligned(*v);
            return;
        }
        auto it = byWindow.find(o);
        if (it != byWindow.end() && it->second->surface == o) layoutAligned(*it->second);
        // A window resized: the canvas keeps the room to scroll by the panels' offset.
        if (qobject_cast<QScrollArea*>(o))
            for (auto& [form, v] : forms)
                if (v->scroll == o && v->shift > 0) fitCanvas(*v);
    }

    void onSubWindowActivated(QMdiSubWindow* sub) {
        scheduleTitle();
        // Null while the main window is inactive; nothing at all while a box is open,
        // so closing a message box never counts as switching windows.
        if (!sub || quiet()) return;
        auto it = byWindow.find(sub);
        if (it == byWindow.end()) return;
        ui::Form* f = it->second->form;
        if (application.activeForm() == f || !f->visible()) return;
        run([f] { ui::user::activate(*f); });
        syncQtFocus();
    }
};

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
    d_->syncQtFocus();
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
    d_->syncQtFocus();
    d_->scheduleTitle();
}

void MainWindow::formUnloading(ui::Form& f) {
    Busy b(d_->busy);
    auto it = d_->forms.find(&f);
    if (it == d_->forms.end()) return;
    std::unique_ptr<FormView> v = std::move(it->second);
    d_->forms.erase(it);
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
    if (p == ui::Prop::Enabled || p == ui::Prop::Visible) d_->focusPastUnusable();
    if (v && p == ui::Prop::Geometry && v->form->scrollsPanels()) d_->followPanels(*v);
    // Whether the controls inside paint their own background depends on this one's colour.
    if (v && p == ui::Prop::Style && (c.kind() == ui::Kind::Frame || c.kind() == ui::Kind::PictureBox))
        for (auto& other : v->adapters)
            if (other->control() && other->control()->container() == &c) other->refresh(ui::Prop::Style);
    if (v && c.kind() == ui::Kind::PictureBox && (p == ui::Prop::Geometry || p == ui::Prop::Visible)) d_->layoutAligned(*v);
    if (v && !c.container() && (p == ui::Prop::Geometry || p == ui::Prop::Visible)) d_->fitCanvas(*v);
}

void MainWindow::focusChanged(ui::Control* c) {
    Busy b(d_->busy);
    if (!c) return;
    Adapter* a = d_->adapterOf(*c);
    if (a && a->focusTarget() && QApplication::focusWidget() != a->focusTarget())
        a->focusTarget()->setFocus(Qt::OtherFocusReason);
    d_->bringIntoView(*c);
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
            if (d_->onKey(watched, *static_cast<QKeyEvent*>(event))) return true;
            break;
        case QEvent::WindowStateChange: d_->onWindowState(watched); break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            if (d_->onMouse(watched, *static_cast<QMouseEvent*>(event))) return true;
            break;
        case QEvent::Close:
            if (d_->onClose(watched, *event)) return true;
            break;
        case QEvent::Resize: d_->onResize(watched); break;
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
