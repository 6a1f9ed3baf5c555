// Submit on page 7-1 in real widgets on the offscreen platform: page 1 typed
// into its widgets, a net realisation row typed and added on page 7-1, Submit
// pressed with the mouse and answered Yes; a screenshot of page 7-1 taken while
// the PDF copy's message is open, with the progress message and bar on screen;
// then the record written and the facsimile copies order form shown.
#include <QLabel>
#include <QProgressBar>

#include "newspaper_test_util.h"
#include "support/onscreen.h"

namespace newspapertest {
namespace {

// Boxes answered from the script, with a look at the screen when one opens.
class WatchingDialogs : public t::ScriptedDialogs {
public:
    std::function<void(const std::string& text)> onBox;
    ui::Answer msgBox(const std::string& text, ui::Buttons b, Icon i, const std::string& title) override {
        if (onBox) onBox(text);
        return t::ScriptedDialogs::msgBox(text, b, i, title);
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

    // While the PDF copy's message is open, the page shows the progress of the submission.
    const std::string key = one.FileKey();
    const std::string pdf = p.out + "/" + key + "NPYellow.pdf";
    bool looked = false;
    dialogs.onBox = [&](const std::string& text) {
        if (text != "Print file saved as " + pdf) return;
        looked = true;
        auto* message = qobject_cast<QLabel*>(window->widgetOf(last.lblMesg));
        auto* bar = qobject_cast<QProgressBar*>(window->widgetOf(last.ProgressBar1));
        ASSERT_TRUE(message && bar);
        EXPECT_TRUE(message->isVisible());
        EXPECT_EQ(message->text(), "Please Wait...Process is going on");
        EXPECT_EQ(bar->value() * 100 / bar->maximum(), 10);  // a tenth of the way
        EXPECT_EQ(last.lblPercent.caption(), "10%");
        screenshot("FRMNP71-submit.png");
    };
    dialogs.expect("Do you want to SAVE", "prjVLM", Icon::None, ui::Answer::Yes);
    dialogs.expect("Print file saved as " + pdf, "prjVLM", Icon::None);
    dialogs.expect("Procesing Complete!", "prjVLM", Icon::None);
    click(last.pb_submit);
    EXPECT_TRUE(looked);

    EXPECT_TRUE(fs::exists(p.out + "/" + key + "NPyellow.htm"));
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_EQ(p.app().loadedForm("FRMNP71"), nullptr);
    ASSERT_TRUE(p.shown("facsimile"));
    EXPECT_TRUE(window->subWindowOf(*p.app().loadedForm("facsimile"))->isVisible());
    screenshot("FRMNP71-submitted.png");
}

}  // namespace
}  // namespace newspapertest
