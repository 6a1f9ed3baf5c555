// Input to the main window routed to the model: keys (child switching, closing,
// access keys, the form's own keys), the focus kept in step both ways, mouse
// clicks on controls that take no focus, and the wheel over a form's page.
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QApplication>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "qtview/mainwindow_impl.h"
#include "ui/input.h"

namespace qtview {

namespace {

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

// The loaded form whose window holds a widget (nullptr for the menus).
FormView* MainWindow::Impl::formViewAt(QObject* o) const {
    if (!o || !o->isWidgetType()) return nullptr;
    for (auto* w = static_cast<QWidget*>(o); w; w = w->parentWidget()) {
        if (auto it = byWindow.find(w); it != byWindow.end()) return it->second;
        if (w->isWindow()) break;
    }
    return nullptr;
}

// The child form whose keys a key event is: the active child's, whatever
// widget of the window Qt sent it to; nullptr when no child is active.
ui::Form* MainWindow::Impl::keyForm() const {
    ui::Form* active = application.activeForm();
    return active && active->visible() ? active : nullptr;
}

// Whether a title of the menu bar, shown and enabled, takes the access key as
// its shortcut. Qt's menu bar keeps a shortcut for every title it holds, hidden
// and disabled ones too: those must take neither the key nor the focus.
bool MainWindow::Impl::shownMenuOwns(char32_t ch) const {
    const ui::Form* mf = application.mainForm();
    return mf && win.menuBar()->isVisible() && ui::user::menuKeyOwner(*mf, ch);
}

// A key that a child form claims before the main menu's shortcuts see it; and
// an Alt key that no shown menu claims, which then goes to the focused control
// as a key (see onKey) instead of to a hidden or disabled menu.
bool MainWindow::Impl::onShortcutOverride(QObject* o, QKeyEvent& e) {
    if (!ours(o) || quiet()) return false;
    bool claim = false;
    if (isSwitchKey(e) || isCloseKey(e)) {
        claim = true;
    } else if (char32_t ch = accessCharOf(e)) {
        ui::Form* f = keyForm();
        claim = (f && ui::user::accessKeyOwner(*f, ch)) || !shownMenuOwns(ch);
    }
    if (claim) e.accept();
    return claim;
}

Adapter* MainWindow::Impl::adapterAt(QObject* o) const {
    if (!o || !o->isWidgetType()) return nullptr;
    for (auto* w = static_cast<QWidget*>(o); w; w = w->parentWidget()) {
        if (auto it = byWidget.find(w); it != byWidget.end()) return it->second;
        if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) break;
    }
    return nullptr;
}

// A widget of this window (not of a box or a popup over it).
QWidget* MainWindow::Impl::ours(QObject* o) const {
    if (!o || !o->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(o);
    return w->window() == &win ? w : nullptr;
}

// Puts the Qt focus where the model has it; brings the control into view
// only where the member moved the focus (a window activated, or coming back
// from under another, stays as the member left it).
void MainWindow::Impl::syncQtFocus(Show show) {
    ui::Control* c = application.focused();
    if (!c) return;
    Adapter* a = adapterOf(*c);
    if (!a || !a->focusTarget()) return;
    Busy b(busy);
    if (QApplication::focusWidget() != a->focusTarget()) a->focusTarget()->setFocus(Qt::OtherFocusReason);
    if (show == Show::InView) bringIntoView(*c);
}

// The focused control, or a panel around it, was disabled or hidden, and Qt
// has moved its focus along its own chain of widgets: it goes where Tab
// would take it instead, in sight (the model's focus follows at the
// member's next key or click there).
void MainWindow::Impl::focusPastUnusable() {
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

void MainWindow::Impl::onFocusIn(QObject* o, QFocusEvent& e) {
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
    // A press brings the focus before it reaches the widget; the mouse also
    // gives the focus without one (the wheel).
    const bool pressing = r == Qt::MouseFocusReason && QGuiApplication::mouseButtons() != Qt::NoButton;
    if (!byUser) {
        // The window or a sub-window came back and Qt restored its own idea of
        // the focus: the model's focus is put back, where the window stands.
        syncQtFocus(Show::Stay);
        return;
    }
    run([c] { ui::user::focus(*c); });
    if (a->control() && application.focused() == c) {
        // The member's own move, also one into another window: in view.
        bringIntoView(*c);
        return;
    }
    // Refused (a Validate cancelled, a typing that could not be finished) or
    // moved on by a handler: the press that brought the focus here must not
    // reach the widget either. Without a press (the wheel) none is coming,
    // and the member's next click, on whatever it falls, is the member's.
    if (pressing) swallowPress = true;
    syncQtFocus(Show::InView);
    if (&c->form() != application.activeForm()) keepActiveChildOnTop();
}

bool MainWindow::Impl::onKey(QObject* o, QKeyEvent& e) {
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
        syncQtFocus(Show::Stay);
        QWidget* fw = QApplication::focusWidget();
        if (fw && fw != w && formViewAt(fw) && formViewAt(fw)->form == active && !onKey(fw, e))
            QApplication::sendEvent(fw, &e);
        return true;
    }
    Adapter* a = adapterAt(w);
    if (char32_t ch = accessCharOf(e)) {
        if (active && ui::user::accessKeyOwner(*active, ch)) {
            run([active, ch] { ui::user::accessKey(*active, ch); });
            return true;
        }
        // An access key that nothing claims (a shown menu's has been taken as its
        // shortcut): the control with the focus sees it go down and up, and
        // nothing is typed, chosen or moved.
        ui::Control* c = a ? a->control() : nullptr;
        if (c && application.focused() == c && &c->form() == active) {
            const int code = detail::keyCodeOf(e), shift = detail::shiftOf(e);
            run([c, code, shift] { ui::user::key(*c, code, shift); });
        }
        return true;
    }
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
            syncQtFocus(Show::InView);
            return true;
        }
    }
    return a->keyPress(e);
}

