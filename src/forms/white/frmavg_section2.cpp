// Section II of the average White Form: the move to it (breakdown threshold,
// state list, state differences) and the town-wise breakdown (area lists, add,
// edit, delete) with the differences of every state kept up to date.
#include "core/clsCtrlAction.h"
#include "core/clsFileTransaction.h"
#include "core/file_keys.h"
#include "core/lookup.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/common/row_waiting.h"
#include "forms/white/frmavg.h"
#include "forms/white/white_areas.h"
#include "ui/application.h"
#include "ui/error.h"

namespace forms {

namespace {

// A list still on its prompt, or with nothing chosen, counts as no choice. The prompt is compared
// without regard to case.
bool isPrompt(const std::string& shown, const char* prompt) { return shown.empty() || core::equalsNoCase(shown, prompt); }

// Marks the town entry that may carry a figure below the breakdown threshold.
bool isOtherPlaces(const std::string& town) { return core::equalsNoCase(town, "Other Places"); }

// A difference left in MSFlexGrid3, every digit kept.
core::Decimal difference(const ui::Grid& diffs, int row) { return core::Decimal::of(diffs.textMatrix(row, 3)); }

}  // namespace

bool frmavg::isPubTown(const std::string& state, const std::string& town) const {
    return core::samePlace(town, lblTownName.caption()) && core::equalsNoCase(state, lblStateName.caption());
}

// Looks for the state's row in MSFlexGrid3, ignoring case. The search starts below row 0, so 0 is
// free to mean "not found", and callers test for it before they read or write a difference.
int frmavg::differenceRow(const std::string& state) const {
    for (int r = 1; r < MSFlexGrid3.rows(); ++r)
        if (core::equalsNoCase(MSFlexGrid3.textMatrix(r, 0), state)) return r;
    return 0;
}

// ---- the move to Section II ------------------------------------------------

void frmavg::closeSectionIEdits() {
    // Closing here stores nothing: the figure in each box is dropped from the edit and the totals
    // stay as they are. Figures that should count must have gone through completeEdits before this
    // runs.
    if (editOpen(txtForEdit)) closeOtherStateEdit();
    if (editOpen(txtAvgCircForPubTown)) closePublicationEdit(cmdEditForTown, txtAvgCircForPubTown, true);
    if (editOpen(txtAvgCircForState)) closePublicationEdit(cmdEditForState, txtAvgCircForState, false);
}

void frmavg::cmdSectionII_Click() {
    // A row typed above a list and not added would be left out of what
    // Section II works out: nothing is asked or changed until it is added or
    // its boxes emptied.
    if (common::stopsForRowNotAdded(rows_.waitingRow())) return;
    // Section II freezes Section I: a figure typed into one of its open edits
    // is completed first, with its check; a refusal keeps the member there.
    if (!completeEdits({&txtForEdit, &txtAvgCircForPubTown, &txtAvgCircForState})) return;
    if (app().msgBox("Please Check all your enteries before proceeding to Section II. After proceeding to Section II "
                     "you won't be able to change any entry in Section I.",
                     ui::Buttons::YesNo, ui::Icon::None, std::string("Section II")) == ui::Answer::Yes) {
        const std::string in = app().inputFolder();
        {
            int row = 0;
            core::parseWhole(txtArrNum.text(), row);
            const std::string zone = core::fieldOfRow(app(), in + "certedt.txt", "Zone", row);
            // cmbForZone and cmbSec2State are parallel lists: the prompt is at 0, the
            // publication's own zone and state at 1, then one pair for each state that qualifies.
            // cmbSec2State_Validate finds the zone by the index of the state, so an entry added to
            // one list needs its partner in the other.
            cmbForZone.clear();
            cmbForZone.addItem("Select a zone");
            cmbForZone.addItem(zone);
        }
        cmbSec2State.clear();
        cmbSec2State.addItem("Select a State");
        cmbSec2State.addItem(lblStateName.caption());

        // The smallest figure that is broken down by town: 250 for a marked newspaper, otherwise
        // 100. It decides which states are listed here, and later the lowest figure accepted for a
        // town.
        intBreakdown_ = core::markedNewspaper(app(), lblCertNum.caption()) ? 250 : 100;
        // A state exactly on the threshold is listed: with 100, a figure of 100 goes in and 99
        // stays out. The state of publication was added above whatever its figure.
        for (int r = 1; r < MSFlexGrid1.rows(); ++r)
            if (core::valueOf(MSFlexGrid1.textMatrix(r, 1)) >= intBreakdown_) {
                cmbSec2State.addItem(MSFlexGrid1.textMatrix(r, 0));
                cmbForZone.addItem(MSFlexGrid1.textMatrix(r, 2));
            }

        // The differences are set up once; a later press keeps what Section II reached.
        if (MSFlexGrid3.rows() <= 2 && MSFlexGrid3.textMatrix(1, 0).empty()) {
            // The list's prompt at index 0 corresponds to the grid's header row, so list index and
            // grid row agree. With the state of publication and two others the list holds 4
            // entries and the grid gets rows 0 to 3.
            MSFlexGrid3.setRows(cmbSec2State.listCount());
            for (int r = 1; r < MSFlexGrid3.rows(); ++r) {
                const std::string state = cmbSec2State.list(r);
                std::string original;
                if (core::equalsNoCase(state, lblStateName.caption())) {
                    original = txtAvgCircForState.text();
                } else {
                    for (int k = 1; k < MSFlexGrid1.rows(); ++k)
                        if (core::equalsNoCase(MSFlexGrid1.textMatrix(k, 0), state)) {
                            original = MSFlexGrid1.textMatrix(k, 1);
                            break;
                        }
                }
                MSFlexGrid3.setTextMatrix(r, 0, state);
                MSFlexGrid3.setTextMatrix(r, 1, "Average");
                MSFlexGrid3.setTextMatrix(r, 2, original);
                MSFlexGrid3.setTextMatrix(r, 3, original);
            }
        }
        if (intRestored_ == 1)
            app().msgBox("Now you can proceed with Section II", ui::Buttons::OK, ui::Icon::Information,
                         std::string("SectionII"));
        // What is left open of Section I is closed as it stands.
        closeSectionIEdits();
        // This has to follow closeSectionIEdits, because closing an open edit of another state
        // switches cmdDelete on again.
        for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdSubmitForOtherStates, &cmdEdit, &cmdDelete,
                                                                  &cmdEditForTown, &cmdEditForState})
            c->setEnabled(false);
        for (ui::Control* c : std::initializer_list<ui::Control*>{find("Frame1", 7), &txtSec2AvgCirc, &cmdAddSec2,
                                                                  &cmdDelSec2, &cmdEditSec2, &txtEditSec2,
                                                                  &cmdFinalSubmit})
            c->setEnabled(true);
        // A town's edit open stays so, its Delete greyed.
        if (editOpen(txtEditSec2)) cmdDelSec2.setEnabled(false);
        cmbSec2State.setListIndex(0);
        cmbSec2State.setFocus();
    }
    unsaved_.note();
}

