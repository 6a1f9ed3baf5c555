// The schemes list opened over an Annexure 2 file of 5,000 schemes, and Save
// Data of one scheme in that file (its line replaced, the working copy and
// the file written again, the page written, the list opened). One Add of each
// annexure list (its Add button, the entry typed, Submit, the list shown
// again) at 10 and at 10,000 entries already in the file (an Add after the
// run's first, which reads the file once), also of the entry page's Submit
// alone, and 1,000 and 10,000 Adds.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "forms/annexures/annexure_file.h"
#include "forms/annexures/annexure_list.h"
#include "forms/annexures/frmYellow4.h"
#include "forms/annexures/frmYellow5.h"
#include "forms/annexures/frmYellow6.h"
#include "forms/annexures/register.h"
#include "platform/files.h"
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

// ---- Add ------------------------------------------------------------------------

struct AnnexureKind {
    const char* name;
    int annexure;
    const char* entry;
    const char* list;
    // Types one entry into the page; `i` numbers it.
    std::function<void(ui::Form&, int i)> type;
    // The records of what is typed.
    std::function<std::vector<forms::annexures::Fields>(ui::Form&)> records;
    // Registers the entry page alone.
    void (*registerEntry)(ui::Application&);
};

const AnnexureKind kAnnexureKinds[] = {
    {"Schemes", 2, "frmYellow5", "frmAfterYellow5",
     [](ui::Form& f, int i) {
         auto& p = dynamic_cast<forms::frmYellow5&>(f);
         p.box("txtStartDate").setText("1 July " + std::to_string(i));
         p.box("txtCoverPrice").setText(std::to_string(10 + i % 90));
     },
     [](ui::Form& f) {
         return std::vector<forms::annexures::Fields>{dynamic_cast<forms::frmYellow5&>(f).SchemeRecord()};
     },
     [](ui::Application& a) { a.registerForm<forms::frmYellow5>("frmYellow5"); }},
    {"Statements", 4, "frmYellow4", "frmAfterYellow4",
     [](ui::Form& f, int i) { dynamic_cast<forms::frmYellow4&>(f).txtPubCoverPrice.setText(std::to_string(i % 90)); },
     [](ui::Form& f) {
         return std::vector<forms::annexures::Fields>{
             dynamic_cast<forms::frmYellow4&>(f).ResponsibilityStatementRecord()};
     },
     [](ui::Application& a) { a.registerForm<forms::frmYellow4>("frmYellow4"); }},
    {"Centres", 3, "frmYellow6", "frmAfterYellow6",
     [](ui::Form& f, int i) {
         auto& p = dynamic_cast<forms::frmYellow6&>(f);
         p.txtName(0).setText("Centre " + std::to_string(i));
         p.txtNoOfCopies(0).setText("120");
     },
     [](ui::Form& f) {
         auto& p = dynamic_cast<forms::frmYellow6&>(f);
         return std::vector<forms::annexures::Fields>{p.DistributionCentreRecord(0, p.txtSrNo.text())};
     },
     [](ui::Application& a) { a.registerForm<forms::frmYellow6>("frmYellow6"); }},
};

struct AnnexureReturn {
    const AnnexureKind& kind;
    std::string root, out;
    vlmbench::QuietDialogs dialogs;
    std::unique_ptr<ui::Application> app;
    std::string filled() const { return root + "/filled.txt"; }  // the file as fill() left it

    bool withList = true;  // false: the entry page alone, which its Submit closes

    explicit AnnexureReturn(const AnnexureKind& k, bool list = true) : kind(k), withList(list) {
        root = vlmbench::copyInstallation("annexure-bench", true);
        out = root + "/out";
        app = std::make_unique<ui::Application>(root, dialogs);
        if (withList)
            forms::registerAnnexureForms(*app);
        else
            kind.registerEntry(*app);
        ui::Form& f = entry();
        app->dispatch([&] { f.show(); });
    }
    // The entry page with the return header, as the page before it writes it.
    ui::Form& entry() {
        ui::Form& f = *app->formByName(kind.entry);
        const std::pair<const char*, const char*> header[] = {
            {"lblCertNum", "1001"}, {"lblAuditPeriod", "July-December 2026"}, {"lblEdition", "Pune"},
            {"lblPrintingCentre", "Pune"}, {"lblFreq", "Daily"}, {"lblCirculationSel", "Average"},
            {"lblPubName", "Green Acre Daily"}};
        for (const auto& [name, value] : header) f.control<ui::Label>(name).setCaption(value);
        return f;
    }
    ~AnnexureReturn() {
        app.reset();
        fs::remove_all(root);
    }
    std::string file() const {
        return out + "/Annexure" + std::to_string(kind.annexure) + "1001July-December 2026PunePuneDailyAverage.txt";
    }
    // `entries` in the file, as earlier Submits left them.
    void fill(int entries) {
        ui::Form& f = *app->formByName(kind.entry);
        std::vector<forms::annexures::Fields> records;
        for (int i = 1; i <= entries; ++i) {
            f.control<ui::TextBox>("txtSrNo").setText(std::to_string(i));
            kind.type(f, i);
            for (auto& r : kind.records(f)) records.push_back(std::move(r));
        }
        platform::writeFile(file(), forms::annexures::withRecordsAdded(file(), records));
        platform::copyFile(file(), filled());
    }
    // Submit of the entry page, which shows the list; then the list's Add,
    // which shows the entry page again.
    void add(int i) {
        app->dispatch([&] {
            ui::Form& entry = withList ? *app->formByName(kind.entry) : this->entry();
            kind.type(entry, i);
            entry.control<ui::CommandButton>("cmdSubmit").fireClick();
            if (ui::Form* list = app->loadedForm(kind.list))
                list->control<ui::CommandButton>("cmdAddMore").fireClick();
        });
    }
};

void BM_AnnexureAddAt(benchmark::State& state, const AnnexureKind& kind, bool withList) {
    AnnexureReturn r(kind, withList);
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
    state.counters["entries"] = forms::annexures::lineCount(r.file());
    state.counters["boxes"] = r.dialogs.boxes;
}

// state.range(0) Adds into a return without entries, one after the other
// (each waits for its records and page to reach the disk).
void BM_AnnexureAdds(benchmark::State& state, const AnnexureKind& kind) {
    for (auto _ : state) {
        state.PauseTiming();
        AnnexureReturn r(kind);
        state.ResumeTiming();
        for (int i = 1; i <= state.range(0); ++i) r.add(i);
        state.PauseTiming();
        state.counters["entries"] = forms::annexures::lineCount(r.file());
        state.counters["boxes"] = r.dialogs.boxes;
        state.ResumeTiming();
    }
}

const bool kAddBenchmarks = [] {
    for (const AnnexureKind& k : kAnnexureKinds) {
        benchmark::RegisterBenchmark((std::string("BM_Add/") + k.name).c_str(), BM_AnnexureAddAt, k, true)
            ->Arg(10)
            ->Arg(10000)
            ->Unit(benchmark::kMicrosecond);
        // The entry page's Submit alone: no list page is shown after it.
        benchmark::RegisterBenchmark((std::string("BM_Submit/") + k.name).c_str(), BM_AnnexureAddAt, k, false)
            ->Arg(10)
            ->Arg(10000)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BM_Adds/") + k.name).c_str(), BM_AnnexureAdds, k)
            ->Arg(1000)
            ->Arg(10000)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
