// Leaving a control on the member's X11 desktop (xcb on a display of its own,
// a 1024x600 screen, every key sent through the X server and seen to come from
// it): Space on a day put back is no change for Ctrl+F4, and a refusal about a
// form out of sight brings it back in front, where the member's keys reach it.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include "leaving_on_screen.h"

namespace {

using apptest::Away;
using apptest::OutOfSight;
using apptest::Way;

// The program's window as large as the screen.
template <class Base>
class OnDesktop : public Base {
protected:
    QSize windowSize() const override { return {1024, 600}; }
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        Base::SetUp();
    }
};

using LeavingOnDesktop = OnDesktop<apptest::LeavingOnScreen>;
using RefusalOnDesktop = OnDesktop<apptest::RefusalOnScreen>;

TEST_F(LeavingOnDesktop, ADayClickedThenSpaceIsNoChangeAndCtrlF4AsksNothing) {
    const vlmtest::XKeysSeen fromServer;
    for (const bool putBack : {true, false}) dayClickedThenCtrlF4(putBack);
    EXPECT_EQ(fromServer.presses(Qt::Key_Space), 1) << "Space pressed on the X server's keyboard";
    EXPECT_EQ(fromServer.presses(Qt::Key_F4), 2) << "Ctrl+F4 pressed on the X server's keyboard";
}

// The certificate minimised (or behind the average form maximised in front),
// the exit refused: the sub-window stands restored, active and in sight (the
// screen as the X server shows it is kept as a picture), and the member's Down
// key, through the X server, chooses the next auditor in its list; the exit
// then goes on to the question.
TEST_P(RefusalOnDesktop, ARefusalBringsItsFormBackInFrontWhereTheKeysReachIt) {
    ui::ComboBox* auditors = refusedOutOfSight(GetParam());
    ASSERT_NE(auditors, nullptr);
    vlmtest::settle();
    const QString picture =
        QStringLiteral(VLM_TEST_OUTPUT_DIR "/refusal_") + QString::fromStdString(nameOf(GetParam())) + ".png";
    EXPECT_TRUE(window->screen()->grabWindow(0).save(picture)) << picture.toStdString();

    const vlmtest::XKeysSeen fromServer;
    press(Qt::Key_Down);
    EXPECT_EQ(fromServer.presses(Qt::Key_Down), 1) << "Down pressed on the X server's keyboard";
    EXPECT_TRUE(until([&] { return auditors->text() != "Select an Auditor"; })) << "an auditor chosen by the key";
    boxes.reply = ui::Answer::No;
    boxes.boxes.clear();
    window->close();
    EXPECT_TRUE(until([&] { return p.app.ended(); })) << "the exit goes on";
    EXPECT_EQ(boxes.formsAsked("Please select Auditor").size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(OutOfSight, RefusalOnDesktop,
                         ::testing::Values(OutOfSight{Away::Minimised, Way::MainCloseBox},
                                           OutOfSight{Away::BehindAMaximisedForm, Way::MainCloseBox}),
                         [](const auto& info) { return apptest::nameOf(info.param); });

}  // namespace
