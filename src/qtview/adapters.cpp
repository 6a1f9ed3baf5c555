// One adapter per kind of control. Each keeps its widget in step with the model
// (refresh, with the widget's signals blocked) and sends what the user does with
// the widget into the model through ui::user, inside Application::dispatch.
#include "qtview/adapters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "ui/form.h"
#include "ui/input.h"

namespace qtview::detail {

// ---------------------------------------------------------------- conversions

QString qs(const std::string& s) {
    QString q = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return q;
}

std::string ss(const QString& s) { return s.toUtf8().toStdString(); }

namespace {
// Text of a single-line box exactly as the model holds it.
QString raw(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// Text of a multi-line box: line breaks are CR LF in the model.
std::string toModelLines(const QString& s) {
    QString t = s;
    t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return ss(t);
}
}  // namespace

QString mnemonicFree(const std::string& caption) {
    QString in = qs(caption), out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == QLatin1Char('&')) {
            if (i + 1 < in.size() && in[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += in[i];
    }
    return out;
}

QColor qcolor(ui::Color c) { return QColor(c.r, c.g, c.b); }

QString fontFamily(const std::string& name) {
    // The plans were laid out for these fonts: each maps to one with the same widths.
    static const std::pair<const char*, const char*> metricTwins[] = {
        {"ms sans serif", "Liberation Sans"}, {"microsoft sans serif", "Liberation Sans"},
        {"arial", "Liberation Sans"},         {"helvetica", "Liberation Sans"},
        {"sans serif", "Liberation Sans"},    {"sans-serif", "Liberation Sans"},
        {"times new roman", "Liberation Serif"}, {"times", "Liberation Serif"},
        {"courier new", "Liberation Mono"},   {"courier", "Liberation Mono"},
    };
    const QString lower = QString::fromStdString(name).trimmed().toLower();
    if (lower.isEmpty()) return QStringLiteral("Liberation Sans");
    for (const auto& [from, to] : metricTwins)
        if (lower == QLatin1String(from)) return QString::fromLatin1(to);
    return QString::fromStdString(name);
}

QFont qfont(const ui::Font& f) {
    QFont q(fontFamily(f.name));
    // A family not on the machine (Arial Black, say) falls back to the sans-serif twin.
    q.setFamilies({q.family(), QStringLiteral("Liberation Sans")});
    q.setStyleHint(QFont::SansSerif);
    // Points to pixels as the plans count them: 20 twips a point, 15 twips a pixel.
    const double size = f.size > 0 ? f.size : ui::Font{}.size;
    q.setPixelSize(std::max(1, static_cast<int>(std::lround(size * ui::TwipsPerPoint / ui::TwipsPerPixel))));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

int px(double twips) { return static_cast<int>(std::lround(twips / ui::TwipsPerPixel)); }

int keyCodeOf(const QKeyEvent& e) {
    int k = e.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // same codes: 65..90
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;  // 48..57
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace: return ui::keys::Back;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return ui::keys::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return ui::keys::Return;
        case Qt::Key_Escape: return ui::keys::Escape;
        case Qt::Key_Space: return ui::keys::Space;
        case Qt::Key_PageUp: return ui::keys::PageUp;
        case Qt::Key_PageDown: return ui::keys::PageDown;
        case Qt::Key_End: return ui::keys::End;
        case Qt::Key_Home: return ui::keys::Home;
        case Qt::Key_Left: return ui::keys::Left;
        case Qt::Key_Up: return ui::keys::Up;
        case Qt::Key_Right: return ui::keys::Right;
        case Qt::Key_Down: return ui::keys::Down;
        case Qt::Key_Insert: return 45;
        case Qt::Key_Delete: return ui::keys::Delete;
        case Qt::Key_Semicolon:
        case Qt::Key_Colon: return 186;
        case Qt::Key_Equal:
        case Qt::Key_Plus: return 187;
        case Qt::Key_Comma:
        case Qt::Key_Less: return 188;
        case Qt::Key_Minus:
        case Qt::Key_Underscore: return 189;
        case Qt::Key_Period:
        case Qt::Key_Greater: return 190;
        case Qt::Key_Slash:
        case Qt::Key_Question: return 191;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde: return 192;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft: return 219;
        case Qt::Key_Backslash:
        case Qt::Key_Bar: return 220;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight: return 221;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl: return 222;
        default: break;
    }
    // A shifted digit or another character: the code of its unshifted key is
    // layout-dependent; the text's own code is the best guess for ASCII.
    QString t = e.text();
    if (t.size() == 1) {
        char16_t ch = t[0].unicode();
        if (ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
        if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return ch;
    }
    return 0;
}

int shiftOf(const QKeyEvent& e) {
    int s = 0;
    if (e.modifiers() & Qt::ShiftModifier) s |= ui::keys::ShiftMask;
    if (e.modifiers() & Qt::ControlModifier) s |= ui::keys::CtrlMask;
    if (e.modifiers() & Qt::AltModifier) s |= ui::keys::AltMask;
    return s;
}

bool alignedTop(const ui::Control& c) {
    return c.kind() == ui::Kind::PictureBox && !c.container() && static_cast<const ui::PictureBox&>(c).align() == "top";
}

namespace {

// A character the user typed: printable, without Ctrl or Alt.
bool printable(const QKeyEvent& e) {
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    QString t = e.text();
    if (t.isEmpty()) return false;
    char16_t c = t[0].unicode();
    return c >= 0x20 && c != 0x7f;
}

// The character code a key press reports: Latin-1, "?" beyond it.
int asciiOf(const QString& t) {
    if (t.isEmpty()) return 0;
    char16_t c = t[0].unicode();
    return c < 256 ? c : '?';
}

// Text as the user means it: a letter followed by a combining accent is one
// character (Unicode NFC), which the system's files may well hold.
QString composed(const QString& t) { return t.normalized(QString::NormalizationForm_C); }

// What stands before the cursor once `ch` is typed at `start`, composed; empty
// when `ch` joins nothing there (the text before it is the model's, composed).
QString composedPrefix(const QString& text, int start, const QString& ch) {
    const QString typed = text.left(start) + ch;
    QString joined = composed(typed);
    return joined == typed ? QString() : joined;
}

Qt::Alignment qalign(ui::Align a) {
    switch (a) {
        case ui::Align::Right: return Qt::AlignRight;
        case ui::Align::Center: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

bool hasDefaultButton(const ui::Form& f) {
    for (ui::Control* c : f.controls())
        if (c->kind() == ui::Kind::CommandButton && static_cast<ui::CommandButton*>(c)->isDefault() &&
            c->effectivelyEnabled() && c->effectivelyVisible())
            return true;
    return false;
}

template <class W>
void setIfDiffers(W* w, const QString& text) {
    if (w->text() != text) w->setText(text);
}

// A caption with an access key shows it underlined; the key itself is the
// view's to handle (for the active child only), not a shortcut of the button.
void setCaption(QAbstractButton* b, const QString& text) {
    if (b->text() == text) return;
    b->setText(text);
    if (!b->shortcut().isEmpty()) b->setShortcut(QKeySequence());
}

// Sets a palette colour only when it differs, so an unchanged palette is not reset.
void setRole(QPalette& p, QPalette::ColorRole role, const QColor& c) {
    for (auto group : {QPalette::Active, QPalette::Inactive})
        if (p.color(group, role) != c) p.setColor(group, role, c);
}

}  // namespace

// ---------------------------------------------------------------- Adapter

Adapter::Adapter(Host& host, ui::Control& c) : host_(host), control_(&c), ctx_(new QObject) {}

Adapter::~Adapter() { delete ctx_; }

void Adapter::build(QWidget* parent) {
    widget_ = create(parent);
    if (widget_) {
        widget_->setObjectName(QString::fromStdString(control_->fullName()));
        if (!control_->canTakeFocus()) widget_->setFocusPolicy(Qt::NoFocus);
        if (fillsBackground()) widget_->setBackgroundRole(QPalette::Window);  // buttons would fill with Button
    }
    refresh();
}

void Adapter::refresh(ui::Prop p, int row, int col) {
    if (!control_) return;
    syncing_ = true;
    {
        std::optional<QSignalBlocker> block;
        if (widget_) block.emplace(widget_);
        applyCommon();
        update(p, row, col);
    }
    syncing_ = false;
}

void Adapter::detach() {
    control_ = nullptr;
    delete ctx_;
    ctx_ = nullptr;
}

bool Adapter::quiet() const { return !control_ || syncing_ || host_.quiet(); }

void Adapter::user(const std::function<void(ui::Control&)>& action) {
    if (quiet()) return;
    ui::Control* c = control_;
    host_.run([&] { action(*c); });
    if (control_) host_.quietly([this] { refresh(); });
}

void Adapter::applyGeometry() {
    ui::Control& c = *control_;
    QRect r(px(c.left()), px(c.top()), px(c.width()), px(c.height()));
    if (!c.container()) r.translate(host_.canvasOffset(c));
    if (widget_->geometry() != r) widget_->setGeometry(r);
}

void Adapter::applyCommon() {
    if (!widget_) return;
    ui::Control& c = *control_;
    applyGeometry();
    // A widget never shown or hidden explicitly would follow its parent: say it once.
    if (!widget_->testAttribute(Qt::WA_WState_ExplicitShowHide) || widget_->isHidden() == c.visible())
        widget_->setVisible(c.visible());
    if (widget_->testAttribute(Qt::WA_ForceDisabled) == c.enabled()) widget_->setEnabled(c.enabled());
    QFont f = qfont(c.font());
    if (widget_->font() != f) widget_->setFont(f);

    QPalette pal = widget_->palette();
    QColor back = qcolor(c.backColor()), fore = qcolor(c.foreColor());
    setRole(pal, QPalette::Window, back);
    setRole(pal, QPalette::Base, back);
    setRole(pal, QPalette::WindowText, fore);
    setRole(pal, QPalette::Text, fore);
    setRole(pal, QPalette::ButtonText, fore);
    if (c.backColor() != ui::colors::ButtonFace) setRole(pal, QPalette::Button, back);
    if (pal != widget_->palette()) widget_->setPalette(pal);
    // A control painted in its container's own colour shows nothing of its own:
    // leaving it unpainted keeps the style's look of the container (group boxes).
    // A panel without a border is opaque, so what scrolls beneath it stays hidden.
    ui::Color under = c.container() ? c.container()->backColor() : c.form().backColor();
    const bool panel = c.kind() == ui::Kind::PictureBox ||
                       (c.kind() == ui::Kind::Frame && !static_cast<const ui::Frame&>(c).border());
    bool fill = fillsBackground() && (panel || c.backColor() != under);
    if (widget_->autoFillBackground() != fill) widget_->setAutoFillBackground(fill);

    QString tip = qs(c.toolTipText());
    if (widget_->toolTip() != tip) widget_->setToolTip(tip);
    if (c.mouseIcon().empty()) {
        if (widget_->testAttribute(Qt::WA_SetCursor)) widget_->unsetCursor();
    } else {
        // A cursor file: its picture, with the hot spot its directory entry gives
        // (bytes 10 to 13, little-endian); a file that cannot be read is ignored.
        const QString file = host_.filePath(c.mouseIcon());
        QPixmap pm(file);
        if (pm.isNull()) {
            if (widget_->testAttribute(Qt::WA_SetCursor)) widget_->unsetCursor();
        } else {
            int hotX = 0, hotY = 0;
            QFile f(file);
            if (f.open(QIODevice::ReadOnly)) {
                const QByteArray head = f.read(14);
                if (head.size() == 14 && head[2] == 2 && head[3] == 0) {  // type 2: a cursor
                    hotX = static_cast<unsigned char>(head[10]) | static_cast<unsigned char>(head[11]) << 8;
                    hotY = static_cast<unsigned char>(head[12]) | static_cast<unsigned char>(head[13]) << 8;
                }
            }
            widget_->setCursor(QCursor(pm, hotX, hotY));
        }
    }
    bool track = static_cast<bool>(c.MouseMove);
    if (widget_->hasMouseTracking() != track) widget_->setMouseTracking(track);
}

bool Adapter::keyPress(QKeyEvent& e) {
    ui::Control* c = control_;
    ui::Application& app = host_.app();
    int code = keyCodeOf(e), shift = shiftOf(e);
    bool ctrlAlt = e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);

    if (e.key() == Qt::Key_Tab && !ctrlAlt && !(e.modifiers() & Qt::ShiftModifier)) {
        host_.run([&] { ui::user::key(*c, ui::keys::Tab, 0); });
        return true;
    }
    if (e.key() == Qt::Key_Backtab || (e.key() == Qt::Key_Tab && !ctrlAlt)) {
        host_.run([&] {
            app.keyDown(*c, ui::keys::Tab, ui::keys::ShiftMask);
            if (!app.isLoaded(c->form()) || !c->hasFocus()) return;
            if (ui::Control* prev = ui::user::tabFrom(*c, true)) ui::user::focus(*prev);
        });
        return true;
    }
    if (code == ui::keys::Return && c->kind() == ui::Kind::CommandButton && shift == 0) {
        // Enter on a button presses it.
        host_.run([&] { ui::user::click(*c); });
        return true;
    }
    if (code == ui::keys::Return || code == ui::keys::Escape) {
        host_.run([&] { ui::user::key(*c, code, shift); });
        return true;
    }
    if (printable(e)) {
        int ascii = asciiOf(e.text()), typed = ascii;
        // A control that takes no text refuses no character: the key does what it does there.
        host_.run([&] {
            app.keyDown(*c, code, shift);
            if (!app.isLoaded(c->form())) return;
            typed = app.keyPress(*c, ascii);
            if (!app.isLoaded(c->form())) return;
            app.keyUp(*c, code, shift);
        });
        return typed == 0 || !control_ || app.focused() != c;
    }
    if (code != 0 && code != 16 && code != 17 && code != 18) {
        host_.run([&] { ui::user::key(*c, code, shift); });
        // The widget moves its cursor or selection, unless the handler moved the focus away.
        return !control_ || app.focused() != c;
    }
    return false;
}

// ---------------------------------------------------------------- the kinds

namespace {

class LabelAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        label_ = new QLabel(parent);
        label_->setTextFormat(Qt::PlainText);
        label_->setWordWrap(true);  // a label wraps within its width
        return label_;
    }
    bool fillsBackground() const override { return !lbl().transparent(); }
    void update(ui::Prop, int, int) override {
        const auto& l = lbl();
        setIfDiffers(label_, mnemonicFree(l.caption()));
        Qt::Alignment a = qalign(l.alignment()) | Qt::AlignTop;
        if (label_->alignment() != a) label_->setAlignment(a);
        int frame = l.border() ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame;
        if (label_->frameStyle() != frame) label_->setFrameStyle(frame);
    }

private:
    const ui::Label& lbl() const { return static_cast<const ui::Label&>(*control_); }
    QLabel* label_ = nullptr;
};

class TextBoxAdapter : public Adapter {
public:
    using Adapter::Adapter;
    QWidget* focusTarget() const override { return widget_; }

    bool keyPress(QKeyEvent& e) override {
        auto& box = tb();
        bool ctrlAlt = e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        int shift = shiftOf(e);
        switch (e.key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (ctrlAlt) break;
                if (box.multiLine()) {
                    edit(Edit::Type, QStringLiteral("\n"), ui::keys::Return, shift);
                } else if (hasDefaultButton(box.form()) && shift == 0) {
                    host_.run([&] { ui::user::key(box, ui::keys::Return, shift); });
                } else {
                    host_.run([&] { ui::user::typeChar(box, "\r", false); });
                }
                return true;
            case Qt::Key_Backspace:
                if (ctrlAlt) break;
                edit(Edit::Back, {}, ui::keys::Back, shift);
                return true;
            case Qt::Key_Delete:
                if (ctrlAlt) break;
                edit(Edit::Delete, {}, ui::keys::Delete, shift);
                return true;
            default:
                if (printable(e)) {
                    edit(Edit::Type, e.text(), keyCodeOf(e), shift);
                    return true;
                }
        }
        return Adapter::keyPress(e);
    }

protected:
    QWidget* create(QWidget* parent) override {
        if (tb().multiLine()) {
            multi_ = new QPlainTextEdit(parent);
            multi_->setTabChangesFocus(true);
            QObject::connect(multi_, &QPlainTextEdit::textChanged, ctx(), [this] {
                // Paste, cut, undo: the whole new text.
                if (quiet()) return;
                std::string t = toModelLines(composed(multi_->toPlainText()));
                if (t != tb().text()) user([t](ui::Control& c) { ui::user::edited(static_cast<ui::TextBox&>(c), t); });
            });
            return multi_;
        }
        line_ = new QLineEdit(parent);
        line_->setFrame(true);
        QObject::connect(line_, &QLineEdit::textEdited, ctx(), [this](const QString& text) {
            if (quiet()) return;
            // A paste is checked as the user means it: composed.
            const QString whole = composed(text);
            std::string t = ss(whole);
            int cursor = static_cast<int>(composed(text.left(line_->cursorPosition())).size());
            user([t](ui::Control& c) { ui::user::edited(static_cast<ui::TextBox&>(c), t); });
            if (control_ && line_->text() == whole) line_->setCursorPosition(cursor);
        });
        return line_;
    }

    void update(ui::Prop p, int, int) override {
        const auto& box = tb();
        if (line_) {
            setIfDiffers(line_, raw(box.text()));
            line_->setReadOnly(box.locked());
            line_->setEchoMode(box.passwordChar() ? QLineEdit::Password : QLineEdit::Normal);
            if (box.passwordChar()) {
                // Show typed characters as the box's own password character.
                QString sheet = QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                                    .arg(static_cast<unsigned char>(box.passwordChar()));
                if (line_->styleSheet() != sheet) line_->setStyleSheet(sheet);
            }
            Qt::Alignment a = qalign(box.alignment()) | Qt::AlignVCenter;
            if (line_->alignment() != a) line_->setAlignment(a);
        } else {
            QString t = qs(box.text());
            if (multi_->toPlainText() != t) {
                multi_->setPlainText(t);
                multi_->moveCursor(QTextCursor::End);
            }
            multi_->setReadOnly(box.locked());
            // A box too low for a scroll bar's arrows shows none; its text still
            // follows the cursor and the wheel.
            const int inner = multi_->height() - 2 * multi_->frameWidth();
            const auto bar = inner < multi_->verticalScrollBar()->sizeHint().height() ? Qt::ScrollBarAlwaysOff
                                                                                               : Qt::ScrollBarAsNeeded;
            if (multi_->verticalScrollBarPolicy() != bar) multi_->setVerticalScrollBarPolicy(bar);
        }
        if (p == ui::Prop::Selection) showSelection();
    }

private:
    enum class Edit { Type, Back, Delete };
    struct Sel {
        QString text;
        int start = 0, end = 0;
    };
    ui::TextBox& tb() const { return static_cast<ui::TextBox&>(*control_); }

    Sel current() const {
        Sel s;
        if (line_) {
            s.text = line_->text();
            if (line_->hasSelectedText()) {
                s.start = static_cast<int>(line_->selectionStart());
                s.end = s.start + static_cast<int>(line_->selectedText().size());
            } else {
                s.start = s.end = line_->cursorPosition();
            }
        } else {
            s.text = multi_->toPlainText();
            QTextCursor cur = multi_->textCursor();
            s.start = cur.selectionStart();
            s.end = cur.selectionEnd();
        }
        return s;
    }

    void setCursor(int pos) {
        if (line_) line_->setCursorPosition(pos);
        else {
            QTextCursor cur = multi_->textCursor();
            cur.setPosition(std::min(pos, static_cast<int>(multi_->toPlainText().size())));
            multi_->setTextCursor(cur);
        }
    }

    // The model's selection (byte offsets of its UTF-8 text) shown in the widget.
    void showSelection() {
        const auto& box = tb();
        const std::string& t = box.text();
        size_t a = std::min(static_cast<size_t>(box.selStart()), t.size());
        size_t b = std::min(a + static_cast<size_t>(box.selLength()), t.size());
        auto chars = [&](size_t n) {
            QString s = QString::fromUtf8(t.data(), static_cast<qsizetype>(n));
            if (multi_) s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            return static_cast<int>(s.size());
        };
        int start = chars(a), end = chars(b);
        if (line_) line_->setSelection(start, end - start);
        else {
            QTextCursor cur = multi_->textCursor();
            cur.setPosition(start);
            cur.setPosition(end, QTextCursor::KeepAnchor);
            multi_->setTextCursor(cur);
        }
    }

    // One key that edits the text. At the end of the text, or over the whole of
    // it, this is the model's own typing; elsewhere the edit lands at the cursor,
    // and so does a combining accent that makes one character with the letter
    // before it (that letter is replaced by the composed one).
    void edit(Edit kind, const QString& ch, int code, int shift) {
        auto* box = &tb();
        Sel s = current();
        const int len = static_cast<int>(s.text.size());
        bool all = s.start == 0 && s.end == len && len > 0;
        bool atEnd = s.start == s.end && s.end == len;
        const QString joined = kind == Edit::Type ? composedPrefix(s.text, s.start, ch) : QString();
        if (joined.isEmpty() && kind != Edit::Delete && !(kind == Edit::Type && ch == QLatin1String("\n")) &&
            (all || atEnd)) {
            std::string typed = kind == Edit::Back ? std::string("\b") : ss(ch);
            host_.run([&] { ui::user::typeChar(*box, typed, all); });
            return;
        }
        ui::Application& app = host_.app();
        // A joining accent reports the character it makes.
        const QString key = joined.isEmpty() ? ch : joined.right(1);
        int ascii = kind == Edit::Back ? ui::keys::Back : kind == Edit::Delete ? 0 : ch == QLatin1String("\n") ? 13 : asciiOf(key);
        QString result;
        int cursor = -1;
        host_.run([&] {
            ui::Form& f = box->form();
            if (kind == Edit::Type && !box->locked() && !ui::user::acceptsText(*box, ss(key))) return;
            if (kind != Edit::Back) app.keyDown(*box, code, shift);
            if (!app.isLoaded(f)) return;
            int typed = kind == Edit::Delete ? -1 : app.keyPress(*box, ascii);
            if (!app.isLoaded(f)) return;
            if (typed != 0 && !box->locked()) {
                QString t = s.text;
                if (kind == Edit::Delete) {
                    t.remove(s.start, s.end > s.start ? s.end - s.start : 1);
                    cursor = s.start;
                } else if (typed == ui::keys::Back) {
                    if (s.end > s.start) t.remove(s.start, s.end - s.start), cursor = s.start;
                    else if (s.start > 0) t.remove(s.start - 1, 1), cursor = s.start - 1;
                    else cursor = 0;
                } else if (!joined.isEmpty()) {
                    // The composed character, or the one a KeyPress handler put in its place.
                    const QString before = typed == ascii ? joined : joined.chopped(1) + QChar(typed);
                    const QString after = before + s.text.mid(s.end);
                    if (box->maxLength() == 0 || after.size() <= box->maxLength()) {
                        t = after;
                        cursor = static_cast<int>(before.size());
                    }
                } else {
                    QString ins = typed == ascii ? ch : QString(QChar(typed));
                    if (typed == 13) ins = multi_ ? QStringLiteral("\n") : QString();
                    int newLen = len - (s.end - s.start) + static_cast<int>(ins.size());
                    if (box->maxLength() == 0 || newLen <= box->maxLength()) {
                        t.replace(s.start, s.end - s.start, ins);
                        cursor = s.start + static_cast<int>(ins.size());
                    }
                }
                if (cursor >= 0) {
                    result = t;
                    ui::user::edited(*box, multi_ ? toModelLines(t) : ss(t));
                }
            }
            if (app.isLoaded(f) && kind != Edit::Back) app.keyUp(*box, code, shift);
        });
        if (control_ && cursor >= 0 && current().text == result) setCursor(cursor);
    }

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
};

class ButtonAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        button_ = new QPushButton(parent);
        button_->setAutoDefault(false);
        QObject::connect(button_, &QPushButton::clicked, ctx(), [this] { user([](ui::Control& c) { ui::user::click(c); }); });
        return button_;
    }
    void update(ui::Prop, int, int) override {
        const auto& b = static_cast<const ui::CommandButton&>(*control_);
        setCaption(button_, qs(b.caption()));
        if (button_->isDefault() != b.isDefault()) button_->setDefault(b.isDefault());
    }

private:
    QPushButton* button_ = nullptr;
};

class FrameAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        const auto& f = static_cast<const ui::Frame&>(*control_);
        if (f.border()) {
            box_ = new QGroupBox(parent);
            return box_;
        }
        auto* plain = new QFrame(parent);
        plain->setFrameStyle(QFrame::NoFrame);
        return plain;
    }
    bool fillsBackground() const override { return true; }
    void update(ui::Prop, int, int) override {
        if (box_) {
            QString t = qs(static_cast<const ui::Frame&>(*control_).caption());
            if (box_->title() != t) box_->setTitle(t);
        }
    }

private:
    QGroupBox* box_ = nullptr;
};

