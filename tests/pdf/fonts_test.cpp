// The font list, the choice of the current font, and text widths from the metric files.
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "pdf_test_util.h"
#include "platform/files.h"
#include "support/watchdog.h"

using namespace pdftest;
using ui::Icon;

namespace {

using Fonts = PdfTest;

// The font that the text operators of the next cell name, by its base font.
std::string fontOfNextCell(PdfTest& t, const std::function<void(qelPDF&)>& choose) {
    auto pdf = t.begin("font.pdf");
    choose(*pdf);
    pdf->PDFCell("x", 10, 10, 100, 12);
    const std::string bytes = t.finish(*pdf);
    const std::vector<std::string> cell = between(pageContent(bytes, 1), "%DEBUT_CELL/%", "%FIN_CELL/%");
    const std::string tf = cell[5];  // "/F<n> <size> Tf"
    const int n = std::stoi(tf.substr(2));
    // Font n is object 3 + n in a one-page document.
    return lines(objectAt(bytes, 3 + n))[4] + " " + tf.substr(tf.find(' ') + 1);
}

TEST_F(Fonts, HelloInHelveticaTenIs22Point78) {
    qelPDF pdf(app);
    pdf.PDFLoadAfm(fontsFolder());
    pdf.PDFSetFont(0, 10);
    EXPECT_NEAR(pdf.PDFGetStringWidth("Hello", "", 10), 22.78, 1e-9);
    EXPECT_NEAR(pdf.PDFGetStringWidth("Hello", "Courier", 10), 30.0, 1e-9);
    EXPECT_NEAR(pdf.PDFGetStringWidth("Hello", "Helvetica-Bold", 20), 48.9, 1e-9);
    EXPECT_EQ(pdf.PDFGetStringWidth("Hello"), 0) << "an omitted size counts as 0";
    EXPECT_EQ(pdf.PDFGetStringWidth("", "", 10), 0);
    // The euro sign (128 in Windows-1252) measures its own glyph's width.
    EXPECT_NEAR(pdf.PDFGetStringWidth("H\xE2\x82\xAC", "", 10), 12.78, 1e-9);
    EXPECT_DOUBLE_EQ(pdf.PDFTextHeight(), 10 * 72 / 2.54);
    pdf.PDFSetUnit(0);
    EXPECT_DOUBLE_EQ(pdf.PDFTextHeight(), 10);
}

TEST_F(Fonts, FamilyAndStyleChooseTheFont) {
    const struct {
        int family, size, style;
        const char* want;
    } cases[] = {
        {0, 10, 0, "/BaseFont /Helvetica 10 Tf"},
        {0, 10, 2, "/BaseFont /Helvetica-Bold 10 Tf"},
        {0, 9, 1, "/BaseFont /Helvetica-Oblique 9 Tf"},
        {0, 8, 12, "/BaseFont /Helvetica-BoldOblique 8 Tf"},
        {1, 8, 12, "/BaseFont /Courier-BoldOblique 8 Tf"},
        {1, 15, 2, "/BaseFont /Courier-Bold 15 Tf"},
        {1, 11, 10, "/BaseFont /Courier-Oblique 11 Tf"},
        {2, 10, 0, "/BaseFont /Times-Roman 10 Tf"},
        {2, 10, 1, "/BaseFont /Times-Italic 10 Tf"},
        {2, 10, 2, "/BaseFont /Times-Bold 10 Tf"},
        {2, 10, 21, "/BaseFont /Times-BoldItalic 10 Tf"},
        {3, 12, 0, "/BaseFont /Symbol 12 Tf"},
        {4, 12, 0, "/BaseFont /ZapfDingbats 12 Tf"},
        {0, 10, 456, "/BaseFont /Helvetica 10 Tf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fontOfNextCell(*this, [&](qelPDF& p) { p.PDFSetFont(c.family, c.size, c.style); }), c.want)
            << c.family << " " << c.style;
    }
}

// A cell set smaller than the text around it: the font at another size, its
// family and style kept, measured and drawn at that size.
TEST_F(Fonts, AnotherSizeKeepsTheFamilyAndStyle) {
    EXPECT_EQ(fontOfNextCell(*this,
                             [](qelPDF& p) {
                                 p.PDFSetFont(1, 8, 2);
                                 p.PDFSetFontSize(6);
                                 EXPECT_EQ(p.PDFGetFontSize(), 6);
                                 EXPECT_NEAR(p.PDFGetStringWidth("Hello", "", 6), 18.0, 1e-9);
                             }),
              "/BaseFont /Courier-Bold 6 Tf");
    qelPDF pdf(app);
    EXPECT_EQ(pdf.PDFGetFontSize(), 10) << "text is drawn at 10 before the first font";
}

TEST_F(Fonts, AWrongFamilyIsReportedAndGivesTimesRoman) {
    dialogs.expect("Font name set incorrectly : 7.\r\nFont set to Times New Roman.", "Font name - qelPDF 1.0",
                   Icon::Critical);
    EXPECT_EQ(fontOfNextCell(*this, [](qelPDF& p) { p.PDFSetFont(7, 11, 3); }), "/BaseFont /Times-Roman 11 Tf");
    EXPECT_EQ(dialogs.last().buttons, ui::Buttons::OK);
}

TEST_F(Fonts, StyleThreeUnderlinesTheNextCellInTheRegularFace) {
    auto pdf = begin();
    pdf->PDFSetFont(0, 10, 3);
    pdf->PDFSetTextColor(0);
    pdf->PDFCell("under", 10, 10, 100, 12);
    pdf->PDFCell("plain", 10, 30, 100, 12);
    const std::string content = pageContent(finish(*pdf), 1);
    const std::vector<std::string> first = between(content, "%DEBUT_CELL/%", "%FIN_CELL/%");
    ASSERT_GE(first.size(), 6u);
    EXPECT_EQ(first[3], "q 0.000 0.000 0.000 rg ");
    EXPECT_EQ(first[4].substr(first[4].size() - 5), " re f") << "the underline bar after the colour";
    EXPECT_EQ(first[6], "/F8 10 Tf") << "Helvetica, 8th of the sorted list";
    const size_t second = content.find("%DEBUT_CELL/%", content.find("%FIN_CELL/%"));
    EXPECT_EQ(content.find(" re f", second), std::string::npos) << "the next cell has no bar";
}

TEST_F(Fonts, TheFontListIsTheFoldersMetricFilesSortedByName) {
    const std::string folder = tmp / "fonts";
    std::filesystem::create_directories(folder);
    for (const char* f : {"Times-Roman.afm", "Courier.afm", "Helvetica.afm"})
        std::filesystem::copy_file(fontsFolder() + "/" + f, folder + "/" + f);
    writeBytes(folder + "/notes.txt", "not a font");
    const std::string empty = tmp / "empty";
    std::filesystem::create_directories(empty);

    auto pdf = std::make_unique<qelPDF>(app);
    pdf->PDFFileName(tmp / "list.pdf");
    pdf->PDFLoadAfm(folder);
    pdf->PDFLoadAfm(empty);  // no metric file: the list and the folder stay
    EXPECT_THROW(pdf->PDFLoadAfm(tmp / "missing"), platform::FileError);
    pdf->PDFBeginDoc();
    pdf->PDFSetFont(2, 10);
    pdf->PDFCell("Times", 10, 10, 100, 12);
    pdf->PDFEndDoc();
    const std::string bytes = readBytes(tmp / "list.pdf");
    EXPECT_EQ(qpdfCheck(tmp / "list.pdf"), "");
    EXPECT_EQ(lines(objectAt(bytes, 4))[4], "/BaseFont /Courier");
    EXPECT_EQ(lines(objectAt(bytes, 5))[4], "/BaseFont /Helvetica");
    EXPECT_EQ(lines(objectAt(bytes, 6))[4], "/BaseFont /Times-Roman");
    EXPECT_EQ(lines(objectAt(bytes, 6))[3], "/Name /F3");
    EXPECT_EQ(lines(objectAt(bytes, 6))[5], "/Encoding /WinAnsiEncoding");
    EXPECT_EQ(lines(objectAt(bytes, 7))[1], "<< /Type /Pages") << "three fonts, no fourth";
    EXPECT_NE(pageContent(bytes, 1).find("/F3 10 Tf"), std::string::npos);
}

TEST_F(Fonts, AMetricFileIsReadOnceAndKept) {
    const std::string folder = tmp / "fonts";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(fontsFolder() + "/Helvetica.afm", folder + "/Helvetica.afm");
    qelPDF pdf(app);
    pdf.PDFLoadAfm(folder);
    EXPECT_NEAR(pdf.PDFGetStringWidth("Hello", "Helvetica", 10), 22.78, 1e-9);
    std::filesystem::remove(folder + "/Helvetica.afm");
    EXPECT_NEAR(pdf.PDFGetStringWidth("Hello", "Helvetica", 10), 22.78, 1e-9);
    // A font whose metric file is not there: the file system's error reaches the caller.
    EXPECT_THROW(pdf.PDFGetStringWidth("Hello", "Courier", 10), platform::FileError);
}

// A later writer takes the widths the program has read already, unless the
// file changed in the meantime, even to a text of the same length.
TEST_F(Fonts, ALaterWriterReadsAChangedMetricFileAnew) {
    const std::string folder = tmp / "fonts";
    std::filesystem::create_directories(folder);
    const std::string afm = "StartCharMetrics 1\r\nC 72 ; WX 722 ; N H ;\r\nEndCharMetrics\r\n";
    writeBytes(folder + "/Face.afm", afm);
    const auto width = [&] {
        qelPDF pdf(app);
        pdf.PDFPathConfiguration(folder);
        return pdf.PDFGetStringWidth("H", "Face", 1000);
    };
    EXPECT_EQ(width(), 722);
    EXPECT_EQ(width(), 722);
    std::string changed = afm;
    changed.replace(changed.find("722"), 3, "611");
    writeBytes(folder + "/Face.afm", changed);
    EXPECT_EQ(width(), 611);
    std::filesystem::remove(folder + "/Face.afm");
    EXPECT_THROW(width(), platform::FileError);
    // Nor is a FIFO in its place, which is met without waiting.
    ASSERT_EQ(::mkfifo((folder + "/Face.afm").c_str(), 0600), 0);
    const vlmtest::Watchdog watchdog("a metric file that is a FIFO");
    EXPECT_THROW(width(), platform::FileError);
}

// Each character measures the glyph a reader draws for it under the fonts'
// /WinAnsiEncoding: what members paste from a word processor included.
TEST_F(Fonts, EveryCharacterMeasuresItsOwnGlyph) {
    const struct {
        const char* font;
        const char* text;  // UTF-8
        int width;         // in thousandths of the size
    } cases[] = {
        {"Helvetica", "\u2019", 222},   // quoteright
        {"Helvetica", "\u2018", 222},   // quoteleft
        {"Helvetica", "\u201C\u201D", 333 + 333},
        {"Helvetica", "\u2013", 556},   // endash
        {"Helvetica", "\u2014", 1000},  // emdash
        {"Helvetica", "\u00A9", 737},   // copyright, not the quotesingle of the standard codes
        {"Helvetica", "\u00E9", 556},   // eacute
        {"Helvetica", "\u00C9", 667},   // Eacute
        {"Helvetica", "\u00E7\u00E0", 500 + 556},
        {"Helvetica", "\u00DF", 611},   // germandbls
        {"Helvetica", "\u20AC", 556},   // Euro
        {"Helvetica", "\u0153", 944},   // oe
        {"Helvetica", "\u00A0", 278},   // the no-break space is a space
        {"Helvetica", "\u2022\u2026", 350 + 1000},
        {"Helvetica", "\u0178\u00FF", 667 + 500},  // the last codes of each range
        // The two ASCII codes on which the encodings differ: the straight
        // apostrophe and the grave accent are drawn as themselves.
        {"Helvetica", "'", 191},
        {"Helvetica", "`", 333},
        {"Helvetica", "Nagar", 722 + 556 + 556 + 556 + 333},
        {"Helvetica-Bold", "\u2019\u00E9\u2014", 278 + 556 + 1000},
        {"Helvetica-Bold", "'", 238},
        {"Times-Roman", "\u201C\u00E9\u201D\u2013", 444 + 444 + 444 + 500},
        {"Courier", "\u2018\u00E7\u20AC\u00A0'", 5 * 600},
        {"Courier-Bold", "\u2013\u00C9", 2 * 600},
        // A symbol font keeps its own codes: 97 is alpha.
        {"Symbol", "a", 631},
    };
    qelPDF pdf(app);
    pdf.PDFLoadAfm(fontsFolder());
    for (const auto& c : cases)
        EXPECT_EQ(pdf.PDFGetStringWidth(c.text, c.font, 1000), c.width) << c.font << " " << c.text;
}

TEST_F(Fonts, OnlyTheCharacterMetricsSectionCounts) {
    const std::string folder = tmp / "fonts";
    std::filesystem::create_directories(folder);
    // Glyphs outside the section or in a section that never ends count 0;
    // every glyph of the section counts by its name, those after the
    // unencoded ones (code -1) too, and a glyph the file does not hold counts
    // 0 even where the file gives its code to another. PDFPathConfiguration
    // points the widths at a folder without touching the list.
    writeBytes(folder + "/Tiny.afm",
               "StartFontMetrics 4.1\r\nC 65 ; WX 999 ; N A ;\r\nStartCharMetrics 3\r\n"
               "C 66 ; WX 500 ; N B ;\r\nC 67 ; WX 600.7 ; N C ;\r\nC -1 ; WX 700 ; N D ;\r\n"
               "C 68 ; WX 800 ; N E ;\r\nEndCharMetrics\r\n");
    writeBytes(folder + "/Quoted.afm", "StartCharMetrics 1\r\nC 39 ; WX 222 ; N quoteright ;\r\nEndCharMetrics\r\n");
    writeBytes(folder + "/Open.afm", "StartCharMetrics 1\r\nC 66 ; WX 500 ; N B ;\r\n");
    writeBytes(folder + "/Bad.afm", "StartCharMetrics 1\r\nC x ; WX 500 ;\r\nEndCharMetrics\r\n");
    qelPDF pdf(app);
    pdf.PDFPathConfiguration(folder);
    EXPECT_EQ(pdf.PDFGetStringWidth("A", "Tiny", 1000), 0);
    EXPECT_EQ(pdf.PDFGetStringWidth("B", "Tiny", 1000), 500);
    EXPECT_EQ(pdf.PDFGetStringWidth("C", "Tiny", 1000), 600) << "the whole part of the width";
    EXPECT_EQ(pdf.PDFGetStringWidth("D", "Tiny", 1000), 700);
    EXPECT_EQ(pdf.PDFGetStringWidth("E", "Tiny", 1000), 800);
    EXPECT_EQ(pdf.PDFGetStringWidth("BCB", "Tiny", 10), 16);
    EXPECT_EQ(pdf.PDFGetStringWidth("'", "Quoted", 1000), 0) << "quoteright is no quotesingle";
    EXPECT_EQ(pdf.PDFGetStringWidth("\u2019", "Quoted", 1000), 222);
    EXPECT_EQ(pdf.PDFGetStringWidth("B", "Open", 1000), 0);
    EXPECT_THROW(pdf.PDFGetStringWidth("B", "Bad", 10), std::invalid_argument);
}

TEST_F(Fonts, ALineWhoseCodeOrWidthIsNoNumberInRangeIsSkipped) {
    const std::string folder = tmp / "fonts";
    std::filesystem::create_directories(folder);
    writeBytes(folder + "/Odd.afm",
               "StartCharMetrics 6\r\nC 1e10 ;WX 1\r\nC 65 ;WX nan\r\nC 3;X 6002148364\r\n"
               "C 66 ; WX 500 ;\r\nC 67 ; WX -inf ;\r\nC 68 ; WX 2147483647.9 ;\r\nEndCharMetrics\r\n");
    qelPDF pdf(app);
    pdf.PDFPathConfiguration(folder);
    EXPECT_EQ(pdf.PDFGetStringWidth("A", "Odd", 1000), 0);
    EXPECT_EQ(pdf.PDFGetStringWidth("\x03", "Odd", 1000), 0);
    EXPECT_EQ(pdf.PDFGetStringWidth("C", "Odd", 1000), 0);
    EXPECT_EQ(pdf.PDFGetStringWidth("B", "Odd", 1000), 500) << "the lines around them still count";
    EXPECT_EQ(pdf.PDFGetStringWidth("D", "Odd", 1), 2147483647 / 1000.0) << "the largest width an int holds";
}

}  // namespace
