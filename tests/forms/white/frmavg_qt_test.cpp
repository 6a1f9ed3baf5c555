// The walk of a whole average White Form return once more, in real widgets on
// the offscreen platform: keys and clicks go into the widgets, the documents
// come out as in the headless walk, and a screenshot shows Section II.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <optional>

#include "frmavg_test_util.h"
#include "forms/white/frmMultiple.h"
#include "qtview/mainwindow.h"
#include "shell/register.h"
#include "support/focusshown.h"
#include "support/onscreen.h"

namespace {

using namespace avgtest;


const std::string kKey = "1001July-December 2026Pune";

class AvgOnScreen : public vlmtest::OnScreen {
protected:
    Program p;
    ui::Form* main = nullptr;

    void SetUp() override {
        shell::registerForms(p.app);
        openWindow(p.app);
        main = p.app.formByName("frmMainmdi");
    }

    template <class W>
    W* widget(const ui::Control& c) {
        auto* w = qobject_cast<W*>(window->widgetOf(c));
        EXPECT_NE(w, nullptr) << c.fullName();
        return w;
    }
    // Picks an item of a drop-down list as the popup does.
    void pick(const ui::ComboBox& list, const QString& item) {
        auto* combo = widget<QComboBox>(list);
        const int i = combo->findText(item);
        ASSERT_GE(i, 0) << list.fullName() << " has no " << item.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
        EXPECT_EQ(list.text(), item.toStdString());
    }
    void tab(const ui::Control& c) { QTest::keyClick(window->widgetOf(c), Qt::Key_Tab); }
    void clickCell(const ui::Grid& g, int row, int col) {
        auto* table = widget<QTableWidget>(g);
        // The fixed rows stand in the table's header, above its rows.
        const QRect cell = table->visualRect(table->model()->index(row - g.fixedRows(), col));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(g.row(), row);
    }

