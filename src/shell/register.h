#pragma once
// The application shell's forms: main window, output-folder dialog, certificate
// dialog, town search and print list.
namespace ui {
class Application;
}

namespace shell {

// Registers every form of the shell under its name.
void registerForms(ui::Application& app);

}  // namespace shell
