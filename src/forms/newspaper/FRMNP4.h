#pragma once
// FRMNP4: page 4 of the newspaper certificate ("Form4"), item 10 (C), the
// subscription schemes behind page 3's subscription sales: three blocks ([I]
// single copy, [II] joint, [III] institutional offers), each a row of nine entry
// boxes, a list of accepted schemes and its total of copies. A scheme whose
// retained balance is below 10 % of its base price is refused.
#include <string>

#include "forms/newspaper/NewspaperPage.h"

namespace forms {

class FRMNP4 : public NewspaperPage {
    bool planBuilt_;

public:
    explicit FRMNP4(ui::Application& app);

    // Public operation, also reachable by name.
    void FRMNP4_partial_load() { partialLoad(); }

    // The balance retained by a scheme; keeps the base price in dblBasePrice.
    double calculateSchemes(const double& coverPrice, const double& subRate, const double& discount,
                            const double& giftValue, const double& maxDelivery, const double& otherExpenses);
    double dblBasePrice = 0;

    void TotalSchemeCopies1();
    void TotalSchemeCopies2();
    void TotalSchemeCopies3();

    // Block [I].
    ui::TextBox& txt_scheme1;
    ui::TextBox& txt_cover_price1;
    ui::TextBox& txt_sub_rate1;
    ui::TextBox& txt_discount1;
    ui::TextBox& txt_value1;
    ui::TextBox& txt_max_del1;
    ui::TextBox& txt_other1;
    ui::TextBox& txt_bal_amt1;
    ui::TextBox& txt_no_copies1;
    ui::CommandButton& pb_add1;
    ui::CommandButton& pb_delete1;
    ui::ListView& listview1;
    ui::Label& lbl_total1;
    // Block [II].
    ui::TextBox& txt_scheme2;
    ui::TextBox& txt_cover_price2;
    ui::TextBox& txt_sub_rate2;
    ui::TextBox& txt_discount2;
    ui::TextBox& txt_value2;
    ui::TextBox& txt_max_del2;
    ui::TextBox& txt_other2;
    ui::TextBox& txt_bal_amt2;
    ui::TextBox& txt_no_copies2;
    ui::CommandButton& pb_add2;
    ui::CommandButton& pb_delete2;
    ui::ListView& ListView2;
    ui::Label& lbl_total2;
    // Block [III].
    ui::TextBox& txt_scheme3;
    ui::TextBox& txt_cover_price3;
    ui::TextBox& txt_sub_rate3;
    ui::TextBox& txt_discount3;
    ui::TextBox& txt_value3;
    ui::TextBox& txt_max_del3;
    ui::TextBox& txt_other3;
    ui::TextBox& txt_bal_amt3;
    ui::TextBox& txt_no_copies3;
    ui::CommandButton& pb_add3;
    ui::CommandButton& pb_delete3;
    ui::ListView& ListView3;
    ui::Label& lbl_total3;

    ui::CommandButton& pb_partial_save;
    ui::CommandButton& pb_back;
    ui::CommandButton& pb_next;
    ui::Frame& Frame1;
    ui::ScrollBar& VScroll1;
    ui::Label& Label13;

private:
    // The boxes, list and labels of one block, left to right.
    struct Block {
        int n;  // 1, 2 or 3
        ui::TextBox *scheme, *cover, *rate, *discount, *value, *delivery, *other, *balance, *copies;
        ui::CommandButton *add, *del;
        ui::ListView* list;
        ui::Label* total;
        const char* page3Total;  // the page-3 total of the same offers
        const char* mismatch;    // the message when the two totals differ
    };
    Block blocks_[3];

    bool buildPlan();  // FRMNP4_layout.cpp
    Block block(int n);
    void bindBlock(Block& b);
    void discountStep(const Block& b);
    void balanceStep(const Block& b);
    void Add(const Block& b);
    // A box Add needs and finds without a value: empty, or (where `zero`) "0".
    static bool unfilled(const ui::TextBox& box, bool zero) { return box.text().empty() || (zero && box.text() == "0"); }
    void totalCopies(const Block& b);
    core::Decimal page3(const Block& b) const;
    bool NextChecks() override;
    // Writes the page record and the three list-row files.
    bool SaveSchemesPage() { return SavePage(); }
    bool PageSave() override { return SaveSchemesPage(); }
};

}  // namespace forms