    // The White Form menu, then certificate number and password in the
    // certificate dialog; the dialog, or nullptr when the menu opened none.
    ui::Form* unlockThroughTheMenu(const char* cert, const char* password) {
        window->actionOf(main->control<ui::Menu>("mnuwhitefrm"))->trigger();
        ui::Form* dialog = p.app.loadedForm("frmAcceptVals");
        if (!dialog) return nullptr;
        type(dialog->control<ui::TextBox>("txtCertNum"), cert);
        click(dialog->control<ui::CommandButton>("cmdSubmit"));
        type(dialog->control<ui::TextBox>("txtPwd"), password);
        click(dialog->control<ui::CommandButton>("cmdSubmit"));
        return dialog;
    }
    void submitSectionI(forms::frmavg& f) {
        type(f.txtpubdays, "26");
        type(f.txtAvgCircForPubTown, "1000");
        type(f.txtAvgCircForState, "500");
        click(f.cmdTownOfPubSubmit);
    }
    void addOtherState(forms::frmavg& f, const QString& zone, const QString& state, const QString& value) {
        pick(f.cmbSelectZone, zone);
        tab(f.cmbSelectZone);  // leaving the zone list fills the states
        pick(f.cmbSelectState, state);
        type(f.txtAvgCircForOtherStates, value);
        click(f.cmdSubmitForOtherStates);
    }
    void pickTown(forms::frmavg& f, const QString& state, const QString& district, const QString& town) {
        pick(f.cmbSec2State, state);
        tab(f.cmbSec2State);
        pick(f.cmbSec2District, district);
        tab(f.cmbSec2District);
        pick(f.cmbSec2Town, town);
    }
    void addTown(forms::frmavg& f, const QString& state, const QString& district, const QString& town,
                 const QString& value) {
        pickTown(f, state, district, town);
        type(f.txtSec2AvgCirc, value);
        click(f.cmdAddSec2);
    }
    void editTown(forms::frmavg& f, const std::string& town, const QString& value) {
        clickCell(f.MSFlexGrid2, townRow(f, town), 3);
        p.dialogs.expect(Answer::Yes);
        click(f.cmdEditSec2);
        type(f.txtEditSec2, value);
        click(f.cmdEditSec2);
    }
};

TEST_F(AvgOnScreen, AWholeReturnInRealWidgets) {
    // A browser of our own, found when the certificate dialog loads.
    const std::string bin = p.folder.path() + "/bin";
    standInBrowser(bin);
    auto path = std::make_optional<ScopedEnv>("PATH", bin);

    // The White Form menu, the certificate dialog.
    ASSERT_NE(unlockThroughTheMenu("1001", "GreenAcre@JD26"), nullptr);
    forms::frmavg* shown = p.loaded();
    ASSERT_NE(shown, nullptr);
    forms::frmavg& f = *shown;
    QMdiSubWindow* sub = window->subWindowOf(f);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(widget<QLabel>(f.lblPubName)->text(), "Green Acre Monthly");

    // Section I.
    submitSectionI(f);
    EXPECT_EQ(widget<QLabel>(f.lblavgpdcir)->text(), "1500");
    EXPECT_FALSE(widget<QLineEdit>(f.txtpubdays)->isEnabled());
    addOtherState(f, "Southern Zone", "Karnataka", "300");
    addOtherState(f, "Western Zone", "Gujarat", "200");
    addOtherState(f, "Southern Zone", "Kerala", "50");
    EXPECT_EQ(widget<QLabel>(f.lblTotal)->text(), "2050");
    EXPECT_EQ(widget<QTableWidget>(f.MSFlexGrid1)->item(1, 0)->text(), "Gujarat");

    // Section II.
    p.dialogs.expect(Answer::Yes);
    click(f.cmdSectionII);
    EXPECT_TRUE(widget<QTableWidget>(f.MSFlexGrid3)->isEnabled());
    addTown(f, "Maharashtra", "Pune", "Pune", "1000");
    addTown(f, "Maharashtra", "Pune", "Baramati", "300");
    addTown(f, "Maharashtra", "Mumbai City", "Mumbai", "150");
    pickTown(f, "Maharashtra", "Thane", "Thane");
    type(f.txtSec2AvgCirc, "120");
    p.dialogs.expect("You cannot enter value more than 50", "Values", Icon::Information);
    click(f.cmdAddSec2);
    addTown(f, "Maharashtra", "Pune", "Other Places", "50");
    editTown(f, "Baramati", "270");
    editTown(f, "Other Places", "80");
    addTown(f, "Karnataka", "Mysuru", "Mysuru", "250");
    addTown(f, "Karnataka", "Mysuru", "Other Places", "50");
    clickCell(f.MSFlexGrid2, f.MSFlexGrid2.rows() - 2, 0);
    p.dialogs.expect(Answer::Yes);
    click(f.cmdDelSec2);
    EXPECT_EQ(widget<QTableWidget>(f.MSFlexGrid3)->item(1, 3)->text(), "50");
    EXPECT_EQ(widget<QTableWidget>(f.MSFlexGrid2)->item(4, 2)->text(), "Mysuru");
    screenshot("frmavg-section2.png");

    // The district total, from the label.
    p.dialogs.expectInput("pune");
    p.dialogs.expect("The total of values entered for pune district is 1350", "District Total", Icon::None);
    click(f.lblDistrictTotal);

    // Final Submit.
    p.dialogs.expect(Answer::OK);   // the other states' differences
    p.dialogs.expect(Answer::Yes);  // submit
    p.dialogs.expect(Answer::No);   // view
    click(f.cmdFinalSubmit);
    EXPECT_EQ(p.loaded(), nullptr);
    path.reset();
    EXPECT_EQ(readBytes(p.output(kKey + "AvgToPrint.htm")), readBytes(fixturePath("walk_AvgToPrint.htm")));
    EXPECT_EQ(readBytes(p.output(kKey + "Avg.htm")), readBytes(fixturePath("walk_Avg.htm")));
    EXPECT_EQ(pdfText(p.output(kKey + "AvgToPrint.pdf")), readBytes(fixturePath("walk_pdf.txt")));
}

// At the size of a desktop screen: captions whole, a form larger than the screen scrolled.
TEST_F(AvgOnScreen, ThePublicationNameShowsWholeAtTheDesktopSize) {
    window->resize(1600, 1000);
    forms::frmavg& f = p.open(Return{"1004", "8", "Indore"});
    vlmtest::settle();
    auto* name = widget<QLabel>(f.lblPubName);
    EXPECT_EQ(name->text(), "Village Lantern Weekly");
    EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(name->text()), name->contentsRect().width());
    screenshot("frmavg-1004.png");
}