// ---- the area lists -----------------------------------------------------------

void frmavg::cmbSec2State_Validate() {
    // Left with the state its districts were listed for, the district chosen stays.
    if (rows_.leftAsBefore(cmbSec2State)) return;
    const int chosen = cmbSec2State.listIndex();
    // The zone list is moved along with the state, by the shared index.
    if (chosen >= 0 && chosen < cmbForZone.listCount()) cmbForZone.setListIndex(chosen);
    const std::string zone = chosen >= 0 && chosen < cmbForZone.listCount() ? cmbForZone.list(chosen) : "";
    const char* master = white::areaMaster(zone);
    const std::string path = master ? app().inputFolder() + master : std::string();
    // The path is left in txtFileName for cmbSec2District_Validate, which reads it from there. It
    // is stored even when empty, so that a state without an area file does not go on using the
    // file of the state before it.
    txtFileName.setText(path);
    if (path.empty()) return;

    core::clsFileTransaction ft(app());
    const std::vector<std::string> districts = white::districtsOf(ft, path, cmbSec2State.text());
    cmbSec2District.clear();
    cmbSec2District.addItem("Select a District");
    for (const std::string& d : districts) cmbSec2District.addItem(d);
    cmbSec2District.setListIndex(0);
}

// Depends on cmbSec2State_Validate having stored the area file's path first; with no path the town
// list is left as it is.
void frmavg::cmbSec2District_Validate() {
    const std::string path = txtFileName.text();
    if (path.empty()) return;
    if (core::equalsNoCase(cmbSec2State.text(), "Select a state")) {
        app().msgBox("Please select a district", ui::Buttons::OK, ui::Icon::Information, std::string("District"));
        return;
    }
    // Left with the district its towns were listed for, the town chosen stays.
    if (rows_.leftAsBefore(cmbSec2District)) return;
    core::clsFileTransaction ft(app());
    const std::vector<std::string> towns =
        white::townsOf(ft, path, cmbSec2District.text(), cmbSec2State.text());
    cmbSec2Town.clear();
    cmbSec2Town.addItem("Select a Town");
    for (const std::string& t : towns) cmbSec2Town.addItem(t);
    cmbSec2Town.setListIndex(0);
    cmdAddSec2.setEnabled(true);
}

