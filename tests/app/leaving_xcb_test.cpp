// Leaving a control on the member's X11 desktop (xcb on a display of its own,
// a 1024x600 screen, every key sent through the X server and seen to come from
// it): Space on a day put back is no change for Ctrl+F4, a refusal about a
// form out of sight brings it back in front, where the member's keys reach it,
// and so does a closing stopped by a row typed on a page out of sight, or by
// a save the folder refuses behind another return's window; after a hand-over
// stopped by a row, a certificate typed blind into the next dialog opens its
// own return.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cerrno>

#include "forms/white/frmavg.h"
#include "leaving_on_screen.h"
#include "platform/files_faults.h"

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

// A row typed above page 2's first list and not added, the member back on
// page 1, the main window's close box: Yes to the save question is told about
// the row, page 2 comes in front with the member in the row's box, and a
// figure the member then types, through the X server, goes into that box.
TEST_F(LeavingOnDesktop, AClosingStoppedByARowOnAnotherPagePutsTheKeysInTheRowsBox) {
    const std::string notAdded = "The row typed above the list has not been added yet. Add it, or empty its boxes.";
    p.openThroughLauncher("1003", "Lucknow");
    ui::Form& one = form("FRMNP1");
    ui::Form& two = form("FRMNP2");
    ASSERT_TRUE(until([&] { return one.visible(); }));
    p.app.dispatch([&] {
        two.show();
        one.hide();
    });
    auto& copies = two.control<ui::TextBox>("txt_10_single1");
    ASSERT_TRUE(until([&] { return two.visible() && !one.visible(); }));
    type(copies, "9");
    click(two.control<ui::CommandButton>("pb_back"));
    ASSERT_TRUE(until([&] { return one.visible() && !two.visible(); }));

    boxes.boxes.clear();
    window->close();
    ASSERT_TRUE(until([&] { return !boxes.formsAsked(notAdded).empty(); }));
    EXPECT_EQ(boxes.formsAsked(notAdded), std::vector<std::string>{"FRMNP2"});
    EXPECT_FALSE(p.app.ended());
    EXPECT_TRUE(until([&] { return two.visible() && p.app.focused() == &copies && keyboardIn(copies); }))
        << "the keyboard in the row's box";

    const vlmtest::XKeysSeen fromServer;
    press(Qt::Key_End);
    press(Qt::Key_7);
    EXPECT_EQ(fromServer.presses(Qt::Key_7), 1) << "7 pressed on the X server's keyboard";
    EXPECT_TRUE(until([&] { return copies.text() == "97"; })) << "typed into the row's box: " << copies.text();
    EXPECT_TRUE(two.visible());

    boxes.reply = ui::Answer::No;
    window->close();
    EXPECT_TRUE(until([&] { return p.app.ended(); })) << "the exit goes on";
}

// The average form of 1001 with Kerala and 120 typed above the other states,
// not added; Forms > White Form for 1003 (Jaipur) stops on the row. The row
// added, Forms > White Form again and the member types without looking, each
// key through the X server: "1001", Enter, the password, Enter. The dialog
// opened empty with the keys in its certificate box, so the keys open 1001
// again: nothing reaches the attempt that stopped or answers a question, and
// the form keeps what the member typed.
TEST_F(LeavingOnDesktop, AfterAStoppedHandOverACertificateTypedBlindOpensItsOwnReturn) {
    const std::string notAdded = "The row typed above the list has not been added yet. Add it, or empty its boxes.";
    p.app.dispatch([&] { form("frmMainmdi").show(); });
    auto& f = dynamic_cast<forms::frmavg&>(p.white("frmavg", "1001", "Pune", "1"));
    ASSERT_TRUE(until([&] { return f.visible(); }));
    ui::testing::type(f.txtpubdays, "26");
    ui::testing::type(f.txtAvgCircForPubTown, "1000");
    ui::testing::type(f.txtAvgCircForState, "500");
    ui::testing::click(f.cmdTownOfPubSubmit);
    ui::testing::choose(f.cmbSelectZone, "Southern Zone");
    ui::testing::leave(f.cmbSelectZone);
    ui::testing::choose(f.cmbSelectState, "Kerala");
    ui::testing::type(f.txtAvgCircForOtherStates, "120");

    boxes.boxes.clear();
    p.openWhite({"1003", "Meridian@JD26", "Jaipur"});
    ASSERT_EQ(boxes.formsAsked(notAdded), std::vector<std::string>{"frmavg"});
    ASSERT_EQ(f.lblTownName.caption(), "Pune");
    ui::testing::click(f.cmdSubmitForOtherStates);
    ASSERT_EQ(f.MSFlexGrid1.textMatrix(1, 0), "Kerala");

    boxes.boxes.clear();
    ui::testing::menu(form("frmMainmdi").control<ui::Menu>("mnuwhitefrm"));
    ui::Form* dlg = p.app.loadedForm("frmAcceptVals");
    ASSERT_NE(dlg, nullptr);
    auto& number = dlg->control<ui::TextBox>("txtCertNum");
    ASSERT_TRUE(until([&] { return dlg->visible() && keyboardIn(number); })) << "the keys in the certificate box";
    const vlmtest::XKeysSeen fromServer;
    vlmtest::typeKeys(window.get(), "1001");
    press(Qt::Key_Return);
    ASSERT_TRUE(until([&] { return p.app.loadedForm("frmAcceptVals") == dlg && dlg->visible() &&
                                   keyboardIn(dlg->control<ui::TextBox>("txtPwd")); }))
        << "the keys in the password box";
    vlmtest::typeKeys(window.get(), "GreenAcre@JD26");
    press(Qt::Key_Return);
    EXPECT_EQ(fromServer.presses(Qt::Key_Return), 2) << "Enter pressed on the X server's keyboard";
    EXPECT_TRUE(until([&] { return p.app.loadedForm("frmAcceptVals") == nullptr && p.app.activeForm() == &f; }))
        << "1001 opened again";
    EXPECT_EQ(p.app.loadedForm("frmavg"), &f);
    EXPECT_EQ(f.lblCertNum.caption(), "1001");
    EXPECT_EQ(f.lblTownName.caption(), "Pune");
    EXPECT_EQ(f.txtpubdays.text(), "26") << "no key of the password in the form";
    EXPECT_EQ(f.MSFlexGrid1.textMatrix(1, 0), "Kerala");
    EXPECT_TRUE(f.unsavedWork()) << "nothing dropped";
    EXPECT_EQ(boxes.boxes.size(), 0u) << "nothing asked";
}

