#include "forms/common/documents.h"

#include <map>

#include "core/clsFileTransaction.h"
#include "core/held_boxes.h"
#include "core/lookup.h"
#include "core/text.h"
#include "forms/common/browser.h"
#include "pdf/qelPDF.h"
#include "platform/codepage.h"
#include "platform/file_unit.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/application.h"
#include "ui/error.h"

namespace forms::common {

namespace {

// The value with the HTML characters escaped and, for a field of a record, the
// record's separators as character references.
std::string escaped(std::string_view value, bool recordSeparators) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '|': out += recordSeparators ? "&#124;" : "|"; break;
            case '%': out += recordSeparators ? "&#37;" : "%"; break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace

std::string html(std::string_view value) { return escaped(value, false); }

std::string recordField(std::string_view value) { return escaped(value, true); }

std::string charsetDeclaration() {
    return std::string("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") + platform::kCodePageName +
           "\">";
}

namespace {

// The mount each output folder stood on when the program last wrote there, or
// when the member chose it, in this run.
std::map<std::string, std::string>& mountsSeen() {
    static std::map<std::string, std::string> seen;
    return seen;
}

std::string mountRecord(const ui::Application& app) { return app.inputFolder() + "filepathmount.txt"; }

// The mount the folder stood on when the member chose it, as the record kept
// beside filepath.txt says; "" where the record names another folder, or is
// missing or unreadable (a folder chosen before it was kept).
std::string chosenMount(const ui::Application& app, const std::string& folder) {
    try {
        const std::vector<std::string> lines = platform::readLines(mountRecord(app));
        if (lines.size() >= 2 && core::decodeFolderName(lines[0]) == folder) return core::decodeFolderName(lines[1]);
    } catch (const platform::FileError&) {
    }
    return "";
}

// Whether `inner` is a mount point inside the mount point `outer` (not it).
bool mountedInside(const std::string& inner, const std::string& outer) {
    if (inner == outer) return false;
    if (outer == "/") return !inner.empty() && inner.front() == '/';
    return inner.compare(0, outer.size(), outer) == 0 && inner.size() > outer.size() && inner[outer.size()] == '/';
}

// True where the folder stood on a mount of its own that has gone from under
// it: the mount it stood on is no longer there, and the folder now stands on
// the mount above (a stick taken out, its mount point left as an empty folder
// of the computer's disk). A folder on its mount, or on one mounted since
// inside it, is remembered there.
bool offItsMount(const ui::Application& app, const std::string& folder) {
    const std::string now = platform::mountPointOf(folder);
    if (now.empty()) return false;
    auto& seen = mountsSeen();
    const auto it = seen.find(folder);
    const std::string then = it != seen.end() ? it->second : chosenMount(app, folder);
    if (!then.empty() && mountedInside(then, now)) return true;
    seen[folder] = now;
    return false;
}

}  // namespace

void rememberOutputFolder(ui::Application& app, const std::string& folder) {
    const std::string mount = platform::mountPointOf(folder);
    if (mount.empty()) {
        mountsSeen().erase(folder);
    } else {
        mountsSeen()[folder] = mount;
    }
    try {
        platform::writeLines(mountRecord(app), {core::encodeFolderName(folder), core::encodeFolderName(mount)});
    } catch (const platform::FileError&) {
        // Kept for this run all the same; the record is read only for a folder it names.
    }
}

std::string outputFolder(ui::Application& app) {
    std::string folder;
    try {
        folder = core::decodeFolderName(core::clsFileTransaction(app).GetFirstLine(app.inputFolder() + "filepath.txt"));
    } catch (const platform::FileError&) {
        throw Reported();  // the reading box has been shown
    }
    // Only a folder the member chose: an absolute path that exists, on the
    // mount it stood on when the member chose it or the program last wrote
    // there (a stick's folder is not taken for the folder left in its place).
    if (folder.empty() || folder.front() != '/' || !platform::folderExists(folder) || offItsMount(app, folder)) {
        const std::string text =
            folder.empty() ? std::string("The output folder is not set.")
                           : "The output folder " + folder + " is not found.";
        app.msgBox(text + "\r\nPlease choose the output folder with \"Change file path\".",
                   ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
        throw Reported();
    }
    return folder;
}

std::string currentVolume(ui::Application& app) {
    return core::requiredFieldOfRow(app, app.inputFolder() + "volume.txt", "volume", core::LastRow);
}

std::string approvedAuditorCode(ui::Application& app, const std::string& printer) {
    core::clsFileTransaction ft(app);
    const std::string file = app.inputFolder() + "apraudit.txt";
    const auto cities = ft.fillarray(file, "City", "#");
    const auto companies = ft.fillarray(file, "Company", "#");
    const auto codes = ft.fillarray(file, "AuditCode", "#");
    const auto types = ft.fillarray(file, "RecType", "#");
    std::string found;
    for (size_t r = 1; r < companies.size() && r < cities.size() && r < codes.size() && r < types.size(); ++r)
        if (core::equalsNoCase(printer, companies[r] + " - " + cities[r])) found = codes[r] + "#" + types[r];
    return found;
}

std::string hiddenField(const std::string& name, const std::string& value) {
    return "<INPUT name=" + name + " type=hidden value=\"" + value + "\">";
}

std::string quotedRecord(const std::vector<std::string>& fields) {
    std::string line = "\"";
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += '$';
        line += core::encodeField(fields[i], '$');
    }
    return line + "\"\r\n";
}

std::vector<std::string> quotedRecordFields(std::string line) {
    if (!line.empty() && line.front() == '"') line.erase(0, 1);
    if (!line.empty() && line.back() == '"') line.pop_back();
    std::vector<std::string> fields = core::split(line, "$");
    for (std::string& f : fields) f = core::decodeField(f);
    return fields;
}

namespace {

// Runs a file step; a failure is shown and Reported thrown.
template <class Step>
void reported(ui::Application& app, Step step) {
    try {
        step();
    } catch (const platform::FileError& e) {
        core::reportFileError(app, e);
        throw Reported();
    }
}

}  // namespace

void writeDocument(ui::Application& app, const std::string& path, const std::string& text) {
    reported(app, [&] { platform::writeFile(path, text); });
}

DocumentUnit::DocumentUnit(ui::Application& app)
    : app_(app), held_(std::make_unique<core::HeldBoxes>(app)), unit_(std::make_unique<platform::FileUnit>()) {}

// The unit goes first (undone unless committed, its locks let go), then what was held is shown.
DocumentUnit::~DocumentUnit() { unit_.reset(); }

void DocumentUnit::hold(const std::vector<std::string>& paths) {
    step([&] { unit_->hold(paths); });
}

void DocumentUnit::stage(const std::string& path, const std::string& text) {
    step([&] { unit_->stage(path, text); });
}

void DocumentUnit::keep(const std::string& path) {
    step([&] { unit_->keep(path); });
}

void DocumentUnit::commit() {
    step([&] { unit_->commit(); });
    end();
}

void DocumentUnit::end() {
    unit_.reset();
    held_->release();
}

template <class Step>
void DocumentUnit::step(Step s) {
    if (!unit_) throw std::logic_error("a document unit used after it ended");
    try {
        s();
    } catch (const platform::FileError& e) {
        // The files as they were and the folders free before the member is told.
        end();
        core::reportFileError(app_, e);
        throw Reported();
    }
}

void beginPdf(qelPDF& pdf, ui::Application& app, const std::string& title, const std::string& file) {
    pdf.PDFTitle(title);
    pdf.PDFFileName(file);
    pdf.PDFLoadAfm(platform::join(app.path(), "Fonts"));
    pdf.PDFSetLayoutMode(3);
    pdf.PDFFormatPage(0);
    pdf.PDFOrientation(1);
    pdf.PDFSetUnit(0);
    pdf.PDFBeginDoc();
}

void endPdf(qelPDF& pdf) {
    try {
        pdf.PDFEndDoc();
    } catch (const qelPDF::FileNotWritten&) {
        throw Reported();
    }
}

void reportDeleteRefusal(ui::Application& app, const ui::ControlError& e) {
    if (e.number() == ui::err::GridCannotRemoveRow)
        app.msgBox("Sorry!\r\nYou cannot delete the last row", ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
    else
        app.msgBox(e.description() + std::to_string(e.number()), ui::Buttons::OK, ui::Icon::Critical,
                   std::string("Error"));
}

bool offerToView(ui::Application& app, const std::string& browser, const std::string& printable) {
    if (app.msgBox("Do you want to view or print the form you just filled in?", ui::Buttons::YesNo, ui::Icon::None,
                   std::string("View/Print")) != ui::Answer::Yes)
        return true;
    return viewDocument(app, browser, printable);
}

}  // namespace forms::common
