// The distribution centres page: Submit of the named rows (added at the end of
// the file, and to the distribution-centre page of the whole file), and the
// scroll buttons.
#include "forms/annexures/frmYellow6.h"

#include <optional>
#include <string_view>

#include "core/clsFileTransaction.h"
#include "forms/annexures/annexure_layout.h"
#include "forms/annexures/annexure_file.h"
#include "forms/annexures/annexure_pages.h"
#include "forms/common/documents.h"
#include "platform/file_unit.h"
#include "platform/files.h"
#include "ui/application.h"

namespace forms {

namespace annexures {

namespace {

// The page up to its first centre row.
std::string centresHead(const ui::Form& page) {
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
    return text;
}

// The row of a record, the n-th of the page.
std::string centreRow(int n, const Fields& r) {
    using common::html;
    return "<tr>\r\n<td align=center>" + std::to_string(n) + "</td>\r\n<td>&nbsp;<font class=fontB>" + html(r[8]) +
           "</font><br>&nbsp;" + html(r[9]) + "</td>\r\n<td align=right>" + html(r[10]) + "&nbsp;</td>\r\n</tr>\r\n";
}

// The page after its last centre row, the same on every page (plain ASCII, so
// as long on disk as here).
constexpr std::string_view kCentresTail =
    "</table>\r\n"
    "<br><Br><Br><Br>\r\n"
    "<table width=625 border=0>\r\n"
    "<tr><td align=center><table width=600><tr><td width=50%>Seal and signature of the Publisher / Authorised "
    "Signatory</td></tr>\r\n"
    "</table>\r\n"
    "<br><Br>\r\n"
    "</body>\r\n"
    "</html>\r\n";

}  // namespace

std::string distributionCentrePage(const ui::Form& page, const std::vector<Fields>& records) {
    std::string text = centresHead(page);
    int n = 0;
    for (const auto& r : records) text += centreRow(++n, r);
    text += kCentresTail;
    return text;
}

std::string distributionCentrePagePath(const ui::Form& page, const std::string& folder) {
    return folder + "/dc-" + annexureKey(page) + ".htm";
}

namespace {

// Stages the page of every centre with the rows of `added` after those of the
// file: put in before the page's tail when the page stands as the program
// wrote it for the file as it stands, else written whole from every record.
// Returns the page's head, for what the program knows of the page.
std::string stageCentresPage(const ui::Form& form, platform::FileUnit& unit, FileAdd& add, const std::string& page,
                             const std::vector<Fields>& added) {
    std::string head = centresHead(form);
    const auto k = known(form.app(), page);
    forget(form.app(), page);  // known again only once the unit is committed
    if (k && add.inPlace() && k->count == add.lines() && k->head == head && k->state.size >= kCentresTail.size()) {
        std::string rows;
        int n = add.lines();
        for (const auto& r : added) rows += centreRow(++n, r);
        rows += kCentresTail;
        unit.stageInPlace(page, k->state, k->state.size - kCentresTail.size(), rows);
        return head;
    }
    std::vector<Fields> records = readRecords(add.fileLines(), 11);
    records.insert(records.end(), added.begin(), added.end());
    unit.stage(page, distributionCentrePage(form, records));
    return head;
}

}  // namespace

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
    saved_.clear();
    const auto folder = annexures::outputFolderShown(app());
    if (!folder || !writeNewCentres(*folder, [] { return true; })) return false;
    // A centre is written for each row with a name, numbered from firstWritten_.
    const std::int64_t named = namedRows();
    const std::int64_t next = firstWritten_ + named;
    if (named == 0)
        saved_ = "No distribution centre saved in Annexure 3: no row has a name";
    else if (named == 1)
        saved_ = "Distribution centre " + std::to_string(next - 1) + " saved in Annexure 3";
    else
        saved_ = "Distribution centres " + std::to_string(next - named) + " to " + std::to_string(next - 1) +
                 " saved in Annexure 3";
    return true;
}

std::int64_t frmYellow6::namedRows() {
    std::int64_t named = 0;
    for (int i = 0; i < 10; ++i) named += txtName(i).text().empty() ? 0 : 1;
    return named;
}

bool frmYellow6::writeNewCentres(const std::string& folder, const std::function<bool()>& confirmed) {
    const std::string file = annexures::annexureFile(folder, 3, annexures::annexureKey(*this));
    // The number shown while the member confirms; the folder is not held
    // while the question waits, so the Add reads the file again after it.
    const std::int64_t named = namedRows();
    std::int64_t serial = 1;
    try {
        serial = annexures::FileAdd(app(), file, 11).serialsFor(named);
    } catch (const platform::FileError& e) {
        core::reportFileError(app(), e);
        return false;
    }
    txtSrNo.setText(std::to_string(serial));
    if (!confirmed()) return false;
    // The records and the page of every record in the file are one unit: a
    // page that cannot be written leaves the file without the new centres.
    const std::string page = annexures::distributionCentrePagePath(*this, folder);
    try {
        annexures::FileAdd add(app(), file, 11);
        serial = add.serialsFor(named);
        firstWritten_ = serial;
        txtSrNo.setText(std::to_string(serial));
        std::vector<annexures::Fields> added;
        for (int i = 0; i < 10; ++i) {
            if (txtName(i).text().empty()) continue;
            added.push_back(DistributionCentreRecord(i, txtSrNo.text()));
            txtSrNo.setText(std::to_string(++serial));
        }
        platform::FileUnit unit;
        add.stage(unit, added);
        std::string head = annexures::stageCentresPage(*this, unit, add, page, added);
        unit.commit();
        add.committed();
        annexures::know(app(), page, {{}, add.lines() + static_cast<int>(added.size()), {}, std::move(head)});
    } catch (const platform::FileError& e) {
        core::reportFileError(app(), e);
        return false;
    }
    return true;
}

}  // namespace forms
