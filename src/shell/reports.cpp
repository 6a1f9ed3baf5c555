/*
 * Opens a saved report copy in the browser, reporting a missing copy apart from one that would not
 * open.
 */
#include "shell/reports.h"

#include "forms/common/browser.h"
#include "platform/files.h"
#include "ui/application.h"

namespace shell {

CopyOpened openReportCopy(ui::Application& app, const std::string& browser, const std::string& path) {
    // Checked first, so viewDocument() is not called for a missing copy.
    if (!platform::fileExists(path)) {
        app.msgBox("The output file has not been generated.\r\nPlease fillup the form", ui::Buttons::OK,
                   ui::Icon::Exclamation, std::string("No Output File"));
        return CopyOpened::Missing;
    }
    return forms::common::viewDocument(app, browser, path) ? CopyOpened::Opened : CopyOpened::NotOpened;
}

}  // namespace shell
