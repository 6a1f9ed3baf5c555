// The page flow of the PDF copies at its interface: where a page is turned
// for a block, a heading, a check and a line, and where it never is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/common/pdf_flow.h"

namespace {

using forms::common::PdfLine;
using forms::common::PdfPageFlow;

// Counts the pages it opens; a line drawn marks the page.
struct Flow : PdfPageFlow {
    int pages = 1;
    void draw(double height = 40) { beforeCell(height); }

protected:
    void nextPage() override { ++pages; }
    std::function<void()> penInForce() override {
        return [] {};
    }
    void setFont(const forms::common::PdfFont&) override {}
    void setAlignment(int) override {}
    double widthOf(const std::string&) const override { return 0; }
    void cellAt(double, const std::string&) override { draw(); }
    void lineDown(double d) override { y += d; }
};

TEST(PdfPageFlow, APageIsTurnedOnlyForWhatStandsOnTheNextOne) {
    Flow f;
    f.y = 700;
    // Nothing drawn yet: neither a check nor a block turns the page.
    EXPECT_FALSE(f.check(650));
    EXPECT_FALSE(f.room(100));
    f.draw();
    // A block whose last line would stand below the last line goes whole to the next page.
    EXPECT_FALSE(f.room(50));
    EXPECT_TRUE(f.room(60));
    EXPECT_EQ(f.pages, 2);
    EXPECT_EQ(f.y, 10);
    // A check that follows on the fresh page, and a block taller than a page, stay there.
    f.y = 720;
    EXPECT_FALSE(f.check(700));
    EXPECT_FALSE(f.room(1000));
    f.y = 10;
    f.draw();
    // A heading whose check after it would part it from its first row goes first.
    f.y = 680;
    EXPECT_FALSE(f.keepWithNext(20, 700));
    EXPECT_TRUE(f.keepWithNext(20, 700, true));
    EXPECT_EQ(f.pages, 3);
    f.draw();
    // A check turns the page to where it says; a line below the last line turns it before it is drawn.
    f.y = 651;
    EXPECT_TRUE(f.check(650, false, 80));
    EXPECT_EQ(f.y, 80);
    f.draw();
    f.y = 760;
    f.draw(10);  // a lower cell still stands above the foot
    EXPECT_EQ(f.pages, 4);
    f.draw();
    EXPECT_EQ(f.pages, 5);
    EXPECT_EQ(f.y, 10);
    // A block taller than a page starts where it stands, unless its first line would not.
    f.y = 300;
    EXPECT_FALSE(f.room(800));
    f.y = 751;
    EXPECT_TRUE(f.room(800));
    EXPECT_EQ(f.pages, 6);
}

// A copy whose texts are set by a line placer measuring as Courier 10 does (6
// points a character), with a table's heading at the top of every new page
// while one is set, and a font that the copy keeps: every drawn line with
// its page and its font.
struct Drawn {
    std::string text;
    double x, y;
    int page;
    std::string font;
    std::string alignment = "left";
    bool operator==(const Drawn&) const = default;
};
void PrintTo(const Drawn& d, std::ostream* os) {
    *os << "{\"" << d.text << "\", " << d.x << ", " << d.y << ", page " << d.page << ", " << d.font << ", "
        << d.alignment << "}";
}

using namespace forms::common::pdf_codes;
const forms::common::PdfFont BoldFont{Arial, 10, Bold};

struct Copy : PdfPageFlow, forms::common::PdfLineSink {
    int page = 1;
    std::string font = "regular";
    std::string alignment = "left";
    bool table = false;
    std::vector<Drawn> drawn;
    PdfLine line{*this, 3, 10};

