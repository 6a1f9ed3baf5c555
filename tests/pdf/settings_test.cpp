// The writer's state after creation, the unit and page settings, the rejected
// settings and their boxes, the output file, the confirmation and the viewer.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "pdf_test_util.h"

using namespace pdftest;
using ui::Icon;

namespace {

using Settings = PdfTest;

TEST_F(Settings, ANewWriterWorksInCentimetresWithMarginsOfOneAndACellMarginOfThree) {
    qelPDF pdf(app);
    EXPECT_EQ(pdf.PDFGetUnit(), "cm");
    EXPECT_EQ(pdf.PDFGetLeftMargin(), 1);
    EXPECT_EQ(pdf.PDFGetTopMargin(), 1);
    EXPECT_EQ(pdf.PDFGetRightMargin(), 1);
    EXPECT_EQ(pdf.PDFGetBottomMargin(), 1);
    EXPECT_EQ(pdf.PDFGetCellMargin(), 3);
    EXPECT_EQ(pdf.PDFGetX(), 1);
    EXPECT_EQ(pdf.PDFGetY(), 1);
    EXPECT_DOUBLE_EQ(pdf.PDFGetPageWidth(), 595.28);
    EXPECT_DOUBLE_EQ(pdf.PDFGetPageHeight(), 841.89);
    EXPECT_EQ(pdf.PDFGetLineColor(), "0 G");
    EXPECT_EQ(pdf.PDFGetDrawColor(), "0 g");
    EXPECT_EQ(pdf.PDFGetTextColor(), "0 g");
    EXPECT_EQ(pdf.PDFGetAlignement(), "Left");
    EXPECT_FALSE(pdf.PDFGetZoomMode().has_value());
    EXPECT_FALSE(pdf.PDFGetLayoutMode().has_value());
    EXPECT_EQ(pdf.PDFPageNumber(), 0);
    EXPECT_EQ(pdf.PDFNbPage(), -1);
    EXPECT_EQ(pdf.PDFGetFileName(), "");

    // The unit changes k alone: margins and cell margin keep their numbers.
    pdf.PDFSetUnit(0);
    EXPECT_EQ(pdf.PDFGetUnit(), "pt");
    EXPECT_EQ(pdf.PDFGetLeftMargin(), 1);
    EXPECT_EQ(pdf.PDFGetCellMargin(), 3);
    EXPECT_DOUBLE_EQ(pdf.PDFTextHeight(), 0);
    pdf.PDFSetUnit(1);
    EXPECT_EQ(pdf.PDFGetUnit(), "mm");
    pdf.PDFSetUnit(2);
    EXPECT_EQ(pdf.PDFGetUnit(), "cm");
}

TEST_F(Settings, TheCallersSetUpGivesAnA4PortraitPageOfWholePoints) {
    qelPDF pdf(app);
    pdf.PDFFormatPage(0);
    pdf.PDFOrientation(1);
    EXPECT_EQ(pdf.PDFGetPageWidth(), 595);
    EXPECT_EQ(pdf.PDFGetPageHeight(), 842);
    pdf.PDFOrientation(0);
    EXPECT_EQ(pdf.PDFGetPageWidth(), 842);
    EXPECT_EQ(pdf.PDFGetPageHeight(), 595);
    // Landscape swaps what the slot holds: twice gives the portrait proportions back.
    pdf.PDFOrientation(0);
    EXPECT_EQ(pdf.PDFGetPageWidth(), 595);

    const struct {
        int format;
        double w, h;
    } formats[] = {{0, 595, 842}, {1, 842, 1191}, {2, 421, 595}, {3, 612, 792}, {4, 612, 1008}};
    for (const auto& f : formats) {
        pdf.PDFFormatPage(f.format);
        pdf.PDFOrientation(1);
        EXPECT_EQ(pdf.PDFGetPageWidth(), f.w) << f.format;
        EXPECT_EQ(pdf.PDFGetPageHeight(), f.h) << f.format;
    }
    pdf.PDFFormatPage({300.5, 400.25});
    EXPECT_EQ(pdf.PDFGetPageWidth(), 300.5);
    EXPECT_EQ(pdf.PDFGetPageHeight(), 400.25);
    pdf.PDFPageWidth(100.75);
    pdf.PDFPageHeight(200.5);
    EXPECT_EQ(pdf.PDFGetPageWidth(), 100.75);
    EXPECT_EQ(pdf.PDFGetPageHeight(), 200.5);
}

TEST_F(Settings, MarginsAreWholeNumbersRoundedHalfToEven) {
    qelPDF pdf(app);
    pdf.PDFSetMargins(10, 20);
    EXPECT_EQ(pdf.PDFGetLeftMargin(), 10);
    EXPECT_EQ(pdf.PDFGetTopMargin(), 20);
    EXPECT_EQ(pdf.PDFGetRightMargin(), 10);
    EXPECT_EQ(pdf.PDFGetBottomMargin(), 20);
    pdf.PDFSetMargins(5, 6, 7, 8);
    EXPECT_EQ(pdf.PDFGetRightMargin(), 7);
    EXPECT_EQ(pdf.PDFGetBottomMargin(), 8);
    EXPECT_EQ(pdf.PDFGetCellMargin(), 3) << "PDFSetMargins leaves the cell margin";

    pdf.PDFSetLeftMargin(2.5);
    EXPECT_EQ(pdf.PDFGetLeftMargin(), 2);
    pdf.PDFSetLeftMargin(3.5);
    EXPECT_EQ(pdf.PDFGetLeftMargin(), 4);
    pdf.PDFSetRightMargin(7.4);
    EXPECT_EQ(pdf.PDFGetRightMargin(), 7);
    pdf.PDFSetTopMargin(0.6);
    EXPECT_EQ(pdf.PDFGetTopMargin(), 1);
    pdf.PDFSetBottomMargin(12.5);
    EXPECT_EQ(pdf.PDFGetBottomMargin(), 12);
    pdf.PDFSetCellMargin(4.5);
    EXPECT_EQ(pdf.PDFGetCellMargin(), 4);
}

TEST_F(Settings, RejectedSettingsAreReportedAndReplacedByTheirDefault) {
    qelPDF pdf(app);
    const std::string crlf = "\r\n";

    dialogs.expect("Layout incorrect : -1." + crlf + "Layout will be set to simple single page.",
                   "Layout Mode - qelPDF 1.0", Icon::Critical);
    pdf.PDFSetLayoutMode(-1);
    EXPECT_EQ(pdf.PDFGetLayoutMode(), 0);
    pdf.PDFSetLayoutMode(3);
    EXPECT_EQ(pdf.PDFGetLayoutMode(), 3);

    pdf.PDFSetUnit(0);
    dialogs.expect("Incorrect Unit of Measure : 5." + crlf + "Using centimeter ",
                   "Error in measurement unit - qelPDF 1.0", Icon::Critical);
    pdf.PDFSetUnit(5);
    EXPECT_EQ(pdf.PDFGetUnit(), "cm");

    dialogs.expect("Orientation set incorrectly: 2." + crlf + "Orientation set to portrait.",
                   "Error in orientation - qelPDF 1.0", Icon::Critical);
    pdf.PDFOrientation(2);
    EXPECT_EQ(pdf.PDFGetPageWidth(), 595);
    EXPECT_EQ(pdf.PDFGetPageHeight(), 842);

    pdf.PDFFormatPage(1);
    dialogs.expect("Format page set incorrectly : 7." + crlf + "Format page set to A4.", "Format Page - qelPDF 1.0",
                   Icon::Critical);
    pdf.PDFFormatPage(7);
    EXPECT_DOUBLE_EQ(pdf.PDFGetPageWidth(), 595.28);
    EXPECT_DOUBLE_EQ(pdf.PDFGetPageHeight(), 841.89);

    // A value of another kind: shown as its own text, and the consequence has no full stop.
    pdf.PDFFormatPage(2);
    dialogs.expect("Format page set incorrectly : Letter." + crlf + "Format page set to A4", "Format Page - qelPDF 1.0",
                   Icon::Critical);
    pdf.PDFFormatPage("Letter");
    EXPECT_DOUBLE_EQ(pdf.PDFGetPageWidth(), 595.28);
    dialogs.expect("Format page set incorrectly : 2.5." + crlf + "Format page set to A4", "Format Page - qelPDF 1.0",
                   Icon::Critical);
    pdf.PDFFormatPage(2.5);

    for (const auto& b : dialogs.boxes()) EXPECT_EQ(b.buttons, ui::Buttons::OK);
}

TEST_F(Settings, TheFileIsCreatedAtOnceReplacingAnOldOne) {
    writeBytes(tmp / "old.pdf", "old content that is longer than nothing");
    qelPDF pdf(app);
    pdf.PDFFileName(tmp / "old.pdf");
    EXPECT_EQ(pdf.PDFGetFileName(), tmp / "old.pdf");
    EXPECT_EQ(readBytes(tmp / "old.pdf"), "") << "created, emptied, before anything is drawn";
}

TEST_F(Settings, AnEmptyFileNameCreatesNothingAndWritesNothing) {
    qelPDF pdf(app);
    pdf.PDFFileName("");
    EXPECT_EQ(pdf.PDFGetFileName(), "");
    pdf.PDFConfirm(true);  // no announcement of a file that was not written
    pdf.PDFBeginDoc();
    pdf.PDFEndDoc();
    EXPECT_TRUE(dialogs.boxes().empty());
}

TEST_F(Settings, ANameWithoutFolderIsCreatedInTheCurrentFolder) {
    char before[4096];
    ASSERT_NE(::getcwd(before, sizeof before), nullptr);
    ASSERT_EQ(::chdir(tmp.path().c_str()), 0);
    {
        qelPDF pdf(app);
        pdf.PDFFileName("here.pdf");
        pdf.PDFBeginDoc();
        pdf.PDFEndDoc();
    }
    EXPECT_EQ(::chdir(before), 0);
    EXPECT_EQ(qpdfCheck(tmp / "here.pdf"), "");
}

TEST_F(Settings, AFileThatCannotBeCreatedIsReportedAndTheDocumentGoesNowhere) {
    const std::string missing = tmp / "no such folder/out.pdf";
    dialogs.expect("Error: Path not found " + missing, "Error", Icon::Critical);
    auto pdf = std::make_unique<qelPDF>(app);
    pdf->PDFConfirm(true);
    pdf->PDFFileName(missing);
    EXPECT_EQ(pdf->PDFGetFileName(), missing) << "the path is kept all the same";
    pdf->PDFLoadAfm(fontsFolder());
    pdf->PDFBeginDoc();
    pdf->PDFSetFont(0, 10);
    pdf->PDFCell("Lost", 10, 10, 100, 12);
    pdf->PDFEndDoc();  // no "PDF file generated." box
    EXPECT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(tmp / "no such folder"));

