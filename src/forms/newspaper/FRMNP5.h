#pragma once
// FRMNP5: page 5 of the newspaper certificate (its window caption is "&Back"):
// item 10 (D), the institutional sales by category with their total; item
// 10 [E], the waste rate; and item 11, the summary of average qualifying sales
// taken from pages 2 and 3 and this page, which must equal page 1's item 9.
#include "forms/newspaper/NewspaperPage.h"

namespace forms {

class FRMNP5 : public NewspaperPage {
    bool planBuilt_;

public:
    explicit FRMNP5(ui::Application& app);

    // Public operation, also reachable by name.
    void FRMNP5_partial_load() { partialLoad(); }

    // 10 D into txt_others4 and txt_insti_sale, then the summary.
    void CalcInstitutionalTotal();
    // Item 11 into lbl_total.
    void CalcSummaryTotal();

    // 10 (D).
    ui::TextBox& txt_airlines;
    ui::TextBox& txt_body_corp;
    ui::TextBox& txt_edu_insti;
    ui::TextBox& txt_hotels;
    ui::TextBox& txt_libraries;
    ui::TextBox& txt_misc1;
    ui::TextBox& txt_others1;
    ui::TextBox& txt_misc2;
    ui::TextBox& txt_others2;
    ui::TextBox& txt_misc3;
    ui::TextBox& txt_others3;
    ui::TextBox& txtMisc;
    ui::TextBox& txt_others4;  // the 10 D total
    // 10 [E].
    ui::TextBox& wasterateTxt;
    // 11, the summary.
    ui::TextBox& txt_single;
    ui::TextBox& txt_combo;
    ui::TextBox& txt_single_sub;
    ui::TextBox& txt_joint_sub;
    ui::TextBox& txt_insti_sub;
    ui::TextBox& txt_insti_sale;
    ui::Label& lbl_total;

    ui::CommandButton& pb_partial_save;
    ui::CommandButton& pb_back;
    ui::CommandButton& pb_next;
    ui::Frame& Frame1;
    ui::ScrollBar& VScroll1;

private:
    bool buildPlan();  // FRMNP5_layout.cpp
    void Form_Activate();
    bool NextChecks() override;
    // Writes the page record.
    bool SaveInstitutionalPage() { return SavePage(); }
    bool PageSave() override { return SaveInstitutionalPage(); }
};

}  // namespace forms
