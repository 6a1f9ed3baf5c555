// The schemes list opened over an Annexure 2 file of 5,000 schemes, and Save
// Data of one scheme in that file (its line replaced, the working copy and
// the file written again, the page written, the list opened).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "forms/annexures/annexure_file.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/frmYellow5.h"
#include "forms/annexures/register.h"
#include "platform/files.h"
#include "quiet_dialogs.h"
#include "ui/application.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSchemes = 5000;

struct Return {
    std::string root, out;
    vlmbench::QuietDialogs dialogs;
    std::unique_ptr<ui::Application> app;

    Return() {
        std::string pattern = (fs::temp_directory_path() / "annexure-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        fs::copy(fs::path(__FILE__).parent_path().parent_path() / "data", root, fs::copy_options::recursive);
        out = root + "/out";
        fs::create_directories(out);
        platform::writeFile(root + "/inputfiles/filepath.txt", out + "\r\n");
        app = std::make_unique<ui::Application>(root, dialogs);
        forms::registerAnnexureForms(*app);
        auto& page = entry();
        std::vector<forms::annexures::Fields> records;
        for (int i = 1; i <= kSchemes; ++i) {
            page.txtSrNo.setText(std::to_string(i));
            page.box("txtStartDate").setText("1 July " + std::to_string(i));
            page.box("txtCoverPrice").setText(std::to_string(10 + i % 90));
            records.push_back(page.SchemeRecord());
        }
        platform::writeFile(file(), forms::annexures::withRecordsAdded(file(), records));
        app->unload(page);
    }
    ~Return() {
        app.reset();
        fs::remove_all(root);
    }
    forms::frmYellow5& entry() {
        auto& f = dynamic_cast<forms::frmYellow5&>(*app->formByName("frmYellow5"));
        const std::pair<const char*, const char*> header[] = {
            {"lblCertNum", "1001"}, {"lblAuditPeriod", "July-December 2026"}, {"lblEdition", "Pune"},
            {"lblPrintingCentre", "Pune"}, {"lblFreq", "Monthly"}, {"lblCirculationSel", "Average"},
            {"lblPubName", "Green Acre Monthly"}};
        for (const auto& [name, value] : header) f.control<ui::Label>(name).setCaption(value);
        return f;
    }
    std::string file() const { return out + "/Annexure21001July-December 2026PunePuneMonthlyAverage.txt"; }
};

void BM_SchemesList5000(benchmark::State& state) {
    Return r;
    r.entry();
    for (auto _ : state) {
        auto& list = dynamic_cast<forms::frmAfterYellow5&>(*r.app->formByName("frmAfterYellow5"));
        benchmark::DoNotOptimize(list.grid.rows());
        r.app->dispatch([&] { r.app->unload(list); });
    }
}
BENCHMARK(BM_SchemesList5000)->Unit(benchmark::kMillisecond);

void BM_SaveDataIn5000(benchmark::State& state) {
    Return r;
    for (auto _ : state) {
        auto& page = r.entry();
        page.txtSrNo.setText("2500");
        page.box("txtCoverPrice").setText("15");
        page.cmdModify.setEnabled(true);
        r.app->dispatch([&] { page.cmdModify.Click(); });
        state.PauseTiming();
        if (ui::Form* list = r.app->loadedForm("frmAfterYellow5")) r.app->dispatch([&] { r.app->unload(*list); });
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveDataIn5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