// A picture box: its picture, then the texts printed on it, one line each.
class PictureWidget : public QFrame {
public:
    using QFrame::QFrame;
    QPixmap picture;
    QStringList lines;

protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        QPainter p(this);
        QRect inner = contentsRect();
        if (!picture.isNull()) p.drawPixmap(inner.topLeft(), picture);
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        int lineHeight = fontMetrics().lineSpacing();
        int y = inner.top();
        for (const QString& l : lines) {
            p.drawText(QRect(inner.left() + 2, y, inner.width() - 4, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, l);
            y += lineHeight;
        }
    }
};

class PictureAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        pic_ = new PictureWidget(parent);
        return pic_;
    }
    bool fillsBackground() const override { return true; }
    void applyGeometry() override {
        if (alignedTop(*control_)) return;  // the form lays these out across its width
        Adapter::applyGeometry();
    }
    void update(ui::Prop, int, int) override {
        const auto& p = static_cast<const ui::PictureBox&>(*control_);
        int frame = p.border() ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame;
        if (pic_->frameStyle() != frame) pic_->setFrameStyle(frame);
        QString path = p.picture().empty() ? QString() : host_.filePath(p.picture());
        if (path != picturePath_) {
            picturePath_ = path;
            pic_->picture = path.isEmpty() ? QPixmap() : QPixmap(path);
        }
        QStringList lines;
        for (const auto& t : p.printed()) lines << qs(t);
        if (lines != pic_->lines) pic_->lines = lines;
        pic_->update();
    }