bool MainWindow::Impl::onMouse(QObject* o, QMouseEvent& e) {
    switch (e.type()) {
        case QEvent::MouseButtonPress:
            if (swallowPress) {
                swallowPress = false;
                swallowRelease = true;
                return true;
            }
            // A new click: the release of one swallowed before, let go while a
            // box was up, never came here.
            swallowRelease = false;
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
bool MainWindow::Impl::focusBeforeList(QObject* o, QMouseEvent& e) {
    QWidget* w = ours(o);
    if (!w || !e.spontaneous() || quiet() || e.button() != Qt::LeftButton) return false;
    Adapter* a = adapterAt(w);
    if (!a || !a->control() || a->control()->kind() != ui::Kind::ComboBox) return false;
    ui::Control* c = a->control();
    if (!c->effectivelyEnabled() || application.focused() == c) return false;
    run([c] { ui::user::focus(*c); });
    const bool moved = a->control() && application.focused() == c;
    syncQtFocus(Show::InView);
    if (moved) return false;
    swallowRelease = true;
    return true;
}

namespace {

// The text a widget that takes typing shows (a picker shows what is typed into
// it before the date is whole); empty for the others, whose changes the model tells.
QString faceOf(const QWidget* w) {
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return spin->text();
    if (auto* line = qobject_cast<const QLineEdit*>(w)) return line->text();
    return {};
}

// Whether a change of a control is one of what it holds or shows as chosen,
// which a key makes: a text, a value, a cell or the current one, a choice in
// a list. A text box's cursor and selection are not; nor is a scroll bar,
// whose keys move the page the member asked for.
bool changesWhatItHolds(const ui::Control& c, ui::Prop p) {
    if (c.kind() == ui::Kind::ScrollBar) return false;
    switch (p) {
        case ui::Prop::Text:
        case ui::Prop::Value:
        case ui::Prop::Cells:
        case ui::Prop::CurrentCell: return true;
        case ui::Prop::Selection: return c.kind() != ui::Kind::TextBox;
        default: return false;
    }
}

}  // namespace

// A key comes to a window of ours from the member: its work (the model's
// handlers, and the widget's own, a check box's as the key comes up) is done
// when the event loop turns after it.
void MainWindow::Impl::watchKey(QObject* o, QKeyEvent& e) {
    if (keyWatch || !ours(o) || !e.spontaneous() || quiet()) return;
    ui::Form* f = keyForm();
    if (!f) return;
    QWidget* fw = QApplication::focusWidget();
    keyWatch = KeyWatch{f, nullptr, fw, faceOf(fw)};
    QTimer::singleShot(0, &win, [this] { keyDone(); });
}

// The model changed a control while a key is at work: the focused control of
// the form the key went to is marked, when its contents changed.
void MainWindow::Impl::noteChange(ui::Control& c, ui::Prop p) {
    if (!keyWatch || &c != application.focused() || &c.form() != keyWatch->form) return;
    if (changesWhatItHolds(c, p)) keyWatch->changed = &c;
}

// A control or a form going: a key's watch no longer holds it.
void MainWindow::Impl::forgetKeyChange(const ui::Control* c, const ui::Form* f) {
    if (!keyWatch) return;
    if (keyWatch->changed && (keyWatch->changed == c || &keyWatch->changed->form() == f)) keyWatch->changed = nullptr;
    if (f && keyWatch->form == f) keyWatch->form = nullptr;
}

// The key's work is done: the control it changed comes into view, in the
// window it went to while that window is still the active one; so does the
// focused control whose widget shows another text since the key (typing the
// model hears of only when it is whole).
void MainWindow::Impl::keyDone() {
    if (!keyWatch) return;
    const KeyWatch w = *keyWatch;
    keyWatch.reset();
    if (shuttingDown || application.ended() || !w.form || w.form != application.activeForm()) return;
    ui::Control* c = w.changed;
    if (!c) {
        ui::Control* f = application.focused();
        QWidget* fw = QApplication::focusWidget();
        Adapter* a = f ? adapterOf(*f) : nullptr;
        QWidget* own = a ? a->focusTarget() : nullptr;
        if (own && fw && fw == w.target && (fw == own || own->isAncestorOf(fw)) && faceOf(fw) != w.face)
            c = f;
    }
    if (c && &c->form() == w.form && c->effectivelyVisible()) bringIntoView(*c);
}

namespace {

// Whether the wheel over a widget of a control scrolls what the control
// itself shows (a list, a grid, a box of several lines, at their own bars):
// only while the member works in it; a drop-down box and a picker never.
bool scrollsItsOwn(const QWidget* w, const QWidget* control) {
    if (qobject_cast<const QScrollBar*>(w)) return true;
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)) return false;
        if (qobject_cast<const QAbstractScrollArea*>(w)) return true;
        if (w == control) break;
    }
    return false;
}

}  // namespace

