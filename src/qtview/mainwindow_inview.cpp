// Bringing a control into view: a control the member sees whole moves
// nothing; else the page a form's own bar moves, the canvas a child form
// scrolls on and the main window's workspace move as little as shows the
// control whole with its caption, a heading over it whole or not at all; then
// as little as leaves no text cut at an edge of what shows. Where the member's
// wheel or bar leaves the window, it shows as it stands: no control is hidden
// or changed to conceal a text an edge cuts.
#include <QAbstractItemView>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include "qtview/mainwindow_impl.h"
#include "ui/input.h"

namespace qtview {

namespace {

// The labels that go with a control: its caption at its left on its row, and
// the heading just above it; a control comes into view with them.
std::vector<const ui::Control*> captionsOf(const ui::Control& c) {
    std::vector<const ui::Control*> out;
    if (c.kind() == ui::Kind::Label) return out;
    constexpr double near = 60, above = 240;
    const double top = c.top(), bottom = top + c.height(), left = c.left(), right = left + c.width();
    for (const ui::Control* l : c.form().controls()) {
        if (l->kind() != ui::Kind::Label || l->container() != c.container() || !l->visible()) continue;
        const double lt = l->top(), lb = lt + l->height(), ll = l->left(), lr = ll + l->width();
        const bool caption = lt < bottom && top < lb && lr <= left + near;
        const bool heading = lt < top && lb <= top + near && lb >= top - above && ll < right && left < lr;
        if (caption || heading) out.push_back(l);
    }
    return out;
}

// The labels over a control that head the part of the form it stands in (a
// section's title over its first rows, however far above them): in its
// container, above the control and its captions and across some of their
// width. Bringing the control into view never cuts one of them at the edge of
// what shows.
std::vector<const ui::Control*> headingsOver(const ui::Control& c, const std::vector<const ui::Control*>& captions) {
    constexpr double nearLine = 60;
    std::vector<const ui::Control*> out;
    if (c.kind() == ui::Kind::Label) return out;
    double top = c.top(), left = c.left(), right = left + c.width();
    for (const ui::Control* l : captions) {
        top = std::min(top, l->top());
        left = std::min(left, l->left());
        right = std::max(right, l->left() + l->width());
    }
    std::vector<const ui::Control*> above;
    for (const ui::Control* l : c.form().controls()) {
        if (l->kind() != ui::Kind::Label || l->container() != c.container() || !l->visible() || l->height() <= 0 ||
            std::find(captions.begin(), captions.end(), l) != captions.end() || l->top() + l->height() > top)
            continue;
        (l->left() < right && left < l->left() + l->width() ? out : above).push_back(l);
    }
    // The lines of a heading set as labels one under the other go with it.
    for (bool more = true; more;) {
        more = false;
        for (auto it = above.begin(); it != above.end();) {
            const ui::Control* l = *it;
            const bool line = std::any_of(out.begin(), out.end(), [&](const ui::Control* h) {
                const bool touching = l->top() <= h->top() + h->height() + nearLine &&
                                      h->top() <= l->top() + l->height() + nearLine;
                return touching && l->left() < h->left() + h->width() && h->left() < l->left() + l->width();
            });
            if (!line) {
                ++it;
                continue;
            }
            out.push_back(l);
            it = above.erase(it);
            more = true;
        }
    }
    return out;
}


// The headings as stretches, the lines of one heading (labels no further
// apart than `gap`, together no taller than `tallest`) as one stretch.
std::vector<Span> headingSpans(std::vector<Span> lines, double gap, double tallest) {
    std::sort(lines.begin(), lines.end(), [](const Span& a, const Span& b) { return a.top < b.top; });
    std::vector<Span> out;
    for (const Span& l : lines) {
        if (!out.empty() && l.top <= out.back().end + gap && std::max(l.end, out.back().end) - out.back().top <= tallest)
            out.back().end = std::max(out.back().end, l.end);
        else out.push_back(l);
    }
    return out;
}

// How far to scroll (`s`: what stands at y unscrolled shows at y - s) so that
// no heading is cut by `edge`, the top edge of what shows. Each heading cut
// there comes whole, its top at `wholeAt`, as long as the block brought into
// view (ending at `blockEnd`) still ends by `roomEnd`; where they cannot all
// come so, they go wholly out of view above the edge instead. A heading of
// several lines is one label: whole or not at all. `lo` and `hi` bound the
// scroll; at `lo` (nothing scrolled) nothing is cut.
double keepHeadingsWhole(double s, const std::vector<Span>& headings, double edge, double wholeAt, double blockEnd,
                         double roomEnd, double lo, double hi) {
    auto cutAt = [&](double at) -> const Span* {
        if (at <= lo) return nullptr;
        for (const Span& h : headings)
            if (h.top - at < edge && edge < h.end - at) return &h;
        return nullptr;
    };
    wholeAt = std::max(wholeAt, edge);
    // Down: each heading cut shows whole, the page or window moving down for it.
    double down = s;
    for (std::size_t i = 0; i <= headings.size() && blockEnd - down <= roomEnd; ++i) {
        const Span* h = cutAt(down);
        if (!h) return down;
        down = std::max(std::min(down, h->top - wholeAt), lo);
    }
    // Up: each heading cut goes above the edge (the block is below them all).
    double up = s;
    for (std::size_t i = 0; i <= headings.size() && up < hi; ++i) {
        const Span* h = cutAt(up);
        if (!h) break;
        up = std::min(h->end - edge, hi);
    }
    return up;
}


// How far to move (`s`: what stands at y shows at y - s) so that no text is
// cut by either edge of what shows, `edges`, while the `block` brought into
// view stays whole inside them: of the moves within [lo, hi] that cut nothing,
// the nearest; where none does, the nearest that cuts nothing with one of the
// block's looser stretches inside them (a tall control may give a sliver at
// one end to the texts, its other end showing); else the nearest that cuts
// nothing at the top edge; else `s` (the block wins). A text is cut at an
// edge where some of it shows and the edge takes some of the rest: also where
// what holds it ends at the edge too (a page's room, a panel's foot).
double keepTextsWhole(double s, const std::vector<Text>& texts, Span edges, const Block& block, double lo,
                      double hi) {
    auto holds = [&](double d, const Span& k) {
        return d >= lo && d <= hi && k.top - d >= edges.top && k.end - d <= edges.end;
    };
    auto cuts = [&](double d, bool foot) {
        return std::any_of(texts.begin(), texts.end(), [&](const Text& t) {
            const double a = t.shows.top - d, b = t.shows.end - d, wa = t.whole.top - d, wb = t.whole.end - d;
            return (a <= edges.top && edges.top < b && wa < edges.top) ||
                   (foot && a < edges.end && edges.end <= b && edges.end < wb);
        });
    };
    if (!holds(s, block.keep) || !cuts(s, true)) return s;
    std::vector<double> at;
    for (const Text& t : texts)
        for (const double e : {edges.top, edges.end})
            for (const double y : {t.shows.top, t.shows.end, t.whole.top, t.whole.end}) at.push_back(y - e);
    std::sort(at.begin(), at.end(), [&](double a, double b) { return std::abs(a - s) < std::abs(b - s); });
    for (const bool foot : {true, false}) {
        for (const double d : at)
            if (holds(d, block.keep) && !cuts(d, foot)) return d;
        if (foot)
            for (const double d : at)
                for (const Span& loose : block.loose)
                    if (holds(d, loose) && !cuts(d, true)) return d;
    }
    return s;
}

// The part of a control's widget that holds its text (widget coordinates):
// a label's, a frame's title, a check box's or an option's caption, a
// command button's caption as the style lays it out; empty for any other
// control and for no text.
QRect textRect(const ui::Control& c, const QWidget& w) {
    switch (c.kind()) {
    case ui::Kind::Label:
    case ui::Kind::CheckBox:
    case ui::Kind::OptionButton:
        return ui::captionOf(c).empty() ? QRect() : w.rect();
    case ui::Kind::Frame:
        if (auto* g = qobject_cast<const QGroupBox*>(&w); g && !ui::captionOf(c).empty()) {
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = detail::qs(ui::captionOf(c));
            opt.textAlignment = g->alignment();
            opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g) & g->rect();
        }
        return {};
    case ui::Kind::CommandButton:
        if (auto* b = qobject_cast<const QPushButton*>(&w); b && !b->text().isEmpty()) {
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
            return b->style()->itemTextRect(b->fontMetrics(), contents, Qt::AlignCenter | Qt::TextShowMnemonic,
                                            b->isEnabled(), b->text()) &
                   b->rect();
        }
        return {};
    default:
        return {};
    }
}

// What of a widget is drawn (its own coordinates): what its parents do not
// clip and no opaque widget stacked over it covers, its children's part included.
QRegion drawnRegion(const QWidget& w) {
    QRegion r = w.visibleRegion();
    for (QWidget* child : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !child->isWindow()) r += drawnRegion(*child).translated(child->pos());
    return r;
}

// Whether the member sees a control's widget whole: a list's or a grid's
// current cell where the widget does not show whole.
bool seenWhole(const QWidget& w) {
    if ((QRegion(w.rect()) - drawnRegion(w)).isEmpty()) return true;
    auto* items = qobject_cast<const QAbstractItemView*>(&w);
    const QModelIndex current = items ? items->currentIndex() : QModelIndex();
    if (!current.isValid()) return false;
    const QRect cell = items->visualRect(current);
    return !cell.isEmpty() && (QRegion(cell) - drawnRegion(*items->viewport())).isEmpty();
}

}  // namespace

