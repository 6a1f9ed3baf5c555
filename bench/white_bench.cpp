// Final Submit of an average White Form return with 500 and 5,000 towns in
// Section II: the PDF copy, the checks, the printable copy, the partial save and the record.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "quiet_dialogs.h"
#include "temp_folder.h"
#include "forms/white/frmavg.h"
#include "forms/white/register.h"
#include "platform/files.h"
#include "ui/application.h"

namespace {

namespace fs = std::filesystem;

using vlmbench::QuietDialogs;

void BM_FinalSubmit(benchmark::State& state) {
    const int townCount = static_cast<int>(state.range(0));
    const std::string root = vlmbench::freshFolder("white-bench");
    // The installation beside this file's folder.
    fs::copy(fs::path(__FILE__).parent_path().parent_path() / "data", root, fs::copy_options::recursive);
    fs::create_directories(root + "/out");
    platform::writeFile(root + "/inputfiles/filepath.txt", root + "/out\r\n");

    {
        QuietDialogs dialogs;
        ui::Application app(root, dialogs);
        forms::registerWhiteForms(app);
        auto& f = dynamic_cast<forms::frmavg&>(*app.formByName("frmavg"));
        f.lblCertNum.setCaption("1001");
        f.txtArrNum.setText("1");
        f.lblTownName.setCaption("Pune");
        f.txtPathToIE.setText("");  // no browser: the form stays open after each submission
        app.dispatch([&] { f.show(); });

        // Section I: the town of publication and its state; the state is broken
        // down into the town of publication and 499 further towns of 100 (4,999 at 5,000 towns).
        f.txtpubdays.setText("26");
        f.txtAvgCircForPubTown.setText("1000");
        f.txtAvgCircForState.setText(std::to_string((townCount - 1) * 100));
        app.dispatch([&] { f.cmdTownOfPubSubmit.fireClick(); });
        app.dispatch([&] { f.cmdSectionII.fireClick(); });
        ui::Grid& towns = f.MSFlexGrid2;
        for (int i = 0; i < townCount; ++i) {
            towns.addItem("");
            const int r = towns.rows() - 2;
            towns.setTextMatrix(r, 0, "Maharashtra");
            towns.setTextMatrix(r, 1, "Pune");
            towns.setTextMatrix(r, 2, i == 0 ? "Pune" : "Town " + std::to_string(i));
            towns.setTextMatrix(r, 3, i == 0 ? "1000" : "100");
        }
        f.MSFlexGrid3.setTextMatrix(1, 3, "0");

        for (auto _ : state) app.dispatch([&] { f.cmdFinalSubmit.fireClick(); });

        const std::string key = "1001July-December 2026Pune";
        if (!fs::exists(root + "/out/" + key + "Avg.htm") || !fs::exists(root + "/out/" + key + "AvgToPrint.pdf"))
            state.SkipWithError("the documents were not written");
        state.counters["towns"] = townCount;
        state.counters["pdf_bytes"] = static_cast<double>(fs::file_size(root + "/out/" + key + "AvgToPrint.pdf"));
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_FinalSubmit)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
