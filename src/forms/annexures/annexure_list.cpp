#include "forms/annexures/annexure_list.h"

#include <algorithm>
#include <utility>

#include "core/clsFileTransaction.h"
#include "core/form_limits.h"
#include "core/saved_files.h"
#include "core/text.h"
#include "forms/annexures/annexure_pages.h"
#include "forms/common/documents.h"
#include "forms/common/handover.h"
#include "forms/common/held_return.h"
#include "platform/file_unit.h"
#include "platform/files.h"
#include "forms/annexures/frmYellow6.h"
#include "ui/application.h"
#include "ui/one_line.h"

namespace forms::annexures {

namespace {

using K = ui::Kind;
const std::string Y = "back=#FFFFC0";
const std::string Msg = "back=#FFFFC0;bold=1;font=MS Sans Serif;size=9.75";

}  // namespace

std::int64_t serialOf(const std::string& cell) { return serialNumber(cell).value_or(0); }

bool AnnexureList::buildPlan(const ListKind& kind) {
    const double width = 9000;
    const int cols = static_cast<int>(kind.headings.size());
    std::vector<ui::ControlSpec> plan = {
        {K::Label, "lblMsg", -1, "", 240, 240, width, 285, kind.msg, Msg},
        {K::Label, "lblMsg2", -1, "", 240, 525, width, 285, kind.msg2, Msg},
        {K::Grid, kind.grid, -1, "", 240, 960, width, 4800, "",
         "back=#FFFFC0;rows=2;cols=" + std::to_string(cols) + ";fixedRows=1;fixedCols=0"},
        {K::CommandButton, "cmdAddMore", -1, "", 240, 5940, 3600, 420, kind.addCaption},
    };
    if (kind.deletes) plan.push_back({K::CommandButton, "cmdDelete", -1, "", 4080, 5940, 1500, 420, "Delete"});
    plan.push_back({K::CommandButton, "cmdProceed", -1, "", 5640, 5940, 3600, 420, "Proceed to Next  Step"});
    for (const char* name : {"lblCertNum", "lblAuditPeriod", "lblEdition", "lblPrintingCentre", "lblFreq",
                             "lblCirculationSel", "lblPubName"})
        plan.push_back({K::Label, name, -1, "", 0, 0, 1000, 255, "", "visible=0"});
    plan.push_back({K::TextBox, "txtPathToIE", -1, "", 0, 0, 1000, 315, "", "visible=0"});
    build(plan);
    return true;
}

AnnexureList::AnnexureList(ui::Application& app, const ListKind& kind)
    : ui::Form(app, kind.name),
      kind_(kind),
      planBuilt_(buildPlan(kind)),
      lblMsg(control<ui::Label>("lblMsg")),
      lblMsg2(control<ui::Label>("lblMsg2")),
      grid(control<ui::Grid>(kind.grid)),
      cmdAddMore(control<ui::CommandButton>("cmdAddMore")),
      cmdProceed(control<ui::CommandButton>("cmdProceed")),
      lblFreq(control<ui::Label>("lblFreq")) {
    setCaption("Annexures");
    setBackColor(ui::colors::LightYellow);
    move(0, 0, 9800, 6900);
    for (int c = 0; c < grid.cols(); ++c) grid.setColWidth(c, 9000.0 / grid.cols());
    firstCol_ = grid.col();
    Load = [this] { Form_Load(); };
    Activate = [this] { Form_Activate(); };
    cmdAddMore.Click = [this] { cmdAddMore_Click(); };
    cmdProceed.Click = [this] { cmdProceed_Click(); };
    if (!kind.deletes) grid.DblClick = [this] { grid_DblClick(); };
}

// Opened by the first write of a hand-over, before the list's own header is
// filled: the header being handed over is still on the entry page, and the
// folder is the one its Submit or Save Data wrote into.
void AnnexureList::Form_Load() {
    const ui::Form* from = app().loadedForm(kind_.entry);
    folder_ = takePassFolder(app());
    if (folder_.empty()) {
        try {
            folder_ = common::outputFolder(app());
        } catch (const common::Reported&) {
        }
    }
    readFile(from ? *from : *this, false);
    justOpened_ = true;
}

// Brought in front holding another return's header than its rows show (a
// header written by another hand than the road): that return's file.
void AnnexureList::Form_Activate() {
    justOpened_ = false;
    rowsOfHeader();
}

bool AnnexureList::rowsOfHeader() {
    if (annexureKey(*this) == rowsKey_) return true;
    std::string folder;
    try {
        folder = common::outputFolder(app());
    } catch (const common::Reported&) {
    }
    readAgain(folder);
    return false;
}

// The output folder is read afresh: the member may have chosen another one
// since the list read its file, and a row of the file there is not the row
// shown (another centre deleted, another scheme opened).
std::optional<std::string> AnnexureList::folderOfRows() {
    std::string folder;
    try {
        folder = common::outputFolder(app());
    } catch (const common::Reported&) {
        return std::nullopt;
    }
    if (folder == folder_ && annexureKey(*this) == rowsKey_) return folder;
    readAgain(folder);
    return std::nullopt;
}

void AnnexureList::readAgain(const std::string& folder) {
    folder_ = folder;
    readFile(*this, true);
    grid.setCol(firstCol_);
    // A list opened afresh shows its first rows.
    grid.setTopRow(grid.fixedRows());
    reopened();
    if (isActive() && grid.visible() && grid.enabled()) grid.setFocus();
}

bool AnnexureList::showFrom(const std::string& folder) {
    // A list the hand-over has just opened has read that file as it opened.
    const bool read = std::exchange(justOpened_, false) && folder == folder_ && annexureKey(*this) == rowsKey_;
    if (!read) readAgain(folder);
    if (!common::showRoadForm(*this)) return false;
    if (grid.visible() && grid.enabled()) grid.setFocus();
    return true;
}

void AnnexureList::readFile(const ui::Form& header, bool onFromShown) {
    const std::string key = annexureKey(header);
    // The rows stand for this return from now on, also where its file cannot be read.
    rowsKey_ = key;
    const std::string path = folder_.empty() ? std::string() : annexureFile(folder_, kind_.annexure, key);
    // The file is read under its folder's lock, as a save reads it: an Add
    // that another copy cut short is undone first, and one under way there
    // ends before the list reads. A folder kept busy shows its box once the
    // lock is let go, and the list no entry: it is read whole next time.
    std::optional<platform::FileBytes> added, read;
    try {
        if (!path.empty()) {
            platform::FolderLock lock = core::lockForReading(path);
            if (onFromShown) added = readOnFromShown(path);
            if (!added) read = core::readSavedBytes(lock, path);
        }
    } catch (const platform::FolderBusy& e) {
        core::reportFileError(app(), e);
        showRecords({});
        return;
    }
    if (added) return showAdded(path, *added);
    shown_ = {};
    std::vector<std::string> entries;
    try {
        if (read) entries = records(read->bytes, path, 0);
    } catch (platform::FileError& e) {
        // A damaged file: its box, and the list shows no entry of it.
        core::showReadingBox(app(), e);
        showRecords({});
        return;
    }
    showRecords(entries);
    // Only a file that ends with a whole line can be read on from where it ends.
    if (read && (read->bytes.empty() || read->bytes.back() == '\n')) shown_ = {path, read->state};
}

// The file the grid shows, unchanged since or grown only by the program's own
// appends: the bytes they added, read alone. None for any other file or
// change, which the caller reads whole.
std::optional<platform::FileBytes> AnnexureList::readOnFromShown(const std::string& path) {
    if (path.empty() || path != shown_.path) return std::nullopt;
    auto read = addedSince(app(), path, shown_.state);
    if (!read || (!read->bytes.empty() && read->bytes.back() != '\n')) return std::nullopt;
    return read;
}

// The rows of the lines added since the grid showed the file go after those shown.
void AnnexureList::showAdded(const std::string& path, const platform::FileBytes& read) {
    std::vector<std::string> added;
    try {
        added = records(read.bytes, path, grid.rows() - 2);
    } catch (platform::FileError& e) {
        // A damaged file: its box; the list stays as it was, and a later
        // showing reads the file whole.
        core::showReadingBox(app(), e);
        shown_ = {};
        return;
    }
    shown_.state = read.state;
    // The empty last row takes the first entry added, and an empty row follows the last.
    const int row = grid.rows() - 1;
    grid.setRows(grid.rows() + static_cast<int>(added.size()));
    addRows(added, row);
    // The last entry is current, as in a list opened afresh (the first row when there is none).
    grid.setRow(std::max(row + static_cast<int>(added.size()) - 1, 1));
}

// The file's records, by the one rule of which lines are records.
std::vector<std::string> AnnexureList::records(std::string_view bytes, const std::string& path, int shown) const {
    std::vector<std::string> lines = recordLines(bytes, kind_.fields);
    core::withinForm(shown + static_cast<std::int64_t>(lines.size()), core::limits::ListRows, path);
    return lines;
}

void AnnexureList::addRows(const std::vector<std::string>& lines, int firstRow) {
    const int cols = grid.cols();
    int row = firstRow;
    for (const auto& line : lines) {
        const auto cells = rowCells(recordFields(line, kind_.listFields));
        for (int c = 0; c < cols; ++c) grid.setTextMatrix(row, c, cells[static_cast<size_t>(c)]);
        rows_.push_back({recordField(line, 7), platform::contentPrint(line)});
        ++row;
    }
}

EntryLines AnnexureList::shownEntry(const std::string& serial, bool numeric) const {
    EntryLines entry;
    for (const auto& r : rows_)
        if (isSerial(r.serial, serial, numeric)) entry.push_back(r.print);
    return entry;
}

std::vector<std::string> AnnexureList::rowCells(const Fields& r) const {
    // A line that begins with a CR (the statements list) gives an empty row.
    const bool skip = kind_.skipLineStartingWithCR && !r.empty() && !r[0].empty() && r[0][0] == '\r';
    if (skip) return std::vector<std::string>(static_cast<size_t>(grid.cols()));
    // A row shows its fields as the entry page's one-line boxes hold them, so
    // an entry opened and saved again shows as it did.
    std::vector<std::string> cells = kind_.cells(r);
    for (auto& cell : cells) cell = ui::oneLineText(cell);
    return cells;
}

void AnnexureList::showRecords(const std::vector<std::string>& lines) {
    const int cols = grid.cols();
    // The grid no longer shows the file as it was read: a later showing reads it whole.
    shown_ = {};
    rows_.clear();
    rows_.reserve(lines.size());
    std::vector<std::string> cells(kind_.headings);
    for (const auto& line : lines) {
        auto row = rowCells(recordFields(line, kind_.listFields));
        cells.insert(cells.end(), row.begin(), row.end());
        rows_.push_back({recordField(line, 7), platform::contentPrint(line)});
    }
    cells.resize(cells.size() + cols);
    grid.setRows(static_cast<int>(lines.size()) + 2, std::move(cells));
    grid.setRow(lines.empty() ? 1 : static_cast<int>(lines.size()));
}

// The entry page with the list's return handed over, before anything else is
// written into it (it may come back as a fresh instance); nullptr when there is
// none or it kept work that could not be saved (shown).
ui::Form* AnnexureList::entryPageWithReturn() {
    ui::Form* next = app().formByName(kind_.entry);
    return next ? common::handOverReturn(*next, annexureHeader(*this)) : nullptr;
}

void AnnexureList::cmdAddMore_Click() {
    // The entry goes into the file of the folder now in use: the list shows it first.
    if (folderOfRows()) addEntry();
}

void AnnexureList::addEntry() {
    ui::Form* next = entryPageWithReturn();
    if (!next) return;
    auto& entry = dynamic_cast<EntryPage&>(*next);
    entry.emptyForAdd();
    next->show();
    entry.firstBox().setFocus();
    // Out of sight until the entry page hands the return back: then it reads on
    // from where it stopped instead of being built and filled anew.
    hide();
}

void AnnexureList::grid_DblClick() {
    // A row of another return's file, or of the file in another folder than
    // the one now in use, opens nothing.
    const auto folder = folderOfRows();
    if (!folder) return;
    const int row = grid.row();
    const std::int64_t serial = row == 0 ? 0 : serialOf(grid.textMatrix(row, 0));
    // The header row and the empty last row hold no entry: another one is typed.
    if (serial == 0) return addEntry();
    const std::string srNo = std::to_string(serial);
    // Read under the folder's lock, as a save reads it (see readFile()).
    const std::string path = annexureFile(*folder, kind_.annexure, annexureKey(*this));
    std::vector<std::string> lines;
    try {
        platform::FolderLock lock = core::lockForReading(path);
        if (const auto read = core::readSavedBytes(lock, path)) {
            lines = recordLines(std::string_view(read->bytes), kind_.fields);
            core::withinForm(static_cast<std::int64_t>(lines.size()), core::limits::ListRows, path);
        }
    } catch (const platform::FileError& e) {
        // Busy, or a damaged file: its box, and the entry page is not opened.
        core::reportFileError(app(), e);
        return;
    }
    // The entry the member chose, where the file holds it as the row showed
    // it; else another (the file changed under the list: another stick in its
    // place, an entry deleted and another numbered as it was, a copy put
    // back): the list shows the file as it now stands, and nothing is opened.
    EntryLines entry = entryOf(lines, srNo, false);
    if (entry != shownEntry(srNo, false)) return readAgain(*folder);
    ui::Form* next = entryPageWithReturn();
    if (!next) return;
    next->control<ui::TextBox>("txtSrNo").setText(srNo);
    auto& page = dynamic_cast<EntryPage&>(*next);
    // The last line of the number is the one that counts.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (!isSerial(recordField(*it, 7), srNo, false)) continue;
        page.loadRecord(recordFields(*it, kind_.fields));
        break;
    }
    page.openEntry(std::move(entry));
    next->control<ui::CommandButton>("cmdSubmit").setEnabled(false);
    next->control<ui::CommandButton>("cmdModify").setEnabled(true);
    // Save Data writes the entry back into the file it was read from.
    keepFolder(app(), kind_.annexure, *folder);
    next->show();
    unload();
}

