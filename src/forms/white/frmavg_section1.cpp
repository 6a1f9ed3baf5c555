// Section I of the average White Form: publishing days, the town and the state
// of publication, the other states with their grid, and the two totals.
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

// The value of a text rounded to a whole number, a half to the even neighbour
// (1200.5 gives 1200, 1201.5 gives 1202), every digit kept.
core::Decimal wholeOf(const std::string& text) { return core::Decimal::of(text).roundedToEven(); }

bool checkAll(ui::Application& app, ui::TextBox& box) {
    return core::clsCtrlAction(app).CheckTextBoxValWithOpts(box, true, true, true, true);
}

}  // namespace

// The running total (hidden, whole) and the shown total (the label, as summed),
// each the exact sum of what it adds.
core::Decimal frmavg::runningTotal() const { return wholeOf(txtForNetPdCirc.text()); }
core::Decimal frmavg::shownTotal() const { return core::Decimal::of(lblavgpdcir.caption()); }

void frmavg::setTotals(const core::Decimal& running, const core::Decimal& shown) {
    txtForNetPdCirc.setText(running.plain());
    lblavgpdcir.setCaption(shown.plain());
    lblTotal.setCaption(lblavgpdcir.caption());
}

void frmavg::cmdTownOfPubSubmit_Click() {
    for (ui::TextBox* box : {&txtpubdays, &txtAvgCircForPubTown, &txtAvgCircForState})
        if (!checkAll(app(), *box)) return;
    const core::Decimal running = (runningTotal() + core::Decimal::of(txtAvgCircForPubTown.text()) +
                                   core::Decimal::of(txtAvgCircForState.text()))
                                      .roundedToEven();
    setTotals(running, running);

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
    // Left with the zone its states were listed for, the state chosen stays.
    if (rows_.leftAsBefore(cmbSelectZone)) return;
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

std::optional<AddRefusal> frmavg::otherStateRefusal() {
    if (auto refused = figureRefusal(txtAvgCircForOtherStates, true)) return refused;
    const std::string zone = cmbSelectZone.text();
    if (zone.empty() || core::equalsNoCase(zone, "Select Zone"))
        return AddRefusal{"Please select a Zone", "Select a Zone", ui::Icon::Critical, &cmbSelectZone, true};
    const std::string state = cmbSelectState.text();
    if (state.empty() || core::equalsNoCase(state, "Select a State"))
        return AddRefusal{"Please select a State", "Select a State", ui::Icon::Critical, &cmbSelectState, true};
    for (int r = 1; r <= MSFlexGrid1.rows() - 2; ++r)
        if (MSFlexGrid1.textMatrix(r, 0) == state)
            return AddRefusal{"You have already entered value for " + state, std::nullopt, ui::Icon::None,
                              &cmbSelectState};
    return std::nullopt;
}

void frmavg::cmdSubmitForOtherStates_Click() {
    if (!completeEdits({&txtForEdit})) return;
    if (const auto refused = otherStateRefusal()) {
        refuseAdd(app(), *refused);
        return;
    }
    // Enabled by the first row added, the list's panel stays so.
    find("Frame1", 4)->setEnabled(true);
    const std::string zone = cmbSelectZone.text(), state = cmbSelectState.text();
    const std::string value = txtAvgCircForOtherStates.text();
    MSFlexGrid1.addItem("");
    const int row = MSFlexGrid1.rows() - 2;
    MSFlexGrid1.setTextMatrix(row, 0, state);
    MSFlexGrid1.setTextMatrix(row, 1, value);
    MSFlexGrid1.setTextMatrix(row, 2, zone);

    const core::Decimal v = core::Decimal::of(value);
    setTotals((runningTotal() + v).roundedToEven(), shownTotal() + v);
    cmbSelectState.setFocus();
    txtAvgCircForOtherStates.setText("");
    cmdDelete.setEnabled(!editOpen(txtForEdit));  // greyed while an edit is open
    cmdEdit.setEnabled(true);
    txtForEdit.setEnabled(true);
    unsaved_.noteChangeOf(MSFlexGrid1);
}

void frmavg::cmdDelete_Click() {
    const int row = MSFlexGrid1.row();
    if (MSFlexGrid1.text().empty()) return;
    const std::string state = MSFlexGrid1.textMatrix(row, 0);
    if (app().msgBox("Do you want to delete values for " + state + "\r\nConfirm", ui::Buttons::YesNo, ui::Icon::None,
                     std::string("Confirm Delete")) != ui::Answer::Yes)
        return;
    const core::Decimal value = wholeOf(MSFlexGrid1.textMatrix(row, 1));
    try {
        // The row goes first, so a refusal leaves the totals as they were.
        MSFlexGrid1.removeItem(row);
    } catch (const ui::ControlError& e) {
        common::reportDeleteRefusal(app(), e);
        return;
    }
    const core::Decimal running = runningTotal() - value;
    setTotals(running, running);
    unsaved_.noteChangeOf(MSFlexGrid1);
}

void frmavg::cmdEdit_Click() {
    if (!editOpen(txtForEdit)) {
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
        editOpened(txtForEdit);
        return;
    }
    if (!core::clsCtrlAction(app()).CheckTextBoxVal(txtForEdit)) return;
    const bool rowUnderEdit = editRow_ >= 1 && editRow_ <= MSFlexGrid1.rows() - 2;
    if (!rowUnderEdit) {
        closeOtherStateEdit();
        return;
    }
    const std::string old = MSFlexGrid1.textMatrix(editRow_, 1);
    const core::Decimal now = core::Decimal::of(txtForEdit.text());  // empty and "NIL" count 0
    setTotals(runningTotal() - wholeOf(old) + now.roundedToEven(), shownTotal() - core::Decimal::of(old) + now);
    MSFlexGrid1.setTextMatrix(editRow_, 1, now.roundedToEven().plain());
    closeOtherStateEdit();
    unsaved_.noteChangeOf(MSFlexGrid1);
}

void frmavg::closeOtherStateEdit() {
    txtForEdit.setVisible(false);
    txtForEdit.setText("0");
    unsaved_.entryCarried(txtForEdit);  // the figure is the grid's now
    cmdEdit.setCaption("&Edit");
    cmdDelete.setEnabled(true);
    editClosed(txtForEdit);
}

void frmavg::cmdEditForTown_Click() { editPublicationValue(cmdEditForTown, txtAvgCircForPubTown, true); }
void frmavg::cmdEditForState_Click() { editPublicationValue(cmdEditForState, txtAvgCircForState, false); }

void frmavg::editPublicationValue(ui::CommandButton& button, ui::TextBox& box, bool town) {
    if (!editOpen(box)) {
        box.setEnabled(true);
        box.setFocus();
        if (town) townBeforeEdit_ = box.text();
        else stateBeforeEdit_ = box.text();
        button.setCaption("Update");
        editOpened(box);
        return;
    }
    if (!checkAll(app(), box)) return;
    const core::Decimal now = core::Decimal::of(box.text());
    const std::optional<std::string>& before = town ? townBeforeEdit_ : stateBeforeEdit_;
    if (before) {
        const core::Decimal was = core::Decimal::of(*before);
        setTotals(runningTotal() - was.roundedToEven() + now.roundedToEven(), shownTotal() - was + now);
    } else {
        // An edit restored open from a partial save: the value before it is not
        // saved, so both totals are counted afresh from what the form holds.
        const core::Decimal publication =
            (core::Decimal::of(txtAvgCircForPubTown.text()) + core::Decimal::of(txtAvgCircForState.text()))
                .roundedToEven();
        core::Decimal running = publication, shown = publication;
        for (int r = 1; r <= MSFlexGrid1.rows() - 2; ++r) {
            running += wholeOf(MSFlexGrid1.textMatrix(r, 1));
            shown += core::Decimal::of(MSFlexGrid1.textMatrix(r, 1));
        }
        setTotals(running, shown);
    }
    closePublicationEdit(button, box, town);
    unsaved_.noteChangeOf(box);  // the box is watched: typed back, it is no change
}

void frmavg::closePublicationEdit(ui::CommandButton& button, ui::TextBox& box, bool town) {
    if (town) townBeforeEdit_.reset();
    else stateBeforeEdit_.reset();
    button.setCaption("Edit");
    box.setEnabled(false);
    editClosed(box);
}

}  // namespace forms
