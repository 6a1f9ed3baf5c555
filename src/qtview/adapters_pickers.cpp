// Pickers: the date picker adapter, with the typing of a date as members type one.
#include <QClipboard>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QValidator>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "qtview/adapter_kinds.h"
#include "ui/input.h"

namespace qtview::detail {

namespace {

QDateTime qdatetime(const platform::DateTime& d) {
    return QDateTime(QDate(d.year, d.month, d.day), QTime(d.hour, d.minute, d.second));
}

// ---------------------------------------------------------------- typing a date
//
// A picker shows its date in three sections, day, month and year ("18/12/2002").
// A member types a date whole ("13/12/2026"), or section by section, moving
// with the arrow keys or a separator ("13", Right, "12", Right, "2026"), or
// changes one section in place (clicks the month and types it). A section that
// can take no further digit passes the next one on to the section after it, so
// "13122026" is a date too. A typing that holds more sections than remain from
// where it began is a whole date typed as written, from its day: "15/09/26"
// typed with the cursor in the month or the year is 15/09/2026.
//
// The picker shows the sections as typed. Whenever they make a date, it is the
// picker's value (a two-digit year being 20yy); a typing that does not make a
// date when the member leaves the picker is refused with a word, and Esc puts
// back the date the picker held before.
//
// The editing keys edit the shown text as in a text box: Home and End go to
// its ends, Shift with an arrow selects one character, Backspace and Delete
// take out one digit or those selected (the "/" stay), a digit typed over a
// selection or inside a section goes where the cursor stands, and Ctrl+Z takes
// back the last edit. A section moved to (by Home, End, an arrow, a separator
// or a click) is typed afresh by the next digit.

using DateSections = std::array<QString, 3>;

constexpr int kDay = 0, kMonth = 1, kYear = 2;

bool isDigitKey(QChar c) { return c >= u'0' && c <= u'9'; }
bool isSeparatorKey(QChar c) { return c == u'/' || c == u'-' || c == u'.'; }

// The sections of a shown date; a text of another shape has none.
bool sectionsOf(const QString& text, DateSections& s) {
    const QStringList parts = text.split(u'/');
    if (parts.size() != 3) return false;
    for (int i = 0; i < 3; ++i) s[i] = parts[i];
    return true;
}

QString joined(const DateSections& s) { return s[kDay] + u'/' + s[kMonth] + u'/' + s[kYear]; }

// Where section `i` of a shown text starts.
int sectionStart(const DateSections& s, int i) {
    int pos = 0;
    for (int k = 0; k < i; ++k) pos += static_cast<int>(s[k].size()) + 1;
    return pos;
}

// The section a cursor position of a shown text stands in.
int sectionAtPos(const QString& text, int pos) {
    return std::min<int>(kYear, static_cast<int>(text.left(pos).count(u'/')));
}

// Whether a section being typed can take no further digit: a day of two digits
// or from 4 up, a month of two digits or from 2 up, a year of four digits.
bool full(int section, const QString& t) {
    if (section == kYear) return t.size() >= 4;
    if (t.size() >= 2) return true;
    return t.size() == 1 && t[0] > (section == kDay ? u'3' : u'1');
}

// The sections as a typing leaves them.
struct Laid {
    DateSections s;
    int current = kDay;  // the section the next key goes to
    bool fresh = true;   // the next digit starts that section anew
    bool overran = false;  // a key went on past the year
};

// Lays the keys typed since the typing began at `start` over the sections
// shown then.
Laid lay(const DateSections& base, int start, bool fresh, const QString& keys) {
    Laid l;
    l.s = base;
    l.current = start;
    l.fresh = fresh;
    QChar previous;
    for (QChar k : keys) {
        if (isDigitKey(k)) {
            if (!l.fresh && full(l.current, l.s[l.current])) {
                if (l.current == kYear) l.overran = true;  // a year typed again starts anew
                else ++l.current;
                l.fresh = true;
            }
            if (l.fresh) l.s[l.current] = k;
            else l.s[l.current] += k;
            l.fresh = false;
        } else if (!isSeparatorKey(previous)) {  // a doubled separator is one
            if (l.current == kYear) l.overran = true;
            else {
                ++l.current;
                l.fresh = true;
            }
        }
        previous = k;
    }
    return l;
}

// One typing: the sections shown when it began (or when the member last moved
// or edited), the section it began in, and the keys typed since.
struct Typing {
    bool active = false;
    DateSections base;
    int start = kDay;
    QString keys;
    bool fresh = true;  // the first digit starts section `start` anew
    int at = -1;        // the cursor until a key is typed; -1 where the sections lay it

