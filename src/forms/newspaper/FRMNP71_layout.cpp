// The screen plan of page 7-1 of the newspaper certificate: the seventeen
// boxes with their captions and units in two columns, the list of 18 columns
// under them, the buttons and the progress of the submission; all in Frame1,
// which VScroll1 moves.
#include "forms/newspaper/FRMNP71.h"

#include "forms/newspaper/page_styles.h"

namespace forms {

namespace {

using K = ui::Kind;
using namespace pagestyle;

// Describes the screen as one table of control specs, placed by the constants here, which
// buildPlan() hands to build() before it gives the list its columns. The constructor in
// FRMNP71.cpp then finds the controls by the names in the table, so a name changed here must
// change there too. Each column fits its parts side by side: on the left the box ends at 3720 +
// 900 = 4620, 60 short of its unit, and the unit ends at 5280, before the right column starts at
// 5400.
constexpr double L = 120, LB = 3720, LU = 4680;   // left column: caption, box, unit
constexpr double R = 5400, RB = 8880, RU = 9840;  // right column
constexpr double Y = 480, H = 600;                // first row, row pitch
constexpr double BW = 900;                        // box width
// Rows 0 to 8 are in use, so the list starts below a ninth pitch: 480 + 9 * 600 + 120 = 6000.
constexpr double ListTop = Y + 9 * H + 120;

// One entry is three controls: caption, box and unit. The caption ends 60 before the box. The
// brackets round x matter, as it is passed as a sum: with L + 1800 the width is 3720 - 1920 - 60 =
// 1740, but without them the 1800 would be added. The number n only makes the label names, and
// LabelC1 is looked up by name in FRMNP71.cpp.
#define BOX(n, x, bx, ux, row, caption, box, unit) \
    {K::Label, "LabelC" #n, -1, "Frame1", x, Y + (row) * H, (bx) - (x) - 60, 580, caption, SmallWrap}, \
        {K::TextBox, box, -1, "Frame1", bx, Y + (row) * H, BW, 315, "", Figure}, \
        {K::Label, "LabelU" #n, -1, "Frame1", ux, Y + (row) * H + 30, 600, 480, unit, SmallWrap}

// The "minimum", "maximum" and "cutoff" entries start 1800 further right, leaving room for a group
// label 1700 wide before them. Timer1 starts disabled, and ProgressBar1 runs to 100, which
// Timer1_Timer reaches from 0 in ten steps of 10.
const ui::ControlSpec plan[] = {
    {K::Frame, "Frame1", -1, "", 120, 0, 10440, 10200, "CALCULATION OF NET REALISATION RATE", "back=#FFFFC0;bold=1"},
    BOX(1, L, LB, LU, 0, "Cover price of the publication", "txt_coverprice", "(Rs.)"),
    BOX(2, L, LB, LU, 1, "Trade Discount offered to trade", "txt_trade", "(Rs.)"),
    BOX(3, L, LB, LU, 2, "Net Realisation (Cover Price-Trade Discount)", "txt_net_real", "(Rs.)"),
    {K::Label, "LabelPages", -1, "Frame1", L, Y + 3 * H, 1700, 480, "No. of pages per issue", SmallWrap},
    BOX(4, L + 1800, LB, LU, 3, "-> minimum", "txt_no_pages_min", ""),
    BOX(5, L + 1800, LB, LU, 4, "-> maximum", "txt_no_pages_max", ""),
    BOX(6, L, LB, LU, 5,
        "No. of pages at which net price to the trade and waste price are almost the same i.e. cut off page level.",
        "txt_page_cutoff", ""),
    BOX(7, L, LB, LU, 6, "GSM", "txt_gsm", ""),
    BOX(8, L, LB, LU, 7, "Size of the page", "txt_page_size", "(Sq. c.m.)"),
    {K::Label, "LabelWeight", -1, "Frame1", R, Y, 1700, 480, "Actual weight of the copy (gms)", SmallWrap},
    BOX(9, R + 1800, RB, RU, 0, "-> at minimum pagination", "txt_wt_min", ""),
    BOX(10, R + 1800, RB, RU, 1, "-> at maximum pagination", "txt_wt_max", ""),
    BOX(11, R, RB, RU, 2,
        "Weight of the copy at which net price to the trade and waste price are almost the same i.e.cut off page "
        "level.",
        "txt_wt_copy", ""),
    BOX(12, R, RB, RU, 3, "Weight per page", "txt_wt_page", "(gms)"),
    BOX(13, R, RB, RU, 4, "Waste rate per k.g.", "txt_wt_kg", "(Rs.)"),
    BOX(14, R, RB, RU, 5, "Value in waste per page", "txt_waste_value", "(Rs.)"),
    {K::Label, "LabelWaste", -1, "Frame1", R, Y + 6 * H, 1700, 480, "Waste price per issue (Rs.)", SmallWrap},
    BOX(15, R + 1800, RB, RU, 6, "-> at minimum pagination", "txt_waste_min", ""),
    BOX(16, R + 1800, RB, RU, 7, "-> at maximum pagination", "txt_waste_max", ""),
    BOX(17, R + 1800, RB, RU, 8, "-> at cutoff pagination", "txt_waste_cutoff", ""),

    {K::CommandButton, "pb_add1", -1, "Frame1", 9120, ListTop, 1080, 375, "Add"},
    {K::CommandButton, "pb_submit", -1, "Frame1", 5400, ListTop + 2400, 1500, 375, "Submit"},
    {K::ListView, "listview1", -1, "Frame1", L, ListTop, 8880, 2160, ""},
    {K::CommandButton, "pb_delete1", -1, "Frame1", 9120, ListTop + 480, 1080, 375, "Delete"},
    {K::CommandButton, "pb_back", -1, "Frame1", 7020, ListTop + 2400, 1500, 375, "Back"},
    {K::CommandButton, "pb_exit", -1, "Frame1", 8640, ListTop + 2400, 1500, 375, "Exit"},
    {K::ProgressBar, "ProgressBar1", -1, "Frame1", L, ListTop + 3000, 6000, 300, "", "min=0;max=100"},
    {K::Label, "lblMesg", -1, "Frame1", L, ListTop + 3360, 4800, 240, " ", Text},
    {K::Label, "lblPercent", -1, "Frame1", 6240, ListTop + 3030, 900, 240, "", Text},
    {K::Timer, "Timer1", -1, "", 0, 0, 0, 0, "", "interval=1000;enabled=0"},
    {K::Label, "lblPathToIE", -1, "", 120, 120, 2400, 285, "pathtoie", "visible=0"},

    {K::ScrollBar, "VScroll1", -1, "", 10635, 120, 255, 8400, "", "min=0;max=5000;smallChange=100;largeChange=200"},
};

#undef BOX

}  // namespace

// Returns a value only so that it can run as the initialiser of planBuilt_, ahead of the control
// references.
bool FRMNP71::buildPlan() {
    build(plan);
    auto& list = control<ui::ListView>("listview1");
    list.clearColumns();
    // After Srno the columns follow the order of the boxes array, which is the order a row's cells
    // are added in; moving one here alone would put figures under the wrong heading. At 1440 each,
    // the 18 columns take 25920, far more than the list's width of 8880.
    for (const char* column :
         {"Srno", "Cover Price", "Trade Discount", "Net Realisation", "No. of Pages/Issue (Min)", "No. of page (max)",
          "Cut off page level", "GSM", "Size of the Page", "Actual weight (at min", "Weight (at max)", "Cutoff weight",
          "Weight per page", "Waste / kg", "Value (waste/Page)", "At Minimum pagination", "AT Maximum Pagination",
          "At cutoff Pagination"})
        list.addColumn(column, 1440);
    return true;
}

}  // namespace forms
