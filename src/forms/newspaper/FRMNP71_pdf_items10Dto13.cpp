// The certificate's PDF copy, items 10 (D) to 13: institutional sales, the
// waste rate, the summary of qualifying sales, the break-up of qualifying
// sales with its combo table, and the break-up by cover price with its table.
// The rows of both tables are kept above the foot; a table that runs onto a
// new page goes on there under its caption, marked as continued, and is ruled
// on each page from there.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/mod_proc.h"
#include "core/text.h"
#include "core/wrap.h"
#include "forms/newspaper/FRMNP5.h"
#include "forms/newspaper/FRMNP6.h"
#include "forms/newspaper/FRMNP71_pdf.h"
#include "pdf/qelPDF.h"
#include "ui/control.h"

namespace forms::newspaper_pdf {

namespace {

// A description typed before a figure of the column at 400 wraps before it.
constexpr double OthersEnd = 395;

// How far below the first line of a block its last line, or the first row
// that must stand with it, stands.
constexpr double InstitutionalFirstRow = 60;  // "10. (D)" to "Airlines"
constexpr double WasteRateExtent = 15;        // 10 (E) with "(Rate per Kg)"
constexpr double SummaryExtent = 70;          // item 11, to its total
constexpr double Item12AExtent = 20, Item12BExtent = 30, Item12DExtent = 40;

// The combo table's heading above it, and its column headings.
constexpr double ComboHeading = 30, ComboHeader = 27;
const char* const ComboCaption = "  (C) Combo copy sales (Non subscription)";

void comboTable(CertPdf& d, const ui::ListView& list) {
    std::vector<std::vector<std::string>> pieces;
    TableColumn combo{35, 38, {}}, price{300, 315, {}, 315, {"Cover Price Rs."}}, copies{410, 400, {}, 430, {"Copies"}};
    for (int i = 0; i < list.count(); ++i) {
        pieces.push_back(core::wrappedLines("Combo along with " + list.subItem(i, 1), 40));
        combo.cells.insert(combo.cells.end(), pieces.back().begin(), pieces.back().end());
        price.cells.push_back(d.figure(list.subItem(i, 3)));
        copies.cells.push_back(d.figure(list.subItem(i, 2)));
    }
    combo.words = true;
    const TableLayout at = fitTable(d, {combo, price, copies}, 480, Courier, 10, Regular);
    d.beginRuledTable(
        ComboCaption, at.rules,
        [&] {
            d.rule(d.y, at.rules.front(), at.rules.back());
            d.headingFont();
            d.cellIn(at.headXs[1], at.end(1), "Cover Price Rs.");
            d.cellIn(at.headXs[2], at.end(2), "Copies");
            d.advance(25);
            d.rule(d.y, at.rules.front(), at.rules.back());
            d.advance(2);
        },
        28);
    d.font(Courier, at.size, Regular);
    for (int i = 0; i < list.count(); ++i) {
        d.tableRow();
        for (const std::string& piece : pieces[static_cast<size_t>(i)]) {
            d.cellIn(at.xs[0], at.end(0), piece);
            d.advance(10);
        }
        d.advance(-10);
        d.cellIn(at.xs[1], at.end(1), d.figure(list.subItem(i, 3)));
        d.cellIn(at.xs[2], at.end(2), d.figure(list.subItem(i, 2)));
        d.advance(10);
    }
    d.endRuledTable();
}

// Item 13's heading, the space above the cover price table and its column headings.
constexpr double CoverPriceHeading = 10, CoverPriceGap = 20, CoverPriceHeader = 40;
const char* const CoverPriceCaption = "13. BREAK UP OF TOTAL QUALIFYING SALES BY COVERPRICE";

void coverPriceTable(CertPdf& d, const ui::ListView& list) {
    d.advance(CoverPriceGap);
    std::vector<TableColumn> columns{
        {common::PdfLeftMargin, 15, {}, 15, {"At various cover", "price Rs."}},
        {130, 150, {}, 150, {"No. of Publishing days", "(relevant to cover price)"}},
        {305, 315, {}, 315, {"Total Copies"}},
        {390, 400, {}, 400, {"Copies per publishing Day", "(relevant to cover price)"}},
    };
    for (int i = 0; i < list.count(); ++i) {
        columns[0].cells.push_back(CertPdf::raw(list.subItem(i, 1)));
        for (int k = 2; k <= 4; ++k) columns[static_cast<size_t>(k - 1)].cells.push_back(d.figure(list.subItem(i, k)));
    }
    const TableLayout at = fitTable(d, columns, 550, Courier, 10, Regular, 0.9);
    d.beginRuledTable(CoverPriceCaption, at.rules, [&] {
        d.rule(d.y, at.rules.front(), at.rules.back());
        d.font(Courier, std::max(1, at.size - 1), Bold);
        for (int line = 0; line < 2; ++line) {
            for (size_t k = 0; k < columns.size(); ++k)
                if (static_cast<size_t>(line) < columns[k].heads.size())
                    d.cellIn(at.headXs[k], at.end(k), columns[k].heads[static_cast<size_t>(line)]);
            d.advance(line == 0 ? 10 : 30);
        }
        d.font(Courier, at.size, Regular);
        d.rule(d.y, at.rules.front(), at.rules.back());
    });
    for (int i = 0; i < list.count(); ++i) {
        d.tableRow();
        d.cellIn(at.xs[0], at.end(0), CertPdf::raw(list.subItem(i, 1)));
        for (int k = 2; k <= 4; ++k) {
            const size_t c = static_cast<size_t>(k - 1);
            d.cellIn(at.xs[c], at.end(c), d.figure(list.subItem(i, k)));
        }
        d.advance(10);
    }
    d.endRuledTable();
}

}  // namespace

void items10Dto13(CertPdf& d, const FRMNP5& five, const FRMNP6& six) {
    // 10 (D): the heading and its text go with "Institutional Sales" and its
    // first row, which the check after it would part past 700.
    d.keepWithNext(InstitutionalFirstRow, 700);
    d.headingFont();
    d.cell(15, "10. (D) INSTITUTIONAL SALES");
    d.advance(20);
    d.textFont();
    d.cell(35, "Copies (included in qualifying sales) distributed to orgaisation not connected with newspaper");
    d.advance(10);
    d.cell(35, "distribution trade, upto 10% of qualifying circulation");
    d.advance(20);
    d.openList({.caption = "Institutional Sales", .x = 35, .font = HeadingFont});
    d.check(700);
    d.figureFont();
    const std::pair<const char*, std::string> categories[] = {
        {"Airlines", d.figure(five.txt_airlines.text())},
        {"Body Corporates", d.figure(five.txt_body_corp.text())},
        {"Educational Institutions", CertPdf::raw(five.txt_edu_insti.text())},
        {"Hotels", d.figure(five.txt_hotels.text())},
        {"Libraries", d.figure(five.txt_libraries.text())},
    };
    for (const auto& [caption, value] : categories) {
        d.cell(35, caption);
        d.cell(400, value);
        d.advance(10);
        d.check(700);
    }
    d.cell(35, "Others (to specify)");
    d.advance(10);
    // A pair without a description prints nothing, whatever its copies box holds.
    const std::pair<const ui::TextBox*, const ui::TextBox*> others[] = {
        {&five.txt_misc1, &five.txt_others1}, {&five.txt_misc2, &five.txt_others2}, {&five.txt_misc3, &five.txt_others3}};
    for (const auto& [description, copies] : others) {
        if (description->text().empty()) continue;
        d.cellIn(115, OthersEnd, description->text());
        d.cell(400, d.figure(copies->text()));
        d.advance(10);
        d.check(700);
    }
    d.cell(35, "Miscellaneous");
    d.cell(400, d.figure(five.txtMisc.text()));
    d.advance(10);
    d.check(700);
    d.totalFont();
    d.cell(35, "Total");
    d.cell(400, d.figure(five.txt_others4.text()));
    d.endList();
    d.advance(20);
    d.check(700);

    // 10 (E), and each block after it, goes to the next page whole when its
    // last line would stand below the last line of this one.
    d.room(WasteRateExtent);
    d.headingFont();
    d.cell(15, "10. (E) Average rate in waste per kg. prevalent in the market place. (Rs.)");
    d.totalFont();
    d.cell(400, CertPdf::raw(five.wasterateTxt.text()));
    d.advance(15);
    d.font(Courier, 8, Regular);
    d.cell(400, "(Rate per Kg)");
    d.advance(20);

    // 11.
    d.room(SummaryExtent);
    d.headingFont();
    d.cell(15, "11. SUMMARY OF AVERAGE QUALIFYING SALES");
    d.figureFont();
    d.advance(10);
    const std::pair<const char*, const ui::TextBox*> summary[] = {
        {"1) Single copy sales", &five.txt_single},
        {"2) Combo sale copies", &five.txt_combo},
        {"3) Single copy Subscription", &five.txt_single_sub},
        {"4) Joint Subscription copies", &five.txt_joint_sub},
        {"5) Institutional Subscription copies", &five.txt_insti_sub},
        {"6) Institutional Sale copies", &five.txt_insti_sale},
    };
    for (const auto& [caption, box] : summary) {
        d.cell(35, caption);
        d.cell(400, d.figure(box->text()));
        d.advance(10);
    }
    d.totalFont();
    d.cell(35, "   Total");
    d.cell(400, d.figure(five.lbl_total.caption()));
    d.advance(20);
    d.check(700);

    // 12.
    d.room(Item12AExtent);
    d.headingFont();
    d.cell(15, "12. BREAK UP OF QUALIFYING SALES (PART A)");
    d.advance(10);
    d.cell(25, "  (A) Non subscription copies (single) sold without any incentive");
    d.advance(10);
    d.cell(25, "        to the reader at full cover price");
    d.figureFont();
    d.cell(400, d.figure(six.txt_12_a.text()));
    d.advance(20);
    d.check(700);
    d.room(Item12BExtent);
    d.headingFont();
    d.cell(25, "  (B) Non Subscription copies (single) sold under any scheme to the readers");
    d.advance(10);
    d.cell(28, "     (attach copies of each scheme)");
    d.advance(10);
    d.textFont();
    d.advance(10);
    d.cell(28, "     Gifts/ Incentives to readers upto 50% of the cover price");
    d.figureFont();
    d.cell(400, d.figure(six.txt_12_b.text()));
    d.advance(20);
    d.check(700);
    // The heading and the column headings go with the first row, or the
    // heading with the total.
    if (six.listview1.count() > 0) d.keepWithNext(ComboHeading + ComboHeader, common::PdfFootLimit);
    else d.room(ComboHeading);
    d.headingFont();
    d.cell(28, ComboCaption);
    d.advance(ComboHeading);
    if (six.listview1.count() > 0) comboTable(d, six.listview1);
    // A total the table's end leaves no room for goes on under its caption.
    d.beginList({.caption = ComboCaption, .x = 28, .font = HeadingFont, .step = ComboHeading});
    d.totalFont();
    d.cell(28, "   Total combo copies :");
    d.cell(400, d.figure(six.lbl_total_combo.caption()));
    d.endList();
    d.advance(20);
    d.check(700);
    d.room(Item12DExtent);
    d.headingFont();
    d.cell(25, "  (D) Subscription Copy Sales (Single, Joint && Institutional)");
    d.advance(10);
    d.figureFont();
    const std::pair<const char*, const ui::TextBox*> inducements[] = {
        {"   At NIL inducement on the cover price", &six.txt_12_d1},
        {"   upto 50% inducement on the cover price", &six.txt_12_d2},
        {"   upto 90% inducement on the cover price", &six.txt_12_d3},
    };
    for (const auto& [caption, box] : inducements) {
        d.cell(30, caption);
        d.cell(400, d.figure(box->text()));
        d.advance(10);
    }
    d.totalFont();
    d.cell(30, "   Total");
    d.cell(400, d.figure(six.qualsubcpricetot.caption()));
    d.advance(20);
    d.check(700);

    // 13.
    // The heading and the column headings go with the first row.
    if (six.ListView2.count() > 0)
        d.keepWithNext(CoverPriceHeading + CoverPriceGap + CoverPriceHeader, common::PdfFootLimit);
    d.headingFont();
    d.cell(15, CoverPriceCaption);
    d.advance(CoverPriceHeading);
    if (six.ListView2.count() > 0) coverPriceTable(d, six.ListView2);
    d.advance(20);
    d.check(700);
}

}  // namespace forms::newspaper_pdf
