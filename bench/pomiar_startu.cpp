// The program's start-up up to the first painted window, then an immediate exit: run by
// bench/start.sh. Prints the time from the launch (ROZ_START_NS, the wall clock in ns that the
// launcher read just before starting it) to the first paint, the time from main() to it, and the
// peak resident memory.
#include <sys/resource.h>
#include <time.h>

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

// Ends the process once the window has painted its diagram box for the first time. The time is
// read when the event loop has finished that paint, i.e. after the painted window went to the X
// server: a high-priority event posted during the paint runs before anything queued behind it.
class PierwszeMalowanie : public QObject {
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !zgloszone_ && o->objectName() == QLatin1String("img_Wykres_")) {
            zgloszone_ = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }
    void customEvent(QEvent*) override {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        timespec t{};
        clock_gettime(CLOCK_REALTIME, &t);
        const char* start = std::getenv("ROZ_START_NS");
        const double od_startu =
            start ? (t.tv_sec * 1e9 + t.tv_nsec - std::strtod(start, nullptr)) / 1e6 : -1;
        std::printf("launch to first paint %.1f ms, %.1f ms of it in main, peak RSS %ld MB\n", od_startu,
                    g_zegar.nsecsElapsed() / 1e6, r.ru_maxrss / 1024);
        std::fflush(stdout);
        std::_Exit(0);
    }
    bool zgloszone_ = false;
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
