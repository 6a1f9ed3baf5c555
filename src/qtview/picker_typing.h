#pragma once
// Typing a date into a picker, as members type one: the sections of the shown
// date, what a key does to them and to the selection, and the edits to take
// back. Plain logic on the shown text; the picker's widget reads and shows it.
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
// selection or inside a section goes where the cursor stands. Ctrl+Z takes
// back the last edit, as a line edit does: a run of digits typed (with what
// they were typed over), or of Backspaces, or of Deletes, goes back at once;
// a move, a click or a selection between two runs parts them. A section moved
// to (by Home, End, an arrow, a separator or a click) is typed afresh by the
// next digit.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

namespace qtview::picker {

using DateSections = std::array<QString, 3>;

constexpr int kDay = 0, kMonth = 1, kYear = 2;

bool isDigitKey(QChar c);
bool isSeparatorKey(QChar c);

// The sections of a shown date; a text of another shape has none.
bool sectionsOf(const QString& text, DateSections& s);
QString joined(const DateSections& s);
// Where section `i` of a shown text starts.
int sectionStart(const DateSections& s, int i);
// The section a cursor position of a shown text stands in.
int sectionAtPos(const QString& text, int pos);
// The date the sections make, or an invalid date: a day and a month of one or
// two digits, a year of two (20yy) or four.
QDate dateOf(const DateSections& s);

// A part of the shown text: the selection, or the cursor where `from` == `to`.
struct Span {
    int from = 0, to = 0;
    bool operator==(const Span&) const = default;
};

// What the picker shows: its text and the part of it selected.
struct Shown {
    QString text;
    Span span;
    bool operator==(const Shown&) const = default;
};

// One typing: the sections shown when it began (or when the member last moved
// or edited), the section it began in, and the keys typed since.
struct Typing {
    bool active = false;
    DateSections base;
    int start = kDay;
    QString keys;
    bool fresh = true;  // the first digit starts section `start` anew
    int at = -1;        // the cursor until a key is typed; -1 where the sections lay it
};

// The kinds of edit that Ctrl+Z takes back as one when they come in a row.
enum class Edit { Type, EraseBack, EraseForward, Other };

class DateTyping {
public:
    // A state to go back to: the typing, the part of the text selected and the
    // picker's value then.
    struct Snapshot {
        Typing typing;
        Span shown;
        QDateTime value;
    };

    bool active() const { return typing_.active; }
    // The sections as the keys typed lay them.
    DateSections sections() const;
    QString text() const { return joined(sections()); }
    // Where the cursor stands: where the member left it, or at the end of the
    // section being typed (the section selected while nothing is typed in it).
    Span placement() const;
    // The section the next key goes to.
    int current() const;
    // The date the sections make, or an invalid date.
    QDate date() const { return dateOf(sections()); }

    // One key of a date, a digit or a separator, with the picker showing `now`.
    // Over the whole text selected, a date is typed afresh from its day; a
    // section the member moved to is typed afresh; over a part of the text
    // selected, or at a cursor inside a section, the key goes in there.
    void type(QChar k, const Shown& now);
    // Backspace and Delete (`forward`): the digits selected, or the one before
    // or after the cursor (past a "/"), go; the cursor stays where the text
    // closes up. Over the whole text, every section is emptied.
    void erase(bool forward, const Shown& now);
    // Moves a typing to section `to`: what is typed stays, and the section is
    // typed afresh.
    void moveTo(int to);
    // Home and End in a typing: the cursor at the start of the day or the end
    // of the year, which the next digit types afresh.
    void toEnd(bool last, const Shown& now);
    // The typing ends, its edits with it.
    void end();

    // Notes the state before an edit of kind `kind`, unless the edit goes on a
    // run of the same kind left as it was; an edit made anew drops what redo
    // would bring back.
    void remember(Edit kind, const Shown& now, const QDateTime& value);
    // Ctrl+Z and redo: the state to go back to, the present one kept for the
    // other; false when there is none. The typing is the one then.
    bool undo(const Shown& now, const QDateTime& value, Snapshot& then) { return back(undos_, redos_, now, value, then); }
    bool redo(const Shown& now, const QDateTime& value, Snapshot& then) { return back(redos_, undos_, now, value, then); }
    bool hasEdits() const { return !undos_.empty() || !redos_.empty(); }

private:
    void begin(int at, const Shown& now);
    void restart(const QString& text, int at, bool fresh);
    void takeSelected(const Shown& now);
    void eraseAll(const Shown& now);
    void typed();
    bool back(std::vector<Snapshot>& from, std::vector<Snapshot>& to, const Shown& now, const QDateTime& value,
              Snapshot& then);

    Typing typing_;
    std::vector<Snapshot> undos_, redos_;
    Edit run_ = Edit::Other;  // the kind of the run of edits going on
    Shown after_;             // what the last edit left shown
};

}  // namespace qtview::picker