std::optional<MainWindow::Impl::Page> MainWindow::Impl::pageOf(const ui::Form& f) {
    ui::ScrollBar* bar = pageBar(f);
    const ui::Control* panel = bar ? bar->page() : nullptr;
    if (!panel || !panel->visible() || panel->container() != bar->container() || bar->min() > bar->max())
        return std::nullopt;
    Page pg{bar, panel, panel->designTop(), bar->top() + bar->height(), 0, 0};
    // The content of the page, and a margin below it as above its first row.
    double content = 0, first = panel->height();
    for (const ui::Control* c : f.controls())
        if (c->container() == panel && c->visible()) {
            content = std::max(content, c->top() + c->height());
            first = std::min(first, c->top());
        }
    content += std::clamp(first, 0.0, 240.0);
    // A value higher by d stands the panel d twips higher: at `lo` it stands
    // where the plan puts it, at `hi` its content ends at the end of the room.
    const double now = bar->value(), top = panel->top();
    const double lo = now + (top - pg.top), hi = std::max(lo, now + (top + content - pg.end));
    pg.lo = static_cast<int>(std::clamp(std::round(lo), double(bar->min()), double(bar->max())));
    pg.hi = static_cast<int>(std::clamp(std::round(hi), double(bar->min()), double(bar->max())));
    return pg;
}

