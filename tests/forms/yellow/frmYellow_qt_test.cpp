// The periodical's certificate in real widgets on the offscreen platform,
// after the launcher: every caption whole, no control over another, a line
// added through the widgets, the months of items 6 to 8 typed and left, and
// screenshots of the top, of items 6 to 8 and of the grids.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "frmYellow_submit_util.h"
#include "frmYellow_test_util.h"
#include "support/onscreen.h"
#include "support/paintwatch.h"

namespace {

using namespace yellowtest;

// The program and the window that shows it. The window opens before each test body, so a form
// opened with p.open() has widgets to look up through window->widgetOf, and a test can compare the
// form's control with its widget.
class YellowOnScreen : public vlmtest::OnScreen {
protected:
    Program p;

    void SetUp() override { openWindow(p.app); }
};

// The caption a label or button shows, without its access-key marks.
QString shownText(QWidget* w) {
    // A label's text is taken as it stands and a button's loses each ampersand. Any other widget
    // gives an empty string, which the caption check takes as nothing to measure.
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().remove(QLatin1Char('&'));
    return {};
}

// Walks over the form's controls once to collect the visible ones and measure their captions, then
// compares the collected controls in pairs. Widths and heights of captions come from the widgets
// in pixels, while the overlap check uses the controls' own coordinates.
TEST_F(YellowOnScreen, EveryCaptionIsWholeAndNoControlLiesOverAnother) {
    auto& f = p.open();
    std::vector<const ui::Control*> shown;
    for (const ui::Control* c : f.controls()) {
        QWidget* w = window->widgetOf(*c);
        // A control skipped here is left out of both checks. One that only lacks a caption is
        // already in the list when the loop moves on, so text boxes and grids still count as
        // things that may lie over another.
        if (!w || !c->visible() || c->kind() == ui::Kind::Timer) continue;
        shown.push_back(c);
        const QString text = shownText(w);
        if (text.isEmpty()) continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && l->wordWrap()) {
            // The rectangle has the label's width but is far taller than it, so the text wraps as
            // it would in the label and the height that comes back is what the caption needs, not
            // what it was given.
            const QRect need = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 10000),
                                                             Qt::TextWordWrap, text);
            EXPECT_LE(need.height(), l->height()) << c->fullName() << ": " << text.toStdString();
        } else {
            // A button needs room for its border beside the text, so 8 pixels are added. A caption
            // 92 pixels wide needs a button of at least 100, but a plain label of 92 is enough.
            const int margin = qobject_cast<QAbstractButton*>(w) ? 8 : 0;
            EXPECT_LE(w->fontMetrics().horizontalAdvance(text) + margin, w->width())
                << c->fullName() << ": " << text.toStdString();
        }
    }
    // The inner loop starts after the outer index, so each pair is compared once and no control is
    // compared with itself.
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const ui::Control &a = *shown[i], &b = *shown[j];
            // Positions count from the container's corner, so two controls in different containers
            // can have the same numbers without touching on screen.
            if (a.container() != b.container()) continue;
            // Two rectangles are apart if one ends where the other begins or earlier, in either
            // direction. Edges that only touch pass: a control at 0 with width 100 and a neighbour
            // at 100 give 100 <= 100.
            const bool apart = a.left() + a.width() <= b.left() || b.left() + b.width() <= a.left() ||
                               a.top() + a.height() <= b.top() || b.top() + b.height() <= a.top();
            EXPECT_TRUE(apart) << a.fullName() << " lies over " << b.fullName();
        }
    // The panels stay inside the picture box.
    for (const ui::Control* panel : f.array<ui::Control>("Frame1"))
        EXPECT_LE(panel->top() + panel->height(), f.Picture1.height()) << panel->fullName();
    screenshot("frmYellow-top.png");
}

