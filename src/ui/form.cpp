/*
 * Holds the controls of one form and turns a plan of control specs into live objects. build feeds
 * each spec to add, which makes the control, finds its container, registers it through insert and
 * then applies its style text; loadElement takes the same make and insert path at run time,
 * copying from an array element already there. order_, byName_ and owned_ describe the same
 * controls and must change together, as insert and unloadElement do. Changes to the form itself
 * pass through formChanged, which reaches a view only once the form is loaded. The panel and
 * scroll functions measure movement against the design positions that add records.
 */
#include "ui/form.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "ui/application.h"
#include "ui/error.h"
#include "ui/view.h"

namespace ui {

// The caption starts as the name. It is copied from name_, not from the parameter, which has been
// moved from by then.
Form::Form(Application& app, std::string name) : app_(&app), name_(std::move(name)) { caption_ = name_; }

Form::~Form() = default;

// Before loading, setters just store their values; afterwards each change is passed on, if the
// application has a view at that moment.
void Form::formChanged() {
    if (!loaded_) return;
    if (View* v = app_->view()) v->formChanged(*this);
}

void Form::setCaption(const std::string& c) {
    caption_ = c;
    formChanged();
}
void Form::setBackColor(Color c) {
    backColor_ = c;
    formChanged();
}
void Form::setWindowState(WindowState s) {
    windowState_ = s;
    // Minimized is kept out of restoredState_, so the state to come back to survives the
    // minimising: Maximized, then Minimized, leaves Maximized here for bringBack.
    if (s != WindowState::Minimized) restoredState_ = s;
    formChanged();
}
// Returns true only if the form was minimised and has now been restored, so a caller can tell
// whether there is something to undo with minimiseAgain.
bool Form::bringBack() {
    if (windowState_ != WindowState::Minimized) return false;
    setWindowState(restoredState_);
    return true;
}
// Does nothing on a form that is already minimised, since setWindowState never stores Minimized in
// restoredState_. The state before is kept, so a later bringBack returns to it.
void Form::minimiseAgain() {
    if (windowState_ == restoredState_) setWindowState(WindowState::Minimized);
}
void Form::setControlBox(bool v) { controlBox_ = v; formChanged(); }
void Form::setMinButton(bool v) { minButton_ = v; formChanged(); }
void Form::setMaxButton(bool v) { maxButton_ = v; formChanged(); }
void Form::setFixedBorder(bool v) { fixedBorder_ = v; formChanged(); }

// Sets all four values before the one formChanged, so the view is not told of a half-moved form.
void Form::move(double l, double t, double w, double h) {
    left_ = l, top_ = t, width_ = w, height_ = h;
    formChanged();
}

// Showing, hiding and unloading go through the application, which also holds the active form that
// isActive compares with.
void Form::show() { app_->formShown(*this); }
void Form::hide() { app_->formHidden(*this); }
bool Form::unload() { return app_->unload(*this); }
bool Form::isActive() const { return app_->activeForm() == this; }

int Form::count(Kind k) const {
    return static_cast<int>(std::count_if(order_.begin(), order_.end(), [k](Control* c) { return c->kind() == k; }));
}

// An absent index matches only a control without one: asking for Text1 with no index does not give
// Text1(0). Names are compared with their case. Returns null when nothing matches.
Control* Form::find(const std::string& name, std::optional<int> index) const {
    const auto named = byName_.find(name);
    if (named == byName_.end()) return nullptr;
    for (Control* c : named->second)
        if (c->index() == index) return c;
    return nullptr;
}

// Gives the elements of a control array in index order, whatever order they were added in, so
// front() is the lowest index. The test is whether an index is present, so element 0 counts, and a
// plain control of the same name is left out; that is why the sort can dereference each index.
std::vector<Control*> Form::elements(const std::string& name) const {
    std::vector<Control*> out;
    for (Control* c : order_)
        if (c->name() == name && c->index()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Control* a, Control* b) { return *a->index() < *b->index(); });
    return out;
}

namespace {

// Looks for the part regardless of case in the name. Only the name is lowered, so the part must be
// given in lower case. The cast to unsigned char matters because std::tolower is undefined for
// negative char values.
bool nameHas(const std::string& name, const char* part) {
    std::string lower = name;
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return lower.find(part) != std::string::npos;
}

}  // namespace

