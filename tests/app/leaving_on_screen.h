#pragma once
// Leaving a control in real widgets, with the whole program's window: the
// fixture and the walks shared by the programs that run on the offscreen
// platform and on the member's X11 desktop (xcb), where each key goes through
// the X server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSize>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/white/frmMultiple.h"
#include "support/keyboard.h"
#include "support/onscreen.h"
#include "ui/testing/testing.h"
#include "whole_program.h"

namespace apptest {

// How the periodical's certificate went out of sight, and the way out that
// meets its check.
enum class Away { Minimised, BehindAMaximisedForm };
enum class Way { MainCloseBox, ItsCloseBox, HandOver };
struct OutOfSight {
    Away away;
    Way way;
};
inline std::string nameOf(const OutOfSight& o) {
    return std::string(o.away == Away::Minimised ? "Minimised" : "BehindAMaximisedForm") + "_" +
           (o.way == Way::MainCloseBox ? "MainCloseBox" : o.way == Way::ItsCloseBox ? "ItsCloseBox" : "HandOver");
}
inline void PrintTo(const OutOfSight& o, std::ostream* os) { *os << nameOf(o); }

class LeavingOnScreen : public vlmtest::OnScreen {
protected:
    // Answers each box at once and keeps it; `onBox` looks at the screen
    // while a box is up.
    struct Boxes : YesToAll {
        std::function<void(const std::string& text)> onBox;
        ui::Answer msgBox(const std::string& text, ui::Buttons buttons, ui::Icon icon,
                          const std::string& title) override {
            if (onBox) onBox(text);
            return YesToAll::msgBox(text, buttons, icon, title);
        }
    };
    RoadProgram p;
    Boxes boxes;

    // The program's window: as large as the desktop leaves it.
    virtual QSize windowSize() const { return {1600, 1000}; }
    void SetUp() override {
        const QSize size = windowSize();
        openWindow(p.app, size.width(), size.height());
        boxes.app = &p.app;
        p.app.setDialogs(boxes);
    }
    void TearDown() override {
        p.app.setDialogs(p.dialogs);
        OnScreen::TearDown();
    }
    ui::Form& form(const std::string& name) { return *p.app.formByName(name); }
    // A key as the member presses it (through the X server under xcb).
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        vlmtest::pressKey(window.get(), key, modifiers);
    }
    // Whether the keyboard is in the control's widget.
    bool keyboardIn(const ui::Control& c) const {
        QWidget* w = window->widgetOf(c);
        QWidget* at = QApplication::focusWidget();
        return w && at && (at == w || w->isAncestorOf(at));
    }
    // Whether the member sees the middle of the control: no window covers it.
    bool inSight(const ui::Control& c) const {
        QWidget* w = window->widgetOf(c);
        if (!w || !w->isVisible()) return false;
        QWidget* top = QApplication::widgetAt(w->mapToGlobal(w->rect().center()));
        return top && (top == w || w->isAncestorOf(top));
    }

    // A day of the multiple-days form clicked, then Space on it when `putBack`:
    // the form shows what it opened with, and Ctrl+F4 closes it with nothing
    // asked or written. Clicked only, Ctrl+F4 asks.
    void dayClickedThenCtrlF4(bool putBack) {
        SCOPED_TRACE(putBack ? "clicked, then Space" : "clicked");
        p.app.dispatch([&] { form("frmMainmdi").show(); });
        auto& multiple = dynamic_cast<forms::frmMultiple&>(p.white("frmMultiple", "1005", "Kolkata", "9"));
        ASSERT_TRUE(until([&] { return multiple.visible(); }));
        ui::CheckBox& sunday = *multiple.chkdays[2];
        ASSERT_EQ(sunday.caption(), "Sunday");
        click(sunday);
        ASSERT_TRUE(until([&] { return sunday.value() == 1 && p.app.focused() == &sunday && keyboardIn(sunday); }));
        if (putBack) {
            press(Qt::Key_Space);
            ASSERT_TRUE(until([&] { return sunday.value() == 0; }));
        }
        const auto before = p.files();
        boxes.boxes.clear();
        boxes.reply = ui::Answer::No;
        press(Qt::Key_F4, Qt::ControlModifier);
        EXPECT_TRUE(until([&] { return p.app.loadedForm("frmMultiple") == nullptr; })) << "closed";
        EXPECT_EQ(boxes.formsAsked("Do you want to save the form").size(), putBack ? 0u : 1u);
        EXPECT_EQ(boxes.boxes.size(), putBack ? 0u : 1u) << "nothing else shown";
        EXPECT_TRUE(p.filesAsBefore(before));
        boxes.reply = ui::Answer::Yes;
    }

