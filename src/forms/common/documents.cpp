#include "forms/common/documents.h"

#include <map>
#include <optional>
#include <vector>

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

// Where an output folder stood on its mount: the mount point, and the
// folder's place then (platform::folderPlace).
struct Stood {
    std::string mount;
    platform::FolderPlace place;
};
// The mount each output folder stood on when the program last found it there
// in this run (a document written there, or the member choosing it).
struct OutputMounts {
    std::map<std::string, Stood> seen;
};
std::map<std::string, Stood>& mountsSeen(ui::Application& app) { return app.serviceState<OutputMounts>().seen; }

// The record kept beside filepath.txt: the output folder and the mount point
// it stood on when the member chose it or a document was first written there.
// Folders are known by their paths written the one way (platform::normalPath),
// in the record, in this run's memory and in filepath.txt alike: a closing
// "/", a "//" or a "/./" in either file is the same folder.
struct MountRecord {
    std::string folder, mount;
};
std::string mountRecordFile(const ui::Application& app) { return app.inputFolder() + "filepathmount.txt"; }

// The record; none where it is missing, unreadable or names no mount (an
// installation whose filepath.txt was set before the record was kept).
std::optional<MountRecord> readMountRecord(const ui::Application& app) {
    try {
        const std::vector<std::string> lines = platform::readLines(mountRecordFile(app));
        if (lines.size() >= 2 && !lines[1].empty())
            return MountRecord{platform::normalPath(core::decodeFolderName(lines[0])),
                               platform::normalPath(core::decodeFolderName(lines[1]))};
    } catch (const platform::FileError&) {
    }
    return std::nullopt;
}

// A record that cannot be written is left as it stood: the mount is kept for
// this run all the same, and the record is read only for the folder it names.
void writeMountRecord(const ui::Application& app, const std::string& folder, const std::string& mount) {
    try {
        platform::writeLines(mountRecordFile(app), {core::encodeFolderName(folder), core::encodeFolderName(mount)});
    } catch (const platform::FileError&) {
    }
}

// Whether `inner` is a mount point inside the mount point `outer` (not it).
bool mountedInside(const std::string& inner, const std::string& outer) {
    return inner != outer && platform::withinMount(inner, outer);
}

// True where the folder stands on the mount it stood on when the program
// last found it there, or on one mounted since inside it; false where that
// mount has gone from under it and it now stands on the mount above (a stick
// taken out, its mount point left as an empty folder of the computer's disk).
// The mount table is read only when the folder's place has changed since
// (or on the first look in a run); a folder found on its mount is remembered
// there, in this run and, with `recordIt` (the folder filepath.txt names), in
// the record. A folder the record does not name
// that stands on the drive holding the program needs no record (that drive
// is not taken out from under a running program): the input folder is then
// left as it stands.
bool onItsMount(ui::Application& app, const std::string& path, const platform::FolderPlace& place, bool recordIt) {
    const std::string folder = platform::normalPath(path);
    auto& seen = mountsSeen(app);
    const auto it = seen.find(folder);
    if (it != seen.end() && it->second.place == place) return true;
    const std::string now = platform::mountPointOf(folder);
    if (now.empty()) return true;  // the mounts cannot be told
    const std::optional<MountRecord> record = readMountRecord(app);
    const bool recorded = record && record->folder == folder;
    const std::string then = it != seen.end() ? it->second.mount : recorded ? record->mount : "";
    if (!then.empty() && mountedInside(then, now)) return false;
    seen[folder] = Stood{now, place};
    if (recordIt && (recorded ? record->mount != now : now != platform::mountPointOf(app.inputFolder())))
        writeMountRecord(app, folder, now);
    return true;
}

// The folder checked as an output folder (outputFolder()); `recordIt` for the
// folder filepath.txt names, whose mount the record beside it keeps.
std::string checked(ui::Application& app, const std::string& folder, bool recordIt) {
    // Only a folder the member chose: an absolute path that exists, on the
    // mount it stood on when the member chose it or the program last wrote
    // there (a stick's folder is not taken for the folder left in its place).
    const std::optional<platform::FolderPlace> place =
        !folder.empty() && folder.front() == '/' ? platform::folderPlace(folder) : std::nullopt;
    std::string text;
    if (folder.empty()) {
        text = "The output folder is not set.\r\nPlease choose the output folder with \"Change file path\".";
    } else if (!place) {
        text = "The output folder " + folder + " is not found.\r\nPlease choose the output folder with \"Change file path\".";
    } else if (!onItsMount(app, folder, *place, recordIt)) {
        text = "The output folder " + folder +
               " stood on a drive that is no longer there.\r\nPlease put the drive back, or choose another output "
               "folder with \"Change file path\".";
    } else {
        return folder;
    }
    app.msgBox(text, ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
    throw Reported();
}

}  // namespace

void rememberOutputFolder(ui::Application& app, const std::string& path) {
    const std::string folder = platform::normalPath(path);
    const std::string mount = platform::mountPointOf(folder);
    const std::optional<platform::FolderPlace> place = platform::folderPlace(folder);
    if (mount.empty() || !place) {
        mountsSeen(app).erase(folder);
    } else {
        mountsSeen(app)[folder] = Stood{mount, *place};
    }
    writeMountRecord(app, folder, mount);
}

bool driveGoneFrom(ui::Application& app, const std::string& folder) {
    const std::string now = platform::mountPointOf(folder);
    const std::string real = platform::realPath(folder);
    if (now.empty() || real.empty()) return false;
    std::vector<std::string> mounts;
    for (const auto& [f, stood] : mountsSeen(app)) mounts.push_back(stood.mount);
    if (const std::optional<MountRecord> record = readMountRecord(app)) mounts.push_back(record->mount);
    for (const std::string& then : mounts)
        if (mountedInside(then, now) && platform::withinMount(real, then)) return true;
    return false;
}

std::string outputFolder(ui::Application& app) {
    std::string folder;
    try {
        folder = core::decodeFolderName(core::clsFileTransaction(app).GetFirstLine(app.inputFolder() + "filepath.txt"));
    } catch (const platform::FileError&) {
        throw Reported();  // the reading box has been shown
    }
    return checked(app, folder, true);
}

std::string checkedOutputFolder(ui::Application& app, const std::string& folder) {
    return checked(app, folder, false);
}

void checkOutputFolder(ui::Application& app, const std::string& folder) { checked(app, folder, true); }

std::string currentVolume(ui::Application& app) {
    return core::requiredFieldOfRow(app, app.inputFolder() + "volume.txt", "volume", core::LastRow);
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
