// The list's part of an Add of each annexure list (the list shown after a
// Submit that appended its record, then its Add) in real widgets on the
// offscreen platform, at 10 and at 10,000 entries in the file: what the view
// does to show the list again, its events handled.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <memory>

#include "annexure_return.h"
#include "qtview/mainwindow.h"
#include "shell/register.h"

namespace {

void BM_ListAddInView(benchmark::State& state, const annexurebench::AnnexureKind& kind) {
    annexurebench::AnnexureReturn r(kind);
    shell::registerForms(*r.app);
    auto window = std::make_unique<qtview::MainWindow>(*r.app);
    r.app->formByName("frmMainmdi")->show();
    window->resize(1280, 900);
    window->show();
    const int entries = static_cast<int>(state.range(0));
    r.fill(entries);
    r.showList();
    QApplication::processEvents();
    int i = entries;
    for (auto _ : state) {
        r.listAdd(++i);
        QApplication::processEvents();
    }
    state.counters["rows"] = r.list().grid.rows();
    window.reset();
}

const bool kBenchmarks = [] {
    for (const annexurebench::AnnexureKind& k : annexurebench::kAnnexureKinds)
        benchmark::RegisterBenchmark((std::string("BM_ListAddInView/") + k.name).c_str(), BM_ListAddInView, k)
            ->Arg(10)
            ->Arg(10000)
            ->Iterations(50)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes on every window would drown the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg) fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
