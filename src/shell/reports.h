#pragma once
// What the report modes share: opening a saved printable copy in the browser.
#include <string>

namespace ui {
class Application;
}

namespace shell {

enum class CopyOpened {
    Missing,   // there is no such copy; "No Output File" has been shown
    Opened,    // the browser was started with it
    NotOpened  // it exists but was not opened: no browser is known, or it did not start (both shown)
};

// Opens the printable copy `path` (looked up by its exact name) with `browser`.
CopyOpened openReportCopy(ui::Application& app, const std::string& browser, const std::string& path);

}  // namespace shell
