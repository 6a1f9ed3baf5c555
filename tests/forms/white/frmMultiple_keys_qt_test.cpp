// The keyboard on the multiple-days White Form in real widgets (offscreen): a
// member who reaches the issue dates types each chosen day's date and tabs on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QDateTimeEdit>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTest>

#include "forms/white/frmMultiple.h"
#include "frmavg_test_util.h"
#include "shell/register.h"
#include "support/onscreen.h"

namespace {

using namespace avgtest;
using Entry = forms::frmMultiple::Entry;

class MultipleOnScreen : public vlmtest::OnScreen {
protected:
    Program p;
    void SetUp() override {
        shell::registerForms(p.app);
        openWindow(p.app, 1600, 1000);
    }

    // Certificate 1005, Kolkata, as the certificate dialog hands it over.
    forms::frmMultiple& open() {
        auto& m = showKolkataDayWise(p.app);
        vlmtest::settle();
        return m;
    }
    void typeRow(forms::frmMultiple& m, Entry e, const std::vector<QString>& values) {
        for (size_t c = 0; c < values.size(); ++c)
            if (!values[c].isEmpty()) type(m.box(static_cast<int>(c), e), values[c]);
    }
    // Sunday alone chosen, its figures submitted: the focus goes to its issue date.
    void sundayOnly(forms::frmMultiple& m) {
        click(*m.chkdays[2]);
        click(m.cmdSubmitDays);
        typeRow(m, Entry::TownOfPub, {"300", "", "300"});
        click(m.cmdTownOfPubSubmit);
        typeRow(m, Entry::PubDays, {"4", "", "4"});
        click(m.cmdSubForNumPubDays);
    }
    // Whether the widget stands wholly in the window's sight.
    bool inSight(const forms::frmMultiple& m, const ui::Control& c) {
        auto* canvas = qobject_cast<QScrollArea*>(window->subWindowOf(m)->widget());
        QWidget* w = window->widgetOf(c);
        return canvas && w && canvas->viewport()->rect().contains(QRect(w->mapTo(canvas->viewport(), QPoint(0, 0)), w->size()));
    }
};

TEST_F(MultipleOnScreen, TabFromTheWeekdayPickerReachesSundayAndSaturday) {
    forms::frmMultiple& m = open();
    for (int day : {1, 2, 8}) click(*m.chkdays[day]);
    click(m.cmdSubmitDays);
    typeRow(m, Entry::TownOfPub, {"500", "400", "300", "", "", "", "", "", "200"});
    click(m.cmdTownOfPubSubmit);
    typeRow(m, Entry::PubDays, {"26", "22", "4", "", "", "", "", "", "4"});
    click(m.cmdSubForNumPubDays);

    // The Submit that had the focus is disabled: the focus goes on to the first issue date.
    const ui::DatePicker* pickers[] = {m.circulation(1).picker, m.circulation(2).picker, m.circulation(8).picker};
    ASSERT_EQ(QApplication::focusWidget(), window->widgetOf(*pickers[0]));
    EXPECT_TRUE(inSight(m, *pickers[0]));
    const char* typed[] = {"01/07/26", "05/07/26", "04/07/26"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(QApplication::focusWidget(), window->widgetOf(*pickers[i])) << i;
        QTest::keyClicks(QApplication::focusWidget(), typed[i]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), window->widgetOf(m.cmdSubmitForDates));
    EXPECT_EQ(p.app.focused(), &m.cmdSubmitForDates);
    EXPECT_TRUE(inSight(m, m.cmdSubmitForDates));
    screenshot("frmMultiple-issue-dates-tabbed.png");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_EQ(m.circulation(1).dateLabel->caption(), "01/07/2026");
    EXPECT_EQ(m.circulation(2).dateLabel->caption(), "05/07/2026");
    EXPECT_EQ(m.circulation(8).dateLabel->caption(), "04/07/2026");
    EXPECT_EQ(m.circulation(3).dateLabel->caption(), "-");
    p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::No);
    p.app.dispatch([&] { t::close(m); });
}

