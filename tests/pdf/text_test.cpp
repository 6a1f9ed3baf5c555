// Text cells, text runs, links, the watermark and the number display.
#include "pdf_test_util.h"
#include "pdf/qelPDF_record.h"

using namespace pdftest;
using ui::Icon;
using Lines = std::vector<std::string>;

namespace {

using Text = PdfTest;

// The cell's lines between its markers.
Lines cellOf(const std::string& content) { return between(content, "%DEBUT_CELL/%", "%FIN_CELL/%"); }

// The texts of the Tj lines, in order.
Lines shown(const Lines& l) {
    // Cuts off the opening bracket and the four closing characters, so "(Hello) Tj" gives Hello.
    // Escapes inside stay as written, and "() Tj" gives an empty entry.
    Lines out;
    for (const std::string& s : l)
        if (s.size() > 4 && s.compare(s.size() - 4, 4, ") Tj") == 0) out.push_back(s.substr(1, s.size() - 5));
    return out;
}

// The Td lines, in order.
Lines positions(const Lines& l) {
    Lines out;
    for (const std::string& s : l)
        if (s.size() > 3 && s.compare(s.size() - 3, 3, " Td") == 0) out.push_back(s);
    return out;
}

TEST_F(Text, ASingleLineCellIsTheseOperators) {
    const std::string content = drawn([](qelPDF& p) {
        p.PDFSetFont(0, 10);
        p.PDFSetTextColor(0);
        p.PDFSetAlignement(1);
        p.PDFCell("Hello", 20, 30, 200, 14);
        EXPECT_EQ(p.PDFGetX(), 217) << "x - cell margin + w";
        EXPECT_EQ(p.PDFGetY(), 44);
    });
    // The calls measure down from the top, the file up from the bottom: 30 from the top of a page
    // 842 high is 812, and the baseline lies 10 lower, at 802. The text starts at 23, the cell's
    // left edge of 17 plus twice the cell margin of 3.
    EXPECT_EQ(content, "%DEBUT_CELL/%\r\n0 G\r\n0 g\r\n0.57 w\r\nq 0.000 0.000 0.000 rg \r\nBT\r\n/F8 10 Tf\r\n"
                       "23.00 802.00 Td\r\n(Hello) Tj\r\nET\r\nQ\r\n%FIN_CELL/%\r\n");
}

// A recorder started while another lives takes the lines until it ends; then
// the one before it records again, and after both nothing does.
TEST_F(Text, RecordersNestAndTheOuterRecordsAgainWhenTheInnerEnds) {
    Lines outer, inner;
    // Each call makes a document of its own, which shows that a recorder reaches across writers
    // and does not belong to one.
    auto cell = [&](const std::string& text) {
        drawn([&](qelPDF& p) {
            p.PDFSetFont(0, 10);
            p.PDFCell(text, 20, 30, 200, 14);
        });
    };
    {
        qelpdf::ScopedTextRecorder first([&](const qelpdf::DrawnText& t) { outer.push_back(t.text); });
        cell("one");
        {
            qelpdf::ScopedTextRecorder second([&](const qelpdf::DrawnText& t) { inner.push_back(t.text); });
            cell("two");
        }
        cell("three");
    }
    cell("four");
    EXPECT_EQ(outer, (Lines{"one", "three"}));
    EXPECT_EQ(inner, (Lines{"two"}));
    EXPECT_FALSE(qelpdf::textRecorder());
    EXPECT_FALSE(qelpdf::lineRecorder());
}

TEST_F(Text, AlignmentPlacesTheTextInTheCell) {
    // "Hello" is 22.78 points, 23 rounded; the cell starts one cell margin left of x.
    const struct {
        int alignment;
        const char* td;
        const char* name;
    } cases[] = {
        {1, "23.00 802.00 Td", "Left"},
        {0, "105.00 802.00 Td", "Center"},  // 17 + (200 - 23) / 2 rounded half to even
        {2, "191.00 802.00 Td", "Right"},   // 17 + 200 - 3 - 23
        {3, "23.00 802.00 Td", "Left"},
    };
    // Text and cell are the same in each case, so only x may move. For centring, (200 - 23) / 2 is
    // 88.5, which goes to 88 and gives 105. Alignment 3 puts a single line where 1 does and is
    // reported as Left.
    for (const auto& c : cases) {
        const std::string content = drawn([&](qelPDF& p) {
            p.PDFSetFont(0, 10);
            p.PDFSetAlignement(c.alignment);
            EXPECT_EQ(p.PDFGetAlignement(), c.name);
            p.PDFCell("Hello", 20, 30, 200, 14);
        });
        EXPECT_EQ(positions(lines(content)), Lines{c.td}) << c.alignment;
    }
    dialogs.expect("Invalid alignment set. : 9.\r\nUsing left alignment.", "Alignment - qelPDF 1.0", Icon::Critical);
    qelPDF pdf(app);
    // Right is set first, so Left afterwards can only come from the rejection of 9.
    pdf.PDFSetAlignement(2);
    pdf.PDFSetAlignement(9);
    EXPECT_EQ(pdf.PDFGetAlignement(), "Left");
}

TEST_F(Text, JustifiedLinesSpreadTheirSpaces) {
    // cellOf returns the first cell only, so the checks below are on "Hello".
    const Lines cell = cellOf(drawn([](qelPDF& p) {
        p.PDFSetFont(0, 10);
        p.PDFSetAlignement(3);
        p.PDFCell("Hello", 20, 30, 100, 14);    // no space: the whole rest, divided by 1
        p.PDFCell("a b c", 20, 60, 100, 14);
    }));
    EXPECT_EQ(cell[3], "74.220 Tw") << "100 - 1 x 3 - 22.78";
    // Tw stays in force until it is set again, so the cell has to end by putting it back to 0, or
    // later text would be spread too.
    EXPECT_EQ(cell.back(), "0 Tw");
}

TEST_F(Text, TheWidthLimitScalesWithTheFontSize) {
    // Courier: every character is 0.6 of the size. A cell 66 wide leaves a
    // limit of 60 x 10 / size, against which the rounded running width is held.
    const struct {
        int size;
        size_t fit;  // characters on the first line
    } cases[] = {{10, 10}, {8, 15}, {15, 4}};
    // The 60 is the width of 66 less two cell margins. Size 8 has a limit of 75 and characters of
    // 4.8: 15 make 72, 16 make 76.8. Size 15 has a limit of 40 and characters of 9: 4 make 36, 5
    // make 45.
    for (const auto& c : cases) {
        const Lines cell = cellOf(drawn([&](qelPDF& p) {
            p.PDFSetFont(1, static_cast<std::int16_t>(c.size));
            p.PDFCell(std::string(c.fit + 1, 'a'), 20, 30, 66, 14);
        }));
        EXPECT_EQ(shown(cell), (Lines{std::string(c.fit, 'a'), "a"})) << c.size;
        const Lines td = positions(cell);
        ASSERT_EQ(td.size(), 2u);
        EXPECT_EQ(td[0].substr(0, 6), "26.00 ") << "a line cut inside a word stands at x";
        EXPECT_EQ(td[1].substr(0, 6), "23.00 ") << "the last line at x - cell margin";
    }
}

TEST_F(Text, LinesBreakAtTheirLastSpace) {
    const Lines cell = cellOf(drawn([](qelPDF& p) {
        p.PDFSetFont(1, 10);
        // 10 characters fit each line.
        p.PDFCell("abc defg hij klmnopqrstu v", 20, 30, 66, 14);
    }));
    // "abc defg h" fills ten characters, so the line goes back to its last space and hij starts
    // the next one; "hij klmnop" does the same. klmnopqrst has no space and is cut after ten,
    // which is why that line alone stands at 26.
    EXPECT_EQ(shown(cell), (Lines{"abc defg", "hij", "klmnopqrst", "u v"}));
    EXPECT_EQ(positions(cell),
              (Lines{"23.00 802.00 Td", "23.00 788.00 Td", "26.00 774.00 Td", "23.00 760.00 Td"}));
}

TEST_F(Text, ACellAlwaysAdvances) {
    // Narrower than one character: each character is a line of its own; a
    // space that starts an over-long line leaves an empty line.
    const Lines tiny = shown(cellOf(drawn([](qelPDF& p) {
        p.PDFSetFont(1, 10);
        // The limit is 6 - 2 x 3 = 0, so no character fits; one is taken all the same, or the cell
        // would never end. An empty line follows the last character.
        p.PDFCell("ab", 20, 30, 6, 14);
    })));
    EXPECT_EQ(tiny, (Lines{"a", "b", ""}));
    const Lines space = shown(cellOf(drawn([](qelPDF& p) {
        p.PDFSetFont(1, 10);
        p.PDFCell(" abcdefghijk", 20, 30, 66, 14);
    })));
    // The only space is the first character, so breaking there leaves nothing in front of it.
    EXPECT_EQ(space, (Lines{"", "abcdefghij", "k"}));
    const Lines empty = shown(cellOf(drawn([](qelPDF& p) {
        p.PDFSetFont(0, 10);
        p.PDFCell("", 20, 30, 66, 14);
    })));
    EXPECT_EQ(empty, Lines{""});
}

TEST_F(Text, ATabAdvancesToTheNextTabStop) {
    // Courier 10: every character is 6 points; tab stops stand every 36 points
    // from the start of the text, and a tab is at least one space.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"ab\tc", "ab    c"},
        {"abcdef\tg", "abcdef      g"},
        {"abcdefghijk\tx", "abcdefghijk x"},
        {"a\t\tb", "a           b"},
        {"no tab", "no tab"},
    };
    // ab ends at 12, so four spaces reach 36. abcdef ends right on the stop at 36 and goes on to
    // 72 with six. Of the two tabs after a, the first takes five spaces to 36 and the second six
    // to 72.
    for (const auto& c : cases) {
        const Lines alone = shown(cellOf(drawn([&](qelPDF& p) {
            p.PDFSetFont(1, 10);
            p.PDFCell(c.text, 20, 30, 300, 14);
        })));
        EXPECT_EQ(alone, Lines{c.shown}) << c.text;
    }
    auto pdf = begin();
    pdf->PDFSetFont(1, 10);
    EXPECT_DOUBLE_EQ(pdf->PDFGetStringWidth("ab\tc", "", 10), 42) << "the tab reaches the stop at 36";
    pdf->PDFTextOut("3,000\tcopies", 100, 200);
    EXPECT_EQ(pdf->PDFGetX(), 100 + 36 + 36) << "the run moves on by its drawn width";
    const std::string content = pageContent(finish(*pdf), 1);
    EXPECT_NE(content.find("(3,000 copies) Tj"), std::string::npos) << "30 points, then one space to the stop";
}