void AnnexureList::cmdProceed_Click() {
    if (ui::Form* next = app().formByName(nextPage())) handOnTo(*this, *next);
}

}  // namespace forms::annexures

namespace forms {

namespace {

const annexures::ListKind kSchemes = {
    "frmAfterYellow5",
    2,
    "frmYellow5",
    "MSFGAnnexure2",
    {"Sr. No.", "Start Date", "End Date", "Cover Price"},
    96,
    15,
    [](const annexures::Fields& f) { return std::vector<std::string>{f[7], f[8], f[9], "Rs. " + f[14]}; },
    false,
    "Double click the record  from the list below",
    "to modify scheme details.",
    "Add Details for Another Scheme",
    false,
};

const annexures::ListKind kStatements = {
    "frmAfterYellow4",
    4,
    "frmYellow4",
    "MSFGAnnexure4",
    {"Sr. No.", "Cover Price"},
    21,
    9,
    [](const annexures::Fields& f) { return std::vector<std::string>{f[7], "Rs." + f[8]}; },
    true,
    "Double click the record  from the list below",
    "to modify details.",
    "Add Details for Another Scheme",
    false,
};

const annexures::ListKind kCentres = {
    "frmAfterYellow6",
    3,
    "frmYellow6",
    "MSFGAnnexure3",
    {"Sr. No.", "Name", "No. of Copies"},
    11,
    11,
    [](const annexures::Fields& f) { return std::vector<std::string>{f[7], f[8], f[10]}; },
    false,
    "Select the record from the list and click on \"Delete\"",
    "to delete a record.",
    "Add more center details",
    true,
};

}  // namespace

frmAfterYellow6::frmAfterYellow6(ui::Application& app)
    : annexures::AnnexureList(app, kCentres), cmdDelete(control<ui::CommandButton>("cmdDelete")) {
    setWindowState(ui::WindowState::Maximized);
    // Delete acts on the row last clicked: until then no row shows as chosen.
    grid.setHighLight(ui::Grid::HighLight::Never);
    grid.Click = [this] { grid_Click(); };
    cmdDelete.Click = [this] { cmdDelete_Click(); };
}

void frmAfterYellow6::reopened() {
    chosen_.clear();
    hasChosen_ = false;
    grid.setHighLight(ui::Grid::HighLight::Never);
}

void frmAfterYellow6::grid_Click() {
    // The header row and the empty last row hold no centre: a Delete then drops no line.
    const int row = grid.row();
    chosen_ = row == 0 || row == grid.rows() - 1 ? std::string() : grid.textMatrix(row, 0);
    hasChosen_ = true;
    grid.setHighLight(ui::Grid::HighLight::Always);
}

// Drops the chosen centre from the file (by its number), shows the file as it
// now stands and writes the distribution-centre page again; the list stays open.
void frmAfterYellow6::cmdDelete_Click() {
    if (!hasChosen_) return;
    // A row of another return's file, or of the file in another folder than
    // the one now in use, deletes nothing.
    const auto shownIn = folderOfRows();
    if (!shownIn) return;
    const std::string& folder = *shownIn;
    const std::string key = annexures::annexureKey(*this);
    const std::string path = annexures::annexureFile(folder, 3, key);
    // What the list shows of the chosen centre: only that is dropped.
    const annexures::EntryLines chosen = shownEntry(chosen_, true);
    try {
        // Also for the empty row: the file and the page are written again. A
        // row without a serial number (none, or not a number) matches no line.
        // The file, its working copy and the page are one unit: a Delete that
        // fails leaves all three, and the list, as they were.
        platform::FileUnit unit;
        const annexures::Rewrite rewrite = annexures::rewriteBySerial(
            unit, path, annexures::workingCopy(folder, 3, key), 11, chosen_, nullptr, true, &chosen);
        unit.stage(annexures::distributionCentrePagePath(*this, folder),
                   annexures::distributionCentrePage(*this, annexures::readRecords(rewrite.lines, 11)));
        unit.commit();
        // The list is read back from the file, so that it shows every line
        // dropped gone and every other line still there.
        if (rewrite.matched > 0) {
            showRecords(rewrite.lines);
            // The row now current is not the chosen centre, which is gone.
            grid.setHighLight(ui::Grid::HighLight::Never);
        }
    } catch (const annexures::EntryChanged&) {
        // The file no longer holds the centre as the list showed it (another
        // stick in its place, a centre deleted and another numbered as it
        // was, a copy put back): the list shows the file as it now stands,
        // and nothing is deleted.
        readAgain(folder);
    } catch (const platform::FileError& e) {
        core::reportFileError(app(), e);
    } catch (const common::Reported&) {
    }
}

frmAfterYellow4::frmAfterYellow4(ui::Application& app) : annexures::AnnexureList(app, kStatements) {}

frmAfterYellow5::frmAfterYellow5(ui::Application& app) : annexures::AnnexureList(app, kSchemes) {}

}  // namespace forms
