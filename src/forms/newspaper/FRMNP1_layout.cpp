// The screen plan of page 1 of the newspaper certificate: the body panel Frame2
// with items 1 to 9 and the buttons, which VScroll1 moves up and down beneath
// the title and header panels fixed at the top.
#include "forms/newspaper/FRMNP1.h"

#include "forms/common/postal_address.h"

namespace forms {

namespace {

using K = ui::Kind;

// Describes the page's controls as a table and has buildPlan turn it into live ones. Each row
// gives kind, name, index, parent, left, top, width, height, caption and, where needed, one of the
// style texts below, written as key=value pairs parted by semicolons. The names are the link to
// the rest of the class: the constructor looks controls up by them and lbl_change composes some
// from item and row, so a renamed control must be renamed there too. Several controls share one
// place and rely on visibility to show one at a time.
constexpr const char* Panel = "back=#FFFFC0;border=0";
// For plain labels rather than text boxes; it repeats the panel's colour so that the labels blend
// into it.
constexpr const char* Text = "back=#FFFFC0";
// For item headings, month captions and the values filled in from outside, such as the certificate
// number.
constexpr const char* Bold = "back=#FFFFC0;bold=1";
// Marks the edition, the printing centre and the circulation label, three of the six captions that
// FileKey reads.
constexpr const char* BoldRed = "back=#FFFFC0;bold=1;fore=#FF0000";
// For the long notes under the headings. They need wordWrap together with a row height that has
// room for the lines: the note of item 8 is 420 high, that of item 7 only 225.
constexpr const char* Small = "back=#FFFFC0;size=7.5;wordWrap=1";
// For the month boxes of items 7 and 8, which the member types in. It sets no colour, so they keep
// the control's own.
constexpr const char* Figure = "align=right";
// For the calculated averages of item 9: labels with a white ground and a border, so they look
// like boxes but cannot be typed in.
constexpr const char* Result = "back=#FFFFFF;border=1;align=right";
// As Result, but for the three totals lbl_7_total, lbl_8_total and lbl_total.
constexpr const char* ResultBold = "back=#FFFFFF;border=1;align=right;bold=1";
// Hidden controls still do work: FileKey reads the caption of lblFreq, and ShowAuditorAddress
// writes firm and city to lblAddAud and lblCityAud. They must stay in the plan although the member
// does not see them.
constexpr const char* Hidden = "visible=0";

// The month columns of items 7 to 9: caption column, six months, total.
constexpr double C0 = 2640, CW = 1110, BW = 1050;
// Left edge of column n, with 0 to 5 for the months and 6 for the total. col(0) is 2640, col(5) is
// 2640 + 5 * 1110 = 8190 and col(6) is 9300. A box is 1050 wide, which leaves a gap of 60 to the
// next, and the total column ends at 10350, inside the 10575 of Frame2. Widening CW or BW has to
// keep that sum below the panel's width.
constexpr double col(int n) { return C0 + n * CW; }

// An index of -1 marks a control without one; the others are looked up with their index, as
// lblPublicationName with 6. An empty parent means the form itself, and "Frame1(0)" names an
// indexed panel. A panel stands before the rows that name it as parent, and positions inside it
// count from its own corner. Pairs on one spot are lbl_9_jan and txt_91 with the months after
// them, lbl_total and caltot9txt, and pb_next and wdaySubmit; the second of each starts hidden.
// Month captions here last only until lbl_change replaces them, or stay if volume.txt cannot be
// read.
const ui::ControlSpec plan[] = {
    // Body panel.
    {K::Frame, "Frame2", -1, "", 0, 2040, 10575, 14000, "", Panel},
    {K::Label, "Label10", -1, "Frame2", 120, 120, 2400, 240, "1. Publication", Bold},
    {K::Label, "lblPublicationName", 6, "Frame2", C0, 120, 7800, 240, "PUBNAME", Bold},
    {K::Label, "Label11", -1, "Frame2", 120, 510, 2400, 240, "RNI Registraration NO. :", Text},
    {K::TextBox, "txt_RNI", -1, "Frame2", C0, 480, 3000, 315, ""},
    {K::Label, "Label12", -1, "Frame2", 120, 900, 2400, 240, "Proprietors(s)", Text},
    {K::TextBox, "txt_address", -1, "Frame2", C0, 870, 7800, 315, ""},
    {K::Label, "Label13", -1, "Frame2", 120, 1290, 2400, 240, "Address ", Text},
    {K::TextBox, "txtAddress1", -1, "Frame2", C0, 1260, 7800, 675, "", "multiLine=1"},
    {K::Label, "Label14", -1, "Frame2", 120, 2070, 2400, 240, "2. Established", Bold},
    {K::TextBox, "txt_established", -1, "Frame2", C0, 2040, 900, 315, "", "maxLength=4"},
    {K::Label, "Label15", -1, "Frame2", 3840, 2070, 1200, 240, "Language :", Text},
    {K::Label, "lblLanguage", -1, "Frame2", 5100, 2070, 2400, 240, "English", Bold},
    {K::Label, "Label16", -1, "Frame2", 120, 2460, 2400, 240, "Frequency of Issue :", Text},
    {K::TextBox, "dispfreq", -1, "Frame2", C0, 2430, 2400, 315, ""},
    {K::Label, "lblCirculationSel", -1, "Frame2", 5160, 2460, 2400, 240, "circ", BoldRed},
    {K::Label, "lblFreq", -1, "Frame2", 7680, 2460, 1500, 240, "Label2", Hidden},
    {K::Label, "Label17", -1, "Frame2", 120, 2850, 2400, 240, "3. Cover Price", Bold},
    {K::Label, "Label18", -1, "Frame2", C0, 2850, 1200, 240, "Single Copy:", Text},
    {K::TextBox, "txt_single_copy", -1, "Frame2", 3900, 2820, 1500, 315, ""},
    {K::Label, "Label19", -1, "Frame2", 5640, 2850, 1260, 240, "Combo Copy :", Text},
    {K::TextBox, "txt_combo_copy", -1, "Frame2", 6960, 2820, 1500, 315, ""},
    {K::Label, "Label20", -1, "Frame2", 120, 3240, 2400, 240, "4. Published from :", Bold},
    {K::Label, "lbl_pub_form", -1, "Frame2", C0, 3240, 3600, 240, "Published", Bold},
    {K::Label, "lbl_printedat", -1, "Frame2", 6360, 3240, 3600, 240, "Label2", Bold},
    {K::Label, "Label21", -1, "Frame2", 120, 3630, 2400, 480, "5. Name and Address of :        approved auditors.",
     "back=#FFFFC0;bold=1;wordWrap=1"},
    {K::ComboBox, "cmbPrinterName", -1, "Frame2", C0, 3600, 6000, 315, "", "style=2"},
    {K::Label, "txtPrinterAdd", -1, "Frame2", C0, 4020, 7800, 480, "", "back=#FFFFFF;border=1;wordWrap=1"},
    {K::Label, "lblAddAud", -1, "Frame2", 8760, 3630, 1200, 240, "", Hidden},
    {K::Label, "lblCityAud", -1, "Frame2", 8760, 3630, 1200, 240, "lblCityAud", Hidden},
    {K::Label, "Label22", -1, "Frame2", 120, 4620, 10335, 480,
     "In case of increase or decrease in circulation of +/- 10% either during the audit period or as  compared to "
     "the previous audit period publishers to provide detailed reasoning for such increase or decrease",
     "back=#FFFFC0;wordWrap=1"},
    {K::Label, "Label23", -1, "Frame2", 120, 5220, 2400, 240, "6. Publisher's Remark :", Bold},
    {K::TextBox, "Txt_remark", -1, "Frame2", C0, 5190, 7800, 615, "", "multiLine=1"},

    // Item 7.
    {K::Label, "Label24", -1, "Frame2", 120, 6000, 10335, 240, "7. Total Monthly     Qualifying  Circulation", Bold},
    {K::Label, "Label25", -1, "Frame2", 120, 6240, 10335, 225,
     "(Please give figures for January-June and/or July-December as may be applicatble.)", Small},
    {K::Label, "lbl_7_1", -1, "Frame2", col(0), 6540, BW, 240, "Jan", Bold},
    {K::Label, "lbl_7_2", -1, "Frame2", col(1), 6540, BW, 240, "Feb", Bold},
    {K::Label, "lbl_7_3", -1, "Frame2", col(2), 6540, BW, 240, "Mar", Bold},
    {K::Label, "lbl_7_4", -1, "Frame2", col(3), 6540, BW, 240, "Apr", Bold},
    {K::Label, "lbl_7_5", -1, "Frame2", col(4), 6540, BW, 240, "May", Bold},
    {K::Label, "lbl_7_6", -1, "Frame2", col(5), 6540, BW, 240, "Jun", Bold},
    {K::Label, "Label26", -1, "Frame2", col(6), 6540, BW, 240, "Total", Bold},
    {K::TextBox, "txt_7_jan", -1, "Frame2", col(0), 6810, BW, 315, "", Figure},
    {K::TextBox, "txt_7_feb", -1, "Frame2", col(1), 6810, BW, 315, "", Figure},
    {K::TextBox, "txt_7_march", -1, "Frame2", col(2), 6810, BW, 315, "", Figure},
    {K::TextBox, "txt_7_april", -1, "Frame2", col(3), 6810, BW, 315, "", Figure},
    {K::TextBox, "txt_7_may", -1, "Frame2", col(4), 6810, BW, 315, "", Figure},
    {K::TextBox, "txt_7_june", -1, "Frame2", col(5), 6810, BW, 315, "", Figure},
    {K::Label, "lbl_7_total", -1, "Frame2", col(6), 6810, BW, 315, "0", ResultBold},

    // Item 8.
    {K::Label, "Label27", -1, "Frame2", 120, 7320, 10335, 240, "8. Number of publishing days", Bold},
    {K::Label, "Label28", -1, "Frame2", 120, 7560, 10335, 420,
     "(A Publishing day is a day on which the publication is normally published whether as a regular issue or a "
     "special issue. Special issues will be exclided only if they are IN ADDITION to the regular issues)",
     Small},
    {K::Label, "Label29", -1, "Frame2", 120, 8310, 2400, 240, "During Each Month", Text},
    {K::Label, "lbl_8_1", -1, "Frame2", col(0), 8040, BW, 240, "Label2", Bold},
    {K::Label, "lbl_8_2", -1, "Frame2", col(1), 8040, BW, 240, "Label2", Bold},
    {K::Label, "lbl_8_3", -1, "Frame2", col(2), 8040, BW, 240, "Label2", Bold},
    {K::Label, "lbl_8_4", -1, "Frame2", col(3), 8040, BW, 240, "Label2", Bold},
    {K::Label, "lbl_8_5", -1, "Frame2", col(4), 8040, BW, 240, "Label2", Bold},
    {K::Label, "lbl_8_6", -1, "Frame2", col(5), 8040, BW, 240, "Label2", Bold},
    {K::Label, "Label30", -1, "Frame2", col(6), 8040, BW, 240, "Total", Bold},
    {K::TextBox, "txt_8_jan", -1, "Frame2", col(0), 8280, BW, 315, "", Figure},
    {K::TextBox, "txt_8_feb", -1, "Frame2", col(1), 8280, BW, 315, "", Figure},
    {K::TextBox, "txt_8_march", -1, "Frame2", col(2), 8280, BW, 315, "", Figure},
    {K::TextBox, "txt_8_april", -1, "Frame2", col(3), 8280, BW, 315, "", Figure},
    {K::TextBox, "txt_8_may", -1, "Frame2", col(4), 8280, BW, 315, "", Figure},
    {K::TextBox, "txt_8_june", -1, "Frame2", col(5), 8280, BW, 315, "", Figure},
    {K::Label, "lbl_8_total", -1, "Frame2", col(6), 8280, BW, 315, "0", ResultBold},

    // Item 9.
    {K::Label, "Label31", -1, "Frame2", 120, 8820, 4800, 240, "9. Average Monthly Qualifying Circulation", Bold},
    {K::CommandButton, "pb_calculate", -1, "Frame2", 5160, 8760, 1800, 360, "Calculate Average"},
    {K::Label, "lbl_9_1", -1, "Frame2", col(0), 9240, BW, 240, "Jan", Bold},
    {K::Label, "lbl_9_2", -1, "Frame2", col(1), 9240, BW, 240, "Feb", Bold},
    {K::Label, "lbl_9_3", -1, "Frame2", col(2), 9240, BW, 240, "Mar", Bold},
    {K::Label, "lbl_9_4", -1, "Frame2", col(3), 9240, BW, 240, "Apr", Bold},
    {K::Label, "lbl_9_5", -1, "Frame2", col(4), 9240, BW, 240, "May", Bold},
    {K::Label, "lbl_9_6", -1, "Frame2", col(5), 9240, BW, 240, "Jun", Bold},
    {K::Label, "lbl_9_jan", -1, "Frame2", col(0), 9510, BW, 315, "0", Result},
    {K::Label, "lbl_9_feb", -1, "Frame2", col(1), 9510, BW, 315, "0", Result},
    {K::Label, "lbl_9_march", -1, "Frame2", col(2), 9510, BW, 315, "0", Result},
    {K::Label, "lbl_9_april", -1, "Frame2", col(3), 9510, BW, 315, "0", Result},
    {K::Label, "lbl_9_may", -1, "Frame2", col(4), 9510, BW, 315, "0", Result},
    {K::Label, "lbl_9_june", -1, "Frame2", col(5), 9510, BW, 315, "0", Result},
    {K::TextBox, "txt_91", -1, "Frame2", col(0), 9510, BW, 315, "", "align=right;visible=0"},
    {K::TextBox, "txt_92", -1, "Frame2", col(1), 9510, BW, 315, "", "align=right;visible=0"},
    {K::TextBox, "txt_93", -1, "Frame2", col(2), 9510, BW, 315, "", "align=right;visible=0"},
    {K::TextBox, "txt_94", -1, "Frame2", col(3), 9510, BW, 315, "", "align=right;visible=0"},
    {K::TextBox, "txt_95", -1, "Frame2", col(4), 9510, BW, 315, "", "align=right;visible=0"},
    {K::TextBox, "txt_96", -1, "Frame2", col(5), 9510, BW, 315, "", "align=right;visible=0"},
    {K::Label, "Label32", -1, "Frame2", 120, 10050, 4800, 240, "AVERAGE FOR THE PERIOD", Bold},
    {K::Label, "Label33", -1, "Frame2", 120, 10290, 5400, 240,
     "(Total of item No. 7 divided by total of item No. 8)", Text},
    {K::Label, "lbl_total", -1, "Frame2", col(6), 10050, BW, 315, "0", ResultBold},
    {K::TextBox, "caltot9txt", -1, "Frame2", col(6), 10050, BW, 315, "0", "align=right;visible=0"},

    // Buttons.
    {K::CommandButton, "pb_partial_save", -1, "Frame2", 2640, 10800, 1500, 375, "Par&tial Save"},
    {K::CommandButton, "pb_next", -1, "Frame2", 4440, 10800, 1500, 375, "&Next"},
    {K::CommandButton, "wdaySubmit", -1, "Frame2", 4440, 10800, 1500, 375, "Submit", Hidden},
    {K::Label, "Label34", -1, "Frame2", 120, 11340, 10335, 240,
     "Alt + T Partial Save Alt + x  Exit              Alt + P Print           Alt + N Next           Alt + S Show"
     "         Alt + B Back",
     Small},

    // The fixed panels come after the body, so the body slides beneath them.
    // Title panel.
    {K::Frame, "Frame1", 0, "", 0, 0, 10575, 1080, "", Panel},
    {K::Label, "Label1", -1, "Frame1(0)", 120, 60, 10335, 240,
     "Incoming Certificate Summary for Return to the Velmora", "back=#FFFFC0;bold=1;align=center"},
    {K::Label, "Label2", -1, "Frame1(0)", 120, 300, 10335, 300, "VELMORA",
     "back=#FFFFC0;bold=1;size=12;align=center"},
    {K::Label, "Label3", -1, "Frame1(0)", 120, 600, 10335, 225, "", "back=#FFFFC0;align=center"},
    {K::Label, "Label4", -1, "Frame1(0)", 120, 825, 10335, 240,
     "Average Qualifying Sales Certificate for Daily and Weekly Newspapers", "back=#FFFFC0;bold=1;align=center"},

    // Header panel.
    {K::Frame, "Frame1", 1, "", 0, 1080, 10575, 840, "", Panel},
    {K::Label, "Label5", -1, "Frame1(1)", 120, 60, 1800, 240, "Certificate Number:", Text},
    {K::Label, "lblCertNum", -1, "Frame1(1)", 1920, 60, 1500, 240, "lblCertNum", Bold},
    {K::Label, "Label6", -1, "Frame1(1)", 3600, 60, 1000, 240, "For Period", Text},
    {K::Label, "lblAuditPeriod", -1, "Frame1(1)", 4620, 60, 2600, 240, "lblAuditPeriod", Bold},
    {K::Label, "Label7", -1, "Frame1(1)", 120, 330, 1800, 240, "Edition:", Text},
    {K::Label, "lblEdition", -1, "Frame1(1)", 1920, 330, 3000, 240, "lblEdition", BoldRed},
    {K::Label, "Label8", -1, "Frame1(1)", 5040, 330, 1500, 240, "Printing Centre", Text},
    {K::Label, "lblPrintingCentre", -1, "Frame1(1)", 6540, 330, 3900, 240, "pc", BoldRed},
    {K::Label, "Label9", -1, "Frame1(1)", 120, 585, 10335, 225,
     "(All items on this form must be filled in. No variation is permissible.)", "back=#FFFFC0;italic=1"},

    {K::ScrollBar, "VScroll1", -1, "", 10635, 2040, 255, 9000, "",
     "min=-1290;max=12000;smallChange=100;largeChange=200;value=10000"},
};

}  // namespace

// Called from the initialiser of planBuilt_, while the control references, auditorCode_ and
// unsaved_ are not yet constructed. It may therefore use only the base classes and look controls
// up by name, as it does for Label3; touching a member such as lblCertNum here would use a
// reference that is not bound yet.
bool FRMNP1::buildPlan() {
    // Has to come first: until the plan is built there is no control to look up, neither here nor
    // in the constructor's list.
    build(plan);
    // Label3 has an empty caption in the plan because its text comes from the shared postal
    // address. The row is 225 high and does not wrap, hence the one-line form.
    control<ui::Label>("Label3").setCaption(common::postalAddressOneLine());
    // The value carries no outcome; it is there so that the call can initialise a member and so
    // run ahead of the references. A failure would have to leave by an exception.
    return true;
}

}  // namespace forms
