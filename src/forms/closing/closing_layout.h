#pragma once
// The shared pieces of the closing forms' screen plans.
#include <span>
#include <string>
#include <vector>

#include "ui/form.h"

namespace forms::closing {

// Picture1 with Frame1(0) (the organisation: Label2, Label3) and Frame1(1) (the
// return header labels, lblCertNum to lblPubName).
std::span<const ui::ControlSpec> headerPanels();
// The return header's captions and labels (lblCertNum to lblPubName, captions
// Label4 to Label11) laid out in the frame `frame`, 1335 twips tall.
std::vector<ui::ControlSpec> returnHeader(const std::string& frame);
// One row of the stages panel of an auditor's certificate: a heading (no box),
// or a paragraph box with its label left of it ("" for none). The box
// txtWastagePer is the wastage entry, followed by "%".
struct StageRow {
    const char* label;
    const char* box;
    std::string text;
};
// The rows of the financial reconciliation that both auditor's certificates
// show alike: from "a. Cash Sales" to the heading of the cash receipts and payments.
const std::vector<StageRow>& reconciliationRows();
// The rows laid out in Frame1(2) one below the other from `y`, each paragraph
// box as tall as its text; read-only but for txtagslsiv, txtI and txtii
// greyed. The labels are named Label<labelNo> onwards; `y` and `labelNo` end
// past the last row.
std::vector<ui::ControlSpec> stageRows(const std::vector<StageRow>& rows, double& y, int& labelNo);

// Command1 to Command4 ("&Top", "&Bott", "&Left", "&Right") at the right of the
// panels and the note lblNote below the panels or under the buttons.
enum class NotePlace { Below, Beside };
std::vector<ui::ControlSpec> scrollButtons(NotePlace note = NotePlace::Below);

}  // namespace forms::closing
