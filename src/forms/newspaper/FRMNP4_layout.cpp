// The screen plan of page 4 of the newspaper certificate: the three scheme
// blocks one under another, each a row of nine boxes under their labels with
// Add and Delete at the right, the list below and its total beside it; the
// buttons at the bottom right; all in Frame1, which VScroll1 moves.
#include "forms/newspaper/FRMNP4.h"

#include "forms/newspaper/page_styles.h"

namespace forms {

namespace {

using K = ui::Kind;
using namespace pagestyle;

// Lays out three scheme blocks from one table of control specs, then sets the columns of their
// lists. SCHEME_BLOCK places the nine boxes of a block by calling SCHEME_BOX once per column, and
// the control names it forms are the ones the form looks up by block number. The lists and totals
// are written out after each block.
constexpr double B1 = 360, B2 = 3840, B3 = 7320;  // tops of the three blocks
// Nine columns of 1000 starting at 120 end at 9120, which leaves room for Add and Delete at 9240.
constexpr double W = 1000;                        // width of an entry box
// Used four times: above each block's boxes and in Label13, which shows when the frame is scrolled
// away from it.
constexpr const char* Note = "(attach copies of all subscription schemes included in the undermentioned table)";

// Makes a label and the box below it, both 40 narrower than the column to leave a gap. The label's
// name is "Label" joined to the box name, and bindBlock relies on that to find the caption. The
// label ends at top + 1320, 30 above the box.
#define SCHEME_BOX(top, col, label, box, style) \
    {K::Label, "Label" box, -1, "Frame1", 120 + (col) * W, top + 600, W - 40, 720, label, SmallWrap}, \
        {K::TextBox, box, -1, "Frame1", 120 + (col) * W, top + 1350, W - 40, 315, "", style}

// The digit n must be written out, as it becomes part of the names. The discount is disabled in
// every block, while the balance style is passed in: blocks 1 and 2 disable the box and block 3
// leaves it open for entry. The list stays outside because "listview1" would not fit a numbered
// pattern.
#define SCHEME_BLOCK(top, n, title, cover, rate, disc, bal, copies, disabledBalance)                                \
    {K::Label, "LabelTitle" #n, -1, "Frame1", 120, top, 9000, 240, title, Bold},                                 \
        {K::Label, "LabelNote" #n, -1, "Frame1", 120, top + 270, 9000, 240, Note, Text},                        \
        SCHEME_BOX(top, 0, "Scheme(s)", "txt_scheme" #n, ""),                                                    \
        SCHEME_BOX(top, 1, cover, "txt_cover_price" #n, Figure),                                                \
        SCHEME_BOX(top, 2, rate, "txt_sub_rate" #n, Figure),                                                    \
        SCHEME_BOX(top, 3, disc, "txt_discount" #n, "align=right;enabled=0"),                                   \
        SCHEME_BOX(top, 4, "Value of *gift(s)", "txt_value" #n, Figure),                                        \
        SCHEME_BOX(top, 5, "Maximum delivery charges Rs.", "txt_max_del" #n, Figure),                           \
        SCHEME_BOX(top, 6, "Any other expenses Rs.", "txt_other" #n, Figure),                                   \
        SCHEME_BOX(top, 7, bal, "txt_bal_amt" #n, disabledBalance),                                             \
        SCHEME_BOX(top, 8, copies, "txt_no_copies" #n, Figure),                                                 \
        {K::CommandButton, "pb_add" #n, -1, "Frame1", 9240, top + 1320, 1000, 375, "Add"},                      \
        {K::CommandButton, "pb_delete" #n, -1, "Frame1", 9240, top + 1800, 1000, 375, "&Delete"}

// Label13 has no parent, so it stays put while Frame1 moves over it. The buttons end at 7320 +
// 3420 + 375 = 11115, within the frame's height of 11400.
const ui::ControlSpec plan[] = {
    {K::Label, "Label13", -1, "", 240, 240, 9000, 240, Note, Text},
    {K::Frame, "Frame1", -1, "", 120, 120, 10440, 11400, "10 (C) SUBSCRIPTION SALES", "back=#FFFFC0;bold=1"},

    SCHEME_BLOCK(B1, 1, "[I] Single copy subscription offer(s)", "Cover price Rs.", "Subscription Rate Rs.",
                 "Discount in cover price Rs.", "Balance amount retained Rs", "No. of copies", "align=right;enabled=0"),
    {K::ListView, "listview1", -1, "Frame1", 120, B1 + 1800, 7800, 1380, ""},
    {K::Label, "lbl_total1", -1, "Frame1", 8040, B1 + 1800, 1080, 300, "0", Total},

    SCHEME_BLOCK(B2, 2, "[II] Joint Subscription offer(s)", "cover price  Rs.", "Subscription       rate Rs.",
                 "Discount in cover price Rs", "Balance amount retained Rs.", "No. of copies", "align=right;enabled=0"),
    {K::ListView, "ListView2", -1, "Frame1", 120, B2 + 1800, 7800, 1380, ""},
    {K::Label, "lbl_total2", -1, "Frame1", 8040, B2 + 1800, 1080, 300, "0", Total},

    SCHEME_BLOCK(B3, 3, "[III] Institutional Subscription (Upto 5%  of qualifying circulation)", "Cover price Rs.",
                 "Subscription rate Rs.", "Discount in cover price Rs.", "Balance amount retained Rs.",
                 "No. of copies ", Figure),
    {K::ListView, "ListView3", -1, "Frame1", 120, B3 + 1800, 7800, 1380, ""},
    {K::Label, "lbl_total3", -1, "Frame1", 8040, B3 + 1800, 1080, 300, "0", Total},

    {K::CommandButton, "pb_partial_save", -1, "Frame1", 5400, B3 + 3420, 1500, 375, "&Partial Save", BoldButton},
    {K::CommandButton, "pb_back", -1, "Frame1", 7020, B3 + 3420, 1500, 375, "&Back", BoldButton},
    {K::CommandButton, "pb_next", -1, "Frame1", 8640, B3 + 3420, 1500, 375, "&Next", BoldButton},

    {K::ScrollBar, "VScroll1", -1, "", 10635, 120, 255, 8400, "", ScrollPlan},
};

#undef SCHEME_BLOCK
#undef SCHEME_BOX

}  // namespace

bool FRMNP4::buildPlan() {
    // Has to come first, since the lists looked up below are created by it.
    build(plan);
    for (const char* name : {"listview1", "ListView2", "ListView3"}) {
        auto& list = control<ui::ListView>(name);
        // Clearing first keeps the column numbers fixed, with Srno at 0 and the copies at 9. The
        // cells gathered in Add follow this order, so a column moved here must move there and in
        // totalCopies too.
        list.clearColumns();
        list.addColumn("Srno", 550);
        for (const char* column : {"Schemes", "Cover Price", "Subscription Rate", "Discount in cover price", "Value",
                                   "Maximum delivery charges", "Any Other expenses", "Balance Amount", "No of Copies"})
            list.addColumn(column, 1080);
    }
    // Gives planBuilt_ its value, which lets the plan be built ahead of the other members.
    return true;
}

}  // namespace forms
