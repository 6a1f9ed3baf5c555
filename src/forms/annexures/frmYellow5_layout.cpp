// The screen plan of the subscription scheme entry page: the note lines and
// scroll buttons above Picture1, whose three panels (the organisation, the
// return header, the scheme sheet) scroll together.
#include "forms/annexures/frmYellow5.h"

#include "forms/common/postal_address.h"

namespace forms {

namespace {

using K = ui::Kind;

// Filled during the start-up of this source file, so a frmYellow5 must not be a global of another
// one, where buildPlan() might read these strings empty.
const std::string Y = "back=#FFFFC0";
const std::string B = "back=#FFFFC0;bold=1";
const std::string Red = "back=#FFFFC0;bold=1;fore=#FF0000";

// The four columns start at 4560, 6180, 7800 and 9420. A box is 60 narrower than its column, so
// the last one ends at 10980, inside the 11295 of the frame.
constexpr double RowH = 390, BoxH = 315, ColLeft = 4560, ColW = 1620, NameLeft = 360, NameW = 4080;

// A writing position for the scheme sheet: caption() and boxes() place specs at the current top
// without moving it, and next() goes down. Several pieces can so share one line, and a forgotten
// next() would print two lines over each other.
struct Sheet {
    std::vector<ui::ControlSpec> plan;
    double top = 150;
    // Captions are numbered from Label100 up, clear of the fixed Label1 to Label11 in the plan.
    // Inserting a caption renumbers the ones after it.
    int label = 100;