    Laid laid() const {
        Laid l = lay(base, start, fresh, keys);
        // More sections than remain: the date as written, from its day.
        if (l.overran && start != kDay && fresh) l = lay(base, kDay, true, keys);
        return l;
    }
};

// A part of the shown text: the selection, or the cursor where `from` == `to`.
struct Span {
    int from = 0, to = 0;
    bool operator==(const Span&) const = default;
};

// Where a typing puts the cursor: where the member left it, or at the end of
// the section being typed (the section selected while nothing is typed in it).
Span placement(const Typing& t) {
    if (t.keys.isEmpty() && t.at >= 0) return {t.at, t.at};
    const Laid l = t.laid();
    const int at = sectionStart(l.s, l.current);
    const int length = static_cast<int>(l.s[l.current].size());
    if (l.fresh && length > 0) return {at, at + length};
    return {at + length, at + length};
}

// Whether the next key typed goes on with the keys typed: at a section moved
// to, or at the end of the section being typed; elsewhere it is put in where
// the cursor stands.
bool typesOn(const Typing& t) {
    if (!t.keys.isEmpty() || t.at < 0 || t.fresh) return true;
    return t.at == sectionStart(t.base, t.start) + static_cast<int>(t.base[t.start].size());
}

// A typing's state to go back to: the typing, the part of the text selected
// and the picker's value then.
struct Snapshot {
    Typing typing;
    Span shown;
    QDateTime value;
};

// The date the sections make, or an invalid date: a day and a month of one or
// two digits, a year of two (20yy) or four.
QDate dateOf(const DateSections& s) {
    for (int i = 0; i < 3; ++i)
        if (s[i].isEmpty()) return {};
    if (s[kDay].size() > 2 || s[kMonth].size() > 2 || (s[kYear].size() != 2 && s[kYear].size() != 4)) return {};
    int year = s[kYear].toInt();
    if (s[kYear].size() == 2) year += 2000;
    return QDate(year, s[kMonth].toInt(), s[kDay].toInt());
}

// ---------------------------------------------------------------- the widget

class DateEdit : public QDateTimeEdit {
public:
    explicit DateEdit(QWidget* parent) : QDateTimeEdit(parent) { lineEdit()->installEventFilter(this); }

    Typing typing;
    std::vector<Snapshot> undos, redos;  // the edits of a typing, for Ctrl+Z and Ctrl+Y
    // A press on the shown text while a typing goes on (the adapter moves it to
    // the section pressed); one on the arrows or the calendar's button.
    std::function<void(int section)> pressedInTyping;
    std::function<bool()> pressedButtons;

    QLineEdit* field() const { return lineEdit(); }

    // Whether the picker shows its date as day, month and year, which the
    // typing of sections follows (every picker of the program does).
    bool sectioned() const { return displayFormat() == QStringLiteral("dd/MM/yyyy"); }

