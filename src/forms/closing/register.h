#pragma once
// The closing forms of a Yellow return, registered by name.
namespace ui {
class Application;
}

namespace forms {

// Registers "facsimile", "frmYellow2" and "frmYellow3".
void registerClosingForms(ui::Application& app);

}  // namespace forms
