// Typing a date into a picker: the sections, the keys, the edits to take back.
#include "qtview/picker_typing.h"

#include <QStringList>
#include <algorithm>

namespace qtview::picker {

bool isDigitKey(QChar c) { return c >= u'0' && c <= u'9'; }
bool isSeparatorKey(QChar c) { return c == u'/' || c == u'-' || c == u'.'; }

bool sectionsOf(const QString& text, DateSections& s) {
    const QStringList parts = text.split(u'/');
    if (parts.size() != 3) return false;
    for (int i = 0; i < 3; ++i) s[i] = parts[i];
    return true;
}

QString joined(const DateSections& s) { return s[kDay] + u'/' + s[kMonth] + u'/' + s[kYear]; }

int sectionStart(const DateSections& s, int i) {
    int pos = 0;
    for (int k = 0; k < i; ++k) pos += static_cast<int>(s[k].size()) + 1;
    return pos;
}

int sectionAtPos(const QString& text, int pos) {
    return std::min<int>(kYear, static_cast<int>(text.left(pos).count(u'/')));
}

QDate dateOf(const DateSections& s) {
    for (int i = 0; i < 3; ++i)
        if (s[i].isEmpty()) return {};
    if (s[kDay].size() > 2 || s[kMonth].size() > 2 || (s[kYear].size() != 2 && s[kYear].size() != 4)) return {};
    int year = s[kYear].toInt();
    if (s[kYear].size() == 2) year += 2000;
    return QDate(year, s[kMonth].toInt(), s[kDay].toInt());
}

namespace {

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
    int current = kDay;    // the section the next key goes to
    bool fresh = true;     // the next digit starts that section anew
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

Laid laid(const Typing& t) {
    Laid l = lay(t.base, t.start, t.fresh, t.keys);
    // More sections than remain: the date as written, from its day.
    if (l.overran && t.start != kDay && t.fresh) l = lay(t.base, kDay, true, t.keys);
    return l;
}

Span placementOf(const Typing& t) {
    if (t.keys.isEmpty() && t.at >= 0) return {t.at, t.at};
    const Laid l = laid(t);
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

// The shown text without the digits of `span` (its separators stay).
QString without(const QString& text, Span span) {
    QString kept;
    for (QChar c : text.mid(span.from, span.to - span.from))
        if (c == u'/') kept += c;
    return text.left(span.from) + kept + text.mid(span.to);
}

bool allSelected(const Shown& now) { return now.span.from == 0 && now.span.to == now.text.size() && now.span.to > 0; }

int sectionOf(const Shown& now) { return sectionAtPos(now.text, now.span.from); }

}  // namespace

DateSections DateTyping::sections() const { return laid(typing_).s; }
Span DateTyping::placement() const { return placementOf(typing_); }
int DateTyping::current() const { return laid(typing_).current; }

// Starts a typing in section `at` of the shown date, typed afresh.
void DateTyping::begin(int at, const Shown& now) {
    Typing t;
    if (!sectionsOf(now.text, t.base)) return;
    t.active = true;
    t.start = at;
    typing_ = t;
}

// The typing goes on from `text` as shown, with the cursor at `at`: in the
// section there, typed afresh or on from the cursor.
void DateTyping::restart(const QString& text, int at, bool fresh) {
    Typing& t = typing_;
    if (!sectionsOf(text, t.base)) return;
    t.start = sectionAtPos(text, at);
    t.keys.clear();
    t.fresh = fresh;
    t.at = at;
}

// Takes out the digits selected: the typing goes on from the start of the
// selection, as from a cursor.
void DateTyping::takeSelected(const Shown& now) { restart(without(now.text, now.span), now.span.from, false); }

void DateTyping::type(QChar k, const Shown& now) {
    Typing& t = typing_;
    if (allSelected(now)) {
        begin(kDay, now);
    } else if (!t.active) {
        // A digit types the section the member stands in afresh, unless part of it is selected.
        begin(sectionOf(now), now);
        if (!t.active) return;
        const int at = sectionStart(t.base, t.start);
        if (now.span.from != now.span.to && now.span != Span{at, at + static_cast<int>(t.base[t.start].size())})
            takeSelected(now);
    } else if (now.span != placementOf(t)) {
        takeSelected(now);  // the member moved or selected since
    }
    if (!t.active) return;
    if (typesOn(t) || isSeparatorKey(k)) {
        t.keys += k;
    } else {
        QString text = joined(t.base);
        text.insert(t.at, k);
        restart(text, t.at + 1, false);
    }
    typed();
}

// Empties every section (the whole text selected, cut or deleted).
void DateTyping::eraseAll(const Shown& now) {
    if (!typing_.active) begin(kDay, now);
    Typing& t = typing_;
    if (!t.active) return;
    t.base = laid(t).s;
    for (QString& section : t.base) section.clear();
    t.start = kDay;
    t.keys.clear();
    t.fresh = true;
    t.at = -1;
    typed();
}

void DateTyping::erase(bool forward, const Shown& now) {
    if (allSelected(now)) return eraseAll(now);
    if (!typing_.active) begin(sectionOf(now), now);
    if (!typing_.active) return;
    const Span s = now.span;
    if (s.from != s.to) {
        takeSelected(now);
    } else {
        const QString& text = now.text;
        int i = forward ? s.from : s.from - 1;
        while (i >= 0 && i < text.size() && text[i] == u'/') i += forward ? 1 : -1;
        if (i < 0 || i >= text.size()) restart(text, s.from, false);
        else restart(QString(text).remove(i, 1), forward ? s.from : i, false);
    }
    typed();
}

void DateTyping::moveTo(int to) {
    Typing& t = typing_;
    if (!t.active) return;
    t.base = laid(t).s;
    t.start = to;
    t.keys.clear();
    t.fresh = true;
    t.at = -1;
    run_ = Edit::Other;
}

void DateTyping::toEnd(bool last, const Shown& now) {
    if (!typing_.active) return;
    restart(now.text, last ? static_cast<int>(now.text.size()) : 0, true);
    run_ = Edit::Other;
}

void DateTyping::end() {
    typing_ = Typing{};
    undos_.clear();
    redos_.clear();
    run_ = Edit::Other;
}

// An edit is made: what it shows is where a run of the same edits goes on.
void DateTyping::typed() { after_ = {text(), placement()}; }

void DateTyping::remember(Edit kind, const Shown& now, const QDateTime& value) {
    redos_.clear();
    const bool goesOn = kind != Edit::Other && kind == run_ && !undos_.empty() && now == after_;
    run_ = kind;
    if (!goesOn) undos_.push_back({typing_, now.span, value});
}

bool DateTyping::back(std::vector<Snapshot>& from, std::vector<Snapshot>& to, const Shown& now,
                      const QDateTime& value, Snapshot& then) {
    run_ = Edit::Other;
    if (from.empty()) return false;
    then = from.back();
    from.pop_back();
    to.push_back({typing_, now.span, value});
    typing_ = then.typing;
    return true;
}

}  // namespace qtview::picker
