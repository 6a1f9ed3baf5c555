#pragma once
// frmYellow: the periodical's incoming certificate summary, items 1 to 18, on
// seven panels that scroll together inside Picture1. Its life (load, the
// activation that fills the header and restores the saved set, closing with
// its save, partial save, clear all, scrolling, the progress step), the
// subscription and agents' grids with their totals and the summary of item 14,
// the monthly and period averages, and the average trade terms.
#include <string>
#include <vector>

#include "ui/form.h"

namespace forms {

class frmYellow : public ui::Form {
    // Built before the references below are bound (members start in this order).
    bool planBuilt_;

public:
    explicit frmYellow(ui::Application& app);

    // The Yellow file key of the return and the base of the form's partial-save set.
    std::string FileKey() const;
    std::string PartialSaveBase() const;

    // 1 while the form holds changes not yet saved.
    int intFormChanged() const { return intFormChanged_; }

    // One step of the progress bar; the submission and the PDF copy call it directly.
    void Timer1_Timer();
    // Items 6 to 8: the half-year totals, the monthly averages and the period average.
    bool CalcAverages();
    // The whole number of a quotient's text: only the first digit after "." decides.
    static std::string RoundHalfUp(const std::string& s);
    // Item 11C from the agents' grids of 9A, 9B, 11A and 11B.
    void CalcAvgTradeTerms();
    // The section totals of 9A, 9B and 9C, and the summary of item 14.
    void CalcSingleSubTotal();
    void CalcJointSubTotal();
    void CalcInstSubTotal();
    void RefreshSummary();
    bool GridHasRows(const ui::Grid& grid);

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

    // frmYellow_layout.cpp: the screen plan.
    bool buildPlan();

    // frmYellow.cpp: life cycle, partial save, clear all, scrolling.
    void Form_Load();
    void Form_Activate();
    void Form_Unload(bool& cancel);
    void Form_KeyDown(int& keyCode, int shift);
    void fillFromMemberList();
    void setHalfYearMonths();
    void selectRememberedAuditor();
    void setMagazineCaptions();
    void cmdPartialSave_Click();
    void cmdClearAll_Click();
    void markChanged() {
        if (!filling_) intFormChanged_ = 1;
    }

    // frmYellow_items9to11.cpp: the grids of 9A, 9B, 9C and 11A.
    void addLine(Section s);
    void deleteLine(Section s);
    void endSteps(Section s);
    void sectionTotal(ui::TextBox& direct, ui::Grid& grid, ui::Label& total);
    void directSubLeft(ui::TextBox& box, Section s);

    // frmYellow_items6to8.cpp: the publishing days.
    void daysGotFocus(ui::TextBox& box);
    void daysLostFocus(int half, int index);
    void CheckPubDaysFirstHalf(int index);
    void CheckPubDaysSecondHalf(int index);
    void checkPubDays(int half, int index);

    // frmYellow_tradeterms.cpp: the caps of the trade terms and the item-17 box.
    void capTradeTerm(ui::TextBox& box);
    void txtTradeTermsAvgNo_GotFocus();
    void txtTradeTermsAvgNo_LostFocus();

    int intFormChanged_ = 0;
    // The form's own fills (activation, restore, the zero emptied or put back as a
    // box is entered or left) are no change by the member.
    bool filling_ = false;
    struct OwnWrites {
        explicit OwnWrites(frmYellow& f) : flag(f.filling_), was(f.filling_) { flag = true; }
        ~OwnWrites() { flag = was; }
        OwnWrites(const OwnWrites&) = delete;
        OwnWrites& operator=(const OwnWrites&) = delete;
        bool& flag;
        bool was;
    };
    // The return opened last: the member list and the saved set are read once per opening.
    std::string openedBase_;
};

}  // namespace forms