// Where a page shows from (pixels, in the widget that holds it): the top of
// its window as the window stands scrolled, or the lower edge of what stands
// over the page there (a header that stays where it is while the page moves).
int MainWindow::Impl::pageTopEdge(const Page& pg) const {
    const FormView* v = viewIfAny(pg.panel->form());
    const Adapter* a = adapterOf(*pg.panel);
    QWidget* page = a ? a->widget() : nullptr;
    if (!v || !v->scroll || !page || !page->parentWidget()) return INT_MIN;
    QWidget* room = page->parentWidget();
    int y = room->mapFrom(v->scroll->viewport(), QPoint(0, 0)).y();
    const QRect across = page->geometry();
    const QObjectList& stack = room->children();
    for (bool moved = true; moved;) {
        moved = false;
        for (qsizetype i = stack.indexOf(page) + 1; i < stack.size(); ++i) {
            auto* over = qobject_cast<QWidget*>(stack[i]);
            if (!over || over->isWindow() || !over->isVisible()) continue;
            const QRect r = over->geometry();
            if (r.left() <= across.right() && across.left() <= r.right() && r.top() <= y && r.bottom() + 1 > y) {
                y = r.bottom() + 1;
                moved = true;
            }
        }
    }
    return y;
}

// The same in twips, in the page's container.
double MainWindow::Impl::pageShowsFrom(const Page& pg) const {
    const int y = pageTopEdge(pg);
    if (y == INT_MIN) return pg.top;
    const int offset = pg.panel->container() ? 0 : canvasOffset(*pg.panel).y();
    return (y - offset) * ui::TwipsPerPixel;
}