    // Shows the typing: its sections, the one being typed selected while
    // nothing is typed in it yet. The line edit's signals stay blocked: the
    // spin box must not read its own sections into what is typed. Nor does
    // the spin box's validator see the text: it would mend a day the month
    // has not ("31/02/2026" shown as 28/02/2026), and the picker would show
    // a date other than the one typed and refused.
    void showTyping() {
        const QString text = joined(typing.laid().s);
        QSignalBlocker quiet(lineEdit());
        const QValidator* validator = lineEdit()->validator();
        lineEdit()->setValidator(nullptr);
        lineEdit()->setText(text);
        lineEdit()->setValidator(validator);
        place(placement(typing));
    }
    // The part of the shown text selected, or the cursor.
    Span shown() const {
        const QLineEdit* e = lineEdit();
        if (!e->hasSelectedText()) return {e->cursorPosition(), e->cursorPosition()};
        const int from = e->selectionStart();
        return {from, from + static_cast<int>(e->selectedText().size())};
    }
    void place(Span s) {
        if (s.from == s.to) lineEdit()->setCursorPosition(s.from);
        else lineEdit()->setSelection(s.from, s.to - s.from);
    }
    // Shows the value, outside a typing.
    void showValue() {
        QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(textFromDateTime(dateTime()));
    }
    // The typing ends, its edits with it.
    void forget() {
        typing = Typing{};
        undos.clear();
        redos.clear();
    }
    // Leaves the typing: the value shows again, its section `current` selected.
    void endTyping() {
        if (!typing.active) return forget();
        const int current = typing.laid().current;
        forget();
        showValue();
        selectSection(current);
    }
    // Selects one section of the shown value (the spin box steps it with Up and Down).
    void selectSection(int i) {
        DateSections s;
        if (!sectionsOf(lineEdit()->text(), s)) return;
        setCurrentSectionIndex(i);
        lineEdit()->setSelection(sectionStart(s, i), static_cast<int>(s[i].size()));
    }
    // The character of the shown text under a point of the line edit (its
    // length past the end).
    int charAtPoint(QPoint p) const {
        QLineEdit* e = lineEdit();
        const int pos = e->cursorPositionAt(p);
        if (pos <= 0) return 0;
        // The cursor goes to `pos` from the middle of the character before it:
        // that character is under the point up to its right edge.
        int middle = p.x();
        while (middle > p.x() - e->width() && e->cursorPositionAt(QPoint(middle - 1, p.y())) >= pos) --middle;
        const bool before = p.x() < middle + e->fontMetrics().horizontalAdvance(e->text().mid(pos - 1, 1)) / 2;
        return before ? pos - 1 : pos;
    }
    // The section the member stands in.
    int currentSection() const { return sectionAtPos(lineEdit()->text(), shown().from); }

