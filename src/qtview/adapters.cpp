// One adapter per kind of control. Each keeps its widget in step with the model
// (refresh, with the widget's signals blocked) and sends what the user does with
// the widget into the model through ui::user, inside Application::dispatch.
// This file holds what the kinds share: the conversions, the key helpers, the
// Adapter base, the program's style and makeAdapter; each kind lives in an
// adapters_*.cpp of its own concern.
#include "qtview/adapters.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>
#include <optional>

#include "qtview/adapter_kinds.h"
#include "ui/form.h"
#include "ui/input.h"

namespace qtview::detail {

// ---------------------------------------------------------------- conversions

QString qs(const std::string& s) {
    // The length is passed explicitly, so a zero byte inside the string does not cut the text
    // short. Bytes that are not valid UTF-8 become replacement characters, so such text does not
    // come back from ss byte for byte.
    QString q = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return q;
}

// The line ends qs folded are not restored: "a\r\nb" shown through qs and read back here is
// "a\nb". Code that compares a widget's text with the model's has to allow for that.
std::string ss(const QString& s) { return s.toUtf8().toStdString(); }

// A single & marks the access key and is dropped, while && stands for one real ampersand: "Save &&
// E&xit" becomes "Save & Exit". An & at the very end has nothing to mark and goes too.
QString mnemonicFree(const std::string& caption) {
    QString in = qs(caption), out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == QLatin1Char('&')) {
            if (i + 1 < in.size() && in[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                // Steps over the second & of the pair, which would otherwise be read as a mark of
                // its own: in "&&&File" the first two give "&" and the third is dropped, leaving
                // "&File".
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
    // Trimming and lower case serve the lookup only; a name the table does not hold is returned
    // exactly as given.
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
    // 8 points make 8 * 20 / 15 = 10.67, so 11 pixels. The floor of 1 matters because Qt refuses a
    // pixel size of zero or less; a size of zero or below has already been replaced by the default
    // font's.
    q.setPixelSize(std::max(1, static_cast<int>(std::lround(size * ui::TwipsPerPoint / ui::TwipsPerPixel))));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

// Rounds to the nearest pixel, halves away from zero. Each value is rounded alone, so sums can
// differ by a pixel: a left of 100 twips and a width of 100 give 7 + 7 = 14, while 200 twips give
// 13.
int px(double twips) { return static_cast<int>(std::lround(twips / ui::TwipsPerPixel)); }

// Gives the model's key code for a Qt key, or 0 when there is none. The shifted and unshifted
// character of a punctuation key share one code, paired as on a US keyboard, so only shiftOf tells
// them apart.
int keyCodeOf(const QKeyEvent& e) {
    int k = e.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // same codes: 65..90
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;  // 48..57
    // F1 gives 112, F5 gives 116 and F24 gives 135.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace: return ui::keys::Back;
        // Qt reports Shift+Tab as a key of its own, Backtab; both give the Tab code, and the
        // direction is left to the shift state.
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
    // Only unaccented letters and digits get a code here. An "é" gives 0, yet it still reaches the
    // model, since keyPress sends printable characters whatever their code.
    if (t.size() == 1) {
        char16_t ch = t[0].unicode();
        if (ch >= 'a' && ch <= 'z') return ch - 'a' + 'A';
        if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return ch;
    }
    return 0;
}

// The Meta key has no bit in the model's mask, so a key held with it looks unmodified to a
// handler.
int shiftOf(const QKeyEvent& e) {
    int s = 0;
    if (e.modifiers() & Qt::ShiftModifier) s |= ui::keys::ShiftMask;
    if (e.modifiers() & Qt::ControlModifier) s |= ui::keys::CtrlMask;
    if (e.modifiers() & Qt::AltModifier) s |= ui::keys::AltMask;
    return s;
}

// The kind is tested before the cast, which is valid only for a picture box; one inside a
// container does not count, whatever its alignment.
bool alignedTop(const ui::Control& c) {
    return c.kind() == ui::Kind::PictureBox && !c.container() && static_cast<const ui::PictureBox&>(c).align() == "top";
}

// Judges by the first UTF-16 unit alone. Tab, Enter, Backspace and Escape can carry text too, but
// theirs lies below 0x20, and Delete's is 0x7f, so these go on to be handled as keys.
bool printable(const QKeyEvent& e) {
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    QString t = e.text();
    if (t.isEmpty()) return false;
    char16_t c = t[0].unicode();
    return c >= 0x20 && c != 0x7f;
}

// "é" gives 233, and "€", beyond Latin-1, gives 63, the code of "?". Empty text gives 0.
int asciiOf(const QString& t) {
    if (t.isEmpty()) return 0;
    char16_t c = t[0].unicode();
    return c < 256 ? c : '?';
}

Qt::Alignment qalign(ui::Align a) {
    switch (a) {
        case ui::Align::Right: return Qt::AlignRight;
        case ui::Align::Center: return Qt::AlignHCenter;
        default: return Qt::AlignLeft;
    }
}

void setRole(QPalette& p, QPalette::ColorRole role, const QColor& c) {
    // The Disabled group is left alone, so a disabled control keeps the greyed colours of the
    // style.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        if (p.color(group, role) != c) p.setColor(group, role, c);
}

// ---------------------------------------------------------------- Adapter

Adapter::Adapter(Host& host, ui::Control& c) : host_(host), control_(&c), ctx_(new QObject) {}

// Connections that name ctx_ as their context end with it. After detach it is null, and deleting
// null does nothing.
Adapter::~Adapter() { delete ctx_; }

// create may return no widget; the refresh still runs then, applyCommon does nothing, and update
// must cope with a null widget_. The focus policies are settled once, here, and refresh does not
// revisit them.
void Adapter::build(QWidget* parent) {
    widget_ = create(parent);
    if (widget_) {
        widget_->setObjectName(QString::fromStdString(control_->fullName()));
        if (!control_->canTakeFocus()) widget_->setFocusPolicy(Qt::NoFocus);
        // The wheel scrolls; it never takes the focus (a drop-down box or a
        // picker would otherwise take it as the pointer passes over it).
        if (widget_->focusPolicy() == Qt::WheelFocus) widget_->setFocusPolicy(Qt::StrongFocus);
        // Reaches only the parts that exist once create has returned; a child widget made later
        // keeps its own policy.
        for (QWidget* part : widget_->findChildren<QWidget*>())
            if (part->focusPolicy() == Qt::WheelFocus) part->setFocusPolicy(Qt::StrongFocus);
        if (fillsBackground()) widget_->setBackgroundRole(QPalette::Window);  // buttons would fill with Button
    }
    refresh();
}

// Brings the widget in step with the model: the common properties first, then the kind's own
// through update. The blocker silences widget_ alone; signals of its child widgets still arrive,
// and syncing_ is what makes user ignore them. syncing_ is a flag and not a count, so update must
// not refresh the same adapter again: the inner call would clear it too early.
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

// Cuts the adapter off from its control while the widget stays. From here on refresh returns at
// once and quiet is true, so late events of the widget reach no control. Calling it twice does no
// harm.
void Adapter::detach() {
    control_ = nullptr;
    delete ctx_;
    ctx_ = nullptr;
}

bool Adapter::quiet() const { return !control_ || syncing_ || host_.quiet(); }

// The way a user's act enters the model. The action may run handlers that detach this adapter, so
// the control is held in a local for the action, and control_ is looked at again before
// refreshing. That refresh puts the widget back to what the model holds, which matters when a
// handler refused or altered the change. The adapter itself must outlive the run.
void Adapter::user(const std::function<void(ui::Control&)>& action) {
    if (quiet()) return;
    ui::Control* c = control_;
    host_.run([&] { action(*c); });
    if (control_) host_.quietly([this] { refresh(); });
}

void Adapter::applyGeometry() {
    ui::Control& c = *control_;
    QRect r(px(c.left()), px(c.top()), px(c.width()), px(c.height()));
    // A negative page end means no limit. With a top of 100 px, a height of 300 and an end at 250
    // px, the height becomes 150; a control starting below the end gets 0. This comes before the
    // shift below, because the end is compared with the unshifted top.
    if (const double end = host_.pageEnd(c); end >= 0) r.setHeight(std::clamp(px(end) - r.top(), 0, r.height()));
    // Only controls standing directly on the form are shifted; one inside a container is placed
    // relative to that container and moves with it.
    if (!c.container()) r.translate(host_.canvasOffset(c));
    if (widget_->geometry() != r) widget_->setGeometry(r);
}

// Runs at every refresh, so each property is compared before it is set: setting a font, palette or
// cursor makes Qt send change events and repaint.
void Adapter::applyCommon() {
    if (!widget_) return;
    ui::Control& c = *control_;
    applyGeometry();
    // A widget never shown or hidden explicitly would follow its parent: say it once.
    if (!widget_->testAttribute(Qt::WA_WState_ExplicitShowHide) || widget_->isHidden() == c.visible())
        widget_->setVisible(c.visible());
    // WA_ForceDisabled tells whether this widget itself was disabled; isEnabled would also be
    // false under a disabled parent and give a wrong comparison. The two being equal means widget
    // and model disagree.
    if (widget_->testAttribute(Qt::WA_ForceDisabled) == c.enabled()) widget_->setEnabled(c.enabled());
    QFont f = qfont(c.font());
    if (widget_->font() != f) widget_->setFont(f);

    // Starts from the palette the widget has, so roles not set below keep their colours.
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
    // WA_SetCursor is set only on a widget with a cursor of its own; without one it shows its
    // parent's, and there is nothing to unset.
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
                // A shorter file or another picture type keeps the hot spot at the top left
                // corner. The casts to unsigned char matter where char is signed: bytes 0x90 0x00
                // must give 144, not a negative number.
                if (head.size() == 14 && head[2] == 2 && head[3] == 0) {  // type 2: a cursor
                    hotX = static_cast<unsigned char>(head[10]) | static_cast<unsigned char>(head[11]) << 8;
                    hotY = static_cast<unsigned char>(head[12]) | static_cast<unsigned char>(head[13]) << 8;
                }
            }
            widget_->setCursor(QCursor(pm, hotX, hotY));
        }
    }
    // Without tracking, Qt reports mouse moves only while a button is held; it is turned on only
    // for a control whose MouseMove has a handler.
    bool track = static_cast<bool>(c.MouseMove);
    if (widget_->hasMouseTracking() != track) widget_->setMouseTracking(track);
}

// The model hears the key first, through the base keyPress named explicitly so that an override
// calling this is not entered again. redo runs only if that left the key unused and the control is
// still attached. True means the key was a redo key, whether or not redo ran.
bool Adapter::handleRedoKey(QKeyEvent& e, const std::function<void()>& redo) {
    const Qt::KeyboardModifiers held =
        e.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // The platform's own redo keys vary, so Ctrl+Y and Ctrl+Shift+Z are accepted everywhere.
    // Comparing the masked modifiers exactly keeps Ctrl+Alt+Y out and ignores the keypad flag.
    const bool isRedo = e.matches(QKeySequence::Redo) || (e.key() == Qt::Key_Y && held == Qt::ControlModifier) ||
                        (e.key() == Qt::Key_Z && held == (Qt::ControlModifier | Qt::ShiftModifier));
    if (!isRedo) return false;
    if (!Adapter::keyPress(e) && control_) redo();
    return true;
}

// Sends a key press into the model and returns true when the widget must not act on it as well.
// The control must still be attached on entry. Handlers run inside host_.run and may unload the
// form or move the focus, hence the checks after each step. The order of the cases counts: Tab,
// Enter and Escape are taken before the general cases.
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
            // The handler of keyDown may have unloaded the form or moved the focus itself; moving
            // it back one control would then undo the handler's choice.
            if (!app.isLoaded(c->form()) || !c->hasFocus()) return;
            if (ui::Control* prev = ui::user::tabFrom(*c, true)) ui::user::focus(*prev);
        });
        return true;
    }
    // Must stand before the next case, which would otherwise take Enter as a plain key.
    // Shift+Enter on a button does go there.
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
        // A typed code of 0 means the handler swallowed the character. The widget is also kept
        // from it when the control is gone or no longer has the focus, or the character would land
        // in a control the user has left.
        return typed == 0 || !control_ || app.focused() != c;
    }
    // Arrows and combinations such as Ctrl+C come here: the model hears the key, then the widget
    // does its part. A key with code 0 passes to the widget without the model hearing of it.
    if (code != 0 && code != 16 && code != 17 && code != 18) {
        host_.run([&] { ui::user::key(*c, code, shift); });
        // The widget moves its cursor or selection, unless the handler moved the focus away.
        return !control_ || app.focused() != c;
    }
    return false;
}