// A control on a page the form's own bar moves comes into the page's room
// with its caption, by the bar, as little as shows it, a heading over it
// whole or not at all. Whether that waits
// until the model is free (the control is brought into view then).
bool MainWindow::Impl::showOnPage(ui::Control& c) {
    const std::optional<Page> pg = pageOf(c.form());
    if (!pg) return false;
    double shift = 0;  // from the control's container to the page
    const ui::Control* k = c.container();
    for (; k && k != pg->panel; k = k->container()) shift += k->top();
    if (k != pg->panel) return false;
    const std::vector<const ui::Control*> captions = captionsOf(c);
    double top = c.top(), bottom = c.top() + c.height();
    for (const ui::Control* l : captions) {
        top = std::min(top, l->top());
        bottom = std::max(bottom, l->top() + l->height());
    }
    constexpr double margin = 120;
    const double at = pg->panel->top() + shift;
    const double roomTop = pg->top + margin, roomEnd = pg->end - margin;
    double move = 0;  // how much higher the page must stand
    if (at + top < roomTop) move = at + top - roomTop;
    else if (at + bottom > roomEnd) move = std::min(at + bottom - roomEnd, at + top - roomTop);
    ui::ScrollBar* bar = pg->bar;
    const int from = bar->value();
    const double lo = std::min(pg->lo, from) - from, hi = std::max(pg->hi, from) - from;
    if (move != 0) {
        std::vector<Span> lines;
        for (const ui::Control* l : headingsOver(c, captions)) lines.push_back({at + l->top(), at + l->top() + l->height()});
        move = keepHeadingsWhole(std::clamp(move, lo, hi), headingSpans(lines, 60, 800), pageShowsFrom(*pg), roomTop,
                                 at + bottom, roomEnd, lo, hi);
    }
    const int to = std::clamp(from + static_cast<int>(std::lround(move)), std::min(pg->lo, from), std::max(pg->hi, from));
    if (to == from) return false;
    if (quiet()) {
        QPointer<QWidget> w = adapterOf(c) ? adapterOf(c)->widget() : nullptr;
        QTimer::singleShot(0, &win, [this, w] {
            if (!w || quiet()) return;
            auto it = byWidget.find(w);
            if (it != byWidget.end() && it->second->control()) bringIntoView(*it->second->control());
        });
        return true;
    }
    run([bar, to] { ui::user::scroll(*bar, to); });
    return false;
}

// Scrolls the canvas so that a control's widget is whole in view with its
// caption, below the fixed strip; a grid's or a list's current cell in any
// case, the whole of it where it fits the window. A control on a page that
// the form's own bar moves comes into the page's room first. A control the
// member sees whole (a click falls only on what shows) moves nothing; where
// the control moved, what shows settles so that no text at an edge is cut.
void MainWindow::Impl::bringIntoView(ui::Control& c) {
    FormView* v = viewIfAny(c.form());
    Adapter* a = adapterOf(c);
    if (!v || !v->scroll || !a || !a->widget() || !a->widget()->isVisible() || seenWhole(*a->widget())) return;
    const std::optional<Page> page = pageOf(c.form());
    const auto where = [&] {
        return std::array<int, 5>{page ? page->bar->value() : 0, v->scroll->verticalScrollBar()->value(),
                                  v->scroll->horizontalScrollBar()->value(), mdi->verticalScrollBar()->value(),
                                  mdi->horizontalScrollBar()->value()};
    };
    const std::array<int, 5> from = where();
    if (showOnPage(c)) return;
    a = adapterOf(c);
    if (!a || !a->widget() || !a->widget()->isVisible()) return;
    QWidget* w = a->widget();
    const QRect own(w->mapTo(v->surface, QPoint(0, 0)), w->size());
    QRect whole = own, part = own;
    auto onCanvas = [&](const ui::Control& l) {
        Adapter* la = adapterOf(l);
        QWidget* lw = la ? la->widget() : nullptr;
        return lw && lw->isVisible() ? QRect(lw->mapTo(v->surface, QPoint(0, 0)), lw->size()) : QRect();
    };
    const std::vector<const ui::Control*> captions = captionsOf(c);
    for (const ui::Control* l : captions) whole |= onCanvas(*l);
    std::vector<QRect> headings;
    for (const ui::Control* l : headingsOver(c, captions))
        if (const QRect r = onCanvas(*l); !r.isEmpty()) headings.push_back(r);
    if (auto* items = qobject_cast<QAbstractItemView*>(w)) {
        const QModelIndex current = items->currentIndex();
        const QRect cell = current.isValid() ? items->visualRect(current) & items->viewport()->rect() : QRect();
        if (!cell.isEmpty()) part = QRect(items->viewport()->mapTo(v->surface, cell.topLeft()), cell.size());
    }
    // What stands still is in view up and down wherever the canvas stands.
    const bool vertical = !standsStill(c);
    const QRect inWorkspace = whole.height() <= mdi->viewport()->height() ? whole : part;
    scrollToShow(*v, whole, part, vertical, headings, false);
    const int workspaceAt = mdi->verticalScrollBar()->value();
    showInWorkspace(*v, inWorkspace, headings);
    // The workspace moved the window up past its top edge: a heading the
    // canvas left whole may stand cut there now; the canvas takes it whole or
    // out of view, and the workspace follows what that moved.
    if (mdi->verticalScrollBar()->value() != workspaceAt) {
        scrollToShow(*v, whole, part, vertical, headings, true);
        showInWorkspace(*v, inWorkspace, headings);
    }
    // Where the control moved, every text at an edge whole or out of view.
    if (where() == from) return;
    settleAround(*v, c);
}

