// The writer's state after creation, the unit and page settings, the rejected
// settings and their boxes, the output file, the confirmation and the viewer.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "pdf/qelPDF_faults.h"
#include "pdf_test_util.h"
#include "support/smallfs.h"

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

// PDFFormatPage fills in the size and PDFOrientation then changes it in place, so each landscape
// call swaps again: 595 x 842 becomes 842 x 595, and then 595 x 842.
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
    // Format first, orientation second, the order begin uses too. Setting the format anew in each
    // round keeps one size from carrying over into the next.
    for (const auto& f : formats) {
        pdf.PDFFormatPage(f.format);
        pdf.PDFOrientation(1);
        EXPECT_EQ(pdf.PDFGetPageWidth(), f.w) << f.format;
        EXPECT_EQ(pdf.PDFGetPageHeight(), f.h) << f.format;
    }
    // A size given as a pair is kept to the fraction, and so are the values of the two single
    // setters below.
    pdf.PDFFormatPage({300.5, 400.25});
    EXPECT_EQ(pdf.PDFGetPageWidth(), 300.5);
    EXPECT_EQ(pdf.PDFGetPageHeight(), 400.25);
    pdf.PDFPageWidth(100.75);
    pdf.PDFPageHeight(200.5);
    EXPECT_EQ(pdf.PDFGetPageWidth(), 100.75);
    EXPECT_EQ(pdf.PDFGetPageHeight(), 200.5);
}

// A value exactly between two whole numbers goes to the even one, so 2.5 gives 2 but 3.5 gives 4.
// Other values go to the nearest: 7.4 to 7 and 0.6 to 1. Rounding half up would fail here on 2.5,
// 12.5 and 4.5.
TEST_F(Settings, MarginsAreWholeNumbersRoundedHalfToEven) {
    qelPDF pdf(app);
    // With two arguments the right margin repeats the left and the bottom repeats the top.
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

// Each expected box is announced to dialogs before the call that raises it. Where a good value is
// set first, it differs from the fallback, so the check afterwards shows that the fallback was
// applied and not that an old value was left standing.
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
    // No format was chosen yet, so the size going in is 595.28 x 841.89; the portrait fallback
    // still turns it into whole points.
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
    // A fraction counts as a value of another kind, not as a format number out of range, so its
    // message lacks the full stop too.
    pdf.PDFFormatPage(2.5);

    for (const auto& b : dialogs.boxes()) EXPECT_EQ(b.buttons, ui::Buttons::OK);
}

// The names in a folder, hidden ones (temporary files) included.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // directory_iterator gives the names in no set order; sorting makes the result comparable with
    // a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Draws `pages` pages of text, enough to be handed to the system in pieces.
void drawPages(qelPDF& pdf, int pages) {
    // Expects a document already begun with its first page open, so PDFEndPage and PDFNewPage come
    // only from the second page on. The font is set again on each page.
    for (int p = 1; p <= pages; ++p) {
        if (p > 1) {
            pdf.PDFEndPage();
            pdf.PDFNewPage();
        }
        pdf.PDFSetFont(0, 9);
        // Rows stand 12 apart, so the last one starts at 20 + 59 x 12 = 728 and ends at 740, which
        // in points is inside a page 842 high.
        for (int row = 0; row < 60; ++row) pdf.PDFCell("Row " + std::to_string(row), 20, 20 + row * 12, 300, 12);
    }
}

// The new document grows under a second name beside the old file and takes its place only at the
// end. The folder is looked at three times for this: two names and the old bytes during drawing,
// one name after finish, and one name with the finished bytes still in it after an abandoned
// document.
TEST_F(Settings, TheFileIsPutInPlaceWholeAtTheEnd) {
    const std::string earlier = "an earlier copy that stays until the new one is complete";
    writeBytes(tmp / "old.pdf", earlier);
    ::chmod((tmp / "old.pdf").c_str(), 0640);
    auto pdf = begin("old.pdf");
    drawPages(*pdf, 30);
    EXPECT_EQ(readBytes(tmp / "old.pdf"), earlier) << "while the document is being written";
    EXPECT_EQ(namesIn(tmp.path()).size(), 2u) << "the earlier file and the new one beside it";
    const std::string written = finish(*pdf);
    EXPECT_EQ(written.substr(0, 8), "%PDF-1.3");
    EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"old.pdf"}) << "nothing left beside it";
    struct stat st{};
    ASSERT_EQ(::stat((tmp / "old.pdf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the file keeps its permissions";

    // A document left unfinished leaves the file as it was, and nothing beside it.
    { begin("old.pdf")->PDFCell("never finished", 10, 10, 100, 12); }
    // The pointer from begin was a temporary, so that writer was destroyed at the end of its
    // statement without a PDFEndDoc.
    EXPECT_EQ(readBytes(tmp / "old.pdf"), written);
    EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"old.pdf"});
}

