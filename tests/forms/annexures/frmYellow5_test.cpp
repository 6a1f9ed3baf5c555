// The subscription scheme entry page: the commission percentage of every
// column, Submit with its record and page, and the way on without saving.
// The refusals of the boxes are in the table of annexure_figures_test.
#include "annexure_test_util.h"
#include "forms/annexures/annexure_file.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/frmYellow5.h"
#include "platform/files.h"

namespace annexuretest {
namespace {

using forms::frmYellow5;

class SchemePage : public ::testing::Test {
protected:
    Program p;

    frmYellow5& reached(const std::string& browser = "/usr/bin/xdg-open") {
        auto& f = p.form<frmYellow5>("frmYellow5");
        p.writeHeader(f, "Monthly", browser);
        p.show(f);
        return f;
    }
    std::string annexure2() const { return p.output("Annexure2" + annexureKey() + ".txt"); }
    static std::string scheme(int n) { return "sc" + std::to_string(n) + "-" + annexureKey() + ".htm"; }
};

// A filled sheet: every box holds a text of its own, so the record shows the order.
void fillSheet(frmYellow5& f) {
    t::type(f.box("txtStartDate"), "1 July");
    t::type(f.box("txtEndDate"), "31 December");
    t::type(f.box("txtPubName"), "Green Acre Monthly");
    t::type(f.box("txtPubName1"), "Farm & Home");
    t::type(f.box("txtCoverPrice"), "12");
    t::type(f.box("txtCoverPrice3"), "40");
    t::type(f.box("txtSubscRate"), "10.50");
    t::type(f.box("txtDiscount"), "NIL");
    t::type(f.box("txtGift1"), "Calendar");
    t::type(f.box("txtValue1"), "5");
    t::type(f.box("txtValue1c"), "5");
    t::type(f.box("txtAmount"), "25");
    t::type(f.box("txtAmount3"), "30");
    t::type(f.box("txtExpense1"), "Postage");
    t::type(f.box("txtExpense1Amount"), "2");
    t::type(f.box("txtExpense5Amount3"), "0");
    t::type(f.box("txtBalanceAmount"), "-5");
    t::type(f.box("txtAvgSubscCopiesInNetPaidSales"), "1200");
    t::type(f.box("txtAvgSubscCopiesNotInNetPaidSales3"), "0");
    t::leave(f.box("txtAvgSubscCopiesNotInNetPaidSales3"));
}

TEST_F(SchemePage, CommissionPercentageOfEachColumn) {
    auto& f = reached();
    struct Case {
        const char* cover;
        const char* amount;
        const char* typed;
        const char* percent;
    } cases[] = {
        {"12", "25", "", "208.33"}, {"8", "1", "", "12.5"},       {"7", "7", "", "100"},
        {"800", "1", "", "0.12"},   {"800", "3", "", "0.38"},     {"10", "NIL", "", "0"},
        {"", "5", "9", "9"},        {"10", "", "9", "9"},         {"0", "5", "9", "9"},
        {"NIL", "5", "", ""},       {"10", "5", "1", "50"},
    };
    for (int column = 0; column < 4; ++column) {
        const auto cover = forms::annexures::columnBoxes("txtCoverPrice")[column];
        const auto amount = forms::annexures::columnBoxes("txtAmount")[column];
        const auto percent = forms::annexures::columnBoxes("txtPercent")[column];
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(cover) + " " + c.cover + " / " + c.amount);
            f.box(cover).setText(c.cover);
            f.box(percent).setText(c.typed);
            t::type(f.box(amount), c.amount);
            t::leave(f.box(amount));
            EXPECT_EQ(f.box(percent).text(), c.percent);
            // Leaving the percentage box computes it again over a typed value.
            t::type(f.box(percent), "77");
            t::leave(f.box(percent));
            EXPECT_EQ(f.box(percent).text(), std::string(c.percent) == c.typed ? "77" : c.percent);
        }
    }
    // The Total column follows its own figures only; a new cover price waits for the amount.
    f.box("txtCoverPrice").setText("10");
    f.box("txtCoverPrice3").setText("40");
    t::type(f.box("txtAmount3"), "30");
    t::leave(f.box("txtAmount3"));
    EXPECT_EQ(f.box("txtPercent3").text(), "75");
    t::type(f.box("txtCoverPrice3"), "60");
    t::leave(f.box("txtCoverPrice3"));
    EXPECT_EQ(f.box("txtPercent3").text(), "75");
}

