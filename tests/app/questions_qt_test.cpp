// "Do you want to save the form" on the whole program's screen, in real
// widgets: Esc and the box's close button leave it up with the typing kept,
// the member's Yes or No then acts, and the form it asks about stands in front
// of the member while it is up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/closing/facsimile.h"
#include "forms/common/held_return.h"
#include "qtview/dialogs.h"
#include "support/onscreen.h"
#include "whole_program.h"

namespace {

namespace t = ui::testing;

const char* const kSaveQuestion = "Do you want to save the form";

using Act = std::function<void(QMessageBox&)>;

// Acts on the boxes as they come up, one action each, in turn.
void onBoxes(std::shared_ptr<std::deque<Act>> acts) {
    if (acts->empty()) return;
    vlmtest::onNextModal([acts](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr) << "a box";
        Act act = std::move(acts->front());
        acts->pop_front();
        act(*box);
        onBoxes(acts);
    });
}
void onBoxes(std::vector<Act> acts) { onBoxes(std::make_shared<std::deque<Act>>(acts.begin(), acts.end())); }

// What the question showed and what Esc and its close button did to it.
struct Asked {
    std::string text, activeForm;
    bool inFrontOnScreen = false;  // the form's window the active one of the workspace
    bool upAfterEsc = false, upAfterClose = false;
};

class Questions : public vlmtest::OnScreen {
protected:
    apptest::WholeProgram p;
    qtview::QtDialogs boxes;

    void SetUp() override {
        openWindow(p.app, 1600, 1000);
        boxes.setParent(window.get());
        p.app.setDialogs(boxes);
    }
    void TearDown() override {
        p.app.setDialogs(p.dialogs);
        OnScreen::TearDown();
    }

    ui::Form& form(const std::string& name) { return *p.app.formByName(name); }


    // The question: what it shows, then Esc, then its close button, then
    // `whileUp` (the box still up), then `answer`.
    Act question(Asked& asked, QMessageBox::StandardButton answer, std::function<void()> whileUp = {}) {
        return [this, &asked, answer, whileUp](QMessageBox& box) {
            asked.text = box.text().toStdString();
            if (const ui::Form* f = p.app.activeForm()) {
                asked.activeForm = f->name();
                asked.inFrontOnScreen = window->mdiArea()->activeSubWindow() == window->subWindowOf(*f) &&
                                        window->subWindowOf(*f)->isVisible();
            }
            if (const char* shots = std::getenv("VLM_SCREENSHOTS")) {
                static int shot = 0;
                const QString name = QString(shots) + "/question" + QString::number(shot++);
                window->grab().save(name + "-window.png");
                box.grab().save(name + "-box.png");
            }
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && box.isAncestorOf(focus) ? focus : &box, Qt::Key_Escape);
            asked.upAfterEsc = box.isVisible();
            box.close();
            asked.upAfterClose = box.isVisible();
            if (whileUp) whileUp();
            if (QAbstractButton* b = box.button(answer)) b->click();
        };
    }
    static Act ok() {
        return [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); };
    }
};

// The newspaper road: the order typed, then the same return opened again
// through the launcher. The question about the order comes with the order in
// front; Esc and the close button leave it up; Yes saves the order and the
// road shows it again as typed, No gives back the order as last saved.
TEST_F(Questions, TheReopeningQuestionIsAnsweredOnlyByItsButtonsWithTheOrderInFront) {
    for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "Yes" : "No");
        p.openThroughLauncher("1005", "Kolkata", "Sunday");
        ui::Form& page1 = form("FRMNP1");
        ASSERT_TRUE(page1.visible());
        // The pages and the order are restored from page 1's record on: it is saved.
        t::type(page1.control<ui::TextBox>("txt_RNI"), "WBBEN/1");
        ASSERT_TRUE(dynamic_cast<forms::common::HoldsReturn&>(page1).saveHeldWork());
        ui::Form& order = form("facsimile");
        p.app.dispatch([&] { order.show(); });
        vlmtest::settle();
        type(order.control<ui::TextBox>("repName"), answer == QMessageBox::Yes ? "Asha Sen" : "Ravi Das");
        // The member goes back to page 1; the order waits hidden.
        p.app.dispatch([&] { order.hide(); });

        Asked asked;
        std::vector<Act> acts{question(asked, answer)};
        if (answer == QMessageBox::Yes) acts.push_back(ok());  // "Partial Save completed"
        onBoxes(acts);
        p.openThroughLauncher("1005", "Kolkata", "Sunday");
        vlmtest::settle();
        EXPECT_EQ(asked.text, kSaveQuestion);
        EXPECT_TRUE(asked.upAfterEsc) << "Esc answered the question";
        EXPECT_TRUE(asked.upAfterClose) << "the close button answered the question";
        EXPECT_EQ(asked.activeForm, "facsimile");
        EXPECT_TRUE(asked.inFrontOnScreen);
        ui::Form& again = form("facsimile");
        EXPECT_FALSE(again.visible()) << "the order stays out of sight: the road goes on with page 1";
        // Yes saved the first typing; No then gave it back over the second.
        EXPECT_EQ(again.control<ui::TextBox>("repName").text(), "Asha Sen");
    }
}

