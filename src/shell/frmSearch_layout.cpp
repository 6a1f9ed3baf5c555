/*
 * Lists the town search form's controls in a table and builds the form from it. In the header,
 * laidOut_ comes before the control references, so layout() runs first and they then look the
 * controls up by the names given here.
 */
#include "shell/frmSearch.h"

namespace shell {

namespace {
using K = ui::Kind;
// The grid's width of 5280 is the load widths plus fitColumns()'s allowance: 1500 + 1500 + 1800 +
// 480.
const ui::ControlSpec plan[] = {
    {K::Label, "Label1", -1, "", 240, 120, 6000, 540, "Search Town", "size=18;bold=1"},
    {K::Frame, "Frame1", -1, "", 240, 780, 9240, 1380, "Search Town"},
    {K::Label, "Label2", -1, "Frame1", 240, 405, 840, 285, "Search"},
    {K::TextBox, "txtSearch", -1, "Frame1", 1140, 360, 3600, 315, ""},
    {K::CommandButton, "cmdSubmitSearch", -1, "Frame1", 4980, 330, 1335, 375, "Submit", "default=1"},
    {K::OptionButton, "optExact", -1, "Frame1", 240, 900, 1560, 285, "Exact Match", "value=1"},
    {K::OptionButton, "optIn", -1, "Frame1", 1920, 900, 1800, 285, "Match in Town"},
    {K::OptionButton, "optStart", -1, "Frame1", 3840, 900, 2640, 285, "Match Starting Characters"},
    {K::OptionButton, "optEnd", -1, "Frame1", 6600, 900, 2520, 285, "Match Ending Characters"},
    {K::Grid, "MSFlexGrid1", -1, "", 240, 2340, 5280, 5400, "", "rows=2;cols=3;fixedRows=1;fixedCols=0;visible=0"},
};
}  // namespace

void frmSearch::layout() {
    build(plan);
    setCaption("Search Town");
    setWindowState(ui::WindowState::Maximized);
}

}  // namespace shell
