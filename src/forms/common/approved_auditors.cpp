#include "forms/common/approved_auditors.h"

#include "core/clsFileTransaction.h"
#include "core/text.h"
#include "ui/application.h"
#include "ui/control.h"

namespace forms::common {

std::vector<ApprovedAuditor> approvedAuditors(ui::Application& app) {
    core::clsFileTransaction ft(app);
    const std::string file = app.inputFolder() + "apraudit.txt";
    std::vector<std::vector<std::string>> columns;
    for (const char* name : {"Company", "City", "Ad1", "Ad2", "Ad3", "pin"})
        columns.push_back(ft.fillarray(file, name, "#"));
    // Elements 1 to n - 1 are the data rows; the last element repeats the last row.
    std::vector<ApprovedAuditor> out;
    for (size_t r = 1; r + 1 < columns[0].size(); ++r) {
        const auto at = [&](size_t c) { return r < columns[c].size() ? columns[c][r] : std::string(); };
        out.push_back({at(0), at(1), at(2) + " " + at(3) + " " + at(4) + " " + at(1) + " - " + at(5)});
    }
    return out;
}

std::string approvedAuditorAddress(const std::vector<ApprovedAuditor>& auditors, const std::string& chosen) {
    std::string address;
    for (const ApprovedAuditor& a : auditors)
        if (core::equalsNoCase(a.entry(), chosen)) address = a.address;
    return address;
}

const ApprovedAuditor* showApprovedAuditors(ui::ComboBox& list, const std::vector<ApprovedAuditor>& auditors,
                                            const std::string& company, const std::string& city) {
    list.clear();
    list.addItem(kSelectAuditor);
    for (const ApprovedAuditor& a : auditors) list.addItem(a.entry());
    for (size_t i = 0; i < auditors.size() && !company.empty(); ++i)
        if (core::equalsNoCase(auditors[i].company, company) && core::equalsNoCase(auditors[i].city, city)) {
            list.setListIndex(static_cast<int>(i) + 1);
            return &auditors[i];
        }
    list.setListIndex(0);
    return nullptr;
}

}  // namespace forms::common
