// The page-1 record: one quoted line of 35 "$"-separated fields in the input
// folder, written whole by SaveCertificatePage and read back by the restore
// that the launcher runs when it hands a newspaper certificate over.
#include "core/clsFileTransaction.h"
#include "core/numbers.h"
#include "core/saved_files.h"
#include "core/text.h"
#include "forms/common/approved_auditors.h"
#include "forms/common/documents.h"
#include "forms/common/handover.h"
#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/NewspaperPage.h"
#include "forms/newspaper/np_temp_line.h"
#include "platform/files.h"
#include "ui/application.h"

namespace forms {

namespace {

// The later pages, which the restore hides.
constexpr const char* kLaterPages[] = {"FRMNP2", "FRMNP3", "FRMNP4", "FRMNP5", "FRMNP6", "FRMNP7", "FRMNP71"};

}  // namespace

// ---- the record ---------------------------------------------------------------

std::string FRMNP1::recordLine(const std::string& volume) const {
    std::vector<std::string> fields = {volume,
                                       lblCertNum.caption(),
                                       lblEdition.caption(),
                                       lblPrintingCentre.caption(),
                                       txt_RNI.text(),
                                       txt_address.text(),
                                       txt_established.text(),
                                       txt_single_copy.text(),
                                       txt_combo_copy.text(),
                                       "",
                                       Txt_remark.text()};
    for (const ui::TextBox* box : txt7) fields.push_back(box->text());
    fields.push_back(lbl_7_total.caption());
    for (const ui::TextBox* box : txt8) fields.push_back(box->text());
    fields.push_back(lbl_8_total.caption());
    fields.push_back(lbl_total.caption());
    fields.push_back(lblAddAud.caption());
    fields.push_back(lblCityAud.caption());
    fields.push_back(txtPrinterAdd.caption());
    for (const ui::TextBox* box : txt9) fields.push_back(box->text());
    return common::quotedRecord(fields);
}

bool FRMNP1::SaveCertificatePage() {
    try {
        const std::string volume = common::currentVolume(app());
        common::writeDocument(app(), RecordPath(), recordLine(volume));
        markSaved();
        return true;
    } catch (const common::Reported&) {
        return false;  // shown; the previous record is whole
    } catch (const platform::FileError&) {
        return false;  // volume.txt could not be read: its box has been shown
    }
}

std::string FRMNP1::contents() const { return recordLine("") + "\x1e" + cmbPrinterName.text(); }

// ---- the work held for the hand-over ------------------------------------------

namespace {

// The later pages that are loaded, in page order.
std::vector<NewspaperPage*> loadedLaterPages(const ui::Application& app) {
    std::vector<NewspaperPage*> pages;
    for (const char* page : kLaterPages)
        if (auto* p = dynamic_cast<NewspaperPage*>(app.loadedForm(page))) pages.push_back(p);
    return pages;
}

}  // namespace

void FRMNP1::markSaved() { unsaved_.forget(); }

common::RowWaiting FRMNP1::rowWaitingOnLaterPages() const {
    for (const NewspaperPage* p : loadedLaterPages(app()))
        if (common::RowWaiting row = p->waitingRow()) return row;
    return {};
}

bool FRMNP1::page1Changed() const { return unsaved_.unsaved(); }

bool FRMNP1::unsavedWork() const {
    if (page1Changed()) return true;
    for (const NewspaperPage* p : loadedLaterPages(app()))
        if (p->unsavedChanges()) return true;
    return false;
}

bool FRMNP1::saveHeldWork() {
    for (ui::Form* page : formsWithUnsavedWork())
        if (!saveHeldWorkOn(*page)) return false;
    return true;
}

std::vector<ui::Form*> FRMNP1::formsWithUnsavedWork() {
    std::vector<ui::Form*> pages;
    if (page1Changed()) pages.push_back(this);
    for (NewspaperPage* p : loadedLaterPages(app()))
        if (p->unsavedChanges()) pages.push_back(p);
    return pages;
}

bool FRMNP1::saveHeldWorkOn(ui::Form& page) {
    if (&page == this) return SaveCertificatePage();
    auto* later = dynamic_cast<NewspaperPage*>(&page);
    return later && later->saveOwnWork();
}

void FRMNP1::discardWork() {
    markSaved();
    for (NewspaperPage* p : loadedLaterPages(app())) p->discardWork();
}

// ---- the restore ----------------------------------------------------------------

void FRMNP1::np_partial_load() {
    // The current volume is read before anything changes; a failure there is not passed over.
    const std::string volume = common::currentVolume(app());
    restore(volume);
    markSaved();
}

void FRMNP1::restore(const std::string& volume) {
    // Page 1 keeps nothing of the previous certificate but what the launcher has just written.
    core::clsFileTransaction(app()).ResetForm(*this);
    txt_RNI.setText("");
    txt_established.setText("");
    for (ui::Label* l : {&lbl_7_total, &lbl_8_total, &lbl_total}) l->setCaption("0");
    for (ui::Label* l : lbl9) l->setCaption("0");
    // The approved auditors of this opening, never those the page read when
    // it was first loaded.
    fillAuditorList();
    showAuditor(nullptr);
    lblAddAud.setCaption("");
    lblCityAud.setCaption("");
    // The later pages, in page order: reset, then hidden.
    for (const char* page : kLaterPages)
        if (auto* p = dynamic_cast<NewspaperPage*>(app().formByName(page))) p->ResetPage();
    for (const char* page : kLaterPages)
        if (ui::Form* f = app().loadedForm(page)) f->hide();

    // Every page's record and list rows, and the facsimile copies order, are
    // read at once, under the input folder's lock, as a save reads them: a save
    // that another copy cut short is undone first, and one under way there ends
    // before they are read, and no copy can take the folder between two of the
    // road's reads. The forms are filled once the lock is let go. A folder kept
    // busy, or a page's file that is there but cannot be read or gives a list
    // more rows than a list holds, shows its box,
    // restores nothing and stops the hand-over: nothing of the return is shown
    // (page 1 leaves the screen if an earlier opening left it there), the
    // emptied pages count as nothing of the member's (so nothing can save them
    // over the saved files), and the next opening restores them.
    const std::string path = RecordPath();
    std::vector<NewspaperPage*> pages;
    std::vector<std::string> pagePaths{path};
    for (const char* page : kLaterPages)
        if (auto* p = dynamic_cast<NewspaperPage*>(app().formByName(page))) {
            pages.push_back(p);
            for (std::string& f : p->savedFiles()) pagePaths.push_back(std::move(f));
        }
    ui::Form* fax = app().formByName("facsimile");
    auto* order = dynamic_cast<common::RestoredWithRoad*>(fax);
    std::vector<std::string> paths = pagePaths;
    if (order)
        for (std::string& f : order->savedFiles()) paths.push_back(std::move(f));
    core::SavedFiles files;
    std::optional<std::vector<std::string>> lines;
    try {
        files = core::SavedFiles(paths);
        for (const std::string& p : pagePaths) files.raiseFailureOf(p);
        for (const NewspaperPage* p : pages) p->checkCounts(files);
        lines = files.lines(path);
    } catch (platform::FileError& e) {
        core::reportFileError(app(), e);
        e.markShown();
        discardWork();
        hide();
        throw;
    }
    if (!lines) return;
    for (const std::string& line : *lines)
        if (!restoreRecord(line, volume)) return;

    // The later pages restore themselves from their own files, in page order.
    for (NewspaperPage* p : pages) {
        p->partialLoad(files);
        p->hide();
    }
    if (order) {
        order->restoreFrom(files);
        fax->hide();
    }
}

bool FRMNP1::restoreRecord(const std::string& line, const std::string& volume) {
    const std::vector<std::string> fields = core::split(line, "$");
    if (fields.size() < 4) return false;  // no key: the restore ends
    if (!nptemp::keyed(fields, {volume, lblCertNum.caption(), lblEdition.caption(), lblPrintingCentre.caption()}))
        return true;  // another certificate's record

    enum Treatment { AsStored, Unquoted, NumberText };
    struct Target {
        size_t field;
        ui::Control* control;
        Treatment treatment;
    };
    std::vector<Target> targets = {
        {4, &txt_RNI, AsStored},          {5, &txt_address, AsStored},      {6, &txt_established, AsStored},
        {7, &txt_single_copy, AsStored},  {8, &txt_combo_copy, AsStored},   {10, &Txt_remark, AsStored},
    };
    for (size_t r = 0; r < 6; ++r) targets.push_back({11 + r, txt7[r], AsStored});
    targets.push_back({17, &lbl_7_total, NumberText});
    // Every month's days come back as the member left them, the last month's included.
    for (size_t r = 0; r < 6; ++r) targets.push_back({18 + r, txt8[r], AsStored});
    targets.push_back({24, &lbl_8_total, NumberText});
    targets.push_back({25, &lbl_total, NumberText});
    targets.push_back({26, &lblAddAud, AsStored});
    targets.push_back({27, &lblCityAud, Unquoted});
    // The typed item 9 only in a longer record. The auditor's address the
    // record keeps (field 28) is the file's of the day it was saved: the
    // address shown is apraudit.txt's as it stands.
    if (fields.size() > 29)
        for (size_t r = 0; r < 6; ++r) targets.push_back({29 + r, txt9[r], r == 5 ? Unquoted : AsStored});

    for (const Target& t : targets) {
        if (t.field >= fields.size()) return false;  // a short record: what was set so far stays
        std::string value = fields[t.field];
        if (t.treatment != AsStored) value = nptemp::unquoted(value);
        value = core::decodeField(value);
        if (t.treatment == NumberText) value = core::Decimal::of(value).plain();
        common::handOver(*this, t.control->name(), value);
    }

    showSavedAuditor();
    avg_calculate();
    // A combined form's documents print the item-9 labels: they take the typed figures.
    if (combined())
        for (int r = 0; r < 6; ++r) lbl9[r]->setCaption(txt9[r]->text());
    return true;
}

void FRMNP1::showSavedAuditor() {
    std::vector<common::ApprovedAuditor> auditors;
    try {
        auditors = common::approvedAuditors(app());
    } catch (const platform::FileError&) {
        return;  // its box has been shown; the list stays on its prompt
    }
    const common::ApprovedAuditor* chosen =
        common::showApprovedAuditors(cmbPrinterName, auditors, lblAddAud.caption(), lblCityAud.caption());
    showAuditor(chosen ? common::approvedAuditorOf(auditors, chosen->entry()) : nullptr);
}

}  // namespace forms
