// The PDF copy of the periodical's certificate, items 1 to 8: the
// publication and its particulars, the auditor, the publisher's remark, and
// the three items of months.
#include <string>
#include <vector>

#include "core/mod_proc.h"
#include "core/text.h"
#include "forms/yellow/frmYellow.h"
#include "forms/yellow/frmYellow_pdf_flow.h"
#include "ui/control.h"

namespace forms {

using namespace yellow;

// Draws items 1 to 8 from top to bottom through the PdfFlow it is given, reading the form's boxes
// and labels without changing them. Cells placed between two steps share a line, each at its own
// x. The first line uses the font the caller left set, as none is chosen until the publication's
// name is drawn. A room call must stay ahead of the first cell of the lines it holds together.
// Items 6 to 8 share one local routine for their months.
void frmYellow::PdfItems1to8(PdfFlow& f) {
    const std::string tab = "\t";

    // Items 1 to 5 from y 145. A typed text starts where it stands, beside
    // its caption, and goes on line by line over the page where it is taller
    // than the room left; a caption of two lines or more goes with the first
    // line after it.
    f.cell(15, "1. Publication : ");
    f.cell(115, core::upperCase(lblPublicationName.caption()));
    f.step(10);
    f.font(Arial, 10, Regular);
    f.cell(15, "    Proprietor(s)");
    f.cell(115, txtProprietorName.text());
    f.step(10);
    f.cell(15, "    and Address");
    f.cell(115, txtAddress.text());
    f.step(20);
    f.cell(15, "2. Established");
    f.cell(115, txtEstablished.text());
    f.cell(255, "Language");
    f.font(Arial, 10, Bold);
    f.cell(355, lblLanguage.caption());
    f.font(Arial, 10, Regular);
    f.cell(415, "Price " + tab + txtPrice.text());
    f.step(20);
    f.room(10);
    f.cell(15, "3. Published from");
    f.font(Arial, 10, Bold);
    f.cell(115, lblPublishedFrom.caption());
    f.font(Arial, 10, Regular);
    f.cell(255, "Frequency of issue");
    f.font(Arial, 10, Bold);
    f.cell(355, lblFreq.caption());
    f.font(Arial, 10, Regular);
    f.cell(415, lblCirculationSel.caption());
    f.step(10);
    f.cell(15, "    Printed at" + tab + lblPrintingCentre.caption());
    f.cell(255, txtAreaPrintedAt1.text() + tab + "(Printing Press)");
    f.step(20);
    // The name may take several lines, so its depth is measured before it is drawn; the added 10
    // is the step to the address line.
    f.room(f.depth(115, cmbPrinterName.text()) + 10, common::PdfCellHeight, 10);
    f.cell(15, "4. Name & Add. of");
    f.cell(115, cmbPrinterName.text());
    f.step(10);
    f.cell(15, "   Approved Auditor(s)");
    f.cell(115, txtPrinterAdd.caption());
    f.step(20);
    const char* const remarkCaption[] = {
        "In case there is an Increase or decrease in circulation either during the period of audit or",
        // One line, written in two pieces.
        ("as compared to the circulation for the previous period of audit, the publishers will please state the "
         "reasons if"),
        "any,for such increase or decrease."};
    // The 30 is the three steps of 10 from the heading to the remark's first line. The remark's
    // own depth is left out, so a long one can run on over the page.
    f.room(f.depth(135, remarkCaption[0]) + f.depth(28, remarkCaption[1]) + f.depth(28, remarkCaption[2]) + 30);
    f.font(Arial, 10, Bold);
    f.cell(15, "5. Publisher's Remark : ");
    f.font(Arial, 10, Regular);
    f.cell(135, remarkCaption[0]);
    f.step(10);
    f.cell(28, remarkCaption[1]);
    f.step(10);
    f.cell(28, remarkCaption[2]);
    f.step(10);
    f.cell(28, txtPublRemark.text());
    f.step(20);

    // Items 6 to 8.
    static const char* const First[6] = {"January", "February", "March", "April", "May", "June"};
    static const char* const Second[6] = {"July", "August", "September", "October", "November ", "December"};
    // Entries 0 to 5 of a are January to June, and of b July to December. Entry 6 is the
    // half-year's total, read when total is true; without it six boxes a side are enough.
    auto monthTable = [&](const std::vector<ui::TextBox*>& a, const std::vector<ui::TextBox*>& b, bool days,
                          bool total) {
        auto figure = [&](const ui::TextBox* t) { return days ? PdfFlow::raw(t->text()) : f.num(t->text()); };
        f.font(Courier, 10, Regular);
        for (size_t i = 0; i < 6; ++i) {
            f.cell(28, First[i]);
            f.cell(115, figure(a[i]));
            // Second[4] ends in a space, which the sales and average tables print; the table of
            // days puts the plain word in its place.
            f.cell(255, days && i == 4 ? "November" : Second[i]);
            f.cell(355, figure(b[i]));
            f.step(10);
        }
        // Item 8 leaves here one line below June and December, where its average for the period is
        // then drawn.
        if (!total) return;
        f.font(Courier, 10, Bold);
        f.cell(28, "Total");
        f.cell(115, figure(a[6]));
        f.cell(255, "Total");
        f.cell(355, figure(b[6]));
        f.step(20);
    };
    // Each item's heading and month table stay whole on a page.
    f.room(MonthItemExtent);
    f.font(Arial, 10, Regular);
    f.cell(15, "6. TOTAL MONTHLY NET PAID SALES at Trade terms mentioned under Item 9 or published prices");
    f.step(10);
    f.cell(28, "(being Item V of Audit Form).");
    f.step(10);
    f.cell(28, "(Please give figures for January-June and/or July-December, as may be applicble.)");
    f.step(10);
    monthTable(txtCycle1, txtCycle2, false, true);
    // Items 6 and 7 can share one extent: each has three heading lines, six months and a total, 30
    // + 60 = 90 from first line to last.
    f.room(MonthItemExtent);
    f.font(Arial, 10, Bold);
    f.cell(15, "7. NUMBER OF PUBLISHING DAYS");
    f.font(Arial, 10, Regular);
    f.cell(185, "during each month(being Item VI of Audit Form)");
    f.step(10);
    f.cell(28, "(A publishing day is a day on which the publication is normally published whether as a regular issue "
               "or a special issue.");
    f.step(10);
    f.cell(28, "Special issues will be excluded only if they are IN ADDITION to the regular issues).");
    f.step(10);
    monthTable(txtNumPubDays1, txtNumPubDays2, true, true);
    // Item 8 has two heading lines and ends on the average line: 20 + 60 = 80 from first to last.
    f.room(AverageItemExtent);
    f.font(Arial, 10, Bold);
    f.cell(15, "8. AVERAGE NET PAID SALES");
    f.font(Arial, 10, Regular);
    f.cell(165, "per Publishing Day, at Trade Terms mentioned under item 9 or published prices");
    f.step(10);
    f.cell(28, "being Item VII of Audit Form)");
    f.step(10);
    monthTable(txtAvgNetPdSales, txtAvgNetPdSales2, false, false);
    f.font(Courier, 10, Regular);
    f.cell(28, "AVERAGE FOR THE PERIOD Total 6 + Total 7");
    f.font(Courier, 10, Bold);
    // The figure is the label's own, not worked out here; cmdSubmit_Click matches it with item
    // 14's total before making the PDF.
    f.cell(355, f.num(txtAvgforPeriod.caption()));
    f.step(20);
}

}  // namespace forms