// ---- add -------------------------------------------------------------------------

std::optional<AddRefusal> frmavg::townFigureRefusal() { return plainFigureRefusal(txtSec2AvgCirc); }

// Reports the first list without a choice, in the order state, district, town, since each list is
// filled from the one before it.
std::optional<AddRefusal> frmavg::townChoiceRefusal() {
    if (isPrompt(cmbSec2State.text(), "Select a State"))
        return AddRefusal{"Please select a State", "State", ui::Icon::Information, &cmbSec2State, true};
    if (isPrompt(cmbSec2District.text(), "Select a District"))
        return AddRefusal{"Please select a District", "District", ui::Icon::Information, &cmbSec2District, true};
    const std::string& town = cmbSec2Town.text();
    // An entry reading "Town", with or without trailing spaces, is refused like the prompt.
    if (isPrompt(town, "Select a Town") || core::equalsNoCase(core::trimRightSpaces(town), "Town"))
        return AddRefusal{"Please select a town", "Town", ui::Icon::Information, &cmbSec2Town, true};
    return std::nullopt;
}

// Expects the figure and the three choices to have passed their own checks. It tests for a
// duplicate first, then the upper limit, then the lower one, and returns the first refusal.
std::optional<AddRefusal> frmavg::townRowRefusal() {
    const std::string state = cmbSec2State.text(), district = cmbSec2District.text(), town = cmbSec2Town.text();
    // A duplicate needs state, district and town all alike, so the same town name may be entered
    // under two districts.
    for (int r = 1; r < MSFlexGrid2.rows(); ++r)
        if (core::equalsNoCase(MSFlexGrid2.textMatrix(r, 0), state) &&
            core::equalsNoCase(MSFlexGrid2.textMatrix(r, 1), district) &&
            core::equalsNoCase(MSFlexGrid2.textMatrix(r, 2), town))
            return AddRefusal{"You have already entered value for " + town, std::nullopt, ui::Icon::None,
                              &cmbSec2Town, false, &txtSec2AvgCirc};
    const core::Decimal value = core::Decimal::of(txtSec2AvgCirc.text());
    const int diffRow = differenceRow(state);
    if (isPubTown(state, town)) {
        if (value > core::Decimal::of(txtAvgCircForPubTown.text()))
            return AddRefusal{"You cannot enter value more than " + txtAvgCircForPubTown.text(), "Values",
                              ui::Icon::Information, &txtSec2AvgCirc};
    } else if (diffRow > 0 && value > difference(MSFlexGrid3, diffRow)) {
        // Column 3 already has the listed towns taken off. For a state of 1000 with 600 listed it
        // holds 400, so 400 is accepted and 401 is refused here.
        return AddRefusal{"You cannot enter value more than " + MSFlexGrid3.textMatrix(diffRow, 3), "Values",
                          ui::Icon::Information, &txtSec2AvgCirc};
    }
    // The threshold itself is accepted: with 100, an entry of 99 is refused and 100 passes.
    if (value < core::Decimal(intBreakdown_) && !isOtherPlaces(town))
        return AddRefusal{"You cannot enter value less than " + std::to_string(intBreakdown_), "Values",
                          ui::Icon::Information, &txtSec2AvgCirc, true, &txtSec2AvgCirc};
    return std::nullopt;
}

