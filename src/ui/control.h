#pragma once
// The classic form controls: each keeps its properties, fires its events when a
// property changes (from code or from the user alike) and tells the view.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/datetime.h"
#include "ui/list_print.h"
#include "ui/types.h"

namespace ui {

class Form;
class Application;

// What changed on a control, so the view refreshes only that.
enum class Prop { Geometry, Enabled, Visible, Text, Style, Items, Selection, Value, Cells, CurrentCell, Columns, Scroll, Other };

class Control {
public:
    Control(Kind kind, Form& form, std::string name, std::optional<int> index);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    std::optional<int> index() const { return index_; }
    // "Name" or "Name(3)".
    std::string fullName() const;
    Form& form() const { return *form_; }
    Application& app() const;

    // The Frame or PictureBox the control sits in (for a menu item: its parent menu).
    Control* container() const { return container_; }
    void setContainer(Control* c);

    // Geometry in twips, relative to the container's inner area (the form's when none).
    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double v);
    void setTop(double v);
    void setWidth(double v);
    void setHeight(double v);
    void move(double left, double top, double width, double height);
    // Where the screen plan placed the control, before anything moved it.
    double designLeft() const { return designLeft_; }
    double designTop() const { return designTop_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    // Enabled and visible here and in every container up to the form.
    bool effectivelyEnabled() const;
    bool effectivelyVisible() const;

    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int v) { tabIndex_ = v; }
    bool tabStop() const { return tabStop_; }
    void setTabStop(bool v) { tabStop_ = v; }
    bool causesValidation() const { return causesValidation_; }
    void setCausesValidation(bool v) { causesValidation_ = v; }

    // Whether this kind of control can hold the keyboard focus at all.
    virtual bool canTakeFocus() const { return false; }
    bool hasFocus() const;
    // Moves the focus here through the application (Validate, LostFocus, GotFocus).
    // A control that is disabled or hidden raises error 5.
    void setFocus();

    const Font& font() const { return font_; }
    void setFont(const Font& f);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color c);
    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    const std::string& toolTipText() const { return toolTip_; }
    void setToolTipText(const std::string& t);
    // A cursor file shown over the control; empty for the standard arrow.
    const std::string& mouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const std::string& path);
    const std::string& tag() const { return tag_; }
    void setTag(const std::string& t) { tag_ = t; }

    // Events.
    std::function<void()> Click, DblClick, Change, GotFocus, LostFocus;
    std::function<void(bool& cancel)> Validate;
    std::function<void(int& keyCode, int shift)> KeyDown, KeyUp;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void(int button, int shift, double x, double y)> MouseMove;

    // Fires an event handler if one is set.
    void fireClick();
    void fireChange();

protected:
    void changed(Prop p, int row = -1, int col = -1);
    // Copies the common properties for a new element of a control array.
    void copyCommonFrom(const Control& other);

private:
    friend class Form;
    Kind kind_;
    Form* form_;
    std::string name_;
    std::optional<int> index_;
    Control* container_ = nullptr;
    bool attached_ = false;  // set once the control belongs to its form's list
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    double designLeft_ = 0, designTop_ = 0;
    bool enabled_ = true, visible_ = true, tabStop_ = true, causesValidation_ = true;
    int tabIndex_ = 0;
    Font font_;
    Color foreColor_ = colors::Black;
    Color backColor_ = colors::ButtonFace;
    std::string toolTip_, mouseIcon_, tag_;
};

class Label : public Control {
public:
    Label(Form& f, std::string name, std::optional<int> index) : Control(Kind::Label, f, std::move(name), index) {}
    const std::string& caption() const { return caption_; }
    // Fires Change when the caption differs.
    void setCaption(const std::string& c);
    Align alignment() const { return alignment_; }
    void setAlignment(Align a);
    bool transparent() const { return transparent_; }
    void setTransparent(bool v);
    bool border() const { return border_; }
    void setBorder(bool v);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);

private:
    std::string caption_;
    Align alignment_ = Align::Left;
    bool transparent_ = false, border_ = false, wordWrap_ = false;
};