    // A picker too narrow for its whole date beside the calendar's arrow shows
    // the date alone (typed dates and the arrow keys still change it).
    void fitArrow() {
        QStyleOptionComboBox opt;
        opt.initFrom(this);
        opt.editable = true;
        opt.subControls = QStyle::SC_ComboBoxEditField;
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        // The line edit keeps a margin of two pixels each side of its text.
        const bool arrow = fontMetrics().horizontalAdvance(textFromDateTime(dateTime())) + 4 <= field.width();
        if (calendarPopup() != arrow) setCalendarPopup(arrow);
        const ButtonSymbols symbols = arrow ? UpDownArrows : NoButtons;
        if (buttonSymbols() != symbols) setButtonSymbols(symbols);
    }

protected:
    // The spin box puts its own value back into the line edit as the focus
    // comes and goes; a typing still under way (the member switched windows)
    // shows again, to be finished on return.
    void focusInEvent(QFocusEvent* e) override {
        QDateTimeEdit::focusInEvent(e);
        if (typing.active) showTyping();
    }
    void focusOutEvent(QFocusEvent* e) override {
        if (typing.active) showValue();
        QDateTimeEdit::focusOutEvent(e);
        if (typing.active) showTyping();
    }
    void mousePressEvent(QMouseEvent* e) override {
        // The arrows and the calendar's button: a typing is finished first.
        if (typing.active && pressedButtons && !pressedButtons()) return;
        QDateTimeEdit::mousePressEvent(e);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        const bool press = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
        if (o == lineEdit() && press && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
            pressHeld_ = false;
            // The section of the character pressed; a "/" goes with the
            // section it ends, where the cursor lands at the end of it.
            const QString text = lineEdit()->text();
            const int under = charAtPoint(at);
            const int section = sectionAtPos(text, under);
            if (typing.active && pressedInTyping) {
                pressedInTyping(section);
                return true;
            }
            // Outside a typing the spin box would put a press on a "/" into the
            // section after it: the section it ends is selected instead.
            if (sectioned() && under < text.size() && text[under] == u'/') {
                selectSection(section);
                pressHeld_ = true;
                return true;
            }
        }
        if (o == lineEdit() && (typing.active || pressHeld_) &&
            (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonRelease)) {
            if (e->type() == QEvent::MouseButtonRelease) pressHeld_ = false;
            return true;  // no selection dragged over a typing, or from a "/"
        }
        return QDateTimeEdit::eventFilter(o, e);
    }
    bool pressHeld_ = false;  // a press on a "/" taken, until its button is let go
};

// The format a picker shows its date in: the plan's own, or day, month and year;
// a year is always shown with its four digits, as the labels and records give it.
QString shownFormat(const std::string& custom) {
    if (custom.empty()) return QStringLiteral("dd/MM/yyyy");
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    return qs(custom).replace(shortYear, QStringLiteral("yyyy"));
}

// The editing keys of a picker: they change the shown text or its selection,
// or take a copy of it, and never end what is being typed.
enum class EditKey {
    None, SelectAll, Copy, Cut, Paste, Undo, Redo, SelectLeft, SelectRight, SelectWordLeft, SelectWordRight,
    SelectToStart, SelectToEnd, SectionBefore, SectionAfter, ToStart, ToEnd, EraseWordLeft, EraseWordRight
};

EditKey editKeyOf(const QKeyEvent& e) {
    const std::pair<QKeySequence::StandardKey, EditKey> keys[] = {
        {QKeySequence::SelectAll, EditKey::SelectAll},
        {QKeySequence::Copy, EditKey::Copy},
        {QKeySequence::Cut, EditKey::Cut},
        {QKeySequence::Paste, EditKey::Paste},
        {QKeySequence::Undo, EditKey::Undo},
        {QKeySequence::Redo, EditKey::Redo},
        {QKeySequence::SelectPreviousChar, EditKey::SelectLeft},
        {QKeySequence::SelectNextChar, EditKey::SelectRight},
        {QKeySequence::SelectPreviousWord, EditKey::SelectWordLeft},
        {QKeySequence::SelectNextWord, EditKey::SelectWordRight},
        {QKeySequence::SelectStartOfLine, EditKey::SelectToStart},
        {QKeySequence::SelectEndOfLine, EditKey::SelectToEnd},
        {QKeySequence::SelectStartOfDocument, EditKey::SelectToStart},
        {QKeySequence::SelectEndOfDocument, EditKey::SelectToEnd},
        {QKeySequence::MoveToPreviousWord, EditKey::SectionBefore},
        {QKeySequence::MoveToNextWord, EditKey::SectionAfter},
        {QKeySequence::MoveToStartOfDocument, EditKey::ToStart},
        {QKeySequence::MoveToEndOfDocument, EditKey::ToEnd},
        {QKeySequence::DeleteStartOfWord, EditKey::EraseWordLeft},
        {QKeySequence::DeleteEndOfWord, EditKey::EraseWordRight},
    };
    for (const auto& [sequence, key] : keys)
        if (e.matches(sequence)) return key;
    return EditKey::None;
}

bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

class DateAdapter : public Adapter {
public:
    using Adapter::Adapter;

    bool keyPress(QKeyEvent& e) override {
        if (!edit_->sectioned() || isModifierKey(e.key())) return Adapter::keyPress(e);
        const bool plain = !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        const QString text = e.text();
        const bool dateKey = plain && text.size() == 1 && (isDigitKey(text[0]) || isSeparatorKey(text[0]));
        if (dateKey) {
            // The key events first: a handler may eat the key or move the focus.
            if (Adapter::keyPress(e) || !control_) return true;
            remember();
            type(text[0]);
            return true;
        }
        const int key = e.key();
        const bool bare = plain && !(e.modifiers() & Qt::ShiftModifier);
        const bool moving = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
        if ((bare && moving) || (plain && (key == Qt::Key_Backspace || key == Qt::Key_Delete) &&
                                 editKeyOf(e) == EditKey::None)) {
            if (Adapter::keyPress(e) || !control_) return true;
            const int here = edit_->currentSection();
            switch (key) {
                case Qt::Key_Left: moveTo(std::max(kDay, here - 1)); break;
                case Qt::Key_Right: moveTo(std::min(kYear, here + 1)); break;
                case Qt::Key_Home: toEnd(false); break;
                case Qt::Key_End: toEnd(true); break;
                default:
                    remember();
                    erase(key == Qt::Key_Delete);
                    break;
            }
            return true;
        }
        if (const EditKey edit = editKeyOf(e); edit != EditKey::None) {
            // An editing key edits, whatever is typed: only leaving the picker judges the date.
            if (Adapter::keyPress(e) || !control_) return true;
            editBy(edit);
            return true;
        }
        if (key == Qt::Key_Escape && edit_->typing.active && !dateOf(edit_->typing.laid().s).isValid()) {
            // Esc takes back a typing that makes no date.
            putBack();
            return true;
        }
        if (edit_->typing.active && printable(e)) {
            // Another character is no part of a date: the key events see it (the
            // form's own keys act), the typing stays as it is.
            Adapter::keyPress(e);
            return true;
        }
        // Any other key (Tab, Enter, Esc, Up and Down stepping a section …)
        // comes after the typing is finished.
        if (!finish()) return true;
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown)
            edit_->setCurrentSectionIndex(edit_->currentSection());
        return Adapter::keyPress(e);
    }

