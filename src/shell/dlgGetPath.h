#pragma once
// The output-folder dialog: a drive list and a folder list, and Set Path, which
// stores the chosen folder as the first line of filepath.txt, encoded where the
// code page cannot hold its name (core::encodeFolderName), remembers the
// mount it stands on (forms::common::rememberOutputFolder) and has the main
// window's strip name it. A folder that stood on a drive no longer there is
// set only when the member answers Yes to the question that says so, whose
// default button is No.
#include "ui/application.h"

namespace shell {

class dlgGetPath : public ui::Form {
public:
    explicit dlgGetPath(ui::Application& app);
    // Shows the dialog for a filepath.txt whose reading box has just been
    // shown: its opening does not read the file, nor tell it, again.
    static void showAfterReadingBox(ui::Application& app);

private:
    void layout();  // dlgGetPath_layout.cpp
    bool laidOut_ = (layout(), true);

    ui::Label& lblPath = control<ui::Label>("lblPath");
    ui::DriveList& Drive1 = control<ui::DriveList>("Drive1");
    ui::DirList& Dir1 = control<ui::DirList>("Dir1");
    ui::CommandButton& cmdSetPath = control<ui::CommandButton>("cmdSetPath");
    ui::CommandButton& CancelButton = control<ui::CommandButton>("CancelButton");

    void formLoad();
    void setPath();
    static bool& toldUnreadable();
};

}  // namespace shell
