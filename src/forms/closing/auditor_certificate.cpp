/*
 * Builds a printable certificate as one growing HTML string. The constructor puts in the opening,
 * the calls of the writing form append rows in the order they are made, and text() returns the
 * whole with the closing lines. Many calls write only part of a row or table, so their order is
 * part of the markup, and what one call leaves open a later one has to close. Box texts and
 * captions are escaped as they are put in, while labels and headings go in as markup.
 */
#include "forms/closing/auditor_certificate.h"

#include <functional>

#include "forms/common/documents.h"
#include "forms/common/logo.h"
#include "ui/form.h"

namespace forms::closing {

namespace {
const char* const CrLf = "\r\n";
}  // namespace

// The text stops inside an open cell of the main table, so the body that follows has to close that
// cell and its row before starting rows of its own.
std::string auditorCertificateOpening(const ui::Form& form) {
    std::string s = common::printableHead(form, false);
    auto line = [&](const std::string& text) { s += text + CrLf; };
    line("<br><br>");
    line("<!--- main table starts --->");
    line("<table width=625 border=0>");
    line("<tr><td align=center>");
    line("<u><font class=fontB>AUDITOR'S CERTIFICATE</font></u>");
    return s;
}

// Closes the document but none of the body's tables, so the main table must already be closed when
// this is appended. It takes nothing from the form: report number, date, place and signature are
// printed without values.
std::string auditorCertificateClosing() {
    std::string s;
    for (const char* l : {"<!-- main table ends --->",
                          "<br><br><br><br>",
                          "<!-- footer table starts --->",
                          "<table cellspacing=1 cellpadding=1 width=625 border=0>",
                          "<tr>",
                          "<td valign=top width=220>Subject to our report no. </td>",
                          "<td valign=top width=220 align=center>dated</td>",
                          "<td valign=top align=center><u>attached</u><br>none</td>",
                          "</tr>",
                          "</table>",
                          "<br><br><br><br>",
                          "<table cellspacing=1 cellpadding=1 width=625 border=0>",
                          "<tr>",
                          "<td valign=top width=220>Place :<br><br>Date :</td>",
                          "<td align=right>",
                          "<table>",
                          "<tr><td valign=top>(Signed)</td>",
                          "<td align=center>_________________________<br>(Auditors)</td></tr>",
                          "</table>",
                          "</td></tr></table>",
                          "<!-- footer table ends -->",
                          "</body></html>"})
        s += std::string(l) + CrLf;
    return s;
}

// Keeps a reference to the form, which must therefore outlive the writer. The header is read here,
// once; box texts are read later, as each row is written.
CertificateWriter::CertificateWriter(const ui::Form& form)
    : form_(form), s_(auditorCertificateOpening(form)) {}

// Appends the text as it stands, so a caller passing a value from the form has to escape it first.
void CertificateWriter::line(const std::string& text) { s_ += text + CrLf; }

void CertificateWriter::spacer(int n) {
    for (int i = 0; i < n; ++i) line("<tr><td id=tdSpacer></td></tr>");
}

void CertificateWriter::heading(const std::string& text) {
    line("<tr><td><font class=fontB>" + text + "</font></td></tr>");
}

void CertificateWriter::paragraph(const char* box) {
    line("<tr><td><p align=justify>" + common::html(form_.control<ui::TextBox>(box).text()) + "</td></tr>");
}

// The label must open the row and hold its complete first cell, because only the second cell and
// the end of the row are added here.
void CertificateWriter::item(const std::string& label, const char* box) {
    line(label);
    line("<td>" + common::html(form_.control<ui::TextBox>(box).text()) + "</td></tr>");
}

// Leaves the inner table and its outer cell open for the caller to close. The narrow cell's own
// row counts in the span, so n items beside it need a rowspan of n + 1: seven for the six rows of
// distributionChecks.
void CertificateWriter::itemTable(int rowspan) {
    line("<tr><td>");
    line("<table border=0 cellpadding=2 cellspacing=2>");
    line("<tr><td width=10 rowspan=" + std::to_string(rowspan) + "></td></tr>");
}

std::string CertificateWriter::book(const char* group, int k) const {
    const auto* box = dynamic_cast<const ui::CheckBox*>(form_.find(group, k));
    // A box that does not exist, is no check box or is not ticked still gives an empty cell, which
    // keeps the later groups of the row in their columns.
    if (!box || box->value() != 1) return "<td></td>";
    return "<td><font class=fontS>" + common::html(box->caption()) + "</font></td>";
}

void CertificateWriter::bookGroup(const std::string& title, bool endRow) {
    line("<td><font class=fontB><font class=fontS>" + title + "</font></font></td>" + (endRow ? "</tr>" : ""));
}

// Row k takes the box with index k of every group, so `rows` has to reach the longest group: boxes
// with a higher index are not printed, and shorter groups give empty cells. Two groups and three
// rows give three rows of two cells.
void CertificateWriter::bookRows(std::initializer_list<const char*> groups, int rows) {
    for (int k = 0; k < rows; ++k) {
        line("<tr>");
        for (const char* group : groups) line(book(group, k));
        line("</tr>");
    }
}

void CertificateWriter::newsprintStages() {
    heading("i.");
    paragraph("txtI");
    spacer();
    heading("ii.");
    paragraph("txtii");
    // The wastage figure sits between the two paragraphs of stage ii. with no spacer; the percent
    // sign is added here, so the box holds the number alone.
    line("<tr><td><font class=fontB> " + common::html(form_.control<ui::TextBox>("txtWastagePer").text()) +
         " %</font></td></tr>");
    paragraph("txtiiA");
    spacer();
    heading("iii.");
    paragraph("txtiii");
    spacer();
    heading("iv.");
    paragraph("txtiv");
    spacer();
    heading("v.");
    paragraph("txtv");
    spacer(3);
}

// Writes rows only, so a two-column table must already be open, as itemTable leaves it. The width
// in row a. sets the label column for the rows below.
void CertificateWriter::distributionChecks() {
    item("<tr><td width=20 valign=top>a.&nbsp;</td>", "txtcheckeda");
    item("<tr><td valign=top>b. &nbsp;</td>", "txtcheckedb");
    item("<tr><td valign=top>c. &nbsp;</td>", "txtcheckedc");
    item("<tr><td valign=top>d. &nbsp;</td>", "txtcheckedd");
    item("<tr><td valign=top>e. &nbsp;</td>", "txtcheckede");
    item("<tr><td valign=top>f. &nbsp;</td>", "txtcheckedf");
}

void CertificateWriter::financialBlocks() {
    const std::string i = "<tr><td>&nbsp;&nbsp;&nbsp;&nbsp;i&nbsp;&nbsp;</td>";
    const std::string ii = "<tr><td>&nbsp;&nbsp;&nbsp;&nbsp;ii&nbsp;&nbsp;</td>";
    // Each block is a title row, then a row whose cell holds a table of its own, then a spacer.
    // `rows` is called between the opening and closing lines, so it must write complete rows of
    // that inner table.
    auto block = [&](const std::string& title, const std::function<void()>& rows) {
        line("<tr><td valign=top><font class=fontB>" + title + "</td></tr>");
        line("<tr><td>");
        line("<table cellpadding=0 cellspacing=0 border=0>");
        rows();
        line("</table>");
        line("</td></tr>");
        spacer();
    };
    block("a.&nbsp;CASH SALES", [&] {
        item(i, "txti3");
        item(ii, "txtii3");
    });
    block("b.&nbsp;SUBSCRIPTION SALES", [&] {
        item(i, "txtiii3");
        item(ii, "txtiv3");
    });
    block("c.&nbsp;AGENCY SALES", [&] {
        item(i, "txtagslsi");
        item(ii, "txtagslsii");
        item("<tr><td>&nbsp;&nbsp;&nbsp;&nbsp;iii&nbsp;&nbsp;</td>", "txtagslsiii");
        item("<tr><td valign=top>&nbsp;&nbsp;&nbsp;&nbsp;iv&nbsp;&nbsp;</td>", "txtagslsiv");
        item("<tr><td valign=top>&nbsp;&nbsp;&nbsp;&nbsp;v &nbsp;&nbsp;</td>", "txtagslsv");
        item("<tr><td valign=top>&nbsp;&nbsp;&nbsp;&nbsp;vi&nbsp;&nbsp;</td>", "txtagslsvi");
        item("<tr><td valign=top>&nbsp;&nbsp;&nbsp;&nbsp;vii&nbsp;&nbsp;</td>", "txtagslsvii");
    });
    // Written line by line because item() gives a plain cell, while these texts are justified; the
    // confirming line and the spacers span both columns of the inner table.
    block("d.&nbsp;CASH RECEIPTS AND PAYMENTS", [&] {
        line("<tr><td colspan=2 id=tdSpacer></td></tr>");
        line("<tr><td colspan=2>We also confirm that:</td></tr>");
        line("<tr><td colspan=2 id=tdSpacer></td></tr>");
        line("<tr><td valign=top>&nbsp;&nbsp;&nbsp;&nbsp;i&nbsp;&nbsp;&nbsp;</td>");
        line("<td><p align=justify>" + common::html(form_.control<ui::TextBox>("txtcrpi").text()) + "</td></tr>");
        line("<tr><td colspan=2 id=tdSpacer></td></tr>");
        line("<tr><td valign=top>&nbsp;&nbsp;&nbsp;&nbsp;ii&nbsp;&nbsp;&nbsp;</td>");
        line("<td><p align=justify>" + common::html(form_.control<ui::TextBox>("txtcrpii").text()) + "</td></tr>");
    });
}

// Leaves s_ unchanged, so it can be called more than once, and rows added afterwards still come
// before the closing lines.
std::string CertificateWriter::text() const { return s_ + auditorCertificateClosing(); }

}  // namespace forms::closing
