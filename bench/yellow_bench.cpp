// Partial Save and restore of the periodical's certificate with 200 lines in
// each of its seven grids, and the three documents its Submit writes; one Add
// through the button of each grid at 10 and at 10,000 lines already there, and
// 10,000 Adds into an empty grid.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/clsFileTransaction.h"
#include "forms/common/documents.h"
#include "forms/yellow/frmYellow.h"
#include "forms/yellow/register.h"
#include "platform/files.h"
#include "add_bench.h"
#include "installation.h"
#include "quiet_dialogs.h"
#include "ui/application.h"

namespace {

// The periodical form with the header as the launcher hands it over, shown.
forms::frmYellow& shownForm(ui::Application& app) {
    auto& f = dynamic_cast<forms::frmYellow&>(*app.formByName("frmYellow"));
    f.txtForCertNum.setCaption("1001");
    f.txtEdition.setCaption("Pune");
    f.lblPrintingCentre.setCaption("Pune");
    f.lblFreq.setCaption("Monthly");
    f.lblCirculationSel.setCaption("Average");
    app.dispatch([&] { f.show(); });
    return f;
}

namespace fs = std::filesystem;

using vlmbench::QuietDialogs;

constexpr int kLines = 200;

struct Filled {
    std::string root;
    QuietDialogs dialogs;
    std::unique_ptr<ui::Application> app;
    forms::frmYellow* f = nullptr;

    Filled() {
        root = vlmbench::copyInstallation("yellow-bench");
        app = std::make_unique<ui::Application>(root, dialogs);
        forms::registerYellowForms(*app);
        f = &shownForm(*app);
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

// ---- Add ------------------------------------------------------------------------

using Y = forms::frmYellow;

// One grid with its Add: the boxes typed, the button clicked; its Delete.
struct GridKind {
    const char* name;
    std::function<void(Y&)> type;
    ui::CommandButton& (*add)(Y&);
    ui::CommandButton& (*del)(Y&);
    ui::Grid& (*grid)(Y&);
};

const GridKind kGridKinds[] = {
    {"9A", [](Y& f) { f.txtSubThruAgents.setText("12"); f.txtCommision.setText("2.5"); },
     [](Y& f) -> ui::CommandButton& { return f.cmdAdd; }, [](Y& f) -> ui::CommandButton& { return f.cmdDelete; },
     [](Y& f) -> ui::Grid& { return f.MSFlexGrid1; }},
    {"9B", [](Y& f) { f.txtJointSubThruAgents.setText("12"); f.txtJointCommission.setText("2.5"); },
     [](Y& f) -> ui::CommandButton& { return f.cmdJointAdd; },
     [](Y& f) -> ui::CommandButton& { return f.cmdJointDelete; }, [](Y& f) -> ui::Grid& { return f.MSFlexGrid3; }},
    {"9C", [](Y& f) { f.txtInstSubThruAgents.setText("12"); f.txtInstCommission.setText("2.5"); },
     [](Y& f) -> ui::CommandButton& { return f.cmdInstAdd; },
     [](Y& f) -> ui::CommandButton& { return f.cmdInstDelete; }, [](Y& f) -> ui::Grid& { return f.MSFlexGrid6; }},
    {"11A", [](Y& f) { f.txtNumOfAgCopies.setText("12"); f.txtSalesPerc.setText("2.5"); },
     [](Y& f) -> ui::CommandButton& { return f.cmdAddSalesAg; }, [](Y& f) -> ui::CommandButton& { return f.cmdDelAg; },
     [](Y& f) -> ui::Grid& { return f.MSFlexGrid2; }},
    {"10A", [](Y& f) { f.txt10A1.setText("Weekly"); f.txtJointSubAvgCopies.setText("12"); },
     [](Y& f) -> ui::CommandButton& { return f.Command8; }, [](Y& f) -> ui::CommandButton& { return f.Command7; },
     [](Y& f) -> ui::Grid& { return f.MSFlexGrid4; }},
    {"11B", [](Y& f) { f.txtComboCopies.setText("12"); f.txtComboSalesPerc.setText("2.5"); },
     [](Y& f) -> ui::CommandButton& { return f.Command10; }, [](Y& f) -> ui::CommandButton& { return f.Command9; },
     [](Y& f) -> ui::Grid& { return f.MSFlexGrid5; }},
    {"12", [](Y& f) { f.txt12Combo1.setText("Weekly"); f.txt12Combo2.setText("12"); f.txt12Combo3.setText("3"); },
     [](Y& f) -> ui::CommandButton& { return f.Command12; }, [](Y& f) -> ui::CommandButton& { return f.Command11; },
     [](Y& f) -> ui::Grid& { return f.MSFlexGrid12; }},
};

// The certificate shown with empty grids, the period average high enough
// that no Add of 9C passes its limit.
struct Shown {
    std::string root;
    QuietDialogs dialogs;
    std::unique_ptr<ui::Application> app;
    Y* f = nullptr;
    const GridKind& kind;

    explicit Shown(const GridKind& k) : kind(k) {
        root = vlmbench::copyInstallation("yellow-bench");
        app = std::make_unique<ui::Application>(root, dialogs);
        forms::registerYellowForms(*app);
        f = &shownForm(*app);
        f->txtAvgforPeriod.setCaption("1000000000000");
    }
    ~Shown() {
        app.reset();
        fs::remove_all(root);
    }
    void add() {
        app->dispatch([&] {
            kind.type(*f);
            kind.add(*f).fireClick();
        });
    }
    // One line added through the button, the others as a restore puts them in,
    // then the totals as Delete leaves them (the added line deleted again).
    void fill(int lines) {
        ui::Grid& g = kind.grid(*f);
        add();
        std::vector<std::string> line;
        for (int c = 0; c < g.cols(); ++c) line.push_back(g.textMatrix(1, c));
        for (int i = 0; i < lines; ++i) {
            g.setRows(g.rows() + 1);
            for (int c = 0; c < g.cols(); ++c) g.setTextMatrix(g.rows() - 2, c, line[static_cast<size_t>(c)]);
        }
        g.setRow(g.rows() - 2);
        app->dispatch([&] { kind.del(*f).fireClick(); });
    }
};

// 200 Adds one after the other, from state.range(0) lines on; the time is
// that of one Add on average. (Nothing is undone between them: a pause of
// the timers would cost more than the Add itself.)
void BM_AddAt(benchmark::State& state, const GridKind& kind) {
    Shown s(kind);
    s.fill(static_cast<int>(state.range(0)));
    for (auto _ : state) s.add();
    state.counters["lines"] = s.kind.grid(*s.f).rows() - 2;
    state.counters["boxes"] = s.dialogs.boxes;
}

// 10,000 Adds into an empty grid, one after the other.
void BM_TenThousandAdds(benchmark::State& state, const GridKind& kind) {
    for (auto _ : state) {
        state.PauseTiming();
        Shown s(kind);
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i) s.add();
        state.PauseTiming();
        state.counters["lines"] = s.kind.grid(*s.f).rows() - 2;
        state.counters["boxes"] = s.dialogs.boxes;
        state.ResumeTiming();
    }
}

const bool kAddBenchmarks = addbench::registerAdds(kGridKinds, BM_AddAt, BM_TenThousandAdds);

}  // namespace

BENCHMARK_MAIN();
