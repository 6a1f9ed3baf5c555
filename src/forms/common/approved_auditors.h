#pragma once
// The approved auditors of apraudit.txt, as the lists of both Yellow roads
// offer them: the prompt "Select an Auditor", then "Company - City" of every
// row in file order. The list is always the file's as it stands: a choice the
// member saved is chosen again where the list still offers its firm and city,
// else the list shows its prompt.
#include <string>
#include <vector>

namespace ui {
class Application;
class ComboBox;
}  // namespace ui

namespace forms::common {

inline constexpr const char* kSelectAuditor = "Select an Auditor";

struct ApprovedAuditor {
    std::string company, city, address;  // address: the three lines, the city, " - " and the pin
    std::string code;                    // what the records send: "AuditCode#RecType"
    std::string entry() const { return company + " - " + city; }
};

// The rows of apraudit.txt in the input folder, in file order. A file that
// cannot be read has shown its box and raises platform::FileError.
std::vector<ApprovedAuditor> approvedAuditors(ui::Application& app);

// The row of the auditor whose entry `chosen` names (letter case ignored);
// of several such rows the last. nullptr when none does. The address a
// document prints and the code a record sends are taken from this one row.
const ApprovedAuditor* approvedAuditorOf(const std::vector<ApprovedAuditor>& auditors, const std::string& chosen);
// Its address; empty when no row names it.
std::string approvedAuditorAddress(const std::vector<ApprovedAuditor>& auditors, const std::string& chosen);

// Fills `list` with the prompt and the auditors' entries, and selects the
// first entry that, split at " - ", gives `company` and `city` (letter case
// ignored), or the prompt when none does or `company` is empty. The auditor
// selected, nullptr for the prompt.
const ApprovedAuditor* showApprovedAuditors(ui::ComboBox& list, const std::vector<ApprovedAuditor>& auditors,
                                            const std::string& company, const std::string& city);

// Fills `list` again, keeping the entry it shows where one of `auditors` still
// has it (letter case ignored), else its prompt. The auditor selected, nullptr
// for the prompt.
const ApprovedAuditor* keepApprovedAuditorChosen(ui::ComboBox& list, const std::vector<ApprovedAuditor>& auditors);

}  // namespace forms::common
