#pragma once
// frmavg: the White Form for the average circulation. Section I (publishing
// days, town and state of publication, other states), the move to Section II,
// the town-wise breakdown, the final submission with its three documents,
// partial save, clear all and the scrolling of the eight panels.
#include <cstdint>
#include <optional>
#include <string>

#include "forms/white/white_return.h"
#include "ui/form.h"

namespace core {
class Decimal;
}

namespace forms {

class frmavg : public ui::Form, public WhiteReturn {
    // Built before the references below are bound (members start in this order).
    bool planBuilt_;

public:
    explicit frmavg(ui::Application& app);

    // Writes the PDF copy "<key>AvgToPrint.pdf" into the output folder. Failures
    // reach the caller (a file the reader or the writer could not open has shown
    // its box already).
    void createPDF();

    // The file key: certificate number, audit period and edition, each made safe
    // for a file name. And the base of the form's partial-save set.
    std::string FileKey() const;
    std::string PartialSaveBase() const;


    // Form-level state, readable for tests and the shell.
    int intRestored() const { return intRestored_; }
    std::int32_t breakdownThreshold() const { return intBreakdown_; }

    // The hand-over and header controls.
    ui::Label& lblCertNum;
    ui::Label& lblPubName;
    ui::Label& lblavgpdcir;
    ui::Label& lblauditperiod;
    ui::TextBox& txtpubdays;
    ui::Label& lblStateName;
    ui::Label& lblDistrictName;
    ui::Label& lblTownName;
    ui::TextBox& txtAvgCircForPubTown;
    ui::CommandButton& cmdEditForTown;
    ui::TextBox& txtAvgCircForState;
    ui::CommandButton& cmdEditForState;
    ui::CommandButton& cmdTownOfPubSubmit;
    // In Other States.
    ui::ComboBox& cmbSelectZone;
    ui::ComboBox& cmbSelectState;
    ui::TextBox& txtAvgCircForOtherStates;
    ui::CommandButton& cmdSubmitForOtherStates;
    ui::Grid& MSFlexGrid1;
    ui::CommandButton& cmdDelete;
    ui::CommandButton& cmdEdit;
    ui::TextBox& txtForEdit;
    // Section II button, totals, form buttons.
    ui::CommandButton& cmdSectionII;
    ui::Label& lblTotal;
    ui::Label& lblDistrictTotal;
    ui::CommandButton& cmdPartialSave;
    ui::CommandButton& cmdFinalSubmit;
    ui::CommandButton& cmdClearAll;
    // Section II.
    ui::ComboBox& cmbSec2State;
    ui::ComboBox& cmbSec2District;
    ui::ComboBox& cmbSec2Town;
    ui::TextBox& txtSec2AvgCirc;
    ui::CommandButton& cmdAddSec2;
    ui::Grid& MSFlexGrid3;
    ui::Grid& MSFlexGrid2;
    ui::CommandButton& cmdDelSec2;
    ui::CommandButton& cmdEditSec2;
    ui::TextBox& txtEditSec2;
    // Scroll buttons.
    ui::CommandButton& Command1;
    ui::CommandButton& Command2;
    ui::CommandButton& Command3;
    ui::CommandButton& Command4;
    // Hidden working controls.
    ui::TextBox& txtArrNum;
    ui::TextBox& txtPathToIE;
    ui::TextBox& txtGlobalFilePath;
    ui::TextBox& txtForNetPdCirc;
    ui::TextBox& txtForSec2Edit;
    ui::ComboBox& cmbForZone;
    ui::TextBox& txtFileName;
    ui::TextBox& txtRowKept;

private:
    std::string returnKey() const override;
    std::string partialSetBase() const override { return PartialSaveBase(); }

    // frmavg_layout.cpp: the screen plan.
    bool buildPlan();

    // frmavg.cpp: life cycle, district total, partial save, clear all, scrolling.
    void Form_Load();
    void Form_Activate();
    void Form_KeyDown(int& keyCode, int shift);
    void lblDistrictTotal_Click();
    void lblDistrictTotal_MouseMove();
    void cmdPartialSave_Click();
    void cmdClearAll_Click();
    // Opens again the edits a restored set holds open, on their rows; closes any other.
    void closeRestoredEdits();

    // frmavg_section1.cpp
    void cmdTownOfPubSubmit_Click();
    void cmbSelectZone_Validate();
    void cmdSubmitForOtherStates_Click();
    // What Add refuses of the row above the other states' list, in the order
    // it checks: its figure, its zone and state, a state already listed.
    std::optional<AddRefusal> otherStateRefusal();
    void cmdDelete_Click();
    void cmdEdit_Click();
    void closeOtherStateEdit();
    void cmdEditForTown_Click();
    void cmdEditForState_Click();
    void editPublicationValue(ui::CommandButton& button, ui::TextBox& box, bool town);
    // Back to "Edit": the box closed to typing as it stands.
    void closePublicationEdit(ui::CommandButton& button, ui::TextBox& box, bool town);
    void setTotals(const core::Decimal& running, const core::Decimal& shown);
    core::Decimal runningTotal() const;
    core::Decimal shownTotal() const;

    // frmavg_section2.cpp
    void cmdSectionII_Click();
    // Closes the edits of Section I left open as they opened (Section II freezes them).
    void closeSectionIEdits();
    void cmbSec2State_Validate();
    void cmbSec2District_Validate();
    void cmdAddSec2_Click();
    // What Add refuses of the row above Section II's list: its figure, then
    // its state, district and town (checked whatever the figure's check
    // found), then the row itself (a town already listed, its figure too
    // large or too small).
    std::optional<AddRefusal> townFigureRefusal();
    std::optional<AddRefusal> townChoiceRefusal();
    std::optional<AddRefusal> townRowRefusal();
    void cmdEditSec2_Click();
    void cmdDelSec2_Click();
    void closeSec2Edit();
    // A town of publication: named like the edition, in the state of publication.
    bool isPubTown(const std::string& state, const std::string& town) const;
    // The row of a state in MSFlexGrid3, or 0 when it has none.
    int differenceRow(const std::string& state) const;

    // frmavg_submit.cpp
    void cmdFinalSubmit_Click();
    std::string outputFolder();
    std::string printableCopy() const;
    std::string recordForOrganisation(const std::string& currentVolume) const;

    int intRestored_ = 0;
    std::int32_t intBreakdown_ = 0;
    // The other state under edit; the town and state values before their edits.
    int editRow_ = 0;
    std::optional<std::string> townBeforeEdit_;
    std::optional<std::string> stateBeforeEdit_;
    // The Section II cell under edit and its value before the edit.
    int sec2EditRow_ = 0, sec2EditCol_ = 0;
    std::string sec2FormerValue_;
    // The partial-save base restored last: a set is restored once per opening.
    std::string openedBase_;
};

}  // namespace forms
