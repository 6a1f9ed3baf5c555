#pragma once
// The checks of a figure box that clsCtrlAction's CheckTextBoxVal and
// CheckTextBoxValWithOpts make, as queries: what they refuse in the box's
// text, in the words, title and icon of the box they show (before they empty
// the box and put the member in it), or nothing where they pass it. The two
// checks are these; a form that tells of a refusal before it is made reads
// them here.
#include <optional>
#include <string>

#include "ui/dialogs.h"

namespace ui {
class TextBox;
}

namespace core {

struct FigureRefusal {
    std::string text, title;
    ui::Icon icon;
};

std::optional<FigureRefusal> TextBoxValRefusal(const ui::TextBox& txtBoxName);
std::optional<FigureRefusal> TextBoxValWithOptsRefusal(const ui::TextBox& txtBoxName, bool chkBlank, bool chkNum,
                                                       bool chkComma, bool chkSign);

}  // namespace core
