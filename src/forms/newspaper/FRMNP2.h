#pragma once
// FRMNP2: page 2 of the newspaper certificate ("Form2"), item 10: (A) the
// non-subscription single-copy sales and (B) the combo sales, each as a list
// of copies sold at a rate and as the same copies split into four bands of
// the net realisation rate. Its totals are read by the later pages.
#include "forms/newspaper/NewspaperPage.h"

namespace forms {

class FRMNP2 : public NewspaperPage {
    bool planBuilt_;

public:
    explicit FRMNP2(ui::Application& app);

    // Public operation, also reachable by name.
    void FRMNP2_partial_load() { partialLoad(); }

    // 10 (A).
    ui::TextBox& txt_10_single1;
    ui::TextBox& txt_10_single2;
    ui::CommandButton& pb_add1;
    ui::ListView& listview1;
    ui::CommandButton& pb_delete1;
    ui::Label& lbl_10_single;
    ui::TextBox& txt_101_single;
    ui::TextBox& txt_102_single;
    ui::TextBox& txt_103_single;
    ui::TextBox& txt_104_single;
    ui::Label& lbl_10_total_single;
    // 10 (B).
    ui::TextBox& txt_10_combo1;
    ui::TextBox& txt_10_combo2;
    ui::CommandButton& pb_add2;
    ui::ListView& ListView2;
    ui::CommandButton& pb_delete2;
    ui::Label& lbl_10_combo;
    ui::TextBox& txt_101_combo;
    ui::TextBox& txt_102_combo;
    ui::TextBox& txt_103_combo;
    ui::TextBox& txt_104_combo;
    ui::Label& lbl_10_total_combo;

    ui::CommandButton& pb_partial_save;
    ui::CommandButton& pb_back;
    ui::CommandButton& pb_next;
    ui::Frame& Frame1;
    ui::ScrollBar& VScroll1;

private:
    bool buildPlan();  // FRMNP2_layout.cpp
    bool NextChecks() override;
    // Writes the page record and the two list-row files.
    bool SaveChannelsPage() { return SavePage(); }
    bool PageSave() override { return SaveChannelsPage(); }
    // One half: its list section and its four bands; `heading` is the label
    // the member reads above its copies box.
    void bindHalf(ui::TextBox& copies, ui::TextBox& rate, ui::CommandButton& add, ui::ListView& list, ui::CommandButton& del,
                  ui::Label& listTotal, const std::vector<ui::TextBox*>& bands, ui::Label& bandTotal,
                  const char* heading);
};

}  // namespace forms
