// One full calculation of the default section (both branches, 503 positions each) per model.
#include <benchmark/benchmark.h>

#include <memory>

#include "obliczenia.h"
#include "okno_testowe.h"

namespace {

void BM_PelneObliczenie(benchmark::State& stan) {
    roz::test::OknoTestowe okno;
    okno.model = static_cast<int>(stan.range(0));
    auto s = std::make_unique<roz::StanObliczen>(okno);
    for (auto _ : stan) {
        s->btn_Oblicz_Click();
        benchmark::DoNotOptimize(s->tmom2[502]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PelneObliczenie)
    ->ArgName("model")
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
