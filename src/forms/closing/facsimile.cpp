// The facsimile copies order form: its restore, called by the launcher, and
// Save: the four checks, the page record, the PDF copy and the next form.
#include "forms/closing/facsimile.h"

#include "core/clsFileTransaction.h"
#include "core/numbers.h"
#include "core/saved_files.h"
#include "forms/closing/closing_forms.h"
#include "forms/common/closing_save.h"
#include "forms/common/documents.h"
#include "platform/files.h"
#include "ui/application.h"

namespace forms {

facsimile::facsimile(ui::Application& app)
    : ui::Form(app, "facsimile"),
      planBuilt_(buildPlan()),
      lblCertNum(control<ui::Label>("lblCertNum")),
      lblAuditPeriod(control<ui::Label>("lblAuditPeriod")),
      lblEdition(control<ui::Label>("lblEdition")),
      lblPrintingCentre(control<ui::Label>("lblPrintingCentre")),
      lblFreq(control<ui::Label>("lblFreq")),
      lblCirculationSel(control<ui::Label>("lblCirculationSel")),
      isnewspaaper(control<ui::Label>("isnewspaaper")),
      txtDate(control<ui::TextBox>("txtDate")),
      pubName(control<ui::TextBox>("pubName")),
      yCop(control<ui::TextBox>("yCop")),
      wCop(control<ui::TextBox>("wCop")),
      repName(control<ui::TextBox>("repName")),
      repDesig(control<ui::TextBox>("repDesig")),
      repAddr1(control<ui::TextBox>("repAddr1")),
      repAddr2(control<ui::TextBox>("repAddr2")),
      telno(control<ui::TextBox>("telno")),
      faxno(control<ui::TextBox>("faxno")),
      email(control<ui::TextBox>("email")),
      cmdSave(control<ui::CommandButton>("cmdSave")) {
    setCaption("Facsimile Copies Order Form");
    setBackColor(ui::colors::LightYellow);
    setWindowState(ui::WindowState::Maximized);
    move(0, 0, 11900, 7900);
    defineOperation("facsimile_partial_load", [this] { facsimile_partial_load(); });
    cmdSave.Click = [this] { cmdSave_Click(); };
    for (ui::TextBox* box : {&txtDate, &pubName, &yCop, &wCop, &repName, &repDesig, &repAddr1, &repAddr2, &telno,
                             &faxno, &email})
        unsaved_.watch(*box);
}

std::string facsimile::heldReturnKey() const { return closing::headerKey(*this); }

std::string facsimile::RecordPath() const {
    return app().inputFolder() + closing::headerKey(*this) + "NP" + "tempfacsimile.txt";
}

// ---- restore ---------------------------------------------------------------

void facsimile::facsimile_partial_load() {
    unsaved_.forget();
    // Read under the input folder's lock, as a save reads it. A folder that
    // another copy keeps busy shows its box once the lock is let go, restores
    // nothing and closes the form (no emptied order is saved over the record),
    // and the hand-over that asked stops: the next opening restores the order.
    try {
        restoreFrom(core::SavedFiles(savedFiles()));
    } catch (platform::FolderBusy& e) {
        core::showReadingBox(app(), e);
        unsaved_.closeUnrestored(*this);
        throw;
    }
}

std::vector<std::string> facsimile::savedFiles() const { return {RecordPath()}; }

void facsimile::restoreFrom(const core::SavedFiles& files) {
    unsaved_.forget();
    std::optional<std::vector<std::string>> lines;
    try {
        lines = files.lines(RecordPath());
    } catch (const platform::FileError&) {
        return;  // an unreadable record restores nothing, quietly
    }
    if (lines) restoreLines(*lines);
}

void facsimile::restoreLines(const std::vector<std::string>& lines) {
    ui::TextBox* const boxes[15] = {nullptr, nullptr, nullptr, nullptr, &txtDate, nullptr, &yCop, &wCop,
                                    &repName, &repDesig, &repAddr1, &repAddr2, &telno, &faxno, &email};
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = common::quotedRecordFields(line);
        for (size_t i = 0; i < 15; ++i) {
            if (i >= fields.size()) return;  // a damaged line: what was set so far stays
            if (boxes[i]) boxes[i]->setText(fields[i]);
        }
    }
}

// ---- Save ------------------------------------------------------------------

std::string facsimile::recordLine(const std::string& volume) const {
    return common::quotedRecord({volume, lblCertNum.caption(), lblEdition.caption(), lblPrintingCentre.caption(),
                                 txtDate.text(), pubName.text(), yCop.text(), wCop.text(), repName.text(),
                                 repDesig.text(), repAddr1.text(), repAddr2.text(), telno.text(), faxno.text(),
                                 email.text()});
}

bool facsimile::writeRecord() {
    if (!closing::writePageRecord(*this, RecordPath(), [this](const std::string& v) { return recordLine(v); }))
        return false;
    unsaved_.forget();
    return true;
}

void facsimile::cmdSave_Click() {
    // 1. Every check runs; the focus ends on the last failing box that takes it.
    bool complete = true;
    const struct {
        ui::TextBox& box;
        const char* message;
        bool takesFocus;
    } checks[] = {
        {txtDate, "Please enter Date.", false},
        {repName, "Please enter the Name of the official.", true},
        {repAddr1, "Please enter address of the official.", true},
        {email, "Please enter the email address of the official.", true},
    };
    for (const auto& c : checks) {
        if (!c.box.text().empty()) continue;
        app().msgBox(c.message);
        if (c.takesFocus) c.box.setFocus();
        complete = false;
    }
    if (!complete) return;

    std::string pdf;
    try {
        // 2. to 5. The current volume, the record and the PDF copy: record and
        // copy are one unit, so a copy that fails leaves the earlier record.
        const std::string volume = common::currentVolume(app());
        pdf = PdfPath(common::outputFolder(app()));
        // The writer's boxes come once the unit has ended and let its folders go.
        common::DocumentUnit unit(app());
        // The input folder and the output folder, taken in the one order.
        unit.hold({RecordPath(), pdf});
        unit.stage(RecordPath(), recordLine(volume));
        unit.keep(pdf);
        createPDF(pdf);
        unit.commit();
        unsaved_.forget();
    } catch (const common::Reported&) {
        return;  // shown; the form stays open with the order
    } catch (const platform::FileError& e) {
        core::reportFileError(app(), e);  // unless a master file's box has shown it
        return;
    } catch (const std::exception& e) {
        app().msgBox(e.what(), ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
        return;
    }
    // The copy is announced once both files are in place.
    app().msgBox("Print file saved as " + pdf);

    // 6. The next form carries the header its submission gave it.
    const bool newspaper = core::valueOf(isnewspaaper.caption()) == 1;
    // 7. The order is kept; the form goes, unless the next could not read its
    // saved work and closed: then it stays to go on from.
    if (ui::Form* next = app().formByName(newspaper ? "frmDistributionCenter" : "frmYellow5"))
        if (!common::showRoadForm(*next)) return;
    unload();
}

}  // namespace forms