// Every text at an edge whole or out of view, each move settling the others.
// The bar of a page and the panels of a form that scrolls them move through
// the model: while the model is busy (the focus moved by a key or a
// handler), they settle once it is free.
void MainWindow::Impl::settleAround(FormView& v, ui::Control& c) {
    for (int round = 0; round < 3 && settleEdges(v, c); ++round) {
    }
    if (!quiet() || (!pageOf(*v.form) && !v.form->scrollsPanels())) return;
    const Adapter* a = adapterOf(c);
    QPointer<QWidget> w = a ? a->widget() : nullptr;
    QTimer::singleShot(0, &win, [this, w] {
        if (!w || quiet()) return;
        auto it = byWidget.find(w);
        ui::Control* control = it != byWidget.end() ? it->second->control() : nullptr;
        FormView* view = control ? viewIfAny(control->form()) : nullptr;
        if (view && view->scroll) settleAround(*view, *control);
    });
}

// A child window larger than the main window's workspace: the workspace's
// bars move as little as shows a rectangle of its canvas, the `headings` over
// it (canvas rectangles) whole or not at all.
void MainWindow::Impl::showInWorkspace(FormView& v, const QRect& r, const std::vector<QRect>& headings) {
    constexpr int margin = 8;
    QWidget* port = mdi->viewport();
    if (!v.sub || !port->isAncestorOf(v.surface)) return;
    const QRect in(v.surface->mapTo(port, r.topLeft()), r.size());
    auto follow = [](int from, int to, int room) {
        if (from < 0) return from - margin;
        if (to > room) return std::min(to - room + margin, from - margin);
        return 0;
    };
    QScrollBar* down = mdi->verticalScrollBar();
    int by = follow(in.top(), in.bottom() + 1, port->height());
    if (by != 0 && in.height() + 2 * margin <= port->height()) {
        std::vector<Span> lines;
        for (const QRect& h : headings) {
            const int top = v.surface->mapTo(port, h.topLeft()).y();
            lines.push_back({double(top), double(top + h.height())});
        }
        by = static_cast<int>(keepHeadingsWhole(by, headingSpans(lines, 4, 54), 0, margin, in.bottom() + 1,
                                                port->height(), down->minimum() - down->value(),
                                                down->maximum() - down->value()));
    }
    if (by != 0) down->setValue(down->value() + by);
    QScrollBar* across = mdi->horizontalScrollBar();
    if (const int side = follow(in.left(), in.right() + 1, port->width()); side != 0)
        across->setValue(across->value() + side);
}

