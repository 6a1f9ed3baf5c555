#pragma once
// FRMNP6: page 6 of the newspaper certificate ("Form6"): item 12, the break-up
// of qualifying sales (A and B, the combo rows of C, the inducement bands of D)
// and item 13, the break-up by cover price with the copies per publishing day;
// tied to pages 1 to 3 by running checks and by the checks of Next.
#include "forms/newspaper/NewspaperPage.h"

namespace forms {

class FRMNP6 : public NewspaperPage {
    bool planBuilt_;

public:
    explicit FRMNP6(ui::Application& app);

    // Public operation, also reachable by name.
    void FRMNP6_partial_load() { partialLoad(); }

    void CalcNonSubscriptionTotal();  // A + B into txt_12_a_total
    void CalcSubscriptionTotal();     // D into qualsubcpricetot
    void TotalComboRows();            // the combo copies into lbl_total_combo
    void TotalCoverPriceRows();       // lbl_13_total and lblTotalCopies

    // 12 A and B.
    ui::TextBox& txt_12_a;
    ui::TextBox& txt_12_b;
    ui::TextBox& txt_12_a_total;
    ui::TextBox& txt_12_b_combo;
    // 12 C, the combo rows.
    ui::TextBox& txt_12_combo_copy;
    ui::TextBox& txt_12_combo_copies;
    ui::TextBox& txt_12_combo_coverprice;
    ui::CommandButton& pb_add1;
    ui::CommandButton& pb_delete1;
    ui::ListView& listview1;
    ui::Label& lbl_total_combo;
    // 12 D.
    ui::TextBox& txt_12_d1;
    ui::TextBox& txt_12_d2;
    ui::TextBox& txt_12_d3;
    ui::Label& qualsubcpricetot;
    // 13, the cover-price rows.
    ui::TextBox& txt_13_coverprice;
    ui::TextBox& txtCPPubdays;
    ui::TextBox& txt_13_avg;
    ui::CommandButton& pb_add2;
    ui::CommandButton& pb_delete2;
    ui::ListView& ListView2;
    ui::Label& lbl_13_total;
    ui::Label& lblTotalCopies;

    ui::CommandButton& pb_partial_save;
    ui::CommandButton& pb_back;
    ui::CommandButton& pb_next;
    ui::Frame& Frame1;
    ui::ScrollBar& VScroll1;

private:
    bool buildPlan();  // FRMNP6_layout.cpp
    void addComboRow();
    void addCoverPriceRow();
    // A box an Add needs and finds empty or "0".
    static bool missing(const ui::TextBox& b) { return b.text().empty() || b.text() == "0"; }
    // Publishing days that read as 0 ("NIL", "00", "0.0") too: there is nothing to divide by.
    bool noDays() const { return missing(txtCPPubdays) || number(txtCPPubdays) == 0; }
    core::Decimal page2(const char* label) const;
    core::Decimal subscriptionCategories() const;
    bool NextChecks() override;
    void RestoreDone() override;
    // Writes the page record and the two list-row files.
    bool SaveBreakupPage() { return SavePage(); }
    bool PageSave() override { return SaveBreakupPage(); }
};

}  // namespace forms
