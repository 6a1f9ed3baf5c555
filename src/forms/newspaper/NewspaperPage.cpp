// The page pattern of the newspaper certificate's pages 2 to 7-1.
#include "forms/newspaper/NewspaperPage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "core/clsCtrlAction.h"
#include "core/clsFileTransaction.h"
#include "core/form_limits.h"
#include "core/mod_proc.h"
#include "core/numbers.h"
#include "core/saved_files.h"
#include "core/text.h"
#include "forms/common/closing_save.h"
#include "forms/common/documents.h"
#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/np_temp_line.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

NewspaperPage::NewspaperPage(ui::Application& app, const Setup& setup) : ui::Form(app, setup.name), setup_(setup) {
    setCaption(setup.caption);
    setBackColor(ui::colors::LightYellow);
    setWindowState(ui::WindowState::Maximized);
    setControlBox(false);
    move(0, 0, 11100, 9000);
    defineOperation(std::string(setup.name) + "_partial_load", [this] { partialLoad(); });
}

FRMNP1& NewspaperPage::page1() const { return dynamic_cast<FRMNP1&>(*app().formByName("FRMNP1")); }

std::string NewspaperPage::RecordPath() const {
    return app().inputFolder() + page1().FileKey() + "NP" + "temp" + setup_.suffix + ".txt";
}

double NewspaperPage::number(const ui::Control& c) { return core::valueOf(ui::captionOf(c)); }
core::Decimal NewspaperPage::exact(const ui::Control& c) { return core::Decimal::of(ui::captionOf(c)); }

void NewspaperPage::copiesColumns(ui::ListView& list, double srno, double copies, double rate) {
    list.clearColumns();
    list.addColumn("Srno", srno);
    list.addColumn("Copies", copies);
    list.addColumn("%", rate);
}

core::Decimal NewspaperPage::columnSum(const ui::ListView& list, int k) {
    core::Decimal sum;
    for (int i = 0; i < list.count(); ++i) sum += core::Decimal::of(list.subItem(i, k));
    return sum;
}

core::Decimal NewspaperPage::roundedTotal(const ui::ListView& list, int k, const core::Decimal& start) {
    auto [at, fresh] = runningTotals_.try_emplace({&list, k});
    RunningTotal& t = at->second;
    // Each running sum depends on the rows before it, so only rows appended
    // at the end can be added to a total worked out before them.
    if (fresh || t.rewrites != list.rewrites() || t.rows > list.count() || t.start != start)
        t = {list.rewrites(), 0, start, start.roundedToEven()};
    for (; t.rows < list.count(); ++t.rows)
        t.total = (core::Decimal::of(list.subItem(t.rows, k)) + t.total).roundedToEven();
    return t.total;
}

// ---- record fields --------------------------------------------------------------

void NewspaperPage::recordField(ui::Control& c, Written w, Restored r) {
    Field f;
    f.control = &c;
    f.written = w;
    f.restored = r;
    fields_.push_back(f);
}

void NewspaperPage::recordList(ui::ListView& list, const std::string& marker, const std::string& suffix) {
    Field f;
    f.list = &list;
    f.marker = marker;
    f.suffix = suffix;
    fields_.push_back(f);
}

// ---- controls ---------------------------------------------------------------------

void NewspaperPage::bindFrame(ui::Frame& frame, ui::ScrollBar& bar, double panelOffset) {
    bar.Change = [panelOffset, &frame, &bar] { frame.setTop(panelOffset - bar.value()); };
    bar.setPage(&frame);
    // The bar starts at the value that holds the panel where the plan puts it, so
    // its thumb shows where the panel stands and a first move carries it on from there.
    const int start = static_cast<int>(std::lround(panelOffset - frame.top()));
    bar.setValue(std::clamp(start, std::min(bar.min(), bar.max()), std::max(bar.min(), bar.max())));
}

void NewspaperPage::bindNavigation(ui::CommandButton& next, ui::CommandButton& back, ui::CommandButton& partialSave) {
    next.Click = [this] { pb_next_Click(); };
    back.Click = [this] { pb_back_Click(); };
    partialSave.Click = [this] { pb_partial_save_Click(); };
}

bool NewspaperPage::checkEntry(ui::TextBox& box) { return core::clsCtrlAction(app()).CheckTextBoxVal(box); }

