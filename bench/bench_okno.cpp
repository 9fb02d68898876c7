// The window at its default size: a click on the calculate button after an edit until the window
// has painted (with member data too), a click on the design point's button, a repaint with 10,000 load
// combinations on the diagram, and a print to PDF.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "druk.h"

#include "aplikacja.h"
#include "frm_rozuvoduz.h"
#include "parametry_slupa.h"
#include "texcept.h"

namespace {

roz::Tfrm_rozuvoduz* g_okno = nullptr;

// Until painted: the click repaints the window at once, and the picture boxes paint what was drawn
// on them in the update that follows.
void do_namalowania() {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// For one benchmark: the member data of a slender column (l0 = 6 m, the rest defaults) set as a
// user sets them, in the dialog, or none; and a design point of 1500 kN and 100 kNm. Taken back
// after it.
class ZSlupem {
  public:
    explicit ZSlupem(bool z_slupem) {
        ustaw(z_slupem);
        punkt(QStringLiteral("1500"), QStringLiteral("100"));
    }
    ~ZSlupem() {
        ustaw(false);
        punkt(QStringLiteral("0"), QStringLiteral("0"));
    }

  private:
    static void ustaw(bool z_slupem) {
        g_okno->Parametry_Slupa_Click();
        roz::TParametrySlupa* d = g_okno->dlg_ParametrySlupa();
        d->edt_L0_->setText(z_slupem ? QStringLiteral("6") : QString());
        d->accept();
        do_namalowania();
    }
    static void punkt(const QString& NEd, const QString& MEd) {
        g_okno->lbe_Sil_->setText(NEd);
        g_okno->lbe_Mom_->setText(MEd);
    }
};

// z_slupem:1 with member data.
void BM_ObliczIOdswiez(benchmark::State& stan) {
    const ZSlupem slup(stan.range(0) != 0);
    bool z_przecinkiem = false;
    for (auto _ : stan) {
        // As a user calculates: after an edit, which clears the drawings (same value, another text).
        stan.PauseTiming();
        z_przecinkiem = !z_przecinkiem;
        g_okno->lbe_Fck_->setText(z_przecinkiem ? QStringLiteral("50,0") : QStringLiteral("50"));
        do_namalowania();
        stan.ResumeTiming();
        g_okno->btn_Oblicz_->click();
        do_namalowania();
    }
    if (!g_okno->stan().obliczone) stan.SkipWithError("the calculation failed");
}
BENCHMARK(BM_ObliczIOdswiez)
    ->ArgName("z_slupem")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// A click on the design point's button until painted: the point judged (with member data, its
// imperfection, slenderness and second-order moment), its disc and ring drawn, the verdict area set.
void BM_Kropka(benchmark::State& stan) {
    const ZSlupem slup(stan.range(0) != 0);
    g_okno->btn_Oblicz_->click();
    do_namalowania();
    for (auto _ : stan) {
        g_okno->btn_Kropa_->click();
        do_namalowania();
    }
    if (!g_okno->stan().pokaz_kropke) stan.SkipWithError("the point is not shown");
}
BENCHMARK(BM_Kropka)
    ->ArgName("z_slupem")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// 10,000 combinations spread over the curve's range, about half of them carried.
void BM_OdswiezZ10000Kombinacji(benchmark::State& stan) {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("k.csv"));
    {
        QFile f(plik);
        f.open(QIODevice::WriteOnly);
        for (int i = 0; i < 10000; ++i)
            f.write(QStringLiteral("K%1; %2; %3\n")
                        .arg(i)
                        .arg(-700 + (i * 37) % 7600)
                        .arg(-500 + (i * 53) % 1000)
                        .toUtf8());
    }
    g_okno->btn_Oblicz_->click();
    g_okno->wczytaj_kombinacje(plik);
    do_namalowania();
    for (auto _ : stan) {
        g_okno->repaint();
        do_namalowania();
    }
    if (g_okno->kombinacje().size() != 10000) stan.SkipWithError("the combinations did not load");
    g_okno->Usun_Kombinacje_Click();
}
BENCHMARK(BM_OdswiezZ10000Kombinacji)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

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
