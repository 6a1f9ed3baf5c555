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
#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>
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

// Where a box may break its lines. Qt breaks a line after any "/", and at
// the spaces and hyphens of a path: a word with a "/" in it ("dd/mm/yyyy", a
// date, "Path/File") is kept whole, and so is a path, from the "/" that begins
// a word to the end of its line, or to ": " or a quote after it ("Cannot open
// <path>: why", "Print file saved as <path>"). Each is kept whole by a word
// joiner (U+2060, drawn as nothing) at every place where its line could
// break, and a no-break space for each of its spaces; so long as it fits
// the widest box the screen allows, which the box then grows to. A path wider
// than that breaks after a "/" only.
constexpr QChar kWordJoiner(0x2060);

// The runs of a text that are kept whole: [start, end) of each.
std::vector<std::pair<qsizetype, qsizetype>> wholeRuns(const QString& text) {
    std::vector<std::pair<qsizetype, qsizetype>> runs;
    const auto isBreak = [](QChar c) { return c == u'\n' || c == u'\r'; };
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        const qsizetype begin = i;
        const bool quoted = text[i] == u'"';
        const qsizetype first = quoted ? i + 1 : i;
        if (first < n && text[first] == u'/') {
            // A path: on to its line's end, a ": " or a quote.
            qsizetype end = first + 1;
            while (end < n && !isBreak(text[end]) && text[end] != u'"' &&
                   !(text[end] == u':' && (end + 1 == n || text[end + 1].isSpace())))
                ++end;
            while (end > first && text[end - 1].isSpace()) --end;
            runs.emplace_back(first, end);
            i = end;
            continue;
        }
        qsizetype end = begin;
        while (end < n && !text[end].isSpace()) ++end;
        if (text.mid(begin, end - begin).contains(u'/')) runs.emplace_back(begin, end);
        i = end;
    }
    return runs;
}

// The text as the box shows it: each run of wholeRuns() no wider than `room`
// kept on one line; a wider path breaks only after a "/" of its own.
QString keptWhole(const QString& text, const QFontMetrics& metrics, int room) {
    QString shown = text;
    std::vector<std::pair<qsizetype, qsizetype>> kept;
    const auto keep = [&](qsizetype from, qsizetype to) {
        if (metrics.horizontalAdvance(text.mid(from, to - from)) > room) return false;
        for (qsizetype k = from; k < to; ++k)
            if (shown[k] == u' ') shown[k] = QChar::Nbsp;
        kept.emplace_back(from, to);
        return true;
    };
    for (auto [from, to] : wholeRuns(text)) {
        if (keep(from, to)) continue;
        for (qsizetype part = from; part < to;) {
            const qsizetype slash = text.indexOf(u'/', part + 1);
            const qsizetype end = slash < 0 || slash >= to ? to : slash + 1;
            keep(part, end);
            part = end;
        }
    }
    if (kept.empty()) return text;
    // Every place inside a kept run where a line may break, from the end so
    // that the places before stay where they are.
    std::vector<qsizetype> joins;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, shown);
    for (qsizetype at = lines.toNextBoundary(); at > 0 && at < shown.size(); at = lines.toNextBoundary())
        for (auto [from, to] : kept)
            if (at > from && at < to) joins.push_back(at);
    for (auto it = joins.rbegin(); it != joins.rend(); ++it) shown.insert(*it, kWordJoiner);
    return shown;
}

// A window manager shortens a title that is wider than its box to "…": a box
// with a short text is made wide enough for its whole title beside the title
// bar's icon and buttons. And the runs of its text that keptWhole() keeps on
// one line are kept there, as far as the screen allows.
void keepTitleAndPathsWhole(QMessageBox& box, const QString& text) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (!grid || !label) return;
    if (!box.windowTitle().isEmpty()) {
        const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
        const int width = title.horizontalAdvance(box.windowTitle()) * 3 / 2 + 160;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    const auto* icon = box.findChild<QLabel*>("qt_msgboxex_icon_label");
    const QMargins margins = box.contentsMargins() + grid->contentsMargins();
    int beside = margins.left() + margins.right() + 2 * std::max(0, grid->horizontalSpacing());
    if (icon) beside += icon->sizeHint().width();
    beside += 2 * label->margin() + std::max(0, label->indent()) + 8;
    // As wide as the box may grow before it breaks its text anywhere.
    const QSize screen = box.screen()->availableGeometry().size();
    const int limit = screen.width() <= 1024 ? screen.width() : std::min(screen.width() - 480, 1000);
    const QString shown = keptWhole(text, QFontMetrics(label->font()), limit - beside);
    if (shown == text) return;
    box.setText(shown);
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
