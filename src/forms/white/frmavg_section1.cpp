// Section I of the average White Form: publishing days, the town and the state
// of publication, the other states with their grid, and the two totals.
#include <cmath>

#include "core/clsCtrlAction.h"
#include "core/clsFileTransaction.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/white/frmavg.h"
#include "forms/white/white_documents.h"
#include "ui/application.h"
#include "ui/error.h"

namespace forms {

namespace {

// A value rounded to a whole number, a half to the even neighbour (1200.5 gives
// 1200, 1201.5 gives 1202).
std::int64_t whole(double v) { return static_cast<std::int64_t>(std::nearbyint(v)); }

std::int64_t wholeOf(const std::string& text) { return whole(core::valueOf(text)); }

bool checkAll(ui::Application& app, ui::TextBox& box) {
    return core::clsCtrlAction(app).CheckTextBoxValWithOpts(box, true, true, true, true);
}

}  // namespace

// The running total (hidden, whole) and the shown total (the label, as summed).
std::int64_t frmavg::runningTotal() const { return wholeOf(txtForNetPdCirc.text()); }
double frmavg::shownTotal() const { return core::valueOf(lblavgpdcir.caption()); }

void frmavg::setTotals(std::int64_t running, const std::string& shown) {
    txtForNetPdCirc.setText(std::to_string(running));
    lblavgpdcir.setCaption(shown);
    lblTotal.setCaption(lblavgpdcir.caption());
}

void frmavg::cmdTownOfPubSubmit_Click() {
    for (ui::TextBox* box : {&txtpubdays, &txtAvgCircForPubTown, &txtAvgCircForState})
        if (!checkAll(app(), *box)) return;
    const std::int64_t running = whole(static_cast<double>(runningTotal()) +
                                       core::valueOf(txtAvgCircForPubTown.text()) +
                                       core::valueOf(txtAvgCircForState.text()));
    setTotals(running, std::to_string(running));

    for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdTownOfPubSubmit, &txtpubdays, &txtAvgCircForPubTown,
                                                              &txtAvgCircForState})
        c->setEnabled(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &cmdSectionII, find("Frame1", 3), &cmbSelectZone, &cmbSelectState, &txtAvgCircForOtherStates,
             &cmdSubmitForOtherStates, &MSFlexGrid1, &cmdDelete, &cmdEdit, &txtForEdit, &cmdEditForTown,
             &cmdEditForState, &cmdClearAll})
        c->setEnabled(true);
    unsaved_.note();
    cmbSelectZone.setListIndex(0);
    cmbSelectZone.setFocus();
}

void frmavg::cmbSelectZone_Validate() {
    static const char* const masters[] = {nullptr, "AreaDistMstSouth.txt", "AreaDistMstWest.txt",
                                          "AreaDistMstNorth.txt", "AreaDistMstEast.txt", "AreaMstUS.txt"};
    const int chosen = cmbSelectZone.listIndex();
    if (chosen < 1 || chosen > 5) return;
    const std::string path = app().inputFolder() + masters[chosen];
    const std::string& pubState = lblStateName.caption();
    core::clsFileTransaction ft(app());
    const std::vector<std::string> states = ft.fillarray(path, "State", ",");
    if (chosen == 5) {
        // The countries outside India: one row each, no prompt, nothing selected.
        cmbSelectState.clear();
        for (size_t i = 1; i + 1 < states.size(); ++i)
            if (!core::equalsNoCase(states[i], pubState)) cmbSelectState.addItem(states[i]);
        return;
    }
    const std::vector<std::string> unique = ft.MakeUniqueVals(states);
    cmbSelectState.clear();
    cmbSelectState.addItem("Select a State");
    // Index 0 is the header cell; the last two elements are the empty ends.
    for (size_t i = 1; i + 2 < unique.size(); ++i)
        if (!core::equalsNoCase(unique[i], pubState)) cmbSelectState.addItem(unique[i]);
    cmbSelectState.setListIndex(0);
}

void frmavg::cmdSubmitForOtherStates_Click() {
    if (!checkAll(app(), txtAvgCircForOtherStates)) return;
    const std::string zone = cmbSelectZone.text();
    if (zone.empty() || core::equalsNoCase(zone, "Select Zone")) {
        app().msgBox("Please select a Zone", ui::Buttons::OK, ui::Icon::Critical, std::string("Select a Zone"));
        cmbSelectZone.setFocus();
        return;
    }
    const std::string state = cmbSelectState.text();
    if (state.empty() || core::equalsNoCase(state, "Select a State")) {
        app().msgBox("Please select a State", ui::Buttons::OK, ui::Icon::Critical, std::string("Select a State"));
        cmbSelectState.setFocus();
        return;
    }
    find("Frame1", 4)->setEnabled(true);
    for (int r = 1; r <= MSFlexGrid1.rows() - 2; ++r)
        if (MSFlexGrid1.textMatrix(r, 0) == state) {
            app().msgBox("You have already entered value for " + state);
            return;
        }
    const std::string value = txtAvgCircForOtherStates.text();
    MSFlexGrid1.addItem("");
    const int row = MSFlexGrid1.rows() - 2;
    MSFlexGrid1.setTextMatrix(row, 0, state);
    MSFlexGrid1.setTextMatrix(row, 1, value);
    MSFlexGrid1.setTextMatrix(row, 2, zone);

    const double v = core::valueOf(value);
    setTotals(whole(static_cast<double>(runningTotal()) + v), core::plainNumber(shownTotal() + v));
    cmbSelectState.setFocus();
    txtAvgCircForOtherStates.setText("");
    cmdDelete.setEnabled(true);
    cmdEdit.setEnabled(true);
    txtForEdit.setEnabled(true);
    unsaved_.note();
}

