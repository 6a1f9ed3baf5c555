#pragma once
// What a member's mouse does to the controls of a program in real widgets.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "qtview/mainwindow.h"
#include "ui/control.h"

namespace vlmtest {

// The control's widget, as the kind asked for; a failure when it is another.
template <class W>
W* widgetAs(const qtview::MainWindow& window, const ui::Control& c) {
    auto* w = qobject_cast<W*>(window.widgetOf(c));
    EXPECT_NE(w, nullptr) << c.fullName();
    return w;
}

// A click near the left edge of the control, half way down.
inline void clickOn(const qtview::MainWindow& window, const ui::Control& c) {
    QWidget* w = window.widgetOf(c);
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

// A click on the text of a picker, at its start, as a member clicks a date.
inline void clickPickerText(const qtview::MainWindow& window, const ui::Control& picker) {
    auto* field = window.widgetOf(picker)->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->contentsRect().left() + 3, field->height() / 2));
}

}  // namespace vlmtest
