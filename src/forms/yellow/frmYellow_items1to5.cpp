// Items 2 to 4: the year of establishment, and the approved auditor with the
// address shown for the choice.
#include "core/clsCtrlAction.h"
#include "core/text.h"
#include "forms/common/approved_auditors.h"
#include "forms/yellow/frmYellow.h"
#include "ui/application.h"

namespace forms {

void frmYellow::txtEstablished_LostFocus() {
    if (!txtEstablished.text().empty()) core::clsCtrlAction(app()).CheckTextBoxVal(txtEstablished);
}

void frmYellow::cmbPrinterName_GotFocus() {
    if (!core::equalsNoCase(cmbPrinterName.text(), common::kSelectAuditor)) auditorLookup();
}

// The list cannot be left on the prompt: the member is told and stays in it.
void frmYellow::cmbPrinterName_Validate(bool& cancel) {
    if (core::equalsNoCase(cmbPrinterName.text(), common::kSelectAuditor)) {
        app().msgBox("Please select Auditor", ui::Buttons::OK, ui::Icon::Information, std::string("Select Auditor"));
        cancel = true;
        return;
    }
    auditorLookup();
}

// The address of the auditor chosen, read anew from the approved-auditor list;
// of several rows with the same company and city the last one gives it.
void frmYellow::auditorLookup() {
    const std::string chosen = cmbPrinterName.text();
    const auto auditors = common::approvedAuditors(app());
    showAuditor(common::approvedAuditorOf(auditors, chosen));
    const auto parts = core::split(chosen, " - ");
    lblAddAud.setCaption(parts.empty() ? "" : parts[0]);
    lblCityAud.setCaption(parts.size() > 1 ? parts[1] : "");
}

void frmYellow::showApprovedAuditors(const std::string& company, const std::string& city) {
    const auto auditors = common::approvedAuditors(app());
    const common::UnsavedWork::Quiet own(unsaved_);
    const common::ApprovedAuditor* chosen = common::showApprovedAuditors(cmbPrinterName, auditors, company, city);
    showAuditor(chosen ? common::approvedAuditorOf(auditors, chosen->entry()) : nullptr);
}

void frmYellow::keepApprovedAuditorChosen() {
    const auto auditors = common::approvedAuditors(app());
    const common::UnsavedWork::Quiet own(unsaved_);
    const common::ApprovedAuditor* chosen = common::keepApprovedAuditorChosen(cmbPrinterName, auditors);
    showAuditor(chosen ? common::approvedAuditorOf(auditors, chosen->entry()) : nullptr);
}

void frmYellow::showAuditor(const common::ApprovedAuditor* row) {
    txtPrinterAdd.setCaption(row ? row->address : std::string());
    auditorCode_ = row ? row->code : std::string();
}

}  // namespace forms
