// A click on the calculate button at the default size: the calculation and the repaint it makes.
#include <benchmark/benchmark.h>

#include <QPushButton>
#include <QTest>

#include "aplikacja.h"
#include "frm_rozuvoduz.h"
#include "texcept.h"

namespace {

roz::Tfrm_rozuvoduz* g_okno = nullptr;

void BM_ObliczIOdswiez(benchmark::State& stan) {
    for (auto _ : stan)
        g_okno->btn_Oblicz_->click();
    if (!g_okno->stan().obliczone) stan.SkipWithError("the calculation failed");
}
BENCHMARK(BM_ObliczIOdswiez)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    roz::TExcept obsluga;
    roz::TAplikacja aplikacja(argc, argv, obsluga);
    roz::Tfrm_rozuvoduz okno(obsluga);
    okno.pokaz_logo = false;
    okno.show();
    if (!QTest::qWaitForWindowExposed(&okno)) return 1;
    g_okno = &okno;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