private:
    PictureWidget* pic_ = nullptr;
    QString picturePath_;
};

// The platform's style, but a scroll bar's thumb is drawn darker than its
// groove, so that a long thumb (a page a little taller than its window) still
// reads as the thumb and shows where the view is; and a button holding the
// focus shows a dotted frame, which the default button's outline never looks like.
class ViewStyle : public QProxyStyle {
public:
    void drawControl(ControlElement ce, const QStyleOption* o, QPainter* p, const QWidget* w) const override {
        QProxyStyle::drawControl(ce, o, p, w);
        if (ce == CE_ShapedFrame && (o->state & State_HasFocus) &&
            (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w))) {
            // A multi-line box, a grid or a list with the focus shows it on its
            // frame, as a one-line box does.
            p->save();
            p->setBrush(Qt::NoBrush);
            p->setPen(QPen(o->palette.color(QPalette::Active, QPalette::Highlight), 1));
            p->drawRect(o->rect.adjusted(0, 0, -1, -1));
            p->restore();
            return;
        }
        if (ce != CE_PushButton || !(o->state & State_HasFocus)) return;
        p->save();
        p->setPen(QPen(o->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
        p->setBrush(Qt::NoBrush);
        p->drawRect(o->rect.adjusted(4, 4, -5, -5));
        p->restore();
    }
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                            const QWidget* w) const override {
        QProxyStyle::drawComplexControl(cc, o, p, w);
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(o);
        if (cc != CC_ScrollBar || !bar || bar->maximum <= bar->minimum || !(bar->state & State_Enabled)) return;
        const QRect thumb = subControlRect(cc, bar, SC_ScrollBarSlider, w).adjusted(2, 2, -2, -2);
        if (thumb.isEmpty()) return;
        const bool pressed = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_Sunken);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(pressed ? QColor(120, 120, 120) : QColor(160, 160, 160));
        p->drawRoundedRect(thumb, 3, 3);
        p->restore();
    }
};

