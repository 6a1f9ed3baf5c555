// The certificate's PDF copy, the three tables of subscription schemes of
// page 4: heading, note, and for a list with rows a ruled grid of nine columns.
// Rows that run past the foot go on the next page, whose part of the grid is
// ruled from its own top. The grid is drawn to scale within the page margins,
// and a scheme's name is cut to fit its column.
#include <vector>

#include "core/mod_proc.h"
#include "forms/newspaper/FRMNP4.h"
#include "forms/newspaper/FRMNP71_pdf.h"
#include "pdf/qelPDF.h"
#include "ui/control.h"

namespace forms::newspaper_pdf {

namespace {

void tableFont(CertPdf& d) { d.font(Courier, 8, Regular); }

// The grid's rules as laid out from x 4 to 585, drawn to scale between the margins.
constexpr double kRules[] = {4, 60, 111, 188, 253, 319, 389, 460, 530, 585};
double scaled(double x) {
    return common::PdfLeftMargin + (x - 4) * (common::PdfRightMargin - common::PdfLeftMargin) / (585 - 4);
}
// The rule that ends the column in which x stands.
double columnEnd(double x) {
    for (double r : kRules)
        if (r > x) return scaled(r);
    return common::PdfRightMargin;
}

void rules(CertPdf& d, double top, double bottom) {
    std::vector<double> xs;
    for (double x : kRules) xs.push_back(scaled(x));
    d.columnRules(xs, top, bottom);
}

// A table's heading with its note, and its column headings with the first row.
constexpr double SchemeHeading = 40, SchemeHeader = 55;

void schemeTable(CertPdf& d, const char* heading, const ui::ListView& list, double headerLimit, double endLimit) {
    // The heading and its note go with the grid's header and first row.
    if (d.y + SchemeHeading > 690 || (list.count() > 0 && d.y + SchemeHeading + SchemeHeader >= headerLimit)) {
        d.pageBreak();
        d.y = 10;
    }
    d.headingFont();
    d.cell(15, heading);
    d.advance(10);
    d.textFont();
    d.cell(15, "(attach copies of all subscription schemes included in the undermentioned table)");
    d.advance(30);
    d.check(690);
    tableFont(d);
    if (list.count() > 0) {
        struct Head {
            double x;
            const char* text;
        };
        static const std::initializer_list<Head> header[3] = {
            {{5, "Scheme"}, {65, "Cover"}, {115, "Subscription"}, {187, "Discount"}, {254, "Value of"},
             {319, "Maximum"}, {389, "Any"}, {459, "Balance"}, {532, "No. of"}},
            {{5, "(s)"}, {65, "price"}, {115, "Rate"}, {187, "in cover"}, {254, "*gift(s)"}, {319, "delivery"},
             {389, "other"}, {459, "amount"}, {532, "copies"}},
            {{65, "Rs."}, {115, "Rs."}, {187, "price Rs."}, {319, "charges Rs."}, {389, "expenses Rs."},
             {459, "retained Rs."}},
        };
        // The grid's top rule and column headings, at its top and at the top of every page it runs onto.
        auto open = [&] {
            d.rule();
            d.advance(5);
            tableFont(d);
            for (int line = 0; line < 3; ++line) {
                for (const Head& h : header[line]) d.cellIn(scaled(h.x), columnEnd(h.x + 2), h.text);
                d.advance(line == 2 ? 25 : 10);
            }
            d.rule();
            d.advance(5);
        };
        double top = d.y;
        open();
        static constexpr double xs[8] = {45, 110, 175, 245, 315, 385, 457, 529};
        int onPage = 0;  // the rows on this page
        for (int i = 0; i < list.count(); ++i) {
            // A name cut into lines takes their room too.
            const double depth = d.line.depth(list.subItem(i, 1), scaled(5), scaled(60));
            if (d.y > common::PdfFootLimit || (onPage > 0 && d.y + depth > common::PdfLastLine)) {
                onPage = 0;
                // This page's part is ruled below its last line, as the grid's end is.
                d.advance(20);
                rules(d, top, d.y);
                d.pageBreak();
                d.y = 10;
                top = d.y;
                open();
            }
            d.cellIn(scaled(5), scaled(60), list.subItem(i, 1));
            for (int k = 2; k <= 9; ++k)
                d.cellIn(scaled(xs[k - 2]), columnEnd(xs[k - 2] + 15), core::RightAlign(list.subItem(i, k), 0));
            d.advance(10);
            ++onPage;
        }
        d.advance(20);
        rules(d, top, d.y);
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
