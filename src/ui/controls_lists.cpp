// The behaviour of the controls that hold lists and tables: the grid, the
// combo and list boxes, the list view.
#include <algorithm>
#include <utility>

#include "ui/control.h"
#include "ui/controls_detail.h"
#include "ui/one_line.h"
#include "ui/error.h"
#include "ui/form.h"

namespace ui {

using namespace controls_detail;

// ---- Grid ----
Grid::Grid(Form& f, std::string name, std::optional<int> index) : Control(Kind::Grid, f, std::move(name), index) {
    // The cells lie row after row in one vector, with cell (r, c) at r * cols_ + c. Four cells and
    // two columns make a grid of two rows. Every change of size must keep cells_ at rows times
    // columns, and both column vectors at one entry per column.
    cells_.assign(4, std::string());
    colWidths_.assign(2, -1);
    colAligns_.assign(2, Align::Left);
    setBackColor(colors::White);
}

void Grid::checkRow(int r) const {
    if (r < 0 || r >= rows()) throw ControlError(err::GridInvalidRow, "Invalid Row value");
}
void Grid::checkCol(int c) const {
    if (c < 0 || c >= cols_) throw ControlError(err::GridInvalidCol, "Invalid Column value");
}

// A row's print is the sum of its cells' prints, each made with its column number. Because it is a
// sum, setTextMatrix can take out one cell and put in another without reading the whole row.
Print Grid::rowPrint(int r) const {
    Print p;
    for (int c = 0; c < cols_; ++c) p += printOf(const_cast<Grid*>(this)->cell(r, c), static_cast<std::uint64_t>(c));
    return p;
}

// Equals what rowPrint gives for a row of empty cells, which is what setRows adds when the grid
// grows.
Print Grid::emptyRowPrint() const {
    Print p;
    for (int c = 0; c < cols_; ++c) p += printOf(std::string_view(), static_cast<std::uint64_t>(c));
    return p;
}

Print Grid::cellsPrint() const {
    // Row prints are built only when first asked for. After that, each edit must either update the
    // affected row or drop them all; an edit that does neither would leave this returning the
    // print of old contents.
    if (!prints_.kept()) {
        std::vector<Print> rows(static_cast<size_t>(rows_));
        for (int r = 0; r < rows_; ++r) rows[static_cast<size_t>(r)] = rowPrint(r);
        prints_.start(std::move(rows));
    }
    return prints_.whole();
}

void Grid::setRows(int n) {
    // The grid cannot shrink below its fixed rows. The check comes before any change, so a refused
    // count leaves the grid whole.
    if (n < 0 || n < fixedRows_) throw ControlError(err::GridInvalidRow, "Invalid Row value");
    // Rows lie one after another, so resizing adds or cuts at the end and the remaining cells keep
    // their places.
    cells_.resize(static_cast<size_t>(n) * static_cast<size_t>(cols_));
    const int before = rows_;
    rows_ = n;
    if (prints_.kept()) prints_.resize(static_cast<size_t>(n), emptyRowPrint());
    ++changes_;
    // Pulls the current row back to the last one. With no rows left it becomes 0, which names no
    // row, so text() then throws.
    if (row_ >= n) row_ = std::max(0, n - 1);
    // Rows added at the end: only they are new to the view.
    changed(Prop::Cells, n > before ? before : -1);
}

void Grid::setRows(int n, std::vector<std::string> cells) {
    if (n < 0 || n < fixedRows_) throw ControlError(err::GridInvalidRow, "Invalid Row value");
    // The caller must pass exactly rows times columns cells, row by row: 3 rows of 2 columns need
    // 6. Both checks come before the exchange, so a failure changes nothing.
    if (cells.size() != static_cast<size_t>(n) * static_cast<size_t>(cols_))
        throw std::invalid_argument("Grid::setRows: the cells do not fill the rows");
    // The old cells move into spare_ and are not freed here; what spare_ held before is released
    // instead.
    spare_ = std::exchange(cells_, std::move(cells));
    rows_ = n;
    prints_.drop();  // every cell is new: printed when next asked
    ++changes_;
    if (row_ >= n) row_ = std::max(0, n - 1);
    changed(Prop::Cells);
}

void Grid::setCols(int n) {
    if (n < 0 || n < fixedCols_) throw ControlError(err::GridInvalidCol, "Invalid Column value");
    // A new column count shifts every row after the first, so the cells are moved into a new
    // vector. Going from 2 to 3 columns, cell (1, 0) moves from index 2 to index 3. Columns beyond
    // the new count are lost, and added ones start empty.
    if (n != cols_) {
        std::vector<std::string> cells(static_cast<size_t>(rows_) * static_cast<size_t>(n));
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < std::min(n, cols_); ++c)
                cells[static_cast<size_t>(r) * static_cast<size_t>(n) + static_cast<size_t>(c)] = std::move(cell(r, c));
        // cells_ and cols_ are replaced only after the loop, because cell(r, c) still has to find
        // its text by the old column count.
        cells_ = std::move(cells);
        cols_ = n;
        ++changes_;
        // Every row's print covers its full set of columns, so none of the kept ones is valid any
        // more.
        prints_.drop();
    }
    // Remaining columns keep their width and alignment; new ones get -1 and left, as in the
    // constructor.
    colWidths_.resize(static_cast<size_t>(n), -1);
    colAligns_.resize(static_cast<size_t>(n), Align::Left);
    if (col_ >= n) col_ = std::max(0, n - 1);
    changed(Prop::Cells);
}

