#pragma once
// The White forms of this library, registered by name.
namespace ui {
class Application;
}

namespace forms {

// Registers "frmavg" and "frmMultiple".
void registerWhiteForms(ui::Application& app);

}  // namespace forms
