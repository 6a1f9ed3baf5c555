// Simple controls: label, button, frame, picture box, check box, option
// button, progress bar, scroll bar, timer and image.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "qtview/adapter_kinds.h"
#include "ui/input.h"

namespace qtview::detail {

namespace {

// A caption with an access key shows it underlined; the key itself is the
// view's to handle (for the active child only), not a shortcut of the button.
void setCaption(QAbstractButton* b, const QString& text) {
    // Unchanged text returns early, so a shortcut is only ever there to clear just after a
    // setText().
    if (b->text() == text) return;
    b->setText(text);
    // Must come after setText(), which derives a shortcut from an "&" in the text: "&Save" would
    // bind Alt+S to this button even when its view is not the active one.
    if (!b->shortcut().isEmpty()) b->setShortcut(QKeySequence());
}

// A caption as a label shows it: a line may also break after an ellipsis that
// runs on into a word ("Wait...Process"), where a typesetter would break it.
QString labelText(const std::string& caption) {
    // The lookahead needs a non-space after the dots without consuming it, so "Wait..." at the end
    // of a caption, or before a space, stays as it is.
    static const QRegularExpression ellipsis(QStringLiteral("\\.\\.\\.(?=\\S)"));
    // U+200B has no width but allows a line break: "Wait...Process" looks the same on one line and
    // can now wrap before "Process".
    return mnemonicFree(caption).replace(ellipsis, QStringLiteral("...\u200B"));
}

// Shows a caption as wrapping plain text. As in the other adapters here, create() must have run
// before update(), which uses the widget pointer without a check.
class LabelAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        label_ = new QLabel(parent);
        // Without this QLabel guesses the format, and a caption holding something like "<b>" could
        // be shown as markup.
        label_->setTextFormat(Qt::PlainText);
        label_->setWordWrap(true);  // a label wraps within its width
        return label_;
    }
    bool fillsBackground() const override { return !lbl().transparent(); }
    void update(ui::Prop, int, int) override {
        const auto& l = lbl();
        setIfDiffers(label_, labelText(l.caption()));
        // The model's alignment is combined with the top edge because QLabel centres its text
        // vertically by default.
        Qt::Alignment a = qalign(l.alignment()) | Qt::AlignTop;
        if (label_->alignment() != a) label_->setAlignment(a);
        int frame = l.border() ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame;
        if (label_->frameStyle() != frame) label_->setFrameStyle(frame);
    }

private:
    // The cast is unchecked: it relies on makeLabelAdapter() having been given a ui::Label.
    const ui::Label& lbl() const { return static_cast<const ui::Label&>(*control_); }
    QLabel* label_ = nullptr;
};

class ButtonAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        button_ = new QPushButton(parent);
        // In a QDialog a push button is auto-default unless told otherwise and takes over Enter
        // when it gets the focus. With that off, the model's isDefault(), applied in update(),
        // decides.
        button_->setAutoDefault(false);
        // With ctx() as the context object, Qt drops the connection when that object is destroyed,
        // so the lambda's captured "this" is not used after that.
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
        // The border picks the widget class once, at creation. Only a bordered frame has a title
        // to show, so box_ stays null for a plain one and update() then skips the caption.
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
    // Plain fields: assigning them does not repaint, so whoever changes them must call update() on
    // the widget afterwards.
    QPixmap picture;
    QStringList lines;

protected:
    // The order matters: the frame first, then the picture inside it, then the texts, which must
    // stay readable on top of the picture.
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        QPainter p(this);
        QRect inner = contentsRect();
        if (!picture.isNull()) p.drawPixmap(inner.topLeft(), picture);
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        // Line i starts at inner.top() + i * lineHeight: with a top of 2 and a spacing of 15, the
        // lines start at 2, 17 and 32. Lines past the bottom edge are simply clipped.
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
        // The file is loaded only when its path changes, so printing another line does not decode
        // the picture again. A file that fails to load gives a null pixmap, which paintEvent()
        // leaves out, and it is not tried again until the path changes.
        if (path != picturePath_) {
            picturePath_ = path;
            pic_->picture = path.isEmpty() ? QPixmap() : QPixmap(path);
        }
        QStringList lines;
        for (const auto& t : p.printed()) lines << qs(t);
        if (lines != pic_->lines) pic_->lines = lines;
        // Needed because the picture and lines are bare fields. It only schedules a paint, and Qt
        // merges several requests into one.
        pic_->update();
    }

