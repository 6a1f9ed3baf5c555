#pragma once
// Internal to the Qt view: one adapter per kind of control, each keeping one
// Qt widget in step with its ui::Control both ways.
#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "ui/application.h"
#include "ui/control.h"

class QKeyEvent;
class QObject;
class QStyle;
class QWidget;

namespace qtview::detail {

// What an adapter needs from the window that holds it.
class Host {
public:
    virtual ~Host() = default;
    virtual ui::Application& app() const = 0;
    // True while widget signals are not the user's doing: the view is applying a
    // change of the model, a modal box is open, or the program has ended.
    virtual bool quiet() const = 0;
    // Runs one user event through the application.
    virtual void run(const std::function<void()>& event) = 0;
    // Runs view work whose widget signals and focus moves are not the user's.
    virtual void quietly(const std::function<void()>& work) = 0;
    // A picture or cursor file named by a form: absolute, or relative to the
    // program folder; empty when no ordinary file stands there (a FIFO, which
    // would hold the view up when opened, a folder, nothing).
    virtual QString filePath(const std::string& path) const = 0;
    // Where a control of the form itself (in no container) stands on the canvas
    // against its plan (pixels): lower by the offset of the form's panels, which
    // the canvas takes in; a scroll button of the panels follows the canvas's
    // own vertical scrolling, so that it stands still in the window (sideways
    // it goes with the canvas, which is how a narrow window reaches it).
    virtual QPoint canvasOffset(const ui::Control&) const { return {}; }
    // Where a panel that a form's own bar moves as a page ends (twips, in its
    // container): at the end of the bar beside it; nothing of the page shows
    // below. Below zero for any other control.
    virtual double pageEnd(const ui::Control&) const { return -1; }
};

// Conversions shared by the adapters.
QString qs(const std::string& s);              // UTF-8 to QString, CR LF shown as a line break
std::string ss(const QString& s);              // QString to UTF-8
QString mnemonicFree(const std::string& caption);  // "&Name" -> "Name", "&&" -> "&"
QColor qcolor(ui::Color c);
// The family a plan's font is shown in (metric twins of the classic fonts).
QString fontFamily(const std::string& name);
QFont qfont(const ui::Font& f);  // at the planned size in pixels
int px(double twips);
// The classic key code of a Qt key event (0 when it has none) and its shift flags.
int keyCodeOf(const QKeyEvent& e);
int shiftOf(const QKeyEvent& e);

class Adapter {
public:
    Adapter(Host& host, ui::Control& c);
    virtual ~Adapter();
    Adapter(const Adapter&) = delete;
    Adapter& operator=(const Adapter&) = delete;

    // The control, or nullptr once it is gone.
    ui::Control* control() const { return control_; }
    // The widget placed on the form (nullptr for a timer).
    QWidget* widget() const { return widget_; }
    // Where the controls contained in this one sit.
    virtual QWidget* inner() const { return widget_; }
    // The widget that takes the keyboard focus.
    virtual QWidget* focusTarget() const { return widget_; }

    // Creates the widget under `parent` and shows the control's state.
    void build(QWidget* parent);
    // Shows a change of the control; cheap when nothing differs.
    void refresh(ui::Prop p = ui::Prop::Other, int row = -1, int col = -1);
    // The control is going: no more signals reach the model.
    void detach();
    // A key pressed while this control's widget has the focus; true when the
    // key is used up and the widget must not see it.
    virtual bool keyPress(QKeyEvent& e);
    // The focus is leaving the control: an entry still being typed is completed;
    // false when it cannot be, the member has been told and the focus stays.
    virtual bool finishEdit() { return true; }

protected:
    virtual QWidget* create(QWidget* parent) = 0;
    // The kind's own properties.
    virtual void update(ui::Prop p, int row, int col) = 0;
    // Geometry; picture boxes aligned to the form's top edge are placed by the form.
    virtual void applyGeometry();
    // Whether the control paints its own back colour (labels, frames, check boxes …).
    virtual bool fillsBackground() const { return false; }
    // Handles a redo key: Ctrl+Y and Ctrl+Shift+Z, and the platform's own redo
    // key, redo in every box whatever the desktop's own key for it. The key
    // events see the key first; then, unless a handler used it up or the
    // control went, runs `redo` (what the box's Ctrl+Z undid is done again)
    // and gives true: the key is used. False, and nothing done, for any other
    // key.
    bool handleRedoKey(QKeyEvent& e, const std::function<void()>& redo);
    // Runs a user action on the control, then shows the model's state again so
    // that whatever the widget did by itself is undone when the model refused it.
    void user(const std::function<void(ui::Control&)>& action);
    bool quiet() const;
    // The context object of every signal connection: deleting it cuts them all.
    QObject* ctx() const { return ctx_; }

    Host& host_;
    ui::Control* control_;
    QWidget* widget_ = nullptr;
    QObject* ctx_;
    bool syncing_ = false;  // inside refresh: the widget's signals are ours

private:
    void applyCommon();
};

// Creates the adapter of a control (menus have none: the main window shows them).
std::unique_ptr<Adapter> makeAdapter(Host& host, ui::Control& c);

// The program's style: the platform's, with a scroll bar's thumb drawn darker
// than its groove. Made for QApplication::setStyle, which takes it.
QStyle* newViewStyle();
bool isViewStyle(const QStyle* style);

// The root picture boxes aligned to the top edge are laid out by the form.
bool alignedTop(const ui::Control& c);

}  // namespace qtview::detail
