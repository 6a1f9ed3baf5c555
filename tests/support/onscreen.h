#pragma once
// A test fixture that runs the program's main window in real widgets on the
// offscreen platform: what a person does with the mouse and keys, the check
// that the captions in sight are whole and apart, and screenshots kept as
// files for a person to look at (not compared by pixels).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QRegion>
#include <QScrollArea>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>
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
        ASSERT_TRUE(vlmtest::shownActive(window.get()));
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

    // Processes events until the condition holds, within the suite's patience:
    // whether it came to hold (the suite waits for conditions, never for a time).
    static bool until(const std::function<bool()>& condition) { return vlmtest::soon(condition); }

    // Turns the wheel over a point of a widget by `notches` (negative: away from
    // the member's hand, down the page), as the window system sends it: an
    // event nobody takes travels up to the widget's parents.
    void turnWheel(QWidget* over, QPoint at, int notches) {
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, notches < 0 ? -120 : 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&wheel);
            qApp->notify(over, &wheel);
        }
    }

    // What shows of a widget and the widgets in it (in its own coordinates): what
    // its parents do not clip and no opaque widget stacked above it covers.
    static QRegion shownRegion(QWidget* w) {
        QRegion shown = w->visibleRegion();
        for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->isWindow()) shown += shownRegion(child).translated(child->pos());
        return shown;
    }
    // Whether a rectangle of a widget (in its own coordinates) shows whole.
    static bool wholeInSight(QWidget* w, const QRect& r) { return (QRegion(r) - shownRegion(w)).isEmpty(); }

    // Nothing that shows of the form's controls stands under one of its scroll
    // buttons (Command1 to Command4, which never move on screen).
    void expectNothingShownUnderTheScrollButtons(const ui::Form& f, const std::string& when) {
        vlmtest::settle();  // what the scroll set going (layouts, resizes) has settled
        QWidget* area = window->subWindowOf(f)->widget();
        std::vector<std::pair<std::string, QRect>> buttons;
        for (ui::Control* c : f.controls())
            if (QWidget* w = window->widgetOf(*c); w && ui::Form::isScrollButton(c->name()) && w->isVisible()) {
                buttons.emplace_back(c->name(), QRect(w->mapTo(area, QPoint(0, 0)), w->size()));
                EXPECT_TRUE(wholeInSight(w, w->rect())) << c->fullName() << " shows whole " << when;
            }
        ASSERT_FALSE(buttons.empty()) << f.name();
        for (ui::Control* c : f.controls()) {
            QWidget* w = window->widgetOf(*c);
            if (!w || ui::Form::isScrollButton(c->name()) || !w->isVisible()) continue;
            const QRegion shown = shownRegion(w).translated(w->mapTo(area, QPoint(0, 0)));
            for (const auto& [name, r] : buttons)
                EXPECT_FALSE(shown.intersects(r)) << c->fullName() << " shows under " << name << " " << when;
        }
    }

    // Each named control of the form shows whole in its window as the window
    // stands, without scrolling it (once its pending layout is done: the
    // scroll bars it needs take their room).
    void expectWholeInWindow(const ui::Form& f, const std::vector<std::string>& names) {
        vlmtest::settle();
        QWidget* area = window->subWindowOf(f)->widget();
        auto* scroll = qobject_cast<QScrollArea*>(area);
        QWidget* seen = scroll ? scroll->viewport() : area;
        for (const std::string& name : names) {
            QWidget* w = window->widgetOf(f.control<ui::Control>(name));
            ASSERT_NE(w, nullptr) << name;
            const QRect r(w->mapTo(seen, QPoint(0, 0)), w->size());
            EXPECT_TRUE(seen->rect().contains(r)) << f.name() << "." << name << " at " << r.x() << "," << r.y() << " "
                                                  << r.width() << "x" << r.height() << " in " << seen->width()
                                                  << "x" << seen->height();
        }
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