    bool finishEdit() override { return finish(); }

protected:
    QWidget* create(QWidget* parent) override {
        edit_ = new DateEdit(parent);
        edit_->setCalendarPopup(true);
        edit_->setMinimumDate(QDate(1753, 1, 1));
        edit_->pressedInTyping = [this](int section) { moveTo(section); };
        edit_->pressedButtons = [this] { return finish(); };
        QObject::connect(edit_, &QDateTimeEdit::dateTimeChanged, ctx(), [this](const QDateTime& v) { pick(v); });
        return edit_;
    }
    void update(ui::Prop, int, int) override {
        const auto& p = static_cast<const ui::DatePicker&>(*control_);
        const QString fmt = shownFormat(p.customFormat());
        if (edit_->displayFormat() != fmt) edit_->setDisplayFormat(fmt);
        QDateTime v = qdatetime(p.value());
        // The program set another date while the member typed: the program's stands.
        if ((edit_->typing.active || !edit_->undos.empty()) && v != expected_) edit_->forget();
        if (edit_->dateTime() != v) edit_->setDateTime(v);
        edit_->fitArrow();
        if (edit_->typing.active) edit_->showTyping();
    }

private:
    void pick(const QDateTime& v) {
        platform::DateTime d{v.date().year(), v.date().month(), v.date().day(),
                             v.time().hour(), v.time().minute(), v.time().second()};
        user([d](ui::Control& c) { ui::user::pick(static_cast<ui::DatePicker&>(c), d); });
    }

    // Starts a typing in section `at` of the shown date, typed afresh; one typed
    // afresh over a typing keeps the date from before it for Esc.
    void begin(int at) {
        Typing t;
        if (!sectionsOf(edit_->field()->text(), t.base)) return;
        const bool again = edit_->typing.active;
        t.active = true;
        t.start = at;
        edit_->typing = t;
        expected_ = edit_->dateTime();
        if (!again) before_ = expected_;
    }

    // The typing goes on from `text` as shown, with the cursor at `at`: in the
    // section there, typed afresh or on from the cursor.
    void restart(const QString& text, int at, bool fresh) {
        Typing& t = edit_->typing;
        if (!sectionsOf(text, t.base)) return;
        t.start = sectionAtPos(text, at);
        t.keys.clear();
        t.fresh = fresh;
        t.at = at;
    }

    // Whether the member has selected the whole shown text (Ctrl+A).
    bool allSelected() const {
        const QLineEdit* field = edit_->field();
        return field->hasSelectedText() && field->selectedText() == field->text();
    }

    // The shown text without the digits of `span` (its separators stay).
    static QString without(const QString& text, Span span) {
        QString kept;
        for (QChar c : text.mid(span.from, span.to - span.from))
            if (c == u'/') kept += c;
        return text.left(span.from) + kept + text.mid(span.to);
    }

    // Takes out the digits selected: the typing goes on from the start of the
    // selection, as from a cursor.
    void takeSelected() {
        const Span s = edit_->shown();
        restart(without(edit_->field()->text(), s), s.from, false);
    }