// The grid's cells keep their text as close to the cell edge as the classic
// grid does (one pixel and the grid line), so the planned widths hold it.
class GridStyle : public ViewStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        if (m == PM_FocusFrameHMargin) return 0;
        return ViewStyle::pixelMetric(m, o, w);
    }
    // One for the whole application, gone with it.
    static QStyle* instance() {
        static QPointer<GridStyle> style;
        if (!style) {
            style = new GridStyle;
            style->setParent(qApp);
        }
        return style;
    }
};

// The fixed rows of a grid stand in its header, one line each, so that they
// never scroll away with the rows below them.
class FixedRowsHeader : public QHeaderView {
public:
    explicit FixedRowsHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
    void setRowsHeight(int h) {
        if (h == height_) return;
        height_ = h;
        setFixedHeight(h);
        updateGeometry();
    }
    QSize sizeHint() const override { return {QHeaderView::sizeHint().width(), height_}; }

protected:
    // A press on the fixed rows selects no column: a click and a double-click
    // are only reported, as clicks on the grid.
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            emit sectionClicked(logicalIndexAt(e->position().toPoint()));
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) emit sectionDoubleClicked(logicalIndexAt(e->position().toPoint()));
    }

private:
    int height_ = 0;
};

// The current cell shows in the selection colour while the grid has the focus
// and in pale grey while it has not, so that where the focus is is never in
// doubt and the row a button will act on still shows.
class GridTable : public QTableWidget {
public:
    explicit GridTable(QWidget* parent) : QTableWidget(parent) { showFocus(false); }

protected:
    void focusInEvent(QFocusEvent* e) override {
        showFocus(true);
        QTableWidget::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        showFocus(false);
        QTableWidget::focusOutEvent(e);
    }

private:
    void showFocus(bool focused) {
        QPalette pal = palette();
        const QPalette& app = QApplication::palette();
        setRole(pal, QPalette::Highlight, focused ? app.color(QPalette::Active, QPalette::Highlight) : QColor(0xD8, 0xD8, 0xD8));
        setRole(pal, QPalette::HighlightedText,
                focused ? app.color(QPalette::Active, QPalette::HighlightedText) : pal.color(QPalette::Active, QPalette::Text));
        if (pal != palette()) setPalette(pal);
    }
};

class GridAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        table_ = new GridTable(parent);
        table_->setStyle(GridStyle::instance());
        header_ = new FixedRowsHeader(table_);
        table_->setHorizontalHeader(header_);
        header_->hide();
        header_->setMinimumSectionSize(0);
        header_->setSectionResizeMode(QHeaderView::Fixed);
        header_->setHighlightSections(false);
        header_->setSectionsClickable(true);
        table_->verticalHeader()->hide();
        table_->verticalHeader()->setMinimumSectionSize(0);
        table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->setSelectionBehavior(QAbstractItemView::SelectItems);
        table_->setWordWrap(false);
        table_->setTextElideMode(Qt::ElideNone);  // a cell clips its text, as the classic grid does
        QObject::connect(table_, &QTableWidget::currentCellChanged, ctx(), [this](int r, int c, int, int) {
            // Arrow keys, or the press of a click: the current cell follows.
            if (r < 0 || c < 0 || c < grid().fixedCols()) return;
            const int row = r + shownFixed_;
            user([row, c](ui::Control& ctl) {
                auto& g = static_cast<ui::Grid&>(ctl);
                if (!ui::user::focus(g)) return;
                g.setRow(row);
                g.setCol(c);
            });
        });
        QObject::connect(table_, &QTableWidget::cellClicked, ctx(), [this](int r, int c) {
            if (c < grid().fixedCols()) return user([](ui::Control& ctl) { ui::user::click(ctl); });
            const int row = r + shownFixed_;
            user([row, c](ui::Control& ctl) { ui::user::clickCell(static_cast<ui::Grid&>(ctl), row, c); });
        });
        QObject::connect(table_, &QTableWidget::cellDoubleClicked, ctx(), [this](int r, int c) {
            if (c < grid().fixedCols()) return user([](ui::Control& ctl) { ui::user::dblClick(ctl); });
            const int row = r + shownFixed_;
            user([row, c](ui::Control& ctl) { ui::user::dblClickCell(static_cast<ui::Grid&>(ctl), row, c); });
        });
        // A click on the fixed rows is a click on the grid; its current cell stays.
        QObject::connect(header_, &QHeaderView::sectionClicked, ctx(),
                         [this](int) { user([](ui::Control& ctl) { ui::user::click(ctl); }); });
        QObject::connect(header_, &QHeaderView::sectionDoubleClicked, ctx(),
                         [this](int) { user([](ui::Control& ctl) { ui::user::dblClick(ctl); }); });
        return table_;
    }

    void update(ui::Prop p, int row, int col) override {
        const auto& g = grid();
        if (p == ui::Prop::Cells && row >= 0 && col >= 0 && shownFixed_ == g.fixedRows() &&
            row < shownFixed_ + table_->rowCount() && col < table_->columnCount()) {
            showCell(row, col);
            return;
        }
        if (p == ui::Prop::CurrentCell) {
            showCurrent();
            return;
        }
        if (p == ui::Prop::Scroll) {
            const int r = g.topRow() - shownFixed_;
            if (r <= 0) table_->scrollToTop();
            else if (r < table_->rowCount()) table_->scrollTo(table_->model()->index(r, 0), QAbstractItemView::PositionAtTop);
            return;
        }
        // Rows appended to the grid as it is shown: only they are drawn, so a
        // line added costs the same however many lines there are.
        if (p == ui::Prop::Cells && row >= 0 && col < 0 && shownFixed_ == g.fixedRows() &&
            row == shownFixed_ + table_->rowCount() && table_->columnCount() == g.cols()) {
            table_->setRowCount(g.rows() - shownFixed_);
            for (int r = row; r < g.rows(); ++r)
                for (int c = 0; c < g.cols(); ++c) showCell(r, c);
            showCurrent();
            return;
        }
        shownFixed_ = g.fixedRows();
        const int bodyRows = g.rows() - shownFixed_;
        if (table_->rowCount() != bodyRows) table_->setRowCount(bodyRows);
        if (table_->columnCount() != g.cols()) table_->setColumnCount(g.cols());
        int rowHeight = std::max(px(240), QFontMetrics(table_->font()).height() + 3);
        if (table_->verticalHeader()->defaultSectionSize() != rowHeight)
            table_->verticalHeader()->setDefaultSectionSize(rowHeight);
        header_->setVisible(shownFixed_ > 0);
        header_->setRowsHeight(shownFixed_ * rowHeight);
        int across = 0;
        for (int c = 0; c < g.cols(); ++c) {
            double w = g.colWidth(c);
            int pw = w < 0 ? px(960) : px(w);
            if (table_->columnWidth(c) != pw) table_->setColumnWidth(c, pw);
            across += pw;
        }
        // Columns that fill the grid out to its border have nothing to scroll:
        // no bar for the border's few pixels (beside a bar for the rows, the
        // room it takes counts).
        const int frame = 2 * table_->frameWidth();
        const bool tall = g.rows() * rowHeight > table_->height() - frame;
        const int room = table_->width() - (tall ? table_->verticalScrollBar()->sizeHint().width() : 0);
        const auto policy = across <= room ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
        if (table_->horizontalScrollBarPolicy() != policy) table_->setHorizontalScrollBarPolicy(policy);
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c) showCell(r, c);
        showCurrent();
    }

private:
    const ui::Grid& grid() const { return static_cast<const ui::Grid&>(*control_); }

    void showCell(int r, int c) {
        const auto& g = grid();
        Qt::Alignment align = qalign(g.colAlignment(c)) | Qt::AlignVCenter;
        if (r < shownFixed_) {
            QTableWidgetItem* head = table_->horizontalHeaderItem(c);
            if (!head) {
                head = new QTableWidgetItem;
                table_->setHorizontalHeaderItem(c, head);
            }
            QStringList lines;
            for (int f = 0; f < shownFixed_; ++f) lines << qs(g.textMatrix(f, c));
            const QString t = lines.join(QLatin1Char('\n'));
            if (head->text() != t) head->setText(t);
            if (head->textAlignment() != static_cast<int>(align)) head->setTextAlignment(align);
            return;
        }
        QTableWidgetItem* item = table_->item(r - shownFixed_, c);
        if (!item) {
            item = new QTableWidgetItem;
            table_->setItem(r - shownFixed_, c, item);
        }
        QString t = qs(g.textMatrix(r, c));
        if (item->text() != t) item->setText(t);
        bool fixed = c < g.fixedCols();
        Qt::ItemFlags flags = fixed ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (item->flags() != flags) item->setFlags(flags);
        QBrush bg = fixed ? QBrush(qcolor(ui::colors::ButtonFace)) : QBrush();
        if (item->background() != bg) item->setBackground(bg);
        if (item->textAlignment() != static_cast<int>(align)) item->setTextAlignment(align);
    }

    // The model's current cell, highlighted unless the grid shows none. Set from
    // code it leaves the rows where they are, as the classic grid keeps its top
    // row (so a grid filled by a restore shows its first rows); only while the
    // grid has the focus does the view follow it to keep it in sight.
    void showCurrent() {
        const auto& g = grid();
        const int r = g.row() - shownFixed_, c = g.col();
        const bool shown = g.highLight() == ui::Grid::HighLight::Always && r >= 0 && r < table_->rowCount() &&
                           c < table_->columnCount();
        if (!shown) {
            if (table_->currentIndex().isValid()) table_->setCurrentIndex(QModelIndex());
            table_->clearSelection();
            return;
        }
        if (table_->currentRow() == r && table_->currentColumn() == c) return;
        const int left = table_->horizontalScrollBar()->value();
        table_->setAutoScroll(false);
        table_->setCurrentCell(r, c);
        table_->setAutoScroll(true);
        if (host_.app().focused() == control_) {
            table_->scrollTo(table_->model()->index(r, c));
            table_->horizontalScrollBar()->setValue(left);
        }
    }

    QTableWidget* table_ = nullptr;
    FixedRowsHeader* header_ = nullptr;
    int shownFixed_ = 0;  // the fixed rows the header shows
};

class ComboAdapter : public Adapter {
public:
    using Adapter::Adapter;

    // Typing into an editable combo: the key events first; a KeyPress handler
    // may eat the character or change it (to upper case, say).
    bool keyPress(QKeyEvent& e) override {
        if (!combo_->isEditable() || !printable(e)) return Adapter::keyPress(e);
        ui::Control* c = control_;
        ui::Application& app = host_.app();
        // A combining accent that joins the letter before it is checked, and
        // reported, as the character it makes.
        const QLineEdit* line = combo_->lineEdit();
        const QString joined = composedPrefix(
            line->text(), line->hasSelectedText() ? static_cast<int>(line->selectionStart()) : line->cursorPosition(),
            e.text());
        const QString key = joined.isEmpty() ? e.text() : joined.right(1);
        int code = keyCodeOf(e), shift = shiftOf(e), ascii = asciiOf(key), typed = ascii;
        host_.run([&] {
            if (!ui::user::acceptsText(*c, ss(key))) {
                typed = 0;  // refused with its box: the line edit does not type it
                return;
            }
            app.keyDown(*c, code, shift);
            if (!app.isLoaded(c->form())) return;
            typed = app.keyPress(*c, ascii);
            if (!app.isLoaded(c->form())) return;
            app.keyUp(*c, code, shift);
        });
        if (!control_ || app.focused() != c || typed == 0) return true;
        if (typed == ascii) return false;  // the line edit types it; its edit reaches the model
        combo_->lineEdit()->insert(QString(QChar(typed)));
        std::string t = ss(combo_->lineEdit()->text());
        user([t](ui::Control& ctl) { ui::user::editComboText(static_cast<ui::ComboBox&>(ctl), t); });
        return true;
    }

protected:
    QWidget* create(QWidget* parent) override {
        combo_ = new QComboBox(parent);
        combo_->setInsertPolicy(QComboBox::NoInsert);
        combo_->setMaxVisibleItems(12);
        QObject::connect(combo_, &QComboBox::activated, ctx(), [this](int i) {
            if (i < 0) return;
            user([i](ui::Control& c) { ui::user::choose(static_cast<ui::ListControl&>(c), i); });
        });
        return combo_;
    }