TEST_F(Text, ALineBreakInsideEndsTheLineAndOneAtTheEndIsDropped) {
    const Lines cell = cellOf(drawn([](qelPDF& p) {
        p.PDFSetFont(0, 10);
        p.PDFCell("one\r\ntwo\r\n", 20, 30, 200, 14);
    }));
    // The break after two would otherwise open a third, empty line.
    EXPECT_EQ(shown(cell), (Lines{"one", "two"}));
    EXPECT_EQ(positions(cell), (Lines{"23.00 802.00 Td", "23.00 788.00 Td"}));
}

TEST_F(Text, StringOperandsAreEscapedAndInWindows1252) {
    const std::string content = drawn([](qelPDF& p) {
        p.PDFSetFont(0, 10);
        p.PDFCell("a\\b(c)", 20, 30, 200, 14);
        p.PDFCell("\xE2\x82\xAC 5\t\xC3\xA9", 20, 60, 200, 14);
    });
    // A backslash and brackets have a meaning of their own inside a PDF string, so each gets a
    // backslash in front. The input is UTF-8: the three bytes of the euro become the single byte
    // 0x80, and the two of the accented e become 0xE9.
    EXPECT_NE(content.find("\r\n(a\\\\b\\(c\\)) Tj\r\n"), std::string::npos);
    // A tab: 13.90 points of text (the euro as wide as a figure), then eight
    // spaces of 2.78 reach the stop at 36.
    EXPECT_NE(content.find("\r\n(\x80 5        \xE9) Tj\r\n"), std::string::npos);
}

