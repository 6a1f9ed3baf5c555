// Typing a date into a picker, without a widget: what each key does to the
// sections and the selection, the date they make, and what Ctrl+Z takes back.
#include <gtest/gtest.h>

#include <string>

#include "qtview/picker_typing.h"

namespace {

using namespace qtview::picker;

// A picker as the member sees it: its text, the part selected and its value,
// shown as the view shows them after each key.
struct Picker {
    DateTyping typing;
    Shown shown;
    QDateTime value;

    explicit Picker(const char* date, Span span = {}) : shown{date, span} {
        value = QDateTime(QDate::fromString(date, "dd/MM/yyyy"), QTime(0, 0));
    }
    std::string text() const { return shown.text.toStdString(); }
    std::string selected() const {
        return shown.text.mid(shown.span.from, shown.span.to - shown.span.from).toStdString();
    }
    std::string date() const { return value.toString("dd/MM/yyyy").toStdString(); }

    void type(const char* keys) {
        for (const char* k = keys; *k; ++k) {
            typing.remember(Edit::Type, shown, value);
            typing.type(QChar(*k), shown);
            show();
        }
    }
    void erase(bool forward) {
        typing.remember(forward ? Edit::EraseForward : Edit::EraseBack, shown, value);
        typing.erase(forward, shown);
        show();
    }
    void select(Span span) { shown.span = span; }
    void moveTo(int section) {
        typing.moveTo(section);
        show();
    }
    bool back(bool redo) {
        DateTyping::Snapshot then;
        if (!(redo ? typing.redo(shown, value, then) : typing.undo(shown, value, then))) return false;
        if (typing.active()) {
            show();
        } else {
            value = then.value;
            shown.text = value.toString("dd/MM/yyyy");
        }
        shown.span = then.shown;
        return true;
    }
    void show() {
        if (!typing.active()) return;
        shown = {typing.text(), typing.placement()};
        if (typing.date().isValid()) value = QDateTime(typing.date(), QTime(0, 0));
    }
};

TEST(PickerTyping, TheSectionsMakeADateOnlyWhenEachIsWhole) {
    const struct {
        const char* text;
        const char* date;  // empty: none
    } cases[] = {
        {"13/12/2026", "2026-12-13"}, {"1/2/26", "2026-02-01"},  {"31/02/2026", ""}, {"13/12/202", ""},
        {"13//2026", ""},             {"131/12/2026", ""},        {"00/12/2026", ""}, {"29/02/2024", "2024-02-29"},
    };
    for (const auto& c : cases) {
        DateSections s;
        ASSERT_TRUE(sectionsOf(c.text, s)) << c.text;
        EXPECT_EQ(dateOf(s).toString(Qt::ISODate).toStdString(), c.date) << c.text;
    }
    DateSections s;
    EXPECT_FALSE(sectionsOf("13-12-2026", s));
}

TEST(PickerTyping, KeysLayADateAsMembersTypeOne) {
    const struct {
        const char* what;
        Span span;  // of "18/12/2002", when the typing begins
        const char* keys;
        const char* shown;
        Span placed;
    } cases[] = {
        {"whole, over everything", {0, 10}, "13/12/2026", "13/12/2026", {10, 10}},
        {"digits alone run on", {0, 10}, "13122026", "13/12/2026", {10, 10}},
        {"a day from 4 up is whole", {0, 10}, "45", "4/5/2002", {3, 3}},
        {"the day selected", {0, 2}, "5", "5/12/2002", {1, 1}},
        {"the month typed afresh", {3, 3}, "3", "18/3/2002", {4, 4}},
        {"a whole date from the month is as written", {3, 3}, "15/09/26", "15/09/26", {8, 8}},
        {"a cursor in a section types it afresh", {1, 1}, "5", "5/12/2002", {1, 1}},
        {"over part of a section", {1, 2}, "5", "15/12/2002", {2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Picker p("18/12/2002", c.span);
        p.type(c.keys);
        EXPECT_TRUE(p.typing.active());
        EXPECT_EQ(p.text(), c.shown);
        EXPECT_EQ(p.shown.span, c.placed) << p.shown.span.from << ".." << p.shown.span.to;
    }
}

TEST(PickerTyping, BackspaceAndDeleteTakeDigitsAndKeepTheSeparators) {
    const struct {
        const char* what;
        Span span;  // of "31/02/2026"
        bool forward;
        const char* shown;
    } cases[] = {
        {"Backspace at the end", {10, 10}, false, "31/02/202"},
        {"Backspace past a separator", {6, 6}, false, "31/0/2026"},
        {"Delete at the start", {0, 0}, true, "1/02/2026"},
        {"Delete at the end", {10, 10}, true, "31/02/2026"},
        {"a selection across a separator", {0, 3}, false, "/02/2026"},
        {"everything", {0, 10}, true, "//"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Picker p("31/12/2026");
        p.shown.text = "31/02/2026";
        p.select(c.span);
        p.erase(c.forward);
        EXPECT_EQ(p.text(), c.shown);
    }
}

// As a line edit: a run of typing, of Backspaces or of Deletes goes back at
// once, with what it was typed over and the value then; a move parts runs.
TEST(PickerTyping, CtrlZTakesBackARunOfEditsAtOnce) {
    Picker p("31/12/2002", {0, 2});
    p.type("28");
    EXPECT_EQ(p.text(), "28/12/2002");
    EXPECT_EQ(p.date(), "28/12/2002");
    ASSERT_TRUE(p.back(false));
    EXPECT_FALSE(p.typing.active());
    EXPECT_EQ(p.text(), "31/12/2002");
    EXPECT_EQ(p.selected(), "31");
    EXPECT_EQ(p.date(), "31/12/2002");
    EXPECT_FALSE(p.back(false));
    ASSERT_TRUE(p.back(true));
    EXPECT_EQ(p.text(), "28/12/2002");
    EXPECT_EQ(p.date(), "28/12/2002");
    EXPECT_FALSE(p.back(true));

    // Typing, a move, typing again, then Backspaces and Deletes.
    p.moveTo(kMonth);
    p.type("03");
    p.erase(false);
    p.erase(false);
    EXPECT_EQ(p.text(), "28//2002");
    p.select({0, 0});
    p.erase(true);
    p.erase(true);
    EXPECT_EQ(p.text(), "//2002");
    const char* const steps[] = {"28//2002", "28/03/2002", "28/12/2002", "31/12/2002"};
    for (const char* step : steps) {
        ASSERT_TRUE(p.back(false)) << step;
        EXPECT_EQ(p.text(), step);
    }
    EXPECT_EQ(p.date(), "31/12/2002");

    // An edit made anew drops what redo would bring back.
    ASSERT_TRUE(p.back(true));
    EXPECT_EQ(p.text(), "28/12/2002");
    p.type("1");
    EXPECT_FALSE(p.back(true));
}

// Typing after Ctrl+Z starts a run of its own, which goes back whole.
TEST(PickerTyping, TypingAfterCtrlZStartsARunOfItsOwn) {
    Picker p("18/12/2002", {0, 2});
    p.type("2");
    ASSERT_TRUE(p.back(false));
    p.type("05");
    EXPECT_EQ(p.text(), "05/12/2002");
    p.type("01");
    EXPECT_EQ(p.text(), "05/01/2002");
    ASSERT_TRUE(p.back(false));
    EXPECT_EQ(p.text(), "18/12/2002");
    EXPECT_FALSE(p.back(false));
}

}  // namespace
