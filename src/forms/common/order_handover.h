#pragma once
// The facsimile copies order form is shared by both Yellow roads: the
// submission of a return's certificate hands it the return together with the
// road's own closing forms, so that the order shown, and the form its Save
// shows next, are that return's whatever road was opened since.
#include <optional>
#include <string>
#include <vector>

#include "forms/common/held_return.h"

namespace ui {
class Application;
class Form;
}  // namespace ui

namespace forms::common {

// What a submission handed on: the road's closing forms, in the order given
// (nullptr where the program has none), and the order form (nullptr where
// the program has none).
struct RoadWithOrder {
    std::vector<ui::Form*> road;
    ui::Form* order = nullptr;
};

// Hands the submitted return of `header` to the road's closing forms (each
// with its own header, `road`) and to the order form in one step (see
// handOverReturn(const std::vector<Handing>&)): the order takes the header
// with the circulation "Average", unless it holds that return already, when
// it keeps what it shows. An order form that takes the return shows
// `publication` and the order saved for the return; on either road it takes
// the road's flag (`newspaper`). Nothing when a form kept earlier work that
// could not be saved, or the saved order could not be read (its box shown):
// then the submission's form stays.
[[nodiscard]] std::optional<RoadWithOrder> handOverWithOrder(ui::Application& app, const std::vector<Handing>& road,
                                                             const ReturnHeader& header,
                                                             const std::string& publication, bool newspaper);

}  // namespace forms::common
