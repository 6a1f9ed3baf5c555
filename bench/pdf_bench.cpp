// The PDF writer against libharu: the same A4 documents of 100 and 10,000
// pages, each page with 60 text cells (30 rows of a label and a figure) and 20
// rule lines, written to a file by each library in turn. The figures are pages
// per second of processor time ("pages/s") and of wall-clock time ("wall
// pages/s"; the project's writer waits for its file to reach the disk before
// it puts it in place, libharu does not); "bytes" is the size of the file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "pdf/qelPDF.h"
#include "quiet_dialogs.h"
#include "temp_folder.h"
#include "ui/application.h"
#include "ui/dialogs.h"

#ifdef VLM_HAVE_HPDF
#include <hpdf.h>
#endif

namespace {

using vlmbench::QuietDialogs;

// The installation's font metric files, beside this source's folder.
std::string fontsFolder() {
    const std::string here = __FILE__;
    return here.substr(0, here.rfind('/')) + "/../data/Fonts";
}

constexpr int kRows = 30, kRules = 20;
constexpr double kLeft = 15, kLabelWidth = 380, kFigureX = 400, kCellHeight = 12;

std::string label(int row) { return "Town of distribution number " + std::to_string(row + 1) + " (district total)"; }
double rowY(int row) { return 40 + row * 25; }
double ruleY(int rule) { return 53 + rule * 37.5; }
long figure(int page, int row) { return static_cast<long>(page) * 104729 + row * 7919; }

void writeOurs(ui::Application& app, const std::string& file, int pages) {
    qelPDF pdf(app);
    pdf.PDFTitle("Benchmark Document");
    pdf.PDFFileName(file);
    pdf.PDFLoadAfm(fontsFolder());
    pdf.PDFSetLayoutMode(3);
    pdf.PDFFormatPage(0);
    pdf.PDFOrientation(1);
    pdf.PDFSetUnit(0);
    pdf.PDFBeginDoc();
    const double width = pdf.PDFGetPageWidth();
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) {
            pdf.PDFEndPage();
            pdf.PDFNewPage();
        }
        pdf.PDFSetFont(0, 9, 0);
        pdf.PDFSetTextColor(0);
        for (int row = 0; row < kRows; ++row) {
            pdf.PDFSetAlignement(1);
            pdf.PDFCell(label(row), kLeft, rowY(row), kLabelWidth, kCellHeight);
            pdf.PDFSetAlignement(2);
            pdf.PDFCell(pdf.dispNumVal(std::to_string(figure(page, row))), kFigureX, rowY(row),
                        width - kFigureX - kLeft, kCellHeight);
        }
        for (int rule = 0; rule < kRules; ++rule) pdf.PDFDrawLine(kLeft, ruleY(rule), width - kLeft, ruleY(rule));
    }
    pdf.PDFEndDoc();
}

#ifdef VLM_HAVE_HPDF
void haruError(HPDF_STATUS error, HPDF_STATUS detail, void*) {
    throw std::runtime_error("libharu error " + std::to_string(error) + "/" + std::to_string(detail));
}

// The same page with libharu: the same texts, fonts, colours, line width and
// positions (right-aligned figures measured with the font), no compression.
void writeHaru(const std::string& file, int pages) {
    HPDF_Doc doc = HPDF_New(haruError, nullptr);
    HPDF_SetCompressionMode(doc, HPDF_COMP_NONE);
    HPDF_SetInfoAttr(doc, HPDF_INFO_TITLE, "Benchmark Document");
    HPDF_Font font = HPDF_GetFont(doc, "Helvetica", "WinAnsiEncoding");
    char number[32];
    for (int page = 1; page <= pages; ++page) {
        HPDF_Page p = HPDF_AddPage(doc);
        HPDF_Page_SetWidth(p, 595);
        HPDF_Page_SetHeight(p, 842);
        const double width = 595, height = 842;
        for (int row = 0; row < kRows; ++row) {
            const double baseline = height - (rowY(row) + kCellHeight / 2 + 0.3 * 9);
            HPDF_Page_SetLineWidth(p, 0.57);
            HPDF_Page_SetRGBFill(p, 0, 0, 0);
            HPDF_Page_BeginText(p);
            HPDF_Page_SetFontAndSize(p, font, 9);
            HPDF_Page_TextOut(p, kLeft + 3, baseline, label(row).c_str());
            HPDF_Page_EndText(p);
            std::snprintf(number, sizeof number, "%ld", figure(page, row));
            const double w = HPDF_Page_TextWidth(p, number);
            HPDF_Page_BeginText(p);
            HPDF_Page_SetFontAndSize(p, font, 9);
            HPDF_Page_TextOut(p, width - kLeft - 3 - w, baseline, number);
            HPDF_Page_EndText(p);
        }
        for (int rule = 0; rule < kRules; ++rule) {
            HPDF_Page_SetLineWidth(p, 0.57);
            HPDF_Page_MoveTo(p, kLeft, height - ruleY(rule));
            HPDF_Page_LineTo(p, width - kLeft, height - ruleY(rule));
            HPDF_Page_Stroke(p);
        }
    }
    HPDF_SaveToFile(doc, file.c_str());
    HPDF_Free(doc);
}
#endif

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A fresh folder for the files of one benchmark, removed afterwards.
struct Folder {
    Folder() {
        path = vlmbench::freshFolder("pdf_bench");
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::string path;
};

// The counters; with PDF_BENCH_KEEP=PREFIX the file is kept as PREFIX.<name>.<pages>.pdf.
void report(benchmark::State& state, int pages, double wallSeconds, const std::string& file, const std::string& name) {
    state.counters["pages/s"] = benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["wall pages/s"] = double(pages) * state.iterations() / wallSeconds;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    if (const char* keep = std::getenv("PDF_BENCH_KEEP"))
        std::filesystem::copy_file(file, std::string(keep) + "." + name + "." + std::to_string(pages) + ".pdf",
                                   std::filesystem::copy_options::overwrite_existing);
}

void BM_Ours(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    QuietDialogs dialogs;
    Folder folder;
    ui::Application app(folder.path, dialogs);
    const std::string file = folder.path + "/ours.pdf";
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) writeOurs(app, file, pages);
    report(state, pages, secondsSince(start), file, "ours");
}
BENCHMARK(BM_Ours)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2);

#ifdef VLM_HAVE_HPDF
void BM_Libharu(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    Folder folder;
    const std::string file = folder.path + "/haru.pdf";
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) writeHaru(file, pages);
    report(state, pages, secondsSince(start), file, "libharu");
}
BENCHMARK(BM_Libharu)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2);
#endif

}  // namespace

BENCHMARK_MAIN();
