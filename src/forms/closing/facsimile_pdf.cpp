// The PDF copy of the facsimile copies order: one A4 page of text cells, and
// more where a text typed at length goes on past its foot.
#include "forms/closing/facsimile.h"
#include "forms/closing/closing_pdf.h"
#include "forms/common/documents.h"
#include "forms/common/pdf_flow.h"
#include "forms/common/pdf_line.h"
#include "core/file_keys.h"
#include "forms/common/postal_address.h"
#include "pdf/qelPDF.h"
#include "platform/paths.h"
#include "ui/application.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace forms {

namespace {
using namespace common::pdf_codes;
constexpr double CellH = 40;

// The order's pages: one, unless a text typed at length runs past its foot;
// then it goes on line by line on the next, and the lines after it follow.
struct OrderPages : common::PdfPageFlow {
    explicit OrderPages(qelPDF& writer) : pdf(writer) {}
    qelPDF& pdf;
    common::PdfLine line{pdf, common::PdfLineStep};

    void font(int size, int style) {
        pdf.PDFSetFont(Arial, static_cast<std::int16_t>(size), style);
        size_ = size, style_ = style;
    }

protected:
    void nextPage() override {
        pdf.PDFEndPage();
        pdf.PDFNewPage();
    }
    std::function<void()> fontInForce() override {
        return [this, size = size_, style = style_] { font(size, style); };
    }
    // The order is set in Arial alone, left-aligned where it has no list.
    std::function<void()> penInForce() override { return fontInForce(); }
    void setFont(const common::PdfFont& f) override { font(f.size, f.style); }
    void setAlignment(int alignment) override { pdf.PDFSetAlignement(alignment); }
    double widthOf(const std::string& text) const override {
        return pdf.PDFGetStringWidth(text, "", static_cast<std::int16_t>(size_));
    }
    void cellAt(double x, const std::string& text) override {
        setCell(line, text, x, pdf.PDFGetPageWidth() - 30, CellH, 0);
    }
    void lineDown(double d) override { nextLine(line, d); }

private:
    int size_ = 10, style_ = Bold;
};
}  // namespace

std::string facsimile::PdfPath(const std::string& folder) const {
    // The first four parts of the key: neither frequency nor circulation.
    return platform::join(folder, core::whiteKey(lblCertNum.caption(), lblAuditPeriod.caption(),
                                                   lblEdition.caption()) +
                                      platform::keyPart(lblPrintingCentre.caption()) + "facsimileorderYellow.pdf");
}

void facsimile::createPDF(const std::string& file) {
    closing::writePdf(app(), file, [&](qelPDF& pdf) {
        pdf.PDFSetFont(Arial, 10, Bold);
        pdf.PDFSetTextColor(0);
        pdf.PDFSetAlignement(Left);
        const double pw = pdf.PDFGetPageWidth();
        OrderPages pages(pdf);
        auto font = [&](int size, int style) { pages.font(size, style); };
        common::PdfLine& line = pages.line;
        // The texts of a line are kept apart; a line that a cut text made taller
        // moves the lines below it down.
        double at = 10;  // the line the position stands for as laid out
        auto moveTo = [&](double lineAt) {
            if (lineAt != at) {
                pages.nextLine(line, lineAt - at);
                at = lineAt;
            }
        };
        auto cell = [&](const std::string& text, double x, double lineAt, double w = 0) {
            moveTo(lineAt);
            pages.setCell(line, text, x, w == 0 ? pw - 30 : w, CellH, 0);
        };
        // The lines laid out from `lineAt` to `lastAt` go on one page: a new
        // page first where the last would stand below the last line.
        auto together = [&](double lineAt, double lastAt) {
            moveTo(lineAt);
            pages.room(lastAt - lineAt);
        };

        font(10, Bold);
        pdf.PDFSetAlignement(Centre);
        cell("Facsimile Copies Order Form", 15, 10);
        pdf.PDFSetAlignement(Left);
        font(10, Regular);
        cell("For period ", 205, 30, pw - 70);
        font(10, Bold);
        cell(lblAuditPeriod.caption(), 320, 30);
        font(10, Regular);
        cell("Certificate Number", 205, 57);
        cell(":", 275, 57);
        font(10, Bold);
        cell(lblCertNum.caption(), 300, 57);
        font(9, Regular);
        cell("Velmora", 15, 72);
        cell(common::PostalAddressLines[0], 15, 82);
        cell(common::PostalAddressLines[1], 15, 92);
        cell(common::PostalAddressLines[2], 15, 102);
        font(10, Regular);
        cell("Kindly supply us facsimile copies in respect of " + pubName.text() + " as under:", 15, 122);
        // The heading goes with the first row under it.
        together(142, 162);
        cell("No. of Copies", 125, 142);
        struct Row {
            double y;
            const char* caption;
            const std::string& text;
        };
        // Two columns of captions, colons and values: where a caption reaches
        // its colon, the colons of its column and the values after them move as
        // one, by as much as that caption needs.
        auto column = [&](double colon, double value, std::initializer_list<Row> rows) {
            std::vector<std::string> captions;
            for (const Row& r : rows) captions.emplace_back(r.caption);
            const double shift = line.columnAfter(colon, 15, captions) - colon;
            for (const Row& r : rows) {
                cell(r.caption, 15, r.y);
                if (*r.caption) cell(":", colon + shift, r.y);
                cell(r.text, value + shift, r.y);
            }
        };
        column(120, 130, {{162, "VLM Certificate (Yellow)", yCop.text()}, {177, "VLM Certificate (White)", wCop.text()}});
        column(100, 115, {{197, "Name", repName.text()},
                          {212, "Designation", repDesig.text()},
                          {227, "Address", repAddr1.text()},
                          {242, "", repAddr2.text()},
                          {257, "Phone Number", telno.text()},
                          {272, "Fax Number", faxno.text()},
                          {287, "Email", email.text()}});
        font(10, Bold);
        // The signature and the line naming for whom it is made go together.
        together(317, 337);
        cell("Signed __________________________(Publisher / Authorised Signatory)", 215, 317);
        cell("On Behalf of________________________", 215, 337);
    });
}

}  // namespace forms