    void update(ui::Prop, int, int) override {
        const auto& cb = static_cast<const ui::ComboBox&>(*control_);
        if (combo_->isEditable() != cb.editable()) {
            combo_->setEditable(cb.editable());
            if (cb.editable()) {
                combo_->setCompleter(nullptr);
                QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, ctx(), [this](const QString& text) {
                    std::string t = ss(composed(text));
                    user([t](ui::Control& c) { ui::user::editComboText(static_cast<ui::ComboBox&>(c), t); });
                });
            }
        }
        QStringList items;
        for (int i = 0; i < cb.listCount(); ++i) items << qs(cb.list(i));
        bool same = combo_->count() == items.size();
        for (int i = 0; same && i < items.size(); ++i) same = combo_->itemText(i) == items[i];
        if (!same) {
            combo_->clear();
            combo_->addItems(items);
        }
        if (combo_->currentIndex() != cb.listIndex()) combo_->setCurrentIndex(cb.listIndex());
        if (cb.editable() && combo_->currentText() != qs(cb.text())) {
            int cursor = combo_->lineEdit()->cursorPosition();
            combo_->setEditText(qs(cb.text()));
            if (combo_->lineEdit()->hasFocus()) combo_->lineEdit()->setCursorPosition(cursor);
        }
    }

private:
    QComboBox* combo_ = nullptr;
};

class DriveAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        combo_ = new QComboBox(parent);
        QObject::connect(combo_, &QComboBox::activated, ctx(), [this](int i) {
            if (i < 0) return;
            user([i](ui::Control& c) {
                auto& d = static_cast<ui::DriveList&>(c);
                ui::user::chooseDrive(d, d.list(i));
            });
        });
        return combo_;
    }
    void update(ui::Prop, int, int) override {
        const auto& d = static_cast<const ui::DriveList&>(*control_);
        if (combo_->count() != d.listCount()) {
            combo_->clear();
            for (int i = 0; i < d.listCount(); ++i) combo_->addItem(qs(d.list(i)));
        }
        int cur = -1;
        for (int i = 0; i < d.listCount(); ++i)
            if (d.list(i) == d.drive()) cur = i;
        if (combo_->currentIndex() != cur) combo_->setCurrentIndex(cur);
    }

private:
    QComboBox* combo_ = nullptr;
};

// Shows a list of texts in a QListWidget, rebuilding it only when the texts differ.
void showItems(QListWidget* w, const QStringList& items) {
    bool same = w->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i) same = w->item(i)->text() == items[i];
    if (same) return;
    w->clear();
    w->addItems(items);
}

class ListBoxAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        list_ = new QListWidget(parent);
        QObject::connect(list_, &QListWidget::currentRowChanged, ctx(), [this](int i) {
            if (i < 0 || lb().multiSelect()) return;
            user([i](ui::Control& c) { ui::user::choose(static_cast<ui::ListControl&>(c), i); });
        });
        QObject::connect(list_, &QListWidget::itemClicked, ctx(), [this](QListWidgetItem* item) {
            if (!lb().multiSelect()) return;
            int i = list_->row(item);
            bool sel = item->isSelected();
            user([i, sel](ui::Control& c) {
                auto& l = static_cast<ui::ListBox&>(c);
                if (!ui::user::focus(l)) return;
                l.setSelected(i, sel);
                l.setListIndex(i);
            });
        });
        QObject::connect(list_, &QListWidget::itemDoubleClicked, ctx(),
                         [this](QListWidgetItem*) { user([](ui::Control& c) { ui::user::dblClick(c); }); });
        return list_;
    }
    void update(ui::Prop, int, int) override {
        const auto& l = lb();
        auto mode = l.multiSelect() ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection;
        if (list_->selectionMode() != mode) list_->setSelectionMode(mode);
        QStringList items;
        for (int i = 0; i < l.listCount(); ++i) items << qs(l.list(i));
        showItems(list_, items);
        if (list_->currentRow() != l.listIndex()) list_->setCurrentRow(l.listIndex(), QItemSelectionModel::NoUpdate);
        for (int i = 0; i < l.listCount(); ++i)
            if (list_->item(i)->isSelected() != l.selected(i)) list_->item(i)->setSelected(l.selected(i));
    }

private:
    const ui::ListBox& lb() const { return static_cast<const ui::ListBox&>(*control_); }
    QListWidget* list_ = nullptr;
};

class FileListAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        list_ = new QListWidget(parent);
        QObject::connect(list_, &QListWidget::currentRowChanged, ctx(), [this](int i) {
            if (i < 0) return;
            user([i](ui::Control& c) { ui::user::chooseFile(static_cast<ui::FileList&>(c), i); });
        });
        QObject::connect(list_, &QListWidget::itemDoubleClicked, ctx(),
                         [this](QListWidgetItem*) { user([](ui::Control& c) { ui::user::dblClick(c); }); });
        return list_;
    }
    void update(ui::Prop, int, int) override {
        const auto& f = static_cast<const ui::FileList&>(*control_);
        QStringList items;
        for (int i = 0; i < f.listCount(); ++i) items << qs(f.list(i));
        showItems(list_, items);
        if (list_->currentRow() != f.listIndex()) list_->setCurrentRow(f.listIndex());
    }

private:
    QListWidget* list_ = nullptr;
};

// The folder list: ".." for the parent folder, then the subfolders; a double
// click (or Return) opens one.
class DirListAdapter : public Adapter {
public:
    using Adapter::Adapter;

    // A typed letter moves to the next folder whose name starts with it; Return
    // opens the folder selected.
    bool keyPress(QKeyEvent& e) override {
        const bool plain = !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)) {
            QListWidgetItem* item = list_->currentItem();
            if (!item) return true;
            std::string target = ss(item->data(Qt::UserRole).toString());
            user([target](ui::Control& c) { ui::user::chooseDir(static_cast<ui::DirList&>(c), target); });
            return true;
        }
        if (!printable(e)) return Adapter::keyPress(e);
        const QString typed = e.text().left(1);
        if (Adapter::keyPress(e) || !control_) return true;  // a handler ate the key
        const int n = list_->count(), from = std::max(0, list_->currentRow());
        for (int step = 1; step <= n; ++step) {
            const int i = (from + step) % n;
            if (list_->item(i)->text().trimmed().startsWith(typed, Qt::CaseInsensitive)) {
                list_->setCurrentRow(i);
                break;
            }
        }
        return true;
    }

protected:
    QWidget* create(QWidget* parent) override {
        list_ = new QListWidget(parent);
        QObject::connect(list_, &QListWidget::itemActivated, ctx(), [this](QListWidgetItem* item) {
            std::string target = ss(item->data(Qt::UserRole).toString());
            user([target](ui::Control& c) { ui::user::chooseDir(static_cast<ui::DirList&>(c), target); });
        });
        return list_;
    }
    void update(ui::Prop, int, int) override {
        // As the classic folder list: the current folder's ancestors from the
        // root down to it, each indented one step further, then its subfolders.
        const auto& d = static_cast<const ui::DirList&>(*control_);
        QStringList items, targets;
        const QString path = qs(d.path());
        QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        QString sofar = QStringLiteral("/");
        items << QStringLiteral("/");
        targets << sofar;
        int level = 1;
        for (const QString& part : parts) {
            sofar = sofar == QLatin1String("/") ? sofar + part : sofar + QLatin1Char('/') + part;
            items << QString(level * 2, QLatin1Char(' ')) + part;
            targets << sofar;
            ++level;
        }
        const int current = static_cast<int>(items.size()) - 1;
        for (int i = 0; i < d.listCount(); ++i) {
            QString full = qs(d.list(i));
            items << QString(level * 2, QLatin1Char(' ')) + QFileInfo(full).fileName();
            targets << full;
        }
        showItems(list_, items);
        for (int i = 0; i < list_->count(); ++i) list_->item(i)->setData(Qt::UserRole, targets[i]);
        if (current < list_->count()) {
            QFont f = list_->item(current)->font();
            f.setBold(true);
            list_->item(current)->setFont(f);
            list_->setCurrentRow(current);
        }
        if (list_->toolTip() != path) {
            list_->setToolTip(path);
            // A new folder: its ancestors stay in view above it.
            list_->scrollToTop();
            if (list_->currentItem()) list_->scrollToItem(list_->currentItem());
        }
    }

