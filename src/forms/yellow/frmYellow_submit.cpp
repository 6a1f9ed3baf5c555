// Submit: the derived boxes brought up to date, the final checks in their
// order (the first failure shows its box, takes the focus to the box to mend
// and ends the attempt), the confirmation, then the printable certificate and
// the record for the organisation, the partial save, the PDF copy, the
// completion message and the hand-over of the header to the annexures.
#include <optional>

#include "core/clsFileTransaction.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/common/approved_auditors.h"
#include "forms/common/documents.h"
#include "forms/common/handover.h"
#include "forms/common/row_waiting.h"
#include "forms/yellow/frmYellow.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

namespace {

double numberOf(const ui::Label& l) { return core::valueOf(l.caption()); }
// The same values, every digit kept: the totals are compared and carried with these.
core::Decimal exact(const ui::Label& l) { return core::Decimal::of(l.caption()); }
core::Decimal exact(const ui::TextBox& b) { return core::Decimal::of(b.text()); }

}  // namespace

void frmYellow::refreshSummaryBoxes() {
    const common::UnsavedWork::Quiet own(unsaved_);
    txtSingleCopySub.setText(exact(txtTotSubCopy).plain());
    txtJointSubCopy.setText(exact(txtTotJointSubCopy).plain());
    txtInsSub.setText(exact(txtTotInstSubCopy).plain());
    txtSingleCopySales.setText(exact(txtTotSalesThruAgents).plain());
    txtComboSaleCopies.setText(exact(txtTotComboSalesThruAgents).plain());
    txtInsSaleCopies.setText(exact(txtISTotal).plain());
}

