#include "core/mod_proc.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/file_keys.h"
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
    // A soft hyphen takes no room: it is never shown where a figure stands whole.
    const size_t len = charCount(withoutSoftHyphens(strText));
    if (len >= w) return strText;
    return std::string(w - len, ' ') + strText;
}

std::string WrapText(const std::string& strText, int intWidth) {
    if (intWidth < 1) return withoutSoftHyphens(strText);
    const size_t w = static_cast<size_t>(intWidth);
    // A soft hyphen is invisible and counts nothing; where a line breaks at
    // one, it is shown there as a hyphen.
    auto shown = [](const std::string& s) { return charCount(withoutSoftHyphens(s)); };
    auto endsSoft = [](const std::string& s) {
        return s.size() >= SoftHyphen.size() &&
               s.compare(s.size() - SoftHyphen.size(), SoftHyphen.size(), SoftHyphen) == 0;
    };
    if (shown(strText) <= w) return withoutSoftHyphens(strText);
    // The lines break as the page flow breaks them, by a count of characters:
    // at blanks, after a dash inside a word or after a soft hyphen. A line
    // holds at most w characters with the blank it was cut at, or the hyphen
    // shown at a soft hyphen; the blanks at a cut end the line before, so that
    // no line starts with them. A word longer than w is cut between its
    // characters; a figure (see isFigure) never is.
    std::vector<std::string> pieces;
    std::string line;
    const std::vector<std::string> units = lineUnits(strText);
    for (size_t u = 0; u < units.size(); ++u) {
        std::string unit = units[u];
        const bool blankFollows = u + 1 < units.size() && isBlank(units[u + 1].front());
        const size_t hyphen = endsSoft(unit) ? 1 : 0;
        if (!line.empty()) {
            if (shown(line) + shown(unit) + (blankFollows ? 1 : 0) + hyphen <= w) {
                line += unit;
                continue;
            }
            const size_t ink = unit.find_first_not_of(" \t");
            line += unit.substr(0, ink);
            pieces.push_back(shownLine(line, true));
            line.clear();
            unit.erase(0, ink);
        }
        if (shown(unit) + hyphen <= w || isFigure(unit)) {
            line = std::move(unit);
            continue;
        }
        for (size_t i = 0; i < unit.size();) {
            const size_t next = charOffset(std::string_view(unit).substr(i), 1);
            if (unit.compare(i, next, SoftHyphen) == 0) {
                i += next;
                continue;
            }
            if (shown(line) == w) {
                pieces.push_back(std::move(line));
                line.clear();
            }
            line.append(unit, i, next);
            i += next;
        }
    }
    if (!line.empty() || pieces.empty()) pieces.push_back(shownLine(line, false));
    std::string out;
    for (size_t p = 0; p < pieces.size(); ++p) out += (p == 0 ? "" : "|") + pieces[p];
    return out;
}

}  // namespace core