TEST_F(Text, BordersFrameTheLinesOfOneCell) {
    // Three lines of Courier 10 in a cell 66 wide at (20, 30): lines at
    // x = 17, y = 30, 44, 58, each 14 high.
    auto frames = [&](int border, const std::string& text) {
        Lines out;
        const Lines cell = cellOf(drawn([&](qelPDF& p) {
            p.PDFSetFont(1, 10);
            p.PDFSetBorder(border);
            p.PDFCell(text, 20, 30, 66, 14);
        }));
        // The writer ends each border piece with CR alone and lines cuts at CR LF, so the sides of
        // one text line arrive as one entry. That is why the expected values are pieces joined
        // together, in the order left, right, top, bottom.
        for (const std::string& l : cell)
            if (l.find(" l S\r") != std::string::npos) out.push_back(l);
        return out;
    };
    auto piece = [](double x1, double y1, double x2, double y2) {
        char buf[80];
        std::snprintf(buf, sizeof buf, "%.2f %.2f m %.2f %.2f l S\r", x1, 842 - y1, x2, 842 - y2);
        return std::string(buf);
    };
    const std::string L1 = piece(17, 30, 17, 44), R1 = piece(83, 30, 83, 44), T1 = piece(17, 30, 83, 30);
    const std::string L2 = piece(17, 44, 17, 58), R2 = piece(83, 44, 83, 58);
    const std::string L3 = piece(17, 58, 17, 72), R3 = piece(83, 58, 83, 72), B3 = piece(17, 72, 83, 72);
    const std::string three = "aaaa bbbb cccc dddd eeee ffff";  // two words a line
    // 1 by itself means all four sides; otherwise the digits name them: 2 top, 3 bottom, 4 left, 5
    // right. The top is drawn at the first line only and the bottom at the last, so a cell of
    // several lines gets one frame around it.
    EXPECT_EQ(frames(1, three), (Lines{L1 + R1 + T1, L2 + R2, L3 + R3 + B3}));
    EXPECT_EQ(frames(2345, three), (Lines{L1 + R1 + T1, L2 + R2, L3 + R3 + B3}));
    EXPECT_EQ(frames(45, three), (Lines{L1 + R1, L2 + R2, L3 + R3}));
    EXPECT_EQ(frames(3, three), (Lines{B3}));
    EXPECT_EQ(frames(12, three), (Lines{T1})) << "12 holds the digit 2: the top";
    EXPECT_EQ(frames(17, three), Lines{}) << "no side digit: no border";
    EXPECT_EQ(frames(0, three), Lines{});
    const std::string B1 = piece(17, 44, 83, 44);
    EXPECT_EQ(frames(1, "one"), (Lines{L1 + R1 + T1 + B1})) << "a one-line cell gets all four";
    EXPECT_EQ(frames(1, ""), (Lines{L1 + R1 + T1 + B1})) << "an empty text still gets its frame";
    EXPECT_EQ(frames(4, "one"), (Lines{L1})) << "the left side alone";
}

