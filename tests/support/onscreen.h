#pragma once
// A test fixture that runs the program's main window in real widgets on the
// offscreen platform: what a person does with the mouse and keys, the check
// that the captions in sight are whole and apart, and screenshots kept as
// files for a person to look at (not compared by pixels).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTest>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "qtview/mainwindow.h"
#include "support/eventually.h"
#include "support/qtenvironment.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/form.h"

namespace vlmtest {

class OnScreen : public ::testing::Test {
protected:
    std::unique_ptr<qtview::MainWindow> window;

    // As the program starts: the view, then the main form, shown and active.
    void openWindow(ui::Application& app, int width = 0, int height = 0) {
        window = std::make_unique<qtview::MainWindow>(app);
        app.formByName("frmMainmdi")->show();
        if (width > 0) window->resize(width, height);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(vlmtest::becomesActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    void click(const ui::Control& c) {
        QWidget* w = window->widgetOf(c);
        ASSERT_NE(w, nullptr) << c.fullName();
        ASSERT_TRUE(w->isVisible() && w->isEnabled()) << c.fullName();
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    // Clicks into the box, selects what it holds and types over it.
    void type(const ui::TextBox& box, const QString& text) {
        click(box);
        QWidget* edit = window->widgetOf(box);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        EXPECT_EQ(box.text(), text.toStdString()) << box.fullName();
    }
    void screenshot(const char* name) {
        settle();
        const QString file = QStringLiteral(VLM_TEST_OUTPUT_DIR "/") + QString::fromUtf8(name);
        EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
    }

    // Whether a label, placed at `r` in its window's area, is in sight.
    using InSight = std::function<bool(const ui::Control& label, const QRect& r)>;

    // Every visible label of the form in sight shows its caption whole (but
    // those named in `cut`), and no two of them overlap.
    void expectCaptionsWholeAndApart(const ui::Form& f, const InSight& inSight = {},
                                     const std::set<std::string>& cut = {}) {
        std::vector<std::pair<std::string, QRect>> placed;
        QWidget* area = window->subWindowOf(f)->widget();
        for (ui::Control* c : f.controls()) {
            auto* label = qobject_cast<QLabel*>(window->widgetOf(*c));
            if (!label || !label->isVisible()) continue;
            const QRect r(label->mapTo(area, QPoint(0, 0)), label->size());
            if (inSight && !inSight(*c, r)) continue;
            if (!cut.count(c->name())) {
                // A label of one line holds its caption on that line; a wrapping one, every line it needs.
                if (static_cast<ui::Label*>(c)->wordWrap())
                    EXPECT_LE(label->heightForWidth(r.width()), r.height()) << c->fullName();
                else
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), r.width()) << c->fullName();
            }
            for (const auto& [name, other] : placed) EXPECT_FALSE(r.intersects(other)) << c->fullName() << " " << name;
            placed.emplace_back(c->fullName(), r);
        }
    }
};

}  // namespace vlmtest
