#pragma once
// Waiting in a test for what Qt's event loop brings about. Layout, painting,
// timers, focus and window changes come when events are processed, and on a
// busy machine that may be long after the call that asked for them: a test
// processes events until the condition it asserts holds, with a limit that only
// a real fault reaches, and never waits for a fixed time.
//
//     EXPECT_SOON(bar->isVisible()) << "a box of several lines";
//     ASSERT_SOON_EQ(app.activeForm(), &other);
//
// Where a test reads what the windows show once all is done (and what must
// NOT happen after a change would have happened), settle() runs the event loop
// until a round of it brings no more work of layout, focus or windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>

#include "support/testsupport.h"

namespace vlmtest {

inline constexpr int kPatienceMs = static_cast<int>(std::chrono::milliseconds(kPatience).count());

// Processes events until `holds()` is true, or the limit passes; whether it holds.
template <class Condition>
bool soon(Condition holds) {
    return QTest::qWaitFor(holds, kPatienceMs);
}

// Processes events until the window system has made the window active, or the
// limit passes; whether it is.
inline bool becomesActive(QWidget* window) {
    return QTest::qWaitForWindowActive(window, kPatienceMs);
}

// Shows the window and makes it the active one, as a member's click on it
// does; a display without a window manager activates a window only when
// asked, once it is mapped. Whether it became active.
inline bool shownActive(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window, kPatienceMs)) return false;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return becomesActive(window);
}

// Processes events until the windows have settled: until a round of the event
// loop (everything queued when it starts, the timers then due and what they
// post) brings no more work of layout, focus or windows: no layout request,
// move, resize, showing or hiding, focus or activation change, deletion, nor
// queued call or timer of a widget (item views lay themselves out on timers).
// Painting, a text cursor's blinking and the style's animations do not count.
// A test then reads the geometry, focus and scroll bars that stay; and what
// must NOT happen after a change would have happened by then.
inline void settle() {
    struct Work : QObject {
        QObject marks;
        bool busy = false;
        bool eventFilter(QObject* o, QEvent* e) override {
            switch (e->type()) {
                case QEvent::LayoutRequest:
                case QEvent::Move:
                case QEvent::Resize:
                case QEvent::Show:
                case QEvent::Hide:
                case QEvent::FocusIn:
                case QEvent::FocusOut:
                case QEvent::WindowActivate:
                case QEvent::WindowDeactivate:
                case QEvent::WindowStateChange:
                case QEvent::DeferredDelete:
                    busy = true;
                    break;
                case QEvent::MetaCall:
                case QEvent::Timer:
                    if (o->isWidgetType()) busy = true;
                    break;
                default:
                    break;
            }
            return false;
        }
    } work;
    QCoreApplication::instance()->installEventFilter(&work);
    const QDeadlineTimer until(kPatienceMs);
    do {
        work.busy = false;
        // A zero-time timer started now fires after the timers already due,
        // and an event it posts is delivered after those they posted.
        bool came = false;
        QTimer behindTimers;
        behindTimers.setSingleShot(true);
        QObject::connect(&behindTimers, &QTimer::timeout, &work.marks, [&] {
            QMetaObject::invokeMethod(&work.marks, [&] { came = true; }, Qt::QueuedConnection);
        });
        behindTimers.start(0);
        if (!QTest::qWaitFor([&] { return came; }, static_cast<int>(until.remainingTime()))) {
            work.busy = true;
            break;
        }
    } while (work.busy && !until.hasExpired());
    QCoreApplication::instance()->removeEventFilter(&work);
    EXPECT_FALSE(work.busy) << "the windows did not settle";
}

// Hands the next modal box to `act` (which closes it) as soon as it is open, and
// returns at once: the box is shown by code the caller runs next.
inline void onNextModal(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer;
    const QDeadlineTimer until(kPatienceMs);
    QObject::connect(poll, &QTimer::timeout, [poll, until, act = std::move(act)] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box && !until.hasExpired()) return;
        poll->stop();
        poll->deleteLater();
        if (!box) return ADD_FAILURE() << "no modal box appeared";
        act(box);
    });
    poll->start(10);
}

}  // namespace vlmtest

// Waits (processing events) until the condition holds, then asserts it, so that
// a failure shows what it came to.
#define VLM_AFTER_WAITING_FOR_(holds)                                                \
    switch (0)                                                                       \
    case 0:                                                                          \
    default:                                                                         \
        if (::vlmtest::soon([&] { return static_cast<bool>(holds); }); false) {     \
        } else

#define EXPECT_SOON(cond) VLM_AFTER_WAITING_FOR_(cond) EXPECT_TRUE(cond)
#define ASSERT_SOON(cond) VLM_AFTER_WAITING_FOR_(cond) ASSERT_TRUE(cond)
#define EXPECT_SOON_EQ(a, b) VLM_AFTER_WAITING_FOR_((a) == (b)) EXPECT_EQ(a, b)
#define ASSERT_SOON_EQ(a, b) VLM_AFTER_WAITING_FOR_((a) == (b)) ASSERT_EQ(a, b)
