// The picture as SVG, through Qt's SVG generator.
#include "obraz_svg.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace roz {

bool jest_zapis_svg() {
    return true;
}

QByteArray svg(const Rysunek& r, QSize rozmiar, const QString& tytul) {
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&bufor);
    svg.setSize(rozmiar);
    // The view box equals the size, so one SVG unit is one pixel of the box and the drawing's
    // pixel coordinates go in unscaled.
    svg.setViewBox(QRect(QPoint(0, 0), rozmiar));
    svg.setResolution(96);
    svg.setTitle(tytul);
    svg.setDescription(QStringLiteral("Rozuvoduz N-M"));
    QPainter p(&svg);
    rysuj_na_bialym(p, r, rozmiar);
    // The bytes are returned only after the painter has ended, once skoncz has found no failure.
    skoncz(p, "SVG");
    return bajty;
}

}  // namespace roz
