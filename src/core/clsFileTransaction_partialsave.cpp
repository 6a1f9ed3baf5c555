// Partial-save sets: nine "="-separated files per form and base, one for each
// kind of control that carries data, saved, restored, deleted and copied whole.
//
// Values (captions, texts, cell texts, list items) are written with "%", "=",
// '"', CR and LF percent-encoded and decoded again on restore, so every value
// comes back as saved; a set whose values hold none of them is written exactly
// in the plain format.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "core/clsFileTransaction.h"
#include "core/columns.h"
#include "core/form_limits.h"
#include "core/saved_files.h"
#include "core/text.h"
#include "platform/codepage.h"
#include "platform/file_unit.h"
#include "platform/paths.h"
#include "ui/application.h"
#include "ui/error.h"

namespace core {

namespace {

// The nine files, in the order the save writes them.
constexpr const char* kSaveOrder[] = {"Gridvals.txt",       "List.txt",   "Labels.txt", "TextBoxes.txt",
                                      "CommandButtons.txt", "Frames.txt", "Grids.txt",  "checkbox.txt",
                                      "dtpicker.txt"};
// The order in which ClearAll and SaveFiles look at them.
constexpr const char* kSetOrder[] = {"Labels.txt", "checkbox.txt", "CommandButtons.txt",
                                     "dtpicker.txt", "Frames.txt", "Grids.txt",
                                     "Gridvals.txt", "List.txt",   "TextBoxes.txt"};

std::string field(const std::string& value) { return encodeField(value, '='); }

std::string indexField(const ui::Control& c, const char* none) {
    return c.index() ? std::to_string(*c.index()) : std::string(none);
}

const char* truth(bool v) { return v ? "True" : "False"; }

std::optional<bool> parseTruth(const std::string& text) {
    if (equalsNoCase(text, "True")) return true;
    if (equalsNoCase(text, "False")) return false;
    return std::nullopt;
}

// A control of an array matches only the record of its index; any other control
// matches on its name alone, whatever the record's index field holds.
bool indexMatches(const ui::Control& c, const std::string& indexText) {
    if (!c.index()) return true;
    int i;
    return parseWhole(indexText, i) && i == *c.index();
}

std::vector<ui::Control*> ofKind(const ui::Form& frm, ui::Kind kind) {
    std::vector<ui::Control*> out;
    for (ui::Control* c : frm.controls())
        if (c->kind() == kind) out.push_back(c);
    return out;
}

// Runs one property setter; a value the property refuses leaves it as it was.
template <class F>
void trySet(F&& set) {
    try {
        set();
    } catch (const ui::ControlError&) {
    }
}

std::string nameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// ---- reading a file of the set ---------------------------------------------

struct clsFileTransaction::Columns {
    std::vector<std::vector<std::string>> cols;  // column arrays, n + 1 elements each
    // Records are the elements 1 to upper bound - 1: every line after the header.
    size_t firstRecord() const { return 1; }
    size_t endRecord() const { return cols.empty() ? 0 : cols[0].size() - 1; }
    const std::string& at(size_t col, size_t rec) const { return cols[col][rec]; }
};

bool clsFileTransaction::readColumns(const SavedFiles& files, const std::string& path,
                                     const std::vector<std::string>& names, Columns& out) {
    out.cols.clear();
    std::vector<std::string> lines;
    try {
        auto read = files.lines(path);
        if (!read) throw platform::FileError(platform::fileerr::FileNotFound, path);
        lines = std::move(*read);
    } catch (platform::FileError& e) {
        // One box for the file, however many of its columns the section reads.
        showReadingBox(*app_, e);
        return false;
    }
    if (lines.empty()) return false;
    for (const std::string& name : names) {
        const int c = findColumn(lines[0], name, "=");
        std::vector<std::string> col;
        col.reserve(lines.size() + 1);
        std::string f;
        for (const std::string& line : lines) {
            if (!fieldAt(line, "=", c, f)) return false;
            col.push_back(f);
        }
        col.push_back(col.back());
        out.cols.push_back(std::move(col));
    }
    return true;
}

// ---- save -----------------------------------------------------------------

void clsFileTransaction::DoPartialSave(ui::Form& frmName, const std::string& fileToCreate) {
    std::vector<std::string> gridvals{"GridName=GridRow=GridCol=GridVal"};
    std::vector<std::string> lists{"ListName=ListVal"};
    std::vector<std::string> labels{"LabelName=Index=Value"};
    std::vector<std::string> textBoxes{"TextBox=Value=Enabled=Index"};
    std::vector<std::string> buttons{"CommandName=Caption=Enabled"};
    std::vector<std::string> frames{"FrameName=Index=Enabled"};
    std::vector<std::string> grids{"GridName=Rows=Cols"};
    std::vector<std::string> checkBoxes{"CheckBoxName=Index=Value"};
    std::vector<std::string> datePickers{"DTPickerName=Index=Value"};

    // Hidden controls too: hidden labels and boxes hold the form's working values.
    const std::vector<ui::Control*> controls = frmName.controls();
    for (ui::Control* c : controls) {
        const std::string& name = c->name();
        switch (c->kind()) {
            case ui::Kind::Label:
                labels.push_back(name + "=" + indexField(*c, " ") + "=" +
                                 field(static_cast<ui::Label*>(c)->caption()));
                break;
            case ui::Kind::TextBox:
                textBoxes.push_back(name + "=" + field(static_cast<ui::TextBox*>(c)->text()) + "=" +
                                    truth(c->enabled()) + "=" + indexField(*c, ""));
                break;
            case ui::Kind::CommandButton:
                buttons.push_back(name + "=" + field(static_cast<ui::CommandButton*>(c)->caption()) + "=" +
                                  truth(c->enabled()));
                break;
            case ui::Kind::Frame:
                frames.push_back(name + "=" + indexField(*c, "") + "=" + truth(c->enabled()));
                break;
            case ui::Kind::Grid: {
                auto* g = static_cast<ui::Grid*>(c);
                const int rows = g->rows(), cols = g->cols();
                grids.push_back(name + "=" + std::to_string(rows) + "=" + std::to_string(cols));
                // Every cell, fixed ones included, row after row. The current cell stays
                // where the member left it: a save never moves what Delete or Edit acts on.
                for (int r = 0; r < rows; ++r)
                    for (int k = 0; k < cols; ++k)
                        gridvals.push_back(name + "=" + std::to_string(r) + "=" + std::to_string(k) + "=" +
                                           field(g->textMatrix(r, k)));
                break;
            }
            case ui::Kind::ComboBox: {
                auto* combo = static_cast<ui::ComboBox*>(c);
                for (int i = 0; i < combo->listCount(); ++i) lists.push_back(name + "=" + field(combo->list(i)));
                lists.push_back(name + "=");
                break;
            }
            case ui::Kind::CheckBox:
                checkBoxes.push_back(name + "=" + indexField(*c, "") + "=" +
                                     std::to_string(static_cast<ui::CheckBox*>(c)->value()));
                break;
            case ui::Kind::DatePicker:
                datePickers.push_back(name + "=" + indexField(*c, "") + "=" +
                                      static_cast<ui::DatePicker*>(c)->value().toText());
                break;
            default:
                break;
        }
    }
    labels.push_back("= =");
    textBoxes.push_back("===");
    buttons.push_back("==");
    frames.push_back("==");
    grids.push_back("==");

    const std::vector<std::string>* contents[] = {&gridvals, &lists,  &labels,     &textBoxes,  &buttons,
                                                  &frames,   &grids,  &checkBoxes, &datePickers};

    // The nine files are one unit: each goes to a temporary file first, and
    // only when all are written do they replace the set; a failure at any step
    // leaves the previous set whole, every file of it.
    try {
        platform::FileUnit unit;
        for (size_t i = 0; i < std::size(kSaveOrder); ++i) {
            std::string text;
            for (const std::string& line : *contents[i]) text += line + "\r\n";
            unit.stage(fileToCreate + kSaveOrder[i], text);
        }
        unit.commit();
    } catch (const platform::FileError& e) {
        // A folder that is not there is reported as such, not as a missing file;
        // any other failure (a folder another copy keeps busy too) as it is.
        if (e.number() == platform::fileerr::FileNotFound && !platform::folderExists(platform::folderOf(e.path()))) {
            reportFileError(*app_, platform::FileError(platform::fileerr::PathNotFound, e.path()));
            throw SaveFailed(platform::fileerr::PathNotFound, e.path());
        }
        reportFileError(*app_, e);
        throw SaveFailed(e.number(), e.path());
    }
}

// ---- restore --------------------------------------------------------------

bool clsFileTransaction::RetrievePartialSave(ui::Form& frmName, const std::string& fileName) {
    const std::string& base = fileName;
    // The set is read whole under its folder's lock, after what a save cut
    // short left there is undone, so it is the set as a save left it, never
    // part of one under way in another copy. The lock goes before any control
    // is set or any box is shown.
    std::vector<std::string> paths;
    for (const char* suffix : kSaveOrder) paths.push_back(base + suffix);
    SavedFiles files;
    try {
        files = SavedFiles(paths);
    } catch (platform::FolderBusy& e) {
        showReadingBox(*app_, e);
        throw;
    }
    if (files.missing(base + "Labels.txt")) return false;
    const auto file = [&](const char* suffix) { return base + suffix; };

    // Every file is read before any control is set, each box of a file that
    // cannot be read shown in the order of the sections; the cells only when
    // a grid of the form takes a record of "Grids.txt".
    Columns labels, boxes, buttons, frames, grids, cells, lists, checks, pickers;
    const bool haveLabels = readColumns(files, file("Labels.txt"), {"LabelName", "Value", "Index"}, labels);
    const bool haveBoxes = readColumns(files, file("TextBoxes.txt"), {"TextBox", "Value", "Enabled", "Index"}, boxes);
    const bool haveButtons =
        readColumns(files, file("CommandButtons.txt"), {"CommandName", "Caption", "Enabled"}, buttons);
    const bool haveFrames = readColumns(files, file("Frames.txt"), {"FrameName", "Enabled", "Index"}, frames);
    const bool haveGrids = readColumns(files, file("Grids.txt"), {"GridName", "Rows", "Cols"}, grids);
    const auto gridsOfForm = ofKind(frmName, ui::Kind::Grid);
    bool gridTaken = false;
    if (haveGrids)
        for (size_t r = grids.firstRecord(); r < grids.endRecord() && !gridTaken; ++r)
            for (ui::Control* c : gridsOfForm) gridTaken = gridTaken || c->name() == grids.at(0, r);
    // The cells are read once, when a grid first asks for them, so a file
    // that cannot be read is reported once, not once for each grid.
    const bool haveCells = gridTaken && readColumns(files, file("Gridvals.txt"),
                                                    {"GridName", "GridRow", "GridCol", "GridVal"}, cells);
    const bool haveLists = readColumns(files, file("List.txt"), {"ListName", "ListVal"}, lists);
    const bool haveChecks = readColumns(files, file("checkbox.txt"), {"CheckBoxName", "Index", "Value"}, checks);
    const bool havePickers = readColumns(files, file("dtpicker.txt"), {"DTPickerName", "Index", "Value"}, pickers);

    // A file that gives a count or an index beyond what a form holds is
    // damaged: the set is refused whole, its box shown, no control set.
    try {
        const auto indexes = [&](bool have, const Columns& s, size_t col, const char* suffix) {
            if (!have) return;
            for (size_t r = s.firstRecord(); r < s.endRecord(); ++r)
                countWithin(s.at(col, r), limits::ArrayIndex, file(suffix));
        };
        indexes(haveLabels, labels, 2, "Labels.txt");
        indexes(haveBoxes, boxes, 3, "TextBoxes.txt");
        indexes(haveFrames, frames, 2, "Frames.txt");
        indexes(haveChecks, checks, 1, "checkbox.txt");
        indexes(havePickers, pickers, 1, "dtpicker.txt");
        if (haveGrids) {
            // A grid is named once (the set's closing record names none): a
            // set that names one twice is damaged. Each is at most as large as
            // its record gives (or the columns it has).
            std::map<std::string, std::int64_t> colsOf;
            for (ui::Control* c : gridsOfForm) colsOf[c->name()] = static_cast<ui::Grid*>(c)->cols();
            std::unordered_set<std::string> named;
            for (size_t r = grids.firstRecord(); r < grids.endRecord(); ++r) {
                const std::string& name = grids.at(0, r);
                if (!name.empty() && !named.insert(name).second) refuseDamaged(file("Grids.txt"));
                const std::int64_t rows = countWithin(grids.at(1, r), limits::GridRows, file("Grids.txt")).value_or(0);
                const std::int64_t cols = std::max<std::int64_t>(
                    colsOf[name], countWithin(grids.at(2, r), limits::GridCols, file("Grids.txt")).value_or(0));
                gridWithinForm(rows, cols, file("Grids.txt"));
            }
        }
        if (haveCells)
            for (size_t k = cells.firstRecord(); k < cells.endRecord(); ++k) {
                countWithin(cells.at(1, k), limits::GridRows - 1, file("Gridvals.txt"));
                countWithin(cells.at(2, k), limits::GridCols - 1, file("Gridvals.txt"));
            }
        if (haveLists)
            // A run of records of one name holds a combo box's items and its
            // closing record.
            for (size_t r = lists.firstRecord(), run = 0; r < lists.endRecord(); ++r) {
                run = r > lists.firstRecord() && lists.at(0, r) == lists.at(0, r - 1) ? run + 1 : 1;
                if (static_cast<std::int64_t>(run) > limits::ListRows + 1) refuseDamaged(file("List.txt"));
            }
    } catch (platform::FileError& e) {
        showReadingBox(*app_, e);
        throw;
    }

    // 1. Labels: name exact and index; the caption.
    if (haveLabels) {
        const Columns& s = labels;
        const auto controls = ofKind(frmName, ui::Kind::Label);
        for (size_t r = s.firstRecord(); r < s.endRecord(); ++r)
            for (ui::Control* c : controls)
                if (c->name() == s.at(0, r) && indexMatches(*c, s.at(2, r)))
                    static_cast<ui::Label*>(c)->setCaption(decodeField(s.at(1, r)));
    }

    // 2. Text boxes: name without regard to case and index; the text, then the enabled state.
    if (haveBoxes) {
        const Columns& s = boxes;
        const auto controls = ofKind(frmName, ui::Kind::TextBox);
        for (size_t r = s.firstRecord(); r < s.endRecord(); ++r)
            for (ui::Control* c : controls)
                if (equalsNoCase(c->name(), s.at(0, r)) && indexMatches(*c, s.at(3, r))) {
                    static_cast<ui::TextBox*>(c)->setText(decodeField(s.at(1, r)));
                    if (auto e = parseTruth(s.at(2, r))) c->setEnabled(*e);
                }
    }

    // 3. Command buttons: name without regard to case (no index: every element of an
    //    array takes every record of its name and ends with the last).
    if (haveButtons) {
        const Columns& s = buttons;
        const auto controls = ofKind(frmName, ui::Kind::CommandButton);
        for (size_t r = s.firstRecord(); r < s.endRecord(); ++r)
            for (ui::Control* c : controls)
                if (equalsNoCase(c->name(), s.at(0, r))) {
                    static_cast<ui::CommandButton*>(c)->setCaption(decodeField(s.at(1, r)));
                    if (auto e = parseTruth(s.at(2, r))) c->setEnabled(*e);
                }
    }

    // 4. Frames: name exact and index; the enabled state.
    if (haveFrames) {
        const Columns& s = frames;
        const auto controls = ofKind(frmName, ui::Kind::Frame);
        for (size_t r = s.firstRecord(); r < s.endRecord(); ++r)
            for (ui::Control* c : controls)
                if (c->name() == s.at(0, r) && indexMatches(*c, s.at(2, r)))
                    if (auto e = parseTruth(s.at(1, r))) c->setEnabled(*e);
    }

    // 5. Grids: name exact; rows, columns, then every cell of its name in file order.
    if (haveGrids) {
        const Columns& s = grids;
        // The cells of each grid, in file order: the cells are gone through once.
        std::unordered_map<std::string, std::vector<size_t>> cellsOf;
        if (haveCells) {
            for (ui::Control* c : gridsOfForm) cellsOf[c->name()];
            for (size_t k = cells.firstRecord(); k < cells.endRecord(); ++k)
                if (auto it = cellsOf.find(cells.at(0, k)); it != cellsOf.end()) it->second.push_back(k);
        }
        for (size_t r = s.firstRecord(); r < s.endRecord(); ++r)
            for (ui::Control* c : gridsOfForm) {
                if (c->name() != s.at(0, r)) continue;
                auto* g = static_cast<ui::Grid*>(c);
                int n;
                if (parseWhole(s.at(1, r), n)) trySet([&] { g->setRows(n); });
                if (parseWhole(s.at(2, r), n)) trySet([&] { g->setCols(n); });
                if (!haveCells) continue;
                for (const size_t k : cellsOf[g->name()]) {
                    int row, col;
                    if (!parseWhole(cells.at(1, k), row) || !parseWhole(cells.at(2, k), col)) continue;
                    trySet([&] {
                        g->setRow(row);
                        g->setCol(col);
                        g->setText(decodeField(cells.at(3, k)));
                    });
                }
            }
    }

    // 6. Combo boxes get their lists back whole. The records of one combo box are
    //    its items followed by one record with an empty item, in control order.
    //    Consecutive combo boxes of one name share a run of records, cut after
    //    each empty item; a combo box alone takes its whole run, so even an empty
    //    item comes back. A combo box without records keeps its list.
    if (haveLists) {
        const Columns& s = lists;
        const auto combos = ofKind(frmName, ui::Kind::ComboBox);
        size_t next = s.firstRecord();
        for (size_t i = 0; i < combos.size();) {
            const std::string& name = combos[i]->name();
            size_t group = 1;
            while (i + group < combos.size() && combos[i + group]->name() == name) ++group;
            size_t start = next;
            while (start < s.endRecord() && s.at(0, start) != name) ++start;
            if (start < s.endRecord()) {
                size_t end = start;
                while (end < s.endRecord() && s.at(0, end) == name) ++end;
                size_t r = start;
                for (size_t g = 0; g < group && r < end; ++g) {
                    size_t stop = end;  // one past the closing record of this combo box
                    if (g + 1 < group) {
                        stop = r;
                        while (stop < end && !s.at(1, stop).empty()) ++stop;
                        if (stop < end) ++stop;
                    }
                    auto* combo = static_cast<ui::ComboBox*>(combos[i + g]);
                    // Emptied item by item, which keeps the typed text of an editable combo box.
                    while (combo->listCount() > 0) combo->removeItem(combo->listCount() - 1);
                    const size_t items = stop - r - (s.at(1, stop - 1).empty() ? 1 : 0);
                    for (size_t k = 0; k < items; ++k) combo->addItem(decodeField(s.at(1, r + k)));
                    r = stop;
                }
                next = end;
            }
            i += group;
        }
    }

    // 7. Check boxes: name exact and index; the value.
    if (haveChecks) {
        const Columns& s = checks;
        const auto controls = ofKind(frmName, ui::Kind::CheckBox);
        for (size_t r = s.firstRecord(); r < s.endRecord(); ++r)
            for (ui::Control* c : controls)
                if (c->name() == s.at(0, r) && indexMatches(*c, s.at(1, r))) {
                    int v;
                    if (parseWhole(s.at(2, r), v)) trySet([&] { static_cast<ui::CheckBox*>(c)->setValue(v); });
                }
    }

    // 8. Date pickers: name exact and index; the date and time of day.
    if (havePickers) {
        const Columns& s = pickers;
        const auto controls = ofKind(frmName, ui::Kind::DatePicker);
        for (size_t r = s.firstRecord(); r < s.endRecord(); ++r)
            for (ui::Control* c : controls)
                if (c->name() == s.at(0, r) && indexMatches(*c, s.at(1, r)))
                    if (auto d = platform::DateTime::fromText(s.at(2, r)))
                        trySet([&] { static_cast<ui::DatePicker*>(c)->setValue(*d); });
    }

    // 9. The White forms remind the member of Section II.
    if (containsNoCase(frmName.name(), "multi") || containsNoCase(frmName.name(), "avg"))
        app_->msgBox("If you were in SectionII when you last partially saved the form then please press SectionII again",
                     ui::Buttons::OK, ui::Icon::Information, std::string("VLM"));
    return true;
}

// ---- delete and copy ------------------------------------------------------

// The set goes as one unit, under its folder's lock: every file of it, or
// none when one cannot be removed (a read-only file is not forced) or another
// copy's save on a share has one of them under way.
bool clsFileTransaction::ClearAll(const std::string& strFileName) {
    try {
        platform::FileUnit unit;
        unit.hold(strFileName + kSetOrder[0]);
        bool any = false;
        std::vector<std::string> paths;
        for (const char* suffix : kSetOrder) {
            const std::string& path = paths.emplace_back(strFileName + suffix);
            if (!platform::fileExists(path)) continue;
            unit.remove(path);
            any = true;
        }
        // On a share, a file of the set that another copy's save has set aside
        // is not passed over as missing: the set stays whole.
        platform::FolderLock(platform::FolderLock::ofFile(paths.front())).lookAgain(paths);
        if (!any) return false;
        unit.commit();
        return true;
    } catch (const platform::FolderBusy& busy) {
        throw platform::FolderBusy(busy, platform::FolderBusy::Kept::Delete);
    } catch (const platform::FileError&) {
        return false;
    }
}

bool clsFileTransaction::SaveFiles(const std::string& strPathToSave, const std::string& strFileName) {
    // The set is read whole under its folder's lock, as a save reads it (what
    // a save cut short left there undone first, one under way in another copy
    // ended): the copy is the set as a save left it, never part of one.
    std::vector<std::pair<std::string, std::string>> copies;  // the file's name, its bytes
    std::vector<std::string> paths;
    for (const char* suffix : kSetOrder) paths.push_back(strFileName + suffix);
    for (platform::UnitFile& file : platform::readUnit(paths, platform::UnitRead::Bytes)) {
        if (file.error) return false;
        if (!file.missing) copies.emplace_back(nameOf(file.path), std::move(file.bytes.bytes));
    }
    if (copies.empty()) return false;
    // The copies are one unit, each byte for byte: all of them in place, or
    // every file of the folder as it was.
    try {
        platform::FileUnit unit;
        for (const auto& [name, bytes] : copies)
            unit.stage(platform::join(strPathToSave, name), platform::fromCp1252(bytes));
        unit.commit();
    } catch (const platform::FolderBusy&) {
        throw;
    } catch (const platform::FileError&) {
        return false;
    }
    return true;
}

}  // namespace core