class TextBox : public Control {
public:
    TextBox(Form& f, std::string name, std::optional<int> index) : Control(Kind::TextBox, f, std::move(name), index) {
        setBackColor(colors::White);
    }
    bool canTakeFocus() const override { return true; }
    const std::string& text() const { return text_; }
    // Fires Change when the text differs.
    void setText(const std::string& t);
    bool locked() const { return locked_; }
    void setLocked(bool v);
    int maxLength() const { return maxLength_; }  // 0: no limit; applies to typing
    void setMaxLength(int n);
    char passwordChar() const { return passwordChar_; }
    void setPasswordChar(char c);
    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool v);
    Align alignment() const { return alignment_; }
    void setAlignment(Align a);
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    void setSelStart(int v);
    void setSelLength(int v);

private:
    std::string text_;
    bool locked_ = false, multiLine_ = false;
    int maxLength_ = 0, selStart_ = 0, selLength_ = 0;
    char passwordChar_ = 0;
    Align alignment_ = Align::Left;
};

class CommandButton : public Control {
public:
    CommandButton(Form& f, std::string name, std::optional<int> index)
        : Control(Kind::CommandButton, f, std::move(name), index) {}
    bool canTakeFocus() const override { return true; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    bool isDefault() const { return default_; }
    void setDefault(bool v);
    bool isCancel() const { return cancel_; }
    void setCancel(bool v) { cancel_ = v; }
    // Setting Value to true presses the button: Click fires.
    void setValue(bool v);

private:
    std::string caption_;
    bool default_ = false, cancel_ = false;
};

// Frame and PictureBox hold other controls, which move with them.
class Frame : public Control {
public:
    Frame(Form& f, std::string name, std::optional<int> index, Kind k = Kind::Frame)
        : Control(k, f, std::move(name), index) {}
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    bool border() const { return border_; }
    void setBorder(bool v);

private:
    std::string caption_;
    bool border_ = true;
};

class PictureBox : public Frame {
public:
    PictureBox(Form& f, std::string name, std::optional<int> index) : Frame(f, std::move(name), index, Kind::PictureBox) {
        setBorder(false);
    }
    // Aligned to an edge of the form across its whole width ("top"), or not ("").
    const std::string& align() const { return align_; }
    void setAlign(const std::string& a);
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& path);
    // Text drawn on the box, in the order drawn, and the clearing of it.
    const std::vector<std::string>& printed() const { return printed_; }
    void print(const std::string& text);
    void cls();

private:
    std::string align_, picture_;
    std::vector<std::string> printed_;
};

// The grid (MSFlexGrid): rows and columns of cell texts, a current cell,
// fixed rows and columns at the top and left.
class Grid : public Control {
public:
    Grid(Form& f, std::string name, std::optional<int> index);
    bool canTakeFocus() const override { return true; }

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    void setRows(int n);
    void setCols(int n);
    // setRows(n) and every cell set at once: `cells` holds n * cols() texts, row
    // after row; one change is notified for them all. The cells replaced are
    // kept, texts and storage, for takeSpareCells().
    void setRows(int n, std::vector<std::string> cells);
    // The cells replaced by the last setRows(n, cells), or none: a caller that
    // fills the grid again and again assigns its next texts into them, so that
    // their storage is reused instead of made anew and the old cells freed.
    std::vector<std::string> takeSpareCells() { return std::exchange(spare_, {}); }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int n);
    void setFixedCols(int n);

    // Current cell; setting an invalid row raises 30009, an invalid column 30010.
    int row() const { return row_; }
    int col() const { return col_; }
    void setRow(int r);
    void setCol(int c);
    // The row put at the top of the rows that scroll, by code: the view shows
    // it there (its own scrolling since is not followed here).
    int topRow() const { return topRow_; }
    void setTopRow(int r);
    // Text of the current cell.
    const std::string& text() const;
    void setText(const std::string& t);
    const std::string& textMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const std::string& t);
    void setTextMatrix(int r, int c, std::string&& t);

    double colWidth(int c) const;
    void setColWidth(int c, double twips);
    Align colAlignment(int c) const;
    void setColAlignment(int c, Align a);

    // Appends a row (or inserts it before row `at`) whose cells are the tab-separated parts of `item`.
    void addItem(const std::string& item, std::optional<int> at = std::nullopt);
    // Removes a row; the last non-fixed row and fixed rows are refused with error 30015.
    void removeItem(int r);
    // Empties every cell; rows and columns stay.
    void clear();
    // How many times the cells, the rows or the columns have changed (a move of
    // the current cell, a width or an alignment is no change): a figure worked
    // out from the cells still holds while this stays the same.
    std::uint64_t changes() const { return changes_; }
    // A print of the cells, row after row (see RowPrints): the same while the
    // grid shows the same cells, however they changed in between; worked out
    // once, then kept as the cells change.
    Print cellsPrint() const;

    // Whether the grid shows its current cell highlighted: always (the classic
    // default) or never.
    enum class HighLight { Never, Always };
    HighLight highLight() const { return highLight_; }
    void setHighLight(HighLight h);

    // Fired when the current cell changes.
    std::function<void()> RowColChange;

