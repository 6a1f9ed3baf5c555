// Partial Save and restore of the periodical's certificate with 200 lines in
// each of its seven grids, and the three documents its Submit writes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/clsFileTransaction.h"
#include "forms/common/documents.h"
#include "forms/yellow/frmYellow.h"
#include "forms/yellow/register.h"
#include "platform/files.h"
#include "quiet_dialogs.h"
#include "ui/application.h"

namespace {

namespace fs = std::filesystem;

using vlmbench::QuietDialogs;

constexpr int kLines = 200;

struct Filled {
    std::string root;
    QuietDialogs dialogs;
    std::unique_ptr<ui::Application> app;
    forms::frmYellow* f = nullptr;

    Filled() {
        std::string pattern = (fs::temp_directory_path() / "yellow-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        fs::copy(fs::path(__FILE__).parent_path().parent_path() / "data", root, fs::copy_options::recursive);
        app = std::make_unique<ui::Application>(root, dialogs);
        forms::registerYellowForms(*app);
        f = &dynamic_cast<forms::frmYellow&>(*app->formByName("frmYellow"));
        // The header as the launcher hands it over.
        f->txtForCertNum.setCaption("1001");
        f->txtEdition.setCaption("Pune");
        f->lblPrintingCentre.setCaption("Pune");
        f->lblFreq.setCaption("Monthly");
        f->lblCirculationSel.setCaption("Average");
        app->dispatch([&] { f->show(); });
        for (ui::Grid* g : {&f->MSFlexGrid1, &f->MSFlexGrid2, &f->MSFlexGrid3, &f->MSFlexGrid4, &f->MSFlexGrid5,
                            &f->MSFlexGrid6, &f->MSFlexGrid12}) {
            for (int i = 0; i < kLines; ++i) {
                g->setRows(g->rows() + 1);
                for (int c = 0; c < g->cols(); ++c) g->setTextMatrix(g->rows() - 2, c, std::to_string(i + c));
            }
        }
    }
    ~Filled() {
        app.reset();
        fs::remove_all(root);
    }
};

void BM_PartialSave200LinesPerGrid(benchmark::State& state) {
    Filled s;
    for (auto _ : state) s.app->dispatch([&] { s.f->cmdPartialSave.fireClick(); });
    state.counters["boxes"] = s.dialogs.boxes;
}
BENCHMARK(BM_PartialSave200LinesPerGrid)->Unit(benchmark::kMillisecond);

void BM_Restore200LinesPerGrid(benchmark::State& state) {
    Filled s;
    s.app->dispatch([&] { s.f->cmdPartialSave.fireClick(); });
    const std::string base = s.f->PartialSaveBase();
    for (auto _ : state) core::clsFileTransaction(*s.app).RetrievePartialSave(*s.f, base);
}
BENCHMARK(BM_Restore200LinesPerGrid)->Unit(benchmark::kMillisecond);

// What Submit writes once its checks have passed: the record for the
// organisation and the printable certificate, built and written whole, and the
// PDF copy.
void BM_SubmitDocuments200LinesPerGrid(benchmark::State& state) {
    Filled s;
    const std::string out = s.root + "/out";
    fs::create_directories(out);
    const std::string base = out + "/" + s.f->FileKey() + "frmYellow";
    for (auto _ : state) {
        forms::common::writeDocument(*s.app, base + "YellowToPrint.htm", s.f->printableCertificate());
        forms::common::writeDocument(*s.app, base + "yellow.htm", s.f->recordForOrganisation("2026-2", "AU1002#F"));
        s.f->createPDF(out);
    }
    state.counters["pdf_bytes"] = static_cast<double>(fs::file_size(base + "YellowToPrint.pdf"));
}
BENCHMARK(BM_SubmitDocuments200LinesPerGrid)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
