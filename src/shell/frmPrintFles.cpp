#include "shell/frmPrintFles.h"

#include "core/text.h"
#include "forms/common/documents.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/programs.h"
#include "shell/files.h"

namespace shell {

frmPrintFles::frmPrintFles(ui::Application& app) : ui::Form(app, "frmPrintFles") {
    Load = [this] { formLoad(); };
    cmdCertNo.Click = [this] { getPrintFiles(); };
    prntButton.Click = [this] { printAll(); };
}

void frmPrintFles::formLoad() {
    try {
        lblAuditDisp.setCaption(currentPeriodValue(app(), "description"));
    } catch (const platform::FileError&) {
        // the reading box has been shown
    }
    try {
        outputPath.setCaption(readOutputFolder(app()));
    } catch (const platform::FileError&) {
    }
    if (outputPath.caption().empty()) app().msgBox("Please set the output folder.");
}

std::vector<std::string> frmPrintFles::printFiles(const std::vector<std::string>& names, const std::string& key) {
    const std::string wanted = core::upperCase(key);
    std::vector<std::string> out;
    for (const char* ext : {".PDF", ".HTM", ".HTML"}) {
        const std::string_view extension(ext);
        for (const std::string& name : names) {
            const std::string upper = core::upperCase(name);
            if (!upper.ends_with(extension)) continue;
            // The key, then anything, then the extension.
            const size_t at = upper.find(wanted);
            if (at != std::string::npos && at + wanted.size() <= upper.size() - extension.size()) out.push_back(name);
        }
    }
    return out;
}

void frmPrintFles::getPrintFiles() {
    const std::string certNo = txtCertNo.text();
    if (certNo.empty()) {
        app().msgBox("Please enter the certificate number to print files.");
        txtCertNo.setFocus();
        return;
    }
    // The output folder is read anew, so a folder set meanwhile is the one
    // listed; one the writers would refuse (its drive taken out) is named so,
    // the list and the number left as they stand.
    try {
        outputPath.setCaption(outputFolderToRead(app()));
    } catch (const platform::FileError&) {
        return;  // the reading box has been shown
    } catch (const forms::common::Reported&) {
        return;
    }
    List1.clear();
    std::vector<std::string> names;
    if (!outputPath.caption().empty()) {
        try {
            names = platform::listFiles(outputPath.caption(), "*", platform::Case::Insensitive);
        } catch (const platform::FileError&) {
            // a folder that is not there holds no files
        }
    }
    for (const std::string& name : printFiles(names, certNo + lblAuditDisp.caption())) List1.addItem(name);

    if (List1.listCount() > 0) {
        List1.setVisible(true);
        prntButton.setVisible(true);
    } else {
        app().msgBox("No print files found for certificate number " + certNo);
        txtCertNo.setText("");
        txtCertNo.setFocus();
    }
}

void frmPrintFles::printAll() {
    const std::string folder = outputPath.caption();
    if (folder.empty()) {
        app().msgBox("Please set the output folder.");
        return;
    }
    // The files listed are printed from their folder only while the writers would take it.
    try {
        forms::common::checkOutputFolder(app(), folder);
    } catch (const forms::common::Reported&) {
        return;
    }
    // Without the print program nothing can be printed: said once, before any file.
    if (List1.listCount() > 0)
        if (const std::string missing = platform::printProgramMissing(); !missing.empty()) {
            app().msgBox(missing, ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
            return;
        }
    for (int i = 0; i < List1.listCount(); ++i) {
        const std::string path = platform::join(folder, List1.list(i));
        app().msgBox("Printing " + path);
        if (const std::string problem = platform::printFile(path); !problem.empty())
            app().msgBox(problem, ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
    }
}

}  // namespace shell