void frmavg::cmdDelete_Click() {
    const int row = MSFlexGrid1.row();
    if (MSFlexGrid1.text().empty()) return;
    const std::string state = MSFlexGrid1.textMatrix(row, 0);
    if (app().msgBox("Do you want to delete values for " + state + "\r\nConfirm", ui::Buttons::YesNo, ui::Icon::None,
                     std::string("Confirm Delete")) != ui::Answer::Yes)
        return;
    const std::int64_t value = wholeOf(MSFlexGrid1.textMatrix(row, 1));
    try {
        // The row goes first, so a refusal leaves the totals as they were.
        MSFlexGrid1.removeItem(row);
    } catch (const ui::ControlError& e) {
        common::reportDeleteRefusal(app(), e);
        return;
    }
    const std::int64_t running = runningTotal() - value;
    setTotals(running, std::to_string(running));
    unsaved_.note();
}

void frmavg::cmdEdit_Click() {
    if (cmdEdit.caption() == "&Edit") {
        if (MSFlexGrid1.row() < MSFlexGrid1.fixedRows()) return;  // the header row is no state
        editRow_ = MSFlexGrid1.row();
        const std::string value = MSFlexGrid1.textMatrix(editRow_, 1);
        if (app().msgBox("You are going to edit the value " + value + " for State -> " +
                             MSFlexGrid1.textMatrix(editRow_, 0) + "\r\nConfirm",
                         ui::Buttons::YesNo, ui::Icon::None, std::string("Confirm Edit")) != ui::Answer::Yes)
            return;
        if (value.empty()) return;
        txtForEdit.setText(value);
        cmdDelete.setEnabled(false);
        cmdEdit.setCaption("&Update");
        txtForEdit.setVisible(true);
        return;
    }
    if (!core::clsCtrlAction(app()).CheckTextBoxVal(txtForEdit)) return;
    const bool rowUnderEdit = editRow_ >= 1 && editRow_ <= MSFlexGrid1.rows() - 2;
    if (!rowUnderEdit) {
        closeOtherStateEdit();
        return;
    }
    const std::string old = MSFlexGrid1.textMatrix(editRow_, 1);
    const double now = core::valueOf(txtForEdit.text());  // empty and "NIL" count 0
    setTotals(runningTotal() - wholeOf(old) + whole(now), core::plainNumber(shownTotal() - core::valueOf(old) + now));
    MSFlexGrid1.setTextMatrix(editRow_, 1, std::to_string(whole(now)));
    closeOtherStateEdit();
    unsaved_.note();
}

void frmavg::closeOtherStateEdit() {
    txtForEdit.setVisible(false);
    txtForEdit.setText("0");
    cmdEdit.setCaption("&Edit");
    cmdDelete.setEnabled(true);
}

void frmavg::cmdEditForTown_Click() { editPublicationValue(cmdEditForTown, txtAvgCircForPubTown, true); }
void frmavg::cmdEditForState_Click() { editPublicationValue(cmdEditForState, txtAvgCircForState, false); }

void frmavg::editPublicationValue(ui::CommandButton& button, ui::TextBox& box, bool town) {
    if (button.caption() == "Edit") {
        box.setEnabled(true);
        box.setFocus();
        if (town) townBeforeEdit_ = box.text();
        else stateBeforeEdit_ = core::valueOf(box.text());
        button.setCaption("Update");
        return;
    }
    if (!checkAll(app(), box)) return;
    const double now = core::valueOf(box.text());
    std::optional<double> before = town ? std::optional<double>() : stateBeforeEdit_;
    if (town && townBeforeEdit_) before = core::valueOf(*townBeforeEdit_);
    if (before) {
        setTotals(runningTotal() - whole(*before) + whole(now), core::plainNumber(shownTotal() - *before + now));
    } else {
        // An edit restored open from a partial save: the value before it is not
        // saved, so both totals are counted afresh from what the form holds.
        const std::int64_t publication =
            whole(core::valueOf(txtAvgCircForPubTown.text()) + core::valueOf(txtAvgCircForState.text()));
        std::int64_t running = publication;
        double shown = static_cast<double>(publication);
        for (int r = 1; r <= MSFlexGrid1.rows() - 2; ++r) {
            running += wholeOf(MSFlexGrid1.textMatrix(r, 1));
            shown += core::valueOf(MSFlexGrid1.textMatrix(r, 1));
        }
        setTotals(running, core::plainNumber(shown));
    }
    if (town) townBeforeEdit_.reset();
    else stateBeforeEdit_.reset();
    button.setCaption("Edit");
    box.setEnabled(false);
    unsaved_.note();
}

}  // namespace forms
