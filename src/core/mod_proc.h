#pragma once
// Module procedures: the list-row files of the newspaper pages and two text
// layout helpers of the PDF copies.
#include <string>
#include <vector>

namespace ui {
class ListView;
}

namespace core {

// Writes the rows of a list of a newspaper page into its list-row file:
// InputFolder, the file key of the first newspaper page's header ("FRMNP1"),
// "NP", the suffix, ".txt". One double-quoted line per row of "$"-separated
// fields: current volume, certificate, printing centre, edition, the row
// number, then the texts of sub-items 1 to columns - 1. Failures reach the
// caller (a missing volume.txt, or one without a data row, after its box);
// nothing is written then.
void SaveListViewRows(ui::ListView& lvwSource, const std::string& strSuffix);

// The list-row file that SaveListViewRows writes, for the current volume
// given: its path and its whole text, each line ended by CR LF. A page's save
// writes it in one unit with the page record.
struct ListViewRowsFile {
    std::string path;
    std::string text;
};
ListViewRowsFile ListViewRows(const ui::ListView& lvwSource, const std::string& strSuffix,
                              const std::string& currentVolume);

// The text right-aligned with spaces in a field of `intWidth` characters (10
// when 0), its soft hyphens counting nothing; a text as long as the field or
// longer comes back unchanged.
std::string RightAlign(const std::string& strText, int intWidth);

// The text cut into lines of at most `intWidth` characters as wrappedLines
// cuts it (see core/wrap.h), pieces joined by "|". A text of at most
// `intWidth` characters comes back without its soft hyphens; removing the "|"
// and the hyphens shown at soft hyphens gives the text back without them.
std::string WrapText(const std::string& strText, int intWidth);

}  // namespace core
