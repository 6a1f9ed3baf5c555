// Submit on page 1, for a circulation other than the average: the page's
// checks, its save, the record for the organisation with page 1's fields (its
// path shown first) and the PDF copy written as one unit, and the hand-over to
// the closing forms.
#include "core/clsFileTransaction.h"
#include "forms/common/documents.h"
#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/FRMNP71.h"
#include "forms/newspaper/np_record.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

void FRMNP1::wdaySubmit_Click() {
    if (!checkedAndSaved()) return;
    try {
        const std::string volume = common::currentVolume(app());
        const std::string folder = common::outputFolder(app());
        const std::string path = platform::join(folder, FileKey() + "NP" + "yellow.htm");
        const std::string record =
            nprecord::head(*this, "velmora.") + nprecord::page1Fields(app(), *this, volume) + nprecord::tail();
        app().msgBox(path);
        // The record and the PDF copy are one unit: both in place, or both as they were.
        common::DocumentUnit unit(app());
        unit.stage(path, record);
        std::string pdf;
        if (auto* last = dynamic_cast<FRMNP71*>(app().formByName("FRMNP71"))) {
            pdf = last->PdfPath(folder);
            unit.keep(pdf);
            last->writePDF(pdf);
        }
        unit.commit();
        if (!pdf.empty()) app().msgBox("Print file saved as " + pdf);
    } catch (const common::Reported&) {
        return;  // shown; page 1 stays
    } catch (const platform::FileError& e) {
        core::reportFileError(app(), e);
        return;
    }
    // A closing form that kept another return's unsaved work stops the hand-over: the page stays.
    if (!nprecord::handOverAndShowFacsimile(app(), *this, nullptr)) return;
    hide();
}

}  // namespace forms
