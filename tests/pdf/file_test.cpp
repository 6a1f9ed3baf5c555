// The assembly of the file: objects, numbering, offsets, cross-reference
// table, trailer, catalog and outlines; and the written files in real tools.
#include <algorithm>
#include <filesystem>
#include <functional>

#include "pdf_test_util.h"

using namespace pdftest;

namespace {

using FileAssembly = PdfTest;

// Builds PDF documents through qelPDF, reads the finished files back as bytes and checks their
// objects line by line. Two drawing routines feed comparisons with whole fixture files; the other
// tests draw just enough for one aspect, such as page markers, catalog entries, outlines, media
// boxes, number text or link targets. Object numbers follow from the contents: the information,
// two objects per page, the fonts, Pages, the resources, pictures, page objects, outlines and the
// catalog. Settings come before PDFBeginDoc, drawing after it, and the bytes are read once the
// document has ended.
int count(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes one character after the last hit, so overlapping matches count: "aa" is
    // found twice in "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A font folder with two metric files, so that the small document stays small.
std::string twoFonts(const TempFolder& tmp) {
    // Call this once per temporary folder: copy_file without options throws when the target
    // already exists.
    const std::string folder = tmp / "Fonts";
    std::filesystem::create_directories(folder);
    for (const char* f : {"Helvetica.afm", "Helvetica-Bold.afm"})
        std::filesystem::copy_file(fontsFolder() + "/" + f, folder + "/" + f);
    return folder;
}

// Two pages; on page 1 a cell, a link, a line, a rectangle and a picture, on page 2 a cell.
void drawSmallDocument(qelPDF& pdf, const std::string& fonts, const std::string& file) {
    pdf.PDFTitle("Small (test) document");
    pdf.PDFFileName(file);
    pdf.PDFLoadAfm(fonts);
    // Mode 3 writes no /PageLayout line, which is why the catalog expected below has none.
    pdf.PDFSetLayoutMode(3);
    pdf.PDFFormatPage(0);
    pdf.PDFOrientation(1);
    pdf.PDFSetUnit(0);
    pdf.PDFBeginDoc();
    pdf.PDFSetFont(0, 10, 0);
    pdf.PDFSetTextColor(0);
    pdf.PDFSetAlignement(1);
    pdf.PDFCell("Hello (a\\b)", 20, 30, 200, 14);
    // The brackets in the target are there to be escaped; they come out as a\(b\) in the
    // annotation.
    pdf.PDFLink(20, 60, "Site", "http://example.org/a(b)");
    pdf.PDFDrawLine(20, 80, 220, 80);
    pdf.PDFDrawRectangle(20, 90, 100, 40);
    pdf.PDFImage(fixturePath("logo120x60.jpg"), 300, 20, 60, 0);
    pdf.PDFEndPage();
    pdf.PDFNewPage();
    pdf.PDFSetFont(0, 12, 2);
    pdf.PDFSetTextColor(0);
    pdf.PDFCell("Page 2", 20, 30, 200, 14);
    // Page 2 is not closed by a PDFEndPage of its own; ending the document finishes it.
    pdf.PDFEndDoc();
}

TEST_F(FileAssembly, ASmallDocumentIsWrittenByteForByte) {
    const std::string file = tmp / "small.pdf";
    {
        qelPDF pdf(app);
        drawSmallDocument(pdf, twoFonts(tmp), file);
        EXPECT_EQ(pdf.PDFNbPage(), 2);
        EXPECT_EQ(pdf.PDFPageNumber(), 2);
    }
    const std::string written = readBytes(file);
    const std::string expected = readBytes(fixturePath("small.pdf"));
    // Compared with a plain if, so a mismatch does not print two binary files. The failure is not
    // fatal: the checks of single objects below still run and help to find the part that changed.
    if (written != expected) {
        const std::string actual = std::string(VLM_TEST_OUTPUT_DIR) + "/small.actual.pdf";
        writeBytes(actual, written);
        ADD_FAILURE() << "differs from the fixture; written to " << actual;
    }
    EXPECT_EQ(qpdfCheck(file), "");
    expectSoundXref(written);

    // Two pages, two fonts, one picture: 1 information; 2 to 5 the pages'
    // contents and lengths; 6 and 7 the fonts; 8 Pages; 9 resources; 10 the
    // picture; 11 and 12 the pages; 13 the catalog.
    EXPECT_EQ(lines(objectAt(written, 6))[4], "/BaseFont /Helvetica-Bold") << "the font list is sorted by name";
    EXPECT_EQ(lines(objectAt(written, 7))[4], "/BaseFont /Helvetica");
    // The page objects 11 and 12 have higher numbers than Pages, so /Kids and /Parent refer to
    // each other across the file.
    EXPECT_EQ(lines(objectAt(written, 8)),
              (std::vector<std::string>{"8 0 obj", "<< /Type /Pages", "/Kids [", "11 0 R", "12 0 R", "]", "/Count 2",
                                        ">>", "endobj"}));
    // The names /F1 and /F2 follow the sorted font list, not the order in which the document uses
    // the fonts.
    EXPECT_EQ(lines(objectAt(written, 9)),
              (std::vector<std::string>{"9 0 obj", "<< /ProcSet [ /PDF /Text /ImageC]", "/XObject << ",
                                        "/ImgJPEG1 10 0 R", ">>", "/Font << ", "/F1 6 0 R ", "/F2 7 0 R ", ">>", ">>",
                                        "endobj"}));
    // PDF counts y from the bottom, the drawing calls from the top: the link at y 60 starts at 842
    // - 60 = 782 and ends 10 lower, the font size, at 772. The width is that of "Site" in
    // Helvetica 10, about 17.
    EXPECT_EQ(lines(objectAt(written, 11)),
              (std::vector<std::string>{
                  "11 0 obj", "<< /Type /Page", "/Parent 8 0 R", "/MediaBox [ 0 0 595 842]", "/Resources 9 0 R",
                  "/Annots [<</Type /Annot /Subtype /Link /Rect [20 782 37 772] /Border [0 0 0] "
                  "/A <</S /URI /URI (http://example.org/a\\(b\\))>>>>",
                  "]", "/Contents 2 0 R", ">>", "endobj"}));
    EXPECT_EQ(lines(objectAt(written, 13)),
              (std::vector<std::string>{"13 0 obj", "<<", "/Type /Catalog", "/Pages 8 0 R",
                                        "/OpenAction [11 0 R /Fit]", ">>", "endobj"}));
    // /Size is one more than the highest object number, because the cross-reference table also
    // counts the free entry 0: 13 objects give 14.
    EXPECT_NE(written.find("trailer\r\n<< /Size 14\r\n/Root 13 0 R\r\n/Info 1 0 R\r\n>>\r\nstartxref\r\n"),
              std::string::npos);
    // The information, escaped, with the clock's date.
    EXPECT_EQ(lines(objectAt(written, 1)),
              (std::vector<std::string>{"1 0 obj", "<<", "/Producer ()", "/Author ()",
                                        "/CreationDate (D:20240305140709)", "/Creator ()", "/Keywords ()",
                                        "/Subject ()", "/Title (Small \\(test\\) document)", "/ModDate ()", ">>",
                                        "endobj"}));
    // The picture: its file unchanged, with the DCT filter.
    const std::string jpeg = readBytes(fixturePath("logo120x60.jpg"));
    const std::string head = "10 0 obj\r\n<</Type /XObject\r\n/Subtype /Image\r\n/Filter [/DCTDecode ]\r\n/Width 120\r\n"
                             "/Height 60\r\n/ColorSpace /DeviceRGB\r\n/BitsPerComponent 8\r\n/Length " +
                             std::to_string(jpeg.size()) + "\r\n/Name /ImgJPEG1>>\r\nstream\r\n";
    const size_t at = written.find(head);
    // Has to be fatal: npos plus the length of head would wrap round, and the next line would
    // compare some unrelated place in the file.
    ASSERT_NE(at, std::string::npos);
    // 21 is the length of the closing text, 2 + 9 + 2 + 6 + 2 with the line ends, so the picture
    // must be followed by its end markers at once.
    EXPECT_EQ(written.substr(at + head.size(), jpeg.size() + 21), jpeg + "\r\nendstream\r\nendobj\r\n");
}

TEST_F(FileAssembly, OnePageWithoutFontFilesHasSevenObjects) {
    qelPDF pdf(app);  // the program folder holds no metric files
    pdf.PDFFileName(tmp / "bare.pdf");
    pdf.PDFBeginDoc();
    pdf.PDFEndDoc();
    const std::string bytes = readBytes(tmp / "bare.pdf");
    EXPECT_EQ(qpdfCheck(tmp / "bare.pdf"), "");
    expectSoundXref(bytes);
    // 19 characters cover the version line (10) and the opening line of object 1 (9), so nothing
    // may come between them.
    EXPECT_EQ(bytes.substr(0, 19), "%PDF-1.3\r\n1 0 obj\r\n");
    // Without fonts the numbers close up: 1 information, 2 and 3 the page's content and length, 4
    // Pages, 5 resources, 6 the page, 7 the catalog.
    EXPECT_EQ(lines(objectAt(bytes, 4))[0], "4 0 obj");
    EXPECT_EQ(lines(objectAt(bytes, 6))[1], "<< /Type /Page");
    EXPECT_EQ(lines(objectAt(bytes, 7)),
              (std::vector<std::string>{"7 0 obj", "<<", "/Type /Catalog", "/Pages 4 0 R", "/OpenAction [6 0 R /Fit]",
                                        "/PageLayout /SinglePage", ">>", "endobj"}));
    // Seven objects and the free entry 0 make 8.
    EXPECT_NE(bytes.find("/Size 8\r\n"), std::string::npos);
    EXPECT_EQ(count(bytes, "%DEBUT_OBJ/%"), 1) << "before the Pages object only";
    EXPECT_NE(bytes.find("%DEBUT_OBJ/%\r\n4 0 obj\r\n"), std::string::npos);
    // The last 9 bytes are the end marker with a line end on both sides, so nothing may follow it.
    EXPECT_EQ(bytes.substr(bytes.size() - 9), "\r\n%%EOF\r\n");
}

TEST_F(FileAssembly, EveryPageHasItsOwnContentLengthAndMarkers) {
    auto pdf = begin();
    for (int p = 1; p <= 3; ++p) {
        if (p > 1) {
            pdf->PDFEndPage();
            pdf->PDFNewPage();
        }
        pdf->PDFSetFont(1, 9);
        // The run of x grows with the page, 7, 14 and 21 characters, so the contents differ in
        // length and a length object taken from another page would show.
        pdf->PDFCell("Page " + std::to_string(p) + std::string(p * 7, 'x'), 10, 10, 500, 12);
    }
    // Three pages have been started by now, yet the count still reads 1; finish brings it to 3.
    // Code that wants the number of pages has to ask after the end.
    EXPECT_EQ(pdf->PDFNbPage(), 1) << "until the end of the document";
    const std::string bytes = finish(*pdf);
    EXPECT_EQ(pdf->PDFNbPage(), 3);
    // pageContent checks each length object against the content's byte count.
    EXPECT_EQ(lines(pageContent(bytes, 1))[0], "%DEBUT_CELL/%");
    EXPECT_EQ(lines(pageContent(bytes, 2))[0], "%DEBUT_OBJ/%") << "pages after the first open with the marker";
    EXPECT_EQ(lines(pageContent(bytes, 3))[0], "%DEBUT_OBJ/%");
    // Pages closed by PDFNewPage carry the markers around their length object; the last does not.
    EXPECT_NE(bytes.find("endstream\r\nendobj\r\n%FIN_OBJ/%\r\n\r\n%DEBUT_OBJ/%\r\n3 0 obj\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("endstream\r\nendobj\r\n%FIN_OBJ/%\r\n\r\n%DEBUT_OBJ/%\r\n5 0 obj\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("endstream\r\nendobj\r\n\r\n7 0 obj\r\n"), std::string::npos);
    EXPECT_EQ(pdfText(pdf->PDFGetFileName(), tmp / "out.txt").find("Page 3xxxxxxxxxxxxxxxxxxxxx") != std::string::npos,
              true);
}

TEST_F(FileAssembly, TheCatalogFollowsTheViewSettings) {
    struct Case {
        // Runs after the file name is set and before PDFBeginDoc.
        std::function<void(qelPDF&)> set;
        std::vector<std::string> want;  // catalog lines after "/Pages …"
    };
    // Most cases use layout mode 3 to keep /PageLayout out, so that just the setting under test
    // shows. Zoom modes 1 and 2 have forms of their own, while 150 is a percentage, written as
    // 1.50. The preferences give one entry per digit: 21 gives two, 654321 gives six, in a fixed
    // order that is not sorted by name.
    const std::vector<Case> cases = {
        {[](qelPDF&) {}, {"/OpenAction [6 0 R /Fit]", "/PageLayout /SinglePage"}},
        {[](qelPDF& p) { p.PDFSetLayoutMode(3); }, {"/OpenAction [6 0 R /Fit]"}},
        {[](qelPDF& p) { p.PDFSetLayoutMode(1); p.PDFSetZoomMode(1); },
         {"/OpenAction [6 0 R /FitH null]", "/PageLayout /OneColumn"}},
        {[](qelPDF& p) { p.PDFSetLayoutMode(2); p.PDFSetZoomMode(2); },
         {"/OpenAction [6 0 R /XYZ null null 1]", "/PageLayout /TwoColumnLeft"}},
        {[](qelPDF& p) { p.PDFSetLayoutMode(3); p.PDFSetZoomMode(150); },
         {"/OpenAction [6 0 R /XYZ null null 1.50]"}},
        {[](qelPDF& p) { p.PDFSetLayoutMode(3); p.PDFUseThumbs(true); },
         {"/OpenAction [6 0 R /Fit]", "/PageMode /UseThumbs"}},
        {[](qelPDF& p) { p.PDFSetLayoutMode(3); p.PDFSetViewerPreferences(21); },
         {"/OpenAction [6 0 R /Fit]", "/ViewerPreferences<<", "/HideMenubar true", "/HideToolbar true", ">>"}},
        {[](qelPDF& p) { p.PDFSetLayoutMode(3); p.PDFSetViewerPreferences(654321); },
         {"/OpenAction [6 0 R /Fit]", "/ViewerPreferences<<", "/HideMenubar true", "/HideToolbar true",
          "/HideWindowUI true", "/DisplayDocTitle true", "/CenterWindow true", "/FitWindow true", ">>"}},
    };
    int i = 0;
    for (const Case& c : cases) {
        // i moves on here, so the messages below count from 1: the case written to catalog0.pdf is
        // reported as case 1.
        const std::string file = tmp / ("catalog" + std::to_string(i++) + ".pdf");
        qelPDF pdf(app);
        pdf.PDFFileName(file);
        c.set(pdf);
        pdf.PDFBeginDoc();
        pdf.PDFEndDoc();
        EXPECT_EQ(qpdfCheck(file), "") << i;
        // No metric files and one page put the catalog at object 7 in every case.
        std::vector<std::string> catalog = lines(objectAt(readBytes(file), 7));
        // Drops the four lines up to /Pages and the closing ">>" and "endobj". The default case
        // has eight lines, which leaves two to compare.
        std::vector<std::string> middle(catalog.begin() + 4, catalog.end() - 2);
        EXPECT_EQ(middle, c.want) << "case " << i;
    }
}

TEST_F(FileAssembly, OutlineEntriesAreLinkedByLevel) {
    // With the 14 installed fonts and one page: Pages 18, the page object 20,
    // the outline items from 21, then the root and the catalog.
    auto pdf = begin();
    pdf->PDFUseOutlines(true);
    // The third argument is a y from the top of the page: 100 becomes 842 - 100 = 742.00 in /Dest,
    // and 200 becomes 642.00.
    pdf->PDFSetBookmark("First (one)", 0, 100);
    pdf->PDFSetBookmark("Child", 1, 200);
    pdf->PDFSetBookmark("Second", 0);
    pdf->PDFSetBookmark("Third", 0, 300);
    const std::string bytes = finish(*pdf);
    // /Next leads to 23, not 22, because siblings are linked within their level; the entry between
    // them is reached through /First and /Last.
    EXPECT_EQ(lines(objectAt(bytes, 21)),
              (std::vector<std::string>{"21 0 obj", "<</Title (First \\(one\\))", "/Parent 25 0 R", "/Next 23 0 R",
                                        "/First 22 0 R", "/Last 22 0 R", "/Dest [20 0 R /XYZ 0 742.00 null]",
                                        "/Count 0>>", "endobj"}));
    // An only child has neither /Prev nor /Next.
    EXPECT_EQ(lines(objectAt(bytes, 22)),
              (std::vector<std::string>{"22 0 obj", "<</Title (Child)", "/Parent 21 0 R",
                                        "/Dest [20 0 R /XYZ 0 642.00 null]", "/Count 0>>", "endobj"}));
    EXPECT_EQ(lines(objectAt(bytes, 23)),
              (std::vector<std::string>{"23 0 obj", "<</Title (Second)", "/Parent 25 0 R", "/Prev 21 0 R",
                                        "/Next 24 0 R", "/Dest [20 0 R /XYZ 0 841.00 null]", "/Count 0>>", "endobj"}))
        << "y -1 takes the current y";
    EXPECT_EQ(lines(objectAt(bytes, 24))[3], "/Prev 23 0 R");
    // The root is written after its entries, so its number depends on how many there are: four
    // entries from 21 on put it at 25 and the catalog at 26.
    EXPECT_EQ(lines(objectAt(bytes, 25)),
              (std::vector<std::string>{"25 0 obj", "<</Type /Outlines /First 21 0 R", "/Last 24 0 R>>", "endobj"}));
    const std::vector<std::string> catalog = lines(objectAt(bytes, 26));
    EXPECT_NE(std::find(catalog.begin(), catalog.end(), "/Outlines 25 0 R"), catalog.end());
    EXPECT_NE(std::find(catalog.begin(), catalog.end(), "/PageMode /UseOutlines"), catalog.end());
}

TEST_F(FileAssembly, OneOutlineEntryAndEntriesThatSkipALevel) {
    {
        auto pdf = begin("one.pdf");
        // PDFUseOutlines is not called here; a bookmark is enough for the outline objects to be
        // written.
        pdf->PDFSetBookmark("Only", 0, 10);
        const std::string bytes = finish(*pdf);
        // With a single entry the root's /First and /Last are the same object.
        EXPECT_EQ(lines(objectAt(bytes, 22)),
                  (std::vector<std::string>{"22 0 obj", "<</Type /Outlines /First 21 0 R", "/Last 21 0 R>>", "endobj"}));
    }
    {
        // A first entry at level 2 and a jump from 0 to 3 have no parent at the
        // level below; each is hung one level below the entry before it.
        auto pdf = begin("skip.pdf");
        pdf->PDFSetBookmark("A", 2, 10);
        pdf->PDFSetBookmark("B", 3, 20);
        const std::string bytes = finish(*pdf);
        // "A" is the first entry, so in spite of its level 2 it hangs from the root, object 23;
        // "B", one level deeper, hangs from "A", object 21.
        EXPECT_EQ(lines(objectAt(bytes, 21))[2], "/Parent 23 0 R");
        EXPECT_EQ(lines(objectAt(bytes, 22))[2], "/Parent 21 0 R");
    }
}

TEST_F(FileAssembly, ALandscapePageHasItsOwnMediaBox) {
    auto pdf = begin();
    pdf->PDFEndPage();
    // The orientation is changed between the end of one page and the start of the next, so page 1
    // keeps its upright size.
    pdf->PDFOrientation(0);
    pdf->PDFNewPage();
    pdf->PDFEndPage();  // page 3 takes page 2's size
    pdf->PDFNewPage();
    const std::string bytes = finish(*pdf);
    // Three pages take objects 2 to 7 and the 14 fonts 8 to 21; Pages is 22 and the resources 23,
    // so the page objects start at 24.
    EXPECT_EQ(lines(objectAt(bytes, 24))[3], "/MediaBox [ 0 0 595 842]");
    EXPECT_EQ(lines(objectAt(bytes, 25))[3], "/MediaBox [ 0 0 842 595]");
    EXPECT_EQ(lines(objectAt(bytes, 26))[3], "/MediaBox [ 0 0 842 595]");
}

TEST_F(FileAssembly, APageSizeWithFractionsIsAPdfNumber) {
    qelPDF pdf(app);
    pdf.PDFFileName(tmp / "a4.pdf");
    pdf.PDFBeginDoc();
    pdf.PDFEndDoc();
    // No format is chosen here, and the size is A4 to two decimals: 210 mm / 25.4 x 72 = 595.28
    // and 297 mm gives 841.89. The documents above, which call PDFFormatPage(0), get whole
    // numbers.
    EXPECT_EQ(lines(objectAt(readBytes(tmp / "a4.pdf"), 6))[3], "/MediaBox [ 0 0 595.28 841.89]");
    EXPECT_EQ(qpdfCheck(tmp / "a4.pdf"), "");
}

TEST_F(FileAssembly, NumberTextHasAFixedCountOfDecimalsAndAPoint) {
    qelPDF pdf(app);
    // Halves round away from zero as they read in decimal. 2.675 is stored as slightly less than
    // that, so plain binary rounding would give 2.67, where 2.68 is wanted; 9.995 carries over to
    // 10.00 in the same way. A negative value that rounds to nothing loses its sign, and 0
    // decimals leave out the point.
    const struct {
        double v;
        int decimals;
        const char* text;
    } cases[] = {
        {3.14159, 2, "3.14"}, {-2.5, 2, "-2.50"}, {0.125, 2, "0.13"}, {2.675, 2, "2.68"}, {-0.125, 2, "-0.13"},
        {0, 2, "0.00"},       {841.89, 2, "841.89"}, {9.995, 2, "10.00"}, {1234567.891, 3, "1234567.891"},
        {0.5, 0, "1"},        {1.0 / 3, 5, "0.33333"}, {-0.001, 2, "0.00"}, {1e-7, 3, "0.000"},
    };
    for (const auto& c : cases) EXPECT_EQ(pdf.PDFFormatDouble(c.v, static_cast<std::int16_t>(c.decimals)), c.text) << c.v;
    // The text form ignores blanks at both ends and uses two decimals when no count is given.
    EXPECT_EQ(pdf.PDFFormatDouble(" 12.345 "), "12.35");
    EXPECT_EQ(pdf.PDFFormatDouble("-7"), "-7.00");
    // The comma makes the whole text invalid; reading just the 12 before it would print a wrong
    // figure unnoticed.
    EXPECT_THROW(pdf.PDFFormatDouble("12,5"), std::invalid_argument);
    EXPECT_THROW(pdf.PDFFormatDouble("abc"), std::invalid_argument);
}

TEST_F(FileAssembly, LinkTargetsAreEscaped) {
    auto pdf = begin();
    pdf->PDFSetFont(0, 10);
    pdf->PDFLink(10, 100, "plain", "http://example.org/x");
    pdf->PDFLink(10, 200, "odd", "C:\\a (b)\\c");
    pdf->PDFLink(10, 300, "self");  // no target: the text is the target
    const std::string bytes = finish(*pdf);
    // One page and 14 fonts put the page object, which holds the annotations, at 20.
    const std::string page = objectAt(bytes, 20);
    EXPECT_NE(page.find("/URI (http://example.org/x)>>>>\r\n"), std::string::npos);
    EXPECT_NE(page.find("/URI (C:\\\\a \\(b\\)\\\\c)>>>>\r\n"), std::string::npos);
    // The "]" right after this entry shows that it is the last one: the links stand in the order
    // of the calls.
    EXPECT_NE(page.find("/URI (self)>>>>\r\n]\r\n"), std::string::npos);
}

// Every drawing member on three pages, in points and in millimetres, with
// fractions that round in decimal, colours, borders, wrapped and justified
// cells, underlines, rotated runs, links, shapes, a picture, a watermark,
// outlines and text outside ASCII: the bytes must never change.
void drawEveryKindOfContent(qelPDF& pdf, const std::string& file) {
    // The title has an em dash and an e with an acute accent in UTF-8, so the text of the
    // information object is covered outside ASCII as well.
    pdf.PDFTitle("Every kind (of) content \xE2\x80\x94 caf\xC3\xA9");
    pdf.PDFAuthor("Author \\ one");
    pdf.PDFSubject("Subject");
    pdf.PDFFileName(file);
    pdf.PDFLoadAfm(fontsFolder());
    pdf.PDFSetLayoutMode(1);
    pdf.PDFSetZoomMode(125);
    pdf.PDFUseOutlines(true);
    pdf.PDFWatermark("DRAFT");
    pdf.PDFFormatPage(0);
    pdf.PDFOrientation(1);
    pdf.PDFSetUnit(0);
    pdf.PDFBeginDoc();
    pdf.PDFSetBookmark("Start (page 1)", 0, 12.5);

    // Cells: every alignment, borders, fill, wrapping, line breaks, escapes.
    pdf.PDFSetFont(0, 10, 0);
    pdf.PDFSetTextColor(0);
    const char* const texts[] = {"Left", "Centred text", "Right 1,234", "Justified words spread over the cell"};
    // The step of 16.675 gives the y values 40, 56.675, 73.35 and 90.025, two of which have a
    // third decimal to round.
    for (int a = 0; a < 4; ++a) {
        pdf.PDFSetAlignement(a);
        // The first three cells get 42, 43 and 44 and the last gets 1, so border values of one
        // digit and of two are both drawn.
        pdf.PDFSetBorder(a == 3 ? 1 : 42 + a);
        pdf.PDFCell(texts[a], 20.25, 40 + a * 16.675, 180.5, 14.125);
    }
    pdf.PDFSetFont(2, 9, 12);
    pdf.PDFSetAlignement(1);
    pdf.PDFSetBorder(2345);
    pdf.PDFSetFill(true);
    pdf.PDFSetDrawColor("#C0E0FF");
    pdf.PDFSetLineColor(std::vector<double>{10, 20, 30});
    pdf.PDFCell("A long cell (with parentheses) and a back\\slash that wraps over several lines of the narrow cell",
                220, 40, 120, 12);
    pdf.PDFSetFill(false);
    pdf.PDFSetFont(1, 11, 2);
    pdf.PDFSetTextColor(0x0000FF);
    // The text ends with a line break, which covers the case of nothing following the last one.
    pdf.PDFCell("First line\r\nSecond line\r\n", 360, 40, 200, 13);
    // The accented letter, the euro sign and the curly quotes exist in Windows-1252; the last
    // character, a Chinese one, does not.
    pdf.PDFCell("Caf\xC3\xA9 \xE2\x82\xAC 12 \xE2\x80\x9Cquoted\xE2\x80\x9D \xE4\xB8\xAD", 360, 80, 200, 13);
    pdf.PDFSetFont(0, 10, 3);
    pdf.PDFCell("Underlined cell", 20, 130, 150, 12);
    pdf.PDFSetFont(0, 8, 0);
    // One word without a blank, wider than its 30 point cell, so there is no place to wrap it.
    pdf.PDFCell("Unbreakablewordwiderthanthecell", 20, 150, 30, 10);
    pdf.PDFSetAlignement(3);
    pdf.PDFSetFont(0, 10, 3);
    pdf.PDFCell("Justified and underlined over two lines of text here", 200, 150, 120, 12);

    // Runs of text, rotated, underlined, and links.
    pdf.PDFSetFont(0, 12, 1);
    pdf.PDFSetTextColor({255, 0, 128});
    pdf.PDFTextOut("A run of text", 30, 220.333);
    // This run is given no position, so where it lands depends on the run before it; keep the two
    // calls together.
    pdf.PDFTextOut(" continued");
    pdf.PDFSetRotation(30);
    pdf.PDFTextOut("Rotated (30)", 300, 260);
    pdf.PDFSetFont(3, 14, 0);
    pdf.PDFTextOut("abc", 30, 300);
    pdf.PDFSetFont(0, 10, 0);
    pdf.PDFLink(30, 330, "A link", "http://example.org/");
    pdf.PDFLink(30, 350, "Self link");

    // Lines and shapes in every style, width and draw mode.
    for (int style = 0; style < 4; ++style) {
        pdf.PDFSetLineStyle(style);
        // The widths are 0.5, 1.175, 1.85 and 2.525; the second and the last end in a 5 that has
        // to be rounded.
        pdf.PDFSetLineWidth(0.5 + style * 0.675);
        pdf.PDFDrawLine(20, 380 + style * 10.005, 300.125, 385 + style * 10);
    }
    pdf.PDFSetLineColor("#FF8000");
    pdf.PDFDrawLineHor(20, 430, 250.5);
    pdf.PDFDrawLineVer(280.5, 420, 60.25);
    for (int mode = 0; mode < 3; ++mode) {
        pdf.PDFSetDrawMode(mode);
        pdf.PDFSetDrawColor(0x80FF00 + mode);
        // Each mode moves the shapes 70 to the right, so nothing overlaps. Just the rectangle of
        // mode 1 carries a link.
        pdf.PDFDrawRectangle(20 + mode * 70, 500, 60.5, 30.25, mode == 1 ? "http://example.org/rect" : "");
        pdf.PDFDrawEllipse(40 + mode * 70, 560, 40, mode == 2 ? 0 : 25.5);
        // Pairs of x and y, three corners. The .0 keeps each sum a double: an int that is not a
        // constant may not be narrowed inside braces.
        pdf.PDFDrawPolygon({20.0 + mode * 70, 640, 60.0 + mode * 70, 620.5, 80.0 + mode * 70, 660.25});
    }
    pdf.PDFImage(fixturePath("grey40x80.jpg"), 400, 400, 0, 0);
    pdf.PDFSetBookmark("Shapes", 1, 500);

    // Page 2: landscape, in millimetres.
    pdf.PDFEndPage();
    // Set while no page is open, as the new page takes its size from it.
    pdf.PDFOrientation(0);
    pdf.PDFNewPage();
    pdf.PDFSetUnit(1);
    pdf.PDFSetCellMargin(1.5);
    pdf.PDFSetFont(0, 10, 2);
    pdf.PDFSetTextColor(0);
    pdf.PDFSetLineWidth(0.2);
    pdf.PDFSetAlignement(2);
    for (int row = 0; row < 12; ++row) {
        pdf.PDFSetBorder(row % 2 ? 1 : 0);
        // The values run from 0 to -1152024.5, and to_string gives them six decimals, so
        // dispNumVal is fed zero, negative numbers and different counts of digits. The last cell
        // starts at 10 + 11 x 7.125 = 88.375 and ends at 94.875, just above the line drawn at 100.
        pdf.PDFCell(pdf.dispNumVal(std::to_string(-row * 104729.5)), 10.5 + row * 0.335, 10 + row * 7.125, 60.75,
                    6.5);
    }
    pdf.PDFDrawLine(10, 100, 280, 100);
    // No y is given, so the entry points to the current position, which depends on the drawing
    // before it.
    pdf.PDFSetBookmark("Millimetres", 0);

    // Page 3: back to points, the page size of page 2.
    pdf.PDFEndPage();
    pdf.PDFNewPage();
    // The unit stays in millimetres across a page change until it is set again.
    pdf.PDFSetUnit(0);
    pdf.PDFSetFont(1, 10, 0);
    pdf.PDFSetAlignement(0);
    pdf.PDFCell("Last page", 10, 10, 300, 20);
    pdf.PDFEndDoc();
}

TEST_F(FileAssembly, EveryKindOfContentIsWrittenByteForByte) {
    const std::string file = tmp / "everything.pdf";
    {
        qelPDF pdf(app);
        drawEveryKindOfContent(pdf, file);
    }
    const std::string written = readBytes(file);
    // Any change in the output shows here, wanted or not. The file left in the output folder can
    // be compared with the fixture, which has to be renewed when a change is meant.
    if (written != readBytes(fixturePath("everything.pdf"))) {
        const std::string actual = std::string(VLM_TEST_OUTPUT_DIR) + "/everything.actual.pdf";
        writeBytes(actual, written);
        ADD_FAILURE() << "differs from the fixture; written to " << actual;
    }
    EXPECT_EQ(qpdfCheck(file), "");
    expectSoundXref(written);
}

// ---- the written files in real tools ------------------------------------------

TEST_F(FileAssembly, ADocumentOfTheCallersKindReadsBackAndRenders) {
    auto pdf = begin("real.pdf");
    pdf->PDFImage(fixturePath("logo120x60.jpg"), 400, 20, 120, 60);
    pdf->PDFSetFont(0, 15, 2);
    pdf->PDFSetTextColor(0);
    pdf->PDFSetAlignement(0);
    // Starting at 15 and 30 narrower than the page, the cell has equal margins, so its middle is
    // the middle of the page.
    pdf->PDFCell("Area Breakdown Statement", 15, 40, pdf->PDFGetPageWidth() - 30, 20);
    pdf->PDFSetFont(1, 9, 0);
    pdf->PDFSetAlignement(1);
    pdf->PDFCell("Certificate No. 1234 (Weekly) \\ Velmora", 15, 100, 400, 12);
    pdf->PDFSetAlignement(2);
    pdf->PDFCell(pdf->dispNumVal("1234567"), 15, 120, 200, 12);
    pdf->PDFSetLineWidth(2);
    pdf->PDFDrawLine(15, 200, 580, 200);
    pdf->PDFSetFont(0, 10);
    pdf->PDFSetAlignement(1);
    pdf->PDFCell("Caf\xC3\xA9 na\xC3\xAFve \xE2\x82\xAC 100", 15, 220, 400, 12);
    pdf->PDFEndPage();
    pdf->PDFNewPage();
    pdf->PDFSetFont(0, 10, 0);
    pdf->PDFSetTextColor(0);
    pdf->PDFCell("Second page", 15, 40, 300, 12);
    const std::string bytes = finish(*pdf);

    const std::string text = pdfText(tmp / "real.pdf", tmp / "real.txt");
    EXPECT_NE(text.find("Area Breakdown Statement"), std::string::npos) << text;
    EXPECT_NE(text.find("Certificate No. 1234 (Weekly) \\ Velmora"), std::string::npos) << text;
    EXPECT_NE(text.find("1,234,567"), std::string::npos) << text;
    EXPECT_NE(text.find("Caf\xC3\xA9 na\xC3\xAFve \xE2\x82\xAC 100"), std::string::npos) << "Windows-1252 in, back out";
    EXPECT_NE(text.find("Second page"), std::string::npos);
    EXPECT_NE(text.find('\f'), std::string::npos) << "two pages";

    const Raster page = render(tmp / "real.pdf", tmp / "real");
    // At this size one pixel is one point, so the positions given to the drawing calls serve as
    // pixel positions below. Another size would make them meaningless, hence the fatal check.
    ASSERT_EQ(page.width, 595);
    ASSERT_EQ(page.height, 842);
    // The picture: red on its left half, blue on its right, at (400, 20) to (520, 80).
    const auto red = page.at(430, 50), blue = page.at(490, 50), outside = page.at(540, 50);
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.b, 60);
    EXPECT_GT(blue.b, 200);
    EXPECT_LT(blue.r, 60);
    EXPECT_EQ(outside.r + outside.g + outside.b, 3 * 255);
    // The rule line of width 2 at y = 200.
    EXPECT_LT(page.at(300, 200).r, 100);
    // Ten points above the line the paper must still be white.
    EXPECT_EQ(page.at(300, 190).r, 255);
    // The centred title: dark pixels near the middle of the page, none at the far left.
    int dark = 0;
    // Scans the 20 point height of the title's cell between x 200 and 399 and adds 1 for each
    // pixel darker than 128. A count is used because the exact pixels depend on how the letters
    // are smoothed.
    for (int x = 200; x < 400; ++x)
        for (int y = 40; y < 60; ++y) dark += page.at(x, y).r < 128;
    EXPECT_GT(dark, 100);
}

}  // namespace
