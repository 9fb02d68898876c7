// The exact biaxial check: the resistance surface at 72 directions × 503 positions (goal: 20 ms),
// and 100 000 loads judged along their rays, the surface included (goal: 2 s).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "liczby.h"
#include "okno_testowe.h"
#include "ukosne.h"

namespace {

// A 0,40 × 0,50 column, C30: 5 φ20 at the bottom and the top, 2 φ20 at three heights between, 16 bars.
struct Slup {
    roz::test::OknoTestowe okno;
    roz::UkladPretow prety;
    std::unique_ptr<roz::StanObliczen> s = std::make_unique<roz::StanObliczen>(okno);

    explicit Slup(int model) {
        okno.model = model;
        okno[roz::Pole::Fck] = model == 2 ? "70" : "30";
        okno[roz::Pole::Sze] = "0,4";
        okno[roz::Pole::Wys] = "0,5";
        const int n[] = {0, 5, 2, 2, 2, 5};
        const char* a[] = {"", "0,05", "0,15", "0,25", "0,35", "0,45"};
        for (int j = 1; j <= roz::kWarstwy; ++j) {
            okno[roz::pole_a(j)] = a[j];
            prety.warstwy[j] = roz::PretyWarstwy{n[j], 20};
            okno[roz::pole_A(j)] = roz::format_dokladny(roz::pole_warstwy(*prety.warstwy[j]));
        }
        prety.a_b = 0.05;
        s->btn_Oblicz_Click();
    }
};

void BM_Powierzchnia(benchmark::State& stan) {
    const int model = static_cast<int>(stan.range(0));
    Slup slup(model);
    const roz::PrzekrojUkosny p(*slup.s, model, slup.prety);
    for (auto _ : stan) {
        const roz::PowierzchniaNosnosci pow(p);
        benchmark::DoNotOptimize(pow.punkt(71, 502).N);
    }
}
BENCHMARK(BM_Powierzchnia)
    ->ArgName("model")
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// 100 000 loads spread over the surface's range: N from −0,3 to 1 of the squash load, both moments
// up to the largest moment of the surface, every sign.
void BM_Sprawdzenie100000(benchmark::State& stan) {
    const int model = static_cast<int>(stan.range(0));
    Slup slup(model);
    const roz::PrzekrojUkosny p(*slup.s, model, slup.prety);
    const double Nmax = slup.s->tsil1[roz::kPozycje - 1], Mmax = 300;
    std::mt19937 los(100000);
    std::uniform_real_distribution<double> n(-0.3 * Nmax, Nmax), m(-Mmax, Mmax);
    std::vector<roz::SilyPrzekroju> obciazenia(100000);
    for (auto& o : obciazenia)
        o = {n(los), m(los), m(los)};
    for (auto _ : stan) {
        const roz::SprawdzenieUkosne spr(p);
        double suma = 0;
        for (const auto& o : obciazenia)
            suma += spr.ocen(o.N, o.My, o.Mz).eta.value_or(0);
        benchmark::DoNotOptimize(suma);
    }
}
BENCHMARK(BM_Sprawdzenie100000)
    ->ArgName("model")
    ->DenseRange(1, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