void Grid::setFixedRows(int n) {
    // At least one row must stay unfixed, so a grid of 3 rows takes 0 to 2. Zero is accepted even
    // when the grid has no rows.
    if (n < 0 || (n > 0 && n >= rows())) throw ControlError(err::GridInvalidRow, "Invalid Row value");
    fixedRows_ = n;
    changed(Prop::Cells);
}

void Grid::setFixedCols(int n) {
    if (n < 0 || (n > 0 && n >= cols_)) throw ControlError(err::GridInvalidCol, "Invalid Column value");
    fixedCols_ = n;
    changed(Prop::Cells);
}

void Grid::setHighLight(HighLight h) {
    if (h == highLight_) return;
    highLight_ = h;
    changed(Prop::Style);
}

void Grid::setRow(int r) {
    checkRow(r);
    // Choosing the current row again fires no event. Otherwise row_ is already updated when
    // RowColChange runs, so the handler reads the new position.
    if (r == row_) return;
    row_ = r;
    changed(Prop::CurrentCell);
    if (RowColChange) RowColChange();
}

void Grid::setTopRow(int r) {
    checkRow(r);
    topRow_ = r;
    changed(Prop::Scroll);
}

void Grid::setCol(int c) {
    checkCol(c);
    if (c == col_) return;
    col_ = c;
    changed(Prop::CurrentCell);
    if (RowColChange) RowColChange();
}

const std::string& Grid::text() const {
    // The current cell can lie outside the grid when it has no rows or no columns, so it is
    // checked here as well.
    checkRow(row_);
    checkCol(col_);
    return const_cast<Grid*>(this)->cell(row_, col_);
}

// Goes through setTextMatrix so that the range checks, the prints and the change count are handled
// in one place.
void Grid::setText(const std::string& t) { setTextMatrix(row_, col_, t); }

const std::string& Grid::textMatrix(int r, int c) const {
    checkRow(r);
    checkCol(c);
    return const_cast<Grid*>(this)->cell(r, c);
}

// Makes a copy and hands it on as a temporary, which picks the overload below and not this one
// again. The copy also keeps the text intact if t refers to a cell of this grid.
void Grid::setTextMatrix(int r, int c, const std::string& t) { setTextMatrix(r, c, std::string(t)); }

