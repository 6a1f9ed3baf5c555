// The pieces of the closing forms' screen plans that they share: the picture
// box with the organisation's panel and the return header, and the scroll
// buttons with their note.
#include "forms/closing/closing_layout.h"

namespace forms::closing {

namespace {

using K = ui::Kind;

constexpr const char* Y = "back=#FFFFC0";
constexpr const char* B = "back=#FFFFC0;bold=1";

const ui::ControlSpec header[] = {
    {K::PictureBox, "Picture1", -1, "", 0, 0, 11535, 13600, "", "back=#FFFFC0"},

    {K::Frame, "Frame1", 0, "Picture1", 120, 0, 11295, 855, "", Y},
    {K::Label, "Label2", -1, "Frame1(0)", 120, 150, 11055, 300, "Velmora",
     "back=#FFFFC0;font=Arial;size=11.25;bold=1;align=center"},
    {K::Label, "Label3", -1, "Frame1(0)", 120, 480, 11055, 255, "", "back=#FFFFC0;align=center"},

    {K::Frame, "Frame1", 1, "Picture1", 120, 900, 11295, 1335, "", Y},
    {K::Label, "Label4", -1, "Frame1(1)", 120, 210, 1800, 255, "Certificate Number:", Y},
    {K::Label, "lblCertNum", -1, "Frame1(1)", 1980, 210, 1800, 255, "", B},
    {K::Label, "Label5", -1, "Frame1(1)", 3900, 210, 1700, 255, "For Period", Y},
    {K::Label, "lblAuditPeriod", -1, "Frame1(1)", 5640, 210, 1900, 255, "", B},
    {K::Label, "Label6", -1, "Frame1(1)", 7560, 210, 1000, 255, "Edition:", Y},
    {K::Label, "lblEdition", -1, "Frame1(1)", 8580, 210, 2580, 255, "", B},
    {K::Label, "Label8", -1, "Frame1(1)", 120, 570, 1800, 255, "Printing Centre", Y},
    {K::Label, "lblPrintingCentre", -1, "Frame1(1)", 1980, 570, 1800, 255, "", B},
    {K::Label, "Label9", -1, "Frame1(1)", 3900, 570, 1700, 255, "Frequency of Isssue", Y},
    {K::Label, "lblFreq", -1, "Frame1(1)", 5640, 570, 1900, 255, "", B},
    {K::Label, "Label10", -1, "Frame1(1)", 7560, 570, 1000, 255, "Circulation:", Y},
    {K::Label, "lblCirculationSel", -1, "Frame1(1)", 8580, 570, 2580, 255, "", B},
    {K::Label, "Label11", -1, "Frame1(1)", 120, 930, 1800, 255, "Publication Name:", Y},
    {K::Label, "lblPubName", -1, "Frame1(1)", 1980, 930, 9180, 255, "", B},
};

const ui::ControlSpec scroll[] = {
    {K::CommandButton, "Command1", -1, "", 11640, 120, 735, 375, "&Top"},
    {K::CommandButton, "Command2", -1, "", 11640, 540, 735, 375, "&Bott"},
    {K::CommandButton, "Command3", -1, "", 11640, 960, 735, 375, "&Left"},
    {K::CommandButton, "Command4", -1, "", 11640, 1380, 735, 375, "&Right"},
    {K::Label, "lblNote", -1, "", 120, 13680, 9000, 255,
     "Note : Use ALT+R for Right, ALT+L for Left, ALT+T for Top && ALT+B for Bott", Y},
};

}  // namespace

std::span<const ui::ControlSpec> headerPanels() { return header; }
std::span<const ui::ControlSpec> scrollButtons() { return scroll; }

}  // namespace forms::closing
