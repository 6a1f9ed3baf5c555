// The PDF copy of the whole newspaper certificate: the file announced once it
// is written, the writer set up with the logo, the running line position, the
// page breaks with "Page n" at the foot of every page, and the sections in
// order; items 10 to 14 and the net realisation rates for an average return only.
#include "forms/newspaper/FRMNP71_pdf.h"

#include <algorithm>
#include <utility>

#include "core/mod_proc.h"
#include "core/text.h"
#include "core/wrap.h"
#include "forms/common/documents.h"
#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/FRMNP2.h"
#include "forms/newspaper/FRMNP3.h"
#include "forms/newspaper/FRMNP4.h"
#include "forms/newspaper/FRMNP5.h"
#include "forms/newspaper/FRMNP6.h"
#include "forms/newspaper/FRMNP7.h"
#include "forms/newspaper/FRMNP71.h"
#include "pdf/qelPDF.h"
#include "platform/paths.h"
#include "ui/application.h"

namespace forms {

namespace newspaper_pdf {

void CertPdf::font(int family, int size, int style) {
    pdf.PDFSetFont(family, static_cast<std::int16_t>(size), style);
    family_ = family, size_ = size, style_ = style;
}
void CertPdf::headingFont() { font(HeadingFont.family, HeadingFont.size, HeadingFont.style); }
void CertPdf::textFont() { font(Arial, 10, Regular); }
void CertPdf::figureFont() { font(Courier, 10, Regular); }
void CertPdf::totalFont() { font(Courier, 10, Bold); }
void CertPdf::align(int alignment) {
    pdf.PDFSetAlignement(alignment);
    alignment_ = alignment;
}

void CertPdf::cell(double x, const std::string& text, double height) { cellIn(x, 0, text, height); }

void CertPdf::cellIn(double x, double right, const std::string& text, double height) {
    setCell(line, text, x, pdf.PDFGetPageWidth() - 30, height, right);
}

void CertPdf::nextPage() { pageBreak_(); }

std::function<void()> CertPdf::penInForce() {
    return [this, family = family_, size = size_, style = style_, alignment = alignment_] {
        font(family, size, style);
        align(alignment);
    };
}

std::function<void()> CertPdf::fontInForce() {
    return [this, family = family_, size = size_, style = style_] { font(family, size, style); };
}

void CertPdf::columnRules(const std::vector<double>& xs, double top, double bottom) {
    for (double x : xs) pdf.PDFDrawLine(x, top, x, bottom);
    rule(bottom, xs.front(), xs.back());
}

void CertPdf::beginRuledTable(const std::string& caption, std::vector<double> rules, std::function<void()> header,
                              double captionX) {
    tableRules_ = std::move(rules);
    const auto open = [this, header = std::move(header)] {
        tableTop_ = y;
        header();
    };
    open();
    beginList({.caption = caption,
               .x = captionX,
               .font = HeadingFont,
               .step = 30,
               .headings = open,
               .footing =
                   [this] {
                       advance(20);
                       columnRules(tableRules_, tableTop_, y);
                   }});
}

void CertPdf::tableRow() {
    if (y > common::PdfFootLimit) turn();
}

void CertPdf::endRuledTable() {
    endList();
    advance(20);
    columnRules(tableRules_, tableTop_, y);
}

void CertPdf::rule(double at, double left, double right) {
    pdf.PDFDrawLine(left, at, right, at);
    mark();
}

std::string CertPdf::figure(const std::string& text) const { return core::RightAlign(pdf.dispNumVal(text), 0); }
std::string CertPdf::raw(const std::string& text) { return core::RightAlign(text, 0); }

void CertPdf::wrapped(double x, const std::string& text, int width) {
    for (const std::string& piece : core::wrappedLines(text, width)) {
        cell(x, piece);
        advance(10);
    }
}

double CertPdf::widthOf(const std::string& text) const {
    return pdf.PDFGetStringWidth(text, "", static_cast<std::int16_t>(size_));
}

TableLayout fitTable(CertPdf& d, const std::vector<TableColumn>& columns, double right, int family, int size,
                     int style, double headScale) {
    constexpr double Gap = TableGap;
    constexpr double Ease = 0.01;   // so that a text measured to fit fits as the line measures it
    constexpr int SmallestSize = 4;  // the smallest type a table is set in
    const double margin = d.pdf.PDFGetCellMargin();
    TableLayout out;
    for (int s = size;; --s) {
        d.font(family, s, style);
        auto width = [&](const std::string& t) { return d.pdf.PDFGetStringWidth(t, "", static_cast<std::int16_t>(s)); };
        // The widest ink of texts, from where they are set, and the least blank before it.
        struct Ink {
            double lead = 1e9, end = 0;
        };
        auto ink = [&](const std::vector<std::string>& texts, double scale) {
            Ink k;
            for (const std::string& t : texts) {
                const std::string set(core::trimRightSpaces(t));
                if (set.empty()) continue;
                k.lead = std::min(k.lead, width(set.substr(0, set.find_first_not_of(' '))));
                k.end = std::max(k.end, width(set));
            }
            if (k.lead > k.end) k.lead = 0;
            return Ink{k.lead * scale, k.end * scale};
        };
        for (const bool tight : {false, true}) {
            out = TableLayout{};
            out.size = s;
            double shift = 0, reached = columns.front().rule - Gap;
            for (size_t k = 0; k < columns.size(); ++k) {
                const TableColumn& c = columns[k];
                const double rule = k == 0 ? c.rule : tight ? reached + Gap : std::max(c.rule + shift, reached + Gap);
                shift = rule - c.rule;
                // A column of words breaks them to fit: only its headings ask for room.
                const Ink cells = c.words ? Ink{0, 0} : ink(c.cells, 1), heads = ink(c.heads, headScale);
                // Its texts start right of its rule, all of a kind at one x.
                const double least = rule + Gap - margin;
                const double x = std::max(tight ? least : c.x + shift, least - cells.lead);
                const double headX = std::max(tight ? least : c.headX + shift, least - heads.lead);
                out.rules.push_back(rule);
                out.xs.push_back(x);
                out.headXs.push_back(headX);
                reached = std::max({rule, x + margin + cells.end + Ease, headX + margin + heads.end + Ease});
            }
            const double last = tight ? reached + Gap : std::max(right + shift, reached + Gap);
            if (last <= common::PdfRightMargin + 0.01 || (tight && s <= SmallestSize)) {
                out.rules.push_back(last);
                if (tight) {
                    // The room left goes to the columns of words, or else to every column alike.
                    const double spare = std::max(0.0, common::PdfRightMargin - last);
                    size_t wordy = 0;
                    for (const TableColumn& c : columns) wordy += c.words ? 1 : 0;
                    double moved = 0;
                    for (size_t k = 0; k < columns.size(); ++k) {
                        out.rules[k] += moved;
                        out.xs[k] += moved;
                        out.headXs[k] += moved;
                        moved += wordy ? (columns[k].words ? spare / wordy : 0) : spare / columns.size();
                    }
                    out.rules.back() += moved;
                }
                return out;
            }
        }
    }
}

}  // namespace newspaper_pdf

namespace {

template <class Page>
const Page& page(ui::Application& app, const char* name) {
    return dynamic_cast<const Page&>(*app.formByName(name));
}

}  // namespace

void FRMNP71::PdfPageFooter(qelPDF& pdf, std::int16_t& page) {
    pdf.PDFSetTextColor(0L);
    pdf.PDFSetAlignement(newspaper_pdf::Right);
    pdf.PDFSetFont(newspaper_pdf::Arial, 10, newspaper_pdf::Regular);
    pdf.PDFSetFill(false);
    const double h = pdf.PDFGetPageHeight(), w = pdf.PDFGetPageWidth();
    pdf.PDFCell("Page " + std::to_string(page), 40, h - 50, w - 80, 10, "");
}

void FRMNP71::PdfPageBreak(qelPDF& pdf, std::int16_t& page) {
    PdfPageFooter(pdf, page);
    pdf.PDFEndPage();
    pdf.PDFNewPage();
    pdf.PDFSetFont(newspaper_pdf::Arial, 10, newspaper_pdf::Bold);
    pdf.PDFSetTextColor(0L);
    pdf.PDFSetAlignement(newspaper_pdf::Left);
    ++page;
}

std::string FRMNP71::PdfPath(const std::string& outputFolder) const {
    return platform::join(outputFolder, page1().FileKey() + "NP" + "Yellow.pdf");
}

void FRMNP71::createPDF() {
    const std::string file = PdfPath(common::outputFolder(app()));
    writePDF(file);
    app().msgBox("Print file saved as " + file);
}

void FRMNP71::writePDF(const std::string& file) {
    using namespace newspaper_pdf;
    pdfPage_ = 1;
    const FRMNP1& one = page1();

    qelPDF pdf(app());
    common::beginPdf(pdf, app(), common::YellowPdfTitle, file);
    CertPdf d{pdf, [&] { PdfPageBreak(pdf, pdfPage_); }};
    d.headingFont();
    pdf.PDFSetTextColor(0L);
    d.align(Centre);
    pdf.PDFImage(platform::join(app().inputFolder(), "vlmlogopdf.jpg"), pdf.PDFGetPageWidth() / 2 - 15, 15, 30, 30,
                 "");
    d.mark();
    d.align(Left);
    d.y = 10;

    headingAndItems1to9(d, one);
    if (core::upperCase(one.lblCirculationSel.caption()) == "AVERAGE") {
        items10AtoC(d, page<FRMNP2>(app(), "FRMNP2"), page<FRMNP3>(app(), "FRMNP3"));
        schemeTables(d, page<FRMNP4>(app(), "FRMNP4"));
        items10Dto13(d, page<FRMNP5>(app(), "FRMNP5"), page<FRMNP6>(app(), "FRMNP6"));
        item14AndRates(d, page<FRMNP7>(app(), "FRMNP7"), listview1);
    } else {
        // The declarations' cells are 10 high, and stand their text 15 above
        // where item 9's rows, 40 high, stand theirs on the same line: they
        // start as far below item 9's average row as a row of it would.
        d.advance(15);
    }
    declarations(d);

    PdfPageFooter(pdf, pdfPage_);
    common::endPdf(pdf);
}

}  // namespace forms
