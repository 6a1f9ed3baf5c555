#include "forms/common/browser.h"

#include "ui/application.h"

namespace forms::common {

namespace {
ProgramStarter& starter() {
    static ProgramStarter s;
    return s;
}
}  // namespace

void setBrowserStarter(ProgramStarter s) { starter() = std::move(s); }

bool openInBrowser(ui::Application& app, const std::string& browser, const std::string& document) {
    const std::vector<std::string> args{browser, document};
    const platform::StartResult started = starter() ? starter()(args) : platform::startDetached(args);
    if (started.started) return true;
    app.msgBox(started.error, ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
    return false;
}

}  // namespace forms::common
