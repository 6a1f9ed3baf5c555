// The schemes list opened over an Annexure 2 file of 5,000 schemes, and Save
// Data of one scheme in that file (its line replaced, the working copy and
// the file written again, the page written, the list opened). One Add of each
// annexure list (its Add button, the entry typed, Submit, the list shown
// again) at 10 and at 10,000 entries already in the file (an Add after the
// run's first, which reads the file once), also of the entry page's Submit
// alone, and 1,000 and 10,000 Adds; and the list's own part of an Add alone
// (the list shown after a Submit that appended its record, then its Add) at 10
// and at 10,000. The Submit and the Add at 10,000 again with a mount table of
// 220 mounts, as on a desktop with many (the output folder is checked against
// its mount at every write).
//
// Instruction counts of one Submit or Add, apart from the rest: from the build
// folder, valgrind --tool=callgrind --toggle-collect='*AnnexureReturn::add*'
// --dump-after='ui::Application::dispatch*' bench/annexure_bench
// --benchmark_filter='^BM_Submit/Schemes/10000$' --benchmark_min_time=0
// dumps the run's first Add (which reads the file) as part 2 and the Add
// measured as part 3.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "forms/annexures/annexure_file.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/frmYellow5.h"
#include "forms/annexures/register.h"
#include "platform/file_unit.h"
#include "platform/files.h"
#include "platform/files_faults.h"
#include "annexure_return.h"
#include "installation.h"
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
        root = vlmbench::copyInstallation("annexure-bench", true);
        out = root + "/out";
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
        platform::writeFile(file(), forms::annexures::withRecordsAdded(forms::annexures::recordLines(file(), 96),
                                                                       records));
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

// ---- Add ------------------------------------------------------------------------

void BM_AnnexureAddAt(benchmark::State& state, const annexurebench::AnnexureKind& kind, bool withList) {
    annexurebench::AnnexureReturn r(kind, withList);
    r.fill(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The file as filled, and the first Add of a run into it, which reads it
        // once: the Add measured is one of the Adds that follow.
        platform::copyFile(r.filled(), r.file());
        r.add(++i);
        state.ResumeTiming();
        r.add(++i);
    }
    state.counters["entries"] = static_cast<double>(r.entries());
    state.counters["boxes"] = r.dialogs.boxes;
}

// This process's mount table with 220 more mounts (snaps, sticks, shares).
std::string manyMounts() {
    std::ifstream in("/proc/self/mountinfo", std::ios::binary);
    std::string table((std::istreambuf_iterator<char>(in)), {});
    for (int i = 1; i <= 220; ++i) {
        const std::string n = std::to_string(5000 + i);
        table += n + " 29 7:" + std::to_string(i) + " / /snap/package" + std::to_string(i) + "/" + n +
                 " ro,nodev,relatime shared:" + n + " - squashfs /dev/loop" + std::to_string(i) + " ro\n";
    }
    return table;
}

void BM_AnnexureAddAtManyMounts(benchmark::State& state, const annexurebench::AnnexureKind& kind, bool withList) {
    const platform::faults::ScopedMountTable mounts(manyMounts());
    BM_AnnexureAddAt(state, kind, withList);
}

// state.range(0) Adds into a return without entries, one after the other
// (each waits for its records and page to reach the disk).
void BM_AnnexureAdds(benchmark::State& state, const annexurebench::AnnexureKind& kind) {
    for (auto _ : state) {
        state.PauseTiming();
        annexurebench::AnnexureReturn r(kind);
        state.ResumeTiming();
        for (int i = 1; i <= state.range(0); ++i) r.add(i);
        state.PauseTiming();
        state.counters["entries"] = static_cast<double>(r.entries());
        state.counters["boxes"] = r.dialogs.boxes;
        state.ResumeTiming();
    }
}

// The list's part of an Add: the list shown by the hand-over of a Submit
// whose record was appended to the file where it stands, then the list's Add.
// Each Add adds an entry: a fixed count of them keeps the file near its size.
void BM_AnnexureListAddAt(benchmark::State& state, const annexurebench::AnnexureKind& kind) {
    annexurebench::AnnexureReturn r(kind);
    const int entries = static_cast<int>(state.range(0));
    r.fill(entries);
    r.showList();
    int i = entries;
    for (auto _ : state) r.listAdd(++i);
    state.counters["rows"] = r.list().grid.rows();
}

// ---- the folder's lock ----------------------------------------------------------

struct PageFolder {
    std::string path;
    explicit PageFolder(int pages) {
        path = vlmbench::freshFolder("annexure-lock");
        for (int i = 1; i <= pages; ++i)
            std::ofstream(path + "/sc" + std::to_string(i) + "-1001July-December 2026PunePuneDailyAverage.htm")
                << "page";
    }
    ~PageFolder() { fs::remove_all(path); }
};

void BM_FolderLock(benchmark::State& state) {
    PageFolder folder(static_cast<int>(state.range(0)));
    { platform::FolderLock first(folder.path); }  // swept once, as by the run's first save
    for (auto _ : state) platform::FolderLock lock(folder.path);
}
BENCHMARK(BM_FolderLock)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FolderSweep(benchmark::State& state) {
    PageFolder folder(static_cast<int>(state.range(0)));
    for (auto _ : state) platform::removeLeftovers(folder.path);
}
BENCHMARK(BM_FolderSweep)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

const bool kAddBenchmarks = [] {
    for (const annexurebench::AnnexureKind& k : annexurebench::kAnnexureKinds) {
        benchmark::RegisterBenchmark((std::string("BM_Add/") + k.name).c_str(), BM_AnnexureAddAt, k, true)
            ->Arg(10)
            ->Arg(10000)
            ->Unit(benchmark::kMicrosecond);
        // The entry page's Submit alone: no list page is shown after it.
        benchmark::RegisterBenchmark((std::string("BM_Submit/") + k.name).c_str(), BM_AnnexureAddAt, k, false)
            ->Arg(10)
            ->Arg(10000)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BM_AddManyMounts/") + k.name).c_str(), BM_AnnexureAddAtManyMounts,
                                     k, true)
            ->Arg(10000)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BM_SubmitManyMounts/") + k.name).c_str(),
                                     BM_AnnexureAddAtManyMounts, k, false)
            ->Arg(10000)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BM_Adds/") + k.name).c_str(), BM_AnnexureAdds, k)
            ->Arg(1000)
            ->Arg(10000)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_ListAdd/") + k.name).c_str(), BM_AnnexureListAddAt, k)
            ->Arg(10)
            ->Arg(10000)
            ->Iterations(100)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
