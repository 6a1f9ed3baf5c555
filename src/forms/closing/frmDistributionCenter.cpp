// The distribution centres: the rows restored once per opening of a return,
// the record written at Submit with the printable page, then the auditor's
// certificate.
#include "forms/closing/frmDistributionCenter.h"

#include "core/clsCtrlAction.h"
#include "core/clsFileTransaction.h"
#include "core/text.h"
#include "forms/closing/closing_forms.h"
#include "forms/common/closing_save.h"
#include "forms/common/handover.h"
#include "forms/common/documents.h"
#include "forms/common/logo.h"
#include "platform/file_unit.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

// Keeps twelve rows of centres for one return, restores them from a saved record and writes them
// out as a record and a printable page. planBuilt_ is the first member, so buildPlan() creates the
// controls before the label references are bound to them; the box pointers and handlers follow.
// The return's header decides both file paths and whether a restore is due. Submit and
// saveHeldWork() both build the record with recordLine(), and each clears unsaved_ only after its
// write has succeeded.
frmDistributionCenter::frmDistributionCenter(ui::Application& app)
    : ui::Form(app, "frmDistributionCenter"),
      planBuilt_(buildPlan()),
      lblCertNum(control<ui::Label>("lblCertNum")),
      lblAuditPeriod(control<ui::Label>("lblAuditPeriod")),
      lblEdition(control<ui::Label>("lblEdition")),
      lblPrintingCentre(control<ui::Label>("lblPrintingCentre")),
      lblFreq(control<ui::Label>("lblFreq")),
      lblCirculationSel(control<ui::Label>("lblCirculationSel")),
      lblPubName(control<ui::Label>("lblPubName")),
      cmdSubmit(control<ui::CommandButton>("cmdSubmit")) {
    // The arrays are not in the initialiser list, so their pointers are indeterminate until this
    // loop fills them. It has to run before the watch loop and before a restore writes to the
    // boxes.
    for (int i = 0; i < 12; ++i) {
        txtName[i] = &control<ui::TextBox>("txtName", i);
        txtAddress[i] = &control<ui::TextBox>("txtAddress", i);
        txtNoOfCopies[i] = &control<ui::TextBox>("txtNoOfCopies", i);
    }
    setCaption("Distribution Centers");
    setBackColor(ui::colors::LightYellow);
    setWindowState(ui::WindowState::Maximized);
    move(0, 0, 12600, 14400);
    // The header arrives after loading: the rows follow it when the form is shown.
    common::openBeforeShown(*this, [this] { frmDistributionCenter_partial_load(); });
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    setScrollsPanels(true);
    control<ui::CommandButton>("Command1").Click = [this] { core::clsCtrlAction(this->app()).Scroll(*this, 38, 1, -18000); };
    control<ui::CommandButton>("Command2").Click = [this] { core::clsCtrlAction(this->app()).Scroll(*this, 40, 1, -18000); };
    control<ui::CommandButton>("Command3").Click = [this] { core::clsCtrlAction(this->app()).HScroll(*this, 38, 1, 500); };
    control<ui::CommandButton>("Command4").Click = [this] { core::clsCtrlAction(this->app()).HScroll(*this, 40, 1, 800); };
    for (int i = 0; i < 12; ++i)
        for (ui::TextBox* box : {txtName[i], txtAddress[i], txtNoOfCopies[i]})
            unsaved_.watch(*box);
}

std::string frmDistributionCenter::heldReturnKey() const { return closing::headerKey(*this); }

std::string frmDistributionCenter::RecordPath() const {
    // No separator is added here, so inputFolder() has to end with its own, whereas PagePath()
    // uses join. Folder F/ and key K give F/KNPdistcenternp.txt.
    return app().inputFolder() + closing::headerKey(*this) + "NP" + "distcenternp.txt";
}

std::string frmDistributionCenter::PagePath(const std::string& outputFolder) const {
    // The key parts of the file key, the circulation always among them.
    std::string key;
    for (const ui::Label* part :
         {&lblCertNum, &lblAuditPeriod, &lblEdition, &lblPrintingCentre, &lblFreq, &lblCirculationSel})
        key += platform::keyPart(part->caption());
    return platform::join(outputFolder, "dc-" + key + ".htm");
}

// Once per opening of a return: never again over the rows entered since. A
// folder that another copy keeps busy restores nothing (its box shown) and
// closes the form, so that no emptied rows are submitted over the saved
// record: the next opening restores them.
void frmDistributionCenter::frmDistributionCenter_partial_load() {
    const std::string key = closing::headerKey(*this);
    // restoredKey_ starts empty, so restoredOnce_ is needed to tell a restore under an empty key
    // from none at all. After a restore for key K, a second call with K stops here; a header
    // changed to L goes on.
    if (restoredOnce_ && key == restoredKey_) return;
    std::vector<std::string> f;
    try {
        f = closing::savedPageRecord(*this, RecordPath(), 40);
    } catch (const platform::FolderBusy&) {
        // restoredOnce_ and restoredKey_ stay as they were, so a later call for this key is not
        // taken for a repeat.
        unsaved_.closeUnrestored(*this);
        return;
    }
    // Set before the test for an empty result: a return without a saved record also counts as
    // restored, and a repeated call leaves its typed rows alone.
    restoredOnce_ = true;
    restoredKey_ = key;
    unsaved_.forget();
    if (f.empty()) return;
    for (int i = 0; i < 12; ++i) {
        // Fields 0 to 3 are the volume and the header captions that recordLine() puts first. Row 0
        // takes fields 4, 5 and 6 and row 11 takes 37, 38 and 39, hence the 40 fields asked for.
        txtName[i]->setText(f[4 + 3 * i]);
        txtAddress[i]->setText(f[5 + 3 * i]);
        txtNoOfCopies[i]->setText(f[6 + 3 * i]);
    }
}

