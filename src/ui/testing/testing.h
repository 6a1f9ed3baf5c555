#pragma once
// Driving forms in tests as a person would, and answering their boxes from a script.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui/application.h"

namespace ui::testing {

// One box the program showed.
struct Box {
    std::string text, title;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::OK;
    Answer answer = Answer::OK;
    // The button Enter presses in it.
    DefaultButton defaultButton = DefaultButton::First;
    // Where the screen stood while it was up (when the dialogs watch an
    // application): the active child window's name ("" for none), and the
    // names of the child windows shown, in the order they were loaded.
    std::string activeForm;
    std::vector<std::string> shownForms;
};

// Records every box and answers from a queue. A box that no queued answer
// expects fails the current test (and is answered as Enter answers it).
class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs() = default;
    ~ScriptedDialogs() override;  // fails the test when queued answers are left over

    // Each box remembers where the screen of `app` stood while it was up.
    void watch(const Application& app) { watched_ = &app; }

    // Queues the answer to the next box.
    void expect(Answer answer = Answer::OK);
    // Queues the answer to the next box, which must have this text, title and icon.
    void expect(const std::string& text, const std::string& title, Icon icon, Answer answer = Answer::OK);
    // Queues Enter pressed in the next box, which must have this text, title
    // and icon: its default button answers it.
    void expectEnter(const std::string& text, const std::string& title, Icon icon);
    // Queues the answer to the next input box ("" answers like Cancel).
    void expectInput(const std::string& reply);
    // Queues the answer to the next folder chooser (nullopt: cancelled).
    void expectFolder(std::optional<std::string> folder);

    const std::vector<Box>& boxes() const { return boxes_; }
    const Box& last() const;
    // Texts of the boxes shown, in order.
    std::vector<std::string> texts() const;
    void clear() { boxes_.clear(); }
    bool pending() const { return !answers_.empty() || !inputs_.empty() || !folders_.empty(); }

    Answer msgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override;
    // Asked as msgBox (the one a derived script answers by), the default button recorded.
    Answer msgBoxWithDefault(const std::string& text, Buttons buttons, Icon icon, const std::string& title,
                             DefaultButton deflt) override;
    std::string inputBox(const std::string& prompt, const std::string& title, const std::string& deflt) override;
    std::optional<std::string> chooseFolder(const std::string& title, const std::string& start) override;

private:
    struct Expected {
        Answer answer;
        std::optional<Box> box;
        bool enter = false;  // answered by the box's default button
    };
    DefaultButton nextDefault_ = DefaultButton::First;  // of the box msgBoxWithDefault asks
    std::deque<Expected> answers_;
    std::deque<std::string> inputs_;
    std::deque<std::optional<std::string>> folders_;
    std::vector<Box> boxes_;
    const Application* watched_ = nullptr;
};

// The loaded form `name`, for a test to go on with: throws std::logic_error
// when it is not loaded (or is of another class), so that a test whose form
// the program did not open or has closed fails there, alone.
Form& loaded(const Application& app, const std::string& name);
template <class T>
T& loaded(const Application& app, const std::string& name) {
    return dynamic_cast<T&>(loaded(app, name));
}

// The user actions. Each runs as one event through Application::dispatch, so an
// error that escapes a handler shows the "Error" box as it would on screen.
// Acting on a control that a person could not reach (disabled or hidden) throws
// std::logic_error: the test is wrong.

// Moves the focus into the box, then types: the first character replaces the
// whole text, each character fires KeyDown, KeyPress, Change and KeyUp. An empty
// text deletes what the box holds. maxLength and locked are respected.
void type(TextBox& box, const std::string& text);
// Moves the focus into the box, then pastes the text at its cursor, over what
// is selected: one edit, as the clipboard's paste makes it.
void paste(TextBox& box, const std::string& text);
// Moves the focus to the control (Validate and LostFocus of the one left), then Click.
// A check box toggles, an option button is selected, a button is pressed.
void click(Control& c);
void dblClick(Control& c);
// Leaves the control: the focus moves to the next control in tab order on its form.
void leave(Control& c);
// Moves the focus to a control without clicking it.
void focus(Control& c);
// Chooses item i of a combo box or list box (focus, then selection and Click).
void choose(ListControl& list, int i);
// Chooses the item with this text; throws when there is none.
void choose(ListControl& list, const std::string& item);
// Ticks a check box (to checked, or unchecked when it was checked).
void check(CheckBox& box);
// Selects exactly these rows of a list view and clicks the last one.
void select(ListView& list, const std::vector<int>& rows);
// Clicks a grid cell: it becomes the current cell, then Click.
void clickCell(Grid& grid, int row, int col);
void dblClickCell(Grid& grid, int row, int col);
// Picks a date in a date picker.
void pick(DatePicker& picker, const platform::DateTime& value);
// Moves a scroll bar.
void scroll(ScrollBar& bar, int value);
// Presses a key in the control that has the focus on its form (KeyDown, then KeyUp).
void key(Control& c, int keyCode, int shift = 0);
// One tick of a running timer.
void tick(Timer& timer);
// Chooses a menu item.
void menu(Menu& item);
// Closes a form with its close box (QueryUnload with the control-menu mode).
void close(Form& form);
// Makes a form the active child window, as a click on its title bar does.
void activate(Form& form);

}  // namespace ui::testing
