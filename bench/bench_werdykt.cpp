// The verdict of one design point (η and MRd±) on the default section's curve, and a file of
// 10,000 combinations read from its bytes and judged. Goals: 20 µs a point, 50 ms the file.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "kombinacje.h"
#include "obliczenia.h"
#include "okno_testowe.h"
#include "slup.h"
#include "werdykt.h"

namespace {

roz::KrzywaNM krzywa_domyslna(bool bez_stali = false) {
    roz::test::OknoTestowe okno;
    if (bez_stali)
        for (int j = 1; j <= roz::kWarstwy; ++j)
            okno[roz::pole_A(j)] = "0";
    auto s = std::make_unique<roz::StanObliczen>(okno);
    s->btn_Oblicz_Click();
    return roz::KrzywaNM(*s);
}

// Points all round the curve, inside and outside it.
std::string plik_kombinacji(int ile) {
    std::string t = "Nazwa; NEd [kN]; MEd [kNm]\r\n";
    for (int i = 0; i < ile; ++i)
        t += "K" + std::to_string(i + 1) + "; " + std::to_string(i % 97 * 80 - 800) + "," +
             std::to_string(i % 10) + "; " + std::to_string(i % 89 * 10 - 440) + "\r\n";
    return t;
}

// bez_stali:1 without reinforcement, where there is no η: the verdict is inside or outside the curve.
void BM_WerdyktPunktu(benchmark::State& stan) {
    const roz::KrzywaNM krzywa = krzywa_domyslna(stan.range(0) != 0);
    const double punkty[][2] = {{1500, 150}, {800, -120}, {-500, 30}, {4000, 300}, {6000, 0}};
    std::size_t i = 0;
    for (auto _ : stan) {
        const auto& p = punkty[i++ % std::size(punkty)];
        benchmark::DoNotOptimize(krzywa.ocen(p[0], p[1]));
    }
}
BENCHMARK(BM_WerdyktPunktu)
    ->ArgName("bez_stali")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// z_wynikami:1 with the lines of results written too. Judged with the column checks: the minimum
// eccentricity, and the member's slenderness and second-order moments (l0 = 6 m).
void BM_10000Kombinacji(benchmark::State& stan) {
    roz::test::OknoTestowe okno;
    auto s = std::make_unique<roz::StanObliczen>(okno);
    s->btn_Oblicz_Click();
    roz::DaneSlupa slup;
    slup.l0 = 6;
    const roz::SprawdzenieSlupa sprawdzenie(*s, 1, slup);
    const std::string bajty = plik_kombinacji(10000);
    const bool z_wynikami = stan.range(0) != 0;
    for (auto _ : stan) {
        const auto k = roz::wczytaj_kombinacje(bajty, "bench.csv");
        if (z_wynikami)
            benchmark::DoNotOptimize(roz::wyniki_kombinacji(k, sprawdzenie.ocen(k), roz::pl));
        else
            benchmark::DoNotOptimize(sprawdzenie.ocen(k));
    }
}
BENCHMARK(BM_10000Kombinacji)
    ->ArgName("z_wynikami")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The reading alone, for the share of each part.
void BM_Wczytanie10000Kombinacji(benchmark::State& stan) {
    const std::string bajty = plik_kombinacji(10000);
    for (auto _ : stan)
        benchmark::DoNotOptimize(roz::wczytaj_kombinacje(bajty, "bench.csv"));
}
BENCHMARK(BM_Wczytanie10000Kombinacji)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