// Moves the canvas bars as little as shows `whole` (a rectangle of the
// canvas), or `part` of it where the whole is larger than the window; above,
// the fixed strip hides what stands beneath it once the canvas has scrolled.
// The `headings` over it come whole or not at all: `again` once the
// workspace has moved the window, also where it shows already. Sideways only,
// unless `vertical`.
void MainWindow::Impl::scrollToShow(FormView& v, const QRect& whole, const QRect& part, bool vertical,
                                    const std::vector<QRect>& headings, bool again) {
    constexpr int margin = 8;
    const QSize room = v.scroll->viewport()->size();
    const int strip = fixedStripHeight(v);
    QScrollBar* vbar = v.scroll->verticalScrollBar();
    QScrollBar* hbar = v.scroll->horizontalScrollBar();

    const QRect down = whole.height() + 2 * margin <= room.height() - strip ? whole : part;
    const auto shows = [&](int value) {
        return down.top() - value >= (value > 0 ? strip : 0) && down.bottom() - value < room.height();
    };
    int y = vbar->value();
    const bool move = vertical && !shows(y);
    if (move) {
        // Above what shows (or beneath the strip): its top just below the strip;
        // below: its bottom at the window's foot, but never its top beneath the strip.
        const int toTop = down.top() - margin - strip;
        const bool above = down.top() < y + (y > 0 ? strip : 0);
        y = above ? toTop : std::min(down.bottom() + 1 + margin - room.height(), toTop);
        y = std::clamp(y, vbar->minimum(), vbar->maximum());
    }
    if ((move || (vertical && again)) && down == whole && y > 0) {
        // What shows of the window starts below the strip, and below the
        // workspace's top where the window stands scrolled above it.
        int edge = strip;
        if (v.sub && mdi->viewport()->isAncestorOf(v.scroll))
            edge = std::max(edge, -v.scroll->viewport()->mapTo(mdi->viewport(), QPoint(0, 0)).y());
        std::vector<Span> lines;
        for (const QRect& h : headings) lines.push_back({double(h.top()), double(h.bottom() + 1)});
        y = static_cast<int>(keepHeadingsWhole(y, headingSpans(lines, 4, 54), edge, edge + margin, down.bottom() + 1,
                                               room.height(), vbar->minimum(), vbar->maximum()));
    }
    y = std::clamp(y, vbar->minimum(), vbar->maximum());

    const QRect across = whole.width() + 2 * margin <= room.width() ? whole : part;
    int x = hbar->value();
    if (across.left() - margin < x) x = across.left() - margin;
    else if (across.right() + 1 + margin > x + room.width()) x = across.right() + 1 + margin - room.width();
    x = std::clamp(x, hbar->minimum(), hbar->maximum());

    if (x != hbar->value()) hbar->setValue(x);
    if (y != vbar->value()) vbar->setValue(y);
}

namespace {

// Whether a widget stacked over a text hides what of it lies beneath: a panel
// of the form (a frame or a picture box) does; the fixed strip over a scrolled
// canvas does for what moves with the window, not with the canvas.
bool coversText(const std::unordered_map<const QWidget*, Adapter*>& byWidget, const FormView& v, const QWidget* w,
                const QWidget* moving) {
    if (w == v.strip) return moving != v.surface;
    auto it = byWidget.find(w);
    if (it == byWidget.end() || !it->second->control()) return false;
    const ui::Kind k = it->second->control()->kind();
    return k == ui::Kind::Frame || k == ui::Kind::PictureBox;
}

}  // namespace

// Each text of the form that moves with `moving` (a page, the canvas or the
// window): where it stands, and as far as what moves with it lets it show
// (clipped by the widgets it stands in, less the panels stacked over it), in
// pixels of `frame`, which holds `moving`.
std::vector<Text> MainWindow::Impl::textsIn(const FormView& v, QWidget* moving, QWidget* frame) const {
    std::vector<Text> out;
    if (!moving || !frame) return out;
    const int by = moving->mapTo(frame, QPoint(0, 0)).y();
    for (const auto& a : v.adapters) {
        const ui::Control* c = a->control();
        QWidget* w = a->widget();
        if (!c || !w || !c->visible() || (w != moving && !moving->isAncestorOf(w))) continue;
        if (moving == v.surface && !c->container() && standsStill(*c)) continue;
        bool hidden = false;
        for (QWidget* x = w->parentWidget(); x && x != moving; x = x->parentWidget()) hidden = hidden || x->isHidden();
        const QRect text = hidden ? QRect() : textRect(*c, *w);
        if (text.isEmpty()) continue;
        const QRect whole(w->mapTo(moving, text.topLeft()), text.size());
        QRect r = whole;
        for (QWidget* x = w; x != moving && !r.isEmpty(); x = x->parentWidget()) {
            QWidget* p = x->parentWidget();
            if (p != moving) r &= QRect(p->mapTo(moving, QPoint(0, 0)), p->size());
            const QObjectList& stack = p->children();
            for (qsizetype i = stack.indexOf(x) + 1; i < stack.size() && !r.isEmpty(); ++i) {
                auto* o = qobject_cast<QWidget*>(stack[i]);
                if (!o || o->isWindow() || o->isHidden() || !coversText(byWidget, v, o, moving)) continue;
                const QRect over(o->mapTo(moving, QPoint(0, 0)), o->size());
                if (over.right() < r.left() || r.right() < over.left()) continue;
                if (over.top() <= r.top() && r.top() <= over.bottom()) r.setTop(over.bottom() + 1);
                else if (over.top() <= r.bottom() && r.bottom() <= over.bottom()) r.setBottom(over.top() - 1);
            }
        }
        Text t{a.get(), {double(whole.top() + by), double(whole.bottom() + 1 + by)}, {0, 0}};
        if (!r.isEmpty()) t.shows = {double(r.top() + by), double(r.bottom() + 1 + by)};
        out.push_back(t);
    }
    return out;
}

