// Timing a launch up to the first painted window, the same way for the program and for the bare
// Qt window it is compared with (bench/start.sh). Prints the time from the launch (ROZ_START_NS,
// the wall clock in ns that the launcher read just before starting the process) to the first
// paint, the time from main() to it, and the peak resident memory; then ends the process.
#pragma once

#include <sys/resource.h>
#include <time.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace roz::pomiar {

// Installed on the application object, started at the top of main(). The time is read when the
// event loop has finished the first paint of the widget named `obiekt`, i.e. after the painted
// window went to the display server: a high-priority event posted during that paint runs before
// anything queued behind it.
class PierwszeMalowanie : public QObject {
  public:
    explicit PierwszeMalowanie(QString obiekt) : obiekt_(std::move(obiekt)) { zegar_.start(); }

  private:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !zgloszone_ && o->objectName() == obiekt_) {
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
                    zegar_.nsecsElapsed() / 1e6, r.ru_maxrss / 1024);
        std::fflush(stdout);
        std::_Exit(0);
    }

    QString obiekt_;
    QElapsedTimer zegar_;
    bool zgloszone_ = false;
};

}  // namespace roz::pomiar
