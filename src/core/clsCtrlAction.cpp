/*
 * Tests what was typed into text boxes, converts and shows numbers, and moves a form's panels on
 * key presses. An entry check has two halves: a free function decides on the refusal without
 * touching the box, and the class method hands that refusal to refuse, which shows the message and
 * empties the entry. ScrollKeys turns letter keys into the arrow codes that Scroll takes, and
 * HScroll reads the same codes sideways. Only the application pointer is kept between calls, so
 * panel positions are read from the controls each time.
 */
#include "core/clsCtrlAction.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/figure_checks.h"
#include "core/numbers.h"
#include "core/text.h"
#include "ui/application.h"
#include "ui/error.h"

namespace core {

namespace {

// After a refused entry: the box, then the entry emptied and the focus back in it.
bool refuse(ui::Application& app, ui::TextBox& box, const std::string& text, const std::string& title, ui::Icon icon) {
    app.msgBox(text, ui::Buttons::OK, icon, title);
    box.setText("");
    // A box that cannot take the focus (hidden or disabled) is left without it.
    if (box.effectivelyEnabled() && box.effectivelyVisible()) box.setFocus();
    // The result is false on every path, so a check can return this call directly as its own
    // answer.
    return false;
}

// Raises error 340 for a missing element instead of giving null. Scroll relies on this: on a form
// without frames its Down step asks for element -1 and ends here.
ui::Control& frameElement(const ui::Form& frm, int index) {
    ui::Control* c = frm.find("Frame1", index);
    if (!c) throw ui::ControlError(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
    return *c;
}

// A control's left edge on the form, through the containers it sits in.
double absoluteLeft(const ui::Control& c) {
    double left = c.left();
    for (const ui::Control* k = c.container(); k; k = k->container()) left += k->left();
    return left;
}
}  // namespace

clsCtrlAction::clsCtrlAction(ui::Application& app) : app_(&app) {}

std::optional<FigureRefusal> TextBoxValRefusal(const ui::TextBox& txtBoxName) {
    const std::string& t = txtBoxName.text();
    // Only these three spellings of NIL pass; any other text goes on to the numeric test.
    if (t.empty() || t == "NIL" || t == "nil" || t == "Nil") return std::nullopt;
    if (!isNumeric(t)) return FigureRefusal{"Please enter numerical values", "Numerical Values", ui::Icon::Exclamation};
    if (t.find(',') != std::string::npos)
        return FigureRefusal{"Please do not enter ,", "No Comma", ui::Icon::Exclamation};
    // Zero passes, since only values below 0 are refused.
    if (valueOf(t) < 0)
        return FigureRefusal{"Please enter positive values greater than 0", "Values", ui::Icon::Information};
    return std::nullopt;
}

bool clsCtrlAction::CheckTextBoxVal(ui::TextBox& txtBoxName) {
    if (const auto r = TextBoxValRefusal(txtBoxName)) return refuse(*app_, txtBoxName, r->text, r->title, r->icon);
    return true;
}

void clsCtrlAction::DeactivateCtrls(ui::Form& frmName, const std::string& ctrl, const std::string& deLimiter,
                                    bool Action) {
    const std::vector<std::string> names = split(ctrl, deLimiter);
    for (ui::Control* c : frmName.controls())
        for (const std::string& n : names)
            if (c->name() == n) {
                c->setEnabled(Action);
                // One match is enough for this control; the outer loop goes on, so further
                // controls of the same name are set too.
                break;
            }
}

void clsCtrlAction::Scroll(ui::Form& frmName, int KeyCode, int Shift, int maxValToMove) {
    const double step = Shift == 1 ? 500 : 100;
    const int n = frmName.count(ui::Kind::Frame);
    if (KeyCode == 40) {
        // The limit is tested before the step, so the last frame may end up to one step above it:
        // at 1000 with a limit of 1000 and a step of 500 it moves to 500, and the next Down does
        // nothing.
        if (frameElement(frmName, n - 1).top() >= maxValToMove)
            for (ui::Control* c : frmName.panels()) c->setTop(c->top() - step);
    } else if (KeyCode == 38) {
        if (frameElement(frmName, 0).top() != 0)
            for (ui::Control* c : frmName.panels()) c->setTop(c->top() + step);
        else if (frmName.windowScroll() > 0)
            // The panels stand at their places, but the wheel or the window's
            // bar has scrolled the form: Up takes it a step up from there.
            frmName.setWindowScroll(frmName.windowScroll() - step);
    }
}

void clsCtrlAction::ScrollKeys(ui::Form& frmName, int KeyCode, int Shift, int maxValToMove) {
    // Shift must equal the mask exactly, so Shift held together with Ctrl or Alt moves nothing.
    if (Shift != ui::keys::ShiftMask || (KeyCode != 85 && KeyCode != 68)) return;
    if (const ui::Control* at = app_->focused(); at && ui::takesText(*at)) return;
    // The fixed 1 selects the 500 step in Scroll.
    Scroll(frmName, KeyCode == 85 ? 38 : 40, 1, maxValToMove);
}

bool clsCtrlAction::CheckGrid(const ui::Grid& ctrlGrid) { return ctrlGrid.rows() > 1; }

void clsCtrlAction::DoAddition(ui::TextBox& txtBoxtoAdd, ui::TextBox& totTextBox, ui::TextBox& tmpTxtBox,
                               const std::string& Action, std::int16_t Index) {
    if (Index == 6) return;
    // Both texts are read before either box is written. With a total of 10 and an entry of 3,
    // "plus" puts 13 into the total box; any other action puts 7 into tmpTxtBox and leaves the
    // total at 10.
    const Decimal total = Decimal::of(totTextBox.text()), entry = Decimal::of(txtBoxtoAdd.text());
    if (equalsNoCase(Action, "plus"))
        totTextBox.setText((total + entry).plain());
    else
        tmpTxtBox.setText((total - entry).plain());
}

std::optional<FigureRefusal> TextBoxValWithOptsRefusal(const ui::TextBox& txtBoxName, bool chkBlank, bool chkNum,
                                                       bool chkComma, bool chkSign) {
    const std::string& t = txtBoxName.text();
    // A disabled box may stay blank, because the user could not fill it.
    if (chkBlank && t.empty() && txtBoxName.enabled())
        return FigureRefusal{"You cannot enter blank values", "Blank Values", ui::Icon::Information};
    // An empty text is left to the blank test, so a caller that does not ask for that test lets
    // empty entries through here.
    if (chkNum && !t.empty() && !isNumeric(t))
        return FigureRefusal{"Please enter numerical values only", "Numerical Values", ui::Icon::Information};
    if (chkComma && t.find(',') != std::string::npos)
        return FigureRefusal{"Please do not enter comma(,)", "Comma", ui::Icon::Information};
    if (chkSign && valueOf(t) < 0)
        return FigureRefusal{"Please do not enter negative values", "Negative Values", ui::Icon::Information};
    return std::nullopt;
}

bool clsCtrlAction::CheckTextBoxValWithOpts(ui::TextBox& txtBoxName, bool chkBlank, bool chkNum, bool chkComma,
                                            bool chkSign) {
    if (const auto r = TextBoxValWithOptsRefusal(txtBoxName, chkBlank, chkNum, chkComma, chkSign))
        return refuse(*app_, txtBoxName, r->text, r->title, r->icon);
    return true;
}

double clsCtrlAction::GiveValueSp(const std::string& strValToConv) const {
    // The -1 lets a caller tell a blank entry from an entered 0.
    if (strValToConv.empty()) return -1;
    return numericValue(strValToConv);
}

double clsCtrlAction::GiveValue(const std::string& strValToConv) const { return numericValue(strValToConv); }

std::string clsCtrlAction::dispNumVal(const std::string& strValToConv) const { return displayText(strValToConv); }

std::string clsCtrlAction::dispBlankValue(const std::string& strValToConv) const {
    if (strValToConv.empty() || strValToConv == "0") return "-";
    return dispNumVal(strValToConv);
}

std::string clsCtrlAction::ConvZeroTo(const std::string& strValToConv, const std::string& changeZeroTo) const {
    // The comparison is by value, and GiveValue gives 0 for text that is not numeric, so an empty
    // or non-numeric text is replaced as well as "0".
    return GiveValue(strValToConv) == 0 ? changeZeroTo : strValToConv;
}

std::string clsCtrlAction::ReplaceStr(const std::string& strOrg, const std::string& strToRep,
                                      const std::string& strRepWith) const {
    // An empty search text would be found at the same place again and again, and the loop below
    // would never end.
    if (strToRep.empty()) return strOrg;
    std::string out;
    size_t from = 0;
    // The search goes on behind the match in the original, so inserted text is never searched
    // itself: "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t at; (at = strOrg.find(strToRep, from)) != std::string::npos; from = at + strToRep.size()) {
        out.append(strOrg, from, at - from);
        out += strRepWith;
    }
    out.append(strOrg, from, std::string::npos);
    return out;
}

void clsCtrlAction::HScroll(ui::Form& frmName, int KeyCode, int Shift, int /*maxValToMove*/) {
    if (KeyCode != 40 && KeyCode != 38) return;
    const double step = Shift == 1 ? 500 : 100;
    const std::vector<ui::Control*> panels = frmName.panels();
    if (panels.empty()) return;
    double by = 0;
    if (KeyCode == 40) {
        // Right: only while some panel still stands inside the form's width after the step.
        for (const ui::Control* c : panels)
            if (absoluteLeft(*c) + step < frmName.width()) by = step;
    } else {
        // Left: never past the places the screen plan gave the panels; the last
        // step stops at them.
        by = -step;
        // The panel nearest its planned place sets the step for all, which keeps their distances.
        // With a step of 100, a panel planned at 200 and now at 260 allows only -60.
        for (const ui::Control* c : panels) by = std::max(by, c->designLeft() - c->left());
        // A panel already left of its planned place would turn the step into a move to the right,
        // so nothing moves instead.
        if (by > 0) by = 0;
    }
    if (by == 0) return;
    for (ui::Control* c : panels) c->setLeft(c->left() + by);
}

bool clsCtrlAction::validateMonths(ui::TextBox& arrNetTxt, ui::TextBox& arrPubTxt, ui::Label& arrNetLbl,
                                   ui::Label& arrPubLbl) {
    const bool net = !arrNetTxt.text().empty(), pub = !arrPubTxt.text().empty();
    if (!net && !pub) return false;
    if (net && pub) return true;
    // Exactly one box is empty here; its own label supplies the name in the message.
    ui::TextBox& empty = net ? arrPubTxt : arrNetTxt;
    const ui::Label& label = net ? arrPubLbl : arrNetLbl;
    app_->msgBox("Please enter value for " + label.caption(), ui::Buttons::OK, ui::Icon::None);
    if (empty.effectivelyEnabled() && empty.effectivelyVisible()) empty.setFocus();
    return true;
}

bool clsCtrlAction::CheckNetPubTxt(ui::TextBox& txtBoxName, bool chkNum, bool chkComma, bool chkSign) {
    return CheckTextBoxValWithOpts(txtBoxName, false, chkNum, chkComma, chkSign);
}

}  // namespace core