bool frmYellow::finalChecks() {
    auto refuse = [this](const std::string& text, ui::Icon icon, ui::Control* focus,
                         std::optional<std::string> title = std::nullopt) {
        app().msgBox(text, ui::Buttons::OK, icon, title);
        if (focus) focus->setFocus();
        return false;
    };
    auto box = [this](const char* name) -> ui::TextBox& { return control<ui::TextBox>(name); };

    // 1. Some net paid sales.
    const core::Decimal sales = exact(*txtCycle1[6]) + exact(*txtCycle2[6]);
    if (sales.isZero())
        return refuse("Pls. enter the value for atleast 1 Month for Net Paid Sales!", ui::Icon::None, nullptr);
    // 2. and 3. Items 10B and 10C against 9A + 9B + 9C, a half going to the even neighbour.
    const core::Decimal s = (exact(txtTotSubCopy) + exact(txtTotJointSubCopy) + exact(txtTotInstSubCopy)).roundedToEven();
    if (s != exact(txtSSTotal))
        return refuse("Total of 10 B must match with Total of 9 A + 9 B + 9 C", ui::Icon::Information, &txtGenSubsc);
    if (s != exact(txtSSTotal2))
        return refuse("Total of 10 C must match with Total of 9 A + 9 B + 9 C", ui::Icon::Information, &txtSSNil);
    // 4. and 5. Item 9B against 10A, item 12 against 11B.
    if (exact(txtTotJointSubCopy) != exact(txtTotJointSub1))
        return refuse("Total of 9(B) (" + txtTotJointSubCopy.caption() + ") must match with Total of 10(A) (" +
                          txtTotJointSub1.caption() + ")",
                      ui::Icon::Information, &txtJointSubAvgCopies);
    if (exact(txtTotal12) != exact(txtTotComboSalesThruAgents))
        return refuse("Total of 12 (" + txtTotal12.caption() + ") must match with Total of 11(B) (" +
                          txtTotComboSalesThruAgents.text() + ")",
                      ui::Icon::Information, &txt12Combo2);
    // 6. Item 13 within its share of the period average; the limit itself passes.
    const bool magazine = isMagazine();
    const double factor = magazine ? 0.25 : 0.1;
    if (numberOf(txtISTotal) > numberOf(txtAvgforPeriod) * factor)
        return refuse(std::string("Total Institutional Sales (13a+13b+...13f) can not exceed ") +
                          (magazine ? "25" : "10") + " % (" +
                          RoundHalfUp(core::plainNumber(numberOf(txtAvgforPeriod) * factor)) +
                          ") of average net paid sales",
                      ui::Icon::None, &txtAirlines);
    // 7. The "Others" rows of 10B and 13: a value needs its specification and the other way round.
    struct Others {
        const char *spec, *value, *specMessage, *valueMessage;
    };
    static const char* const SSSpec = "Enter Specification for respective Values Item no. 10B Others";
    static const char* const SSValue = "Enter Values for respective Specification Item no. 10B Others";
    static const char* const ISSpec = "Enter Specification for respective Values Item no. 13 Others";
    static const char* const ISValue = "Enter Values for respective Specification Item no. 13 Others";
    const Others others[] = {
        {"txtSSOthersSp1", "txtSSOthersVal1", SSSpec, SSValue},
        {"txtSSOthersSp2", "txtSSOthersVal2", SSSpec, SSValue},
        {"txtSSOthersSp3", "txtSSOthersVal3", SSSpec, SSValue},
        {"txtISOthersSp1", "txtISOthersVal1", "Enter Specification for respective Values under Item no. 13 Others",
         ISValue},
        {"txtISOthersSp2", "txtISOthersVal2", ISSpec, ISValue},
        {"txtISOthersSp3", "txtISOthersVal3", ISSpec, ISValue},
    };
    for (const Others& o : others) {
        ui::TextBox &spec = box(o.spec), &value = box(o.value);
        const bool noValue = value.text() == "0" || value.text().empty();
        if (!noValue && spec.text().empty()) return refuse(o.specMessage, ui::Icon::Information, &spec);
        if (!spec.text().empty() && noValue) return refuse(o.valueMessage, ui::Icon::Information, &value);
    }
    // 8. The particulars of item 1 and 2, and 9. the auditor.
    const struct {
        ui::TextBox& box;
        const char* message;
    } particulars[] = {{txtProprietorName, "Please enter Proprioter's name"},
                       {txtEstablished, "Please enter Year of Establishment"},
                       {txtPrice, "Please enter the price"}};
    for (const auto& p : particulars)
        if (p.box.text().empty()) return refuse(p.message, ui::Icon::Information, &p.box, "Empty Value");
    // The auditor is one apraudit.txt approves as it stands now: a choice the
    // file no longer holds leaves the prompt, refused as the prompt is.
    keepApprovedAuditorChosen();
    if (cmbPrinterName.text().empty() || core::equalsNoCase(cmbPrinterName.text(), common::kSelectAuditor))
        return refuse("Please select proper printer's name", ui::Icon::Information, &cmbPrinterName,
                      "Printer's Name");
    // 10. Item 9C within 5 % of the item-6 totals; the limit itself passes.
    if (numberOf(txtTotInstSubCopy) > sales.toDouble() * 0.05)
        return refuse("Institutional Sales must be upto 5% of Total Net Paid Sales", ui::Icon::None,
                      &txtInstSubThruAgents);
    return true;
}

// The first box of a line typed above one of the grids and not added, in the
// order of the items; nullptr when none holds what the member typed.
ui::TextBox* frmYellow::lineNotAdded() {
    return common::rowTypedIn(unsaved_, {&txtSubThruAgents, &txtCommision, &txtJointSubThruAgents, &txtJointCommission,
                                         &txtInstSubThruAgents, &txtInstCommission, &txt10A1, &txtJointSubAvgCopies,
                                         &txtNumOfAgCopies, &txtSalesPerc, &txtComboCopies, &txtComboSalesPerc,
                                         &txt12Combo1, &txt12Combo2, &txt12Combo3});
}

