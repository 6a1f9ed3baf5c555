// The pieces of the closing forms' screen plans that they share: the picture
// box with the organisation's panel, the return header, and the scroll
// buttons with their note.
#include "forms/closing/closing_layout.h"

#include <iterator>
#include <vector>

namespace forms::closing {

namespace {

using K = ui::Kind;

// The back colour repeats the one Picture1 has in the table below, so a label blends into the
// panel instead of showing as a patch. Plain captions take this style; values and headings take
// the bold one.
constexpr const char* Y = "back=#FFFFC0";
constexpr const char* B = "back=#FFFFC0;bold=1";

// A child names its parent by name and index, as "Frame1(0)", and each parent stands before its
// children. Frame1(1) is left empty here for returnHeader to fill. Frame1(2), into which stageRows
// lays its rows, is not in this table, so a form that uses those rows has to supply it.
const ui::ControlSpec header[] = {
    {K::PictureBox, "Picture1", -1, "", 0, 0, 11535, 13600, "", "back=#FFFFC0"},

    {K::Frame, "Frame1", 0, "Picture1", 120, 0, 11295, 855, "", Y},
    {K::Label, "Label2", -1, "Frame1(0)", 120, 150, 11055, 300, "Velmora",
     "back=#FFFFC0;font=Arial;size=11.25;bold=1;align=center"},
    {K::Label, "Label3", -1, "Frame1(0)", 120, 480, 11055, 255, "", "back=#FFFFC0;align=center"},

    {K::Frame, "Frame1", 1, "Picture1", 120, 900, 11295, 1335, "", Y},
};


}  // namespace

std::vector<ui::ControlSpec> returnHeader(const std::string& frame) {
    return {
        {K::Label, "Label4", -1, frame, 120, 210, 1800, 255, "Certificate Number:", Y},
        {K::Label, "lblCertNum", -1, frame, 1980, 210, 1800, 255, "", B},
        {K::Label, "Label5", -1, frame, 3900, 210, 1700, 255, "For Period", Y},
        {K::Label, "lblAuditPeriod", -1, frame, 5640, 210, 1900, 255, "", B},
        {K::Label, "Label6", -1, frame, 7560, 210, 1000, 255, "Edition:", Y},
        {K::Label, "lblEdition", -1, frame, 8580, 210, 2580, 255, "", B},
        {K::Label, "Label8", -1, frame, 120, 570, 1800, 255, "Printing Centre", Y},
        {K::Label, "lblPrintingCentre", -1, frame, 1980, 570, 2880, 255, "", B},
        {K::Label, "Label9", -1, frame, 4920, 570, 1560, 255, "Frequency of Isssue", Y},
        {K::Label, "lblFreq", -1, frame, 6540, 570, 1000, 255, "", B},
        {K::Label, "Label10", -1, frame, 7560, 570, 1000, 255, "Circulation:", Y},
        {K::Label, "lblCirculationSel", -1, frame, 8580, 570, 2580, 255, "", B},
        {K::Label, "Label11", -1, frame, 120, 930, 1800, 255, "Publication Name:", Y},
        {K::Label, "lblPubName", -1, frame, 1980, 930, 9180, 255, "", B},
    };
}

const std::vector<StageRow>& reconciliationRows() {
    // Built on the first call and shared by reference afterwards, so a form that adds rows of its
    // own needs a copy.
    static const std::vector<StageRow> rows = {
        {"a. Cash Sales", "", ""},
        {"i:", "txti3", "Cash Book with Cash Sales Register"},
        {"ii:", "txtii3", "Cash Book with Sales Account in General Ledger."},
        {"b. Subscription Sales", "", ""},
        {"i:", "txtiii3", "Cash Book with Subscriber's register."},
        {"ii:", "txtiv3", "Cash Book with Sales Account in General Ledger."},
        {"c. AGENCY SALES", "", ""},
        {"i:", "txtagslsi", "Agents' Sales Register with Agents' ledger"},
        {"ii:", "txtagslsii", "Agents' Sales Register with Sales Account and Agents' Account in General Ledger."},
        {"iii:", "txtagslsiii", "Cash Book with Agents' Ledger"},
        {"iv:", "txtagslsiv", "Cash Book with Agents' account in general Ledger. Agents' Ledger with Credit Note Books"},
        {"v:", "txtagslsv", "Total of Credit Note Books with Agents' Account and Sales Account in General Ledger."},
        {"vi:", "txtagslsvi", "Journal with Agents' ledger and general Ledger."},
        {"vii:", "txtagslsvii", "Cash Book with Bank Pass Books/Statements."},
        {"d. CASH RECEIPTS AND PAYMENTS :", "", ""},
    };
    return rows;
}

std::vector<ui::ControlSpec> stageRows(const std::vector<StageRow>& rows, double& y, int& labelNo) {
    // Text height is estimated from the character count, not measured: 34 characters give 1 line
    // and a box of 90 + 255 = 345, while exactly 100 give 2 lines and 600.
    constexpr double BoxLeft = 840, BoxWidth = 10335, CharsPerLine = 100, LineHeight = 255;
    const std::string CrLf = "\r\n";
    std::vector<ui::ControlSpec> panel;
    // Reads `y` by reference, so a row's label has to be made before `y` moves on; the 30 sets it
    // slightly below the top of its box. A number is used up only when a label is really made.
    auto label = [&](const std::string& caption, double left, double width, const char* style) {
        panel.push_back(
            {K::Label, "Label" + std::to_string(labelNo++), -1, "Frame1(2)", left, y + 30, width, 255, caption, style});
    };
    // Label and box must never be null, since both are read as C strings; "" stands for none.
    for (const StageRow& r : rows) {
        const std::string box = r.box;
        if (box.empty()) {
            label(r.label, 120, 11055, B);
            y += 360;
        } else if (box == "txtWastagePer") {
            // This row takes neither label nor text from its StageRow: the box starts empty and
            // the "%" stands 60 past its right edge.
            panel.push_back({K::TextBox, box, -1, "Frame1(2)", BoxLeft, y, 1200, 315, ""});
            label("%", BoxLeft + 1260, 300, B);
            y += 420;
        } else {
            if (*r.label) label(r.label, 120, 660, Y);
            // The cast drops the fraction and the 1 counts the line begun; a closing line break
            // adds the empty line it opens.
            const double lines = static_cast<int>(static_cast<double>(r.text.size()) / CharsPerLine) + 1 +
                                 (r.text.ends_with(CrLf) ? 1 : 0);
            const double height = 90 + lines * LineHeight;
            std::string style = std::string("multiLine=1") + (box == "txtagslsiv" ? "" : ";locked=1");
            // Names are compared whole and by case, so txtii3 of the reconciliation rows stays
            // enabled. These two are greyed on top of being locked.
            if (box == "txtI" || box == "txtii") style += ";enabled=0";
            panel.push_back({K::TextBox, box, -1, "Frame1(2)", BoxLeft, y, BoxWidth, height, r.text, style});
            y += height + 90;
        }
    }
    return panel;
}

// The static vector outlives every caller, which keeps the returned span valid. The fixed table is
// copied first so that Frame1(1) precedes the labels placed in it.
std::span<const ui::ControlSpec> headerPanels() {
    static const std::vector<ui::ControlSpec> panels = [] {
        std::vector<ui::ControlSpec> v(std::begin(header), std::end(header));
        for (ui::ControlSpec& c : returnHeader("Frame1(1)")) v.push_back(std::move(c));
        return v;
    }();
    return panels;
}

// The buttons have no parent and start at 11640, past the 11535 width of Picture1, so they stand
// outside the picture box.
std::vector<ui::ControlSpec> scrollButtons(NotePlace note) {
    std::vector<ui::ControlSpec> v = {
        {K::CommandButton, "Command1", -1, "", 11640, 120, 735, 375, "&Top"},
        {K::CommandButton, "Command2", -1, "", 11640, 540, 735, 375, "&Bott"},
        {K::CommandButton, "Command3", -1, "", 11640, 960, 735, 375, "&Left"},
        {K::CommandButton, "Command4", -1, "", 11640, 1380, 735, 375, "&Right"},
    };
    // A single "&" in a caption marks the access key, as in "&Top" for ALT+T; the doubled one
    // shows as a plain "&".
    const std::string text = "Note : Use ALT+R for Right, ALT+L for Left, ALT+T for Top && ALT+B for Bott";
    // Below starts at 13680, just under the 13600 height of Picture1. Beside starts at 1860, under
    // the last button, which ends at 1755, and has to wrap in its narrow width.
    if (note == NotePlace::Below)
        v.push_back({K::Label, "lblNote", -1, "", 120, 13680, 9000, 255, text, Y});
    else
        v.push_back({K::Label, "lblNote", -1, "", 11520, 1860, 1000, 1800, text, "back=#FFFFC0;wordWrap=1"});
    return v;
}

}  // namespace forms::closing
