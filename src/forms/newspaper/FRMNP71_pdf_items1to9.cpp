// The certificate's PDF copy, first and last: the title block, items 1 to 9 of
// page 1 (all on page 1), and the publisher's certificate with the signature
// lines that close every copy.
#include <vector>

#include "core/text.h"
#include "forms/common/postal_address.h"
#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/FRMNP71_pdf.h"
#include "pdf/qelPDF.h"
#include "ui/control.h"

namespace forms::newspaper_pdf {

namespace {

// How far items 7, 8 and 9 reach below their headings' lines: each stays whole on its page.
constexpr double Item7Depth = 90, Item8Depth = 110, Item9Depth = 90;

const std::string& label(const FRMNP1& one, const std::string& name) { return one.control<ui::Label>(name).caption(); }

}  // namespace

void headingAndItems1to9(CertPdf& d, const FRMNP1& one) {
    const double w = d.pdf.PDFGetPageWidth();
    d.headingFont();
    d.cell(15, "INCOMING CERTIFICATE");
    d.cell(415, "SUMMARY");
    d.advance(10);
    d.cell(15, "FOR RETURN TO THE VELMORA");
    d.advance(20);
    d.align(Centre);
    d.font(Arial, 15, Bold);
    d.cell(15, "VELMORA");
    d.textFont();
    d.advance(15);
    d.cell(15, common::postalAddressOneLine());
    d.headingFont();
    d.advance(20);
    d.cell(15, "Certificate for Newspaper Publisher Members");
    d.textFont();
    d.advance(20);
    d.align(Left);
    d.pdf.PDFCell("For period ", 205, d.y, w - 70, 40, "");
    d.headingFont();
    d.cell(320, one.lblAuditPeriod.caption());
    d.advance(10);
    d.align(Centre);
    d.textFont();
    d.cell(15, "(All items on this form must be filled in. No variation is permissible.)");
    d.advance(17);
    d.align(Left);
    d.cell(205, "Certificate Number");
    d.cell(275, ":");
    d.headingFont();
    d.cell(300, one.lblCertNum.caption());
    d.advance(5);
    d.advance(10);

    // Items 1 to 6.
    d.headingFont();
    d.pdf.PDFSetTextColor(0L);
    d.align(Left);
    d.cell(15, "1. Publication : ");
    d.cell(125, core::upperCase(one.lblPublicationName6.caption()));
    d.textFont();
    d.advance(20);
    // A typed text starts where it stands, beside its caption, and goes on
    // line by line over the page where it is taller than the room left.
    d.cell(15, "    Proprietor(s)");
    d.cell(128, one.txt_address.text());
    d.advance(20);
    d.cell(15, "    Address");
    d.cell(128, one.txtAddress1.text());
    d.advance(20);
    d.cell(15, "    RNI Reg. No.");
    d.cell(128, one.txt_RNI.text());
    d.advance(20);
    d.cell(15, "2. Established");
    d.cell(128, one.txt_established.text());
    d.cell(315, "Language :");
    d.headingFont();
    d.cell(415, one.lblLanguage.caption());
    d.advance(20);
    d.textFont();
    // An item's caption goes with the first line under it.
    d.room(10);
    d.cell(15, "3. Cover Price");
    d.advance(10);
    d.cell(15, "    Single Copy :");
    d.wrapped(128, one.txt_single_copy.text(), 65);
    d.advance(10);
    d.cell(15, "    Combo Copy :");
    d.wrapped(128, one.txt_combo_copy.text(), 65);
    d.advance(20);
    // "Published from" prints the edition, as the printable copy does. Its
    // two lines go together.
    d.room(10);
    d.cell(15, "4. Published from");
    d.cell(128, one.lblEdition.caption());
    d.cell(315, "Frequency of issue :");
    d.headingFont();
    d.cell(415, one.lblFreq.caption() + "\t\t" + one.lblCirculationSel.caption());
    d.textFont();
    d.advance(10);
    d.cell(15, "    Printed at");
    d.cell(128, one.lblPrintingCentre.caption());
    d.advance(20);
    // The caption's two lines go together, the auditor's name beside the first.
    d.room(d.line.depth(one.cmbPrinterName.text(), 128) + 10, common::PdfCellHeight, 10);
    d.cell(15, "5. Name and Address");
    d.cell(128, one.cmbPrinterName.text());
    d.advance(10);
    d.cell(15, "    of Approved Auditor(s)");
    d.cell(128, one.txtPrinterAdd.caption());
    d.advance(20);
    // The caption's two lines go with the remark's first line.
    d.room(20);
    d.cell(15, "6. Publisher's Remark : ");
    d.cell(128,
           "In case of increase or decrease in circulation of +/- 10% either during the audit period or as compared ");
    d.advance(10);
    d.cell(128,
           "to the previous audit period publishers to provide detailed reasoning for such increase or decrease.");
    d.advance(10);
    d.cell(128, one.Txt_remark.text());
    d.advance(17);

    // Items 7 to 9: six month rows each.
    d.room(Item7Depth);
    d.headingFont();
    d.cell(15, "7. Total Monthly Qualifying Circulation");
    d.advance(10);
    d.textFont();
    d.cell(15, "    (Please give figures for January-June and/or July-December as may be applicable.)");
    d.advance(10);
    d.figureFont();
    for (int r = 0; r < 6; ++r) {
        d.cell(25, label(one, "lbl_7_" + std::to_string(r + 1)));
        d.cell(400, d.figure(one.txt7[r]->text()));
        d.advance(10);
    }
    d.totalFont();
    d.cell(25, "Total :");
    d.cell(400, d.figure(one.lbl_7_total.caption()));
    d.advance(20);
    d.room(Item8Depth);
    d.headingFont();
    d.cell(15, "8. NUMBER OF PUBLISHING DAYS");
    d.textFont();
    d.cell(170, "    during each month");
    d.advance(10);
    d.textFont();
    d.cell(15, "    (A publishing day is a day on which the publication is normally");
    d.advance(10);
    d.cell(15, "    published whether as a regular issue or a special issue.");
    d.advance(10);
    d.cell(15, "    Special issues will be excluded only if they are IN ADDITION to the regular issues).");
    d.advance(10);
    d.figureFont();
    for (int r = 0; r < 6; ++r) {
        d.cell(25, one.lbl8Month[r]->caption());
        d.cell(400, CertPdf::raw(one.txt8[r]->text()));
        d.advance(10);
    }
    d.totalFont();
    d.cell(25, "Total :");
    d.cell(400, CertPdf::raw(one.lbl_8_total.caption()));
    d.advance(20);
    d.room(Item9Depth);
    d.headingFont();
    d.cell(15, "9. Average Monthly Qualifying Circulation");
    d.advance(10);
    d.figureFont();
    for (int r = 0; r < 6; ++r) {
        d.cell(25, label(one, "lbl_9_" + std::to_string(r + 1)));
        d.cell(400, d.figure(one.lbl9[r]->caption()));
        d.advance(10);
    }
    d.totalFont();
    d.cell(15, "  AVERAGE FOR THE PERIOD");
    d.advance(10);
    d.cell(15, " (Total of item No. 7 divided by total of item No. 8)");
    d.cell(400, d.figure(one.lbl_total.caption()));
    d.headingFont();
    d.advance(20);
}

void declarations(CertPdf& d) {
    struct Line {
        const char* text;
        bool heading;
        double then;
    };
    // The publisher's certificate, heading first, one block that stays whole
    // on a page; then the signatures, each rule with its caption.
    const std::vector<std::vector<Line>> certificate = {
        {{"Certificate", true, 30},
         {"The above qualifying and non-qualifying sales shown in the audited Incoming Certificate have been compiled "
          "taking into account all VLM audit guidelines",
          false, 10},
         {"and notifications issued by the Velmora from time to time.", false, 20},
         {"We also confirm that all readers and trade schemes in operation during the audit period for which copies "
          "have been included for certification have been",
          false, 10},
         {"fully disclosed to the auditors and copies of which are attached to the Incoming Certificate.", false, 20},
         {"There were no other reader and trade schemes in operation during the audit period.", false, 50}},
    };
    const std::vector<std::vector<Line>> signatures = {
        {{"__________________________________________________________", true, 10},
         {"Signature and stamp of the Publisher/ Authorised Signatory", true, 30}},
        {{"We have checked and audited the circulation figures as above as per the prescribed audit guidelines "
          "contained in the guide to VLM audit & notifications",
          false, 10},
         {"issued from time to time.", false, 50}},
        {{"_________________________________", true, 10}, {"Stamp & Signature of the Auditor", true, 0}},
    };
    auto fontOf = [&](const Line& line) {
        if (line.heading) d.headingFont();
        else d.font(Arial, 8, Regular);
    };
    // How far below the first line of `blocks` their last line stands, texts
    // cut into lines included, and where the line after them stands.
    auto extent = [&](const std::vector<std::vector<Line>>& blocks, bool after = false) {
        double e = 0;
        for (const auto& block : blocks)
            for (const Line& line : block) {
                fontOf(line);
                e += d.line.depth(line.text, 15) + (&line == &blocks.back().back() && !after ? 0 : line.then);
            }
        return e;
    };
    // The certificate stays with its signatures, where a page holds them: a
    // new page first where the check after the certificate would part them,
    // or the last signature would stand below the last line.
    std::vector<std::vector<Line>> all = certificate;
    all.insert(all.end(), signatures.begin(), signatures.end());
    if (CertPdf::fitsAPage(extent(all), 10)) {
        d.keepWithNext(extent(certificate, true), 650);
        d.room(extent(all), 10);
    }
    // From "Certificate" to the end the cells are one line of 10 high.
    auto write = [&](const std::vector<Line>& block) {
        d.room(extent({block}), 10);
        for (const Line& line : block) {
            fontOf(line);
            // The certificate's heading is centred.
            const bool centred = &line == &certificate.front().front();
            if (centred) d.align(Centre);
            d.cell(15, line.text, 10);
            if (centred) d.align(Left);
            d.advance(line.then);
        }
    };
    for (const auto& block : certificate) write(block);
    d.check(650, false, 80);
    for (const auto& block : signatures) write(block);
}

}  // namespace forms::newspaper_pdf
