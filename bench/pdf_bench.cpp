// The PDF writer: a document of 100 A4 pages, each with 60 text cells and 20
// rule lines, written to a file as the certificates' writers do it.
// The figure is pages per second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "quiet_dialogs.h"
#include "pdf/qelPDF.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace {

using vlmbench::QuietDialogs;

// The installation's font metric files, beside this source's folder.
std::string fontsFolder() {
    const std::string here = __FILE__;
    return here.substr(0, here.rfind('/')) + "/../data/Fonts";
}

constexpr int kPages = 100;

void writeDocument(ui::Application& app, const std::string& file) {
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
    for (int page = 1; page <= kPages; ++page) {
        if (page > 1) {
            pdf.PDFEndPage();
            pdf.PDFNewPage();
        }
        pdf.PDFSetFont(0, 9, 0);
        pdf.PDFSetTextColor(0);
        // 30 rows of a label and a figure.
        for (int row = 0; row < 30; ++row) {
            const double y = 40 + row * 25;
            pdf.PDFSetAlignement(1);
            pdf.PDFCell("Town of distribution number " + std::to_string(row + 1) + " (district total)", 15, y, 380, 12);
            pdf.PDFSetAlignement(2);
            pdf.PDFCell(pdf.dispNumVal(std::to_string(page * 104729 + row * 7919)), 400, y, width - 415, 12);
        }
        for (int rule = 0; rule < 20; ++rule) {
            const double y = 53 + rule * 37.5;
            pdf.PDFDrawLine(15, y, width - 15, y);
        }
    }
    pdf.PDFEndDoc();
}

void BM_HundredPageDocument(benchmark::State& state) {
    QuietDialogs dialogs;
    std::string pattern = (std::filesystem::temp_directory_path() / "pdf_bench-XXXXXX").string();
    const std::string folder = ::mkdtemp(pattern.data());
    ui::Application app(folder, dialogs);
    const std::string file = folder + "/bench.pdf";
    for (auto _ : state) writeDocument(app, file);
    state.counters["pages/s"] = benchmark::Counter(double(kPages) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    if (const char* keep = std::getenv("PDF_BENCH_KEEP")) std::filesystem::copy_file(file, keep,
                                                                                       std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HundredPageDocument)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
