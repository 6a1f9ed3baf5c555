// Submit on page 7-1, for the average circulation: the question, the page's
// rows saved, the record for the organisation, the PDF copy, the completion
// message and the hand-over of the header to the newspaper's closing forms.
#include "forms/common/documents.h"
#include "forms/common/handover.h"
#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/FRMNP71.h"
#include "forms/newspaper/np_record.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

void FRMNP71::pb_submit_Click() {
    const ui::Answer answer = app().msgBox("Do you want to SAVE", ui::Buttons::YesNoCancel);
    if (answer == ui::Answer::Cancel) return;  // the page stays as it is, nothing written
    try {
        if (answer == ui::Answer::Yes) {
            lblMesg.setVisible(true);
            lblMesg.setCaption("Please Wait...Process is going on");
            Timer1.setEnabled(true);
            Timer1_Timer();
            if (!SavePage()) throw common::Reported();  // its box shown
            const FRMNP1& one = page1();
            const std::string folder = common::outputFolder(app());
            const std::string record = nprecord::head(one) +
                                       nprecord::page1Fields(app(), one, common::currentVolume(app())) +
                                       nprecord::laterPageFields(app()) + nprecord::tail();
            common::writeDocument(app(), platform::join(folder, one.FileKey() + "NP" + "yellow.htm"), record);
        }
        createPDF();
    } catch (const common::Reported&) {
        endProgress();
        return;
    } catch (const platform::FileError& e) {
        if (!e.shown()) app().msgBox(e.message(), ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
        endProgress();
        return;
    }
    app().msgBox("Procesing Complete!");
    handOver();
    if (ui::Form* fax = app().formByName("facsimile")) fax->show();
    for (const char* name : {"frmDistributionCenter", "frmauditorNP"})
        if (ui::Form* f = app().loadedForm(name)) f->hide();
    unload();
}

void FRMNP71::endProgress() {
    lblMesg.setVisible(false);
    Timer1.setEnabled(false);
}

// The return's header to the auditor's certificate and the distribution centres.
void FRMNP71::handOver() {
    const FRMNP1& one = page1();
    const std::string publication = one.lblPublicationName6.caption();
    for (const char* formName : {"frmauditorNP", "frmDistributionCenter"}) {
        ui::Form* next = app().formByName(formName);
        if (!next) continue;
        for (const char* name :
             {"lblAuditPeriod", "lblCertNum", "lblEdition", "lblCirculationSel", "lblFreq", "lblPrintingCentre"})
            common::handOver(*next, name, one.control<ui::Label>(name).caption());
        common::handOver(*next, "txtPathToIE", lblPathToIE.caption());
        common::handOver(*next, "lblPubName", publication);
        if (std::string(formName) == "frmauditorNP") {
            common::handOver(*next, "txtPublisher", publication);
            common::handOver(*next, "confpublname", publication);
        }
    }
}

}  // namespace forms
