#include "shell/frmForYellow.h"

namespace shell {

namespace {
using K = ui::Kind;
// Positions in twips. The printing-centre buttons are placed in points (x 20)
// while running; the second column of buttons starts 277.5 pt from the left
// and 60.75 pt from the top, so the header stays above and left of it.
const ui::ControlSpec plan[] = {
    {K::Label, "Label1", -1, "", 120, 120, 1860, 255, "Certificate Number:", "transparent=1"},
    {K::Label, "lblCertNum", -1, "", 2040, 120, 3300, 255, "", "transparent=1;bold=1"},
    {K::Label, "Label2", -1, "", 120, 420, 1860, 255, "Edition:", "transparent=1"},
    {K::Label, "lblEdition", -1, "", 2040, 420, 3300, 255, "", "transparent=1;bold=1"},
    {K::Label, "Label3", -1, "", 120, 720, 1860, 255, "Frequency of Isssue", "transparent=1"},
    {K::Label, "lblSelFreq", -1, "", 2040, 720, 3300, 255, "", "transparent=1;bold=1"},
    {K::ComboBox, "cmbFor", -1, "", 5550, 660, 2700, 315, "", "style=2;visible=0"},
    {K::Label, "lblCirculation", -1, "", 5550, 720, 2700, 255, "", "transparent=1;bold=1;visible=0"},
    {K::Label, "Label10", -1, "", 120, 1140, 3975, 255, "Select Printing Center", "transparent=1;bold=1"},
    {K::OptionButton, "opt1", 0, "", 120, 1440, 3975, 255, "Option1", "visible=0"},
    {K::CommandButton, "cmdSubmit", -1, "", 840, 4440, 1215, 375, "Submit", "default=1"},
    {K::CommandButton, "cmdExit", -1, "", 2160, 4440, 1215, 375, "E&xit"},
    {K::TextBox, "txtPathToIE", -1, "", 8400, 120, 1200, 315, "", "visible=0"},
    {K::TextBox, "txtFormToCall", -1, "", 8400, 480, 1200, 315, "", "visible=0"},
    {K::Label, "lblAuditPeriod", -1, "", 8400, 840, 1200, 255, "", "visible=0"},
};
}  // namespace

void frmForYellow::layout() {
    build(plan);
    setCaption("Yellow Form");
    setBackColor(ui::colors::LightYellow);
    setControlBox(false);
    setWindowState(ui::WindowState::Maximized);
}

}  // namespace shell
