/*
 * Builds the key and header that tie an annexure page to its return, and keeps a page's own
 * filling and emptying apart from the member's edits. handOnTo() closes the old page last, so that
 * a failed step leaves it open.
 */
#include "forms/annexures/entry_page.h"

#include "forms/common/handover.h"
#include "platform/paths.h"
#include "ui/control.h"
#include "ui/form.h"

namespace forms::annexures {

std::string annexureKey(const ui::Form& page) {
    std::string key;
    for (const char* name :
         {"lblCertNum", "lblAuditPeriod", "lblEdition", "lblPrintingCentre", "lblFreq", "lblCirculationSel"})
        key += platform::keyPart(page.control<ui::Label>(name).caption());
    return key;
}

common::ReturnHeader annexureHeader(const ui::Form& from) {
    return common::ReturnHeader::of(from)
        .with("txtPathToIE", from.control<ui::TextBox>("txtPathToIE").text())
        .with("lblPubName", from.control<ui::Label>("lblPubName").caption());
}

// EntryPage is no ui::Form itself; the cast crosses to the form side of the concrete page and
// throws std::bad_cast if there is none.
std::string EntryPage::heldReturnKey() const { return common::headerKey(dynamic_cast<const ui::Form&>(*this)); }

// The page's own fills are no work of the member's.
void EntryPage::loadRecord(const Fields& fields) {
    {
        const common::UnsavedWork::Quiet own(unsaved_);
        fillFromRecord(fields);
    }
    unsaved_.forget();
}

void EntryPage::emptyForAdd() {
    // The new entry must not be compared with the one opened before it.
    opened_.clear();
    {
        const common::UnsavedWork::Quiet own(unsaved_);
        emptyBoxes();
    }
    unsaved_.forget();
}

void handOnTo(ui::Form& from, ui::Form& next) {
    ui::Form* to = common::handOverReturn(next, annexureHeader(from));
    if (!to) return;  // it kept another return's work, which could not be saved: shown
    if (!common::showRoadForm(*to)) return;
    from.unload();
}

}  // namespace forms::annexures
