#pragma once
// frmYellow: the periodical's incoming certificate summary, items 1 to 18, on
// seven panels that scroll together inside Picture1. Its life (load, the
// activation that fills the header and restores the saved set, closing with
// its save, partial save, clear all, scrolling, the progress step), the
// subscription and agents' grids with their totals and the summary of item 14,
// the monthly and period averages, the average trade terms, and the rules
// that check and complete each entry as it is entered or left.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "forms/common/held_return.h"
#include "forms/common/order_handover.h"
#include "forms/common/unsaved_work.h"
#include "ui/form.h"

namespace ui {
class ControlError;
}

namespace forms {

namespace yellow {
class PdfPen;
struct PdfFlow;
}
namespace common {
struct ApprovedAuditor;
}

class frmYellow : public ui::Form, public common::HoldsReturn {
    // Built before the references below are bound (members start in this order).
    bool planBuilt_;

public:
    explicit frmYellow(ui::Application& app);

    // The Yellow file key of the return and the base of the form's partial-save set.
    std::string FileKey() const;
    std::string PartialSaveBase() const;

    // The return it holds, for a hand-over of another one.
    std::string heldReturnKey() const override { return FileKey(); }
    bool unsavedWork() const override { return unsaved_.unsaved(); }
    bool saveHeldWork() override;
    void discardWork() override { unsaved_.forget(); }

    // One step of the progress bar; the submission and the PDF copy call it directly.
    void Timer1_Timer();
    // Items 6 to 8: the half-year totals, the monthly averages and the period average.
    bool CalcAverages();
    // The whole number of a quotient's text: only the first digit after "." decides.
    static std::string RoundHalfUp(const std::string& s);
    // Item 11C from the agents' grids of 9A, 9B, 11A and 11B. Reading a grid
    // leaves its last row current, but where the current cells are to be kept
    // (a save leaves them where the member left them).
    void CalcAvgTradeTerms(bool keepCurrentCells = false);
    // The section totals of 9A, 9B and 9C, and the summary of item 14.
    void CalcSingleSubTotal();
    void CalcJointSubTotal();
    void CalcInstSubTotal();
    void RefreshSummary();
    bool GridHasRows(const ui::Grid& grid);

    // The submission and its documents (frmYellow_submit.cpp, frmYellow_documents.cpp,
    // frmYellow_pdf.cpp). The printable certificate and the record for the
    // organisation as written; `volume` and `auditor` are the current volume and
    // the chosen auditor's codes ("AuditCode#RecType", empty when none matches).
    std::string printableCertificate() const;
    std::string recordForOrganisation(const std::string& volume, const std::string& auditor) const;
    // The PDF copy in the output folder, and its drawing on any pen.
    void createPDF(const std::string& folder);
    std::string PdfPath(const std::string& folder) const;
    void drawPdf(yellow::PdfPen& pen);

