// The responsibility statement page: the checks of the figures as they are
// left, the net realisation, Submit and Save Data of a statement, its
// printable page and the way on.
#include "forms/annexures/frmYellow4.h"

#include "core/clsCtrlAction.h"
#include "core/file_keys.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/annexures/annexure_file.h"
#include "forms/annexures/annexure_layout.h"
#include "forms/common/documents.h"
#include "ui/application.h"

namespace forms {

// The order is that of the record: names 0 and 1 are fields 8 and 9, names 2 to 11 are fields 11
// to 20, with the net realisation between them as field 10. fillFromRecord() and
// ResponsibilityStatementRecord() both count on it, so a name moved or added here changes what the
// stored fields mean.
const std::vector<std::string>& frmYellow4::figureBoxNames() {
    static const std::vector<std::string> names = {
        "txtPubCoverPrice",  "txtMaxTradeDis",    "txtGSM",           "txtPageSize",
        "txtWtPerPage",      "txtNoOfPagesPerKg", "txtWasteRatePerKg", "txtWasteRatePerPage",
        "txtMaxPagination",  "txtAvgPagination",  "txtAtMaxPagination", "txtAtAvgPagination",
    };
    return names;
}

// The plan is built ahead of the control lookups. C++ initialises members in the order the class
// declares them, whatever the order written here, so planBuilt_ has to be declared before the
// controls.
frmYellow4::frmYellow4(ui::Application& app)
    : ui::Form(app, "frmYellow4"),
      planBuilt_(buildPlan()),
      lblCertNum(control<ui::Label>("lblCertNum")),
      lblAuditPeriod(control<ui::Label>("lblAuditPeriod")),
      lblEdition(control<ui::Label>("lblEdition")),
      lblPrintingCentre(control<ui::Label>("lblPrintingCentre")),
      lblFreq(control<ui::Label>("lblFreq")),
      lblCirculationSel(control<ui::Label>("lblCirculationSel")),
      lblPubName(control<ui::Label>("lblPubName")),
      txtPathToIE(control<ui::TextBox>("txtPathToIE")),
      txtSrNo(control<ui::TextBox>("txtSrNo")),
      txtPubCoverPrice(control<ui::TextBox>("txtPubCoverPrice")),
      txtMaxTradeDis(control<ui::TextBox>("txtMaxTradeDis")),
      txtNetRealisation(control<ui::Label>("txtNetRealisation")),
      cmdSubmit(control<ui::CommandButton>("cmdSubmit")),
      cmdModify(control<ui::CommandButton>("cmdModify")),
      cmdProceed(control<ui::CommandButton>("cmdProceed")) {
    setCaption("Annexure4");
    setBackColor(ui::colors::LightYellow);
    setWindowState(ui::WindowState::Maximized);
    move(0, 0, 12600, 12000);

    // A page starts as a new entry. saveHeldEntry() looks at which of the two buttons is enabled
    // to choose between appending a record and replacing one, so these states decide more than
    // what can be clicked.
    Load = [this] { cmdModify.setEnabled(false); };
    // The store is made afresh at each click, and its record and page are put together only when
    // the write asks for them, after the new serial number is in txtSrNo.
    cmdSubmit.Click = [this] { annexures::submitEntry(store()); };
    cmdModify.Click = [this] { annexures::saveEntry(store(), true); };
    cmdProceed.Click = [this] { cmdProceed_Click(); };
    annexures::wireScrollButtons(*this);
    for (const auto& name : figureBoxNames()) {
        ui::TextBox& b = box(name);
        // b names the control itself, not the loop variable, so the handler may keep it after the
        // loop for as long as the control lives.
        b.LostFocus = [this, &b] { figure_LostFocus(b); };
    }
    unsaved_.watchEdits(*this);
}

void frmYellow4::figure_LostFocus(ui::TextBox& b) {
    // The check comes first, so the net realisation is worked out from what it leaves in the box.
    // Only the price and the discount enter that sum; the other ten boxes are just checked.
    core::clsCtrlAction(app()).CheckTextBoxVal(b);
    if (&b == &txtPubCoverPrice || &b == &txtMaxTradeDis) netRealisation();
}

void frmYellow4::netRealisation() {
    const double cover = core::valueOf(txtPubCoverPrice.text());
    const double discount = core::valueOf(txtMaxTradeDis.text());
    // The discount is a percentage of the cover price: 2.5 at 33.33 gives 2.5 - 0.83325 = 1.66675,
    // shown as 1.67.
    txtNetRealisation.setCaption(core::plainNumber(annexures::roundCents(cover - discount * cover / 100)));
}

void frmYellow4::fillFromRecord(const annexures::Fields& fields) {
    const auto& names = figureBoxNames();
    // A shorter record leaves the page as it is, since the last box reads fields[20].
    if (fields.size() < 21) return;
    box(names[0]).setText(fields[8]);
    box(names[1]).setText(fields[9]);
    // Shown as the record holds it, not worked out again; it changes only when the price or
    // discount box is next left.
    txtNetRealisation.setCaption(fields[10]);
    // Field 10 is the net realisation, so the boxes after it sit one further on: i = 2 (txtGSM)
    // reads field 11 and i = 11 (txtAtAvgPagination) reads field 20.
    for (size_t i = 2; i < names.size(); ++i) box(names[i]).setText(fields[9 + i]);
}

void frmYellow4::emptyBoxes() {
    for (const auto& name : figureBoxNames()) box(name).setText("");
    // This is a label and not among the figure boxes, so it needs emptying by itself; else the
    // last entry's result would stay beside empty boxes.
    txtNetRealisation.setCaption("");
}

std::vector<std::string> frmYellow4::ResponsibilityStatementRecord() const {
    // Seven header captions come first, which puts txtSrNo at index 7, where entryOf() looks for
    // the serial number. The header order here is not that of annexureKey(). With the ten boxes
    // added below, the record has 11 + 10 = 21 fields, the number store() gives.
    std::vector<std::string> f = {lblCertNum.caption(),        lblPubName.caption(), lblEdition.caption(),
                                  lblAuditPeriod.caption(),    lblPrintingCentre.caption(),
                                  lblFreq.caption(),           lblCirculationSel.caption(),
                                  txtSrNo.text(),              box("txtPubCoverPrice").text(),
                                  box("txtMaxTradeDis").text(), txtNetRealisation.caption()};
    for (size_t i = 2; i < figureBoxNames().size(); ++i) f.push_back(box(figureBoxNames()[i]).text());
    return f;
}

std::string frmYellow4::StatementPage() const {
    using common::html;
    auto v = [this](const char* name) { return html(box(name).text()); };
    std::string page = annexures::pageHead(*this, false);
    auto line = [&page](const std::string& s) { page += s + "\r\n"; };
    line("<!-- main table starts--->");
    line("<table cellspacing=1 cellpadding=1 width=625 border=0>");
    line("<tr>");
    line("<td colspan=3><font class=fontB>Calculation for Responsibility Statement :</font>");
    line("<br>");
    line("Statement to be furnished for each centre individually at different cover prices prevailing at each "
         "centre.");
    line("  </td>");
    line("</tr>");
    line("<tr><td><br></td></tr>");
    line("<tr>");
    line("<td>Cover price of the publication </font></td>");
    line("<td>:</td>");
    line("<td>Rs. &nbsp;" + v("txtPubCoverPrice") + " </td></tr>");
    line("<tr><td height=5></td></tr>");
    line("<tr>");
    line("<td> Maximum trade discount offered to the trade</font></td>");
    line("<td>:</td>");
    line("<td>&nbsp;(" + v("txtMaxTradeDis") + ") %</td>");
    line("</tr>");
    line("<tr><td height=5></td></tr>");
    line("<tr>");
    line("<td> Net realisation (cover price - trade discount)</font></td>");
    line("<td>:</td>");
    // The net realisation is a label, so it is read directly and not through v, which takes the
    // figure boxes.
    line("<td>Rs. " + html(txtNetRealisation.caption()) + "</td>");
    line("</tr>");
    line("<tr><td height=5></td></tr>");
    line("<tr>");
    line("<td> GSM</font></td>");
    line("<td>:</td>");
    line("<td>&nbsp;" + v("txtGSM") + "</td>");
    line("</tr>");
    line("<tr><td height=5></td></tr>");
    line("<tr>");
    const std::pair<const char*, const char*> rows[] = {
        {"<td>Size of the page (sq. cms)</font></td>", "txtPageSize"},
        {"<td>Weight per page (gms) </font></td>", "txtWtPerPage"},
        {"<td>No. of pages per Kg</font></td>", "txtNoOfPagesPerKg"},
        {"<td>Waste  rate per kg.</font></td>", "txtWasteRatePerKg"},
        {"<td>Waste rate  per page </font></td>", "txtWasteRatePerPage"},
        {"<td>Maximum pagination  during the audit period </font></td>", "txtMaxPagination"},
        {"<td>Average pagination during the audit period</font></td>", "txtAvgPagination"},
    };
    for (const auto& [label, name] : rows) {
        line(label);
        line("<td>:</td>");
        line("<td>&nbsp;" + v(name) + "</td></tr>");
        line("<tr><td height=5></td></tr>");
        // Each pass opens the row of the next one: the "<tr>" before the table of rows serves the
        // first label, and the one from the last pass serves the waste price row below.
        line("<tr>");
    }
    line("<td valign=top>Per issue waste price <br>(waste rate per page x no. of pages)</font></td>");
    line("<td valign=top>:</td>");
    line("<td valign=top>&nbsp;At maximum pagination : " + v("txtAtMaxPagination") +
         "<br>&nbsp;At average pagination &nbsp;&nbsp;: " + v("txtAtAvgPagination") + "</td></tr>");
    line("<tr><td height=15></td></tr>");
    line("    <tr>");
    line("<td colspan=3>On basis of the above calculations, you are requested to list out the number of issues "
         "alongwith respective dates and page levels where the net realisation price was lower than its value in "
         "waste.");
    line("</td></tr>");
    line("<!-- main table ends--->");
    line("</table>");
    line("<br><Br><Br><Br>");
    line("<table width=625 border=0>");
    line("<tr><td align=center><table width=600><tr><td width=50%>Seal and signature of the Publisher "
         "Auditor</td><td align=center>Seal and signature of the Publisher / Authorised "
         "Signatory</td></tr></table></td></tr>");
    line("</table>");
    line("<br><Br>");
    return page;
}

// The two functions capture this page, and unsaved_ and opened_ go in by reference, so the store
// must not outlive the page. Through opened_ a successful Save Data updates what the page takes as
// the stored entry. With "rs" the statement of serial number 3 is written to a page whose name
// starts with "rs3-".
annexures::EntryStore frmYellow4::store() {
    return {*this, 4, 21, "responsibility statement", "rs", "frmAfterYellow4", [this] { return ResponsibilityStatementRecord(); },
            [this] { return StatementPage(); }, unsaved_, opened_};
}

void frmYellow4::cmdProceed_Click() {
    // A frequency of "Daily" leads to frmYellow6, every other one to frmYellow2. If the form is
    // not found, nothing happens and this page stays open.
    if (ui::Form* next = app().formByName(core::sameValue(lblFreq.caption(), "Daily") ? "frmYellow6" : "frmYellow2"))
        annexures::handOnTo(*this, *next);
}

}  // namespace forms
