#pragma once
// The error-report form: copies the partial-save set of one form of a return
// into a folder the member chooses, to be sent with a report of an error.
#include <string>

#include "ui/application.h"

namespace shell {

class frmRptError : public ui::Form {
public:
    explicit frmRptError(ui::Application& app);

    // The partial-save base whose set is copied: the input folder, the return's
    // file key and the form named in txtErr.
    std::string saveBase() const;

private:
    void layout();  // frmRptError_layout.cpp
    bool laidOut_ = (layout(), true);

    ui::Label& lblCertNum = control<ui::Label>("lblCertNum");
    ui::Label& lblEdition = control<ui::Label>("lblEdition");
    ui::Label& lblAuditPeriod = control<ui::Label>("lblAuditPeriod");
    ui::Label& lblPrintingCenter = control<ui::Label>("lblPrintingCenter");
    ui::Label& lblCirc = control<ui::Label>("lblCirc");
    ui::Label& lblFreq = control<ui::Label>("lblFreq");
    ui::DriveList& Drive1 = control<ui::DriveList>("Drive1");
    ui::DirList& Dir1 = control<ui::DirList>("Dir1");
    ui::CommandButton& cmdSaveErrFiles = control<ui::CommandButton>("cmdSaveErrFiles");
    ui::CommandButton& cmdExit = control<ui::CommandButton>("cmdExit");
    ui::TextBox& txtErr = control<ui::TextBox>("txtErr");

    void formLoad();
    void formActivate();
    void saveFiles();
};

}  // namespace shell
