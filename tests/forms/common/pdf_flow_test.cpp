// The page flow of the PDF copies at its interface: where a page is turned
// for a block, a heading, a check and a line, and where it never is.
#include <gtest/gtest.h>

#include "forms/common/pdf_flow.h"

namespace {

using forms::common::PdfPageFlow;

// Counts the pages it opens; a line drawn marks the page.
struct Flow : PdfPageFlow {
    int pages = 1;
    void draw(double height = 40) { beforeCell(height); }

protected:
    void nextPage() override { ++pages; }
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
}

}  // namespace