// Accepts Command1 to Command4 in any case. Eight characters with a digit in the last place leave
// the seven letters of "command" only the start of the name, so Command10 and Command5 both fail.
bool Form::isScrollButton(const std::string& name) {
    if (name.size() != 8 || !nameHas(name, "command")) return false;
    return name[7] >= '1' && name[7] <= '4';
}

bool Form::isPanel(const std::string& name) { return nameHas(name, "frame") && !isScrollButton(name); }

// Only buttons standing directly on the form count; one of the same name inside a container is
// passed over.
std::vector<Control*> Form::scrollButtons() const {
    std::vector<Control*> out;
    for (Control* c : order_)
        if (!c->container() && isScrollButton(c->name())) out.push_back(c);
    return out;
}

std::vector<Control*> Form::panels() const {
    std::vector<Control*> out;
    for (Control* c : order_)
        if (isPanel(c->name())) out.push_back(c);
    return out;
}

// How far the panels stand above their design place, read from the first panel in declaration
// order: designed at 100 and now at -200 gives 300. Positive means raised, and a form without
// panels gives 0. One panel can speak for all because lowerPanelsTo and raisePanelsTo move them by
// equal amounts.
double Form::panelOffset() const {
    for (Control* c : order_)
        if (isPanel(c->name())) return c->designTop() - c->top();
    return 0;
}

// Moves the panels down in whole steps until the offset is no more than the one asked for.
// Rounding up can carry them past it: if PanelStep were 100, going from 250 to 0 takes 3 steps and
// ends at -50. Panels already at or below the target stay put.
void Form::lowerPanelsTo(double offset) {
    const double steps = std::ceil((panelOffset() - offset) / PanelStep);
    if (steps <= 0) return;
    for (Control* c : panels()) c->setTop(c->top() + steps * PanelStep);
}

// The mirror of lowerPanelsTo: raises in whole steps until the offset is at least the one asked
// for. If PanelStep were 100, going from 0 to 250 takes 3 steps and ends at 300.
void Form::raisePanelsTo(double offset) {
    const double steps = std::ceil((offset - panelOffset()) / PanelStep);
    if (steps <= 0) return;
    for (Control* c : panels()) c->setTop(c->top() - steps * PanelStep);
}

// Negative values become 0, and an unchanged value returns before the view is told. There is no
// upper limit here, so a caller must keep to the height of its content.
void Form::setWindowScroll(double twips) {
    twips = std::max(twips, 0.0);
    if (twips == windowScroll_) return;
    windowScroll_ = twips;
    formChanged();
}

void Form::scrollToTop() {
    setWindowScroll(0);
    if (scrollsPanels()) lowerPanelsTo(0);
    // A higher value stands a page higher: the value that stands it where the plan puts it.
    for (Control* c : order_)
        if (c->kind() == Kind::ScrollBar)
            if (auto* bar = static_cast<ScrollBar*>(c); bar->page()) {
                // With value 500, a page top of -400 and a design top of 100, this gives 500 - 400
                // - 100 = 0, the value for the page at its design place.
                const double at = bar->value() + bar->page()->top() - bar->page()->designTop();
                // A bar may run from a larger min to a smaller max, and std::clamp needs its
                // bounds in ascending order.
                const int lo = std::min(bar->min(), bar->max()), hi = std::max(bar->min(), bar->max());
                bar->setValue(std::clamp(static_cast<int>(std::lround(at)), lo, hi));
            }
}

bool Form::isArray(const std::string& name) const {
    return std::any_of(order_.begin(), order_.end(), [&](Control* c) { return c->name() == name && c->index(); });
}

