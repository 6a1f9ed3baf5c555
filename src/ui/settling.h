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

}  // namespace ui
