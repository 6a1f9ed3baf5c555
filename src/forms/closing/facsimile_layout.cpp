// The screen plan of the facsimile copies order form: the hidden header of the
// return, then the order from top to bottom as the member reads it.
#include "forms/closing/facsimile.h"

#include "forms/common/postal_address.h"

namespace forms {

namespace {

using K = ui::Kind;

// Labels carry their own back colour in the two styles here, while the entry boxes take only the
// font size and keep their default back.
constexpr const char* Bold = "back=#FFFFC0;size=9.75;bold=1";
constexpr const char* Regular = "back=#FFFFC0;size=9.75";
// Hidden labels are still created, because their captions hold data: the record line and the PDF
// name are made from them, and Save reads isnewspaaper to choose the next form.
constexpr const char* Hidden = "visible=0";
constexpr const char* Box = "size=9.75";

// The constructor looks controls up by these names, odd spellings included, so a name changed here
// must change there too. An entry box stands 30 above its caption's top, as with txtDate at 450
// beside "Date" at 480, which lines up their texts. repAddr2 has no caption, being the second line
// of "Address". The postal address comes from the same shared lines that createPDF prints, so
// screen and copy agree.
const ui::ControlSpec plan[] = {
    {K::Label, "lblCertNum", -1, "", 10200, 120, 1500, 255, "", Hidden},
    {K::Label, "lblAuditPeriod", -1, "", 10200, 420, 1500, 255, "", Hidden},
    {K::Label, "lblEdition", -1, "", 10200, 720, 1500, 255, "", Hidden},
    {K::Label, "lblPrintingCentre", -1, "", 10200, 1020, 1500, 255, "", Hidden},
    {K::Label, "lblFreq", -1, "", 10200, 1320, 1500, 255, "", Hidden},
    {K::Label, "lblCirculationSel", -1, "", 10200, 1620, 1500, 255, "", Hidden},
    {K::Label, "isnewspaaper", -1, "", 10200, 1920, 1500, 255, "", Hidden},

    {K::Label, "Label1", -1, "", 0, 120, 10080, 315, "Facsimile Copies Order Form",
     "back=#FFFFC0;size=12;bold=1;align=center"},
    {K::Label, "Label2", -1, "", 240, 480, 3000, 255, "Velmora", Bold},
    {K::Label, "Label3", -1, "", 6000, 480, 555, 255, "Date", Bold},
    {K::TextBox, "txtDate", -1, "", 6600, 450, 2055, 315, "", Box},
    {K::Label, "Label4", -1, "", 240, 735, 5400, 240, common::PostalAddressLines[0], Regular},
    {K::Label, "Label5", -1, "", 240, 975, 5400, 240, common::PostalAddressLines[1], Regular},
    {K::Label, "Label6", -1, "", 240, 1245, 5400, 240, common::PostalAddressLines[2], Regular},
    {K::Label, "Label7", -1, "", 240, 1680, 3735, 255,
     "Kindly supply us facsimile copies in respect of ______________________________________ as under:", Bold},
    {K::TextBox, "pubName", -1, "", 3960, 1650, 3975, 315, "", Box},
    {K::Label, "Label8", -1, "", 8040, 1680, 1200, 255, "as under:", Bold},
    {K::Label, "Label9", -1, "", 4680, 2040, 3000, 240, " (Name of the Publication) ", Regular},
    {K::Label, "Label10", -1, "", 3240, 2400, 1300, 240, "No. of Copies", Regular},
    {K::Label, "Label11", -1, "", 7320, 2400, 1300, 240, "No. of Copies", Regular},
    {K::Label, "Label12", -1, "", 240, 2760, 2800, 255, "VLM Certificate (Yellow)", Bold},
    {K::TextBox, "yCop", -1, "", 3120, 2730, 1215, 315, "", Box},
    {K::Label, "Label13", -1, "", 4500, 2760, 2640, 255, "VLM Certificate (White)", Bold},
    {K::TextBox, "wCop", -1, "", 7200, 2730, 1215, 315, "", Box},
    {K::Label, "Label14", -1, "", 240, 3240, 9000, 255,
     "Facsimile copies alongwith the bill may kindly be forwarded to the under mentioned official", Regular},
    {K::Label, "Label15", -1, "", 240, 3720, 2280, 255, "Name", Bold},
    {K::TextBox, "repName", -1, "", 2640, 3690, 5295, 315, "", Box},
    {K::Label, "Label16", -1, "", 240, 4200, 2280, 255, "Designation ", Bold},
    {K::TextBox, "repDesig", -1, "", 2640, 4170, 5295, 315, "", Box},
    {K::Label, "Label17", -1, "", 240, 4680, 2280, 255, "Address", Bold},
    {K::TextBox, "repAddr1", -1, "", 2640, 4650, 5295, 315, "", Box},
    {K::TextBox, "repAddr2", -1, "", 2640, 5130, 5295, 315, "", Box},
    {K::Label, "Label18", -1, "", 240, 5760, 2280, 255, "Telephone No", Bold},
    {K::TextBox, "telno", -1, "", 2640, 5730, 2415, 315, "", Box},
    {K::Label, "Label19", -1, "", 5280, 5760, 900, 255, "Fax No.", Bold},
    {K::TextBox, "faxno", -1, "", 6240, 5730, 1695, 315, "", Box},
    {K::Label, "Label20", -1, "", 240, 6240, 2280, 255, "Email Address", Bold},
    {K::TextBox, "email", -1, "", 2640, 6210, 5295, 315, "", Box},
    {K::CommandButton, "cmdSave", -1, "", 3480, 6720, 1215, 375, "Save", "size=9.75;bold=1"},
};

}  // namespace

// Called from the initialiser of planBuilt_, which the class declares before its control
// references. Members are initialised in order of declaration, so the controls exist by the time
// the references are bound; moving planBuilt_ below them would make the lookups run first.
bool facsimile::buildPlan() {
    build(plan);
    // The constant result only gives planBuilt_ a value, so that the call can stand in the
    // initialiser list; it does not report whether the build succeeded.
    return true;
}

}  // namespace forms
