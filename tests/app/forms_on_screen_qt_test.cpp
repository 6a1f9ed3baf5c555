// Every registered form opened in real widgets (offscreen) as it first shows:
// each visible control lies whole inside its container and inside the form's
// scrollable canvas (on a page the form's own bar moves, once the bar brings
// it into the page's room), each caption is shown whole, and no label lies
// over another control. What the form's plan cannot avoid is listed below with its
// reason; anything else found is a fault of the plan.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "program_on_screen.h"

namespace {

using apptest::Edges;
using apptest::EdgesOnScreen;
using apptest::ProgramOnScreen;
using Program = apptest::WholeProgram;

// The registered forms, and those a test below is for, by what each holds as
// it opens (read from its controls, without widgets): a form without a
// drop-down box, without a box to type in or without scroll buttons with
// their note beside them is not a case of the test about it.
struct Forms {
    std::vector<std::string> all, withDropDownBoxes, withBoxesToTypeIn, withTheNoteBesideTheScrollButtons;
};
const Forms& forms() {
    static const Forms found = [] {
        Forms out;
        Program p;
        out.all = p.app.registeredForms();
        for (const std::string& name : out.all) {
            ui::Form* f = p.app.formByName(name);
            if (!f) continue;
            for (const auto& [control, value] : apptest::kHandOver)
                if (f->find(control)) forms::common::handOver(*f, control, value);
            if (!f->visible()) f->show();
            bool dropDown = false, box = false;
            for (const ui::Control* c : f->controls()) {
                if (!c->effectivelyVisible() || !c->effectivelyEnabled()) continue;
                dropDown = dropDown || c->kind() == ui::Kind::ComboBox;
                box = box || (c->kind() == ui::Kind::TextBox && !static_cast<const ui::TextBox*>(c)->locked());
            }
            if (dropDown) out.withDropDownBoxes.push_back(name);
            // The main window does not scroll.
            if (box && f != p.app.mainForm()) out.withBoxesToTypeIn.push_back(name);
            const ui::Control* note = f->find("lblNote");
            const ui::Control* top = f->find("Command1");
            if (note && top && !note->container() && ui::Form::isScrollButton(top->name()) &&
                note->left() <= top->left() + top->width() && note->left() + note->width() > top->left())
                out.withTheNoteBesideTheScrollButtons.push_back(name);
            f->hide();
        }
        return out;
    }();
    return found;
}

// What the forms' screen plans lay down and the check finds all the same, by
// form, control name (every element of an array) and finding: each is where
// and as large as its plan puts it.
struct Unavoidable {
    const char* form;
    const char* control;
    const char* finding;
    const char* reason;
};
const Unavoidable kUnavoidable[] = {
    {"frmYellow", "Frame1", "outside Picture1", "the heading panel stands at -75 twips in its picture box"},
    {"facsimile", "Label7", "caption wider than its label",
     "a one-line label 3735 twips wide of which only the beginning shows"},
    {"facsimile", "Label7", "over pubName", "the label ends at 3975 twips, the box begins at 3960"},
    {"frmMultiple", "txtWeekDay", "outside Frame1(5)", "the issue-date boxes lie below the panel's visible area"},
    {"frmMultiple", "txtSunday", "outside Frame1(5)", "as txtWeekDay"},
    {"frmMultiple", "txtMonDay", "outside Frame1(5)", "as txtWeekDay"},
    {"frmMultiple", "txtTuesDay", "outside Frame1(5)", "as txtWeekDay"},
    {"frmMultiple", "txtWednesDay", "outside Frame1(5)", "as txtWeekDay"},
    {"frmMultiple", "txtThursday", "outside Frame1(5)", "as txtWeekDay"},
    {"frmMultiple", "txtFriDay", "outside Frame1(5)", "as txtWeekDay"},
    {"frmMultiple", "txtSaturDay", "outside Frame1(5)", "as txtWeekDay"},
    {"frmMultiple", "cmdIssueDate", "outside Frame1(5)", "the \"...\" buttons lie below the panel's visible area"},
    {"frmMultiple", "MSFlexGrid2", "heading \"Saturday\" cut",
     "1800, 1500, 1500 and the standard width for nine more columns exceed the grid: it scrolls to them"},
    {"frmMultiple", "MSFlexGrid3", "heading \"Original Value\" cut", "the column is 900 twips wide"},
    {"frmavg", "MSFlexGrid1", "heading \"Average Circulation\" cut", "the column is 1000 twips wide"},
    {"frmavg", "MSFlexGrid2", "heading \"Average Circulation\" cut", "the column is 1000 twips wide"},
};

// A control's rectangle in the canvas, as far as its containers let it show.
QRect shownRect(QWidget* w, QWidget* canvas) {
    QRect r(w->mapTo(canvas, QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p && p != canvas; p = p->parentWidget())
        r &= QRect(p->mapTo(canvas, QPoint(0, 0)), p->size());
    return r;
}

// Where a caption does not show whole, what is cut of it; empty when it shows whole.
std::string cutCaption(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().isEmpty() || !l->pixmap().isNull()) return {};
        const QRect room = l->contentsRect();
        const QRect need = l->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, l->text());
        if (need.width() > room.width()) return "caption wider than its label";
        if (need.height() > room.height()) return "caption needs more lines than its label holds";
        return {};
    }
    if (auto* d = qobject_cast<QDateTimeEdit*>(w)) {
        // The line edit keeps a margin of two pixels each side of its text.
        const auto* field = d->findChild<QLineEdit*>();
        if (field && field->fontMetrics().horizontalAdvance(d->text()) + 4 > field->contentsRect().width())
            return "date wider than its field";
        return {};
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        const QString t = b->text().remove(QLatin1Char('&'));
        if (!t.isEmpty() && b->fontMetrics().horizontalAdvance(t) + 8 > b->width()) return "caption wider than its button";
        return {};
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        if (!b->text().isEmpty() && b->sizeHint().width() > b->width()) return "caption wider than its box";
        return {};
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (!g->title().isEmpty() && g->fontMetrics().horizontalAdvance(g->title()) + 16 > g->width())
            return "title wider than its frame";
        return {};
    }
    if (auto* t = qobject_cast<QTableWidget*>(w)) {
        // The fixed rows stand in the grid's header, one line each: a heading shows
        // whole when its section, as far as the grid shows it without scrolling,
        // holds every line of it beside the header's margins.
        const QHeaderView* h = t->horizontalHeader();
        if (h->isHidden()) return {};
        const QRect view = h->viewport()->rect();
        const int margins = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        for (int c = 0; c < t->columnCount(); ++c) {
            const QTableWidgetItem* item = t->horizontalHeaderItem(c);
            if (!item || item->text().isEmpty()) continue;
            const QRect section(h->sectionViewportPosition(c), 0, h->sectionSize(c), view.height());
            const int shown = (section & view).width();
            for (const QString& line : item->text().split(QLatin1Char('\n')))
                if (!line.isEmpty() && h->fontMetrics().horizontalAdvance(line) + margins > shown)
                    return "heading \"" + line.toStdString() + "\" cut";
        }
    }
    return {};
}

