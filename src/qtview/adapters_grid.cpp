// The grid: its adapter, its style, the header that holds its fixed rows and
// the table that shows where the focus is.
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>

#include "qtview/adapter_kinds.h"
#include "ui/input.h"

namespace qtview::detail {

namespace {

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

}  // namespace

std::unique_ptr<Adapter> makeGridAdapter(Host& host, ui::Control& c) {
    return std::make_unique<GridAdapter>(host, c);
}

}  // namespace qtview::detail
