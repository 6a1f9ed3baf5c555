// The facsimile copies order form in real widgets on the offscreen platform:
// the order typed into the widgets and saved with the mouse, the captions of
// the layout whole and apart, and a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>
#include <set>

#include "closing_test_util.h"
#include "forms/closing/facsimile.h"
#include "forms/closing/frmYellow2.h"
#include "forms/closing/frmYellow3.h"
#include "qtview/mainwindow.h"
#include "support/qtenvironment.h"

namespace closingtest {
namespace {

class FacsimileOnScreen : public ::testing::Test {
protected:
    Program p;
    std::unique_ptr<qtview::MainWindow> window;

    void SetUp() override {
        window = std::make_unique<qtview::MainWindow>(p.app);
        p.app.formByName("frmMainmdi")->show();
        window->resize(1280, 900);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    // Every visible label of the form shows its caption whole (but those named),
    // and no two visible labels overlap.
    void expectCaptionsWholeAndApart(const ui::Form& f, const std::set<std::string>& cut = {}) {
        std::vector<std::pair<std::string, QRect>> placed;
        for (ui::Control* c : f.controls()) {
            auto* label = qobject_cast<QLabel*>(window->widgetOf(*c));
            if (!label || !label->isVisible()) continue;
            const QRect r(label->mapTo(window.get(), QPoint(0, 0)), label->size());
            if (!cut.count(c->name())) {
                // A label of one line must hold its caption on that line; a wrapping one, every line it needs.
                if (static_cast<ui::Label*>(c)->wordWrap())
                    EXPECT_LE(label->heightForWidth(r.width()), r.height()) << c->name();
                else
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), r.width()) << c->name();
            }
            for (const auto& [name, other] : placed) EXPECT_FALSE(r.intersects(other)) << c->name() << " " << name;
            placed.emplace_back(c->name(), r);
        }
    }
    void screenshot(const char* name) {
        QTest::qWait(20);
        const QString file = QStringLiteral(VLM_TEST_OUTPUT_DIR "/") + QString::fromUtf8(name);
        EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
    }
    void type(const ui::TextBox& box, const QString& text) {
        QWidget* w = window->widgetOf(box);
        ASSERT_NE(w, nullptr) << box.fullName();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, w->height() / 2));
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, text);
        EXPECT_EQ(box.text(), text.toStdString()) << box.fullName();
    }
};

TEST_F(FacsimileOnScreen, AnOrderTypedAndSavedInRealWidgets) {
    p.openThroughLauncher();
    auto& f = p.form<forms::facsimile>("facsimile");
    p.show(f);
    QMdiSubWindow* sub = window->subWindowOf(f);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());

    // The order sentence shows only its beginning, as on the paper form.
    expectCaptionsWholeAndApart(f, {"Label7"});

    type(f.txtDate, "12/01/2027");
    type(f.yCop, "2");
    type(f.repName, "A. Rao");
    type(f.repAddr1, "7 Model Colony");
    type(f.email, "rao@example.org");
    screenshot("facsimile.png");

    const std::string pdf = p.output("1001" + kPeriod + "PunePunefacsimileorderYellow.pdf");
    p.dialogs.expect("Print file saved as " + pdf, "prjVLM", Icon::None);
    QWidget* save = window->widgetOf(f.cmdSave);
    QTest::mouseClick(save, Qt::LeftButton, {}, QPoint(save->width() / 2, save->height() / 2));
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_NE(readBytes(p.input(kKey + "NPtempfacsimile.txt")).find("$A. Rao$$7 Model Colony$"), std::string::npos);
    EXPECT_TRUE(p.shown("frmYellow5"));
}

TEST_F(FacsimileOnScreen, TheAuditorsCertificateAndTheAnnexureLaidOut) {
    auto& auditor = p.form<forms::frmYellow2>("frmYellow2");
    p.writeHeader(auditor);
    p.show(auditor);
    expectCaptionsWholeAndApart(auditor);
    screenshot("frmYellow2.png");
    auditor.Command2.Click();
    auditor.Command2.Click();
    auditor.Command2.Click();
    auditor.Command2.Click();
    auditor.Command2.Click();
    auditor.Command2.Click();
    screenshot("frmYellow2-scrolled.png");

    auto& annexure = p.form<forms::frmYellow3>("frmYellow3");
    p.writeHeader(annexure);
    p.show(annexure);
    expectCaptionsWholeAndApart(annexure);
    screenshot("frmYellow3.png");
}

}  // namespace
}  // namespace closingtest
