// The multiple-days White Form in a window smaller than its plan, in real
// widgets (offscreen): Tab into a grid brings the grid and its current cell
// into sight, a save leaves the grids' current cells where the member left
// them, the wheel never brings a panel under the scroll buttons, Up and Down
// step from where the form stands, and the form stays where the member left
// it while other windows open over it and close.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <string>

#include "forms/white/frmMultiple.h"
#include "shell/frmAcceptVals.h"
#include "frmMultiple_test_util.h"
#include "frmavg_test_util.h"
#include "shell/register.h"
#include "support/onscreen.h"

namespace {

namespace t = ui::testing;

class MultipleScrolled : public vlmtest::OnScreen {
protected:
    avgtest::Program p;
    QScrollArea* canvas = nullptr;

    void SetUp() override {
        shell::registerForms(p.app);
        openWindow(p.app);
        // Wider than the form, lower than it (the offscreen screen holds the window at its first size).
        window->resize(1024, 700);
        ASSERT_TRUE(until([&] { return window->size() == QSize(1024, 700); }));
    }

    // Certificate 1005, Kolkata, as the certificate dialog hands it over.
    forms::frmMultiple& open() {
        auto& m = avgtest::showKolkataDayWise(p.app);
        EXPECT_TRUE(until([&] { return window->subWindowOf(m) && window->subWindowOf(m)->isVisible(); }));
        canvas = window->subWindowOf(m)->findChild<QScrollArea*>();
        EXPECT_NE(canvas, nullptr);
        return m;
    }
    void close(forms::frmMultiple& m) {
        if (m.unsavedWork())
            p.dialogs.expect("Do you want to save the form", "Save", avgtest::Icon::None, avgtest::Answer::No);
        p.app.dispatch([&] { t::close(m); });
    }
    QTableWidget* table(const ui::Grid& g) { return qobject_cast<QTableWidget*>(window->widgetOf(g)); }
    // The grid's current cell, where its table shows it (the fixed rows are the table's header).
    QRect currentCell(const ui::Grid& g) {
        QTableWidget* tw = table(g);
        return tw->visualRect(tw->model()->index(g.row() - g.fixedRows(), g.col()));
    }
    void clickCell(const ui::Grid& g, int row, int col) {
        QTableWidget* tw = table(g);
        const QRect cell = tw->visualRect(tw->model()->index(row - g.fixedRows(), col));
        QTest::mouseClick(tw->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(std::make_pair(g.row(), g.col()), std::make_pair(row, col)) << g.fullName();
    }

    // The window at its top, the focus on `from`; Tab takes it into the grid,
    // which shows whole, its current cell too.
    void tabInto(const ui::Control& from, const ui::Grid& grid) {
        canvas->verticalScrollBar()->setValue(0);
        t::focus(const_cast<ui::Control&>(from));
        ASSERT_TRUE(until([&] { return QApplication::focusWidget() == window->widgetOf(from); })) << from.fullName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTableWidget* tw = table(grid);
        ASSERT_EQ(p.app.focused(), &grid);
        ASSERT_TRUE(until([&] { return QApplication::focusWidget() == tw; }));
        EXPECT_TRUE(until([&] { return wholeInSight(tw->viewport(), currentCell(grid)); }))
            << grid.fullName() << " current cell at y "
            << tw->viewport()->mapTo(canvas->viewport(), currentCell(grid).topLeft()).y() << " of a window "
            << canvas->viewport()->height() << " high";
        EXPECT_TRUE(wholeInSight(tw, tw->rect())) << grid.fullName() << " shows whole where it fits the window";
    }
};

TEST_F(MultipleScrolled, TabIntoEitherGridBringsItAndItsCurrentCellIntoSight) {
    forms::frmMultiple& m = open();
    multitest::sectionOne(m);
    multitest::addOtherState(m, "Southern Zone", "Kerala", {"80", "120", "150"});
    multitest::addOtherState(m, "Eastern Zone", "Assam", {"300", "99", "100"});
    tabInto(m.cmdEdit, m.MSFlexGrid1);
    screenshot("frmMultiple-tab-into-other-states.png");

    multitest::openSectionII(m, p.dialogs);
    tabInto(m.cmdAddSec2, m.MSFlexGrid2);
    screenshot("frmMultiple-tab-into-towns.png");
    close(m);
}

// A partial save reads every cell of every grid; the current cells stay where
// the member put them, in the model and on screen.
TEST_F(MultipleScrolled, APartialSaveLeavesTheGridsCurrentCellsWhereTheMemberLeftThem) {
    forms::frmMultiple& m = open();
    multitest::sectionOne(m);
    multitest::addOtherState(m, "Southern Zone", "Kerala", {"80", "120", "150"});
    multitest::addOtherState(m, "Eastern Zone", "Assam", {"300", "99", "100"});
    multitest::openSectionII(m, p.dialogs);
    ASSERT_GE(m.MSFlexGrid3.rows(), 3);
    const struct {
        const ui::Grid& grid;
        int row, col;
    } chosen[] = {{m.MSFlexGrid1, 1, 2}, {m.MSFlexGrid3, 2, 1}};
    for (const auto& c : chosen) {
        t::focus(const_cast<ui::Grid&>(c.grid));
        ASSERT_TRUE(until([&] { return QApplication::focusWidget() == table(c.grid); })) << c.grid.fullName();
        clickCell(c.grid, c.row, c.col);
    }
    const std::pair<int, int> towns(m.MSFlexGrid2.row(), m.MSFlexGrid2.col());

    multitest::partialSave(m, p.dialogs);
    for (const auto& c : chosen) {
        EXPECT_EQ(std::make_pair(c.grid.row(), c.grid.col()), std::make_pair(c.row, c.col)) << c.grid.fullName();
        const QModelIndex shown = table(c.grid)->currentIndex();
        EXPECT_EQ(std::make_pair(shown.row() + c.grid.fixedRows(), shown.column()), std::make_pair(c.row, c.col))
            << c.grid.fullName();
    }
    EXPECT_EQ(std::make_pair(m.MSFlexGrid2.row(), m.MSFlexGrid2.col()), towns);
    close(m);
}

// The wheel over the Sunday picker and over the Zone box, while the member
// types into an Average box, scrolls the form: the date, the zone, the states,
// the figure typed and the focus in its box stay as they were.
TEST_F(MultipleScrolled, TheWheelOverAPickerOrADropDownBoxScrollsTheFormAndChangesNothing) {
    using Entry = forms::frmMultiple::Entry;
    forms::frmMultiple& m = open();
    click(*m.chkdays[2]);
    click(m.cmdSubmitDays);
    for (int c : {0, 2}) type(m.box(c, Entry::TownOfPub), "300");
    click(m.cmdTownOfPubSubmit);
    for (int c : {0, 2}) type(m.box(c, Entry::PubDays), "4");
    click(m.cmdSubForNumPubDays);
    const ui::DatePicker& sunday = *m.circulation(2).picker;
    ASSERT_TRUE(sunday.effectivelyEnabled());
    ui::TextBox& working = m.box(0, Entry::StateOfPub);
    ASSERT_TRUE(working.effectivelyEnabled());
    type(working, "250");
    ASSERT_EQ(p.app.focused(), &working);
    ASSERT_TRUE(until([&] { return QApplication::focusWidget() == window->widgetOf(working); }));
    auto state = [&] {
        return sunday.value().toText() + " | " + m.cmbSelectZone.text() + " " +
               std::to_string(m.cmbSelectZone.listIndex()) + " | " + std::to_string(m.cmbSelectState.listCount()) +
               " | " + working.text();
    };
    const std::string before = state();
    QScrollBar* bar = canvas->verticalScrollBar();
    for (const ui::Control* c : {static_cast<const ui::Control*>(&sunday), static_cast<const ui::Control*>(&m.cmbSelectZone)}) {
        SCOPED_TRACE(c->fullName());
        QWidget* w = window->widgetOf(*c);
        bar->setValue(w->mapTo(canvas->widget(), QPoint(0, 0)).y() - canvas->viewport()->height() / 2);
        vlmtest::settle();
        const int first = bar->value() < bar->maximum() ? -3 : 3;
        for (int notches : {first, -first}) {
            const int at = bar->value();
            QWidget* under = w->childAt(w->width() / 2, w->height() / 2);
            turnWheel(under ? under : w, QPoint(2, 2), notches);
            vlmtest::settle();
            EXPECT_EQ(state(), before) << notches << " notches";
            EXPECT_EQ(p.app.focused(), &working);
            EXPECT_EQ(QApplication::focusWidget(), window->widgetOf(working));
            EXPECT_NE(bar->value(), at) << "the form scrolls";
        }
    }
    screenshot("frmMultiple-wheel-over-the-pickers.png");
    close(m);
}

// A box typed in after the wheel has taken it out of view above comes back
// with the heading over it, below the buttons that stand still.
TEST_F(MultipleScrolled, ABoxTypedInComesBackWithItsHeading) {
    using Entry = forms::frmMultiple::Entry;
    forms::frmMultiple& m = open();
    click(*m.chkdays[2]);
    click(m.cmdSubmitDays);
    ui::TextBox& average = m.box(0, Entry::TownOfPub);
    click(average);
    ASSERT_EQ(p.app.focused(), &average);
    QWidget* box = window->widgetOf(average);
    QWidget* heading = window->widgetOf(m.control<ui::Label>("lblTownHead", 0));
    QScrollBar* bar = canvas->verticalScrollBar();
    // Down until the box has gone above the window.
    for (int i = 0; i < 40 && box->mapTo(canvas->viewport(), QPoint(0, box->height())).y() > 0; ++i)
        turnWheel(canvas->viewport(), QPoint(canvas->viewport()->width() - 4, 200), -1);
    vlmtest::settle();
    ASSERT_LE(box->mapTo(canvas->viewport(), QPoint(0, box->height())).y(), 0) << bar->value();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    EXPECT_EQ(average.text(), "5");
    EXPECT_TRUE(until([&] { return wholeInSight(box, box->rect()) && wholeInSight(heading, heading->rect()); }))
        << "heading at " << heading->mapTo(canvas->viewport(), QPoint(0, 0)).y();
    expectNothingShownUnderTheScrollButtons(m, "typed in");
    screenshot("frmMultiple-typed-with-its-heading.png");
    close(m);
}

// Down the whole form and back with the wheel: at every notch what shows of
// the panels stays clear of the four buttons at the top left.
TEST_F(MultipleScrolled, TheWheelNeverBringsAPanelUnderTheScrollButtons) {
    forms::frmMultiple& m = open();
    QScrollBar* bar = canvas->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the form fits its window";
    const QPoint at(canvas->viewport()->width() - 4, canvas->viewport()->height() / 2);
    for (int notch = 1; notch < 60 && bar->value() < bar->maximum(); ++notch) {
        const int before = bar->value();
        turnWheel(canvas->viewport(), at, -1);
        ASSERT_TRUE(until([&] { return bar->value() > before; }));
        expectNothingShownUnderTheScrollButtons(m, "down, at " + std::to_string(bar->value()));
        if (notch == 2) screenshot("frmMultiple-wheel-two-notches.png");
    }
    EXPECT_EQ(bar->value(), bar->maximum());
    while (bar->value() > 0) {
        const int before = bar->value();
        turnWheel(canvas->viewport(), at, 1);
        ASSERT_TRUE(until([&] { return bar->value() < before; }));
        if (bar->value() > 0) expectNothingShownUnderTheScrollButtons(m, "up, at " + std::to_string(bar->value()));
    }
    // Back at the top, the heading beside the buttons shows as the plan has it.
    QWidget* heading = window->widgetOf(m.control<ui::Label>("lblHeading"));
    EXPECT_TRUE(wholeInSight(heading, heading->rect()));
    // The buttons' own steps move the panels, and the window's bar with them.
    for (int step = 1; step <= 3; ++step) {
        t::click(m.Command2);
        ASSERT_TRUE(until([&] { return bar->value() >= step * 500 / 15; })) << step;
        expectNothingShownUnderTheScrollButtons(m, "after Down " + std::to_string(step));
    }
    close(m);
}

// Up and Down step from where the form stands, whatever scrolled it there:
// after the wheel or the window's bar, Up takes the form a step (500 twips)
// up and Down a step down again, and Up goes on to the top of the form, where
// the panels stand as the plan has them.
TEST_F(MultipleScrolled, UpAndDownStepFromWhereTheWheelOrTheBarLeftTheForm) {
    forms::frmMultiple& m = open();
    QScrollBar* bar = canvas->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 200) << "the form fits its window";
    const int step = 500 / 15;
    const ui::Control& first = m.control<ui::Control>("Frame1", 0);
    const QPoint at(canvas->viewport()->width() - 4, canvas->viewport()->height() / 2);
    const struct {
        const char* how;
        std::function<void()> scroll;
    } ways[] = {
        {"the wheel", [&] { turnWheel(canvas->viewport(), at, -3); }},
        {"the bar", [&] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); }},
        {"the wheel after Down", [&] {
             t::click(m.Command2);
             turnWheel(canvas->viewport(), at, -2);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        ASSERT_EQ(bar->value(), 0);
        way.scroll();
        ASSERT_TRUE(until([&] { return bar->value() > 3 * step; }));
        vlmtest::settle();
        const int there = bar->value();
        click(m.Command1);
        EXPECT_TRUE(until([&] { return std::abs(bar->value() - (there - step)) <= 1; }))
            << "Up from " << there << " went to " << bar->value();
        expectNothingShownUnderTheScrollButtons(m, std::string("after Up from ") + way.how);
        click(m.Command2);
        EXPECT_TRUE(until([&] { return std::abs(bar->value() - there) <= 1; }))
            << "Down went to " << bar->value() << ", not back to " << there;
        // Shift+U, the Up key, where no text is typed.
        QTest::keyClick(window->widgetOf(m.Command1), Qt::Key_U, Qt::ShiftModifier);
        EXPECT_TRUE(until([&] { return std::abs(bar->value() - (there - step)) <= 1; }))
            << "Shift+U from " << there << " went to " << bar->value();
        for (int press = 0; press < 40 && bar->value() > 0; ++press) click(m.Command1);
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(first.top(), first.designTop());
    }
    close(m);
}

// A window behind stays where the member left it. With the focus in the town
// grid or a copies box of Section II and the form scrolled by the wheel to
// its top, where neither shows, the Yellow Form chosen in the menu opens the
// certificate dialog over it; neither that, nor Ctrl+Tab to the form and
// back, nor the dialog's closing moves the form, and the focus is where it was.
TEST_F(MultipleScrolled, AWindowBehindStaysWhereTheMemberLeftIt) {
    forms::frmMultiple& m = open();
    multitest::sectionOne(m);
    multitest::openSectionII(m, p.dialogs);
    ui::Form& main = *p.app.mainForm();
    QScrollBar* bar = canvas->verticalScrollBar();
    const QPoint at(canvas->viewport()->width() - 4, canvas->viewport()->height() / 2);
    const struct {
        const char* what;
        ui::Control& control;
    } focused[] = {{"the town grid", m.MSFlexGrid2},
                   {"a copies box", m.box(0, forms::frmMultiple::Entry::Section2)}};
    for (const auto& f : focused) {
        SCOPED_TRACE(f.what);
        QWidget* w = window->widgetOf(f.control);
        ASSERT_TRUE(f.control.effectivelyEnabled());
        click(f.control);
        ASSERT_EQ(p.app.focused(), &f.control);
        EXPECT_TRUE(until([&] { return wholeInSight(w, w->rect()); })) << "a click brings it into sight";
        // The wheel up to the top of the form: the control is out of sight.
        for (int notch = 0; notch < 60 && bar->value() > 0; ++notch)
            turnWheel(canvas->viewport(), at, 1);
        ASSERT_TRUE(until([&] { return bar->value() == 0; }));

        vlmtest::settle();
        ASSERT_EQ(bar->value(), 0) << "the form stays where the wheel left it";
        ASSERT_FALSE(wholeInSight(w, w->rect()));
        const int left = bar->value();
        auto stays = [&](const char* when) {
            vlmtest::settle();
            EXPECT_EQ(bar->value(), left) << when;
        };

        // No browser on the installation's PATH, a folder of its own: the dialog says so as it loads.
        p.dialogs.expect("Application could not find Internet Explorer. So you won't be able to view the reports. "
                         "You can take the report files from the output directory specified by you and view it some "
                         "where else",
                         "Internet Explorer", ui::Icon::Information);
        window->actionOf(main.control<ui::Menu>("mnuyellowfrm"))->trigger();
        auto* dialog = dynamic_cast<shell::frmAcceptVals*>(p.app.loadedForm("frmAcceptVals"));
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(until([&] { return window->subWindowOf(*dialog)->isVisible(); }));
        ASSERT_EQ(p.app.activeForm(), dialog);
        stays("when the certificate dialog opened");
        screenshot((std::string("frmMultiple-behind-the-certificate-dialog-") + (&f == focused ? "grid" : "box") + ".png").c_str());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_TRUE(until([&] { return p.app.activeForm() == &m; }));
        stays("when Ctrl+Tab brought the form back");
        EXPECT_EQ(p.app.focused(), &f.control);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_TRUE(until([&] { return p.app.activeForm() == dialog; }));
        stays("when Ctrl+Tab went to the dialog again");

        p.dialogs.expect("Do you really want to exit", "Exit", ui::Icon::None, ui::Answer::OK);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_TRUE(until([&] { return !p.app.loadedForm("frmAcceptVals") && p.app.activeForm() == &m; }));
        stays("when the dialog closed");
        EXPECT_EQ(p.app.focused(), &f.control);
        EXPECT_TRUE(until([&] { return QApplication::focusWidget() == window->widgetOf(f.control); }));
        stays("once the focus was back");
    }
    close(m);
}

}  // namespace
