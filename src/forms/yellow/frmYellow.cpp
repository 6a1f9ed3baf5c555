// The periodical's certificate: loading, activation (the guard, the header and
// particulars, the half-year months, the restore of the saved set once per
// opening, the remembered auditor, the captions for magazines), closing with
// its save, partial save, clear all, scrolling and the progress step.
#include "forms/yellow/frmYellow.h"

#include <algorithm>

#include "core/clsCtrlAction.h"
#include "core/clsFileTransaction.h"
#include "core/lookup.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/common/closing_save.h"
#include "core/file_keys.h"
#include "forms/common/handover.h"
#include "forms/common/live_values.h"
#include "platform/paths.h"
#include "platform/shipped_text.h"
#include "ui/application.h"

namespace forms {

// Takes the form's controls by name, then ties their events to the handlers. The controls are held
// as members, so the event lambdas can go on using them after the constructor has ended.
frmYellow::frmYellow(ui::Application& app)
    : ui::Form(app, "frmYellow"),
      planBuilt_(buildPlan()),
      txtForCertNum(control<ui::Label>("txtForCertNum")),
      txtEdition(control<ui::Label>("txtEdition")),
      lblCirculationSel(control<ui::Label>("lblCirculationSel")),
      lblSubFrequency(control<ui::Label>("lblSubFrequency")),
      txtPathToIE(control<ui::TextBox>("txtPathToIE")),
      lblCertNum(control<ui::Label>("lblCertNum")),
      lblAuditPeriod(control<ui::Label>("lblAuditPeriod")),
      lblEdition(control<ui::Label>("lblEdition")),
      lblPrintingCentre(control<ui::Label>("lblPrintingCentre")),
      lblFreq(control<ui::Label>("lblFreq")),
      lblPublicationName(control<ui::Label>("lblPublicationName")),
      txtProprietorName(control<ui::TextBox>("txtProprietorName")),
      txtAddress(control<ui::TextBox>("txtAddress")),
      txtEstablished(control<ui::TextBox>("txtEstablished")),
      lblLanguage(control<ui::Label>("lblLanguage")),
      txtPrice(control<ui::TextBox>("txtPrice")),
      lblPublishedFrom(control<ui::Label>("lblPublishedFrom")),
      lblPrintedAt(control<ui::Label>("lblPrintedAt")),
      txtAreaPrintedAt(control<ui::TextBox>("txtAreaPrintedAt")),
      txtAreaPrintedAt1(control<ui::TextBox>("txtAreaPrintedAt1")),
      cmbPrinterName(control<ui::ComboBox>("cmbPrinterName")),
      txtPrinterAdd(control<ui::Label>("txtPrinterAdd")),
      lblAddAud(control<ui::Label>("lblAddAud")),
      lblCityAud(control<ui::Label>("lblCityAud")),
      txtPublRemark(control<ui::TextBox>("txtPublRemark")),
      txtCycle1(array<ui::TextBox>("txtCycle1")),
      txtCycle2(array<ui::TextBox>("txtCycle2")),
      txtNumPubDays1(array<ui::TextBox>("txtNumPubDays1")),
      txtNumPubDays2(array<ui::TextBox>("txtNumPubDays2")),
      txtAvgNetPdSales(array<ui::TextBox>("txtAvgNetPdSales")),
      txtAvgNetPdSales2(array<ui::TextBox>("txtAvgNetPdSales2")),
      lblNetMonth1(array<ui::Label>("lblNetMonth1")),
      lblNetMonth2(array<ui::Label>("lblNetMonth2")),
      cmdCalcAvgPeriod(control<ui::CommandButton>("cmdCalcAvgPeriod")),
      txtAvgforPeriod(control<ui::Label>("txtAvgforPeriod")),
      txtDirectSub(control<ui::TextBox>("txtDirectSub")),
      txtSubThruAgents(control<ui::TextBox>("txtSubThruAgents")),
      txtCommision(control<ui::TextBox>("txtCommision")),
      cmdAdd(control<ui::CommandButton>("cmdAdd")),
      cmdDelete(control<ui::CommandButton>("cmdDelete")),
      MSFlexGrid1(control<ui::Grid>("MSFlexGrid1")),
      txtTotSubCopy(control<ui::Label>("txtTotSubCopy")),
      txtJointDirectSub(control<ui::TextBox>("txtJointDirectSub")),
      txtJointSubThruAgents(control<ui::TextBox>("txtJointSubThruAgents")),
      txtJointCommission(control<ui::TextBox>("txtJointCommission")),
      cmdJointAdd(control<ui::CommandButton>("cmdJointAdd")),
      cmdJointDelete(control<ui::CommandButton>("cmdJointDelete")),
      MSFlexGrid3(control<ui::Grid>("MSFlexGrid3")),
      txtTotJointSubCopy(control<ui::Label>("txtTotJointSubCopy")),
      txtInstDirectSub(control<ui::TextBox>("txtInstDirectSub")),
      txtInstSubThruAgents(control<ui::TextBox>("txtInstSubThruAgents")),
      txtInstCommission(control<ui::TextBox>("txtInstCommission")),
      cmdInstAdd(control<ui::CommandButton>("cmdInstAdd")),
      cmdInstDelete(control<ui::CommandButton>("cmdInstDelete")),
      MSFlexGrid6(control<ui::Grid>("MSFlexGrid6")),
      txtTotInstSubCopy(control<ui::Label>("txtTotInstSubCopy")),
      MSFlexGrid4(control<ui::Grid>("MSFlexGrid4")),
      txtNumOfAgCopies(control<ui::TextBox>("txtNumOfAgCopies")),
      txtSalesPerc(control<ui::TextBox>("txtSalesPerc")),
      cmdAddSalesAg(control<ui::CommandButton>("cmdAddSalesAg")),
      cmdDelAg(control<ui::CommandButton>("cmdDelAg")),
      MSFlexGrid2(control<ui::Grid>("MSFlexGrid2")),
      txtTotSalesThruAgents(control<ui::Label>("txtTotSalesThruAgents")),
      MSFlexGrid5(control<ui::Grid>("MSFlexGrid5")),
      txtTotComboSalesThruAgents(control<ui::TextBox>("txtTotComboSalesThruAgents")),
      txtAvgTradeTerms(control<ui::Label>("txtAvgTradeTerms")),
      cmdCalculate(control<ui::CommandButton>("cmdCalculate")),
      MSFlexGrid12(control<ui::Grid>("MSFlexGrid12")),
      lblIS(control<ui::Label>("lblIS")),
      lblISTotal(control<ui::Label>("lblISTotal")),
      txtISTotal(control<ui::Label>("txtISTotal")),
      txtSingleCopySub(control<ui::TextBox>("txtSingleCopySub")),
      txtJointSubCopy(control<ui::TextBox>("txtJointSubCopy")),
      txtInsSub(control<ui::TextBox>("txtInsSub")),
      txtSingleCopySales(control<ui::TextBox>("txtSingleCopySales")),
      txtComboSaleCopies(control<ui::TextBox>("txtComboSaleCopies")),
      txtInsSaleCopies(control<ui::TextBox>("txtInsSaleCopies")),
      txtISNetTotal(control<ui::Label>("txtISNetTotal")),
      lblISNetPaid(control<ui::Label>("lblISNetPaid")),
      txtTradeTermsAvgNo(control<ui::TextBox>("txtTradeTermsAvgNo")),
      chkResponsibilityStatement(control<ui::CheckBox>("chkResponsibilityStatement")),
      cmdPartialSave(control<ui::CommandButton>("cmdPartialSave")),
      cmdSubmit(control<ui::CommandButton>("cmdSubmit")),
      cmdClearAll(control<ui::CommandButton>("cmdClearAll")),
      Picture1(control<ui::PictureBox>("Picture1")),
      Command1(control<ui::CommandButton>("Command1")),
      Command2(control<ui::CommandButton>("Command2")),
      Command3(control<ui::CommandButton>("Command3")),
      Command4(control<ui::CommandButton>("Command4")),
      logoImg(control<ui::Image>("logoImg")),
      lblMesg(control<ui::Label>("lblMesg")),
      ProgressBar1(control<ui::ProgressBar>("ProgressBar1")),
      Timer1(control<ui::Timer>("Timer1")),
      txt10A1(control<ui::TextBox>("txt10A1")),
      txtJointSubAvgCopies(control<ui::TextBox>("txtJointSubAvgCopies")),
      Command8(control<ui::CommandButton>("Command8")),
      Command7(control<ui::CommandButton>("Command7")),
      txtTotJointSub1(control<ui::Label>("txtTotJointSub1")),
      txtGenSubsc(control<ui::TextBox>("txtGenSubsc")),
      txtSchSubsc(control<ui::TextBox>("txtSchSubsc")),
      txtInsSubsc(control<ui::TextBox>("txtInsSubsc")),
      txtSSOthersVal1(control<ui::TextBox>("txtSSOthersVal1")),
      txtSSOthersVal2(control<ui::TextBox>("txtSSOthersVal2")),
      txtSSOthersVal3(control<ui::TextBox>("txtSSOthersVal3")),
      txtSSMisc(control<ui::TextBox>("txtSSMisc")),
      txtSSTotal(control<ui::Label>("txtSSTotal")),
      txtSSNil(control<ui::TextBox>("txtSSNil")),
      txtSSUpto50Percent(control<ui::TextBox>("txtSSUpto50Percent")),
      txtSSUpto90Percent(control<ui::TextBox>("txtSSUpto90Percent")),
      txtSSTotal2(control<ui::Label>("txtSSTotal2")),
      txtComboCopies(control<ui::TextBox>("txtComboCopies")),
      txtComboSalesPerc(control<ui::TextBox>("txtComboSalesPerc")),
      Command10(control<ui::CommandButton>("Command10")),
      Command9(control<ui::CommandButton>("Command9")),
      txt12Combo1(control<ui::TextBox>("txt12Combo1")),
      txt12Combo2(control<ui::TextBox>("txt12Combo2")),
      txt12Combo3(control<ui::TextBox>("txt12Combo3")),
      Command12(control<ui::CommandButton>("Command12")),
      Command11(control<ui::CommandButton>("Command11")),
      txtTotal12(control<ui::Label>("txtTotal12")),
      txtAirlines(control<ui::TextBox>("txtAirlines")),
      txtBodyCorporates(control<ui::TextBox>("txtBodyCorporates")),
      txtEducationalInstitutions(control<ui::TextBox>("txtEducationalInstitutions")),
      txtHotels(control<ui::TextBox>("txtHotels")),
      txtLibraries(control<ui::TextBox>("txtLibraries")),
      txtISOthersVal1(control<ui::TextBox>("txtISOthersVal1")),
      txtISOthersVal2(control<ui::TextBox>("txtISOthersVal2")),
      txtISOthersVal3(control<ui::TextBox>("txtISOthersVal3")),
      txtISMisc(control<ui::TextBox>("txtISMisc")),
      txtFreeCopiesAvgNo(control<ui::TextBox>("txtFreeCopiesAvgNo")),
      txtISAvgNo(control<ui::TextBox>("txtISAvgNo")),
      txtAreaResponsibilityStatement(control<ui::TextBox>("txtAreaResponsibilityStatement")) {
    setCaption("Yellow Form");
    setBackColor(ui::colors::LightYellow);
    setWindowState(ui::WindowState::Maximized);
    // Form_KeyDown scrolls the form from the keyboard, so it has to see a key even while one of
    // the many boxes has the focus.
    setKeyPreview(true);
    setScrollsPanels(true);
    move(0, 0, 10200, 11000);

    Load = [this] { Form_Load(); };
    // Form_Activate can run again for a form already open. It tells a new opening from a mere
    // return by openedBase_, so nothing may be added there that assumes a single run.
    common::openBeforeShown(*this, [this] { Form_Activate(); });
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };

