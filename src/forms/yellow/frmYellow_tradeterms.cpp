// Item 11C, the average trade terms over the agents' grids, the caps of the
// trade terms of 9A, 9B, 9C, 11A and 11B, and the item-17 box.
#include <cmath>

#include "core/clsCtrlAction.h"
#include "core/file_keys.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/yellow/frmYellow.h"
#include "ui/application.h"

namespace forms {

void frmYellow::CalcAvgTradeTerms(bool keepCurrentCells) {
    double copies = 0, weighted = 0;
    for (ui::Grid* g : {&MSFlexGrid1, &MSFlexGrid3, &MSFlexGrid2, &MSFlexGrid5}) {
        if (g->rows() < 3) continue;
        const int row = g->row(), col = g->col();
        // Each row is read as the current row, which leaves the last row, column 1, current.
        for (int r = 1; r < g->rows(); ++r) {
            g->setRow(r);
            g->setCol(0);
            const double c = core::valueOf(g->text());
            copies += c;
            g->setCol(1);
            if (!core::equalsNoCase(g->text(), "nil")) weighted += core::valueOf(g->text()) * c;
        }
        if (keepCurrentCells) {
            g->setRow(row);
            g->setCol(col);
        }
    }
    // One decimal, an exact half going to the even digit.
    txtAvgTradeTerms.setCaption(copies != 0 ? core::plainNumber(std::nearbyint(weighted / copies * 10) / 10) : "0");
}

void frmYellow::capTradeTerm(ui::TextBox& box) {
    core::clsCtrlAction(app()).CheckTextBoxVal(box);
    const bool daily = core::sameValue(lblFreq.caption(), "Daily");
    const double cap = daily ? 40 : 65;
    if (core::valueOf(box.text()) > cap) {
        app().msgBox(daily ? "You can not enter the percentage exceeding 40%."
                           : "You can not enter the percentage exceeding 65%.");
        box.setText("");
        box.setFocus();
    }
}

// The 11B percentage hands the focus on to the 11B Add button, refused or not:
// a press of it then refuses a percentage left empty.
void frmYellow::txtComboSalesPerc_LostFocus() {
    capTradeTerm(txtComboSalesPerc);
    Command10.setFocus();
}

void frmYellow::txtTradeTermsAvgNo_LostFocus() {
    zeroWhenEmpty(txtTradeTermsAvgNo);
    core::clsCtrlAction(app()).CheckTextBoxVal(txtTradeTermsAvgNo);
}

}  // namespace forms