void Grid::setTextMatrix(int r, int c, std::string&& t) {
    checkRow(r);
    checkCol(c);
    std::string& text = cell(r, c);
    // Writing the same text leaves the change count, the prints and the view alone.
    if (text == t) return;
    if (prints_.kept()) {
        Print row = prints_.row(static_cast<size_t>(r));
        // Takes the old text out of the row's sum and puts the new text in, under the same column
        // number. This must happen before the cell is overwritten, since the old text is needed to
        // remove its share.
        row -= printOf(text, static_cast<std::uint64_t>(c));
        row += printOf(t, static_cast<std::uint64_t>(c));
        prints_.set(static_cast<size_t>(r), row);
    }
    text = std::move(t);
    ++changes_;
    changed(Prop::Cells, r, c);
}

double Grid::colWidth(int c) const {
    checkCol(c);
    return colWidths_[static_cast<size_t>(c)];
}

void Grid::setColWidth(int c, double twips) {
    checkCol(c);
    colWidths_[static_cast<size_t>(c)] = twips;
    changed(Prop::Columns, -1, c);
}

Align Grid::colAlignment(int c) const {
    checkCol(c);
    return colAligns_[static_cast<size_t>(c)];
}

void Grid::setColAlignment(int c, Align a) {
    checkCol(c);
    colAligns_[static_cast<size_t>(c)] = a;
    changed(Prop::Columns, -1, c);
}