    // Header carriers written by the launcher.
    ui::Label& txtForCertNum;
    ui::Label& txtEdition;
    ui::Label& lblCirculationSel;
    ui::Label& lblSubFrequency;
    ui::TextBox& txtPathToIE;
    ui::Label& lblCertNum;
    ui::Label& lblAuditPeriod;
    ui::Label& lblEdition;
    ui::Label& lblPrintingCentre;
    ui::Label& lblFreq;
    // Items 1 to 5.
    ui::Label& lblPublicationName;
    ui::TextBox& txtProprietorName;
    ui::TextBox& txtAddress;
    ui::TextBox& txtEstablished;
    ui::Label& lblLanguage;
    ui::TextBox& txtPrice;
    ui::Label& lblPublishedFrom;
    ui::Label& lblPrintedAt;
    ui::TextBox& txtAreaPrintedAt;
    ui::TextBox& txtAreaPrintedAt1;
    ui::ComboBox& cmbPrinterName;
    ui::Label& txtPrinterAdd;
    ui::Label& lblAddAud;
    ui::Label& lblCityAud;
    ui::TextBox& txtPublRemark;
    // Items 6 to 8: the month arrays (index 6 is the half-year total).
    std::vector<ui::TextBox*> txtCycle1, txtCycle2, txtNumPubDays1, txtNumPubDays2;
    std::vector<ui::TextBox*> txtAvgNetPdSales, txtAvgNetPdSales2;
    std::vector<ui::Label*> lblNetMonth1, lblNetMonth2;
    ui::CommandButton& cmdCalcAvgPeriod;
    ui::Label& txtAvgforPeriod;
    // Item 9.
    ui::TextBox& txtDirectSub;
    ui::TextBox& txtSubThruAgents;
    ui::TextBox& txtCommision;
    ui::CommandButton& cmdAdd;
    ui::CommandButton& cmdDelete;
    ui::Grid& MSFlexGrid1;
    ui::Label& txtTotSubCopy;
    ui::TextBox& txtJointDirectSub;
    ui::TextBox& txtJointSubThruAgents;
    ui::TextBox& txtJointCommission;
    ui::CommandButton& cmdJointAdd;
    ui::CommandButton& cmdJointDelete;
    ui::Grid& MSFlexGrid3;
    ui::Label& txtTotJointSubCopy;
    ui::TextBox& txtInstDirectSub;
    ui::TextBox& txtInstSubThruAgents;
    ui::TextBox& txtInstCommission;
    ui::CommandButton& cmdInstAdd;
    ui::CommandButton& cmdInstDelete;
    ui::Grid& MSFlexGrid6;
    ui::Label& txtTotInstSubCopy;
    // Items 10 to 12.
    ui::Grid& MSFlexGrid4;
    ui::TextBox& txtNumOfAgCopies;
    ui::TextBox& txtSalesPerc;
    ui::CommandButton& cmdAddSalesAg;
    ui::CommandButton& cmdDelAg;
    ui::Grid& MSFlexGrid2;
    ui::Label& txtTotSalesThruAgents;
    ui::Grid& MSFlexGrid5;
    ui::TextBox& txtTotComboSalesThruAgents;
    ui::Label& txtAvgTradeTerms;
    ui::CommandButton& cmdCalculate;
    ui::Grid& MSFlexGrid12;
    // Items 13 to 18.
    ui::Label& lblIS;
    ui::Label& lblISTotal;
    ui::Label& txtISTotal;
    ui::TextBox& txtSingleCopySub;
    ui::TextBox& txtJointSubCopy;
    ui::TextBox& txtInsSub;
    ui::TextBox& txtSingleCopySales;
    ui::TextBox& txtComboSaleCopies;
    ui::TextBox& txtInsSaleCopies;
    ui::Label& txtISNetTotal;
    ui::Label& lblISNetPaid;
    ui::TextBox& txtTradeTermsAvgNo;
    ui::CheckBox& chkResponsibilityStatement;
    ui::CommandButton& cmdPartialSave;
    ui::CommandButton& cmdSubmit;
    ui::CommandButton& cmdClearAll;
    // Scrolling and the working controls outside the panels.
    ui::PictureBox& Picture1;
    ui::CommandButton& Command1;
    ui::CommandButton& Command2;
    ui::CommandButton& Command3;
    ui::CommandButton& Command4;
    ui::Image& logoImg;
    ui::Label& lblMesg;
    ui::ProgressBar& ProgressBar1;
    ui::Timer& Timer1;
    // Items 10, 11B, 12, 13 and 15 to 18.
    ui::TextBox& txt10A1;
    ui::TextBox& txtJointSubAvgCopies;
    ui::CommandButton& Command8;
    ui::CommandButton& Command7;
    ui::Label& txtTotJointSub1;
    ui::TextBox& txtGenSubsc;
    ui::TextBox& txtSchSubsc;
    ui::TextBox& txtInsSubsc;
    ui::TextBox& txtSSOthersVal1;
    ui::TextBox& txtSSOthersVal2;
    ui::TextBox& txtSSOthersVal3;
    ui::TextBox& txtSSMisc;
    ui::Label& txtSSTotal;
    ui::TextBox& txtSSNil;
    ui::TextBox& txtSSUpto50Percent;
    ui::TextBox& txtSSUpto90Percent;
    ui::Label& txtSSTotal2;
    ui::TextBox& txtComboCopies;
    ui::TextBox& txtComboSalesPerc;
    ui::CommandButton& Command10;
    ui::CommandButton& Command9;
    ui::TextBox& txt12Combo1;
    ui::TextBox& txt12Combo2;
    ui::TextBox& txt12Combo3;
    ui::CommandButton& Command12;
    ui::CommandButton& Command11;
    ui::Label& txtTotal12;
    ui::TextBox& txtAirlines;
    ui::TextBox& txtBodyCorporates;
    ui::TextBox& txtEducationalInstitutions;
    ui::TextBox& txtHotels;
    ui::TextBox& txtLibraries;
    ui::TextBox& txtISOthersVal1;
    ui::TextBox& txtISOthersVal2;
    ui::TextBox& txtISOthersVal3;
    ui::TextBox& txtISMisc;
    ui::TextBox& txtFreeCopiesAvgNo;
    ui::TextBox& txtISAvgNo;
    ui::TextBox& txtAreaResponsibilityStatement;

private:
    // One of the four sections with a grid of copies at a commission.
    enum class Section { A9, B9, C9, A11 };
    struct SectionControls {
        ui::TextBox* direct;  // none in 11A
        ui::TextBox& copies;
        ui::TextBox& percentage;
        ui::Grid& grid;
        ui::Label& total;
    };
    SectionControls section(Section s);