    cmdPartialSave.Click = [this] { cmdPartialSave_Click(); };
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    cmdClearAll.Click = [this] { cmdClearAll_Click(); };
    // Inside the constructor the plain name app is its parameter, which these lambdas do not
    // capture; this->app() reaches the form's own method when the click comes. The helper object
    // lives for one call, so no scroll state is kept in it.
    Command1.Click = [this] { core::clsCtrlAction(this->app()).Scroll(*this, 38, 1, 500); };
    Command2.Click = [this] { core::clsCtrlAction(this->app()).Scroll(*this, 40, 1, -55000); };
    Command3.Click = [this] { core::clsCtrlAction(this->app()).HScroll(*this, 38, 1, 500); };
    Command4.Click = [this] { core::clsCtrlAction(this->app()).HScroll(*this, 40, 1, 800); };
    Timer1.TimerEvent = [this] { Timer1_Timer(); };

    // Items 9 and 11A.
    cmdAdd.Click = [this] { addLine(Section::A9); };
    cmdJointAdd.Click = [this] { addLine(Section::B9); };
    cmdInstAdd.Click = [this] { addLine(Section::C9); };
    cmdAddSalesAg.Click = [this] { addLine(Section::A11); };
    cmdDelete.Click = [this] { deleteLine(Section::A9); };
    cmdJointDelete.Click = [this] { deleteLine(Section::B9); };
    cmdInstDelete.Click = [this] { deleteLine(Section::C9); };
    cmdDelAg.Click = [this] { deleteLine(Section::A11); };
    txtDirectSub.LostFocus = [this] { directSubLeft(txtDirectSub, Section::A9); };
    txtInstDirectSub.LostFocus = [this] { directSubLeft(txtInstDirectSub, Section::C9); };

