#include "qtview/dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <optional>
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

// Where a box may break its lines. Qt breaks a line at a space, after a
// hyphen and after a "/" that letters follow. A box keeps whole a word with a
// "/" in it ("dd/mm/yyyy", a date, "Path/File") and a path, from the "/" that
// begins a word to the end of its line, or to ": " or a quote after it
// ("Cannot open <path>: why", "Print file saved as <path>"). A box whose text
// holds one lays its lines out itself: as wide as the widest of them needs, as
// far as the screen allows, its lines broken at the other places; a path wider
// than the widest box breaks after a "/" only. The label shows the text with
// those line breaks, each in place of a space or after a "/"; what a member
// copies from it is the message as given, the spaces back and nothing added.

// A run of the text kept whole: [from, to), and whether it is a path.
struct Run {
    qsizetype from, to;
    bool path;
};

std::vector<Run> wholeRuns(const QString& text) {
    std::vector<Run> runs;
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
            runs.push_back({first, end, true});
            i = end;
            continue;
        }
        qsizetype end = begin;
        while (end < n && !text[end].isSpace()) ++end;
        if (text.mid(begin, end - begin).contains(u'/')) runs.push_back({begin, end, false});
        i = end;
    }
    return runs;
}

// The text as the box shows it, and for each of its characters the one of
// the message it stands for (-1 for a line break added after a "/").
struct Laid {
    QString shown;
    std::vector<qsizetype> origin;

    // The message's text behind shown[from, from + length).
    QString message(const QString& text, qsizetype from, qsizetype length) const {
        QString m;
        for (qsizetype i = from; i < from + length && i < static_cast<qsizetype>(origin.size()); ++i)
            if (origin[i] >= 0) m += text[origin[i]];
        return m;
    }
};

// Lays `text` out in lines no wider than `width`: each line as long as fits,
// broken where Qt would break it but never inside a run kept whole, a path
// wider than `width` after a "/" of its own. A piece wider than `width` that
// cannot break stands alone on its line.
Laid layOut(const QString& text, const QFontMetrics& metrics, int width, const std::vector<Run>& runs) {
    // The places a line may break: before text[at].
    std::vector<qsizetype> places;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    const auto inside = [&](qsizetype at) {
        for (const Run& r : runs)
            if (at > r.from && at < r.to)
                return !(r.path && text[at - 1] == u'/' &&
                         metrics.horizontalAdvance(text.mid(r.from, r.to - r.from)) > width);
        return false;
    };
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
        if (!inside(at)) places.push_back(at);
    for (qsizetype at = 1; at < text.size(); ++at)  // Qt keeps a space with a "/" after it
        if (text[at - 1] == u' ' && text[at] != u' ' && !inside(at)) places.push_back(at);
    for (const Run& r : runs)  // Qt makes no place after a "/" that a digit follows
        if (r.path && metrics.horizontalAdvance(text.mid(r.from, r.to - r.from)) > width)
            for (qsizetype at = r.from + 1; at < r.to; ++at)
                if (text[at - 1] == u'/') places.push_back(at);
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    places.push_back(text.size());

    // Where each line ends: the last place whose line, its trailing spaces
    // left out, fits.
    const auto lineWidth = [&](qsizetype from, qsizetype to) {
        while (to > from && text[to - 1] == u' ') --to;
        return metrics.horizontalAdvance(text.mid(from, to - from));
    };
    std::vector<qsizetype> breaks;
    qsizetype lineStart = 0, fits = -1;
    for (qsizetype at : places) {
        const qsizetype newline = text.indexOf(u'\n', lineStart);
        if (newline >= 0 && newline < at) {  // the paragraph ends first
            if (fits > lineStart && lineWidth(lineStart, newline) > width) breaks.push_back(fits);
            lineStart = newline + 1;
            fits = -1;
            if (at <= lineStart) continue;
        }
        if (lineWidth(lineStart, at) <= width || fits <= lineStart) {
            fits = at;
            continue;
        }
        breaks.push_back(fits);
        lineStart = fits;
        fits = at;
    }

    Laid laid;
    qsizetype next = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool breakHere = next < static_cast<qsizetype>(breaks.size()) && breaks[next] == i;
        if (breakHere) ++next;
        if (breakHere && !laid.shown.isEmpty() && laid.shown.back() == u' ') {
            laid.shown.back() = u'\n';  // the space the line ends at
        } else if (breakHere) {
            laid.shown += u'\n';
            laid.origin.push_back(-1);
        }
        laid.shown += text[i];
        laid.origin.push_back(i);
    }
    return laid;
}