void frmYellow::cmdSubmit_Click() {
    // A line typed above a grid and not added is in no document: nothing is
    // asked or written until it is added or its boxes emptied.
    if (common::stopsForRowNotAdded(lineNotAdded())) return;
    // 1. The derived boxes, then 2. the checks in order.
    refreshSummaryBoxes();
    CalcAverages();
    CalcAvgTradeTerms();
    if (!finalChecks()) return;
    // 3. Item 14 and the averages once more, and 4. item 14 against item 8.
    {
        const common::UnsavedWork::Quiet own(unsaved_);
        core::Decimal total;
        for (const ui::TextBox* b : {&txtSingleCopySub, &txtJointSubCopy, &txtInsSub, &txtSingleCopySales,
                                     &txtComboSaleCopies, &txtInsSaleCopies})
            total += exact(*b);
        txtISNetTotal.setCaption(total.plain());
    }
    CalcAvgTradeTerms();
    if (!CalcAverages()) return;
    if (exact(txtISNetTotal) != exact(txtAvgforPeriod)) {
        app().msgBox("The total of summary of average net paid sales under item no 14. does not match average "
                     "circulation for period shown under item no.8",
                     ui::Buttons::OK, ui::Icon::Information, std::string("Not Matching"));
        return;
    }
    // 5. Confirm.
    if (app().msgBox("Do you want to submit the form?\r\nPlease check all the entries before submitting the form",
                     ui::Buttons::YesNo, ui::Icon::None, std::string("Confirm Submit")) != ui::Answer::Yes)
        return;
    // 6. Progress.
    lblMesg.setVisible(true);
    lblMesg.setCaption("Please Wait...Process is going on");
    Timer1.setEnabled(true);
    Timer1_Timer();

    try {
        // 7. and 8. Both HTML documents, built whole before either is written.
        const std::string folder = common::outputFolder(app());
        const std::string base = FileKey() + "frmYellow";
        const std::string record = recordForOrganisation(common::currentVolume(app()), auditorCode_);
        const std::string printable = printableCertificate();
        // Both documents and the PDF copy are one unit: all in place, or every one as it was.
        common::DocumentUnit unit(app());
        // The output folder and the input folder (the set), taken in the one order.
        unit.hold({platform::join(folder, base + "YellowToPrint.htm"), PartialSaveBase()});
        unit.stage(platform::join(folder, base + "YellowToPrint.htm"), printable);
        unit.stage(platform::join(folder, base + "yellow.htm"), record);
        // 9. The partial save, so the certificate reopens as submitted.
        core::clsFileTransaction(app()).DoPartialSave(*this, PartialSaveBase());
        unsaved_.forget();
        // 10. The PDF copy.
        unit.keep(PdfPath(folder));
        createPDF(folder);
        unit.commit();
    } catch (const common::Reported&) {
        endProgress();  // shown; the form stays open, every document as it was
        return;
    } catch (const platform::FileError& e) {
        core::reportFileError(app(), e);
        endProgress();
        return;
    }
    // 11. Done, after every write; the progress has ended before the box.
    endProgress();
    app().msgBox("Processing Complete!");
    // 12. The annexures carry the header on; the facsimile copies order form
    // follows, this return's whatever road was opened since. A form that kept
    // another return's unsaved work stops the hand-over: the form stays.
    const auto handed = handOverToRoad();
    if (!handed) return;
    if (handed->order) handed->order->show();
    unload();
}

// A submission that stopped no longer says it is going on.
void frmYellow::endProgress() {
    lblMesg.setVisible(false);
    ProgressBar1.setVisible(false);
    Timer1.setEnabled(false);
}

std::optional<common::RoadWithOrder> frmYellow::handOverToRoad() {
    // A page left with another return's entry, or the order left with another
    // return's, offers it for saving under that return, then starts afresh.
    const common::ReturnHeader header = common::ReturnHeader::of(*this);
    std::vector<common::Handing> road;
    ui::Form* annexures = app().formByName("frmYellow5");  // missing from a program without the annexures
    if (annexures)
        road.push_back({annexures, header.with("txtPathToIE", txtPathToIE.text())
                                       .with("lblPubName", lblPublicationName.caption())});
    auto handed = common::handOverWithOrder(app(), road, header, lblPublicationName.caption(), false);
    if (handed && annexures) handed->road.front()->hide();
    return handed;
}

}  // namespace forms