    // Items 7 and 8.
    for (int half = 1; half <= 2; ++half) {
        auto& days = half == 1 ? txtNumPubDays1 : txtNumPubDays2;
        for (int i = 0; i < static_cast<int>(days.size()); ++i) {
            ui::TextBox* box = days[static_cast<size_t>(i)];
            // bindZeroFigure sets the box's GotFocus and registers "0" as its fill, while
            // LostFocus is set by the caller. A later assignment to GotFocus would replace the
            // handler that empties the zero on entry.
            bindZeroFigure(*box);
            // The half and the index are captured by value, since both loop variables are gone by
            // the time the event fires. The third box of the second half, for instance, calls
            // daysLostFocus(2, 2).
            box->LostFocus = [this, half, i] { daysLostFocus(half, i); };
        }
    }

    // Item 11C and the trade terms.
    cmdCalculate.Click = [this] { CalcAvgTradeTerms(); };
    txtCommision.LostFocus = [this] { capTradeTerm(txtCommision); };
    txtSalesPerc.LostFocus = [this] { capTradeTerm(txtSalesPerc); };
    // This box holds copies and not a commission, so it gets the plain figure check where its
    // neighbours go through capTradeTerm.
    txtSubThruAgents.LostFocus = [this] { core::clsCtrlAction(this->app()).CheckTextBoxVal(txtSubThruAgents); };
    bindZeroFigure(txtTradeTermsAvgNo);
    txtTradeTermsAvgNo.LostFocus = [this] { txtTradeTermsAvgNo_LostFocus(); };
    txtJointCommission.LostFocus = [this] { capTradeTerm(txtJointCommission); };
    txtInstCommission.LostFocus = [this] { capTradeTerm(txtInstCommission); };
    txtComboSalesPerc.LostFocus = [this] { txtComboSalesPerc_LostFocus(); };