private:
    PictureWidget* pic_ = nullptr;
    QString picturePath_;
};

class CheckAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        check_ = new QCheckBox(parent);
        // clicked, unlike toggled or stateChanged, is not emitted by setCheckState(), so a value
        // put in by update() does not come back as a user's click.
        QObject::connect(check_, &QCheckBox::clicked, ctx(), [this] { user([](ui::Control& c) { ui::user::click(c); }); });
        return check_;
    }
    bool fillsBackground() const override { return true; }
    void update(ui::Prop, int, int) override {
        const auto& cb = static_cast<const ui::CheckBox&>(*control_);
        setCaption(check_, qs(cb.caption()));
        // The third state is allowed only while the model holds 2. With it off, a click moves
        // between checked and unchecked and never stops at the partial state.
        bool tri = cb.value() == 2;
        if (check_->isTristate() != tri) check_->setTristate(tri);
        Qt::CheckState st = cb.value() == 1 ? Qt::Checked : cb.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
        // Compared with the widget's live state, which Qt has already flipped when a click is
        // reported. If the model kept its old value, the next update() puts the box back.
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
        // Clearing works because auto-exclusive is off: Qt refuses to uncheck the checked button
        // of an exclusive group. It also means a click on a checked button unchecks it in the
        // widget, and this line restores it while value() is still true.
        if (radio_->isChecked() != o.value()) radio_->setChecked(o.value());
    }

private:
    QRadioButton* radio_ = nullptr;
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
        // Scales the value to 0..kSteps: 50 in a range of 0 to 200 gives 0.25 * 1000 = 250. An
        // empty or reversed range shows 0 and avoids dividing by zero.
        int v = span > 0 ? static_cast<int>(std::lround((p.value() - p.min()) / span * kSteps)) : 0;
        // Also spares the costly repaint below when the bar would not move: in a range of 0 to
        // 100000, both 100 and 120 come out as step 1.
        if (bar_->value() == v) return;
        bar_->setValue(v);
        // The work that moves a bar runs without a pause for the screen: what
        // stands around it (its message) is painted with each step.
        if (bar_->isVisible() && bar_->parentWidget()) bar_->parentWidget()->repaint();
    }

private:
    // A fixed resolution, so the widget's range need not follow the model's min and max.
    static constexpr int kSteps = 1000;
    QProgressBar* bar_ = nullptr;
};

