// Pickers: the date picker adapter. What a key does to a date being typed is
// the picker typing's (picker_typing.h); this shows it and keeps the value.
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
#include "qtview/picker_typing.h"
#include "ui/input.h"

namespace qtview::detail {

namespace {

QDateTime qdatetime(const platform::DateTime& d) {
    return QDateTime(QDate(d.year, d.month, d.day), QTime(d.hour, d.minute, d.second));
}

using picker::DateSections;
using picker::DateTyping;
using picker::Edit;
using picker::Shown;
using picker::Span;
using picker::isDigitKey;
using picker::isSeparatorKey;
using picker::kDay;
using picker::kYear;

// ---------------------------------------------------------------- the widget

class DateEdit : public QDateTimeEdit {
public:
    explicit DateEdit(QWidget* parent) : QDateTimeEdit(parent) { lineEdit()->installEventFilter(this); }

    DateTyping typing;  // the date being typed, and its edits for Ctrl+Z and redo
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
        const QString text = typing.text();
        QSignalBlocker quiet(lineEdit());
        const QValidator* validator = lineEdit()->validator();
        lineEdit()->setValidator(nullptr);
        lineEdit()->setText(text);
        lineEdit()->setValidator(validator);
        place(typing.placement());
    }
    // The text shown and the part of it selected.
    Shown now() const { return {lineEdit()->text(), shown()}; }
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
    void forget() { typing.end(); }
    // Leaves the typing: the value shows again, its section `current` selected.
    void endTyping() {
        if (!typing.active()) return forget();
        const int current = typing.current();
        forget();
        showValue();
        selectSection(current);
    }
    // Selects one section of the shown value (the spin box steps it with Up and Down).
    void selectSection(int i) {
        DateSections s;
        if (!picker::sectionsOf(lineEdit()->text(), s)) return;
        setCurrentSectionIndex(i);
        lineEdit()->setSelection(picker::sectionStart(s, i), static_cast<int>(s[i].size()));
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
    int currentSection() const { return picker::sectionAtPos(lineEdit()->text(), shown().from); }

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
        if (typing.active()) showTyping();
    }
    void focusOutEvent(QFocusEvent* e) override {
        if (typing.active()) showValue();
        QDateTimeEdit::focusOutEvent(e);
        if (typing.active()) showTyping();
    }
    void mousePressEvent(QMouseEvent* e) override {
        // The arrows and the calendar's button: a typing is finished first.
        if (typing.active() && pressedButtons && !pressedButtons()) return;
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
            const int section = picker::sectionAtPos(text, under);
            if (typing.active() && pressedInTyping) {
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
        if (o == lineEdit() && (typing.active() || pressHeld_) &&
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
    None, SelectAll, Copy, Cut, Paste, Undo, SelectLeft, SelectRight, SelectWordLeft, SelectWordRight,
    SelectToStart, SelectToEnd, SectionBefore, SectionAfter, ToStart, ToEnd, EraseWordLeft, EraseWordRight
};

EditKey editKeyOf(const QKeyEvent& e) {
    const std::pair<QKeySequence::StandardKey, EditKey> keys[] = {
        {QKeySequence::SelectAll, EditKey::SelectAll},
        {QKeySequence::Copy, EditKey::Copy},
        {QKeySequence::Cut, EditKey::Cut},
        {QKeySequence::Paste, EditKey::Paste},
        {QKeySequence::Undo, EditKey::Undo},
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
            remember(Edit::Type);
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
                    remember(key == Qt::Key_Delete ? Edit::EraseForward : Edit::EraseBack);
                    erase(key == Qt::Key_Delete);
                    break;
            }
            return true;
        }
        if (handleRedoKey(e, [this] { back(true); })) return true;
        if (const EditKey edit = editKeyOf(e); edit != EditKey::None) {
            // An editing key edits, whatever is typed: only leaving the picker judges the date.
            if (Adapter::keyPress(e) || !control_) return true;
            editBy(edit);
            return true;
        }
        if (key == Qt::Key_Escape && edit_->typing.active() && !edit_->typing.date().isValid()) {
            // Esc takes back a typing that makes no date.
            putBack();
            return true;
        }
        if (edit_->typing.active() && printable(e)) {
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
        if ((edit_->typing.active() || edit_->typing.hasEdits()) && v != expected_) edit_->forget();
        if (edit_->dateTime() != v) edit_->setDateTime(v);
        edit_->fitArrow();
        if (edit_->typing.active()) edit_->showTyping();
    }

private:
    void pick(const QDateTime& v) {
        platform::DateTime d{v.date().year(), v.date().month(), v.date().day(),
                             v.time().hour(), v.time().minute(), v.time().second()};
        user([d](ui::Control& c) { ui::user::pick(static_cast<ui::DatePicker&>(c), d); });
    }

    // A typing begun by an edit keeps the date from before it for Esc.
    template <class EditFn>
    void editTyping(EditFn&& fn) {
        const bool was = edit_->typing.active();
        fn(edit_->typing, edit_->now());
        if (!was && edit_->typing.active()) before_ = expected_ = edit_->dateTime();
    }

    // One key of a typed date; whenever the sections make a date, it is the value.
    void type(QChar k) {
        editTyping([k](DateTyping& t, const Shown& now) { t.type(k, now); });
        if (edit_->typing.active()) show();
    }

    // Backspace and Delete.
    void erase(bool forward) {
        editTyping([forward](DateTyping& t, const Shown& now) { t.erase(forward, now); });
        if (edit_->typing.active()) show();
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
                remember(Edit::Other);
                erase(false);
                break;
            case EditKey::Paste: {
                // The date characters pasted are typed, over what is selected.
                const QString pasted = QGuiApplication::clipboard()->text();
                remember(Edit::Other);
                for (QChar k : pasted)
                    if (isDigitKey(k) || isSeparatorKey(k)) type(k);
                break;
            }
            case EditKey::Undo: back(false); break;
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
                remember(Edit::Other);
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
        if (!edit_->typing.active()) {
            QLineEdit* field = edit_->field();
            if (last) field->end(false);
            else field->home(false);
            return;
        }
        edit_->typing.toEnd(last, edit_->now());
        edit_->showTyping();
    }

    // Moves to section `to`: in a typing, what is typed stays and the section
    // is typed afresh; otherwise the section is selected.
    void moveTo(int to) {
        if (!edit_->typing.active()) {
            edit_->selectSection(to);
            return;
        }
        edit_->typing.moveTo(to);
        edit_->showTyping();
    }

    // Notes the state before an edit, for Ctrl+Z.
    void remember(Edit kind) { edit_->typing.remember(kind, edit_->now(), edit_->dateTime()); }

    // Ctrl+Z, and redo: the state then comes back, the date with it.
    void back(bool redo) {
        DateTyping::Snapshot then;
        DateTyping& t = edit_->typing;
        const bool had = redo ? t.redo(edit_->now(), edit_->dateTime(), then)
                              : t.undo(edit_->now(), edit_->dateTime(), then);
        if (!had) return;
        if (t.active()) {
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
        const QDate date = edit_->typing.date();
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
        if (!edit_->typing.active()) {
            edit_->forget();
            return true;
        }
        const DateSections shown = edit_->typing.sections();
        const QDate date = picker::dateOf(shown);
        if (date.isValid() && date >= edit_->minimumDate() && date <= edit_->maximumDate()) {
            const QDateTime v(date, edit_->time());
            expected_ = v;
            if (v != edit_->dateTime()) pick(v);
            edit_->endTyping();
            return true;
        }
        const std::string text = "\"" + ss(picker::joined(shown)) + "\" is not a date. Type the day, month and year as " +
                                 "dd/mm/yyyy, or press Esc to keep " + ss(before_.date().toString("dd/MM/yyyy")) +
                                 ".";
        // The box answered, the text shows as the member left it, selection and all.
        const Span kept = edit_->shown();
        ui::Application& app = host_.app();
        if (app.inDispatch()) app.msgBox(text, ui::Buttons::OK, ui::Icon::Exclamation);
        else host_.run([&] { app.msgBox(text, ui::Buttons::OK, ui::Icon::Exclamation); });
        if (control_ && edit_->typing.active()) {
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
