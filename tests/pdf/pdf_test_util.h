#pragma once
// What the tests of the PDF writer share: a fresh program folder, an
// application answering from a script, a fixed clock, the installed font
// metric files, the real PDF tools, and a reader for the written files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "pdf/qelPDF.h"
#include "support/othercopy.h"
#include "support/pdftools.h"
#include "support/testsupport.h"
#include "platform/clock.h"
#include "platform/programs.h"
#include "ui/application.h"
#include "ui/testing/testing.h"

namespace pdftest {

// A fresh folder for one test, removed with everything in it afterwards.
struct TempFolder : vlmtest::TempFolder {
    TempFolder() : vlmtest::TempFolder("pdf") {}
};

using vlmtest::readBytes;
using vlmtest::writeBytes;

inline std::string fixturePath(const std::string& name) { return std::string(VLM_FIXTURES_DIR) + "/pdf/" + name; }
// The installation's font metric files.
inline std::string fontsFolder() { return std::string(VLM_SOURCE_DIR) + "/data/Fonts"; }

using vlmtest::qpdfCheck;

// The text pdftotext gets back from the file (layout kept).
inline std::string pdfText(const std::string& pdf, const std::string& txt) {
    const platform::RunResult r = platform::runAndWait({"pdftotext", "-layout", pdf, txt});
    EXPECT_TRUE(r.started && r.exitStatus == 0) << r.error << r.standardError;
    return readBytes(txt);
}

// A page rendered at 72 dpi (one pixel per point), as RGB bytes.
struct Raster {
    int width = 0, height = 0;
    std::string rgb;
    struct Pixel {
        int r, g, b;
    };
    Pixel at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return {static_cast<unsigned char>(rgb[i]), static_cast<unsigned char>(rgb[i + 1]),
                static_cast<unsigned char>(rgb[i + 2])};
    }
};

inline Raster render(const std::string& pdf, const std::string& prefix, int page = 1) {
    const std::string p = std::to_string(page);
    const platform::RunResult r =
        platform::runAndWait({"pdftoppm", "-r", "72", "-f", p, "-l", p, "-singlefile", pdf, prefix});
    EXPECT_TRUE(r.started && r.exitStatus == 0) << r.error << r.standardError;
    const std::string ppm = readBytes(prefix + ".ppm");
    Raster out;
    // P6 <w> <h> 255 <bytes>
    size_t pos = 0;
    auto token = [&]() {
        while (pos < ppm.size() && std::isspace(static_cast<unsigned char>(ppm[pos]))) ++pos;
        const size_t start = pos;
        while (pos < ppm.size() && !std::isspace(static_cast<unsigned char>(ppm[pos]))) ++pos;
        return ppm.substr(start, pos - start);
    };
    if (token() != "P6") return out;
    out.width = std::stoi(token());
    out.height = std::stoi(token());
    token();
    ++pos;
    out.rgb = ppm.substr(pos);
    return out;
}

// ---- reading the written file ------------------------------------------------

// The bytes of object n as the cross-reference table points at it: from its
// offset to the end of its "endobj" line.
std::string objectAt(const std::string& pdf, int n);
// The content stream of page p (object 2p), checked against its length object.
std::string pageContent(const std::string& pdf, int page);
// The lines of a text cut at CR LF (a last empty piece is dropped).
std::vector<std::string> lines(const std::string& text);
// The lines of `content` between the first line `from` and the next line `to`, both left out.
std::vector<std::string> between(const std::string& content, const std::string& from, const std::string& to);
// Checks the cross-reference table: every entry points at "<n> 0 obj", startxref at "xref".
void expectSoundXref(const std::string& pdf);

// ---- the test frame ---------------------------------------------------------

struct PdfTest : ::testing::Test {
    TempFolder tmp;
    vlmtest::ProbedDialogs dialogs;  // a probe may run at a box
    ui::Application app{tmp.path(), dialogs};
    platform::FixedClock clock{platform::DateTime{2024, 3, 5, 14, 7, 9}};
    platform::ScopedClock scopedClock{clock};

    // A writer set up as every caller of the system sets it up, its document begun.
    std::unique_ptr<qelPDF> begin(const std::string& name = "out.pdf") {
        auto pdf = std::make_unique<qelPDF>(app);
        pdf->PDFTitle("Test Document");
        pdf->PDFFileName(tmp / name);
        pdf->PDFLoadAfm(fontsFolder());
        pdf->PDFSetLayoutMode(3);
        pdf->PDFFormatPage(0);
        pdf->PDFOrientation(1);
        pdf->PDFSetUnit(0);
        pdf->PDFBeginDoc();
        return pdf;
    }
    // Ends the document, checks it with qpdf and returns its bytes.
    std::string finish(qelPDF& pdf) {
        pdf.PDFEndDoc();
        const std::string path = pdf.PDFGetFileName();
        EXPECT_EQ(qpdfCheck(path), "");
        expectSoundXref(readBytes(path));
        return readBytes(path);
    }
    // The content of page 1 of a document whose page 1 `draw` draws.
    template <class F>
    std::string drawn(F draw) {
        auto pdf = begin("drawn.pdf");
        draw(*pdf);
        return pageContent(finish(*pdf), 1);
    }
};

}  // namespace pdftest