private:
    void checkRow(int r) const;
    void checkCol(int c) const;
    std::string& cell(int r, int c) { return cells_[static_cast<size_t>(r) * static_cast<size_t>(cols_) + static_cast<size_t>(c)]; }
    Print rowPrint(int r) const;
    Print emptyRowPrint() const;
    // The cells row after row, cols_ to a row.
    std::vector<std::string> cells_;
    std::vector<std::string> spare_;  // see takeSpareCells()
    int rows_ = 2;
    std::vector<double> colWidths_;
    std::vector<Align> colAligns_;
    int cols_ = 2, fixedRows_ = 1, fixedCols_ = 1, row_ = 1, col_ = 1, topRow_ = 1;
    HighLight highLight_ = HighLight::Always;
    std::uint64_t changes_ = 0;
    mutable RowPrints prints_;  // of the rows, while kept
};

// ComboBox and ListBox: a list of items, a selection and (for an editable combo) a text.
class ListControl : public Control {
public:
    ListControl(Kind k, Form& f, std::string name, std::optional<int> index);
    bool canTakeFocus() const override { return true; }
    void addItem(const std::string& item, std::optional<int> at = std::nullopt);
    void removeItem(int i);
    void clear();
    int listCount() const { return static_cast<int>(items_.size()); }
    const std::string& list(int i) const;
    void setList(int i, const std::string& t);
    // -1 when nothing is selected. Setting it fires Click (also to the same item).
    int listIndex() const { return listIndex_; }
    void setListIndex(int i);
    long itemData(int i) const;
    void setItemData(int i, long v);
    bool sorted() const { return sorted_; }
    void setSorted(bool v) { sorted_ = v; }
    // The text: the selected item, or what was typed into an editable combo.
    virtual const std::string& text() const;
    // An editable combo takes any text (firing Change); a list takes only an item's text,
    // which selects it; another text raises error 383 in a drop-down list.
    virtual void setText(const std::string& t);

protected:
    std::vector<std::string> items_;
    std::vector<long> data_;
    int listIndex_ = -1;
    bool sorted_ = false;
    std::string text_;
};

class ComboBox : public ListControl {
public:
    enum Style { DropDownCombo = 0, Simple = 1, DropDownList = 2 };
    ComboBox(Form& f, std::string name, std::optional<int> index) : ListControl(Kind::ComboBox, f, std::move(name), index) {}
    Style style() const { return style_; }
    void setStyle(Style s);
    bool editable() const { return style_ != DropDownList; }
    const std::string& text() const override;
    void setText(const std::string& t) override;

private:
    Style style_ = DropDownCombo;
};

class ListBox : public ListControl {
public:
    ListBox(Form& f, std::string name, std::optional<int> index) : ListControl(Kind::ListBox, f, std::move(name), index) {}
    bool multiSelect() const { return multiSelect_; }
    void setMultiSelect(bool v) { multiSelect_ = v; }
    bool selected(int i) const;
    void setSelected(int i, bool v);
    // The items selected, in their order (at most the current item of a list
    // that is not multi-select).
    std::vector<int> selectedItems() const;

private:
    bool multiSelect_ = false;
    std::vector<int> selected_;
};

