// The screen plan of page 3 of the newspaper certificate: the three offer
// sections one under another, the subscription categories and the buttons, all
// in Frame1, which VScroll1 moves.
#include "forms/newspaper/FRMNP3.h"

#include "forms/newspaper/page_styles.h"

namespace forms {

namespace {

using K = ui::Kind;
using namespace pagestyle;

// Describes the page as a table of control specs and builds the controls from it. One macro lays
// out each offer section from a top position and a digit, and the categories and buttons are
// placed relative to Cat. buildPlan runs during construction, before the form's references are
// bound, so the names in the table must match those the constructor looks up.
constexpr double S1 = 360, S2 = 3240, S3 = 6120;  // tops of the three sections
// Each section ends 2640 below its top and the next starts 2880 below it, leaving a gap of 240.
// The categories keep the same step: 6120 + 2880 = 9000.
constexpr double Cat = 9000;                      // top of the categories

// Expands to thirteen specs without a closing comma, which the place of use supplies. The digit n
// is turned into text and joined to the label names, so n = 2 gives "Label21" to "Label26"; it
// must be a plain digit, since a constant's name would be pasted as written. The constructor reads
// the heading from the label ending in 1 and the agents caption from the one ending in 5, so those
// two endings must stay. The parameter total is a control name, while Total is a style.
#define OFFER_SECTION(top, heading, direct, agents, trade, add, list, del, total, n)                                 \
    {K::Label, "Label" #n "1", -1, "Frame1", 120, top, 9000, 240, heading, Bold},                                   \
        {K::Label, "Label" #n "2", -1, "Frame1", 120, top + 300, 2400, 240, "Average Copies", Bold},               \
        {K::TextBox, direct, -1, "Frame1", 120, top + 600, 1200, 315, ""},                                          \
        {K::Label, "Label" #n "3", -1, "Frame1", 1440, top + 630, 3900, 240, "Direct subscription copies @ Nil %", \
         Text},                                                                                                      \
        {K::Label, "Label" #n "4", -1, "Frame1", 6120, top + 750, 2400, 240, "Trade commission only", Bold},       \
        {K::TextBox, agents, -1, "Frame1", 120, top + 1020, 1200, 315, ""},                                         \
        {K::Label, "Label" #n "5", -1, "Frame1", 1440, top + 1050, 4560, 240,                                       \
         "Subscription copies distributed through agents @", Text},                                                 \
        {K::TextBox, trade, -1, "Frame1", 6120, top + 1020, 1080, 315, ""},                                         \
        {K::CommandButton, add, -1, "Frame1", 7320, top + 990, 900, 375, "Add"},                                    \
        {K::ListView, list, -1, "Frame1", 120, top + 1440, 4700, 1200, ""},                \
        {K::Label, "Label" #n "6", -1, "Frame1", 5040, top + 1440, 1200, 240, " Total", Bold},                      \
        {K::Label, total, -1, "Frame1", 5040, top + 1740, 1500, 300, "0", Total},                                   \
        {K::CommandButton, del, -1, "Frame1", 9120, top + 1440, 900, 375, "Delete"}

// Frame1 and VScroll1 have no parent, so the bar stays in place while the frame moves. The frame
// ends at 120 + 10440 = 10560, just left of the bar at 10635. The lowest controls, the buttons,
// end at 9000 + 2280 + 375 = 11655, inside the frame's height of 12000; a taller section needs a
// taller frame.
const ui::ControlSpec plan[] = {
    {K::Frame, "Frame1", -1, "", 120, 120, 10440, 12000, "10 (C)  SUBSCRIPTION SALES",
     "back=#FFFFC0;bold=1;underline=1"},
    OFFER_SECTION(S1, "[I] Single copy subscription offer(s)", "txt_single1", "txt_single2", "txt_single_trade",
                  "pb_add1", "listview1", "pb_delete1", "lbl_single_total", 1),
    OFFER_SECTION(S2, "[II] Joint subscription offer(s)", "txt_joint1", "txt_joint2", "txt_joint_trade", "pb_add2",
                  "ListView2", "pb_delete2", "lbl_joint_total", 2),
    OFFER_SECTION(S3, "[III] Institutional Subscription (Upto 5% of qualifying circulation", "txt_avg1", "txt_avg2",
                  "txt_avg_trade", "pb_add3", "ListView3", "pb_delete3", "lbl_avg_total", 3),

    {K::Label, "Label41", -1, "Frame1", 120, Cat, 3000, 240, "Subscription categories", Bold},
    {K::Label, "Label42", -1, "Frame1", 120, Cat + 390, 1800, 240, "General", Text},
    {K::TextBox, "txt_general", -1, "Frame1", 2040, Cat + 360, 1200, 315, "", Figure},
    {K::Label, "Label43", -1, "Frame1", 120, Cat + 810, 1800, 240, "School", Text},
    {K::TextBox, "txt_school", -1, "Frame1", 2040, Cat + 780, 1200, 315, "", Figure},
    {K::Label, "Label44", -1, "Frame1", 120, Cat + 1230, 1800, 240, "Institutional", Text},
    {K::TextBox, "txt_insti", -1, "Frame1", 2040, Cat + 1200, 1200, 315, "", Figure},
    {K::Label, "Label45", -1, "Frame1", 120, Cat + 1650, 1800, 240, "Others", Text},
    {K::TextBox, "txt_others", -1, "Frame1", 2040, Cat + 1620, 1200, 315, "", Figure},
    {K::Label, "LBL_TOTAL", -1, "Frame1", 3360, Cat + 1620, 1500, 315, "0", Total},

    {K::CommandButton, "pb_partial_save", -1, "Frame1", 5400, Cat + 2280, 1500, 375, "&Partial Save", BoldButton},
    {K::CommandButton, "pb_back", -1, "Frame1", 7020, Cat + 2280, 1500, 375, "&Back", BoldButton},
    {K::CommandButton, "pb_next", -1, "Frame1", 8640, Cat + 2280, 1500, 375, "&Next", BoldButton},

    {K::ScrollBar, "VScroll1", -1, "", 10635, 120, 255, 8400, "", ScrollPlan},
};

#undef OFFER_SECTION

}  // namespace

// Looks the lists up by name because the members listview1, ListView2 and ListView3 are not bound
// yet at this point. The column widths add up to 4550, within the list width of 4700.
bool FRMNP3::buildPlan() {
    build(plan);
    // Srno narrow, Copies wide, % between.
    for (const char* name : {"listview1", "ListView2", "ListView3"})
        copiesColumns(control<ui::ListView>(name), 550, 3000, 1000);
    // The constant result lets the call stand in the constructor's initialiser list as the value
    // of planBuilt_.
    return true;
}

}  // namespace forms
