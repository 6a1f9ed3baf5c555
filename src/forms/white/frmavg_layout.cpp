// The screen plan of the average White Form: eight panels Frame1(0) … Frame1(7)
// that scroll together, the four scroll buttons outside them, and the hidden
// working controls. Control order is the order of the partial-save files.
#include "forms/white/frmavg.h"

namespace forms {

namespace {

using ui::Kind;

// The style string shared by captions, value labels and plain panels. A row has a single style
// slot and the strings are not joined, so a control that needs more than white repeats the colour
// in its own string, as Frame1(3) does with "back=#FFFFFF;enabled=0". A new colour set here alone
// would leave those rows white.
constexpr const char* W = "back=#FFFFFF";
// For the State, District and Town captions over the publication town's values. It carries the
// white background itself, because a row that uses it has no slot left for W.
constexpr const char* Heading = "back=#FFFFFF;font=Arial;size=12;bold=1";
// Sets the font only, so the button keeps its default colour. cmdSectionII and cmdFinalSubmit show
// the same font but write it out, since their string must also hold enabled=0; a change of font
// has to be made in those two rows as well.
constexpr const char* BigButton = "font=Arial;size=12;bold=1";

// Each row gives kind, name, index (-1 outside an array), parent, left, top, width, height, text
// and an optional style. A child's position counts from its panel: lblCertNum ends at 2400 + 2235
// = 4635, inside Frame1(1)'s width of 4695. Each panel stands before the rows that name it as
// parent. Panels 3, 4 and 7 and five buttons start disabled; cmdAddSec2 is disabled by itself and
// through its panel, so both must be enabled. Grids start with rows=2, row 0 for headings and one
// empty row: createPDF then finds no towns, as its loop ends at rows() - 2 = 0.
const ui::ControlSpec plan[] = {
    // Heading.
    {Kind::Frame, "Frame1", 0, "", 3360, 0, 6015, 1455, "", W},
    {Kind::Label, "Label2", -1, "Frame1(0)", 120, 60, 5775, 360, "Velmora",
     "back=#FFFFFF;fore=#0000FF;font=Times New Roman;size=14.25;align=center"},
    {Kind::Label, "Label3", -1, "Frame1(0)", 120, 420, 5775, 240,
     "Details of Distribution and Territorial  Breakdown of Circulation", "back=#FFFFFF;fore=#0000FF;align=center"},
    {Kind::Label, "Label4", -1, "Frame1(0)", 120, 660, 5775, 240,
     "CAUTION: DO NOT CLOSE THIS WINDOW UNTIL YOU FINISH THE ENTRY",
     "back=#FFFFFF;fore=#FF0000;align=center;size=7.5"},
    {Kind::Label, "Label5", -1, "Frame1(0)", 120, 900, 5775, 210,
     "Enter the Average Area Breakdown for the Selected Edition", "back=#FFFFFF;align=center"},
    {Kind::Label, "Label19", -1, "Frame1(0)", 120, 1110, 5775, 330, "Section I",
     "back=#FFFFFF;font=Arial;size=14.25;bold=1;align=center"},

    // Edition Detail.
    {Kind::Frame, "Frame1", 1, "", 1560, 1440, 4695, 2175, "Edition Detail", W},
    // The values take the room the captions leave: a total keeps every digit.
    {Kind::Label, "Label6", -1, "Frame1(1)", 120, 330, 2220, 255, "Certificate Number:", W},
    {Kind::Label, "lblCertNum", -1, "Frame1(1)", 2400, 330, 2235, 255, "", W},
    {Kind::Label, "Label7", -1, "Frame1(1)", 120, 690, 2220, 255, "Name of Publication:", W},
    {Kind::Label, "lblPubName", -1, "Frame1(1)", 2400, 690, 2235, 255, "", W},
    {Kind::Label, "Label8", -1, "Frame1(1)", 120, 1050, 2220, 255, "Average Net Paid Circulation:", W},
    {Kind::Label, "lblavgpdcir", -1, "Frame1(1)", 2400, 1050, 2235, 255, "0", W},
    {Kind::Label, "Label9", -1, "Frame1(1)", 120, 1410, 2220, 255, "Audit Period:", W},
    {Kind::Label, "lblauditperiod", -1, "Frame1(1)", 2400, 1410, 2235, 255, "", W},
    {Kind::Label, "Label10", -1, "Frame1(1)", 120, 1770, 2220, 255, "Number of Publishing days:", W},
    {Kind::TextBox, "txtpubdays", -1, "Frame1(1)", 2400, 1740, 735, 285, "", "maxLength=3"},

    // In the Town of Publication.
    {Kind::Frame, "Frame1", 2, "", 6480, 1440, 5175, 2175, "In the Town of Publication", W},
    {Kind::Label, "Label11", -1, "Frame1(2)", 120, 300, 1575, 300, "State", Heading},
    {Kind::Label, "Label12", -1, "Frame1(2)", 1800, 300, 1575, 300, "District", Heading},
    {Kind::Label, "Label13", -1, "Frame1(2)", 3480, 300, 1575, 300, "Town", Heading},
    {Kind::Label, "lblStateName", -1, "Frame1(2)", 120, 660, 1575, 255, "", W},
    {Kind::Label, "lblDistrictName", -1, "Frame1(2)", 1800, 660, 1575, 255, "", W},
    {Kind::Label, "lblTownName", -1, "Frame1(2)", 3480, 660, 1575, 255, "", W},
    {Kind::Label, "Label14", -1, "Frame1(2)", 120, 1080, 2775, 255, "Average Circulation For Town:", W},
    {Kind::TextBox, "txtAvgCircForPubTown", -1, "Frame1(2)", 2940, 1050, 1005, 285, ""},
    {Kind::CommandButton, "cmdEditForTown", -1, "Frame1(2)", 4020, 1020, 1035, 345, "Edit", "enabled=0"},
    {Kind::Label, "Label15", -1, "Frame1(2)", 120, 1470, 2775, 255, "Average Circulation For State:", W},
    {Kind::TextBox, "txtAvgCircForState", -1, "Frame1(2)", 2940, 1440, 1005, 285, ""},
    {Kind::CommandButton, "cmdEditForState", -1, "Frame1(2)", 4020, 1410, 1035, 345, "Edit", "enabled=0"},
    {Kind::CommandButton, "cmdTownOfPubSubmit", -1, "Frame1(2)", 2940, 1800, 1005, 330, "Submit"},

    // In Other States.
    {Kind::Frame, "Frame1", 3, "", 1560, 3840, 4695, 1695, "In Other States", "back=#FFFFFF;enabled=0"},
    {Kind::Label, "Label16", -1, "Frame1(3)", 120, 330, 1740, 255, "Select a Zone", W},
    {Kind::ComboBox, "cmbSelectZone", -1, "Frame1(3)", 1920, 285, 2640, 315, "", "style=2"},
    {Kind::Label, "Label17", -1, "Frame1(3)", 120, 750, 1740, 255, "Select a State", W},
    {Kind::ComboBox, "cmbSelectState", -1, "Frame1(3)", 1920, 705, 2640, 315, "", "style=2"},
    {Kind::Label, "Label18", -1, "Frame1(3)", 120, 1170, 1740, 255, "Average Circulation:", W},
    {Kind::TextBox, "txtAvgCircForOtherStates", -1, "Frame1(3)", 1920, 1140, 1215, 285, ""},
    {Kind::CommandButton, "cmdSubmitForOtherStates", -1, "Frame1(3)", 3240, 1110, 1320, 345, "&Add"},

    // The other states' grid.
    {Kind::Frame, "Frame1", 4, "", 6480, 3840, 5295, 1695, "", "back=#FFFFFF;enabled=0"},
    {Kind::Grid, "MSFlexGrid1", -1, "Frame1(4)", 120, 180, 4260, 1395, "", "rows=2;cols=3;fixedCols=0"},
    {Kind::CommandButton, "cmdDelete", -1, "Frame1(4)", 4455, 180, 735, 375, "&Delete"},
    {Kind::CommandButton, "cmdEdit", -1, "Frame1(4)", 4455, 660, 735, 375, "&Edit"},
    {Kind::TextBox, "txtForEdit", -1, "Frame1(4)", 4455, 1140, 735, 285, "0", "visible=0"},

    // The Section II button and the total.
    {Kind::Frame, "Frame1", 5, "", 3480, 5640, 6735, 495, "", "back=#FFFFFF;border=0"},
    {Kind::CommandButton, "cmdSectionII", -1, "Frame1(5)", 2100, 60, 1935, 375, "Section II",
     "enabled=0;font=Arial;size=12;bold=1"},
    {Kind::Label, "lblTotal", -1, "Frame1(5)", 4215, 120, 2460, 255, "0", W},

    // District total and the form's buttons.
    {Kind::Frame, "Frame1", 6, "", 9840, 6120, 1815, 2415, "", W},
    {Kind::Label, "lblDistrictTotal", -1, "Frame1(6)", 120, 240, 1575, 255, "District Total",
     "back=#FFFFFF;fore=#0000FF;underline=1;align=center"},
    {Kind::CommandButton, "cmdPartialSave", -1, "Frame1(6)", 45, 660, 1725, 435, "&Partial Save", BigButton},
    {Kind::CommandButton, "cmdFinalSubmit", -1, "Frame1(6)", 45, 1200, 1725, 435, "&Final Submit",
     "enabled=0;font=Arial;size=12;bold=1"},
    {Kind::CommandButton, "cmdClearAll", -1, "Frame1(6)", 45, 1740, 1725, 435, "Clear All", BigButton},

    // Section II.
    {Kind::Frame, "Frame1", 7, "", 240, 6120, 9615, 4455, "", "back=#FFFFFF;enabled=0"},
    {Kind::Label, "Label20", -1, "Frame1(7)", 120, 285, 555, 255, "State", W},
    {Kind::ComboBox, "cmbSec2State", -1, "Frame1(7)", 720, 240, 2400, 315, "", "style=2"},
    {Kind::Label, "Label21", -1, "Frame1(7)", 3240, 285, 675, 255, "District", W},
    {Kind::ComboBox, "cmbSec2District", -1, "Frame1(7)", 3960, 240, 2400, 315, "", "style=2"},
    {Kind::Label, "Label22", -1, "Frame1(7)", 6480, 285, 555, 255, "Town", W},
    {Kind::ComboBox, "cmbSec2Town", -1, "Frame1(7)", 7080, 240, 2400, 315, "", "style=2"},
    {Kind::Label, "Label23", -1, "Frame1(7)", 120, 705, 1695, 255, "Average Circulation:", W},
    {Kind::TextBox, "txtSec2AvgCirc", -1, "Frame1(7)", 1860, 675, 1215, 285, ""},
    {Kind::CommandButton, "cmdAddSec2", -1, "Frame1(7)", 3240, 645, 1095, 345, "&Add", "enabled=0"},
    {Kind::Grid, "MSFlexGrid3", -1, "Frame1(7)", 120, 1140, 5655, 1215, "", "rows=2;cols=4;fixedCols=0"},
    {Kind::Grid, "MSFlexGrid2", -1, "Frame1(7)", 120, 2460, 6135, 1875, "", "rows=2;cols=4;fixedCols=0"},
    {Kind::CommandButton, "cmdDelSec2", -1, "Frame1(7)", 6480, 2460, 1095, 375, "&Delete"},
    {Kind::CommandButton, "cmdEditSec2", -1, "Frame1(7)", 6480, 2940, 1095, 375, "&Edit"},
    {Kind::TextBox, "txtEditSec2", -1, "Frame1(7)", 6480, 3420, 1095, 285, "0", "visible=0"},

    // Scroll buttons: outside the panels, never moved.
    {Kind::CommandButton, "Command4", -1, "", 0, 0, 615, 255, "Right"},
    {Kind::CommandButton, "Command3", -1, "", 0, 360, 615, 255, "Left"},
    {Kind::CommandButton, "Command1", -1, "", 11160, 0, 615, 255, "Up"},
    {Kind::CommandButton, "Command2", -1, "", 11160, 360, 615, 255, "Down"},
    {Kind::ScrollBar, "VScroll1", -1, "", 11880, 840, 255, 5295, "", "max=7000;smallChange=100;largeChange=200"},

    // Hidden working controls.
    {Kind::TextBox, "txtArrNum", -1, "", 0, 840, 615, 285, "", "visible=0"},
    {Kind::TextBox, "txtPathToIE", -1, "", 0, 1200, 615, 285, "", "visible=0"},
    {Kind::TextBox, "txtGlobalFilePath", -1, "", 0, 1560, 615, 285, "", "visible=0"},
    {Kind::TextBox, "txtForNetPdCirc", -1, "", 0, 1920, 615, 285, "0", "visible=0"},
    {Kind::TextBox, "txtForSec2Edit", -1, "", 0, 2280, 615, 285, "0", "visible=0"},
    {Kind::ComboBox, "cmbForZone", -1, "", 0, 2640, 615, 315, "", "visible=0;style=2"},
    {Kind::TextBox, "txtFileName", -1, "", 0, 3000, 615, 285, "", "visible=0"},
    {Kind::TextBox, "txtRowKept", -1, "", 0, 3360, 615, 285, "", "visible=0"},
};

}  // namespace

// Returns a value so that the call can initialise planBuilt_, the first member of the class.
// Members are initialised in the order they are declared, whatever order the constructor lists
// them in, so the controls exist by the time references such as lblCertNum are bound to them.
// Moving planBuilt_ below those references would bind them before there is anything to find. The
// base classes are complete by then, but the form's other members are not, so nothing here may
// read or set intRestored_, openedBase_ or the like.
bool frmavg::buildPlan() {
    // Hands over the whole array with no separate count, so a row added to the plan needs no
    // change here. A control that the class holds by reference needs its row in the plan as well
    // as its member in the header, under the same name; purely decorative ones such as Label2 have
    // only the row.
    build(plan);
    // A constant that carries no verdict on the build: true means only that the call above came
    // back. A failure in it could reach the constructor only as an exception, so testing
    // planBuilt_ later would tell nothing.
    return true;
}

}  // namespace forms