// Only constructs the control. It is not on the form until insert registers it, so a caller can
// set it up first and an exception before that leaves the form's lists untouched.
std::unique_ptr<Control> Form::make(Kind k, Form& f, const std::string& name, std::optional<int> index) {
    switch (k) {
        case Kind::Label: return std::make_unique<Label>(f, name, index);
        case Kind::TextBox: return std::make_unique<TextBox>(f, name, index);
        case Kind::CommandButton: return std::make_unique<CommandButton>(f, name, index);
        case Kind::Frame: return std::make_unique<Frame>(f, name, index);
        case Kind::PictureBox: return std::make_unique<PictureBox>(f, name, index);
        case Kind::Grid: return std::make_unique<Grid>(f, name, index);
        case Kind::ComboBox: return std::make_unique<ComboBox>(f, name, index);
        case Kind::ListBox: return std::make_unique<ListBox>(f, name, index);
        case Kind::CheckBox: return std::make_unique<CheckBox>(f, name, index);
        case Kind::OptionButton: return std::make_unique<OptionButton>(f, name, index);
        case Kind::DatePicker: return std::make_unique<DatePicker>(f, name, index);
        case Kind::ListView: return std::make_unique<ListView>(f, name, index);
        case Kind::ProgressBar: return std::make_unique<ProgressBar>(f, name, index);
        case Kind::ScrollBar: return std::make_unique<ScrollBar>(f, name, index);
        case Kind::Timer: return std::make_unique<Timer>(f, name, index);
        case Kind::Image: return std::make_unique<Image>(f, name, index);
        case Kind::DriveList: return std::make_unique<DriveList>(f, name, index);
        case Kind::DirList: return std::make_unique<DirList>(f, name, index);
        case Kind::FileList: return std::make_unique<FileList>(f, name, index);
        case Kind::Menu: return std::make_unique<Menu>(f, name, index);
    }
    // Reached only by a value outside the listed kinds, such as a bad cast from a number.
    throw std::logic_error("unknown control kind");
}

// Takes ownership and enters the control in all three lists. Name and index together must be new,
// so Text1(0) and Text1(1) can stand side by side but a second Text1(1) throws before anything is
// changed.
Control& Form::insert(std::unique_ptr<Control> c, bool) {
    if (find(c->name(), c->index()))
        throw std::logic_error("control " + c->fullName() + " declared twice on form " + name_);
    // Taken before the move into owned_, after which c is null. order_ and byName_ hold plain
    // pointers to the object that owned_ keeps alive.
    Control& ref = *c;
    ref.attached_ = true;
    order_.push_back(&ref);
    byName_[ref.name()].push_back(&ref);
    owned_.push_back(std::move(c));
    // Controls added before loading are not announced one by one; those added later are.
    if (loaded_)
        if (View* v = app_->view()) v->controlAdded(ref);
    return ref;
}

namespace {

// Gives nullopt for any other spelling, so that the caller can throw an error naming the key and
// the control.
std::optional<bool> parseBool(const std::string& v) {
    if (v == "1" || v == "true" || v == "True") return true;
    if (v == "0" || v == "false" || v == "False") return false;
    return std::nullopt;
}

// Reads "#" and three pairs of hex digits: "#ff8000" gives 255, 128, 0. Any other length or first
// character throws.
Color parseColor(const std::string& v) {
    if (v.size() != 7 || v[0] != '#') throw std::logic_error("bad colour " + v);
    auto hex = [&](size_t i) { return static_cast<std::uint8_t>(std::strtoul(v.substr(i, 2).c_str(), nullptr, 16)); };
    return Color{hex(1), hex(3), hex(5)};
}

// Any other word, "left" included, gives Left.
Align parseAlign(const std::string& v) {
    if (v == "right") return Align::Right;
    if (v == "center") return Align::Center;
    return Align::Left;
}

// "Frame1(3)" -> ("Frame1", 3); "Frame1" -> ("Frame1", nullopt)
std::pair<std::string, std::optional<int>> splitRef(const std::string& ref) {
    // An empty reference leaves at the npos test, before back() is called on it. For "Frame1(3)"
    // the bracket is at 6 and the length is 9, so 9 - 6 - 2 = 1 character is read as the index.
    auto open = ref.find('(');
    if (open == std::string::npos || ref.back() != ')') return {ref, std::nullopt};
    return {ref.substr(0, open), std::stoi(ref.substr(open + 1, ref.size() - open - 2))};
}

}  // namespace

