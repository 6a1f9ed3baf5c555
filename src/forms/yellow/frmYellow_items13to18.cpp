// Items 13 to 18: the institutional sales with their total, which is line vi)
// of the summary of item 14; the copies outside the net paid sales (items 15
// and 16); the responsibility statement of item 18.
#include "core/clsCtrlAction.h"
#include "core/numbers.h"
#include "forms/yellow/frmYellow.h"
#include "ui/application.h"

namespace forms {

void frmYellow::institutionalLostFocus(ui::TextBox& box) {
    zeroWhenEmpty(box);
    core::clsCtrlAction ctrl(app());
    ctrl.CheckTextBoxVal(box);
    core::Decimal sum;
    for (const ui::TextBox* b : {&txtAirlines, &txtBodyCorporates, &txtEducationalInstitutions, &txtHotels,
                                 &txtLibraries, &txtISOthersVal1, &txtISOthersVal2, &txtISOthersVal3, &txtISMisc})
        sum += core::Decimal::numeric(b->text());
    txtISTotal.setCaption(sum.plain());
    txtInsSaleCopies.setText(txtISTotal.caption());
    summaryTotal();
}

void frmYellow::outsideNetPaidLostFocus(ui::TextBox& box) {
    zeroWhenEmpty(box);
    core::clsCtrlAction(app()).CheckTextBoxVal(box);
}

// Ticked, the statement needs no details: the box is emptied and locked.
void frmYellow::chkResponsibilityStatement_Click() {
    if (chkResponsibilityStatement.value() == 1) {
        txtAreaResponsibilityStatement.setText("");
        txtAreaResponsibilityStatement.setEnabled(false);
    } else {
        txtAreaResponsibilityStatement.setEnabled(true);
    }
}

}  // namespace forms
