// An annexure list in real widgets shown again after its Add: the table it
// had, the entry submitted drawn as its last row, and its first rows in sight
// as in a list opened afresh.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTableWidget>
#include <fstream>

#include "annexure_test_util.h"
#include "forms/annexures/annexure_file.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/annexure_pages.h"
#include "support/onscreen.h"

namespace annexuretest {
namespace {

class ListOnScreen : public vlmtest::OnScreen {
protected:
    Program p;
    void SetUp() override { openWindow(p.app, 1280, 900); }

    std::string file() const { return p.output("Annexure3" + annexureKey("Daily") + ".txt"); }
    static std::string line(int serial) {
        forms::annexures::Fields f(11);
        f[7] = std::to_string(serial);
        f[8] = "Centre " + std::to_string(serial);
        f[10] = "150";
        return forms::annexures::recordLine(f);
    }
    // The entry page with the header, its record appended, and the hand-over of its Submit.
    void submit(int serial) {
        ui::Form& e = *p.app.formByName("frmYellow6");
        p.writeHeader(e, "Daily");
        std::ofstream(file(), std::ios::binary | std::ios::app) << line(serial);
        p.app.dispatch([&] { forms::annexures::showList(e, "frmAfterYellow6", p.out); });
    }
};

TEST_F(ListOnScreen, TheListShownAgainKeepsItsTableAndDrawsTheNewRow) {
    std::string text;
    for (int i = 1; i <= 60; ++i) text += line(i);
    writeBytes(file(), text);
    ui::Form& e = *p.app.formByName("frmYellow6");
    p.writeHeader(e, "Daily");
    p.show(e);
    submit(61);
    auto& list = dynamic_cast<forms::annexures::AnnexureList&>(ui::testing::loaded(p.app, "frmAfterYellow6"));
    auto* table = qobject_cast<QTableWidget*>(window->widgetOf(list.grid));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 62);
    EXPECT_EQ(table->verticalScrollBar()->value(), 0) << "a list opened afresh shows its first rows";
    QTableWidgetItem* first = table->item(0, 1);

    table->scrollToBottom();
    ASSERT_GT(table->verticalScrollBar()->value(), 0);
    click(list.cmdAddMore);
    EXPECT_FALSE(window->subWindowOf(list)->isVisible());
    submit(62);
    ASSERT_EQ(p.app.loadedForm("frmAfterYellow6"), &list);
    EXPECT_TRUE(window->subWindowOf(list)->isVisible());
    ASSERT_EQ(window->widgetOf(list.grid), table);
    EXPECT_EQ(table->item(0, 1), first) << "the rows shown before are kept, not made again";
    ASSERT_EQ(table->rowCount(), 63);
    EXPECT_EQ(table->item(61, 0)->text(), "62");
    EXPECT_EQ(table->item(61, 1)->text(), "Centre 62");
    EXPECT_EQ(table->item(61, 2)->text(), "150");
    EXPECT_EQ(table->item(62, 0)->text(), "");
    EXPECT_EQ(table->verticalScrollBar()->value(), 0);
    EXPECT_EQ(QApplication::focusWidget(), table);
    screenshot("frmAfterYellow6-again.png");
}

}  // namespace
}  // namespace annexuretest
