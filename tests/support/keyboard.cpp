/*
 * Sends test keystrokes by one of two routes chosen from the running platform: a toolkit key event
 * straight to the window's handle, or fake key events injected into the X server over a separate
 * connection. The X route maps a toolkit key to a keysym, then to a keycode and the modifiers it
 * needs, and then processes events until an application-wide filter sees the last release. That
 * connection is opened once and shared by later calls, and it remembers the test in which a key
 * got lost. A separate native filter records raw key presses, so that a test can check what the
 * server really delivered.
 */
#include "support/keyboard.h"

#include <gtest/gtest.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/eventually.h"

// After the toolkit's headers: Xlib names its event types and more by macros.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>
#undef KeyPress
#undef KeyRelease

namespace vlmtest {

namespace {

// ---------------------------------------------------------------- offscreen

// The character an X11 session sends with a key.
char textOf(Qt::Key key, Qt::KeyboardModifiers m) {
    const bool ctrl = m & Qt::ControlModifier, shift = m & Qt::ShiftModifier;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Ctrl with a letter gives its control character, counted from 1: Ctrl+C is 'C' - 'A' + 1
        // = 3, with or without Shift.
        if (ctrl) return static_cast<char>(key - Qt::Key_A + 1);
        return static_cast<char>(shift ? key : key - Qt::Key_A + 'a');
    }
    if (ctrl) return 0;
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return static_cast<char>(key);
    switch (key) {
        case Qt::Key_Tab: return '\t';
        case Qt::Key_Backspace: return '\b';
        case Qt::Key_Return: return '\r';
        case Qt::Key_Escape: return '\x1b';
        case Qt::Key_Delete: return '\x7f';
        default: return 0;
    }
}

// The window must already have a native handle, since the event goes to that and not to the
// widget. The key is swapped before its text is looked up, so Shift+Tab carries no tab character.
bool sendOffscreen(QWidget* window, Qt::Key key, Qt::KeyboardModifiers m) {
    // Shift+Tab is Backtab, as every desktop's keymap makes it.
    if (key == Qt::Key_Tab && (m & Qt::ShiftModifier)) key = Qt::Key_Backtab;
    QTest::sendKeyEvent(QTest::Click, window->windowHandle(), key, textOf(key, m), m);
    return true;
}

// ---------------------------------------------------------------- X11

// The key that makes a toolkit key under X: its keysym.
KeySym keysymOf(Qt::Key key) {
    // Letters map to the unshifted keysym, so a capital comes from the Shift in the modifiers.
    // This test must precede the printable range, which also contains A to Z and would give the
    // capital's keysym.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return XK_a + (key - Qt::Key_A);
    // X keysyms for printable ASCII equal the character codes, so no table is needed.
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return static_cast<KeySym>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return XK_F1 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Tab:
        // Backtab sits on the Tab key; the Shift that tells them apart has to come from the
        // caller's modifiers.
        case Qt::Key_Backtab: return XK_Tab;
        case Qt::Key_Backspace: return XK_BackSpace;
        case Qt::Key_Return: return XK_Return;
        case Qt::Key_Enter: return XK_KP_Enter;
        case Qt::Key_Escape: return XK_Escape;
        case Qt::Key_Insert: return XK_Insert;
        case Qt::Key_Delete: return XK_Delete;
        case Qt::Key_Home: return XK_Home;
        case Qt::Key_End: return XK_End;
        case Qt::Key_Left: return XK_Left;
        case Qt::Key_Right: return XK_Right;
        case Qt::Key_Up: return XK_Up;
        case Qt::Key_Down: return XK_Down;
        case Qt::Key_PageUp: return XK_Prior;
        case Qt::Key_PageDown: return XK_Next;
        default: return NoSymbol;
    }
}

// Notes the release of a key (by its X keycode) as the program takes it, in
// whichever of its windows.
class Arrival : public QObject {
public:
    explicit Arrival(unsigned code) : code_(code) { QCoreApplication::instance()->installEventFilter(this); }
    ~Arrival() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool came() const { return came_; }

protected:
    // Installed on the application, it sees events for every receiver in the main thread. It
    // returns false so that the key still reaches its target.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->nativeScanCode() == code_) came_ = true;
        return false;
    }

private:
    unsigned code_;
    bool came_ = false;
};

class XKeyboard {
public:
    static XKeyboard& instance() {
        static XKeyboard keyboard;
        return keyboard;
    }

    bool press(Qt::Key key, Qt::KeyboardModifiers m) {
        const KeySym sym = keysymOf(key);
        if (sym == NoSymbol) {
            ADD_FAILURE() << "no X key for the toolkit key " << std::hex << key;
            return false;
        }
        return send(sym, m, "key " + keyName(key, m));
    }

    bool type(char c) {
        // Where char is signed, bytes above 0x7f are negative and are caught by the first
        // comparison.
        if (c < 0x20 || c > 0x7e) {
            ADD_FAILURE() << "no X key typed for character " << static_cast<int>(c);
            return false;
        }
        return send(static_cast<KeySym>(static_cast<unsigned char>(c)), Qt::NoModifier,
                    std::string("character '") + c + "'");
    }

private:
    struct Close {
        void operator()(Display* d) const { XCloseDisplay(d); }
    };
    // Null when no display opens or the server lacks XTEST; send() then fails the test at each
    // key.
    std::unique_ptr<Display, Close> display_;
    const ::testing::TestInfo* lostIn_ = nullptr;  // the test where a key reached no window of the program