    // Items 2 to 4.
    txtEstablished.LostFocus = [this] { txtEstablished_LostFocus(); };
    cmbPrinterName.GotFocus = [this] { cmbPrinterName_GotFocus(); };
    cmbPrinterName.Validate = [this](bool& cancel) { cmbPrinterName_Validate(cancel); };

    // Items 6 and 8.
    for (int half = 1; half <= 2; ++half) {
        auto& sales = half == 1 ? txtCycle1 : txtCycle2;
        for (int i = 0; i < static_cast<int>(sales.size()); ++i) {
            ui::TextBox* box = sales[static_cast<size_t>(i)];
            bindZeroFigure(*box);
            box->LostFocus = [this, half, i] { salesLostFocus(half, i); };
        }
        // The average boxes are not bound as zero figures: one left empty is not registered for a
        // "0". Leaving one of them works out the averages again, whichever half it belongs to.
        for (ui::TextBox* box : half == 1 ? txtAvgNetPdSales : txtAvgNetPdSales2)
            box->LostFocus = [this] { CalcAverages(); };
    }
    cmdCalcAvgPeriod.Click = [this] { cmdCalcAvgPeriod_Click(); };

    // Items 9B, 10, 11B and 12.
    txtJointDirectSub.LostFocus = [this] { directSubLeft(txtJointDirectSub, Section::B9); };
    Command8.Click = [this] { Command8_Click(); };
    Command10.Click = [this] { Command10_Click(); };
    Command12.Click = [this] { Command12_Click(); };
    Command7.Click = [this] { deleteOfferLine(OfferGrid::A10); };
    Command9.Click = [this] { deleteOfferLine(OfferGrid::B11); };
    Command11.Click = [this] { deleteOfferLine(OfferGrid::Twelve); };
    // The braced list lasts only for the loop, but its elements are addresses of controls held by
    // the form. Each lambda copies such an address, so it stays good after the list is gone.
    for (ui::TextBox* box : {&txtGenSubsc, &txtSchSubsc, &txtInsSubsc, &txtSSOthersVal1, &txtSSOthersVal2,
                             &txtSSOthersVal3, &txtSSMisc}) {
        bindZeroFigure(*box);
        box->LostFocus = [this, box] { categoryLostFocus(*box); };
    }
    // The inducement boxes are bound apart from the category boxes above, because leaving them
    // runs a different handler.
    for (ui::TextBox* box : {&txtSSNil, &txtSSUpto50Percent, &txtSSUpto90Percent}) {
        bindZeroFigure(*box);
        box->LostFocus = [this, box] { inducementLostFocus(*box); };
    }

