// The multiple-days White Form in a window smaller than its plan, in real
// widgets (offscreen): Tab into a grid brings the grid and its current cell
// into sight, a save leaves the grids' current cells where the member left
// them, and the wheel never brings a panel under the scroll buttons.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "forms/white/frmMultiple.h"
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

}  // namespace
