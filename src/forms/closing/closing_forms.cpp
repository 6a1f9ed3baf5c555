/*
 * Hands a closing form's header on, reads and writes its page record, and keeps its unfinished
 * work as a partial-save set. PartialSet asks base_ for the set's base at each use, so a changed
 * header leads to another set. Restoring, discarding or successfully saving through saveHeld also
 * clears the record of unsaved work, while save alone leaves it.
 */
#include "forms/closing/closing_forms.h"

#include "core/clsFileTransaction.h"
#include "core/file_keys.h"
#include "core/saved_files.h"
#include "forms/common/closing_save.h"
#include "forms/common/documents.h"
#include "forms/common/held_return.h"
#include "forms/common/live_values.h"
#include "platform/files.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/form.h"

namespace forms::closing {

namespace {
std::string captionOf(const ui::Form& form, const char* name) { return form.control<ui::Label>(name).caption(); }
}  // namespace

common::ReturnHeader headerHandedOn(const ui::Form& from, bool browser) {
    common::ReturnHeader h = common::ReturnHeader::of(from).with("lblPubName", captionOf(from, "lblPubName"));
    return browser ? h.with("txtPathToIE", from.control<ui::TextBox>("txtPathToIE").text()) : h;
}

std::vector<std::string> savedPageRecord(const ui::Form& form, const std::string& path, std::size_t minFields) {
    std::vector<std::string> lines;
    std::string volume;
    try {
        volume = common::currentVolume(form.app());
        // Read under its folder's lock, as a save reads it.
        auto read = core::readSavedLines(path);
        if (!read) return {};
        lines = std::move(*read);
    } catch (platform::FolderBusy& e) {
        core::showReadingBox(form.app(), e);
        throw;
    } catch (const platform::FileError&) {
        return {};
    }
    for (const std::string& line : lines) {
        std::vector<std::string> fields = common::quotedRecordFields(line);
        // Also guards the four indexes read below, so minFields must be at least 4.
        if (fields.size() < minFields) continue;
        if (fields[0] == volume && fields[1] == captionOf(form, "lblCertNum") &&
            core::samePlace(fields[2], captionOf(form, "lblEdition")) &&
            core::samePlace(fields[3], captionOf(form, "lblPrintingCentre")))
            return fields;
    }
    return {};
}

bool writePageRecord(ui::Form& form, const std::string& path,
                     const std::function<std::string(const std::string& volume)>& lineOf) {
    try {
        common::writeDocument(form.app(), path, lineOf(common::currentVolume(form.app())));
    } catch (const common::Reported&) {
        // The failure has already been shown, so no second box appears.
        return false;
    } catch (const platform::FileError& e) {
        core::reportFileError(form.app(), e);
        return false;
    }
    return true;
}

PartialSet::PartialSet(ui::Form& form, std::function<std::string()> base, common::UnsavedWork& unsaved)
    : form_(form), base_(std::move(base)), unsaved_(unsaved) {}

bool PartialSet::restoreOnce() {
    // opened_ starts empty, so an empty base restores nothing; otherwise each change of base
    // allows one more attempt.
    const std::string base = base_();
    if (base == opened_) return false;
    // A folder that another copy keeps busy restores nothing (its box shown)
    // and closes the form: the next opening restores the set.
    const bool restored = restore();
    if (form_.app().isLoaded(form_)) opened_ = base;
    return restored;
}

bool PartialSet::restore() {
    std::vector<ui::Control*> handed;
    for (const char* name : {"lblCertNum", "lblAuditPeriod", "lblEdition", "lblPrintingCentre", "lblFreq",
                             "lblCirculationSel", "lblPubName", "txtPathToIE"})
        if (ui::Control* c = form_.find(name)) handed.push_back(c);
    // Taken before the set is restored, which may overwrite these controls.
    const common::LiveValues live(handed);
    if (common::restorePartialSet(form_, unsaved_, base_()) != common::Restore::Restored) return false;
    {
        // Keeps the changes made below from counting as the member's own.
        const common::UnsavedWork::Quiet own(unsaved_);
        const ui::Control* publication = form_.find("lblPubName");
        // Must be read before putBack() returns the handed-over name to the label. If the set was
        // saved under "A" and "B" is handed over now, a box holding "A" becomes "B", while one
        // holding "A Weekly" stays.
        const std::string saved = publication ? ui::captionOf(*publication) : std::string();
        const std::string* now = publication ? live.taken(*publication) : nullptr;
        for (const std::string& name : publicationBoxes_)
            if (auto* box = dynamic_cast<ui::TextBox*>(form_.find(name)); box && now && !saved.empty() &&
                                                                          box->text() == saved)
                box->setText(*now);
        live.putBack();
    }
    unsaved_.forget();
    return true;
}

bool PartialSet::discard() {
    // The work is forgotten before the deletion is tried, so it no longer counts as unsaved even
    // when false is returned.
    unsaved_.forget();
    try {
        return core::clsFileTransaction(form_.app()).ClearAll(base_());
    } catch (const platform::FolderBusy&) {
        return false;  // the set stays, as with a file that could not be deleted
    }
}

bool PartialSet::save() { return common::savePartialSet(form_, base_()); }

bool PartialSet::saveHeld() {
    // A failed write leaves the work marked as unsaved.
    if (!save()) return false;
    unsaved_.forget();
    return true;
}

bool PartialSet::saveAndReport() {
    if (!saveHeld()) return false;
    form_.app().msgBox("Partial Save completed", ui::Buttons::OK, ui::Icon::Information, std::string("Partial save"));
    return true;
}

}  // namespace forms::closing