// 1003's distribution centres of Lucknow holding a new centre, 1001's average
// form opened and clicked in front of them, the centres' file refused as a file the member
// may not write: the exit's Yes tells of the refusal, and after the box the
// centres stay in front, where a figure the member types, through the X
// server, goes on in the box they typed last.
class SaveRefusedOnDesktop : public LeavingOnDesktop, public ::testing::WithParamInterface<bool> {};

TEST_P(SaveRefusedOnDesktop, TheCentresStayInFrontWhereTheKeysReachThem) {
    const bool fileExit = GetParam();
    p.openYellow({"1003", "Meridian@JD26", "Lucknow"});
    ui::Form& lucknow = form("FRMNP1");
    ASSERT_TRUE(until([&] { return lucknow.visible(); }));
    ui::Form& centres = p.handedOn("frmDistributionCenter", "FRMNP1");
    ui::Form& one = p.white("frmavg", "1001", "Pune", "1");
    ASSERT_TRUE(until([&] { return one.visible(); }));
    ASSERT_EQ(p.app.loadedForm("frmDistributionCenter"), &centres);
    QMdiSubWindow* centresWindow = window->subWindowOf(centres);
    window->mdiArea()->setActiveSubWindow(centresWindow);
    ASSERT_TRUE(until([&] { return p.app.activeForm() == &centres; }));
    auto& copies = centres.control<ui::TextBox>("txtNoOfCopies", 0);
    type(centres.control<ui::TextBox>("txtName", 0), "Hazratganj Depot");
    type(copies, "450");
    window->mdiArea()->setActiveSubWindow(window->subWindowOf(one));
    ASSERT_TRUE(until([&] { return p.app.activeForm() == &one; })) << "1001's average form clicked in front";
    vlmtest::settle();
    EXPECT_FALSE(inSight(copies));

    boxes.boxes.clear();
    {
        const platform::faults::ScopedFault refused([](platform::faults::Step step, const std::string& path) {
            const std::string name = "NPdistcenternp.txt";
            const bool written = step == platform::faults::Step::Journal ||
                                 step == platform::faults::Step::PutInPlace ||
                                 step == platform::faults::Step::WriteInPlace;
            return written && path.size() >= name.size() &&
                           path.compare(path.size() - name.size(), name.size(), name) == 0
                       ? EACCES
                       : 0;
        });
        if (fileExit) ui::testing::menu(form("frmMainmdi").control<ui::Menu>("mnuExit"));
        else window->close();
        ASSERT_TRUE(until([&] { return boxes.boxes.size() >= 3; }));
    }
    EXPECT_EQ(boxes.formsAsked("Do you want to save the form"), std::vector<std::string>{"frmDistributionCenter"});
    EXPECT_EQ(boxes.boxes[2].first.rfind("Error: Permission denied", 0), 0u) << boxes.boxes[2].first;
    EXPECT_FALSE(p.app.ended());
    EXPECT_TRUE(until([&] {
        return p.app.activeForm() == &centres && window->mdiArea()->activeSubWindow() == centresWindow &&
               p.app.focused() == &copies && keyboardIn(copies);
    })) << "the centres in front after the box, the keyboard in the box typed last";
    vlmtest::settle();
    EXPECT_TRUE(inSight(copies)) << "in front of 1001's average form";

    const vlmtest::XKeysSeen fromServer;
    press(Qt::Key_End);
    press(Qt::Key_5);
    EXPECT_EQ(fromServer.presses(Qt::Key_5), 1) << "5 pressed on the X server's keyboard";
    EXPECT_TRUE(until([&] { return copies.text() == "4505"; })) << "typed into the centres: " << copies.text();
    EXPECT_EQ(one.control<ui::TextBox>("txtpubdays").text(), "") << "nothing typed into 1001's average form";

    // The centres then saved by the next exit's Yes.
    boxes.boxes.clear();
    window->close();
    ASSERT_TRUE(until([&] { return p.app.ended(); })) << "the exit goes on";
    const std::string record =
        vlmtest::readBytes(p.input("1003July-December 2026LucknowLucknowDailyAverageNPdistcenternp.txt"));
    EXPECT_NE(record.find("4505"), std::string::npos) << record;
}

INSTANTIATE_TEST_SUITE_P(Exit, SaveRefusedOnDesktop, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "FileExit" : "MainCloseBox"); });

INSTANTIATE_TEST_SUITE_P(OutOfSight, RefusalOnDesktop,
                         ::testing::Values(OutOfSight{Away::Minimised, Way::MainCloseBox},
                                           OutOfSight{Away::BehindAMaximisedForm, Way::MainCloseBox}),
                         [](const auto& info) { return apptest::nameOf(info.param); });

}  // namespace
