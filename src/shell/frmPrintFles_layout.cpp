/*
 * Lays out the print list in one frame, from the folder and period down to the files found. List1
 * and prntButton start hidden until getPrintFiles has found a file.
 */
#include "shell/frmPrintFles.h"

namespace shell {

namespace {
using K = ui::Kind;
// Two captions double as data: an empty outputPath counts as no folder set, and lblAuditDisp is
// joined to the certificate number to match file names, so neither may carry extra text.
const ui::ControlSpec plan[] = {
    {K::Frame, "frm1", -1, "", 240, 240, 9480, 6600, "Print Files"},
    {K::Label, "Label1", -1, "frm1", 240, 420, 2280, 285, "Output Path Set   :", "bold=1"},
    {K::Label, "outputPath", -1, "frm1", 2640, 420, 6600, 285, ""},
    {K::Label, "lblAudit", -1, "frm1", 240, 840, 2280, 285, "Audit Period                 :"},
    {K::Label, "lblAuditDisp", -1, "frm1", 2640, 840, 3600, 285, ""},
    {K::Label, "lblCert", -1, "frm1", 240, 1290, 2280, 285, "Certificate Number       :"},
    {K::TextBox, "txtCertNo", -1, "frm1", 2640, 1245, 2400, 315, ""},
    {K::CommandButton, "cmdCertNo", -1, "frm1", 5280, 1215, 1800, 375, "Get Print Files"},
    {K::ListBox, "List1", -1, "frm1", 240, 1800, 9000, 3840, "", "visible=0"},
    {K::CommandButton, "prntButton", -1, "frm1", 3840, 5880, 1800, 420, "PRINT FILES", "visible=0"},
};
}  // namespace

void frmPrintFles::layout() {
    build(plan);
    setCaption("Print Files");
    setWindowState(ui::WindowState::Maximized);
}

}  // namespace shell
