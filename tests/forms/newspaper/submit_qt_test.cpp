// Submit on page 7-1 in real widgets on the offscreen platform: page 1 typed
// into its widgets, a net realisation row typed and added on page 7-1, Submit
// pressed with the mouse; the question shown in the program's own message box,
// photographed over the page and answered Yes with the mouse; a screenshot
// while the PDF copy's message is open, the progress ended before it; then the
// record written and the facsimile copies order form shown.
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>

#include "newspaper_test_util.h"
#include "qtview/dialogs.h"
#include "support/onscreen.h"

namespace newspapertest {
namespace {

// Boxes checked against the script, with a look at the screen when one opens;
// the box with the text `onScreen` is shown as the program shows it, and the
// answer is whatever is pressed in it.
class WatchingDialogs : public t::ScriptedDialogs {
public:
    std::function<void(const std::string& text)> onBox;
    std::string onScreen;
    qtview::QtDialogs screen;
    ui::Answer msgBox(const std::string& text, ui::Buttons b, Icon i, const std::string& title) override {
        if (onBox) onBox(text);
        const ui::Answer scripted = t::ScriptedDialogs::msgBox(text, b, i, title);
        return text == onScreen ? screen.msgBox(text, b, i, title) : scripted;
    }
};

class SubmitOnScreen : public vlmtest::OnScreen {
protected:
    Program p;
    WatchingDialogs dialogs;

    void SetUp() override {
        // The same installation, run with boxes that can be watched.
        p.appPtr = std::make_unique<ui::Application>(p.program, dialogs);
        shell::registerForms(p.app());
        forms::registerClosingForms(p.app());
        forms::registerNewspaperForms(p.app());
        openWindow(p.app(), 1280, 900);
        dialogs.screen.setParent(window.get());
    }

    // Once the next modal box is open: the window with the box over it saved
    // as `name`, then the box's `button` pressed with the mouse.
    void photographNextBoxAndPress(const char* name, QMessageBox::StandardButton button, bool& done) {
        vlmtest::onNextModal([this, name, button, &done](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) return ADD_FAILURE() << "the box open is no message box";
            QPixmap shot = window->grab();
            const QPixmap boxShot = box->grab();
            QPainter painter(&shot);
            const QPoint at((shot.width() - boxShot.width()) / 2, (shot.height() - boxShot.height()) / 2);
            painter.fillRect(QRect(at, boxShot.size()).adjusted(-1, -1, 1, 1), Qt::black);  // its frame
            painter.drawPixmap(at, boxShot);
            painter.end();
            EXPECT_TRUE(shot.save(QStringLiteral(VLM_TEST_OUTPUT_DIR "/") + QString::fromUtf8(name)));
            QAbstractButton* press = box->button(button);
            if (!press) return ADD_FAILURE() << "the box has no such button";
            QTest::mouseClick(press, Qt::LeftButton);
            done = true;
        });
    }
};

TEST_F(SubmitOnScreen, SubmitPressedOnPage71WithTheProgressOnScreen) {
    FRMNP1& one = p.openThroughLauncher();
    t::choose(one.cmbPrinterName, "Kapoor Iyer and Co - Pune");
    one.VScroll1.setValue(6300);
    for (int r = 0; r < 6; ++r) {
        type(*one.txt7[r], "30000");
        type(*one.txt8[r], "30");
    }
    click(one.pb_calculate);
    ASSERT_EQ(one.lbl_total.caption(), "1000");

    FRMNP71& last = p.page71();
    p.app().dispatch([&] { last.show(); });
    const char* row[17] = {"5.00", "1.50", "3.50", "12", "24", "20", "45", "1500", "60",
                           "110",  "95",   "4.6",  "12", "0.055", "0.66", "1.32", "1.10"};
    for (int i = 0; i < 17; ++i) type(*last.boxes[i], row[i]);
    click(last.pb_add1);
    ASSERT_EQ(last.listview1.count(), 1);

    // By the time the PDF copy's message is open the documents are written: the
    // progress message is gone, the timer stands still and the bar shows the work done.
    const std::string key = one.FileKey();
    const std::string pdf = p.out + "/" + key + "NPYellow.pdf";
    bool looked = false;
    dialogs.onBox = [&](const std::string& text) {
        if (text != "Print file saved as " + pdf) return;
        looked = true;
        auto* message = qobject_cast<QLabel*>(window->widgetOf(last.lblMesg));
        auto* bar = qobject_cast<QProgressBar*>(window->widgetOf(last.ProgressBar1));
        ASSERT_TRUE(message && bar);
        EXPECT_FALSE(message->isVisible());
        EXPECT_FALSE(last.Timer1.running());
        EXPECT_EQ(bar->value(), bar->maximum());
        EXPECT_EQ(last.lblPercent.caption(), "100%");
        screenshot("FRMNP71-submit.png");
    };
    // The question on screen, answered Yes there.
    dialogs.onScreen = "Do you want to SAVE";
    bool asked = false;
    photographNextBoxAndPress("FRMNP71-question.png", QMessageBox::Yes, asked);
    dialogs.expect("Do you want to SAVE", "prjVLM", Icon::None, ui::Answer::No);  // not what decides
    dialogs.expect("Print file saved as " + pdf, "prjVLM", Icon::None);
    dialogs.expect("Procesing Complete!", "prjVLM", Icon::None);
    click(last.pb_submit);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(looked);

    EXPECT_TRUE(fs::exists(p.out + "/" + key + "NPyellow.htm"));
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_EQ(p.app().loadedForm("FRMNP71"), nullptr);
    ASSERT_TRUE(p.shown("facsimile"));
    EXPECT_TRUE(window->subWindowOf(t::loaded(p.app(), "facsimile"))->isVisible());
    screenshot("FRMNP71-submitted.png");
}

}  // namespace
}  // namespace newspapertest
