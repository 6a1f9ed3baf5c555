#pragma once
// The Yellow forms of this library, registered by name.
namespace ui {
class Application;
}

namespace forms {

// Registers "frmYellow".
void registerYellowForms(ui::Application& app);

}  // namespace forms
