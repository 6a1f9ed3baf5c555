#pragma once
// FRMNP7: page 7 of the newspaper certificate ("Form7"), item 14, the break-up
// of non-qualifying sales: single and combo copies sold below the net
// realisation rate in three bands each, and the summary of 14 C. The page
// checks nothing before it moves on.
#include "forms/newspaper/NewspaperPage.h"

namespace forms {

class FRMNP7 : public NewspaperPage {
    bool planBuilt_;

public:
    explicit FRMNP7(ui::Application& app);

    // Public operation, also reachable by name.
    void FRMNP7_partial_load() { partialLoad(); }

    void CalcSingleNrrTotal();
    void CalcComboNrrTotal();
    void CalcNonQualifyingTotal();

    // 14 A.
    ui::TextBox& txt_single1;
    ui::TextBox& txt_single2;
    ui::TextBox& txt_single3;
    ui::Label& lbl_single_total;
    // 14 B.
    ui::TextBox& txt_combo1;
    ui::TextBox& txt_combo2;
    ui::TextBox& txt_combo3;
    ui::Label& lbl_combo_total;
    // 14 C.
    ui::TextBox& txt_single_sale;
    ui::TextBox& txt_combo_sale;
    ui::TextBox& txt_single_sub;
    ui::TextBox& txt_joint_sub;
    ui::TextBox& txt_insti_sub;
    ui::TextBox& txt_insti_sale;
    ui::TextBox& txt_free_comp;
    ui::Label& lbl_summary_total;

    ui::CommandButton& pb_partial_save;
    ui::CommandButton& pb_back;
    ui::CommandButton& pb_next;
    ui::Frame& Frame1;
    ui::ScrollBar& VScroll1;

private:
    bool buildPlan();  // FRMNP7_layout.cpp
    void RestoreDone() override;
    // Writes the page record.
    bool SaveNonQualifyingPage() { return SavePage(); }
    bool PageSave() override { return SaveNonQualifyingPage(); }
};

}  // namespace forms
