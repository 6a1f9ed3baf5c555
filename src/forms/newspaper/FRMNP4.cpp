// Page 4 of the newspaper certificate: the scheme rows with their balance and
// retention rule, the boxes that fill the discount and balance as they are
// left, the totals of copies against page 3, the checks of Next and the page
// record.
#include "forms/newspaper/FRMNP4.h"

#include "core/numbers.h"
#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/FRMNP3.h"
#include "ui/application.h"

namespace forms {

namespace {

// Runs three alike blocks of subscription schemes through one set of routines, with a Block struct
// pointing at each block's controls. Leaving a price box fills the discount and then the balance;
// Add checks the row, applies the 10 % retention rule, moves the boxes into the list and recounts
// the copies. While rows are being added, a total above page 3's only brings a message, but
// NextChecks demands equality. The base price is one member shared by the three blocks, so it must
// be recomputed just before it is used.
const NewspaperPage::Setup kSetup = {"FRMNP4", "Form4", "4", "FRMNP3", "FRMNP5", "Data Saved !", 1920};

// Builds a numbered control name, for example "txt_value" and 2 give "txt_value2".
std::string suffixed(const char* name, int n) { return name + std::to_string(n); }

}  // namespace

// The plan is built first because planBuilt_ is the first member; blocks_ comes last and finds its
// controls by name through block. The handlers keep pointers into blocks_, so its elements must
// stay where they are for the life of the form.
FRMNP4::FRMNP4(ui::Application& app)
    : NewspaperPage(app, kSetup),
      planBuilt_(buildPlan()),
      txt_scheme1(control<ui::TextBox>("txt_scheme1")),
      txt_cover_price1(control<ui::TextBox>("txt_cover_price1")),
      txt_sub_rate1(control<ui::TextBox>("txt_sub_rate1")),
      txt_discount1(control<ui::TextBox>("txt_discount1")),
      txt_value1(control<ui::TextBox>("txt_value1")),
      txt_max_del1(control<ui::TextBox>("txt_max_del1")),
      txt_other1(control<ui::TextBox>("txt_other1")),
      txt_bal_amt1(control<ui::TextBox>("txt_bal_amt1")),
      txt_no_copies1(control<ui::TextBox>("txt_no_copies1")),
      pb_add1(control<ui::CommandButton>("pb_add1")),
      pb_delete1(control<ui::CommandButton>("pb_delete1")),
      listview1(control<ui::ListView>("listview1")),
      lbl_total1(control<ui::Label>("lbl_total1")),
      txt_scheme2(control<ui::TextBox>("txt_scheme2")),
      txt_cover_price2(control<ui::TextBox>("txt_cover_price2")),
      txt_sub_rate2(control<ui::TextBox>("txt_sub_rate2")),
      txt_discount2(control<ui::TextBox>("txt_discount2")),
      txt_value2(control<ui::TextBox>("txt_value2")),
      txt_max_del2(control<ui::TextBox>("txt_max_del2")),
      txt_other2(control<ui::TextBox>("txt_other2")),
      txt_bal_amt2(control<ui::TextBox>("txt_bal_amt2")),
      txt_no_copies2(control<ui::TextBox>("txt_no_copies2")),
      pb_add2(control<ui::CommandButton>("pb_add2")),
      pb_delete2(control<ui::CommandButton>("pb_delete2")),
      ListView2(control<ui::ListView>("ListView2")),
      lbl_total2(control<ui::Label>("lbl_total2")),
      txt_scheme3(control<ui::TextBox>("txt_scheme3")),
      txt_cover_price3(control<ui::TextBox>("txt_cover_price3")),
      txt_sub_rate3(control<ui::TextBox>("txt_sub_rate3")),
      txt_discount3(control<ui::TextBox>("txt_discount3")),
      txt_value3(control<ui::TextBox>("txt_value3")),
      txt_max_del3(control<ui::TextBox>("txt_max_del3")),
      txt_other3(control<ui::TextBox>("txt_other3")),
      txt_bal_amt3(control<ui::TextBox>("txt_bal_amt3")),
      txt_no_copies3(control<ui::TextBox>("txt_no_copies3")),
      pb_add3(control<ui::CommandButton>("pb_add3")),
      pb_delete3(control<ui::CommandButton>("pb_delete3")),
      ListView3(control<ui::ListView>("ListView3")),
      lbl_total3(control<ui::Label>("lbl_total3")),
      pb_partial_save(control<ui::CommandButton>("pb_partial_save")),
      pb_back(control<ui::CommandButton>("pb_back")),
      pb_next(control<ui::CommandButton>("pb_next")),
      Frame1(control<ui::Frame>("Frame1")),
      VScroll1(control<ui::ScrollBar>("VScroll1")),
      Label13(control<ui::Label>("Label13")),
      blocks_{block(1), block(2), block(3)} {
    bindFrame(Frame1, VScroll1);
    // Label13 lies behind the frame's top edge: it shows only where the frame leaves the form uncovered.
    auto scrolled = VScroll1.Change;
    // Wraps the handler the bar already has after bindFrame. The old handler runs first, so that
    // the test below sees the frame's new position.
    VScroll1.Change = [this, scrolled] {
        scrolled();
        // Label13 ends at 240 + 240 = 480 in the plan, so it appears once the frame's top is at
        // 480 or lower on the form.
        Label13.setVisible(Frame1.top() >= Label13.top() + Label13.height());
    };
    // The frame starts at 120, above 480, and no scroll has run yet to work this out.
    Label13.setVisible(false);
    bindNavigation(pb_next, pb_back, pb_partial_save);
    for (Block& b : blocks_) bindBlock(b);

    using W = Written;
    using R = Restored;
    // Only the lists and their totals are recorded; the nine boxes of a block are a row in the
    // making, which Add empties when it accepts it.
    recordList(listview1, "flex1", "4_flex1");
    recordField(lbl_total1, W::Unchanged, R::AsStored);
    recordList(ListView2, "flex2", "4_flex2");
    recordField(lbl_total2, W::Unchanged, R::AsStored);
    recordList(ListView3, "flex3", "4_flex3");
    recordField(lbl_total3, W::Unchanged, R::AsStored);
    resetToZero({&lbl_total1, &lbl_total2, &lbl_total3});
}

// Takes n from 1 to 3; n - 1 indexes both tables, so their order must follow the blocks. The texts
// are string literals, so the pointers kept in the Block stay valid.
FRMNP4::Block FRMNP4::block(int n) {
    static const char* const page3Totals[] = {"lbl_single_total", "lbl_joint_total", "lbl_avg_total"};
    static const char* const mismatches[] = {
        "Total of Single Copy Subscription must match with Scheme Details Copies",
        "Total of Joint Copy Subscription must match with Scheme Details Copies",
        "Total of Institutional Subscription must match with Scheme Details Copies"};
    auto box = [&](const char* name) { return &control<ui::TextBox>(suffixed(name, n)); };
    Block b{};
    b.n = n;
    b.scheme = box("txt_scheme");
    b.cover = box("txt_cover_price");
    b.rate = box("txt_sub_rate");
    b.discount = box("txt_discount");
    b.value = box("txt_value");
    b.delivery = box("txt_max_del");
    b.other = box("txt_other");
    b.balance = box("txt_bal_amt");
    b.copies = box("txt_no_copies");
    b.add = &control<ui::CommandButton>(suffixed("pb_add", n));
    b.del = &control<ui::CommandButton>(suffixed("pb_delete", n));
    // The first list's name is spelt in lower case and does not fit the pattern of the other two.
    b.list = &control<ui::ListView>(n == 1 ? "listview1" : suffixed("ListView", n));
    b.total = &control<ui::Label>(suffixed("lbl_total", n));
    b.page3Total = page3Totals[n - 1];
    b.mismatch = mismatches[n - 1];
    return b;
}

// Must be given an element of blocks_, not a temporary, because each handler keeps the pointer and
// uses it long after this call returns.
void FRMNP4::bindBlock(Block& b) {
    const Block* bp = &b;
    // The price and the rate: block 1 checks first, blocks 2 and 3 last.
    for (ui::TextBox* box : {b.cover, b.rate})
        box->LostFocus = [this, bp, box] {
            if (bp->n == 1) checkEntry(*box);
            // The discount has to be written before the balance, which reads it back from its box.
            discountStep(*bp);
            balanceStep(*bp);
            if (bp->n != 1) checkEntry(*box);
        };
    // These three amounts do not enter the discount, so only the balance is worked out again.
    for (ui::TextBox* box : {b.value, b.delivery, b.other})
        box->LostFocus = [this, bp, box] {
            checkEntry(*box);
            balanceStep(*bp);
        };
    entryBox(*b.copies);
    // Only block 3 has an enabled balance box in the plan, so only there can the member type in
    // it. Add works the balance out again and replaces what was typed.
    if (b.n == 3) entryBox(*b.balance);
    bindList(*b.list, *b.add, *b.del, [this, bp] { Add(*bp); }, [this, bp] { totalCopies(*bp); });
    // The boxes Add needs (Add asks this declaration), each named by its caption
    // under the block's title.
    const std::string title = shownAs(("LabelTitle" + std::to_string(b.n)).c_str());
    // The title is captured by reference because need is used only within this call, whereas the
    // inner test is kept and so copies box and zero. The caption is found by putting "Label"
    // before the box name, as in "Labeltxt_scheme1", the way the plan names it.
    const auto need = [this, &title](ui::TextBox* box, bool zero) {
        const std::string caption = shownAs(("Label" + box->name()).c_str()) + " under " + title;
        return Need{box, zero ? figureIn(caption) : filledIn(caption), [box, zero] { return unfilled(*box, zero); }};
    };
    // Four of the nine boxes must be filled. Only for the copies does "0" count as missing; the
    // gift, delivery and other amounts may stay blank.
    rowNeeds({b.scheme, b.cover, b.rate, b.discount, b.value, b.delivery, b.other, b.balance, b.copies},
             {need(b.scheme, false), need(b.cover, false), need(b.rate, false), need(b.copies, true)});
}

// The higher of price and rate becomes the base. Price 100, rate 80, discount 20 and costs of 5, 3
// and 2 leave 100 - 30 = 70 on a base of 100. With price 80 and rate 100 the discount is left out
// and the same costs leave 90. Equal amounts take the second path, where the base is the rate.
double FRMNP4::calculateSchemes(const double& coverPrice, const double& subRate, const double& discount,
                                const double& giftValue, const double& maxDelivery, const double& otherExpenses) {
    if (coverPrice > subRate) {
        dblBasePrice = coverPrice;
        return coverPrice - (discount + giftValue + maxDelivery + otherExpenses);
    }
    dblBasePrice = subRate;
    return subRate - (giftValue + maxDelivery + otherExpenses);
}

// With either box empty the discount keeps its earlier text. Otherwise it is price less rate, so
// 100 and 80 give 20, while 80 and 100 give -20, which calculateSchemes does not use.
void FRMNP4::discountStep(const Block& b) {
    if (b.rate->text().empty() || b.cover->text().empty()) return;
    b.discount->setText(core::plainNumber(number(*b.cover) - number(*b.rate)));
}

void FRMNP4::balanceStep(const Block& b) {
    const double balance = calculateSchemes(number(*b.cover), number(*b.rate), number(*b.discount), number(*b.value),
                                            number(*b.delivery), number(*b.other));
    b.balance->setText(core::plainNumber(balance));
}

// Without a page 3 form the total counts as zero, so in NextChecks a block with copies then fails
// to match.
core::Decimal FRMNP4::page3(const Block& b) const {
    const ui::Form* p3 = app().formByName("FRMNP3");
    return p3 ? exact(p3->control<ui::Label>(b.page3Total)) : core::Decimal();
}

// The refusals come before anything is changed in the list, so a refused row stays in its boxes to
// be corrected. The entry checks pass over the scheme, the discount and the balance, the last two
// being computed.
void FRMNP4::Add(const Block& b) {
    if (!entriesPass({b.cover, b.rate, b.value, b.delivery, b.other, b.copies})) return;
    if (rowLacks(*b.scheme)) {
        app().msgBox("Please fill values for Scheme, Cover Price, Subscription Rate and No. of copies");
        b.scheme->setFocus();
        return;
    }
    // Refreshes dblBasePrice for this block; without it the test below could use the base price of
    // whichever block was worked on last.
    balanceStep(b);
    // On a base of 100 the limit is 10: a balance of 10 is accepted and 9.5 is refused.
    if (number(*b.balance) < dblBasePrice * 10 / 100) {
        app().msgBox("Retention Balance must be atleast 10 % of " + core::plainNumber(dblBasePrice));
        return;
    }
    // Done only after the refusals, so that an accepted row holds "0" and not a blank for an
    // amount left out.
    for (ui::TextBox* box : {b.value, b.delivery, b.other})
        if (box->text().empty()) box->setText("0");
    // The order must match the columns set in buildPlan. The copies go in as the ninth cell, the
    // column that totalCopies adds up.
    std::vector<std::string> cells;
    for (const ui::TextBox* box : {b.scheme, b.cover, b.rate, b.discount, b.value, b.delivery, b.other, b.balance, b.copies})
        cells.push_back(box->text());
    b.list->addItem(std::to_string(b.list->count() + 1), cells);
    totalCopies(b);
    // The row is already in the list and stays there; these messages only warn. More rows may
    // follow, so a total below page 3's is no reason for a message yet. With 500 on page 3, rows
    // of 300 and 250 make 550 and bring the message. The 5 % test is reached only when this one
    // passes, so at most one message appears.
    if (exact(*b.total) > page3(b)) {
        app().msgBox(b.mismatch);
    } else if (b.n == 3 && number(*b.total) > 0.05 * number(page1().lbl_total)) {
        app().msgBox("Total of Institutional Subscription cannot exceed 5 % of Average Qualifying Sales!");
    }
    b.del->setEnabled(false);
    for (ui::TextBox* box : {b.scheme, b.cover, b.rate, b.discount, b.value, b.delivery, b.other, b.balance, b.copies})
        box->setText("");
    b.scheme->setFocus();
}

// Column 9 is the copies column, counted with the serial number as column 0.
void FRMNP4::totalCopies(const Block& b) { b.total->setCaption(roundedTotal(*b.list, 9).plain()); }
void FRMNP4::TotalSchemeCopies1() { totalCopies(blocks_[0]); }
void FRMNP4::TotalSchemeCopies2() { totalCopies(blocks_[1]); }
void FRMNP4::TotalSchemeCopies3() { totalCopies(blocks_[2]); }

// Recounts every block first, so the comparison does not rest on old captions. Each mismatch shows
// its own message and moves the focus, which therefore ends at the last block that failed.
bool FRMNP4::NextChecks() {
    bool pass = true;
    bool institutionalMatch = true;
    for (const Block& b : blocks_) {
        totalCopies(b);
        if (exact(*b.total) != page3(b)) {
            app().msgBox(b.mismatch);
            b.copies->setFocus();
            pass = false;
            if (b.n == 3) institutionalMatch = false;
        }
    }
    // Skipped when block 3 has already failed to match, so that block gets one message only. With
    // 1000 on page 1 the limit is 50: a total of 50 passes and 51 does not.
    if (institutionalMatch && number(lbl_total3) > 0.05 * number(page1().lbl_total)) {
        app().msgBox("Total of Institutional Subscription cannot exceed 5 % of Average Qualifying Sales!");
        txt_no_copies3.setFocus();
        pass = false;
    }
    return pass;
}

}  // namespace forms
