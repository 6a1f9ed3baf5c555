// The "In other States" panel of the multiple-days White Form: a zone and a
// state other than the state of publication, with one figure per chosen
// circulation, added as a row of MSFlexGrid1; rows deleted and single cells
// edited, with the running Average total kept up to date.
#include "core/clsCtrlAction.h"
#include "core/clsFileTransaction.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/white/frmMultiple.h"
#include "forms/white/white_documents.h"
#include "ui/application.h"
#include "ui/error.h"

namespace forms {

namespace {

// The area master of each zone entry, by its position in cmbSelectZone.
const char* zoneMaster(int position) {
    switch (position) {
        case 1: return "AreaDistMstSouth.txt";
        case 2: return "AreaDistMstWest.txt";
        case 3: return "AreaDistMstNorth.txt";
        case 4: return "AreaDistMstEast.txt";
        case 5: return "AreaMstUS.txt";
        default: return nullptr;
    }
}

}  // namespace

void frmMultiple::wireOtherStates() {
    cmbSelectZone.Validate = [this](bool& cancel) { zoneValidate(cancel); };
    cmdAddOtherState.Click = [this] { addOtherState(); };
    cmdDelete.Click = [this] { deleteOtherState(); };
    cmdEdit.Click = [this] { editOtherState(); };
}

// Leaving the zone list fills the state list; the focus always moves on.
void frmMultiple::zoneValidate(bool&) {
    if (core::equalsNoCase(cmbSelectZone.text(), "Select a Zone")) return;
    const int position = cmbSelectZone.listIndex();
    const char* master = zoneMaster(position);
    if (!master) return;
    // Left with the zone its states were listed for, the state chosen stays.
    if (rows_.leftAsBefore(cmbSelectZone)) return;
    core::clsFileTransaction ft(app());
    const std::vector<std::string> column = ft.fillarray(app().inputFolder() + master, "State", ",");
    const std::string& statePub = lblStateName.caption();
    cmbSelectState.clear();
    if (position <= 4) {
        // The states of the zone, once each, in file order.
        const std::vector<std::string> states = ft.MakeUniqueVals(column);
        cmbSelectState.addItem("Select a State");
        for (size_t i = 1; i + 2 < states.size(); ++i)
            if (!core::equalsNoCase(states[i], statePub)) cmbSelectState.addItem(states[i]);
        cmbSelectState.setListIndex(0);
    } else {
        // The places outside the country: one entry per row, nothing selected.
        for (size_t i = 1; i + 1 < column.size(); ++i)
            if (!core::equalsNoCase(column[i], statePub)) cmbSelectState.addItem(column[i]);
    }
}

std::optional<AddRefusal> frmMultiple::otherStateRefusal() {
    if (auto refused = figureRefusal(box(0, Entry::OtherState), true)) return refused;
    for (int c = 1; c < kCirculations; ++c)
        if (auto refused = figureRefusal(box(c, Entry::OtherState), false)) return refused;
    const std::string zone = cmbSelectZone.text();
    if (zone.empty() || core::equalsNoCase(zone, "Select a Zone"))
        return AddRefusal{"Please Select a Zone", "Select a Zone", ui::Icon::Critical, &cmbSelectZone, true};
    const std::string state = cmbSelectState.text();
    if (state.empty() || core::equalsNoCase(state, "Select a State"))
        return AddRefusal{"Please Select a State", "Select a State", ui::Icon::Critical, &cmbSelectState, true};
    for (int r = 1; r <= MSFlexGrid1.rows() - 2; ++r)
        if (core::equalsNoCase(MSFlexGrid1.textMatrix(r, 0), state))
            return AddRefusal{"You have already entered value for " + MSFlexGrid1.textMatrix(r, 0),
                              "Duplicate enteries", ui::Icon::Information, &cmbSelectState};
    return std::nullopt;
}

void frmMultiple::addOtherState() {
    if (!completeEdits({&txtEdit})) return;
    if (const auto refused = otherStateRefusal()) {
        refuseAdd(app(), *refused);
        return;
    }
    const std::string zone = cmbSelectZone.text(), state = cmbSelectState.text();

    std::vector<std::string> cells{state};
    for (int c = 0; c < kCirculations; ++c) cells.push_back(box(c, Entry::OtherState).text());
    cells.push_back(zone);
    appendRow(MSFlexGrid1, cells);
    ++intOtherStateRows;
    addToAverageTotal(box(0, Entry::OtherState));

    for (int c = 0; c < kCirculations; ++c) box(c, Entry::OtherState).setText("");
    unsaved_.noteChangeOf(MSFlexGrid1);
    cmbSelectState.setFocus();
}

void frmMultiple::deleteOtherState() {
    if (!completeEdits({&txtEdit})) return;
    core::clsCtrlAction ca(app());
    if (!ca.CheckGrid(MSFlexGrid1)) {
        app().msgBox("Please enter a row", ui::Buttons::OK, ui::Icon::Critical, std::string("Empty Gird"));
        return;
    }
    const int row = MSFlexGrid1.row();
    if (MSFlexGrid1.rows() < 3 || MSFlexGrid1.textMatrix(row, 0).empty()) return;
    if (app().msgBox("Do you want to delete values for " + MSFlexGrid1.textMatrix(row, 0), ui::Buttons::YesNo,
                     ui::Icon::None, std::string("Confirm Delete")) != ui::Answer::Yes)
        return;
    try {
        // The total goes down by exactly what the row's addition put on it.
        lblavgpdcir.setCaption(
            (core::Decimal::numeric(lblavgpdcir.caption()) - core::Decimal::numeric(MSFlexGrid1.textMatrix(row, 1)))
                .plain());
        MSFlexGrid1.removeItem(row);
        --intOtherStateRows;
        // An edit left open follows its row: below the one deleted it moves
        // up with it; on it, it goes with the row.
        if (rowRemoved(MSFlexGrid1, row)) closeOtherStateEdit();
        unsaved_.noteChangeOf(MSFlexGrid1);
    } catch (const ui::ControlError& e) {
        common::reportDeleteRefusal(app(), e);
    }
}

void frmMultiple::editOtherState() {
    core::clsCtrlAction ca(app());
    if (!editOpen(txtEdit)) {
        if (!ca.CheckGrid(MSFlexGrid1)) {
            app().msgBox("Please enter a row", ui::Buttons::OK, ui::Icon::Critical, std::string("Empty Grid"));
            return;
        }
        intEditRow = MSFlexGrid1.row();
        intEditCol = MSFlexGrid1.col();
        const std::string state = MSFlexGrid1.textMatrix(intEditRow, 0);
        const std::string header = MSFlexGrid1.textMatrix(0, intEditCol);
        if (intEditCol == 0 || intEditCol == 10) {
            app().msgBox("You cannot change value for-> " + header, ui::Buttons::OK, ui::Icon::Information,
                         std::string("Fixed Column"));
            cmbSelectZone.setFocus();
            return;
        }
        if (app().msgBox("Do you want to edit the " + header + " value for " + state, ui::Buttons::YesNo,
                         ui::Icon::None, std::string("Confirm Edit")) != ui::Answer::Yes)
            return;
        const std::string& cell = MSFlexGrid1.textMatrix(intEditRow, intEditCol);
        if (ca.GiveValue(cell) == 0) {
            app().msgBox("Please select proper value", ui::Buttons::OK, ui::Icon::Information, std::string("Value"));
            return;
        }
        txtEdit.setText(cell);
        txtEdit.setVisible(true);
        cmdEdit.setCaption("Update");
        editOpened(txtEdit);
        return;
    }

    // "Update". A pending edit that no longer names a figure of a data row (rows
    // deleted since its first step, or a caption brought back by a restore
    // without its cell) ends without writing, so no heading cell is touched.
    if (intEditRow < 1 || intEditRow > MSFlexGrid1.rows() - 2 || intEditCol < 1 || intEditCol > 9) {
        closeOtherStateEdit();
        return;
    }
    if (!ca.CheckTextBoxVal(txtEdit)) return;
    MSFlexGrid1.setRow(intEditRow);
    MSFlexGrid1.setCol(intEditCol);
    const core::Decimal value = core::Decimal::numeric(txtEdit.text());
    if (intEditCol == 1)
        lblavgpdcir.setCaption(
            (value + (core::Decimal::of(lblavgpdcir.caption()) - core::Decimal::of(MSFlexGrid1.text()))).plain());
    MSFlexGrid1.setText(value.plain());
    txtEdit.setVisible(false);
    unsaved_.entryCarried(txtEdit);  // the figure is the grid's now
    cmdEdit.setCaption("Edit");
    editClosed(txtEdit);
    unsaved_.noteChangeOf(MSFlexGrid1);
}

void frmMultiple::closeOtherStateEdit() {
    txtEdit.setText("");
    txtEdit.setVisible(false);
    unsaved_.entryCarried(txtEdit);
    cmdEdit.setCaption("Edit");
    editClosed(txtEdit);
}

}  // namespace forms