// A scroll bar of a box or grid that shows with nothing to scroll, or too short
// for its arrows.
std::string idleOrSquashedBar(QWidget* w) {
    auto* area = qobject_cast<QAbstractScrollArea*>(w);
    if (!area) return {};
    QScrollBar* down = area->verticalScrollBar();
    if (down->isVisible() && down->height() < down->sizeHint().height()) return "a squashed scroll bar";
    if (auto* t = qobject_cast<QTableWidget*>(w); t && t->horizontalScrollBar()->isVisible()) {
        int across = 0;
        for (int c = 0; c < t->columnCount(); ++c) across += t->columnWidth(c);
        if (across <= t->width()) return "a horizontal bar with nothing to scroll";
    }
    return {};
}

class FormOnScreen : public ProgramOnScreen, public ::testing::WithParamInterface<std::string> {};
class DropDownsOnScreen : public FormOnScreen {};
class BoxesOnScreen : public FormOnScreen {};
class ScrollButtonsOnScreen : public FormOnScreen {};

TEST_P(FormOnScreen, EveryControlWholeInItsContainerAndNoCaptionOverAnother) {
    ui::Form* f = open(GetParam());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->visible()) << "the form did not stay shown";
    QWidget* area = f == p.app.mainForm() ? window->topArea() : window->subWindowOf(*f)->widget();
    auto* scroll = qobject_cast<QScrollArea*>(area);
    QWidget* canvas = scroll ? scroll->widget() : area;

    struct Shown {
        const ui::Control* control;
        QWidget* widget;
        QRect rect;  // in the canvas, whole
        QRect seen;  // in the canvas, as far as the containers show it
    };
    std::vector<Shown> shown;
    for (const ui::Control* c : f->controls()) {
        QWidget* w = window->widgetOf(*c);
        if (w && w->isVisible())
            shown.push_back({c, w, QRect(w->mapTo(canvas, QPoint(0, 0)), w->size()), shownRect(w, canvas)});
    }

    // A page that the form's own bar moves shows only down to the end of the
    // bar: what lies below comes into view by the bar, within the page's plan.
    auto onPage = [&](const ui::Control& c) {
        for (const ui::Control* k = c.container(); k; k = k->container())
            for (const ui::Control* b : f->controls())
                if (b->kind() == ui::Kind::ScrollBar && static_cast<const ui::ScrollBar*>(b)->page() == k) return k;
        return static_cast<const ui::Control*>(nullptr);
    };
    auto inPlan = [](const ui::Control& c, QWidget* w) {
        const ui::Control* box = c.container();
        return box && QRect(0, 0, static_cast<int>(std::lround(box->width() / ui::TwipsPerPixel)),
                            static_cast<int>(std::lround(box->height() / ui::TwipsPerPixel)))
                          .contains(w->geometry());
    };

    // Findings as (control, what).
    std::set<std::pair<const ui::Control*, std::string>> found;
    for (const Shown& s : shown) {
        const bool paged = onPage(*s.control) != nullptr;
        if (!s.widget->parentWidget()->rect().contains(s.widget->geometry()) &&
            !(paged && s.control->container() == onPage(*s.control) && inPlan(*s.control, s.widget)))
            found.insert({s.control, "outside " + (s.control->container() ? s.control->container()->fullName() : "the form")});
        if (!paged && !canvas->rect().contains(s.rect)) found.insert({s.control, "outside the scrollable area"});
        if (std::string cut = cutCaption(s.widget); !cut.empty()) found.insert({s.control, cut});
        if (std::string bar = idleOrSquashedBar(s.widget); !bar.empty()) found.insert({s.control, bar});
        if (s.control->kind() != ui::Kind::Label) continue;
        for (const Shown& o : shown) {
            if (o.widget == s.widget || o.widget->isAncestorOf(s.widget) || s.widget->isAncestorOf(o.widget)) continue;
            // Two labels count once.
            if (o.control->kind() == ui::Kind::Label && o.control->fullName() < s.control->fullName()) continue;
            if (s.seen.intersects(o.seen)) found.insert({s.control, "over " + o.control->fullName()});
        }
    }

    // A control on a page the form's own bar moves comes whole into the page's
    // room (from where the plan puts the page to the end of the bar), in the
    // scrollable area, with the bar set as the view sets it to show the control:
    // the page as little higher than its plan as brings the control's foot in.
    for (const Shown& s : shown) {
        const ui::Control* page = onPage(*s.control);
        if (!page) continue;
        ui::ScrollBar* bar = nullptr;
        for (ui::Control* b : f->controls())
            if (b->kind() == ui::Kind::ScrollBar && static_cast<ui::ScrollBar*>(b)->page() == page)
                bar = static_cast<ui::ScrollBar*>(b);
        const double roomTop = page->designTop(), roomEnd = bar->top() + bar->height();
        double y = s.control->top();  // in the page
        for (const ui::Control* k = s.control->container(); k != page; k = k->container()) y += k->top();
        const double top = roomTop + y, end = top + s.control->height();
        const double higher = std::max(0.0, end - roomEnd);
        const int planned = bar->value() + static_cast<int>(std::lround(page->top() - page->designTop()));
        const int value = planned + static_cast<int>(std::lround(higher));
        if (top - higher < roomTop || value > std::max(bar->min(), bar->max())) {
            found.insert({s.control, "beyond the reach of " + bar->fullName()});
            continue;
        }
        const int was = bar->value();
        p.app.dispatch([&] { bar->setValue(value); });
        vlmtest::settle();
        QWidget* room = window->widgetOf(*page)->parentWidget();
        const QRect at(s.widget->mapTo(room, QPoint(0, 0)), s.widget->size());
        const int from = static_cast<int>(std::lround(roomTop / ui::TwipsPerPixel)),
                  to = static_cast<int>(std::lround(roomEnd / ui::TwipsPerPixel));
        const QRect whole(s.widget->mapTo(canvas, QPoint(0, 0)), s.widget->size());
        if (at.top() < from - 1 || at.bottom() + 1 > to + 1 || shownRect(s.widget, canvas) != whole ||
            !canvas->rect().contains(whole))
            found.insert({s.control, "not whole in the room of " + bar->fullName()});
        p.app.dispatch([&] { bar->setValue(was); });
        vlmtest::settle();
    }

    std::set<const Unavoidable*> met;
    for (const auto& finding : found) {
        const ui::Control* control = finding.first;
        const std::string& what = finding.second;
        auto listed = std::find_if(std::begin(kUnavoidable), std::end(kUnavoidable), [&](const Unavoidable& u) {
            return u.form == GetParam() && u.control == control->name() && u.finding == what;
        });
        if (listed != std::end(kUnavoidable)) met.insert(listed);
        else ADD_FAILURE() << control->fullName() << ": " << what;
    }
    for (const Unavoidable& u : kUnavoidable)
        if (u.form == GetParam()) {
            EXPECT_TRUE(met.count(&u)) << "no longer found: " << u.control << ": " << u.finding;
        }
    screenshot(("form-" + GetParam() + ".png").c_str());
}