TEST_F(SchemePage, SubmitAppendsTheRecordWritesThePageAndOpensIt) {
    auto& f = reached();
    EXPECT_TRUE(f.cmdSubmit.enabled());
    EXPECT_FALSE(f.cmdModify.enabled());
    EXPECT_EQ(f.box("txtPubName3").text(), "0");
    fillSheet(f);
    EXPECT_EQ(f.box("txtPercent").text(), "208.33");
    p.expectConfirm();
    t::click(f.cmdSubmit);

    EXPECT_FALSE(p.loaded("frmYellow5"));
    EXPECT_EQ(readBytes(annexure2()), readBytes(fixturePath("Annexure2_one.txt")));
    EXPECT_EQ(p.page(scheme(1)), readBytes(fixturePath("sc1.htm")));
    EXPECT_EQ(p.browser.documents(), Strings{p.output(scheme(1))});
    EXPECT_EQ(p.browser.starts.at(0).at(0), "/usr/bin/xdg-open");

    // The same scheme again, without a browser: the next serial number, the box naming the page.
    auto& again = reached("");
    fillSheet(again);
    p.expectConfirm();
    p.dialogs.expect("Application could not find path to Internet Explorer. Please view the report named " +
                         p.output(scheme(2)),
                     "Internet Explorer path missing", Icon::Information);
    t::click(again.cmdSubmit);
    const auto lines = platform::readLines(annexure2());
    ASSERT_EQ(lines.size(), 2u);
    auto first = forms::annexures::recordFields(lines[0], 96), second = forms::annexures::recordFields(lines[1], 96);
    EXPECT_EQ(first[7], "1");
    EXPECT_EQ(second[7], "2");
    second[7] = "1";
    EXPECT_EQ(first, second);
    EXPECT_TRUE(fs::exists(p.output(scheme(2))));
}

TEST_F(SchemePage, SerialNumberCountsEveryLineOfTheFile) {
    writeBytes(annexure2(), "a$\r\r\n\r\nb$\r\r\n");
    auto& f = reached();
    p.expectConfirm();
    t::click(f.cmdSubmit);
    EXPECT_TRUE(fs::exists(p.output(scheme(4))));
    const auto lines = platform::readLines(annexure2());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "a$\r");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(forms::annexures::recordFields(lines[3], 96)[7], "4");
}

TEST_F(SchemePage, NoWritesNothingAndKeepsTheEntries) {
    auto& f = reached();
    t::type(f.box("txtCoverPrice"), "12");
    p.expectConfirm(Answer::No);
    t::click(f.cmdSubmit);
    EXPECT_EQ(p.outputs(), Strings{});
    EXPECT_TRUE(p.shown("frmYellow5"));
    EXPECT_EQ(f.box("txtCoverPrice").text(), "12");
    EXPECT_EQ(f.txtSrNo.text(), "");
}

// The annexure file goes to the organisation: a value stands in it as typed,
// only "$", CR and LF encoded so that the record stays whole.
TEST_F(SchemePage, OddValuesKeepTheRecordWholeAndAreEscapedOnThePage) {
    auto& f = reached();
    // A line break set into a one-line box is a space there, and so in the record and on the page.
    const std::string given = "10% \"A\" $ x %25 <offer>\r\nnext";
    const std::string odd = "10% \"A\" $ x %25 <offer> next";
    const std::string stored = "10% \"A\" %24 x %25 <offer> next$";
    f.box("txtGift2").setText(given);
    f.box("txtStartDate").setText(given);
    p.expectConfirm();
    t::click(f.cmdSubmit);
    const std::string bytes = readBytes(annexure2());
    EXPECT_NE(bytes.find("Average$1$" + stored), std::string::npos);  // field 8, the start date
    EXPECT_NE(bytes.find(stored, bytes.find(stored) + 1), std::string::npos);  // and the gift
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "$\r\r\n");
    const auto records = forms::annexures::readRecords(annexure2(), 96);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0][31], odd);
    EXPECT_EQ(records[0][8], odd);
    EXPECT_NE(p.page(scheme(1)).find("<td valign=top>&nbsp;&nbsp; 10% &quot;A&quot; $ x %25 &lt;offer&gt; next"
                                     "</font></td>\r\n"),
              std::string::npos);
    auto& list = dynamic_cast<forms::frmAfterYellow5&>(t::loaded(p.app, "frmAfterYellow5"));
    EXPECT_EQ(list.grid.textMatrix(1, 1), odd);

    // Loaded from the list and saved unchanged: the same value in the box, the record and the page.
    t::dblClickCell(list.grid, 1, 0);
    auto& change = p.form<frmYellow5>("frmYellow5");
    EXPECT_EQ(change.box("txtGift2").text(), odd);
    t::click(change.cmdModify);
    EXPECT_EQ(readBytes(annexure2()), bytes);
    EXPECT_EQ(forms::annexures::readRecords(annexure2(), 96)[0][31], odd);
    EXPECT_NE(p.page(scheme(1)).find("10% &quot;A&quot; $ x %25 &lt;offer&gt; next"), std::string::npos);
    EXPECT_EQ(p.form<forms::frmAfterYellow5>("frmAfterYellow5").grid.textMatrix(1, 1), odd);
}

