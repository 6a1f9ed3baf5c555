// The screen plan of the distribution centres: the organisation, the return
// header and the twelve rows in three panels of Picture1, the scroll buttons
// and note outside them.
#include "forms/closing/frmDistributionCenter.h"

#include "forms/closing/closing_layout.h"
#include "forms/common/postal_address.h"

namespace forms {

namespace {

using K = ui::Kind;

// Describes the form's controls as data and creates them from it. buildPlan() runs while the
// form's members are still being initialised and passes four sets of specs to build(): two from
// the closing layout helpers and the two tables here. A spec gives kind, name, index, parent,
// left, top, width, height and caption, then an optional style string such as those below, with
// settings parted by semicolons. The constructor afterwards finds the controls by these names and
// indexes, so both sides must agree.
constexpr const char* Y = "back=#FFFFC0";
constexpr const char* B = "back=#FFFFC0;bold=1";
constexpr const char* Multi = "multiLine=1";
constexpr const char* Hidden = "visible=0";

// Controls outside an array have index -1; the panel is Frame1 at index 2, so its children name
// Frame1(2) as their parent. Row i has its top at 3000 + 600 * i: row 0 at 3000, row 11 at 9600. A
// height of 495 leaves 105 between rows, and row 11 ends at 10095, above the Submit button at
// 10320. An added row would need that button moved and the constructor's count of 12 raised.
const ui::ControlSpec plan[] = {
    {K::Frame, "Frame1", 2, "Picture1", 120, 2280, 11295, 11200, "", Y},
    {K::Label, "lblSubscSchemesDetails", -1, "Frame1(2)", 120, 150, 11055, 255,
     "Name and addresses of the distribution / sale centers where the publication is ", B},
    {K::Label, "lblSubscSchemesDetails1", -1, "Frame1(2)", 120, 420, 11055, 255,
     "normally distributed / sold to sub-agents / hawkers in the town / city where", B},
    {K::Label, "Label1", -1, "Frame1(2)", 120, 690, 11055, 255, "the publication is printed from", B},
    {K::Label, "lblNames", -1, "Frame1(2)", 360, 1200, 3200, 255, "Name of the ", B},
    {K::Label, "lblNames1", -1, "Frame1(2)", 360, 1470, 3200, 255, "distribution / sale center", B},
    {K::Label, "lblAddresses1", -1, "Frame1(2)", 3660, 1200, 5000, 255, "Address of the  ", B},
    {K::Label, "lblAddresses2", -1, "Frame1(2)", 3660, 1470, 5000, 255, "distribution / sale center", B},
    {K::Label, "lblAddresses3", -1, "Frame1(2)", 3660, 1740, 5000, 255, "Landmarks (if any) ", B},
    {K::Label, "lblCopies1", -1, "Frame1(2)", 8760, 1200, 1800, 255, "Approx. (average)", B},
    {K::Label, "lblCopies2", -1, "Frame1(2)", 8760, 1470, 1800, 255, "number of", B},
    {K::Label, "lblCopies3", -1, "Frame1(2)", 8760, 1740, 1800, 255, "copies supplied", B},
    {K::TextBox, "txtName", 0, "Frame1(2)", 360, 3000, 3200, 495, "", Multi},
    {K::TextBox, "txtAddress", 0, "Frame1(2)", 3660, 3000, 5000, 495, "", Multi},
    {K::TextBox, "txtNoOfCopies", 0, "Frame1(2)", 8760, 3000, 1800, 495, ""},
    {K::TextBox, "txtName", 1, "Frame1(2)", 360, 3600, 3200, 495, "", Multi},
    {K::TextBox, "txtAddress", 1, "Frame1(2)", 3660, 3600, 5000, 495, "", Multi},
    {K::TextBox, "txtNoOfCopies", 1, "Frame1(2)", 8760, 3600, 1800, 495, ""},
    {K::TextBox, "txtName", 2, "Frame1(2)", 360, 4200, 3200, 495, "", Multi},
    {K::TextBox, "txtAddress", 2, "Frame1(2)", 3660, 4200, 5000, 495, "", Multi},
    {K::TextBox, "txtNoOfCopies", 2, "Frame1(2)", 8760, 4200, 1800, 495, ""},
    {K::TextBox, "txtName", 3, "Frame1(2)", 360, 4800, 3200, 495, "", Multi},
    {K::TextBox, "txtAddress", 3, "Frame1(2)", 3660, 4800, 5000, 495, "", Multi},
    {K::TextBox, "txtNoOfCopies", 3, "Frame1(2)", 8760, 4800, 1800, 495, ""},
    {K::TextBox, "txtName", 4, "Frame1(2)", 360, 5400, 3200, 495, "", Multi},
    {K::TextBox, "txtAddress", 4, "Frame1(2)", 3660, 5400, 5000, 495, "", Multi},
    {K::TextBox, "txtNoOfCopies", 4, "Frame1(2)", 8760, 5400, 1800, 495, ""},
    {K::TextBox, "txtName", 5, "Frame1(2)", 360, 6000, 3200, 495, "", Multi},
    {K::TextBox, "txtAddress", 5, "Frame1(2)", 3660, 6000, 5000, 495, "", Multi},
    {K::TextBox, "txtNoOfCopies", 5, "Frame1(2)", 8760, 6000, 1800, 495, ""},
    {K::TextBox, "txtName", 6, "Frame1(2)", 360, 6600, 3200, 495, "", Multi},
    {K::TextBox, "txtAddress", 6, "Frame1(2)", 3660, 6600, 5000, 495, "", Multi},
    {K::TextBox, "txtNoOfCopies", 6, "Frame1(2)", 8760, 6600, 1800, 495, ""},
    {K::TextBox, "txtName", 7, "Frame1(2)", 360, 7200, 3200, 495, "", Multi},
    {K::TextBox, "txtAddress", 7, "Frame1(2)", 3660, 7200, 5000, 495, "", Multi},
    {K::TextBox, "txtNoOfCopies", 7, "Frame1(2)", 8760, 7200, 1800, 495, ""},
    {K::TextBox, "txtName", 8, "Frame1(2)", 360, 7800, 3200, 495, "", Multi},
    {K::TextBox, "txtAddress", 8, "Frame1(2)", 3660, 7800, 5000, 495, "", Multi},
    {K::TextBox, "txtNoOfCopies", 8, "Frame1(2)", 8760, 7800, 1800, 495, ""},
    {K::TextBox, "txtName", 9, "Frame1(2)", 360, 8400, 3200, 495, "", Multi},
    {K::TextBox, "txtAddress", 9, "Frame1(2)", 3660, 8400, 5000, 495, "", Multi},
    {K::TextBox, "txtNoOfCopies", 9, "Frame1(2)", 8760, 8400, 1800, 495, ""},
    {K::TextBox, "txtName", 10, "Frame1(2)", 360, 9000, 3200, 495, "", Multi},
    {K::TextBox, "txtAddress", 10, "Frame1(2)", 3660, 9000, 5000, 495, "", Multi},
    {K::TextBox, "txtNoOfCopies", 10, "Frame1(2)", 8760, 9000, 1800, 495, ""},
    {K::TextBox, "txtName", 11, "Frame1(2)", 360, 9600, 3200, 495, "", Multi},
    {K::TextBox, "txtAddress", 11, "Frame1(2)", 3660, 9600, 5000, 495, "", Multi},
    {K::TextBox, "txtNoOfCopies", 11, "Frame1(2)", 8760, 9600, 1800, 495, ""},
    {K::CommandButton, "cmdSubmit", -1, "Frame1(2)", 4800, 10320, 1200, 375, "Submit"},

};

// Created with visible=0, so they can be found by name without appearing. Their tops are 400
// apart, from 2000 to 3200, and none is taller than 315, so they would not overlap if shown.
const ui::ControlSpec hidden[] = {
    {K::Label, "lblNote1", -1, "", 11640, 2000, 700, 255, "", Hidden},
    {K::TextBox, "txtSrNo", -1, "", 11640, 2400, 700, 315, "", Hidden},
    {K::TextBox, "txtPathToIE", -1, "", 11640, 2800, 700, 315, "", Hidden},
    {K::Label, "lblAddAud", -1, "", 11640, 3200, 700, 255, "", Hidden},
};

}  // namespace

// Called from the constructor's initialiser list, so it may use the base form but not the label
// references, the box pointers or unsaved_, which are set later. The returned bool carries no
// outcome; it gives planBuilt_ a value, and that member's place fixes when the call happens.
bool frmDistributionCenter::buildPlan() {
    // Picture1, the parent of Frame1(2), is in neither table here, so it has to come from the
    // closing specs; the header panels are built before the table that hangs from it.
    build(closing::headerPanels());
    build(plan);
    build(closing::scrollButtons());
    build(hidden);
    // Label3 is not in the tables above either, so this lookup has to wait until the closing specs
    // are built.
    control<ui::Label>("Label3").setCaption(common::postalAddressOneLine());
    return true;
}

}  // namespace forms