void frmavg::cmdAddSec2_Click() {
    // An open edit is completed first because storing it changes the difference that the new row
    // is measured against.
    if (!completeEdits({&txtEditSec2})) return;
    // The figure's check is told first; the lists are checked whatever it found.
    const auto figure = townFigureRefusal();
    // With a bad figure the member may see two messages in one press, this one and that of a
    // missing choice. The row is still stopped below.
    if (figure) refuseAdd(app(), *figure);
    if (const auto refused = townChoiceRefusal()) {
        refuseAdd(app(), *refused);
        return;
    }
    if (figure) return;
    if (const auto refused = townRowRefusal()) {
        refuseAdd(app(), *refused);
        return;
    }
    // Everything the row needs is read before the grid changes and the figure's box is cleared.
    const std::string state = cmbSec2State.text(), district = cmbSec2District.text(), town = cmbSec2Town.text();
    const std::string entry = txtSec2AvgCirc.text();
    const core::Decimal value = core::Decimal::of(entry);
    const bool pubTown = isPubTown(state, town);
    const int diffRow = differenceRow(state);

    MSFlexGrid2.addItem("");
    // The grid keeps a blank row at its end, so the entry goes into the last row but one. From a
    // header and one blank row, addItem makes 3 rows: the entry takes row 1 and row 2 is the blank
    // one.
    const int row = MSFlexGrid2.rows() - 2;
    MSFlexGrid2.setTextMatrix(row, 3, entry);
    MSFlexGrid2.setTextMatrix(row, 0, state);
    MSFlexGrid2.setTextMatrix(row, 1, district);
    MSFlexGrid2.setTextMatrix(row, 2, town);
    MSFlexGrid2.setRow(row);

    txtSec2AvgCirc.setText("");
    cmbSec2Town.setFocus();
    cmdFinalSubmit.setEnabled(true);
    unsaved_.noteChangeOf(MSFlexGrid2);
    // An ordinary town reduces what remains of its state: 400 left and 150 entered gives 250.
    if (!pubTown && diffRow > 0)
        MSFlexGrid3.setTextMatrix(diffRow, 3, (difference(MSFlexGrid3, diffRow) - value).plain());
}

// ---- edit --------------------------------------------------------------------------

void frmavg::closeSec2Edit() {
    // Puts the edit controls back without touching either grid, so a caller that wants the figure
    // kept must have written it to the grid first.
    txtEditSec2.setVisible(false);
    txtEditSec2.setText("0");
    unsaved_.entryCarried(txtEditSec2);  // the figure is the grid's now
    cmdEditSec2.setCaption("&Edit");
    cmdDelSec2.setEnabled(true);
    editClosed(txtEditSec2);
}

