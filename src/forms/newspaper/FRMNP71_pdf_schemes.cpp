// The certificate's PDF copy, the three tables of subscription schemes of
// page 4: heading, note, and for a list with rows a ruled grid of nine columns.
// Rows that run past the foot go on the next page, whose part of the grid is
// ruled from its own top.
#include "core/mod_proc.h"
#include "forms/newspaper/FRMNP4.h"
#include "forms/newspaper/FRMNP71_pdf.h"
#include "ui/control.h"

namespace forms::newspaper_pdf {

namespace {

void tableFont(CertPdf& d) { d.font(Courier, 8, Regular); }

void rules(CertPdf& d, double top, double bottom) {
    d.columnRules({4, 60, 111, 188, 253, 319, 389, 460, 530, 585}, top, bottom);
}

void schemeTable(CertPdf& d, const char* heading, const ui::ListView& list, double headerLimit, double endLimit) {
    d.headingFont();
    d.cell(15, heading);
    d.advance(10);
    d.textFont();
    d.cell(15, "(attach copies of all subscription schemes included in the undermentioned table)");
    d.advance(30);
    d.check(690);
    tableFont(d);
    if (list.count() > 0) {
        double top = d.y;
        d.rule(3);
        d.advance(5);
        struct Head {
            double x;
            const char* text;
        };
        const std::initializer_list<Head> header[3] = {
            {{5, "Scheme"}, {65, "Cover"}, {115, "Subscription"}, {187, "Discount"}, {254, "Value of"},
             {319, "Maximum"}, {389, "Any"}, {459, "Balance"}, {532, "No. of"}},
            {{5, "(s)"}, {65, "price"}, {115, "Rate"}, {187, "in cover"}, {254, "*gift(s)"}, {319, "delivery"},
             {389, "other"}, {459, "amount"}, {532, "copies"}},
            {{65, "Rs."}, {115, "Rs."}, {187, "price Rs."}, {319, "charges Rs."}, {389, "expenses Rs."},
             {459, "retained Rs."}},
        };
        for (int line = 0; line < 3; ++line) {
            for (const Head& h : header[line]) d.cell(h.x, h.text);
            d.advance(line == 2 ? 25 : 10);
        }
        d.rule(3);
        d.advance(5);
        if (d.y >= headerLimit) {
            // The header keeps its rules on its own page; the rows start a new part of the grid.
            rules(d, top, d.y - 5);
            d.pageBreak();
            d.y = 10;
            top = d.y;
            d.rule(3);
        }
        tableFont(d);
        static constexpr double xs[8] = {45, 110, 175, 245, 315, 385, 457, 529};
        for (int i = 0; i < list.count(); ++i) {
            if (d.y > 700) {
                rules(d, top, d.y);
                d.pageBreak();
                d.y = 10;
                top = d.y;
                d.rule(3);
                tableFont(d);
            }
            d.cell(15, list.subItem(i, 1));
            for (int k = 2; k <= 9; ++k) d.cell(xs[k - 2], core::RightAlign(list.subItem(i, k), 0));
            d.advance(10);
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
