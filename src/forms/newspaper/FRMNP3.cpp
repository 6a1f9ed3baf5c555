// Page 3 of the newspaper certificate: the offer sections and their totals, the
// subscription categories, the checks of Next and the page record.
#include "forms/newspaper/FRMNP3.h"

#include "core/numbers.h"
#include "forms/newspaper/FRMNP1.h"
#include "ui/application.h"

namespace forms {

namespace {

// Binds the controls of one certificate page and keeps its totals in step with what is typed. The
// three offer sections share one wiring routine: leaving a direct box or changing the rows
// recomputes that section's total through offerTotal, while the four category boxes are summed
// separately into LBL_TOTAL. The totals are held in label captions, so NextChecks reads those
// captions back, first comparing offers with categories and then categories with the page 1 total.
const NewspaperPage::Setup kSetup = {"FRMNP3", "Form3", "3", "FRMNP2", "FRMNP4", "Data Saved !", 1920};

}  // namespace

// planBuilt_ is declared before the control references, so buildPlan creates the controls before
// the references look them up by name. Moving that declaration below them would run the lookups
// before the plan is built.
FRMNP3::FRMNP3(ui::Application& app)
    : NewspaperPage(app, kSetup),
      planBuilt_(buildPlan()),
      txt_single1(control<ui::TextBox>("txt_single1")),
      txt_single2(control<ui::TextBox>("txt_single2")),
      txt_single_trade(control<ui::TextBox>("txt_single_trade")),
      pb_add1(control<ui::CommandButton>("pb_add1")),
      listview1(control<ui::ListView>("listview1")),
      pb_delete1(control<ui::CommandButton>("pb_delete1")),
      lbl_single_total(control<ui::Label>("lbl_single_total")),
      txt_joint1(control<ui::TextBox>("txt_joint1")),
      txt_joint2(control<ui::TextBox>("txt_joint2")),
      txt_joint_trade(control<ui::TextBox>("txt_joint_trade")),
      pb_add2(control<ui::CommandButton>("pb_add2")),
      ListView2(control<ui::ListView>("ListView2")),
      pb_delete2(control<ui::CommandButton>("pb_delete2")),
      lbl_joint_total(control<ui::Label>("lbl_joint_total")),
      txt_avg1(control<ui::TextBox>("txt_avg1")),
      txt_avg2(control<ui::TextBox>("txt_avg2")),
      txt_avg_trade(control<ui::TextBox>("txt_avg_trade")),
      pb_add3(control<ui::CommandButton>("pb_add3")),
      ListView3(control<ui::ListView>("ListView3")),
      pb_delete3(control<ui::CommandButton>("pb_delete3")),
      lbl_avg_total(control<ui::Label>("lbl_avg_total")),
      txt_general(control<ui::TextBox>("txt_general")),
      txt_school(control<ui::TextBox>("txt_school")),
      txt_insti(control<ui::TextBox>("txt_insti")),
      txt_others(control<ui::TextBox>("txt_others")),
      LBL_TOTAL(control<ui::Label>("LBL_TOTAL")),
      pb_partial_save(control<ui::CommandButton>("pb_partial_save")),
      pb_back(control<ui::CommandButton>("pb_back")),
      pb_next(control<ui::CommandButton>("pb_next")),
      Frame1(control<ui::Frame>("Frame1")),
      VScroll1(control<ui::ScrollBar>("VScroll1")) {
    bindFrame(Frame1, VScroll1);
    bindNavigation(pb_next, pb_back, pb_partial_save);
    // NextChecks adds up the captions, not the rows, so the three offer captions are brought up to
    // date whenever the form is activated.
    Activate = [this] {
        CalcSingleOfferTotal();
        CalcJointOfferTotal();
        CalcInstitutionalOfferTotal();
    };

    bindSection(txt_single1, txt_single2, txt_single_trade, pb_add1, listview1, pb_delete1, lbl_single_total,
                {"Label11", "Label15"});
    bindSection(txt_joint1, txt_joint2, txt_joint_trade, pb_add2, ListView2, pb_delete2, lbl_joint_total,
                {"Label21", "Label25"});
    bindSection(txt_avg1, txt_avg2, txt_avg_trade, pb_add3, ListView3, pb_delete3, lbl_avg_total,
                {"Label31", "Label35"});
    for (ui::TextBox* b : {&txt_general, &txt_school, &txt_insti, &txt_others})
        numberBox(*b, [this] { CalcCategoryTotal(); });

    using W = Written;
    using R = Restored;
    // The agents and trade boxes are left out of the record: what they hold counts only once Add
    // has turned it into a list row.
    recordField(txt_single1, W::Unchanged, R::AsStored);
    recordList(listview1, "flex1", "3_flex1");
    recordField(lbl_single_total, W::Unchanged, R::AsStored);
    recordField(txt_joint1, W::Unchanged, R::AsStored);
    recordList(ListView2, "flex2", "3_flex2");
    recordField(lbl_joint_total, W::Unchanged, R::AsStored);
    recordField(txt_avg1, W::Unchanged, R::AsStored);
    recordList(ListView3, "flex3", "3_flex3");
    recordField(lbl_avg_total, W::Unchanged, R::NumberText);
    // The category boxes come back as the member left them.
    for (ui::TextBox* b : {&txt_general, &txt_school, &txt_insti, &txt_others})
        recordField(*b, W::Unchanged, R::AsStored);
    recordField(LBL_TOTAL, W::NumberText, R::NumberText);
    resetToZero({&lbl_avg_total, &lbl_joint_total, &lbl_single_total, &LBL_TOTAL});
}

// The handlers outlive this call. They capture the controls by reference, which are the form's
// own, but take the local lambdas recompute and noCopies by copy; capturing those by reference
// would leave them dangling.
void FRMNP3::bindSection(ui::TextBox& direct, ui::TextBox& agents, ui::TextBox& trade, ui::CommandButton& add,
                         ui::ListView& list, ui::CommandButton& del, ui::Label& total, const Captions& captions) {
    auto recompute = [this, &direct, &list, &total] { total.setCaption(offerTotal(direct, list).plain()); };
    // The direct box keeps a "0" on entry and stays empty when left empty.
    direct.LostFocus = [this, &direct, recompute] {
        checkEntry(direct);
        recompute();
    };
    entryBox(agents);
    entryBox(trade);
    // Copies through agents whose leading number is 0: Add takes no row.
    auto noCopies = [&agents] { return number(agents) == 0; };
    // The entry checks come first, so a faulty entry is handled by entriesPass before the silent
    // return for zero copies can hide it. The agents box goes first into the row because
    // offerTotal adds up column 1.
    auto addRow = [this, &agents, &trade, &list, &del, recompute, noCopies] {
        if (!entriesPass({&agents, &trade})) return;
        if (noCopies()) return;  // nothing to add, nothing said
        appendRow(list, del, {&agents, &trade}, recompute);
    };
    // Declares the agents box as the one the row needs, using the same noCopies test that stops
    // Add, so the two cannot disagree.
    rowNeeds({&agents, &trade}, {{&agents, figureIn(shownAs(captions.agents) + " under " + shownAs(captions.heading)),
                                  noCopies}});
    bindList(list, add, del, addRow, recompute);
}

// Column 1 holds the copies of each row, column 0 being the serial number. With 100 direct copies
// and rows of 50 and 25 the result is 175; with an empty list only the direct copies count.
core::Decimal FRMNP3::offerTotal(const ui::TextBox& direct, const ui::ListView& list) {
    return roundedTotal(list, 1, exact(direct));
}

void FRMNP3::CalcSingleOfferTotal() { lbl_single_total.setCaption(offerTotal(txt_single1, listview1).plain()); }
void FRMNP3::CalcJointOfferTotal() { lbl_joint_total.setCaption(offerTotal(txt_joint1, ListView2).plain()); }
void FRMNP3::CalcInstitutionalOfferTotal() { lbl_avg_total.setCaption(offerTotal(txt_avg1, ListView3).plain()); }

// Adds the boxes exactly, without the rounding used for the offers, so 2.5 and 1 give 3.5.
void FRMNP3::CalcCategoryTotal() {
    core::Decimal sum;
    for (const ui::TextBox* b : {&txt_general, &txt_school, &txt_insti, &txt_others}) sum += exact(*b);
    LBL_TOTAL.setCaption(sum.plain());
}

// Both tests run even when the first fails, so one press can show two messages; a single failure
// is enough to return false.
bool FRMNP3::NextChecks() {
    bool pass = true;
    const core::Decimal offers = exact(lbl_single_total) + exact(lbl_joint_total) + exact(lbl_avg_total);
    // Offers of 100, 50 and 25 need a category total of exactly 175; 174 or 176 brings the message
    // and moves the focus to the first category box.
    if (offers != exact(LBL_TOTAL)) {
        app().msgBox("Total of 10.C.[I] + 10.C.[II] + 10.C.[III] must match  Total of Subscription Categories");
        txt_general.setFocus();
        pass = false;
    }
    // Equality passes: categories of 175 are accepted against a page 1 total of 175 and refused
    // against 174.
    if (exact(page1().lbl_total) < exact(LBL_TOTAL)) {
        app().msgBox("Total of Subscription Categories must not exceed Average Qualifying Sales!");
        pass = false;
    }
    return pass;
}

}  // namespace forms