// One button does both halves of an edit. The first press remembers the row, asks, and opens the
// box; the next press, under the caption "&Update", checks the figure and stores it. A refused
// figure leaves the edit open, and the press can be repeated.
void frmavg::cmdEditSec2_Click() {
    if (!core::clsCtrlAction(app()).CheckGrid(MSFlexGrid2)) {
        app().msgBox("Please Enter a Row", ui::Buttons::OK, ui::Icon::Critical, std::string("Empty Grid"));
        return;
    }
    ui::Grid& g = MSFlexGrid2;
    if (!editOpen(txtEditSec2)) {
        txtEditSec2.setText("0");
        if (g.text().empty() || g.row() < g.fixedRows()) return;
        // The row is remembered because the member can select another one before pressing Update;
        // the figure must go back to the row it came from.
        sec2EditRow_ = g.row();
        sec2EditCol_ = g.col();
        const std::string state = g.textMatrix(sec2EditRow_, 0), district = g.textMatrix(sec2EditRow_, 1),
                          town = g.textMatrix(sec2EditRow_, 2), value = g.textMatrix(sec2EditRow_, 3);
        // Kept so that the old figure can be put back if the new one overruns the state's total.
        sec2FormerValue_ = value;
        if (app().msgBox("Do you want to edit value " + value + " for State -> " + state + " District -> " + district +
                             " Town -> " + town,
                         ui::Buttons::YesNo, ui::Icon::None, std::string("Confirm Edit")) != ui::Answer::Yes)
            return;
        txtEditSec2.setText(value);
        txtEditSec2.setVisible(true);
        cmdEditSec2.setCaption("&Update");
        // Deleting a row while the edit is open could shift the remembered row number to another
        // town.
        cmdDelSec2.setEnabled(false);
        editOpened(txtEditSec2);
        return;
    }

    if (!core::clsCtrlAction(app()).CheckTextBoxVal(txtEditSec2)) return;
    if (sec2EditRow_ < 1 || sec2EditRow_ >= g.rows()) {
        closeSec2Edit();  // the row is gone: nothing to store
        return;
    }
    g.setRow(sec2EditRow_);
    // The range check above lets the blank last row through; its empty figure stops it here.
    if (g.textMatrix(sec2EditRow_, 3).empty()) {
        app().msgBox("Please select the desired row", ui::Buttons::OK, ui::Icon::Information, std::string("Row"));
        return;
    }
    // cmdSectionII_Click sets the threshold to 100 or 250. At 0 there is none in force, and the
    // lower limit below would pass every figure from 0 up.
    if (intBreakdown_ == 0) {
        app().msgBox("Please click Section II if you were in Section II last time you saved the form",
                     ui::Buttons::OK, ui::Icon::Information, std::string("Values"));
        return;
    }
    const std::string state = g.textMatrix(sec2EditRow_, 0), town = g.textMatrix(sec2EditRow_, 2);
    const std::string entry = txtEditSec2.text();
    const core::Decimal value = core::Decimal::of(entry);
    if (value < core::Decimal(intBreakdown_) &&
        !(core::equalsNoCase(state, lblStateName.caption()) && isOtherPlaces(town))) {
        app().msgBox("You cannot enter value less than " + std::to_string(intBreakdown_), ui::Buttons::OK,
                     ui::Icon::Information, std::string("Values"));
        txtEditSec2.setText("");
        txtEditSec2.setFocus();
        return;
    }
    const int diffRow = differenceRow(state);
    if (diffRow == 0) return;  // the state has no difference row: the edit stays open

    if (!isPubTown(state, town)) {
        const std::string original = MSFlexGrid3.textMatrix(diffRow, 2);
        if (value > core::Decimal::of(original)) {
            app().msgBox("You cannot enter value more than " + original, ui::Buttons::OK, ui::Icon::Information,
                         std::string("Values"));
            g.setRow(sec2EditRow_);
            txtEditSec2.setFocus();
            return;
        }
        // The new figure is written before the sum so that the loop counts it in place of the old
        // one.
        g.setTextMatrix(sec2EditRow_, 3, entry);
        core::Decimal sum;
        // The remaining difference is counted afresh from all the state's rows, leaving out the
        // town of publication. For a state of 1000 with towns of 600 and 300, changing 300 to 350
        // sums to 950 and leaves 50.
        for (int r = 1; r <= g.rows() - 2; ++r)
            if (core::equalsNoCase(g.textMatrix(r, 0), state) && !isPubTown(g.textMatrix(r, 0), g.textMatrix(r, 2)))
                sum += core::Decimal::of(g.textMatrix(r, 3));
        const core::Decimal left = core::Decimal::of(original) - sum;
        // Changing that 300 to 450 would sum to 1050 and leave -50. The former figure goes back
        // into the grid, the stored difference has not been touched yet, and the edit stays open
        // for another try.
        if (left.isNegative()) {
            app().msgBox("You cannot enter this value");
            g.setTextMatrix(sec2EditRow_, 3, sec2FormerValue_);
            g.setRow(sec2EditRow_);
            txtEditSec2.setFocus();
            return;
        }
        MSFlexGrid3.setTextMatrix(diffRow, 3, left.plain());
        closeSec2Edit();
        g.setRow(sec2EditRow_);
        g.setCol(sec2EditCol_);
    } else {
        if (value > core::Decimal::of(txtAvgCircForPubTown.text())) {
            app().msgBox("You cannot enter value more than " + txtAvgCircForPubTown.text(), ui::Buttons::OK,
                         ui::Icon::Information, std::string("Value"));
            return;
        }
        // No difference is updated for the town of publication, as its figure is not part of what
        // the state has to account for.
        g.setTextMatrix(sec2EditRow_, 3, entry);
        closeSec2Edit();
        g.setRow(sec2EditRow_);
    }
    // Reached only after a figure has been stored; every refusal has returned before this.
    unsaved_.noteChangeOf(g);
}

