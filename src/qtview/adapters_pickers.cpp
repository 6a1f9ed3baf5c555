// Pickers: the date picker adapter, with the typing of a date as written.
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "qtview/adapter_kinds.h"
#include "ui/input.h"

namespace qtview::detail {

namespace {

QDateTime qdatetime(const platform::DateTime& d) {
    return QDateTime(QDate(d.year, d.month, d.day), QTime(d.hour, d.minute, d.second));
}

// A date picker takes a date typed as written. The keys of a date (digits and
// the separators / - .) build it from its first character, wherever the cursor
// stood in the sections: "d/m/yy" or "d/m/yyyy", a two-digit year being 20yy.
// Each complete date becomes the value; the spin box's sections never see these
// keys. What is typed shows as typed until the picker loses the focus.
class DateEdit : public QDateTimeEdit {
public:
    using QDateTimeEdit::QDateTimeEdit;
    QString typed;  // since the picker took the focus

    // The line edit's signals stay blocked: the spin box must not read its own
    // sections into what is typed.
    void showTyped() {
        QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(typed);
        lineEdit()->setCursorPosition(static_cast<int>(typed.size()));
    }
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
    // Leaves the typing: the value shows again.
    void endTyping() {
        if (typed.isEmpty()) return;
        typed.clear();
        QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(textFromDateTime(dateTime()));
    }

protected:
    void focusInEvent(QFocusEvent* e) override {
        typed.clear();
        QDateTimeEdit::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        endTyping();
        QDateTimeEdit::focusOutEvent(e);
    }
};

bool isDateKey(const QString& ch) {
    return ch.size() == 1 && ((ch[0] >= u'0' && ch[0] <= u'9') || ch[0] == u'/' || ch[0] == u'-' || ch[0] == u'.');
}

// Whether a text can still grow into a typed date.
bool startsDate(const QString& t) {
    static const QRegularExpression re(QStringLiteral(R"(^(\d{1,2}([/.-](\d{1,2}([/.-]\d{0,4})?)?)?)?$)"));
    return re.match(t).hasMatch();
}

// The date a typed text spells, or an invalid date.
QDate typedDate(const QString& t) {
    static const QRegularExpression re(QStringLiteral(R"(^(\d{1,2})[/.-](\d{1,2})[/.-](\d{2}|\d{4})$)"));
    const QRegularExpressionMatch m = re.match(t);
    if (!m.hasMatch()) return {};
    int year = m.captured(3).toInt();
    if (m.captured(3).size() == 2) year += 2000;
    return QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
}

// The format a picker shows its date in: the plan's own, or day, month and year;
// a year is always shown with its four digits, as the labels and records give it.
QString shownFormat(const std::string& custom) {
    if (custom.empty()) return QStringLiteral("dd/MM/yyyy");
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    return qs(custom).replace(shortYear, QStringLiteral("yyyy"));
}

class DateAdapter : public Adapter {
public:
    using Adapter::Adapter;

    bool keyPress(QKeyEvent& e) override {
        const bool plain = !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && e.key() == Qt::Key_Backspace && !edit_->typed.isEmpty()) {
            edit_->typed.chop(1);
            edit_->showTyped();
            return true;
        }
        if (!printable(e) || !isDateKey(e.text())) {
            edit_->endTyping();
            return Adapter::keyPress(e);
        }
        // The key events first: a handler may eat the key or move the focus.
        if (Adapter::keyPress(e) || !control_) return true;
        typeDateKey(e.text());
        return true;
    }

protected:
    QWidget* create(QWidget* parent) override {
        edit_ = new DateEdit(parent);
        edit_->setCalendarPopup(true);
        edit_->setMinimumDate(QDate(1753, 1, 1));
        QObject::connect(edit_, &QDateTimeEdit::dateTimeChanged, ctx(), [this](const QDateTime& v) { pick(v); });
        return edit_;
    }
    void update(ui::Prop, int, int) override {
        const auto& p = static_cast<const ui::DatePicker&>(*control_);
        const QString fmt = shownFormat(p.customFormat());
        if (edit_->displayFormat() != fmt) edit_->setDisplayFormat(fmt);
        QDateTime v = qdatetime(p.value());
        if (edit_->dateTime() != v) edit_->setDateTime(v);
        edit_->fitArrow();
        if (!edit_->typed.isEmpty()) edit_->showTyped();
    }

private:
    void pick(const QDateTime& v) {
        platform::DateTime d{v.date().year(), v.date().month(), v.date().day(),
                             v.time().hour(), v.time().minute(), v.time().second()};
        user([d](ui::Control& c) { ui::user::pick(static_cast<ui::DatePicker&>(c), d); });
    }

    // One key of a typed date. A key that cannot continue the date starts a new
    // one; after two digits of the day or month the separator may be left out.
    void typeDateKey(const QString& ch) {
        QString& t = edit_->typed;
        if (startsDate(t + ch)) t += ch;
        else if (startsDate(t + u'/' + ch)) t += u'/' + ch;
        else if (startsDate(ch)) t = ch;
        else return;
        edit_->showTyped();
        const QDate date = typedDate(t);
        if (date.isValid() && date >= edit_->minimumDate() && date <= edit_->maximumDate())
            pick(QDateTime(date, edit_->time()));
    }

    DateEdit* edit_ = nullptr;
};

}  // namespace

std::unique_ptr<Adapter> makeDateAdapter(Host& host, ui::Control& c) {
    return std::make_unique<DateAdapter>(host, c);
}

}  // namespace qtview::detail