// Twelve figures at the limit of a box and a half: both totals show their
// sum whole, and the captions beside them stay whole.
TEST_F(AvgOnScreen, TheTotalsAtTheBoxesLimitsShowWhole) {
    window->resize(1600, 1000);
    forms::frmavg& f = p.open();
    vlmtest::settle();
    const std::string max = "999999999999999";
    avgtest::submitSectionI(f, "26", max, max);
    for (const char* s : {"Andhra Pradesh", "Karnataka", "Kerala", "Tamil Nadu", "Telangana"})
        avgtest::addOtherState(f, "Southern Zone", s, max);
    for (const char* s : {"Bangladesh", "Bhutan", "Nepal", "Singapore", "Sri Lanka"})
        avgtest::addOtherState(f, "Outside India Zone", s, max);
    avgtest::addOtherState(f, "Western Zone", "Goa", "0.5");
    for (const ui::Label* total : {&f.lblavgpdcir, &f.lblTotal}) {
        auto* shown = widget<QLabel>(*total);
        EXPECT_SOON_EQ(shown->text(), QString("11999999999999988.5"));
        EXPECT_LE(QFontMetrics(shown->font()).horizontalAdvance(shown->text()), shown->contentsRect().width())
            << total->name();
    }
    expectCaptionsWholeAndApart(f, [&](const ui::Control& c, const QRect&) {
        return c.container() == f.find("Frame1", 1) || c.container() == f.find("Frame1", 5);
    });
    screenshot("frmavg-totals-at-the-limits.png");
    p.dialogs.expect(Answer::No);  // save on closing
    p.app.dispatch([&] { t::close(f); });
}