TEST_F(SchemePage, SubmitThatCannotWriteStaysOnThePage) {
    auto& f = reached();
    fs::create_directories(annexure2());  // a folder where the file should be
    t::type(f.box("txtCoverPrice"), "12");
    p.expectConfirm();
    p.dialogs.expect();
    t::click(f.cmdSubmit);
    EXPECT_EQ(p.dialogs.last().title, "Error");
    EXPECT_TRUE(p.shown("frmYellow5"));
    EXPECT_EQ(f.box("txtCoverPrice").text(), "12");
    EXPECT_FALSE(fs::exists(p.output(scheme(1))));
}

// The record and its page are written as one: a page that cannot be written
// leaves the file without the record, so Submit again adds the scheme once.
TEST_F(SchemePage, APageThatCannotBeWrittenLeavesNoRecordBehind) {
    auto& f = reached();
    t::type(f.box("txtCoverPrice"), "12");
    fs::create_directories(p.output(scheme(1)));  // a folder where the page should be
    p.expectConfirm();
    p.dialogs.expect("Error: Path/File access error " + p.output(scheme(1)), "Error", Icon::Critical);
    t::click(f.cmdSubmit);
    EXPECT_TRUE(p.shown("frmYellow5"));
    EXPECT_FALSE(fs::exists(annexure2()));
    EXPECT_EQ(p.outputs(), Strings{scheme(1)}) << "no temporary file is left";

    fs::remove(p.output(scheme(1)));
    p.expectConfirm();
    t::click(f.cmdSubmit);
    const auto lines = platform::readLines(annexure2());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(forms::annexures::recordFields(lines[0], 96)[7], "1");
    EXPECT_TRUE(fs::is_regular_file(p.output(scheme(1))));
}

TEST_F(SchemePage, ProceedLeavesForTheStatementWithoutSaving) {
    auto& f = reached();
    t::type(f.box("txtCoverPrice"), "12");
    p.dialogs.expect("Do you want to save the form", "Save", ui::Icon::None, ui::Answer::No);  // the entry is asked about as the page goes
    t::click(f.cmdProceed);
    EXPECT_FALSE(p.loaded("frmYellow5"));
    ASSERT_TRUE(p.shown("frmYellow4"));
    ui::Form& next = t::loaded(p.app, "frmYellow4");
    EXPECT_EQ(next.control<ui::Label>("lblPubName").caption(), "Green Acre Monthly");
    EXPECT_EQ(next.control<ui::TextBox>("txtPathToIE").text(), "/usr/bin/xdg-open");
    EXPECT_EQ(p.outputs(), Strings{});
    EXPECT_EQ(p.form<frmYellow5>("frmYellow5").box("txtCoverPrice").text(), "");
}

// A page left open with an entry of one return, then reached by another return:
// the entry is offered for saving under its own return (here declined) and
// never stands under the other return's header.
TEST_F(SchemePage, AnotherReturnReachesTheStatementPageFresh) {
    auto& statement = p.app.formByName("frmYellow4")->control<ui::TextBox>("txtPubCoverPrice");
    ui::Form& held = *p.app.formByName("frmYellow4");
    p.writeHeader(held, "Weekly");
    p.show(held);
    t::type(statement, "15");
    auto& f = reached();
    p.dialogs.expect("Do you want to save the form", "Save", Icon::None, Answer::No);
    t::click(f.cmdProceed);
    ASSERT_TRUE(p.shown("frmYellow4"));
    ui::Form& next = t::loaded(p.app, "frmYellow4");
    EXPECT_EQ(next.control<ui::Label>("lblFreq").caption(), "Monthly");
    EXPECT_EQ(next.control<ui::TextBox>("txtPubCoverPrice").text(), "");
}

TEST_F(SchemePage, KeyEndsWithTheCirculationAlsoWhenItIsNotApplicable) {
    auto& f = p.form<frmYellow5>("frmYellow5");
    p.writeHeader(f, "Monthly", "", "N.A.");
    f.lblPrintingCentre.setCaption("Pune/East");
    EXPECT_EQ(forms::annexures::annexureKey(f), "1001" + kPeriod + "PunePune_EastMonthlyN.A.");
}

}  // namespace
}  // namespace annexuretest
