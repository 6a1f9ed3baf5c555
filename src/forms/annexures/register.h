#pragma once
// The annexure pages of a periodical's Yellow return, registered by name.
namespace ui {
class Application;
}

namespace forms {

// Registers "frmYellow5".
void registerAnnexureForms(ui::Application& app);

}  // namespace forms
