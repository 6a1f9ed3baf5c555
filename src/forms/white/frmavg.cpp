// The average White Form's life: loading, activation (the guard, the header, the
// restore of a saved set once per opening), closing, keyboard scrolling, the
// district total, partial save, clear all and the scroll buttons.
#include "forms/white/frmavg.h"

#include <stdexcept>

#include "core/clsCtrlAction.h"
#include "core/clsFileTransaction.h"
#include "core/file_keys.h"
#include "core/lookup.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/common/closing_save.h"
#include "forms/white/white_state.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

frmavg::frmavg(ui::Application& app)
    : ui::Form(app, "frmavg"),
      planBuilt_(buildPlan()),
      lblCertNum(control<ui::Label>("lblCertNum")),
      lblPubName(control<ui::Label>("lblPubName")),
      lblavgpdcir(control<ui::Label>("lblavgpdcir")),
      lblauditperiod(control<ui::Label>("lblauditperiod")),
      txtpubdays(control<ui::TextBox>("txtpubdays")),
      lblStateName(control<ui::Label>("lblStateName")),
      lblDistrictName(control<ui::Label>("lblDistrictName")),
      lblTownName(control<ui::Label>("lblTownName")),
      txtAvgCircForPubTown(control<ui::TextBox>("txtAvgCircForPubTown")),
      cmdEditForTown(control<ui::CommandButton>("cmdEditForTown")),
      txtAvgCircForState(control<ui::TextBox>("txtAvgCircForState")),
      cmdEditForState(control<ui::CommandButton>("cmdEditForState")),
      cmdTownOfPubSubmit(control<ui::CommandButton>("cmdTownOfPubSubmit")),
      cmbSelectZone(control<ui::ComboBox>("cmbSelectZone")),
      cmbSelectState(control<ui::ComboBox>("cmbSelectState")),
      txtAvgCircForOtherStates(control<ui::TextBox>("txtAvgCircForOtherStates")),
      cmdSubmitForOtherStates(control<ui::CommandButton>("cmdSubmitForOtherStates")),
      MSFlexGrid1(control<ui::Grid>("MSFlexGrid1")),
      cmdDelete(control<ui::CommandButton>("cmdDelete")),
      cmdEdit(control<ui::CommandButton>("cmdEdit")),
      txtForEdit(control<ui::TextBox>("txtForEdit")),
      cmdSectionII(control<ui::CommandButton>("cmdSectionII")),
      lblTotal(control<ui::Label>("lblTotal")),
      lblDistrictTotal(control<ui::Label>("lblDistrictTotal")),
      cmdPartialSave(control<ui::CommandButton>("cmdPartialSave")),
      cmdFinalSubmit(control<ui::CommandButton>("cmdFinalSubmit")),
      cmdClearAll(control<ui::CommandButton>("cmdClearAll")),
      cmbSec2State(control<ui::ComboBox>("cmbSec2State")),
      cmbSec2District(control<ui::ComboBox>("cmbSec2District")),
      cmbSec2Town(control<ui::ComboBox>("cmbSec2Town")),
      txtSec2AvgCirc(control<ui::TextBox>("txtSec2AvgCirc")),
      cmdAddSec2(control<ui::CommandButton>("cmdAddSec2")),
      MSFlexGrid3(control<ui::Grid>("MSFlexGrid3")),
      MSFlexGrid2(control<ui::Grid>("MSFlexGrid2")),
      cmdDelSec2(control<ui::CommandButton>("cmdDelSec2")),
      cmdEditSec2(control<ui::CommandButton>("cmdEditSec2")),
      txtEditSec2(control<ui::TextBox>("txtEditSec2")),
      Command1(control<ui::CommandButton>("Command1")),
      Command2(control<ui::CommandButton>("Command2")),
      Command3(control<ui::CommandButton>("Command3")),
      Command4(control<ui::CommandButton>("Command4")),
      txtArrNum(control<ui::TextBox>("txtArrNum")),
      txtPathToIE(control<ui::TextBox>("txtPathToIE")),
      txtGlobalFilePath(control<ui::TextBox>("txtGlobalFilePath")),
      txtForNetPdCirc(control<ui::TextBox>("txtForNetPdCirc")),
      txtForSec2Edit(control<ui::TextBox>("txtForSec2Edit")),
      cmbForZone(control<ui::ComboBox>("cmbForZone")),
      txtFileName(control<ui::TextBox>("txtFileName")),
      txtRowKept(control<ui::TextBox>("txtRowKept")) {
    setCaption("White Form - Average");
    setBackColor(ui::colors::White);
    setWindowState(ui::WindowState::Maximized);
    setKeyPreview(true);
    setScrollsPanels(true);
    move(0, 0, 12300, 11000);
    for (const char* zone : {"Select Zone", "Southern Zone", "Western Zone", "Northern Zone", "Eastern Zone",
                             "Outside India Zone"})
        cmbSelectZone.addItem(zone);

    Load = [this] { Form_Load(); };
    common::openBeforeShown(*this, [this] { Form_Activate(); });
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };
    // The main window is never disabled while a White Form is open, so the
    // form's end has nothing to enable again.

    lblDistrictTotal.Click = [this] { lblDistrictTotal_Click(); };
    lblDistrictTotal.MouseMove = [this](int, int, double, double) { lblDistrictTotal_MouseMove(); };
    cmdPartialSave.Click = [this] { cmdPartialSave_Click(); };
    cmdClearAll.Click = [this] { cmdClearAll_Click(); };
    Command1.Click = [this] { core::clsCtrlAction(this->app()).Scroll(*this, 38, 1, 500); };
    Command2.Click = [this] { core::clsCtrlAction(this->app()).Scroll(*this, 40, 1, 500); };
    Command3.Click = [this] { core::clsCtrlAction(this->app()).HScroll(*this, 38, 1, 500); };
    Command4.Click = [this] { core::clsCtrlAction(this->app()).HScroll(*this, 40, 1, 500); };

    cmdTownOfPubSubmit.Click = [this] { cmdTownOfPubSubmit_Click(); };
    cmbSelectZone.Validate = [this](bool&) { cmbSelectZone_Validate(); };
    cmdSubmitForOtherStates.Click = [this] { cmdSubmitForOtherStates_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdEdit.Click = [this] { cmdEdit_Click(); };
    cmdEditForTown.Click = [this] { cmdEditForTown_Click(); };
    cmdEditForState.Click = [this] { cmdEditForState_Click(); };

    cmdSectionII.Click = [this] { cmdSectionII_Click(); };
    cmbSec2State.Validate = [this](bool&) { cmbSec2State_Validate(); };
    cmbSec2District.Validate = [this](bool&) { cmbSec2District_Validate(); };
    cmdAddSec2.Click = [this] { cmdAddSec2_Click(); };
    cmdEditSec2.Click = [this] { cmdEditSec2_Click(); };
    cmdDelSec2.Click = [this] { cmdDelSec2_Click(); };
    cmdFinalSubmit.Click = [this] { cmdFinalSubmit_Click(); };

    // What the member types into an entry box is a change too, so closing asks.
    for (ui::TextBox* box : {&txtpubdays, &txtAvgCircForPubTown, &txtAvgCircForState, &txtAvgCircForOtherStates,
                             &txtForEdit, &txtSec2AvgCirc, &txtEditSec2})
        unsaved_.watch(*box);
    // Rows added, deleted and cells edited through the buttons are compared
    // with what the grids showed: put back, they are no change.
    unsaved_.watch(MSFlexGrid1);
    unsaved_.watch(MSFlexGrid2);
    // The edits kept open between Edit and Update: a figure typed there and
    // not stored yet is stored before the form is asked about or saved.
    keepsEditOpen({.button = &cmdEdit,
                   .box = &txtForEdit,
                   .closed = "&Edit",
                   .row = [this] {
                       return EditRow{"the value for State -> " + cellText(MSFlexGrid1, editRow_, 0), true};
                   },
                   .grid = &MSFlexGrid1,
                   .gridRow = &editRow_,
                   .figureCol = 1});
    keepsEditOpen({.button = &cmdEditForTown,
                   .box = &txtAvgCircForPubTown,
                   .closed = "Edit",
                   .row = [this] { return EditRow{"the value for Town of Publication -> " + lblTownName.caption()}; }});
    keepsEditOpen({.button = &cmdEditForState,
                   .box = &txtAvgCircForState,
                   .closed = "Edit",
                   .row = [this] {
                       return EditRow{"the value for State of Publication -> " + lblStateName.caption()};
                   }});
    keepsEditOpen({.button = &cmdEditSec2,
                   .box = &txtEditSec2,
                   .closed = "&Edit",
                   .row =
                       [this] {
                           const std::string state = cellText(MSFlexGrid2, sec2EditRow_, 0),
                                             town = cellText(MSFlexGrid2, sec2EditRow_, 2);
                           return EditRow{"the value for State -> " + state + " District -> " +
                                              cellText(MSFlexGrid2, sec2EditRow_, 1) + " Town -> " + town,
                                          core::equalsNoCase(state, lblStateName.caption()) &&
                                              core::equalsNoCase(town, "Other Places")};
                       },
                   .grid = &MSFlexGrid2,
                   .gridRow = &sec2EditRow_,
                   .gridCol = &sec2EditCol_,
                   .figureCol = 3,
                   .updateNeeds = &cmdSectionII});
    // The hidden working box carries the open edits' places into the set.
    placesKeptIn(txtForSec2Edit);
    // The rows typed above the lists, each with the lists that say what its
    // figure is for; a set keeps a row waiting whole.
    rows_.row({&cmbSelectZone, &cmbSelectState}, {&txtAvgCircForOtherStates}, cmdSubmitForOtherStates,
              [this] { return otherStateRefusal(); });
    rows_.row({&cmbSec2State, &cmbForZone, &cmbSec2District, &cmbSec2Town}, {&txtSec2AvgCirc}, cmdAddSec2, [this] {
        if (auto refused = townFigureRefusal()) return refused;
        if (auto refused = townChoiceRefusal()) return refused;
        return townRowRefusal();
    });
    rows_.keptIn(txtRowKept);
    editsGuardButtons(*this);
}