    // The periodical's certificate of 1001 owing its auditor list's check
    // (an auditor chosen, then the prompt again), put out of sight that way,
    // the average form of 1004 maximised in front and typed in; then that way
    // out. The refusal shows with the certificate in sight and active, and
    // leaves it so, as the member last had it (maximised; normal where it
    // stood behind), the keyboard in its list and the list in sight.
    // Returns the list.
    ui::ComboBox* refusedOutOfSight(OutOfSight o) {
        const Away away = o.away;
        p.openThroughLauncher("1001", "Pune");
        ui::Form& yellow = form("frmYellow");
        if (!until([&] { return yellow.visible(); })) {
            ADD_FAILURE() << "the certificate never showed";
            return nullptr;
        }
        QMdiSubWindow* sub = window->subWindowOf(yellow);
        auto& auditors = yellow.control<ui::ComboBox>("cmbPrinterName");
        ui::testing::choose(auditors, "Kapoor Iyer and Co - Mumbai");
        ui::testing::leave(auditors);
        ui::testing::choose(auditors, "Select an Auditor");
        EXPECT_TRUE(until([&] { return p.app.focused() == &auditors; }));
        const ui::WindowState had =
            away == Away::Minimised ? ui::WindowState::Maximized : ui::WindowState::Normal;
        if (away == Away::Minimised) {
            sub->showMinimized();
            EXPECT_TRUE(until([&] { return yellow.windowState() == ui::WindowState::Minimized; }));
        } else {
            sub->showNormal();
            EXPECT_TRUE(until([&] { return yellow.windowState() == ui::WindowState::Normal; }));
        }
        p.openWhite({"1004", "Lantern@JD26", "Bhopal"});
        ui::Form* white = p.app.loadedForm("frmavg");
        if (!white || !until([&] { return white->visible() && p.app.activeForm() == white; })) {
            ADD_FAILURE() << "the average form never came in front";
            return nullptr;
        }
        EXPECT_TRUE(until([&] { return window->subWindowOf(*white)->isMaximized(); }));
        type(white->control<ui::TextBox>("txtpubdays"), "5");
        vlmtest::settle();
        EXPECT_FALSE(inSight(auditors)) << "out of sight before";

        bool toldInSight = false;
        boxes.onBox = [&](const std::string& text) {
            if (text != "Please select Auditor") return;
            toldInSight = sub->isVisible() && !sub->isMinimized() && window->mdiArea()->activeSubWindow() == sub;
        };
        boxes.boxes.clear();
        switch (o.way) {
        case Way::MainCloseBox: window->close(); break;
        case Way::ItsCloseBox: sub->close(); break;
        case Way::HandOver: p.openYellow({"1002", "Kaleido@JD26", ""}); break;
        }
        EXPECT_TRUE(until([&] { return !boxes.formsAsked("Please select Auditor").empty(); }));
        boxes.onBox = nullptr;
        EXPECT_EQ(boxes.formsAsked("Please select Auditor"), std::vector<std::string>{"frmYellow"});
        EXPECT_EQ(boxes.formsAsked("Do you want to save the form").size(), 0u) << "nothing asked";
        EXPECT_TRUE(toldInSight) << "told with the certificate in sight, in front";
        EXPECT_FALSE(p.app.ended());
        vlmtest::settle();
        EXPECT_TRUE(sub->isVisible());
        EXPECT_FALSE(sub->isMinimized()) << "back from minimised";
        EXPECT_EQ(sub->isMaximized(), had == ui::WindowState::Maximized);
        EXPECT_EQ(yellow.windowState(), had);
        EXPECT_EQ(window->mdiArea()->activeSubWindow(), sub) << "active";
        EXPECT_EQ(p.app.activeForm(), &yellow);
        EXPECT_EQ(p.app.focused(), &auditors);
        EXPECT_TRUE(keyboardIn(auditors)) << "the keyboard in the list";
        EXPECT_TRUE(inSight(auditors)) << "the list in sight, in front of the average form";
        EXPECT_EQ(white->control<ui::TextBox>("txtpubdays").text(), "5");
        return &auditors;
    }
};

// The refusal walk, one program for each way.
class RefusalOnScreen : public LeavingOnScreen, public ::testing::WithParamInterface<OutOfSight> {};

}  // namespace apptest