    // Items 13 to 18.
    for (ui::TextBox* box : {&txtAirlines, &txtBodyCorporates, &txtEducationalInstitutions, &txtHotels, &txtLibraries,
                             &txtISOthersVal1, &txtISOthersVal2, &txtISOthersVal3, &txtISMisc}) {
        bindZeroFigure(*box);
        box->LostFocus = [this, box] { institutionalLostFocus(*box); };
    }
    // These two figures stand outside net paid sales, so they have their own handler and do not go
    // through the institutional one.
    for (ui::TextBox* box : {&txtFreeCopiesAvgNo, &txtISAvgNo}) {
        bindZeroFigure(*box);
        box->LostFocus = [this, box] { outsideNetPaidLostFocus(*box); };
    }
    // The institutional total is a label, so the member cannot type into it. Hanging the summary
    // on its Change lets the summary follow whenever the code gives the label a new total, without
    // each handler having to call it.
    txtISTotal.Change = [this] { summaryTotal(); };

    // Every change the member makes counts, so closing asks: what is typed into
    // a box, the auditor chosen, the check box; put back, it is none. The
    // form's own fills do not.
    chkResponsibilityStatement.Click = [this] { chkResponsibilityStatement_Click(); };
    unsaved_.watchEdits(*this);
}

// The key is built from the captions as they stand at the moment of the call, so it is right only
// once the header has been filled. Change one of the six, such as the edition, and the key names
// another return.
std::string frmYellow::FileKey() const {
    return core::yellowKey(lblCertNum.caption(), lblAuditPeriod.caption(), lblEdition.caption(),
                             lblPrintingCentre.caption(), lblFreq.caption(), lblCirculationSel.caption());
}

// Restoring, saving and clearing all take their base from here, which is what makes them work on
// the same set. Changing how it is put together would leave sets already saved under the old name
// unfound.
std::string frmYellow::PartialSaveBase() const { return app().inputFolder() + FileKey() + "frmYellow"; }

