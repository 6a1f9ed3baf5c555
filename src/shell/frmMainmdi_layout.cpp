/*
 * Builds the main window's menus and its strip from one table of control rows, then sets the
 * window's caption, colour and state. The rows only create the controls; the constructor in
 * frmMainmdi.cpp finds the items by name afterwards and gives them their Click handlers. A name
 * here is therefore a link to the header's references and to the constructor's report list, and
 * has to change in all of them together.
 */
#include "shell/frmMainmdi.h"

namespace shell {

namespace {
using K = ui::Kind;
// A menu item names its menu in the container column.
const ui::ControlSpec plan[] = {
    {K::Menu, "mnuForms", -1, "", 0, 0, 0, 0, "&Forms"},
    {K::Menu, "mnuwhitefrm", -1, "mnuForms", 0, 0, 0, 0, "&White Form"},
    {K::Menu, "mnuyellowfrm", -1, "mnuForms", 0, 0, 0, 0, "&Yellow Form"},
    {K::Menu, "newsprinta", -1, "mnuForms", 0, 0, 0, 0, "&Newsprint A"},
    {K::Menu, "newsprintb", -1, "mnuForms", 0, 0, 0, 0, "&Newsprint B"},
    {K::Menu, "facsimileorderform", -1, "mnuForms", 0, 0, 0, 0, "&Facsimile Order Form"},
    {K::Menu, "mnuSearch", -1, "", 0, 0, 0, 0, "&Search"},
    {K::Menu, "menuPrnt", -1, "", 0, 0, 0, 0, "&Print"},
    {K::Menu, "mnuchangepath", -1, "", 0, 0, 0, 0, "&Change file path"},
    // Two menus that nothing makes visible.
    {K::Menu, "mnuReports", -1, "", 0, 0, 0, 0, "&Reports", "visible=0"},
    {K::Menu, "mnuWhiteforms", -1, "mnuReports", 0, 0, 0, 0, "Whiteforms"},
    {K::Menu, "mnuRptAvg", -1, "mnuWhiteforms", 0, 0, 0, 0, "Report for Average"},
    {K::Menu, "mnuRptMulti", -1, "mnuWhiteforms", 0, 0, 0, 0, "Report for Multiple", "enabled=0"},
    {K::Menu, "mnuRptYellow", -1, "mnuReports", 0, 0, 0, 0, "Report for Yellow"},
    {K::Menu, "mnuAudRpt", -1, "mnuReports", 0, 0, 0, 0, "Auditor's Report"},
    {K::Menu, "mnuMechanicalData", -1, "mnuReports", 0, 0, 0, 0, "Mechanical Data"},
    {K::Menu, "mnuRptErr", -1, "", 0, 0, 0, 0, "Report &Errors", "visible=0"},
    {K::Menu, "mnuAvgErr", -1, "mnuRptErr", 0, 0, 0, 0, "Average Form Error"},
    {K::Menu, "mnuMultiErr", -1, "mnuRptErr", 0, 0, 0, 0, "Multiple Days Form Error"},
    {K::Menu, "mnuYellowErr", -1, "mnuRptErr", 0, 0, 0, 0, "Yellow Form Error"},
    {K::Menu, "mnuExit", -1, "", 0, 0, 0, 0, "E&xit"},
    // The strip: across the top, 17.5 points high.
    {K::PictureBox, "Picture1", -1, "", 0, 0, 15360, 350, "", "align=top;font=MS Sans Serif;size=9.75;bold=1"},
};
}  // namespace

// Runs from the initialiser of laidOut_, declared ahead of the control references, so the controls
// exist when those references look them up. Members declared after laidOut_, such as stripDrawn_,
// are not initialised yet and must not be used here.
void frmMainmdi::layout() {
    build(plan);
    setCaption("Velmora");
    setBackColor(ui::colors::AppWorkspace);
    setWindowState(ui::WindowState::Maximized);
}

}  // namespace shell