TEST_F(YellowOnScreen, ALineAddedThroughTheWidgets) {
    auto& f = p.open();
    // The entry boxes of item 9 are lower on the form. The steps down are clicks on the form's own
    // button, so the widgets used next are reached the way a member reaches them.
    for (int i = 0; i < 34; ++i) click(f.Command2);  // down to item 9
    type(f.txtDirectSub, "10.5");
    type(f.txtSubThruAgents, "2.5");
    type(f.txtCommision, "10");
    click(f.cmdAdd);
    type(f.txtSubThruAgents, "3");
    type(f.txtCommision, "20");
    click(f.cmdAdd);
    EXPECT_EQ(dataRows(f.MSFlexGrid1), (Strings{"2.5|10", "3|20"}));
    // The total is rounded to the even whole number after each step, not once at the end: 10.5
    // gives 10, 10 + 2.5 = 12.5 gives 12, and 12 + 3 gives 15. The plain sum would be 16.
    EXPECT_EQ(f.txtTotSubCopy.caption(), "15");
    EXPECT_TRUE(f.unsavedWork());
    screenshot("frmYellow-item9.png");
}

TEST_F(YellowOnScreen, AnAccessKeySharedBySevenAddButtonsMovesTheFocusAndAddsNothing) {
    auto& f = p.open();
    for (int i = 0; i < 34; ++i) click(f.Command2);  // down to item 9
    type(f.txtSubThruAgents, "2.5");
    type(f.txtCommision, "10");
    // The focused widget is looked up at each call, so the second press starts from the button the
    // first one reached. A widget fixed beforehand would send both presses from the same place.
    auto altA = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier); };
    altA();
    EXPECT_EQ(p.app.focused(), &f.cmdAdd);
    EXPECT_EQ(QApplication::focusWidget(), window->widgetOf(f.cmdAdd));
    altA();
    EXPECT_EQ(p.app.focused(), &f.cmdJointAdd);
    EXPECT_EQ(QApplication::focusWidget(), window->widgetOf(f.cmdJointAdd));
    // Two rows are the headings and the empty last row, the state of a grid without lines. With
    // the entry still in its box and no dialog shown, this proves that neither button was pressed.
    EXPECT_EQ(f.MSFlexGrid1.rows(), 2);
    EXPECT_EQ(f.txtSubThruAgents.text(), "2.5");
    EXPECT_TRUE(p.dialogs.boxes().empty());
    screenshot("frmYellow-alt-a-twice.png");
}