TEST_F(Text, AFilledCellPaintsItsLinesFirst) {
    const Lines cell = cellOf(drawn([](qelPDF& p) {
        p.PDFSetFont(0, 10);
        p.PDFSetDrawColor(0xC0C0C0);
        p.PDFSetFill(true);
        p.PDFCell("Hello", 20, 30, 200, 14);
    }));
    // 0xC0 is 192, and 192 / 255 gives 0.753. The rectangle starts at the cell's top edge, 842 -
    // 30 = 812, and its negative height takes it down over the line.
    EXPECT_EQ(cell[1], "0.753 0.753 0.753 rg");
    EXPECT_EQ(cell[3], "17.00 812.00 200.00 -14.00 re f\r");
}

TEST_F(Text, UnderlinedCellsAndLinksCarryABar) {
    const std::string content = drawn([](qelPDF& p) {
        p.PDFSetFont(0, 10, 3);
        p.PDFSetTextColor(0);
        p.PDFCell("Hello", 20, 30, 200, 14);
        p.PDFLink(40, 100, "Hello");
    });
    // The cell's bar: from the text's x, 3 below the baseline, the width less one cell margin.
    EXPECT_NE(content.find("q 0.000 0.000 0.000 rg \r\n23.00 799.00 19.78 -0.05 re f\r\nBT\r\n"), std::string::npos);
    // The link: an underlined run at the left margin plus x, its bar after ET.
    const Lines link = between(content, "%DEBUT_LINK/%", "%FIN_LINK/%");
    // x is 40 + 1 and y is 842 - 100. This bar is as long as the text, 22.78, where the cell's bar
    // has 22.78 - 3 = 19.78.
    EXPECT_EQ(link, (Lines{"q 0.000 0.000 0.000 rg ", "%DEBUT_TEXT/%", "BT", "41.00 742.00 Td", "/F8 10.00 Tf",
                           "(Hello) Tj", "ET", "41.00 740.11 22.78 -0.05 re f", "Q", "%FIN_TEXT/%"}));
}

TEST_F(Text, TextRunsContinueAtTheCurrentPosition) {
    const std::string content = drawn([](qelPDF& p) {
        p.PDFSetFont(0, 10);
        p.PDFTextOut("Hello", 100, 200);
        p.PDFTextOut("again");
        EXPECT_EQ(p.PDFGetX(), 147) << "100 + 22.78 + 24.46, the width of again";
        EXPECT_EQ(p.PDFGetY(), 220);
    });
    // The left margin of 1 is added in drawing and is not part of the position: 1 + 100 + 22.78 =
    // 123.78. Each run moves y down by 10, so the second stands at 842 - 210 = 632.
    EXPECT_EQ(positions(lines(content)), (Lines{"101.00 642.00 Td", "123.78 632.00 Td"}));
    EXPECT_EQ(between(content, "%DEBUT_TEXT/%", "%FIN_TEXT/%"),
              (Lines{"BT", "101.00 642.00 Td", "/F8 10.00 Tf", "(Hello) Tj", "ET", "Q"}));
}

