#pragma once
// The application: single-instance forms, the active child window, the focus,
// the event dispatch with its top-level error box, and the end of the program.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "ui/dialogs.h"
#include "ui/form.h"

namespace ui {

class View;

class Application {
public:
    // `path` is the program folder; `dialogs` shows the modal boxes (not owned).
    Application(std::string path, Dialogs& dialogs);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The program folder, without a trailing "/".
    const std::string& path() const { return path_; }
    // path() + "/inputfiles/".
    std::string inputFolder() const;
    // The application's title, shown by message boxes without a title of their own.
    const std::string& title() const { return title_; }
    void setTitle(const std::string& t) { title_ = t; }

    Dialogs& dialogs() const { return *dialogs_; }
    void setDialogs(Dialogs& d) { dialogs_ = &d; }
    View* view() const { return view_; }
    void setView(View* v) { view_ = v; }

    // Message box; without a title the application's title is used. Enter
    // presses the button `deflt`.
    Answer msgBox(const std::string& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
                  std::optional<std::string> title = std::nullopt, DefaultButton deflt = DefaultButton::First);
    std::string inputBox(const std::string& prompt, std::optional<std::string> title = std::nullopt,
                         const std::string& deflt = "");
    // True while a modal box is open.
    bool inModal() const { return modalDepth_ > 0; }

    // Registers a form type under its name, for lookup by name.
    template <class T>
    void registerForm(const std::string& name) {
        factories_[name] = [](Application& a) -> std::unique_ptr<Form> { return std::make_unique<T>(a); };
        typeNames_[std::type_index(typeid(T))] = name;
    }
    // The single instance of a form, created and loaded on first use.
    template <class T>
    T& form() {
        auto key = std::type_index(typeid(T));
        auto it = byType_.find(key);
        if (it != byType_.end()) return static_cast<T&>(*it->second);
        return static_cast<T&>(create(key, std::make_unique<T>(*this)));
    }
    template <class T>
    bool isLoaded() const {
        return byType_.count(std::type_index(typeid(T))) > 0;
    }
    // A loaded form by name, or one created from a registered factory; nullptr for an unknown name.
    Form* formByName(const std::string& name);
    Form* loadedForm(const std::string& name) const;
    // The names of the registered forms, in name order.
    std::vector<std::string> registeredForms() const;
    bool isLoaded(const Form& f) const;
    // Loaded forms in the order they were loaded.
    std::vector<Form*> forms() const;

    // Unloads a form: QueryUnload, then Unload; a cancel in either keeps it.
    // The form object is destroyed when the current event is over (Terminate fires then).
    bool unload(Form& f, UnloadMode mode = UnloadMode::Code);
    // Unloads every loaded form but the main window, the last loaded first, each
    // by its own rule (as the main window's closing does). Before any form is
    // asked, every check a form still owes runs (settleControlOf), the
    // member's form first, then the others, shown or hidden: the first refusal
    // keeps every form, nothing asked. Then each form is asked (QueryUnload,
    // its settling) before any is unloaded: false as soon as one refuses, and
    // every form stays loaded as it stood, those asked before it included.
    bool unloadChildren(UnloadMode mode = UnloadMode::MdiForm);

    // The main window (not a child); showing it activates it.
    Form* mainForm() const { return main_; }
    void setMainForm(Form& f);

    // The active child window, or nullptr.
    Form* activeForm() const { return active_; }
    // Makes a shown form the active child (Deactivate on the old one, Activate on the new one).
    void activate(Form& f);
    // The control that has the focus, or nullptr.
    Control* focused() const { return focused_; }
    // Moves the focus (Validate, LostFocus, GotFocus); false when a Validate cancelled it.
    bool moveFocus(Control& to);
    // Takes the focus off a control, running its Validate and LostFocus; false when cancelled.
    bool releaseFocus();
    // Settles the control the member was last in on `f` before the form is
    // saved, closed or handed another return, whether the form is shown or
    // hidden. Only a control the member changed since it took the focus is
    // left, as a click elsewhere would leave it: the view finishes what is
    // being typed, then its Validate, then its LostFocus; where the focus is
    // no longer in it (the member went to another window), the Validate it
    // still owes. A control only entered is left alone. False when a check
    // refused: its Validate cancelled, or it sent the member back (the focus
    // on the control or on one before it in its form's tab order). The form
    // is then in front (shown if it was hidden, back from minimised as the
    // member last had it), the member where the check put them (in the
    // control, when it put them nowhere on the form), and the refusal is
    // seen: with nothing more changed, the next settling goes on.
    bool settleControlOf(Form& f);
    // Then the work `f` keeps open between two presses (KeepsWorkOpen), where
    // the member changed it: completed with its own checks, the form in front
    // while a check tells the member. False when a check refused: the form is
    // then in front, the member where the check put them (else in the control
    // they were last in), and the refusal is seen: the next settling goes on.
    bool settleOpenWorkOf(Form& f);
    // settleControlOf, then settleOpenWorkOf, for each form in turn; false at
    // the first refusal, the forms after it not reached.
    bool settleControlsOf(const std::vector<Form*>& forms);
    // A refusal the member was told of with `f` in front (a save turned
    // away, a row waiting above one of its lists) keeps the member on `f`:
    // the form stays in front once the box has gone, shown again if it was
    // hidden, back from minimised as the member last had it, the member in
    // the control they were last in on it.
    void keepInFront(Form& f);
    // Puts the member back in `c`, the control a settling left on `f`, where
    // the form stays: when the focus went nowhere and `c` is still the
    // control of the shown form. Nothing of `c` is read unless `f` is loaded.
    void backInto(Form& f, Control* c);
    // Whether the focus may leave its control (for another control or form,
    // a window closing, a menu command): the view finishes what is being
    // typed there, or tells the member and the focus stays (false). No
    // Validate: the caller runs it where it is due.
    bool focusMayLeave();