class CheckBox : public Control {
public:
    CheckBox(Form& f, std::string name, std::optional<int> index) : Control(Kind::CheckBox, f, std::move(name), index) {}
    bool canTakeFocus() const override { return true; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    // 0 unchecked, 1 checked, 2 grayed. Setting a different value fires Click.
    int value() const { return value_; }
    void setValue(int v);

private:
    std::string caption_;
    int value_ = 0;
};

class OptionButton : public Control {
public:
    OptionButton(Form& f, std::string name, std::optional<int> index)
        : Control(Kind::OptionButton, f, std::move(name), index) {}
    bool canTakeFocus() const override { return true; }
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    bool value() const { return value_; }
    // Setting true clears the other options of the same container and fires Click.
    void setValue(bool v);

private:
    friend class Form;
    std::string caption_;
    bool value_ = false;
};

class DatePicker : public Control {
public:
    DatePicker(Form& f, std::string name, std::optional<int> index);
    bool canTakeFocus() const override { return true; }
    const platform::DateTime& value() const { return value_; }
    // Fires Change when the value differs.
    void setValue(const platform::DateTime& v);
    // Display pattern ("dd/MM/yy"); empty for the short date.
    const std::string& customFormat() const { return customFormat_; }
    void setCustomFormat(const std::string& f);
    // The value as shown: the custom format, or the short date dd/MM/yyyy.
    std::string displayText() const;

private:
    platform::DateTime value_;
    std::string customFormat_;
};

// List view in report mode: column headers, items (text plus sub-items), selection.
class ListView : public Control {
public:
    struct Column {
        std::string text;
        double width = 1440;
        Align alignment = Align::Left;
    };
    struct Item {
        std::string text;
        std::vector<std::string> subItems;  // sub-item k lives at subItems[k - 1]
        bool selected = false;
    };
    ListView(Form& f, std::string name, std::optional<int> index) : Control(Kind::ListView, f, std::move(name), index) {}
    bool canTakeFocus() const override { return true; }

    const std::vector<Column>& columns() const { return columns_; }
    void addColumn(const std::string& text, double width = 1440, Align a = Align::Left);
    void clearColumns();

    int count() const { return static_cast<int>(items_.size()); }
    const Item& item(int i) const;
    // Appends an item and gives its position.
    int addItem(const std::string& text, const std::vector<std::string>& subItems = {});
    void setItemText(int i, const std::string& t);
    // Sub-item k (1-based, as the columns after the first); an absent one reads "".
    const std::string& subItem(int i, int k) const;
    void setSubItem(int i, int k, const std::string& t);
    void removeItem(int i);
    void clear();
    // How many times the items have changed other than by an item appended (an
    // item rewritten or removed, the list cleared; a selection is no change): a
    // figure worked out over the first items still holds for them while this
    // stays the same, and the items after them are the ones appended since.
    std::uint64_t rewrites() const { return rewrites_; }
    // A print of the items in their order, their texts and sub-items and which
    // are selected: the same while the list shows the same, however it changed
    // in between; worked out once, then kept as the items change.
    Print itemsPrint() const;

    // Every list view takes several items at once, as the lists of the forms do.
    void setSelected(int i, bool v);
    int selectedCount() const;
    // The first selected item after `after` (-1 starts before the first); -1 when none.
    int nextSelected(int after = -1) const;

