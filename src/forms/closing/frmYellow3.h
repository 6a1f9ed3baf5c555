#pragma once
// frmYellow3: the annexure to the incoming certificate, the last form of both
// Yellow roads. The printing presses in a grid, the printing schedule (of a
// newspaper or of a periodical), the mechanical details; partial save and
// restore; Submit writes the printable copy and the field-less record, saves
// the form once more and names the output folder to be zipped and sent.
#include <string>

#include "forms/closing/closing_forms.h"
#include "ui/form.h"

namespace forms {

class frmYellow3 : public ui::Form, public common::HoldsReturn {
    bool planBuilt_;

public:
    explicit frmYellow3(ui::Application& app);

    std::string FileKey() const;
    std::string PartialSaveBase() const;
    bool newspaperMode() const { return newspaper_; }
    bool unsavedChanges() const { return unsaved_.unsaved(); }

    // The return it holds, for a hand-over of another one.
    std::string heldReturnKey() const override { return FileKey(); }
    bool unsavedWork() const override { return unsaved_.unsaved(); }
    bool saveHeldWork() override { return saved_.saveHeld(); }
    void discardWork() override { unsaved_.forget(); }

    // Header.
    ui::Label& lblCertNum;
    ui::Label& lblAuditPeriod;
    ui::Label& lblEdition;
    ui::Label& lblPrintingCentre;
    ui::Label& lblFreq;
    ui::Label& lblCirculationSel;
    ui::Label& lblPubName;
    // Presses.
    ui::TextBox& txtName;
    ui::TextBox& txtAddress1;
    ui::TextBox& txtAddress2;
    ui::TextBox& txtTelephone;
    ui::TextBox& txtFax;
    ui::CommandButton& cmdAdd;
    ui::CommandButton& cmdDelete;
    ui::Grid& MSFlexGrid1;
    // Schedule.
    ui::TextBox& txtNSt;
    ui::TextBox& txtNCt;
    ui::TextBox& txtDatesForPrinting;
    ui::TextBox& txtScheduleForPrinting;
    // Mechanical details.
    ui::TextBox& txtSizeOfPage;
    ui::TextBox& txtNumberOfPages;
    ui::TextBox& txtNewprintUsed;
    ui::TextBox& txtMakePrintingMachines;
    ui::TextBox& txtPrintingCapacity;
    ui::TextBox& txtNumPrintingUnits;
    ui::CommandButton& cmdPartialSave;
    ui::CommandButton& cmdSubmit;
    ui::CommandButton& Command1;
    ui::CommandButton& Command2;
    ui::CommandButton& Command3;
    ui::CommandButton& Command4;
    ui::TextBox& txtPathToIE;

private:
    bool buildPlan();  // frmYellow3_layout.cpp

    // frmYellow3.cpp
    void Form_Load();
    void Form_Activate();
    void cmdAdd_Click();
    // A box Add needs of the press typed above the grid: Add's message when
    // it is empty, and the label the member reads beside it.
    struct PressNeed {
        ui::TextBox* box = nullptr;
        const char* message = nullptr;
        const char* label = nullptr;
    };
    // The first box Add needs and finds empty; no box when none.
    PressNeed pressLacks();
    void cmdDelete_Click();
    void cmdPartialSave_Click();
    void txtDatesForPrinting_KeyPress(int& keyAscii);

    // frmYellow3_submit.cpp
    void cmdSubmit_Click();
    // The first check that fails, shown with its focus; true when all pass.
    bool checksPass();
    std::string printableCopy() const;

    bool newspaper_ = false;
    common::UnsavedWork unsaved_;  // the mark of the member's changes
    closing::PartialSet saved_;
};

}  // namespace forms
