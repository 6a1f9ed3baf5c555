/*
 * Lays out the error-report form: the return's identity on top, the drive and folder lists below,
 * and the two buttons beside them. The value labels are more than display, since frmRptError.cpp
 * reads their captions back to build the key of the files to copy.
 */
#include "shell/frmRptError.h"

namespace shell {

namespace {
using K = ui::Kind;
// The value captions must be bare, without prefix or padding, or the key would name other files.
// lblFreq starts as "freq" rather than blank, and a yellow key takes whatever it holds at the
// save. txtErr stays hidden and carries the form name.
const ui::ControlSpec plan[] = {
    {K::Label, "Label1", -1, "", 240, 240, 1800, 255, "Certificate Number:"},
    {K::Label, "lblCertNum", -1, "", 2100, 240, 2400, 255, "", "bold=1"},
    {K::Label, "Label2", -1, "", 4560, 240, 1200, 255, "Edition:"},
    {K::Label, "lblEdition", -1, "", 5820, 240, 3000, 255, "", "bold=1"},
    {K::Label, "Label3", -1, "", 240, 600, 1800, 255, "For Audit Period:"},
    {K::Label, "lblAuditPeriod", -1, "", 2100, 600, 2400, 255, "", "bold=1"},
    {K::Label, "Label4", -1, "", 4560, 600, 1200, 255, "Printing Centre"},
    {K::Label, "lblPrintingCenter", -1, "", 5820, 600, 3000, 255, "", "bold=1"},
    {K::Label, "Label5", -1, "", 240, 960, 1800, 255, "Circulation"},
    {K::Label, "lblCirc", -1, "", 2100, 960, 2400, 255, "", "bold=1"},
    {K::Label, "Label6", -1, "", 4560, 960, 1200, 255, "Frequency:"},
    {K::Label, "lblFreq", -1, "", 5820, 960, 3000, 255, "freq", "bold=1"},
    {K::Label, "Label7", -1, "", 240, 1440, 8580, 660,
     "Please select the location for saving the files so that they can be mailed or sent to Korvath",
     "fore=#FF0000;font=MS Sans Serif;size=12;bold=1;wordWrap=1"},
    {K::DriveList, "Drive1", -1, "", 240, 2280, 2400, 315, ""},
    {K::DirList, "Dir1", -1, "", 240, 2700, 4800, 2490, ""},
    {K::CommandButton, "cmdSaveErrFiles", -1, "", 5400, 2700, 1815, 420, "Save the Files", "default=1"},
    {K::CommandButton, "cmdExit", -1, "", 5400, 3240, 1815, 420, "Exit"},
    {K::TextBox, "txtErr", -1, "", 5400, 4800, 1815, 315, "", "visible=0"},
};
}  // namespace

void frmRptError::layout() {
    build(plan);
    setCaption("Report Error");
    // Without a control box, cmdExit is the form's own way out, and it asks before unloading.
    setControlBox(false);
    move(600, 300, 9180, 5760);
}

}  // namespace shell