void Grid::addItem(const std::string& item, std::optional<int> at) {
    // Without a position the row goes at the end. A given position may be 0 up to and including
    // the row count, the latter being an append.
    int pos = at.value_or(rows());
    if (pos < 0 || pos > rows()) throw ControlError(err::GridInvalidRow, "Invalid Row value");
    std::vector<std::string> row(static_cast<size_t>(cols_));
    size_t start = 0;
    // Fields are separated by tabs. In a grid of 3 columns "a", tab, "b" fills two cells and
    // leaves the third empty; fields beyond the last column are ignored.
    for (int c = 0; c < cols_; ++c) {
        size_t tab = item.find('\t', start);
        row[static_cast<size_t>(c)] = item.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    // The insertion point is the first cell of row pos: with 3 columns, row 2 starts at index 6.
    cells_.insert(cells_.begin() + static_cast<long>(pos) * cols_, std::make_move_iterator(row.begin()),
                  std::make_move_iterator(row.end()));
    ++rows_;
    // The print is read back from the grid, so it has to come after the cells are in place.
    if (prints_.kept()) prints_.insert(static_cast<size_t>(pos), rowPrint(pos));
    ++changes_;
    changed(Prop::Cells);
}

void Grid::removeItem(int r) {
    if (r < 0 || r >= rows()) throw ControlError(err::GridInvalidRow, "Invalid Row value");
    // Fixed rows cannot go, and one unfixed row must remain. With 3 rows, 1 of them fixed, one
    // removal succeeds and the next is refused.
    if (r < fixedRows_ || rows() - fixedRows_ <= 1)
        throw ControlError(err::GridCannotRemoveRow, "Cannot remove last non-fixed row");
    cells_.erase(cells_.begin() + static_cast<long>(r) * cols_, cells_.begin() + static_cast<long>(r + 1) * cols_);
    --rows_;
    if (prints_.kept()) prints_.erase(static_cast<size_t>(r));
    ++changes_;
    // The check above leaves at least one row, so this cannot become -1.
    if (row_ >= rows()) row_ = rows() - 1;
    changed(Prop::Cells);
}

void Grid::clear() {
    // Empties the texts in place; the number of rows and columns, the widths and the current cell
    // stay.
    for (auto& c : cells_) c.clear();
    prints_.drop();
    ++changes_;
    changed(Prop::Cells);
}

// ---- ComboBox, ListBox ----
ListControl::ListControl(Kind k, Form& f, std::string name, std::optional<int> index)
    : Control(k, f, std::move(name), index) {
    setBackColor(colors::White);
}

void ListControl::addItem(const std::string& item, std::optional<int> at) {
    int pos;
    // A given position wins even in a sorted list.
    if (at) {
        pos = *at;
        if (pos < 0 || pos > listCount()) throw ControlError(err::InvalidProcedureCall, "Invalid procedure call or argument");
    } else if (sorted_) {
        // The search ignores case and places the item after its equals, so equal items keep the
        // order in which they came: adding "banana" to "apple", "Banana" gives position 2. It
        // relies on items_ already being in this order.
        std::string key = lower(item);
        pos = static_cast<int>(std::upper_bound(items_.begin(), items_.end(), key,
                                                [](const std::string& k, const std::string& e) { return k < lower(e); }) -
                               items_.begin());
    } else {
        pos = listCount();
    }
    items_.insert(items_.begin() + pos, item);
    // data_ runs parallel to items_, so each insertion or removal must be made in both at the same
    // place.
    data_.insert(data_.begin() + pos, 0);
    // The selection follows its item: with index 2 chosen, an insertion at 1 makes it 3. An index
    // of -1 is below any position and stays.
    if (listIndex_ >= pos) ++listIndex_;
    changed(Prop::Items);
}

void ListControl::removeItem(int i) {
    if (i < 0 || i >= listCount()) throw ControlError(err::InvalidProcedureCall, "Invalid procedure call or argument");
    items_.erase(items_.begin() + i);
    data_.erase(data_.begin() + i);
    if (listIndex_ == i) {
        listIndex_ = -1;
        // The kind is tested first because the cast is valid only for a combo. An editable combo
        // keeps its text when the matching item goes, while the others lose theirs.
        if (kind() == Kind::ListBox || !static_cast<ComboBox*>(this)->editable()) text_.clear();
    } else if (listIndex_ > i) {
        --listIndex_;
    }
    changed(Prop::Items);
}

void ListControl::clear() {
    items_.clear();
    data_.clear();
    listIndex_ = -1;
    text_.clear();
    changed(Prop::Items);
}

const std::string& ListControl::list(int i) const {
    // Reading past the end gives an empty text, as the classic list does.
    if (i < 0 || i >= listCount()) return kEmpty;
    return items_[static_cast<size_t>(i)];
}

void ListControl::setList(int i, const std::string& t) {
    if (i < 0 || i >= listCount()) throw ControlError(err::InvalidPropertyArrayIndex, "Invalid property array index");
    items_[static_cast<size_t>(i)] = t;
    // text_ holds a copy of the chosen item's text, so it must change along with the item.
    if (i == listIndex_) text_ = t;
    changed(Prop::Items);
}

void ListControl::setListIndex(int i) {
    // -1 clears the selection and empties the text. A click fires on every accepted call, even if
    // the index is the same.
    if (i < -1 || i >= listCount()) invalidValue();
    listIndex_ = i;
    text_ = i >= 0 ? items_[static_cast<size_t>(i)] : std::string();
    changed(Prop::Selection);
    fireClick();
}

long ListControl::itemData(int i) const {
    if (i < 0 || i >= listCount()) throw ControlError(err::InvalidPropertyArrayIndex, "Invalid property array index");
    return data_[static_cast<size_t>(i)];
}

void ListControl::setItemData(int i, long v) {
    if (i < 0 || i >= listCount()) throw ControlError(err::InvalidPropertyArrayIndex, "Invalid property array index");
    data_[static_cast<size_t>(i)] = v;
}

const std::string& ListControl::text() const {
    return listIndex_ >= 0 ? items_[static_cast<size_t>(listIndex_)] : kEmpty;
}

void ListControl::setText(const std::string& t) {
    // The first item that matches without regard to case is chosen through setListIndex, so it
    // fires a click. If none matches, nothing changes and no error is raised.
    for (int i = 0; i < listCount(); ++i)
        if (lower(items_[static_cast<size_t>(i)]) == lower(t)) {
            setListIndex(i);
            return;
        }
}

void ComboBox::setStyle(Style s) {
    style_ = s;
    changed(Prop::Style);
}

const std::string& ComboBox::text() const { return editable() ? text_ : ListControl::text(); }

void ComboBox::setText(const std::string& given) {
    // A combo that cannot be edited takes only the text of one of its items, in any case, and
    // selects it with a click. Any other text is an error.
    if (!editable()) {
        for (int i = 0; i < listCount(); ++i)
            if (lower(list(i)) == lower(given)) {
                setListIndex(i);
                return;
            }
        throw ControlError(383, "'Text' property is read-only");
    }
    // What is typed into a combo is one line, as in a one-line box.
    const std::string t = oneLineText(given);
    if (t == text_) return;
    text_ = t;
    // The index is set directly, not through setListIndex, so that typing fires a change and no
    // click. Case counts here: typing "red" over an item "Red" leaves the index at -1. Of equal
    // items the first is taken.
    listIndex_ = -1;
    for (int i = 0; i < listCount(); ++i)
        if (list(i) == t) {
            listIndex_ = i;
            break;
        }
    changed(Prop::Text);
    fireChange();
}

bool ListBox::selected(int i) const {
    if (i < 0 || i >= listCount()) throw ControlError(err::InvalidPropertyArrayIndex, "Invalid property array index");
    // With single selection listIndex_ is the only source; selected_ counts only in multi-select
    // mode.
    if (!multiSelect_) return i == listIndex_;
    return std::find(selected_.begin(), selected_.end(), i) != selected_.end();
}

void ListBox::setSelected(int i, bool v) {
    if (i < 0 || i >= listCount()) throw ControlError(err::InvalidPropertyArrayIndex, "Invalid property array index");
    if (!multiSelect_) {
        // In single mode the work goes through setListIndex, so it fires a click. Deselecting an
        // item that is not the chosen one does nothing.
        if (v) setListIndex(i);
        else if (listIndex_ == i) setListIndex(-1);
        return;
    }
    auto it = std::find(selected_.begin(), selected_.end(), i);
    // An index is added only if absent, so one erase is enough to remove it.
    if (v && it == selected_.end()) selected_.push_back(i);
    if (!v && it != selected_.end()) selected_.erase(it);
    changed(Prop::Selection);
}

std::vector<int> ListBox::selectedItems() const {
    if (!multiSelect_) return listIndex_ >= 0 ? std::vector<int>{listIndex_} : std::vector<int>{};
    // selected_ is in the order of choosing, so the result is sorted. Indexes outside the list are
    // left out.
    std::vector<int> items;
    for (int i : selected_)
        if (i >= 0 && i < listCount()) items.push_back(i);
    std::sort(items.begin(), items.end());
    return items;
}

// ---- ListView ----
void ListView::addColumn(const std::string& text, double width, Align a) {
    columns_.push_back({text, width, a});
    changed(Prop::Columns);
}

void ListView::clearColumns() {
    columns_.clear();
    changed(Prop::Columns);
}

void ListView::checkItem(int i) const {
    if (i < 0 || i >= count()) throw ControlError(35600, "Index out of bounds");
}

// Whatever the print should notice about an item must be included here; a field left out could
// change without altering the result of itemsPrint.
Print ListView::itemPrint(const Item& item) {
    // Slot 0 is the item's text, slot k its sub-item k; then how many
    // sub-items it has (an absent one and an empty one differ) and its
    // selection, in slots of their own.
    constexpr std::uint64_t kCount = std::uint64_t{1} << 62, kSelected = kCount + 1;
    Print p = printOf(item.text, 0);
    // Sub-items are counted from 1, as in subItem, because slot 0 belongs to the text.
    for (size_t k = 0; k < item.subItems.size(); ++k) p += printOf(item.subItems[k], k + 1);
    p += printOf(static_cast<std::uint64_t>(item.subItems.size()), kCount);
    if (item.selected) p += printOf(std::uint64_t{1}, kSelected);
    return p;
}

Print ListView::itemsPrint() const {
    // As in the grid, prints are built on first request, and later edits keep them up to date
    // until clear drops them.
    if (!prints_.kept()) {
        std::vector<Print> rows;
        rows.reserve(items_.size());
        for (const Item& it : items_) rows.push_back(itemPrint(it));
        prints_.start(std::move(rows));
    }
    return prints_.whole();
}

void ListView::reprint(int i) {
    // Call this after the item has been altered, since it reads the item as it stands. Without
    // kept prints there is nothing to do: itemsPrint will build them all.
    if (prints_.kept()) prints_.set(static_cast<size_t>(i), itemPrint(items_[static_cast<size_t>(i)]));
}

const ListView::Item& ListView::item(int i) const {
    checkItem(i);
    return items_[static_cast<size_t>(i)];
}

int ListView::addItem(const std::string& text, const std::vector<std::string>& subItems) {
    items_.push_back({text, subItems, false});
    // Appending leaves rewrites_ alone, whereas changing a text, removing an item and clearing the
    // list all raise it.
    if (prints_.kept()) prints_.insert(items_.size() - 1, itemPrint(items_.back()));
    // Only the item appended is new to the view.
    changed(Prop::Items, count() - 1);
    return count() - 1;
}

void ListView::setItemText(int i, const std::string& t) {
    checkItem(i);
    items_[static_cast<size_t>(i)].text = t;
    reprint(i);
    ++rewrites_;
    changed(Prop::Items, i);
}

const std::string& ListView::subItem(int i, int k) const {
    checkItem(i);
    const auto& subs = items_[static_cast<size_t>(i)].subItems;
    // k starts at 1, so 0 and anything past the last sub-item read as empty. A bad item index
    // still throws.
    if (k < 1 || k > static_cast<int>(subs.size())) return kEmpty;
    return subs[static_cast<size_t>(k - 1)];
}

void ListView::setSubItem(int i, int k, const std::string& t) {
    checkItem(i);
    if (k < 1) throw ControlError(35600, "Index out of bounds");
    auto& subs = items_[static_cast<size_t>(i)].subItems;
    // Writing past the end fills the gap with empty sub-items: with one present, setting the third
    // makes three, the second being empty.
    if (static_cast<int>(subs.size()) < k) subs.resize(static_cast<size_t>(k));
    subs[static_cast<size_t>(k - 1)] = t;
    reprint(i);
    ++rewrites_;
    changed(Prop::Items, i);
}

void ListView::removeItem(int i) {
    checkItem(i);
    items_.erase(items_.begin() + i);
    if (prints_.kept()) prints_.erase(static_cast<size_t>(i));
    ++rewrites_;
    changed(Prop::Items);
}

void ListView::clear() {
    items_.clear();
    prints_.drop();  // the items that come now are printed when next asked
    ++rewrites_;
    changed(Prop::Items);
}

void ListView::setSelected(int i, bool v) {
    checkItem(i);
    // The print is renewed only if the flag really changes, but the selection change is reported
    // either way.
    if (items_[static_cast<size_t>(i)].selected != v) {
        items_[static_cast<size_t>(i)].selected = v;
        reprint(i);
    }
    changed(Prop::Selection);
}

int ListView::selectedCount() const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.selected; }));
}

int ListView::nextSelected(int after) const {
    // Starts just after the given index, so passing -1 finds the first selected item and passing
    // each result back walks through the rest until -1 is returned. Values below -1 also start at
    // 0.
    for (int i = std::max(after + 1, 0); i < count(); ++i)
        if (items_[static_cast<size_t>(i)].selected) return i;
    return -1;
}

}  // namespace ui
