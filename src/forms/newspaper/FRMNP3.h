#pragma once
// FRMNP3: page 3 of the newspaper certificate ("Form3"), item 10 (C), the
// subscription sales: three offer sections ([I] single copy, [II] joint, [III]
// institutional), each a direct-copies box and a list of agents' rows with its
// total, and the subscription categories with their total. Pages 4 to 6 and the
// certificate's documents read its totals.
#include <string>

#include "forms/newspaper/NewspaperPage.h"

namespace forms {

class FRMNP3 : public NewspaperPage {
    bool planBuilt_;

public:
    explicit FRMNP3(ui::Application& app);

    // Public operation, also reachable by name.
    void FRMNP3_partial_load() { partialLoad(); }

    // A section total: the direct copies, then each row's copies added, every
    // running sum rounded to a whole number (halves to the even neighbour).
    core::Decimal offerTotal(const ui::TextBox& direct, const ui::ListView& list);
    void CalcSingleOfferTotal();
    void CalcJointOfferTotal();
    void CalcInstitutionalOfferTotal();
    void CalcCategoryTotal();

    // [I], [II], [III].
    ui::TextBox& txt_single1;
    ui::TextBox& txt_single2;
    ui::TextBox& txt_single_trade;
    ui::CommandButton& pb_add1;
    ui::ListView& listview1;
    ui::CommandButton& pb_delete1;
    ui::Label& lbl_single_total;
    ui::TextBox& txt_joint1;
    ui::TextBox& txt_joint2;
    ui::TextBox& txt_joint_trade;
    ui::CommandButton& pb_add2;
    ui::ListView& ListView2;
    ui::CommandButton& pb_delete2;
    ui::Label& lbl_joint_total;
    ui::TextBox& txt_avg1;
    ui::TextBox& txt_avg2;
    ui::TextBox& txt_avg_trade;
    ui::CommandButton& pb_add3;
    ui::ListView& ListView3;
    ui::CommandButton& pb_delete3;
    ui::Label& lbl_avg_total;
    // The subscription categories.
    ui::TextBox& txt_general;
    ui::TextBox& txt_school;
    ui::TextBox& txt_insti;
    ui::TextBox& txt_others;
    ui::Label& LBL_TOTAL;

    ui::CommandButton& pb_partial_save;
    ui::CommandButton& pb_back;
    ui::CommandButton& pb_next;
    ui::Frame& Frame1;
    ui::ScrollBar& VScroll1;

private:
    bool buildPlan();  // FRMNP3_layout.cpp
    bool NextChecks() override;
    // Writes the page record and the three list-row files.
    bool SaveSubscriptionPage() { return SavePage(); }
    bool PageSave() override { return SaveSubscriptionPage(); }
    // The labels of a section the member reads: its heading, and the caption of its agents box.
    struct Captions {
        const char* heading;
        const char* agents;
    };
    void bindSection(ui::TextBox& direct, ui::TextBox& agents, ui::TextBox& trade, ui::CommandButton& add,
                     ui::ListView& list, ui::CommandButton& del, ui::Label& total, const Captions& captions);
};

}  // namespace forms