    // Runs one event from outside (the user, a timer): an exception that escapes
    // is shown in a critical box titled "Error" (unless it is a file error whose
    // box has been shown already) and the program goes on.
    void dispatch(const std::function<void()>& event);
    bool inDispatch() const { return dispatchDepth_ > 0; }

    // Key events as the keyboard sends them: to the form first when it previews keys.
    void keyDown(Control& c, int keyCode, int shift);
    void keyUp(Control& c, int keyCode, int shift);
    // Returns the character that reaches the control (0 when a handler ate it).
    int keyPress(Control& c, int keyAscii);

    // What a service keeps for this application (one object of each type, made
    // on first use), so that it lives as long as the application and no longer.
    template <class T>
    T& serviceState() {
        std::shared_ptr<void>& slot = serviceStates_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // The End statement: the program stops at once, no further events fire.
    void end();
    bool ended() const { return ended_; }

private:
    friend class Form;
    friend class Control;
    friend class InFront;
    Form& create(std::type_index key, std::unique_ptr<Form> f);
    // The first half of an unload: QueryUnload, then the form's settling;
    // true when the form may go and is still loaded.
    bool readyToUnload(Form& f, UnloadMode mode);
    // The second half, the unload itself: its Unload, then the form goes;
    // false when cancelled.
    bool finishUnload(Form& f);
    void formShown(Form& f);
    void formHidden(Form& f);
    void forgetControl(Control& c);
    void flushDestroyed();
    void activateNext(Form* except);
    // The focus arrives at `c` (before its GotFocus): the form's active control.
    void focusArrives(Control& c);
    // The focus leaves `c` for another window, with its LostFocus only.
    void focusLeavesWindow(Control& c);
    // The Validate of `from`, which the focus is leaving (inside a focus
    // move): false when it cancels, the focus then kept in `from`, the view
    // told so and the refusal seen.
    bool validatesLeaving(Control& from);
    // A check of `c`, the control its form holds, refused and the member was
    // told: what it holds now counts as entered, and nothing is owed.
    void refusalSeen(Control& c);
    // Keeps the member on `f` after a refusal: in `back`, the form in front.
    void holdOn(Form& f, Control& back);

    std::string path_, title_ = "prjVLM";
    Dialogs* dialogs_;
    View* view_ = nullptr;
    std::map<std::type_index, std::shared_ptr<void>> serviceStates_;  // outlives the forms
    std::map<std::string, std::function<std::unique_ptr<Form>(Application&)>> factories_;
    std::map<std::type_index, std::string> typeNames_;
    std::map<std::type_index, std::unique_ptr<Form>> byType_;
    std::vector<Form*> loadOrder_;
    std::vector<Form*> zOrder_;  // shown children, most recently active last
    std::vector<std::unique_ptr<Form>> destroyed_;
    Form* main_ = nullptr;
    Form* active_ = nullptr;
    Control* focused_ = nullptr;
    int modalDepth_ = 0, dispatchDepth_ = 0, focusDepth_ = 0;
    Control* focusRedirect_ = nullptr;
    bool ended_ = false;
};

// Brings a form in front of the member while a question about its entries, or
// a check of its controls, is up: shown if it was hidden, back from minimised
// (as the member last had it), and made the active child, without any of its
// events (no Opening, Activate or focus event: nothing of the form runs, and
// the focus waits where the member left it; in the form itself, when it is
// the active child already). Once it goes, the screen is as it was, again
// without events: a form that was hidden is hidden again, one minimised is
// minimised again, and the child that was active is active again with its
// focus. The one way a form comes into sight for the member while it is
// asked; a refusal that keeps the member there then brings it back for good
// (Application::holdOn).
class InFront {
public:
    explicit InFront(Form& form);
    ~InFront();
    InFront(const InFront&) = delete;
    InFront& operator=(const InFront&) = delete;

private:
    Application& app_;
    Form* form_;
    bool moved_ = false, wasShown_ = false, wasMinimised_ = false;
    Form* active_ = nullptr;  // the active child before
    Control* focused_ = nullptr;
    Form* focusedForm_ = nullptr;
    std::vector<Form*> zOrder_;
};

}  // namespace ui
