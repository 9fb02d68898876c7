// Writes the program's icon as PNG files for the hicolor theme: <dir>/<n>x<n>/apps/<name>.png.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "obrazki.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output dir> <icon name>\n", argv[0]);
        return 2;
    }
    QGuiApplication aplikacja(argc, argv);
    const QString katalog = QString::fromLocal8Bit(argv[1]), nazwa = QString::fromLocal8Bit(argv[2]);
    for (int r : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString podkatalog = QStringLiteral("%1/%2x%2/apps").arg(katalog).arg(r);
        if (!QDir().mkpath(podkatalog) ||
            !roz::obraz_ikony(r).save(QStringLiteral("%1/%2.png").arg(podkatalog, nazwa))) {
            std::fprintf(stderr, "cannot write the %dx%d icon\n", r, r);
            return 1;
        }
    }
    return 0;
}
