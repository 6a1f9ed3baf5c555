// The behaviour of each kind of control: the simple ones (labels, boxes,
// buttons, frames, pictures, check boxes, pickers, bars, timers, menus). The
// lists and grids are in controls_lists.cpp, the file system's lists in
// controls_files.cpp.
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "ui/control.h"
#include "ui/controls_detail.h"
#include "ui/one_line.h"
#include "ui/error.h"
#include "ui/form.h"

namespace ui {

namespace controls_detail {

// Setters call this before they store anything, so a refused value leaves the control as it was.
// It throws and does not return, so the code after a failed check is not reached.
[[noreturn]] void invalidValue() { throw ControlError(err::InvalidPropertyValue, "Invalid property value"); }

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values other than EOF, and a plain char may be negative.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace controls_detail

using namespace controls_detail;

// ---- Label ----
void Label::setCaption(const std::string& c) {
    // An equal caption causes neither a repaint nor a change event, so a change handler that sets
    // the same caption again ends here.
    if (c == caption_) return;
    caption_ = c;
    changed(Prop::Text);
    fireChange();
}
void Label::setAlignment(Align a) { alignment_ = a; changed(Prop::Style); }
void Label::setTransparent(bool v) { transparent_ = v; changed(Prop::Style); }
void Label::setBorder(bool v) { border_ = v; changed(Prop::Style); }
void Label::setWordWrap(bool v) { wordWrap_ = v; changed(Prop::Style); }

// ---- TextBox ----
void TextBox::setText(const std::string& given) {
    // The text is reduced to one line before it is compared, so the comparison and the stored text
    // use the same form.
    const std::string t = multiLine_ ? given : oneLineText(given);
    if (t == text_) return;
    text_ = t;
    // The caret goes to the end with nothing selected: "abc" gives a start of 3 and a length of 0.
    // Both are set before the notifications, so handlers do not see a selection that belongs to
    // the old text.
    selStart_ = static_cast<int>(t.size());
    selLength_ = 0;
    changed(Prop::Text);
    fireChange();
}
void TextBox::setLocked(bool v) { locked_ = v; changed(Prop::Style); }
void TextBox::setMaxLength(int n) {
    if (n < 0) invalidValue();
    maxLength_ = n;
    changed(Prop::Style);
}
void TextBox::setPasswordChar(char c) { passwordChar_ = c; changed(Prop::Style); }
void TextBox::setMultiLine(bool v) {
    multiLine_ = v;
    changed(Prop::Style);
    // The flag must already be false here, because setText looks at it to decide whether to reduce
    // the text to one line. If that alters nothing, no change event fires.
    if (!v) setText(text_);
}
void TextBox::setAlignment(Align a) { alignment_ = a; changed(Prop::Style); }
void TextBox::setSelStart(int v) {
    selStart_ = std::clamp(v, 0, static_cast<int>(text_.size()));
    // Keeps start plus length within the text. With 10 characters, a start of 4 and a length of 5,
    // moving the start to 8 cuts the length to min(5, 2) = 2.
    selLength_ = std::min(selLength_, static_cast<int>(text_.size()) - selStart_);
    changed(Prop::Selection);
}
void TextBox::setSelLength(int v) {
    selLength_ = std::clamp(v, 0, static_cast<int>(text_.size()) - selStart_);
    changed(Prop::Selection);
}

// ---- CommandButton ----
void CommandButton::setCaption(const std::string& c) { caption_ = c; changed(Prop::Text); }
// Setting true clears the flag on the form's other command buttons, so one button at most is the
// default. Setting false touches only this button and may leave the form without one.
void CommandButton::setDefault(bool v) {
    if (v) {
        for (Control* c : form().controls())
            if (c != this && c->kind() == Kind::CommandButton) static_cast<CommandButton*>(c)->default_ = false;
    }
    default_ = v;
    changed(Prop::Style);
}
// Nothing is stored: true acts as a click, and false does nothing.
void CommandButton::setValue(bool v) {
    if (v) fireClick();
}

// ---- Frame, PictureBox ----
void Frame::setCaption(const std::string& c) { caption_ = c; changed(Prop::Text); }
void Frame::setBorder(bool v) { border_ = v; changed(Prop::Style); }
void PictureBox::setAlign(const std::string& a) { align_ = a; changed(Prop::Geometry); }
void PictureBox::setPicture(const std::string& p) { picture_ = p; changed(Prop::Other); }
void PictureBox::print(const std::string& t) { printed_.push_back(t); changed(Prop::Text); }
void PictureBox::cls() { printed_.clear(); changed(Prop::Text); }

// ---- CheckBox, OptionButton ----
void CheckBox::setCaption(const std::string& c) { caption_ = c; changed(Prop::Text); }

// Accepts 0, 1 and 2. A real change made from code fires a click just as the user's would, while
// setting the current value again is silent.
void CheckBox::setValue(int v) {
    if (v < 0 || v > 2) invalidValue();
    if (v == value_) return;
    value_ = v;
    changed(Prop::Value);
    fireClick();
}

void OptionButton::setCaption(const std::string& c) { caption_ = c; changed(Prop::Text); }

void OptionButton::setValue(bool v) {
    if (v == value_) return;
    // The option buttons that share this one's container form a group. The others are switched off
    // before this one goes on, so no handler run by the click sees two chosen. If A is on and B is
    // set, A reports a value change, then B does, and only B fires a click.
    if (v) {
        for (Control* c : form().controls()) {
            if (c == this || c->kind() != Kind::OptionButton || c->container() != container()) continue;
            auto* o = static_cast<OptionButton*>(c);
            if (o->value_) {
                o->value_ = false;
                o->changed(Prop::Value);
            }
        }
    }
    value_ = v;
    changed(Prop::Value);
    // Switching a button off directly reports the change but fires no click, and it may leave the
    // group with none chosen.
    if (v) fireClick();
}

// ---- DatePicker ----
DatePicker::DatePicker(Form& f, std::string name, std::optional<int> index)
    : Control(Kind::DatePicker, f, std::move(name), index) {
    value_ = platform::DateTime{2000, 1, 1};
    setBackColor(colors::White);
}

void DatePicker::setValue(const platform::DateTime& v) {
    // Validity is checked before the comparison, so value_ holds only valid dates once the
    // constructor has set the first one.
    if (!v.valid()) invalidValue();
    if (v == value_) return;
    value_ = v;
    changed(Prop::Value);
    fireChange();
}

void DatePicker::setCustomFormat(const std::string& f) { customFormat_ = f; changed(Prop::Style); }

std::string DatePicker::displayText() const { return value_.format(customFormat_.empty() ? "dd/MM/yyyy" : customFormat_); }

// ---- ProgressBar, ScrollBar, Timer, Image ----
void ProgressBar::setMin(double v) { min_ = v; value_ = std::max(value_, v); changed(Prop::Value); }
// Lowering the maximum pulls the value down with it: a value of 80 becomes 50 after setMax(50).
// setMin pushes it up in the same way.
void ProgressBar::setMax(double v) { max_ = v; value_ = std::min(value_, v); changed(Prop::Value); }
void ProgressBar::setValue(double v) {
    // A value outside the range is refused here, not clamped as it is when a bound moves.
    if (v < min_ || v > max_) invalidValue();
    if (v == value_) return;
    value_ = v;
    changed(Prop::Value);
}

// The new bound is stored first because setValue checks against it. With a range of 0 to 100 and a
// value of 5, setMin(10) moves the value to 10 and fires a change; a value already in range stays
// and fires none.
void ScrollBar::setMin(int v) { min_ = v; changed(Prop::Value); if (value_ < v) setValue(v); }
void ScrollBar::setMax(int v) { max_ = v; changed(Prop::Value); if (value_ > v) setValue(v); }
void ScrollBar::setValue(int v) {
    // The bounds are put in order first, so a reversed bar works too: a minimum of 100 and a
    // maximum of 0 accept 0 to 100.
    if (v < std::min(min_, max_) || v > std::max(min_, max_)) invalidValue();
    if (v == value_) return;
    value_ = v;
    changed(Prop::Value);
    fireChange();
}
void ScrollBar::setVertical(bool v) { vertical_ = v; changed(Prop::Style); }

Timer::Timer(Form& f, std::string name, std::optional<int> index) : Control(Kind::Timer, f, std::move(name), index) {
    setVisible(false);
}
void Timer::setInterval(int ms) {
    // Both ends are allowed, so 0 and 65535 are valid intervals.
    if (ms < 0 || ms > 65535) invalidValue();
    if (ms == interval_) return;
    interval_ = ms;
    changed(Prop::Value);
}

void Image::setPicture(const std::string& p) { picture_ = p; changed(Prop::Other); }
void Image::setStretch(bool v) { stretch_ = v; changed(Prop::Style); }

// ---- Menu ----
void Menu::setCaption(const std::string& c) { caption_ = c; changed(Prop::Text); }
void Menu::setChecked(bool v) { checked_ = v; changed(Prop::Value); }

}  // namespace ui
