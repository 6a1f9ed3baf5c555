#pragma once
// Starting the web browser with a document.
#include <functional>
#include <string>
#include <vector>

#include "platform/programs.h"

namespace ui {
class Application;
}

namespace forms::common {

// Starts `browser` with the document as its one argument (an argument vector,
// no shell). A start that fails is shown in a critical "Error" box that names
// the document, and gives false. The window state is the browser's own.
bool openInBrowser(ui::Application& app, const std::string& browser, const std::string& document);

// The box for a document that cannot be opened because no browser is known:
// it names the document, so the member can open it by hand.
void reportMissingBrowser(ui::Application& app, const std::string& document);

// Opens the document with `browser` or, when none is known, shows the box for
// a missing browser. True when the browser was started.
bool viewDocument(ui::Application& app, const std::string& browser, const std::string& document);

// What starts the browser: platform::startDetached, unless a test put a
// recorder in its place. An empty function puts the platform's back.
using ProgramStarter = std::function<platform::StartResult(const std::vector<std::string>& args)>;
void setBrowserStarter(ProgramStarter starter);

}  // namespace forms::common
