// The toolkit's own floor for bench/start.sh: a bare Qt Widgets window of the program's size (a
// QLabel of 892 × 523), started and timed exactly as pomiar_startu times the program: from the
// launch (ROZ_START_NS) to the end of the event-loop pass that flushed the first paint.
#include <sys/resource.h>
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

namespace {

QElapsedTimer g_zegar;

class PierwszeMalowanie : public QObject {
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !zgloszone_ && o->objectName() == QLatin1String("etykieta")) {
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
    QApplication aplikacja(argc, argv);
    PierwszeMalowanie filtr;
    aplikacja.installEventFilter(&filtr);
    QLabel etykieta(QStringLiteral("Rozuvoduz N-M"));
    etykieta.setObjectName(QStringLiteral("etykieta"));
    etykieta.resize(892, 523);
    if (const QScreen* ekran = aplikacja.primaryScreen())
        etykieta.move(ekran->availableGeometry().center() - etykieta.rect().center());
    etykieta.show();
    return aplikacja.exec();
}