std::string frmDistributionCenter::recordLine(const std::string& volume) const {
    std::vector<std::string> fields = {volume, lblCertNum.caption(), lblEdition.caption(),
                                       lblPrintingCentre.caption()};
    for (int i = 0; i < 12; ++i)
        for (const ui::TextBox* b : {txtName[i], txtAddress[i], txtNoOfCopies[i]}) fields.push_back(b->text());
    std::string line = "\"";
    // The separator follows every field, the last one too: fields encoded as A and B give A$B$
    // between the quotes. encodeField is told the same character, so the two must change together.
    for (const std::string& f : fields) line += core::encodeField(f, '$') + "$";
    return line + "\"\r\n";
}

std::string frmDistributionCenter::page() const {
    using common::html;
    std::string p = common::printableHead(*this, true);
    auto line = [&p](const std::string& text) { p += text + "\r\n"; };
    for (const char* l : {"<br><br>", "<table width=625 border=0>",
                          "<tr><td align=right colspan=2><font class=fontB>Annexure&nbsp;</font></td></tr>",
                          "<tr><td><br></td></tr>", "</table>", "<!--- main table starts --->",
                          "<table width=625 border=0 CELLPADDING=0 CELLSPACING=0>",
                          "<tr><td><p align=justify>Name and addresses of the distribution / sale centers where the "
                          "publication is ",
                          "normally distributed / sold to sub-agents / hawkers in the town / city where",
                          "where the publication is printed from (applicable in case of Newspapers):</td></tr>",
                          "<tr><td height=8></td></tr>", "</table>",
                          "<table width=625 border=1 CELLPADDING=0 CELLSPACING=0>",
                          "<tr><td width=50><font class=fontB>&nbsp;Sr. No</td>",
                          "<td><font class=fontB>&nbsp;Name and address of distribution center</font></td>",
                          "<td align=center width=170>&nbsp;<font class=fontB>Approx.(average) no. <br>&nbsp;of "
                          "copies supplied </font></td>",
                          "</tr>"})
        line(l);
    // All twelve rows are printed, blank ones as well. The serial number is the index plus one, so
    // txtName[0] stands beside 1 and txtName[11] beside 12.
    for (int i = 0; i < 12; ++i) {
        line("<tr>");
        line("<td align=center>" + std::to_string(i + 1) + "</td>");
        line("<td>&nbsp;<font class=fontB>" + html(txtName[i]->text()) + "</font><br>&nbsp;" +
             html(txtAddress[i]->text()) + "</td>");
        line("<td align=right>" + html(txtNoOfCopies[i]->text()) + "&nbsp;</td>");
        line("</tr>");
    }
    for (const char* l : {"</table>", "<br><Br><Br><Br>", "<table width=625 border=0>",
                          "<tr><td align=center><table width=600><tr><td width=50%>Seal and signature of the "
                          "Publisher / Authorised Signatory</td></tr>",
                          "</table>", "<br><Br>", "</body>", "</html>"})
        line(l);
    return p;
}

bool frmDistributionCenter::SaveDistributionCenters() {
    // The line is built when writePageRecord calls back with the volume, not beforehand. On
    // failure forget() is not reached, so the rows keep their unsaved mark.
    if (!closing::writePageRecord(*this, RecordPath(), [this](const std::string& v) { return recordLine(v); }))
        return false;
    unsaved_.forget();
    return true;
}

void frmDistributionCenter::cmdSubmit_Click() {
    try {
        const std::string folder = common::outputFolder(app());
        // The record and the page are one unit: both, or neither changed.
        platform::FileUnit unit;
        // The input folder and the output folder, taken in the one order.
        unit.hold({RecordPath(), PagePath(folder)});
        unit.stage(RecordPath(), recordLine(common::currentVolume(app())));
        unit.stage(PagePath(folder), page());
        unit.commit();
        unsaved_.forget();
    } catch (const common::Reported&) {
        return;  // shown; the form stays with its rows
    } catch (const platform::FileError& e) {
        // A FileError is reported here, while Reported only returns; both leave before unload(),
        // which keeps the rows on screen.
        core::reportFileError(app(), e);
        return;
    }
    // With no form of that name this one simply unloads. If the next form exists but
    // showRoadForm() returns false, unload() is skipped and this form stays open.
    if (ui::Form* next = app().formByName("frmauditorNP"))
        if (!common::showRoadForm(*next)) return;
    unload();
}

}  // namespace forms
