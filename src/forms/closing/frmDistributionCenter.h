#pragma once
// frmDistributionCenter: the newspaper road's distribution and sale centres in
// the printing town, twelve rows of name, address and copies. The rows are kept
// as one record in the input folder and restored once per opening of a return;
// Submit writes the printable page dc-<key>.htm and shows the auditor's
// certificate.
#include <array>
#include <string>

#include "forms/common/held_return.h"
#include "forms/common/unsaved_work.h"
#include "ui/form.h"

namespace forms {

class frmDistributionCenter : public ui::Form, public common::HoldsReturn {
    bool planBuilt_;

public:
    explicit frmDistributionCenter(ui::Application& app);

    // Public operation: the rows restored from the record of the form's header,
    // once per opening of a return. A folder that another copy keeps busy
    // closes the form (its box shown); the next opening restores the rows.
    void frmDistributionCenter_partial_load();

    // The record: input folder, file key, "NP", "distcenternp.txt".
    std::string RecordPath() const;
    // The printable page: output folder, "dc-", the key with the circulation always, ".htm".
    std::string PagePath(const std::string& outputFolder) const;
    // The printable page's text.
    std::string page() const;

    // The return it holds, for a hand-over of another one: the rows typed
    // since the last restore or save are its unsaved work, kept in its record.
    std::string heldReturnKey() const override;
    bool unsavedWork() const override { return unsaved_.unsaved(); }
    bool saveHeldWork() override { return SaveDistributionCenters(); }
    void discardWork() override { unsaved_.forget(); }

    ui::Label& lblCertNum;
    ui::Label& lblAuditPeriod;
    ui::Label& lblEdition;
    ui::Label& lblPrintingCentre;
    ui::Label& lblFreq;
    ui::Label& lblCirculationSel;
    ui::Label& lblPubName;
    std::array<ui::TextBox*, 12> txtName, txtAddress, txtNoOfCopies;
    ui::CommandButton& cmdSubmit;

private:
    bool buildPlan();  // frmDistributionCenter_layout.cpp
    void cmdSubmit_Click();
    std::string recordLine(const std::string& volume) const;
    // Writes the record; false when it could not be written (shown).
    bool SaveDistributionCenters();
    common::UnsavedWork unsaved_;  // a row typed since the last restore or save
    std::string restoredKey_;  // the header whose record was last restored
    bool restoredOnce_ = false;
};

}  // namespace forms
