/*
 * Plays the person at the screen for form tests. A user action is first checked against what a
 * person could reach, then run through Application::dispatch, where the matching function in
 * ui::user does the work. When the program under test raises a box during that work, the scripted
 * dialogs record it and take the next answer from the front of a queue, so answers must be queued
 * before the action that needs them. Message boxes, input boxes and folder choosers have separate
 * queues, so order matters only within one kind.
 */
#include "ui/testing/testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ui/input.h"

namespace ui::testing {

namespace {
std::string describe(const Box& b) {
    return "\"" + b.text + "\" (title \"" + b.title + "\", icon " + iconName(b.icon) + ", buttons " +
           buttonsName(b.buttons) + ")";
}

}  // namespace

// The failures are added rather than thrown, so a destructor running during unwinding stays
// harmless and the three queues are reported separately.
ScriptedDialogs::~ScriptedDialogs() {
    if (!answers_.empty()) ADD_FAILURE() << answers_.size() << " expected message box(es) never shown";
    if (!inputs_.empty()) ADD_FAILURE() << inputs_.size() << " expected input box(es) never shown";
    if (!folders_.empty()) ADD_FAILURE() << folders_.size() << " expected folder chooser(s) never shown";
}

void ScriptedDialogs::expect(Answer answer) { answers_.push_back({answer, std::nullopt}); }

// Only text, title and icon are compared later by msgBox. Buttons::OK merely fills the field, so
// an entry for a Yes/No box matches just as well.
void ScriptedDialogs::expect(const std::string& text, const std::string& title, Icon icon, Answer answer) {
    answers_.push_back({answer, Box{text, title, icon, Buttons::OK, answer, {}, {}}});
}

// With the last field true, msgBox ignores the OK stored here and keeps the answer of the real
// box's default button.
void ScriptedDialogs::expectEnter(const std::string& text, const std::string& title, Icon icon) {
    answers_.push_back({Answer::OK, Box{text, title, icon, Buttons::OK, Answer::OK, {}, {}, {}}, true});
}

void ScriptedDialogs::expectInput(const std::string& reply) { inputs_.push_back(reply); }

void ScriptedDialogs::expectFolder(std::optional<std::string> folder) { folders_.push_back(std::move(folder)); }

// The reference points into boxes_, so it holds only until another box is recorded or clear() is
// called.
const Box& ScriptedDialogs::last() const {
    if (boxes_.empty()) throw std::logic_error("no message box was shown");
    return boxes_.back();
}

std::vector<std::string> ScriptedDialogs::texts() const {
    std::vector<std::string> out;
    for (const auto& b : boxes_) out.push_back(b.text);
    return out;
}

Answer ScriptedDialogs::msgBoxWithDefault(const std::string& text, Buttons buttons, Icon icon,
                                          const std::string& title, DefaultButton deflt) {
    // The default button travels to msgBox through this member because msgBox has no parameter for
    // it. The call below is virtual, so a derived script that overrides msgBox answers here too.
    nextDefault_ = deflt;
    return msgBox(text, buttons, icon, title);
}

Answer ScriptedDialogs::msgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) {
    // Taking the value also resets it to First, so a later plain msgBox does not inherit the
    // default button of this one.
    const DefaultButton deflt = std::exchange(nextDefault_, DefaultButton::First);
    // The answer starts as the default button's: a Yes/No box whose second button is the default
    // starts as No. It stays so for an unexpected box and for a queued Enter.
    Box box{text, title, icon, buttons, answerOf(buttons, deflt), deflt, {}, {}};
    if (watched_) {
        if (const Form* active = watched_->activeForm()) box.activeForm = active->name();
        for (const Form* f : watched_->forms())
            if (f != watched_->mainForm() && f->visible()) box.shownForms.push_back(f->name());
    }
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected message box " << describe(box);
    } else {
        // The entry is used up even when the box differs from it. The EXPECT checks do not stop
        // the program, which goes on with the queued answer, and later boxes stay in step with
        // their entries.
        Expected e = answers_.front();
        answers_.pop_front();
        if (!e.enter) box.answer = e.answer;
        if (e.box) {
            EXPECT_EQ(box.text, e.box->text) << "message box text";
            EXPECT_EQ(box.title, e.box->title) << "title of " << describe(box);
            // One side is made a std::string so that the names are compared by content and not as
            // pointers.
            EXPECT_EQ(iconName(box.icon), std::string(iconName(e.box->icon))) << "icon of " << describe(box);
        }
    }
    boxes_.push_back(box);
    return box.answer;
}

std::string ScriptedDialogs::inputBox(const std::string& prompt, const std::string& title, const std::string&) {
    // Recorded among the message boxes with the prompt as its text, so last() and texts() include
    // it. The answer stays OK even when the reply is empty.
    boxes_.push_back(Box{prompt, title, Icon::None, Buttons::OKCancel, Answer::OK, {}, {}});
    if (inputs_.empty()) {
        ADD_FAILURE() << "unexpected input box \"" << prompt << "\"";
        return "";
    }
    std::string r = inputs_.front();
    inputs_.pop_front();
    return r;
}

std::optional<std::string> ScriptedDialogs::chooseFolder(const std::string& title, const std::string&) {
    // Folder choosers are not recorded in boxes_. An empty queue fails the test and cancels, while
    // a queued nullopt cancels without failing.
    if (folders_.empty()) {
        ADD_FAILURE() << "unexpected folder chooser \"" << title << "\"";
        return std::nullopt;
    }
    auto r = folders_.front();
    folders_.pop_front();
    return r;
}

