// Items 6 to 8: the monthly net paid sales, the publishing days of each month
// with their cap, the half-year totals, the monthly averages and the average
// for the period.
#include "core/numbers.h"
#include "forms/yellow/frmYellow.h"
#include "platform/clock.h"
#include "platform/datetime.h"
#include "ui/application.h"

namespace forms {

namespace {

// The days of the month of a days box (half 1 is January to June, half 2 July
// to December) in the year of today's date.
int daysOfMonth(int half, int index) {
    return platform::daysInMonth(platform::now().year, (half == 1 ? 1 : 7) + index);
}

// The newspaper's figure boxes refuse a negative figure with this message.
constexpr const char* kNegativeFigure = "Please enter positive values greater than 0";

core::Decimal sumOfMonths(const std::vector<ui::TextBox*>& boxes) {
    core::Decimal sum;
    for (size_t i = 0; i < 6; ++i) sum += core::Decimal::of(boxes[i]->text());
    return sum;
}

}  // namespace

std::string frmYellow::RoundHalfUp(const std::string& s) {
    const auto point = s.find('.');
    if (point == std::string::npos) return s;
    // A negative quotient rounds its size, as a positive one does: -0.6 is -1.
    const bool negative = s.compare(0, 1, "-") == 0;
    const std::string whole = s.substr(negative ? 1 : 0, point - (negative ? 1 : 0));
    std::string rounded = core::valueOf(s.substr(point + 1, 1)) >= 5 ? core::plainNumber(core::valueOf(whole) + 1)
                                                                     : whole;
    if (core::valueOf(rounded) == 0) return rounded.empty() ? "0" : rounded;
    return negative ? "-" + rounded : rounded;
}

bool frmYellow::CalcAverages() {
    for (auto* boxes : {&txtCycle1, &txtCycle2, &txtNumPubDays1, &txtNumPubDays2})
        (*boxes)[6]->setText(sumOfMonths(*boxes).plain());
    // A month without publishing days shows no average, not one left from before.
    auto months = [](std::vector<ui::TextBox*>& sales, std::vector<ui::TextBox*>& days,
                     std::vector<ui::TextBox*>& averages) {
        for (size_t i = 0; i < 6; ++i) {
            const double d = core::valueOf(days[i]->text());
            averages[i]->setText(d > 0 ? RoundHalfUp(core::plainNumber(core::valueOf(sales[i]->text()) / d)) : "0");
        }
    };
    months(txtCycle1, txtNumPubDays1, txtAvgNetPdSales);
    months(txtCycle2, txtNumPubDays2, txtAvgNetPdSales2);
    const double sales = (core::Decimal::of(txtCycle2[6]->text()) + core::Decimal::of(txtCycle1[6]->text())).toDouble();
    const double days =
        (core::Decimal::of(txtNumPubDays2[6]->text()) + core::Decimal::of(txtNumPubDays1[6]->text())).toDouble();
    txtAvgforPeriod.setCaption(sales != 0 && days != 0 ? RoundHalfUp(core::plainNumber(sales / days)) : "0");
    return true;
}

void frmYellow::salesLostFocus(int half, int index) {
    const auto i = static_cast<size_t>(index);
    ui::TextBox& box = *(half == 1 ? txtCycle1 : txtCycle2)[i];
    settingBack_ = nullptr;
    // A refused figure is replaced by "0" at once, and the focus goes back to it.
    auto refuse = [&](const char* message, const char* title = nullptr, ui::Icon icon = ui::Icon::None) {
        app().msgBox(message, ui::Buttons::OK, icon, title ? std::optional<std::string>(title) : std::nullopt);
        box.setText("");
        settingBack_ = &box;
        box.setFocus();
    };
    if (!box.text().empty()) {
        if (!core::isNumeric(box.text())) refuse("Please enter numeric value");
        if (box.text().find(',') != std::string::npos) refuse("Please do not enter (,)");
        // Sales are never negative: refused as the newspaper's figure boxes refuse them.
        if (core::valueOf(box.text()) < 0) refuse(kNegativeFigure, "Values", ui::Icon::Information);
    }
    zeroWhenEmpty(box);
    if (core::valueOf(box.text()) == 0) {
        const common::UnsavedWork::Quiet own(unsaved_);
        (half == 1 ? txtNumPubDays1 : txtNumPubDays2)[i]->setText("0");
    }
    CalcAverages();
}

void frmYellow::cmdCalcAvgPeriod_Click() {
    std::string missing;
    for (int half = 1; half <= 2; ++half)
        for (size_t i = 0; i < 6; ++i) {
            ui::TextBox& days = *(half == 1 ? txtNumPubDays1 : txtNumPubDays2)[i];
            if (core::valueOf(days.text()) != 0) continue;
            if (core::valueOf((half == 1 ? txtCycle1 : txtCycle2)[i]->text()) == 0) days.setText("0");
            else missing += (half == 1 ? lblNetMonth1 : lblNetMonth2)[i]->caption() + " ";
        }
    if (!missing.empty()) app().msgBox("Please enter no. of publishing days for the following month " + missing);
    CalcAverages();
}

void frmYellow::daysLostFocus(int half, int index) {
    auto& days = half == 1 ? txtNumPubDays1 : txtNumPubDays2;
    auto& sales = half == 1 ? txtCycle1 : txtCycle2;
    ui::TextBox& box = *days[static_cast<size_t>(index)];
    const common::UnsavedWork::Quiet own(unsaved_);
    // A half-year total (open on an annual return) is recomputed, whatever was typed there.
    if (index == 6) {
        CalcAverages();
        return;
    }
    if (core::valueOf(box.text()) > daysOfMonth(half, index)) {
        app().msgBox("Number of publishing days cannot be greater than the number of days in the month");
        box.setText("");
        box.setFocus();
        return;
    }
    if (core::valueOf(box.text()) < 0) {
        app().msgBox(kNegativeFigure, ui::Buttons::OK, ui::Icon::Information, std::string("Values"));
        box.setText("");
        box.setFocus();
        return;
    }
    if (core::valueOf(sales[static_cast<size_t>(index)]->text()) == 0) box.setText("0");
    if (core::valueOf(box.text()) == 0) box.setText("0");
    if (half == 1) CheckPubDaysFirstHalf(index);
    else CheckPubDaysSecondHalf(index);
    CalcAverages();
}

void frmYellow::CheckPubDaysFirstHalf(int index) { checkPubDays(1, index); }
void frmYellow::CheckPubDaysSecondHalf(int index) { checkPubDays(2, index); }

void frmYellow::checkPubDays(int half, int index) {
    const auto i = static_cast<size_t>(index);
    ui::TextBox& box = *(half == 1 ? txtNumPubDays1 : txtNumPubDays2)[i];
    const double monthSales = core::valueOf((half == 1 ? txtCycle1 : txtCycle2)[i]->text());
    const double value = core::valueOf(box.text());
    if (value != 0 && !core::isNumeric(box.text())) {
        app().msgBox("Please enter numeric value for publishing days");
        box.setText("");
    } else if (value == 0 && monthSales > 0) {
        app().msgBox("Please enter days for " + (half == 1 ? lblNetMonth1 : lblNetMonth2)[i]->caption());
    } else if (value == 0) {
        box.setText("0");
    }
}

}  // namespace forms
