// Section I of the multiple-days White Form, in five steps each closed by its
// own Submit: the circulations, the town of publication, the publishing days,
// the issue dates and the rest of the state of publication. Each Submit checks
// its row, locks it and opens the next step.
#include "core/clsCtrlAction.h"
#include "core/numbers.h"
#include "forms/white/frmMultiple.h"
#include "ui/application.h"

namespace forms {

void frmMultiple::wireSection1() {
    for (ui::CheckBox* c : chkdays) {
        const int i = *c->index();
        c->Click = [this, i] { chkdaysClick(i); };
        unsaved_.watch(*c);  // ticked and ticked back, a day is no change
    }
    cmdSubmitDays.Click = [this] { submitDays(); };
    cmdTownOfPubSubmit.Click = [this] { townOfPubSubmit(); };
    cmdSubForNumPubDays.Click = [this] { numPubDaysSubmit(); };
    cmdSubmitForDates.Click = [this] { datesSubmit(); };
    cmdSubForStateOfPub.Click = [this] { stateOfPubSubmit(); };
}

// Average is always chosen; the days toggle freely (each watched as the
// member's change).
void frmMultiple::chkdaysClick(int index) {
    if (index == 0 && chkdays[0]->value() != 1) chkdays[0]->setValue(1);
}

void frmMultiple::EnableCirculationColumns(int circulation) {
    const Circulation& k = circ_[circulation];
    for (ui::TextBox* b : k.boxes) {
        b->setEnabled(true);
        b->setTabStop(true);
    }
    if (circulation >= 1) {
        k.picker->setEnabled(true);
        k.dots->setEnabled(true);
    }
}

void frmMultiple::EnableCheckedCirculations() {
    for (int c = 0; c < kCirculations; ++c)
        if (chkdays[c]->value() == 1) EnableCirculationColumns(c);
}

// The nine boxes of a row, in circulation order, each with all four tests; the
// first refusal stops the row (its box emptied and focused).
bool frmMultiple::checkRow(Entry e) {
    core::clsCtrlAction ca(app());
    for (int c = 0; c < kCirculations; ++c)
        if (!ca.CheckTextBoxValWithOpts(box(c, e), true, true, true, true)) return false;
    return true;
}

void frmMultiple::submitDays() {
    bool day = false;
    for (int c = 1; c < kCirculations; ++c) day = day || chkdays[c]->value() == 1;
    if (!day) {
        app().msgBox("Please select atleast one circulation other than Average", ui::Buttons::OK,
                     ui::Icon::Information, std::string("Select circulation"));
        chkdays[1]->setFocus();
        return;
    }
    Frame1[1]->setEnabled(false);
    cmdTownOfPubSubmit.setEnabled(true);
    EnableCheckedCirculations();
    box(0, Entry::TownOfPub).setFocus();
    unsaved_.note();
}

// The total keeps every digit of what it adds, so it reads back whole however
// long it grows.
void frmMultiple::addToAverageTotal(const ui::TextBox& average) {
    lblavgpdcir.setCaption(
        (core::Decimal::numeric(lblavgpdcir.caption()) + core::Decimal::numeric(average.text())).plain());
}

void frmMultiple::townOfPubSubmit() {
    if (!checkRow(Entry::TownOfPub)) return;
    addToAverageTotal(box(0, Entry::TownOfPub));
    for (int c = 0; c < kCirculations; ++c) box(c, Entry::TownOfPub).setEnabled(false);
    cmdSubForNumPubDays.setEnabled(true);
    cmdTownOfPubSubmit.setEnabled(false);
    unsaved_.note();
}

void frmMultiple::numPubDaysSubmit() {
    if (!checkRow(Entry::PubDays)) return;
    for (int c = 0; c < kCirculations; ++c) box(c, Entry::PubDays).setEnabled(false);
    cmdSubmitForDates.setEnabled(true);
    cmdSubForNumPubDays.setEnabled(false);
    unsaved_.note();
}

// No checks: a chosen day takes its picker's date, any other "-"; the labels
// then take the pickers' place.
void frmMultiple::datesSubmit() {
    for (int c = 1; c < kCirculations; ++c) {
        const Circulation& k = circ_[c];
        k.dateLabel->setCaption(k.picker->enabled() ? k.picker->value().format("dd/MM/yyyy") : "-");
        k.dateLabel->setVisible(true);
        k.picker->setVisible(false);
    }
    cmdSubForStateOfPub.setEnabled(true);
    cmdSubmitForDates.setEnabled(false);
    unsaved_.note();
}

void frmMultiple::stateOfPubSubmit() {
    if (!checkRow(Entry::StateOfPub)) return;
    addToAverageTotal(box(0, Entry::StateOfPub));
    for (int c = 0; c < kCirculations; ++c) box(c, Entry::StateOfPub).setEnabled(false);
    cmdSubForStateOfPub.setEnabled(false);
    unsaved_.note();
    // The other states follow.
    cmbSelectZone.setListIndex(0);
    cmbSelectZone.setFocus();
}

// A restore brings back every box's enabled state; the boxes of the chosen
// circulations open again, but a row that its Submit accepted stays locked (the
// Section I totals already hold its figures). The Submit buttons tell how far
// Section I had come: each is usable only in its own step.
void frmMultiple::reopenAfterRestore() {
    const bool chosen = !Frame1[1]->enabled();
    // The set keeps one state per button name, so every "..." button comes back
    // with the last one's; each follows its own circulation again.
    for (int c = 1; c < kCirculations; ++c) circ_[c].dots->setEnabled(chosen && chkdays[c]->value() == 1);
    if (!chosen) return;  // nothing to open before the circulations are chosen
    EnableCheckedCirculations();

    const bool town = !cmdTownOfPubSubmit.enabled();
    const bool days = town && !cmdSubForNumPubDays.enabled();
    const bool dates = days && !cmdSubmitForDates.enabled();
    const bool state = dates && !cmdSubForStateOfPub.enabled();
    for (int c = 0; c < kCirculations; ++c) {
        if (town) box(c, Entry::TownOfPub).setEnabled(false);
        if (days) box(c, Entry::PubDays).setEnabled(false);
        if (state) box(c, Entry::StateOfPub).setEnabled(false);
        if (dates && c >= 1) {
            // The submitted dates show in place of the pickers, as after their Submit.
            circ_[c].dateLabel->setVisible(true);
            circ_[c].picker->setVisible(false);
        }
    }
}

}  // namespace forms
