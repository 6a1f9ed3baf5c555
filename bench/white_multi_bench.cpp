// Final Submit of a multiple-days White Form return with all nine circulations
// and 500 towns in Section II: the PDF copy, the checks, the printable copy, the
// partial save and the record.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "quiet_dialogs.h"
#include "temp_folder.h"
#include "forms/white/frmMultiple.h"
#include "forms/white/register.h"
#include "platform/files.h"
#include "ui/application.h"

namespace {

namespace fs = std::filesystem;

using vlmbench::QuietDialogs;

constexpr int kTowns = 500;
constexpr int kCirculations = forms::frmMultiple::kCirculations;

void BM_MultiFinalSubmit500Towns(benchmark::State& state) {
    const std::string root = vlmbench::freshFolder("white-multi-bench");
    // The installation beside this file's folder.
    fs::copy(fs::path(__FILE__).parent_path().parent_path() / "data", root, fs::copy_options::recursive);
    fs::create_directories(root + "/out");
    platform::writeFile(root + "/inputfiles/filepath.txt", root + "/out\r\n");
    const std::string key = "1005July-December 2026Kolkata";

    {
        QuietDialogs dialogs;
        ui::Application app(root, dialogs);
        forms::registerWhiteForms(app);
        auto& f = dynamic_cast<forms::frmMultiple&>(*app.formByName("frmMultiple"));
        using Entry = forms::frmMultiple::Entry;
        f.lblCertNum.setCaption("1005");
        f.txtArrNum.setText("9");
        f.lblTownName.setCaption("Kolkata");
        f.txtPathToIE.setText("");  // no browser: the form stays open after each submission
        app.dispatch([&] { f.show(); });

        // Section I for all nine circulations: the town of publication holds 500
        // a circulation, the rest of the state is 499 further towns of 100 each.
        app.dispatch([&] {
            for (int c = 1; c < kCirculations; ++c) f.chkdays[c]->setValue(1);
            f.cmdSubmitDays.fireClick();
            for (int c = 0; c < kCirculations; ++c) f.box(c, Entry::TownOfPub).setText("500");
            f.cmdTownOfPubSubmit.fireClick();
            for (int c = 0; c < kCirculations; ++c) f.box(c, Entry::PubDays).setText(c < 2 ? "26" : "4");
            f.cmdSubForNumPubDays.fireClick();
            f.cmdSubmitForDates.fireClick();
            for (int c = 0; c < kCirculations; ++c)
                f.box(c, Entry::StateOfPub).setText(std::to_string((kTowns - 1) * 100));
            f.cmdSubForStateOfPub.fireClick();
            f.cmdSectionII.fireClick();
        });

        ui::Grid& towns = f.MSFlexGrid2;
        for (int i = 0; i < kTowns; ++i) {
            towns.addItem("");
            const int r = towns.rows() - 2;
            towns.setTextMatrix(r, 0, "West Bengal");
            towns.setTextMatrix(r, 1, i == 0 ? "Kolkata" : "Howrah");
            towns.setTextMatrix(r, 2, i == 0 ? "Kolkata" : "Town " + std::to_string(i));
            for (int c = 0; c < kCirculations; ++c) towns.setTextMatrix(r, 3 + c, i == 0 ? "500" : "100");
        }
        for (int r = 1; r < f.MSFlexGrid3.rows() - 1; ++r) f.MSFlexGrid3.setTextMatrix(r, 3, "0");

        for (auto _ : state) app.dispatch([&] { f.cmdFinalSubmit.fireClick(); });

        if (!fs::exists(root + "/out/" + key + "Multi.htm") || !fs::exists(root + "/out/" + key + "MultiToPrint.pdf"))
            state.SkipWithError("the documents were not written");
        else
            state.counters["pdf_bytes"] = static_cast<double>(fs::file_size(root + "/out/" + key + "MultiToPrint.pdf"));
        state.counters["towns"] = kTowns;
        state.counters["circulations"] = kCirculations;
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_MultiFinalSubmit500Towns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