// What must stay in view between `edges` (pixels of `frame`) as they settle:
// the control and its captions; the control alone where they are taller than
// the room; where the control is too, a grid's or a list's current cell, or
// else what shows of the control less a text's room at either end; nothing
// where none of it shows. A control tall enough may give a text's room at
// one of its ends rather than leave a text cut.
std::optional<Block> MainWindow::Impl::blockIn(const ui::Control& c, QWidget* frame, Span edges) const {
    constexpr double give = 32;  // taller than any one text
    const double room = edges.end - edges.top;
    const Adapter* a = adapterOf(c);
    QWidget* w = a ? a->widget() : nullptr;
    if (!w || !frame->isAncestorOf(w)) return std::nullopt;
    const int top = w->mapTo(frame, QPoint(0, 0)).y();
    Span own{double(top), double(top + w->height())}, whole = own;
    for (const ui::Control* l : captionsOf(c)) {
        const Adapter* la = adapterOf(*l);
        QWidget* lw = la ? la->widget() : nullptr;
        if (!lw || !frame->isAncestorOf(lw)) continue;
        const int lt = lw->mapTo(frame, QPoint(0, 0)).y();
        whole.top = std::min(whole.top, double(lt));
        whole.end = std::max(whole.end, double(lt + lw->height()));
    }
    std::vector<Span> loose;
    if (own.end - own.top >= 4 * give) loose = {{own.top + give, own.end}, {own.top, own.end - give}};
    if (whole.end - whole.top <= room) return Block{whole, loose};
    if (own.end - own.top <= room) return Block{own, loose};
    if (auto* items = qobject_cast<const QAbstractItemView*>(w); items && items->currentIndex().isValid()) {
        const QRect cell = items->visualRect(items->currentIndex());
        const int at = items->viewport()->mapTo(frame, cell.topLeft()).y();
        if (!cell.isEmpty() && cell.height() <= room) return Block{{double(at), double(at + cell.height())}, {}};
    }
    const Span shows{std::max(own.top, edges.top) + give, std::min(own.end, edges.end) - give};
    if (shows.end <= shows.top) return std::nullopt;
    return Block{shows, {}};
}

