// The certificate's PDF copy, the three tables of subscription schemes of
// page 4: heading, note, and for a list with rows a ruled grid of nine columns.
// Rows that run past the foot go on the next page under the table's heading,
// marked as continued, and its part of the grid is ruled from there. The grid
// is drawn to scale within the page margins, and a scheme's name is broken to
// fit its column (a figure in it set smaller, never cut).
#include <vector>

#include "core/mod_proc.h"
#include "forms/newspaper/FRMNP4.h"
#include "forms/newspaper/FRMNP71_pdf.h"
#include "pdf/qelPDF.h"
#include "ui/control.h"

namespace forms::newspaper_pdf {

namespace {

// The grid's rules as laid out from x 4 to 585, drawn to scale between the margins.
constexpr double kRules[] = {4, 60, 111, 188, 253, 319, 389, 460, 530, 585};
double scaled(double x) {
    return common::PdfLeftMargin + (x - 4) * (common::PdfRightMargin - common::PdfLeftMargin) / (585 - 4);
}

// A table's heading with its note, and its column headings with the first row.
constexpr double SchemeHeading = 40, SchemeHeader = 55;

// The column headings, three lines of the nine columns.
const char* const kHeads[3][9] = {
    {"Scheme", "Cover", "Subscription", "Discount", "Value of", "Maximum", "Any", "Balance", "No. of"},
    {"(s)", "price", "Rate", "in cover", "*gift(s)", "delivery", "other", "amount", "copies"},
    {"", "Rs.", "Rs.", "price Rs.", "", "charges Rs.", "expenses Rs.", "retained Rs.", ""},
};
// Where the headings and the cells of each column are laid out.
constexpr double kHeadX[9] = {5, 65, 115, 187, 254, 319, 389, 459, 532};
constexpr double kCellX[9] = {5, 45, 110, 175, 245, 315, 385, 457, 529};

void schemeTable(CertPdf& d, const char* heading, const ui::ListView& list, double headerLimit, double endLimit) {
    // The heading and its note go with the grid's header and first row.
    if (d.y + SchemeHeading > 690 || (list.count() > 0 && d.y + SchemeHeading + SchemeHeader >= headerLimit)) {
        d.turn();
    }
    d.headingFont();
    d.cell(15, heading);
    d.advance(10);
    d.textFont();
    d.cell(15, "(attach copies of all subscription schemes included in the undermentioned table)");
    d.advance(30);
    d.check(690);
    d.font(Courier, 8, Regular);
    if (list.count() > 0) {
        std::vector<TableColumn> columns;
        for (size_t k = 0; k < 9; ++k) {
            TableColumn c{scaled(kRules[k]), scaled(kCellX[k]), {}, scaled(kHeadX[k]), {}};
            for (const auto& line : kHeads)
                if (*line[k]) c.heads.push_back(line[k]);
            for (int i = 0; i < list.count(); ++i) {
                const std::string& value = list.subItem(i, static_cast<int>(k) + 1);
                c.cells.push_back(k == 0 ? value : core::RightAlign(value, 0));
            }
            c.words = k == 0;
            columns.push_back(std::move(c));
        }
        const TableLayout at = fitTable(d, columns, common::PdfRightMargin, Courier, 8, Regular);
        auto tableFont = [&] { d.font(Courier, at.size, Regular); };
        // The grid's top rule and column headings, at its top and at the top of every page it runs onto.
        auto open = [&] {
            d.rule(d.y, at.rules.front(), at.rules.back());
            d.advance(5);
            tableFont();
            for (const auto& line : kHeads) {
                for (size_t k = 0; k < 9; ++k)
                    if (*line[k]) d.cellIn(at.headXs[k], at.end(k), line[k]);
                d.advance(&line == &kHeads[2] ? 25 : 10);
            }
            d.rule(d.y, at.rules.front(), at.rules.back());
            d.advance(5);
        };
        // On every page the rows run onto, a name's further lines among them:
        // this page's part is ruled below its last line, as the grid's end is,
        // and the next page's opens from its top.
        d.beginRuledTable(heading, at.rules, open);
        for (int i = 0; i < list.count(); ++i) {
            // A name cut into lines goes on line by line from where it stands.
            d.tableRow();
            for (size_t k = 0; k < 9; ++k) d.cellIn(at.xs[k], at.end(k), columns[k].cells[static_cast<size_t>(i)]);
            d.advance(10);
        }
        d.endRuledTable();
    }
    d.advance(20);
    d.check(endLimit);
}

}  // namespace

void schemeTables(CertPdf& d, const FRMNP4& four) {
    d.align(Left);
    schemeTable(d, "[I] Single copy subscription offer(s)", four.listview1, 690, 690);
    schemeTable(d, "[II] Joint Subscription offer(s)", four.ListView2, 690, 700);
    schemeTable(d, "[III] Institutional Subscription (Upto 5%  of qualifying circulation)", four.ListView3, 700, 700);
}

}  // namespace forms::newspaper_pdf