// The issue date typed as a member fills a picker's sections, moving on with
// the arrow keys, is the date the picker shows, the dates Submit takes and the
// partial save keeps.
TEST_F(MultipleOnScreen, AnIssueDateTypedSectionBySectionIsTheDateSubmittedAndSaved) {
    forms::frmMultiple& m = open();
    sundayOnly(m);

    // The focus is in the Sunday picker.
    const ui::DatePicker& sunday = *m.circulation(2).picker;
    auto* edit = qobject_cast<QDateTimeEdit*>(window->widgetOf(sunday));
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, "13");
    EXPECT_EQ(edit->text(), "13/12/2002");
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClicks(edit, "12");
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClicks(edit, "20");
    EXPECT_EQ(edit->text(), "13/12/20");
    screenshot("frmMultiple-issue-date-typing-the-year.png");
    QTest::keyClicks(edit, "26");
    EXPECT_EQ(edit->text(), "13/12/2026");
    EXPECT_EQ(sunday.value(), (platform::DateTime{2026, 12, 13, 0, 0, 0})) << sunday.value().toText();
    screenshot("frmMultiple-issue-date-by-sections.png");

    click(m.cmdSubmitForDates);
    EXPECT_EQ(m.circulation(2).dateLabel->caption(), "13/12/2026");
    EXPECT_EQ(m.circulation(1).dateLabel->caption(), "-");

    p.dialogs.expect("Do You really want to save the form partially?\r\nThis may take several minutes",
                     "Partial Save", Icon::None, Answer::OK);
    p.dialogs.expect("Partial Saving Completed", "Partial Saving", Icon::None);
    click(m.cmdPartialSave);
    const QStringList sets = QDir(QString::fromStdString(p.app.inputFolder())).entryList({"*frmMultipledtpicker.txt"});
    ASSERT_EQ(sets.size(), 1) << sets.join(", ").toStdString();
    QFile set(QString::fromStdString(p.app.inputFolder()) + sets[0]);
    ASSERT_TRUE(set.open(QIODevice::ReadOnly));
    EXPECT_TRUE(set.readAll().contains("dtSunday==2026-12-13 00:00:00\r\n"));
    p.app.dispatch([&] { t::close(m); });
}

// A date refused on the form is edited as a text box edits: Ctrl+Z brings
// back what Ctrl+X took, End and Home go to the ends and Shift with an arrow
// selects one character from there; leaving judges the date again.
TEST_F(MultipleOnScreen, ARefusedIssueDateIsEditedAsTextIs) {
    forms::frmMultiple& m = open();
    sundayOnly(m);
    auto* edit = qobject_cast<QDateTimeEdit*>(window->widgetOf(*m.circulation(2).picker));
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), edit);
    auto* field = edit->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(edit, "31/02/2026");
    const auto refused = [&] {
        p.dialogs.expect("\"31/02/2026\" is not a date. Type the day, month and year as dd/mm/yyyy, or press Esc to "
                         "keep 18/12/2002.",
                         "prjVLM", Icon::Exclamation);
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_FALSE(p.dialogs.pending());
        ASSERT_EQ(QApplication::focusWidget(), edit);
    };
    refused();

    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "//");
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "31/02/2026");

    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(field->selectedText(), "6");
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(field->selectedText(), "3");
    refused();

    // The day selected and typed over is the date taken on leaving.
    QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClicks(edit, "28");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), edit);
    EXPECT_EQ(m.circulation(2).picker->value(), (platform::DateTime{2026, 2, 28, 0, 0, 0}));
    p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::No);
    p.app.dispatch([&] { t::close(m); });
}

}  // namespace

namespace {

// The Average total at the limits of the boxes, in real widgets: the label
// shows it as summed, whole.
TEST_F(MultipleOnScreen, TheAverageTotalAtTheBoxesLimitsShowsWhole) {
    forms::frmMultiple& m = open();
    click(*m.chkdays[1]);
    click(m.cmdSubmitDays);
    const QString max = "999999999999999";
    typeRow(m, Entry::TownOfPub, {max, max});
    click(m.cmdTownOfPubSubmit);
    typeRow(m, Entry::PubDays, {"26", "22"});
    click(m.cmdSubForNumPubDays);
    click(m.cmdSubmitForDates);
    typeRow(m, Entry::StateOfPub, {max, max});
    click(m.cmdSubForStateOfPub);
    for (const char* state : {"Kerala", "Karnataka"}) {
        t::choose(m.cmbSelectZone, "Southern Zone");
        t::leave(m.cmbSelectZone);
        t::choose(m.cmbSelectState, state);
        typeRow(m, Entry::OtherState, {max, max});
        click(m.cmdAddOtherState);
    }
    auto* shown = qobject_cast<QLabel*>(window->widgetOf(m.lblavgpdcir));
    ASSERT_NE(shown, nullptr);
    EXPECT_SOON_EQ(shown->text(), QString("3999999999999996"));
    EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->width());
    screenshot("frmMultiple-total-at-the-limits.png");

    // A state's figure down to the twelfth decimal place; the captions beside stay whole.
    t::choose(m.cmbSelectZone, "Western Zone");
    t::leave(m.cmbSelectZone);
    t::choose(m.cmbSelectState, "Goa");
    typeRow(m, Entry::OtherState, {"0.000000000001", "1"});
    click(m.cmdAddOtherState);
    EXPECT_SOON_EQ(shown->text(), QString("3999999999999996.000000000001"));
    EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->width());
    const QWidget* panel = window->widgetOf(*m.find("Frame1", 2));
    EXPECT_TRUE(panel->rect().contains(QRect(shown->mapTo(panel, QPoint(0, 0)), shown->size())));
    expectCaptionsWholeAndApart(m, [&](const ui::Control& c, const QRect&) { return c.container() == m.find("Frame1", 2); });
    screenshot("frmMultiple-long-total.png");
    p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::No);
    p.app.dispatch([&] { t::close(m); });
}

}  // namespace
