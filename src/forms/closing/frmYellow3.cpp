// The annexure to the incoming certificate: loading, the newspaper test and
// restore at activation, the printing-press grid, the key filter of the dates
// box, partial save, closing and the scroll buttons.
#include "forms/closing/frmYellow3.h"

#include <cstring>

#include "core/clsCtrlAction.h"
#include "core/clsFileTransaction.h"
#include "core/lookup.h"
#include "core/text.h"
#include "forms/common/closing_save.h"
#include "ui/application.h"
#include "ui/error.h"

namespace forms {

// Runs the annexure form from construction to closing, except for Submit. planBuilt_ is declared
// first in the class, so buildPlan has created the controls before the reference members look them
// up by name, and unsaved_ is declared before saved_, which receives it. Activation finds the kind
// of publication, restores the saved set and then opens the matching schedule boxes. Add moves the
// typed press into the grid, Delete takes one out, and both report the grid to unsaved_, which the
// closing question and the saved set share.
frmYellow3::frmYellow3(ui::Application& app)
    : ui::Form(app, "frmYellow3"),
      planBuilt_(buildPlan()),
      lblCertNum(control<ui::Label>("lblCertNum")),
      lblAuditPeriod(control<ui::Label>("lblAuditPeriod")),
      lblEdition(control<ui::Label>("lblEdition")),
      lblPrintingCentre(control<ui::Label>("lblPrintingCentre")),
      lblFreq(control<ui::Label>("lblFreq")),
      lblCirculationSel(control<ui::Label>("lblCirculationSel")),
      lblPubName(control<ui::Label>("lblPubName")),
      txtName(control<ui::TextBox>("txtName")),
      txtAddress1(control<ui::TextBox>("txtAddress1")),
      txtAddress2(control<ui::TextBox>("txtAddress2")),
      txtTelephone(control<ui::TextBox>("txtTelephone")),
      txtFax(control<ui::TextBox>("txtFax")),
      cmdAdd(control<ui::CommandButton>("cmdAdd")),
      cmdDelete(control<ui::CommandButton>("cmdDelete")),
      MSFlexGrid1(control<ui::Grid>("MSFlexGrid1")),
      txtNSt(control<ui::TextBox>("txtNSt")),
      txtNCt(control<ui::TextBox>("txtNCt")),
      txtDatesForPrinting(control<ui::TextBox>("txtDatesForPrinting")),
      txtScheduleForPrinting(control<ui::TextBox>("txtScheduleForPrinting")),
      txtSizeOfPage(control<ui::TextBox>("txtSizeOfPage")),
      txtNumberOfPages(control<ui::TextBox>("txtNumberOfPages")),
      txtNewprintUsed(control<ui::TextBox>("txtNewprintUsed")),
      txtMakePrintingMachines(control<ui::TextBox>("txtMakePrintingMachines")),
      txtPrintingCapacity(control<ui::TextBox>("txtPrintingCapacity")),
      txtNumPrintingUnits(control<ui::TextBox>("txtNumPrintingUnits")),
      cmdPartialSave(control<ui::CommandButton>("cmdPartialSave")),
      cmdSubmit(control<ui::CommandButton>("cmdSubmit")),
      Command1(control<ui::CommandButton>("Command1")),
      Command2(control<ui::CommandButton>("Command2")),
      Command3(control<ui::CommandButton>("Command3")),
      Command4(control<ui::CommandButton>("Command4")),
      txtPathToIE(control<ui::TextBox>("txtPathToIE")),
      saved_(*this, [this] { return PartialSaveBase(); }, unsaved_) {
    setCaption("VELMORA");
    setBackColor(ui::colors::LightYellow);
    setWindowState(ui::WindowState::Maximized);
    move(0, 0, 12600, 14400);

    Load = [this] { Form_Load(); };
    common::openBeforeShown(*this, [this] { Form_Activate(); });
    cmdAdd.Click = [this] { cmdAdd_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
    cmdPartialSave.Click = [this] { cmdPartialSave_Click(); };
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    txtDatesForPrinting.KeyPress = [this](int& keyAscii) { txtDatesForPrinting_KeyPress(keyAscii); };
    setScrollsPanels(true);
    // The constructor's parameter app hides the method of the same name, so the lambdas reach it
    // through this->app(). The two buttons of a pair differ only in the code they pass, 38 or 40.
    Command1.Click = [this] { core::clsCtrlAction(this->app()).Scroll(*this, 38, 1, -18000); };
    Command2.Click = [this] { core::clsCtrlAction(this->app()).Scroll(*this, 40, 1, -18000); };
    Command3.Click = [this] { core::clsCtrlAction(this->app()).HScroll(*this, 38, 1, 500); };
    Command4.Click = [this] { core::clsCtrlAction(this->app()).HScroll(*this, 40, 1, 500); };

    // Whatever the member types is a change, so closing asks.
    for (ui::TextBox* box : {&txtName, &txtAddress1, &txtAddress2, &txtTelephone, &txtFax, &txtNSt, &txtNCt,
                             &txtDatesForPrinting, &txtScheduleForPrinting, &txtSizeOfPage, &txtNumberOfPages,
                             &txtNewprintUsed, &txtMakePrintingMachines, &txtPrintingCapacity, &txtNumPrintingUnits})
        unsaved_.watch(*box);
    unsaved_.watch(MSFlexGrid1);  // a press added then deleted is no change
}

std::string frmYellow3::FileKey() const { return closing::headerKey(*this); }

// The parts are joined with no separator added: a folder "in/" and a key "K1" give
// "in/K1frmYellow3". saved_ gets this method as a function, so the path follows the header at the
// moment of use and not at construction, when the header is still blank.
std::string frmYellow3::PartialSaveBase() const { return app().inputFolder() + FileKey() + "frmYellow3"; }

// Writes the headings through the grid's current cell, so setRow and setCol have to come before
// setText. With the planned width of 10575, a column gets (10575 - 360) / 5 = 2043.
void frmYellow3::Form_Load() {
    MSFlexGrid1.setRow(0);
    const char* const headers[] = {"Press Name", "Address", " ", "Telephone", "Fax"};
    for (int c = 0; c < 5; ++c) {
        MSFlexGrid1.setCol(c);
        MSFlexGrid1.setText(headers[c]);
    }
    // The five columns share the grid's width, less room for its scroll bar.
    for (int c = 0; c < 5; ++c) MSFlexGrid1.setColWidth(c, (MSFlexGrid1.width() - 360) / 5);
    // The headings were written into a watched grid. Forgetting them last lets the form start with
    // no change to ask about.
    unsaved_.forget();
}

void frmYellow3::Form_Activate() {
    // 1. Newspaper mode from the member list: a row of the certificate marked "NP".
    newspaper_ = false;
    // If the lookup throws, the assignment does not happen and newspaper_ keeps the false set
    // above, so the mode of an earlier activation cannot linger.
    try {
        newspaper_ = core::markedNewspaper(app(), lblCertNum.caption());
    } catch (const platform::FileError&) {
        // The reading box has been shown; the form stays a periodical's.
    }
    // 2. The saved state, once per opening of a return.
    saved_.restoreOnce();
    // 3. The schedule of the publication's kind as the member list marks it
    //    now, whatever kind a saved set was saved for.
    txtNSt.setEnabled(newspaper_);
    txtNCt.setEnabled(newspaper_);
    // checksPass skips these two boxes in the same mode that disables them. If the two places
    // disagreed, Submit would ask for text in a box the member cannot enter.
    txtDatesForPrinting.setEnabled(!newspaper_);
    txtScheduleForPrinting.setEnabled(!newspaper_);
}

// Goes through the needs in the order the member fills the boxes and returns the first one that is
// empty. A null box in the result means that nothing is lacking, so callers test box before they
// read message or label. The second address and the fax are optional, and a single space counts as
// filled.
frmYellow3::PressNeed frmYellow3::pressLacks() {
    const PressNeed needs[] = {
        {&txtName, "Please Enter Printing Press name", "lblName"},
        {&txtAddress1, "Please enter the Address", "lblAddress1"},
        {&txtTelephone, "Please Enter Telephone No.", "lblTelephone"},
    };
    for (const PressNeed& n : needs)
        if (n.box->text().empty()) return n;
    return {};
}

void frmYellow3::cmdAdd_Click() {
    if (const PressNeed lacks = pressLacks(); lacks.box) {
        app().msgBox(lacks.message, ui::Buttons::OK, ui::Icon::Information);
        lacks.box->setFocus();
        return;
    }
    ui::Grid& g = MSFlexGrid1;
    g.setRows(g.rows() + 1);
    // The last row stays blank, and the new press goes into the one before it. The plan starts
    // with 3 rows: the first Add makes 4 and writes row 2, the next makes 5 and writes row 3.
    // Loops over the presses therefore stop at rows() - 2.
    g.setRow(g.rows() - 2);
    const std::string values[] = {txtName.text(), txtAddress1.text(), txtAddress2.text(), txtTelephone.text(),
                                  txtFax.text()};
    for (int c = 0; c < 5; ++c) {
        g.setCol(c);
        g.setText(values[c]);
    }
    // Submit stops for text left in these boxes, so they are emptied once the press is in the
    // grid.
    for (ui::TextBox* box : {&txtName, &txtAddress1, &txtAddress2, &txtTelephone, &txtFax}) box->setText("");
    txtName.setFocus();
    unsaved_.noteChangeOf(g);
}

void frmYellow3::cmdDelete_Click() {
    ui::Grid& g = MSFlexGrid1;
    try {
        if (!core::clsCtrlAction(app()).CheckGrid(g)) {
            app().msgBox("Please Enter a Row", ui::Buttons::OK, ui::Icon::Critical, std::string("Empty Grid"));
            return;
        }
        // Two rows are the headings and the blank last row, so there is no press to remove.
        if (g.rows() <= 2) return;
        if (g.text().empty()) {
            app().msgBox("Please select a Row", ui::Buttons::OK, ui::Icon::Critical, std::string("Select a Row"));
            return;
        }
        // Column 0 holds the press name, so the question names the press whichever column was
        // selected.
        g.setCol(0);
        if (app().msgBox("Do you want to delete value for " + g.text() + " ?", ui::Buttons::YesNo, ui::Icon::None,
                         std::string("Confirm Delete")) != ui::Answer::Yes)
            return;
        g.removeItem(g.row());
        unsaved_.noteChangeOf(g);
    } catch (const ui::ControlError& e) {
        app().msgBox(e.number() == ui::err::GridCannotRemoveRow ? "You cannot delete a fixed row" : e.description(),
                     ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
    }
}

void frmYellow3::txtDatesForPrinting_KeyPress(int& keyAscii) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    // strchr also finds the terminating zero of its string, so without the lower bound a code of 0
    // would pass as a sign. The upper bound stops codes that change when converted to char: 303
    // would become 47, the slash.
    const bool sign = keyAscii > 0 && keyAscii < 128 && std::strchr("/-,.#$ ", keyAscii) != nullptr;
    if (digit || sign || keyAscii == ui::keys::Back || keyAscii == ui::keys::Return) return;
    // Zero written back through the reference cancels the key, so the character does not reach the
    // box.
    keyAscii = 0;
    app().msgBox("Characters can not be entered");
    txtDatesForPrinting.setFocus();
}

void frmYellow3::cmdPartialSave_Click() {
    if (app().msgBox("Do You really want to save the form partially?", ui::Buttons::OKCancel, ui::Icon::None,
                     std::string("Partial Save")) == ui::Answer::Cancel)
        return;
    saved_.saveAndReport();
}

}  // namespace forms