// The wheel over each drop-down box of a form, down and back, chooses nothing
// and leaves the focus where it was.
TEST_P(DropDownsOnScreen, TheWheelOverADropDownBoxChoosesNothing) {
    ui::Form* f = open(GetParam());
    ASSERT_NE(f, nullptr);
    std::vector<const ui::ComboBox*> boxes;
    for (const ui::Control* c : f->controls())
        if (QWidget* w = window->widgetOf(*c); c->kind() == ui::Kind::ComboBox && w && w->isVisible() && w->isEnabled())
            boxes.push_back(static_cast<const ui::ComboBox*>(c));
    ASSERT_FALSE(boxes.empty()) << "no drop-down box in sight";
    auto chosen = [&] {
        std::string all;
        for (const ui::ComboBox* b : boxes) all += b->text() + "#" + std::to_string(b->listIndex()) + " ";
        return all;
    };
    const std::string before = chosen();
    const ui::Control* focused = p.app.focused();
    QWidget* focusWidget = QApplication::focusWidget();
    for (const ui::ComboBox* b : boxes) {
        QWidget* w = window->widgetOf(*b);
        for (int notches : {-2, 2, 2}) turnWheel(w, QPoint(w->width() / 2, w->height() / 2), notches);
        vlmtest::settle();
        EXPECT_EQ(chosen(), before) << b->fullName();
        EXPECT_EQ(p.app.focused(), focused) << b->fullName();
        EXPECT_EQ(QApplication::focusWidget(), focusWidget) << b->fullName();
    }
}

