// The certificate's PDF copy, items 10 (A) to 10 (C): the single-copy and
// combo sales with their bands above the net realisation rate, the three
// subscription blocks and the subscription categories.
#include "forms/newspaper/FRMNP2.h"
#include "forms/newspaper/FRMNP3.h"
#include "forms/newspaper/FRMNP71_pdf.h"
#include "ui/control.h"

namespace forms::newspaper_pdf {

namespace {

const std::string Tab = "\t";

// Rows of copies and a rate, a new page before a row that stands past 700,
// then the total in the total font; an empty list prints `nil` alone at x 35.
// On every page the rows run onto, they go on under the list's caption.
void rateList(CertPdf& d, const char* caption, const ui::ListView& list, const ui::Label& total,
              const std::string& nil) {
    if (list.count() == 0) {
        d.cell(35, nil);
        return;
    }
    d.beginList({.caption = caption, .x = 15, .font = HeadingFont});
    for (int i = 0; i < list.count(); ++i) {
        d.check(700);
        d.cell(25, d.figure(list.subItem(i, 1)) + Tab + Tab + "copies @ " + list.subItem(i, 2) + " % ");
        d.advance(10);
    }
    d.check(700);
    d.totalFont();
    d.cell(25, d.figure(total.caption()) + Tab + Tab + "Total");
    d.endList();
}

void nrrFootnote(CertPdf& d) {
    d.font(Courier, 8, Regular);
    d.cell(40, "* Net Realisation Rate (NRR) is the term used for value");
    d.advance(10);
    d.cell(40, "  of newspaper in waste per kg.");
    d.advance(20);
}

// How far the last line of the bands' block (the heading, four bands, their
// total and the footnote) stands below its heading: the block stays whole.
constexpr double BandsExtent = 70;

// The four bands above the net realisation rate, their total and the footnote.
void nrrBands(CertPdf& d, const std::array<const ui::TextBox*, 4>& boxes, const ui::Label& total) {
    static const char* const bands[4] = {"1. 0 to 10% above the NRR", "2. 10.1% to 20% above the NRR",
                                         "3. More than 20.1%  above the NRR",
                                         "4. Below the NRR, however within the qualifying criteria"};
    d.figureFont();
    for (int b = 0; b < 4; ++b) {
        d.cell(35, bands[b]);
        d.cell(400, d.figure(boxes[b]->text()));
        d.advance(10);
    }
    d.totalFont();
    d.cell(35, "   Total");
    d.cell(400, d.figure(total.caption()));
    d.advance(10);
    nrrFootnote(d);
}

struct Block {
    const char* heading;
    bool setsHeadingFont;
    const ui::TextBox& direct;
    std::string separator;
    const ui::ListView& agents;
    const ui::Label& total;
    const char* totalText;
};

// How far below its heading a subscription block's first row (or its direct
// line, when it lists no agents) stands.
double firstRow(const Block& b) { return b.agents.count() > 0 ? 20 : 10; }

void subscriptionBlock(CertPdf& d, const Block& b) {
    // The heading goes with the direct line and the first row, which a row past 700 would part.
    d.keepWithNext(firstRow(b), 700);
    if (b.setsHeadingFont) d.headingFont();
    d.cell(35, b.heading);
    d.advance(10);
    d.figureFont();
    d.cell(35, d.figure(b.direct.text()) + b.separator + "Direct subscription copies @ Nil %");
    d.advance(10);
    if (b.agents.count() > 0) {
        d.beginList({.caption = b.heading, .x = 35, .font = HeadingFont});
        for (int i = 0; i < b.agents.count(); ++i) {
            d.check(700);
            d.cell(35, d.figure(b.agents.subItem(i, 1)) + b.separator +
                           "Subscription copies distributed through agents @ " + b.agents.subItem(i, 2) + " %");
            d.advance(10);
        }
        d.check(700);
        d.totalFont();
        d.cell(35, d.figure(b.total.caption()) + b.totalText);
        d.endList();
    }
    d.advance(20);
    d.check(700);
}

}  // namespace

void items10AtoC(CertPdf& d, const FRMNP2& two, const FRMNP3& three) {
    d.check(700);
    // Each heading goes with the first row below it (a row past 700 opens a page).
    d.keepWithNext(40, 700);
    d.cell(15, "10. CHANNELS OF DISTRIBUTION");
    d.advance(10);
    d.cell(15, "10. (A) NON SUBSCRIPTION SALES");
    d.advance(20);
    const char* const singleCaption = "     Single Copy Sales (other than institutional sales)";
    d.cell(15, singleCaption);
    d.advance(10);
    d.figureFont();
    rateList(d, singleCaption, two.listview1, two.lbl_10_single, "NIL");
    d.advance(20);
    d.check(700, true);
    d.room(BandsExtent);
    d.headingFont();
    d.cell(15, "     Single (Non Subscription) copies sold to the distribution trade above the NRR*");
    d.advance(10);
    nrrBands(d, {&two.txt_101_single, &two.txt_102_single, &two.txt_103_single, &two.txt_104_single},
             two.lbl_10_total_single);
    d.keepWithNext(30, 700);
    d.headingFont();
    d.cell(15, "10. (B) COMBO SALES (OTHER THAN INSTITUTIONAL SALES)");
    d.advance(20);
    const char* const comboCaption = "    Combo Sales (other than institutional sales)";
    d.cell(15, comboCaption);
    d.advance(10);
    d.figureFont();
    rateList(d, comboCaption, two.ListView2, two.lbl_10_combo, CertPdf::raw("NIL"));
    d.advance(20);
    d.room(BandsExtent);
    d.headingFont();
    d.cell(15, "    Combo (Non Subscription) copies sold to the distribution trade above the NRR*");
    d.advance(10);
    nrrBands(d, {&two.txt_101_combo, &two.txt_102_combo, &two.txt_103_combo, &two.txt_104_combo},
             two.lbl_10_total_combo);
    const Block single{"[I] Single copy subscription offer(s)", false, three.txt_single1, Tab + Tab,
                       three.listview1, three.lbl_single_total, " Total Single copy subscription"};
    d.check(700);
    d.keepWithNext(20 + firstRow(single), 700);
    d.headingFont();
    d.cell(15, "10. (C) SUBSCRIPTION SALES");
    d.advance(20);
    subscriptionBlock(d, single);
    subscriptionBlock(d, {"[II] Joint subscription offer(s)", true, three.txt_joint1, Tab, three.ListView2,
                          three.lbl_joint_total, " Total Joint subscription"});
    subscriptionBlock(d, {"[III] Institutional Subscription (Upto 5% of qualifying circulation", true,
                          three.txt_avg1, Tab, three.ListView3, three.lbl_avg_total,
                          " Total Institutional subscription"});
    d.room(10);
    d.openList({.caption = "Subscription categories", .x = 35, .font = HeadingFont});
    d.figureFont();
    const std::pair<const char*, const ui::TextBox*> categories[] = {{"General", &three.txt_general},
                                                                     {"School", &three.txt_school},
                                                                     {"Institutional", &three.txt_insti},
                                                                     {"Others", &three.txt_others}};
    for (const auto& [name, box] : categories) {
        d.figureFont();
        d.cell(35, name);
        d.cell(400, d.figure(box->text()));
        d.advance(10);
        d.check(700, true);
    }
    d.totalFont();
    d.cell(35, "Total : ");
    d.cell(400, d.figure(three.LBL_TOTAL.caption()));
    d.endList();
    d.advance(20);
    d.check(700);
}

}  // namespace forms::newspaper_pdf
