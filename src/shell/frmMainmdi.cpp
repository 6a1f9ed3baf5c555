#include "shell/frmMainmdi.h"

#include "core/clsFileTransaction.h"
#include "platform/file_unit.h"
#include "platform/files.h"
#include "platform/programs.h"
#include "shell/dlgGetPath.h"
#include "shell/files.h"
#include "shell/frmAcceptVals.h"
#include "shell/frmPrintFles.h"
#include "shell/frmSearch.h"

namespace shell {

frmMainmdi::frmMainmdi(ui::Application& app) : ui::Form(app, "frmMainmdi") {
    // The frame of every other form: it is the main window, never a child.
    app.setMainForm(*this);

    Load = [this] { formLoad(); };
    Activate = [this] { formActivate(); };
    QueryUnload = [this](bool& cancel, ui::UnloadMode) { formQueryUnload(cancel); };

    mnuwhitefrm.Click = [this] { openCertificateDialog(ui::colors::White, "frmavg"); };
    mnuyellowfrm.Click = [this] { openCertificateDialog(ui::colors::LightYellow, "frmYellow"); };
    newsprinta.Click = [this] { openWorkbook("newsprinta.xls"); };
    newsprintb.Click = [this] { openWorkbook("newsprintb.xls"); };
    facsimileorderform.Click = [this] { openWorkbook("facsimileorderform.xls"); };
    mnuSearch.Click = [this] { this->app().form<frmSearch>().show(); };
    menuPrnt.Click = [this] { this->app().form<frmPrintFles>().show(); };
    mnuchangepath.Click = [this] { this->app().form<dlgGetPath>().show(); };
    mnuExit.Click = [this] { this->app().unload(*this); };

    // The report menus (hidden): the certificate dialog with a report target.
    const struct {
        const char* item;
        ui::Color back;
        const char* target;
    } reports[] = {
        {"mnuRptAvg", ui::colors::White, "frmrptavg"},
        {"mnuRptMulti", ui::colors::White, "frmrptmulti"},
        {"mnuRptYellow", ui::colors::LightYellow, "frmRptYellow"},
        {"mnuAudRpt", ui::colors::LightYellow, "frmRptYellow2"},
        {"mnuMechanicalData", ui::colors::LightYellow, "frmRptYellow3"},
        {"mnuAvgErr", ui::colors::White, "frmRptErrorAvg"},
        {"mnuMultiErr", ui::colors::White, "frmRptErrorMulti"},
        {"mnuYellowErr", ui::colors::LightYellow, "frmRptErrorYellow"},
    };
    for (const auto& r : reports)
        control<ui::Menu>(r.item).Click = [this, back = r.back, target = std::string(r.target)] {
            openCertificateDialog(back, target);
        };
}

// Start-up: undoes a save into the input folder that a crash cut short, and
// makes sure the output folder is known. Nothing here stops the start; a step
// that fails is passed over.
void frmMainmdi::formLoad() {
    globalInputFilePath = app().inputFolder();
    platform::removeLeftovers(app().inputFolder());
    const std::string file = filePathFile(app());
    core::clsFileTransaction files(app());

    bool readable = true;
    if (files.FileExists(file) || platform::nonFileExists(file)) {
        try {
            if (files.GetFirstLine(file).empty()) app().form<dlgGetPath>().show();
        } catch (const platform::FileError& e) {
            readable = false;  // the reading box has been shown
            // One that is no file (a FIFO, a folder), or whose first line is longer
            // than any the program writes, can never name the folder: as for a
            // missing one, the member is asked for it.
            if (!files.FileExists(file)) app().form<dlgGetPath>().show();
            else if (e.number() == platform::fileerr::PathFileAccess) dlgGetPath::showAfterReadingBox(app());
        }
    } else {
        try {
            files.CreateFile(file);
        } catch (const platform::FileError&) {
            // No input folder: the dialog opens all the same and Set Path then does nothing.
        }
        app().form<dlgGetPath>().show();
    }

    // The dialog does not hold up the start: the folder read now is the one the strip shows.
    outputFolder_.clear();
    if (readable && files.FileExists(file)) {
        try {
            outputFolder_ = readOutputFolder(app());
        } catch (const platform::FileError&) {
        }
    }
}

// The strip is drawn at the first activation, and again whenever the output
// folder is set.
void frmMainmdi::formActivate() {
    if (stripDrawn_) return;
    stripDrawn_ = true;
    drawStrip();
}

void frmMainmdi::drawStrip() {
    Picture1.cls();
    Picture1.print("Path for Output Files to be sent back to Velmora : " + outputFolder_);
}

void frmMainmdi::showOutputFolder(const std::string& folder) {
    outputFolder_ = folder;
    if (stripDrawn_) drawStrip();
}

// Asks first; then every child window closes by its own rule. A child that
// refuses to close keeps the main window open.
void frmMainmdi::formQueryUnload(bool& cancel) {
    if (app().msgBox("Do you really want to exit the Application?", ui::Buttons::YesNo, ui::Icon::None,
                     std::string("Confirm Exit")) != ui::Answer::Yes) {
        cancel = true;
        return;
    }
    if (!app().unloadChildren(ui::UnloadMode::MdiForm)) cancel = true;
}

void frmMainmdi::openCertificateDialog(ui::Color back, const std::string& target) {
    frmAcceptVals& dialog = app().form<frmAcceptVals>();
    dialog.setBackColor(back);
    dialog.control<ui::TextBox>("txtFormToCall").setText(target);
    dialog.show();
}

void frmMainmdi::openWorkbook(const std::string& name) {
    const std::string problem = platform::openWorkbook(app().inputFolder() + name);
    if (!problem.empty()) app().msgBox(problem, ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
}

}  // namespace shell