TEST_F(Text, ARotatedRunHasATextMatrix) {
    const std::string content = drawn([](qelPDF& p) {
        p.PDFSetFont(0, 10);
        p.PDFSetRotation(90);
        p.PDFTextOut("Up", 100, 200);
        p.PDFTextOut("Flat", 100, 300);
    });
    // The first four numbers are cos, sin, -sin and cos of 90 degrees. The rotated run starts at
    // 100, without the left margin of 1 that the flat run gets.
    EXPECT_NE(content.find("\r\n0.00000 1.00000 -1.00000 0.00000 100.00 642.00 Tm\r\n"), std::string::npos);
    EXPECT_NE(content.find("\r\n101.00 542.00 Td\r\n"), std::string::npos) << "the rotation holds for one run";
}

TEST_F(Text, TheWatermarkIsDrawnAtEveryPageBreakAndAtTheEnd) {
    auto pdf = begin();
    pdf->PDFWatermark("DRAFT");
    pdf->PDFSetFont(0, 10);
    pdf->PDFCell("page one", 20, 30, 200, 14);
    pdf->PDFEndPage();
    pdf->PDFNewPage();
    pdf->PDFSetFont(0, 10);
    pdf->PDFSetTextColor(0);
    pdf->PDFCell("page two", 20, 30, 200, 14);
    const std::string bytes = finish(*pdf);
    auto marks = [](const std::string& c) {
        int n = 0;
        for (size_t at = c.find("(DRAFT) Tj"); at != std::string::npos; at = c.find("(DRAFT) Tj", at + 1)) ++n;
        return n;
    };
    const std::string one = pageContent(bytes, 1), two = pageContent(bytes, 2);
    EXPECT_EQ(marks(one), 1);
    EXPECT_EQ(marks(two), 2) << "at the top of the new page and at the end";
    EXPECT_NE(one.find("q 1.000 0.753 0.796 rg \r\n%DEBUT_TEXT/%\r\nBT\r\n0.70711 0.70711 -0.70711 0.70711 "),
              std::string::npos);
    EXPECT_NE(one.find("/F5 50.00 Tf"), std::string::npos) << "Helvetica-Bold 50";
    // The mark's colour is the second line of the page, ahead of the cell, so the page's text is
    // painted over the first mark. The second mark comes from PDFEndDoc inside finish.
    EXPECT_EQ(lines(two)[1], "q 1.000 0.753 0.796 rg ");
}

// Reading takes leading blanks, a sign and digits up to the first character that does not belong,
// so 12,345 gives 12 and abc gives 0. A half is rounded away from zero: -1234.5 becomes (1,235)
// and 0.5 becomes 1. A value that rounds to 0 gets no parentheses, as -0.4 shows.
TEST_F(Text, NumbersAreDisplayedGroupedAndNegativesInParentheses) {
    qelPDF pdf(app);
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"1234", "1,234"},     {"-1234.5", "(1,235)"}, {"", "0"},       {"abc", "0"},         {"1500", "1,500"},
        {"-25", "(25)"},       {"12,345", "12"},       {"  42.5x", "43"}, {"0.4", "0"},       {"-0.4", "0"},
        {"1234567.49", "1,234,567"}, {"+7", "7"},     {"999.5", "1,000"}, {"100", "100"}, {"1.2.3", "1"},
        {"007", "7"}, {"-000", "0"}, {"0000000000000000001", "1"}, {"123456789012345", "123,456,789,012,345"},
        {"12345678901234567", "12,345,678,901,234,567"}, {"-1234567890123456", "(1,234,567,890,123,456)"},
        {"3999999999999996.000000000000001", "3,999,999,999,999,996"}, {"999999999999999.5", "1,000,000,000,000,000"},
        {"123456789012345678901234567890.5", "123,456,789,012,345,678,901,234,567,891"}, {"0.5", "1"}, {"-0.5", "(1)"},
    };
    // The long inputs rule out going through double or a 64-bit integer: 12345678901234567 lies
    // above 2 to the 53rd, where double no longer holds each whole number, and the 30-digit one
    // exceeds 64 bits. 999.5 shows the carry making a new digit and a new group.
    for (const auto& c : cases) EXPECT_EQ(pdf.dispNumVal(c.in), c.out) << c.in;
}

}  // namespace
