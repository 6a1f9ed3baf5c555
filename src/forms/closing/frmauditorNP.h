#pragma once
// frmauditorNP: the auditor's certificate of a newspaper. The books and records
// are fixed and all examined; the auditor confirms the publisher and the
// publication named in the closing confirmation and types the newsprint
// wastage. The wastage and the publisher are kept as one record in the input
// folder, the wastage restored once per opening of a return; what the auditor
// saves on closing is kept besides as a partial-save set of every box and
// restored with it. Submit writes the record and the printable certificate and
// hands the return on to the annexure to the incoming certificate.
#include <string>

#include "forms/closing/closing_forms.h"
#include "forms/common/held_return.h"
#include "ui/form.h"

namespace forms {

class frmauditorNP : public ui::Form, public common::HoldsReturn {
    bool planBuilt_;

public:
    explicit frmauditorNP(ui::Application& app);

    // Public operation: the wastage restored from the record of the form's header.
    // FolderBusy (its box shown) when another copy keeps the folder busy.
    void frmauditorNP_partial_load();

    // The saved work of the form's header restored: the wastage from the record,
    // then every box from the set saved with it, if any. Clears the change mark.
    // False when the folder was busy: nothing was restored and the form has
    // closed (its box shown).
    bool restoreSavedWork();
    // Writes the saved work of the form's header: the set of every box, then
    // the record. False when a write failed (its box has been shown).
    bool saveWork();
    // The partial-save set: input folder, file key, "frmauditorNP".
    std::string PartialSaveBase() const;

    // The record: input folder, file key, "NP", "auditornp.txt".
    std::string RecordPath() const;
    // The printable certificate: output folder, file key, "auditorcert", "YellowToPrint.htm".
    std::string PrintablePath(const std::string& outputFolder) const;
    // The printable certificate's text.
    std::string printableCertificate() const;
    bool unsavedChanges() const { return unsaved_.unsaved(); }

    // The return it holds, for a hand-over of another one.
    std::string heldReturnKey() const override;
    bool unsavedWork() const override { return unsaved_.unsaved(); }
    bool saveHeldWork() override { return saveWork(); }
    void discardWork() override { unsaved_.forget(); }

    // Header.
    ui::Label& lblCertNum;
    ui::Label& lblAuditPeriod;
    ui::Label& lblEdition;
    ui::Label& lblPrintingCentre;
    ui::Label& lblFreq;
    ui::Label& lblCirculationSel;
    ui::Label& lblPubName;
    ui::TextBox& txtPathToIE;
    // The auditor's entries.
    ui::TextBox& txtPublisher;
    ui::TextBox& txtWastagePer;
    ui::TextBox& confpublname;
    ui::CommandButton& cmdPartialSave;
    ui::CommandButton& cmdSubmit;
    ui::CommandButton& cmdClearAll;
    ui::CommandButton& Command1;
    ui::CommandButton& Command2;
    ui::CommandButton& Command3;
    ui::CommandButton& Command4;

private:
    bool buildPlan();  // frmauditorNP_layout.cpp

    // frmauditorNP.cpp
    void cmdSubmit_Click();
    std::string recordLine(const std::string& volume) const;
    // Once per opening of a return, never again over what was entered since.
    void restoreOnOpening();

    std::string restoredKey_;  // the header whose saved work was last restored
    bool restoredOnce_ = false;
    common::UnsavedWork unsaved_;  // the mark of the member's changes
    closing::PartialSet saved_;
};

}  // namespace forms
