#pragma once
// The printable auditor's certificate, shared by the periodical's and the
// newspaper's: the opening lines with the logo and the return header, the
// rows that both bodies build alike, and the closing lines with the signature
// block. The writing form's body goes between them and closes its own rows
// and tables. Every value taken from the form is HTML-escaped.
#include <initializer_list>
#include <string>

namespace ui {
class Application;
class Form;
}  // namespace ui

namespace forms::closing {

// The opening lines (each ended by CR LF), the header taken from the form's
// seven header captions, every value HTML-escaped.
std::string auditorCertificateOpening(const ui::Form& form);
// The closing lines, each ended by CR LF.
std::string auditorCertificateClosing();

// A printable certificate written line by line from a form's controls: the
// opening lines first, the closing lines at text().
class CertificateWriter {
public:
    explicit CertificateWriter(const ui::Form& form);

    void line(const std::string& text);
    // "<tr><td id=tdSpacer></td></tr>", n times.
    void spacer(int n = 1);
    // A bold heading row.
    void heading(const std::string& text);
    // A justified row holding the text of a paragraph box.
    void paragraph(const char* box);
    // A label line, then the box's text in a cell closing the row.
    void item(const std::string& label, const char* box);
    // Opens a cell holding a table of items, its first column `rowspan` rows tall.
    void itemTable(int rowspan);
    // The cell of a book: its caption when the box exists and is ticked.
    std::string book(const char* group, int k) const;
    // The heading cell of a group of books, closing the row with `endRow`.
    void bookGroup(const std::string& title, bool endRow = false);
    // `rows` rows of the books table, each "<tr>", one book cell per group
    // and "</tr>", every piece on its own line.
    void bookRows(std::initializer_list<const char*> groups, int rows);

    // The newsprint stages i. to v. with the wastage after ii., ending in
    // three spacer rows.
    void newsprintStages();
    // The rows a. to f. of the distribution checks.
    void distributionChecks();
    // The four blocks of the financial reconciliation (cash sales,
    // subscription sales, agency sales, cash receipts and payments).
    void financialBlocks();

    // The certificate with its closing lines.
    std::string text() const;

private:
    const ui::Form& form_;
    std::string s_;
};

}  // namespace forms::closing
