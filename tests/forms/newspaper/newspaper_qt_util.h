#pragma once
// The newspaper pages in real widgets on the offscreen platform: the main
// window around the program, typing and pressing through the widgets, the
// check that captions in sight are whole and apart, and screenshots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTest>
#include <memory>

#include "newspaper_test_util.h"
#include "qtview/mainwindow.h"
#include "support/qtenvironment.h"

namespace newspapertest {

class OnScreen : public ::testing::Test {
protected:
    Program p;
    std::unique_ptr<qtview::MainWindow> window;

    void SetUp() override {
        window = std::make_unique<qtview::MainWindow>(p.app());
        p.app().formByName("frmMainmdi")->show();
        window->resize(1280, 900);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    // Every label of the page in sight shows its caption whole, and no two of
    // them overlap. Labels of `body` above `fixedBottom` (slid beneath fixed
    // panels) or outside the window are out of sight.
    void expectCaptionsWholeAndApart(const ui::Form& f, const ui::Control* body = nullptr, int fixedBottom = 0) {
        std::vector<std::pair<std::string, QRect>> placed;
        QWidget* area = window->subWindowOf(f)->widget();
        for (ui::Control* c : f.controls()) {
            auto* label = qobject_cast<QLabel*>(window->widgetOf(*c));
            if (!label || !label->isVisible()) continue;
            const QRect r(label->mapTo(area, QPoint(0, 0)), label->size());
            if (c->container() == body && r.top() < fixedBottom) continue;
            if (r.bottom() > area->height()) continue;
            if (static_cast<ui::Label*>(c)->wordWrap())
                EXPECT_LE(label->heightForWidth(r.width()), r.height()) << c->name();
            else
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), r.width()) << c->name();
            for (const auto& [name, other] : placed) EXPECT_FALSE(r.intersects(other)) << c->name() << " " << name;
            placed.emplace_back(c->fullName(), r);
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
    void press(const ui::Control& c) {
        QWidget* w = window->widgetOf(c);
        ASSERT_NE(w, nullptr) << c.fullName();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
};

}  // namespace newspapertest
