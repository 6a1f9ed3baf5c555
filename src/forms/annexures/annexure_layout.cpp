/*
 * Describes the heading of a page as rows of control data and connects four buttons to scrolling.
 * The two functions share no state: the first only appends to a plan, while the second looks
 * controls up by name on a page, so Command1 to Command4 must already be built there.
 */
#include "forms/annexures/annexure_layout.h"

#include <string>

#include "core/clsCtrlAction.h"
#include "forms/common/postal_address.h"

namespace forms::annexures {

void addHeadingPanels(std::vector<ui::ControlSpec>& plan) {
    using K = ui::Kind;
    const std::string Y = "back=#FFFFC0";
    const std::string B = "back=#FFFFC0;bold=1";
    const std::string Red = "back=#FFFFC0;bold=1;fore=#FF0000";
    // Each frame stands before the labels that name it as parent. Label positions count from their
    // frame's corner: the last row of Frame1(1) ends at 1020 + 255 = 1275, inside its height of
    // 1335.
    const std::vector<ui::ControlSpec> panels = {
        {K::Frame, "Frame1", 0, "Picture1", 120, 0, 11295, 855, "", Y},
        {K::Label, "Label2", -1, "Frame1(0)", 120, 150, 11055, 300, "Velmora",
         "back=#FFFFC0;font=Arial;size=11.25;bold=1;align=center"},
        {K::Label, "Label3", -1, "Frame1(0)", 120, 480, 11055, 255, common::postalAddressOneLine(),
         Y + ";align=center"},
        {K::Frame, "Frame1", 1, "Picture1", 120, 900, 11295, 1335, "", Y},
        {K::Label, "Label5", -1, "Frame1(1)", 120, 210, 1800, 255, "Certificate Number:", Y},
        {K::Label, "lblCertNum", -1, "Frame1(1)", 1980, 210, 3500, 255, "", B},
        {K::Label, "Label9", -1, "Frame1(1)", 5800, 210, 1500, 255, "Edition:", Y},
        {K::Label, "lblEdition", -1, "Frame1(1)", 7400, 210, 3800, 255, "", Red},
        {K::Label, "Label6", -1, "Frame1(1)", 120, 480, 1800, 255, "For Period", Y},
        {K::Label, "lblAuditPeriod", -1, "Frame1(1)", 1980, 480, 3500, 255, "", B},
        {K::Label, "Label10", -1, "Frame1(1)", 5800, 480, 1500, 255, "Printing Centre", Y},
        {K::Label, "lblPrintingCentre", -1, "Frame1(1)", 7400, 480, 3800, 255, "", Red},
        {K::Label, "Label18", -1, "Frame1(1)", 120, 750, 1800, 255, "Frequency of Isssue", Y},
        {K::Label, "lblFreq", -1, "Frame1(1)", 1980, 750, 3500, 255, "", Red},
        {K::Label, "Label20", -1, "Frame1(1)", 5800, 750, 1500, 255, "Circulation:", Y},
        {K::Label, "lblCirculationSel", -1, "Frame1(1)", 7400, 750, 3800, 255, "", Red},
        {K::Label, "Label4", -1, "Frame1(1)", 120, 1020, 1800, 255, "Publication Name:", Y},
        {K::Label, "lblPubName", -1, "Frame1(1)", 1980, 1020, 9200, 255, "", Red},
    };
    // Picture1, the parent of both frames, is not appended here, so the caller's plan has to
    // supply it.
    plan.insert(plan.end(), panels.begin(), panels.end());
}

void wireScrollButtons(ui::Form& page) {
    page.setScrollsPanels(true);
    // The explicit reference return type matters: without it the lambda would return by value, not
    // the page's own button.
    auto button = [&page](const char* name) -> ui::CommandButton& { return page.control<ui::CommandButton>(name); };
    // The handler holds the page by reference and makes a new clsCtrlAction at each click, so
    // nothing is kept between clicks.
    button("Command1").Click = [&page] { core::clsCtrlAction(page.app()).Scroll(page, 38, 1, -18000); };
    button("Command2").Click = [&page] { core::clsCtrlAction(page.app()).Scroll(page, 40, 1, -18000); };
    // The codes 38 and 40 tell the two directions apart here too, though the movement is sideways.
    button("Command3").Click = [&page] { core::clsCtrlAction(page.app()).HScroll(page, 38, 1, 500); };
    button("Command4").Click = [&page] { core::clsCtrlAction(page.app()).HScroll(page, 40, 1, 800); };
}

}  // namespace forms::annexures
