// The walk of a form by Tab and Shift+Tab on the member's X11 desktop (xcb on
// a display of its own, every key sent through the X server and seen to come
// from it): on a 1024x600 screen, the program's window as large as the screen
// and as a panel and a title bar leave it, no label, frame title or button
// caption is left cut at an edge by the program's own scroll.
#include <QScreen>

#include "program_on_screen.h"

namespace {

using apptest::Edges;

class EdgesOnDesktop : public apptest::EdgesOnScreen {};

TEST_P(EdgesOnDesktop, EveryTextAtAnEdgeShowsWholeOrNotAtAllAsTheFocusWalksThePage) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_EQ(window->screen()->size(), QSize(1024, 600));
    const vlmtest::XKeysSeen fromServer;
    walkThePage();
    EXPECT_EQ(fromServer.presses(Qt::Key_Tab), tabs) << "the walk's Tabs pressed on the X server's keyboard";
}

INSTANTIATE_TEST_SUITE_P(SmallScreen, EdgesOnDesktop,
                         ::testing::Values(Edges{"FRMNP1", 1024, 600}, Edges{"FRMNP1", 1024, 560},
                                           Edges{"FRMNP2", 1024, 600}, Edges{"FRMNP2", 1024, 560},
                                           Edges{"frmavg", 1024, 600}, Edges{"frmavg", 1024, 560},
                                           Edges{"frmYellow", 1024, 600}, Edges{"frmYellow", 1024, 560}),
                         [](const ::testing::TestParamInfo<Edges>& info) {
                             return std::string(info.param.form) + "_" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