    void caption(const std::string& text, double left = 120, double width = 11055, const std::string& style = "") {
        // The offset of 30 lowers the text a little against the boxes, which start at top itself.
        plan.push_back({K::Label, "Label" + std::to_string(label++), -1, "Frame1(2)", left, top + 30, width, 255,
                        text, style.empty() ? Y : style});
    }
    // Puts one box in each column. A non-empty hiddenLast makes the fourth box invisible and gives
    // it that text, so the control still exists for code that goes through all four names.
    void boxes(const std::vector<std::string>& names, const std::string& hiddenLast = "") {
        for (size_t c = 0; c < names.size(); ++c) {
            const bool hidden = !hiddenLast.empty() && c == 3;
            plan.push_back({K::TextBox, names[c], -1, "Frame1(2)", ColLeft + c * ColW, top, ColW - 60, BoxH,
                            hidden ? hiddenLast : "", hidden ? "visible=0" : ""});
        }
    }
    // A complete line: the caption, its four boxes and the step down. The caption is 4380 wide
    // from 120 and ends at 4500, just short of the first column.
    void row(const std::string& text, const std::string& base, int extraLines = 0) {
        caption(text, 120, ColLeft - 180);
        boxes(annexures::columnBoxes(base));
        for (int i = 0; i < extraLines; ++i) next();
        next();
    }
    // A full row steps by 390, which leaves 75 below a box of 315. The second line of a wrapped
    // caption uses 270 instead.
    void next(double by = RowH) { top += by; }
};

}  // namespace

// Runs in two stages: the fixed top of the page goes straight into plan, while the scheme sheet is
// laid out through a Sheet and joined on afterwards. Called from the initialiser of planBuilt_, it
// has to create each control that the constructor then looks up by name, with the kind the class
// declares for it.
bool frmYellow5::buildPlan() {
    std::vector<ui::ControlSpec> plan = {
        {K::Label, "Label1", -1, "", 1500, 60, 8400, 255,
         "Note : Use ALT+R for Right, ALT+L for Left, ALT+T for Top && ALT+B for Bott", B + ";align=center"},
        {K::Label, "Label2", -1, "", 1500, 330, 8400, 255,
         "Press \"Submit\" to Save Details && then \"Add Details for Another Scheme\" or \"Proceed to Next Step\"",
         B + ";align=center"},
        {K::TextBox, "txtPathToIE", -1, "", 0, 0, 100, 315, "", "visible=0"},
        {K::TextBox, "txtSrNo", -1, "", 0, 0, 100, 315, "", "visible=0"},
        {K::PictureBox, "Picture1", -1, "", 0, 660, 11535, 17200, "", Y},
        {K::Frame, "Frame1", 0, "Picture1", 120, 0, 11295, 855, "", Y},
        {K::Label, "Label3", -1, "Frame1(0)", 120, 150, 11055, 300, "Velmora",
         "back=#FFFFC0;font=Arial;size=11.25;bold=1;align=center"},
        {K::Label, "Label4", -1, "Frame1(0)", 120, 480, 11055, 255, common::postalAddressOneLine(),
         Y + ";align=center"},
        {K::Frame, "Frame1", 1, "Picture1", 120, 900, 11295, 1335, "", Y},
        {K::Label, "Label5", -1, "Frame1(1)", 120, 210, 1800, 255, "Certificate Number:", Y},
        {K::Label, "lblCertNum", -1, "Frame1(1)", 1980, 210, 3500, 255, "", B},
        {K::Label, "Label6", -1, "Frame1(1)", 5800, 210, 1500, 255, "Edition:", Y},
        {K::Label, "lblEdition", -1, "Frame1(1)", 7400, 210, 3800, 255, "", Red},
        {K::Label, "Label7", -1, "Frame1(1)", 120, 480, 1800, 255, "For Period", Y},
        {K::Label, "lblAuditPeriod", -1, "Frame1(1)", 1980, 480, 3500, 255, "", B},
        {K::Label, "Label8", -1, "Frame1(1)", 5800, 480, 1500, 255, "Printing Centre", Y},
        {K::Label, "lblPrintingCentre", -1, "Frame1(1)", 7400, 480, 3800, 255, "", Red},
        {K::Label, "Label9", -1, "Frame1(1)", 120, 750, 1800, 255, "Frequency of Isssue", Y},
        {K::Label, "lblFreq", -1, "Frame1(1)", 1980, 750, 3500, 255, "", Red},
        {K::Label, "Label10", -1, "Frame1(1)", 5800, 750, 1500, 255, "Circulation:", Y},
        {K::Label, "lblCirculationSel", -1, "Frame1(1)", 7400, 750, 3800, 255, "", Red},
        {K::Label, "Label11", -1, "Frame1(1)", 120, 1020, 1800, 255, "Publication Name:", Y},
        {K::Label, "lblPubName", -1, "Frame1(1)", 1980, 1020, 9200, 255, "", Red},
        {K::Frame, "Frame1", 2, "Picture1", 120, 2280, 11295, 14800, "", Y},
    };

    Sheet s;
    s.caption("Details of subscription schemes to be furnished as per the under", 120, 11055, B);
    s.next(270);
    s.caption(" mentioned format:", 120, 11055, B);
    s.next();
    s.caption("a) Date && month of starting and end of the scheme / offer:", 120, ColLeft - 180);
    // The date boxes ignore the columns: each is 1620 * 1.5 = 2430 wide. The first runs from 4560
    // to 6990, "to" starts at 7050, and the second runs from 7410 to 9840.
    s.plan.push_back({K::TextBox, "txtStartDate", -1, "Frame1(2)", ColLeft, s.top, ColW * 1.5, BoxH, ""});
    s.caption("to", ColLeft + ColW * 1.5 + 60, 300);
    s.plan.push_back({K::TextBox, "txtEndDate", -1, "Frame1(2)", ColLeft + ColW * 1.5 + 420, s.top, ColW * 1.5,
                      BoxH, ""});
    s.next();
    s.caption("b) Name of the publication", 120, ColLeft - 180);
    // The Total column has no publication name, so txtPubName3 is hidden with the text "0" and the
    // caption "Total" takes its place. The box is still one of the record's fields, which
    // therefore stores "0" there.
    s.boxes(annexures::columnBoxes("txtPubName"), "0");
    s.caption("Total", ColLeft + 3 * ColW, ColW - 60, B + ";align=center");
    s.next();
    for (int c = 0; c < 4; ++c) s.caption("( Rs. )", ColLeft + c * ColW, ColW - 60, B + ";align=center");
    s.next();
    s.row("c) Cover price of the publication for the subscription period:    ", "txtCoverPrice");
    s.row("d) Subscription rate for the period of subscription: ", "txtSubscRate");
    s.row("e) Discount offered to subscribers on cover price, if any:", "txtDiscount");
    s.caption("f) Gifts offered to subscribers (list out various gifts and individual valuation thereof)");
    s.next();
    s.caption("Gift offered", NameLeft, NameW, B);
    s.caption("Valuation", ColLeft, ColW - 60, B);
    s.next();
    // The gift boxes span 360 to 4440, where the row captions stand elsewhere, and so leave the
    // four columns free for the values. The names txtGift1 to txtGift5 and their value rows must
    // agree with sheetBoxNames().
    for (int k = 1; k <= 5; ++k) {
        s.plan.push_back({K::TextBox, "txtGift" + std::to_string(k), -1, "Frame1(2)", NameLeft, s.top, NameW, BoxH,
                          ""});
        s.boxes(annexures::columnBoxes("txtValue" + std::to_string(k)));
        s.next();
    }
    s.caption("g) Trade commission / delivery charges incurred for delivering these copies to subscribers ");
    s.next(270);
    s.caption(" calculated on cover price");
    s.next();
    // Indented and right-aligned so that the two commission captions end next to their boxes; they
    // belong to item g above.
    s.caption("Amount (Rs.) :", NameLeft, ColLeft - 480, B + ";align=right");
    s.boxes(annexures::columnBoxes("txtAmount"));
    s.next();
    s.caption("Percentage (%) :", NameLeft, ColLeft - 480, B + ";align=right");
    s.boxes(annexures::columnBoxes("txtPercent"));
    s.next();
    s.caption("h) Any other expenses incurred");
    s.next();
    s.caption("Expense Detail:", NameLeft, NameW, B);
    s.caption("Amount", ColLeft, ColW - 60, B);
    s.next();
    // The detail box has the bare name, such as txtExpense2, and its amounts add to it:
    // txtExpense2Amount, txtExpense2Amount1 and so on.
    for (int k = 1; k <= 5; ++k) {
        const std::string name = "txtExpense" + std::to_string(k);
        s.plan.push_back({K::TextBox, name, -1, "Frame1(2)", NameLeft, s.top, NameW, BoxH, ""});
        s.boxes(annexures::columnBoxes(name + "Amount"));
        s.next();
    }
    s.caption("i) Balance amount retained by the publisher: Rs.", 120, ColLeft - 180);
    s.boxes(annexures::columnBoxes("txtBalanceAmount"));
    // A step of 270 puts the rest of the caption under its first line, beside the lower part of
    // the boxes; the full step after it then clears both.
    s.next(270);
    s.caption("(cover price less discount / gift / delivery charges etc.)", 120, ColLeft - 180);
    s.next();
    s.caption("j) Average subscription copies of the above mentioned:", 120, ColLeft - 180);
    s.boxes(annexures::columnBoxes("txtAvgSubscCopiesInNetPaidSales"));
    s.next(270);
    s.caption("scheme included in Net Paid Sales", 120, ColLeft - 180);
    s.next();
    s.caption("k) Average subscription copies of the above mentioned", 120, ColLeft - 180);
    s.boxes(annexures::columnBoxes("txtAvgSubscCopiesNotInNetPaidSales"));
    s.next(270);
    s.caption("scheme not included in Net Paid Sales and reasons", 120, ColLeft - 180);
    s.next(270);
    s.caption("thereof", 120, ColLeft - 180);
    s.next(RowH * 1.5);
    s.caption("Note:", 120, 11055, B);
    s.next(270);
    s.caption("(i) Kindly attach copies of each of the Subscription Scheme as communicated to the reader.  ");
    s.next(270);
    s.caption(
        "(ii) In case of joint subscription offer similar details of all publications involved in the offer to be "
        "furnished.");
    s.next(RowH * 1.5);
    // The position here is 13620. Together with the step of 540 and the Proceed button this
    // reaches 14580 in a frame of 14800, so another full row of 390 needs a larger Frame1(2) and a
    // larger Picture1.
    s.plan.push_back({K::CommandButton, "cmdSubmit", -1, "Frame1(2)", 3600, s.top, 1800, 420, "Submit"});
    s.plan.push_back({K::CommandButton, "cmdModify", -1, "Frame1(2)", 5700, s.top, 1800, 420, "Save Data"});
    // The sheet's specs follow the frame they name as parent. They are copied here, so anything
    // added to s.plan later would not reach build().
    plan.insert(plan.end(), s.plan.begin(), s.plan.end());
    plan.push_back({K::CommandButton, "Command2", -1, "", 11040, 390, 495, 255, "&Bott"});
    plan.push_back({K::CommandButton, "Command4", -1, "", 600, 60, 570, 255, "&Right"});
    plan.push_back({K::CommandButton, "Command3", -1, "", 60, 60, 495, 255, "&Left"});
    plan.push_back({K::CommandButton, "Command1", -1, "", 11040, 60, 495, 255, "&Top"});
    s.next(540);
    // Goes into plan directly because the sheet has already been copied; s is still used for its
    // position, now 14160.
    plan.push_back({K::CommandButton, "cmdProceed", -1, "Frame1(2)", 3600, s.top, 3900, 420, "Proceed to Next  Step"});
    build(plan);
    return true;
}

}  // namespace forms
