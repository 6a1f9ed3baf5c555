#pragma once
// frmYellow5: the entry page of the subscription schemes (Annexure 2). One
// scheme for up to three publications and a Total column; the numeric boxes
// are checked when left, the commission percentage is computed from the
// amount and the cover price; Submit appends the scheme to the Annexure 2
// file and writes its printable page; "Proceed to Next  Step" leaves for the
// responsibility statement page.
#include <string>
#include <vector>

#include "forms/annexures/entry_page.h"
#include "forms/annexures/annexure_pages.h"
#include "ui/form.h"

namespace forms {

class frmYellow5 : public ui::Form, public annexures::EntryPage {
    bool planBuilt_;

public:
    explicit frmYellow5(ui::Application& app);

    // The widgets of the record's fields 8 to 95, in field order.
    static const std::vector<std::string>& sheetBoxNames();
    // The 96 fields of the scheme record, from the page as it stands.
    std::vector<std::string> SchemeRecord() const;
    // The printable page of the scheme, every line ended by CR LF.
    std::string SchemePage() const;

    ui::Label& lblCertNum;
    ui::Label& lblAuditPeriod;
    ui::Label& lblEdition;
    ui::Label& lblPrintingCentre;
    ui::Label& lblFreq;
    ui::Label& lblCirculationSel;
    ui::Label& lblPubName;
    ui::TextBox& txtPathToIE;
    ui::TextBox& txtSrNo;
    ui::CommandButton& cmdSubmit;
    ui::CommandButton& cmdModify;
    ui::CommandButton& cmdProceed;
    ui::CommandButton& Command1;
    ui::CommandButton& Command2;
    ui::CommandButton& Command3;
    ui::CommandButton& Command4;

    ui::Control& firstBox() override;
    // The scheme typed on the page, written as Submit or Save Data writes it.
    bool saveHeldWork() override { return annexures::saveHeldEntry(store(), saved_); }

    ui::TextBox& box(const std::string& name) { return control<ui::TextBox>(name); }
    const ui::TextBox& box(const std::string& name) const { return control<ui::TextBox>(name); }

private:
    bool buildPlan();  // frmYellow5_layout.cpp

    // frmYellow5.cpp
    void Form_Load();
    void numericBox_LostFocus(ui::TextBox& box, bool balance, int column);
    void commissionPercent(int column);
    void cmdProceed_Click();

    // frmYellow5_submit.cpp
    void cmdSubmit_Click();
    void cmdModify_Click();
    annexures::EntryStore store();

    void fillFromRecord(const annexures::Fields& fields) override;
    void emptyBoxes() override;
};

namespace annexures {
// The four boxes of a sheet row in column order (first, second, third
// publication, Total), from the row's base name.
std::vector<std::string> columnBoxes(const std::string& base);
}  // namespace annexures

}  // namespace forms
