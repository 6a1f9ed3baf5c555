/*
 * Reads the auditor rows into a vector and fills combo boxes from it. List index 0 is the prompt
 * and index i + 1 is auditors[i]. The lookups return pointers into the caller's vector, valid only
 * while that vector lives and is not changed.
 */
#include "forms/common/approved_auditors.h"

#include "core/clsFileTransaction.h"
#include "core/lookup.h"
#include "core/text.h"
#include "ui/application.h"
#include "ui/control.h"

namespace forms::common {

std::vector<ApprovedAuditor> approvedAuditors(ui::Application& app) {
    const std::string file = app.inputFolder() + "apraudit.txt";
    const std::vector<std::vector<std::string>> columns =
        core::columnsOf(app, file, {"Company", "City", "Ad1", "Ad2", "Ad3", "pin", "AuditCode", "RecType"}, "#");
    // Elements 1 to n - 1 are the data rows; the last element repeats the last row.
    std::vector<ApprovedAuditor> out;
    // With four elements r takes 1 and 2, leaving out element 0 and the repeat at 3. Writing r + 1
    // rather than size - 1 keeps an empty column from wrapping round to a huge unsigned bound.
    for (size_t r = 1; r + 1 < columns[0].size(); ++r) {
        // The first column sets the row count; a shorter column gives an empty field instead of a
        // read past its end.
        const auto at = [&](size_t c) { return r < columns[c].size() ? columns[c][r] : std::string(); };
        core::requireWritable(app, file, {at(0), at(1), at(2), at(3), at(4), at(5)});
        out.push_back({at(0), at(1), at(2) + " " + at(3) + " " + at(4) + " " + at(1) + " - " + at(5),
                       at(6) + "#" + at(7)});
    }
    return out;
}

const ApprovedAuditor* approvedAuditorOf(const std::vector<ApprovedAuditor>& auditors, const std::string& chosen) {
    const ApprovedAuditor* found = nullptr;
    for (const ApprovedAuditor& a : auditors)
        if (core::equalsNoCase(a.entry(), chosen)) found = &a;
    return found;
}

std::string approvedAuditorAddress(const std::vector<ApprovedAuditor>& auditors, const std::string& chosen) {
    const ApprovedAuditor* a = approvedAuditorOf(auditors, chosen);
    return a ? a->address : std::string();
}

const ApprovedAuditor* showApprovedAuditors(ui::ComboBox& list, const std::vector<ApprovedAuditor>& auditors,
                                            const std::string& company, const std::string& city) {
    list.clear();
    list.addItem(kSelectAuditor);
    for (const ApprovedAuditor& a : auditors) list.addItem(a.entry());
    // A choice is kept as its entry split at " - " (a company holding " - "
    // keeps only the part before it): an entry is matched the same way.
    for (size_t i = 0; i < auditors.size() && !company.empty(); ++i) {
        // Company "A - B" in city "C" splits into "A", "B" and "C", so it is matched by company
        // "A" and city "B".
        const std::vector<std::string> pieces = core::split(auditors[i].entry(), " - ");
        if (pieces.size() > 1 && core::equalsNoCase(pieces[0], company) && core::equalsNoCase(pieces[1], city)) {
            list.setListIndex(static_cast<int>(i) + 1);
            return &auditors[i];
        }
    }
    list.setListIndex(0);
    return nullptr;
}

const ApprovedAuditor* keepApprovedAuditorChosen(ui::ComboBox& list, const std::vector<ApprovedAuditor>& auditors) {
    // The shown text must be read before showApprovedAuditors clears the list. The prompt holds no
    // " - ", so it equals no entry, kept stays empty and the prompt is selected again.
    std::vector<std::string> kept;
    for (const ApprovedAuditor& a : auditors)
        if (kept.empty() && core::equalsNoCase(a.entry(), list.text())) kept = core::split(a.entry(), " - ");
    return showApprovedAuditors(list, auditors, kept.size() > 1 ? kept[0] : std::string(),
                                kept.size() > 1 ? kept[1] : std::string());
}

}  // namespace forms::common
