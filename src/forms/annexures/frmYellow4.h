#pragma once
// frmYellow4: the responsibility statement of the printing centre (Annexure
// 4). The cover price, the trade discount and the net realisation worked out
// from them, the newsprint figures and the paginations; Submit appends the
// statement to the Annexure 4 file and writes its printable page, Save Data
// writes back a statement opened from the list; "Proceed to Next  Step"
// leads to the distribution centres of a daily or to the auditor's certificate.
#include <string>
#include <vector>

#include "forms/annexures/entry_page.h"
#include "forms/annexures/annexure_pages.h"
#include "ui/form.h"

namespace forms {

class frmYellow4 : public ui::Form, public annexures::EntryPage {
    bool planBuilt_;

public:
    explicit frmYellow4(ui::Application& app);

    // The twelve boxes of the figures, in tab order (the net realisation is a label).
    static const std::vector<std::string>& figureBoxNames();
    // The 21 fields of the statement record.
    std::vector<std::string> ResponsibilityStatementRecord() const;
    // The printable page of the statement, every line ended by CR LF.
    std::string StatementPage() const;

    ui::Control& firstBox() override { return txtPubCoverPrice; }
    // The statement typed on the page, written as Submit or Save Data writes it.
    bool saveHeldWork() override { return annexures::saveHeldEntry(store(), saved_); }

    ui::Label& lblCertNum;
    ui::Label& lblAuditPeriod;
    ui::Label& lblEdition;
    ui::Label& lblPrintingCentre;
    ui::Label& lblFreq;
    ui::Label& lblCirculationSel;
    ui::Label& lblPubName;
    ui::TextBox& txtPathToIE;
    ui::TextBox& txtSrNo;
    ui::TextBox& txtPubCoverPrice;
    ui::TextBox& txtMaxTradeDis;
    ui::Label& txtNetRealisation;
    ui::CommandButton& cmdSubmit;
    ui::CommandButton& cmdModify;
    ui::CommandButton& cmdProceed;

    ui::TextBox& box(const std::string& name) { return control<ui::TextBox>(name); }
    const ui::TextBox& box(const std::string& name) const { return control<ui::TextBox>(name); }

private:
    bool buildPlan();  // frmYellow4_layout.cpp

    // frmYellow4.cpp
    void figure_LostFocus(ui::TextBox& box);
    void netRealisation();
    void cmdProceed_Click();
    annexures::EntryStore store();
    void fillFromRecord(const annexures::Fields& fields) override;
    void emptyBoxes() override;
};

}  // namespace forms
