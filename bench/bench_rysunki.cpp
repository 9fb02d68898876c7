// Drawing the diagram with the design point (546 × 518) and the sketch (208 × 173) into QImages.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>

#include "obliczenia.h"
#include "okno_testowe.h"
#include "plotno_qt.h"
#include "rysunki.h"

namespace {

void BM_WykresKropkaIPrzekroj(benchmark::State& stan) {
    roz::test::OknoTestowe okno;
    auto s = std::make_unique<roz::StanObliczen>(okno);
    s->btn_Oblicz_Click();
    okno[roz::Pole::Mom] = "150";
    okno[roz::Pole::Sil] = "2000";
    QImage wykres(546, 518, QImage::Format_RGB32), przekroj(208, 173, QImage::Format_RGB32);
    const QFont czcionka = roz::czcionka_rysunkow();
    for (auto _ : stan) {
        roz::PlotnoQt pw(wykres, czcionka), pp(przekroj, czcionka);
        roz::Rysowanie_Przekroju(pp, *s, okno);
        roz::Rysowanie_Wykresu(pw, *s, okno);
        roz::Rysowanie_Kropki(pw, *s, okno);
        benchmark::DoNotOptimize(wykres.constBits());
    }
}
BENCHMARK(BM_WykresKropkaIPrzekroj)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
