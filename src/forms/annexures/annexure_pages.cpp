#include "forms/annexures/annexure_pages.h"

#include <cctype>
#include <cmath>

#include "core/clsFileTransaction.h"
#include "forms/annexures/annexure_file.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/entry_page.h"
#include "forms/common/browser.h"
#include "forms/common/documents.h"
#include "forms/common/held_return.h"
#include "forms/common/logo.h"
#include "platform/file_unit.h"
#include "platform/files.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/form.h"

namespace forms::annexures {

std::string pageHead(const ui::Form& page, bool schemeHead) {
    std::string head = common::printableHead(page, true);
    auto line = [&head](const std::string& s) { head += s + "\r\n"; };
    line(schemeHead ? "<br>" : "<br><br>");
    line("<table width=625 border=0>");
    line("<tr><td align=right colspan=2><font class=fontB>Annexure&nbsp;</font></td></tr>");
    line(schemeHead ? "<tr><td height=5></td></tr>" : "<tr><td><br></td></tr>");
    line("</table>");
    return head;
}

void openPage(ui::Form& page, const std::string& path) {
    common::viewDocument(page.app(), page.control<ui::TextBox>("txtPathToIE").text(), path);
}

void showList(ui::Form& page, const char* list, const std::string& folder) {
    ui::Application& app = page.app();
    // A list opened afresh here reads the file from that folder as it opens;
    // one left open reads it as it is shown, whichever return it showed.
    setPassFolder(app, folder);
    ui::Form* next = app.formByName(list);
    takePassFolder(app);
    if (!next) {
        page.unload();
        return;
    }
    ui::Form* to = common::handOverReturn(*next, annexureHeader(page));
    if (!to || !dynamic_cast<AnnexureList&>(*to).showFrom(folder)) return;
    page.unload();
}

double roundCents(double value) { return std::nearbyint(value * 100) / 100 + 0.0; }

namespace {

std::string pagePath(const EntryStore& s, const std::string& folder) {
    return folder + "/" + s.pagePrefix + s.page.control<ui::TextBox>("txtSrNo").text() + "-" +
           annexureKey(s.page) + ".htm";
}

}  // namespace

std::optional<std::string> outputFolderShown(ui::Application& app) {
    try {
        return common::outputFolder(app);
    } catch (const common::Reported&) {
        return std::nullopt;
    }
}

bool submitConfirmed(ui::Application& app) {
    return app.msgBox("Do you want to submit the form?\r\nPlease check all the enteries before submitting the form",
                      ui::Buttons::YesNo, ui::Icon::None, "Confirm Submit") == ui::Answer::Yes;
}

namespace {

// Submit's write: the next serial number into txtSrNo, the record appended and
// the page written as one unit. False when it failed (shown): neither file is
// changed.
bool writeNewEntry(const EntryStore& s, const std::string& folder) {
    ui::Application& app = s.page.app();
    const std::string file = annexureFile(folder, s.annexure, annexureKey(s.page));
    std::string page;
    try {
        FileAdd add(app, file, s.fields);
        s.page.control<ui::TextBox>("txtSrNo").setText(std::to_string(add.lines() + 1));
        // The record and its page are one unit: a page that cannot be written
        // leaves the file without the record, so a later Submit adds it once.
        platform::FileUnit unit;
        add.stage(unit, {s.record()});
        page = pagePath(s, folder);
        unit.stage(page, s.printable());
        unit.commit();
        add.committed();
    } catch (const platform::FileError& e) {
        core::reportFileError(app, e);
        return false;
    }
    return true;
}

// The folder of Save Data: that of the latest Submit or of the entry opened
// from the list, whichever came last; else the output folder. Either is
// checked as every writer checks the output folder (common::outputFolder): a
// folder not found, or whose drive is gone and left its mount point behind,
// is refused with its box, and none is given.
std::optional<std::string> saveDataFolder(const EntryStore& s) {
    ui::Application& app = s.page.app();
    const std::string folder = keptFolder(app, s.annexure);
    if (folder.empty()) return outputFolderShown(app);
    try {
        return common::checkedOutputFolder(app, folder);
    } catch (const common::Reported&) {
        return std::nullopt;
    }
}

// Save Data's write: the record of txtSrNo replaced and the page written again.
// False when it failed (shown): nothing is changed.
bool writeEntry(const EntryStore& s, const std::string& folder) {
    ui::Application& app = s.page.app();
    const std::string key = annexureKey(s.page);
    const auto record = s.record();
    const std::string page = pagePath(s, folder);
    try {
        // The record, its working copy and its page are one unit: a save that
        // fails leaves all three as they were.
        // The entry is written over only where the file still holds it as it
        // was opened (EntryChanged): never over another entry that took its
        // number, or one another hand changed since.
        const std::string serial = s.page.control<ui::TextBox>("txtSrNo").text();
        platform::FileUnit unit;
        const Rewrite rewrite = rewriteBySerial(unit, annexureFile(folder, s.annexure, key),
                                                workingCopy(folder, s.annexure, key), s.fields, serial, &record,
                                                false, &s.opened);
        unit.stage(page, s.printable());
        unit.commit();
        // The page now holds the entry as the file does.
        s.opened = entryOf(rewrite.lines, serial, false);
    } catch (const platform::FileError& e) {
        core::reportFileError(app, e);
        return false;
    }
    return true;
}

}  // namespace

void submitEntry(const EntryStore& s) {
    ui::Application& app = s.page.app();
    if (!submitConfirmed(app)) return;
    const auto folder = outputFolderShown(app);
    if (!folder) return;
    keepFolder(app, s.annexure, *folder);
    if (!writeNewEntry(s, *folder)) return;
    s.unsaved.forget();
    openPage(s.page, pagePath(s, *folder));
    showList(s.page, s.list, *folder);
}

void saveEntry(const EntryStore& s, bool openAfter) {
    const auto folder = saveDataFolder(s);
    if (!folder || !writeEntry(s, *folder)) return;
    s.unsaved.forget();
    // Save Data is turned off only once the change is saved: a save that fails
    // can be tried again.
    s.page.control<ui::CommandButton>("cmdModify").setEnabled(false);
    if (openAfter) openPage(s.page, pagePath(s, *folder));
    showList(s.page, s.list, *folder);
}

bool saveHeldEntry(const EntryStore& s, std::string& written) {
    written.clear();
    const auto entry = [&s] {
        return std::string(s.entryName) + " " + s.page.control<ui::TextBox>("txtSrNo").text() + " saved in Annexure " +
               std::to_string(s.annexure);
    };
    if (s.page.control<ui::CommandButton>("cmdSubmit").enabled()) {
        const auto folder = outputFolderShown(s.page.app());
        if (!folder) return false;
        keepFolder(s.page.app(), s.annexure, *folder);
        if (!writeNewEntry(s, *folder)) return false;
        written = entry();
        written[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(written[0])));
        return true;
    }
    if (!s.page.control<ui::CommandButton>("cmdModify").enabled()) return true;
    const auto folder = saveDataFolder(s);
    if (!folder || !writeEntry(s, *folder)) return false;
    written = "Changes to " + entry();
    return true;
}

}  // namespace forms::annexures