// Reads items of the form key=value, separated by semicolons, and applies them from left to right,
// so a repeated key ends with its last value. Empty items, as after a closing semicolon, are
// skipped. A value may contain "=", since only the first one splits, but not ";". An unknown key
// throws, and so does a key for another kind of control, mostly as std::bad_cast from the
// reference casts.
void Form::applyStyle(Control& c, const std::string& style) {
    size_t start = 0;
    while (start < style.size()) {
        size_t semi = style.find(';', start);
        std::string item = style.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
        start = semi == std::string::npos ? style.size() : semi + 1;
        if (item.empty()) continue;
        auto eq = item.find('=');
        std::string key = item.substr(0, eq);
        // A bare key counts as 1, so "bold" means the same as "bold=1".
        std::string val = eq == std::string::npos ? "1" : item.substr(eq + 1);
        auto b = [&] {
            auto r = parseBool(val);
            if (!r) throw std::logic_error("bad value for " + key + " on " + c.fullName());
            return *r;
        };
        // Read afresh for each item, so "bold;size=10" keeps both: the copy taken for size already
        // has bold set.
        Font f = c.font();
        if (key == "visible") c.setVisible(b());
        else if (key == "enabled") c.setEnabled(b());
        else if (key == "tabIndex") c.setTabIndex(std::stoi(val));
        else if (key == "tabStop") c.setTabStop(b());
        else if (key == "causesValidation") c.setCausesValidation(b());
        else if (key == "tip") c.setToolTipText(val);
        else if (key == "fore") c.setForeColor(parseColor(val));
        else if (key == "back") c.setBackColor(parseColor(val));
        else if (key == "font") { f.name = val; c.setFont(f); }
        else if (key == "size") { f.size = std::stod(val); c.setFont(f); }
        else if (key == "bold") { f.bold = b(); c.setFont(f); }
        else if (key == "italic") { f.italic = b(); c.setFont(f); }
        else if (key == "underline") { f.underline = b(); c.setFont(f); }
        else if (key == "locked") dynamic_cast<TextBox&>(c).setLocked(b());
        else if (key == "maxLength") dynamic_cast<TextBox&>(c).setMaxLength(std::stoi(val));
        else if (key == "password") dynamic_cast<TextBox&>(c).setPasswordChar(val.empty() ? 0 : val[0]);
        else if (key == "multiLine") dynamic_cast<TextBox&>(c).setMultiLine(b());
        else if (key == "align") {
            if (auto* l = dynamic_cast<Label*>(&c)) l->setAlignment(parseAlign(val));
            else if (auto* t = dynamic_cast<TextBox*>(&c)) t->setAlignment(parseAlign(val));
            else if (auto* p = dynamic_cast<PictureBox*>(&c)) p->setAlign(val);
            else throw std::logic_error("align on " + c.fullName());
        }
        else if (key == "transparent") dynamic_cast<Label&>(c).setTransparent(b());
        else if (key == "wordWrap") dynamic_cast<Label&>(c).setWordWrap(b());
        else if (key == "border") {
            // A picture box is also a Frame, as add relies on for its caption, so it takes the
            // second branch; other kinds make the cast throw.
            if (auto* l = dynamic_cast<Label*>(&c)) l->setBorder(b());
            else dynamic_cast<Frame&>(c).setBorder(b());
        }
        else if (key == "default") dynamic_cast<CommandButton&>(c).setDefault(b());
        else if (key == "cancel") dynamic_cast<CommandButton&>(c).setCancel(b());
        else if (key == "style") dynamic_cast<ComboBox&>(c).setStyle(static_cast<ComboBox::Style>(std::stoi(val)));
        else if (key == "sorted") dynamic_cast<ListControl&>(c).setSorted(b());
        else if (key == "multiSelect") dynamic_cast<ListBox&>(c).setMultiSelect(b());
        else if (key == "rows") dynamic_cast<Grid&>(c).setRows(std::stoi(val));
        else if (key == "cols") dynamic_cast<Grid&>(c).setCols(std::stoi(val));
        else if (key == "fixedRows") dynamic_cast<Grid&>(c).setFixedRows(std::stoi(val));
        else if (key == "fixedCols") dynamic_cast<Grid&>(c).setFixedCols(std::stoi(val));
        else if (key == "value") {
            // The form of the value depends on the control: a whole number for a check box or
            // scroll bar, a truth value for an option button, a date text for a date picker and a
            // decimal for a progress bar.
            if (auto* cb = dynamic_cast<CheckBox*>(&c)) cb->setValue(std::stoi(val));
            else if (auto* ob = dynamic_cast<OptionButton*>(&c)) ob->setValue(b());
            else if (auto* dp = dynamic_cast<DatePicker*>(&c)) {
                auto d = platform::DateTime::fromText(val);
                if (!d) throw std::logic_error("bad date " + val);
                dp->setValue(*d);
            }
            else if (auto* pb = dynamic_cast<ProgressBar*>(&c)) pb->setValue(std::stod(val));
            else if (auto* sb = dynamic_cast<ScrollBar*>(&c)) sb->setValue(std::stoi(val));
            else throw std::logic_error("value on " + c.fullName());
        }
        else if (key == "min") {
            if (auto* pb = dynamic_cast<ProgressBar*>(&c)) pb->setMin(std::stod(val));
            else dynamic_cast<ScrollBar&>(c).setMin(std::stoi(val));
        }
        else if (key == "max") {
            if (auto* pb = dynamic_cast<ProgressBar*>(&c)) pb->setMax(std::stod(val));
            else dynamic_cast<ScrollBar&>(c).setMax(std::stoi(val));
        }
        else if (key == "smallChange") dynamic_cast<ScrollBar&>(c).setSmallChange(std::stoi(val));
        else if (key == "largeChange") dynamic_cast<ScrollBar&>(c).setLargeChange(std::stoi(val));
        else if (key == "horizontal") dynamic_cast<ScrollBar&>(c).setVertical(!b());
        else if (key == "interval") dynamic_cast<Timer&>(c).setInterval(std::stoi(val));
        else if (key == "format") dynamic_cast<DatePicker&>(c).setCustomFormat(val);
        else if (key == "picture") {
            if (auto* i = dynamic_cast<Image*>(&c)) i->setPicture(val);
            else dynamic_cast<PictureBox&>(c).setPicture(val);
        }
        else if (key == "stretch") dynamic_cast<Image&>(c).setStretch(b());
        else if (key == "checked") dynamic_cast<Menu&>(c).setChecked(b());
        else if (key == "columns") {
            // Adds one column for each title between bars: "Name|Size" adds Name, then starts
            // again at 5 and adds Size. An empty value still adds one column, with an empty title.
            auto& lv = dynamic_cast<ListView&>(c);
            size_t s = 0;
            while (true) {
                size_t bar = val.find('|', s);
                lv.addColumn(val.substr(s, bar == std::string::npos ? std::string::npos : bar - s));
                if (bar == std::string::npos) break;
                s = bar + 1;
            }
        }
        else throw std::logic_error("unknown style key " + key + " on " + c.fullName());
    }
}

