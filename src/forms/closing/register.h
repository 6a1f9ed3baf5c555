#pragma once
// The closing forms of a Yellow return, registered by name.
namespace ui {
class Application;
}

namespace forms {

// Registers "facsimile", "frmDistributionCenter", "frmYellow2", "frmYellow3" and
// "frmauditorNP".
void registerClosingForms(ui::Application& app);

}  // namespace forms
