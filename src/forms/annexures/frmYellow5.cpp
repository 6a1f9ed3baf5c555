// The subscription scheme entry page: loading, the checks of the numeric
// boxes as they are left, the commission percentage, the scroll buttons and
// the way on to the responsibility statement page.
#include "forms/annexures/frmYellow5.h"

#include "core/clsCtrlAction.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/annexures/annexure_layout.h"
#include "forms/annexures/annexure_pages.h"
#include "ui/application.h"
#include "ui/one_line.h"

namespace forms {

namespace annexures {

// Gives four names for a row, index 0 to 2 for the publications and 3 for the Total. The first
// name is the base itself. Rows that begin with txtValue take letters, the others digits:
// "txtValue1" gives txtValue1, txtValue1a, txtValue1b, txtValue1c, while "txtAmount" gives
// txtAmount, txtAmount1, txtAmount2, txtAmount3. The layout, the record and the printed page all
// take their names from here, so a changed suffix reaches all of them together.
std::vector<std::string> columnBoxes(const std::string& base) {
    if (base.rfind("txtValue", 0) == 0) return {base, base + "a", base + "b", base + "c"};
    return {base, base + "1", base + "2", base + "3"};
}

}  // namespace annexures

namespace {

// The numeric rows of the sheet by base name; the balance row has a check of its own.
const char* const kNumericRows[] = {
    "txtCoverPrice",     "txtSubscRate",      "txtDiscount",       "txtValue1",         "txtValue2",
    "txtValue3",         "txtValue4",         "txtValue5",         "txtAmount",         "txtPercent",
    "txtExpense1Amount", "txtExpense2Amount", "txtExpense3Amount", "txtExpense4Amount", "txtExpense5Amount",
    "txtBalanceAmount",  "txtAvgSubscCopiesInNetPaidSales",        "txtAvgSubscCopiesNotInNetPaidSales",
};

}  // namespace

// Builds the list on the first call and returns the same vector afterwards. Its order is the order
// of the stored fields: 2 dates, 16 boxes of the first four rows, 25 for gifts and values, 8 for
// commission, 25 for expenses and 12 for the last three rows make 88, which fill fields 8 to 95.
// Reordering or inserting a name would make records already written load into the wrong boxes.
const std::vector<std::string>& frmYellow5::sheetBoxNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"txtStartDate", "txtEndDate"};
        auto add = [&n](const std::string& base) {
            for (auto& b : annexures::columnBoxes(base)) n.push_back(b);
        };
        for (const char* base : {"txtPubName", "txtCoverPrice", "txtSubscRate", "txtDiscount"}) add(base);
        for (int k = 1; k <= 5; ++k) {
            n.push_back("txtGift" + std::to_string(k));
            add("txtValue" + std::to_string(k));
        }
        add("txtAmount");
        add("txtPercent");
        for (int k = 1; k <= 5; ++k) {
            n.push_back("txtExpense" + std::to_string(k));
            add("txtExpense" + std::to_string(k) + "Amount");
        }
        for (const char* base :
             {"txtBalanceAmount", "txtAvgSubscCopiesInNetPaidSales", "txtAvgSubscCopiesNotInNetPaidSales"})
            add(base);
        return n;
    }();
    return names;
}

// Members are initialised in the order the class declares them, so planBuilt_ comes first and
// buildPlan() has created the controls before control<>() looks them up by name.
frmYellow5::frmYellow5(ui::Application& app)
    : ui::Form(app, "frmYellow5"),
      planBuilt_(buildPlan()),
      lblCertNum(control<ui::Label>("lblCertNum")),
      lblAuditPeriod(control<ui::Label>("lblAuditPeriod")),
      lblEdition(control<ui::Label>("lblEdition")),
      lblPrintingCentre(control<ui::Label>("lblPrintingCentre")),
      lblFreq(control<ui::Label>("lblFreq")),
      lblCirculationSel(control<ui::Label>("lblCirculationSel")),
      lblPubName(control<ui::Label>("lblPubName")),
      txtPathToIE(control<ui::TextBox>("txtPathToIE")),
      txtSrNo(control<ui::TextBox>("txtSrNo")),
      cmdSubmit(control<ui::CommandButton>("cmdSubmit")),
      cmdModify(control<ui::CommandButton>("cmdModify")),
      cmdProceed(control<ui::CommandButton>("cmdProceed")),
      Command1(control<ui::CommandButton>("Command1")),
      Command2(control<ui::CommandButton>("Command2")),
      Command3(control<ui::CommandButton>("Command3")),
      Command4(control<ui::CommandButton>("Command4")) {
    setCaption("Annexure2");
    setBackColor(ui::colors::LightYellow);
    setWindowState(ui::WindowState::Maximized);
    move(0, 0, 12600, 14400);

    Load = [this] { Form_Load(); };
    cmdSubmit.Click = [this] { cmdSubmit_Click(); };
    cmdProceed.Click = [this] { cmdProceed_Click(); };
    cmdModify.Click = [this] { cmdModify_Click(); };
    annexures::wireScrollButtons(*this);

    // Wires 18 rows of 4 boxes, 72 in all. Each handler keeps the control by reference, as b names
    // the control itself and not a local copy, but keeps balance and c by value because they end
    // with the loop.
    for (const char* base : kNumericRows) {
        const bool balance = std::string(base) == "txtBalanceAmount";
        const auto names = annexures::columnBoxes(base);
        for (int c = 0; c < 4; ++c) {
            ui::TextBox& b = box(names[c]);
            b.LostFocus = [this, &b, balance, c] { numericBox_LostFocus(b, balance, c); };
        }
    }
    unsaved_.watchEdits(*this);
}

