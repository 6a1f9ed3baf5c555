#include "shell/frmSearch.h"

#include "core/text.h"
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

bool frmSearch::search(const std::string& text) {
    enum class Mode { Exact, In, Start, End };
    const Mode mode = optIn.value()      ? Mode::In
                      : optStart.value() ? Mode::Start
                      : optEnd.value()   ? Mode::End
                                         : Mode::Exact;
    const std::string wanted = core::upperCase(text);
    auto matches = [&](const std::string& name) {
        const std::string town = core::upperCase(name);
        switch (mode) {
            case Mode::Exact: return town == wanted;
            case Mode::In: return town.find(wanted) != std::string::npos;
            case Mode::Start: return town.starts_with(wanted);
            case Mode::End: return town.ends_with(wanted);
        }
        return false;
    };

    // The data lines of the five files, one file after another; each line gives
    // its town, district and state. The grid changes only once every file is read.
    std::vector<std::vector<std::string>> found;  // town, district, state
    try {
        for (const std::string& name : areaFiles())
            forEachRow(app(), app().inputFolder() + name, {"Town", "District", "State"}, ",",
                       [&](const std::vector<std::string>& row) {
                           if (matches(row[0])) found.push_back(row);
                       });
    } catch (const platform::FileError&) {
        return false;  // the reading box has been shown; the results stay as they were
    }

    resetGrid();
    if (found.empty()) {
        app().msgBox("Search String could not be found", ui::Buttons::OK, ui::Icon::None, std::string("Search"));
        return true;
    }
    // The header, one row per match, and one empty row at the bottom.
    MSFlexGrid1.setRows(static_cast<int>(found.size()) + 2);
    for (size_t k = 0; k < found.size(); ++k)
        for (int c = 0; c < 3; ++c)
            MSFlexGrid1.setTextMatrix(static_cast<int>(k) + 1, c, found[k][static_cast<size_t>(c)]);
    return true;
}

}  // namespace shell