void frmYellow::Form_Load() {
    // While this guard lives, what the code writes into the boxes is not taken for the member's
    // typing. It covers the whole method and ends with it.
    const common::UnsavedWork::Quiet own(unsaved_);
    // These five grids share the two columns of copies and commission. MSFlexGrid4 and
    // MSFlexGrid12 hold offers sold along with something else, so their headings are set
    // separately below.
    for (ui::Grid* g : {&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3, &MSFlexGrid5, &MSFlexGrid6}) {
        g->setTextMatrix(0, 0, "Copies");
        g->setTextMatrix(0, 1, "Commission");
        g->setColWidth(0, 2000);
        g->setColWidth(1, 1500);
    }
    MSFlexGrid4.setTextMatrix(0, 0, "Along With");
    MSFlexGrid4.setColWidth(0, 2800);
    MSFlexGrid4.setTextMatrix(0, 1, "Average Copies");
    MSFlexGrid4.setColWidth(1, 1500);
    MSFlexGrid12.setTextMatrix(0, 0, "Along With");
    MSFlexGrid12.setColWidth(0, 2500);
    MSFlexGrid12.setTextMatrix(0, 1, "Average Copies");
    MSFlexGrid12.setColWidth(1, 1500);
    MSFlexGrid12.setTextMatrix(0, 2, "Combo Price");
    MSFlexGrid12.setColWidth(2, 1500);
    // Both totals start from a readable figure, not from an empty caption, before the first line
    // is added.
    txtTotSubCopy.setCaption("0");
    txtTotSalesThruAgents.setCaption("0");

    // The logo stands in the heading panel, 200 twips below the panel's own top.
    auto& heading = control<ui::Frame>("Frame1", 0);
    logoImg.setContainer(&heading);
    logoImg.setLeft(heading.designLeft());
    logoImg.setTop(heading.designTop() + 200);
    logoImg.setPicture(platform::join(app().inputFolder(), "vlmlogo1.gif"));

    // The approved auditors, "Company - City", after the prompt.
    showApprovedAuditors(lblAddAud.caption(), lblCityAud.caption());
    // Needs at least seven boxes in the array. The "0" is the form's own fill, written under the
    // guard above.
    txtCycle1[6]->setText("0");
    // Comes after the last fill, so a form that has only been loaded does not count as changed.
    unsaved_.forget();
}

void frmYellow::Form_Activate() {
    // The certificate number is what the launcher hands over, so an empty one means that no return
    // has been chosen and there is no key to work with.
    if (txtForCertNum.caption().empty()) {
        // Opened without the launcher: the member goes through the certificate dialog.
        ui::Form* dialog = app().formByName("frmAcceptVals");
        // The dialog is told which form to call before this one is unloaded, and it is shown last.
        // Where no such form is found, this one simply closes.
        if (dialog) common::handOver(*dialog, "txtFormToCall", "frmYellow");
        unload();
        if (dialog) dialog->show();
        return;
    }
    // From here on the header, the member's particulars and the restored set are filled in by the
    // code, and none of that may count as unsaved typing.
    const common::UnsavedWork::Quiet own(unsaved_);

    // The header is copied before the base is worked out, because FileKey reads these labels and
    // not the launcher's fields. Moved below it, the key would still be that of the return shown
    // before.
    lblCertNum.setCaption(txtForCertNum.caption());
    lblEdition.setCaption(txtEdition.caption());
    // The current period, as the certificate's returns are kept under it.
    lblAuditPeriod.setCaption(core::keptPeriod(app().inputFolder(), lblCertNum.caption(),
                                  core::fieldOfRow(app(), app().inputFolder() + "volume.txt", "description", core::LastRow)));
    // A return is opened when the form first shows it or when the launcher hands
    // over another one: only then are the particulars read and the saved set
    // restored, never over what the member typed since.
    const std::string base = PartialSaveBase();
    // Coming back to the same return gives the same base, so the typed figures are left alone. If
    // the launcher has handed over another edition, the key differs and the form opens afresh.
    const bool opening = base != openedBase_;
    // Runs ahead of the restore on purpose: a saved address, proprietor or year of establishment
    // then replaces the list's value. The publication's name and language are among the live
    // values, so for them the list wins.
    if (opening) fillFromMemberList();
    // These two repeat the header in the particulars. They are set before the live values are
    // taken, so a restored set cannot leave them showing an older edition or centre.
    lblPublishedFrom.setCaption(lblEdition.caption());
    lblPrintedAt.setCaption(lblPrintingCentre.caption());
    // Needs the audit period just set above, and the frequency, to know which months are open.
    setHalfYearMonths();
    if (opening) {
        // What the launcher handed over for this opening and what the member
        // list gives now stand over what the set saved: the header, the
        // browser path, the magazine mark, the publication's name and
        // language. A folder that another copy keeps busy restores nothing
        // (its box has been shown) and closes the form: the next opening
        // restores the set.
        const common::LiveValues live{&txtForCertNum,     &txtEdition,         &lblCirculationSel, &lblSubFrequency,
                                      &txtPathToIE,       &lblCertNum,         &lblAuditPeriod,    &lblEdition,
                                      &lblPrintingCentre, &lblFreq,            &lblPublicationName, &lblLanguage,
                                      &lblPublishedFrom,  &lblPrintedAt};
        // The live values have to be taken before this call, since the restore may overwrite the
        // very controls they were read from.
        const common::Restore restored = common::restorePartialSet(*this, unsaved_, base);
        if (restored == common::Restore::Closed) return;
        // Putting back is needed only where a set was in fact laid over the form; otherwise the
        // controls still hold the live values.
        if (restored == common::Restore::Restored) live.putBack();
        // Set only after the restore has got through. The early return above leaves the old value,
        // so the next activation counts as an opening again.
        openedBase_ = base;
        // The approved auditors as apraudit.txt holds them now, the saved
        // choice where it still is.
        showApprovedAuditors(lblAddAud.caption(), lblCityAud.caption());
        // What was just restored is already in the saved set, so the form starts out with nothing
        // to ask about on closing.
        unsaved_.forget();
    }
    // Runs on every activation that gets this far and after the restore, so the captions follow
    // the magazine mark handed over now and not texts kept in an older set.
    setMagazineCaptions();
}

