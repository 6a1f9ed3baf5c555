#pragma once
// The main window: the frame of every other form, its menus, and the output
// folder shown on the strip at its top.
#include <string>

#include "ui/application.h"

namespace shell {

class frmMainmdi : public ui::Form {
public:
    explicit frmMainmdi(ui::Application& app);

    // The input folder (program folder + "/inputfiles/"), set at start-up.
    std::string globalInputFilePath;
    // Kept for the forms that name it; nothing sets it.
    std::string globalOutputFilePath;

    // The output folder as read at start-up, or as set since: what the strip shows.
    const std::string& outputFolder() const { return outputFolder_; }
    // The folder just set as the output folder, shown on the strip at once.
    void showOutputFolder(const std::string& folder);

private:
    void layout();  // frmMainmdi_layout.cpp
    bool laidOut_ = (layout(), true);

    ui::PictureBox& Picture1 = control<ui::PictureBox>("Picture1");
    ui::Menu& mnuwhitefrm = control<ui::Menu>("mnuwhitefrm");
    ui::Menu& mnuyellowfrm = control<ui::Menu>("mnuyellowfrm");
    ui::Menu& newsprinta = control<ui::Menu>("newsprinta");
    ui::Menu& newsprintb = control<ui::Menu>("newsprintb");
    ui::Menu& facsimileorderform = control<ui::Menu>("facsimileorderform");
    ui::Menu& mnuSearch = control<ui::Menu>("mnuSearch");
    ui::Menu& menuPrnt = control<ui::Menu>("menuPrnt");
    ui::Menu& mnuchangepath = control<ui::Menu>("mnuchangepath");
    ui::Menu& mnuExit = control<ui::Menu>("mnuExit");

    void formLoad();
    void formActivate();
    void drawStrip();
    void formQueryUnload(bool& cancel);
    // Opens the certificate dialog for a return.
    void openCertificateDialog(ui::Color back, const std::string& target);
    // Opens a workbook of the input folder in the spreadsheet program.
    void openWorkbook(const std::string& name);

    std::string outputFolder_;
    bool stripDrawn_ = false;
};

}  // namespace shell
