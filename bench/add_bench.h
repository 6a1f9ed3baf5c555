#pragma once
// The Add benchmarks of the lists and grids: one Add at 10 and at 10,000 rows,
// and 10,000 Adds into an empty one, one after the other.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

namespace addbench {

// Registers BM_Add/<name> and BM_10000Adds/<name> for every kind; true, so that
// a namespace-scope constant can run it before main.
template <class Kind, std::size_t N>
bool registerAdds(const Kind (&kinds)[N], void (*addAt)(benchmark::State&, const Kind&),
                  void (*adds)(benchmark::State&, const Kind&)) {
    for (const Kind& k : kinds) {
        benchmark::RegisterBenchmark((std::string("BM_Add/") + k.name).c_str(), addAt, k)
            ->Arg(10)
            ->Arg(10000)
            ->Iterations(200)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BM_10000Adds/") + k.name).c_str(), adds, k)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}

}  // namespace addbench