    // frmYellow_submit.cpp: the final checks, the documents, the hand-over.
    void cmdSubmit_Click();
    ui::TextBox* lineNotAdded();
    bool finalChecks();
    void refreshSummaryBoxes();
    // What the record sends for the auditor whose address txtPrinterAdd
    // shows, "AuditCode#RecType", taken with that address from one read of
    // apraudit.txt (the final checks' read); empty for none.
    std::string auditorCode_;
    // The return handed to the annexures (hidden) and to the order form;
    // nothing when a form kept another return's work that could not be
    // saved, or the order could not be read (shown).
    [[nodiscard]] std::optional<common::RoadWithOrder> handOverToRoad();
    void endProgress();
    // frmYellow_pdf.cpp: the body of the copy; frmYellow_pdf_items*.cpp: its sections of items.
    void PdfBody(yellow::PdfPen& pen);
    void PdfItems1to8(yellow::PdfFlow& f);
    void PdfItems9to12(yellow::PdfFlow& f);
    void PdfItems13to18(yellow::PdfFlow& f);

    // frmYellow_layout.cpp: the screen plan.
    bool buildPlan();

    // frmYellow.cpp: life cycle, partial save, clear all, scrolling.
    void Form_Load();
    void Form_Activate();
    void Form_KeyDown(int& keyCode, int shift);
    void fillFromMemberList();
    void setHalfYearMonths();
    void setMagazineCaptions();
    // The sub-frequency "MAZ" marks a magazine.
    bool isMagazine() const;
    void cmdPartialSave_Click();
    void cmdClearAll_Click();

    // frmYellow_items9to11.cpp: the grids of 9A, 9B, 9C and 11A.
    void addLine(Section s);
    void deleteLine(Section s);
    void endSteps(Section s);
    // The boxes the grids' buttons share with one another.
    void showPositiveValues();
    void refuseAsNoNumberNorNil(ui::TextBox& box, const std::string& message);
    void showSelectARow();
    void showEnterARow();
    void showDeleteError(const ui::ControlError& e);
    // "Nil", "NIL" or "nil".
    static bool isNilWord(const std::string& t);
    // The grid gets one more row; the former empty row, now the last but one,
    // becomes current and takes the cells.
    static void appendLine(ui::Grid& g, const std::vector<std::string>& cells);
    // A column whose entry is no number (a nil word) is shown right-aligned from then on.
    static void alignWord(ui::Grid& g, int col, const std::string& entry);
    // The item-14 total from the six summary boxes as they stand.
    void summaryTotal();
    // The section total: the direct copies rounded, then each line's copies
    // added and every running sum rounded (halves to the even neighbour); the
    // current cell ends on the first cell of the last line, where a walk down
    // the lines leaves it.
    void sectionTotal(ui::TextBox& direct, ui::Grid& grid, ui::Label& total);
    // The sum of a section grid as sectionTotal() last worked it out: it holds
    // while the grid has not changed since and the direct copies are the same.
    struct SectionSum {
        std::uint64_t changes = 0;  // the grid's changes() then
        int lines = -1;
        core::Decimal start, sum;
        bool holds(const ui::Grid& g, const core::Decimal& direct) const {
            return changes == g.changes() && lines == g.rows() - 2 && start == direct;
        }
    };
    SectionSum& sectionSum(const ui::Grid& grid);
    SectionSum sectionSums_[3];  // 9A, 9B, 9C
    void directSubLeft(ui::TextBox& box, Section s);

