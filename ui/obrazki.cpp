// Pictures painted with QPainter; nothing is loaded from files.
#include "obrazki.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace roz {

QImage flaga_polska() {
    QImage img(150, 88, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(0, 44, 150, 44, QColor(220, 20, 60));
    return img;
}

// The Union Flag on a 60 × 30 grid: a white saltire 6 wide with a red one 2 wide set off the
// diagonal (counterchanged), a white cross 10 wide and a red cross 6 wide.
QImage flaga_brytyjska() {
    QImage img(164, 82, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(164.0 / 60.0, 82.0 / 30.0);
    p.fillRect(QRectF(0, 0, 60, 30), QColor(1, 33, 105));
    const QColor bialy(255, 255, 255), czerwony(200, 16, 46);

    p.setPen(QPen(bialy, 6));
    p.drawLine(QPointF(0, 0), QPointF(60, 30));
    p.drawLine(QPointF(0, 30), QPointF(60, 0));

    // Red diagonals, 2 wide, each shifted off the centre line in the heraldic way, clipped to
    // its quarter so that it meets the centre without crossing to the other side.
    p.setPen(Qt::NoPen);
    p.setBrush(czerwony);
    const double k = 2.0 / std::sqrt(5.0);  // offset along y of a band 2 wide on a 2:1 diagonal
    auto pas = [&](QPointF a, QPointF b, double przesuniecie, QRectF cwiartka) {
        p.save();
        p.setClipRect(cwiartka);
        QPolygonF w;
        w << QPointF(a.x(), a.y()) << QPointF(b.x(), b.y()) << QPointF(b.x(), b.y() + przesuniecie)
          << QPointF(a.x(), a.y() + przesuniecie);
        p.drawPolygon(w);
        p.restore();
    };
    pas(QPointF(0, 0), QPointF(60, 30), k * 1.0, QRectF(0, 0, 30, 15));     // upper left, below
    pas(QPointF(0, 0), QPointF(60, 30), -k * 1.0, QRectF(30, 15, 30, 15));  // lower right, above
    pas(QPointF(0, 30), QPointF(60, 0), -k * 1.0, QRectF(0, 15, 30, 15));   // lower left, above
    pas(QPointF(0, 30), QPointF(60, 0), k * 1.0, QRectF(30, 0, 30, 15));    // upper right, below

    p.fillRect(QRectF(25, 0, 10, 30), bialy);
    p.fillRect(QRectF(0, 10, 60, 10), bialy);
    p.fillRect(QRectF(27, 0, 6, 30), czerwony);
    p.fillRect(QRectF(0, 12, 60, 6), czerwony);
    return img;
}

namespace {

// A closed interaction curve in the unit square, as the diagram shows one.
QPainterPath krzywa(const QRectF& r) {
    QPainterPath k;
    const double cx = r.center().x();
    k.moveTo(cx, r.top());
    k.cubicTo(r.right(), r.top() + 0.25 * r.height(), r.right(), r.top() + 0.7 * r.height(), cx, r.bottom());
    k.cubicTo(r.left(), r.top() + 0.7 * r.height(), r.left(), r.top() + 0.25 * r.height(), cx, r.top());
    return k;
}

}  // namespace

QImage logo() {
    QImage img(110, 50, QImage::Format_RGB32);
    img.fill(QColor(192, 220, 192));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0, 90, 0), 2));
    p.drawRect(QRectF(1, 1, 108, 48));
    p.setPen(QPen(Qt::black, 1.5));
    p.drawPath(krzywa(QRectF(8, 6, 30, 38)));
    p.setPen(QPen(QColor(0, 128, 0), 1));
    p.setBrush(QColor(0, 128, 0));
    p.drawEllipse(QPointF(27, 30), 2.5, 2.5);
    // The window's own face, already loaded for the controls.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRectF(42, 6, 66, 20), Qt::AlignCenter, QStringLiteral("N-M"));
    f.setPixelSize(11);
    p.setFont(f);
    p.drawText(QRectF(42, 26, 66, 18), Qt::AlignCenter, QStringLiteral("Rozuvoduz"));
    return img;
}

QImage obraz_ikony(int rozmiar) {
    QImage img(rozmiar, rozmiar, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(rozmiar / 64.0, rozmiar / 64.0);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 8, 8);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (int k = 1; k < 4; ++k) {
        p.drawLine(QPointF(2 + 15 * k, 4), QPointF(2 + 15 * k, 60));
        p.drawLine(QPointF(4, 2 + 15 * k), QPointF(60, 2 + 15 * k));
    }
    p.setPen(QPen(Qt::black, 2.5));
    p.drawLine(QPointF(4, 44), QPointF(60, 44));
    p.drawLine(QPointF(32, 4), QPointF(32, 60));
    p.setPen(QPen(QColor(0, 90, 160), 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(krzywa(QRectF(10, 6, 44, 52)));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0, 128, 0));
    p.drawEllipse(QPointF(40, 30), 4.5, 4.5);
    return img;
}

QIcon ikona_programu() {
    QIcon ikona;
    for (int r : {16, 24, 32, 48, 64, 128, 256})
        ikona.addPixmap(QPixmap::fromImage(obraz_ikony(r)));
    return ikona;
}

}  // namespace roz