    XKeyboard() : display_(XOpenDisplay(nullptr)) {
        int event = 0, error = 0, major = 0, minor = 0;
        if (display_ && !XTestQueryExtension(display_.get(), &event, &error, &major, &minor)) display_.reset();
    }

    static std::string keyName(Qt::Key key, Qt::KeyboardModifiers m) {
        return QKeySequence(QKeyCombination(m, key)).toString().toStdString();
    }

    // Presses the key of `sym` with the modifiers, a Shift added where the
    // keymap has the symbol on its shifted level, and waits for the program
    // to take its release.
    bool send(KeySym sym, Qt::KeyboardModifiers m, const std::string& what) {
        if (!display_) {
            ADD_FAILURE() << "no X display with the XTEST extension to send the " << what << " to";
            return false;
        }
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Once a key has been lost, further keys in the same test fail at once instead of each
        // waiting out the full limit. Another test starts afresh.
        if (test && test == lostIn_) {
            ADD_FAILURE() << "the " << what << " is not sent: the keys no longer reach the program";
            return false;
        }
        Display* d = display_.get();
        const KeyCode code = XKeysymToKeycode(d, sym);
        if (code == 0) {
            ADD_FAILURE() << "the " << what << " is on no key of the X server's keymap";
            return false;
        }
        // Level 0 is the plain key, level 1 the shifted one. On a US keymap 'A' finds the key
        // whose level 0 is 'a' and level 1 is 'A', so Shift is added; 'a' matches level 0 and
        // needs none.
        if (XkbKeycodeToKeysym(d, code, 0, 0) != sym) {
            if (XkbKeycodeToKeysym(d, code, 0, 1) != sym) {
                ADD_FAILURE() << "the " << what << " is on no level of its key the member reaches";
                return false;
            }
            m |= Qt::ShiftModifier;
        }
        std::vector<KeyCode> held;
        for (const auto& [modifier, modSym] : {std::pair{Qt::ControlModifier, XK_Control_L},
                                               std::pair{Qt::AltModifier, XK_Alt_L},
                                               std::pair{Qt::ShiftModifier, XK_Shift_L}})
            if (m & modifier) held.push_back(XKeysymToKeycode(d, modSym));
        // Modifiers are let go in reverse order, so the first one pressed is released last. For
        // Ctrl+Shift+A the releases come as A, Shift, Ctrl, and the wait is for Ctrl; waiting for
        // A would return with modifier releases still to come.
        const KeyCode last = held.empty() ? code : held.front();
        Arrival arrival(last);
        for (KeyCode k : held) XTestFakeKeyEvent(d, k, True, CurrentTime);
        XTestFakeKeyEvent(d, code, True, CurrentTime);
        XTestFakeKeyEvent(d, code, False, CurrentTime);
        for (auto k = held.rbegin(); k != held.rend(); ++k) XTestFakeKeyEvent(d, *k, False, CurrentTime);
        // Xlib buffers requests; this flushes them and waits until the server has handled them,
        // before the program's own events are awaited.
        XSync(d, False);
        if (soon([&] { return arrival.came(); })) return true;
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(d, &focus, &revert);
        ADD_FAILURE() << "the " << what << " never reached the program; the X input focus is on window 0x"
                      << std::hex << focus;
        lostIn_ = test;
        return false;
    }
};

}  // namespace

bool keysThroughX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

class XKeysSeen::Filter : public QAbstractNativeEventFilter {
public:
    std::vector<unsigned> codes;  // of the keys pressed, in order

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type == "xcb_generic_event_t") {
            const auto* e = static_cast<const xcb_generic_event_t*>(message);
            // The top bit of the type marks events sent by another client, so it is masked off
            // before comparing.
            if ((e->response_type & 0x7f) == XCB_KEY_PRESS)
                codes.push_back(static_cast<const xcb_key_press_event_t*>(message)->detail);
        }
        return false;
    }
};

XKeysSeen::XKeysSeen() : filter_(std::make_unique<Filter>()) {
    QCoreApplication::instance()->installNativeEventFilter(filter_.get());
}

// The application does not own a native filter, so it is taken out before filter_ destroys it.
XKeysSeen::~XKeysSeen() { QCoreApplication::instance()->removeNativeEventFilter(filter_.get()); }

// Looks the key up in the keymap as it is at the time of the call. Keys sharing a keycode, such as
// Tab and Backtab, are counted together, and 0 also results when no display opens or the key has
// no keycode.
int XKeysSeen::presses(Qt::Key key) const {
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) return 0;
    const KeyCode code = XKeysymToKeycode(display.get(), keysymOf(key));
    if (code == 0) return 0;
    return static_cast<int>(std::count(filter_->codes.begin(), filter_->codes.end(), code));
}

bool pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (!keysThroughX()) return sendOffscreen(window, key, modifiers);
    return XKeyboard::instance().press(key, modifiers);
}

bool typeKeys(QWidget* window, const std::string& text) {
    for (char c : text) {
        if (!keysThroughX()) {
            const bool upper = c >= 'A' && c <= 'Z';
            // Toolkit letter keys use the capital's code: 'a' becomes 97 - 97 + 65 = Key_A without
            // Shift, 'A' is Key_A with Shift, and textOf() turns each back into the character
            // asked for.
            const Qt::Key key = static_cast<Qt::Key>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
            sendOffscreen(window, key, upper ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (!XKeyboard::instance().type(c)) {
            // The first lost character ends the typing, so the text may have arrived in part.
            // Empty text sends nothing and succeeds.
            return false;
        }
    }
    return true;
}

}  // namespace vlmtest
