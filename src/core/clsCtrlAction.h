#pragma once
// Control checks and helpers: numeric entry checks with their messages, number
// conversion and display, enabling named controls, scrolling a form's panels.
// The class keeps no state of its own; every procedure that needs it makes its
// own instance.
#include <cstdint>
#include <string>

namespace ui {
class Application;
class Form;
class Grid;
class Label;
class TextBox;
}  // namespace ui

namespace core {

class clsCtrlAction {
public:
    // `app` shows the message boxes.
    explicit clsCtrlAction(ui::Application& app);

    // Checks one entry: empty or "NIL" passes; otherwise it must be numeric,
    // without ",", and not below 0. A refusal shows its box, empties the box,
    // puts the focus into it and gives false.
    bool CheckTextBoxVal(ui::TextBox& txtBoxName);
    // Enables (Action true) or disables every control whose name is one of the
    // parts of `ctrl` cut at `deLimiter` (exact names; all elements of an array).
    void DeactivateCtrls(ui::Form& frmName, const std::string& ctrl, const std::string& deLimiter, bool Action);
    // One step of the panels up (KeyCode 40) or down (38): 500 twips with Shift 1,
    // else 100. Moves every control whose name contains "frame" except
    // Command1 to Command4. Up with the panels at their places steps the
    // form's window up instead, where the wheel or its bar has scrolled it.
    void Scroll(ui::Form& frmName, int KeyCode, int Shift, int maxValToMove);
    // The scroll keys of a form that sees keys first: Shift+U (key code 85) a
    // step up, Shift+D (68) a step down, with Shift alone held, through Scroll
    // with the form's limit. While the focus is in a control that takes text they
    // are letters, and nothing moves.
    void ScrollKeys(ui::Form& frmName, int KeyCode, int Shift, int maxValToMove);
    // True when the grid has a data row besides its header row.
    bool CheckGrid(const ui::Grid& ctrlGrid);
    // "plus": total += entry; any other action: tmp = total - entry, each the exact
    // sum or difference of the leading values. Nothing when Index is 6.
    void DoAddition(ui::TextBox& txtBoxtoAdd, ui::TextBox& totTextBox, ui::TextBox& tmpTxtBox,
                    const std::string& Action, std::int16_t Index);
    // The four tests (blank, numeric, comma, sign) that are asked for, in that order.
    bool CheckTextBoxValWithOpts(ui::TextBox& txtBoxName, bool chkBlank, bool chkNum, bool chkComma, bool chkSign);
    // The value of a numeric text; -1 for an empty text; 0 otherwise.
    double GiveValueSp(const std::string& strValToConv) const;
    // The value of a numeric text; 0 otherwise.
    double GiveValue(const std::string& strValToConv) const;
    // The display of the value ("1,234", "(1,235)", "0").
    std::string dispNumVal(const std::string& strValToConv) const;
    // "-" for exactly "" or "0"; otherwise dispNumVal.
    std::string dispBlankValue(const std::string& strValToConv) const;
    std::string ConvZeroTo(const std::string& strValToConv, const std::string& changeZeroTo) const;
    // Every occurrence of `strToRep` (exact, from the left, no overlaps) replaced.
    std::string ReplaceStr(const std::string& strOrg, const std::string& strToRep, const std::string& strRepWith) const;
    // One step of the panels right (KeyCode 40) or left (38), the same panels and
    // step as Scroll, whatever their vertical position (`maxValToMove` is not
    // used). Right only while some panel still stands inside the form's width
    // after the step; left never past the places the screen plan gave them.
    void HScroll(ui::Form& frmName, int KeyCode, int Shift, int maxValToMove);
    // Both empty: false; both filled: true; one empty: asks for it, focus there, true.
    bool validateMonths(ui::TextBox& arrNetTxt, ui::TextBox& arrPubTxt, ui::Label& arrNetLbl, ui::Label& arrPubLbl);
    // CheckTextBoxValWithOpts without the blank test.
    bool CheckNetPubTxt(ui::TextBox& txtBoxName, bool chkNum, bool chkComma, bool chkSign);

private:
    ui::Application* app_;
};

}  // namespace core