// Makes one control from its spec and returns it, still owned by the form. Caption and geometry
// are set before insert, the style after it, so style items override what was set here, the tab
// index among them.
Control& Form::add(const ControlSpec& spec) {
    std::optional<int> index;
    // A negative index in the spec means a control outside any array; 0 is a real element.
    if (spec.index >= 0) index = spec.index;
    auto c = make(spec.kind, *this, spec.name, index);
    if (!spec.container.empty()) {
        auto [cname, cidx] = splitRef(spec.container);
        // Looks among the controls already inserted, which is why a container must come before its
        // contents in the plan.
        Control* parent = find(cname, cidx);
        if (!parent) throw std::logic_error("container " + spec.container + " of " + spec.name + " not declared before it");
        c->container_ = parent;
    }
    c->left_ = spec.left, c->top_ = spec.top, c->width_ = spec.width, c->height_ = spec.height;
    // The design position stays as the plan gave it while top changes with scrolling; panelOffset
    // and scrollToTop measure against it.
    c->designLeft_ = spec.left, c->designTop_ = spec.top;
    switch (spec.kind) {
        case Kind::Label: static_cast<Label&>(*c).setCaption(spec.text); break;
        case Kind::TextBox: break;  // once its style says whether it holds lines
        case Kind::CommandButton: static_cast<CommandButton&>(*c).setCaption(spec.text); break;
        case Kind::Frame:
        case Kind::PictureBox: static_cast<Frame&>(*c).setCaption(spec.text); break;
        case Kind::CheckBox: static_cast<CheckBox&>(*c).setCaption(spec.text); break;
        case Kind::OptionButton: static_cast<OptionButton&>(*c).setCaption(spec.text); break;
        case Kind::Menu: static_cast<Menu&>(*c).setCaption(spec.text); break;
        case Kind::ComboBox:
            if (!spec.text.empty()) static_cast<ComboBox&>(*c).setText(spec.text);
            break;
        default: break;
    }
    // Tab order follows declaration unless the plan says otherwise.
    c->tabIndex_ = static_cast<int>(order_.size());
    Control& ref = insert(std::move(c), true);
    applyStyle(ref, spec.style);
    if (spec.kind == Kind::TextBox) static_cast<TextBox&>(ref).setText(spec.text);
    return ref;
}

