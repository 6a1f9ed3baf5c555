// The auditor's certificate of a newspaper: its saved work restored once per
// opening of a return, the auditor's changes marked and offered for saving on
// closing, scrolling, and Submit with the record, the printable certificate
// and the hand-over to the annexure to the incoming certificate.
#include "forms/closing/frmauditorNP.h"

#include "core/clsCtrlAction.h"
#include "core/clsFileTransaction.h"
#include "forms/closing/auditor_certificate.h"
#include "forms/closing/closing_forms.h"
#include "forms/common/closing_save.h"
#include "forms/common/handover.h"
#include "forms/common/documents.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

frmauditorNP::frmauditorNP(ui::Application& app)
    : ui::Form(app, "frmauditorNP"),
      planBuilt_(buildPlan()),
      lblCertNum(control<ui::Label>("lblCertNum")),
      lblAuditPeriod(control<ui::Label>("lblAuditPeriod")),
      lblEdition(control<ui::Label>("lblEdition")),
      lblPrintingCentre(control<ui::Label>("lblPrintingCentre")),
      lblFreq(control<ui::Label>("lblFreq")),
      lblCirculationSel(control<ui::Label>("lblCirculationSel")),
      lblPubName(control<ui::Label>("lblPubName")),
      txtPathToIE(control<ui::TextBox>("txtPathToIE")),
      txtPublisher(control<ui::TextBox>("txtPublisher")),
      txtWastagePer(control<ui::TextBox>("txtWastagePer")),
      confpublname(control<ui::TextBox>("confpublname")),
      cmdPartialSave(control<ui::CommandButton>("cmdPartialSave")),
      cmdSubmit(control<ui::CommandButton>("cmdSubmit")),
      cmdClearAll(control<ui::CommandButton>("cmdClearAll")),
      Command1(control<ui::CommandButton>("Command1")),
      Command2(control<ui::CommandButton>("Command2")),
      Command3(control<ui::CommandButton>("Command3")),
      Command4(control<ui::CommandButton>("Command4")),
      saved_(*this, [this] { return PartialSaveBase(); }, unsaved_) {
    setCaption("Auditor Certificate");
    setBackColor(ui::colors::LightYellow);
    // Wide enough for the panels and, beside them, the scroll buttons and their
    // note whole with a margin, also beside the window's scroll bar.
    move(0, 0, 13000, 9600);

    // The hand-over fills both names with the publication's for the auditor to confirm or correct.
    saved_.publicationFilledIn({"txtPublisher", "confpublname"});
    // The header arrives after loading: the saved work follows it when the form is shown.
    common::openBeforeShown(*this, [this] { restoreOnOpening(); });
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    setScrollsPanels(true);
    Command1.Click = [this] { core::clsCtrlAction(this->app()).Scroll(*this, 38, 1, -28000); };
    Command2.Click = [this] { core::clsCtrlAction(this->app()).Scroll(*this, 40, 1, -28000); };
    Command3.Click = [this] { core::clsCtrlAction(this->app()).HScroll(*this, 38, 1, 500); };
    Command4.Click = [this] { core::clsCtrlAction(this->app()).HScroll(*this, 40, 1, 500); };

    // What the auditor types marks the form (the hand-over's pre-filled names do not).
    for (ui::TextBox* box : {&txtPublisher, &txtWastagePer, &confpublname, &control<ui::TextBox>("txtagslsiv")})
        unsaved_.watch(*box);
}

std::string frmauditorNP::heldReturnKey() const { return closing::headerKey(*this); }

std::string frmauditorNP::RecordPath() const {
    return app().inputFolder() + closing::headerKey(*this) + "NP" + "auditornp.txt";
}

std::string frmauditorNP::PrintablePath(const std::string& outputFolder) const {
    return platform::join(outputFolder, closing::headerKey(*this) + "auditorcert" + "YellowToPrint.htm");
}

std::string frmauditorNP::PartialSaveBase() const {
    return app().inputFolder() + closing::headerKey(*this) + "frmauditorNP";
}

void frmauditorNP::restoreOnOpening() {
    const std::string key = closing::headerKey(*this);
    if (restoredOnce_ && key == restoredKey_) return;
    if (!restoreSavedWork()) return;
    restoredOnce_ = true;
    restoredKey_ = key;
}

// A folder that another copy keeps busy restores nothing (its box shown) and
// closes the form: the next opening restores the saved work.
bool frmauditorNP::restoreSavedWork() {
    try {
        frmauditorNP_partial_load();
    } catch (const platform::FolderBusy&) {
        unsaved_.closeUnrestored(*this);
        return false;
    }
    saved_.restore();
    if (!app().isLoaded(*this)) return false;
    unsaved_.forget();
    return true;
}

void frmauditorNP::frmauditorNP_partial_load() {
    const std::vector<std::string> f = closing::savedPageRecord(*this, RecordPath(), 5);
    if (!f.empty()) txtWastagePer.setText(f[4]);
}

std::string frmauditorNP::recordLine(const std::string& volume) const {
    return common::quotedRecord({volume, lblCertNum.caption(), lblEdition.caption(), lblPrintingCentre.caption(),
                                 txtWastagePer.text(), txtPublisher.text()});
}

// The set holds every box; the record for the organisation waits for Submit.
bool frmauditorNP::saveWork() {
    if (!saved_.save()) return false;
    unsaved_.forget();
    return true;
}

