/*
 * Copies the saved files of one form of a return into a folder the member picks. The labels and
 * txtErr hold the return's identity: activation settles the audit period, saveBase joins the
 * captions into a file base, and saveFiles hands that base and the chosen folder to
 * clsFileTransaction. The period is part of the key, so the form has to be activated before a
 * save.
 */
#include "shell/frmRptError.h"

#include "core/clsFileTransaction.h"
#include "core/text.h"
#include "core/file_keys.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/files.h"
#include "ui/error.h"

namespace shell {

frmRptError::frmRptError(ui::Application& app) : ui::Form(app, "frmRptError") {
    Load = [this] { formLoad(); };
    Activate = [this] { formActivate(); };
    Drive1.Change = [this] { Dir1.setPath(Drive1.drive()); };
    cmdSaveErrFiles.Click = [this] { saveFiles(); };
    cmdExit.Click = [this] {
        // The constructor's parameter hides the member function app(), so a handler that captures
        // only this has to write this->app().
        if (this->app().msgBox("Do you really want to exit?", ui::Buttons::YesNo, ui::Icon::None,
                               std::string("Confirm Exit")) == ui::Answer::Yes)
            unload();
    };
}

// The folder list opens at the member's home folder.
void frmRptError::formLoad() {
    if (const std::string home = platform::homeFolder(); !home.empty()) {
        try {
            // A home folder the list refuses is passed over, and the list stays where it was.
            Dir1.setPath(home);
        } catch (const ui::ControlError&) {
        }
    }
}

void frmRptError::formActivate() {
    try {
        lblAuditPeriod.setCaption(
            core::keptPeriod(app().inputFolder(), lblCertNum.caption(), currentPeriodValue(app(), "description")));
    } catch (const platform::FileError&) {
        // the reading box has been shown; the period stays as it was
    }
}

// The form name picks the key, whatever its case: "FRMAVG" takes the white key of certificate,
// period and edition, while a name other than frmavg or frmMultiple takes the yellow key, which
// adds centre, circulation and frequency. The name is then appended as it stands in txtErr, not in
// a normalised case.
std::string frmRptError::saveBase() const {
    const std::string form = txtErr.text();
    if (core::equalsNoCase(form, "frmavg") || core::equalsNoCase(form, "frmMultiple"))
        return app().inputFolder() +
               core::whiteKey(lblCertNum.caption(), lblAuditPeriod.caption(), lblEdition.caption()) + form;
    return app().inputFolder() +
           core::yellowKey(lblCertNum.caption(), lblAuditPeriod.caption(), lblEdition.caption(),
                                    lblPrintingCenter.caption(), lblCirc.caption(), lblFreq.caption()) +
           form;
}

void frmRptError::saveFiles() {
    // Read once, before the question, so the folder the member confirms is the one the files go
    // to.
    const std::string folder = Dir1.path();
    if (app().msgBox("Do you want to save the file in " + folder, ui::Buttons::YesNo, ui::Icon::None,
                     std::string("Confirm Save")) != ui::Answer::Yes)
        return;
    bool saved = false;
    try {
        saved = core::clsFileTransaction(app()).SaveFiles(folder, saveBase());
    } catch (const platform::FolderBusy& e) {
        core::reportFileError(app(), e);  // the folder is busy: nothing copied
        return;
    }
    if (saved)
        app().msgBox("Files have been saved in the desired location", ui::Buttons::OK, ui::Icon::Information,
                     std::string("Files Saved"));
    else
        app().msgBox("There was some problem in saving the files", ui::Buttons::OK, ui::Icon::Information,
                     std::string("Error Saving the Files"));
}

}  // namespace shell
