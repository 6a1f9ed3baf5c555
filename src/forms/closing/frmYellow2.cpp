// The auditor's certificate of a periodical: the restore at activation, the
// marks of the auditor's changes, partial save (its button stays hidden),
// Clear All, closing, scrolling, and Submit with its hand-over.
#include "forms/closing/frmYellow2.h"

#include "core/clsCtrlAction.h"
#include "forms/common/closing_save.h"
#include "forms/common/handover.h"
#include "forms/common/browser.h"
#include "forms/common/documents.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

frmYellow2::frmYellow2(ui::Application& app)
    : ui::Form(app, "frmYellow2"),
      planBuilt_(buildPlan()),
      lblCertNum(control<ui::Label>("lblCertNum")),
      lblAuditPeriod(control<ui::Label>("lblAuditPeriod")),
      lblEdition(control<ui::Label>("lblEdition")),
      lblPrintingCentre(control<ui::Label>("lblPrintingCentre")),
      lblFreq(control<ui::Label>("lblFreq")),
      lblCirculationSel(control<ui::Label>("lblCirculationSel")),
      lblPubName(control<ui::Label>("lblPubName")),
      txtPathToIE(control<ui::TextBox>("txtPathToIE")),
      txtPublisher(control<ui::TextBox>("txtPublisher")),
      txtPubName(control<ui::TextBox>("txtPubName")),
      txtper(control<ui::TextBox>("txtper")),
      txtWastagePer(control<ui::TextBox>("txtWastagePer")),
      cmdPartialSave(control<ui::CommandButton>("cmdPartialSave")),
      cmdSubmit(control<ui::CommandButton>("cmdSubmit")),
      cmdClearAll(control<ui::CommandButton>("cmdClearAll")),
      Command1(control<ui::CommandButton>("Command1")),
      Command2(control<ui::CommandButton>("Command2")),
      Command3(control<ui::CommandButton>("Command3")),
      Command4(control<ui::CommandButton>("Command4")),
      saved_(*this, [this] { return PartialSaveBase(); }, unsaved_) {
    setCaption("Auditor's Certificate");
    setBackColor(ui::colors::LightYellow);
    setWindowState(ui::WindowState::Maximized);
    setKeyPreview(true);
    setScrollsPanels(true);
    move(0, 0, 12900, 12000);

    common::openBeforeShown(*this, [this] { saved_.restoreOnce(); });
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    cmdPartialSave.Click = [this] { cmdPartialSave_Click(); };
    cmdClearAll.Click = [this] { cmdClearAll_Click(); };
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    Command1.Click = [this] { core::clsCtrlAction(this->app()).Scroll(*this, 38, 1, -18000); };
    Command2.Click = [this] { core::clsCtrlAction(this->app()).Scroll(*this, 40, 1, -18000); };
    Command3.Click = [this] { core::clsCtrlAction(this->app()).HScroll(*this, 38, 1, 500); };
    Command4.Click = [this] { core::clsCtrlAction(this->app()).HScroll(*this, 40, 1, 500); };

    // The auditor's changes mark the form, so closing offers to save them.
    for (ui::TextBox* box : {&txtPublisher, &txtPubName, &txtper, &txtWastagePer,
                             &control<ui::TextBox>("txtagslsiv")})
        unsaved_.watch(*box);
    for (const char* group : {"chkGeneral", "chkPrintOrders", "chkAgents", "chkSubs", "chkSales"})
        for (ui::CheckBox* box : array<ui::CheckBox>(group)) unsaved_.watch(*box);
}

std::string frmYellow2::FileKey() const { return closing::headerKey(*this); }

std::string frmYellow2::PartialSaveBase() const { return app().inputFolder() + FileKey() + "frmYellow2"; }

const std::string& frmYellow2::paragraph(const std::string& name) const { return control<ui::TextBox>(name).text(); }

void frmYellow2::Form_KeyDown(int& keyCode, int shift) {
    core::clsCtrlAction(app()).ScrollKeys(*this, keyCode, shift, -18000);
}

void frmYellow2::cmdPartialSave_Click() {
    if (app().msgBox("Do You really want to save the form partially?", ui::Buttons::OKCancel, ui::Icon::None,
                     std::string("Partial Save")) != ui::Answer::OK)
        return;
    saved_.saveAndReport();
}

void frmYellow2::cmdClearAll_Click() { common::clearAll(*this, unsaved_, PartialSaveBase()); }

void frmYellow2::cmdSubmit_Click() {
    // 1. The wastage is the one entry required.
    if (txtWastagePer.text().empty()) {
        app().msgBox("You cannot leave field Wastage percentage blank.", ui::Buttons::OK, ui::Icon::Information,
                     std::string("Empty Value"));
        txtWastagePer.setFocus();
        return;
    }
    std::string printable;
    try {
        // 2. The output folder; 3. the auditor confirms.
        const std::string folder = common::outputFolder(app());
        if (app().msgBox("Do you want to submit the form?\r\nPlease check all the enteries before submitting the form",
                         ui::Buttons::YesNo, ui::Icon::None, std::string("Confirm Submit")) != ui::Answer::Yes)
            return;
        // 4. to 6. Both documents, as one unit.
        const std::string volume = common::currentVolume(app());
        const std::string base = platform::join(folder, FileKey() + "frmYellow2");
        printable = base + "YellowToPrint.htm";
        common::DocumentUnit unit(app());
        unit.stage(printable, printableCertificate());
        unit.stage(base + "Yellow.htm", recordForOrganisation(volume));
        unit.commit();
    } catch (const common::Reported&) {
        return;  // shown; the form stays with its entries
    } catch (const platform::FileError&) {
        return;  // filepath.txt or volume.txt could not be read: shown
    }
    // 7. The printable copy in the browser, or where to find it.
    common::viewDocument(app(), txtPathToIE.text(), printable);
    // 8. The return goes on to the annexure to the incoming certificate.
    unsaved_.forget();
    if (ui::Form* next = app().formByName("frmYellow3")) {
        ui::Form* annexure = common::handOverReturn(*next, closing::headerHandedOn(*this, true));
        if (!annexure) return;  // it kept an earlier return's work that could not be saved: shown
        if (!common::showRoadForm(*annexure)) return;
    }
    unload();
}

}  // namespace forms