std::string frmavg::FileKey() const {
    return core::whiteKey(lblCertNum.caption(), lblauditperiod.caption(), lblTownName.caption());
}

std::string frmavg::PartialSaveBase() const { return app().inputFolder() + FileKey() + "frmavg"; }

std::string frmavg::returnKey() const { return txtArrNum.text().empty() ? std::string() : FileKey(); }

void frmavg::Form_Load() {
    const struct {
        ui::Grid& grid;
        std::vector<const char*> headers;
        std::vector<double> widths;
    } grids[] = {
        {MSFlexGrid1, {"State", "Average Circulation", "Zone"}, {2000, 1000, 1000}},
        {MSFlexGrid2, {"State", "District", "Town", "Average Circulation"}, {1800, 1500, 1500, 1000}},
        {MSFlexGrid3, {"State", "Circulation", "Original Value", "Difference"}, {1800, 1000, 1500, 1025}},
    };
    for (const auto& g : grids) {
        if (&g.grid != &MSFlexGrid3) {
            g.grid.setCols(static_cast<int>(g.headers.size()));
            g.grid.setRows(2);
            g.grid.setFixedRows(1);
        }
        for (size_t c = 0; c < g.headers.size(); ++c) {
            g.grid.setColWidth(static_cast<int>(c), g.widths[c]);
            g.grid.setTextMatrix(0, static_cast<int>(c), g.headers[c]);
        }
    }
    txtForNetPdCirc.setText("0");
    txtForSec2Edit.setText("0");
    unsaved_.forget();
    intRestored_ = 0;
    intBreakdown_ = 0;
}

