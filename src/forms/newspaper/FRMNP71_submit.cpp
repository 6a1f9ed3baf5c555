// Submit on page 7-1, for the average circulation: the question, the page's
// rows saved, the printable certificate, the record for the organisation and
// the PDF copy written as one unit, the completion message and the hand-over
// of the header to the newspaper's closing forms.
#include "core/clsFileTransaction.h"
#include "forms/common/documents.h"
#include "forms/common/row_waiting.h"
#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/FRMNP71.h"
#include "forms/newspaper/np_print.h"
#include "forms/newspaper/np_record.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

void FRMNP71::pb_submit_Click() {
    // A row typed above a list of any page and not added is in no document:
    // nothing is asked or written until it is added or its boxes emptied (a
    // row Add would refuse is told what it lacks). Its page comes up in place
    // of this one, as Back and Next show pages.
    if (const common::RowWaiting waiting = page1().rowWaitingOnLaterPages()) {
        if (ui::Form& page = waiting.box->form(); &page != this) {
            page.show();
            hide();
        }
        if (common::stopsForRowNotAdded(waiting)) return;
    }
    // The auditor page 1 names is one apraudit.txt approves as it stands now,
    // its address (shown on page 1 and printed) and its code (sent) read
    // together from the file now: one the organisation has since dropped is
    // asked for again on page 1, which comes up in place of this one, and
    // nothing is asked or written.
    FRMNP1& one = page1();
    if (!one.showApprovedAuditorsOfNow()) return;  // apraudit.txt cannot be read: its box has been shown
    if (one.auditorCode().empty()) {
        one.show();
        hide();
        one.approvedAuditorChosen();
        return;
    }
    const ui::Answer answer = app().msgBox("Do you want to SAVE", ui::Buttons::YesNoCancel);
    if (answer == ui::Answer::Cancel) return;  // the page stays as it is, nothing written
    try {
        if (answer == ui::Answer::Yes) {
            Timer1.setEnabled(true);
            Timer1_Timer();  // shows the message and the first step
            if (!SavePage()) throw common::Reported();  // its box shown
            const FRMNP1& one = page1();
            const std::string folder = common::outputFolder(app());
            // The record is built (the master files read) before any document is written.
            const std::string record = nprecord::head(one) +
                                       nprecord::page1Fields(app(), one, common::currentVolume(app())) +
                                       nprecord::laterPageFields(app()) + nprecord::tail();
            // Both documents and the PDF copy are one unit: all of them in place, or
            // every one as it was.
            common::DocumentUnit unit(app());
            unit.stage(platform::join(folder, one.FileKey() + "NPtoPrint" + "yellow.htm"),
                       npprint::printableCertificate(app()));
            unit.stage(platform::join(folder, one.FileKey() + "NP" + "yellow.htm"), record);
            const std::string pdf = PdfPath(folder);
            unit.keep(pdf);
            // The timer stops before the PDF copy, so that no tick goes on behind a
            // box of its writer; the bar shows the work done only once all of it is
            // in place, before the message that says so.
            Timer1.setEnabled(false);
            writePDF(pdf);
            unit.commit();
            ProgressBar1.setValue(ProgressBar1.max());
            lblPercent.setCaption("100%");
            endProgress();
            app().msgBox("Print file saved as " + pdf);
        } else {
            createPDF();
        }
    } catch (const common::Reported&) {
        endProgress();
        return;
    } catch (const platform::FileError& e) {
        endProgress();
        core::reportFileError(app(), e);
        return;
    }
    app().msgBox("Procesing Complete!");
    const std::string path = lblPathToIE.caption();
    // A closing form that kept another return's unsaved work stops the hand-over: the page stays.
    if (!nprecord::handOverAndShowFacsimile(app(), page1(), &path)) return;
    unload();
}

void FRMNP71::endProgress() {
    lblMesg.setVisible(false);
    Timer1.setEnabled(false);
}

}  // namespace forms
