/*
 * Turns the rows of a list view into the text of its list-row file and lays out text for
 * fixed-width output. SaveListViewRows fetches the current volume, lets ListViewRows build path
 * and text, then writes both out. ListViewRows touches no file itself, so its result can also be
 * written by another caller. RightAlign and WrapText share no state with the rest.
 */
#include "core/mod_proc.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/file_keys.h"
#include "core/line_units.h"
#include "core/lookup.h"
#include "core/text.h"
#include "core/wrap.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace core {

namespace {
// A field of a list-row record: "%", "$", '"', CR and LF encoded.
std::string rowField(const std::string& value) { return encodeField(value, '$'); }
}  // namespace

void SaveListViewRows(ui::ListView& lvwSource, const std::string& strSuffix) {
    ui::Application& app = lvwSource.app();
    // Read before the rows are built, because it throws when volume.txt has no data row and the
    // old list-row file must then stay as it is.
    const std::string currentVolume = requiredFieldOfRow(app, app.inputFolder() + "volume.txt", "volume", LastRow);
    const ListViewRowsFile rows = ListViewRows(lvwSource, strSuffix, currentVolume);
    // Rewritten whole, through a temporary file: a failure leaves the old rows.
    platform::writeFile(rows.path, rows.text);
}

ListViewRowsFile ListViewRows(const ui::ListView& lvwSource, const std::string& strSuffix,
                              const std::string& currentVolume) {
    ui::Application& app = lvwSource.app();
    ui::Form* page = app.formByName("FRMNP1");
    if (!page) throw std::logic_error("the first newspaper page FRMNP1 is not known to the application");
    auto caption = [&](const char* name) { return page->control<ui::Label>(name).caption(); };

    // The return's file key, as the page records have it, so the rows stand beside them.
    const std::string key = yellowKey(caption("lblCertNum"), caption("lblAuditPeriod"), caption("lblEdition"),
                                      caption("lblPrintingCentre"), caption("lblFreq"), caption("lblCirculationSel"));
    ListViewRowsFile file{app.inputFolder() + key + "NP" + strSuffix + ".txt", {}};

    // The same for each row, so it is encoded once. Fields are encoded one by one before joining,
    // so a "$" inside a caption cannot be taken for a separator.
    const std::string head = rowField(currentVolume) + "$" + rowField(caption("lblCertNum")) + "$" +
                             rowField(caption("lblPrintingCentre")) + "$" + rowField(caption("lblEdition"));
    const int columns = static_cast<int>(lvwSource.columns().size());
    std::string& text = file.text;
    // The written row number starts at 1 while subItem counts rows from 0. An empty list gives an
    // empty text.
    for (int r = 1; r <= lvwSource.count(); ++r) {
        text += '"';
        text += head;
        text += '$';
        text += std::to_string(r);
        // The text of column 0 is not written. With 4 columns a line holds the 4 head fields, the
        // row number and sub-items 1 to 3, so 8 fields.
        for (int k = 1; k <= columns - 1; ++k) {
            text += '$';
            text += rowField(lvwSource.subItem(r - 1, k));
        }
        text += "\"\r\n";
    }
    return file;
}

std::string RightAlign(const std::string& strText, int intWidth) {
    // A negative width becomes 0, which returns the text unchanged.
    const size_t w = intWidth == 0 ? 10 : static_cast<size_t>(std::max(intWidth, 0));
    // A soft hyphen takes no room.
    const size_t len = charCount(withoutSoftHyphens(strText));
    if (len >= w) return strText;
    // The padding is measured without soft hyphens, but the text keeps them: "abc" in width 5 gets
    // two spaces before it.
    return std::string(w - len, ' ') + strText;
}

std::string WrapText(const std::string& strText, int intWidth) {
    std::string out;
    const std::vector<std::string> lines = wrappedLines(strText, intWidth);
    for (size_t p = 0; p < lines.size(); ++p) out += (p == 0 ? "" : "|") + lines[p];
    return out;
}

}  // namespace core