bool NewspaperPage::entriesPass(const std::vector<ui::TextBox*>& boxes) {
    for (ui::TextBox* box : boxes)
        if (!checkEntry(*box)) return false;
    return true;
}

void NewspaperPage::numberBox(ui::TextBox& box, std::function<void()> recompute) {
    // The page's own fills as the focus passes: no change by the member.
    zeroWhenLeftEmpty(box);
    box.GotFocus = [this, &box] {
        if (core::valueOf(box.text()) == 0) fill(box, "");
    };
    box.LostFocus = [this, &box, recompute = std::move(recompute)] {
        checkEntry(box);
        fillIfEmpty(box);
        recompute();
    };
}

void NewspaperPage::entryBox(ui::TextBox& box) {
    box.LostFocus = [this, &box] { checkEntry(box); };
}

void NewspaperPage::bindList(ui::ListView& list, ui::CommandButton& add, ui::CommandButton& del,
                             std::function<void()> add_, std::function<void()> afterDelete) {
    add.Click = [this, add_ = std::move(add_)] {
        unsaved_.note();
        add_();
        // The boxes an Add emptied hold no row any more.
        std::erase_if(rowTyped_, [](const ui::TextBox* box) { return box->text().empty(); });
    };
    list.ItemClick = [&del](int) {
        del.setEnabled(true);
        del.setFocus();
    };
    del.Click = [this, &list, &del, afterDelete = std::move(afterDelete)] {
        unsaved_.note();
        const int n = list.selectedCount();
        for (int k = 0; k < n; ++k) {
            const int row = list.nextSelected(-1);
            if (row < 0) break;
            list.removeItem(row);
        }
        afterDelete();
        list.setFocus();
        del.setEnabled(false);
    };
}

void NewspaperPage::appendRow(ui::ListView& list, ui::CommandButton& del, const std::vector<ui::TextBox*>& boxes,
                              const std::function<void()>& update) {
    std::vector<std::string> texts;
    for (const ui::TextBox* b : boxes) texts.push_back(b->text());
    list.addItem(std::to_string(list.count() + 1), texts);
    del.setEnabled(false);
    update();
    for (ui::TextBox* b : boxes) b->setText("");
    if (!boxes.empty()) boxes.front()->setFocus();
}

// ---- navigation -----------------------------------------------------------------

void NewspaperPage::showPage(const char* name) {
    ui::Form* other = app().formByName(name);
    if (!other) return;  // that page is not part of this program yet: this page stays
    other->show();
    hide();
}

void NewspaperPage::pb_next_Click() {
    if (!NextChecks()) return;
    if (!PageSave()) return;
    showPage(setup_.next);
}

void NewspaperPage::pb_back_Click() { showPage(setup_.back); }

void NewspaperPage::pb_partial_save_Click() {
    if (PageSave()) app().msgBox(setup_.savedMessage);
}

// ---- the save ---------------------------------------------------------------------

std::string NewspaperPage::RowsPath(const std::string& suffix) const {
    return app().inputFolder() + page1().FileKey() + "NP" + suffix + ".txt";
}

std::string NewspaperPage::recordLine(const std::string& volume) const {
    const FRMNP1& p1 = page1();
    std::vector<std::string> values = {volume, p1.lblCertNum.caption(), p1.lblEdition.caption(),
                                       p1.lblPrintingCentre.caption()};
    for (const Field& f : fields_) {
        if (f.list) values.push_back(f.marker);
        else if (f.written == Written::NumberText) values.push_back(exact(*f.control).plain());
        else values.push_back(ui::captionOf(*f.control));
    }
    return common::quotedRecord(values);
}

bool NewspaperPage::SavePage() {
    std::string volume;
    try {
        volume = common::currentVolume(app());
    } catch (const platform::FileError&) {
        return false;  // its reading box has been shown
    }
    // The record and the rows of every list are built whole before the folder
    // is locked, then put in place as one unit.
    std::vector<core::ListViewRowsFile> files{{RecordPath(), recordLine(volume)}};
    for (const Field& f : fields_)
        if (f.list) files.push_back(core::ListViewRows(*f.list, f.suffix, volume));
    try {
        common::DocumentUnit unit(app());
        for (const core::ListViewRowsFile& file : files) unit.stage(file.path, file.text);
        unit.commit();
    } catch (const common::Reported&) {
        return false;  // shown; the page's previous files are whole
    }
    markSaved();
    return true;
}