private:
    QListWidget* list_ = nullptr;
};

class CheckAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        check_ = new QCheckBox(parent);
        QObject::connect(check_, &QCheckBox::clicked, ctx(), [this] { user([](ui::Control& c) { ui::user::click(c); }); });
        return check_;
    }
    bool fillsBackground() const override { return true; }
    void update(ui::Prop, int, int) override {
        const auto& cb = static_cast<const ui::CheckBox&>(*control_);
        setCaption(check_, qs(cb.caption()));
        bool tri = cb.value() == 2;
        if (check_->isTristate() != tri) check_->setTristate(tri);
        Qt::CheckState st = cb.value() == 1 ? Qt::Checked : cb.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
        if (check_->checkState() != st) check_->setCheckState(st);
    }

private:
    QCheckBox* check_ = nullptr;
};

class OptionAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        radio_ = new QRadioButton(parent);
        radio_->setAutoExclusive(false);  // the model clears the others
        QObject::connect(radio_, &QRadioButton::clicked, ctx(), [this] { user([](ui::Control& c) { ui::user::click(c); }); });
        return radio_;
    }
    bool fillsBackground() const override { return true; }
    void update(ui::Prop, int, int) override {
        const auto& o = static_cast<const ui::OptionButton&>(*control_);
        setCaption(radio_, qs(o.caption()));
        if (radio_->isChecked() != o.value()) radio_->setChecked(o.value());
    }

private:
    QRadioButton* radio_ = nullptr;
};

QDateTime qdatetime(const platform::DateTime& d) {
    return QDateTime(QDate(d.year, d.month, d.day), QTime(d.hour, d.minute, d.second));
}

// A date picker takes a date typed as written. The keys of a date (digits and
// the separators / - .) build it from its first character, wherever the cursor
// stood in the sections: "d/m/yy" or "d/m/yyyy", a two-digit year being 20yy.
// Each complete date becomes the value; the spin box's sections never see these
// keys. What is typed shows as typed until the picker loses the focus.
class DateEdit : public QDateTimeEdit {
public:
    using QDateTimeEdit::QDateTimeEdit;
    QString typed;  // since the picker took the focus

    // The line edit's signals stay blocked: the spin box must not read its own
    // sections into what is typed.
    void showTyped() {
        QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(typed);
        lineEdit()->setCursorPosition(static_cast<int>(typed.size()));
    }
    // Leaves the typing: the value shows again.
    void endTyping() {
        if (typed.isEmpty()) return;
        typed.clear();
        QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(textFromDateTime(dateTime()));
    }

protected:
    void focusInEvent(QFocusEvent* e) override {
        typed.clear();
        QDateTimeEdit::focusInEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        endTyping();
        QDateTimeEdit::focusOutEvent(e);
    }
};

bool isDateKey(const QString& ch) {
    return ch.size() == 1 && ((ch[0] >= u'0' && ch[0] <= u'9') || ch[0] == u'/' || ch[0] == u'-' || ch[0] == u'.');
}

// Whether a text can still grow into a typed date.
bool startsDate(const QString& t) {
    static const QRegularExpression re(QStringLiteral(R"(^(\d{1,2}([/.-](\d{1,2}([/.-]\d{0,4})?)?)?)?$)"));
    return re.match(t).hasMatch();
}

// The date a typed text spells, or an invalid date.
QDate typedDate(const QString& t) {
    static const QRegularExpression re(QStringLiteral(R"(^(\d{1,2})[/.-](\d{1,2})[/.-](\d{2}|\d{4})$)"));
    const QRegularExpressionMatch m = re.match(t);
    if (!m.hasMatch()) return {};
    int year = m.captured(3).toInt();
    if (m.captured(3).size() == 2) year += 2000;
    return QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
}

class DateAdapter : public Adapter {
public:
    using Adapter::Adapter;

    bool keyPress(QKeyEvent& e) override {
        const bool plain = !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && e.key() == Qt::Key_Backspace && !edit_->typed.isEmpty()) {
            edit_->typed.chop(1);
            edit_->showTyped();
            return true;
        }
        if (!printable(e) || !isDateKey(e.text())) {
            edit_->endTyping();
            return Adapter::keyPress(e);
        }
        // The key events first: a handler may eat the key or move the focus.
        if (Adapter::keyPress(e) || !control_) return true;
        typeDateKey(e.text());
        return true;
    }

protected:
    QWidget* create(QWidget* parent) override {
        edit_ = new DateEdit(parent);
        edit_->setCalendarPopup(true);
        edit_->setMinimumDate(QDate(1753, 1, 1));
        QObject::connect(edit_, &QDateTimeEdit::dateTimeChanged, ctx(), [this](const QDateTime& v) { pick(v); });
        return edit_;
    }
    void update(ui::Prop, int, int) override {
        const auto& p = static_cast<const ui::DatePicker&>(*control_);
        QString fmt = p.customFormat().empty() ? QStringLiteral("dd/MM/yyyy") : qs(p.customFormat());
        if (edit_->displayFormat() != fmt) edit_->setDisplayFormat(fmt);
        QDateTime v = qdatetime(p.value());
        if (edit_->dateTime() != v) edit_->setDateTime(v);
        if (!edit_->typed.isEmpty()) edit_->showTyped();
    }

private:
    void pick(const QDateTime& v) {
        platform::DateTime d{v.date().year(), v.date().month(), v.date().day(),
                             v.time().hour(), v.time().minute(), v.time().second()};
        user([d](ui::Control& c) { ui::user::pick(static_cast<ui::DatePicker&>(c), d); });
    }

    // One key of a typed date. A key that cannot continue the date starts a new
    // one; after two digits of the day or month the separator may be left out.
    void typeDateKey(const QString& ch) {
        QString& t = edit_->typed;
        if (startsDate(t + ch)) t += ch;
        else if (startsDate(t + u'/' + ch)) t += u'/' + ch;
        else if (startsDate(ch)) t = ch;
        else return;
        edit_->showTyped();
        const QDate date = typedDate(t);
        if (date.isValid() && date >= edit_->minimumDate() && date <= edit_->maximumDate())
            pick(QDateTime(date, edit_->time()));
    }

    DateEdit* edit_ = nullptr;
};

class ListViewAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        tree_ = new QTreeWidget(parent);
        tree_->setRootIsDecorated(false);
        tree_->setUniformRowHeights(true);
        tree_->setAllColumnsShowFocus(true);
        tree_->setItemsExpandable(false);
        tree_->header()->setStretchLastSection(false);
        QObject::connect(tree_, &QTreeWidget::itemSelectionChanged, ctx(), [this] {
            std::vector<int> rows;
            for (int i = 0; i < tree_->topLevelItemCount(); ++i)
                if (tree_->topLevelItem(i)->isSelected()) rows.push_back(i);
            // The current item goes last: it is the one clicked.
            int cur = tree_->indexOfTopLevelItem(tree_->currentItem());
            if (auto it = std::find(rows.begin(), rows.end(), cur); it != rows.end()) std::rotate(it, it + 1, rows.end());
            user([rows](ui::Control& c) { ui::user::select(static_cast<ui::ListView&>(c), rows); });
        });
        QObject::connect(tree_, &QTreeWidget::itemDoubleClicked, ctx(),
                         [this](QTreeWidgetItem*, int) { user([](ui::Control& c) { ui::user::dblClick(c); }); });
        return tree_;
    }

    void update(ui::Prop p, int row, int) override {
        const auto& lv = static_cast<const ui::ListView&>(*control_);
        auto mode = lv.multiSelect() ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection;
        if (tree_->selectionMode() != mode) tree_->setSelectionMode(mode);
        if (p == ui::Prop::Items && row >= 0 && row < tree_->topLevelItemCount() && row < lv.count()) {
            showItem(lv, row);
            return;
        }
        // An item appended to the list as it is shown: only it is drawn.
        if (p == ui::Prop::Items && row >= 0 && row == tree_->topLevelItemCount() && row == lv.count() - 1) {
            tree_->addTopLevelItem(new QTreeWidgetItem);
            showItem(lv, row);
            return;
        }
        int ncols = std::max<int>(1, static_cast<int>(lv.columns().size()));
        if (tree_->columnCount() != ncols) tree_->setColumnCount(ncols);
        QStringList headers;
        for (const auto& c : lv.columns()) headers << qs(c.text);
        QTreeWidgetItem* head = tree_->headerItem();
        for (int c = 0; c < static_cast<int>(lv.columns().size()); ++c) {
            if (head->text(c) != headers[c]) head->setText(c, headers[c]);
            Qt::Alignment align = qalign(lv.columns()[c].alignment) | Qt::AlignVCenter;
            if (head->textAlignment(c) != static_cast<int>(align)) head->setTextAlignment(c, align);
            int w = px(lv.columns()[c].width);
            if (tree_->columnWidth(c) != w) tree_->setColumnWidth(c, w);
        }
        while (tree_->topLevelItemCount() > lv.count()) delete tree_->takeTopLevelItem(tree_->topLevelItemCount() - 1);
        while (tree_->topLevelItemCount() < lv.count()) tree_->addTopLevelItem(new QTreeWidgetItem);
        for (int i = 0; i < lv.count(); ++i) showItem(lv, i);
    }

