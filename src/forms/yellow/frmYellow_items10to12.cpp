// Items 10A, 11B and 12: the joint subscription offers, the combo sales through
// agents and the combo copy sales, each a grid of lines added and deleted one
// by one with a running total of its copies. The 11B total is line v) of the
// summary of item 14.
#include "core/clsCtrlAction.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/yellow/frmYellow.h"
#include "ui/application.h"
#include "ui/error.h"

namespace forms {

namespace {

const char* const kNumberOrNil = "Please enter only numeric values or Nil/nil";

// The total with the copies added, every digit kept.
std::string plus(const std::string& total, const std::string& copies) {
    return (core::Decimal::of(total) + core::Decimal::of(copies)).plain();
}

}  // namespace

void frmYellow::Command8_Click() {
    const std::string copies = txtJointSubAvgCopies.text();
    if (core::valueOf(copies) < 0) return showPositiveValues();
    if (!core::clsCtrlAction(app()).CheckTextBoxVal(txtJointSubAvgCopies)) return;
    if (!core::equalsNoCase(copies, "nil") && !core::isNumeric(copies))
        return refuseAsNoNumberNorNil(txtJointSubAvgCopies, kNumberOrNil);
    appendLine(MSFlexGrid4, {txt10A1.text(), copies});
    alignWord(MSFlexGrid4, 1, copies);
    txtTotJointSub1.setCaption(txtTotJointSub1.caption().empty() ? core::Decimal::of(copies).plain()
                                                                 : plus(txtTotJointSub1.caption(), copies));
    unsaved_.noteChangeOf(MSFlexGrid4);
    txt10A1.setText("");
    txtJointSubAvgCopies.setText("");
    txt10A1.setFocus();
}

void frmYellow::Command10_Click() {
    core::clsCtrlAction ctrl(app());
    const std::string copies = txtComboCopies.text();
    if (core::valueOf(copies) < 0) {
        showPositiveValues();
    } else if (ctrl.CheckTextBoxVal(txtComboCopies) &&
               ctrl.CheckTextBoxValWithOpts(txtComboSalesPerc, true, false, true, true)) {
        const std::string percentage = txtComboSalesPerc.text();
        if (!core::equalsNoCase(percentage, "Nil") && !core::isNumeric(percentage))
            return refuseAsNoNumberNorNil(txtComboSalesPerc, "Please enter only numeric values or Nil");
        appendLine(MSFlexGrid5, {copies, isNilWord(percentage) ? "0" : percentage});
        alignWord(MSFlexGrid5, 1, percentage);
        txtTotComboSalesThruAgents.setText(plus(txtTotComboSalesThruAgents.text(), copies));
        unsaved_.noteChangeOf(MSFlexGrid5);
        txtComboCopies.setText("");
        txtComboSalesPerc.setText("");
        txtComboCopies.setFocus();
    }
    RefreshSummary();
}

// A line of item 12 needs average copies that are a number or a nil word, not
// negative and without a comma, and a combo price that is empty, a number or a
// nil word: anything else would put into the total a figure the member did not
// mean ("1,000" counting as 1, negative copies lowering it). The box refused
// is the one emptied and focused, the copies first.
void frmYellow::Command12_Click() {
    const std::string copies = txt12Combo2.text(), price = txt12Combo3.text();
    const bool copiesFit = isNilWord(copies) || (core::isNumeric(copies) && core::valueOf(copies) >= 0 &&
                                                 copies.find(',') == std::string::npos);
    const bool priceFits = price.empty() || isNilWord(price) || core::isNumeric(price);
    if (!copiesFit) return refuseAsNoNumberNorNil(txt12Combo2, kNumberOrNil);
    if (!priceFits) return refuseAsNoNumberNorNil(txt12Combo3, kNumberOrNil);
    appendLine(MSFlexGrid12, {txt12Combo1.text(), copies, price});
    alignWord(MSFlexGrid12, 1, copies);
    alignWord(MSFlexGrid12, 2, price);
    txtTotal12.setCaption(txtTotal12.caption().empty() ? core::Decimal::of(copies).plain()
                                                       : plus(txtTotal12.caption(), copies));
    unsaved_.noteChangeOf(MSFlexGrid12);
    txt12Combo1.setText("");
    txt12Combo2.setText("");
    txt12Combo3.setText("");
    txt12Combo1.setFocus();
}

void frmYellow::deleteOfferLine(OfferGrid which) {
    ui::Grid& g = which == OfferGrid::A10 ? MSFlexGrid4 : which == OfferGrid::B11 ? MSFlexGrid5 : MSFlexGrid12;
    // The column of the copies: 0 in 11B, 1 in 10A and 12.
    const int copiesCol = which == OfferGrid::B11 ? 0 : 1;
    auto total = [&]() -> std::string {
        if (which == OfferGrid::B11) return txtTotComboSalesThruAgents.text();
        return (which == OfferGrid::A10 ? txtTotJointSub1 : txtTotal12).caption();
    };
    auto setTotal = [&](const std::string& v) {
        if (which == OfferGrid::B11) txtTotComboSalesThruAgents.setText(v);
        else (which == OfferGrid::A10 ? txtTotJointSub1 : txtTotal12).setCaption(v);
    };
    try {
        if (!GridHasRows(g)) {
            showEnterARow();
        } else {
            if (g.rows() < 3) return;
            g.setCol(0);
            const int row = g.row();
            const std::string question =
                which == OfferGrid::Twelve ? "Do you want to delete value for " + g.textMatrix(row, 0) + " ?"
                                           : "Do you want to delete value for " + g.textMatrix(row, copiesCol) +
                                                 " Copies?";
            if (app().msgBox(question, ui::Buttons::YesNo, ui::Icon::None, std::string("Confirm Delete")) ==
                ui::Answer::Yes) {
                if (g.textMatrix(row, 0).empty()) return showSelectARow();
                setTotal((core::Decimal::of(total()) - core::Decimal::of(g.textMatrix(row, copiesCol))).plain());
                g.removeItem(row);
                unsaved_.noteChangeOf(g);
            }
        }
    } catch (const ui::ControlError& e) {
        return showDeleteError(e);
    }
    if (which == OfferGrid::B11) RefreshSummary();
}

}  // namespace forms
