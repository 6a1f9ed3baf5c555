#pragma once
// The annexure pages of a periodical's Yellow return, registered by name.
namespace ui {
class Application;
}

namespace forms {

// Registers the entry and list pages of the three annexures.
void registerAnnexureForms(ui::Application& app);

}  // namespace forms
