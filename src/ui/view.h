#pragma once
// What the control layer tells the on-screen view. Headless runs have none.
namespace ui {

class Form;
class Control;
enum class Prop;

class View {
public:
    virtual ~View() = default;
    virtual void formLoaded(Form&) {}
    virtual void formChanged(Form&) {}       // caption, colour, window state, border, window scroll
    virtual void formShown(Form&) {}
    virtual void formHidden(Form&) {}
    virtual void formActivated(Form&) {}
    virtual void formUnloading(Form&) {}    // just before the form and its controls go
    virtual void controlAdded(Control&) {}  // an array element loaded while running
    virtual void controlRemoved(Control&) {}
    virtual void controlChanged(Control&, Prop, int row, int col) {}
    virtual void focusChanged(Control*) {}
    // The focus is about to leave a control: an entry the member is still
    // typing in it is completed, or the member is told why it cannot be and the
    // focus stays there (false).
    virtual bool leaving(Control&) { return true; }
    virtual void ended() {}
};

}  // namespace ui