// ---------------------------------------------------------------- the program's style

void ViewStyle::drawControl(ControlElement ce, const QStyleOption* o, QPainter* p, const QWidget* w) const {
    QProxyStyle::drawControl(ce, o, p, w);
    if (ce == CE_ShapedFrame && (o->state & State_HasFocus) &&
        (qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w))) {
        // A multi-line box, a grid or a list with the focus shows it on its
        // frame, as a one-line box does.
        p->save();
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(o->palette.color(QPalette::Active, QPalette::Highlight), 1));
        // A one-pixel outline drawn by drawRect reaches one pixel past the rectangle's width and
        // height, so both are cut by one to keep it inside.
        p->drawRect(o->rect.adjusted(0, 0, -1, -1));
        p->restore();
        return;
    }
    if (ce != CE_PushButton || !(o->state & State_HasFocus)) return;
    p->save();
    p->setPen(QPen(o->palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    p->setBrush(Qt::NoBrush);
    // The far sides go in by 5 for the same reason: on a button 80 pixels wide the dots run from 4
    // to 75, leaving 4 pixels free on either side.
    p->drawRect(o->rect.adjusted(4, 4, -5, -5));
    p->restore();
}

void ViewStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* o, QPainter* p,
                                   const QWidget* w) const {
    QProxyStyle::drawComplexControl(cc, o, p, w);
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(o);
    // A bar with no range to scroll, or a disabled one, keeps the thumb the style drew.
    if (cc != CC_ScrollBar || !bar || bar->maximum <= bar->minimum || !(bar->state & State_Enabled)) return;
    // Two pixels less on each side leave a rim of the style's thumb around the darker one; a thumb
    // 4 pixels thick or less has nothing left to paint.
    const QRect thumb = subControlRect(cc, bar, SC_ScrollBarSlider, w).adjusted(2, 2, -2, -2);
    if (thumb.isEmpty()) return;
    // State_Sunken alone could mean a pressed arrow or groove, so the slider must be the active
    // part too.
    const bool pressed = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_Sunken);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(pressed ? QColor(120, 120, 120) : QColor(160, 160, 160));
    p->drawRoundedRect(thumb, 3, 3);
    p->restore();
}

