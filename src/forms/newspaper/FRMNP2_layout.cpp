// The screen plan of page 2 of the newspaper certificate: 10 (A) above 10 (B),
// each with its list section on the left and its NRR bands on the right, all in
// Frame1, which VScroll1 moves.
#include "forms/newspaper/FRMNP2.h"

#include "forms/newspaper/page_styles.h"

namespace forms {

namespace {

using K = ui::Kind;
using namespace pagestyle;

// Describes the page as a table of controls, each row giving a kind, a name, a parent, a position
// with its size, a caption and mostly a style, and builds the form from it. The constructor runs
// buildPlan while initialising its members, and the later lookups by name find what the table
// made. Positions inside Frame1 count from the frame, so the page scrolls as one piece. The
// right-hand column starts at BandX, clear of the Delete buttons, which end at 5220; its band
// captions end at 9120, just short of BoxX, and the boxes end at 10320, inside the frame's width
// of 10440.
constexpr double BandX = 5400, BoxX = 9240;
// Tops in 10 (B) are those of 10 (A) plus this, so the copies box at 1140 has its twin at 5340.
// The lowest label of (A) ends at 3900, which leaves 300 before (B) begins, and that of (B) ends
// at 8100, 300 above the buttons at 8400. A larger shift than 4500 would run into the buttons.
constexpr double HalfB = 4200;  // 10 (B) stands this far below 10 (A)

// The names and kinds must agree with the control lookups in the constructor, so renaming a row
// means changing it there too. Label2 and Label13 are also passed to bindHalf by name, for the
// message about missing copies. Frame1 stands ahead of the rows that name it as parent; VScroll1
// has no parent, since it must stay in place while the frame moves, and sits just right of the
// frame's edge at 10560. The totals start at "0", the figure Add counts up from.
const ui::ControlSpec plan[] = {
    {K::Frame, "Frame1", -1, "", 120, 120, 10440, 9000, "Frame1", Panel},

    // 10 (A).
    {K::Label, "Label1", -1, "Frame1", 120, 240, 9000, 240, "10 (A) NON SUBSCRIPTION SALES", Bold},
    {K::Label, "Label2", -1, "Frame1", 120, 600, 5040, 480, "i) Single Copy Sales (other than institutional sales)",
     BoldWrap},
    {K::TextBox, "txt_10_single1", -1, "Frame1", 120, 1140, 1200, 315, ""},
    {K::Label, "Label3", -1, "Frame1", 1380, 1170, 900, 240, "copies @", Text},
    {K::TextBox, "txt_10_single2", -1, "Frame1", 2280, 1140, 900, 315, ""},
    {K::CommandButton, "pb_add1", -1, "Frame1", 3300, 1110, 900, 375, "Add"},
    {K::ListView, "listview1", -1, "Frame1", 120, 1560, 4080, 1800, ""},
    {K::CommandButton, "pb_delete1", -1, "Frame1", 4320, 1560, 900, 375, "Delete"},
    {K::Label, "Label4", -1, "Frame1", 1800, 3480, 600, 240, "Total", Text},
    {K::Label, "lbl_10_single", -1, "Frame1", 2460, 3450, 1740, 300, "0", Total},
    {K::Label, "Label5", -1, "Frame1", BandX, 600, 4920, 480,
     "ii) Single (Non Subscription) copies sold to the distribution trade above the NRR*", BoldWrap},
    {K::Label, "Label6", -1, "Frame1", BandX, 1170, 3720, 240, "1. 0 to 10% above the NRR", Text},
    {K::TextBox, "txt_101_single", -1, "Frame1", BoxX, 1140, 1080, 315, "", Figure},
    {K::Label, "Label7", -1, "Frame1", BandX, 1590, 3720, 240, "2. 10.1% to 20% above the NRR", Text},
    {K::TextBox, "txt_102_single", -1, "Frame1", BoxX, 1560, 1080, 315, "", Figure},
    {K::Label, "Label8", -1, "Frame1", BandX, 2010, 3720, 240, "3.  More than 20.1%  above the NRR", Text},
    {K::TextBox, "txt_103_single", -1, "Frame1", BoxX, 1980, 1080, 315, "", Figure},
    {K::Label, "Label9", -1, "Frame1", BandX, 2400, 3720, 480,
     "4. Below the NRR, however within the qualifying criteria", TextWrap},
    {K::TextBox, "txt_104_single", -1, "Frame1", BoxX, 2400, 1080, 315, "", Figure},
    {K::Label, "Label10", -1, "Frame1", 8400, 3000, 780, 240, "Total :", Text},
    {K::Label, "lbl_10_total_single", -1, "Frame1", BoxX, 2970, 1080, 300, "0", Total},
    {K::Label, "Label11", -1, "Frame1", BandX, 3420, 4920, 480,
     "*Net Realisation Rate (NRR) is the term used for value of newspaper in waste per kg.", SmallWrap},

    // 10 (B).
    {K::Label, "Label12", -1, "Frame1", 120, HalfB + 240, 9000, 240,
     "10 (B) COMBO SALES (OTHER THAN INSTITUTIONAL SALES)", Bold},
    {K::Label, "Label13", -1, "Frame1", 120, HalfB + 600, 5040, 480, "i) Combo Sales (other than Institutional sales)",
     BoldWrap},
    {K::TextBox, "txt_10_combo1", -1, "Frame1", 120, HalfB + 1140, 1200, 315, ""},
    {K::Label, "Label14", -1, "Frame1", 1380, HalfB + 1170, 900, 240, "copies @", Text},
    {K::TextBox, "txt_10_combo2", -1, "Frame1", 2280, HalfB + 1140, 900, 315, ""},
    {K::CommandButton, "pb_add2", -1, "Frame1", 3300, HalfB + 1110, 900, 375, "Add"},
    {K::ListView, "ListView2", -1, "Frame1", 120, HalfB + 1560, 4080, 1800, ""},
    {K::CommandButton, "pb_delete2", -1, "Frame1", 4320, HalfB + 1560, 900, 375, "Delete"},
    {K::Label, "Label15", -1, "Frame1", 1800, HalfB + 3480, 600, 240, "Total", Text},
    {K::Label, "lbl_10_combo", -1, "Frame1", 2460, HalfB + 3450, 1740, 300, "0", Total},
    {K::Label, "Label16", -1, "Frame1", BandX, HalfB + 600, 4920, 480,
     "ii) Combo (Non Subscription) copies sold to the distribution trade above the NRR*", BoldWrap},
    {K::Label, "Label17", -1, "Frame1", BandX, HalfB + 1170, 3720, 240, "1. 0 to 10% above the NRR", Text},
    {K::TextBox, "txt_101_combo", -1, "Frame1", BoxX, HalfB + 1140, 1080, 315, "", Figure},
    {K::Label, "Label18", -1, "Frame1", BandX, HalfB + 1590, 3720, 240, "2. 10.1% to 20% above the NRR", Text},
    {K::TextBox, "txt_102_combo", -1, "Frame1", BoxX, HalfB + 1560, 1080, 315, "", Figure},
    {K::Label, "Label19", -1, "Frame1", BandX, HalfB + 2010, 3720, 240, "3.  Mor than 20.1%  above the NRR", Text},
    {K::TextBox, "txt_103_combo", -1, "Frame1", BoxX, HalfB + 1980, 1080, 315, "", Figure},
    {K::Label, "Label20", -1, "Frame1", BandX, HalfB + 2400, 3720, 480,
     "4. Below the NRR, however within the qualifying criteria", TextWrap},
    {K::TextBox, "txt_104_combo", -1, "Frame1", BoxX, HalfB + 2400, 1080, 315, "", Figure},
    {K::Label, "Label21", -1, "Frame1", 8400, HalfB + 3000, 780, 240, "Total :", Text},
    {K::Label, "lbl_10_total_combo", -1, "Frame1", BoxX, HalfB + 2970, 1080, 300, "0", Total},
    {K::Label, "Label22", -1, "Frame1", BandX, HalfB + 3420, 4920, 480,
     "*Net Realisation Rate (NRR) is the term used for value of newspaper in waste per kg.", SmallWrap},

    // Buttons.
    {K::CommandButton, "pb_partial_save", -1, "Frame1", 5400, 8400, 1500, 375, "Par&tial Save", BoldButton},
    {K::CommandButton, "pb_back", -1, "Frame1", 7020, 8400, 1500, 375, "&Back", BoldButton},
    {K::CommandButton, "pb_next", -1, "Frame1", 8640, 8400, 1500, 375, "&Next", BoldButton},

    {K::ScrollBar, "VScroll1", -1, "", 10635, 120, 255, 8400, "", ScrollPlan},
};

}  // namespace

// Gives back true so that it can serve as the initialiser of planBuilt_, which is how it gets to
// run ahead of the control references.
bool FRMNP2::buildPlan() {
    // Has to come first, as the lookup of the two lists below relies on the controls it creates.
    build(plan);
    // Both lists get the same columns because bindHalf treats them alike and sums column 1 of
    // either one after a delete. The three figures add up to 3950, within the list width of 4080.
    for (const char* name : {"listview1", "ListView2"}) copiesColumns(control<ui::ListView>(name), 550, 2400, 1000);
    return true;
}

}  // namespace forms