// The wheel scrolls and never changes a value. Over the form's page, and over
// any control the member is not working in (a picker, a drop-down box, a
// list), it scrolls the form: the form's own vertical scroll bar that holds
// its page where the form acts on one, else the window around the page. Over
// a scroll bar of the form it moves that bar; over the list, grid or box the
// member works in, what that shows, and the form once it has gone as far as
// it goes. An open drop-down list (a window of its own) scrolls its items.
bool MainWindow::Impl::onWheel(QObject* o, QWheelEvent& e) {
    QWidget* w = ours(o);
    if (!w || quiet()) return false;
    FormView* v = formViewAt(w);
    if (!v) return false;
    Adapter* a = adapterAt(w);
    ui::Control* c = a ? a->control() : nullptr;
    if (!c && w != v->surface) return false;
    if (c && c->kind() == ui::Kind::ScrollBar) {
        auto* bar = static_cast<ui::ScrollBar*>(c);
        if (!bar->vertical() || !bar->Change || !bar->effectivelyEnabled()) return false;
        stepBar(*bar, e);
        return true;
    }
    if (c && application.focused() == c && scrollsItsOwn(w, a->widget())) return false;
    if (ui::ScrollBar* bar = e.angleDelta().y() != 0 ? pageBar(*v->form) : nullptr) {
        stepBar(*bar, e);
        return true;
    }
    if (!c) return false;  // the page itself: on to the window around it
    e.accept();
    if (v->scroll) {
        // As over the page: the window's own bars, without the focus passing.
        QWidget* port = v->scroll->viewport();
        const QPointF at = port->mapFromGlobal(e.globalPosition());
        QWheelEvent page(at, e.globalPosition(), e.pixelDelta(), e.angleDelta(), e.buttons(), e.modifiers(),
                         e.phase(), e.inverted(), e.source());
        QCoreApplication::sendEvent(port, &page);
    }
    return true;
}

// Moves a form's scroll bar by the wheel, by the desktop's three lines a notch
// and nothing else: the window around the page stays where it is; a page the
// bar moves goes as far as its content and no further.
void MainWindow::Impl::stepBar(ui::ScrollBar& bar, QWheelEvent& e) {
    e.accept();
    wheelRest += e.angleDelta().y();
    const int notches = wheelRest / QWheelEvent::DefaultDeltasPerStep;
    wheelRest -= notches * QWheelEvent::DefaultDeltasPerStep;
    if (notches == 0) return;
    // Three lines of a scrolled window (20 pixels each) a notch, in the bar's twips;
    // the wheel turned away from the user moves the page up.
    const int step = QApplication::wheelScrollLines() * 20 * static_cast<int>(ui::TwipsPerPixel);
    int lo = std::min(bar.min(), bar.max()), hi = std::max(bar.min(), bar.max());
    // A page scrolls over its content and no further.
    if (const std::optional<Page> pg = bar.page() ? pageOf(bar.form()) : std::nullopt; pg && pg->bar == &bar) {
        lo = std::min(pg->lo, bar.value());
        hi = std::max(pg->hi, bar.value());
    }
    const int sign = bar.min() <= bar.max() ? -1 : 1;
    const int to = std::clamp(bar.value() + sign * notches * step, lo, hi);
    ui::ScrollBar* b = &bar;
    if (to != bar.value()) run([b, to] { ui::user::scroll(*b, to); });
}

// The form's own vertical scroll bar that moves its page: shown, enabled and
// acted on by the form; nullptr when it has none.
ui::ScrollBar* MainWindow::Impl::pageBar(const ui::Form& f) {
    for (ui::Control* c : f.controls()) {
        if (c->kind() != ui::Kind::ScrollBar || !static_cast<ui::ScrollBar*>(c)->vertical() || !c->Change) continue;
        if (c->effectivelyVisible() && c->effectivelyEnabled()) return static_cast<ui::ScrollBar*>(c);
    }
    return nullptr;
}

}  // namespace qtview
