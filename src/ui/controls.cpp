// The behaviour of each kind of control.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "ui/control.h"
#include "ui/error.h"
#include "ui/form.h"

namespace fs = std::filesystem;

namespace ui {

namespace {
const std::string kEmpty;

[[noreturn]] void invalidValue() { throw ControlError(err::InvalidPropertyValue, "Invalid property value"); }

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The text of a one-line box: each line break in it (CR LF, CR or LF) is a
// space, so that its words stay apart and no record gets a line from it.
std::string oneLine(const std::string& t) {
    if (t.find_first_of("\r\n") == std::string::npos) return t;
    std::string out;
    out.reserve(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
        out += t[i] == '\r' || t[i] == '\n' ? ' ' : t[i];
    }
    return out;
}
}  // namespace

// ---- Label ----
void Label::setCaption(const std::string& c) {
    if (c == caption_) return;
    caption_ = c;
    changed(Prop::Text);
    fireChange();
}
void Label::setAlignment(Align a) { alignment_ = a; changed(Prop::Style); }
void Label::setTransparent(bool v) { transparent_ = v; changed(Prop::Style); }
void Label::setBorder(bool v) { border_ = v; changed(Prop::Style); }
void Label::setWordWrap(bool v) { wordWrap_ = v; changed(Prop::Style); }

// ---- TextBox ----
void TextBox::setText(const std::string& given) {
    const std::string t = multiLine_ ? given : oneLine(given);
    if (t == text_) return;
    text_ = t;
    selStart_ = static_cast<int>(t.size());
    selLength_ = 0;
    changed(Prop::Text);
    fireChange();
}
void TextBox::setLocked(bool v) { locked_ = v; changed(Prop::Style); }
void TextBox::setMaxLength(int n) {
    if (n < 0) invalidValue();
    maxLength_ = n;
    changed(Prop::Style);
}
void TextBox::setPasswordChar(char c) { passwordChar_ = c; changed(Prop::Style); }
void TextBox::setMultiLine(bool v) {
    multiLine_ = v;
    changed(Prop::Style);
    if (!v) setText(text_);
}
void TextBox::setAlignment(Align a) { alignment_ = a; changed(Prop::Style); }
void TextBox::setSelStart(int v) {
    selStart_ = std::clamp(v, 0, static_cast<int>(text_.size()));
    selLength_ = std::min(selLength_, static_cast<int>(text_.size()) - selStart_);
    changed(Prop::Selection);
}
void TextBox::setSelLength(int v) {
    selLength_ = std::clamp(v, 0, static_cast<int>(text_.size()) - selStart_);
    changed(Prop::Selection);
}

// ---- CommandButton ----
void CommandButton::setCaption(const std::string& c) { caption_ = c; changed(Prop::Text); }
void CommandButton::setDefault(bool v) {
    if (v) {
        for (Control* c : form().controls())
            if (c != this && c->kind() == Kind::CommandButton) static_cast<CommandButton*>(c)->default_ = false;
    }
    default_ = v;
    changed(Prop::Style);
}
void CommandButton::setValue(bool v) {
    if (v) fireClick();
}

// ---- Frame, PictureBox ----
void Frame::setCaption(const std::string& c) { caption_ = c; changed(Prop::Text); }
void Frame::setBorder(bool v) { border_ = v; changed(Prop::Style); }
void PictureBox::setAlign(const std::string& a) { align_ = a; changed(Prop::Geometry); }
void PictureBox::setPicture(const std::string& p) { picture_ = p; changed(Prop::Other); }
void PictureBox::print(const std::string& t) { printed_.push_back(t); changed(Prop::Text); }
void PictureBox::cls() { printed_.clear(); changed(Prop::Text); }

// ---- Grid ----
Grid::Grid(Form& f, std::string name, std::optional<int> index) : Control(Kind::Grid, f, std::move(name), index) {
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

void Grid::setRows(int n) {
    if (n < 0 || n < fixedRows_) throw ControlError(err::GridInvalidRow, "Invalid Row value");
    cells_.resize(static_cast<size_t>(n) * static_cast<size_t>(cols_));
    const int before = rows_;
    rows_ = n;
    ++changes_;
    if (row_ >= n) row_ = std::max(0, n - 1);
    // Rows added at the end: only they are new to the view.
    changed(Prop::Cells, n > before ? before : -1);
}

void Grid::setRows(int n, std::vector<std::string> cells) {
    if (n < 0 || n < fixedRows_) throw ControlError(err::GridInvalidRow, "Invalid Row value");
    if (cells.size() != static_cast<size_t>(n) * static_cast<size_t>(cols_))
        throw std::invalid_argument("Grid::setRows: the cells do not fill the rows");
    spare_ = std::exchange(cells_, std::move(cells));
    rows_ = n;
    ++changes_;
    if (row_ >= n) row_ = std::max(0, n - 1);
    changed(Prop::Cells);
}

void Grid::setCols(int n) {
    if (n < 0 || n < fixedCols_) throw ControlError(err::GridInvalidCol, "Invalid Column value");
    if (n != cols_) {
        std::vector<std::string> cells(static_cast<size_t>(rows_) * static_cast<size_t>(n));
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < std::min(n, cols_); ++c)
                cells[static_cast<size_t>(r) * static_cast<size_t>(n) + static_cast<size_t>(c)] = std::move(cell(r, c));
        cells_ = std::move(cells);
        cols_ = n;
        ++changes_;
    }
    colWidths_.resize(static_cast<size_t>(n), -1);
    colAligns_.resize(static_cast<size_t>(n), Align::Left);
    if (col_ >= n) col_ = std::max(0, n - 1);
    changed(Prop::Cells);
}

void Grid::setFixedRows(int n) {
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
    checkRow(row_);
    checkCol(col_);
    return const_cast<Grid*>(this)->cell(row_, col_);
}

void Grid::setText(const std::string& t) { setTextMatrix(row_, col_, t); }

const std::string& Grid::textMatrix(int r, int c) const {
    checkRow(r);
    checkCol(c);
    return const_cast<Grid*>(this)->cell(r, c);
}

void Grid::setTextMatrix(int r, int c, const std::string& t) { setTextMatrix(r, c, std::string(t)); }

void Grid::setTextMatrix(int r, int c, std::string&& t) {
    checkRow(r);
    checkCol(c);
    std::string& text = cell(r, c);
    if (text == t) return;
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
    int pos = at.value_or(rows());
    if (pos < 0 || pos > rows()) throw ControlError(err::GridInvalidRow, "Invalid Row value");
    std::vector<std::string> row(static_cast<size_t>(cols_));
    size_t start = 0;
    for (int c = 0; c < cols_; ++c) {
        size_t tab = item.find('\t', start);
        row[static_cast<size_t>(c)] = item.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    cells_.insert(cells_.begin() + static_cast<long>(pos) * cols_, std::make_move_iterator(row.begin()),
                  std::make_move_iterator(row.end()));
    ++rows_;
    ++changes_;
    changed(Prop::Cells);
}

void Grid::removeItem(int r) {
    if (r < 0 || r >= rows()) throw ControlError(err::GridInvalidRow, "Invalid Row value");
    if (r < fixedRows_ || rows() - fixedRows_ <= 1)
        throw ControlError(err::GridCannotRemoveRow, "Cannot remove last non-fixed row");
    cells_.erase(cells_.begin() + static_cast<long>(r) * cols_, cells_.begin() + static_cast<long>(r + 1) * cols_);
    --rows_;
    ++changes_;
    if (row_ >= rows()) row_ = rows() - 1;
    changed(Prop::Cells);
}

void Grid::clear() {
    for (auto& c : cells_) c.clear();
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
    if (at) {
        pos = *at;
        if (pos < 0 || pos > listCount()) throw ControlError(err::InvalidProcedureCall, "Invalid procedure call or argument");
    } else if (sorted_) {
        std::string key = lower(item);
        pos = static_cast<int>(std::upper_bound(items_.begin(), items_.end(), key,
                                                [](const std::string& k, const std::string& e) { return k < lower(e); }) -
                               items_.begin());
    } else {
        pos = listCount();
    }
    items_.insert(items_.begin() + pos, item);
    data_.insert(data_.begin() + pos, 0);
    if (listIndex_ >= pos) ++listIndex_;
    changed(Prop::Items);
}

void ListControl::removeItem(int i) {
    if (i < 0 || i >= listCount()) throw ControlError(err::InvalidProcedureCall, "Invalid procedure call or argument");
    items_.erase(items_.begin() + i);
    data_.erase(data_.begin() + i);
    if (listIndex_ == i) {
        listIndex_ = -1;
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
    if (i == listIndex_) text_ = t;
    changed(Prop::Items);
}

void ListControl::setListIndex(int i) {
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
    if (!editable()) {
        for (int i = 0; i < listCount(); ++i)
            if (lower(list(i)) == lower(given)) {
                setListIndex(i);
                return;
            }
        throw ControlError(383, "'Text' property is read-only");
    }
    // What is typed into a combo is one line, as in a one-line box.
    const std::string t = oneLine(given);
    if (t == text_) return;
    text_ = t;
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
    if (!multiSelect_) return i == listIndex_;
    return std::find(selected_.begin(), selected_.end(), i) != selected_.end();
}

void ListBox::setSelected(int i, bool v) {
    if (i < 0 || i >= listCount()) throw ControlError(err::InvalidPropertyArrayIndex, "Invalid property array index");
    if (!multiSelect_) {
        if (v) setListIndex(i);
        else if (listIndex_ == i) setListIndex(-1);
        return;
    }
    auto it = std::find(selected_.begin(), selected_.end(), i);
    if (v && it == selected_.end()) selected_.push_back(i);
    if (!v && it != selected_.end()) selected_.erase(it);
    changed(Prop::Selection);
}

// ---- CheckBox, OptionButton ----
void CheckBox::setCaption(const std::string& c) { caption_ = c; changed(Prop::Text); }

void CheckBox::setValue(int v) {
    if (v < 0 || v > 2) invalidValue();
    if (v == value_) return;
    value_ = v;
    changed(Prop::Value);
    fireClick();
}

void OptionButton::setCaption(const std::string& c) { caption_ = c; changed(Prop::Text); }

void OptionButton::setValue(bool v) {
    if (v == value_) return;
    if (v) {
        for (Control* c : form().controls()) {
            if (c == this || c->kind() != Kind::OptionButton || c->container() != container()) continue;
            auto* o = static_cast<OptionButton*>(c);
            if (o->value_) {
                o->value_ = false;
                o->changed(Prop::Value);
            }
        }
    }
    value_ = v;
    changed(Prop::Value);
    if (v) fireClick();
}

// ---- DatePicker ----
DatePicker::DatePicker(Form& f, std::string name, std::optional<int> index)
    : Control(Kind::DatePicker, f, std::move(name), index) {
    value_ = platform::DateTime{2000, 1, 1};
    setBackColor(colors::White);
}

void DatePicker::setValue(const platform::DateTime& v) {
    if (!v.valid()) invalidValue();
    if (v == value_) return;
    value_ = v;
    changed(Prop::Value);
    fireChange();
}

void DatePicker::setCustomFormat(const std::string& f) { customFormat_ = f; changed(Prop::Style); }

std::string DatePicker::displayText() const { return value_.format(customFormat_.empty() ? "dd/MM/yyyy" : customFormat_); }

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

const ListView::Item& ListView::item(int i) const {
    checkItem(i);
    return items_[static_cast<size_t>(i)];
}

int ListView::addItem(const std::string& text, const std::vector<std::string>& subItems) {
    items_.push_back({text, subItems, false});
    // Only the item appended is new to the view.
    changed(Prop::Items, count() - 1);
    return count() - 1;
}

void ListView::setItemText(int i, const std::string& t) {
    checkItem(i);
    items_[static_cast<size_t>(i)].text = t;
    ++rewrites_;
    changed(Prop::Items, i);
}

const std::string& ListView::subItem(int i, int k) const {
    checkItem(i);
    const auto& subs = items_[static_cast<size_t>(i)].subItems;
    if (k < 1 || k > static_cast<int>(subs.size())) return kEmpty;
    return subs[static_cast<size_t>(k - 1)];
}

void ListView::setSubItem(int i, int k, const std::string& t) {
    checkItem(i);
    if (k < 1) throw ControlError(35600, "Index out of bounds");
    auto& subs = items_[static_cast<size_t>(i)].subItems;
    if (static_cast<int>(subs.size()) < k) subs.resize(static_cast<size_t>(k));
    subs[static_cast<size_t>(k - 1)] = t;
    ++rewrites_;
    changed(Prop::Items, i);
}

void ListView::removeItem(int i) {
    checkItem(i);
    items_.erase(items_.begin() + i);
    ++rewrites_;
    changed(Prop::Items);
}

void ListView::clear() {
    items_.clear();
    ++rewrites_;
    changed(Prop::Items);
}

void ListView::setSelected(int i, bool v) {
    checkItem(i);
    if (v && !multiSelect_)
        for (auto& it : items_) it.selected = false;
    items_[static_cast<size_t>(i)].selected = v;
    changed(Prop::Selection);
}

int ListView::selectedCount() const {
    return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.selected; }));
}

