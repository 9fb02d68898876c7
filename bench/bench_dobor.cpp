// The reinforcement designed for a list of combinations with member data (l0 = 6 m, so the
// slenderness and the second-order moments of every load depend on the areas being designed).
// Goals: 1,000 combinations in 50 ms, 100,000 in 2 s.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "dobor.h"
#include "okno_testowe.h"
#include "slup.h"

namespace {

// The default 35 × 50 beam's section as a column: loads all round its curve, compressions up to
// 3000 kN and moments of either sign, spread so that the governing one lies among them.
std::vector<roz::Kombinacja> kombinacje(int ile) {
    std::vector<roz::Kombinacja> k;
    k.reserve(static_cast<std::size_t>(ile));
    for (int i = 0; i < ile; ++i)
        k.push_back({"K" + std::to_string(i + 1), (i % 97) * 33.0 - 200, (i % 89) * 5.0 - 220, i + 1});
    return k;
}

void BM_Dobor(benchmark::State& stan) {
    roz::test::OknoTestowe okno;
    roz::DaneSlupa slup;
    slup.l0 = 6;
    const std::vector<roz::Kombinacja> obc = kombinacje(static_cast<int>(stan.range(0)));
    const roz::WarstwyDoboru warstwy = roz::warstwy_z_polem(okno);
    int obliczenia = 0;
    double k = 0;
    for (auto _ : stan) {
        const roz::WynikDoboru w = roz::dobierz_zbrojenie(okno, slup, obc, warstwy);
        if (!w.znaleziony) throw std::logic_error("the benchmark's section must be designable");
        obliczenia = w.obliczenia;
        k = w.k;
        benchmark::DoNotOptimize(w.k);
    }
    stan.counters["obliczenia"] = obliczenia;
    stan.counters["k"] = k;
}
BENCHMARK(BM_Dobor)
    ->ArgName("kombinacje")
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