// ---- the reset and the restore ----------------------------------------------------

void NewspaperPage::ResetPage() {
    // The page of the return it opens for shows from its top.
    scrollToTop();
    core::clsFileTransaction(app()).ResetForm(*this);
    for (const Field& f : fields_)
        if (f.list) f.list->clear();
    for (ui::Label* l : totals_) l->setCaption("0");
    discardWork();
}

std::string NewspaperPage::contents() const {
    std::string out = recordLine("");
    for (const Field& f : fields_) {
        if (!f.list) continue;
        for (int i = 0; i < f.list->count(); ++i) {
            out += "\x1e" + f.list->item(i).text;
            for (size_t k = 1; k < f.list->columns().size(); ++k)
                out += "\x1f" + f.list->subItem(i, static_cast<int>(k));
        }
        out += "\x1e" + f.marker;
    }
    return out;
}

bool NewspaperPage::unsavedChanges() const { return unsaved_.unsaved() || rowNotAdded(); }

void NewspaperPage::markSaved() {
    // Nothing counts before the page first settles; by then the page's own
    // handlers are bound, and the watch keeps every one of them.
    if (!watching_) {
        unsaved_.watchEdits(*this);
        watchRowBoxes();
        watching_ = true;
    }
    unsaved_.forget();
}

void NewspaperPage::watchRowBoxes() {
    std::set<const ui::Control*> written;
    for (const Field& f : fields_)
        if (f.control) written.insert(f.control);
    for (ui::Control* c : controls()) {
        auto* box = dynamic_cast<ui::TextBox*>(c);
        if (!box || written.count(box)) continue;
        box->Change = [this, box, own = std::move(box->Change)] {
            // What the page writes over the member's typing (a figure worked
            // out from the others, an Add emptying the boxes) is no row of theirs.
            if (box->hasFocus() && !unsaved_.quiet()) rowTyped_.insert(box);
            else rowTyped_.erase(box);
            if (own) own();
        };
    }
}

std::string NewspaperPage::heldReturnKey() const {
    const auto* p1 = dynamic_cast<const FRMNP1*>(app().loadedForm("FRMNP1"));
    return p1 ? p1->FileKey() : std::string();
}

// A row waits to be added only while a box the member typed in holds
// something other than nothing or what the page fills in by itself.
bool NewspaperPage::rowNotAdded() const { return rowWaiting() != nullptr; }

ui::TextBox* NewspaperPage::rowWaiting() const {
    if (rowTyped_.empty()) return nullptr;
    for (ui::Control* c : controls()) {
        auto* box = dynamic_cast<ui::TextBox*>(c);
        if (box && rowTyped_.count(box) && !unsaved_.holdsOwnFill(*box)) return box;
    }
    return nullptr;
}

common::RowWaiting NewspaperPage::waitingRow() const {
    ui::TextBox* typed = rowWaiting();
    if (!typed) return {};
    for (const RowNeeds& r : rowNeeds_) {
        if (std::find(r.row.begin(), r.row.end(), typed) == r.row.end()) continue;
        for (const Need& n : r.needs)
            if (n.lacking()) return {n.box, n.lacks};
    }
    return {typed, {}};
}

std::string NewspaperPage::shownAs(const char* label) const {
    return common::namedAs(control<ui::Label>(label).caption());
}

void NewspaperPage::rowNeeds(std::vector<ui::TextBox*> row, std::vector<Need> needs) {
    rowNeeds_.push_back({std::move(row), std::move(needs)});
}

bool NewspaperPage::rowLacks(const ui::TextBox& box) const {
    for (const RowNeeds& r : rowNeeds_) {
        if (std::find(r.row.begin(), r.row.end(), &box) == r.row.end()) continue;
        return std::any_of(r.needs.begin(), r.needs.end(), [](const Need& n) { return n.lacking(); });
    }
    throw std::logic_error("no row declared with the box " + box.name());
}

void NewspaperPage::discardWork() {
    rowTyped_.clear();
    markSaved();
}