private:
    void showItem(const ui::ListView& lv, int i) {
        QTreeWidgetItem* item = tree_->topLevelItem(i);
        const auto& m = lv.item(i);
        int ncols = tree_->columnCount();
        for (int c = 0; c < ncols; ++c) {
            QString t = c == 0 ? qs(m.text) : qs(lv.subItem(i, c));
            if (item->text(c) != t) item->setText(c, t);
            if (c < static_cast<int>(lv.columns().size())) {
                Qt::Alignment align = qalign(lv.columns()[c].alignment) | Qt::AlignVCenter;
                if (item->textAlignment(c) != static_cast<int>(align)) item->setTextAlignment(c, align);
            }
        }
        if (item->isSelected() != m.selected) item->setSelected(m.selected);
    }

    QTreeWidget* tree_ = nullptr;
};

class ProgressAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        bar_ = new QProgressBar(parent);
        bar_->setTextVisible(false);
        bar_->setRange(0, kSteps);
        return bar_;
    }
    void update(ui::Prop, int, int) override {
        const auto& p = static_cast<const ui::ProgressBar&>(*control_);
        double span = p.max() - p.min();
        int v = span > 0 ? static_cast<int>(std::lround((p.value() - p.min()) / span * kSteps)) : 0;
        if (bar_->value() == v) return;
        bar_->setValue(v);
        // The work that moves a bar runs without a pause for the screen: what
        // stands around it (its message) is painted with each step.
        if (bar_->isVisible() && bar_->parentWidget()) bar_->parentWidget()->repaint();
    }

private:
    static constexpr int kSteps = 1000;
    QProgressBar* bar_ = nullptr;
};

class ScrollAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        bar_ = new QScrollBar(parent);
        QObject::connect(bar_, &QScrollBar::valueChanged, ctx(), [this](int v) {
            user([v](ui::Control& c) { ui::user::scroll(static_cast<ui::ScrollBar&>(c), v); });
        });
        return bar_;
    }
    void update(ui::Prop, int, int) override {
        const auto& s = static_cast<const ui::ScrollBar&>(*control_);
        Qt::Orientation o = s.vertical() ? Qt::Vertical : Qt::Horizontal;
        if (bar_->orientation() != o) bar_->setOrientation(o);
        int lo = std::min(s.min(), s.max()), hi = std::max(s.min(), s.max());
        if (bar_->minimum() != lo || bar_->maximum() != hi) bar_->setRange(lo, hi);
        // A scroll bar's wheel and keys run the other way from a slider's (Qt's own
        // default for scroll bars); a reversed range turns both round once more.
        bar_->setInvertedAppearance(s.min() > s.max());
        bar_->setInvertedControls(s.min() <= s.max());
        if (bar_->singleStep() != s.smallChange()) bar_->setSingleStep(s.smallChange());
        if (bar_->pageStep() != s.largeChange()) bar_->setPageStep(s.largeChange());
        if (bar_->value() != s.value()) bar_->setValue(s.value());
    }

private:
    QScrollBar* bar_ = nullptr;
};

// A timer has no widget: a QTimer that runs while the model's timer runs.
class TimerAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget*) override {
        timer_ = new QTimer(ctx());
        QObject::connect(timer_, &QTimer::timeout, ctx(), [this] {
            // Timers tick on while a message box is open, as the forms expect (a
            // progress bar moves behind a question); a tick never re-enters itself.
            // (The flag is static: the adapter may be gone when the tick returns.)
            static bool ticking = false;
            if (!control_ || ticking || host_.app().ended()) return;
            ticking = true;
            ui::Control* c = control_;
            host_.run([c] { ui::user::tick(static_cast<ui::Timer&>(*c)); });
            ticking = false;
        });
        return nullptr;
    }
    void update(ui::Prop, int, int) override {
        const auto& t = static_cast<const ui::Timer&>(*control_);
        if (!t.running()) {
            timer_->stop();
        } else if (!timer_->isActive() || timer_->interval() != t.interval()) {
            timer_->start(t.interval());
        }
    }

private:
    QTimer* timer_ = nullptr;
};

class ImageAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        label_ = new QLabel(parent);
        label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label_;
    }
    void update(ui::Prop, int, int) override {
        const auto& im = static_cast<const ui::Image&>(*control_);
        QString path = im.picture().empty() ? QString() : host_.filePath(im.picture());
        if (path != path_) {
            path_ = path;
            label_->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(path));
        }
        if (label_->hasScaledContents() != im.stretch()) label_->setScaledContents(im.stretch());
    }

private:
    QLabel* label_ = nullptr;
    QString path_;
};

}  // namespace

QStyle* newViewStyle() { return new ViewStyle; }

bool isViewStyle(const QStyle* style) { return dynamic_cast<const ViewStyle*>(style) != nullptr; }

std::unique_ptr<Adapter> makeAdapter(Host& host, ui::Control& c) {
    switch (c.kind()) {
        case ui::Kind::Label: return std::make_unique<LabelAdapter>(host, c);
        case ui::Kind::TextBox: return std::make_unique<TextBoxAdapter>(host, c);
        case ui::Kind::CommandButton: return std::make_unique<ButtonAdapter>(host, c);
        case ui::Kind::Frame: return std::make_unique<FrameAdapter>(host, c);
        case ui::Kind::PictureBox: return std::make_unique<PictureAdapter>(host, c);
        case ui::Kind::Grid: return std::make_unique<GridAdapter>(host, c);
        case ui::Kind::ComboBox: return std::make_unique<ComboAdapter>(host, c);
        case ui::Kind::ListBox: return std::make_unique<ListBoxAdapter>(host, c);
        case ui::Kind::CheckBox: return std::make_unique<CheckAdapter>(host, c);
        case ui::Kind::OptionButton: return std::make_unique<OptionAdapter>(host, c);
        case ui::Kind::DatePicker: return std::make_unique<DateAdapter>(host, c);
        case ui::Kind::ListView: return std::make_unique<ListViewAdapter>(host, c);
        case ui::Kind::ProgressBar: return std::make_unique<ProgressAdapter>(host, c);
        case ui::Kind::ScrollBar: return std::make_unique<ScrollAdapter>(host, c);
        case ui::Kind::Timer: return std::make_unique<TimerAdapter>(host, c);
        case ui::Kind::Image: return std::make_unique<ImageAdapter>(host, c);
        case ui::Kind::DriveList: return std::make_unique<DriveAdapter>(host, c);
        case ui::Kind::DirList: return std::make_unique<DirListAdapter>(host, c);
        case ui::Kind::FileList: return std::make_unique<FileListAdapter>(host, c);
        case ui::Kind::Menu: return nullptr;
    }
    return nullptr;
}

}  // namespace qtview::detail