// Every form with a box to type in, in a window smaller than the desktop: its
// first and its last box, the form scrolled by the wheel as far as it goes
// away from it (where it scrolls at all), come into view whole with their
// captions when the member types in them.
TEST_P(BoxesOnScreen, TheBoxTypedInComesIntoViewWithItsCaption) {
    window->resize(1024, 600);
    ui::Form* f = open(GetParam());
    ASSERT_NE(f, nullptr);
    vlmtest::settle();
    auto* scroll = qobject_cast<QScrollArea*>(window->subWindowOf(*f)->widget());
    ASSERT_NE(scroll, nullptr);
    QWidget* port = scroll->viewport();
    const ui::ScrollBar* pageBar = nullptr;
    for (const ui::Control* c : f->controls())
        if (c->kind() == ui::Kind::ScrollBar && static_cast<const ui::ScrollBar*>(c)->page() && c->effectivelyVisible())
            pageBar = static_cast<const ui::ScrollBar*>(c);

    // Where a control stands on the form (twips), and the boxes a member types in, from the top down.
    auto formTop = [](const ui::Control& c) {
        double y = c.top();
        for (const ui::Control* k = c.container(); k; k = k->container()) y += k->top();
        return y;
    };
    std::vector<const ui::TextBox*> boxes;
    for (const ui::Control* c : f->controls())
        if (c->kind() == ui::Kind::TextBox && c->effectivelyVisible() && c->effectivelyEnabled() &&
            !static_cast<const ui::TextBox*>(c)->locked() && window->widgetOf(*c))
            boxes.push_back(static_cast<const ui::TextBox*>(c));
    ASSERT_FALSE(boxes.empty()) << "no box to type in";
    std::stable_sort(boxes.begin(), boxes.end(), [&](auto* a, auto* b) { return formTop(*a) < formTop(*b); });

    QWidget* surface = scroll->widget();
    // In sight: whole in the window, below what stands still above the page or
    // the panels, and on a page within the room beside its bar.
    auto inSight = [&](const ui::Control& c) {
        QWidget* w = window->widgetOf(c);
        const QRect r(w->mapTo(port, QPoint(0, 0)), w->size());
        if (!w->isVisible() || !port->rect().contains(r)) return false;
        QWidget* workspace = window->mdiArea()->viewport();
        if (!workspace->rect().contains(QRect(w->mapTo(workspace, QPoint(0, 0)), w->size()))) return false;
        for (QWidget* k = w->parentWidget(); k != surface; k = k->parentWidget())
            if (!QRect(k->mapTo(port, QPoint(0, 0)), k->size()).contains(r)) return false;  // cut by its container
        // Nothing of the form stacked above it covers it (a fixed header, the strip under the scroll buttons).
        QWidget* mine = w;
        while (mine->parentWidget() != surface) mine = mine->parentWidget();
        const QObjectList& stack = surface->children();
        for (qsizetype i = stack.indexOf(mine) + 1; i < stack.size(); ++i)
            if (auto* o = qobject_cast<QWidget*>(stack[i]); o && o->isVisible() && !o->isWindow() &&
                                                           QRect(o->mapTo(port, QPoint(0, 0)), o->size()).intersects(r))
                return false;
        return true;
    };
    // The label at its left on its row: its caption.
    auto captionOf = [&](const ui::Control& box) -> const ui::Control* {
        const ui::Control* best = nullptr;
        for (const ui::Control* l : f->controls())
            if (l->kind() == ui::Kind::Label && l->container() == box.container() && l->effectivelyVisible() &&
                l->top() < box.top() + box.height() && box.top() < l->top() + l->height() &&
                l->left() + l->width() <= box.left() + 60 && (!best || l->left() > best->left()))
                best = l;
        return best;
    };
    QWidget* over = pageBar ? window->widgetOf(*pageBar->page()) : surface;
    auto wheelAway = [&](int notches) {
        turnWheel(over, QPoint(over->width() - 4, 4), notches);
        vlmtest::settle();
    };

    for (const ui::TextBox* box : {boxes.back(), boxes.front()}) {
        SCOPED_TRACE(box->fullName());
        ui::testing::focus(const_cast<ui::TextBox&>(*box));
        vlmtest::settle();
        ASSERT_EQ(p.app.focused(), box);
        wheelAway(box == boxes.front() ? -60 : 60);
        QWidget* w = window->widgetOf(*box);
        const std::string before = box->text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        if (box->text() == before) QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        ASSERT_NE(box->text(), before) << "typed in";
        EXPECT_TRUE(until([&] { return inSight(*box); }))
            << "at " << w->mapTo(port, QPoint(0, 0)).y() << " of " << port->height();
        if (const ui::Control* caption = captionOf(*box)) {
            EXPECT_TRUE(inSight(*caption)) << caption->fullName();
        }
        if (pageBar) {
            // On the page, within the room beside its bar.
            QWidget* form = window->widgetOf(*pageBar->page())->parentWidget();
            EXPECT_GE(w->mapTo(form, QPoint(0, 0)).y(), std::lround(pageBar->page()->designTop() / ui::TwipsPerPixel));
            EXPECT_LE(w->mapTo(form, QPoint(0, w->height())).y(),
                      std::lround((pageBar->top() + pageBar->height()) / ui::TwipsPerPixel));
        }
    }
    screenshot(("typed-" + GetParam() + ".png").c_str());
}

// The note beside the scroll buttons tells their keys: it stands with them
// wherever the wheel takes the form, never above or under them.
TEST_P(ScrollButtonsOnScreen, TheNoteOfTheScrollButtonsStaysWithThem) {
    window->resize(1024, 600);
    ui::Form* f = open(GetParam());
    ASSERT_NE(f, nullptr);
    QWidget* noteWidget = window->widgetOf(f->control<ui::Label>("lblNote"));
    QWidget* button = window->widgetOf(*f->find("Command1"));
    auto* scroll = qobject_cast<QScrollArea*>(window->subWindowOf(*f)->widget());
    ASSERT_NE(scroll, nullptr);
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0) << "a form with scroll buttons scrolls in this window";
    // Where the note stands against the Top button, on the screen.
    auto against = [&] {
        return QRect(noteWidget->mapToGlobal(QPoint(0, 0)) - button->mapToGlobal(QPoint(0, 0)), noteWidget->size());
    };
    const QRect noteAt = against();
    ASSERT_FALSE(noteAt.left() > button->width() || noteAt.right() < 0) << "the note stands apart from the buttons";
    turnWheel(scroll->widget(), QPoint(4, 4), -5);
    vlmtest::settle();
    ASSERT_GT(scroll->verticalScrollBar()->value(), 0);
    EXPECT_EQ(against(), noteAt);
    expectNothingShownUnderTheScrollButtons(*f, "scrolled by the wheel");
    screenshot(("note-" + GetParam() + ".png").c_str());
}