// Fills the publication's particulars from the certificate's row in the member list. The boxes are
// overwritten without a look at what they hold, so it may run only when a return is being opened.
void frmYellow::fillFromMemberList() {
    const std::string file = app().inputFolder() + "validmem.txt";
    const std::int32_t row = core::certificateRow(app(), file, txtForCertNum.caption());
    if (row == 0) return;  // not a member: nothing to fill in
    // The values come back in the order the names are asked for, and the indexes 0 to 4 below rely
    // on it. A name added in the middle would shift the ones after it.
    const auto fields = core::fieldsOfRow(app(), file, {"PubName", "Estd", "Proprietor", "Address", "Language"}, row);
    const core::clsCtrlAction ctrl(app());
    lblPublicationName.setCaption(fields[0]);
    txtEstablished.setText(fields[1]);
    // The list writes a comma inside a proprietor's name or an address as an underscore, so "12_
    // Main Road" is shown as "12, Main Road".
    txtProprietorName.setText(ctrl.ReplaceStr(fields[2], "_", ","));
    txtAddress.setText(ctrl.ReplaceStr(fields[3], "_", ","));
    lblLanguage.setCaption(fields[4]);
}

// Opens or closes the sales, publishing days and averages of a half-year together, so that a month
// cannot take one figure without the others. A period beginning with neither "Jul" nor "Jan"
// leaves the boxes as they are, unless the frequency is annual.
void frmYellow::setHalfYearMonths() {
    auto setHalf = [](std::vector<ui::TextBox*>& sales, std::vector<ui::TextBox*>& days,
                      std::vector<ui::TextBox*>& averages, bool enabled) {
        for (auto* v : {&sales, &days, &averages})
            for (ui::TextBox* box : *v) box->setEnabled(enabled);
    };
    // Tested first, because an annual return covers both halves whatever month its period starts
    // with.
    if (core::sameValue(lblFreq.caption(), "Annual")) {
        setHalf(txtCycle1, txtNumPubDays1, txtAvgNetPdSales, true);
        setHalf(txtCycle2, txtNumPubDays2, txtAvgNetPdSales2, true);
    } else if (core::equalsNoCase(platform::trimField(lblAuditPeriod.caption()).substr(0, 3), "Jul")) {
        // A period starting in July concerns the second half, so the boxes of the first are
        // closed. The test takes the first three letters after trimming and ignores case, so " jul
        // - Dec" matches too.
        setHalf(txtCycle1, txtNumPubDays1, txtAvgNetPdSales, false);
    } else if (core::equalsNoCase(platform::trimField(lblAuditPeriod.caption()).substr(0, 3), "Jan")) {
        setHalf(txtCycle2, txtNumPubDays2, txtAvgNetPdSales2, false);
    }
}

// The mark comes from the launcher in lblSubFrequency, which is among the live values, so a saved
// set does not decide whether this is a magazine.
bool frmYellow::isMagazine() const { return core::sameValue(lblSubFrequency.caption(), "MAZ"); }

