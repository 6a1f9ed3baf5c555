#pragma once
// What a form's opening has from its hand-over and from the organisation's
// master files: taken before the form's saved set is restored and put back over
// what the set brought, so a set saved earlier never brings back a header, a
// row number or a particular the master files give as they stand now.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class Control;
}  // namespace ui

namespace forms::common {

class LiveValues {
public:
    // A label's caption, a text box's text; any other control is passed over.
    explicit LiveValues(std::initializer_list<ui::Control*> controls);
    explicit LiveValues(const std::vector<ui::Control*>& controls);
    void putBack() const;
    // What `control` held when it was taken; nullptr for a control not taken.
    const std::string* taken(const ui::Control& control) const;

private:
    void take(ui::Control* control);
    std::vector<std::pair<ui::Control*, std::string>> values_;
};

}  // namespace forms::common