std::vector<std::string> NewspaperPage::savedFiles() const {
    std::vector<std::string> paths{RecordPath()};
    for (const Field& f : fields_)
        if (f.list) paths.push_back(RowsPath(f.suffix));
    return paths;
}

void NewspaperPage::checkCounts(const core::SavedFiles& files) const {
    for (const Field& f : fields_) {
        if (!f.list) continue;
        const std::string path = RowsPath(f.suffix);
        if (const auto lines = files.lines(path))
            core::withinForm(static_cast<std::int64_t>(lines->size()), core::limits::ListRows, path);
    }
}

void NewspaperPage::partialLoad() {
    // The current volume is read first; a failure there is not passed over.
    const std::string volume = common::currentVolume(app());
    const std::vector<std::string> paths = savedFiles();
    std::optional<core::SavedFiles> files;
    try {
        files.emplace(paths);
        files->raiseFirstFailure();
        checkCounts(*files);
    } catch (platform::FileError& e) {
        // Nothing is restored, and the certificate is not left open on a page
        // that was not: saved, the page as it stands would replace its files.
        // The page counts as nothing of the member's; the next opening restores it.
        core::reportFileError(app(), e);
        e.markShown();
        discardWork();
        hide();
        page1().hide();
        throw;
    }
    restoreFrom(*files, volume);
}

void NewspaperPage::partialLoad(const core::SavedFiles& files) { restoreFrom(files, common::currentVolume(app())); }

void NewspaperPage::restoreFrom(const core::SavedFiles& files, const std::string& volume) {
    try {
        if (const auto lines = files.lines(RecordPath()))
            for (const std::string& line : *lines)
                if (!restoreLine(files, line, volume)) break;
    } catch (const platform::FileError&) {
        // an unreadable file ends the restore quietly
    }
    RestoreDone();
    discardWork();
    FRMNP1& p1 = page1();
    p1.show();
    hide();
}

bool NewspaperPage::restoreLine(const core::SavedFiles& files, const std::string& line, const std::string& volume) {
    const std::vector<std::string> fields = core::split(line, "$");
    const FRMNP1& p1 = page1();
    if (fields.size() < 4) return false;
    if (!nptemp::keyed(fields,
                       {volume, p1.lblCertNum.caption(), p1.lblEdition.caption(), p1.lblPrintingCentre.caption()}))
        return true;  // another period's or certificate's record
    for (size_t i = 0; i < fields_.size(); ++i) {
        const Field& f = fields_[i];
        const size_t at = 4 + i;
        if (at >= fields.size()) return false;  // a short record: what was put back stays
        std::string value = fields[at];
        // The line's closing quote, also on a short line (values hold no quote: they are encoded).
        if (i + 1 == fields_.size() || at + 1 == fields.size()) value = nptemp::unquoted(value);
        value = core::decodeField(value);
        if (f.list) {
            if (value == f.marker && !restoreRows(files, *f.list, f.suffix, volume)) return false;
            continue;
        }
        if (f.restored == Restored::Skipped) continue;
        if (f.restored == Restored::NumberText) value = core::Decimal::of(value).plain();
        common::handOver(*this, f.control->name(), value, f.control->index());
    }
    return true;
}

bool NewspaperPage::restoreRows(const core::SavedFiles& files, ui::ListView& list, const std::string& suffix,
                                const std::string& volume) {
    const auto lines = files.lines(RowsPath(suffix));
    if (!lines) return false;
    const FRMNP1& p1 = page1();
    const size_t columns = list.columns().size();
    for (const std::string& line : *lines) {
        const std::vector<std::string> fields = core::split(line, "$");
        if (fields.size() < 4 + columns) return false;  // too few fields: the restore ends here
        // The rows name the printing centre before the edition.
        if (!nptemp::keyed(fields,
                           {volume, p1.lblCertNum.caption(), p1.lblPrintingCentre.caption(), p1.lblEdition.caption()}))
            continue;
        std::vector<std::string> subItems;
        for (size_t k = 5; k < 4 + columns; ++k) {
            std::string value = k + 1 == 4 + columns ? nptemp::unquoted(fields[k]) : fields[k];
            subItems.push_back(core::decodeField(value));
        }
        list.addItem(std::to_string(list.count() + 1), subItems);
    }
    return true;
}

}  // namespace forms
