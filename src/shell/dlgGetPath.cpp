#include "shell/dlgGetPath.h"

#include "core/clsFileTransaction.h"
#include "core/text.h"
#include "forms/common/documents.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/files.h"
#include "shell/frmMainmdi.h"
#include "ui/error.h"

namespace shell {

dlgGetPath::dlgGetPath(ui::Application& app) : ui::Form(app, "dlgGetPath") {
    Load = [this] { formLoad(); };
    Drive1.Change = [this] { Dir1.setPath(Drive1.drive()); };
    cmdSetPath.Click = [this] { setPath(); };
    CancelButton.Click = [this] { unload(); };
}

bool& dlgGetPath::toldUnreadable() {
    static bool told = false;
    return told;
}

void dlgGetPath::showAfterReadingBox(ui::Application& app) {
    toldUnreadable() = true;
    try {
        app.form<dlgGetPath>().show();
    } catch (...) {
        toldUnreadable() = false;
        throw;
    }
    toldUnreadable() = false;
}

void dlgGetPath::formLoad() {
    std::string stored;
    if (!toldUnreadable() && core::clsFileTransaction(app()).FileExists(filePathFile(app()))) {
        try {
            stored = readOutputFolder(app());
            lblPath.setCaption("Path set: - " + stored);
        } catch (const platform::FileError&) {
            // the reading box has been shown; the label keeps its designed text
        }
    }
    // The folder list opens at the current output folder, else at the user's home folder.
    for (const std::string& start : {stored, platform::homeFolder()}) {
        if (start.empty() || !platform::folderExists(start)) continue;
        try {
            Dir1.setPath(start);
            break;
        } catch (const ui::ControlError&) {
        }
    }
}

void dlgGetPath::setPath() {
    core::clsFileTransaction files(app());
    const std::string file = filePathFile(app());
    if (!files.FileExists(file)) return;
    const std::string folder = Dir1.path();
    // The empty folder a drive taken out left behind is not taken for the
    // drive without a question: No, also Enter pressed in haste, keeps the
    // folder set and its drive.
    if (forms::common::driveGoneFrom(app(), folder) &&
        app().msgBox("The folder " + folder +
                         " stood on a drive that is no longer there: the documents would be written on this "
                         "computer's disk, not on the drive.\r\nDo you want to set it as the output folder all the "
                         "same?",
                     ui::Buttons::YesNo, ui::Icon::Question, std::string("Path"),
                     ui::DefaultButton::Second) != ui::Answer::Yes)
        return;
    try {
        // Kept encoded where the code page cannot hold the name as it stands.
        files.WriteToFile(file, core::encodeFolderName(folder));
    } catch (const platform::FileError& e) {
        core::reportFileError(app(), e);
        return;
    }
    // The mount it stands on now: a stick's folder is not taken for the folder left in its place.
    forms::common::rememberOutputFolder(app(), folder);
    lblPath.setCaption("Path set: - " + folder);
    if (app().isLoaded<frmMainmdi>()) app().form<frmMainmdi>().showOutputFolder(folder);
    app().msgBox("Path Set", ui::Buttons::OK, ui::Icon::Information, std::string("Path"));
    unload();
}

}  // namespace shell
