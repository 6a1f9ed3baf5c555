#pragma once
// Private to the adapters: what the kinds of control share, and one factory
// per kind. Each kind's adapter class stays inside its own file; makeAdapter
// picks the factory.
#include <QPalette>
#include <QProxyStyle>
#include <QString>
#include <memory>

#include "qtview/adapters.h"

namespace qtview::detail {

// ---------------------------------------------------------------- key helpers

// A character the user typed: printable, without Ctrl or Alt.
bool printable(const QKeyEvent& e);

// The character code a key press reports: Latin-1, "?" beyond it.
int asciiOf(const QString& t);

// Text as the user means it: a letter followed by a combining accent is one
// character (Unicode NFC), which the system's files may well hold.
QString composed(const QString& t);

// What stands before the cursor once `ch` is typed at `start`, composed; empty
// when `ch` joins nothing there (the text before it is the model's, composed).
QString composedPrefix(const QString& text, int start, const QString& ch);

// ---------------------------------------------------------------- widget helpers

Qt::Alignment qalign(ui::Align a);

template <class W>
void setIfDiffers(W* w, const QString& text) {
    if (w->text() != text) w->setText(text);
}

// Sets a palette colour only when it differs, so an unchanged palette is not reset.
void setRole(QPalette& p, QPalette::ColorRole role, const QColor& c);

// The platform's style, but a scroll bar's thumb is drawn darker than its
// groove, so that a long thumb (a page a little taller than its window) still
// reads as the thumb and shows where the view is; and a button holding the
// focus shows a dotted frame, which the default button's outline never looks like.
class ViewStyle : public QProxyStyle {
    void drawControl(ControlElement ce, const QStyleOption* o, QPainter* p, const QWidget* w) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                            const QWidget* w) const override;
};

// ---------------------------------------------------------------- the kinds

// Simple controls (adapters_simple.cpp).
std::unique_ptr<Adapter> makeLabelAdapter(Host& host, ui::Control& c);
std::unique_ptr<Adapter> makeButtonAdapter(Host& host, ui::Control& c);
std::unique_ptr<Adapter> makeFrameAdapter(Host& host, ui::Control& c);
std::unique_ptr<Adapter> makePictureAdapter(Host& host, ui::Control& c);
std::unique_ptr<Adapter> makeCheckAdapter(Host& host, ui::Control& c);
std::unique_ptr<Adapter> makeOptionAdapter(Host& host, ui::Control& c);
std::unique_ptr<Adapter> makeProgressAdapter(Host& host, ui::Control& c);
std::unique_ptr<Adapter> makeScrollAdapter(Host& host, ui::Control& c);
std::unique_ptr<Adapter> makeTimerAdapter(Host& host, ui::Control& c);
std::unique_ptr<Adapter> makeImageAdapter(Host& host, ui::Control& c);
// Text entry (adapters_text.cpp).
std::unique_ptr<Adapter> makeTextBoxAdapter(Host& host, ui::Control& c);
// The grid (adapters_grid.cpp).
std::unique_ptr<Adapter> makeGridAdapter(Host& host, ui::Control& c);
// Lists (adapters_lists.cpp).
std::unique_ptr<Adapter> makeComboAdapter(Host& host, ui::Control& c);
std::unique_ptr<Adapter> makeListBoxAdapter(Host& host, ui::Control& c);
std::unique_ptr<Adapter> makeDriveAdapter(Host& host, ui::Control& c);
std::unique_ptr<Adapter> makeDirListAdapter(Host& host, ui::Control& c);
std::unique_ptr<Adapter> makeFileListAdapter(Host& host, ui::Control& c);
std::unique_ptr<Adapter> makeListViewAdapter(Host& host, ui::Control& c);
// Pickers (adapters_pickers.cpp).
std::unique_ptr<Adapter> makeDateAdapter(Host& host, ui::Control& c);

}  // namespace qtview::detail
