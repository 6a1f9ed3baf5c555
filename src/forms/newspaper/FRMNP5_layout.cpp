// The screen plan of page 5 of the newspaper certificate: the categories of
// 10 (D) with their total, the waste rate of 10 [E], the summary of item 11
// and the buttons, one under another in Frame1, which VScroll1 moves.
#include "forms/newspaper/FRMNP5.h"

#include "forms/newspaper/page_styles.h"

namespace forms {

namespace {

using K = ui::Kind;
using namespace pagestyle;

// Describes the page as one table of control rows, which buildPlan hands to build. The three
// macros each write a label and its boxes as one screen line and are undefined once the table is
// complete. The blocks for 10 [E] and the summary are placed by offsets from E and S, so a block
// moves as a whole when its constant changes.
constexpr double CapX = 360, BoxX = 4200, NameX = 2400, BoxW = 1400;
constexpr double E = 6000;   // top of 10 [E]
constexpr double S = 7500;   // top of the summary
// For the boxes filled by the program: the 10 D total and the six summary figures. They are
// disabled, so the member cannot type over a worked-out value.
constexpr const char* Off = "align=right;enabled=0";

// The number is joined to the label name, so CATEGORY(1, ...) makes "LabelD1". The label sits 30
// below the top of its box. The expansion ends without a comma; the place of use supplies it.
#define CATEGORY(n, top, caption, box) \
    {K::Label, "LabelD" #n, -1, "Frame1", CapX, top + 30, 3600, 240, caption, Text}, \
        {K::TextBox, box, -1, "Frame1", BoxX, top, BoxW, 315, "", Figure}
// Three controls share the line: the name box runs from 2400 to 4080 and so ends 120 short of the
// copies box at BoxX.
#define OTHERS(n, top, name, box) \
    {K::Label, "LabelO" #n, -1, "Frame1", CapX, top + 30, 1980, 240, "Others (Specify)", Text}, \
        {K::TextBox, name, -1, "Frame1", NameX, top, 1680, 315, ""}, \
        {K::TextBox, box, -1, "Frame1", BoxX, top, BoxW, 315, "", Figure}
// The columns meet exactly: the caption ends at 360 + 3000 = 3360, where the item label starts,
// and that ends at 3360 + 840 = 4200, which is BoxX.
#define SUMMARY(n, top, caption, item, box) \
    {K::Label, "LabelS" #n, -1, "Frame1", CapX, top + 30, 3000, 240, caption, Text}, \
        {K::Label, "LabelI" #n, -1, "Frame1", 3360, top + 30, 840, 240, item, Text}, \
        {K::TextBox, box, -1, "Frame1", BoxX, top, BoxW, 315, "", Off}

// The box, button, frame and scroll bar names, and lbl_total, must match the strings the
// constructor of FRMNP5 looks up, and the kinds must match the types asked for there.
const ui::ControlSpec plan[] = {
    {K::Frame, "Frame1", -1, "", 120, 120, 10440, 11640, "10 (D) INSTITUTIONAL SALES", "back=#FFFFC0;bold=1"},
    {K::Label, "Label1", -1, "Frame1", CapX, 300, 9600, 480,
     "Copies (included in qualifying sales) distributed to orgaisation not connected with newspaper distribution "
     "trade, upto 10% of qualifying circulation",
     TextWrap},
    CATEGORY(1, 900, "Airlines", "txt_airlines"),
    CATEGORY(2, 1320, "Body Corporates", "txt_body_corp"),
    CATEGORY(3, 1740, "Educational Institutions", "txt_edu_insti"),
    CATEGORY(4, 2160, "Hotels", "txt_hotels"),
    CATEGORY(5, 2580, "Libraries", "txt_libraries"),
    OTHERS(1, 3000, "txt_misc1", "txt_others1"),
    OTHERS(2, 3420, "txt_misc2", "txt_others2"),
    OTHERS(3, 3840, "txt_misc3", "txt_others3"),
    CATEGORY(6, 4260, "Miscellaeneous", "txtMisc"),
    {K::Label, "LabelT", -1, "Frame1", CapX, 4710, 3600, 240, "Total", Bold},
    {K::TextBox, "txt_others4", -1, "Frame1", BoxX, 4680, BoxW, 315, "0", Off},

    {K::Label, "LabelE1", -1, "Frame1", CapX, E, 6000, 240, "10 [E] Average rate in waste per kg. prevalent in the",
     Bold},
    {K::Label, "LabelE2", -1, "Frame1", CapX, E + 270, 3000, 240, "  market place", Bold},
    {K::Label, "LabelE3", -1, "Frame1", 3480, E + 630, 660, 240, "   Rs.", Text},
    {K::TextBox, "wasterateTxt", -1, "Frame1", BoxX, E + 600, BoxW, 315, "0", Figure},
    {K::Label, "LabelE4", -1, "Frame1", BoxX, E + 945, BoxW, 240, "Rate per Kg", Text},

    {K::Label, "LabelS0", -1, "Frame1", CapX, S, 6000, 240, "11. SUMMARY OF AVERAGE QUALIFYING SALES", Bold},
    SUMMARY(1, S + 360, "1) Single copy sales", "( 10 A )", "txt_single"),
    SUMMARY(2, S + 780, "2) Combo sale copies", "( 10 B )", "txt_combo"),
    SUMMARY(3, S + 1200, "3) Single copy Subscription", "10 C ( I )", "txt_single_sub"),
    SUMMARY(4, S + 1620, "4) Joint Subscription copies", "10 C ( II )", "txt_joint_sub"),
    SUMMARY(5, S + 2040, "5) Institutional Subscription copies", "10 C ( III )", "txt_insti_sub"),
    SUMMARY(6, S + 2460, "6) Institutional Sale copies", "10 D", "txt_insti_sale"),
    {K::Label, "LabelS7", -1, "Frame1", CapX, S + 2910, 3000, 240, "Total", Bold},
    {K::Label, "lbl_total", -1, "Frame1", BoxX, S + 2880, BoxW, 315, "0", Total},

    {K::CommandButton, "pb_partial_save", -1, "Frame1", 5400, S + 3480, 1500, 375, "&Partial Save", BoldButton},
    {K::CommandButton, "pb_back", -1, "Frame1", 7020, S + 3480, 1500, 375, "&Back", BoldButton},
    {K::CommandButton, "pb_next", -1, "Frame1", 8640, S + 3480, 1500, 375, "&Next", BoldButton},

    {K::ScrollBar, "VScroll1", -1, "", 10635, 120, 255, 8400, "", ScrollPlan},
};

#undef CATEGORY
#undef OTHERS
#undef SUMMARY

}  // namespace

// The result is constant; returning a value lets the call stand as the initialiser of planBuilt_,
// ahead of the control references.
bool FRMNP5::buildPlan() {
    build(plan);
    return true;
}

}  // namespace forms
