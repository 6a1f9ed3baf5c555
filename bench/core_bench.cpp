// Speed of the form services: column files of master-file size, and the
// partial save and restore of a large form.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "quiet_dialogs.h"
#include "temp_folder.h"
#include "core/clsFileTransaction.h"
#include "ui/application.h"

// Heap bytes in use and their peak, counted by the allocation functions below.
std::atomic<long> heapNow{0}, heapPeak{0};

// Adds the size malloc really gave, not the `n` asked for, because countedFree gets only the
// pointer and has to subtract the same figure.
void* countedAlloc(size_t n) {
    // malloc may return null for zero bytes, which the next line would take for exhausted memory,
    // while operator new must give a non-null pointer even for size 0.
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    // `+=` on an atomic returns the new total, so `now` is exact for this allocation even if other
    // threads allocate at the same time.
    const long now = heapNow += static_cast<long>(malloc_usable_size(p));
    long peak = heapPeak.load();
    // Raises the peak to `now` unless another thread has already stored a higher one. A failed
    // exchange reloads `peak`, so the condition is tested again with the current value.
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void countedFree(void* p) {
    if (!p) return;
    // The size has to be read before the block is freed; afterwards the pointer may no longer be
    // passed to malloc_usable_size.
    heapNow -= static_cast<long>(malloc_usable_size(p));
    std::free(p);
}

// These replace the program's ordinary new and delete, so library code that uses them is counted
// too. They must stay together: a block counted by one side only would make heapNow drift. The
// sized deletes ignore their size, as the count goes by the block itself.
void* operator new(size_t n) { return countedAlloc(n); }
void* operator new[](size_t n) { return countedAlloc(n); }
void operator delete(void* p) noexcept { countedFree(p); }
void operator delete[](void* p) noexcept { countedFree(p); }
void operator delete(void* p, size_t) noexcept { countedFree(p); }
void operator delete[](void* p, size_t) noexcept { countedFree(p); }

namespace {

using vlmbench::QuietDialogs;

// The peak of the heap above what was in use at its start, in MiB, over the iterations.
class PeakHeap {
public:
    // Pulls the global peak down to the present level, so that memory used before the measured
    // stretch does not count. The counters belong to the whole process, so two measurements must
    // not overlap.
    void start() {
        base_ = heapNow.load();
        heapPeak = base_;
    }
    // Keeps the largest rise of the start/stop pairs: a base of 10 MiB and a peak of 26 MiB give
    // 16, and a later rise of 12 leaves it at 16. Memory already freed before stop() still counts,
    // since the peak does not fall.
    void stop() { worst_ = std::max(worst_, heapPeak.load() - base_); }
    double mib() const { return static_cast<double>(worst_) / (1024.0 * 1024.0); }

private:
    long base_ = 0, worst_ = 0;
};

constexpr int kLongFileLines = 1000000;

// A program folder under /tmp, removed at the end.
struct Workspace {
    std::string path;
    QuietDialogs dialogs;
    std::unique_ptr<ui::Application> app;
    std::string columnFile;
    std::string longColumnFile;  // made on first use

    Workspace() {
        path = vlmbench::freshFolder("core_bench");
        app = std::make_unique<ui::Application>(path, dialogs);
        std::filesystem::create_directories(app->inputFolder());
        // A column file of 100,000 lines: the header and 99,999 records.
        columnFile = app->inputFolder() + "AreaDistMstNorth.txt";
        std::ofstream out(columnFile, std::ios::binary);
        out << "State,District,Town\r\n";
        // Starts at 1 because the header is the first of the 100,000 lines. The last record, i =
        // 99,999, reads State 19, District 999, Town 99999.
        for (int i = 1; i < 100000; ++i)
            out << "State " << i / 5000 << ",District " << i / 100 << ",Town " << i << "\r\n";
    }
    // The application goes before its folder is removed. The error_code overload keeps a failed
    // removal from throwing out of the destructor.
    ~Workspace() {
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Built at the first call and shared by the benchmarks until the program exits. They call it ahead
// of their timed loops, so making the files is not measured.
Workspace& workspace() {
    static Workspace w;
    return w;
}

// A column file of 1,000,000 lines of master-file shape: the header and 999,999 records.
const std::string& longColumnFile() {
    auto& w = workspace();
    // An empty path marks the file as not yet made. The stream is local to this block, so the file
    // is flushed and closed before its path is returned.
    if (w.longColumnFile.empty()) {
        w.longColumnFile = w.app->inputFolder() + "AreaDistMstLong.txt";
        std::ofstream out(w.longColumnFile, std::ios::binary);
        out << "State,District,Town\r\n";
        for (int i = 1; i < kLongFileLines; ++i)
            out << "State " << i / 5000 << ",District " << i / 100 << ",Town " << i << "\r\n";
    }
    return w.longColumnFile;
}

// The column reader over the long file, against a plain std::getline loop that
// takes the same field of every line; both report their peak heap in MiB.
void BM_ColumnReader_fillarray(benchmark::State& state) {
    const std::string& path = longColumnFile();
    core::clsFileTransaction files(*workspace().app);
    PeakHeap peak;
    for (auto _ : state) {
        peak.start();
        std::vector<std::string> col = files.fillarray(path, "Town", ",");
        benchmark::DoNotOptimize(col.data());
        peak.stop();
    }
    state.counters["peak_MiB"] = peak.mib();
    state.SetItemsProcessed(state.iterations() * kLongFileLines);
}
BENCHMARK(BM_ColumnReader_fillarray)->Unit(benchmark::kMillisecond);

void BM_ColumnReader_getlineLoop(benchmark::State& state) {
    const std::string& path = longColumnFile();
    PeakHeap peak;
    for (auto _ : state) {
        peak.start();
        std::vector<std::string> col;
        std::ifstream in(path, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            // getline removes only the \n, and the binary stream leaves the \r in place, so it
            // would otherwise end up in the last field.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const size_t a = line.find(',');
            const size_t b = line.find(',', a + 1);
            const size_t c = line.find(',', b + 1);
            // For "State 0,District 0,Town 1" the commas are at 7 and 18 and `c` is npos, so the
            // field runs from 19 to the end: "Town 1". With a fourth column it would stop before
            // the third comma. The header's "Town" is stored as well.
            col.push_back(line.substr(b + 1, c == std::string::npos ? c : c - b - 1));
        }
        benchmark::DoNotOptimize(col.data());
        peak.stop();
    }
    state.counters["peak_MiB"] = peak.mib();
    state.SetItemsProcessed(state.iterations() * kLongFileLines);
}
BENCHMARK(BM_ColumnReader_getlineLoop)->Unit(benchmark::kMillisecond);

void BM_fillarray(benchmark::State& state) {
    auto& w = workspace();
    core::clsFileTransaction files(*w.app);
    for (auto _ : state) benchmark::DoNotOptimize(files.fillarray(w.columnFile, "Town", ","));
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_fillarray)->Unit(benchmark::kMillisecond);

void BM_CompareVals_One_LastRow(benchmark::State& state) {
    auto& w = workspace();
    core::clsFileTransaction files(*w.app);
    // Town 99999 stands only in the file's last line, and both the column name and the value are
    // given in another case than the file has.
    for (auto _ : state) benchmark::DoNotOptimize(files.CompareVals(w.columnFile, "town", "TOWN 99999", "One", ","));
}
BENCHMARK(BM_CompareVals_One_LastRow)->Unit(benchmark::kMillisecond);

void BM_CompareVals_All(benchmark::State& state) {
    auto& w = workspace();
    core::clsFileTransaction files(*w.app);
    // District 42 stands in 100 consecutive records, those with i from 4200 to 4299.
    for (auto _ : state) benchmark::DoNotOptimize(files.CompareVals(w.columnFile, "District", "district 42", "All", ","));
}
BENCHMARK(BM_CompareVals_All)->Unit(benchmark::kMillisecond);

// A form of 300 controls of the saved kinds: 110 labels, 100 text boxes,
// 30 buttons, 10 frames, 5 grids of 10 x 6, 15 combo boxes of 8 items,
// 20 check boxes and 10 date pickers.
class LargeForm : public ui::Form {
public:
    explicit LargeForm(ui::Application& a) : ui::Form(a, "frmLarge") {
        std::vector<ui::ControlSpec> plan;
        auto add = [&](ui::Kind k, const std::string& name, int count, bool array, const std::string& text,
                       const std::string& style = "") {
            // An array's controls share one name and carry the index i; the others get the number
            // in their name, as in grdList0, and the index -1.
            for (int i = 0; i < count; ++i)
                plan.push_back({k, array ? name : name + std::to_string(i), array ? i : -1, "", 0, 0, 1000, 285,
                                text + std::to_string(i), style});
        };
        add(ui::Kind::Frame, "Frame1", 10, true, "Panel ");
        add(ui::Kind::Label, "lblItem", 60, true, "Item ");
        add(ui::Kind::Label, "lblTotal", 50, false, "");
        add(ui::Kind::TextBox, "txtCycle1", 50, true, "");
        add(ui::Kind::TextBox, "txtValue", 50, false, "");
        add(ui::Kind::CommandButton, "cmdGo", 30, false, "&Go ");
        add(ui::Kind::Grid, "grdList", 5, false, "", "rows=10;cols=6");
        add(ui::Kind::ComboBox, "cmbPick", 15, false, "");
        add(ui::Kind::CheckBox, "chkDay", 20, true, "Day ", "value=1");
        add(ui::Kind::DatePicker, "dtpDate", 10, true, "", "value=2024-05-17 10:30:00");
        build(plan);
        for (ui::Control* c : controls()) {
            if (auto* g = dynamic_cast<ui::Grid*>(c))
                for (int r = 0; r < g->rows(); ++r)
                    for (int k = 0; k < g->cols(); ++k) g->setTextMatrix(r, k, std::to_string(r * 100 + k));
            if (auto* cb = dynamic_cast<ui::ComboBox*>(c))
                for (int i = 0; i < 8; ++i) cb->addItem("Choice " + std::to_string(i));
        }
    }
};

void BM_DoPartialSave_300Controls(benchmark::State& state) {
    auto& w = workspace();
    auto& form = w.app->form<LargeForm>();
    const std::string base = w.app->inputFolder() + "C1Jan-Jun 2024Agra" + form.name();
    // `base` is a path prefix, not a file: the set's files add their own endings to it, such as
    // Grids.txt.
    for (auto _ : state) core::clsFileTransaction(*w.app).DoPartialSave(form, base);
}
BENCHMARK(BM_DoPartialSave_300Controls)->Unit(benchmark::kMillisecond);

void BM_RetrievePartialSave_300Controls(benchmark::State& state) {
    auto& w = workspace();
    auto& form = w.app->form<LargeForm>();
    const std::string base = w.app->inputFolder() + "C1Jan-Jun 2024Agra" + form.name();
    // Saves a set first, untimed, so that the restore does not depend on the save benchmark having
    // run.
    core::clsFileTransaction(*w.app).DoPartialSave(form, base);
    for (auto _ : state) core::clsFileTransaction(*w.app).RetrievePartialSave(form, base);
}
BENCHMARK(BM_RetrievePartialSave_300Controls)->Unit(benchmark::kMillisecond);

// A set whose Grids.txt names one grid of the form N times beside N cells
// of it, opened: refused as damaged, in time linear in N.
void BM_RetrievePartialSave_GridNamedNTimes(benchmark::State& state) {
    auto& w = workspace();
    auto& form = w.app->form<LargeForm>();
    const std::string base = w.app->inputFolder() + "C1Jan-Jun 2024Agra" + form.name();
    // Writes a complete set, of which only the two grid files are then overwritten; the block
    // below closes them before the first restore reads them.
    core::clsFileTransaction(*w.app).DoPartialSave(form, base);
    const auto n = static_cast<int>(state.range(0));
    {
        std::ofstream grids(base + "Grids.txt", std::ios::binary), cells(base + "Gridvals.txt", std::ios::binary);
        grids << "GridName=Rows=Cols\r\n";
        cells << "GridName=GridRow=GridCol=GridVal\r\n";
        for (int i = 0; i < n; ++i) {
            grids << "grdList0=10=6\r\n";
            // Row and column stay inside the 10 x 6 grid: i = 13 gives row 3, column 1, value v13.
            // The pairs repeat after 30 lines, so a larger `n` names the same cells again.
            cells << "grdList0=" << i % 10 << "=" << i % 6 << "=v" << i << "\r\n";
        }
        grids << "==\r\n";
    }
    for (auto _ : state) {
        // The ColumnError is the expected outcome and is swallowed; a restore that returns
        // normally marks the run as failed. The time therefore includes throwing and catching.
        try {
            core::clsFileTransaction(*w.app).RetrievePartialSave(form, base);
            state.SkipWithError("the set was not refused");
        } catch (const core::ColumnError&) {
        }
    }
}
// Ten times the lines should take about ten times as long; a ratio near a hundred would point to
// quadratic work.
BENCHMARK(BM_RetrievePartialSave_GridNamedNTimes)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
