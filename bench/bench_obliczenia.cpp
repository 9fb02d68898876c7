// One full calculation of the default section (both branches, 503 positions each) per model, on
// the path the program takes (the widest vectors this processor runs; sciezka 0), on AVX2 (2) and
// on the baseline every x86-64 has (3).
#include <benchmark/benchmark.h>

#include <memory>

#include "obliczenia.h"
#include "okno_testowe.h"

namespace {

void BM_PelneObliczenie(benchmark::State& stan) {
    roz::test::OknoTestowe okno;
    okno.model = static_cast<int>(stan.range(0));
    auto s = std::make_unique<roz::StanObliczen>(okno);
    s->sciezka = static_cast<roz::StanObliczen::Sciezka>(stan.range(1));
    for (auto _ : stan) {
        s->btn_Oblicz_Click();
        benchmark::DoNotOptimize(s->tmom2[502]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PelneObliczenie)
    ->ArgNames({"model", "sciezka"})
    ->ArgsProduct({{1, 2, 3},
                   {static_cast<int>(roz::StanObliczen::Sciezka::Najszybsza),
                    static_cast<int>(roz::StanObliczen::Sciezka::Avx2),
                    static_cast<int>(roz::StanObliczen::Sciezka::Podstawowa)}})
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