    double textWidth(const std::string& text, int size) const override {
        return 0.6 * size * static_cast<double>(text.size());
    }
    int fontSize() const override { return 10; }
    bool leftAligned() const override { return true; }
    int pageNumber() const override { return page; }
    void cell(const std::string& text, double x, double at, double, double, int) override {
        drawn.push_back({text, x, at, page, font, alignment});
    }
    void text(double x, const std::string& t, double right = 0) { setCell(line, t, x, 565, 40, right); }
    void step(double d) { nextLine(line, d); }
    std::vector<Drawn> on(int p) const {
        std::vector<Drawn> out;
        for (const Drawn& d : drawn)
            if (d.page == p) out.push_back(d);
        return out;
    }

protected:
    void nextPage() override {
        ++page;
        if (!table) return;
        const std::string kept = font;
        font = "bold";
        text(15, "Heading");
        step(10);
        font = kept;
    }
    std::function<void()> fontInForce() override {
        return [this, f = font] { font = f; };
    }
    std::function<void()> penInForce() override {
        return [this, f = font, a = alignment] { font = f, alignment = a; };
    }
    void setFont(const forms::common::PdfFont& f) override { font = f.style == Bold ? "bold" : "regular"; }
    void setAlignment(int a) override { alignment = a == Centre ? "centred" : a == Left ? "left" : "right"; }
    double widthOf(const std::string& t) const override { return textWidth(t, 10); }
    void cellAt(double x, const std::string& t) override { text(x, t); }
    void lineDown(double d) override { step(d); }
};

// Words of four characters, numbered: "w001 w002 ...".
std::string words(int n) {
    std::string out;
    for (int i = 1; i <= n; ++i) {
        const std::string number = std::to_string(i);
        out += (i > 1 ? " w" : "w") + std::string(3 - std::min<size_t>(3, number.size()), '0') + number;
    }
    return out;
}

TEST(PdfPageFlow, ATextTallerThanTheRoomLeftGoesOnLineByLineOnTheNextPage) {
    Copy c;
    c.y = 720;
    c.table = true;
    c.text(15, "Row");
    c.font = "italic";
    // 18 lines of 5 words in a column from 100 to 250: 4 on this page (720 to 750).
    c.text(100, words(90), 250);
    c.font = "regular";
    c.text(400, "1,234");
    c.step(10);
    c.text(15, "After");
    const std::vector<Drawn> first = c.on(1), second = c.on(2);
    ASSERT_EQ(first.size(), 6U);
    EXPECT_EQ(first[1], (Drawn{"w001 w002 w003 w004 w005", 100, 720, 1, "italic"}));
    EXPECT_EQ(first[4], (Drawn{"w016 w017 w018 w019 w020", 100, 750, 1, "italic"}));
    EXPECT_EQ(first[5], (Drawn{"1,234", 400, 720, 1, "regular"}));
    // The table's heading opens the next page; the text goes on under it in its own font.
    ASSERT_EQ(second.size(), 1U + 14U + 1U);
    EXPECT_EQ(second[0], (Drawn{"Heading", 15, 10, 2, "bold"}));
    EXPECT_EQ(second[1], (Drawn{"w021 w022 w023 w024 w025", 100, 20, 2, "italic"}));
    EXPECT_EQ(second[14], (Drawn{"w086 w087 w088 w089 w090", 100, 150, 2, "italic"}));
    // The next line follows the last one, in the font in force.
    EXPECT_EQ(second[15], (Drawn{"After", 15, 160, 2, "regular"}));
}

TEST(PdfPageFlow, ATextOfManyPagesLosesNoWordAndNeverStandsBelowTheLastLine) {
    for (const double from : {10.0, 400.0, 750.0}) {
        SCOPED_TRACE(from);
        Copy c;
        c.y = from;
        c.text(15, "Label");
        c.text(100, words(2000), 580);  // 80 characters a line: 16 words, 125 lines
        c.step(20);
        c.text(15, "After");
        std::string all;
        for (const Drawn& d : c.drawn) {
            EXPECT_LE(d.y, 750) << d.text;
            if (d.x == 100) all += (all.empty() ? "" : " ") + d.text;
        }
        EXPECT_EQ(all, words(2000));
        // Every page but the last full to its last line, the line after the text 20 below its last.
        for (int p = 1; p < c.page; ++p) EXPECT_EQ(c.on(p).back().y, 750) << "page " << p;
        EXPECT_EQ(c.drawn.back().text, "After");
        EXPECT_EQ(c.drawn.back().y, c.drawn[c.drawn.size() - 2].y + 20);
        EXPECT_EQ(c.drawn.front(), (Drawn{"Label", 15, from, 1, "regular"}));
    }
}

// A copy whose pages open in a font and an alignment of their own.
struct ListCopy : Copy {
    std::string opening = "left";

protected:
    void nextPage() override {
        Copy::nextPage();
        font = "opening";
        alignment = opening;
    }
};

TEST(PdfPageFlow, AListGoesOnUnderItsCaptionMarkedContinuedAndItsHeadingsUntilItEnds) {
    ListCopy c;
    c.y = 730;
    // The caption and its headings are set in the caption's font; the rows in the font in force.
    c.openList({.caption = "Rates",
                .font = BoldFont,
                .headings =
                    [&c] {
                        c.text(100, "Copies");
                        c.step(10);
                    },
                .footing = [&c] { c.drawn.push_back({"rule", 0, c.y, c.page, ""}); }});
    c.text(15, "row 1");
    c.step(10);
    c.text(15, "row 2");  // below the last line: on the next page
    c.step(10);
    // A text of three lines, the last below the last line: it goes on under the headings.
    c.y = 740;
    c.text(100, words(15), 250);
    c.step(10);
    c.endList();
    c.y = 760;
    c.text(15, "After");
    ASSERT_EQ(c.page, 4);
    EXPECT_EQ(c.on(1), (std::vector<Drawn>{{"Rates", 15, 730, 1, "bold"},
                                           {"Copies", 100, 740, 1, "bold"},
                                           {"row 1", 15, 750, 1, "regular"},
                                           {"rule", 0, 760, 1, ""}}));
    EXPECT_EQ(c.on(2), (std::vector<Drawn>{{"Rates (continued)", 15, 10, 2, "bold"},
                                           {"Copies", 100, 20, 2, "bold"},
                                           {"row 2", 15, 30, 2, "regular"},
                                           {"w001 w002 w003 w004 w005", 100, 740, 2, "regular"},
                                           {"w006 w007 w008 w009 w010", 100, 750, 2, "regular"},
                                           {"rule", 0, 760, 2, ""}}));
    EXPECT_EQ(c.on(3), (std::vector<Drawn>{{"Rates (continued)", 15, 10, 3, "bold"},
                                           {"Copies", 100, 20, 3, "bold"},
                                           {"w011 w012 w013 w014 w015", 100, 30, 3, "regular"}}));
    EXPECT_EQ(c.on(4), (std::vector<Drawn>{{"After", 15, 10, 4, "regular"}}));
}

// A caption in an alignment of its own is set in it with its headings, and
// the rows go on in the alignment in force. With `beside`, the headings stand
// on the caption's line, unless the caption, here marked as continued, would
// reach them: then they stand on the line below.
TEST(PdfPageFlow, ACaptionIsSetInItsOwnFontAndAlignmentAndGivesThemBack) {
    ListCopy c;
    c.opening = "right";
    c.y = 740;
    c.font = "italic";
    // "Sales" and a blank are 36 wide: at 20 they reach 56. Marked as
    // continued, 128.
    c.openList({.caption = "Sales",
                .x = 20,
                .font = BoldFont,
                .alignment = Centre,
                .beside = 100,
                .headings = [&c] {
                    c.text(100, "Copies");
                    c.step(10);
                }});
    c.text(15, "row 1");
    c.step(10);
    c.text(15, "row 2");
    c.endList();
    EXPECT_EQ(c.drawn, (std::vector<Drawn>{{"Sales", 20, 740, 1, "bold", "centred"},
                                           {"Copies", 100, 740, 1, "bold", "centred"},
                                           {"row 1", 15, 750, 1, "italic", "left"},
                                           {"Sales (continued)", 20, 10, 2, "bold", "centred"},
                                           {"Copies", 100, 20, 2, "bold", "centred"},
                                           {"row 2", 15, 30, 2, "italic", "left"}}));
}

}  // namespace
