// Save and restore of the newspaper certificate's pages with 2,000 rows in
// their lists: page 3, and page 7-1 (its record and rows saved as one unit); the
// certificate's PDF copy with 500 rows in every list; and one Add through the
// button of each kind of list at 10 and at 10,000 rows already there, and
// 10,000 Adds into an empty list.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/FRMNP2.h"
#include "forms/newspaper/FRMNP3.h"
#include "forms/newspaper/FRMNP4.h"
#include "forms/newspaper/FRMNP6.h"
#include "forms/newspaper/FRMNP71.h"
#include "forms/newspaper/register.h"
#include "add_bench.h"
#include "installation.h"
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
        root = vlmbench::copyInstallation("newspaper-bench");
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

// ---- Add ------------------------------------------------------------------------

// One kind of list with its Add: the boxes typed, the button clicked.
struct ListKind {
    const char* name;
    const char* page;
    std::function<void(ui::Form&)> type;  // fills the entry boxes
    ui::CommandButton& (*add)(ui::Form&);
    ui::CommandButton& (*del)(ui::Form&);
    ui::ListView& (*list)(ui::Form&);
};

template <class F>
F& as(ui::Form& f) {
    return dynamic_cast<F&>(f);
}

const ListKind kListKinds[] = {
    {"Page2", "FRMNP2", [](ui::Form& f) {
         as<forms::FRMNP2>(f).txt_10_single1.setText("12");
         as<forms::FRMNP2>(f).txt_10_single2.setText("2.5");
     },
     [](ui::Form& f) -> ui::CommandButton& { return as<forms::FRMNP2>(f).pb_add1; },
     [](ui::Form& f) -> ui::CommandButton& { return as<forms::FRMNP2>(f).pb_delete1; },
     [](ui::Form& f) -> ui::ListView& { return as<forms::FRMNP2>(f).listview1; }},
    {"Page3", "FRMNP3", [](ui::Form& f) {
         as<forms::FRMNP3>(f).txt_single2.setText("12");
         as<forms::FRMNP3>(f).txt_single_trade.setText("2.5");
     },
     [](ui::Form& f) -> ui::CommandButton& { return as<forms::FRMNP3>(f).pb_add1; },
     [](ui::Form& f) -> ui::CommandButton& { return as<forms::FRMNP3>(f).pb_delete1; },
     [](ui::Form& f) -> ui::ListView& { return as<forms::FRMNP3>(f).listview1; }},
    {"Page4", "FRMNP4", [](ui::Form& f) {
         auto& p = as<forms::FRMNP4>(f);
         p.txt_scheme1.setText("Yearly");
         p.txt_cover_price1.setText("10");
         p.txt_sub_rate1.setText("8");
         p.txt_no_copies1.setText("12");
     },
     [](ui::Form& f) -> ui::CommandButton& { return as<forms::FRMNP4>(f).pb_add1; },
     [](ui::Form& f) -> ui::CommandButton& { return as<forms::FRMNP4>(f).pb_delete1; },
     [](ui::Form& f) -> ui::ListView& { return as<forms::FRMNP4>(f).listview1; }},
    {"Page6Combo", "FRMNP6", [](ui::Form& f) {
         auto& p = as<forms::FRMNP6>(f);
         p.txt_12_combo_copy.setText("Weekly");
         p.txt_12_combo_copies.setText("12");
         p.txt_12_combo_coverprice.setText("3");
     },
     [](ui::Form& f) -> ui::CommandButton& { return as<forms::FRMNP6>(f).pb_add1; },
     [](ui::Form& f) -> ui::CommandButton& { return as<forms::FRMNP6>(f).pb_delete1; },
     [](ui::Form& f) -> ui::ListView& { return as<forms::FRMNP6>(f).listview1; }},
    {"Page6CoverPrice", "FRMNP6", [](ui::Form& f) {
         auto& p = as<forms::FRMNP6>(f);
         p.txt_13_coverprice.setText("5");
         p.txtCPPubdays.setText("26");
         p.txt_13_avg.setText("1300");
     },
     [](ui::Form& f) -> ui::CommandButton& { return as<forms::FRMNP6>(f).pb_add2; },
     [](ui::Form& f) -> ui::CommandButton& { return as<forms::FRMNP6>(f).pb_delete2; },
     [](ui::Form& f) -> ui::ListView& { return as<forms::FRMNP6>(f).ListView2; }},
    {"Page71", "FRMNP71", [](ui::Form& f) {
         int k = 0;
         for (ui::TextBox* b : as<forms::FRMNP71>(f).boxes) b->setText(std::to_string(++k) + ".5");
     },
     [](ui::Form& f) -> ui::CommandButton& { return as<forms::FRMNP71>(f).pb_add1; },
     [](ui::Form& f) -> ui::CommandButton& { return as<forms::FRMNP71>(f).pb_delete1; },
     [](ui::Form& f) -> ui::ListView& { return as<forms::FRMNP71>(f).listview1; }},
};

// A page shown with its list, the limits of the other pages set high so that
// no Add warns.
struct ListPage : Installed {
    const ListKind& kind;
    ui::Form& page;

    explicit ListPage(const ListKind& k) : kind(k), page(*app->formByName(k.page)) {
        auto& one = dynamic_cast<forms::FRMNP1&>(*app->formByName("FRMNP1"));
        one.lbl_7_total.setCaption("1000000000000");
        one.lbl_total.setCaption("1000000000000");
        as<forms::FRMNP2>(*app->formByName("FRMNP2")).lbl_10_total_combo.setCaption("1000000000000");
        auto& three = as<forms::FRMNP3>(*app->formByName("FRMNP3"));
        three.lbl_single_total.setCaption("1000000000000");
        app->dispatch([&] { page.show(); });
    }
    void add() {
        app->dispatch([&] {
            kind.type(page);
            kind.add(page).fireClick();
        });
    }
    // Rows put in as a restore puts them, then the totals as Delete leaves them.
    void fill(int rows) {
        ui::ListView& list = kind.list(page);
        add();
        const ui::ListView::Item row = list.item(0);
        for (int i = 1; i < rows; ++i) list.addItem(std::to_string(list.count() + 1), row.subItems);
        app->dispatch([&] { kind.del(page).fireClick(); });  // nothing selected: the totals only
    }
};

// 200 Adds one after the other, from state.range(0) rows on; the time is
// that of one Add on average. (Nothing is undone between them: a pause of
// the timers would cost more than the Add itself.)
void BM_AddAt(benchmark::State& state, const ListKind& kind) {
    ListPage s(kind);
    s.fill(static_cast<int>(state.range(0)));
    for (auto _ : state) s.add();
    state.counters["rows"] = s.kind.list(s.page).count();
    state.counters["boxes"] = s.dialogs.boxes;
}

// 10,000 Adds into an empty list, one after the other.
void BM_TenThousandAdds(benchmark::State& state, const ListKind& kind) {
    for (auto _ : state) {
        state.PauseTiming();
        ListPage s(kind);
        state.ResumeTiming();
        for (int i = 0; i < 10000; ++i) s.add();
        state.PauseTiming();
        state.counters["rows"] = s.kind.list(s.page).count();
        state.counters["boxes"] = s.dialogs.boxes;
        state.ResumeTiming();
    }
}

const bool kAddBenchmarks = addbench::registerAdds(kListKinds, BM_AddAt, BM_TenThousandAdds);

}  // namespace

BENCHMARK_MAIN();