// 11A restored with four lines: its headings stand above the rows and the first line is in sight.
TEST_F(YellowOnScreen, ARestoredGridShowsItsHeadingsAndFirstRow) {
    // The saved set has to be complete on disk before p.open(), which restores the form from it.
    // Each file is a copy of the fixture, and only the two that describe the grids are changed.
    for (const char* suffix : {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                               "Gridvals.txt", "List.txt", "checkbox.txt", "dtpicker.txt"}) {
        std::string text = readBytes(fixturePath(std::string("entry_set_") + suffix));
        if (std::string(suffix) == "Grids.txt") {
            // The first number is the row count: 6 rows are the headings, four lines and the empty
            // last row. It must agree with the cells written for Gridvals.txt below.
            const std::string one = "MSFlexGrid2=3=2", four = "MSFlexGrid2=6=2";
            text.replace(text.find(one), one.size(), four);
        } else if (std::string(suffix) == "Gridvals.txt") {
            const std::string from = "MSFlexGrid2=1=0=300\r\nMSFlexGrid2=1=1=40\r\nMSFlexGrid2=2=0=\r\nMSFlexGrid2=2=1=\r\n";
            std::string lines;
            // Rows 1 to 4 hold 100, 200, 300 and 400 copies at 40 each. Row 5 gets empty cells, as
            // the last row of a grid stays blank for the next line.
            for (int r = 1; r <= 5; ++r) {
                lines += "MSFlexGrid2=" + std::to_string(r) + "=0=" + (r < 5 ? std::to_string(100 * r) : "") + "\r\n";
                lines += "MSFlexGrid2=" + std::to_string(r) + "=1=" + (r < 5 ? "40" : "") + "\r\n";
            }
            ASSERT_NE(text.find(from), std::string::npos);
            text.replace(text.find(from), from.size(), lines);
        }
        writeBytes(p.base() + suffix, text);
    }
    auto& f = p.open();
    ASSERT_EQ(f.MSFlexGrid2.rows(), 6);
    ASSERT_EQ(f.MSFlexGrid2.textMatrix(1, 0), "100");
    for (int i = 0; i < 56; ++i) click(f.Command2);  // down to item 11
    auto* table = qobject_cast<QTableWidget*>(window->widgetOf(f.MSFlexGrid2));
    ASSERT_NE(table, nullptr);
    vlmtest::settle();
    QHeaderView* head = table->horizontalHeader();
    EXPECT_TRUE(head->isVisible());
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Copies");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Commission");
    EXPECT_EQ(table->verticalScrollBar()->value(), 0);
    // The table keeps the headings in its header, not in a row, so its item (0, 0) is the grid's
    // cell (1, 0).
    EXPECT_EQ(table->item(0, 0)->text(), "100");
    const QRect first = table->visualItemRect(table->item(0, 0));
    EXPECT_TRUE(table->viewport()->rect().contains(first)) << "the first line shows whole";
    // Three lines show whole below the headings, in 11B's grid too.
    for (ui::Grid* g : {&f.MSFlexGrid2, &f.MSFlexGrid5}) {
        auto* t = qobject_cast<QTableWidget*>(window->widgetOf(*g));
        ASSERT_NE(t, nullptr);
        // The viewport is the area below the headings, so its height can be compared directly with
        // three row heights.
        EXPECT_GE(t->viewport()->height(), 3 * t->verticalHeader()->defaultSectionSize()) << g->name();
    }
    screenshot("frmYellow-restored-11A.png");
    // Scrolled by hand to the last line, the headings stay.
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    EXPECT_TRUE(head->isVisible());
    // The header's top is measured within the table, not the viewport. It equals the frame width
    // only while the headings sit right under the frame, so headings that scrolled away with the
    // rows would fail here.
    EXPECT_EQ(head->mapTo(table, QPoint(0, 0)).y(), table->frameWidth());
}

