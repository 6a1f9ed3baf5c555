// Items 2 to 4: the year of establishment, and the approved auditor with the
// address shown for the choice.
#include "core/clsCtrlAction.h"
#include "core/clsFileTransaction.h"
#include "core/text.h"
#include "forms/yellow/frmYellow.h"
#include "ui/application.h"

namespace forms {

namespace {

const char* const kNoAuditor = "Select an Auditor";

}  // namespace

void frmYellow::txtEstablished_LostFocus() {
    if (!txtEstablished.text().empty()) core::clsCtrlAction(app()).CheckTextBoxVal(txtEstablished);
}

void frmYellow::cmbPrinterName_GotFocus() {
    if (!core::equalsNoCase(cmbPrinterName.text(), kNoAuditor)) auditorLookup();
}

// The list cannot be left on the prompt: the member is told and stays in it.
void frmYellow::cmbPrinterName_Validate(bool& cancel) {
    if (core::equalsNoCase(cmbPrinterName.text(), kNoAuditor)) {
        app().msgBox("Please select Auditor", ui::Buttons::OK, ui::Icon::Information, std::string("Select Auditor"));
        cancel = true;
        return;
    }
    auditorLookup();
}

// The address of the auditor chosen, read anew from the approved-auditor list;
// of several rows with the same company and city the last one gives it.
void frmYellow::auditorLookup() {
    core::clsFileTransaction ft(app());
    const std::string file = app().inputFolder() + "apraudit.txt";
    const auto ad1 = ft.fillarray(file, "Ad1", "#");
    const auto pin = ft.fillarray(file, "pin", "#");
    const auto ad2 = ft.fillarray(file, "Ad2", "#");
    const auto ad3 = ft.fillarray(file, "Ad3", "#");
    const auto company = ft.fillarray(file, "Company", "#");
    const auto city = ft.fillarray(file, "City", "#");
    const std::string chosen = cmbPrinterName.text();
    std::string address;
    for (size_t r = 1; r + 1 < company.size(); ++r)
        if (core::equalsNoCase(company[r] + " - " + city[r], chosen))
            address = ad1[r] + " " + ad2[r] + " " + ad3[r] + " " + city[r] + " - " + pin[r];
    txtPrinterAdd.setCaption(address);
    const auto parts = core::split(chosen, " - ");
    lblAddAud.setCaption(parts.empty() ? "" : parts[0]);
    lblCityAud.setCaption(parts.size() > 1 ? parts[1] : "");
}

}  // namespace forms
