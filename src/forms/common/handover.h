#pragma once
// How a form reaches a form of another folder: by name. It writes the other
// form's controls (which loads that form) and calls its public operations.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace ui {
class Application;
class Form;
}

namespace forms::common {

// A form with public operations that other forms call by name (for example
// the facsimile form's "facsimile_partial_load"). The form defines them in
// its constructor.
class PublicOperations {
public:
    virtual ~PublicOperations() = default;
    // Runs the operation; false when the form has none of that name.
    bool runOperation(const std::string& name);

protected:
    void defineOperation(const std::string& name, std::function<void()> run);

private:
    std::map<std::string, std::function<void()>> operations_;
};

// Runs the public operation `operation` of the form called `form`, loading the
// form first. False when no form of that name is known; a known form without
// the operation is a fault of the program (std::logic_error).
bool callOperation(ui::Application& app, const std::string& form, const std::string& operation);

// Writes a hand-over value: the caption of a label, button or frame, the text
// of a text box. Another kind of control, or a missing one, is a fault of the
// program (std::logic_error).
void handOver(ui::Form& form, const std::string& control, const std::string& value,
              std::optional<int> index = std::nullopt);

// The file key of the return header a form carries in its labels lblCertNum,
// lblAuditPeriod, lblEdition, lblPrintingCentre, lblFreq and lblCirculationSel.
std::string headerKey(const ui::Form& form);

// A form that holds the work of one return at a time and receives returns by
// hand-over: the entries of one return must never stand under another's header.
class HoldsReturn {
public:
    virtual ~HoldsReturn() = default;
    // The file key of the return whose work the form holds, from its header as
    // it stands; empty while it holds none.
    virtual std::string heldReturnKey() const = 0;
    // True while the form holds changes not yet saved.
    virtual bool unsavedWork() const = 0;
    // Saves the work under the held return's key without asking; false when it
    // could not be written (the failure has been shown).
    virtual bool saveHeldWork() = 0;
    // Forgets the changes not yet saved, so that the form closes without asking.
    virtual void discardWork() = 0;
};

// Settles the work a form holds before another return (or the same one again)
// is handed to it: changes not yet saved are offered for saving under the held
// return's key ("Do you want to save the form", Yes and No, "Save"), then
// forgotten. False when they could not be saved: the form keeps them, and
// nothing is to be handed over.
bool settleHeldWork(ui::Form& form);

// Makes `form` ready to receive the return whose file key is `key`, before any
// of its header is written. A form that holds another return is done with it
// first: changes not yet saved are offered for saving under the earlier key
// ("Do you want to save the form", Yes and No, "Save"), and the form is
// unloaded, so that the new return starts from the form's fresh state and
// restores its own saved work. Returns the form to write the header into (a
// fresh instance after an unload), or nullptr when the earlier work could not
// be saved: the form keeps it, and nothing is to be handed over.
ui::Form* readyForReturn(ui::Form& form, const std::string& key);
// The same for the return whose header `from` carries.
ui::Form* readyForReturnOf(const ui::Form& from, ui::Form& to);

}  // namespace forms::common