// A restored auditor list shows what it showed when saved: the auditor chosen,
// or its prompt when none was.
TEST_F(YellowOnScreen, ARestoredAuditorListShowsItsChoiceOrItsPrompt) {
    const struct {
        const char* company;
        const char* city;
        const char* shown;
    } cases[] = {{"", "", "Select an Auditor"}, {"Kapoor Iyer and Co", "Pune", "Kapoor Iyer and Co - Pune"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        for (const char* suffix : {"Labels.txt", "TextBoxes.txt", "CommandButtons.txt", "Frames.txt", "Grids.txt",
                                   "Gridvals.txt", "List.txt", "checkbox.txt", "dtpicker.txt"}) {
            std::string text = readBytes(fixturePath(std::string("entry_set_") + suffix));
            // The saved choice is kept as two labels, firm and city. The first case empties both
            // and so expects the prompt; the second puts back the fixture's own values and expects
            // the firm joined to its city.
            if (std::string(suffix) == "Labels.txt")
                for (const auto& [from, to] : {std::pair<std::string, std::string>{"lblAddAud= =Kapoor Iyer and Co",
                                                                                  std::string("lblAddAud= =") + c.company},
                                               {"lblCityAud= =Pune", std::string("lblCityAud= =") + c.city}}) {
                    ASSERT_NE(text.find(from), std::string::npos);
                    text.replace(text.find(from), from.size(), to);
                }
            writeBytes(p.base() + suffix, text);
        }
        auto& f = p.open();
        auto* list = qobject_cast<QComboBox*>(window->widgetOf(f.cmbPrinterName));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(f.cmbPrinterName.text(), c.shown);
        EXPECT_EQ(list->currentText().toStdString(), c.shown);
        if (!*c.company) screenshot("frmYellow-restored-auditor-prompt.png");
        // The form is unloaded so that the next case opens it again and reads the set written for
        // that case.
        p.app.unload(f);
    }
}

TEST_F(YellowOnScreen, TheMonthsTypedAndLeftThroughTheWidgets) {
    auto& f = p.open();
    for (int i = 0; i < 10; ++i) click(f.Command2);  // down to item 6
    const char* sales[] = {"31000", "28500", "30000", "31000", "30000", "31000"};
    const char* days[] = {"31", "31", "30", "31", "30", "31"};
    for (size_t i = 0; i < 6; ++i) {
        type(*f.txtCycle2[i], sales[i]);
        type(*f.txtNumPubDays2[i], days[i]);
    }
    // A figure with a comma is refused as the box is left, and "0" takes its place.
    type(*f.txtCycle2[1], "1,000");
    // The dialog must be expected before the click, because moving to another box is what runs the
    // check on the one being left.
    p.dialogs.expect("Please do not enter (,)", "prjVLM", ui::Icon::None);
    click(*f.txtCycle2[2]);
    EXPECT_EQ(f.txtCycle2[1]->text(), "0");
    // The refusal clears the days of the same month too, so both boxes are typed again before the
    // averages are worked out.
    EXPECT_EQ(f.txtNumPubDays2[1]->text(), "0");
    EXPECT_TRUE(f.txtCycle2[1]->hasFocus());
    EXPECT_TRUE(window->widgetOf(*f.txtCycle2[1])->hasFocus());
    EXPECT_EQ(qobject_cast<QLineEdit*>(window->widgetOf(*f.txtCycle2[1]))->text(), QStringLiteral("0"));
    type(*f.txtCycle2[1], "28500");
    type(*f.txtNumPubDays2[1], "31");
    click(f.cmdCalcAvgPeriod);
    // Each average is copies divided by days as a whole number: 31000 / 31 = 1000, and 28500 / 31
    // = 919.4 shows as 919.
    EXPECT_EQ(texts(f.txtAvgNetPdSales2), (Strings{"1000", "919", "1000", "1000", "1000", "1000"}));
    // Index 6 follows the six months and holds their sum. The period average divides it by all 184
    // days instead of averaging the six monthly figures.
    EXPECT_EQ(f.txtCycle2[6]->text(), "181500");
    EXPECT_EQ(f.txtAvgforPeriod.caption(), "986");  // 181500 / 184 = 986.4
    EXPECT_TRUE(f.unsavedWork());
    screenshot("frmYellow-items6to8.png");
}

// The statement of item 18 typed into after the wheel took the window away
// from it: the letters go into the box, and the box comes into view with the
// first of them; the wheel alone, and Shift, leave the window where it stands.
TEST_F(YellowOnScreen, TheStatementTypedIntoAfterTheWheelComesIntoView) {
    auto& f = p.open();
    auto& statement = f.txtAreaResponsibilityStatement;
    ASSERT_TRUE(statement.effectivelyEnabled());
    auto* canvas = qobject_cast<QScrollArea*>(window->subWindowOf(f)->widget());
    ASSERT_NE(canvas, nullptr);
    QScrollBar* bar = canvas->verticalScrollBar();
    QWidget* box = window->widgetOf(statement);
    auto inView = [&] { return box->isVisible() && wholeInSight(box, box->rect()); };
    ui::testing::focus(statement);
    ASSERT_SOON(inView());
    // The form must have scrolled down to the statement, or turning the wheel back to the top
    // would prove nothing.
    ASSERT_GT(bar->value(), 0);
    const QPoint at(canvas->viewport()->width() - 4, canvas->viewport()->height() / 2);
    // The limit of 400 turns ends the loop if the wheel has no effect; the check of the bar after
    // it then fails.
    for (int i = 0; i < 400 && bar->value() > 0; ++i) turnWheel(canvas->viewport(), at, 1);
    vlmtest::settle();
    ASSERT_EQ(bar->value(), 0);
    ASSERT_FALSE(inView()) << "the wheel alone leaves the statement where it is";
    // The box keeps the focus while out of sight, which is the state the typing below starts from.
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Shift, Qt::ShiftModifier);
    vlmtest::settle();
    EXPECT_EQ(bar->value(), 0) << "Shift changes nothing";

    QTest::keyClicks(box, "Due");
    EXPECT_EQ(statement.text(), "Due");
    EXPECT_SOON(inView());
    screenshot("frmYellow-statement-typed.png");
}

