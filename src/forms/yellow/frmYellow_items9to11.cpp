// Items 9A, 9B, 9C and 11A: a line of copies at a commission added to or
// deleted from the section's grid, the section totals, the 5 % limit of the
// institutional copies against the period average, and the summary of item 14.

#include "core/clsCtrlAction.h"
#include "core/numbers.h"
#include "core/text.h"
#include "forms/yellow/frmYellow.h"
#include "ui/application.h"
#include "ui/error.h"

namespace forms {

namespace {

const char* const kFivePercent = "Institutional Sales must be upto 5% of Total Net Paid Sales";

// The value of a text, every digit kept.
core::Decimal exact(const std::string& text) { return core::Decimal::of(text); }

}  // namespace

// Pairs a section with its direct box, copies box, percentage box, grid and total label. 11A has
// no direct copies, so its pointer is null; addLine relies on that to leave the kept sums alone.
frmYellow::SectionControls frmYellow::section(Section s) {
    switch (s) {
        case Section::A9: return {&txtDirectSub, txtSubThruAgents, txtCommision, MSFlexGrid1, txtTotSubCopy};
        case Section::B9:
            return {&txtJointDirectSub, txtJointSubThruAgents, txtJointCommission, MSFlexGrid3, txtTotJointSubCopy};
        case Section::C9:
            return {&txtInstDirectSub, txtInstSubThruAgents, txtInstCommission, MSFlexGrid6, txtTotInstSubCopy};
        case Section::A11: break;
    }
    return {nullptr, txtNumOfAgCopies, txtSalesPerc, MSFlexGrid2, txtTotSalesThruAgents};
}

bool frmYellow::GridHasRows(const ui::Grid& grid) { return core::clsCtrlAction(app()).CheckGrid(grid); }

// 11A has nothing to recompute here: addLine and deleteLine adjust its total by the line's copies,
// while the other three are worked out from their direct box and grid.
void frmYellow::endSteps(Section s) {
    if (s == Section::A9) CalcSingleSubTotal();
    else if (s == Section::B9) CalcJointSubTotal();
    else if (s == Section::C9) CalcInstSubTotal();
    RefreshSummary();
}

// Checks come first, then the 9C limit, then the grid, and only an accepted line empties the
// boxes. A refused percentage word leaves without endSteps; the other exits pass through it.
void frmYellow::addLine(Section s) {
    SectionControls c = section(s);
    core::clsCtrlAction ctrl(app());
    // 9B and 9C test the sign of their direct copies, 9A and 11A that of the copies.
    ui::TextBox& tested = (s == Section::B9 || s == Section::C9) ? *c.direct : c.copies;
    if (core::valueOf(tested.text()) < 0) {
        showPositiveValues();
        return endSteps(s);
    }
    if (!ctrl.CheckTextBoxVal(c.copies)) return endSteps(s);
    if (!ctrl.CheckTextBoxValWithOpts(c.percentage, true, false, true, true)) return endSteps(s);
    const std::string percentage = c.percentage.text();
    const bool numeric = core::isNumeric(percentage);
    if (!numeric && !core::equalsNoCase(percentage, "nil"))
        return refuseAsNoNumberNorNil(c.percentage, "Please enter only numeric values or Nil/nil");
    const std::string copies = c.copies.text();
    const core::Decimal value = exact(copies);
    // The total is raised first and lowered again if it breaks the limit. With a period average of
    // 2000 the limit is 100: a total of 90 takes 10 more copies, but 11 make 101 and are refused.
    // The copies typed stay in the box for correction.
    if (s == Section::C9) {
        c.total.setCaption((exact(c.total.caption()) + value).plain());
        if (exact(c.total.caption()).toDouble() > 0.05 * core::valueOf(txtAvgforPeriod.caption())) {
            app().msgBox(kFivePercent);
            c.total.setCaption((exact(c.total.caption()) - value).plain());
            c.copies.setFocus();
            return endSteps(s);
        }
    }
    // A section sum that holds for the lines so far takes the line added
    // alone, instead of a walk down every line.
    SectionSum* sum = nullptr;
    // This has to be asked before appendLine, because the new line alters the grid the sum is
    // compared with.
    if (c.direct) {
        sum = &sectionSum(c.grid);
        if (!sum->holds(c.grid, exact(c.direct->text()).roundedToEven())) sum = nullptr;
    }
    appendLine(c.grid, {copies, s == Section::A11 && isNilWord(percentage) ? "0" : percentage});
    // After the append, rows() - 2 is the line just written. Rounding after this one addition
    // follows sectionTotal's walk, so both ways reach the same figure, and the change count is
    // taken now so that it includes the new line.
    if (sum) {
        sum->sum = (sum->sum + exact(c.grid.textMatrix(c.grid.rows() - 2, 0))).roundedToEven();
        sum->lines = c.grid.rows() - 2;
        sum->changes = c.grid.changes();
    }
    alignWord(c.grid, 1, percentage);
    if (s == Section::A11) c.total.setCaption((exact(c.total.caption()) + value).plain());
    unsaved_.noteChangeOf(c.grid);
    c.copies.setText("");
    c.percentage.setText("");
    c.copies.setFocus();
    endSteps(s);
}

// Works on the grid's current row. It does not end in endSteps, since that would recompute 9C and
// could show the limit message after a deletion.
void frmYellow::deleteLine(Section s) {
    SectionControls c = section(s);
    ui::Grid& g = c.grid;
    try {
        if (!GridHasRows(g)) {
            showEnterARow();
        } else {
            // Two rows mean that no line has been added: row 0 is outside the sums and the last
            // row is the blank one.
            if (g.rows() <= 2) return;
            if (s != Section::A11 && g.text().empty()) return showSelectARow();
            g.setCol(0);
            const std::string copies = g.text();
            if (app().msgBox("Do you want to delete value for " + copies + " Copies?", ui::Buttons::YesNo,
                             ui::Icon::None, std::string("Confirm Delete")) == ui::Answer::Yes) {
                if (s == Section::A11 && copies.empty()) return showSelectARow();
                // The copies were read before the row goes, as removeItem takes the cell away with
                // it.
                if (s == Section::A11 || s == Section::C9)
                    c.total.setCaption((exact(c.total.caption()) - exact(copies)).plain());
                g.removeItem(g.row());
                unsaved_.noteChangeOf(g);
            }
        }
    } catch (const ui::ControlError& e) {
        return showDeleteError(e);
    }
    // 9C keeps the total lowered above; 11A is a running total.
    if (s == Section::A9) CalcSingleSubTotal();
    else if (s == Section::B9) CalcJointSubTotal();
    RefreshSummary();
}

// Grids are told apart by address, and one that is neither 9A's nor 9B's gets the third slot.
// 11A's grid must therefore not be passed, or it would share 9C's sum.
frmYellow::SectionSum& frmYellow::sectionSum(const ui::Grid& grid) {
    return sectionSums_[&grid == &MSFlexGrid1 ? 0 : &grid == &MSFlexGrid3 ? 1 : 2];
}

// Starts from the direct copies and adds column 0 of each line, rounding after every addition. The
// walk is skipped while the kept sum still holds for this grid and starting figure. With 5 rows,
// the lines are rows 1 to 3.
void frmYellow::sectionTotal(ui::TextBox& direct, ui::Grid& grid, ui::Label& total) {
    const core::Decimal start = exact(direct.text()).roundedToEven();
    const int lines = grid.rows() - 2;
    SectionSum& s = sectionSum(grid);
    if (!s.holds(grid, start)) {
        core::Decimal sum = start;
        for (int r = 1; r <= lines; ++r) sum = (sum + exact(grid.textMatrix(r, 0))).roundedToEven();
        s = {grid.changes(), lines, start, sum};
    }
    // Leaves the last line as the current row, which is the one deleteLine takes unless another is
    // selected. An empty grid has no line to move to.
    if (lines >= 1) {
        grid.setRow(lines);
        grid.setCol(0);
    }
    total.setCaption(s.sum.plain());
}

void frmYellow::CalcSingleSubTotal() {
    sectionTotal(txtDirectSub, MSFlexGrid1, txtTotSubCopy);
    RefreshSummary();
}

void frmYellow::CalcJointSubTotal() {
    sectionTotal(txtJointDirectSub, MSFlexGrid3, txtTotJointSubCopy);
    RefreshSummary();
}

// Unlike addLine, this undoes nothing: a total above the limit stays shown, and the focus goes to
// the direct copies. While the period average is 0, any total above 0 brings the message.
void frmYellow::CalcInstSubTotal() {
    sectionTotal(txtInstDirectSub, MSFlexGrid6, txtTotInstSubCopy);
    if (exact(txtTotInstSubCopy.caption()).toDouble() > 0.05 * core::valueOf(txtAvgforPeriod.caption())) {
        app().msgBox(kFivePercent);
        txtInstDirectSub.setFocus();
    }
    RefreshSummary();
}

// Must run after the section totals are set, as it copies their captions. The institutional sale
// copies are not copied here: institutionalLostFocus fills that box and calls summaryTotal itself.
void frmYellow::RefreshSummary() {
    txtSingleCopySub.setText(txtTotSubCopy.caption());
    txtJointSubCopy.setText(txtTotJointSubCopy.caption());
    txtInsSub.setText(txtTotInstSubCopy.caption());
    txtSingleCopySales.setText(txtTotSalesThruAgents.caption());
    txtComboSaleCopies.setText(txtTotComboSalesThruAgents.text());
    summaryTotal();
}

void frmYellow::summaryTotal() {
    core::Decimal sum;
    for (const ui::TextBox* box :
         {&txtSingleCopySub, &txtJointSubCopy, &txtInsSub, &txtSingleCopySales, &txtComboSaleCopies, &txtInsSaleCopies})
        sum += exact(box->text());
    txtISNetTotal.setCaption(sum.plain());
}

void frmYellow::showPositiveValues() {
    app().msgBox("Please enter positive values", ui::Buttons::OK, ui::Icon::Information, std::string("Positive Values"));
}

bool frmYellow::isNilWord(const std::string& t) { return t == "Nil" || t == "NIL" || t == "nil"; }

// The grid keeps one blank row at its end. With 4 rows it grows to 5, the cells go into row 3, and
// row 4 is the new blank one.
void frmYellow::appendLine(ui::Grid& g, const std::vector<std::string>& cells) {
    g.setRows(g.rows() + 1);
    g.setRow(g.rows() - 2);
    for (size_t c = 0; c < cells.size(); ++c) {
        g.setCol(static_cast<int>(c));
        g.setText(cells[c]);
    }
}

// The alignment applies to the whole column, so one word such as Nil moves the figures above it
// too; a numeric entry changes nothing.
void frmYellow::alignWord(ui::Grid& g, int col, const std::string& entry) {
    if (!core::isNumeric(entry)) g.setColAlignment(col, ui::Align::Right);
}

// Only the refused box is emptied; in addLine the copies already typed remain.
void frmYellow::refuseAsNoNumberNorNil(ui::TextBox& box, const std::string& message) {
    app().msgBox(message, ui::Buttons::OK, ui::Icon::Information, std::string("Invalid entry"));
    box.setText("");
    box.setFocus();
}

void frmYellow::showSelectARow() {
    app().msgBox("Please select a Row", ui::Buttons::OK, ui::Icon::Critical, std::string("Select a Row"));
}

void frmYellow::showEnterARow() {
    app().msgBox("Please Enter a Row", ui::Buttons::OK, ui::Icon::Critical, std::string("Empty Grid"));
}

void frmYellow::showDeleteError(const ui::ControlError& e) {
    if (e.number() == 30015)
        app().msgBox("You cannot delete a fixed row", ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
    else
        app().msgBox(e.description(), ui::Buttons::OK, ui::Icon::Critical, std::string("Error"));
}

void frmYellow::directSubLeft(ui::TextBox& box, Section s) {
    // A refused figure gives way to the form's own "0": nothing of the member's stands.
    if (!core::clsCtrlAction(app()).CheckTextBoxVal(box)) unsaved_.fill(box, "0");
    // The direct copies are the starting figure of the section's sum, so the totals have to follow
    // whatever now stands in the box.
    endSteps(s);
}

}  // namespace forms
