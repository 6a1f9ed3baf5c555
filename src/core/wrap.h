#pragma once
// A text wrapped into lines by a count of characters, as the cells of the
// copies that wrap by characters print it.
#include <string>
#include <vector>

namespace core {

// The lines of at most `intWidth` characters a text is cut into, at the
// places every copy breaks a line at (see lineUnits): at blanks (spaces and
// tabs, which end the line before the cut), after a dash or a joint of
// figures, or at a soft hyphen between two letters, shown there as a hyphen; a
// soft hyphen is otherwise left out and counts nothing. A word longer than the
// width is cut where a reader would cut it (see cutWord), a figure never (see
// isFigure). Each line is as the copies print it: a "|" the member typed stays
// in its line. An empty text has none.
std::vector<std::string> wrappedLines(const std::string& strText, int intWidth);

}  // namespace core
