// Items 10B and 10C: the subscription sales broken down by category and by the
// inducement offered, each totalled as its boxes are left and matched against
// the subscription copies of 9A, 9B and 9C when its last box is left.
#include "core/clsCtrlAction.h"
#include "core/numbers.h"
#include "forms/yellow/frmYellow.h"
#include "ui/application.h"

namespace forms {

double frmYellow::item9Total() const {
    return core::valueOf(txtTotSubCopy.caption()) + core::valueOf(txtTotJointSubCopy.caption()) +
           core::valueOf(txtTotInstSubCopy.caption());
}

void frmYellow::categoryLostFocus(ui::TextBox& box) {
    zeroWhenEmpty(box);
    core::clsCtrlAction(app()).CheckTextBoxVal(box);
    double sum = 0;
    for (const ui::TextBox* b : {&txtGenSubsc, &txtSchSubsc, &txtInsSubsc, &txtSSOthersVal1, &txtSSOthersVal2,
                                 &txtSSOthersVal3, &txtSSMisc})
        sum += core::valueOf(b->text());
    txtSSTotal.setCaption(core::plainNumber(sum));
    if (&box == &txtSSMisc && core::valueOf(txtSSTotal.caption()) != item9Total()) {
        app().msgBox("Total of 10 B must match with Total of 9 A + 9 B + 9 C", ui::Buttons::OK, ui::Icon::Information);
        txtGenSubsc.setFocus();
    }
}

void frmYellow::inducementLostFocus(ui::TextBox& box) {
    zeroWhenEmpty(box);
    core::clsCtrlAction ctrl(app());
    ctrl.CheckTextBoxVal(box);
    txtSSTotal2.setCaption(core::plainNumber(ctrl.GiveValue(txtSSNil.text()) + ctrl.GiveValue(txtSSUpto50Percent.text()) +
                                             ctrl.GiveValue(txtSSUpto90Percent.text())));
    if (&box == &txtSSUpto90Percent && txtSSTotal2.caption() != core::plainNumber(item9Total())) {
        app().msgBox("Total of 10 C must match with Total of 9 A + 9 B + 9 C", ui::Buttons::OK, ui::Icon::Information);
        txtSSNil.setFocus();
    }
}

}  // namespace forms