std::string nameOf(const ::testing::TestParamInfo<std::string>& info) { return info.param; }
INSTANTIATE_TEST_SUITE_P(EveryRegisteredForm, FormOnScreen, ::testing::ValuesIn(forms().all), nameOf);
INSTANTIATE_TEST_SUITE_P(EveryFormWithADropDownBox, DropDownsOnScreen, ::testing::ValuesIn(forms().withDropDownBoxes),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(EveryFormWithABoxToTypeIn, BoxesOnScreen, ::testing::ValuesIn(forms().withBoxesToTypeIn),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(EveryFormWithTheNoteBesideItsScrollButtons, ScrollButtonsOnScreen,
                         ::testing::ValuesIn(forms().withTheNoteBesideTheScrollButtons), nameOf);

// A heading over a box comes whole or not at all when the box is brought into
// view: after the wheel has moved the page or the form down by a few notches,
// as far as it goes, a letter typed into the box, or Tab from the control
// before it, brings the box whole into view with its caption, and where that
// moves the page or the form, the heading above it (a section's title) shows
// whole or wholly out of view, never cut by the edge of what shows; where the
// wheel left the box whole in view, nothing moves. At the desktop size the
// page moves by its own bar; in a smaller window the window scrolls too, and
// a window taller than the workspace moves in it.
struct Heading {
    const char* form;
    const char* box;
    const char* heading;
    int width, height;  // of the program's window
};

void PrintTo(const Heading& h, std::ostream* os) { *os << h.form << "." << h.box << " " << h.width; }

class HeadingOnScreen : public ProgramOnScreen, public ::testing::WithParamInterface<Heading> {};

TEST_P(HeadingOnScreen, ShowsWholeOrNotAtAllWithTheBoxBroughtIntoView) {
    window->resize(GetParam().width, GetParam().height);
    ui::Form* f = open(GetParam().form);
    ASSERT_NE(f, nullptr);
    auto& box = f->control<ui::TextBox>(GetParam().box);
    QWidget* boxWidget = window->widgetOf(box);
    // The heading's lines ("Label1+Label2"): whole or out of view, as one.
    std::vector<QWidget*> heading;
    for (const QString& line : QString(GetParam().heading).split(QLatin1Char('+')))
        heading.push_back(window->widgetOf(f->control<ui::Label>(line.toStdString())));
    auto* scroll = qobject_cast<QScrollArea*>(window->subWindowOf(*f)->widget());
    ASSERT_NE(scroll, nullptr);
    QWidget* port = scroll->viewport();
    // The wheel over the page the form's own bar moves, else over the form.
    QWidget* over = port;
    for (const ui::Control* c : f->controls())
        if (c->kind() == ui::Kind::ScrollBar && static_cast<const ui::ScrollBar*>(c)->page() == box.container())
            over = window->widgetOf(*box.container());
    auto wheel = [&](int notches) {
        turnWheel(over, QPoint(over->width() - 4, 4), notches);
        vlmtest::settle();
    };
    auto shown = [&](QWidget* w) { return QRegion(w->rect()) & shownRegion(w); };

    ui::testing::focus(box);
    vlmtest::settle();
    ASSERT_EQ(QApplication::focusWidget(), boxWidget);
    QTest::keyClick(boxWidget, Qt::Key_Backtab, Qt::ShiftModifier);
    ui::Control* before = p.app.focused();
    ASSERT_NE(before, &box);
    int brought = 0, keptStill = 0;
    for (const bool byTab : {false, true}) {
        int last = INT_MIN;
        for (int notches = 1; notches <= 12; ++notches) {
            SCOPED_TRACE((byTab ? "Tab after " : "typed into after ") + std::to_string(notches) + " notches");
            ui::testing::focus(byTab ? *before : static_cast<ui::Control&>(box));
            vlmtest::settle();
            wheel(30);
            scroll->verticalScrollBar()->setValue(0);
            wheel(-notches);
            const int at = boxWidget->mapTo(port, QPoint(0, 0)).y();
            if (at == last) break;  // as far as the wheel goes
            last = at;
            const bool wasWhole = wholeInSight(boxWidget, boxWidget->rect());
            const std::vector<int> stood = standing(*f);
            if (byTab) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                ASSERT_EQ(p.app.focused(), &box);
            } else {
                const std::string text = box.text();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
                ASSERT_NE(box.text(), text);
            }
            EXPECT_TRUE(until([&] { return wholeInSight(boxWidget, boxWidget->rect()); }));
            vlmtest::settle();
            // Where the wheel left the box whole in view nothing moves: what
            // the wheel left is the member's doing.
            if (wasWhole) {
                EXPECT_EQ(standing(*f), stood) << "the box stood whole in view";
                ++keptStill;
                continue;
            }
            if (boxWidget->mapTo(port, QPoint(0, 0)).y() == at) continue;
            int whole = 0, hidden = 0;
            for (QWidget* line : heading) {
                const QRegion seen = shown(line);
                if (seen.isEmpty()) ++hidden;
                else if (seen == QRegion(line->rect())) ++whole;
                else ADD_FAILURE() << line->objectName().toStdString() << " shows " << seen.boundingRect().height()
                                   << " of its " << line->height() << " pixels, at "
                                   << line->mapTo(port, QPoint(0, 0)).y();
            }
            EXPECT_TRUE(whole == 0 || hidden == 0) << GetParam().heading << ": " << whole << " lines whole, " << hidden
                                                   << " out of view";
            if (++brought == 1)
                screenshot((std::string("heading-") + GetParam().form + "-" + GetParam().box + "-" +
                            std::to_string(GetParam().width) + ".png")
                               .c_str());
        }
    }
    EXPECT_GT(brought + keptStill, 0) << "the wheel never moved the box";
}

INSTANTIATE_TEST_SUITE_P(SectionTitles, HeadingOnScreen,
                         ::testing::Values(Heading{"FRMNP2", "txt_10_single1", "Label1", 1600, 1000},
                                           Heading{"FRMNP2", "txt_101_single", "Label1", 1600, 1000},
                                           Heading{"FRMNP2", "txt_10_single1", "Label1", 1024, 600},
                                           Heading{"FRMNP3", "txt_joint1", "Label21", 1600, 1000},
                                           Heading{"FRMNP3", "txt_joint1", "Label21", 1024, 600},
                                           Heading{"frmauditorNP", "confpublname", "Label57", 1024, 600}),
                         [](const ::testing::TestParamInfo<Heading>& info) {
                             return std::string(info.param.form) + "_" + info.param.box + "_" +
                                    std::to_string(info.param.width);
                         });

TEST_P(EdgesOnScreen, EveryTextAtAnEdgeShowsWholeOrNotAtAllAsTheFocusWalksThePage) { walkThePage(); }

INSTANTIATE_TEST_SUITE_P(FormsWithPanels, EdgesOnScreen,
                         ::testing::Values(Edges{"frmYellow", 1024, 768}, Edges{"frmYellow", 1366, 768},
                                           Edges{"frmavg", 1024, 600}),
                         [](const ::testing::TestParamInfo<Edges>& info) {
                             return std::string(info.param.form) + "_" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

INSTANTIATE_TEST_SUITE_P(NewspaperPages, EdgesOnScreen,
                         ::testing::Values(Edges{"FRMNP1", 1024, 768}, Edges{"FRMNP1", 1024, 600},
                                           Edges{"FRMNP1", 1024, 560},
                                           Edges{"FRMNP2", 1024, 768}, Edges{"FRMNP2", 1024, 600},
                                           Edges{"FRMNP2", 1024, 560},
                                           Edges{"FRMNP3", 1024, 768}, Edges{"FRMNP3", 1024, 600},
                                           Edges{"FRMNP3", 1366, 768},
                                           Edges{"FRMNP4", 1024, 600}, Edges{"FRMNP5", 1024, 600},
                                           Edges{"FRMNP6", 1024, 600}, Edges{"FRMNP7", 1024, 600}),
                         [](const ::testing::TestParamInfo<Edges>& info) {
                             return std::string(info.param.form) + "_" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// A click on a control already whole in view scrolls nothing: on a form as
// it opens and with its last control brought into view, a press on each
// control that shows whole (the click's first half, which gives it the focus;
// the button let go away from it, so that nothing is clicked) leaves the
// window's bars, the form's own page bar and the workspace's bars where they
// stood.
class ClickOnScreen : public ProgramOnScreen, public ::testing::WithParamInterface<Edges> {};

TEST_P(ClickOnScreen, APressOnAControlWholeInViewScrollsNothing) {
    ui::Form* f = openToWalk(GetParam().form, GetParam().width, GetParam().height);
    ASSERT_NE(f, nullptr);
    // The controls a click gives the focus to, from the top of the form down.
    auto formTop = [](const ui::Control& c) {
        double y = c.top();
        for (const ui::Control* k = c.container(); k; k = k->container()) y += k->top();
        return y;
    };
    std::vector<ui::Control*> controls;
    for (ui::Control* c : f->controls())
        if (c->canTakeFocus() && window->widgetOf(*c)) controls.push_back(c);
    std::stable_sort(controls.begin(), controls.end(), [&](auto* a, auto* b) { return formTop(*a) < formTop(*b); });
    ASSERT_FALSE(controls.empty());

    int pressed = 0;
    for (const bool foot : {false, true}) {
        if (foot) {
            const auto last = std::find_if(controls.rbegin(), controls.rend(), [](ui::Control* c) {
                return c->effectivelyVisible() && c->effectivelyEnabled();
            });
            ASSERT_NE(last, controls.rend());
            ui::testing::focus(**last);
            vlmtest::settle();
        }
        for (ui::Control* c : controls) {
            QWidget* w = window->widgetOf(*c);
            if (!c->effectivelyVisible() || !c->effectivelyEnabled() || !w->isVisible() || !wholeInSight(w, w->rect()))
                continue;
            SCOPED_TRACE(c->fullName() + (foot ? ", the foot in view" : ", as the form opened"));
            const std::vector<int> before = standing(*f);
            QTest::mousePress(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
            vlmtest::settle();
            EXPECT_EQ(standing(*f), before) << "window, window across, page, workspace, workspace across";
            if (QWidget* list = QApplication::activePopupWidget()) QTest::keyClick(list, Qt::Key_Escape);
            QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(-20, -20));
            vlmtest::settle();
            ++pressed;
        }
    }
    EXPECT_GT(pressed, 0);
}

INSTANTIATE_TEST_SUITE_P(Forms, ClickOnScreen,
                         ::testing::Values(Edges{"FRMNP1", 1024, 768}, Edges{"FRMNP1", 1024, 600},
                                           Edges{"FRMNP2", 1024, 600}, Edges{"FRMNP3", 1024, 600},
                                           Edges{"frmYellow", 1024, 600}, Edges{"frmYellow2", 1024, 600},
                                           Edges{"frmauditorNP", 1024, 600}, Edges{"frmMultiple", 1024, 600}),
                         [](const ::testing::TestParamInfo<Edges>& info) {
                             return std::string(info.param.form) + "_" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// A return's page opens at its top: page 1 of one return, left scrolled down
// to its buttons, then page 1 of another return opened through the launcher,
// shows from its top, the title over it whole.
TEST_F(ProgramOnScreen, AReturnsFirstPageOpensAtItsTopAfterAnotherWasLeftScrolled) {
    window->resize(1024, 768);
    p.openThroughLauncher("1005", "Kolkata");
    vlmtest::settle();
    ui::Form& page = *p.app.formByName("FRMNP1");
    ASSERT_TRUE(page.visible());
    auto& bar = page.control<ui::ScrollBar>("VScroll1");
    const int top = bar.value();
    auto* canvas = qobject_cast<QScrollArea*>(window->subWindowOf(page)->widget());
    ASSERT_NE(canvas, nullptr);
    ui::testing::focus(page.control<ui::Control>("pb_partial_save"));
    vlmtest::settle();
    ASSERT_TRUE(bar.value() != top || canvas->verticalScrollBar()->value() > 0) << "page 1 scrolled down";

    p.openThroughLauncher("1003", "Lucknow");
    vlmtest::settle();
    ASSERT_TRUE(page.visible());
    EXPECT_EQ(bar.value(), top);
    EXPECT_EQ(canvas->verticalScrollBar()->value(), 0);
    for (const char* name : {"Label1", "Label2", "txt_RNI"}) {
        QWidget* w = window->widgetOf(page.control<ui::Control>(name));
        EXPECT_TRUE(wholeInSight(w, w->rect())) << name;
    }
    screenshot("return-opens-at-top.png");
}

// A box typed into after the wheel has taken it out of view, above or below,
// comes back with its caption whole: the caption each box has on the form,
// named here as the member reads it (not found by the view's own rule).
struct Captioned {
    const char* form;
    const char* box;
    const char* caption;
};

void PrintTo(const Captioned& c, std::ostream* os) { *os << c.form << "." << c.box; }

class CaptionOnScreen : public ProgramOnScreen, public ::testing::WithParamInterface<Captioned> {};

TEST_P(CaptionOnScreen, ComesWholeWithTheBoxTypedInto) {
    window->resize(1024, 600);
    ui::Form* f = open(GetParam().form);
    ASSERT_NE(f, nullptr);
    auto& box = f->control<ui::TextBox>(GetParam().box);
    const ui::Control* caption = nullptr;
    for (const ui::Control* c : f->controls())
        if (c->kind() == ui::Kind::Label && c->effectivelyVisible() &&
            static_cast<const ui::Label*>(c)->caption() == GetParam().caption)
            caption = c;
    ASSERT_NE(caption, nullptr) << "no label \"" << GetParam().caption << "\"";
    QWidget* boxWidget = window->widgetOf(box);
    QWidget* label = window->widgetOf(*caption);
    auto* scroll = qobject_cast<QScrollArea*>(window->subWindowOf(*f)->widget());
    ASSERT_NE(scroll, nullptr);
    QWidget* over = scroll->viewport();
    for (const ui::Control* k = box.container(); k; k = k->container())
        for (const ui::Control* c : f->controls())
            if (c->kind() == ui::Kind::ScrollBar && static_cast<const ui::ScrollBar*>(c)->page() == k)
                over = window->widgetOf(*k);
    int away = 0;
    for (const int notches : {-40, 40}) {
        SCOPED_TRACE(notches < 0 ? "the form moved up" : "the form moved down");
        ui::testing::focus(box);
        vlmtest::settle();
        ASSERT_EQ(p.app.focused(), &box);
        turnWheel(over, QPoint(over->width() - 4, 4), notches);
        vlmtest::settle();
        if (wholeInSight(boxWidget, boxWidget->rect()) && wholeInSight(label, label->rect())) continue;
        ++away;
        const std::string before = box.text();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        if (box.text() == before) QTest::keyClick(QApplication::focusWidget(), Qt::Key_A);
        ASSERT_NE(box.text(), before) << "typed in";
        EXPECT_TRUE(until([&] { return wholeInSight(boxWidget, boxWidget->rect()); }));
        EXPECT_TRUE(wholeInSight(label, label->rect()))
            << caption->fullName() << " at " << label->mapTo(scroll->viewport(), QPoint(0, 0)).y() << ", the box at "
            << boxWidget->mapTo(scroll->viewport(), QPoint(0, 0)).y();
    }
    EXPECT_GT(away, 0) << "the wheel never took the box or its caption out of view";
    screenshot((std::string("caption-") + GetParam().form + "-" + GetParam().box + ".png").c_str());
}

INSTANTIATE_TEST_SUITE_P(
    NamedCaptions, CaptionOnScreen,
    ::testing::Values(Captioned{"FRMNP1", "txt_RNI", "RNI Registraration NO. :"},
                      Captioned{"FRMNP1", "txt_address", "Proprietors(s)"},
                      Captioned{"FRMNP5", "txt_hotels", "Hotels"},
                      Captioned{"FRMNP5", "txt_edu_insti", "Educational Institutions"},
                      Captioned{"FRMNP3", "txt_general", "General"},
                      Captioned{"frmYellow", "txtProprietorName", "Proprietor(s):"},
                      Captioned{"frmYellow", "txtPublRemark", "5. Publisher's Remark:"},
                      Captioned{"frmYellow2", "txtPublisher", "We have examined the undermentioned books and records of "},
                      Captioned{"frmauditorNP", "confpublname", "We confirm that the circulation figures of "}),
    [](const ::testing::TestParamInfo<Captioned>& info) {
        return std::string(info.param.form) + "_" + info.param.box;
    });

// The buttons at the foot of long panels come wholly into sight when the
// focus goes to them, at the desktop size.
struct Foot {
    const char* form;
    const char* control;
};

void PrintTo(const Foot& foot, std::ostream* os) { *os << foot.form << "." << foot.control; }

class FootOnScreen : public ProgramOnScreen, public ::testing::WithParamInterface<Foot> {};

TEST_P(FootOnScreen, ComesWhollyIntoSightWithTheFocus) {
    ui::Form* f = open(GetParam().form);
    ASSERT_NE(f, nullptr);
    ui::Control& c = f->control<ui::Control>(GetParam().control);
    ui::testing::focus(c);
    vlmtest::settle();
    auto* scroll = qobject_cast<QScrollArea*>(window->subWindowOf(*f)->widget());
    ASSERT_NE(scroll, nullptr);
    QWidget* w = window->widgetOf(c);
    const QRect whole(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size());
    EXPECT_EQ(shownRect(w, scroll->widget()).size(), w->size()) << c.fullName();
    EXPECT_TRUE(scroll->viewport()->rect().contains(whole)) << c.fullName();
    screenshot((std::string("foot-") + GetParam().form + ".png").c_str());
}

INSTANTIATE_TEST_SUITE_P(LongPanels, FootOnScreen,
                         ::testing::Values(Foot{"FRMNP5", "pb_next"}, Foot{"frmYellow4", "cmdProceed"}),
                         [](const ::testing::TestParamInfo<Foot>& info) { return std::string(info.param.form); });

// Typed text is typing: "Due to Diwali" typed with real keys into a box of a
// form that sees keys first moves no panel, while Shift+D on a button scrolls.
struct Typing {
    const char* form;
    const char* box;
    bool scrollKeys;  // the form has Shift+D and Shift+U
};

void PrintTo(const Typing& t, std::ostream* os) { *os << t.form << "." << t.box; }

class TypingOnScreen : public ProgramOnScreen, public ::testing::WithParamInterface<Typing> {};

TEST_P(TypingOnScreen, CapitalsInABoxAreLettersAndScrollOnlyElsewhere) {
    ui::Form* f = open(GetParam().form);
    ASSERT_NE(f, nullptr);
    auto tops = [&] {
        std::vector<double> out;
        for (ui::Control* c : f->controls())
            if (c->name() == "Frame1") out.push_back(c->top());
        return out;
    };
    const std::vector<double> planned = tops();
    ASSERT_FALSE(planned.empty());
    auto& box = f->control<ui::TextBox>(GetParam().box);
    type(box, "Due to Diwali");
    EXPECT_EQ(tops(), planned);

    auto& top = f->control<ui::CommandButton>("Command1");
    ui::testing::focus(top);
    ASSERT_EQ(QApplication::focusWidget(), window->widgetOf(top));
    QTest::keyClick(window->widgetOf(top), Qt::Key_D, Qt::ShiftModifier);
    if (GetParam().scrollKeys) { EXPECT_EQ(tops().front(), planned.front() - 500); }
    else EXPECT_EQ(tops(), planned);
}

INSTANTIATE_TEST_SUITE_P(FormsWithPanels, TypingOnScreen,
                         ::testing::Values(Typing{"frmYellow", "txtPublRemark", true},
                                           Typing{"frmYellow2", "txtPublisher", true},
                                           Typing{"frmYellow5", "txtStartDate", false}),
                         [](const ::testing::TestParamInfo<Typing>& info) { return std::string(info.param.form); });

// The canvas bar and the panels are one scroll: whatever moves them (keys,
// buttons, wheel, the bar itself), the panels keep their place on the canvas
// and the bar holds their offset, so at its top it shows them where the plan
// put them.
class BarOnScreen : public ProgramOnScreen, public ::testing::WithParamInterface<std::string> {};

TEST_P(BarOnScreen, TheBarAgreesWithThePanels) {
    ui::Form* f = open(GetParam());
    ASSERT_NE(f, nullptr);
    auto* scroll = qobject_cast<QScrollArea*>(window->subWindowOf(*f)->widget());
    ASSERT_NE(scroll, nullptr);
    QScrollBar* bar = scroll->verticalScrollBar();
    const ui::Control& first = f->control<ui::Control>("Frame1", 0);
    const double planned = first.top();
    auto offset = [&] { return static_cast<int>(std::lround((first.designTop() - first.top()) / 15)); };
    auto onCanvas = [&] { return window->widgetOf(first)->mapTo(scroll->widget(), QPoint(0, 0)).y(); };
    const int placed = onCanvas();
    auto agrees = [&](const char* after) {
        EXPECT_NEAR(onCanvas(), placed, 1) << after;
        EXPECT_GE(bar->value(), offset()) << after;
    };
    auto& down = f->control<ui::CommandButton>("Command2");
    auto& up = f->control<ui::CommandButton>("Command1");
    auto wheel = [&](int notches) {
        QWidget* surface = scroll->widget();
        const QPoint at(surface->width() - 4, 4 + bar->value());
        QWheelEvent e(at, surface->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(surface, &e);
        vlmtest::settle();
    };

    ASSERT_EQ(bar->value(), 0);
    for (int i = 0; i < 3; ++i) click(down);
    EXPECT_EQ(offset(), 100);
    EXPECT_EQ(bar->value(), 100);
    agrees("the buttons");
    if (f->keyPreview()) {
        QTest::keyClick(window->widgetOf(down), Qt::Key_D, Qt::ShiftModifier);
        EXPECT_EQ(offset(), 133);
        EXPECT_EQ(bar->value(), 133);
        agrees("the keys");
    }
    // The wheel brings the top back: the panels come down with the bar.
    wheel(1);
    EXPECT_EQ(bar->value(), offset());
    EXPECT_GT(offset(), 0);
    agrees("the wheel");
    bar->setValue(0);
    EXPECT_EQ(first.top(), planned);
    agrees("the bar");
    // The canvas scrolled by the bar, then the panels by a button: both add up.
    vlmtest::settle();
    bar->setValue(std::min(40, bar->maximum()));
    const int canvas = bar->value();
    click(down);
    EXPECT_EQ(bar->value(), canvas + offset());
    agrees("the bar and a button");
    click(up);
    EXPECT_EQ(first.top(), planned);
    agrees("a button back");
    wheel(10);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(first.top(), planned);
    screenshot(("bar-" + GetParam() + ".png").c_str());
}

INSTANTIATE_TEST_SUITE_P(FormsWithPanels, BarOnScreen, ::testing::Values("frmYellow", "frmYellow2", "frmYellow5"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
