#pragma once
// What a form holds that must not go unnoticed when it is unloaded.

namespace ui {

// Every form that is one meets settleBeforeUnload whichever way it is unloaded
// (its close box, Ctrl+F4, the program's exit, by code), after its QueryUnload
// and before its Unload, without a call of its own.
class SettlesBeforeUnload {
public:
    virtual ~SettlesBeforeUnload() = default;
    // False keeps the form loaded: the unload is cancelled.
    virtual bool settleBeforeUnload() = 0;
};

// A form that keeps work open between two presses of a button (an edit begun,
// its figure typed, its Update not pressed yet): what the member changed there
// is owed, as a control's check is, wherever the form is saved, closed or
// handed another return (Application::settleOpenWorkOf).
class KeepsWorkOpen {
public:
    virtual ~KeepsWorkOpen() = default;
    // True while open work holds a change of the member's not yet completed.
    virtual bool owesOpenWork() const = 0;
    // Completes it as its own button does, with the form's own checks; false
    // when a check refused (the member told, the focus where the check put it).
    virtual bool completeOpenWork() = 0;
};

}  // namespace ui
