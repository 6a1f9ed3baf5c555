#include "shell/frmSearch.h"

#include <algorithm>
#include <array>

#include "core/columns.h"
#include "core/text.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "shell/files.h"

namespace shell {

namespace {

// The widths the columns have at load.
constexpr std::array<double, 3> kColWidths{1500, 1500, 1800};

}  // namespace

frmSearch::frmSearch(ui::Application& app) : ui::Form(app, "frmSearch") {
    Load = [this] {
        for (int c = 0; c < 3; ++c) MSFlexGrid1.setColWidth(c, kColWidths[static_cast<size_t>(c)]);
        planWidth_ = MSFlexGrid1.width();
    };
    cmdSubmitSearch.Click = [this] { submit(); };
}

// After a search each column is as wide as its longest text, never narrower than
// at load, so no town, district or state is cut short; the grid widens with them.
// A character is counted at 105 twips (7 pixels, more than the grid's font takes
// for most letters), with room for the cell's margins.
void frmSearch::fitColumns() {
    std::array<size_t, 3> longest{};
    for (int r = 0; r < MSFlexGrid1.rows(); ++r)
        for (size_t c = 0; c < 3; ++c) {
            size_t n = 0;
            for (char ch : MSFlexGrid1.textMatrix(r, static_cast<int>(c)))
                if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;  // a character begins
            longest[c] = std::max(longest[c], n);
        }
    double total = 0;
    for (size_t c = 0; c < 3; ++c) {
        const double w = std::max(kColWidths[c], static_cast<double>(longest[c]) * 105 + 180);
        if (MSFlexGrid1.colWidth(static_cast<int>(c)) != w) MSFlexGrid1.setColWidth(static_cast<int>(c), w);
        total += w;
    }
    // Beside the columns: the vertical scroll bar and the borders.
    MSFlexGrid1.setWidth(std::max(planWidth_, total + 480));
}

const std::vector<std::string>& frmSearch::areaFiles() {
    static const std::vector<std::string> files{"AreaDistMstEast.txt", "AreaDistMstNorth.txt", "AreaDistMstOther.txt",
                                                "AreaDistMstSouth.txt", "AreaDistMstWest.txt"};
    return files;
}

void frmSearch::submit() {
    if (txtSearch.text().empty()) {
        app().msgBox("Please enter the search string", ui::Buttons::OK, ui::Icon::Exclamation, std::string("Search"));
        txtSearch.setFocus();
        return;
    }
    if (search(txtSearch.text())) MSFlexGrid1.setVisible(true);
}

namespace {

// The grid's header row.
constexpr std::array<const char*, 3> kHeader{"Town", "District", "State"};

}  // namespace

void frmSearch::resetGrid() {
    MSFlexGrid1.setCols(3);
    MSFlexGrid1.setRows(2);
    MSFlexGrid1.setFixedRows(1);
    MSFlexGrid1.clear();
    for (int c = 0; c < 3; ++c) MSFlexGrid1.setTextMatrix(0, c, kHeader[static_cast<size_t>(c)]);
}

namespace {

// The upper case of each ASCII character, as core::upperCase gives it.
const std::array<char, 128>& upperAscii() {
    static const std::array<char, 128> table = [] {
        std::array<char, 128> t{};
        for (int b = 0; b < 128; ++b) t[static_cast<size_t>(b)] = core::upperCase(std::string(1, static_cast<char>(b)))[0];
        return t;
    }();
    return table;
}

}  // namespace

bool frmSearch::search(const std::string& text) {
    enum class Mode { Exact, In, Start, End };
    const Mode mode = optIn.value()      ? Mode::In
                      : optStart.value() ? Mode::Start
                      : optEnd.value()   ? Mode::End
                                         : Mode::Exact;
    // Town names are compared in upper case. An ASCII name is compared with
    // an ASCII text character for character, with no upper-cased copy made;
    // any other name through its upper case.
    const std::array<char, 128>& upper = upperAscii();
    const std::string wanted = core::upperCase(text);
    const bool asciiWanted = platform::isAscii(wanted);
    // Whether the upper case of the ASCII name from `at` on begins with the text.
    auto sameAt = [&](std::string_view name, size_t at) {
        for (size_t i = 0; i < wanted.size(); ++i)
            if (upper[static_cast<unsigned char>(name[at + i])] != wanted[i]) return false;
        return true;
    };
    std::string town;
    auto matches = [&](std::string_view name) {
        if (asciiWanted && platform::isAscii(name)) {
            // A character for a character: a name shorter than the text cannot hold it.
            if (name.size() < wanted.size()) return false;
            const size_t last = name.size() - wanted.size();  // the last place the text can start
            switch (mode) {
                case Mode::Exact: return last == 0 && sameAt(name, 0);
                case Mode::Start: return sameAt(name, 0);
                case Mode::End: return sameAt(name, last);
                case Mode::In:
                    for (size_t at = 0; at <= last; ++at)
                        if (sameAt(name, at)) return true;
                    return false;
            }
            return false;
        }
        town = core::upperCase(name);
        switch (mode) {
            case Mode::Exact: return town == wanted;
            case Mode::In: return town.find(wanted) != std::string::npos;
            case Mode::Start: return town.starts_with(wanted);
            case Mode::End: return town.ends_with(wanted);
        }
        return false;
    };

    // The data lines of the five files, one file after another; each line found
    // gives its town, district and state. The grid changes only once every file
    // is read: until then the cells are made in storage of their own, the cells
    // the grid gave up at the search before this one, whose texts are replaced
    // in place. Row 0 is left for the header.
    std::vector<std::string> cells = MSFlexGrid1.takeSpareCells();
    if (cells.size() < 3) cells.resize(3);
    size_t used = 3;  // the cells made
    auto put = [&](std::string_view field) {
        if (used == cells.size()) cells.emplace_back();
        cells[used++].assign(field);  // in the cell's own storage
    };
    {
        // Room for a line found in every 48 bytes of the files; more grows as
        // needed. Room never written costs no memory.
        size_t bytes = 0;
        for (const std::string& name : areaFiles()) bytes += platform::fileSize(app().inputFolder() + name);
        cells.reserve(bytes / 16);
    }
    try {
        for (const std::string& name : areaFiles())
            forEachRow(app(), app().inputFolder() + name, {"Town", "District", "State"}, ",",
                       [&](const core::ColumnCursor& row) {
                           if (!matches(row.field(0))) return;
                           for (size_t c = 0; c < 3; ++c) put(row.field(c));
                       });
    } catch (const platform::FileError&) {
        return false;  // the reading box has been shown; the results stay as they were
    }

    if (used == 3) {
        resetGrid();
        app().msgBox("Search String could not be found", ui::Buttons::OK, ui::Icon::None, std::string("Search"));
        return true;
    }
    // The header, one row per match, and one empty row at the bottom: the grid
    // as resetGrid() leaves it, then these rows. Only the current row needs
    // resetGrid()'s fewer rows to be the same.
    for (size_t c = 0; c < 3; ++c) cells[c] = kHeader[c];
    cells.resize(used);
    cells.resize(used + 3);
    MSFlexGrid1.setCols(3);
    if (MSFlexGrid1.row() > 1) MSFlexGrid1.setRows(2);
    MSFlexGrid1.setFixedRows(1);
    const int rows = static_cast<int>(cells.size() / 3);
    MSFlexGrid1.setRows(rows, std::move(cells));
    fitColumns();
    return true;
}

}  // namespace shell
