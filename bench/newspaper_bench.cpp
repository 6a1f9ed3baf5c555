// Save and restore of the newspaper certificate's pages with 2,000 rows in
// their lists: page 3, and page 7-1 (its rows through SaveListViewRows); the
// certificate's PDF copy with 500 rows in every list.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/FRMNP2.h"
#include "forms/newspaper/FRMNP3.h"
#include "forms/newspaper/FRMNP4.h"
#include "forms/newspaper/FRMNP6.h"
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

// The certificate's PDF copy of an average return with 500 rows in every list
// of pages 2 to 7-1; the figure is documents per second.
void BM_CertificatePdf500Rows(benchmark::State& state) {
    Installed s;
    fs::create_directories(s.root + "/out");
    {
        std::ofstream paths(s.root + "/inputfiles/filepath.txt", std::ios::binary);
        paths << s.root << "/out\r\n";
    }
    auto form = [&]<class F>(F*, const char* name) -> F& { return dynamic_cast<F&>(*s.app->formByName(name)); };
    auto& two = form((forms::FRMNP2*)nullptr, "FRMNP2");
    auto& three = form((forms::FRMNP3*)nullptr, "FRMNP3");
    auto& four = form((forms::FRMNP4*)nullptr, "FRMNP4");
    auto& six = form((forms::FRMNP6*)nullptr, "FRMNP6");
    auto& seven1 = form((forms::FRMNP71*)nullptr, "FRMNP71");
    const std::vector<std::string> cells(17, "12.50");
    for (ui::ListView* l : {&two.listview1, &two.ListView2, &three.listview1, &three.ListView2, &three.ListView3,
                            &four.listview1, &four.ListView2, &four.ListView3, &six.listview1, &six.ListView2,
                            &seven1.listview1})
        for (int i = 0; i < 500; ++i) l->addItem(std::to_string(i + 1), cells);
    auto& last = dynamic_cast<forms::FRMNP71&>(*s.app->formByName("FRMNP71"));
    for (auto _ : state) s.app->dispatch([&] { last.createPDF(); });
    state.counters["documents"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["boxes"] = s.dialogs.boxes;
}
BENCHMARK(BM_CertificatePdf500Rows)->Unit(benchmark::kMillisecond);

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
