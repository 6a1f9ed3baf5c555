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

// Shows the next form of a road. A form that reads its saved work as it shows
// and could not (its box shown) has closed: then nullptr, and the form that
// opened it stays, so that the member can try again from there.
ui::Form* showRoadForm(ui::Form& form);

// Writes a hand-over value: the caption of a label, button or frame, the text
// of a text box. Another kind of control, or a missing one, is a fault of the
// program (std::logic_error).
void handOver(ui::Form& form, const std::string& control, const std::string& value,
              std::optional<int> index = std::nullopt);

}  // namespace forms::common
