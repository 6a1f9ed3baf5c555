#pragma once
// What the screen plans of the statement and distribution-centre pages share:
// the organisation's panel and the return header, the first two panels of
// Picture1.
#include <vector>

#include "ui/form.h"

namespace forms::annexures {

// Appends Frame1(0) (the organisation's name and postal address) and Frame1(1)
// (the return header with its captions) to `plan`, on the page's light yellow.
void addHeadingPanels(std::vector<ui::ControlSpec>& plan);

}  // namespace forms::annexures
