// The screen plan of the annexure to the incoming certificate: three panels in
// Picture1 that scroll together (the organisation, the return header, the
// annexure itself), the scroll buttons and note outside them, and the hidden
// controls that take part in the partial-save set.
#include "forms/closing/frmYellow3.h"

#include "forms/closing/closing_layout.h"
#include "forms/common/postal_address.h"

namespace forms {

namespace {

using K = ui::Kind;

// Creates the form's controls by running four sets of specs through build in a fixed order. The
// shared header panels come first, because they supply the container that the main table names;
// the annexure panel, the scroll buttons and the hidden controls follow. When they exist, one
// shared label gets its caption at run time. The constructor then looks up controls by name in
// what was built here, so a name changed in a table has to be changed there too.
constexpr const char* Y = "back=#FFFFC0";
constexpr const char* B = "back=#FFFFC0;bold=1";
// Given to the boxes that are taller than one line, 495 or 615 against the usual 315.
constexpr const char* Multi = "multiLine=1";
constexpr const char* Hidden = "visible=0";

// Frame1(2) stands first because the other entries name it as container, and their positions count
// from its top left corner. Its height of 11200 leaves 145 below the lowest controls, the buttons
// that end at 10680 + 375 = 11055, so a row added at the bottom needs a taller frame. The grid
// starts with one fixed heading row and two empty rows, which cmdAdd_Click counts on. The captions
// of lblName, lblAddress1 and lblTelephone are also read at Submit, to name the box a typed press
// still lacks.
const ui::ControlSpec plan[] = {
    {K::Frame, "Frame1", 2, "Picture1", 120, 2280, 11295, 11200, "", Y},
    {K::Label, "lblIncomingCertificate", -1, "Frame1(2)", 120, 150, 11055, 255, "Annexure to Incoming Certificate",
     "back=#FFFFC0;bold=1;align=center"},
    {K::Label, "Label13", -1, "Frame1(2)", 120, 480, 11055, 255,
     "Please carry the entier upper block as in Auditors certificate giving details about the certificate number, "
     "edition etc.",
     Y},
    {K::Label, "lblNameAndAddress", -1, "Frame1(2)", 120, 840, 6000, 255,
     "a) Name and Address of the Printing Press/s :", B},
    {K::Label, "lblName", -1, "Frame1(2)", 360, 1200, 2640, 255, "Name of the Printing Press :", Y},
    {K::TextBox, "txtName", -1, "Frame1(2)", 3060, 1170, 5000, 315, ""},
    {K::Label, "lblAddress1", -1, "Frame1(2)", 360, 1590, 2640, 255, "Address :", Y},
    {K::TextBox, "txtAddress1", -1, "Frame1(2)", 3060, 1560, 5000, 615, "", Multi},
    {K::Label, "Label1", -1, "Frame1(2)", 360, 2280, 2640, 255, "Address2 of the Printing Press :",
     "back=#FFFFC0;visible=0"},
    {K::TextBox, "txtAddress2", -1, "Frame1(2)", 3060, 2250, 5000, 615, "", Multi},
    {K::Label, "lblTelephone", -1, "Frame1(2)", 360, 2970, 2640, 255, "Telephone :", Y},
    {K::TextBox, "txtTelephone", -1, "Frame1(2)", 3060, 2940, 2200, 315, ""},
    {K::Label, "lblFax", -1, "Frame1(2)", 5400, 2970, 600, 255, "Fax :", Y},
    {K::TextBox, "txtFax", -1, "Frame1(2)", 6060, 2940, 2000, 315, ""},
    {K::Label, "lblClickToAdd", -1, "Frame1(2)", 360, 3360, 7700, 255,
     "(click \"Add\" to add printing press name && address)", Y},
    {K::Label, "Label7", -1, "Frame1(2)", 360, 3630, 7700, 255,
     "(To delete, highlight the entry in the table below and then click on \"Delete\")", Y},
    {K::CommandButton, "cmdAdd", -1, "Frame1(2)", 8280, 1170, 1100, 375, "&Add"},
    {K::CommandButton, "cmdDelete", -1, "Frame1(2)", 8280, 1620, 1100, 375, "&Delete"},
    {K::Grid, "MSFlexGrid1", -1, "Frame1(2)", 360, 3960, 10575, 1800, "", "rows=3;cols=5;fixedRows=1;fixedCols=0"},
    {K::Label, "lblNormalPrintingSchedule", -1, "Frame1(2)", 120, 5940, 6000, 255, "b) Normal Printing Schedule :",
     B},
    {K::Label, "lblSpecify", -1, "Frame1(2)", 360, 6240, 8000, 255,
     "Please Specify the normal printing schedule of your publication", Y},
    {K::Label, "lblDailies", -1, "Frame1(2)", 360, 6570, 4000, 255, "In case of Newspapers :", B},
    {K::Label, "lblNormalStartTime", -1, "Frame1(2)", 600, 6900, 2900, 255, "(i) Normal Start Time :  ", Y},
    {K::TextBox, "txtNSt", -1, "Frame1(2)", 3560, 6870, 1800, 315, ""},
    {K::Label, "lblNormalCompletionTime", -1, "Frame1(2)", 5600, 6900, 2900, 255, "(ii) Normal Completion Time :",
     Y},
    {K::TextBox, "txtNCt", -1, "Frame1(2)", 8560, 6870, 1800, 315, ""},
    {K::Label, "lblWFM", -1, "Frame1(2)", 360, 7290, 4000, 255, "In case of magazines ", B},
    {K::Label, "lblDatesForPrinting", -1, "Frame1(2)", 600, 7620, 5700, 255,
     "(i) Date/s on which publication is normally sent for printing : ", Y},
    {K::TextBox, "txtDatesForPrinting", -1, "Frame1(2)", 6360, 7590, 4000, 315, ""},
    {K::Label, "lblScheduleForPrinting", -1, "Frame1(2)", 600, 8010, 5700, 255, "(ii) Normal Printing Schedule :",
     Y},
    {K::TextBox, "txtScheduleForPrinting", -1, "Frame1(2)", 6360, 7980, 4000, 315, ""},
    {K::Label, "MechanicalDetails", -1, "Frame1(2)", 120, 8460, 6000, 255, "c) Mechanical Details : ", B},
    {K::Label, "lblSizeOfPage", -1, "Frame1(2)", 360, 8820, 3000, 255, "Size Of the Page :", Y},
    {K::TextBox, "txtSizeOfPage", -1, "Frame1(2)", 3420, 8790, 2400, 315, ""},
    {K::Label, "lblNumberOfPages", -1, "Frame1(2)", 6000, 8820, 2000, 255, "Number Of Pages :", Y},
    {K::TextBox, "txtNumberOfPages", -1, "Frame1(2)", 8060, 8790, 1400, 315, ""},
    {K::Label, "lblNewprintUsed", -1, "Frame1(2)", 360, 9210, 3000, 255, "Make of Newprint used :", Y},
    {K::TextBox, "txtNewprintUsed", -1, "Frame1(2)", 3420, 9180, 6040, 495, "", Multi},
    {K::Label, "lblMakePrintingMachines", -1, "Frame1(2)", 360, 9780, 3000, 255, "Make of the Printing Machine/s :",
     Y},
    {K::TextBox, "txtMakePrintingMachines", -1, "Frame1(2)", 3420, 9750, 6040, 495, "", Multi},
    {K::Label, "lblPrintingCapacity", -1, "Frame1(2)", 360, 10350, 3000, 255, "Printing Capacity :", Y},
    {K::TextBox, "txtPrintingCapacity", -1, "Frame1(2)", 3420, 10320, 1800, 315, ""},
    {K::Label, "lblNOCPerHour", -1, "Frame1(2)", 5280, 10350, 3200, 255, "(No. of copies printed per hour) ", Y},
    {K::Label, "lblNumPrintingUnits", -1, "Frame1(2)", 360, 10740, 3000, 255, "Number of Printing Units : ", Y},
    {K::TextBox, "txtNumPrintingUnits", -1, "Frame1(2)", 3420, 10710, 1800, 315, ""},
    {K::CommandButton, "cmdPartialSave", -1, "Frame1(2)", 7000, 10680, 1455, 375, "Partial Save"},
    {K::CommandButton, "cmdSubmit", -1, "Frame1(2)", 8560, 10680, 1200, 375, "Submit"},

};

// These have no container and start at 11640, to the right of the panels, which end at 120 + 11295
// = 11415. They stay in the plan although the member cannot see them: the saved set includes them,
// and the constructor binds txtPathToIE by name. dtpNormalStartTime and dtpNormalCTime carry an
// array index, 0 and 1, while dtpNormalCompletionTime has none.
const ui::ControlSpec hidden[] = {
    {K::TextBox, "txtForCertNum", -1, "", 11640, 2000, 700, 315, "", Hidden},
    {K::TextBox, "txtEdition", -1, "", 11640, 2400, 700, 315, "", Hidden},
    {K::TextBox, "txtPathToIE", -1, "", 11640, 2800, 700, 315, "", Hidden},
    {K::TextBox, "normStTime", -1, "", 11640, 3200, 700, 315, "", Hidden},
    {K::TextBox, "normCompTime", -1, "", 11640, 3600, 700, 315, "", Hidden},
    {K::Label, "lblAddAud", -1, "", 11640, 4000, 700, 255, "", Hidden},
    {K::DatePicker, "dtpNormalStartTime", 0, "", 11640, 4400, 700, 315, "", Hidden},
    {K::DatePicker, "dtpNormalCTime", 1, "", 11640, 4800, 700, 315, "", Hidden},
    {K::DatePicker, "dtpNormalCompletionTime", -1, "", 11640, 5200, 700, 315, "", Hidden},
};

}  // namespace

// Runs inside the constructor's initialiser list as the value of planBuilt_. It returns a bool so
// that it can initialise that member ahead of the control references; the value itself is true
// whenever the method returns.
bool frmYellow3::buildPlan() {
    // Picture1, which holds Frame1(2), is in neither table of this file, and nor are the header
    // labels that the constructor binds. They come with these panels, so this call has to stay
    // ahead of build(plan).
    build(closing::headerPanels());
    build(plan);
    // Called without a place for the note, so the default applies, where frmYellow2 asks for
    // NotePlace::Beside.
    build(closing::scrollButtons());
    build(hidden);
    // Label3 belongs to the shared panels, not to the tables above, and can be looked up only
    // after they are built. Its text comes from a common function, so the address is kept in one
    // place for the forms that show it.
    control<ui::Label>("Label3").setCaption(common::postalAddressOneLine());
    return true;
}

}  // namespace forms