    // One key of a typed date; whenever the sections make a date, it is the
    // value. Over the whole text selected, a date is typed afresh from its day;
    // a section the member moved to is typed afresh; over a part of the text
    // selected, or at a cursor inside a section, the key goes in there.
    void type(QChar k) {
        Typing& t = edit_->typing;
        if (allSelected()) {
            begin(kDay);
        } else if (!t.active) {
            // A digit types the section the member stands in afresh, unless part of it is selected.
            const Span s = edit_->shown();
            begin(edit_->currentSection());
            if (!t.active) return;
            const int at = sectionStart(t.base, t.start);
            if (s.from != s.to && s != Span{at, at + static_cast<int>(t.base[t.start].size())}) takeSelected();
        } else if (edit_->shown() != placement(t)) {
            takeSelected();  // the member moved or selected since
        }
        if (!t.active) return;
        if (typesOn(t) || isSeparatorKey(k)) {
            t.keys += k;
        } else {
            QString text = joined(t.base);
            text.insert(t.at, k);
            restart(text, t.at + 1, false);
        }
        show();
    }

    // Empties every section (the whole text selected, cut or deleted).
    void eraseAll() {
        if (!edit_->typing.active) begin(kDay);
        Typing& t = edit_->typing;
        if (!t.active) return;
        t.base = t.laid().s;
        for (QString& section : t.base) section.clear();
        t.start = kDay;
        t.keys.clear();
        t.fresh = true;
        t.at = -1;
        show();
    }

    // Backspace and Delete: the digits selected, or the one before or after
    // the cursor (past a "/"), go; the cursor stays where the text closes up.
    void erase(bool forward) {
        if (allSelected()) return eraseAll();
        if (!edit_->typing.active) begin(edit_->currentSection());
        if (!edit_->typing.active) return;
        const Span s = edit_->shown();
        if (s.from != s.to) {
            takeSelected();
        } else {
            const QString text = edit_->field()->text();
            int i = forward ? s.from : s.from - 1;
            while (i >= 0 && i < text.size() && text[i] == u'/') i += forward ? 1 : -1;
            if (i < 0 || i >= text.size()) return restart(text, s.from, false);
            restart(QString(text).remove(i, 1), forward ? s.from : i, false);
        }
        show();
    }

    // An editing key: the shown text or its selection changes, or is copied.
    void editBy(EditKey edit) {
        QLineEdit* field = edit_->field();
        const int here = edit_->currentSection();
        switch (edit) {
            case EditKey::None: break;
            case EditKey::SelectAll: field->selectAll(); break;
            case EditKey::Copy: field->copy(); break;
            case EditKey::Cut:
                if (!field->hasSelectedText()) break;
                field->copy();
                remember();
                erase(false);
                break;
            case EditKey::Paste: {
                // The date characters pasted are typed, over what is selected.
                const QString pasted = QGuiApplication::clipboard()->text();
                remember();
                for (QChar k : pasted)
                    if (isDigitKey(k) || isSeparatorKey(k)) type(k);
                break;
            }
            case EditKey::Undo: back(edit_->undos, edit_->redos); break;
            case EditKey::Redo: back(edit_->redos, edit_->undos); break;
            case EditKey::SelectLeft: field->cursorBackward(true); break;
            case EditKey::SelectRight: field->cursorForward(true); break;
            case EditKey::SelectWordLeft: field->cursorWordBackward(true); break;
            case EditKey::SelectWordRight: field->cursorWordForward(true); break;
            case EditKey::SelectToStart: field->home(true); break;
            case EditKey::SelectToEnd: field->end(true); break;
            case EditKey::SectionBefore: moveTo(std::max(kDay, here - 1)); break;
            case EditKey::SectionAfter: moveTo(std::min(kYear, here + 1)); break;
            case EditKey::ToStart: toEnd(false); break;
            case EditKey::ToEnd: toEnd(true); break;
            case EditKey::EraseWordLeft:
            case EditKey::EraseWordRight:
                remember();
                if (!field->hasSelectedText()) {
                    if (edit == EditKey::EraseWordLeft) field->cursorWordBackward(true);
                    else field->cursorWordForward(true);
                }
                erase(edit == EditKey::EraseWordRight);
                break;
        }
    }

