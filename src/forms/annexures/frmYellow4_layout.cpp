// The screen plan of the responsibility statement page: the notes and scroll
// buttons above Picture1, whose three panels (the organisation, the return
// header, the statement) scroll together.
#include "forms/annexures/frmYellow4.h"

#include "forms/annexures/annexure_layout.h"

namespace forms {

namespace {

using K = ui::Kind;
// These strings are filled when the globals of this source file are initialised. A frmYellow4 that
// was itself a global in another source file could run buildPlan() before that and read them
// empty.
const std::string Y = "back=#FFFFC0";
const std::string B = "back=#FFFFC0;bold=1";

}  // namespace

// Collects the specs of the page in one vector and hands them to build() in a single call. A child
// names its parent by text, an indexed one as "Frame1(2)", and stands after that parent in the
// vector. The result is a constant true: planBuilt_ is declared ahead of the control references,
// so a call in its initialiser runs before those references are bound to controls by name.
bool frmYellow4::buildPlan() {
    std::vector<ui::ControlSpec> plan = {
        {K::Label, "lblNote", -1, "", 1500, 60, 8400, 255,
         "Note : Use ALT+R for Right, ALT+L for Left, ALT+T for Top && ALT+B for Bott", B + ";align=center"},
        {K::Label, "lblNote1", -1, "", 1500, 330, 8400, 255,
         "Press \"Submit\" to Save Details && then \"Add Details for Another Scheme\" or \"Proceed to Next Step\"",
         B + ";align=center"},
        {K::TextBox, "txtSrNo", -1, "", 0, 0, 100, 315, "", "visible=0"},
        {K::TextBox, "txtPathToIE", -1, "", 0, 0, 100, 315, "", "visible=0"},
        {K::PictureBox, "Picture1", -1, "", 0, 660, 11535, 11400, "", Y},
    };
    // Called once Picture1 is in the plan and before the statement frame, which starts at 2280
    // inside Picture1 and so leaves the space above it to the heading panels.
    annexures::addHeadingPanels(plan);
    plan.insert(plan.end(), {
        {K::Frame, "Frame1", 2, "Picture1", 120, 2280, 11295, 8940, "", Y},
        {K::Label, "lblCalRespStmt", -1, "Frame1(2)", 120, 150, 11055, 255,
         "Calculation for Responsibility Statement : ", B},
        {K::Label, "Label13", -1, "Frame1(2)", 120, 450, 11055, 255,
         "Statement to be furnished for each centre individually at different cover prices prevailing at each "
         "centre. ",
         Y},
    });
    // Thirteen rows from top to bottom. A row's place follows from its position in this table, so
    // inserting one moves all the later rows, the closing text and the buttons down by 420.
    const struct {
        const char* label;
        const char* caption;
        const char* box;
    } rows[] = {
        {"lblPubCoverPrice", "Cover price of the publication:", "txtPubCoverPrice"},
        {"lblMaxTradeDis", "Maximum trade discount offered to the trade:", "txtMaxTradeDis"},
        {"lblNetRealisation", "Net realisation (cover price - trade discount):", "txtNetRealisation"},
        {"lblGSM", "GSM:", "txtGSM"},
        {"lblPageSize", "Size of the page (sq. cms):", "txtPageSize"},
        {"lblWtPerPage", "Weight per page (gms):", "txtWtPerPage"},
        {"lblNoOfPagesPerKg", "No. of pages per Kg.:", "txtNoOfPagesPerKg"},
        {"lblWasteRatePerKg", "Waste rate per kg.:", "txtWasteRatePerKg"},
        {"lblWasteRatePerPage", "Waste Rate Per Page:", "txtWasteRatePerPage"},
        {"lblMaxPagination", "Maximum pagination during the audit period:", "txtMaxPagination"},
        {"lblAvgPagination", "Average pagination during the audit period:", "txtAvgPagination"},
        {"lblAtMaxPagination", "At maximum pagination:", "txtAtMaxPagination"},
        {"lblAtAvgPagination", "At average pagination:", "txtAtAvgPagination"},
    };
    double top = 900;
    for (const auto& r : rows) {
        // The names are turned into std::string because == between two const char pointers would
        // compare addresses. The two shared heading lines go in ahead of the first waste price
        // row: top is 5520 here, the headings stand at 5550 and 5820, and the row itself moves to
        // 6120.
        if (std::string(r.box) == "txtAtMaxPagination") {
            plan.push_back({K::Label, "lblPerIssueWastePrice", -1, "Frame1(2)", 360, top + 30, 5000, 255,
                            "Per issue waste price:", Y});
            plan.push_back({K::Label, "Label1", -1, "Frame1(2)", 360, top + 300, 5000, 255,
                            "(waste rate per page x no. of pages)", Y});
            top += 600;
        }
        plan.push_back({K::Label, r.label, -1, "Frame1(2)", 720, top + 30, 4800, 255, r.caption, Y});
        // The net realisation is a worked-out figure, so its place is a bordered white label. The
        // kind has to agree with the ui::Label reference txtNetRealisation in the class; the other
        // twelve rows get text boxes.
        if (std::string(r.box) == "txtNetRealisation")
            plan.push_back({K::Label, r.box, -1, "Frame1(2)", 5640, top, 1800, 315, "", "back=#FFFFFF;border=1"});
        else
            plan.push_back({K::TextBox, r.box, -1, "Frame1(2)", 5640, top, 1800, 315, ""});
        if (std::string(r.box) == "txtMaxTradeDis")
            plan.push_back({K::Label, "lblPercent", -1, "Frame1(2)", 7500, top + 30, 300, 255, "%", Y});
        top += 420;
    }
    top += 120;
    plan.push_back({K::Label, "lbl1", -1, "Frame1(2)", 120, top, 11055, 255,
                    "On basis of the above calculations, you are requested to list out the number of issues along "
                    "with",
                    Y});
    plan.push_back({K::Label, "lbl2", -1, "Frame1(2)", 120, top + 270, 11055, 255,
                    "respective dates and page levels where the net realisation price was lower than its value in "
                    "waste. ",
                    Y});
    top += 720;
    // With the thirteen rows above, top is 7800 here and the Proceed button ends at 8340 + 420 =
    // 8760. Frame1(2) is 8940 high, so one more row of 420 needs a higher frame and a higher
    // Picture1.
    plan.push_back({K::CommandButton, "cmdSubmit", -1, "Frame1(2)", 3600, top, 1800, 420, "Submit"});
    plan.push_back({K::CommandButton, "cmdModify", -1, "Frame1(2)", 5700, top, 1800, 420, "Save Data"});
    plan.push_back({K::CommandButton, "cmdProceed", -1, "Frame1(2)", 3600, top + 540, 3900, 420,
                    "Proceed to Next  Step"});
    // These four have no parent name, so they stand on the form itself, above Picture1, and stay
    // in place while the panels scroll. The & in each caption marks the letter that the note
    // announces with ALT.
    plan.push_back({K::CommandButton, "Command1", -1, "", 11040, 60, 495, 255, "&Top"});
    plan.push_back({K::CommandButton, "Command2", -1, "", 11040, 390, 495, 255, "&Bott"});
    plan.push_back({K::CommandButton, "Command3", -1, "", 60, 60, 495, 255, "&Left"});
    plan.push_back({K::CommandButton, "Command4", -1, "", 600, 60, 570, 255, "&Right"});
    build(plan);
    return true;
}

}  // namespace forms
