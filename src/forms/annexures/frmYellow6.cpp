// The distribution centres page: Submit of the named rows, the distribution-
// centre page written from the whole file, and the scroll buttons.
#include "forms/annexures/frmYellow6.h"

#include "core/clsFileTransaction.h"
#include "forms/annexures/annexure_layout.h"
#include "forms/annexures/annexure_pages.h"
#include "forms/common/documents.h"
#include "platform/files.h"
#include "ui/application.h"

namespace forms {

namespace annexures {

std::string distributionCentrePage(const ui::Form& page, const std::vector<Fields>& records) {
    using common::html;
    std::string text = pageHead(page, false);
    auto line = [&text](const std::string& s) { text += s + "\r\n"; };
    line("<!--- main table starts --->");
    line("<table width=625 border=0 CELLPADDING=0 CELLSPACING=0>");
    line("<tr><td><p align=justify>Name and addresses of the distribution / sale centers where the publication is ");
    line("normally distributed / sold to sub-agents / hawkers in the town / city where");
    line("where the publication is printed from (applicable in case of Newspapers):</td></tr>");
    line("<tr><td height=8></td></tr>");
    line("</table>");
    line("<table width=625 border=1 CELLPADDING=0 CELLSPACING=0>");
    line("<tr><td width=50><font class=fontB>&nbsp;Sr. No</td>");
    line("<td><font class=fontB>&nbsp;Name and address of distribution center</font></td>");
    line("<td align=center width=170>&nbsp;<font class=fontB>Approx.(average) no. <br>&nbsp;of copies supplied "
         "</font></td>");
    line("</tr>");
    int n = 0;
    for (const auto& r : records) {
        line("<tr>");
        line("<td align=center>" + std::to_string(++n) + "</td>");
        line("<td>&nbsp;<font class=fontB>" + html(r[8]) + "</font><br>&nbsp;" + html(r[9]) + "</td>");
        line("<td align=right>" + html(r[10]) + "&nbsp;</td>");
        line("</tr>");
    }
    line("</table>");
    line("<br><Br><Br><Br>");
    line("<table width=625 border=0>");
    line("<tr><td align=center><table width=600><tr><td width=50%>Seal and signature of the Publisher / Authorised "
         "Signatory</td></tr>");
    line("</table>");
    line("<br><Br>");
    line("</body>");
    line("</html>");
    return text;
}

std::string distributionCentrePagePath(const ui::Form& page, const std::string& folder) {
    return folder + "/dc-" + annexureKey(page) + ".htm";
}

}  // namespace annexures

frmYellow6::frmYellow6(ui::Application& app)
    : ui::Form(app, "frmYellow6"),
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
      cmdSubmit(control<ui::CommandButton>("cmdSubmit")) {
    setCaption("Annexure3");
    setBackColor(ui::colors::LightYellow);
    setWindowState(ui::WindowState::Maximized);
    move(0, 0, 12600, 10800);
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    annexures::wireScrollButtons(*this);
    unsaved_.watchEdits(*this);
}

void frmYellow6::emptyBoxes() {
    for (int i = 0; i < 10; ++i) {
        txtName(i).setText("");
        txtAddress(i).setText("");
        txtNoOfCopies(i).setText("");
    }
}

annexures::Fields frmYellow6::DistributionCentreRecord(int row, const std::string& serial) {
    return {lblCertNum.caption(),        lblEdition.caption(), lblAuditPeriod.caption(),
            lblPrintingCentre.caption(), lblFreq.caption(),    lblCirculationSel.caption(),
            lblPubName.caption(),        serial,               txtName(row).text(),
            txtAddress(row).text(),      txtNoOfCopies(row).text()};
}

void frmYellow6::cmdSubmit_Click() {
    const auto folder = annexures::outputFolderShown(app());
    if (!folder) return;
    if (!writeNewCentres(*folder, [this] { return annexures::submitConfirmed(app()); })) return;
    unsaved_.forget();
    annexures::openPage(*this, annexures::distributionCentrePagePath(*this, *folder));
    annexures::showList(*this, "frmAfterYellow6", *folder);
}

bool frmYellow6::saveHeldWork() {
    const auto folder = annexures::outputFolderShown(app());
    return folder && writeNewCentres(*folder, [] { return true; });
}

bool frmYellow6::writeNewCentres(const std::string& folder, const std::function<bool()>& confirmed) {
    const std::string file = annexures::annexureFile(folder, 3, annexures::annexureKey(*this));
    std::vector<std::string> lines;
    std::vector<annexures::Fields> records;
    try {
        lines = annexures::fileLines(file);
        records = annexures::readRecords(lines, 11);
    } catch (const platform::FileError& e) {
        core::reportFileError(app(), e);
        return false;
    }
    // The next serial number follows that of the last line that is not empty
    // and has one (a serial number is at most MaxSerial, so this never overflows).
    std::int64_t serial = 1;
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        bool empty = true;
        for (const auto& f : *it) empty = empty && f.empty();
        if (empty) continue;
        if (const auto last = annexures::serialNumber((*it)[7])) {
            serial = *last + 1;
            break;
        }
    }
    txtSrNo.setText(std::to_string(serial));
    if (!confirmed()) return false;
    std::vector<annexures::Fields> added;
    for (int i = 0; i < 10; ++i) {
        if (txtName(i).text().empty()) continue;
        added.push_back(DistributionCentreRecord(i, txtSrNo.text()));
        txtSrNo.setText(std::to_string(++serial));
    }
    // The records and the page written from the whole file are one unit: a page
    // that cannot be written leaves the file without the new centres.
    const std::string page = annexures::distributionCentrePagePath(*this, folder);
    try {
        platform::FileUnit unit;
        unit.stage(file, annexures::withRecordsAdded(lines, added));
        records.insert(records.end(), added.begin(), added.end());
        unit.stage(page, annexures::distributionCentrePage(*this, records));
        unit.commit();
    } catch (const platform::FileError& e) {
        core::reportFileError(app(), e);
        return false;
    }
    return true;
}

}  // namespace forms