    std::function<void(int item)> ItemClick;

private:
    void checkItem(int i) const;
    static Print itemPrint(const Item& item);
    // The item changed in place: its print follows, while kept.
    void reprint(int i);
    std::vector<Column> columns_;
    std::vector<Item> items_;
    std::uint64_t rewrites_ = 0;
    mutable RowPrints prints_;  // of the items, while kept
};

class ProgressBar : public Control {
public:
    ProgressBar(Form& f, std::string name, std::optional<int> index)
        : Control(Kind::ProgressBar, f, std::move(name), index) {}
    double min() const { return min_; }
    double max() const { return max_; }
    double value() const { return value_; }
    void setMin(double v);
    void setMax(double v);
    // A value outside min..max raises error 380.
    void setValue(double v);

private:
    double min_ = 0, max_ = 100, value_ = 0;
};

class ScrollBar : public Control {
public:
    ScrollBar(Form& f, std::string name, std::optional<int> index) : Control(Kind::ScrollBar, f, std::move(name), index) {}
    bool canTakeFocus() const override { return true; }
    int min() const { return min_; }
    int max() const { return max_; }
    int value() const { return value_; }
    int smallChange() const { return small_; }
    int largeChange() const { return large_; }
    bool vertical() const { return vertical_; }
    void setMin(int v);
    void setMax(int v);
    // Fires Change when the value differs; outside min..max raises error 380.
    void setValue(int v);
    void setSmallChange(int v) { small_ = v; }
    void setLargeChange(int v) { large_ = v; }
    void setVertical(bool v);
    // The panel beside the bar that it moves as a page: a value higher by d
    // stands the panel d twips higher, from where the form's plan puts it.
    void setPage(Control* panel) { page_ = panel; }
    Control* page() const { return page_; }

private:
    int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
    bool vertical_ = true;
    Control* page_ = nullptr;
};

class Timer : public Control {
public:
    Timer(Form& f, std::string name, std::optional<int> index);
    int interval() const { return interval_; }  // milliseconds; 0 stops it
    void setInterval(int ms);
    // The timer runs while enabled with an interval above 0.
    bool running() const { return enabled() && interval_ > 0; }
    std::function<void()> TimerEvent;  // the timer's "Timer" event

private:
    int interval_ = 0;
};

class Image : public Control {
public:
    Image(Form& f, std::string name, std::optional<int> index) : Control(Kind::Image, f, std::move(name), index) {}
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& path);
    bool stretch() const { return stretch_; }
    void setStretch(bool v);

private:
    std::string picture_;
    bool stretch_ = false;
};

// The drive list: the file systems to choose from ("/" here).
class DriveList : public Control {
public:
    DriveList(Form& f, std::string name, std::optional<int> index);
    bool canTakeFocus() const override { return true; }
    int listCount() const { return static_cast<int>(drives_.size()); }
    const std::string& list(int i) const;
    const std::string& drive() const { return drive_; }
    // Fires Change when the drive differs; an unknown drive raises error 68 "Device unavailable".
    void setDrive(const std::string& d);

private:
    std::vector<std::string> drives_;
    std::string drive_;
};

// The folder list: a current folder and its subfolders.
class DirList : public Control {
public:
    DirList(Form& f, std::string name, std::optional<int> index);
    bool canTakeFocus() const override { return true; }
    const std::string& path() const { return path_; }
    // Fires Change when the path differs; a folder that does not exist raises error 76 "Path not found".
    void setPath(const std::string& p);
    // Subfolders of the current folder, full paths, sorted.
    int listCount() const { return static_cast<int>(subdirs_.size()); }
    const std::string& list(int i) const;
    void refresh();

private:
    std::string path_;
    std::vector<std::string> subdirs_;
};

// The file list: the files of a folder that match a pattern.
class FileList : public Control {
public:
    FileList(Form& f, std::string name, std::optional<int> index);
    bool canTakeFocus() const override { return true; }
    const std::string& path() const { return path_; }
    void setPath(const std::string& p);
    const std::string& pattern() const { return pattern_; }
    void setPattern(const std::string& p);
    int listCount() const { return static_cast<int>(files_.size()); }
    const std::string& list(int i) const;  // file name without folder
    int listIndex() const { return listIndex_; }
    void setListIndex(int i);
    void refresh();

private:
    std::string path_, pattern_ = "*";
    std::vector<std::string> files_;
    int listIndex_ = -1;
};

// A menu title or menu item; an item's container is its menu.
class Menu : public Control {
public:
    Menu(Form& f, std::string name, std::optional<int> index) : Control(Kind::Menu, f, std::move(name), index) {}
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& c);
    bool checked() const { return checked_; }
    void setChecked(bool v);

private:
    std::string caption_;
    bool checked_ = false;
};

// The caption or text of any control that has one (labels, buttons, frames,
// check and option buttons, menus, text boxes, combo boxes); "" otherwise.
std::string captionOf(const Control& c);

// What a control shows that the member can change, as a text to compare: a
// box's or a list's text and choice, a check's or an option's value, a
// picker's date, a grid's rows and cells, a list view's items, their texts and
// which are selected. The same text twice: the control shows the same, however
// it changed in between (a cell typed and put back is no change). A grid's
// cells and a list view's items are told by their print (see RowPrints), kept
// as they change, so the text costs the same at any count of rows.
std::string valueOf(const Control& c);

// Whether the control takes typed text: a text box that is not locked, an
// editable combo. There every printable key is a character of the text.
bool takesText(const Control& c);

}  // namespace ui