Form& loaded(const Application& app, const std::string& name) {
    Form* f = app.loadedForm(name);
    if (!f) throw std::logic_error("form " + name + " is not loaded");
    return *f;
}

namespace {

// A person can only act on what is on screen and enabled.
void reachable(const Control& c) {
    if (!c.app().isLoaded(c.form())) throw std::logic_error(c.fullName() + ": its form is not loaded");
    if (!c.form().visible()) throw std::logic_error(c.fullName() + ": form " + c.form().name() + " is not shown");
    if (!c.effectivelyVisible()) throw std::logic_error(c.fullName() + " is hidden");
    if (!c.effectivelyEnabled()) throw std::logic_error(c.fullName() + " is disabled");
}

template <class F>
void act(Control& c, F f) {
    // Checked outside dispatch, so the logic_error reaches the test itself instead of being
    // handled as an error of the program.
    reachable(c);
    c.app().dispatch(f);
}

}  // namespace

void type(TextBox& box, const std::string& text) {
    act(box, [&] {
        // The focus can be refused, for instance by the check of the control being left; nothing
        // is typed then.
        if (!user::focus(box)) return;
        if (text.empty()) {
            if (!box.text().empty()) user::edited(box, "");
            return;
        }
        bool first = true;
        for (size_t i = 0; i < text.size();) {
            // The lead byte gives the length of a UTF-8 character, so that one is never split over
            // two key presses: "é" is C3 A9, and C3 gives n = 2. If the text ends inside a
            // character, substr takes what is left and the loop ends.
            size_t n = 1;
            auto c0 = static_cast<unsigned char>(text[i]);
            if (c0 >= 0xF0) n = 4;
            else if (c0 >= 0xE0) n = 3;
            else if (c0 >= 0xC0) n = 2;
            // A handler run by an earlier character may have unloaded the form; the remaining
            // characters are then dropped.
            if (!box.app().isLoaded(box.form())) return;
            user::typeChar(box, text.substr(i, n), first);
            first = false;
            i += n;
        }
    });
}

void paste(TextBox& box, const std::string& text) {
    act(box, [&] {
        if (!user::focus(box)) return;
        std::string whole = box.text();
        // Position and length are both cut to the text, since replace throws for a start past the
        // end. In "abcdef" with start 2 and length 3, pasting "X" gives "abXf"; with start 9 the
        // text is appended.
        const size_t at = std::min(static_cast<size_t>(box.selStart()), whole.size());
        whole.replace(at, std::min(static_cast<size_t>(box.selLength()), whole.size() - at), text);
        user::edited(box, whole);
    });
}

void click(Control& c) {
    act(c, [&] { user::click(c); });
}

void dblClick(Control& c) {
    act(c, [&] { user::dblClick(c); });
}

void leave(Control& c) {
    act(c, [&] { user::leave(c); });
}

void focus(Control& c) {
    act(c, [&] { user::focus(c); });
}

void choose(ListControl& list, int i) {
    if (i < 0 || i >= list.listCount()) throw std::logic_error(list.fullName() + " has no item " + std::to_string(i));
    act(list, [&] { user::choose(list, i); });
}

void choose(ListControl& list, const std::string& item) {
    // When several items have the same text, the first is chosen.
    for (int i = 0; i < list.listCount(); ++i)
        if (list.list(i) == item) return choose(list, i);
    throw std::logic_error(list.fullName() + " has no item \"" + item + "\"");
}

void check(CheckBox& box) { click(box); }

void select(ListView& list, const std::vector<int>& rows) {
    // All rows are checked before the selection changes, so a bad index leaves the list as it was.
    for (int r : rows)
        if (r < 0 || r >= list.count()) throw std::logic_error(list.fullName() + " has no row " + std::to_string(r));
    act(list, [&] { user::select(list, rows); });
}

void clickCell(Grid& grid, int row, int col) {
    act(grid, [&] { user::clickCell(grid, row, col); });
}

void dblClickCell(Grid& grid, int row, int col) {
    act(grid, [&] { user::dblClickCell(grid, row, col); });
}

void pick(DatePicker& picker, const platform::DateTime& value) {
    act(picker, [&] { user::pick(picker, value); });
}

void scroll(ScrollBar& bar, int value) {
    act(bar, [&] { user::scroll(bar, value); });
}

void key(Control& c, int keyCode, int shift) {
    act(c, [&] {
        // A control that cannot take the focus still gets the key, but one that can and is refused
        // it gets none.
        if (c.canTakeFocus() && !c.hasFocus() && !user::focus(c)) return;
        user::key(c, keyCode, shift);
    });
}

void tick(Timer& timer) {
    // A timer has nothing to see on screen, so a loaded form and a running timer are asked for
    // instead of visibility.
    if (!timer.app().isLoaded(timer.form())) throw std::logic_error(timer.fullName() + ": its form is not loaded");
    if (!timer.running()) throw std::logic_error(timer.fullName() + " is not running");
    timer.app().dispatch([&] { user::tick(timer); });
}

void menu(Menu& item) {
    if (!item.effectivelyEnabled() || !item.effectivelyVisible())
        throw std::logic_error("menu " + item.fullName() + " cannot be chosen");
    item.app().dispatch([&] { user::menu(item); });
}

void close(Form& form) {
    // Being loaded is enough here: a hidden form can be closed, while activate needs a visible
    // one.
    if (!form.app().isLoaded(form)) throw std::logic_error("form " + form.name() + " is not loaded");
    form.app().dispatch([&] { user::close(form); });
}

void activate(Form& form) {
    if (!form.visible()) throw std::logic_error("form " + form.name() + " is not shown");
    form.app().dispatch([&] { user::activate(form); });
}

}  // namespace ui::testing
