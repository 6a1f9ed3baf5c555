// Save and restore of the newspaper certificate's pages with 2,000 rows in
// their lists: page 3, and page 7-1 (its rows through SaveListViewRows).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/FRMNP3.h"
#include "forms/newspaper/FRMNP71.h"
#include "forms/newspaper/register.h"
#include "quiet_dialogs.h"
#include "ui/application.h"

namespace {

namespace fs = std::filesystem;

using vlmbench::QuietDialogs;

constexpr int kRows = 2000;

// A fresh installation with page 1's header as the launcher hands it over.
struct Installed {
    std::string root;
    QuietDialogs dialogs;
    std::unique_ptr<ui::Application> app;

    Installed() {
        std::string pattern = (fs::temp_directory_path() / "newspaper-bench-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        fs::copy(fs::path(__FILE__).parent_path().parent_path() / "data", root, fs::copy_options::recursive);
        app = std::make_unique<ui::Application>(root, dialogs);
        forms::registerNewspaperForms(*app);
        auto& one = dynamic_cast<forms::FRMNP1&>(*app->formByName("FRMNP1"));
        one.lblCertNum.setCaption("1003");
        one.lblAuditPeriod.setCaption("July-December 2026");
        one.lblEdition.setCaption("Lucknow");
        one.lblPrintingCentre.setCaption("Kanpur");
        one.lblFreq.setCaption("Daily");
        one.lblCirculationSel.setCaption("Average");
    }
    ~Installed() {
        app.reset();
        fs::remove_all(root);
    }
};

struct Filled : Installed {
    forms::FRMNP3* f = nullptr;

    Filled() {
        f = &dynamic_cast<forms::FRMNP3&>(*app->formByName("FRMNP3"));
        // The rows spread over the three lists, as many offers as a large member may list.
        ui::ListView* lists[] = {&f->listview1, &f->ListView2, &f->ListView3};
        for (int i = 0; i < kRows; ++i) lists[i % 3]->addItem(std::to_string(i / 3 + 1), {std::to_string(i), "5"});
        f->txt_single1.setText("100");
    }
};

// Page 7-1 with 2,000 rows of seventeen figures.
struct Filled71 : Installed {
    forms::FRMNP71* f = nullptr;

    Filled71() {
        f = &dynamic_cast<forms::FRMNP71&>(*app->formByName("FRMNP71"));
        std::vector<std::string> cells;
        for (int k = 1; k <= 17; ++k) cells.push_back(std::to_string(k) + ".50");
        for (int i = 0; i < kRows; ++i) f->listview1.addItem(std::to_string(i + 1), cells);
    }
};

void BM_Page3Save2000Rows(benchmark::State& state) {
    Filled s;
    for (auto _ : state) s.app->dispatch([&] { s.f->pb_partial_save.fireClick(); });
    state.counters["boxes"] = s.dialogs.boxes;
}
BENCHMARK(BM_Page3Save2000Rows)->Unit(benchmark::kMillisecond);

void BM_Page3Restore2000Rows(benchmark::State& state) {
    Filled s;
    s.app->dispatch([&] { s.f->pb_partial_save.fireClick(); });
    for (auto _ : state) {
        s.f->ResetPage();
        s.f->partialLoad();
    }
    state.counters["rows"] = s.f->listview1.count() + s.f->ListView2.count() + s.f->ListView3.count();
}
BENCHMARK(BM_Page3Restore2000Rows)->Unit(benchmark::kMillisecond);

void BM_Page71Save2000Rows(benchmark::State& state) {
    Filled71 s;
    for (auto _ : state) s.app->dispatch([&] { benchmark::DoNotOptimize(s.f->SavePage()); });
    state.counters["boxes"] = s.dialogs.boxes;
}
BENCHMARK(BM_Page71Save2000Rows)->Unit(benchmark::kMillisecond);

void BM_Page71Restore2000Rows(benchmark::State& state) {
    Filled71 s;
    s.app->dispatch([&] { s.f->SavePage(); });
    for (auto _ : state) {
        s.f->ResetPage();
        s.f->partialLoad();
    }
    state.counters["rows"] = s.f->listview1.count();
}
BENCHMARK(BM_Page71Restore2000Rows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
