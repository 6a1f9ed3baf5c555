// The certificate dialog's lookup in a member list of 50,000 certificates, and
// the town search over 200,000 and 2,000,000 towns.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quiet_dialogs.h"
#include "temp_folder.h"
#include "platform/files.h"
#include "platform/password.h"
#include "shell/frmAcceptVals.h"
#include "shell/frmSearch.h"
#include "shell/register.h"
#include "ui/application.h"
#include "ui/input.h"

namespace {

namespace fs = std::filesystem;

using vlmbench::QuietDialogs;

constexpr int kMembers = 50000;
constexpr int kTownsPerZone = 40000;  // five zones: 200,000 towns

std::string certNo(int i) { return std::string("C").append(std::to_string(100000 + i)); }

// The area masters of the five zones: "Town<zone><i><copy>" in districts of 50
// towns and states of 500. A larger master repeats the names of the 200,000-town
// one under another copy letter, so that ten times the towns hold exactly ten
// times the bytes and the matches of any search.
// The number of town i within its copy, and the copy's letter after it.
std::string copyOf(int i, int per, const std::string& name) {
    return name + std::to_string(i % kTownsPerZone / per) + static_cast<char>('A' + i / kTownsPerZone);
}

void writeAreaMasters(const std::string& root, int townsPerZone) {
    const char* zones[] = {"East", "North", "Other", "South", "West"};
    for (const char* zone : zones) {
        std::vector<std::string> towns{"State,District,Town"};
        towns.reserve(static_cast<size_t>(townsPerZone) + 1);
        for (int i = 0; i < townsPerZone; ++i)
            towns.push_back(copyOf(i, 500, std::string(zone) + " State ") + copyOf(i, 50, ",District ") +
                            copyOf(i, 1, ",Town" + std::string(zone)));
        platform::writeLines(root + "/inputfiles/AreaDistMst" + zone + ".txt", towns);
    }
}

// A program folder with the large master files, made once for the run and removed at its end.
struct Folder {
    std::string path;
    ~Folder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

const std::string& program() {
    static const Folder folder{[] {
        const std::string root = vlmbench::freshFolder("shell-bench");
        const std::string input = root + "/inputfiles/";
        fs::create_directories(input);
        std::vector<std::string> members{
            "CertNo,PubName,Address,Proprietor,DispFreq,Estd,Frequency,Language,Magazine,NewsPaper"};
        std::vector<std::string> editions{"CertNo,PubFrom,State,District,Zone"};
        for (int i = 0; i < kMembers; ++i) {
            members.push_back(certNo(i) + ",Publication " + std::to_string(i) +
                              ",Address,Owner,Weekly,1990,Weekly,English,,");
            editions.push_back(certNo(i) + ",Town " + std::to_string(i) + ",State,District,nzone");
            editions.push_back(certNo(i) + ",Other Town " + std::to_string(i) + ",State,District,nzone");
        }
        platform::writeLines(input + "validmem.txt", members);
        platform::writeLines(input + "certedt.txt", editions);
        platform::writeLines(input + "volume.txt",
                             {"volume,description,pwdate", "2026-2,July-December 2026,15/01/2027"});
        platform::writeLines(input + "passwords.txt",
                             {"CertNo#pwdate#Verifier",
                              certNo(kMembers - 1) + "#15/01/2027#" + platform::makePasswordVerifier("Bench@1")});
        platform::writeLines(root + "/Certificates.txt", {certNo(3), certNo(4)});
        writeAreaMasters(root, kTownsPerZone);
        return root;
    }()};
    return folder.path;
}

// A program folder with area masters alone, of `townsPerZone` towns in each of the five zones.
const std::string& towns(int townsPerZone) {
    if (townsPerZone == kTownsPerZone) return program();
    static std::map<int, std::unique_ptr<Folder>> folders;
    auto& folder = folders[townsPerZone];
    if (!folder) {
        folder.reset(new Folder{vlmbench::freshFolder("shell-bench")});
        fs::create_directories(folder->path + "/inputfiles");
        writeAreaMasters(folder->path, townsPerZone);
    }
    return folder->path;
}

// Submit with a certificate number near the end of the member list: the lookup.
void BM_CertificateLookup(benchmark::State& state) {
    QuietDialogs dialogs;
    ui::Application app(program(), dialogs);
    shell::registerForms(app);
    for (auto _ : state) {
        state.PauseTiming();
        auto& dlg = app.form<shell::frmAcceptVals>();
        dlg.control<ui::TextBox>("txtFormToCall").setText("frmavg");
        dlg.show();
        dlg.control<ui::TextBox>("txtCertNum").setText(certNo(kMembers - 1));
        state.ResumeTiming();
        app.dispatch([&] { ui::user::click(dlg.control<ui::CommandButton>("cmdSubmit")); });
        state.PauseTiming();
        if (dlg.state() != 1) state.SkipWithError("certificate not accepted");
        app.unload(dlg);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CertificateLookup)->Unit(benchmark::kMillisecond);

// The click that accepts the password and lists the certificate's two editions
// (from 100,000 edition rows); most of it is the deliberate cost of the password verifier.
void BM_PasswordAndEditions(benchmark::State& state) {
    QuietDialogs dialogs;
    ui::Application app(program(), dialogs);
    shell::registerForms(app);
    for (auto _ : state) {
        state.PauseTiming();
        auto& dlg = app.form<shell::frmAcceptVals>();
        dlg.control<ui::TextBox>("txtFormToCall").setText("frmYellow");
        dlg.show();
        dlg.control<ui::TextBox>("txtCertNum").setText(certNo(kMembers - 1));
        app.dispatch([&] { ui::user::click(dlg.control<ui::CommandButton>("cmdSubmit")); });
        dlg.control<ui::TextBox>("txtPwd").setText("Bench@1");
        state.ResumeTiming();
        app.dispatch([&] { ui::user::click(dlg.control<ui::CommandButton>("cmdSubmit")); });
        state.PauseTiming();
        if (dlg.state() != 4) state.SkipWithError("editions not listed");
        app.unload(dlg);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasswordAndEditions)->Unit(benchmark::kMillisecond);

// The search form with "Match in Town" and a one-character text that many towns
// hold (about a third of them).
shell::frmSearch& matchInForm(ui::Application& app) {
    auto& form = app.form<shell::frmSearch>();
    form.show();
    form.control<ui::OptionButton>("optIn").setValue(true);
    form.control<ui::TextBox>("txtSearch").setText("7");
    return form;
}

void search(ui::Application& app, shell::frmSearch& form) {
    app.dispatch([&] { ui::user::click(form.control<ui::CommandButton>("cmdSubmitSearch")); });
}

int results(shell::frmSearch& form) { return form.control<ui::Grid>("MSFlexGrid1").rows() - 2; }

// The results of each search, and the time per result besides the time per search.
void countResults(benchmark::State& state, int found) {
    state.counters["results"] = found;
    state.counters["per_result"] = benchmark::Counter(found * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Searches one after another in the same form, over the five zones at 200,000
// and 2,000,000 towns.
void BM_TownSearch(benchmark::State& state) {
    QuietDialogs dialogs;
    ui::Application app(towns(static_cast<int>(state.range(0)) / 5), dialogs);
    auto& form = matchInForm(app);
    for (auto _ : state) search(app, form);
    countResults(state, results(form));
}
BENCHMARK(BM_TownSearch)->Arg(5 * kTownsPerZone)->Arg(50 * kTownsPerZone)->Unit(benchmark::kMillisecond);

// The first search in a form just opened: its results take memory the program
// has not used before. The form's closing is not timed.
void BM_TownSearchFirst(benchmark::State& state) {
    QuietDialogs dialogs;
    const std::string& folder = towns(static_cast<int>(state.range(0)) / 5);
    int found = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<ui::Application>(folder, dialogs);
        auto& form = matchInForm(*app);
        state.ResumeTiming();
        search(*app, form);
        state.PauseTiming();
        found = results(form);
        app.reset();
        state.ResumeTiming();
    }
    countResults(state, found);
}
BENCHMARK(BM_TownSearchFirst)->Arg(5 * kTownsPerZone)->Arg(50 * kTownsPerZone)->Unit(benchmark::kMillisecond);

// "Exact Match" with one town found: the reading of the five files alone.
void BM_TownSearchExact(benchmark::State& state) {
    QuietDialogs dialogs;
    ui::Application app(towns(static_cast<int>(state.range(0)) / 5), dialogs);
    auto& form = app.form<shell::frmSearch>();
    form.show();
    form.control<ui::TextBox>("txtSearch").setText(copyOf(static_cast<int>(state.range(0)) / 5 - 1, 1, "TownWest"));
    for (auto _ : state) search(app, form);
    countResults(state, results(form));
}
BENCHMARK(BM_TownSearchExact)->Arg(5 * kTownsPerZone)->Arg(50 * kTownsPerZone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
