// The screen plan of page 7 of the newspaper certificate: the bands of 14 A and
// 14 B and the summary of 14 C, boxes in one column and totals in the next, the
// notes and the buttons below; all in Frame1, which VScroll1 moves.
#include "forms/newspaper/FRMNP7.h"

#include "forms/newspaper/page_styles.h"

namespace forms {

namespace {

using K = ui::Kind;
using namespace pagestyle;

// The columns must not run into each other: a row's caption ends at 600 + 5200 = 5800, before the
// boxes at 6000, and a box ends at 6000 + 1560 = 7560, before the totals at 7800. Widening W by
// 240 or more would make boxes and totals touch.
constexpr double CapX = 600, BoxX = 6000, TotX = 7800, W = 1560;
// Each band's controls are placed from its own top, so changing one constant shifts that band
// alone and the gap to the next must be checked. The last box of 14 A ends at 1200 + 1200 + 315 =
// 2715, above B; the note under 14 B ends at 2880 + 1620 + 240 = 4740, above C.
constexpr double A = 1200, B = 2880, C = 4920;  // tops of 14 A, 14 B and 14 C

// One use yields two plan entries, a caption and its box. The number is pasted into the caption's
// name, so ROW(4, ...) makes LabelR4 and a repeated number would give two labels one name. The
// caption sits 30 lower than its box.
#define ROW(n, top, caption, box) \
    {K::Label, "LabelR" #n, -1, "Frame1", CapX, top + 30, 5200, 240, caption, Text}, \
        {K::TextBox, box, -1, "Frame1", BoxX, top, W, 315, "", Figure}

// Rows step by 420, which leaves 105 between boxes 315 high. Each band's total shares the top of
// its last row. VScroll1 names no parent, unlike the controls in Frame1, and starts at 10635, just
// right of the frame's edge at 120 + 10440 = 10560.
const ui::ControlSpec plan[] = {
    {K::Frame, "Frame1", -1, "", 120, 0, 10440, 9600, "14. BREAKUP OF NON-QUALIFYING SALES  ( PART B )",
     "back=#FFFFC0;bold=1"},
    {K::Label, "Label1", -1, "Frame1", 120, 360, 6000, 240, "Copies not qualifying for certification", Text},
    {K::Label, "Label2", -1, "Frame1", BoxX, 720, W, 240, "Average copies", SmallWrap},
    {K::Label, "Label3", -1, "Frame1", TotX, 720, 1800, 240, "Average copies (Total)", SmallWrap},

    {K::Label, "Label4", -1, "Frame1", 120, A, 460, 240, "14 A.", Bold},
    {K::Label, "Label5", -1, "Frame1", CapX, A, 5200, 240, "Single copies sold to the distribution trade below the NRR*",
     Text},
    ROW(1, A + 360, "0 to 10% below the NRR", "txt_single1"),
    ROW(2, A + 780, "10.1 to 20% below the NRR", "txt_single2"),
    ROW(3, A + 1200, "More than 20.1% below the NRR", "txt_single3"),
    {K::Label, "lbl_single_total", -1, "Frame1", TotX, A + 1200, W, 315, "0", Total},

    {K::Label, "Label6", -1, "Frame1", 120, B, 460, 240, "14 B.", Bold},
    {K::Label, "Label7", -1, "Frame1", CapX, B, 5200, 240, "Combo copies sold to the distribution trade below the NRR*",
     Text},
    ROW(4, B + 360, "0 to 10% below the NRR", "txt_combo1"),
    ROW(5, B + 780, "10.1 to 20% below the NRR", "txt_combo2"),
    ROW(6, B + 1200, "More than 20.1% below the NRR", "txt_combo3"),
    {K::Label, "lbl_combo_total", -1, "Frame1", TotX, B + 1200, W, 315, "0", Total},
    {K::Label, "Label8", -1, "Frame1", 120, B + 1620, 9600, 240,
     "* NET REALISATION RATE (NRR) is the term used for value of newspaper in waste per K.g.", SmallWrap},

    {K::Label, "Label9", -1, "Frame1", 120, C, 460, 240, "14 C.", Bold},
    {K::Label, "Label10", -1, "Frame1", CapX, C, 7000, 240,
     "Summary of non qualifying sales ( Please provide reasons in each case )", Text},
    ROW(7, C + 360, "Single copy sale", "txt_single_sale"),
    ROW(8, C + 780, "Combo sale copies", "txt_combo_sale"),
    ROW(9, C + 1200, "Single copy Subscription", "txt_single_sub"),
    ROW(10, C + 1620, "Joint Subscription copies", "txt_joint_sub"),
    ROW(11, C + 2040, "Institutional Subscription copies", "txt_insti_sub"),
    ROW(12, C + 2460, "Institutional sale copies", "txt_insti_sale"),
    ROW(13, C + 2880, "Free and complementary copies", "txt_free_comp"),
    {K::Label, "lbl_summary_total", -1, "Frame1", TotX, C + 2880, W, 315, "0", Total},

    {K::Label, "Label11", -1, "Frame1", 120, C + 3360, 9600, 480,
     "Statement to be furnished for each printing centre individually for different pagination, cover price at cut "
     "off point or at maximum trade discount and at maximum pagination levels.",
     TextWrap},
    {K::CommandButton, "pb_partial_save", -1, "Frame1", 5400, C + 3960, 1500, 375, "Partial Save", BoldButton},
    {K::CommandButton, "pb_back", -1, "Frame1", 7020, C + 3960, 1500, 375, "&Back", BoldButton},
    {K::CommandButton, "pb_next", -1, "Frame1", 8640, C + 3960, 1500, 375, "&Next", BoldButton},

    {K::ScrollBar, "VScroll1", -1, "", 10635, 120, 255, 8400, "", "min=0;max=5000;smallChange=100;largeChange=200"},
};

#undef ROW

}  // namespace

// The result is true on every return, so it tells a caller nothing about the build itself.
bool FRMNP7::buildPlan() {
    build(plan);
    return true;
}

}  // namespace forms
