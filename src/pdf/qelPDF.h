#pragma once
// qelPDF: the system's PDF writer.
//
// One instance writes one PDF 1.3 file: set it up (title, file name, font
// folder, layout, page format, orientation, unit), PDFBeginDoc, draw text
// cells, lines and pictures page by page (PDFEndPage then PDFNewPage between
// pages), PDFEndDoc. Positions and sizes are in user units from the top-left
// corner of the page, y growing downwards; the file holds points from the
// bottom-left corner.
//
// Texts come in as UTF-8 and go into the file in Windows-1252, the code page
// of the fonts' WinAnsiEncoding, and each character is measured by the width
// of the glyph that encoding draws for it. Rejected settings and pictures are reported
// in critical message boxes titled by their topic and "qelPDF 1.0", and the
// writer carries on with a default.
//
// The file is written whole: the document goes to a temporary file beside the
// one named, which PDFEndDoc puts in place. A file that cannot be made,
// written or put in place is reported in a critical "Error" box; any earlier
// file of that name stays as it was, and PDFEndDoc throws FileNotWritten.
//
// The temporary file holds its folder's lock, so no box is shown while it
// lives: the writer's boxes told meanwhile wait until the file is put in place
// or given up (core::HeldBoxes), and within a save that holds the folder
// (forms::common::DocumentUnit), until that save has ended.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class FileError;
}
namespace ui {
class Application;
}

class qelPDF {
public:
    // The loosely typed arguments of the page format and the colours: a whole
    // number, a floating-point number, a text or an array of numbers.
    class Variant {
    public:
        enum class Kind { Whole, Number, Text, Array };
        Variant(int v) : kind_(Kind::Whole), number_(v) {}
        Variant(long v) : kind_(Kind::Whole), number_(static_cast<double>(v)) {}
        Variant(double v) : kind_(Kind::Number), number_(v) {}
        Variant(const char* s) : kind_(Kind::Text), text_(s) {}
        Variant(std::string s) : kind_(Kind::Text), text_(std::move(s)) {}
        Variant(std::vector<double> a) : kind_(Kind::Array), array_(std::move(a)) {}
        Variant(std::initializer_list<double> a) : kind_(Kind::Array), array_(a) {}

        Kind kind() const { return kind_; }
        double number() const { return number_; }
        const std::string& text() const { return text_; }
        const std::vector<double>& array() const { return array_; }
        // The value as the messages show it.
        std::string toText() const;

    private:
        Kind kind_;
        double number_ = 0;
        std::string text_;
        std::vector<double> array_;
    };

    // PDFEndDoc could not put the document in place; the writer has shown why.
    class FileNotWritten : public std::runtime_error {
    public:
        explicit FileNotWritten(const std::string& path) : std::runtime_error("PDF file not written: " + path) {}
    };

    // The writer's boxes go through `app`; its program folder is the first
    // font-metric folder.
    explicit qelPDF(ui::Application& app);
    ~qelPDF();
    qelPDF(const qelPDF&) = delete;
    qelPDF& operator=(const qelPDF&) = delete;

