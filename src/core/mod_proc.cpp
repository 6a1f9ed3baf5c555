#include "core/mod_proc.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/cut_word.h"
#include "core/file_keys.h"
#include "core/line_units.h"
#include "core/lookup.h"
#include "core/text.h"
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

    const std::string head = rowField(currentVolume) + "$" + rowField(caption("lblCertNum")) + "$" +
                             rowField(caption("lblPrintingCentre")) + "$" + rowField(caption("lblEdition"));
    const int columns = static_cast<int>(lvwSource.columns().size());
    std::string& text = file.text;
    for (int r = 1; r <= lvwSource.count(); ++r) {
        text += '"';
        text += head;
        text += '$';
        text += std::to_string(r);
        for (int k = 1; k <= columns - 1; ++k) {
            text += '$';
            text += rowField(lvwSource.subItem(r - 1, k));
        }
        text += "\"\r\n";
    }
    return file;
}

std::string RightAlign(const std::string& strText, int intWidth) {
    const size_t w = intWidth == 0 ? 10 : static_cast<size_t>(std::max(intWidth, 0));
    // A soft hyphen takes no room.
    const size_t len = charCount(withoutSoftHyphens(strText));
    if (len >= w) return strText;
    return std::string(w - len, ' ') + strText;
}

std::string WrapText(const std::string& strText, int intWidth) {
    std::string out;
    const std::vector<std::string> lines = wrappedLines(strText, intWidth);
    for (size_t p = 0; p < lines.size(); ++p) out += (p == 0 ? "" : "|") + lines[p];
    return out;
}

std::vector<std::string> wrappedLines(const std::string& strText, int intWidth) {
    const std::vector<LineUnit> units = lineUnits(strText);
    std::string whole = joined(units);
    if (whole.empty()) return {};
    if (intWidth < 1 || charCount(whole) <= static_cast<size_t>(intWidth)) return {std::move(whole)};
    const size_t w = static_cast<size_t>(intWidth);
    // The lines break as the page flow breaks them, by a count of characters.
    // A line holds at most w characters with the blank it was cut at, or the
    // hyphen shown where it ends at a soft hyphen; the blanks at a cut end the
    // line before, so that no line starts with them. A word longer than w is
    // cut where a reader would cut it; a figure never is.
    std::vector<std::string> pieces;
    std::string line;
    bool hyphen = false;  // the line ends at a soft hyphen
    for (size_t k = 0; k < units.size(); ++k) {
        const LineUnit& unit = units[k];
        const bool blankFollows = k + 1 < units.size() && !units[k + 1].blanks.empty();
        const size_t shownHyphen = unit.hyphen ? 1 : 0;
        std::string piece = unit.blanks + unit.ink;
        if (!line.empty()) {
            if (charCount(line) + charCount(piece) + (blankFollows ? 1 : 0) + shownHyphen <= w) {
                line += piece;
                hyphen = unit.hyphen;
                continue;
            }
            line += unit.blanks;
            pieces.push_back(hyphen && unit.blanks.empty() ? line + "-" : line);
            line.clear();
            piece = unit.ink;
        }
        hyphen = unit.hyphen;
        if (charCount(piece) + shownHyphen <= w || unit.figure) {
            line = std::move(piece);
            continue;
        }
        // A word longer than the line is cut where a reader would cut it (see
        // cutWord); the blanks before it, at the text's start, take no room.
        std::vector<std::string> cut = cutWord(unit.ink, static_cast<double>(w),
                                               [](std::string_view p) { return static_cast<double>(charCount(p)); });
        cut.front().insert(0, piece, 0, piece.size() - unit.ink.size());
        line = std::move(cut.back());
        cut.pop_back();
        pieces.insert(pieces.end(), std::make_move_iterator(cut.begin()), std::make_move_iterator(cut.end()));
        hyphen = unit.hyphen && charCount(line) < w;
    }
    if (!line.empty() || pieces.empty()) pieces.push_back(line);
    return pieces;
}

}  // namespace core