int ListView::nextSelected(int after) const {
    for (int i = std::max(after + 1, 0); i < count(); ++i)
        if (items_[static_cast<size_t>(i)].selected) return i;
    return -1;
}

// ---- ProgressBar, ScrollBar, Timer, Image ----
void ProgressBar::setMin(double v) { min_ = v; value_ = std::max(value_, v); changed(Prop::Value); }
void ProgressBar::setMax(double v) { max_ = v; value_ = std::min(value_, v); changed(Prop::Value); }
void ProgressBar::setValue(double v) {
    if (v < min_ || v > max_) invalidValue();
    if (v == value_) return;
    value_ = v;
    changed(Prop::Value);
}

void ScrollBar::setMin(int v) { min_ = v; changed(Prop::Value); if (value_ < v) setValue(v); }
void ScrollBar::setMax(int v) { max_ = v; changed(Prop::Value); if (value_ > v) setValue(v); }
void ScrollBar::setValue(int v) {
    if (v < std::min(min_, max_) || v > std::max(min_, max_)) invalidValue();
    if (v == value_) return;
    value_ = v;
    changed(Prop::Value);
    fireChange();
}
void ScrollBar::setVertical(bool v) { vertical_ = v; changed(Prop::Style); }

Timer::Timer(Form& f, std::string name, std::optional<int> index) : Control(Kind::Timer, f, std::move(name), index) {
    setVisible(false);
}
void Timer::setInterval(int ms) {
    if (ms < 0 || ms > 65535) invalidValue();
    if (ms == interval_) return;
    interval_ = ms;
    changed(Prop::Value);
}