void frmauditorNP::cmdSubmit_Click() {
    // 1. The wastage is the one entry required.
    if (txtWastagePer.text().empty()) {
        app().msgBox("You cannot leave field Wastage percentage blank.", ui::Buttons::OK, ui::Icon::Information,
                     std::string("Empty Value"));
        txtWastagePer.setFocus();
        return;
    }
    try {
        // 2. The output folder; 3. the auditor confirms.
        const std::string folder = common::outputFolder(app());
        if (app().msgBox("Do you want to submit the form?\r\nPlease check all the enteries before submitting the form",
                         ui::Buttons::YesNo, ui::Icon::None, std::string("Confirm Submit")) != ui::Answer::Yes)
            return;
        // 4. The record and 5. the printable certificate, as one unit.
        common::DocumentUnit unit(app());
        // The input folder and the output folder, taken in the one order.
        unit.hold({RecordPath(), PrintablePath(folder)});
        unit.stage(RecordPath(), recordLine(common::currentVolume(app())));
        unit.stage(PrintablePath(folder), printableCertificate());
        unit.commit();
    } catch (const common::Reported&) {
        return;  // shown; the form stays with its entries
    } catch (const platform::FileError& e) {
        core::reportFileError(app(), e);  // volume.txt has shown its own box
        return;
    }
    // The submitted record is the saved state from now on: an earlier set would
    // bring back entries older than it.
    saved_.discard();
    // 6. The return goes on to the annexure to the incoming certificate.
    if (ui::Form* next = app().formByName("frmYellow3")) {
        ui::Form* annexure = common::handOverReturn(*next, closing::headerHandedOn(*this, false));
        if (!annexure) return;  // it kept an earlier return's work that could not be saved: shown
        if (!common::showRoadForm(*annexure)) return;
    }
    unload();
}

std::string frmauditorNP::printableCertificate() const {
    using common::html;
    closing::CertificateWriter w(*this);
    auto line = [&](const std::string& text) { w.line(text); };

    // 1. and 2. The books and records examined, and whose.
    w.spacer();
    line("<tr><td align=center><font class=fontB><U>BOOKS & RECORDS</U></font></font></td></tr>");
    w.spacer();
    line("<tr><td><p align=justify>");
    line("We  have examined the following books & records maintained by the ");
    line("<font class=fontB>" + html(txtPublisher.text()) + "</font>");
    line("(name of publisher)</td></tr>");
    w.spacer();
    // 3. and 4. The four groups of books, two columns at a time.
    line("<!--- row for books and records starts --->");
    line("<tr><td>");
    line("<table width=100% border=0 cellpadding=1 cellspacing=2>");
    line("<tr>");
    w.bookGroup("A. GENERAL");
    w.bookGroup("B. PAPER, PRINTING & DELIVERY");
    w.bookRows({"chkGeneral", "chkPrintOrders"}, 7);
    w.spacer();
    line("<tr>");
    w.bookGroup("C. AGENTS");
    w.bookGroup("D. SUBSCRIPTION");
    w.bookRows({"chkAgents", "chkSubs"}, 5);
    line("</table></td></tr>");
    w.spacer();
    // 5. Newsprint consumption.
    w.heading("NEWSPRINT CONSUMPTION");
    w.spacer();
    w.newsprintStages();
    // 6. and 7. Distribution.
    w.heading("DISTRIBUTION");
    w.spacer();
    w.heading("i. We have checked :");
    w.itemTable(7);
    w.distributionChecks();
    line("</table></td></tr>");
    w.spacer();
    w.heading("ii. We have adjusted from Qualifying Sales :");
    w.itemTable(4);
    w.item("<tr><td width=20 valign=top>a.&nbsp;</td>", "txtnetpdsa");
    w.item("<tr><td width=20 valign=top>b.&nbsp;</td>", "txtb2");
    w.item("<tr><td width=20 valign=top>c.&nbsp;</td>", "txtaqs3");
    line("</table></td></tr>");
    w.spacer(2);
    // 8. Financial reconciliation.
    w.heading("FINANCIAL RECONCILIATION");
    w.spacer();
    w.heading("We have checked :");
    w.itemTable(22);
    w.financialBlocks();
    // 9. Qualifying sales.
    line("<tr><td valign=top><font class=fontB>e.&nbsp; QUALIFYING SALES (PART A) </td></tr>");
    line("<tr><td>");
    line("<table cellpadding=0 cellspacing=0 border=0>");
    line("<tr><td colspan=2 id=tdSpacer></td></tr>");
    for (const char* box : {"txteq1", "texteq2", "texteq3", "texteq4", "texteq5"}) {
        line("<tr>");
        line("<td><p align=justify>" + html(control<ui::TextBox>(box).text()) + "</td></tr>");
        line("<tr><td colspan=2 id=tdSpacer></td></tr>");
    }
    line("</table>");
    line("</td></tr>");
    w.spacer(3);
    // 10. and 11. Other information, with the closing confirmation.
    w.heading("Other Information ");
    w.spacer();
    w.itemTable(8);
    line("<tr><td valign=top><font class=fontB>1.&nbsp;Principal Agency</td></tr>");
    line("<tr><td>Please provide details of principal agencies (An agent who effects 20%  or  more of  the total "
         "distribution of a publication subject to a minimum of  25,000 copies per printing centre / edition)");
    line("</td></tr>");
    w.spacer();
    line("<tr><td valign=top><font class=fontB>2.&nbsp;Variation in average qualifying sales</td></tr>");
    line("<tr><td>Kindly provide detailed reasoning for variations in qualifying sales (+/- 10% as compared to "
         "previous audit period)<br><br>We confirm that the circulation figures of <b>" +
         html(confpublname.text()) +
         "</b> has  been audited and certified on the basis of Velmora's audit guidelines notified from time to time "
         "specially taking into account provisions of VLM  Notification No. 783 dated 15th November, 2007.");
    line("</td></tr>");
    line("</table></td></tr>");
    line("</table>");
    return w.text();
}

}  // namespace forms
