#pragma once
// What the printable annexure pages share: their head (the logo, the
// organisation and the return header of the page that writes them), and the
// browser started with a page that has just been written.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/annexures/annexure_record.h"

namespace ui {
class Application;
class Form;
}
namespace forms::common {
class UnsavedWork;
}

namespace forms::annexures {

// The head of a printable annexure page, lines ended by CR LF. The scheme
// pages have a head of their own: one break after the header table and a
// small spacer row under "Annexure".
std::string pageHead(const ui::Form& page, bool schemeHead);

// Opens a written page in the browser of the page's txtPathToIE, or tells the
// member where it lies when no browser is known.
void openPage(ui::Form& page, const std::string& path);

// After an entry page has written into `folder`: the list page `list` takes
// the header and reads from that folder, and the entry page closes.
void showList(ui::Form& page, const char* list, const std::string& folder);

// The output folder, or none when it is not set or not found (shown).
std::optional<std::string> outputFolderShown(ui::Application& app);

// "Do you want to submit the form?" of the entry pages' Submit: true on Yes.
bool submitConfirmed(ui::Application& app);

// A figure rounded to two decimals, an exact half to the even neighbour.
double roundCents(double value);

// How an entry page of one record per Submit stores it (schemes and statements).
struct EntryStore {
    ui::Form& page;
    int annexure;
    size_t fields;           // of a record
    const char* entryName;   // what an entry is, in the middle of a sentence
    const char* pagePrefix;  // "sc" or "rs"
    const char* list;        // the list page shown afterwards
    std::function<std::vector<std::string>()> record;
    std::function<std::string()> printable;
    common::UnsavedWork& unsaved;  // the page's, forgotten once the entry is written
    EntryLines& opened;            // the entry opened from the list, as the file held it (EntryPage::openEntry)
};

// Submit: the question, the output folder (kept for Save Data), the next
// serial number into txtSrNo, the record appended and the page written as one
// unit, the page opened, the list page shown and the entry page closed. A write
// that fails is reported, neither file is changed and the page stays as it is.
void submitEntry(const EntryStore& store);
// Save Data: the record of txtSrNo replaced in the file of the kept folder,
// the page written again (and opened when `openAfter`), Save Data disabled and
// the list page shown. A write that fails is reported and the page stays as it
// is, Save Data still enabled; so does one refused because the file no longer
// holds the entry as it was opened (EntryChanged), or because the folder's
// drive is gone (common::checkedOutputFolder).
void saveEntry(const EntryStore& store, bool openAfter);
// The entry on the page written under the return it holds, without a question,
// the browser or the list page: a new entry (Submit enabled) as Submit writes
// it, one opened from the list (Save Data enabled) as Save Data writes it.
// False when it could not be written (shown): nothing has changed. `written`
// says what was written ("Subscription scheme 3 saved in Annexure 2"); empty
// when nothing was.
bool saveHeldEntry(const EntryStore& store, std::string& written);

}  // namespace forms::annexures
