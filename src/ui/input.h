#pragma once
// What a person does to a form, as one operation each. The on-screen view and
// the test helpers both go through these, inside Application::dispatch.
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui::user {

// Moves the focus to the control; false when a Validate kept it where it was.
bool focus(Control& c);
// Leaves the control for the next one in tab order on its form.
bool leave(Control& c);
// Whether Tab stops at the control: it takes the focus, has a tab stop, is
// enabled and visible, shows at least in part within its container (a control
// placed beyond its panel's edge is out of sight and out of reach) and, for a
// text box, is not locked (there is nothing to fill in).
bool inTabOrder(const Control& c);
// The control Tab (or Shift+Tab, `back`) moves to from `c` on its form, in tab
// order and wrapping round; nullptr when no other control is in tab order.
Control* tabFrom(const Control& c, bool back = false);
// The system's files are Windows-1252: a text holding a character they cannot
// keep is refused where the user enters it, with a box that names the first
// such character; in a password box (a passwordChar set) the box says only that
// a character cannot be used. False when refused (the box has been shown).
bool acceptsText(Control& c, const std::string& text);

// Types one character (UTF-8) into the box that has the focus: KeyDown, KeyPress
// (a handler may change or eat it), the edit with Change, KeyUp. With
// `replaceAll` the character replaces the whole text (typing over a selection).
// A character the files cannot hold is refused before any of this.
void typeChar(TextBox& box, const std::string& ch, bool replaceAll);
// The whole new text of a box after an edit the view made itself (paste, delete);
// refused, and the box left as it was, when it holds a character the files cannot.
void edited(TextBox& box, const std::string& text);
// Focus, then the kind's own reaction (check box toggles, option selected), then Click.
void click(Control& c);
void dblClick(Control& c);
void choose(ListControl& list, int i);
void editComboText(ComboBox& combo, const std::string& text);
void clickCell(Grid& grid, int row, int col);
void dblClickCell(Grid& grid, int row, int col);
void select(ListView& list, const std::vector<int>& rows);
void pick(DatePicker& picker, const platform::DateTime& value);
void scroll(ScrollBar& bar, int value);
void chooseDrive(DriveList& list, const std::string& drive);
void chooseDir(DirList& list, const std::string& path);
void chooseFile(FileList& list, int i);
// Return presses the form's default button, Escape its cancel button; false when
// the form has no such button (enabled and visible) or the key is another.
bool formKey(Form& form, int keyCode, int shift);
// KeyDown and KeyUp of a key that types nothing (arrows, function keys, Return).
void key(Control& c, int keyCode, int shift);
void tick(Timer& timer);
// A menu command; what is being typed is finished first (Application::focusMayLeave).
void menu(Menu& item);
// An access key: Alt with the character marked by "&" in a caption of the form.
// The control that owns it (nullptr when none does): a visible, enabled button,
// check box, option button, label or frame, the first in control order.
Control* accessKeyOwner(const Form& form, char32_t ch);
// The title of the form's menu bar (a menu in no other menu, visible and
// enabled) that marks the access key; nullptr when none does.
Menu* menuKeyOwner(const Form& form, char32_t ch);
// Presses an access key: a button is clicked, a check box or option button
// clicked, a label or frame hands the focus to the next control in tab order.
// When several controls mark the key, each press only moves the focus to the
// next of them in tab order after the focused control, wrapping round.
// False when no control of the form owns the key.
bool accessKey(Form& form, char32_t ch);
// The close box of a form; what is being typed in it is finished first.
void close(Form& form);
// Another child window chosen; what is being typed in the active one is finished first.
void activate(Form& form);

}  // namespace ui::user
