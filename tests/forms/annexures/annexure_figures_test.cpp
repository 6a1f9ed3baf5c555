// The figures of the annexure pages in one table: the commission percentage
// and the net realisation worked out as boxes are left, the messages, titles
// and icons of the refused entries (the balance box's blank refusal among
// them), and the serial numbers of the centres after a Delete.
#include "annexure_test_util.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/frmYellow4.h"
#include "forms/annexures/frmYellow5.h"
#include "forms/annexures/frmYellow6.h"

namespace annexuretest {
namespace {

enum class Kind { Percent, Net, Check, Delete };

struct Case {
    Kind kind;
    const char* box;     // Check: the box left; Delete: the serial deleted
    const char* first;   // Percent: cover price; Net: cover price; Check: the text typed
    const char* second;  // Percent: amount; Net: discount
    const char* expect;  // the figure, the message of the refusal ("" when it passes), or the serials after
    const char* title = "";
    Icon icon = Icon::None;
};

const Case kCases[] = {
    {Kind::Percent, "", "12", "25", "208.33"},
    {Kind::Percent, "", "8", "1", "12.5"},
    {Kind::Percent, "", "800", "1", "0.12"},
    {Kind::Percent, "", "800", "3", "0.38"},
    {Kind::Percent, "", "7", "7", "100"},
    {Kind::Percent, "", "10", "NIL", "0"},
    {Kind::Percent, "", "0", "5", "(kept)"},
    {Kind::Net, "", "10", "25", "7.5"},
    {Kind::Net, "", "1.25", "10", "1.12"},
    {Kind::Net, "", "10", "150", "-5"},
    {Kind::Net, "", "100", "", "100"},
    {Kind::Net, "", "NIL", "10", "0"},
    {Kind::Check, "txtCoverPrice", "12x", "", "Please enter numerical values", "Numerical Values", Icon::Exclamation},
    {Kind::Check, "txtValue5c", "1,000", "", "Please do not enter ,", "No Comma", Icon::Exclamation},
    {Kind::Check, "txtExpense3Amount2", "-5", "", "Please enter positive values greater than 0", "Values",
     Icon::Information},
    {Kind::Check, "txtAvgSubscCopiesNotInNetPaidSales3", "NIL", "", ""},
    {Kind::Check, "txtBalanceAmount", "-5", "", ""},
    {Kind::Check, "txtBalanceAmount1", "", "", "You cannot enter blank values", "Blank Values", Icon::Information},
    {Kind::Check, "txtBalanceAmount2", "NIL", "", "Please enter numerical values only", "Numerical Values",
     Icon::Information},
    {Kind::Check, "txtBalanceAmount3", "1,000", "", "Please do not enter comma(,)", "Comma", Icon::Information},
    {Kind::Check, "txtWasteRatePerKg", "ten", "", "Please enter numerical values", "Numerical Values",
     Icon::Exclamation},
    {Kind::Check, "txtAtAvgPagination", "-1", "", "Please enter positive values greater than 0", "Values",
     Icon::Information},
    {Kind::Delete, "2", "", "", "1 3 4 5"},
    {Kind::Delete, "3", "", "", "1 2 3 4"},
    {Kind::Delete, "0", "", "", "1 2 3 4 5"},
};

std::string runCase(Program& p, const Case& c) {
    if (c.kind == Kind::Percent) {
        auto& f = p.form<forms::frmYellow5>("frmYellow5");
        f.box("txtCoverPrice").setText(c.first);
        f.box("txtPercent").setText("(kept)");
        t::type(f.box("txtAmount"), c.second);
        t::leave(f.box("txtAmount"));
        return f.box("txtPercent").text();
    }
    if (c.kind == Kind::Net) {
        auto& f = p.form<forms::frmYellow4>("frmYellow4");
        t::type(f.txtMaxTradeDis, c.second);
        t::type(f.txtPubCoverPrice, c.first);
        t::leave(f.txtPubCoverPrice);
        return f.txtNetRealisation.caption();
    }
    if (c.kind == Kind::Check) {
        const bool scheme = std::string(c.box).rfind("txtWaste", 0) && std::string(c.box).rfind("txtAt", 0);
        ui::Form& f = *p.app.formByName(scheme ? "frmYellow5" : "frmYellow4");
        auto& box = f.control<ui::TextBox>(c.box);
        // Leaving for a box that takes any text (a balance box left for the
        // next balance box would ask for that one too).
        auto& elsewhere = f.control<ui::TextBox>(scheme ? "txtStartDate" : "txtGSM");
        if (*c.expect) p.dialogs.expect(c.expect, c.title, c.icon);
        t::type(box, c.first);
        t::focus(elsewhere);
        std::string result = *c.expect ? c.expect : "";
        if (*c.expect && (!box.text().empty() || p.app.focused() != &box)) result = "(not emptied, or focus moved)";
        if (std::string(c.title) == "Blank Values") {
            // A balance box cannot be left blank: each attempt asks again.
            p.dialogs.expect(c.expect, c.title, c.icon);
            t::focus(elsewhere);
        }
        t::type(box, "1");
        t::focus(elsewhere);
        return result;
    }
    // Centres 1 to 3, one deleted, then two more submitted.
    auto& entry = p.form<forms::frmYellow6>("frmYellow6");
    p.writeHeader(entry, "Daily", "/usr/bin/xdg-open");
    p.show(entry);
    for (int i = 0; i < 3; ++i) t::type(entry.txtName(i), "Centre " + std::to_string(i + 1));
    p.expectConfirm();
    t::click(entry.cmdSubmit);
    auto& list = p.form<forms::frmAfterYellow6>("frmAfterYellow6");
    t::clickCell(list.grid, std::stoi(c.box) == 0 ? 4 : std::stoi(c.box), 0);
    t::click(list.cmdDelete);
    t::click(list.cmdAddMore);
    auto& more = p.form<forms::frmYellow6>("frmYellow6");
    t::type(more.txtName(0), "Centre 4");
    t::type(more.txtName(1), "Centre 5");
    p.expectConfirm();
    t::click(more.cmdSubmit);
    std::string serials;
    for (const auto& r :
         forms::annexures::readRecords(p.output("Annexure3" + annexureKey("Daily") + ".txt"), 11))
        serials += (serials.empty() ? "" : " ") + r[7];
    return serials;
}

TEST(AnnexureFigures, OneTableOfThePagesFigures) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.first + " / " + c.second);
        Program p;
        p.writeHeader(p.form<forms::frmYellow5>("frmYellow5"), "Daily");
        p.show(*p.app.formByName("frmYellow5"));
        p.writeHeader(p.form<forms::frmYellow4>("frmYellow4"), "Daily");
        p.show(*p.app.formByName("frmYellow4"));
        EXPECT_EQ(runCase(p, c), c.expect);
        EXPECT_FALSE(p.dialogs.pending());
    }
}

}  // namespace
}  // namespace annexuretest
