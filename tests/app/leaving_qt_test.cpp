// Leaving a control in real widgets: a list only entered lets Ctrl+F4 and the
// close box close its form without a word, a check that refuses as the
// member clicks elsewhere keeps the keyboard in the control it refused, and a
// refusal about a form out of sight brings it back in front.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <string>

#include "leaving_on_screen.h"

namespace {

using apptest::LeavingOnScreen;

// The auditor list entered with a click, still on its prompt: Ctrl+F4 and the
// close box close the certificate, and the main window's close box ends the
// program from page 1 (closed by its own buttons only), with no check at all.
TEST_F(LeavingOnScreen, AListOnlyEnteredLetsItsFormClose) {
    enum class Way { CtrlF4, CloseBox, MainCloseBox };
    const struct {
        const char* form;
        Way way;
    } cases[] = {{"frmYellow", Way::CtrlF4}, {"frmYellow", Way::CloseBox}, {"FRMNP1", Way::MainCloseBox}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + (c.way == Way::CtrlF4     ? ", Ctrl+F4"
                                            : c.way == Way::CloseBox ? ", its close box"
                                                                     : ", the main window's close box"));
        const bool newspaper = c.form == std::string("FRMNP1");
        p.openThroughLauncher(newspaper ? "1003" : "1001", newspaper ? "Lucknow" : "Pune");
        ui::Form& f = form(c.form);
        ASSERT_TRUE(until([&] { return f.visible(); }));
        auto& auditors = f.control<ui::ComboBox>("cmbPrinterName");
        click(auditors);
        ASSERT_TRUE(until([&] { return p.app.focused() == &auditors; }));
        boxes.boxes.clear();
        switch (c.way) {
        case Way::CtrlF4: QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier); break;
        case Way::CloseBox: window->subWindowOf(f)->close(); break;
        case Way::MainCloseBox: window->close(); break;
        }
        if (c.way == Way::MainCloseBox) {
            EXPECT_TRUE(until([&] { return p.app.ended(); })) << "the program ends";
            EXPECT_EQ(boxes.formsAsked("Do you really want to exit the Application?").size(), boxes.boxes.size())
                << "no check: " << boxes.boxes.back().first;
        } else {
            EXPECT_TRUE(until([&] { return p.app.loadedForm(c.form) == nullptr; })) << "closed";
            EXPECT_TRUE(boxes.boxes.empty()) << "no check: " << boxes.boxes.front().first;
        }
    }
}

// A click into another box of page 1 while the auditor list still shows its
// prompt: the list refuses ("Please select Auditor"), and the keyboard stays
// in the list, where the form keeps the member.
TEST_F(LeavingOnScreen, ACheckThatRefusesKeepsTheKeyboardInItsControl) {
    p.openThroughLauncher("1003", "Lucknow");
    ui::Form& page1 = form("FRMNP1");
    ASSERT_TRUE(until([&] { return page1.visible(); }));
    auto& auditors = page1.control<ui::ComboBox>("cmbPrinterName");
    click(auditors);
    ASSERT_TRUE(until([&] { return p.app.focused() == &auditors; }));
    boxes.boxes.clear();
    click(page1.control<ui::TextBox>("txt_RNI"));
    ASSERT_TRUE(until([&] { return !boxes.boxes.empty(); }));
    EXPECT_EQ(boxes.boxes.front().first, "Please select Auditor");
    EXPECT_EQ(p.app.focused(), &auditors);
    QWidget* list = window->widgetOf(auditors);
    EXPECT_TRUE(until([&] {
        QWidget* at = QApplication::focusWidget();
        return at && (at == list || list->isAncestorOf(at));
    })) << "the keyboard back in the list";
}

// The auditor list of the periodical's certificate put back on its prompt and
// a click on Price refused ("Please select Auditor"), the member back in the
// list: Ctrl+F4, the close box and the main window's close box do not show the
// refusal again but ask about the form, and No lets it go.
TEST_F(LeavingOnScreen, ARefusalSeenOnALeaveIsNotShownAgainByTheClosing) {
    enum class Way { CtrlF4, CloseBox, MainCloseBox };  // the program's end last
    for (const Way way : {Way::CtrlF4, Way::CloseBox, Way::MainCloseBox}) {
        SCOPED_TRACE(way == Way::CtrlF4 ? "Ctrl+F4" : way == Way::CloseBox ? "its close box" : "the main window's");
        p.openThroughLauncher("1001", "Pune");
        ui::Form& f = form("frmYellow");
        ASSERT_TRUE(until([&] { return f.visible(); }));
        auto& price = f.control<ui::TextBox>("txtPrice");
        auto& auditors = f.control<ui::ComboBox>("cmbPrinterName");
        ui::testing::type(price, "25");
        ui::testing::choose(auditors, "Kapoor Iyer and Co - Mumbai");
        ui::testing::leave(auditors);
        ui::testing::choose(auditors, "Select an Auditor");
        ASSERT_TRUE(until([&] { return p.app.focused() == &auditors; }));
        boxes.boxes.clear();
        click(price);
        ASSERT_TRUE(until([&] { return !boxes.boxes.empty(); }));
        EXPECT_EQ(boxes.boxes.front().first, "Please select Auditor");
        ASSERT_TRUE(until([&] { return p.app.focused() == &auditors; })) << "back in the list";
        boxes.reply = ui::Answer::No;
        boxes.boxes.clear();
        switch (way) {
        case Way::CtrlF4: QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier); break;
        case Way::CloseBox: window->subWindowOf(f)->close(); break;
        case Way::MainCloseBox: window->close(); break;
        }
        if (way == Way::MainCloseBox) EXPECT_TRUE(until([&] { return p.app.ended(); })) << "the program ends";
        else EXPECT_TRUE(until([&] { return p.app.loadedForm("frmYellow") == nullptr; })) << "closed on No";
        EXPECT_EQ(boxes.formsAsked("Please select Auditor").size(), 0u) << "not shown again";
        EXPECT_EQ(boxes.formsAsked("Do you want to save the form"), std::vector<std::string>{"frmYellow"});
        boxes.reply = ui::Answer::Yes;
    }
}

// A day of the multiple-days form clicked, then Space on it: the form shows
// what it opened with, and Ctrl+F4 closes it with nothing asked or written.
// Clicked only, Ctrl+F4 asks.
TEST_F(LeavingOnScreen, ADayClickedThenSpaceIsNoChangeAndCtrlF4AsksNothing) {
    for (const bool putBack : {true, false}) dayClickedThenCtrlF4(putBack);
}

// The periodical's certificate owing its auditor list's check, minimised or
// left behind the average form of another return maximised in front: the
// exit (the main window's close box), its own close box on its bar, or
// another periodical opened shows the refusal with the certificate back in
// sight and active, and leaves it so, as the member last had it, the keyboard
// in its list.
using apptest::RefusalOnScreen;
TEST_P(RefusalOnScreen, ARefusalBringsItsFormBackInFront) { refusedOutOfSight(GetParam()); }

INSTANTIATE_TEST_SUITE_P(OutOfSight, RefusalOnScreen,
                         ::testing::Values(apptest::OutOfSight{apptest::Away::Minimised, apptest::Way::MainCloseBox},
                                           apptest::OutOfSight{apptest::Away::Minimised, apptest::Way::ItsCloseBox},
                                           apptest::OutOfSight{apptest::Away::Minimised, apptest::Way::HandOver},
                                           apptest::OutOfSight{apptest::Away::BehindAMaximisedForm,
                                                               apptest::Way::MainCloseBox}),
                         [](const auto& info) { return apptest::nameOf(info.param); });

}  // namespace
