// Page 7 of the newspaper certificate: the totals of 14 A, 14 B and 14 C and
// the page record, in which txt_combo2 stands twice.
#include "forms/newspaper/FRMNP7.h"

#include "core/numbers.h"
#include "ui/application.h"

namespace forms {

namespace {

// Ties each entry box to one of three totals: a box's handler runs its Calc method, which passes
// the boxes' addresses to sumOf and puts the text it returns on the total's label. The constructor
// builds the plan, looks the controls up, wires the handlers and then declares the record's
// fields. How a total is declared there decides whether RestoreDone has to work it out again.
const NewspaperPage::Setup kSetup = {"FRMNP7", "Form7", "7", "FRMNP6", "FRMNP71", "Data Saved !", 0};

std::string sumOf(std::initializer_list<const ui::TextBox*> boxes) {
    core::Decimal sum;
    for (const ui::TextBox* b : boxes) sum += NewspaperPage::exact(*b);
    return sum.plain();
}

}  // namespace

// planBuilt_ stands before the control references in the class, and members are initialised in
// class order, so buildPlan() has run before the first control() looks up a name. Declared after
// them, it would run too late.
FRMNP7::FRMNP7(ui::Application& app)
    : NewspaperPage(app, kSetup),
      planBuilt_(buildPlan()),
      txt_single1(control<ui::TextBox>("txt_single1")),
      txt_single2(control<ui::TextBox>("txt_single2")),
      txt_single3(control<ui::TextBox>("txt_single3")),
      lbl_single_total(control<ui::Label>("lbl_single_total")),
      txt_combo1(control<ui::TextBox>("txt_combo1")),
      txt_combo2(control<ui::TextBox>("txt_combo2")),
      txt_combo3(control<ui::TextBox>("txt_combo3")),
      lbl_combo_total(control<ui::Label>("lbl_combo_total")),
      txt_single_sale(control<ui::TextBox>("txt_single_sale")),
      txt_combo_sale(control<ui::TextBox>("txt_combo_sale")),
      txt_single_sub(control<ui::TextBox>("txt_single_sub")),
      txt_joint_sub(control<ui::TextBox>("txt_joint_sub")),
      txt_insti_sub(control<ui::TextBox>("txt_insti_sub")),
      txt_insti_sale(control<ui::TextBox>("txt_insti_sale")),
      txt_free_comp(control<ui::TextBox>("txt_free_comp")),
      lbl_summary_total(control<ui::Label>("lbl_summary_total")),
      pb_partial_save(control<ui::CommandButton>("pb_partial_save")),
      pb_back(control<ui::CommandButton>("pb_back")),
      pb_next(control<ui::CommandButton>("pb_next")),
      Frame1(control<ui::Frame>("Frame1")),
      VScroll1(control<ui::ScrollBar>("VScroll1")) {
    bindFrame(Frame1, VScroll1);
    bindNavigation(pb_next, pb_back, pb_partial_save);

    for (ui::TextBox* b : {&txt_single1, &txt_single2, &txt_single3}) numberBox(*b, [this] { CalcSingleNrrTotal(); });
    for (ui::TextBox* b : {&txt_combo1, &txt_combo2, &txt_combo3}) numberBox(*b, [this] { CalcComboNrrTotal(); });
    // Five of the seven boxes of 14 C; the other two are wired below, and all seven feed the same
    // total.
    for (ui::TextBox* b : {&txt_single_sub, &txt_joint_sub, &txt_insti_sub, &txt_insti_sale, &txt_free_comp})
        numberBox(*b, [this] { CalcNonQualifyingTotal(); });
    // The sales boxes of 14 C keep their text on entry and may stay empty.
    for (ui::TextBox* b : {&txt_single_sale, &txt_combo_sale})
        b->LostFocus = [this, b] {
            // Checked first, so that the total is read from the box as the check leaves it. The
            // handler holds its own copy of b, because the loop variable is gone by the time it
            // runs.
            checkEntry(*b);
            CalcNonQualifyingTotal();
        };

    using W = Written;
    using R = Restored;
    for (ui::TextBox* b : {&txt_single1, &txt_single2, &txt_single3}) recordField(*b, W::Unchanged, R::AsStored);
    // Not read back: RestoreDone works this total out from the three boxes.
    recordField(lbl_single_total, W::Unchanged, R::Skipped);
    // txt_combo2 stands twice; the second field is the one that stays.
    for (ui::TextBox* b : {&txt_combo1, &txt_combo2, &txt_combo2, &txt_combo3}) recordField(*b, W::Unchanged, R::AsStored);
    recordField(lbl_combo_total, W::Unchanged, R::Skipped);
    for (ui::TextBox* b : {&txt_single_sale, &txt_combo_sale, &txt_single_sub, &txt_joint_sub, &txt_insti_sub,
                           &txt_insti_sale, &txt_free_comp})
        recordField(*b, W::Unchanged, R::AsStored);
    // Unlike the other two totals this one is read back, so a stored figure that differs from the
    // sum of its seven boxes stays until CalcNonQualifyingTotal next runs.
    recordField(lbl_summary_total, W::Unchanged, R::AsStored);
    resetToZero({&lbl_single_total, &lbl_combo_total, &lbl_summary_total});
}

void FRMNP7::CalcSingleNrrTotal() { lbl_single_total.setCaption(sumOf({&txt_single1, &txt_single2, &txt_single3})); }

void FRMNP7::CalcComboNrrTotal() { lbl_combo_total.setCaption(sumOf({&txt_combo1, &txt_combo2, &txt_combo3})); }

void FRMNP7::CalcNonQualifyingTotal() {
    lbl_summary_total.setCaption(sumOf({&txt_single_sale, &txt_combo_sale, &txt_single_sub, &txt_joint_sub,
                                        &txt_insti_sub, &txt_insti_sale, &txt_free_comp}));
}

void FRMNP7::RestoreDone() {
    // 14 A and 14 B follow the restored boxes; 14 C keeps its stored total.
    CalcSingleNrrTotal();
    CalcComboNrrTotal();
}

}  // namespace forms
