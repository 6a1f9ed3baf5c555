// The screen plan of the auditor's certificate of a periodical: the return
// header (Frame1(0)), the certifying sentence with the books and records
// (Frame1(1)) and the essential stages of the audit as read-only paragraphs
// (Frame1(2)); the scroll buttons and their note stay outside the panels.
// The paragraphs are laid out one below the other, each as tall as its text.
#include <vector>

#include "forms/closing/closing_layout.h"
#include "forms/closing/frmYellow2.h"

namespace forms {

namespace {

using K = ui::Kind;

// Creates the form's controls from one fixed table and one panel whose height is known only once
// its rows are laid out. buildPlan builds the table first, then passes three lists of stage rows
// through closing::stageRows, handing the same y and labelNo from list to list so that position
// and label numbers run on. The resulting specs wait in a vector, because the panel has to be
// created before the controls that name it as container, and its height is the last value of y.
constexpr const char* Y = "back=#FFFFC0";
constexpr const char* B = "back=#FFFFC0;bold=1";
constexpr const char* Heading = "back=#FFFFC0;bold=1;align=center";
// value=1 makes a box start ticked. The eighteen check boxes of fixedPlan share this string, and
// their captions number them 1 to 18 across the five groups.
constexpr const char* Check = "back=#FFFFC0;value=1";
// A std::string and not a char pointer, because the rows append it with +: the adjacent literals
// of a paragraph join into one at compile time, and two plain literals could not be added.
const std::string CrLf = "\r\n";

// The fields run: kind, name, array index or -1, container, left, top, width, height, text,
// property string. Left and top count from the container, so Label8 at top 120 in Frame1(1),
// itself at 1440, shows at 1560. A frame stands before the controls that name it. An entry that
// stops after its text, such as txtPublisher, leaves the property string at its default. A doubled
// && shows one ampersand, since a single one marks an access key. txtPathToIE has no container and
// lies at 11640, past the panels' right edge of 120 + 11295 = 11415.
const ui::ControlSpec fixedPlan[] = {
    {K::Frame, "Frame1", 0, "", 120, 0, 11295, 1395, "", Y},
    {K::Label, "Label1", -1, "Frame1(0)", 120, 210, 1800, 255, "Certificate Number:", Y},
    {K::Label, "lblCertNum", -1, "Frame1(0)", 1980, 210, 1800, 255, "", B},
    {K::Label, "Label2", -1, "Frame1(0)", 3900, 210, 1700, 255, "For Period", Y},
    {K::Label, "lblAuditPeriod", -1, "Frame1(0)", 5640, 210, 1900, 255, "", B},
    {K::Label, "Label3", -1, "Frame1(0)", 7560, 210, 1000, 255, "Edition:", Y},
    {K::Label, "lblEdition", -1, "Frame1(0)", 8580, 210, 2580, 255, "", B},
    {K::Label, "Label4", -1, "Frame1(0)", 120, 570, 1800, 255, "Printing Centre", Y},
    {K::Label, "lblPrintingCentre", -1, "Frame1(0)", 1980, 570, 2880, 255, "", B},
    {K::Label, "Label5", -1, "Frame1(0)", 4920, 570, 1560, 255, "Frequency of Isssue", Y},
    {K::Label, "lblFreq", -1, "Frame1(0)", 6540, 570, 1000, 255, "", B},
    {K::Label, "Label6", -1, "Frame1(0)", 7560, 570, 1000, 255, "Circulation:", Y},
    {K::Label, "lblCirculationSel", -1, "Frame1(0)", 8580, 570, 2580, 255, "", B},
    {K::Label, "Label7", -1, "Frame1(0)", 120, 930, 1800, 255, "Publication Name:", Y},
    {K::Label, "lblPubName", -1, "Frame1(0)", 1980, 930, 9180, 255, "", B},
    {K::TextBox, "txtPathToIE", -1, "", 11640, 5400, 700, 315, "", "visible=0;enabled=0;locked=1"},

    {K::Frame, "Frame1", 1, "", 120, 1440, 11295, 6615, "", Y},
    {K::Label, "Label8", -1, "Frame1(1)", 120, 120, 11055, 255, "AUDITOR'S CERTIFICATE", Heading},
    {K::Label, "Label9", -1, "Frame1(1)", 120, 420, 11055, 255,
     "(No cancellation,amendment or addition is permissible but a separate report may be appended to the "
     "Certificate, if necessary)",
     "back=#FFFFC0;align=center"},
    {K::Label, "Label10", -1, "Frame1(1)", 120, 810, 5300, 255,
     "We have examined the undermentioned books and records of ", Y},
    {K::TextBox, "txtPublisher", -1, "Frame1(1)", 5460, 780, 4200, 315, ""},
    {K::Label, "Label11", -1, "Frame1(1)", 120, 1170, 11055, 495,
     "(name of publisher/proprietors) and having carried out the VLM Audit through its essential stages as detailed "
     "hereinafter,certify that the Average Net Paid sales per Publishing day of ",
     "back=#FFFFC0;wordWrap=1"},
    {K::TextBox, "txtPubName", -1, "Frame1(1)", 120, 1710, 4200, 315, ""},
    {K::Label, "Label12", -1, "Frame1(1)", 4380, 1740, 3420, 255, "(name of Publication) during the period ", Y},
    {K::TextBox, "txtper", -1, "Frame1(1)", 7860, 1710, 3000, 315, ""},
    {K::Label, "Label13", -1, "Frame1(1)", 120, 2130, 11055, 255,
     "has been arrived at in accordance with the instructions of Velmora, Dornhaven, as given in their booklet ", Y},
    {K::Label, "Label14", -1, "Frame1(1)", 120, 2430, 2300, 255, "\"A Guide to VLM Audit\"", B},
    {K::Label, "Label15", -1, "Frame1(1)", 2460, 2430, 5000, 255, " and notifications issued from time to time. ", Y},
    {K::Label, "Label16", -1, "Frame1(1)", 120, 2820, 11055, 255, "BOOKS && RECORDS", Heading},
    {K::Label, "Label17", -1, "Frame1(1)", 120, 3120, 11055, 255,
     "(Please state where not applicable,giving reasons)", "back=#FFFFC0;align=center"},
    {K::Label, "Label18", -1, "Frame1(1)", 120, 3480, 3600, 255, "A. General", B},
    {K::CheckBox, "chkGeneral", 0, "Frame1(1)", 120, 3780, 3600, 255, "1. Cash Book", Check},
    {K::CheckBox, "chkGeneral", 1, "Frame1(1)", 120, 4080, 3600, 255, "2. General Ledger", Check},
    {K::CheckBox, "chkGeneral", 2, "Frame1(1)", 120, 4380, 3600, 255, "3. Journal", Check},
    {K::CheckBox, "chkGeneral", 3, "Frame1(1)", 120, 4680, 3600, 255, "4. Bank statements", Check},
    {K::Label, "Label19", -1, "Frame1(1)", 3840, 3480, 3600, 255, "B. PAPER, PRINTING && DELIVERY", B},
    {K::CheckBox, "chkPrintOrders", 0, "Frame1(1)", 3840, 3780, 3600, 255, "5. Print Orders", Check},
    {K::CheckBox, "chkPrintOrders", 1, "Frame1(1)", 3840, 4080, 3600, 255, "6. Machine Room Returns", Check},
    {K::CheckBox, "chkPrintOrders", 2, "Frame1(1)", 3840, 4380, 3600, 255, "7. Newsprint Stock Register", Check},
    {K::CheckBox, "chkPrintOrders", 3, "Frame1(1)", 3840, 4680, 3600, 255, "8. Newsprint Consumption Register",
     Check},
    {K::CheckBox, "chkPrintOrders", 4, "Frame1(1)", 3840, 4980, 3600, 255, "9. Wastage Records", Check},
    {K::CheckBox, "chkPrintOrders", 5, "Frame1(1)", 3840, 5280, 3600, 255, "10. Despatch/Distribution Summary",
     Check},
    {K::Label, "Label20", -1, "Frame1(1)", 7560, 3480, 3600, 255, " C. AGENTS ", B},
    {K::CheckBox, "chkAgents", 0, "Frame1(1)", 7560, 3780, 3600, 255, "11. Agents' Invoice/Bill Register", Check},
    {K::CheckBox, "chkAgents", 1, "Frame1(1)", 7560, 4080, 3600, 255, "12. Agents' Supply Register", Check},
    {K::CheckBox, "chkAgents", 2, "Frame1(1)", 7560, 4380, 3600, 255, "13. Agents' Returns Register", Check},
    {K::CheckBox, "chkAgents", 3, "Frame1(1)", 7560, 4680, 3600, 255, "14. Credit Note Register/credit Notes",
     Check},
    {K::CheckBox, "chkAgents", 4, "Frame1(1)", 7560, 4980, 3600, 255, "15.Agents' ledger", Check},
    {K::Label, "Label21", -1, "Frame1(1)", 120, 5640, 3600, 255, "D. SUBSCRIBERS", B},
    {K::CheckBox, "chkSubs", 0, "Frame1(1)", 120, 5940, 3600, 255, "16. Subscribers' Register", Check},
    {K::CheckBox, "chkSubs", 1, "Frame1(1)", 120, 6240, 3600, 255, "17. Despatch Records", Check},
    {K::Label, "Label22", -1, "Frame1(1)", 3840, 5640, 3600, 255, "E. CASH SALES", B},
    {K::CheckBox, "chkSales", 0, "Frame1(1)", 3840, 5940, 3600, 255, "18. Cash sales Records", Check},
};

// The paragraphs before and after the reconciliation rows that both certificates share.
const std::vector<closing::StageRow>& stagesBefore() {
    // A row is a marker, the name of its text box and the paragraph; rows without a box name hold
    // a heading or a lead-in. txtWastagePer has a name but no text, so its box starts empty
    // between txtii, which ends in mid-sentence, and txtiiA, which goes on with it. The last row
    // leads into the shared reconciliation rows and has to stay last. The static is filled at the
    // first call, and buildPlan takes its address, so it must outlive the call.
    static const std::vector<closing::StageRow> rows = {
        {"ESSENTIAL STAGES OF THE VLM AUDIT", "", ""},
        {"i.", "txtI",
         "We have verified the Publisher's newsprint purchases and loans of newsprint and paper of any other kind used "
         "for production of this publication,with reference to invoices,receipts from parties,bank "
         "statements,correspondence etc. and have excluded copies, if any, printed out of newsprint and paper "
         "acquisitions not supportedby vouchers." + CrLf},
        {"ii.", "txtii",
         "We have checked the summary reconciling acquisition with consumption of newsprint and other paper with "
         "reference to the copies printed and thoroughly verified the wastage of" + CrLf},
        {"", "txtWastagePer", ""},
        {"", "txtiiA",
         "which is an overall wastage inclusive of tare,core,tear-off,cut-waste and spoils etc. which is Net wastage "
         "exclusive of tare,core,tear-off,cut-waste and spoils etc." + CrLf},
        {"iii.", "txtiii",
         "We have examined the printing capacity of the equipment in use by the Publisher(s) and/or the printer of "
         "publication; and in the later case : We have examned the Printers' bills showing total number of "
         "pages/copies printed and the rate per form etc." + CrLf},
        {"iv.", "txtiv",
         "We have carried out physical verification of newsprint stocks and/or verified stocks with the Bank "
         "Certificate, and/or certificate(s) from outside press(es), which has been found to be in conformity with "
         "the records." + CrLf},
        {"v.", "txtv",
         "We have verified newsprint consumption with reference to Print Orders, Newsprint Issue Sheets, Machin Room "
         "Returns.Stock Register and/or periodic newsprint consumption statements received from outside press(es)." +
             CrLf},
        {"SECOND STAGE : DISTRIBUTION", "", ""},
        {"i. We Have Checked :", "", ""},
        {"a:", "txtcheckeda", "Cash sales with Cash sales Register and/or Cash Book"},
        {"b:", "txtcheckedb", "Subscription Sales with Subscriber's Register and Postage Book and Hand Delivery Book."},
        {"c:", "txtcheckedc",
         "Agency Sales : Supplies to Agents with advance written orders,subsequent confirmations or statement of "
         "Account obtained from agents."},
        {"d:", "txtcheckedd", "Agency sales : Agents' sales Register with Railway Road/Air/postage/Delivery Book etc."},
        {"e:", "txtcheckede", "Agents' sales Register with Duplicate Bill Copies and/or V.P.P."},
        {"f:", "txtcheckedf", "Agents' Sales Register with Returns Register."},
        {"ii. We have adjusted from Net paid Sales :", "", ""},
        {"a:", "txtnetpdsa",
         "Copies involved in outstanding from agents and others in accordance with the instructions of the Velmora." +
             CrLf},
        {"b:", "txtb2",
         "Copies returned or intimated as remaining unsold by hawkers/agents/distributors whether or not "
         "corresponding credit is given to the party concerned as per the Velmora's instructions." + CrLf},
        {"THIRD STAGE : FINANCIAL RECONCILIATION", "", ""},
        {"We Have Checked :", "", ""},
    };
    return rows;
}

const std::vector<closing::StageRow>& stagesAfter() {
    // These rows follow the reconciliation rows on the screen and have the same three fields as in
    // stagesBefore. Their box names must differ from those of the other lists, since the three end
    // up as controls of one panel and controls are found by name.
    static const std::vector<closing::StageRow> rows = {
        {"i.", "txtcrpi",
         "Cash receipts from ALL sources including circulation receipts,advertisement receipts,receipts in respect of "
         "sister publications and miscellaneous receipts of whatsoever nature have been regularly banked intact and "
         "that payments are made from withdrawals from the Bank on imprest basis or otherwise." + CrLf},
        {"ii.", "txtcrpii",
         "All payments and/or perquisites to agents have been verified with reference to Agents' Ledger, Agents' "
         "Account in General Ledger, respective Nominal Accounts in the General Ledger, Credit Notes and "
         "correspondence between the Publisher and the agent(s) and that payments made or perquisites allowed have "
         "been taken into account while arriving at gross Trade Terms as per the Velmora's instructions." + CrLf},
    };
    return rows;
}

// Frame1(1) ends at 1440 + 6615 = 8055, so 8100 leaves a gap of 45, the same as between Frame1(0),
// which ends at 1395, and Frame1(1). The value is not computed from the table: a change in the
// height of a fixed frame has to be carried over here by hand.
constexpr double PanelTop = 8100;

}  // namespace

// Works in three steps: the fixed table, the stages panel, the scroll buttons. The result is true
// whenever the method returns, so it tells the caller nothing about a failure.
bool frmYellow2::buildPlan() {
    build(fixedPlan);

    // The stages panel, its rows one below the other.
    double y = 120;
    // fixedPlan uses Label1 to Label22, so the generated labels go on from 23. A Label23 added to
    // the table would clash with the first generated one unless this start is raised with it.
    int labelNo = 23;
    std::vector<ui::ControlSpec> panel;
    // The order of the three lists here is their order on the screen. Pointers let the loop go
    // through them without copying the rows.
    for (const auto* rows : {&stagesBefore(), &closing::reconciliationRows(), &stagesAfter()})
        for (ui::ControlSpec& spec : closing::stageRows(*rows, y, labelNo)) panel.push_back(std::move(spec));
    y += 120;
    // The button is created hidden but keeps its place in the row, from 3000 to 4455, clear of
    // Submit at 4800. Showing it later therefore needs no new layout.
    panel.push_back({K::CommandButton, "cmdPartialSave", -1, "Frame1(2)", 3000, y, 1455, 375, "Partial Save",
                     "visible=0"});
    panel.push_back({K::CommandButton, "cmdSubmit", -1, "Frame1(2)", 4800, y, 1215, 375, "Submit"});
    panel.push_back({K::CommandButton, "cmdClearAll", -1, "Frame1(2)", 6240, y, 1215, 375, "Clear All"});
    // 600 covers the button height of 375 and a margin of 225 below it. y counts from the panel's
    // own top, so it is now the panel's height: rows that end at 9000 put the buttons at 9120 and
    // make the panel 9720 tall.
    y += 600;
    ui::ControlSpec frame{K::Frame, "Frame1", 2, "", 120, PanelTop, 11295, y, "", Y};
    add(frame);
    for (const auto& spec : panel) add(spec);

    build(closing::scrollButtons(closing::NotePlace::Beside));
    return true;
}

}  // namespace forms
