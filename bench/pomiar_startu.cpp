// The program's start-up up to the first painted window, then an immediate exit: run by
// bench/start.sh, which times whole launches. Prints the time from main() to the first paint
// and the peak resident memory.
#include <sys/resource.h>

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "aplikacja.h"
#include "frm_rozuvoduz.h"
#include "texcept.h"

namespace {

QElapsedTimer g_zegar;

// Ends the process once the window has painted its diagram box for the first time.
class PierwszeMalowanie : public QObject {
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->objectName() == QLatin1String("img_Wykres_")) {
            QMetaObject::invokeMethod(
                this,
                [] {
                    rusage r{};
                    getrusage(RUSAGE_SELF, &r);
                    std::printf("first paint after %.1f ms in main, peak RSS %ld MB\n",
                                g_zegar.nsecsElapsed() / 1e6, r.ru_maxrss / 1024);
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    g_zegar.start();
    roz::TExcept obsluga;
    roz::TAplikacja aplikacja(argc, argv, obsluga);
    PierwszeMalowanie filtr;
    aplikacja.installEventFilter(&filtr);
    roz::Tfrm_rozuvoduz okno(obsluga);
    okno.pokaz_logo = false;
    if (const QScreen* ekran = aplikacja.primaryScreen())
        okno.move(ekran->availableGeometry().center() - okno.rect().center());
    okno.show();
    return aplikacja.exec();
}
