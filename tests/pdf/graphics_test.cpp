// Colours, line style, line width, draw mode, lines and shapes.
#include "pdf_test_util.h"

using namespace pdftest;
using ui::Icon;
using Lines = std::vector<std::string>;

namespace {

using Graphics = PdfTest;

// Each setter stores the colour as a finished PDF operator text, which its getter returns. Numbers
// carry red in the lowest byte, lists give red, green and blue in turn, and "#" texts put red
// first. A component is divided by 255 and written with three decimals: 192 gives 0.753, 0x80
// gives 0.502, and 300 gives 1.176.
TEST_F(Graphics, ColoursBecomeOperatorTexts) {
    qelPDF pdf(app);
    const struct {
        qelPDF::Variant colour;
        const char* text;
    } cases[] = {
        {0, "0.000 0.000 0.000 rg"},
        {255, "1.000 0.000 0.000 rg"},
        {0xFF0000, "0.000 0.000 1.000 rg"},  // &HBBGGRR
        {0xFFFFFF, "1.000 1.000 1.000 rg"},
        {255.9, "1.000 0.000 0.000 rg"},     // its whole part
        {{255, 192, 203}, "1.000 0.753 0.796 rg"},
        {{300, 0, 0}, "1.176 0.000 0.000 rg"},  // not limited
        {"#0000FF", "0.000 0.000 1.000 rg"},
        {"#FF8000", "1.000 0.502 0.000 rg"},
        {"#ff8000", "1.000 0.502 0.000 rg"},
    };
    for (const auto& c : cases) {
        pdf.PDFSetTextColor(c.colour);
        EXPECT_EQ(pdf.PDFGetTextColor(), c.text) << c.colour.toText();
    }
    // The line colour is written with RG, the stroking operator. The draw colour uses rg for
    // filling, as the text colour does.
    pdf.PDFSetLineColor(255);
    EXPECT_EQ(pdf.PDFGetLineColor(), "1.000 0.000 0.000 RG");
    pdf.PDFSetDrawColor("#00FF00");
    EXPECT_EQ(pdf.PDFGetDrawColor(), "0.000 1.000 0.000 rg");

    // Values the forms never pass: the conversion error reaches the caller.
    EXPECT_THROW(pdf.PDFSetTextColor("#FFF"), std::invalid_argument);
    // The length is right here but the digits are not hexadecimal, whereas "#FFF" has too few
    // digits.
    EXPECT_THROW(pdf.PDFSetTextColor("#GG0000"), std::invalid_argument);
    EXPECT_THROW(pdf.PDFSetLineColor(qelPDF::Variant{1, 2}), std::out_of_range);
    // -1 and 0x1000000 lie one step outside 0 to 0xFFFFFF, so the two calls pin both ends of the
    // range.
    EXPECT_THROW(pdf.PDFSetDrawColor(-1), std::out_of_range);
    EXPECT_THROW(pdf.PDFSetDrawColor(0x1000000), std::out_of_range);
}

TEST_F(Graphics, AColourTextWithoutHashIsReportedAndGivesBlack) {
    qelPDF pdf(app);
    // All three colours start as red, so the black read back later proves that a rejected text
    // replaces the colour and does not leave the old one standing.
    pdf.PDFSetTextColor(255);
    pdf.PDFSetLineColor(255);
    pdf.PDFSetDrawColor(255);
    dialogs.expect("Invalid HTMl color setred.\r\nSet color to  black.", "Text Color qelPDF 1.0", Icon::Critical);
    pdf.PDFSetTextColor("red");
    EXPECT_EQ(pdf.PDFGetTextColor(), "0.000 0.000 0.000 rg");
    dialogs.expect("Invalid line color set red.\r\nSetting line color to black.", "Line Color - qelPDF 1.0",
                   Icon::Critical);
    pdf.PDFSetLineColor("red");
    EXPECT_EQ(pdf.PDFGetLineColor(), "0.000 0.000 0.000 RG");
    dialogs.expect("Invalid Draw Color set .\r\nUsing black.", "Draw Color - qelPDF 1.0", Icon::Critical);
    pdf.PDFSetDrawColor("");
    EXPECT_EQ(pdf.PDFGetDrawColor(), "0.000 0.000 0.000 rg");
}

// While the file is written it holds its folder's lock: a setting rejected
// meanwhile is shown once the file is in place and the folder free for another
// copy of the program.
TEST_F(Graphics, ABoxWhileTheFileIsWrittenComesOnceItIsInPlace) {
    auto pdf = begin();
    dialogs.expect("Invalid HTMl color setred.\r\nSet color to  black.", "Text Color qelPDF 1.0", Icon::Critical);
    // The probe runs when the box opens. It checks that the finished file is there and that
    // another copy can save in the same folder, which would fail while the lock was still held.
    dialogs.atBox("Invalid HTMl color", [&] {
        EXPECT_TRUE(platform::fileExists(tmp / "out.pdf"));
        EXPECT_TRUE(vlmtest::anotherCopySaves(tmp.path()));
    });
    pdf->PDFSetTextColor("red");
    // Only the box waits for the end of the file; the fallback to black takes effect at once, so
    // later text operators already use it.
    EXPECT_EQ(pdf->PDFGetTextColor(), "0.000 0.000 0.000 rg");
    finish(*pdf);
    // The expectations inside the probe count for nothing if it never runs, so this makes sure
    // that it did.
    EXPECT_TRUE(dialogs.probed());
}

// The dash lengths are scaled to points by the unit and cut to whole numbers. In unit 2 one step
// is 72 / 2.54 points, so 8 becomes 226.77 and is written 226, 7 becomes 198 and 2 becomes 56.
TEST_F(Graphics, LineStylesAreDashPatternsInPoints) {
    const struct {
        int unit, style;
        const char* line;
    } cases[] = {
        {0, 0, "[] 0 d"},           {0, 1, "[16 8 ] 0 d"}, {0, 2, "[8 7 2 7 ] 0 d"}, {0, 3, "[8 4 2 4 2 4 ] 0 d"},
        {2, 2, "[226 198 56 198 ] 0 d"},
    };
    for (const auto& c : cases) {
        const Lines line = between(drawn([&](qelPDF& p) {
                                       p.PDFSetUnit(c.unit);
                                       // The pattern is fixed when the style is set. The unit goes
                                       // back to points before the line is drawn, yet the scaled
                                       // lengths stay.
                                       p.PDFSetLineStyle(c.style);
                                       p.PDFSetUnit(0);
                                       p.PDFDrawLine(10, 10, 20, 20);
                                   }),
                                   "%DEBUT_LN/%", "%FIN_LN/%");
        EXPECT_EQ(line[0], c.line) << c.style;
    }
    dialogs.expect("Line style set incorrectly : 9.\r\nLine style set to solid.", "Line Style - qelPDF 1.0",
                   Icon::Critical);
    const Lines line = between(drawn([](qelPDF& p) {
                                   // Dashes are set first, so the solid pattern at the end shows
                                   // that a wrong style resets the line and does not keep the
                                   // previous one.
                                   p.PDFSetLineStyle(1);
                                   p.PDFSetLineStyle(9);
                                   p.PDFDrawLine(10, 10, 20, 20);
                               }),
                               "%DEBUT_LN/%", "%FIN_LN/%");
    EXPECT_EQ(line[0], "[] 0 d");
}

// Drawing a line moves the current position: a horizontal one sets x to its right end, 10 + 100,
// and a vertical one sets y to its lower end, 20 + 50.
TEST_F(Graphics, StraightLinesHorizontalAndVertical) {
    const std::string content = drawn([](qelPDF& p) {
        EXPECT_EQ(p.PDFGetLineColor(), "0 G");
        p.PDFDrawLineHor(10, 20, 100);
        EXPECT_EQ(p.PDFGetDrawColor(), "0 g");
        EXPECT_EQ(p.PDFGetX(), 110);
        EXPECT_EQ(p.PDFGetY(), 20);
        p.PDFSetLineWidth(2);
        p.PDFSetLineColor(255);
        p.PDFDrawLineVer(10, 20, 50);
        EXPECT_EQ(p.PDFGetDrawColor(), "1.000 0.000 0.000 rg") << "the fill takes the line colour";
        EXPECT_EQ(p.PDFGetY(), 70);
        p.PDFDrawLine(300, 40, 200, 80);
        // After a slanting line x is that of the first point and y that of the second. Here these
        // are also the larger values of each pair.
        EXPECT_EQ(p.PDFGetX(), 300);
        EXPECT_EQ(p.PDFGetY(), 80);
    });
    // PDF counts y upwards from the foot of the page, which is 842 points high, so y 20 is written
    // as 822 and the vertical line ends at 842 - 70 = 772. The empty line after each opening mark
    // is the dash pattern, blank until a style is set.
    EXPECT_EQ(content, "%DEBUT_LNH/%\r\n\r\n0 G\r\n0.57 w\r\n10.00 822.00 m\r\n110.00 822.00 l\r\nS\r\n%FIN_LNH/%\r\n"
                       "%DEBUT_LNV/%\r\n\r\n1.000 0.000 0.000 RG\r\n2.00 w\r\n10.00 822.00 m\r\n10.00 772.00 l\r\nS\r\n"
                       "%FIN_LNV/%\r\n"
                       "%DEBUT_LN/%\r\n\r\n1.000 0.000 0.000 RG\r\n2.00 w\r\n300.00 802.00 m\r\n200.00 762.00 l\r\nS\r\n"
                       "%FIN_LN/%\r\n");
}

// Mode 0 strokes, mode 1 fills and mode 2 does both, and only the colours that the mode needs are
// written. The top edge is 842 - 100 = 742, and the height is negative so that the rectangle
// extends downwards from it.
TEST_F(Graphics, RectanglesPaintByTheDrawMode) {
    const struct {
        int mode;
        const char* lines;
    } cases[] = {
        {0, "%DEBUT_RECT/%\r\n0 G\r\n\r\n0.57 w\r\n20.00 742.00 100.00 -40.00 re s\r\n%FIN_RECT/%\r\n"},
        {1, "%DEBUT_RECT/%\r\n0.000 0.000 1.000 rg\r\n\r\n0.57 w\r\n20.00 742.00 100.00 -40.00 re f\r\n%FIN_RECT/%\r\n"},
        {2, "%DEBUT_RECT/%\r\n0.000 0.000 1.000 rg\r\n0 G\r\n\r\n0.57 w\r\n20.00 742.00 100.00 -40.00 re B\r\n"
            "%FIN_RECT/%\r\n"},
    };
    for (const auto& c : cases) {
        const std::string content = drawn([&](qelPDF& p) {
            p.PDFSetDrawColor(0xFF0000);
            p.PDFSetDrawMode(c.mode);
            p.PDFDrawRectangle(20, 100, 100, 40);
            EXPECT_EQ(p.PDFGetTextColor(), "1.000 1.000 1.000 rg") << "a rectangle leaves the text white";
            EXPECT_EQ(p.PDFGetX(), 20);
            // The position moves to the lower edge, 100 + 40, while x stays at the left side.
            EXPECT_EQ(p.PDFGetY(), 140);
        });
        EXPECT_EQ(content, c.lines) << c.mode;
    }
    dialogs.expect("Draw Mode set incorrectly : 5.\r\nDraw mode set to normal", "Object Rectangle - qelPDF 1.0",
                   Icon::Critical);
    const std::string content = drawn([](qelPDF& p) {
        // Starting from fill mode shows that the wrong value really falls back to stroking.
        p.PDFSetDrawMode(1);
        p.PDFSetDrawMode(5);
        p.PDFDrawRectangle(20, 100, 100, 40);
    });
    EXPECT_NE(content.find(" re s\r\n"), std::string::npos);
}

TEST_F(Graphics, ALinkOverARectangleCoversItsWidth) {
    auto pdf = begin();
    pdf->PDFSetFont(0, 10);
    // Traced: x is 20 + 5 = 25, y is 100 + 20 = 120 and so 722 from the foot, 100.6 rounds to 101
    // and ends at 126, and the font size of 10 takes the lower edge to 712.
    pdf->PDFDrawRectangle(20.4, 100, 100.6, 40, "http://example.org/");
    const std::string bytes = finish(*pdf);
    // At (whole part of x + 5, whole part of y + h / 2), the rectangle's rounded width, one font size high.
    EXPECT_NE(objectAt(bytes, 20).find("/Annots [<</Type /Annot /Subtype /Link /Rect [25 722 126 712] "
                                       "/Border [0 0 0] /A <</S /URI /URI (http://example.org/)>>>>\r\n]\r\n"),
              std::string::npos);
    EXPECT_NE(pageContent(bytes, 1).find("%DEBUT_LINK/%"), std::string::npos);
}

// The third argument is the full width, so 40 gives a radius of 20 about (120, 120), and y is left
// at the height of the centre.
TEST_F(Graphics, AnEllipseWithoutSecondRadiusIsACircle) {
    const std::string content = drawn([](qelPDF& p) {
        p.PDFDrawEllipse(100, 100, 40);
        EXPECT_EQ(p.PDFGetX(), 100);
        EXPECT_EQ(p.PDFGetY(), 120);
    });
    // Four curves run clockwise from the leftmost point. Their control points lie 11 from the end
    // points, about 0.55 of the radius, the usual approximation of a quarter circle.
    EXPECT_EQ(content, "0 G\r\n\r\n0.57 w\r\n100.00 722.00 m\r\n"
                       "100.00 733.00 109.00 742.00 120.00 742.00 c\r\n"
                       "131.00 742.00 140.00 733.00 140.00 722.00 c\r\n"
                       "140.00 711.00 131.00 702.00 120.00 702.00 c\r\n"
                       "109.00 702.00 100.00 711.00 100.00 722.00 c\r\n"
                       "s\r\n");
    const std::string filled = drawn([](qelPDF& p) {
        p.PDFSetDrawMode(1);
        p.PDFDrawEllipse(100, 100, 40, 20);
    });
    // A filled shape closes its path with h before f, while the stroked one above ends in s, which
    // closes the path by itself.
    EXPECT_NE(filled.find("\r\nh f\r\n"), std::string::npos);
    EXPECT_NE(filled.find("100.00 732.00 m"), std::string::npos) << "half of ry below y";
}

TEST_F(Graphics, APolygonIsClosedThroughItsFirstPoint) {
    const std::string content = drawn([](qelPDF& p) {
        p.PDFSetDrawMode(1);
        p.PDFDrawPolygon({10, 10, 50, 10, 30, 40});
        // Points are a flat list of x and y pairs, so an odd count is refused. Nothing of the
        // refused polygon reaches the page, as the content below holds only the first.
        EXPECT_THROW(p.PDFDrawPolygon({10, 10, 50}), std::invalid_argument);
    });
    EXPECT_EQ(content, "0 g\r\n%DEBUT_POLY/%\r\n\r\n0.57 w\r\n10.00 832.00 m\r\n50.00 832.00 l\r\n30.00 802.00 l\r\n"
                       "10.00 832.00 l\r\nh f\r\n%FIN_POLY/%\r\n");
}

TEST_F(Graphics, ShapesRenderWhereTheyWereDrawn) {
    auto pdf = begin("shapes.pdf");
    pdf->PDFSetDrawColor(0xFF0000);  // blue
    pdf->PDFSetDrawMode(1);
    pdf->PDFDrawRectangle(100, 100, 100, 50);
    pdf->PDFSetDrawColor(255);  // red
    pdf->PDFDrawEllipse(300, 100, 100, 50);
    // No colour is set for the polygon, so it keeps the red of the ellipse.
    pdf->PDFDrawPolygon({100, 300, 200, 300, 150, 400});
    finish(*pdf);
    const Raster r = render(tmp / "shapes.pdf", tmp / "shapes");
    // The samples are the middle of the rectangle, the middle of the ellipse, a point inside the
    // triangle, which at y 330 spans x 115 to 185, and the gap between the first two shapes.
    const auto blue = r.at(150, 125), red = r.at(350, 125), polygon = r.at(150, 330), white = r.at(250, 125);
    EXPECT_TRUE(blue.b > 200 && blue.r < 50) << blue.r << " " << blue.g << " " << blue.b;
    EXPECT_TRUE(red.r > 200 && red.b < 50);
    EXPECT_TRUE(polygon.r > 200 && polygon.b < 50);
    EXPECT_EQ(white.r + white.g + white.b, 3 * 255);
    // From the centre (350, 125) this point is 45 of 50 across and 20 of 25 up. 0.81 + 0.64 is
    // more than 1, so it lies outside the curve; a filled bounding box would colour it.
    EXPECT_EQ(r.at(305, 105).g, 255) << "outside the ellipse, inside its box";
}

}  // namespace
