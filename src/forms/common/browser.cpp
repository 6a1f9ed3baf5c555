/*
 * Hands a document to the browser through a replaceable starter and turns a failed start into a
 * message box and false. viewDocument picks the path: a known browser goes to openInBrowser, an
 * empty one to the missing-browser box.
 */
#include "forms/common/browser.h"

#include "ui/application.h"

namespace forms::common {

namespace {
ProgramStarter& starter() {
    // One starter for the whole process, built on the first call and so ready even for static
    // initialisers. It begins empty, which tests false in openInBrowser and selects the platform's
    // start.
    static ProgramStarter s;
    return s;
}
}  // namespace

void setBrowserStarter(ProgramStarter s) { starter() = std::move(s); }

bool openInBrowser(ui::Application& app, const std::string& browser, const std::string& document) {
    const std::vector<std::string> args{browser, document};
    const platform::StartResult started = starter() ? starter()(args) : platform::startDetached(args);
    if (started.started) return true;
    // As for a missing browser, the member learns where the document is.
    app.msgBox(started.error + "\r\nPlease view the report named " + document, ui::Buttons::OK, ui::Icon::Critical,
               std::string("Error"));
    return false;
}

void reportMissingBrowser(ui::Application& app, const std::string& document) {
    app.msgBox("Application could not find path to Internet Explorer. Please view the report named " + document,
               ui::Buttons::OK, ui::Icon::Information, std::string("Internet Explorer path missing"));
}

bool viewDocument(ui::Application& app, const std::string& browser, const std::string& document) {
    if (!browser.empty()) return openInBrowser(app, browser, document);
    reportMissingBrowser(app, document);
    return false;
}

}  // namespace forms::common
