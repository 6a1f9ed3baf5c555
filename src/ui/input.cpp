#include "ui/input.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/codepage.h"
#include "ui/application.h"

namespace ui::user {

namespace {

// Number of characters in a UTF-8 text.
size_t charCount(const std::string& s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The character code a key press reports: the Latin-1 code of the character, "?" beyond it.
int asciiOf(const std::string& ch) {
    if (ch.empty()) return 0;
    auto c0 = static_cast<unsigned char>(ch[0]);
    if (c0 < 0x80) return c0;
    if ((c0 & 0xE0) == 0xC0 && ch.size() >= 2) {
        int cp = ((c0 & 0x1F) << 6) | (static_cast<unsigned char>(ch[1]) & 0x3F);
        if (cp < 256) return cp;
    }
    return '?';
}

std::string charOf(int ascii) {
    if (ascii < 0x80) return std::string(1, static_cast<char>(ascii));
    std::string s;
    s += static_cast<char>(0xC0 | (ascii >> 6));
    s += static_cast<char>(0x80 | (ascii & 0x3F));
    return s;
}

CommandButton* findButton(Form& f, bool wantDefault) {
    for (Control* c : f.controls())
        if (c->kind() == Kind::CommandButton) {
            auto* b = static_cast<CommandButton*>(c);
            if ((wantDefault ? b->isDefault() : b->isCancel()) && b->effectivelyEnabled() && b->effectivelyVisible())
                return b;
        }
    return nullptr;
}

}  // namespace

bool acceptsText(Control& c, const std::string& text) {
    const std::string ch = platform::firstUnencodable(text);
    if (ch.empty()) return true;
    // A password box shows nothing of what is typed, and neither does its refusal.
    if (c.kind() == Kind::TextBox && static_cast<const TextBox&>(c).passwordChar() != 0) {
        c.app().msgBox("This character cannot be used in a password.", Buttons::OK, Icon::Exclamation,
                       std::string("Character Not Allowed"));
        return false;
    }
    size_t len;
    const long cp = platform::decodeUtf8(ch, 0, len);
    char code[32];
    std::snprintf(code, sizeof code, "U+%04lX", static_cast<unsigned long>(cp >= 0 ? cp : 0xFFFD));
    // Named by its number, and shown last on its line: where no font has the
    // character, what follows it on the line would be drawn as empty boxes too.
    c.app().msgBox(std::string("The character ") + code + " cannot be saved: " + (cp >= 0 ? ch : "\uFFFD") +
                       "\r\nPlease type it another way.",
                   Buttons::OK, Icon::Exclamation, std::string("Character Not Allowed"));
    return false;
}

bool focus(Control& c) {
    if (!c.canTakeFocus()) return true;
    return c.app().moveFocus(c);
}

namespace {

// Whether a control's rectangle and its container's area share some room.
bool showsInContainer(const Control& c) {
    for (const Control* x = &c; x->container(); x = x->container()) {
        const Control& box = *x->container();
        if (x->left() >= box.width() || x->top() >= box.height() || x->left() + x->width() <= 0 ||
            x->top() + x->height() <= 0)
            return false;
    }
    return true;
}

// Controls in tab order: by tab index, ties in control order.
void sortByTabIndex(std::vector<Control*>& v) {
    std::stable_sort(v.begin(), v.end(), [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
}

std::vector<Control*> tabOrder(const Form& f) {
    std::vector<Control*> order;
    for (Control* x : f.controls())
        if (inTabOrder(*x)) order.push_back(x);
    sortByTabIndex(order);
    return order;
}

// An arrow key on an option button: the next option of its group (the option
// buttons of its container, in tab order, wrapping round), or the one before,
// takes the focus and is selected, as a click would select it.
void stepOption(Control& o, bool forward) {
    std::vector<Control*> group;
    for (Control* x : o.form().controls())
        if (x->kind() == Kind::OptionButton && x->container() == o.container() &&
            (x == &o || (x->effectivelyEnabled() && x->effectivelyVisible() && showsInContainer(*x))))
            group.push_back(x);
    sortByTabIndex(group);
    const auto n = static_cast<long>(group.size());
    if (n < 2) return;
    const long at = std::find(group.begin(), group.end(), &o) - group.begin();
    click(*group[static_cast<size_t>((at + (forward ? 1 : n - 1)) % n)]);
}

}  // namespace

bool inTabOrder(const Control& c) {
    if (c.kind() == Kind::TextBox && static_cast<const TextBox&>(c).locked()) return false;
    return c.canTakeFocus() && c.tabStop() && c.effectivelyEnabled() && c.effectivelyVisible() && showsInContainer(c);
}

Control* tabFrom(const Control& c, bool back) {
    const std::vector<Control*> order = tabOrder(c.form());
    if (order.empty()) return nullptr;
    auto it = std::find(order.begin(), order.end(), &c);
    Control* to;
    if (it == order.end()) {
        // From a control out of the order: the first after it by tab index (the last before it, back).
        auto after = std::find_if(order.begin(), order.end(), [&](Control* x) { return x->tabIndex() > c.tabIndex(); });
        if (back) to = after == order.begin() ? order.back() : *(after - 1);
        else to = after == order.end() ? order.front() : *after;
    } else if (back) {
        to = it == order.begin() ? order.back() : *(it - 1);
    } else {
        to = it + 1 == order.end() ? order.front() : *(it + 1);
    }
    return to == &c ? nullptr : to;
}

bool leave(Control& c) {
    Control* next = tabFrom(c);
    if (!c.hasFocus() && !focus(c)) return false;
    if (next) return c.app().moveFocus(*next);
    return c.app().releaseFocus();
}

void typeChar(TextBox& box, const std::string& ch, bool replaceAll) {
    if (!box.locked() && !acceptsText(box, ch)) return;
    Application& app = box.app();
    int ascii = asciiOf(ch);
    int code = ascii;
    int shift = 0;
    if (ascii >= 'a' && ascii <= 'z') code = ascii - 'a' + 'A';
    else if (ascii >= 'A' && ascii <= 'Z') shift = keys::ShiftMask;
    if (ascii != '\b') app.keyDown(box, code, shift);
    if (!app.isLoaded(box.form())) return;
    int typed = app.keyPress(box, ascii);
    if (typed != 0 && !box.locked() && app.isLoaded(box.form())) {
        std::string text = box.text();
        if (typed == '\b') {
            if (replaceAll) text.clear();
            else if (!text.empty()) {
                size_t cut = text.size() - 1;
                while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
                text.erase(cut);
            }
            box.setText(text);
        } else if (typed == '\r' && !box.multiLine()) {
            // Return types nothing into a single-line box.
        } else {
            // Return in a multi-line box starts a new line (CR LF).
            std::string add = typed == '\r' ? std::string("\r\n") : typed == ascii ? ch : charOf(typed);
            if (replaceAll) text.clear();
            if (box.maxLength() == 0 || charCount(text) < static_cast<size_t>(box.maxLength())) box.setText(text + add);
        }
    }
    if (ascii != '\b' && app.isLoaded(box.form())) app.keyUp(box, code, shift);
}

void edited(TextBox& box, const std::string& text) {
    if (box.locked() || !acceptsText(box, text)) return;
    box.setText(text);
}

void click(Control& c) {
    if (c.canTakeFocus() && !focus(c)) return;
    switch (c.kind()) {
        case Kind::CheckBox: {
            auto& b = static_cast<CheckBox&>(c);
            b.setValue(b.value() == 0 ? 1 : 0);
            break;
        }
        case Kind::OptionButton: {
            auto& o = static_cast<OptionButton&>(c);
            if (!o.value()) o.setValue(true);
            else o.fireClick();
            break;
        }
        default: c.fireClick();
    }
}

void dblClick(Control& c) {
    if (c.canTakeFocus() && !focus(c)) return;
    if (c.DblClick) c.DblClick();
}

void choose(ListControl& list, int i) {
    if (!focus(list)) return;
    list.setListIndex(i);
}

void editComboText(ComboBox& combo, const std::string& text) {
    if (!focus(combo) || !acceptsText(combo, text)) return;
    combo.setText(text);
}

void clickCell(Grid& grid, int row, int col) {
    if (!focus(grid)) return;
    grid.setRow(row);
    grid.setCol(col);
    grid.fireClick();
}

void dblClickCell(Grid& grid, int row, int col) {
    clickCell(grid, row, col);
    if (grid.DblClick) grid.DblClick();
}

void select(ListView& list, const std::vector<int>& rows) {
    if (!focus(list)) return;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i).selected && std::find(rows.begin(), rows.end(), i) == rows.end()) list.setSelected(i, false);
    for (int r : rows) list.setSelected(r, true);
    if (!rows.empty() && list.ItemClick) list.ItemClick(rows.back());
    list.fireClick();
}

void pick(DatePicker& picker, const platform::DateTime& value) {
    if (!focus(picker)) return;
    picker.setValue(value);
}

void scroll(ScrollBar& bar, int value) { bar.setValue(std::clamp(value, std::min(bar.min(), bar.max()), std::max(bar.min(), bar.max()))); }

void chooseDrive(DriveList& list, const std::string& drive) {
    if (!focus(list)) return;
    list.setDrive(drive);
}

void chooseDir(DirList& list, const std::string& path) {
    if (!focus(list)) return;
    list.setPath(path);
}

void chooseFile(FileList& list, int i) {
    if (!focus(list)) return;
    list.setListIndex(i);
}

bool formKey(Form& form, int keyCode, int shift) {
    if (shift != 0 || (keyCode != keys::Return && keyCode != keys::Escape)) return false;
    CommandButton* b = findButton(form, keyCode == keys::Return);
    if (!b) return false;
    b->fireClick();
    return true;
}

void key(Control& c, int keyCode, int shift) {
    Application& app = c.app();
    Form& f = c.form();
    const bool newLine = c.kind() == Kind::TextBox && static_cast<TextBox&>(c).multiLine();
    if ((keyCode == keys::Escape || !newLine) && formKey(f, keyCode, shift)) return;
    app.keyDown(c, keyCode, shift);
    if (!app.isLoaded(f)) return;
    if (keyCode == keys::Tab && shift == 0) {
        leave(c);
        return;
    }
    if (c.kind() == Kind::OptionButton && shift == 0 && keyCode >= keys::Left && keyCode <= keys::Down && c.hasFocus())
        stepOption(c, keyCode == keys::Right || keyCode == keys::Down);
    if (!app.isLoaded(f)) return;
    app.keyUp(c, keyCode, shift);
}

void tick(Timer& timer) {
    if (timer.running() && timer.TimerEvent) timer.TimerEvent();
}

void menu(Menu& item) {
    if (item.effectivelyEnabled() && item.app().focusMayLeave()) item.fireClick();
}

namespace {

// The character a caption marks with "&" ("&&" is a plain "&"), 0 when none.
char32_t markedChar(const std::string& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return static_cast<unsigned char>(caption[i + 1]) < 0x80 ? static_cast<char32_t>(caption[i + 1]) : 0;
    }
    return 0;
}

// The kinds whose captions carry access keys.
bool hasAccessKey(Kind k) {
    return k == Kind::CommandButton || k == Kind::CheckBox || k == Kind::OptionButton || k == Kind::Label ||
           k == Kind::Frame;
}

char32_t folded(char32_t ch) { return ch < 0x80 ? static_cast<char32_t>(std::tolower(static_cast<int>(ch))) : ch; }

// The control that takes the focus after `c` in tab order, for a label's access key.
Control* nextInTabOrder(const Control& c) {
    Control* best = nullptr;
    for (Control* x : c.form().controls()) {
        if (x == &c || !inTabOrder(*x)) continue;
        if (x->tabIndex() <= c.tabIndex()) continue;
        if (!best || x->tabIndex() < best->tabIndex()) best = x;
    }
    return best;
}

}  // namespace

namespace {

bool ownsKey(const Control& c, char32_t ch) {
    return hasAccessKey(c.kind()) && c.effectivelyVisible() && c.effectivelyEnabled() &&
           folded(markedChar(captionOf(c))) == folded(ch);
}

// Where an access key sends the focus: a label or frame hands it to the next
// control in tab order, any other owner takes it itself.
Control* focusTargetOf(Control& owner) {
    if (owner.kind() == Kind::Label || owner.kind() == Kind::Frame) return nextInTabOrder(owner);
    return owner.canTakeFocus() ? &owner : nullptr;
}

// Several controls mark the key: the focus goes to the first of them after the
// focused control in tab order, wrapping round, and nothing is pressed.
void focusNextOwner(Form& form, const std::vector<Control*>& owners) {
    std::vector<Control*> order = form.controls();
    sortByTabIndex(order);
    auto position = [&](const Control* c) {
        return static_cast<long>(std::find(order.begin(), order.end(), c) - order.begin());
    };
    Control* focused = form.app().focused();
    const long here = focused && &focused->form() == &form ? position(focused) : -1;
    Control *after = nullptr, *first = nullptr;
    long afterAt = 0, firstAt = 0;
    for (Control* owner : owners) {
        Control* target = focusTargetOf(*owner);
        if (!target) continue;
        const long at = position(target);
        if (!first || at < firstAt) first = target, firstAt = at;
        if (at > here && (!after || at < afterAt)) after = target, afterAt = at;
    }
    if (Control* next = after ? after : first) focus(*next);
}

}  // namespace

Control* accessKeyOwner(const Form& form, char32_t ch) {
    if (ch == 0) return nullptr;
    for (Control* c : form.controls())
        if (ownsKey(*c, ch)) return c;
    return nullptr;
}

Menu* menuKeyOwner(const Form& form, char32_t ch) {
    if (ch == 0) return nullptr;
    for (Control* c : form.controls())
        if (c->kind() == Kind::Menu && !c->container() && c->visible() && c->enabled() &&
            folded(markedChar(static_cast<Menu*>(c)->caption())) == folded(ch))
            return static_cast<Menu*>(c);
    return nullptr;
}

bool accessKey(Form& form, char32_t ch) {
    if (ch == 0) return false;
    std::vector<Control*> owners;
    for (Control* c : form.controls())
        if (ownsKey(*c, ch)) owners.push_back(c);
    if (owners.empty()) return false;
    if (owners.size() > 1) {
        focusNextOwner(form, owners);
        return true;
    }
    Control* c = owners.front();
    switch (c->kind()) {
        case Kind::Label:
        case Kind::Frame:
            if (Control* next = nextInTabOrder(*c)) focus(*next);
            break;
        default: click(*c);
    }
    return true;
}

void close(Form& form) {
    // What is being typed in the form (in any form, when the main window
    // closes) is finished first.
    Application& app = form.app();
    const Control* focused = app.focused();
    if (focused && (&form == app.mainForm() || &focused->form() == &form) && !app.focusMayLeave()) return;
    app.unload(form, UnloadMode::FormControlMenu);
}

void activate(Form& form) {
    Application& app = form.app();
    if (&form != app.activeForm() && form.visible() && !app.focusMayLeave()) return;
    app.activate(form);
}

}  // namespace ui::user