// Keeps the order of the plan, which settles both the default tab order and whether containers are
// found.
void Form::build(std::span<const ControlSpec> plan) {
    for (const auto& spec : plan) add(spec);
}

// Adds a new element to an existing control array, modelled on the element with the lowest index.
// At least one indexed element must exist. An index already taken gives ControlError 360, which
// carries a number, while a name that is no array gives a plain logic_error.
Control& Form::loadElement(const std::string& name, int index) {
    auto els = elements(name);
    if (els.empty()) throw std::logic_error(name + " is not a control array on form " + name_);
    if (find(name, index)) throw ControlError(360, "Object already loaded");
    const Control& from = *els.front();
    auto c = make(from.kind(), *this, name, index);
    c->copyCommonFrom(from);
    switch (from.kind()) {
        case Kind::Label: {
            auto& f = static_cast<const Label&>(from);
            auto& t = static_cast<Label&>(*c);
            t.setCaption(f.caption());
            t.setAlignment(f.alignment());
            t.setTransparent(f.transparent());
            t.setBorder(f.border());
            t.setWordWrap(f.wordWrap());
            break;
        }
        case Kind::TextBox: {
            auto& f = static_cast<const TextBox&>(from);
            auto& t = static_cast<TextBox&>(*c);
            // Set before the text, as add does, because the text box must know whether it holds
            // lines when the text arrives.
            t.setMultiLine(f.multiLine());
            t.setText(f.text());
            t.setLocked(f.locked());
            t.setMaxLength(f.maxLength());
            t.setPasswordChar(f.passwordChar());
            t.setAlignment(f.alignment());
            break;
        }
        case Kind::CommandButton: static_cast<CommandButton&>(*c).setCaption(static_cast<const CommandButton&>(from).caption()); break;
        case Kind::Frame: static_cast<Frame&>(*c).setCaption(static_cast<const Frame&>(from).caption()); break;
        case Kind::CheckBox: static_cast<CheckBox&>(*c).setCaption(static_cast<const CheckBox&>(from).caption()); break;
        case Kind::OptionButton: static_cast<OptionButton&>(*c).setCaption(static_cast<const OptionButton&>(from).caption()); break;
        case Kind::Menu: static_cast<Menu&>(*c).setCaption(static_cast<const Menu&>(from).caption()); break;
        default: break;
    }
    // A loaded element follows the elements of its array in tab order, however
    // many controls the form had then: the controls after them move on by one.
    int last = els.front()->tabIndex_;
    for (const Control* e : els) last = std::max(last, e->tabIndex_);
    for (Control* x : order_)
        if (x->tabIndex_ > last) ++x->tabIndex_;
    c->tabIndex_ = last + 1;
    return insert(std::move(c), true);
}

// Takes one array element off the form. A control of that name without an index never matches, as
// an absent index equals no number; if nothing matches, ControlError 340 is thrown and nothing
// changes.
void Form::unloadElement(const std::string& name, int index) {
    auto it = std::find_if(order_.begin(), order_.end(),
                           [&](Control* c) { return c->name() == name && c->index() == index; });
    if (it == order_.end()) throw ControlError(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
    Control* c = *it;
    // The view and the application are told first, while the control is still in the form's lists
    // and its container links are intact.
    if (View* v = app_->view(); v && loaded_) v->controlRemoved(*c);
    app_->forgetControl(*c);
    if (activeControl_ == c) activeControl_ = nullptr;
    // Controls inside the removed one pass to its own container, or to the form itself if it had
    // none, so that no container_ goes on pointing at it. The loop changes no list, so the
    // iterator stays valid for the erase below.
    for (Control* other : order_)
        if (other->container_ == c) other->container_ = c->container_;
    order_.erase(it);
    auto& named = byName_[name];
    named.erase(std::find(named.begin(), named.end(), c));
    auto own = std::find_if(owned_.begin(), owned_.end(), [&](auto& p) { return p.get() == c; });
    // The object is kept in removed_ rather than destroyed, so pointers to it held elsewhere, such
    // as by an event handler still running on it, do not dangle at this point. It must be moved
    // out before the erase, which would otherwise delete it.
    removed_.push_back(std::move(*own));
    owned_.erase(own);
}

}  // namespace ui