// The first eight fields, the heading texts and the serial number, are not put back here. A record
// with fewer than 96 fields fills the boxes it has values for and leaves the rest as they were.
void frmYellow5::fillFromRecord(const annexures::Fields& fields) {
    const auto& names = sheetBoxNames();
    for (size_t i = 0; i < names.size() && 8 + i < fields.size(); ++i) {
        std::string value = fields[8 + i];
        // The last field comes back without the blanks at its end as its
        // one-line box holds it, a line break there being a blank.
        if (i + 1 == names.size()) value = std::string(core::trimRightSpaces(ui::oneLineText(value)));
        box(names[i]).setText(value);
    }
}

// Clears the sheet but keeps the two dates and the publication names, including the "0" held by
// the hidden txtPubName3.
void frmYellow5::emptyBoxes() {
    for (const auto& name : sheetBoxNames()) {
        if (name == "txtStartDate" || name == "txtEndDate" || name.rfind("txtPubName", 0) == 0) continue;
        // The exact names fail the first two tests, so txtAmount and txtPercent are cleared while
        // their suffixed boxes keep their text. Names such as txtExpense1Amount do not begin with
        // either prefix and are cleared too.
        if (name != "txtAmount" && name != "txtPercent" &&
            (name.rfind("txtAmount", 0) == 0 || name.rfind("txtPercent", 0) == 0))
            continue;
        box(name).setText("");
    }
}

ui::Control& frmYellow5::firstBox() { return box("txtCoverPrice"); }

// Save Data rewrites a stored line, so it starts disabled; code that enables it for an opened
// scheme has to run after Load.
void frmYellow5::Form_Load() { cmdModify.setEnabled(false); }

void frmYellow5::numericBox_LostFocus(ui::TextBox& b, bool balance, int column) {
    core::clsCtrlAction ctrl(app());
    if (balance)
        ctrl.CheckTextBoxValWithOpts(b, true, true, true, false);
    else
        ctrl.CheckTextBoxVal(b);
    // Runs after the check, so the percentage is worked out from the text the check has left.
    // Leaving a percentage box also recomputes it, which replaces a typed percentage when the
    // cover price and the amount are both usable.
    const std::string& name = b.name();
    if (name.rfind("txtAmount", 0) == 0 || name.rfind("txtPercent", 0) == 0) commissionPercent(column);
}

// Works within one column, the Total column included, which uses its own cover price and amount.
// An amount of 25 on a cover price of 200 gives 25 * 100 / 200 = 12.5. If either text is empty,
// the percentage box keeps what it holds.
void frmYellow5::commissionPercent(int column) {
    const auto& cover = box(annexures::columnBoxes("txtCoverPrice")[column]).text();
    const auto& amount = box(annexures::columnBoxes("txtAmount")[column]).text();
    if (cover.empty() || amount.empty()) return;
    const double price = core::valueOf(cover);
    // A cover price that reads as 0 gives no percentage: the box keeps its text.
    if (price == 0) return;
    const double percent = annexures::roundCents(core::valueOf(amount) * 100 / price);
    box(annexures::columnBoxes("txtPercent")[column]).setText(core::plainNumber(percent));
}

void frmYellow5::cmdProceed_Click() {
    // If no form of that name is found, the click does nothing and this page stays as it is.
    if (ui::Form* next = app().formByName("frmYellow4")) annexures::handOnTo(*this, *next);
}

}  // namespace forms