    // ---- the interface, in its own order -----------------------------------
    void PDFPathConfiguration(const std::string& sPathConfig);
    void PDFSetViewerPreferences(int pViewerPref);
    void PDFWatermark(const std::string& sWatermark);
    void PDFSetZoomMode(int pZoomMode);
    std::optional<int> PDFGetZoomMode() const;
    void PDFUseThumbs(bool boThumbs);
    void PDFUseOutlines(bool boOutlines);
    void PDFSetLayoutMode(int pLayoutMode);
    std::optional<int> PDFGetLayoutMode() const;
    void PDFSetUnit(int str_Unite);
    std::string PDFGetUnit() const;
    void PDFOrientation(int str_Orientation);
    void PDFFormatPage(const Variant& str_FormatPage);
    std::int16_t PDFPageNumber() const;
    std::int16_t PDFNbPage() const;
    void PDFProducer(const std::string& str_Producer);
    void PDFSubject(const std::string& str_Subject);
    void PDFKeywords(const std::string& str_Keywords);
    void PDFCreator(const std::string& str_Creator);
    void PDFAuthor(const std::string& str_Author);
    void PDFTitle(const std::string& str_Title);
    void PDFFileName(const std::string& str_FileName);
    std::string PDFGetFileName() const;
    void PDFConfirm(bool boConfirm);
    void PDFView(bool boView);
    void PDFPageHeight(double in_PageHeight);
    double PDFGetPageHeight() const;
    void PDFPageWidth(double in_PageWidth);
    double PDFGetPageWidth() const;
    void PDFSetLeftMargin(double in_left);
    double PDFGetLeftMargin() const;
    void PDFSetRightMargin(double in_right);
    double PDFGetRightMargin() const;
    void PDFSetTopMargin(double in_top);
    double PDFGetTopMargin() const;
    void PDFSetBottomMargin(double in_bottom);
    double PDFGetBottomMargin() const;
    void PDFSetCellMargin(double in_cell);
    double PDFGetCellMargin() const;
    void PDFSetMargins(std::int16_t in_left, std::int16_t in_top, std::int16_t in_right = -1,
                       std::int16_t in_bottom = -1);
    std::int16_t PDFGetX() const;
    std::int16_t PDFGetY() const;
    void PDFSetLineStyle(int pLineStyle);
    void PDFSetLineWidth(double pLineWidth);
    void PDFSetDrawMode(int pDrawMode);
    void PDFSetFont(int str_Fontname, std::int16_t in_FontSize, int str_Style = 0);
    // The current font at another size, its family and style kept (and the
    // underline flag as it stands): a cell set smaller than the text around it.
    void PDFSetFontSize(std::int16_t in_FontSize);
    // The size in points that text is drawn at (10 before the first PDFSetFont).
    std::int16_t PDFGetFontSize() const;
    void PDFDrawEllipse(double x, double y, double rx, double ry = 0, const std::string& URLLink = "");
    // The points x1, y1, x2, y2, …; an odd count of numbers is refused (std::invalid_argument).
    void PDFDrawPolygon(const std::vector<double>& pParam);
    void PDFDrawLineHor(double x, double y, double w);
    void PDFDrawLineVer(double x, double y, double h);
    void PDFDrawLine(double x1, double y1, double x2, double y2);
    void PDFDrawRectangle(double x, double y, double w, double h, const std::string& URLLink = "");
    void PDFSetTextColor(const Variant& gColor);
    std::string PDFGetTextColor() const;
    void PDFSetLineColor(const Variant& gColor);
    std::string PDFGetLineColor() const;
    void PDFSetDrawColor(const Variant& gColor);
    std::string PDFGetDrawColor() const;
    void PDFSetAlignement(int gAlignement);
    std::string PDFGetAlignement() const;
    void PDFLink(double x, double y, const std::string& str_Text, const std::string& str_Link = "");
    double PDFTextHeight() const;
    void PDFSetRotation(double pAngle);
    void PDFTextOut(const std::string& str_Text, double x = 0, double y = 0);
    void PDFSetBorder(int gBorder);
    void PDFSetFill(bool bFill);
    void PDFCell(const std::string& str_Text, double x, double y, double w, double h,
                 const std::string& URLLink = "");
    void PDFSetLink(const std::string& URLLink, const std::string& OType, double x, double y);
    double PDFImageWidth(const std::string& pFileName);
    double PDFImageHeight(const std::string& pFileName);
    void PDFImage(const std::string& pFileName, double x, double y, double w = 0, double h = 0,
                  const std::string& URLLink = "");
    void PDFBeginDoc();
    void PDFEndDoc();
    void PDFEndPage();
    void PDFNewPage();
    double PDFGetStringWidth(const std::string& str_Txt, const std::string& str_FName = "",
                             std::int16_t in_FSize = 0);
    std::string PDFFormatDouble(double in_dbl, std::int16_t nZero = 2) const;
    // A text that reads as a number; any other text is refused (std::invalid_argument).
    std::string PDFFormatDouble(const std::string& in_dbl, std::int16_t nZero = 2) const;
    void PDFLoadAfm(const std::string& sPathAFM);
    void PDFInit();
    void PDFSetBookmark(const std::string& str_Text, std::int16_t iLevel = 0, double y = -1);
    std::string dispNumVal(const std::string& strValToConv) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;

    // Page content, text and links
    void AddLine(std::string_view line);
    // One line of a cell; `widthSum` is the sum of its characters' widths in
    // the current font. The line can write the cell's start and end marks.
    void CellLine(std::string_view text, long widthSum, double x, double y, double w, double h,
                  std::string_view sides, bool opensCell = false, bool closesCell = false);
    // What follows the last line of a cell; `closed` when its end mark is written.
    void endCell(bool closed);
    void AddLinkArea(double x, double y, double width, double height, const std::string& text,
                     const std::string& target);
    std::string UnderlineText(double x, double y, std::string_view text, bool cellForm);
    std::string RotationMatrix(double x, double y) const;
    void RotatedText(double x, double y, const std::string& text, int angle);
    void DrawWatermark();
    static int CountOccurrences(std::string_view text, std::string_view what);
    // Graphics
    std::string ColorOperator(int red, int green, int blue, const std::string& kind) const;
    static void SplitRgb(long colour, int& red, int& green, int& blue);
    static void ParseHtmlColor(const std::string& colour, int& red, int& green, int& blue);
    std::string LineStyleOperator(int style);
    // Path lines, appended to the page content.
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void PathPoint(double x, double y);
    std::string setColour(const Variant& gColor, const std::string& kind);
    std::string paintColours() const;
    const std::string& lineWidthLine() const;
    // File
    void openContentStream();
    void closePage(bool last);
    // One block of the file, given in up to three pieces.
    void writeBlock(std::string_view block, std::string_view more = {}, std::string_view rest = {});
    void openOutput(const std::string& path);
    void handOver();
    void outputFailed(const platform::FileError& e);
    void outputEnded();
    std::string bytesOut(std::string_view utf8) const;
    // The text in Windows-1252: `utf8` itself when it is ASCII, else `spare` holding it.
    std::string_view bytesView(std::string_view utf8, std::string& spare) const;
    // Boxes
    void critical(const std::string& text, const std::string& topic);
    // Pictures
    bool imageNameAccepted(const std::string& name, bool upperCaseToo);
    bool readJpeg(const std::string& name);
    // Fonts
    const std::vector<int>& widthTable(const std::string& fontName);
    const std::vector<int>& currentWidths();
    int fontNumber() const;
    const std::string& fontLine();
    std::string currentFontFile() const;
    double bytesWidth(std::string_view cp1252, const std::string& fontName, int size);
    static double bytesWidth(std::string_view cp1252, const std::vector<int>& widths, int size);
    double pageHeight() const;
};
