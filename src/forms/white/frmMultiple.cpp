// The multiple-days White Form's life cycle: loading, the opening at each
// activation (header labels, the restore of a partial save once per opening),
// closing, Partial Save, Clear All, scrolling and the unsaved work.
#include "forms/white/frmMultiple.h"

#include <cstdint>

#include "core/clsCtrlAction.h"
#include "core/clsFileTransaction.h"
#include "core/file_keys.h"
#include "core/lookup.h"
#include "core/text.h"
#include "forms/common/closing_save.h"
#include "forms/white/white_state.h"
#include "platform/paths.h"
#include "ui/application.h"
#include "ui/error.h"

namespace forms {

const char* const frmMultiple::kCirculationNames[kCirculations] = {
    "Average", "Weekday", "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

namespace {

const char* const kBoxArrays[frmMultiple::kCirculations] = {
    "txtAverage", "txtWeekDay", "txtSunday", "txtMonDay", "txtTuesDay",
    "txtWednesDay", "txtThursday", "txtFriDay", "txtSaturDay"};
const char* const kPickers[frmMultiple::kCirculations] = {
    nullptr, "dtWeekday", "dtSunday", "dtMonday", "dtTuesday", "dtWednesday", "dtThursday", "dtFriday", "dtSaturday"};
const char* const kDateLabels[frmMultiple::kCirculations] = {
    nullptr, "lblWeekDay", "lblSunday", "lblMonday", "lblTuesday", "lblWednesday", "lblThursday", "lblFriday",
    "lblSaturday"};

// Column headings of the three grids.
const char* const kGrid1Heads[] = {"State",    "Average",   "Weekday", "Sunday",   "Monday", "Tuesday",
                                   "Wednesday", "Thursday", "Friday",  "Saturday", "Zone"};
const char* const kGrid2Heads[] = {"State",   "District",  "Town",     "Average", "Weekday",  "Sunday",
                                   "Monday",  "Tuesday",   "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kGrid3Heads[] = {"State", "Circulation", "Original Value", "Difference"};

const char* const kZones[] = {"Select a Zone", "Southern Zone", "Western Zone", "Northern Zone", "Eastern Zone",
                              "Outside India Zone"};

template <size_t N>
void writeHeadings(ui::Grid& grid, const char* const (&heads)[N]) {
    for (int c = 0; c < grid.cols() && c < static_cast<int>(N); ++c) grid.setTextMatrix(0, c, heads[c]);
}

}  // namespace

frmMultiple::frmMultiple(ui::Application& app) : ui::Form(app, "frmMultiple"), plan_(*this) {
    setCaption("Multiple Days Entry");
    setBackColor(ui::colors::White);
    setWindowState(ui::WindowState::Maximized);
    setKeyPreview(true);
    setScrollsPanels(true);
    move(0, 0, 12840, 9000);
    bindCirculations();
    wireLifeCycle();
    wireSection1();
    wireOtherStates();
    wireSection2();
    wireSection2Towns();
    wireSubmit();
    editsGuardButtons(*this);
}

void frmMultiple::bindCirculations() {
    for (int c = 0; c < kCirculations; ++c) {
        circ_[c].boxes = array<ui::TextBox>(kBoxArrays[c]);
        if (c > 0) {
            circ_[c].picker = &control<ui::DatePicker>(kPickers[c]);
            circ_[c].dateLabel = &control<ui::Label>(kDateLabels[c]);
            circ_[c].dots = &control<ui::CommandButton>("cmdIssueDate", c - 1);
        }
    }
}

int frmMultiple::entryIndex(int c, Entry e) {
    const int day = c == 0 ? 0 : 1;  // the days carry the issue-date box at index 2
    switch (e) {
        case Entry::TownOfPub: return 0;
        case Entry::PubDays: return 1;
        case Entry::StateOfPub: return 2 + day;
        case Entry::OtherState: return 3 + day;
        case Entry::Section2: return 4 + day;
    }
    return 0;
}

ui::TextBox& frmMultiple::box(int c, Entry e) const { return *circ_[c].boxes[entryIndex(c, e)]; }

std::string frmMultiple::fileKey() const {
    return core::whiteKey(lblCertNum.caption(), lblauditperiod.caption(), lblTownName.caption());
}

std::string frmMultiple::partialSaveBase() const { return app().inputFolder() + fileKey() + "frmMultiple"; }

void frmMultiple::wireLifeCycle() {
    Load = [this] { loading(); };
    common::openBeforeShown(*this, [this] { opening(); });
    KeyDown = [this](int& keyCode, int shift) { keyDown(keyCode, shift); };

    cmdPartialSave.Click = [this] { partialSave(); };
    cmdClearAll.Click = [this] { clearAll(); };

    // The panels scroll by 500 twips a step; the buttons stay where they are.
    auto scroller = [this](bool sideways, int keyCode) {
        return [this, sideways, keyCode] {
            core::clsCtrlAction ca(app());
            if (sideways)
                ca.HScroll(*this, keyCode, 1, 500);
            else
                ca.Scroll(*this, keyCode, 1, 500);
        };
    };
    Command1.Click = scroller(false, 38);
    Command2.Click = scroller(false, 40);
    Command3.Click = scroller(true, 38);
    Command4.Click = scroller(true, 40);

    // What the member types, ticks or picks is a change too, so closing asks;
    // put back, it is none. (The handlers note their own writes where they
    // change the form.)
    unsaved_.watch(MSFlexGrid1);
    unsaved_.watch(MSFlexGrid2);
    for (int c = 0; c < kCirculations; ++c) {
        for (ui::TextBox* b : circ_[c].boxes) unsaved_.watch(*b);
        if (circ_[c].picker) unsaved_.watch(*circ_[c].picker);
    }
    unsaved_.watch(txtEdit);
    unsaved_.watch(txtEditSec2);
    // The edits kept open between Edit and Update: a figure typed there and
    // not stored yet is stored before the form is asked about or saved.
    keepsEditOpen({.button = &cmdEdit,
                   .box = &txtEdit,
                   .closed = "Edit",
                   .row =
                       [this] {
                           return EditRow{"the " + cellText(MSFlexGrid1, 0, intEditCol) + " value for " +
                                              cellText(MSFlexGrid1, intEditRow, 0),
                                          true};
                       },
                   .grid = &MSFlexGrid1,
                   .gridRow = &intEditRow,
                   .gridCol = &intEditCol,
                   .placesIdle = "0"});
    keepsEditOpen({.button = &cmdEditSec2,
                   .box = &txtEditSec2,
                   .closed = "Edit",
                   .row =
                       [this] {
                           const std::string state = cellText(MSFlexGrid2, intSec2EditRow, 0),
                                             town = cellText(MSFlexGrid2, intSec2EditRow, 2);
                           return EditRow{"the " + cellText(MSFlexGrid2, 0, intSec2EditCol) + " value for State -> " +
                                              state + " District -> " + cellText(MSFlexGrid2, intSec2EditRow, 1) +
                                              " Town -> " + town,
                                          core::equalsNoCase(state, lblStateName.caption()) &&
                                              core::equalsNoCase(town, "Other Places")};
                       },
                   .grid = &MSFlexGrid2,
                   .gridRow = &intSec2EditRow,
                   .gridCol = &intSec2EditCol,
                   .updateNeeds = &cmdSectionII});
    // The hidden working box carries the open edits' places into the set.
    placesKeptIn(txtForEdit);
    // The rows typed above the lists, each with the lists that say what its
    // figures are for; a set keeps a row waiting whole.
    std::vector<ui::TextBox*> otherState, town;
    for (int c = 0; c < kCirculations; ++c) {
        otherState.push_back(&box(c, Entry::OtherState));
        town.push_back(&box(c, Entry::Section2));
    }
    rows_.row({&cmbSelectZone, &cmbSelectState}, otherState, cmdAddOtherState, [this] { return otherStateRefusal(); });
    rows_.row({&cmbSec2State, &cmbForZone, &cmbSec2District, &cmbSec2Town}, town, cmdAddSec2, [this] {
        if (auto refused = sec2EntryRefusal()) return refused;
        if (auto refused = sec2MinimumRefusal()) return refused;
        return sec2MaximumRefusal();
    });
    rows_.keptIn(txtRowKept);
}

// Once, when the form is created.
void frmMultiple::loading() {
    writeHeadings(MSFlexGrid1, kGrid1Heads);
    writeHeadings(MSFlexGrid2, kGrid2Heads);
    writeHeadings(MSFlexGrid3, kGrid3Heads);
    MSFlexGrid1.setColWidth(0, 1800);
    MSFlexGrid2.setColWidth(0, 1800);
    MSFlexGrid2.setColWidth(1, 1500);
    MSFlexGrid2.setColWidth(2, 1500);
    const double widths3[] = {1800, 1000, 900, 900};
    for (int c = 0; c < 4; ++c) MSFlexGrid3.setColWidth(c, widths3[c]);
    MSFlexGrid3.setWidth(5000);
    for (const char* z : kZones) cmbSelectZone.addItem(z);
    intOtherStateRows = MSFlexGrid1.rows();
    unsaved_.forget();
}

// Each time the form becomes the active child window.
void frmMultiple::opening() {
    // Opened without an edition: back to the certificate dialog.
    if (txtArrNum.text().empty()) {
        ui::Form* dialog = app().formByName("frmAcceptVals");
        if (dialog) dialog->control<ui::TextBox>("txtFormToCall").setText("frmavg");
        unload();
        if (dialog) dialog->show();
        return;
    }

    // A row that a master file lacks shows that file's box and leaves its fields empty.
    const std::string in = app().inputFolder(), members = in + "validmem.txt";
    lblPubName.setCaption(
        core::fieldOfRow(app(), members, "PubName", core::certificateRow(app(), members, lblCertNum.caption())));
    // The current period, as the certificate's returns are kept under it.
    lblauditperiod.setCaption(core::keptPeriod(app().inputFolder(), lblCertNum.caption(),
                                  core::fieldOfRow(app(), in + "volume.txt", "description", core::LastRow)));

    // The edition's line in the edition list (the header is line 0).
    int row = 0;
    if (!core::parseWhole(txtArrNum.text(), row)) row = 0;
    const auto edition = core::fieldsOfRow(app(), in + "certedt.txt", {"State", "Zone", "District"}, row);
    lblStateName.setCaption(edition[0]);
    lblZoneName.setCaption(edition[1]);
    lblDistrictName.setCaption(edition[2]);

    // The saved work of this return comes back once per opening, never over
    // entries made since.
    const std::string base = partialSaveBase();
    if (base == restoreCheckedFor_) return;

    // The certificate dialog's hand-over and the master files as they stand
    // now are newer than the saved set: the edition's row may have moved
    // since. A folder that another copy keeps busy restores nothing (its box
    // has been shown) and closes the form: the next opening restores the set.
    const LiveValues live{&lblCertNum,     &lblTownName,  &txtArrNum,    &txtPathToIE,     &lblPubName,
                          &lblauditperiod, &lblStateName, &lblZoneName,  &lblDistrictName};
    const common::Restore restored = common::restorePartialSet(*this, unsaved_, base);
    if (restored == common::Restore::Closed) return;
    restoreCheckedFor_ = base;
    if (restored == common::Restore::None) return;
    {
        const common::UnsavedWork::Quiet own(unsaved_);
        live.putBack();
        // Section II's state of publication is the header's, whatever name
        // the set saved it under.
        white::stateOfPublicationFollows(
            MSFlexGrid3, MSFlexGrid2, cmbSec2State, MSFlexGrid1, lblStateName.caption(),
            [this](const std::string& state, const std::string& town) { return isPubTown(state, town); },
            [this](int row) {
                const int c = circulationOf(MSFlexGrid3.textMatrix(row, 1));
                return c < 0 ? -1 : 3 + c;
            });
    }

    intOtherStateRows = MSFlexGrid1.rows();
    cmdSectionII.setEnabled(true);
    intRestored = 1;
    reopenAfterRestore();
    {
        const common::UnsavedWork::Quiet own(unsaved_);
        rows_.restored();
    }
    closeRestoredEdits();
    unsaved_.forget();  // the form now holds what the set holds
}

void frmMultiple::closeRestoredEdits() {
    // An edit the set holds open comes back open on its cell, the figure the
    // member typed in its box, Update finishing it; any other is closed.
    editsRestored(
        [this](const ui::TextBox& box) {
            if (&box == &txtEdit) {
                txtEdit.setVisible(true);
                cmdEdit.setCaption("Update");
            } else {
                txtEditSec2.setVisible(true);
                cmdEditSec2.setCaption("Update");
                cmdDelSec2.setEnabled(false);
            }
        },
        [this](const ui::TextBox& box) {
            if (&box == &txtEdit) {
                closeOtherStateEdit();
            } else {
                closeSec2Edit();
                cmdDelSec2.setEnabled(cmdEditSec2.enabled());
            }
        });
}

std::string frmMultiple::returnKey() const { return txtArrNum.text().empty() ? std::string() : fileKey(); }

void frmMultiple::partialSave() {
    if (app().msgBox("Do You really want to save the form partially?\r\nThis may take several minutes",
                     ui::Buttons::OKCancel, ui::Icon::None, std::string("Partial Save")) != ui::Answer::OK)
        return;
    // A figure typed into an open edit is part of what is saved.
    if (!completeOpenWork()) return;
    if (!savePartialSet()) return;
    unsaved_.forget();
    app().msgBox("Partial Saving Completed", ui::Buttons::OK, ui::Icon::None, std::string("Partial Saving"));
}

void frmMultiple::clearAll() { common::clearAll(*this, unsaved_, partialSaveBase()); }

// Shift+U and Shift+D scroll the panels whatever control has the focus, but
// for one that takes text: there they are letters.
void frmMultiple::keyDown(int keyCode, int shift) {
    core::clsCtrlAction(app()).ScrollKeys(*this, keyCode, shift, -3500);
}

void frmMultiple::appendRow(ui::Grid& grid, const std::vector<std::string>& cells) {
    const int last = grid.rows() - 1;
    for (int c = 0; c < static_cast<int>(cells.size()) && c < grid.cols(); ++c) grid.setTextMatrix(last, c, cells[c]);
    grid.setRows(grid.rows() + 1);
}

}  // namespace forms
