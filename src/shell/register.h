#pragma once
// The application shell's forms: main window, output-folder dialog, certificate
// dialog, Yellow launcher, town search, print list and error-report form.
namespace ui {
class Application;
}

namespace shell {

// Registers every form of the shell under its name.
void registerForms(ui::Application& app);

}  // namespace shell
