// The page-1 checks of items 7 and 8, Calculate Average and Next.
#include <cstring>

#include "core/numbers.h"
#include "forms/common/approved_auditors.h"
#include "forms/newspaper/FRMNP1.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "ui/application.h"

namespace forms {

namespace {

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The most publishing days of a month row and the message when there are more.
struct MonthLimit {
    const char* caption;  // nullptr: any caption
    int limit;            // 0: February, by the current year
    const char* message;  // nullptr: built from the caption
};

// Rows 1 to 6, each with the month of either half-year.
const MonthLimit kLimits[6][2] = {
    {{nullptr, 31, nullptr}, {nullptr, 31, nullptr}},
    {{"February", 0,
      "Number of publishing days for February can not be greater than the number of days in the month"},
     {"August", 31, "Number of publishing days for August can not be greater than  the number of days in the month"}},
    {{"March", 31, "Number of publishing days for March can not greater than the number of days in the month"},
     {"September", 30,
      "Number of publishing days for September can not be greater than the number of days in the month"}},
    {{"April", 30, "Number of publishing days for April cannot be greater than the number of days in the month"},
     {"October", 31, "Number of publishing days for October cannot be greater than the number of days in the month"}},
    {{"May", 31, "Number of publishing days for May cannot be greater than the number of days in the month"},
     {"November", 30,
      "Number of publishing days for November cannot be greater than the number of days in the month"}},
    {{"June", 30, "Number of publishing days for June cannot be greater than the number of days in the month"},
     {"December", 31,
      "Number of publishing days for December cannot be greater than the number of days in the month"}},
};

}  // namespace

bool FRMNP1::rowCheck(int row) {
    ui::TextBox& circulation = *txt7[row];
    ui::TextBox& days = *txt8[row];
    const std::string month = lbl8Month[row]->caption();

    // a. No circulation, no days.
    if (circulation.text() == "0") days.setText("0");
    // b. Days wanted for a circulation.
    if (core::valueOf(days.text()) == 0 || days.text().empty()) {
        if (!circulation.text().empty() && circulation.text() != "0") {
            app().msgBox("please enter days for " + month);
            days.setFocus();
            return false;
        }
        days.setText("0");
    }
    // c. No more days than the month has.
    for (const MonthLimit& m : kLimits[row]) {
        if (m.caption && month != m.caption) continue;
        const int limit = m.limit ? m.limit : (leapYear(platform::now().year) ? 29 : 28);
        if (core::valueOf(days.text()) <= limit) return true;
        app().msgBox(m.message ? std::string(m.message)
                               : "Number of publishing days for " + month +
                                     " cannot be greater than the number of days in the month");
        days.setText("0");
        days.setFocus();
        return false;
    }
    return true;  // a caption that names neither month of the row
}

bool FRMNP1::page1Checks(bool full) {
    // 1. The rows, in order. The totals follow any days the checks set to "0".
    bool rowsPass = true;
    for (int r = 0; r < 6 && rowsPass; ++r) rowsPass = rowCheck(r);
    CalcCirculationTotal();
    CalcPublishingDaysTotal();
    if (!rowsPass) return false;
    // 2. The averages.
    avg_calculate();
    if (!full) return true;
    // 3. At least one month.
    if (lbl_total.caption().empty() || core::valueOf(lbl_total.caption()) == 0) {
        app().msgBox("Please enter value for atleast 1 month");
        txt7[0]->setFocus();
        return false;
    }
    return true;
}

void FRMNP1::pb_calculate_Click() { page1Checks(false); }

bool FRMNP1::showApprovedAuditorsOfNow() {
    std::vector<common::ApprovedAuditor> auditors;
    try {
        auditors = common::approvedAuditors(app());
    } catch (const platform::FileError&) {
        return false;  // its box has been shown
    }
    const common::ApprovedAuditor* kept = common::keepApprovedAuditorChosen(cmbPrinterName, auditors);
    showAuditor(kept ? common::approvedAuditorOf(auditors, kept->entry()) : nullptr);
    return true;
}

bool FRMNP1::approvedAuditorChosen() {
    if (auditorChosen()) return true;
    cmbPrinterName.setFocus();
    return false;
}

bool FRMNP1::checkedAndSaved() {
    // The auditor is one apraudit.txt approves as it stands now: a choice the
    // file no longer holds leaves the prompt, refused as the prompt is. Nothing
    // is saved or sent without the approved list.
    return showApprovedAuditorsOfNow() && approvedAuditorChosen() && page1Checks(true) && SaveCertificatePage();
}

void FRMNP1::pb_next_Click() {
    if (!checkedAndSaved()) return;
    ui::Form* page2 = app().formByName("FRMNP2");
    if (!page2) return;  // page 2 is not part of this program yet: page 1 stays, saved
    page2->show();
    hide();
}

}  // namespace forms
