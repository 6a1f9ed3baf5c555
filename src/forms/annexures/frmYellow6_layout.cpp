// The screen plan of the distribution centres page: the notes and scroll
// buttons above Picture1, whose three panels (the organisation, the return
// header, the sheet of ten centres) scroll together.
#include "forms/annexures/frmYellow6.h"

#include "forms/annexures/annexure_layout.h"

namespace forms {

namespace {

using K = ui::Kind;
// Property lists are name=value pairs joined by semicolons, so a further property is appended with
// a leading semicolon, as the notes do with align.
const std::string Y = "back=#FFFFC0";
const std::string B = "back=#FFFFC0;bold=1";

}  // namespace

// Runs from the constructor's initializer list through planBuilt_, which the class declares before
// its control references. Those references are bound by looking controls up by name, so the plan
// has to be built first; the bool result exists only to give planBuilt_ a value.
bool frmYellow6::buildPlan() {
    std::vector<ui::ControlSpec> plan = {
        {K::Label, "lblNote", -1, "", 1500, 60, 8400, 255,
         "Note : Use ALT+R for Right, ALT+L for Left, ALT+T for Top && ALT+B for Bott", B + ";align=center"},
        {K::Label, "lblNote1", -1, "", 1500, 330, 8400, 255,
         "Press \"Submit\" to Save Details && then \"Add  more center details\" or \"Proceed to Next Step\"",
         B + ";align=center"},
        {K::TextBox, "txtSrNo", -1, "", 0, 0, 100, 315, "", "visible=0"},
        {K::TextBox, "txtPathToIE", -1, "", 0, 0, 100, 315, "", "visible=0"},
        {K::PictureBox, "Picture1", -1, "", 0, 660, 11535, 9600, "", Y},
    };
    annexures::addHeadingPanels(plan);
    // Frame1 has index 2 here, and its children name it as "Frame1(2)" in the parent field. An
    // empty parent, as for Picture1, puts a control on the form itself.
    plan.insert(plan.end(), {
        {K::Frame, "Frame1", 2, "Picture1", 120, 2280, 11295, 7200, "", Y},
        {K::Label, "lblSubscSchemesDetails", -1, "Frame1(2)", 120, 150, 11055, 255,
         "Name and addresses of the distribution / sale centers where the publication is ", B},
        {K::Label, "lblSubscSchemesDetails1", -1, "Frame1(2)", 120, 420, 11055, 255,
         "normally distributed / sold to sub-agents / hawkers in the town / city where", B},
        {K::Label, "Label1", -1, "Frame1(2)", 120, 690, 11055, 255,
         "where the publication is printed from (applicable in case of Newspapers):", B},
        {K::Label, "lblNames", -1, "Frame1(2)", 600, 1050, 2850, 240, "Name of the ", B},
        {K::Label, "lblNames1", -1, "Frame1(2)", 600, 1290, 2850, 240, "distribution / sale center", B},
        {K::Label, "lblAddresses1", -1, "Frame1(2)", 3510, 1050, 3300, 240, "Address of the  ", B},
        {K::Label, "lblAddresses2", -1, "Frame1(2)", 3510, 1290, 3300, 240, "distribution / sale center", B},
        {K::Label, "lblAddresses3", -1, "Frame1(2)", 3510, 1530, 3300, 240, "Landmarks (if any) ", B},
        {K::Label, "lblCopies1", -1, "Frame1(2)", 6870, 1050, 1650, 240, "Approx. (average)", B},
        {K::Label, "lblCopies2", -1, "Frame1(2)", 6870, 1290, 1650, 240, "number of", B},
        {K::Label, "lblCopies3", -1, "Frame1(2)", 6870, 1530, 1650, 240, "copies supplied", B},
    });
    // Row i stands at 1860 + 390 * i, so the tenth is at 5370. The loop leaves top at 5760, from
    // which the note (5820) and Submit (6240, ending at 6660) are placed inside the 7200-high
    // frame.
    double top = 1860;
    // The ten rows match the loops over rows 0 to 9 that empty, count and write the centres; a
    // change of the number has to be made in all of them.
    for (int i = 0; i < 10; ++i, top += 390) {
        plan.push_back({K::TextBox, "txtName", i, "Frame1(2)", 600, top, 2850, 315, ""});
        plan.push_back({K::TextBox, "txtAddress", i, "Frame1(2)", 3510, top, 3300, 315, ""});
        plan.push_back({K::TextBox, "txtNoOfCopies", i, "Frame1(2)", 6870, top, 1650, 315, ""});
    }
    plan.push_back({K::Label, "Label7", -1, "Frame1(2)", 600, top + 60, 8000, 255,
                    "Add  separate sheet if more than 10 centres manually.", B});
    plan.push_back({K::CommandButton, "cmdSubmit", -1, "Frame1(2)", 3600, top + 480, 1800, 420, "Submit"});
    // The scroll buttons belong to the form, not to Picture1, so they stay in place while the
    // panels scroll. The letter after each ampersand is the ALT key named in lblNote.
    plan.push_back({K::CommandButton, "Command1", -1, "", 11040, 60, 495, 255, "&Top"});
    plan.push_back({K::CommandButton, "Command2", -1, "", 11040, 390, 495, 255, "&Bott"});
    plan.push_back({K::CommandButton, "Command3", -1, "", 60, 60, 495, 255, "&Left"});
    plan.push_back({K::CommandButton, "Command4", -1, "", 600, 60, 570, 255, "&Right"});
    build(plan);
    return true;
}

}  // namespace forms
