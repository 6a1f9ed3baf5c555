// Submit on page 7-1 of the newspaper certificate, answered Yes, with 1,000
// rows in page 7-1's list and 200 in every other list of pages 2 to 6: the
// page's rows saved, every document of the certificate written, the PDF copy,
// and the hand-over to the closing forms. Only the click is timed; the page
// (which Submit unloads) is filled again between clicks.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "forms/closing/register.h"
#include "forms/newspaper/FRMNP1.h"
#include "forms/newspaper/FRMNP2.h"
#include "forms/newspaper/FRMNP3.h"
#include "forms/newspaper/FRMNP4.h"
#include "forms/newspaper/FRMNP6.h"
#include "forms/newspaper/FRMNP71.h"
#include "forms/newspaper/register.h"
#include "installation.h"
#include "quiet_dialogs.h"
#include "ui/application.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLastPageRows = 1000;
constexpr int kOtherRows = 200;

struct Certificate {
    std::string root;
    vlmbench::QuietDialogs dialogs;
    std::unique_ptr<ui::Application> app;

    Certificate() {
        root = vlmbench::copyInstallation("newspaper-submit-bench", true);
        app = std::make_unique<ui::Application>(root, dialogs);
        forms::registerClosingForms(*app);
        forms::registerNewspaperForms(*app);
        auto& one = form<forms::FRMNP1>("FRMNP1");
        for (auto [label, value] : {std::pair{&one.lblCertNum, "1003"}, {&one.lblAuditPeriod, "July-December 2026"},
                                    {&one.lblEdition, "Lucknow"}, {&one.lbl_pub_form, "Lucknow"},
                                    {&one.lblPrintingCentre, "Kanpur"}, {&one.lblFreq, "Daily"},
                                    {&one.lblCirculationSel, "Average"}, {&one.lblPublicationName6, "Morning Meridian"}})
            label->setCaption(value);
        one.cmbPrinterName.setListIndex(2);
        for (int r = 0; r < 6; ++r) {
            one.txt7[r]->setText("31000");
            one.txt8[r]->setText("31");
        }
        // Each list of pages 2 to 6 with its own number of cells a row.
        auto fill = [](ui::ListView& list, int cells) {
            const std::vector<std::string> row(static_cast<size_t>(cells), "12.50");
            for (int i = 0; i < kOtherRows; ++i) list.addItem(std::to_string(i + 1), row);
        };
        auto& two = form<forms::FRMNP2>("FRMNP2");
        auto& three = form<forms::FRMNP3>("FRMNP3");
        auto& four = form<forms::FRMNP4>("FRMNP4");
        auto& six = form<forms::FRMNP6>("FRMNP6");
        for (ui::ListView* l : {&two.listview1, &two.ListView2, &three.listview1, &three.ListView2, &three.ListView3})
            fill(*l, 2);
        for (ui::ListView* l : {&four.listview1, &four.ListView2, &four.ListView3}) fill(*l, 9);
        fill(six.listview1, 3);
        fill(six.ListView2, 4);
    }
    ~Certificate() {
        app.reset();
        fs::remove_all(root);
    }
    template <class F>
    F& form(const char* name) {
        return dynamic_cast<F&>(*app->formByName(name));
    }
    // Page 7-1 loaded afresh with its rows and shown, as the member leaves page 7 for it.
    forms::FRMNP71& lastPage() {
        auto& last = form<forms::FRMNP71>("FRMNP71");
        std::vector<std::string> cells;
        for (int k = 1; k <= 17; ++k) cells.push_back(std::to_string(k) + ".50");
        for (int i = 0; i < kLastPageRows; ++i) last.listview1.addItem(std::to_string(i + 1), cells);
        app->dispatch([&] { last.show(); });
        return last;
    }
};

void BM_Page71Submit(benchmark::State& state) {
    Certificate c;
    for (auto _ : state) {
        forms::FRMNP71& last = c.lastPage();
        const auto start = std::chrono::steady_clock::now();
        c.app->dispatch([&] { last.pb_submit.fireClick(); });
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (c.app->loadedForm("FRMNP71")) state.SkipWithError("Submit did not complete");
    }
    std::uintmax_t bytes = 0;
    for (const auto& e : fs::directory_iterator(c.root + "/out")) bytes += e.file_size();
    state.counters["output_bytes"] = static_cast<double>(bytes);
    state.counters["boxes"] = c.dialogs.boxes;
}
BENCHMARK(BM_Page71Submit)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
