// The toolkit's own floor for bench/start.sh: a bare Qt Widgets window of the program's size (a
// QLabel of 892 × 523), started and timed exactly as pomiar_startu times the program.
#include <QApplication>
#include <QLabel>
#include <QScreen>

#include "pierwsze_malowanie.h"

int main(int argc, char** argv) {
    roz::pomiar::PierwszeMalowanie filtr(QStringLiteral("etykieta"));  // the clock starts here
    QApplication aplikacja(argc, argv);
    aplikacja.installEventFilter(&filtr);
    QLabel etykieta(QStringLiteral("Rozuvoduz N-M"));
    etykieta.setObjectName(QStringLiteral("etykieta"));
    etykieta.resize(892, 523);
    if (const QScreen* ekran = aplikacja.primaryScreen())
        etykieta.move(ekran->availableGeometry().center() - etykieta.rect().center());
    etykieta.show();
    return aplikacja.exec();
}