class ScrollAdapter : public Adapter {
public:
    using Adapter::Adapter;

protected:
    QWidget* create(QWidget* parent) override {
        bar_ = new QScrollBar(parent);
        // valueChanged reports drags, keys and the wheel, but also changes made by setRange() and
        // setValue() in update(), so this lambda can run while update() is still under way.
        QObject::connect(bar_, &QScrollBar::valueChanged, ctx(), [this](int v) {
            user([v](ui::Control& c) { ui::user::scroll(static_cast<ui::ScrollBar&>(c), v); });
        });
        return bar_;
    }
    void update(ui::Prop, int, int) override {
        const auto& s = static_cast<const ui::ScrollBar&>(*control_);
        Qt::Orientation o = s.vertical() ? Qt::Vertical : Qt::Horizontal;
        if (bar_->orientation() != o) bar_->setOrientation(o);
        // Qt needs the lower bound first; given (100, 0) it would collapse the range to 100..100.
        // A model range of 100 to 0 therefore becomes 0..100, and the inverted appearance puts 100
        // at the starting end. Values need no conversion either way.
        int lo = std::min(s.min(), s.max()), hi = std::max(s.min(), s.max());
        if (bar_->minimum() != lo || bar_->maximum() != hi) bar_->setRange(lo, hi);
        // A scroll bar's wheel and keys run the other way from a slider's (Qt's own
        // default for scroll bars); a reversed range turns both round once more.
        bar_->setInvertedAppearance(s.min() > s.max());
        bar_->setInvertedControls(s.min() <= s.max());
        if (bar_->singleStep() != s.smallChange()) bar_->setSingleStep(s.smallChange());
        if (bar_->pageStep() != s.largeChange()) bar_->setPageStep(s.largeChange());
        // Must follow setRange(), since Qt clamps a value to the current range: with 0..10 growing
        // to 0..100, a value of 50 set first would end up as 10.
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
        // Owned by ctx() through Qt's parent link; timer_ is a plain pointer and is not deleted
        // here.
        timer_ = new QTimer(ctx());
        QObject::connect(timer_, &QTimer::timeout, ctx(), [this] {
            // Timers tick on while a message box is open, as the forms expect (a
            // progress bar moves behind a question); a tick never re-enters itself.
            // (The flag is static: the adapter may be gone when the tick returns.)
            static bool ticking = false;
            // A timeout that fails one of these checks is dropped, not queued; the next one tries
            // again. Since the flag is shared by all timer adapters, a tick in progress also holds
            // off the ticks of other timers.
            if (!control_ || ticking || host_.app().ended()) return;
            ticking = true;
            // Copied to a local so that the lambda given to run() captures the control and not the
            // adapter, which the tick may destroy.
            ui::Control* c = control_;
            host_.run([c] { ui::user::tick(static_cast<ui::Timer&>(*c)); });
            ticking = false;
        });
        return nullptr;
    }
    void update(ui::Prop, int, int) override {
        const auto& t = static_cast<const ui::Timer&>(*control_);
        // start() begins the countdown afresh, so a timer already running at the right interval is
        // left alone. Otherwise a 1000 ms timer updated every 500 ms would never fire.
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
        // path_ starts out empty, so an image without a picture skips this; a picture removed
        // later gives an empty path, and the null pixmap clears the label.
        if (path != path_) {
            path_ = path;
            label_->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(path));
        }
        // Scaled contents fill the whole label without keeping the picture's proportions;
        // otherwise it is drawn at its own size from the top left corner.
        if (label_->hasScaledContents() != im.stretch()) label_->setScaledContents(im.stretch());
    }

private:
    QLabel* label_ = nullptr;
    QString path_;
};

}  // namespace

// The caller owns the adapter and must pick the factory that matches the control's real type, here
// and below: each adapter casts its control without a check.
std::unique_ptr<Adapter> makeLabelAdapter(Host& host, ui::Control& c) {
    return std::make_unique<LabelAdapter>(host, c);
}

std::unique_ptr<Adapter> makeButtonAdapter(Host& host, ui::Control& c) {
    return std::make_unique<ButtonAdapter>(host, c);
}

std::unique_ptr<Adapter> makeFrameAdapter(Host& host, ui::Control& c) {
    return std::make_unique<FrameAdapter>(host, c);
}

std::unique_ptr<Adapter> makePictureAdapter(Host& host, ui::Control& c) {
    return std::make_unique<PictureAdapter>(host, c);
}

std::unique_ptr<Adapter> makeCheckAdapter(Host& host, ui::Control& c) {
    return std::make_unique<CheckAdapter>(host, c);
}

std::unique_ptr<Adapter> makeOptionAdapter(Host& host, ui::Control& c) {
    return std::make_unique<OptionAdapter>(host, c);
}

std::unique_ptr<Adapter> makeProgressAdapter(Host& host, ui::Control& c) {
    return std::make_unique<ProgressAdapter>(host, c);
}

std::unique_ptr<Adapter> makeScrollAdapter(Host& host, ui::Control& c) {
    return std::make_unique<ScrollAdapter>(host, c);
}

// The control must be a ui::Timer. The resulting adapter's create() returns null, so code using it
// cannot count on a widget.
std::unique_ptr<Adapter> makeTimerAdapter(Host& host, ui::Control& c) {
    return std::make_unique<TimerAdapter>(host, c);
}

std::unique_ptr<Adapter> makeImageAdapter(Host& host, ui::Control& c) {
    return std::make_unique<ImageAdapter>(host, c);
}

}  // namespace qtview::detail
