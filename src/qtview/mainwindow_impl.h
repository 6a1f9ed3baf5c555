#pragma once
// Internal to the main window: the state behind MainWindow and the work it does,
// shared out by concern:
//   mainwindow_forms.cpp  the child windows: a form's widgets, its canvas and the
//                         panels that scroll on it, window state, activation, resizing, closing;
//   mainwindow_input.cpp  keys, focus, mouse and wheel, routed to the model;
//   mainwindow_menus.cpp  the main form's menus and the main window's title.
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "qtview/adapters.h"
#include "qtview/mainwindow.h"

class QAction;
class QEvent;
class QFocusEvent;
class QKeyEvent;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMouseEvent;
class QObject;
class QScrollArea;
class QWheelEvent;
class QWidget;

namespace qtview {

using detail::Adapter;

// Counts the view's own work on the widgets: signals and focus moves that come
// while it runs are not the user's.
struct Busy {
    int& n;
    explicit Busy(int& v) : n(v) { ++n; }
    ~Busy() { --n; }
};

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
    // Over the top rows of a scrolled canvas, below the scroll buttons that
    // stand there: the panels pass beneath it, never beneath the buttons.
    QPointer<QWidget> strip;
    // The form geometry last put on screen, so that moving the window by hand sticks.
    double left = -1, top = -1, width = -1, height = -1;
    // How far the canvas stands scrolled beyond the panels' offset (twips), as
    // the form last heard it from the view.
    double windowScroll = 0;
};

// A stretch of what scrolls, from `top` to `end` (downwards).
struct Span {
    double top = 0, end = 0;
};

// What a control brought into view keeps in view as the edges settle: the
// stretch it keeps whole, and looser ones it may keep instead where texts at
// the edges would be cut otherwise (each the control less a text's room at
// one of its ends).
struct Block {
    Span keep;
    std::vector<Span> loose;
};

// A text of a form (pixels): where it stands whole, and as far as what moves
// with it lets it show.
struct Text {
    Adapter* adapter = nullptr;
    Span whole, shows;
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
    // The form the model's focus was last shown in; none once a window has
    // been activated since. A focus move brings its control into view only
    // inside one window: a window that is activated, or that another opens
    // over or closes over, stays where the member left it.
    const ui::Form* focusForm = nullptr;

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
    QPoint canvasOffset(const ui::Control& c) const override;
    double pageEnd(const ui::Control& c) const override;
    QString filePath(const std::string& path) const override;

    // ---- child windows (mainwindow_forms.cpp)
    FormView& view(ui::Form& f);
    FormView* viewIfAny(const ui::Form& f) const;
    Adapter* adapterOf(const ui::Control& c) const;
    QWidget* parentFor(FormView& v, ui::Control& c);
    Adapter* ensureAdapter(FormView& v, ui::Control& c);
    void build(FormView& v);
    void fitCanvas(FormView& v);
    bool standsStill(const ui::Control& c) const;
    void holdScrollButtons(const ui::Form& f);
    int fixedStripHeight(const FormView& v) const;
    void coverFixedStrip(FormView& v);
    int panelShift(const FormView& v) const;
    void followPanels(FormView& v);
    void onCanvasBar(ui::Form* form, QScrollArea* scroll, int value);
    void noteWindowScroll(FormView& v);
    void applyWindowScroll(FormView& v);
    void applyForm(FormView& v);
    void applyState(FormView& v);
    void layoutAligned(FormView& v);
    void retire(std::vector<std::unique_ptr<Adapter>> gone);
    void switchChild(bool back);
    void onWindowState(QObject* o);
    bool onClose(QObject* o, QEvent& e);
    void onResize(QObject* o);
    void onShownOrHidden(QObject* o);
    void onSubWindowActivated(QMdiSubWindow* sub);
    // The member chose another window and the model kept the active form (what
    // was being typed there could not be finished): its window is the active
    // one again, drawn over the one chosen.
    void keepActiveChildOnTop();

    // ---- bringing a control into view (mainwindow_inview.cpp)
    void bringIntoView(ui::Control& c);
    // A panel that a form's own bar moves as a page, the room beside the bar
    // where it shows (twips, in the panel's container) and the values of the
    // bar over which the page shows its content and no further.
    struct Page {
        ui::ScrollBar* bar = nullptr;
        const ui::Control* panel = nullptr;
        double top = 0, end = 0;
        int lo = 0, hi = 0;
    };
    static std::optional<Page> pageOf(const ui::Form& f);
    int pageTopEdge(const Page& pg) const;
    double pageShowsFrom(const Page& pg) const;
    std::vector<Text> textsIn(const FormView& v, QWidget* moving, QWidget* frame) const;
    std::optional<Block> blockIn(const ui::Control& c, QWidget* frame, Span edges) const;
    bool settleEdges(FormView& v, ui::Control& c);
    void settleAround(FormView& v, ui::Control& c);
    bool showOnPage(ui::Control& c);
    void showInWorkspace(FormView& v, const QRect& r, const std::vector<QRect>& headings);
    void scrollToShow(FormView& v, const QRect& whole, const QRect& part, bool vertical,
                      const std::vector<QRect>& headings, bool again);

    // ---- menus and title (mainwindow_menus.cpp)
    void clearMenus();
    void buildMenus();
    void addMenuEntry(QMenu* parent, ui::Control& m, const std::vector<ui::Control*>& all);
    void menuClicked(QAction* act);
    bool typingFinished();
    bool onMenuBar(QObject* o, QEvent& e);
    void refreshMenu(ui::Control& c);
    void scheduleMenuRebuild();
    bool titlePending = false;
    void scheduleTitle();
    void updateTitle();
    void hideControlBoxOfBareChild();

    // ---- keys, focus, mouse and wheel (mainwindow_input.cpp)
    FormView* formViewAt(QObject* o) const;
    ui::Form* keyForm() const;
    bool shownMenuOwns(char32_t ch) const;
    bool onShortcutOverride(QObject* o, QKeyEvent& e);
    Adapter* adapterAt(QObject* o) const;
    QWidget* ours(QObject* o) const;
    enum class Show { Stay, InView };
    void syncQtFocus(Show show);
    void focusPastUnusable();
    void onFocusIn(QObject* o, QFocusEvent& e);
    bool onKey(QObject* o, QKeyEvent& e);
    bool onMouse(QObject* o, QMouseEvent& e);
    bool focusBeforeList(QObject* o, QMouseEvent& e);
    bool onWheel(QObject* o, QWheelEvent& e);
    static ui::ScrollBar* pageBar(const ui::Form& f);
    void stepBar(ui::ScrollBar& bar, QWheelEvent& e);
    int wheelRest = 0;
    // A key the member pressed or let go, until the event loop has turned
    // after it: the control with the focus that it changed is brought into
    // view, as a focus move brings its control (the wheel, an activation and
    // other windows never move a window; a key that changes nothing neither).
    struct KeyWatch {
        const ui::Form* form = nullptr;   // the active child the key went to
        ui::Control* changed = nullptr;   // its focused control, once the key changed it
        QPointer<QWidget> target;         // Qt's focus widget as the key came
        QString face;                     // the text it showed then
    };
    std::optional<KeyWatch> keyWatch;
    void watchKey(QObject* o, QKeyEvent& e);
    void noteChange(ui::Control& c, ui::Prop p);
    void forgetKeyChange(const ui::Control* c, const ui::Form* f);
    void keyDone();
};

}  // namespace qtview
