#pragma once
// The pen of the PDF copy of the periodical's certificate: what draws. It sets
// the fonts and the alignment, and draws the cells, the logo and the page's
// end, through the writer's calls, so that a copy can be drawn into a file or
// recorded. Where the lines stand and when a page is turned is the flow's
// business (frmYellow_pdf_flow.h), which draws through this pen.
#include <string>

class qelPDF;

namespace forms::yellow {

class PdfPen {
public:
    virtual ~PdfPen() = default;
    virtual void setFont(int family, int size, int style) = 0;
    virtual void setAlignment(int alignment) = 0;
    virtual void setBlackText() = 0;
    virtual void noFill() = 0;
    virtual void cell(const std::string& text, double x, double y, double w, double h) = 0;
    virtual void image(const std::string& file, double x, double y, double w, double h) = 0;
    // Ends the page and opens the next one.
    virtual void nextPage() = 0;
    virtual double pageWidth() const = 0;
    virtual double pageHeight() const = 0;
    // The width in points of a text in the family and style in force, at `size` points.
    virtual double textWidth(const std::string& text, int size) const = 0;
    // The writer's figure: a whole number with digits grouped by ",", a negative in parentheses.
    virtual std::string dispNumVal(const std::string& text) const = 0;
};

// The pen of a real copy: every call goes to the writer.
class WriterPen : public PdfPen {
public:
    explicit WriterPen(qelPDF& pdf) : pdf_(pdf) {}
    void setFont(int family, int size, int style) override;
    void setAlignment(int alignment) override;
    void setBlackText() override;
    void noFill() override;
    void cell(const std::string& text, double x, double y, double w, double h) override;
    void image(const std::string& file, double x, double y, double w, double h) override;
    void nextPage() override;
    double pageWidth() const override;
    double pageHeight() const override;
    double textWidth(const std::string& text, int size) const override;
    std::string dispNumVal(const std::string& text) const override;

private:
    qelPDF& pdf_;
};

}  // namespace forms::yellow
