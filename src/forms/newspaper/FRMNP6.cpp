// Page 6 of the newspaper certificate: the totals of 12 A + B and of 12 D, the
// combo and cover-price rows with their whole-number totals, the running checks
// as boxes are left, the checks of Next and the page record.
#include "forms/newspaper/FRMNP6.h"

#include <cmath>

#include "core/numbers.h"
#include "forms/newspaper/FRMNP1.h"
#include "ui/application.h"

namespace forms {

namespace {

// Keeps the break-up totals of page 6 in step with what is typed and listed, and compares them
// with pages 1 to 3. Typed boxes feed their totals through the handlers set in the constructor,
// while the two Add methods turn entry boxes into list rows from which the list totals are added
// up afresh. Mismatches bring a message while the member works, and NextChecks tests the totals
// again before the page is left. After a restore, RestoreDone rebuilds the totals that are not
// read back from the record.
const NewspaperPage::Setup kSetup = {"FRMNP6", "Form6", "6", "FRMNP5", "FRMNP7", "Data Saved!", 1920};

}  // namespace

// The plan and the list columns are made by buildPlan in the initialiser of planBuilt_, which the
// class declares before the references that look controls up by name.
FRMNP6::FRMNP6(ui::Application& app)
    : NewspaperPage(app, kSetup),
      planBuilt_(buildPlan()),
      txt_12_a(control<ui::TextBox>("txt_12_a")),
      txt_12_b(control<ui::TextBox>("txt_12_b")),
      txt_12_a_total(control<ui::TextBox>("txt_12_a_total")),
      txt_12_b_combo(control<ui::TextBox>("txt_12_b_combo")),
      txt_12_combo_copy(control<ui::TextBox>("txt_12_combo_copy")),
      txt_12_combo_copies(control<ui::TextBox>("txt_12_combo_copies")),
      txt_12_combo_coverprice(control<ui::TextBox>("txt_12_combo_coverprice")),
      pb_add1(control<ui::CommandButton>("pb_add1")),
      pb_delete1(control<ui::CommandButton>("pb_delete1")),
      listview1(control<ui::ListView>("listview1")),
      lbl_total_combo(control<ui::Label>("lbl_total_combo")),
      txt_12_d1(control<ui::TextBox>("txt_12_d1")),
      txt_12_d2(control<ui::TextBox>("txt_12_d2")),
      txt_12_d3(control<ui::TextBox>("txt_12_d3")),
      qualsubcpricetot(control<ui::Label>("qualsubcpricetot")),
      txt_13_coverprice(control<ui::TextBox>("txt_13_coverprice")),
      txtCPPubdays(control<ui::TextBox>("txtCPPubdays")),
      txt_13_avg(control<ui::TextBox>("txt_13_avg")),
      pb_add2(control<ui::CommandButton>("pb_add2")),
      pb_delete2(control<ui::CommandButton>("pb_delete2")),
      ListView2(control<ui::ListView>("ListView2")),
      lbl_13_total(control<ui::Label>("lbl_13_total")),
      lblTotalCopies(control<ui::Label>("lblTotalCopies")),
      pb_partial_save(control<ui::CommandButton>("pb_partial_save")),
      pb_back(control<ui::CommandButton>("pb_back")),
      pb_next(control<ui::CommandButton>("pb_next")),
      Frame1(control<ui::Frame>("Frame1")),
      VScroll1(control<ui::ScrollBar>("VScroll1")) {
    bindFrame(Frame1, VScroll1);
    bindNavigation(pb_next, pb_back, pb_partial_save);

    numberBox(txt_12_a, [this] { CalcNonSubscriptionTotal(); });
    numberBox(txt_12_b, [this] { CalcNonSubscriptionTotal(); });
    // A + B is checked against page 2 once the box holds its final text.
    auto leaveB = txt_12_b.LostFocus;
    // The handler already on the box is copied and called first; assigning a new one without that
    // call would drop it. The comparison is for any difference: 300 + 200 against 480 and against
    // 520 both bring the message.
    txt_12_b.LostFocus = [this, leaveB] {
        leaveB();
        if (exact(txt_12_a_total) != page2("lbl_10_total_single")) {
            // Written with this-> because inside the constructor the plain name app is the
            // parameter, not the method.
            this->app().msgBox("Breakup of Qualifying Sales must not exceed Single Copy Sales");
            txt_12_a.setFocus();
        }
    };
    for (ui::TextBox* b : {&txt_12_d1, &txt_12_d2, &txt_12_d3}) numberBox(*b, [this] { CalcSubscriptionTotal(); });
    auto leaveD3 = txt_12_d3.LostFocus;
    txt_12_d3.LostFocus = [this, leaveD3] {
        leaveD3();
        if (exact(qualsubcpricetot) != subscriptionCategories()) {
            this->app().msgBox("Subscription Copy Sales must match with Scheme Details");
            txt_12_d1.setFocus();
        }
    };
    // Equality passes: with 30 publishing days on page 1, 30 is accepted, while 31 brings the
    // message and returns the focus to the box.
    numberBox(txtCPPubdays, [this] {
        const ui::Label& days = page1().lbl_8_total;
        if (number(txtCPPubdays) > number(days)) {
            this->app().msgBox("Publishing Days cannot exceed Total of Publishing Days (" + days.caption() + ")");
            txtCPPubdays.setFocus();
        }
    });
    // These boxes have nothing to recalculate as they change; their values count once Add has made
    // a row of them.
    for (ui::TextBox* b : {&txt_12_combo_copies, &txt_12_combo_coverprice, &txt_13_avg}) numberBox(*b, [] {});
    zeroWhenLeftEmpty(txt_13_coverprice);
    txt_13_coverprice.LostFocus = [this] {
        fillIfEmpty(txt_13_coverprice);
        checkEntry(txt_13_coverprice);
    };

    bindList(listview1, pb_add1, pb_delete1, [this] { addComboRow(); }, [this] { TotalComboRows(); });
    bindList(ListView2, pb_add2, pb_delete2, [this] { addCoverPriceRow(); }, [this] { TotalCoverPriceRows(); });
    // The boxes the two Adds need (each Add asks this declaration), each named
    // by its caption under its heading.
    const auto need = [this](ui::TextBox& box, const char* label, const char* heading, std::function<bool()> lacking,
                             bool figure) {
        // The wording is taken from the labels on the page, so the label names passed in below
        // must stay those of the matching headings in the screen plan.
        const std::string caption = shownAs(label) + " under " + shownAs(heading);
        return Need{&box, figure ? figureIn(caption) : filledIn(caption), std::move(lacking)};
    };
    // The first box holds text, so it lacks a value only when empty; the two figures also count as
    // lacking when they hold "0".
    rowNeeds({&txt_12_combo_copy, &txt_12_combo_copies, &txt_12_combo_coverprice},
             {need(txt_12_combo_copy, "Label9", "Label8", [this] { return txt_12_combo_copy.text().empty(); }, false),
              need(txt_12_combo_copies, "Label10", "Label8", [this] { return missing(txt_12_combo_copies); }, true),
              need(txt_12_combo_coverprice, "Label11", "Label8", [this] { return missing(txt_12_combo_coverprice); },
                   true)});
    // The days use the stricter noDays: "00" is neither empty nor "0", yet it would make the
    // division in addCoverPriceRow a division by zero.
    rowNeeds({&txt_13_coverprice, &txtCPPubdays, &txt_13_avg},
             {need(txt_13_coverprice, "Label20", "Label19", [this] { return missing(txt_13_coverprice); }, true),
              need(txtCPPubdays, "Label21", "Label19", [this] { return noDays(); }, true),
              need(txt_13_avg, "Label22", "Label19", [this] { return missing(txt_13_avg); }, true)});

    using W = Written;
    using R = Restored;
    recordField(txt_12_a, W::Unchanged, R::AsStored);
    recordField(txt_12_b, W::Unchanged, R::AsStored);
    recordField(txt_12_a_total, W::Unchanged, R::AsStored);
    recordField(txt_12_b_combo, W::Unchanged, R::Skipped);
    recordList(listview1, "flex1", "6_flex1");
    // Written to the record but not read back: RestoreDone works it out from the restored rows.
    // The same goes for qualsubcpricetot and lbl_13_total.
    recordField(lbl_total_combo, W::Unchanged, R::Skipped);
    for (ui::TextBox* b : {&txt_12_d1, &txt_12_d2, &txt_12_d3}) recordField(*b, W::Unchanged, R::AsStored);
    recordField(qualsubcpricetot, W::Unchanged, R::Skipped);
    recordList(ListView2, "flex2", "6_flex2");
    recordField(lbl_13_total, W::Unchanged, R::Skipped);
    resetToZero({&qualsubcpricetot, &lbl_13_total, &lbl_total_combo, &lblTotalCopies});
}

// Without page 2 the result is zero, so the checks then compare against 0 instead of failing on a
// null form.
core::Decimal FRMNP6::page2(const char* label) const {
    const ui::Form* p2 = app().formByName("FRMNP2");
    return p2 ? exact(p2->control<ui::Label>(label)) : core::Decimal();
}

core::Decimal FRMNP6::subscriptionCategories() const {
    const ui::Form* p3 = app().formByName("FRMNP3");
    return p3 ? exact(p3->control<ui::Label>("LBL_TOTAL")) : core::Decimal();
}

void FRMNP6::CalcNonSubscriptionTotal() { txt_12_a_total.setText((exact(txt_12_a) + exact(txt_12_b)).plain()); }

void FRMNP6::CalcSubscriptionTotal() {
    qualsubcpricetot.setCaption((exact(txt_12_d1) + exact(txt_12_d2) + exact(txt_12_d3)).plain());
}

void FRMNP6::TotalComboRows() { lbl_total_combo.setCaption(roundedTotal(listview1, 2).plain()); }

// Column 4 holds the copies per publishing day and column 3 the total copies, counting the serial
// number as column 0. A change to the column order in buildPlan or addCoverPriceRow has to be made
// here too.
void FRMNP6::TotalCoverPriceRows() {
    lbl_13_total.setCaption(roundedTotal(ListView2, 4).plain());
    lblTotalCopies.setCaption(roundedTotal(ListView2, 3).plain());
}

// Entries are checked before the row is built, and a refused entry leaves the list as it was.
void FRMNP6::addComboRow() {
    if (!entriesPass({&txt_12_combo_copies, &txt_12_combo_coverprice})) return;
    if (rowLacks(txt_12_combo_copy)) {
        app().msgBox("Please fill values for all the fields");
        txt_12_combo_copy.setFocus();
        return;
    }
    appendRow(listview1, pb_delete1, {&txt_12_combo_copy, &txt_12_combo_copies, &txt_12_combo_coverprice}, [this] {
        TotalComboRows();
        // The total must be refreshed first, or the new row would not be counted. Going over the
        // limit brings a message and moves the focus, but does not take the row out here.
        if (exact(lbl_total_combo) > page2("lbl_10_total_combo")) {
            this->app().msgBox("Total of Combo Copy Sales cannot exceed Combo Sales (10. B.)");
            txt_12_combo_copies.setFocus();
        }
    });
}

void FRMNP6::addCoverPriceRow() {
    if (!entriesPass({&txt_13_coverprice, &txtCPPubdays, &txt_13_avg})) return;
    if (rowLacks(txt_13_coverprice)) {
        app().msgBox("Please fill values for all the fields");
        txt_13_coverprice.setFocus();
        return;
    }
    // rowLacks has already turned away zero days, so the divisor is not 0. In the default rounding
    // mode halves go to the even number: 1000 / 30 gives 33, 45 / 30 = 1.5 gives 2, and 75 / 30 =
    // 2.5 also gives 2.
    const double perDay = std::nearbyint(number(txt_13_avg) / number(txtCPPubdays));
    ListView2.addItem(std::to_string(ListView2.count() + 1),
                      {txt_13_coverprice.text(), txtCPPubdays.text(), txt_13_avg.text(), core::plainNumber(perDay)});
    TotalCoverPriceRows();
    const ui::Label& item7 = page1().lbl_7_total;
    // Falling short is accepted while rows are still being added. With item 7 at 12000, rows of
    // 7000 and 4000 pass quietly; a further 2000 makes 13000 and brings the message, with the row
    // kept.
    if (exact(lblTotalCopies) > exact(item7)) {
        app().msgBox("Total copies must match total monthly qualifying sales (" + item7.caption() + ")");
        txt_13_coverprice.setFocus();
    }
    pb_delete2.setEnabled(false);
    // Empty boxes count as lacking, so pressing Add again at once does not enter the same row
    // twice.
    for (ui::TextBox* b : {&txt_13_coverprice, &txtCPPubdays, &txt_13_avg}) b->setText("");
    txt_13_coverprice.setFocus();
}

// The first three checks all run, and the focus ends on the box of the last one that failed. The
// copies are compared with item 7 only when those three pass, and here they must be equal, not
// merely within the limit.
bool FRMNP6::NextChecks() {
    bool pass = true;
    auto fail = [&](const char* message, ui::TextBox& focus) {
        app().msgBox(message);
        focus.setFocus();
        pass = false;
    };
    if (exact(txt_12_a_total) != page2("lbl_10_total_single"))
        fail("Breakup of Qualifying Sales must be equal to Single Copy Sales", txt_12_a);
    if (exact(lbl_total_combo) != page2("lbl_10_total_combo"))
        fail("Total of Combo Copy Sales must be equal to Combo Sales (10. B.)", txt_12_combo_copies);
    if (exact(qualsubcpricetot) != subscriptionCategories())
        fail("Subscription Copy Sales must be equal to Scheme Details", txt_12_d1);
    if (!pass) return false;
    const ui::Label& item7 = page1().lbl_7_total;
    if (exact(lblTotalCopies) != exact(item7)) {
        app().msgBox("Total copies must match total monthly qualifying sales (" + item7.caption() + ")");
        txt_13_coverprice.setFocus();
        return false;
    }
    return true;
}

// Runs on the restored rows and boxes. txt_12_a_total is left out because it comes back from the
// record as stored.
void FRMNP6::RestoreDone() {
    TotalComboRows();
    CalcSubscriptionTotal();
    TotalCoverPriceRows();
}

}  // namespace forms