    // frmYellow_items1to5.cpp: the year of establishment and the approved auditor.
    void txtEstablished_LostFocus();
    void cmbPrinterName_GotFocus();
    void cmbPrinterName_Validate(bool& cancel);
    void auditorLookup();
    // The list of approved auditors as apraudit.txt holds them now (never a
    // saved set's), the auditor of `company` and `city` chosen where the file
    // still has them, else the list's prompt; the address shown is the file's
    // for the choice, none for the prompt.
    void showApprovedAuditors(const std::string& company, const std::string& city);
    // The same, keeping the entry chosen now where the file still has it.
    void keepApprovedAuditorChosen();
    // The address and the code of the row of apraudit.txt, or none.
    void showAuditor(const common::ApprovedAuditor* row);

    // frmYellow_items6to8.cpp: the monthly sales, the publishing days, the period average.
    void salesLostFocus(int half, int index);
    void cmdCalcAvgPeriod_Click();
    void daysLostFocus(int half, int index);
    void CheckPubDaysFirstHalf(int index);
    void CheckPubDaysSecondHalf(int index);
    void checkPubDays(int half, int index);

    // frmYellow_tradeterms.cpp: the caps of the trade terms and the item-17 box.
    void capTradeTerm(ui::TextBox& box);
    void txtComboSalesPerc_LostFocus();
    void txtTradeTermsAvgNo_LostFocus();

    // frmYellow_items10to12.cpp: the grids of 10A, 11B and 12.
    enum class OfferGrid { A10, B11, Twelve };
    void Command8_Click();
    void Command10_Click();
    void Command12_Click();
    void deleteOfferLine(OfferGrid which);
    // frmYellow_item10BC.cpp: the subscription categories and the inducements.
    void categoryLostFocus(ui::TextBox& box);
    void inducementLostFocus(ui::TextBox& box);
    core::Decimal item9Total() const;
    // frmYellow_items13to18.cpp: institutional sales, items 15 and 16, the check box.
    void institutionalLostFocus(ui::TextBox& box);
    void outsideNetPaidLostFocus(ui::TextBox& box);
    void chkResponsibilityStatement_Click();

    // A figure box whose value is 0 is emptied as the focus enters it, and an
    // empty one gets "0" as it is left (a box bound with bindZeroFigure);
    // neither is a change by the member.
    void zeroEmptiedOnEntry(ui::TextBox& box);
    void zeroWhenEmpty(ui::TextBox& box);
    // A figure box the form empties of its "0" as the focus enters and gives
    // "0" again when it is left empty, declared so: its "0" typed by the
    // member is no change.
    void bindZeroFigure(ui::TextBox& box);
    // The box a refusal has just sent the focus back to: it keeps what the
    // refusal left in it, as a box entered afresh would not.
    ui::TextBox* settingBack_ = nullptr;

    // Every change the member makes counts; the form's own fills (activation,
    // restore, the zero emptied or put back as a box is entered or left) do not.
    common::UnsavedWork unsaved_;
    // The return opened last: the member list and the saved set are read once per opening.
    std::string openedBase_;
};

}  // namespace forms
