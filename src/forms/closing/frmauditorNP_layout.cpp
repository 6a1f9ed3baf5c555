// The screen plan of the auditor's certificate of a newspaper: the return
// header (Frame1(0)), the publisher with the fixed books and records
// (Frame1(1)) and the audit's paragraphs with the wastage and the closing
// confirmation (Frame1(2)); the scroll buttons and their note stay outside
// the panels.
#include <vector>

#include "forms/closing/closing_layout.h"
#include "forms/closing/frmauditorNP.h"

namespace forms {

namespace {

using K = ui::Kind;

constexpr const char* Y = "back=#FFFFC0";
constexpr const char* B = "back=#FFFFC0;bold=1";
constexpr const char* Heading = "back=#FFFFC0;bold=1;align=center";
constexpr const char* Book = "back=#FFFFC0;value=1;enabled=0";  // examined, and not to be changed
const std::string CrLf = "\r\n";

constexpr double BooksTop = 1440, BooksHeight = 5640, StagesTop = BooksTop + BooksHeight + 60;

const ui::ControlSpec books[] = {
    {K::Frame, "Frame1", 1, "", 120, BooksTop, 11295, BooksHeight, "", Y},
    {K::Label, "Label12", -1, "Frame1(1)", 120, 120, 11055, 255, "AUDITOR'S CERTIFICATE", Heading},
    {K::Label, "Label13", -1, "Frame1(1)", 120, 420, 11055, 255, "BOOKS && RECORDS", Heading},
    {K::Label, "Label14", -1, "Frame1(1)", 120, 810, 5300, 255,
     "We have examined the undermentioned books and records of ", Y},
    {K::TextBox, "txtPublisher", -1, "Frame1(1)", 5460, 780, 5400, 315, ""},

    {K::Label, "Label15", -1, "Frame1(1)", 120, 1200, 5400, 255, "A. General", B},
    {K::CheckBox, "chkGeneral", 0, "Frame1(1)", 120, 1500, 5400, 255, "1. Cash Book", Book},
    {K::CheckBox, "chkGeneral", 1, "Frame1(1)", 120, 1800, 5400, 255, "2. General Ledger", Book},
    {K::CheckBox, "chkGeneral", 2, "Frame1(1)", 120, 2100, 5400, 255, "3. Journal", Book},
    {K::CheckBox, "chkGeneral", 3, "Frame1(1)", 120, 2400, 5400, 255, "4. Bank statements", Book},
    {K::CheckBox, "chkGeneral", 4, "Frame1(1)", 120, 2700, 5400, 255, "5. Bank Reconciliation Statement", Book},
    {K::CheckBox, "chkGeneral", 5, "Frame1(1)", 120, 3000, 5400, 255, "6. Trial Balance", Book},
    {K::CheckBox, "chkGeneral", 6, "Frame1(1)", 120, 3300, 5400, 255, "7. Cash Sale Records", Book},
    {K::Label, "Label16", -1, "Frame1(1)", 5700, 1200, 5400, 255, "B. PAPER, PRINTING AND DELIVERY", B},
    {K::CheckBox, "chkPrintOrders", 0, "Frame1(1)", 5700, 1500, 5400, 255, "8. Print Orders", Book},
    {K::CheckBox, "chkPrintOrders", 1, "Frame1(1)", 5700, 1800, 5400, 255, "9. Machine Room Returns", Book},
    {K::CheckBox, "chkPrintOrders", 2, "Frame1(1)", 5700, 2100, 5400, 255, "10. Newsprint Stock Register", Book},
    {K::CheckBox, "chkPrintOrders", 3, "Frame1(1)", 5700, 2400, 5400, 255, "11. Newsprint Consumption Register",
     Book},
    {K::CheckBox, "chkPrintOrders", 4, "Frame1(1)", 5700, 2700, 5400, 255, "12. Newsprint Bills", Book},
    {K::CheckBox, "chkPrintOrders", 5, "Frame1(1)", 5700, 3000, 5400, 255, "13. Wastage Records", Book},
    {K::CheckBox, "chkPrintOrders", 6, "Frame1(1)", 5700, 3300, 5400, 255, "14. Dispatch / Distribution  Summary",
     Book},
    {K::Label, "Label17", -1, "Frame1(1)", 120, 3720, 5400, 255, " C. AGENTS ", B},
    {K::CheckBox, "chkAgents", 0, "Frame1(1)", 120, 4020, 5400, 255, "15. Agents' Invoice / Bill Register", Book},
    {K::CheckBox, "chkAgents", 1, "Frame1(1)", 120, 4320, 5400, 255, "16. Agents' Supply Register", Book},
    {K::CheckBox, "chkAgents", 2, "Frame1(1)", 120, 4620, 5400, 255, "17. Agents' Returns Register", Book},
    {K::CheckBox, "chkAgents", 3, "Frame1(1)", 120, 4920, 5400, 255, "18. Credit Note Register / Credit Notes",
     Book},
    {K::CheckBox, "chkAgents", 4, "Frame1(1)", 120, 5220, 5400, 255, "19. Agents' Ledger", Book},
    {K::Label, "Label18", -1, "Frame1(1)", 5700, 3720, 5400, 255, "D. SUBSCRIPTION", B},
    {K::CheckBox, "chkSubs", 0, "Frame1(1)", 5700, 4020, 5400, 255, "20. Subscription Scheme", Book},
    {K::CheckBox, "chkSubs", 1, "Frame1(1)", 5700, 4320, 5400, 255, "21. Subscribers' form", Book},
    {K::CheckBox, "chkSubs", 2, "Frame1(1)", 5700, 4620, 5400, 255, "22. Subscription amount receipts", Book},
    {K::CheckBox, "chkSubs", 3, "Frame1(1)", 5700, 4920, 5400, 255, "23. Subscribers Register", Book},
    {K::CheckBox, "chkSubs", 4, "Frame1(1)", 5700, 5220, 5400, 255, "24. Dispatch Records", Book},
};

const std::string Nrr =
    "For each issue on a daily basis the net sale price to the dealer (first point of sale) at any trade margin is "
    "higher than the net realisation  rate. The same has also been found to be compliant on a weekly average basis "
    "for all issues of the week taken together. " + CrLf;

// The paragraphs before and after the reconciliation rows that both certificates share.
const std::vector<closing::StageRow>& stagesBefore() {
    static const std::vector<closing::StageRow> rows = {
        {"NEWSPRINT CONSUMPTION", "", ""},
        {"i.", "txtI",
         "We have verified the Publisher's newsprint purchases and loans of newsprint and paper of any" + CrLf +
             "other kind used for production of this publication, with reference to invoices, receipts from parties, "
             "bank statements correspondence etc. and have excluded copies, if any, printed out of newsprint and "
             "paper acquisitions not supported by vouchers." + CrLf},
        {"ii.", "txtii",
         "We have checked the summary reconciling acquisition with consumption of newsprint and other paper with "
         "reference to the copies printed and thoroughly verified the wastage of " + CrLf},
        {"", "txtWastagePer", ""},
        {"", "txtiiA",
         "which is an overall wastage inclusive of tare, core, tear-off, cut- wastage and spoils etc." + CrLf},
        {"iii.", "txtiii",
         "We have examined the printing capacity of the equipment in use by the Publisher(s) and/or the printer of "
         "publication; and in the later case: We have examined the Printers' bills showing total number of "
         "pages/copies printed and the rate per form etc." + CrLf},
        {"iv.", "txtiv",
         "We have carried out physical verification of newsprint stocks and/or verified stocks with the Bank "
         "Certificate, and/or Certificate(s) from outside press(es), which has been found to be in conformity with "
         "the records." + CrLf},
        {"v.", "txtv",
         "We have verified  newsprint consumption with reference to Print Orders, Newsprint Issue Sheets, Machine "
         "Room returns. Stock Register and/or periodic newsprint consumption statements received from outside "
         "press(es)." + CrLf},
        {"DISTRIBUTION", "", ""},
        {"i. We Have Checked :", "", ""},
        {"a:", "txtcheckeda", "Cash Sales with Cash Sales Register and/or Cash Book."},
        {"b:", "txtcheckedb", "Subscription Sales with Subscriber's Register and dispatch records."},
        {"c:", "txtcheckedc",
         "Agency Sales: Supplies to Agents with advance written orders, subsequent confirmations or statements of "
         "Account obtained from agents."},
        {"d:", "txtcheckedd", "Agency Sales: Agency Sales Register with Railway Road/Air /Postage/Delivery Book etc. "},
        {"e:", "txtcheckede", "Agents' Sales Register with Duplicate Bill Copies. "},
        {"f:", "txtcheckedf", "Agents' Sales Register with Returns register."},
        {"ii. We have adjusted from Qualifying Sales:", "", ""},
        {"a:", "txtnetpdsa",
         "Copies involved in outstanding from agents and others in accordance with the instructions of the Velmora." +
             CrLf},
        {"b:", "txtb2",
         "Copies returned or intimated as remaining unsold by hawkers/agents/distributors whether or not "
         "corresponding credit is given to the party concerned as per the Velmora's instructions." + CrLf},
        {"c:", "txtaqs3", "Copies not meeting the qualifying criteria." + CrLf},
        {"FINANCIAL RECONCILIATION", "", ""},
        {"We Have Checked :", "", ""},
    };
    return rows;
}

const std::vector<closing::StageRow>& stagesAfter() {
    static const std::vector<closing::StageRow> rows = {
        {"i.", "txtcrpi",
         "Cash receipts from ALL sources including circulation receipts, advertisement receipts, receipts in respect "
         "of sister publications and miscellaneous receipts of whatsoever nature have been regularly banked intact "
         "and that payments are made from withdrawals from the bank on imprest basis or otherwise." + CrLf},
        {"ii.", "txtcrpii",
         "All payments and/or perquisites to agents have been verified with reference to Agents' Ledger, Agents' "
         "Account in General Ledger, respective Nominal accounts in the General Ledger, Credit Notes and "
         "correspondence between the Publisher and the agent(s) and that payments made or perquisites allowed have "
         "been taken into account while arriving at gross Trade Terms as per the Velmora's instructions." + CrLf},
        {"e. QUALIFYING SALES (PART A)", "", ""},
        {"We confirm that all copies shown under PART A of the certificate are qualifying copies and satisfy the "
         "following norm for certification :-",
         "", ""},
        {"", "txteq1", Nrr},
        {"", "texteq2", Nrr},
        {"", "texteq3",
         "(Net Realisation Rate (NRR) is the term used for value of newspaper in waste computed on the basis of "
         "waste rate per kg. as fixed by the Council from time to time)." + CrLf},
        {"", "texteq4",
         "(Net sale price to the dealer is the cover price of the publication less applicable trade commission, "
         "delivery charges or whatever name called)." + CrLf},
        {"", "texteq5",
         "We also confirm that excess circulation has been removed for such  issues where net sale price to the "
         "dealer at any trade margin is lower than the Net Realisation Rate (NRR)." + CrLf},
        {"Other Information", "", ""},
        {"1. Principal Agency", "", ""},
        {"Please provide details of principal agencies (An agent who effects 20%  or  more of the total", "", ""},
        {"distribution of a publication subject to a minimum of  25,000 copies per printing centre / edition) ", "",
         ""},
        {"2. Variation in average qualifying sales", "", ""},
        {"Kindly provide detailed reasoning for variations in qualifying sales (+/- 10% as compared to previous audit "
         "period)",
         "", ""},
    };
    return rows;
}

}  // namespace

bool frmauditorNP::buildPlan() {
    build(std::vector<ui::ControlSpec>{{K::Frame, "Frame1", 0, "", 120, 0, 11295, 1395, "", Y}});
    build(closing::returnHeader("Frame1(0)"));
    build(std::vector<ui::ControlSpec>{
        {K::TextBox, "txtPathToIE", -1, "", 11640, 5400, 700, 315, "", "visible=0;enabled=0;locked=1"}});
    build(books);

    // The paragraphs one below the other, then the closing confirmation and the buttons.
    double y = 120;
    int labelNo = 19;
    std::vector<ui::ControlSpec> panel;
    for (const auto* rows : {&stagesBefore(), &closing::reconciliationRows(), &stagesAfter()})
        for (ui::ControlSpec& spec : closing::stageRows(*rows, y, labelNo)) panel.push_back(std::move(spec));
    panel.push_back({K::Label, "Label" + std::to_string(labelNo++), -1, "Frame1(2)", 120, y + 30, 4000, 255,
                     "We confirm that the circulation figures of ", Y});
    panel.push_back({K::TextBox, "confpublname", -1, "Frame1(2)", 4140, y, 5400, 315, ""});
    y += 390;
    panel.push_back({K::Label, "Label" + std::to_string(labelNo++), -1, "Frame1(2)", 120, y, 11055, 510,
                     "has  been audited and certified on the basis of Velmora's audit guidelines notified from time "
                     "to time specially taking into account provisions of VLM  Notification No. 783 dated 15th "
                     "November, 2007.",
                     "back=#FFFFC0;wordWrap=1"});
    y += 720;
    panel.push_back({K::CommandButton, "cmdPartialSave", -1, "Frame1(2)", 3000, y, 1455, 375, "Partial Save",
                     "visible=0"});
    panel.push_back({K::CommandButton, "cmdSubmit", -1, "Frame1(2)", 4800, y, 1215, 375, "Submit"});
    panel.push_back({K::CommandButton, "cmdClearAll", -1, "Frame1(2)", 6240, y, 1215, 375, "Clear All"});
    y += 600;
    add({K::Frame, "Frame1", 2, "", 120, StagesTop, 11295, y, "", Y});
    for (const auto& spec : panel) add(spec);

    build(closing::scrollButtons(closing::NotePlace::Beside));
    return true;
}

}  // namespace forms
