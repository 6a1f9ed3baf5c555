#include "shell/frmSearch.h"

#include <array>

#include "core/columns.h"
#include "core/text.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "shell/files.h"

namespace shell {

frmSearch::frmSearch(ui::Application& app) : ui::Form(app, "frmSearch") {
    Load = [this] {
        MSFlexGrid1.setColWidth(0, 1500);
        MSFlexGrid1.setColWidth(1, 1500);
        MSFlexGrid1.setColWidth(2, 1800);
    };
    cmdSubmitSearch.Click = [this] { submit(); };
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

void frmSearch::resetGrid() {
    MSFlexGrid1.setCols(3);
    MSFlexGrid1.setRows(2);
    MSFlexGrid1.setFixedRows(1);
    MSFlexGrid1.clear();
    MSFlexGrid1.setTextMatrix(0, 0, "Town");
    MSFlexGrid1.setTextMatrix(0, 1, "District");
    MSFlexGrid1.setTextMatrix(0, 2, "State");
}

namespace {

// The upper case of each byte of the files' code page, as core::upperCase gives
// it for the character the byte stands for; `exact` when every such upper case
// is a character of the code page again.
struct UpperBytes {
    std::array<char, 256> of{};
    bool exact = true;
};

const UpperBytes& upperBytes() {
    static const UpperBytes table = [] {
        UpperBytes t;
        for (int b = 0; b < 256; ++b) {
            const std::string upper = core::upperCase(platform::fromCp1252(std::string(1, static_cast<char>(b))));
            const std::string byte = platform::toCp1252(upper);
            t.exact = t.exact && byte.size() == 1 && platform::fromCp1252(byte) == upper;
            t.of[static_cast<size_t>(b)] = byte[0];
        }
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
    // Town names are compared in upper case. A text that the files' code page
    // holds is compared with the bytes of each name, which then need no
    // conversion; any other text with the converted name.
    const UpperBytes& upper = upperBytes();
    const std::string wantedText = core::upperCase(text);
    const std::string wantedBytes = platform::toCp1252(wantedText);
    const bool byBytes = upper.exact && platform::fromCp1252(wantedBytes) == wantedText;
    const std::string& wanted = byBytes ? wantedBytes : wantedText;
    // Whether the upper case of the name's bytes from `at` on begins with the text's.
    auto sameBytesAt = [&](std::string_view name, size_t at) {
        for (size_t i = 0; i < wanted.size(); ++i)
            if (upper.of[static_cast<unsigned char>(name[at + i])] != wanted[i]) return false;
        return true;
    };
    std::string town;
    auto matches = [&](std::string_view name) {
        if (byBytes) {
            // A byte for a byte: a name shorter than the text cannot hold it.
            if (name.size() < wanted.size()) return false;
            const size_t last = name.size() - wanted.size();  // the last place the text can start
            switch (mode) {
                case Mode::Exact: return last == 0 && sameBytesAt(name, 0);
                case Mode::Start: return sameBytesAt(name, 0);
                case Mode::End: return sameBytesAt(name, last);
                case Mode::In:
                    for (size_t at = 0; at <= last; ++at)
                        if (sameBytesAt(name, at)) return true;
                    return false;
            }
            return false;
        }
        town = core::upperCase(platform::fromCp1252(name));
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
    // is read. Until then the cells found are kept as the files' bytes, one
    // after another, so that the grid's cells are made once, in place.
    std::string found;            // the bytes of the town, district and state of each line found
    std::vector<size_t> ends{0};  // where each of them ends in `found`
    {
        // Room for as many bytes as the files hold and a line found in every 48
        // bytes of them; more grows as needed. Room never written costs no memory.
        size_t bytes = 0;
        for (const std::string& name : areaFiles()) bytes += platform::fileSize(app().inputFolder() + name);
        found.reserve(bytes);
        ends.reserve(bytes / 16);
    }
    try {
        for (const std::string& name : areaFiles())
            forEachRow(app(), app().inputFolder() + name, {"Town", "District", "State"}, ",",
                       [&](const core::ColumnCursor& row) {
                           if (!matches(row.bytes(0))) return;
                           for (size_t c = 0; c < 3; ++c) {
                               found += row.bytes(c);
                               ends.push_back(found.size());
                           }
                       });
    } catch (const platform::FileError&) {
        return false;  // the reading box has been shown; the results stay as they were
    }

    resetGrid();
    if (ends.size() == 1) {
        app().msgBox("Search String could not be found", ui::Buttons::OK, ui::Icon::None, std::string("Search"));
        return true;
    }
    // The header, one row per match, and one empty row at the bottom.
    const size_t rows = (ends.size() - 1) / 3;
    std::vector<std::string> cells;
    cells.reserve((rows + 2) * 3);
    for (int c = 0; c < 3; ++c) cells.push_back(MSFlexGrid1.textMatrix(0, c));
    const std::string_view bytes(found);
    for (size_t i = 0; i + 1 < ends.size(); ++i)
        cells.push_back(core::bytesAsText(bytes.substr(ends[i], ends[i + 1] - ends[i])));
    cells.resize(cells.size() + 3);
    MSFlexGrid1.setRows(static_cast<int>(rows) + 2, std::move(cells));
    return true;
}

}  // namespace shell
