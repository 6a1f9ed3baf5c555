/*
 * Builds the certificate dialog's controls from one table, then sets its caption, title-bar
 * buttons and size; the password box, the option button and three other controls start hidden.
 */
#include "shell/frmAcceptVals.h"

namespace shell {

namespace {
using K = ui::Kind;
// Positions in twips; the option buttons are placed in points (x 20) while running.
const ui::ControlSpec plan[] = {
    {K::Label, "Label1", -1, "", 120, 180, 2520, 285, "Enter Cetificate Number:", "transparent=1"},
    {K::TextBox, "txtCertNum", -1, "", 2760, 135, 2400, 315, ""},
    {K::Label, "lblCertNum", -1, "", 2760, 180, 2400, 285, "", "transparent=1;visible=0;bold=1"},
    {K::Label, "Label2", -1, "", 120, 585, 2520, 285, "Enter Password:", "transparent=1"},
    {K::TextBox, "txtPwd", -1, "", 2760, 540, 2400, 315, "", "password=x;visible=0;enabled=0"},
    {K::OptionButton, "opt", 0, "", 120, 960, 3615, 255, "Option1", "visible=0"},
    {K::CommandButton, "cmdSubmit", -1, "", 2160, 6360, 1335, 420, "Submit", "default=1"},
    {K::CommandButton, "cmdExit", -1, "", 3720, 6360, 1335, 420, "E&xit", "cancel=1"},
    {K::TextBox, "txtFormToCall", -1, "", 120, 6360, 1200, 315, "", "visible=0"},
    {K::DriveList, "Drive1", -1, "", 5400, 135, 1815, 315, "", "visible=0"},
};
}  // namespace

// Runs from the initializer of laidOut_, which the class declares ahead of its control references.
// Members initialize in declaration order, so the controls are built before control<>() looks them
// up by name; keep laidOut_ above them.
void frmAcceptVals::layout() {
    build(plan);
    setCaption("Enter Certificate Number");
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    // 391.5 by 381 points from edge to edge.
    move(600, 300, 7830, 7620);
}

}  // namespace shell
