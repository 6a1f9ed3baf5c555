#include "core/wrap.h"

#include <iterator>
#include <string_view>

#include "core/cut_word.h"
#include "core/line_units.h"
#include "core/text.h"

namespace core {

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
