// The certificate's PDF copy, item 14 and the net realisation rate table: the
// non-qualifying sales below the rate with their summary, then one four-line
// row per statement of page 7-1, ruled, its rules drawn again on every page it
// runs onto, under its caption marked as continued.
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "core/mod_proc.h"
#include "forms/newspaper/FRMNP7.h"
#include "forms/newspaper/FRMNP71.h"
#include "forms/newspaper/FRMNP71_pdf.h"
#include "pdf/qelPDF.h"
#include "ui/control.h"

namespace forms::newspaper_pdf {

namespace {

struct Row {
    const char* text;
    const ui::Control* value;  // a box or a label, printed as a figure at x 400
};

const std::string& valueText(const ui::Control& c) {
    if (const auto* box = dynamic_cast<const ui::TextBox*>(&c)) return box->text();
    return dynamic_cast<const ui::Label&>(c).caption();
}

struct Heading {
    double x;
    const char* text;
};

// Heading lines, then value rows at x 35 with the last one the total, and
// `more` lines after it: the block goes to the next page whole when its last
// line would stand below the last line of this one.
void block(CertPdf& d, std::initializer_list<Heading> headings, std::initializer_list<Row> rows, double afterTotal,
           int more = 0) {
    d.room(common::PdfLineStep * static_cast<double>(headings.size() + rows.size() - 1 + static_cast<size_t>(more)));
    d.headingFont();
    for (const Heading& h : headings) {
        d.cell(h.x, h.text);
        d.advance(10);
    }
    std::size_t i = 0;
    for (const Row& r : rows) {
        const bool total = ++i == rows.size();
        if (total) d.totalFont();
        else d.figureFont();
        d.cell(35, r.text);
        d.cell(400, d.figure(valueText(*r.value)));
        d.advance(total ? afterTotal : 10);
    }
}

// The table's column rules between the page margins, each column wide enough
// for its longest caption; a column's texts start just right of its rule.
constexpr double kRules[] = {15, 51, 98, 142, 182, 220, 254, 288, 342, 384, 418, 452, 496, 580};
constexpr size_t kColumns = std::size(kRules) - 1;
// The columns' texts as first laid out, by their x.
constexpr double kTextX[] = {1, 30, 78, 125, 160, 202, 237, 275, 330, 370, 400, 450, 500};

size_t columnOf(double x) {
    for (size_t i = 0; i < kColumns; ++i)
        if (kTextX[i] == x) return i;
    return 0;
}

// The table's column headings under its top rule, at its top and at the top
// of every page it runs onto.
constexpr double RatesHeading = 50, RatesHeader = 60;
// Where the last of the title's three lines stands below its first.
constexpr double RatesTitle = 20;
const char* const RatesCaption = "Calculation of Net Realisation Rate";

struct Head {
    double x;
    const char* lines[3];
};
const Head kHeads[] = {
    {1, {"Cover", "Price", ""}},         {30, {"Trade", "Discount", ""}},   {78, {"Net", "Realis-", "ation"}},
    {125, {"Pages", "/Issue", ""}},      {160, {"Cutoff", "page", "level"}}, {202, {"GSM", "", ""}},
    {237, {"Page", "Size", ""}},         {275, {"Wt./Copy", "", ""}},        {330, {"Cutoff", "Wt.", ""}},
    {370, {"Wt./", "pg", ""}},           {400, {"Waste", "rate", "/kg"}},    {450, {"Value in", "waste/pg", ""}},
    {500, {"waste price", "/issue", ""}},
};

using Cells = std::vector<std::pair<double, std::string>>;
// The four lines of one statement, each a list of texts by the x of their column.
std::array<Cells, 4> statement(const ui::ListView& list, int i) {
    auto v = [&](int k) { return core::RightAlign(list.subItem(i, k), k == 7 ? 3 : 5); };
    return {Cells{{1, v(1)},
                  {30, v(2)},
                  {78, v(3)},
                  {125, "Min:"},
                  {160, v(6)},
                  {202, v(7)},
                  {237, v(8)},
                  {275, "@Min.Pg.:"},
                  {330, v(11)},
                  {370, v(12)},
                  {400, v(13)},
                  {450, v(14)},
                  {500, "@Min.Pg.:" + v(15)}},
            Cells{{125, v(4)}, {275, v(9)}, {500, "@Max.Pg.:" + v(16)}},
            Cells{{125, "Max:"}, {275, "@Max.Pg.:"}, {500, "@Cutoff pg.:" + list.subItem(i, 17)}},
            Cells{{125, v(5)}, {275, v(10)}}};
}

void nrrHeader(CertPdf& d, const TableLayout& at) {
    d.rule(d.y, at.rules.front(), at.rules.back());
    d.font(Courier, at.size, Regular);
    for (int line = 0; line < 3; ++line) {
        for (const Head& h : kHeads)
            if (*h.lines[line]) {
                const size_t k = columnOf(h.x);
                d.cellIn(at.headXs[k], at.end(k), h.lines[line]);
            }
        d.advance(line == 2 ? 30 : 10);
    }
    d.rule(d.y, at.rules.front(), at.rules.back());
    d.advance(10);
}

void nrrTable(CertPdf& d, const ui::ListView& list) {
    std::vector<TableColumn> columns;
    for (size_t k = 0; k < kColumns; ++k) {
        columns.push_back({kRules[k], kRules[k] + 1, {}, kRules[k] + 1, {}});
        for (const char* line : kHeads[k].lines)
            if (*line) columns.back().heads.push_back(line);
    }
    for (int i = 0; i < list.count(); ++i)
        for (const Cells& line : statement(list, i))
            for (const auto& [x, text] : line) columns[columnOf(x)].cells.push_back(text);
    const TableLayout at = fitTable(d, columns, kRules[kColumns], Courier, 8, Regular);
    // On every page the rows run onto, this page's part is ruled below its
    // last line, as the table's end is, and the rows go on under the caption
    // and the column headings.
    d.beginRuledTable(RatesCaption, at.rules, [&] { nrrHeader(d, at); });
    for (int i = 0; i < list.count(); ++i) {
        d.tableRow();
        d.font(Courier, at.size, Regular);
        for (const Cells& line : statement(list, i)) {
            for (const auto& [x, text] : line) {
                const size_t k = columnOf(x);
                d.cellIn(at.xs[k], at.end(k), text);
            }
            d.advance(10);
        }
    }
    d.endRuledTable();
}

}  // namespace

void item14AndRates(CertPdf& d, const FRMNP7& seven, const ui::ListView& rates) {
    block(d,
          {{15, "14. BREAKUP OF NON-QUALIFYING SALES (PART B)"},
           {28, "  Copies not qualifying for certification"},
           {15, " A. Single copies sold to the distribution trade below the NRR*"}},
          {{"0 to 10% below the NRR", &seven.txt_single1},
           {"10.1 to 20% below the NRR", &seven.txt_single2},
           {"More than 20.1% below the NRR", &seven.txt_single3},
           {"Total : ", &seven.lbl_single_total}},
          20);
    d.check(700);
    block(d, {{15, " B. Combo copies sold to the distribution trade below the NRR*"}},
          {{"0 to 10% below the NRR", &seven.txt_combo1},
           {"10.1 to 20% below the NRR", &seven.txt_combo2},
           {"More than 20.1% below the NRR", &seven.txt_combo3},
           {"Total : ", &seven.lbl_combo_total}},
          10, 2);  // the footnote's two lines
    d.font(Courier, 8, Regular);
    d.cell(40, "* Net Realisation Rate (NRR) is the term used for value");
    d.advance(10);
    d.cell(40, "  of newspaper in waste per kg.");
    d.advance(20);
    d.check(700);
    block(d, {{15, " C. Summary of non qualifying sales (Please provide reasons in each case)"}},
          {{"Single copy sale", &seven.txt_single_sale},
           {"Combo sale copies", &seven.txt_combo_sale},
           {"Single copy Subscription", &seven.txt_single_sub},
           {"Joint Subscription copies", &seven.txt_joint_sub},
           {"Institutional Subscription copies", &seven.txt_insti_sub},
           {"Institutional sale copies", &seven.txt_insti_sale},
           {"Free and complementary copies", &seven.txt_free_comp},
           {"Total : ", &seven.lbl_summary_total}},
          20);
    d.check(700);

    // The heading and its lines go with the table's header and first row.
    if (rates.count() > 0) d.keepWithNext(RatesHeading + RatesHeader, common::PdfFootLimit);
    else d.room(RatesTitle);
    d.headingFont();
    d.cell(15, RatesCaption);
    d.advance(10);
    d.font(Arial, 8, Regular);
    d.cell(15, "Statement to be furnished for each printing centre individually for different pagination,");
    d.advance(10);
    d.cell(15, "cover price at cutoff point or at maximum trade discount and at maximum pagination level.");
    d.advance(30);
    d.font(Courier, 8, Regular);
    if (rates.count() > 0) nrrTable(d, rates);
    d.advance(70);
}

}  // namespace forms::newspaper_pdf