// Items 10B to 15 with their captions whole, seen on a screen of 1600 by 1000.
class YellowLargeScreen : public vlmtest::OnScreen {
protected:
    Program p;

    void SetUp() override { openWindow(p.app, 1600, 1000); }
};

TEST_F(YellowLargeScreen, TheCaptionsOfItems10To15ReadWhole) {
    auto& f = p.open();
    const std::pair<const char*, const char*> captions[] = {
        {"Label56", "d. Others (to Specify)"},
        {"Label57", "d. Others (to Specify)"},
        {"Label58", "d. Others (to Specify)"},
        {"Label60", "Total Subscription Sales (10[B]a+10[B]b+10[B]c+10[B]d)"},
        {"Label64", "Total Subscription Sales (10[C]a+10[C]b+10[C]c)"},
        {"Label86", "f. Others (to Specify)"},
        {"Label87", "f. Others (to Specify)"},
        {"Label88", "f. Others (to Specify)"},
        {"Label93", "iii) Institutional Subscription (9C)"},
        {"Label94", "iv) Single Copy Sales (11A)"},
        {"Label96", "vi) Institutional Sale copies (13)"},
        {"lblFreeCopies", "15. Free copies. (Copies distributed free of cost to members of staff,advertisers and other "
                          "space-buyers, for which adequate records are maintained.)"},
    };
    for (const auto& [name, caption] : captions) {
        // The caption is checked in the form's control and again in the widget, so a failure tells
        // whether the text was wrong in the form or on its way to the screen.
        EXPECT_EQ(f.control<ui::Label>(name).caption(), caption) << name;
        auto* label = qobject_cast<QLabel*>(window->widgetOf(f.control<ui::Label>(name)));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text().toStdString(), caption) << name;
    }
    for (int i = 0; i < 50; ++i) click(f.Command2);  // items 10B and 10C
    screenshot("frmYellow-items10B-10C.png");
    for (int i = 0; i < 22; ++i) click(f.Command2);  // items 13 to 15
    screenshot("frmYellow-items13-15.png");
}

// The whole return of the fixture, reopened, shown filled and submitted through the widgets.
class YellowSubmittedOnScreen : public vlmtest::OnScreen {
protected:
    // The window must show the program held inside this helper, since its ready() opens the form
    // that the tests click.
    Submitting s;

    void SetUp() override { openWindow(s.p.app); }
};

TEST_F(YellowSubmittedOnScreen, TheFilledFormIsSubmittedThroughItsButton) {
    auto& f = s.ready();
    for (int i = 0; i < 34; ++i) click(f.Command2);
    screenshot("frmYellow-filled-item9.png");
    QWidget* submit = window->widgetOf(f.cmdSubmit);
    ASSERT_NE(submit, nullptr);
    EXPECT_EQ(shownText(submit), QStringLiteral("Submit"));
    // Both dialogs are queued before the click, in the order they appear. Nothing pending
    // afterwards means that both were shown.
    s.expectConfirm(ui::Answer::Yes);
    s.p.dialogs.expect("Processing Complete!", "prjVLM", ui::Icon::None);
    click(f.cmdSubmit);
    EXPECT_FALSE(s.p.dialogs.pending());
    EXPECT_EQ(s.outputs(), (Strings{kBase + "YellowToPrint.htm", kBase + "YellowToPrint.pdf", kBase + "yellow.htm"}));
    // A finished submission closes the certificate and leaves the facsimile form open in its
    // place.
    EXPECT_EQ(s.p.yellow(), nullptr);
    ui::Form* fax = s.p.app.loadedForm("facsimile");
    ASSERT_NE(fax, nullptr);
    EXPECT_TRUE(fax->visible());
    screenshot("frmYellow-submitted.png");
}

