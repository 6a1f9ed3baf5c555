// The facsimile copies order on the newspaper road: read with page 1's records
// when the launcher opens a certificate, so that another copy taking the input
// folder meanwhile can never leave the road shown with its order closed, and a
// road whose read is turned away shows nothing of the return.
#include "forms/closing/facsimile.h"
#include "support/busyfolder.h"
#include "newspaper_test_util.h"

namespace newspapertest {
namespace {

using forms::facsimile;

const std::string kSunday = "1005" + kPeriod + "KolkataKolkataDailySunday";
// The order keeps the average's key on every circulation.
const std::string kOrderKey = "1005" + kPeriod + "KolkataKolkataDailyAverage";
const std::string kOrder = kOrderKey + "NPtempfacsimile.txt";
const std::string kOrderPdf = "1005" + kPeriod + "KolkataKolkatafacsimileorderYellow.pdf";
const std::string kSavedOrder =
    "\"2026-2$1005$Kolkata$Kolkata$12/01/2027$Eastern Daybreak$3$1$A. Rao$Manager$Daybreak House$Kolkata 700001$"
    "033-2255$033-2256$rao@example.org\"\r\n";

class OrderRead : public ::testing::Test {
protected:
    Program p;

    FRMNP1& open() { return p.openThroughLauncher("1005", "Kolkata", 0, "Sunday"); }
    // Page 1 filled so that its checks pass, and saved.
    void fillAndSave(FRMNP1& one) {
        t::type(one.txt_RNI, "WBBEN/1990/11");
        t::choose(one.cmbPrinterName, "Kapoor Iyer and Co - Pune");
        const int days[6] = {31, 31, 30, 31, 30, 31};
        for (int r = 0; r < 6; ++r) {
            t::type(*one.txt7[r], std::to_string(1000 * days[r]));
            t::type(*one.txt8[r], "4");
        }
        p.dialogs.expect("Data Saved", "prjVLM", Icon::None);
        t::click(one.pb_partial_save);
    }
    facsimile& order() { return dynamic_cast<facsimile&>(*p.app().formByName("facsimile")); }
    // The orders' records and PDF copies in the input and output folders.
    Strings ordersWritten() {
        Strings out;
        for (const std::string& folder : {p.out, p.input("")})
            for (const auto& e : fs::directory_iterator(folder)) {
                const std::string name = e.path().filename().string();
                if (name.find("tempfacsimile.txt") != std::string::npos ||
                    name.find("facsimileorderYellow.pdf") != std::string::npos)
                    out.push_back(name);
            }
        std::sort(out.begin(), out.end());
        return out;
    }
};

// Another copy takes the input folder once this one has read page 1's
// records: the order has been read with them, so the road opens whole, and
// Submit on page 1 shows the order of this certificate, which saves under it.
TEST_F(OrderRead, AFolderTakenAfterPage1sReadLeavesTheOrderWithItsCertificate) {
    writeBytes(p.input(kOrder), kSavedOrder);
    FRMNP1& one = open();
    fillAndSave(one);
    ASSERT_TRUE(one.visible());

    {
        const vlmtest::FoldersTakenAfter taken(1);
        const size_t boxes = p.dialogs.boxes().size();
        open();
        EXPECT_EQ(p.dialogs.boxes().size(), boxes) << p.dialogs.boxes().back().text;
    }
    EXPECT_TRUE(one.visible());
    EXPECT_EQ(one.txt_RNI.text(), "WBBEN/1990/11");
    ASSERT_TRUE(p.app().isLoaded(order()));
    EXPECT_FALSE(order().visible());
    EXPECT_EQ(order().lblCertNum.caption(), "1005");
    EXPECT_EQ(order().repName.text(), "A. Rao");

    p.dialogs.expect(p.out + "/" + kSunday + "NPyellow.htm", "prjVLM", Icon::None);
    p.dialogs.expect("Print file saved as " + p.out + "/" + kSunday + "NPYellow.pdf", "prjVLM", Icon::None);
    t::click(one.wdaySubmit);
    ASSERT_TRUE(p.shown("facsimile"));
    EXPECT_EQ(order().lblCertNum.caption(), "1005");
    EXPECT_EQ(order().lblAuditPeriod.caption(), kPeriod);
    EXPECT_EQ(order().txtDate.text(), "12/01/2027");
    p.dialogs.expect("Print file saved as " + p.out + "/" + kOrderPdf, "prjVLM", Icon::None);
    t::click(order().cmdSave);
    EXPECT_FALSE(p.dialogs.pending());
    EXPECT_EQ(ordersWritten(), (Strings{kOrderKey + "NPtempfacsimile.txt", kOrderPdf}));
    EXPECT_EQ(readBytes(p.input(kOrder)), kSavedOrder);
}

// A read of the road turned away: the box says which folder is busy, and the
// road stops with nothing of the return shown, page 1 included when an earlier
// opening left it on screen, and no order written; the launcher stays. The next
// opening restores everything.
TEST_F(OrderRead, ARoadWhoseReadIsTurnedAwayShowsNothingOfTheReturn) {
    writeBytes(p.input(kOrder), kSavedOrder);
    FRMNP1& one = open();
    fillAndSave(one);
    ASSERT_TRUE(one.visible());
    const Strings before = ordersWritten();

    {
        const vlmtest::FoldersKeptBusy busy;
        p.dialogs.expect(vlmtest::busyBox("Not read", p.app().inputFolder()), "Error", Icon::Critical);
        open();
        EXPECT_FALSE(p.dialogs.pending());
    }
    EXPECT_FALSE(one.visible()) << "page 1 is not left shown";
    EXPECT_FALSE(p.shown("facsimile"));
    EXPECT_TRUE(p.shown("frmForYellow"));
    EXPECT_FALSE(one.unsavedWork());
    EXPECT_EQ(ordersWritten(), before);

    FRMNP1& again = open();
    EXPECT_TRUE(again.visible());
    EXPECT_EQ(again.txt_RNI.text(), "WBBEN/1990/11");
    EXPECT_EQ(order().repName.text(), "A. Rao");
    EXPECT_EQ(order().lblCertNum.caption(), "1005");
}

}  // namespace
}  // namespace newspapertest