// A form's close box: frmavg with typing not saved asks as it closes; Esc and
// the close button of the box leave it up and the form open with the typing,
// and then No closes it, or Yes saves it first.
TEST_F(Questions, AFormsClosingQuestionIsAnsweredOnlyByItsButtons) {
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "Yes" : "No");
        ui::Form* avg = forms::common::handOverReturn(
            form("frmavg"), forms::common::WhiteHeader{"1001", "July-December 2026", "Pune", "1", p.browser()});
        ASSERT_NE(avg, nullptr);
        p.app.dispatch([&] { avg->show(); });
        vlmtest::settle();
        auto& days = avg->control<ui::TextBox>("txtpubdays");
        type(days, "12");

        Asked asked;
        bool openWithTyping = false;
        std::vector<Act> acts{question(asked, answer, [&] {
            openWithTyping = p.app.isLoaded(*avg) && avg->visible() && days.text() == "12";
        })};
        if (answer == QMessageBox::Yes) acts.push_back(ok());  // "Partial Save completed"
        onBoxes(acts);
        window->subWindowOf(*avg)->close();
        vlmtest::settle();
        EXPECT_EQ(asked.text, kSaveQuestion);
        EXPECT_TRUE(asked.upAfterEsc) << "Esc answered the question";
        EXPECT_TRUE(asked.upAfterClose) << "the close button answered the question";
        EXPECT_TRUE(openWithTyping) << "the form with its typing stays while the question is up";
        EXPECT_EQ(asked.activeForm, "frmavg");
        EXPECT_FALSE(p.app.isLoaded(*avg)) << "the answer closes the form";

        // Opened again: what Yes saved comes back; No saved nothing.
        avg = forms::common::handOverReturn(
            form("frmavg"), forms::common::WhiteHeader{"1001", "July-December 2026", "Pune", "1", p.browser()});
        ASSERT_NE(avg, nullptr);
        // A restore reminds the member of Section II.
        if (answer == QMessageBox::Yes) onBoxes({ok()});
        p.app.dispatch([&] { avg->show(); });
        EXPECT_EQ(avg->control<ui::TextBox>("txtpubdays").text(), answer == QMessageBox::Yes ? "12" : "");
    }
}

// Ctrl+F4 closes the active form as its close box does: the order typed
// ("Clerk" as the official) asks with the order in front, and Yes writes it
// before the order goes.
TEST_F(Questions, CtrlF4AsksAboutTheTypingAsTheCloseBoxDoes) {
    p.openThroughLauncher("1001", "Pune");
    auto& order = dynamic_cast<forms::facsimile&>(form("facsimile"));
    p.app.dispatch([&] { order.show(); });
    vlmtest::settle();
    const std::string record = order.RecordPath();
    type(order.repName, "Clerk");

    Asked asked;
    onBoxes({question(asked, QMessageBox::Yes), ok()});  // then "Partial Save completed"
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_F4, Qt::ControlModifier);
    vlmtest::settle();
    EXPECT_EQ(asked.text, kSaveQuestion);
    EXPECT_EQ(asked.activeForm, "facsimile");
    EXPECT_TRUE(asked.inFrontOnScreen);
    EXPECT_EQ(p.app.loadedForm("facsimile"), nullptr) << "the answer closes the order";
    EXPECT_NE(vlmtest::readBytes(record).find("Clerk"), std::string::npos) << "Yes wrote the order";
}

}  // namespace