// After a control was brought into view: each of the page, the window and the
// workspace moves as little as takes every text at its edges whole or wholly
// out of view, the control staying whole in view; whether one moved.
bool MainWindow::Impl::settleEdges(FormView& v, ui::Control& c) {
    bool moved = false;
    // The texts of which something shows.
    auto showing = [](std::vector<Text> texts) {
        texts.erase(std::remove_if(texts.begin(), texts.end(), [](const Text& t) { return t.shows.end <= t.shows.top; }),
                    texts.end());
        return texts;
    };
    QWidget* port = mdi->viewport();
    const bool inWorkspace = v.sub && port->isAncestorOf(v.scroll);
    QWidget* canvasPort = v.scroll->viewport();
    // The page the form's own bar moves.
    if (const std::optional<Page> pg = pageOf(*v.form); pg && !quiet()) {
        const Adapter* pa = adapterOf(*pg->panel);
        QWidget* page = pa ? pa->widget() : nullptr;
        QWidget* room = page ? page->parentWidget() : nullptr;
        const ui::Control* k = c.container();
        while (k && k != pg->panel) k = k->container();
        if (room && pageTopEdge(*pg) != INT_MIN) {
            Span edges{double(pageTopEdge(*pg)), double(page->geometry().bottom() + 1)};
            edges.end = std::min(edges.end, double(room->mapFrom(canvasPort, QPoint(0, canvasPort->height())).y()));
            if (v.strip && !v.strip->isHidden() && room == v.surface)
                edges.top = std::max(edges.top, double(v.strip->geometry().bottom() + 1));
            if (inWorkspace) {
                edges.top = std::max(edges.top, double(room->mapFrom(port, QPoint(0, 0)).y()));
                edges.end = std::min(edges.end, double(room->mapFrom(port, QPoint(0, port->height())).y()));
            }
            ui::ScrollBar* bar = pg->bar;
            const int from = bar->value();
            const double lo = std::ceil((std::min(pg->lo, from) - from) / ui::TwipsPerPixel);
            const double hi = std::floor((std::max(pg->hi, from) - from) / ui::TwipsPerPixel);
            // A control off the page (its bar, a box above it) stays where it
            // is whichever way the page moves.
            const std::optional<Block> block =
                k == pg->panel ? blockIn(c, room, edges) : Block{{edges.top + hi, edges.end + lo}, {}};
            if (block) {
                const double d = keepTextsWhole(0, showing(textsIn(v, page, room)), edges, *block, lo, hi);
                if (d != 0) {
                    const int to = from + static_cast<int>(std::lround(d * ui::TwipsPerPixel));
                    run([bar, to] { ui::user::scroll(*bar, to); });
                    moved = bar->value() != from;
                }
            }
        }
    }
    // The window's canvas. Past its foot, the panels of a form that scrolls
    // them rise in the form's own steps, as its scroll buttons take them (the
    // canvas grows by what they rise): so the foot of the form settles too.
    {
        QScrollBar* bar = v.scroll->verticalScrollBar();
        const int value = bar->value();
        Span edges{double(value > 0 ? fixedStripHeight(v) : 0), double(canvasPort->height())};
        if (inWorkspace) {
            const int off = canvasPort->mapTo(port, QPoint(0, 0)).y();
            edges.top = std::max(edges.top, double(-off));
            edges.end = std::min(edges.end, double(port->height() - off));
        }
        const double lo = (value >= v.shift ? std::max(bar->minimum(), v.shift) : bar->minimum()) - value;
        const bool rise = v.form->scrollsPanels() && !v.form->panels().empty() && !quiet() && value >= v.shift;
        const double hi = bar->maximum() - value + (rise ? edges.end - edges.top : 0);
        if (const auto block = blockIn(c, canvasPort, edges); block && !standsStill(c)) {
            const double d = keepTextsWhole(0, showing(textsIn(v, v.surface, canvasPort)), edges, *block, lo, hi);
            const int to = value + static_cast<int>(d);
            if (to > bar->maximum()) {
                // The bar stays past the panels' offset, so that they stay where they rose to.
                ui::Form* f = v.form;
                const double offset = f->panelOffset() + std::ceil((to - bar->maximum()) * ui::TwipsPerPixel /
                                                                   ui::Form::PanelStep) *
                                                             ui::Form::PanelStep;
                if (detail::px(offset) <= to) run([f, offset] { f->raisePanelsTo(offset); });
            }
            if (d != 0 && to <= bar->maximum()) {
                bar->setValue(to);
                moved = moved || bar->value() != value;
            }
        }
    }
    // The workspace.
    if (inWorkspace) {
        QScrollBar* bar = mdi->verticalScrollBar();
        const int value = bar->value();
        const Span edges{0, double(port->height())};
        if (const auto block = blockIn(c, port, edges)) {
            const double d = keepTextsWhole(0, showing(textsIn(v, v.sub, port)), edges, *block,
                                            bar->minimum() - value, bar->maximum() - value);
            if (d != 0) {
                bar->setValue(value + static_cast<int>(d));
                moved = moved || bar->value() != value;
            }
        }
    }
    return moved;
}

}  // namespace qtview