// Whether a label shows its caption whole: every line of it, wrapped at its
// width, within the label.
bool shownWhole(const QLabel* l) {
    const QRect room = l->contentsRect();
    const QRect need = l->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, l->text());
    // The width is tested as well as the height, because wrapping at words cannot shorten a single
    // word wider than the label.
    return need.width() <= room.width() && need.height() <= room.height();
}

// At the foot of the form, where Submit stands: a sideways step keeps the
// member's place, and the progress bar and its message, whole, come into sight
// while the submission runs.
TEST_F(YellowSubmittedOnScreen, AtTheFootASidewaysStepKeepsThePlaceAndTheProgressIsInSight) {
    auto& f = s.ready();
    ui::testing::focus(f.cmdSubmit);
    vlmtest::settle();
    auto* canvas = qobject_cast<QScrollArea*>(window->subWindowOf(f)->widget());
    ASSERT_NE(canvas, nullptr);
    auto inSight = [&](QWidget* w) {
        // The widget's corner is translated to the viewport's coordinates and its full rectangle
        // must fit inside, so a widget partly scrolled out does not count as in sight.
        return w->isVisible() && canvas->viewport()->rect().contains(QRect(w->mapTo(canvas->viewport(), QPoint()), w->size()));
    };
    QWidget* submit = window->widgetOf(f.cmdSubmit);
    ASSERT_TRUE(inSight(submit));
    const QPoint place = submit->mapToGlobal(QPoint());
    const int bar = canvas->verticalScrollBar()->value();
    // The form must stand well down its length, so that a jump back to the top would show as a
    // change of the bar.
    ASSERT_GT(bar, 1000);
    QTest::keyClick(submit, Qt::Key_R, Qt::AltModifier);
    vlmtest::settle();
    // The step is a whole-number division, 500 / 15 = 33 pixels to the right, with no vertical
    // movement.
    EXPECT_EQ(submit->mapToGlobal(QPoint()), place + QPoint(500 / 15, 0)) << "Alt+R";
    EXPECT_EQ(canvas->verticalScrollBar()->value(), bar) << "Alt+R";
    screenshot("frmYellow-foot-right.png");
    QTest::keyClick(window->widgetOf(f.Command4), Qt::Key_L, Qt::AltModifier);
    vlmtest::settle();
    EXPECT_EQ(submit->mapToGlobal(QPoint()), place) << "Alt+L";
    EXPECT_EQ(canvas->verticalScrollBar()->value(), bar) << "Alt+L";

    auto* progress = qobject_cast<QProgressBar*>(window->widgetOf(f.ProgressBar1));
    ASSERT_NE(progress, nullptr);
    // The bar painted while the work runs, with its message, both in sight.
    auto* message = qobject_cast<QLabel*>(window->widgetOf(f.lblMesg));
    ASSERT_NE(message, nullptr);
    int painted = 0, seen = 0;
    // The check runs at each paint of the bar, while the submission is under way, because looking
    // only after the click would miss a bar that was out of sight during the work.
    vlmtest::PaintWatch watch([&] {
        ++painted;
        if (inSight(progress) && inSight(message) && shownWhole(message)) ++seen;
    });
    progress->installEventFilter(&watch);
    s.expectConfirm(ui::Answer::Yes);
    s.p.dialogs.expect("Processing Complete!", "prjVLM", ui::Icon::None);
    click(f.cmdSubmit);
    EXPECT_FALSE(s.p.dialogs.pending());
    // Without this the comparison below would pass with 0 equal to 0 if the bar was never painted.
    EXPECT_GT(painted, 0) << "the progress was never painted";
    EXPECT_EQ(seen, painted) << "the progress out of sight, or its message cut";
    // Zero-width spaces are taken out before comparing, since they do not show on screen and are
    // no part of the wording.
    EXPECT_EQ(message->text().remove(QChar(0x200B)).toStdString(), "Please Wait...Process is going on");
}

}  // namespace