void frmYellow::setMagazineCaptions() {
    const bool magazine = isMagazine();
    // A magazine reads "Upto 25%" in item 13 and "above 25%" in item 16, any other publication 10
    // in both. One variable feeds the two captions so that the limit of one is the floor of the
    // other.
    const std::string upTo = magazine ? "25" : "10";
    lblIS.setCaption("13. INSTITUTIONAL SALES : Copies (Upto " + upTo +
                     "% of Net Paid Sales) distributed to organisations not connected with newspaper distributionn "
                     "trade, at Trade Terms not exceeding the maximum rate prescribed for distributing trade.");
    // The conditional yields a plain character pointer, which cannot be joined to a literal with
    // +. Wrapping it in std::string makes this a string concatenation.
    lblISTotal.setCaption("Total Institutional Sales (Upto " + std::string(magazine ? "20" : "10") +
                          "% of Net Paid Sales) (12a+12b+12c..+12f) ");
    lblISNetPaid.setCaption("16. Institutional Sales (above " + upTo + "% of Net Paid Sales)");
}

void frmYellow::Form_KeyDown(int& keyCode, int shift) {
    core::clsCtrlAction(app()).ScrollKeys(*this, keyCode, shift, -3500);
}

// Saves without a question or a success message of its own. On false the work still counts as
// unsaved, so the caller must not go on as if it had been kept.
bool frmYellow::saveHeldWork() {
    if (!common::savePartialSet(*this, PartialSaveBase())) return false;
    unsaved_.forget();
    return true;
}

void frmYellow::cmdPartialSave_Click() {
    // Cancel leaves before anything is worked out or written, so the form stays exactly as it was.
    if (app().msgBox("Do You really want to save the form partially?", ui::Buttons::OKCancel, ui::Icon::None,
                     std::string("Partial Save")) == ui::Answer::Cancel)
        return;
    // Worked out before the set is written, so that the average trade terms saved belong to the
    // figures saved with them.
    CalcAvgTradeTerms(true);
    // A failure has been reported; no success message, and the form stays unsaved.
    if (!common::savePartialSet(*this, PartialSaveBase())) return;
    app().msgBox("Partial Save completed", ui::Buttons::OK, ui::Icon::Information, std::string("Partial save"));
    // Reached only after a successful write. Forgetting any earlier would let the member close the
    // form and lose figures that were never stored.
    unsaved_.forget();
}

// Passes the base of the return now shown, so the clearing concerns this return's set and not that
// of another certificate or period.
void frmYellow::cmdClearAll_Click() { common::clearAll(*this, unsaved_, PartialSaveBase()); }

// On entry a box showing the form's own zero is emptied, so the member can type without deleting
// it first. A box with 12 in it is left alone.
void frmYellow::zeroEmptiedOnEntry(ui::TextBox& box) {
    // settingBack_ marks a box that is being given the focus again by the code. Its text is then
    // kept for this one entry, and the mark is cleared so that the next entry behaves as usual.
    if (settingBack_ == &box) {
        settingBack_ = nullptr;
        return;
    }
    if (core::valueOf(box.text()) == 0) unsaved_.emptyOwnFill(box);
}

// The counterpart of the emptying on entry: a box left empty gets its registered fill again, which
// for boxes bound below is "0".
void frmYellow::zeroWhenEmpty(ui::TextBox& box) { unsaved_.fillIfEmpty(box); }

// The handler keeps a reference to the box, so only a control that lives as long as its own events
// may be passed. LostFocus is left to the caller, since what follows a figure differs from item to
// item.
void frmYellow::bindZeroFigure(ui::TextBox& box) {
    box.GotFocus = [this, &box] { zeroEmptiedOnEntry(box); };
    unsaved_.fillsWhenEmpty(box, "0");
}

void frmYellow::Timer1_Timer() {
    // The bar never goes past its maximum.
    ProgressBar1.setValue(std::min(ProgressBar1.value() + 10, ProgressBar1.max()));
    // With a start of 0 and a maximum of 100 the bar shows 10, 20, 30 and 40, and the fifth tick
    // reaches 50 and jumps straight to 100. The jump depends on hitting 50 exactly, so a start of
    // 5 would climb by tens to the end.
    if (ProgressBar1.value() == 50) ProgressBar1.setValue(std::min(ProgressBar1.value() + 50, ProgressBar1.max()));
    // The timer switches itself off once the bar is full; otherwise it would go on firing with
    // nothing left to move.
    if (ProgressBar1.max() <= ProgressBar1.value()) Timer1.setEnabled(false);
}

}  // namespace forms
