// Items 10B and 10C: the subscription sales broken down by category and by the
// inducement offered, each totalled as its boxes are left and matched against
// the subscription copies of 9A, 9B and 9C when its last box is left.
#include "core/clsCtrlAction.h"
#include "core/numbers.h"
#include "forms/yellow/frmYellow.h"
#include "ui/application.h"

namespace forms {

core::Decimal frmYellow::item9Total() const {
    return core::Decimal::of(txtTotSubCopy.caption()) + core::Decimal::of(txtTotJointSubCopy.caption()) +
           core::Decimal::of(txtTotInstSubCopy.caption());
}

void frmYellow::categoryLostFocus(ui::TextBox& box) {
    zeroWhenEmpty(box);
    core::clsCtrlAction(app()).CheckTextBoxVal(box);
    core::Decimal sum;
    for (const ui::TextBox* b : {&txtGenSubsc, &txtSchSubsc, &txtInsSubsc, &txtSSOthersVal1, &txtSSOthersVal2,
                                 &txtSSOthersVal3, &txtSSMisc})
        sum += core::Decimal::of(b->text());
    txtSSTotal.setCaption(sum.plain());
    if (&box == &txtSSMisc && sum != item9Total()) {
        app().msgBox("Total of 10 B must match with Total of 9 A + 9 B + 9 C", ui::Buttons::OK, ui::Icon::Information);
        txtGenSubsc.setFocus();
    }
}

void frmYellow::inducementLostFocus(ui::TextBox& box) {
    zeroWhenEmpty(box);
    core::clsCtrlAction ctrl(app());
    ctrl.CheckTextBoxVal(box);
    txtSSTotal2.setCaption((core::Decimal::numeric(txtSSNil.text()) + core::Decimal::numeric(txtSSUpto50Percent.text()) +
                            core::Decimal::numeric(txtSSUpto90Percent.text()))
                               .plain());
    if (&box == &txtSSUpto90Percent && txtSSTotal2.caption() != item9Total().plain()) {
        app().msgBox("Total of 10 C must match with Total of 9 A + 9 B + 9 C", ui::Buttons::OK, ui::Icon::Information);
        txtSSNil.setFocus();
    }
}

}  // namespace forms
