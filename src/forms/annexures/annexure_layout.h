#pragma once
// What the screen plans of the entry pages share: the organisation's panel and
// the return header, the first two panels of Picture1 (statement and
// distribution-centre pages), and the scroll buttons above them.
#include <vector>

#include "ui/form.h"

namespace forms::annexures {

// Appends Frame1(0) (the organisation's name and postal address) and Frame1(1)
// (the return header with its captions) to `plan`, on the page's light yellow.
void addHeadingPanels(std::vector<ui::ControlSpec>& plan);

// Sets the Click of the page's scroll buttons: Command1 and Command2 scroll the
// panels up and down (as far as 18000 twips), Command3 and Command4 left and
// right (steps bounded by 500 and 800).
void wireScrollButtons(ui::Form& page);

}  // namespace forms::annexures