QStyle* newViewStyle() { return new ViewStyle; }

// False for a null style, and for another style that merely wraps a ViewStyle.
bool isViewStyle(const QStyle* style) { return dynamic_cast<const ViewStyle*>(style) != nullptr; }

// A menu has no adapter, so callers must accept null. The switch has no default, which lets the
// compiler warn when a new kind is left out; the last return serves a value outside the
// enumeration.
std::unique_ptr<Adapter> makeAdapter(Host& host, ui::Control& c) {
    switch (c.kind()) {
        case ui::Kind::Label: return makeLabelAdapter(host, c);
        case ui::Kind::TextBox: return makeTextBoxAdapter(host, c);
        case ui::Kind::CommandButton: return makeButtonAdapter(host, c);
        case ui::Kind::Frame: return makeFrameAdapter(host, c);
        case ui::Kind::PictureBox: return makePictureAdapter(host, c);
        case ui::Kind::Grid: return makeGridAdapter(host, c);
        case ui::Kind::ComboBox: return makeComboAdapter(host, c);
        case ui::Kind::ListBox: return makeListBoxAdapter(host, c);
        case ui::Kind::CheckBox: return makeCheckAdapter(host, c);
        case ui::Kind::OptionButton: return makeOptionAdapter(host, c);
        case ui::Kind::DatePicker: return makeDateAdapter(host, c);
        case ui::Kind::ListView: return makeListViewAdapter(host, c);
        case ui::Kind::ProgressBar: return makeProgressAdapter(host, c);
        case ui::Kind::ScrollBar: return makeScrollAdapter(host, c);
        case ui::Kind::Timer: return makeTimerAdapter(host, c);
        case ui::Kind::Image: return makeImageAdapter(host, c);
        case ui::Kind::DriveList: return makeDriveAdapter(host, c);
        case ui::Kind::DirList: return makeDirListAdapter(host, c);
        case ui::Kind::FileList: return makeFileListAdapter(host, c);
        case ui::Kind::Menu: return nullptr;
    }
    return nullptr;
}

}  // namespace qtview::detail
