#pragma once
// A PDF copy of a closing form, written whole or not at all.
#include <functional>
#include <string>

class qelPDF;
namespace ui {
class Application;
}

namespace forms::closing {

// Sets the writer up for `file` ("Yellow Form PDF Document", A4 portrait in
// points), lets `draw` fill it and ends the document. A copy that could not be
// written has been reported (by the writer or here) and common::Reported is
// thrown; no earlier copy is left in its place as if it were new.
void writePdf(ui::Application& app, const std::string& file, const std::function<void(qelPDF&)>& draw);

}  // namespace forms::closing
