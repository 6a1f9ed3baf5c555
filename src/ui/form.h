#pragma once
// A form: its controls in control order, control arrays, and the form events.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/control.h"

namespace ui {

class Application;

// One row of a form's screen plan. `container` is "" (the form), "Frame1" or
// "Frame1(3)"; for a menu item it names the parent menu. `style` holds the few
// further properties as "key=value;key=value" (see Form::build for the keys).
struct ControlSpec {
    Kind kind;
    std::string name;
    int index = -1;  // -1: not an element of a control array
    std::string container;
    double left = 0, top = 0, width = 0, height = 0;
    std::string text;  // caption, or text of a text box / combo box
    std::string style;
};

enum class WindowState { Normal, Minimized, Maximized };

// Why a form is being unloaded (the QueryUnload mode).
enum class UnloadMode { FormControlMenu = 0, Code = 1, AppWindows = 2, TaskManager = 3, MdiForm = 4, Owner = 5 };

class Form {
public:
    Form(Application& app, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& app() const { return *app_; }
    const std::string& name() const { return name_; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    WindowState windowState() const { return windowState_; }
    void setWindowState(WindowState s);
    // The state the window comes back to from minimised: the last other state
    // it was given (by its form or by the member).
    WindowState restoredState() const { return restoredState_; }
    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool v) { keyPreview_ = v; }
    // Panels that scroll as one: the form's scroll buttons and keys move every
    // control whose name contains "frame" (the buttons Command1 to Command4
    // excepted). A form that has them says so; the view's scroll bar then takes
    // their offset in, so that the bar and the panels never disagree.
    bool scrollsPanels() const { return scrollsPanels_; }
    void setScrollsPanels(bool v) { scrollsPanels_ = v; }
    std::vector<Control*> panels() const;
    // The two halves of that rule: a scroll button (Command1 to Command4, any
    // case), and a panel (a name with "frame" that is no scroll button).
    static bool isScrollButton(const std::string& name);
    static bool isPanel(const std::string& name);
    // The scroll buttons that stand on the form itself (in no container).
    std::vector<Control*> scrollButtons() const;
    // How far the panels stand above their planned places (twips), read from
    // the first of them; 0 when there are none.
    double panelOffset() const;
    // The scroll buttons' step (twips).
    static constexpr double PanelStep = 500;
    // Moves the panels down together, in the scroll buttons' steps, until they
    // stand no more than `offset` above their planned places.
    void lowerPanelsTo(double offset);
    // Moves them up together, in the same steps, until they stand at least
    // `offset` above their planned places.
    void raisePanelsTo(double offset);
    // How far the form's window has scrolled it beyond the panels' offset
    // (twips): the wheel and the window's bar scroll a form larger than its
    // window without moving its panels. The view reports it as it changes
    // (noteWindowScroll, no news back); a handler that sets it scrolls the
    // window there. Headless it is a number only.
    double windowScroll() const { return windowScroll_; }
    void setWindowScroll(double twips);
    // Every scroll of the form back to its start, as it opens for a return:
    // the window at its top, the panels where the plan puts them, and each
    // page a bar of the form moves at its top.
    void scrollToTop();
    void noteWindowScroll(double twips) { windowScroll_ = twips; }
    // Title-bar buttons and border: a fixed dialog has no resizing border.
    bool controlBox() const { return controlBox_; }
    bool minButton() const { return minButton_; }
    bool maxButton() const { return maxButton_; }
    bool fixedBorder() const { return fixedBorder_; }
    void setControlBox(bool v);
    void setMinButton(bool v);
    void setMaxButton(bool v);
    void setFixedBorder(bool v);
    // A child window of the main window (every form but the main window).
    bool mdiChild() const { return mdiChild_; }
    void setMdiChild(bool v) { mdiChild_ = v; }
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void move(double left, double top, double width, double height);
    const std::string& icon() const { return icon_; }
    void setIcon(const std::string& path) { icon_ = path; }

    // Shown or hidden; showing makes the form the active child.
    bool visible() const { return visible_; }
    void show();
    void hide();
    // Unloads the form through the application (QueryUnload, Unload).
    bool unload();
    bool isActive() const;
    // The control that has (or last had) the focus on this form.
    Control* activeControl() const { return activeControl_; }

    // Controls in control order: the order of declaration, run-time array elements last.
    const std::vector<Control*>& controls() const { return order_; }
    // Number of controls of a kind.
    int count(Kind k) const;
    Control* find(const std::string& name, std::optional<int> index = std::nullopt) const;
    template <class T>
    T& control(const std::string& name, std::optional<int> index = std::nullopt) const {
        Control* c = find(name, index);
        if (!c) throw std::logic_error("no control " + name + (index ? "(" + std::to_string(*index) + ")" : "") +
                                       " on form " + name_);
        T* t = dynamic_cast<T*>(c);
        if (!t) throw std::logic_error("control " + c->fullName() + " on form " + name_ + " is of another kind");
        return *t;
    }
    // The elements of a control array in index order.
    std::vector<Control*> elements(const std::string& name) const;
    template <class T>
    std::vector<T*> array(const std::string& name) const {
        std::vector<T*> out;
        for (Control* c : elements(name)) out.push_back(&dynamic_cast<T&>(*c));
        return out;
    }
    bool isArray(const std::string& name) const;

    // Builds controls from a screen plan. Style keys: visible, enabled, locked, maxLength,
    // password, multiLine, align (left|right|center), font, size, bold, italic, underline,
    // fore, back (#RRGGBB), transparent, border, default, cancel, style (combo style), sorted,
    // rows, cols, fixedRows, fixedCols, value, interval, min, max, smallChange, largeChange,
    // horizontal, tabIndex, tabStop, tip, format, multiSelect, wordWrap, picture, stretch,
    // causesValidation, checked, columns (list view headers "A|B|C").
    void build(std::span<const ControlSpec> plan);
    Control& add(const ControlSpec& spec);
    // Creates a new element of an existing control array, copying element `from`
    // (the lowest by default); it starts hidden and follows every control in control order.
    Control& loadElement(const std::string& name, int index);
    // Removes an element created with loadElement.
    void unloadElement(const std::string& name, int index);

    // Events.
    std::function<void()> Load, Activate, Deactivate, Terminate, Resize;
    // Fires when the hidden form is about to be shown, before it is on screen
    // (then Activate follows as ever): what it reads and reports comes before
    // the form. A form that unloads itself here is not shown.
    std::function<void()> Opening;
    std::function<void(bool& cancel, UnloadMode mode)> QueryUnload;
    std::function<void(bool& cancel)> Unload;
    std::function<void(int& keyCode, int shift)> KeyDown, KeyUp;
    std::function<void(int& keyAscii)> KeyPress;

private:
    friend class Application;
    friend class Control;
    friend class InFront;
    void formChanged();
    // Back from minimised, as the member last had it: whether it was minimised.
    bool bringBack();
    // Minimised again after bringBack, unless its state was set since.
    void minimiseAgain();
    Control& insert(std::unique_ptr<Control> c, bool atEnd);
    static std::unique_ptr<Control> make(Kind k, Form& f, const std::string& name, std::optional<int> index);
    void applyStyle(Control& c, const std::string& style);

    Application* app_;
    std::string name_, caption_, icon_;
    Color backColor_ = colors::ButtonFace;
    WindowState windowState_ = WindowState::Normal, restoredState_ = WindowState::Normal;
    bool scrollsPanels_ = false;
    bool keyPreview_ = false, controlBox_ = true, minButton_ = true, maxButton_ = true, fixedBorder_ = false;
    bool mdiChild_ = true, visible_ = false, loaded_ = false;
    double left_ = 0, top_ = 0, width_ = 9600, height_ = 7200;
    double windowScroll_ = 0;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
    // The controls of each name (an array's elements and a lone control), for find().
    std::unordered_map<std::string, std::vector<Control*>> byName_;
    std::vector<std::unique_ptr<Control>> removed_;  // unloaded array elements, kept until the form goes
    Control* activeControl_ = nullptr;
    // What activeControl_ held when it took the focus (see valueOf), and
    // whether the focus left it, changed, without its Validate (for another
    // window): the Validate it still owes runs before the form is saved.
    std::string enteredValue_;
    bool owesValidate_ = false;
};

}  // namespace ui