// A failure at any step of the file, stood in for: the box, no announcement,
// the earlier file byte for byte, nothing beside it, and PDFEndDoc says so.
TEST_F(Settings, AFileThatFailsAtAnyStepLeavesTheEarlierFileWhole) {
    using qelpdf::FileStep;
    // The field after decides when the fault fires: 0 fails the first call of the step, while 1
    // lets writing go on until at least one byte has been handed over, so that a later piece
    // fails. err is the errno value that the text in box stands for.
    const struct {
        const char* name;
        FileStep step;
        long long after;  // bytes already handed over when the step fails
        int err;
        const char* box;
    } cases[] = {
        {"made", FileStep::Create, 0, ENOSPC, "Error: Disk full "},
        {"first piece", FileStep::Write, 0, EIO, "Error: Device I/O error "},
        {"half-way", FileStep::Write, 1, ENOSPC, "Error: Disk full "},
        {"put in place", FileStep::Finish, 1, EACCES, "Error: Permission denied "},
    };
    const std::string earlier = readBytes(fixturePath("small.pdf"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(tmp / "copy.pdf", earlier);
        long long handedOverBefore = -1;
        // Returning 0 lets the step proceed, another value makes it fail with that errno. The
        // fault lives for one round of the loop and is set up before begin, because naming the
        // file can already fail at the create step.
        qelpdf::ScopedFileFault fault([&](FileStep step, long long soFar) {
            if (step != c.step || soFar < c.after) return 0;
            handedOverBefore = soFar;
            return c.err;
        });
        dialogs.expect(c.box + tmp / "copy.pdf", "Error", Icon::Critical);
        auto pdf = begin("copy.pdf");
        pdf->PDFConfirm(true);
        drawPages(*pdf, 30);
        EXPECT_THROW(pdf->PDFEndDoc(), qelPDF::FileNotWritten);
        // The writer must be gone before the folder is listed, so that a file its destructor left
        // behind would be seen as well.
        pdf.reset();
        if (c.after > 0) {
            EXPECT_GT(handedOverBefore, 0) << "part of the document was written";
        }
        EXPECT_EQ(readBytes(tmp / "copy.pdf"), earlier);
        EXPECT_EQ(namesIn(tmp.path()), std::vector<std::string>{"copy.pdf"});
        EXPECT_EQ(dialogs.boxes().size(), 1u) << "one box, and no \"PDF file generated.\"";
        // Boxes pile up in the fixture, so without this the count of one would fail from the
        // second case on.
        dialogs.clear();
    }
}

// Runs the half-way failure against a disk that is really full instead of an injected error. The
// small disk has to be mounted before the earlier copy is written, since a mount hides what the
// folder held before.
TEST_F(Settings, AFullDiskHalfWayLeavesTheEarlierFileWhole) {
    const std::string folder = tmp / "small disk";
    vlmtest::SmallFileSystem disk(folder, 96);
    if (!disk.available()) GTEST_SKIP() << "needs root to mount a small file system";
    const std::string earlier = readBytes(fixturePath("small.pdf"));
    writeBytes(folder + "/copy.pdf", earlier);
    dialogs.expect("Error: Disk full " + folder + "/copy.pdf", "Error", Icon::Critical);
    auto pdf = begin("small disk/copy.pdf");
    drawPages(*pdf, 200);
    EXPECT_THROW(pdf->PDFEndDoc(), qelPDF::FileNotWritten);
    pdf.reset();
    EXPECT_EQ(readBytes(folder + "/copy.pdf"), earlier);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"copy.pdf"});
}

// An empty name is not treated as a file that failed: PDFEndDoc returns normally here, where the
// tests with a real failure expect FileNotWritten.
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
    // The current folder belongs to the whole process. The inner block ends the writer while tmp
    // is still current, and the old folder is restored before the qpdf check, so that later tests
    // do not run in a folder about to be removed.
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

// The one box comes when the file is named; the drawing calls after it run on without another. The
// caller learns of the loss from PDFEndDoc, which throws.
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
    EXPECT_THROW(pdf->PDFEndDoc(), qelPDF::FileNotWritten);  // and no "PDF file generated." box
    EXPECT_EQ(dialogs.boxes().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(tmp / "no such folder"));

    // A folder where the file goes.
    std::filesystem::create_directory(tmp / "taken.pdf");
    dialogs.expect("Error: Path/File access error " + tmp / "taken.pdf", "Error", Icon::Critical);
    qelPDF taken(app);
    // Naming the file is enough to raise the box; no document is begun here.
    taken.PDFFileName(tmp / "taken.pdf");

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
    // Puts its folder at the front of PATH so that xdg-open resolves to the script. The script
    // writes to a .part file and then renames it, so a reader of log finds either nothing or the
    // full list.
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
    std::string bin, log, oldPath;
};

// The name holds an apostrophe, double quotes, blanks and parentheses, which a shell would act on.
// The script prints one line per argument, so a single line equal to the path proves that the name
// arrived unsplit and unchanged.
TEST_F(Settings, ViewOpensTheFinishedFileWithThePlatformViewerAsOneArgument) {
    FakeViewer viewer(tmp);
    const std::string name = "it's a \"view\" (1).pdf";
    auto pdf = begin(name);
    pdf->PDFView(true);
    finish(*pdf);
    const std::string args = tmp / name + "\n";
    // The viewer is a process of its own and may not have run yet when finish returns, hence the
    // wait.
    EXPECT_EQ(vlmtest::awaitBytes(viewer.log, args), args);
}

}  // namespace