// A window manager shortens a title that is wider than its box to "…": a box
// with a short text is made wide enough for its whole title beside the title
// bar's icon and buttons. And a text with runs kept whole is laid out by
// layOut(), as wide as its widest run needs, as far as the screen allows.
//
// The box sets itself up as it is shown: a text that fits in its usual width
// (half the screen, 500 pixels at most) is not broken; a wider one is, at the
// widest of that width and the least its label needs; one needing more than
// the widest box (the screen less 480 pixels, 1000 at most, or a small screen
// whole) is broken anywhere. The label's width is fixed to the lines laid out.
// Returns the text laid out, or nothing where the box shows the message as
// given.
std::optional<Laid> layOutKeepingTitleAndPathsWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    if (!grid || !label) return std::nullopt;
    if (!box.windowTitle().isEmpty()) {
        const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
        const int width = title.horizontalAdvance(box.windowTitle()) * 3 / 2 + 160;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    const QString text = label->text();
    const std::vector<Run> runs = wholeRuns(text);
    if (runs.empty()) return std::nullopt;
    const QSize screen = box.screen()->availableGeometry().size();
    const int hardLimit = screen.width() <= 1024 ? screen.width() : std::min(screen.width() - 480, 1000);
    const int softLimit = std::min(screen.width() / 2, 500);
    grid->activate();
    if (grid->totalMinimumSize().width() <= softLimit) return std::nullopt;  // not broken
    // What the box holds beside the label (the label as wide as the widest
    // box, so that no title or row of buttons is wider), and the label beside
    // its text.
    label->setFixedWidth(hardLimit);
    grid->invalidate();
    grid->activate();
    const int beside = grid->totalMinimumSize().width() - hardLimit;
    const QMargins m = label->contentsMargins();
    const int around = m.left() + m.right() + 2 * label->margin() + std::max(0, label->indent());
    // A few pixels to spare: the label measures its lines its own way.
    constexpr int kSpare = 4;
    const int narrowest = softLimit - beside - around;
    const int widest = hardLimit - beside - around - kSpare;
    const QFontMetrics metrics(label->font());
    int width = narrowest;
    for (const Run& r : runs) width = std::max(width, metrics.horizontalAdvance(text.mid(r.from, r.to - r.from)));
    width = std::max(1, std::min(width, widest));
    Laid laid = layOut(text, metrics, width, runs);
    int used = 0;
    for (const QString& line : laid.shown.split(u'\n')) used = std::max(used, metrics.horizontalAdvance(line));
    label->setFixedWidth(std::max(used, narrowest) + around + kSpare);
    label->setText(laid.shown);
    return laid;
}

// A box that Esc and its window's close button answer only where one of its
// buttons means that: Cancel, or OK where it is alone. A question without
// such a button (Yes and No; Abort, Retry and Ignore) is answered by its
// buttons alone, and stays up on Esc or its close button (Qt would take No,
// or Abort, for them).
class AnsweredBox : public QMessageBox {
public:
    AnsweredBox(QWidget* parent, bool escapeAnswers) : QMessageBox(parent), escapeAnswers_(escapeAnswers) {}

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (!escapeAnswers_ && e->matches(QKeySequence::Cancel)) {
            e->accept();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override {
        if (!escapeAnswers_) {
            e->ignore();
            return;
        }
        QMessageBox::closeEvent(e);
    }

private:
    bool escapeAnswers_;
};

// The button Esc and the close button stand for: Cancel where there is one,
// OK where it is alone; none for any other set.
std::optional<SB> escapeOf(const std::vector<std::pair<SB, ui::Answer>>& map) {
    for (const auto& [sb, answer] : map)
        if (answer == ui::Answer::Cancel) return sb;
    if (map.size() == 1 && map.front().second == ui::Answer::OK) return map.front().first;
    return std::nullopt;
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
    return msgBoxWithDefault(text, buttons, icon, title, ui::DefaultButton::First);
}

ui::Answer QtDialogs::msgBoxWithDefault(const std::string& text, ui::Buttons buttons, ui::Icon icon,
                                        const std::string& title, ui::DefaultButton deflt) {
    QWidget* parent = parentWidget();
    const auto map = buttonsOf(buttons);
    const std::optional<SB> escape = escapeOf(map);
    AnsweredBox box(parent, escape.has_value());
    box.setWindowTitle(detail::qs(title));
    box.setTextFormat(Qt::PlainText);
    box.setText(detail::qs(text));
    box.setIcon(iconOf(icon));
    QMessageBox::StandardButtons set;
    for (const auto& [sb, answer] : map) set |= sb;
    box.setStandardButtons(set);
    // The button Enter presses, and the one the box opens with the focus on.
    const ui::Answer enter = ui::answerOf(buttons, deflt);
    for (const auto& [sb, answer] : map)
        if (answer == enter) box.setDefaultButton(sb);
    if (escape) box.setEscapeButton(*escape);
    const std::optional<Laid> laid = layOutKeepingTitleAndPathsWhole(box);
    // What a member copies from the label (Ctrl+C, its menu's Copy, or the
    // selection a middle click pastes) is the message's own text: the spaces
    // a line break stands in for back, the line breaks added left out.
    QMetaObject::Connection copying;
    if (laid) {
        auto* label = box.findChild<QLabel*>("qt_msgbox_label");
        const QString message = detail::qs(text);
        copying = QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, &box,
                                   [label, message, &laid](QClipboard::Mode mode) {
                                       if (!label->hasSelectedText()) return;
                                       QString selected = label->selectedText();
                                       selected.replace(QChar::ParagraphSeparator, u'\n');
                                       QClipboard* clipboard = QGuiApplication::clipboard();
                                       if (clipboard->text(mode) != selected) return;
                                       const QString copied =
                                           laid->message(message, label->selectionStart(), selected.size());
                                       if (copied != selected) clipboard->setText(copied, mode);
                                   });
    }
    box.exec();
    QObject::disconnect(copying);
    backToWindow(parent);
    const SB clicked = box.standardButton(box.clickedButton());
    for (const auto& [sb, answer] : map)
        if (sb == clicked) return answer;
    // Gone without an answer (the program closing round it): the last choice, as the safest.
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
