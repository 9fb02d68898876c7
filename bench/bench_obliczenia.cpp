// One full calculation of the default section (both branches, 503 positions each) per model; and
// the curves about both axes of a column with its bars: the curve about z (the section turned, its
// rows of bars) against the curve about y of the same section.
#include <benchmark/benchmark.h>

#include <memory>

#include "liczby.h"
#include "obliczenia.h"
#include "okno_testowe.h"
#include "os_z.h"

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

// A 0,40 × 0,50 column, model 3: 5 φ20 at the bottom and the top, 2 φ20 at three heights between
// (16 bars, five rows about z), or with 4, 3 and 5 bars in three layers (seven rows about z).
struct Slup {
    roz::test::OknoTestowe okno;
    roz::UkladPretow prety;
    std::unique_ptr<roz::StanObliczen> s = std::make_unique<roz::StanObliczen>(okno);

    explicit Slup(bool siedem_wierszy) {
        okno.model = 3;
        okno[roz::Pole::Fck] = "30";
        okno[roz::Pole::Sze] = "0,4";
        okno[roz::Pole::Wys] = "0,5";
        const int n[] = {0, 5, 2, 2, 2, 5}, n7[] = {0, 4, 0, 3, 0, 5};
        const char* a[] = {"", "0,05", "0,15", "0,25", "0,35", "0,45"};
        for (int j = 1; j <= roz::kWarstwy; ++j) {
            const int nj = siedem_wierszy ? n7[j] : n[j];
            okno[roz::pole_a(j)] = a[j];
            okno[roz::pole_A(j)] = "0";
            if (nj == 0) continue;
            prety.warstwy[j] = roz::PretyWarstwy{nj, 20};
            okno[roz::pole_A(j)] = roz::format_dokladny(roz::pole_warstwy(*prety.warstwy[j]));
        }
        prety.a_b = 0.05;
        s->btn_Oblicz_Click();
    }
};

void BM_KrzywaOsiY(benchmark::State& stan) {
    Slup slup(stan.range(0) == 7);
    for (auto _ : stan) {
        slup.s->btn_Oblicz_Click();
        benchmark::DoNotOptimize(slup.s->tmom2[502]);
        benchmark::ClobberMemory();
    }
}
void BM_KrzywaOsiZ(benchmark::State& stan) {
    Slup slup(stan.range(0) == 7);
    roz::StanOsiZ z;
    for (auto _ : stan) {
        roz::oblicz_os_z(z, *slup.s, 3, slup.prety);
        benchmark::DoNotOptimize(z.tmom2[502]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_KrzywaOsiY)
    ->ArgName("wiersze_z")
    ->Arg(5)
    ->Arg(7)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_KrzywaOsiZ)
    ->ArgName("wiersze_z")
    ->Arg(5)
    ->Arg(7)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