    // Home and End: the cursor at the start of the day or the end of the year,
    // which the next digit types afresh.
    void toEnd(bool last) {
        QLineEdit* field = edit_->field();
        if (!edit_->typing.active) {
            if (last) field->end(false);
            else field->home(false);
            return;
        }
        restart(field->text(), last ? static_cast<int>(field->text().size()) : 0, true);
        edit_->showTyping();
    }

    // Moves to section `to`: in a typing, what is typed stays and the section
    // is typed afresh; otherwise the section is selected.
    void moveTo(int to) {
        Typing& t = edit_->typing;
        if (!t.active) {
            edit_->selectSection(to);
            return;
        }
        t.base = t.laid().s;
        t.start = to;
        t.keys.clear();
        t.fresh = true;
        t.at = -1;
        edit_->showTyping();
    }

    // Notes the state before an edit, for Ctrl+Z; an edit made anew drops what Ctrl+Y would bring back.
    void remember() {
        edit_->undos.push_back({edit_->typing, edit_->shown(), edit_->dateTime()});
        edit_->redos.clear();
    }

    // Ctrl+Z and Ctrl+Y: the state on top of `from` comes back, the present one
    // goes on `to`.
    void back(std::vector<Snapshot>& from, std::vector<Snapshot>& to) {
        if (from.empty()) return;
        const Snapshot then = from.back();
        from.pop_back();
        to.push_back({edit_->typing, edit_->shown(), edit_->dateTime()});
        edit_->typing = then.typing;
        if (edit_->typing.active) {
            show();
        } else {
            expected_ = then.value;
            if (then.value != edit_->dateTime()) pick(then.value);
            edit_->showValue();
        }
        edit_->place(then.shown);
    }

    void show() {
        edit_->showTyping();
        const QDate date = dateOf(edit_->typing.laid().s);
        if (!date.isValid() || date < edit_->minimumDate() || date > edit_->maximumDate()) return;
        const QDateTime v(date, edit_->time());
        expected_ = v;
        if (v != edit_->dateTime()) pick(v);
    }

    // Esc on a typing that makes no date: the date from before it.
    void putBack() {
        const QDateTime v = before_;
        expected_ = v;
        if (v != edit_->dateTime()) pick(v);
        edit_->endTyping();
    }

    // Ends a typing. DateSections that make a date are that date (a section the
    // member did not type keeps what it showed); others are refused with a box
    // saying what to do, and the typing stays to be finished.
    bool finish() {
        if (!control_) return true;
        if (!edit_->typing.active) {
            edit_->forget();
            return true;
        }
        const DateSections shown = edit_->typing.laid().s;
        const QDate date = dateOf(shown);
        if (date.isValid() && date >= edit_->minimumDate() && date <= edit_->maximumDate()) {
            const QDateTime v(date, edit_->time());
            expected_ = v;
            if (v != edit_->dateTime()) pick(v);
            edit_->endTyping();
            return true;
        }
        const std::string text = "\"" + ss(joined(shown)) + "\" is not a date. Type the day, month and year as " +
                                 "dd/mm/yyyy, or press Esc to keep " + ss(before_.date().toString("dd/MM/yyyy")) +
                                 ".";
        // The box answered, the text shows as the member left it, selection and all.
        const Span kept = edit_->shown();
        ui::Application& app = host_.app();
        if (app.inDispatch()) app.msgBox(text, ui::Buttons::OK, ui::Icon::Exclamation);
        else host_.run([&] { app.msgBox(text, ui::Buttons::OK, ui::Icon::Exclamation); });
        if (control_ && edit_->typing.active) {
            edit_->showTyping();
            edit_->place(kept);
        }
        return false;
    }

    DateEdit* edit_ = nullptr;
    QDateTime before_;    // the value when the typing began
    QDateTime expected_;  // the value the typing gave it
};

}  // namespace

std::unique_ptr<Adapter> makeDateAdapter(Host& host, ui::Control& c) {
    return std::make_unique<DateAdapter>(host, c);
}

}  // namespace qtview::detail
