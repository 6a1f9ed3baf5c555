#pragma once
// The shared pieces of the closing forms' screen plans.
#include <span>

#include "ui/form.h"

namespace forms::closing {

// Picture1 with Frame1(0) (the organisation: Label2, Label3) and Frame1(1) (the
// return header labels, lblCertNum to lblPubName).
std::span<const ui::ControlSpec> headerPanels();
// Command1 to Command4 ("&Top", "&Bott", "&Left", "&Right") and the note lblNote.
std::span<const ui::ControlSpec> scrollButtons();

}  // namespace forms::closing