// ---- delete --------------------------------------------------------------------------

void frmavg::cmdDelSec2_Click() {
    // Covers the whole deletion, so an error raised by the grid ends in a message to the member.
    try {
        if (!core::clsCtrlAction(app()).CheckGrid(MSFlexGrid2)) {
            app().msgBox("Please Enter a Row", ui::Buttons::OK, ui::Icon::Critical, std::string("Empty Grid"));
            return;
        }
        ui::Grid& g = MSFlexGrid2;
        if (g.text().empty()) return;
        const int row = g.row();
        // The texts are copied before the row is removed, since afterwards the same number means
        // another row.
        const std::string state = g.textMatrix(row, 0), district = g.textMatrix(row, 1), town = g.textMatrix(row, 2),
                          value = g.textMatrix(row, 3);
        if (app().msgBox("Do you want to delete value " + value + " for State -> " + state + " District -> " +
                             district + " Town -> " + town,
                         ui::Buttons::YesNo, ui::Icon::None, std::string("Confirm Delete")) != ui::Answer::Yes)
            return;
        // The row goes first, so a refusal leaves the differences as they were.
        g.removeItem(row);
        // Reverses what adding the town did: with 250 left, deleting a town of 150 brings the
        // difference back to 400. The town of publication was not taken off, so nothing is given
        // back for it.
        if (!isPubTown(state, town))
            if (const int diffRow = differenceRow(state))
                MSFlexGrid3.setTextMatrix(diffRow, 3,
                                          (difference(MSFlexGrid3, diffRow) + core::Decimal::of(value)).plain());
        unsaved_.noteChangeOf(g);
    } catch (const ui::ControlError& e) {
        // The grid's refusal to remove a row gets its own wording; other control errors are shown
        // with their own description.
        if (e.number() == ui::err::GridCannotRemoveRow)
            app().msgBox("Sorry!\r\nYou cannot delete the last row", ui::Buttons::OK, ui::Icon::Critical,
                         std::string("Error"));
        else
            app().msgBox(e.description(), ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
    } catch (const std::exception& e) {
        app().msgBox(e.what(), ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
    }
}

}  // namespace forms
