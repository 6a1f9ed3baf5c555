// Section II of the multiple-days White Form, town by town: the state, district
// and town lists, Add with its minimum and maximum rules, Delete and the
// two-step Edit of one figure. The difference grid MSFlexGrid3 keeps, for every
// state and circulation, the part of the Section I figure not yet given to the
// towns of the state, the town of publication left out.
#include "core/clsCtrlAction.h"
#include "core/clsFileTransaction.h"
#include "core/file_keys.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/white/frmMultiple.h"
#include "forms/white/white_documents.h"
#include "forms/white/white_areas.h"
#include "ui/application.h"
#include "ui/error.h"

namespace forms {

namespace {

// A box that cannot take the focus (hidden or disabled) is left without it.
void focusIfPossible(ui::Control& c) {
    if (c.effectivelyEnabled() && c.effectivelyVisible()) c.setFocus();
}

bool isPrompt(const std::string& shown, const char* prompt) {
    return shown.empty() || core::equalsNoCase(shown, prompt);
}

}  // namespace

void frmMultiple::wireSection2Towns() {
    cmbSec2State.Validate = [this](bool&) { sec2StateValidate(); };
    cmbSec2District.Validate = [this](bool&) { sec2DistrictValidate(); };
    cmdAddSec2.Click = [this] { addSec2(); };
    cmdDelSec2.Click = [this] { deleteSec2(); };
    cmdEditSec2.Click = [this] { editSec2(); };
}

int frmMultiple::circulationOf(const std::string& name) {
    for (int c = 0; c < kCirculations; ++c)
        if (core::equalsNoCase(name, kCirculationNames[c])) return c;
    return -1;
}

bool frmMultiple::isPubTown(const std::string& state, const std::string& town) const {
    return core::equalsNoCase(state, lblStateName.caption()) && core::samePlace(town, lblTownName.caption());
}

// ---- the area lists --------------------------------------------------------------

// Leaving the state list: the zone of the chosen state names the area master,
// whose districts of the state fill the district list.
void frmMultiple::sec2StateValidate() {
    // Left with the state its districts were listed for, the district chosen stays.
    if (rows_.leftAsBefore(cmbSec2State)) return;
    const int chosen = cmbSec2State.listIndex();
    std::string zone;
    if (chosen >= 0 && chosen < cmbForZone.listCount()) {
        cmbForZone.setListIndex(chosen);
        zone = cmbForZone.text();
    }
    const char* master = white::areaMaster(zone);
    const std::string path = master ? app().inputFolder() + master : std::string();
    txtFileName.setText(path);
    if (path.empty()) return;

    std::vector<std::string> districts;
    try {
        core::clsFileTransaction ft(app());
        districts = white::districtsOf(ft, path, cmbSec2State.text());
    } catch (const platform::FileError&) {
        return;  // the master could not be read: its box has been shown
    }
    cmbSec2District.clear();
    cmbSec2District.addItem("Select a District");
    for (const std::string& d : districts) cmbSec2District.addItem(d);
    cmbSec2District.setListIndex(0);
}

// Leaving the district list: the towns of the district in the chosen state.
void frmMultiple::sec2DistrictValidate() {
    const std::string path = txtFileName.text();
    if (path.empty()) return;
    if (core::equalsNoCase(cmbSec2State.text(), "Select a state")) {
        app().msgBox("Please select a district", ui::Buttons::OK, ui::Icon::Information, std::string("District"));
        return;
    }
    // Left with the district its towns were listed for, the town chosen stays.
    if (rows_.leftAsBefore(cmbSec2District)) return;
    std::vector<std::string> towns;
    try {
        core::clsFileTransaction ft(app());
        towns = white::townsOf(ft, path, cmbSec2District.text(), cmbSec2State.text());
    } catch (const platform::FileError&) {
        return;
    }
    cmbSec2Town.clear();
    cmbSec2Town.addItem("Select a Town");
    for (const std::string& t : towns) cmbSec2Town.addItem(t);
    cmbSec2Town.setListIndex(0);
    cmdAddSec2.setEnabled(true);
}

// ---- Add --------------------------------------------------------------------------------

std::optional<AddRefusal> frmMultiple::sec2EntryRefusal() {
    if (auto refused = figureRefusal(box(0, Entry::Section2), true)) return refused;
    for (int c = 1; c < kCirculations; ++c)
        if (auto refused = figureRefusal(box(c, Entry::Section2), false)) return refused;
    const std::string state = cmbSec2State.text(), district = cmbSec2District.text(), town = cmbSec2Town.text();
    if (isPrompt(state, "Select a State"))
        return AddRefusal{"Please select a state", "Select a state", ui::Icon::Information, &cmbSec2State, true};
    if (isPrompt(district, "Select a District"))
        return AddRefusal{"Please select a district", "Select a District", ui::Icon::Information, &cmbSec2District,
                          true};
    if (isPrompt(town, "Select a Town"))
        return AddRefusal{"Please select a Town", "Select a Town", ui::Icon::Information, &cmbSec2Town, true};
    const ui::Grid& towns = MSFlexGrid2;
    for (int r = 1; r < towns.rows(); ++r)
        if (core::equalsNoCase(towns.textMatrix(r, 0), state) && core::equalsNoCase(towns.textMatrix(r, 1), district) &&
            core::equalsNoCase(towns.textMatrix(r, 2), town))
            return AddRefusal{"You have already entered value for " + towns.textMatrix(r, 0) + " -> " +
                                  towns.textMatrix(r, 1) + " -> " + towns.textMatrix(r, 2),
                              std::nullopt, ui::Icon::None, &cmbSec2Town};
    return std::nullopt;
}

void frmMultiple::addSec2() {
    if (!completeEdits({&txtEditSec2})) return;
    if (const auto refused = sec2EntryRefusal()) {
        refuseAdd(app(), *refused);
        return;
    }
    if (!CheckSec2Minimum()) return;
    if (!CheckSec2Maximum()) return;

    const std::string state = cmbSec2State.text(), district = cmbSec2District.text(), town = cmbSec2Town.text();
    ui::Grid& towns = MSFlexGrid2;

    std::vector<std::string> cells{state, district, town};
    for (int c = 0; c < kCirculations; ++c)
        cells.push_back(core::Decimal::numeric(box(c, Entry::Section2).text()).plain());
    appendRow(towns, cells);

    // The figures leave the differences of their state; the town of publication
    // counts in none.
    const bool pubTown = isPubTown(state, town);
    ui::Grid& diffs = MSFlexGrid3;
    std::vector<bool> weighed(kCirculations, false);
    for (int r = 1; r < diffs.rows(); ++r) {
        if (!core::equalsNoCase(diffs.textMatrix(r, 0), state)) continue;
        if (pubTown) {
            for (int c = 0; c < kCirculations; ++c) box(c, Entry::Section2).setText("");
            continue;
        }
        const int c = circulationOf(diffs.textMatrix(r, 1));
        if (c < 0) continue;
        weighed[static_cast<size_t>(c)] = true;
        const ui::TextBox& entry = box(c, Entry::Section2);
        diffs.setTextMatrix(
            r, 3, (core::Decimal::numeric(diffs.textMatrix(r, 3)) - core::Decimal::numeric(entry.text())).plain());
    }
    // The figures of the circulations weighed against a difference leave
    // their boxes; one weighed against none stays, as the row holds it too:
    // the form's own now, no row waiting to be added.
    for (int c = 0; c < kCirculations; ++c) {
        ui::TextBox& entry = box(c, Entry::Section2);
        if (weighed[static_cast<size_t>(c)]) entry.setText("");
        else if (!entry.text().empty()) unsaved_.fill(entry, entry.text());
    }
    unsaved_.noteChangeOf(towns);
    focusIfPossible(cmbSec2Town);
}

// No figure above 0 below the breakdown threshold, except for "Other Places" of
// the state of publication.
std::optional<AddRefusal> frmMultiple::sec2MinimumRefusal() {
    core::clsCtrlAction ca(app());
    const bool otherPlaces = core::equalsNoCase(cmbSec2State.text(), lblStateName.caption()) &&
                             core::equalsNoCase(cmbSec2Town.text(), "Other Places");
    for (int c = 0; c < kCirculations; ++c) {
        ui::TextBox& entry = box(c, Entry::Section2);
        const double v = ca.GiveValue(entry.text());
        if (v > 0 && v < intBreakdownThreshold && !otherPlaces)
            return AddRefusal{"You cannot enter value less than " + std::to_string(intBreakdownThreshold), "Values",
                              ui::Icon::Information, &entry, true, &entry};
    }
    return std::nullopt;
}

bool frmMultiple::CheckSec2Minimum() {
    const auto refused = sec2MinimumRefusal();
    if (refused) refuseAdd(app(), *refused);
    return !refused;
}

// Each circulation of the state in the difference grid: a town takes no more
// than the difference left; the town of publication exactly its Section I figure.
std::optional<AddRefusal> frmMultiple::sec2MaximumRefusal() {
    const std::string state = cmbSec2State.text();
    const bool pubTown = isPubTown(state, cmbSec2Town.text());
    const ui::Grid& diffs = MSFlexGrid3;
    for (int r = 1; r < diffs.rows(); ++r) {
        if (!core::equalsNoCase(diffs.textMatrix(r, 0), state)) continue;
        const int c = circulationOf(diffs.textMatrix(r, 1));
        if (c < 0) continue;
        ui::TextBox& entry = box(c, Entry::Section2);
        const core::Decimal v = core::Decimal::numeric(entry.text());
        std::string refusal;
        if (!pubTown) {
            if (v > core::Decimal::numeric(diffs.textMatrix(r, 3)))
                refusal = "You cannot enter value more than " + diffs.textMatrix(r, 3);
        } else {
            const ui::TextBox& sectionI = box(c, Entry::TownOfPub);
            if (v != core::Decimal::numeric(sectionI.text()))
                refusal = "You cannot enter value  " + entry.text() + ". It has to be equal to " + sectionI.text();
        }
        if (!refusal.empty()) return AddRefusal{refusal, "Values", ui::Icon::Information, &entry, true, &entry};
    }
    return std::nullopt;
}

bool frmMultiple::CheckSec2Maximum() {
    const auto refused = sec2MaximumRefusal();
    if (refused) refuseAdd(app(), *refused);
    return !refused;
}

// ---- Delete --------------------------------------------------------------------------

void frmMultiple::deleteSec2() {
    core::clsCtrlAction ca(app());
    ui::Grid& towns = MSFlexGrid2;
    try {
        if (!ca.CheckGrid(towns)) {
            app().msgBox("Please enter a row", ui::Buttons::OK, ui::Icon::Critical, std::string("Empty Gird"));
            return;
        }
        if (towns.rows() <= 2) return;
        const int row = towns.row();
        if (row < towns.fixedRows() || towns.textMatrix(row, 0).empty()) return;
        const std::string state = towns.textMatrix(row, 0), district = towns.textMatrix(row, 1),
                          town = towns.textMatrix(row, 2);
        if (app().msgBox("Do you want to delete values for State -> " + state + " District -> " + district +
                             " Town -> " + town,
                         ui::Buttons::YesNo, ui::Icon::None, std::string("Confirm Delete")) != ui::Answer::Yes)
            return;
        std::vector<core::Decimal> figures;
        for (int c = 0; c < kCirculations; ++c) figures.push_back(core::Decimal::numeric(towns.textMatrix(row, 3 + c)));
        // The row goes first, so a refusal leaves the differences as they were.
        towns.removeItem(row);
        unsaved_.noteChangeOf(towns);
        if (isPubTown(state, town)) return;
        ui::Grid& diffs = MSFlexGrid3;
        for (int r = 1; r < diffs.rows(); ++r) {
            if (!core::equalsNoCase(diffs.textMatrix(r, 0), state)) continue;
            const int c = circulationOf(diffs.textMatrix(r, 1));
            if (c < 0 || figures[c] <= core::Decimal()) continue;
            diffs.setTextMatrix(r, 3, (core::Decimal::numeric(diffs.textMatrix(r, 3)) + figures[c]).plain());
        }
    } catch (const ui::ControlError& e) {
        common::reportDeleteRefusal(app(), e);
    }
}

// ---- Edit ----------------------------------------------------------------------------------

void frmMultiple::editSec2() {
    if (!core::clsCtrlAction(app()).CheckGrid(MSFlexGrid2)) return;
    if (!editOpen(txtEditSec2))
        chooseSec2Cell();
    else
        updateSec2Cell();
}

void frmMultiple::closeSec2Edit() {
    txtEditSec2.setText("");
    unsaved_.entryCarried(txtEditSec2);  // the figure is the grid's now
    txtEditSec2.setVisible(false);
    cmdEditSec2.setCaption("Edit");
    cmdDelSec2.setEnabled(true);
    editClosed(txtEditSec2);
}

// "Edit": the current cell, a figure other than 0, after the member confirms.
void frmMultiple::chooseSec2Cell() {
    const ui::Grid& towns = MSFlexGrid2;
    const int row = towns.row(), col = towns.col();
    if (row < towns.fixedRows()) return;
    const std::string cell = towns.text();
    if (cell.empty()) return;
    if (col <= 2) {
        app().msgBox("You cannot edit value for-> " + cell, ui::Buttons::OK, ui::Icon::Information,
                     std::string("Value"));
        return;
    }
    if (core::clsCtrlAction(app()).GiveValue(cell) == 0) return;
    intSec2EditRow = row;
    intSec2EditCol = col;
    if (app().msgBox("Do you want to edit value " + cell + " for circulation -> " + towns.textMatrix(0, col) +
                         " for State -> " + towns.textMatrix(row, 0) + " District -> " + towns.textMatrix(row, 1) +
                         " Town -> " + towns.textMatrix(row, 2),
                     ui::Buttons::YesNo, ui::Icon::None, std::string("Confirm Edit")) != ui::Answer::Yes)
        return;
    txtEditSec2.setText(cell);
    txtEditSec2.setVisible(true);
    focusIfPossible(txtEditSec2);
    cmdEditSec2.setCaption("Update");
    cmdDelSec2.setEnabled(false);
    editOpened(txtEditSec2);
}

// "Update": the figure checked as the additions are, then written with the
// state's difference of the circulation worked out anew.
void frmMultiple::updateSec2Cell() {
    ui::Grid& towns = MSFlexGrid2;
    const int row = intSec2EditRow, col = intSec2EditCol;
    // A pending edit that names no figure of a town row (a caption that a
    // restore brought back without its cell) ends without writing.
    if (row < 1 || row > towns.rows() - 2 || col < 3 || col > 2 + kCirculations) {
        closeSec2Edit();
        return;
    }
    core::clsCtrlAction ca(app());
    if (!ca.CheckTextBoxVal(txtEditSec2)) return;
    if (intBreakdownThreshold == 0) {
        app().msgBox("Please click Section II if you were in Section II when you last saved the form", ui::Buttons::OK,
                     ui::Icon::Information, std::string("Section II"));
        focusIfPossible(cmdSectionII);
        return;
    }
    const std::string typed = txtEditSec2.text();
    const core::Decimal v = core::Decimal::of(typed);
    const std::string state = towns.textMatrix(row, 0), town = towns.textMatrix(row, 2);
    const std::string circulation = towns.textMatrix(0, col);
    auto refuse = [this](const std::string& message, const char* title) {
        app().msgBox(message, ui::Buttons::OK, ui::Icon::Information, std::string(title));
        txtEditSec2.setText("");
        focusIfPossible(txtEditSec2);
    };

    const bool otherPlaces = core::equalsNoCase(state, lblStateName.caption()) &&
                             core::equalsNoCase(town, "Other Places");
    if (v < core::Decimal(intBreakdownThreshold) && !otherPlaces) {
        refuse("You cannot enter value less than " + std::to_string(intBreakdownThreshold), "Value");
        return;
    }
    if (isPubTown(state, town)) {
        const int c = circulationOf(circulation);
        if (c >= 0) {
            const ui::TextBox& sectionI = box(c, Entry::TownOfPub);
            if (v != core::Decimal::of(sectionI.text())) {
                refuse("You cannot enter this value. It has to be equal to " + sectionI.text(), "Value");
                return;
            }
        }
    } else {
        ui::Grid& diffs = MSFlexGrid3;
        for (int r = 1; r < diffs.rows(); ++r) {
            if (!core::equalsNoCase(diffs.textMatrix(r, 0), state) ||
                !core::equalsNoCase(diffs.textMatrix(r, 1), circulation))
                continue;
            const core::Decimal difference = core::Decimal::of(diffs.textMatrix(r, 3));
            const core::Decimal original = core::Decimal::of(diffs.textMatrix(r, 2));
            if (!difference.isZero() && original < v) {
                refuse("You cannot enter this value", "Value");
                return;
            }
            // What the state's other towns hold of the circulation.
            core::Decimal others;
            for (int k = 1; k < towns.rows(); ++k)
                if (k != row && core::equalsNoCase(towns.textMatrix(k, 0), state) &&
                    !isPubTown(towns.textMatrix(k, 0), towns.textMatrix(k, 2)))
                    others += core::Decimal::of(towns.textMatrix(k, col));
            const core::Decimal left = original - (v + others);
            if (left.isNegative()) {
                refuse("You Cannot enter this value.", "Negative Value");
                return;
            }
            diffs.setTextMatrix(r, 3, left.plain());
        }
    }
    towns.setTextMatrix(row, col, typed);
    towns.setRow(row);
    towns.setCol(col);
    closeSec2Edit();
    unsaved_.noteChangeOf(towns);
}

}  // namespace forms
