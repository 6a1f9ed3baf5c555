// Pages 4 to 7-1 of the newspaper certificate in real widgets: page 3's Next
// leads to page 4, a scheme typed through the boxes fills its discount and
// balance and is added; pages 5 to 7-1 shown; the captions whole and apart,
// and screenshots of every page.
#include "newspaper_qt_util.h"

namespace newspapertest {
namespace {

using LaterPagesOnScreen = OnScreen;

TEST_F(LaterPagesOnScreen, Pages4To71InRealWidgets) {
    auto& one = p.openThroughLauncher();
    t::choose(one.cmbPrinterName, "Kapoor Iyer and Co - Pune");
    for (int r = 0; r < 6; ++r) {
        t::type(*one.txt7[r], "3000");
        t::type(*one.txt8[r], "30");
    }
    click(one.pb_next);
    click(p.page2().pb_next);
    FRMNP3& three = p.page3();
    ASSERT_TRUE(three.visible());
    type(three.txt_single1, "60");
    click(three.txt_joint1);
    three.VScroll1.setValue(2800);
    type(three.txt_general, "60");
    click(three.txt_school);
    click(three.pb_next);

    FRMNP4& four = p.page4();
    ASSERT_TRUE(four.visible());
    EXPECT_TRUE(window->subWindowOf(four)->isMaximized());
    type(four.txt_scheme1, "Annual");
    type(four.txt_cover_price1, "5.00");
    type(four.txt_sub_rate1, "4");
    type(four.txt_value1, "0.50");
    type(four.txt_no_copies1, "60");
    EXPECT_EQ(four.txt_discount1.text(), "1");
    EXPECT_EQ(four.txt_bal_amt1.text(), "3.5");
    click(four.pb_add1);
    ASSERT_EQ(four.listview1.count(), 1);
    EXPECT_EQ(four.listview1.subItem(0, 8), "3.5");
    EXPECT_EQ(four.lbl_total1.caption(), "60");
    type(four.txt_scheme2, "With weekly");
    type(four.txt_cover_price2, "8");
    type(four.txt_sub_rate2, "6");
    click(four.txt_value2);
    EXPECT_EQ(four.txt_bal_amt2.text(), "6");
    expectCaptionsWholeAndApart(four);
    screenshot("FRMNP4.png");
    four.VScroll1.setValue(3600);
    expectCaptionsWholeAndApart(four);
    screenshot("FRMNP4-blocks2and3.png");

    // The later pages as the member sees them.
    for (const char* page : {"FRMNP5", "FRMNP6", "FRMNP7", "FRMNP71"}) {
        ui::Form& f = *p.app().formByName(page);
        p.app().dispatch([&] { f.show(); });
        ASSERT_TRUE(window->subWindowOf(f)->isVisible()) << page;
        expectCaptionsWholeAndApart(f);
        screenshot((std::string(page) + ".png").c_str());
    }
    FRMNP6& six = p.page6();
    p.app().dispatch([&] { six.show(); });
    six.VScroll1.setValue(5000);
    expectCaptionsWholeAndApart(six);
    screenshot("FRMNP6-item13.png");
}

}  // namespace
}  // namespace newspapertest