    if (::geteuid() != 0) {  // root writes into read-only folders
        ::mkdir((tmp / "locked").c_str(), 0555);
        dialogs.expect("Error: Permission denied " + tmp / "locked/out.pdf", "Error", Icon::Critical);
        qelPDF locked(app);
        locked.PDFFileName(tmp / "locked/out.pdf");
    }
}

TEST_F(Settings, TheConfirmationComesAfterTheFileIsComplete) {
    auto pdf = begin("done.pdf");
    pdf->PDFConfirm(true);
    dialogs.expect("PDF file generated.", "Generated PDF file - qelPDF 1.0", Icon::None);
    finish(*pdf);
    EXPECT_EQ(dialogs.last().buttons, ui::Buttons::OK);
}

// A stand-in viewer on PATH that notes its arguments, one a line.
struct FakeViewer {
    explicit FakeViewer(const TempFolder& tmp) : bin(tmp / "bin"), log(tmp / "viewer.log") {
        std::filesystem::create_directories(bin);
        writeBytes(bin + "/xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + log +
                                          ".part'\nmv '" + log + ".part' '" + log + "'\n");
        ::chmod((bin + "/xdg-open").c_str(), 0755);
        const char* old = std::getenv("PATH");
        oldPath = old ? old : "";
        ::setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
    }
    ~FakeViewer() { ::setenv("PATH", oldPath.c_str(), 1); }
    std::string waitForLog() const {
        for (int i = 0; i < 500 && !std::filesystem::exists(log); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return readBytes(log);
    }
    std::string bin, log, oldPath;
};

TEST_F(Settings, ViewOpensTheFinishedFileWithThePlatformViewerAsOneArgument) {
    FakeViewer viewer(tmp);
    const std::string name = "it's a \"view\" (1).pdf";
    auto pdf = begin(name);
    pdf->PDFView(true);
    finish(*pdf);
    EXPECT_EQ(viewer.waitForLog(), tmp / name + "\n");
}

}  // namespace
