#pragma once
// frmauditorNP: the auditor's certificate of a newspaper. The books and records
// are fixed and all examined; the auditor confirms the publisher and the
// publication named in the closing confirmation and types the newsprint
// wastage. The wastage and the publisher are kept as one record in the input
// folder, the wastage restored once per opening of a return; Submit writes the
// printable certificate and hands the return on to the annexure to the
// incoming certificate.
#include <string>

#include "forms/common/handover.h"
#include "ui/form.h"

namespace forms {

class frmauditorNP : public ui::Form, public common::HoldsReturn {
    bool planBuilt_;

public:
    explicit frmauditorNP(ui::Application& app);

    // Public operation: the wastage restored from the record of the form's header.
    void frmauditorNP_partial_load();

    // The record: input folder, file key, "NP", "auditornp.txt".
    std::string RecordPath() const;
    // The printable certificate: output folder, file key, "auditorcert", "YellowToPrint.htm".
    std::string PrintablePath(const std::string& outputFolder) const;
    // The printable certificate's text.
    std::string printableCertificate() const;
    bool unsavedChanges() const { return changed_; }

    // The return it holds, for a hand-over of another one.
    std::string heldReturnKey() const override;
    bool unsavedWork() const override { return changed_; }
    bool saveHeldWork() override { return SaveAuditorCertificate(); }
    void discardWork() override { changed_ = false; }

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
    // Writes the record; false when it could not be written (shown).
    bool SaveAuditorCertificate();
    std::string recordLine(const std::string& volume) const;
    void Form_Unload(bool& cancel);

    std::string restoredKey_;  // the header whose record was last restored
    bool restoredOnce_ = false;
    bool changed_ = false;  // an entry changed by the auditor since the last save
};

}  // namespace forms
