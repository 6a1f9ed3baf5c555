#pragma once
// The pages of the newspaper certificate, registered by name.
namespace ui {
class Application;
}

namespace forms {

// Registers "FRMNP1", "FRMNP2" and "FRMNP3".
void registerNewspaperForms(ui::Application& app);

}  // namespace forms
