/*
 * Holds the state shared by all controls, and reads any control as text. A setter stores its value
 * and then goes through changed(), which passes the kind of change to the application's view.
 * Focus is not kept here: it is asked of and moved by the application, reached through the owning
 * form. The free functions at the end switch on kind() to pick the cast, so a control's kind must
 * match its real class.
 */
#include "ui/control.h"

#include "ui/application.h"
#include "ui/error.h"
#include "ui/form.h"
#include "ui/view.h"

namespace ui {

// Keeps only a pointer to the form, so the form must outlive the control.
Control::Control(Kind kind, Form& form, std::string name, std::optional<int> index)
    : kind_(kind), form_(&form), name_(std::move(name)), index_(index) {}

Control::~Control() = default;

Application& Control::app() const { return form_->app(); }

std::string Control::fullName() const {
    // Tests whether an index exists, not its value: element 0 of an array gives "Name(0)", a
    // control outside an array just "Name".
    return index_ ? name_ + "(" + std::to_string(*index_) + ")" : name_;
}

void Control::changed(Prop p, int row, int col) {
    // Until the control is attached and its form loaded, properties are stored without telling the
    // view.
    if (!attached_ || !form_->loaded_) return;
    if (View* v = form_->app().view()) v->controlChanged(*this, p, row, col);
}

void Control::setContainer(Control* c) {
    container_ = c;
    changed(Prop::Geometry);
}

void Control::setLeft(double v) { move(v, top_, width_, height_); }
void Control::setTop(double v) { move(left_, v, width_, height_); }
void Control::setWidth(double v) { move(left_, top_, v, height_); }
void Control::setHeight(double v) { move(left_, top_, width_, v); }

// The four single setters come through here too, so each gets the same check and at most one
// notification. A negative size throws before anything is stored; a negative position is allowed.
void Control::move(double l, double t, double w, double h) {
    if (w < 0 || h < 0) throw ControlError(err::InvalidPropertyValue, "Invalid property value");
    if (l == left_ && t == top_ && w == width_ && h == height_) return;
    left_ = l, top_ = t, width_ = w, height_ = h;
    changed(Prop::Geometry);
}

// Only the control itself is notified. Controls inside it keep their own flag, though their
// effective state changes with it.
void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    changed(Prop::Enabled);
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed(Prop::Visible);
}

bool Control::effectivelyEnabled() const {
    // Climbs from the control itself to the outermost container, whose own container is null; a
    // cycle of containers would never end.
    for (const Control* c = this; c; c = c->container_)
        if (!c->enabled_) return false;
    return true;
}

bool Control::effectivelyVisible() const {
    for (const Control* c = this; c; c = c->container_)
        if (!c->visible_) return false;
    return true;
}

bool Control::hasFocus() const { return form_->app().focused() == this; }

void Control::setFocus() {
    if (!canTakeFocus() || !effectivelyEnabled() || !effectivelyVisible())
        throw ControlError(err::InvalidProcedureCall, "Invalid procedure call or argument");
    // The result is dropped: when a Validate cancels the move, no error is raised, and a caller
    // who needs to know can ask hasFocus().
    form_->app().moveFocus(*this);
}

void Control::setFont(const Font& f) {
    if (f == font_) return;
    font_ = f;
    changed(Prop::Style);
}

void Control::setForeColor(Color c) {
    if (c == foreColor_) return;
    foreColor_ = c;
    changed(Prop::Style);
}

void Control::setBackColor(Color c) {
    if (c == backColor_) return;
    backColor_ = c;
    changed(Prop::Style);
}

void Control::setToolTipText(const std::string& t) {
    toolTip_ = t;
    changed(Prop::Style);
}

void Control::setMouseIcon(const std::string& path) {
    mouseIcon_ = path;
    changed(Prop::Style);
}

void Control::fireClick() {
    // Calling an empty std::function would throw, hence the test.
    if (Click) Click();
}

void Control::fireChange() {
    if (Change) Change();
}

// Writes the fields directly, so the view is not notified. Name, index, tab position and event
// handlers are not copied.
void Control::copyCommonFrom(const Control& o) {
    container_ = o.container_;
    left_ = o.left_, top_ = o.top_, width_ = o.width_, height_ = o.height_;
    designLeft_ = o.designLeft_, designTop_ = o.designTop_;
    enabled_ = o.enabled_;
    tabStop_ = o.tabStop_;
    causesValidation_ = o.causesValidation_;
    font_ = o.font_;
    foreColor_ = o.foreColor_;
    backColor_ = o.backColor_;
    toolTip_ = o.toolTip_;
    mouseIcon_ = o.mouseIcon_;
    tag_ = o.tag_;
    // The new element starts hidden even when its source is shown; the caller has to make it
    // visible.
    visible_ = false;
}

bool takesText(const Control& c) {
    switch (c.kind()) {
        case Kind::TextBox: return !static_cast<const TextBox&>(c).locked();
        case Kind::ComboBox: return static_cast<const ComboBox&>(c).editable();
        default: return false;
    }
}

std::string captionOf(const Control& c) {
    switch (c.kind()) {
        case Kind::Label: return static_cast<const Label&>(c).caption();
        case Kind::TextBox: return static_cast<const TextBox&>(c).text();
        case Kind::CommandButton: return static_cast<const CommandButton&>(c).caption();
        case Kind::Frame:
        // PictureBox derives from Frame, so one cast serves both.
        case Kind::PictureBox: return static_cast<const Frame&>(c).caption();
        case Kind::CheckBox: return static_cast<const CheckBox&>(c).caption();
        case Kind::OptionButton: return static_cast<const OptionButton&>(c).caption();
        case Kind::Menu: return static_cast<const Menu&>(c).caption();
        case Kind::ComboBox:
        case Kind::ListBox: return static_cast<const ListControl&>(c).text();
        default: return "";
    }
}

std::string valueOf(const Control& c) {
    switch (c.kind()) {
        case Kind::TextBox: return static_cast<const TextBox&>(c).text();
        case Kind::ComboBox:
        case Kind::ListBox: {
            const auto& list = static_cast<const ListControl&>(c);
            // The index goes in front so that two items with the same text still differ. A list
            // box at item 2, "Pear", with items 0 and 2 selected gives "2:Pear,0,2".
            std::string value = std::to_string(list.listIndex()) + ":" + list.text();
            if (c.kind() == Kind::ListBox) {
                // The items selected, by what is selected (not by every item).
                const auto& box = static_cast<const ListBox&>(c);
                for (int i : box.selectedItems()) value += "," + std::to_string(i);
            }
            return value;
        }
        case Kind::CheckBox: return std::to_string(static_cast<const CheckBox&>(c).value());
        case Kind::OptionButton: return static_cast<const OptionButton&>(c).value() ? "1" : "0";
        case Kind::DatePicker: return static_cast<const DatePicker&>(c).value().toText();
        // A grid or a list view by its size and the print of what it holds,
        // kept as it changes: the same length of text at any count of rows.
        case Kind::Grid: {
            const auto& grid = static_cast<const Grid&>(c);
            // The size is part of the text, so 2x3 and 3x2 grids differ whatever their prints.
            return std::to_string(grid.rows()) + "x" + std::to_string(grid.cols()) + "#" + grid.cellsPrint().hex();
        }
        case Kind::ListView: {
            const auto& view = static_cast<const ListView&>(c);
            return std::to_string(view.count()) + "#" + view.itemsPrint().hex();
        }
        case Kind::ScrollBar: return std::to_string(static_cast<const ScrollBar&>(c).value());
        default: return captionOf(c);
    }
}

}  // namespace ui
