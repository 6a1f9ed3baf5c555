// Items 7 to 9 of page 1: the month boxes as they are entered and left, the
// totals of items 7 and 8, the averages, and the typed item 9 of a combined form.
#include <cmath>

#include "core/clsCtrlAction.h"
#include "core/numbers.h"
#include "forms/newspaper/FRMNP1.h"

namespace forms {

namespace {

// A quotient shown as a whole number, an exact half going to the even neighbour.
std::string roundedQuotient(double dividend, double divisor) {
    return core::plainNumber(std::nearbyint(dividend / divisor) + 0.0);
}

}  // namespace

void FRMNP1::bindItems7to9() {
    for (int r = 0; r < 6; ++r) {
        txt7[r]->GotFocus = [this, r] { monthBox_GotFocus(*txt7[r]); };
        txt8[r]->GotFocus = [this, r] { monthBox_GotFocus(*txt8[r]); };
        txt7[r]->LostFocus = [this, r] { txt7_LostFocus(r); };
        txt8[r]->LostFocus = [this, r] { txt8_LostFocus(r); };
        txt9[r]->LostFocus = [this, r] { txt9_LostFocus(r); };
        // Left empty, a month's figures are "0": the member typing it is no change.
        unsaved_.fillsWhenEmpty(*txt7[r], "0");
        unsaved_.fillsWhenEmpty(*txt8[r], "0");
    }
    caltot9txt.LostFocus = [this] { caltot9txt_LostFocus(); };
}

// The page's own fills as the focus passes are no change by the member.
void FRMNP1::monthBox_GotFocus(ui::TextBox& box) {
    if (core::valueOf(box.text()) == 0) unsaved_.emptyOwnFill(box);
}

void FRMNP1::txt7_LostFocus(int row) {
    ui::TextBox& box = *txt7[row];
    unsaved_.fillIfEmpty(box);
    core::clsCtrlAction(app()).CheckTextBoxVal(box);
    CalcCirculationTotal();
}

void FRMNP1::txt8_LostFocus(int row) {
    ui::TextBox& box = *txt8[row];
    core::clsCtrlAction(app()).CheckTextBoxVal(box);
    if (txt7[row]->text() == "0") unsaved_.fill(box, "0");
    unsaved_.fillIfEmpty(box);
    CalcPublishingDaysTotal();
}

void FRMNP1::txt9_LostFocus(int row) {
    ui::TextBox& box = *txt9[row];
    core::clsCtrlAction(app()).CheckTextBoxVal(box);
    if (txt7[row]->text() == "0") unsaved_.fill(box, "0");
    lbl9[row]->setCaption(box.text());
    lbl_total.setVisible(false);
    caltot9txt.setVisible(true);
}

void FRMNP1::caltot9txt_LostFocus() {
    if (combined()) lbl_total.setCaption(caltot9txt.text());
}

void FRMNP1::CalcCirculationTotal() {
    core::Decimal sum;
    for (const ui::TextBox* box : txt7) sum += core::Decimal::of(box->text());
    lbl_7_total.setCaption(sum.plain());
}

void FRMNP1::CalcPublishingDaysTotal() {
    core::Decimal sum;
    for (const ui::TextBox* box : txt8) sum += core::Decimal::of(box->text());
    lbl_8_total.setCaption(sum.plain());
}

void FRMNP1::avg_calculate() {
    if (combined()) return;  // item 9 is typed
    lbl_total.setCaption("0");
    for (int r = 0; r < 6; ++r) {
        const double days = core::valueOf(txt8[r]->text());
        lbl9[r]->setCaption(days > 0 ? roundedQuotient(core::valueOf(txt7[r]->text()), days) : "0");
    }
    const double totalDays = core::valueOf(lbl_8_total.caption());
    if (totalDays != 0) lbl_total.setCaption(roundedQuotient(core::valueOf(lbl_7_total.caption()), totalDays));
}

}  // namespace forms