void frmavg::Form_Activate() {
    if (txtArrNum.text().empty()) {
        // Opened without the certificate dialog: the member goes through it again.
        ui::Form* dialog = app().formByName("frmAcceptVals");
        if (dialog)
            if (auto* target = dynamic_cast<ui::TextBox*>(dialog->find("txtFormToCall"))) target->setText("frmavg");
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
    int row = 0;
    if (!core::parseWhole(txtArrNum.text(), row)) throw std::invalid_argument("Type mismatch");
    const auto edition = core::fieldsOfRow(app(), in + "certedt.txt", {"State", "District"}, row);
    lblStateName.setCaption(edition[0]);
    lblDistrictName.setCaption(edition[1]);

    // The saved set comes back once per opening of a return: at the first
    // activation after the hand-over, or when the return (its file key) changes;
    // never over what the member entered since.
    const std::string base = PartialSaveBase();
    // A folder that another copy keeps busy restores nothing (its box has been
    // shown) and closes the form: the next opening restores the set.
    if (base == openedBase_) return;
    // The certificate dialog's hand-over and the master files as they stand
    // now are newer than the set: the edition's row may have moved since.
    const LiveValues live{&lblCertNum,     &lblTownName,  &txtArrNum,     &txtPathToIE,
                          &lblPubName,     &lblauditperiod, &lblStateName, &lblDistrictName};
    const common::Restore restored = common::restorePartialSet(*this, unsaved_, base);
    if (restored == common::Restore::Closed) return;
    openedBase_ = base;
    if (restored == common::Restore::None) return;
    {
        const common::UnsavedWork::Quiet own(unsaved_);
        live.putBack();
        // Section II's state of publication is the header's, whatever name
        // the set saved it under.
        white::stateOfPublicationFollows(
            MSFlexGrid3, MSFlexGrid2, cmbSec2State, MSFlexGrid1, lblStateName.caption(),
            [this](const std::string& state, const std::string& town) { return isPubTown(state, town); },
            [](int) { return 3; });
        rows_.restored();
    }
    closeRestoredEdits();
    intRestored_ = 1;
}

void frmavg::closeRestoredEdits() {
    // An edit the set holds open comes back open on its row, the figure the
    // member typed in its box, Update finishing it; any other is closed. The
    // values before the edits are not saved: the town and state updates count
    // the totals afresh (see editPublicationValue), and a town's edit refused
    // keeps the figure its row holds.
    townBeforeEdit_.reset();
    stateBeforeEdit_.reset();
    editsRestored(
        [this](const ui::TextBox& box) {
            if (&box == &txtForEdit) {
                txtForEdit.setVisible(true);
                cmdEdit.setCaption("&Update");
                cmdDelete.setEnabled(false);
            } else if (&box == &txtEditSec2) {
                sec2FormerValue_ = MSFlexGrid2.textMatrix(sec2EditRow_, 3);
                txtEditSec2.setVisible(true);
                cmdEditSec2.setCaption("&Update");
                cmdDelSec2.setEnabled(false);
            } else if (&box == &txtAvgCircForPubTown) {
                cmdEditForTown.setCaption("Update");
            } else if (&box == &txtAvgCircForState) {
                cmdEditForState.setCaption("Update");
            }
        },
        [this](const ui::TextBox& box) {
            // Closed as their own steps close them; Delete usable where its Edit is.
            if (&box == &txtForEdit) {
                closeOtherStateEdit();
                cmdDelete.setEnabled(cmdEdit.enabled());
            } else if (&box == &txtEditSec2) {
                closeSec2Edit();
                cmdDelSec2.setEnabled(cmdEditSec2.enabled());
            } else if (&box == &txtAvgCircForPubTown) {
                closePublicationEdit(cmdEditForTown, txtAvgCircForPubTown, true);
            } else if (&box == &txtAvgCircForState) {
                closePublicationEdit(cmdEditForState, txtAvgCircForState, false);
            }
        });
}

void frmavg::Form_KeyDown(int& keyCode, int shift) {
    core::clsCtrlAction(app()).ScrollKeys(*this, keyCode, shift, -3500);
}

void frmavg::lblDistrictTotal_Click() {
    if (MSFlexGrid2.rows() < 3) {
        app().msgBox("Please enter a district", ui::Buttons::OK, ui::Icon::None, std::string("Enter District name"));
        return;
    }
    const std::string name = app().inputBox("Please Enter the District Name", std::string("District Name"));
    if (name.empty()) return;
    core::Decimal total;
    for (int r = 1; r < MSFlexGrid2.rows(); ++r) {
        const std::string& district = MSFlexGrid2.textMatrix(r, 1);
        if (!district.empty() && core::equalsNoCase(district, name))
            total += core::Decimal::of(MSFlexGrid2.textMatrix(r, 3));
    }
    app().msgBox("The total of values entered for " + name + " district is " + total.plain(),
                 ui::Buttons::OK, ui::Icon::None, std::string("District Total"));
}

void frmavg::lblDistrictTotal_MouseMove() {
    // The hand cursor where the installation carries it; without it the pointer stays.
    const std::string cursor = platform::join(app().path(), "Hand-l.cur");
    if (platform::fileExists(cursor)) lblDistrictTotal.setMouseIcon(cursor);
}

void frmavg::cmdPartialSave_Click() {
    if (app().msgBox("Do You really want to save the form partially?", ui::Buttons::OKCancel, ui::Icon::None,
                     std::string("Partial Save")) == ui::Answer::Cancel)
        return;
    // A figure typed into an open edit is part of what is saved.
    if (!completeOpenWork()) return;
    if (!savePartialSet()) return;  // reported; no success message, and the form stays unsaved
    app().msgBox("Partial Saving Completed", ui::Buttons::OK, ui::Icon::None, std::string("Partial Saving"));
    unsaved_.forget();
}

void frmavg::cmdClearAll_Click() { common::clearAll(*this, unsaved_, PartialSaveBase()); }

}  // namespace forms