// The form's own scroll bar moves nothing: the wheel over the form scrolls the
// window, so the member reaches the whole form with the mouse (in a window
// smaller than the form).
TEST_F(AvgOnScreen, TheWheelOverTheFormScrollsItsWindow) {
    window->resize(1100, 600);
    forms::frmavg& f = p.open(Return{"1004", "8", "Indore"});
    vlmtest::settle();
    auto* canvas = window->subWindowOf(f)->findChild<QScrollArea*>();
    ASSERT_NE(canvas, nullptr);
    QScrollBar* bar = canvas->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the form fits its window";
    auto* own = widget<QScrollBar>(f.control<ui::ScrollBar>("VScroll1"));
    const int ownBefore = own->value();
    QWidget* label = window->widgetOf(f.lblPubName);
    const QPoint before = label->mapTo(canvas, QPoint(0, 0));
    for (int i = 0; i < 3; ++i) {
        const QPoint at(label->width() / 2, label->height() / 2);
        QWheelEvent wheel(at, label->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(label, &wheel);
    }
    EXPECT_GT(bar->value(), 0);
    EXPECT_LT(label->mapTo(canvas, QPoint(0, 0)).y(), before.y()) << "the content did not move";
    EXPECT_EQ(own->value(), ownBefore);
    expectNothingShownUnderTheScrollButtons(f, "after three notches");
    screenshot("frmavg-wheel.png");
}

// The four scroll buttons stand still on screen; the panels move, whether the
// form fits its window or the window scrolls it.
class ScrollButtonsOnScreen : public AvgOnScreen {
protected:
    const char* names[4] = {"Command1", "Command2", "Command3", "Command4"};
    std::vector<QPoint> buttonsOnScreen(const ui::Form& f) {
        std::vector<QPoint> at;
        for (const char* n : names) at.push_back(window->widgetOf(f.control<ui::Control>(n))->mapToGlobal(QPoint()));
        return at;
    }
    int panelOnScreen(const ui::Form& f, int i) {
        return window->widgetOf(f.control<ui::Control>("Frame1", i))->mapToGlobal(QPoint()).y();
    }
};

TEST_F(ScrollButtonsOnScreen, MaximisedDownAndShiftDMoveThePanels) {
    window->resize(1600, 1000);
    forms::frmavg& f = p.open(Return{"1004", "8", "Indore"});
    window->subWindowOf(f)->showMaximized();
    vlmtest::settle();
    const std::vector<QPoint> buttons = buttonsOnScreen(f);
    const int panel = panelOnScreen(f, 1);
    click(f.Command2);
    vlmtest::settle();
    EXPECT_EQ(buttonsOnScreen(f), buttons) << "Down";
    EXPECT_NEAR(panelOnScreen(f, 1), panel - 500 / 15, 1) << "Down";
    for (int i = 0; i < 10; ++i) QTest::keyClick(window->widgetOf(f.Command2), Qt::Key_D, Qt::ShiftModifier);
    vlmtest::settle();
    ASSERT_EQ(f.find("Frame1", 1)->top(), 1440 - 11 * 500);
    EXPECT_EQ(buttonsOnScreen(f), buttons) << "Shift+D";
    EXPECT_NEAR(panelOnScreen(f, 1), panel - 11 * 500 / 15, 1) << "Shift+D";
    screenshot("frmavg-maximised-scrolled.png");
    for (int i = 0; i < 11; ++i) click(f.Command1);
    vlmtest::settle();
    EXPECT_EQ(buttonsOnScreen(f), buttons) << "Up";
    EXPECT_EQ(panelOnScreen(f, 1), panel) << "Up";

    // Scrolled in a smaller window, then maximised and restored: the panels stay where they were.
    QMdiSubWindow* sub = window->subWindowOf(f);
    sub->showNormal();
    sub->resize(900, 500);
    vlmtest::settle();
    for (int i = 0; i < 3; ++i) click(f.Command2);
    for (bool maximised : {true, false}) {
        if (maximised) sub->showMaximized();
        else sub->showNormal();
        vlmtest::settle();
        EXPECT_EQ(f.find("Frame1", 1)->top(), 1440 - 3 * 500) << maximised;
    }
}

// The focus going to a control below the window scrolls the window to it, and
// the scroll buttons stay where they stand; Left and Right from there keep the
// member's place.
TEST_F(ScrollButtonsOnScreen, TheFocusBelowTheWindowAndASidewaysStep) {
    window->resize(1100, 450);
    forms::frmavg& f = p.open(Return{"1004", "8", "Indore"});
    vlmtest::settle();
    auto* canvas = window->subWindowOf(f)->findChild<QScrollArea*>();
    ASSERT_NE(canvas, nullptr);
    const std::vector<QPoint> buttons = buttonsOnScreen(f);
    auto& clear = f.control<ui::CommandButton>("cmdClearAll");
    ui::testing::focus(clear);
    vlmtest::settle();
    QWidget* w = window->widgetOf(clear);
    ASSERT_GT(canvas->verticalScrollBar()->value(), 0) << "the window did not scroll";
    EXPECT_TRUE(canvas->viewport()->rect().contains(QRect(w->mapTo(canvas->viewport(), QPoint()), w->size())));
    EXPECT_EQ(buttonsOnScreen(f), buttons);
    screenshot("frmavg-focus-below.png");

    const QPoint place = w->mapToGlobal(QPoint());
    click(f.Command4);
    vlmtest::settle();
    EXPECT_EQ(w->mapToGlobal(QPoint()), place + QPoint(500 / 15, 0)) << "Right";
    EXPECT_EQ(buttonsOnScreen(f), buttons) << "Right";
    click(f.Command3);
    vlmtest::settle();
    EXPECT_EQ(w->mapToGlobal(QPoint()), place) << "Left";
    EXPECT_EQ(buttonsOnScreen(f), buttons) << "Left";
}

// Maximising and restoring the window leave the keyboard focus in the box that
// has it: one box shows the text cursor, and typing goes there.
TEST_F(AvgOnScreen, MaximisingKeepsTheFocusInTheBox) {
    window->resize(1600, 1000);
    forms::frmavg& f = p.open(Return{"1004", "8", "Indore"});
    QMdiSubWindow* sub = window->subWindowOf(f);
    sub->showNormal();
    vlmtest::settle();
    click(f.txtAvgCircForState);
    QWidget* box = window->widgetOf(f.txtAvgCircForState);
    ASSERT_EQ(QApplication::focusWidget(), box);
    vlmtest::FocusShown shown(sub);
    for (bool maximised : {true, false, true}) {
        if (maximised) sub->showMaximized();
        else sub->showNormal();
        vlmtest::settle();
        EXPECT_EQ(QApplication::focusWidget(), box) << maximised;
        EXPECT_TRUE(f.txtAvgCircForState.hasFocus()) << maximised;
        for (QObject* w : shown.showing())
            EXPECT_TRUE(w == box || (w->isWidgetType() && static_cast<QWidget*>(w)->isAncestorOf(box)))
                << maximised << ": " << w->objectName().toStdString() << " shows the focus too";
    }
    QTest::keyClicks(QApplication::focusWidget(), "75");
    EXPECT_EQ(f.txtAvgCircForState.text(), "75");
}

TEST_F(AvgOnScreen, TheMultipleDaysFormScrollsToItsSectionIIButton) {
    window->resize(1600, 1000);
    auto& m = avgtest::showKolkataDayWise(p.app);
    vlmtest::settle();
    auto* canvas = window->subWindowOf(m)->findChild<QScrollArea*>();
    ASSERT_NE(canvas, nullptr);
    QWidget* button = window->widgetOf(m.control<ui::CommandButton>("cmdSectionII"));
    ASSERT_NE(button, nullptr);
    auto inView = [&] {
        const QRect r(button->mapTo(canvas->viewport(), QPoint(0, 0)), button->size());
        return canvas->viewport()->rect().contains(r);
    };
    // The plan runs below the window: the wheel over the form scrolls it until
    // the button is near the top (or the canvas at its end).
    QScrollBar* bar = canvas->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    auto nearTop = [&] { return button->mapTo(canvas->viewport(), QPoint(0, 0)).y() < canvas->viewport()->height() / 3; };
    for (int i = 0; i < 40 && !nearTop() && bar->value() < bar->maximum(); ++i) {
        const QPoint at(canvas->viewport()->width() - 4, canvas->viewport()->height() / 2);
        QWheelEvent wheel(at, canvas->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(canvas->viewport(), &wheel);
    }
    EXPECT_GT(bar->value(), 0);
    EXPECT_TRUE(inView());
    screenshot("frmMultiple-section2-button.png");
}

// Another return through the certificate dialog in real widgets while the form
// holds typed entries: the question, then a fresh form under the new header in
// the window the view shows and activates.
TEST_F(AvgOnScreen, AnotherReturnThroughTheDialogShowsAFreshFormUnderItsHeader) {
    const std::string bin = p.folder.path() + "/bin";
    standInBrowser(bin);
    ScopedEnv path("PATH", bin);
    window->resize(1600, 1000);
    forms::frmavg& earlier = p.open(kPune);
    submitSectionI(earlier);

    p.dialogs.expect("Please select Edition", "prjVLM", Icon::None);
    ui::Form* dialog = unlockThroughTheMenu("1003", "Meridian@JD26");
    ASSERT_NE(dialog, nullptr);
    // An option takes a click on its circle or its caption.
    for (ui::Control* o : dialog->elements("opt"))
        if (static_cast<ui::OptionButton*>(o)->caption() == "Lucknow")
            QTest::mouseClick(window->widgetOf(*o), Qt::LeftButton, {}, QPoint(8, window->widgetOf(*o)->height() / 2));
    p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::No);
    click(dialog->control<ui::CommandButton>("cmdSubmit"));

    forms::frmavg* shown = p.loaded();
    ASSERT_NE(shown, nullptr);
    forms::frmavg& f = *shown;
    QMdiSubWindow* sub = window->subWindowOf(f);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(window->findChild<QMdiArea*>()->activeSubWindow(), sub);
    EXPECT_EQ(widget<QLabel>(f.lblCertNum)->text(), "1003");
    EXPECT_EQ(widget<QLabel>(f.lblTownName)->text(), "Lucknow");
    EXPECT_EQ(widget<QLabel>(f.lblPubName)->text(), "Morning Meridian");
    EXPECT_EQ(widget<QLabel>(f.lblavgpdcir)->text(), "0");
    EXPECT_EQ(widget<QLineEdit>(f.txtAvgCircForPubTown)->text(), "");
    EXPECT_TRUE(f.txtpubdays.enabled());
    EXPECT_TRUE(widget<QLineEdit>(f.txtpubdays)->isEnabled());
    screenshot("frmavg-another-return.png");
}

}  // namespace
