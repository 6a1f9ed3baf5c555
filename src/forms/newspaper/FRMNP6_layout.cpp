// The screen plan of page 6 of the newspaper certificate: item 12 (A and B with
// their total, the combo rows of C, the bands of D) above item 13 (the
// cover-price rows), with the buttons beside the cover-price list; all in
// Frame1, which VScroll1 moves.
#include "forms/newspaper/FRMNP6.h"

#include "forms/newspaper/page_styles.h"

namespace forms {

namespace {

using K = ui::Kind;
using namespace pagestyle;

// Lays the page out as one table of control rows and then gives the two lists their columns. Rows
// are placed by offsets from C, D and T, so each of those blocks can be moved by changing one
// constant. buildPlan passes the table to build first and sets up the lists afterwards, since they
// must exist before columns can be added. The control names and the column order are relied on by
// the constructor, the Add methods and the totals of FRMNP6.
constexpr double BoxX = 6600, TotX = 8400;
// The block reaches down to C + 2460 + 300 = 4920, which leaves 120 free above D. Making the list
// taller means moving D and T as well.
constexpr double C = 2160;   // top of 12 C
// The inducement note ends at D + 1530 + 480 = 7050, only 30 above T, so another band here needs T
// moved down.
constexpr double D = 5040;   // top of 12 D
// The last control of the block, the total copies, ends at T + 2700 + 300 = 10080, well inside the
// frame, which is 11400 high.
constexpr double T = 7080;   // top of item 13

// Label8 to Label11 and Label19 to Label22 do more than show text: the constructor builds the
// names of required boxes from their captions, so rewording one changes those messages too.
// txt_12_b_combo and lbl_13_total are hidden with visible=0 but must stay in the table, because
// the constructor looks them up and records them. VScroll1 has no parent name, unlike the controls
// inside Frame1, so it stands outside the frame it moves.
const ui::ControlSpec plan[] = {
    {K::Frame, "Frame1", -1, "", 120, 120, 10440, 11400, "VELMORA", "back=#FFFFC0;bold=1"},
    {K::Label, "Label1", -1, "Frame1", 120, 300, 7000, 240, "12. BREAK UP OF QUALIFYING SALES (PART A)", Bold},
    {K::Label, "Label2", -1, "Frame1", BoxX, 600, 1560, 240, "Average Copies", SmallWrap},
    {K::Label, "Label3", -1, "Frame1", TotX, 600, 1800, 240, "Average Copies (Total)", SmallWrap},
    {K::Label, "Label4", -1, "Frame1", 120, 900, 6360, 480,
     "A   Non subscription copies ( single) sold without any incentive       to the reade at full cover price",
     TextWrap},
    {K::TextBox, "txt_12_a", -1, "Frame1", BoxX, 900, 1560, 315, "0", Figure},
    {K::Label, "Label5", -1, "Frame1", 120, 1440, 4200, 700,
     "B  Non Subscription copies (single) sold under any scheme to          the readers ( attach copies of each "
     "scheme)",
     TextWrap},
    {K::Label, "Label6", -1, "Frame1", 4380, 1440, 2160, 480,
     "Gifts/ Incentives to readers upto 50% of the cover price", SmallWrap},
    {K::TextBox, "txt_12_b", -1, "Frame1", BoxX, 1440, 1560, 315, "0", Figure},
    {K::TextBox, "txt_12_a_total", -1, "Frame1", TotX, 1440, 1560, 315, "0", "align=right;enabled=0"},
    {K::Label, "Label7", -1, "Frame1", TotX, 1800, 1560, 240, "Combo Price (Rs.)", "visible=0"},
    {K::TextBox, "txt_12_b_combo", -1, "Frame1", TotX, 2040, 1560, 315, "0", "visible=0;enabled=0"},

    {K::Label, "Label8", -1, "Frame1", 120, C, 6000, 240, "C   Combo copy sales       ( Non subscription)", Text},
    {K::Label, "Label9", -1, "Frame1", 120, C + 300, 3000, 240, "Combo along with", Text},
    {K::Label, "Label10", -1, "Frame1", 3240, C + 300, 1440, 240, "Copies", Text},
    {K::Label, "Label11", -1, "Frame1", 4800, C + 300, 1440, 240, "Coverprice", Text},
    {K::TextBox, "txt_12_combo_copy", -1, "Frame1", 120, C + 570, 3000, 315, ""},
    {K::TextBox, "txt_12_combo_copies", -1, "Frame1", 3240, C + 570, 1440, 315, "0", Figure},
    {K::TextBox, "txt_12_combo_coverprice", -1, "Frame1", 4800, C + 570, 1440, 315, "0", Figure},
    {K::CommandButton, "pb_add1", -1, "Frame1", BoxX, C + 540, 900, 375, "Add"},
    {K::ListView, "listview1", -1, "Frame1", 120, C + 1000, 6120, 1380, ""},
    {K::CommandButton, "pb_delete1", -1, "Frame1", BoxX, C + 1000, 900, 375, "&Delete"},
    {K::Label, "Label12", -1, "Frame1", 3240, C + 2490, 1800, 240, "Total combo copies :", Text},
    {K::Label, "lbl_total_combo", -1, "Frame1", 5040, C + 2460, 1200, 300, "0", Total},

    {K::Label, "Label13", -1, "Frame1", 120, D, 6000, 240, "D   Subscription Copy Sales (Single, Joint && Institutional)",
     Text},
    {K::Label, "Label14", -1, "Frame1", 360, D + 330, 5000, 240, "At NIL inducement on the cover price  ", Text},
    {K::TextBox, "txt_12_d1", -1, "Frame1", BoxX, D + 300, 1560, 315, "0", Figure},
    {K::Label, "Label15", -1, "Frame1", 360, D + 750, 5000, 240, "upto 50% inducement on the cover price", Text},
    {K::TextBox, "txt_12_d2", -1, "Frame1", BoxX, D + 720, 1560, 315, "0", Figure},
    {K::Label, "Label16", -1, "Frame1", 360, D + 1170, 5000, 240, "upto 90% inducement on the cover price", Text},
    {K::TextBox, "txt_12_d3", -1, "Frame1", BoxX, D + 1140, 1560, 315, "0", Figure},
    {K::Label, "Label17", -1, "Frame1", 360, D + 1530, 7800, 480,
     "(inducement includes discount on the cover price, gifts etc. offered to subscribers as well as deliver charges "
     "to the trade)",
     SmallWrap},
    {K::Label, "Label18", -1, "Frame1", TotX, D + 870, 1560, 240, "Total :", Text},
    {K::Label, "qualsubcpricetot", -1, "Frame1", TotX, D + 1140, 1560, 315, "0", Total},

    {K::Label, "Label19", -1, "Frame1", 120, T, 7000, 240, "13. BREAK UP OF TOTAL QUALIFYING SALES BY COVERPRICE", Bold},
    {K::Label, "Label20", -1, "Frame1", 120, T + 300, 2000, 480, "At various cover price (Rs.)", SmallWrap},
    {K::Label, "Label21", -1, "Frame1", 2160, T + 300, 2400, 480, "No. Of Publishing days (relevent to cover price)",
     SmallWrap},
    {K::Label, "Label22", -1, "Frame1", 4620, T + 300, 1600, 480, "Total Copies", SmallWrap},
    {K::TextBox, "txt_13_coverprice", -1, "Frame1", 120, T + 810, 1920, 315, "0", Figure},
    {K::TextBox, "txtCPPubdays", -1, "Frame1", 2160, T + 810, 2340, 315, "0", Figure},
    {K::TextBox, "txt_13_avg", -1, "Frame1", 4620, T + 810, 1600, 315, "0", Figure},
    {K::CommandButton, "pb_add2", -1, "Frame1", BoxX, T + 780, 900, 375, "Add"},
    {K::ListView, "ListView2", -1, "Frame1", 120, T + 1240, 6120, 1380, ""},
    {K::CommandButton, "pb_delete2", -1, "Frame1", BoxX, T + 1240, 900, 375, "Delete"},
    {K::Label, "lbl_13_total", -1, "Frame1", BoxX, T + 1700, 900, 300, "0", "visible=0"},
    {K::Label, "Label23", -1, "Frame1", 2760, T + 2730, 2160, 240, "Total Qualifying Sales", Text},
    {K::Label, "lblTotalCopies", -1, "Frame1", 5040, T + 2700, 1200, 300, "0", Total},

    {K::CommandButton, "pb_partial_save", -1, "Frame1", 7620, T + 1240, 1500, 375, "Partial Save", BoldButton},
    {K::CommandButton, "pb_back", -1, "Frame1", 7620, T + 1720, 1500, 375, "&Back", BoldButton},
    {K::CommandButton, "pb_next", -1, "Frame1", 7620, T + 2200, 1500, 375, "&Next", BoldButton},

    {K::ScrollBar, "VScroll1", -1, "", 10635, 120, 255, 8400, "", ScrollPlan},
};

}  // namespace

// Called from the initialiser of planBuilt_, which is why it returns a value although the result
// is constant.
bool FRMNP6::buildPlan() {
    build(plan);
    // Looked up by name because the member listview1 is not yet bound at this point: it is
    // initialised after planBuilt_. The same holds for ListView2 below.
    auto& combo = control<ui::ListView>("listview1");
    // Starts from an empty set, so the columns added next are numbered from the serial number on.
    combo.clearColumns();
    // The order must follow the values addComboRow passes: name, copies, cover price. Copies is
    // column 2, the one TotalComboRows adds up. The widths come to 550 + 2800 + 1300 + 1300 =
    // 5950, within the list's 6120.
    combo.addColumn("Srno", 550);
    combo.addColumn("Combo along", 2800);
    combo.addColumn("Copies", 1300);
    combo.addColumn("Coverprice", 1300);
    auto& prices = control<ui::ListView>("ListView2");
    prices.clearColumns();
    // The order matches the row built in addCoverPriceRow: price, days, copies, copies per day.
    // TotalCoverPriceRows adds up the last two as columns 3 and 4. The widths come to 550 + 1200 +
    // 1500 + 1300 + 1500 = 6050, so 70 of the list's 6120 is left and a wider column must take its
    // room from another.
    prices.addColumn("Srno", 550);
    prices.addColumn("Cover Price", 1200);
    prices.addColumn("No. of Publishing Days", 1500);
    prices.addColumn("Total Copies", 1300);
    prices.addColumn("Copies / publishing day", 1500);
    return true;
}

}  // namespace forms
