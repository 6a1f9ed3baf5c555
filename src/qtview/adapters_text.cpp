// Text entry: the text box adapter, with what a typed key does at the cursor,
// the composing of accents (Unicode NFC) and the refusal of what the box does
// not take.
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>
#include <optional>

#include "qtview/adapter_kinds.h"
#include "ui/form.h"
#include "ui/input.h"

namespace qtview::detail {

QString composed(const QString& t) { return t.normalized(QString::NormalizationForm_C); }

QString composedPrefix(const QString& text, int start, const QString& ch) {
    const QString typed = text.left(start) + ch;
    QString joined = composed(typed);
    return joined == typed ? QString() : joined;
}

namespace {

// Text of a single-line box exactly as the model holds it.
QString raw(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
// A single-line box holds a line break (CR LF, CR or LF) as a space.
QString oneLine(QString t) {
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}
// Text of a multi-line box: line breaks are CR LF in the model.
std::string toModelLines(const QString& s) {
    QString t = s;
    t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return ss(t);
}

bool hasDefaultButton(const ui::Form& f) {
    for (ui::Control* c : f.controls())
        if (c->kind() == ui::Kind::CommandButton && static_cast<ui::CommandButton*>(c)->isDefault() &&
            c->effectivelyEnabled() && c->effectivelyVisible())
            return true;
    return false;
}

class TextBoxAdapter : public Adapter {
public:
    using Adapter::Adapter;
    QWidget* focusTarget() const override { return widget_; }

    bool keyPress(QKeyEvent& e) override {
        auto& box = tb();
        bool ctrlAlt = e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        int shift = shiftOf(e);
        if (handleRedoKey(e, [&] {
                if (box.locked()) return;
                if (line_) line_->redo();
                else multi_->redo();
            }))
            return true;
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
            // A paste is checked as the user means it: composed, on one line.
            const QString whole = oneLine(composed(text));
            std::string t = ss(whole);
            int cursor = static_cast<int>(oneLine(composed(text.left(line_->cursorPosition()))).size());
            user([t](ui::Control& c) { ui::user::edited(static_cast<ui::TextBox&>(c), t); });
            if (control_ && line_->text() == whole) line_->setCursorPosition(cursor);
        });
        return line_;
    }

    void update(ui::Prop p, int, int) override {
        const auto& box = tb();
        if (line_) {
            const QString text = raw(box.text());
            if (line_->text() != text && !editAsTyped(text)) line_->setText(text);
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
            if (multi_->toPlainText() != t && !editAsTyped(t)) {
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
    // The member's key being put into the model: its kind and where it stood.
    struct Pending {
        Edit kind;
        Sel at;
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
        pending_ = Pending{kind, s};
        struct Done {
            std::optional<Pending>& p;
            ~Done() { p.reset(); }
        } done{pending_};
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

    // Edits the widget to the model's new text after the member's key as the
    // widget's own edit at the cursor (typing, Backspace or Delete, over the
    // selection if any), so that the widget's undo takes it back as in any
    // text box; what a handler made of the key lands the same way. Returns
    // whether the widget now shows `want`; where the text is no such edit (no
    // key on its way, or the program set the text) the widget is left alone.
    // The caller sets the text whole when this is false.
    bool editAsTyped(const QString& want) {
        if (!pending_) return false;
        const Pending p = *pending_;
        pending_.reset();
        const Sel now = current();
        const QString& have = p.at.text;
        if (now.text != have || now.start != p.at.start || now.end != p.at.end) return false;
        const int size = static_cast<int>(have.size()), wanted = static_cast<int>(want.size());
        int from = p.at.start, to = p.at.end;
        if (from == to && p.kind == Edit::Back) from = std::max(0, from - 1);
        if (from == to && p.kind == Edit::Delete) to = std::min(size, to + 1);
        // A key a handler changed, or an accent joined to the letter before it,
        // reaches further: the edit spans all that differs.
        int prefix = 0;
        while (prefix < std::min(size, wanted) && have[prefix] == want[prefix]) ++prefix;
        int suffix = 0;
        while (suffix < std::min(size, wanted) && have[size - 1 - suffix] == want[wanted - 1 - suffix]) ++suffix;
        from = std::min(from, prefix);
        to = std::max(to, size - suffix);
        const int kept = size - to;
        if (wanted < from + kept || want.left(from) != have.left(from) || want.right(kept) != have.mid(to)) return false;
        const QString put = want.mid(from, wanted - from - kept);
        const bool selected = from == now.start && to == now.end && from < to;
        if (line_) {
            if (put.isEmpty() && !selected && p.kind == Edit::Back && to == now.start && to - from == 1) {
                line_->backspace();
            } else if (put.isEmpty() && !selected && p.kind == Edit::Delete && from == now.start && to - from == 1) {
                line_->del();
            } else {
                if (!selected && from < to) line_->setSelection(from, to - from);
                else if (from == to && (line_->hasSelectedText() || line_->cursorPosition() != from))
                    line_->setCursorPosition(from);
                if (put.isEmpty()) line_->del();
                else line_->insert(put);
            }
            return line_->text() == want;
        }
        QTextCursor cur = multi_->textCursor();
        if (put.isEmpty() && !selected && p.kind == Edit::Back && to == now.start && to - from == 1) {
            cur.deletePreviousChar();
        } else if (put.isEmpty() && !selected && p.kind == Edit::Delete && from == now.start && to - from == 1) {
            cur.deleteChar();
        } else {
            if (!selected) {
                cur.setPosition(from);
                cur.setPosition(to, QTextCursor::KeepAnchor);
            }
            if (put.isEmpty()) cur.removeSelectedText();
            else cur.insertText(put);
        }
        multi_->setTextCursor(cur);
        return multi_->toPlainText() == want;
    }

    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    std::optional<Pending> pending_;  // the member's key on its way into the model
};

}  // namespace

std::unique_ptr<Adapter> makeTextBoxAdapter(Host& host, ui::Control& c) {
    return std::make_unique<TextBoxAdapter>(host, c);
}

}  // namespace qtview::detail
