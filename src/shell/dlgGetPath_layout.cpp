/*
 * Builds the dialog's controls from a table and sets its frame. The header's laidOut_ initializer
 * runs layout() before the control references declared after it are bound, so each name looked up
 * there must stand in the table.
 */
#include "shell/dlgGetPath.h"

namespace shell {

namespace {
using K = ui::Kind;
// The labels and the folder list share a right edge: 240 + 5520 and 2175 + 3585 both make 5760.
const ui::ControlSpec plan[] = {
    {K::Label, "Label1", -1, "", 240, 120, 5520, 420, "Please Enter the File Path",
     "fore=#FF0000;font=Arial Black;size=12;bold=1"},
    {K::Label, "lblPath", -1, "", 240, 600, 5520, 510, "Path set: -", "font=Times New Roman;size=9.75;bold=1"},
    {K::DriveList, "Drive1", -1, "", 240, 1140, 1815, 315, ""},
    {K::DirList, "Dir1", -1, "", 2175, 1140, 3585, 2490, ""},
    {K::CommandButton, "cmdSetPath", -1, "", 1560, 3720, 1335, 420, "&Set Path"},
    {K::CommandButton, "CancelButton", -1, "", 3105, 3720, 1335, 420, "E&xit", "cancel=1"},
};
}  // namespace

void dlgGetPath::layout() {
    build(plan);
    setCaption("Enter File Path");
    setFixedBorder(true);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    move(1200, 600, 6120, 4800);
}

}  // namespace shell
