// Page 5 of the newspaper certificate: the institutional sales and their total,
// the waste rate, the summary refreshed whenever the page is shown, the checks
// of Next and the page record.
#include "forms/newspaper/FRMNP5.h"

#include "core/numbers.h"
#include "forms/newspaper/FRMNP1.h"
#include "ui/application.h"

namespace forms {

namespace {

// Adds the copies typed by category into the 10 D total, carries that total into the summary, and
// adds the summary up for comparison with page 1. The constructor joins the boxes to these sums
// and declares how the fields are written and restored. A change flows from CalcInstitutionalTotal
// to CalcSummaryTotal and ends in lbl_total. Form_Activate fetches the figures of pages 2 and 3
// afresh, and NextChecks tests the results.
const NewspaperPage::Setup kSetup = {"FRMNP5", "&Back", "5", "FRMNP4", "FRMNP6", "Data Saved !", 1950};

}  // namespace

// planBuilt_ is declared ahead of the control references and members are initialised in
// declaration order, so buildPlan has run before the first lookup by name. Keep it first in the
// class.
FRMNP5::FRMNP5(ui::Application& app)
    : NewspaperPage(app, kSetup),
      planBuilt_(buildPlan()),
      txt_airlines(control<ui::TextBox>("txt_airlines")),
      txt_body_corp(control<ui::TextBox>("txt_body_corp")),
      txt_edu_insti(control<ui::TextBox>("txt_edu_insti")),
      txt_hotels(control<ui::TextBox>("txt_hotels")),
      txt_libraries(control<ui::TextBox>("txt_libraries")),
      txt_misc1(control<ui::TextBox>("txt_misc1")),
      txt_others1(control<ui::TextBox>("txt_others1")),
      txt_misc2(control<ui::TextBox>("txt_misc2")),
      txt_others2(control<ui::TextBox>("txt_others2")),
      txt_misc3(control<ui::TextBox>("txt_misc3")),
      txt_others3(control<ui::TextBox>("txt_others3")),
      txtMisc(control<ui::TextBox>("txtMisc")),
      txt_others4(control<ui::TextBox>("txt_others4")),
      wasterateTxt(control<ui::TextBox>("wasterateTxt")),
      txt_single(control<ui::TextBox>("txt_single")),
      txt_combo(control<ui::TextBox>("txt_combo")),
      txt_single_sub(control<ui::TextBox>("txt_single_sub")),
      txt_joint_sub(control<ui::TextBox>("txt_joint_sub")),
      txt_insti_sub(control<ui::TextBox>("txt_insti_sub")),
      txt_insti_sale(control<ui::TextBox>("txt_insti_sale")),
      lbl_total(control<ui::Label>("lbl_total")),
      pb_partial_save(control<ui::CommandButton>("pb_partial_save")),
      pb_back(control<ui::CommandButton>("pb_back")),
      pb_next(control<ui::CommandButton>("pb_next")),
      Frame1(control<ui::Frame>("Frame1")),
      VScroll1(control<ui::ScrollBar>("VScroll1")) {
    bindFrame(Frame1, VScroll1);
    bindNavigation(pb_next, pb_back, pb_partial_save);
    Activate = [this] { Form_Activate(); };

    for (ui::TextBox* b : {&txt_airlines, &txt_body_corp, &txt_edu_insti, &txt_hotels, &txt_libraries, &txt_others1,
                           &txt_others2, &txt_others3})
        numberBox(*b, [this] { CalcInstitutionalTotal(); });
    // Miscellaneous copies take any text: counted by their leading number, never refused.
    zeroWhenLeftEmpty(txtMisc);
    txtMisc.GotFocus = [this] {
        if (number(txtMisc) == 0) fill(txtMisc, "");
    };
    txtMisc.LostFocus = [this] {
        CalcInstitutionalTotal();
        fillIfEmpty(txtMisc);
    };
    zeroWhenLeftEmpty(wasterateTxt);
    // Filling comes first, so checkEntry sees the text that stays in the box.
    wasterateTxt.LostFocus = [this] {
        fillIfEmpty(wasterateTxt);
        checkEntry(wasterateTxt);
    };

    using W = Written;
    using R = Restored;
    // The boxes the member types into come back as left; the totals and the
    // summary the page works out come back as the number text of their figure.
    for (ui::TextBox* b : {&txt_airlines, &txt_body_corp, &txt_edu_insti, &txt_hotels, &txt_libraries})
        recordField(*b, W::Unchanged, R::AsStored);
    // Only the first element is spelled std::pair: it fixes the element type of the list, to which
    // the two bare braces then convert.
    for (auto [copies, name] : {std::pair{&txt_others1, &txt_misc1}, {&txt_others2, &txt_misc2}, {&txt_others3, &txt_misc3}}) {
        recordField(*copies, W::Unchanged, R::AsStored);
        recordField(*name, W::Unchanged, R::AsStored);
    }
    for (ui::TextBox* b : {&txt_others4, &txt_single, &txt_combo, &txt_single_sub, &txt_joint_sub, &txt_insti_sub,
                           &txt_insti_sale})
        recordField(*b, W::Unchanged, R::NumberText);
    recordField(lbl_total, W::Unchanged, R::AsStored);
    recordField(txtMisc, W::Unchanged, R::AsStored);
    recordField(wasterateTxt, W::Unchanged, R::AsStored);
}

// With 120 for airlines, 80 for hotels, 50 in txtMisc and 0 elsewhere, txt_others4 and
// txt_insti_sale both become "250". The summary call comes last because it reads txt_insti_sale.
void FRMNP5::CalcInstitutionalTotal() {
    core::Decimal sum;
    for (const ui::TextBox* b : {&txt_airlines, &txt_body_corp, &txt_edu_insti, &txt_hotels, &txt_libraries,
                                 &txt_others1, &txt_others2, &txt_others3, &txtMisc})
        sum += exact(*b);
    txt_others4.setText(sum.plain());
    txt_insti_sale.setText(txt_others4.text());
    CalcSummaryTotal();
}

// Reads the six boxes as they stand and not the other pages: 4000 + 600 + 200 + 100 + 50 + 250
// gives "5200".
void FRMNP5::CalcSummaryTotal() {
    core::Decimal sum;
    for (const ui::TextBox* b : {&txt_single, &txt_combo, &txt_single_sub, &txt_joint_sub, &txt_insti_sub,
                                 &txt_insti_sale})
        sum += exact(*b);
    lbl_total.setCaption(sum.plain());
}

// A page that formByName does not find counts as "0" in its summary boxes, so the total can still
// be worked out.
void FRMNP5::Form_Activate() {
    auto caption = [this](const char* page, const char* label) {
        const ui::Form* f = app().formByName(page);
        return f ? f->control<ui::Label>(label).caption() : std::string("0");
    };
    txt_single.setText(caption("FRMNP2", "lbl_10_total_single"));
    txt_combo.setText(caption("FRMNP2", "lbl_10_total_combo"));
    txt_single_sub.setText(caption("FRMNP3", "lbl_single_total"));
    txt_joint_sub.setText(caption("FRMNP3", "lbl_joint_total"));
    txt_insti_sub.setText(caption("FRMNP3", "lbl_avg_total"));
    // Taken from the 10 D total as it stands; the category boxes are not added again here.
    txt_insti_sale.setText(txt_others4.text());
    CalcSummaryTotal();
}

// A failed check does not stop the later ones, so one press of Next can bring up to three
// messages. The focus is not moved here.
bool FRMNP5::NextChecks() {
    const double item9 = number(page1().lbl_total);
    bool pass = true;
    auto fail = [&](const char* message) {
        app().msgBox(message);
        pass = false;
    };
    if (number(wasterateTxt) == 0) fail("Please enter average rate in waste during the audit period.");
    // Compared as exact decimals with no tolerance: 5200 against 5199.5 fails.
    if (exact(lbl_total) != exact(page1().lbl_total)) fail("Items 9 and 11 calculations do not match");
    // The limit itself is allowed: with item 9 at 5000, 500 institutional copies pass and 501
    // fail.
    if (number(txt_others4) > item9 * 0.1) fail("Total of Institutional Sales cannot exceed 10 % of Average Qualifying Sales!");
    return pass;
}

}  // namespace forms
