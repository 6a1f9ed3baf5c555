// Section II of the multiple-days White Form: its opening fixes the breakdown
// threshold, builds the difference grid MSFlexGrid3 (every state and
// circulation to be broken down town-wise), fills the Section II state list
// with its hidden zone list and closes the other-states panel.
#include <cstdint>

#include "core/clsCtrlAction.h"
#include "core/clsFileTransaction.h"
#include "core/file_keys.h"
#include "core/lookup.h"
#include "core/text.h"
#include "forms/common/row_waiting.h"
#include "forms/white/frmMultiple.h"
#include "ui/application.h"

namespace forms {

void frmMultiple::wireSection2() { cmdSectionII.Click = [this] { openSectionII(); }; }

// 250 for the weeklies and dailies of the member list, 100 for every other
// member and for a certificate the list does not hold.
int frmMultiple::breakdownThreshold() {
    const std::string members = app().inputFolder() + "validmem.txt";
    const std::int32_t row = core::certificateRow(app(), members, lblCertNum.caption());
    if (row <= 0) return 100;
    const std::string frequency = core::fieldOfRow(app(), members, "Frequency", row);
    if (core::sameValue(frequency, "Weeklies") || core::sameValue(frequency, "Dailies")) return 250;
    return 100;
}

void frmMultiple::openSectionII() {
    // A row typed above a list and not added would be left out of what
    // Section II works out: nothing is asked or changed until it is added or
    // its boxes emptied.
    if (common::stopsForRowNotAdded(rows_.waitingRow())) return;
    // Section II freezes Section I: a figure typed into the other states'
    // open edit is completed first, with its check; a refusal keeps the
    // member there.
    if (!completeEdits({&txtEdit})) return;
    if (app().msgBox("Please Check all your enteries before proceeding to Section II. After proceeding to Section II "
                     "you won't be able to change any entry in Section I.",
                     ui::Buttons::YesNo, ui::Icon::None, std::string("Section II")) != ui::Answer::Yes)
        return;
    core::clsCtrlAction ca(app());
    if (!ca.CheckGrid(MSFlexGrid1)) return;

    intBreakdownThreshold = breakdownThreshold();
    const double threshold = intBreakdownThreshold;
    const std::string& statePub = lblStateName.caption();

    if (MSFlexGrid3.rows() <= 2) {
        // The state of publication: every Section I figure, Saturday first and
        // Average last; no threshold applies.
        for (int c = kCirculations - 1; c >= 0; --c) {
            const std::string& text = box(c, Entry::StateOfPub).text();
            if (ca.GiveValueSp(text) >= 0) appendRow(MSFlexGrid3, {statePub, kCirculationNames[c], text, text});
        }
        // The other states: every figure at or above the threshold; a state whose
        // day figure qualifies while its Average does not gets its Average row
        // first, once.
        for (int r = 1; r < MSFlexGrid1.rows(); ++r) {
            const std::string state = MSFlexGrid1.textMatrix(r, 0);
            const std::string average = MSFlexGrid1.textMatrix(r, 1);
            bool averageAdded = false;
            for (int col = 1; col <= 9; ++col) {
                const std::string cell = MSFlexGrid1.textMatrix(r, col);
                if (ca.GiveValue(cell) < threshold) continue;
                if (col >= 2 && ca.GiveValue(average) < threshold && !averageAdded) {
                    appendRow(MSFlexGrid3, {state, "Average", average, average});
                    averageAdded = true;
                }
                appendRow(MSFlexGrid3, {state, MSFlexGrid1.textMatrix(0, col), cell, cell});
            }
        }
    }

    // The state list: the state of publication, then the other states of the
    // difference grid once each in the order of their first rows; the hidden
    // zone list holds each state's zone at the same position.
    cmbSec2State.clear();
    cmbSec2State.addItem("Select a State");
    cmbSec2State.addItem(statePub);
    std::vector<std::string> others;
    for (int r = 1; r <= MSFlexGrid3.rows() - 2; ++r) {
        const std::string& state = MSFlexGrid3.textMatrix(r, 0);
        if (core::equalsNoCase(state, statePub)) continue;
        bool seen = false;
        for (const std::string& o : others) seen = seen || core::equalsNoCase(o, state);
        if (!seen) others.push_back(state);
    }
    for (const std::string& o : others) cmbSec2State.addItem(o);

    cmbForZone.clear();
    cmbForZone.addItem("Select a Zone");
    cmbForZone.addItem(lblZoneName.caption());
    for (const std::string& o : others) {
        std::string zone;
        for (int r = 1; r <= MSFlexGrid1.rows() - 2; ++r)
            if (core::equalsNoCase(MSFlexGrid1.textMatrix(r, 0), o)) {
                zone = MSFlexGrid1.textMatrix(r, 10);
                break;
            }
        cmbForZone.addItem(zone);
    }

    cmbSec2State.setListIndex(0);
    cmbForZone.setListIndex(0);
    cmbSec2State.setFocus();
    // What is left open of Section I is closed as it stands.
    if (editOpen(txtEdit)) closeOtherStateEdit();
    cmdAddOtherState.setEnabled(false);
    cmdDelete.setEnabled(false);
    cmdEdit.setEnabled(false);
    cmdSectionII.setEnabled(false);
    unsaved_.note();
}

}  // namespace forms