void Image::setPicture(const std::string& p) { picture_ = p; changed(Prop::Other); }
void Image::setStretch(bool v) { stretch_ = v; changed(Prop::Style); }

// ---- DriveList, DirList, FileList ----
DriveList::DriveList(Form& f, std::string name, std::optional<int> index)
    : Control(Kind::DriveList, f, std::move(name), index), drives_{"/"}, drive_("/") {}

const std::string& DriveList::list(int i) const {
    if (i < 0 || i >= listCount()) return kEmpty;
    return drives_[static_cast<size_t>(i)];
}

void DriveList::setDrive(const std::string& d) {
    if (std::find(drives_.begin(), drives_.end(), d) == drives_.end()) throw ControlError(68, "Device unavailable");
    if (d == drive_) return;
    drive_ = d;
    changed(Prop::Value);
    fireChange();
}

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
// GCC 12 at -O2 reports a std::string it inlines here as a copy that may
// overlap itself (-Wrestrict), which it cannot be: a false report of that
// compiler (GCC bugs 105329 and 105651), silenced for it alone.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
DirList::DirList(Form& f, std::string name, std::optional<int> index) : Control(Kind::DirList, f, std::move(name), index) {
    std::error_code ec;
    path_ = fs::current_path(ec).string();
    if (ec) path_ = "/";
    refresh();
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

const std::string& DirList::list(int i) const {
    if (i < 0 || i >= listCount()) return kEmpty;
    return subdirs_[static_cast<size_t>(i)];
}

void DirList::setPath(const std::string& p) {
    std::error_code ec;
    if (!fs::is_directory(p, ec)) throw ControlError(76, "Path not found");
    std::string norm = fs::path(p).lexically_normal().string();
    if (norm.size() > 1 && norm.back() == '/') norm.pop_back();
    if (norm == path_) return;
    path_ = norm;
    refresh();
    fireChange();
}

void DirList::refresh() {
    subdirs_.clear();
    std::error_code ec;
    for (fs::directory_iterator it(path_, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code e2;
        // Hidden folders (a name beginning with ".") are not listed.
        if (it->is_directory(e2) && it->path().filename().string().rfind('.', 0) != 0)
            subdirs_.push_back(it->path().string());
    }
    std::sort(subdirs_.begin(), subdirs_.end());
    changed(Prop::Items);
}

FileList::FileList(Form& f, std::string name, std::optional<int> index)
    : Control(Kind::FileList, f, std::move(name), index) {
    std::error_code ec;
    path_ = fs::current_path(ec).string();
    refresh();
}

const std::string& FileList::list(int i) const {
    if (i < 0 || i >= listCount()) return kEmpty;
    return files_[static_cast<size_t>(i)];
}

void FileList::setPath(const std::string& p) {
    std::error_code ec;
    if (!fs::is_directory(p, ec)) throw ControlError(76, "Path not found");
    path_ = p;
    refresh();
}

void FileList::setPattern(const std::string& p) {
    pattern_ = p;
    refresh();
}

void FileList::setListIndex(int i) {
    if (i < -1 || i >= listCount()) invalidValue();
    listIndex_ = i;
    changed(Prop::Selection);
    fireClick();
}

namespace {
// Wildcard match without regard to case: "*" any run, "?" one character.
bool wildMatch(const char* p, const char* s) {
    for (; *p; ++p, ++s) {
        if (*p == '*') {
            while (p[1] == '*') ++p;
            if (!p[1]) return true;
            for (; *s; ++s)
                if (wildMatch(p + 1, s)) return true;
            return false;
        }
        if (!*s) return false;
        if (*p != '?' && std::tolower(static_cast<unsigned char>(*p)) != std::tolower(static_cast<unsigned char>(*s)))
            return false;
    }
    return !*s;
}
}  // namespace

void FileList::refresh() {
    files_.clear();
    listIndex_ = -1;
    std::vector<std::string> patterns;
    size_t start = 0;
    while (true) {
        size_t semi = pattern_.find(';', start);
        patterns.push_back(pattern_.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    std::error_code ec;
    for (fs::directory_iterator it(path_, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        std::string n = it->path().filename().string();
        for (const auto& p : patterns)
            if (wildMatch(p.c_str(), n.c_str())) {
                files_.push_back(n);
                break;
            }
    }
    std::sort(files_.begin(), files_.end());
    changed(Prop::Items);
}

// ---- Menu ----
void Menu::setCaption(const std::string& c) { caption_ = c; changed(Prop::Text); }
void Menu::setChecked(bool v) { checked_ = v; changed(Prop::Value); }

}  // namespace ui
