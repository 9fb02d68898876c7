// A click on the calculate button at the default size: the calculation and the repaint it makes.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "druk.h"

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

// A print of the window with its diagram and point to an A4 PDF at 1200 dpi, through the whole
// handler: narrowing, rendering, the page, restoring.
void BM_WydrukPdf(benchmark::State& stan) {
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("wydruk.pdf"));
    roz::dialog_druku() = [pdf](QPrinter& d, QWidget*) {
        d.setOutputFormat(QPrinter::PdfFormat);
        d.setOutputFileName(pdf);
        return true;
    };
    g_okno->btn_Kropa_->click();
    for (auto _ : stan)
        g_okno->btn_Wydruk_->click();
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    stan.counters["peak_RSS_MB"] = static_cast<double>(r.ru_maxrss) / 1024;
}
BENCHMARK(BM_WydrukPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
