#pragma once
// The member's keyboard in a test of real widgets. On an X11 display (the xcb
// platform) each key goes through the X server as the member's desktop sends
// it: pressed by the XTEST extension, found in the server's keymap (Shift+Tab
// comes back as the keymap makes it, Ctrl with a letter its control
// character), and delivered to the window with the X input focus. On the
// offscreen platform it is the toolkit's key event to the window, with the
// text an X11 session gives it.
//
// Each call returns once the program has taken the keys: under X, once the
// release of the last key reached a window of the program. A key that
// reaches none (the X input focus is elsewhere) fails the test.
#include <QtCore/qnamespace.h>

#include <memory>
#include <string>

class QWidget;

namespace vlmtest {

// Whether the keys go through an X server.
bool keysThroughX();

// The keys the X server itself delivered to the program while it lives: its
// X KeyPress events as they come off the connection, before the toolkit
// makes key events of them (none on a platform without an X server). A key
// the toolkit was handed any other way is not among them.
class XKeysSeen {
public:
    XKeysSeen();
    ~XKeysSeen();
    XKeysSeen(const XKeysSeen&) = delete;
    XKeysSeen& operator=(const XKeysSeen&) = delete;
    // How often the key (whatever modifiers were held) came as an X KeyPress
    // of its code in the server's keymap.
    int presses(Qt::Key key) const;

private:
    class Filter;
    std::unique_ptr<Filter> filter_;
};

// Presses and lets go of a key, the modifiers held down before it and let go
// after it, to `window` (offscreen) or the window with the X input focus.
// False, with a failure of the test, when it never reached the program.
bool pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Types the characters of `text` (printable ASCII) one key each, Shift held
// for those the keymap puts on a shifted level.
bool typeKeys(QWidget* window, const std::string& text);

}  // namespace vlmtest
