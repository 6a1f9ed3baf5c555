// The facsimile copies order form in real widgets on the offscreen platform:
// the order typed into the widgets and saved with the mouse, the captions of
// the layout whole and apart, and a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <QTableWidget>

#include "closing_test_util.h"
#include "forms/closing/facsimile.h"
#include "forms/closing/frmYellow2.h"
#include "forms/closing/frmYellow3.h"
#include "support/onscreen.h"

namespace closingtest {
namespace {

// The window is opened at 1280 by 900 on the application of `p` before each test body runs, so
// every form a test shows gets real widgets. A test that needs more room resizes the window
// itself.
class FacsimileOnScreen : public vlmtest::OnScreen {
protected:
    Program p;

    void SetUp() override { openWindow(p.app, 1280, 900); }
};

TEST_F(FacsimileOnScreen, AnOrderTypedAndSavedInRealWidgets) {
    // The launcher writes the return header into the order form; the names of the PDF and of the
    // record checked below are built from that header.
    p.openThroughLauncher();
    auto& f = p.form<forms::facsimile>("facsimile");
    p.show(f);
    QMdiSubWindow* sub = window->subWindowOf(f);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());

    // The order sentence shows only its beginning, as on the paper form.
    expectCaptionsWholeAndApart(f, {}, {"Label7"});

    // Date, name, first address line and email are the entries Save insists on. The designation is
    // left empty on purpose, for the record check below.
    type(f.txtDate, "12/01/2027");
    type(f.yCop, "2");
    type(f.repName, "A. Rao");
    type(f.repAddr1, "7 Model Colony");
    type(f.email, "rao@example.org");
    screenshot("facsimile.png");

    const std::string pdf = p.output("1001" + kPeriod + "PunePunefacsimileorderYellow.pdf");
    // The box has to be scripted before the click, because Save raises it while the click is still
    // being handled.
    p.dialogs.expect("Print file saved as " + pdf, "prjVLM", Icon::None);
    QWidget* save = window->widgetOf(f.cmdSave);
    // A Qt mouse event at the middle of the button, so the press travels through the widget and
    // not straight to the form's control.
    QTest::mouseClick(save, Qt::LeftButton, {}, QPoint(save->width() / 2, save->height() / 2));
    EXPECT_TRUE(fs::exists(pdf));
    // The empty field between the name and the address is the designation nobody typed: an empty
    // box still keeps its place in the record.
    EXPECT_NE(readBytes(p.input(kKey + "NPtempfacsimile.txt")).find("$A. Rao$$7 Model Colony$"), std::string::npos);
    EXPECT_TRUE(p.shown("frmYellow5"));
}

TEST_F(FacsimileOnScreen, TheAuditorsCertificateAndTheAnnexureLaidOut) {
    auto& auditor = p.form<forms::frmYellow2>("frmYellow2");
    p.writeHeader(auditor);
    p.show(auditor);
    expectCaptionsWholeAndApart(auditor);
    screenshot("frmYellow2.png");
    auditor.Command2.Click();
    auditor.Command2.Click();
    auditor.Command2.Click();
    auditor.Command2.Click();
    auditor.Command2.Click();
    auditor.Command2.Click();
    screenshot("frmYellow2-scrolled.png");

    auto& annexure = p.form<forms::frmYellow3>("frmYellow3");
    p.writeHeader(annexure);
    p.show(annexure);
    expectCaptionsWholeAndApart(annexure);
    screenshot("frmYellow3.png");
}

TEST_F(FacsimileOnScreen, ThePressGridShowsEveryEntryWholeUnderItsHeadings) {
    window->resize(1600, 1000);
    auto& f = p.form<forms::frmYellow3>("frmYellow3");
    p.writeHeader(f);
    p.show(f);
    const char* presses[][5] = {{"Shree Offset Printers", "12 Press Lane", "MIDC Bhosari", "020-27121111", "020-27122222"},
                                {"R&R Printers", "Plot 4", "Pune", "020-2222", "020-3333"}};
    for (const auto& press : presses) {
        type(f.txtName, press[0]);
        type(f.txtAddress1, press[1]);
        type(f.txtAddress2, press[2]);
        type(f.txtTelephone, press[3]);
        type(f.txtFax, press[4]);
        click(f.cmdAdd);
    }
    ASSERT_EQ(f.MSFlexGrid1.rows(), 5);
    auto* table = qobject_cast<QTableWidget*>(window->widgetOf(f.MSFlexGrid1));
    ASSERT_NE(table, nullptr);
    // Pending events are worked off first, since the column widths measured below may still change
    // until the layout has settled.
    vlmtest::settle();
    const QStringList headings{"Press Name", "Address", " ", "Telephone", "Fax"};
    int width = 0;
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(table->horizontalHeaderItem(c)->text(), headings[c]);
        width += table->columnWidth(c);
        // Each cell's text needs its drawn width plus 4 pixels. item() gives null for a cell
        // without an item, so blank cells must have one too.
        for (int r = 0; r < table->rowCount(); ++r)
            EXPECT_LE(table->fontMetrics().horizontalAdvance(table->item(r, c)->text()) + 4, table->columnWidth(c))
                << "row " << r << " column " << c;
    }
    // Together the two bounds keep the columns within 90 to 100 percent of the visible width: for
    // a viewport of 1000 pixels, a sum from 900 to 1000 passes.
    EXPECT_LE(width, table->viewport()->width());
    EXPECT_GE(width, table->viewport()->width() * 9 / 10) << "the columns share the grid's width";
    screenshot("frmYellow3-press-grid.png");
}

}  // namespace
}  // namespace closingtest
