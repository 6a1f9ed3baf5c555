#pragma once
// frmYellow2: the auditor's certificate of a periodical. The auditor names the
// publisher, the publication and the period, types the newsprint wastage and
// unticks the books not examined; Submit writes the printable certificate and
// the record for the organisation, opens the printable copy in the browser
// and hands the return on to the annexure to the incoming certificate.
#include <string>

#include "forms/closing/closing_forms.h"
#include "ui/form.h"

namespace forms {

class frmYellow2 : public ui::Form, public common::HoldsReturn {
    bool planBuilt_;

public:
    explicit frmYellow2(ui::Application& app);

    std::string FileKey() const;
    std::string PartialSaveBase() const;
    bool unsavedChanges() const { return unsaved_.unsaved(); }

    // The return it holds, for a hand-over of another one.
    std::string heldReturnKey() const override { return FileKey(); }
    bool unsavedWork() const override { return unsaved_.unsaved(); }
    bool saveHeldWork() override { return saved_.saveHeld(); }
    void discardWork() override { unsaved_.forget(); }

    // The books of a group, as the record lists the ticked ones: the group's
    // letter and each ticked box's number, joined by ",".
    std::string bookList(const std::string& group, char letter, int offset) const;
    // The two documents, as they are written.
    std::string printableCertificate() const;
    std::string recordForOrganisation(const std::string& currentVolume) const;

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
    ui::TextBox& txtPubName;
    ui::TextBox& txtper;
    ui::TextBox& txtWastagePer;
    ui::CommandButton& cmdPartialSave;
    ui::CommandButton& cmdSubmit;
    ui::CommandButton& cmdClearAll;
    ui::CommandButton& Command1;
    ui::CommandButton& Command2;
    ui::CommandButton& Command3;
    ui::CommandButton& Command4;

    // The text of a paragraph box.
    const std::string& paragraph(const std::string& name) const;

private:
    bool buildPlan();  // frmYellow2_layout.cpp

    // frmYellow2.cpp
    void Form_KeyDown(int& keyCode, int shift);
    void cmdPartialSave_Click();
    void cmdClearAll_Click();
    void cmdSubmit_Click();

    common::UnsavedWork unsaved_;  // the mark of the member's changes
    closing::PartialSet saved_;
};

}  // namespace forms
