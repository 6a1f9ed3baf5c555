#include "qtview/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>
#include <vector>

#include "qtview/adapters.h"

namespace qtview {

namespace {

using SB = QMessageBox::StandardButton;

std::vector<std::pair<SB, ui::Answer>> buttonsOf(ui::Buttons b) {
    switch (b) {
        case ui::Buttons::OK: return {{SB::Ok, ui::Answer::OK}};
        case ui::Buttons::OKCancel: return {{SB::Ok, ui::Answer::OK}, {SB::Cancel, ui::Answer::Cancel}};
        case ui::Buttons::AbortRetryIgnore:
            return {{SB::Abort, ui::Answer::Abort}, {SB::Retry, ui::Answer::Retry}, {SB::Ignore, ui::Answer::Ignore}};
        case ui::Buttons::YesNoCancel:
            return {{SB::Yes, ui::Answer::Yes}, {SB::No, ui::Answer::No}, {SB::Cancel, ui::Answer::Cancel}};
        case ui::Buttons::YesNo: return {{SB::Yes, ui::Answer::Yes}, {SB::No, ui::Answer::No}};
        case ui::Buttons::RetryCancel: return {{SB::Retry, ui::Answer::Retry}, {SB::Cancel, ui::Answer::Cancel}};
    }
    return {{SB::Ok, ui::Answer::OK}};
}

QMessageBox::Icon iconOf(ui::Icon i) {
    switch (i) {
        case ui::Icon::Critical: return QMessageBox::Critical;
        case ui::Icon::Question: return QMessageBox::Question;
        case ui::Icon::Exclamation: return QMessageBox::Warning;
        case ui::Icon::Information: return QMessageBox::Information;
        case ui::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A window manager shortens a title that is wider than its box to "…": a box
// with a short text is made wide enough for its whole title beside the title
// bar's icon and buttons. And a path that stands on a line of its own (a line
// that begins with "/") is never broken: the box is made wide enough for it
// beside the icon, as far as the screen allows (a path wider than that breaks
// where the box's words break).
void keepTitleAndPathsWhole(QMessageBox& box, const QString& text) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    int width = 0;
    if (!box.windowTitle().isEmpty()) {
        const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
        width = title.horizontalAdvance(box.windowTitle()) * 3 / 2 + 160;
    }
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    int widest = 0;
    const QFontMetrics metrics(label ? label->font() : box.font());
    for (const QString& line : text.split('\n'))
        if (line.startsWith('/')) widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest > 0) {
        const auto* icon = box.findChild<QLabel*>("qt_msgboxex_icon_label");
        const QMargins margins = box.contentsMargins() + grid->contentsMargins();
        int beside = margins.left() + margins.right() + 2 * std::max(0, grid->horizontalSpacing());
        if (icon) beside += icon->sizeHint().width();
        if (label) beside += 2 * label->margin() + label->indent() + 8;
        // As wide as the box may grow before it breaks its text anywhere.
        const QSize screen = box.screen()->availableGeometry().size();
        const int limit = screen.width() <= 1024 ? screen.width() : std::min(screen.width() - 480, 1000);
        width = std::max(width, std::min(widest + beside, limit));
    }
    if (width == 0) return;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

QWidget* QtDialogs::parentWidget() const {
    if (parent_) return parent_;
    return QApplication::activeWindow();
}

void QtDialogs::backToWindow(QWidget* parent) {
    // Without a window manager nobody hands the activation back once the box
    // goes, and the window would no longer take keys.
    if (parent && parent->isVisible()) parent->activateWindow();
    // The handler that asked may now work long without coming back to the
    // event loop (writing a PDF): the window beneath is painted again first, so
    // that nothing of the box stays on screen meanwhile. What the window system
    // has to tell (the box gone, the window uncovered) is taken in and painted,
    // the member's keys and clicks wait for the loop, and the window is painted
    // whole at once.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (parent && parent->isVisible()) parent->window()->repaint();
}

ui::Answer QtDialogs::msgBox(const std::string& text, ui::Buttons buttons, ui::Icon icon, const std::string& title) {
    QWidget* parent = parentWidget();
    QMessageBox box(parent);
    box.setWindowTitle(detail::qs(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(detail::qs(text));
    box.setIcon(iconOf(icon));
    auto map = buttonsOf(buttons);
    QMessageBox::StandardButtons set;
    for (auto& [sb, answer] : map) set |= sb;
    box.setStandardButtons(set);
    box.setDefaultButton(map.front().first);  // the first button is the default
    // Escape answers Cancel where there is one, else No; a box with OK alone closes with OK.
    for (ui::Answer wanted : {ui::Answer::No, ui::Answer::Cancel})
        for (auto& [sb, answer] : map)
            if (answer == wanted) box.setEscapeButton(sb);
    if (map.size() == 1) box.setEscapeButton(map.front().first);
    keepTitleAndPathsWhole(box, box.text());
    box.exec();
    backToWindow(parent);
    SB clicked = box.standardButton(box.clickedButton());
    for (auto& [sb, answer] : map)
        if (sb == clicked) return answer;
    // Closed without a button (no escape button): the last choice, as the safest.
    return map.back().second;
}

std::string QtDialogs::inputBox(const std::string& prompt, const std::string& title, const std::string& deflt) {
    QWidget* parent = parentWidget();
    QInputDialog dlg(parent);
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setWindowTitle(detail::qs(title));
    dlg.setLabelText(detail::qs(prompt));
    dlg.setTextValue(detail::qs(deflt));
    int result = dlg.exec();
    backToWindow(parent);
    if (result != QDialog::Accepted) return "";
    return detail::ss(dlg.textValue());
}

std::optional<std::string> QtDialogs::chooseFolder(const std::string& title, const std::string& start) {
    QWidget* parent = parentWidget();
    QString dir = QFileDialog::getExistingDirectory(parent, detail::qs(title), detail::qs(start));
    backToWindow(parent);
    if (dir.isEmpty()) return std::nullopt;
    return detail::ss(dir);
}

}  // namespace qtview
